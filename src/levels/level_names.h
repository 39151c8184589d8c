#pragma once
// Numbered names as the levels' tables spell them: "puzzlesolved12", "obj7_taken", "q1".."q9".
#include <string>
#include <vector>

namespace levels {

inline std::string n(const std::string& prefix, int k, const std::string& suffix = "") {
  return prefix + std::to_string(k) + suffix;
}

// A close-up's name ("zoom12") and the flag of an item taken ("obj7_taken").
inline std::string zoom(int k) {
  return n("zoom", k);
}

inline std::string taken(int item) {
  return n("obj", item, "_taken");
}

// A hint button's name, its number in two digits at least ("mcHint_07", "mcHint_12").
inline std::string hint(int k) {
  return (k < 10 ? "mcHint_0" : "mcHint_") + std::to_string(k);
}

// The flags and clips most levels name by number: a puzzle solved ("puzzlesolved12"), its clue
// seen ("puzzlesolvedin12"), an item used on its target ("i7_hit"), an item taken where the level
// numbers it after its place ("obj_taken7"), and a close-up's puzzle clip ("puz12" or "puzz12",
// as the level's package spells it).
inline std::string solved(int k) {
  return n("puzzlesolved", k);
}

inline std::string solvedIn(int k) {
  return n("puzzlesolvedin", k);
}

inline std::string hit(int item) {
  return n("i", item, "_hit");
}

inline std::string objTaken(int k) {
  return n("obj_taken", k);
}

inline std::string puz(int k) {
  return n("puz", k);
}

inline std::string puzz(int k) {
  return n("puzz", k);
}

inline std::vector<std::string> range(const std::string& prefix, int from, int to,
                                      const std::string& suffix = "") {
  std::vector<std::string> out;
  for (int k = from; k <= to; ++k) out.push_back(n(prefix, k, suffix));
  return out;
}

// The children of a clip that hand out its rewards: "mc" for one, "mc1".."mc<count>" for more.
inline std::vector<std::string> rewardChildren(int count) {
  if (count == 1) return {"mc"};
  return range("mc", 1, count);
}

}  // namespace levels
