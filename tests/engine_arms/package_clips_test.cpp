// The package clips' behaviours: hint and video buttons, page navigators, clips hidden at start,
// and the language rows.
#include "engine/arms/package_clips.h"

#include "arms_harness.h"

namespace armstest {
namespace {

TEST_F(ArmsTest, HintButtonShowsItsPanelFrameInTheCurrentLanguageForFree) {
  play();
  save().set("i11_hit");
  go("zoom7");
  const int coins = root->coins;
  EXPECT_FALSE(visible("mcHint_03.mcCoinCount"));
  ASSERT_TRUE(tap("mcHint_03"));
  EXPECT_TRUE(visible("mcHintContainer"));
  EXPECT_EQ(frameOf("mcHintContainer"), 3);
  EXPECT_EQ(clipAt("mcHintContainer.mcTranslationText")->currentLabel(), "french");
  EXPECT_EQ(root->coins, coins);
  ASSERT_TRUE(tap("mcHintContainer"));
  EXPECT_FALSE(visible("mcHintContainer"));
  // A press beside the panel closes it as well; one on the button shows it and leaves it open.
  ASSERT_TRUE(tap("mcHint_03"));
  EXPECT_TRUE(visible("mcHintContainer"));
  rt.input().pointerDown(790, 10);
  rt.input().pointerUp(790, 10);
  EXPECT_FALSE(visible("mcHintContainer"));
  // The button toggles its own hint: a second press on it shuts what the first opened.
  ASSERT_TRUE(tap("mcHint_03"));
  EXPECT_TRUE(visible("mcHintContainer"));
  ASSERT_TRUE(tap("mcHint_03"));
  EXPECT_FALSE(visible("mcHintContainer"));
  // Left open, the hint goes with its view: the next view (back in the scene) shows none.
  ASSERT_TRUE(tap("mcHint_03"));
  go("main1");
  EXPECT_FALSE(visible("mcHintContainer"));
  go("zoom7");
  EXPECT_FALSE(visible("mcHintContainer"));

  // The words follow the language at the moment of the press; another button switches the hint.
  root->language = "german";
  go("zoom65");
  ASSERT_TRUE(tap("mcHint_34"));
  EXPECT_EQ(frameOf("mcHintContainer"), 34);
  // Frame 34 carries words of its own: the clip turned to the language is that frame's, not the
  // one the panel showed before.
  ASSERT_TRUE(clipAt("mcHintContainer.mcTranslationText"));
  EXPECT_EQ(clipAt("mcHintContainer.mcTranslationText")->symbol()->name, "HintWord34");
  EXPECT_EQ(clipAt("mcHintContainer.mcTranslationText")->currentLabel(), "german");
  ASSERT_TRUE(tap("mcHintContainer"));
  root->language = "french";
  go("zoom7");
  ASSERT_TRUE(tap("mcHint_03"));
  EXPECT_EQ(clipAt("mcHintContainer.mcTranslationText")->symbol()->name, "Caption");
  EXPECT_EQ(clipAt("mcHintContainer.mcTranslationText")->currentLabel(), "french");
}

TEST_F(ArmsTest, VideoButtonsAskForTheirPuzzleVideoByTagAndByClass) {
  play();
  go("zoom65");
  EXPECT_EQ(clipAt("mcVideo_01.txt")->currentLabel(), "french");
  ASSERT_TRUE(tap("mcVideo_01"));
  go("zoom67");
  ASSERT_TRUE(tap("mcVideo_03"));
  EXPECT_EQ(root->calls, (std::vector<std::string>{"skippuzzlefun 1 1", "skippuzzlefun 1 3"}));
}

TEST_F(ArmsTest, PackageShownWithoutAControllerLeavesItsButtonsInert) {
  rt.dispatch([&] {
    auto top = levelDomain->instantiateRoot();
    auto gameMc = std::dynamic_pointer_cast<platform::Clip>(top->find("gamecontainer.gameMc"));
    rt.stage().addChild(gameMc);
    gameMc->goTo("zoom65");
    gameMc->stop();
  });
  auto gameMc = std::dynamic_pointer_cast<platform::Clip>(rt.stage().child("gameMc"));
  ASSERT_TRUE(gameMc);
  auto btn = gameMc->findQuiet("mcVideo_01");
  ASSERT_TRUE(btn);
  EXPECT_FALSE(btn->hasListeners("press"));
  EXPECT_FALSE(gameMc->findQuiet("mcHint_34")->hasListeners("press"));
}

TEST_F(ArmsTest, NavigatorTurnsThreePagesAndHidesTheArrowAtEachEnd) {
  play();
  go("zoom67");
  auto arrows = [&] { return std::pair{visible("book.nav.btnLeft"), visible("book.nav.btnRight")}; };
  EXPECT_EQ(frameOf("book"), 1);
  EXPECT_EQ(arrows(), (std::pair{false, true}));
  ASSERT_TRUE(tap("book.nav.btnRight"));
  EXPECT_EQ(frameOf("book"), 2);
  EXPECT_EQ(arrows(), (std::pair{true, true}));
  ASSERT_TRUE(tap("book.nav.btnRight"));
  EXPECT_EQ(frameOf("book"), 3);
  EXPECT_EQ(arrows(), (std::pair{true, false}));
  ASSERT_TRUE(tap("book.nav.btnLeft"));
  EXPECT_EQ(frameOf("book"), 2);
  rt.advanceFrames(5);
  EXPECT_EQ(frameOf("book"), 2) << "the pages stand still";

  // One page: no left arrow, and the right one does nothing.
  EXPECT_FALSE(visible("leaflet.nav.btnLeft"));
  EXPECT_TRUE(visible("leaflet.nav.btnRight"));
  ASSERT_TRUE(tap("leaflet.nav.btnRight"));
  EXPECT_EQ(frameOf("leaflet"), 1);
}

TEST_F(ArmsTest, HiddenAtStartClipStopsAndHidesItself) {
  play();
  go("zoom67");
  EXPECT_FALSE(visible("secret"));
  int f = frameOf("secret");
  rt.advanceFrames(3);
  EXPECT_EQ(frameOf("secret"), f);
}

TEST(PackageClips, EveryShippedClassAndTagIsRegistered) {
  platform::BehaviourRegistry reg;
  engine::arms::registerPackageClips(reg);
  for (const char* tag : {"VideoButton", "HintButton", "PageNavigator", "HiddenAtStart"})
    EXPECT_TRUE(reg.hasTag(tag));
  for (const char* cls :
       {"Symbol2copy16_844", "Symbol38_145",      "mcNavigationparent_1051", "playcopy6_960",
        "playcopy_635",      "Symbol2_112",       "Symbol2copy2_612",        "mcNavigationparent_218",
        "playcopy_466",      "Symbol2copy14_504", "Symbol2copy10_688",       "asdfslf_495",
        "Symbol2_585",       "Symbol11_112",      "Symbol2copy16_602",       "Symbol2copy18_642",
        "Symbol2copy4_418",  "Symbol2copy32_506", "playcopy13_384",          "Symbol2copy5_611",
        "Symbol37_149"}) {
    EXPECT_TRUE(reg.hasClass(cls)) << cls;
  }
}

// Every clip carrying language frames that is shown on the timeline.
void translatedOnScreen(const platform::DisplayObject& obj, std::vector<const platform::Clip*>& out) {
  if (!obj.visible()) return;
  if (auto* c = obj.asClip(); c && c->hasLabel("english") && c->hasLabel("vietnamese")) out.push_back(c);
  if (auto* box = obj.asContainer()) {
    for (const auto& ch : box->children()) translatedOnScreen(*ch, out);
  }
}

TEST_F(ArmsTest, SwitchingTheLanguageChangesEveryTranslatedClipOnScreen) {
  auto& lvl = play();
  for (const char* view : {"zoom65", "zoom67"}) {
    go(view);
    if (std::string(view) == "zoom65") {
      ASSERT_TRUE(tap("skip_btn"));  // the panel's confirm page is translated too
    }
    for (const char* lang : {"german", "turkish"}) {
      root->language = lang;
      rt.dispatch([&] { lvl.LanguageFun(); });
      std::vector<const platform::Clip*> shown;
      translatedOnScreen(tl(), shown);
      ASSERT_FALSE(shown.empty());
      for (const auto* c : shown) EXPECT_EQ(c->currentLabel(), lang) << view << ": " << c->path();
    }
  }
}

}  // namespace
}  // namespace armstest
