<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AdvisorErrors</name>
    <message>
        <source>&apos;Date of Sale&apos; must be later than &apos;Closing Date.&apos;</source>
        <translation>&apos;Verkaufsdatum&apos; muss nach dem &apos;Abschlussdatum&apos; liegen.</translation>
    </message>
    <message>
        <source>Purchase and Lease frequency must be equal.</source>
        <translation>Die Zahlungsperioden von Kauf und Leasing müssen gleich sein.</translation>
    </message>
    <message>
        <source>Too many years for either finance or lease term.
<byte value="xd"/>
<byte value="xd"/>Term cannot exceed %1 years.
<byte value="xd"/>
<byte value="xd"/>Reduce the number of payments and/or increase the frequency.
<byte value="xd"/>
<byte value="xd"/>For example: increasing the frequency from monthly to weekly
<byte value="xd"/>
<byte value="xd"/>will reduce the number of years.</source>
        <translation>Zu viele Jahre für die Finanzierungs- oder Leasinglaufzeit.
<byte value="xd"/>
<byte value="xd"/>Die Laufzeit darf %1 Jahre nicht überschreiten.
<byte value="xd"/>
<byte value="xd"/>Verringern Sie die Anzahl der Zahlungen und/oder zahlen Sie häufiger.
<byte value="xd"/>
<byte value="xd"/>Beispiel: Ein Wechsel von monatlicher zu wöchentlicher Zahlung
<byte value="xd"/>
<byte value="xd"/>verringert die Anzahl der Jahre.</translation>
    </message>
    <message>
        <source>Too many years for either finance or lease term.
<byte value="xd"/>
<byte value="xd"/>Term cannot exceed %1 periods.
<byte value="xd"/>
<byte value="xd"/>Reduce the number of payments.</source>
        <translation>Zu viele Jahre für die Finanzierungs- oder Leasinglaufzeit.
<byte value="xd"/>
<byte value="xd"/>Die Laufzeit darf %1 Perioden nicht überschreiten.
<byte value="xd"/>
<byte value="xd"/>Verringern Sie die Anzahl der Zahlungen.</translation>
    </message>
    <message>
        <source>Purchase price can&apos;t be zero.</source>
        <translation>Der Kaufpreis darf nicht null sein.</translation>
    </message>
    <message>
        <source>Purchase price must be greater than down payment</source>
        <translation>Der Kaufpreis muss größer als die Anzahlung sein</translation>
    </message>
    <message>
        <source>Purchase interest rate can&apos;t be zero.</source>
        <translation>Der Zinssatz des Kaufs darf nicht null sein.</translation>
    </message>
    <message>
        <source>Number of purchase payment periods can&apos;t be zero.</source>
        <translation>Die Anzahl der Zahlungsperioden des Kaufs darf nicht null sein.</translation>
    </message>
    <message>
        <source>Since this asset is to be depreciated,<byte value="xd"/>
a value for its useful life must be entered.<byte value="xd"/>
Please correct.<byte value="xd"/>
</source>
        <translation>Da dieses Wirtschaftsgut abgeschrieben werden soll,<byte value="xd"/>
