// Cost of saving and loading an amortization data file of a 30-year monthly loan
// (361 rows) through the buffer, as the window's Save and Open do.
#include "amortization/amort_simple_buffer.h"
#include "finance/date_math.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class TBenchFolder {
public:
    TBenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "calvora-bam-bench-XXXXXX").string();
        Path = mkdtemp(pattern.data());
    }
    ~TBenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    TBenchFolder(const TBenchFolder&) = delete;
    TBenchFolder& operator=(const TBenchFolder&) = delete;

    std::filesystem::path Path;
};

void EnterThirtyYearLoan(calvora::TbufSimpleAmort& buffer) {
    calvora::TcalcAmortSimpleTransferRec values = buffer.Transfer();
    values.Amount = 100000;
    values.Periods = 360;
    values.AnnualRate = 6;
    values.OriginationDate = calvora::EncodeDate(2026, 1, 1);
    values.FirstPaymentDate = calvora::EncodeDate(2026, 2, 1);
    values.PaymentPeriod.Index = calvora::fqMonthly - 1;
    values.Compounding.Index = calvora::fqMonthly;
    buffer.SetTransfer(values);
    buffer.Calculate();
}

void BM_SaveFile(benchmark::State& state) {
    TBenchFolder folder;
    calvora::TAccountInfo account;
    account.FirstName = "Zoë";
    calvora::TbufSimpleAmort buffer(account);
    EnterThirtyYearLoan(buffer);
    const std::filesystem::path file = folder.Path / "loan.bam";
    for (auto _ : state) {
        if (!buffer.SaveFile(file)) {
            state.SkipWithError("the file could not be saved");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond);

void BM_LoadFile(benchmark::State& state) {
    TBenchFolder folder;
    calvora::TAccountInfo account;
    calvora::TbufSimpleAmort saver(account);
    EnterThirtyYearLoan(saver);
    const std::filesystem::path file = folder.Path / "loan.bam";
    if (!saver.SaveFile(file)) {
        state.SkipWithError("the file could not be saved");
        return;
    }
    calvora::TAccountInfo loadedAccount;
    calvora::TbufSimpleAmort loader(loadedAccount);
    for (auto _ : state) {
        if (!loader.LoadFile(file)) {
            state.SkipWithError("the file could not be loaded");
            break;
        }
        benchmark::DoNotOptimize(loader.TotalInterest());
    }
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond);

} // namespace
