// Level 8 hosted by the real shell on its real package: the behaviour that is the level's own
// (the spade, the bells, the gate of zoom7, the doors, the falling stones, the feeder and the
// tubes with their challenges) and its strict smoke test with the flags its code keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "levels/level08/agamecontainer8.h"
#include "levels/level08/level08_data.h"
#include "levels/level_names.h"
#include "support/case_names.h"
#include "support/level_smoke.h"
#include "support/level_test.h"

namespace level08test {
namespace {

using levels::level08::Agamecontainer8;
using testsupport::walkthroughPath;

const std::string ENTER_LEVEL = testsupport::enterLevelScript("level08");

class Level08Test : public testsupport::HostedLevelTest<Agamecontainer8> {
 protected:
  Level08Test() : HostedLevelTest(ENTER_LEVEL, "set L game1.gameMc\n") {}

  // Puts item F into the strip at once, as a pick-up would have.
  void give(int item) {
    app.runtime().dispatch([&] {
      for (int k = 1; k <= levels::level08::SLOT_COUNT; ++k)
        if (level()->views().strip.putInSlot(k, item, levels::level08::pickUpFlag(item))) return;
    });
  }
  int coins() { return level()->root().totalCoins(); }
};

class Level08Spade : public Level08Test, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level08Spade, ServesBothHeapsAndThenGoes) {
  const std::string first = GetParam(), second = first == "zoom10" ? "zoom8" : "zoom10";
  give(6);
  go(first);
  ASSERT_TRUE(run("settle\ndrag item:6 to ${L}.puz" + first.substr(4) + "\nsettle\nexpect item:6 visible yes"));
  go(second);
  ASSERT_TRUE(run("settle\ndrag item:6 to ${L}.puz" + second.substr(4) + "\nsettle"));
  EXPECT_TRUE(save().flag("i6_hit") && save().flag("i6_hit2"));
  EXPECT_FALSE(run("expect item:6 visible yes")) << "the spade is gone after its second use";
}

INSTANTIATE_TEST_SUITE_P(EitherWayRound, Level08Spade, ::testing::Values("zoom8", "zoom10"),
                         testsupport::CaseName());

// A place that takes one item, or a set of holes for items alike, says which and where they are
// found, at a tap on it and at a drop it refuses: Room 1's niches (their signs are the render's, and
// a tap on them met nothing), its two wheels (the stick let go on the spears' met a bare refusal),
// the nailed door, the frosted window and the other rooms' sets.
TEST_F(Level08Test, APlaceNamesWhatItTakesAtATapAndARefusal) {
  struct Case {
    int n;
    int wrong;          // an item it does not take
    bool held = false;  // the bag holds an item it takes: its sign says to drag it there
  };
  // An ice spear, and last the stick: held, the stick turns the diamond niche's sign into the one
  // saying to drag it there.
  give(2);
  for (const Case& c :
       {Case{4, 2}, Case{8, 2}, Case{10, 2}, Case{11, 2}, Case{15, 2}, Case{26, 2}, Case{7, 2}, Case{24, 2},
        Case{31, 2}, Case{32, 2}, Case{52, 2}, Case{73, 2}, Case{6, 3, true}}) {
    SCOPED_TRACE(c.n);
    if (c.wrong == 3) give(3);
    go("zoom" + std::to_string(c.n));
    const std::string t = "${L}.puz" + std::to_string(c.n), wrong = std::to_string(c.wrong);
    const std::string sign = t + (c.held ? "_held" : "_waiting");
    ASSERT_TRUE(run("settle\ntap " + t + "\nexpect " + sign + " seen yes\nwait 3000\nexpect " + sign +
                    " visible no"));
    ASSERT_TRUE(run("drag item:" + wrong + " to " + t + "\nexpect " + t +
                    (c.held ? "_refused.held" : "_refused.words") + " seen yes\nexpect item:" + wrong +
                    " present\nwait 3000"));
  }
}

// An object that looks usable answers a tap: the small dial safes of Rooms 1 and 3, which only
// dress their rooms, say so; Room 1's dark screen, the ball board played through the button wheel,
// names the buttons the wheel takes while any is still to go in, and once they are all in leads
// into the wheel, which sends the player on to the board. Each met a tap with nothing.
TEST_F(Level08Test, ThingsThatLookUsableAnswerATap) {
  struct Case {
    const char* view;
    const char* place;
    const char* filled = "";  // flags set first
    bool answers = true;
  };
  for (const Case& c : {Case{"zoom12", "plain12"}, Case{"zoom35", "plain35"}, Case{"main1", "idle61"},
                        Case{"main1", "idle61", "i9_hit&i7_hit&i10_hit", true},
                        Case{"main1", "idle61", "i9_hit&i7_hit&i10_hit&i11_hit", false}}) {
    SCOPED_TRACE(std::string(c.view) + " " + c.place + " " + c.filled);
    for (const char* flag : {"i9_hit", "i7_hit", "i10_hit", "i11_hit"})
      if (std::string(c.filled).find(flag) != std::string::npos) save().set(flag);
    go(c.view);
    const std::string sign = std::string("${L}.") + c.place + "_waiting";
    ASSERT_TRUE(run(std::string("settle\ntap ${L}.") + c.place + "\nexpect " + sign + " seen " +
                    (c.answers ? "yes" : "no") + "\nwait 3000\nexpect " + sign + " visible no"));
  }
  ASSERT_TRUE(run("settle\nexpect ${L} label zoom61"));
}

// The key let go in Room 1 over its niche opens the niche's close-up; let go there, it is seen
// taken, turned in the niche, before the room comes back with its door opening; so the crowbar on
// Room 3's nailed door. Both close-ups left for their room at once, and a player never saw which
// spot had taken the key.
TEST_F(Level08Test, AnItemTakenIsSeenTakenBeforeTheRoom) {
  for (const auto& [scene, view, item] :
       {std::tuple{"main1", "zoom11", 8}, std::tuple{"main3", "zoom26", 17}}) {
    SCOPED_TRACE(view);
    give(item);
    go(scene);
    const std::string clip = std::string("${L}.puz") + (view + 4), it = std::to_string(item);
    ASSERT_TRUE(run("settle\ndrag item:" + it + " to ${L}." + view + "\nsettle\nexpect ${L} label " + view +
                    "\nexpect item:" + it + " present"));
    ASSERT_TRUE(run("drag item:" + it + " to " + clip + "\nwait 800\nexpect ${L} label " + view + "\nexpect " +
                    clip + " frame 10..36\nexpect item:" + it + " absent"));
    ASSERT_TRUE(run("settle\nexpect ${L} label " + std::string(scene)));
  }
}

// Room 1's button wheel says how its buttons go in while any is still to go in, and no more once
// the four are in: it stood on under the key the wheel then held.
TEST_F(Level08Test, TheButtonWheelsRuleGoesWithItsTask) {
  for (const auto& [flags, shown] : {std::pair{"i9_hit i7_hit i10_hit", true},
                                     std::pair{"i9_hit i7_hit i10_hit i11_hit puzzlesolved61 num7_corrected", false}}) {
    SCOPED_TRACE(flags);
    std::istringstream in(flags);
    for (std::string f; in >> f;) save().set(f);
    go("main1");
    go("zoom7");
    ASSERT_TRUE(run(std::string("settle\nexpect ${L} label zoom7\nexpect ${L}.rule ") + (shown ? "seen yes" : "visible no")));
  }
}

// What a board's close-up leaves to words is seen there, clear of everything drawn over it: Room
// 1's ball board says under its goal that the yellow balls it leaves out are free, the date board
// names itself as its scroll names it, Room 9's six holes say how many gems fill them and where,
// Room 1's button wheel that each button has a hole of its own.
TEST_F(Level08Test, TheBoardsWordsAreSeen) {
  for (const auto& [view, words] :
       std::vector<std::pair<std::string, std::string>>{{"zoom61", "${L}.loose"},
                                                        {"zoom63", "${L}.puz63.title"},
                                                        {"zoom73", "${L}.rule"},
                                                        {"zoom7", "${L}.rule"}}) {
    SCOPED_TRACE(view);
    go(view);
    ASSERT_TRUE(run("settle\nexpect " + words + " seen yes"));
  }
}

// The sun and moon niches say under them, while they wait, that the spade stays in the bag for
// the other: kept after the first, it read as a fault. Once a niche has it, its words go.
TEST_F(Level08Test, TheSpadesNichesSayItIsKept) {
  give(6);
  go("zoom8");
  ASSERT_TRUE(
      run("settle\nexpect ${L}.puz8.kept seen yes\ndrag item:6 to ${L}.puz8\nsettle\n"
          "expect ${L}.puz8.kept visible no"));
  go("zoom10");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz10.kept seen yes"));
}

// Room 3's wall plate with Room 2's eight-wheel code shows until that lock is open, and then goes,
// at once while the room shows and on every later arrival.
TEST_F(Level08Test, TheWallCodeGoesOnceItsLockIsOpen) {
  go("main3");
  ASSERT_TRUE(run("settle\nexpect ${L}.code15 seen yes"));
  save().set("puzzlesolved15");
  ASSERT_TRUE(run("wait 200\nexpect ${L}.code15 visible no"));
  go("main2");
  go("main3");
  ASSERT_TRUE(run("settle\nexpect ${L}.code15 visible no"));
}

// A carved code giving a lock's code bears the seal of a place done with exactly once that lock is
// open, on every later arrival too: read again after, it looked like a clue still to use.
TEST_F(Level08Test, ACarvedCodeBearsTheDoneSealOnceItsLockIsOpen) {
  const std::string seal = std::string("${L}.") + levels::level08::SPENT_CODE_SEAL;
  for (const auto& [view, lock] : levels::level08::SPENT_CODES) {
    SCOPED_TRACE(view);
    go(levels::zoom(view));
    // Codes that share a lock find it open already after the first of them.
    const bool open = save().flag(levels::solved(lock));
    ASSERT_TRUE(run("settle\nexpect ${L}.clue seen yes\nexpect " + seal + " visible " + (open ? "yes" : "no")));
    save().set(levels::solved(lock));
    ASSERT_TRUE(run("wait 300\nexpect " + seal + " seen yes"));
    go(levels::level08::sceneOf(levels::zoom(view)));
    go(levels::zoom(view));
    ASSERT_TRUE(run("settle\nexpect " + seal + " seen yes"));
  }
}

// Room 8's frozen niche says, while frozen, that the tube board melts it; once that board is solved
// the words go with the ice.
TEST_F(Level08Test, TheFrozenNicheSaysTheTubeBoardMeltsIt) {
  const std::string sign = std::string("${L}.") + levels::level08::MELT_SIGN;
  go("zoom60");
  ASSERT_TRUE(run("settle\nexpect " + sign + " seen yes"));
  save().set(levels::level08::MELTED);
  go("main8");
  go("zoom60");
  ASSERT_TRUE(run("settle\nexpect " + sign + " visible no"));
}

// The moon chest's code under Room 6's dials is their reward: hidden until they stand right, then
// shown with their mark, and again on the next arrival.
TEST_F(Level08Test, TheDialsShowTheirCodeOnlyOnceSetRight) {
  go("zoom42");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz42.clue visible no\nexpect ${L}.puz42.done visible no"));
  std::string turns;
  for (size_t k = 0; k < levels::level08::DIALS42.size(); ++k)
    for (int f = 1; f < levels::level08::DIALS42[k]; ++f)
      turns += "tap ${L}.puz42.n" + std::to_string(k + 1) + "\n";
  ASSERT_TRUE(run(turns + "wait 200\nexpect ${L}.puz42.clue seen yes\nexpect ${L}.puz42.done seen yes"));
  EXPECT_TRUE(save().flag("puzzlesolved42"));
  go("main6");
  go("zoom42");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz42.clue seen yes"));
}

// Room 7's moon keypad shows the numbers pressed so far under its pads; a wrong press empties it.
TEST_F(Level08Test, TheMoonKeypadShowsWhatWasTyped) {
  save().set("puzzlesolved91");
  go("zoom50");
  ASSERT_TRUE(run(
      "settle\ntap ${L}.puz50.n9\nexpect ${L}.loadMc.typed1 text \"9\"\nexpect ${L}.loadMc.typed1 seen yes\n"
      "tap ${L}.puz50.n9\nexpect ${L}.loadMc.typed2 text \"9 9\"\nexpect ${L}.loadMc.typed2 seen yes\n"
      "tap ${L}.puz50.n1\nwait 300\nexpect ${L}.loadMc.typed1 visible no\n"
      "expect ${L}.loadMc.typed2 visible no"));
  EXPECT_FALSE(save().flag("puzzlesolved50"));
}

TEST_F(Level08Test, FourBellsFillTheTwoFramesAndAThirdOnAFullFrameStaysInTheStrip) {
  for (int bell : {18, 19, 20, 22}) give(bell);
  go("zoom31");
  ASSERT_TRUE(run("settle\ndrag item:20 to ${L}.puz31\nsettle\ndrag item:18 to ${L}.puz31\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved31"));
  EXPECT_EQ(timeline().currentLabel(), "main4") << "the full frame leads back to its scene";
  EXPECT_TRUE(save().flag("i18_hit") && save().flag("i19_hit")) << "first free sockets, whichever bell";
  // A third bell on the full frame is refused; it fits the other.
  go("zoom31");
  ASSERT_TRUE(run("settle"));
  EXPECT_EQ(timeline().currentLabel(), "main4") << "a finished frame sends the player back";
  go("zoom32");
  ASSERT_TRUE(run("settle\ndrag item:22 to ${L}.puz32\nsettle\ndrag item:19 to ${L}.puz32\nsettle"));
  EXPECT_TRUE(save().flag("i20_hit") && save().flag("i22_hit"));
  EXPECT_EQ(timeline().currentLabel(), "main4");
  EXPECT_TRUE(save().flag("bgvar4")) << "both frames done: main4's door opens";
}

TEST_F(Level08Test, TheButtonGateForwardsToPuzzle61UntilSolvedAndItsCopyNever) {
  for (const char* f : {"i9_hit", "i7_hit", "i10_hit", "i11_hit"}) save().set(f);
  for (int visit = 0; visit < 2; ++visit) {
    go("zoom7");
    ASSERT_TRUE(run("settle"));
    EXPECT_EQ(timeline().currentLabel(), "zoom61") << visit;
  }
  go("main1");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz7 label s2"));
  EXPECT_EQ(timeline().currentLabel(), "main1") << "the scene's copy never forwards";
  // Solved: the next arrival plays the reward once and offers the key; later ones show it.
  save().set("puzzlesolved61");
  go("zoom7");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz7 label s3\nexpect ${L}.puz7.mc visible yes"));
  EXPECT_TRUE(save().flag("num7_corrected"));
  ASSERT_TRUE(run("tap ${L}.puz7.mc\nsettle\nexpect ${L}.puz7.mc visible no"));
  go("main1");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz7.zoom7 visible no"));
}

TEST_F(Level08Test, TheDoorChainOpensEachDoorOnTheArrivalAfterItsPuzzle) {
  struct Case {
    const char* scene;
    const char* door;
    std::vector<const char*> needs;
    const char* flag;
  };
  const Case cases[] = {{"main1", "doorbg1", {"puzzlesolved11"}, "bgvar1"},
                        {"main4", "doorbg4", {"puzzlesolved31", "puzzlesolved32"}, "bgvar4"},
                        {"main6", "doorbg6", {"num44_corrected"}, "bgvar6"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    // All but the last condition: the door stays shut.
    for (size_t i = 0; i + 1 < c.needs.size(); ++i) save().set(c.needs[i]);
    go(c.scene);
    ASSERT_TRUE(run(std::string("settle\nexpect ${L}.") + c.door + " frame 1"));
    EXPECT_FALSE(save().flag(c.flag));
    save().set(c.needs.back());
    go("main12");
    go(c.scene);
    ASSERT_TRUE(run(std::string("settle\nexpect ${L}.") + c.door + " frame 12"));
    EXPECT_TRUE(save().flag(c.flag));
  }
  // main2's door opens on its own press, once.
  go("main2");
  ASSERT_TRUE(run("settle\ntap ${L}.doorbg2\nsettle\nexpect ${L}.doorbg2 frame 12"));
  EXPECT_TRUE(save().flag("bgvar2"));
  // The last door ends the exploration: the ending follows with input locked and play stopped.
  save().set("puzzlesolved73");
  go("main9");
  ASSERT_TRUE(run("wait-until ${L} label main10 within 3000"));
  EXPECT_TRUE(save().flag("bgvar9"));
  EXPECT_TRUE(save().flag("clue_seen10"));
}

TEST_F(Level08Test, AHitCountsAsTextAndThePollEndsWithTheScene) {
  go("main5");
  ASSERT_TRUE(run(R"(
wait 100
include level08/hit.walk
)"));
  EXPECT_EQ(save().count("gtrapcount1", -1), 1);
  const std::string* stored = nullptr;
  app.runtime().dispatch([&] { level()->saveData(); });
  stored = save().data().get("gtrapcount1").stringValue();
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, "1") << "the failures are saved as text";
  EXPECT_EQ(save().count("trapcount1", 10), 10) << "lives never change";
  EXPECT_TRUE(level()->trapPolling());
  go("main4");
  EXPECT_FALSE(level()->trapPolling()) << "the poll ends with the scene";
  // Back on main5 with three failures saved: the skip shows at once; the skip passes to main6.
  save().setCount("gtrapcount1", 3);
  go("main5");
  ASSERT_TRUE(run("wait 100\nexpect ${L}.snow_trap.tskip1 visible yes\ntap ${L}.snow_trap.tskip1\nwait 300"));
  EXPECT_EQ(timeline().currentLabel(), "main6");
  EXPECT_TRUE(save().flag("puzzlesolved70"));
  EXPECT_FALSE(save().flag("bgvar5")) << "the trap's door has no flag";
}

// The frames on which a stone's lamp in the art shows green ("symbol Fall<k>", its green spans).
std::vector<int> greenFrames(int stone) {
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/packages/level08/Cryptwork8.pkg");
  std::vector<int> frames;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("symbol ", 0) == 0) inside = line.rfind("symbol Fall" + std::to_string(stone) + " ", 0) == 0;
    const auto span = line.find("span=");
    if (!inside || line.find("fill=#3FC08E") == std::string::npos || span == std::string::npos) continue;
    const std::string range = line.substr(span + 5);
    const int a = std::stoi(range), b = std::stoi(range.substr(range.find("..") + 2));
    for (int f = a; f <= b; ++f) frames.push_back(f);
  }
  return frames;
}

