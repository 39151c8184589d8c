/*
 * Keeps the token's place in at_ and draws the board's frames from it, so whatever changes at_
 * must be followed by show, unless the frames already agree. Taps go through canStep, which is
 * also the rule for entering the board. Only a real step counts as a move.
 */
#include "engine/puzzles/walker.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine::puzzles {

namespace {
Frames walkFrames(int places, int at, int off, int on) {
  Frames f(size_t(std::max(places, 0)), off);
  // Place 3 of 5 sets index 2; place 0 leaves every cell on the off frame.
  if (at >= 1 && at <= places) f[size_t(at - 1)] = on;
  return f;
}
}  // namespace

Walker::Walker(int places, Links links, std::vector<int> entries, int goal, Options options)
    : Board(walkFrames(places, 0, options.offFrame, options.onFrame),
            goal ? walkFrames(places, goal, options.offFrame, options.onFrame) : Frames(size_t(places), 0)),
      links_(std::move(links)),
      entries_(std::move(entries)),
      options_(options) {
  if (!linksInRange(links_, places) || (!options_.oneWay && !linksValid(links_, places)))
    platform::log::warn("walker: link table does not fit the places");
  links_.resize(size_t(places));
  // A walk without a goal is never solved by standing still off the board.
  if (!goal) goalRule([](const Frames&) { return false; });
}

bool Walker::canStep(int place) const {
  if (!valid(place)) return false;
  // Off the board there is no link row to read, so the entry places serve as the possible steps.
  if (at_ == 0) return std::find(entries_.begin(), entries_.end(), place) != entries_.end();
  const auto& row = links_[size_t(at_ - 1)];
  return std::find(row.begin(), row.end(), place) != row.end();
}

void Walker::show() {
  for (int p = 1; p <= places(); ++p) Board::at(p) = p == at_ ? options_.onFrame : options_.offFrame;
}

Walker::Tap Walker::tap(int place) {
  if (canStep(place)) {
    at_ = place;
    show();
    countMove();
    return last_ = Tap::Stepped;
  }
  // With the token already off the board, a miss has nothing to send back and is ignored.
  if (!options_.missReturns || !valid(place) || at_ == 0) return last_ = Tap::Ignored;
  at_ = 0;
  show();
  return last_ = Tap::Missed;
}

void Walker::place(int place) {
  at_ = valid(place) ? place : 0;
  show();
}

void Walker::reset(bool clearMoves) {
  Board::reset(clearMoves);
  // No redraw is needed, since the start frames given to the base have every place off.
  at_ = 0;
}

void Walker::setFrames(const Frames& frames) {
  Board::setFrames(frames);
  // The search reads the board's own frames after the base has set them. The first on frame gives
  // the place, so index 2 means place 3; with none found the token is off the board.
  auto it = std::find(this->frames().begin(), this->frames().end(), options_.onFrame);
  at_ = it == this->frames().end() ? 0 : int(it - this->frames().begin()) + 1;
}

}  // namespace engine::puzzles
