#pragma once
// The display side of a board: its cell clips (and buttons), the animated move, the glow of a
// selection, input locked while a move plays, the frames shown at the end, the delayed report of
// the move and the win test, and reset. A move glides clips to other places' home positions; when
// the last glide ends every clip is put back home and the board's new frames are shown, so a cell
// clip never changes place for good, only its picture. Timing, easing and glows are data (Style).
//
// One factory per board shape turns a press into a move (`tokenView`, `slideView`, `turnView`,
// `swapView`, `cycleView`, `directionView`, `walkerView`, and `stateView` for a shape of the level's
// own, state_board.h); a skippable puzzle's board and view are made together as a `BoardRig`.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/level_api.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/cell_clips.h"
#include "engine/puzzles/motion.h"
#include "platform/core/tween.h"
#include "platform/package/package_model.h"

namespace engine::puzzles {

class TokenBoard;
class SlidingTiles;
class RotationGroups;
class SwapBoard;
class CyclingButtons;
class DirectionBoard;
class Walker;
class DragView;
class BlockMaze;

// Two places that exchange by way of marks of the puzzle clip: the first pick glides to its mark,
// the second to its own, then each on to the other's home; or, with a second pair of marks, on to
// those in a time and easing of their own, and then both stand back home with their pictures
// exchanged.
struct ExchangeWay {
  int a = 0, b = 0;    // the two places, in either order
  std::string first;   // the mark (a child of the puzzle clip) the first pick passes
  std::string second;  // the mark the second pick passes
  std::string thenFirst = {}, thenSecond = {};  // the second leg's marks ("" none: on to the homes)
  double thenSeconds = 0.5;
  platform::Ease thenEasing = platform::ease::quadOut;
  // The marks are the places' own (first and thenFirst a's), whichever of the two is picked first.
  bool byPlace = false;
};

// A button of the puzzle clip beyond `<buttons>1..M`, by its path below the clip ("glowbtn",
// "q1.btn1"), armed on an event of its own.
struct Control {
  std::string path;
  std::string event = "click";
  bool onView = false;  // the path is below the timeline: a button of the close-up beside the clip
};
// Clips `<prefix>1..count` that show places of the board after the cells' own, never armed.
struct ShownSet {
  std::string prefix;  // may name a path below the puzzle clip ("q2.a": the slots of cell q2)
  int count = 0;
  int first = 1;        // the number of its first clip
  bool onView = false;  // the clips are below the timeline, beside the puzzle clip (a lock button)
};

struct BoardStyle {
  std::string cells = "q";    // cell clips <cells>1..N (N: the board's places, less the `shown` ones)
  std::string buttons = "n";  // button clips <buttons>1..M, when the shape has buttons
  int buttonCount = 0;        // 0: the shape's own count (groups, directions)
  // A pressed button goes to this frame as the press lands, and keeps it (its tapped look; a reset
  // leaves it so); 0: buttons keep whatever frame they show.
  int pressedButtonFrame = 0;
  std::string event = "click";
  bool cellsArmed = true;  // false: only the buttons answer (a token steered by arrows alone)
  double seconds = 0.5;    // one glide; 0 makes moves instant
  platform::Ease easing = platform::ease::quadOut;
  std::optional<platform::GlowDef> moveGlow{};  // on the clip that moves, for the length of a move
  bool glowAllMoving = false;  // the glow on every clip that moves (exchanges), not the first alone
  int startDelayMs = 0;        // from the press to the start of the glides, input already off
  bool raisePressed = false;   // the pressed cell comes to the top of its board
  std::optional<platform::GlowDef> selectGlow{};  // on the places the board marks (selection)
  bool glowPartners = false;  // the places a selected one may exchange with glow with it
  // The partners' own glow, where the pick must stand out among them (unset: `selectGlow`): all
  // alike, the pick could not be told from the places it may go, nor a tap that only let it go.
  std::optional<platform::GlowDef> partnerGlow{};
  bool refusedGlows = true;   // a refused pair keeps its glow until the next press (false: all go out)
  int settleMs = 0;                             // from the end of a move to the move report and the win test
  bool reportAtMoveEnd = false;                 // the move report as the move ends; only the win test waits
  bool lockInput = true;                        // input off while a move plays
  // Presses that come while a move plays are kept and played in turn as it lands, where they were
  // dropped (a board played by quick taps); with `lockInput` off, so that they reach the board.
  bool queuePresses = false;
  // With `queuePresses`: a press on the board while a move plays is taken at once, for the place
  // whose piece stands under it at rest, and the click it ends in is not taken again. A piece
  // gliding under the finger between press and release lost the click (or gave it to the piece
  // passing), and a place its piece had left took no press at all. The press is heard on the
  // puzzle clip, whose own art under the places takes it where no piece stands.
  bool pressByPlace = false;
  bool disarmOnSolve = true;                    // false: the board still answers during the win delay
  // A child of the puzzle clip shown a while (REFUSED_MS) at a press that moves nothing and drops
  // the selection ("" none): a piece let go of without a word read as a board that missed the tap.
  std::string dropSign{};
  // A child of the puzzle clip shown a while (REFUSED_MS) at a press the board's rule refuses
  // ("" none): a turn refused without a word read as a button that missed the tap.
  std::string refusedSign{};
  std::string sound{};                          // played at the start of each move ("" none)
  std::vector<ExchangeWay> ways{};              // exchanges of these pairs pass their marks first
  double waySeconds = 0.3;                      // the glide to a mark; `seconds` is the glide on
  std::vector<Control> controls{};              // pressed as buttons M + 1, M + 2, ... in the order listed
  std::vector<ShownSet> shown{};                // the board's last places, shown on these clips in order
  // Cells in full (armed, gliding) after `<cells>1..N`, before the `shown` places: boards whose
  // places are named by several prefixes.
  std::vector<ShownSet> moreCells{};
  // Turned boards: a press on one of these cells turns its group, as a button would (a pair of
  // places swapped by a press on either of them); {cell, group}.
  std::map<int, int> cellTurns{};
  // Turned boards: a clip of the puzzle clip (by path) that turns by the degrees given with each
  // turn of a group, for the length of its glides (a disc under a ring); {group, {path, degrees}}.
  std::map<int, std::pair<std::string, double>> groupTurns{};
};

struct Glide {
  Glide(int from_, int to_, std::string via_ = {}) : from(from_), to(to_), via(std::move(via_)) {}
  int from;          // the place whose clip moves
  int to;            // the place whose home it glides to
  std::string via;   // a mark of the puzzle clip it passes first ("" straight there)
  std::string onTo;  // a mark it glides on to in place of that home ("" the home)
};

// What one press does: the glides to play, and the change of the board at their end. An empty
// `commit` is a press that changes nothing.
struct BoardMove {
  std::vector<Glide> glides;
  std::function<void()> commit;
  bool clearGlows = false;          // a press that moves nothing but clears every glow
  bool drops = false;               // a press that moves nothing and drops the selection
  bool refused = false;             // a press the board's rule refuses: it moves nothing
  std::vector<int> glowAfter = {};  // places that keep the selection glow until the next press
  // Clips of the puzzle clip (by path) that turn by these degrees with the glides (a knob).
  std::vector<std::pair<std::string, double>> turns = {};
  int settleMs = -1;  // this move's wait before the move report and the win test (-1: the style's)
  // The glide after the marks passed: its time (< 0 the style's `seconds`) and easing (the style's).
  double onSeconds = -1;
  std::optional<platform::Ease> onEasing = {};
};

class BoardView {
 public:
  using Planner = std::function<BoardMove(bool button, int k)>;

