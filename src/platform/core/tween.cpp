/*
 * Moves display object properties along easing curves over virtual time. to() records start value,
 * end value and start time; each update() turns the elapsed share into a position, writes it to
 * the object, and drops tweens that are finished or whose object is gone or off stage. Completion
 * callbacks are gathered during that pass and run after it, because they may start or cancel
 * tweens and so change the list being walked. The cancelled sets carry such cancels to callbacks
 * still waiting.
 */
#include "platform/core/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace platform {

namespace ease {
namespace {
// Sets the overshoot: with this value backIn dips to about -0.1 before it rises, so eased values
// can leave the 0..1 range.
constexpr double BACK = 1.70158;
constexpr double PI = M_PI;
}  // namespace
double linear(double t) {
  return t;
}
double quadIn(double t) {
  return t * t;
}
double quadOut(double t) {
  return t * (2 - t);
}
double quadInOut(double t) {
  return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
}
double expoIn(double t) {
  // The curve itself gives 2^-10, about 0.001, at t = 0, so the start is pinned to 0.
  return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
}
double expoOut(double t) {
  return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
}
double expoInOut(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
}
double backIn(double t) {
  return t * t * ((BACK + 1) * t - BACK);
}
double backOut(double t) {
  double u = t - 1;
  return u * u * ((BACK + 1) * u + BACK) + 1;
}
double backInOut(double t) {
  double s = BACK * 1.525;
  double u = t * 2;
  // At u = 1 both halves give 0.5, whatever s is, so the larger overshoot causes no jump in the
  // middle.
  if (u < 1) return 0.5 * (u * u * ((s + 1) * u - s));
  u -= 2;
  return 0.5 * (u * u * ((s + 1) * u + s) + 2);
}
double elasticIn(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // s is a quarter of the period p, so towards t = 1 the sine goes to -1 and the curve arrives at
  // 1 without a jump.
  double p = 0.3, s = p / 4;
  double u = t - 1;
  return -(std::pow(2, 10 * u) * std::sin((u - s) * (2 * PI) / p));
}
double elasticOut(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  double p = 0.3, s = p / 4;
  return std::pow(2, -10 * t) * std::sin((t - s) * (2 * PI) / p) + 1;
}
double elasticInOut(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  double p = 0.3 * 1.5, s = p / 4;
  double u = t * 2 - 1;
  if (u < 0) return -0.5 * (std::pow(2, 10 * u) * std::sin((u - s) * (2 * PI) / p));
  return std::pow(2, -10 * u) * std::sin((u - s) * (2 * PI) / p) * 0.5 + 1;
}
// Four parabolas of the same steepness, shifted so that neighbours meet at 1. The later ones
// bottom out at 0.75, 0.9375 and 0.984375, and the last ends at 1: at t = 1, 7.5625 * (0.125 /
// 2.75)^2 adds 0.015625.
double bounceOut(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return 7.5625 * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return 7.5625 * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}
double bounceIn(double t) {
  return 1 - bounceOut(1 - t);
}
double bounceInOut(double t) {
  return t < 0.5 ? bounceIn(t * 2) * 0.5 : bounceOut(t * 2 - 1) * 0.5 + 0.5;
}
double sineIn(double t) {
  return 1 - std::cos(t * PI / 2);
}
double sineOut(double t) {
  return std::sin(t * PI / 2);
}
double sineInOut(double t) {
  return -(std::cos(PI * t) - 1) / 2;
}
double circIn(double t) {
  // Rounding or a t beyond 1 could make the root's argument negative; the clamp avoids a NaN.
  return 1 - std::sqrt(std::max(0.0, 1 - t * t));
}
double circOut(double t) {
  double u = t - 1;
  return std::sqrt(std::max(0.0, 1 - u * u));
}
double circInOut(double t) {
  double u = t * 2;
  if (u < 1) return -0.5 * (std::sqrt(std::max(0.0, 1 - u * u)) - 1);
  u -= 2;
  return 0.5 * (std::sqrt(std::max(0.0, 1 - u * u)) + 1);
}
}  // namespace ease

double readProp(const DisplayObject& o, TweenProp p) {
  switch (p) {
    case TweenProp::X:
      return o.x();
    case TweenProp::Y:
      return o.y();
    case TweenProp::ScaleX:
      return o.scaleX();
    case TweenProp::ScaleY:
      return o.scaleY();
    case TweenProp::Rotation:
      return o.rotation();
    case TweenProp::Alpha:
      return o.alpha();
  }
  return 0;
}

