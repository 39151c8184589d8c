// Level 25 hosted by the real shell, downloaded from a storage server of its own: the behaviour that
// is the level's own (the stone disc's move challenge, the exit slide's countdown, the scorpion's
// window, the finale's catch and its polls) and the records a Continue accepts.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/arms/arm_util.h"
#include "levels/level25/agamecontainer25.h"
#include "support/case_names.h"
#include "support/neighbour_copies.h"
#include "support/release_outside.h"
#include "support/served_game.h"

namespace level25test {
namespace {

using levels::level25::Agamecontainer25;

class Level25Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(25));
    ASSERT_NE(level(), nullptr);
  }
  Agamecontainer25* level() { return dynamic_cast<Agamecontainer25*>(g.level()); }
  engine::LevelSave& save() { return level()->sharedobj; }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  std::string label() { return level()->timeline().currentLabel(); }
  // The stone disc's fifteen solving taps (stone65.walk), the turns between them not counted.
  static std::string stoneSolution() {
    std::string s;
    const char* lines[] = {"b1",  "s1", "b1", "s4", "b1", "b1", "b1",  "s7",  "b1",  "s10",
                           "s13", "b1", "s2", "b1", "s5", "s8", "s11", "b1",  "s14", "b1",
                           "s3",  "s6", "b1", "s9", "b1", "b1", "b1",  "s12", "b1",  "s15"};
    for (const char* l : lines) s += std::string("tap game1.gameMc.puz65.") + l + "\n";
    return s;
  }

  // The finale from its skipped opening to the jump ("a3"), and on from the jump to the catch ("a6").
  static std::string toJump(bool skipOpening = true) {
    return std::string(skipOpening ? "tap game1.gameMc.promo.promoskip\nsettle\n"
                                   : "wait-until game1.gameMc.promo label a2 within 30000\n") +
           "tap game1.gameMc.promo.use1\nwait-until game1.gameMc.promo label a3 within 30000\n";
  }
  static std::string toCatch() {
    std::string s =
        "tap game1.gameMc.promo.jump2\nwait-until game1.gameMc.promo label a5 within 30000\nsettle\n";
    // The six symbols in their order, each taken before the next.
    for (const auto& q : levels::level25::FINALE_SYMBOLS) s += "tap game1.gameMc.promo." + q + "\nsettle\n";
    return s + "wait-until game1.gameMc.promo label a6 within 40000\n";
  }

  testsupport::ServedGame g;
};

// The neighbours a close-up shows at its edges stand as they do in their room, taking no tap, where
// the render alone drew them as they first stood. Close-up, clip, its room, the flag.
const std::vector<testsupport::NeighbourCopy> NEIGHBOURS = {
    {"zoom3", "puz10", "main1", "puzzlesolved10"},  // Room 1's seal beside lock 3, filled
    {"zoom1", "puz3", "main1", "puzzlesolved3"},    // lock 3's chest beside the pedestal, opened
    {"zoom36", "puz50", "main5", "new_var5"},       // the gate beside it, its way left out, filled
};

TEST_F(Level25Play, ACloseUpShowsItsNeighboursAsTheRoomDoes) {
  for (const auto& c : NEIGHBOURS) EXPECT_TRUE(testsupport::neighbourStandsAsInItsRoom(g, c));
}

// The move challenge of 18 taps: taps on an empty socket count like any other, so `extra` of them
// before the fifteen solving taps put the solve on tap 15 + extra.
class Level25Moves : public Level25Play, public ::testing::WithParamInterface<int> {};

TEST_P(Level25Moves, TheEighteenthTapPaysAndTheNineteenthLoses) {
  const int extra = GetParam();
  go("zoom65");
  ASSERT_TRUE(
      run("settle\nexpect game1.gameMc.challenge_mc visible yes\ntap game1.gameMc.challenge_mc.accept_btn\n"
          "settle\nexpect save 02-cryptworkle.conf tcoin 25"));
  std::string pads;
  for (int k = 0; k < extra; ++k) pads += "tap game1.gameMc.puz65.cir.s16\n";
  // The completing tap made twice: the board takes no more taps once solved, so it pays once.
  ASSERT_TRUE(run(pads + stoneSolution() + "tap game1.gameMc.puz65.s15\nwait 3000\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved70"));
  const bool pays = 15 + extra <= 18;
  EXPECT_EQ(save().flag("chall_var5"), !pays);
  EXPECT_TRUE(g.app->expectSave("02-cryptworkle.conf", "tcoin", pays ? "75" : "25"));
}

INSTANTIATE_TEST_SUITE_P(Taps, Level25Moves, ::testing::Values(3, 4), [](const auto& info) {
  return testsupport::caseName("solvedOnTap", {15 + info.param});
});

