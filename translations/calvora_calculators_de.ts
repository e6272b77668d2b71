<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccountInfo</name>
    <message>
        <source>&amp;First Name:</source>
        <translation>&amp;Vorname:</translation>
    </message>
    <message>
        <source>&amp;Business:</source>
        <translation>&amp;Firma:</translation>
    </message>
    <message>
        <source>&amp;Address1:</source>
        <translation>&amp;Adresse 1:</translation>
    </message>
    <message>
        <source>A&amp;ddress2:</source>
        <translation>A&amp;dresse 2:</translation>
    </message>
    <message>
        <source>Ci&amp;ty:</source>
        <translation>Or&amp;t:</translation>
    </message>
    <message>
        <source>P&amp;hone 1:</source>
        <translation>Tel&amp;efon 1:</translation>
    </message>
    <message>
        <source>&amp;State:</source>
        <translation>&amp;Bundesland:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>&amp;PLZ:</translation>
    </message>
    <message>
        <source>&amp;Country</source>
        <translation>&amp;Land</translation>
    </message>
    <message>
        <source>&amp;MI</source>
        <translation>&amp;Initiale</translation>
    </message>
    <message>
        <source>&amp;Last Name:</source>
        <translation>&amp;Nachname:</translation>
    </message>
    <message>
        <source>E&amp;xt:</source>
        <translation>Dur&amp;chwahl:</translation>
    </message>
    <message>
        <source>Ph&amp;one 2:</source>
        <translation>Telef&amp;on 2:</translation>
    </message>
</context>
<context>
    <name>CalcWindowTexts</name>
    <message>
        <source>Accelerated Payment Calculator</source>
        <translation>Rechner für beschleunigte Tilgung</translation>
    </message>
    <message>
        <source>Balloon Payment Calculator</source>
        <translation>Schlussratenrechner</translation>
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
        <source>Enter a &apos;0&apos; (zero) for one unknown value above.</source>
        <translation>Für einen unbekannten Wert oben eine &apos;0&apos; (Null) eingeben.</translation>
    </message>
    <message>
        <source>Value is not within required range</source>
        <translation>Der Wert liegt nicht im zulässigen Bereich</translation>
    </message>
    <message>
        <source>R&amp;eset to default size</source>
        <translation>&amp;Standardgröße wiederherstellen</translation>
    </message>
    <message>
        <source>not calculated</source>
        <translation>nicht berechnet</translation>
    </message>
    <message>
        <source>Nothing was printed: the values changed since the last calculation.</source>
        <translation>Es wurde nichts gedruckt: Die Werte wurden seit der letzten Berechnung geändert.</translation>
    </message>
    <message>
        <source>Nothing was copied: the values changed since the last calculation.</source>
        <translation>Es wurde nichts kopiert: Die Werte wurden seit der letzten Berechnung geändert.</translation>
    </message>
    <message>
        <source>When Calculator Opens use:</source>
        <translation>Beim Öffnen des Rechners verwenden:</translation>
    </message>
    <message>
        <source>Defaults are:</source>
        <translation>Standardwerte sind:</translation>
    </message>
    <message>
        <source>Local Defaults</source>
        <translation>Lokale Standardwerte</translation>
    </message>
    <message>
        <source>Last entered calculation</source>
        <translation>Zuletzt eingegebene Berechnung</translation>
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
        <translation>Herausgeber</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Calculate [Alt][C]</source>
        <translation>Berechnen [Alt][B]</translation>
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
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help [F1]</source>
        <translation>Hilfe [F1]</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print schedule [Ctrl][P]</source>
        <translation>Drucken [Strg][P]</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy to clipboard.</source>
        <translation>In die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Zurückse&amp;tzen</translation>
    </message>
    <message>
        <source>Reset - Clear all values.</source>
        <translation>Zurücksetzen – alle Werte löschen.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Rück&amp;gängig</translation>
    </message>
    <message>
        <source>Undo changes since last calculation.</source>
        <translation>Änderungen seit der letzten Berechnung rückgängig machen.</translation>
    </message>
    <message>
        <source>Compound &amp; Simple Interest Calculator</source>
        <translation>Rechner für Zinseszins &amp; einfache Zinsen</translation>
    </message>
    <message>
        <source>Loan Calculator</source>
        <translation>Darlehensrechner</translation>
    </message>
    <message>
        <source>Automobile Loan Calculator - Cash Down</source>
        <translation>Autokreditrechner – Barzahlung</translation>
    </message>
    <message>
        <source>Mortgage Loan Calculator - Percent Down</source>
        <translation>Hypothekenrechner – Anzahlung in Prozent</translation>
    </message>
    <message>
        <source>Remaining Balance Calculator</source>
        <translation>Restschuldrechner</translation>
    </message>
