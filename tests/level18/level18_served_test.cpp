// Level 18 comes from the storage server: its walkthrough plays against a real server, which
// serves the package once; the download is verified against the digest built into the program.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/testkit/level_visits.h"
#include "support/case_names.h"
#include "support/served_game.h"

namespace level18test {
namespace {

using testsupport::ServedGame;

// The level after a first start, in its first scene; null where the game did not get there.
engine::Agamecontainer* entered(ServedGame& g) {
  return g.app->bootResult() && g.enterLevel(18) ? g.level() : nullptr;
}

TEST(Level18Served, PlaysFromTheHubToTheEndByPlay) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(18));
  // Once for the play, once more for the look at the title afterwards.
  EXPECT_EQ(g.requestsFor("/levels/Cryptwork18.pkg"), 2);
}

// Both Magic Sticks in the record while the level had not yet ended (the game closed between the
// second Stick's landing and the ending it starts): Continue comes back to main11, whose open door
// finds both taken and ends the level there.
TEST(Level18Served, ContinueWithBothMagicSticksSavedEndsThroughTheDoor) {
  ServedGame g;
  engine::Agamecontainer* level = entered(g);
  ASSERT_NE(level, nullptr);
  g.app->runtime().dispatch([&] {
    auto& save = level->sharedobj;
    for (const char* f : {"puzzlesolved82", "obj_taken55", "obj_taken56"}) save.set(f);
    save.setText("labelname", "main11");
    save.markSaved();
  });
  ASSERT_TRUE(g.continueLevel(18));
  EXPECT_TRUE(g.app->runScript(R"(wait-until game1.gameMc label cong within 5000
settle
expect save veskel18.conf empty
expect save 02-cryptworkle.conf numLevelCompleted 18
)"));
}

// zoom63's move challenge waits for its board: arrivals before zoom25's clue is seen neither offer
// nor spend it; the first arrival once the board is awake offers it, and a later one does not.
TEST(Level18Served, TheMoveChallengeIsOfferedOnTheFirstArrivalOnceItsBoardIsAwake) {
  ServedGame g;
  engine::Agamecontainer* level = entered(g);
  ASSERT_NE(level, nullptr);
  auto arrive = [&] {
    g.app->runtime().dispatch([&] { level->timeline().goTo("main3"); });
    g.app->runtime().dispatch([&] { level->timeline().goTo("zoom63"); });
    return g.app->runScript("settle\nframes 2");
  };
  auto offered = [&] { return g.app->runScript("expect game1.gameMc.challenge_mc visible yes"); };
  for (int visit = 1; visit <= 2; ++visit) {
    ASSERT_TRUE(arrive());
    EXPECT_FALSE(offered()) << "asleep, visit " << visit;
    EXPECT_FALSE(level->sharedobj.flag("chall_var3")) << "the offer is not spent, visit " << visit;
  }
  g.app->runtime().dispatch([&] { level->sharedobj.set("puzzlesolved25"); });
  ASSERT_TRUE(arrive());
  EXPECT_TRUE(offered());
  EXPECT_TRUE(level->sharedobj.flag("chall_var3"));
  ASSERT_TRUE(g.app->runScript("tap game1.gameMc.challenge_mc.ignore_btn\nsettle"));
  ASSERT_TRUE(arrive());
  EXPECT_FALSE(offered()) << "offered once";
}

// The words the close-ups and item views draw of their own (a waiting panel's sign, the keyhole's
// word, an item view's note) read in the player's language from the first arrival.
TEST(Level18Served, TheViewsOwnWordsAreInThePlayersLanguage) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  ASSERT_TRUE(g.app->runScript(app::toHubScript(2)));
  ASSERT_TRUE(g.app->runScript(app::enterLevelScript(18)));
  engine::Agamecontainer* level = g.level();
  ASSERT_NE(level, nullptr);
  for (const auto& [view, clip] : std::map<std::string, std::string>{{"zoom2", "puzz2_unarmed"},
                                                                     {"zoom3", "lockword"},
                                                                     {"zoom34", "puzz34_unarmed"},
                                                                     {"iner1", "lookonly"}}) {
    g.app->runtime().dispatch([&] { level->timeline().goTo(view); });
    EXPECT_TRUE(g.app->runScript("settle\nexpect game1.gameMc." + clip + " label arabic"))
        << view << " " << clip;
  }
}

// A close-up shows the neighbours its picture holds at its edge as they stand, taking no tap there:
// room 1's sun lock drew the moon lock beside it shut once open. A lock whose wheels the stage cuts
// there shows none (cut, their digits read as others); one whole on the stage keeps them.
TEST(Level18Served, ACloseUpShowsItsNeighboursAsTheyStand) {
  ServedGame g;
  engine::Agamecontainer* level = entered(g);
  ASSERT_NE(level, nullptr);
  struct Case {
    const char* scene;
    const char* view;
    bool open;
    const char* neighbour;
    int frame;
    const char* wheels;
  } cases[] = {
      {"main1", "zoom4", true, "puzz3", 10, "no"},
      {"main1", "zoom4", false, "puzz3", 1, "no"},
      {"main2", "zoom16", false, "puzz24", 1, "no"},
      {"main2", "zoom27", false, "puzz24", 1, "yes"},
  };
  for (const auto& c : cases) {
    const std::string flag = std::string("puzzlesolved") + (c.neighbour + 4);
    g.app->runtime().dispatch([&] {
      level->sharedobj.set(flag, c.open);
      level->timeline().goTo(c.scene);
    });
    g.app->runtime().dispatch([&] { level->timeline().goTo(c.view); });
    const std::string nb = std::string("game1.gameMc.") + c.neighbour;
    EXPECT_TRUE(g.app->runScript("settle\nexpect " + nb + " visible yes\nexpect " + nb + " frame " +
                                 std::to_string(c.frame) + "\nexpect " + nb + " tappable no\nexpect " + nb +
                                 ".q1 seen " + c.wheels))
        << c.view << " " << c.neighbour << " " << c.frame;
  }
}

// The variants, each from a first start: the boards skipped (and with them the offers and the trap);
// both offers declined; the trap failed until its skip; leave and Continue before each scene's part,
// from each item view, during the crossing and with one Magic Stick taken.
class Level18Variants : public ::testing::TestWithParam<std::map<std::string, std::string>> {};

TEST_P(Level18Variants, PlayToTheEnd) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(18, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Variants, Level18Variants,
                         ::testing::Values(std::map<std::string, std::string>{{"mode", "skip"}},
                                           std::map<std::string, std::string>{{"decline", "yes"}},
                                           std::map<std::string, std::string>{{"traps", "fail"}},
                                           std::map<std::string, std::string>{{"leave", "yes"}}),
                         testsupport::CaseName());

}  // namespace
}  // namespace level18test
