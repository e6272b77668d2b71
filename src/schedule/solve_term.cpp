// The unknown number of periods of a series (the event with count -1).
#include "finance/finance_errors.h"
#include "schedule/cash_schedule.h"
#include "schedule/schedule_days.h"
#include "schedule/setting_scope.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace calvora {

namespace {

// Longest series the iterative search tries.
constexpr std::int32_t kSearchCap = 1560;

// The closer of two neighbouring candidates' final balances; the earlier on a tie.
std::int32_t CloserCount(std::int32_t count, Extended balance, Extended nextBalance) {
    return std::fabs(nextBalance) < std::fabs(balance) ? count + 1 : count;
}

bool SignChanged(Extended before, Extended after) {
    return (before < 0) != (after < 0);
}

} // namespace

std::int32_t TCash_Schedule_Base::SolveTerm() {
    TCashInputsList& events = Events();
    std::size_t unknown = events.Count();
    for (std::size_t i = 0; i < events.Count(); ++i) {
        if (events[i].Count == -1) {
            unknown = i;
            break;
        }
    }
    if (unknown == events.Count()) {
        RaiseCashScheduleError(1046, "term: no event with an unknown count");
    }
    TCashInputsList original;
    events.CopyTo(&original);
    const std::size_t last = events.Count() - 1;

    // The annuity formula holds only where every payment period of the series
    // is one period of its own rate; otherwise the rows decide.
    const bool byFormula = PaidByWholePeriods(events[unknown]);
    std::int32_t count = 0;
    if (byFormula && events.Count() == 2 && unknown == 1 && m_firstPeriodShape == fpRegular &&
        events[0].Kind == ekLoan && events[1].Kind == ekPayment &&
        events[0].SeriesType == stLevel && events[1].SeriesType == stLevel) {
        count = TermByFormula();
    } else if (byFormula && events.Count() > 2 && unknown == last &&
               events[last].Kind == ekPayment && events[0].Kind == ekLoan) {
        count = TermBeforeLastSeries(unknown);
    } else if (unknown < last) {
        count = TermBeforeNextEvent(unknown, original);
    } else {
        count = TermBySearch(unknown, original);
    }

    original.CopyTo(&events);
    events[unknown].Count = static_cast<std::int16_t>(count);
    ExpandEvents();
    m_lastEventIndex = static_cast<std::int32_t>(events.Count()) - 1;
    PreparePeriods();
    return count;
}

bool TCash_Schedule_Base::PaidByWholePeriods(const TCashInputClass& series) const {
    // Daily payments are charged by the day: at the periodic rate only when
    // that is the daily rate, under daily compounding.
    const int gap = GapFrequency(series);
    return gap == series.PaymentFrequency &&
           (gap >= fqWeekly || series.CompoundingFrequency == fqDaily);
}

std::int32_t TCash_Schedule_Base::CheckedNumberOfPeriods(bool paymentDue, Extended presentValue,
                                                         Extended payment, Extended periodicRate) {
    // A payment that does not exceed the interest the rows charge (in cents) on
    // the balance it amortizes never ends the term; in advance the first
    // payment is made before any interest.
    const Extended amortized = paymentDue ? presentValue - std::fabs(payment) : presentValue;
    if (presentValue > 0 && amortized > 0 &&
        RoundMoney(amortized * periodicRate, m_decimalPlaces) >= std::fabs(payment)) {
        RaiseFinanceError(426);
    }
    const int due = paymentDue ? 1 : 0;
    const std::int64_t periods =
        m_financial.NumberOfPeriods(due, 0, presentValue, payment, periodicRate);
    if (periods > std::numeric_limits<std::int16_t>::max()) {
        RaiseCashScheduleError(1047);
    }
    // A payment larger than what is owed is one payment.
    return static_cast<std::int32_t>(std::max<std::int64_t>(periods, 1));
}

std::int32_t TCash_Schedule_Base::TermByFormula() {
    const TCashInputsList& events = Events();
    const TCashInputClass& loan = events[0];
    return CheckedNumberOfPeriods(m_paymentOnLoanDate, loan.Amount,
                                  -static_cast<Extended>(events[1].Amount), loan.PeriodicRate);
}

