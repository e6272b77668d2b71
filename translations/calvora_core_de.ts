<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Catalogue</name>
    <message>
        <source>Too many unknowns. Enter only one zero value.</source>
        <translation>Zu viele Unbekannte. Geben Sie nur einen Nullwert ein.</translation>
    </message>
    <message>
        <source>Total periods must be greater than remaining balance period</source>
        <translation>Die Anzahl Perioden muss größer sein als die Periode der Restschuld</translation>
    </message>
    <message>
        <source>&apos;Term&apos; can&apos;t be zero.
<byte value="xd"/>
<byte value="xd"/>&apos;Total Periods&apos; can&apos;t be zero.</source>
        <translation>&apos;Laufzeit&apos; darf nicht null sein.
<byte value="xd"/>
<byte value="xd"/>&apos;Anzahl Perioden&apos; darf nicht null sein.</translation>
    </message>
    <message>
        <source>PV or Amount can&apos;t be zero.</source>
        <translation>Barwert (PV) oder Betrag darf nicht null sein.</translation>
    </message>
    <message>
        <source>Future Value (FV) can&apos;t be zero.</source>
        <translation>Endwert (FV) darf nicht null sein.</translation>
    </message>
    <message>
        <source>Rate can&apos;t be zero.</source>
        <translation>Der Zinssatz darf nicht null sein.</translation>
    </message>
    <message>
        <source>Cash flows can&apos;t all be zero.</source>
        <translation>Die Zahlungen dürfen nicht alle null sein.</translation>
    </message>
    <message>
        <source>Sorry, can&apos;t derive IRR.</source>
        <translation>Der interne Zinsfuß (IRR) lässt sich leider nicht ermitteln.</translation>
    </message>
    <message>
        <source>Ending date is earlier than starting date.</source>
        <translation>Das Enddatum liegt vor dem Anfangsdatum.</translation>
    </message>
    <message>
        <source>Data file was created with an unsupported version.<byte value="xd"/><byte value="xd"/>Or unrecognized file type.</source>
        <translation>Die Datendatei wurde mit einer nicht unterstützten Version erstellt.<byte value="xd"/><byte value="xd"/>Oder der Dateityp ist unbekannt.</translation>
    </message>
    <message>
        <source>The above &apos;Guess&apos; is not close enough.<byte value="xd"/>
Either enter a different &apos;Guess&apos; or <byte value="xd"/>
enter zero as a &apos;Guess&apos; so that the software<byte value="xd"/>
can provide the guess.</source>
        <translation>Der obige &apos;Schätzwert&apos; liegt nicht nahe genug.<byte value="xd"/>
Geben Sie einen anderen &apos;Schätzwert&apos; oder <byte value="xd"/>
null als &apos;Schätzwert&apos; ein, damit das Programm<byte value="xd"/>
den Schätzwert selbst bestimmt.</translation>
    </message>
    <message>
        <source>Invalid period. Out of range error.<byte value="xd"/>
Requested period does not exist.</source>
        <translation>Ungültige Periode. Außerhalb des Bereichs.<byte value="xd"/>
Die angeforderte Periode gibt es nicht.</translation>
    </message>
    <message>
        <source>Yield calculation out of range.<byte value="xd"/>
</source>
        <translation>Renditeberechnung außerhalb des Bereichs.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Yield can&apos;t be zero.<byte value="xd"/>
</source>
        <translation>Die Rendite darf nicht null sein.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Discount rate can&apos;t be zero.<byte value="xd"/>
</source>
        <translation>Der Abzinsungssatz darf nicht null sein.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No unknowns. Enter a zero for unknown value.</source>
        <translation>Keine Unbekannte. Geben Sie für den unbekannten Wert eine Null ein.</translation>
    </message>
    <message>
        <source>Dates out of sequence.</source>
        <translation>Die Datumsangaben sind nicht in zeitlicher Reihenfolge.</translation>
    </message>
    <message>
        <source>Illegal zero value or too many zero values entered.<byte value="xd"/>
Current Price and Yield-to-Maturity (or Discount Rate) can&apos;t both be zero.<byte value="xd"/>
Also, make sure Coupon Rate, Annual Rate, Call Price and/or Redemption Value aren&apos;t zero.</source>
        <translation>Unzulässiger Nullwert oder zu viele Nullwerte eingegeben.<byte value="xd"/>
Aktueller Kurs und Rendite bis Fälligkeit (bzw. Abzinsungssatz) dürfen nicht beide null sein.<byte value="xd"/>
Achten Sie auch darauf, dass Kupon, Jahreszins, Kündigungskurs und/oder Rückzahlungswert nicht null sind.</translation>
    </message>
    <message>
        <source>T-bill term cannot exceed one year.</source>
        <translation>Die Laufzeit eines Schatzwechsels darf ein Jahr nicht überschreiten.</translation>
    </message>
    <message>
        <source>APY Undefined. Term and PV can&apos;t be &apos;0&apos;.</source>
        <translation>Effektive Jahresrendite nicht definiert. Laufzeit und Barwert dürfen nicht &apos;0&apos; sein.</translation>
    </message>
    <message>
        <source>Rate less than &apos;0.00&apos;.<byte value="xd"/>
Payment for term does not cover principal.<byte value="xd"/>
Increase payment, lengthen term or<byte value="xd"/>
reduce the amount of the loan.</source>
        <translation>Zinssatz kleiner als &apos;0,00&apos;.<byte value="xd"/>
