/*
 * Implements the helpers the fuzz targets share: a check failure that aborts, a scratch folder of
 * the process's own, whole-file reading, taking an input apart, and a check that saved bytes are
 * loadable XML. Scratch() makes the folder on first use as a function-local static, and its
 * destructor removes the folder at exit. TFuzzInput only views the caller's bytes, so those bytes
 * must outlive it. XmlProblem runs its checks in a fixed order and returns the first problem it
 * finds.
 */
#include "fuzz_support.h"

#include "persistence/text_encoding.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <system_error>
#include <unistd.h>

namespace calvora::fuzz {

void Fail(std::string_view what, std::string_view detail) {
    // String views need not end in a null, so each one is printed with an explicit length through
    // "%.*s".
    std::fprintf(stderr, "\nFUZZ CHECK FAILED: %.*s\n%.*s\n", static_cast<int>(what.size()),
                 what.data(), static_cast<int>(detail.size()), detail.data());
    // abort rather than exit, so the run ends as a crash and the input is kept.
    std::abort();
}

TScratchFolder::TScratchFolder() {
    // The process id in the name keeps parallel fuzzing processes apart; remove_all clears
    // anything left by an earlier process with the same id.
    m_path = std::filesystem::temp_directory_path() /
             ("calvora-fuzz-" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TScratchFolder::~TScratchFolder() {
    std::error_code ignored;
    // The error_code overload does not throw, so a folder that cannot be removed never throws out
    // of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

void TScratchFolder::Clear() const {
    for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
        std::filesystem::remove_all(entry.path());
    }
}

std::filesystem::path TScratchFolder::Write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path file = m_path / name;
    // Binary mode writes the bytes unchanged, and trunc replaces a file left over from the last
    // input.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Only a write that flushed returns its path.
    if (!out.flush())
        Fail("the scratch file could not be written", file.string());
    return file;
}

TScratchFolder& Scratch() {
    static TScratchFolder folder;
    return folder;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened leaves the stream failed, so both iterators are equal and the
    // result is empty.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint8_t TFuzzInput::Byte() {
    // A real zero byte and a used-up input look the same to the caller.
    if (m_rest.empty())
        return 0;
    const auto byte = static_cast<std::uint8_t>(m_rest.front());
    m_rest.remove_prefix(1);
    return byte;
}

std::string_view TFuzzInput::Line() {
    const std::size_t end = m_rest.find('\n');
    const std::string_view line = m_rest.substr(0, end);
    // With no line feed, end is npos, so substr takes the rest and all of it is dropped; "ab\ncd"
    // gives "ab", then "cd". A trailing line feed leaves the input empty and does not add an empty
    // line.
    m_rest.remove_prefix(end == std::string_view::npos ? m_rest.size() : end + 1);
    return line;
}

namespace {

bool IsXmlChar(unsigned long code) {
    // The XML 1.0 Char ranges: they leave out other controls, the surrogates, U+FFFE and U+FFFF.
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// The code point of a UTF-8 sequence at bytes[i] (already known to be valid UTF-8).
unsigned long CodePointAt(std::string_view bytes, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // The length comes from the lead byte alone, which the earlier UTF-8 check makes sound; C3 A9
    // gives length 2, code 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    unsigned long code = length == 1   ? lead
                         : length == 2 ? lead & 0x1Fu
                         : length == 3 ? lead & 0x0Fu
                                       : lead & 0x07u;
    for (int k = 1; k < length; ++k) {
        code = (code << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3Fu);
    }
    i += length;
    return code;
}

} // namespace

std::string XmlProblem(std::string_view bytes) {
    const std::string declared = DeclaredXmlEncoding(bytes);
    // Only these two spellings count as UTF-8; any other name is reported.
    if (!declared.empty() && declared != "UTF-8" && declared != "utf-8")
        return "declares the encoding " + declared;
    if (!IsValidUtf8(bytes))
        return "is not valid UTF-8";
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t at = i;
        const unsigned long code = CodePointAt(bytes, i);
        if (!IsXmlChar(code))
            return "holds the character U+" + std::to_string(code) + " at byte " +
                   std::to_string(at);
        // Only "&#" with at least one more byte starts a reference check; i has already moved past
        // the ampersand, so the digits are also scanned as plain characters.
        if (code != '&' || at + 2 >= bytes.size() || bytes[at + 1] != '#')
            continue;
        // A character reference must name a character XML can hold as well.
        const bool hex = bytes[at + 2] == 'x';
        std::size_t digit = at + (hex ? 3 : 2);
        unsigned long value = 0;
        // The loop stops at ';', at the end of the input, or once the value passes 0x10FFFF, which
        // keeps it from growing further; such a value then fails IsXmlChar. An empty "&#;" gives
        // 0, which is reported too.
        for (; digit < bytes.size() && bytes[digit] != ';' && value <= 0x10FFFF; ++digit) {
            const char c = bytes[digit];
            const int d = c >= '0' && c <= '9'          ? c - '0'
                          : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                        : -1;
            if (d < 0)
                return "has a malformed character reference at byte " + std::to_string(at);
            value = value * (hex ? 16 : 10) + static_cast<unsigned long>(d);
        }
        if (!IsXmlChar(value))
            return "refers to the character U+" + std::to_string(value) + " at byte " +
                   std::to_string(at);
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        return std::string("does not parse: ") + parsed.description() + " at byte " +
               std::to_string(parsed.offset);
    // A parse can succeed with no element at all, which a reader could not load.
    if (!document.document_element())
        return "has no root element";
    return {};
}

TRegionalSettings CommaRegion() {
    TRegionalSettings regional;
    regional.DecimalSeparator = ",";
    regional.ThousandSeparator = ".";
    regional.ShortDateFormat = "dd.MM.yyyy";
    return regional;
}

} // namespace calvora::fuzz
