<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TRefinanceCurrentPage</name>
    <message>
        <source>Current Financing Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRefinanceFiguresModel</name>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRefinanceGeneralPage</name>
    <message>
        <source>General Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRefinanceOptionsPage</name>
    <message>
        <source> Options </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRefinancePossiblePage</name>
    <message>
        <source>Possible Financing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRefinanceResultsPage</name>
    <message>
        <source> Results </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net benefit of refinancing, after tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cumulative net benefit of refinancing had you sold after each payment: the interest saved after tax less closing costs, points and any prepayment penalty, not discounted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net benefit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No gain, no loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break-even, month %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TadvRefinance</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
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
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Narrative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na&amp;vigate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;ior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refinance Adviser (*.ref);;All files(*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file or file not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calvora Refinance Adviser (*.ref);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
