<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Calvora</name>
    <message>
        <source>Calvora, for Easy Loan Analysis</source>
        <translation>Calvora – Darlehensanalyse leicht gemacht</translation>
    </message>
</context>
<context>
    <name>DesktopLinks</name>
    <message>
        <source>No web browser could be started. The address is now on the clipboard:</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Die Adresse liegt jetzt in der Zwischenablage:</translation>
    </message>
    <message>
        <source>No e-mail program could be started. The address is now on the clipboard:</source>
        <translation>Es konnte kein E-Mail-Programm gestartet werden. Die Adresse liegt jetzt in der Zwischenablage:</translation>
    </message>
</context>
<context>
    <name>LaunchCatalog</name>
    <message>
        <source>Accelerated Payment</source>
        <translation>Beschleunigte Tilgung</translation>
    </message>
    <message>
        <source>Accelerated Payment...</source>
        <translation>Beschleunigte Tilgung...</translation>
    </message>
    <message>
        <source>Calculates the effect of regular<byte value="xd"/>extra payments on a loan.</source>
        <translation>Berechnet die Wirkung regelmäßiger<byte value="xd"/>Sondertilgungen auf ein Darlehen.</translation>
    </message>
    <message>
        <source>Automobile Loan</source>
        <translation>Autokredit</translation>
    </message>
    <message>
        <source>Automobile Loan...</source>
        <translation>Autokredit...</translation>
    </message>
    <message>
        <source>A loan calculator incorporating<byte value="xd"/>
a cash down payment</source>
        <translation>Ein Darlehensrechner mit<byte value="xd"/>
Barzahlung als Anzahlung</translation>
    </message>
    <message>
        <source>Balloon Payment</source>
        <translation>Schlussrate</translation>
    </message>
    <message>
        <source>Balloon Payment...</source>
        <translation>Schlussrate...</translation>
    </message>
    <message>
        <source>Calculate for the unknown value which results<byte value="xd"/>in specified balloon balance.</source>
        <translation>Berechnet den unbekannten Wert, der zur<byte value="xd"/>vorgegebenen Schlussrate führt.</translation>
    </message>
    <message>
        <source>Comp/&amp;Simple Int</source>
        <translation>&amp;Zinsrechnung</translation>
    </message>
    <message>
        <source>Comp/&amp;Simple Int...</source>
        <translation>&amp;Zinsrechnung...</translation>
    </message>
    <message>
        <source>Calculate either compound or<byte value="xd"/>
simple interest for exact number of days</source>
        <translation>Berechnet Zinseszins oder<byte value="xd"/>
einfache Zinsen für eine genaue Anzahl Tage</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Loan...</source>
        <translation>Darlehen...</translation>
    </message>
    <message>
        <source>Solve for any unknown<byte value="xd"/>amount of loan, rate, term or payment amount.</source>
        <translation>Berechnet jede Unbekannte:<byte value="xd"/>Darlehensbetrag, Zinssatz, Laufzeit oder Rate.</translation>
    </message>
    <message>
        <source>Mortgage Loan</source>
        <translation>Hypothek</translation>
    </message>
    <message>
        <source>Mortgage Loan...</source>
        <translation>Hypothek...</translation>
    </message>
    <message>
        <source>A loan calculator incorporating a cash down<byte value="xd"/>
payment as percent of loan amount</source>
        <translation>Ein Darlehensrechner mit einer Anzahlung<byte value="xd"/>
in Prozent des Darlehensbetrags</translation>
    </message>
    <message>
        <source>Remaining Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Remaining Balance...</source>
        <translation>Restschuld...</translation>
    </message>
    <message>
        <source>Calculate the balloon or<byte value="xd"/>balance of a loan.</source>
        <translation>Berechnet die Schlussrate oder<byte value="xd"/>Restschuld eines Darlehens.</translation>
    </message>
    <message>
        <source>Amortization</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Amortization...</source>
        <translation>Tilgungsplan...</translation>
    </message>
    <message>
        <source>Create a simple amortization schedule.</source>
        <translation>Erstellt einen einfachen Tilgungsplan.</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Umschuldung</translation>
    </message>
    <message>
        <source>Refinance...</source>
        <translation>Umschuldung...</translation>
    </message>
    <message>
        <source>Does it pay to refinance a loan?</source>
        <translation>Lohnt sich die Umschuldung eines Darlehens?</translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Your monitor is not set to a high enough resolution.<byte value="xd"/>
