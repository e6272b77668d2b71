// The rate search follows each trial's final balance without building rows.
// Over generated loans (every frequency, compounding by the period, the day,
// continuously and exact; arrears, advance, long and short first periods;
// level, fixed-principal and interest-only series; a balloon; rates from a
// quarter percent to 60 %), that balance must be the one the row-building run
// leaves, to the last bit, at unrounded trial rates and at a known rate alike.
#include "finance/date_math.h"
#include "finance/finance_errors.h"
#include "schedule/cash_schedule_canadian.h"
#include "schedule/cash_schedule_normal.h"
#include "schedule/cash_schedule_rule78.h"
#include "support/generator.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

namespace calvora {
namespace {

using testing::Generator;

// Both ways to a trial run's final balance, on one schedule object.
template <class Schedule>
class TwoWays : public Schedule {
public:
    /// Prepares the periods as the solve does, then rates: a trial rate on the
    /// events marked rate-unknown, or the known rate.
    void Rates(bool trial, Extended rate) {
        this->PreparePeriods();
        if (trial) {
            this->SetTrialRate(rate);
        } else {
            this->SetRates();
        }
    }
    /// False when the balance pass leaves this schedule to the rows.
    bool WithoutRows(Extended& balance) { return this->FinalBalanceWithoutRows(balance); }
    /// The run with rows, under the rate search's settings.
    Extended WithRows() {
        this->LastPaymentMode = 4;
        this->KeepPaidOffRows = true;
        this->m_rejectOverflow = false;
        this->BuildRows();
        this->ComputeRows();
        return this->FinalBalance();
    }
};

struct Loan {
    int method = amNormal;
    int frequency = fqMonthly;
    int compounding = fqMonthly;
    TDateTime loanDate = 0;
    TDateTime firstPaymentDate = 0;
    int count = 12;
    double amount = 0;
    double payment = 0;
    int seriesType = stLevel;
    bool balloon = false;
    std::uint8_t oddDaysPaid = odAmortized;
    std::uint8_t shortPeriodPaid = spReduceAll;
    long double rate = 0;
    bool rateUnknown = true;

