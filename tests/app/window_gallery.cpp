// The window gallery: every window of the desktop program in the states worth seeing.
#include "window_gallery.h"

#include "app/amortization/amort_details_form.h"
#include "app/amortization/amort_extras_page.h"
#include "app/amortization/amort_settings_form.h"
#include "app/amortization/amort_window.h"
#include "app/calculators/calculator_windows.h"
#include "app/calculators/interest_calc.h"
#include "app/calculators/loan_calc.h"
#include "app/refinance/refinance_window.h"
#include "app/shell/app_context.h"
#include "app/shell/help_viewer.h"
#include "app/shell/latest_calculations.h"
#include "app/shell/main_window.h"
#include "app/shell/printer_catalog.h"
#include "app/shell/printer_form.h"
#include "app/shell/skin_dialog.h"
#include "app/shell/skin_engine.h"
#include "app/shell/tool_window.h"
#include "app/widgets/num_edit.h"
#include "gallery_dialogs.h"
#include "persistence/app_info_xml.h"

#include <utility>
#include <vector>

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

void GalleryShow::operator()(QWidget& window, const QString& name, bool defaultSize) const {
    window.show();
    QTest::qWait(m_options.settleMs);
    m_visit(GalleryView{window, name, defaultSize});
}

namespace {

class NamedPrinters : public PrinterCatalog {
public:
    QStringList printerNames() const override {
        return {QStringLiteral("Office LaserJet 4200"), QStringLiteral("Brother HL-L2350DW"),
                QStringLiteral("PDF Printer")};
    }
    QString defaultPrinterName() const override { return QStringLiteral("Office LaserJet 4200"); }
};

class NoPrinters : public PrinterCatalog {
public:
    QStringList printerNames() const override { return {}; }
    QString defaultPrinterName() const override { return {}; }
};

// Stands in for a calculator window so the launch buttons show enabled.
class DummyWindow : public TToolWindow {
public:
    using TToolWindow::TToolWindow;
};

// One calculator window with a calculation done: field names and values, then Calc.
struct CalculatorShot {
    QString file;
    std::function<TCalcWindow*(QWidget*, const ToolWindowContext&)> make;
    std::vector<std::pair<const char*, double>> values;
};

void ShowCalculators(const GalleryShow& show, QWidget& owner, const ToolWindowContext& context) {
    const std::vector<CalculatorShot> shots = {
        {QStringLiteral("calc-loan"),
         [](QWidget* o, const ToolWindowContext& c) { return new TcalcLoan(o, c); },
         {{"oedPV", 100000}, {"oedNumPmts", 360}, {"oedRate", 6}, {"oedPmt", 0}}},
        {QStringLiteral("calc-interest"),
         [](QWidget* o, const ToolWindowContext& c) { return new TcalcInterest(o, c); },
         {{"oedPV", 10000}, {"oedRate", 5}, {"oedNumDays", 365}}},
        {QStringLiteral("calc-accel"),
         [](QWidget* o, const ToolWindowContext& c) { return new TcalcAccPmt(o, c); },
         {{"oedPV", 100000},
          {"oedNumPmts", 360},
          {"oedRate", 6},
          {"oedIncAfter", 1},
          {"oedExtraPd", 100}}},
        {QStringLiteral("calc-balloon"),
         [](QWidget* o, const ToolWindowContext& c) { return new TcalcBallPmt(o, c); },
         {{"pedPV", 100000},
          {"pedRate", 6},
          {"pedPeriodDue", 60},
          {"pedPmt", 0},
          {"pedFV", 50000}}},
        {QStringLiteral("calc-rembal"),
         [](QWidget* o, const ToolWindowContext& c) { return new TcalcRemBal(o, c); },
         {{"oedPV", 100000}, {"oedNumPmts", 360}, {"oedRate", 6}, {"oedBalAfter", 60}}},
        {QStringLiteral("calc-auto"),
         [](QWidget* o, const ToolWindowContext& c) { return new TcalcAutomobileLoan(o, c); },
         {{"oedCarPrice", 25000}, {"oedDownPayment", 5000}, {"oedNumPeriods", 60}, {"oedRate", 7}}},
        {QStringLiteral("calc-mortgage"),
         [](QWidget* o, const ToolWindowContext& c) { return new TcalcMortgageLoan(o, c); },
         {{"oedPrice", 300000},
          {"oedDownPaymentPercentage", 20},
          {"oedNumPeriods", 360},
          {"oedRate", 6.5}}},
    };
    for (const CalculatorShot& shot : shots) {
        TCalcWindow* window = shot.make(&owner, context);
        window->setupWindow({});
        QTest::qWait(50);
        for (const auto& [name, value] : shot.values)
            window->field(QString::fromLatin1(name))->setValue(value);
        if (auto* start = window->datePicker(QStringLiteral("oedStartDate")))
            start->setDate(QDate(2026, 3, 1));
        window->calc();
        show(*window, shot.file);
        auto* pages = window->findChild<QTabWidget*>();
        pages->setCurrentIndex(TCalcWindow::OptionsPage);
        show(*window, shot.file + QStringLiteral("-options"));
        pages->setCurrentIndex(TCalcWindow::CalculatorPage);
        window->close();
    }
}

// The amortization window with a 30-year schedule, its chart page and its two dialogs.
void ShowAmortization(const GalleryShow& show, QWidget& owner, const ToolWindowContext& context) {
    calvora::TAppInfoXML& settings = context.app.settingsStore();
    auto* window = new TcalcAmortSimple(&owner, context);
    window->setupWindow({});
    QTest::qWait(50);
    window->findChild<TqvNumEdit*>(QStringLiteral("oedPV"))->setValue(250000);
    window->findChild<TqvNumEdit*>(QStringLiteral("oedNumPmts"))->setValue(360);
    window->findChild<TqvNumEdit*>(QStringLiteral("oedRate"))->setValue(6.5);
    window->findChild<QDateEdit*>(QStringLiteral("oedOrgDate"))->setDate(QDate(2026, 3, 1));
    window->findChild<QDateEdit*>(QStringLiteral("oedFirstPmtDate"))->setDate(QDate(2026, 4, 1));
    window->calc();
    show(*window, QStringLiteral("amortization"));
    window->selectYearTab(2);
    show(*window, QStringLiteral("amortization-year"));
    window->selectYearTab(0);
    auto* pages = window->findChild<QTabWidget*>();
    pages->setCurrentIndex(TcalcAmortSimple::ChartPage);
    show(*window, QStringLiteral("amortization-chart"));
    pages->setCurrentIndex(TcalcAmortSimple::OptionsPage);
    show(*window, QStringLiteral("amortization-options"));
    pages->setCurrentIndex(TcalcAmortSimple::CalculatorPage);
    // Two points, 200 more every month and a bonus each spring: the APR beside the rate,
    // the Extra column and the savings, the page of extras and the two balances.
    window->findChild<TqvNumEdit*>(QStringLiteral("oedPoints"))->setValue(2);
    TAmortExtrasPage* extras = window->extrasPage();
    extras->setEdited({calvora::EncodeDate(2026, 4, 1), 200, true, calvora::fqMonthly, 0});
    extras->addExtra();
    extras->setEdited({calvora::EncodeDate(2027, 3, 15), 5000, true, calvora::fqAnnually, 5});
    extras->addExtra();
    window->calc();
    show(*window, QStringLiteral("amortization-extras"));
    pages->setCurrentIndex(TcalcAmortSimple::ExtrasPage);
    show(*window, QStringLiteral("amortization-extras-page"));
    pages->setCurrentIndex(TcalcAmortSimple::ChartPage);
    show(*window, QStringLiteral("amortization-extras-chart"));
    pages->setCurrentIndex(TcalcAmortSimple::CalculatorPage);

    TAmortSimpleSettingsTransferRec record;
    TAmortSimpleSettingsForm loanSettings(record, window);
    show(loanSettings, QStringLiteral("amortization-loan-settings"));
    calvora::TAccountInfo borrower;
    borrower.FirstName = "Ann";
    borrower.LastName = "Carter";
    borrower.City = "Springfield";
    TfrmAmortDetails details(settings, borrower, window->buffer().LoanRec(), window);
    show(details, QStringLiteral("amortization-details"));
    details.reject();
    window->close();
}

// The refinance window on each of its five pages, with a plan worked to its verdict.
void ShowRefinance(const GalleryShow& show, QWidget& owner, const ToolWindowContext& context) {
    auto* window = new TadvRefinance(&owner, context);
    window->setupWindow({});
    QTest::qWait(50);
    auto name = [&](const char* control, const char* text) {
        window->findChild<QLineEdit*>(QString::fromLatin1(control))
            ->setText(QString::fromLatin1(text));
    };
    auto number = [&](const char* control, double value) {
        window->findChild<TqvNumEdit*>(QString::fromLatin1(control))->setValue(value);
    };
    name("edtAssetName", "Maple Street");
    number("oedYearsUntilSale", 10);
    number("oedTaxBracket", 28);
    show(*window, QStringLiteral("refinance-1-general"));
    window->next();
    name("edtCurrentLender", "First Bank");
    number("oedCurrentBalance", 150000);
    number("oedPeriodsRemaining", 300);
    number("oedCurrentRate", 7.5);
    show(*window, QStringLiteral("refinance-2-current"));
    window->next();
    name("edtPossibleLender", "Second Bank");
    number("oedNewPV", 150000);
    number("oedNumPmts", 360);
    number("oedNewRate", 6);
    number("oedPoints", 1);
    number("oedClosingCosts", 2500);
    show(*window, QStringLiteral("refinance-3-possible"));
    window->next();
    show(*window, QStringLiteral("refinance-4-results"));
    window->resize(900, 680);
    show(*window, QStringLiteral("refinance-4-results-large"), false);
    window->resetToDefaultSize();
    window->showPage(TadvRefinance::OptionsPage);
    show(*window, QStringLiteral("refinance-5-options"));
    window->showPage(TadvRefinance::GeneralPage);
    window->close();
}

} // namespace

