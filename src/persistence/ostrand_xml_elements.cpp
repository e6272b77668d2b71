/*
 * Moves values between the program's records and an XML document. TXmlElementWriter appends one
 * child element per value, turning each value into text with the value-text functions.
 * TXmlElementReader finds a child by name, trying the sibling after the last one read first,
 * converts its text and prefixes any EConvertError with the element name. SaveXmlDocument builds
 * the root, runs the caller's fill, checks the text and only then replaces the file, while
 * LoadXmlDocument screens and parses the file, checks the root, then runs the caller's read. Both
 * return an empty text on success and a reason otherwise.
 */
#include "persistence/ostrand_xml_elements.h"

#include "calculators/account_info.h"
#include "finance/translation.h"
#include "persistence/atomic_file.h"
#include "persistence/guarded_read.h"
#include "persistence/number_text.h"
#include "persistence/text_encoding.h"
#include "persistence/xml_guard.h"

#include <exception>

namespace calvora {

namespace {

// Entity references stay text and a document type declaration is skipped, so a
// file can never pull anything from outside itself into a value. A text made only
// of blanks (a one-blank initial) is kept.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// Collects pugixml's output in memory, so the whole text can be checked before any byte reaches
// the file.
class TStringWriter : public pugi::xml_writer {
public:
    void write(const void* data, std::size_t size) override {
        Text.append(static_cast<const char*>(data), size);
    }
    std::string Text;
};

// The older binary files begin with the tool's name as a length-prefixed string.
bool StartsWithBinaryHeader(std::string_view bytes, std::string_view calculator) {
    // The size test makes sure the first byte and the name after it exist; for "bam" the file must
    // be longer than 3 bytes, start with the count 3 and then hold "bam".
    return bytes.size() > calculator.size() &&
           static_cast<unsigned char>(bytes[0]) == calculator.size() &&
           bytes.substr(1, calculator.size()) == calculator;
}

bool AttributeIs(pugi::xml_node root, const char* name, std::string_view expected) {
    const pugi::xml_attribute attribute = root.attribute(name);
    return attribute && std::string_view(attribute.value()) == expected;
}

// The attribute is read as an integer, so " 2 " or "+2" matches 2; a missing or non-numeric
// attribute counts as a mismatch instead of raising.
bool VersionIs(pugi::xml_node root, const char* name, int expected) {
    const pugi::xml_attribute attribute = root.attribute(name);
    if (!attribute) {
        return false;
    }
    try {
        return XmlInteger(attribute.value(), INT32_MIN, INT32_MAX) == expected;
    } catch (const EConvertError&) {
        return false;
    }
}

} // namespace

void TXmlElementWriter::Put(const char* name, const std::string& text) {
    m_parent.append_child(name).text().set(text.c_str());
}

void TXmlElementWriter::Value(const char* name, const std::string& text, std::size_t) {
    Put(name, XmlCleanText(text));
}

void TXmlElementWriter::Value(const char* name, const TRowLabel& text) {
    Put(name, XmlCleanText(text.View()));
}

// Goes through the few-decimals path of XmlNumberText, so the extended nearest 1234.56 is written
// as "1234.56".
void TXmlElementWriter::Value(const char* name, Extended value) {
    Put(name, XmlNumberText(value));
}

void TXmlElementWriter::Value(const char* name, double value) {
    Put(name, XmlNumberText(value));
}

void TXmlElementWriter::Value(const char* name, float value) {
    Put(name, XmlNumberText(value));
}

void TXmlElementWriter::Value(const char* name, std::int32_t value) {
    Put(name, XmlNumberText(std::int64_t{value}));
}

void TXmlElementWriter::Value(const char* name, std::int16_t value) {
    Put(name, XmlNumberText(std::int64_t{value}));
}

void TXmlElementWriter::Value(const char* name, std::uint8_t value) {
    Put(name, XmlNumberText(std::int64_t{value}));
}

void TXmlElementWriter::Value(const char* name, bool value) {
    Put(name, XmlBoolText(value));
}

void TXmlElementWriter::Date(const char* name, TDateTime value) {
    Put(name, XmlDateText(value));
}

// Values written through the returned writer go inside the new element, while this writer keeps
// appending after it, so a group sits where Child was called in table order.
TXmlElementWriter TXmlElementWriter::Child(const char* name) {
    return TXmlElementWriter(m_parent.append_child(name));
}

// The cursor is tried first, and the first child of that name only when the cursor's name differs.
// A missing element returns an empty text and leaves the cursor alone. Adjacent elements of one
// name come back one per read, since the cursor passes each one read. The view points into the
// document.
std::string_view TXmlElementReader::Text(const char* name) {
    pugi::xml_node element = m_next;
    if (!element || std::string_view(element.name()) != name) {
        element = m_parent.child(name);
    }
    if (!element) {
        return {};
    }
    m_next = element.next_sibling();
    return element.child_value();
}

// The conversion runs before the assignment, so a failed read leaves value as it was; the message
// gets the element name in front, e.g. "Rate: 'abc' is not a valid floating point value".
template <class T, class Convert>
void TXmlElementReader::Read(const char* name, T& value, Convert convert) {
    try {
        value = convert(Text(name));
    } catch (const EConvertError& error) {
        throw EConvertError(std::string(name) + ": " + error.what());
    }
}

void TXmlElementReader::Value(const char* name, std::string& text, std::size_t width) {
    text = CutToWidth(XmlCharactersOnly(Text(name)), width);
}

void TXmlElementReader::Value(const char* name, TRowLabel& text) {
    // The label holds eight bytes; cut at a character boundary.
    std::size_t characters = TRowLabel::Capacity;
    std::string cut = CutToWidth(XmlCharactersOnly(Text(name)), characters);
    // Multi-byte characters can pass eight bytes even at eight characters, so the count drops by
    // one: eight two-byte letters (16 bytes) go to seven (14), then six, five and four, which fit
    // in 8.
    while (cut.size() > TRowLabel::Capacity) {
        cut = CutToWidth(cut, --characters);
    }
    text = cut;
}

void TXmlElementReader::Value(const char* name, Extended& value) {
    Read(name, value, [this](std::string_view text) { return XmlExtended(text, *m_formats); });
}

void TXmlElementReader::Value(const char* name, double& value) {
    Read(name, value, [this](std::string_view text) { return XmlDouble(text, *m_formats); });
}

void TXmlElementReader::Value(const char* name, float& value) {
    Read(name, value, [this](std::string_view text) { return XmlSingle(text, *m_formats); });
}

// The range is checked against the target type before the cast, so the cast never wraps: "300" for
// a uint8 fails as outside 0..255.
void TXmlElementReader::Value(const char* name, std::int32_t& value) {
    Read(name, value, [](std::string_view text) {
        return static_cast<std::int32_t>(XmlInteger(text, INT32_MIN, INT32_MAX));
    });
}

void TXmlElementReader::Value(const char* name, std::int16_t& value) {
    Read(name, value, [](std::string_view text) {
        return static_cast<std::int16_t>(XmlInteger(text, INT16_MIN, INT16_MAX));
    });
}

void TXmlElementReader::Value(const char* name, std::uint8_t& value) {
    Read(name, value, [](std::string_view text) {
        return static_cast<std::uint8_t>(XmlInteger(text, 0, UINT8_MAX));
    });
}

void TXmlElementReader::Value(const char* name, bool& value) {
    Read(name, value, [](std::string_view text) { return XmlBool(text); });
}

void TXmlElementReader::Date(const char* name, TDateTime& value) {
    Read(name, value, [this](std::string_view text) { return XmlDate(text, *m_formats); });
}

// A missing child gives an empty node, and its reader finds every element missing: texts read
// empty and numbers fail.
TXmlElementReader TXmlElementReader::Child(const char* name) const {
    return TXmlElementReader(m_parent.child(name), *m_formats);
}

// Each child gets its own reader and cursor, sharing the formats by pointer, so the formats must
// outlive every reader.
void TXmlElementReader::ForEachChild(const char* name,
                                     const std::function<void(TXmlElementReader&)>& each) const {
    for (const pugi::xml_node child : m_parent.children(name)) {
        TXmlElementReader reader(child, *m_formats);
        each(reader);
    }
}

std::string SaveXmlDocument(const std::filesystem::path& path, const TXmlDocumentKind& kind,
                            const std::function<void(TXmlElementWriter&)>& fill) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = document.append_child(kind.Root.c_str());
    root.append_attribute("Calculator") = XmlCleanText(kind.Calculator).c_str();
    root.append_attribute("MajorVersion") = kind.MajorVersion;
    root.append_attribute("MinorVersion") = kind.MinorVersion;
    TXmlElementWriter writer(root);
    // A fill that cannot write a value as text, such as an infinite amount, ends the save here,
    // before anything touches the disk.
    try {
        fill(writer);
    } catch (const EConvertError& error) {
        return error.what();
    }
    TStringWriter text;
    document.save(text, "\t", pugi::format_indent, pugi::encoding_utf8);
    // Written only when it reads back, so a save never leaves a file that cannot be opened.
    if (std::string problem = CheckSavedXml(text.Text, kind.Root, kDataFileLimit);
        !problem.empty()) {
        return problem;
    }
    RemoveStaleTemporaryFiles(path);
    return WriteFileAtomically(path, text.Text);
}

