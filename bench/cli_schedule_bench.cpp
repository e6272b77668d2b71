// Cost of calvora-calc schedule inside one process: a 30-year daily loan
// (10,950 payment rows) from its options to the printed text. The process
// around it (start-up, page faults of fresh memory) is measured by timing the
// program itself against its --help.
#include "cli/commands.h"

#include <benchmark/benchmark.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> DailyThirtyYears(const char* format) {
    std::vector<std::string> args = {"--amount",        "100000",    "--periods",     "10950",
                                     "--rate",          "6",         "--frequency",   "daily",
                                     "--compounding",   "daily",     "--origination", "2026-01-01",
                                     "--first-payment", "2026-01-02"};
    if (*format != '\0')
        args.emplace_back(format);
    return args;
}

void RunSchedule(benchmark::State& state, const char* format) {
    const std::vector<std::string> args = DailyThirtyYears(format);
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (calvora::cli::RunScheduleCommand(args, out, err) != 0) {
            state.SkipWithError(err.str().c_str());
            break;
        }
        benchmark::DoNotOptimize(out.view().data());
    }
}

void BM_ScheduleCommandCsv(benchmark::State& state) {
    RunSchedule(state, "--csv");
}
BENCHMARK(BM_ScheduleCommandCsv)->Unit(benchmark::kMillisecond);

void BM_ScheduleCommandJson(benchmark::State& state) {
    RunSchedule(state, "--json");
}
BENCHMARK(BM_ScheduleCommandJson)->Unit(benchmark::kMillisecond);

void BM_ScheduleCommandText(benchmark::State& state) {
    RunSchedule(state, "");
}
BENCHMARK(BM_ScheduleCommandText)->Unit(benchmark::kMillisecond);

} // namespace
