// Challenge entry, the earn-coins panel, the level bonus, the update reward and the three-game
// selection on the real shell.
#include "economy_fixture.h"

namespace economytest {
namespace {

// The panel's video button pressed, then the fake service shows a loaded video that pays.
void watchVideo(Game& g) {
  g.fakes.adverts.loadedNow = true;
  // A failed ASSERT returns from this helper only; the calling test goes on and fails later on its
  // coin counts.
  ASSERT_TRUE(g.app->tap("mcEarnCoinsContainer.mcEarnCoins.mcWatchVideo"));
  g.fakes.adverts.fireOpened();
  g.fakes.adverts.fireReward();
  g.fakes.adverts.fireClosed();
}

// Records every answer a request gives, in order, so comparing with {true} proves both the value
// and that it came once. The callback keeps a pointer to this object, which must stay in place
// while a request can still be answered.
struct Answers {
  std::vector<bool> got;
  std::function<void(bool)> callback() {
    return [this](bool ok) { got.push_back(ok); };
  }
};

// The entry costs 25, so a balance of 10 is short by 15, which is three videos of 5 coins. The
// hosted level matters too: a request belongs to the level on screen when it was made.
struct ChallengeEntry : testing::Test {
  void SetUp() override {
    g.toHub();
    g.f().totalCoins = 10;
    level = g.hostLevel();
  }
  Game g;
  platform::ClipPtr level;
  Answers answers;
};

TEST_F(ChallengeEntry, ShortBalanceShowsThePanelAndCloseAnswersFalse) {
  g.root().deductChallengePuzzleCoins(answers.callback());
  EXPECT_TRUE(g.app->expectVisible("mcChallengePuzzle", true));
  EXPECT_TRUE(g.app->expectText("mcChallengePuzzle.txtCoins", "10"));
  // Closing is a refusal: the request is answered at once with false and the balance stays whole.
  ASSERT_TRUE(g.app->tap("mcChallengePuzzle.btnClose"));
  EXPECT_EQ(answers.got, std::vector<bool>{false});
  EXPECT_EQ(g.coins(), 10);
  EXPECT_TRUE(g.app->expectVisible("mcChallengePuzzle", false));
}

TEST_F(ChallengeEntry, ThreeVideosAfterConfirmPayTheEntryOnce) {
  g.root().deductChallengePuzzleCoins(answers.callback());
  ASSERT_TRUE(g.app->tap("mcChallengePuzzle.btnConfirm"));
  EXPECT_TRUE(g.app->expectVisible("mcChallengePuzzle", false));
  EXPECT_TRUE(g.app->expectVisible("mcEarnCoinsContainer", true));
  EXPECT_EQ(g.f().selectedState, shell::Challenge_PUZZLE_EARN_COINS);

  watchVideo(g);
  watchVideo(g);
  // 10 + 5 + 5 = 20, still under 25, so the request stays open and the panel stays up. The third
  // video makes 25, and the fee is taken at once, leaving 0.
  EXPECT_EQ(g.coins(), 20);
  EXPECT_TRUE(answers.got.empty());
  EXPECT_TRUE(g.app->expectVisible("mcEarnCoinsContainer", true));
  watchVideo(g);
  EXPECT_EQ(g.coins(), 0);
  EXPECT_EQ(answers.got, std::vector<bool>{true});
  EXPECT_TRUE(g.app->expectVisible("mcEarnCoinsContainer", false));
  EXPECT_TRUE(g.app->expectSave(shell::SAVED_STATE_FILE, "tcoin", "0"));

  // The state stays 6, but the answered request pays nothing more.
  g.root().earnCoins(shell::Challenge_PUZZLE_EARN_COINS);
  // Five videos bring 0 to 25, enough for another entry. The coins must stay, and no second answer
  // may come, because the request was used up when it was paid.
  for (int i = 0; i < 5; ++i) watchVideo(g);
  EXPECT_EQ(g.coins(), 25);
  EXPECT_EQ(answers.got, std::vector<bool>{true});
}

TEST_F(ChallengeEntry, ARequestOfALevelThatWasLeftIsNeverPaid) {
  g.root().deductChallengePuzzleCoins(answers.callback());
  ASSERT_TRUE(g.app->tap("mcChallengePuzzle.btnConfirm"));
  // The fixture's pointer keeps the clip alive, so leaving has to be noticed by its removal from
  // the display tree, not by its destruction. The three videos then reach 25 and nothing is
  // deducted.
  level->removeFromParent();  // the player went home
  for (int i = 0; i < 3; ++i) watchVideo(g);
  EXPECT_EQ(g.coins(), 25);
  EXPECT_TRUE(answers.got.empty());

  // A new level's request is its own.
  g.hostLevel();
  // The 25 coins left over are exactly the fee, so this request is paid inside the call, without
  // showing the panel.
  g.root().deductChallengePuzzleCoins(answers.callback());
  EXPECT_EQ(g.coins(), 0);
  EXPECT_EQ(answers.got, std::vector<bool>{true});
  EXPECT_TRUE(g.app->expectVisible("mcChallengePuzzle", false));
}

// The level is answered before the shell record holds the fee: the level records its challenge and
// the fee it owes first, so a game stopped between the two writes loses neither.
TEST_F(ChallengeEntry, TheLevelIsAnsweredBeforeTheShellRecordTakesTheFee) {
  g.f().totalCoins = 30;
  // Puts 30 into the saved record first, so the check inside the callback can tell the old saved
  // balance from the new one in memory.
  g.root().storeData1();
  bool answered = false;
  g.root().deductChallengePuzzleCoins([&](bool ok) {
    answered = ok;
    // Inside the callback the field already reads 30 - 25 = 5 while the file still says 30. Saving
    // before answering would break the next expectation.
    EXPECT_EQ(g.coins(), 5);
    EXPECT_TRUE(g.app->expectSave(shell::SAVED_STATE_FILE, "tcoin", "30"));
  });
  EXPECT_TRUE(answered);
  EXPECT_TRUE(g.app->expectSave(shell::SAVED_STATE_FILE, "tcoin", "5"));
}

TEST_F(ChallengeEntry, ClosingTheEarnPanelPaysWhenAGiftCoveredTheEntry) {
  g.root().deductChallengePuzzleCoins(answers.callback());
  ASSERT_TRUE(g.app->tap("mcChallengePuzzle.btnConfirm"));
  // 10 + 20 = 30 covers the fee, but changing the field directly triggers no check, so the request
  // is still waiting.
  g.f().totalCoins += 20;  // a claimed gift pays without the return step
  EXPECT_TRUE(answers.got.empty());
  // Closing this panel looks at the balance again before giving up: with 30 it takes 25 and
  // answers true, where the close of the challenge panel answers false.
  ASSERT_TRUE(g.app->tap("mcEarnCoinsContainer.mcEarnCoins.btnClose"));
  EXPECT_EQ(g.coins(), 5);
  EXPECT_EQ(answers.got, std::vector<bool>{true});
}

// Opened from the hub, the panel has no request behind it, so a video only adds its 5 coins to the
// starting 50 and the panel stays open for more.
TEST(EarnCoins, HubVideoPaysFiveAndKeepsThePanelOpen) {
  Game g;
  g.toHub();
  ASSERT_TRUE(g.app->tap("earnbtn"));
  EXPECT_TRUE(g.app->expectVisible("mcEarnCoinsContainer", true));
  EXPECT_TRUE(g.app->expectFrame("mcEarnCoinsContainer.mcEarnCoins.coin_btn", 2));
  EXPECT_TRUE(g.app->expectVisible("mcEarnCoinsContainer.mcEarnCoins.GiftTimer", true));
  EXPECT_TRUE(g.app->expectText("mcEarnCoinsContainer.mcEarnCoins.mcGiftBox.Nxt_Reward_txt1", "10"));
  watchVideo(g);
  EXPECT_EQ(g.coins(), 55);
  EXPECT_TRUE(g.app->expectText("mcEarnCoinsContainer.mcEarnCoins.txtCoins", "55"));
  EXPECT_TRUE(g.app->expectVisible("mcEarnCoinsContainer", true));

  // The first arrival at the hub has just started the gift's day, so the box is not ready and a
  // press brings up the notice instead of a gift.
  ASSERT_TRUE(g.app->tap("mcEarnCoinsContainer.mcEarnCoins.mcGiftBox.btnGiftBox"));
  EXPECT_TRUE(g.app->expectVisible("mcEarnCoinsContainer.mcEarnCoins.mcGiftNotFound", true));
  ASSERT_TRUE(g.app->tap("mcEarnCoinsContainer.mcEarnCoins.mcGiftNotFound.btnClose"));
  EXPECT_TRUE(g.app->expectVisible("mcEarnCoinsContainer.mcEarnCoins.mcGiftNotFound", false));

  ASSERT_TRUE(g.app->tap("mcEarnCoinsContainer.mcEarnCoins.mcFBShare.btnFBShare"));
  ASSERT_TRUE(g.app->tap("mcEarnCoinsContainer.mcEarnCoins.btnGetPromoCode"));
  const auto& opened = g.app->links().opened();
  // One link from the share button and one from the promo code button. The ASSERT guards the read
  // of opened[0], the share link, whose store address is percent-encoded so that its own ? and =
  // stay inside the u parameter.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(
      opened[0],
      "https://velloran.example/share?u=https%3A%2F%2Fvelloran.example%2Fstore%2Fvelloran%3Fid%3Dair.com.KVT."
      "Velloran");
  EXPECT_EQ(g.coins(), 55) << "share and link pay nothing";

