<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TAmortChartPage</name>
    <message>
        <source>Press Calc to see the balance over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance with and without extra payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without extra payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With extra payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal and interest by fiscal year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAmortExtrasPage</name>
    <message>
        <source>Payments of principal beyond the scheduled payment. The periodic payment stays as calculated without them; they end the loan sooner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until paid off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date (first):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ever&amp;y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Times:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chan&amp;ge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the extra payments save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Calc on the Calculator page to see what they save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an extra payment of at least 0.01.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAmortSimpleSettingsForm</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Amortization Options </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amorti&amp;zing Method?:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;ays In Year?:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Points Paid How?:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings change how the schedule is worked out.
Press Help for what each choice means.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TcalcAmortSimple</name>
    <message>
        <source>Basic Amortization Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xtra Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;eset to default size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual percentage rate: the rate at which the amount received (the loan less the points) buys the payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select fiscal year ending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> When Calculator Opens use: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Defaults are: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Local Defaults </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data file was created with an unsupported version.<byte value="xd"/><byte value="xd"/>Or unrecognized file type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an active unsaved loan.<byte value="xd"/>
<byte value="xd"/>
Do you want to save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMORT (*.bam);;All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file or file not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Calc before saving this loan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calvora Amortization Schedule (*.bam);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This loan was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedule was not exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APR %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra payments: paid off %1 after %2 payments instead of %3 after %4; interest %5 instead of %6, saving %7 and %8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days In Year?:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmAmortDetails</name>
    <message>
        <source>Borrower and Loan Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Borrower </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Collateral </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collateral:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
