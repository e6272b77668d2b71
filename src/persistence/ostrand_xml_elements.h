#pragma once

#include "persistence/ostrand_xml_values.h"
#include "schedule/row_label.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace calvora {

// A data file is an XML document whose values are child elements named by their
// keys, the element's text being the value. A document's table of values is written
// once, as a function template that calls Value/Date for each key in file order,
// and run with a TXmlElementWriter to save or with a TXmlElementReader to load.

/// No width limit for a text.
inline constexpr std::size_t kAnyWidth = std::numeric_limits<std::size_t>::max();

/// Appends values as child elements of one element, in call order.
class TXmlElementWriter {
public:
    explicit TXmlElementWriter(pugi::xml_node parent)
        : m_parent(parent) {}

    void Value(const char* name, const std::string& text, std::size_t width = kAnyWidth);
    void Value(const char* name, const TRowLabel& text);
    void Value(const char* name, Extended value);
    void Value(const char* name, double value);
    void Value(const char* name, float value);
    void Value(const char* name, std::int32_t value);
    void Value(const char* name, std::int16_t value);
    void Value(const char* name, std::uint8_t value);
    void Value(const char* name, bool value);
    /// The date part, as an ISO date.
    void Date(const char* name, TDateTime value);
    /// A number that older files may leave empty; written like any other.
    template <class T>
    void ValueOrZero(const char* name, const T& value) {
        Value(name, value);
    }
    /// A new child element that holds values of its own.
    TXmlElementWriter Child(const char* name);

private:
    void Put(const char* name, const std::string& text);

    pugi::xml_node m_parent;
};

/// Reads values from the child elements of one element, by name. A missing element
/// reads as an empty text: empty for a text, a failure for any other value. Every
/// failure raises EConvertError naming the element.
class TXmlElementReader {
public:
    TXmlElementReader(pugi::xml_node parent, const TXmlReadFormats& formats)
        : m_parent(parent)
        , m_next(parent.first_child())
        , m_formats(&formats) {}

    /// Cut to `width` characters.
    void Value(const char* name, std::string& text, std::size_t width = kAnyWidth);
    void Value(const char* name, TRowLabel& text);
    void Value(const char* name, Extended& value);
    void Value(const char* name, double& value);
    void Value(const char* name, float& value);
    void Value(const char* name, std::int32_t& value);
    void Value(const char* name, std::int16_t& value);
    void Value(const char* name, std::uint8_t& value);
    void Value(const char* name, bool& value);
    void Date(const char* name, TDateTime& value);
    /// A number that older files may leave empty: empty reads as zero.
    template <class T>
    void ValueOrZero(const char* name, T& value) {
        const pugi::xml_node expected = m_next;
        if (Text(name).empty()) {
            value = T{};
        } else {
            m_next = expected;
            Value(name, value);
        }
    }

    /// Whether the element has a child element of that name.
    bool Has(const char* name) const { return static_cast<bool>(m_parent.child(name)); }
    /// The child element of that name; a missing one reads as empty.
    TXmlElementReader Child(const char* name) const;
    /// Calls each(reader) for every child element of that name, in document order.
    void ForEachChild(const char* name, const std::function<void(TXmlElementReader&)>& each) const;

private:
    std::string_view Text(const char* name);
    template <class T, class Convert>
    void Read(const char* name, T& value, Convert convert);

    pugi::xml_node m_parent;
    // The element expected next: files list their values in table order, so the
    // search by name rarely has to start over.
    pugi::xml_node m_next;
    const TXmlReadFormats* m_formats;
};

/// What a data file says it is: the root element's name and its "Calculator",
/// "MajorVersion" and "MinorVersion" attributes.
struct TXmlDocumentKind {
    std::string Root;
    std::string Calculator;
    int MajorVersion = 0;
    int MinorVersion = 0;
};

/// Writes a document of the kind, its values added by `fill`, as UTF-8 with a
/// declaration that says so; the text is read back in memory (CheckSavedXml) and
/// only then put in place of the file at once (WriteFileAtomically). Returns an
/// empty text, or the reason for the failure (the old file is then untouched).
std::string SaveXmlDocument(const std::filesystem::path& path, const TXmlDocumentKind& kind,
                            const std::function<void(TXmlElementWriter&)>& fill);

/// Loads a file with ReadFileGuarded (a regular file of at most kDataFileLimit
/// bytes; text decided by XmlFileTextAsUtf8), refuses elements nested deeper than
/// kXmlDepthLimit, checks that it is a document of the kind and hands its root to
/// `read`. Nothing outside the file is ever fetched: document type declarations
/// and entity references are not expanded. Returns an empty text, or the reason
/// for the failure.
std::string LoadXmlDocument(const std::filesystem::path& path, const TXmlDocumentKind& kind,
                            const TXmlReadFormats& formats,
                            const std::function<void(TXmlElementReader&)>& read);

} // namespace calvora
