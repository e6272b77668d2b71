<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TAmortChartPage</name>
    <message>
        <source>Press Calc to see the balance over time</source>
        <translation>„Berechnen“ zeigt die Restschuld im Zeitverlauf</translation>
    </message>
    <message>
        <source>Balance with and without extra payments</source>
        <translation>Restschuld mit und ohne Sondertilgungen</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Without extra payments</source>
        <translation>Ohne Sondertilgungen</translation>
    </message>
    <message>
        <source>With extra payments</source>
        <translation>Mit Sondertilgungen</translation>
    </message>
    <message>
        <source>Principal and interest by fiscal year</source>
        <translation>Tilgung und Zinsen je Geschäftsjahr</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
</context>
<context>
    <name>TAmortExtrasPage</name>
    <message>
        <source>Payments of principal beyond the scheduled payment. The periodic payment stays as calculated without them; they end the loan sooner.</source>
        <translation>Tilgungen über die planmäßige Zahlung hinaus. Die Rate bleibt, wie ohne sie berechnet; das Darlehen endet früher.</translation>
    </message>
    <message>
        <source>Extra payment</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>&amp;Recurring</source>
        <translation>&amp;Wiederkehrend</translation>
    </message>
    <message>
        <source>Until paid off</source>
        <translation>Bis zur Tilgung</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>Betra&amp;g:</translation>
    </message>
    <message>
        <source>&amp;Date (first):</source>
        <translation>&amp;Datum (erste):</translation>
    </message>
    <message>
        <source>Ever&amp;y:</source>
        <translation>&amp;Intervall:</translation>
    </message>
    <message>
        <source>&amp;Times:</source>
        <translation>&amp;Anzahl:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Chan&amp;ge</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>What the extra payments save</source>
        <translation>Ersparnis durch Sondertilgungen</translation>
    </message>
    <message>
        <source>Press Calc on the Calculator page to see what they save.</source>
        <translation>„Berechnen“ auf der Seite „Rechner“ zeigt die Ersparnis.</translation>
    </message>
    <message>
        <source>Without extras</source>
        <translation>Ohne Sondertilgungen</translation>
    </message>
    <message>
        <source>With extras</source>
        <translation>Mit Sondertilgungen</translation>
    </message>
    <message>
        <source>Enter an extra payment of at least 0.01.</source>
        <translation>Geben Sie eine Sondertilgung von mindestens 0,01 ein.</translation>
    </message>
    <message>
        <source>Payoff date:</source>
        <translation>Tilgungsende:</translation>
    </message>
    <message>
        <source>Number of payments:</source>
        <translation>Anzahl Zahlungen:</translation>
    </message>
    <message>
        <source>Total interest:</source>
        <translation>Zinsen gesamt:</translation>
    </message>
    <message>
        <source>Interest saved:</source>
        <translation>Ersparte Zinsen:</translation>
    </message>
    <message>
        <source>Time saved:</source>
        <translation>Ersparte Zeit:</translation>
    </message>
</context>
<context>
    <name>TAmortSimpleSettingsForm</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source> Amortization Options </source>
        <translation> Tilgungsoptionen </translation>
    </message>
    <message>
        <source>Amorti&amp;zing Method?:</source>
        <translation>&amp;Tilgungsart?:</translation>
    </message>
    <message>
        <source>D&amp;ays In Year?:</source>
        <translation>T&amp;age im Jahr?:</translation>
    </message>
    <message>
        <source>&amp;Points Paid How?:</source>
        <translation>Zahlung der Pun&amp;kte?:</translation>
    </message>
    <message>
        <source>These settings change how the schedule is worked out.
Press Help for what each choice means.</source>
        <translation>Diese Einstellungen ändern die Berechnung des Plans.
„Hilfe“ erklärt jede Auswahl.</translation>
    </message>
