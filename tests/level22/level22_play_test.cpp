// Level 22 hosted by the real shell, downloaded from a storage server of its own: the behaviour
// that is the level's own, as tables: the two challenges' limits (the timed board's last second,
// the block slide's presses, where every arrow press with a block picked counts, one against a
// wall too, and a re-entered challenge that pays again once its count is back in range), the gate
// of zoom58, which sends the player on to its board while that is unsolved, the ways on that the
// scenes' copies of the clips hold, and the door of main11, whose two leaves end the level once.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/level_save.h"
#include "levels/level22/agamecontainer22.h"
#include "levels/level_names.h"
#include "platform/core/display.h"
#include "platform/core/input.h"
#include "support/case_names.h"
#include "support/neighbour_copies.h"
#include "support/pad_bars.h"
#include "support/served_game.h"
#include "support/shell_support.h"
#include "support/sleeping_boards.h"

namespace level22test {
namespace {

using levels::level22::Agamecontainer22;

constexpr const char* L = "game1.gameMc";

class Level22Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(22));
    ASSERT_NE(level(), nullptr);
  }
  Agamecontainer22* level() { return dynamic_cast<Agamecontainer22*>(g.level()); }
  engine::LevelSave& save() { return level()->sharedobj; }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  std::string counter() {
    auto t = std::dynamic_pointer_cast<platform::TextField>(level()->need("chtimeText"));
    return t ? t->text() : "";
  }
  testing::AssertionResult coins(int n) {
    return run("expect save 02-cryptworkle.conf tcoin " + std::to_string(n));
  }
  // Accepts the challenge offered at once on the first arrival at `view`, once its buttons answer:
  // 25 of the 50 coins.
  testing::AssertionResult accept(const std::string& view) {
    go(view);
    return run(std::string("frames 2\nexpect ") + L + ".challenge_mc visible yes\nwait 600\ntap " + L +
               ".challenge_mc.accept_btn\nsettle\nexpect save 02-cryptworkle.conf tcoin 25");
  }
  testsupport::ServedGame g;
};

// The boards asleep until a clue: close-up, clip, the flag that wakes it.
const std::vector<testsupport::Sleeper> SLEEPERS = {
    {"zoom93", "puz93", "puzzlesolved27"}};

// A board asleep until its clue says so on its sign, and says nothing once its clue wakes it.
TEST_F(Level22Play, ASleepingBoardSaysWhatWakesItUntilItWakes) {
  EXPECT_TRUE(testsupport::sleepersWakeAtTheirClue(g, SLEEPERS, "l22"));
}

// A first start in Arabic: the signs of the sleeping boards read in the player's language.
TEST(Level22Arabic, TheSleepingBoardsSignsReadInThePlayersLanguage) {
  EXPECT_TRUE(testsupport::sleeperSignsReadInArabic(22, SLEEPERS, "l22"));
}

// The challenge offers of Room 7's token board and Room 9's blocks stand apart from their boards'
// plates in every language, right to left and the longest worded (the language page's buttons:
// English, Arabic, Greek, Russian): over the token board's right edge, the offer read as a part
// of the board.
class Level22OfferApart : public ::testing::TestWithParam<int> {};

TEST_P(Level22OfferApart, TheOfferStandsClearOfItsBoard) {
  testsupport::ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  ASSERT_TRUE(g.app->runScript(app::toHubScript(GetParam())));
  ASSERT_TRUE(g.app->runScript(app::enterLevelScript(22)));
  for (int z : {94, 95}) {
    g.app->runtime().dispatch([&] { g.level()->timeline().goTo(levels::zoom(z)); });
    ASSERT_TRUE(g.app->runScript("frames 2\nexpect game1.gameMc.challenge_mc visible yes"));
    auto offer = g.level()->timeline().findQuiet("challenge_mc");
    auto board = g.level()->timeline().findQuiet(levels::puz(z));
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(board, nullptr);
    const platform::Rect o = offer->bounds(), b = board->bounds();
    EXPECT_FALSE(o.overlaps(b)) << levels::zoom(z) << ": the offer (" << o.x << ", " << o.y << ", " << o.w
                                << ", " << o.h << ") on the board (" << b.x << ", " << b.y << ", " << b.w
                                << ", " << b.h << ")";
  }
}

// English, Arabic, Greek and Russian: the widest offers of the seventeen.
INSTANTIATE_TEST_SUITE_P(Languages, Level22OfferApart, ::testing::Values(1, 2, 6, 13), [](const auto& info) {
  switch (info.param) {
    case 1:
      return std::string("english");
    case 2:
      return std::string("arabic");
    case 6:
      return std::string("greek");
    default:
      return std::string("russian");
  }
});

// A press panel opened by its last right press shows its bar full.
TEST_F(Level22Play, APanelsBarStandsFullOnThePressThatOpensIt) {
  EXPECT_TRUE(testsupport::padBarsFullWhenOpened(
      {level(), [this](const std::string& v) { go(v); }, [this](const std::string& s) { return run(s); }},
      levels::level22::tapRows()));
}

