/*
 * Describes save keys as small patterns and looks up, for a level number, the patterns its record
 * may use. The helpers in record_detail build KeyFamily values from number ranges. levelRecord
 * picks a level's set of them, together with the keys that play has to write, and inFamilies tests
 * one saved key against such a list. The engine's own keys come apart, from engineKeyFamilies, and
 * are not part of what levelRecord returns, so a check of a whole save has to allow both lists.
 * Nothing here holds state: each call builds its vectors afresh.
 */
#pragma once
// What each level's save record is made of: the families of keys it may hold beside the engine's
// own (position, clock, strip, the challenges' flags), and the keys play must write (the pick-ups
// among them, in the record's spelling). A flag spelled apart from the record (a pick-up saved as
// obj_taken<K> where the record reads obj<K>_taken) falls outside every family. A level's entry is
// the one description of its record the tests hold; a level without one is told so.
#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Keys prefix<N>suffix for the numbers N listed; no numbers: the key prefix alone.
struct KeyFamily {
  // With an empty number list this is the complete key, and is compared whole.
  std::string prefix;
  // Membership is by value, so gaps matter and order and duplicates do not. An empty list switches
  // holds() to the exact comparison; it does not mean "any number".
  std::vector<int> numbers;
  // What follows the number, looked at only when numbers is not empty. A single key such as
  // "i1s_hit" therefore has to stand whole in prefix.
  std::string suffix;

