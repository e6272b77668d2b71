/*
 * Builds the refinance advisor's caption tables and choice lists, the record and options a new
 * window starts with, and converts between the window record and the analysis inputs. Captions and
 * list rows are kept in English in function-local statics, marked with CV_TR_NOOP so they can be
 * found for translation. They are translated only when shown, through the Shown… functions.
 * RefinanceInputsOf turns choice rows into analysis codes: the points-are row plus ppWithFirst,
 * each period row plus 1, and any nonzero invest row as true. RefinanceRecordOf undoes this on top
 * of InitialRefinanceTransfer, so the rebuilt record carries captions and list rows as well.
 */
#include "refinance/buf_refinance_records.h"

#include "calculators/calc_buffer_fields.h"
#include "calculators/calc_buffer_records.h"
#include "finance/financial_lists.h"
#include "finance/translation.h"
#include "refinance/advisor_equations.h"

namespace calvora {

// Built once on first call and returned by reference. The order is load-bearing: the reflabel
// positions Asset = 4 through DiscountRate = 9 index into this vector, so inserting or moving a
// caption shifts what the clipboard text and the report print. The first four entries are
// introductory sentences, not field captions.
const std::vector<std::string>& RefinanceGeneralLabels() {
    static const std::vector<std::string> labels{
        CV_TR_NOOP("RefinanceLabels", "This Advisor will help you determine if it is advantagous"),
        CV_TR_NOOP("RefinanceLabels",
                   "to refinance a loan. First, we need to make some general assumptions."),
        CV_TR_NOOP("RefinanceLabels",
                   "Please note that it is not necessary to answer all of the questions..."),
        CV_TR_NOOP("RefinanceLabels",
                   "You may press [F1] at any time for detail help on what is and isn't required."),
        CV_TR_NOOP("RefinanceLabels", "Asset &being financed?:"),
        CV_TR_NOOP("RefinanceLabels", "I&nterest && Points are?:"),
        CV_TR_NOOP("RefinanceLabels", "Points &are?:"),
        CV_TR_NOOP("RefinanceLabels", "Property &Sold After? (Yrs):"),
        CV_TR_NOOP("RefinanceLabels", "Projected &Tax Bracket?:"),
        CV_TR_NOOP("RefinanceLabels", "&Discount Rate?:"),
        CV_TR_NOOP("RefinanceLabels", "If proposed financing is greater, invest the difference?:")};
    return labels;
}

// Positions 0 and 1 are introductory sentences. reflabel::CurrentLender = 2 through CurrentPeriod
// = 6 index the remaining five captions, so this order must stay in step with those constants.
const std::vector<std::string>& RefinanceCurrentLabels() {
    static const std::vector<std::string> labels{
        CV_TR_NOOP("RefinanceLabels", "The following information pertains to the current loan."),
        CV_TR_NOOP("RefinanceLabels", "It will be compared to the loan that you are considering."),
        CV_TR_NOOP("RefinanceLabels", "Current &lender?:"),
        CV_TR_NOOP("RefinanceLabels", "Current loan &balance?:"),
        CV_TR_NOOP("RefinanceLabels", "Perio&ds remaining until paid off?:"),
        CV_TR_NOOP("RefinanceLabels", "Annual &Rate?:"),
        CV_TR_NOOP("RefinanceLabels", "Current P&ayment Period?:")};
    return labels;
}

// reflabel::PossibleLender = 2 through PrepaymentPenalty = 9 index these captions after the two
// introductory lines.
const std::vector<std::string>& RefinancePossibleLabels() {
    // "P&oints?:" with its accelerator on the t, which "Po&ssible" and
    // "Possi&ble" leave free.
    static const std::vector<std::string> labels{
        CV_TR_NOOP("RefinanceLabels", "The following information is used to look at the"),
        CV_TR_NOOP("RefinanceLabels", "proposed refinancing:"),
        CV_TR_NOOP("RefinanceLabels", "Po&ssible lender?:"),
        CV_TR_NOOP("RefinanceLabels", "New &Loan Amount?:"),
        CV_TR_NOOP("RefinanceLabels", "&Number of payments due?:"),
        CV_TR_NOOP("RefinanceLabels", "Anticipated Annual &Rate?:"),
        CV_TR_NOOP("RefinanceLabels", "Possi&ble Payment Period?:"),
        CV_TR_NOOP("RefinanceLabels", "Poin&ts?:"),
        CV_TR_NOOP("RefinanceLabels", "Misc. Closin&g Costs?:"),
        CV_TR_NOOP("RefinanceLabels", "Prepay&ment Penalty?:")};
    return labels;
}

// Seven captions for the local defaults on the options page; no reflabel positions refer to this
// table.
const std::vector<std::string>& RefinanceOptionLabels() {
    // "Paymen&t": the a answers "Points &are?:" on the same page.
    static const std::vector<std::string> labels{
        CV_TR_NOOP("RefinanceLabels", "Current Paymen&t Period?:"),
        CV_TR_NOOP("RefinanceLabels", "Annual &Rate?:"),
        CV_TR_NOOP("RefinanceLabels", "P&oints?:"),
        CV_TR_NOOP("RefinanceLabels", "I&nterest && Points are?:"),
        CV_TR_NOOP("RefinanceLabels", "Points &are?:"),
        CV_TR_NOOP("RefinanceLabels", "&Discount Rate?:"),
        CV_TR_NOOP("RefinanceLabels", "Invest difference if 2nd loan greater?:")};
    return labels;
}

// Row order matters because RefinanceInputsOf adds ppWithFirst to the row index: row 0 becomes
// ppWithFirst and row 1 becomes ppWithFirst + 1, which must be the ppAmortized code.
const std::vector<std::string>& RefinancePointsAreList() {
    static const std::vector<std::string> list{CV_TR_NOOP("RefinanceLists", "With First"),
                                               CV_TR_NOOP("RefinanceLists", "Amortized")};
    return list;
}

// Translates in the same "RefinanceLabels" context the tables are marked with. The result keeps
// the length and order of the input, so reflabel positions still apply to it.
std::vector<std::string> ShownRefinanceLabels(const std::vector<std::string>& labels) {
    std::vector<std::string> shown;
    shown.reserve(labels.size());
    for (const std::string& label : labels)
        shown.push_back(TranslateText("RefinanceLabels", label));
    return shown;
}

// If the advisor's context returns the row unchanged, that is taken as "no translation here", and
// the program-wide list context is tried next. For example, a payment-frequency row is not in
// "RefinanceLists", so it comes from kListContext.
std::string ShownRefinanceListText(const std::string& row) {
    // The points list is the advisor's own; the others are the program's shared lists.
    std::string shown = TranslateText("RefinanceLists", row);
    return shown != row ? shown : TranslateText(kListContext, row);
}

// Index is left untouched. Text is refreshed from the translated row only when Index lies inside
// Items; otherwise, for instance with -1 meaning nothing selected, Text stays as it was copied.
ChoiceField ShownRefinanceChoice(const ChoiceField& choice) {
    ChoiceField shown = choice;
    for (std::string& row : shown.Items)
        row = ShownRefinanceListText(row);
    if (shown.Index >= 0 && static_cast<std::size_t>(shown.Index) < shown.Items.size())
        shown.Text = shown.Items[static_cast<std::size_t>(shown.Index)];
    return shown;
}

// Every choice starts on row 0, and both loan periods start from PaymentPeriodChoice. Names,
// numbers and NarrativeLines keep the struct's empty and zero defaults.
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

// The five switches keep their struct defaults (LastEntered and Publishers on), and the default
// rates and points stay 0.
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
    // Row 0 ("With First") becomes ppWithFirst and row 1 ("Amortized") becomes ppWithFirst + 1.
    in.PointsAre = static_cast<std::uint8_t>(rec.PointsAre.Index + ppWithFirst);
    in.YearsUntilSale = rec.YearsUntilSale;
    in.TaxBracket = rec.TaxBracket;
    in.DiscountRate = rec.DiscountRate;
    in.PossibleLender = rec.PossibleLender;
    in.NewLoanAmount = rec.NewLoanAmount;
    in.NewPayments = rec.NewPayments;
    in.NewRate = rec.NewRate;
    // Rows are 0-based and frequency codes are 1-based, so row 0 becomes code 1. The same offset
    // applies to CurrentFrequency below.
    in.NewFrequency = static_cast<std::uint8_t>(rec.PossiblePeriod.Index + 1);
    in.Points = rec.Points;
    in.ClosingCosts = rec.ClosingCosts;
    in.PrepaymentPenalty = rec.PrepaymentPenalty;
    in.CurrentLender = rec.CurrentLender;
    in.CurrentBalance = rec.CurrentBalance;
    in.PeriodsRemaining = rec.PeriodsRemaining;
    in.CurrentRate = rec.CurrentRate;
    in.CurrentFrequency = static_cast<std::uint8_t>(rec.CurrentPeriod.Index + 1);
    // Any row other than 0 ("No") counts as investing the difference.
    in.InvestDifference = rec.InvestDifference.Index != 0;
    return in;
}

// Starts from the initial record so the captions and list rows exist before SelectChoice picks a
// row. NarrativeLines is left empty.
TAdvRefinTransferClass RefinanceRecordOf(const TRefinanceInputs& in) {
    TAdvRefinTransferClass rec = InitialRefinanceTransfer();
    rec.AssetName = CutAdvisorText(in.AssetName);
    SelectChoice(rec.Deductible, in.InterestDeductible);
    // Reverses the points-are offset: code ppWithFirst + 1 goes back to row 1.
    SelectChoice(rec.PointsAre, in.PointsAre - ppWithFirst);
    rec.YearsUntilSale = in.YearsUntilSale;
    rec.TaxBracket = in.TaxBracket;
    rec.DiscountRate = in.DiscountRate;
    SelectChoice(rec.InvestDifference, in.InvestDifference ? 1 : 0);
    rec.CurrentLender = CutAdvisorText(in.CurrentLender);
    rec.CurrentBalance = in.CurrentBalance;
    rec.PeriodsRemaining = in.PeriodsRemaining;
    rec.CurrentRate = in.CurrentRate;
    // Frequency code 1 goes back to row 0; the possible loan's period is converted the same way
    // further down.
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
