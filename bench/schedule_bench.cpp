// Cost of a Calc press through the schedule engine, against a minimal
// hand-written amortization loop over the same 360 rows.
#include "finance/date_math.h"
#include "finance/finance_equations.h"
#include "schedule/cash_inputs.h"
#include "schedule/cash_schedule.h"
#include "schedule/schedule_factory.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

using calvora::Extended;

const calvora::TDateTime kLoanDate = calvora::EncodeDate(2026, 1, 15);

struct Row {
    Extended interest;
    Extended principal;
    Extended balance;
};

// The arithmetic itself: 360 rows of cent-rounded interest on a known payment.
void BM_BaselineLoop(benchmark::State& state) {
    std::vector<Row> rows(361);
    for (auto _ : state) {
        Extended balance = 100000;
        for (int i = 1; i <= 360; ++i) {
            const Extended interest = calvora::RoundMoney(balance * 0.005L);
            const Extended principal = 599.55L - interest;
            balance -= principal;
            rows[static_cast<std::size_t>(i)] = {interest, principal, balance};
        }
        benchmark::DoNotOptimize(rows.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BaselineLoop);

calvora::TCashInputClass& Add(calvora::TCashInputsList& events, int kind, int count, double amount,
                              calvora::TDateTime date, int frequency, bool unknown) {
    calvora::TCashInputClass& event = events.Add();
    event.Kind = static_cast<std::uint8_t>(kind);
    event.Count = static_cast<std::int16_t>(count);
    event.Amount = amount;
    event.Date = date;
    event.PaymentFrequency = static_cast<std::uint8_t>(frequency);
    event.CompoundingFrequency = static_cast<std::uint8_t>(frequency);
    event.AmountUnknown = unknown;
    return event;
}

Extended Calculate(calvora::TCashInputsList& events, bool rateUnknown, bool literal = false,
                   Extended rate = 0.06L) {
    auto schedule = calvora::CreateCashSchedule(calvora::amNormal);
    schedule->LiteralTermSearch = literal;
    schedule->SetInputs(&events, rateUnknown, false, 365, events[0].CompoundingFrequency,
                        rateUnknown ? 0 : rate);
    schedule->Calculate();
    return schedule->Rows().Last().Balance + schedule->Result() + schedule->AnnualRate();
}

// 1. 100000 at 6 %, 360 monthly payments, payment unknown, all rows built.
void BM_PaymentUnknown(benchmark::State& state) {
    for (auto _ : state) {
        calvora::TCashInputsList events;
        Add(events, calvora::ekLoan, 1, 100000, kLoanDate, calvora::fqMonthly, false);
        Add(events, calvora::ekPayment, 360, 0, calvora::EncodeDate(2026, 2, 15),
            calvora::fqMonthly, true);
        benchmark::DoNotOptimize(Calculate(events, false));
    }
}
BENCHMARK(BM_PaymentUnknown);

// 2. The same loan with the rate unknown (bracketed root search).
void BM_RateUnknown(benchmark::State& state) {
    for (auto _ : state) {
        calvora::TCashInputsList events;
        Add(events, calvora::ekLoan, 1, 100000, kLoanDate, calvora::fqMonthly, false);
        Add(events, calvora::ekPayment, 360, 599.55, calvora::EncodeDate(2026, 2, 15),
            calvora::fqMonthly, false);
        benchmark::DoNotOptimize(Calculate(events, true));
    }
}
BENCHMARK(BM_RateUnknown);

// 2a. Growth with the rows: 10 million at 1 % repaid by 12, 120, 1,200 and
// 12,000 monthly payments, payment unknown and rate unknown; both should grow
// in step with the rows. (Over 1,000 years a higher rate leaves no payment in
// cents that repays the loan.)
constexpr Extended kScalingRate = 0.01L;

void FillMonthlyLoan(calvora::TCashInputsList& events, int count, double payment) {
    Add(events, calvora::ekLoan, 1, 1e7, kLoanDate, calvora::fqMonthly, false);
    Add(events, calvora::ekPayment, count, payment, calvora::EncodeDate(2026, 2, 15),
        calvora::fqMonthly, payment == 0);
}

void BM_PaymentUnknownRows(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        calvora::TCashInputsList events;
        FillMonthlyLoan(events, count, 0);
        benchmark::DoNotOptimize(Calculate(events, false, false, kScalingRate));
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_PaymentUnknownRows)->Arg(12)->Arg(120)->Arg(1200)->Arg(12000)->Complexity();

void BM_RateUnknownRows(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    calvora::TCashInputsList solved;
    FillMonthlyLoan(solved, count, 0);
    Calculate(solved, false, false, kScalingRate);
    const double payment = solved[1].Amount;
    for (auto _ : state) {
        calvora::TCashInputsList events;
        FillMonthlyLoan(events, count, payment);
        benchmark::DoNotOptimize(Calculate(events, true));
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_RateUnknownRows)->Arg(12)->Arg(120)->Arg(1200)->Arg(12000)->Complexity();

// 3. An unknown count searched over the rows: daily payments under monthly
// compounding are charged by the day, so no formula gives their count. 1000
// repaid at 6 % by 1.75 a day takes about 600 payments.
void FillSearchedTerm(calvora::TCashInputsList& events) {
    Add(events, calvora::ekLoan, 1, 1000, kLoanDate, calvora::fqDaily, false).CompoundingFrequency =
        calvora::fqMonthly;
    Add(events, calvora::ekPayment, -1, 1.75, kLoanDate + 1, calvora::fqDaily, true)
        .CompoundingFrequency = calvora::fqMonthly;
}

void BM_TermSearch(benchmark::State& state) {
    for (auto _ : state) {
        calvora::TCashInputsList events;
        FillSearchedTerm(events);
        benchmark::DoNotOptimize(Calculate(events, false));
    }
}
BENCHMARK(BM_TermSearch);

// The same search recomputing the whole schedule for every candidate count.
void BM_TermSearchLiteral(benchmark::State& state) {
    for (auto _ : state) {
        calvora::TCashInputsList events;
        FillSearchedTerm(events);
        benchmark::DoNotOptimize(Calculate(events, false, true));
    }
}
BENCHMARK(BM_TermSearchLiteral)->Unit(benchmark::kMillisecond);

// 4. A 30-year loan with daily payments (10,950 rows), payment unknown.
void BM_DailyThirtyYears(benchmark::State& state) {
    for (auto _ : state) {
        calvora::TCashInputsList events;
        Add(events, calvora::ekLoan, 1, 100000, kLoanDate, calvora::fqDaily, false);
        Add(events, calvora::ekPayment, 10950, 0, kLoanDate + 1, calvora::fqDaily, true);
        benchmark::DoNotOptimize(Calculate(events, false));
    }
}
BENCHMARK(BM_DailyThirtyYears)->Unit(benchmark::kMillisecond);

// The slowest solves of the generated round trips: 30 years of daily
// payments under monthly compounding (charged by the day), rate unknown and
// count unknown. The count is searched past the first cap of 1560 candidates.
void FillDailyMonthlyCompounded(calvora::TCashInputsList& events, int count, double payment) {
    Add(events, calvora::ekLoan, 1, 100000, kLoanDate, calvora::fqDaily, false)
        .CompoundingFrequency = calvora::fqMonthly;
    Add(events, calvora::ekPayment, count, payment, kLoanDate + 1, calvora::fqDaily, count == -1)
        .CompoundingFrequency = calvora::fqMonthly;
}

void BM_DailyThirtyYearsRateUnknown(benchmark::State& state) {
    for (auto _ : state) {
        calvora::TCashInputsList events;
        FillDailyMonthlyCompounded(events, 10950, 20);
        benchmark::DoNotOptimize(Calculate(events, true));
    }
}
BENCHMARK(BM_DailyThirtyYearsRateUnknown)->Unit(benchmark::kMillisecond);

void BM_DailyThirtyYearsTermUnknown(benchmark::State& state) {
    for (auto _ : state) {
        calvora::TCashInputsList events;
        FillDailyMonthlyCompounded(events, -1, 20);
        benchmark::DoNotOptimize(Calculate(events, false));
    }
}
BENCHMARK(BM_DailyThirtyYearsTermUnknown)->Unit(benchmark::kMillisecond);

} // namespace
