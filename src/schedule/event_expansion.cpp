// Expansion of series into one event per period.
#include "finance/finance_errors.h"
#include "schedule/cash_schedule.h"
#include "schedule/prefault.h"
#include "schedule/schedule_days.h"

#include <utility>
#include <vector>

namespace calvora {

namespace {

bool StartsMonthEndSeries(TDateTime date, bool monthEndOption) {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(date, year, month, day);
    if (day == 31) {
        return true;
    }
    if (!monthEndOption) {
        return false;
    }
    const bool thirtyDayMonthEnd =
        day == 30 && (month == 4 || month == 6 || month == 9 || month == 11);
    return thirtyDayMonthEnd || TcalcDateMathEx::IsFebruaryEnd(date);
}

// The date arithmetic holds dates from 1 January 0001 to 31 December 9999; a
// schedule reaching outside would be computed on clamped dates.
void RequireSupportedDate(TDateTime date) {
    if (!(date >= MinDayNumber && date < MaxDayNumber + 1.0)) {
        RaiseCashScheduleError(1046, "expansion: date " + DetailValue(date) +
                                         " outside 1 January 0001 .. 31 December 9999");
    }
}

} // namespace

void TCash_Schedule_Base::SetAnchorFrom(const TCashInputClass& event) {
    m_dates.AnchorDay = static_cast<std::uint16_t>(event.AnchorDay);
    m_dates.MonthEndAnchor = event.MonthEndSeries;
}

void TCash_Schedule_Base::ExpandEvents() {
    std::vector<TCashInputClass>& items = m_events->Items();
    std::size_t expandedCount = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        TCashInputClass& event = items[i];
        if (i > 0 && event.CompoundingFrequency > fqExact) {
            event.CompoundingFrequency = items[i - 1].CompoundingFrequency;
        }
        event.ExactInterest = m_exact;
        RequireSupportedDate(event.Date);
        int year = 0;
        int month = 0;
        int day = 0;
        DecodeDate(event.Date, year, month, day);
        event.AnchorDay = day;
        if (event.Count > 1) {
            event.MonthEndSeries = StartsMonthEndSeries(event.Date, m_events->MonthEndOption);
        }
        expandedCount += event.Count > 1 ? static_cast<std::size_t>(event.Count) : 1;
    }
    if (expandedCount == items.size()) {
        return;
    }

    // Built into a new list in one pass: inserting each period in place would
    // move the tail of the list once per period. Each period is copied from
    // the one before it where it is stored (the room is reserved, so the
    // previous period stays in place).
    std::vector<TCashInputClass> expanded;
    expanded.reserve(expandedCount);
    PrefaultForWriting(expanded.data(), expandedCount * sizeof(TCashInputClass));
    for (TCashInputClass& event : items) {
        expanded.push_back(std::move(event));
        while (expanded.back().Count > 1) {
            TCashInputClass& source = expanded.back();
            TCashInputClass& next = expanded.emplace_back(source);
            next.Count = static_cast<std::int16_t>(source.Count - 1);
            SetAnchorFrom(source);
            next.Date = m_dates.NextDate(source.PaymentFrequency, source.Date);
            RequireSupportedDate(next.Date);
            if (CompoundsByTheDay(source.CompoundingFrequency)) {
                next.WholePeriods = 0;
                next.OddDays = DaysBetween(next.Date, source.Date);
            } else {
                next.WholePeriods = 1;
                next.OddDays = 0;
            }
            source.Count = 1;
            source.LastDate = 0;
        }
    }
    items = std::move(expanded);
}

} // namespace calvora
