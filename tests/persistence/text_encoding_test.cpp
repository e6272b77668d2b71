#include "persistence/text_encoding.h"
#include "utf16_bytes.h"

#include <gtest/gtest.h>

namespace calvora {
namespace {

TEST(TextEncoding, Windows1252ToUtf8) {
    // Code points from the windows-1252 table: 0x80 euro, 0x8A S caron, 0x9F Y diaeresis,
    // 0xE9 e acute, 0xFC u diaeresis.
    EXPECT_EQ(Windows1252ToUtf8("Caf\xE9 M\xFCller \x80 \x8A\x9F"), "Café Müller € ŠŸ");
    EXPECT_EQ(Windows1252ToUtf8("plain"), "plain");
}

TEST(TextEncoding, ValidUtf8) {
    EXPECT_TRUE(IsValidUtf8("Café € 年"));
    EXPECT_FALSE(IsValidUtf8("Caf\xE9"));
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));     // overlong "/"
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80")); // a surrogate
    EXPECT_FALSE(IsValidUtf8("\xE2\x82"));     // cut short
}

TEST(TextEncoding, XmlFileText) {
    struct Case {
        const char* Bytes;
        const char* Expected;
    } const data[] = {
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\xE9</a>",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>é</a>"},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9</a>",
         "<?xml version='1.0' encoding='ISO-8859-1'?><a>é</a>"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>é</a>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>é</a>"},
        {"\xEF\xBB\xBF<a>é</a>", "<a>é</a>"},
        // Not UTF-8 although it says so: an old file, read as windows-1252.
        {"<?xml version=\"1.0\"?><a>\xE9</a>", "<?xml version=\"1.0\"?><a>é</a>"},
    };
    for (const Case& c : data) {
        EXPECT_EQ(XmlFileTextAsUtf8(c.Bytes), c.Expected) << c.Bytes;
    }
    EXPECT_EQ(DeclaredXmlEncoding("<?xml version=\"1.0\" encoding=\"windows-1252\"?>"),
              "windows-1252");
    EXPECT_EQ(DeclaredXmlEncoding("<a encoding=\"x\"/>"), "");
}

TEST(TextEncoding, Utf16FilesAreRead) {
    const std::u16string_view text = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>Jürgen 𝄞</a>";
    const std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>Jürgen 𝄞</a>";
    for (const bool bigEndian : {false, true}) {
        for (const bool mark : {false, true}) {
            SCOPED_TRACE(std::string(bigEndian ? "big" : "little") + (mark ? " with" : " without") +
                         " byte order mark");
            EXPECT_EQ(XmlFileTextAsUtf8(Utf16(text, bigEndian, mark)), expected);
        }
    }
    // A lone surrogate and an odd last byte become replacement characters.
    std::string broken = Utf16(u"<a>", false, true) + std::string("\x00\xD8", 2) + "x";
    EXPECT_EQ(XmlFileTextAsUtf8(broken), "<a>\uFFFD\uFFFD");
}

// The encoding is decided for the whole file from a complete UTF-8 check and the
// declaration; valid UTF-8 is never converted again.
TEST(TextEncoding, EncodingDecidedPerFile) {
    struct Case {
        const char* Name;
        std::string Bytes;
        std::string Expected;
    } const data[] = {
        {"one stray byte in a UTF-8 file keeps the rest",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>Jürgen</a><b>\xE9</b>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>Jürgen</a><b>é</b>"},
        {"one stray byte, no declaration", "<a>Jürgen \x80</a>", "<a>Jürgen €</a>"},
        {"a cut sequence at the end", "<a>Jürgen</a>\xC3", "<a>Jürgen</a>Ã"},
        {"valid UTF-8 under a windows-1252 declaration stays",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>Jürgen</a>",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>Jürgen</a>"},
        {"windows-1252 as declared",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>J\xFCrgen \x80</a>",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>Jürgen €</a>"},
    };
    for (const Case& c : data) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(XmlFileTextAsUtf8(c.Bytes), c.Expected);
    }
}

TEST(TextEncoding, CharactersXmlCannotHold) {
    struct Case {
        std::string Text;
        std::string Kept;
    } const data[] = {
        {"ro\x01\x0bot", "root"},
        {std::string("a\0b", 3), "ab"},
        {"tab\tline\ncr\r", "tab\tline\ncr\r"},
        {"\x1F\x7F\u0085", "\x7F\u0085"},
        {"\uFFFD\xEF\xBF\xBE\xEF\xBF\xBF", "\uFFFD"}, // U+FFFE and U+FFFF go
        {"\U0001D11E", "\U0001D11E"},
        {"J\xFCrgen", "Jrgen"}, // a byte that is no UTF-8 goes too
    };
    for (const Case& c : data) {
        EXPECT_EQ(XmlCharactersOnly(c.Text), c.Kept) << c.Text;
    }
    EXPECT_FALSE(IsXmlCharacter(0x0B));
    EXPECT_TRUE(IsXmlCharacter(0x0A));
    EXPECT_FALSE(IsXmlCharacter(0xD800));
    EXPECT_TRUE(IsXmlCharacter(0x10FFFF));
}

} // namespace
} // namespace calvora
