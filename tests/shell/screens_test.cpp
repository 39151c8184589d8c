// Title, language page, hub arrival, coin refresh, back key and exit panel.
#include "engine/host.h"
#include "shell/map/level_map.h"
#include "shell_fixture.h"
#include "support/words_seen.h"

namespace shelltest {
namespace {

namespace amf = platform::amf;

// Walks title, language page and hub in one run, and looks at the saved file after each tap,
// before the next one. A save that moved to a later moment would therefore fail here even if the
// final record were the same.
TEST(Language, FirstRunFlowSavesAtTheStatedMoments) {
  Start s;
  s.toTitle();
  auto& app = *s.app;
  ASSERT_TRUE(app.expectLabel("", "Title"));
  ASSERT_TRUE(app.tap("Titlecontinue"));
  EXPECT_TRUE(app.expectLabel("", "lang"));
  EXPECT_TRUE(app.expectSave(shell::SAVED_STATE_FILE, "count_var", "true"));
  EXPECT_TRUE(app.expectFrame("langPicker.l1", 2));
  // The continue button's frame follows the picker's position: 1 while l1 is marked, then 4 once
  // l4 is tapped, as lang_btn does.
  EXPECT_TRUE(app.expectFrame("Titlecontinue", 1));

  ASSERT_TRUE(app.tap("langPicker.l4"));
  EXPECT_TRUE(app.expectFrame("langPicker.l4", 2));
  EXPECT_TRUE(app.expectFrame("langPicker.l1", 1));
  EXPECT_TRUE(app.expectFrame("Titlecontinue", 4));
  EXPECT_TRUE(app.expectFrame("lang_btn", 4));
  EXPECT_TRUE(app.expectSave(shell::SAVED_STATE_FILE, "languge", "french"));
  // The tap saves two things at once, the language's name in languge and its position in str3. str
  // gets the same position, but only when continue leaves the page.
  EXPECT_TRUE(app.expectSave(shell::SAVED_STATE_FILE, "str3", "4"));
  EXPECT_FALSE(readRecord(s.file())->has("str")) << "str is saved only by the page's continue";
  EXPECT_TRUE(app.expectLabel("langTitle", "french")) << "language clips on screen follow the choice";
  // An ASSERT, because the next line takes the last event, which an empty list does not have.
  ASSERT_EQ(s.fakes.analytics.count("LANGUAGE"), 1);
  EXPECT_EQ(s.fakes.analytics.events.back().params.at(0).second, "french");

  ASSERT_TRUE(app.tap("Titlecontinue"));
  EXPECT_TRUE(app.expectLabel("", "Levels"));
  EXPECT_TRUE(app.expectLabel("game1", "Levels"));
  EXPECT_TRUE(app.expectSave(shell::SAVED_STATE_FILE, "str", "4"));
}

// A press in the middle of a button reaches it, whatever caption lies over it: each language
// button of the picker under its name, and the hub's arrow under its ">".
TEST(Language, PressesInTheMiddleOfCaptionedButtonsReachTheButtons) {
  Start s;
  s.toTitle();
  auto& app = *s.app;
  // Asks the input code what a press at the centre would hit, without pressing, so no language is
  // chosen along the way. Bounds with x 100 and w 60 are tried at x 130. The target must be the
  // button object itself: a caption lying on top, or a child that takes the press, fails and is
  // named in the message.
  auto middleHits = [&](const std::string& path) -> testing::AssertionResult {
    platform::DisplayPtr obj = app.find(path);
    if (!obj) return testing::AssertionFailure() << path << " not found";
    platform::Rect b = obj->bounds();
    platform::DisplayObject* t = app.runtime().input().hitTargetAt(b.x + b.w / 2, b.y + b.h / 2);
    if (t == obj.get()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the middle of " << path << " presses " << t->path();
  };
  ASSERT_TRUE(app.tap("Titlecontinue"));
  ASSERT_TRUE(app.expectLabel("", "lang"));
  for (int k = 1; k <= 17; ++k) EXPECT_TRUE(middleHits("langPicker.l" + std::to_string(k)));
  // No language was tapped, yet continue still leads on to the hub.
  ASSERT_TRUE(app.tap("Titlecontinue"));
  ASSERT_TRUE(app.expectLabel("", "Levels"));
  EXPECT_TRUE(middleHits("game1.L2"));  // L1 is hidden on the first page
}

TEST(Language, LaterRunsGoStraightToTheHubAndThePickerMarksTheCurrentLanguage) {
  // The folder outlives both games, so the second start reads what the first one saved. The inner
  // block ends the first game before the second begins, as two games cannot hold one storage
  // folder at the same time.
  TempDir dir;
  {
    Start first(dir.path);
    first.toTitle();
    ASSERT_TRUE(first.app->tap("Titlecontinue"));
    ASSERT_TRUE(first.app->tap("langPicker.l14"));  // spanish, then closed before continue
  }
  Start s(dir.path);
  s.toTitle();
  EXPECT_EQ(s.root().f.languge, "spanish");
  // str stayed empty because continue was never pressed on the page, so the mark on l14 below
  // cannot come from it.
  EXPECT_EQ(s.root().f.str, "");
  ASSERT_TRUE(s.app->tap("lang_panel"));
  EXPECT_TRUE(s.app->expectLabel("", "lang"));
  EXPECT_TRUE(s.app->expectFrame("langPicker.l14", 2)) << "the language in use, not the stale position";
  EXPECT_TRUE(s.app->expectFrame("langPicker.l1", 1));
  EXPECT_TRUE(s.app->expectLabel("langTitle", "spanish"));
  ASSERT_TRUE(s.app->tap("Titlecontinue"));
  EXPECT_TRUE(s.app->expectLabel("", "Levels"));
  s.root().lang_fun();
  s.app->frames(1);
  // Goes back to the title within the same run. The first run's tap on continue saved count_var,
  // so this time continue leads straight to the hub.
  s.root().rootClip()->goTo("Title");
  ASSERT_TRUE(s.app->tap("Titlecontinue"));
  EXPECT_TRUE(s.app->expectLabel("", "Levels")) << "count_var is set: continue skips the page";
}

// The title's continue button reads in the language chosen on an earlier start: the title sends
// it to its frame 1, where it moves itself to the language's frame, and no word of the art's own
// covers its caption.
TEST(Language, TheTitlesContinueReadsInTheChosenLanguage) {
  TempDir dir;
  {
    Start first(dir.path);
    first.toTitle();
    ASSERT_TRUE(first.app->tap("Titlecontinue"));
    ASSERT_TRUE(first.app->tap("langPicker.l2"));  // arabic
    ASSERT_TRUE(first.app->tap("Titlecontinue"));
  }
  Start s(dir.path);
  s.toTitle();
  ASSERT_TRUE(s.app->expectLabel("", "Title"));
  // Gives the button time to leave frame 1 for its language's frame before its words are read.
  s.app->frames(2);
  auto button = s.app->find("Titlecontinue");
  ASSERT_TRUE(button);
  // Compares the whole list, so a second word left showing beside the right one fails as well.
  EXPECT_EQ(testsupport::wordsSeenOn(*button), std::vector<std::string>{"متابعة"});
}

// The pause popup is built on the first frame, before any choice of language, and waits off the
// stage: its words follow a choice made later.
TEST(Language, ThePausePopupFollowsALanguageChosenAfterItWasBuilt) {
  Start s;
  s.toTitle();
  ASSERT_TRUE(s.app->tap("Titlecontinue"));
  ASSERT_TRUE(s.app->tap("langPicker.l8"));  // japanese
  ASSERT_TRUE(s.root().popupmc);
  // The popup is kept hidden and off the stage, so it is shown and added by hand, then given a
  // frame before its words are read.
  s.root().popupmc->setVisible(true);
  s.app->runtime().stage().addChild(s.root().popupmc);
  s.app->frames(1);
  auto words = testsupport::wordsSeenOn(*s.root().popupmc);
  // Looks for one word among several, since the popup carries other captions too.
  EXPECT_NE(std::find(words.begin(), words.end(), "続ける"), words.end()) << ::testing::PrintToString(words);
  s.root().popupmc->removeFromParent();
}

// The map's arrows carry their signs: the left arrow hidden on the first page leaves no "<" behind.
TEST(Language, TheFirstMapPageShowsNoSignOfItsHiddenLeftArrow) {
  Start s;
  s.toTitle();
  ASSERT_TRUE(s.app->tap("Titlecontinue"));
  ASSERT_TRUE(s.app->tap("langPicker.l1"));
  ASSERT_TRUE(s.app->tap("Titlecontinue"));
  // The arrow has to be hidden for the check below to mean anything: with the arrow in view, its
  // "<" would belong there.
  ASSERT_TRUE(s.app->expectVisible("game1.L1", false));
  auto map = s.app->find("game1");
  ASSERT_TRUE(map);
  for (const auto& word : testsupport::wordsSeenOn(*map)) EXPECT_NE(word, "<");
}

// Every word the map shows in a language other than English is a caption of that language: the
// status line's note too, written when the preview starts a level and standing after the player
// comes back from it.
TEST(Language, TheMapShowsNoEnglishWordInAnotherLanguage) {
  // Starts at 2 because 1 is English. Picker buttons count from 1 and the keys from 0, so l2 goes
  // with LANGUAGE_KEYS[1]. Each pass makes a new Start and goes through the first-run language
  // page again.
  for (int language = 2; language <= int(shell::LANGUAGE_KEYS.size()); ++language) {
    SCOPED_TRACE(shell::LANGUAGE_KEYS[size_t(language - 1)]);
    Start s;
    s.toTitle();
    ASSERT_TRUE(s.app->tap("Titlecontinue"));
    ASSERT_TRUE(s.app->tap("langPicker.l" + std::to_string(language)));
    ASSERT_TRUE(s.app->tap("Titlecontinue"));
    ASSERT_TRUE(s.app->tap("game1.icon_clip2"));
    // The level takes a while to come up, and its home button exists only then; tapping earlier
    // would find nothing.
    ASSERT_TRUE(s.app->session().advanceUntil([&] { return s.app->find("game1.gameMc.Home_btn") != nullptr; }, 10000));
    ASSERT_TRUE(s.app->tap("game1.gameMc.Home_btn"));
    auto map = s.app->find("game1");
    ASSERT_TRUE(map);
    // The note has to be in view, or the word check after it would pass without having read it.
    EXPECT_TRUE(s.app->expectVisible("game1.txtInfo.loadGame", true));
    // Compared with an empty list so that a failure prints the words that do not belong.
    EXPECT_EQ(testsupport::wordsOutsideCaptions(*map), std::vector<std::string>{});
  }
}

// Where the level map puts the pause popup (by the spot the player's eye meets first), the popup
// stands in the middle of the stage.
TEST(Panels, ThePausePopupStandsInTheMiddleOfTheStage) {
  Start s;
  s.toTitle();
  auto popup = s.root().popupmc;
  ASSERT_TRUE(popup);
  popup->setVisible(true);
  popup->setPosition(shell::POPUP_X, shell::POPUP_Y);
  s.app->runtime().stage().addChild(popup);
  // The centre is taken from the bounds, not from the popup's own position. If the popup's art
  // grows or shifts, POPUP_X and POPUP_Y have to move with it to stay within 10 units of the
  // middle.
  const platform::Rect b = popup->bounds();
  EXPECT_NEAR(b.x + b.w / 2, platform::Stage::WIDTH / 2, 10);
  EXPECT_NEAR(b.y + b.h / 2, platform::Stage::HEIGHT / 2, 10);
  popup->removeFromParent();
}

// The exit panel's two answers look alike: "Exit" is a button as "stay" is.
TEST(Panels, TheExitPanelsExitIsDrawnAsAButton) {
  Start s;
  s.toTitle();
  s.app->session().back();
  s.app->frames(1);
  ASSERT_TRUE(s.app->expectVisible("exit_panel", true));
  // The art is reached through Clip, so the cast must succeed; a missing button or one of another
  // type gives null, which the ASSERT below catches before it is used.
  auto* exit = dynamic_cast<platform::Clip*>(s.app->find("exit_panel.exit_btn").get());
  auto stay = s.app->find("exit_panel.enter_inside");
  ASSERT_TRUE(exit && stay && exit->art());
  EXPECT_GT(exit->art()->lineWidth, 0) << "an outlined face";
  EXPECT_GT(exit->art()->radius, 0) << "rounded like the other buttons";
  EXPECT_EQ(exit->bounds().w, stay->bounds().w);
  EXPECT_EQ(exit->bounds().h, stay->bounds().h);
}

TEST(Coins, TcoinEqualsTheBalanceAfterEverySave) {
  Start s;
  s.toTitle();
  auto& root = s.root();
  // Reads the record from disk anew each time and compares it with the live balance. The ASSERT
  // leaves only this lambda, so the later checks still run after a failure.
  auto check = [&](const char* when) {
    auto rec = readRecord(s.file());
    ASSERT_TRUE(rec) << when;
    EXPECT_EQ(rec->get("tcoin"), amf::Value(root.totalCoins())) << when;
  };
  check("after frame 3");
  ASSERT_TRUE(s.app->tap("Titlecontinue"));
  check("count_var");
  ASSERT_TRUE(s.app->tap("langPicker.l2"));
  check("language");
  root.setTotalCoins(75);
  // Each change of the balance in this test is followed by a call expected to save it: updateCoins
  // here, then checkYouHaveEnoughCoins and storeData1.
  root.updateCoins();
  check("updateCoins");
  ASSERT_TRUE(s.app->tap("Titlecontinue"));
  check("hub");
  // Called again because the map's counter is on screen only now; the earlier call came on the
  // language page.
  root.updateCoins();
  EXPECT_TRUE(s.app->expectText("game1.time_pnl.txtCoins", "75")) << "the refresh writes the map's counter";
  root.setTotalCoins(12);
  root.checkYouHaveEnoughCoins();
  check("checkYouHaveEnoughCoins");
  // The file must agree with whatever totalCoins() gives after this.
  root.setTotalCoins(-3);
  root.storeData1();
  check("negative balance");
}

TEST(Coins, EarnCoinsAndTheReturnAfterAGainUseThePanelSeams) {
  Start s;
  s.toTitle();
  auto& root = s.root();
  // The hooks stand in for the panels and note their calls in order, so one comparison at the end
  // covers both what was called and when.
  std::vector<std::string> calls;
  root.hooks.showCoinsPanel = [&](bool v) { calls.push_back(v ? "show" : "hide"); };
  root.hooks.updateChallPanel = [&] { calls.push_back("pay"); };
  root.hooks.enoughCoinsAvailble_gameSelection = [&] { calls.push_back("unlock"); };
  root.earnCoins(shell::Challenge_PUZZLE_EARN_COINS);
  EXPECT_EQ(root.f.selectedState, 6);
  // One coin short of the challenge's price: 24 calls nothing, while 25 pays and then hides the
  // panel. The level entry below works the same way with 249 and 250, and unlocks instead of
  // paying.
  root.setTotalCoins(24);
  root.checkYouHaveEnoughCoins();
  root.setTotalCoins(25);
  root.checkYouHaveEnoughCoins();
  root.earnCoins(shell::GAME_ENTRY_EARN_COINS);
  root.setTotalCoins(249);
  root.checkYouHaveEnoughCoins();
  root.setTotalCoins(250);
  root.checkYouHaveEnoughCoins();
  root.earnCoins(shell::JUST_EARN_COINS);
  // Coins earned for their own sake have nothing waiting for them, so even with 250 the panel is
  // neither hidden nor followed by a purchase.
  root.checkYouHaveEnoughCoins();
  EXPECT_EQ(calls, (std::vector<std::string>{"show", "pay", "hide", "show", "unlock", "hide", "show"}));
}

TEST(Coins, PlaysoundUsesTheShellsLibrarySounds) {
  Start s;
  s.toTitle();
  s.root().ClickSound();
  s.root().Playsound("clapping");
  // A copy of the list at this moment; its size is the mark that the muted click is measured
  // against at the end.
  auto played = s.app->sound()->played();
  // Also guards the index below, since size() - 2 would wrap round on a shorter list.
  ASSERT_GE(played.size(), 2u);
  EXPECT_EQ(played[played.size() - 2], "click_51");
  EXPECT_EQ(played.back(), "clapping_51");
  s.root().f.effctsound = false;
  s.root().ClickSound();
  EXPECT_EQ(s.app->sound()->played().size(), played.size());
}

TEST(BackKey, TogglesTheExitPanelAndNeverQuitsByItself) {
  Start s;
  s.toTitle();
  auto& app = *s.app;
  // Ends on true so that the panel is open for the tap on its stay button.
  for (bool shown : {true, false, true}) {
    app.back();
    EXPECT_TRUE(app.expectVisible("exit_panel", shown));
  }
  EXPECT_FALSE(app.session().environment().quitRequested());
  ASSERT_TRUE(app.tap("exit_panel.enter_inside"));
  EXPECT_TRUE(app.expectVisible("exit_panel", false));
  // Staying must reset the count as well as hide the panel, or the next back press would count as
  // the closing one and exit_btn could not be tapped.
  EXPECT_EQ(s.root().f.Exit_count, 0);
  app.back();
  ASSERT_TRUE(app.tap("exit_panel.exit_btn"));
  EXPECT_TRUE(app.session().environment().quitRequested());
}

TEST(BackKey, APressJustBeforeTheTitleLeavesTheKeyWorking) {
  Start s;
  auto& root = s.root();
  // Frame 7 comes before the title, so the panel is opened while the intro is still playing.
  ASSERT_TRUE(s.app->session().advanceUntil([&] { return root.currentFrame() == 7; }, 16000));
  s.app->back();
  EXPECT_TRUE(s.app->expectVisible("exit_panel", true));
  s.toTitle();
  EXPECT_TRUE(s.app->expectVisible("exit_panel", false)) << "the title hides the panel";
  // If the title hid the panel but kept the count of presses, this one would be taken as the
  // second and hide it again.
  s.app->back();
  EXPECT_TRUE(s.app->expectVisible("exit_panel", true)) << "the next press shows it again";
}

// A level stand-in that only counts its saves.
struct CountingLevel : engine::HostedLevel {
  int saves = 0;
  void init(std::shared_ptr<platform::Clip>, engine::ShellRootApi&, engine::LevelHost&) override {}
  int levelNumber() const override { return 1; }
  // Both the 30-second timer and the exit button end up here; nothing is written to disk.
  void saveData() override { ++saves; }
  void clearClock() override {}
  void Soundinit() override {}
  void beforeRemoval() override {}
  bool inputLocked() const override { return false; }
  std::string slotPathForItem(int) const override { return {}; }
  std::optional<int> stripItemCount() const override { return std::nullopt; }
};

TEST(BackKey, QuittingWithALevelOnScreenSavesTheLevelFirst) {
  Start s;
  s.toTitle();
  ASSERT_TRUE(s.app->tap("Titlecontinue"));
  ASSERT_TRUE(s.app->tap("Titlecontinue"));
  auto& root = s.root();
  // The timeline is given a plain pointer to this object, so it has to live as long as the shell
  // may still save through it.
  CountingLevel level;
  auto timeline = root.appDomain()->instantiate("Caption");
  // The cast makes the stored pointer one to the HostedLevel interface rather than to
  // CountingLevel.
  timeline->setProp(engine::PROP_CLASS_INSTANCE, static_cast<engine::HostedLevel*>(&level));
  // The clip must be on the stage as well as named in currentGameMc to stand for a level being
  // played.
  root.rootClip()->find("game1")->asContainer()->addChild(timeline);
  root.currentGameMc = timeline;

  s.app->advanceMs(30000);
  EXPECT_EQ(level.saves, 1) << "the 30-second timer saves the level on screen";
  s.app->back();
  ASSERT_TRUE(s.app->tap("exit_panel.exit_btn"));
  EXPECT_EQ(level.saves, 2);
  EXPECT_TRUE(s.app->session().environment().quitRequested());

  // The test leaves currentGameMc as it was set, so the count can stay at 2 only if taking the
  // clip off the stage is enough to stop the saves.
  timeline->removeFromParent();
  s.app->advanceMs(30000);
  EXPECT_EQ(level.saves, 2) << "nothing is saved once the level has left the screen";
}

TEST(Walkthrough, ShellWalkReachesTheHub) {
  Start s;
  // The steps are in the script; the path starts from the source folder, so the test does not
  // depend on where it is run.
  ASSERT_TRUE(s.app->runScriptFile(std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/shell.walk"));
}

}  // namespace
}  // namespace shelltest
