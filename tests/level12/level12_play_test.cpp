// Level 12 hosted by the real shell, downloaded from a storage server of its own: the behaviour
// that is the level's own, its two traps, as tables of shot orders and of the beach's presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level12/agamecontainer12.h"
#include "levels/level12/level12_data.h"
#include "levels/level_names.h"
#include "support/case_names.h"
#include "support/served_game.h"

namespace level12test {
namespace {

using levels::level12::Agamecontainer12;

class Level12Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(12));
    ASSERT_NE(level(), nullptr);
  }
  Agamecontainer12* level() { return dynamic_cast<Agamecontainer12*>(g.level()); }
  engine::LevelSave& save() { return level()->sharedobj; }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  // Stone k into the sling, then the pot; the pot breaks 600 ms later and is judged at its end.
  testing::AssertionResult shoot(int stone, int pot) {
    return run("tap game1.gameMc.sling_trap.k" + std::to_string(stone) + "\ntap game1.gameMc.sling_trap.p" +
               std::to_string(pot) + "\nwait 1200");
  }
  testsupport::ServedGame g;
};

struct Shots {
  std::vector<int> pots;
  bool passed;
  int failures;
  int panelFrame;  // 0: the life panel stays hidden
  bool early;      // pot 5 before the others: the warning, no failure
};

class Level12Sling : public Level12Play, public ::testing::WithParamInterface<Shots> {};

TEST_P(Level12Sling, ShotOrders) {
  const Shots& c = GetParam();
  go("main3");
  ASSERT_TRUE(run("settle"));
  int stone = 1;
  for (int pot : c.pots) ASSERT_TRUE(shoot(stone++, pot));
  EXPECT_EQ(save().flag("puzzlesolved88"), c.passed);
  EXPECT_EQ(save().count("gtrapcount2", 0), c.failures);
  if (c.panelFrame) {
    EXPECT_TRUE(run("expect game1.gameMc.txt1 visible yes\nexpect game1.gameMc.txt1 frame " +
                    std::to_string(c.panelFrame) + "\nexpect game1.gameMc.txt1.lifeCoins text \"∞\""));
  } else {
    EXPECT_TRUE(run("expect game1.gameMc.txt1 visible no"));
  }
  if (c.early) {
    EXPECT_TRUE(
        run("expect game1.gameMc.clkall visible yes\nwait 1600\nexpect game1.gameMc.clkall visible no"));
  }
  if (!c.passed) {
    // The trap starts again: every pot whole, the sling empty.
    for (int pot = 1; pot <= 5; ++pot) EXPECT_FALSE(level()->potHit(pot)) << pot;
    EXPECT_FALSE(level()->stoneLoaded());
    EXPECT_TRUE(run("expect game1.gameMc.sling_trap.p1.st.pot frame 1"));
  } else {
    EXPECT_TRUE(run("expect game1.gameMc.obj26 visible yes"));
  }
  // The pots' order stands while the trap is to play, and goes with it, on a later arrival too.
  const std::string rules =
      std::string("expect game1.gameMc.sling_trap.rules visible ") + (c.passed ? "no" : "yes");
  EXPECT_TRUE(run(rules));
  go("main2");
  go("main3");
  EXPECT_TRUE(run("settle\n" + rules));
}

INSTANTIATE_TEST_SUITE_P(Orders, Level12Sling,
                         ::testing::Values(Shots{{4, 1, 3, 2, 5}, true, 0, 0, false},
                                           Shots{{3, 2, 4, 1, 5}, true, 0, 0, false},
                                           Shots{{3, 4, 2, 1, 5}, true, 0, 0, false},
                                           Shots{{1}, false, 1, 1, false}, Shots{{2}, false, 1, 2, false},
                                           Shots{{4, 3, 5}, false, 0, 0, true}),
                         [](const ::testing::TestParamInfo<Shots>& info) {
                           std::string name = "pots";
                           for (int pot : info.param.pots) name += std::to_string(pot);
                           return name;
                         });