muss eine Nutzungsdauer eingegeben werden.<byte value="xd"/>
Bitte korrigieren.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Loan amount can&apos;t be zero.</source>
        <translation>Der Darlehensbetrag darf nicht null sein.</translation>
    </message>
    <message>
        <source>Number of payments or term can&apos;t be zero.</source>
        <translation>Anzahl der Zahlungen bzw. Laufzeit darf nicht null sein.</translation>
    </message>
    <message>
        <source>Rate must be greater than zero.</source>
        <translation>Der Zinssatz muss größer als null sein.</translation>
    </message>
    <message>
        <source>&apos;Property Sold After&apos; must be greater than zero.</source>
        <translation>&apos;Verkauf nach&apos; muss größer als null sein.</translation>
    </message>
    <message>
        <source>Original mortgage over maximum number of years.</source>
        <translation>Die bisherige Hypothek überschreitet die Höchstzahl an Jahren.</translation>
    </message>
    <message>
        <source>Possible mortgage over maximum number of years.</source>
        <translation>Die mögliche Hypothek überschreitet die Höchstzahl an Jahren.</translation>
    </message>
    <message>
        <source>Each loan must be for same periods per year.</source>
        <translation>Beide Darlehen müssen dieselbe Anzahl Perioden pro Jahr haben.</translation>
    </message>
    <message>
        <source>No Zero Values allowed.</source>
        <translation>Nullwerte sind nicht zulässig.</translation>
    </message>
    <message>
        <source>&apos;Property will be sold after? (Yrs):&apos; can&apos;t be zero.</source>
        <translation>&apos;Verkauf nach? (Jahre):&apos; darf nicht null sein.</translation>
    </message>
    <message>
        <source>&apos;Selling Price&apos; must be greater than total of component costs</source>
        <translation>&apos;Verkaufspreis&apos; muss größer als die Summe der Einzelkosten sein</translation>
    </message>
    <message>
        <source>Programming error - Transaction record not allocated.</source>
        <translation>Programmfehler – Transaktionsdatensatz nicht angelegt.</translation>
    </message>
    <message>
        <source>Version Mismatch</source>
        <translation>Versionskonflikt</translation>
    </message>
    <message>
        <source>Lease v Buy not calculated.</source>
        <translation>Leasing oder Kauf nicht berechnet.</translation>
    </message>
    <message>
        <source>%1 is the maximum number of months property can be owned. Adjust sale date.</source>
        <translation>%1 Monate ist die längste Haltedauer eines Objekts. Passen Sie das Verkaufsdatum an.</translation>
    </message>
    <message>
        <source>Unknown &apos;Adviser&apos; error.</source>
        <translation>Unbekannter Fehler im &apos;Berater&apos;.</translation>
    </message>
</context>
<context>
    <name>RefinanceFigures</name>
    <message>
        <source>Not within the years held</source>
        <translation>Nicht in der Haltedauer</translation>
    </message>
    <message>
        <source>At once</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Month %1</source>
        <translation>Monat %1</translation>
    </message>
    <message>
        <source>Current payment (%1)</source>
        <translation>Bisherige Rate (%1)</translation>
    </message>
    <message>
        <source>Possible payment (%1)</source>
        <translation>Neue Rate (%1)</translation>
    </message>
    <message>
        <source>Cost of the current loan</source>
        <translation>Kosten bisheriges Darlehen</translation>
    </message>
    <message>
        <source>Cost of the possible loan</source>
        <translation>Kosten neues Darlehen</translation>
    </message>
    <message>
        <source>Closing costs and points</source>
        <translation>Abschlusskosten und Punkte</translation>
    </message>
    <message>
        <source>Payment savings per year</source>
        <translation>Ratenersparnis pro Jahr</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Amortisationszeitpunkt</translation>
    </message>
    <message>
        <source>Bottom line</source>
        <translation>Fazit</translation>
    </message>
