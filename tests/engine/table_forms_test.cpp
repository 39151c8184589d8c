// The short forms level tables are written in: scene rows, captions by group, the common wheel lock
// and press-in-order panel, skippable puzzles by their common fields.
#include "engine/views/table_forms.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/arms/machine_rows.h"
#include "engine/level_description.h"

namespace enginetest {
namespace {

std::vector<std::pair<std::string, std::string>> toggles(const engine::ViewRow& r) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& t : r.hideWhen) out.push_back({t.path, t.when});
  return out;
}

TEST(TableForms, SceneRowsHideTheirHotSpotsAndLyingItems) {
  engine::SceneRows s([](int item) { return "got" + std::to_string(item); });
  s.scene("main1");
  s.hide({3, 4}, "open5").lying(7, 2);
  s.scene("main2").back = "main1";
  s.hidePaths({"lamp"}, "!lit");
  ASSERT_EQ(s.rows.size(), 2u);
  EXPECT_EQ(s.rows[0].kind, engine::ViewKind::Scene);
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ(toggles(s.rows[0]),
            (std::vector<P>{{"zoom3", "open5"}, {"zoom4", "open5"}, {"zoom7", "got2"}, {"obj2", "got2"}}));
  EXPECT_EQ(toggles(s.rows[1]), (std::vector<P>{{"lamp", "!lit"}}));
  EXPECT_EQ(s.rows[1].back, "main1");
}

TEST(TableForms, AHideBeforeAnySceneIsAFaultOfTheTable) {
  engine::SceneRows s([](int) { return std::string("x"); });
  EXPECT_THROW(s.hide({1}, "a"), std::logic_error);
}

TEST(TableForms, CaptionsByGroupFillEveryFrameNamedAndNoOther) {
  const auto c = engine::captionsByGroup(5, {{{1, 4}, "Coin"}, {{3}, "Key"}});
  EXPECT_EQ(c, (std::vector<std::string>{"", "Coin", "", "Key", "Coin", ""}));
  EXPECT_THROW(engine::captionsByGroup(3, {{{4}, "Coin"}}), std::out_of_range);
  EXPECT_THROW(engine::captionsByGroup(3, {{{0}, "Coin"}}), std::out_of_range);
}

TEST(TableForms, WheelLockAndPanelTakeTheirSizeFromTheAnswer) {
  const auto lock = engine::arms::wheelLock("open6", {3, 1, 2}, "clue6");
  EXPECT_EQ(lock.num, 3);
  EXPECT_EQ(lock.ansarr, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(lock.vstr, "open6");
  EXPECT_EQ(lock.cluestr, "clue6");
  EXPECT_EQ(lock.Llockname, "lock1");

  const auto taps = engine::arms::tapPanel(3, "q2q3", "clue7", "open7", 5);
  EXPECT_EQ(taps.buttons, (std::vector<std::string>{"q1", "q2", "q3"}));
  EXPECT_EQ(taps.strs, "q2q3");
  EXPECT_EQ(taps.clue, "clue7");
  EXPECT_EQ(taps.solved, "open7");
  EXPECT_EQ(taps.progress, "loadMc");
  EXPECT_EQ(taps.progressStep, 5);
}

TEST(TableForms, CloseUpMachineRowsGiveTheTableTheirHintsAndFrames) {
  engine::CloseUpTable t;
  t.addMachines(
      {{.n = 3, .lock = engine::arms::wheelLock("open3", {1, 2}), .hint = "h3", .hintWhen = "c3"}},
      {{.n = 4, .seq = engine::arms::tapPanel(2, "q1q2", "c4", "open4"), .hint = "h4", .hintWhen = "c4"}});
  ASSERT_EQ(t.machines.size(), 2u);
  using Kind = engine::CloseUpMachine::Kind;
  EXPECT_EQ(t.machines[0].zoom, 3);
  EXPECT_EQ(t.machines[0].kind, Kind::Lock);
  EXPECT_EQ(t.machines[0].solved, "open3");
  EXPECT_EQ(t.machines[0].hint, "h3");
  EXPECT_EQ(t.machines[0].hintWhen, "c3");
  EXPECT_EQ(t.machines[1].zoom, 4);
  EXPECT_EQ(t.machines[1].kind, Kind::Taps);
  EXPECT_EQ(t.machines[1].solved, "open4");
  EXPECT_EQ(t.machines[1].hintWhen, "c4");
}

TEST(TableForms, AddedSkippablesAreFoundByTheirPanelNumber) {
  engine::LevelSpec spec;
  spec.addSkippable(2, "zoom9", "puz9", "done9", "main2", 4).dormantUntil = "clue9";
  spec.addSkippable(1, "zoom8", "puz8", "done8", "main1", 3);
  const auto& p = spec.skippable(2);
  EXPECT_EQ(p.view, "zoom9");
  EXPECT_EQ(p.clip, "puz9");
  EXPECT_EQ(p.solved, "done9");
  EXPECT_EQ(p.destination, "main2");
  EXPECT_EQ(p.video, 4);
  EXPECT_EQ(p.dormantUntil, "clue9");
  EXPECT_EQ(spec.skippable(1).video, 3);
}

}  // namespace
}  // namespace enginetest
