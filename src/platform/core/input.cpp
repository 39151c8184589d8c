/*
 * Turns pointer positions into display objects and events, and answers questions about overlap and
 * visibility. hitLeaf finds the front painted leaf, resolveTarget climbs from it to the object
 * that takes the event, and dispatchBubbling emits the event from there up to the root. The router
 * keeps the pointer, the pressed object and the drag between calls; press, move and release store
 * the new position and move the dragged object before they hit test. findTapPoint and findSeen put
 * the same hit test to a given object and report why it can't be pressed or seen.
 */
#include "platform/core/input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clip.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace platform {

namespace {

using Poly = std::vector<Point>;

// A painted leaf lets the pointer through when the object it would press ignores the pointer: an
// object switched off itself, or the nearest target above a shape or text (the one absorbing its
// children's input, when there is one). A caption laid over a button thus never swallows the press.
bool passesPointer(const DisplayObject& leaf) {
  const DisplayObject* start = &leaf;
  // The loop doesn't stop at the first match, so the outermost container that absorbs its
  // children's input wins. resolveTarget climbs the same way, and the two must agree.
  for (const Container* p = leaf.parent(); p; p = p->parent())
    if (!p->childrenInput()) start = p;
  for (const DisplayObject* o = start; o; o = o->parent()) {
    if (!o->inputEnabled()) return true;
    if (o->canBeTarget()) return false;
  }
  return false;
}

// Front to back, the painted leaf under p. `drawn` asks what the eye meets there instead of what a
// press meets: input switches are ignored, and fully transparent objects and empty texts are
// looked through.
DisplayObject* hitLeaf(DisplayObject& o, const Matrix& m, Point p, const DisplayObject* skip, bool drawn) {
  if (!o.visible() || &o == skip) return nullptr;
  // Tested before the children, so a transparent container hides its whole subtree from the eye.
  if (drawn && o.alpha() <= 0) return nullptr;
  if (auto* c = o.asContainer()) {
    auto& kids = c->children();
    // Later children paint over earlier ones, so the search runs from the last to the first. The
    // object's own box comes after the loop because a parent paints beneath its children.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      // A hidden child is passed before its matrix is worked out.
      if (!(*it)->visible() || it->get() == skip) continue;
      if (auto* hit = hitLeaf(**it, m * (*it)->localMatrix(), p, skip, drawn)) return hit;
    }
  }
  Rect own = o.ownBox();
  if (own.empty()) return nullptr;
  if (drawn)
    if (auto* t = dynamic_cast<const TextField*>(&o); t && t->text().empty()) return nullptr;
  // The mapped box is a coarse test in the root's space; only points inside it are taken back to
  // local coordinates for the exact one.
  if (!m.mapRect(own).contains(p.x, p.y)) return nullptr;
  if (!o.catchesPointerAt(m.inverted().apply(p))) return nullptr;
  // Returning null for a leaf that passes the pointer lets the callers' loops go on to whatever
  // lies behind it.
  return drawn || !passesPointer(o) ? &o : nullptr;
}

// Whether `a` is painted after (in front of) `b`: a parent paints before its children, and
// siblings in child order.
bool paintedAfter(const DisplayObject& a, const DisplayObject& b) {
  std::vector<const DisplayObject*> chainA, chainB;  // root first
  for (const DisplayObject* o = &a; o; o = o->parent()) chainA.insert(chainA.begin(), o);
  for (const DisplayObject* o = &b; o; o = o->parent()) chainB.insert(chainB.begin(), o);
  // Skips the ancestors both share. For stage > A > x and stage > B > y it stops at 1, and the
  // order of A and B among the stage's children decides.
  size_t i = 0;
  while (i < chainA.size() && i < chainB.size() && chainA[i] == chainB[i]) ++i;
  if (i == 0) return false;              // different trees
  if (i == chainA.size()) return false;  // a is b or an ancestor of it
  if (i == chainB.size()) return true;   // b is an ancestor of a
  const auto& kids = chainA[i - 1]->asContainer()->children();
  auto indexOf = [&](const DisplayObject* o) {
    return std::find_if(kids.begin(), kids.end(), [o](const DisplayPtr& k) { return k.get() == o; }) -
           kids.begin();
  };
  return indexOf(chainA[i]) > indexOf(chainB[i]);
}