// Each stone's lamp keeps its word: a walk begun under it while it is green is never struck.
TEST_F(Level08Test, AWalkBegunOnAStonesGreenLampPassesIt) {
  for (int stone = 4; stone <= 6; ++stone) {
    const std::vector<int> green = greenFrames(stone);
    ASSERT_FALSE(green.empty()) << "stone " << stone << " has no green lamp";
    ASSERT_LT(green.size(), 30u) << "stone " << stone << "'s lamp is never red";
    for (int f : green) {
      // A frame the stone passes within one step is caught as the first of its green run shown.
      int last = f;
      while (std::count(green.begin(), green.end(), last + 1)) ++last;
      go("main4");
      go("main5");
      std::string script = "wait 100\n";
      for (int before = 4; before < stone; ++before)
        script += "set stone " + std::to_string(before) + "\ninclude level08/walk.walk\n";
      // Frame 1 is the stone's wait: caught as it comes back to it, as a player sees it turn green.
      script += "wait-until ${L}.snow_trap.stone" + std::to_string(stone) + ".mc2 frame " +
                (f == 1 ? "2..30" : "1") + " within 3000\n";
      script += "wait-until ${L}.snow_trap.stone" + std::to_string(stone) + ".mc2 frame " + std::to_string(f) +
                ".." + std::to_string(last) + " within 3000\ntap ${L}.snow_trap.movebtn\nwait 1200\nexpect ${L}.snow_trap.txt visible no";
      EXPECT_TRUE(run(script)) << "a walk begun on stone " << stone << "'s green lamp (its frame " << f
                               << ") was struck";
    }
  }
}

