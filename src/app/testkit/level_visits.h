#pragma once
// What a visit of every view of a hosted level walks through: the labels of its timeline and the
// flags its tables name, and the scripts that bring a fresh game from its first start onto the hub
// and into a level. The strict smoke test and the contact sheets both use them.
#include <set>
#include <string>
#include <vector>

#include "platform/core/clip.h"

namespace engine {
class Views;
namespace arms {
class Arms;
}
}  // namespace engine

namespace app {

// Labels of the engine's own screens, which a visit does not move to: their buttons lead into or
// out of play.
bool isEntryOrEndingScreen(const std::string& label);

// The labels to visit, in timeline order.
std::vector<std::string> visitLabels(const platform::Clip& timeline);

// The label of level `level` whose arrival sends the player back to the map ("" if none): a visit
// leaves it out of its passes and goes there once, last, since nothing of the level is left after.
// Its leaving is the level's own code, so no table of the level says it.
std::string leavingLabel(int level);

// Every flag the level's tables set or test: the state of a level with all its puzzles, drops,
// pick-ups and clues recorded.
std::set<std::string> tableFlags(const engine::Views& v, const engine::arms::Arms* arms = nullptr);

// Walkthrough text from a first start through the language page (picker position `language`, 1 =
// english) onto the hub.
std::string toHubScript(int language = 1);
// Walkthrough text from the hub through the hub's pages onto the level's title ("start").
std::string openLevelScript(int level);
// From the level's title through its instructions into its first scene; an intro plays through.
std::string playFromTitleScript();
// Both: from the hub into the level's first scene.
std::string enterLevelScript(int level);

}  // namespace app
