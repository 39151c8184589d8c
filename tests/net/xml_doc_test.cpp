/*
 * Exercises XmlDoc on served files, on lookups of absent pieces and on documents it must refuse.
 * Lookups start from the parsed document and can be chained, with anything missing reading as
 * empty. The refusal test also captures the log, to show that failures name the document without
 * quoting its content.
 */
#include "platform/net/xml_doc.h"

#include <gtest/gtest.h>

#include "net_test_support.h"
#include "platform/core/log.h"

namespace {

using platform::XmlDoc;

TEST(XmlDoc, ReadsTheServedDocumentsByName) {
  auto offers = XmlDoc::parse(nettest::readAll(nettest::contentDir() + "/offers.xml"), "offers document");
  ASSERT_TRUE(offers.ok()) << offers.error();
  EXPECT_TRUE(offers.child("vellv7") && offers.child("vellv8"));

  auto release =
      XmlDoc::parse(nettest::readAll(nettest::contentDir() + "/newrelease.xml"), "new-release document");
  ASSERT_TRUE(release.ok()) << release.error();
  EXPECT_EQ(release.root().name(), "NewReleaseAlert");
  EXPECT_EQ(release.child("PromoID").attr("id2"), "air.com.KVT.Velloran");
  EXPECT_EQ(release.child("Changed").attr("id"), "2");
  EXPECT_TRUE(release.child("NewLink").attr("id4").starts_with("https://"));
}

TEST(XmlDoc, MissingPiecesReadEmpty) {
  auto doc = XmlDoc::parse("<a x=\"1 &amp; 2\" e=\"\"><b/></a>", "test");
  ASSERT_TRUE(doc.ok());
  EXPECT_EQ(doc.root().attr("x"), "1 & 2");
  // findAttr tells an attribute that is present but empty from an absent one, whereas attr reads
  // as an empty string for a missing attribute.
  EXPECT_EQ(doc.root().findAttr("e"), "");
  EXPECT_FALSE(doc.root().findAttr("y"));
  EXPECT_FALSE(doc.child("c"));
  // A missing child still gives a usable node, so a chain of lookups needs no check at each step.
  EXPECT_EQ(doc.child("c").child("d").attr("id"), "");
  EXPECT_TRUE(doc.child("b"));
}

TEST(XmlDoc, RefusesHostileOrBrokenDocumentsWithoutLoggingTheBody) {
  // Seventeen nested elements, one more than the sixteen accepted at the end of this test.
  std::string deep;
  for (int i = 0; i < 17; ++i) deep += "<n>";
  for (int i = 0; i < 17; ++i) deep += "</n>";
  // 70 * 1024 is 71680 bytes of text before the tags are added, in a well-formed document, so size
  // alone causes the refusal.
  std::string big = "<a>" + std::string(70 * 1024, 'x') + "</a>";
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"malformed", "<offers><vellv7 id=\"SECRET-1\"", "parse error"},
      {"empty", "", "parse error"},
      {"doctype", "<!DOCTYPE offers><offers><vellv7 id=\"SECRET-2\"/></offers>", "DOCTYPE"},
      {"external entity",
       "<?xml version=\"1.0\"?><!DOCTYPE o [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><o "
       "a=\"&e;SECRET-3\"/>",
       "DOCTYPE"},
      {"two roots", "<a/><b id=\"SECRET-4\"/>", ""},
      {"too deep", deep, "deeper"},
      {"oversize", big, "bytes"},
  };
  std::vector<std::string> lines;
  // The sink holds a reference to the local lines vector, so it must be removed before this test
  // returns.
  platform::log::setSink([&](std::string_view, std::string_view line) { lines.emplace_back(line); });
  platform::log::setQuiet(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = XmlDoc::parse(c.text, "offers document");
    EXPECT_FALSE(doc.ok());
    EXPECT_NE(doc.error().find(c.reason), std::string::npos) << doc.error();
    EXPECT_FALSE(doc.child("vellv7"));
    // A refused document can still be queried and reads as empty.
    EXPECT_EQ(doc.root().attr("a"), "");
  }
  platform::log::setSink(nullptr);
  platform::log::setQuiet(false);
  // One log line per refused document, no more and no fewer.
  ASSERT_EQ(lines.size(), std::size(cases));
  for (const auto& l : lines) {
    EXPECT_NE(l.find("offers document"), std::string::npos);
    // The SECRET markers planted in the inputs would show up here if the body leaked into the log.
    EXPECT_EQ(l.find("SECRET"), std::string::npos) << l;
  }
  // The depth cap is a limit, not an off-by-one: 16 levels are fine.
  std::string ok16;
  for (int i = 0; i < 16; ++i) ok16 += "<n>";
  for (int i = 0; i < 16; ++i) ok16 += "</n>";
  EXPECT_TRUE(XmlDoc::parse(ok16, "test").ok());
}

}  // namespace
