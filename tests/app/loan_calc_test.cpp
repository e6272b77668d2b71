// The loan calculator window driven as a user drives it: typed keys, buttons, pages and the
// main window's Loan launcher.
#include "app/calculators/loan_calc.h"
#include "app/shell/help_router.h"
#include "calc_window_test_support.h"
#include "calculators/buf_loan.h"
#include "calculators/report_text_renderer.h"
#include "persistence/masks_unit.h"
#include "region_test_support.h"

#include <memory>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// The payment of 100,000 over 360 monthly payments at 6 % a year:
// 100000 * 0.005 / (1 - 1.005^-360) = 599.5505 (computed with python3's decimal module).
constexpr double kPayment6 = 599.55;
// The interest of that loan, each month's interest rounded to cents and the last payment
// settling the balance (python3 decimal, ROUND_HALF_UP): 115,838.45; at 7 %: 139,510.98.
constexpr double kInterest6 = 115838.45;
// At 7 %: 100000 * (0.07/12) / (1 - (1 + 0.07/12)^-360) = 665.3025.
constexpr double kPayment7 = 665.30;
// 250,000 at 7 %: 250000 * (0.07/12) / (1 - (1 + 0.07/12)^-360) = 1663.2564; its interest,
// each month's rounded to cents and the last payment settling: 348,769.07 (python3 decimal).
constexpr double kPayment7Of250k = 1663.26;
// At 6.5 %: 100000 * (0.065/12) / (1 - (1 + 0.065/12)^-360) = 632.0680 (python3 decimal).
constexpr double kPayment65 = 632.07;

} // namespace

// Each test slot starts from a new CalcWindowFixture made in init and destroyed in cleanup, and
// drives the loan window only as a user would: typed text, key clicks, button presses and mouse
// clicks. Results are read back through the fixture's recorded prompts and output, its settings
// store and the window's fields.
class LoanCalcTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CalcWindowFixture> m_app;

    // Returns whatever the fixture opens for ToolKind::Loan; the slots that skip the null check
    // take a successful open for granted.
    TCalcWindow* openLoan() { return m_app->open(ToolKind::Loan); }

    // 100000, 360, 6 and 0 typed into the four inputs.
    static void typeLoan(TCalcWindow& window, const QString& rate = QStringLiteral("6")) {
        // Fields are filled in the order amount, count, rate, payment. Only the rate can vary, so
        // callers can try 7 or the regional "6,5" against the same other three values.
        TypeInto(window, "oedPV", QStringLiteral("100000"));
        TypeInto(window, "oedNumPmts", QStringLiteral("360"));
        TypeInto(window, "oedRate", rate);
        // A 0 payment leaves it as the single unknown that Calc solves for: with the default rate
        // 6 that is kPayment6, 599.55. A second zero input brings the "Too many unknowns" message
        // instead.
        TypeInto(window, "oedPmt", QStringLiteral("0"));
    }

    // Each field has a companion label named after it plus "Marker". Its text colour tells the
    // result's state: the tests expect dark green after a Calc and red once an input changed
    // since.
    static QColor markerColour(TCalcWindow& window, const char* field) {
        auto* marker = window.findChild<QLabel*>(QString::fromLatin1(field) + "Marker");
        return marker->palette().color(QPalette::WindowText);
    }

    // The click lands 4 pixels in from the left edge and halfway down, on the radio's indicator
    // rather than on empty space in a wide button. It is a real mouse click, so the window reacts
    // to it as it does to a user.
    static void click(TCalcWindow& window, const char* name) {
        auto* choice = window.findChild<QRadioButton*>(QString::fromLatin1(name));
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(4, choice->height() / 2));
    }

