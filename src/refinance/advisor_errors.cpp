/*
 * Maps the one-character advisor error codes to translated messages and throws them as
 * EAdvisorException. The known codes run from 'e' to '~' in character order. 'u' through 'x' share
 * one message, and any other character falls to the unknown-error text. Three messages take their
 * limit from the constants below through a %1 placeholder, so the number is filled in after
 * translation instead of being part of the translated text.
 */
#include "refinance/advisor_errors.h"

#include "finance/translation.h"

namespace calvora {

namespace {

// Limits quoted inside three of the messages.
constexpr int kMaxTermYears = 31;
// Quoted only by the 'h' message.
constexpr int kMaxTermPeriods = 373;
// Quoted only by the '~' message.
constexpr int kMaxMonthsOwned = 479;

} // namespace

// Each message is looked up whole under the "AdvisorErrors" context, so the code letter itself
// never reaches the user. Only the returned text identifies the error.
std::string AdvisorErrorText(char code) {
    switch (code) {
    // The checked code values are ordinary characters, so the switch covers them as character
    // literals.
    case 'e':
        return TranslateText("AdvisorErrors", "'Date of Sale' must be later than 'Closing Date.'");
    case 'f':
        return TranslateText("AdvisorErrors", "Purchase and Lease frequency must be equal.");
    case 'g':
        // The line breaks belong to the translated string and reach the user as written. The
        // placeholder is filled after translation, so a translation may move %1 anywhere in its
        // text.
        return FillPlaceholders(
            TranslateText("AdvisorErrors",
                          "Too many years for either finance or lease term.\n\r\n\rTerm "
                          "cannot exceed %1 years.\n\r\n\rReduce the number of payments "
                          "and/or increase the frequency.\n\r\n\rFor example: increasing the "
                          "frequency from monthly to weekly\n\r\n\rwill reduce the number of "
                          "years."),
            {std::to_string(kMaxTermYears)});
    case 'h':
        return FillPlaceholders(
            TranslateText("AdvisorErrors",
                          "Too many years for either finance or lease term.\n\r\n\rTerm "
                          "cannot exceed %1 periods.\n\r\n\rReduce the number of payments."),
            {std::to_string(kMaxTermPeriods)});
    case 'i':
        return TranslateText("AdvisorErrors", "Purchase price can't be zero.");
    case 'j':
        return TranslateText("AdvisorErrors", "Purchase price must be greater than down payment");
    case 'k':
        return TranslateText("AdvisorErrors", "Purchase interest rate can't be zero.");
    case 'l':
        return TranslateText("AdvisorErrors", "Number of purchase payment periods can't be zero.");
    case 'm':
        // This message carries its own line breaks, including a final one.
        return TranslateText(
            "AdvisorErrors",
            "Since this asset is to be depreciated,\r\na value for its useful life must be "
            "entered.\r\nPlease correct.\r\n");
    case 'n':
        return TranslateText("AdvisorErrors", "Loan amount can't be zero.");
    case 'o':
        return TranslateText("AdvisorErrors", "Number of payments or term can't be zero.");
    case 'p':
        return TranslateText("AdvisorErrors", "Rate must be greater than zero.");
    case 'q':
        return TranslateText("AdvisorErrors", "'Property Sold After' must be greater than zero.");
    case 'r':
        return TranslateText("AdvisorErrors", "Original mortgage over maximum number of years.");
    case 's':
        return TranslateText("AdvisorErrors", "Possible mortgage over maximum number of years.");
    case 't':
        return TranslateText("AdvisorErrors", "Each loan must be for same periods per year.");
    // Four codes give the same text, so a caller holding only the message cannot tell them apart.
    case 'u':
    case 'v':
    case 'w':
    case 'x':
        return TranslateText("AdvisorErrors", "No Zero Values allowed.");
    case 'y':
        return TranslateText("AdvisorErrors",
                             "'Property will be sold after? (Yrs):' can't be zero.");
    case 'z':
        return TranslateText("AdvisorErrors",
                             "'Selling Price' must be greater than total of component costs");
    // Codes '{' through '~' follow 'z' in character order, continuing the sequence.
    case '{':
        return TranslateText("AdvisorErrors",
                             "Programming error - Transaction record not allocated.");
    case '|':
        return TranslateText("AdvisorErrors", "Version Mismatch");
    case '}':
        return TranslateText("AdvisorErrors", "Lease v Buy not calculated.");
    case '~':
        return FillPlaceholders(TranslateText("AdvisorErrors",
                                              "%1 is the maximum number of months property can "
                                              "be owned. Adjust sale date."),
                                {std::to_string(kMaxMonthsOwned)});
    // Any code outside 'e' to '~' ends here, so an unknown code still yields a message rather than
    // an empty string.
    default:
        return TranslateText("AdvisorErrors", "Unknown 'Adviser' error.");
    }
}

// Always throws. The exception carries only the message, not the code.
void RaiseAdvisorError(char code) {
    throw EAdvisorException(AdvisorErrorText(code));
}

} // namespace calvora
