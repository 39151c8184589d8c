#pragma once
// Order of the characters of right-to-left text. A shaper told a text runs right to left lays
// every character out right to left, numbers and Latin words too; but a reader of Arabic reads
// "21" or "04:59" or "Velloran" left to right inside the sentence. These find the stretches that
// read left to right (the usual rules of mixed-direction text, for a line whose direction is right
// to left, without explicit embeddings) and hand the shaper each of them back to front.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Decodes one UTF-8 sequence at `i` (advancing it); malformed bytes come back as U+FFFD.
uint32_t nextCodePoint(std::string_view s, size_t& i);

// A stretch of a line in logical order: bytes [begin, end) of the text, read left to right or not.
struct DirectionRun {
  size_t begin = 0, end = 0;
  bool leftToRight = false;
  bool operator==(const DirectionRun&) const = default;
};

// The runs of `utf8` read as right-to-left lines (each '\n' ends a line), in logical order;
// neighbouring runs always differ in direction.
std::vector<DirectionRun> directionRuns(std::string_view utf8);

// `utf8` as a right-to-left shaper must be given it to draw it in reading order: each
// left-to-right run reversed character by character (marks stay after their letter, and paired
// brackets are swapped, since the shaper mirrors them back). Text with no such run comes back
// unchanged.
std::string forRightToLeftShaper(std::string_view utf8);

// `utf8` broken into lines in reading order, each no wider than `width` by `widthOf` (which
// measures a line as given), at spaces and between the letters of scripts written without them
// (kana, ideographs; never before closing punctuation or after opening), never inside a word: a
// word wider than `width` stands alone on its line. '\n' always breaks; the space at a break is
// dropped.
std::vector<std::string> breakLines(std::string_view utf8, double width,
                                    const std::function<int(const std::string&)>& widthOf);

// `utf8` broken into lines as breakLines does, measured as the right-to-left shaper gets each line
// by `widthOf`, and each line given in the shaper's order; the lines joined by '\n'.
std::string wrappedForRightToLeftShaper(std::string_view utf8, int width,
                                        const std::function<int(const std::string&)>& widthOf);

}  // namespace platform
