// System facts of the About box read from /proc texts, and the colour contrast of the
// shipped skins.
#include "persistence/colour_contrast.h"
#include "persistence/skin_text.h"
#include "persistence/system_facts.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace calvora {
namespace {

// When MemAvailable is missing, available is free + buffers + cached, so 100000 + 20000 + 300000 =
// 420000. A missing or unreadable MemTotal gives all zeros and false. An available figure above
// the total is cut to the total: 200 becomes 100.
TEST(SystemFactsTest, MemInfo) {
    struct Case {
        const char* name;
        const char* text;
        // Brace-initialised as total kB, available kB, then a flag that is false in every row
        // where the total could not be read.
        TMemoryFacts expected;
    } const cases[] = {
        {"modern kernel",
         "MemTotal:       16318480 kB\nMemFree:         1062000 kB\n"
         "MemAvailable:    9876543 kB\nBuffers:          500000 kB\nCached:          3000000 kB\n",
         {16318480, 9876543, true}},
        {"old kernel: free + buffers + cached",
         "MemTotal: 2048000 kB\nMemFree: 100000 kB\nBuffers: 20000 kB\nCached: 300000 kB\n",
         {2048000, 420000, true}},
        {"no total", "MemFree: 100 kB\n", {0, 0, false}},
        {"unreadable total", "MemTotal: lots\n", {0, 0, false}},
        {"empty", "", {0, 0, false}},
        {"more available than total is capped",
         "MemTotal: 100 kB\nMemAvailable: 200 kB\n",
         {100, 100, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseMemInfo(c.text), c.expected) << c.name;
}

// The first "model name" wins over later processors. Without one, the values of "Hardware", "cpu
// model" and "cpu" are used. Tabs and the colon around the key are trimmed, and text with none of
// these keys gives "".
TEST(SystemFactsTest, CpuModel) {
    struct Case {
        const char* text;
        const char* expected;
    } const cases[] = {
        {"processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Xeon(R) CPU @ "
         "2.20GHz\nprocessor\t: 1\nmodel name\t: Intel(R) Xeon(R) CPU @ 2.20GHz\n",
         "Intel(R) Xeon(R) CPU @ 2.20GHz"},
        {"processor : 0\nBogoMIPS : 48.00\nHardware : BCM2835\n", "BCM2835"},
        {"cpu model : Loongson-3A\n", "Loongson-3A"},
        {"processor\t: 0\ncpu\t\t: POWER9 (raw), altivec supported\n",
         "POWER9 (raw), altivec supported"},
        {"flags : fpu\n", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseCpuModel(c.text), c.expected) << c.text;
}

// The separator groups digits in threes on both numbers, an empty separator leaves them ungrouped,
// and default facts read "Unknown".
TEST(SystemFactsTest, MemoryTextAndMegabytes) {
    EXPECT_EQ(FreeMemoryText({16318480, 9876543, true}, ","), "9,876,543 of 16,318,480 in KB");
    EXPECT_EQ(FreeMemoryText({2048000, 999, true}, "."), "999 of 2.048.000 in KB");
    EXPECT_EQ(FreeMemoryText({1000, 1000, true}, ""), "1000 of 1000 in KB");
    EXPECT_EQ(FreeMemoryText({}, ","), "Unknown");
    struct Case {
        std::uint64_t bytes;
        std::uint64_t megabytes;
    } const cases[] = {
        {0, 0},
        {1048575, 0},
        {1048576, 1},
        {1024000u * 1000u, 976},               // 1,024,000,000 / 1,048,576 = 976.56
        {500ull * 1024 * 1024 * 1024, 512000}, // 500 GiB
    };
    // Whole megabytes truncate a division by 1,048,576, so 1,048,575 bytes give 0 and 500 GiB
    // gives 500 × 1024 = 512000.
    for (const Case& c : cases)
        EXPECT_EQ(WholeMegabytes(c.bytes), c.megabytes) << c.bytes;
}

TEST(ColourContrastTest, KnownRatios) {
    // Figures of the WCAG 2 formula worked by hand: white and black 21:1; #777777 on
    // white 4.48:1 (the well-known grey just short of AA); #767676 on white 4.54:1.
    struct Case {
        const char* a;
        const char* b;
        double ratio;
    } const cases[] = {
        {"#ffffff", "#000000", 21.0},  {"#000", "#FFF", 21.0},      {"#777777", "#ffffff", 4.478},
        {"#767676", "#ffffff", 4.542}, {"#123456", "#123456", 1.0},
    };
    for (const Case& c : cases) {
        const auto a = ParseHexColour(c.a);
        const auto b = ParseHexColour(c.b);
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        EXPECT_NEAR(ContrastRatio(*a, *b), c.ratio, 0.001) << c.a << " on " << c.b;
    }
    // Rejected: text without '#', five or eight digits, and non-hex digits.
    for (const char* bad : {"", "ffffff", "#fffff", "#ggg", "#12345678"})
        EXPECT_FALSE(ParseHexColour(bad)) << bad;
}

// The file is read in binary so that its CRLF line ends reach ParseSkinText unchanged.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// "selector { body }" pairs of a style sheet.
std::vector<std::pair<std::string, std::string>> SheetRules(const std::string& sheet) {
    std::vector<std::pair<std::string, std::string>> rules;
    std::size_t at = 0;
    while (true) {
        // Searching for '}' from npos yields npos, so the one check on the next line ends the loop
        // whether either brace is missing.
        const auto open = sheet.find('{', at);
        const auto close = sheet.find('}', open);
        if (open == std::string::npos || close == std::string::npos)
            return rules;
        // The selector is everything since the last '}', with leading whitespace removed and
        // trailing spaces kept. For "\nQPushButton { color: red; }" it is "QPushButton ".
        std::string selector = sheet.substr(at, open - at);
        selector.erase(0, selector.find_first_not_of(" \t\r\n"));
        rules.emplace_back(selector, sheet.substr(open + 1, close - open - 1));
        at = close + 1;
    }
}

// The "#rrggbb" colour of a property of a rule's body ("color" is not "background-color").
std::optional<TRgb> PropertyColour(const std::string& body, const std::string& property) {
    // A match counts only at the body's start or after a space, ';' or tab. The "color:" inside
    // "background-color:" follows '-' and is passed over.
    for (std::size_t at = body.find(property + ":"); at != std::string::npos;
         at = body.find(property + ":", at + 1)) {
        if (at > 0 && body[at - 1] != ' ' && body[at - 1] != ';' && body[at - 1] != '\t')
            continue;
        // The value runs from the first non-space after the colon to the next ';' or space. When
        // none follows, npos minus value makes substr take the rest of the body.
        const auto value = body.find_first_not_of(' ', at + property.size() + 1);
        const auto stop = body.find_first_of("; ", value);
        // Only the first qualifying match is parsed; when its value is not hex, the result is
        // nullopt without trying later matches.
        return ParseHexColour(body.substr(value, stop - value));
    }
    return std::nullopt;
}

// Every shipped skin: the text roles of its palette on their backgrounds reach the 4.5:1 of
// WCAG AA. Disabled texts are exempt, as WCAG exempts inactive controls.
TEST(ColourContrastTest, ShippedSkinsMeetAA) {
    // Each pair is a text role first, then the background role it is measured against.
    const std::pair<const char*, const char*> pairs[] = {
        {"WindowText", "Window"},
        {"Text", "Base"},
        {"Text", "AlternateBase"},
        {"ButtonText", "Button"},
        {"HighlightedText", "Highlight"},
        {"ToolTipText", "ToolTipBase"},
        {"Link", "Base"},
        {"PlaceholderText", "Window"},
        {"PlaceholderText", "Base"},
        {"WindowText", "FaceColor"},
    };
    int skins = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CALVORA_SKINS_DIR)) {
        if (entry.path().extension() != ".skn")
            continue;
        ++skins;
        const TSkinText skin = ParseSkinText(ReadText(entry.path()));
        std::map<std::string, TRgb> roles;
        // Only entries whose value parses as a hex colour become roles, so non-colour keys never
        // enter the contrast checks.
        for (const auto& [key, value] : skin.Entries)
            if (const auto colour = ParseHexColour(value))
                roles[key] = *colour;
        // The parse is dereferenced without a check, so every shipped skin must carry a FaceColor
        // in hex form.
        roles["FaceColor"] = *ParseHexColour(skin.FaceColor);
        // The roles the main window's texts use must be there.
        for (const char* needed : {"WindowText", "Window", "Text", "Base", "PlaceholderText"})
            EXPECT_TRUE(roles.contains(needed)) << skin.Name << " lacks " << needed;
        for (const auto& [text, background] : pairs) {
            // A pair with a missing role is skipped here, which leaves the presence check above as
            // the only place that demands the five main roles.
            if (!roles.contains(text) || !roles.contains(background))
                continue;
            EXPECT_GE(ContrastRatio(roles[text], roles[background]), 4.5)
                << skin.Name << ": " << text << " on " << background;
        }
        // Style-sheet rules that set a text colour: on their own background, else on the
        // window.
        for (const auto& [selector, body] : SheetRules(skin.StyleSheet)) {
            const auto text = PropertyColour(body, "color");
            // Selectors containing ":disabled" and rules that set no hex "color" are skipped.
            if (selector.find(":disabled") != std::string::npos || !text)
                continue;
            // "background-color" is preferred, then the "background" shorthand, and with neither
            // the text is measured against the skin's Window role.
            auto behind = PropertyColour(body, "background-color");
            if (!behind)
                behind = PropertyColour(body, "background");
            EXPECT_GE(ContrastRatio(*text, behind ? *behind : roles["Window"]), 4.5)
                << skin.Name << ": " << selector;
        }
    }
    // A directory with no .skn file would let every check above pass unseen, so at least one skin
    // must have been read.
    EXPECT_GT(skins, 0);
}

} // namespace
} // namespace calvora
