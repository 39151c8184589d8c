// The level's screens end to end on the fixture package: title, instructions, play, views,
// leaving and continuing.
#include "engine_harness.h"
#include "platform/storage/record_read.h"

namespace enginetest {
namespace {

TEST_F(EngineTest, FirstStartPlayInstructionsGameFirstScene) {
  start();
  EXPECT_EQ(label(), "start");
  EXPECT_FALSE(tl().child("btnContinue")->visible()) << "a first start offers no Continue";
  EXPECT_FALSE(shown("mc_Indication"));
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(tl().child("txtCoins"))->text(), "50");

  ASSERT_TRUE(tap("btnPlay"));
  EXPECT_EQ(label(), "inst");
  // Play without a save wipes: the file now holds an empty record.
  ASSERT_TRUE(fileRecord());
  EXPECT_EQ(fileRecord()->size(), 0u);
  EXPECT_EQ(tl().child("inst1")->asClip()->currentLabel(), "french");

  ASSERT_TRUE(tap("backbtn"));
  EXPECT_EQ(label(), "main1") << "back on the instructions leads to game, which enters the first scene";
  EXPECT_TRUE(tl().propOr<bool>(engine::PROP_SOUNT, false));
  // The bar reads "0:0" until the clock's first tick, which writes the padded form: one second
  // later the same field holds "00:01". Both texts are expected, so a change of the format has to
  // cover the entry text as well as the tick.
  EXPECT_EQ(text("timeText"), "0:0");
  EXPECT_EQ(text("txtCoins"), "50");
  EXPECT_EQ(level().inventaryitemcount, 34);
  // Entering the first scene is enough to make the record a save with main1 as its resume point;
  // Home has not been pressed yet.
  EXPECT_TRUE(level().sharedobj.hasSave());
  EXPECT_EQ(level().sharedobj.labelname(), "main1");