std::string LoadXmlDocument(const std::filesystem::path& path, const TXmlDocumentKind& kind,
                            const TXmlReadFormats& formats,
                            const std::function<void(TXmlElementReader&)>& read) {
    TGuardedRead file = ReadFileGuarded(path, kDataFileLimit);
    if (!file) {
        return file.Problem;
    }
    const std::string& bytes = file.Bytes;
    if (StartsWithBinaryHeader(bytes, kind.Calculator)) {
        return TranslateText("FileProblems",
                             "the file has the older binary layout, which is not read");
    }
    std::string text = XmlFileTextAsUtf8(bytes);
    // The raw bytes are released once converted, so two copies of a large file are not held at
    // once.
    file.Bytes = std::string();
    // Nesting is measured on the text before parsing, so a document nested too deeply never
    // reaches the parser.
    if (XmlNestingDeeperThan(text, kXmlDepthLimit)) {
        return FillPlaceholders(
            TranslateText(
                "FileProblems",
                "the file's elements nest deeper than %1 levels, more than a data file has"),
            {std::to_string(kXmlDepthLimit)});
    }
    pugi::xml_document document;
    // Parsing in place makes the document's names and values point into text, so text must outlive
    // document; both last until this function returns, after read has run.
    const pugi::xml_parse_result parsed =
        document.load_buffer_inplace(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!parsed) {
        return FillPlaceholders(
            TranslateText("FileProblems",
                          "the file is not a well-formed XML document (%1 at byte %2)"),
            {parsed.description(), std::to_string(parsed.offset)});
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != kind.Root) {
        return FillPlaceholders(TranslateText("FileProblems", "the root element is not \"%1\""),
                                {kind.Root});
    }
    // All three attributes must be present and match; the message names the expected calculator
    // and version, e.g. "Simple Amort" 1.0.
    if (!AttributeIs(root, "Calculator", kind.Calculator) ||
        !VersionIs(root, "MajorVersion", kind.MajorVersion) ||
        !VersionIs(root, "MinorVersion", kind.MinorVersion)) {
        return FillPlaceholders(
            TranslateText("FileProblems", "the file is not a \"%1\" document of version %2.%3"),
            {kind.Calculator, std::to_string(kind.MajorVersion),
             std::to_string(kind.MinorVersion)});
    }
    TXmlElementReader reader(root, formats);
    try {
        read(reader);
    } catch (const EConvertError& error) {
        return error.what();
    }
    return {};
}

} // namespace calvora