// The taps of a board's generated include (each with the lines that wait it out), ${L} filled in.
std::vector<std::string> solutionTaps(const std::string& board) {
  std::ifstream in(testsupport::sourcePath("tests/walkthroughs/level22/" + board + ".solution.walk"));
  std::vector<std::string> taps;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    for (size_t at; (at = line.find("${L}")) != std::string::npos;) line.replace(at, 4, L);
    if (line.rfind("tap ", 0) == 0 || taps.empty()) taps.emplace_back();
    taps.back() += line + "\n";
  }
  return taps;
}

// A block picked and pushed: a slide runs on the board's own frames, so each push waits it out.
std::string push(int block, int direction) {
  const std::string at = std::string(L) + ".puz95.";
  return "tap " + at + "q" + std::to_string(block) + "\nsettle\ntap " + at + "n" + std::to_string(direction) +
         "\nwait 1400\n";
}

struct MoveCase {
  bool reentered;  // accepted, left by the leave question and entered again (the count from 100)
  int wallPushes;  // pushes of block 8 against the right wall before the way out
  bool paid;
};

class Level22Moves : public Level22Play, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Level22Moves, TheChallengePaysOnlyWhileItsCountIsWithinEight) {
  const auto& c = GetParam();
  ASSERT_TRUE(accept("zoom95"));
  if (c.reentered) {
    ASSERT_TRUE(run(std::string("tap ") + L + ".downbtn2\nexpect " + L + ".infoMsg visible yes\ntap " + L +
                    ".infoMsg.yes\nsettle\nexpect " + L + " label main9"));
    go("zoom95");
    ASSERT_TRUE(run(std::string("settle\nexpect ") + L + ".challenge_mc visible no\nexpect " + L +
                    ".chtimeText visible no"));
  }
  // Block 8 stands against the right wall: the push moves nothing, and counts. Past the limit the
  // out-of-moves panel shows once: closed, it stays away however many presses follow.
  const int limitPress = c.reentered ? 101 : 9;
  std::string script = "tap " + std::string(L) + ".puz95.q8\nsettle\n";
  for (int k = 1; k <= c.wallPushes; ++k) {
    script += "tap " + std::string(L) + ".puz95.n2\nframes 3\n";
    if (k == limitPress)
      script += "expect " + std::string(L) + ".out_time visible yes\ntap " + L + ".out_time.close_btn\n";
  }
  if (c.wallPushes >= limitPress) script += "expect " + std::string(L) + ".out_time visible no\n";
  ASSERT_TRUE(run(script));
  EXPECT_EQ(save().flag("chall_var5"), c.wallPushes >= limitPress) << "the moves run out only past the limit";
  script.clear();
  // The six moves of the way out: the red block leaves by the right wall of its row.
  for (auto [block, direction] :
       std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {6, 3}, {7, 3}, {8, 1}, {4, 2}})
    script += push(block, direction);
  ASSERT_TRUE(run(script));
  EXPECT_TRUE(save().flag("puzzlesolved90"));
  EXPECT_TRUE(run(std::string("wait-until ") + L + " label zoom69 within 5000\nsettle"));
  EXPECT_TRUE(coins(c.paid ? 75 : 25));
  const bool ranOut = c.wallPushes + 6 >= limitPress;
  EXPECT_EQ(save().flag("chall_var5"), ranOut);
}

// On the visit of the acceptance: six moves; six and two against the wall (the eighth press the
// last that pays); one more lost, the panel shown once at the ninth press however many follow. Entered again the count starts from 100: solved at once it pays
// nothing; 92 presses bring it back to 8, which pays, and so does 0 after 100; the 101st runs out.
INSTANTIATE_TEST_SUITE_P(
    Presses, Level22Moves,
    ::testing::Values(MoveCase{false, 0, true}, MoveCase{false, 2, true}, MoveCase{false, 3, false},
                      MoveCase{false, 12, false}, MoveCase{true, 0, false}, MoveCase{true, 85, false},
                      MoveCase{true, 86, true}, MoveCase{true, 94, true}, MoveCase{true, 95, false}),
    [](const auto& info) {
      return testsupport::caseName(info.param.reentered ? "reentered pushes" : "accepted pushes",
                                   {info.param.wallPushes});
    });

struct ClockCase {
  int pressAfterMs;      // the last move's press, this long after the countdown showed 00:02
  const char* solvedAt;  // what the countdown shows as the board is solved
  bool paid;
};

class Level22Clock : public Level22Play, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(Level22Clock, TheTimedBoardPaysWhenSolvedWithinItsLastSecond) {
  const auto& c = GetParam();
  ASSERT_TRUE(accept("zoom94"));
  auto taps = solutionTaps("puz94");
  ASSERT_EQ(taps.size(), 2u * 58);
  const std::string last = taps.back();
  taps.pop_back();
  std::string script;
  for (const auto& t : taps) script += t;
  ASSERT_TRUE(run(script));
  ASSERT_FALSE(save().flag("puzzlesolved88"));
  for (int f = 0; f < 30 * 120 && counter() != "00:02"; ++f) ASSERT_TRUE(run("frames 1"));
  ASSERT_EQ(counter(), "00:02");
  // The move takes 200 ms before its glide, the glide 0.5 s and the check 200 ms more.
  ASSERT_TRUE(run("wait " + std::to_string(c.pressAfterMs) + "\n" + last.substr(0, last.find('\n'))));
  for (int f = 0; f < 60 && !save().flag("puzzlesolved88"); ++f) ASSERT_TRUE(run("frames 1"));
  ASSERT_TRUE(save().flag("puzzlesolved88"));
  EXPECT_EQ(counter(), c.solvedAt);
  EXPECT_TRUE(run(std::string("wait-until ") + L + " label zoom58 within 5000\nsettle"));
  EXPECT_TRUE(coins(c.paid ? 75 : 25));
}

