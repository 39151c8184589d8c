#pragma once
// The real shell and packages with level 3 hosted, standing in play on main1 after a new game.
#include <gtest/gtest.h>

#include <string>

#include "levels/level03/agamecontainer3.h"
#include "support/level_test.h"
#include "support/shell_support.h"

namespace level03test {

using testsupport::walkthroughPath;

inline const char* ENTER_LEVEL = R"(
wait-until . label Title within 20000
tap Titlecontinue
tap langPicker.l1
tap Titlecontinue
set L game1.gameMc
include level03/enter.walk
tap game1.gameMc.btnPlay
tap game1.gameMc.backbtn
wait-until game1.gameMc label main1 within 5000
settle
)";

// Home to the map, back in and Continue.
// Home, then Continue; RESUME stops right after the press, for a resume into a story that plays on
// by itself (a settle would wait for its end).
inline const char* RESUME = R"(
tap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn
settle
include level03/enter.walk
tap game1.gameMc.btnContinue
)";
inline const std::string RELOAD = std::string(RESUME) + "settle\n";

class Level03Test : public testsupport::HostedLevelTest<levels::level03::Agamecontainer3> {
 protected:
  Level03Test() : HostedLevelTest(ENTER_LEVEL, "set L game1.gameMc\n") {}

  // An item flown into the strip as a pick-up would, under level 3's pick-up flag.
  testing::AssertionResult give(int item) { return HostedLevelTest::give(item, "obj" + std::to_string(item) + "_taken"); }
};

}  // namespace level03test