TEST_F(Level25Play, TheCountdownStartsAtFourFiftyNineHoldsInThePauseAndAReEntryRunsNone) {
  go("zoom69");
  ASSERT_TRUE(run(R"(
settle
tap game1.gameMc.challenge_mc.accept_btn
settle
wait 1000
expect game1.gameMc.chtimeText visible yes
expect game1.gameMc.chtimeText text "04:59"
wait 2000
expect game1.gameMc.chtimeText text "04:57"
tap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.pausebut
wait 5000
expect game1.gameMc.chtimeText text "04:57"
tap game1.popupmc.continu
wait 1000
expect game1.gameMc.chtimeText text "04:56"
)"));
  // Leaving through the back button asks first while the countdown runs; yes gives up the challenge.
  ASSERT_TRUE(run(R"(
tap game1.gameMc.downbtn2
settle
expect game1.gameMc.infoMsg visible yes
tap game1.gameMc.infoMsg.yes
settle
)"));
  EXPECT_NE(label(), "zoom69");
  go("zoom69");
  ASSERT_TRUE(
      run("settle\nwait 2000\nexpect game1.gameMc.chtimeText visible no\n"
          "expect game1.gameMc.challenge_mc visible no"));
  EXPECT_EQ(level()->challenges().chtimeCount, 0);
}

// The stone disc as a player meets it: every stone is seen at its middle, a tap there moves it,
// and the stones a tap would move glow, the first of each three only until it has gone.
TEST_F(Level25Play, TheDiscsStonesAreSeenAndTheOnesThatWouldMoveGlow) {
  go("zoom65");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.challenge_mc.ignore_btn\nsettle"));
  std::string seen;
  for (int i = 1; i <= 30; ++i)
    seen += "expect game1.gameMc.puz65." + std::string(i > 15 ? "cir." : "") + "s" + std::to_string(i) + " seen yes\n";
  ASSERT_TRUE(run(seen));
  auto glowing = [&] {
    std::string out;
    for (int i = 1; i <= 15; ++i) {
      auto s = level()->timeline().findQuiet("puz65.s" + std::to_string(i));
      if (s && !s->glows().empty()) out += std::to_string(i) + " ";
    }
    return out;
  };
  EXPECT_EQ(glowing(), "1 4 7 10 13 ");
  // A turn keeps the same stones free while the disc is empty.
  ASSERT_TRUE(run("tap game1.gameMc.puz65.b1\nexpect game1.gameMc.puz65.cir frame 2"));
  EXPECT_EQ(glowing(), "1 4 7 10 13 ");
  ASSERT_TRUE(run("tap game1.gameMc.puz65.s1\nexpect game1.gameMc.puz65.s1 frame 6\n"
                  "expect game1.gameMc.puz65.cir.s19 frame 1"));
  EXPECT_EQ(glowing(), "2 4 7 10 13 ");
  // A held stone changes nothing; the reset brings the first stones back, lit, and the disc back to
  // its first position, its sockets empty.
  ASSERT_TRUE(
      run("tap game1.gameMc.puz65.s6\nexpect game1.gameMc.puz65.s6 frame 1\n"
          "tap game1.gameMc.reset_btn\nsettle\nexpect game1.gameMc.puz65.s1 frame 1\n"
          "expect game1.gameMc.puz65.cir frame 1\nexpect game1.gameMc.puz65.cir.s19 frame 6"));
  EXPECT_EQ(glowing(), "1 4 7 10 13 ");
  // A tap on a stone under the goal puts the goal away: the board comes back, no stone moves.
  ASSERT_TRUE(run("tap game1.gameMc.hint\nexpect game1.gameMc.hint frame 2\n"
                  "tap game1.gameMc.puz65.s1\n"
                  "expect game1.gameMc.hint frame 1\nexpect game1.gameMc.puz65.s1 frame 1"));
}

// Along the disc's solving order every stone about to move glows, and a tap on any stone that does
// not glow moves nothing: the first player saw stones next in line unlit and took the glow for a
// fault, so the glow must be exactly what a tap can move.
// What counts as a move stands under the disc from the offer on, while the challenge can still be
// taken or runs: the first player read "move limit 18" as turns and stones together before accepting.
TEST_F(Level25Play, TheDiscsMoveCountSaysWhatAMoveIs) {
  go("zoom65");
  ASSERT_TRUE(run(
      "settle\nexpect game1.gameMc.challenge_mc visible yes\nexpect game1.gameMc.movewords65 seen yes\n"
      "tap game1.gameMc.challenge_mc.accept_btn\nframes 2\nexpect game1.gameMc.movewords65 seen yes\n"
      "expect game1.gameMc.movewords65 text \"Each tap on a stone is a move, moved or not. Turning the disc "
      "is free.\"\ntap game1.gameMc.puz65.b1\nexpect game1.gameMc.chtimeText text \"18\""));
  // Back on the disc later, with no offer and no count, the words are gone with them.
  go("main1");
  go("zoom65");
  ASSERT_TRUE(
      run("settle\nexpect game1.gameMc.challenge_mc visible no\nexpect game1.gameMc.movewords65 visible no"));
}

TEST_F(Level25Play, TheDiscsGlowIsExactlyWhatATapMoves) {
  go("zoom65");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.challenge_mc.ignore_btn\nsettle"));
  auto stone = [&](int i) {
    return engine::asClipPtr(
        level()->timeline().findQuiet(std::string("puz65.") + (i > 15 ? "cir." : "") + "s" + std::to_string(i)));
  };
  auto layout = [&] {
    std::string out;
    for (int i = 1; i <= 30; ++i) out += std::to_string(stone(i)->currentFrame());
    return out;
  };
  // {stone, disc position}: the order the board is solved in, one tap a stone.
  const int order[][2] = {{1, 2}, {4, 3}, {7, 1}, {10, 2}, {13, 2}, {2, 3}, {5, 4}, {8, 4},
                          {11, 4}, {14, 5}, {3, 1}, {6, 1}, {9, 2}, {12, 5}, {15, 1}};
  auto cir = engine::asClipPtr(level()->timeline().findQuiet("puz65.cir"));
  ASSERT_NE(cir, nullptr);
  for (const auto& [next, at] : order) {
    while (cir->currentFrame() != at) ASSERT_TRUE(run("tap game1.gameMc.puz65.b1"));
    EXPECT_FALSE(stone(next)->glows().empty()) << "s" << next << " at " << at;
    for (int i = 1; i <= 15; ++i) {
      if (!stone(i)->glows().empty()) continue;
      const std::string before = layout();
      ASSERT_TRUE(run("tap game1.gameMc.puz65.s" + std::to_string(i)));
      EXPECT_EQ(layout(), before) << "s" << i << " moved unlit at " << at;
    }
    ASSERT_TRUE(run("tap game1.gameMc.puz65.s" + std::to_string(next)));
    EXPECT_EQ(stone(next)->currentFrame(), 6) << "s" << next;
  }
  EXPECT_TRUE(save().flag("puzzlesolved70"));
}

// The node board's words speak of its goal: the goal button stands drawn under them, an arrow from
// it to the button itself, and that button shows the goal.
TEST_F(Level25Play, TheNodeBoardsWordsShowWhereItsGoalIs) {
  go("zoom66");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.goalsign66 seen yes\nexpect game1.gameMc.goalarrow66 seen yes\n"
                  "expect game1.gameMc.hint seen yes"));
  auto sign = level()->timeline().findQuiet("goalsign66");
  auto arrow = level()->timeline().findQuiet("goalarrow66");
  auto button = level()->timeline().findQuiet("hint");
  ASSERT_TRUE(sign && arrow && button);
  const auto s = sign->bounds(), a = arrow->bounds(), b = button->bounds();
  // Left to right: the drawn button, the arrow, the button, on one line.
  EXPECT_LT(s.x + s.w, a.x + 1);
  EXPECT_LT(a.x + a.w, b.x + 1);
  EXPECT_LT(std::abs((a.y + a.h / 2) - (b.y + b.h / 2)), b.h / 2);
  ASSERT_TRUE(run("tap game1.gameMc.hint\nexpect game1.gameMc.hint frame 2"));
}

// The node board's goal, shown by its button, lies over the board at the board's own scale, each
// piece on the very node it goes to and drawn as the board draws it: drawn larger and in other
// colours, it had to be matched to the board node by node.
TEST_F(Level25Play, TheNodeBoardsGoalLiesOnTheBoardsOwnNodes) {
  go("zoom66");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.hint\nexpect game1.gameMc.hint.goal seen yes"));
  const auto goal = levels::level25::nodeBoard66().goal;
  auto& tl = level()->timeline();
  for (size_t i = 0; i < goal.size(); ++i) {
    const std::string k = std::to_string(i + 1);
    auto node = engine::asClipPtr(tl.findQuiet("puz66.n" + k));
    auto piece = engine::asClipPtr(tl.findQuiet("hint.goal.g" + k));
    ASSERT_TRUE(node && piece) << k;
    EXPECT_EQ(piece->symbol(), node->symbol()) << k;
    EXPECT_EQ(piece->currentFrame(), goal[i]) << k;
    const auto a = node->bounds(), b = piece->bounds();
    EXPECT_NEAR(a.x, b.x, 1) << k;
    EXPECT_NEAR(a.y, b.y, 1) << k;
    EXPECT_NEAR(a.w, b.w, 1) << k;
    EXPECT_NEAR(a.h, b.h, 1) << k;
  }
  // A second press gives the board back.
  ASSERT_TRUE(run("tap game1.gameMc.hint\nexpect game1.gameMc.hint.goal visible no"));
}

// Room 3's star plate stands clear of the pedestal's seal beside it (it lay over the seal); the
// exit slide's exit says so in a word beside it, on its row (only the pieces waiting by it hinted
// at it); the scorpion's words stand clear of the chests even as a refused tap blinks them, grown,
// and a tap on the star chest's foot reaches the chest's place, not the words.
TEST_F(Level25Play, TheWordsAndPlatesStandClearOfWhatTheyAreBeside) {
  auto& tl = level()->timeline();
  auto apart = [](const platform::Rect& a, const platform::Rect& b) {
    return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
  };
  save().set("obj20_taken");
  go("main3");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.code22 seen yes\nexpect game1.gameMc.zoom20_spent seen yes"));
  EXPECT_TRUE(apart(tl.findQuiet("code22")->bounds(), tl.findQuiet("zoom20_spent")->bounds()));

  go("zoom69");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puz69.exitword69 seen yes\nexpect game1.gameMc.puz69.exitword69 text \"Exit\""));
  const auto word = tl.findQuiet("puz69.exitword69")->bounds(), exit = tl.findQuiet("puz69.q22")->bounds();
  EXPECT_LE(word.x + word.w, exit.x);
  EXPECT_LT(std::abs((word.y + word.h / 2) - (exit.y + exit.h / 2)), exit.h / 2);

  go("main5");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.guard37\nexpect game1.gameMc.scorpwords blinking yes\nwait 200"));
  for (const char* chest : {"guard37", "guard38", "guard39"})
    EXPECT_TRUE(apart(tl.findQuiet("scorpwords")->bounds(), tl.findQuiet(chest)->bounds())) << chest;
}

// The relays' alcoves in the rooms look like the niches beside them and hold nothing: a tap on one
// says so a moment, in words, where the first player's taps on room 1's met nothing.
TEST_F(Level25Play, ATapOnAnEmptyAlcoveSaysItIsEmpty) {
  const struct {
    const char *view, *alcove;
  } rows[] = {{"main1", "alcove70"}, {"main3", "alcove72"}, {"main4", "alcove73"},
              {"main5", "alcove71"}, {"main8", "alcove74"}, {"main8", "alcove75"}};
  for (const auto& r : rows) {
    const std::string alcove = std::string("game1.gameMc.") + r.alcove, sign = alcove + "_waiting";
    go("main3");
    ASSERT_TRUE(run("settle"));
    go(r.view);
    EXPECT_TRUE(run("settle\nexpect " + sign + " visible no\nexpect " + alcove + " tappable yes")) << r.alcove;
    EXPECT_TRUE(run("tap " + alcove + "\nexpect " + sign + " seen yes\nexpect " + sign +
                    " text \"An empty niche: nothing lies here.\"\nwait 3000\nexpect " + sign + " visible no"))
        << r.alcove;
  }
}

