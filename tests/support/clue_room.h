#pragma once
// Where the clue that sets a flag is found, read from a built level's own tables: the room a
// player must go to for it, as a sign that sends the player there must name it.
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/arms.h"
#include "engine/clip_util.h"
#include "engine/views/views.h"
#include "support/package_text.h"
#include "support/room_numbers.h"

namespace testsupport {

class ClueRooms {
 public:
  // `laidByCode` {item: room}: the items the level's own code lays in a room, which no table places.
  explicit ClueRooms(const engine::Agamecontainer& level, std::map<int, int> laidByCode = {})
      : level_(level), laidByCode_(std::move(laidByCode)) {}

  // The room an item is found in: where it lies, else where the clip that hands it out stands;
  // 0 for none.
  int ofItem(int item, int depth = 0) const {
    if (depth > 16) return 0;
    if (auto it = laidByCode_.find(item); it != laidByCode_.end()) return it->second;
    for (const auto& [label, row] : level_.views().rows())
      for (const auto& p : row.pickUps)
        if (p.item == item) return ofView(label, depth + 1);
    for (const auto& [clip, row] : level_.arms().puzzles.rows())
      for (int r : row.rewards)
        if (r == item) return ofView(row.view, depth + 1);
    for (const auto& [clip, g] : level_.arms().puzzles.gates())
      for (int r : g.rewards)
        if (r == item) return ofView(g.view, depth + 1);
    return 0;
  }

  // The room a view belongs to, as a player reads it (shownRoom's): a scene itself, a close-up by
  // its ways back, an item's view by the room that item is found in; 0 for none.
  int ofView(const std::string& view, int depth = 0) const {
    std::set<std::string> seen;
    for (std::string v = view; !v.empty() && seen.insert(v).second;) {
      if (int n = sceneNumber(v)) return shownRoom(level_, n);
      for (const auto& e : level_.views().examine)
        if (e.view == v) return ofItem(e.item, depth + 1);
      auto it = level_.views().rows().find(v);
      if (it == level_.views().rows().end()) return 0;
      v = it->second.back;
    }
    return 0;
  }

  // The rooms where what sets `flag` lies: a view that sets it on arrival or a clip whose opening
  // sets it, else a clip whose solve does. A clip that shares its solved flag with a view seen
  // first (one that plays only once that view was seen) is no clue of its own.
  std::set<int> ofClue(const std::string& flag) const {
    std::set<int> rooms;
    for (const auto& [label, row] : level_.views().rows())
      for (const auto& s : row.sets)
        if (s.flag == flag) rooms.insert(ofView(label));
    for (const auto& [clip, row] : level_.arms().puzzles.rows())
      if (row.clickOpen == flag) rooms.insert(ofView(row.view));
    if (!rooms.empty()) return rooms;
    for (const auto& [clip, row] : level_.arms().puzzles.rows())
      if (row.solved == flag) rooms.insert(ofView(row.view));
    return rooms;
  }

 private:
  static int sceneNumber(const std::string& label) {
    if (label.rfind("main", 0) != 0 || label.size() == 4) return 0;
    for (size_t i = 4; i < label.size(); ++i)
      if (!std::isdigit((unsigned char)label[i])) return 0;
    return std::stoi(label.substr(4));
  }

  const engine::Agamecontainer& level_;
  std::map<int, int> laidByCode_;
};

// Whether `text` names room `room` as a whole number after `before` ("Room 1" is not in "Room 12").
inline bool namesRoom(const std::string& text, const std::string& before, int room) {
  const std::string want = before + std::to_string(room);
  for (auto i = text.find(want); i != std::string::npos; i = text.find(want, i + 1)) {
    const auto end = i + want.size();
    const bool digitBefore = before.empty() && i > 0 && std::isdigit((unsigned char)text[i - 1]);
    if (!digitBefore && (end == text.size() || !std::isdigit((unsigned char)text[end]))) return true;
  }
  return false;
}

// What is wrong with the signs of the level's boards asleep until a clue (`<clip>_unarmed` on the
// board's close-up of the timeline `symbol`): a board with none, a sign not worded in every
// language, or one whose words name another room than the one room its clue lies in; a level
// whose boards never sleep has nothing to sign, which is a fault of the test that asked.
inline std::vector<std::string> sleepingBoardSignFaults(const engine::Agamecontainer& level,
                                                        const platform::PackageDef& pkg, const std::string& symbol,
                                                        const ClueRooms& rooms) {
  std::vector<std::string> faults;
  int asleep = 0;
  for (const auto& [k, p] : level.arms().skip.puzzles()) {
    if (p.dormantUntil.empty()) continue;
    ++asleep;
    const std::string at = p.view + ": " + p.clip + " (asleep until " + p.dormantUntil + ")";
    const auto clue = rooms.ofClue(p.dormantUntil);
    if (clue.size() != 1 || *clue.begin() == 0) {
      faults.push_back(at + ": its clue lies in no one room");
      continue;
    }
    const int room = *clue.begin();
    const std::string sign = symbolOnLabel(pkg, symbol, p.view, p.clip + engine::UNARMED_SIGN);
    const auto* words = sign.empty() ? nullptr : pkg.caption("", "", sign);
    if (!words) {
      faults.push_back(at + ": no worded sign");
      continue;
    }
    const auto english = words->texts.find("english");
    if (english == words->texts.end() || !namesRoom(english->second, "Room ", room))
      faults.push_back(at + ": " + sign + " does not name Room " + std::to_string(room));
    if (words->texts.size() != 17) faults.push_back(at + ": " + sign + " is not worded in every language");
    for (const auto& [language, text] : words->texts)
      if (!namesRoom(text, "", room)) faults.push_back(at + ": " + sign + " in " + language + ": " + text);
  }
  if (asleep == 0) faults.push_back("no board sleeps until a clue");
  return faults;
}

}  // namespace testsupport
