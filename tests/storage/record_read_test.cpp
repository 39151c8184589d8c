/*
 * Checks the typed readers of a stored record: a value is returned when its stored type fits the
 * request, otherwise the caller's default is. The tests draw on one mixed object from sample(), so
 * changing a key there can affect several of them. List readers go further and judge each element
 * by itself.
 */
#include "platform/storage/record_read.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
using namespace platform::amf;

Object sample() {
  Object o;
  o.set("int", 7);
  o.set("whole", 7.0);
  o.set("frac", 7.5);
  o.set("big", 1767225600123.0);
  o.set("nan", std::numeric_limits<double>::quiet_NaN());
  o.set("inf", std::numeric_limits<double>::infinity());
  o.set("text", "french");
  o.set("num", "10");
  o.set("flag", true);
  o.set("zero", 0);
  o.set("nul", Null{});
  o.set("list", Array::make({1, 2.0, 2.5, "3", true, Null{}, -4}));
  o.set("bools", Array::make({true, false, 1, "true", true}));
  return o;
}

TEST(RecordRead, Numbers) {
  Object o = sample();
  EXPECT_EQ(asNumber(o, "int", -1), 7);
  EXPECT_EQ(asNumber(o, "frac", -1), 7.5);
  EXPECT_EQ(asNumber(o, "big", -1), 1767225600123.0);
  for (const char* bad : {"nan", "inf", "text", "num", "flag", "nul", "missing", "list"})
    EXPECT_EQ(asNumber(o, bad, -1), -1) << bad;
}

TEST(RecordRead, IntegersWithRange) {
  Object o = sample();
  EXPECT_EQ(asInt(o, "int", -1, 0, 10), 7);
  EXPECT_EQ(asInt(o, "whole", -1, 0, 10), 7);  // a whole double counts
  EXPECT_EQ(asInt(o, "big", -1), 1767225600123);
  EXPECT_EQ(asInt(o, "int", -1, 8, 10), -1);  // out of range keeps the default
  EXPECT_EQ(asInt(o, "int", -1, 0, 6), -1);
  for (const char* bad : {"frac", "nan", "inf", "num", "flag", "missing"})
    EXPECT_EQ(asInt(o, bad, -1), -1) << bad;

  // 1e30 is a whole number but lies far above the 64-bit maximum of about 9.2e18, so it must be
  // refused before any cast, which would be undefined behaviour.
  Object huge;
  huge.set("x", 1e30);
  EXPECT_EQ(asInt(huge, "x", 3), 3);
}

TEST(RecordRead, BooleansAndTexts) {
  Object o = sample();
  EXPECT_TRUE(asBool(o, "flag", false));
  // Only a stored Boolean counts: 0, "true" and absence all read the default.
  EXPECT_TRUE(asBool(o, "zero", true));
  // The default is the opposite of what a truthiness test on "french" would give, so a silent
  // conversion would show.
  EXPECT_FALSE(asBool(o, "text", false));
  EXPECT_TRUE(asBool(o, "missing", true));

  EXPECT_EQ(asString(o, "text", "english"), "french");
  EXPECT_EQ(asString(o, "int", "english"), "english");
  EXPECT_EQ(asStringIn(o, "text", {"english", "french"}, "english"), "french");
  EXPECT_EQ(asStringIn(o, "text", {"english", "german"}, "english"), "english");
  // The default is returned although the list of allowed texts does not contain it.
  EXPECT_EQ(asStringIn(o, "missing", std::vector<std::string>{"french"}, "english"), "english");
}

TEST(RecordRead, Lists) {
  Object o = sample();
  // 2.0 counts as 2, while 2.5, "3", true and null are dropped, leaving a shorter list.
  EXPECT_EQ(asIntList(o, "list"), (std::vector<std::int64_t>{1, 2, -4}));
  EXPECT_EQ(asIntList(o, "list", {}, 0, 25), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(asIntList(o, "text", {1}), (std::vector<std::int64_t>{1}));
  EXPECT_EQ(asIntList(o, "missing", {1}), (std::vector<std::int64_t>{1}));

  // An element that is not a Boolean becomes false instead of being dropped, so the later ones
  // keep their positions.
  EXPECT_EQ(asBoolList(o, "bools"), (std::vector<bool>{true, false, false, false, true}));
  EXPECT_EQ(asBoolList(o, "flag", {true}), (std::vector<bool>{true}));
}

}  // namespace
