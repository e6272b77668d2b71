/*
 * Works out the after-tax net benefit of refinancing after each payment period of the holding
 * period, and formats the figures shown beside the narrative. RefinanceBenefit runs the payment
 * schedules of both loans through one TAdvisorLoanRuns to get cumulative interest. It then
 * subtracts closing costs, points and any prepayment penalty, and records the first period where
 * the benefit reaches zero. RefinanceFigures turns the analysis results and that break-even period
 * into captions and currency strings. Both functions need the results of an analysis of the same
 * inputs.
 */
#include "refinance/refinance_benefit.h"

#include "finance/financial_lists.h"
#include "finance/translation.h"
#include "persistence/format_text.h"
#include "refinance/advisor_loan_runs.h"
#include "refinance/buf_refinance_records.h"

#include <algorithm>

namespace calvora {

namespace {

// Cumulative interest after each of the first `periods` payments of a loan, [0] = 0.
std::vector<Extended> CumulativeInterest(TAdvisorLoanRuns& runs, Extended amount, int frequency,
                                         int count, float rate, int periods) {
    // Every needed point is read right after Run, so the caller can run the other loan on the same
    // object.
    runs.Run(amount, frequency, count, rate);
    // Has periods + 1 entries with [0] = 0, so periods = 0 gives just {0}.
    std::vector<Extended> interest(static_cast<std::size_t>(periods) + 1, 0);
    for (int k = 1; k <= periods; ++k)
        interest[static_cast<std::size_t>(k)] = runs.CumulativeInterestAt(k);
    return interest;
}

std::string Money(Extended value, const TRegionalSettings& regional) {
    return FormatText("%m", {value}, regional);
}

std::string PeriodName(int frequency) {
    const auto& names = PaymentFrequencyList();
    // Frequency codes are 1-based; code 0 wraps to a huge row and, like any code past the list,
    // yields an empty name.
    const auto row = static_cast<std::size_t>(frequency - 1);
    return row < names.size() ? ShownRefinanceListText(names[row]) : std::string();
}

} // namespace

TRefinanceBenefit RefinanceBenefit(const TRefinanceInputs& inputs,
                                   const TRefinanceResults& results) {
    TRefinanceBenefit benefit;
    // The current loan's frequency sets the years axis for both loans and the yearly savings.
    benefit.PeriodsPerYear = PeriodsPerYear(inputs.CurrentFrequency);
    // A negative holding period becomes 0, which still yields the single point p = 0. Payment
    // counts are clamped to the holding period, and min() below holds cumulative interest flat
    // once a loan is paid off.
    const int holding = std::max<int>(0, results.HoldingPeriods);
    const int k1 = std::clamp<int>(results.CurrentPeriods, 0, holding);
    const int k2 = std::clamp<int>(results.PossiblePeriods, 0, holding);
    TAdvisorLoanRuns runs;
    const std::vector<Extended> current =
        CumulativeInterest(runs, inputs.CurrentBalance, inputs.CurrentFrequency,
                           inputs.PeriodsRemaining, inputs.CurrentRate, k1);
    const std::vector<Extended> possible =
        CumulativeInterest(runs, results.FinancedLoanAmount, inputs.NewFrequency,
                           inputs.NewPayments, inputs.NewRate, k2);

    const Extended afterTax = IsDeductible(inputs) ? 1 - TaxFraction(inputs) : 1;
    // Points are a percent of NewLoanAmount: 1.5 points on 200000 gives 3000.
    const Extended points = static_cast<Extended>(inputs.Points) / 100 * inputs.NewLoanAmount;
    const bool amortized = inputs.PointsAre == ppAmortized;
    // Cash points are paid up front. Amortized points are instead spread over the new loan's
    // payments.
    const Extended upFront = inputs.ClosingCosts + (amortized ? 0 : points * afterTax);
    benefit.Points.reserve(static_cast<std::size_t>(holding) + 1);
    for (int p = 0; p <= holding; ++p) {
        const auto paidCurrent = static_cast<std::size_t>(std::min(p, k1));
        const auto paidPossible = static_cast<std::size_t>(std::min(p, k2));
        Extended value = (current[paidCurrent] - possible[paidPossible]) * afterTax - upFront;
        if (amortized && inputs.NewPayments > 0)
            value -= points * static_cast<Extended>(paidPossible) / inputs.NewPayments * afterTax;
        if (p < inputs.NewPayments)
            value -= inputs.PrepaymentPenalty;
        benefit.Points.push_back({p, static_cast<double>(p) / benefit.PeriodsPerYear, value});
        // Only the first period that reaches zero is kept. p = 0 qualifies only when both up-front
        // costs and the penalty are zero.
        if (benefit.BreakEvenPeriod < 0 && value >= 0)
            benefit.BreakEvenPeriod = p;
    }
    return benefit;
}

int BreakEvenMonth(int period, int periodsPerYear) {
    if (period <= 0 || periodsPerYear <= 0)
        return 0;
    // Rounds up: period 5 at 26 periods per year gives (60 + 25) / 26 = 3, and period 7 monthly
    // gives 7.
    return (period * 12 + periodsPerYear - 1) / periodsPerYear;
}

std::vector<TRefinanceFigure> RefinanceFigures(const TRefinanceInputs& inputs,
                                               const TRefinanceResults& results,
                                               const TRefinanceBenefit& benefit,
                                               const TRegionalSettings& regional) {
    const Extended points = static_cast<Extended>(inputs.Points) / 100 * inputs.NewLoanAmount;
    // Yearly savings are the payment difference times the current loan's periods per year.
    const Extended savings =
        (results.CurrentPayment - results.PossiblePayment) * benefit.PeriodsPerYear;
    // Stays as this text when BreakEvenPeriod is -1; 0 gives "At once", and a positive period is
    // shown as a month through BreakEvenMonth.
    std::string breakEven = TranslateText("RefinanceFigures", "Not within the years held");
    if (benefit.BreakEvenPeriod == 0)
        breakEven = TranslateText("RefinanceFigures", "At once");
    else if (benefit.BreakEvenPeriod > 0)
        breakEven = FillPlaceholders(
            TranslateText("RefinanceFigures", "Month %1"),
            {std::to_string(BreakEvenMonth(benefit.BreakEvenPeriod, benefit.PeriodsPerYear))});
    // Eight figures in a fixed order, each a translated caption with its formatted value.
    return {
        {FillPlaceholders(TranslateText("RefinanceFigures", "Current payment (%1)"),
                          {PeriodName(inputs.CurrentFrequency)}),
         Money(results.CurrentPayment, regional)},
        {FillPlaceholders(TranslateText("RefinanceFigures", "Possible payment (%1)"),
                          {PeriodName(inputs.NewFrequency)}),
         Money(results.PossiblePayment, regional)},
        {TranslateText("RefinanceFigures", "Cost of the current loan"),
         Money(results.CurrentCost, regional)},
        {TranslateText("RefinanceFigures", "Cost of the possible loan"),
         Money(results.PossibleCost, regional)},
        {TranslateText("RefinanceFigures", "Closing costs and points"),
         Money(inputs.ClosingCosts + points, regional)},
        {TranslateText("RefinanceFigures", "Payment savings per year"), Money(savings, regional)},
        {TranslateText("RefinanceFigures", "Break-even"), breakEven},
        {TranslateText("RefinanceFigures", "Bottom line"), Money(results.BottomLine, regional)},
    };
}

} // namespace calvora
