/*
 * Plays a chain of jumps in which each press tries the next one. `enter` arms the end and the
 * retry button and calls `start`, which resets the figures and the count. `press` picks the jump
 * by that count, asks `holds` whether it succeeds, and then either hands it to `jump` or records a
 * failure. Input is off during a jump and comes back from a delayed call.
 */
#include "engine/arms/jump_chain.h"

#include "engine/arms/arm_util.h"
#include "platform/core/log.h"

namespace engine::arms {

namespace {
constexpr const char* KEY = "jumpChain";
}  // namespace

platform::DisplayPtr JumpChains::find(const std::string& path) {
  auto obj = childAt(api_, path);
  if (!obj) platform::log::warn("jump chain: " + api_.timeline().currentLabel() + " has no " + path);
  return obj;
}

void JumpChains::start(const std::string& view) {
  auto it = chains_.find(view);
  if (it == chains_.end()) return;
  State& s = it->second;
  s.presses = 0;
  for (const auto& path : s.chain.rewound)
    if (auto c = asClipPtr(find(path))) {
      c->goTo(1);
      c->stop();
    }
  for (const auto& path : s.chain.hidden) setVisible(find(path), false);
  if (auto stand = asClipPtr(find(s.chain.stand))) {
    stand->goTo(1);
    stand->stop();
    stand->setVisible(true);
  }
  // The handler refers to the state inside `chains_`, a std::map, so adding chains for other views
  // leaves it valid.
  armButton(api_, find(s.chain.button), s.chain.event, KEY, [this, &s] { press(s); });
}

void JumpChains::enter(const std::string& view) {
  auto it = chains_.find(view);
  if (it == chains_.end()) return;
  const JumpChain& c = it->second.chain;
  if (c.onEnd && !c.end.empty()) armTrapEnd(api_, c.end, KEY, c.onEnd);
  start(view);
  // Armed here and not in `start`, which the button itself calls for each new attempt.
  if (!c.retry.empty()) armButton(api_, find(c.retry), "click", KEY, [this, view] { start(view); });
}

int JumpChains::presses(const std::string& view) const {
  auto it = chains_.find(view);
  return it == chains_.end() ? 0 : it->second.presses;
}

bool JumpChains::holds(const Jump& j) {
  // A custom test wins over the other two, and the touch test is used only when no clip is named.
  if (j.test) return j.test(api_);
  if (j.clip.empty()) return touching(api_, j.shape, j.target);
  auto c = asClipPtr(find(j.clip));
  return c && c->currentFrame() >= j.first && c->currentFrame() <= j.last;
}

void JumpChains::press(State& s) {
  if (api_.timeline().currentLabel() != s.chain.view) return;
  if (!s.chain.blockedBy.empty())
    if (auto block = find(s.chain.blockedBy); block && block->visible()) return;
  if (s.chain.onLast && size_t(s.presses) >= s.chain.jumps.size()) return;
  // The count rises before the test, so a missed jump is used up unless `missRestarts` is set.
  // With 3 jumps, presses 1 to 3 try them, the fourth sends the end clip to its last frame and
  // later ones do nothing.
  const size_t k = size_t(++s.presses);
  if (k > s.chain.jumps.size()) {
    if (k == s.chain.jumps.size() + 1)
      if (auto end = asClipPtr(find(s.chain.end))) end->goTo(end->totalFrames());
    return;
  }
  const Jump& j = s.chain.jumps[k - 1];
  if (holds(j)) {
    jump(s, j);
    if (k == s.chain.jumps.size() && s.chain.onLast) s.chain.onLast();
    return;
  }
  if (k <= s.chain.falls.size() && !s.chain.falls[k - 1].empty()) {
    // The figure now standing is the one the previous jump landed: for k = 3 that is
    // `jumps[1].lands`, and for k = 1 the starting stand.
    setVisible(find(k == 1 ? s.chain.stand : s.chain.jumps[k - 2].lands), false);
    if (auto fall = asClipPtr(find(s.chain.falls[k - 1]))) {
      // It falls once and lies where it landed.
      fall->bindFrame(fall->totalFrames(), KEY, [](platform::Clip& c) { c.stop(); });
      fall->setVisible(true);
      fall->playFrom(2);
    }
  }
  api_.enablefalse();
  traps_.fail(s.chain.failures);
  if (s.chain.missRestarts && k == 1 && s.chain.firstMissHoldMs > 0) {
    api_.later(s.chain.firstMissHoldMs, "", [this, view = s.chain.view](platform::DisplayObject&) {
      // Input comes back even if the view has changed; only the restart depends on it.
      api_.enabletrue();
      if (api_.timeline().currentLabel() == view) start(view);
    });
    return;
  }
  if (s.chain.missRestarts) start(s.chain.view);
  api_.enabletrue();
}

void JumpChains::jump(const State& s, const Jump& j) {
  api_.enablefalse();
  if (!j.leaves.empty()) setVisible(find(j.leaves), false);
  if (auto jumper = asClipPtr(find(j.jumper))) {
    jumper->setVisible(true);
    jumper->playFrom(s.chain.jumpFrom);
  }
  // The last jump is recognised by its address, so `j` must refer to the element in `chain.jumps`
  // and not to a copy.
  const bool ends = s.chain.endsOnLanding && &j == &s.chain.jumps.back();
  api_.later(j.ms, "",
             [this, view = s.chain.view, jumper = j.jumper, lands = j.lands, rests = s.chain.jumperRests,
              onEnd = ends ? s.chain.onEnd : std::function<void()>{}, ends,
              anywhere = s.chain.inputBackAnywhere](platform::DisplayObject&) {
               if (anywhere) api_.enabletrue();
               if (api_.timeline().currentLabel() != view) return;
               auto figure = find(jumper);
               if (auto c = asClipPtr(figure); c && rests) {
                 c->goTo(1);
                 c->stop();
               }
               setVisible(figure, false);
               if (auto l = asClipPtr(find(lands))) {
                 l->goTo(1);
                 l->stop();
                 l->setVisible(true);
               }
               // After an ending jump input stays off here, unless `inputBackAnywhere` has already
               // turned it on above.
               if (!ends) api_.enabletrue();
               if (onEnd) onEnd();
             });
}

}  // namespace engine::arms