std::int32_t TCash_Schedule_Base::TermBeforeLastSeries(std::size_t unknown) {
    TCashInputsList& events = Events();
    // The run adjusts the last payment in place; the series' own amount counts.
    const Extended payment = events[unknown].Amount;
    const TDateTime seriesStart = events[unknown].Date;
    events[unknown].Count = 1;
    RunSchedule();
    std::size_t rowsBefore = 0;
    for (std::size_t i = 0; i < unknown; ++i) {
        rowsBefore += static_cast<std::size_t>(events[i].Count);
    }
    // Paid-off rows dropped before the series leave no balance to run down.
    if (rowsBefore == 0 || m_rows.Count() < rowsBefore) {
        RaiseCashScheduleError(1046, "term: " + DetailValue(rowsBefore) +
                                         " rows before the series, " + DetailValue(m_rows.Count()) +
                                         " rows kept");
    }
    // The series is an annuity from that balance, paid in advance only when its
    // first payment falls on the balance's own date; whether the loan itself
    // was paid in advance does not matter here, as the earlier payments lie
    // between the two.
    const TTransactionClass& from = m_rows[rowsBefore - 1];
    const bool due = WholeDay(seriesStart) == WholeDay(from.Date);
    return CheckedNumberOfPeriods(due, from.Balance, -payment, events[unknown - 1].PeriodicRate);
}

Extended TCash_Schedule_Base::FinalBalanceWithCount(std::size_t unknown, std::int32_t count,
                                                    const TCashInputsList& original) {
    TCashInputsList& events = Events();
    original.CopyTo(&events);
    events[unknown].Count = static_cast<std::int16_t>(count);
    ExpandEvents();
    m_lastEventIndex = static_cast<std::int32_t>(events.Count()) - 1;
    PreparePeriods();
    RunSchedule();
    return m_finalBalance;
}

std::int32_t TCash_Schedule_Base::TermBeforeNextEvent(std::size_t unknown,
                                                      const TCashInputsList& original) {
    TCashInputsList& events = Events();
    const TCashInputClass& series = events[unknown];
    SetAnchorFrom(series);
    std::int32_t count =
        m_dates.PeriodsBetween(series.PaymentFrequency, events[unknown + 1].Date, series.Date);
    if (count < 1) {
        count = 1;
    }
    if (count > std::numeric_limits<std::int16_t>::max()) {
        RaiseCashScheduleError(1060);
    }
    const bool loanSeries = series.Kind == ekLoan;
    if (loanSeries && events.Last().Kind != ekPayment) {
        return count;
    }
    const bool paymentSeries = series.Kind == ekPayment;
    // An overpaid balance has the sign of the series' own flows.
    const Extended overpaidSign =
        -CashFlowSign(series.Kind) * (series.Amount > 0 ? Extended{1} : Extended{-1});
    const auto overpaid = [overpaidSign](Extended balance) { return balance * overpaidSign < 0; };

    Extended balance = 0;
    {
        SettingScope<bool> keep(KeepPaidOffRows, false);
        std::size_t builtRows = 0;
        balance = FinalBalanceWithCount(unknown, count, original);
        for (const TCashInputClass& event : events) {
            builtRows += static_cast<std::size_t>(event.Count);
        }
        if (loanSeries && m_rows.Count() < builtRows) {
            RaiseCashScheduleError(1060);
        }
    }
    bool lowered = false;
    Extended higherBalance = balance;
    while (overpaid(balance) && count > 1) {
        higherBalance = balance;
        --count;
        balance = FinalBalanceWithCount(unknown, count, original);
        lowered = true;
    }
    if (!lowered) {
        return count;
    }
    if (!paymentSeries || std::fabs(balance) >= std::fabs(higherBalance)) {
        return count + 1;
    }
    return count;
}

std::int32_t TCash_Schedule_Base::LongestSeries(const TCashInputClass& series) {
    // The last payment may fall on 31 December 9999 at the latest.
    SetAnchorFrom(series);
    std::int32_t steps = m_dates.PeriodsBetween(series.PaymentFrequency, MaxDayNumber, series.Date);
    if (series.PaymentFrequency <= fqDaily) {
        // Daily steps are all odd days to the date arithmetic.
        steps = m_dates.OddDays;
    }
    const std::int32_t fitting = steps + 1;
    return std::clamp<std::int32_t>(fitting, 1, std::numeric_limits<std::int16_t>::max());
}

bool TCash_Schedule_Base::SeriesNeverRepays(std::int32_t searched) const {
    // Payments that leave the balance growing (or that fall short of the
    // interest of the longer periods, which grows it in the end) never end the
    // term: judged by the last run, whose last `searched` rows are the series.
    const std::size_t rows = m_rows.Count();
    const std::size_t series = static_cast<std::size_t>(searched);
    const Extended afterFirst = rows >= series ? m_rows[rows - series].Balance : m_rows[0].Balance;
    return !std::isfinite(m_finalBalance) || std::fabs(m_finalBalance) >= std::fabs(afterFirst);
}

