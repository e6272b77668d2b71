/*
 * Splits skin-file text line by line while tracking the current section name. Blank and comment
 * lines are skipped, and a section header changes the current section. "[StyleSheet]" ends the
 * scan by taking all the remaining text as the style sheet. Key=value lines count only inside a
 * "Skin" section, where Name and FaceColor get their own fields and every other key is kept in
 * order.
 */
#include "persistence/skin_text.h"

#include <algorithm>
#include <cctype>

namespace calvora {

namespace {

// The same blanks as std::isspace in the C locale.
constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // find_last_not_of cannot fail here because some non-blank was found at first.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The two-range form of std::equal returns false when the lengths differ; letters are compared
// ASCII-case-insensitively.
bool SameWord(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

TSkinText ParseSkinText(std::string_view text) {
    TSkinText skin;
    std::string_view section;
    std::size_t start = 0;
    // The `<=` lets a last line without a newline be read. For "a\nb", the second pass finds no
    // newline, clamps end to 3 and reads "b", then start becomes 4 and the loop stops.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = Trimmed(line.substr(1, line.size() - 2));
            if (SameWord(section, "StyleSheet")) {
                // If the header is the last line, or only a newline follows it, start is at or
                // past the end and the style sheet is empty.
                skin.StyleSheet = start < text.size() ? Trimmed(text.substr(start)) : "";
                break;
            }
            // Stays true once any [Skin] header has been seen, even if later sections follow.
            skin.HasSkinSection = skin.HasSkinSection || SameWord(section, "Skin");
            continue;
        }
        const std::size_t equals = line.find('=');
        // equals == 0 means an empty key; such lines, lines without "=", and lines outside [Skin]
        // are skipped.
        if (!SameWord(section, "Skin") || equals == 0 || equals == std::string_view::npos)
            continue;
        const std::string_view key = Trimmed(line.substr(0, equals));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        // A later Name or FaceColor replaces an earlier one, while other keys repeat in Entries as
        // often as they appear.
        if (SameWord(key, "Name"))
            skin.Name = value;
        else if (SameWord(key, "FaceColor"))
            skin.FaceColor = value;
        else
            skin.Entries.emplace_back(key, value);
    }
    return skin;
}

} // namespace calvora
