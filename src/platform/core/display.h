#pragma once
// The display tree: objects, containers, text, shapes and the stage. Clips (timelines) are in clip.h.
// Objects are shared_ptr; a parent owns its children, a child keeps a plain pointer to its parent.
// A detached object stays valid and every call on it is harmless.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/package/package_model.h"

namespace platform {

class Container;
class Clip;
class Stage;
class DisplayObject;

using DisplayPtr = std::shared_ptr<DisplayObject>;

// Local box and painted area of placeholder art (shapes and clip faces).
Rect shapeBox(const ShapeDef& def);
bool shapeContains(const ShapeDef& def, Point local);

// Pointer and application events. Types used by the runtime: "press", "release", "click", "move"
// (bubbling from the target to the stage), "pointerLeave", "backKey", "activate", "deactivate"
// (stage only).
struct Event {
  std::string type;
  DisplayObject* target = nullptr;         // deepest input-enabled object under the pointer (or the stage)
  DisplayObject* currentTarget = nullptr;  // object whose listener is running
  Stage* stage = nullptr;
  double stageX = 0, stageY = 0;
  double localX = 0, localY = 0;  // the point in the target's own coordinates
  bool stopped = false;           // set by a listener to end the bubbling
  double delta = 0;               // "wheel": notches turned, > 0 away from the player
};
using Listener = std::function<void(Event&)>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // Transform. Writing any of these from code stops the parent's timeline from applying this
  // child's keyframes.
  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }  // degrees in (-180, 180]
  double alpha() const { return alpha_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v);
  void setRotation(double v);
  void setAlpha(double v);
  // A dark veil over everything this object and its children paint: their colours kept at
  // 1 - veil of themselves (0: none, 1: black), their opacity as it is, so that nothing behind
  // shows through as it would through a fade. Drawing alone reads it: the hit test, what a player
  // sees in front of what, and the timeline's keyframes leave it be.
  double veil() const { return veil_; }
  void setVeil(double v);

  bool visible() const { return visible_; }
  void setVisible(bool v);
  // Another object that code shows and hides with this one (a way's name drawn beside the way),
  // so that hiding the one never leaves the other behind.
  void setVisibleWith(std::weak_ptr<DisplayObject> follower) { visibleWith_ = std::move(follower); }
  bool inputEnabled() const { return inputEnabled_; }
  void setInputEnabled(bool v) { inputEnabled_ = v; }
  bool handCursor() const { return handCursor_; }
  void setHandCursor(bool v) { handCursor_ = v; }
  // What the package says this drawing gives a player to read (`shows=`); "" for none.
  const std::string& shows() const { return shows_; }
  void setShows(std::string v) { shows_ = std::move(v); }
  std::vector<GlowDef>& glows() { return glows_; }
  const std::vector<GlowDef>& glows() const { return glows_; }

  Container* parent() const { return parent_; }
  // The stage this object is shown on, or nullptr when it is not on one.
  Stage* stage() const;
  bool onStage() const { return stage() != nullptr; }
  // Dotted instance names from below the stage (or the detached root), for diagnostics and test paths.
  std::string path() const;
  void removeFromParent();

  Matrix localMatrix() const;
  Matrix worldMatrix() const;  // to stage coordinates
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // Box on the stage of everything painted in this subtree (ignores visible). Empty box at the
  // object's stage position when nothing is painted.
  Rect bounds() const;
  // Box in the object's own coordinates of what it paints itself (not its children); empty if none.
  virtual Rect ownBox() const { return {}; }
  // Painted and able to catch the pointer (text and shapes catch it for their nearest target).
  virtual bool catchesPointerAt(Point local) const;

  // Listeners: one per (type, key); adding again with the same key replaces. An owner lets
  // Runtime::removeListenersOwnedBy drop every listener a level created.
  void on(const std::string& type, const std::string& key, Listener fn, const void* owner = nullptr);
  void off(const std::string& type, const std::string& key);
  bool hasListener(const std::string& type, const std::string& key) const;
  bool hasListeners(const std::string& type) const;
  int removeListenersOwnedBy(const void* owner);
  // Runs this object's listeners of ev.type with currentTarget = this (no bubbling).
  void emit(Event& ev);

  // Property bag for values code hangs on an object (classInstance, pausevar, sount, ...).
  template <class T>
  T* prop(const std::string& key) {
    auto it = props_.find(key);
    return it == props_.end() ? nullptr : std::any_cast<T>(&it->second);
  }
  template <class T>
  T propOr(const std::string& key, T fallback) const {
    auto it = props_.find(key);
    if (it == props_.end()) return fallback;
    if (auto* v = std::any_cast<T>(&it->second)) return *v;
    return fallback;
  }
  void setProp(const std::string& key, std::any v) { props_[key] = std::move(v); }
  // Held while a blink runs on the object (a sign answering a press): test players read it.
  static constexpr const char* BLINKING_PROP = "blinking";
  bool hasProp(const std::string& key) const { return props_.count(key) != 0; }
  void removeProp(const std::string& key) { props_.erase(key); }

  // A number no other object has had, renewed when what the object paints of itself is replaced
  // (a shape's def): drawn with the same stamp, where and as opaque as before, it paints the same.
  uint64_t paintStamp() const { return paintStamp_; }

  virtual Container* asContainer() { return nullptr; }
  virtual const Container* asContainer() const { return nullptr; }
  virtual Clip* asClip() { return nullptr; }
  virtual const Clip* asClip() const { return nullptr; }
  // Text and shapes are never pointer targets themselves; their nearest eligible ancestor is.
  virtual bool canBeTarget() const { return true; }

  // Timeline bookkeeping (used by Clip): index of the placement this object instantiates in its
  // parent, -1 for objects added by code.
  int placementIndex() const { return placementIndex_; }
  bool transformWrittenByCode() const { return transformTouched_; }
  bool visibleWrittenByCode() const { return visibleTouched_; }

 protected:
  DisplayObject() = default;
  // Timeline writes: do not count as code writes.
  void applyTimelineTransform(double x, double y, double sx, double sy, double rot, double alpha);
  void applyTimelineVisible(bool v) { visible_ = v; }
  virtual void onRemovedFromStage() {}
  void renewPaintStamp() { paintStamp_ = newPaintStamp(); }

 private:
  static uint64_t newPaintStamp();
  friend class Container;
  friend class Clip;
  friend class Domain;
  struct ListenerEntry {
    std::string key;
    Listener fn;
    const void* owner = nullptr;
  };
  std::string name_;
  std::string shows_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  double veil_ = 0;
  bool visible_ = true, inputEnabled_ = true, handCursor_ = false;
  bool transformTouched_ = false, visibleTouched_ = false;
  int placementIndex_ = -1;
  uint64_t paintStamp_ = newPaintStamp();
  std::vector<GlowDef> glows_;
  Container* parent_ = nullptr;
  std::weak_ptr<DisplayObject> visibleWith_;
  std::map<std::string, std::vector<ListenerEntry>> listeners_;
  std::map<std::string, std::any> props_;
};

