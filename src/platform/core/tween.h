#pragma once
// Property tweens, updated once per frame tick.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/display.h"

namespace platform {

using Ease = double (*)(double);  // maps progress 0..1 to eased progress (0 -> 0, 1 -> 1)

namespace ease {
double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double expoIn(double t);
double expoOut(double t);
double expoInOut(double t);
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double elasticIn(double t);
double elasticOut(double t);
double elasticInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double circIn(double t);
double circOut(double t);
double circInOut(double t);
}  // namespace ease

enum class TweenProp { X, Y, ScaleX, ScaleY, Rotation, Alpha };
using TweenTargets = std::vector<std::pair<TweenProp, double>>;
// Reads and sets one tweened property of an object at once.
double readProp(const DisplayObject& o, TweenProp p);
void writeProp(DisplayObject& o, TweenProp p, double v);
using TweenId = uint64_t;  // never 0

class Runtime;

class Tweener {
 public:
  explicit Tweener(Runtime& rt) : runtime_(rt) {}
  // Starts from the current values. A property already tweened on this object moves to the new
  // tween; an older tween left with no property is dropped without its callback.
  TweenId to(const void* owner, const DisplayPtr& obj, double seconds, const TweenTargets& targets,
             Ease easing = ease::quadOut, std::function<void()> onComplete = {});
  void cancel(TweenId id);
  int cancelAllOwnedBy(const void* owner);
  int cancelAllOf(const DisplayObject* obj);
  bool active(TweenId id) const;
  size_t size() const { return tweens_.size(); }
  // One step at the current virtual time (called by the runtime's tick).
  void update();

 private:
  struct Track {
    TweenProp prop;
    double from, to;
  };
  struct Tween {
    TweenId id;
    const void* owner;
    std::weak_ptr<DisplayObject> obj;
    const DisplayObject* raw;
    int64_t start, durationUs;
    std::vector<Track> tracks;
    Ease easing;
    std::function<void()> onComplete;
  };
  Runtime& runtime_;
  TweenId nextId_ = 1;
  std::vector<Tween> tweens_;
  bool updating_ = false;
  std::set<TweenId> cancelledIds_;
  std::set<const void*> cancelledOwners_;
};

double readProp(const DisplayObject& o, TweenProp p);
void writeProp(DisplayObject& o, TweenProp p, double v);

}  // namespace platform