TEST_F(Level08Test, TheFeederHasOneTimerAfterLeavingAndReturning) {
  save().set("chall_var2");  // the offer was made on an earlier visit
  go("zoom62");
  ASSERT_TRUE(run("settle"));
  EXPECT_TRUE(level()->feederTurning());
  go("iner3");
  EXPECT_FALSE(level()->feederTurning()) << "leaving the close-up stops the feeder";
  go("zoom62");
  ASSERT_TRUE(run("settle"));
  // Exactly one turn every 1500 ms: position 1 shows 1, 1, 4 on the first three turns.
  ASSERT_TRUE(run("wait 1600\nexpect ${L}.puz62.q1 frame 1\nwait 1500\nexpect ${L}.puz62.q1 frame 4\n"
                  "wait 1500\nexpect ${L}.puz62.q1 frame 3"));
}

// The feeder's presses timed from its reset, up to the last one (column 4's third ball).
constexpr const char* FEEDER_BUT_LAST = R"(
tap ${L}.reset_btn
wait 2250
tap ${L}.puz62.btn5
wait 1500
tap ${L}.puz62.btn5
tap ${L}.puz62.btn1
wait 1500
tap ${L}.puz62.btn5
tap ${L}.puz62.btn1
tap ${L}.puz62.btn2
wait 1500
tap ${L}.puz62.btn1
tap ${L}.puz62.btn2
tap ${L}.puz62.btn3
tap ${L}.puz62.btn6
wait 1500
tap ${L}.puz62.btn2
tap ${L}.puz62.btn3
tap ${L}.puz62.btn6
tap ${L}.puz62.btn4
wait 1500
tap ${L}.puz62.btn3
tap ${L}.puz62.btn6
tap ${L}.puz62.btn4
wait 1000
)";

