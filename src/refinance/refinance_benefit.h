#pragma once

#include "persistence/regional_settings.h"
#include "refinance/advisor_types.h"

#include <string>
#include <vector>

namespace calvora {

/// The net benefit of refinancing had the property been sold after `Period`
/// payments.
struct TRefinanceBenefitPoint {
    int Period = 0;       ///< payments made on the loans since refinancing
    double Years = 0;     ///< Period / periods per year
    Extended Benefit = 0; ///< money; positive once refinancing has paid for itself
};

/// The cumulative net benefit of refinancing over the years held, one point a
/// payment period from 0 to the holding period, and where it breaks even.
struct TRefinanceBenefit {
    std::vector<TRefinanceBenefitPoint> Points;
    int BreakEvenPeriod = -1; ///< first period with a benefit >= 0; -1 when never
    int PeriodsPerYear = 12;
};

/// The cumulative net benefit of refinancing after each payment period p from 0
/// to results.HoldingPeriods, not discounted:
///   (interest of the current loan over its first min(p, k1) payments
///    - interest of the possible loan over its first min(p, k2) payments) x f
///   - closing costs - cash points x f
///   - amortized points x min(p, k2) / NewPayments x f
///   - the prepayment penalty while p < NewPayments (the new loan is paid off
///     early when sold then),
/// where f = 1 - tax bracket when interest is deductible, else 1, and the
/// loans are those of the analysis (the possible one of results.FinancedLoanAmount).
/// Needs the results of a successful analysis of `inputs`; schedule errors pass on.
TRefinanceBenefit RefinanceBenefit(const TRefinanceInputs& inputs,
                                   const TRefinanceResults& results);

/// One line of the figures a refinance narrative is made of: a caption and the
/// value as shown.
struct TRefinanceFigure {
    std::string Label;
    std::string Value;
};

/// The figures of a refinance analysis for the table beside its narrative: the
/// payments of both loans, their costs over the years held, the closing costs
/// with points, the payment savings per year, the break-even month and the
/// bottom line. Money in the regional currency form.
std::vector<TRefinanceFigure> RefinanceFigures(const TRefinanceInputs& inputs,
                                               const TRefinanceResults& results,
                                               const TRefinanceBenefit& benefit,
                                               const TRegionalSettings& regional);

/// The month (counted from the refinancing, rounded up) of a payment period.
int BreakEvenMonth(int period, int periodsPerYear);

} // namespace calvora
