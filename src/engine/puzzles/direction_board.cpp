/*
 * Turns a press of a direction into a list of glides and then carries them out on the cells.
 * press() first asks plan(), which changes nothing, so a caller can preview a press with the same
 * answer. plan() takes the first rule that applies: a whole-board step rule, then the passes over
 * every token, then the picked piece alone. apply() writes the glides in order and moves picked_
 * along with its piece, so one pick serves many presses. Cells are numbered from 1 and directions
 * from 0, with 0 standing for no cell.
 */
#include "engine/puzzles/direction_board.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine::puzzles {

namespace {
DirectionBoard::Options slideOnly(bool slide) {
  DirectionBoard::Options o;
  o.slide = slide;
  return o;
}
}  // namespace

DirectionBoard::DirectionBoard(Frames start, Frames goal, std::vector<std::vector<int>> steps, int emptyFrame,
                               bool slide)
    : DirectionBoard(std::move(start), std::move(goal), std::move(steps), emptyFrame, slideOnly(slide)) {}

DirectionBoard::DirectionBoard(Frames start, Frames goal, std::vector<std::vector<int>> steps, int emptyFrame,
                               Options options)
    : Board(std::move(start), std::move(goal)),
      steps_(std::move(steps)),
      emptyFrame_(emptyFrame),
      options_(std::move(options)) {
  // Afterwards steps_ has one row per cell, which stepFrom() relies on when it indexes by a valid
  // cell. Added rows are empty, so their cells lead nowhere.
  if (int(steps_.size()) != places()) {
    platform::log::warn("direction board: step table does not match the cells");
    steps_.resize(size_t(places()));
  }
}

int DirectionBoard::directions() const {
  size_t n = 0;
  for (const auto& row : steps_) n = std::max(n, row.size());
  return int(n);
}

// An unknown cell, a direction beyond the row and an entry that names no cell all give 0, so rows
// may differ in length.
int DirectionBoard::stepFrom(int cell, int direction) const {
  if (!valid(cell)) return 0;
  const auto& row = steps_[size_t(cell - 1)];
  if (direction < 0 || direction >= int(row.size())) return 0;
  int n = row[size_t(direction)];
  return valid(n) ? n : 0;
}

int DirectionBoard::next(int cell, int direction, const Frames& f) const {
  int n = stepFrom(cell, direction);
  return n != 0 && f[size_t(n - 1)] == emptyFrame_ ? n : 0;
}

// Picks before the next press add up in glow_, so two clicked pieces both glow although only the
// last is steered.
bool DirectionBoard::pick(int cell) {
  bool piece = valid(cell) && !empty(cell);
  if (piece) {
    picked_ = cell;
    glow_.push_back(cell);
  } else if (!options_.keepSelection) {
    picked_ = 0;
  }
  return piece;
}

bool DirectionBoard::glowing(int cell) const {
  if (options_.glowPicked && cell != 0 && cell == picked_ && !empty(cell)) return true;
  return std::find(glow_.begin(), glow_.end(), cell) != glow_.end();
}

// Plans on a copy of the cells, so each token sees the ones freed before it. With tokens 1 and 2
// on cells 1 and 2, cell 3 free, a step to the right and passes {1,2} and {1}, token 1 is blocked
// at first, token 2 goes to 3, and the second pass brings token 1 to 2. Without the second pass
// token 1 stays.
std::vector<DirectionBoard::Glide> DirectionBoard::planEvery(int direction) const {
  Frames f = frames();
  std::vector<Glide> out;
  std::vector<int> pending(f.size() + 1, 0);  // by token frame: target remembered in the first pass
  std::vector<bool> moved(pending.size(), false);
  auto cellOf = [&f](int token) {
    auto it = std::find(f.begin(), f.end(), token);
    return it == f.end() ? 0 : int(it - f.begin()) + 1;
  };
  for (size_t pass = 0; pass < options_.passes.size(); ++pass) {
    for (int token : options_.passes[pass]) {
      int cell = cellOf(token);
      // The token number indexes pending and moved, so one above the number of cells is passed
      // over. A token moves at most once a press, however often the passes name it.
      if (cell == 0 || token < 0 || token >= int(pending.size()) || moved[size_t(token)]) continue;
      if (options_.freezeOnGoal && goal()[size_t(cell - 1)] == token) continue;
      int to = 0;
      if (pass == 0) {
        // A target rule is given the board as it stood before the press; only the free test below
        // uses the working copy.
        int target = options_.target ? options_.target(*this, cell, direction) : stepFrom(cell, direction);
        pending[size_t(token)] = target;
        to = target != 0 && f[size_t(target - 1)] == emptyFrame_ ? target : 0;
      } else {
        // A token that the first pass did not name has 0 here and stays.
        int target = pending[size_t(token)];
        to = target != 0 && target != cell && f[size_t(target - 1)] == emptyFrame_ ? target : 0;
      }
      if (to == 0) continue;
      f[size_t(to - 1)] = token;
      f[size_t(cell - 1)] = emptyFrame_;
      moved[size_t(token)] = true;
      out.push_back({cell, to});
    }
  }
  return out;
}