// The niches of the boards entered through the gate above them took a tap with no word: until the
// board is solved a tap says the panel above leads to its puzzle, then that the niche is empty.
TEST_F(Level25Play, ATapOnAGatedBoardsNicheSaysWhereItsPuzzleIsEnteredThenThatItIsEmpty) {
  const struct {
    const char *view, *board, *alcove, *solved;
  } rows[] = {{"main4", "board67", "alcove67", "puzzlesolved72"}, {"main5", "board69", "alcove69", "puzzlesolved74"}};
  for (const auto& r : rows) {
    const std::string mc = "game1.gameMc.", board = mc + r.board, alcove = mc + r.alcove;
    go("main3");
    ASSERT_TRUE(run("settle"));
    go(r.view);
    EXPECT_TRUE(run("settle\ntap " + board + "\nexpect " + board + "_waiting seen yes\nexpect " + board +
                    "_waiting text \"The panel above leads to this niche's puzzle.\"\nwait 3000"))
        << r.view;
    save().set(r.solved);
    go("main3");
    ASSERT_TRUE(run("settle"));
    go(r.view);
    EXPECT_TRUE(run("settle\nexpect " + board + " visible no\ntap " + alcove + "\nexpect " + alcove +
                    "_waiting seen yes\nexpect " + alcove + "_waiting text \"An empty niche: nothing lies here.\""))
        << r.view;
  }
}

// Each of the nine rooms shows its name, those no close-up leads back to (main6, main9) too.
TEST_F(Level25Play, EveryRoomShowsItsName) {
  for (int k = 1; k <= 9; ++k) {
    go("main" + std::to_string(k));
    EXPECT_TRUE(run("settle\nexpect game1.gameMc.roomname seen yes")) << "main" << k;
  }
}

// Room 1's way "Room 2" and room 2's way "Room 3" stand at one place of the screen: a room a way
// leads to takes no tap for a moment, so a double tap on "Room 2" stays in room 2. Coming back out
// of a close-up holds nothing.
TEST_F(Level25Play, ARoomAWayLeadsToTakesNoTapForAMoment) {
  const std::string mc = "game1.gameMc.";
  save().set("puzzlesolved4");
  save().set("pu1");
  go("main3");
  go("main1");
  ASSERT_TRUE(run("settle\nexpect " + mc + "d1 frame 12\ntap " + mc + "d1.main2\nexpect " + mc +
                  "main3 tappable no\nframes 6\nexpect " + mc + "main3 tappable no\nwait 600\nexpect " + mc +
                  "main3 tappable yes\ntap " + mc + "main3\nsettle"));
  EXPECT_EQ(label(), "main3");
  ASSERT_TRUE(
      run("tap " + mc + "zoom12\nsettle\ntap " + mc + "downbtn2\nexpect " + mc + "zoom12 tappable yes"));
  EXPECT_EQ(label(), "main3");
}

// The doors of main1 and main4 that carry the player on stand open in the moment before the move.
TEST_F(Level25Play, ADoorThatCarriesThePlayerOnIsSeenOpen) {
  // {scene, its door, what opens it, the room it leads to, a spot of the scene, a spot of that room}
  const struct {
    const char *scene, *door, *when, *next, *here, *there, *named;
  } rows[] = {{"main1", "d1", "puzzlesolved4", "main2", "zoom10", "zoom11", "Room 2"},
              {"main4", "d2", "puzzlesolved63", "main5", "zoom28", "zoom36", "Room 5"}};
  for (const auto& r : rows) {
    const std::string mc = "game1.gameMc.";
    go("main3");
    ASSERT_TRUE(run("settle"));
    save().set(r.when);
    go(r.scene);
    // The door is seen opening, over the frames before its last, then stands open.
    EXPECT_TRUE(run("frames 1\nexpect " + mc + r.door + " frame 2..11")) << r.door;
    // Nothing takes a tap while the move is under way, from its first frames on: the first player's
    // tap, meant for room 1, acted on room 2 once the move had happened under it.
    for (int k = 1; k <= 3; ++k)
      EXPECT_TRUE(run("expect " + mc + r.here + " tappable no\nframes 1")) << r.door << " frame " << k;
    EXPECT_TRUE(run("wait-until " + mc + r.door + " frame 12 within 1000\nexpect " + mc + r.here + " tappable no"))
        << r.door;
    // Over it, while it stands open, words say where the way leads: the first player, not told,
    // tapped its "Room N" and took the next room's way under the tap.
    EXPECT_TRUE(run("expect " + mc + r.door + "_opens visible yes\nexpect " + mc + r.door + "_opens text \"The way to " +
                    r.named + " opens...\""))
        << r.door;
    // Open two seconds and more before the way leads on: a fifth of one passed unseen, and a
    // second and a fifth still read as a move made with no door.
    EXPECT_TRUE(run(std::string("wait 1800\nexpect game1.gameMc label ") + r.scene + "\nexpect " + mc +
                    r.here + " tappable no"))
        << r.door;
    ASSERT_TRUE(run("wait 400"));
    EXPECT_EQ(label(), r.next);
    // The next room takes no tap the moment it shows: the first player's tap on room 1's open
    // door, "Room 2", took room 2's way at the same place and led into room 3.
    EXPECT_TRUE(run("expect " + mc + r.there + " tappable no")) << r.door;
    if (std::string(r.scene) == "main1") {
      EXPECT_TRUE(run("expect " + mc + "main3 tappable no"));
    }
    // Its name plate is lit while it takes none, and stays so for a tap a second or more late: the
    // first player's, a moment after reading the open door's "Room N", still took the room's way
    // or alcove under it at 600 ms, and the player never saw the move.
    auto plate = engine::arms::childAt(*level(), "roomname");
    ASSERT_NE(plate, nullptr) << r.next;
    EXPECT_FALSE(plate->glows().empty()) << r.next;
    EXPECT_TRUE(run("wait 1300\nexpect " + mc + r.there + " tappable no")) << r.door;
    EXPECT_FALSE(plate->glows().empty()) << r.next;
    // A moment on, it takes taps, its plate no longer lit.
    EXPECT_TRUE(run("wait 400\nexpect " + mc + r.there + " tappable yes")) << r.door;
    EXPECT_TRUE(plate->glows().empty()) << r.next;
    // The words went with the move: a later visit finds the door open and quiet.
    go(r.scene);
    EXPECT_TRUE(run("settle\nexpect " + mc + r.door + "_opens visible no")) << r.door;
  }
}

// The stone disc's close-up says its rule beside the board, in the player's language, without
// its goal button being pressed.
TEST_F(Level25Play, TheStoneDiscSaysItsRuleOnItsCloseUp) {
  go("zoom65");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.rule65 seen yes"));
  auto rule = engine::asClipPtr(level()->timeline().findQuiet("rule65"));
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->captionText().rfind("Tap a glowing stone", 0), 0u) << rule->captionText();
  // and, under the board, where a stone goes and why only some glow.
  EXPECT_TRUE(run("expect game1.gameMc.order65 seen yes\n"
                  "expect game1.gameMc.order65 text \"Any colour may go where it faces. A stack's 1st, 2nd, 3rd "
                  "stones take a part's 1st, 2nd, 3rd places: a stone glows when its place is next.\""));
}

// A shut door or an empty key hollow that is tapped says it is locked, long enough to read, and
// says nothing once it is open.
// Room 5's way back to room 4 closes for good once zoom36's symbol is taken: its struck-through
// place says why, and only then.
TEST_F(Level25Play, RoomFivesClosedWayBackSaysWhy) {
  go("main5");
  ASSERT_TRUE(
      run("settle\nexpect game1.gameMc.main4 visible yes\nexpect game1.gameMc.closedwords5 visible no"));
  save().set("obj33_taken");
  go("main8");
  go("main5");
  ASSERT_TRUE(
      run("settle\nexpect game1.gameMc.main4 visible no\nexpect game1.gameMc.closedwords5 seen yes\n"
          "expect game1.gameMc.closedwords5 text \"Closed for good: nothing in Room 4 is needed now.\""));
}

