/*
 * Holds the display tree's behaviour: transforms and their matrices, listeners, the child lists of
 * containers, and the area that shapes cover. Positions reach the stage by multiplying local
 * matrices up the parent chain, and stage() climbs the same chain each time it is asked, so
 * nothing cached can go stale when an object moves. A parent's list holds the strong reference and
 * the child a plain pointer back, so the functions here change both sides together. A placement
 * index of -1 marks a child that the timeline does not manage, and the add and remove functions
 * keep that mark right.
 */
#include "platform/core/display.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/clip.h"
#include "platform/core/log.h"

namespace platform {

namespace {
// Brings an angle into (-180, 180]. fmod keeps the sign, so one turn either way is enough
// afterwards: 270 becomes -90, -180 becomes 180, and 725 becomes 5. NaN and infinity become 0, so
// they never reach the matrices.
double normaliseRotation(double r) {
  if (!std::isfinite(r)) return 0;
  r = std::fmod(r, 360.0);
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  return r;
}

// Even-odd test: counts the edges crossed by a ray going right from p, and an odd count means
// inside.
bool pointInPolygon(const std::vector<std::pair<double, double>>& pts, Point p) {
  bool in = false;
  size_t n = pts.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    auto [xi, yi] = pts[i];
    auto [xj, yj] = pts[j];
    // An edge counts only when its ends lie on different sides of p.y, with "on the line" taken as
    // not below. So a corner shared by two edges is not counted twice as the ray passes through,
    // and a level edge is skipped before the division by yj - yi.
    if ((yi > p.y) != (yj > p.y) && p.x < (xj - xi) * (p.y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}
}  // namespace

DisplayObject::~DisplayObject() = default;

uint64_t DisplayObject::newPaintStamp() {
  static std::atomic<uint64_t> next{1};  // 0 is no object's
  // Relaxed order is enough: the stamps need to differ from each other, and order no other memory.
  return next.fetch_add(1, std::memory_order_relaxed);
}

void DisplayObject::setX(double v) {
  x_ = v;
  // Set even when the value written equals the old one: the write itself marks the transform as
  // code's.
  transformTouched_ = true;
}
void DisplayObject::setY(double v) {
  y_ = v;
  transformTouched_ = true;
}
void DisplayObject::setPosition(double x, double y) {
  x_ = x;
  y_ = y;
  transformTouched_ = true;
}
void DisplayObject::setScaleX(double v) {
  scaleX_ = v;
  transformTouched_ = true;
}
void DisplayObject::setScaleY(double v) {
  scaleY_ = v;
  transformTouched_ = true;
}
void DisplayObject::setScale(double v) {
  scaleX_ = scaleY_ = v;
  transformTouched_ = true;
}
void DisplayObject::setRotation(double v) {
  rotation_ = normaliseRotation(v);
  transformTouched_ = true;
}
void DisplayObject::setAlpha(double v) {
  alpha_ = std::clamp(v, 0.0, 1.0);
  transformTouched_ = true;
}
// Leaves transformTouched_ alone, so an object can be veiled while its keyframes go on being
// applied.
void DisplayObject::setVeil(double v) {
  veil_ = std::clamp(v, 0.0, 1.0);
}
void DisplayObject::setVisible(bool v) {
  visible_ = v;
  visibleTouched_ = true;
  // The follower gets a full setVisible, so it counts as written by code too and passes the change
  // to its own follower. Links must therefore not form a ring. A follower that no longer exists is
  // skipped.
  if (auto follower = visibleWith_.lock()) follower->setVisible(v);
}

// Writes the fields directly because the setters would set transformTouched_, and the first
// keyframe would then look like a write from code.
void DisplayObject::applyTimelineTransform(double x, double y, double sx, double sy, double rot,
                                           double alpha) {
  x_ = x;
  y_ = y;
  scaleX_ = sx;
  scaleY_ = sy;
  rotation_ = normaliseRotation(rot);
  alpha_ = std::clamp(alpha, 0.0, 1.0);
}

Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  // The root is a Stage exactly when it is a Container that is no one's child and was made a Stage.
  return const_cast<Stage*>(dynamic_cast<const Stage*>(o));
}

// Collects names from the object upwards, then joins them in reverse: c inside b inside a gives
// "a.b.c". The stage adds no step of its own.
std::string DisplayObject::path() const {
  std::vector<const DisplayObject*> chain;
  for (const DisplayObject* o = this; o && !dynamic_cast<const Stage*>(o); o = o->parent_) chain.push_back(o);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '.';
    out += (*it)->name_.empty() ? std::string("<unnamed>") : (*it)->name_;
  }
  return out.empty() ? std::string("<stage>") : out;
}

void DisplayObject::removeFromParent() {
  // If the parent held the last reference, this object is gone when the call returns.
  if (parent_) parent_->removeChild(this);
}

Matrix DisplayObject::localMatrix() const {
  // Most objects are not turned, and the hit tests work out every matrix of the tree: cos and sin
  // of a (signed) zero angle are 1 and that zero, so this is fromTransform's matrix bit for bit.
  if (rotation_ == 0) {
    const double sn = rotation_ * M_PI / 180.0;
    return {scaleX_, sn * scaleX_, -sn * scaleY_, scaleY_, x_, y_};
  }
  return Matrix::fromTransform(x_, y_, scaleX_, scaleY_, rotation_);
}

Matrix DisplayObject::worldMatrix() const {
  Matrix m = localMatrix();
  // Each parent multiplies from the left, so a point passes through the object's own matrix first
  // and the outermost one last.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Point DisplayObject::localToGlobal(Point p) const {
  return worldMatrix().apply(p);
}
Point DisplayObject::globalToLocal(Point p) const {
  return worldMatrix().inverted().apply(p);
}

namespace {
// m already maps o's coordinates to the target space, so each child only adds its own local
// matrix. Every box is mapped on its own, since turned children do not fit a box taken in the
// parent's space.
void collectBounds(const DisplayObject& o, const Matrix& m, Rect& acc) {
  Rect own = o.ownBox();
  if (!own.empty()) acc = acc.united(m.mapRect(own));
  if (auto* c = o.asContainer())
    for (auto& ch : c->children()) collectBounds(*ch, m * ch->localMatrix(), acc);
}
}  // namespace

Rect DisplayObject::bounds() const {
  Matrix m = worldMatrix();
  Rect acc;
  collectBounds(*this, m, acc);
  if (acc.empty()) {
    Point p = m.apply({0, 0});
    return {p.x, p.y, 0, 0};
  }
  return acc;
}

bool DisplayObject::catchesPointerAt(Point local) const {
  Rect b = ownBox();
  return !b.empty() && b.contains(local.x, local.y);
}

// Replacing keeps the listener's place in the running order and takes over the new owner as well.
void DisplayObject::on(const std::string& type, const std::string& key, Listener fn, const void* owner) {
  auto& list = listeners_[type];
  for (auto& e : list)
    if (e.key == key) {
      e.fn = std::move(fn);
      e.owner = owner;
      return;
    }
  list.push_back({key, std::move(fn), owner});
}

void DisplayObject::off(const std::string& type, const std::string& key) {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return;
  auto& list = it->second;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const ListenerEntry& e) { return e.key == key; }),
             list.end());
  // No empty list is left behind, which is what lets hasListeners answer from the presence of the
  // type alone.
  if (list.empty()) listeners_.erase(it);
}

