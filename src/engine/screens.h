#pragma once
// The screens before play and the start of play: "add", "start" (Play, Continue and the new-game
// question), "inst" (instructions with its back target) and "game" (the play bar).
#include <memory>

#include "platform/core/clip.h"

namespace engine {

class LevelFlow;
class Sfx;

class Screens {
 public:
  Screens(LevelFlow& level, Sfx& sfx) : level_(level), sfx_(sfx) {}

  void addHandler();
  void startHandler();
  void instHandler();
  void gameHandler();
  void startgame();

  void btnPlayclickfun();
  void btnPlayclickfun1();
  void btnContinueclickfun();
  void backbtnclickfun();

  // Builds a UI symbol from the application package (nullptr, logged, when it is missing).
  platform::ClipPtr makePanel(const char* symbol, const char* name) const;
  // Removes the previous instance of a panel: an arrival replaces, never stacks.
  static void replace(std::weak_ptr<platform::Clip>& slot, const platform::ClipPtr& fresh);

 private:
  void armMoreGames(const platform::DisplayPtr& btn);
  void takePlayBarTexts(const platform::ClipPtr& bar);

  LevelFlow& level_;
  Sfx& sfx_;
  std::weak_ptr<platform::Clip> indication_, playBar_, soundPanel_;
};

}  // namespace engine
