// Level 5 hosted by the real shell on its real package: the behaviour that is the level's own (the
// one-time jumps, the gates that wait or redirect, the item view of zoom95, item 28's removal, the
// ending story) and the file the completion leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "level05_harness.h"
#include "levels/level05/level05_data.h"

namespace level05test {
namespace {

// Each clip that opens a scene moves the player there the first time its end runs on its own
// close-up, and never again: a later entry stays on the close-up.
TEST_F(Level05Test, EachJumpHappensOnce) {
  struct Case {
    const char* zoom;
    std::vector<const char*> flags;  // what opened the clip
    const char* to;
  };
  const Case cases[] = {
      {"zoom10", {"star_hit1", "star_hit2", "star_hit3", "star_hit4", "puzzlesolved10"}, "main2"},
      {"zoom17", {"i14_hit"}, "main4"},
      {"zoom32", {"i19_hit"}, "main5"},
      {"zoom33", {"i29_hit"}, "main6"},
      {"zoom35", {"i23_hit"}, "main6"},
      {"zoom57", {"puzzlesolved57"}, "main7"},
  };
  ASSERT_EQ(std::size(cases), levels::level05::jumpRows().size());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zoom);
    for (const char* f : c.flags) save().set(f);
    go(c.zoom);
    ASSERT_TRUE(run("wait 300"));
    EXPECT_EQ(label(), c.to);
    go(c.zoom);
    ASSERT_TRUE(run("wait 300"));
    EXPECT_EQ(label(), c.zoom) << "the jump is made once";
  }
}

// zoom53 sends the player to its puzzle 300 ms after every entry; zoom58 waits for its own to be
// entered by its hot-spot.
TEST_F(Level05Test, Zoom53RedirectsAfter300MsWhileZoom58Waits) {
  for (int entry = 0; entry < 2; ++entry) {
    go("zoom53");
    ASSERT_TRUE(run("wait 250\nexpect ${L} label zoom53\nwait 100\nexpect ${L} label zoom93"));
  }
  go("zoom58");
  ASSERT_TRUE(run("wait 2000\nexpect ${L} label zoom58\nexpect ${L}.puz58 frame 1"));
  ASSERT_TRUE(run("tap ${L}.puz58.zoom94\nexpect ${L} label zoom94"));
  // Solved, both gates play their reward once and stay.
  set({"puzzlesolved86", "puzzlesolved88"});
  go("zoom53");
  ASSERT_TRUE(run("wait 1000\nsettle\nexpect ${L} label zoom53\nexpect ${L}.puz53.obj40 visible yes"));
  EXPECT_TRUE(save().flag("puz4_var4"));
  go("zoom58");
  ASSERT_TRUE(run("settle\nexpect ${L} label zoom58\nexpect ${L}.puz58.obj39 visible yes"));
  EXPECT_TRUE(save().flag("puz1_var1"));
}

// A Continue on zoom95 knows no return for iner5: its back button opens the item view, whose close
// button leads to main5; and once item 29 is taken, item 28 leaves the strip on closing and stays
// gone after a reload.
TEST_F(Level05Test, TheItemViewOfZoom95AndItem28sRemoval) {
  ASSERT_TRUE(give(28));
  go("zoom95");
  ASSERT_TRUE(run("settle\ntap ${L}.challenge_mc.ignore_btn\nsettle"));
  ASSERT_TRUE(run(RELOAD));
  ASSERT_TRUE(
      run("expect ${L} label zoom95\nexpect ${L}.challenge_mc visible no\ntap ${L}.downbtn2\n"
          "expect ${L} label iner5\nexpect ${L}.cp5 frame 1\ntap ${L}.closeBtn\nsettle\nexpect ${L} label "
          "main5"));
  EXPECT_NE(level()->views().strip.slotWithItem(28), 0) << "item 28 stays until item 29 is taken";

  save().set("puzzlesolved90");
  ASSERT_TRUE(run("tap item:28\nexpect ${L} label iner5\nsettle\ntap ${L}.cp5.obj29\nsettle"));
  EXPECT_TRUE(save().flag("puz5_var5"));
  ASSERT_TRUE(run("tap ${L}.closeBtn\nsettle\nexpect ${L} label main5"));
  EXPECT_EQ(level()->views().strip.slotWithItem(28), 0);
  EXPECT_NE(level()->views().strip.slotWithItem(29), 0);
  ASSERT_TRUE(run(RELOAD));
  EXPECT_EQ(level()->views().strip.slotWithItem(28), 0);
}