bool DisplayObject::hasListener(const std::string& type, const std::string& key) const {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return false;
  for (auto& e : it->second)
    if (e.key == key) return true;
  return false;
}

bool DisplayObject::hasListeners(const std::string& type) const {
  return listeners_.count(type) != 0;
}

// Matches the owner pointer exactly, so passing null removes the listeners that were added without
// an owner.
int DisplayObject::removeListenersOwnedBy(const void* owner) {
  int n = 0;
  for (auto it = listeners_.begin(); it != listeners_.end();) {
    auto& list = it->second;
    auto end =
        std::remove_if(list.begin(), list.end(), [&](const ListenerEntry& e) { return e.owner == owner; });
    n += int(list.end() - end);
    list.erase(end, list.end());
    it = list.empty() ? listeners_.erase(it) : std::next(it);
  }
  return n;
}

// Listeners added during the run wait for the next emit, removed ones are skipped, and one
// replaced before its turn runs in its new form. ev.stopped is not read here, so the object's
// remaining listeners still run after it is set.
void DisplayObject::emit(Event& ev) {
  auto it = listeners_.find(ev.type);
  if (it == listeners_.end()) return;
  // A listener may add or remove listeners; run over a copy of the keys and re-check each one.
  std::vector<std::string> keys;
  for (auto& e : it->second) keys.push_back(e.key);
  // Keeps the object alive if a listener drops the last other reference; the object must already
  // be owned by a shared_ptr.
  auto self = shared_from_this();
  for (auto& k : keys) {
    // Looked up afresh each time, since the previous listener may have erased this type's list.
    auto lit = listeners_.find(ev.type);
    if (lit == listeners_.end()) return;
    // Runs a copy, so a listener can remove or replace itself without destroying the function
    // being executed.
    Listener fn;
    for (auto& e : lit->second)
      if (e.key == k) fn = e.fn;
    if (!fn) continue;
    ev.currentTarget = this;
    fn(ev);
  }
}