// Each board asleep until its scroll is opened says what wakes it, its controls hidden; the scroll
// opened in its item's view wakes it, and the sign is gone with the controls back.
// An item let go over a room's object is answered there: refused by an object whose close-up does
// not take it (one taking other items, one taking none), taken into the close-up that does.
TEST_F(Level12Play, RoomObjectsRefuseAnItemTheyDoNotTake) {
  struct Case {
    const char* room;
    const char* object;
    int item;
    bool taken;
  };
  for (const Case& c : {Case{"main1", "zoom11", 46, false},  // the wall of hollows, taking eight items
                        Case{"main1", "zoom8", 46, false},   // takes item 9
                        Case{"main1", "zoom2", 46, false},   // takes nothing
                        Case{"main5", "zoom42", 9, false},   // takes items 31, 32 and 35
                        Case{"main1", "zoom8", 9, true}}) {
    SCOPED_TRACE(c.object);
    const std::string item = std::to_string(c.item);
    g.app->runtime().dispatch([&] {
      level()->views().strip.clickFunction(c.item, levels::level12::levelSpec().rewardKey(c.item));
    });
    go(c.room);
    const std::string sign = "game1.gameMc." + std::string(c.object) + "_refused";
    const std::string drop =
        "settle\nexpect " + sign + " visible no\ndrag item:" + item + " to game1.gameMc." + c.object + "\n";
    if (c.taken)
      EXPECT_TRUE(run(drop + "settle\nexpect game1.gameMc label " + c.object));
    else
      EXPECT_TRUE(run(drop + "expect " + sign + " visible yes\nexpect game1.gameMc label " + c.room +
                      "\nsettle\nexpect item:" + item + " visible yes"));
  }
}

// Room 1's bare niches and the rope and sand on its floor hold nothing and take nothing: a tap on
// each says so there, where it met with nothing.
TEST_F(Level12Play, RoomOnesBarePlacesSayAtATapThatTheyHoldNothing) {
  go("main1");
  for (const char* plain : levels::level12::PLAIN_1) {
    SCOPED_TRACE(plain);
    const std::string spot = std::string("game1.gameMc.") + plain;
    EXPECT_TRUE(run("settle\nexpect " + spot + "_waiting visible no\ntap " + spot + "\nexpect " + spot +
                    "_waiting visible yes\nexpect game1.gameMc label main1"));
  }
}

TEST_F(Level12Play, ASleepingBoardSaysWhatWakesItUntilItsScrollIsOpened) {
  struct Sleeper {
    const char* board;
    const char* sign;
    const char* itemView;
    const char* scroll;
    const char* flag;
  };
  const Sleeper sleepers[] = {{"zoom63", "puz63_unarmed", "iner7", "objs", "puzzlesolved90"},
                              {"zoom64", "puz64_unarmed", "iner9", "coin2", "puzzlesolved58"},
                              {"zoom65", "puz65_unarmed", "iner10", "coin3", "puzzlesolved59"}};
  for (const auto& s : sleepers) {
    const std::string sign = std::string("game1.gameMc.") + s.sign;
    go(s.board);
    ASSERT_TRUE(run("settle\nexpect " + sign + " seen yes\nexpect game1.gameMc.skip_btn visible no")) << s.board;
    go(s.itemView);
    ASSERT_TRUE(run(std::string("settle\ntap game1.gameMc.") + s.scroll + "\nsettle")) << s.itemView;
    ASSERT_TRUE(save().flag(s.flag)) << s.itemView;
    go("main1");
    go(s.board);
    ASSERT_TRUE(run("settle\nexpect " + sign + " visible no\nexpect game1.gameMc.skip_btn seen yes")) << s.board;
  }
}

// Each of room 3's niches shows the other's stone at its edge, and a tap there takes that stone as
// the other's close-up would; once taken it shows there no more.
TEST_F(Level12Play, ANicheTakesTheStoneItsNeighbourShowsAtItsEdge) {
  for (auto [view, other] : {std::pair{24, 25}, std::pair{25, 24}}) {
    const std::string stone = "game1.gameMc.nb_obj" + std::to_string(other);
    go("zoom" + std::to_string(view));
    ASSERT_TRUE(run("settle\nexpect " + stone + " seen yes\ntap " + stone + "\nsettle")) << view;
    EXPECT_TRUE(save().flag("obj" + std::to_string(other) + "_taken")) << view;
    EXPECT_TRUE(run("expect item:" + std::to_string(other) + " present\nexpect " + stone + " visible no"))
        << view;
    go("main3");
    EXPECT_TRUE(run("settle\nexpect game1.gameMc.obj" + std::to_string(other) +
                    " visible no\nexpect game1.gameMc.zoom" + std::to_string(other) + " visible no"))
        << view;
  }
}

