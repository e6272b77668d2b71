// The calculator windows in another interface language: a window already open takes the new
// language at once (captions, buttons, tabs, status, clipboard text), keeps what was typed,
// chosen and calculated, and returns to its exact English texts; in German no two controls
// of a page answer the same Alt+letter. The German texts expected are those of
// translations/calvora_calculators_de.ts.
#include "accelerator_test_support.h"
#include "app/calculators/calculator_windows.h"
#include "app/shell/app_language.h"
#include "calc_window_test_support.h"

#include <cmath>
#include <memory>

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace {

// The caption shown for a control: the label whose buddy it is.
QString CaptionOf(TCalcWindow& window, const char* control) {
    // A name with no matching control leaves target null, so no label passes the check and an
    // empty string comes back, which fails against any expected caption.
    QWidget* target = window.findChild<QWidget*>(QString::fromLatin1(control));
    for (QLabel* label : window.findChildren<QLabel*>())
        if (target != nullptr && label->buddy() == target)
            return label->text();
    return {};
}

// Returns an empty string when the window has no push button of that object name.
QString ButtonText(TCalcWindow& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
    return button != nullptr ? button->text() : QString();
}

// The texts one window shows in one language; status holds only the opening words of the status
// line, which goes on with a date.
struct Shown {
    QString title;
    QString amountCaption;
    QString rateCaption;
    QString periodCaption;
    QString interestCaption;
    QString calc;
    QString undo;
    QString calculatorTab;
    QString optionsTab;
    QString status;
};

// A failed QCOMPARE here returns from this helper only; the calling test goes on but is already
// marked failed.
void VerifyShown(TCalcWindow& window, const Shown& expected) {
    QCOMPARE(window.windowTitle(), expected.title);
    QCOMPARE(CaptionOf(window, "oedPV"), expected.amountCaption);
    QCOMPARE(CaptionOf(window, "oedRate"), expected.rateCaption);
    QCOMPARE(CaptionOf(window, "cbxPYR"), expected.periodCaption);
    QCOMPARE(CaptionOf(window, "oedInterest"), expected.interestCaption);
    QCOMPARE(ButtonText(window, "btnCalc"), expected.calc);
    QCOMPARE(ButtonText(window, "btnUndo"), expected.undo);
    // Tab texts are read by the window's page constants, so the check does not depend on which
    // page is current.
    auto* tabs = window.findChild<QTabWidget*>();
    QCOMPARE(tabs->tabText(TCalcWindow::CalculatorPage), expected.calculatorTab);
    QCOMPARE(tabs->tabText(TCalcWindow::OptionsPage), expected.optionsTab);
    // Compared as a prefix because the assumed loan date follows; the message prints the whole
    // line when it fails.
    QVERIFY2(window.statusText().startsWith(expected.status), qPrintable(window.statusText()));
}

// In the order of Shown's members; each "&" marks the Alt letter, here A, R, n, C and U.
const Shown kEnglish{QStringLiteral("Loan Calculator 1"),
                     QStringLiteral("&Amount of Loan?:"),
                     QStringLiteral("Annual &Rate?:"),
                     QStringLiteral("Payme&nt Period?:"),
                     QStringLiteral("Interest For Term:"),
                     QStringLiteral("&Calc"),
                     QStringLiteral("&Undo"),
                     QStringLiteral("Calculator"),
                     QStringLiteral("Options"),
                     QStringLiteral(" The assumed loan date is: ")};

// The German letters D, J, p, B and g differ from one another, as the English ones do.
const Shown kGerman{QStringLiteral("Darlehensrechner 1"),
                    QStringLiteral("&Darlehensbetrag?:"),
                    QStringLiteral("&Jahreszins?:"),
                    QStringLiteral("Zahlungs&periode?:"),
                    QStringLiteral("Zinsen für Laufzeit:"),
                    QStringLiteral("&Berechnen"),
                    QStringLiteral("Rück&gängig"),
                    QStringLiteral("Rechner"),
                    QStringLiteral("Optionen"),
                    QStringLiteral(" Das angenommene Darlehensdatum ist: ")};

struct WindowKind {
    const char* name;
    ToolKind kind;
    const char* germanTitle;
};

// Each name becomes a data row's name, and the index into this table is the row's value; the
// German titles hold non-ASCII characters, so they are read as UTF-8.
const WindowKind kKinds[] = {
    {"loan", ToolKind::Loan, "Darlehensrechner 1"},
    {"interest", ToolKind::Interest, "Rechner für Zinseszins & einfache Zinsen 1"},
    {"accelerated payment", ToolKind::AccelPayment, "Rechner für beschleunigte Tilgung 1"},
    {"balloon payment", ToolKind::BalloonPayment, "Schlussratenrechner 1"},
    {"remaining balance", ToolKind::RemainingBalance, "Restschuldrechner 1"},
    {"automobile loan", ToolKind::AutomobileLoan, "Autokreditrechner – Barzahlung 1"},
    {"mortgage loan", ToolKind::MortgageLoan, "Hypothekenrechner – Anzahlung in Prozent 1"},
};

} // namespace