INSTANTIATE_TEST_SUITE_P(LastSecond, Level22Clock,
                         ::testing::Values(ClockCase{500, "00:01", true}, ClockCase{1500, "00:00", false}),
                         [](const auto& info) {
                           return "pressedAfter" + std::to_string(info.param.pressAfterMs) + "ms";
                         });

// The clips whose end opens a way on stand copied in their scenes, and the copy, once its clip has
// ended, holds the way too: main2 keeps its way to main4 after zoom26's hot-spot has gone.
struct WayCase {
  const char* scene;
  const char* clip;
  std::vector<const char*> flags;  // what ended the clip
  const char* to;
  const char* hotSpotGone;  // the close-up's hot-spot the scene hides by then ("" none)
};

class Level22Ways : public Level22Play, public ::testing::WithParamInterface<WayCase> {};

TEST_P(Level22Ways, TheScenesCopyHoldsTheWayOn) {
  const auto& c = GetParam();
  for (const char* f : c.flags) save().set(f);
  // Arrived at anew: the level starts on main1.
  go("zoom1");
  go(c.scene);
  std::string script = std::string("settle\nexpect ") + L + "." + c.clip + "." + c.to + " seen yes\n";
  if (*c.hotSpotGone) script += std::string("expect ") + L + "." + c.hotSpotGone + " visible no\n";
  script += std::string("tap ") + L + "." + c.clip + "." + c.to + "\nsettle\nexpect " + L + " label " + c.to;
  EXPECT_TRUE(run(script));
}

INSTANTIATE_TEST_SUITE_P(
    Copies, Level22Ways,
    ::testing::Values(WayCase{"main1", "puz9", {"i5_hit"}, "main2", ""},
                      WayCase{"main2", "puz26", {"i14_hit"}, "main4", "zoom26"},
                      WayCase{"main5", "puz43", {"i27_hit", "puzzlesolved41"}, "main7", ""},
                      WayCase{"main7", "puz59", {"i37_hit"}, "main9", ""}),
    [](const auto& info) {
      return testsupport::caseName(std::string(info.param.scene) + " " + info.param.clip);
    });

struct GateCase {
  bool boardSolved;
  const char* standsOn;  // the label the player ends on
  int frame;             // the frame the gate's clip ends on (0: it went with its view)
};

class Level22Gate : public Level22Play, public ::testing::WithParamInterface<GateCase> {};

TEST_P(Level22Gate, TheDiamondsInSendThePlayerToTheBoardUntilItIsSolved) {
  save().set("puzzlesolved58");
  if (GetParam().boardSolved) save().set("puzzlesolved88");
  go("zoom58");
  std::string script = std::string("wait 500\nexpect ") + L + " label " + GetParam().standsOn;
  if (GetParam().frame)
    script += std::string("\nexpect ") + L + ".puz58 frame " + std::to_string(GetParam().frame);
  EXPECT_TRUE(run(script));
}

// Unsolved, on to zoom94 at once from the gate's "s2"; solved, the gate opens to its star.
INSTANTIATE_TEST_SUITE_P(Board, Level22Gate,
                         ::testing::Values(GateCase{false, "zoom94", 0}, GateCase{true, "zoom58", 20}),
                         [](const auto& info) {
                           return info.param.boardSolved ? "boardSolved" : "boardUnsolved";
                         });

// The door of main11: both leaves open on arrival once the exit lock is open. However their ends
// fall, the level completes once (puz77's end completes it only after puz76's); the controller
// stays for Play again, whose next play's door completes the level again.
struct DoorCase {
  const char* held;  // the leaf held until the other has ended ("" none: both end together)
};

class Level22DoorOpens : public Level22Play {
 protected:
  platform::ClipPtr leaf(const std::string& name) {
    return std::dynamic_pointer_cast<platform::Clip>(level()->need(name));
  }
  // The exit lock open, the player arrives at the door.
  testing::AssertionResult toTheDoor() {
    save().set("puzzlesolved77");
    go("main11");
    return run("frames 1");
  }
};

class Level22Door : public Level22DoorOpens, public ::testing::WithParamInterface<DoorCase> {};

// The door opens over more than a second before the level ends, the player on main11 all the
// while: a door that opened in a third of a second was never seen.
TEST_F(Level22DoorOpens, TheDoorIsSeenOpeningOnMain11BeforeTheLevelEnds) {
  ASSERT_TRUE(toTheDoor());
  for (const char* name : {"puz76", "puz77"}) {
    auto l = leaf(name);
    ASSERT_TRUE(l) << name;
    EXPECT_GE(l->totalFrames() * 33, 1200) << name;
  }
  ASSERT_TRUE(run("wait 1000"));
  EXPECT_TRUE(run(std::string("expect ") + L + " label main11\nexpect " + L + ".puz76 seen yes"));
  ASSERT_TRUE(run(std::string("wait-until ") + L + " label cong within 3000"));
}

