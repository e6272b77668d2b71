// The number, date, format and encoding text helpers. The first byte chooses the
// helper; the rest is its text (and, where a helper needs more, a first line).
// Every helper returns or raises its own conversion error, never anything else,
// and what it writes it reads back.

#include "fuzz_support.h"
#include "persistence/date_pattern.h"
#include "persistence/format_text.h"
#include "persistence/number_text.h"
#include "persistence/text_encoding.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace calvora;

// 9 December 2025.
constexpr TDateTime kToday = 46000;
// 1 January 0001 and 31 December 9999 as day numbers.
constexpr TDateTime kFirstDay = -693593;
constexpr TDateTime kLastDay = 2958465;

// Builds a T from the next sizeof(T) input bytes, in the host's byte order. Copying through a byte
// array with memcpy avoids reading the input through a misaligned or differently typed pointer.
template <class T>
T Take(fuzz::TFuzzInput& input) {
    std::array<std::uint8_t, sizeof(T)> bytes{};
    for (std::uint8_t& byte : bytes) {
        byte = input.Byte();
    }
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

// The choice is taken modulo three: bytes 0, 3, 6 and so on choose ".", bytes 1, 4, 7 choose ",",
// and the rest choose the third entry.
std::string_view Separator(std::uint8_t choice) {
    static constexpr std::array<std::string_view, 3> kSeparators = {".", ",", "\xC2\xB7"};
    return kSeparators[choice % kSeparators.size()];
}

// Uses four input bytes. In the first, bit 0 switches to comma decimals, period thousands, the
// euro sign and dd.MM.yyyy, and bit 1 then clears the thousands separator, so a first byte of 3
// gives comma decimals with no grouping. The next three bytes give CurrencyFormat 0..3,
// NegCurrFormat 0..15 and CurrencyDecimals 0..9.
TRegionalSettings Region(fuzz::TFuzzInput& input) {
    TRegionalSettings regional;
    const std::uint8_t choice = input.Byte();
    if (choice & 1) {
        regional.DecimalSeparator = ",";
        regional.ThousandSeparator = ".";
        regional.CurrencyString = "\xE2\x82\xAC"; // euro sign
        regional.ShortDateFormat = "dd.MM.yyyy";
    }
    if (choice & 2)
        regional.ThousandSeparator.clear();
    regional.CurrencyFormat = input.Byte() % 4;
    regional.NegCurrFormat = input.Byte() % 16;
    regional.CurrencyDecimals = input.Byte() % 10;
    return regional;
}

// Number text: a number read is written and read back to the same text.
void NumberText(fuzz::TFuzzInput& input) {
    const std::string_view separator = Separator(input.Byte());
    const std::string_view text = input.Rest();
    Extended value = 0;
    // Text that does not parse is not a finding. Only text that parses goes on to the
    // write-and-read check.
    try {
        value = TextToFloat(text, separator);
    } catch (const EConvertError&) {
        return;
    }
    const std::string written = FloatToText(value, separator);
    Extended again = 0;
    try {
        again = TextToFloat(written, separator);
    } catch (const EConvertError& error) {
        fuzz::Fail("a written number does not read back", written + ": " + error.what());
    }
    // The two written texts are compared rather than the two values, so FloatToText must give the
    // same text again after one pass through TextToFloat.
    CALVORA_FUZZ_CHECK(FloatToText(again, separator) == written, written);
}

void IntegerText(fuzz::TFuzzInput& input) {
    std::int32_t value = 0;
    try {
        value = TextToInteger(input.Rest());
    } catch (const EConvertError&) {
        return;
    }
    // Whatever spelling was accepted, its plain decimal form from std::to_string must parse back
    // to the same value.
    CALVORA_FUZZ_CHECK(TextToInteger(std::to_string(value)) == value, std::to_string(value));
}

void Rounding(fuzz::TFuzzInput& input) {
    const auto value = Take<double>(input);
    // Decimals run from 0 to 18. The value's bytes are taken before the finiteness test, so a
    // skipped input still uses the same byte layout.
    const int decimals = input.Byte() % 19;
    if (!std::isfinite(value))
        return;
    const TDecimalDigits digits = RoundToDecimals(value, decimals);
    CALVORA_FUZZ_CHECK(digits.IntegerDigits >= 1, digits.Digits);
    // The digit string holds exactly IntegerDigits + decimals characters. With 2 decimals and one
    // integer digit, that is 3 characters.
    CALVORA_FUZZ_CHECK(digits.Digits.size() ==
                           static_cast<std::size_t>(digits.IntegerDigits + decimals),
                       digits.Digits);
    CALVORA_FUZZ_CHECK(std::all_of(digits.Digits.begin(), digits.Digits.end(),
                                   [](char c) { return c >= '0' && c <= '9'; }),
                       digits.Digits);
}

// No result is compared here. The input passes when all three conversions return without raising,
// in both directions and on a converted pattern.
void DatePatterns(fuzz::TFuzzInput& input) {
    const std::string_view text = input.Rest();
    const std::string pattern = DatePatternFromStrftime(text);
    DatePatternToStrftime(text);
    DatePatternToStrftime(pattern);
}

// A date written with a four-digit-year pattern reads back as the same day.
void DateText(fuzz::TFuzzInput& input) {
    static constexpr std::array<std::string_view, 6> kPatterns = {
        "M/d/yyyy", "MM/dd/yyyy", "dd.MM.yyyy", "yyyy-MM-dd", "d MMM yyyy", "MMMM d, yyyy"};
    // The fixed pattern comes from the first byte modulo six. Each of the six patterns carries a
    // four-digit year, which the round trip below needs.
    const std::string_view pattern = kPatterns[input.Byte() % kPatterns.size()];
    const std::string_view freePattern = input.Line();
    // Four bytes give the day. Only days in kFirstDay..kLastDay are written, so any int32 outside
    // years 1 to 9999 skips the writing check.
    const auto day = static_cast<TDateTime>(Take<std::int32_t>(input));
    const std::string_view text = input.Rest();
    if (day >= kFirstDay && day <= kLastDay) {
        // The output for the free pattern is discarded; the call only has to return without
        // raising.
        FormatDateText(day, freePattern);
        const std::string written = FormatDateText(day, pattern);
        try {
            CALVORA_FUZZ_CHECK(ParseDateText(written, pattern, kToday) == day, written);
        } catch (const EConvertError& error) {
            fuzz::Fail("a written date does not read back", written + ": " + error.what());
        }
    }
    TDateTime read = 0;
    // If either parse raises EConvertError, the whole reading check is skipped, even when the
    // fixed pattern parsed.
    try {
        read = ParseDateText(text, pattern, kToday);
        ParseDateText(text, freePattern, kToday);
    } catch (const EConvertError&) {
        return;
    }
    // Any day that parses must lie within years 1 to 9999, and writing it with the same pattern
    // must read back to that day.
    CALVORA_FUZZ_CHECK(read >= kFirstDay && read <= kLastDay, std::string(text));
    const std::string written = FormatDateText(read, pattern);
    CALVORA_FUZZ_CHECK(ParseDateText(written, pattern, kToday) == read, written);
}

// Patterns come from the program itself, so a width or precision of thousands
// of characters is not a case to try.
bool HasLongNumber(std::string_view text) {
    // Counts consecutive digits. A pattern with four digits in a row, such as %1000d, is rejected,
    // while %999d passes.
    int run = 0;
    for (const char c : text) {
        run = std::isdigit(static_cast<unsigned char>(c)) ? run + 1 : 0;
        if (run > 3)
            return true;
    }
    return false;
}

void Format(fuzz::TFuzzInput& input) {
    // All the fields are taken before the early return, so each input maps to the same parts
    // whether or not it is skipped.
    const TRegionalSettings regional = Region(input);
    const std::uint8_t shape = input.Byte();
    // The int16 is sign-extended into the int64 argument. The double is widened to Extended.
    const std::int64_t integer = Take<std::int16_t>(input);
    const auto number = static_cast<Extended>(Take<double>(input));
    const std::string_view pattern = input.Line();
    const std::string_view text = input.Rest();
    if (HasLongNumber(pattern))
        return;
    // Only EFormatError is caught; any other exception leaves the target and is reported as a
    // crash.
    try {
        // The shape modulo five picks the argument list: none, one integer, one number, one text,
        // or four mixed arguments.
        switch (shape % 5) {
        case 0:
            FormatText(pattern, {}, regional);
            break;
        case 1:
            FormatText(pattern, {integer}, regional);
            break;
        case 2:
            FormatText(pattern, {number}, regional);
            break;
        case 3:
            FormatText(pattern, {text}, regional);
            break;
        default:
            FormatText(pattern, {integer, number, text, integer}, regional);
            break;
        }
    } catch (const EFormatError&) {
    }
    // Money and number formatting run after every branch, with shape % 16 decimals, so the same
    // byte also picks the case above: a shape of 7 gives case 2 and 7 decimals. Values of
    // magnitude 1e30 or more, and non-finite values, are left out.
    if (std::isfinite(number) && std::fabs(number) < 1e30L) {
        const int decimals = shape % 16;
        FormatMoney(number, decimals, regional);
        FormatNumber(number, decimals, regional);
    }
}

std::string Lowercase(std::string text) {
    // Each char goes to tolower as an unsigned char, because a negative value other than EOF is
    // not a valid argument to it.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Text read as UTF-8 is valid UTF-8; valid UTF-8 declared as such is kept as it is
// (unless it looks like UTF-16: a NUL byte or a UTF-16 byte order mark).
void Encoding(fuzz::TFuzzInput& input) {
    const std::string_view bytes = input.Rest();
    // Reading any bytes as windows-1252 must give valid UTF-8, whatever the bytes are.
    CALVORA_FUZZ_CHECK(IsValidUtf8(Windows1252ToUtf8(bytes)), std::string(bytes));
    const std::string declared = Lowercase(DeclaredXmlEncoding(bytes));
    const std::string text = XmlFileTextAsUtf8(bytes);
    // The declared name is lowercased first, so "UTF-8" and "utf-8" both count. A missing
    // declaration also counts as UTF-8.
    const bool utf8 = declared.empty() || declared == "utf-8" || declared == "utf8";
    const bool singleByte = declared == "windows-1252" || declared == "iso-8859-1";
    if (utf8 || singleByte)
        CALVORA_FUZZ_CHECK(IsValidUtf8(text), std::string(bytes));
    std::string_view withoutMark = bytes;
    // A leading UTF-8 byte order mark is dropped from the expected text, because the converted
    // text does not keep it.
    if (withoutMark.starts_with("\xEF\xBB\xBF"))
        withoutMark.remove_prefix(3);
    // This test looks at the bytes with any mark still on, so a NUL anywhere turns off the text
    // comparison below.
    const bool mayBeUtf16 = bytes.find('\0') != std::string_view::npos ||
                            bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    if (utf8 && !mayBeUtf16 && IsValidUtf8(withoutMark))
        CALVORA_FUZZ_CHECK(text == withoutMark, std::string(bytes));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TFuzzInput input(data, size);
    // The first byte is taken modulo eight, and both 6 and 7 go to Encoding, so that helper gets
    // two of the eight choices.
    switch (input.Byte() % 8) {
    case 0:
        NumberText(input);
        break;
    case 1:
        IntegerText(input);
        break;
    case 2:
        Rounding(input);
        break;
    case 3:
        DatePatterns(input);
        break;
    case 4:
        DateText(input);
        break;
    case 5:
        Format(input);
        break;
    default:
        Encoding(input);
        break;
    }
    return 0;
}