void writeProp(DisplayObject& o, TweenProp p, double v) {
  switch (p) {
    case TweenProp::X:
      o.setX(v);
      break;
    case TweenProp::Y:
      o.setY(v);
      break;
    case TweenProp::ScaleX:
      o.setScaleX(v);
      break;
    case TweenProp::ScaleY:
      o.setScaleY(v);
      break;
    case TweenProp::Rotation:
      o.setRotation(v);
      break;
    case TweenProp::Alpha:
      o.setAlpha(v);
      break;
  }
}

TweenId Tweener::to(const void* owner, const DisplayPtr& obj, double seconds, const TweenTargets& targets,
                    Ease easing, std::function<void()> onComplete) {
  if (!obj) {
    log::warn("tween: no object");
    return 0;
  }
  // Take over the properties from older tweens of the same object.
  for (auto it = tweens_.begin(); it != tweens_.end();) {
    // The address alone is not enough: a new object may sit where a dead one was, so tweens with
    // an expired object are skipped here and left for update() to drop.
    if (it->raw == obj.get() && !it->obj.expired()) {
      auto& tr = it->tracks;
      tr.erase(std::remove_if(tr.begin(), tr.end(),
                              [&](const Track& t) {
                                return std::any_of(targets.begin(), targets.end(),
                                                   [&](auto& p) { return p.first == t.prop; });
                              }),
               tr.end());
      if (tr.empty()) {
        it = tweens_.erase(it);
        continue;
      }
    }
    ++it;
  }
  Tween tw;
  tw.id = nextId_++;
  tw.owner = owner;
  tw.obj = obj;
  tw.raw = obj.get();
  tw.start = runtime_.now();
  // 0.25 s becomes 250000 us. Zero or negative times give 0, which update() treats as finished on
  // its next run.
  tw.durationUs = std::max<int64_t>(0, int64_t(std::llround(seconds * 1e6)));
  for (auto& [p, v] : targets) {
    // A property listed twice: the last value wins.
    auto same = std::find_if(tw.tracks.begin(), tw.tracks.end(),
                             [&prop = p](const Track& t) { return t.prop == prop; });
    if (same != tw.tracks.end())
      same->to = v;
    else
      tw.tracks.push_back({p, readProp(*obj, p), v});
  }
  tw.easing = easing ? easing : ease::quadOut;
  tw.onComplete = std::move(onComplete);
  if (tw.tracks.empty()) return 0;
  tweens_.push_back(std::move(tw));
  return tweens_.back().id;
}

void Tweener::cancel(TweenId id) {
  // During update() the tween may already be off the list with its callback waiting, so the id is
  // remembered as well.
  if (updating_) cancelledIds_.insert(id);
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; }),
                tweens_.end());
}

int Tweener::cancelAllOwnedBy(const void* owner) {
  if (updating_) cancelledOwners_.insert(owner);
  auto n = tweens_.size();
  tweens_.erase(
      std::remove_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.owner == owner; }),
      tweens_.end());
  // Counts only tweens that were still in the list, not callbacks withheld from the running
  // update().
  return int(n - tweens_.size());
}

int Tweener::cancelAllOf(const DisplayObject* obj) {
  auto n = tweens_.size();
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.raw == obj; }),
                tweens_.end());
  return int(n - tweens_.size());
}

bool Tweener::active(TweenId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
}

void Tweener::update() {
  int64_t now = runtime_.now();
  struct Done {
    TweenId id;
    const void* owner;
    std::function<void()> fn;
  };
  std::vector<Done> done;
  cancelledIds_.clear();
  cancelledOwners_.clear();
  updating_ = true;
  for (auto it = tweens_.begin(); it != tweens_.end();) {
    auto obj = it->obj.lock();
    // Such a tween ends where it stands and its callback does not run.
    if (!obj || !obj->onStage()) {
      it = tweens_.erase(it);
      continue;
    }
    // Example: x from 100 to 200 over 500000 us, 250000 us in, gives t = 0.5; quadOut makes that
    // 0.75 and x becomes 175.
    double t = it->durationUs <= 0 ? 1.0 : double(now - it->start) / double(it->durationUs);
    if (t >= 1) {
      // The end value is written as given, without easing, so rounding leaves no remainder.
      for (auto& tr : it->tracks) writeProp(*obj, tr.prop, tr.to);
      if (it->onComplete) done.push_back({it->id, it->owner, std::move(it->onComplete)});
      it = tweens_.erase(it);
      continue;
    }
    double e = it->easing(std::max(0.0, t));
    for (auto& tr : it->tracks) writeProp(*obj, tr.prop, tr.from + (tr.to - tr.from) * e);
    ++it;
  }
  // A callback may cancel an owner or a tween whose completion is also in this batch.
  for (auto& d : done) {
    if (cancelledIds_.count(d.id) || cancelledOwners_.count(d.owner)) continue;
    runtime_.dispatch(d.fn);
  }
  updating_ = false;
}

}  // namespace platform