TEST_P(Level22Door, BothLeavesEndTheLevelOnce) {
  const std::string held = GetParam().held;
  ASSERT_TRUE(toTheDoor());
  if (!held.empty()) {
    auto h = leaf(held);
    ASSERT_TRUE(h);
    h->stop();
    // The other leaf's frames have played (33 ms each); the level moves on 200 ms after puz76's end.
    const std::string other = held == "puz76" ? "puz77" : "puz76";
    auto o = leaf(other);
    ASSERT_TRUE(o);
    const int frames = o->totalFrames();
    ASSERT_TRUE(run("wait " + std::to_string(frames * 33 + 50)));
    EXPECT_TRUE(run(std::string("expect ") + L + "." + other + " frame " + std::to_string(frames)));
    if (held == "puz76") {
      ASSERT_TRUE(run("wait 1000"));
      EXPECT_TRUE(run(std::string("expect ") + L + " label main11")) << "puz77 alone does not end the level";
      EXPECT_FALSE(save().flag("puzzlesolved107"));
      h->play();
    }
  }
  ASSERT_TRUE(run(std::string("wait-until ") + L + " label cong within 3000\nsettle\nwait 1000"));
  EXPECT_TRUE(run(std::string("expect ") + L + " label cong\nexpect save veskel22.conf empty"));
  // One completion: its level bonus offered once, 10 coins.
  ASSERT_TRUE(run("expect levelBonus visible yes\ntap levelBonus.claim\nsettle\nexpect levelBonus visible no"));
  EXPECT_TRUE(coins(60));
  ASSERT_TRUE(run(std::string("tap ") + L + ".congUI.gameCongUI.playagnbtn\nsettle\nexpect " + L +
                  " label start\ntap " + L + ".btnPlay\ntap " + L + ".backbtn\nsettle\nexpect " + L +
                  " label main1"));
  ASSERT_TRUE(toTheDoor());
  EXPECT_TRUE(run(std::string("wait-until ") + L + " label cong within 3000\nsettle\nexpect save veskel22.conf empty"))
      << "the next play's door completes the level again";
}

INSTANTIATE_TEST_SUITE_P(Leaves, Level22Door,
                         ::testing::Values(DoorCase{""}, DoorCase{"puz76"}, DoorCase{"puz77"}),
                         [](const auto& info) {
                           const std::string held = info.param.held;
                           return held.empty() ? "bothTogether" : testsupport::caseName("held " + held);
                         });

// The rings of zoom93 sleep until zoom27 is seen: no skip, reset, video or clue toggle and no hint
// button; the first entry after the clue shows them.
// A close-up's picture shows a gate neighbour with no rendered open state as rendered, shut: each
// shows the hollow it opens on exactly while its gate flag is set, as the room's copy does.
// Close-up, neighbour, the flag.
struct NeighbourCase {
  const char* view;
  const char* neighbour;
  const char* flag;
};
const std::vector<NeighbourCase> NEIGHBOURS = {
    {"zoom9", "nb_puz6", "puz2_var2"},  // the gate of zoom6, by its gate flag
};

TEST_F(Level22Play, ACloseUpShowsEachNeighbourDoneExactlyWhileItsClipIsDone) {
  for (const auto& c : NEIGHBOURS) {
    go(c.view);
    ASSERT_TRUE(run("frames 1"));
    EXPECT_TRUE(run(std::string("expect ") + L + "." + c.neighbour + " visible no")) << c.view << " " << c.neighbour;
    save().set(c.flag);
    go("main1");
    go(c.view);
    ASSERT_TRUE(run("frames 1"));
    EXPECT_TRUE(run(std::string("expect ") + L + "." + c.neighbour + " visible yes")) << c.view << " " << c.neighbour;
    save().set(c.flag, false);
  }
}

// The other neighbours a close-up shows at its edges (a board's view too) are the room's copies of
// their clips, a gate's without its way, taking no presses: up close each stands on the frame the room's copy
// stands on, unsolved and once the flag that finishes it is set, where the render alone drew a wheel's holes
// without their marks. Close-up, clip, its room, the flag.
const std::vector<testsupport::NeighbourCopy> COPIES = {
    {"zoom6", "puz5", "main1", "puzzlesolved110"},   // room 1's star wheel, filled and thrown
    {"zoom9", "puz78", "main1", "puzzlesolved110"},  // the niche its switch opens
    {"zoom26", "puz25", "main2", "puzzlesolved25"},  // room 2's shape wheel, its holes marked, filled
    {"zoom59", "puz58", "main7", "puz1_var1"},       // room 7's diamond seal, filled past its gate
    {"zoom94", "puz58", "main7", "puz1_var1"},       // the same beside the timed board it opens
    {"zoom92", "puz42", "main6", "puzzlesolved42"},  // room 6's seal beside the rings' board
};