  // The number is what remains of the key between prefix and suffix, and it must be in the list.
  // With prefix "obj" and suffix "_taken", "obj27_taken" leaves "27" and is held if 27 is listed.
  // "obj_taken7" does not end in "_taken" and is refused, which is how the two spellings of a
  // pick-up are told apart.
  bool holds(const std::string& key) const {
    // Digits in a single key are plain text: a family for "arrShownHint2" does not hold
    // "arrShownHint3".
    if (numbers.empty()) return key == prefix;
    // The length must be strictly greater, so at least one character is left for the number:
    // "obj_taken" has 9 characters, as many as "obj" and "_taken" together, and is refused.
    // Testing this first also keeps the subtraction in the suffix comparison from wrapping below
    // zero on a short key, and stops prefix and suffix from matching overlapping characters.
    if (key.size() <= prefix.size() + suffix.size() || key.compare(0, prefix.size(), prefix) != 0 ||
        key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
      return false;
    // These two pointers bound the middle of the key itself, with no copy made. They stay valid
    // because key is not changed during the call.
    const char* first = key.data() + prefix.size();
    const char* last = key.data() + key.size() - suffix.size();
    int n = 0;
    // from_chars stops at the first character that is not a digit and reports a number too large
    // for int through ec, without throwing. It skips no blanks and takes no plus sign.
    auto [end, ec] = std::from_chars(first, last, n);
    // Requiring end == last rejects a middle with letters after the digits: "obj_taken54a" against
    // "obj_taken" parses 54 but stops at "a". That is why lettered keys need entries of their own.
    // The '0' test refuses padded numbers, so "obj_taken07" does not pass as 7. It reads a
    // character that exists, as the length check left at least one.
    return ec == std::errc() && end == last && *first != '0' &&
           std::find(numbers.begin(), numbers.end(), n) != numbers.end();
  }
};

namespace record_detail {

// The numbers of ranges {a, b} (a single number as {n, n}).
inline std::vector<int> nums(std::initializer_list<std::pair<int, int>> ranges) {
  // Both ends are included: {{1, 3}, {7, 7}} gives 1, 2, 3, 7. A range whose start is above its
  // end adds nothing, and if no range adds a number the family built from the result becomes a
  // single key equal to its prefix.
  std::vector<int> out;
  for (auto [a, b] : ranges)
    for (int n = a; n <= b; ++n) out.push_back(n);
  return out;
}
// The empty number list is what marks the key as a single one for KeyFamily::holds.
inline KeyFamily one(std::string key) {
  return {std::move(key), {}, ""};
}
// For one unbroken run: span("i", 1, 3, "_hit") holds i1_hit, i2_hit and i3_hit. Keep a no greater
// than b, or the list is empty and the family holds the bare prefix instead.
inline KeyFamily span(std::string prefix, int a, int b, std::string suffix = "") {
  return {std::move(prefix), nums({{a, b}}), std::move(suffix)};
}
// For numbers with gaps: a number left out of the ranges is refused. some("i", {{5, 6}, {8, 8}},
// "_hit") holds i5_hit, i6_hit and i8_hit but not i7_hit.
inline KeyFamily some(std::string prefix, std::initializer_list<std::pair<int, int>> ranges,
                      std::string suffix = "") {
  return {std::move(prefix), nums(ranges), std::move(suffix)};
}

// The crypt levels' record (levels 8, 13, 14): every family whole, flags written only when set.
// Each level adds its lettered pick-ups (obj_taken19a ...), the count of its examined items
// (obj_taken1i ..), the last solved number and any key of its own.
inline std::vector<KeyFamily> cryptFamilies(std::initializer_list<const char*> lettered, int examined,
                                            int lastSolved, std::initializer_list<const char*> own = {}) {
  // Number 55 is left out of the plain pick-ups and 65 out of the i<N>_hit flags, so obj_taken55
  // and i65_hit fall outside. obj_taken5ii needs its own entry: against the family with suffix "i"
  // its middle is "5i", which is not a whole number. The same holds for the lettered keys of 54
  // and for inervar2a.
  std::vector<KeyFamily> f = {one("arrShownHint2"),
                              one("trapcount1"),
                              one("gtrapcount1"),
                              some("obj_taken", {{1, 54}, {56, 85}}),
                              one("obj_taken54a"),
                              one("obj_taken54b"),
                              one("obj_taken54c"),
                              one("obj_taken54d"),
                              span("obj_taken", 1, examined, "i"),
                              one("obj_taken5ii"),
                              span("puzzlesolved", 1, lastSolved),
                              some("num", {{1, 77}, {211, 212}}, "_corrected"),
                              some("i", {{1, 64}, {66, 85}}, "_hit"),
                              span("inervar", 1, 10),
                              one("inervar2a"),
                              span("bgvar", 1, 10),
                              span("clue_seen", 1, 10),
                              span("clue", 1, 10, "_saw"),
                              span("puzvar", 1, 10),
                              span("promovar", 1, 2)};
  // Each string becomes an exact key. The two lists are treated alike; they are apart only so that
  // a call shows which keys are pick-ups.
  for (const char* k : lettered) f.push_back(one(k));
  for (const char* k : own) f.push_back(one(k));
  return f;
}

}  // namespace record_detail

// The two lists set opposite bounds: families says what a record may contain, written says what it
// must contain. A key added to written also has to fit one of the families of the same entry, as
// those below do; otherwise the entry would demand a key that it forbids.
struct LevelRecord {
  // The level's own keys only; those of engineKeyFamilies are not repeated here.
  std::vector<KeyFamily> families;
  // Keys play must write: the pick-ups among them, in the record's spelling.
  std::vector<std::string> written;
};

// The keys of every level's record beside its own: position, clock, strip and the challenges'
// flags, the serials of the fee and the win a challenge owes, and the engine's mark that a won
// challenge has paid (a win pays once per save).
inline std::vector<KeyFamily> engineKeyFamilies(int slots) {
  using namespace record_detail;
  // slots sets the highest strip key: with 8, inven1 to inven8 are held and inven0 and inven9 are
  // not. It must be at least 1, since 0 would leave the number list empty and make the family hold
  // the bare key "inven". Of the challenge keys, chall_var runs to 5 and the fee, pay and won keys
  // to 2.
  return {one("saved"),
          one("labelname"),
          one("timeCount"),
          span("inven", 1, slots),
          span("chall_var", 1, 5),
          span("chall_fee", 1, 2),
          span("chall_pay", 1, 2),
          span("chall_won", 1, 2)};
}

// True when `key` belongs to one of `families`.
inline bool inFamilies(const std::vector<KeyFamily>& families, const std::string& key) {
  // One matching family is enough, so families may overlap without effect. An empty list holds no
  // key at all.
  return std::any_of(families.begin(), families.end(), [&](const KeyFamily& f) { return f.holds(key); });
}

// The record of `level`; nullopt for a level whose record is not described here yet.
inline std::optional<LevelRecord> levelRecord(int level) {
  using namespace record_detail;
  // The order of the cases carries no meaning, so a new level can go anywhere before the default.
  // Its entry has to copy the spelling of the keys exactly, case included, as holds() compares
  // characters.
  switch (level) {
    case 1:
      // The "_hit" and "_hit1" families do not cover each other, since the suffix must end the
      // key: i6_hit1 is held only by the second. "p_mc" stands apart from p2_mc to p5_mc because
      // it has no number to parse.
      return LevelRecord{
          {some("puzzlesolved", {{1, 75}, {81, 81}}), span("obj_taken", 1, 55), span("i", 1, 40, "_hit"),
           some("i", {{6, 6}, {8, 8}, {13, 13}, {21, 21}, {23, 23}, {34, 34}}, "_hit1"), span("st_hit", 1, 4),
           span("ss_hit", 1, 2), span("sr_hit", 1, 3), span("su_hit", 1, 3), span("sv_hit", 1, 3),
           span("sx_hit", 1, 6), span("sw_hit", 1, 2), span("sm_hit", 1, 2), span("sk_hit", 1, 2),
           one("p_mc"), span("p", 2, 5, "_mc"), one("liver1"), one("trapcount"), one("trapcount1"),
           span("gtrapcount", 1, 2)},
          {"obj_taken1", "obj_taken46", "liver1"}};
    // Level 2's content is its own: its tables' flags, with pick-ups in the engine's obj_taken<K>.
    case 2:
      // The numbers of the two suffixes are disjoint: 5, 6 and 8 are "_hit", 4 and 7 are "_read".
      // A key such as i4_hit is therefore refused though 4 is in use.
      return LevelRecord{
          {span("puzzlesolved", 1, 11), span("obj_taken", 1, 9), some("i", {{5, 6}, {8, 8}}, "_hit"),
           some("i", {{4, 4}, {7, 7}}, "_read"), span("sd_hit", 1, 4), one("intro_seen")},
          {"obj_taken2", "obj_taken9"}};
    // "obj" starts two kinds of key here: obj_hit1 to obj_hit4 carry the number last, the pick-ups
    // carry it in the middle. i1s_hit is listed alone because "1s" is not a number.
    case 3:
      return LevelRecord{
          {some("puzzlesolved", {{1, 5}, {7, 44}, {46, 57}, {61, 67}, {78, 78}, {80, 81}, {83, 83}}),
           one("clue_seen7"),
           some("i", {{1, 4}, {10, 11}, {16, 16}, {25, 25}, {28, 28}, {34, 34}, {42, 42}}, "_hit"),
           one("i1s_hit"), span("insect_hit", 1, 4), span("star_hit", 1, 4), span("obj_hit", 1, 4),
           span("mask_hit", 1, 4), span("stick_hit", 1, 4), span("obj", 1, 42, "_taken")},
          {"obj1_taken", "obj42_taken"}};
    // i_hit1 and i1_hit are different keys held by different families: the first comes from prefix
    // "i_hit" with no suffix, the second from prefix "i" with suffix "_hit".
    case 4:
      return LevelRecord{{one("arrShownHint2"), span("puzzlesolved", 1, 75), span("i", 1, 50, "_hit"),
                          span("obj", 1, 50, "_taken"), span("a_hit", 1, 5), span("b_hit", 1, 4),
                          span("c_hit", 1, 3), span("d_hit", 1, 2), span("e_hit", 1, 3), span("f_hit", 1, 2),
                          span("g_hit", 1, 4), span("h_hit", 1, 2), span("i_hit", 1, 2),
                          span("new_var", 1, 5), one("trapcount1"), one("gtrapcount1")},
                         {"obj1_taken", "obj44_taken", "obj27_taken"}};
    // The puz<N>_var<N> keys are written out one by one because a family varies one number only. A
    // span over "puz" with suffix "_var1" would also admit puz2_var1.
    case 5:
      return LevelRecord{
          {one("arrShownHint2"),
           some("puzzlesolved",
                {{1, 5},   {7, 12},  {14, 16}, {20, 20}, {22, 26}, {28, 31}, {35, 36}, {38, 39},
                 {41, 41}, {45, 45}, {47, 49}, {51, 52}, {54, 57}, {60, 60}, {63, 63}, {70, 70},
                 {72, 76}, {78, 79}, {82, 82}, {84, 84}, {86, 86}, {88, 88}, {90, 94}, {100, 100}}),
           span("obj", 1, 40, "_taken"),
           some("i", {{2, 2}, {7, 7}, {11, 11}, {14, 14}, {19, 20}, {23, 23}, {29, 29}, {32, 34}}, "_hit"),
           span("star_hit", 1, 4), span("round_hit", 1, 4), span("iron_hit", 1, 4),
           span("brownball_hit", 1, 4), span("wood_hit", 1, 4), span("Feather_hit", 1, 3), one("puz1_var1"),
           one("puz2_var2"), one("puz3_var3"), one("puz4_var4"), one("puz5_var5")},
          {"obj1_taken", "obj40_taken"}};
    // The suffix "s_hit" needs its own family: i4s_hit does end in "_hit", but its middle would
    // then be "4s" and fail to parse in full. Only 1, 4, 9, 17 and 41 have this form.
    case 6:
      return LevelRecord{{one("arrShownHint2"),
                          one("trapcount"),
                          one("trapcount1"),
                          span("gtrapcount", 1, 2),
                          one("sccount"),
                          one("wenlo"),
                          one("lastFrame1"),
                          span("puzzlesolved", 1, 89),
                          span("obj", 1, 52, "_taken"),
                          span("i", 1, 51, "_hit"),
                          some("i", {{1, 1}, {4, 4}, {9, 9}, {17, 17}, {41, 41}}, "s_hit"),
                          span("pot_hit", 1, 4),
                          span("symbol_hit", 1, 6),
                          span("blue_hit", 1, 5),
                          span("stone_hit", 1, 4),
                          span("yellow_hit", 1, 4),
                          one("clue_seen7"),
                          one("tolvekjaha"),
                          one("tolvekjaha1"),
                          one("key_hit3"),
                          one("lever_hit2"),
                          span("i_hit", 1, 2),
                          span("snake_hit", 1, 2),
                          one("den")},
                         {"obj2_taken", "obj51_taken", "puzzlesolved86"}};
    // Pick-up 38 is left out, so obj38_taken counts as a foreign key.
    case 7:
      return LevelRecord{
          {some("puzzlesolved",
                {{1, 17}, {19, 34}, {36, 42}, {55, 56}, {58, 58}, {61, 65}, {76, 77}, {79, 79}}),
           some("obj", {{1, 37}, {39, 40}}, "_taken"),
           some("i", {{5, 5}, {9, 11}, {13, 13}, {16, 17}, {25, 25}, {27, 27}, {32, 33}}, "_hit"),
           span("symbol_hit", 1, 3), span("insect_hit", 1, 3), span("yellow_hit", 1, 2),
           span("circle_hit", 1, 2), span("stick_hit", 1, 3), span("diamond_hit", 1, 5),
           span("coin_hit", 1, 3), span("obj_hit", 1, 4), one("trapcount1"), one("gtrapcount1")},
          {"obj1_taken", "obj40_taken"}};
    // The arguments allow obj_taken1i to obj_taken10i and puzzlesolved1 to puzzlesolved91. i6_hit2
    // is passed as a key of the level's own because the shared "_hit" family does not hold a key
    // ending in "_hit2".
    case 8:
      return LevelRecord{cryptFamilies({"obj_taken6a", "obj_taken53a", "obj_taken53b", "obj_taken53c"}, 10, 91,
                                       {"i6_hit2"}),
                         {"obj_taken1", "obj_taken3i", "obj_taken53a"}};
    // puzzlesolvedin<N> is not covered by the puzzlesolved family, though it begins with the same
    // text: the middle would be "in3", which does not start with a digit. The same goes for
    // puzzlesolvedmain11.
    case 9:
      return LevelRecord{
          {one("arrShownHint2"), span("obj_taken", 1, 56),
           some("puzzlesolved", {{9, 15},
                                 {22, 23},
                                 {28, 34},
                                 {36, 38},
                                 {56, 56},
                                 {58, 58},
                                 {61, 76},
                                 {78, 78},
                                 {80, 81},
                                 {83, 83},
                                 {85, 86}}),
           span("puzzlesolvedin", 1, 9), one("puzzlesolvedmain11"), one("clue_seen7"), one("door1"),
           span("open", 1, 2), some("puzz", {{1, 5}, {7, 7}}, "_mc"),
           some("i", {{1, 7}, {9, 10}, {13, 24}, {26, 29}, {31, 37}, {39, 44}, {46, 46}, {50, 51}, {53, 56}},
                "_hit"),
           some("i", {{1, 1}, {7, 7}, {14, 14}, {20, 20}, {24, 24}, {34, 34}, {39, 39}, {50, 50}, {53, 53}},
                "_hit1"),
           one("gtrapcount1"), one("gameEnterFin")},
          {"obj_taken1", "obj_taken56"}};
    // The family p61 to p65 has no suffix and so does not clash with keys such as puzz1_mc or
    // puzzlesolved1, whose text after "p" is not a number.
    case 10:
      return LevelRecord{
          {one("arrShownHint2"), span("puzzlesolved", 1, 80), span("puzzlesolvedin", 1, 15),
           span("obj_taken", 1, 55), span("i", 1, 43, "_hit"),
           some("i", {{2, 4}, {7, 7}, {21, 21}, {23, 23}, {28, 28}, {34, 34}, {38, 38}}, "_hit1"),
           span("open", 1, 25), one("door"), one("stone"), one("goo"), span("puzz", 1, 5, "_mc"),
           span("p", 61, 65), span("trapcount", 1, 3), span("gtrapcount", 1, 3)},
          {"obj_taken1", "obj_taken43"}};
    // There is no entry for arrShownHint2 here, so that key would be reported as outside; the
    // lists are per level, and a key common elsewhere is not assumed.
    case 11:
      return LevelRecord{{span("obj", 1, 41, "_taken"),
                          some("puzzlesolved", {{1, 1},
                                                {4, 6},
                                                {8, 8},
                                                {11, 16},
                                                {18, 19},
                                                {24, 24},
                                                {28, 28},
                                                {30, 31},
                                                {39, 39},
                                                {44, 46},
                                                {49, 50},
                                                {52, 57},
                                                {61, 61},
                                                {70, 74}}),
                          some("i", {{1, 13}, {15, 19}, {28, 34}, {38, 38}, {40, 45}, {49, 50}}, "_hit"),
                          span("a_hit", 1, 4), span("b_hit", 1, 3), span("c_hit", 1, 3), span("d_hit", 1, 3),
                          span("new_var", 1, 5), one("gtrapcount1")},
                         {"obj1_taken", "obj41_taken"}};
    // Pick-up 52 lies beyond the run of 1 to 46 and is both allowed and required; obj47_taken to
    // obj51_taken are refused.
    case 12:
      return LevelRecord{{one("arrShownHint2"), span("gtrapcount", 1, 2),
                          some("puzzlesolved", {{1, 4},
                                                {6, 8},
                                                {10, 10},
                                                {12, 35},
                                                {37, 45},
                                                {50, 56},
                                                {58, 59},
                                                {61, 66},
                                                {81, 82},
                                                {84, 86},
                                                {88, 90}}),
                          some("i", {{6, 6}, {9, 9}, {13, 13}, {18, 22}, {37, 39}, {46, 46}}, "_hit"),
                          span("diamond_hit", 1, 8), span("diagnal_hit", 1, 3), span("white_hit", 1, 3),
                          span("square_hit", 1, 3), span("horn_hit", 1, 2), span("wheel_hit", 1, 2),
                          span("obj", 1, 46, "_taken"), one("obj52_taken"), one("den"), one("den1")},
                         {"obj1_taken", "obj46_taken", "obj52_taken"}};
    // Level 13's record is made as level 8's.
    case 13:
      // Compared with level 8, the last solved number is 90 instead of 91 and no extra key is
      // passed, so i6_hit2 is refused here.
      return LevelRecord{
          cryptFamilies({"obj_taken19a", "obj_taken33a", "obj_taken42a", "obj_taken48a", "obj_taken52a"}, 10, 90),
          {"obj_taken1", "obj_taken1i", "obj_taken81", "puzzlesolved70"}};
    // Level 14's record is made as level 13's.
    case 14:
      // Examined items run to 11 here, which admits obj_taken11i. Of the lettered pick-ups only
      // obj_taken75b is required; the other three are merely allowed.
      return LevelRecord{cryptFamilies({"obj_taken21a", "obj_taken22a", "obj_taken75a", "obj_taken75b"}, 11, 90),
                         {"obj_taken2", "obj_taken78", "obj_taken2i", "obj_taken5i", "obj_taken75b"}};
    // The bare "door" and the numbered door1 and door9 are separate exact keys, so door2 is
    // refused. puzzlesolvedin skips 4, and puzzlesolvedmain takes just 1, 3, 4 and 6.
    case 15:
      return LevelRecord{{one("arrShownHint2"), one("gtrapcount1"), one("trapcount1"),
                          some("puzzlesolved", {{1, 2},
                                                {4, 4},
                                                {10, 13},
                                                {16, 23},
                                                {26, 29},
                                                {31, 32},
                                                {35, 39},
                                                {41, 41},
                                                {43, 45},
                                                {47, 48},
                                                {51, 51},
                                                {55, 56},
                                                {58, 59},
                                                {61, 64},
                                                {78, 78},
                                                {81, 82}}),
                          some("puzzlesolvedin", {{1, 3}, {5, 8}}), some("puzzlesolvedmain", {{1, 1}, {3, 4}, {6, 6}}),
                          some("i", {{1, 7}, {10, 15}, {17, 18}, {20, 24}, {26, 31}, {35, 47}}, "_hit"),
                          some("i", {{2, 2}, {10, 10}, {15, 15}, {35, 35}, {37, 37}, {43, 43}}, "_hit1"),
                          span("obj_taken", 1, 47), span("puzz", 1, 6, "_mc"), one("door"), one("door1"),
                          one("door9"), one("open1"), one("gameEnterFin")},
                         {"obj_taken1", "obj_taken47", "puzzlesolved78"}};
    // The empty second list means that no key is required of this level; the families still limit
    // what its record may hold.
    case 16:
      return LevelRecord{{some("puzzlesolved", {{1, 7},
                                                {10, 10},
                                                {14, 14},
                                                {16, 22},
                                                {24, 30},
                                                {34, 38},
                                                {40, 45},
                                                {49, 50},
                                                {54, 54},
                                                {56, 56},
                                                {58, 64},
                                                {70, 74}}),
                          some("i", {{1, 13}, {30, 30}, {33, 33}, {40, 40}, {42, 44}}, "_hit"),
                          span("a_hit", 1, 3), span("b_hit", 1, 4), span("c_hit", 1, 2), span("d_hit", 1, 4),
                          span("e_hit", 1, 3), span("f_hit", 1, 4), span("g_hit", 1, 3), span("new_var", 1, 5),
                          span("obj", 1, 49, "_taken"), one("gtrapcount3"), one("trapcount3")},
                         {}};
    // Close to the crypt levels' set but spelled out, since cryptFamilies would leave out
    // obj_taken55 and i65_hit, both held here, and would let in arrShownHint2, which is not.
    case 17:
      return LevelRecord{{one("trapcount1"),
                          one("gtrapcount1"),
                          span("obj_taken", 1, 85),
                          one("obj_taken18a"),
                          one("obj_taken44a"),
                          one("obj_taken45a"),
                          one("obj_taken54a"),
                          one("obj_taken54b"),
                          one("obj_taken54c"),
                          one("obj_taken54d"),
                          one("obj_taken69a"),
                          one("obj_taken70a"),
                          span("obj_taken", 1, 11, "i"),
                          one("obj_taken5ii"),
                          span("i", 1, 85, "_hit"),
                          span("puzzlesolved", 1, 90),
                          some("num", {{1, 77}, {211, 212}}, "_corrected"),
                          span("bgvar", 1, 10),
                          span("inervar", 1, 10),
                          one("inervar2a"),
                          span("clue_seen", 1, 10),
                          span("puzvar", 1, 10),
                          span("clue", 1, 10, "_saw"),
                          span("promovar", 1, 2),
                          one("gameEnterFin")},
                         {"obj_taken1", "obj_taken18a", "obj_taken70", "obj_taken70a"}};
    // Level 18's record as its description declares it: every family whole, flags written only
    // when set; the trap's counts as text.
    case 18:
      // "_hit" and "_hit1" cover the same 56 numbers, so both forms are allowed for each. The
      // doors are numbered 1 to 3, and the bare "door" of some other levels is refused.
      return LevelRecord{{one("arrShownHint2"), one("trapcount1"), one("gtrapcount1"), span("obj_taken", 1, 56),
                          span("puzzlesolved", 1, 83), span("puzzlesolvedin", 1, 15), span("open", 1, 25),
                          span("i", 1, 56, "_hit"), span("i", 1, 56, "_hit1"), span("puzz", 1, 7, "_mc"),
                          span("door", 1, 3)},
                         {"obj_taken1", "obj_taken55", "obj_taken56"}};
    // The trap counters carry the number 3 here, so trapcount1 would be refused. Among the solved
    // flags 99 and 100 are gaps between the run to 98 and the required 101.
    case 19:
      return LevelRecord{{one("arrShownHint2"),
                          one("trapcount3"),
                          one("gtrapcount3"),
                          span("obj", 1, 46, "_taken"),
                          some("puzzlesolved", {{1, 6},
                                                {9, 10},
                                                {12, 13},
                                                {18, 21},
                                                {23, 23},
                                                {26, 32},
                                                {34, 34},
                                                {36, 37},
                                                {39, 43},
                                                {45, 46},
                                                {48, 48},
                                                {50, 53},
                                                {56, 57},
                                                {59, 59},
                                                {64, 64},
                                                {66, 66},
                                                {68, 70},
                                                {72, 72},
                                                {78, 78},
                                                {80, 80},
                                                {82, 82},
                                                {84, 84},
                                                {86, 86},
                                                {88, 88},
                                                {90, 98},
                                                {101, 101}}),
                          some("i", {{4, 12}, {14, 14}, {16, 16}, {20, 20}, {29, 29}, {43, 43}, {45, 45}}, "_hit"),
                          span("iron_hit", 1, 4), span("buff_hit", 1, 3), span("star_hit", 1, 4),
                          span("round_hit", 1, 3), span("wood_hit", 1, 2), one("puz1_var1"), one("puz2_var2"),
                          one("puz3_var3"), one("puz4_var4"), one("puz5_var5"), one("gameEnterFin")},
                         {"obj1_taken", "obj43_taken", "puzzlesolved70", "puzzlesolved101"}};
    // Level 22's flags are written only when set; its trap counts as text.
    case 22:
      // The solved numbers are broken up to the end: 99, 103 and 111 to 119 are refused, while the
      // required 107 lies in the range 104 to 110. Pick-up 36 is missing from the obj ranges.
      return LevelRecord{
          {one("arrShownHint2"), one("trapcount3"), one("gtrapcount3"), one("gameEnterFin"),
           some("puzzlesolved", {{1, 3},   {5, 5},     {7, 8},     {10, 22},  {24, 25}, {27, 27}, {29, 35},
                                 {39, 42}, {44, 46},   {48, 48},   {50, 56},  {58, 58}, {61, 62}, {65, 65},
                                 {67, 68}, {70, 75},   {77, 78},   {82, 82},  {84, 84}, {86, 86}, {88, 88},
                                 {90, 98}, {100, 102}, {104, 110}, {120, 121}}),
           some("i", {{5, 5}, {11, 11}, {14, 14}, {20, 21}, {27, 27}, {34, 34}, {37, 38}, {42, 44}}, "_hit"),
           span("star_hit", 1, 4), span("iron_hit", 1, 5), span("round_hit", 1, 4), span("steel_hit", 1, 3),
           span("diamond_hit", 1, 2), span("btn_hit", 1, 3), one("puz1_var1"), one("puz2_var2"),
           one("puz3_var3"), one("puz4_var4"), one("puz5_var5"), some("obj", {{1, 35}, {37, 46}}, "_taken")},
          {"obj1_taken", "obj46_taken", "puzzlesolved107"}};
    // puzzlesolvedmain11 is both a family and a required key, as an exact entry only allows a key
    // and does not demand it.
    case 21:
      return LevelRecord{{one("trapcount1"), one("gtrapcount1"), span("obj_taken", 1, 57),
                          some("puzzlesolved", {{1, 83}}), one("puzzlesolvedmain11"),
                          span("puzzlesolvedin", 1, 16),
                          some("i", {{7, 14}, {17, 19}, {23, 24}, {28, 28}, {31, 33}, {38, 51}, {54, 54}, {57, 57}},
                               "_hit"),
                          some("i", {{8, 8}, {13, 13}, {23, 23}, {28, 28}, {38, 38}, {40, 40}, {43, 43}, {49, 49}},
                               "_hit1"),
                          span("door", 1, 3), span("puzz", 1, 7, "_mc"), span("open", 1, 4)},
                         {"obj_taken1", "obj_taken57", "puzzlesolved83", "puzzlesolvedmain11"}};
    // i48_hit and puzzlesolved77 show that the required list is not limited to pick-ups. new_var
    // skips 2, so new_var2 is refused.
    case 23:
      return LevelRecord{{some("puzzlesolved", {{1, 6}, {9, 14}, {16, 16}, {18, 20}, {23, 23}, {27, 31}, {34, 34},
                                                {36, 36}, {40, 40}, {43, 44}, {46, 48}, {61, 61}, {70, 70},
                                                {72, 79}}),
                          some("i", {{2, 7}, {10, 13}, {15, 22}, {27, 27}, {30, 38}, {40, 48}}, "_hit"),
                          span("obj", 1, 38, "_taken"), span("a_hit", 1, 3), span("b_hit", 1, 4),
                          span("c_hit", 1, 3), span("tp", 1, 6, "_hit"), one("pu1"), some("new_var", {{1, 1}, {3, 9}})},
                         {"obj1_taken", "obj38_taken", "puzzlesolved77", "i48_hit"}};
    // The trap counters have no number here and are exact keys. i22a_hit and i22b_hit are listed
    // singly because a letter follows the digits, while i22_hit comes from the run of 1 to 40.
    case 24:
      return LevelRecord{{one("trapcount"), one("gtrapcount"), some("obj", {{1, 49}}, "_taken"),
                          span("puzzlesolved", 1, 101), span("puzzlesolvedin", 1, 10),
                          some("i", {{1, 40}, {46, 46}}, "_hit"), one("i22a_hit"), one("i22b_hit"),
                          some("i", {{5, 6}, {12, 12}, {16, 16}, {21, 21}, {23, 23}, {34, 34}}, "_hit1"),
                          span("coin_hit", 1, 2), span("diamond_hit", 1, 4), span("iron_hit", 1, 5),
                          span("btn_hit", 1, 3), span("buff_hit", 1, 3), span("yellobtn_hit", 1, 3),
                          span("star_hit", 1, 4), span("goldround_hit", 1, 4), span("s_hit", 1, 5),
                          span("round_hit", 1, 4), span("wood_hit", 1, 2), span("steel_hit", 1, 2),
                          span("open", 1, 24), span("puzz", 1, 5, "_mc"), one("pra_var3"), one("pra_var4"),
                          span("p", 61, 65), one("puz1_var1"), one("puz2_var2"), one("puz3_var3"),
                          one("puz4_var4"), one("puz5_var5")},
                         {"obj1_taken", "obj46_taken", "puzzlesolved101"}};
    // The lettered flags go from h_hit to j_hit, so i_hit1 is refused here though level 4 allows
    // it. The required obj55_taken and i53_hit rest on the single-number ranges {55, 55} and {53,
    // 53}; dropping one of those would make the entry contradict itself.
    case 25:
      return LevelRecord{{some("obj", {{1, 52}, {55, 55}}, "_taken"),
                          some("puzzlesolved", {{3, 5}, {9, 12}, {14, 15}, {17, 19}, {21, 24}, {26, 30}, {32, 34},
                                                {36, 36}, {40, 42}, {44, 45}, {47, 48}, {50, 55}, {63, 63},
                                                {70, 74}, {80, 82}}),
                          some("i", {{1, 16}, {25, 25}, {38, 38}, {40, 48}, {53, 53}}, "_hit"),
                          span("a_hit", 1, 3), span("b_hit", 1, 2), span("c_hit", 1, 3), span("d_hit", 1, 2),
                          span("e_hit", 1, 3), span("f_hit", 1, 4), span("g_hit", 1, 3), span("h_hit", 1, 3),
                          span("j_hit", 1, 2), span("new_var", 1, 5), one("pu1"), one("promo_var1"),
                          one("promo_var2")},
                         {"obj1_taken", "obj52_taken", "obj55_taken", "puzzlesolved74", "i53_hit"}};
    // The minimal level keeps nothing of its own.
    case 20:
      // Two empty lists are still a description: the optional has a value, and inFamilies then
      // refuses every key against it, leaving only the engine's keys for this level.
      return LevelRecord{{}, {}};
    default:
      // Differs from level 20's empty record: a caller must test the optional before reading it,
      // and can so tell a level with no entry from one with no keys.
      return std::nullopt;
  }
}

}  // namespace testsupport