Please increase resolution for best results.<byte value="xd"/>
The minimum resolution should be 800 x 600<byte value="xd"/>
This message will not display after 5 times.</source>
        <translation>Die Bildschirmauflösung ist zu niedrig eingestellt.<byte value="xd"/>
Bitte erhöhen Sie die Auflösung für beste Ergebnisse.<byte value="xd"/>
Die Mindestauflösung beträgt 800 x 600.<byte value="xd"/>
Diese Meldung erscheint höchstens 5-mal.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>System Version:</source>
        <translation>Systemversion:</translation>
    </message>
    <message>
        <source>Other OS Info:</source>
        <translation>Weitere BS-Angaben:</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>Prozessor:</translation>
    </message>
    <message>
        <source>Screen Resolution:</source>
        <translation>Bildschirmauflösung:</translation>
    </message>
    <message>
        <source>Free Memory:</source>
        <translation>Freier Speicher:</translation>
    </message>
    <message>
        <source>Free Disk Space:</source>
        <translation>Freier Plattenplatz:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>P&amp;rior</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Mo&amp;re</source>
        <translation>&amp;Mehr</translation>
    </message>
</context>
<context>
    <name>TAboutBoxDlg</name>
    <message>
        <source>Copyright © Brindlemoor Software. All rights reserved.</source>
        <translation>Copyright © Brindlemoor Software. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>  Helping to make your financial decisions easier.</source>
        <translation>  Damit Ihnen finanzielle Entscheidungen leichter fallen.</translation>
    </message>
    <message>
        <source>  Support: %1</source>
        <translation>  Support: %1</translation>
    </message>
    <message>
        <source>  Forum: %1</source>
        <translation>  Forum: %1</translation>
    </message>
</context>
<context>
    <name>TAboutFacts</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Version: %1     01/03/2010     %2-bit</source>
        <translation>Version: %1     03.01.2010     %2 Bit</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Calvora Help</source>
        <translation>Calvora-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Stichwort eingeben</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>TKTTipDialogFm</name>
    <message>
        <source>&amp;Show Tips at Startup</source>
        <translation>&amp;Tipps beim Start anzeigen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Nächster Tipp</translation>
    </message>
    <message>
        <source>&amp;More Tips...</source>
        <translation>&amp;Weitere Tipps...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Wussten Sie schon ...</translation>
    </message>