// The keepsake plate of a niche's close-up pictures its stone and stands while a stone lies there;
// a while after the last is taken it goes, and it stays gone on a later visit.
TEST_F(Level12Play, TheKeepsakeWordsGoOnceNoStoneLiesInTheCloseUp) {
  const std::string L = "game1.gameMc.";
  go("zoom24");
  // The neighbour's stone still lies at the edge: the words stay.
  ASSERT_TRUE(run("settle\nexpect " + L + "keepsake seen yes\ntap " + L + "obj24\nsettle\nwait 5000"));
  ASSERT_TRUE(run("expect " + L + "keepsake seen yes"));
  ASSERT_TRUE(run("tap " + L + "nb_obj25\nwait 2000\nexpect " + L + "keepsake seen yes"));
  EXPECT_TRUE(run("settle\nexpect " + L + "keepsake visible no"));
  for (const char* view : {"zoom24", "zoom25"}) {
    go(view);
    EXPECT_TRUE(run("settle\nexpect " + L + "keepsake visible no")) << view;
  }
}

// A close-up shows the neighbours its picture holds at its edge as they stand, as the room's copies
// do, and takes no tap on them: room 7's moon panel drew the tile dial beside it empty with two tiles
// in, and the chests beside a close-up stood shut once open.
TEST_F(Level12Play, ACloseUpShowsItsNeighboursAsTheyStand) {
  struct Case {
    const char* scene;
    const char* view;
    std::vector<const char*> flags;
    std::string checks;
  } cases[] = {
      // Two of the dial's three tiles in: the first hole (on the stage in both) filled, the third empty.
      {"main7",
       "zoom51",
       {"square_hit1", "square_hit2"},
       "puz52.i1 visible yes\npuz52.i3 visible no\npuz52 tappable no"},
      {"main7",
       "zoom66",
       {"square_hit1", "square_hit2"},
       "puz52.i1 visible yes\npuz52.i3 visible no\npuz52 tappable no"},
      // Room 2's star chest open beside the wave chest.
      {"main2", "zoom20", {"puzzlesolved24"}, "puz18 frame 10\npuz18 tappable no"},
  };
  for (const auto& c : cases) {
    for (const char* f : c.flags) save().set(f);
    go(c.scene);
    go(c.view);
    std::string script = "settle\n";
    std::string rest = c.checks + "\n";
    for (size_t at = 0, next; (next = rest.find('\n', at)) != std::string::npos; at = next + 1)
      script += "expect game1.gameMc." + rest.substr(at, next - at) + "\n";
    EXPECT_TRUE(run(script)) << c.view;
  }
}

TEST_F(Level12Play, APotPressedWithAnEmptySlingMovesNothingAndALoadedSlingKeepsItsStone) {
  go("main3");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.sling_trap.p4\nwait 1200"));
  EXPECT_FALSE(level()->potHit(4));
  ASSERT_TRUE(run("tap game1.gameMc.sling_trap.k1\ntap game1.gameMc.sling_trap.k2"));
  EXPECT_TRUE(level()->stoneLoaded());
  EXPECT_TRUE(run("expect game1.gameMc.sling_trap.k1 frame 2\nexpect game1.gameMc.sling_trap.k2 frame 1"));
}

// A stone shot leaves its place on the floor empty until the trap starts again: a tap there loads
// nothing, so no pot breaks without a stone of its own; a failed order lays all five out again.
TEST_F(Level12Play, AStoneShotLeavesItsPlaceEmptyUntilTheTrapStartsAgain) {
  go("main3");
  ASSERT_TRUE(run("settle"));
  ASSERT_TRUE(shoot(1, 4));
  ASSERT_TRUE(level()->potHit(4));
  ASSERT_TRUE(run("tap game1.gameMc.sling_trap.k1\ntap game1.gameMc.sling_trap.p3\nwait 1200"));
  EXPECT_FALSE(level()->stoneLoaded());
  EXPECT_FALSE(level()->potHit(3)) << "a pot broken from an empty stone's place";
  EXPECT_TRUE(run("expect game1.gameMc.sling_trap.k1 frame 2\nexpect game1.gameMc.sling_trap.sling label s1"));
  // Pot 2 before pot 3: a failure, and every stone lies ready again, the one shot first too.
  ASSERT_TRUE(shoot(2, 2));
  ASSERT_EQ(save().count("gtrapcount2", 0), 1);
  ASSERT_TRUE(run("tap game1.gameMc.txt1.btn\nexpect game1.gameMc.sling_trap.k1 frame 1"));
  ASSERT_TRUE(shoot(1, 3));
  EXPECT_TRUE(level()->potHit(3));
}

