// Skin files split into their parts: sections, keys in any case, comments,
// blanks, the style sheet to the end of the file.
#include "persistence/skin_text.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace calvora {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

TEST(SkinText, PartsOfAWholeFile) {
    // Line ends here are CRLF. The ';' and '#' comment lines are skipped and the Name value is
    // trimmed to "Night". Name and FaceColor leave the entry list, and "text=a=b" is split at its
    // first '=' only.
    const TSkinText skin = ParseSkinText("; comment\r\n# another\r\n[Skin]\r\n  Name = Night \r\n"
                                         "FaceColor=#102030\r\nWindow=#000000\r\ntext=a=b\r\n"
                                         "[StyleSheet]\r\n\r\nQPushButton { color: red; }\r\n"
                                         "[Skin]\r\nName=Inside the sheet\r\n\r\n");
    EXPECT_TRUE(skin.HasSkinSection);
    EXPECT_EQ(skin.Name, "Night");
    EXPECT_EQ(skin.FaceColor, "#102030");
    EXPECT_EQ(skin.Entries, (Entries{{"Window", "#000000"}, {"text", "a=b"}}));
    // The sheet starts after the blank line that follows [StyleSheet] and loses its closing
    // "\r\n\r\n". It keeps its inner CRLFs, and the second [Skin] is only sheet text.
    EXPECT_EQ(skin.StyleSheet, "QPushButton { color: red; }\r\n[Skin]\r\nName=Inside the sheet");
}

struct SkinCase {
    const char* Text;
    bool HasSkinSection;
    const char* Name;
    const char* FaceColor;
    std::size_t EntryCount;
    const char* StyleSheet;
};

TEST(SkinText, SectionsKeysAndCases) {
    // Keys before any section are ignored. Section names and keys match in any case, with spaces
    // allowed inside the brackets, and a later Name replaces an earlier one. Lines with no key, no
    // '=' or a leading ';' are dropped. "Button=" counts as one entry, while "[", "]" and "[]" add
    // none. A bare [StyleSheet] sets no skin section, and the sheet text is trimmed of spaces.
    const SkinCase cases[] = {
        {"", false, "", "", 0, ""},
        {"Name=A\nFaceColor=#fff\n", false, "", "", 0, ""},
        {"[Other]\nName=A\n[ skin ]\nNAME=B\nfacecolor=red", true, "B", "red", 0, ""},
        {"[Skin]\nName=A\nName=B\n=C\nNoEquals\n;Name=D", true, "B", "", 0, ""},
        {"[Skin]\nButton=\n[\n]\n[]", true, "", "", 1, ""},
        {"[STYLESHEET]", false, "", "", 0, ""},
        {"[StyleSheet]\n  a { }  \n", false, "", "", 0, "a { }"},
    };
    for (const SkinCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const TSkinText skin = ParseSkinText(c.Text);
        EXPECT_EQ(skin.HasSkinSection, c.HasSkinSection);
        EXPECT_EQ(skin.Name, c.Name);
        EXPECT_EQ(skin.FaceColor, c.FaceColor);
        EXPECT_EQ(skin.Entries.size(), c.EntryCount);
        EXPECT_EQ(skin.StyleSheet, c.StyleSheet);
    }
}

} // namespace
} // namespace calvora
