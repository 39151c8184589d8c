// A board on a close-up's own clip, outside the skip panel: made on every arrival, armed by its
// condition, its win written, dropped when the view is left, or kept till a new game.
#include "engine/arms/clip_board.h"

#include <array>

#include "arms_harness.h"
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/state_board.h"

namespace armstest {
namespace {

namespace pz = engine::puzzles;

// zoom24's lock stands solved (its own wheels unarmed): the wheels become dials, the first of which
// solves the board on its third picture.
engine::arms::ClipBoard dials(int* solvedRuns) {
  return {.view = "zoom24",
          .clip = "puz24",
          .skipWhen = "dials_done",
          .armWhen = "dials_armed",
          .board =
              [](engine::LevelApi& api, platform::Clip& clip) {
                // Frame counts come from the clip the board is made for.
                const int wheel = std::dynamic_pointer_cast<platform::Clip>(clip.child("q1"))->totalFrames();
                pz::BoardStyle style;
                style.cells = "q";
                style.seconds = 0;
                return pz::rig(api, pz::cycleView, style, pz::Frames(4, 1), pz::Frames{3, 0, 0, 0},
                               std::vector<int>(4, wheel));
              },
          .solved = "dials_ok",
          .onSolved = [solvedRuns](engine::LevelApi&, platform::Clip&) { ++*solvedRuns; }};
}

TEST_F(ArmsTest, ClipBoardArmsByItsConditionAndWritesItsWin) {
  auto& lvl = play();
  int solvedRuns = 0;
  lvl.arms().boards.add(dials(&solvedRuns));
  save().set("puzzlesolved24");

  go("zoom24");
  ASSERT_NE(lvl.arms().boards.rig("puz24"), nullptr);
  EXPECT_EQ(frameOf("puz24.q1"), 1);
  ASSERT_TRUE(tap("puz24.q1"));
  EXPECT_EQ(frameOf("puz24.q1"), 1) << "shown, not armed, while its condition fails";
  EXPECT_TRUE(visible("puz24_refused")) << "a press on the sleeping board is refused, and says so";

  save().set("dials_armed");
  go("main1");
  EXPECT_EQ(lvl.arms().boards.rig("puz24"), nullptr) << "leaving the view drops the board";
  go("zoom24");
  ASSERT_TRUE(tap("puz24.q2"));
  EXPECT_EQ(frameOf("puz24.q2"), 2);
  EXPECT_FALSE(save().flag("dials_ok"));
  ASSERT_TRUE(tap("puz24.q1"));
  ASSERT_TRUE(tap("puz24.q1"));
  EXPECT_EQ(frameOf("puz24.q1"), 3);
  EXPECT_TRUE(save().flag("dials_ok"));
  EXPECT_EQ(solvedRuns, 1);
  ASSERT_TRUE(tap("puz24.q1"));
  EXPECT_EQ(frameOf("puz24.q1"), 3) << "a solved board is disarmed";

  // A new arrival starts afresh; once its skip condition holds there is no board at all.
  go("main1");
  go("zoom24");
  EXPECT_EQ(frameOf("puz24.q1"), 1);
  save().set("dials_done");
  go("main1");
  go("zoom24");
  EXPECT_EQ(lvl.arms().boards.rig("puz24"), nullptr);
}

// The wheels of a panel kept between visits, tested by a button beside the clip that shows the test
// passed: a board whose state outlives the view until a new game.
struct Panel {
  std::array<int, 4> wheels{1, 1, 1, 1};
  bool checked = false;
};

engine::arms::ClipBoard keptPanel() {
  pz::BoardStyle style;
  style.seconds = 0;
  style.controls = {{.path = "check24", .onView = true}};
  style.shown = {{.prefix = "check", .count = 1, .first = 24, .onView = true}};
  pz::StateShape<Panel> shape{{},
                              {0, 0, 0, 0, 2},
                              [](const Panel& p) {
                                pz::Frames f(p.wheels.begin(), p.wheels.end());
                                f.push_back(p.checked ? 2 : 1);
                                return f;
                              },
                              [](Panel& p, bool button, int k) {
                                if (!button) p.wheels[size_t(k - 1)] = p.wheels[size_t(k - 1)] % 8 + 1;
                                if (button) p.checked = p.wheels[0] == 3;
                                return pz::Pressed::Shown;
                              }};
  return {
      .view = "zoom24",
      .clip = "puz24",
      .board = [shape, style](engine::LevelApi& api,
                              platform::Clip&) { return pz::rig(api, pz::stateView<Panel>, style, shape); },
      .solved = "panel_ok",
      .keep = true};
}

TEST_F(ArmsTest, AKeptClipBoardOutlivesItsViewUntilANewGameAndTakesAButtonBesideItsClip) {
  auto& lvl = play();
  lvl.arms().boards.add(keptPanel());
  save().set("puzzlesolved24");

  go("zoom24");
  ASSERT_TRUE(tap("puz24.q1"));
  go("main1");
  EXPECT_EQ(lvl.arms().boards.rig("puz24"), nullptr) << "away from its view it answers nothing";
  go("zoom24");
  EXPECT_EQ(frameOf("puz24.q1"), 2) << "the wheel stands where it was left";
  ASSERT_TRUE(tap("check24"));
  EXPECT_EQ(frameOf("check24"), 1);
  EXPECT_FALSE(save().flag("panel_ok"));
  ASSERT_TRUE(tap("puz24.q1"));
  ASSERT_TRUE(tap("check24"));
  EXPECT_EQ(frameOf("check24"), 2) << "the button beside the clip shows the board's place";
  EXPECT_TRUE(save().flag("panel_ok"));

  // A new game drops what was kept.
  lvl.resets();
  go("main1");
  go("zoom24");
  EXPECT_EQ(frameOf("puz24.q1"), 1);
  EXPECT_EQ(frameOf("check24"), 1);
}

}  // namespace
}  // namespace armstest
