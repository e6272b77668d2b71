// The amortization schedule window driven as a user would: inputs, Calc, the fiscal-year
// tabs and their totals, the tool's data files, the quick file, CSV export, copying and
// printing.
#include "accelerator_test_support.h"
#include "app/amortization/amort_chart_page.h"
#include "app/amortization/amort_extras_page.h"
#include "app/amortization/amort_rows_model.h"
#include "app/amortization/amort_settings_form.h"
#include "app/amortization/amort_window.h"
#include "app/shell/app_context.h"
#include "app/shell/app_language.h"
#include "app/shell/help_router.h"
#include "app/widgets/num_edit.h"
#include "calc_window_test_support.h"

#include <cmath>
#include <memory>

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineSeries>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>

namespace {

using Column = TAmortRowsModel::Column;

// Monthly payment of an annuity: P r / (1 - (1 + r)^-n), worked out here, apart from the
// program, for 100000 over 360 months at 6 % a year.
double AnnuityPayment(double principal, double annualPercent, int count) {
    // Monthly rate 6 / 1200 = 0.005; 100000 × 0.005 / (1 − 1.005^−360) is about 599.55.
    const double r = annualPercent / 1200.0;
    return principal * r / (1.0 - std::pow(1.0 + r, -count));
}

// Closes the next modal dialog (the details asked before a print) with its Cancel.
void CancelNextDialog() {
    // A zero-delay timer fires only once the event loop runs, which is inside the modal dialog's
    // own loop, so the dialog is already open when it is closed.
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
}

// Sets the next loan settings dialog's year length to `position` and presses OK.
void ChooseYearLength(int position) {
    QTimer::singleShot(0, [position] {
        // If the active modal widget is not the loan settings form, nothing is changed.
        auto* form = qobject_cast<TAmortSimpleSettingsForm*>(QApplication::activeModalWidget());
        if (form == nullptr)
            return;
        form->yearLengthList()->setCurrentIndex(position);
        // accept() applies the choice as OK would.
        form->accept();
    });
}

} // namespace

class AmortWindowTest : public QObject {
    Q_OBJECT

private:
    // A fresh settings folder for every test, so no test starts from another's options.
    std::unique_ptr<ToolWindowTestContext> m_context;

    std::unique_ptr<TcalcAmortSimple> openWindow(const QString& pending = {}) {
        auto window = std::make_unique<TcalcAmortSimple>(nullptr, m_context->tool());
        // The unique_ptr owns the window, so close() must not delete it too.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        ToolWindowSetup setup;
        setup.pendingDataFile = pending;
        // With positions neither restored nor saved, stored bounds cannot move windows from one
        // test to the next.
        setup.restorePositions = false;
        setup.savePositions = false;
        window->setupWindow(setup);
        return window;
    }

    static void enterLoan(TcalcAmortSimple& window) {
        // These inputs are the basis of every expected figure below: 599.55 a month and 361 rows.
        window.findChild<TqvNumEdit*>("oedPV")->setValue(100000);
        window.findChild<TqvNumEdit*>("oedNumPmts")->setValue(360);
        window.findChild<TqvNumEdit*>("oedRate")->setValue(6);
        window.findChild<TqvNumEdit*>("oedPoints")->setValue(0);
        window.findChild<QDateEdit*>("oedOrgDate")->setDate(QDate(2024, 1, 15));
        window.findChild<QDateEdit*>("oedFirstPmtDate")->setDate(QDate(2024, 2, 15));
        window.findChild<QComboBox*>("cbxPYR")->setCurrentText(QStringLiteral("Monthly"));
        window.findChild<QComboBox*>("cbxCmpPYR")->setCurrentText(QStringLiteral("Monthly"));
    }

    // Static because it is called with the fixture passed in; it reaches the per-test context
    // through openWindow.
    static std::unique_ptr<TcalcAmortSimple> calculated(AmortWindowTest& test) {
        auto window = test.openWindow();
        enterLoan(*window);
        window->calc();
        return window;
    }

    static double Raw(TcalcAmortSimple& window, int line, Column column) {
        // Qt::UserRole gives the unformatted number, whereas the display role gives text such as
        // "$599.55".
        return window.rows()
            .data(window.rows().index(line, static_cast<int>(column)), Qt::UserRole)
            .toDouble();
    }

private slots:
    // QtTest calls init before and cleanup after each test slot, so every test gets a new settings
    // folder and prompts.
    void init() { m_context = std::make_unique<ToolWindowTestContext>(); }
    void cleanup() { m_context.reset(); }

    void calcShowsTheWholeSchedule() {
        auto window = calculated(*this);
        QVERIFY(m_context->prompts.failed.isEmpty());
        QVERIFY(window->resultsShown());
        // 361 rows: the Init/1 row plus 360 payments.
        QCOMPARE(window->rows().rowCount(), 361);
        QCOMPARE(window->rows().data(window->rows().index(0, 0)).toString(),
                 QStringLiteral("Init/1"));
        const double payment = AnnuityPayment(100000, 6, 360);
        QCOMPARE(std::round(payment * 100) / 100, 599.55);
        QCOMPARE(Raw(*window, 1, Column::Payment), 599.55);
        QCOMPARE(window->rows().data(window->rows().index(1, int(Column::Payment))).toString(),
                 QStringLiteral("$599.55"));
        QCOMPARE(window->rows().data(window->rows().index(1, int(Column::Date))).toString(),
                 QStringLiteral("02/15/2024"));
        // Calc stays disabled after a calculation until an input is edited, as
        // anEditHidesTheResults shows.
        QVERIFY(!window->findChild<QPushButton*>("btnCalc")->isEnabled());
        QVERIFY(window->findChild<QPushButton*>("btnPrint")->isEnabled());
        QCOMPARE(window->statusText(3), QStringLiteral("Last: 360"));
    }