TEST_F(Level08Test, TheFeederPaysWithOneSecondLeft) {
  go("zoom62");
  ASSERT_TRUE(run(std::string("settle\ntap ${L}.challenge_mc.accept_btn\nsettle") + FEEDER_BUT_LAST));
  app.runtime().dispatch([&] { level()->challenges().chtimeCount = 2; });
  // One tick later one second is left; the panel comes with the tick after it.
  ASSERT_TRUE(run("wait 1000\nexpect ${L}.out_time visible no\ntap ${L}.puz62.btn4\nsettle"));
  EXPECT_EQ(coins(), 75);
  EXPECT_TRUE(save().flag("puzzlesolved62"));
  EXPECT_EQ(timeline().currentLabel(), "zoom28");
}

TEST_F(Level08Test, TheFeederPaysNothingOnceTheTimeIsOut) {
  go("zoom62");
  ASSERT_TRUE(run(std::string("settle\ntap ${L}.challenge_mc.accept_btn\nsettle") + FEEDER_BUT_LAST));
  app.runtime().dispatch([&] { level()->challenges().chtimeCount = 1; });
  ASSERT_TRUE(run("wait 1000\nexpect ${L}.out_time visible yes\ntap ${L}.puz62.btn4\nsettle"));
  EXPECT_EQ(coins(), 25);
  EXPECT_TRUE(save().flag("puzzlesolved62"));
  EXPECT_EQ(timeline().currentLabel(), "zoom28");
}

