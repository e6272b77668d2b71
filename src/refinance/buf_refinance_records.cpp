#include "refinance/buf_refinance_records.h"

#include "calculators/calc_buffer_fields.h"
#include "calculators/calc_buffer_records.h"
#include "finance/financial_lists.h"
#include "refinance/advisor_equations.h"

namespace calvora {

const std::vector<std::string>& RefinanceGeneralLabels() {
    static const std::vector<std::string> labels{
        "This Advisor will help you determine if it is advantagous",
        "to refinance a loan. First, we need to make some general assumptions.",
        "Please note that it is not necessary to answer all of the questions...",
        "You may press [F1] at any time for detail help on what is and isn't required.",
        "Asset &being financed?:",
        "I&nterest && Points are?:",
        "Points &are?:",
        "Property &Sold After? (Yrs):",
        "Projected &Tax Bracket?:",
        "&Discount Rate?:",
        "If proposed financing is greater, invest the difference?:"};
    return labels;
}

const std::vector<std::string>& RefinanceCurrentLabels() {
    static const std::vector<std::string> labels{
        "The following information pertains to the current loan.",
        "It will be compared to the loan that you are considering.",
        "Current &lender?:",
        "Current loan &balance?:",
        "Perio&ds remaining until paid off?:",
        "Annual &Rate?:",
        "Current P&ayment Period?:"};
    return labels;
}

const std::vector<std::string>& RefinancePossibleLabels() {
    // "P&oints?:" with its accelerator on the t, which "Po&ssible" and
    // "Possi&ble" leave free.
    static const std::vector<std::string> labels{"The following information is used to look at the",
                                                 "proposed refinancing:",
                                                 "Po&ssible lender?:",
                                                 "New &Loan Amount?:",
                                                 "&Number of payments due?:",
                                                 "Anticipated Annual &Rate?:",
                                                 "Possi&ble Payment Period?:",
                                                 "Poin&ts?:",
                                                 "Misc. Closin&g Costs?:",
                                                 "Prepay&ment Penalty?:"};
    return labels;
}

const std::vector<std::string>& RefinanceOptionLabels() {
    // "Paymen&t": the a answers "Points &are?:" on the same page.
    static const std::vector<std::string> labels{"Current Paymen&t Period?:",
                                                 "Annual &Rate?:",
                                                 "P&oints?:",
                                                 "I&nterest && Points are?:",
                                                 "Points &are?:",
                                                 "&Discount Rate?:",
                                                 "Invest difference if 2nd loan greater?:"};
    return labels;
}

const std::vector<std::string>& RefinancePointsAreList() {
    static const std::vector<std::string> list{"With First", "Amortized"};
    return list;
}

TAdvRefinTransferClass InitialRefinanceTransfer() {
    TAdvRefinTransferClass rec;
    rec.GeneralLabels = RefinanceGeneralLabels();
    rec.Deductible = MakeChoice(InterestDeductibleList(), 0);
    rec.PointsAre = MakeChoice(RefinancePointsAreList(), 0);
    rec.InvestDifference = MakeChoice(NoYesList(), 0);
    rec.CurrentLabels = RefinanceCurrentLabels();
    rec.CurrentPeriod = PaymentPeriodChoice();
    rec.PossibleLabels = RefinancePossibleLabels();
    rec.PossiblePeriod = PaymentPeriodChoice();
    return rec;
}

TAdvRefinOptionsTransferClass InitialRefinanceOptions() {
    TAdvRefinOptionsTransferClass options;
    options.Labels = RefinanceOptionLabels();
    options.DefaultPeriod = PaymentPeriodChoice();
    options.DefaultDeductible = MakeChoice(InterestDeductibleList(), 0);
    options.DefaultPointsAre = MakeChoice(RefinancePointsAreList(), 0);
    options.DefaultInvestDifference = MakeChoice(NoYesList(), 0);
    return options;
}

TRefinanceInputs RefinanceInputsOf(const TAdvRefinTransferClass& rec) {
    TRefinanceInputs in;
    in.AssetName = rec.AssetName;
    in.InterestDeductible = static_cast<std::uint8_t>(rec.Deductible.Index);
    in.PointsAre = static_cast<std::uint8_t>(rec.PointsAre.Index + ppWithFirst);
    in.YearsUntilSale = rec.YearsUntilSale;
    in.TaxBracket = rec.TaxBracket;
    in.DiscountRate = rec.DiscountRate;
    in.PossibleLender = rec.PossibleLender;
    in.NewLoanAmount = rec.NewLoanAmount;
    in.NewPayments = rec.NewPayments;
    in.NewRate = rec.NewRate;
    in.NewFrequency = static_cast<std::uint8_t>(rec.PossiblePeriod.Index + 1);
    in.Points = rec.Points;
    in.ClosingCosts = rec.ClosingCosts;
    in.PrepaymentPenalty = rec.PrepaymentPenalty;
    in.CurrentLender = rec.CurrentLender;
    in.CurrentBalance = rec.CurrentBalance;
    in.PeriodsRemaining = rec.PeriodsRemaining;
    in.CurrentRate = rec.CurrentRate;
    in.CurrentFrequency = static_cast<std::uint8_t>(rec.CurrentPeriod.Index + 1);
    in.InvestDifference = rec.InvestDifference.Index != 0;
    return in;
}

TAdvRefinTransferClass RefinanceRecordOf(const TRefinanceInputs& in) {
    TAdvRefinTransferClass rec = InitialRefinanceTransfer();
    rec.AssetName = CutAdvisorText(in.AssetName);
    SelectChoice(rec.Deductible, in.InterestDeductible);
    SelectChoice(rec.PointsAre, in.PointsAre - ppWithFirst);
    rec.YearsUntilSale = in.YearsUntilSale;
    rec.TaxBracket = in.TaxBracket;
    rec.DiscountRate = in.DiscountRate;
    SelectChoice(rec.InvestDifference, in.InvestDifference ? 1 : 0);
    rec.CurrentLender = CutAdvisorText(in.CurrentLender);
    rec.CurrentBalance = in.CurrentBalance;
    rec.PeriodsRemaining = in.PeriodsRemaining;
    rec.CurrentRate = in.CurrentRate;
    SelectChoice(rec.CurrentPeriod, in.CurrentFrequency - 1);
    rec.PossibleLender = CutAdvisorText(in.PossibleLender);
    rec.NewLoanAmount = in.NewLoanAmount;
    rec.NewPayments = in.NewPayments;
    rec.NewRate = in.NewRate;
    SelectChoice(rec.PossiblePeriod, in.NewFrequency - 1);
    rec.Points = in.Points;
    rec.ClosingCosts = in.ClosingCosts;
    rec.PrepaymentPenalty = in.PrepaymentPenalty;
    return rec;
}

} // namespace calvora
