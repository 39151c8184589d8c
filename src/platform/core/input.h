#pragma once
// Pointer input, dragging, overlap tests and the tap-point finder used by the test harness.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/display.h"

namespace platform {

class Runtime;

// Bounding boxes on the stage overlap (boxes that only touch do not). Ignores visible.
bool hitTestObject(const DisplayObject& a, const DisplayObject& b);
// Painted shapes of the two subtrees overlap (rects, ellipses, polygons with their transforms;
// alpha-0 hit boxes and text count as unpainted). Ignores visible.
bool hitTestShapes(const DisplayObject& a, const DisplayObject& b);
// shapeFlag false: the stage point lies in the object's bounds; true: on one of its painted shapes.
bool hitTestPoint(const DisplayObject& obj, double stageX, double stageY, bool shapeFlag);

// Where a tap on an object would land, or why it cannot.
struct TapPoint {
  bool ok = false;
  double x = 0, y = 0;
  // "hidden: <path>", "input off on <path>", "covered by <path>", "not on stage", "nothing painted: <path>"
  std::string reason;
};

// What a player sees of an object: shown, on the stage, and its centre not covered by anything
// painted in front of it (the tap's hit test, looking rather than pressing).
struct SeenCheck {
  bool seen = false;
  // "hidden: <path>", "not on stage", "transparent: <path>" (alpha 0), "its centre lies off the
  // stage", "covered at its centre by <path>"
  std::string reason;
};

// The stage's painted leaves front to back as a press meets them, taken once: the hit tests of a
// stage that does not change meanwhile (a tap point sought for every object of a view) walk a list
// instead of the tree. It holds no owners: it serves only until the display tree changes.
class HitOrder {
 public:
  explicit HitOrder(DisplayObject& stage);
  // What InputRouter::leafAt(p) gives on the stage as it was taken.
  DisplayObject* leafAt(Point p) const;

 private:
  struct Leaf {
    DisplayObject* object;
    Matrix inverse;  // stage to the leaf's own coordinates
    Rect box;        // its own box on the stage
    bool passes;     // it lets a press through to what lies behind
  };
  void add(DisplayObject& o, const Matrix& m);
  std::vector<Leaf> leaves_;
};

class InputRouter {
 public:
  explicit InputRouter(Runtime& rt) : runtime_(rt) {}

  // Each call is one dispatch (pending frame scripts flush when it ends).
  void pointerDown(double stageX, double stageY);
  void pointerMove(double stageX, double stageY);
  void pointerUp(double stageX, double stageY);
  void pointerLeaveWindow();
  // A turn of the mouse wheel with the pointer at the point: `notches` > 0 away from the player.
  // A "wheel" event bubbles from what lies under the point (a desktop's way to scroll a list).
  void wheel(double stageX, double stageY, double notches);
  void backKey();
  // The application goes to the background ("deactivate": on the desktop the window is minimised
  // or hidden) and comes back ("activate").
  void activate();
  void deactivate();
  // The window lost the keyboard focus but stays on screen ("focusOut").
  void focusOut();

  bool pointerIsDown() const { return down_; }
  Point pointer() const { return pointer_; }

  // The object a press at this stage point would target (the stage when nothing catches it).
  DisplayObject* hitTargetAt(double stageX, double stageY) const;
  // Painted leaf under the point (front to back over visible objects), ignoring `skip`'s subtree.
  DisplayObject* leafAt(double stageX, double stageY, const DisplayObject* skip = nullptr) const;
  // The painted leaf a player sees at the point, looking rather than pressing: a cover that takes
  // no input counts (as for findSeen).
  DisplayObject* seenLeafAt(double stageX, double stageY) const;
  // A point where a tap reaches `obj`. With `deliver`, only points a device can give: each candidate
  // is taken where the device's input would arrive for it (a window's whole pixels).
  // With `order`, the stage's hit tests go through it (taken on the stage as it stands).
  TapPoint findTapPoint(const DisplayObject& obj, const std::function<Point(Point)>& deliver = {},
                        const HitOrder* order = nullptr) const;
  SeenCheck findSeen(const DisplayObject& obj) const;

  // Dragging: the object follows the pointer; keepOffset keeps the grab offset (otherwise its origin
  // snaps to the pointer); bounds (in the parent's coordinates) limit its position.
  void startDrag(const DisplayPtr& obj, bool keepOffset = true, std::optional<Rect> bounds = std::nullopt);
  void stopDrag();
  DisplayPtr dragged() const { return drag_.lock(); }
  // Target under the pointer, ignoring the dragged object (nullptr when only the stage is there).
  DisplayObject* dropTarget() const;

 private:
  DisplayObject* resolveTarget(DisplayObject* leaf) const;
  // Why the object cannot be shown ("not on stage", "hidden: <path>"), or "" when it can.
  std::string notShown(const DisplayObject& obj) const;
  void dispatchBubbling(const std::string& type, DisplayObject* target, double sx, double sy, double delta = 0);
  void dispatchStage(const std::string& type);
  void updateDrag();

  Runtime& runtime_;
  bool down_ = false;
  Point pointer_;
  std::weak_ptr<DisplayObject> pressTarget_;
  std::weak_ptr<DisplayObject> drag_;
  Point dragOffset_;
  std::optional<Rect> dragBounds_;
};

}  // namespace platform
