// Strict smoke test of levels 2 and 20: each is hosted by the real shell, every label of its
// table is visited (in a new game and again with its puzzles recorded as solved), and any child
// that the level's code or the engine looks up in the level's art and does not find fails the
// test. The packages also pass the linter with the engine's anchors and the level's view tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/views/view_lint.h"
#include "levels/level02/agamecontainer2.h"
#include "levels/level02/level02_data.h"
#include "levels/level20/agamecontainer20.h"
#include "platform/core/log.h"
#include "platform/package/package_lint.h"
#include "platform/package/package_reader.h"
#include "served_game.h"

namespace level02test {
namespace {

constexpr const char* TO_HUB = R"(
wait-until . label Title within 20000
tap updatePop.closeBtn
tap Titlecontinue
tap langPicker.l1
tap Titlecontinue
expect . label Levels
)";

// Warnings that report art the level's code or the engine asked the level package for. Panels
// the engine builds from the application package and places on the timeline are not the level's
// art, so their own lookups are left to the application package's tests.
bool aboutLevelArt(const std::string& line) {
  for (const char* prefix : {"level02:", "level20:", "arms:", "engine:", "puzzle cells:"})
    if (line.rfind(prefix, 0) == 0) return true;
  if (line.rfind("find:", 0) != 0 && line.rfind("move:", 0) != 0) return false;
  if (line.find("gameMc") == std::string::npos) return false;
  for (const char* panel :
       {".infoMsg", ".out_time", ".mcSkip", ".mc_Indication", "._soundmc", ".gamePlayUI", ".gameCongUI"})
    if (line.find(panel) != std::string::npos) return false;
  return true;
}

class WarningLog {
 public:
  WarningLog() {
    platform::log::setSink([this](std::string_view level, std::string_view line) {
      if (level == "warn" && aboutLevelArt(std::string(line))) lines.emplace_back(line);
    });
  }
  ~WarningLog() { platform::log::setSink(nullptr); }
  std::vector<std::string> lines;
};

// Goes to each label and lets its scripts, delays and animations run.
void visitAll(ServedGame& g, const std::vector<std::string>& labels) {
  for (const auto& label : labels) {
    SCOPED_TRACE(label);
    auto tl = g.map()->hostedTimeline();
    ASSERT_TRUE(tl);
    ASSERT_TRUE(tl->hasLabel(label));
    tl->goTo(label);
    g.app->advanceMs(2500);
  }
}

void expectClean(const WarningLog& log) {
  for (const auto& line : log.lines) ADD_FAILURE() << line;
}

platform::PackagePtr levelPackage(const std::string& rel) {
  auto r = platform::loadPackageFile(sourcePath(rel));
  EXPECT_TRUE(r.ok()) << r.error.describe();
  return r.package;
}

TEST(LevelSmoke, Level2VisitsEveryLabelWithoutMissingArt) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  ASSERT_TRUE(g.app->runScript(TO_HUB));
  ASSERT_TRUE(g.app->runScript(R"(
tap game1.icon_clip1.a2
tap game1.icon_clip2
wait-until game1.gameMc label start within 6000
tap game1.gameMc.btnPlay
tap game1.gameMc.backbtn
tap game1.gameMc.promoskip
wait-until game1.gameMc label main1 within 3000
settle
)"));
  auto* level = dynamic_cast<levels::level02::Agamecontainer2*>(g.map()->hostedLevel());
  ASSERT_TRUE(level);
  const auto labels = level->tableLabels();

  WarningLog log;
  visitAll(g, labels);
  // The same views with every puzzle, drop and clue recorded: the solved art is looked up too.
  for (const char* flag :
       {"i4_read", "puzzlesolved2", "i5_hit", "i7_read", "puzzlesolved5", "i6_hit", "i8_hit", "puzzlesolved7",
        "puzzlesolved8", "puzzlesolved9", "puzzlesolved10", "puzzlesolved11"})
    level->sharedobj.set(flag);
  visitAll(g, labels);
  expectClean(log);

  auto pkg = levelPackage("packages/level02/Cryptwork2.pkg");
  ASSERT_TRUE(pkg);
  for (const auto& issue : engine::lintViewTables(*pkg, level->views(), levels::level02::SLOT_COUNT))
    ADD_FAILURE() << issue.describe();
  platform::LintOptions o;
  o.anchors = {"mcContent", "mcGamePlayUiContainer", "mcHintContainer", "_tween1"};
  o.playLast = "iner2";
  o.minFrames = {{"Slot", levels::level02::ITEM_COUNT}, {"Flyer", levels::level02::ITEM_COUNT}};
  for (const auto& issue : platform::lintPackage(*pkg, o)) ADD_FAILURE() << issue.describe();
}

TEST(LevelSmoke, Level20VisitsItsSceneWithoutMissingArt) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  ASSERT_TRUE(g.app->runScript(TO_HUB));
  ASSERT_TRUE(g.app->runScript(R"(
4x tap game1.L2
tap game1.icon_clip1.a20
tap game1.icon_clip2
wait-until game1.gameMc label start within 10000
tap game1.gameMc.btnPlay
tap game1.gameMc.backbtn
settle
)"));
  ASSERT_TRUE(dynamic_cast<levels::level20::Agamecontainer20*>(g.map()->hostedLevel()));
  WarningLog log;
  visitAll(g, {"main1"});
  expectClean(log);

  auto pkg = levelPackage("packages/level20/Cryptwork20.pkg");
  ASSERT_TRUE(pkg);
  platform::LintOptions o;
  o.anchors = {"mcContent", "mcGamePlayUiContainer", "mcHintContainer", "_tween1"};
  o.playLast = "main1";
  for (const auto& issue : platform::lintPackage(*pkg, o)) ADD_FAILURE() << issue.describe();
}

// The smoke test's filter itself: a missing child of the level's art counts, the application's
// panels do not.
TEST(LevelSmoke, OnlyTheLevelsOwnArtCounts) {
  EXPECT_TRUE(aboutLevelArt("find: no puz9.q5 under root.game1.gameMc"));
  EXPECT_TRUE(aboutLevelArt("level02: zoom7 has no puz7"));
  EXPECT_FALSE(aboutLevelArt("move: no label english in root.game1.gameMc.infoMsg.yes"));
  EXPECT_FALSE(aboutLevelArt("http: http://127.0.0.1:1/time failed"));
}

}  // namespace
}  // namespace level02test
