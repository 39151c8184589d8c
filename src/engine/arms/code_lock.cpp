#include "engine/arms/code_lock.h"

#include <algorithm>

#include "engine/arms/arm_util.h"
#include "engine/level_save.h"
#include "platform/core/log.h"

namespace engine::arms {

namespace {
constexpr const char* WHEEL_KEY = "arms.lock.wheel";
constexpr const char* BUTTON_KEY = "arms.lock.button";
constexpr const char* CLICK_OPEN_KEY = "arms.clickopen";
}  // namespace

struct CodeLocks::Armed {
  std::weak_ptr<platform::Clip> mc;
  int num = 0;
  std::string vstr, cluestr, curLabel, Curname, Soundname;
  std::vector<int> ansarr;
  std::weak_ptr<platform::DisplayObject> button;
  bool hasButton = false;
  bool opened = false;
  std::string dials, turnWhen;
};

void CodeLocks::openLock(const platform::ClipPtr& mc, int num, const std::string& solvedKey,
                         const std::vector<int>& answer, const std::string& clueKey,
                         const std::string& playLabel, const std::string& prefix, const std::string& sound,
                         const platform::DisplayPtr& lockButton) {
  if (!mc) {
    platform::log::warn("arms: openLock without a puzzle clip (" + solvedKey + ")");
    return;
  }
  if (int(answer.size()) < num) {
    platform::log::warn("arms: lock " + solvedKey + " has " + std::to_string(answer.size()) +
                        " answers for " + std::to_string(num) + " wheels");
    return;
  }
  auto lock = std::make_shared<Armed>();
  lock->mc = mc;
  lock->num = num;
  lock->vstr = solvedKey;
  lock->ansarr = answer;
  lock->cluestr = clueKey;
  lock->curLabel = playLabel;
  lock->Curname = prefix;
  lock->Soundname = sound;
  lock->button = lockButton;
  lock->hasButton = lockButton != nullptr;
  remember(lock, mc,
           CodeLock{.num = num,
                    .vstr = solvedKey,
                    .ansarr = answer,
                    .cluestr = clueKey,
                    .curLabel = playLabel,
                    .Curname = prefix,
                    .Soundname = sound,
                    .Llockname = ""});

  mc->stop();
  for (int w = 1; w <= num; ++w) {
    auto wheel = asClipPtr(mc->child(prefix + std::to_string(w)));
    if (!wheel) {
      platform::log::warn("arms: lock " + solvedKey + " has no wheel " + prefix + std::to_string(w));
      continue;
    }
    wheel->stop();
    std::weak_ptr<platform::Clip> weakWheel = wheel;
    armButton(api_, wheel, "click", WHEEL_KEY, [this, lock, weakWheel] {
      if (auto w = weakWheel.lock()) clk_fun(lock, *w);
    });
  }
  if (lockButton) {
    if (auto* b = lockButton->asClip()) b->stop();
    armButton(api_, lockButton, "click", BUTTON_KEY, [this, lock] {
      auto b = lock->button.lock();
      auto* clip = b ? b->asClip() : nullptr;
      if (clip && clip->currentFrame() != 1) return;
      tryOpen(lock);
      refuseWrong(lock);
    });
  }
}

void CodeLocks::openLock(const platform::ClipPtr& mc, const CodeLock& lock) {
  if (lock.dials.empty()) {
    openLock(mc, lock.num, lock.vstr, lock.ansarr, lock.cluestr, lock.curLabel, lock.Curname, lock.Soundname,
             childAt(api_, lock.Llockname));
    return;
  }
  if (!mc || int(lock.ansarr.size()) < lock.num) {
    platform::log::warn("arms: dial lock " + lock.vstr + " without its clip or answers");
    return;
  }
  auto armed = std::make_shared<Armed>();
  armed->mc = mc;
  armed->num = lock.num;
  armed->vstr = lock.vstr;
  armed->ansarr = lock.ansarr;
  armed->cluestr = lock.cluestr;
  armed->curLabel = lock.curLabel;
  armed->Curname = lock.Curname;
  armed->Soundname = lock.Soundname;
  armed->dials = lock.dials;
  armed->turnWhen = lock.turnWhen;
  auto button = childAt(api_, lock.Llockname);
  armed->button = button;
  armed->hasButton = button != nullptr;
  remember(armed, mc, lock);
  for (int w = 1; w <= lock.num; ++w) {
    auto wheel = asClipPtr(mc->child(lock.Curname + std::to_string(w)));
    if (!wheel) {
      platform::log::warn("arms: dial lock " + lock.vstr + " has no wheel " + lock.Curname +
                          std::to_string(w));
      continue;
    }
    wheel->stop();
    std::weak_ptr<platform::Clip> weakWheel = wheel;
    armButton(api_, mc->child(lock.dials + std::to_string(w)), "press", WHEEL_KEY, [this, armed, weakWheel] {
      if (auto wh = weakWheel.lock()) turnDial(armed, *wh);
    });
  }
  if (button)
    armButton(api_, button, "press", BUTTON_KEY, [this, armed] {
      tryOpen(armed);
      refuseWrong(armed);
    });
}

void CodeLocks::remember(const std::shared_ptr<Armed>& state, const platform::ClipPtr& mc, CodeLock lock) {
  const std::string flag = lock.vstr;
  armedLocks_[flag] = {mc, std::move(lock), state};
}

std::vector<CodeLocks::Entry> CodeLocks::entries() const {
  std::vector<Entry> out;
  for (const auto& [flag, armed] : armedLocks_) {
    auto lock = armed.state.lock();
    auto mc = lock ? lock->mc.lock() : nullptr;
    if (!mc || lock->opened || !mc->onStage()) continue;
    Entry e{lock->vstr, {}, lock->button.lock()};
    for (int w = 1; w <= lock->num; ++w) {
      auto wheel = asClipPtr(mc->child(lock->Curname + std::to_string(w)));
      if (!wheel) continue;
      // Wheels cycle through all but their last frame, dials through all of them.
      const int cycle = std::max(1, wheel->totalFrames() - (lock->dials.empty() ? 1 : 0));
      const int times = ((lock->ansarr[w - 1] - wheel->currentFrame()) % cycle + cycle) % cycle;
      auto press =
          lock->dials.empty() ? platform::DisplayPtr(wheel) : mc->child(lock->dials + std::to_string(w));
      if (times > 0 && press) e.presses.emplace_back(press, times);
    }
    out.push_back(std::move(e));
  }
  return out;
}

void CodeLocks::turnDial(const std::shared_ptr<Armed>& lock, platform::Clip& wheel) {
  if (lock->opened || (!lock->turnWhen.empty() && !api_.save().flag(lock->turnWhen))) return;
  showFrame(wheel, wheel.currentFrame() % wheel.totalFrames() + 1);
}

void CodeLocks::clk_fun(const std::shared_ptr<Armed>& lock, platform::Clip& wheel) {
  if (lock->opened) return;
  const int total = wheel.totalFrames();
  int next = wheel.currentFrame() % total + 1;
  // The last frame is never left showing: a wheel of T frames cycles through 1 .. T-1.
  if (next == total) next = 1;
  showFrame(wheel, next);
  api_.playsound("click");
  if (!lock->hasButton && testWithoutButton) tryOpen(lock);
}

bool CodeLocks::rightCode(const Armed& lock) const {
  auto mc = lock.mc.lock();
  if (!mc) return false;
  for (int w = 1; w <= lock.num; ++w) {
    auto* wheel = mc->child(lock.Curname + std::to_string(w)).get();
    auto* clip = wheel ? wheel->asClip() : nullptr;
    if (!clip || clip->currentFrame() != lock.ansarr[w - 1]) return false;
  }
  return true;
}

void CodeLocks::refuseWrong(const std::shared_ptr<Armed>& lock) {
  if (lock->opened) return;
  // A press that shows nothing reads as a dead button: a wrong code says so, and a lock still
  // waiting for its clue says what it waits for.
  if (auto mc = lock->mc.lock()) showRefused(api_, mc->name());
}

void showRefused(LevelApi& api, const std::string& clip) {
  // A panel still waiting for its clue refuses every press for that reason: its sign of what it
  // waits for answers, blinking, where the refusal sign read as a wrong code (a right code entered
  // early opens once the clue is found).
  if (auto wait = api.timeline().findQuiet(clip + UNARMED_SIGN); wait && wait->visible()) {
    blinkSign(api, wait);
    return;
  }
  showSignFor(api, clip + CodeLocks::REFUSED_SIGN, CodeLocks::REFUSED_MS);
}

bool blinking(const platform::DisplayObject& sign) {
  return sign.hasProp(platform::DisplayObject::BLINKING_PROP);
}

void blinkSign(LevelApi& api, const platform::DisplayPtr& sign) {
  static constexpr double DIM = 0.2;
  // A press during a blink lets that blink run: starting again would take its dimmed alpha as
  // the sign's own.
  if (!sign || sign->hasProp(platform::DisplayObject::BLINKING_PROP)) return;
  const double base = sign->alpha();
  sign->setProp(platform::DisplayObject::BLINKING_PROP, true);
  sign->setAlpha(base * DIM);
  std::weak_ptr<platform::DisplayObject> weak = sign;
  for (int k = 1; k <= BLINK_STEPS; ++k) {
    api.later(k * BLINK_STEP_MS, "", [weak, base, k](platform::DisplayObject&) {
      auto s = weak.lock();
      if (!s) return;
      s->setAlpha(k % 2 ? base : base * DIM);
      if (k == BLINK_STEPS) {
        s->setAlpha(base);
        s->removeProp(platform::DisplayObject::BLINKING_PROP);
      }
    });
  }
}

void showSignFor(LevelApi& api, const std::string& path, int ms) {
  engine::showSignFor(api, api.timeline().findQuiet(path), ms);
}

void CodeLocks::tryOpen(const std::shared_ptr<Armed>& lock) {
  if (lock->opened || !rightCode(*lock)) return;
  // The clue is read at every test, so a right code entered early opens at the first test after it.
  if (!lock->cluestr.empty() && !api_.save().flag(lock->cluestr)) return;
  auto mc = lock->mc.lock();
  if (!mc) return;
  lock->opened = true;
  const bool dial = !lock->dials.empty();
  for (int w = 1; w <= lock->num; ++w) {
    if (dial) {
      disarmButton(mc->child(lock->dials + std::to_string(w)), "press", WHEEL_KEY);
    } else {
      disarmButton(mc->child(lock->Curname + std::to_string(w)), "click", WHEEL_KEY);
    }
  }
  if (!lock->Soundname.empty()) api_.playsound(lock->Soundname);
  api_.enablefalse();
  api_.save().set(lock->vstr);
  if (auto b = lock->button.lock()) {
    disarmButton(b, dial ? "press" : "click", BUTTON_KEY);
    if (auto* clip = b->asClip()) showFrame(*clip, 2);
  }
  if (lock->curLabel.empty()) {
    mc->playFrom(2);
  } else {
    mc->playFrom(lock->curLabel);
  }
}

void Click_Movefun(LevelApi& api, const platform::ClipPtr& clip, const std::string& key,
                   const std::string& label, const std::string& sound) {
  Click_Movefun(api, clip, clip, key, label, sound);
}

void Click_Movefun(LevelApi& api, const platform::ClipPtr& clip, const platform::DisplayPtr& part,
                   const std::string& key, const std::string& label, const std::string& sound) {
  if (!clip || !part) {
    platform::log::warn("arms: Click_Movefun without a clip (" + key + ")");
    return;
  }
  std::weak_ptr<platform::Clip> weak = clip;
  std::weak_ptr<platform::DisplayObject> weakPart = part;
  // `Movieclip_clk_fun`: one-shot; it acts on the clip it was armed for.
  armButton(api, part, "click", CLICK_OPEN_KEY, [&api, weak, weakPart, key, label, sound] {
    auto c = weak.lock();
    auto p = weakPart.lock();
    if (!c || !p) return;
    disarmButton(p, "click", CLICK_OPEN_KEY);
    api.enablefalse();
    if (!sound.empty()) api.playsound(sound);
    api.save().set(key);
    c->playFrom(label);
  });
}

}  // namespace engine::arms
