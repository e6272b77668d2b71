// The refinance window driven as a user would: the five steps to the verdict, the figures
// and the benefit chart, its data files (saved, reopened as from the command line, refused,
// failing the analysis), printing to PDF, copying, and the questions before losing edits.
#include "accelerator_test_support.h"
#include "app/refinance/refinance_figures_model.h"
#include "app/refinance/refinance_options_page.h"
#include "app/refinance/refinance_results_page.h"
#include "app/refinance/refinance_window.h"
#include "app/shell/app_context.h"
#include "app/shell/app_language.h"
#include "app/shell/help_catalog.h"
#include "app/shell/help_router.h"
#include "app/widgets/num_edit.h"
#include "calc_window_test_support.h"

#include <memory>

#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

namespace {

// The plan of the figures below, worked out apart from the program (Python, decimal
// arithmetic, a textbook amortization loop with cent rounding): 150000 left over 300 months
// at 7.5 % (payment 1108.49) against 150000 over 360 months at 6 % (payment 899.33), 1 point
// paid in cash, 2500 closing costs, sold after 10 years, 28 % tax, no discounting. After tax
// the interest saved first covers the 3580 of costs in month 28.
struct Plan {
    // Defaults are what walkToTheVerdict enters when no plan is given, so calculated() and every
    // figure checked below rest on them. Closing costs and points come to 4000: 1 % of 150000 is
    // 1500, plus 2500. Payment savings per year come to 2509.92: (1108.49 − 899.33) × 12.
    const char* asset = "Maple Street";
    double years = 10;
    double tax = 28;
    const char* currentLender = "First Bank";
    double balance = 150000;
    double remaining = 300;
    double currentRate = 7.5;
    const char* possibleLender = "Second Bank";
    double amount = 150000;
    double payments = 360;
    double newRate = 6;
    double points = 1;
    double closing = 2500;
};

// Looks a control up by objectName and gives null if none matches, so renaming a control in the
// window breaks these lookups.
TqvNumEdit* Number(QWidget& window, const char* name) {
    return window.findChild<TqvNumEdit*>(QString::fromLatin1(name));
}

QLineEdit* Name(QWidget& window, const char* name) {
    return window.findChild<QLineEdit*>(QString::fromLatin1(name));
}

QComboBox* List(QWidget& window, const char* name) {
    return window.findChild<QComboBox*>(QString::fromLatin1(name));
}

// Checks that the button exists and is enabled before clicking. A click on a disabled button would
// do nothing and hide the real cause of a later failure.
void Click(QWidget& window, const char* button) {
    auto* control = window.findChild<QPushButton*>(QString::fromLatin1(button));
    QVERIFY2(control != nullptr, button);
    QVERIFY2(control->isEnabled(), button);
    QTest::mouseClick(control, Qt::LeftButton);
}

QString Narrative(TadvRefinance& window) {
    return window.results().narrative()->toPlainText();
}

// Scans column 0 for an exact label and returns the text in column 1 of that row. Gives an empty
// string when no row matches, as after a failed Calc that empties the model.
QString Figure(TadvRefinance& window, const QString& label) {
    const TRefinanceFiguresModel& model = window.results().figures();
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.data(model.index(row, 0)).toString() == label)
            return model.data(model.index(row, 1)).toString();
    return {};
}

// An empty array means the file could not be opened. theDataFileDoesNotFollowTheLanguage rejects
// that case before comparing.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives the name of the first scatter series, or an empty string if the chart has none.
QString BreakEvenName(TadvRefinance& window) {
    for (QAbstractSeries* series : window.results().chart()->series())
        if (qobject_cast<QScatterSeries*>(series) != nullptr)
            return series->name();
    return {};
}