Poly shapePoly(const ShapeDef& def, const Matrix& m) {
  Poly out;
  switch (def.kind) {
    case ShapeDef::Kind::Rect:
    case ShapeDef::Kind::Picture:
      for (auto [x, y] : {std::pair{0.0, 0.0}, {def.w, 0.0}, {def.w, def.h}, {0.0, def.h}})
        out.push_back(m.apply({x, y}));
      break;
    case ShapeDef::Kind::Ellipse: {
      constexpr int N = 32;
      for (int i = 0; i < N; ++i) {
        double a = 2 * M_PI * i / N;
        // The ellipse fills the box from (0, 0) to (w, h): i = 0 gives (w, h / 2) and i = 8 gives
        // (w / 2, h). The corners lie on the curve, so the polygon is slightly smaller than the
        // ellipse.
        out.push_back(m.apply({def.w / 2 * (1 + std::cos(a)), def.h / 2 * (1 + std::sin(a))}));
      }
      break;
    }
    case ShapeDef::Kind::Polygon:
      for (auto [x, y] : def.points) out.push_back(m.apply({x, y}));
      break;
  }
  return out;
}

const ShapeDef* paintedShape(const DisplayObject& o) {
  const ShapeDef* def = nullptr;
  if (auto* s = dynamic_cast<const Shape*>(&o))
    def = &s->def();
  else if (auto* c = o.asClip())
    def = c->art();
  // A fill alpha of 0 counts as unpainted here, even if the shape has a line.
  return def && def->fillAlpha > 0 ? def : nullptr;
}

// Painted shapes of a subtree with their stage matrices; visibility is ignored on purpose.
void collectPainted(const DisplayObject& o, const Matrix& m,
                    std::vector<std::pair<const ShapeDef*, Matrix>>& out) {
  // m must already include o's own local matrix; the recursion multiplies in each child's before
  // the call.
  if (auto* def = paintedShape(o)) out.push_back({def, m});
  if (auto* c = o.asContainer())
    for (auto& ch : c->children()) collectPainted(*ch, m * ch->localMatrix(), out);
}

// Even-odd test: each edge crossed to the right of p flips the answer. In a square from 0 to 10,
// the point (5, 5) crosses only the edge at x = 10 and is inside. A horizontal edge fails the
// first comparison, so the division never meets a zero height. An empty polygon skips the loop and
// gives false.
bool pointInPoly(const Poly& poly, Point p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      in = !in;
  }
  return in;
}

