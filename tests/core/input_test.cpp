// Pointer targeting, bubbling, clicks, dragging, overlap tests and the tap-point finder.
#include "platform/core/input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core_fixture.h"

namespace coretest {
namespace {

// Stage layout (all 100 x 50 boxes unless said):
//   free    at (10, 10)               plain input-enabled box
//   covered at (200, 10) under cover  (a box drawn above it, fully)
//   locked  at (10, 100), childrenInput=false, holding inner
//   group   at (200, 100), inputEnabled=false, holding b; its text label is never a target
//   hitbox  at (10, 200): alpha-0 box over free2, which still gets the press
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& st = rt.stage();
    free = boxAt("free", 10, 10, 100, 50);
    covered = boxAt("covered", 200, 10, 100, 50);
    cover = boxAt("cover", 190, 0, 200, 80);
    locked = Container::create();
    locked->setName("locked");
    locked->setPosition(10, 100);
    inner = boxAt("inner", 0, 0, 100, 50);
    locked->addChild(inner);
    locked->setChildrenInput(false);
    group = Container::create();
    group->setName("group");
    group->setPosition(200, 100);
    group->setInputEnabled(false);
    b = boxAt("b", 0, 0, 100, 50);
    group->addChild(b);
    TextDef td;
    td.text = "label";
    td.w = 100;
    td.h = 20;
    auto text = TextField::create(td);
    text->setName("label");
    b->addChild(text);
    free2 = boxAt("free2", 10, 200, 100, 50);
    auto hit = shapeAt("hitbox", 10, 200, rect(100, 50, 0.0));
    for (DisplayPtr o : std::vector<DisplayPtr>{free, covered, cover, locked, group, free2, hit})
      st.addChild(o);
  }

  LogCatcher logs;
  Runtime rt;
  std::shared_ptr<Container> free, covered, cover, locked, inner, group, b, free2;
};

TEST_F(InputTest, TargetResolution) {
  struct Case {
    double x, y;
    std::string target;
  };
  std::vector<Case> cases = {
      {50, 30, "free"},       // shapes are never targets: their container is
      {250, 30, "cover"},     // drawn above covered
      {50, 120, "locked"},    // childrenInput=false absorbs inner
      {250, 110, "group.b"},  // group is disabled but b is not; the text over b resolves to b
      {250, 140, "group.b"}, {50, 220, "free2"},  // alpha-0 box never catches the pointer
      {600, 400, "<stage>"},
  };
  for (auto& c : cases) EXPECT_EQ(rt.input().hitTargetAt(c.x, c.y)->path(), c.target) << c.x << "," << c.y;
  free->setVisible(false);
  EXPECT_EQ(rt.input().hitTargetAt(50, 30)->path(), "<stage>") << "hidden objects are not hit";
}

// Captions laid over a button, or inside it, that ignore the pointer never swallow its press;
// anything over it that does take input still covers it.
TEST_F(InputTest, WhatIgnoresThePointerLetsThePressThroughToTheButton) {
  TextDef td;
  td.text = ">";
  td.w = 60;
  td.h = 30;
  struct Case {
    const char* what;
    std::function<DisplayPtr()> overlay;  // placed over the button's middle
    bool asChild;                         // inside the button rather than a sibling above it
    const char* target;
  };
  auto disabled = [](DisplayPtr o) {
    o->setInputEnabled(false);
    return o;
  };
  const Case cases[] = {
      {"noinput text over it", [&] { return disabled(TextField::create(td)); }, false, "button"},
      {"noinput caption clip over it", [&] { return disabled(boxAt("cap", 20, 10, 60, 30)); }, false,
       "button"},
      {"clip taking no touches at all",
       [&] {
         auto c = disabled(boxAt("cap", 20, 10, 60, 30));
         c->asContainer()->setChildrenInput(false);
         return c;
       },
       false, "button"},
      {"text inside it", [&] { return TextField::create(td); }, true, "button"},
      {"noinput caption inside it", [&] { return disabled(boxAt("cap", 20, 10, 60, 30)); }, true, "button"},
      {"a live box over it covers it", [&] { return boxAt("cap", 20, 10, 60, 30); }, false, "cap"},
  };
  for (const Case& c : cases) {
    auto button = boxAt("button", 400, 300, 100, 50);
    DisplayPtr overlay = c.overlay();
    overlay->setPosition(c.asChild ? 20 : 420, c.asChild ? 10 : 310);
    rt.stage().addChild(button);
    (c.asChild ? button->asContainer() : &rt.stage())->addChild(overlay);
    int clicks = 0;
    button->on("click", "t", [&](Event&) { ++clicks; });
    for (auto [x, y] : {std::pair{450.0, 325.0}, {425.0, 315.0}, {475.0, 335.0}}) {
      DisplayObject* t = rt.input().hitTargetAt(x, y);
      EXPECT_EQ(t->name(), c.target) << c.what << " at " << x << "," << y;
      rt.input().pointerDown(x, y);
      rt.input().pointerUp(x, y);
    }
    EXPECT_EQ(clicks, std::string(c.target) == "button" ? 3 : 0) << c.what;
    rt.stage().removeChild(overlay);
    rt.stage().removeChild(button);
  }
}