private slots:
    // English (United States) as the default locale makes the expected strings such as
    // "$100,000.00" and "7.00" independent of the machine running the tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A new fixture per slot, so windows, stored settings and recorded output from one test do not
    // leak into the next.
    void init() { m_app = std::make_unique<CalcWindowFixture>(); }

    void cleanup() { m_app.reset(); }

    // One walk in the order a user takes: calculate, edit and recalculate, copy, print, close and
    // reopen, set local defaults, then enter two unknowns. Each step relies on the state the
    // earlier ones left, so the steps cannot be reordered freely.
    void theUsersPath() {
        TCalcWindow* window = openLoan();
        QVERIFY(window != nullptr);
        // The title carries the copy number, 1 for the first loan window this fixture opened.
        QCOMPARE(window->windowTitle(), QStringLiteral("Loan Calculator 1"));
        typeLoan(*window);
        // Alt+C is the Calc button's key.
        QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
        // A button's accelerator clicks it after a short press animation.
        QTRY_COMPARE(FieldValue(*window, "oedPmt"), kPayment6);
        // No failure prompt was recorded: with exactly one zero input the solve succeeded.
        QVERIFY(m_app->prompts.failed.isEmpty());
        // The shown marker is number 4 both here and after the rate edit below. Editing an input
        // changes that marker's colour, not which marker is shown.
        QCOMPARE(window->shownMarker(), 4);
        QCOMPARE(markerColour(*window, "oedPmt"), QColor(Qt::darkGreen));
        // For a rough check, 360 payments of 599.55 make 215,838.00, less the 100,000 lent gives
        // about 115,838. Rounding each month's interest and letting the last payment settle the
        // balance lands on 115,838.45.
        QCOMPARE(FieldValue(*window, "oedInterest"), kInterest6);

        TypeInto(*window, "oedRate", QStringLiteral("7"));
        // Typing a new rate does not recalculate. The results are marked stale and the payment
        // marker turns red until the next Calc.
        QVERIFY(!window->resultsFresh());
        QCOMPARE(markerColour(*window, "oedPmt"), QColor(Qt::red));
        QCOMPARE(window->shownMarker(), 4);
        // At 7 % the payment becomes 665.30 and its marker returns to dark green.
        Press(*window, "btnCalc");
        QCOMPARE(FieldValue(*window, "oedPmt"), kPayment7);
        QCOMPARE(markerColour(*window, "oedPmt"), QColor(Qt::darkGreen));

        Press(*window, "btnCopy");
        // Copy records exactly one clipboard text in the fixture's output, compared below
        // character for character.
        QCOMPARE(m_app->output.copied.size(), 1);
        // Label left in 24 characters, a blank, the value right-aligned in 16; the rate in
        // 15 with its "%" behind.
        auto line = [](const char* label, const char* value) {
            // "%-24s" pads the label to 24 characters and "%16s" right-aligns the value in 16,
            // each line ending in CR LF. For example, "Amount of Loan?:" (16 characters) gets 8
            // trailing blanks, then the separating blank, then 5 blanks before "$100,000.00" (11
            // characters).
            return QString::asprintf("%-24s %16s\r\n", label, value);
        };
        // Layout: the title, a blank line, four inputs, four period and method choices, and the
        // interest at 7 %. The rate line uses width 15, so with its "%" it still fills the 16-wide
        // value column.
        const QString expected =
            QStringLiteral("Loan Calculator 1\r\n\r\n") + line("Amount of Loan?:", "$100,000.00") +
            line("Total Periods? (#):", "360") +
            QString::asprintf("%-24s %15s%%\r\n", "Annual Rate?:", "7.00") +
            line("Periodic Payment?:", "$665.30") + line("Payment Period?:", "Monthly") +
            line("Compounding Period?:", "Monthly") + line("Payment Method?:", "Arrears") +
            line("Amortizing Method?:", "Normal") + line("Interest For Term:", "$139,510.98");
        // Exact equality, so the padding, the CR LF endings and the line order all count.
        QCOMPARE(m_app->output.copied.first(), expected);

        // The directory lives until the slot returns, so the PDF is still there for the text check
        // at the end.
        QTemporaryDir dir;
        m_app->output.pdfFile = dir.filePath(QStringLiteral("loan.pdf"));
        // Alt+P is the Print key; QTRY waits out the accelerator's delayed click, and the print
        // job is named after the window title.
        QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(m_app->output.pdfWritten);
        // Kept in a local so the final check reads this file whatever later steps put in the
        // fixture's output.
        const QString pdfFile = m_app->output.pdfFile;
        QCOMPARE(m_app->output.jobTitle, QStringLiteral("Loan Calculator 1"));

        // Edited but not calculated: closing keeps the values of the last Calc, Print or Copy.
        TypeInto(*window, "oedPV", QStringLiteral("5"));
        // Closing is awaited through the window table. Opening again while a copy is still counted
        // as open would give copy 2 instead of a fresh copy 1.
        window->close();
        QTRY_VERIFY(m_app->main->windowTable().openCount() == 0);
        window = openLoan();
        // The reopened window holds the inputs of the last Calc (100,000, 360, 7 and 665.30), not
        // the 5 typed into the amount afterwards.
        QCOMPARE(FieldValue(*window, "oedPV"), 100000.0);
        QCOMPARE(FieldValue(*window, "oedNumPmts"), 360.0);
        QCOMPARE(FieldValue(*window, "oedRate"), 7.0);
        QCOMPARE(FieldValue(*window, "oedPmt"), kPayment7);

        // Defaults / Local with a default rate: the next window opens with that rate.
        auto* tabs = window->findChild<QTabWidget*>();
        // The options page is shown so its radios can be clicked. Defaults is clicked before Local
        // because the Local group is enabled only once Defaults is chosen, as
        // optionsPageEnablingRules checks.
        tabs->setCurrentIndex(TCalcWindow::OptionsPage);
        click(*window, "rbDefaults");
        click(*window, "rbLocal");
        // 8.5 as the local default rate is what the next opened window must start from.
        TypeInto(*window, "oedDefaultRate", QStringLiteral("8.5"));
        tabs->setCurrentIndex(TCalcWindow::CalculatorPage);
        window->close();
        QTRY_VERIFY(m_app->main->windowTable().openCount() == 0);
        window = openLoan();
        // The rate 8.5 and the Defaults choice both survive the close, so the next window reads
        // the stored option.
        QCOMPARE(FieldValue(*window, "oedRate"), 8.5);
        QCOMPARE(window->findChild<QRadioButton*>("rbDefaults")->isChecked(), true);

        // Two zeros: the message, and the typed values stay.
        QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(FieldValue(*window, "oedRate"), 8.5);
        QTRY_COMPARE(FieldValue(*window, "oedPV"), 0.0);
        TypeInto(*window, "oedPV", QStringLiteral("2500"));
        // This Calc meets more than one zero input, so it records the failure prompt below instead
        // of solving.
        Press(*window, "btnCalc");
        QCOMPARE(m_app->prompts.failed,
                 QStringList{QStringLiteral("Too many unknowns. Enter only one zero value.")});
        // A failed Calc leaves the typed values as they were: 2500 and 8.5.
        QCOMPARE(FieldValue(*window, "oedPV"), 2500.0);
        QCOMPARE(FieldValue(*window, "oedRate"), 8.5);

        // The printed text last: without pdftotext only this check is skipped.
        if (!HavePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed: the printed text is not read");
        // The extracted text is printed on the first failure so a mismatch shows what was actually
        // printed.
        const QString text = PdfText(pdfFile);
        QVERIFY2(text.contains(QStringLiteral("Loan Calculator 1")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Amount of Loan?:")));
        QVERIFY(text.contains(QStringLiteral("$100,000.00")));
        // The printed rate has four decimals.
        QVERIFY(text.contains(QStringLiteral("7.0000%")));
        QVERIFY(text.contains(QStringLiteral("$665.30")));
    }

    // A user in Germany or France types the loan with the decimal comma and reads every
    // figure in the region's form; the program runs in that region as it does at start-up
    // (C library locale, regional settings of the store, masks).
    void aRegionalUsersPath_data() {
        // Each row gives a C locale name, then how 100,000 and the 6.5 % payment of 632.07 must be
        // shown in that region.
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("payment");
        QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << QStringLiteral("100.000,00 €")
                               << QStringLiteral("632,07 €");
        // French groups thousands with a narrow no-break space.
        QTest::newRow("fr_FR") << QByteArray("fr_FR.UTF-8") << QStringLiteral("100\u202F000,00 €")
                               << QStringLiteral("632,07 €");
    }

    void aRegionalUsersPath() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, amount);
        QFETCH(QString, payment);
        // The region lives until the slot returns. If installed() is false, the row fails with a
        // message naming the missing locale rather than testing in the wrong region.
        const RegionGuard region(locale, &m_app->app);
        QVERIFY2(region.installed(), locale + " is missing: tools/install-deps.sh makes it");
        // The order matters: the main window is dropped, the settings are reopened with the
        // region's settings, then restart builds a main window that sees them as it would at
        // start-up.
        m_app->main.reset();
        m_app->app.settings = &m_app->settings.reopen(region.settings());
        m_app->restart();
        TCalcWindow* window = openLoan();
        QVERIFY(window != nullptr);
        // "6,5" uses the decimal comma and must be read as 6.5. Read as 6, it would give 599.55
        // instead of 632.07.
        typeLoan(*window, QStringLiteral("6,5"));
        Press(*window, "btnCalc");
        QVERIFY(m_app->prompts.failed.isEmpty());
        // Values are compared as numbers first, then as shown text, so a correct number displayed
        // in US form still fails.
        QCOMPARE(FieldValue(*window, "oedPV"), 100000.0);
        QCOMPARE(FieldValue(*window, "oedNumPmts"), 360.0);
        QCOMPARE(FieldValue(*window, "oedRate"), 6.5);
        QCOMPARE(FieldValue(*window, "oedPmt"), kPayment65);
        QCOMPARE(window->field(QStringLiteral("oedPV"))->displayText(), amount);
        QCOMPARE(window->field(QStringLiteral("oedNumPmts"))->displayText(), QStringLiteral("360"));
        // Four decimals with the region's comma, the same four decimals the printed US report
        // shows.
        QCOMPARE(window->field(QStringLiteral("oedRate"))->displayText(),
                 QStringLiteral("6,5000%"));
        QCOMPARE(window->field(QStringLiteral("oedPmt"))->displayText(), payment);

        // The copied report must carry the regional forms too, not only the fields on screen.
        Press(*window, "btnCopy");
        QCOMPARE(m_app->output.copied.size(), 1);
        const QString copied = m_app->output.copied.first();
        QVERIFY2(copied.contains(amount), qPrintable(copied));
        QVERIFY2(copied.contains(payment), qPrintable(copied));
        window->close();
        QTRY_VERIFY(m_app->main->windowTable().openCount() == 0);
    }

    // 40000 is above 32767, the largest 16-bit signed integer. The range message comes before the
    // inputs reach the buffer, which still holds the first Calc's 360 and 599.55.
    void aCountAbove32767IsRefusedBeforeTheBuffer() {
        TCalcWindow* window = openLoan();
        typeLoan(*window);
        Press(*window, "btnCalc");
        TypeInto(*window, "oedNumPmts", QStringLiteral("40000"));
        Press(*window, "btnCalc");
        QCOMPARE(m_app->prompts.failed,
                 QStringList{QStringLiteral("Value is not within required range")});
        // The buffer still holds the last Calc: Undo shows it.
        Press(*window, "btnUndo");
        QCOMPARE(FieldValue(*window, "oedNumPmts"), 360.0);
        QCOMPARE(FieldValue(*window, "oedPmt"), kPayment6);
    }

    void undoRestoresEveryFieldOfTheLastCalc() {
        TCalcWindow* window = openLoan();
        typeLoan(*window);
        Press(*window, "btnCalc");
        TypeInto(*window, "oedPV", QStringLiteral("1"));
        TypeInto(*window, "oedPmt", QStringLiteral("2"));
        // Undo must put back the list choice (Monthly at the last Calc) as well as the two typed
        // numbers.
        window->choice(QStringLiteral("cbxPYR"))->setCurrentIndex(0);
        // Alt+U triggers Undo; QTRY waits for its delayed click.
        QTest::keyClick(window, Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(FieldValue(*window, "oedPV"), 100000.0);
        QCOMPARE(FieldValue(*window, "oedPmt"), kPayment6);
        QCOMPARE(window->choice(QStringLiteral("cbxPYR"))->currentText(),
                 QStringLiteral("Monthly"));
    }

    void aSecondCopyStartsFromTheFirstCopysCalculation() {
        TCalcWindow* first = openLoan();
        typeLoan(*first);
        Press(*first, "btnCalc");
        // A second copy opens from the first copy's last calculation: title and position key end
        // in 2, and the payment is already 599.55.
        TCalcWindow* second = openLoan();
        QCOMPARE(second->windowTitle(), QStringLiteral("Loan Calculator 2"));
        QCOMPARE(second->positionKey(), QStringLiteral("LoanCalc2"));
        QCOMPARE(FieldValue(*second, "oedPmt"), kPayment6);
        QCOMPARE(m_app->main->windowsMenu()->actions().size(), 2);
        // With two copies open, the Windows menu lists two and openWindow returns null for a
        // third.
        QVERIFY(m_app->main->openWindow(ToolKind::Loan) == nullptr);

        // Once the first copy is gone a new copy starts from what was stored, not from it.
        second->close();
        TypeInto(*first, "oedPV", QStringLiteral("50000"));
        // Copy calculates the edited 50000 first, and that calculation is what the first copy
        // stores when it closes.
        Press(*first, "btnCopy");
        first->close();
        QTRY_VERIFY(m_app->main->windowTable().openCount() == 0);
        // With both copies closed, the table's latest LastLoanCalculation is empty. The third copy
        // therefore reads 50000 from the stored values, not from a live window.
        QVERIFY(m_app->main->windowTable().latest().LastLoanCalculation.Get() == nullptr);
        TCalcWindow* third = openLoan();
        QCOMPARE(FieldValue(*third, "oedPV"), 50000.0);
    }

    // Each row lists the radios clicked, in order, and whether the " Defaults are: " and " Local
    // Defaults " groups must end up enabled.
    void optionsPageEnablingRules_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("defaultsAre");
        QTest::addColumn<bool>("local");
        QTest::newRow("last entered") << QStringList{"rbLastEntered"} << false << false;
        QTest::newRow("defaults, global") << QStringList{"rbDefaults", "rbGlobal"} << true << false;
        QTest::newRow("defaults, local") << QStringList{"rbDefaults", "rbLocal"} << true << true;
        QTest::newRow("defaults, publisher's")
            << QStringList{"rbDefaults", "rbPublishers"} << true << false;
    }

    void optionsPageEnablingRules() {
        QFETCH(QStringList, clicks);
        QFETCH(bool, defaultsAre);
        QFETCH(bool, local);
        TCalcWindow* window = openLoan();
        window->findChild<QTabWidget*>()->setCurrentIndex(TCalcWindow::OptionsPage);
        // Nothing stored: "Last entered calculation" and "Publisher's".
        QVERIFY(window->findChild<QRadioButton*>("rbLastEntered")->isChecked());
        QVERIFY(window->findChild<QRadioButton*>("rbPublishers")->isChecked());
        for (const QString& name : clicks)
            click(*window, qPrintable(name));
        // The slot expects exactly three group boxes and picks the second and third by
        // findChildren order. Adding or reordering a group box changes which group is checked.
        auto groups = window->findChildren<QGroupBox*>();
        QCOMPARE(groups.size(), 3);
        QCOMPARE(groups[1]->title(), QStringLiteral(" Defaults are: "));
        QCOMPARE(groups[1]->isEnabled(), defaultsAre);
        QCOMPARE(groups[2]->title(), QStringLiteral(" Local Defaults "));
        QCOMPARE(groups[2]->isEnabled(), local);
    }

    // Defaults with Global chosen, a global rate of 5.25 and payments-per-year index 10 are
    // written before the restart. The main window built afterwards reads them, and the new loan
    // window opens with both.
    void globalDefaultsOpenWithTheGlobalRate() {
        auto& store = m_app->settings.store();
        store.WriteBool("LoanCalc", "DefaultLastenteredcalculation", false);
        store.WriteBool("LoanCalc", "DefaultDefaults", true);
        store.WriteBool("LoanCalc", "DefaultGlobal", true);
        store.WriteBool("LoanCalc", "DefaultPublishers", false);
        store.WriteFloat("CommonProperties", "RateText", 5.25);
        store.WriteInteger("CommonProperties", "PYRText", 10);
        m_app->main.reset();
        m_app->app.settings = &m_app->settings.reopen();
        m_app->restart();
        TCalcWindow* window = openLoan();
        QCOMPARE(FieldValue(*window, "oedRate"), 5.25);
        QCOMPARE(window->choice(QStringLiteral("cbxPYR"))->currentIndex(), 10);
    }

    void windowFacts() {
        TCalcWindow* window = openLoan();
        // A single open leaves RunTimes at 1 in the LoanCalc section.
        QCOMPARE(m_app->settings.store().ReadInteger("LoanCalc", "RunTimes", 0), 1);
        QCOMPARE(window->positionKey(), QStringLiteral("LoanCalc1"));
        // The status bar: a blank, the loan-date caption, a blank, the assumed date.
        QVERIFY2(window->statusText().startsWith(QStringLiteral(" The assumed loan date is: ")),
                 qPrintable(window->statusText()));
        QCOMPARE(m_app->main->windowsMenu()->actions().size(), 1);
        QCOMPARE(m_app->main->windowsMenu()->actions().first()->text(),
                 QStringLiteral("Loan Calculator 1"));
        auto* calc = window->findChild<QPushButton*>("btnCalc");
        QCOMPARE(calc->toolTip(), QStringLiteral("Calculate [Alt][C]"));
        // The compounding list has 13 entries and shows all 13 without scrolling.
        QCOMPARE(window->choice(QStringLiteral("cbxCmpPYR"))->count(), 13);
        QCOMPARE(window->choice(QStringLiteral("cbxCmpPYR"))->maxVisibleItems(), 13);

        // F1 asks for the focused field's topic; the Help button for the window's.
        QList<int> topics;
        // The router is installed on the application and its handler collects topic numbers.
        // topicFor gives 81 for the rate field and 12 for the amortizing-method list, and the Help
        // button sends the window's topic, 8.
        HelpRouter router;
        router.installOn(qApp);
        router.setHandler(
            [&topics](const HelpRouter::Request& request) { topics << request.topic; });
        QCOMPARE(HelpRouter::topicFor(window->field(QStringLiteral("oedRate"))), 81);
        QCOMPARE(HelpRouter::topicFor(window->choice(QStringLiteral("cbxAmortMthd"))), 12);
        Press(*window, "btnHelp");
        // The handler is cleared before the comparison, so only the topic sent by the Help press
        // is in the list.
        router.setHandler({});
        QCOMPARE(topics, QList<int>{8});

        window->resize(600, 700);
        // After a resize to 600x700, resetToDefaultSize must return to defaultSize. Closing then
        // stores that size under LoanCalc1, with keys spelled "width" and "Height" exactly.
        window->resetToDefaultSize();
        const QSize size = window->defaultSize();
        QCOMPARE(window->size(), size);
        window->close();
        QTRY_VERIFY(m_app->main->windowTable().openCount() == 0);
        QCOMPARE(m_app->settings.store().ReadInteger("LoanCalc1", "width", 0), size.width());
        QCOMPARE(m_app->settings.store().ReadInteger("LoanCalc1", "Height", 0), size.height());
        // Closing also removes the window's entry from the Windows menu.
        QVERIFY(m_app->main->windowsMenu()->actions().isEmpty());
    }

    void regionalMasksReplaceTheDesignedFormats() {
        calvora::TRegionalSettings regional = calvora::TRegionalSettings::UnitedStates();
        // Changing the country code of US regional settings yields masks that differ from the
        // designed formats. The window's money, count and rate fields must take their Digits,
        // RightInfo and Decimals from app.masks.
        regional.CountryCode = 49;
        const calvora::TMasks masks(regional);
        m_app->app.masks = &masks;
        TCalcWindow* window = openLoan();
        const calvora::TNumberMask& money = masks.MoneyMask();
        QCOMPARE(window->field(QStringLiteral("oedPV"))->editFormat().Digits, money.Digits);
        QCOMPARE(window->field(QStringLiteral("oedInterest"))->editFormat().RightInfo,
                 QString::fromStdString(money.RightInfo));
        QCOMPARE(window->field(QStringLiteral("oedNumPmts"))->editFormat().Digits,
                 masks.CountMask().Digits);
        QCOMPARE(window->field(QStringLiteral("oedDefaultRate"))->editFormat().Decimals,
                 masks.RateMask().Decimals);
        window->close();
        QTRY_VERIFY(m_app->main->windowTable().openCount() == 0);
        // masks lives on this slot's stack, so app.masks is set back to null before it goes out of
        // scope.
        m_app->app.masks = nullptr;
    }

    void buttonHintsFollowTheMainWindowsOption() {
        // One toggle from the fixture's starting state turns button hints off, and a window opened
        // afterwards has no tooltip on Calc.
        m_app->main->toggleOption(TfrmCalvoraMain::Option::ShowButtonHints);
        QVERIFY(!m_app->main->isOptionChecked(TfrmCalvoraMain::Option::ShowButtonHints));
        TCalcWindow* window = openLoan();
        QVERIFY(window->findChild<QPushButton*>("btnCalc")->toolTip().isEmpty());
    }

    void resetClearsTheValuesUnlessDefaultsApply() {
        TCalcWindow* window = openLoan();
        typeLoan(*window);
        Press(*window, "btnCalc");
        window->choice(QStringLiteral("cbxAmortMthd"))->setCurrentIndex(1);
        // With no defaults in force, Reset zeroes the inputs, returns the amortizing method to
        // index 0 and puts focus in the amount field for the next entry.
        Press(*window, "btnReset");
        QCOMPARE(FieldValue(*window, "oedPV"), 0.0);
        QCOMPARE(FieldValue(*window, "oedRate"), 0.0);
        QCOMPARE(FieldValue(*window, "oedPmt"), 0.0);
        QCOMPARE(window->choice(QStringLiteral("cbxAmortMthd"))->currentIndex(), 0);
        QVERIFY(window->field(QStringLiteral("oedPV"))->hasFocus());
    }

    void withoutRestoreAWindowOpensWhereCopyOneWasSaved() {
        m_app->settings.store().WriteBounds("LoanCalc1", {120, 90, 420, 480});
        m_app->settings.store().WriteBounds("LoanCalc2", {300, 200, 430, 490});
        TCalcWindow* first = openLoan();
        QCOMPARE(first->size(), QSize(420, 480));
        // After the toggle, the second copy still gets the key LoanCalc2 but opens at copy 1's
        // saved size, 420x480, rather than its own 430x490.
        m_app->main->toggleOption(TfrmCalvoraMain::Option::RestorePositions);
        TCalcWindow* second = openLoan();
        QCOMPARE(second->positionKey(), QStringLiteral("LoanCalc2"));
        QCOMPARE(second->size(), QSize(420, 480));
    }

    // A report never pairs the inputs on screen with the results of earlier inputs: Copy
    // and Print calculate first when an input changed since the last Calc.
    void reportsCalculateChangedInputsFirst_data() {
        QTest::addColumn<QString>("button");
        // The same check runs once through Copy and once through Print.
        QTest::newRow("copy") << "btnCopy";
        QTest::newRow("print") << "btnPrint";
    }

    void reportsCalculateChangedInputsFirst() {
        QFETCH(QString, button);
        TCalcWindow* window = openLoan();
        typeLoan(*window, QStringLiteral("7"));
        Press(*window, "btnCalc");
        QCOMPARE(FieldValue(*window, "oedPmt"), kPayment7);
        TypeInto(*window, "oedPV", QStringLiteral("250000"));
        // Tab leaves the amount field as a user would. The edited 250000 then matches no
        // calculation, which resultsMatchInputs reports.
        QTest::keyClick(window->field(QStringLiteral("oedPV")), Qt::Key_Tab);
        QVERIFY(!window->resultsMatchInputs());
        Press(*window, qPrintable(button));
        QVERIFY(m_app->prompts.failed.isEmpty());
        // The report button calculates first: 250,000 at 7 % gives 1663.26 a month and 348,769.07
        // interest. The report must hold those and neither of the earlier 665.30 and 139,510.98.
        QCOMPARE(FieldValue(*window, "oedPmt"), kPayment7Of250k);
        QCOMPARE(FieldValue(*window, "oedInterest"), 348769.07);
        QVERIFY(window->resultsMatchInputs());
        // The print case renders the recorded print output to text, so both buttons go through the
        // same contains checks.
        const QString report =
            button == QLatin1String("btnCopy")
                ? m_app->output.copied.value(0)
                : QString::fromStdString(calvora::RenderReportText(m_app->output.printed));
        QVERIFY2(report.contains(QStringLiteral("$250,000.00")), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("$1,663.26")), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("$348,769.07")), qPrintable(report));
        QVERIFY(!report.contains(QStringLiteral("$665.30")));
        QVERIFY(!report.contains(QStringLiteral("$139,510.98")));
    }

    // When that calculation fails, the message says so and nothing is copied or printed.
    void aFailedCalculationStopsTheReport_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("notDone");
        QTest::newRow("copy") << "btnCopy"
                              << "Nothing was copied: the values changed since the last "
                                 "calculation.";
        QTest::newRow("print") << "btnPrint"
                               << "Nothing was printed: the values changed since the last "
                                  "calculation.";
    }

    // Two zero inputs make the calculation before the report fail. The single prompt is the solver
    // message, a blank line and the row's notice, and neither clipboard nor print output receives
    // anything.
    void aFailedCalculationStopsTheReport() {
        QFETCH(QString, button);
        QFETCH(QString, notDone);
        TCalcWindow* window = openLoan();
        typeLoan(*window, QStringLiteral("7"));
        Press(*window, "btnCalc");
        TypeInto(*window, "oedPV", QStringLiteral("0"));
        TypeInto(*window, "oedRate", QStringLiteral("0"));
        Press(*window, qPrintable(button));
        QCOMPARE(m_app->prompts.failed,
                 QStringList{QStringLiteral("Too many unknowns. Enter only one zero value.\n\n") +
                             notDone});
        QVERIFY(m_app->output.copied.isEmpty());
        QVERIFY(m_app->output.printed.empty());
        QVERIFY(!window->resultsMatchInputs());
    }

    // Results the settings do not keep are shown as not yet calculated after a restart, and
    // a report then calculates them from the restored values first.
    void afterARestartResultsAreNotShownAsZero() {
        TCalcWindow* window = openLoan();
        typeLoan(*window, QStringLiteral("7"));
        Press(*window, "btnCalc");
        // Only the inputs and the payment come back after the close. The interest shows "not
        // calculated" rather than 0 until Copy calculates it from the restored values, then shows
        // and copies 139,510.98.
        QVERIFY(window->resultsCalculated());
        window->close();
        QTRY_VERIFY(m_app->main->windowTable().openCount() == 0);
        window = openLoan();
        QCOMPARE(FieldValue(*window, "oedPmt"), kPayment7);
        QVERIFY(!window->resultsCalculated());
        QCOMPARE(window->field(QStringLiteral("oedInterest"))->displayText(),
                 QStringLiteral("not calculated"));
        Press(*window, "btnCopy");
        QVERIFY(m_app->prompts.failed.isEmpty());
        QVERIFY(window->resultsCalculated());
        QCOMPARE(window->field(QStringLiteral("oedInterest"))->displayText(),
                 QStringLiteral("$139,510.98"));
        QVERIFY2(m_app->output.copied.value(0).contains(QStringLiteral("$139,510.98")),
                 qPrintable(m_app->output.copied.value(0)));
    }

    // A window reopens exactly where it was closed, run after run: its frame's position and
    // its inside's size are stored and given back, never the frame's position taken for the
    // inside's. Run under a window manager as well (QT_QPA_PLATFORM=xcb), where the frame is
    // real.
    void aWindowReopensWhereItWasClosed() {
        const QRect stored(120, 90, 420, 480);
        m_app->settings.store().WriteBounds(
            "LoanCalc1", {stored.x(), stored.y(), stored.width(), stored.height()});
        // Three runs catch drift. Each close must store the same Left, Top, width and Height the
        // window opened with, so an offset added on every reopen, such as a frame size, would show
        // by the second run.
        for (int run = 1; run <= 3; ++run) {
            TCalcWindow* window = openLoan();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // QTRY, because a window manager may place the frame only after the window is exposed.
            QTRY_COMPARE(window->frameGeometry().topLeft(), stored.topLeft());
            QCOMPARE(window->size(), stored.size());
            window->close();
            QTRY_VERIFY(m_app->main->windowTable().openCount() == 0);
            calvora::TAppInfoXML& store = m_app->settings.store();
            QCOMPARE(store.ReadInteger("LoanCalc1", "Left", 0), stored.x());
            QCOMPARE(store.ReadInteger("LoanCalc1", "Top", 0), stored.y());
            QCOMPARE(store.ReadInteger("LoanCalc1", "width", 0), stored.width());
            QCOMPARE(store.ReadInteger("LoanCalc1", "Height", 0), stored.height());
        }
    }

    void escTakesBackTypingThenCloses() {
        TCalcWindow* window = openLoan();
        TypeInto(*window, "oedPV", QStringLiteral("123"));
        TqvNumEdit* amount = window->field(QStringLiteral("oedPV"));
        // The first Esc takes back the typing (123 returns to 0) and the window stays open. The
        // second Esc, with nothing left to take back, closes it.
        QTest::keyClick(amount, Qt::Key_Escape);
        QCOMPARE(amount->value(), 0.0);
        QVERIFY(window->isVisible());
        QTest::keyClick(amount, Qt::Key_Escape);
        QTRY_VERIFY(m_app->main->windowTable().openCount() == 0);
    }
};

// Creates the application object the widgets need and runs each private slot in declaration order,
// with init before and cleanup after each one.
QTEST_MAIN(LoanCalcTest)
#include "loan_calc_test.moc"
