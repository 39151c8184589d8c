#pragma once
// A maze of blocks slid by direction buttons (level 6's zoom61): a press picks a block (it glows),
// a direction button slides the picked block a fixed step each frame, input off, until it overlaps
// one of the walls that stop that direction or another block, and takes the last step back. The
// goal is geometric: each listed block's hit area over its place's. It is tested on every frame
// from the first pick while the per-frame step runs, also in the middle of a slide (the block then
// stays where it is); a slide's end ends the step until the next pick or press.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/level_api.h"
#include "platform/core/clip.h"

namespace engine::puzzles {

struct MazeStyle {
  std::string blocks = "i";  // the blocks <blocks>1..blockCount
  int blockCount = 0;
  std::string buttons = "n";              // direction buttons 1..4: up, right, down, left
  std::string walls = "h";                // the wall pieces <walls>k
  std::vector<std::vector<int>> wallsOf;  // [d - 1]: the walls that stop a slide in direction d
  double step = 5;                        // the slide per frame
  std::string event = "press";
  // The goal: (block, place) pairs, the block's child `blockHit` overlapping place `<places>p`'s
  // child `placeHit`.
  std::vector<std::pair<int, int>> goal;
  std::string places = "s", blockHit = "hit", placeHit = "hit1";
  platform::GlowDef pickGlow;
  // A child of the puzzle clip shown a while (REFUSED_MS) at a direction press with no block
  // picked ("" none): the arrows answering nothing read as a board that missed the press.
  std::string unpickedSign{};
};

class BlockMaze {
 public:
  // The level's view-scoped per-frame step (Views::eachFrameWhileShown); the maze ends it on the
  // runtime itself, so that it may go after the level's views.
  using StartEachFrame = std::function<uint64_t(std::function<void()>)>;

  BlockMaze(LevelApi& api, MazeStyle style, StartEachFrame start);
  ~BlockMaze();
  BlockMaze(const BlockMaze&) = delete;
  BlockMaze& operator=(const BlockMaze&) = delete;

  // Takes the puzzle clip's blocks (their places now are their homes) and arms them and the buttons.
  void attach(const platform::ClipPtr& puzzle);
  // Every block back home, unlit, none picked, the step ended.
  void reset();
  // The win (every block and button disarmed first, input on).
  void onSolved(std::function<void()> fn) { onSolved_ = std::move(fn); }
  int selected() const { return selected_; }
  bool running() const { return frameId_ != 0; }

 private:
  platform::DisplayPtr block(int k) const;
  void pick(int k);
  void push(int direction);
  void stepFrame();
  void endStep();
  bool won() const;
  void arm(bool on);

  LevelApi& api_;
  MazeStyle style_;
  StartEachFrame start_;
  std::weak_ptr<platform::Clip> puzzle_;
  platform::DisplayPtr unpickedSign_;
  std::map<int, std::pair<double, double>> homes_;
  int selected_ = 0, direction_ = 0;
  uint64_t frameId_ = 0;
  std::function<void()> onSolved_;
};

}  // namespace engine::puzzles
