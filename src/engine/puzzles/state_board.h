#pragma once
// A board of a shape no kit board has, on a state of the level's own (a small struct with its
// rules: pairs cleared in order, a selector over rings, a stroke drawn node by node). The level
// says what the clips show of the state and what a press does; the board keeps the frames, the
// goal, the move count and the reset, and `stateView` shows it with instant moves, so the board
// goes through the skip panel's one form: `pz::rig(api, pz::stateView<S>, style, shape)`.
#include <functional>
#include <memory>
#include <utility>

#include "engine/puzzles/board.h"
#include "engine/puzzles/board_view.h"

namespace engine::puzzles {

// What a press did: nothing to show, a change to show, or a change that is a move too.
enum class Pressed { Nothing, Shown, Move };

template <class S>
struct StateShape {
  S start;
  Frames goal;                                           // 0: a place that does not matter
  std::function<Frames(const S&)> frames;                // what the clips show of a state
  std::function<Pressed(S&, bool button, int k)> press;  // a press on cell k or button k
  // How a press shows before its change does (glides, turns, its own settle), from the state it
  // met; none: the change shows at once.
  std::function<void(const S&, bool button, int k, BoardMove&)> motion{};
};

template <class S>
class StateBoard : public Board {
 public:
  explicit StateBoard(StateShape<S> shape)
      : Board(shape.frames(shape.start), shape.goal), shape_(std::move(shape)), state_(shape_.start) {}

  const S& state() const { return state_; }
  S& state() { return state_; }
  // The press applied to the state, and the move that shows it.
  Pressed press(bool button, int k, BoardMove& m) {
    if (shape_.motion) {
      const S before = state_;
      const Pressed p = shape_.press(state_, button, k);
      if (p != Pressed::Nothing) shape_.motion(before, button, k, m);
      return p;
    }
    return shape_.press(state_, button, k);
  }
  // The frames of the state as it stands now; a press that was a move counts it.
  void show(bool move) {
    Board::setFrames(shape_.frames(state_));
    if (move) countMove();
  }
  void reset(bool clearMoves = false) override {
    state_ = shape_.start;
    Board::reset(clearMoves);
  }

 private:
  StateShape<S> shape_;
  S state_;
};

// Presses go to the level's rule; what it changed shows at once, or at the end of the glides its
// `motion` adds (then, after the settle delay, the move report and the win test, as on every board).
template <class S>
std::unique_ptr<BoardView> stateView(LevelApi& api, StateBoard<S>& b, BoardStyle style) {
  return std::make_unique<BoardView>(
      api, b, std::move(style),
      [&b](bool button, int k) -> BoardMove {
        BoardMove m;
        const Pressed p = b.press(button, k, m);
        if (p == Pressed::Nothing) return {};
        m.commit = [&b, p] { b.show(p == Pressed::Move); };
        return m;
      },
      0);
}

// A change of the level's own between presses (the clock of a board that turns by itself), shown
// on the board's view like a press's.
template <class S, class Fn>
void advance(BoardView& view, StateBoard<S>& b, Fn&& change) {
  const Pressed p = change(b.state());
  if (p == Pressed::Nothing) return;
  BoardMove m;
  m.commit = [&b, p] { b.show(p == Pressed::Move); };
  view.play(std::move(m));
}

}  // namespace engine::puzzles