</context>
<context>
    <name>TfrmCalvoraMain</name>
    <message>
        <source>Maximum number of this calculator displayed.</source>
        <translation>Von diesem Rechner sind bereits so viele Fenster wie möglich geöffnet.</translation>
    </message>
    <message>
        <source>Data file was created with an unsupported version.<byte value="xd"/><byte value="xd"/>Or unrecognized file type.</source>
        <translation>Die Datendatei wurde mit einer nicht unterstützten Version erstellt.<byte value="xd"/><byte value="xd"/>Oder der Dateityp ist unbekannt.</translation>
    </message>
    <message>
        <source>Show Hints</source>
        <translation>Hinweise anzeigen</translation>
    </message>
    <message>
        <source>Show Button Hints</source>
        <translation>Schaltflächenhinweise anzeigen</translation>
    </message>
    <message>
        <source>Show Toolbar Hints</source>
        <translation>Symbolleistenhinweise anzeigen</translation>
    </message>
    <message>
        <source>Save Positions</source>
        <translation>Positionen speichern</translation>
    </message>
    <message>
        <source>Restore Positions</source>
        <translation>Positionen wiederherstellen</translation>
    </message>
    <message>
        <source>Gradient Background</source>
        <translation>Farbverlauf im Hintergrund</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Printer setup...</source>
        <translation>Druckereinrichtung...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Calculators</source>
        <translation>&amp;Rechner</translation>
    </message>
    <message>
        <source>Sch&amp;edules</source>
        <translation>&amp;Pläne</translation>
    </message>
    <message>
        <source>&amp;Advisers</source>
        <translation>&amp;Berater</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Assumed Start Date...</source>
        <translation>Angenommenes Startdatum...</translation>
    </message>
    <message>
        <source>Global Options...</source>
        <translation>Globale Optionen...</translation>
    </message>
    <message>
        <source>Printer Font...</source>
        <translation>Druckerschrift...</translation>
    </message>
    <message>
        <source>Reset Options...</source>
        <translation>Optionen zurücksetzen...</translation>
    </message>
    <message>
        <source>R&amp;eset to default size</source>
        <translation>&amp;Standardgröße wiederherstellen</translation>
    </message>
    <message>
        <source>S&amp;kins</source>
        <translation>De&amp;signs</translation>
    </message>
    <message>
        <source>Select Skins...</source>
        <translation>Designs auswählen...</translation>
    </message>
    <message>
        <source>UnSkin</source>
        <translation>Kein Design</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Inhalt...</translation>
    </message>
    <message>
        <source>Topic Search...</source>
        <translation>Themensuche...</translation>
    </message>
    <message>
        <source>Help on Help...</source>
        <translation>Hilfe zur Hilfe...</translation>
    </message>
    <message>
        <source>Brindlemoor&apos;s Homepage...</source>
        <translation>Homepage von Brindlemoor...</translation>
    </message>
    <message>
        <source>Calvora&apos; Homepage</source>
        <translation>Homepage von Calvora</translation>
    </message>
    <message>
        <source>Support Groups Homepage...</source>
        <translation>Homepage der Support-Foren...</translation>
    </message>
    <message>
        <source>Prepare an e-mail to support...</source>
        <translation>E-Mail an den Support vorbereiten...</translation>
    </message>
    <message>
        <source>What&apos;s new via email...</source>
        <translation>Neuigkeiten per E-Mail...</translation>
    </message>
    <message>
        <source>Tips...</source>
        <translation>Tipps...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Loan analysis: calculators, schedules and advice</source>
        <translation>Darlehensanalyse: Rechner, Pläne und Beratung</translation>
    </message>
    <message>
        <source> Loan </source>
        <translation> Darlehen </translation>
    </message>
    <message>
        <source>  Schedules - Cash Flows </source>
        <translation>  Pläne – Zahlungsströme </translation>
    </message>
    <message>
        <source> Advisers </source>
        <translation> Berater </translation>
    </message>
    <message>
        <source>Calvora v.%1 01/03/2010</source>
        <translation>Calvora V. %1 vom 03.01.2010</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Druckerschrift</translation>
    </message>
    <message>
        <source>This will open your default email program and start<byte value="xd"/>
an email to our support group. You&apos;ll enter your<byte value="xd"/>
question or comment, review the email and send.<byte value="xd"/>
<byte value="xd"/>
This will probably not work for &quot;AOL&quot; users and<byte value="xd"/>
other Web based email programs such as Hotmail.<byte value="xd"/>
<byte value="xd"/>
Continue?</source>
        <translation>Damit wird Ihr Standard-E-Mail-Programm geöffnet und<byte value="xd"/>
eine E-Mail an unser Support-Team begonnen. Sie geben<byte value="xd"/>
Ihre Frage oder Anmerkung ein, prüfen die E-Mail und senden sie.<byte value="xd"/>
<byte value="xd"/>
Für Nutzer von &quot;AOL&quot; und anderen<byte value="xd"/>
webbasierten E-Mail-Diensten wie Hotmail klappt das vermutlich nicht.<byte value="xd"/>
<byte value="xd"/>
Fortfahren?</translation>
    </message>
    <message>
        <source>Calvora %1

Please enter your question below.

Please provide a specific example when possible.

Use a calculator&apos;s copy feature so you can paste your results from a calculation into this email.</source>
        <translation>Calvora %1

