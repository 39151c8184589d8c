#pragma once
// Contact sheets: pages of every screen of a level (its title and instructions, every label in a
// new game and again with every flag of its tables recorded, its pause and sound panels and its
// completion panel) or of the shell's own screens, each picture named under it, in one language.
// The game is played headless as the walkthroughs play it.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/testkit/session.h"
#include "platform/sdl/text_check.h"

namespace app {

struct ContactSheetRequest {
  std::optional<int> level;  // empty: the shell's screens
  int language = 1;          // picker position, 1 = english
  std::string outputDir;     // pages go to OUTPUT/contact-<level|shell>-<language>-NN.png
  // Texts only: each screen is checked in every language, switched in place as the language page
  // switches it, on one visit played in `language`.
  bool everyLanguage = false;
};

// "shell" or a level number 1..25; empty with `error` set otherwise.
std::optional<ContactSheetRequest> parseContactSheetTarget(const std::string& what, std::string& error);
// A language key ("arabic"), a two-letter code ("ar") or a picker position ("2"); nullopt when it
// is none of them.
std::optional<int> languageFromName(const std::string& name);

// Plays `session` (booted, on the shipped game) through the screens and writes the pages. Steps
// that fail are reported on `log` and skipped; the outcome fails when any did or no page was
// written. `written` receives the page files.
Outcome writeContactSheets(Session& session, const ContactSheetRequest& request, std::ostream& log,
                           std::vector<std::string>& written);

// A text problem on one screen of the sheets (the screen named as under its picture).
struct TextFinding {
  std::string screen;
  platform::TextProblem problem;
  int language = 1;  // picker position of the language it was found in
};

// Plays `session` through the same screens as writeContactSheets, checking the texts of each
// instead of drawing it; what is wrong goes to `found`. The outcome fails as the sheets' does
// (a step that fails, no screen reached), not for what is found.
// With `shown`, every text set on each screen is listed too (its problem empty).
Outcome checkContactSheetTexts(Session& session, const ContactSheetRequest& request, std::ostream& log,
                               std::vector<TextFinding>& found, std::vector<TextFinding>* shown = nullptr);

// A part of a scene that hiding would take away from the room: a close-up's hot-spot, or an
// object a hide or show row of the view names, that draws what a player sees. A room is a
// painting and a hot-spot a place on it, so hiding the place must leave the painting whole. The
// items lying on the scene and what goes because the player took an item (a row waiting on a
// pick-up's flag) are the story's, and the ways to other scenes are controls: neither is found.
struct PaintFinding {
  std::string screen;
  std::string path;  // from the level's timeline
};

// Plays `session` through the sheets' screens, looking on every scene for such parts; the outcome
// fails as the sheets' does, not for what is found.
Outcome checkContactSheetPaintings(Session& session, const ContactSheetRequest& request, std::ostream& log,
                                   std::vector<PaintFinding>& found);

}  // namespace app