TEST_F(Level08Test, ARewardDueAfterTheViewWasLeftStillRecordsTheSolveAndLeavesInputOn) {
  go("zoom62");
  ASSERT_TRUE(run(std::string("settle\ntap ${L}.challenge_mc.accept_btn\nsettle") + FEEDER_BUT_LAST));
  ASSERT_TRUE(run("wait 500\ntap ${L}.puz62.btn4"));
  EXPECT_TRUE(save().flag("puzzlesolved62")) << "the solve is recorded before the reward's wait";
  go("iner3");
  ASSERT_TRUE(run("wait 500"));
  EXPECT_EQ(coins(), 75) << "paid once";
  EXPECT_EQ(timeline().currentLabel(), "iner3") << "the timeline stays where the player went";
  EXPECT_FALSE(level()->inputLocked());
}

// The generated solution of the tubes with `wasted` pours into the full tube 3 after its first
// two moves (a pour that moves no ball still counts).
std::string tubesWith(int wasted) {
  std::ifstream in(walkthroughPath("level08/puz64.solution.walk"));
  std::string line, out;
  int presses = 0;
  while (std::getline(in, line)) {
    out += line + "\n";
    if (line.rfind("tap ", 0) == 0 && ++presses == 2)
      for (int i = 0; i < wasted; ++i) out += "settle\ntap ${L}.puz64.q2.btn2\n";
  }
  return out;
}

