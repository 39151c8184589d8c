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
  const Frames& start() const { return start_; }
  const Frames& goal() const { return goal_; }
  bool solved() const { return frames_ == goal_; }
  int moves() const { return moves_; }

  // Called after every completed move with the number of moves made since the last reset.
  void onMove(MoveCallback cb) { onMove_ = std::move(cb); }
  // Back to the start frames; the move count is kept unless `clearMoves` (a reset button keeps it).
  virtual void reset(bool clearMoves = false);

 protected:
  bool valid(int place) const { return place >= 1 && place <= places(); }
  int& at(int place) { return frames_[size_t(place - 1)]; }
  void countMove();

 private:
  Frames start_, goal_, frames_;
  int moves_ = 0;
  MoveCallback onMove_;
};

// True when `links` is symmetric and names only places 1..count (the tables are typed by hand).
bool linksValid(const Links& links, int count);

}  // namespace engine::puzzles
