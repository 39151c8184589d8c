#include "engine/arms/code_lock.h"

#include <algorithm>
#include <cmath>
#include <functional>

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
  // waits for answers, coming forward, where the refusal sign read as a wrong code (a right code
  // entered early opens once the clue is found).
  if (auto wait = api.timeline().findQuiet(clip + UNARMED_SIGN); wait && wait->visible()) {
    blinkSign(api, wait);
    return;
  }
  showSignFor(api, clip + CodeLocks::REFUSED_SIGN, CodeLocks::REFUSED_MS);
}

namespace {
// How a sign stood before it answered, where it stands forward and the lit plate it stands on;
// `press` counts the presses of one answer, so that only the last press's steps act.
struct SignAnswer {
  double alpha = 1, scaleX = 1, scaleY = 1, x = 0, y = 0;
  double forwardX = 0, forwardY = 0;
  std::shared_ptr<platform::Shape> plate;
  int press = 0;
};
using SignAnswerPtr = std::shared_ptr<SignAnswer>;

// How far a sign shakes sideways as it comes forward.
constexpr double SHAKE_REACH = 7;
constexpr double SHAKE[] = {SHAKE_REACH, -SHAKE_REACH, 5, -5, 3, -3, 0};
constexpr uint32_t HIGHLIGHT = 0xFFD34D;

// A glowing band inside the plate's rim: lit inwards only, the plate's middle keeps its dark fill
// under the sign's words.
void light(platform::Shape& plate, double reach) {
  platform::GlowDef g;
  g.colour = HIGHLIGHT;
  g.blur = reach;
  g.inner = true;
  plate.glows() = {g};
}

// A highlight under what the sign draws, over its own face: a gold rim around the whole sign on a
// darker ground, so its words read even better. Its own child, so it grows, shakes and hides with
// it; the rim lights itself alone, never the pictures the sign shows.
std::shared_ptr<platform::Shape> litPlate(platform::DisplayObject& sign) {
  // Wider at the sides: a grown sign's words may wrap a little wider than its box.
  static constexpr double PAD_X = 10, PAD_Y = 4;
  auto* box = sign.asContainer();
  if (!box) return nullptr;
  const platform::Rect b = sign.bounds();
  const platform::Point from = sign.globalToLocal({b.x, b.y}),
                        to = sign.globalToLocal({b.right(), b.bottom()});
  platform::ShapeDef def;
  def.w = std::abs(to.x - from.x) + 2 * PAD_X;
  def.h = std::abs(to.y - from.y) + 2 * PAD_Y;
  def.radius = 8;
  def.fill = 0x000000;
  def.fillAlpha = 0.35;
  def.line = HIGHLIGHT;
  def.lineWidth = 3;
  auto plate = platform::Shape::create(def);
  plate->setPosition(std::min(from.x, to.x) - PAD_X, std::min(from.y, to.y) - PAD_Y);
  plate->setInputEnabled(false);
  box->addChildAt(plate, 0);
  return plate;
}

// Brings `sign` forward: full strength, lit and larger about its middle, moved back onto the stage
// where it would grow past an edge.
SignAnswerPtr bringForward(platform::DisplayObject& sign) {
  static constexpr double GROW = 1.2;
  auto a = std::make_shared<SignAnswer>();
  a->alpha = sign.alpha();
  a->scaleX = sign.scaleX();
  a->scaleY = sign.scaleY();
  a->x = sign.x();
  a->y = sign.y();
  auto toParent = [&sign](platform::Point p) { return sign.parent() ? sign.parent()->globalToLocal(p) : p; };
  const platform::Rect box = sign.bounds();
  const platform::Point middle = toParent({box.x + box.w / 2, box.y + box.h / 2});
  a->plate = litPlate(sign);
  sign.setAlpha(1);
  sign.setScaleX(a->scaleX * GROW);
  sign.setScaleY(a->scaleY * GROW);
  sign.setPosition(middle.x + (a->x - middle.x) * GROW, middle.y + (a->y - middle.y) * GROW);
  const platform::Rect grown = sign.bounds();
  // The shift that keeps [lo, hi] `margin` inside [0, limit] where it fits.
  auto inside = [](double lo, double hi, double limit, double margin) {
    if (lo < margin) return margin - lo;
    return hi > limit - margin ? std::max(limit - margin - hi, margin - lo) : 0.0;
  };
  const double dx = inside(grown.x, grown.right(), platform::Stage::WIDTH, SHAKE_REACH);
  const double dy = inside(grown.y, grown.bottom(), platform::Stage::HEIGHT, 0);
  const platform::Point from = toParent({0, 0}), to = toParent({dx, dy});
  sign.setPosition(sign.x() + to.x - from.x, sign.y() + to.y - from.y);
  a->forwardX = sign.x();
  a->forwardY = sign.y();
  return a;
}
}  // namespace

bool blinking(const platform::DisplayObject& sign) {
  return sign.hasProp(platform::DisplayObject::BLINKING_PROP);
}

void blinkSign(LevelApi& api, const platform::DisplayPtr& sign) {
  static constexpr double NEAR = 8, FAR = 14;
  static constexpr int SHAKE_STEP_MS = 40;
  if (!sign) return;
  // A press while the sign answers keeps it forward from that press on, from how it stood before.
  auto* held = sign->prop<SignAnswerPtr>(platform::DisplayObject::BLINKING_PROP);
  SignAnswerPtr a = held ? *held : bringForward(*sign);
  sign->setProp(platform::DisplayObject::BLINKING_PROP, a);
  const int press = ++a->press;
  if (a->plate) light(*a->plate, FAR);
  std::weak_ptr<platform::DisplayObject> weak = sign;
  auto step = [weak, a, press](std::function<void(platform::DisplayObject&)> fn) {
    return [weak, a, press, fn](platform::DisplayObject&) {
      auto s = weak.lock();
      if (s && a->press == press) fn(*s);
    };
  };
  int shakeMs = 0;
  for (double dx : SHAKE) {
    shakeMs += SHAKE_STEP_MS;
    api.later(shakeMs, "", step([a, dx](platform::DisplayObject& s) { s.setX(a->forwardX + dx); }));
  }
  // The highlight pulses between two reaches; the sign itself never fades.
  for (int k = 1; k < BLINK_STEPS; ++k)
    api.later(k * BLINK_STEP_MS, "", step([a, k](platform::DisplayObject&) {
                if (a->plate) light(*a->plate, k % 2 ? NEAR : FAR);
              }));
  api.later(BLINK_MS, "", step([a](platform::DisplayObject& s) {
              s.setAlpha(a->alpha);
              s.setScaleX(a->scaleX);
              s.setScaleY(a->scaleY);
              s.setPosition(a->x, a->y);
              if (a->plate) a->plate->removeFromParent();
              s.removeProp(platform::DisplayObject::BLINKING_PROP);
            }));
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
