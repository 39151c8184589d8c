// Level 6 hosted by the real shell on its real package: the behaviour that is the level's own (the
// two platform traps, the fire, the torches, the maze, the drawing, the dials) and its strict smoke
// test with the flags its code keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level06/agamecontainer6.h"
#include "levels/level06/level06_data.h"
#include "support/level_smoke.h"
#include "support/level_test.h"
#include "support/shell_support.h"

namespace level06test {
namespace {

using levels::level06::Agamecontainer6;
using testsupport::walkthroughPath;

constexpr const char* ENTER_LEVEL = R"(
wait-until . label Title within 20000
tap Titlecontinue
tap langPicker.l1
tap Titlecontinue
include level06/enter.walk
tap game1.gameMc.btnPlay
tap game1.gameMc.backbtn
wait-until game1.gameMc label main1 within 20000
settle
)";

TEST(Level06Smoke, VisitsEveryLabelWithoutMissingArt) {
  app::TestApp t(testsupport::shippedGameSession());
  ASSERT_TRUE(t.bootResult());
  ASSERT_TRUE(app::TestApp::wrap(t.walkthrough().runText(ENTER_LEVEL, "<test>", walkthroughPath(""))));
  auto* map = testsupport::shippedLevelMap(t.session());
  auto* level = map ? dynamic_cast<Agamecontainer6*>(map->hostedLevel()) : nullptr;
  ASSERT_TRUE(level);
  testsupport::LevelSmokeOptions o;
  // The flags the level's code keeps besides its tables.
  o.solvedFlags = {"puzzlesolved1",  "puzzlesolved12", "puzzlesolved17", "puzzlesolved79", "puzzlesolved60",
                   "puzzlesolved61", "puzzlesolved62", "puzzlesolved63", "puzzlesolved64", "puzzlesolved65",
                   "puzzlesolved82", "puzzlesolved83", "puzzlesolved84", "puzzlesolved85", "puzzlesolved86",
                   "puzzlesolved87", "puzzlesolved88", "puzzlesolved41", "puzzlesolved42", "puzzlesolved43",
                   "puzzlesolved2",  "puzzlesolved10", "puzzlesolved20", "puzzlesolved80", "i2_hit",
                   "i27_hit",        "i31_hit",        "i39_hit",        "i51_hit",        "clue_seen7"};
  o.itemCount = levels::level06::ITEM_COUNT;
  const auto result = testsupport::smokeHostedLevel(t, *level, o);
  for (const auto& label : level->tableLabels())
    EXPECT_TRUE(std::find(result.labels.begin(), result.labels.end(), label) != result.labels.end()) << label;
}

}  // namespace
}  // namespace level06test