TEST_F(Level25Play, ATapOnAShutDoorOrAnEmptyKeyHollowSaysItIsLocked) {
  const struct {
    const char *view, *clip, *open;
  } rows[] = {{"main1", "d1", "pu1"},
              {"main4", "d2", "i25_hit"},
              {"main8", "m8", "i7_hit"},
              {"zoom62", "puz62", "i14_hit"},
              {"zoom64", "puz64", "i15_hit"}};
  for (const auto& r : rows) {
    const std::string clip = std::string("game1.gameMc.") + r.clip, sign = clip + "_waiting";
    go(r.view);
    EXPECT_TRUE(run("settle\nexpect " + sign + " visible no")) << r.clip;
    EXPECT_TRUE(run("tap " + clip + "\nexpect " + sign + " seen yes\nwait 2000\nexpect " + sign +
                    " seen yes\nwait 800\nexpect " + sign + " visible no"))
        << r.clip;
  }
  // The doors once open (the key hollows, filled, carry the player on at once).
  for (const auto& r : std::vector(std::begin(rows), std::begin(rows) + 3)) {
    save().set(r.open);
    go("main3");
    ASSERT_TRUE(run("settle"));
    go(r.view);
    const std::string clip = std::string("game1.gameMc.") + r.clip;
    EXPECT_TRUE(run("settle\ntap " + clip + "\nexpect " + clip + "_waiting visible no")) << r.clip;
  }
}

// The beetle is a clip over the cells: it stands on the cell its board puts it on, glows once
// pressed, and a reset sends it back to cell 44 unlit.
TEST_F(Level25Play, TheBeetleStandsOnItsCellAndGlowsOncePressed) {
  go("zoom67");
  ASSERT_TRUE(run("settle"));
  auto bug = level()->timeline().findQuiet("puz67.bug");
  ASSERT_NE(bug, nullptr);
  auto onCell = [&](int cell) {
    auto c = level()->timeline().findQuiet("puz67.i" + std::to_string(cell));
    return c && bug->x() == c->x() && bug->y() == c->y();
  };
  EXPECT_TRUE(onCell(44));
  ASSERT_TRUE(run("tap game1.gameMc.puz67.n1"));
  EXPECT_TRUE(onCell(44));
  EXPECT_TRUE(bug->glows().empty());
  ASSERT_TRUE(run("tap game1.gameMc.puz67.bug\ntap game1.gameMc.puz67.n1\ntap game1.gameMc.puz67.n4"));
  EXPECT_TRUE(onCell(35));
  EXPECT_EQ(bug->glows().size(), 1u);
  ASSERT_TRUE(run("tap game1.gameMc.reset_btn\nsettle"));
  EXPECT_TRUE(onCell(44));
  EXPECT_TRUE(bug->glows().empty());
}