    void yearTabsNameEveryFiscalYear() {
        auto window = calculated(*this);
        QTabBar* tabs = window->yearTabs();
        // "All" plus one tab per calendar year the payments touch, labelled 24 to 54: 31 years, so
        // tab i shows year i + 23.
        QCOMPARE(tabs->count(), 32);
        QCOMPARE(tabs->tabText(0), QStringLiteral("All"));
        for (int year = 24; year <= 54; ++year)
            QCOMPARE(tabs->tabText(year - 23), QString::number(year));
        QCOMPARE(tabs->currentIndex(), 0);
    }

    // Each year shows its own rows; the years' rows and payments add up to the whole.
    void yearTotalsAddUpToTheWhole() {
        auto window = calculated(*this);
        double allPayments = 0;
        for (int line = 0; line < window->rows().rowCount(); ++line)
            allPayments += Raw(*window, line, Column::Payment);
        int rows = 0;
        double payments = 0;
        double principal = 0;
        // Tab 0 is "All", so the loop starts at 1; every year's shown payments must match its
        // Selection totals within half a cent.
        for (int tab = 1; tab < window->yearTabs()->count(); ++tab) {
            window->selectYearTab(tab);
            QCOMPARE(window->yearTabs()->currentIndex(), tab);
            const calvora::TAmortTotals& year = window->buffer().Selection();
            double shown = 0;
            for (int line = 0; line < window->rows().rowCount(); ++line)
                shown += Raw(*window, line, Column::Payment);
            QVERIFY(std::abs(shown - double(year.Payments)) < 0.005);
            rows += window->rows().rowCount();
            payments += double(year.Payments);
            principal += double(year.Principal);
        }
        // The year tabs together hold every row of the whole schedule, including Init/1.
        QCOMPARE(rows, 361);
        QVERIFY(std::abs(payments - allPayments) < 0.01);
        QVERIFY(std::abs(principal - 100000) < 0.01);
        // 2024 holds eleven payments, February to December.
        window->selectYearTab(1);
        // 12 rows: the Init/1 row plus the eleven payments of the first year.
        QCOMPARE(window->rows().rowCount(), 12);
        QVERIFY(std::abs(double(window->buffer().Selection().Payments) - 11 * 599.55) < 0.005);
        window->selectYearTab(0);
        QCOMPARE(window->rows().rowCount(), 361);
    }

    void navigationKeysWrapThroughAll() {
        auto window = calculated(*this);
        QTabBar* tabs = window->yearTabs();
        // Ctrl+PageUp from "All" wraps to the last year, and Ctrl+PageDown from there wraps back
        // to "All".
        QTest::keyClick(window.get(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), tabs->count() - 1);
        QTest::keyClick(window.get(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 0);
        window->nextYear();
        // firstYear moves between "All" and the first year tab: from tab 1 it goes to 0, and from
        // 0 to 1.
        window->firstYear();
        QCOMPARE(tabs->currentIndex(), 0);
        window->firstYear();
        QCOMPARE(tabs->currentIndex(), 1);
        window->lastYear();
        // After lastYear, nextYear leaves the last tab current; only the keys wrap.
        window->nextYear();
        QCOMPARE(tabs->currentIndex(), tabs->count() - 1);
    }

    // The chart page draws the calculated schedule and goes back to its hint after an edit.
    void chartPageShowsTheSchedule() {
        auto window = calculated(*this);
        auto* pages = window->findChild<QTabWidget*>();
        pages->setCurrentIndex(TcalcAmortSimple::ChartPage);
        QChart* balance = window->chartPage()->balanceChart();
        QCOMPARE(balance->series().size(), 1);
        auto* line = qobject_cast<QLineSeries*>(balance->series().first());
        QVERIFY(line != nullptr);
        // One point per row: the balance falls from 100000 at the Init/1 point to under half a
        // cent at the last payment.
        QCOMPARE(line->count(), 361);
        QCOMPARE(line->at(0).y(), 100000.0);
        QVERIFY(std::abs(line->at(360).y()) < 0.005);
        // The x values are milliseconds since the epoch.
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(qint64(line->at(1).x())).date(),
                 QDate(2024, 2, 15));
        QChart* years = window->chartPage()->yearsChart();
        auto* bars = qobject_cast<QBarSeries*>(years->series().first());
        QVERIFY(bars != nullptr);
        // Two bar sets, principal and interest, with one bar for each of the 31 years.
        QCOMPARE(bars->barSets().size(), 2);
        QCOMPARE(bars->barSets().at(0)->count(), 31);
        // 2024's eleven payments: 1,122.84 principal and 5,472.21 interest (worked with
        // interest rounded to the cent each month).
        QVERIFY(std::abs(bars->barSets().at(0)->at(0) - 1122.84) < 0.005);
        QVERIFY(std::abs(bars->barSets().at(1)->at(0) - 5472.21) < 0.005);
        QVERIFY(window->findChild<QMenuBar*>()->actions().first()->isEnabled());

        pages->setCurrentIndex(TcalcAmortSimple::CalculatorPage);
        window->findChild<TqvNumEdit*>("oedPV")->setValue(90000);
        pages->setCurrentIndex(TcalcAmortSimple::ChartPage);
        // Editing on the calculator page empties both charts, so a chart never shows figures from
        // earlier inputs.
        QVERIFY(balance->series().isEmpty());
        QVERIFY(years->series().isEmpty());
    }

