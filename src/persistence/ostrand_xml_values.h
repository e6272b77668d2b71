#pragma once

#include "finance/financial_types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace calvora {

// Value texts of the calculator data files. Files are written in one form only,
// independent of the user's region: "." decimals with the shortest text that reads
// back to the same value, ISO dates ("2026-01-15"), "True"/"False". Files of the
// older form, written with the regional decimal separator and the regional short
// date form, are read as well.

/// Shortest decimal text that reads back to exactly the same value of its type.
/// Raises EConvertError for an infinity or NaN, which no file can carry.
std::string XmlNumberText(Extended value);
std::string XmlNumberText(double value);
std::string XmlNumberText(float value);
std::string XmlNumberText(std::int64_t value);
/// "True" or "False".
std::string XmlBoolText(bool value);
/// The date part of a day number as "yyyy-MM-dd".
std::string XmlDateText(TDateTime date);
/// The text as well-formed UTF-8 (a text that is not is taken as windows-1252)
/// without the characters XML 1.0 cannot hold.
std::string XmlCleanText(std::string_view text);

/// How texts of the older form are read: the regional decimal separator, the
/// regional short date pattern and the program's date mask (d/M/y letters), and
/// today's date for placing two-digit years.
struct TXmlReadFormats {
    std::string DecimalSeparator = ".";
    std::string ShortDateFormat = "M/d/yyyy";
    std::string DateMask = "MM/dd/yyyy";
    TDateTime Today = 0;
};

/// Reads a finite number of the given type, correctly rounded to it, written with
/// "." or with the regional decimal separator. Raises EConvertError.
Extended XmlExtended(std::string_view text, const TXmlReadFormats& formats);
double XmlDouble(std::string_view text, const TXmlReadFormats& formats);
float XmlSingle(std::string_view text, const TXmlReadFormats& formats);
/// Reads a decimal integer within [minimum, maximum]. Raises EConvertError.
std::int64_t XmlInteger(std::string_view text, std::int64_t minimum, std::int64_t maximum);
/// Reads "True"/"False" in any letter case, or an integer (non-zero is true).
/// Raises EConvertError.
bool XmlBool(std::string_view text);
/// Reads an ISO date, else a date in the regional short form or the program's
/// date mask; the result is a whole day number. Raises EConvertError.
TDateTime XmlDate(std::string_view text, const TXmlReadFormats& formats);

} // namespace calvora
