// Whole schedules over generated loans, compared bit for bit with a recorded
// reference. The reference digests were computed by the engine before its rows
// and calendar stepping were reworked for speed; this test holds the reworked
// engine to exactly those rows (dates, money, rates, running totals), results
// and expanded events, so an optimization cannot move a single bit. It is a
// regression reference, not a source of correct figures: the worked figures
// and round trips in the other schedule tests check the arithmetic itself.
#include "finance/date_math.h"
#include "finance/finance_errors.h"
#include "schedule/cash_schedule.h"
#include "schedule/schedule_factory.h"
#include "schedule_digest_table.h"
#include "support/generator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

namespace calvora {
namespace {

using testing::Generator;

// FNV-1a over the bytes that carry a value (an extended float's ten, not its padding).
class Digest {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            m_value = (m_value ^ bytes[i]) * 0x100000001B3ULL;
        }
    }
    void Add(long double x) {
        if (x == 0) {
            x = 0; // +0 and -0 compare equal; keep the sign of zero out of the digest
        }
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &x, sizeof x);
        Bytes(bytes, 10);
    }
    void Add(double x) { Add(static_cast<long double>(x)); }
    void Add(std::int64_t x) { Bytes(&x, sizeof x); }
    std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = 0xCBF29CE484222325ULL;
};

struct Problem {
    int method = amNormal;
    int frequency = fqMonthly;
    int compounding = fqMonthly;
    int twiceMonthlyRule = tmHalfMonth;
    bool monthEndOption = true;
    TDateTime loanDate = 0;
    TDateTime firstPaymentDate = 0;
    int count = 12;
    double amount = 100000;
    double payment = 0;
    long double rate = 0.06L;
    int daysInYear = 365;
    int unknown = 0; // 0 payment, 1 loan, 2 rate, 3 count, 4 nothing
    bool balloon = false;
    int seriesType = stLevel;
    std::uint8_t oddDaysPaid = odAmortized;
    std::uint8_t shortPeriodPaid = spReduceAll;
    std::uint8_t pointsPaid = ppWithOrigination;
    long double points = 0;
    std::uint8_t lastPaymentMode = 0;
    bool keepPaidOffRows = true;

    std::string Describe() const {
        std::ostringstream text;
        text << "method " << method << ", pay " << frequency << ", cmp " << compounding << ", rule "
             << twiceMonthlyRule << ", loan date " << loanDate << ", first payment "
             << firstPaymentDate << ", count " << count << ", amount " << amount << ", payment "
             << payment << ", rate " << static_cast<double>(rate) << ", unknown " << unknown
             << (balloon ? ", balloon" : "") << ", series " << seriesType << ", odd "
             << int{oddDaysPaid} << ", short " << int{shortPeriodPaid} << ", mode "
             << int{lastPaymentMode} << ", keep " << keepPaidOffRows;
        return text.str();
    }
};

int PickFrequency(Generator& g) {
    const int frequencies[] = {fqDaily,     fqWeekly,    fqBiWeekly,  fqTwiceMonthly,
                               fqMonthly,   fqMonthly,   fqMonthly,   fqEvery4Weeks,
                               fqBiMonthly, fqQuarterly, fqFourMonth, fqSemiannually,
                               fqAnnually};
    return frequencies[g.Below(static_cast<int>(std::size(frequencies)))];
}

// Month ends, the 29th and 30th and February's last days are where the
// calendar stepping has its special cases, so they come up often.
TDateTime PickDate(Generator& g) {
    const int year = 1990 + g.Below(60);
    const int month = 1 + g.Below(12);
    const int days[] = {1, 15, 28, 29, 30, 31, 0};
    const int pick = g.Below(static_cast<int>(std::size(days)) + 2);
    const int length = DaysInMonth(year, month);
    int day = pick < static_cast<int>(std::size(days)) ? days[pick] : 1 + g.Below(length);
    if (day == 0 || day > length) {
        day = length;
    }
    return EncodeDate(year, month, day);
}

