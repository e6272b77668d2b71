#pragma once

#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace calvora {

/// Deepest element nesting a settings or data file may have. Their documents
/// are three levels deep (root, section or schedule, key or row) plus a level
/// for the values of a row.
inline constexpr std::size_t kXmlDepthLimit = 32;

/// True when the elements of an XML text nest deeper than `limit`. A linear scan
/// over the text (comments, CDATA, processing instructions and the document type
/// declaration skipped), made before a document is parsed, so that a file of
/// thousands of nested elements is refused at once instead of being built into a
/// tree that takes seconds and gigabytes to walk and to save.
bool XmlNestingDeeperThan(std::string_view text, std::size_t limit);

/// Removes the characters XML 1.0 cannot hold (see XmlCharactersOnly) from every
/// text and attribute value of a loaded document, so that a value read with
/// such a character, written raw or as a reference like "&#1;", is never saved.
void StripNonXmlCharacters(pugi::xml_document& document);

/// Reads the text of a document about to be saved back in memory: empty when it
/// is well-formed UTF-8 XML with `root` as its document element, holds only
/// characters XML 1.0 allows (also as character references), nests no deeper
/// than kXmlDepthLimit and is no longer than `sizeLimit`, the most its reader
/// takes; otherwise why not.
std::string CheckSavedXml(std::string_view text, std::string_view root, std::size_t sizeLimit);

} // namespace calvora
