/*
 * Writes the three paragraphs of the refinance verdict from finished inputs and results.
 * BuildRefinanceNarrative gives both to a TNarrativeWriter for the length of one call. Paragraph1
 * states the amounts paid down and whether amounts are discounted. Paragraph2 picks one of three
 * cost stories, then adds the investment story. BottomLineParagraph grades the final figure. Every
 * sentence is a translated template whose numbered placeholders are filled afterwards, and every
 * amount goes through the regional format.
 */
#include "refinance/advisor_narrative.h"

#include "finance/translation.h"
#include "persistence/format_text.h"
#include "refinance/advisor_costs.h"

#include <cmath>

namespace calvora {

namespace {

// A bottom line strictly between -kCent and kCent, with zero itself on the plain-saving side, is
// handled by the bands in BottomLineParagraph.
constexpr Extended kCent = 0.01L;
// Savings from one cent up to just under this amount are called hardly worth the trouble.
constexpr Extended kWorthTheTrouble = 500;

// Paragraphs start with an indent of five blanks.
constexpr const char* kIndent = "     ";

// Each sentence is translated whole, with its amounts as "%1", "%2"..., and the pieces
// between sentences (blanks, the odd lone full stop) stay in the code, so every language
// gets the same layout.
std::string CostsSentence(const std::string& current, const std::string& possible) {
    return FillPlaceholders(TranslateText("RefinanceNarrative",
                                          "Your current financing will cost you %1. The possible "
                                          "refinancing will cost you %2."),
                            {current, possible});
}

// Shared by LargerLoan and Savings, so both report the tax increase in the same words.
std::string TaxIncreaseSentence(const std::string& increase) {
    return FillPlaceholders(TranslateText("RefinanceNarrative",
                                          "However, the interest savings will increase your "
                                          "taxes by %1 due to the lost deduction."),
                            {increase});
}

// Holds references, not copies, so a writer must not outlive the inputs, results and settings it
// was built from.
class TNarrativeWriter {
public:
    TNarrativeWriter(const TRefinanceInputs& inputs, const TRefinanceResults& results,
                     const TRegionalSettings& regional)
        : m_inputs(inputs)
        , m_results(results)
        , m_regional(regional) {}

    // Opening paragraph: what each loan pays down by the sale and whether the amounts are
    // discounted.
    std::string Paragraph1() const;
    // The cost comparison followed by the investment sentences.
    std::string Paragraph2() const;

private:
    // The single path for amounts, so every figure follows the same regional currency format.
    std::string Money(Extended value) const { return FormatText("%m", {value}, m_regional); }
    std::string LargerLoan() const;
    std::string LargerLoanCosts() const;
    std::string Savings() const;
    std::string Loss() const;
    std::string Investments() const;