</context>
<context>
    <name>RefinanceLabels</name>
    <message>
        <source>This Advisor will help you determine if it is advantagous</source>
        <translation>Dieser Berater hilft Ihnen festzustellen, ob sich die Umschuldung</translation>
    </message>
    <message>
        <source>to refinance a loan. First, we need to make some general assumptions.</source>
        <translation>eines Darlehens lohnt. Zuerst brauchen wir einige allgemeine Annahmen.</translation>
    </message>
    <message>
        <source>Please note that it is not necessary to answer all of the questions...</source>
        <translation>Sie müssen nicht alle Fragen beantworten...</translation>
    </message>
    <message>
        <source>You may press [F1] at any time for detail help on what is and isn&apos;t required.</source>
        <translation>Mit [F1] erhalten Sie jederzeit ausführliche Hilfe dazu, welche Angaben nötig sind.</translation>
    </message>
    <message>
        <source>Asset &amp;being financed?:</source>
        <translation>&amp;Finanziertes Objekt?:</translation>
    </message>
    <message>
        <source>I&amp;nterest &amp;&amp; Points are?:</source>
        <translation>Zins&amp;en &amp;&amp; Punkte sind?:</translation>
    </message>
    <message>
        <source>Points &amp;are?:</source>
        <translation>Punkte z&amp;ahlbar?:</translation>
    </message>
    <message>
        <source>Property &amp;Sold After? (Yrs):</source>
        <translation>Verkauf nach? (&amp;Jahre):</translation>
    </message>
    <message>
        <source>Projected &amp;Tax Bracket?:</source>
        <translation>Erwarteter S&amp;teuersatz?:</translation>
    </message>
    <message>
        <source>&amp;Discount Rate?:</source>
        <translation>A&amp;bzinsungssatz?:</translation>
    </message>
    <message>
        <source>If proposed financing is greater, invest the difference?:</source>
        <translation>Mehrbetrag des neuen Darlehens anlegen?:</translation>
    </message>
    <message>
        <source>The following information pertains to the current loan.</source>
        <translation>Die folgenden Angaben betreffen das bisherige Darlehen.</translation>
    </message>
    <message>
        <source>It will be compared to the loan that you are considering.</source>
        <translation>Es wird mit dem Darlehen verglichen, das Sie in Betracht ziehen.</translation>
    </message>
    <message>
        <source>Current &amp;lender?:</source>
        <translation>Bisheriger Da&amp;rlehensgeber?:</translation>
    </message>
    <message>
        <source>Current loan &amp;balance?:</source>
        <translation>&amp;Bisherige Restschuld?:</translation>
    </message>
    <message>
        <source>Perio&amp;ds remaining until paid off?:</source>
        <translation>Verbleibende &amp;Perioden?:</translation>
    </message>
    <message>
        <source>Annual &amp;Rate?:</source>
        <translation>&amp;Jahreszins?:</translation>
    </message>
    <message>
        <source>Current P&amp;ayment Period?:</source>
        <translation>Bisherige Z&amp;ahlungsperiode?:</translation>
    </message>
    <message>
        <source>The following information is used to look at the</source>
        <translation>Mit den folgenden Angaben wird die vorgeschlagene</translation>
    </message>
    <message>
        <source>proposed refinancing:</source>
        <translation>Umschuldung untersucht:</translation>
    </message>
    <message>
        <source>Po&amp;ssible lender?:</source>
        <translation>Ne&amp;uer Darlehensgeber?:</translation>
    </message>
    <message>
        <source>New &amp;Loan Amount?:</source>
        <translation>Neuer Darlehens&amp;betrag?:</translation>
    </message>
    <message>
        <source>&amp;Number of payments due?:</source>
        <translation>&amp;Anzahl Zahlungen?:</translation>
    </message>
    <message>
        <source>Anticipated Annual &amp;Rate?:</source>
        <translation>Erwarteter &amp;Jahreszins?:</translation>
    </message>
    <message>
        <source>Possi&amp;ble Payment Period?:</source>
        <translation>Neue Zahlungs&amp;periode?:</translation>
    </message>
    <message>
        <source>Poin&amp;ts?:</source>
        <translation>Punk&amp;te?:</translation>
    </message>
    <message>
        <source>Misc. Closin&amp;g Costs?:</source>
        <translation>S&amp;onstige Abschlusskosten?:</translation>
    </message>
    <message>
        <source>Prepay&amp;ment Penalty?:</source>
        <translation>Vorfälligkeits&amp;entschädigung?:</translation>
    </message>
    <message>
        <source>Current Paymen&amp;t Period?:</source>
        <translation>Zahlungs&amp;periode?:</translation>
    </message>
    <message>
        <source>P&amp;oints?:</source>
        <translation>P&amp;unkte?:</translation>
    </message>
    <message>
        <source>Invest difference if 2nd loan greater?:</source>
        <translation>Mehrbetrag des 2. Darlehens anlegen?:</translation>
    </message>
