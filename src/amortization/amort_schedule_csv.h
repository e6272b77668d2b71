#pragma once

#include "amortization/amort_simple_buffer.h"

#include <ostream>
#include <string>

namespace calvora {

/// One fiscal year's selection: its two-digit name and its totals.
struct TFiscalYearTotals {
    std::string Label;
    TAmortTotals Totals;
};

/// The schedule as CSV: a header line, one line per row (period, label, ISO
/// date, payment, principal, interest, balance and the three cumulative
/// values, money with two decimals and "."), a line of totals and, when a
/// fiscal year is given, its annual and running totals.
void WriteScheduleCsv(std::ostream& out, const TbufSimpleAmort& buffer,
                      const TFiscalYearTotals* year = nullptr);

/// Money with two decimals and "." whatever the region: the value rounded to
/// the cent, half a cent to even, never "-0.00". Raises ECalvoraError for a
/// value that is not finite.
std::string PlainMoney(Extended value);

/// A day number as yyyy-MM-dd.
std::string IsoDate(TDateTime date);

} // namespace calvora
