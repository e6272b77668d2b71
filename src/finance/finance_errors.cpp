#include "finance/finance_errors.h"

#include "finance/translation.h"

#include <iomanip>
#include <map>
#include <sstream>

namespace calvora {

namespace {

// Both catalogues share the context "Catalogue": a text in both (for example "Rate can't be
// zero.") has one translation.

// A catalogue message: one text, or two paragraphs with a blank line between them. Each
// paragraph is translated on its own, so a paragraph shared by two messages reads the same
// in both.
struct TCatalogueText {
    const char* First = "";
    const char* Second = nullptr;
};

constexpr const char* kParagraphBreak = "\r\n\r\n";

// Shared by 1045 and the first paragraph of 1059, so the two can never drift apart.
constexpr const char* kTooManyUnknowns =
    CV_TR_NOOP("Catalogue", "Too many unknowns. Enter only one zero value.");

using Catalogue = std::map<unsigned, TCatalogueText>;

const Catalogue& FinanceCatalogue() {
    static const Catalogue texts{
        {401,
         {CV_TR_NOOP("Catalogue", "Total periods must be greater than remaining balance period")}},
        {402, {}},
        {403, {}},
        {404,
         {CV_TR_NOOP("Catalogue", "'Term' can't be zero.\n\r\n\r'Total Periods' can't be zero.")}},
        {405, {CV_TR_NOOP("Catalogue", "PV or Amount can't be zero.")}},
        {406, {CV_TR_NOOP("Catalogue", "Future Value (FV) can't be zero.")}},
        {407, {CV_TR_NOOP("Catalogue", "Rate can't be zero.")}},
        {408, {CV_TR_NOOP("Catalogue", "Cash flows can't all be zero.")}},
        {409, {kTooManyUnknowns}},
        {410, {CV_TR_NOOP("Catalogue", "Sorry, can't derive IRR.")}},
        {411, {CV_TR_NOOP("Catalogue", "Ending date is earlier than starting date.")}},
        {412,
         {CV_TR_NOOP(
             "Catalogue",
             "Data file was created with an unsupported version.\r\rOr unrecognized file type.")}},
        {413,
         {CV_TR_NOOP(
             "Catalogue",
             "The above 'Guess' is not close enough.\r\nEither enter a different 'Guess' or "
             "\r\nenter zero as a 'Guess' so that the software\r\ncan provide the guess.")}},
        {414,
         {CV_TR_NOOP("Catalogue",
                     "Invalid period. Out of range error.\r\nRequested period does not exist.")}},
        {415, {CV_TR_NOOP("Catalogue", "Yield calculation out of range.\r\n")}},
        {416, {CV_TR_NOOP("Catalogue", "Yield can't be zero.\r\n")}},
        {417, {CV_TR_NOOP("Catalogue", "Discount rate can't be zero.\r\n")}},
        {418, {CV_TR_NOOP("Catalogue", "No unknowns. Enter a zero for unknown value.")}},
        {419, {CV_TR_NOOP("Catalogue", "Dates out of sequence.")}},
        {420,
         {CV_TR_NOOP(
             "Catalogue",
             "Illegal zero value or too many zero values entered.\r\nCurrent Price and "
             "Yield-to-Maturity (or Discount Rate) can't both be zero.\r\nAlso, make sure Coupon "
             "Rate, Annual Rate, Call Price and/or Redemption Value aren't zero.")}},
        {421, {CV_TR_NOOP("Catalogue", "T-bill term cannot exceed one year.")}},
        {422, {CV_TR_NOOP("Catalogue", "APY Undefined. Term and PV can't be '0'.")}},
        {423,
         {CV_TR_NOOP(
             "Catalogue",
             "Rate less than '0.00'.\r\nPayment for term does not cover principal.\r\nIncrease "
             "payment, lengthen term or\r\nreduce the amount of the loan.")}},
        {425, {CV_TR_NOOP("Catalogue", "Amount less than zero.")}},
        {426,
         {CV_TR_NOOP("Catalogue",
                     "Term is infinite. Payment or withdrawal is too small.\r\nIt does not exceed "
                     "periodic interest amount.\r\nIncrease payment or withdrawal amount.")}},
        {427, {CV_TR_NOOP("Catalogue", "Unknown Amortization Method.")}},
        {428, {CV_TR_NOOP("Catalogue", "Can't solve for rate with this amortization method.")}},
        {429,
         {CV_TR_NOOP("Catalogue",
                     "No interest loans must have the annual interest rate set to 0.0")}},
        {431, {CV_TR_NOOP("Catalogue", "Can't solve. Maximum tries reached.")}},
        {432, {CV_TR_NOOP("Catalogue", "Invalid File format, File could not be loaded")}},
        {433,
         {CV_TR_NOOP(
             "Catalogue",
             "'Exact', 'Continuous' and 'Daily'\r\nare not valid for this Canadian method.")}},
        {434,
         {CV_TR_NOOP("Catalogue",
                     "'Daily' is not valid\r\nwhen straight-line odd days is selected.")}},
        {435, {CV_TR_NOOP("Catalogue", "Call date must be earlier than maturity date.")}},
    };
    return texts;
}

const Catalogue& CashScheduleCatalogue() {
    static const Catalogue texts{
        {1001, {CV_TR_NOOP("Catalogue", "Both rate and PV (amount of loan) can't be unknown.")}},
        {1002, {CV_TR_NOOP("Catalogue", "Both rate and payment amount can't be unknown.")}},
        {1003, {CV_TR_NOOP("Catalogue", "Memory not allocated for schedule.")}},
        {1004, {CV_TR_NOOP("Catalogue", "Value and periods can't both be unknown.")}},
        {1005, {CV_TR_NOOP("Catalogue", "Dates out of sequence.")}},
        {1006, {CV_TR_NOOP("Catalogue", "Only one unknown number allowed.")}},
        {1007, {CV_TR_NOOP("Catalogue", "Both rate and amount can't be unknown.")}},
        {1008, {CV_TR_NOOP("Catalogue", "Both rate and term (#) can't be unknown.")}},
        {1009, {CV_TR_NOOP("Catalogue", "Both PV and term can't be unknowns.")}},
        {1010, {CV_TR_NOOP("Catalogue", "First event cannot be a rate event.")}},
        {1011, {CV_TR_NOOP("Catalogue", "Last event cannot be a rate event.")}},
        {1012, {CV_TR_NOOP("Catalogue", "Compounding frequency not supported.")}},
        {1013, {CV_TR_NOOP("Catalogue", "Rate change event not allowed with Rule-of-78s.")}},
        {1014, {CV_TR_NOOP("Catalogue", "Can't have multiple loan events with Rule-of-78s.")}},
        {1015, {CV_TR_NOOP("Catalogue", "Can't have deposit or withdrawals with Rule-of-78s.")}},
        {1016, {CV_TR_NOOP("Catalogue", "Invalid special series for this amortization method.")}},
        {1017, {CV_TR_NOOP("Catalogue", "Cash flow not calculated.")}},
        {1018, {CV_TR_NOOP("Catalogue", "Balance date for the amount can't be calculated.")}},
        {1019, {CV_TR_NOOP("Catalogue", "Too many prepaid days or dates are out of order.")}},
        {1020,
         {CV_TR_NOOP("Catalogue",
                     "Can't calculate unknown rate. Maximum number of periods reached.")}},
        {1021, {CV_TR_NOOP("Catalogue", "Can't calculate APR when there are unknown values.")}},
        {1022,
         {CV_TR_NOOP("Catalogue",
                     "This problem can't be calculated. It would produce a negative interest rate. "
                     "Negative interest rates are not allowed with continuous compounding.")}},
        {1023, {CV_TR_NOOP("Catalogue", "Period can't be 0.\r\n\r\nPlease correct.")}},
        {1024,
         {CV_TR_NOOP(
             "Catalogue",
             "Privious Debt is not initialized properly. \r\nTo complete this debt entry, make "
             "sure, you have supplied\r\nvalues for Balance, current Payment and Interest Rate")}},
        {1025,
         {CV_TR_NOOP(
             "Catalogue",
             "Two Debts have same priority.\r\n\r\nYou must correct it by changing one or the "
             "other")}},
        {1026, {CV_TR_NOOP("Catalogue", "Both present value and deposit amount can't be zero.")}},
        {1027, {CV_TR_NOOP("Catalogue", "Rate can't be zero.")}},
        {1028, {CV_TR_NOOP("Catalogue", "Total period can't be 0 or 1...")}},
        {1029, {CV_TR_NOOP("Catalogue", "Both present value and withdrawl amount can't be zero.")}},
        {1030, {CV_TR_NOOP("Catalogue", "Amount can't be zero.")}},
        {1031, {CV_TR_NOOP("Catalogue", "Total period can't be 0.")}},
        {1032, {CV_TR_NOOP("Catalogue", "Programming error - Transaction record not allocated.")}},
        {1033,
         {CV_TR_NOOP("Catalogue",
                     "Period number is either beyond\r\nterm of loan or it is negative.")}},
        {1034, {CV_TR_NOOP("Catalogue", "Unknown Amortization Method.")}},
        {1035,
         {CV_TR_NOOP("Catalogue",
                     "Rate can't be unknown when minimum payment special series is selected.")}},
        {1036,
         {CV_TR_NOOP("Catalogue",
                     "\"Current Payment\" is less than the minimum payment percent or amount.")}},
        {1037, {CV_TR_NOOP("Catalogue", "Current Payment cann't be greater than Loan Balance.")}},
        {1038, {CV_TR_NOOP("Catalogue", "Invalid Date")}},
        {1039, {CV_TR_NOOP("Catalogue", "Memory not allocated for schedule.")}},
        {1040, {CV_TR_NOOP("Catalogue", "Internal Programming Error:\r\nPeriods out of sync.")}},
        {1041, {CV_TR_NOOP("Catalogue", "Buffer not initialized")}},
        {1042,
         {CV_TR_NOOP("Catalogue",
                     "Initial Interest only periods not supported\r\n\r\nWhen there is a balloon  "
                     "payment due")}},
        {1043, {CV_TR_NOOP("Catalogue", "Extra payments can't start at period '0'")}},
        {1044,
         {CV_TR_NOOP(
             "Catalogue",
             "Data file was created with an unsupported version.\r\rOr unrecognized file type.")}},
        {1045, {kTooManyUnknowns}},
        {1046, {CV_TR_NOOP("Catalogue", "Invalid inputs.")}},
        {1047,
         {CV_TR_NOOP("Catalogue",
                     "Can't calculate unknown term. Maximum number of periods reached.")}},
        {1048, {CV_TR_NOOP("Catalogue", "Can't solve for rate with this amortization method.")}},
        {1049,
         {CV_TR_NOOP("Catalogue",
                     "No interest loans must have the annual interest rate set to 0.0")}},
        {1050,
         {CV_TR_NOOP("Catalogue",
                     "Can't solve for number of periods with this amortization method.")}},
        {1051,
         {CV_TR_NOOP("Catalogue",
                     "Too many unknowns.\r\n\r\nMake sure, you have entered values for "
                     "Balance,?\r\nCurrent Payment and Interest Rate")}},
        {1052, {CV_TR_NOOP("Catalogue", "No Zero Values allowed.")}},
        {1053,
         {CV_TR_NOOP("Catalogue",
                     "Second Mortgage not required.\r\n\r\nCash available plus first mortgage is "
                     "equal\r\nto or greater than the purchase price.")}},
        {1054, {CV_TR_NOOP("Catalogue", "can't add period, over max periods")}},
        {1055, {CV_TR_NOOP("Catalogue", "Memory not allocated for Loans")}},
        {1056,
         {CV_TR_NOOP("Catalogue", "No Debt Reduction Method is selected.\r\nPlease select one.")}},
        {1057,
         {CV_TR_NOOP("Catalogue", "Interest Rate for new Loan can't be 0.\r\nPlease correct.")}},
        {1058,
         {CV_TR_NOOP("Catalogue",
                     "When solving for Balloon Payment Amount, \r\nPlease set 'Force Calculation' "
                     "off\r\nunder Preferences menu")}},
        // The unknowns message, a blank line, then the balloon hint.
        {1059,
         {kTooManyUnknowns,
          CV_TR_NOOP("Catalogue",
                     "Is {Adjustments}{Balloon Details...} set to -1.00?\r\n\r\nIs so, that's an "
                     "unknown value too.\r\n\r\nIf this is not a balloon loan,\r\n\r\nset 'Balloon "
                     "Payment Amount' to 0.00")}},
        {1060,
         {CV_TR_NOOP("Catalogue",
                     "Cannot solve for term.\r\n\r\nMore periods would be required,\r\nat the "
                     "selected frequency, than\r\nwhat there is time for, before\r\nthe next "
                     "scheduled event"),
          CV_TR_NOOP("Catalogue",
                     "Example: If the cash flow frequency\r\nis quarterly and the time until the "
                     "\r\nnext event is two years, you'll get\r\nthis message if the program "
                     "calculates\r\n9 or more periods.")}},
        {1061,
         {CV_TR_NOOP("Catalogue",
                     "Minimum Payment Percentage is too low for this Interest Rate.")}},
        {1062,
         {CV_TR_NOOP("Catalogue",
                     "Current Payment as entered can never repay the loan, you must correct before "
                     "proceeding.")}},
        {1063,
         {CV_TR_NOOP("Catalogue",
                     "Minimum Payment as entered can never repay the loan, you must correct before "
                     "proceeding.")}},
        {1064,
         {CV_TR_NOOP("Catalogue",
                     "\"Current Payment\" is less than the minimum payment percent or amount.")}},
        {1065,
         {CV_TR_NOOP("Catalogue",
                     "\"Current Payment\" is less than the minimum payment percent.")}},
        {1066,
         {CV_TR_NOOP("Catalogue", "\"Current Payment\" is less than the minimum payment amount.")}},
        {1067,
         {CV_TR_NOOP("Catalogue",
                     "\"Debt description\" is not entered, please enter a description.")}},
        {1068, {CV_TR_NOOP("Catalogue", "Invalid file or file not found.")}},
        {1069,
         {CV_TR_NOOP("Catalogue",
                     "Initial interest only periods exceed entire term. \r\nIncrease number "
                     "of 'Initial Periods' OR decrease\r\nthe number of 'Initial Interest "
                     "Only Periods' under {Adjustments}.")}},
        {1070,
         {CV_TR_NOOP("Catalogue",
                     "The interest rate can't be unknown\r\nwhen there are 'Initial Interest "
                     "Only Periods'.")}},
        {1071, {CV_TR_NOOP("Catalogue", "can't solve for amount")}},
        {1072,
         {CV_TR_NOOP("Catalogue",
                     "'Odd Days Interest Paid When' can be set to 'With Origination' "
                     "only\r\n\r\nwhen the second event is a payment event. Change the setting on "
                     "'Compute Setup'.")}},
        {1073,
         {CV_TR_NOOP("Catalogue",
                     "Amortization Method must be set to 'Normal' when\r\n\r\n'Half Monthly "
                     "Acceleration Method' is selected.")}},
        {1074,
         {CV_TR_NOOP(
             "Catalogue",
             "The PV (Amount of Loan) cannot be unknown\r\n\r\nwhen initial odd days interest "
             "is paid with\r\n\r\nthe first payment. Set 'Odd Days Interest Paid'\r\n\r\nto "
             "'With Origination' or 'Amortized'.")}},
        {1075,
         {CV_TR_NOOP("Catalogue",
                     "'Increase Starts Period' can't be greater than 'Total Periods.'")}},
        {1076,
         {CV_TR_NOOP("Catalogue",
                     "No payment rounded to the cent repays this loan\r\nin the number of payments "
                     "given.\r\nChange the number of payments or the rate.")}},
        {1077,
         {CV_TR_NOOP("Catalogue",
                     "An annual percentage rate needs an amount financed above zero\r\nand "
                     "payments dated after the advance.")}},
        {1078,
         {CV_TR_NOOP(
             "Catalogue",
             "No annual percentage rate makes these payments\r\nworth the amount financed.")}},
    };
    return texts;
}

// The message of code in English, or missing when the catalogue has no such code.
std::string English(const Catalogue& texts, unsigned code, const char* missing) {
    auto it = texts.find(code);
    if (it == texts.end())
        return missing;
    const TCatalogueText& text = it->second;
    std::string english = text.First;
    if (text.Second != nullptr)
        english.append(kParagraphBreak).append(text.Second);
    return english;
}

// The same message in the user's language, paragraph by paragraph.
std::string Shown(const Catalogue& texts, unsigned code, const char* missing) {
    auto it = texts.find(code);
    if (it == texts.end())
        return TranslateText("Catalogue", missing);
    const TCatalogueText& text = it->second;
    std::string shown = TranslateText("Catalogue", text.First);
    if (text.Second != nullptr)
        shown.append(kParagraphBreak).append(TranslateText("Catalogue", text.Second));
    return shown;
}

constexpr const char* kFinanceMissing = CV_TR_NOOP("Catalogue", "Unknown schedule error.");
constexpr const char* kCashScheduleMissing = CV_TR_NOOP("Catalogue", "Unknown equation error.");

} // namespace

std::string FinanceErrorText(unsigned code) {
    return English(FinanceCatalogue(), code, kFinanceMissing);
}

std::string CashScheduleErrorText(unsigned code) {
    return English(CashScheduleCatalogue(), code, kCashScheduleMissing);
}

std::string ShownFinanceErrorText(unsigned code) {
    return Shown(FinanceCatalogue(), code, kFinanceMissing);
}

std::string ShownCashScheduleErrorText(unsigned code) {
    return Shown(CashScheduleCatalogue(), code, kCashScheduleMissing);
}

void RaiseFinanceError(unsigned code, std::string_view detail) {
    throw EFinanceException(ShownFinanceErrorText(code), code, std::string(detail));
}

void RaiseCashScheduleError(unsigned code, std::string_view detail) {
    throw ECashScheduleException(ShownCashScheduleErrorText(code), code, std::string(detail));
}

void RaiseFinanceError(unsigned code) {
    RaiseFinanceError(code, {});
}

void RaiseCashScheduleError(unsigned code) {
    RaiseCashScheduleError(code, {});
}

std::string DetailValue(long double value) {
    std::ostringstream text;
    text << std::setprecision(15) << value;
    return text.str();
}

} // namespace calvora
