// Level 6 hosted by the real shell on its real package: the behaviour that is the level's own (the
// two platform traps, the fire, the torches, the maze, the drawing, the dials) and its strict smoke
// test with the flags its code keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "levels/level06/agamecontainer6.h"
#include "levels/level06/level06_data.h"
#include "levels/level_names.h"
#include "support/level_smoke.h"
#include "support/level_test.h"
#include "support/lying_beside.h"
#include "support/shell_support.h"

namespace level06test {
namespace {

using levels::level06::Agamecontainer6;
using levels::level06::mazeWalls;
using testsupport::walkthroughPath;

const std::string ENTER_LEVEL =
    testsupport::enterLevelScript("level06", "wait-until game1.gameMc label main1 within 20000\nsettle\n");

class Level06Test : public testsupport::HostedLevelTest<Agamecontainer6> {
 protected:
  Level06Test() : HostedLevelTest(ENTER_LEVEL, "set L game1.gameMc\n") {}

  platform::DisplayPtr part(const std::string& path) { return timeline().findQuiet(path); }
  // Home to the map and back into the level's title, which takes the record back; then Continue.
  testing::AssertionResult leaveAndComeBack() {
    return run(R"(
tap ${L}.mcGamePlayUiContainer.gamePlayUI.Home_btn
settle
expect . label Levels
include level06/reenter.walk
expect ${L}.btnContinue visible yes
)");
  }
  testing::AssertionResult resume() { return run("tap ${L}.btnContinue\nwait 1000"); }
};

TEST_F(Level06Test, TheFirstGapCountsAWrongPressAsAFailureAndEveryEntryStartsAfresh) {
  go("main5");
  ASSERT_TRUE(run(R"(
tap ${L}.cave2_trap.btn2
expect ${L}.txt visible yes
expect ${L}.txt.lifeCoins text "∞"
expect ${L}.cave2_trap.man label a7
)"));
  EXPECT_EQ(save().count("gtrapcount2", 0), 1);
  EXPECT_EQ(save().count("trapcount", 10), 10) << "lives never run out";
  EXPECT_EQ(level()->trapCount(1), 0);
  // A right first press starts a jump; leaving mid-attempt and coming back starts a fresh one.
  ASSERT_TRUE(run("tap ${L}.txt.btn\nwait 100\ntap ${L}.cave2_trap.btn1\nwait 200"));
  EXPECT_EQ(level()->trapCount(1), 1);
  go("main4");
  go("main5");
  ASSERT_TRUE(run("expect ${L}.cave2_trap.man frame 1\nexpect ${L}.txt visible no"));
  EXPECT_EQ(level()->trapCount(1), 0);
  EXPECT_FALSE(level()->trapFalling(1));
  EXPECT_EQ(save().count("gtrapcount2", 0), 1) << "failures persist";
}

TEST_F(Level06Test, TheSecondGapForgivesAWrongPressButNotAManLeftStanding) {
  go("main12");
  ASSERT_TRUE(run("tap ${L}.cave2_t.btn2\nwait 100\nexpect ${L}.txt1 visible no"));
  EXPECT_EQ(level()->trapCount(2), 0);
  EXPECT_EQ(save().count("gtrapcount1", 0), 0) << "a wrong press costs nothing here";
  // On platform 1 the man stays until it sinks away: one failure, 400 ms later the start again.
  ASSERT_TRUE(run(R"(
wait-until ${L}.cave2_t.i1 frame 22 within 3000
tap ${L}.cave2_t.btn1
wait-until ${L}.cave2_t.cv2_man label a1 within 2000
wait 2000
expect ${L}.txt1 visible yes
expect ${L}.cave2_t.cv2_man frame 1
)"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 1);
  EXPECT_EQ(level()->trapCount(2), 0);
}

// While he jumps input is off and an arrow reaches nothing: the press says to wait, a moment, and
// neither counts nor stops the jump. Pressed where he stands, the arrow jumps and says nothing.
TEST_F(Level06Test, AnArrowPressedWhileHeJumpsSaysToWaitAndLeavesTheJumpAsItWas) {
  struct Gap {
    int trap;
    const char *view, *clip, *man;
  };
  for (const Gap& g : {Gap{1, "main5", "cave2_trap", "man"}, Gap{2, "main12", "cave2_t", "cv2_man"}}) {
    SCOPED_TRACE(g.view);
    go(g.view);
    const std::string T = std::string("${L}.") + g.clip;
    ASSERT_TRUE(run("tap " + T + ".btn1\nwait 300\nexpect " + T + ".jumpwait visible no"));
    ASSERT_EQ(level()->trapCount(g.trap), 1);
    auto man = engine::asClipPtr(part(std::string(g.clip) + "." + g.man));
    ASSERT_TRUE(man && man->isPlaying()) << "mid-jump";
    const int frame = man->currentFrame();
    app.runtime().dispatch([&] {
      const platform::Rect b = part(std::string(g.clip) + ".btn1")->bounds();
      auto& input = app.runtime().input();
      input.pointerDown(b.x + b.w / 2, b.y + b.h / 2);
      input.pointerUp(b.x + b.w / 2, b.y + b.h / 2);
    });
    EXPECT_TRUE(run("expect " + T + ".jumpwait seen yes\nframes 1"));
    EXPECT_EQ(level()->trapCount(g.trap), 1) << "the press is not counted";
    EXPECT_TRUE(man->isPlaying());
    EXPECT_GT(man->currentFrame(), frame) << "the jump plays on";
    EXPECT_TRUE(run("wait 1600\nexpect " + T + ".jumpwait visible no"));
  }
}

// The arrows and the life panel keep clear of every stone, up or sunk, and of its lamp, which tells
// when to jump: the arrows stood over where stones 2 and 4 sink, the panel over the lamps of 2 to 4.
TEST_F(Level06Test, TheGapsArrowsAndLifePanelLeaveEveryStoneAndLampInSight) {
  struct Gap {
    const char *view, *clip, *panel;
  };
  for (const Gap& g : {Gap{"main5", "cave2_trap", "txt"}, Gap{"main12", "cave2_t", "txt1"}}) {
    SCOPED_TRACE(g.view);
    go(g.view);
    const std::string T = g.clip;
    std::vector<platform::Rect> stones;
    for (int k = 1; k <= 6; ++k) {
      auto mc = part(T + ".i" + std::to_string(k) + ".mc");
      ASSERT_TRUE(mc);
      const platform::Rect b = mc->bounds();
      const double top = b.y - mc->y();  // where the stone stands up; it sinks 60 below
      stones.push_back({b.x, top, b.w, b.h + 60});
      stones.push_back({b.x + 27, top + 22, 16, 16});  // its lamp
    }
    for (const std::string& over :
         {T + ".btn1", T + ".btn2", std::string(g.panel) + ".btn", std::string(g.panel) + ".trapouttxt",
          std::string(g.panel) + ".lifeCoins"}) {
      auto o = part(over);
      ASSERT_TRUE(o) << over;
      for (const auto& st : stones) EXPECT_FALSE(o->bounds().overlaps(st)) << over;
    }
  }
}

// Each gap's order draws under every press where it lands: a stone for each stone of the gap, in
// turn, and the far ledge for the last press. Seven presses over six stones drawn read as a count
// that did not add up. The order stays in sight while the life panel shows: a player caught had it
// hidden under the panel as he tried again.
TEST_F(Level06Test, TheGapsOrderShowsEachPressLandingOnAStoneOrTheFarLedge) {
  const int presses = static_cast<int>(levels::level06::TRAP_ORDER.size());
  struct Gap {
    const char *view, *clip, *panel;
  };
  for (const Gap& g : {Gap{"main5", "cave2_trap", "txt"}, Gap{"main12", "cave2_t", "txt1"}}) {
    for (const bool caught : {false, true}) {
      SCOPED_TRACE(std::string(g.view) + (caught ? " with the life panel shown" : ""));
      go(g.view);
      const std::string T = std::string("${L}.") + g.clip;
      if (caught) {
        auto panel = part(g.panel);
        ASSERT_TRUE(panel);
        app.runtime().dispatch([&] { panel->setVisible(true); });
      }
      std::string script = "wait 100\nexpect " + T + ".tofar seen yes\nexpect " + T + ".to" +
                           std::to_string(presses) + " visible no\nexpect " + T + ".i" +
                           std::to_string(presses) + " visible no\n";
      for (int k = 1; k < presses; ++k)
        script += "expect " + T + ".to" + std::to_string(k) + " seen yes\nexpect " + T + ".i" +
                  std::to_string(k) + " visible yes\n";
      EXPECT_TRUE(run(script));
    }
  }
}

TEST_F(Level06Test, TheSixteenButtonPadKeepsItsEntryAcrossLeaving) {
  save().set("puzzlesolved54");
  go("zoom45");
  ASSERT_TRUE(run("tap ${L}.puz45.q1\nwait 300\ntap ${L}.puz45.q7\nwait 300"));
  go("main10");
  go("zoom45");
  ASSERT_TRUE(run(R"(
tap ${L}.puz45.q10
wait 300
tap ${L}.puz45.q16
wait-until ${L}.puz45 frame 10 within 3000
)"));
  EXPECT_TRUE(save().flag("puzzlesolved44"));
}

// A close-up draws what still lies on the neighbours its picture shows, and their bare objects
// once it is taken: a first-time player saw Room 6's coins missing from a niche on the next
// niche's close-up while they lay there.
TEST_F(Level06Test, ACloseUpDrawsWhatStillLiesOnTheNeighboursItShows) {
  EXPECT_TRUE(testsupport::drawnWhileLying(
      {{"zoom20", 19}, {"zoom22", 19}, {"zoom22", 21}, {"zoom25", 21}, {"zoom6", 5}, {"zoom61", 3}},
      [this](const std::string& label) { go(label); }, [this](const std::string& s) { return run(s); },
      [this](int item, bool set) { save().set(levels::taken(item), set); }));
  // A tap on a coin drawn in the niche beside leads into that niche's close-up, where it is taken;
  // the niche beside then shows it gone, its spot with it, and the other coin still there.
  go("zoom22");
  ASSERT_TRUE(run("settle\ntap ${L}.zoom21\nexpect ${L} label zoom21\ntap ${L}.obj19\nsettle"));
  ASSERT_TRUE(save().flag(levels::taken(19)));
  go("zoom22");
  EXPECT_TRUE(
      run("settle\nexpect ${L}.nb_obj19 visible no\nexpect ${L}.zoom21 visible no\n"
          "expect ${L}.nb_obj21 seen yes\ntap ${L}.zoom23\nexpect ${L} label zoom23"));
}

// The block maze asleep until its clue paper is opened says what wakes it, its controls hidden; the
// paper opened in its view wakes it, and the sign is gone with the controls back.
TEST_F(Level06Test, TheSleepingMazeSaysWhatWakesItUntilItsPaperIsOpened) {
  go("zoom61");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz61_unarmed seen yes\nexpect ${L}.skip_btn visible no"));
  go("iner2");
  ASSERT_TRUE(run("settle\ntap ${L}.clue1\nsettle"));
  ASSERT_TRUE(save().flag("puzzlesolved2"));
  go("main1");
  go("zoom61");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz61_unarmed visible no\nexpect ${L}.skip_btn seen yes"));
}

// Every place that takes an item says which, with its picture, at a tap and at a drop it refuses:
// the pedestals' slots, the star panel, the diamond niche and the pots' holes refused with a bare
// disc, and a player spent his hints learning what went where. Once filled, a place says it needs
// nothing more rather than asking again for what it has.
TEST_F(Level06Test, APlaceNamesWhatItTakesAndOnceFilledThatItIsDone) {
  struct Case {
    const char* view;
    const char* target;
    int wrong;          // an item it does not take
    bool held = false;  // the bag holds an item it takes: its sign says to drag it there
    int right = 0;      // that item, let go on it after the refusal
  };
  // A pot and the iron ball, which the pot stand and the diamond niche take.
  ASSERT_TRUE(give(24, "obj24_taken"));
  ASSERT_TRUE(give(28, "obj28_taken"));
  for (const Case& c : {Case{"zoom30", "puz30", 24}, Case{"zoom38", "puz38", 24}, Case{"zoom40", "puz40", 24},
                        Case{"zoom68", "puz68", 24}, Case{"zoom36", "puz36", 28, true},
                        Case{"zoom26", "puz26", 24, true, 28}}) {
    SCOPED_TRACE(c.view);
    go(c.view);
    const std::string t = std::string("${L}.") + c.target, wrong = std::to_string(c.wrong);
    ASSERT_TRUE(
        run("settle\ntap " + t + "\nexpect " + t + (c.held ? "_held" : "_waiting") + " seen yes\nwait 3000"));
    ASSERT_TRUE(run("drag item:" + wrong + " to " + t + "\nexpect " + t +
                    (c.held ? "_refused.held" : "_refused.words") + " seen yes\nexpect item:" + wrong +
                    " present\nwait 3000"));
    if (!c.right) continue;
    ASSERT_TRUE(run("drag item:" + std::to_string(c.right) + " to " + t +
                    "\nsettle\nwait 2000\ndrag item:" + wrong + " to " + t + "\nexpect " + t +
                    "_refused.done seen yes\nexpect " + t + "_refused.held visible no\nwait 3000"));
  }
}

// The cup pedestal's wheels stand faint, and its symbol faint where it goes, until the symbol is in:
// its Open button then says what it takes first (a press met nothing); once the symbol is in the
// wheels turn, the button tries them, and says nothing of the symbol. Room 4's middle window,
// whose board only the symbol wheel opens, answers a tap.
TEST_F(Level06Test, TheCupPedestalsOpenAndRoom4sMiddleWindowAnswerWhileTheyWait) {
  go("zoom41");
  ASSERT_TRUE(
      run("settle\nexpect ${L}.puz41.faintq1 seen yes\nexpect ${L}.puz41.wants frame 25\n"
          "expect ${L}.puz41.q1 visible no\ntap ${L}.lock1\nexpect ${L}.lock1_waiting seen yes\nwait 3000"));
  ASSERT_TRUE(give(25, "obj25_taken"));
  ASSERT_TRUE(
      run("tap ${L}.lock1\nexpect ${L}.lock1_held seen yes\nwait 3000\ndrag item:25 to ${L}.puz41\n"
          "wait-until ${L}.puz41 frame 2 within 3000\nsettle\ntap ${L}.lock1\nwait 200\n"
          "expect ${L}.lock1_waiting visible no\nexpect ${L}.lock1_held visible no\n"
          "expect ${L}.puz41.faintq1 visible no\nexpect ${L}.puz41.q1 seen yes\nexpect ${L}.puz41.wants "
          "visible no"));
  go("main4");
  ASSERT_TRUE(
      run("settle\ntap ${L}.window63\nexpect ${L}.window63_waiting seen yes\nexpect ${L} label main4"));
}

// The cup pedestal's place names the symbol, at a tap and at a wrong drop, until the symbol is in;
// past its lock, the lever alone: named with the lever, the symbol set in read as still wanted.
TEST_F(Level06Test, TheCupPedestalsPlaceNamesWhatItTakesNext) {
  ASSERT_TRUE(give(24, "obj24_taken"));
  ASSERT_TRUE(give(25, "obj25_taken"));
  go("zoom41");
  ASSERT_TRUE(
      run("settle\nwait 3000\ndrag item:24 to ${L}.puz41\nexpect ${L}.puz41_refused seen yes\n"
          "expect ${L}.puz41_refused frame 1\nexpect item:24 present\nwait 3000\n"
          "drag item:25 to ${L}.puz41\nwait-until ${L}.puz41 frame 2 within 3000\nsettle\n"
          "3x tap ${L}.puz41.q1\n7x tap ${L}.puz41.q2\n11x tap ${L}.puz41.q3\n8x tap ${L}.puz41.q4\n"
          "tap ${L}.lock1\nwait-until ${L}.puz41 frame 13 within 3000\nsettle\ntap ${L}.puz41.hit\n"
          "expect ${L}.puz41_waiting seen yes\nexpect ${L}.puz41_waiting frame 2\nwait 3000\n"
          "drag item:24 to ${L}.puz41.hit\nexpect ${L}.puz41_refused seen yes\n"
          "expect ${L}.puz41_refused frame 2\nexpect item:24 present"));
  // Entered afresh, the signs stand on the stage reached.
  go("main8");
  go("zoom41");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz41_waiting frame 2\nexpect ${L}.puz41_held frame 2"));
}

// Room 1's shut door names the rope it takes at a tap: its clear box reached nothing, and a first
// player tried the rope there only once nothing else was left.
TEST_F(Level06Test, TheShutDoorNamesTheRopeItTakes) {
  ASSERT_TRUE(
      run("settle\ntap ${L}.rope\nexpect ${L}.rope_waiting seen yes\n"
          "expect ${L}.rope_waiting text \"It takes this item. Find it in: Room 1.\"\nwait 3000"));
  ASSERT_TRUE(give(2, "obj2_taken"));
  ASSERT_TRUE(
      run("tap ${L}.rope\nexpect ${L}.rope_held seen yes\nwait 3000\ndrag item:2 to ${L}.rope\n"
          "wait-until ${L}.rope frame 10 within 3000\nsettle\ntap ${L}.rope.main2\nexpect ${L} label main2"));
}

// Room 7's star panel, whose symbol lies in the lamp from Room 8, says to open the lamp while the bag
// holds it unopened (sent to Room 8, a player holding the lamp found nothing there), and to drag the
// symbol there once it is out.
TEST_F(Level06Test, TheStarPanelSaysItsSymbolLiesInTheLamp) {
  ASSERT_TRUE(give(32, "obj32_taken"));
  go("zoom30");
  const std::string inLamp =
      "It takes this item. It lies in the lamp from Room 8: tap the lamp in your bag to open it.";
  ASSERT_TRUE(
      run("settle\ntap ${L}.puz30\nexpect ${L}.puz30_waiting seen yes\nexpect ${L}.puz30_waiting text \"" +
          inLamp + "\"\nwait 3000\ndrag item:32 to ${L}.puz30\nexpect ${L}.puz30_refused.words text \"" +
          inLamp + "\"\nexpect item:32 present\nwait 3000"));
  ASSERT_TRUE(
      run("tap item:32\nexpect ${L} label iner14\ntap ${L}.lamp\nsettle\ntap ${L}.lamp.obj33\nsettle\n"
          "tap ${L}.closeBtn\nexpect item:32 absent"));
  go("zoom30");
  ASSERT_TRUE(
      run("settle\ntap ${L}.puz30\nexpect ${L}.puz30_held seen yes\nexpect ${L}.puz30_waiting visible no\n"
          "wait 3000\ndrag item:33 to ${L}.puz30\nwait-until ${L}.puz30 frame 10 within 4000"));
}

// Room 11's small chest, whose clue is on the paper in the box from Room 10, sends the player to
// that box: "find this item in Room 10" drew a paper no view of Room 10 shows. (Its sign goes with
// the clue as every waiting panel's does: EveryPanelWaitingForItsClueSaysWhereItLies.)
TEST_F(Level06Test, TheSmallChestSaysItsPaperLiesInTheBox) {
  go("zoom53");
  ASSERT_TRUE(run(
      "settle\nexpect ${L}.puz53_unarmed seen yes\nexpect ${L}.puz53_unarmed text \"Not ready: this paper "
      "lies in the box from Room 10: tap the box in your bag, then look at the paper and tap it.\""));
}

// Once the paper is in the bag, the small chest's sign says to look at it there, and goes with the
// paper read: it still sent a player holding the paper to the box.
TEST_F(Level06Test, TheSmallChestsSignTurnsToThePaperHeldAndGoesOnceItIsRead) {
  ASSERT_TRUE(give(35, "obj35_taken"));
  go("zoom53");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz53_unarmed seen no\nexpect ${L}.puz53_unarmed_held seen yes\n"
                  "expect ${L}.puz53_unarmed_held text \"Not ready: this paper is in your bag: look at it "
                  "there and tap it.\""));
  save().set("puzzlesolved52");
  go("main11");
  go("zoom53");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz53_unarmed seen no\nexpect ${L}.puz53_unarmed_held seen no"));
}

// The diamond set in its socket up close starts the ending only back in the room: the socket says
// the way is open, where a player waited up close for an ending that came at Back.
TEST_F(Level06Test, TheDiamondSetUpCloseSaysTheWayIsOpenAndTheRoomEndsTheLevel) {
  ASSERT_TRUE(give(51, "obj51_taken"));
  go("main13");
  go("zoom69");
  ASSERT_TRUE(run("settle\nexpect ${L}.wayopen visible no\ndrag item:51 to ${L}.puz69\n"
                  "wait-until ${L}.puz69 frame 10 within 3000\nwait 300\nexpect ${L}.wayopen seen yes\n"
                  "expect ${L} label zoom69\n"
                  "tap ${L}.downbtn2\nwait-until ${L} label main14 within 5000"));
}

// The disc and dial boards state their rule beside them, clear of the board and of its goal: they
// stood with none, their move learnt by trying.
TEST_F(Level06Test, TheDiscAndDialBoardsStateTheirRuleClearOfBoardAndGoal) {
  for (const char* z : {"zoom64", "zoom65"}) {
    SCOPED_TRACE(z);
    go(z);
    ASSERT_TRUE(run("settle\nexpect ${L}.rules seen yes\nexpect ${L}.rules tappable no"));
    const auto rules = part("rules");
    ASSERT_TRUE(rules);
    for (const std::string& other : {std::string("puz") + (z + 4), std::string("goal")}) {
      if (auto o = part(other)) {
        const platform::Rect r = rules->bounds(), b = o->bounds();
        EXPECT_FALSE(r.overlaps(b)) << other << " at " << b.x << "," << b.y << " " << b.w << "x" << b.h
                                    << "; the rule at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
      }
    }
  }
}

// A torch waiting for its press is lit by a tap on what was set in its hole, which its words name,
// and the words say the room the lit torch leads to: a flame button beside the lever answered while
// the lever, tapped as the words seemed to say, did nothing, and the move to the fire came unsaid.
TEST_F(Level06Test, EachTorchIsLitByATapOnWhatItsHoleHoldsAndSaysWhereItLeads) {
  struct Torch {
    const char* view;
    std::vector<const char*> flags;
    int frame;
    const char* words;
  };
  const Torch torches[] = {
      {"zoom38", {"i27_hit"}, 6, "Tap the lever to light the torch. Then on to: Room 9."},
      {"zoom40", {"i23_hit"}, 19, "Tap the key to light the torch. Then on to: Room 9."},
      {"zoom41", {"i25_hit", "puzzlesolved41", "i31_hit"}, 14, "Tap the lever to light the torch. Then on to: Room 9."},
  };
  for (const Torch& t : torches) {
    SCOPED_TRACE(t.view);
    for (const char* f : t.flags) save().set(f);
    go("main8");
    go(t.view);
    const std::string P = std::string("${L}.puz") + (t.view + 4);
    ASSERT_TRUE(run("settle\nexpect " + P + " frame " + std::to_string(t.frame) + "\nexpect " + P +
                    ".light seen yes\nexpect " + P + ".light text \"" + t.words + "\""));
    const auto held = part(std::string("puz") + (t.view + 4) + ".inhole");
    const auto press = part(std::string("puz") + (t.view + 4) + ".hit1");
    ASSERT_TRUE(held && press);
    const platform::Rect h = held->bounds(), b = press->bounds();
    EXPECT_TRUE(b.contains(h.x + h.w / 2, h.y + h.h / 2));
    ASSERT_TRUE(run("tap " + P + ".hit1\nwait-until ${L} label main9 within 5000"));
  }
}

// Every lock and pad dimmed while its clue is unknown says where the clue lies, and the sign goes
// once the clue is known: a dimmed panel with no sign reads as locked for good.
TEST_F(Level06Test, EveryPanelWaitingForItsClueSaysWhereItLies) {
  std::vector<std::pair<int, std::string>> waiting;
  for (const auto& l : levels::level06::lockRows())
    if (!l.lock.cluestr.empty()) waiting.emplace_back(l.n, l.lock.cluestr);
  for (const auto& t : levels::level06::tapRows())
    if (!t.seq.clue.empty()) waiting.emplace_back(t.n, t.seq.clue);
  ASSERT_FALSE(waiting.empty());
  for (const auto& [n, clue] : waiting) {
    const std::string view = "zoom" + std::to_string(n), sign = "${L}.puz" + std::to_string(n) + "_unarmed";
    go(view);
    EXPECT_TRUE(run("settle\nexpect " + sign + " seen yes")) << view;
    save().set(clue);
    go(levels::level06::sceneOf(view));
    go(view);
    EXPECT_TRUE(run("settle\nexpect " + sign + " visible no")) << view;
  }
}

// The key's door and the diamond's socket stand in their close-up and in the room: each takes its
// item in both. The key in the room frees the lever, picked up in the close-up; the diamond in the
// close-up is set there, and the ending follows back in the room.
TEST_F(Level06Test, TheKeyAndTheDiamondAreTakenInTheRoomAndInTheCloseUpAlike) {
  ASSERT_TRUE(give(15, "obj15_taken"));
  go("main4");
  ASSERT_TRUE(run("settle\ndrag item:15 to ${L}.puz18\nwait-until ${L}.puz18 frame 10 within 4000\nsettle"));
  EXPECT_TRUE(save().flag("i15_hit"));
  EXPECT_EQ(level()->views().strip.slotWithItem(15), 0) << "the key is used up";
  ASSERT_TRUE(run("tap ${L}.zoom18\nsettle\nexpect ${L}.puz18 frame 10\ntap ${L}.puz18.obj16\nsettle"));
  EXPECT_TRUE(save().flag("obj16_taken"));

  ASSERT_TRUE(give(51, "obj51_taken"));
  go("zoom69");
  ASSERT_TRUE(run("settle\ndrag item:51 to ${L}.puz69\nwait-until ${L}.puz69 frame 10 within 4000\nsettle\n"
                  "expect ${L} label zoom69"));
  EXPECT_TRUE(save().flag("i51_hit"));
  EXPECT_FALSE(level()->inputLocked());
  ASSERT_TRUE(run("tap ${L}.downbtn2\nwait-until ${L} label main14 within 4000"));
}

// A close-up shows the neighbours its picture holds at its edges as they stand: a chest opened
// beside it open, with what it hands out till that is taken, a seal filled beside it filled; and a
// lock's wheels, which turn in its own close-up alone, never show on its copy, armed or not.
TEST_F(Level06Test, EachCloseUpShowsItsNeighboursAsTheyStand) {
  const std::vector<Standing> cases = {
      {"zoom53", "puz54", {}, 1, {}, {"q1", "q2", "q3", "q4"}},
      {"zoom53", "puz54", {"puzzlesolved45"}, 1, {}, {"q1", "q2", "q3", "q4"}},
      {"zoom53", "puz54", {"puzzlesolved55"}, 10, {}, {}},
      {"zoom54", "puz55", {"puzzlesolved56"}, 10, {}, {}},
      {"zoom53", "puz52", {"stone_hit1", "stone_hit2", "stone_hit3", "puzzlesolved50"}, 10, {}, {}},
      {"zoom10", "puz11", {"puzzlesolved11"}, 10, {"obj10"}, {}},
      {"zoom10", "puz8", {"puzzlesolved7", "obj7_taken"}, 10, {}, {"obj7"}},
      // A neighbour whose state the engine draws (no rendered picture of it): the symbol slot
      // filled, its hollow gone, with what it hands out, whole there; the stage's edge cuts that
      // on zoom32, which shows the slot filled without it.
      {"zoom31", "puz30", {"i33_hit"}, 10, {"obj27"}, {}},
      {"zoom32", "puz30", {"i33_hit"}, 10, {}, {}},
  };
  for (const Standing& c : cases) EXPECT_TRUE(stands(c));
}

// The drawing's clue toggle turns at a tap; the dials' is shown but held on its frame.
TEST_F(Level06Test, OnlyTheDrawingsClueToggleTurns) {
  save().set("chall_var3");  // no offer in the way
  for (const auto& [view, turns] : {std::pair{"zoom62", true}, std::pair{"zoom65", false}}) {
    go(view);
    auto toggle = timeline().findQuiet("hint");
    ASSERT_TRUE(toggle && toggle->asClip()) << view;
    const int before = toggle->asClip()->currentFrame();
    ASSERT_TRUE(run("expect ${L}.hint seen yes\ntap ${L}.hint\nwait 200")) << view;
    EXPECT_EQ(toggle->asClip()->currentFrame() != before, turns) << view;
  }
}

// A lock box's sign plate beside it stays whole once the box is open: the box's open picture
// reaches past the box (over the plate, the fish chest's sign read as cut), so the plate is drawn
// over the box's clip.
TEST_F(Level06Test, ALockBoxsSignPlateStaysWholeOnceItIsOpen) {
  const std::array<std::array<const char*, 3>, 5> cases = {{{"zoom8", "puz8", "puzzlesolved7"},
                                                            {"zoom11", "puz11", "puzzlesolved11"},
                                                            {"zoom13", "puz13", "puzzlesolved13"},
                                                            {"zoom54", "puz54", "puzzlesolved55"},
                                                            {"zoom55", "puz55", "puzzlesolved56"}}};
  int reached = 0;
  for (const auto& [view, clip, solved] : cases) {
    save().set(solved);
    go(view);
    ASSERT_TRUE(
        run(std::string("settle\nexpect ${L}.") + clip + " frame 10\nexpect ${L}.signplate visible yes"))
        << view;
    const auto& drawn = timeline().children();
    auto at = [&](const char* name) {
      return std::find(drawn.begin(), drawn.end(), part(name)) - drawn.begin();
    };
    reached += part(clip)->bounds().overlaps(part("signplate")->bounds());
    EXPECT_GT(at("signplate"), at(clip)) << view << ": the plate is drawn over the open box";
  }
  EXPECT_GT(reached, 0) << "an open picture reaches its plate";
}

// The two locks no clue serves: each has a hint of its own whose card carries the code, and a wrong
// code on either is refused with its sign, as on every other lock.
TEST_F(Level06Test, EachCluelessLockGivesItsCodeOnItsCardAndRefusesAWrongOne) {
  struct Case {
    const char* scene;
    const char* view;
    const char* clip;
    const char* hint;
    int card;
    const char* ready;  // what brings the lock up ("" none)
  };
  const Case cases[] = {{"main6", "zoom28", "puz28", "mcHint_32", 32, ""},
                        {"main8", "zoom41", "puz41", "puz41.mcHint_33", 33, "i25_hit"}};
  for (const auto& c : cases) {
    if (*c.ready) save().set(c.ready);
    go(c.scene);
    const std::string L = "${L}.", sign = L + c.clip + "_refused", hint = L + c.hint;
    ASSERT_TRUE(run(std::string("settle\ntap ${L}.") + c.view + "\nsettle")) << c.view;
    ASSERT_TRUE(run("expect " + sign + " visible no\ntap ${L}.lock1\nwait 100\nexpect " + sign +
                    " seen yes\nwait 2500\nexpect " + sign + " visible no"))
        << c.view;
    ASSERT_TRUE(run("expect " + hint + " seen yes\ntap " + hint +
                    "\nexpect ${L}.mcHintContainer visible yes\nexpect ${L}.mcHintContainer frame " +
                    std::to_string(c.card) + "\ntap ${L}.mcHintContainer\nsettle"))
        << c.view;
  }
}

TEST_F(Level06Test, TheFireBurnsOnceAndThenLeadsOnAtOnce) {
  save().set("puzzlesolved83");
  go("main9");
  ASSERT_TRUE(run("expect ${L}.fire.i2 frame 2\nexpect ${L}.fire.i1 frame 1\nexpect ${L}.fire.i3 frame 1"));
  for (const char* k : {"puzzlesolved82", "puzzlesolved84", "puzzlesolved85"}) save().set(k);
  go("main8");
  go("main9");
  EXPECT_TRUE(save().flag("puzzlesolved86")) << "saved as the fire starts";
  EXPECT_TRUE(level()->inputLocked()) << "input off while it burns";
  // It burns on main9 to its last frame, and only that leads on.
  ASSERT_TRUE(run("frames 10\nexpect ${L} label main9\nexpect ${L}.fire frame 3..29"));
  ASSERT_TRUE(run("wait-until ${L} label main12 within 3000"));
  EXPECT_FALSE(level()->inputLocked());
  go("main9");
  ASSERT_TRUE(run("expect ${L} label main12"));
}

// Room 13's hint bubble names the diamond for the pedestal: it stands right over the pedestal's
// top, where the drop lands, and over no other object.
TEST_F(Level06Test, Room13sHintStandsOverThePedestalItNames) {
  go("main13");
  auto hint = part("mcHint_24");
  auto pedestal = part("puz69");
  ASSERT_TRUE(hint && pedestal);
  ASSERT_TRUE(hint->visible());
  const auto h = hint->bounds();
  const auto p = pedestal->bounds();
  const double mid = h.x + h.w / 2;
  EXPECT_TRUE(mid > p.x && mid < p.right()) << "bubble at x " << mid << ", pedestal " << p.x << ".." << p.right();
  EXPECT_LE(h.bottom(), p.y + 1) << "above the pedestal's top";
  EXPECT_GE(h.bottom(), p.y - 30) << "next to its top";
  for (const char* other : {"zoom65", "puz60", "puz67", "puz68"})
    if (auto o = part(other); o && o->visible()) {
      EXPECT_FALSE(h.overlaps(o->bounds())) << "over " << other;
    }
}

// The ending's lines run once, in order, and it leads on to the completion by itself: a line
// coming round again reads as an ending that loops until Skip.
TEST_F(Level06Test, TheEndingTellsEachLineOnceAndLeadsOnByItself) {
  go("main14");
  auto story = engine::asClipPtr(part("c_promo2"));
  ASSERT_TRUE(story);
  std::vector<std::string> told;
  for (int frame : {20, 260, 530, 820, 1040, 1260, 1460, 1660, 1840, 2125, 2150}) {
    ASSERT_TRUE(run("wait-until ${L}.c_promo2 frame " + std::to_string(frame) + " within 80000"));
    std::string line;
    for (int k = 1; k <= 11; ++k)
      if (auto sub = engine::asClipPtr(story->findQuiet(levels::n("txt", k))); sub && sub->visible())
        if (auto text = sub->captionText(); !text.empty()) line = text;
    ASSERT_FALSE(line.empty()) << "a line under the story on frame " << frame;
    if (!told.empty() && told.back() == line) continue;
    EXPECT_EQ(std::count(told.begin(), told.end(), line), 0) << "told again on frame " << frame << ": " << line;
    told.push_back(line);
  }
  EXPECT_GE(told.size(), 6u) << "every line told";
  EXPECT_TRUE(run("wait-until ${L} label cong within 10000"));
}

// What a new game leaves in the record, what a step of play adds, and what the title screen takes
// back from a stored record before Continue (`sccount` rewritten as its number's text).
TEST_F(Level06Test, ANewGameAPlayStepAndAContinueWriteAndReadTheRecord) {
  const auto& d = save().data();
  EXPECT_TRUE(save().hasSave());
  EXPECT_EQ(save().labelname(), "main1");
  for (int k = 1; k <= 37; ++k) {
    EXPECT_TRUE(d.has("inven" + std::to_string(k))) << k;
    EXPECT_FALSE(save().inven(k)) << k;
  }
  for (const char* k : {"clue_seen7", "gtrapcount1", "gtrapcount2", "sccount", "wenlo", "puzzlesolved61"})
    EXPECT_FALSE(d.has(k)) << k << " after a new game";

  go("zoom45");
  ASSERT_TRUE(run("settle"));
  EXPECT_EQ(save().labelname(), "zoom45");
  save().setText("gtrapcount2", "2");
  save().data().erase("trapcount");
  save().set("puzzlesolved54");
  save().setTimeCount(250);
  level()->setTimeCount(250);

  struct Case {
    std::optional<std::string> stored, after;
  };
  const Case cases[] = {
      {"007", "7"}, {"2.50", "2.5"}, {"-4", "-4"}, {"none", "0"}, {std::nullopt, std::nullopt}};
  for (const auto& c : cases) {
    const std::string what = c.stored.value_or("(absent)");
    if (c.stored)
      save().setText("sccount", *c.stored);
    else
      save().data().erase("sccount");
    ASSERT_TRUE(leaveAndComeBack()) << what;
    if (c.after)
      EXPECT_EQ(save().text("sccount"), *c.after) << what;
    else
      EXPECT_FALSE(save().data().has("sccount")) << "nothing adds it";
    ASSERT_TRUE(resume()) << what;
    EXPECT_EQ(timeline().currentLabel(), "zoom45") << what;
    EXPECT_GE(level()->timeCount(), 250) << what;
    EXPECT_EQ(save().count("gtrapcount2", 0), 2) << what;
    EXPECT_EQ(save().count("trapcount", 0), 10) << "absent lives come back as 10";
    EXPECT_TRUE(save().flag("puzzlesolved54"));
    EXPECT_FALSE(save().flag("puzzlesolved61"));
  }
}

// The timed challenge on the maze: the count one second after accepting, the last second, the
// out-of-time panel on the tick that shows 00:00, the clock stopped a tick later, and a solve
// after it that pays nothing.
TEST_F(Level06Test, TheMazesCountdownRunsOutAtZeroAndTheLateSolvePaysNothing) {
  save().set("puzzlesolved2");
  go("zoom61");
  ASSERT_TRUE(
      run("settle\ntap ${L}.challenge_mc.accept_btn\nsettle\nexpect save 02-cryptworkle.conf tcoin 25"));
  struct Tick {
    int waitMs;
    const char* shows;
    bool panel;
  };
  const Tick ticks[] = {{0, "03:00", false},      {999, "03:00", false}, {1, "02:59", false},
                        {178000, "00:01", false}, {1000, "00:00", true}, {1000, "00:00", true}};
  int at = 0;
  for (const auto& t : ticks) {
    at += t.waitMs;
    const std::string yes = t.panel ? "yes" : "no";
    EXPECT_TRUE(run("wait " + std::to_string(t.waitMs) + "\nexpect ${L}.chtimeText text \"" + t.shows +
                    "\"\nexpect ${L}.out_time visible " + yes + "\nexpect ${L}.skip_btn visible " + yes))
        << at << " ms after accepting";
  }
  ASSERT_TRUE(run("tap ${L}.out_time.close_btn\nexpect ${L}.out_time visible no"));
  ASSERT_TRUE(run("include level06/maze61.walk\nwait-until ${L} label zoom1 within 5000\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved61"));
  ASSERT_TRUE(run("expect save 02-cryptworkle.conf tcoin 25"));
}

// A code plate on its own lock's room's wall names no room (a plate naming the room it stands in
// read as a way there), and stands clear of every hot-spot and way of that room: a plate over a
// doorway's top read as the door's sign.
TEST_F(Level06Test, EachWallCodePlateNamesNoRoomAndStandsClearOfItsRoomsObjects) {
  struct Case {
    const char* room;
    const char* plate;
    std::vector<std::string> spots;  // the room's hot-spots and ways
  };
  const Case cases[] = {
      {"main6",
       "code28",
       {"zoom20", "zoom21", "zoom22", "zoom23", "zoom24", "zoom25", "zoom26", "zoom27", "zoom28", "main7"}},
      {"main8", "code41", {"zoom37", "zoom38", "zoom39", "zoom40", "zoom41", "main7", "main9"}}};
  for (const auto& c : cases) {
    go(c.room);
    ASSERT_TRUE(run(std::string("settle\nexpect ${L}.") + c.plate + " seen yes")) << c.room;
    const auto box = part(c.plate)->bounds();
    EXPECT_FALSE(part(std::string(c.plate) + ".lockroom")) << c.plate;
    for (const auto& spot : c.spots) {
      auto o = part(spot);
      ASSERT_TRUE(o) << c.room << " has " << spot;
      EXPECT_FALSE(box.overlaps(o->bounds())) << c.plate << " over " << spot;
    }
  }
}

// The maze's slides: each direction is stopped by its own five wall pieces and passes the other
// seven (a block beyond them stops it then), the win at the step the last goal block reaches its
// place although the slide could go on, and the reset.
class Level06MazeTest : public Level06Test {
 protected:
  void SetUp() override {
    Level06Test::SetUp();
    save().set("puzzlesolved2");
    save().set("chall_var2");  // no offer: nothing covers the tray
    go("zoom61");
    ASSERT_TRUE(run("settle"));
  }
  platform::DisplayObject& piece(const std::string& name) {
    auto p = part("puz61." + name);
    EXPECT_TRUE(p) << name;
    return *p;
  }
  // Moves `o` so that its box's top-left corner stands at (x, y) on the stage.
  void placeBox(platform::DisplayObject& o, double x, double y) {
    const auto b = o.bounds();
    o.setPosition(o.x() + (x - b.x) / scale(), o.y() + (y - b.y) / scale());
  }
  double scale() { return piece("i1").parent()->worldMatrix().a; }
  bool overlaps(const std::string& a, const std::string& b) {
    return piece(a).bounds().overlaps(piece(b).bounds());
  }
};

// The maze says its rule beside the board, and an arrow pressed before a block is picked says a
// block comes first and moves nothing, where it once answered nothing at all.
TEST_F(Level06MazeTest, AnArrowBeforeAnyBlockIsPickedSaysABlockComesFirst) {
  ASSERT_TRUE(run("expect ${L}.rules seen yes\nexpect ${L}.puz61.unpicked visible no"));
  const double x = piece("i8").x(), y = piece("i8").y();
  ASSERT_TRUE(run("tap ${L}.puz61.n1\nexpect ${L}.puz61.unpicked seen yes"));
  EXPECT_EQ(piece("i8").x(), x);
  EXPECT_EQ(piece("i8").y(), y);
  ASSERT_TRUE(run("wait 3000\nexpect ${L}.puz61.unpicked visible no"));
  ASSERT_TRUE(run("tap ${L}.puz61.i8\ntap ${L}.puz61.n1\nsettle\nexpect ${L}.puz61.unpicked visible no"));
  EXPECT_LT(piece("i8").y(), y) << "a picked block slides";
}

TEST_F(Level06MazeTest, EachDirectionIsStoppedByItsOwnFiveWallsOnly) {
  // The tray's middle, where the moving block, one wall piece and a stopping block are set out.
  platform::Rect tray = piece("h1").bounds();
  for (int w = 2; w <= 12; ++w) tray = tray.united(piece("h" + std::to_string(w)).bounds());
  const double step = levels::level06::MAZE_STEP * scale();
  const int DX[5] = {0, 0, 1, 0, -1}, DY[5] = {0, -1, 0, 1, 0};
  ASSERT_TRUE(run("tap ${L}.puz61.i1"));
  for (int d = 1; d <= 4; ++d) {
    const auto walls = mazeWalls(d);
    for (int w = 1; w <= 12; ++w) {
      // Everything else far off the tray, apart from each other.
      for (int k = 2; k <= 12; ++k) placeBox(piece("i" + std::to_string(k)), -4000 - 200 * k, -4000);
      for (int k = 1; k <= 12; ++k) placeBox(piece("h" + std::to_string(k)), -4000 - 200 * k, -6000);
      auto& block = piece("i1");
      auto& wall = piece("h" + std::to_string(w));
      auto& stopper = piece("i2");
      const auto bb = block.bounds();
      placeBox(block, tray.x + tray.w / 2 - bb.w / 2, tray.y + tray.h / 2 - bb.h / 2);
      const auto b = block.bounds(), wb = wall.bounds(), sb = stopper.bounds();
      // The wall 2.4 steps ahead of the block, the stopper 2.4 steps beyond the wall, both centred
      // across the way.
      auto ahead = [&](const platform::Rect& r, const platform::Rect& from, double gap) {
        const double cx = from.x + from.w / 2 - r.w / 2, cy = from.y + from.h / 2 - r.h / 2;
        switch (d) {
          case 1:
            return std::pair{cx, from.y - gap - r.h};
          case 2:
            return std::pair{from.right() + gap, cy};
          case 3:
            return std::pair{cx, from.bottom() + gap};
          default:
            return std::pair{from.x - gap - r.w, cy};
        }
      };
      const auto [wx, wy] = ahead(wb, b, 2.4 * step);
      placeBox(wall, wx, wy);
      const auto [sx, sy] = ahead(sb, wall.bounds(), 2.4 * step);
      placeBox(stopper, sx, sy);
      ASSERT_TRUE(run("tap ${L}.puz61.n" + std::to_string(d) + "\nsettle"))
          << "direction " << d << ", wall " << w;
      const auto a = block.bounds();
      const double moved = std::round(((a.x - b.x) * DX[d] + (a.y - b.y) * DY[d]) / step);
      // Stopped by the wall: two steps; past it: every whole step up to the stopper.
      const double past = std::floor((4.8 * step + (d % 2 ? wb.h : wb.w)) / step + 1e-6);
      const bool stops = std::find(walls.begin(), walls.end(), w) != walls.end();
      EXPECT_EQ(moved, stops ? 2 : past) << "direction " << d << ", wall h" << w;
      EXPECT_EQ(level()->mazeSelected(), 1) << "the block stays selected";
      EXPECT_FALSE(level()->mazeRunning()) << "the slide has ended";
    }
  }
  EXPECT_FALSE(save().flag("puzzlesolved61"));
}

TEST_F(Level06MazeTest, TheLastGoalBlockWinsWhereItReachesItsPlaceMidSlide) {
  // The recorded way's first three slides, then the last goal block up.
  ASSERT_TRUE(run(R"(
tap ${L}.puz61.i8
tap ${L}.puz61.n1
settle
tap ${L}.puz61.i9
tap ${L}.puz61.n1
settle
tap ${L}.puz61.i5
tap ${L}.puz61.n1
settle
)"));
  EXPECT_FALSE(save().flag("puzzlesolved61"));
  ASSERT_TRUE(run("tap ${L}.puz61.i11\ntap ${L}.puz61.n1"));
  // Frame by frame until the win, while the blocks still stand where the slide left them.
  for (int f = 0; f < 300 && !save().flag("puzzlesolved61"); ++f) ASSERT_TRUE(run("frames 1"));
  ASSERT_TRUE(save().flag("puzzlesolved61"));
  EXPECT_FALSE(level()->mazeRunning());
  auto& block = piece("i11");
  auto hit = [&] { return part("puz61.i11.hit")->bounds().overlaps(part("puz61.s4.hit1")->bounds()); };
  ASSERT_TRUE(hit());
  const double x = block.x(), y = block.y();
  block.setPosition(x, y + levels::level06::MAZE_STEP);
  EXPECT_FALSE(hit()) << "won at the first step on its place";
  block.setPosition(x, y - levels::level06::MAZE_STEP);
  bool blocked = false;
  for (int w : mazeWalls(1)) blocked = blocked || overlaps("i11", "h" + std::to_string(w));
  for (int k = 1; k <= 12; ++k) blocked = blocked || (k != 11 && overlaps("i11", "i" + std::to_string(k)));
  EXPECT_FALSE(blocked) << "the slide could have gone on";
  block.setPosition(x, y);
  ASSERT_TRUE(run("wait-until ${L} label zoom1 within 3000"));
}

TEST_F(Level06MazeTest, TheResetPutsEveryBlockBackAndDropsTheSelection) {
  std::vector<std::pair<double, double>> home;
  for (int k = 1; k <= 12; ++k)
    home.push_back({piece("i" + std::to_string(k)).x(), piece("i" + std::to_string(k)).y()});
  ASSERT_TRUE(
      run("tap ${L}.puz61.i8\ntap ${L}.puz61.n1\nsettle\ntap ${L}.puz61.i9\ntap ${L}.puz61.n1\nsettle"));
  ASSERT_NE(piece("i8").y(), home[7].second) << "the slide moved the block";
  ASSERT_TRUE(run("tap ${L}.reset_btn\nsettle"));
  EXPECT_EQ(level()->mazeSelected(), 0);
  ASSERT_TRUE(run("tap ${L}.puz61.n1\nsettle"));
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(piece("i" + std::to_string(k)).x(), home[size_t(k - 1)].first) << k;
    EXPECT_EQ(piece("i" + std::to_string(k)).y(), home[size_t(k - 1)].second) << k;
  }
  // Still playable from the art's places: the recorded way wins.
  ASSERT_TRUE(run("include level06/maze61.walk\nwait-until ${L} label zoom1 within 5000"));
  EXPECT_TRUE(save().flag("puzzlesolved61"));
}

// The move challenge on the drawing: wasted line tests before the star, so that it is finished on
// the 11th move (moves left 0: paid) or the 12th (moves left -1: lost at that move, no pay).
struct DrawCase {
  const char* wasted;  // presses before the star
  const char* movesLeftBeforeStar;
  bool paid;
};

void PrintTo(const DrawCase& c, std::ostream* os) {
  *os << "presses \"" << c.wasted << "\" before the star";
}

class Level06DrawTest : public Level06Test, public testing::WithParamInterface<DrawCase> {};

TEST_P(Level06DrawTest, TheStarOnTheEleventhMovePaysAndOnTheTwelfthLoses) {
  const auto& c = GetParam();
  go("zoom62");
  ASSERT_TRUE(
      run("settle\ntap ${L}.challenge_mc.accept_btn\nsettle\nexpect save 02-cryptworkle.conf tcoin 25"));
  std::string presses;
  for (const char* n = c.wasted; *n; ++n)
    if (*n != ' ') presses += std::string("tap ${L}.puz62.q") + *n + "\n";
  ASSERT_TRUE(run(presses + "expect ${L}.chtimeText text \"" + c.movesLeftBeforeStar + "\""));
  EXPECT_EQ(level()->linesDrawn(), 0);
  ASSERT_TRUE(run(R"(
tap ${L}.puz62.q3
tap ${L}.puz62.q1
tap ${L}.puz62.q2
tap ${L}.puz62.q3
tap ${L}.puz62.q5
tap ${L}.puz62.q1
tap ${L}.puz62.q4
tap ${L}.puz62.q2
tap ${L}.puz62.q5
expect ${L}.out_time visible no
tap ${L}.puz62.q4
)"));
  EXPECT_TRUE(save().flag("puzzlesolved62"));
  EXPECT_EQ(save().flag("chall_var5"), !c.paid);
  const std::string lost = c.paid ? "no" : "yes";
  ASSERT_TRUE(run("expect ${L}.out_time visible " + lost + "\nexpect ${L}.skip_btn visible " + lost));
  ASSERT_TRUE(run("wait-until ${L} label zoom12 within 8000\nsettle"));
  ASSERT_TRUE(run(std::string("expect save 02-cryptworkle.conf tcoin ") + (c.paid ? "75" : "25")));
}

// 1 2 1: a line and the same line again (two moves, wiped); 1 2 2: a line and its end pressed
// again (one move, wiped).
INSTANTIATE_TEST_SUITE_P(Moves, Level06DrawTest,
                         testing::Values(DrawCase{"1 2 1", "9", true}, DrawCase{"1 2 1 1 2 2", "8", false}),
                         [](const auto& info) { return info.param.paid ? "Eleventh" : "Twelfth"; });

// A tap as the intro closes. Its press comes `pressAt` frames after the story reached its last
// frame (negative: before, while it still plays; with `onRoom`, that many frames after the room
// appeared instead), its release `hold` frames later. Main1's window, the maze's way in, lies
// under the story's picture.
struct IntroTap {
  const char* name;
  int pressAt, hold;
  bool onRoom, opensBoard;
};

class Level06IntroTest : public testsupport::HostedLevelTest<Agamecontainer6>,
                         public testing::WithParamInterface<IntroTap> {
 protected:
  Level06IntroTest()
      : HostedLevelTest(testsupport::enterLevelScript("level06", "expect game1.gameMc label main15\n")) {}
};

TEST_P(Level06IntroTest, OnlyATapBegunOnTheRoomReachesIt) {
  const IntroTap& c = GetParam();
  auto& rt = app.runtime();
  auto story = std::dynamic_pointer_cast<platform::Clip>(timeline().findQuiet("gprst"));
  ASSERT_TRUE(story);
  const int last = story->totalFrames();
  auto step = [&](const std::function<bool()>& until) {
    for (int f = 0; f < 600 && !until(); ++f) rt.advanceFrames(1);
    return until();
  };
  if (c.onRoom) {
    ASSERT_TRUE(step([&] { return timeline().currentLabel() == "main1"; }));
  } else if (c.pressAt < 0) {
    ASSERT_TRUE(step([&] { return story->currentFrame() >= last + c.pressAt; }));
  } else {
    ASSERT_TRUE(step([&] { return story->currentFrame() == last; }));
  }
  if (c.pressAt > 0) rt.advanceFrames(c.pressAt);
  const std::string pressedOn = timeline().currentLabel();
  const platform::Point at{359, 224};
  rt.input().pointerDown(at.x, at.y);
  rt.advanceFrames(c.hold);
  rt.input().pointerUp(at.x, at.y);
  ASSERT_TRUE(step([&] { return !level()->inputLocked() && timeline().currentLabel() != "main15"; }));
  EXPECT_EQ(timeline().currentLabel(), c.opensBoard ? "zoom61" : "main1") << "pressed on " << pressedOn;
}

INSTANTIATE_TEST_SUITE_P(Taps, Level06IntroTest,
                         testing::Values(IntroTap{"OnTheStory", -3, 0, false, false},
                                         IntroTap{"HeldFromTheStoryOntoTheRoom", -2, 8, false, false},
                                         IntroTap{"AtItsLastFrame", 0, 3, false, false},
                                         IntroTap{"WhileItMovesOn", 1, 3, false, false},
                                         IntroTap{"OnTheRoomShown", 1, 2, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Level06Smoke, VisitsEveryLabelWithoutMissingArt) {
  testsupport::LevelSmokeOptions o;
  // The flags the level's code keeps besides its tables.
  o.solvedFlags = {"puzzlesolved1",  "puzzlesolved12", "puzzlesolved17", "puzzlesolved79", "puzzlesolved60",
                   "puzzlesolved61", "puzzlesolved62", "puzzlesolved63", "puzzlesolved64", "puzzlesolved65",
                   "puzzlesolved82", "puzzlesolved83", "puzzlesolved84", "puzzlesolved85", "puzzlesolved86",
                   "puzzlesolved87", "puzzlesolved88", "puzzlesolved41", "puzzlesolved42", "puzzlesolved43",
                   "puzzlesolved2",  "puzzlesolved10", "puzzlesolved20", "puzzlesolved80", "i2_hit",
                   "i27_hit",        "i31_hit",        "i39_hit",        "i51_hit",        "clue_seen7"};
  o.itemCount = levels::level06::ITEM_COUNT;
  testsupport::smokeEnteredLevel<Agamecontainer6>(ENTER_LEVEL, o);
}

}  // namespace
}  // namespace level06test
