#include "persistence/xml_guard.h"

#include <gtest/gtest.h>
#include <string>

namespace calvora {
namespace {

std::string Nested(std::size_t levels) {
    std::string text;
    for (std::size_t i = 0; i < levels; ++i)
        text += "<a>";
    for (std::size_t i = 0; i < levels; ++i)
        text += "</a>";
    return text;
}

// Depths counted by hand: every element that is not closed in its own tag opens
// a level; nothing inside comments, CDATA, declarations or attribute values does.
TEST(XmlGuard, NestingDepth) {
    struct Case {
        std::string Text;
        std::size_t Depth;
    } const cases[] = {
        {"<?xml version=\"1.0\"?><Calvora><A><B>1</B></A></Calvora>", 3},
        {"<Calvora><A/><B/><C/></Calvora>", 1},
        {"<Calvora><A x='/>' y=\"<b><c>\"><B>1</B></A></Calvora>", 3},
        {"<Calvora><!-- <a><b><c><d> --><A/></Calvora>", 1},
        {"<Calvora><![CDATA[<a><b><c><d>]]></Calvora>", 1},
        {"<!DOCTYPE x [<!ENTITY e \"<a><b>\">]><Calvora><A>&e;</A></Calvora>", 2},
        {"<Calvora><?pi <a><b><c> ?><A/></Calvora>", 1},
        {"<a></a><a></a><a></a>", 1},
        {Nested(32), 32},
        {Nested(33), 33},
        {"<a><b><c", 3}, // cut short: still counted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.substr(0, 80));
        EXPECT_FALSE(XmlNestingDeeperThan(c.Text, c.Depth));
        EXPECT_TRUE(XmlNestingDeeperThan(c.Text, c.Depth - 1));
    }
    // The settings file of the report: 30,000 levels, refused without a tree.
    EXPECT_TRUE(XmlNestingDeeperThan(Nested(30000), kXmlDepthLimit));
    EXPECT_TRUE(XmlNestingDeeperThan(Nested(100000), kXmlDepthLimit));
}

TEST(XmlGuard, SavedTextMustReadBack) {
    struct Case {
        std::string Text;
        const char* Problem; // empty: accepted
    } const cases[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Calvora><A>Jürgen</A></Calvora>\n", ""},
        {"<Calvora><A>1</A>", "does not read back as XML"},
        {"<Other/>", "root element \"Calvora\""},
        {"<Calvora><A>ro&#01;&#11;ot</A></Calvora>", "character XML 1.0 cannot hold"},
        {"<Calvora><A>ro\x01ot</A></Calvora>", "character XML 1.0 cannot hold"},
        {"<Calvora A=\"&#x1F;\"/>", "character XML 1.0 cannot hold"},
        {"<Calvora><A>\xFC</A></Calvora>", "not well-formed UTF-8"},
        {"<Calvora>" + Nested(40) + "</Calvora>", "nests deeper than 32"},
        // More than its reader takes would be lost at the next start.
        {"<Calvora><A>" + std::string(1000, 'x') + "</A></Calvora>", "larger than 1000 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.substr(0, 80));
        const std::string problem = CheckSavedXml(c.Text, "Calvora", 1000);
        if (*c.Problem == '\0')
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.Problem), std::string::npos) << problem;
    }
}

TEST(XmlGuard, LoadedDocumentLosesWhatXmlCannotHold) {
    pugi::xml_document document;
    const std::string text =
        "<Calvora Note=\"a&#2;b\"><A>ro&#01;&#11;ot</A><B>k\x1Fé\x7F</B><C>tab\there</C></Calvora>";
    ASSERT_TRUE(document.load_buffer(text.data(), text.size()));
    StripNonXmlCharacters(document);
    const pugi::xml_node root = document.document_element();
    EXPECT_STREQ(root.attribute("Note").value(), "ab");
    EXPECT_STREQ(root.child_value("A"), "root");
    // DEL is a character XML 1.0 holds; only the C0 controls go.
    EXPECT_STREQ(root.child_value("B"), "ké\x7F");
    EXPECT_STREQ(root.child_value("C"), "tab\there");
}

} // namespace
} // namespace calvora
