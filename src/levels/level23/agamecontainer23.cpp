#include "levels/level23/agamecontainer23.h"

#include "engine/arms/arm_util.h"
#include "engine/clip_util.h"
#include "engine/level_save.h"
#include "levels/level_names.h"
#include "platform/core/input.h"

namespace levels::level23 {

namespace {

constexpr const char* CARDS_KEY = "level23.cards";
constexpr const char* MAZE_KEY = "level23.maze";
constexpr const char* MAZE = "zoom69";
constexpr int MAZE_EXIT_MS = 300;
constexpr int CLOSE_MS = 300;
constexpr int MEMORY = 9;  // zoom73's skip panel

std::string cardName(int i) {
  return n(i < 5 ? "s" : "n", i % 5 + 1);
}

}  // namespace

Agamecontainer23::Agamecontainer23() {
  auto spec = levelSpec();
  spec.skippable(MEMORY).setup = [this](platform::Clip& puzzle) { dealCards(puzzle); };
  spec.view(MAZE).handler = [this] { mazeEntry(); };
  apply(std::move(spec));
}

void Agamecontainer23::mazeEntry() {
  held_ = {};
  auto& tl = timeline();
  if (auto player = tl.child("player")) {
    startX_ = player->x();
    startY_ = player->y();
    player->setVisible(true);
  }
  const char* arrows[] = {"S1", "S2", "S3", "S4"};
  for (int k = 0; k < 4; ++k)
    engine::armButton(*this, tl.child(arrows[k]), "press", MAZE_KEY, [this, k] {
      bool* flag[] = {&held_.up, &held_.right, &held_.left, &held_.down};
      *flag[k] = true;
    });
  // The skip panel's own reset has no board here: this one puts the marker back.
  engine::armButton(*this, tl.child("reset_btn"), "click", MAZE_KEY, [this] { mazeReset(); });
  views().onStageWhileShown("release", [this] { held_ = {}; });
  views().eachFrameWhileShown([this] { mazeFrame(); });
}

void Agamecontainer23::mazeFrame() {
  auto& tl = timeline();
  auto player = tl.child("player");
  auto walls = tl.child("maze");
  auto exit = tl.child("end");
  if (!player || !walls || !exit) return;
  const platform::Rect box = player->bounds();
  const auto at = [&](double x, double y) {
    if (platform::hitTestPoint(*walls, x, y, true)) return MazePoint::Wall;
    if (platform::hitTestPoint(*exit, x, y, true)) return MazePoint::Exit;
    return MazePoint::Open;
  };
  const auto step = mazeStep(player->x(), player->y(), box.right(), box.w, speed_, held_, at);
  player->setPosition(player->x() + step.h, player->y() + step.v);
  if (!step.exit) return;
  player->setVisible(false);
  if (auto c = std::dynamic_pointer_cast<platform::Clip>(exit)) c->goTo(2);
  sharedobj.set("puzzlesolved74");
  goOnLater(MAZE_EXIT_MS, MAZE, "zoom41");
}

void Agamecontainer23::mazeReset() {
  held_ = {};
  speed_ = MAZE_SPEED_AFTER_RESET;
  if (auto player = timeline().child("player")) {
    player->setVisible(true);
    player->setPosition(startX_, startY_);
  }
}

void Agamecontainer23::dealCards(platform::Clip& puzzle) {
  ++deal_;
  cards_ = MemoryCards{};
  puzzle73_ = engine::shared(puzzle);
  showCards();
  for (int i = 0; i < 10; ++i) {
    const std::string name = cardName(i);
    engine::armButton(*this, puzzle.child(name), "click", CARDS_KEY, [this, name] { turnCard(name); });
  }
}

void Agamecontainer23::showCards() {
  if (!puzzle73_) return;
  for (int i = 0; i < 10; ++i)
    if (auto c = std::dynamic_pointer_cast<platform::Clip>(puzzle73_->child(cardName(i))))
      c->goTo(cards_.frames[size_t(i)]);
}

void Agamecontainer23::turnCard(const std::string& name) {
  const auto turn = cards_.press(name);
  showCards();
  if (turn == MemoryCards::Turn::First) return;
  const uint64_t deal = deal_;
  const int pair = name[1] - '0';
  // The close waits on the view: leaving it, or a new deal, drops it.
  views().laterWhileShown(CLOSE_MS, [this, deal, turn, pair] {
    if (deal != deal_) return;
    if (turn == MemoryCards::Turn::Mismatch) {
      cards_.faceDown();
      showCards();
      return;
    }
    cards_.matched(pair);
    showCards();
    if (!cards_.solved()) return;
    sharedobj.set("puzzlesolved78");
    goOnLater(CLOSE_MS, "zoom73", "zoom38");
  });
}

}  // namespace levels::level23