// The sign tells on which side of the line from o to a the point b lies, and 0 means on the line.
// For (0, 0), (1, 0), (0, 1) it is 1.
double cross(Point o, Point a, Point b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Proper crossing only: segments that merely touch do not count, like touching boxes.
bool segmentsCross(Point a, Point b, Point c, Point d) {
  double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

Rect polyBox(const Poly& p) {
  if (p.empty()) return {};
  double l = p[0].x, t = p[0].y, r = l, b = t;
  for (auto& q : p) {
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    r = std::max(r, q.x);
    b = std::max(b, q.y);
  }
  return {l, t, r - l, b - t};
}

bool polysOverlap(const Poly& a, const Poly& b) {
  // Fewer than three corners enclose no area.
  if (a.size() < 3 || b.size() < 3) return false;
  if (!polyBox(a).overlaps(polyBox(b))) return false;
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j)
      if (segmentsCross(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
  // No crossing edges: one lies inside the other, or they are apart. Test an interior-ish point.
  auto centroid = [](const Poly& p) {
    Point c;
    // The mean of the corners, (5, 5) for a square from 0 to 10. In a concave polygon it can fall
    // outside, which is why the first corners are tried as well.
    for (auto& q : p) c = {c.x + q.x / p.size(), c.y + q.y / p.size()};
    return c;
  };
  // Also catches two identical polygons: their edges never properly cross, but the mean of one
  // lies inside the other.
  return pointInPoly(b, centroid(a)) || pointInPoly(a, centroid(b)) || pointInPoly(b, a[0]) ||
         pointInPoly(a, b[0]);
}

}  // namespace

// Compares bounding boxes only, so a rotated shape can count as hit through an empty corner of its
// box.
bool hitTestObject(const DisplayObject& a, const DisplayObject& b) {
  return a.bounds().overlaps(b.bounds());
}

bool hitTestShapes(const DisplayObject& a, const DisplayObject& b) {
  std::vector<std::pair<const ShapeDef*, Matrix>> pa, pb;
  collectPainted(a, a.worldMatrix(), pa);
  collectPainted(b, b.worldMatrix(), pb);
  // The second subtree's outlines are worked out once, since each shape of the first is compared
  // with them.
  std::vector<Poly> polysB;
  for (auto& [def, m] : pb) polysB.push_back(shapePoly(*def, m));
  for (auto& [def, m] : pa) {
    Poly p = shapePoly(*def, m);
    for (auto& q : polysB)
      if (polysOverlap(p, q)) return true;
  }
  return false;
}

bool hitTestPoint(const DisplayObject& obj, double x, double y, bool shapeFlag) {
  if (!shapeFlag) return obj.bounds().contains(x, y);
  std::vector<std::pair<const ShapeDef*, Matrix>> painted;
  collectPainted(obj, obj.worldMatrix(), painted);
  for (auto& [def, m] : painted)
    if (shapeContains(*def, m.inverted().apply({x, y}))) return true;
  return false;
}

// ---- router

DisplayObject* InputRouter::leafAt(double x, double y, const DisplayObject* skip) const {
  Stage& st = runtime_.stage();
  return hitLeaf(st, st.localMatrix(), {x, y}, skip, false);
}

DisplayObject* InputRouter::seenLeafAt(double x, double y) const {
  Stage& st = runtime_.stage();
  return hitLeaf(st, st.localMatrix(), {x, y}, nullptr, true);
}

// Never returns null: with no leaf, or no enabled target above it, the stage takes the event. A
// target whose input is off is passed over in favour of the next one up.
DisplayObject* InputRouter::resolveTarget(DisplayObject* leaf) const {
  Stage* st = &runtime_.stage();
  if (!leaf) return st;
  DisplayObject* start = leaf;
  for (Container* p = leaf->parent(); p; p = p->parent())
    if (!p->childrenInput()) start = p;
  for (DisplayObject* o = start; o; o = o->parent())
    if (o->canBeTarget() && o->inputEnabled()) return o;
  return st;
}

DisplayObject* InputRouter::hitTargetAt(double x, double y) const {
  return resolveTarget(leafAt(x, y));
}

void InputRouter::dispatchBubbling(const std::string& type, DisplayObject* target, double sx, double sy,
                                   double delta) {
  if (!target) return;
  // The path is fixed and held before the first handler runs, so handlers can remove or move
  // objects without breaking the loop.
  std::vector<DisplayPtr> path;
  for (DisplayObject* o = target; o; o = o->parent()) path.push_back(o->shared_from_this());
  Event ev;
  ev.type = type;
  ev.target = target;
  ev.stage = &runtime_.stage();
  ev.stageX = sx;
  ev.stageY = sy;
  ev.delta = delta;
  // Local coordinates are the target's and stay the same for every object along the path.
  Point local = target->globalToLocal({sx, sy});
  ev.localX = local.x;
  ev.localY = local.y;
  for (auto& o : path) {
    o->emit(ev);
    if (ev.stopped) break;
  }
}

void InputRouter::dispatchStage(const std::string& type) {
  runtime_.dispatch([&] {
    Event ev;
    ev.type = type;
    ev.target = &runtime_.stage();
    ev.stage = &runtime_.stage();
    ev.stageX = pointer_.x;
    ev.stageY = pointer_.y;
    runtime_.stage().emit(ev);
  });
}

void InputRouter::pointerDown(double x, double y) {
  runtime_.dispatch([&] {
    down_ = true;
    pointer_ = {x, y};
    // Comes before the hit test, so the target is found with the dragged object at its new place.
    updateDrag();
    DisplayObject* t = hitTargetAt(x, y);
    pressTarget_ = t->shared_from_this();
    dispatchBubbling("press", t, x, y);
  });
}

void InputRouter::pointerMove(double x, double y) {
  runtime_.dispatch([&] {
    pointer_ = {x, y};
    updateDrag();
    dispatchBubbling("move", hitTargetAt(x, y), x, y);
  });
}

void InputRouter::pointerUp(double x, double y) {
  runtime_.dispatch([&] {
    bool wasDown = down_;
    down_ = false;
    pointer_ = {x, y};
    updateDrag();
    DisplayObject* t = hitTargetAt(x, y);
    // Taken and cleared before any handler runs, so this press can't lead to a second click. Press
    // on A and release on B sends B a release and no click.
    auto pressed = pressTarget_.lock();
    pressTarget_.reset();
    // Keeps the target alive through the release handlers, as it is used again for the click.
    auto keep = t->shared_from_this();
    dispatchBubbling("release", t, x, y);
    // Click: the same target under press and release, and it is still on the stage.
    if (wasDown && pressed && pressed.get() == t && t->onStage()) dispatchBubbling("click", t, x, y);
  });
}

void InputRouter::wheel(double x, double y, double notches) {
  // Leaves pointer_ and the drag as they are; the notches travel in the event's delta.
  runtime_.dispatch([&] { dispatchBubbling("wheel", hitTargetAt(x, y), x, y, notches); });
}

void InputRouter::pointerLeaveWindow() {
  dispatchStage("pointerLeave");
}
void InputRouter::backKey() {
  dispatchStage("backKey");
}
void InputRouter::activate() {
  dispatchStage("activate");
}
void InputRouter::deactivate() {
  dispatchStage("deactivate");
}
void InputRouter::focusOut() {
  dispatchStage("focusOut");
}

void InputRouter::startDrag(const DisplayPtr& obj, bool keepOffset, std::optional<Rect> bounds) {
  // A null object leaves a running drag unchanged, while another object replaces it.
  if (!obj) return;
  drag_ = obj;
  dragBounds_ = bounds;
  dragOffset_ = {0, 0};
  if (keepOffset) {
    // The offset is taken in the parent's coordinates, like x and y. An object at x 100 grabbed at
    // 130 gets -30, so a pointer at 150 puts it at 120. Without keepOffset its origin jumps to the
    // pointer.
    Point p = obj->parent() ? obj->parent()->globalToLocal(pointer_) : pointer_;
    dragOffset_ = {obj->x() - p.x, obj->y() - p.y};
  }
  updateDrag();
}

void InputRouter::stopDrag() {
  drag_.reset();
  dragBounds_.reset();
}

void InputRouter::updateDrag() {
  auto obj = drag_.lock();
  // The drag doesn't keep its object alive; once the object is gone, this does nothing.
  if (!obj) return;
  Point p = obj->parent() ? obj->parent()->globalToLocal(pointer_) : pointer_;
  double nx = p.x + dragOffset_.x, ny = p.y + dragOffset_.y;
  if (dragBounds_) {
    // Bounds are in the parent's coordinates too and limit the object's origin, not its edges. A
    // negative size counts as 0, since std::clamp needs ordered limits: x 10 with w -5 pins the
    // object at 10.
    nx = std::clamp(nx, dragBounds_->x, dragBounds_->x + std::max(0.0, dragBounds_->w));
    ny = std::clamp(ny, dragBounds_->y, dragBounds_->y + std::max(0.0, dragBounds_->h));
  }
  if (nx != obj->x() || ny != obj->y()) obj->setPosition(nx, ny);
}

DisplayObject* InputRouter::dropTarget() const {
  auto obj = drag_.lock();
  // The dragged object and its children are left out, as they would otherwise be hit under the
  // pointer.
  DisplayObject* leaf = leafAt(pointer_.x, pointer_.y, obj.get());
  if (!leaf) return nullptr;
  DisplayObject* t = resolveTarget(leaf);
  return t == &runtime_.stage() ? nullptr : t;
}

namespace {
void collectLeaves(const DisplayObject& o, const Matrix& m,
                   std::vector<std::pair<const DisplayObject*, Matrix>>& out) {
  if (!o.visible()) return;
  // An object's own box goes in ahead of its children's, so findTapPoint tries it first.
  if (!o.ownBox().empty()) out.push_back({&o, m});
  if (auto* c = o.asContainer())
    for (auto& ch : c->children()) collectLeaves(*ch, m * ch->localMatrix(), out);
}

bool hasTargetableDescendant(const DisplayObject& o) {
  auto* c = o.asContainer();
  if (!c || !c->childrenInput()) return false;
  for (auto& ch : c->children()) {
    if (!ch->visible()) continue;
    // A child whose input is off is still searched, because its own children may take input.
    if ((ch->canBeTarget() && ch->inputEnabled()) || hasTargetableDescendant(*ch)) return true;
  }
  return false;
}
}  // namespace

// An empty result means shown. Otherwise the nearest hidden object is named, starting from obj
// itself.
std::string InputRouter::notShown(const DisplayObject& obj) const {
  if (!obj.onStage()) return "not on stage";
  for (const DisplayObject* o = &obj; o && o != &runtime_.stage(); o = o->parent())
    if (!o->visible()) return "hidden: " + o->path();
  return {};
}

// Records each leaf's inverse matrix, box and pass flag once, so many points can be tested without
// walking the tree again. It holds plain pointers and fixed positions, so it must be rebuilt when
// the tree changes.
HitOrder::HitOrder(DisplayObject& stage) {
  if (stage.visible()) add(stage, stage.localMatrix());
}

// In hitLeaf's order: the children front to back, each before its parent's own box.
void HitOrder::add(DisplayObject& o, const Matrix& m) {
  if (auto* c = o.asContainer()) {
    auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if ((*it)->visible()) add(**it, m * (*it)->localMatrix());
  }
  Rect own = o.ownBox();
  if (own.empty()) return;
  leaves_.push_back({&o, m.inverted(), m.mapRect(own), passesPointer(o)});
}

DisplayObject* HitOrder::leafAt(Point p) const {
  // The list runs front to back, so the first match is the one hitLeaf would return with nothing
  // skipped.
  for (const auto& l : leaves_)
    if (l.box.contains(p.x, p.y) && l.object->catchesPointerAt(l.inverse.apply(p)) && !l.passes)
      return l.object;
  return nullptr;
}

TapPoint InputRouter::findTapPoint(const DisplayObject& obj, const std::function<Point(Point)>& deliver,
                                   const HitOrder* order) const {
  TapPoint r;
  if (r.reason = notShown(obj); !r.reason.empty()) return r;
  const Container* absorber = nullptr;
  // Under such a container a press would go to the container or above it, never to obj, so no
  // point is worth trying.
  for (const Container* p = obj.parent(); p && p != &runtime_.stage(); p = p->parent())
    if (!p->childrenInput()) absorber = p;
  if (absorber) {
    r.reason = "input off on " + absorber->path();
    return r;
  }
  // An object that is switched off can still be reached through a descendant that takes input.
  if (obj.canBeTarget() && !obj.inputEnabled() && !hasTargetableDescendant(obj)) {
    r.reason = "input off on " + obj.path();
    return r;
  }
  std::vector<std::pair<const DisplayObject*, Matrix>> leaves;
  collectLeaves(obj, obj.worldMatrix(), leaves);
  // Tries a grid of 25 points per leaf, starting at the centre: a box of 200 by 100 at the origin
  // gives (100, 50), then (20, 50).
  static constexpr double FRACTIONS[] = {0.5, 0.1, 0.3, 0.7, 0.9};
  std::string coveredBy;
  bool anyCandidate = false;
  for (auto& [leaf, m] : leaves) {
    Rect box = leaf->ownBox();
    for (double fy : FRACTIONS)
      for (double fx : FRACTIONS) {
        Point local{box.x + box.w * fx, box.y + box.h * fy};
        if (!leaf->catchesPointerAt(local)) continue;
        Point s = m.apply(local);
        // From here on s is the point as deliver returns it, and that is also what the result
        // holds.
        if (deliver) s = deliver(s);
        if (s.x < 0 || s.y < 0 || s.x > Stage::WIDTH || s.y > Stage::HEIGHT) continue;
        anyCandidate = true;
        DisplayObject* hit = order ? order->leafAt(s) : leafAt(s.x, s.y);
        if (hit && (hit == &obj || (obj.asContainer() && obj.asContainer()->contains(hit)))) {
          r.ok = true;
          r.x = s.x;
          r.y = s.y;
          return r;
        }
        if (coveredBy.empty() && hit) {
          DisplayObject* t = resolveTarget(hit);
          // Names the first cover met: the object that would take the press or, when that is only
          // the stage, the leaf itself.
          coveredBy = (t == &runtime_.stage() ? hit : t)->path();
        }
      }
  }
  r.reason = anyCandidate ? "covered by " + coveredBy : "nothing painted: " + obj.path();
  return r;
}

SeenCheck InputRouter::findSeen(const DisplayObject& obj) const {
  SeenCheck r;
  if (r.reason = notShown(obj); !r.reason.empty()) return r;
  for (const DisplayObject* o = &obj; o && o != &runtime_.stage(); o = o->parent())
    if (o->alpha() <= 0) {
      r.reason = "transparent: " + o->path();
      return r;
    }
  Rect b = obj.bounds();
  // One point stands for the whole object: a box of 100 by 40 at (20, 30) is judged at (70, 50),
  // so one covered only elsewhere still counts as seen.
  const double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
  if (cx < 0 || cy < 0 || cx > Stage::WIDTH || cy > Stage::HEIGHT) {
    r.reason = "its centre lies off the stage";
    return r;
  }
  Stage& st = runtime_.stage();
  DisplayObject* top = hitLeaf(st, st.localMatrix(), {cx, cy}, nullptr, true);
  const Container* self = obj.asContainer();
  // What lies behind the object, or nothing at all, does not hide it.
  if (top && top != &obj && !(self && self->contains(top)) && paintedAfter(*top, obj)) {
    r.reason = "covered at its centre by " + top->path();
    return r;
  }
  r.seen = true;
  return r;
}

}  // namespace platform
