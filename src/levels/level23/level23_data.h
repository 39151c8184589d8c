#pragma once
// Level 23, the vault of the diamond slots, as one description (`levelSpec`): eleven scenes
// (main11 the ending story), 64 close-ups, ten item views, ten code locks, six press panels, the
// drops and sockets, eight skippable puzzles and both challenges. No trap.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/level_description.h"
#include "engine/puzzles/swap_board.h"
#include "levels/level_kit.h"

namespace levels::level23 {

inline constexpr int LEVEL = 23;
inline constexpr int SLOT_COUNT = 37;
inline constexpr int TIMED_SECONDS = 300;
inline constexpr int MOVE_LIMIT = 6;
inline constexpr int GEAR = 5;
// How long main5's door, which its clip opens at once, stands open before play moves on: long
// enough to read its way named on it (under a second, play seemed to jump to main7 unasked).
inline constexpr int DOOR_OPEN_MS = 3000;
// zoom12's rule in words under its board, gone once it is solved.
inline constexpr const char* TILE_RULE = "rule";
// How long zoom73's two cards of a wrong pair stay up before every card turns down: a third of a
// second flashed them past unseen, where a player must see them to remember them.
inline constexpr int CARDS_WRONG_MS = 1000;
// How long zoom71's sign that a ball met a block, and the board went back, stands over it.
inline constexpr int RUN_RESET_SIGN_MS = 2500;
// The places that look like others but take no item: the view, and the child whose box an item is
// let go over; the art draws `<area>_refused` beside it.
struct BarePlace {
  const char* view;
  const char* area;
};
inline constexpr BarePlace BARE_PLACES[] = {{"zoom66", "bare"}, {"main5", "zoom66"}, {"zoom53", "bare"},
                                             {"main6", "zoom53"}, {"zoom55", "bare"}, {"main7", "zoom55"},
                                             {"zoom52", "bare"}, {"main8", "zoom52"}};
// The boards' own panels in their rooms, `screen<board>` under the board's hot-spot: once that
// hot-spot is gone (its board entered through its gate alone, or done), a tap there shows its
// `_waiting` words that nothing is done there and its board opens from a panel of the room.
inline constexpr BarePlace SCREENS[] = {{"main2", "screen65"},  {"main5", "screen67"}, {"main6", "screen68"},
                                        {"main6", "screen73"},  {"main7", "screen69"}, {"main7", "screen70"},
                                        {"main9", "screen71"},  {"main10", "screen72"}};
// main8's words that its figure has taken its last step, shown a while at that step.
inline constexpr const char* FIGURE_DONE_SIGN = "man1_done";
inline constexpr int FIGURE_DONE_MS = 3000;
// The five interchangeable Diamonds the slots of main8 take.
inline const std::vector<int> DIAMONDS = {26, 27, 32, 34, 35};

const std::vector<TapRow>& tapRows();
std::vector<engine::DropRule> dropRules();

// The kit boards of the skippable puzzles: zoom65's five places and zoom68's sixteen slide into the
// gap, zoom67 turns three rings of six, zoom70 and zoom72 exchange linked pieces.
engine::puzzles::LinkedLayout slideBoard65();
engine::puzzles::GroupLayout ringBoard67();
engine::puzzles::LinkedLayout slideBoard68();
engine::puzzles::LinkedLayout swapBoard70();
engine::puzzles::LinkedLayout swapBoard72();
// How both exchange boards take their presses: a second press on the chosen piece drops the choice,
// and a press on a piece not linked to it drops it too.
inline constexpr engine::puzzles::SwapBoard::Options SWAP_OPTIONS{.unlinkedSelects = false,
                                                                  .sameDrops = true};

// zoom12's nine tiles: a pressed tile shows its own frame (2 for the marked tiles 3, 5, 7 and 9,
// else 3, pressed plain) and marks its flag i30_hit..i38_hit; all nine flags solve the board (its
// picture changes at the next visit). Once every tile has been pressed, the tiles stop answering
// until the view is left. Tiles start every visit on frame 1.
struct NineTiles {
  std::vector<int> frames = std::vector<int>(9, 1);
  bool disarmed = false;
  static std::string flagOf(int tile);
  // A press on tile 1..9: its frame shown, true when the tiles are now disarmed.
  bool press(int tile);
};

// zoom73's ten cards s1..s5 and n1..n5 (pair k is s<k> with n<k>; frames 1 face down, 2 up, 3
// matched). Two presses make an attempt: a pair is matched, anything else (the same card twice
// included) turns every card face down, matched ones too. The closes follow later (`settle`); a
// press while a wrong pair still shows turns the board down first, so the card it turns stays up.
struct MemoryCards {
  enum class Turn { First, Match, Mismatch };
  std::vector<int> frames = std::vector<int>(10, 1);  // s1..s5, then n1..n5
  int turned = 0;
  std::string first{};
  static int index(const std::string& card);  // 0..9, -1 for no card
  Turn press(const std::string& card);
  void matched(int pair);  // the pair's close: both cards matched
  void faceDown();         // a mismatch's close, and the reset
  bool solved() const;
};

// One frame of zoom69's marker: the step (h, v) it takes with the arrows held, probing every pixel
// it would cross from its leading edge (the right edge, or half its width from its position the
// other ways) so no wall is jumped: it stops one pixel short of a wall, and a wall at offset 0
// pushes it back one. Walls are tested before the exit at each probe.
enum class MazePoint { Open, Wall, Exit };
struct MazeHeld {
  bool up = false, right = false, left = false, down = false;
};
struct MazeStep {
  double h = 0, v = 0;
  bool exit = false;
};
MazeStep mazeStep(double x, double y, double rightEdge, double width, int speed, MazeHeld held,
                  const std::function<MazePoint(double x, double y)>& at);
inline constexpr int MAZE_SPEED = 5, MAZE_SPEED_AFTER_RESET = 3;
// The frames a press on an arrow moves the marker however soon it is let go: a tap shows a step.
inline constexpr int MAZE_TAP_FRAMES = 4;

// zoom71's ball run, on the boxes of its art: three balls roll 5 px a frame along their routes of
// turn zones to their goals, six blocks slide 5 px a frame along their axis until a wall or a block
// stops them. A ball touching a block resets the board; the three balls on their goal markers
// solve it. The level's view and its tests both step this model.
struct RunBox {
  double x = 0, y = 0, w = 0, h = 0;
  bool overlaps(const RunBox& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
};
struct BallRun {
  enum class Event { None, Goal, Reset, Solved, Stopped };
  // Directions: 1 up, 2 right, 3 down, 4 left.
  static constexpr int STEP_PX = 5;
  std::vector<RunBox> balls, blocks, walls, goals;  // b1..b3, n1..n6, h1..h4, g1..g3
  std::map<int, RunBox> zones;                      // q1, q3..q15
  std::vector<RunBox> ballHome, blockHome;
  std::vector<int> dir = {1, 1, 1};
  std::vector<bool> hidden = {false, false, false}, arrived = {false, false, false};
  std::vector<int> markers = {1, 1, 1};  // frames of g1..g3
  int rolling = 0;                       // the ball rolling, 0 for none
  int chosen = 0, sliding = 0;           // the block chosen and the direction it slides in

  void setUp();  // takes the homes
  void reset();  // every ball and block home, the goals empty
  bool release(int ball);
  Event rollFrame();
  // The arrows a block shows: its axis (1 and 3 for blocks 1 and 3, else 2 and 4).
  static std::vector<int> arrowsOf(int block);
  bool slide(int block, int direction);
  Event slideFrame();
  bool solved() const;
};

// The glow of a piece the player has picked, on every board of the level that picks one.
platform::GlowDef pickedGlow();

engine::LevelSpec levelSpec();

}  // namespace levels::level23