void ShowWindowGallery(const GalleryVisitor& visit, const GalleryOptions& options) {
    const GalleryShow show(visit, options);
    QTemporaryDir home;
    calvora::TFixedSystemOwner owner("Pat Example", "");
    calvora::TAppInfoEnvironment environment;
    environment.AppFolder = home.path().toStdString() + "/";
    environment.Regional = calvora::TRegionalSettings::UnitedStates();
    environment.Owner = &owner;
    calvora::TAppInfoXML settings(environment);

    TSkinEngine skins;
    skins.addClassMapping(QStringLiteral("TqvNumEdit"), QStringLiteral("QLineEdit"));
    // The calculators made here share one set of latest calculations, as the windows of one
    // main window do.
    AppContext app;
    app.settings = &settings;
    app.skins = &skins;
    for (int kind = 0; kind < kToolKindCount; ++kind)
        app.windows.add(static_cast<ToolKind>(kind),
                        [](QWidget* owner, const ToolWindowContext& context) {
                            return new DummyWindow(owner, context);
                        });
    LatestCalculations latest;
    const ToolWindowContext tools{app, latest};
    {
        TfrmCalvoraMain main(app, QSize(1280, 800));
        show(main, QStringLiteral("main"));
        for (const QString& skin : TSkinEngine::skinFiles(TSkinEngine::programSkinsFolder())) {
            skins.loadSkinFile(TSkinEngine::programSkinsFolder() + skin);
            skins.setActive(true);
            show(main, QStringLiteral("main-") + QFileInfo(skin).completeBaseName());
        }
        skins.setActive(false);
        TfrmSetPrinter printer(settings, app.userPrompts(), NamedPrinters(), &main);
        show(printer, QStringLiteral("printer"));
        TfrmSetPrinter noPrinter(settings, app.userPrompts(), NoPrinters(), &main);
        show(noPrinter, QStringLiteral("printer-none"));
        TfrmSkin skinDialog(app, skins, &main);
        skinDialog.skinBox()->setCurrentIndex(0);
        show(skinDialog, QStringLiteral("skin-dialog"));
        ShowPreferenceDialogs(show, main, app);
        ShowCalculators(show, main, tools);
        // Opened again with the values kept at its close: the results are not kept.
        TCalcWindow* reopened = new TcalcLoan(&main, tools);
        reopened->setupWindow({});
        show(*reopened, QStringLiteral("calc-loan-reopened"));
        reopened->close();
        ShowAmortization(show, main, tools);
        ShowRefinance(show, main, tools);
    }
    THelpViewer viewer;
    viewer.showTopic(8);
    show(viewer, QStringLiteral("help"));
}
