#pragma once
// The ending on "cong": the score panel, the completion bookkeeping with the map, the reward, the
// wipe of the save; then play again or home.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/core/clip.h"

namespace engine {

class LevelClock;
class LevelFlow;
class Screens;
class Sfx;

class Completion {
 public:
  Completion(LevelFlow& level, Screens& screens, Sfx& sfx, LevelClock& clock)
      : level_(level), screens_(screens), sfx_(sfx), clock_(clock) {}

  void congHandler();
  void playagnfn();
  void Homeplayfun();

  // The level's challenges won of those it has, read before the save is wiped; nullopt for a
  // level without challenges (the panel then shows no tally).
  std::function<std::optional<std::pair<int, int>>()> challengesWon;

 private:
  LevelFlow& level_;
  Screens& screens_;
  Sfx& sfx_;
  LevelClock& clock_;
  std::weak_ptr<platform::Clip> panel_;
};

}  // namespace engine