Die Zahlungen der Laufzeit decken das Kapital nicht.<byte value="xd"/>
Erhöhen Sie die Zahlung, verlängern Sie die Laufzeit oder<byte value="xd"/>
verringern Sie den Darlehensbetrag.</translation>
    </message>
    <message>
        <source>Amount less than zero.</source>
        <translation>Betrag kleiner als null.</translation>
    </message>
    <message>
        <source>Term is infinite. Payment or withdrawal is too small.<byte value="xd"/>
It does not exceed periodic interest amount.<byte value="xd"/>
Increase payment or withdrawal amount.</source>
        <translation>Die Laufzeit ist unendlich. Zahlung oder Entnahme ist zu klein.<byte value="xd"/>
Sie übersteigt die Zinsen einer Periode nicht.<byte value="xd"/>
Erhöhen Sie den Zahlungs- oder Entnahmebetrag.</translation>
    </message>
    <message>
        <source>Unknown Amortization Method.</source>
        <translation>Unbekannte Tilgungsart.</translation>
    </message>
    <message>
        <source>Can&apos;t solve for rate with this amortization method.</source>
        <translation>Bei dieser Tilgungsart lässt sich der Zinssatz nicht berechnen.</translation>
    </message>
    <message>
        <source>No interest loans must have the annual interest rate set to 0.0</source>
        <translation>Bei zinslosen Darlehen muss der Jahreszins 0,0 sein</translation>
    </message>
    <message>
        <source>Can&apos;t solve. Maximum tries reached.</source>
        <translation>Keine Lösung. Höchstzahl der Versuche erreicht.</translation>
    </message>
    <message>
        <source>Invalid File format, File could not be loaded</source>
        <translation>Ungültiges Dateiformat, die Datei konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>&apos;Exact&apos;, &apos;Continuous&apos; and &apos;Daily&apos;<byte value="xd"/>
are not valid for this Canadian method.</source>
        <translation>&apos;Exakt&apos;, &apos;Stetig&apos; und &apos;Täglich&apos;<byte value="xd"/>
sind bei der kanadischen Methode nicht zulässig.</translation>
    </message>
    <message>
        <source>&apos;Daily&apos; is not valid<byte value="xd"/>
when straight-line odd days is selected.</source>
        <translation>&apos;Täglich&apos; ist nicht zulässig,<byte value="xd"/>
