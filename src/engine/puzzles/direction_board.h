#pragma once
// Pieces steered by direction buttons, on cells whose step table names the cell reached in each
// direction. Two modes:
// - picked piece (default): a click picks a piece, each direction press moves the picked piece to
//   the cell its step table names for that direction, when that cell is free; with `slide` the
//   piece keeps going until the next cell is taken or missing (one press is one move however far).
// - every token (`passes` set): each press moves every token one cell, token by token in the
//   fixed orders of the passes (tokens named by their frame). The first pass moves a token whose
//   target is free; each later pass moves a token that has not moved yet into its target when that
//   has been freed meanwhile, so the orders decide which token of a line follows and which stays.
// A level's own rule can replace the target of a press or the whole step (`rule`).
#include <functional>

#include "engine/puzzles/board.h"

namespace engine::puzzles {

class DirectionBoard : public Board {
 public:
  struct Glide {
    int from, to;
  };
  // The level's move rule: the cell the token on `cell` moves to for `direction` (0: it stays);
  // the default is the step table's entry when that cell is free.
  using TargetRule = std::function<int(const DirectionBoard&, int cell, int direction)>;
  // A whole-board step instead: the glides the press makes (applied as a group).
  using StepRule = std::function<std::vector<Glide>(const DirectionBoard&, int direction)>;

  struct Options {
    bool slide = false;
    // The selection survives a press on an empty cell and a reset (boards that keep steering the
    // last picked cell number).
    bool keepSelection = false;
    // The picked piece glows for as long as it stays picked, moves included (by default a
    // direction press puts the glow out though the piece stays picked, which reads as dropped).
    bool glowPicked = false;
    // Every-token mode: the token frames in the order of each pass.
    std::vector<std::vector<int>> passes{};
    // Every-token mode: a token standing on its goal cell no longer moves.
    bool freezeOnGoal = false;
    // A press counts a move even when nothing moved (boards whose move challenge counts presses).
    bool countEveryPress = false;
    TargetRule target{};
    StepRule step{};
    // An exit: a piece of one of `exitFrames` that arrives on `exitCell` leaves the board (the
    // cell is empty again at the end of the press), as pieces that must clear a track's end.
    int exitCell = 0;
    std::vector<int> exitFrames{};
    // A press of the picked piece that moves nothing puts every cell back to its start while this
    // holds for the piece's cell and the direction (a track whose refused moves start it afresh);
    // the selection stays.
    std::function<bool(const DirectionBoard&, int cell, int direction)> restartsOn{};
    // Told of each such restart, so the screen can say the press was refused rather than leave the
    // pieces jumping back with no sign.
    std::function<void()> restarted{};
  };

  // steps[c-1][d] is the cell reached from cell c in direction d, 0 for none.
  DirectionBoard(Frames start, Frames goal, std::vector<std::vector<int>> steps, int emptyFrame, bool slide);
  DirectionBoard(Frames start, Frames goal, std::vector<std::vector<int>> steps, int emptyFrame,
                 Options options);

  // Picks the piece on `cell`; false when the cell is empty (the selection is then dropped, or
  // kept with `keepSelection`).
  bool pick(int cell);
  // What a press of `direction` would move, without moving anything.
  std::vector<Glide> plan(int direction) const;
  // Moves as planned; false when nothing moved (counted only with `countEveryPress`).
  bool press(int direction);
  int picked() const { return picked_; }
  int directions() const;
  bool glowing(int cell) const override;
  bool empty(int cell) const { return frame(cell) == emptyFrame_; }
  // The step table's cell from `cell` in `direction`, 0 for none (whether free or not).
  int stepFrom(int cell, int direction) const;
  int emptyFrame() const { return emptyFrame_; }
  const Options& options() const { return options_; }
  bool everyToken() const { return !options_.passes.empty(); }
  void reset(bool clearMoves = false) override;
  void setFrames(const Frames& frames) override;

 private:
  int next(int cell, int direction, const Frames& f) const;
  std::vector<Glide> planEvery(int direction) const;
  void apply(const std::vector<Glide>& glides);

  std::vector<std::vector<int>> steps_;
  int emptyFrame_;
  Options options_;
  int picked_ = 0;
  std::vector<int> glow_;  // cells picked since the last direction press
};

}  // namespace engine::puzzles