class Container : public DisplayObject {
 public:
  static std::shared_ptr<Container> create() { return std::shared_ptr<Container>(new Container()); }
  ~Container() override;

  const std::vector<DisplayPtr>& children() const { return children_; }
  int numChildren() const { return int(children_.size()); }
  bool childrenInput() const { return childrenInput_; }
  void setChildrenInput(bool v) { childrenInput_ = v; }

  // Adding a child takes it from its old parent and puts it on top; a child added by code is never
  // touched by the timeline (adding a placed child again releases it from the timeline too).
  void addChild(const DisplayPtr& child);
  void addChildAt(const DisplayPtr& child, int index);
  // Removing a placed child releases it from timeline management. Returns false if not a child.
  bool removeChild(const DisplayPtr& child);
  bool removeChild(DisplayObject* child);
  void removeAllChildren();
  int childIndex(const DisplayObject* child) const;  // -1 when not a child
  bool setChildIndex(const DisplayPtr& child, int index);
  bool swapChildren(const DisplayPtr& a, const DisplayPtr& b);
  void bringToFront(const DisplayPtr& child);
  bool contains(const DisplayObject* descendant) const;  // itself or any descendant

  DisplayPtr childAt(int index) const;
  // First child with this instance name.
  DisplayPtr child(const std::string& name) const;
  // Dotted path of instance names ("a.b.c"); nullptr (and a logged line) when a step is missing.
  DisplayPtr find(const std::string& dottedPath) const;
  // Same, without logging, for code that probes for optional art.
  DisplayPtr findQuiet(const std::string& dottedPath) const;
  template <class T>
  std::shared_ptr<T> findAs(const std::string& dottedPath) const {
    return std::dynamic_pointer_cast<T>(find(dottedPath));
  }

