#pragma once

#include "amortization/amort_simple_buffer.h"

#include <string>
#include <vector>

namespace calvora {

/// The balance after one row of the schedule, on that row's date.
struct TAmortBalancePoint {
    TDateTime Date = 0;
    Extended Balance = 0;
};

/// Principal and interest paid in one fiscal year, named as its tab.
struct TAmortYearSplit {
    std::string Label;
    int StartYear = 0;
    Extended Principal = 0;
    Extended Interest = 0;
};

/// What the schedule's chart shows: the balance over time, and per fiscal year
/// the principal against the interest.
struct TAmortChartData {
    std::vector<TAmortBalancePoint> Balance;
    /// The balance of the same loan without its extra payments; empty without extras.
    std::vector<TAmortBalancePoint> BalanceWithoutExtras;
    std::vector<TAmortYearSplit> Years;
};

/// The chart of the buffer's schedule: one balance point per row (the first
/// is the loan advanced) and, with extra payments, one per row of the loan
/// without them; one year per fiscal-year tab, years without payments
/// included with zeros. Empty without rows.
TAmortChartData AmortizationChartData(const TbufSimpleAmort& buffer);

} // namespace calvora
