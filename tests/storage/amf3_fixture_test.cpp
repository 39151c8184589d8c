// The reference files written by an independent AMF 3 implementation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/storage/amf3.h"
#include "support/json_mini.h"
#include "test_util.h"

namespace {
using namespace platform::amf;
using testjson::Json;

// Decodes each .amf file in the fixtures folder and walks the result beside the JSON file of the
// same name, then encodes it and decodes it again to show that nothing was lost. A further test
// asks the encoder for the very bytes it was given. The other two open one fixture by name and
// look at what the JSON comparison can't tell: integer against double markers, and whether two
// keys hold one list or two equal ones.
const std::filesystem::path FIXTURES = std::filesystem::path(VELLORAN_FIXTURES_DIR) / "amf3";

// Compares a decoded value with the fixture's JSON value; on a mismatch returns where.
std::string mismatch(const Value& v, const Json& j, const std::string& path) {
  // An empty string means a match. Otherwise the text starts with a path that grows with each
  // level, such as "name.items[2]: expected null", and the first difference ends the walk.
  switch (j.kind) {
    case Json::Kind::Null:
      return v.isNull() ? "" : path + ": expected null";
    case Json::Kind::Bool:
      return v.boolValue() == j.boolean ? "" : path + ": expected a Boolean";
    case Json::Kind::Number: {
      // JSON has one number type, so integer 1 and double 1.0 both match here, as do 0 and -0. The
      // marker tests and the strict comparison after re-encoding cover those differences.
      auto n = v.numberValue();
      return n && *n == j.number ? "" : path + ": expected " + std::to_string(j.number);
    }
    case Json::Kind::String:
      return v.stringValue() && *v.stringValue() == j.text ? "" : path + ": expected \"" + j.text + "\"";
    case Json::Kind::Array: {
      ArrayPtr a = v.array();
      if (!a) return path + ": expected a list";
      // A JSON list has no place for named keys, so any in `assoc` count as a mismatch. Equal
      // sizes also keep the index below within both lists.
      if (a->size() != j.items.size() || !a->assoc.empty()) return path + ": wrong list shape";
      for (std::size_t i = 0; i < j.items.size(); ++i) {
        std::string m = mismatch(a->at(i), j.items[i], path + "[" + std::to_string(i) + "]");
        if (!m.empty()) return m;
      }
      return "";
    }
    case Json::Kind::Object: {
      ObjectPtr o = v.object();
      if (!o) return path + ": expected an object";
      if (!o->className.empty()) return path + ": expected an anonymous object";
      std::vector<std::string> keys;
      for (const auto& [k, _] : j.members) keys.push_back(k);
      // Compared as ordered lists: a, b against b, a fails even when the values agree.
      if (o->keys() != keys) return path + ": keys differ or are out of order";
      for (const auto& [k, jv] : j.members) {
        std::string m = mismatch(o->get(k), jv, path + "." + k);
        if (!m.empty()) return m;
      }
      return "";
    }
  }
  return path + ": unknown";
}

std::vector<std::string> fixtureNames() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(FIXTURES))
    if (e.path().extension() == ".amf") names.push_back(e.path().stem().string());
  // Directory iteration has no fixed order; sorting keeps the order of failures the same between
  // runs.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReferenceFixtures, EachDecodesToItsJsonValuesAndSurvivesReencoding) {
  const auto names = fixtureNames();
  // With no files the loop below would pass without checking anything.
  ASSERT_FALSE(names.empty()) << "no fixtures in " << FIXTURES;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    auto bytes = testutil::readBytes(FIXTURES / (name + ".amf"));
    Json expected;
    ASSERT_TRUE(testjson::Reader(testutil::readText(FIXTURES / (name + ".json"))).parse(expected));

    DecodeResult d = decode(bytes);
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(mismatch(d.value, expected, name), "");

    EncodeResult e = encode(d.value);
    ASSERT_TRUE(e.ok()) << e.error;
    DecodeResult again = decode(e.bytes);
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_EQ(again.value, d.value);  // strict: types, key order and -0 all kept
    EXPECT_EQ(mismatch(again.value, expected, name), "");
  }
}

TEST(ReferenceFixtures, IntegerLimitsKeepTheirMarkers) {
  DecodeResult d = decode(testutil::readBytes(FIXTURES / "ints-boundary.amf"));
  ASSERT_TRUE(d.ok()) << d.error;
  ObjectPtr o = d.value.object();
  // The AMF 3 integer marker holds 29 signed bits, -268435456 to 268435455. Whole numbers outside
  // that range have to be doubles.
  EXPECT_TRUE(o->get("a").isInt());
  EXPECT_TRUE(o->get("b").isDouble());
  EXPECT_TRUE(o->get("c").isInt());
  EXPECT_TRUE(o->get("d").isDouble());
  // The reference writer stored `g` under the integer marker as 0; it reads as the number 0.
  EXPECT_EQ(o->get("g").numberValue(), 0.0);

  // Our writer keeps a negative zero as a negative-zero double.
  o->set("g", -0.0);
  DecodeResult again = decode(encode(d.value).bytes);
  ASSERT_TRUE(again.value.object()->get("g").isDouble());
  // -0.0 == 0.0 is true, so only the sign bit tells them apart.
  EXPECT_TRUE(std::signbit(*again.value.object()->get("g").numberValue()));
}

TEST(ReferenceFixtures, SharedListStaysOneList) {
  DecodeResult d = decode(testutil::readBytes(FIXTURES / "shared-list.amf"));
  ASSERT_TRUE(d.ok()) << d.error;
  ArrayPtr first = d.value.object()->get("first").array();
  ASSERT_TRUE(first);
  EXPECT_EQ(first, d.value.object()->get("second").array());

  // A change through one name shows through the other, and the sharing survives a round trip.
  first->push(9);
  DecodeResult again = decode(encode(d.value).bytes);
  ASSERT_TRUE(again.ok()) << again.error;
  ArrayPtr a = again.value.object()->get("first").array();
  EXPECT_EQ(a, again.value.object()->get("second").array());
  // The pushed 9 is the fourth item.
  EXPECT_EQ(a->size(), 4u);
}

TEST(ReferenceFixtures, OurWriterProducesTheSameBytes) {
  // Same string, object and trait reference choices as the independent implementation.
  for (const std::string& name : fixtureNames()) {
    auto bytes = testutil::readBytes(FIXTURES / (name + ".amf"));
    // Stricter than a round trip: writing a repeated string in full instead of by reference would
    // decode to an equal value but fail here.
    EXPECT_EQ(encode(decode(bytes).value).bytes, bytes) << name;
  }
}

}  // namespace