std::int32_t TCash_Schedule_Base::TermBySearch(std::size_t unknown,
                                               const TCashInputsList& original) {
    // Most searches end well inside the first cap; a longer one (daily payments
    // over decades) is searched again up to the longest count an event holds.
    const std::int32_t longest = LongestSeries(original[unknown]);
    for (const std::int32_t cap : {std::min(kSearchCap, longest), longest}) {
        const std::int32_t count = LiteralTermSearch ? SearchCountsLiteral(unknown, original, cap)
                                                     : SearchCounts(unknown, original, cap);
        if (count > 0) {
            return count;
        }
        // No candidate brought the balance to a sign change.
        if (SeriesNeverRepays(cap)) {
            RaiseFinanceError(426);
        }
        if (cap == longest) {
            break;
        }
    }
    // A longer series would pass 31 December 9999.
    if (longest < std::numeric_limits<std::int16_t>::max()) {
        RaiseCashScheduleError(1046, "term: the longest series, " + DetailValue(longest) +
                                         " periods, would pass 31 December 9999");
    }
    RaiseCashScheduleError(1047);
}

std::int32_t TCash_Schedule_Base::SearchCountsLiteral(std::size_t unknown,
                                                      const TCashInputsList& original,
                                                      std::int32_t cap) {
    SettingScope<std::uint8_t> mode(LastPaymentMode, 4);
    Extended before = FinalBalanceWithCount(unknown, 1, original);
    for (std::int32_t count = 1; count < cap; ++count) {
        const Extended after = FinalBalanceWithCount(unknown, count + 1, original);
        if (SignChanged(before, after)) {
            return CloserCount(count, before, after);
        }
        before = after;
    }
    // Leaves the longest candidate's rows for the caller's diagnosis.
    SettingScope<bool> keep(KeepPaidOffRows, true);
    FinalBalanceWithCount(unknown, cap, original);
    return 0;
}

std::int32_t TCash_Schedule_Base::SearchCounts(std::size_t unknown, const TCashInputsList& original,
                                               std::int32_t cap) {
    // A row depends only on the rows before it, so the schedule with the series
    // at the cap holds every shorter candidate's rows as a prefix: one run
    // replaces a run per candidate. The final balance of each candidate is read
    // off its prefix, with the paid-off trimming applied as that run would.
    SettingScope<std::uint8_t> mode(LastPaymentMode, 4);
    {
        SettingScope<bool> keep(KeepPaidOffRows, true);
        SettingScope<bool> overflow(m_rejectOverflow, false);
        FinalBalanceWithCount(unknown, cap, original);
    }
    if (m_rows.Count() < static_cast<std::size_t>(cap)) {
        RaiseCashScheduleError(1046, "term: " + DetailValue(m_rows.Count()) +
                                         " rows for a cap of " + DetailValue(cap));
    }
    const std::size_t rowsBefore = m_rows.Count() - static_cast<std::size_t>(cap);

    // Largest index j in [1, rows - 2] whose balance is not below zero (0 if none),
    // which is where the trimming of that candidate's run would stop.
    std::size_t lastNotNegative = 0;
    std::size_t scanned = 1;
    const auto finalBalance = [&](std::int32_t count) {
        const std::size_t rows = rowsBefore + static_cast<std::size_t>(count);
        for (; scanned + 2 <= rows; ++scanned) {
            if (!(m_rows[scanned].Balance < 0)) {
                lastNotNegative = scanned;
            }
        }
        const Extended balance = m_rows[rows - 1].Balance;
        const bool trimmed = !KeepPaidOffRows && rows >= 3 && std::fabs(balance) >= 0.01L;
        const TTransactionClass& last = m_rows[trimmed ? lastNotNegative + 1 : rows - 1];
        // A balance past the range of the arithmetic has grown without end.
        if (!std::isfinite(last.CumulativeInterest)) {
            return std::numeric_limits<Extended>::infinity();
        }
        return last.Balance;
    };

    Extended before = finalBalance(1);
    for (std::int32_t count = 1; count < cap && std::isfinite(before); ++count) {
        const Extended after = finalBalance(count + 1);
        if (!std::isfinite(after)) {
            m_finalBalance = after;
            break;
        }
        if (SignChanged(before, after)) {
            return CloserCount(count, before, after);
        }
        before = after;
    }
    return 0;
}

} // namespace calvora
