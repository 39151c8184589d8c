#include "platform/sdl/text_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::DirectionRun;

// Arabic letters, kept apart so each expectation can be written left to right as it is seen.
const std::string A = "ا", B = "ب", J = "ج", MARK = "\u064E";  // (a vowel mark over the letter before)

uint32_t mirror(uint32_t c) {
  for (auto [a, b] : {std::pair{'(', ')'}, {'[', ']'}, {'{', '}'}, {'<', '>'}}) {
    if (c == uint32_t(a)) return b;
    if (c == uint32_t(b)) return a;
  }
  return c;
}

std::string encode(uint32_t c) {
  std::string s;
  if (c < 0x80) {
    s += char(c);
  } else if (c < 0x800) {
    s += char(0xC0 | (c >> 6)), s += char(0x80 | (c & 0x3F));
  } else {
    s += char(0xE0 | (c >> 12)), s += char(0x80 | ((c >> 6) & 0x3F)), s += char(0x80 | (c & 0x3F));
  }
  return s;
}

bool isMark(uint32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F);
}

// What a right-to-left shaper shows of its input, left to right: each line's letters (a letter
// with the marks after it) back to front, brackets mirrored.
std::string seen(const std::string& shaperInput) {
  std::string out, line;
  std::vector<std::string> letters;
  auto flush = [&] {
    for (auto it = letters.rbegin(); it != letters.rend(); ++it) out += *it;
    letters.clear();
  };
  for (size_t i = 0; i < shaperInput.size();) {
    uint32_t c = platform::nextCodePoint(shaperInput, i);
    if (c == '\n') {
      flush();
      out += '\n';
    } else if (isMark(c) && !letters.empty()) {
      letters.back() += encode(c);
    } else {
      letters.push_back(encode(mirror(c)));
    }
  }
  flush();
  return out;
}

TEST(TextOrder, NumbersAndLatinWordsReadLeftToRightInsideRightToLeftText) {
  struct Row {
    std::string text, seen;
  };
  const Row rows[] = {
      {A + B + " " + J, J + " " + B + A},  // nothing to turn
      {A + B + "، " + J + ".", "." + J + " ،" + B + A},
      {A + " 21", "21 " + A},
      {A + " 04:59", "04:59 " + A},
      {A + " 1,250.5", "1,250.5 " + A},
      {A + " 50%", "%50 " + A},  // after Arabic letters the sign goes before the number
      {"Score 50% " + A, A + " Score 50%"},
      {A + " (21)", "(21) " + A},
      {A + " ٢١", "٢١ " + A},  // Arabic digits too
      {A + " Velloran " + B, B + " Velloran " + A},
      {A + " Level 21 " + B, B + " Level 21 " + A},
      {A + " f(x)y " + B, B + " f(x)y " + A},
      {A + " cafe\u0301 " + B, B + " cafe\u0301 " + A},
      {A + MARK + " 10 " + B + " 20", "20 " + B + " 10 " + A + MARK},
      {A + " 21\n" + B + " 34", "21 " + A + "\n34 " + B},
      {A + " +5", "+5 " + A},  // a number keeps its sign
      {"-3 " + A, A + " -3"},
      {"21", "21"},
  };
  for (const Row& r : rows) EXPECT_EQ(seen(platform::forRightToLeftShaper(r.text)), r.seen) << r.text;
}

TEST(TextOrder, RunsSplitWhereTheDirectionChanges) {
  struct Row {
    std::string text;
    std::vector<std::pair<std::string, bool>> runs;
  };
  const Row rows[] = {
      {"", {}},
      {A + B, {{A + B, false}}},
      {"Level 21", {{"Level 21", true}}},
      {A + " Level 21 " + B, {{A + " ", false}, {"Level 21", true}, {" " + B, false}}},
      // A space between two numbers of Arabic text stays with the Arabic.
      {A + " 10 20", {{A + " ", false}, {"10", true}, {" ", false}, {"20", true}}},
  };
  for (const Row& r : rows) {
    std::vector<std::pair<std::string, bool>> got;
    size_t at = 0;
    for (const DirectionRun& run : platform::directionRuns(r.text)) {
      EXPECT_EQ(run.begin, at) << r.text;
      got.push_back({r.text.substr(run.begin, run.end - run.begin), run.leftToRight});
      at = run.end;
    }
    EXPECT_EQ(at, r.text.size()) << r.text;
    EXPECT_EQ(got, r.runs) << r.text;
  }
}

// Width in characters, as the shaper gets the line.
int letters(const std::string& line) {
  int n = 0;
  for (size_t i = 0; i < line.size(); n += 1) platform::nextCodePoint(line, i);
  return n;
}

TEST(TextOrder, LinesBreakInReadingOrder) {
  struct Row {
    std::string text;
    int width;
    std::string seen;
  };
  const Row rows[] = {
      {A + " Level 21 " + B, 100, B + " Level 21 " + A},
      // The phrase's first word ends the first line, as it is read first.
      {A + " Level 21 " + B, 8, "Level " + A + "\n" + B + " 21"},
      {A + " Level 21\n" + B, 100, "Level 21 " + A + "\n" + B},
      {A + " Velloran Keep", 3, A + "\nVelloran\nKeep"},  // a word wider than the line stands alone
  };
  for (const Row& r : rows)
    EXPECT_EQ(seen(platform::wrappedForRightToLeftShaper(r.text, r.width, letters)), r.seen)
        << r.text << " in " << r.width;
}

TEST(TextOrder, LinesBreakBetweenWordsNeverInsideOne) {
  struct Row {
    std::string text;
    int width;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {"Permainan", 8, {"Permainan"}},  // too wide, but whole
      {"Video hint", 10, {"Video hint"}},
      {"Wideo podpowiedź", 10, {"Wideo", "podpowiedź"}},
      {"a b c d", 3, {"a b", "c d"}},
      {"one\ntwo three", 20, {"one", "two three"}},
      // Kana and ideographs break between letters, not before closing signs nor after opening ones.
      {"挑戦する", 2, {"挑戦", "する"}},
      {"はい。いいえ", 3, {"はい。", "いいえ"}},
      {"「挑戦」です", 4, {"「挑戦」", "です"}},
      {"", 5, {""}},
  };
  for (const Row& r : rows) EXPECT_EQ(platform::breakLines(r.text, r.width, letters), r.lines) << r.text;
}

}  // namespace
