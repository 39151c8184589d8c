// The strict smoke pass (tests/support/level_smoke.h) notices a level that leaves mid-pass, and
// visits a label declared as leaving last, expecting the hub; its layout checks find what a player
// cannot read or press, and board pieces drawn off their cells.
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

MapOptions withLevel2(std::function<std::unique_ptr<engine::Agamecontainer>()> make) {
  MapOptions o;
  shell::ControllerTable t = shell::defaultControllerTable();
  t[2] = std::move(make);
  o.controllers = t;
  return o;
}

MapOptions leavingLevel2() {
  return withLevel2([] { return std::make_unique<LeavesAtIner1>(); });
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

// What a player cannot read or cannot quite press: a word under the play bar's walkthrough button,
// one past the stage edge, and two buttons of which the front one hides part of the other; one lying inside
// the other is drawn so on purpose.
TEST(SmokePass, FindsAWordUnderThePlayBarAndPressTargetsOverlappingInPart) {
  MapStart s(withLevel2([] { return std::make_unique<levels::level02::Agamecontainer2>(); }));
  auto* level = enterLevel2(s);
  ASSERT_TRUE(level);
  auto& tl = level->timeline();
  EXPECT_TRUE(testsupport::textsOutOfSight(s.app->runtime(), tl).empty());
  EXPECT_TRUE(testsupport::overlappingPressTargets(tl).empty());
  EXPECT_TRUE(testsupport::textsCut(tl).empty());

  auto bar = tl.findQuiet("mcGamePlayUiContainer.gamePlayUI.WalkThroughMc");
  ASSERT_TRUE(bar);
  const platform::Rect b = bar->bounds();
  platform::TextDef d;
  d.text = "lock box";
  auto t = platform::TextField::create(d);
  t->setName("where");
  t->setPosition(b.x + b.w / 2 - d.w / 2, b.y + b.h / 2 - d.h / 2);
  // Just behind the play bar, in front of the scene.
  auto ui = tl.findQuiet("mcGamePlayUiContainer");
  ASSERT_TRUE(ui);
  int at = 0;
  while (tl.children()[at] != ui) ++at;
  s.app->runtime().dispatch([&] { tl.addChildAt(t, at); });
  auto button = [&](const char* name, double x, double y, double w) {
    platform::ShapeDef face;
    face.w = face.h = w;
    auto sh = platform::Shape::create(face);
    sh->setName(name);
    sh->setPosition(x, y);
    sh->on("press", "t", [](platform::Event&) {});
    s.app->runtime().dispatch([&] { tl.addChild(sh); });
  };
  // Where the hall has nothing of its own drawn or pressed: the buttons cover no word of the level.
  button("lid", 40, 60, 40);
  button("box", 70, 60, 40);
  button("gem", 45, 65, 10);

  const auto words = testsupport::textsOutOfSight(s.app->runtime(), tl);
  ASSERT_EQ(words.size(), 1u) << ::testing::PrintToString(words);
  EXPECT_EQ(words[0].rfind("root.game1.gameMc.where \"lock box\" covered at its centre by", 0), 0u)
      << words[0];
  EXPECT_NE(words[0].find("WalkThroughMc"), std::string::npos) << words[0];
  EXPECT_EQ(testsupport::overlappingPressTargets(tl),
            std::vector<std::string>{"root.game1.gameMc.lid and root.game1.gameMc.box"});

  // A word running past the right edge of the stage.
  platform::TextDef edge;
  edge.text = "Oil";
  auto e = platform::TextField::create(edge);
  e->setName("caption");
  e->setPosition(740, 300);
  s.app->runtime().dispatch([&] { tl.addChild(e); });
  EXPECT_EQ(testsupport::textsCut(tl),
            std::vector<std::string>{"root.game1.gameMc.caption \"Oil\" runs past the stage edge"});
}

// A word laid in part over a lock's wheel or a done seal is found; one standing whole on its button,
// or on its own plate, is not.
TEST(SmokePass, FindsAWordLyingInPartOverAWheelOrASeal) {
  MapStart s(withLevel2([] { return std::make_unique<levels::level02::Agamecontainer2>(); }));
  auto* level = enterLevel2(s);
  ASSERT_TRUE(level);
  auto& tl = level->timeline();
  EXPECT_TRUE(testsupport::wordsOverlapping(tl).empty())
      << ::testing::PrintToString(testsupport::wordsOverlapping(tl));

  auto shape = [&](const char* name, double x, double y, double w, double h, bool pressed) {
    platform::ShapeDef face;
    face.w = w;
    face.h = h;
    auto sh = platform::Shape::create(face);
    sh->setName(name);
    sh->setPosition(x, y);
    if (pressed) sh->on("press", "t", [](platform::Event&) {});
    s.app->runtime().dispatch([&] { tl.addChild(sh); });
  };
  auto words = [&](const char* name, const char* text, double x, double y, double w, bool plate) {
    auto box = platform::Container::create();
    box->setName(name);
    if (plate) {
      platform::ShapeDef p;
      p.w = w + 16;
      p.h = 30;
      auto sh = platform::Shape::create(p);
      sh->setPosition(x - 8, y - 4);
      box->addChild(sh);
    }
    platform::TextDef d;
    d.text = text;
    d.w = w;
    d.h = 22;
    auto t = platform::TextField::create(d);
    t->setName("text");
    t->setPosition(x, y);
    box->addChild(t);
    s.app->runtime().dispatch([&] { tl.addChild(box); });
  };
  shape("wheel", 100, 250, 40, 60, true);
  shape("button", 400, 250, 200, 60, true);
  shape("zoom9_spent", 632, 100, 26, 26, false);
  words("hint", "Its code lies in Room 1.", 60, 236, 160, true);
  words("label", "Open", 420, 260, 80, false);
  // Its plate's edge over the seal, the code itself clear of it.
  words("code", "4 3 5 2", 560, 110, 70, true);
  EXPECT_EQ(testsupport::wordsOverlapping(tl),
            (std::vector<std::string>{
                "root.game1.gameMc.hint.text lies in part over root.game1.gameMc.wheel",
                "root.game1.gameMc.code.text lies in part over root.game1.gameMc.zoom9_spent"}));
}

// A board's piece drawn beside its tile, as a shape the reader placed on its automatic grid would be.
TEST(SmokePass, FindsABoardPieceOffItsCell) {
  MapStart s(withLevel2([] { return std::make_unique<levels::level02::Agamecontainer2>(); }));
  auto* level = enterLevel2(s);
  ASSERT_TRUE(level);
  auto& tl = level->timeline();
  s.app->runtime().dispatch([&] { tl.goTo("zoom8"); });
  s.app->advanceMs(500);
  EXPECT_TRUE(testsupport::piecesOffTheirCells(*level, "zoom8").empty());

  auto cell = tl.findQuiet("puz8.q1");
  ASSERT_TRUE(cell && cell->asContainer());
  platform::ShapeDef d;
  d.w = d.h = 20;
  auto picture = platform::Shape::create(d);
  picture->setName("picture");
  const platform::Rect face = cell->ownBox();
  picture->setPosition(face.right() + 10, 0);
  s.app->runtime().dispatch([&] { cell->asContainer()->addChild(picture); });
  EXPECT_EQ(testsupport::piecesOffTheirCells(*level, "zoom8"),
            std::vector<std::string>{"root.game1.gameMc.puz8.q1.picture lies off its cell root.game1.gameMc.puz8.q1"});
  EXPECT_TRUE(testsupport::piecesOffTheirCells(*level, "zoom9").empty()) << "only the boards of the label";
}

}  // namespace
}  // namespace maptest
