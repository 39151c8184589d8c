#pragma once
// The real shell and packages with level 5 hosted, standing in play on main1 after a new game.
#include <gtest/gtest.h>

#include <string>

#include "engine/agamecontainer.h"
#include "levels/level05/level05_data.h"
#include "support/level_test.h"
#include "support/shell_support.h"

namespace level05test {

using testsupport::walkthroughPath;

// Into level 5 in the language picked with `langPicker.l<N>` (1: English).
inline std::string enterLevel(int language) {
  return "wait-until . label Title within 20000\ntap Titlecontinue\ntap langPicker.l" +
         std::to_string(language) +
         "\ntap Titlecontinue\ntap game1.L2\ninclude level05/enter.walk\ntap game1.gameMc.btnPlay\n"
         "tap game1.gameMc.backbtn\nwait-until game1.gameMc label main1 within 5000\nsettle\n";
}

// Home, then Continue; RESUME stops right after the press, for a resume into a story that plays on
// by itself (a settle would wait for its end).
inline const char* RESUME = R"(
tap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn
settle
include level05/enter.walk
tap game1.gameMc.btnContinue
)";
inline const std::string RELOAD = std::string(RESUME) + "settle\n";

class Level05Test : public testsupport::HostedLevelTest<engine::Agamecontainer> {
 protected:
  explicit Level05Test(int language = 1) : HostedLevelTest(enterLevel(language), "set L game1.gameMc\n") {}

  // An item flown into the strip as a pick-up would, its pick-up flag set.
  testing::AssertionResult give(int item) {
    app.runtime().dispatch(
        [&] { level()->views().strip.clickFunction(item, "obj" + std::to_string(item) + "_taken"); });
    return run("settle");
  }
  void set(std::initializer_list<const char*> flags) {
    for (const char* f : flags) save().set(f);
  }
  std::string label() { return timeline().currentLabel(); }
};

}  // namespace level05test