</context>
<context>
    <name>RefinanceLists</name>
    <message>
        <source>With First</source>
        <translation>Mit erster Rate</translation>
    </message>
    <message>
        <source>Amortized</source>
        <translation>Mitgetilgt</translation>
    </message>
</context>
<context>
    <name>RefinanceNarrative</name>
    <message>
        <source>Your current financing will cost you %1. The possible refinancing will cost you %2.</source>
        <translation>Ihre bisherige Finanzierung kostet Sie %1. Die mögliche Umschuldung kostet Sie %2.</translation>
    </message>
    <message>
        <source>However, the interest savings will increase your taxes by %1 due to the lost deduction.</source>
        <translation>Allerdings erhöht die Zinsersparnis Ihre Steuern um %1, weil der Steuerabzug entfällt.</translation>
    </message>
    <message>
        <source>By the time you sell after %1 years, you&apos;ll have paid down %2 under your current loan, or %3 under the possible refinancing.</source>
        <translation>Wenn Sie nach %1 Jahren verkaufen, haben Sie mit Ihrem bisherigen Darlehen %2 getilgt, mit der möglichen Umschuldung %3.</translation>
    </message>
    <message>
        <source>The amounts used in this analysis are discounted to today&apos;s dollars. The assumed discount rate is %1%.</source>
        <translation>Die Beträge dieser Analyse sind auf ihren heutigen Wert abgezinst. Der angenommene Abzinsungssatz beträgt %1 %.</translation>
    </message>
    <message>
        <source>The amounts used in this analysis are NOT discounted since no discount rate was entered.</source>
        <translation>Die Beträge dieser Analyse sind NICHT abgezinst, da kein Abzinsungssatz eingegeben wurde.</translation>
    </message>
    <message>
        <source>Therefore, with no other considerations, the possible refinancing will cost %1 less than the current financing. This is even considering that you would be borrowing %2 more under the proposed financing.</source>
        <translation>Ohne weitere Überlegungen kostet die mögliche Umschuldung daher %1 weniger als die bisherige Finanzierung. Und das, obwohl Sie mit der vorgeschlagenen Finanzierung %2 mehr aufnehmen würden.</translation>
    </message>
    <message>
        <source>You have choosen not to invest the additional amount borrowed.</source>
        <translation>Sie haben gewählt, den zusätzlich aufgenommenen Betrag nicht anzulegen.</translation>
    </message>
    <message>
        <source>You have selected to invest the additional amount borrowed. This will give you a gain of %1</source>
        <translation>Sie haben gewählt, den zusätzlich aufgenommenen Betrag anzulegen. Dies bringt Ihnen einen Gewinn von %1</translation>
    </message>
    <message>
        <source>Therefore, with no other considerations, the possible refinancing will cost %1 more than the current financing plus the %2 in points which were being amortized as part of the possible financing. So the possible financing PLUS the amortized points will cost %3 more than the current financing.</source>
        <translation>Ohne weitere Überlegungen kostet die mögliche Umschuldung daher %1 mehr als die bisherige Finanzierung, zuzüglich der %2 an Punkten, die mit der möglichen Finanzierung mitgetilgt werden. Die mögliche Finanzierung kostet also EINSCHLIESSLICH der mitgetilgten Punkte %3 mehr als die bisherige Finanzierung.</translation>
    </message>
    <message>
        <source>Therefore, with no other considerations, the possible refinancing will cost %1 more than the current financing.</source>
        <translation>Ohne weitere Überlegungen kostet die mögliche Umschuldung daher %1 mehr als die bisherige Finanzierung.</translation>
    </message>
    <message>
        <source>However, if you refinance: looking at just the %1 that your current mortgage covers, you&apos;d be paying %2, after allowing for taxes and closing costs.  Therefore, when comparing the same amount of financing, you will save %3 as a result of taking out the proposed loan.</source>
        <translation>Wenn Sie jedoch umschulden und nur die %1 betrachten, die Ihre bisherige Hypothek abdeckt, zahlen Sie nach Steuern und Abschlusskosten %2.  Beim Vergleich desselben Finanzierungsbetrags sparen Sie mit dem vorgeschlagenen Darlehen daher %3.</translation>
    </message>
    <message>
        <source>Furthermore, even looking at just the %1 that your current mortgage covers, you&apos;d be paying %2. This is still a loss of %3.</source>
        <translation>Auch wenn Sie nur die %1 betrachten, die Ihre bisherige Hypothek abdeckt, zahlen Sie %2. Das ist immer noch ein Verlust von %3.</translation>
    </message>
    <message>
        <source>Looking at just the difference between the two loans, your current financing will cost you %1. The possible refinancing will cost you %2.</source>
        <translation>Betrachtet man nur den Unterschied zwischen den beiden Darlehen, kostet Sie Ihre bisherige Finanzierung %1. Die mögliche Umschuldung kostet Sie %2.</translation>
    </message>
    <message>
        <source>The cost for the possible financing includes %1 for points and %2 in miscellaneous closing costs.</source>
        <translation>Die Kosten der möglichen Finanzierung enthalten %1 für Punkte und %2 an sonstigen Abschlusskosten.</translation>
    </message>
    <message>
        <source>The cost for the possible financing includes %1 for points.</source>
        <translation>Die Kosten der möglichen Finanzierung enthalten %1 für Punkte.</translation>
    </message>
    <message>
        <source>The cost for the possible financing includes %1 in miscellaneous closing costs.</source>
        <translation>Die Kosten der möglichen Finanzierung enthalten %1 an sonstigen Abschlusskosten.</translation>
    </message>
    <message>
        <source>(After tax considerations.)</source>
        <translation>(Nach Berücksichtigung der Steuern.)</translation>
    </message>
    <message>
        <source>So considering just the differences between the two loans: after tax considerations, and other related closing costs you will SAVE %1.</source>
        <translation>Betrachtet man also nur die Unterschiede zwischen den beiden Darlehen, SPAREN Sie nach Steuern und sonstigen Abschlusskosten %1.</translation>
    </message>
    <message>
        <source>However, the points which are being amortized will reduce the savings by another %1. So net savings after amortized points will be %2.</source>
        <translation>Die mitgetilgten Punkte verringern die Ersparnis jedoch um weitere %1. Die Nettoersparnis nach mitgetilgten Punkten beträgt also %2.</translation>
    </message>
    <message>
        <source>You will LOSE %1.</source>
        <translation>Sie VERLIEREN %1.</translation>
    </message>
    <message>
        <source>This includes %1 in points, payable at the time you refinance the loan.</source>
        <translation>Darin sind %1 an Punkten enthalten, die bei der Umschuldung fällig werden.</translation>
    </message>
    <message>
        <source>To this, you must add %1 in points which are being amortized for a total loss of %2.</source>
        <translation>Hinzu kommen %1 an mitgetilgten Punkten, insgesamt also ein Verlust von %2.</translation>
    </message>
    <message>
        <source>(These values are after the impact of taxes.)</source>
        <translation>(Diese Werte berücksichtigen bereits die Steuern.)</translation>
    </message>
    <message>
        <source>Now, since the payments are LESS under the proposed refinancing than it is under the current financing, you could invest this difference. If the difference in the payments is invested, you will have an estimated gain of %1 from the additional investment income.</source>
        <translation>Da die Raten bei der vorgeschlagenen Umschuldung NIEDRIGER sind als bei der bisherigen Finanzierung, könnten Sie die Differenz anlegen. Legen Sie die Differenz der Raten an, erzielen Sie aus den zusätzlichen Anlageerträgen einen geschätzten Gewinn von %1.</translation>
    </message>
    <message>
        <source>Now, since the payments are GREATER under the  proposed refinancing than they are under the current financing, you will LOSE an investment opportunity. That is, rather than pay a higher payment, you could forgo the refinancing and invest the difference. As a result of paying the higher amount, you will give up an estimated %1 in investment income.</source>
        <translation>Da die Raten bei der vorgeschlagenen Umschuldung HÖHER sind als bei der bisherigen Finanzierung, VERLIEREN Sie eine Anlagemöglichkeit. Statt die höhere Rate zu zahlen, könnten Sie auf die Umschuldung verzichten und die Differenz anlegen. Durch die höhere Rate entgehen Ihnen geschätzte %1 an Anlageerträgen.</translation>
    </message>
    <message>
        <source>By taking out a smaller loan, you are in effect, spending an extra %1 up front to pay down your balance. If you had invested this money, it would have earned you in today&apos;s dollars: %2.</source>
        <translation>Mit einem kleineren Darlehen bringen Sie im Grunde vorab zusätzlich %1 auf, um Ihre Restschuld zu senken. Hätten Sie dieses Geld angelegt, hätte es Ihnen in heutigem Wert eingebracht: %2.</translation>
    </message>
    <message>
        <source>By taking out a larger loan, you are borrowing extra capital that may be invested. Discounted to today&apos;s dollars, you will have a GAIN of %1 from the extra amount borrowed. (This may or may not be enough to cover the incremental borrowing costs.)</source>
        <translation>Mit einem größeren Darlehen nehmen Sie zusätzliches Kapital auf, das angelegt werden kann. Auf den heutigen Wert abgezinst erzielen Sie mit dem zusätzlich aufgenommenen Betrag einen GEWINN von %1. (Ob das die zusätzlichen Finanzierungskosten deckt, ist offen.)</translation>
    </message>
    <message>
        <source>By taking out a larger loan, you are borrowing extra capital that may be invested. Discounted to today&apos;s dollars, you will have a LOSS of %1</source>
        <translation>Mit einem größeren Darlehen nehmen Sie zusätzliches Kapital auf, das angelegt werden kann. Auf den heutigen Wert abgezinst ergibt sich ein VERLUST von %1</translation>
    </message>
    <message>
        <source>Bottom line? Your total net SAVINGS will be %1. It hardly seems worth the trouble.</source>
        <translation>Fazit: Ihre gesamte Netto-ERSPARNIS beträgt %1. Das scheint den Aufwand kaum wert.</translation>
    </message>
    <message>
        <source>Bottom line? Your total net SAVINGS will be %1. Why are you waiting?</source>
        <translation>Fazit: Ihre gesamte Netto-ERSPARNIS beträgt %1. Worauf warten Sie noch?</translation>
    </message>
    <message>
        <source>Bottom line? There seems to be no difference between these two loans. It hardly seems worth the trouble.</source>
        <translation>Fazit: Zwischen diesen beiden Darlehen scheint es keinen Unterschied zu geben. Das scheint den Aufwand kaum wert.</translation>
    </message>
    <message>
        <source>Bottom line? Your total LOSS will be %1. We do not recommend you assume the possible refinancing.</source>
        <translation>Fazit: Ihr gesamter VERLUST beträgt %1. Wir raten von der möglichen Umschuldung ab.</translation>
    </message>
