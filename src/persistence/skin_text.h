#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace calvora {

/// The parts of a skin file ("*.skn"), before any colour is interpreted. The file
/// is lines of text: comment lines start with ";" or "#", "[Name]" opens a section
/// (names without regard to letter case), "Key=Value" lines of the "[Skin]"
/// section give the values, and everything after a "[StyleSheet]" line is the
/// style sheet. Keys, values and the style sheet are trimmed of blanks.
struct TSkinText {
    bool HasSkinSection = false;
    /// The last "Name" and "FaceColor" of the [Skin] section (keys in any case).
    std::string Name;
    std::string FaceColor;
    /// The other keys of the [Skin] section, in file order, as written.
    std::vector<std::pair<std::string, std::string>> Entries;
    std::string StyleSheet;
};

/// Splits the UTF-8 text of a skin file into its parts.
TSkinText ParseSkinText(std::string_view text);

} // namespace calvora
