#pragma once
// Level 22, the chain halls, as one description (`levelSpec`): eleven scenes, 80 close-ups, ten item
// views, five skippable puzzles, the chain trap of main4 and the door of main11. What is the level's
// own besides its tables (the trap, the block slide, the doors' one completion, zoom93's hint while
// dormant) is its controller's, Agamecontainer22.
#include <map>
#include <string>

#include "engine/level_description.h"
#include "engine/puzzles/block_slide.h"
#include "levels/kit_trap_moves.h"
#include "levels/level_kit.h"

namespace levels::level22 {

inline constexpr int LEVEL = 22;
inline constexpr int SLOT_COUNT = 34;
inline constexpr int ITEM_COUNT = 46;
// The ladder, zoom66's reward set up on main10.
inline constexpr int LADDER = 43;
inline constexpr const char* TRAP_FAILURES = "gtrapcount3";
inline constexpr const char* TRAP = "under2";
inline constexpr int TRAP_STEPS = 6;
inline constexpr int TRAP_CHECK_MS = 5;

// Caption of each item picture frame (index 0 is ""), as the record stores them.
const std::vector<std::string>& strInventoryObject();
// The names the strip gives the items the record calls "Symbol": a marked diamond by its mark's
// colour and shape ("hollow" for an outlined mark, a hollow circle a ring), the plain ones as green
// diamonds, the lion's pieces as pieces; short enough for the name plate. Every diamond named
// "Symbol" left the first player to tell them apart by the picture alone.
const std::map<int, std::string>& heldNames();

// The scene a close-up's back button returns to ("" for a label that is no close-up).
std::string sceneOf(const std::string& closeUp);

// The code locks and press-in-order panels of the close-ups.
const std::vector<LockRow>& lockRows();
const std::vector<TapRow>& tapRows();

// zoom91: the dials' start frames (all must come round to frame 1).
engine::puzzles::Frames dialStarts91();
// The dials' picture counts in the package: the fewest clicks are (F1 - 1) + (F2 - 2) + (F3 - 1).
std::vector<int> dialFrames91();
// zoom92: seven tokens on seven lines of three cells (frame 8 empty); end position A as the goal,
// B accepted as well.
engine::puzzles::LinkedLayout tokenBoard92();
engine::puzzles::Frames endB92();
// zoom93: sixteen pieces turned by nine 2 x 2 rings.
engine::puzzles::GroupLayout ringBoard93();
// zoom94: the sorting board of the timed challenge (frame 4 empty).
engine::puzzles::LinkedLayout tokenBoard94();

// zoom95: eight blocks on a 6 x 6 grid, q4 led out at the right end of its row; the art draws the
// blocks, walls and exit on this grid and its tests solve it in the presses the challenge allows.
engine::puzzles::BlockSlideLayout blockLayout95();
inline constexpr int MOVES_95 = 8;  // the move challenge's limit

// The chain trap: the right side (1 or 2, 0 either) of each step, and whether the hazard of a test
// is due at the frames its clips stand on.
int rightSide(int step);
struct HazardTest {
  int step;                // the step counter the test runs at
  std::string runner;      // run clip tested (below the trap clip)
  std::string hazard;      // the area that catches him
  std::string hazardClip;  // whose frames the windows read
  std::vector<FrameSpan> hazardFrames;
  std::string runnerClip;  // the run clip whose frames the second windows read
  std::vector<FrameSpan> runnerFrames;
};
const std::vector<HazardTest>& hazardTests();
// The windows' test alone: the frames given hold in a window of the test.
bool hazardDue(const HazardTest& t, int hazardFrame, int runnerFrame);
std::vector<engine::ViewRow> viewRows();

engine::LevelSpec levelSpec();

}  // namespace levels::level22