</context>
<context>
    <name>TbufSimpleAmort</name>
    <message>
        <source>Extra payment %1: the amount must be at least 0.01.</source>
        <translation>Sondertilgung %1: Der Betrag muss mindestens 0,01 betragen.</translation>
    </message>
    <message>
        <source>Extra payment %1 is dated on or before the origination date.</source>
        <translation>Sondertilgung %1 liegt am oder vor dem Auszahlungsdatum.</translation>
    </message>
    <message>
        <source>Extra payment %1 must recur weekly to annually.</source>
        <translation>Sondertilgung %1 muss wöchentlich bis jährlich wiederkehren.</translation>
    </message>
    <message>
        <source>Extra payment %1: the number of payments must be from 0 (until paid off) to 32767.</source>
        <translation>Sondertilgung %1: Die Anzahl der Zahlungen muss zwischen 0 (bis zur Tilgung) und 32767 liegen.</translation>
    </message>
    <message>
        <source>Once on %1</source>
        <translation>Einmalig am %1</translation>
    </message>
    <message>
        <source>%1 from %2 until paid off</source>
        <translation>%1 ab %2 bis zur Tilgung</translation>
    </message>
    <message>
        <source>%1 from %2, %3 time</source>
        <translation>%1 ab %2, %3-mal</translation>
    </message>
    <message>
        <source>%1 from %2, %3 times</source>
        <translation>%1 ab %2, %3-mal</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 Jahr</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>%1 month</source>
        <translation>%1 Monat</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>&amp;Amount of Loan?:</source>
        <translation>&amp;Darlehensbetrag?:</translation>
    </message>
    <message>
        <source>Initial &amp;Periods? (#):</source>
        <translation>A&amp;nzahl Perioden? (#):</translation>
    </message>
    <message>
        <source>Annual &amp;Rate?:</source>
        <translation>&amp;Jahreszins?:</translation>
    </message>
    <message>
        <source>Per&amp;iodic Payment?:</source>
        <translation>&amp;Rate?:</translation>
    </message>
    <message>
        <source>Ori&amp;gination Date?:</source>
        <translation>A&amp;uszahlungsdatum?:</translation>
    </message>
    <message>
        <source>1&amp;st Payment Date?:</source>
        <translation>Erste &amp;Zahlung am?:</translation>
    </message>
    <message>
        <source>Payme&amp;nt Period?:</source>
        <translation>Zahlungs&amp;periode?:</translation>
    </message>
    <message>
        <source>Compounding Perio&amp;d?:</source>
        <translation>Zinsperi&amp;ode?:</translation>
    </message>
    <message>
        <source>Poin&amp;ts?:</source>
        <translation>Pun&amp;kte?:</translation>
    </message>
    <message>
        <source>Amorti&amp;zing Method?:</source>
        <translation>&amp;Tilgungsart?:</translation>
    </message>
    <message>
        <source>Days In Year?:</source>
        <translation>Tage im Jahr?:</translation>
    </message>
    <message>
        <source>Loan Acceleration Method?:</source>
        <translation>Beschleunigte Tilgung?:</translation>
    </message>
    <message>
        <source>Weekend Adjustment Method?:</source>
        <translation>Wochenendanpassung?:</translation>
    </message>
    <message>
        <source>Last Period Adjusting Method?:</source>
        <translation>Anpassung letzte Periode?:</translation>
    </message>
    <message>
        <source>Apply US Rule?:</source>
        <translation>US-Regel anwenden?:</translation>
    </message>
    <message>
        <source>Last Day of Month Adjustment?:</source>
        <translation>Anpassung Monatsende?:</translation>
    </message>
    <message>
        <source>Balloon Payment Amount:</source>
        <translation>Schlussrate:</translation>
    </message>
    <message>
        <source>Total One Time Fees:</source>
        <translation>Einmalige Gebühren gesamt:</translation>
    </message>
    <message>
        <source>Number of Initial Interest Only Periods:</source>
        <translation>Anzahl tilgungsfreier Anfangsperioden:</translation>
    </message>
    <message>
        <source>Collateral:</source>
        <translation>Sicherheit:</translation>
    </message>
    <message>
        <source>Additional Collateral:</source>
        <translation>Weitere Sicherheit:</translation>
    </message>
    <message>
        <source>Block No:</source>
        <translation>Block-Nr.:</translation>
    </message>
    <message>
        <source>Lot No:</source>
        <translation>Flurstück-Nr.:</translation>
    </message>
    <message>
        <source>Property Address:</source>
        <translation>Adresse des Objekts:</translation>
    </message>
    <message>
        <source>Prepared For:</source>
        <translation>Erstellt für:</translation>
    </message>
    <message>
        <source>Prepared For:  %1</source>
        <translation>Erstellt für:  %1</translation>
    </message>
    <message>
        <source>Business:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Phone 1:</source>
        <translation>Telefon 1:</translation>
    </message>
    <message>
        <source>Phone 2:</source>
        <translation>Telefon 2:</translation>
    </message>
    <message>
        <source>E&amp;xt:</source>
        <translation>Dur&amp;chwahl:</translation>
    </message>
    <message>
        <source>Annual Percentage Rate:</source>
        <translation>Effektiver Jahreszins:</translation>
    </message>
    <message>
        <source>Without Extras</source>
        <translation>Ohne Sondertilg.</translation>
    </message>
    <message>
        <source>With Extras</source>
        <translation>Mit Sondertilg.</translation>
    </message>
    <message>
        <source>Payoff Date:</source>
        <translation>Tilgungsende:</translation>
    </message>
    <message>
        <source>Number of Payments:</source>
        <translation>Anzahl Zahlungen:</translation>
    </message>
    <message>
        <source>Total Interest:</source>
        <translation>Zinsen gesamt:</translation>
    </message>
    <message>
        <source>Interest Saved:</source>
        <translation>Ersparte Zinsen:</translation>
    </message>
    <message>
        <source>Time Saved:</source>
        <translation>Ersparte Zeit:</translation>
    </message>
    <message>
        <source>#/Yr</source>
        <translation>Nr./J.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>Annual Total:</source>
        <translation>Jahressumme:</translation>
    </message>
    <message>
        <source>Running Total:</source>
        <translation>Laufende Summe:</translation>
    </message>
    <message>
        <source>Prepared On: %1</source>
        <translation>Erstellt am: %1</translation>
    </message>
    <message>
        <source>Prepared By:</source>
        <translation>Bearbeiter:</translation>
    </message>
    <message>
        <source>Prepared By:  %1</source>
        <translation>Bearbeiter:  %1</translation>
    </message>
    <message>
        <source>The calculation gave no finite result.</source>
        <translation>Die Berechnung ergab kein endliches Ergebnis.</translation>
    </message>
    <message>
        <source>The calculation gave a result too large to show.</source>
        <translation>Die Berechnung ergab ein Ergebnis, das zu groß für die Anzeige ist.</translation>
    </message>
    <message>
        <source>Extra Payments:</source>
        <translation>Sondertilgungen:</translation>
    </message>
    <message>
        <source>Annual Totals:</source>
        <translation>Jahressummen:</translation>
    </message>
    <message>
        <source>Running Totals:</source>
        <translation>Laufende Summen:</translation>
    </message>
    <message>
        <source>&amp;Points Paid How?:</source>
        <translation>Zahlung der Pun&amp;kte?:</translation>
    </message>
    <message>
        <source>Rounding Method?:</source>
        <translation>Rundungsart?:</translation>
    </message>
    <message>
        <source>Odd Days Interest Paid When?:</source>
        <translation>Bruchtagezinsen fällig?:</translation>
    </message>
    <message>
        <source>Short Period Interest Paid How?:</source>
        <translation>Zinsen der Kurzperiode?:</translation>
    </message>
    <message>
        <source>Amount Due to Points:</source>
        <translation>Betrag der Punkte:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Bundesland:</translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation>PLZ:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a payment period, compounding or method the tool does not have</source>
        <translation>„%1“: eine Zahlungsperiode, Zinsperiode oder Tilgungsart, die das Programm nicht kennt</translation>
    </message>
    <message>
        <source>Points?:</source>
        <translation>Punkte?:</translation>
    </message>
    <message>
        <source>Days Per Year?:</source>
        <translation>Tage pro Jahr?:</translation>
    </message>
    <message>
        <source>Please note: Like all option pages, these setting control the calculator&apos;s STARTING values only. So after</source>
        <translation>Hinweis: Wie alle Optionsseiten bestimmen diese Einstellungen nur die STARTWERTE des Rechners. Nach</translation>
    </message>
    <message>
        <source>making a change here, you&apos;ll have to close the calculator and restart it. If you want to change a setting for</source>
        <translation>einer Änderung hier müssen Sie den Rechner daher schließen und neu starten. Um eine Einstellung</translation>
    </message>
    <message>
        <source>the CURRENT calculation, then please go to menu choice {Preferences} {Loan Settings}.</source>
        <translation>der AKTUELLEN Berechnung zu ändern, wählen Sie bitte das Menü {Einstellungen} {Darlehenseinstellungen}.</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Sondertilgung</translation>
    </message>
</context>
<context>
    <name>TcalcAmortSimple</name>
    <message>
        <source>Basic Amortization Schedule</source>
        <translation>Einfacher Tilgungsplan</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>E&amp;xtra Payments</source>
        <translation>&amp;Sondertilgungen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy selected rows</source>
        <translation>Markierte Zeilen kopieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Loan Settings...</source>
        <translation>Darlehenseinstellungen...</translation>
    </message>
    <message>
        <source>R&amp;eset to default size</source>
        <translation>Standard&amp;größe wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Annual percentage rate: the rate at which the amount received (the loan less the points) buys the payments</source>
        <translation>Effektiver Jahreszins: der Zinssatz, zu dem der ausgezahlte Betrag (Darlehen abzüglich Punkte) die Zahlungen trägt</translation>
    </message>
    <message>
        <source>Select fiscal year ending.</source>
        <translation>Geschäftsjahr wählen.</translation>
    </message>
    <message>
        <source> When Calculator Opens use: </source>
        <translation> Beim Öffnen des Rechners: </translation>
    </message>
    <message>
        <source> Defaults are: </source>
        <translation> Standardwerte: </translation>
    </message>
    <message>
        <source> Local Defaults </source>
        <translation> Lokale Standardwerte </translation>
    </message>
    <message>
        <source>Data file was created with an unsupported version.<byte value="xd"/><byte value="xd"/>Or unrecognized file type.</source>
        <translation>Die Datendatei wurde mit einer nicht unterstützten Version erstellt.<byte value="xd"/><byte value="xd"/>Oder der Dateityp ist unbekannt.</translation>
    </message>
    <message>
        <source>There is an active unsaved loan.<byte value="xd"/>
<byte value="xd"/>
Do you want to save it?</source>
        <translation>Es gibt ein nicht gespeichertes Darlehen.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie es speichern?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>AMORT (*.bam);;All files (*.*)</source>
        <translation>AMORT (*.bam);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Invalid file or file not found.</source>
        <translation>Ungültige Datei oder Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>Press Calc before saving this loan.</source>
        <translation>Bitte vor dem Speichern „Berechnen“ drücken.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Calvora Amortization Schedule (*.bam);;All Files (*.*)</source>
        <translation>Calvora-Tilgungsplan (*.bam);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>This loan was not saved.</source>
        <translation>Dieses Darlehen wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The schedule was not exported.</source>
        <translation>Der Plan wurde nicht exportiert.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All Files (*.*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>APR %1 %</source>
        <translation>Eff. %1 %</translation>
    </message>
    <message>
        <source>Extra payments: paid off %1 after %2 payments instead of %3 after %4; interest %5 instead of %6, saving %7 and %8.</source>
        <translation>Sondertilgungen: getilgt am %1 nach %2 Zahlungen statt am %3 nach %4; Zinsen %5 statt %6, Ersparnis %7 und %8.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>First Year or All</source>
        <translation>Erstes Jahr oder alle</translation>
    </message>
    <message>
        <source>Goto Prior Year [Ctrl][PgUp]</source>
        <translation>Voriges Jahr [Strg][Bild↑]</translation>
    </message>
    <message>
        <source>Goto Next Year [Ctrl][PgDn]</source>
        <translation>Nächstes Jahr [Strg][Bild↓]</translation>
    </message>
    <message>
        <source>Goto Last Year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Calculate [F9]</source>
        <translation>Berechnen [F9]</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save data [Ctrl][S]</source>
        <translation>Daten speichern [Strg][S]</translation>
    </message>
    <message>
        <source>Load data from disk [Ctrl][L]</source>
        <translation>Daten laden [Strg][L]</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print schedule [Ctrl][P]</source>
        <translation>Plan drucken [Strg][P]</translation>
    </message>
    <message>
        <source>Copy to clipboard.</source>
        <translation>In die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Reset - Clear all values.</source>
        <translation>Zurücksetzen – alle Werte löschen.</translation>
    </message>
    <message>
        <source>Undo changes since last calculation.</source>
        <translation>Änderungen seit der letzten Berechnung rückgängig machen.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help [F1]</source>
        <translation>Hilfe [F1]</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close [Esc]</source>
        <translation>Schließen [Esc]</translation>
    </message>
    <message>
        <source>Last entered calculation</source>
        <translation>Letzte Berechnung</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Publisher&apos;s</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Last: %1</source>
        <translation>Letzte: %1</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Days In Year?:: %1</source>
        <translation>Tage im Jahr: %1</translation>
    </message>
    <message>
        <source>Points paid: %1</source>
        <translation>Punkte: %1</translation>
    </message>
</context>
<context>
    <name>TfrmAmortDetails</name>
    <message>
        <source>Borrower and Loan Details</source>
        <translation>Darlehensnehmer und Darlehensdaten</translation>
    </message>
    <message>
        <source> Borrower </source>
        <translation> Darlehensnehmer </translation>
    </message>
    <message>
        <source> Collateral </source>
        <translation> Sicherheit </translation>
    </message>
    <message>
        <source>Collateral:</source>
        <translation>Sicherheit:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Bundesland:</translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation>PLZ:</translation>
    </message>
</context>
</TS>
