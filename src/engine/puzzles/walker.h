#pragma once
// A single token stepped by tapping a linked cell: stepping stones and trap paths. The token starts
// off the board (place 0); a tap on an entry place puts it on the board, then a tap on a place
// linked to the one it stands on steps it there. Every place shows `offFrame`, the one the token
// stands on `onFrame`. A tap that is not a step is ignored, or sends the token back off the board
// (`missReturns`: the stones of the first level).
#include "engine/puzzles/board.h"

namespace engine::puzzles {

class Walker : public Board {
 public:
  enum class Tap { Stepped, Missed, Ignored };
  struct Options {
    int offFrame = 1;
    int onFrame = 2;
    bool missReturns = false;
    bool oneWay = true;  // paths usually lead one way; symmetric tables pass too
  };

  // `goal`: the place that ends the walk (0: none, the level decides).
  Walker(int places, Links links, std::vector<int> entries, int goal, Options options);
  Walker(int places, Links links, std::vector<int> entries, int goal)
      : Walker(places, links, entries, goal, Options{}) {}

  Tap tap(int place);
  Tap last() const { return last_; }  // what the latest tap did
  // Where the token stands (0: off the board).
  int at() const { return at_; }
  bool canStep(int place) const;
  // Puts the token on `place` (0: off the board) without a move (a skip, a restored trap).
  void place(int place);
  void reset(bool clearMoves = false) override;
  void setFrames(const Frames& frames) override;

 private:
  void show();

  Links links_;
  std::vector<int> entries_;
  Options options_;
  int at_ = 0;
  Tap last_ = Tap::Ignored;
};

}  // namespace engine::puzzles