wenn lineare Bruchtage gewählt sind.</translation>
    </message>
    <message>
        <source>Call date must be earlier than maturity date.</source>
        <translation>Der Kündigungstermin muss vor dem Fälligkeitstermin liegen.</translation>
    </message>
    <message>
        <source>Both rate and PV (amount of loan) can&apos;t be unknown.</source>
        <translation>Zinssatz und Barwert (Darlehensbetrag) können nicht beide unbekannt sein.</translation>
    </message>
    <message>
        <source>Both rate and payment amount can&apos;t be unknown.</source>
        <translation>Zinssatz und Zahlungsbetrag können nicht beide unbekannt sein.</translation>
    </message>
    <message>
        <source>Memory not allocated for schedule.</source>
        <translation>Für den Plan wurde kein Speicher bereitgestellt.</translation>
    </message>
    <message>
        <source>Value and periods can&apos;t both be unknown.</source>
        <translation>Wert und Perioden können nicht beide unbekannt sein.</translation>
    </message>
    <message>
        <source>Only one unknown number allowed.</source>
        <translation>Nur eine unbekannte Zahl ist erlaubt.</translation>
    </message>
    <message>
        <source>Both rate and amount can&apos;t be unknown.</source>
        <translation>Zinssatz und Betrag können nicht beide unbekannt sein.</translation>
    </message>
    <message>
        <source>Both rate and term (#) can&apos;t be unknown.</source>
        <translation>Zinssatz und Laufzeit (#) können nicht beide unbekannt sein.</translation>
    </message>
    <message>
        <source>Both PV and term can&apos;t be unknowns.</source>
        <translation>Barwert und Laufzeit können nicht beide unbekannt sein.</translation>
    </message>
    <message>
        <source>First event cannot be a rate event.</source>
        <translation>Das erste Ereignis darf keine Zinsänderung sein.</translation>
    </message>
    <message>
        <source>Last event cannot be a rate event.</source>
        <translation>Das letzte Ereignis darf keine Zinsänderung sein.</translation>
    </message>
    <message>
        <source>Compounding frequency not supported.</source>
        <translation>Diese Zinsperiode wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Rate change event not allowed with Rule-of-78s.</source>
        <translation>Zinsänderungen sind bei der 78er-Regel nicht erlaubt.</translation>
    </message>
    <message>
        <source>Can&apos;t have multiple loan events with Rule-of-78s.</source>
        <translation>Mehrere Auszahlungen sind bei der 78er-Regel nicht möglich.</translation>
    </message>
    <message>
        <source>Can&apos;t have deposit or withdrawals with Rule-of-78s.</source>
        <translation>Einzahlungen oder Entnahmen sind bei der 78er-Regel nicht möglich.</translation>
    </message>
    <message>
        <source>Invalid special series for this amortization method.</source>
        <translation>Ungültige Sonderreihe für diese Tilgungsart.</translation>
    </message>
    <message>
        <source>Cash flow not calculated.</source>
        <translation>Zahlungsreihe nicht berechnet.</translation>
    </message>
    <message>
        <source>Balance date for the amount can&apos;t be calculated.</source>
        <translation>Der Stichtag für den Betrag lässt sich nicht berechnen.</translation>
    </message>
    <message>
        <source>Too many prepaid days or dates are out of order.</source>
        <translation>Zu viele vorausbezahlte Tage, oder die Datumsangaben sind nicht in zeitlicher Reihenfolge.</translation>
    </message>
    <message>
        <source>Can&apos;t calculate unknown rate. Maximum number of periods reached.</source>
        <translation>Der unbekannte Zinssatz lässt sich nicht berechnen. Höchstzahl der Perioden erreicht.</translation>
    </message>
    <message>
        <source>Can&apos;t calculate APR when there are unknown values.</source>
        <translation>Der effektive Jahreszins lässt sich bei unbekannten Werten nicht berechnen.</translation>
    </message>
    <message>
        <source>This problem can&apos;t be calculated. It would produce a negative interest rate. Negative interest rates are not allowed with continuous compounding.</source>
        <translation>Diese Aufgabe lässt sich nicht berechnen. Sie ergäbe einen negativen Zinssatz. Negative Zinssätze sind bei stetiger Verzinsung nicht erlaubt.</translation>
    </message>
    <message>
        <source>Period can&apos;t be 0.<byte value="xd"/>
<byte value="xd"/>
Please correct.</source>
        <translation>Die Periode darf nicht 0 sein.<byte value="xd"/>
<byte value="xd"/>
Bitte korrigieren Sie sie.</translation>
    </message>
    <message>
        <source>Privious Debt is not initialized properly. <byte value="xd"/>
To complete this debt entry, make sure, you have supplied<byte value="xd"/>
values for Balance, current Payment and Interest Rate</source>
        <translation>Die bisherige Schuld ist nicht vollständig erfasst. <byte value="xd"/>
Geben Sie für diesen Eintrag bitte Werte<byte value="xd"/>
für Restschuld, aktuelle Zahlung und Zinssatz ein</translation>
    </message>
    <message>
        <source>Two Debts have same priority.<byte value="xd"/>
<byte value="xd"/>
You must correct it by changing one or the other</source>
        <translation>Zwei Schulden haben dieselbe Priorität.<byte value="xd"/>
<byte value="xd"/>
Ändern Sie bitte die eine oder die andere</translation>
    </message>
    <message>
        <source>Both present value and deposit amount can&apos;t be zero.</source>
        <translation>Barwert und Einzahlungsbetrag dürfen nicht beide null sein.</translation>
    </message>
    <message>
        <source>Total period can&apos;t be 0 or 1...</source>
        <translation>Die Anzahl Perioden darf nicht 0 oder 1 sein...</translation>
    </message>
    <message>
        <source>Both present value and withdrawl amount can&apos;t be zero.</source>
        <translation>Barwert und Entnahmebetrag dürfen nicht beide null sein.</translation>
    </message>
    <message>
        <source>Amount can&apos;t be zero.</source>
        <translation>Der Betrag darf nicht null sein.</translation>
    </message>
    <message>
        <source>Total period can&apos;t be 0.</source>
        <translation>Die Anzahl Perioden darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>Programming error - Transaction record not allocated.</source>
        <translation>Programmfehler - Buchungssatz nicht angelegt.</translation>
    </message>
    <message>
        <source>Period number is either beyond<byte value="xd"/>
term of loan or it is negative.</source>
        <translation>Die Periodennummer liegt entweder nach<byte value="xd"/>
der Laufzeit des Darlehens oder ist negativ.</translation>
    </message>
    <message>
        <source>Rate can&apos;t be unknown when minimum payment special series is selected.</source>
        <translation>Der Zinssatz darf nicht unbekannt sein, wenn die Sonderreihe Mindestzahlung gewählt ist.</translation>
    </message>
    <message>
        <source>&quot;Current Payment&quot; is less than the minimum payment percent or amount.</source>
        <translation>&quot;Aktuelle Zahlung&quot; ist kleiner als der Mindestzahlungssatz oder -betrag.</translation>
    </message>
    <message>
        <source>Current Payment cann&apos;t be greater than Loan Balance.</source>
        <translation>Die aktuelle Zahlung darf nicht größer als die Restschuld sein.</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <source>Internal Programming Error:<byte value="xd"/>
Periods out of sync.</source>
        <translation>Interner Programmfehler:<byte value="xd"/>
Perioden nicht synchron.</translation>
    </message>
    <message>
        <source>Buffer not initialized</source>
        <translation>Puffer nicht initialisiert</translation>
    </message>
    <message>
        <source>Initial Interest only periods not supported<byte value="xd"/>
<byte value="xd"/>
When there is a balloon  payment due</source>
        <translation>Anfängliche tilgungsfreie Perioden werden nicht unterstützt,<byte value="xd"/>
<byte value="xd"/>
wenn eine Schlussrate fällig ist</translation>
    </message>
    <message>
        <source>Extra payments can&apos;t start at period &apos;0&apos;</source>
        <translation>Sondertilgungen können nicht in Periode &apos;0&apos; beginnen</translation>
    </message>
    <message>
        <source>Invalid inputs.</source>
        <translation>Ungültige Eingaben.</translation>
    </message>
    <message>
        <source>Can&apos;t calculate unknown term. Maximum number of periods reached.</source>
        <translation>Die unbekannte Laufzeit lässt sich nicht berechnen. Höchstzahl der Perioden erreicht.</translation>
    </message>
    <message>
        <source>Can&apos;t solve for number of periods with this amortization method.</source>
        <translation>Bei dieser Tilgungsart lässt sich die Anzahl Perioden nicht berechnen.</translation>
    </message>
    <message>
        <source>Too many unknowns.<byte value="xd"/>
<byte value="xd"/>
Make sure, you have entered values for Balance,?<byte value="xd"/>
Current Payment and Interest Rate</source>
        <translation>Zu viele Unbekannte.<byte value="xd"/>
<byte value="xd"/>
Achten Sie darauf, dass Sie Werte für Restschuld,<byte value="xd"/>
aktuelle Zahlung und Zinssatz eingegeben haben</translation>
    </message>
    <message>
        <source>No Zero Values allowed.</source>
        <translation>Nullwerte sind nicht erlaubt.</translation>
    </message>
    <message>
        <source>Second Mortgage not required.<byte value="xd"/>
<byte value="xd"/>
Cash available plus first mortgage is equal<byte value="xd"/>
to or greater than the purchase price.</source>
        <translation>Keine zweite Hypothek nötig.<byte value="xd"/>
<byte value="xd"/>
Verfügbare Mittel und erste Hypothek erreichen<byte value="xd"/>
zusammen den Kaufpreis oder mehr.</translation>
    </message>
    <message>
        <source>can&apos;t add period, over max periods</source>
        <translation>Periode kann nicht hinzugefügt werden, Höchstzahl der Perioden überschritten</translation>
    </message>
    <message>
        <source>Memory not allocated for Loans</source>
        <translation>Für die Darlehen wurde kein Speicher bereitgestellt</translation>
    </message>
    <message>
        <source>No Debt Reduction Method is selected.<byte value="xd"/>
Please select one.</source>
        <translation>Es ist keine Methode zum Schuldenabbau gewählt.<byte value="xd"/>
Bitte wählen Sie eine aus.</translation>
    </message>
    <message>
        <source>Interest Rate for new Loan can&apos;t be 0.<byte value="xd"/>
Please correct.</source>
        <translation>Der Zinssatz des neuen Darlehens darf nicht 0 sein.<byte value="xd"/>
Bitte korrigieren Sie ihn.</translation>
    </message>
    <message>
        <source>When solving for Balloon Payment Amount, <byte value="xd"/>
Please set &apos;Force Calculation&apos; off<byte value="xd"/>
under Preferences menu</source>
        <translation>Zur Berechnung der Schlussrate <byte value="xd"/>
schalten Sie bitte &apos;Berechnung erzwingen&apos;<byte value="xd"/>
im Menü Einstellungen aus</translation>
    </message>
    <message>
        <source>Is {Adjustments}{Balloon Details...} set to -1.00?<byte value="xd"/>
<byte value="xd"/>
Is so, that&apos;s an unknown value too.<byte value="xd"/>
<byte value="xd"/>
If this is not a balloon loan,<byte value="xd"/>
<byte value="xd"/>
set &apos;Balloon Payment Amount&apos; to 0.00</source>
        <translation>Steht {Anpassungen}{Schlussrate...} auf -1,00?<byte value="xd"/>
<byte value="xd"/>
Wenn ja, ist auch das ein unbekannter Wert.<byte value="xd"/>
<byte value="xd"/>
Ist dies kein Darlehen mit Schlussrate,<byte value="xd"/>
<byte value="xd"/>
setzen Sie &apos;Schlussrate&apos; auf 0,00</translation>
    </message>
    <message>
        <source>Cannot solve for term.<byte value="xd"/>
<byte value="xd"/>
More periods would be required,<byte value="xd"/>
at the selected frequency, than<byte value="xd"/>
what there is time for, before<byte value="xd"/>
the next scheduled event</source>
        <translation>Die Laufzeit lässt sich nicht berechnen.<byte value="xd"/>
<byte value="xd"/>
Bei der gewählten Häufigkeit wären<byte value="xd"/>
mehr Perioden nötig, als Zeit<byte value="xd"/>
bis zum nächsten geplanten<byte value="xd"/>
Ereignis bleibt</translation>
    </message>
    <message>
        <source>Example: If the cash flow frequency<byte value="xd"/>
is quarterly and the time until the <byte value="xd"/>
next event is two years, you&apos;ll get<byte value="xd"/>
this message if the program calculates<byte value="xd"/>
9 or more periods.</source>
        <translation>Beispiel: Ist die Zahlungshäufigkeit<byte value="xd"/>
vierteljährlich und liegt das nächste <byte value="xd"/>
Ereignis zwei Jahre entfernt, erscheint<byte value="xd"/>
diese Meldung, wenn das Programm<byte value="xd"/>
9 oder mehr Perioden errechnet.</translation>
    </message>
    <message>
        <source>Minimum Payment Percentage is too low for this Interest Rate.</source>
        <translation>Der Mindestzahlungssatz ist für diesen Zinssatz zu niedrig.</translation>
    </message>
    <message>
        <source>Current Payment as entered can never repay the loan, you must correct before proceeding.</source>
        <translation>Mit der eingegebenen aktuellen Zahlung wird das Darlehen nie getilgt; bitte korrigieren Sie sie, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Minimum Payment as entered can never repay the loan, you must correct before proceeding.</source>
        <translation>Mit der eingegebenen Mindestzahlung wird das Darlehen nie getilgt; bitte korrigieren Sie sie, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>&quot;Current Payment&quot; is less than the minimum payment percent.</source>
        <translation>&quot;Aktuelle Zahlung&quot; ist kleiner als der Mindestzahlungssatz.</translation>
    </message>
    <message>
        <source>&quot;Current Payment&quot; is less than the minimum payment amount.</source>
        <translation>&quot;Aktuelle Zahlung&quot; ist kleiner als der Mindestzahlungsbetrag.</translation>
    </message>
    <message>
        <source>&quot;Debt description&quot; is not entered, please enter a description.</source>
        <translation>&quot;Beschreibung der Schuld&quot; fehlt, bitte geben Sie eine Beschreibung ein.</translation>
    </message>
    <message>
        <source>Invalid file or file not found.</source>
        <translation>Ungültige Datei oder Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>Initial interest only periods exceed entire term. <byte value="xd"/>
Increase number of &apos;Initial Periods&apos; OR decrease<byte value="xd"/>
the number of &apos;Initial Interest Only Periods&apos; under {Adjustments}.</source>
        <translation>Die anfänglichen tilgungsfreien Perioden übersteigen die ganze Laufzeit. <byte value="xd"/>
Erhöhen Sie die &apos;Anfänglichen Perioden&apos; ODER verringern Sie<byte value="xd"/>
die &apos;Anfänglichen tilgungsfreien Perioden&apos; unter {Anpassungen}.</translation>
    </message>
    <message>
        <source>The interest rate can&apos;t be unknown<byte value="xd"/>
when there are &apos;Initial Interest Only Periods&apos;.</source>
        <translation>Der Zinssatz darf nicht unbekannt sein,<byte value="xd"/>
wenn es &apos;Anfängliche tilgungsfreie Perioden&apos; gibt.</translation>
    </message>
    <message>
        <source>can&apos;t solve for amount</source>
        <translation>Der Betrag lässt sich nicht berechnen</translation>
    </message>
    <message>
        <source>&apos;Odd Days Interest Paid When&apos; can be set to &apos;With Origination&apos; only<byte value="xd"/>
<byte value="xd"/>
when the second event is a payment event. Change the setting on &apos;Compute Setup&apos;.</source>
        <translation>&apos;Bruchtagezinsen zahlbar&apos; kann nur dann auf &apos;Bei Auszahlung&apos; stehen,<byte value="xd"/>
<byte value="xd"/>
wenn das zweite Ereignis eine Zahlung ist. Ändern Sie die Einstellung unter &apos;Berechnungsoptionen&apos;.</translation>
    </message>
    <message>
        <source>Amortization Method must be set to &apos;Normal&apos; when<byte value="xd"/>
<byte value="xd"/>
&apos;Half Monthly Acceleration Method&apos; is selected.</source>
        <translation>Die Tilgungsart muss auf &apos;Normal&apos; stehen, wenn<byte value="xd"/>
<byte value="xd"/>
&apos;Halbmonatliche beschleunigte Tilgung&apos; gewählt ist.</translation>
    </message>
    <message>
        <source>The PV (Amount of Loan) cannot be unknown<byte value="xd"/>
<byte value="xd"/>
when initial odd days interest is paid with<byte value="xd"/>
<byte value="xd"/>
the first payment. Set &apos;Odd Days Interest Paid&apos;<byte value="xd"/>
<byte value="xd"/>
to &apos;With Origination&apos; or &apos;Amortized&apos;.</source>
        <translation>Der Barwert (Darlehensbetrag) darf nicht unbekannt sein,<byte value="xd"/>
<byte value="xd"/>
wenn die anfänglichen Bruchtagezinsen mit<byte value="xd"/>
<byte value="xd"/>
der ersten Zahlung gezahlt werden. Setzen Sie &apos;Bruchtagezinsen zahlbar&apos;<byte value="xd"/>
<byte value="xd"/>
auf &apos;Bei Auszahlung&apos; oder &apos;Verteilt&apos;.</translation>
    </message>
    <message>
        <source>&apos;Increase Starts Period&apos; can&apos;t be greater than &apos;Total Periods.&apos;</source>
        <translation>&apos;Erhöhung ab Periode&apos; darf nicht größer als &apos;Anzahl Perioden&apos; sein.</translation>
    </message>
    <message>
        <source>No payment rounded to the cent repays this loan<byte value="xd"/>
in the number of payments given.<byte value="xd"/>
Change the number of payments or the rate.</source>
        <translation>Keine auf den Cent gerundete Zahlung tilgt dieses Darlehen<byte value="xd"/>
in der angegebenen Anzahl Zahlungen.<byte value="xd"/>
Ändern Sie die Anzahl der Zahlungen oder den Zinssatz.</translation>
    </message>
    <message>
        <source>An annual percentage rate needs an amount financed above zero<byte value="xd"/>
and payments dated after the advance.</source>
        <translation>Ein effektiver Jahreszins verlangt einen Nettodarlehensbetrag über null<byte value="xd"/>
und Zahlungen nach der Auszahlung.</translation>
    </message>
    <message>
        <source>No annual percentage rate makes these payments<byte value="xd"/>
worth the amount financed.</source>
        <translation>Bei keinem effektiven Jahreszins sind diese Zahlungen<byte value="xd"/>
so viel wert wie der Nettodarlehensbetrag.</translation>
    </message>
    <message>
        <source>Unknown schedule error.</source>
        <translation>Unbekannter Fehler im Plan.</translation>
    </message>
    <message>
        <source>Unknown equation error.</source>
        <translation>Unbekannter Fehler in der Berechnung.</translation>
    </message>
</context>
<context>
    <name>ConvertErrors</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>%1: row %2 is not in the list</source>
        <translation>%1: Zeile %2 steht nicht in der Liste</translation>
    </message>
    <message>
        <source>a value that is not a finite number cannot be written</source>
        <translation>ein Wert, der keine endliche Zahl ist, kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is outside %2..%3</source>
        <translation>&apos;%1&apos; liegt außerhalb von %2..%3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>&apos;%1&apos; ist kein gültiger Wahrheitswert</translation>
    </message>
</context>
<context>
    <name>FileProblems</name>
    <message>
        <source>cannot follow the link %1: %2</source>
        <translation>der Verknüpfung %1 kann nicht gefolgt werden: %2</translation>
    </message>
    <message>
        <source>%1 is a chain of too many symbolic links</source>
        <translation>%1 ist eine Kette aus zu vielen symbolischen Verknüpfungen</translation>
    </message>
    <message>
        <source>cannot examine %1: %2</source>
        <translation>%1 kann nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside %1: %2</source>
        <translation>neben %1 kann keine temporäre Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>die Zugriffsrechte von %1 können nicht gesetzt werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>%1 kann nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot close %1: %2</source>
        <translation>%1 kann nicht geschlossen werden: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>ein Teil ihres Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links, not a file</source>
        <translation>sie ist eine Schleife symbolischer Verknüpfungen, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket or device, not a file</source>
        <translation>sie ist ein Socket oder Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>sie kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>sie ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>sie ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>sie ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>sie ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than %1, the most a file of its kind may hold</source>
        <translation>sie ist größer als %1, das Höchstmaß für eine Datei dieser Art</translation>
    </message>
    <message>
        <source>it cannot be examined: %1</source>
        <translation>sie kann nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the file has the older binary layout, which is not read</source>
        <translation>die Datei hat das ältere Binärformat, das nicht gelesen wird</translation>
    </message>
    <message>
        <source>the file&apos;s elements nest deeper than %1 levels, more than a data file has</source>
        <translation>die Elemente der Datei sind tiefer als %1 Ebenen verschachtelt, tiefer als in einer Datendatei</translation>
    </message>
    <message>
        <source>the file is not a well-formed XML document (%1 at byte %2)</source>
        <translation>die Datei ist kein wohlgeformtes XML-Dokument (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>the root element is not &quot;%1&quot;</source>
        <translation>das Wurzelelement ist nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file is not a &quot;%1&quot; document of version %2.%3</source>
        <translation>die Datei ist kein &quot;%1&quot;-Dokument der Version %2.%3</translation>
    </message>
    <message>
        <source>the text to save is larger than %1, more than can be read again</source>
        <translation>der zu speichernde Text ist größer als %1, mehr als wieder gelesen werden kann</translation>
    </message>
    <message>
        <source>the text to save is not well-formed UTF-8</source>
        <translation>der zu speichernde Text ist kein wohlgeformtes UTF-8</translation>
    </message>
    <message>
        <source>the text to save nests deeper than %1 levels</source>
        <translation>der zu speichernde Text ist tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>the text to save does not read back as XML (%1 at byte %2)</source>
        <translation>der zu speichernde Text lässt sich nicht wieder als XML lesen (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>the text to save does not read back with its root element &quot;%1&quot;</source>
        <translation>der zu speichernde Text lässt sich nicht mit seinem Wurzelelement &quot;%1&quot; wieder lesen</translation>
    </message>
    <message>
        <source>the text to save holds a character XML 1.0 cannot hold</source>
        <translation>der zu speichernde Text enthält ein Zeichen, das XML 1.0 nicht aufnehmen kann</translation>
    </message>
</context>
<context>
    <name>FinancialLists</name>
    <message>
        <source>Continuous</source>
        <translation>Stetig</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>BiWeekly</source>
        <translation>Zweiwöchentlich</translation>
    </message>
    <message>
        <source>Twice Monthly</source>
        <translation>Halbmonatlich</translation>
    </message>
    <message>
        <source>Every 4 Weeks</source>
        <translation>Alle 4 Wochen</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>BiMonthly</source>
        <translation>Zweimonatlich</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>4 Month</source>
        <translation>Viermonatlich</translation>
    </message>
    <message>
        <source>Semiannually</source>
        <translation>Halbjährlich</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Exact/Simple</source>
        <translation>Exakt/Einfach</translation>
    </message>
    <message>
        <source>4-Month</source>
        <translation>4-monatlich</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Canadian</source>
        <translation>Kanadisch</translation>
    </message>
    <message>
        <source>Fixed Principal</source>
        <translation>Feste Tilgung</translation>
    </message>
    <message>
        <source>Interest Only</source>
        <translation>Nur Zinsen</translation>
    </message>
    <message>
        <source>No Interest</source>
        <translation>Zinslos</translation>
    </message>
    <message>
        <source>Rule of 78&apos;s</source>
        <translation>78er-Regel</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>With Origination</source>
        <translation>Bei Auszahlung</translation>
    </message>
    <message>
        <source>With First</source>
        <translation>Mit erster Zahlung</translation>
    </message>
    <message>
        <source>Amortized</source>
        <translation>Verteilt</translation>
    </message>
    <message>
        <source>No Odd Interest</source>
        <translation>Keine Bruchtagezinsen</translation>
    </message>
    <message>
        <source>Prorated</source>
        <translation>Anteilig</translation>
    </message>
    <message>
        <source>Simple 360</source>
        <translation>Einfach 360</translation>
    </message>
    <message>
        <source>Simple 365</source>
        <translation>Einfach 365</translation>
    </message>
    <message>
        <source>Compound 360</source>
        <translation>Zinseszins 360</translation>
    </message>
    <message>
        <source>Compound 365</source>
        <translation>Zinseszins 365</translation>
    </message>
    <message>
        <source>No Reduction</source>
        <translation>Keine Kürzung</translation>
    </message>
    <message>
        <source>Reduce First</source>
        <translation>Erste kürzen</translation>
    </message>
    <message>
        <source>Reduce All</source>
        <translation>Alle kürzen</translation>
    </message>
    <message>
        <source>No Acceleration</source>
        <translation>Keine Beschleunigung</translation>
    </message>
    <message>
        <source>Half Monthly</source>
        <translation>Halbmonatlich</translation>
    </message>
    <message>
        <source>Prepaid Principal</source>
        <translation>Vorausgezahlte Tilgung</translation>
    </message>
    <message>
        <source>1st &amp; 15th</source>
        <translation>1. &amp; 15.</translation>
    </message>
    <message>
        <source>1st &amp; 16th</source>
        <translation>1. &amp; 16.</translation>
    </message>
    <message>
        <source>15th &amp; Last Day</source>
        <translation>15. &amp; Monatsletzter</translation>
    </message>
    <message>
        <source>1st &amp; 3rd Mon.</source>
        <translation>1. &amp; 3. Mo.</translation>
    </message>
    <message>
        <source>1st &amp; 3rd Tues.</source>
        <translation>1. &amp; 3. Di.</translation>
    </message>
    <message>
        <source>1st &amp; 3rd Wed.</source>
        <translation>1. &amp; 3. Mi.</translation>
    </message>
    <message>
        <source>1st &amp; 3rd Thurs.</source>
        <translation>1. &amp; 3. Do.</translation>
    </message>
    <message>
        <source>1st &amp; 3rd Fri.</source>
        <translation>1. &amp; 3. Fr.</translation>
    </message>
    <message>
        <source>2nd &amp; 4th Mon.</source>
        <translation>2. &amp; 4. Mo.</translation>
    </message>
    <message>
        <source>2nd &amp; 4th Tues.</source>
        <translation>2. &amp; 4. Di.</translation>
    </message>
    <message>
        <source>2nd &amp; 4th Wed.</source>
        <translation>2. &amp; 4. Mi.</translation>
    </message>
    <message>
        <source>2nd &amp; 4th Thurs.</source>
        <translation>2. &amp; 4. Do.</translation>
    </message>
    <message>
        <source>2nd &amp; 4th Fri.</source>
        <translation>2. &amp; 4. Fr.</translation>
    </message>
    <message>
        <source>Half Month</source>
        <translation>Halber Monat</translation>
    </message>
    <message>
        <source>No Adjustment</source>
        <translation>Keine Anpassung</translation>
    </message>
    <message>
        <source>Closest Day</source>
        <translation>Nächster Werktag</translation>
    </message>
    <message>
        <source>Force Friday</source>
        <translation>Immer Freitag</translation>
    </message>
    <message>
        <source>Force Monday</source>
        <translation>Immer Montag</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Last entered date</source>
        <translation>Zuletzt eingegebenes Datum</translation>
    </message>
    <message>
        <source>First this month</source>
        <translation>Erster dieses Monats</translation>
    </message>
    <message>
        <source>First next month</source>
        <translation>Erster nächsten Monats</translation>
    </message>
    <message>
        <source>Arrears</source>
        <translation>Nachschüssig</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Vorschüssig</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Wahr</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>Amortize</source>
        <translation>Verteilen</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Increase Payment</source>
        <translation>Zahlung erhöhen</translation>
    </message>
    <message>
        <source>Reduce Interest</source>
        <translation>Zinsen kürzen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Last Payment</source>
        <translation>Letzte Zahlung</translation>
    </message>
    <message>
        <source>First Loan</source>
        <translation>Erstes Darlehen</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Schlussrate</translation>
    </message>
    <message>
        <source>Specific Line</source>
        <translation>Bestimmte Zeile</translation>
    </message>
    <message>
        <source>Open Balance</source>
        <translation>Offene Restschuld</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Effektiver Jahreszins</translation>
    </message>
    <message>
        <source>Effective</source>
        <translation>Effektiv</translation>
    </message>
    <message>
        <source>Deductible</source>
        <translation>Abzugsfähig</translation>
    </message>
    <message>
        <source>Not Deductible</source>
        <translation>Nicht abzugsfähig</translation>
    </message>
    <message>
        <source>150% DB</source>
        <translation>150% degressiv</translation>
    </message>
    <message>
        <source>200% DB</source>
        <translation>200% degressiv</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Half Year</source>
        <translation>Halbjahr</translation>
    </message>
    <message>
        <source>Mid Quarter</source>
        <translation>Quartalsmitte</translation>
    </message>
    <message>
        <source>Mid Month</source>
        <translation>Monatsmitte</translation>
    </message>
    <message>
        <source>All Advantages</source>
        <translation>Alle Vorteile</translation>
    </message>
    <message>
        <source>Not Considered</source>
        <translation>Nicht berücksichtigt</translation>
    </message>
    <message>
        <source>No Depreciation</source>
        <translation>Keine Abschreibung</translation>
    </message>
    <message>
        <source>30/360 NASD</source>
        <translation>30/360 NASD</translation>
    </message>
    <message>
        <source>Act/360</source>
        <translation>Act/360</translation>
    </message>
    <message>
        <source>Act/365</source>
        <translation>Act/365</translation>
    </message>
    <message>
        <source>Act/Act</source>
        <translation>Act/Act</translation>
    </message>
    <message>
        <source>30/360 European</source>
        <translation>30/360 Europäisch</translation>
    </message>
    <message>
        <source>Old European</source>
        <translation>Alt-Europäisch</translation>
    </message>
</context>
<context>
    <name>RefinanceFile</name>
    <message>
        <source>the %1 is not a finite number</source>
        <translation>das Feld &apos;%1&apos; ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>the length byte of the %1 (%2) is beyond its field of %3 characters</source>
        <translation>das Längenbyte des Felds &apos;%1&apos; (%2) überschreitet dessen Breite von %3 Zeichen</translation>
    </message>
    <message>
        <source>the %1 row %2 is not in its list of %3</source>
        <translation>die Zeile %2 des Felds &apos;%1&apos; steht nicht in seiner Liste mit %3 Einträgen</translation>
    </message>
    <message>
        <source>the file is short: %1 bytes of the %2-byte header</source>
        <translation>die Datei ist zu kurz: %1 Bytes des %2 Bytes langen Kopfs</translation>
    </message>
    <message>
        <source>the file is short: %1 bytes of %2</source>
        <translation>die Datei ist zu kurz: %1 von %2 Bytes</translation>
    </message>
    <message>
        <source>asset name</source>
        <translation>Objektname</translation>
    </message>
    <message>
        <source>deductible</source>
        <translation>Abzugsfähigkeit</translation>
    </message>
    <message>
        <source>points-are</source>
        <translation>Punkte zahlbar</translation>
    </message>
    <message>
        <source>tax bracket</source>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>discount rate</source>
        <translation>Abzinsungssatz</translation>
    </message>
    <message>
        <source>invest-difference</source>
        <translation>Differenz anlegen</translation>
    </message>
    <message>
        <source>current lender</source>
        <translation>bisheriger Darlehensgeber</translation>
    </message>
    <message>
        <source>current balance</source>
        <translation>bisherige Restschuld</translation>
    </message>
    <message>
        <source>current rate</source>
        <translation>bisheriger Zinssatz</translation>
    </message>
    <message>
        <source>current period</source>
        <translation>bisherige Zahlungsperiode</translation>
    </message>
    <message>
        <source>possible lender</source>
        <translation>neuer Darlehensgeber</translation>
    </message>
    <message>
        <source>new loan amount</source>
        <translation>neuer Darlehensbetrag</translation>
    </message>
    <message>
        <source>new rate</source>
        <translation>neuer Zinssatz</translation>
    </message>
    <message>
        <source>possible period</source>
        <translation>neue Zahlungsperiode</translation>
    </message>
    <message>
        <source>points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>closing costs</source>
        <translation>Abschlusskosten</translation>
    </message>
    <message>
        <source>prepayment penalty</source>
        <translation>Vorfälligkeitsentschädigung</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 does not exist</source>
        <translation>die Einstellungsdatei %1 existiert nicht</translation>
    </message>
    <message>
        <source>the settings file %1 could not be deleted (%2)</source>
        <translation>die Einstellungsdatei %1 konnte nicht gelöscht werden (%2)</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>sie ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>the settings folder &quot;%1&quot; is not a folder</source>
        <translation>der Einstellungsordner &quot;%1&quot; ist kein Ordner</translation>
    </message>
    <message>
        <source>the settings folder &quot;%1&quot; does not exist</source>
        <translation>der Einstellungsordner &quot;%1&quot; existiert nicht</translation>
    </message>
    <message>
        <source>The settings cannot be kept: %1. The program starts with default settings and does not save them.</source>
        <translation>Die Einstellungen können nicht gespeichert werden: %1. Das Programm startet mit den Standardeinstellungen und speichert sie nicht.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read (%2) and is left as it is</source>
        <translation>die Einstellungsdatei %1 konnte nicht gelesen werden (%2) und bleibt unverändert</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read (%2). It is left as it is; the program starts with default settings and does not save them.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden (%2). Sie bleibt unverändert; das Programm startet mit den Standardeinstellungen und speichert sie nicht.</translation>
    </message>
    <message>
        <source>its elements nest deeper than %1 levels</source>
        <translation>ihre Elemente sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 bei Byte %2</translation>
    </message>
    <message>
        <source>its root element is not &quot;%1&quot;</source>
        <translation>ihr Wurzelelement ist nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the damaged settings file %1 could not be moved aside</source>
        <translation>die beschädigte Einstellungsdatei %1 konnte nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>The settings file %1 could not be loaded (%2). It could not be moved aside, so it is left as it is and the settings are not saved; the program starts with default settings.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht geladen werden (%2). Sie konnte nicht beiseitegelegt werden, bleibt daher unverändert, und die Einstellungen werden nicht gespeichert; das Programm startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be loaded (%2). It was kept as &quot;%3&quot;; the program starts with default settings.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht geladen werden (%2). Sie wurde als &quot;%3&quot; aufbewahrt; das Programm startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>Setting %1: %2</source>
        <translation>Einstellung %1: %2</translation>
    </message>
    <message>
        <source>The settings could not be saved (%1).</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden (%1).</translation>
    </message>
</context>
<context>
    <name>StartDateSettings</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>First of Current Month</source>
        <translation>Erster des laufenden Monats</translation>
    </message>
    <message>
        <source>First of Next Month</source>
        <translation>Erster des nächsten Monats</translation>
    </message>
    <message>
        <source>Assumed Start Date:</source>
        <translation>Angenommenes Startdatum:</translation>
    </message>
    <message>
        <source>Start Date Options:</source>
        <translation>Regel für das Startdatum:</translation>
    </message>
</context>
<context>
    <name>SystemFacts</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>%1 of %2 in KB</source>
        <translation>%1 von %2 in KB</translation>
    </message>
</context>
<context>
    <name>TfrmGlobalSettings</name>
    <message>
        <source>Points Are?:</source>
        <translation>Punkte zahlbar?:</translation>
    </message>
    <message>
        <source>Days In Year?:</source>
        <translation>Tage im Jahr?:</translation>
    </message>
    <message>
        <source>Payme&amp;nt Period?:</source>
        <translation>&amp;Zahlungsperiode?:</translation>
    </message>
    <message>
        <source>Compounding Perio&amp;d?:</source>
        <translation>Zins&amp;periode?:</translation>
    </message>
    <message>
        <source>Amorti&amp;zing Method?:</source>
        <translation>&amp;Tilgungsart?:</translation>
    </message>
    <message>
        <source>Apply US Rule?:</source>
        <translation>US-Regel anwenden?:</translation>
    </message>
</context>
</TS>
