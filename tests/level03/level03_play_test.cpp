// Level 3 hosted by the real shell on its real package: what its walkthroughs do not reach (drops
// that must be refused, socket groups over visits and a reload, the box view without a return,
// Continue after the last puzzle and on the ending, play stopped by the escape).
#include "level03_harness.h"

#include <tuple>

#include "levels/level03/level03_data.h"

namespace level03test {
namespace {

// Each drop must leave the item in the strip and its flag unset.
TEST_F(Level03Test, DropsAreRefusedOnTheWrongLabelItemGuardWaitOrSpot) {
  struct Case {
    const char* what;
    std::vector<std::string> flags;  // set before the view is entered
    const char* view;
    int item;
    const char* target;
    const char* flag;  // must stay as it was
  } cases[] = {
      {"the brush over main1's copy of the tablet", {}, "main1", 1, "puz2", "i1_hit"},
      {"the chisel before the brush", {}, "zoom2", 3, "puz2", "i3_hit"},
      {"the magnifier on the tablet", {}, "zoom2", 2, "puz2", "i2_hit"},
      {"a stone on the firestick with both set", {"i10_hit", "i11_hit"}, "iner5", 10, "firestick", nullptr},
      {"a stick on main7's copy of the rack", {}, "main7", 33, "puz56", "stick_hit1"},
      {"the fire stick on the birds' perch, outside the birds", {}, "main5", 42, "birds.body", "i42_hit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& f : c.flags) save().set(f);
    ASSERT_TRUE(give(c.item));
    go(c.view);
    ASSERT_TRUE(run(std::string("settle\ndrag item:") + std::to_string(c.item) + " to ${L}." + c.target +
                    "\nsettle"));
    if (c.flag) {
      EXPECT_FALSE(save().flag(c.flag));
    }
    EXPECT_NE(level()->views().strip.slotWithItem(c.item), 0) << "the item stays in the strip";
    app.runtime().dispatch([&] { level()->views().strip.visiblefalse(c.item); });
  }
  // The guard alone: the birds have flown, a second fire stick does nothing.
  save().set("i42_hit");
  ASSERT_TRUE(give(42));
  go("main3");
  go("main5");
  ASSERT_TRUE(run("settle\nexpect ${L}.birds frame 10\nexpect ${L}.zoom31 visible yes"));
  EXPECT_NE(level()->views().strip.slotWithItem(42), 0);
}

// The lens stand shows the moon chest's code while its clip plays, then stands empty again and the
// magnifier is back in the bag for another look; twice, as a player who missed the code drops again.
TEST_F(Level03Test, TheMagnifierShowsItsCodeForAMomentAndComesBack) {
  ASSERT_TRUE(give(2));
  go("zoom4");
  for (int look = 1; look <= 2; ++look) {
    SCOPED_TRACE(look);
    ASSERT_TRUE(run("settle\ndrag item:2 to ${L}.puz4\nframes 5\nexpect ${L}.puz4.clue seen yes\n"
                    "expect item:2 seen no\nwait-until ${L}.puz4 frame 1 within 6000\nsettle\n"
                    "expect ${L}.puz4.clue visible no\nexpect item:2 seen yes"));
    EXPECT_TRUE(save().flag("i2_hit"));
  }
}

// A board asleep till its scroll is opened lays out its pieces as they start and says what wakes
// it, entered from its gate's close-up as a player comes to it; once the scroll is open, the words go.
TEST_F(Level03Test, AnAsleepBoardShowsItsStartAndWhatWakesIt) {
  go("main5");
  ASSERT_TRUE(run("settle\ntap ${L}.puz32.zoom32\ntap ${L}.zoom63\nsettle\nexpect ${L} label zoom63\nexpect ${L}.puz63_unarmed seen yes\n"
                  "expect ${L}.puz63.q2 frame 2\nexpect ${L}.puz63.q13 frame 5\nexpect ${L}.puz63.q17 frame 4"));
  save().set("puzzlesolved37");
  go("main5");
  ASSERT_TRUE(run("settle\ntap ${L}.puz32.zoom32\ntap ${L}.zoom63\nsettle\nexpect ${L}.puz63_unarmed visible no\nexpect ${L}.puz63.q2 frame 2"));
}

// Every sleeping board says what wakes it while it sleeps, and nothing once its clue is found.
TEST_F(Level03Test, EverySleepingBoardSaysWhatWakesItUntilItsClue) {
  for (const auto& row : levels::level03::skipRows()) {
    if (!*row.dormantUntil) continue;
    SCOPED_TRACE(row.view);
    const std::string sign = std::string("expect ${L}.") + row.clip + "_unarmed ";
    go(row.view);
    ASSERT_TRUE(run("settle\n" + sign + "seen yes\nscreenshot l3-asleep-" + row.view + ".png"));
    save().set(row.dormantUntil);
    go("main1");
    go(row.view);
    ASSERT_TRUE(run("settle\n" + sign + "visible no"));
  }
}

// A first start in Arabic: the sleeping boards' signs read in the player's language.
class Level03ArabicTest : public testsupport::HostedLevelTest<levels::level03::Agamecontainer3> {
 protected:
  static std::string inArabic(std::string script) {
    return script.replace(script.find("langPicker.l1"), 13, "langPicker.l2");
  }
  Level03ArabicTest() : HostedLevelTest(inArabic(ENTER_LEVEL), "set L game1.gameMc\n") {}
};

TEST_F(Level03ArabicTest, TheSleepingBoardsSignsReadInThePlayersLanguage) {
  for (const auto& row : levels::level03::skipRows()) {
    if (!*row.dormantUntil) continue;
    go(row.view);
    EXPECT_TRUE(run(std::string("settle\nexpect ${L}.") + row.clip + "_unarmed label arabic")) << row.view;
  }
}

TEST_F(Level03Test, SocketGroupsFillOverVisitsAndAReload) {
  for (int star : {15, 13, 12, 14}) ASSERT_TRUE(give(star));
  go("zoom18");
  ASSERT_TRUE(
      run("settle\ndrag item:15 to ${L}.puz18\nsettle\ndrag item:13 to ${L}.puz18\nsettle\n"
          "expect ${L}.puz18 frame 1"));
  go("main2");
  go("zoom18");
  ASSERT_TRUE(
      run("settle\nexpect ${L}.puz18.q1 visible yes\nexpect ${L}.puz18.q2 visible no\n"
          "expect ${L}.puz18.q3 visible yes\nexpect ${L}.mcHint_08 visible yes"));
  ASSERT_TRUE(run(RELOAD));
  ASSERT_TRUE(
      run("expect ${L} label zoom18\nexpect ${L}.puz18.q1 visible yes\nexpect ${L}.puz18.q3 visible yes\n"
          "expect ${L}.puz18.q4 visible no"));
  ASSERT_TRUE(
      run("drag item:14 to ${L}.puz18\nsettle\nexpect ${L}.puz18 frame 1\ndrag item:12 to ${L}.puz18\n"
          "wait-until ${L}.puz18 frame 10 within 3000\nsettle\nexpect ${L}.mcHint_08 visible no"));
  EXPECT_TRUE(save().flag("puzzlesolved15"));
  ASSERT_TRUE(run("tap ${L}.puz18.obj16\nsettle"));
  EXPECT_TRUE(save().flag("obj16_taken"));
}

// Once its four symbols are in, the insect door says that they are now pressed as the scroll
// counts, and where that scroll lies until it is read, then where it was read; its words go as
// it opens. Shut with its symbols in and nothing said, it was taken for waiting on something else.
TEST_F(Level03Test, TheFilledInsectDoorSaysHowItsSymbolsArePressedAndWhereTheirOrderIs) {
  for (int symbol : {6, 8, 7, 5}) ASSERT_TRUE(give(symbol));
  go("zoom7");
  ASSERT_TRUE(run("settle\ndrag item:6 to ${L}.puz7\nsettle\ndrag item:8 to ${L}.puz7\nsettle\n"
                  "drag item:7 to ${L}.puz7\nsettle\nexpect ${L}.puz7 frame 1\nexpect ${L}.door_order visible no\n"
                  "expect ${L}.door_wait visible no"));
  ASSERT_TRUE(run("drag item:5 to ${L}.puz7\nwait-until ${L}.puz7 frame 2 within 3000\nsettle\n"
                  "expect ${L}.door_order seen yes\nexpect ${L}.door_wait seen yes\nexpect ${L}.door_where visible no"));
  save().set("puzzlesolved7");
  go("main1");
  go("zoom7");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz7 frame 2\nexpect ${L}.door_order seen yes\n"
                  "expect ${L}.door_where seen yes\nexpect ${L}.door_wait visible no"));
  std::string presses;
  for (char q : std::string("11111222334444")) presses += std::string("tap ${L}.puz7.q") + q + "\nframes 14\n";
  ASSERT_TRUE(run(presses + "wait-until ${L}.puz7 frame 10 within 3000\nexpect ${L}.door_order visible no\n"
                            "expect ${L}.door_where visible no"));
}

// What looks usable answers a tap: room 6's dressing says it is only that, a board drawn in its
// room but entered through its gate says where it is played, the crows and the stick rack what
// they take. Each met a tap with nothing and was tried again as a place still to be found out.
TEST_F(Level03Test, WhatLooksUsableAnswersATap) {
  struct Case {
    const char* view;
    const char* tapped;
    const char* sign;
  } cases[] = {
      {"main6", "decor_bird", "decor_bird_waiting"}, {"main6", "decor_rays", "decor_rays_waiting"},
      {"main6", "decor_rope", "decor_rope_waiting"}, {"main2", "idle61", "idle61_waiting"},
      {"main3", "idle62", "idle62_waiting"},         {"main5", "idle63", "idle63_waiting"},
      {"main6", "idle64", "idle64_waiting"},         {"main6", "idle65", "idle65_waiting"},
      {"main7", "idle66", "idle66_waiting"},         {"main5", "birds.hit", "birds_waiting"},
      {"zoom56", "puz56", "puz56_waiting"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tapped);
    go(c.view);
    EXPECT_TRUE(run(std::string("settle\nexpect ${L}.") + c.sign + " visible no\ntap ${L}." + c.tapped +
                    "\nframes 2\nexpect ${L}." + c.sign + " seen yes\nexpect ${L} label " + c.view));
  }
}

// Up close, a niche shows the stone its neighbour holds, as the room does, until it is taken: the
// eye niche's close-up drew the next niche empty while its stone still lay there.
TEST_F(Level03Test, ANichesCloseUpShowsTheStoneInTheNextNicheUntilItIsTaken) {
  for (const auto& [view, other, stone] : {std::tuple{"zoom10", "zoom11", 11}, {"zoom11", "zoom10", 10}}) {
    SCOPED_TRACE(view);
    const std::string shown = std::string("${L}.nb_obj") + std::to_string(stone);
    go(view);
    ASSERT_TRUE(run("settle\nexpect " + shown + " seen yes"));
    go("main1");
    go(other);
    ASSERT_TRUE(run(std::string("settle\ntap ${L}.obj") + std::to_string(stone) + "\nsettle"));
    go("main1");
    go(view);
    ASSERT_TRUE(run("settle\nexpect " + shown + " visible no"));
  }
}

// The box view reached without a way back: by the board's back button after a Continue on the
// board, it leads to the box's room; another item examined on the board brings the box back.
TEST_F(Level03Test, TheBoxViewWithoutAReturnLeadsToItsRoom) {
  ASSERT_TRUE(give(23));
  go("zoom30");
  ASSERT_TRUE(run(
      "settle\ntap item:23\nexpect ${L} label iner3\ntap ${L}.closeBtn\nsettle\nexpect ${L} label zoom30"));

  save().set("puzzlesolved26");
  go("zoom67");
  ASSERT_TRUE(run("settle"));
  ASSERT_TRUE(run(RELOAD));
  ASSERT_TRUE(
      run("expect ${L} label zoom67\ntap ${L}.downbtn2\nexpect ${L} label iner3\ntap ${L}.closeBtn\n"
          "settle\nexpect ${L} label main4"));

  ASSERT_TRUE(give(9));
  go("zoom30");
  ASSERT_TRUE(
      run("settle\ntap item:23\ntap ${L}.zoom67\nexpect ${L} label zoom67\n"
          "tap item:9\nexpect ${L} label iner1\ntap ${L}.closeBtn\nsettle\nexpect ${L} label zoom67"));
  EXPECT_NE(level()->views().strip.slotWithItem(23), 0);
  ASSERT_TRUE(run("expect item:23 visible yes"));
}

TEST_F(Level03Test, ContinueAfterTheTimedPuzzleRunsTheEscapeFromMain6OrZoom46) {
  for (const char* view : {"main6", "zoom46"}) {
    SCOPED_TRACE(view);
    ASSERT_TRUE(run("expect ${L} label main1"));
    save().set("i34_hit");
    save().set("puzzlesolved65");
    app.runtime().dispatch([&] { save().recordView(view); });
    ASSERT_TRUE(run(RESUME + std::string("wait-until ${L} label main8 within 4000\n"
                                         "wait-until ${L} label cong within 6000\nsettle")));
    ASSERT_TRUE(
        run("tap ${L}.congUI.gameCongUI.playagnbtn\ntap ${L}.btnPlay\ntap ${L}.backbtn\n"
            "wait-until ${L} label main1 within 5000\nsettle"));
  }
}

// Board 61's move challenge allows 13 moves (the walkthrough wins it with a wasted slide, a reset
// and the 12-slide solve); a 14th loses it, and the solve after that pays nothing.
TEST_F(Level03Test, Board61ChallengeIsLostOnTheFourteenthMove) {
  go("zoom61");
  ASSERT_TRUE(
      run("settle\nexpect ${L}.challenge_mc visible yes\ntap ${L}.challenge_mc.accept_btn\n"
          "expect save 02-cryptworkle.conf tcoin 25"));
  // The empty place is q7: q3 slides into it and back, 13 times, leaving one move.
  std::string wasted;
  for (int i = 0; i < 13; ++i)
    wasted += std::string("tap ${L}.puz61.") + (i % 2 ? "q7" : "q3") + "\nsettle\n";
  ASSERT_TRUE(run(wasted + "expect ${L}.chtimeText text \"0\""));
  // The 14th loses it: the panel saying so stands over the board's right until it is closed.
  ASSERT_TRUE(run("tap ${L}.puz61.q7\nsettle\nexpect ${L}.out_time visible yes\ntap ${L}.out_time.close_btn\n"
                  "tap ${L}.reset_btn\nsettle\nexpect ${L}.puz61.q7 frame 7"));
  ASSERT_TRUE(
      run("include level03/puz61.solution.walk\nwait-until ${L} label zoom21 within 5000\nsettle\n"
          "expect save 02-cryptworkle.conf tcoin 25"));
}

TEST_F(Level03Test, EscapeStopsPlayAndContinueOnTheEndingReplaysIt) {
  ASSERT_TRUE(give(9));
  save().set("puzzlesolved65");
  go("main6");
  ASSERT_TRUE(run("wait-until ${L} label main8 within 2000\ntap item:9\nexpect ${L} label main8"));

  // Left during the ending, a Continue shows it again from its start with play running.
  ASSERT_TRUE(run("wait-until ${L}.eg_promo2 frame 10 within 2000"));
  ASSERT_TRUE(run(RESUME));
  ASSERT_TRUE(
      run("expect ${L} label main8\nframes 2\nexpect ${L}.eg_promo2 frame 4\n"
          "tap item:9\nexpect ${L} label iner1\ntap ${L}.closeBtn\n"
          "wait-until ${L} label cong within 6000"));
}

}  // namespace
}  // namespace level03test