</context>
<context>
    <name>CalculatorFields</name>
    <message>
        <source>Increa&amp;se Starts at Period? (#):</source>
        <translation>&amp;Erhöhung ab Periode? (#):</translation>
    </message>
    <message>
        <source>E&amp;xtra Amount Paid?:</source>
        <translation>&amp;Sondertilgung?:</translation>
    </message>
    <message>
        <source>Periods To Pay Off:</source>
        <translation>Perioden bis zur Tilgung:</translation>
    </message>
    <message>
        <source>Total Interest Saved:</source>
        <translation>Zinsersparnis gesamt:</translation>
    </message>
    <message>
        <source>The assumed loan date is:</source>
        <translation>Das angenommene Darlehensdatum ist:</translation>
    </message>
    <message>
        <source>Pr&amp;ice of Car?:</source>
        <translation>&amp;Fahrzeugpreis?:</translation>
    </message>
    <message>
        <source>&amp;Amount of Loan?:</source>
        <translation>&amp;Darlehensbetrag?:</translation>
    </message>
    <message>
        <source>Annual &amp;Rate?:</source>
        <translation>&amp;Jahreszins?:</translation>
    </message>
    <message>
        <source>Ball&amp;oon Due at Period? (#):</source>
        <translation>Schlussrate in Peri&amp;ode? (#):</translation>
    </message>
    <message>
        <source>Per&amp;iodic Payment?:</source>
        <translation>Periodische &amp;Zahlung?:</translation>
    </message>
    <message>
        <source>Final &amp;Balloon Payment?:</source>
        <translation>&amp;Schlussrate?:</translation>
    </message>
    <message>
        <source>Total Interest Paid:</source>
        <translation>Gezahlte Zinsen gesamt:</translation>
    </message>
    <message>
        <source>Payment &amp;Method?:</source>
        <translation>Zahlungs&amp;weise?:</translation>
    </message>
    <message>
        <source>Compounding Perio&amp;d?:</source>
        <translation>Z&amp;insperiode?:</translation>
    </message>
    <message>
        <source>Payme&amp;nt Period?:</source>
        <translation>Zahlungs&amp;periode?:</translation>
    </message>
    <message>
        <source>&amp;Amount?:</source>
        <translation>&amp;Anfangsbetrag?:</translation>
    </message>
    <message>
        <source>&amp;Number of Days? (#):</source>
        <translation>A&amp;nzahl Tage? (#):</translation>
    </message>
    <message>
        <source>&amp;Start Date?:</source>
        <translation>&amp;Startdatum?:</translation>
    </message>
    <message>
        <source>End Da&amp;te?:</source>
        <translation>&amp;Enddatum?:</translation>
    </message>
    <message>
        <source>Days In Year?:</source>
        <translation>Tage im Jahr?:</translation>
    </message>
    <message>
        <source>Interest For Term:</source>
        <translation>Zinsen für Laufzeit:</translation>
    </message>
    <message>
        <source>Future Value:</source>
        <translation>Endwert:</translation>
    </message>
    <message>
        <source>Annual Percentage Yield (APY):</source>
        <translation>Effektive Jahresrendite:</translation>
    </message>
    <message>
        <source>Daily Periodic Rate:</source>
        <translation>Täglicher Zinssatz:</translation>
    </message>
    <message>
        <source>Pr&amp;ice of Real Estate?:</source>
        <translation>Kau&amp;fpreis Immobilie?:</translation>
    </message>
    <message>
        <source>Do&amp;wn Payment Amount?:</source>
        <translation>&amp;Anzahlung (Betrag)?:</translation>
    </message>
    <message>
        <source>Down Payment Percent:</source>
        <translation>Anzahlung (Prozent):</translation>
    </message>
    <message>
        <source>Amount of &amp;Loan?:</source>
        <translation>&amp;Darlehensbetrag?:</translation>
    </message>
    <message>
        <source>Number of Payments?:</source>
        <translation>Anzahl Zahlungen?:</translation>
    </message>
    <message>
        <source>Annual Interest &amp;Rate?:</source>
        <translation>&amp;Jahreszins?:</translation>
    </message>
    <message>
        <source>Periodic P&amp;ayment?:</source>
        <translation>Periodische &amp;Zahlung?:</translation>
    </message>
    <message>
        <source>Total Interest:</source>
        <translation>Zinsen gesamt:</translation>
    </message>
    <message>
        <source>Total Principal &amp;&amp; Interest:</source>
        <translation>Kapital &amp;&amp; Zinsen gesamt:</translation>
    </message>
    <message>
        <source>&amp;Balance AFTER Payment? (#):</source>
        <translation>&amp;Restschuld NACH Zahlung? (#):</translation>
    </message>
    <message>
        <source>Remaining Balance:</source>
        <translation>Restschuld:</translation>
    </message>
    <message>
        <source>Per&amp;iodic Payment:</source>
        <translation>Periodische &amp;Zahlung:</translation>
    </message>
    <message>
        <source>Amorti&amp;zing Method?:</source>
        <translation>Ti&amp;lgungsart?:</translation>
    </message>
    <message>
        <source>&amp;Total Periods? (#):</source>
        <translation>&amp;Anzahl Perioden? (#):</translation>
    </message>
</context>
<context>
    <name>ValueLimits</name>
    <message>
        <source>Amount of loan</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Extra amount paid</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Annual rate</source>
        <translation>Jahreszins</translation>
    </message>
    <message>
        <source>Periodic payment</source>
        <translation>Periodische Zahlung</translation>
    </message>
    <message>
        <source>Total interest saved</source>
        <translation>Zinsersparnis gesamt</translation>
    </message>
    <message>
        <source>Balloon payment</source>
        <translation>Schlussrate</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Interest for term</source>
        <translation>Zinsen für Laufzeit</translation>
    </message>
    <message>
        <source>Future value</source>
        <translation>Endwert</translation>
    </message>
    <message>
        <source>Annual percentage yield</source>
        <translation>Effektive Jahresrendite</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Kaufpreis</translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Anzahlung</translation>
    </message>
    <message>
        <source>Total principal and interest</source>
        <translation>Kapital und Zinsen gesamt</translation>
    </message>
    <message>
        <source>Down payment percent</source>
        <translation>Anzahlung in Prozent</translation>
    </message>
    <message>
        <source>Remaining balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>at most 999,999,999.99 either way.</source>
        <translation>höchstens 999.999.999,99 (positiv oder negativ).</translation>
    </message>
    <message>
        <source>at most 99.9999 % either way.</source>
        <translation>höchstens 99,9999 % (positiv oder negativ).</translation>
    </message>
    <message>
        <source>the result is too large to show.</source>
        <translation>das Ergebnis ist zu groß für die Anzeige.</translation>
    </message>
    <message>
        <source>Value is not within required range</source>
        <translation>Der Wert liegt nicht im zulässigen Bereich</translation>
    </message>
</context>
<context>
    <name>Weekdays</name>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
</context>
</TS>