// The feathers' clip ends play on main7 as on zoom60; the story speaks in English and its skip
// reaches the completion 500 ms later.
TEST_F(Level05Test, TheEndingSpeaksInEnglishAndItsSkipReachesCongAfter500Ms) {
  set({"Feather_hit1", "Feather_hit2", "Feather_hit3", "puzzlesolved60"});
  go("main7");
  ASSERT_TRUE(run("wait-until ${L} label promo within 1000\nwait-until ${L}.promo frame 10 within 2000"));
  ASSERT_TRUE(run("expect ${L}.promo.txt1 label english"));
  auto mc = std::dynamic_pointer_cast<platform::Clip>(timeline().findQuiet("promo.mc"));
  ASSERT_TRUE(mc);
  EXPECT_TRUE(mc->isPlaying() || mc->currentFrame() == 2) << "the voice plays in English";
  ASSERT_TRUE(run("tap ${L}.promoskip\nwait 450\nexpect ${L} label promo\nwait 100\nexpect ${L} label cong"));
  EXPECT_EQ(label(), "cong");
}

// Left during the story, a Continue plays it again; once it has ended, a Continue leads straight
// to the completion.
TEST_F(Level05Test, AContinueOnTheStoryReplaysItOrEndsOnceItWasSeen) {
  set({"Feather_hit1", "Feather_hit2", "Feather_hit3", "puzzlesolved60"});
  go("zoom60");
  ASSERT_TRUE(run("wait-until ${L} label promo within 1000\nwait-until ${L}.promo frame 200 within 10000"));
  ASSERT_TRUE(run(RESUME + std::string("wait-until ${L} label promo within 3000\n"
                                       "wait-until ${L}.promo frame 3..20 within 2000")));
  save().set("puzzlesolved100");
  ASSERT_TRUE(run(RESUME + std::string("wait-until ${L} label cong within 2000")));
}

// A solved puzzle entered again shows its solved picture with its controls; a reset there does
// nothing (there are no pieces to lay out), and a skip still leads to the gate.
TEST_F(Level05Test, ASolvedPuzzleKeepsItsControlsAndItsResetDoesNothing) {
  save().set("puzzlesolved84");
  go("zoom92");
  ASSERT_TRUE(run(
      "settle\nexpect ${L}.puz92 frame 2\nexpect ${L}.skip_btn visible yes\nexpect ${L}.hint visible yes\n"
      "tap ${L}.reset_btn\nsettle\nexpect ${L}.puz92 frame 2\nexpect ${L} label zoom92"));
  ASSERT_TRUE(run("tap ${L}.skip_btn\nsettle\ntap ${L}.mcSkip.btn1\nsettle\nexpect ${L} label zoom31"));
}

// The scenes hide what is spent: zoom40 only once all four balls are taken; zoom57's open lock
// hides its spots on three scenes, keeps its chest shown open and shows puz62 open on main4.
TEST_F(Level05Test, TheScenesHideWhatIsSpent) {
  set({"obj24_taken", "obj25_taken", "obj26_taken"});
  go("main5");
  ASSERT_TRUE(run("settle\nexpect ${L}.zoom40 visible yes"));
  set({"obj27_taken"});
  go("main4");
  go("main5");
  ASSERT_TRUE(run("settle\nexpect ${L}.zoom40 visible no\nexpect ${L}.zoom45 visible yes"));
  set({"puzzlesolved57"});
  go("main4");
  ASSERT_TRUE(
      run("settle\nexpect ${L}.zoom57 visible no\nexpect ${L}.puz57 visible yes\nexpect ${L}.puz62 frame 10\n"
          "expect ${L}.puz62.main7 visible yes"));
  go("main5");
  ASSERT_TRUE(run("settle\nexpect ${L}.zoom45 visible no"));
  go("main6");
  ASSERT_TRUE(run("settle\nexpect ${L}.zoom54 visible no"));
}

