#pragma once
// A level's boards asleep until a clue, played in the real shell: each says so on its
// `<clip>_unarmed` sign while it sleeps and says nothing once its clue wakes it, in the player's
// language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/testkit/level_visits.h"
#include "support/served_game.h"

namespace testsupport {

struct Sleeper {
  std::string view, clip, clue;  // the board's close-up, its clip, the flag that wakes it
};

// On each board's close-up while its clue is unset, its sign is seen and its skip hidden; once the
// clue is set, the skip shows and the sign is gone. `shot` names the screenshots ("l15").
inline testing::AssertionResult sleepersWakeAtTheirClue(ServedGame& g, const std::vector<Sleeper>& sleepers,
                                                        const std::string& shot) {
  auto go = [&g](const std::string& label) {
    g.app->runtime().dispatch([&] { g.level()->timeline().goTo(label); });
  };
  for (const auto& s : sleepers) {
    const std::string sign = "game1.gameMc." + s.clip + "_unarmed";
    go(s.view);
    if (auto r = g.app->runScript("settle\nexpect " + sign +
                                  " seen yes\nexpect game1.gameMc.skip_btn visible no\n" + "screenshot " +
                                  shot + "-" + s.view + "-asleep.png");
        !r)
      return r << " (" << s.view << ", asleep)";
    g.level()->sharedobj.set(s.clue);
    go("main1");
    go(s.view);
    if (auto r = g.app->runScript("settle\nexpect " + sign +
                                  " visible no\nexpect game1.gameMc.skip_btn visible yes");
        !r)
      return r << " (" << s.view << ", awake)";
    g.level()->sharedobj.set(s.clue, false);
  }
  return testing::AssertionSuccess();
}

// A first start in Arabic (the language page's second button): each sleeping board's sign stands
// on the player's language.
inline testing::AssertionResult sleeperSignsReadInArabic(int level, const std::vector<Sleeper>& sleepers,
                                                         const std::string& shot) {
  ServedGame g;
  if (!g.app->bootResult()) return testing::AssertionFailure() << "the game did not start";
  if (auto r = g.app->runScript(app::toHubScript(2)); !r) return r;
  if (auto r = g.app->runScript(app::enterLevelScript(level)); !r) return r;
  for (const auto& s : sleepers) {
    g.app->runtime().dispatch([&] { g.level()->timeline().goTo(s.view); });
    if (auto r = g.app->runScript("settle\nexpect game1.gameMc." + s.clip +
                                  "_unarmed label arabic\nscreenshot " + shot + "-" + s.view + "-arabic.png");
        !r)
      return r << " (" << s.view << ")";
  }
  return testing::AssertionSuccess();
}

}  // namespace testsupport
