#include "finance/finance_errors.h"

#include <iomanip>
#include <map>
#include <sstream>

namespace calvora {

namespace {

// Shared by 1045 and the first paragraph of 1059, so the two can never drift apart.
constexpr const char* kTooManyUnknowns = "Too many unknowns. Enter only one zero value.";

const std::map<unsigned, std::string>& FinanceCatalogue() {
    static const std::map<unsigned, std::string> texts{
        {401, "Total periods must be greater than remaining balance period"},
        {402, ""},
        {403, ""},
        {404, "'Term' can't be zero.\n\r\n\r'Total Periods' can't be zero."},
        {405, "PV or Amount can't be zero."},
        {406, "Future Value (FV) can't be zero."},
        {407, "Rate can't be zero."},
        {408, "Cash flows can't all be zero."},
        {409, kTooManyUnknowns},
        {410, "Sorry, can't derive IRR."},
        {411, "Ending date is earlier than starting date."},
        {412, "Data file was created with an unsupported version.\r\rOr unrecognized file type."},
        {413, "The above 'Guess' is not close enough.\r\nEither enter a different 'Guess' or "
              "\r\nenter zero as a 'Guess' so that the software\r\ncan provide the guess."},
        {414, "Invalid period. Out of range error.\r\nRequested period does not exist."},
        {415, "Yield calculation out of range.\r\n"},
        {416, "Yield can't be zero.\r\n"},
        {417, "Discount rate can't be zero.\r\n"},
        {418, "No unknowns. Enter a zero for unknown value."},
        {419, "Dates out of sequence."},
        {420, "Illegal zero value or too many zero values entered.\r\nCurrent Price and "
              "Yield-to-Maturity (or Discount Rate) can't both be zero.\r\nAlso, make sure Coupon "
              "Rate, Annual Rate, Call Price and/or Redemption Value aren't zero."},
        {421, "T-bill term cannot exceed one year."},
        {422, "APY Undefined. Term and PV can't be '0'."},
        {423, "Rate less than '0.00'.\r\nPayment for term does not cover principal.\r\nIncrease "
              "payment, lengthen term or\r\nreduce the amount of the loan."},
        {425, "Amount less than zero."},
        {426, "Term is infinite. Payment or withdrawal is too small.\r\nIt does not exceed "
              "periodic interest amount.\r\nIncrease payment or withdrawal amount."},
        {427, "Unknown Amortization Method."},
        {428, "Can't solve for rate with this amortization method."},
        {429, "No interest loans must have the annual interest rate set to 0.0"},
        {431, "Can't solve. Maximum tries reached."},
        {432, "Invalid File format, File could not be loaded"},
        {433, "'Exact', 'Continuous' and 'Daily'\r\nare not valid for this Canadian method."},
        {434, "'Daily' is not valid\r\nwhen straight-line odd days is selected."},
        {435, "Call date must be earlier than maturity date."},
    };
    return texts;
}

const std::map<unsigned, std::string>& CashScheduleCatalogue() {
    static const std::map<unsigned, std::string> texts{
        {1001, "Both rate and PV (amount of loan) can't be unknown."},
        {1002, "Both rate and payment amount can't be unknown."},
        {1003, "Memory not allocated for schedule."},
        {1004, "Value and periods can't both be unknown."},
        {1005, "Dates out of sequence."},
        {1006, "Only one unknown number allowed."},
        {1007, "Both rate and amount can't be unknown."},
        {1008, "Both rate and term (#) can't be unknown."},
        {1009, "Both PV and term can't be unknowns."},
        {1010, "First event cannot be a rate event."},
        {1011, "Last event cannot be a rate event."},
        {1012, "Compounding frequency not supported."},
        {1013, "Rate change event not allowed with Rule-of-78s."},
        {1014, "Can't have multiple loan events with Rule-of-78s."},
        {1015, "Can't have deposit or withdrawals with Rule-of-78s."},
        {1016, "Invalid special series for this amortization method."},
        {1017, "Cash flow not calculated."},
        {1018, "Balance date for the amount can't be calculated."},
        {1019, "Too many prepaid days or dates are out of order."},
        {1020, "Can't calculate unknown rate. Maximum number of periods reached."},
        {1021, "Can't calculate APR when there are unknown values."},
        {1022, "This problem can't be calculated. It would produce a negative interest rate. "
               "Negative interest rates are not allowed with continuous compounding."},
        {1023, "Period can't be 0.\r\n\r\nPlease correct."},
        {1024, "Privious Debt is not initialized properly. \r\nTo complete this debt entry, make "
               "sure, you have supplied\r\nvalues for Balance, current Payment and Interest Rate"},
        {1025, "Two Debts have same priority.\r\n\r\nYou must correct it by changing one or the "
               "other"},
        {1026, "Both present value and deposit amount can't be zero."},
        {1027, "Rate can't be zero."},
        {1028, "Total period can't be 0 or 1..."},
        {1029, "Both present value and withdrawl amount can't be zero."},
        {1030, "Amount can't be zero."},
        {1031, "Total period can't be 0."},
        {1032, "Programming error - Transaction record not allocated."},
        {1033, "Period number is either beyond\r\nterm of loan or it is negative."},
        {1034, "Unknown Amortization Method."},
        {1035, "Rate can't be unknown when minimum payment special series is selected."},
        {1036, "\"Current Payment\" is less than the minimum payment percent or amount."},
        {1037, "Current Payment cann't be greater than Loan Balance."},
        {1038, "Invalid Date"},
        {1039, "Memory not allocated for schedule."},
        {1040, "Internal Programming Error:\r\nPeriods out of sync."},
        {1041, "Buffer not initialized"},
        {1042, "Initial Interest only periods not supported\r\n\r\nWhen there is a balloon  "
               "payment due"},
        {1043, "Extra payments can't start at period '0'"},
        {1044, "Data file was created with an unsupported version.\r\rOr unrecognized file type."},
        {1045, kTooManyUnknowns},
        {1046, "Invalid inputs."},
        {1047, "Can't calculate unknown term. Maximum number of periods reached."},
        {1048, "Can't solve for rate with this amortization method."},
        {1049, "No interest loans must have the annual interest rate set to 0.0"},
        {1050, "Can't solve for number of periods with this amortization method."},
        {1051, "Too many unknowns.\r\n\r\nMake sure, you have entered values for "
               "Balance,?\r\nCurrent Payment and Interest Rate"},
        {1052, "No Zero Values allowed."},
        {1053, "Second Mortgage not required.\r\n\r\nCash available plus first mortgage is "
               "equal\r\nto or greater than the purchase price."},
        {1054, "can't add period, over max periods"},
        {1055, "Memory not allocated for Loans"},
        {1056, "No Debt Reduction Method is selected.\r\nPlease select one."},
        {1057, "Interest Rate for new Loan can't be 0.\r\nPlease correct."},
        {1058, "When solving for Balloon Payment Amount, \r\nPlease set 'Force Calculation' "
               "off\r\nunder Preferences menu"},
        // The unknowns message, a blank line, then the balloon hint.
        {1059, std::string(kTooManyUnknowns) + "\r\n" + "\r\n" +
                   "Is {Adjustments}{Balloon Details...} set to -1.00?\r\n\r\nIs so, that's an "
                   "unknown value too.\r\n\r\nIf this is not a balloon loan,\r\n\r\nset 'Balloon "
                   "Payment Amount' to 0.00"},
        {1060, std::string("Cannot solve for term.\r\n\r\nMore periods would be "
                           "required,\r\nat the selected frequency, than\r\nwhat there is time "
                           "for, before\r\nthe next scheduled event\r\n\r\n") +
                   "Example: If the cash flow frequency\r\nis quarterly and the time until the "
                   "\r\nnext event is two years, you'll get\r\nthis message if the program "
                   "calculates\r\n9 or more periods."},
        {1061, "Minimum Payment Percentage is too low for this Interest Rate."},
        {1062, "Current Payment as entered can never repay the loan, you must correct before "
               "proceeding."},
        {1063, "Minimum Payment as entered can never repay the loan, you must correct before "
               "proceeding."},
        {1064, "\"Current Payment\" is less than the minimum payment percent or amount."},
        {1065, "\"Current Payment\" is less than the minimum payment percent."},
        {1066, "\"Current Payment\" is less than the minimum payment amount."},
        {1067, "\"Debt description\" is not entered, please enter a description."},
        {1068, "Invalid file or file not found."},
        {1069, std::string("Initial interest only periods exceed entire term. ") + "\r\n" +
                   "Increase number of 'Initial Periods' OR decrease" + "\r\n" +
                   "the number of 'Initial Interest Only Periods' under {Adjustments}."},
        {1070, std::string("The interest rate can't be unknown") + "\r\n" +
                   "when there are 'Initial Interest Only Periods'."},
        {1071, "can't solve for amount"},
        {1072, "'Odd Days Interest Paid When' can be set to 'With Origination' "
               "only\r\n\r\nwhen the second event is a payment event. Change the setting on "
               "'Compute Setup'."},
        {1073, "Amortization Method must be set to 'Normal' when\r\n\r\n'Half Monthly "
               "Acceleration Method' is selected."},
        {1074, "The PV (Amount of Loan) cannot be unknown\r\n\r\nwhen initial odd days interest "
               "is paid with\r\n\r\nthe first payment. Set 'Odd Days Interest Paid'\r\n\r\nto "
               "'With Origination' or 'Amortized'."},
        {1075, "'Increase Starts Period' can't be greater than 'Total Periods.'"},
        {1076, "No payment rounded to the cent repays this loan\r\nin the number of payments "
               "given.\r\nChange the number of payments or the rate."},
        {1077, "An annual percentage rate needs an amount financed above zero\r\nand "
               "payments dated after the advance."},
        {1078, "No annual percentage rate makes these payments\r\nworth the amount financed."},
    };
    return texts;
}

std::string LookUp(const std::map<unsigned, std::string>& texts, unsigned code,
                   const char* missing) {
    auto it = texts.find(code);
    return it == texts.end() ? std::string(missing) : it->second;
}

} // namespace

std::string FinanceErrorText(unsigned code) {
    return LookUp(FinanceCatalogue(), code, "Unknown schedule error.");
}

std::string CashScheduleErrorText(unsigned code) {
    return LookUp(CashScheduleCatalogue(), code, "Unknown equation error.");
}

void RaiseFinanceError(unsigned code, std::string_view detail) {
    throw EFinanceException(FinanceErrorText(code), code, std::string(detail));
}

void RaiseCashScheduleError(unsigned code, std::string_view detail) {
    throw ECashScheduleException(CashScheduleErrorText(code), code, std::string(detail));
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