</context>
<context>
    <name>RefinanceReport</name>
    <message>
        <source>General Information:</source>
        <translation>Allgemeine Angaben:</translation>
    </message>
    <message>
        <source>Current Financing:</source>
        <translation>Bisheriges Darlehen:</translation>
    </message>
    <message>
        <source>Possible Financing:</source>
        <translation>Neues Darlehen:</translation>
    </message>
</context>
<context>
    <name>TRefinanceFiguresModel</name>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>TRefinanceInputPage</name>
    <message>
        <source>General Information</source>
        <translation>Allgemeine Angaben</translation>
    </message>
    <message>
        <source>Current Financing Information</source>
        <translation>Angaben zum bisherigen Darlehen</translation>
    </message>
    <message>
        <source>Possible Financing</source>
        <translation>Neues Darlehen</translation>
    </message>
</context>
<context>
    <name>TRefinanceOptionsPage</name>
    <message>
        <source> Options </source>
        <translation> Optionen </translation>
    </message>
    <message>
        <source>When Calculator Opens use:</source>
        <translation>Beim Öffnen verwenden:</translation>
    </message>
    <message>
        <source>Defaults are:</source>
        <translation>Vorgaben sind:</translation>
    </message>
    <message>
        <source>Local Defaults</source>
        <translation>Lokale Vorgaben</translation>
    </message>
    <message>
        <source>Last entered calculation</source>
        <translation>Letzte Eingaben</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Vorgaben</translation>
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
        <translation>Herstellervorgaben</translation>
    </message>