TEST_F(InputTest, EventsBubbleAlongThePathFixedAtDispatchStart) {
  std::vector<std::string> seen;
  auto note = [&](const std::string& who) {
    return [&seen, who](Event& e) {
      seen.push_back(e.type + "@" + who + " target=" + e.target->path() +
                     " local=" + std::to_string(int(e.localX)) + "," + std::to_string(int(e.localY)));
    };
  };
  b->on("press", "k", note("b"));
  b->on("press", "k", note("b"));  // same key: still one listener
  group->on("press", "k", [&](Event& e) {
    seen.push_back("press@group");
    // Detaching mid-bubble does not change the path this event takes.
    group->removeFromParent();
    (void)e;
  });
  rt.stage().on("press", "k", note("stage"));
  rt.input().pointerDown(210, 105);
  EXPECT_EQ(seen, (std::vector<std::string>{"press@b target=group.b local=10,5", "press@group",
                                            "press@stage target=group.b local=10,5"}));
}

TEST_F(InputTest, ClickOnlyWhenPressAndReleaseHitTheSameTarget) {
  std::vector<std::string> seen;
  for (auto* o : {free.get(), free2.get()})
    for (auto type : {"press", "release", "click"})
      o->on(type, "k", [&seen, o](Event& e) { seen.push_back(e.type + ":" + o->name()); });
  rt.input().pointerDown(50, 30);
  rt.input().pointerUp(60, 40);
  EXPECT_EQ(seen, (std::vector<std::string>{"press:free", "release:free", "click:free"}));
  seen.clear();
  rt.input().pointerDown(50, 30);
  rt.input().pointerUp(50, 220);
  EXPECT_EQ(seen, (std::vector<std::string>{"press:free", "release:free2"}));

  // Stage-wide events: pointer-leave only when the pointer leaves the window.
  std::vector<std::string> stageSeen;
  for (auto type : {"pointerLeave", "backKey", "activate", "deactivate", "release"})
    rt.stage().on(type, "k", [&](Event& e) { stageSeen.push_back(e.type); });
  rt.input().pointerDown(50, 30);
  rt.input().pointerUp(50, 30);
  rt.input().pointerLeaveWindow();
  rt.input().backKey();
  rt.input().deactivate();
  rt.input().activate();
  EXPECT_EQ(stageSeen,
            (std::vector<std::string>{"release", "pointerLeave", "backKey", "deactivate", "activate"}));
}

TEST_F(InputTest, DragWithBoundsAndDropTarget) {
  rt.input().pointerDown(20, 20);  // 10,10 inside free
  rt.input().startDrag(free, true, Rect{0, 0, 300, 150});
  rt.input().pointerMove(120, 70);
  EXPECT_EQ(free->x(), 110);
  EXPECT_EQ(free->y(), 60);
  EXPECT_EQ(rt.input().dropTarget(), nullptr) << "only the stage under the dragged box";
  rt.input().pointerMove(900, 900);
  EXPECT_EQ(free->x(), 300) << "clamped to the bounds";
  EXPECT_EQ(free->y(), 150);
  rt.input().pointerMove(30, 220);  // over free2, under the dragged box itself
  EXPECT_EQ(rt.input().dropTarget(), free2.get());
  rt.input().stopDrag();
  rt.input().pointerMove(400, 400);
  EXPECT_EQ(free->x(), 20) << "no longer follows";

  rt.input().startDrag(free, false);
  EXPECT_EQ(free->x(), 400) << "without the offset the origin snaps to the pointer";
  rt.input().stopDrag();
}