    const TRefinanceInputs& m_inputs;
    const TRefinanceResults& m_results;
    const TRegionalSettings& m_regional;
};

// Each sentence is followed by a blank so that the next one does not run into it.
std::string TNarrativeWriter::Paragraph1() const {
    std::string text =
        kIndent +
        FillPlaceholders(TranslateText("RefinanceNarrative",
                                       "By the time you sell after %1 years, you'll have paid "
                                       "down %2 under your current loan, or %3 under the "
                                       "possible refinancing."),
                         {std::to_string(m_inputs.YearsUntilSale), Money(m_results.CurrentPaidDown),
                          Money(m_results.PossiblePaidDown)}) +
        " ";
    // Any positive rate counts as discounted; zero or a negative rate gives the NOT-discounted
    // sentence. The same test decides the investment sentences in Investments.
    if (m_inputs.DiscountRate > 0) {
        text += FillPlaceholders(TranslateText("RefinanceNarrative",
                                               "The amounts used in this analysis are discounted "
                                               "to today's dollars. The assumed discount rate is "
                                               "%1%."),
                                 {FormatText("%.f", {m_inputs.DiscountRate}, m_regional)});
    } else {
        text += TranslateText("RefinanceNarrative",
                              "The amounts used in this analysis are NOT discounted since no "
                              "discount rate was entered.") +
                " ";
    }
    return text;
}

// The new loan is larger than the current balance: what each loan costs, and what the same
// amount of financing would cost.
std::string TNarrativeWriter::LargerLoanCosts() const {
    // Two branches. If the new loan costs less overall, the text gives the saving, the extra
    // amount borrowed and whether it is invested. Otherwise it gives the extra cost, adding the
    // points when amortized points count. Example: current 10,000, possible 12,000 and amortized
    // points 500 give "2,000 more", "500 in points" and "2,500 more".
    const Extended current = m_results.CurrentCost;
    const Extended possible = m_results.PossibleCost;
    const Extended same = m_results.SameAmountCost;
    if (possible < current) {
        // The extra principal is FinancedLoanAmount minus the current balance. For example,
        // 210,000 financed against 200,000 owed shows 10,000.
        std::string text =
            " " + FillPlaceholders(
                      TranslateText("RefinanceNarrative",
                                    "Therefore, with no other considerations, the possible "
                                    "refinancing will cost %1 less than the current financing. "
                                    "This is even considering that you would be borrowing %2 "
                                    "more under the proposed financing."),
                      {Money(current - possible),
                       Money(m_results.FinancedLoanAmount - m_inputs.CurrentBalance)});
        if (!m_inputs.InvestDifference) {
            text += " " + TranslateText("RefinanceNarrative",
                                        "You have choosen not to invest the additional amount "
                                        "borrowed.");
        } else {
            text += " " + FillPlaceholders(TranslateText("RefinanceNarrative",
                                                         "You have selected to invest the "
                                                         "additional amount borrowed. This will "
                                                         "give you a gain of %1"),
                                           {Money(m_results.ExtraBorrowingGain)});
        }
        return text;
    }
    std::string text = " ";
    if (AmortizedPointsCount(m_inputs, m_results)) {
        text += FillPlaceholders(
            TranslateText("RefinanceNarrative",
                          "Therefore, with no other considerations, the possible refinancing "
                          "will cost %1 more than the current financing plus the %2 in points "
                          "which were being amortized as part of the possible financing. So the "
                          "possible financing PLUS the amortized points will cost %3 more than "
                          "the current financing."),
            {Money(possible - current), Money(m_results.PointsCost),
             Money(possible - current + m_results.PointsCost)});
    } else {
        text += FillPlaceholders(TranslateText("RefinanceNarrative",
                                               "Therefore, with no other considerations, the "
                                               "possible refinancing will cost %1 more than the "
                                               "current financing."),
                                 {Money(possible - current)});
    }
    // SameAmountCost is what only the current balance would cost under the new loan. When it is at
    // or below the current cost, the text reports a saving of current - same; otherwise a loss of
    // same - current. Either way the amount shown is not negative.
    if (current >= same) {
        text += " " + FillPlaceholders(
                          TranslateText("RefinanceNarrative",
                                        "However, if you refinance: looking at just the %1 that "
                                        "your current mortgage covers, you'd be paying %2, after "
                                        "allowing for taxes and closing costs.  Therefore, when "
                                        "comparing the same amount of financing, you will save "
                                        "%3 as a result of taking out the proposed loan."),
                          {Money(m_inputs.CurrentBalance), Money(same), Money(current - same)});
    } else {
        text += " " + FillPlaceholders(
                          TranslateText("RefinanceNarrative",
                                        "Furthermore, even looking at just the %1 "
                                        "that your current mortgage covers, you'd "
                                        "be paying %2. This is still a loss of %3."),
                          {Money(m_inputs.CurrentBalance), Money(same), Money(same - current)});
    }
    return text;
}

// LargerLoanCosts starts with its own blank. When tax applies, ". " closes its last sentence
// before the tax sentence.
std::string TNarrativeWriter::LargerLoan() const {
    std::string text =
        kIndent +
        FillPlaceholders(TranslateText("RefinanceNarrative",
                                       "Looking at just the difference between "
                                       "the two loans, your current financing "
                                       "will cost you %1. The possible "
                                       "refinancing will cost you %2."),
                         {Money(m_results.CurrentCost), Money(m_results.PossibleCost)}) +
        LargerLoanCosts();
    if (TaxApplies(m_inputs))
        text += ". " + TaxIncreaseSentence(Money(m_results.TaxIncrease)) + " ";
    return text;
}

// Reached when the new loan is no larger than the balance and costs no more. Points count as paid
// in cash only when positive and paid with the first payment (ppWithFirst). The included-costs
// sentence then names points and closing costs, one of them, or neither.
std::string TNarrativeWriter::Savings() const {
    const Extended current = m_results.CurrentCost;
    const Extended possible = m_results.PossibleCost;
    const bool cashPoints = m_results.PointsCost > 0 && m_inputs.PointsAre == ppWithFirst;
    std::string text = kIndent + CostsSentence(Money(current), Money(possible));
    if (cashPoints && m_inputs.ClosingCosts > 0) {
        text += " " + FillPlaceholders(TranslateText("RefinanceNarrative",
                                                     "The cost for the possible financing "
                                                     "includes %1 for points and %2 in "
                                                     "miscellaneous closing costs."),
                                       {Money(m_results.PointsCost), Money(m_inputs.ClosingCosts)});
    } else if (cashPoints) {
        text += " " + FillPlaceholders(TranslateText("RefinanceNarrative",
                                                     "The cost for the possible financing "
                                                     "includes %1 for points."),
                                       {Money(m_results.PointsCost)});
    } else if (m_inputs.ClosingCosts > 0) {
        text += " " + FillPlaceholders(TranslateText("RefinanceNarrative",
                                                     "The cost for the possible financing "
                                                     "includes %1 in miscellaneous closing "
                                                     "costs."),
                                       {Money(m_inputs.ClosingCosts)});
    }
    if (TaxApplies(m_inputs))
        text += " " + TranslateText("RefinanceNarrative", "(After tax considerations.)");
    text += " " + FillPlaceholders(TranslateText("RefinanceNarrative",
                                                 "So considering just the differences between "
                                                 "the two loans: after tax considerations, and "
                                                 "other related closing costs you will SAVE %1."),
                                   {Money(current - possible)});
    // The tax-increase sentence and the amortized-points sentence exclude each other. When tax
    // applies, amortized points go unmentioned. Example for the points sentence: current 9,000,
    // possible 7,000 and points 600 give savings of 2,000 and a net of 1,400.
    if (TaxApplies(m_inputs)) {
        text += " " + TaxIncreaseSentence(Money(m_results.TaxIncrease)) + " ";
    } else if (AmortizedPointsCount(m_inputs, m_results)) {
        text += " " + FillPlaceholders(TranslateText("RefinanceNarrative",
                                                     "However, the points which are being "
                                                     "amortized will reduce the savings by "
                                                     "another %1. So net savings after amortized "
                                                     "points will be %2."),
                                       {Money(m_results.PointsCost),
                                        Money(current - (possible + m_results.PointsCost))});
    }
    return text;
}

// Reached when the new loan is no larger than the balance and costs more than the current one.
std::string TNarrativeWriter::Loss() const {
    const Extended current = m_results.CurrentCost;
    const Extended possible = m_results.PossibleCost;
    std::string text = kIndent + CostsSentence(Money(current), Money(possible)) + "  " +
                       FillPlaceholders(TranslateText("RefinanceNarrative", "You will LOSE %1."),
                                        {Money(current - possible)}) +
                       " ";
    // Positive points are described in one of two ways, never both: paid at refinancing
    // (ppWithFirst), or amortized and added into a total.
    if (m_results.PointsCost > 0 && m_inputs.PointsAre == ppWithFirst) {
        text += " " +
                FillPlaceholders(TranslateText("RefinanceNarrative",
                                               "This includes %1 in points, payable at the time "
                                               "you refinance the loan."),
                                 {Money(m_results.PointsCost)}) +
                " ";
    } else if (m_results.PointsCost > 0) {
        text +=
            " " +
            FillPlaceholders(
                TranslateText("RefinanceNarrative", "To this, you must add %1 in points which are "
                                                    "being amortized for a total loss of %2."),
                {Money(m_results.PointsCost), Money(current - (possible + m_results.PointsCost))}) +
            " ";
    }
    // This tax note depends on IsDeductible and a positive bracket, not on TaxApplies as in the
    // other paragraphs.
    if (IsDeductible(m_inputs) && m_inputs.TaxBracket > 0) {
        text +=
            TranslateText("RefinanceNarrative", "(These values are after the impact of taxes.)") +
            " ";
    }
    return text;
}

// Adds up to two sentences: one on the payment difference and one on the size of the new loan. The
// payment sentences need a positive discount rate. A gain of zero or more comes with a lower new
// payment; otherwise only a higher new payment is mentioned. Equal payments add nothing.
std::string TNarrativeWriter::Investments() const {
    const bool discounted = m_inputs.DiscountRate > 0;
    const Extended gain = m_results.PaymentDifferenceGain;
    const Extended extra = m_results.ExtraBorrowingGain;
    std::string text;
    if (gain >= 0 && discounted) {
        if (m_results.CurrentPayment > m_results.PossiblePayment) {
            text += " " + FillPlaceholders(
                              TranslateText("RefinanceNarrative",
                                            "Now, since the payments are LESS under the proposed "
                                            "refinancing than it is under the current financing, "
                                            "you could invest this difference. If the difference "
                                            "in the payments is invested, you will have an "
                                            "estimated gain of %1 from the additional investment "
                                            "income."),
                              {Money(gain)});
        }
    } else if (discounted && m_results.PossiblePayment > m_results.CurrentPayment) {
        text += " " + FillPlaceholders(
                          TranslateText("RefinanceNarrative",
                                        "Now, since the payments are GREATER under the  proposed "
                                        "refinancing than they are under the current financing, "
                                        "you will LOSE an investment opportunity. That is, rather "
                                        "than pay a higher payment, you could forgo the "
                                        "refinancing and invest the difference. As a result of "
                                        "paying the higher amount, you will give up an estimated "
                                        "%1 in investment income."),
                          {Money(gain)});
    }
    // A smaller new loan reports the cash paid down up front and the size of ExtraBorrowingGain
    // whatever its sign. For example, a balance of 200,000 refinanced as 190,000 shows 10,000.
    if (m_results.FinancedLoanAmount < m_inputs.CurrentBalance && discounted) {
        text += " " + FillPlaceholders(
                          TranslateText("RefinanceNarrative",
                                        "By taking out a smaller loan, you are in effect, "
                                        "spending an extra %1 up front to pay down your balance. "
                                        "If you had invested this money, it would have earned "
                                        "you in today's dollars: %2."),
                          {Money(m_inputs.CurrentBalance - m_results.FinancedLoanAmount),
                           Money(std::fabs(extra))});
    } else if (m_results.FinancedLoanAmount > m_inputs.CurrentBalance && extra != 0) {
        // A larger loan is reported only when ExtraBorrowingGain is non-zero, and needs no
        // discount rate. The sign picks the GAIN or the LOSS sentence.
        if (extra >= 0) {
            text += " " + FillPlaceholders(
                              TranslateText("RefinanceNarrative",
                                            "By taking out a larger loan, you are borrowing "
                                            "extra capital that may be invested. Discounted to "
                                            "today's dollars, you will have a GAIN of %1 from the "
                                            "extra amount borrowed. (This may or may not be "
                                            "enough to cover the incremental borrowing costs.)"),
                              {Money(extra)});
        } else {
            text += " " + FillPlaceholders(
                              TranslateText("RefinanceNarrative",
                                            "By taking out a larger loan, you are borrowing "
                                            "extra capital that may be invested. Discounted to "
                                            "today's dollars, you will have a LOSS of %1"),
                              {Money(extra)});
        }
    }
    return text;
}

std::string TNarrativeWriter::Paragraph2() const {
    std::string text;
    // The branch compares NewLoanAmount with the balance, while the sentences inside use
    // FinancedLoanAmount. When the costs are equal, Savings is chosen.
    if (m_inputs.NewLoanAmount > m_inputs.CurrentBalance) {
        text = LargerLoan();
    } else if (m_results.PossibleCost <= m_results.CurrentCost) {
        text = Savings();
    } else {
        text = Loss();
    }
    // The investment sentences each begin with a blank and follow whichever cost story was chosen.
    return text + Investments();
}

} // namespace

// Five entries, with empty strings between the paragraphs; this is the line list TadvRefinance
// keeps.
std::vector<std::string> TRefinanceNarrative::Lines() const {
    return {Paragraph1, "", Paragraph2, "", Paragraph3};
}

// Grades the amount in bands. One cent up to under 500: a small saving. 500 and above, or any
// positive amount under a cent: a clear saving. Above minus one cent up to zero: no difference.
// Minus one cent or less: a loss. Examples: 499.99 gives "hardly worth the trouble", 500 gives
// "Why are you waiting?", -0.005 gives no difference.
std::string BottomLineParagraph(Extended bottomLine, const TRegionalSettings& regional) {
    const std::string amount = FormatText("%m", {bottomLine}, regional);
    if (bottomLine >= kCent && bottomLine < kWorthTheTrouble) {
        return kIndent + FillPlaceholders(TranslateText("RefinanceNarrative",
                                                        "Bottom line? Your total net SAVINGS "
                                                        "will be %1. It hardly seems worth the "
                                                        "trouble."),
                                          {amount});
    }
    if (bottomLine > 0) {
        return kIndent +
               FillPlaceholders(TranslateText("RefinanceNarrative",
                                              "Bottom line? Your total net SAVINGS will be %1. "
                                              "Why are you waiting?"),
                                {amount}) +
               " ";
    }
    // This sentence shows no amount and is returned without the paragraph indent.
    if (bottomLine > -kCent) {
        return TranslateText("RefinanceNarrative",
                             "Bottom line? There seems to be no difference between these two "
                             "loans. It hardly seems worth the trouble.");
    }
    return kIndent + FillPlaceholders(TranslateText("RefinanceNarrative",
                                                    "Bottom line? Your total LOSS will be %1. We "
                                                    "do not recommend you assume the possible "
                                                    "refinancing."),
                                      {amount});
}

TRefinanceNarrative BuildRefinanceNarrative(const TRefinanceInputs& inputs,
                                            const TRefinanceResults& results,
                                            const TRegionalSettings& regional) {
    // The writer lives only inside this call, so its references stay valid for the first two
    // paragraphs; the third uses only the bottom line and the settings.
    const TNarrativeWriter writer(inputs, results, regional);
    return {writer.Paragraph1(), writer.Paragraph2(),
            BottomLineParagraph(results.BottomLine, regional)};
}

} // namespace calvora
