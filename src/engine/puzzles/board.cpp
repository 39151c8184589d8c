/*
 * Holds the frames of a board, compares them with its goals and counts its moves; derived boards
 * change frames through at() and then call countMove(). The free functions check hand-written link
 * tables and build those of plain grids. Places count from 1 throughout and vectors from 0, hence
 * the p - 1 at each lookup.
 */
#include "engine/puzzles/board.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine::puzzles {

Board::Board(Frames start, Frames goal) : start_(std::move(start)), goal_(std::move(goal)), frames_(start_) {
  if (goal_.size() != start_.size()) {
    platform::log::warn("puzzle board: goal has " + std::to_string(goal_.size()) + " places, start " +
                        std::to_string(start_.size()));
    // Places added here get 0, which any frame meets; a goal that is too long is cut to the length
    // of the start.
    goal_.resize(start_.size(), 0);
  }
}

int Board::frame(int place) const {
  return valid(place) ? frames_[size_t(place - 1)] : 0;
}

int Board::placeOf(int f) const {
  for (int p = 1; p <= places(); ++p)
    if (frame(p) == f) return p;
  return 0;
}

// A goal rule decides alone when set. Otherwise one matching table is enough: goal {3, 0, 1}
// accepts {3, 7, 1} but not {3, 7, 2}.
bool Board::meetsGoal(const Frames& f) const {
  if (goalRule_) return goalRule_(f);
  auto matches = [&f](const Frames& g) {
    if (g.size() != f.size()) return false;
    for (size_t i = 0; i < g.size(); ++i)
      if (g[i] != 0 && g[i] != f[i]) return false;
    return true;
  };
  if (matches(goal_)) return true;
  for (const auto& g : alsoGoals_)
    if (matches(g)) return true;
  return false;
}

bool Board::singleGoal() const {
  return goalByTable() && std::find(goal_.begin(), goal_.end(), 0) == goal_.end();
}

void Board::setFrames(const Frames& frames) {
  // A table of another length is ignored, so the number of places never changes after
  // construction.
  if (frames.size() == frames_.size()) frames_ = frames;
}

void Board::reset(bool clearMoves) {
  frames_ = start_;
  if (clearMoves) moves_ = 0;
}

void Board::countMove() {
  ++moves_;
  if (onMove_) onMove_(moves_);
}

bool linksInRange(const Links& links, int count) {
  if (int(links.size()) != count) return false;
  for (int p = 1; p <= count; ++p)
    for (int q : links[size_t(p - 1)])
      if (q < 1 || q > count || q == p) return false;
  return true;
}

bool linksValid(const Links& links, int count) {
  if (int(links.size()) != count) return false;
  for (int p = 1; p <= count; ++p) {
    for (int q : links[size_t(p - 1)]) {
      // The range test has to come before links[q - 1] is read.
      if (q < 1 || q > count || q == p) return false;
      const auto& back = links[size_t(q - 1)];
      if (std::find(back.begin(), back.end(), p) == back.end()) return false;
    }
  }
  return true;
}

Links gridLinks(int rows, int cols) {
  Links links;
  for (int p = 1; p <= rows * cols; ++p) {
    // On a 3 by 3 grid, place 5 has r = 1 and c = 1 and gets 2, 4, 6, 8.
    const int r = (p - 1) / cols, c = (p - 1) % cols;
    std::vector<int> l;
    if (r > 0) l.push_back(p - cols);
    if (c > 0) l.push_back(p - 1);
    if (c < cols - 1) l.push_back(p + 1);
    if (r < rows - 1) l.push_back(p + cols);
    links.push_back(std::move(l));
  }
  return links;
}

std::vector<std::vector<int>> gridSteps(int rows, int cols) {
  std::vector<std::vector<int>> steps;
  for (int p = 1; p <= rows * cols; ++p) {
    const int r = (p - 1) / cols, c = (p - 1) % cols;
    steps.push_back(
        {r > 0 ? p - cols : 0, c < cols - 1 ? p + 1 : 0, r < rows - 1 ? p + cols : 0, c > 0 ? p - 1 : 0});
  }
  return steps;
}

Links gridLinksAcrossFirst(int rows, int cols) {
  Links links = gridLinks(rows, cols);
  for (int p = 1; p <= rows * cols; ++p) {
    const int r = (p - 1) / cols;
    auto& l = links[size_t(p - 1)];
    // The place above (listed first) goes behind the places of its line, before the one below.
    if (r > 0) std::rotate(l.begin(), l.begin() + 1, r < rows - 1 ? l.end() - 1 : l.end());
  }
  return links;
}

}  // namespace engine::puzzles