  BoardView(LevelApi& api, Board& board, BoardStyle style, Planner planner, int buttonCount);
  ~BoardView();
  BoardView(const BoardView&) = delete;
  BoardView& operator=(const BoardView&) = delete;

  // Takes the puzzle clip's cells and buttons, shows the board and arms them. Called by the set-up;
  // a move still playing from before is dropped and input released.
  void attach(const platform::ClipPtr& puzzle, bool armed = true);
  // A board attached unarmed: each press on its cells, buttons or controls runs `refused` instead
  // (a sleeping panel says it refuses the press). `disarm` takes them off again.
  void armRefusal(const std::function<void()>& refused);
  // Reported once after each press that the board counted as a move, after `settleMs` (a move
  // challenge counts here), or as the move ends with `reportAtMoveEnd`; a press that moves nothing
  // reports nothing, whatever other presses come within its delay.
  void onMove(std::function<void(int moves)> fn) { onMove_ = std::move(fn); }
  // The win test after each press that left the board solved (after `settleMs`, and only if it still
  // is); the cells and buttons are disarmed first unless `disarmOnSolve` is off.
  void onSolved(std::function<void()> fn) { onSolved_ = std::move(fn); }
  // After each press that reached the board, its frames shown (before the settle delay).
  void onPressed(std::function<void(bool button, int k)> fn) { onPressed_ = std::move(fn); }
  // The board's start, shown; the move count is kept (reset buttons keep it).
  void reset();
  void press(bool button, int k);
  // A move that comes from no press (a clock of the level's that turns the board), played like a
  // press's: glides, frames, move report and win test; `onPressed` does not hear it.
  void play(BoardMove move);
  void show();
  void disarm();
  bool busy() const { return running_ > 0; }
  CellClips* cells() { return cells_ ? &*cells_ : nullptr; }
  Board& board() { return board_; }
  const BoardStyle& style() const { return style_; }
  // The name of the clip below the puzzle clip that shows place `place` (1-based): the cells'
  // own `<cells>k` first, then the `moreCells` sets, then the `shown` sets, in order ("" for a
  // place a set beside the puzzle clip shows, `onView`).
  std::string cellName(int place) const;
  int buttonCount() const { return buttonCount_; }