Bitte geben Sie Ihre Frage unten ein.

Nennen Sie nach Möglichkeit ein konkretes Beispiel.

Mit der Kopierfunktion eines Rechners können Sie die Ergebnisse einer Berechnung in diese E-Mail einfügen.</translation>
    </message>
    <message>
        <source>If you are using &quot;AOL&quot; or a Web based<byte value="xd"/>
email program and you want to send an e-mail to us,<byte value="xd"/>
please send it to:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Please don&apos;t forget to tell us the name of the program<byte value="xd"/>
and the version you are running. Note: we publish 3 programs<byte value="xd"/>
that have an amortization schedule! We have to know which<byte value="xd"/>
program you are asking about :-)<byte value="xd"/>
<byte value="xd"/>
Please also state your question clearly.<byte value="xd"/>
<byte value="xd"/>
FYI: if you are writing about this program, it is called:<byte value="xd"/>
<byte value="xd"/>
Calvora  Version: %2</source>
        <translation>Wenn Sie &quot;AOL&quot; oder ein webbasiertes<byte value="xd"/>
E-Mail-Programm nutzen und uns schreiben möchten,<byte value="xd"/>
senden Sie Ihre E-Mail bitte an:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Bitte nennen Sie uns den Namen des Programms<byte value="xd"/>
und die Version, die Sie verwenden. Hinweis: Wir veröffentlichen 3 Programme<byte value="xd"/>
mit einem Tilgungsplan! Wir müssen wissen, nach welchem<byte value="xd"/>
Programm Sie fragen :-)<byte value="xd"/>
<byte value="xd"/>
Bitte formulieren Sie Ihre Frage außerdem möglichst genau.<byte value="xd"/>
<byte value="xd"/>
Zur Info: Wenn Sie über dieses Programm schreiben, es heißt:<byte value="xd"/>
<byte value="xd"/>
Calvora  Version: %2</translation>
    </message>
    <message>
        <source>Your e-mail program will be opened<byte value="xd"/>
with an address to an autoresponder.<byte value="xd"/>
If you send the message, you&apos;ll soon<byte value="xd"/>
have a reply back which will provide<byte value="xd"/>
the latest information about Calvora.<byte value="xd"/><byte value="xd"/>Just click on your [Send] button.<byte value="xd"/>
Try it. It&apos;s a great way to stay up-to-date.<byte value="xd"/>
<byte value="xd"/>
Please do not include a message!<byte value="xd"/>
We can&apos;t read them when they are<byte value="xd"/>
sent to this address. Use this<byte value="xd"/>
support email address instead:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>If you use AOL or a Web based e-mail program,<byte value="xd"/>
then your email program will not automatically start.<byte value="xd"/>
Please simply send an e-mail to this address:<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/></source>
        <translation>Ihr E-Mail-Programm wird mit der Adresse<byte value="xd"/>
eines automatischen Antwortdienstes geöffnet.<byte value="xd"/>
Wenn Sie die Nachricht senden, erhalten Sie<byte value="xd"/>
bald eine Antwort mit den neuesten<byte value="xd"/>
Informationen zu Calvora.<byte value="xd"/><byte value="xd"/>Klicken Sie einfach auf [Senden].<byte value="xd"/>
Probieren Sie es aus – so bleiben Sie auf dem Laufenden.<byte value="xd"/>
<byte value="xd"/>
Bitte schreiben Sie keine Nachricht dazu!<byte value="xd"/>
Nachrichten an diese Adresse können<byte value="xd"/>
wir nicht lesen. Verwenden Sie dafür<byte value="xd"/>
diese Support-Adresse:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Wenn Sie AOL oder ein webbasiertes E-Mail-Programm nutzen,<byte value="xd"/>
startet Ihr E-Mail-Programm nicht automatisch.<byte value="xd"/>
Senden Sie dann einfach eine E-Mail an diese Adresse:<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Don&apos;t add a message!