// What the player did shows wherever the object is seen: the items set in a seal on its scene's
// copy and on the copy a neighbouring close-up shows, an opened chest open beside another, and an
// item lying on a neighbour until it is taken.
TEST_F(Level05Test, TheRoomAndTheNeighbouringCloseUpsShowWhatWasDone) {
  set({"star_hit1", "star_hit3", "round_hit2", "wood_hit2", "puzzlesolved7"});
  go("zoom1");
  go("main1");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz10.i1 visible yes\nexpect ${L}.puz10.i2 visible no\n"
                  "expect ${L}.puz10.i3 visible yes\nexpect ${L}.puz10.i4 visible no"));
  for (const char* view : {"main2", "zoom13"}) {
    go(view);
    ASSERT_TRUE(run("settle\nexpect ${L}.puz16.i2 visible yes\nexpect ${L}.puz16.i1 visible no")) << view;
  }
  go("main6");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz54.i2 visible yes\nexpect ${L}.puz54.i1 visible no"));
  go("zoom5");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz7 frame 10"));
  go("zoom4");
  ASSERT_TRUE(run("settle\nexpect ${L}.seen4 visible yes"));
  set({"obj4_taken"});
  go("main1");
  go("zoom4");
  ASSERT_TRUE(run("settle\nexpect ${L}.seen4 visible no"));
}

// A chest waiting for its clue says where the clue lies, and a press of its lock there blinks that
// sign; once the clue is found the sign goes, and a wrong code is refused in sight.
TEST_F(Level05Test, AChestWaitingForItsClueSaysWhereItLies) {
  go("zoom5");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz5_unarmed visible yes\ntap ${L}.lock1\n"
                  "expect ${L}.puz5_unarmed blinking yes\nexpect ${L}.puz5_refused visible no"));
  set({"puzzlesolved3"});
  go("main1");
  go("zoom5");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz5_unarmed visible no\nexpect ${L}.puz5_refused visible no\n"
                  "tap ${L}.lock1\nexpect ${L}.puz5_refused visible yes\nexpect ${L}.puz5 frame 1"));
}

// A place that takes one item says which, at a tap on it and at a drop it refuses: the key's plate,
// Room 2's pedestal, which takes the gem Room 3's pedestal gives and refused the one alike from
// An item let go over a room's object is answered there: refused by an object whose close-up does
// not take it (one taking other items, one taking none), taken into the close-up that does.
TEST_F(Level05Test, RoomObjectsRefuseAnItemTheyDoNotTake) {
  struct Case {
    const char* room;
    const char* object;
    int item;
    bool taken;
  };
  for (const Case& c : {Case{"main1", "zoom10", 40, false},  // takes items 1, 3, 5 and 6
                        Case{"main1", "zoom3", 40, false},   // takes item 2
                        Case{"main1", "zoom1", 40, false},   // takes nothing
                        Case{"main2", "zoom16", 2, false},   // takes items 8, 10, 12 and 13
                        Case{"main1", "zoom3", 2, true}}) {
    SCOPED_TRACE(c.object);
    EXPECT_TRUE(
        dropInRoom(c.room, c.object, c.item, levels::level05::levelSpec().rewardKey(c.item), c.taken));
  }
}

// Room 2's chest, Room 1's pedestal and Room 4's plaque.
TEST_F(Level05Test, APlaceTakingOneItemNamesItAtATapAndARefusal) {
  struct Case {
    const char* view;
    const char* target;
    int wrong;
  };
  // Room 4's plaque takes the gem made in the striped box's view, found where the box is.
  for (const Case& c : {Case{"zoom17", "puz17", 7}, Case{"zoom13", "puz13", 7}, Case{"zoom3", "puz3", 1},
                        Case{"zoom33", "puz33", 7}}) {
    SCOPED_TRACE(c.view);
    go(c.view);
    const std::string t = std::string("${L}.") + c.target;
    ASSERT_TRUE(run("settle\ntap " + t + "\nexpect " + t + "_waiting seen yes\nwait 3000\nexpect " + t +
                    "_waiting visible no"));
    ASSERT_TRUE(give(c.wrong));
    ASSERT_TRUE(run("drag item:" + std::to_string(c.wrong) + " to " + t + "\nexpect " + t +
                    "_refused.words seen yes\nexpect item:" + std::to_string(c.wrong) + " present\n" +
                    "expect " + t + " frame 1\nwait 3000"));
  }
}

