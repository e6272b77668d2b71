#pragma once

#include "amortization/amort_report_values.h"
#include "calculators/report_classes.h"
#include "calculators/report_page.h"
#include "finance/financial_types.h"

#include <string>
#include <vector>

namespace calvora {

/// US Letter portrait, margins 0.5 inch at top and bottom and 0.75 inch at the
/// sides, 6 lines per inch.
TReportPrinterConfig AmortizationScheduleConfig();

/// The printed schedule in "Courier New" 10 points: on the first page the title,
/// the preparer lines, the loan's terms and settings and (when filled) the
/// borrower and the collateral; on every page the column heads and a "Page: n"
/// footer; the rows grouped by fiscal year, each year closed by its "Annual
/// Total:" (sums of its payments, principal and interest) and "Running Total:"
/// (cumulative at its last row). With showAlternateColor every second row of a
/// year lies on a grey box. The additions follow the loan's terms (the APR as
/// the last line of the left column) and the details (extras and savings).
std::vector<TReportPage>
BuildAmortizationSchedulePages(const TReportAmortization& report, bool showAlternateColor,
                               const TAmortReportAdditions& additions = {});

/// The printed schedule as plain text (the text renderer at the schedule's pitch).
std::string AmortizationScheduleText(const std::vector<TReportPage>& pages);

} // namespace calvora