// Installs the program's catalogues of a language and lets the windows take their texts.
void Speak(TAppLanguage& language, const char* code) {
    QVERIFY(language.apply(QString::fromLatin1(code)));
    // Delivers the posted LanguageChange events at once, so every widget has retranslated before
    // the next check reads its text.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

// Writes raw bytes, which the file tests use to plant a file the window must refuse.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class RefinanceWindowTest : public QObject {
    Q_OBJECT

private:
    // Recreated by init before each test function and each data row, so the recorded prompts,
    // output and settings never carry over between tests.
    std::unique_ptr<ToolWindowTestContext> m_context;

    // pending opens a data file as a command-line start would. copy is the copy number shown in
    // the title.
    std::unique_ptr<TadvRefinance> openWindow(const QString& pending = {}, int copy = 1) {
        auto window = std::make_unique<TadvRefinance>(nullptr, m_context->tool());
        // The unique_ptr owns the window. Deleting it on close as well would destroy it twice.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        ToolWindowSetup setup;
        setup.copy = copy;
        setup.pendingDataFile = pending;
        // Window positions are neither read from nor written to the settings, so geometry never
        // leaks between tests.
        setup.restorePositions = false;
        setup.savePositions = false;
        window->setupWindow(setup);
        return window;
    }

    // The user's path: each page filled in turn and left with Next; Next on the last input
    // page reads "&Calc" and calculates.
    static void walkToTheVerdict(TadvRefinance& window, const Plan& plan = {}) {
        // Fails early if the walk does not start on the General page.
        QCOMPARE(window.currentPage(), int(TadvRefinance::GeneralPage));
        QTest::keyClicks(Name(window, "edtAssetName"), QString::fromLatin1(plan.asset));
        Number(window, "oedYearsUntilSale")->setValue(plan.years);
        Number(window, "oedTaxBracket")->setValue(plan.tax);
        Click(window, "btnNext");
        QCOMPARE(window.currentPage(), int(TadvRefinance::CurrentPage));
        QTest::keyClicks(Name(window, "edtCurrentLender"), QString::fromLatin1(plan.currentLender));
        Number(window, "oedCurrentBalance")->setValue(plan.balance);
        Number(window, "oedPeriodsRemaining")->setValue(plan.remaining);
        Number(window, "oedCurrentRate")->setValue(plan.currentRate);
        Click(window, "btnNext");
        QCOMPARE(window.currentPage(), int(TadvRefinance::PossiblePage));
        // The Next button turns into Calc only on the last input page.
        QCOMPARE(window.findChild<QPushButton*>("btnNext")->text(), QStringLiteral("&Calc"));
        QTest::keyClicks(Name(window, "edtPossibleLender"),
                         QString::fromLatin1(plan.possibleLender));
        Number(window, "oedNewPV")->setValue(plan.amount);
        Number(window, "oedNumPmts")->setValue(plan.payments);
        Number(window, "oedNewRate")->setValue(plan.newRate);
        Number(window, "oedPoints")->setValue(plan.points);
        Number(window, "oedClosingCosts")->setValue(plan.closing);
        // On the last input page this click runs the calculation.
        Click(window, "btnNext");
    }

    std::unique_ptr<TadvRefinance> calculated() {
        auto window = openWindow();
        walkToTheVerdict(*window);
        return window;
    }

private slots:
    // A fresh context per test function and data row.
    void init() { m_context = std::make_unique<ToolWindowTestContext>(); }
    void cleanup() { m_context.reset(); }

    // Checks the state of an untouched window: first page, Prior disabled, each list at its
    // starting choice, zero balance and no narrative.
    void aNewWindowShowsTheInitialChoices() {
        auto window = openWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("Refinance Adviser 1"));
        QCOMPARE(window->currentPage(), int(TadvRefinance::GeneralPage));
        QVERIFY(!window->priorAction()->isEnabled());
        QVERIFY(!window->findChild<QPushButton*>("btnPrior")->isEnabled());
        QCOMPARE(window->findChild<QPushButton*>("btnNext")->text(), QStringLiteral("Ne&xt"));
        const std::pair<const char*, const char*> lists[] = {
            {"cbxDeductible", "Deductible"}, {"cbxPointsAre", "With First"},
            {"cbxInvestDifference", "No"},   {"cbxCurrentPYR", "Monthly"},
            {"cbxPossiblePYR", "Monthly"},
        };
        for (const auto& [name, text] : lists)
            QCOMPARE(List(*window, name)->currentText(), QString::fromLatin1(text));
        QCOMPARE(Number(*window, "oedCurrentBalance")->value(), 0.0);
        QVERIFY(Narrative(*window).isEmpty());
        window->showPage(TadvRefinance::OptionsPage);
        auto* options = window->findChild<TRefinanceOptionsPage*>();
        QVERIFY(options->choice(0)->isChecked()); // Last entered calculation
        QVERIFY(options->choice(4)->isChecked()); // Publisher's
        // On the Options page, Print, Next and Prior are all disabled.
        QVERIFY(!window->findChild<QPushButton*>("btnPrint")->isEnabled());
        QVERIFY(!window->nextAction()->isEnabled());
        QVERIFY(!window->priorAction()->isEnabled());
    }

    // Walks the default Plan and checks the verdict, the figures and the chart against the
    // independently worked values.
    void theFiveStepsLeadToTheVerdict() {
        auto window = calculated();
        // Any failure message is printed, so an unexpected prompt explains the failure.
        QVERIFY2(m_context->prompts.failed.isEmpty(),
                 qPrintable(m_context->prompts.failed.join('\n')));
        QCOMPARE(window->currentPage(), int(TadvRefinance::ResultsPage));
        const QString narrative = Narrative(*window);
        QVERIFY(narrative.contains(QStringLiteral("By the time you sell after 10 years")));
        QVERIFY(narrative.contains(QStringLiteral("Bottom line?")));
        QVERIFY(narrative.contains(QStringLiteral("NOT discounted")));
        // The results page is the last step: Next is off and Prior is on.
        QVERIFY(!window->nextAction()->isEnabled());
        QVERIFY(window->priorAction()->isEnabled());

        QCOMPARE(Figure(*window, QStringLiteral("Current payment (Monthly)")),
                 QStringLiteral("$1,108.49"));
        QCOMPARE(Figure(*window, QStringLiteral("Possible payment (Monthly)")),
                 QStringLiteral("$899.33"));
        QCOMPARE(Figure(*window, QStringLiteral("Payment savings per year")),
                 QStringLiteral("$2,509.92"));
        QCOMPARE(Figure(*window, QStringLiteral("Closing costs and points")),
                 QStringLiteral("$4,000.00"));
        QCOMPARE(Figure(*window, QStringLiteral("Break-even")), QStringLiteral("Month 28"));

        // The chart: 121 monthly points from -3580 to 10205.85 over ten years, and the
        // break-even mark at month 28.
        QChart* chart = window->results().chart();
        // A series counts as the curve only if it has more than two points and is not a scatter
        // series. The one scatter series is taken as the break-even mark.
        QLineSeries* curve = nullptr;
        QScatterSeries* mark = nullptr;
        for (QAbstractSeries* series : chart->series()) {
            if (auto* line = qobject_cast<QLineSeries*>(series);
                line != nullptr && line->count() > 2 &&
                qobject_cast<QScatterSeries*>(series) == nullptr)
                curve = line;
            if (auto* scatter = qobject_cast<QScatterSeries*>(series))
                mark = scatter;
        }
        QVERIFY(curve != nullptr);
        // 121 points are months 0 through 120. x is in years, so point 120 sits at 10.0.
        QCOMPARE(curve->count(), 121);
        QCOMPARE(curve->at(0).y(), -3580.0);
        // A half-cent tolerance covers rounding in the final value.
        QVERIFY(qAbs(curve->at(120).y() - 10205.8544) < 0.005);
        QCOMPARE(curve->at(120).x(), 10.0);
        QVERIFY(mark != nullptr);
        QCOMPARE(mark->count(), 1);
        // Month 28 is plotted in years: 28 / 12.
        QCOMPARE(mark->at(0).x(), 28 / 12.0);
        QVERIFY(mark->name().contains(QStringLiteral("month 28")));

        // Prior walks back; the Navigate menu jumps without calculating.
        window->priorAction()->trigger();
        QCOMPARE(window->currentPage(), int(TadvRefinance::PossiblePage));
        // The rate is changed, but the Navigate menu only switches pages. The narrative must stay
        // identical because nothing was recalculated.
        Number(*window, "oedNewRate")->setValue(5);
        window->navigateAction(TadvRefinance::ResultsPage)->trigger();
        QCOMPARE(Narrative(*window), narrative);
    }

    void countsAboveTheRangeAreRefused() {
        auto window = openWindow();
        window->showPage(TadvRefinance::PossiblePage);
        // 40000 payments lies outside the field's range, so Next reports it and stays on the page.
        Number(*window, "oedNumPmts")->setValue(40000);
        window->nextAction()->trigger();
        QCOMPARE(m_context->prompts.failed,
                 QStringList{QStringLiteral("Value is not within required range")});
        QCOMPARE(window->currentPage(), int(TadvRefinance::PossiblePage));
    }

    // A failed Calc shows its message, stays on the page and leaves no narrative of other
    // values behind; Copy recalculates before copying.
    void aFailedCalcLeavesNoStaleNarrative() {
        // Starts from a finished calculation, so any stale narrative would still be visible.
        auto window = calculated();
        window->showPage(TadvRefinance::PossiblePage);
        // Zero payments makes Calc fail. The narrative, figures table and chart series must all be
        // emptied, not kept from the earlier run.
        Number(*window, "oedNumPmts")->setValue(0);
        window->nextAction()->trigger();
        QCOMPARE(m_context->prompts.failed, QStringList{QStringLiteral("No Zero Values allowed.")});
        QCOMPARE(window->currentPage(), int(TadvRefinance::PossiblePage));
        QVERIFY(Narrative(*window).isEmpty());
        QCOMPARE(window->results().figures().rowCount(), 0);
        QVERIFY(window->results().chart()->series().isEmpty());

        // Copy recalculates first. With zero payments still entered it fails a second time and
        // copies nothing.
        window->copy();
        QVERIFY(m_context->output.copied.isEmpty());
        QCOMPARE(m_context->prompts.failed.size(), 2);
        // With 240 payments the recalculation succeeds. Exactly one text is copied, and the
        // narrative is rebuilt.
        Number(*window, "oedNumPmts")->setValue(240);
        window->copy();
        QCOMPARE(m_context->output.copied.size(), 1);
        QVERIFY(m_context->output.copied.first().contains(QStringLiteral("Bottom line?")));
        QVERIFY(!Narrative(*window).isEmpty());
    }

    void saveThenReopenFromTheCommandLine() {
        QTemporaryDir dir;
        const QString plan = dir.filePath(QStringLiteral("plan.ref"));
        QString narrative;
        {
            auto window = calculated();
            narrative = Narrative(*window);
            // Saving "plan" without an extension writes plan.ref. The file becomes current, the
            // title shows its name, it heads the recent list and the window is no longer modified.
            QVERIFY(window->saveAsFile(dir.filePath(QStringLiteral("plan"))));
            QVERIFY(QFile::exists(plan));
            QCOMPARE(window->currentFile(), plan);
            QCOMPARE(window->windowTitle(), QStringLiteral("Refinance Adviser 1 - [plan.ref]"));
            QCOMPARE(window->recentFileItem(0)->text(), QStringLiteral("1. ") + plan);
            QVERIFY(!window->modified());
            // Another calculation stays this window's; the named file still opens as it is.
            Number(*window, "oedNewRate")->setValue(5.5);
            window->showPage(TadvRefinance::PossiblePage);
            window->nextAction()->trigger();
            // The inner scope destroys this window before the main-window fixture is created.
            QVERIFY(window->close());
        }
        // The program started with the file's name: the main window opens it (its window
        // table starts without the latest calculation of the window above).
        CalcWindowFixture app;
        // Opening the file through the main window places it in copy slot 1. Its narrative must
        // equal the one computed before the save.
        app.main->openDataFile(plan);
        auto* window = qobject_cast<TadvRefinance*>(
            app.main->windowTable().slot(ToolKind::Refinance, 1).window.data());
        QVERIFY(window != nullptr);
        QVERIFY2(app.prompts.failed.isEmpty(), qPrintable(app.prompts.failed.join('\n')));
        QCOMPARE(window->currentFile(), plan);
        QCOMPARE(window->windowTitle(), QStringLiteral("Refinance Adviser 1 - [plan.ref]"));
        QCOMPARE(Name(*window, "edtAssetName")->text(), QStringLiteral("Maple Street"));
        QCOMPARE(Number(*window, "oedNewRate")->value(), 6.0);
        QCOMPARE(Narrative(*window), narrative);
    }

    // The launch button and the menu item open the window, two copies at the most.
    void theMainWindowOpensTwoCopies() {
        {
            // The launch button and the launch action each open one copy, numbered 1 and 2.
            CalcWindowFixture app;
            QToolButton* button = app.main->launchButton(ToolKind::Refinance);
            QVERIFY(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
            app.main->launchAction(ToolKind::Refinance)->trigger();
            const QString titles[] = {QStringLiteral("Refinance Adviser 1"),
                                      QStringLiteral("Refinance Adviser 2")};
            for (int copy = 1; copy <= 2; ++copy) {
                auto* window = qobject_cast<TadvRefinance*>(
                    app.main->windowTable().slot(ToolKind::Refinance, copy).window.data());
                QVERIFY(window != nullptr);
                QCOMPARE(window->windowTitle(), titles[copy - 1]);
            }
            // A third launch opens nothing and only informs the user that the maximum is shown.
            app.main->launchAction(ToolKind::Refinance)->trigger();
            QCOMPARE(app.prompts.informed,
                     QStringList{QStringLiteral("Maximum number of this calculator displayed.")});
        }
    }

    void aFailedSaveChangesNothing() {
        QTemporaryDir dir;
        auto window = calculated();
        // A successful save first gives a current file, title and recent list to compare against.
        QVERIFY(window->saveAsFile(dir.filePath(QStringLiteral("plan.ref"))));
        Number(*window, "oedClosingCosts")->setValue(3000);
        QVERIFY(window->modified());
        const auto recent = window->buffer().RecentFiles();
        const QString title = window->windowTitle();
        // The missing folder makes the save fail. One warning appears: the fixed heading followed
        // by further detail. The current file, title, modified flag and recent list stay as they
        // were.
        QVERIFY(!window->saveAsFile(dir.filePath(QStringLiteral("missing/folder/other.ref"))));
        QCOMPARE(m_context->prompts.warned.size(), 1);
        const QString said = m_context->prompts.warned.first();
        QVERIFY(said.startsWith(QStringLiteral("This file was not saved.\n\n")));
        QVERIFY(said.size() > QStringLiteral("This file was not saved.\n\n").size());
        QCOMPARE(window->currentFile(), dir.filePath(QStringLiteral("plan.ref")));
        QCOMPARE(window->windowTitle(), title);
        QVERIFY(window->modified());
        QVERIFY(window->buffer().RecentFiles() == recent);
    }

    // A file whose values fail the analysis opens: its values are shown, it becomes the
    // current file, the message is shown and no narrative is left.
    void aFileFailingTheAnalysisIsShown() {
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("broken.ref"));
        {
            // Saved from a fresh window with only the asset name and balance filled in, so the
            // analysis fails when the file is opened.
            auto writer = openWindow();
            Name(*writer, "edtAssetName")->setText(QStringLiteral("Cabin"));
            Number(*writer, "oedCurrentBalance")->setValue(90000);
            QVERIFY(writer->saveAsFile(broken));
            QVERIFY(writer->close());
        }
        auto window = calculated();
        // Opening into a calculated window still loads the file's values and makes it current and
        // unmodified, reports one failure and clears the narrative.
        window->openNamedFile(broken);
        QCOMPARE(m_context->prompts.failed.size(), 1);
        QCOMPARE(window->currentFile(), broken);
        QVERIFY(window->windowTitle().endsWith(QStringLiteral("[broken.ref]")));
        QCOMPARE(Name(*window, "edtAssetName")->text(), QStringLiteral("Cabin"));
        QCOMPARE(Number(*window, "oedCurrentBalance")->value(), 90000.0);
        QVERIFY(Narrative(*window).isEmpty());
        QVERIFY(!window->modified());
    }

    void unreadableAndMissingFilesAreReported_data() {
        QTest::addColumn<bool>("fromCommandLine");
        QTest::newRow("opened in the window") << false;
        QTest::newRow("named on the command line") << true;
    }
    // The same unreadable file is tried through both entry points.
    void unreadableAndMissingFilesAreReported() {
        QFETCH(bool, fromCommandLine);
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("bad.ref"));
        WriteBytes(bad, "not a refinance file");
        std::unique_ptr<TadvRefinance> window;
        if (fromCommandLine) {
            window = openWindow(bad);
        } else {
            window = calculated();
            window->openNamedFile(bad);
        }
        // Either way one failure appears. It starts with "Version Mismatch" and ends with the path
        // in native separators. No current file is set and the title stays plain.
        QCOMPARE(m_context->prompts.failed.size(), 1);
        QVERIFY(m_context->prompts.failed.first().startsWith(QStringLiteral("Version Mismatch")));
        QVERIFY(m_context->prompts.failed.first().endsWith(QDir::toNativeSeparators(bad)));
        QVERIFY(window->currentFile().isEmpty());
        QCOMPARE(window->windowTitle(), QStringLiteral("Refinance Adviser 1"));
        if (!fromCommandLine) {
            // In the open window the values from before the bad open survive. A file that does not
            // exist is reported as information, not as a failure.
            QCOMPARE(Name(*window, "edtAssetName")->text(), QStringLiteral("Maple Street"));
            window->openNamedFile(dir.filePath(QStringLiteral("gone.ref")));
            QCOMPARE(m_context->prompts.informed,
                     QStringList{QStringLiteral("Invalid file or file not found.")});
        } else {
            // Through a command-line start in copy 2, a missing file adds a second failure message
            // instead.
            auto missing = openWindow(dir.filePath(QStringLiteral("gone.ref")), 2);
            QCOMPARE(m_context->prompts.failed.size(), 2);
        }
    }

    void aDroppedFileOpens() {
        QTemporaryDir dir;
        const QString plan = dir.filePath(QStringLiteral("dropped.ref"));
        {
            auto window = calculated();
            QVERIFY(window->saveAsFile(plan));
            QVERIFY(window->close());
        }
        auto window = openWindow();
        // Resetting empties the fields, so any values seen after the drop come from the file.
        window->reset();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(plan)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        // The drag must be accepted on entering, or the drop would not be delivered as an open.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        // The drop opens the file, makes it current and calculates it, so a narrative appears.
        QCOMPARE(window->currentFile(), plan);
        QCOMPARE(Name(*window, "edtAssetName")->text(), QStringLiteral("Maple Street"));
        QVERIFY(!Narrative(*window).isEmpty());
    }

    void unsavedEditsOfANamedFileAskBeforeClosing_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << int(QMessageBox::No);
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("cancel") << int(QMessageBox::Cancel);
    }
    // Yes saves, No closes without saving, Cancel keeps the window open with the edit.
    void unsavedEditsOfANamedFileAskBeforeClosing() {
        QFETCH(int, answer);
        QTemporaryDir dir;
        const QString plan = dir.filePath(QStringLiteral("plan.ref"));
        auto window = calculated();
        QVERIFY(window->saveAsFile(plan));
        // Closing with no edits asks nothing. The asked list stays empty until the edited close
        // below.
        QVERIFY(window->close()); // nothing edited: no question
        QVERIFY(m_context->prompts.asked.isEmpty());
        window = openWindow(plan);
        // Editing a window opened from the named file makes closing ask once.
        Number(*window, "oedClosingCosts")->setValue(4200);
        m_context->prompts.choice = static_cast<QMessageBox::StandardButton>(answer);
        window->show();
        // close returns false only for Cancel.
        QCOMPARE(window->close(), answer != QMessageBox::Cancel);
        QCOMPARE(m_context->prompts.asked,
                 QStringList{QStringLiteral("Do you want to save changes?")});
        // Cancel keeps the window and its edit. Answering No then lets it close.
        if (answer == QMessageBox::Cancel) {
            QCOMPARE(Number(*window, "oedClosingCosts")->value(), 4200.0);
            m_context->prompts.choice = QMessageBox::No;
            QVERIFY(window->close());
        }
        // The reopened file holds 4200 only after Yes. Otherwise it keeps the saved 2500.
        auto reopened = openWindow(plan);
        QCOMPARE(Number(*reopened, "oedClosingCosts")->value(),
                 answer == QMessageBox::Yes ? 4200.0 : 2500.0);
    }

    // With "Last.ref" in the program's folder a new window opens and calculates it, lists
    // it among the recent files and keeps the plain caption.
    void theQuickFileOpensAtStart() {
        // Built by plain concatenation, so the settings folder string must end with a separator.
        const QString quick = m_context->settings.folder() + QStringLiteral("Last.ref");
        {
            auto window = calculated();
            QCOMPARE(window->quickFile(), quick);
            QVERIFY(window->saveAsFile(quick));
            QVERIFY(window->close());
        }
        // A new window loads and calculates the quick file without adopting it as the current
        // file: the title stays plain and the file is still listed as recent entry 1.
        auto window = openWindow();
        QVERIFY(m_context->prompts.failed.isEmpty());
        QCOMPARE(window->windowTitle(), QStringLiteral("Refinance Adviser 1"));
        QVERIFY(window->currentFile().isEmpty());
        QCOMPARE(Name(*window, "edtAssetName")->text(), QStringLiteral("Maple Street"));
        QVERIFY(Narrative(*window).contains(QStringLiteral("Bottom line?")));
        QCOMPARE(window->recentFileItem(0)->text(), QStringLiteral("1. ") + quick);
    }

    void aSecondWindowStartsFromTheFirstsCalculation() {
        auto first = calculated();
        // Copy 2 starts from copy 1's calculated values.
        auto second = openWindow({}, 2);
        QCOMPARE(second->windowTitle(), QStringLiteral("Refinance Adviser 2"));
        QCOMPARE(Number(*second, "oedCurrentBalance")->value(), 150000.0);
        // The balance is unchanged after copy 1 is closed and destroyed, so copy 2 holds its own
        // values, not a view of the first window's.
        QVERIFY(first->close());
        first.reset();
        QCOMPARE(Number(*second, "oedCurrentBalance")->value(), 150000.0);
    }

    // Options chosen on the Options page are stored on leaving it and start the next window:
    // the local default rate and period reach the current loan, the period both loans.
    void localDefaultsStartTheNextWindow() {
        {
            auto window = openWindow();
            window->showPage(TadvRefinance::OptionsPage);
            auto* options = window->findChild<TRefinanceOptionsPage*>();
            // Choices 1 and 2 are the Defaults and Local options, per the inline notes.
            options->choice(1)->setChecked(true); // Defaults
            options->choice(2)->setChecked(true); // Local
            Number(*window, "oedDefaultRate")->setValue(6.5);
            List(*window, "cbxDefaultPYR")->setCurrentIndex(3); // Twice Monthly
            // Leaving the Options page stores the options and enables Print again.
            window->showPage(TadvRefinance::GeneralPage);
            QVERIFY(window->findChild<QPushButton*>("btnPrint")->isEnabled());
            QVERIFY(window->close());
        }
        auto window = openWindow();
        // The next window starts with the local default options: not the last entered values, the
        // local rate and the Twice Monthly period on both loans.
        QVERIFY(!window->buffer().Options().LastEntered);
        QVERIFY(window->buffer().Options().Local);
        QCOMPARE(Number(*window, "oedCurrentRate")->value(), 6.5);
        QCOMPARE(List(*window, "cbxCurrentPYR")->currentIndex(), 3);
        QCOMPARE(List(*window, "cbxPossiblePYR")->currentIndex(), 3);
    }

    // The Help button opens the window's topic, or the Options page's there; F1 on a field
    // reaches the field's topic.
    void helpTopics() {
        auto window = openWindow();
        QList<int> topics;
        HelpRouter router;
        // The router is installed on the whole application. The handler records each requested
        // topic number.
        router.installOn(qApp);
        router.setHandler(
            [&topics](const HelpRouter::Request& request) { topics << request.topic; });
        Click(*window, "btnHelp");
        window->showPage(TadvRefinance::OptionsPage);
        Click(*window, "btnHelp");
        // Clearing the handler stops later help requests from being recorded before the lists are
        // compared.
        router.setHandler({});
        // The General page and the Options page each ask for their own topic.
        QCOMPARE(topics, (QList<int>{94, 301}));
        const std::pair<const char*, int> fields[] = {
            {"edtAssetName", 138},   {"cbxDeductible", 79},       {"oedYearsUntilSale", 80},
            {"oedDiscountRate", 84}, {"oedPeriodsRemaining", 64}, {"edtPossibleLender", 347},
            {"oedNumPmts", 157},     {"oedPenalty", 192},         {"btnNext", 175},
        };
        // Each field must resolve to its own topic number. The last two checks confirm that the
        // help catalogue holds both page topics.
        for (const auto& [name, topic] : fields)
            QCOMPARE(HelpRouter::topicFor(window->findChild<QWidget*>(QString::fromLatin1(name))),
                     topic);
        QVERIFY(FindHelpTopic(94) != nullptr);
        QVERIFY(FindHelpTopic(301) != nullptr);
    }

    void resetStartsAfresh() {
        QTemporaryDir dir;
        auto window = calculated();
        QVERIFY(window->saveAsFile(dir.filePath(QStringLiteral("plan.ref"))));
        // Reset drops the current file as well as the values, returns to the first page and clears
        // the narrative.
        window->reset();
        QCOMPARE(window->currentPage(), int(TadvRefinance::GeneralPage));
        QVERIFY(window->currentFile().isEmpty());
        QCOMPARE(window->windowTitle(), QStringLiteral("Refinance Adviser 1"));
        QCOMPARE(Number(*window, "oedCurrentBalance")->value(), 0.0);
        QVERIFY(Narrative(*window).isEmpty());
    }

    // The whole window in German after a language change, and English again after the next:
    // the texts expected are those of the German catalogue.
    void aLanguageChangeRetranslatesTheWindow() {
        auto window = calculated();
        window->showPage(TadvRefinance::GeneralPage);
        // The list is changed on a page without a Calc afterwards. After the language change it
        // must still sit at index 1.
        List(*window, "cbxInvestDifference")->setCurrentIndex(1); // not sent: no Calc since
        window->showPage(TadvRefinance::ResultsPage);
        TAppLanguage language;
        // From here the expected texts are those of the German catalogue.
        Speak(language, "de");
        auto* tabs = window->pages();
        const QString germanTabs[] = {"Allgemeine Angaben", "Bisheriges Darlehen", "Neues Darlehen",
                                      "Ergebnisse", "Optionen"};
        for (int i = 0; i < TadvRefinance::kPageCount; ++i)
            QCOMPARE(tabs->tabText(i), germanTabs[i]);
        QCOMPARE(window->windowTitle(), QStringLiteral("Umschuldungsberater 1"));
        QCOMPARE(window->findChild<QPushButton*>("btnPrior")->text(), QStringLiteral("&Zurück"));
        QCOMPARE(window->findChild<QPushButton*>("btnCopy")->text(), QStringLiteral("Kop&ieren"));
        QCOMPARE(window->navigateAction(TadvRefinance::ResultsPage)->text(),
                 QStringLiteral("&Erläuterung"));
        QCOMPARE(window->findChild<QMenuBar*>()->actions().first()->text(),
                 QStringLiteral("&Datei"));
        bool assetCaption = false;
        // The German caption is found through its buddy link to the asset field, not through an
        // object name.
        for (QLabel* label : window->findChildren<QLabel*>())
            assetCaption |= label->buddy() == Name(*window, "edtAssetName") &&
                            label->text() == QStringLiteral("&Finanziertes Objekt?:");
        QVERIFY(assetCaption);
        QComboBox* points = List(*window, "cbxPointsAre");
        QCOMPARE(points->itemText(1), QStringLiteral("Mitgetilgt"));
        QCOMPARE(List(*window, "cbxInvestDifference")->currentIndex(), 1); // the unsent row stays

        // The narrative, figures, break-even series name, chart title and column header all switch
        // language for the same calculation.
        const QString narrative = Narrative(*window);
        QVERIFY2(narrative.contains(QStringLiteral("Wenn Sie nach 10 Jahren verkaufen")),
                 qPrintable(narrative));
        QVERIFY(narrative.contains(QStringLiteral("Fazit: Ihre gesamte Netto-ERSPARNIS")));
        QVERIFY(!narrative.contains(QStringLiteral("Bottom line?")));
        QCOMPARE(Figure(*window, QStringLiteral("Amortisationszeitpunkt")),
                 QStringLiteral("Monat 28"));
        QCOMPARE(window->results()
                     .figures()
                     .data(window->results().figures().index(0, 0))
                     .toString()
                     .left(16),
                 QStringLiteral("Bisherige Rate ("));
        QCOMPARE(BreakEvenName(*window), QStringLiteral("Amortisation, Monat 28"));
        QCOMPARE(window->results().chart()->title(),
                 QStringLiteral("Nettovorteil der Umschuldung nach Steuern"));
        QCOMPARE(window->results().figures().headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Kennzahl"));
        auto* options = window->findChild<TRefinanceOptionsPage*>();
        QCOMPARE(options->choice(0)->text(), QStringLiteral("Letzte Eingaben"));

        // The copied text speaks the interface language.
        window->copy();
        QVERIFY2(m_context->prompts.failed.isEmpty(),
                 qPrintable(m_context->prompts.failed.join('\n')));
        QCOMPARE(m_context->output.copied.size(), 1);
        const QString copied = m_context->output.copied.first();
        QVERIFY(copied.startsWith(QStringLiteral("Umschuldungsberater\r\n")));
        QVERIFY(copied.contains(QStringLiteral("Allgemeine Angaben: \r\n")));
        QVERIFY(copied.contains(QStringLiteral("Fazit: ")));

        // Switching back to English restores every text checked above.
        Speak(language, "en");
        QCOMPARE(tabs->tabText(0), QStringLiteral("General Information"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Refinance Adviser 1"));
        QCOMPARE(window->findChild<QPushButton*>("btnPrior")->text(), QStringLiteral("Pr&ior"));
        QCOMPARE(points->itemText(1), QStringLiteral("Amortized"));
        QVERIFY(Narrative(*window).contains(QStringLiteral("By the time you sell after 10 years")));
        QVERIFY(Narrative(*window).contains(QStringLiteral("Bottom line?")));
        QCOMPARE(BreakEvenName(*window), QStringLiteral("Break-even, month 28"));
        QCOMPARE(options->choice(0)->text(), QStringLiteral("Last entered calculation"));
    }

    // Next reads "Berechnen" on the last input page; no two controls of a German page answer
    // the same Alt+letter.
    void germanPagesKeepTheirLettersApart() {
        auto window = openWindow();
        TAppLanguage language;
        Speak(language, "de");
        // Every page is shown and checked for two controls sharing one Alt letter. The failure
        // message names the page and the clashes.
        for (int page = 0; page < TadvRefinance::kPageCount; ++page) {
            window->showPage(page);
            const QStringList clashes = AcceleratorClashes(*window);
            QVERIFY2(clashes.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(page) +
                                                   clashes.join(QLatin1String("; "))));
        }
        window->showPage(TadvRefinance::PossiblePage);
        // The Calc label changes with the language but stays on the last input page.
        QCOMPARE(window->findChild<QPushButton*>("btnNext")->text(), QStringLiteral("Berech&nen"));
        Speak(language, "en");
        QCOMPARE(window->findChild<QPushButton*>("btnNext")->text(), QStringLiteral("&Calc"));
    }

    // A data file saved in German holds the same bytes as the one saved in English.
    void theDataFileDoesNotFollowTheLanguage() {
        QTemporaryDir dir;
        auto window = calculated();
        const QString english = dir.filePath(QStringLiteral("english.ref"));
        const QString german = dir.filePath(QStringLiteral("german.ref"));
        // The same calculation is saved once in each language. The two files must match byte for
        // byte.
        QVERIFY(window->saveAsFile(english));
        TAppLanguage language;
        Speak(language, "de");
        QVERIFY(window->saveAsFile(german));
        Speak(language, "en");
        const QByteArray bytes = ReadBytes(english);
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(ReadBytes(german), bytes);
    }

    void printGoesToThePdf() {
        QTemporaryDir dir;
        auto window = calculated();
        m_context->output.pdfFile = dir.filePath(QStringLiteral("plan.pdf"));
        // Printing goes to the PDF path set on the output record. The record holds the printed
        // pages and the job title, which is the window title.
        Click(*window, "btnPrint");
        QVERIFY(!m_context->output.printed.empty());
        QVERIFY(m_context->output.pdfWritten);
        QCOMPARE(m_context->output.jobTitle, QStringLiteral("Refinance Adviser 1"));
        if (!HavePdfToText())
            QSKIP("pdftotext is not installed");
        // simplified collapses the layout's runs of spaces and line breaks, so phrases match
        // however pdftotext spaced them.
        const QString text = PdfText(m_context->output.pdfFile).simplified();
        QVERIFY(text.contains(QStringLiteral("Refinance Adviser")));
        QVERIFY(text.contains(QStringLiteral("General Information:")));
        QVERIFY(text.contains(QStringLiteral("Maple Street")));
        QVERIFY(text.contains(QStringLiteral("$150,000.00")));
        QVERIFY(text.contains(QStringLiteral("By the time you sell after 10 years")));
        QVERIFY(text.contains(QStringLiteral("Bottom line?")));
    }
};

QTEST_MAIN(RefinanceWindowTest)
#include "refinance_window_test.moc"
