/*
 * Guards the XML files the program reads and writes. XmlNestingDeeperThan measures element depth
 * on the raw text before any parse. StripNonXmlCharacters cleans the values of a loaded pugixml
 * tree in place. CheckSavedXml checks a text about to be written for size, UTF-8 validity, depth,
 * a full parse, the root name and the characters, in that order, and returns the first problem it
 * finds. Both tree walks use ForEachNode, a pre-order traversal that loops instead of recursing,
 * so the depth of a parsed tree never reaches the call stack.
 */
#include "persistence/xml_guard.h"

#include "finance/translation.h"
#include "persistence/guarded_read.h"
#include "persistence/text_encoding.h"

#include <functional>
#include <optional>

namespace calvora {

namespace {

// npos from find, given a short name for the scans below.
constexpr std::size_t kNone = std::string_view::npos;

// Position just past `end` from `from` on, or the end of the text.
std::size_t PastNext(std::string_view text, std::size_t from, std::string_view end) {
    // When `end` never occurs, the position jumps to the end of the text. An unterminated comment
    // or tag then ends the caller's loop instead of being scanned again; for example, looking for
    // "-->" in "<!-- x" gives text.size().
    const std::size_t at = text.find(end, from);
    return at == kNone ? text.size() : at + end.size();
}

// Past the ">" of a document type declaration, whose internal subset in square
// brackets may hold ">" of its own.
std::size_t PastDoctype(std::string_view text, std::size_t from) {
    // Bracket depth of the internal subset. Only a ">" at depth zero or below closes the
    // declaration, so the "<!ENTITY ...>" lines inside the brackets do not end it.
    int brackets = 0;
    char quote = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        // Inside a quoted literal every character, brackets and ">" included, is skipped until the
        // same quote character closes it.
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            --brackets;
        } else if (c == '>' && brackets <= 0) {
            return i + 1;
        }
    }
    // An unclosed declaration takes up the rest of the text.
    return text.size();
}

// Visits every node below the document without recursion: a document's depth
// is whatever its file says.
void ForEachNode(pugi::xml_node top, const std::function<void(pugi::xml_node)>& visit) {
    // The visit comes first, then the walk descends into the first child. A node with no children
    // climbs to the nearest ancestor that has a next sibling.
    pugi::xml_node node = top.first_child();
    while (node) {
        visit(node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // Stopping the climb at `top` keeps the walk inside the subtree, so the siblings of `top`
        // are never visited.
        while (node && !node.next_sibling() && node != top) {
            node = node.parent();
        }
        if (!node || node == top) {
            break;
        }
        node = node.next_sibling();
    }
}

} // namespace

// Depth counts open elements. Each start tag not ending in "/>" adds one, and each end tag takes
// one away but never goes below zero. Tags need not match, only the counts matter. Example with
// limit 2: "<a><b><c/></b></a>" peaks at 2 and gives false, while "<a><b><c>" reaches 3 at the
// third tag and gives true.
bool XmlNestingDeeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t i = 0;
    while ((i = text.find('<', i)) != kNone) {
        // `i` now points just past the "<". A "<" as the last character of the text ends the scan.
        ++i;
        if (i >= text.size()) {
            break;
        }
        if (text[i] == '/') {
            // The count stops at zero, so a stray end tag cannot wrap the unsigned depth around.
            depth -= depth > 0 ? 1 : 0;
            i = PastNext(text, i, ">");
        } else if (text[i] == '?') {
            i = PastNext(text, i, "?>");
        } else if (text.substr(i, 3) == "!--") {
            i = PastNext(text, i + 3, "-->");
        } else if (text.substr(i, 8) == "![CDATA[") {
            i = PastNext(text, i + 8, "]]>");
        } else if (text[i] == '!') {
            // Any other "<!" form, mainly the document type declaration, is skipped together with
            // its internal subset.
            i = PastDoctype(text, i);
        } else {
            // A start tag; its attribute values may hold ">" and "/".
            char quote = 0;
            bool empty = false;
            for (; i < text.size(); ++i) {
                const char c = text[i];
                if (quote != 0) {
                    quote = c == quote ? 0 : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    // A start tag closed by "/>" opens no level. `i - 1` is at worst the "<"
                    // itself, so the index stays in range.
                    empty = text[i - 1] == '/';
                    ++i;
                    break;
                }
            }
            // The limit is tested as each level opens, so the first tag past it ends the scan at
            // once. A start tag left unclosed at the end of the text still counts.
            if (!empty && ++depth > limit) {
                return true;
            }
        }
    }
    return false;
}

