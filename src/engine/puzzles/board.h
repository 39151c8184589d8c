#pragma once
// The state every board puzzle shares: the frame each place shows (places numbered from 1, as the
// level tables number them), the start and goal frames, and the move count reported to whoever
// watches it (a move challenge counts through that callback).
#include <functional>
#include <vector>

namespace engine::puzzles {

using Frames = std::vector<int>;              // index 0 is place 1
using Links = std::vector<std::vector<int>>;  // row i lists the places linked to place i + 1

class Board {
 public:
  using MoveCallback = std::function<void(int moves)>;

  Board(Frames start, Frames goal);
  virtual ~Board() = default;

  int places() const { return int(frames_.size()); }
  // Frame shown at place p (1-based); 0 for a place outside the board.
  int frame(int place) const;
  const Frames& frames() const { return frames_; }
  // The first place showing `frame`, 0 when none does.
  int placeOf(int frame) const;
  const Frames& start() const { return start_; }
  const Frames& goal() const { return goal_; }
  // True when the frames meet the goal: the goal table (a 0 marks a place that does not matter),
  // any of the further accepted goals, or the goal rule when one is set.
  bool solved() const { return meetsGoal(frames_); }
  bool valid(int place) const { return place >= 1 && place <= places(); }
  bool meetsGoal(const Frames& frames) const;
  // Further arrangements that count as solved (boards with several accepted layouts).
  void acceptAlso(Frames goal) { alsoGoals_.push_back(std::move(goal)); }
  // A goal the tables cannot say (a sum, a pattern); replaces the tables.
  void goalRule(std::function<bool(const Frames&)> rule) { goalRule_ = std::move(rule); }
  // True when the goal is one exact arrangement (the solver may then search from both ends).
  bool singleGoal() const;
  // True when the goal table alone says what is solved (no further goals, no goal rule).
  bool goalByTable() const { return !goalRule_ && alsoGoals_.empty(); }
  // Puts the board on given frames (the solver and restored layouts); the move count is kept.
  virtual void setFrames(const Frames& frames);
  // Whether place p shows the selection glow (boards with a selection override it).
  virtual bool glowing(int) const { return false; }
  // A place the selected one may exchange with (boards that exchange a picked pair).
  virtual bool partnerOfSelected(int) const { return false; }
  int moves() const { return moves_; }

  // Called after every completed move with the number of moves made since the last reset.
  void onMove(MoveCallback cb) { onMove_ = std::move(cb); }
  // Back to the start frames; the move count is kept unless `clearMoves` (a reset button keeps it).
  virtual void reset(bool clearMoves = false);

 protected:
  int& at(int place) { return frames_[size_t(place - 1)]; }
  void countMove();

 private:
  Frames start_, goal_, frames_;
  std::vector<Frames> alsoGoals_;
  std::function<bool(const Frames&)> goalRule_;
  int moves_ = 0;
  MoveCallback onMove_;
};

// Board data as level tables write it: places linked to their neighbours (token boards, sliding
// tiles), moved in groups (rotation groups) or stepped by direction (direction boards).
struct LinkedLayout {
  Frames start, goal;
  Links links;
  int emptyFrame;
};
struct GroupLayout {
  Frames start, goal;
  std::vector<std::vector<int>> groups;
};
// Direction boards: steps[c-1][d] is the place reached from place c in direction d, 0 for none.
struct StepLayout {
  Frames start, goal;
  std::vector<std::vector<int>> steps;
  int emptyFrame;
};

// True when `links` is symmetric and names only places 1..count (the tables are typed by hand).
bool linksValid(const Links& links, int count);
// True when `links` names only places 1..count, none linked to itself (one-way tables).
bool linksInRange(const Links& links, int count);

// The links of a board of `rows` lines of `cols` places numbered line by line: each place meets
// the places above, left, right and below it, in that order.
Links gridLinks(int rows, int cols);
// The same grid's steps for a direction board: up, right, down, left of each place, 0 off the grid.
std::vector<std::vector<int>> gridSteps(int rows, int cols);
// The same links listed left, right, above, below: the order some levels' tables keep (the order
// never changes a move, but a level's dump shows it).
Links gridLinksAcrossFirst(int rows, int cols);

}  // namespace engine::puzzles