    std::string Describe() const {
        std::ostringstream text;
        text << "method " << method << ", frequency " << frequency << ", compounding "
             << compounding << ", loan " << loanDate << ", first payment " << firstPaymentDate
             << ", " << count << " payments of " << payment << " on " << amount << ", series "
             << seriesType << (balloon ? ", balloon" : "") << ", odd days " << int{oddDaysPaid}
             << ", short period " << int{shortPeriodPaid} << ", rate " << static_cast<double>(rate)
             << (rateUnknown ? " (trial)" : " (known)");
        return text.str();
    }
};

Loan Generate(Generator& g) {
    Loan loan;
    const int methods[] = {amNormal, amNormal, amCanadian, amRule78};
    loan.method = methods[g.Below(static_cast<int>(std::size(methods)))];
    const int frequencies[] = {fqDaily,    fqWeekly,      fqBiWeekly,  fqTwiceMonthly,
                               fqMonthly,  fqMonthly,     fqQuarterly, fqSemiannually,
                               fqAnnually, fqEvery4Weeks, fqBiMonthly};
    loan.frequency = frequencies[g.Below(static_cast<int>(std::size(frequencies)))];
    const int compoundings[] = {loan.frequency, loan.frequency, fqMonthly,     fqDaily,
                                fqContinuous,   fqExact,        fqSemiannually};
    loan.compounding = compoundings[g.Below(static_cast<int>(std::size(compoundings)))];
    loan.loanDate = EncodeDate(1995 + g.Below(50), 1 + g.Below(12), 1 + g.Below(28));
    TcalcDateMathEx dates;
    dates.SetAnchorDate(loan.loanDate);
    const TDateTime regular = dates.NextDate(loan.frequency, loan.loanDate);
    switch (g.Below(4)) {
    case 0:
        loan.firstPaymentDate = loan.loanDate; // in advance
        break;
    case 1:
        loan.firstPaymentDate = regular + 1 + g.Below(25); // long first period
        break;
    case 2:
        loan.firstPaymentDate = std::max(loan.loanDate + 1, regular - 1 - g.Below(10)); // short
        break;
    default:
        loan.firstPaymentDate = regular;
        break;
    }
    loan.count = 2 + g.Below(g.Below(4) == 0 ? 1500 : 120);
    loan.amount = std::round(g.LogUniform(500, 5e6) * 100) / 100;
    loan.rate = g.LogUniform(0.0025, 0.6);
    const long double perPeriod = loan.rate / PeriodsPerYear(loan.frequency);
    const long double level = loan.amount * perPeriod /
                              (1 - std::pow(1 + perPeriod, -static_cast<long double>(loan.count)));
    loan.payment =
        std::round(static_cast<double>(level * (0.95L + 0.1L * g.Uniform())) * 100) / 100;
    if (loan.method == amNormal) {
        const int series[] = {stLevel, stLevel, stLevel, stFixedPrincipal, stInterestOnly};
        loan.seriesType = series[g.Below(static_cast<int>(std::size(series)))];
        if (loan.seriesType == stFixedPrincipal) {
            loan.payment = std::round(loan.amount / loan.count * 100) / 100;
        }
    }
    loan.balloon = g.Below(5) == 0;
    loan.oddDaysPaid = static_cast<std::uint8_t>(1 + g.Below(3));
    loan.shortPeriodPaid = static_cast<std::uint8_t>(g.Below(3));
    loan.rateUnknown = g.Below(4) != 0;
    return loan;
}

void FillEvents(const Loan& loan, TCashInputsList& events) {
    TCashInputClass& first = events.Add();
    first.Kind = ekLoan;
    first.Count = 1;
    first.Amount = loan.amount;
    first.Date = loan.loanDate;
    const auto frequency = static_cast<std::uint8_t>(loan.frequency);
    const auto compounding = static_cast<std::uint8_t>(loan.compounding);
    first.PaymentFrequency = frequency;
    first.CompoundingFrequency = compounding;
    TCashInputClass& series = events.Add();
    series.Kind = ekPayment;
    series.Count = static_cast<std::int16_t>(loan.count);
    series.Amount = loan.payment;
    series.Date = loan.firstPaymentDate;
    series.PaymentFrequency = frequency;
    series.CompoundingFrequency = compounding;
    series.SeriesType = static_cast<std::uint8_t>(loan.seriesType);
    if (loan.balloon) {
        TcalcDateMathEx dates;
        dates.SetAnchorDate(loan.firstPaymentDate);
        TDateTime last = loan.firstPaymentDate;
        for (int i = 0; i < loan.count; ++i) {
            last = dates.NextDate(loan.frequency, last);
        }
        TCashInputClass& balloon = events.Add();
        balloon.Kind = ekPayment;
        balloon.Count = 1;
        balloon.Amount = std::round(loan.amount * 0.3 * 100) / 100;
        balloon.Date = last;
        balloon.PaymentFrequency = frequency;
        balloon.CompoundingFrequency = compounding;
    }
}

bool SameBits(Extended x, Extended y) {
    if (std::isnan(x) || std::isnan(y)) {
        return std::isnan(x) && std::isnan(y);
    }
    return std::memcmp(&x, &y, 10) == 0;
}

// The outcome of one loan: whether the pass took it, and both balances.
struct Outcome {
    bool refused = false;
    bool taken = false;
    Extended withoutRows = 0;
    Extended withRows = 0;
};

template <class Schedule>
Outcome Compare(const Loan& loan) {
    TCashInputsList events;
    FillEvents(loan, events);
    TwoWays<Schedule> schedule;
    schedule.OddDaysPaidWhen = loan.oddDaysPaid;
    schedule.ShortPeriodPaidHow = loan.shortPeriodPaid;
    Outcome outcome;
    try {
        schedule.SetInputs(&events, loan.rateUnknown, loan.compounding == fqExact, 365,
                           loan.compounding, loan.rateUnknown ? 0 : loan.rate);
        schedule.Rates(loan.rateUnknown, loan.rate);
    } catch (const ECalvoraError&) {
        outcome.refused = true; // settings the method refuses: nothing to compare
        return outcome;
    }
    outcome.taken = schedule.WithoutRows(outcome.withoutRows);
    outcome.withRows = schedule.WithRows();
    return outcome;
}

Outcome CompareLoan(const Loan& loan) {
    switch (loan.method) {
    case amCanadian:
        return Compare<TCash_Schedule_Canadian>(loan);
    case amRule78:
        return Compare<TCash_Schedule_Rule78>(loan);
    default:
        return Compare<TCash_Schedule_Normal>(loan);
    }
}

TEST(BalancePass, FinalBalanceIsTheRowRunsToTheLastBit) {
    Generator g(2026);
    int taken = 0;
    int compared = 0;
    for (int i = 0; i < 1500; ++i) {
        const Loan loan = Generate(g);
        const Outcome outcome = CompareLoan(loan);
        if (outcome.refused) {
            continue;
        }
        ++compared;
        if (!outcome.taken) {
            continue;
        }
        ++taken;
        EXPECT_TRUE(SameBits(outcome.withoutRows, outcome.withRows))
            << "loan " << i << ": " << loan.Describe() << ": without rows "
            << static_cast<double>(outcome.withoutRows) << ", with rows "
            << static_cast<double>(outcome.withRows);
    }
    // Most generated loans are ones the pass follows; a pass that gave up on
    // them would prove nothing here.
    EXPECT_GT(taken, compared * 9 / 10);
}

// Rows the pass cannot follow are left to the full run: an event the rows
// refuse, and an amount solved inside the first payment row.
TEST(BalancePass, LeavesToTheRowsWhatOnlyTheRowsDo) {
    Loan loan;
    loan.loanDate = EncodeDate(2026, 1, 15);
    loan.firstPaymentDate = EncodeDate(2026, 2, 15);
    loan.count = 12;
    loan.amount = 1000;
    loan.payment = 86.07;
    loan.rate = 0.06L;
    TCashInputsList events;
    FillEvents(loan, events);
    TwoWays<TCash_Schedule_Normal> schedule;
    schedule.SetInputs(&events, true, false, 365, fqMonthly, 0);
    schedule.Rates(true, 0.06L);
    Extended balance = 0;
    ASSERT_TRUE(schedule.WithoutRows(balance));
    EXPECT_TRUE(SameBits(balance, schedule.WithRows()));

    events[1].AmountWasUnknown = true;
    EXPECT_FALSE(schedule.WithoutRows(balance));
    events[1].AmountWasUnknown = false;
    events[1].Count = 0;
    EXPECT_FALSE(schedule.WithoutRows(balance));
}

} // namespace
} // namespace calvora