// The words beside a placed sling-shot follow its state: a stone to tap while it is empty, a pot
// once loaded, a stone again after each shot and after a failed order; none once the trap is passed
// or while no sling-shot stands.
TEST_F(Level12Play, TheSlingShotsWordsSayWhatTheNextTapDoes) {
  const std::string how = "game1.gameMc.sling_trap.how";
  go("main3");
  ASSERT_TRUE(run("settle\nexpect " + how + " visible no"));
  save().set("obj19_taken");
  save().set("i19_hit");
  go("main2");
  go("main3");
  ASSERT_TRUE(run("settle\nexpect " + how + " seen yes\nexpect " + how + " frame 1"));
  ASSERT_TRUE(run("tap game1.gameMc.sling_trap.k1\nexpect " + how + " frame 2"));
  // Aimed and shooting, the stone is still in the sling.
  ASSERT_TRUE(run("tap game1.gameMc.sling_trap.p4\nwait 300\nexpect " + how + " frame 2"));
  ASSERT_TRUE(run("wait 900\nexpect " + how + " frame 1"));
  // Pot 2 before pot 3: a failure, the trap starts again with the sling empty.
  ASSERT_TRUE(shoot(2, 2));
  ASSERT_EQ(save().count("gtrapcount2", 0), 1);
  ASSERT_TRUE(run("tap game1.gameMc.txt1.btn\nexpect " + how + " frame 1"));
  int stone = 1;
  for (int pot : {4, 1, 3, 2, 5}) ASSERT_TRUE(shoot(stone++, pot)) << pot;
  ASSERT_TRUE(save().flag("puzzlesolved88"));
  EXPECT_TRUE(run("expect " + how + " visible no"));
  go("main2");
  go("main3");
  EXPECT_TRUE(run("settle\nexpect " + how + " visible no"));
}

TEST_F(Level12Play, TheBeachCountsOnlyTheDueButtonAndAFishInTheAirSendsTheHeroBack) {
  go("main6");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.beach_trap.btn1\nsettle"));
  EXPECT_EQ(level()->beachSteps(), 0) << "the first jump wants the right button";
  EXPECT_EQ(save().count("gtrapcount1", 0), 0);
  // Three hits bring the skip, which passes the trap and leads on.
  for (int hit = 1; hit <= 3; ++hit) {
    ASSERT_TRUE(run("set L game1.gameMc\ninclude " +
                    testsupport::sourcePath("tests/walkthroughs/level12/beach_hit.walk")));
    EXPECT_EQ(save().count("gtrapcount1", 0), hit);
    EXPECT_EQ(level()->beachSteps(), 0);
    EXPECT_TRUE(run(std::string("expect game1.gameMc.tskip1 visible ") + (hit >= 3 ? "yes" : "no")));
  }
  ASSERT_TRUE(run("tap game1.gameMc.tskip1\nwait 300"));
  EXPECT_TRUE(save().flag("obj52_taken"));
  EXPECT_EQ(level()->timeline().currentLabel(), "main7");
}

// The iron dropped on the stick in its view makes the hammer, which takes the stick's slot in the
// strip at once, wherever the stick stands among the other items: the stick leaves the strip, the
// hammer stays drawn in the view but takes no tap, and the strip keeps it once the view is closed.
struct Bag {
  std::vector<int> before, after;  // items in the slots before the stick's and after the iron's
};
class Level12Hammer : public Level12Play, public ::testing::WithParamInterface<Bag> {};