  rt.advanceMs(1000);
  EXPECT_EQ(text("timeText"), "00:01");
}

TEST_F(EngineTest, ViewsRecordTheResumePointButItemViewsDoNot) {
  start();
  newGameToFirstScene();
  ASSERT_TRUE(tap("toMain2"));
  EXPECT_EQ(level().sharedobj.labelname(), "main2");
  ASSERT_TRUE(tap("toMain1"));
  ASSERT_TRUE(tap("toZoom1"));
  EXPECT_EQ(level().sharedobj.labelname(), "zoom1");
  // An item view changes the timeline's label but neither the recorded label nor currentlabel, so
  // both still name the close-up it was opened from.
  ASSERT_TRUE(tap("toIner1"));
  EXPECT_EQ(label(), "iner1");
  EXPECT_EQ(level().sharedobj.labelname(), "zoom1");
  EXPECT_EQ(level().currentlabel, "zoom1");
}

TEST_F(EngineTest, GoOnLaterMovesOnlyFromTheViewItWasAskedFrom) {
  start();
  newGameToFirstScene();
  // The step is given the view it was asked from, main1, as well as the one to move to. Checking
  // at 199 ms and again 1 ms later pins the delay to exactly 200 ms.
  level().goOnLater(200, "main1", "main2");
  rt.advanceMs(199);
  EXPECT_EQ(label(), "main1");
  rt.advanceMs(1);
  EXPECT_EQ(label(), "main2");

  // Left before it fires: the player stays where they went.
  level().goOnLater(200, "main2", "zoom1");
  ASSERT_TRUE(tap("toMain1"));
  rt.advanceMs(300);
  EXPECT_EQ(label(), "main1");
}

TEST_F(EngineTest, GoToLaterMovesFromWhereverThePlayerWent) {
  start();
  newGameToFirstScene();
  // No source view is passed here, so standing on zoom1 when the 200 ms are over does not cancel
  // the move, as it would with goOnLater.
  level().goToLater(200, "main2");
  ASSERT_TRUE(tap("toZoom1"));
  rt.advanceMs(199);
  EXPECT_EQ(label(), "zoom1");
  rt.advanceMs(1);
  EXPECT_EQ(label(), "main2");
}

TEST_F(EngineTest, HomeWritesTheSaveAndContinueResumesViewAndClock) {
  start();
  newGameToFirstScene();
  ASSERT_TRUE(tap("toZoom1"));
  rt.advanceMs(5000);
  // Home is pressed from an item view, so the file has to name zoom1, the last view recorded, and
  // not iner1, the one on screen.
  ASSERT_TRUE(tap("toIner1"));
  ASSERT_TRUE(tap("control:Home_btn"));
  EXPECT_TRUE(host->removed);
  auto rec = fileRecord();
  ASSERT_TRUE(rec);
  EXPECT_EQ(platform::amf::asString(*rec, "saved", ""), "saved");
  EXPECT_EQ(platform::amf::asString(*rec, "labelname", ""), "zoom1");
  EXPECT_EQ(platform::amf::asInt(*rec, "timeCount", -1), 5);
  EXPECT_EQ(host->levelCompleteCalls, 0);

  // Time passes on the map; nothing of the left level runs.
  rt.advanceMs(3000);
  // A clock that outlived its level and kept writing would show up here as 8, five seconds played
  // plus three on the map.
  EXPECT_EQ(platform::amf::asInt(*fileRecord(), "timeCount", -1), 5);

  start();
  EXPECT_TRUE(tl().child("btnContinue")->visible());
  EXPECT_EQ(level().sharedfunCalls, 1);
  ASSERT_TRUE(tap("btnContinue"));
  EXPECT_EQ(label(), "zoom1");
  EXPECT_EQ(level().timeCount(), 5);
  rt.advanceMs(1000);
  // The clock goes on from the restored 5, so one more second gives 6 and not 1.
  EXPECT_EQ(text("timeText"), "00:06");
}

TEST_F(EngineTest, NewGameOnTheQuestionWipesTheSave) {
  start();
  newGameToFirstScene();
  ASSERT_TRUE(tap("toMain2"));
  rt.advanceMs(2000);
  ASSERT_TRUE(tap("control:Home_btn"));

  start();
  ASSERT_TRUE(tap("btnPlay"));
  EXPECT_EQ(label(), "start");
  EXPECT_TRUE(shown("mc_Indication")) << "Play with a save asks first";
  EXPECT_EQ(platform::amf::asString(*fileRecord(), "labelname", ""), "main2") << "only the confirm wipes";
  ASSERT_TRUE(tap("control:mc_Indication.btnPlay"));
  EXPECT_EQ(label(), "inst");
  EXPECT_FALSE(shown("mc_Indication"));
  EXPECT_EQ(fileRecord()->size(), 0u);
  // The two seconds played before Home are gone from memory as well as from the file, so the bar
  // begins at "0:0" again below.
  EXPECT_EQ(level().timeCount(), 0);
  ASSERT_TRUE(tap("backbtn"));
  EXPECT_EQ(label(), "main1");
  EXPECT_EQ(text("timeText"), "0:0");
}

TEST_F(EngineTest, ArrivalsReplacePanelsInsteadOfStackingThem) {
  start();
  newGameToFirstScene();
  ASSERT_TRUE(tap("control:Home_btn"));
  start();
  ASSERT_TRUE(tap("btnContinue"));
  // Back to the title and into play again within one hosting.
  rt.dispatch([&] { tl().goTo("start"); });
  // A second arrival in a row: if it added its question panel without taking the earlier one away,
  // the count below would be above 1.
  rt.dispatch([&] { tl().goTo("start"); });
  int questions = 0;
  for (auto& c : tl().children()) questions += c->name() == "mc_Indication";
  EXPECT_EQ(questions, 1);
  ASSERT_TRUE(tap("btnContinue"));
  // This enters play a second time within the same hosting. Whether the play bar and the sound
  // panel are rebuilt or kept, one of each may remain afterwards.
  rt.dispatch([&] { tl().goTo("game"); });
  auto holder = tl().child("mcGamePlayUiContainer")->asContainer();
  EXPECT_EQ(holder->numChildren(), 1);
  int panels = 0;
  for (auto& c : tl().children()) panels += c->name() == "_soundmc";
  EXPECT_EQ(panels, 1);
  // The clock was restarted, not doubled: one second counts once.
  int before = level().timeCount();
  rt.advanceMs(1000);
  EXPECT_EQ(level().timeCount(), before + 1);
}

TEST_F(EngineTest, ButtonsCallTheRootWithTheLevelNumber) {
  start();
  ASSERT_TRUE(tap("lumorabtn"));
  EXPECT_EQ(tl().child("lumorabtn")->asClip()->currentFrame(), 2) << "not Android";
  newGameToFirstScene();
  ASSERT_TRUE(tap("control:WalkThroughMc"));
  ASSERT_TRUE(tap("control:commentMc"));
  ASSERT_TRUE(tap("control:lumorabtn"));
  // The whole list is compared, so order and extra calls matter too. The title's lumorabtn comes
  // first, then the three play bar buttons in the order tapped; the walkthrough and rating calls
  // carry level number 1, gameURL carries none.
  EXPECT_EQ(root->calls, (std::vector<std::string>{"gameURL", "WalkThroughfun 1", "rateusFun 1", "gameURL"}));
  auto walk = host->controller->control("WalkThroughMc")->asContainer();
  EXPECT_EQ(walk->child("WalkMc")->asClip()->currentLabel(), "french");
}

TEST_F(EngineTest, UnknownSavedViewResumesOnTheFirstScene) {
  auto rec = platform::amf::Object::make();
  rec->set("saved", "saved");
  // A label the level does not know. Only the view falls back to main1; the rest of the save stays
  // in force, which the clock's 12 shows. The file has to be in place before start(), since the
  // title offers Continue from it.
  rec->set("labelname", "zoom99");
  rec->set("timeCount", 12);
  writeRecord(rec);
  start();
  ASSERT_TRUE(tap("btnContinue"));
  EXPECT_EQ(label(), "main1");
  EXPECT_EQ(level().timeCount(), 12);
}

}  // namespace
}  // namespace enginetest