</context>
<context>
    <name>TRefinanceResultsPage</name>
    <message>
        <source> Results </source>
        <translation> Ergebnisse </translation>
    </message>
    <message>
        <source>Net benefit of refinancing, after tax</source>
        <translation>Nettovorteil der Umschuldung nach Steuern</translation>
    </message>
    <message>
        <source>Cumulative net benefit of refinancing had you sold after each payment: the interest saved after tax less closing costs, points and any prepayment penalty, not discounted.</source>
        <translation>Kumulierter Nettovorteil der Umschuldung bei einem Verkauf nach jeder Zahlung: die Zinsersparnis nach Steuern abzüglich Abschlusskosten, Punkten und einer etwaigen Vorfälligkeitsentschädigung, nicht abgezinst.</translation>
    </message>
    <message>
        <source>Years held</source>
        <translation>Haltedauer (Jahre)</translation>
    </message>
    <message>
        <source>Net benefit</source>
        <translation>Nettovorteil</translation>
    </message>
    <message>
        <source>No gain, no loss</source>
        <translation>Weder Gewinn noch Verlust</translation>
    </message>
    <message>
        <source>Break-even, month %1</source>
        <translation>Amortisation, Monat %1</translation>
    </message>
</context>
<context>
    <name>TadvRefinance</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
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
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>&amp;Narrative</source>
        <translation>&amp;Erläuterung</translation>
    </message>
    <message>
        <source>Na&amp;vigate</source>
        <translation>Na&amp;vigieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Pr&amp;ior</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Refinance Adviser (*.ref);;All files(*.*)</source>
        <translation>Umschuldungsberater (*.ref);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Invalid file or file not found.</source>
        <translation>Ungültige Datei oder Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Calvora Refinance Adviser (*.ref);;All Files (*.*)</source>
        <translation>Calvora Umschuldungsberater (*.ref);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>This file was not saved.</source>
        <translation>Diese Datei wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>Berech&amp;nen</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Allgemeine Angaben</translation>
    </message>
    <message>
        <source>Current Financing</source>
        <translation>Bisheriges Darlehen</translation>
    </message>
    <message>
        <source>Possible Financing</source>
        <translation>Neues Darlehen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>General Info</source>
        <translation>Allgemeine Angaben</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Refinance Adviser</source>
        <translation>Umschuldungsberater</translation>
    </message>
    <message>
        <source>R&amp;eset to default size</source>
        <translation>&amp;Standardgröße wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Druc&amp;ken</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Kop&amp;ieren</translation>
    </message>
    <message>
        <source>Prior Step</source>
        <translation>Vorheriger Schritt</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Nächster Schritt</translation>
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
        <source>Print schedule [Ctrl][P]</source>
        <translation>Drucken [Strg][P]</translation>
    </message>
    <message>
        <source>Copy to clipboard.</source>
        <translation>In die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Reset - Clear all values.</source>
        <translation>Löschen – alle Werte zurücksetzen.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Rückgän&amp;gig</translation>
    </message>
    <message>
        <source>Undo changes since last calculation.</source>
        <translation>Änderungen seit der letzten Berechnung rückgängig machen.</translation>
    </message>
    <message>
        <source>Value is not within required range</source>
        <translation>Der Wert liegt nicht im zulässigen Bereich</translation>
    </message>
</context>
</TS>
