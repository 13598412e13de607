/*
 * Checks the XML reader and printer: lookups of elements and attributes on a parsed tree, the
 * exact text printed for a built one, and the refusal of malformed or too deeply nested documents.
 * Printing and parsing again must give an equal tree.
 */
#include <gtest/gtest.h>

#include "platform/base/Bytes.h"
#include "platform/codec/Xml.h"

namespace platform {
namespace {

TEST(Xml, ReadsElementsAttributesAndText) {
    const Xml root = Xml::parse(
        "\uFEFF<?xml version='1.0'?>\n<!-- c --><n:reply error='-2.7' ok='true' guid=''>\n"
        "<Score rank='1'/><Other> a &lt;<![CDATA[<b>]]> </Other><Score rank='2'/></n:reply>\n");
    EXPECT_EQ(root.localName(), "reply");
    // The fraction is dropped towards zero: -2.7 reads as -2.
    EXPECT_EQ(root.integer("error"), -2);
    EXPECT_TRUE(root.flag("ok"));
    EXPECT_TRUE(root.hasAttribute("guid"));
    EXPECT_FALSE(root.hasAttribute("lid"));
    EXPECT_EQ(root.number("lid"), 0);
    ASSERT_EQ(root.childrenNamed("Score").size(), 2u);
    EXPECT_EQ(root.childrenNamed("Score")[1]->attribute("rank"), "2");
    // Entity and CDATA text are joined, and the blanks at both ends are trimmed.
    EXPECT_EQ(root.child("Other")->text, "a <<b>");
    EXPECT_EQ(root.child("None"), nullptr);
}

TEST(Xml, PrintsAnElementALineAndReadsItBack) {
    Xml root("Symbol");
    // Setting width again replaces its value but keeps its place before alpha.
    root.set("width", 1).set("alpha", 0.5).set("width", 320.0);
    root.add("childs").add("child").set("text", "a\n\"<&>").set("bold", false);
    root.add("note").text = "x & y";
    // The line break is escaped because a parser turns a raw one in an attribute into a space,
    // which would break the round trip.
    EXPECT_EQ(root.toString(), "<Symbol width=\"320\" alpha=\"0.5\">\n"
                               "  <childs>\n"
                               "    <child text=\"a&#xA;&quot;&lt;&amp;&gt;\" bold=\"false\"/>\n"
                               "  </childs>\n"
                               "  <note>x &amp; y</note>\n"
                               "</Symbol>");
    EXPECT_EQ(Xml::parse(root.toString()), root);
}

TEST(Xml, RefusesWhatIsMalformedOrTooDeep) {
    std::string deep;
    for (int level = 0; level < 100000; ++level) deep += "<a>";
    for (int level = 0; level < 100000; ++level) deep += "</a>";
    for (const char* text :
         {"", "oops", "<a>", "<a></b>", "<a b=1/>", "<a/><a/>", "warning <a/>", deep.c_str()}) {
        EXPECT_THROW(Xml::parse(text), DecodeError) << std::string_view(text).substr(0, 20);
    }
}

}  // namespace
}  // namespace platform
