/*
 * Converts text to UTF-8 from windows-1252, UTF-16 or a mix, and filters or validates UTF-8.
 * SequenceLength is the one decoder of well-formed UTF-8. IsValidUtf8, RepairedUtf8 and
 * XmlCharactersOnly all step through text with it, and AppendUtf8 encodes every produced code
 * point. XmlFileTextAsUtf8 chooses the route: UTF-16 by mark or first unit, else UTF-8 kept if
 * valid, else a declared single-byte encoding, else repair.
 */
#include "persistence/text_encoding.h"

#include <cstdint>

namespace calvora {

namespace {

// Code points of the bytes 0x80..0x9F in windows-1252.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Uses one to four bytes by range. For example, U+00E9 is below 0x800 and gives 0xC3 0xA9. Callers
// pass at most U+10FFFF.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Bytes 0x00–0x7F and 0xA0–0xFF map to the same code point; only 0x80–0x9F go through the table.
char32_t Windows1252Code(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t{byte};
}

// Length of the well-formed UTF-8 sequence at bytes[i] (no overlong forms, no
// surrogates, nothing beyond U+10FFFF), 0 when there is none; the code point
// goes to `code`.
std::size_t SequenceLength(std::string_view bytes, std::size_t i, char32_t& code) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // The lead byte's high bits give the length. Continuation bytes 0x80–0xBF and leads of 0xF8
    // and above match none of these and return 0.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is not well formed.
    if (i + length > bytes.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // C0 80 decodes to 0, below its minimum of 0x80, and is rejected as overlong; ED A0 80 decodes
    // to D800 and is rejected as a surrogate.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// A text that is UTF-8 except for stray bytes: the well-formed sequences stay as
// they are and each stray byte is taken as the windows-1252 character it would be.
std::string RepairedUtf8(std::string_view bytes) {
    std::string out;
    // The extra room is for stray bytes, each of which grows to two or three bytes.
    out.reserve(bytes.size() + 16);
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t code = 0;
        const std::size_t length = SequenceLength(bytes, i, code);
        if (length == 0) {
            // Only the bad lead byte is consumed, so the bytes after it are tried again as
            // sequence starts. In "caf\xE9", the E9 has no continuation and becomes C3 A9.
            AppendUtf8(out, Windows1252Code(static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

enum class TUtf16Order { None, LittleEndian, BigEndian };

// A byte order mark, or a document that starts with "<" as a 16-bit unit.
TUtf16Order DetectUtf16(std::string_view bytes, std::size_t& skip) {
    skip = 0;
    if (bytes.size() < 2) {
        return TUtf16Order::None;
    }
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    const auto b1 = static_cast<unsigned char>(bytes[1]);
    if (b0 == 0xFF && b1 == 0xFE) {
        skip = 2;
        return TUtf16Order::LittleEndian;
    }
    if (b0 == 0xFE && b1 == 0xFF) {
        skip = 2;
        return TUtf16Order::BigEndian;
    }
    if (b0 == '<' && b1 == 0) {
        return TUtf16Order::LittleEndian;
    }
    if (b0 == 0 && b1 == '<') {
        return TUtf16Order::BigEndian;
    }
    return TUtf16Order::None;
}

std::string Utf16ToUtf8(std::string_view bytes, TUtf16Order order) {
    constexpr char32_t kReplacement = 0xFFFD;
    auto unit = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        // Combines the two bytes of one 16-bit unit in the detected byte order.
        return order == TUtf16Order::LittleEndian ? char32_t(first | (second << 8))
                                                  : char32_t((first << 8) | second);
    };
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t code = unit(i);
        // A high surrogate is paired only when a full unit follows. For D83D then DE00, 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600.
        if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // Lone or reversed surrogates cannot be encoded as UTF-8 and become U+FFFD.
        AppendUtf8(out, code >= 0xD800 && code <= 0xDFFF ? kReplacement : code);
    }
    if (i < bytes.size()) {
        AppendUtf8(out, kReplacement); // an odd byte at the end
    }
    return out;
}

// Lowercases only ASCII letters, which is all an encoding name needs for the comparisons below.
std::string Lowercase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

} // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Leaves some room because bytes of 0x80 and above take two or three bytes in UTF-8.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        AppendUtf8(out, Windows1252Code(static_cast<unsigned char>(c)));
    }
    return out;
}

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t code = 0;
        const std::size_t length = SequenceLength(bytes, i, code);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

// Accepts tab, LF and CR, and excludes every other control below 0x20, the surrogates, and U+FFFE
// and U+FFFF.
bool IsXmlCharacter(char32_t code) {
    return code == 0x09 || code == 0x0A || code == 0x0D || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Malformed bytes are dropped one at a time, not replaced, and well-formed characters outside the
// XML set are dropped too.
std::string XmlCharactersOnly(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t length = SequenceLength(text, i, code);
        if (length == 0) {
            ++i;
        } else {
            if (IsXmlCharacter(code)) {
                out.append(text.substr(i, length));
            }
            i += length;
        }
    }
    return out;
}

std::string DeclaredXmlEncoding(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) {
        bytes.remove_prefix(kUtf8Bom.size());
    }
    if (!bytes.starts_with("<?xml")) {
        return {};
    }
    // With no "?>", the whole remaining text is searched.
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    const auto attribute = declaration.find("encoding");
    if (attribute == std::string_view::npos) {
        return {};
    }
    // The value may be in either quote type, and the closing quote must match the opening one. For
    // encoding='cp1252' the result is "cp1252", and an unclosed quote gives an empty result.
    const auto open = declaration.find_first_of("\"'", attribute);
    if (open == std::string_view::npos) {
        return {};
    }
    const auto close = declaration.find(declaration[open], open + 1);
    if (close == std::string_view::npos) {
        return {};
    }
    return std::string(declaration.substr(open + 1, close - open - 1));
}

std::string XmlFileTextAsUtf8(std::string_view bytes) {
    std::size_t skip = 0;
    if (const TUtf16Order order = DetectUtf16(bytes, skip); order != TUtf16Order::None) {
        // The declaration still names UTF-16; the parser is told UTF-8 and ignores it.
        return Utf16ToUtf8(bytes.substr(skip), order);
    }
    if (bytes.starts_with(kUtf8Bom)) {
        bytes.remove_prefix(kUtf8Bom.size());
    }
    // Text that is well-formed UTF-8 is kept as it is, whatever the declaration
    // says: windows-1252 text with accented letters is practically never
    // well-formed UTF-8, so such a file was written as UTF-8.
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    // Lowercased so that "Windows-1252" or "ISO-8859-1" match.
    const std::string encoding = Lowercase(DeclaredXmlEncoding(bytes));
    const bool singleByte = encoding == "windows-1252" || encoding == "cp1252" ||
                            encoding == "iso-8859-1" || encoding == "latin1" ||
                            encoding == "iso-8859-15";
    // Both the Latin-1 names and iso-8859-15 convert through the windows-1252 table. With no
    // declaration or another one, the valid UTF-8 is kept and only the stray bytes are converted.
    return singleByte ? Windows1252ToUtf8(bytes) : RepairedUtf8(bytes);
}

} // namespace calvora
