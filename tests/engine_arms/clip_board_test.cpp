// A board on a close-up's own clip, outside the skip panel: made on every arrival, armed by its
// condition, its win written, dropped when the view is left.
#include "engine/arms/clip_board.h"

#include "arms_harness.h"
#include "engine/puzzles/cycling_buttons.h"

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

}  // namespace
}  // namespace armstest
