/*
 * Remembers where a clip first shows its tokens and puts them back there at each lay-out. arrive()
 * comes before layOut(), since it forgets the old homes when the clip changes.
 */
#include "engine/puzzles/homed_tokens.h"

#include <utility>

#include "engine/clip_util.h"

namespace engine::puzzles {

void lightOne(int count, const std::function<platform::DisplayPtr(int)>& find, int picked,
              const platform::GlowDef& glow) {
  // Clears every glow an object has, not just one set here.
  for (int k = 1; k <= count; ++k)
    if (auto o = find(k)) o->glows().clear();
  if (picked)
    if (auto o = find(picked)) o->glows().push_back(glow);
}

HomedTokens::HomedTokens(LevelApi& api, std::string key, int count,
                         std::function<platform::DisplayPtr(int)> token)
    : api_(api), key_(std::move(key)), count_(count), token_(std::move(token)) {}

bool HomedTokens::arrive(const platform::ClipPtr& clip) {
  // The clip is held weakly, so this does not keep an old one alive.
  if (clip_.lock() == clip) return false;
  clip_ = clip;
  homes_.clear();
  return true;
}

void HomedTokens::layOut(const std::function<void(int)>& pick) {
  for (int k = 1; k <= count_; ++k) {
    auto p = token_(k);
    if (!p) continue;
    // try_emplace stores a position only the first time; later lay-outs get that stored home back,
    // however far the token has moved.
    const auto home = homes_.try_emplace(k, platform::Point{p->x(), p->y()}).first->second;
    p->setPosition(home.x, home.y);
    p->glows().clear();
    armButton(api_, p, "press", key_, [pick, k] { pick(k); });
  }
}

void HomedTokens::light(int picked, const platform::GlowDef& glow) {
  lightOne(count_, token_, picked, glow);
}

void HomedTokens::disarm() {
  for (int k = 1; k <= count_; ++k) disarmButton(token_(k), "press", key_);
}

}  // namespace engine::puzzles
