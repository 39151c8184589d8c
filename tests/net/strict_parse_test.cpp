/*
 * Pins down how strictly text is turned into numbers: time answers, signed whole numbers and
 * dotted versions. The tests walk tables in which nullopt, or the list of bad strings, marks text
 * to be refused outright instead of read up to the first odd character.
 */
#include "platform/net/strict_parse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::compareVersions;
using platform::parseVersion;

// Both ends are inclusive: 1577836800 and 7258118400 pass, one below or above fails. Leading zeros
// count as digits but not as value.
TEST(StrictParse, TimeAnswersAreOneToTwelveDigitsWithinThePlausibleRange) {
  struct Case {
    // std::string with an explicit length keeps the embedded NUL that a C string would drop.
    std::string text;
    std::optional<int64_t> value;
  } cases[] = {
      {"1700000000", 1700000000},   {"0", std::nullopt},
      {"001700000042", 1700000042}, {"999999999999", std::nullopt},
      {"1577836800", 1577836800},   {"1577836799", std::nullopt},
      {"7258118400", 7258118400},   {"7258118401", std::nullopt},
      {"", std::nullopt},           {"1234567890123", std::nullopt},
      {"-1", std::nullopt},         {"+1", std::nullopt},
      {" 17", std::nullopt},        {"17 ", std::nullopt},
      {"17\n", std::nullopt},       {"1.5", std::nullopt},
      {"1e9", std::nullopt},        {"soon", std::nullopt},
      {"0x10", std::nullopt},       {std::string("17\0", 3), std::nullopt},
      {"\xd9\xa1", std::nullopt},  // a non-ASCII digit
  };
  for (const auto& c : cases) EXPECT_EQ(platform::parseTimeAnswer(c.text), c.value) << '"' << c.text << '"';
}

// Minus is the sole sign accepted. 9999999999999999999 exceeds the int64_t maximum,
// 9223372036854775807, so it yields nullopt instead of wrapping.
TEST(StrictParse, WholeNumbers) {
  struct Case {
    std::string text;
    std::optional<int64_t> value;
  } cases[] = {
      {"2", 2},
      {"-7", -7},
      {"0012", 12},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+3", std::nullopt},
      {"3 ", std::nullopt},
      {"1.0", std::nullopt},
      {"9999999999999999999", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::parseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

// Missing parts count as zero, so 2.0.0 equals 2.
TEST(StrictParse, VersionsCompareAsWholeNumbersPerPart) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"1.10", "1.9", 1}, {"1.9", "1.10", -1}, {"2.0.1", "2.0", 1}, {"2.0.0", "2", 0},
      {"1.5", "1.6", -1}, {"1.6", "1.6", 0},   {"10", "9.99", 1},   {"0.0.1", "0", 1},
  };
  for (const auto& c : cases) {
    auto a = parseVersion(c.a), b = parseVersion(c.b);
    // Stops here on failure, since the next line dereferences both optionals.
    ASSERT_TRUE(a && b) << c.a << " " << c.b;
    int r = compareVersions(*a, *b);
    // Reduces the result to -1, 0 or 1, so its magnitude is free to vary.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
  EXPECT_EQ(parseVersion("2.0.1")->parts, (std::vector<int64_t>{2, 0, 1}));
  for (const char* bad : {"", ".", "1.", ".1", "1..2", "v1.2", "1.2a", " 1.2", "1.2 ", "1,2", "-1.2", "1.+2",
                          "1.2.3.4.5.6.7.8.9", "1.1234567890"}) {
    EXPECT_FALSE(parseVersion(bad)) << '"' << bad << '"';
  }
}

}  // namespace