Just send this one and you&apos;ll receive an up to date &quot;What&apos;s New&quot; sheet back in your e-mail in a few minutes.</source>
        <translation>Fügen Sie keine Nachricht hinzu!

Senden Sie diese E-Mail einfach ab, und Sie erhalten in wenigen Minuten eine aktuelle Übersicht der Neuigkeiten per E-Mail.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Sp&amp;rache</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemvorgabe</translation>
    </message>
</context>
<context>
    <name>TfrmFileDeleteFormSettings</name>
    <message>
        <source>Reset Program Options</source>
        <translation>Programmoptionen zurücksetzen</translation>
    </message>
    <message>
        <source>Do you want to reset all program options?</source>
        <translation>Möchten Sie alle Programmoptionen zurücksetzen?</translation>
    </message>
    <message>
        <source>If so, then close all calculators, schedules</source>
        <translation>Schließen Sie dazu alle Rechner, Pläne</translation>
    </message>
    <message>
        <source>and advisers and click &quot;Yes&quot; to reset.</source>
        <translation>und Berater und klicken Sie auf „Ja“.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Program Options failed to reset!</source>
        <translation>Die Programmoptionen konnten nicht zurückgesetzt werden!</translation>
    </message>
</context>
<context>
    <name>TfrmGlobalSettings</name>
    <message>
        <source>Global Settings</source>
        <translation>Globale Einstellungen</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Seite 1</translation>
    </message>
    <message>
        <source>Global Default Values</source>
        <translation>Globale Standardwerte</translation>
    </message>
    <message>
        <source>Annual &amp;Rate?:</source>
        <translation>&amp;Jahreszins?:</translation>
    </message>
    <message>
        <source>P&amp;oints?:</source>
        <translation>P&amp;unkte?:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
    <message>
        <source>Default Data File &amp;Path?:</source>
        <translation>Standard-Daten&amp;ordner?:</translation>
    </message>
    <message>
        <source>Prepared &amp;By:</source>
        <translation>&amp;Bearbeiter:</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Calvora&apos;s default save folder.</source>
        <translation>Standardordner zum Speichern von Calvora.</translation>
    </message>
</context>
<context>
    <name>TfrmSetPrinter</name>
    <message>
        <source>No printer is installed.

Every report opens in a preview, which can save it as a PDF file (Save as PDF...) to print elsewhere or keep.</source>
        <translation>Es ist kein Drucker installiert.

Jeder Bericht öffnet sich in einer Vorschau, die ihn als PDF-Datei speichern kann (Als PDF speichern...), um ihn anderswo zu drucken oder aufzubewahren.</translation>
    </message>
    <message>
        <source>Set Calvora&apos;s Default Printer</source>
        <translation>Standarddrucker für Calvora festlegen</translation>
    </message>
    <message>
        <source>System Default Printer:</source>
        <translation>Standarddrucker des Systems:</translation>
    </message>
    <message>
        <source>Calvora&apos;s Default Printer:</source>
        <translation>Standarddrucker von Calvora:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
</context>
<context>
    <name>TfrmSkin</name>
    <message>
        <source>Select Skin</source>
        <translation>Design auswählen</translation>
    </message>
    <message>
        <source>Other skins...</source>
        <translation>Weitere Designs...</translation>
    </message>
    <message>
        <source>Change Skins</source>
        <translation>Design wechseln</translation>
    </message>
    <message>
        <source>Selected Skin</source>
        <translation>Gewähltes Design</translation>
    </message>
    <message>
        <source>You may use the up/down arrow keys to change skins. </source>
        <translation>Mit den Pfeiltasten auf/ab wechseln Sie das Design. </translation>
    </message>
    <message>
        <source> Loan </source>
        <translation> Darlehen </translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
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
        <source>Payme&amp;nt Period?:</source>
        <translation>Zahlungs&amp;periode?:</translation>
    </message>
    <message>
        <source>Show Hints</source>
        <translation>Hinweise anzeigen</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Other skins</source>
        <translation>Weitere Designs</translation>
    </message>
    <message>
        <source>All files (*.skn)</source>
        <translation>Design-Dateien (*.skn)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a skin file.</source>
        <translation>„%1“ ist keine Design-Datei.</translation>
    </message>