  ASSERT_TRUE(g.app->tap("mcEarnCoinsContainer.mcEarnCoins.btnClose"));
  EXPECT_TRUE(g.app->expectVisible("mcEarnCoinsContainer", false));
  EXPECT_EQ(g.coins(), 55);
}

TEST(EarnCoins, GainsStopAtTheTopOfTheBalance) {
  TempDir dir;
  auto rec = platform::amf::Object::make();
  // Two below the top, so a video of 5 would overshoot by 3. The balance comes in through a saved
  // record, which also shows that loading keeps so large a value.
  rec->set("tcoin", shell::MAX_COINS - 2);
  testsupport::writeRecord(dir.path + "/" + shell::SAVED_STATE_FILE, rec);
  Game g(at(dir.path));
  g.toHub();
  ASSERT_EQ(g.coins(), shell::MAX_COINS - 2);
  ASSERT_TRUE(g.app->tap("earnbtn"));
  watchVideo(g);
  EXPECT_EQ(g.coins(), shell::MAX_COINS);
  // Already at the top: another paid video must leave the balance there, neither wrapping nor
  // growing.
  watchVideo(g);
  EXPECT_EQ(g.coins(), shell::MAX_COINS);
  EXPECT_TRUE(g.app->expectText("mcEarnCoinsContainer.mcEarnCoins.txtCoins", "999999999"));
  EXPECT_TRUE(g.app->expectSave(shell::SAVED_STATE_FILE, "tcoin", "999999999"));
}

TEST(EarnCoins, TheShareButtonSharesThisApplicationsStorePage) {
  struct Row {
    const char* settings;
    const char* link;
  };
  // The rows cover how the two addresses are joined. Empty settings fall back to the built-in
  // pages. A sharer address that already has a query takes u with & instead of ?, and a store
  // address with a query takes id the same way. The last row sets the store page alone, so the
  // built-in sharer stays.
  const Row rows[] = {
      {"",
       "https://velloran.example/"
       "share?u=https%3A%2F%2Fvelloran.example%2Fstore%2Fvelloran%3Fid%3Dair.com.KVT."
       "Velloran"},
      {"[links]\nsharer_page = https://social.example/sharer.php?src=game\nstore_page = "
       "https://shop.example/app\n",
       "https://social.example/"
       "sharer.php?src=game&u=https%3A%2F%2Fshop.example%2Fapp%3Fid%3Dair.com.KVT.Velloran"},
      {"[links]\nstore_page = https://shop.example/details?hl=en\n",
       "https://velloran.example/"
       "share?u=https%3A%2F%2Fshop.example%2Fdetails%3Fhl%3Den%26id%3Dair.com.KVT.Velloran"},
  };
  TempDir dir;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.settings);
    GameOptions o;
    o.settingsFile = dir.path + "/settings.ini";
    // Written before the Game is built, since the path is handed to the application at its start;
    // each row therefore needs a new Game.
    testsupport::writeText(o.settingsFile, row.settings);
    Game g(o);
    g.toHub();
    ASSERT_TRUE(g.app->tap("earnbtn"));
    ASSERT_TRUE(g.app->tap("mcEarnCoinsContainer.mcEarnCoins.mcFBShare.btnFBShare"));
    ASSERT_EQ(g.app->links().opened().size(), 1u);
    EXPECT_EQ(g.app->links().opened()[0], row.link);
  }
}

