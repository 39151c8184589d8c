/*
 * Slides a tile along the neighbour table into the empty place, with planning that only reads the
 * board and applying that checks the slide again before it writes.
 */
#include "engine/puzzles/sliding_tiles.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine::puzzles {

SlidingTiles::SlidingTiles(Frames start, Frames goal, Links links, int emptyFrame)
    : Board(std::move(start), std::move(goal)), links_(std::move(links)), emptyFrame_(emptyFrame) {
  if (!linksValid(links_, places())) platform::log::warn("sliding tiles: neighbour table is not symmetric");
  // Gives every place a row, empty where the table was short, so indexing by place - 1 stays in
  // range.
  links_.resize(size_t(places()));
}

std::optional<SlidingTiles::Slide> SlidingTiles::plan(int place) const {
  if (!valid(place) || frame(place) == emptyFrame_) return std::nullopt;
  for (int q : links_[size_t(place - 1)])
    if (valid(q) && frame(q) == emptyFrame_) return Slide{place, q};
  return std::nullopt;
}

bool SlidingTiles::apply(const Slide& s) {
  if (!valid(s.from) || !valid(s.to) || frame(s.to) != emptyFrame_ || frame(s.from) == emptyFrame_)
    return false;
  const auto& row = links_[size_t(s.from - 1)];
  if (std::find(row.begin(), row.end(), s.to) == row.end()) return false;
  // With 0 as the empty frame, 5 at from and 0 at to become 0 and 5.
  at(s.to) = frame(s.from);
  at(s.from) = emptyFrame_;
  countMove();
  return true;
}

std::optional<SlidingTiles::Slide> SlidingTiles::click(int place) {
  auto s = plan(place);
  if (s && apply(*s)) return s;
  return std::nullopt;
}

}  // namespace engine::puzzles