// A new fixture is made for each test function, while one language object lasts for the whole test
// case.
class CalcLanguageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CalcWindowFixture> m_app;
    std::unique_ptr<TAppLanguage> m_language;

    // Installs a language and delivers the LanguageChange events the application posts.
    bool apply(const char* language) {
        // The returned flag says whether the language could be installed.
        const bool applied = m_language->apply(QString::fromLatin1(language));
        // Delivers the queued language events now, so the windows have their new texts before the
        // next check instead of after the event loop next runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        return applied;
    }

private slots:
    void initTestCase() {
        // Fixes number and date formatting to US English, so the typed keys and the compared
        // values do not depend on the machine's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_language = std::make_unique<TAppLanguage>();
    }

    void init() { m_app = std::make_unique<CalcWindowFixture>(); }

    void cleanup() {
        // English is put back before the fixture goes, so the next test's windows open in English.
        apply("en");
        m_app.reset();
    }

    void cleanupTestCase() { m_language.reset(); }

    // 100,000 over 360 monthly payments at 6 %: 100000 * 0.005 / (1 - 1.005^-360) = 599.5505
    // (python3 decimal).
    void anOpenWindowTakesTheLanguageAndKeepsItsValues() {
        TCalcWindow* window = m_app->open(ToolKind::Loan);
        QVERIFY(window != nullptr);
        VerifyShown(*window, kEnglish);
        TypeInto(*window, "oedPV", QStringLiteral("100000"));
        TypeInto(*window, "oedNumPmts", QStringLiteral("360"));
        TypeInto(*window, "oedRate", QStringLiteral("6"));
        TypeInto(*window, "oedPmt", QStringLiteral("0"));
        Press(*window, "btnCalc");
        // The payment is shown in cents, so it must lie within half a cent of 599.55.
        QVERIFY(std::fabs(FieldValue(*window, "oedPmt") - 599.55) < 0.005);
        // Kept to compare exactly after the switch: equal values show the language change did not
        // recalculate.
        const double interest = FieldValue(*window, "oedInterest");
        // A list row chosen after the calculation stays chosen.
        QComboBox* method = window->choice(QStringLiteral("cbxPmtMthd"));
        const QString methodBefore = method->currentText();
        // Flips between the first two rows: 0 becomes 1 and 1 becomes 0.
        method->setCurrentIndex(1 - method->currentIndex());
        const int methodRow = method->currentIndex();
        const int methodRows = method->count();

        // Switching is checked on a window that is already open, with its typed values and its
        // chosen row in place.
        QVERIFY(apply("de"));
        VerifyShown(*window, kGerman);
        QCOMPARE(FieldValue(*window, "oedPV"), 100000.0);
        QCOMPARE(FieldValue(*window, "oedNumPmts"), 360.0);
        QCOMPARE(FieldValue(*window, "oedRate"), 6.0);
        QVERIFY(std::fabs(FieldValue(*window, "oedPmt") - 599.55) < 0.005);
        // An exact comparison, since the field must hold the same number and not a recomputed one.
        QCOMPARE(FieldValue(*window, "oedInterest"), interest);
        QCOMPARE(method->currentIndex(), methodRow);
        QCOMPARE(method->count(), methodRows);

        // The copied text carries the German title and captions (the changed list asks
        // for a calculation first).
        Press(*window, "btnCopy");
        // This is the first copy of the test, so exactly one text has been recorded.
        QCOMPARE(m_app->output.copied.size(), 1);
        const QString german = m_app->output.copied.last();
        // The title is followed by an empty line, so "\r\n\r\n" directly after it also shows the
        // title is complete.
        QVERIFY2(german.startsWith(QStringLiteral("Darlehensrechner 1\r\n\r\n")),
                 qPrintable(german));
        QVERIFY2(german.contains(QStringLiteral("\r\nDarlehensbetrag?:")), qPrintable(german));
        QVERIFY2(!german.contains(QStringLiteral("Amount of Loan")), qPrintable(german));

        QVERIFY(apply("en"));
        VerifyShown(*window, kEnglish);
        QCOMPARE(FieldValue(*window, "oedPV"), 100000.0);
        QCOMPARE(method->currentIndex(), methodRow);
        // The row chosen earlier keeps its place and must still differ from the starting text,
        // unless the list has a single row.
        QVERIFY(method->currentText() != methodBefore || methodRows < 2);
        Press(*window, "btnCopy");
        const QString english = m_app->output.copied.last();
        QVERIFY2(english.startsWith(QStringLiteral("Loan Calculator 1\r\n\r\n")),
                 qPrintable(english));
        QVERIFY2(english.contains(QStringLiteral("\r\nAmount of Loan?:")), qPrintable(english));
    }

    // Before the first calculation the result fields say so in the window's language.
    void notCalculatedFollowsTheLanguage() {
        TCalcWindow* window = m_app->open(ToolKind::Loan);
        // A fresh window has no results, so its result fields show the not-calculated text.
        QVERIFY(!window->resultsCalculated());
        QVERIFY(apply("de"));
        // displayText is compared, since the note is shown text rather than a value.
        QCOMPARE(window->field(QStringLiteral("oedInterest"))->displayText(),
                 QStringLiteral("nicht berechnet"));
        QVERIFY(apply("en"));
        QCOMPARE(window->field(QStringLiteral("oedInterest"))->displayText(),
                 QStringLiteral("not calculated"));
    }

    // A window opened while German is on starts in German.
    void aWindowOpenedInGermanStartsInGerman() {
        // German is installed before the window exists, so no LanguageChange event reaches it.
        QVERIFY(apply("de"));
        TCalcWindow* window = m_app->open(ToolKind::Loan);
        VerifyShown(*window, kGerman);
    }

    void everyWindowsLettersAreItsOwnInGerman_data() {
        // One data row per window kind; the index selects the kKinds entry.
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(kKinds); ++i)
            QTest::newRow(kKinds[i].name) << static_cast<int>(i);
    }

    void everyWindowsLettersAreItsOwnInGerman() {
        QFETCH(int, index);
        const WindowKind& kind = kKinds[index];
        TCalcWindow* window = m_app->open(kind.kind);
        QVERIFY(window != nullptr);
        QVERIFY(apply("de"));
        // The title ends in " 1" because each test's fresh fixture opens the first copy of the
        // kind.
        QCOMPARE(window->windowTitle(), QString::fromUtf8(kind.germanTitle));
        auto* tabs = window->findChild<QTabWidget*>();
        for (int page : {TCalcWindow::CalculatorPage, TCalcWindow::OptionsPage}) {
            // Each page is made current before it is checked, so that page's controls are the
            // shown ones.
            tabs->setCurrentIndex(page);
            const QStringList clashes = AcceleratorClashes(*window);
            QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
            // Every caption of a control is one of the catalogue's: none is left in English
            // by a control the window forgot.
            for (QLabel* label : window->findChildren<QLabel*>()) {
                // Labels with no buddy name no control, and labels not visible on the current page
                // are left to that page's own turn.
                if (label->buddy() == nullptr || !label->isVisibleTo(window))
                    continue;
                const QString text = label->text();
                // English fragments of captions; finding one means a control kept its English
                // text.
                QVERIFY2(!text.contains(QStringLiteral("Period?")) &&
                             !text.contains(QStringLiteral("Rate?")) &&
                             !text.contains(QStringLiteral("Amount")),
                         qPrintable(text));
            }
        }
    }
};

// QTEST_MAIN makes the application object and runs the private slots; the moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(CalcLanguageTest)
#include "calc_language_test.moc"