// ---- Level bonus ----

struct LevelBonus : testing::Test {
  void SetUp() override { g.toHub(); }
  // Stands in for finishing a level: sets the current level and asks for its bonus, without
  // playing anything.
  void complete(int level) {
    g.f().CurrentLvl = level;
    g.root().GivelevelBonus();
  }
  Game g;
};

TEST_F(LevelBonus, EvenLevelsPayOnceAndOddLevelsNothing) {
  complete(2);
  EXPECT_TRUE(g.app->expectVisible("levelBonus", true));
  ASSERT_TRUE(g.app->tap("levelBonus.claim"));
  // The starting 50 plus a bonus of 10.
  EXPECT_EQ(g.coins(), 60);
  EXPECT_TRUE(g.app->expectVisible("levelBonus", false));
  auto rec = readRecord(g.file());
  ASSERT_TRUE(rec);
  auto list = rec->get("_LevelBonusClaimed").array();
  ASSERT_TRUE(list);
  // The list is saved at its full size and indexed by the level number itself: level 2 marks slot
  // 2, while slot 4 stays 0.
  ASSERT_EQ(list->dense.size(), size_t(shell::LEVEL_BONUS_SLOTS));
  EXPECT_EQ(list->dense[2], platform::amf::Value(1));
  EXPECT_EQ(list->dense[4], platform::amf::Value(0));
  EXPECT_EQ(g.fakes.analytics.count("REWARDED_AD-GIFT"), 1);

  complete(2);
  EXPECT_TRUE(g.app->expectVisible("levelBonus", false)) << "a repeat shows nothing";
  for (int odd : {1, 3, 25}) {
    complete(odd);
    EXPECT_TRUE(g.app->expectVisible("levelBonus", false)) << odd;
  }
  EXPECT_EQ(g.coins(), 60);
}