std::vector<DirectionBoard::Glide> DirectionBoard::plan(int direction) const {
  if (options_.step) return options_.step(*this, direction);
  if (everyToken()) return planEvery(direction);
  if (picked_ == 0 || empty(picked_)) return {};
  int to = options_.target ? options_.target(*this, picked_, direction) : next(picked_, direction, frames());
  // A rule's answer is checked as well, so a target that is taken moves nothing.
  if (to == 0 || !valid(to) || !empty(to)) return {};
  // A wrapping row of free cells must not spin forever: no slide is longer than the board.
  for (int steps = 1; options_.slide && steps < places(); ++steps) {
    // The frames still show the piece on its old cell, so a slide round a wrapping row stops just
    // before it: from cell 1 of an otherwise free ring of 4 it ends on 4.
    int further = next(to, direction, frames());
    if (further == 0 || further == picked_) break;
    to = further;
  }
  return {{picked_, to}};
}

void DirectionBoard::apply(const std::vector<Glide>& glides) {
  // Glides of one press are made in order, each into the cell the one before may have freed.
  for (const auto& g : glides) {
    if (!valid(g.from) || !valid(g.to)) continue;
    at(g.to) = frame(g.from);
    at(g.from) = emptyFrame_;
    if (g.from == picked_) picked_ = g.to;
  }
  // Tested once all glides are made, so only a piece that ends on the exit leaves, not one that
  // slides across it. picked_ may then name an empty cell, for which plan() returns nothing.
  const auto& exits = options_.exitFrames;
  if (valid(options_.exitCell) && std::find(exits.begin(), exits.end(), frame(options_.exitCell)) != exits.end())
    at(options_.exitCell) = emptyFrame_;
}

bool DirectionBoard::press(int direction) {
  glow_.clear();
  auto glides = plan(direction);
  // With nothing picked there is no press to speak of, so it is not counted even with
  // countEveryPress.
  if (glides.empty() && (picked_ == 0 && !everyToken() && !options_.step)) return false;
  // A restart returns before the count below, so it adds no move either.
  if (glides.empty() && picked_ != 0 && options_.restartsOn && options_.restartsOn(*this, picked_, direction)) {
    Board::setFrames(start());
    if (options_.restarted) options_.restarted();
    return false;
  }
  // Runs for an empty plan too, which still clears a matching piece off the exit cell.
  apply(glides);
  // A kept selection on an empty cell steps on with the direction, as its board draws it.
  if (glides.empty() && options_.keepSelection && picked_ != 0 && empty(picked_)) {
    int to = next(picked_, direction, frames());
    if (to != 0) picked_ = to;
  }
  if (!glides.empty() || options_.countEveryPress) countMove();
  return !glides.empty();
}

void DirectionBoard::reset(bool clearMoves) {
  Board::reset(clearMoves);
  glow_.clear();
  // picked_ is a cell number, so a kept selection steers whatever piece the start puts on that
  // cell.
  if (!options_.keepSelection) picked_ = 0;
}

void DirectionBoard::setFrames(const Frames& frames) {
  Board::setFrames(frames);
  glow_.clear();
}

}  // namespace engine::puzzles
