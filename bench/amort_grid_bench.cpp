// The amortization window's grid with a 30-year schedule of daily payments (10,950 rows):
// the model reset with the first paint of the view after Calc, and a switch of fiscal-year
// tab with its paint. Runs on Qt's offscreen platform.
#include "app/amortization/amort_rows_model.h"
#include "app/amortization/amort_window.h"
#include "app/shell/app_context.h"
#include "app/shell/latest_calculations.h"
#include "app/shell/user_prompts.h"
#include "app/widgets/num_edit.h"
#include "persistence/app_info_xml.h"

#include <benchmark/benchmark.h>
#include <iostream>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>

namespace {

// One calculated window shared by the benchmarks.
struct Grid {
    Grid() {
        calvora::TAppInfoEnvironment environment;
        environment.AppFolder = folder.path().toStdString() + "/";
        environment.Regional = calvora::TRegionalSettings::UnitedStates();
        settings = std::make_unique<calvora::TAppInfoXML>(environment);
        app.settings = settings.get();
        // A message (a refused input) goes to stderr instead of waiting for a click.
        app.prompts = &prompts;
        window = std::make_unique<TcalcAmortSimple>(nullptr, ToolWindowContext{app, latest});
        ToolWindowSetup setup;
        setup.restorePositions = false;
        setup.savePositions = false;
        window->setupWindow(setup);
        window->findChild<TqvNumEdit*>("oedPV")->setValue(250000);
        window->findChild<TqvNumEdit*>("oedNumPmts")->setValue(10950);
        window->findChild<TqvNumEdit*>("oedRate")->setValue(6);
        window->findChild<QDateEdit*>("oedOrgDate")->setDate(QDate(2026, 1, 1));
        window->findChild<QDateEdit*>("oedFirstPmtDate")->setDate(QDate(2026, 1, 2));
        window->findChild<QComboBox*>("cbxPYR")->setCurrentText(QStringLiteral("Daily"));
        window->findChild<QComboBox*>("cbxCmpPYR")->setCurrentText(QStringLiteral("Daily"));
        window->show();
        window->calc();
        QApplication::processEvents();
    }

    ConsolePrompts prompts{std::cerr};
    QTemporaryDir folder;
    std::unique_ptr<calvora::TAppInfoXML> settings;
    AppContext app;
    LatestCalculations latest;
    std::unique_ptr<TcalcAmortSimple> window;
};

Grid& Shared() {
    static Grid grid;
    return grid;
}

void BM_GridResetAndFirstPaint(benchmark::State& state) {
    Grid& grid = Shared();
    // The payment rounded up to 49.24 pays the loan off with payment 10,948.
    if (grid.window->rows().rowCount() < 10900)
        state.SkipWithError("the schedule was not calculated");
    for (auto _ : state) {
        grid.window->rows().showAll();
        grid.window->grid()->viewport()->repaint();
    }
}
BENCHMARK(BM_GridResetAndFirstPaint)->Unit(benchmark::kMillisecond);

void BM_YearTabSwitch(benchmark::State& state) {
    Grid& grid = Shared();
    const int tabs = grid.window->yearTabs()->count();
    int tab = 1;
    for (auto _ : state) {
        grid.window->selectYearTab(tab);
        grid.window->repaint();
        tab = tab + 1 < tabs ? tab + 1 : 1;
    }
}
BENCHMARK(BM_YearTabSwitch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Shared().window.reset();
    benchmark::Shutdown();
    return 0;
}
