/*
 * Converts between values and the texts of the data files. Writing has one form only: floats by
 * ShortestText, which refuses non-finite values, Extended first as few-decimals text, integers in
 * decimal, "True"/"False" and ISO dates. Reading trims blanks and a leading "+". It accepts the
 * regional decimal separator when the text has no ".", checks integer ranges and takes booleans as
 * words or integers. A date is tried as ISO, then in the short date form, then in the date mask.
 * Every failure raises EConvertError with a translated message quoting the text.
 */
#include "persistence/ostrand_xml_values.h"

#include "finance/date_math.h"
#include "finance/translation.h"
#include "persistence/date_pattern.h"
#include "persistence/number_text.h"
#include "persistence/text_encoding.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace calvora {

namespace {

// Only space, tab, CR and LF count as blanks, and an all-blank text trims to empty; e.g. "  12\n"
// trims to "12".
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

template <class T>
std::string ShortestText(T value) {
    if (!std::isfinite(value)) {
        throw EConvertError(TranslateText("ConvertErrors",
                                          "a value that is not a finite number cannot be written"));
    }
    // Plain decimals for the magnitudes of money and rates ("100000", not "1e+05"),
    // scientific notation beyond them; either is the shortest form of its kind.
    const T magnitude = std::fabs(value);
    // E.g. 100000 is written "100000", 1e20 as "1e+20" and 0.000001 as "1e-06"; with no precision
    // given, to_chars picks the shortest text that reads back to the value.
    const bool plain = magnitude == 0 || (magnitude >= T(1e-5) && magnitude < T(1e17));
    char buffer[128];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value,
                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    (void)ec; // 128 characters hold any of these forms
    return std::string(buffer, end);
}

// from_chars of the target type itself: a double read through a long double would
// be rounded twice and could miss the value that was written.
template <class T>
T ReadFloat(std::string_view text, const TXmlReadFormats& formats) {
    std::string plain(Trimmed(text));
    const std::string_view separator = formats.DecimalSeparator;
    // The separator is replaced once, and only when the text has no ".". With ",", "1234,5"
    // becomes "1234.5", while "1.234,5" is left as it is and fails on its ",".
    if (!separator.empty() && separator != "." && plain.find('.') == std::string::npos) {
        const auto pos = plain.find(separator);
        if (pos != std::string::npos) {
            plain.replace(pos, separator.size(), ".");
        }
    }
    // from_chars refuses a leading "+", so it is stepped over.
    const std::size_t start = plain.starts_with('+') ? 1 : 0;
    const char* last = plain.data() + plain.size();
    T value{};
    const auto [end, ec] = std::from_chars(plain.data() + start, last, value);
    // from_chars also reads "inf" and "nan", which no amount or rate may be.
    if (plain.size() == start || ec != std::errc() || end != last || !std::isfinite(value)) {
        throw EConvertError(FillPlaceholders(
            TranslateText("ConvertErrors", "'%1' is not a valid floating point value"), {text}));
    }
    return value;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Called only on spans that IsIsoDate has found to be digits.
int Digits(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// "yyyy-MM-dd" exactly.
bool IsIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!IsDigit(text[i])) {
            return false;
        }
    }
    return true;
}

[[noreturn]] void RaiseNotDate(std::string_view text) {
    throw EConvertError(
        FillPlaceholders(TranslateText("ConvertErrors", "'%1' is not a valid date"), {text}));
}

// Money amounts and most rates have a few decimals. When value is exactly the
// extended nearest to n / 10^k (k = 0..6), the k-decimal text of n reads back to
// it, because reading rounds that decimal to the nearest extended as the division
// does; the general shortest conversion of an extended is far slower.
bool FewDecimalsText(Extended value, std::string& text) {
    // kLimit keeps llround within int64. E.g. for the extended nearest 1234.56: k=0 gives 1235 and
    // k=1 gives 12346, which divide back to other values. k=2 gives 123456, whose quotient by 100
    // is the value, so the text is "1234.56".
    constexpr std::int64_t kLimit = std::int64_t{1} << 62;
    std::int64_t scale = 1;
    for (int decimals = 0; decimals <= 6; ++decimals, scale *= 10) {
        const Extended scaled = value * static_cast<Extended>(scale);
        if (!(std::fabs(scaled) < static_cast<Extended>(kLimit))) {
            return false;
        }
        const std::int64_t n = std::llround(scaled);
        if (static_cast<Extended>(n) / static_cast<Extended>(scale) != value) {
            continue;
        }
        std::string digits = std::to_string(n < 0 ? -n : n);
        if (decimals > 0) {
            // Pads so that a digit comes before the point: n=5 at k=2 becomes "005", then "0.05".
            if (digits.size() <= static_cast<std::size_t>(decimals)) {
                digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
            }
            digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
        }
        // signbit keeps the sign of negative zero: -0.0 gives n=0 and the text "-0".
        text = (n < 0 || std::signbit(value)) ? "-" + digits : digits;
        return true;
    }
    return false;
}

} // namespace