void StripNonXmlCharacters(pugi::xml_document& document) {
    // Only texts with control characters or bytes beyond ASCII need a closer look.
    auto cleaned = [](const char* value) -> std::optional<std::string> {
        const std::string_view text(value);
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte >= 0x80) {
                std::string kept = XmlCharactersOnly(text);
                if (kept.size() != text.size()) {
                    return kept;
                }
                break;
            }
        }
        return std::nullopt;
    };
    // Only the descendants of the document node are visited. Each node's own value and every
    // attribute value are cleaned.
    ForEachNode(document, [&](pugi::xml_node node) {
        if (const auto kept = cleaned(node.value())) {
            node.set_value(kept->c_str());
        }
        for (pugi::xml_attribute attribute : node.attributes()) {
            if (const auto kept = cleaned(attribute.value())) {
                attribute.set_value(kept->c_str());
            }
        }
    });
}

// The checks run from cheapest to costliest and each returns at once. Because the depth scan runs
// before the parse, a deeply nested text is never built into a tree.
std::string CheckSavedXml(std::string_view text, std::string_view root, std::size_t sizeLimit) {
    if (text.size() > sizeLimit) {
        return FillPlaceholders(
            TranslateText("FileProblems",
                          "the text to save is larger than %1, more than can be read again"),
            {SizeLimitText(sizeLimit)});
    }
    if (!IsValidUtf8(text)) {
        return TranslateText("FileProblems", "the text to save is not well-formed UTF-8");
    }
    if (XmlNestingDeeperThan(text, kXmlDepthLimit)) {
        return FillPlaceholders(
            TranslateText("FileProblems", "the text to save nests deeper than %1 levels"),
            {std::to_string(kXmlDepthLimit)});
    }
    pugi::xml_document document;
    // parse_ws_pcdata_single keeps a whitespace-only text that is an element's only child, so such
    // values are checked too. The encoding is fixed to UTF-8 because validity was tested above.
    const pugi::xml_parse_result parsed = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
        pugi::encoding_utf8);
    if (!parsed) {
        return FillPlaceholders(
            TranslateText("FileProblems",
                          "the text to save does not read back as XML (%1 at byte %2)"),
            {parsed.description(), std::to_string(parsed.offset)});
    }
    // A document without an element has an empty root name, which differs from any non-empty
    // `root`.
    if (std::string_view(document.document_element().name()) != root) {
        return FillPlaceholders(
            TranslateText("FileProblems",
                          "the text to save does not read back with its root element \"%1\""),
            {root});
    }
    // Only the first failure is reported; later values are still visited. The default parse flags
    // turn references such as "&#1;" into their characters, so these are caught like raw ones.
    // Element and attribute names are checked as well as values.
    std::string problem;
    auto check = [&](const char* value) {
        if (problem.empty() && XmlCharactersOnly(value) != value) {
            problem = TranslateText("FileProblems",
                                    "the text to save holds a character XML 1.0 cannot hold");
        }
    };
    ForEachNode(document, [&](pugi::xml_node node) {
        check(node.name());
        check(node.value());
        for (const pugi::xml_attribute attribute : node.attributes()) {
            check(attribute.name());
            check(attribute.value());
        }
    });
    return problem;
}

} // namespace calvora
