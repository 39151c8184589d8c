// The strict smoke pass (tests/support/level_smoke.h) notices a level that leaves mid-pass, and
// visits a label declared as leaving last, expecting the hub.
#include <gtest/gtest-spi.h>

#include "levels/level02/agamecontainer2.h"
#include "map_fixture.h"
#include "support/level_smoke.h"

namespace maptest {
namespace {

// Level 2 whose close-up "iner1" sends the player home on arrival, as a scene that leaves would.
class LeavesAtIner1 : public levels::level02::Agamecontainer2 {
 public:
  LeavesAtIner1() {
    addLabel("iner1", engine::ViewKind::Item, [this] { Homeclickfun(); });
  }
};

MapOptions leavingLevel2() {
  MapOptions o;
  shell::ControllerTable t = shell::defaultControllerTable();
  t[2] = [] { return std::make_unique<LeavesAtIner1>(); };
  o.controllers = t;
  return o;
}

engine::Agamecontainer* enterLevel2(MapStart& s) {
  EXPECT_TRUE(s.toHub());
  EXPECT_TRUE(s.choose(2));
  EXPECT_TRUE(s.app->runScript(R"(
wait-until game1.gameMc label start within 6000
tap game1.gameMc.btnPlay
tap game1.gameMc.backbtn
tap game1.gameMc.promoskip
wait-until game1.gameMc label main1 within 3000
settle
)"));
  return s.map ? dynamic_cast<engine::Agamecontainer*>(s.map->hostedLevel()) : nullptr;
}

TEST(SmokePass, FailsOnALabelThatLeavesTheLevel) {
  MapStart s(leavingLevel2());
  auto* level = enterLevel2(s);
  ASSERT_TRUE(level);
  EXPECT_NONFATAL_FAILURE(testsupport::smokeHostedLevel(*s.app, *s.map, *level), "iner1 left the level");
  EXPECT_FALSE(s.map->hostedLevel());
}

TEST(SmokePass, VisitsTheDeclaredLeavingLabelLastAndExpectsTheHub) {
  MapStart s(leavingLevel2());
  auto* level = enterLevel2(s);
  ASSERT_TRUE(level);
  testsupport::LevelSmokeOptions o;
  o.leavingLabel = "iner1";
  const auto result = testsupport::smokeHostedLevel(*s.app, *s.map, *level, o);
  EXPECT_EQ(std::count(result.labels.begin(), result.labels.end(), "iner1"), 0);
  EXPECT_GT(result.labels.size(), 10u);
  EXPECT_FALSE(result.solvedWith.empty()) << "both passes ran";
  EXPECT_FALSE(s.map->hostedLevel());
}

}  // namespace
}  // namespace maptest
