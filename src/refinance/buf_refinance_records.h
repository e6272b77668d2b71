#pragma once

#include "calculators/calc_buffer_services.h"
#include "calculators/choice_field.h"
#include "finance/financial_types.h"
#include "refinance/advisor_types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace calvora {

/// The values of the refinance advisor's window: the captions of its three
/// input pages, the current loan, the possible new loan, the general
/// assumptions and the narrative of the last calculation. Percent fields are
/// percents (7.5 for 7.5 %); choice indices are rows of their lists.
struct TAdvRefinTransferClass {
    std::vector<std::string> GeneralLabels; ///< 11 captions of "General Information"
    std::string AssetName;
    ChoiceField Deductible; ///< "Deductible", "Not Deductible"
    ChoiceField PointsAre;  ///< "With First", "Amortized"
    std::int16_t YearsUntilSale = 0;
    float TaxBracket = 0;
    float DiscountRate = 0;
    ChoiceField InvestDifference;           ///< "No", "Yes"
    std::vector<std::string> CurrentLabels; ///< 7 captions of "Current Financing"
    std::string CurrentLender;
    double CurrentBalance = 0;
    std::int16_t PeriodsRemaining = 0;
    float CurrentRate = 0;
    ChoiceField CurrentPeriod;               ///< payment frequencies; index = frequency code - 1
    std::vector<std::string> PossibleLabels; ///< 10 captions of "Possible Financing"
    std::string PossibleLender;
    Extended NewLoanAmount = 0;
    std::int16_t NewPayments = 0;
    float NewRate = 0;
    ChoiceField PossiblePeriod;
    float Points = 0;
    Extended ClosingCosts = 0;
    Extended PrepaymentPenalty = 0;
    std::vector<std::string> NarrativeLines;
};

/// The options page of the refinance advisor: what a new window shows and the
/// local defaults.
struct TAdvRefinOptionsTransferClass {
    bool LastEntered = true;
    bool Defaults = false;
    bool Local = false;
    bool Global = false;
    bool Publishers = true;
    std::vector<std::string> Labels; ///< 7 captions of the local defaults
    ChoiceField DefaultPeriod;
    float DefaultRate = 0;
    float DefaultPoints = 0;
    ChoiceField DefaultDeductible;
    ChoiceField DefaultPointsAre;
    float DefaultDiscountRate = 0;
    ChoiceField DefaultInvestDifference;
};

/// Positions of the captions the clipboard text and the report print.
namespace reflabel {
inline constexpr std::size_t Asset = 4;
inline constexpr std::size_t Deductible = 5;
inline constexpr std::size_t PointsAre = 6;
inline constexpr std::size_t YearsUntilSale = 7;
inline constexpr std::size_t TaxBracket = 8;
inline constexpr std::size_t DiscountRate = 9;
inline constexpr std::size_t CurrentLender = 2;
inline constexpr std::size_t CurrentBalance = 3;
inline constexpr std::size_t PeriodsRemaining = 4;
inline constexpr std::size_t CurrentRate = 5;
inline constexpr std::size_t CurrentPeriod = 6;
inline constexpr std::size_t PossibleLender = 2;
inline constexpr std::size_t NewLoanAmount = 3;
inline constexpr std::size_t NewPayments = 4;
inline constexpr std::size_t NewRate = 5;
inline constexpr std::size_t PossiblePeriod = 6;
inline constexpr std::size_t Points = 7;
inline constexpr std::size_t ClosingCosts = 8;
inline constexpr std::size_t PrepaymentPenalty = 9;
} // namespace reflabel

/// Captions of the three input pages and of the local defaults.
const std::vector<std::string>& RefinanceGeneralLabels();
const std::vector<std::string>& RefinanceCurrentLabels();
const std::vector<std::string>& RefinancePossibleLabels();
const std::vector<std::string>& RefinanceOptionLabels();

/// How points are paid on the new loan: 0 "With First", 1 "Amortized".
const std::vector<std::string>& RefinancePointsAreList();

/// Captions in the interface language. The tables above keep them in English, so a caption
/// already shown in another language passes through unchanged.
std::vector<std::string> ShownRefinanceLabels(const std::vector<std::string>& labels);
/// A row of one of the advisor's lists in the interface language.
std::string ShownRefinanceListText(const std::string& row);
/// A choice whose rows are in the interface language, its row unchanged.
ChoiceField ShownRefinanceChoice(const ChoiceField& choice);

/// A new window's values: captions, empty names, zeros, "Deductible",
/// "With First", "No" and "Monthly" for both loans.
TAdvRefinTransferClass InitialRefinanceTransfer();
/// A new window's options: "Last entered calculation", "Publisher's", the
/// same initial choices and zero rates.
TAdvRefinOptionsTransferClass InitialRefinanceOptions();

/// The analysis inputs of the values: points-are row + 2 (`ppWithFirst`,
/// `ppAmortized`), period rows + 1 (frequency codes), invest row 1 = yes.
TRefinanceInputs RefinanceInputsOf(const TAdvRefinTransferClass& rec);

/// The values of analysis inputs, the reverse of RefinanceInputsOf, on the
/// initial record (captions and rows included); names cut to 30 characters.
TAdvRefinTransferClass RefinanceRecordOf(const TRefinanceInputs& in);

/// The refinance values that calculated last, shared by the open refinance
/// windows; the caller owns it.
using TLastRefinanceCalculation = TLatestCalculation<TAdvRefinTransferClass>;

} // namespace calvora