TEST_F(Level25Play, TheScorpionLeavesItsCloseUpsOpenForFiveSecondsWhileTheHandlesAllow) {
  go("main5");
  ASSERT_TRUE(run(R"(
settle
expect game1.gameMc.zoom37 visible no
wait-until game1.gameMc.handle1 frame 45..60 within 3000
tap game1.gameMc.scor_button
expect game1.gameMc.scor_button frame 1
expect game1.gameMc.zoom37 visible no
wait-until game1.gameMc.handle1 frame 1..30 within 3000
tap game1.gameMc.scor_button
expect game1.gameMc.scor_button frame 2
expect game1.gameMc.zoom37 visible yes
expect game1.gameMc.zoom38 visible yes
wait 4800
expect game1.gameMc.zoom37 visible yes
wait 400
expect game1.gameMc.scor_button frame 1
expect game1.gameMc.zoom37 visible no
)"));
}

// The five seconds are the time to reach a chest, as the room's words say: a chest entered while the
// scorpion is away waits for its Symbol however long the player stays, and the scorpion is home
// again on the way back.
TEST_F(Level25Play, AChestEnteredWhileTheScorpionIsAwayWaitsPastItsFiveSeconds) {
  go("main5");
  ASSERT_TRUE(run(R"(
settle
expect game1.gameMc.scorpwords seen yes
wait-until game1.gameMc.handle1 frame 1..30 within 3000
tap game1.gameMc.scor_button
tap game1.gameMc.zoom37
settle
wait 8000
expect game1.gameMc label zoom37
expect game1.gameMc.puz37 label a1
expect game1.gameMc.puz37 frame 1
tap game1.gameMc.downbtn2
settle
expect game1.gameMc label main5
expect game1.gameMc.scor_button frame 1
expect game1.gameMc.zoom37 visible no
)"));
}

TEST_F(Level25Play, AMissedCatchThrowsAgainWithInputBack) {
  go("main10");
  ASSERT_TRUE(run(toJump() + toCatch()));
  EXPECT_TRUE(level()->catchPolling());
  // No catch: the throw runs out, the story plays its miss, which says so over the shards, and
  // stands on the catch again within a second and a half, the stone falling anew.
  ASSERT_TRUE(run(R"(
wait-until game1.gameMc.promo label s1 within 10000
frames 2
expect game1.gameMc.promo.sp28 visible yes
expect game1.gameMc.promo.sp28 text "Missed: it broke. Another stone falls: tap it!"
expect game1.gameMc.promo.shards visible yes
wait-until game1.gameMc.promo label a6 within 1500
settle
expect game1.gameMc.promo.trow frame 1..24
)"));
  EXPECT_TRUE(level()->catchPolling());
  ASSERT_TRUE(run("tap game1.gameMc.promo.catchit\nwait-until game1.gameMc.promo label a8 within 40000"));
  EXPECT_FALSE(level()->catchPolling());
}

// Room 5's cabinet opens at a tap on its middle, where it is drawn, not only at one corner.
TEST_F(Level25Play, TheCabinetOpensAtATapOnItsMiddle) {
  go("main5");
  ASSERT_TRUE(run("settle"));
  auto cabinet = engine::arms::clipAt(*level(), "puz50");
  ASSERT_TRUE(cabinet);
  const platform::Rect box = cabinet->bounds();
  auto& in = g.app->runtime().input();
  g.app->runtime().dispatch([&] { in.pointerDown(box.x + box.w / 2, box.y + box.h / 2); });
  g.app->runtime().dispatch([&] { in.pointerUp(box.x + box.w / 2, box.y + box.h / 2); });
  ASSERT_TRUE(run("settle"));
  EXPECT_NE(label(), "main5");
}

// The scorpion glows exactly while a tap would send it away: with a handle past its first forty
// frames a tap is ignored, and nothing else tells the moments apart.
TEST_F(Level25Play, TheScorpionGlowsExactlyWhileATapSendsItAway) {
  go("main5");
  auto glowing = [&] {
    auto scorpion = engine::arms::clipAt(*level(), "scor_button");
    return scorpion && !scorpion->glows().empty();
  };
  struct Moment {
    const char* handle;  // frames of handle1 to wait for
    bool glows;
  } moments[] = {{"45..60", false}, {"1..30", true}, {"45..60", false}};
  ASSERT_TRUE(run("settle"));
  for (const auto& m : moments) {
    ASSERT_TRUE(run(std::string("wait-until game1.gameMc.handle1 frame ") + m.handle + " within 3000\nwait 10"));
    EXPECT_EQ(glowing(), m.glows) << m.handle;
  }
  ASSERT_TRUE(run("wait-until game1.gameMc.handle1 frame 1..30 within 3000\ntap game1.gameMc.scor_button\nwait 10"));
  EXPECT_TRUE(engine::arms::standsOn(*level(), "scor_button", 2));
  EXPECT_FALSE(glowing()) << "away, the scorpion takes no tap";
}

// A tap anywhere on what opens at a tap takes: the scorpion of room 5 on its claws, body or sting,
// and each of room 7's six panels away from its knob. The first player found only the scorpion's
// tail and the panels' knobs answering.
TEST_F(Level25Play, TheScorpionAndTheTapPanelsTakeATapAnywhereOnThem) {
  struct Case {
    const char* view;
    const char* clip;
    double fx, fy;  // where in the clip's box the tap lands
    const char* done;
  } cases[] = {
      {"main5", "scor_button", 0.14, 0.45, ""},  {"main5", "scor_button", 0.45, 0.65, ""},
      {"main5", "scor_button", 0.80, 0.25, ""},  {"zoom40", "puz40", 0.12, 0.85, "puzzlesolved40"},
      {"zoom51", "puz51", 0.88, 0.15, "puzzlesolved51"}, {"zoom52", "puz52", 0.50, 0.90, "puzzlesolved52"},
      {"zoom53", "puz53", 0.10, 0.50, "puzzlesolved53"}, {"zoom54", "puz54", 0.90, 0.85, "puzzlesolved54"},
      {"zoom55", "puz55", 0.50, 0.12, "puzzlesolved55"}, {"zoom30", "puz30", 0.15, 0.20, "puzzlesolved30"},
  };
  for (const auto& c : cases) {
    go(c.view);
    ASSERT_TRUE(run(std::string("settle") + (*c.done ? "" : "\nwait-until game1.gameMc.handle1 frame 1..20 within 3000")));
    auto clip = engine::arms::clipAt(*level(), c.clip);
    ASSERT_TRUE(clip) << c.clip;
    const platform::Rect box = clip->bounds();
    const double x = box.x + box.w * c.fx, y = box.y + box.h * c.fy;
    auto& in = g.app->runtime().input();
    g.app->runtime().dispatch([&] { in.pointerDown(x, y); });
    g.app->runtime().dispatch([&] { in.pointerUp(x, y); });
    if (*c.done) {
      ASSERT_TRUE(run("settle"));
      EXPECT_TRUE(save().flag(c.done)) << c.view << " at " << c.fx << ", " << c.fy;
    } else {
      EXPECT_TRUE(engine::arms::standsOn(*level(), "scor_button", 2)) << "the scorpion at " << c.fx << ", " << c.fy;
    }
  }
}

// Before its first press the exit slide says how fast its ring runs and that a move off its numbers
// sends every piece back: the first player learnt both from a press that did.
TEST_F(Level25Play, TheExitSlideSaysItsRingsPaceAndCostBeforeAPress) {
  go("zoom69");
  const std::string mc = "game1.gameMc.";
  ASSERT_TRUE(run("settle\ntap " + mc + "challenge_mc.ignore_btn\nsettle\nexpect " + mc + "ring69 seen yes"));
  auto rule = engine::asClipPtr(level()->timeline().findQuiet("ring69"));
  ASSERT_NE(rule, nullptr);
  const std::string text = rule->captionText();
  EXPECT_EQ(text, "The ring counts 1 to 60 in about 6 seconds. A move off its numbers sends every piece back to "
                  "the start.");
}

// A refused press on the exit slide sends the pieces back and says so over the track a moment.
TEST_F(Level25Play, TheExitSlidesRefusedMoveShowsItsSign) {
  go("zoom69");
  const std::string mc = "game1.gameMc.";
  // The second piece sent onto the third: refused for the piece standing there, not for the track.
  ASSERT_TRUE(
      run("settle\ntap " + mc + "challenge_mc.ignore_btn\nsettle\ntap " + mc + "puz69.q2\ntap " + mc +
          "puz69.n1\nexpect " + mc + "puz69.q3 frame 3\nexpect " + mc + "puz69_blocked seen yes\nexpect " +
          mc + "puz69_noway visible no\nexpect " + mc + "puz69_refused visible no\nexpect " + mc +
          "puz69_blocked text \"A piece stands on that cell: two never share one. Every piece back to the "
          "start.\"\nwait 2600\nexpect " +
          mc + "puz69_blocked visible no"));
  ASSERT_TRUE(run("expect " + mc + "puz69_refused visible no\ntap " + mc +
                  "puz69.q3\n"
                  "tap " +
                  mc + "puz69.n2\nexpect " + mc +
                  "puz69.q4 frame 3\n"
                  "expect " +
                  mc + "puz69_refused visible no\nexpect " + mc + "puz69_noway visible no"));
  // Cell 4 has no neighbour upwards: the press is refused for the way, and the track starts again.
  ASSERT_TRUE(run("tap " + mc + "puz69.n1\nexpect " + mc + "puz69.q3 frame 3\nexpect " + mc +
                  "puz69_noway seen yes\nexpect " + mc + "puz69_refused visible no\n"
                  "expect " + mc + "puz69_noway text \"The track does not go that way from this cell. Every piece "
                  "back to the start.\"\nscreenshot l25-noway69.png\nwait 2600\nexpect " + mc +
                  "puz69_noway visible no"));
  // The third piece walked onto cell 8, the first orange one (ring 2 to 8): a press along the track
  // while the ring shows another number is refused for the ring.
  ASSERT_TRUE(run("tap " + mc + "puz69.q3\ntap " + mc + "puz69.n2\ntap " + mc + "puz69.n3\ntap " + mc +
                  "puz69.n3\ntap " + mc + "puz69.n3\ntap " + mc + "puz69.n2\nexpect " + mc + "puz69.q8 frame 3\n"
                  "wait-until " + mc + "puz69.ch frame 20..60 within 8000\ntap " + mc + "puz69.n2\n"
                  "expect " + mc + "puz69.q3 frame 3\nexpect " + mc + "puz69_refused seen yes\nexpect " + mc +
                  "puz69_noway visible no\nscreenshot l25-refused69.png\nwait 2600\n"
                  "expect " + mc + "puz69_refused visible no"));
  // Its hint card draws the track at the card's size, its orange cells with their numbers.
  ASSERT_TRUE(run("tap " + mc + "mcHint_34\nsettle\nexpect " + mc + "mcHintContainer seen yes\n"
                  "screenshot l25-hint69.png\ntap " + mc + "mcHintContainer\nsettle"));
}

// Room 3's dial, its wheel in, says what wakes it while room 2's wheel still lacks its pieces, and
// says nothing once that is whole.
TEST_F(Level25Play, TheSleepingDialSaysWhatWakesIt) {
  save().set("i2_hit");
  for (bool awake : {false, true}) {
    save().set("puzzlesolved21", awake);
    go("main3");
    ASSERT_TRUE(run("settle"));
    go("zoom22");
    ASSERT_TRUE(run(std::string("settle\nexpect game1.gameMc.puz22 label a2\nexpect game1.gameMc.puz22.wait ") +
                    (awake ? "visible no"
                           : "seen yes\nexpect game1.gameMc.puz22.wait text \"Not ready: it wakes once every "
                             "hollow of the wheel in Room 2 is filled.\"\nscreenshot l25-dial22.png")))
        << (awake ? "awake" : "asleep");
  }
}

// Room 3's star hollow says what it takes and where that is found until the knob is in (the dial's
// words, that no clue shows its order, read as a code lock's over a hollow for an item); the knob
// in, the dial's own words show while its "?" does, the dial awake and shut: shown before it woke or
// after it opened they sent the first player to a button not there.
TEST_F(Level25Play, TheStarHollowSaysWhatItTakesUntilTheKnobIsIn) {
  const std::string mc = "game1.gameMc.";
  const struct {
    bool in, awake, open, words;
  } rows[] = {{false, false, false, false}, {true, false, false, false}, {true, true, false, true},
              {true, true, true, false}};
  for (const auto& r : rows) {
    save().set("i2_hit", r.in);
    save().set("puzzlesolved21", r.awake);
    save().set("puzzlesolved22", r.open);
    go("main3");
    ASSERT_TRUE(run("settle"));
    go("zoom22");
    ASSERT_TRUE(run("settle"));
    const std::string what = std::string(r.in ? "knob in" : "knob not in") + (r.awake ? ", awake" : "") +
                             (r.open ? ", open" : "");
    EXPECT_TRUE(run("expect " + mc + "takewords " + (r.in ? "visible no" : "seen yes") + "\nexpect " + mc +
                    "lockwords " + (r.words ? "seen yes" : "visible no")))
        << what;
    EXPECT_TRUE(run("expect " + mc + "mcHint_45 " + (r.words ? "seen yes" : "seen no"))) << what;
    if (!r.in) {
      EXPECT_TRUE(run("expect " + mc + "takewords text \"It takes the round knob: this room's moon wheel gives it, "
                      "its three hollows filled.\"\nscreenshot l25-hollow22.png"));
    }
  }
}

// A spot done with bears its seal whole where the player sees it, over whatever its neighbours'
// copies draw: room 1's filled wheel, drawn over the seals, hid its own and cut the niche's beside it.
TEST_F(Level25Play, EverySealOfRoomOneIsSeen) {
  // Room 1's coins and symbols taken, its wheel filled and its stone disc solved (its door not yet
  // open, which would carry the player on).
  for (const char* flag : {"obj2_taken", "obj3_taken", "obj4_taken", "obj5_taken", "obj6_taken", "obj7_taken",
                           "obj9_taken", "puzzlesolved10", "puzzlesolved70"})
    save().set(flag);
  go("main3");
  ASSERT_TRUE(run("settle"));
  go("main1");
  ASSERT_TRUE(run("settle\nscreenshot l25-seals1.png"));
  for (const char* spot : {"zoom8", "zoom10", "zoom65", "zoom7", "zoom5"}) {
    const std::string seal = std::string("game1.gameMc.") + spot + "_spent";
    // Its middle uncovered: the wheel's render covered the niche's seal from a third of it on.
    EXPECT_TRUE(run("expect " + seal + " seen yes")) << spot;
  }
}

// A gate stands open from its board's solving with its rewards in it: its room's copy bears the done
// tick only once they are all taken, where the tick over a reward read as nothing left to take. The
// rewards are taken one at a time, in the room, with the room in view.
TEST_F(Level25Play, AGatesDoneTickWaitsForItsRewardsToBeTaken) {
  for (const auto& r : levels::level25::routers()) {
    if (r.gate == 50) continue;  // its copy draws no tick: the exit slide's gate leads on at once
    SCOPED_TRACE(r.gate);
    save().set(r.solved);
    const std::string room = levels::level25::sceneOf(levels::zoom(r.gate));
    go(room == "main1" ? "main3" : "main1");
    ASSERT_TRUE(run("settle"));
    go(room);
    ASSERT_TRUE(run("settle"));
    const std::string tick = "puz" + std::to_string(r.gate) + ".tick";
    auto seen = [&] {
      auto t = level()->timeline().findQuiet(tick);
      return t && t->visible();
    };
    ASSERT_NE(level()->timeline().findQuiet(tick), nullptr) << "the gate stands open in " << room;
    const std::string shot = "screenshot l25-gate" + std::to_string(r.gate);
    ASSERT_TRUE(run(shot + "-open.png"));
    for (int item : r.rewards) {
      EXPECT_FALSE(seen()) << "obj" << item << " still lies in it";
      save().set("obj" + std::to_string(item) + "_taken");
      ASSERT_TRUE(run("frames 12"));
    }
    ASSERT_TRUE(run(shot + "-emptied.png"));
    EXPECT_TRUE(seen());
  }
}

// The Gemstone, let go where nothing takes it (a tap on it in the bag, a drop on a hollow that wants
// another item), says it is kept for the end and stays in the bag; the first player carried it to
// room 8 trying it everywhere.
TEST_F(Level25Play, TheGemLetGoWithoutUseSaysItIsKeptForTheEnd) {
  const struct {
    const char *view, *letGo;
  } cases[] = {{"main1", "tap item:1"}, {"zoom48", "drag item:1 to game1.gameMc.puz48"}};
  for (const auto& c : cases) {
    go("main3");
    ASSERT_TRUE(run("settle"));
    go(c.view);
    ASSERT_TRUE(run("settle\nexpect game1.gameMc.gem_words visible no"));
    EXPECT_TRUE(run(std::string(c.letGo) + "\nexpect game1.gameMc.gem_words seen yes\n"
                    "expect game1.gameMc.gem_words text \"Keep this gem: no lock or hollow takes it. It is for the "
                    "very end of the sanctum.\"\nexpect item:1 present"))
        << c.view;
    // Said a moment, then gone.
    EXPECT_TRUE(run("settle\nexpect game1.gameMc.gem_words visible no")) << c.view;
  }
}

// Room 7's five hollows that lead back to the room take offerings no way needs; its sixth begins the
// end. The offerings tapped in the bag, in the room and as the finale plays, and the five hollows
// tapped while empty, say so, and the sixth says so under it: set first, with four left empty and
// their items in the bag, the end read as come too early.
TEST_F(Level25Play, RoomSevensOfferingsSayNoneIsNeededAndItsLastHollowThatItBeginsTheEnd) {
  const std::string mc = "game1.gameMc.", words = mc + "offering_words";
  g.app->runtime().dispatch([&] { level()->views().strip.putInSlot(2, 50, "obj50_taken"); });
  for (const char* view : {"main7", "main10"}) {
    go("main3");
    ASSERT_TRUE(run("settle"));
    go(view);
    EXPECT_TRUE(run("wait 600\nexpect " + words + " visible no\ntap item:50\nexpect " + words + " seen yes\nexpect " +
                    words + " text \"An offering for a hollow of Room 7: set it there or keep it. Nothing needs it "
                    "to go on.\"\nexpect item:50 present\nwait 4500\nexpect " + words + " visible no"))
        << view;
  }
  go("main3");
  ASSERT_TRUE(run("settle"));
  for (int z = 56; z <= 60; ++z) {
    const std::string hollow = mc + "puz" + std::to_string(z), sign = hollow + "_waiting";
    go("zoom" + std::to_string(z));
    EXPECT_TRUE(run("settle\ntap " + hollow + "\nexpect " + sign + " seen yes\nexpect " + sign +
                    " text \"An offering's hollow: fill it or leave it. Nothing needs it to go on.\"\nsettle"))
        << z;
  }
  go("zoom61");
  EXPECT_TRUE(run("settle\nexpect " + mc + "heartwords seen yes\nexpect " + mc +
                  "heartwords text \"What is set here begins the end. The other hollows of Room 7 are offerings: "
                  "none is needed.\""));
}

// A drag let go where the level does not hear it (over the strip, the symbol left behind the
// pointer) ends there: it goes home untaken, its name goes, and the lift-off after puts nothing in;
// the next drag over its place does. Held on, drawn halfway with its name, it read as frozen.
TEST_F(Level25Play, ASymbolLetGoOutsideTheLevelGoesHome) {
  go("zoom2");
  g.app->runtime().dispatch([&] { level()->views().strip.putInSlot(1, 9, "obj9_taken"); });
  ASSERT_TRUE(run("settle"));
  EXPECT_TRUE(testsupport::letGoOutsideTheLevelGoesHome(g, 9, "puz2", "i1_hit"));
}

// The key hollows that carry the player on say in words the room they lead to and the room their
// key is found in (room 5's key took the first player to room 8 with nothing that said so; the
// lock's badge "key -> Room 4" alone, which on a clue means "used in Room 4", sent the next looking
// for room 2's key in room 4, when it comes from room 3's dial).
TEST_F(Level25Play, AKeyHollowThatCarriesThePlayerOnNamesTheRoom) {
  const struct {
    const char *view, *words;
  } cases[] = {{"zoom62", "Set the key here: the way to Room 4. The key is found in Room 3."},
               {"zoom64", "Set the key here: the way to Room 8. The key is found in Room 5."}};
  for (const auto& c : cases) {
    go(c.view);
    EXPECT_TRUE(run(std::string("settle\nexpect game1.gameMc.lockroom seen yes\nexpect game1.gameMc.lockroom text \"") +
                    c.words + "\""))
        << c.view;
  }
}

// Once its key is in, a key hollow that carries the player on names, in its room too, the room it
// leads to: room 2's niche led to room 4 with nothing in room 2 that said so.
TEST_F(Level25Play, AKeyHollowWithItsKeyNamesInItsRoomWhereItLeads) {
  const struct {
    const char *scene, *clip, *keyIn;
  } cases[] = {{"main2", "puz62", "i14_hit"}, {"main5", "puz64", "i15_hit"}};
  for (const auto& c : cases) {
    const std::string way = std::string("game1.gameMc.") + c.clip + ".way";
    for (bool in : {false, true}) {
      save().set(c.keyIn, in);
      go("main3");
      ASSERT_TRUE(run("settle"));
      go(c.scene);
      EXPECT_TRUE(run("settle\nexpect " + way + (in ? " seen yes" : " visible no"))) << c.clip << (in ? " in" : " empty");
    }
  }
}

// The exit slide's arrows move a piece the way they point on the drawn track: the third piece walks
// from cell 3 to cell 8 by the arrow towards each next cell as the board shows it.
TEST_F(Level25Play, TheExitSlidesArrowsPointWhereThePieceGoes) {
  go("zoom69");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.challenge_mc.ignore_btn\nsettle\ntap game1.gameMc.puz69.q3"));
  auto middle = [this](int k) {
    const platform::Rect b = engine::arms::clipAt(*level(), "puz69.q" + std::to_string(k))->bounds();
    return platform::Point{b.x + b.w / 2, b.y + b.h / 2};
  };
  for (int k = 3; k < 8; ++k) {
    const platform::Point from = middle(k), to = middle(k + 1);
    const double dx = to.x - from.x, dy = to.y - from.y;
    // The arrows n1 .. n4 are drawn up, right, down and left.
    const int arrow = std::abs(dx) > std::abs(dy) ? (dx > 0 ? 2 : 4) : (dy < 0 ? 1 : 3);
    ASSERT_TRUE(run("tap game1.gameMc.puz69.n" + std::to_string(arrow)));
    ASSERT_TRUE(run("expect game1.gameMc.puz69.q" + std::to_string(k + 1) + " frame 3"))
        << "the arrow towards cell " << k + 1 << " took the piece elsewhere";
  }
}

// The player catches the stone by tapping it where it is drawn as it falls, in the first frames of
// the throw and just before it breaks; the catch then plays on to the gem.
class Level25Catch : public Level25Play, public ::testing::WithParamInterface<int> {};

TEST_P(Level25Catch, ATapOnTheFallingStoneCatchesIt) {
  go("main10");
  // Counted from the first frame of a throw's fall, whichever throw the catch stands on.
  ASSERT_TRUE(run(toJump() + toCatch() +
                  "wait-until game1.gameMc.promo.trow frame 2..2 within 10000\nframes " +
                  std::to_string(GetParam())));
  auto trow = engine::arms::clipAt(*level(), "promo.trow");
  ASSERT_TRUE(trow && trow->currentFrame() < 25) << "the stone has not broken yet";
  const platform::Rect box = trow->bounds();
  const double x = box.x + box.w / 2, y = box.y + box.h / 2;
  auto& in = g.app->runtime().input();
  g.app->runtime().dispatch([&] { in.pointerDown(x, y); });
  g.app->runtime().dispatch([&] { in.pointerUp(x, y); });
  EXPECT_FALSE(level()->catchPolling()) << "tapped at " << x << "," << y;
  // The catch says so at once.
  ASSERT_TRUE(run("frames 2\nexpect game1.gameMc.promo.sp27 visible yes\n"
                  "expect game1.gameMc.promo.sp27 text \"Caught! The stone is safe.\""));
  ASSERT_TRUE(run("wait-until game1.gameMc.promo label a8 within 40000"));
}

// The stone hangs before it falls wholly within the story's frame, glow and all (from its very top
// it stood half out of it), and the tap that catches it is one on the stone as drawn: a tap well
// under it, on the empty sky, catches nothing, one 20 px beside its centre catches it.
TEST_F(Level25Play, TheFallingStoneHangsInItsFrameAndATapOnItAsDrawnCatchesIt) {
  go("main10");
  ASSERT_TRUE(run(toJump() + toCatch() + "frames 2"));
  auto stone = engine::arms::childAt(*level(), "promo.trow.stone");
  auto story = engine::arms::clipAt(*level(), "promo");
  ASSERT_TRUE(stone && story);
  const platform::Rect s = stone->bounds(), frame = story->bounds();
  EXPECT_GE(s.y - 18, frame.y) << "the stone and its glow within the story's frame";
  EXPECT_GE(s.y - 18, 42) << "clear of the play bar";
  auto& in = g.app->runtime().input();
  auto tapAt = [&](double x, double y) {
    g.app->runtime().dispatch([&] { in.pointerDown(x, y); });
    g.app->runtime().dispatch([&] { in.pointerUp(x, y); });
  };
  tapAt(s.x + s.w / 2, s.y + s.h / 2 + 60);
  EXPECT_TRUE(level()->catchPolling()) << "a tap under the stone caught it";
  // Falling, the catch follows it.
  ASSERT_TRUE(run("wait-until game1.gameMc.promo.trow frame 12..12 within 10000"));
  const platform::Rect f = stone->bounds();
  EXPECT_GT(f.y, s.y + 40) << "the stone falls";
  tapAt(f.x + f.w / 2 + 20, f.y + f.h / 2);
  EXPECT_FALSE(level()->catchPolling()) << "a tap 20 px beside the falling stone missed it";
}

INSTANTIATE_TEST_SUITE_P(Frames, Level25Catch, ::testing::Values(2, 20),
                         [](const auto& info) { return testsupport::caseName("frame", {info.param}); });

// A player's fast double tap at the symbols, the second tap 1 to 3 frames after the first: on the
// sixth symbol the entry is complete and the second tap counts for nothing, so the story moves on
// to the catch; on the first it is a second `q1`, a wrong symbol, and the stretch from "a4" plays
// again before the symbols take a whole entry once more.
struct DoubleTap {
  const char* name;
  size_t symbol;  // the index of the symbol tapped twice
  int frames;     // between the two taps
};

class Level25DoubleTap : public Level25Play, public ::testing::WithParamInterface<DoubleTap> {};

TEST_P(Level25DoubleTap, OnTheSixthSymbolMovesOnAndOnTheFirstFails) {
  const auto& c = GetParam();
  const auto& symbols = levels::level25::FINALE_SYMBOLS;
  go("main10");
  std::string s =
      toJump() +
      "tap game1.gameMc.promo.jump2\nwait-until game1.gameMc.promo label a5 within 30000\nsettle\n";
  for (size_t k = 0; k < c.symbol; ++k) s += "tap game1.gameMc.promo." + symbols[k] + "\nsettle\n";
  const std::string tap = "tap game1.gameMc.promo." + symbols[c.symbol] + "\n";
  s += tap + "frames " + std::to_string(c.frames) + "\n" + tap;
  ASSERT_TRUE(run(s));
  if (c.symbol + 1 < symbols.size()) {
    ASSERT_TRUE(
        run("wait-until game1.gameMc.promo label a4 within 2000\n"
            "wait-until game1.gameMc.promo label a5 within 30000\nsettle"));
    std::string again;
    for (const auto& q : symbols) again += "tap game1.gameMc.promo." + q + "\nsettle\n";
    ASSERT_TRUE(run(again));
  }
  ASSERT_TRUE(run("wait-until game1.gameMc.promo label a6 within 40000"));
  EXPECT_TRUE(save().flag("promo_var1"));
}

INSTANTIATE_TEST_SUITE_P(Symbols, Level25DoubleTap,
                         ::testing::Values(DoubleTap{"sixthOneFrameApart", 5, 1},
                                           DoubleTap{"sixthThreeFramesApart", 5, 3},
                                           DoubleTap{"firstOneFrameApart", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Home at the finale's jump and at its catch: the level goes, and nothing of it runs on.
class Level25HomeInFinale : public Level25Play, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level25HomeInFinale, LeavesNothingAlive) {
  const std::string stop = GetParam();
  go("main10");
  ASSERT_TRUE(run(stop == "a3" ? toJump() : toJump() + toCatch()));
  EXPECT_TRUE(stop == "a3" ? level()->jumpPolling() : level()->catchPolling());
  ASSERT_TRUE(run(R"(
tap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn
wait 5000
expect . label Levels
)"));
  EXPECT_EQ(g.map()->hostedLevel(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stops, Level25HomeInFinale, ::testing::Values("a3", "a6"), testsupport::CaseName());

TEST_F(Level25Play, ContinueResumesOnTheRecordedViewsAndPassesThroughARouter) {
  struct Case {
    const char* saved;
    const char* solved;  // a flag set first ("" none)
    const char* resumes;
  };
  const Case cases[] = {
      // A router passes on at once: to its scene while its puzzle is open, to its gate once solved.
      {"zoom72", "", "main3"},
      {"zoom72", "puzzlesolved71", "zoom16"},
      // The leaving scene is no resume point.
      {"main11", "", "main1"},
  };
  for (const auto& c : cases) {
    g.app->runtime().dispatch([&] {
      if (*c.solved) save().set(c.solved);
      save().setText("labelname", c.saved);
    });
    ASSERT_TRUE(g.continueLevel(25, {.then = "settle"})) << c.saved;
    EXPECT_EQ(label(), c.resumes) << c.saved;
  }
}

TEST_F(Level25Play, ContinueOnTheStoneDiscAfterItsOfferMakesNoSecondOffer) {
  go("zoom65");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.challenge_mc.ignore_btn\nsettle"));
  EXPECT_TRUE(save().flag("chall_var3"));
  ASSERT_TRUE(g.continueLevel(25, {.then = "settle"}));
  EXPECT_EQ(label(), "zoom65");
  ASSERT_TRUE(run("expect game1.gameMc.challenge_mc visible no\nexpect game1.gameMc.puz65.s1 visible yes"));
}

// Continued after the gem was given, the finale asks for every action again but the gem's: "a8"
// passes at once, and the Gemstone, used for good, stays out of the strip.
TEST_F(Level25Play, ContinueAfterTheGemReplaysTheFinaleWithoutAskingForIt) {
  g.app->runtime().dispatch([&] {
    save().set("i53_hit");
    save().setText("labelname", "main10");
  });
  ASSERT_TRUE(g.continueLevel(25, {.then = "settle"}));
  EXPECT_EQ(label(), "main10");
  ASSERT_TRUE(run("expect item:1 absent\n" + toJump(false) + toCatch() +
                  "tap game1.gameMc.promo.catchit\nwait-until game1.gameMc label zoom75 within 60000\n"
                  "expect item:1 absent"));
  ASSERT_TRUE(
      run("wait-until game1.gameMc label cong within 10000\nsettle\nexpect save veskel25.conf empty"));
}

// The finale's last line ends on its own: from the story's last stop the closing view follows at
// once and the completion after its animation, with no tap (the first player, in the window, saw
// the last line stand until they tapped).
TEST_F(Level25Play, TheFinalesLastLineEndsOnItsOwn) {
  g.app->runtime().dispatch([&] {
    save().set("i53_hit");
    save().setText("labelname", "main10");
  });
  ASSERT_TRUE(g.continueLevel(25, {.then = "settle"}));
  ASSERT_TRUE(run(toJump(false) + toCatch() + "tap game1.gameMc.promo.catchit\n"
                  "wait-until game1.gameMc.promo label a10 within 60000\nexpect game1.gameMc label main10"));
  EXPECT_TRUE(run("wait 300\nexpect game1.gameMc label zoom75\nwait-until game1.gameMc label cong within 3000"));
}

// A new game after the gem was given forgets the giving and starts with the Gemstone in the strip.
TEST_F(Level25Play, ANewGameForgetsTheGivenGemAndStartsWithTheGemstone) {
  g.app->runtime().dispatch([&] {
    save().set("i53_hit");
    save().saveData();
  });
  ASSERT_TRUE(
      run("tap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn\nsettle\nexpect . label Levels\n"
          "tap game1.icon_clip1.a25\ntap game1.icon_clip2\nwait-until game1.gameMc label start within 10000\n"
          "tap game1.gameMc.btnPlay\ntap game1.gameMc.mc_Indication.btnPlay\ntap game1.gameMc.backbtn\n"
          "wait-until game1.gameMc label main1 within 30000\nsettle\n"
          "expect item:1 present"));
  EXPECT_FALSE(save().flag("i53_hit"));
}

// Continued on the closing view, the closing animation plays again and the level completes.
TEST_F(Level25Play, ContinueOnTheClosingViewCompletesTheLevel) {
  g.app->runtime().dispatch([&] {
    save().set("i38_hit");
    save().setText("labelname", "zoom75");
  });
  ASSERT_TRUE(g.continueLevel(25, {.then = "settle"}));
  ASSERT_TRUE(
      run("wait-until game1.gameMc label cong within 10000\nsettle\nexpect save veskel25.conf empty\n"
          "expect save 02-cryptworkle.conf numLevelCompleted 25"));
}

}  // namespace
// A wrong symbol pressed twice a frame apart sends the story back once: the stretch replays to the
// symbols, input comes back, and the six taken in order move on.
TEST_F(Level25Play, AWrongSymbolPressedTwiceReplaysOnceAndTheEntryGoesOn) {
  go("main10");
  ASSERT_TRUE(run(toJump() +
                  "tap game1.gameMc.promo.jump2\nwait-until game1.gameMc.promo label a5 within 30000\n"
                  "settle\ntap game1.gameMc.promo.q16\nframes 1\ntap game1.gameMc.promo.q16\n"
                  "wait-until game1.gameMc.promo label a4 within 2000\n"
                  "wait-until game1.gameMc.promo label a5 within 30000\nsettle"));
  std::string again;
  for (const auto& q : levels::level25::FINALE_SYMBOLS) again += "tap game1.gameMc.promo." + q + "\nsettle\n";
  ASSERT_TRUE(run(again + "wait-until game1.gameMc.promo label a6 within 40000"));
  EXPECT_TRUE(save().flag("promo_var1"));
}

}  // namespace level25test

namespace level25test {
namespace {

// A tap the scorpion's room does not take is answered by its rule blinking: the scorpion tapped
// between glows, and a chest tapped while the scorpion guards it, met nothing and no word for the
// first player. Once the three chests are open the rule goes from the room.
TEST_F(Level25Play, TheScorpionsRoomAnswersATapItDoesNotTake) {
  const std::string mc = "game1.gameMc.";
  const struct {
    const char* tap;  // what is tapped, with the scorpion home and not glowing
  } cases[] = {{"scor_button"}, {"guard37"}, {"guard38"}, {"guard39"}};
  for (const auto& c : cases) {
    go("main4");
    go("main5");
    ASSERT_TRUE(run("settle\nwait-until " + mc + "handle1 frame 45..60 within 3000\nexpect " + mc +
                    "scorpwords blinking no\nexpect " + mc + c.tap + " tappable yes\ntap " + mc + c.tap +
                    "\nexpect " + mc + "scorpwords blinking yes\nexpect " + mc + "zoom37 visible no"))
        << c.tap;
    EXPECT_TRUE(engine::arms::standsOn(*level(), "scor_button", 1)) << c.tap;
  }
  // Sent away, the chests take their taps and the guards stand aside.
  ASSERT_TRUE(run("wait-until " + mc + "handle1 frame 1..30 within 3000\ntap " + mc + "scor_button\nexpect " +
                  mc + "guard38 visible no\nexpect " + mc + "zoom38 tappable yes"));
  for (const char* flag : {"puzzlesolved80", "puzzlesolved81", "puzzlesolved82"}) save().set(flag);
  go("main4");
  go("main5");
  EXPECT_TRUE(run("settle\nexpect " + mc + "scorpwords visible no"));
}

// Each orange cell of the exit slide is lit exactly while the ring stands in its window: the
// windows last under a second, and the first player timed them from screen grabs of the numbers.
TEST_F(Level25Play, TheExitSlidesTimedCellsAreLitWhileTheirWindowsAreOpen) {
  go("zoom69");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.challenge_mc.ignore_btn\nsettle"));
  auto ch = engine::asClipPtr(level()->timeline().findQuiet("puz69.ch"));
  ASSERT_NE(ch, nullptr);
  int lit = 0, dark = 0;
  for (int f = 0; f < 2 * ch->totalFrames(); ++f) {
    ASSERT_TRUE(run("frames 1"));
    const int at = ch->currentFrame();
    for (const auto& w : levels::level25::exitWindows()) {
      auto light = level()->timeline().findQuiet("puz69.open" + std::to_string(w.cell));
      ASSERT_NE(light, nullptr) << w.cell;
      const bool open = at >= w.from && at <= w.to;
      EXPECT_EQ(light->visible(), open) << "cell " << w.cell << " at ring " << at;
      (open ? lit : dark) += 1;
    }
  }
  // The ring went round: every cell was seen both lit and dark.
  EXPECT_GT(lit, 0);
  EXPECT_GT(dark, 0);
}

// Room 7's close-ups show the gold marks the room shows on the spots still waiting, and lose a mark
// with its symbol's drop; a symbol let go in the room on a spot that takes another is refused there,
// where it flew home with nothing said.
TEST_F(Level25Play, RoomSevensMarksShowUpCloseAndItsSpotsRefuseAWrongSymbol) {
  const std::string mc = "game1.gameMc.";
  // {close-up, a mark it shows, the drop flag that takes it away}
  const struct {
    const char *view, *mark, *hit;
  } rows[] = {{"zoom56", "mark1", "i8_hit"}, {"zoom57", "mark4", "i11_hit"}, {"zoom60", "mark5", "i12_hit"}};
  for (const auto& r : rows) {
    go(r.view);
    EXPECT_TRUE(run(std::string("settle\nexpect ") + mc + r.mark + " seen yes")) << r.view;
    save().set(r.hit);
    go("main7");
    go(r.view);
    EXPECT_TRUE(run(std::string("settle\nexpect ") + mc + r.mark + " visible no")) << r.view;
  }
  // The yellow circle's niche takes it, not the key that room 7's other niche takes.
  go("main7");
  g.app->runtime().dispatch([&] { level()->views().strip.putInSlot(2, 50, "obj50_taken"); });
  ASSERT_TRUE(run("settle\ndrag item:50 to " + mc + "zoom57\nexpect " + mc + "zoom57_refused seen yes"));
  EXPECT_EQ(label(), "main7");
}

}  // namespace
}  // namespace level25test