Problem Generate(Generator& g) {
    Problem p;
    const int methods[] = {amNormal, amNormal,         amCanadian,
                           amRule78, amFixedPrincipal, amInterestOnly};
    p.method = methods[g.Below(static_cast<int>(std::size(methods)))];
    p.frequency = PickFrequency(g);
    const int compoundings[] = {p.frequency,  p.frequency, fqMonthly,     fqDaily,
                                fqContinuous, fqExact,     fqSemiannually};
    p.compounding = compoundings[g.Below(static_cast<int>(std::size(compoundings)))];
    p.twiceMonthlyRule = g.Below(14);
    p.monthEndOption = g.Below(4) != 0;
    p.loanDate = PickDate(g);
    TcalcDateMathEx dates;
    dates.TwiceMonthlyRule = static_cast<std::uint8_t>(p.twiceMonthlyRule);
    dates.SetAnchorDate(p.loanDate);
    const TDateTime regular = dates.NextDate(p.frequency, p.loanDate);
    switch (g.Below(5)) {
    case 0:
        p.firstPaymentDate = p.loanDate; // in advance
        break;
    case 1:
        p.firstPaymentDate = regular + 1 + g.Below(40); // long first period
        break;
    case 2:
        p.firstPaymentDate = std::max(p.loanDate + 1, regular - 1 - g.Below(20)); // short
        break;
    default:
        p.firstPaymentDate = regular;
        break;
    }
    const int years = 1 + g.Below(g.Below(3) == 0 ? 30 : 5);
    p.count = std::max(2, std::min(years * PeriodsPerYear(p.frequency), 1200));
    p.amount = std::round(g.LogUniform(100, 2e6) * 100) / 100;
    p.rate = g.LogUniform(0.001, 0.4);
    p.daysInYear = DaysInYearTable[static_cast<std::size_t>(g.Below(4))];
    p.unknown = g.Below(5);
    p.balloon = g.Below(5) == 0;
    p.oddDaysPaid = static_cast<std::uint8_t>(1 + g.Below(3));
    p.shortPeriodPaid = static_cast<std::uint8_t>(g.Below(3));
    p.pointsPaid = static_cast<std::uint8_t>(1 + g.Below(3));
    p.points = g.Below(3) == 0 ? g.Below(40) / 1000.0L : 0;
    p.lastPaymentMode = g.Below(4) == 0 ? 4 : 0;
    p.keepPaidOffRows = g.Below(2) == 0;
    // A payment near the level one, so that known payments, rates and counts
    // stay inside what repays the loan.
    const long double perPeriod = p.rate / PeriodsPerYear(p.frequency);
    const long double level =
        p.amount * perPeriod / (1 - std::pow(1 + perPeriod, -static_cast<long double>(p.count)));
    p.payment = std::round(static_cast<double>(level * (0.97L + 0.06L * g.Uniform())) * 100) / 100;
    if (p.method == amFixedPrincipal) {
        p.payment = std::round(p.amount / p.count * 100) / 100;
    }
    return p;
}

void FillEvents(const Problem& p, TCashInputsList& events) {
    events.Clear();
    events.MonthEndOption = p.monthEndOption;
    events.DateMath.TwiceMonthlyRule = static_cast<std::uint8_t>(p.twiceMonthlyRule);
    TCashInputClass& loan = events.Add();
    loan.Kind = ekLoan;
    loan.Count = 1;
    loan.Amount = p.unknown == 1 ? 0 : p.amount;
    loan.AmountUnknown = p.unknown == 1;
    loan.Date = p.loanDate;
    loan.PaymentFrequency = static_cast<std::uint8_t>(p.frequency);
    loan.CompoundingFrequency = static_cast<std::uint8_t>(p.compounding);
    TCashInputClass& series = events.Add();
    series.Kind = ekPayment;
    series.Count = static_cast<std::int16_t>(p.unknown == 3 ? -1 : p.count);
    series.Amount = p.unknown == 0 ? 0 : p.payment;
    series.AmountUnknown = p.unknown == 0 || p.unknown == 3;
    series.Date = p.firstPaymentDate;
    series.PaymentFrequency = static_cast<std::uint8_t>(p.frequency);
    series.CompoundingFrequency = static_cast<std::uint8_t>(p.compounding);
    series.SeriesType = static_cast<std::uint8_t>(p.method == amFixedPrincipal ? stFixedPrincipal
                                                  : p.method == amInterestOnly ? stInterestOnly
                                                                               : stLevel);
    if (p.balloon) {
        TcalcDateMathEx dates;
        dates.TwiceMonthlyRule = static_cast<std::uint8_t>(p.twiceMonthlyRule);
        dates.SetAnchorDate(p.firstPaymentDate);
        TDateTime last = p.firstPaymentDate;
        for (int i = 1; i < p.count; ++i) {
            last = dates.NextDate(p.frequency, last);
        }
        TCashInputClass& balloon = events.Add();
        balloon.Kind = ekPayment;
        balloon.Count = 1;
        balloon.Amount = std::round(p.amount * 0.2 * 100) / 100;
        balloon.Date = dates.NextDate(p.frequency, last);
        balloon.PaymentFrequency = static_cast<std::uint8_t>(p.frequency);
        balloon.CompoundingFrequency = static_cast<std::uint8_t>(p.compounding);
    }
}