namespace level03test {
namespace {

// The intro's voice: one play from the story's frame 23, in English; a Continue never shows the
// intro again.
TEST_F(Level03Test, IntroVoiceStartsAtItsCueAndContinueSkipsTheIntro) {
  ASSERT_TRUE(run(std::string(R"(
tap ${L}.mcGamePlayUiContainer.gamePlayUI.Home_btn
settle
include level03/enter.walk
tap ${L}.btnPlay
tap ${L}.mc_Indication.btnPlay
tap ${L}.backbtn
wait-until ${L}.gprst frame 20 within 2000
)")));
  EXPECT_FALSE(level()->arms().stories.voicePlaying());
  ASSERT_TRUE(run("wait-until ${L}.gprst frame 24 within 1000"));
  EXPECT_TRUE(level()->arms().stories.voicePlaying());
  ASSERT_TRUE(run("wait-until ${L} label main1 within 5000\nsettle"));
  EXPECT_FALSE(level()->arms().stories.voicePlaying());
  EXPECT_TRUE(save().flag("clue_seen7"));
  ASSERT_TRUE(run(RELOAD));
  ASSERT_TRUE(run("expect ${L} label main1"));
}

// The brush comes back after its first stroke and leaves after its last, saying so with its
// picture: a tool that vanished without a word was taken for lost.
TEST_F(Level03Test, TheBrushLeavesTheBagSayingSoOnlyAfterItsLastStroke) {
  ASSERT_TRUE(give(1));
  go("zoom13");
  ASSERT_TRUE(run("settle\ndrag item:1 to ${L}.puz13\nwait-until ${L}.puz13 frame 1 within 6000\nsettle\n"
                  "expect item:1 seen yes\nexpect ${L}.used_up visible no"));
  go("main1");
  go("zoom2");
  ASSERT_TRUE(run("settle\ndrag item:1 to ${L}.puz2\nwait-until ${L}.puz2 label a2 within 6000\nframes 2\n"
                  "expect ${L}.used_up visible yes\n"
                  "expect ${L}.used_up.item frame 1\nexpect item:1 seen no"));
  EXPECT_EQ(level()->views().strip.slotWithItem(1), 0);
}

}  // namespace
}  // namespace level03test
