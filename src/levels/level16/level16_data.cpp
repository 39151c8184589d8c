#include "levels/level16/level16_data.h"

#include <algorithm>
#include <set>

#include "engine/challenge/challenge_row.h"
#include "engine/views/table_forms.h"
#include "levels/level_names.h"

namespace levels::level16 {

using engine::hide;
using engine::hideAll;

namespace {
std::string solved(int k) {
  return levels::n("puzzlesolved", k);
}
std::string bothTaken(std::initializer_list<int> items) {
  std::string c;
  for (int k : items) c += (c.empty() ? "" : "&") + levels::taken(k);
  return c;
}
}  // namespace

const std::vector<std::string>& strInventoryObject() {
  static const std::vector<std::string> captions = [] {
    std::vector<std::string> c(ITEM_COUNT + 1, "Symbol");
    auto put = [&](int from, int to, const char* caption) {
      for (int f = from; f <= to; ++f) c[size_t(f)] = caption;
    };
    // Spelled as the record's captions are stored, their slips included.
    c[0] = "";
    c[1] = "Shavel";
    c[2] = "Umbrella";
    c[3] = "Rod";
    put(4, 11, "Symobl");
    put(13, 15, "Symobl");
    put(16, 17, "Star");
    c[18] = "Wheel";
    c[19] = "Plam Script";
    c[20] = "lever";
    put(21, 25, "Pot");
    put(26, 29, "Symobl");
    c[32] = "Strick";
    put(33, 34, "Skull");
    c[36] = "Puzzel piece";
    c[37] = "Knife";
    c[47] = "Fire Strick";
    c[49] = "";
    return c;
  }();
  return captions;
}

const std::vector<PlatformWindow>& jumpWindows(int jump) {
  static const std::vector<PlatformWindow> windows[JUMPS] = {
      {{1, {{135, 144}}}},
      {{1, {{40, 97}}}, {2, {{1, 25}, {30, 90}}}},
      {{2, {{45, 80}}}, {3, {{108, 124}, {1, 8}}}},
      {{3, {{50, 70}}}, {4, {{57, 82}}}},
      // Platform 4 is not looked at on the fifth jump.
      {{5, {{1, 15}, {73, 100}}}},
      {{5, {{25, 43}}}, {6, {{1, 10}, {61, 70}}}},
      {{6, {{25, 41}}}},
  };
  static const std::vector<PlatformWindow> none;
  return jump >= 1 && jump <= JUMPS ? windows[jump - 1] : none;
}

bool jumpSucceeds(int jump, const PlatformFrames& frames) {
  const auto& windows = jumpWindows(jump);
  if (windows.empty()) return false;
  return std::all_of(windows.begin(), windows.end(), [&](const PlatformWindow& w) {
    const int f = frames[size_t(w.platform)];
    return std::any_of(w.ranges.begin(), w.ranges.end(),
                       [f](const FrameRange& r) { return f >= r.first && f <= r.last; });
  });
}

engine::arms::TrapLives forestTrap() {
  // Lives never run out; the skip from the third failure ends the level and sets no flag.
  return {.view = "main9",
          .lives = "trapcount3",
          .startLives = 5,
          .failures = TRAP_FAILURES,
          .panel = "Forest1_trap.txt",
          .tryButton = "tryagain",
          .translated = {"trapouttxt", "tryagain"},
          .skipButton = "Forest1_trap.tskip1",
          .repairFailures = true};
}

std::vector<engine::ViewRow> viewRows() {
  const auto t = [](int k) { return levels::taken(k); };
  const engine::SceneHides hides = {
      {1,
       {hideAll({"zoom1", "zoom2", "zoom3", "zoom4"}, solved(5)), hide("zoom7", t(2)), hide("zoom9", t(5)),
        hideAll({"zoom11", "obj7"}, t(7)), hideAll({"zoom12", "obj8"}, t(8)), hide("zoom66", t(11))}},
      {2,
       {hideAll({"zoom6", "obj1"}, t(1)), hideAll({"zoom13", "obj9"}, t(9)),
        hideAll({"zoom17", "zoom18"}, solved(36)), hide("zoom5", t(4)), hide("zoom65", t(3)),
        hide("zoom10", t(6)), hide("zoom14", t(10))}},
      {3,
       {hide("zoom19", solved(20)), hide("zoom24", solved(25)), hide("zoom30", t(19)),
        hide("zoom34", solved(36)), hideAll({"zoom39", "obj29"}, t(29)), hideAll({"zoom46", "obj34"}, t(34)),
        hideAll({"zoom47", "obj35"}, t(35)), hideAll({"zoom43", "zoom44"}, solved(50)),
        hide("zoom63", t(47))}},
      {4,
       {hide("zoom21", solved(22)), hide("zoom26", t(15)), hide("zoom36", t(27)), hide("zoom37", t(28)),
        hideAll({"zoom40", "obj30"}, t(30)), hide("zoom48", solved(50)), hide("zoom56", t(41)),
        hideAll({"zoom64", "obj49"}, t(49))}},
      {5,
       {hide("zoom29", t(18)), hide("zoom35", solved(36)), hide("zoom41", t(31)),
        hideAll({"zoom45", "obj33"}, t(33)), hide("zoom54", t(40)), hide("zoom61", bothTaken({44, 45})),
        hide("zoom62", t(46)), hideAll({"zoom51", "obj37"}, t(37))}},
      {6,
       {hide("zoom22", t(13)), hide("zoom28", t(17)), hide("zoom42", t(32)), hide("zoom50", t(36)),
        hide("zoom53", solved(54))}},
      {7,
       {hide("zoom20", t(12)), hide("zoom25", solved(26)), hide("zoom38", solved(37)),
        hide("zoom49", solved(50)), hide("zoom55", solved(56)), hide("zoom57", solved(58)),
        hide("zoom60", t(43))}},
      {8,
       {hide("zoom23", t(14)), hide("zoom31", t(20)), hide("zoom58", t(42)), hide("zoom59", solved(60)),
        hide("zoom27", t(16))}}};
  auto rows = engine::sceneRows(8, hides);

  engine::ViewRow trap;
  trap.label = "main9";
  rows.push_back(std::move(trap));

  // The relays of the skippable puzzles: a solved puzzle leads to its gate, an unsolved one back to
  // the room that holds the gate.
  struct RelayRow {
    int scene, puzzle;
    const char *gate, *room;
  };
  static const RelayRow relays[] = {{11, 71, "zoom15", "main1"},
                                    {12, 70, "zoom8", "main2"},
                                    {13, 72, "zoom32", "main5"},
                                    {14, 73, "zoom33", "main5"},
                                    {15, 74, "zoom52", "main8"}};
  for (const auto& r : relays) {
    engine::ViewRow row;
    row.label = levels::n("main", r.scene);
    row.relays = {{.when = solved(r.puzzle), .to = r.gate}, {.when = "", .to = r.room}};
    rows.push_back(std::move(row));
  }
  // The leaving frame: it leaves the level and never becomes the resume point.
  engine::ViewRow leaving;
  leaving.label = "main10";
  leaving.kind = engine::ViewKind::Story;
  rows.push_back(std::move(leaving));
  return rows;
}

std::vector<std::string> booleanKeys() {
  std::set<std::string> keys;
  for (int k :
       {1,  2,  3,  4,  5,  6,  7,  10, 14, 16, 17, 18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 29, 30, 34, 35,
        36, 37, 38, 40, 41, 42, 43, 44, 45, 49, 50, 54, 56, 58, 59, 60, 61, 62, 63, 64, 70, 71, 72, 73, 74})
    keys.insert(solved(k));
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 30, 33, 40, 42, 43, 44})
    keys.insert(levels::n("i", k, "_hit"));
  const std::pair<const char*, int> sockets[] = {{"a_hit", 3}, {"b_hit", 4}, {"c_hit", 2}, {"d_hit", 4},
                                                 {"e_hit", 3}, {"f_hit", 4}, {"g_hit", 3}};
  for (const auto& [prefix, count] : sockets)
    for (int k = 1; k <= count; ++k) keys.insert(levels::n(prefix, k));
  for (int k = 1; k <= 5; ++k) {
    keys.insert(levels::n("new_var", k));
    keys.insert(levels::n("chall_var", k));
  }
  for (int f = 1; f <= ITEM_COUNT; ++f) keys.insert(levels::taken(f));
  return {keys.begin(), keys.end()};
}