std::string XmlNumberText(Extended value) {
    std::string text;
    return FewDecimalsText(value, text) ? text : ShortestText(value);
}

std::string XmlNumberText(double value) {
    return ShortestText(value);
}

std::string XmlNumberText(float value) {
    return ShortestText(value);
}

std::string XmlNumberText(std::int64_t value) {
    return std::to_string(value);
}

std::string XmlBoolText(bool value) {
    return value ? "True" : "False";
}

std::string XmlDateText(TDateTime date) {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(date, year, month, day);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    return buffer;
}

std::string XmlCleanText(std::string_view text) {
    return XmlCharactersOnly(IsValidUtf8(text) ? text : Windows1252ToUtf8(text));
}

Extended XmlExtended(std::string_view text, const TXmlReadFormats& formats) {
    return ReadFloat<Extended>(text, formats);
}

double XmlDouble(std::string_view text, const TXmlReadFormats& formats) {
    return ReadFloat<double>(text, formats);
}

float XmlSingle(std::string_view text, const TXmlReadFormats& formats) {
    return ReadFloat<float>(text, formats);
}

std::int64_t XmlInteger(std::string_view text, std::int64_t minimum, std::int64_t maximum) {
    const std::string_view trimmed = Trimmed(text);
    const std::size_t start = trimmed.starts_with('+') ? 1 : 0;
    std::int64_t value = 0;
    const auto [end, ec] =
        std::from_chars(trimmed.data() + start, trimmed.data() + trimmed.size(), value);
    // A "+" followed by "-" is refused here, since from_chars alone would read "+-5" as -5. A
    // number too large for 64 bits fails as not an integer rather than as out of range.
    if (trimmed.size() == start || ec != std::errc() || end != trimmed.data() + trimmed.size() ||
        (start == 1 && trimmed[1] == '-')) {
        throw EConvertError(FillPlaceholders(
            TranslateText("ConvertErrors", "'%1' is not a valid integer value"), {text}));
    }
    // E.g. "300" with 0..255 raises "'300' is outside 0..255".
    if (value < minimum || value > maximum) {
        throw EConvertError(
            FillPlaceholders(TranslateText("ConvertErrors", "'%1' is outside %2..%3"),
                             {text, std::to_string(minimum), std::to_string(maximum)}));
    }
    return value;
}

bool XmlBool(std::string_view text) {
    const std::string_view trimmed = Trimmed(text);
    std::string lower(trimmed);
    for (char& c : lower) {
        // Only ASCII letters are folded, so "TRUE" and " true " read as true. "2" reads as true
        // and "0" as false, while "yes" fails with the original text quoted.
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    try {
        return XmlInteger(trimmed, INT32_MIN, INT32_MAX) != 0;
    } catch (const EConvertError&) {
        throw EConvertError(FillPlaceholders(
            TranslateText("ConvertErrors", "'%1' is not a valid boolean value"), {text}));
    }
}

TDateTime XmlDate(std::string_view text, const TXmlReadFormats& formats) {
    const std::string_view trimmed = Trimmed(text);
    if (IsIsoDate(trimmed)) {
        const int year = Digits(trimmed.substr(0, 4));
        const int month = Digits(trimmed.substr(5, 2));
        const int day = Digits(trimmed.substr(8, 2));
        // The ISO digits are checked against the calendar: day 30 of month 02 fails, and so does
        // year 0000.
        if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
            RaiseNotDate(text);
        }
        return EncodeDate(year, month, day);
    }
    // Two-digit years are placed by formats.Today; when both patterns fail, only the date mask's
    // error escapes.
    try {
        return DayNumber(ParseDateText(trimmed, formats.ShortDateFormat, formats.Today));
    } catch (const EConvertError&) {
        // Header dates of the older form were written with the program's date mask.
        return DayNumber(ParseDateText(trimmed, formats.DateMask, formats.Today));
    }
}

} // namespace calvora