TEST(Overlap, BoxesVersusShapes) {
  Runtime rt;
  ShapeDef circle;
  circle.kind = ShapeDef::Kind::Ellipse;
  circle.w = circle.h = 100;
  auto a = shapeAt("a", 0, 0, circle);
  auto b = shapeAt("b", 80, 80, circle);
  rt.stage().addChild(a);
  rt.stage().addChild(b);
  EXPECT_TRUE(hitTestObject(*a, *b));
  EXPECT_FALSE(hitTestShapes(*a, *b)) << "centres 113 apart, radii 50";
  b->setPosition(60, 60);
  EXPECT_TRUE(hitTestShapes(*a, *b));

  // Boxes that only touch do not overlap; a rotated child's box is what the rotation makes it.
  auto r1 = shapeAt("r1", 0, 200, rect(100, 10));
  auto r2 = shapeAt("r2", 100, 200, rect(100, 10));
  rt.stage().addChild(r1);
  rt.stage().addChild(r2);
  EXPECT_FALSE(hitTestObject(*r1, *r2));
  r2->setRotation(90);  // now spans x 90..100, y 200..300
  EXPECT_TRUE(hitTestObject(*r1, *r2));
  r2->setVisible(false);
  EXPECT_TRUE(hitTestObject(*r1, *r2)) << "overlap ignores visible";

  // A polygon wall and a point: box says yes, shape says no in the empty corner.
  ShapeDef tri;
  tri.kind = ShapeDef::Kind::Polygon;
  tri.points = {{0, 0}, {100, 0}, {0, 100}};
  auto wall = Container::create();
  wall->setPosition(300, 300);
  wall->addChild(Shape::create(tri));
  rt.stage().addChild(wall);
  EXPECT_TRUE(hitTestPoint(*wall, 390, 390, false));
  EXPECT_FALSE(hitTestPoint(*wall, 390, 390, true));
  EXPECT_TRUE(hitTestPoint(*wall, 310, 310, true));
  // One shape fully inside another overlaps even with no crossing edges.
  auto tiny = shapeAt("tiny", 305, 305, rect(5, 5));
  rt.stage().addChild(tiny);
  EXPECT_TRUE(hitTestShapes(*wall, *tiny));
}

TEST_F(InputTest, FindTapPointReasons) {
  auto detached = boxAt("gone", 0, 0, 10, 10);
  struct Case {
    const DisplayObject* obj;
    std::string reason;  // "" = a point exists
  };
  std::vector<Case> cases = {
      {free.get(), ""},
      {b.get(), ""},
      {free2.get(), ""},
      {covered.get(), "covered by cover"},
      {inner.get(), "input off on locked"},
      {detached.get(), "not on stage"},
  };
  for (auto& c : cases) {
    TapPoint tp = rt.input().findTapPoint(*c.obj);
    EXPECT_EQ(tp.reason, c.reason) << c.obj->name();
    if (c.reason.empty()) {
      ASSERT_TRUE(tp.ok);
      DisplayObject* t = rt.input().hitTargetAt(tp.x, tp.y);
      EXPECT_TRUE(t == c.obj || c.obj->asContainer()->contains(t)) << c.obj->name();
    }
  }
  group->setVisible(false);
  EXPECT_EQ(rt.input().findTapPoint(*b).reason, "hidden: group");
  group->setVisible(true);
  b->setInputEnabled(false);
  EXPECT_EQ(rt.input().findTapPoint(*b).reason, "input off on group.b");

  // Partly covered: the finder looks past the covered middle to a free corner.
  cover->setPosition(260, 0);
  auto tp = rt.input().findTapPoint(*covered);
  ASSERT_TRUE(tp.ok) << tp.reason;
  EXPECT_LT(tp.x, 260);
}