TEST_F(LevelBonus, AnUnclaimedBonusStaysOverTheHubThroughVisitsToTheTitle) {
  complete(4);
  // Two rounds, because an offer kept through one visit could still be lost on the next.
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    ASSERT_TRUE(g.app->tap("game1.home_btn1"));
    ASSERT_TRUE(g.app->expectLabel(".", "Title"));
    ASSERT_TRUE(g.app->tap("Titlecontinue"));
    g.app->frames(2);
    ASSERT_TRUE(g.app->expectLabel(".", "Levels"));
    EXPECT_TRUE(g.app->expectVisible("levelBonus", true));
  }
  ASSERT_TRUE(g.app->tap("levelBonus.claim"));
  EXPECT_EQ(g.coins(), 60);
  auto rec = readRecord(g.file());
  ASSERT_TRUE(rec && rec->get("_LevelBonusClaimed").array());
  EXPECT_EQ(rec->get("_LevelBonusClaimed").array()->dense[4], platform::amf::Value(1));
  ASSERT_TRUE(g.app->tap("game1.home_btn1"));
  ASSERT_TRUE(g.app->tap("Titlecontinue"));
  g.app->frames(2);
  EXPECT_TRUE(g.app->expectVisible("levelBonus", false)) << "claimed: not offered again";
  EXPECT_EQ(g.coins(), 60);
}