</context>
<context>
    <name>TfrmStartDateSettings</name>
    <message>
        <source>Start Date Setting</source>
        <translation>Startdatum festlegen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>TipTexts</name>
    <message>
        <source>You can run multiple copies of the same calculator? Just click on the calculator&apos;s button on the main form multiple times.</source>
        <translation>Sie können mehrere Exemplare desselben Rechners öffnen? Klicken Sie einfach mehrmals auf die Schaltfläche des Rechners im Hauptfenster.</translation>
    </message>
    <message>
        <source>You can press [F1] for help at any time?</source>
        <translation>Sie können jederzeit mit [F1] die Hilfe aufrufen?</translation>
    </message>
    <message>
        <source>&apos;Undo&apos; cancels all changes since the last press of the &apos;Calc&apos; button?</source>
        <translation>&apos;Rückgängig&apos; verwirft alle Änderungen seit dem letzten Klick auf &apos;Berechnen&apos;?</translation>
    </message>
    <message>
        <source>The &apos;Reset&apos; button clears all values?</source>
        <translation>Die Schaltfläche &apos;Zurücksetzen&apos; löscht alle Werte?</translation>
    </message>
    <message>
        <source>The Loan Comparison Adviser will tell you which loan is a better deal for you? A loan with a rate of 8 3/4% and 3 points or one with a rate of 8 7/8% and 2.5 points.</source>
        <translation>Der Darlehensvergleich sagt Ihnen, welches Darlehen für Sie günstiger ist? Eines mit 8 3/4 % Zinsen und 3 Punkten oder eines mit 8 7/8 % und 2,5 Punkten.</translation>
    </message>
    <message>
        <source>We would appreciate hearing about what you like and don&apos;t like about this program. That way, we can make it better!</source>
        <translation>Wir würden gern erfahren, was Ihnen an diesem Programm gefällt und was nicht. So können wir es verbessern!</translation>
    </message>
    <message>
        <source>That Brindlemoor&apos;s web site has news, answers to common questions and our other programs? See {Help}, Brindlemoor&apos;s Homepage...</source>
        <translation>Dass die Website von Brindlemoor Neuigkeiten, Antworten auf häufige Fragen und unsere weiteren Programme bietet? Siehe {Hilfe}, Homepage von Brindlemoor...</translation>
    </message>
    <message>
        <source>That if you don&apos;t like to use the mouse that&apos;s OK? You can easily use your keyboard. See the help topic &quot;Program Keys (Getting Around)&quot; for an explanation.</source>
        <translation>Dass Sie nicht auf die Maus angewiesen sind? Sie können bequem die Tastatur verwenden. Eine Erklärung finden Sie im Hilfethema &quot;Program Keys (Getting Around)&quot;.</translation>
    </message>
    <message>
        <source>That a calculator&apos;s last position can be saved when it is closed? Just make sure that from the {Options} menu, that {Save Positions} is checked.</source>
        <translation>Dass die letzte Position eines Rechners beim Schließen gespeichert werden kann? Achten Sie nur darauf, dass im Menü {Einstellungen} die Option {Positionen speichern} angehakt ist.</translation>
    </message>
    <message>
        <source>That this &apos;Tips&apos; box could save more than 16,000 tips?</source>
        <translation>Dass dieses Tippfenster mehr als 16.000 Tipps aufnehmen könnte?</translation>
    </message>
    <message>
        <source>That no software is bug free? However, unlike many other software publishers, we will tell you what bugs we know about in our software.</source>
        <translation>Dass keine Software fehlerfrei ist? Anders als viele andere Hersteller sagen wir Ihnen aber, welche Fehler unserer Software wir kennen.</translation>
    </message>
    <message>
        <source>That Brindlemoor has been publishing financial software for more than twenty years?</source>
        <translation>Dass Brindlemoor seit mehr als zwanzig Jahren Finanzsoftware veröffentlicht?</translation>
    </message>
    <message>
        <source>That users can translate this program to other languages other than English?</source>
        <translation>Dass Benutzer dieses Programm in andere Sprachen als Englisch übersetzen können?</translation>
    </message>
    <message>
        <source>That the Help topic &quot;Feature List&quot; could be the most important topic?</source>
        <translation>Dass das Hilfethema &quot;Feature List&quot; das wichtigste Thema sein könnte?</translation>
    </message>
    <message>
        <source>The AboutBox (see About... under the {Help} menu selection) will show you information about your computer?</source>
        <translation>Das Infofenster (siehe Über... im Menü {Hilfe}) zeigt Ihnen Angaben zu Ihrem Computer?</translation>
    </message>
    <message>
        <source>You can press [Alt][W] when 2 or more calculators are displayed and you&apos;ll be able to select a calculator from a list of visible calculators?</source>
        <translation>Sie können [Alt][F] drücken, wenn 2 oder mehr Rechner geöffnet sind, und dann einen Rechner aus der Liste der sichtbaren Rechner wählen?</translation>
    </message>
    <message>
        <source>You can double click on a field to select that field&apos;s value and when you start typing, the current value will be cleared?</source>
        <translation>Ein Doppelklick auf ein Feld markiert seinen Wert, und sobald Sie zu tippen beginnen, wird der bisherige Wert gelöscht?</translation>
    </message>
    <message>
        <source>A fixed principal amortization method results in a declining payment amount? The first payment will be the highest one.</source>
        <translation>Die Tilgungsart mit fester Tilgung führt zu sinkenden Raten? Die erste Rate ist die höchste.</translation>
    </message>
    <message>
        <source>A loan Paid-in-Advance (Origination Date = First Payment Date) will require you to pay less interest than a loan Paid-in-Arrears?</source>
        <translation>Bei einem vorschüssig gezahlten Darlehen (Auszahlungsdatum = Erste Zahlung am) zahlen Sie weniger Zinsen als bei einem nachschüssig gezahlten?</translation>
    </message>
    <message>
        <source>The best way to move the cursor from one input field to another is to use the [Tab] or [Shift][Tab] keys? Doing this selects the value. So the value can be cleared just by typing.</source>
        <translation>Am besten wechseln Sie mit [Tab] oder [Umschalt][Tab] von einem Eingabefeld zum anderen? Dabei wird der Wert markiert, sodass Sie ihn einfach durch Tippen ersetzen.</translation>
    </message>
    <message>
        <source>When a drop down combobox (such as those that ask for the payment frequency) is selected, you can change the value using the up or down arrow keys on your keyboard?</source>
        <translation>Wenn eine Auswahlliste (etwa die für die Zahlungsperiode) aktiv ist, können Sie den Wert mit den Pfeiltasten auf und ab ändern?</translation>
    </message>
    <message>
        <source>That we encourage you to give a copy of this software to a friend?</source>
        <translation>Dass Sie eine Kopie dieser Software gern an Freunde weitergeben dürfen?</translation>
    </message>
</context>
<context>
    <name>TqvNumEdit</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Only a number can be pasted here.</source>
        <translation>Hier kann nur eine Zahl eingefügt werden.</translation>
    </message>
    <message>
        <source>This field takes no negative numbers.</source>
        <translation>Dieses Feld nimmt keine negativen Zahlen an.</translation>
    </message>
    <message>
        <source>The number has more digits than this field holds.</source>
        <translation>Die Zahl hat mehr Stellen, als dieses Feld fasst.</translation>
    </message>
    <message>
        <source>The number has more decimals than this field takes.</source>
        <translation>Die Zahl hat mehr Nachkommastellen, als dieses Feld annimmt.</translation>
    </message>
    <message>
        <source>The field is full.</source>
        <translation>Das Feld ist voll.</translation>
    </message>
    <message>
        <source>Only digits, the decimal key and &quot;-&quot; are taken here.</source>
        <translation>Hier werden nur Ziffern, das Dezimalzeichen und „-“ angenommen.</translation>
    </message>
</context>
</TS>
