#pragma once
// A board asleep until its clue says on its `<clip>_unarmed` sign where that clue lies: checked
// against the level's own tables, from where its flag is set to the room the sign must name.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/clip_util.h"
#include "engine/level_description.h"
#include "platform/package/package_reader.h"
#include "support/package_text.h"

namespace testsupport {

// The scene a view leads back to ("main3" for a close-up of main3, through any close-ups it lies
// in); "" for a view no scene leads to (an item view).
inline std::string sceneBehind(const engine::LevelSpec& spec, std::string view) {
  std::set<std::string> seen;
  while (!view.empty() && seen.insert(view).second) {
    if (view.rfind("main", 0) == 0) return view;
    std::string back;
    for (const auto& r : spec.views)
      if (r.label == view) back = r.back;
    view = back;
  }
  return "";
}

// The rooms where what sets `flag` lies: a view that sets it on arrival or a paper opened there by
// a tap, and, where that view is an item's, the scenes the item lies in or is handed out in.
inline std::set<std::string> roomsSetting(const engine::LevelSpec& spec, const std::string& flag) {
  std::set<std::string> views;
  for (const auto& r : spec.views)
    for (const auto& s : r.sets)
      if (s.flag == flag) views.insert(r.label);
  for (const auto& [_, p] : spec.puzzles)
    if (p.clickOpen == flag) views.insert(p.view);
  std::set<std::string> rooms;
  for (const auto& v : views) {
    bool itemView = false;
    for (const auto& e : spec.examine) {
      if (e.view != v) continue;
      itemView = true;
      for (const auto& r : spec.views)
        for (const auto& p : r.pickUps)
          if (p.item == e.item) rooms.insert(sceneBehind(spec, r.label));
      for (const auto& [_, p] : spec.puzzles)
        for (int i : p.rewards)
          if (i == e.item) rooms.insert(sceneBehind(spec, p.view));
      for (const auto& [_, g] : spec.gates)
        for (int i : g.rewards)
          if (i == e.item) rooms.insert(sceneBehind(spec, g.view));
    }
    if (!itemView) rooms.insert(sceneBehind(spec, v));
  }
  rooms.erase("");
  return rooms;
}

// What is wrong with the signs of the level's sleeping boards (timeline `timeline` of `pkg`): one
// line per board whose clue lies in no single room of the tables, whose sign is missing, or whose
// English words name another room ("Room 3." for main3).
inline std::vector<std::string> sleeperSignFaults(const engine::LevelSpec& spec,
                                                  const platform::PackageDef& pkg,
                                                  const std::string& timeline) {
  std::vector<std::string> faults;
  for (const auto& p : spec.skippables) {
    if (p.dormantUntil.empty()) continue;
    const auto rooms = roomsSetting(spec, p.dormantUntil);
    if (rooms.size() != 1) {
      faults.push_back(p.view + ": " + p.dormantUntil + " is set in " + std::to_string(rooms.size()) +
                       " rooms");
      continue;
    }
    const std::string sign = symbolOnLabel(pkg, timeline, p.view, p.clip + engine::UNARMED_SIGN);
    const auto words = pkg.captions.find(sign);
    if (sign.empty() || words == pkg.captions.end()) {
      faults.push_back(p.view + ": no worded sign " + p.clip + engine::UNARMED_SIGN);
      continue;
    }
    const std::string english = words->second.texts.at("english");
    const std::string room = "Room " + rooms.begin()->substr(4) + ".";
    if (english.find(room) == std::string::npos)
      faults.push_back(p.view + ": \"" + english + "\" does not name " + room);
  }
  return faults;
}

}  // namespace testsupport
