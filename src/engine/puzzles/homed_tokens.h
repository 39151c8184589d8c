#pragma once
// Tokens of a board that move about freely and come back to their homes: the places where a new
// clip draws them. A set-up on the same clip puts them back there; each set-up leaves them unlit
// and armed to be picked, and the picked one glows alone.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/level_api.h"
#include "platform/core/display.h"

namespace engine::puzzles {

// Of objects 1..count as `find` finds them, `picked` glows (0: none does), the others not.
void lightOne(int count, const std::function<platform::DisplayPtr(int)>& find, int picked,
              const platform::GlowDef& glow = {});

class HomedTokens {
 public:
  // Tokens 1..count as `token` finds them, their presses armed under `key`.
  HomedTokens(LevelApi& api, std::string key, int count, std::function<platform::DisplayPtr(int)> token);

  // The board now stands on `clip`: true when it is another clip than before, whose homes are
  // taken at the next lay-out.
  bool arrive(const platform::ClipPtr& clip);
  // Every token back home, unlit, and armed to call `pick` with its number.
  void layOut(const std::function<void(int)>& pick);
  // Token `picked` glows (0: none does), the others not.
  void light(int picked, const platform::GlowDef& glow = {});
  void disarm();

 private:
  LevelApi& api_;
  std::string key_;
  int count_;
  std::function<platform::DisplayPtr(int)> token_;
  std::weak_ptr<platform::Clip> clip_;
  std::map<int, platform::Point> homes_;
};

}  // namespace engine::puzzles
