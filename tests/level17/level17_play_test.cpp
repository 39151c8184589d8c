// Level 17 hosted by the real shell, downloaded from a storage server of its own: the forest trap
// of main8 as the level plays it, each jump tested at its press, the lent magnifier of zoom54, and
// zoom61's blocks sliding over the package's art as the model the solver plays says, and zoom62's
// discs checked on the art's turned and shrunk markers, as their model says, and its move challenge
// won only by goal B at the first check.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/puzzles/block_slide.h"
#include "levels/level17/agamecontainer17.h"
#include "levels/level17/level17_data.h"
#include "platform/core/clip.h"
#include "platform/core/display.h"
#include "support/case_names.h"
#include "support/countdown_ticks.h"
#include "support/served_game.h"

namespace level17test {
namespace {

using levels::level17::Agamecontainer17;

class Level17Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(17));
    ASSERT_NE(level(), nullptr);
  }
  Agamecontainer17* level() { return dynamic_cast<Agamecontainer17*>(g.level()); }
  engine::LevelSave& save() { return level()->sharedobj; }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  // main8 entered afresh, while every stone rests.
  testing::AssertionResult enterTrap() {
    go("main8");
    return run("frames 1\nexpect game1.gameMc.trap_forest.s1.ss frame 1..20");
  }
  testing::AssertionResult give(int item) {
    g.app->runtime().dispatch(
        [&] { level()->views().strip.clickFunction(item, "obj" + std::to_string(item) + "_given"); });
    return run("settle");
  }
  testsupport::ServedGame g;
};

// Five presses while the stones rest cross to the far bank: the crossing is saved at the fifth,
// the figure stands there 400 ms later and the trap moves on to main9 after 600 ms. A press after
// the fifth does nothing, and main9 takes input.
TEST_F(Level17Play, FiveJumpsCrossAndAPressBeyondThemDoesNothing) {
  ASSERT_TRUE(enterTrap());
  const char* jump = "tap game1.gameMc.trap_forest.jump\n";
  for (int k = 1; k <= 4; ++k) {
    ASSERT_TRUE(run(std::string(jump) + "wait 550"));
    EXPECT_EQ(level()->jumpsMade(), k);
    EXPECT_FALSE(level()->inputLocked()) << "after jump " << k;
  }
  ASSERT_TRUE(run(jump));
  EXPECT_TRUE(save().flag("clue_seen6"));
  EXPECT_TRUE(level()->inputLocked());
  ASSERT_TRUE(run("wait 450\nexpect game1.gameMc.trap_forest.man2 visible yes"));
  ASSERT_TRUE(run(jump));
  EXPECT_EQ(level()->jumpsMade(), 5);
  ASSERT_TRUE(run("wait 200\nframes 2\nexpect game1.gameMc label main9"));
  EXPECT_FALSE(level()->inputLocked());
  EXPECT_EQ(save().count("gtrapcount1", 0), 0);
}

