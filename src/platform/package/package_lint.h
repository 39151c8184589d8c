#pragma once
// Content rules that a package must meet beyond being readable. Run over every shipped package
// by the test suite; each issue names the rule that produced it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/package/package_model.h"

namespace platform {

namespace lint_rule {
inline constexpr const char* SPAN = "span";                        // frame references inside the timeline
inline constexpr const char* LABEL_PER_FRAME = "label-per-frame";  // at most one label on a frame
inline constexpr const char* SIBLING_NAME = "sibling-name";        // no two children of one name on a frame
inline constexpr const char* UNKNOWN_SYMBOL = "unknown-symbol";    // placements and the root name symbols
inline constexpr const char* UNKNOWN_SOUND = "unknown-sound";      // frame sounds name package sounds
inline constexpr const char* RECURSION = "recursion";              // no clip contains itself
inline constexpr const char* ANCHOR = "anchor";                    // anchors span every play frame
inline constexpr const char* LANGUAGE_FRAMES = "language-frames";  // translated clips carry all 17 keys
inline constexpr const char* CAPTION = "caption";                  // translated clips have every text
inline constexpr const char* FRAME_MINIMUM = "frame-minimum";      // configured minimum frame counts
inline constexpr const char* LEVEL_ROOT = "level-root";            // root > gamecontainer > gameMc
inline constexpr const char* LEVEL_FIRST_FRAME =
    "level-first-frame";                         // timeline frame 1: no label, no behaviour
inline constexpr const char* LAYOUT = "layout";  // text fits its box; no overhang, no partial overlap
inline constexpr const char* HOT_SPOT_LABEL = "hot-spot-label";  // a close-up's hot-spot carries no caption
inline constexpr const char* WORD = "word";  // words in the art come from the caption table
inline constexpr const char* FRAME_LABEL_WORD =
    "frame-label-word";                              // no word drawn as a frame label (frametext=label)
inline constexpr const char* POSITION = "position";  // a level's art places every child itself
inline constexpr const char* COUNTER = "counter";  // what is read or pressed in play stands clear of the bars
inline constexpr const char* WAY_LOOK = "way-look";  // no two ways on one view look the same
}  // namespace lint_rule

struct LintOptions {
  // Instance names on the timeline (the level timeline gameMc in a level package, else the root
  // clip) that must be present on every play frame.
  std::vector<std::string> anchors;
  // Play frames run from this label to playLast (empty: to the timeline's last frame).
  std::string playFirst = "game";
  std::string playLast;
  std::map<std::string, int> minFrames;  // symbol name -> least totalFrames
  // The style library that `use` lines name (the application package); when set, every used
  // symbol must exist in it and layout measures its boxes.
  const PackageDef* library = nullptr;
  bool layout = true;  // the layout rules
  // Shipped packages: every translated clip has its caption (rule `caption`).
  bool requireCaptions = false;
  // Level packages drawn to the art guide: a button that opens a close-up (named like "zoom3")
  // is the object itself, never a word over it (rule `hot-spot-label`).
  bool bareHotSpots = false;
  // Every word a player reads comes from the caption table: a text or button label written in the
  // art holds no letter (signs and numbers only), unless the placement says `fixed` (a name shown
  // as written in every language) (rule `word`); nor is a frame label a clip draws as its text
  // (rule `frame-label-word`).
  bool wordsFromCaptions = false;
  // Level packages: every child has its x and y; the reader's automatic grid is for sketches and
  // puts a piece wherever its turn falls, off its tile or over a button (rule `position`).
  bool explicitPositions = false;
  // Level packages: children of the timeline that a player reads while playing (the challenge's
  // countdown and its panel) carry no `overlaps` mark and lie wholly clear of `playBar`, the stage
  // box that the engine's play bar covers on every play frame, and of `covers` (rule `counter`).
  // The timeline's buttons (its ways among them) and hint buttons lie clear of them too, and no
  // way or clue (a child named "clue...") anywhere carries `overlaps`: that mark is for art.
  std::vector<std::string> counters{};
  Rect playBar{};
  // What else the engine draws over every play frame (the item-name plate), by what it is.
  std::vector<std::pair<std::string, Rect>> covers{};
  // The timeline child holding the inventory strip: from where it is placed to the stage's right
  // and lower edges is the strip's, clear of the timeline's buttons and counters too.
  std::string strip{};
};

// Whether `utf8` holds a letter of any script; signs, digits, punctuation and spaces are not.
bool holdsLetter(std::string_view utf8);

// Whether a child of this name is a way the level's navigator follows: on to a scene ("main4",
// "bmain1", "dmain3", "main") or back out of a close-up ("downbtn2").
bool isWayName(std::string_view name);

struct LintIssue {
  std::string rule;    // one of lint_rule
  std::string symbol;  // where it was found ("" for the package as a whole)
  int line = 0;        // source line when known
  std::string message;
  std::string describe() const;
};

std::vector<LintIssue> lintPackage(const PackageDef& pkg, const LintOptions& options = {});

// The clip whose frames are the game's timeline: gameMc's symbol in a level package (one whose
// header carries level=), the root symbol otherwise. Null when the structure is missing.
const SymbolDef* timelineSymbol(const PackageDef& pkg);

}  // namespace platform