    void anEditHidesTheResults() {
        auto window = calculated(*this);
        // A year tab is chosen first so that the recalculation below can be seen to return to
        // "All".
        window->selectYearTab(3);
        window->findChild<TqvNumEdit*>("oedPV")->setValue(90000);
        QVERIFY(!window->resultsShown());
        QVERIFY(!window->findChild<QPushButton*>("btnPrint")->isEnabled());
        QVERIFY(!window->findChild<QPushButton*>("btnCopy")->isEnabled());
        QVERIFY(window->findChild<QPushButton*>("btnSave")->isEnabled());
        QVERIFY(window->findChild<QPushButton*>("btnOpen")->isEnabled());
        QVERIFY(window->findChild<QPushButton*>("btnCalc")->isEnabled());
        // Print and copy need results; save, open and calc stay usable, and the edit marks the
        // loan as unsaved.
        QVERIFY(window->unsaved());
        window->calc();
        QCOMPARE(window->yearTabs()->currentIndex(), 0);
        QCOMPARE(window->rows().rowCount(), 361);
    }

    // The window reopens where it was closed, run after run: the frame's position and the
    // inside's size are stored and given back as such, so it never creeps by its title bar.
    void aWindowReopensWhereItWasClosed() {
        const QRect stored(40, 30, 1180, 720);
        // Bounds are written before each window is set up, with no positions turned off in the
        // setup, so the window reads them at startup.
        m_context->settings.store().WriteBounds(
            "AmortSimple1", {stored.x(), stored.y(), stored.width(), stored.height()});
        for (int run = 1; run <= 3; ++run) {
            auto window = std::make_unique<TcalcAmortSimple>(nullptr, m_context->tool());
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            window->setupWindow(ToolWindowSetup{});
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            // QTRY_COMPARE waits because the window manager may place the frame after the window
            // is exposed.
            QTRY_COMPARE(window->frameGeometry().topLeft(), stored.topLeft());
            QCOMPARE(window->size(), stored.size());
            window->close();
            calvora::TAppInfoXML& store = m_context->settings.store();
            // The keys are read back exactly as written, including the lower-case "width"; after
            // each of the three runs the stored numbers still match the first ones.
            QCOMPARE(store.ReadInteger("AmortSimple1", "Left", 0), stored.x());
            QCOMPARE(store.ReadInteger("AmortSimple1", "Top", 0), stored.y());
            QCOMPARE(store.ReadInteger("AmortSimple1", "width", 0), stored.width());
            QCOMPARE(store.ReadInteger("AmortSimple1", "Height", 0), stored.height());
        }
    }

    void saveAsGivesTheToolsExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // A missing extension gets ".bam", a different one is replaced, and a dot in a folder name
        // is not an extension.
        QTest::newRow("no extension") << "plan"
                                      << "plan.bam";
        QTest::newRow("other extension") << "plan.txt"
                                         << "plan.bam";
        QTest::newRow("dot in the folder") << "v1.2/plan"
                                           << "v1.2/plan.bam";
    }
    void saveAsGivesTheToolsExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir dir;
        // The v1.2 folder must exist for the third row's save to succeed.
        QDir(dir.path()).mkpath(QStringLiteral("v1.2"));
        auto window = calculated(*this);
        QVERIFY(window->saveAsFile(dir.filePath(typed)));
        QVERIFY(QFile::exists(dir.filePath(written)));
        QCOMPARE(window->currentFile(), dir.filePath(written));
        QVERIFY(window->windowTitle().endsWith(QStringLiteral("[plan.bam]")));
        // The recent list shows the full path, numbered from "1. ".
        QCOMPARE(window->recentFileItem(0)->text(), QStringLiteral("1. ") + dir.filePath(written));
    }

    // "plan.txt" names the existing plan.bam only after its extension is replaced.
    void overwriteIsAskedForTheFileWritten() {
        QTemporaryDir dir;
        QFile existing(dir.filePath(QStringLiteral("plan.bam")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("keep");
        existing.close();
        auto window = calculated(*this);
        // Declines the overwrite question, so the save fails and "keep" is still the file's
        // content.
        m_context->prompts.answer = false;
        QVERIFY(!window->saveAsFile(dir.filePath(QStringLiteral("plan.txt"))));
        QCOMPARE(m_context->prompts.asked.size(), 1);
        // The question names plan.bam, the file that would actually be written, not the typed
        // plan.txt.
        QVERIFY(m_context->prompts.asked.first().contains(QStringLiteral("plan.bam")));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("keep"));
    }

    void aFailedSaveChangesNothing() {
        QTemporaryDir dir;
        auto window = calculated(*this);
        QVERIFY(window->saveAsFile(dir.filePath(QStringLiteral("plan"))));
        // The edit and recalculation leave the loan unsaved before the failing save.
        window->findChild<TqvNumEdit*>("oedRate")->setValue(5);
        window->calc();
        const auto recent = window->buffer().RecentFiles();
        const QString title = window->windowTitle();
        // The folder does not exist, so the write fails.
        QVERIFY(!window->saveAsFile(dir.filePath(QStringLiteral("missing/folder/other"))));
        QCOMPARE(m_context->prompts.warned.size(), 1);
        QVERIFY(m_context->prompts.warned.first().startsWith(
            QStringLiteral("This loan was not saved.")));
        // More than two characters after the first sentence means the warning also gives a reason.
        QVERIFY(m_context->prompts.warned.first().size() >
                QStringLiteral("This loan was not saved.").size() + 2);
        QCOMPARE(window->currentFile(), dir.filePath(QStringLiteral("plan.bam")));
        QCOMPARE(window->windowTitle(), title);
        // A failed save keeps the file name, title, unsaved flag and recent list exactly as they
        // were.
        QVERIFY(window->unsaved());
        QVERIFY(window->buffer().RecentFiles() == recent);
    }

    void anUnreadableFileIsReported() {
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("bad.bam"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a loan");
        file.close();
        auto window = calculated(*this);
        window->openNamedFile(bad);
        // A file that exists but cannot be read is reported as a failure that ends with a space
        // and the path; a missing file gives only an information message.
        QCOMPARE(m_context->prompts.failed.size(), 1);
        QVERIFY(m_context->prompts.failed.first().startsWith(
            QStringLiteral("Data file was created with an unsupported version.")));
        QVERIFY(m_context->prompts.failed.first().endsWith(QLatin1Char(' ') + bad));
        window->openNamedFile(dir.filePath(QStringLiteral("gone.bam")));
        QCOMPARE(m_context->prompts.informed,
                 QStringList{QStringLiteral("Invalid file or file not found.")});
        // The loan already shown survives both failed opens.
        QCOMPARE(window->rows().rowCount(), 361);
    }

    // Closing keeps the loan in the quick file; the next window brings it back.
    void theQuickFileBringsTheLoanBack() {
        {
            // The inner scope destroys the first window before the second opens, and its close()
            // is what writes the quick file.
            auto window = calculated(*this);
            QVERIFY(window->close());
            QVERIFY(QFile::exists(window->quickFile()));
        }
        auto window = openWindow();
        QVERIFY(m_context->prompts.failed.isEmpty());
        // A loan from the quick file gives a title with no number and no file name.
        QCOMPARE(window->windowTitle(), QStringLiteral("Basic Amortization Schedule"));
        QCOMPARE(window->findChild<TqvNumEdit*>("oedPV")->value(), 100000.0);
        QCOMPARE(window->findChild<QDateEdit*>("oedOrgDate")->date(), QDate(2024, 1, 15));
        QVERIFY(window->resultsShown());
        QCOMPARE(window->rows().rowCount(), 361);
        QCOMPARE(Raw(*window, 1, Column::Payment), 599.55);
        // The quick file becomes the first entry of the recent list.
        QCOMPARE(window->recentFileItem(0)->text(), QStringLiteral("1. ") + window->quickFile());
    }

    // A quick file that cannot be read is passed over in silence for the local defaults.
    void aBrokenQuickFileStartsFromTheDefaults() {
        {
            auto window = openWindow();
            QFile file(window->quickFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file closes at the end of the scope, when QFile is destroyed, so the damaged
            // bytes are written before the next window reads them.
            file.write("damaged");
        }
        auto window = openWindow();
        QVERIFY(m_context->prompts.failed.isEmpty());
        QVERIFY(!window->resultsShown());
        QVERIFY(window->currentFile().isEmpty());
        QCOMPARE(window->windowTitle(), QStringLiteral("Basic Amortization Schedule 1"));
        // The failed quick file leaves the options on Local defaults, with LastEntered off.
        QVERIFY(!window->buffer().Options().LastEntered);
        QVERIFY(window->buffer().Options().Local);
    }

    // A file named on the command line opens in place of the quick file.
    void aPendingFileAlwaysOpens() {
        QTemporaryDir dir;
        const QString plan = dir.filePath(QStringLiteral("plan.bam"));
        {
            auto window = calculated(*this);
            QVERIFY(window->saveAsFile(plan));
            window->findChild<TqvNumEdit*>("oedPV")->setValue(50000);
            window->calc();
            // Declines the question on close, so plan.bam keeps the 100000 loan while the window
            // held 50000.
            m_context->prompts.answer = false;
            QVERIFY(window->close());
        }
        auto window = openWindow(plan);
        QCOMPARE(window->currentFile(), plan);
        // The amount is 100000, from plan.bam, not the 50000 last shown, so the named file took
        // the quick file's place.
        QCOMPARE(window->findChild<TqvNumEdit*>("oedPV")->value(), 100000.0);
        QCOMPARE(window->rows().rowCount(), 361);
        QVERIFY(window->windowTitle().endsWith(QStringLiteral("[plan.bam]")));
    }

    void csvExportReadsBack() {
        QTemporaryDir dir;
        auto window = calculated(*this);
        const QString name = dir.filePath(QStringLiteral("plan.csv"));
        QVERIFY(window->exportCsv(name));
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines =
            QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.size() >= 362);
        QVERIFY(lines.at(2).contains(QStringLiteral("2024-02-15")));
        QVERIFY(lines.at(2).contains(QStringLiteral(",599.55,")));

        window->selectYearTab(1);
        // With a year tab chosen the export covers that year, and it contains the eleven-payment
        // total 11 × 599.55 = 6595.05 to two decimals.
        QVERIFY(window->exportCsv(name));
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString year = QString::fromUtf8(file.readAll());
        QVERIFY(year.contains(QStringLiteral("24")));
        QVERIFY(year.contains(QString::number(11 * 599.55, 'f', 2)));
    }

    void selectedRowsCopyWithoutCurrencySigns() {
        auto window = calculated(*this);
        QTableView* grid = window->grid();
        grid->selectRow(1);
        // Select | Rows adds row 2 to the selection instead of replacing row 1, so two lines are
        // copied.
        grid->selectionModel()->select(window->rows().index(2, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        window->copySelectedRows();
        QCOMPARE(m_context->output.copied.size(), 1);
        const QStringList lines =
            m_context->output.copied.first().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        const QStringList cells = lines.first().split(QLatin1Char('\t'));
        // Six tab-separated cells, written as plain numbers without the "$" the grid shows.
        QCOMPARE(cells.size(), 6);
        QCOMPARE(cells.at(int(Column::Payment)), QStringLiteral("599.55"));
        // 6 % of 100000 for a month: 500.00 interest, 99.55 principal.
        QCOMPARE(cells.at(int(Column::Interest)), QStringLiteral("500.00"));
        QCOMPARE(cells.at(int(Column::Principal)), QStringLiteral("99.55"));
        QVERIFY(!m_context->output.copied.first().contains(QLatin1Char('$')));
    }

    // The loan settings dialog's Help button and F1 on its lists reach their help topics.
    void loanSettingsHelp() {
        QList<HelpRouter::Request> requests;
        HelpRouter router;
        router.installOn(qApp);
        // The router is installed on the application, so the dialog's Help click reaches this
        // handler.
        router.setHandler([&requests](const HelpRouter::Request& request) { requests << request; });
        TAmortSimpleSettingsTransferRec record;
        TAmortSimpleSettingsForm form(record, nullptr);
        form.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
        // The handler is cleared before the checks, so no later help request is added to the local
        // list.
        router.setHandler({});
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].topic, 330);
        QCOMPARE(HelpRouter::topicOf(form.methodList()), 12);
        QCOMPARE(HelpRouter::topicOf(form.yearLengthList()), 45);
        QCOMPARE(HelpRouter::topicOf(form.pointsList()), 115);
        QCOMPARE(HelpRouter::topicOf(&form), 330);
    }

    void loanSettingsKeepOrHideTheSchedule() {
        auto window = calculated(*this);
        // The choice is queued before loanSettings opens the dialog; keeping row 0 keeps the
        // schedule shown.
        ChooseYearLength(0);
        window->loanSettings();
        QVERIFY(window->resultsShown());
        // Row 2 changes the year length, which hides the schedule and is stored in the buffer.
        ChooseYearLength(2);
        window->loanSettings();
        QVERIFY(!window->resultsShown());
        QCOMPARE(window->buffer().YearLength(), 2);
        QCOMPARE(window->statusText(1), QStringLiteral("Days In Year?:: 365"));
        // The last-payment text is read from field 4 here, against field 3 in
        // calcShowsTheWholeSchedule.
        QCOMPARE(window->statusText(4), QStringLiteral("Last: 360"));
    }

    // An edited loan kept in a file is offered for saving before another file opens: No
    // opens the other file without writing the first; Cancel keeps the edited loan with its
    // file and, asked again at closing, the window.
    void anEditedLoanIsOfferedForSaving_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << int(QMessageBox::No);
        QTest::newRow("cancel") << int(QMessageBox::Cancel);
    }
    void anEditedLoanIsOfferedForSaving() {
        QFETCH(int, answer);
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.bam"));
        const QString second = dir.filePath(QStringLiteral("second.bam"));
        auto window = calculated(*this);
        QVERIFY(window->saveAsFile(second));
        // second.bam is saved first so it exists, and first.bam is saved last so it becomes the
        // current file.
        QVERIFY(window->saveAsFile(first));
        window->findChild<TqvNumEdit*>("oedPV")->setValue(70000);
        m_context->prompts.choice = static_cast<QMessageBox::StandardButton>(answer);
        window->openNamedFile(second);
        QCOMPARE(m_context->prompts.asked.size(), 1);
        QVERIFY(m_context->prompts.asked.first().startsWith(
            QStringLiteral("There is an active unsaved loan.")));
        if (answer == QMessageBox::No) {
            QCOMPARE(window->currentFile(), second);
            QCOMPARE(window->findChild<TqvNumEdit*>("oedPV")->value(), 100000.0);
            // With No the file opens without saving first, and its 100000 loan shows with nothing
            // unsaved.
            QVERIFY(!window->unsaved());
            return;
        }
        QCOMPARE(window->currentFile(), first);
        QCOMPARE(window->findChild<TqvNumEdit*>("oedPV")->value(), 70000.0);
        QVERIFY(window->unsaved());
        window->show();
        // Cancel keeps the edit, so the close asks again; answering Cancel refuses the close and
        // the window stays visible.
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QCOMPARE(m_context->prompts.asked.size(), 2);
        m_context->prompts.choice = QMessageBox::No;
        // Answering No the second time lets the window close without saving.
        QVERIFY(window->close());
    }

    void resetStartsAfresh() {
        auto window = calculated(*this);
        // reset clears the results, the file, the amount and the title's file name.
        window->reset();
        QVERIFY(!window->resultsShown());
        QVERIFY(window->currentFile().isEmpty());
        QCOMPARE(window->findChild<TqvNumEdit*>("oedPV")->value(), 0.0);
        QCOMPARE(window->windowTitle(), QStringLiteral("Basic Amortization Schedule 1"));
    }

    // Options chosen on the Options page are kept when leaving it and start the next window.
    void localDefaultsStartTheNextWindow() {
        {
            auto window = openWindow();
            auto* pages = window->findChild<QTabWidget*>();
            pages->setCurrentIndex(TcalcAmortSimple::OptionsPage);
            // Looks up a radio button by caption; a caption not found gives null, which the
            // QVERIFY below catches before the first use.
            auto radio = [&](const QString& caption) {
                for (auto* button : window->findChildren<QRadioButton*>())
                    if (button->text() == caption)
                        return button;
                return static_cast<QRadioButton*>(nullptr);
            };
            QVERIFY(radio(QStringLiteral("Defaults")) != nullptr);
            radio(QStringLiteral("Defaults"))->setChecked(true);
            radio(QStringLiteral("Local"))->setChecked(true);
            window->findChild<TqvNumEdit*>("oedDefaultRate")->setValue(7.25);
            // Leaving the Options page keeps the choices; the window is then destroyed at the end
            // of the scope.
            pages->setCurrentIndex(TcalcAmortSimple::CalculatorPage);
        }
        auto window = openWindow();
        // The rate comes from the local defaults, not from a last-entered loan.
        QCOMPARE(window->findChild<TqvNumEdit*>("oedRate")->value(), 7.25);
        QVERIFY(!window->buffer().Options().LastEntered);
    }

    void copyPutsTheLoanOnTheClipboard() {
        auto window = calculated(*this);
        window->copy();
        QCOMPARE(m_context->output.copied.size(), 1);
        QVERIFY(m_context->output.copied.first().contains(QStringLiteral("599.55")));
    }

    void printGoesToThePdf() {
        QTemporaryDir dir;
        auto window = calculated(*this);
        m_context->output.pdfFile = dir.filePath(QStringLiteral("plan.pdf"));
        // The cancel is queued before print() opens its details dialog, because the dialog's modal
        // loop blocks until it closes.
        CancelNextDialog();
        window->print();
        QVERIFY(!m_context->output.printed.empty());
        QVERIFY(m_context->output.pdfWritten);
        // The text checks need the external pdftotext tool; without it the test is skipped after
        // the PDF checks.
        if (!HavePdfToText())
            QSKIP("pdftotext is not installed");
        const QString text = PdfText(m_context->output.pdfFile);
        QVERIFY(text.contains(QStringLiteral("Page: 2")));
        // pdftotext separates pages with a form feed, so "Principal" after it shows the column
        // headings again on the second page.
        const int second = text.indexOf(QLatin1Char('\f'));
        QVERIFY(second > 0);
        QVERIFY(text.indexOf(QStringLiteral("Principal"), second) > second);
    }
    // Extra payments entered on their page: the schedule keeps the lender's payment, shows
    // the extra in its own column, ends sooner, and the savings show beside the schedule
    // and on the page; the chart compares the two balances. Expected figures from a loop
    // in Python (Decimal, half-up cents): 100 more every month from the first payment on
    // 100000 at 6 % (599.55 a month) clears the loan with payment 252 instead of 360,
    // paying 75938.04 of interest instead of 115838.45.
    void extraPaymentsShortenTheLoanAndShowWhatTheySave() {
        auto window = openWindow();
        enterLoan(*window);
        window->findChild<QDateEdit*>("oedOrgDate")->setDate(QDate(2026, 1, 1));
        window->findChild<QDateEdit*>("oedFirstPmtDate")->setDate(QDate(2026, 2, 1));
        TAmortExtrasPage* page = window->extrasPage();
        page->setEdited({calvora::EncodeDate(2026, 2, 1), 100, true, calvora::fqMonthly, 0});
        // setEdited fills the page's fields and Add puts the payment into the list and into the
        // buffer.
        page->findChild<QPushButton*>("btnAddExtra")->click();
        QCOMPARE(page->list()->count(), 1);
        QVERIFY(page->list()->item(0)->text().contains(QStringLiteral("until paid off")));
        QCOMPARE(window->buffer().ExtraPayments().size(), std::size_t(1));
        window->calc();
        QVERIFY(window->resultsShown());
        // 253 rows: Init/1 plus 252 payments.
        QCOMPARE(window->rows().rowCount(), 253);
        // The Payment column holds 599.55 plus the 100 extra.
        QCOMPARE(Raw(*window, 1, Column::Payment), 699.55);
        QCOMPARE(Raw(*window, 1, Column::Extra), 100.0);
        QVERIFY(!window->grid()->isColumnHidden(int(Column::Extra)));
        QCOMPARE(window->findChild<TqvNumEdit*>("oedPV")->value(), 100000.0);
        const QString savings = window->savingsText();
        QVERIFY2(savings.contains(QStringLiteral("252 payments instead of")), qPrintable(savings));
        // 115838.45 − 75938.04 = 39900.41 of interest saved; 360 − 252 = 108 fewer payments, which
        // is 9 years.
        QVERIFY2(savings.contains(QStringLiteral("39,900.41")), qPrintable(savings));
        QVERIFY2(savings.contains(QStringLiteral("9 years")), qPrintable(savings));
        const QStringList lines = page->savingsTexts();
        QCOMPARE(lines.size(), 5);
        QVERIFY2(lines.at(1).endsWith(QStringLiteral("\t360\t252")), qPrintable(lines.at(1)));
        // Both balances on the chart: the one without extras runs to January 2056.
        window->findChild<QTabWidget*>()->setCurrentIndex(TcalcAmortSimple::ChartPage);
        const auto series = window->chartPage()->balanceChart()->series();
        QCOMPARE(series.size(), 2);
        // The schedule without extras has 361 points and the one with extras 253.
        QCOMPARE(qobject_cast<QLineSeries*>(series.at(0))->count(), 361);
        QCOMPARE(qobject_cast<QLineSeries*>(series.at(1))->count(), 253);
        // Removing the extra hides the results; Calc gives the plain schedule again.
        page->list()->setCurrentRow(0);
        page->findChild<QPushButton*>("btnRemoveExtra")->click();
        QVERIFY(!window->resultsShown());
        QVERIFY(window->unsaved());
        window->calc();
        QCOMPARE(window->rows().rowCount(), 361);
        QVERIFY(window->grid()->isColumnHidden(int(Column::Extra)));
        QVERIFY(window->savingsText().isEmpty());
    }

    // Two points on the 30-year loan: the rate beside the note rate is the one at which
    // 98000 buys the 360 payments, found here by bisection.
    void aprShowsBesideTheRateWithPoints() {
        auto window = openWindow();
        enterLoan(*window);
        window->findChild<QDateEdit*>("oedOrgDate")->setDate(QDate(2026, 1, 1));
        window->findChild<QDateEdit*>("oedFirstPmtDate")->setDate(QDate(2026, 2, 1));
        window->findChild<TqvNumEdit*>("oedPoints")->setValue(2);
        window->calc();
        QVERIFY(window->resultsShown());
        std::vector<double> payments(359, 599.55);
        double balance = 100000;
        for (double payment : payments)
            balance = std::round((balance + std::round(balance * 0.5) / 100 - payment) * 100) / 100;
        // The 360th payment is whatever clears the balance left after 359 payments of 599.55, plus
        // its interest.
        payments.push_back(std::round((balance + std::round(balance * 0.5) / 100) * 100) / 100);
        double low = 0;
        double high = 0.1;
        // 200 halvings of the monthly rate on [0, 0.1]: a present value above 98000 (100000 less 2
        // points) means the rate is too low, so the lower bound rises.
        for (int step = 0; step < 200; ++step) {
            const double mid = (low + high) / 2;
            double worth = 0;
            for (std::size_t k = 0; k < payments.size(); ++k)
                worth += payments[k] / std::pow(1 + mid, double(k + 1));
            (worth > 98000 ? low : high) = mid;
        }
        // The monthly rate times 12, in percent, to four decimals.
        const QString expected = QStringLiteral("APR %1 %").arg(1200 * low, 0, 'f', 4);
        QCOMPARE(window->aprText(), expected);
        window->findChild<TqvNumEdit*>("oedPoints")->setValue(0);
        // Without points the APR text disappears.
        QVERIFY(window->aprText().isEmpty());
    }

    // The window's texts follow the interface language and the schedule stays shown; the
    // German texts expected are the catalogue's, written out here.
    void textsFollowTheLanguage() {
        auto window = calculated(*this);
        window->show();
        auto* pages = window->findChild<QTabWidget*>();
        auto* period = window->findChild<QComboBox*>("cbxPYR");
        const int periodRow = period->currentIndex();
        const auto captionOf = [&](const char* edit) {
            for (QLabel* label : window->findChildren<QLabel*>())
                if (label->buddy() == window->findChild<QWidget*>(QLatin1String(edit)))
                    return label->text();
            return QString();
        };
        const auto head = [&](Column column) {
            return window->grid()->model()->headerData(int(column), Qt::Horizontal).toString();
        };
        struct Expected {
            QString calculatorTab, extrasTab, title, amount, annual, dateHead, calc, calcHint, all,
                status, add, lastEntered, balanceTitle;
        };
        const Expected german{"Rechner",
                              "&Sondertilgungen",
                              "Einfacher Tilgungsplan 1",
                              "&Darlehensbetrag?:",
                              "Jahressummen:",
                              "Datum",
                              "Berechnen",
                              "Berechnen [F9]",
                              "Alle",
                              "Letzte: 360",
                              "Hin&zufügen",
                              "Letzte Berechnung",
                              "Restschuld"};
        const Expected english{"Calculator",
                               "E&xtra Payments",
                               "Basic Amortization Schedule 1",
                               "&Amount of Loan?:",
                               "Annual Totals:",
                               "Date",
                               "Calc",
                               "Calculate [F9]",
                               "All",
                               "Last: 360",
                               "&Add",
                               "Last entered calculation",
                               "Balance"};
        TAppLanguage language;
        // German first and English last, so the window ends in English.
        for (const auto& [code, expected] :
             {std::pair{QStringLiteral("de"), german}, std::pair{QStringLiteral("en"), english}}) {
            QVERIFY(language.apply(code));
            // QTRY_COMPARE waits for the language change to reach the window before the other
            // texts are read.
            QTRY_COMPARE(pages->tabText(TcalcAmortSimple::CalculatorPage), expected.calculatorTab);
            QCOMPARE(pages->tabText(TcalcAmortSimple::ExtrasPage), expected.extrasTab);
            QCOMPARE(window->windowTitle(), expected.title);
            QCOMPARE(captionOf("oedPV"), expected.amount);
            QCOMPARE(window->findChild<QLabel*>("lblAnnual")->text(), expected.annual);
            QCOMPARE(head(Column::Date), expected.dateHead);
            auto* calc = window->findChild<QPushButton*>("btnCalc");
            QCOMPARE(calc->text(), expected.calc);
            QCOMPARE(calc->toolTip(), expected.calcHint);
            QCOMPARE(window->yearTabs()->tabText(0), expected.all);
            QCOMPARE(window->statusText(3), expected.status);
            QCOMPARE(window->findChild<QPushButton*>("btnAddExtra")->text(), expected.add);
            // The first radio button is the Options page's last-entered choice.
            QCOMPARE(window->findChildren<QRadioButton*>().first()->text(), expected.lastEntered);
            // The schedule, its choices and its figures stay as they were.
            QVERIFY(window->resultsShown());
            QCOMPARE(window->rows().rowCount(), 361);
            QCOMPARE(period->currentIndex(), periodRow);
            QCOMPARE(Raw(*window, 1, Column::Payment), 599.55);
            pages->setCurrentIndex(TcalcAmortSimple::ChartPage);
            QCOMPARE(window->chartPage()->balanceChart()->title(), expected.balanceTitle);
            pages->setCurrentIndex(TcalcAmortSimple::CalculatorPage);
            // CALVORA_SHOT_DIR keeps a picture of every page in each language to look at.
            if (const QString shots = qEnvironmentVariable("CALVORA_SHOT_DIR"); !shots.isEmpty())
                for (int page = 0; page < pages->count(); ++page) {
                    // Each page is made current so that its own widgets are visible in the
                    // picture.
                    pages->setCurrentIndex(page);
                    window->grab().save(
                        QStringLiteral("%1/amort_%2_%3.png").arg(shots, code).arg(page));
                }
            pages->setCurrentIndex(TcalcAmortSimple::CalculatorPage);
            window->copy();
            // The copied text starts with the translated title and contains the translated date
            // heading.
            QVERIFY(m_context->output.copied.last().startsWith(expected.title + "\r\n"));
            QVERIFY(m_context->output.copied.last().contains(expected.dateHead));
        }
    }

    // No two controls of a page answer the same Alt+letter in German either.
    void germanAcceleratorsDoNotClash() {
        auto window = calculated(*this);
        window->show();
        TAppLanguage language;
        QVERIFY(language.apply(QStringLiteral("de")));
        auto* pages = window->findChild<QTabWidget*>();
        QTRY_COMPARE(pages->tabText(TcalcAmortSimple::CalculatorPage), QStringLiteral("Rechner"));
        for (int page = 0; page < pages->count(); ++page) {
            // AcceleratorClashes skips widgets hidden from the window, so each page is checked on
            // its own while it is current.
            pages->setCurrentIndex(page);
            QCOMPARE(AcceleratorClashes(*window), QStringList());
        }
        pages->setCurrentIndex(TcalcAmortSimple::CalculatorPage);
    }

    // The data file and the CSV export are the same bytes whatever the language.
    void dataFilesStayTheSameInGerman() {
        QTemporaryDir dir;
        auto window = calculated(*this);
        const auto bytes = [&](const QString& name) {
            QFile file(dir.filePath(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QVERIFY(window->saveAsFile(dir.filePath(QStringLiteral("english.bam"))));
        QVERIFY(window->exportCsv(dir.filePath(QStringLiteral("english.csv"))));
        TAppLanguage language;
        QVERIFY(language.apply(QStringLiteral("de")));
        // QTRY_COMPARE waits until the title is translated, so the German saves run under the
        // German texts.
        QTRY_COMPARE(window->windowTitle().left(22), QStringLiteral("Einfacher Tilgungsplan"));
        QVERIFY(window->saveAsFile(dir.filePath(QStringLiteral("german.bam"))));
        QVERIFY(window->exportCsv(dir.filePath(QStringLiteral("german.csv"))));
        QVERIFY(!bytes(QStringLiteral("english.bam")).isEmpty());
        QCOMPARE(bytes(QStringLiteral("german.bam")), bytes(QStringLiteral("english.bam")));
        QCOMPARE(bytes(QStringLiteral("german.csv")), bytes(QStringLiteral("english.csv")));
        QVERIFY(bytes(QStringLiteral("german.csv")).startsWith("period,label,date,payment,"));
        // Switching back to English keeps the German language from reaching later tests.
        language.apply(QStringLiteral("en"));
    }
};

// QTEST_MAIN creates the application object the widgets need; the .moc include is required because
// the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(AmortWindowTest)
#include "amort_window_test.moc"