  Container* asContainer() override { return this; }
  const Container* asContainer() const override { return this; }

 protected:
  Container() = default;
  void onRemovedFromStage() override;
  // Insert a timeline-placed child below every code-added child and in placement order.
  void insertPlaced(const DisplayPtr& child, int placementIndex);
  // Timeline removal: detach without releasing anything else.
  void detachPlaced(const DisplayPtr& child);
  virtual void releasePlaced(DisplayObject&) {}

 private:
  void attach(const DisplayPtr& child, int index);
  std::vector<DisplayPtr> children_;
  bool childrenInput_ = true;
};

class Shape : public DisplayObject {
 public:
  static std::shared_ptr<Shape> create(const ShapeDef& def = {});
  const ShapeDef& def() const { return def_; }
  void setDef(const ShapeDef& d) {
    def_ = d;
    renewPaintStamp();
  }
  Rect ownBox() const override;
  bool catchesPointerAt(Point local) const override;
  bool canBeTarget() const override { return false; }
  // Painted area test used by shape-precise overlap and hitTestPoint (ignores fill alpha).
  bool paintedAt(Point local) const;

 private:
  Shape() = default;
  ShapeDef def_;
};

class TextField : public DisplayObject {
 public:
  static std::shared_ptr<TextField> create(const TextDef& def = {});
  const std::string& text() const { return def_.text; }
  void setText(std::string t) { def_.text = std::move(t); }
  double size() const { return def_.size; }
  void setSize(double s) { def_.size = s; }
  uint32_t colour() const { return def_.colour; }
  void setColour(uint32_t c) { def_.colour = c; }
  TextDef::Align align() const { return def_.align; }
  void setAlign(TextDef::Align a) { def_.align = a; }
  double width() const { return def_.w; }
  double height() const { return def_.h; }
  void setBoxSize(double w, double h) {
    def_.w = w;
    def_.h = h;
  }
  const TextDef& def() const { return def_; }
  Rect ownBox() const override { return {0, 0, def_.w, def_.h}; }
  bool canBeTarget() const override { return false; }

 private:
  TextField() = default;
  TextDef def_;
};

class Runtime;

// Root of the tree: 800 x 480 design size.
class Stage : public Container {
 public:
  static constexpr double WIDTH = 800, HEIGHT = 480;
  explicit Stage(Runtime* rt) : runtime_(rt) {}
  Runtime* runtime() const { return runtime_; }
  double width() const { return WIDTH; }
  double height() const { return HEIGHT; }
  // Keyboard tab focus; the game switches it off. Nothing else depends on it.
  bool tabFocus() const { return tabFocus_; }
  void setTabFocus(bool v) { tabFocus_ = v; }

 private:
  Runtime* runtime_;
  bool tabFocus_ = true;
};

}  // namespace platform