// The move challenge: a twelfth move runs out of moves before the goal test, a solve after it pays
// nothing and hands over to zoom31, where the out-of-moves panel stays until it is closed.
TEST_F(Level05Test, ATwelfthMoveLosesTheMoveChallengeAndItsPanelStaysOverZoom31) {
  set({"iron_hit1", "iron_hit2", "iron_hit3", "iron_hit4", "puzzlesolved31"});
  go("zoom92");
  ASSERT_TRUE(run("settle\ntap ${L}.challenge_mc.accept_btn\nsettle"));
  // Twelve turns of one group of four bring the board back to its start.
  std::string turns;
  for (int k = 0; k < 11; ++k) turns += "tap ${L}.puz92.n1\nsettle\n";
  ASSERT_TRUE(run(turns + "expect ${L}.out_time visible no"));
  ASSERT_TRUE(run("tap ${L}.puz92.n1\nsettle\nexpect ${L}.out_time visible yes"));
  ASSERT_TRUE(run("include level05/puz92.solution.walk\nwait-until ${L} label zoom31 within 3000\nsettle"));
  ASSERT_TRUE(
      run("expect ${L}.out_time visible yes\ntap ${L}.out_time.close_btn\nexpect ${L}.out_time visible no"));
  ASSERT_TRUE(run("expect save 02-cryptworkle.conf tcoin 25"));
}

class Level05FrenchTest : public Level05Test {
 protected:
  Level05FrenchTest() : Level05Test(4) {}
};

TEST_F(Level05FrenchTest, TheStoryIsSilentInOtherLanguages) {
  set({"Feather_hit1", "Feather_hit2", "Feather_hit3", "puzzlesolved60"});
  go("zoom60");
  ASSERT_TRUE(run("wait-until ${L} label promo within 1000\nwait-until ${L}.promo frame 10 within 2000"));
  ASSERT_TRUE(run("expect ${L}.promo.txt1 label french"));
  auto mc = std::dynamic_pointer_cast<platform::Clip>(timeline().findQuiet("promo.mc"));
  ASSERT_TRUE(mc);
  EXPECT_FALSE(mc->isPlaying());
  EXPECT_EQ(mc->currentFrame(), 1);
}

}  // namespace
}  // namespace level05test