TEST_F(Level22Play, ACloseUpShowsEachNeighboursClipAsTheRoomDoes) {
  for (const auto& c : COPIES) EXPECT_TRUE(testsupport::neighbourStandsAsInItsRoom(g, c));
}

// The token boards count quick taps: each tap of a board's whole solution a frame or three after
// the last, most while a token still glides, is played as it lands, so the board ends solved as
// if tapped slowly (the timed one's challenge accepted first). Each tap lands where its place stands
// at rest, as a player taps: on the place a token has just left, or one a token glides into, it
// counts for that place, whatever piece passes under the finger.
TEST_F(Level22Play, TheTokenBoardsCountQuickTaps) {
  struct Case {
    const char* view;
    const char* puzzle;
    const char* solved;
    int cells;
  };
  for (const Case& c : {Case{"zoom92", "puz92", "puzzlesolved84", 21}, Case{"zoom94", "puz94", "puzzlesolved88", 15}}) {
    SCOPED_TRACE(c.view);
    if (std::string(c.view) == "zoom94") {
      ASSERT_TRUE(accept(c.view));
    } else {
      go(c.view);
    }
    ASSERT_TRUE(run("settle"));
    auto& input = g.app->runtime().input();
    std::vector<platform::TapPoint> at(size_t(c.cells) + 1);
    for (int k = 1; k <= c.cells; ++k) {
      at[size_t(k)] = input.findTapPoint(*level()->need(std::string(c.puzzle) + ".q" + std::to_string(k)));
      ASSERT_TRUE(at[size_t(k)].ok) << k << ": " << at[size_t(k)].reason;
    }
    std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/level22/" + c.puzzle +
                     ".solution.walk");
    const std::string prefix = std::string("tap ${L}.") + c.puzzle + ".q";
    std::string line;
    int taps = 0;
    EXPECT_FALSE(save().flag(c.solved));
    while (std::getline(in, line)) {
      if (line.rfind(prefix, 0) != 0) continue;
      const auto& p = at[size_t(std::stoi(line.substr(prefix.size())))];
      g.app->runtime().dispatch([&] { input.pointerDown(p.x, p.y); });
      g.app->runtime().dispatch([&] { input.pointerUp(p.x, p.y); });
      ASSERT_TRUE(run("frames " + std::to_string(1 + taps++ % 3)));
    }
    ASSERT_GT(taps, 10);
    // Every tap was made long before the glides it follows had ended; the board plays them out.
    EXPECT_FALSE(save().flag(c.solved));
    ASSERT_TRUE(run("wait 90000\nsettle"));
    EXPECT_TRUE(save().flag(c.solved));
  }
}

// The rooms hand out more items than the strip's window shows: a pick-up into a slot under the
// window, or above it once the player scrolled down, scrolls the column to it before it lands.
TEST_F(Level22Play, APickUpLandsInSightWhereverItsSlotStands) {
  go("main1");
  ASSERT_TRUE(run("settle"));
  auto& strip = level()->views().strip;
  auto column = level()->timeline().findQuiet("mcContent.mcContainer");
  ASSERT_TRUE(column && column->parent());
  auto inWindow = [&](int k) {
    auto b = strip.slot(k)->bounds();
    return b.y >= column->parent()->localToGlobal({0, 0}).y && b.y + b.h <= platform::Stage::HEIGHT;
  };
  // Eleven items in hand: the twelfth slot lies under the window.
  for (int item = 1; item <= 11; ++item) ASSERT_TRUE(strip.putInSlot(item, item, levels::n("obj", item) + "_taken"));
  ASSERT_FALSE(inWindow(12));
  g.app->runtime().dispatch([&] { strip.clickFunction(12, "obj12_taken"); });
  ASSERT_TRUE(run("wait 2000\nsettle"));
  EXPECT_EQ(strip.itemOf(12), 12);
  EXPECT_TRUE(inWindow(12)) << "the slot it lands in is in sight";
}

TEST_F(Level22Play, TheSleepingRingsShowNoControlsUntilTheirClue) {
  go("zoom93");
  ASSERT_TRUE(run(std::string("settle\nexpect ") + L + " label zoom93"));
  // The rule's words name the turn buttons, so they sleep with them.
  for (const char* c : {"hint", "skip_btn", "reset_btn", "mcVideo_03", "mcHint_35", "rule"})
    EXPECT_TRUE(run(std::string("expect ") + L + "." + c + " visible no")) << c;
  save().set("puzzlesolved27");
  go("main3");
  go("zoom93");
  ASSERT_TRUE(run(std::string("settle\nexpect ") + L + ".hint visible yes\ntap " + L + ".hint\nexpect " + L +
                  ".hint frame 2\nexpect " + L + ".mcHint_35 visible yes\nexpect " + L + ".rule seen yes"));
}

// A solved board keeps its skip, reset, video and clue toggle on every arrival, but its hint button
// has nothing left to give and goes.
TEST_F(Level22Play, ASolvedBoardKeepsItsControlsButNotItsHintButton) {
  save().set("puzzlesolved82");
  go("zoom91");
  ASSERT_TRUE(run(std::string("settle\nexpect ") + L + " label zoom91"));
  for (const char* c : {"hint", "skip_btn", "reset_btn", "mcVideo_01", "rule"})
    EXPECT_TRUE(run(std::string("expect ") + L + "." + c + " visible yes")) << c;
  EXPECT_TRUE(run(std::string("expect ") + L + ".mcHint_38 visible no"));
}