// The offer is only claimed: whatever else the panel drew to be pressed (a close, a video button)
// took the press and did nothing, the panel staying up over the hub.
TEST_F(LevelBonus, TheOfferedPanelTakesPressesOnItsClaimAlone) {
  complete(2);
  ASSERT_TRUE(g.app->expectVisible("levelBonus", true));
  auto panel = g.root().rootClip()->findQuiet("levelBonus");
  ASSERT_TRUE(panel);
  std::vector<std::string> pressable;
  // A std::function rather than auto, because the lambda calls itself through this name, which it
  // captures by reference.
  std::function<void(const platform::DisplayObject&, const std::string&)> walk =
      [&](const platform::DisplayObject& o, const std::string& path) {
        if (!o.visible()) return;
        // The panel's own root is left out; only named parts inside it are asked whether a press
        // would reach them. Hidden parts were skipped above together with everything under them.
        if (path != "levelBonus" && g.app->session().expectTappable(path, true)) pressable.push_back(path);
        if (auto* c = o.asContainer())
          for (const auto& ch : c->children())
            if (!ch->name().empty() && ch->name() != "_") walk(*ch, path + "." + ch->name());
      };
  walk(*panel, "levelBonus");
  EXPECT_EQ(pressable, std::vector<std::string>{"levelBonus.claim"});
  ASSERT_TRUE(g.app->tap("levelBonus.claim"));
  EXPECT_TRUE(g.app->expectVisible("levelBonus", false));
  EXPECT_EQ(g.coins(), 60);
}

TEST_F(LevelBonus, TheClaimMarksTheOfferedLevel) {
  complete(6);
  // Level 7 is odd and offers nothing, but it moves CurrentLvl on. A claim that marked the current
  // level would set slot 7 and leave 6 open to be claimed again.
  complete(7);  // finished while the panel for 6 waits
  ASSERT_TRUE(g.app->tap("levelBonus.claim"));
  EXPECT_EQ(g.f()._LevelBonusClaimed[6], 1);
  EXPECT_EQ(g.f()._LevelBonusClaimed[7], 0);
  EXPECT_FALSE(g.app->tap("levelBonus.claim")) << "the panel is gone";
  EXPECT_EQ(g.coins(), 60);
}

// ---- Update reward ----

TEST(UpdateReward, ShownAndPaidOnceWhenTheAnnouncedVersionRuns) {
  TempDir dir;
  {
    Game g(at(dir.path));
    g.toTitle();
    // Prepares a player who pressed the update button: the flag is set both in memory and in the
    // record, then written to the folder that the later runs share.
    g.f().IsUpdateClicked = true;
    g.root().savedState().set("IsUpdateClicked", true);
    g.root().storeData1();
  }
  struct Case {
    const char* remote;  // "" = no version heard of in the run; "=" = the running version
    bool shown;
  };
  // A run that never hears of a version, one that hears of a newer one, then the announced one.
  for (auto c : {Case{"", false}, Case{"9.9.9", false}, Case{"=", true}}) {
    Game g(at(dir.path));
    g.toTitle();
    if (*c.remote) {
      g.f().version1 = std::string(c.remote) == "=" ? g.f().CurrentVer : c.remote;
      g.f().hasVersion1 = true;
    }
    // The version has to be known before the hub is reached, so the run stops at the title, sets
    // the fields and then goes on, instead of using toHub.
    g.arriveAtHub();
    EXPECT_TRUE(g.app->expectVisible("rewardPanel", c.shown)) << c.remote;
    // The first two runs end here with the flag still saved, which is what lets the third one pay:
    // 50 + 50 = 100.
    if (!c.shown) continue;
    ASSERT_TRUE(g.app->tap("rewardPanel.claim"));
    EXPECT_EQ(g.coins(), 100);
    EXPECT_TRUE(g.app->expectVisible("rewardPanel", false));
    EXPECT_TRUE(g.app->expectText("game1.time_pnl.txtCoins", "100"));
    EXPECT_TRUE(g.app->expectSave(shell::SAVED_STATE_FILE, "IsUpdateClicked", "false"));
    EXPECT_TRUE(g.app->expectSave(shell::SAVED_STATE_FILE, "tcoin", "100"));
  }
  // The same version once more: the claim cleared the saved flag, so the panel stays away and the
  // balance is just the 100 that was loaded.
  Game again(at(dir.path));
  again.toTitle();
  again.f().version1 = again.f().CurrentVer;
  again.f().hasVersion1 = true;
  again.arriveAtHub();
  EXPECT_TRUE(again.app->expectVisible("rewardPanel", false));
  EXPECT_EQ(again.coins(), 100);
}

// ---- Three-game selection ----