TEST_F(Level08Test, TheTubesEleventhMovePaysAndATwelfthLosesTheChallenge) {
  for (int wasted : {1, 2}) {
    SCOPED_TRACE(wasted);
    for (const char* f : {"chall_var3", "chall_var4", "chall_var5", "chall_won2", "puzzlesolved64", "puzzlesolved60"})
      save().set(f, false);
    save().set("inervar9");
    level()->root().setTotalCoins(50);
    app.runtime().dispatch([&] { level()->challenges().resets(); });
    go("main8");
    go("zoom64");
    ASSERT_TRUE(run("settle\ntap ${L}.challenge_mc.accept_btn\nsettle\n" + tubesWith(wasted) + "settle"));
    EXPECT_TRUE(save().flag("puzzlesolved64"));
    EXPECT_EQ(timeline().currentLabel(), "zoom60");
    EXPECT_EQ(coins(), wasted == 1 ? 75 : 25) << "eleven moves pay, twelve do not";
    EXPECT_EQ(save().flag("chall_var5"), wasted == 2);
  }
}

TEST(Level08Smoke, VisitsEveryLabelWithoutMissingArt) {
  testsupport::LevelSmokeOptions o;
  // The flags the level's code keeps besides its tables.
  o.solvedFlags = {"puzzlesolved11", "puzzlesolved31", "puzzlesolved32", "puzzlesolved52", "num44_corrected",
                   "puzzlesolved73", "clue_seen10",    "clue_seen9",     "bgvar1",         "bgvar2",
                   "bgvar4",         "bgvar6",         "num16_corrected", "num53_corrected", "puzzlesolved42",
                   "puzzlesolved59", "puzzlesolved62", "puzzlesolved64", "puzzlesolved70", "inervar1",
                   "inervar2",       "inervar3",       "inervar4",       "inervar9",       "inervar10",
                   "num10_corrected", "num17_corrected", "clue5_saw",    "puzzlesolved90", "puzzlesolved91",
                   "num7_corrected", "puzzlesolved28", "puzzlesolved60", "puzzlesolved15", "puzzlesolved50",
                   "puzzlesolved58", "puzzlesolved61", "puzzlesolved63"};
  o.itemCount = levels::level08::ITEM_COUNT;
  testsupport::smokeEnteredLevel<Agamecontainer8>(ENTER_LEVEL, o);
}

}  // namespace
}  // namespace level08test