// ---- Container

Container::~Container() {
  // Children may outlive the container through other references, and would otherwise point to a
  // dead parent.
  for (auto& c : children_) c->parent_ = nullptr;
}

void Container::attach(const DisplayPtr& child, int index) {
  if (!child || child.get() == this) return;
  // contains counts the container itself and all below it, so this refuses a loop that would make
  // every climb up the parents endless.
  if (auto* asC = child->asContainer(); asC && asC->contains(this)) {
    log::warn("addChild: " + child->path() + " cannot become a child of its own descendant");
    return;
  }
  DisplayPtr keep = child;
  // Moving between two containers on the stage is a real removal: the child gets
  // onRemovedFromStage before it is inserted again.
  if (child->parent_) child->parent_->removeChild(child.get());
  index = std::clamp(index, 0, int(children_.size()));
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
}

void Container::addChild(const DisplayPtr& child) {
  // One past the end on purpose; the clamp brings it back to the top, also when the child is
  // already here and the list is one shorter after taking it out.
  addChildAt(child, int(children_.size()) + 1);
}

// For a child already here, the index counts the list without it: in a, b, c, moving a to 1 gives
// b, a, c. This path does not report a removal from the stage.
void Container::addChildAt(const DisplayPtr& child, int index) {
  if (!child) return;
  if (child->parent_ == this) {
    // Re-adding moves it; a placed child becomes code-managed.
    if (child->placementIndex_ >= 0) {
      releasePlaced(*child);
      child->placementIndex_ = -1;
    }
    auto keep = child;
    auto it = std::find(children_.begin(), children_.end(), child);
    children_.erase(it);
    index = std::clamp(index, 0, int(children_.size()));
    children_.insert(children_.begin() + index, child);
    return;
  }
  attach(child, index);
  // attach may have refused the child, so its index is cleared only once it really belongs here.
  if (child->parent_ == this) child->placementIndex_ = -1;
}

bool Container::removeChild(const DisplayPtr& child) {
  return removeChild(child.get());
}

bool Container::removeChild(DisplayObject* child) {
  auto it =
      std::find_if(children_.begin(), children_.end(), [&](const DisplayPtr& c) { return c.get() == child; });
  if (it == children_.end()) return false;
  DisplayPtr keep = *it;
  // Read before detaching, because without a parent the child can no longer reach the stage.
  bool wasOnStage = onStage();
  if (keep->placementIndex_ >= 0) {
    // Called while the placement index is still set, so an override can tell which placement is
    // released. It must not alter children_, as the iterator is used below.
    releasePlaced(*keep);
    keep->placementIndex_ = -1;
  }
  children_.erase(it);
  keep->parent_ = nullptr;
  // Comes last, so the hook sees the child already detached.
  if (wasOnStage) keep->onRemovedFromStage();
  return true;
}

void Container::removeAllChildren() {
  while (!children_.empty()) removeChild(children_.back().get());
}

int Container::childIndex(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return int(i);
  return -1;
}

// Changes the drawing order only: unlike addChildAt, it keeps the placement index, so a placed
// child stays with the timeline. The index counts the list after the child is taken out.
bool Container::setChildIndex(const DisplayPtr& child, int index) {
  int cur = childIndex(child.get());
  if (cur < 0) return false;
  auto keep = child;
  children_.erase(children_.begin() + cur);
  index = std::clamp(index, 0, int(children_.size()));
  children_.insert(children_.begin() + index, keep);
  return true;
}

bool Container::swapChildren(const DisplayPtr& a, const DisplayPtr& b) {
  int ia = childIndex(a.get()), ib = childIndex(b.get());
  if (ia < 0 || ib < 0) return false;
  std::swap(children_[ia], children_[ib]);
  return true;
}

void Container::bringToFront(const DisplayPtr& child) {
  setChildIndex(child, int(children_.size()));
}

bool Container::contains(const DisplayObject* d) const {
  for (; d; d = d->parent_)
    if (d == this) return true;
  return false;
}

DisplayPtr Container::childAt(int index) const {
  if (index < 0 || index >= int(children_.size())) return nullptr;
  return children_[index];
}