TEST_P(Level12Hammer, TheHammerTakesTheSticksSlotAtOnce) {
  const Bag& bag = GetParam();
  std::vector<int> items = bag.before;
  items.push_back(5);
  items.push_back(6);
  items.insert(items.end(), bag.after.begin(), bag.after.end());
  go("main1");
  ASSERT_TRUE(run("settle"));
  g.app->runtime().dispatch([&] {
    for (size_t i = 0; i < items.size(); ++i)
      level()->views().strip.putInSlot(int(i) + 1, items[i], "obj" + std::to_string(items[i]) + "_taken");
  });
  const int stickSlot = int(bag.before.size()) + 1;
  ASSERT_TRUE(run("tap item:5\nsettle\nexpect game1.gameMc label iner1"));
  ASSERT_TRUE(run("drag item:6 to game1.gameMc.stick\nsettle"));
  const auto& strip = level()->views().strip;
  EXPECT_TRUE(save().flag("obj9_taken"));
  EXPECT_EQ(strip.itemOf(stickSlot), 9);
  EXPECT_EQ(strip.slotWithItem(5), 0);
  EXPECT_EQ(strip.slotWithItem(6), 0);
  EXPECT_EQ(strip.itemCount(), int(items.size()) - 1);
  for (size_t i = 0; i < bag.before.size(); ++i) EXPECT_EQ(strip.itemOf(int(i) + 1), bag.before[i]);
  for (size_t i = 0; i < bag.after.size(); ++i) EXPECT_EQ(strip.itemOf(stickSlot + 1 + int(i)), bag.after[i]);
  EXPECT_TRUE(run("expect item:9 visible yes\nexpect game1.gameMc.stick.obj9 seen yes"));
  // A tap on the drawn hammer hands out nothing more.
  ASSERT_TRUE(run("tap game1.gameMc.stick.obj9\nsettle"));
  EXPECT_EQ(strip.itemCount(), int(items.size()) - 1);
  ASSERT_TRUE(run("tap game1.gameMc.closeBtn\nsettle\nexpect game1.gameMc label main1"));
  EXPECT_EQ(strip.itemOf(stickSlot), 9);
  EXPECT_EQ(strip.slotWithItem(5), 0);
}

INSTANTIATE_TEST_SUITE_P(Strips, Level12Hammer,
                         ::testing::Values(Bag{{}, {}}, Bag{{1, 2}, {3}}, Bag{{1, 2, 3, 4}, {7, 8, 10}}),
                         [](const ::testing::TestParamInfo<Bag>& info) {
                           return testsupport::caseName("before", {int(info.param.before.size())}) + "_" +
                                  testsupport::caseName("after", {int(info.param.after.size())});
                         });

// The move challenge of puzzle 61: thirteen moves are allowed; the fourteenth loses it.
class Level12Moves : public Level12Play, public ::testing::WithParamInterface<int> {};

TEST_P(Level12Moves, TheFourteenthMoveLosesTheChallenge) {
  const int moves = GetParam();
  go("zoom61");
  ASSERT_TRUE(run("wait 3100\ntap game1.gameMc.challenge_mc.accept_btn\nsettle"));
  EXPECT_EQ(level()->root().totalCoins(), 25);
  // Back and forth between q1 and the hole on q3: moves that never solve.
  for (int i = 0; i < moves; ++i)
    ASSERT_TRUE(run(std::string("tap game1.gameMc.puz61.q") + (i % 2 ? "3" : "1") + "\nsettle"));
  EXPECT_EQ(save().flag("chall_var5"), moves > levels::level12::MOVES_61);
  EXPECT_TRUE(run(std::string("expect game1.gameMc.out_time visible ") +
                  (moves > levels::level12::MOVES_61 ? "yes" : "no")));
}

INSTANTIATE_TEST_SUITE_P(Boundaries, Level12Moves, ::testing::Values(13, 14),
                         [](const auto& info) { return testsupport::caseName("moves", {info.param}); });