engine::LevelSpec levelSpec() {
  engine::LevelSpec spec;
  spec.options.level = LEVEL;
  spec.options.slotCount = SLOT_COUNT;
  // The instructions lead into the intro story, which leads on into play.
  spec.options.instBackTarget = "promopg";
  spec.options.playBarTextsAfterStart = true;
  spec.strip.captions = strInventoryObject();
  spec.nav.lastScene = 15;
  spec.rewardKey = [](int item) { return levels::taken(item); };
  // The move challenge on zoom66's token board, the timed one on zoom67's rings. A re-entered move
  // challenge counts from 100 and still pays once a solve meets the test.
  auto& row = spec.challenge.emplace(engine::challengeRow(LEVEL).value());
  row.moveSolved = solved(71);
  row.timedSolved = solved(72);
  row.moveNoRewardMs = 300;
  row.timedNoRewardMs = 100;
  row.paysAfterLoss = true;
  // Examined items open their item view instead of being dragged.
  spec.examine = {{2, "iner1", ""}, {33, "iner2", ""}, {20, "iner3", ""}};
  for (int item : {11, 40, 42, 43, 44}) spec.examine.push_back({item, "iner4", ""});
  for (int item = 22; item <= 26; ++item) spec.examine.push_back({item, "iner5", ""});
  // The skull leaves the strip once the symbol inside it (taken in iner2) is out.
  spec.reconsume = {{"obj48_taken", 33}};
  spec.reconsumeOnClose = true;
  spec.views = viewRows();
  // "sg1" has a story clip of its own, but nothing leads there.
  spec.labels = {{"promopg", engine::ViewKind::Story}, {"sg1", engine::ViewKind::Story}};
  // The item views; iner6 to iner10 are frames nothing leads to.
  for (int k = 1; k <= 10; ++k) spec.labels.push_back({levels::n("iner", k), engine::ViewKind::Item});
  spec.traps.push_back(forestTrap());

  // The intro: no skip button; the English voice from frame 25, heard doubled, its held copy looping
  // until frame 46 stops it.
  engine::StoryRow intro{.label = "promopg", .language = true};
  intro.story.clip = "promo";
  intro.story.seen = "i33_hit";
  intro.story.voiceSound = "pr16start";
  intro.story.voiceLoops = 0;
  intro.story.voiceDoubled = true;
  intro.story.skipButton = "";
  intro.story.next = "game";
  intro.story.cues = {{.frames = {2}, .subtitles = {"stp1"}}, {.frames = {25}, .voice = true}};
  spec.stories.push_back(intro);
  return spec;
}

}  // namespace levels::level16