// The list taken once meets at every point what the tree's own hit test meets, over covers, input
// switches, see-through hit boxes, a hidden subtree and turned, scaled and round shapes; the tap
// points found through it are the same.
TEST_F(InputTest, HitOrderMeetsWhatTheTreeMeets) {
  ShapeDef circle;
  circle.kind = ShapeDef::Kind::Ellipse;
  circle.w = circle.h = 90;
  auto round = shapeAt("round", 150, 150, circle);
  auto turned = boxAt("turned", 300, 150, 120, 40);
  turned->setRotation(35);
  turned->setScaleX(1.5);
  turned->setScaleY(0.75);
  auto hidden = boxAt("hidden", 0, 0, 400, 400);
  hidden->setVisible(false);
  for (DisplayPtr o : std::vector<DisplayPtr>{round, turned, hidden}) rt.stage().addChild(o);
  HitOrder order(rt.stage());
  int hits = 0;
  for (double y = -5; y < 320; y += 3.5)
    for (double x = -5; x < 480; x += 3.5) {
      DisplayObject* tree = rt.input().leafAt(x, y);
      EXPECT_EQ(order.leafAt({x, y}), tree) << x << ", " << y;
      hits += tree != nullptr;
    }
  EXPECT_GT(hits, 1000);
  for (const DisplayObject* o : std::initializer_list<const DisplayObject*>{
           free.get(), covered.get(), inner.get(), b.get(), free2.get(), round.get(), turned.get()}) {
    const TapPoint plain = rt.input().findTapPoint(*o), listed = rt.input().findTapPoint(*o, {}, &order);
    EXPECT_EQ(listed.ok, plain.ok) << o->name();
    EXPECT_EQ(listed.reason, plain.reason) << o->name();
    EXPECT_EQ(listed.x, plain.x) << o->name();
    EXPECT_EQ(listed.y, plain.y) << o->name();
  }
}

// A window delivers whole pixels only: the tap point is one its rounding still lands on the object.
TEST_F(InputTest, FindTapPointOnlyAtPointsTheDeviceDelivers) {
  auto round = [](Point p) { return Point{std::round(p.x), std::round(p.y)}; };
  // 0.8 wide across the pixel 411: its middle (411) is a point a mouse can give.
  auto across = boxAt("across", 410.6, 400, 0.8, 20);
  rt.stage().addChild(across);
  TapPoint tp = rt.input().findTapPoint(*across, round);
  ASSERT_TRUE(tp.ok) << tp.reason;
  EXPECT_EQ(tp.x, 411);
  EXPECT_EQ(rt.input().hitTargetAt(tp.x, tp.y), across.get());
  // Between two pixels: reachable at an exact point, never by a whole pixel.
  auto between = boxAt("between", 420.1, 400, 0.3, 20);
  rt.stage().addChild(between);
  EXPECT_TRUE(rt.input().findTapPoint(*between).ok);
  EXPECT_FALSE(rt.input().findTapPoint(*between, round).ok);
}

// What the eye meets rather than what a press meets: input switches and see-through hit boxes do
// not matter, paint order does.
TEST_F(InputTest, FindSeenLooksAtWhatIsPaintedInFront) {
  auto detached = boxAt("gone", 0, 0, 10, 10);
  auto seen = [&](const DisplayObject& o) {
    SeenCheck c = rt.input().findSeen(o);
    EXPECT_EQ(c.seen, c.reason.empty()) << o.name();
    return c.reason;
  };
  EXPECT_EQ(seen(*free), "");
  EXPECT_EQ(seen(*cover), "");
  EXPECT_EQ(seen(*covered).rfind("covered at its centre by cover.", 0), 0u) << seen(*covered);
  EXPECT_EQ(seen(*inner), "");  // a tap cannot reach it (input off on locked); the eye can
  EXPECT_EQ(seen(*free2), "");  // under the alpha-0 hit box
  EXPECT_EQ(seen(*detached), "not on stage");
  // Only the middle counts: with the cover moved off it, the box is seen.
  cover->setPosition(260, 0);
  EXPECT_EQ(seen(*covered), "");
  // Text in front covers once it has something to show.
  TextDef td;
  td.w = 100;
  td.h = 50;
  auto caption = TextField::create(td);
  caption->setName("caption");
  caption->setPosition(10, 10);
  rt.stage().addChild(caption);
  EXPECT_EQ(seen(*free), "");
  caption->setText("over");
  EXPECT_EQ(seen(*free), "covered at its centre by caption");
  caption->setAlpha(0);
  EXPECT_EQ(seen(*free), "");
  // Its own children never hide an object; what is painted before it never covers it.
  EXPECT_EQ(seen(*b), "");
  rt.stage().addChildAt(caption, 0);
  caption->setAlpha(1);
  EXPECT_EQ(seen(*free), "");
}

}  // namespace
}  // namespace coretest