void AddRow(Digest& d, const TTransactionClass& row) {
    d.Add(row.Date);
    d.Add(row.ScheduleDate);
    d.Add(std::int64_t{row.PeriodNumber});
    for (const long double x :
         {row.Payment, row.LoanAdvance, row.Principal, row.Interest, row.PrincipalBalance,
          row.NetChange, row.Balance, row.AnnualRate, row.PeriodicRate, row.DailyRate}) {
        d.Add(x);
    }
    d.Add(std::int64_t{row.OddDays});
    for (const double x : {row.WholePeriods, row.CumulativePayments, row.CumulativeLoanAdvances,
                           row.CumulativePrincipal, row.CumulativeInterest}) {
        d.Add(x);
    }
    d.Add(static_cast<std::int64_t>(row.PaymentFrequency | row.CompoundingFrequency << 8 |
                                    row.Kind << 16 | row.SeriesType << 24));
    d.Add(static_cast<std::int64_t>(row.ExactInterest | row.SolvedAmount << 1 |
                                    row.ExtraPayment << 2 | row.RateUnknown << 3));
}

void AddResults(Digest& d, const TCash_Schedule_Base& s) {
    for (const long double x :
         {s.Result(), s.AnnualRate(), s.FinalBalance(), s.BalanceAfterAdjustment(),
          s.UnpaidInterest(), s.TotalPrincipal(), s.TotalPayments(), s.TotalInterest(),
          s.OddDaysInterest(), s.DailyInterest(), s.PointsAmount(), s.WholePeriodsTotal(),
          s.OddPeriodFraction()}) {
        d.Add(x);
    }
    for (const std::int64_t x : {std::int64_t{s.NumberOfPeriods()}, std::int64_t{s.Shape()},
                                 std::int64_t{s.MovedOddDays()}, std::int64_t{s.Unknown()},
                                 std::int64_t{s.DaysAfterFirstPayment()}}) {
        d.Add(x);
    }
}

void AddEvents(Digest& d, const TCashInputsList& events) {
    for (const TCashInputClass& e : events) {
        d.Add(std::int64_t{e.Count});
        d.Add(e.Amount);
        d.Add(e.Date);
        d.Add(e.LastDate);
        d.Add(std::int64_t{e.WholePeriods});
        d.Add(std::int64_t{e.OddDays});
        d.Add(e.PeriodicRate);
        d.Add(e.DailyRate);
        d.Add(static_cast<std::int64_t>(e.MonthEndSeries | e.AmountWasUnknown << 1 |
                                        e.CompoundingFrequency << 8));
    }
}

std::uint64_t ScheduleDigest(const Problem& p) {
    TCashInputsList events;
    FillEvents(p, events);
    std::unique_ptr<TCash_Schedule_Base> s = CreateCashSchedule(p.method);
    s->OddDaysPaidWhen = p.oddDaysPaid;
    s->ShortPeriodPaidHow = p.shortPeriodPaid;
    s->PointsPaidWhen = p.pointsPaid;
    s->Points = p.points;
    s->LastPaymentMode = p.lastPaymentMode;
    s->KeepPaidOffRows = p.keepPaidOffRows;
    Digest d;
    try {
        const bool rateUnknown = p.unknown == 2;
        s->SetInputs(&events, rateUnknown, p.compounding == fqExact, p.daysInYear, p.compounding,
                     rateUnknown ? 0 : p.rate);
        s->Calculate();
    } catch (const ECalvoraError& error) {
        // A refused problem is part of the behaviour too: its message stands in.
        const std::string what = error.what();
        d.Bytes(what.data(), what.size());
        return d.Value();
    }
    for (const TTransactionClass& row : s->Rows()) {
        AddRow(d, row);
    }
    AddResults(d, *s);
    AddEvents(d, events);
    return d.Value();
}

TEST(ScheduleDigest, GeneratedSchedulesMatchTheReferenceBitForBit) {
    Generator g(25);
    ASSERT_GT(std::size(testing::kScheduleDigests), 0u);
    for (std::size_t i = 0; i < std::size(testing::kScheduleDigests); ++i) {
        const Problem p = Generate(g);
        EXPECT_EQ(ScheduleDigest(p), testing::kScheduleDigests[i])
            << "schedule " << i << ": " << p.Describe();
    }
}

} // namespace
} // namespace calvora