 private:
  void run(BoardMove move, bool button, int k);
  // A press's own result, reported after the settle delay: the board's move count when the press
  // counted a move (0 when it did not), and whether it left the board solved.
  struct Outcome {
    int moves = 0;
    bool solved = false;
  };
  void finish(const BoardMove& move, int movesBefore, bool button, int k);
  void settle(Outcome outcome);
  void stopMotion();
  // `pressByPlace`: a press at stage point `at`, heard on the puzzle clip before its click.
  void pressedAt(platform::Point at);
  // The place whose piece covers stage point `at` when it stands at home (0 none).
  int placeAt(platform::Point at) const;
  using Targets = std::vector<std::pair<platform::ClipPtr, platform::Point>>;
  void glide(const Targets& targets, double seconds, std::function<void()> then,
             const std::vector<std::pair<platform::DisplayPtr, double>>& turns = {},
             std::optional<platform::Ease> easing = {});

  LevelApi& api_;
  Board& board_;
  BoardStyle style_;
  Planner planner_;
  int buttonCount_;
  std::optional<CellClips> cells_, buttons_;
  std::vector<CellClips> shown_;
  std::vector<platform::DisplayPtr> controls_;
  platform::DisplayPtr dropSign_;
  platform::DisplayPtr refusedSign_;
  std::weak_ptr<platform::Clip> puzzle_;
  std::vector<platform::Point> home_;
  Motion motion_;
  int running_ = 0;
  std::vector<std::pair<bool, int>> queued_;  // presses kept while a move plays (`queuePresses`)
  bool takenAtPress_ = false;                 // the last press was queued by place: its click is not
  bool heardByCell_ = false;  // cells armed on the press, by place: this press's cell has played it
  int generation_ = 0;  // moves dropped by a reset or a new set-up never start late
  std::function<void(int)> onMove_;
  std::function<void()> onSolved_;
  std::function<void(bool, int)> onPressed_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Presses on cells: select, move the selected piece (a token step glides it to its new cell).
std::unique_ptr<BoardView> tokenView(LevelApi& api, TokenBoard& b, BoardStyle style);
// Presses on tiles: a tile next to the empty place and the empty place exchange places.
std::unique_ptr<BoardView> slideView(LevelApi& api, SlidingTiles& b, BoardStyle style);
// Presses on group buttons turn their group (each clip glides to the next place of its list);
// presses on cells exchange two pictures when the board takes exchanges too.
std::unique_ptr<BoardView> turnView(LevelApi& api, RotationGroups& b, BoardStyle style);
// Presses on tiles: select, then exchange two tiles (by way of their marks, for the style's `ways`).
std::unique_ptr<BoardView> swapView(LevelApi& api, SwapBoard& b, BoardStyle style);
// Presses on buttons that each step through their own pictures (cells are the buttons).
std::unique_ptr<BoardView> cycleView(LevelApi& api, CyclingButtons& b, BoardStyle style);
// Presses on cells pick; presses on direction buttons (1-based: button d is direction d - 1) move.
std::unique_ptr<BoardView> directionView(LevelApi& api, DirectionBoard& b, BoardStyle style);
// Presses on cells step the walker.
std::unique_ptr<BoardView> walkerView(LevelApi& api, Walker& b, BoardStyle style);

// A board and the view that shows it, made together and dropped together (the view first). A drag
// board's view is `drag` (`dragRig`, drag_view.h) in place of `view`; a maze of sliding blocks
// (block_maze.h) is a `maze` alone, its board being the blocks' places.
struct BoardRig {
  BoardRig();
  ~BoardRig();
  BoardRig(BoardRig&&) noexcept;
  BoardRig& operator=(BoardRig&&) noexcept;
  std::unique_ptr<Board> board;
  std::unique_ptr<BoardView> view;
  std::unique_ptr<DragView> drag;
  std::unique_ptr<BlockMaze> maze;
};
// A board of shape B made from `args`, shown by `factory` (`tokenView`, `slideView`, ...).
template <class B, class... Args>
BoardRig rig(LevelApi& api, std::unique_ptr<BoardView> (*factory)(LevelApi&, B&, BoardStyle),
             BoardStyle style, Args&&... args) {
  auto board = std::make_unique<B>(std::forward<Args>(args)...);
  BoardRig r;
  r.view = factory(api, *board, std::move(style));
  r.board = std::move(board);
  return r;
}
// The same from a layout of the tables.
template <class B>
BoardRig rig(LevelApi& api, std::unique_ptr<BoardView> (*factory)(LevelApi&, B&, BoardStyle),
             BoardStyle style, LinkedLayout l) {
  return rig(api, factory, std::move(style), l.start, l.goal, l.links, l.emptyFrame);
}
// A linked layout of a shape with options (`TokenBoard`; a `SwapBoard`, which has no empty place,
// leaves the layout's empty frame unread).
template <class B>
BoardRig rig(LevelApi& api, std::unique_ptr<BoardView> (*factory)(LevelApi&, B&, BoardStyle),
             BoardStyle style, LinkedLayout l, typename B::Options options) {
  if constexpr (std::is_constructible_v<B, Frames, Frames, Links, typename B::Options>)
    return rig(api, factory, std::move(style), l.start, l.goal, l.links, std::move(options));
  else
    return rig(api, factory, std::move(style), l.start, l.goal, l.links, l.emptyFrame, std::move(options));
}
template <class B>
BoardRig rig(LevelApi& api, std::unique_ptr<BoardView> (*factory)(LevelApi&, B&, BoardStyle),
             BoardStyle style, GroupLayout l) {
  return rig(api, factory, std::move(style), l.start, l.goal, l.groups);
}
template <class B>
BoardRig rig(LevelApi& api, std::unique_ptr<BoardView> (*factory)(LevelApi&, B&, BoardStyle),
             BoardStyle style, StepLayout l, typename B::Options options = {}) {
  return rig(api, factory, std::move(style), l.start, l.goal, l.steps, l.emptyFrame, std::move(options));
}

// The glow most boards draw on a selected or moving piece.
platform::GlowDef glowOf(uint32_t colour, double alpha, double blur, double strength);

// The look of a board whose pieces are picked and then sent by presses: a press picks, the picked
// piece glows white, and its move starts 200 ms after the press and is tested 200 ms after it ends.
BoardStyle pickAndSendStyle();
// The same for a board played by quick taps: a press while a piece glides is kept and played as
// it lands, for the place under it at rest (the place a piece has just left has none under the
// finger, the place it glides to the wrong one), where a locked board lost the player's next pair.
BoardStyle quickTapsStyle();
// Any board's style made to take quick taps so: a press while a move plays is kept, not dropped,
// and played as the move lands, for the place tapped.
void keepTapsWhileMoving(BoardStyle& s);

}  // namespace engine::puzzles