TEST(GameSelection, LockedTilesSendThePlayerToPayAndOpenOnPayment) {
  TempDir dir;
  {
    Game g(at(dir.path));
    g.toHub();
    EXPECT_TRUE(g.app->expectFrame("mcGame2.lock1", 1));
    EXPECT_TRUE(g.app->expectFrame("mcGame3.lock1", 1));
    EXPECT_TRUE(g.app->expectVisible("mcGame2", false)) << "games without content stay off the hub";
    EXPECT_TRUE(g.app->expectVisible("mcGame3", false));

    // Called directly because the tile is hidden. With 50 coins the player cannot pay, so the
    // panel shows frame 2 and confirming leads to the earn-coins panel instead of unlocking.
    g.eco().games.selectGame(2);
    EXPECT_TRUE(g.app->expectVisible("mcGameSelectionContainer", true));
    EXPECT_TRUE(g.app->expectFrame("mcGameSelectionContainer.mcGameSelection", 2));
    ASSERT_TRUE(g.app->tap("mcGameSelectionContainer.mcGameSelection.btnConfirm"));
    EXPECT_TRUE(g.app->expectVisible("mcGameSelectionContainer", false));
    EXPECT_EQ(g.f().selectedState, shell::GAME_ENTRY_EARN_COINS);
    EXPECT_TRUE(g.app->expectVisible("mcEarnCoinsContainer", true));
    ASSERT_TRUE(g.app->tap("mcEarnCoinsContainer.mcEarnCoins.btnClose"));

    g.f().totalCoins = 300;
    g.eco().games.selectGame(3);
    EXPECT_TRUE(g.app->expectFrame("mcGameSelectionContainer.mcGameSelection", 3));
    // Closing with enough coins buys nothing; the unlock costs 250 and needs the confirm below,
    // which turns 300 into 50.
    ASSERT_TRUE(g.app->tap("mcGameSelectionContainer.mcGameSelection.btnClose"));
    EXPECT_EQ(g.coins(), 300);
    EXPECT_TRUE(g.app->expectFrame("mcGame3.lock1", 1));

    g.eco().games.selectGame(3);
    ASSERT_TRUE(g.app->tap("mcGameSelectionContainer.mcGameSelection.btnConfirm"));
    EXPECT_EQ(g.coins(), 50);
    EXPECT_TRUE(g.app->expectSave(shell::SAVED_STATE_FILE, "isZembrelOpened", "true"));
    EXPECT_TRUE(g.app->expectFrame("mcGame3.lock1", 2));
    EXPECT_TRUE(g.app->expectVisible("mcGame3.lock1", false));
    // Paying for one game must leave the lock of the other alone.
    EXPECT_TRUE(g.app->expectFrame("mcGame2.lock1", 1));

    // Game 2 opens here without a purchase, through the completion call, and its flag goes to the
    // file as the bought one did.
    g.root().QuorrelFin();
    EXPECT_TRUE(g.app->expectFrame("mcGame2.lock1", 2));
    EXPECT_TRUE(g.app->expectSave(shell::SAVED_STATE_FILE, "isQuorrelCompleted", "true"));
  }
  Game g(at(dir.path));
  g.toHub();
  EXPECT_TRUE(g.app->expectFrame("mcGame2.lock1", 2)) << "the flags survive a restart";
  EXPECT_TRUE(g.app->expectFrame("mcGame3.lock1", 2));
}

TEST(GameSelection, AGainInTheUnlockStateReopensThePanelOnItsEnoughFrame) {
  Game g;
  g.toHub();
  // One video short of the price: 245 + 5 = 250.
  g.f().totalCoins = 245;
  g.eco().games.selectGame(2);
  ASSERT_TRUE(g.app->tap("mcGameSelectionContainer.mcGameSelection.btnConfirm"));
  watchVideo(g);
  EXPECT_TRUE(g.app->expectVisible("mcEarnCoinsContainer", false));
  EXPECT_TRUE(g.app->expectVisible("mcGameSelectionContainer", true));
  EXPECT_TRUE(g.app->expectFrame("mcGameSelectionContainer.mcGameSelection", 1));
  // Unlike a challenge entry, reaching the price does not pay by itself. The gain only brings the
  // selection back, and the 250 coins go on this second confirm.
  ASSERT_TRUE(g.app->tap("mcGameSelectionContainer.mcGameSelection.btnConfirm"));
  EXPECT_EQ(g.coins(), 0);
  EXPECT_TRUE(g.f().isFernwickOpened);
}

}  // namespace
}  // namespace economytest
