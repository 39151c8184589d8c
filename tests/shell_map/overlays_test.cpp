// Panels shown over a level end with it: Home takes the pause popup, the walkthrough question and
// the challenge payment panel away with the level, so none covers the map, the next level's title
// or its play.
#include <gtest/gtest.h>

#include "support/level_test.h"

namespace maptest {
namespace {

// Script text whose includes resolve from the walkthrough folder.
::testing::AssertionResult run(app::TestApp& t, const std::string& script) {
  return app::TestApp::wrap(t.walkthrough().runText(script, "<test>", testsupport::walkthroughPath("")));
}

TEST(Overlays, WhatALevelOpenedEndsWithItsHome) {
  struct Case {
    const char* what;
    std::function<void(app::TestApp&)> open;
    std::string panel;
  };
  bool answered = false;
  const std::vector<Case> cases = {
      {"the pause popup", [](app::TestApp& t) { ASSERT_TRUE(run(t, "deactivate\nactivate\n")); },
       "game1.popupmc"},
      {"the walkthrough question",
       [](app::TestApp& t) { testsupport::shippedShellApp(t.session())->root()->WalkThroughfun(1); },
       "promoyes"},
      {"the challenge payment panel, with no coins",
       [&answered](app::TestApp& t) {
         testsupport::shippedShellApp(t.session())->root()->setTotalCoins(0);
         testsupport::shippedLevelMap(t.session())->challPuzzle([&answered](bool) { answered = true; });
       },
       "mcChallengePuzzle"},
  };
  const std::string home = "tap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn\nsettle\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    app::TestApp t(testsupport::shippedGameSession());
    ASSERT_TRUE(t.bootResult());
    ASSERT_TRUE(run(t, testsupport::enterLevelScript("level01")));
    c.open(t);
    ASSERT_TRUE(t.expectVisible(c.panel, true));
    ASSERT_TRUE(run(t, home + "expect . label Levels\n"));
    auto panel = t.find(c.panel);
    EXPECT_FALSE(panel && panel->visible()) << "over the map";
    ASSERT_TRUE(run(t, "include level01/enter.walk\n"));
    EXPECT_TRUE(t.expectVisible(c.panel, false)) << "over the next title";
    ASSERT_TRUE(run(t, "tap game1.gameMc.btnContinue\nsettle\n"));
    EXPECT_TRUE(t.expectVisible(c.panel, false)) << "over play";
  }
  EXPECT_FALSE(answered) << "a request of a level that is gone is never answered";
}

}  // namespace
}  // namespace maptest