TEST_F(Level12Play, TheColumnBoardPlaysItsIncludeFromThePackagesStartColumnAndLeadsToItsGate) {
  g.app->runtime().dispatch([&] {
    save().set("puzzlesolved90");
    save().set("puzzlesolved88");
  });
  go("zoom63");
  ASSERT_TRUE(run("settle"));
  ASSERT_NE(level()->board63(), nullptr);
  EXPECT_EQ(level()->column63(), levels::level12::START_COLUMN_63);
  // Before the lock of zoom23 the buttons are inert; the skip shows already.
  ASSERT_TRUE(
      run("tap game1.gameMc.puz63.n1\ntap game1.gameMc.puz63.n3\nexpect game1.gameMc.skip_btn visible yes"));
  EXPECT_EQ(level()->column63(), levels::level12::START_COLUMN_63);
  EXPECT_EQ(level()->board63()->frames(), levels::level12::ringBoard63().start);
  g.app->runtime().dispatch([&] { save().set("puzzlesolved29"); });
  // The selector stops at the first column.
  ASSERT_TRUE(run("tap game1.gameMc.puz63.n2"));
  EXPECT_EQ(level()->column63(), 1);
  ASSERT_TRUE(run("set L game1.gameMc\ninclude " +
                  testsupport::sourcePath("tests/walkthroughs/level12/puz63.solution.walk") + "\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved63"));
  EXPECT_EQ(level()->timeline().currentLabel(), "zoom27");
}

// The story speaks of the two stones of room 3 in the player's hand only where both were taken;
// otherwise one line in their place says the temple keeps them, through both their cues.
TEST_F(Level12Play, TheStorysStonesLinesFollowWhatThePlayerTook) {
  struct Case {
    std::vector<int> taken;
    bool kept;
  } cases[] = {{{}, false}, {{24}, false}, {{25}, false}, {{24, 25}, true}};
  const std::string story = "game1.gameMc.b_promo";
  for (const auto& c : cases) {
    go("main1");
    g.app->runtime().dispatch([&] {
      for (int k : {24, 25}) save().set(levels::taken(k), false);
      for (int k : c.taken) save().set(levels::taken(k));
    });
    go("main9");
    ASSERT_TRUE(run("wait 200"));
    for (int cue : {14, 15}) {
      g.app->runtime().dispatch([&] {
        auto clip = std::dynamic_pointer_cast<platform::Clip>(level()->timeline().findQuiet("b_promo"));
        ASSERT_NE(clip, nullptr);
        clip->goTo(levels::level12::STORY_CUES[cue]);
        clip->stop();
      });
      const std::string shown = c.kept ? "txt" : "bare", hidden = c.kept ? "bare" : "txt";
      EXPECT_TRUE(run("expect " + story + "." + shown + " visible yes\nexpect " + story + "." + hidden +
                      " visible no"))
          << c.taken.size() << " at cue " << cue;
    }
  }
}

// The story's pictures follow its words over the hall, each its words standing on their plate: the
// sea rising in the hall, the sky once the surface breaks, the shore's sand under the swimmer, the
// temple's tower sinking; the words ran over the unchanged hall.
TEST_F(Level12Play, TheStorysPicturesFollowItsWords) {
  struct Case {
    int cue;
    std::vector<const char*> shown, hidden;
  } cases[] = {{0, {"room"}, {"flood", "sky", "sand"}}, {3, {"flood"}, {"sky"}},
               {4, {"flood"}, {"sky", "sea"}},          {8, {"sky", "sea"}, {"flood", "sand"}},
               {10, {"sky", "sea", "sand"}, {"flood"}}, {11, {"tower", "sand"}, {"flood"}}};
  const std::string story = "game1.gameMc.b_promo";
  go("main9");
  ASSERT_TRUE(run("wait 200"));
  for (const auto& c : cases) {
    // Well into the cue's stretch: the pictures move on in steps from its start.
    g.app->runtime().dispatch([&] {
      auto clip = std::dynamic_pointer_cast<platform::Clip>(level()->timeline().findQuiet("b_promo"));
      ASSERT_NE(clip, nullptr);
      clip->goTo(levels::level12::STORY_CUES[c.cue] + 90);
      clip->stop();
    });
    std::string script = "expect " + story + ".txt seen yes\n";
    for (const char* s : c.shown) script += "expect " + story + "." + s + " visible yes\n";
    for (const char* s : c.hidden) script += "expect " + story + "." + s + " visible no\n";
    EXPECT_TRUE(run(script)) << "cue " << c.cue;
  }
}

}  // namespace
}  // namespace level12test