DisplayPtr Container::child(const std::string& name) const {
  for (auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

// Takes one step per dot: for "a.b" it finds a among the children, then b inside a. A name that
// itself contains a dot cannot be reached this way.
DisplayPtr Container::findQuiet(const std::string& dottedPath) const {
  const Container* cur = this;
  DisplayPtr found;
  size_t start = 0;
  while (true) {
    size_t dot = dottedPath.find('.', start);
    std::string step = dottedPath.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (!cur) return nullptr;
    found = cur->child(step);
    if (!found) return nullptr;
    if (dot == std::string::npos) return found;
    // Null for something that is not a container, which fails the search on the next step.
    cur = found->asContainer();
    start = dot + 1;
  }
}

DisplayPtr Container::find(const std::string& dottedPath) const {
  auto r = findQuiet(dottedPath);
  if (!r) log::warn("find: no " + dottedPath + " under " + path());
  return r;
}

void Container::onRemovedFromStage() {
  // Copy: a stream stop must not disturb the walk.
  auto kids = children_;
  for (auto& c : kids) c->onRemovedFromStage();
}

// Stops at the first code-added child or higher placement: with indices 0, 2, -1, placement 1 goes
// between 0 and 2. The position is worked out before the child leaves its old parent, so it must
// not already be in this container.
void Container::insertPlaced(const DisplayPtr& child, int placementIndex) {
  size_t pos = 0;
  for (; pos < children_.size(); ++pos) {
    int pi = children_[pos]->placementIndex_;
    if (pi < 0 || pi > placementIndex) break;
  }
  if (child->parent_) child->parent_->removeChild(child.get());
  children_.insert(children_.begin() + pos, child);
  child->parent_ = this;
  child->placementIndex_ = placementIndex;
}

// Differs from removeChild in not calling releasePlaced: this is the timeline's own removal, not
// code taking the child over.
void Container::detachPlaced(const DisplayPtr& child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  DisplayPtr keep = *it;
  bool wasOnStage = onStage();
  children_.erase(it);
  keep->parent_ = nullptr;
  keep->placementIndex_ = -1;
  if (wasOnStage) keep->onRemovedFromStage();
}

// ---- Shape and text

std::shared_ptr<Shape> Shape::create(const ShapeDef& def) {
  // The constructor is private, which make_shared cannot reach.
  auto s = std::shared_ptr<Shape>(new Shape());
  s->def_ = def;
  return s;
}

// Kinds other than polygons start at the origin. A polygon's box may start elsewhere: points
// (10,5), (30,5), (20,25) give x 10, y 5, width 20, height 20.
Rect shapeBox(const ShapeDef& def) {
  if (def.kind != ShapeDef::Kind::Polygon) return {0, 0, def.w, def.h};
  if (def.points.empty()) return {};
  double l = def.points[0].first, t = def.points[0].second, r = l, b = t;
  for (auto [px, py] : def.points) {
    l = std::min(l, px);
    t = std::min(t, py);
    r = std::max(r, px);
    b = std::max(b, py);
  }
  return {l, t, r - l, b - t};
}

bool shapeContains(const ShapeDef& def, Point p) {
  switch (def.kind) {
    case ShapeDef::Kind::Rect:
    case ShapeDef::Kind::Picture:
      return p.x >= 0 && p.y >= 0 && p.x <= def.w && p.y <= def.h;
    case ShapeDef::Kind::Ellipse: {
      // Keeps the radii above zero for the divisions below.
      if (def.w <= 0 || def.h <= 0) return false;
      double rx = def.w / 2, ry = def.h / 2;
      double dx = (p.x - rx) / rx, dy = (p.y - ry) / ry;
      // Distances are scaled by the radii, so the rim is at 1. In a 100 by 50 ellipse, (80,25)
      // gives 0.36 and is inside; (90,45) gives 1.28 and is outside, though within the box.
      return dx * dx + dy * dy <= 1.0;
    }
    case ShapeDef::Kind::Polygon:
      return def.points.size() >= 3 && pointInPolygon(def.points, p);
  }
  return false;
}

Rect Shape::ownBox() const {
  return shapeBox(def_);
}
bool Shape::paintedAt(Point p) const {
  return shapeContains(def_, p);
}

// A fully transparent fill lets the pointer through, while paintedAt still reports the area.
bool Shape::catchesPointerAt(Point local) const {
  return def_.fillAlpha > 0 && paintedAt(local);
}

std::shared_ptr<TextField> TextField::create(const TextDef& def) {
  auto t = std::shared_ptr<TextField>(new TextField());
  t->def_ = def;
  return t;
}

}  // namespace platform
