/*
 * Runs a sliding-block maze by moving the clips themselves, with no board model behind them. arm()
 * ties block presses to pick() and button presses to push(); both start stepFrame() if it is not
 * running, and a nonzero frameId_ means that it is. A frame moves the picked block one step, takes
 * the step back on a collision and then tests the goal. Input goes off in push() and comes back
 * when the slide stops or the maze is won. attach() has to come first, as the other methods find
 * the blocks through the clip it stores.
 */
#include "engine/puzzles/block_maze.h"

#include "engine/clip_util.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace engine::puzzles {

namespace {
constexpr const char* KEY = "engine.maze";
// Indexed by direction 1 to 4, with slot 0 for no direction; y grows downwards, so up is -1. With
// a step of 5, direction 2 moves a block by (5, 0).
const int DX[5] = {0, 0, 1, 0, -1};
const int DY[5] = {0, -1, 0, 1, 0};

// A missing clip overlaps nothing: a wall that is not there stops no block, while a missing hit
// area keeps the goal from being met.
bool overlap(const platform::DisplayPtr& a, const platform::DisplayPtr& b) {
  return a && b && a->bounds().overlaps(b->bounds());
}
platform::DisplayPtr inside(const platform::DisplayPtr& obj, const std::string& name) {
  return obj && obj->asContainer() ? obj->asContainer()->child(name) : nullptr;
}
}  // namespace

BlockMaze::BlockMaze(LevelApi& api, MazeStyle style, StartEachFrame start)
    : api_(api), style_(std::move(style)), start_(std::move(start)) {}

BlockMaze::~BlockMaze() {
  endStep();
}

platform::DisplayPtr BlockMaze::block(int k) const {
  auto p = puzzle_.lock();
  return p ? p->child(style_.blocks + std::to_string(k)) : nullptr;
}

void BlockMaze::attach(const platform::ClipPtr& puzzle) {
  endStep();
  puzzle_ = puzzle;
  homes_.clear();
  selected_ = direction_ = 0;
  unpickedSign_ = style_.unpickedSign.empty() ? nullptr : puzzle->child(style_.unpickedSign);
  if (!style_.unpickedSign.empty() && !unpickedSign_)
    platform::log::warn("maze: the puzzle clip has no sign " + style_.unpickedSign);
  for (int k = 1; k <= style_.blockCount; ++k) {
    auto b = block(k);
    if (!b) {
      platform::log::warn("maze: the puzzle clip has no block " + style_.blocks + std::to_string(k));
      continue;
    }
    homes_[k] = {b->x(), b->y()};
    b->glows().clear();
  }
  arm(true);
}

void BlockMaze::reset() {
  for (const auto& [k, home] : homes_)
    if (auto b = block(k)) {
      b->setPosition(home.first, home.second);
      b->glows().clear();
    }
  endStep();
  selected_ = direction_ = 0;
}

void BlockMaze::arm(bool on) {
  auto p = puzzle_.lock();
  if (!p) return;
  for (int k = 1; k <= style_.blockCount; ++k) {
    if (on)
      armButton(api_, block(k), style_.event, KEY, [this, k] { pick(k); });
    else
      disarmButton(block(k), style_.event, KEY);
  }
  for (int d = 1; d <= 4; ++d) {
    auto b = p->child(style_.buttons + std::to_string(d));
    if (on)
      armButton(api_, b, style_.event, KEY, [this, d] { push(d); });
    else
      disarmButton(b, style_.event, KEY);
  }
}

void BlockMaze::pick(int k) {
  for (int j = 1; j <= style_.blockCount; ++j)
    if (auto b = block(j)) b->glows().clear();
  selected_ = k;
  if (auto b = block(k)) b->glows().push_back(style_.pickGlow);
  if (!frameId_) frameId_ = start_([this] { stepFrame(); });
}

void BlockMaze::push(int direction) {
  if (!selected_) {
    showSignFor(api_, unpickedSign_, REFUSED_MS);
    return;
  }
  // Input is off for the whole slide, from the press on.
  api_.enablefalse();
  direction_ = direction;
  if (!frameId_) frameId_ = start_([this] { stepFrame(); });
}

void BlockMaze::stepFrame() {
  auto p = puzzle_.lock();
  if (!p || !selected_) return;
  if (direction_) {
    api_.enablefalse();
    const int d = direction_;
    if (auto b = block(selected_)) {
      const double dx = DX[d] * style_.step, dy = DY[d] * style_.step;
      b->setPosition(b->x() + dx, b->y() + dy);
      bool stopped = false;
      if (size_t(d - 1) < style_.wallsOf.size())
        for (int w : style_.wallsOf[size_t(d - 1)])
          if (overlap(b, p->child(style_.walls + std::to_string(w)))) stopped = true;
      for (int k = 1; k <= style_.blockCount && !stopped; ++k)
        if (k != selected_ && overlap(b, block(k))) stopped = true;
      // The whole step is undone, so the block may rest a little short of the wall. Left
      // overlapping, it could be stopped at once by the same piece on its next slide.
      if (stopped) {
        b->setPosition(b->x() - dx, b->y() - dy);
        endStep();
        api_.enabletrue();
      }
    }
  }
  // Reached after a stop too, with the block already back at its last free position.
  if (!won()) return;
  api_.enabletrue();
  endStep();
  arm(false);
  if (onSolved_) onSolved_();
}

void BlockMaze::endStep() {
  if (frameId_) api_.runtime().removeEnterFrame(frameId_);
  frameId_ = 0;
  direction_ = 0;
}

bool BlockMaze::won() const {
  auto p = puzzle_.lock();
  if (!p) return false;
  for (const auto& [k, place] : style_.goal)
    if (!overlap(inside(block(k), style_.blockHit),
                 inside(p->child(style_.places + std::to_string(place)), style_.placeHit)))
      return false;
  return true;
}

}  // namespace engine::puzzles