// A first jump while stone 1 has swung away: the panel shows at once with unlimited lives, the
// miss is counted, input stays off for 500 ms and the figure then stands at the start again.
TEST_F(Level17Play, AMissAtTheStartHoldsInputAndCountsTheFall) {
  ASSERT_TRUE(enterTrap());
  ASSERT_TRUE(
      run("wait-until game1.gameMc.trap_forest.s1.ss frame 107..110 within 8000\n"
          "tap game1.gameMc.trap_forest.jump"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 1);
  EXPECT_TRUE(level()->inputLocked());
  ASSERT_TRUE(
      run("expect game1.gameMc.trap_forest.txt visible yes\n"
          "expect game1.gameMc.trap_forest.txt.lifeCoins text \"\u221e\"\nwait 450"));
  EXPECT_TRUE(level()->inputLocked());
  ASSERT_TRUE(run("wait 100\nexpect game1.gameMc.trap_forest.man1 visible yes"));
  EXPECT_FALSE(level()->inputLocked());
  EXPECT_EQ(level()->jumpsMade(), 0);
  EXPECT_FALSE(save().flag("clue_seen6"));
}

// The four chains take any item of their set into the first empty socket: dropped last to first,
// the items still fill h1, h2, ... in order, each socket setting its own flag (named after the
// item the socket is drawn for), as the drops come.
TEST_F(Level17Play, TheChainsFillTheirSocketsInOrderWhateverTheItem) {
  const struct {
    int zoom;
    std::vector<int> items;  // the sockets' own items, h1 first
  } chains[] = {
      {12, {7, 8, 14, 16, 17}}, {48, {22, 23, 24, 28, 30}}, {35, {26, 27, 31}}, {70, {34, 36, 39, 40}}};
  for (const auto& c : chains) {
    const std::string view = "zoom" + std::to_string(c.zoom),
                      clip = "game1.gameMc.puz" + std::to_string(c.zoom);
    SCOPED_TRACE(view);
    for (int item : c.items) ASSERT_TRUE(give(item));
    go(view);
    ASSERT_TRUE(run("settle"));
    for (size_t k = 0; k < c.items.size(); ++k) {
      const int item = c.items[c.items.size() - 1 - k];
      ASSERT_TRUE(run("drag item:" + std::to_string(item) + " to " + clip + "\nsettle"));
      for (size_t j = 0; j < c.items.size(); ++j) {
        const std::string flag = "i" + std::to_string(c.items[j]) + "_hit";
        EXPECT_EQ(save().flag(flag), j <= k) << "after drop " << k + 1 << ": " << flag;
      }
      // The last drop ends the set (zoom70's sends on to the lever puzzle): its sockets are its own.
      if (k + 1 < c.items.size()) {
        EXPECT_TRUE(run("expect " + clip + ".h" + std::to_string(k + 1) + " frame 2..999"));
        EXPECT_TRUE(run("expect " + clip + ".h" + std::to_string(k + 2) + " frame 1"));
      }
      EXPECT_EQ(level()->views().strip.slotWithItem(item), 0) << "item " << item << " is used up";
    }
  }
}

// The timed challenge of the sliding blocks: the count a second after accepting, the last second,
// the out-of-time panel on the tick that shows 00:00 and the clock stopped a tick later. Entered
// again, the spoiled challenge shows no countdown, and the skip that then solves the puzzle pays
// nothing.
TEST_F(Level17Play, TheBlocksCountdownRunsOutAtZeroAndALaterSolvePaysNothing) {
  go("zoom61");
  ASSERT_TRUE(
      run("wait 3100\nexpect game1.gameMc.challenge_mc visible yes\n"
          "tap game1.gameMc.challenge_mc.accept_btn\nsettle"));
  EXPECT_TRUE(save().flag("chall_var1"));
  const std::string coins = "expect save 02-cryptworkle.conf tcoin 25";  // the 25 the offer costs taken
  ASSERT_TRUE(run(coins));
  int at = 0;
  for (const auto& t : testsupport::countdownTicks(300)) {
    at += t.waitMs;
    const std::string yes = t.panel ? "yes" : "no";
    EXPECT_TRUE(run("wait " + std::to_string(t.waitMs) + "\nexpect game1.gameMc.chtimeText text \"" +
                    t.shows + "\"\nexpect game1.gameMc.out_time visible " + yes +
                    "\nexpect game1.gameMc.skip_btn visible " + yes))
        << at << " ms after accepting";
  }
  ASSERT_TRUE(
      run("tap game1.gameMc.out_time.close_btn\nexpect game1.gameMc.out_time visible no\n"
          "tap game1.gameMc.downbtn2\nsettle"));
  go("zoom61");
  ASSERT_TRUE(
      run("wait 2500\nexpect game1.gameMc.chtimeText visible no\n"
          "expect game1.gameMc.challenge_mc visible no\n"
          "tap game1.gameMc.skip_btn\nsettle\ntap game1.gameMc.mcSkip.btn1\n"
          "wait-until game1.gameMc label zoom1 within 5000\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved61"));
  EXPECT_TRUE(run(coins));
}

// zoom61 with its offer declined, the blocks as drawn.
class Level17Blocks : public Level17Play {
 protected:
  void SetUp() override {
    Level17Play::SetUp();
    if (HasFatalFailure()) return;
    go("zoom61");
    ASSERT_TRUE(run("wait 3100\ntap game1.gameMc.challenge_mc.ignore_btn\nsettle"));
  }
  // Block k's top-left cell as drawn now (the field's cells are 40 px from its corner).
  std::pair<double, double> cellOf(int k) {
    auto b = level()->need("puz61.n" + std::to_string(k));
    if (!b) return {-1, -1};
    return {(b->x() - levels::level17::FIELD_X_61) / levels::level17::CELL_61,
            (b->y() - levels::level17::FIELD_Y_61) / levels::level17::CELL_61};
  }
  testing::AssertionResult push(int k, int direction) {
    return run("tap game1.gameMc.puz61.n" + std::to_string(k) + "\ntap game1.gameMc.puz61.s" +
               std::to_string(direction) + "\nsettle");
  }
};

// Every block pushed every way from the drawn layout ends its slide (input back) where the model
// ends it; the art's start layout is the model's. The reset puts the block back.
TEST_F(Level17Blocks, EveryBlockSlidesEveryWayAsTheModelSays) {
  namespace pz = engine::puzzles;
  const auto layout = levels::level17::blockLayout61();
  const pz::BlockSlide start(layout);
  for (int k = 1; k <= levels::level17::BLOCKS_61; ++k) {
    const auto [c, r] = start.cellOf(k);
    ASSERT_EQ(cellOf(k), (std::pair<double, double>(c, r))) << "block " << k << " as drawn";
    for (int d = 1; d <= 4; ++d) {
      pz::BlockSlide model(layout);
      model.pick(k);
      model.push(d);
      ASSERT_TRUE(push(k, d)) << "block " << k << " way " << d;
      const auto [mc, mr] = model.cellOf(k);
      EXPECT_EQ(cellOf(k), (std::pair<double, double>(mc, mr))) << "block " << k << " way " << d;
      EXPECT_FALSE(level()->inputLocked());
      EXPECT_EQ(level()->pickedBlock(), 0) << "a slide ends the pick";
      ASSERT_TRUE(run("tap game1.gameMc.reset_btn\nsettle"));
      ASSERT_EQ(cellOf(k), (std::pair<double, double>(c, r))) << "block " << k << " reset";
    }
  }
  EXPECT_FALSE(save().flag("puzzlesolved61"));
}

// A direction press with no block picked moves nothing: at the start, right after a slide and
// right after a reset (which also clears the glow). Leaving mid-slide ends the slide with input
// back, and the next arrival starts from the drawn layout.
TEST_F(Level17Blocks, NoPickNoSlideAndLeavingMidSlideStartsAfresh) {
  const auto home = cellOf(4);
  ASSERT_TRUE(run("tap game1.gameMc.puz61.s4\nsettle"));
  EXPECT_EQ(cellOf(4), home);
  ASSERT_TRUE(push(4, 4));
  const auto slid = cellOf(4);
  ASSERT_NE(slid, home);
  ASSERT_TRUE(run("tap game1.gameMc.puz61.s2\nsettle"));
  EXPECT_EQ(cellOf(4), slid) << "the pick ended with the slide";
  ASSERT_TRUE(run("tap game1.gameMc.puz61.n4\ntap game1.gameMc.reset_btn\nsettle"));
  EXPECT_EQ(cellOf(4), home);
  EXPECT_TRUE(level()->need("puz61.n4")->glows().empty());
  ASSERT_TRUE(run("tap game1.gameMc.puz61.s4\nsettle"));
  EXPECT_EQ(cellOf(4), home) << "the reset ended the pick";

  ASSERT_TRUE(run("tap game1.gameMc.puz61.n4\ntap game1.gameMc.puz61.s4\nframes 2"));
  EXPECT_TRUE(level()->inputLocked()) << "input is held while the block slides";
  go("zoom1");
  ASSERT_TRUE(run("frames 2"));
  EXPECT_FALSE(level()->inputLocked());
  go("zoom61");
  ASSERT_TRUE(run("settle"));
  EXPECT_EQ(cellOf(4), home);
}

// zoom62 with its offer declined. Each case taps discs from the start and checks once; the goals
// are read from the art's markers at the check's scale, and the model the solver plays meets the
// same goal. A solved case starts again unsolved.
TEST_F(Level17Play, TheDiscsMeetTheirGoalsOnlyWhereTheMarkersLineUp) {
  struct Case {
    const char* name;
    std::vector<int> taps;
    bool solved, lit;  // lit: goal A, the ring's marks (n1's markers light)
  };
  const Case cases[] = {
      {"TheStart", {}, false, false},
      {"N1TwiceMeetsTheRing", {1, 1}, true, true},
      {"N2OnceMeetsN1", {2}, true, false},
      {"N3FourTimesTurnsN2OneStepOn", {3, 3, 3, 3}, true, false},
      {"N1FiveTimesIsTheStartAgain", {1, 1, 1, 1, 1}, false, false},
      {"BothTurnedAlikeLineUpNothing", {1, 2}, false, false},
      {"TheRingBeforeN2", {1, 1, 2, 2, 2}, true, true},
  };
  go("zoom62");
  ASSERT_TRUE(run("wait 3100\ntap game1.gameMc.challenge_mc.ignore_btn\nsettle"));
  for (const auto& c : cases) {
    save().set("puzzlesolved62", false);
    go("main4");
    go("zoom62");
    ASSERT_TRUE(run("settle")) << c.name;
    for (int k : c.taps)
      ASSERT_TRUE(run("tap game1.gameMc.puz62.n" + std::to_string(k) + "\nsettle")) << c.name;
    ASSERT_TRUE(run("tap game1.gameMc.puz62.instal\nwait 1050")) << c.name;
    EXPECT_EQ(level()->checks62(), 1) << c.name;
    EXPECT_EQ(save().flag("puzzlesolved62"), c.solved) << c.name;
    ASSERT_TRUE(run(std::string("expect game1.gameMc.puz62.n1.r1 frame ") + (c.lit ? "2" : "1"))) << c.name;
    levels::level17::Discs62 model;
    for (int k : c.taps) levels::level17::pressDiscs62(model, levels::level17::Press62(k));
    levels::level17::pressDiscs62(model, levels::level17::Press62::Check);
    EXPECT_EQ(model.goal, c.lit ? 1 : c.solved ? 2 : 0) << c.name;
    if (c.solved) {
      ASSERT_TRUE(run("wait-until game1.gameMc label zoom20 within 5000\nsettle")) << c.name;
    }
  }
}

// The discs' goal reads in colours: where a goal is met, each stud of n1 stands by a mark of its
// own colour (the ring's pointer over it, or n2's stud beside it), five colours apart; where the
// studs all looked alike they stood in line at every turn.
TEST_F(Level17Play, TheDiscsGoalsPairTheStudsByColour) {
  struct Case {
    const char* name;
    std::vector<int> taps;
    bool ring;  // goal A: the ring's marks; else goal B: n2's studs
  };
  const Case cases[] = {{"N1TwiceMeetsTheRing", {1, 1}, true}, {"N2OnceMeetsN1", {2}, false}};
  go("zoom62");
  ASSERT_TRUE(run("wait 3100\ntap game1.gameMc.challenge_mc.ignore_btn\nsettle"));
  auto fill = [this](const std::string& path) -> uint32_t {
    auto c = std::dynamic_pointer_cast<platform::Clip>(level()->need(path));
    if (c && c->art()) return c->art()->fill;
    // A pointer: the first shape its clip draws.
    auto* box = c ? c->asContainer() : nullptr;
    auto s =
        box && box->numChildren() ? std::dynamic_pointer_cast<platform::Shape>(box->childAt(0)) : nullptr;
    return s ? s->def().fill : 0;
  };
  auto centre = [this](const std::string& path) {
    const auto b = level()->need(path)->bounds();
    return platform::Point{b.x + b.w / 2, b.y + b.h / 2};
  };
  for (const auto& c : cases) {
    go("main4");
    go("zoom62");
    ASSERT_TRUE(run("settle")) << c.name;
    for (int k : c.taps)
      ASSERT_TRUE(run("tap game1.gameMc.puz62.n" + std::to_string(k) + "\nsettle")) << c.name;
    std::set<uint32_t> colours;
    for (int k = 1; k <= 5; ++k) {
      const std::string mark = c.ring ? "puz62.rin" + std::to_string(k) + ".hit" + std::to_string(k)
                                      : "puz62.n2.h" + std::to_string(k);
      const std::string of = c.ring ? "puz62.rin" + std::to_string(k) : mark;
      int nearest = 0;
      double best = 1e9;
      for (int j = 1; j <= 5; ++j) {
        const auto a = centre("puz62.n1.r" + std::to_string(j)), b = centre(mark);
        const double d = std::hypot(a.x - b.x, a.y - b.y);
        if (d < best) best = d, nearest = j;
      }
      EXPECT_EQ(fill("puz62.n1.r" + std::to_string(nearest)), fill(of)) << c.name << ": mark " << k;
      colours.insert(fill(of));
    }
    EXPECT_EQ(colours.size(), 5u) << c.name;
  }
}

// Only a finished shrink checks: a second tap on `instal` during the first one's shrink takes it
// over, so two taps make one check; disc turns and `rst` count nothing, and `rst` answers only
// after a turn.
TEST_F(Level17Play, OnlyASurvivingShrinkChecksAndTurnsCountNothing) {
  go("zoom62");
  ASSERT_TRUE(run("wait 3100\ntap game1.gameMc.challenge_mc.ignore_btn\nsettle"));
  ASSERT_TRUE(run("tap game1.gameMc.puz62.instal\nwait 500\ntap game1.gameMc.puz62.instal\nwait 700"));
  EXPECT_EQ(level()->checks62(), 0) << "the first shrink was taken over";
  ASSERT_TRUE(run("wait 400"));
  EXPECT_EQ(level()->checks62(), 1);
  ASSERT_TRUE(run("settle\ntap game1.gameMc.puz62.n1\nsettle\ntap game1.gameMc.puz62.rst\nsettle"));
  EXPECT_EQ(level()->checks62(), 0) << "a reset is a new start";
  EXPECT_DOUBLE_EQ(level()->need("puz62.n1")->rotation(), 0);
  EXPECT_DOUBLE_EQ(level()->need("puz62.n3")->rotation(), 0);
  EXPECT_TRUE(level()->need("puz62.n1")->glows().empty());
}

// zoom63: a pair's second leg ends on the partners' homes, so the cells stand back home with their
// pictures exchanged where they landed; the glide passes the first marks on the way.
TEST_F(Level17Play, TheRingPairsExchangeByTheirMarksOntoEachOthersHomes) {
  go("zoom63");
  ASSERT_TRUE(run("settle"));
  auto at = [this](const std::string& name) {
    auto c = level()->need("puz63." + name);
    return std::make_pair(c->x(), c->y());
  };
  for (const auto& w : levels::level17::ways63()) {
    EXPECT_EQ(at(w.thenFirst), at("a" + std::to_string(w.b))) << w.thenFirst;
    EXPECT_EQ(at(w.thenSecond), at("a" + std::to_string(w.a))) << w.thenSecond;
  }
  const auto home1 = at("a1"), home7 = at("a7");
  const int before1 = level()->needClip("puz63.a1")->currentFrame(), before7 = level()->needClip("puz63.a7")->currentFrame();
  ASSERT_TRUE(run("tap game1.gameMc.puz63.a7\ntap game1.gameMc.puz63.a1\nwait 600"));
  EXPECT_NEAR(at("a1").first, at("d2").first, 12) << "on its way over the first mark, whichever was picked first";
  EXPECT_NEAR(at("a1").second, at("d2").second, 12);
  ASSERT_TRUE(run("settle"));
  EXPECT_EQ(at("a1"), home1);
  EXPECT_EQ(at("a7"), home7);
  EXPECT_EQ(level()->needClip("puz63.a1")->currentFrame(), before7);
  EXPECT_EQ(level()->needClip("puz63.a7")->currentFrame(), before1);
}

// zoom63: a1 tapped twice spoils its pair, fast or slow: a7 tapped next is refused and puts both
// glows out, and the pair a7, a1 that follows exchanges on its own second tap.
TEST_F(Level17Play, ARingPairSpoiledByADoubleTapLeavesTheNextPairWhole) {
  go("zoom63");
  ASSERT_TRUE(run("settle"));
  auto frame = [this](const char* name) {
    return level()->needClip(std::string("puz63.") + name)->currentFrame();
  };
  auto lit = [this](const char* name) {
    return !level()->need(std::string("puz63.") + name)->glows().empty();
  };
  const int a1 = frame("a1"), a7 = frame("a7");
  for (int gap : {1, 3}) {
    SCOPED_TRACE(std::to_string(gap) + " frames apart");
    const std::string wait = "frames " + std::to_string(gap) + "\n";
    ASSERT_TRUE(run("tap game1.gameMc.puz63.a1\n" + wait + "tap game1.gameMc.puz63.a1\n" + wait));
    EXPECT_TRUE(lit("a1"));
    ASSERT_TRUE(run("tap game1.gameMc.puz63.a7\n" + wait));
    EXPECT_FALSE(lit("a1"));
    EXPECT_FALSE(lit("a7"));
    EXPECT_EQ(frame("a1"), a1);
    ASSERT_TRUE(run("settle\ntap game1.gameMc.puz63.a7\n" + wait + "tap game1.gameMc.puz63.a1\nsettle"));
    EXPECT_EQ(frame("a1"), a7);
    EXPECT_EQ(frame("a7"), a1);
    ASSERT_TRUE(run("tap game1.gameMc.reset_btn\nsettle"));
  }
}

// zoom42's coin, taken once the panel has used up the wood pieces under a strip scrolled down to
// them, shows in its slot beside the first coin at once, on the close-up: the first coin was left
// above the window, and only one coin was seen until the view changed.
TEST_F(Level17Play, TheSecondCoinShowsBesideTheFirstAsItLands) {
  for (int item : {12, 13, 44, 45, 46, 47, 27}) ASSERT_TRUE(give(item));
  save().set("inervar3");
  go("zoom42");
  ASSERT_TRUE(run("settle\nscroll 1\nsettle"));
  for (int k : {4, 5, 3, 1, 2, 6}) ASSERT_TRUE(run("tap game1.gameMc.puz42.n" + std::to_string(k)));
  ASSERT_TRUE(run("settle\ntap game1.gameMc.puz42.mc\nsettle\nexpect game1.gameMc label zoom42"));
  EXPECT_TRUE(run("expect item:26 seen yes"));
  EXPECT_TRUE(run("expect item:27 seen yes"));
}

// zoom63: a tap made while a pair still glides is played as it lands, for what was tapped: the
// cells end as they do with each tap made at rest, for a turn button and for a second pair alike.
TEST_F(Level17Play, ATapWhileARingPairGlidesIsPlayedAsItLands) {
  go("zoom63");
  ASSERT_TRUE(run("settle"));
  auto frames = [this] {
    std::vector<int> out;
    for (int k = 1; k <= 12; ++k) out.push_back(level()->needClip("puz63.a" + std::to_string(k))->currentFrame());
    return out;
  };
  const std::string pair = "tap game1.gameMc.puz63.a7\ntap game1.gameMc.puz63.a1\n";
  for (const char* next : {"tap game1.gameMc.puz63.n1\n",
                           "tap game1.gameMc.puz63.a2\nwait 100\ntap game1.gameMc.puz63.a8\n"}) {
    SCOPED_TRACE(next);
    ASSERT_TRUE(run(pair + "settle\n" + next + "settle"));
    const auto atRest = frames();
    ASSERT_TRUE(run("tap game1.gameMc.reset_btn\nsettle"));
    ASSERT_TRUE(run(pair + "wait 300\n" + next + "settle"));
    EXPECT_EQ(frames(), atRest);
    ASSERT_TRUE(run("tap game1.gameMc.reset_btn\nsettle"));
  }
}

// zoom64: the first pick's neighbours glow with it, the pick apart from them in a glow of its own;
// a pick that is no neighbour puts every glow out.
TEST_F(Level17Play, TheFirstPicksNeighboursGlowAndARefusalClearsThemAll) {
  go("zoom64");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.puz64.n2"));
  auto glowing = [this] {
    std::vector<int> out;
    for (int k = 1; k <= 12; ++k)
      if (!level()->need("puz64.n" + std::to_string(k))->glows().empty()) out.push_back(k);
    return out;
  };
  EXPECT_EQ(glowing(), (std::vector<int>{1, 2, 3, 8}));
  const auto& pick = level()->need("puz64.n2")->glows();
  for (int k : {1, 3, 8})
    EXPECT_NE(level()->need("puz64.n" + std::to_string(k))->glows(), pick) << "n" << k << " glows as the pick";
  ASSERT_TRUE(run("tap game1.gameMc.puz64.n12\nsettle"));
  EXPECT_EQ(glowing(), std::vector<int>{});
}

// zoom65: a held lever slides the picked piece 5 px a frame, a tapped one a step; a release on the
// lever stops it, the stop ends it short of the wall even while held; nothing moves before a pick.
TEST_F(Level17Play, TheLeversSlideThePickedPieceUntilReleaseOrAStop) {
  save().set("i34_hit");
  go("zoom65");
  ASSERT_TRUE(run("settle"));
  auto x = [this](int k) { return level()->need("puz65.n" + std::to_string(k))->x(); };
  const double home = x(1);
  ASSERT_TRUE(run("press game1.gameMc.puz65.l2\nframes 4\nrelease game1.gameMc.puz65.l2\nframes 2"));
  EXPECT_EQ(x(1), home) << "no piece picked";
  ASSERT_TRUE(
      run("tap game1.gameMc.puz65.n1\npress game1.gameMc.puz65.l2\nframes 4\n"
          "release game1.gameMc.puz65.l2\nframes 2"));
  EXPECT_EQ(x(1), home + 20) << "4 frames held, 4 steps";
  ASSERT_TRUE(run("tap game1.gameMc.puz65.l1\nframes 2"));
  EXPECT_EQ(x(1), home + 15) << "a lever tapped, one step";
  ASSERT_TRUE(run("press game1.gameMc.puz65.l2\nframes 100\nrelease game1.gameMc.puz65.l2"));
  EXPECT_EQ(x(1), 300) << "against h1";
  ASSERT_TRUE(run("press game1.gameMc.puz65.l1\nframes 100\nrelease game1.gameMc.puz65.l1"));
  EXPECT_EQ(x(1), 30) << "against h2";
  ASSERT_TRUE(run("tap game1.gameMc.reset_btn\nsettle"));
  EXPECT_EQ(x(1), home);
}

// A plain view's object, a plaque or an empty niche, answers a tap: it says that nothing lies there
// and nothing goes in, for a while, and says it again at the next tap.
TEST_F(Level17Play, APlainViewsObjectSaysItHoldsNothingAtATap) {
  for (const char* z : {"66", "72", "95"}) {
    go(std::string("zoom") + z);
    const std::string place = std::string("game1.gameMc.plain") + z;
    ASSERT_TRUE(run("settle\nexpect " + place + "_waiting visible no")) << z;
    ASSERT_TRUE(run("tap " + place + "\nexpect " + place + "_waiting seen yes")) << z;
    ASSERT_TRUE(run("wait 5000\nexpect " + place + "_waiting visible no")) << z;
  }
}

// Each shut door answers a tap on it with its sign that it opens later, on its own room.
TEST_F(Level17Play, EveryShutDoorSaysItOpensLater) {
  for (int s : levels::level17::DOOR_SCENES) {
    go("main" + std::to_string(s));
    const std::string door = "game1.gameMc.doorbg" + std::to_string(s);
    ASSERT_TRUE(run("settle\nexpect " + door + "_waiting visible no")) << s;
    EXPECT_TRUE(run("tap " + door + "\nexpect " + door + "_waiting seen yes")) << s;
  }
}

// The magnifier dropped on zoom54 shows the carving and comes back to its slot, as often as it is
// used, until zoom69's lock is open: then its next use keeps it.
TEST_F(Level17Play, TheMagnifierIsLentUntilTheLockOfZoom69IsOpen) {
  ASSERT_TRUE(give(43));
  go("zoom54");
  ASSERT_TRUE(run("settle"));
  for (int use = 1; use <= 2; ++use) {
    save().set("i43_hit", false);
    ASSERT_TRUE(run("drag item:43 to game1.gameMc.puz54\nsettle\nexpect game1.gameMc.puz54 frame 1")) << use;
    EXPECT_TRUE(run("expect item:43 present")) << "use " << use;
    EXPECT_TRUE(save().flag("i43_hit")) << use;
    EXPECT_TRUE(save().flag("puzzlesolved54")) << use;
  }
  save().set("puzzlesolved69");
  ASSERT_TRUE(run("drag item:43 to game1.gameMc.puz54\nsettle\nexpect item:43 absent\nexpect strip count 0"));
}

// A quick drag lays the magnifier in as a slow one does: press, one or two moves and the release,
// with no frame or one frame between them, as a hand on a mouse sends them.
TEST_F(Level17Play, AQuickDragLaysTheMagnifierIn) {
  ASSERT_TRUE(give(43));
  go("zoom54");
  ASSERT_TRUE(run("settle"));
  auto& rt = g.app->runtime();
  auto& in = rt.input();
  struct Gesture {
    int moves;
    bool frameAfterPress, frameBeforeRelease;
  };
  for (const Gesture& q : {Gesture{1, false, false}, Gesture{2, false, false}, Gesture{2, true, false},
                           Gesture{2, false, true}, Gesture{1, true, true}}) {
    SCOPED_TRACE(testing::Message() << q.moves << " moves, " << q.frameAfterPress << q.frameBeforeRelease);
    auto& strip = level()->views().strip;
    auto slot = strip.slot(strip.slotWithItem(43));
    auto lens = level()->timeline().findQuiet("puz54");
    ASSERT_TRUE(slot && lens && lens->asClip());
    ASSERT_EQ(lens->asClip()->currentFrame(), 1);
    const auto from = slot->bounds(), to = lens->bounds();
    const double x0 = from.x + from.w / 2, y0 = from.y + from.h / 2, x1 = to.x + to.w / 2,
                 y1 = to.y + to.h / 2;
    in.pointerDown(x0, y0);
    if (q.frameAfterPress) rt.advanceFrames(1);
    if (q.moves == 2) in.pointerMove((x0 + x1) / 2, (y0 + y1) / 2);
    in.pointerMove(x1, y1);
    if (q.frameBeforeRelease) rt.advanceFrames(1);
    in.pointerUp(x1, y1);
    rt.advanceFrames(1);
    EXPECT_GT(lens->asClip()->currentFrame(), 1) << "the lens passes over the carving";
    ASSERT_TRUE(run("settle\nexpect item:43 present"));
  }
}

// The urn's close-up, where the lever slide leads once solved, bears the slide's lamps, lit, with
// no conch in yet, and words saying what lit them and what they open; the slide's frame in the room
// bears its seal. Before the slide is solved none of them shows.
TEST_F(Level17Play, TheUrnBearsTheLeverSlidesLampsOnceItIsSolved) {
  for (bool solved : {false, true}) {
    save().set("puzzlesolved65", solved);
    go("main10");
    const std::string seen = solved ? " seen yes" : " seen no";
    EXPECT_TRUE(run("settle\nexpect game1.gameMc.zoom65_done" + seen)) << "the frame's seal, " << solved;
    go("zoom70");
    EXPECT_TRUE(run("settle\nexpect game1.gameMc.puz70 label s1\nexpect game1.gameMc.puz70.lamps65" + seen))
        << (solved ? "solved" : "unsolved");
    EXPECT_TRUE(run("expect game1.gameMc.lamps65_words" + seen)) << "what the lamps open, " << solved;
  }
}

// The locks whose clue is a clip read their code where the clip draws it: zoom41's slot once the
// brush is in, zoom71's clip once both sockets are filled (neither before, and both again on a later
// visit), and zoom54's carving under the lens, long enough to read, gone once the lens is back.
TEST_F(Level17Play, TheCluesThatAreClipsDrawTheirLocksCodes) {
  auto code = [](int lock) {
    for (const auto& l : levels::level17::lockRows()) {
      if (l.n != lock) continue;
      std::string text;
      for (int v : l.lock.ansarr) text += (text.empty() ? "" : " ") + std::to_string(v);
      return text;
    }
    return std::string("no lock ") + std::to_string(lock);
  };
  const struct {
    int zoom;
    std::vector<int> items;
    int lock;
  } clips[] = {{41, {29}, 47}, {71, {35, 33}, 55}};
  for (const auto& c : clips) {
    const std::string view = "zoom" + std::to_string(c.zoom),
                      clue = "game1.gameMc.puz" + std::to_string(c.zoom) + ".clue";
    SCOPED_TRACE(view);
    for (int item : c.items) ASSERT_TRUE(give(item));
    go(view);
    ASSERT_TRUE(run("settle"));
    for (int item : c.items) {
      EXPECT_TRUE(run("expect " + clue + " seen no"));
      ASSERT_TRUE(run("drag item:" + std::to_string(item) + " to game1.gameMc.puz" + std::to_string(c.zoom) +
                      "\nsettle"));
    }
    for (const char* visit : {"at once", "on a later visit"}) {
      EXPECT_TRUE(run("expect " + clue + " seen yes\nexpect " + clue + " text \"" + code(c.lock) + "\""))
          << visit;
      go("main10");
      go(view);
      ASSERT_TRUE(run("settle"));
    }
  }
  ASSERT_TRUE(give(43));
  go("zoom54");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puz54.clue seen no\ndrag item:43 to game1.gameMc.puz54"));
  for (int at = 0; at < 2000; at += 500)
    EXPECT_TRUE(run("expect game1.gameMc.puz54.clue seen yes\nexpect game1.gameMc.puz54.clue text \"" +
                    code(69) + "\"\nwait 500"))
        << at << " ms after the drop";
  EXPECT_TRUE(run("settle\nexpect game1.gameMc.puz54.clue seen no"));
}

// zoom48's hint goes as the first trident goes in and stays away on every entry until the set is
// complete; zoom35's goes as the third coin goes in. Entered after, both show theirs again.
TEST_F(Level17Play, TheTridentAndCoinSetsTakeTheirHintsAwayAtTheirSockets) {
  const struct {
    int zoom;
    std::vector<int> items;
    const char* hint;
    int goneFrom;  // the drop that takes the hint away
  } sets[] = {{48, {22, 23, 24, 28, 30}, "mcHint_30", 1}, {35, {26, 27, 31}, "mcHint_31", 3}};
  for (const auto& s : sets) {
    const std::string view = "zoom" + std::to_string(s.zoom), hint = std::string("game1.gameMc.") + s.hint;
    SCOPED_TRACE(view);
    for (int item : s.items) ASSERT_TRUE(give(item));
    go(view);
    ASSERT_TRUE(run("settle\nexpect " + hint + " visible yes"));
    for (size_t k = 1; k <= s.items.size(); ++k) {
      ASSERT_TRUE(run("drag item:" + std::to_string(s.items[k - 1]) + " to game1.gameMc.puz" +
                      std::to_string(s.zoom) + "\nsettle"));
      const bool gone = int(k) >= s.goneFrom;
      EXPECT_TRUE(run("expect " + hint + " visible " + (gone ? "no" : "yes"))) << "after drop " << k;
      // Entered again: zoom48's first socket still takes it away while the set is open.
      go("main7");
      go(view);
      const bool again = !(s.zoom == 48 && k < s.items.size());
      EXPECT_TRUE(run("settle\nexpect " + hint + " visible " + (again ? "yes" : "no")))
          << "entered after drop " << k;
    }
  }
}

// zoom62's move challenge of one check: only goal B found at the first check pays (50 coins, the
// coin animation on to zoom20). Goal B at the second check comes after the out-of-moves panel, and
// goal A lights the ring; both solve the puzzle and pay nothing.
struct DiscChallengeCase {
  const char* name;
  bool checkFirst;  // a check of the start before the solving taps
  std::vector<int> taps;
  bool pays, outOfMoves, lit;
};

class Level17DiscChallenge : public Level17Play, public ::testing::WithParamInterface<DiscChallengeCase> {};

TEST_P(Level17DiscChallenge, OnlyGoalBAtTheFirstCheckPays) {
  const DiscChallengeCase& c = GetParam();
  go("zoom62");
  ASSERT_TRUE(
      run("wait 3100\ntap game1.gameMc.challenge_mc.accept_btn\nsettle\n"
          "expect save 02-cryptworkle.conf tcoin 25"));
  if (c.checkFirst) {
    ASSERT_TRUE(
        run("tap game1.gameMc.puz62.instal\nwait 1050\nsettle\nexpect game1.gameMc.out_time visible no"));
  }
  for (int k : c.taps) ASSERT_TRUE(run("tap game1.gameMc.puz62.n" + std::to_string(k) + "\nsettle"));
  ASSERT_TRUE(run("tap game1.gameMc.puz62.instal\nwait 1050"));
  EXPECT_EQ(bool(run("expect game1.gameMc.out_time visible yes")), c.outOfMoves);
  EXPECT_TRUE(run(std::string("expect game1.gameMc.puz62.n1.r1 frame ") + (c.lit ? "2" : "1")));
  ASSERT_TRUE(run("wait-until game1.gameMc label zoom20 within 5000\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved62"));
  EXPECT_TRUE(run(std::string("expect save 02-cryptworkle.conf tcoin ") + (c.pays ? "75" : "25")));
  EXPECT_EQ(save().flag("chall_var5"), c.outOfMoves);
}

// The winning check made and the close-up left before its reward is due: the reward is paid all
// the same, without the coin animation, the puzzle counts as solved and input stays on.
TEST_F(Level17Play, ARewardDueOffTheCloseUpIsPaidAndLeavesInputOn) {
  go("zoom62");
  ASSERT_TRUE(
      run("wait 3100\ntap game1.gameMc.challenge_mc.accept_btn\nsettle\ntap game1.gameMc.puz62.n2\nsettle\n"
          "tap game1.gameMc.puz62.instal\nwait 1050"));
  go("main4");
  ASSERT_TRUE(
      run("wait 1000\nsettle\nexpect game1.gameMc label main4\nexpect save 02-cryptworkle.conf tcoin 75"));
  EXPECT_TRUE(save().flag("puzzlesolved62"));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, Level17DiscChallenge,
    ::testing::Values(DiscChallengeCase{"GoalBAtTheFirstCheck", false, {2}, true, false, false},
                      DiscChallengeCase{"GoalBAtTheSecondCheck", true, {2}, false, true, false},
                      DiscChallengeCase{"GoalAAtTheFirstCheck", false, {1, 1}, false, false, true}),
    testsupport::CaseName());

}  // namespace
}  // namespace level17test
