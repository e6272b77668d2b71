#pragma once

#include <string>
#include <string_view>

namespace calvora {

/// Converts windows-1252 bytes to UTF-8 (0x80 is the euro sign, 0x8A "Š" ...; the
/// five bytes without a character keep their C1 code points).
std::string Windows1252ToUtf8(std::string_view bytes);

/// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

/// True for the characters an XML 1.0 document can hold: tab, line feed,
/// carriage return, U+0020..U+D7FF, U+E000..U+FFFD and U+10000..U+10FFFF.
bool IsXmlCharacter(char32_t code);

/// The UTF-8 text without the characters XML 1.0 cannot hold (the control
/// characters other than tab and line ends, U+FFFE, U+FFFF) and without bytes
/// that are not well-formed UTF-8.
std::string XmlCharactersOnly(std::string_view text);

/// The encoding named by an XML declaration at the start of the bytes ("" when
/// there is no declaration or no encoding in it).
std::string DeclaredXmlEncoding(std::string_view bytes);

/// The text of an XML file as UTF-8, decided for the whole file: UTF-16 (by its
/// byte order mark, or without one by a first "<" as a 16-bit unit) is converted;
/// a UTF-8 byte order mark is dropped; well-formed UTF-8 is kept as it is. Bytes
/// that are not well-formed UTF-8 are converted from windows-1252 when the
/// declaration names windows-1252 or ISO-8859-1; otherwise the well-formed
/// sequences are kept and only the stray bytes are taken as windows-1252.
std::string XmlFileTextAsUtf8(std::string_view bytes);

} // namespace calvora