// zoom93 hangs in main3 and, past the trap, in main4: its Back returns to the room it was opened
// from, or a player from main4 lands behind the trap again.
TEST_F(Level22Play, TheRingsBackReturnsToTheRoomTheyWereOpenedFrom) {
  for (const char* scene : {"main4", "main3", "main4"}) {
    go(scene);
    // Room 3's dark panel is the board: a tap there opens it.
    if (std::string(scene) == "main3") {
      ASSERT_TRUE(run(std::string("settle\ntap ") + L + ".zoom93"));
    } else {
      go("zoom93");
    }
    ASSERT_TRUE(run(std::string("settle\nexpect ") + L + " label zoom93\ntap " + L + ".downbtn2\nsettle\nexpect " +
                    L + " label " + scene))
        << scene;
  }
}

// The trap's rule card and lamp legend stand clear of what a player must watch: each hazard's clip
// (its lamp and its chain or ring) at every frame of its loop, and the runner over every frame of
// every run, his arrow with him. Over the hall's middle they hid the chains coming down.
TEST_F(Level22Play, TheTrapsCardsStandClearOfItsLampsHazardsAndRunner) {
  go("main4");
  ASSERT_TRUE(run(std::string("settle\nexpect ") + L + " label main4"));
  auto& tl = level()->timeline();
  auto box = [&](const std::string& path) {
    auto o = tl.findQuiet(path);
    return o ? o->bounds() : platform::Rect{};
  };
  const platform::Rect cards[] = {box("under2.rulecard"), box("under2.legend")};
  for (const auto& c : cards) ASSERT_FALSE(c.empty());
  auto meets = [](const platform::Rect& a, const platform::Rect& b) {
    return !a.empty() && !b.empty() && a.x < b.right() && b.x < a.right() && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  std::vector<std::string> clips = {"b1", "b2", "b3", "c1", "c2"};
  for (int k = 1; k <= levels::level22::TRAP_STEPS; ++k) clips.push_back("q" + std::to_string(k));
  for (const auto& name : clips) {
    auto clip = std::dynamic_pointer_cast<platform::Clip>(tl.findQuiet("under2." + name));
    ASSERT_TRUE(clip) << name;
    for (int f = 1; f <= clip->totalFrames(); ++f) {
      clip->goTo(f);
      const platform::Rect drawn = clip->bounds();
      for (size_t i = 0; i < 2; ++i)
        ASSERT_FALSE(meets(drawn, cards[i])) << name << " on frame " << f << " under card " << i;
    }
  }
}

// A board's dark box in its room opens the board until it is solved; solved, its gate open, the
// gate's Back leads to the room, where the box no longer opens it. The panel the board opened there,
// once it holds nothing more, bears the done tick and answers a tap with its sign, clear of the box
// beside it (the tick and the words stood on the box, which the player never took for the board);
// Room 1's, opened on nothing, bears the tick of its own.
struct DoneBoxCase {
  const char* board;
  const char* solved;
  const char* gate;
  const char* scene;
  int reward = 0;              // the item the gate holds (0 none)
  bool gateLeadsBack = false;  // the gate's first opening sends the player to the room itself
};

class Level22DoneBox : public Level22Play, public ::testing::WithParamInterface<DoneBoxCase> {};

TEST_P(Level22DoneBox, ASolvedBoardsPanelBearsTheDoneTickAndItsSignOnceItHoldsNothingMore) {
  const DoneBoxCase c = GetParam();
  const std::string box = std::string(L) + "." + c.board, slot = std::string(L) + ".slot" + (c.board + 4);
  go(c.scene);
  ASSERT_TRUE(run("settle\nexpect " + box + " tappable yes\nexpect " + slot + "_done visible no"));
  save().set(c.solved);
  go(c.gate);
  const std::string back = c.gateLeadsBack ? "" : std::string("expect ") + L + " label " + c.gate + "\ntap " + L + ".downbtn2\nsettle\n";
  ASSERT_TRUE(run("settle\n" + back + "expect " + L + " label " + c.scene));
  EXPECT_TRUE(run("expect " + box + " visible no\nexpect " + box + "_spent visible no"));
  if (!c.reward) {
    EXPECT_TRUE(run("expect " + slot + "_done visible no"));
    return;
  }
  EXPECT_TRUE(run("expect " + slot + "_done visible no")) << "its item still lies in the panel";
  save().set(levels::taken(c.reward));
  go("main4");
  go(c.scene);
  const auto mark = level()->need(std::string("slot") + (c.board + 4) + "_done")->bounds();
  const auto panel = level()->need(std::string("slot") + (c.board + 4))->bounds();
  const auto dark = level()->need(c.board)->bounds();
  EXPECT_TRUE(mark.overlaps(panel)) << "the tick on the panel";
  EXPECT_FALSE(mark.overlaps(dark)) << "not on the dark box";
  EXPECT_TRUE(run("settle\nexpect " + slot + "_done seen yes\ntap " + slot + "\nexpect " + slot +
                  "_waiting seen yes\nexpect " + L + " label " + c.scene));
  const auto sign = level()->need(std::string("slot") + (c.board + 4) + "_waiting")->bounds();
  for (const auto& o : level()->timeline().children()) {
    const std::string& n = o->name();
    if (n.rfind("zoom", 0) != 0 || n.find('_') != std::string::npos || n == c.gate) continue;
    EXPECT_FALSE(sign.overlaps(o->bounds())) << "the sign over " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, Level22DoneBox,
                         ::testing::Values(DoneBoxCase{"zoom91", "puzzlesolved82", "zoom6", "main1", 0, true},
                                           DoneBoxCase{"zoom93", "puzzlesolved86", "zoom28", "main3", 13},
                                           DoneBoxCase{"zoom92", "puzzlesolved84", "zoom38", "main6", 23},
                                           DoneBoxCase{"zoom95", "puzzlesolved90", "zoom69", "main9", 44}),
                         [](const auto& info) { return std::string(info.param.board); });

// The dials turn at once: solved, they stand a moment before the gate of zoom6, or the board seems
// to vanish on its last turn.
// The colour discs count quick taps too: two taps of a disc a frame to three apart give it two
// colours on, each disc on the frame its taps lead to from its start (2, 3, 2), on its own cycle.
TEST_F(Level22Play, TheDialsCountQuickTaps) {
  struct Case {
    int taps[3];
    int gap;
    int frames[3];
  };
  for (const Case& c : {Case{{2, 2, 2}, 1, {4, 5, 4}}, Case{{1, 2, 3}, 2, {3, 5, 1}}, Case{{3, 3, 3}, 3, {1, 1, 1}}}) {
    go("main1");
    go("zoom91");
    std::string script = "settle\n";
    for (int d = 0; d < 3; ++d)
      for (int t = 0; t < c.taps[d]; ++t)
        script += std::string("tap ") + L + ".puz91.q" + std::to_string(d + 1) + "\nframes " + std::to_string(c.gap) + "\n";
    for (int d = 0; d < 3; ++d)
      script += std::string("expect ") + L + ".puz91.q" + std::to_string(d + 1) + " frame " + std::to_string(c.frames[d]) + "\n";
    EXPECT_TRUE(run(script)) << "taps " << c.gap << " frames apart";
  }
}

TEST_F(Level22Play, TheSolvedDialsStandAMomentBeforeTheGate) {
  save().set("puzzlesolved100");  // the gate's first-time jump to main1 already made
  go("zoom91");
  std::string taps = "settle\n";
  for (const auto& t : solutionTaps("puz91")) taps += t;
  ASSERT_TRUE(run(taps + "wait 600\nexpect " + L + " label zoom91\nexpect " + L + ".puz91 seen yes\nwait-until " + L +
                  " label zoom6 within 1500"));
}

// The panel the rings open holds the yellow triangle that lies in the niche of zoom24 too: opened on
// it already held, it says so; taken from it in view, it says nothing of a niche.
TEST_F(Level22Play, TheRingsPanelSaysItsTriangleIsHeldOnlyWhenItWasOnArrival) {
  save().set("puzzlesolved86");
  const std::string words = std::string(L) + ".puz28.emptywords";
  go("main1");
  go("zoom28");
  ASSERT_TRUE(run(std::string("settle\nexpect ") + L + ".puz28 frame 10\nexpect " + words +
                  " visible no\ntap " + L + ".puz28.obj13\nsettle\nwait 300"));
  ASSERT_TRUE(save().flag(levels::taken(13)));
  EXPECT_TRUE(run("expect " + words + " visible no")) << "taken in view";
  go("main3");
  go("zoom28");
  EXPECT_TRUE(run("settle\nwait 300\nexpect " + words + " seen yes")) << "held on arrival";
}

// A close-up of a panel that only shows what was done elsewhere says so under it: shut, that
// nothing is to be done there and what opens it; open, that it holds nothing. A gate that opens on
// nothing says the latter once open.
TEST_F(Level22Play, APanelOpenedFromElsewhereSaysWhatOpensItAndThatItHoldsNothing) {
  struct Case {
    const char* view;
    const char* clip;
    std::vector<const char*> flags;
    bool saysShut;
  };
  const Case cases[] = {
      {"zoom44", "puz44", {"puzzlesolved44"}, true},
      {"zoom71", "puz71", {"puzzlesolved71"}, true},
      {"zoom78", "puz78", {"puzzlesolved110"}, true},
      {"zoom79", "puz79", {"puz2_var2"}, true},
      // The colours' gate, its first-time jump to main1 made before.
      {"zoom6", "puz6", {"puzzlesolved82", "puz2_var2", "puzzlesolved100"}, false},
      {"zoom47", "puz47", {"puzzlesolved86", "puz4_var4"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string clip = std::string(L) + "." + c.clip;
    go("main1");
    go(c.view);
    ASSERT_TRUE(run("settle\nexpect " + clip + ".openwords seen no"));
    if (c.saysShut) {
      EXPECT_TRUE(run("expect " + clip + ".shutwords seen yes"));
    }
    for (const char* f : c.flags) save().set(f);
    go("main1");
    go(c.view);
    EXPECT_TRUE(run(std::string("settle\nexpect ") + L + " label " + c.view + "\nexpect " + clip +
                    ".openwords seen yes\nexpect " + clip + ".shutwords seen no"));
  }
}

// The trap's card: each step, press the lit arrow while the ringed lamp is green. So a press on
// any green frame of the step's lamp, the first and the last of each green included, takes the
// runner unhit to his next stand. The hazards stand still and clear while he walks to the step,
// then swing on from the frame pressed on, all in step as the scene starts them.
TEST_F(Level22Play, APressWhileTheRingedLampIsGreenReachesTheNextStand) {
  namespace l22 = levels::level22;
  auto clip = [this](const std::string& path) {
    return std::dynamic_pointer_cast<platform::Clip>(level()->timeline().findQuiet(path));
  };
  std::vector<std::string> hazards;
  for (const auto& t : l22::hazardTests())
    if (std::find(hazards.begin(), hazards.end(), t.hazardClip) == hazards.end())
      hazards.push_back(t.hazardClip);
  auto swingFrom = [&](int frame, bool play) {
    for (const auto& h : hazards) {
      auto c = clip(h);
      ASSERT_TRUE(c) << h;
      if (play) {
        c->playFrom(frame);
      } else {
        c->goTo(frame);
        c->stop();
      }
    }
  };
  // The colour the lamp on a hazard's clip shows on a frame of that clip.
  constexpr uint32_t GREEN = 0x3FC08E;
  auto lampAt = [&](const std::string& hazard, int frame) -> uint32_t {
    auto c = clip(hazard);
    c->goTo(frame);
    for (const auto& child : c->children())
      if (auto s = std::dynamic_pointer_cast<platform::Shape>(child); s && s->visible()) return s->def().fill;
    return 0;
  };
  auto press = [&](int side) { return run(std::string("tap ") + L + ".under2.n" + std::to_string(side)); };
  go("main4");
  ASSERT_TRUE(run("frames 1"));
  const int loop = clip(hazards[0])->totalFrames();
  for (int k = 1; k < l22::TRAP_STEPS; ++k) {
    const std::string& hazard = l22::hazardTests()[k - 1].hazardClip;
    std::vector<int> greens;  // the first and last frame of each green
    for (int f = 1; f <= loop; ++f) {
      const bool green = lampAt(hazard, f) == GREEN;
      if (green && (f == 1 || lampAt(hazard, f - 1) != GREEN)) greens.push_back(f);
      if (green && (f == loop || lampAt(hazard, f + 1) != GREEN)) greens.push_back(f);
    }
    ASSERT_FALSE(greens.empty()) << "lamp " << k;
    for (int f : greens) {
      go("main3");
      go("main4");
      ASSERT_TRUE(run("frames 1"));
      const int failures = save().count(l22::TRAP_FAILURES, 0);
      // Frame `loop` is clear of every hazard's windows: he walks to stand k - 1 untouched.
      swingFrom(loop, false);
      for (int j = 1; j < k; ++j) {
        ASSERT_TRUE(press(l22::rightSide(j)));
        g.app->runtime().advanceFrames(clip("under2.q" + std::to_string(j))->totalFrames() + 3);
      }
      ASSERT_EQ(level()->countg(), k - 1) << "lamp " << k << " frame " << f;
      swingFrom(f, true);
      ASSERT_TRUE(press(l22::rightSide(k)));
      g.app->runtime().advanceFrames(clip("under2.q" + std::to_string(k))->totalFrames() + 1);
      EXPECT_EQ(level()->countg(), k)
          << "pressed for step " << k << " on lamp " << k << "'s green frame " << f;
      EXPECT_EQ(save().count(l22::TRAP_FAILURES, 0), failures) << "step " << k << ", green frame " << f;
      if (save().count(l22::TRAP_FAILURES, 0) != failures) {
        ASSERT_TRUE(run(std::string("tap ") + L + ".under2.txt1.try_btn"));
      }
    }
  }
}

}  // namespace
}  // namespace level22test

namespace level22test {
namespace {

// Up close the ladder set and the switch thrown, the way up's plate names Room 11 on the ladder
// clear of the panels the close-up shows over the stand: across the ladder's middle it stood over
// the moon panel and its tick.
TEST_F(Level22Play, TheLaddersWayUpStandsClearOfThePanelsOverItsStand) {
  save().set(levels::hit(43));
  save().set(levels::solved(70));
  save().set(levels::solved(71));
  go("zoom67");
  ASSERT_TRUE(run("settle\nexpect " + std::string(L) + ".puz67.main11_to seen yes"));
  const auto plate = level()->need("puz67.main11_to")->bounds();
  int panels = 0;
  for (const auto& c : level()->timeline().children()) {
    if (!c->visible() || c->name() == "puz67" || c->name().rfind("puz", 0) != 0) continue;
    const auto b = c->bounds();
    ++panels;
    EXPECT_FALSE(plate.overlaps(b)) << c->name() << " under the way's plate";
  }
  EXPECT_GT(panels, 0) << "the panels over the stand";
}

}  // namespace
}  // namespace level22test
