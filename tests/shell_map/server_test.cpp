// The map against the real local storage server: what goes over the wire for bundled and
// downloaded levels, server faults, and the time requests.
#include <gtest/gtest.h>

#include "map_fixture.h"
#include "shell/map/controller_table.h"
#include "shell/map/placeholder_level.h"
#include "support/words_seen.h"

namespace maptest {
namespace {

using storage_server::Fault;

MapOptions served(std::map<std::string, Fault> faults = {}, int64_t timeoutMs = 15000) {
  MapOptions o;
  o.realServer = true;
  o.faults = std::move(faults);
  o.inactivityTimeoutMs = timeoutMs;
  return o;
}

// Advances until `done` or `ms` of virtual time have passed (network replies arrive meanwhile).
bool waitFor(MapStart& s, const std::function<bool()>& done, int64_t ms = 10000) {
  return s.app->session().advanceUntil(done, ms);
}

TEST(ServerTest, Level9AsksTheServerNothingLevel10IsFetchedOnce) {
  MapStart s(served());
  ASSERT_TRUE(s.toHub());
  ASSERT_TRUE(s.choose(9));
  ASSERT_TRUE(waitFor(s, [&] { return s.timeline() != nullptr; }));
  EXPECT_TRUE(s.serverPaths("/levels/").empty());
  ASSERT_TRUE(s.app->tap("game1.gameMc.Home_btn"));

  ASSERT_TRUE(s.choose(10));
  ASSERT_TRUE(waitFor(s, [&] { return s.timeline() != nullptr; }));
  EXPECT_EQ(s.serverPaths("/levels/").size(), 1u);
  EXPECT_EQ(s.serverPaths("/levels/Cryptwork10.pkg").size(), 1u);
  EXPECT_EQ(s.events("LEVEL_START"), 2);
}

// Served and bundled levels in turn, and a level twice: each load hosts the loaded level's own
// controller, whose title offers Continue only for a level of its own that was played.
TEST(ServerTest, LevelsLoadedInTurnEachRunTheirOwnController) {
  MapStart s(served());
  ASSERT_TRUE(s.toHub());
  const std::pair<int, bool> loads[] = {{10, false}, {11, false}, {10, true}, {9, false}, {11, true}};
  for (auto [level, played] : loads) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(s.choose(level));
    ASSERT_TRUE(waitFor(s, [&] { return s.timeline() != nullptr; }));
    ASSERT_TRUE(s.app->session().advanceUntil([&] { return s.timeline()->currentLabel() == "start"; }, 3000));
    ASSERT_TRUE(s.map->hostedLevel());
    EXPECT_EQ(s.map->hostedLevel()->levelNumber(), level);
    EXPECT_TRUE(s.app->expectVisible("game1.gameMc.btnContinue", played));
    ASSERT_TRUE(
        s.app->runScript(played ? "tap game1.gameMc.btnContinue\nsettle\n"
                                : "tap game1.gameMc.btnPlay\nwait-until game1.gameMc label inst within 3000\n"
                                  "tap game1.gameMc.backbtn\n"
                                  "wait-until game1.gameMc label main1 within 30000\nsettle\n"));
    ASSERT_TRUE(s.app->expectLabel("game1.gameMc", "main1"));
    ASSERT_TRUE(s.app->tap("game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn"));
    s.app->frames(2);
    ASSERT_FALSE(s.timeline());
    EXPECT_TRUE(s.app->expectSave("veskel" + std::to_string(level) + ".conf", "labelname", "main1"));
  }
  EXPECT_EQ(s.serverPaths("/levels/Cryptwork10.pkg").size(), 2u);
}

TEST(ServerTest, AFlippedByteIsRefusedAndTheRetryAfterTheFixHostsTheLevel) {
  MapStart s(served({{"/levels/Cryptwork13.pkg", Fault::FlipByte}}));
  ASSERT_TRUE(s.toHub());
  ASSERT_TRUE(s.choose(13));
  auto errorShown = [&] {
    auto b = s.app->find("mcLoadMC.refresBtn");
    return b && b->visible();
  };
  ASSERT_TRUE(waitFor(s, errorShown));
  EXPECT_FALSE(s.timeline());
  EXPECT_EQ(s.events("LEVEL_START"), 0);

  s.server.setFault("/levels/Cryptwork13.pkg", Fault::None);
  ASSERT_TRUE(s.app->tap("mcLoadMC.refresBtn"));
  ASSERT_TRUE(waitFor(s, [&] { return s.timeline() != nullptr; }));
  EXPECT_EQ(s.events("LEVEL_START"), 1);
  EXPECT_EQ(s.serverPaths("/levels/Cryptwork13.pkg").size(), 2u);
}

// A French player is told in French, at a later start too (the screen is built before the saved
// language is read): while a package comes, "Loading…" and no Retry; when the download stalls or
// the package is tampered with, the failure note and a Retry button that loads again.
TEST(ServerTest, TheLoadingScreenSpeaksThePlayersLanguageAndShowsRetryOnlyOnAFailure) {
  const std::string path = "/levels/Cryptwork13.pkg";
  testsupport::TempDir dir("loading");
  MapOptions o = served({{path, Fault::Stall}}, 1000);
  o.dataDir = dir.path;
  {
    MapStart first(o);
    first.app->advanceMs(16000);
    ASSERT_TRUE(first.app->tap("Titlecontinue"));
    ASSERT_TRUE(first.app->expectLabel("", "lang"));
    ASSERT_TRUE(first.app->tap("langPicker.l4"));
    ASSERT_TRUE(first.app->tap("Titlecontinue"));
    ASSERT_TRUE(first.app->expectLabel("", "Levels"));
  }
  MapStart s(o);
  ASSERT_TRUE(s.toHub());
  ASSERT_EQ(s.root->f.languge, "french");
  // The words read on the loading screen, its numbers aside.
  auto seen = [&] {
    std::vector<std::string> words;
    for (auto& w : testsupport::wordsSeenOn(*s.app->find("mcLoadMC")))
      if (std::any_of(w.begin(), w.end(), [](unsigned char c) { return std::isalpha(c) || c >= 0x80; }))
        words.push_back(w);
    std::sort(words.begin(), words.end());
    return words;
  };
  auto errorShown = [&] {
    auto b = s.app->find("mcLoadMC.refresBtn");
    return b && b->visible();
  };
  const std::vector<std::string> loading = {"Chargement…"};
  const std::vector<std::string> failed = {"Réessayer", "Échec du chargement. Vérifiez votre connexion."};

  ASSERT_TRUE(s.choose(13));
  EXPECT_EQ(seen(), loading);
  ASSERT_TRUE(waitFor(s, errorShown, 20000));
  EXPECT_EQ(seen(), failed) << "a stalled download";

  s.server.setFault(path, Fault::FlipByte);
  ASSERT_TRUE(s.app->tap("mcLoadMC.refresBtn"));
  ASSERT_TRUE(waitFor(s, errorShown));
  EXPECT_EQ(seen(), failed) << "a tampered package";
  EXPECT_FALSE(s.timeline());

  s.server.setFault(path, Fault::None);
  ASSERT_TRUE(s.app->tap("mcLoadMC.refresBtn"));
  ASSERT_TRUE(waitFor(s, [&] { return s.timeline() != nullptr; }));
  EXPECT_EQ(s.serverPaths(path).size(), 3u);
  EXPECT_EQ(s.events("LEVEL_START"), 1);
}

TEST(ServerTest, AServerErrorAndAStallEndOnTheErrorNote) {
  struct Case {
    Fault fault;
    int64_t timeoutMs;
  };
  for (auto c : {Case{Fault::ServerError, 15000}, Case{Fault::Stall, 1000}, Case{Fault::NotFound, 15000}}) {
    SCOPED_TRACE(std::string(storage_server::faultName(c.fault)));
    MapStart s(served({{"/levels/Cryptwork14.pkg", c.fault}}, c.timeoutMs));
    ASSERT_TRUE(s.toHub());
    ASSERT_TRUE(s.choose(14));
    ASSERT_TRUE(waitFor(
        s,
        [&] {
          auto b = s.app->find("mcLoadMC.refresBtn");
          return b && b->visible();
        },
        20000));
    EXPECT_FALSE(s.timeline());
    EXPECT_EQ(s.events("LEVEL_START"), 0);
  }
}

TEST(ServerTest, TimeRequestsGoOutOnlyForLevelsAboveTheHighestCompleted) {
  // Level 23 runs on its served package under a placeholder controller of the test's own, which
  // ends it at a tap on its first scene's hot-spot zoom1: level 12 lies below it, 24 above.
  static constexpr int done = 23;
  MapOptions o = served();
  o.controllers = shell::defaultControllerTable();
  (*o.controllers)[done] = [] { return std::make_unique<shell::PlaceholderLevel>(done, "zoom1"); };
  MapStart s(o);
  ASSERT_TRUE(s.toHub());
  // Completes that level, which asked for the time on its load.
  ASSERT_TRUE(s.choose(done));
  ASSERT_TRUE(waitFor(s, [&] { return s.timeline() != nullptr; }));
  ASSERT_TRUE(waitFor(s, [&] { return !s.map->waitingTime()->requestPending(); }));
  EXPECT_EQ(s.serverPaths("/time").size(), 1u);
  ASSERT_TRUE(s.playToFirstScene());
  ASSERT_TRUE(s.app->tap("game1.gameMc.zoom1"));
  ASSERT_TRUE(s.app->tap("game1.gameMc.congUI.gameCongUI.Homebtn"));
  EXPECT_EQ(s.map->progress().numLevelCompleted, done);

  // Level 12 lies below: no request. The level after lies above: one more.
  ASSERT_TRUE(s.choose(12));
  ASSERT_TRUE(waitFor(s, [&] { return s.timeline() != nullptr; }));
  s.app->advanceMs(500);
  EXPECT_EQ(s.serverPaths("/time").size(), 1u);
  ASSERT_TRUE(s.app->tap("game1.gameMc.Home_btn"));
  ASSERT_TRUE(s.choose(done + 1));
  ASSERT_TRUE(waitFor(s, [&] { return s.timeline() != nullptr; }));
  ASSERT_TRUE(waitFor(s, [&] { return !s.map->waitingTime()->requestPending(); }));
  EXPECT_EQ(s.serverPaths("/time").size(), 2u);
}

TEST(ServerTest, AFailedTimeRequestWritesTheInternetNote) {
  for (auto fault : {Fault::ServerError, Fault::BadTime}) {
    SCOPED_TRACE(std::string(storage_server::faultName(fault)));
    MapStart s(served({{"/time", fault}}));
    ASSERT_TRUE(s.toHub());
    ASSERT_TRUE(s.choose(17));
    ASSERT_TRUE(waitFor(s, [&] { return s.timeline() != nullptr; }));
    ASSERT_TRUE(waitFor(s, [&] { return s.status() == std::vector<std::string>{shell::STATUS_INTERNET}; }));
    EXPECT_FALSE(s.record(shell::SAVED_STATE_FILE)->has("endTime"));
  }
}

}  // namespace
}  // namespace maptest