namespace level05test {
namespace {

// Room 4's code plate hangs beside the chest it opens: it names no room under a padlock, which
// read as a locked way to the very room the player stood in.
TEST_F(Level05Test, Room4sCodePlateNamesNoRoom) {
  go("main4");
  ASSERT_TRUE(run("settle\nexpect ${L}.code28 seen yes\nexpect ${L}.code28.lockroom visible no"));
}

// A chest whose code lies in several places says where each lies while it waits: Room 2's left
// chest, one half on its own room's plate and one on the paper found in Room 3, where "somewhere
// in this room" hid the paper; Room 4's last chest, on the plates of Rooms 5 and 6, which said
// nothing at all.
TEST_F(Level05Test, AChestWhoseCodeIsSplitSaysWhereEachPartLies) {
  const std::pair<const char*, const char*> cases[] = {
      {"12", "Half its code is shown in this room; the other half is on this item, found in Room 3: tap it in your "
             "bag, then tap it to open it."},
      {"57", "Not ready: its clue is in Room 5, Room 6."},
  };
  for (const auto& [n, words] : cases) {
    SCOPED_TRACE(n);
    const std::string sign = std::string("${L}.puz") + n + "_unarmed";
    go(std::string("zoom") + n);
    ASSERT_TRUE(run("settle\nexpect " + sign + " seen yes\nexpect " + sign + " text \"" + words + "\""));
  }
}

// Once its clue is seen a lock keeps a word of where its code is, until it opens: the sign of where
// the clue lay went with the wait, and Room 3's, Room 6's and Room 7's chests then said nothing.
TEST_F(Level05Test, AnArmedLockStillSaysWhereItsCodeIs) {
  struct Case {
    const char* n;
    const char* clue;
    const char* words;  // "" while it waits
  } cases[] = {
      {"22", "", ""},
      {"22", "puzzlesolved15", "Its code is shown in Room 2."},
      {"48", "puzzlesolved47", "Its code is shown somewhere in this room."},
      {"56", "puzzlesolved55", "Its code is shown somewhere in this room."},
      {"7", "puzzlesolved91", "Its code is on this item, found in this room: tap it in your bag."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.n) + " " + c.clue);
    if (*c.clue) set({c.clue});
    const std::string where = std::string("${L}.puz") + c.n + "_where";
    const std::string waits = std::string("${L}.puz") + c.n + "_unarmed";
    go("main1");
    go(std::string("zoom") + c.n);
    if (!*c.words) {
      ASSERT_TRUE(run("settle\nexpect " + waits + " seen yes\nexpect " + where + " visible no"));
      continue;
    }
    ASSERT_TRUE(run("settle\nexpect " + waits + " visible no\nexpect " + where + " seen yes\nexpect " + where +
                    " text \"" + c.words + "\""));
  }
  // Opened, it says no more of its code.
  set({"puzzlesolved22"});
  go("main1");
  go("zoom22");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz22_where visible no"));
}

// What Room 1's first niche shows beside it up close takes a tap into its own close-up: the next
// niche with its box, the knob frame; once the room's spot goes (the box taken), so does that one.
TEST_F(Level05Test, ANeighbourUpCloseLeadsIntoItsOwnCloseUp) {
  for (const char* beside : {"zoom6", "zoom1"}) {
    SCOPED_TRACE(beside);
    go("main1");
    go("zoom4");
    ASSERT_TRUE(run(std::string("settle\ntap ${L}.") + beside + "\nsettle\nexpect ${L} label " + beside));
  }
  set({"obj4_taken"});
  go("main1");
  go("zoom4");
  ASSERT_TRUE(run("settle\nexpect ${L}.zoom6 tappable no\nexpect ${L}.zoom1 tappable yes"));
}

// A stone of a press-in-order panel goes down at a press and is seen so: a wrong or early press
// (the panel still waiting for its clue) stays down a while before it comes back up, a right one
// stays lit until a mistake. Down for 200 ms alone, the stones read as a dead panel.
TEST_F(Level05Test, APanelsPressedStoneStaysInSight) {
  struct Case {
    const char* view;
    const char* clue;
    const char* right;
    const char* wrong;
  };
  for (const Case& c : {Case{"zoom26", "puzzlesolved74", "q2", "q5"}, Case{"zoom39", "puzzlesolved76", "q2", "q3"},
                        Case{"zoom49", "puzzlesolved48", "q3", "q1"}, Case{"zoom51", "puzzlesolved94", "q1", "q2"}}) {
    SCOPED_TRACE(c.view);
    const std::string p = std::string("${L}.puz") + (c.view + 4);
    const std::string right = p + "." + c.right, wrong = p + "." + c.wrong;
    go(c.view);
    ASSERT_TRUE(run("settle\ntap " + wrong + "\nexpect " + wrong + " frame 2\nwait 400\nexpect " + wrong +
                    " frame 2\nsettle\nexpect " + wrong + " frame 1"));
    save().set(c.clue);
    go("main1");
    go(c.view);
    ASSERT_TRUE(run("settle\ntap " + right + "\nexpect " + right + " frame 2\nsettle\nexpect " + right +
                    " frame 2\ntap " + wrong + "\nwait 400\nexpect " + wrong + " frame 2\nexpect " + right +
                    " frame 2\nsettle\nexpect " + wrong + " frame 1\nexpect " + right + " frame 1"));
  }
}

}  // namespace
}  // namespace level05test
