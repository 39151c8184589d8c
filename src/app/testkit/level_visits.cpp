/*
 * Works out which labels of a level timeline to visit, which flags its tables mention, and the
 * walkthrough text that leads into it. Nothing here keeps state or plays the game: the functions
 * read tables or return strings for a walkthrough to run. The scripts follow one another:
 * toHubScript ends on the hub, openLevelScript goes from there to the level's title, and
 * playFromTitleScript goes on to main1.
 */
#include "app/testkit/level_visits.h"

#include <algorithm>
#include <utility>

#include "engine/arms/arms.h"
#include "engine/views/views.h"

namespace app {

namespace {
// Level icons on one page of the hub's strip.
constexpr int ICONS_PER_PAGE = 4;
}  // namespace

// An empty result makes the contact sheet run skip its final move; a label returned here is also
// taken out of its ordinary visits.
std::string leavingLabel(int level) {
  switch (level) {
    case 16:
      return "main10";
    case 25:
      return "main11";
    default:
      return {};
  }
}

bool isEntryOrEndingScreen(const std::string& label) {
  return label == "add" || label == "start" || label == "inst" || label == "cong";
}

std::vector<std::string> visitLabels(const platform::Clip& timeline) {
  // The frame comes first in the pair so that the sort follows the timeline; labels on the same
  // frame fall back to name order.
  std::vector<std::pair<int, std::string>> byFrame;
  for (const auto& [name, frame] : timeline.labels())
    if (!isEntryOrEndingScreen(name)) byFrame.emplace_back(frame, name);
  std::sort(byFrame.begin(), byFrame.end());
  std::vector<std::string> out;
  for (auto& [frame, name] : byFrame) out.push_back(std::move(name));
  return out;
}

std::set<std::string> tableFlags(const engine::Views& v, const engine::arms::Arms* arms) {
  std::set<std::string> out;
  // Fields holding a single flag go through condFlags too, so the set holds the keys it gives,
  // once each however many rows share them.
  auto add = [&](const std::string& cond) {
    for (auto& key : engine::condFlags(cond)) out.insert(key);
  };
  for (const auto& [label, row] : v.rows()) {
    for (const auto& r : row.relays) add(r.when);
    for (const auto& f : row.sets) {
      add(f.flag);
      add(f.when);
    }
    for (const auto& st : row.states) add(st.flag);
    for (const auto& t : row.hideWhen) add(t.when);
    for (const auto& t : row.showWhen) add(t.when);
    for (const auto& f : row.frames) add(f.when);
    for (const auto& h : row.hints) add(h.when);
    for (const auto& p : row.pickUps) {
      add(p.flag);
      add(p.when);
    }
    add(row.lockWhen);
  }
  // With null arms the puzzle and door flags are left out and the rest still counts.
  if (arms) {
    for (const auto& [clip, row] : arms->puzzles.rows()) add(row.solved);
    for (const auto& [clip, gate] : arms->puzzles.gates()) {
      add(gate.solved);
      add(gate.gate);
    }
    for (const auto& d : arms->doors.doors()) {
      add(d.flag);
      add(d.when);
    }
  }
  for (const auto& r : v.drops.rules) {
    add(r.flag);
    add(r.guard);
  }
  for (const auto& s : v.drops.sockets) {
    add(s.solvedFlag);
    for (const auto& socket : s.sockets) add(socket.flag);
  }
  for (const auto& e : v.nav.options.extras) add(e.when);
  for (const auto& r : v.reconsume) add(r.when);
  return out;
}

std::string toHubScript(int language) {
  return "wait-until . label Title within 20000\n"
         "tap Titlecontinue\n"
         "tap langPicker.l" +
         std::to_string(language) +
         "\n"
         "tap Titlecontinue\n"
         "expect . label Levels\n";
}

std::string openLevelScript(int level) {
  std::string s;
  // Integer division on a zero-based level: 4 gives 3 / 4 = 0 turns, 5 gives 1, 25 gives 6. Turns
  // are counted from the first page, so the strip must stand there when the script starts.
  const int turns = (level - 1) / ICONS_PER_PAGE;
  if (turns > 0) s += std::to_string(turns) + "x tap game1.L2\n";
  s += "tap game1.icon_clip1.a" + std::to_string(level) +
       "\n"
       "tap game1.icon_clip2\n"
       "wait-until game1.gameMc label start within 10000\n";
  return s;
}

std::string playFromTitleScript() {
  return "tap game1.gameMc.btnPlay\n"
         "tap game1.gameMc.backbtn\n"
         "wait-until game1.gameMc label main1 within 30000\n"
         "settle\n";
}

std::string enterLevelScript(int level) {
  return openLevelScript(level) + playFromTitleScript();
}

}  // namespace app
