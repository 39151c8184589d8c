// Hosting a level on the map and leaving it: the controller's start, what the hub hides and shows,
// the completion bookkeeping, and that nothing acts on a level once it has left.
#include <gtest/gtest.h>

#include "map_fixture.h"
#include "shell/map/placeholder_level.h"

namespace maptest {
namespace {

using engine::HostedLevel;

// A placeholder level that counts init() and its own lifetime.
struct Counts {
  int inits = 0;
  int alive = 0;
  std::vector<std::string> atAdd;  // the label each arrival at "add" found, before the level moved on
};

class CountingLevel : public shell::PlaceholderLevel {
 public:
  CountingLevel(int n, Counts& c) : PlaceholderLevel(n), c_(c) { ++c_.alive; }
  ~CountingLevel() override { --c_.alive; }
  void init(std::shared_ptr<platform::Clip> tl, engine::ShellRootApi& root,
            engine::LevelHost& host) override {
    ++c_.inits;
    auto* raw = tl.get();
    PlaceholderLevel::init(std::move(tl), root, host);
    // Bound before the engine wires its labels, so it runs ahead of the add handler.
    raw->bindFrame("add", "probe", [this](platform::Clip& c) { c_.atAdd.push_back(c.currentLabel()); });
  }

 private:
  Counts& c_;
};

MapOptions counting(Counts& c) {
  MapOptions o;
  shell::ControllerTable t = shell::defaultControllerTable();
  for (int n = 1; n <= 25; ++n) t[size_t(n)] = [n, &c] { return std::make_unique<CountingLevel>(n, c); };
  o.controllers = t;
  return o;
}

// Level 6 hosted by the placeholder controller on its own package: the map's bookkeeping without
// the level's content (its intro, its puzzles).
MapOptions placeholderSix() {
  MapOptions o;
  shell::ControllerTable t = shell::defaultControllerTable();
  t[6] = [] { return std::make_unique<shell::PlaceholderLevel>(6); };
  o.controllers = t;
  return o;
}

// Ends the hosted level as every level ends, on its ending label.
::testing::AssertionResult finish(MapStart& s) {
  auto tl = s.timeline();
  if (!tl) return ::testing::AssertionFailure() << "no level is hosted";
  tl->goTo("cong");
  return s.app->expectLabel("game1.gameMc", "cong");
}

// Loads a bundled level: the animation plays, then the package is read and hosted.
::testing::AssertionResult host(MapStart& s, int level) {
  if (auto r = s.choose(level); !r) return r;
  s.app->advanceMs(4000);
  if (!s.timeline()) return ::testing::AssertionFailure() << "level " << level << " was not hosted";
  return ::testing::AssertionSuccess();
}

TEST(HostingTest, HostingRunsInitOnceStandsOnAddThenMovesOnAndHidesTheHub) {
  Counts c;
  MapStart s(counting(c));
  ASSERT_TRUE(s.toHub());
  ASSERT_TRUE(s.choose(3));
  s.app->advanceMs(2500);
  ASSERT_TRUE(s.map->loading());
  EXPECT_FALSE(s.timeline());
  s.app->advanceMs(1500);
  ASSERT_TRUE(s.timeline());
  auto tl = s.timeline();

  EXPECT_EQ(c.inits, 1);
  EXPECT_EQ(c.atAdd, std::vector<std::string>{"add"});
  EXPECT_EQ(tl->currentLabel(), "start") << "the controller's add handler moves on to the title";
  EXPECT_EQ(tl->parent(), s.map->clip());
  EXPECT_EQ(s.root->currentGameMc, tl);
  EXPECT_EQ(tl->propOr<HostedLevel*>(engine::PROP_CLASS_INSTANCE, nullptr), s.map->hostedLevel());
  EXPECT_TRUE(tl->propOr<platform::DomainPtr>(engine::PROP_SND_AD, nullptr));
  EXPECT_FALSE(s.pausevar());
  EXPECT_EQ(s.map->str(), "3");
  for (auto name :
       {"earnbtn", "icon_clip2", "icon_clip1", "Rate_btn", "home_btn1", "L1", "L2", "clip_panel", "time_pnl"})
    EXPECT_TRUE(s.app->expectVisible(std::string("game1.") + name, false));
  EXPECT_TRUE(s.app->expectVisible("game1.hid", true));
  EXPECT_TRUE(s.app->expectVisible("game1.loadimg", false));
  EXPECT_TRUE(s.app->expectVisible("mcLoadMC", false));
  // The popup sits above the level, hidden until a pause.
  auto popup = s.root->popupmc;
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->parent(), s.map->clip());
  EXPECT_GT(s.map->clip()->childIndex(popup.get()), s.map->clip()->childIndex(tl.get()));
  EXPECT_FALSE(popup->visible());
  EXPECT_DOUBLE_EQ(popup->x(), shell::POPUP_X);
  EXPECT_EQ(s.events("LEVEL_START"), 1);
}

TEST(HostingTest, HostingTheSameLevelAgainDetachesTheEarlierControllerAnotherLevelLeavesIt) {
  Counts c;
  MapStart s(counting(c));
  ASSERT_TRUE(s.toHub());
  ASSERT_TRUE(host(s, 3));
  auto first = s.timeline();
  ASSERT_TRUE(s.app->tap("game1.gameMc.Home_btn"));
  EXPECT_FALSE(s.timeline());
  EXPECT_EQ(c.alive, 1) << "a left level's controller stays with the map, inert";

  ASSERT_TRUE(host(s, 4));
  EXPECT_EQ(c.alive, 2);
  ASSERT_TRUE(s.app->tap("game1.gameMc.Home_btn"));

  ASSERT_TRUE(host(s, 3));
  EXPECT_EQ(c.alive, 2) << "the earlier level 3 controller went before the new one came";
  EXPECT_EQ(c.inits, 3);
  EXPECT_NE(s.timeline(), first);
  // The old timeline no longer leads to any controller.
  EXPECT_EQ(first->propOr<HostedLevel*>(engine::PROP_CLASS_INSTANCE, nullptr), nullptr);
  EXPECT_EQ(first->parent(), nullptr);
}

TEST(HostingTest, LeavingFromPlaySavesAndLogsNoLevelEnd) {
  MapStart s(placeholderSix());
  ASSERT_TRUE(s.toHub());
  // The placeholder controller: its instructions lead straight into play.
  ASSERT_TRUE(host(s, 6));
  ASSERT_TRUE(s.playToFirstScene());
  auto tl = s.timeline();
  ASSERT_TRUE(s.app->tap("game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn"));

  EXPECT_FALSE(s.map->hostedLevel());
  EXPECT_EQ(tl->parent(), nullptr);
  EXPECT_EQ(tl->currentLabel(), "start");
  EXPECT_FALSE(tl->propOr<bool>(engine::PROP_SOUNT, true));
  EXPECT_EQ(s.events("LEVEL_END"), 0);
  EXPECT_EQ(s.status(), std::vector<std::string>{shell::STATUS_LOAD_GAME});
  EXPECT_TRUE(s.app->expectSave("veskel6.conf", "labelname", "main1"));
  EXPECT_TRUE(s.app->expectSave("veskel6.conf", "saved", "saved"));
  for (auto name : {"earnbtn", "icon_clip2", "icon_clip1", "L1", "L2", "time_pnl"})
    EXPECT_TRUE(s.app->expectVisible(std::string("game1.") + name, true));
  EXPECT_EQ(s.root->popupmc->parent(), nullptr);
  EXPECT_EQ(s.map->str(), "");
}

TEST(HostingTest, LeavingFromTheEndRecordsTheCompletionAndLogsLevelEndOnce) {
  MapStart s(placeholderSix());
  ASSERT_TRUE(s.toHub());
  ASSERT_TRUE(host(s, 6));
  ASSERT_TRUE(s.playToFirstScene());
  ASSERT_TRUE(finish(s));
  // Recorded on arrival at the ending, before the player leaves.
  EXPECT_TRUE(s.app->expectSave(shell::SAVED_STATE_FILE, "numLevelCompleted", "6"));
  EXPECT_EQ(s.events("LEVEL_END"), 0);

  ASSERT_TRUE(s.app->tap("game1.gameMc.congUI.gameCongUI.Homebtn"));
  EXPECT_EQ(s.events("LEVEL_END"), 1);
  EXPECT_EQ(s.status(), std::vector<std::string>{shell::STATUS_LEVEL_COMPLETE});
  auto rec = s.record(shell::SAVED_STATE_FILE);
  ASSERT_TRUE(rec);
  EXPECT_EQ(platform::amf::asInt(*rec, "numLevelCompleted", -1), 6);
  EXPECT_EQ(platform::amf::asIntList(*rec, "isAllreadyEnter_level"), (std::vector<int64_t>{1, 6}));
  EXPECT_EQ(platform::amf::asInt(*rec, "gCount3", -1), 2);
  EXPECT_FALSE(s.map->hostedLevel());

  // A second completion of the same level keeps it once in the list; no reward either time.
  ASSERT_TRUE(host(s, 6));
  ASSERT_TRUE(s.playToFirstScene());
  ASSERT_TRUE(finish(s));
  EXPECT_TRUE(s.app->expectText("game1.gameMc.congUI.gameCongUI.txtLCoins", "0"));
  ASSERT_TRUE(s.app->tap("game1.gameMc.congUI.gameCongUI.Homebtn"));
  rec = s.record(shell::SAVED_STATE_FILE);
  EXPECT_EQ(platform::amf::asIntList(*rec, "isAllreadyEnter_level"), (std::vector<int64_t>{1, 6}));
  EXPECT_EQ(s.events("LEVEL_END"), 2);
}

TEST(HostingTest, ACompletedLevelLeftWithLevel23OpenRunsTheFinaleBeforeLevelEnd) {
  MapStart s(placeholderSix());
  ASSERT_TRUE(s.toHub());
  std::vector<std::string> order;
  s.map->hooks.QuorrelFin = [&] { order.push_back("QuorrelFin:" + std::to_string(s.events("LEVEL_END"))); };
  s.map->progress().isWaitingTimeArr.add(23);
  ASSERT_TRUE(host(s, 6));
  ASSERT_TRUE(s.playToFirstScene());
  ASSERT_TRUE(finish(s));
  ASSERT_TRUE(s.app->tap("game1.gameMc.congUI.gameCongUI.Homebtn"));
  EXPECT_EQ(order, std::vector<std::string>{"QuorrelFin:0"});
  EXPECT_EQ(s.events("LEVEL_END"), 1);
}

TEST(HostingTest, ARemovedLevelGetsNoLateChallengeAnswerAndNoTimerSave) {
  MapStart s(placeholderSix());
  ASSERT_TRUE(s.toHub());
  std::function<void(bool)> pending;
  s.map->hooks.deductChallengePuzzleCoins = [&](std::function<void(bool)> cb) { pending = std::move(cb); };
  ASSERT_TRUE(host(s, 6));
  ASSERT_TRUE(s.playToFirstScene());
  int answered = 0;
  s.map->challPuzzle([&](bool) { ++answered; });
  ASSERT_TRUE(pending);

  // While the level is on screen the 30-second save keeps writing its file.
  std::filesystem::remove(s.file("veskel6.conf"));
  s.app->advanceMs(30000);
  ASSERT_TRUE(std::filesystem::exists(s.file("veskel6.conf")));

  ASSERT_TRUE(s.app->tap("game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn"));
  pending(true);
  EXPECT_EQ(answered, 0);
  std::filesystem::remove(s.file("veskel6.conf"));
  s.app->advanceMs(65000);
  EXPECT_FALSE(std::filesystem::exists(s.file("veskel6.conf")));
}

}  // namespace
}  // namespace maptest
