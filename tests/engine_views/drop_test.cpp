// Drops from the strip: a single target, a four-socket target, misses and cancelled drags.
#include <algorithm>

#include "platform/package/package_layout.h"
#include "support/case_names.h"
#include "views_harness.h"

namespace viewstest {
namespace {

using platform::amf::Value;

TEST_F(ViewsTest, ADropOnItsTargetConsumesTheItemAndPlaysTheTarget) {
  resume(savedRecord("zoom1", {{1, holding(2)}, {2, holding(5)}, {3, holding(7)}}));
  auto puz = std::dynamic_pointer_cast<platform::Clip>(tl().child("puz1"));
  ASSERT_TRUE(puz);
  dragSlotOnto(2, "puz1");
  EXPECT_TRUE(save().flag("puz1_hit"));
  EXPECT_EQ(puz->currentFrame(), 2);
  EXPECT_TRUE(puz->isPlaying());
  EXPECT_EQ(stripItems(), (std::vector<int>{2, 7}));
  // The slot snapped home after the strip closed up: it shows the next item in its place.
  EXPECT_EQ(strip().slot(2)->x(), strip().home(2).x);
  EXPECT_EQ(strip().slot(2)->y(), strip().home(2).y);
  EXPECT_EQ(caption(), "");
  EXPECT_FALSE(level().inputLocked());
  EXPECT_TRUE(tl().child("mcGamePlayUiContainer")->asContainer()->childrenInput());
}

// Two rules accepting one item on one view: the first that fires takes the item, and the strip
// closing up puts the next item under the pointer, which the second rule must not take.
TEST_F(ViewsTest, ADropFiresOneRuleWhenTwoAcceptTheItem) {
  resume(savedRecord("zoom1", {{1, holding(2)}, {2, holding(5)}, {3, holding(7)}}));
  views().drops.rules.push_back({.view = "zoom1", .items = {5}, .flag = "puz1_again", .target = "puz1"});
  dragSlotOnto(2, "puz1");
  EXPECT_TRUE(save().flag("puz1_hit"));
  EXPECT_FALSE(save().flag("puz1_again"));
  EXPECT_EQ(stripItems(), (std::vector<int>{2, 7}));
}

// The same for sockets: a drop fills the one socket of its item, and the item the strip closes up
// under the pointer, which another empty socket of the target takes, stays in the strip.
TEST_F(ViewsTest, ADropFillsOneSocketThoughTheNextItemUnderThePointerFitsAnother) {
  const std::vector<int> orders[] = {{7, 8}, {8, 6}, {6, 9}};
  for (const auto& order : orders) {
    SCOPED_TRACE(order[0]);
    resume(savedRecord("zoom1", {{1, holding(order[0])}, {2, holding(order[1])}}));
    dragSlotOnto(1, "chest");
    EXPECT_TRUE(save().flag("st_hit" + std::to_string(order[0] - 5)));
    EXPECT_FALSE(save().flag("st_hit" + std::to_string(order[1] - 5))) << "one drop filled two sockets";
    EXPECT_EQ(stripItems(), (std::vector<int>{order[1]}));
    rt.advanceMs(300);
  }
}

class SocketOrder : public ViewsTest, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(SocketOrder, FourSocketsFillInAnyOrderAndTheTargetPlaysOnce) {
  resume(savedRecord("zoom1", {{1, holding(6)}, {2, holding(7)}, {3, holding(8)}, {4, holding(9)}}));
  auto chest = std::dynamic_pointer_cast<platform::Clip>(tl().child("chest"));
  ASSERT_TRUE(chest);
  const auto order = GetParam();
  for (size_t i = 0; i < order.size(); ++i) {
    const int item = order[i];
    const int k = strip().slotWithItem(item);
    ASSERT_GT(k, 0);
    dragSlotOnto(k, "chest");
    EXPECT_TRUE(save().flag("st_hit" + std::to_string(item - 5)));
    EXPECT_TRUE(chest->child("q" + std::to_string(item - 5))->visible());
    if (i + 1 < order.size()) {
      rt.advanceMs(300);
      EXPECT_EQ(chest->currentFrame(), 1) << "not full yet";
      EXPECT_FALSE(save().flag("chest_done"));
    }
  }
  EXPECT_TRUE(save().flag("chest_done"));
  EXPECT_EQ(played("slide"), 1);
  EXPECT_EQ(chest->currentFrame(), 1) << "the target waits for its delay";
  rt.advanceMs(210);
  EXPECT_GE(chest->currentFrame(), 2);
  EXPECT_TRUE(stripItems().empty());

  // A later visit shows the filled sockets again.
  tl().goTo("main1");
  tl().goTo("zoom1");
  chest = std::dynamic_pointer_cast<platform::Clip>(tl().child("chest"));
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(chest->child("q" + std::to_string(n))->visible()) << n;
}

INSTANTIATE_TEST_SUITE_P(Orders, SocketOrder,
                         ::testing::Values(std::vector<int>{6, 7, 8, 9}, std::vector<int>{9, 7, 6, 8},
                                           std::vector<int>{8, 9, 6, 7}),
                         [](const auto& info) { return testsupport::caseName("items", info.param); });

// A later visit shows a filled socket as it was left: an animated one on its last frame, the item
// in place, not on its empty first frame; a still one as it is.
TEST_F(ViewsTest, AFilledAnimatedSocketComesBackOnItsLastFrame) {
  for (bool animated : {false, true}) {
    SCOPED_TRACE(animated);
    resume(savedRecord("zoom1", {{1, holding(6)}, {2, holding(7)}}));
    views().drops.sockets[0].animated = animated;
    dragSlotOnto(strip().slotWithItem(6), "chest");
    rt.advanceMs(300);
    tl().goTo("main1");
    tl().goTo("zoom1");
    auto chest = std::dynamic_pointer_cast<platform::Clip>(tl().child("chest"));
    ASSERT_TRUE(chest);
    auto q1 = std::dynamic_pointer_cast<platform::Clip>(chest->child("q1"));
    ASSERT_TRUE(q1);
    EXPECT_TRUE(q1->visible());
    EXPECT_EQ(q1->currentFrame(), animated ? 3 : 1);
    EXPECT_FALSE(chest->child("q2")->visible());
  }
}

// A hint that a socket takes away: filling that socket on the view hides it at the socket's end
// (animated: its last frame, not the drop), other sockets leave it be, and the next arrival shows
// it by its row's condition again.
TEST_F(ViewsTest, AHintASocketTakesAwayGoesAsThatSocketFillsOnTheView) {
  for (bool animated : {false, true}) {
    SCOPED_TRACE(animated);
    resume(savedRecord("main1", {{1, holding(6)}, {2, holding(7)}}));
    engine::ViewRow row = views().rows().at("zoom1");
    row.hints = {{.path = "hint", .when = "", .hiddenBy = "st_hit2"}};
    views().addRows({row});
    views().drops.sockets[0].animated = animated;
    tl().goTo("zoom1");
    auto hint = tl().child("hint");
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->visible());
    dragSlotOnto(strip().slotWithItem(6), "chest");
    rt.advanceFrames(10);
    EXPECT_TRUE(hint->visible()) << "another socket";
    dragSlotOnto(strip().slotWithItem(7), "chest");
    EXPECT_EQ(hint->visible(), animated) << "an animated socket hides it at its end";
    rt.advanceFrames(10);
    EXPECT_FALSE(hint->visible());
    tl().goTo("main1");
    tl().goTo("zoom1");
    EXPECT_TRUE(tl().child("hint")->visible());
  }
}

TEST_F(ViewsTest, ACopyOfASocketTargetShowsExactlyTheFilledSockets) {
  resume(savedRecord("zoom1", {{1, holding(6)}, {2, holding(8)}}));
  dragSlotOnto(strip().slotWithItem(6), "chest");
  dragSlotOnto(strip().slotWithItem(8), "chest");
  tl().goTo("main2");
  auto copy = std::dynamic_pointer_cast<platform::Clip>(tl().child("chest"));
  ASSERT_TRUE(copy);
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(copy->child("q" + std::to_string(n))->visible(), n == 1 || n == 3) << n;
}

// A close-up beside the chest's draws its copy at its edge under the chest's own name, every socket
// drawn filled: it shows the sockets filled now, whether the chest lists its copies or not.
TEST_F(ViewsTest, ANeighboursCopyOnACloseUpShowsItsFilledSockets) {
  for (bool byName : {false, true}) {
    SCOPED_TRACE(byName);
    resume(savedRecord("zoom1", {{1, holding(7)}}));
    views().drops.sockets[0].copiesByName = byName;
    dragSlotOnto(1, "chest");
    ASSERT_TRUE(save().flag("st_hit2"));
    tl().goTo("zoom2");
    auto copy = std::dynamic_pointer_cast<platform::Clip>(tl().child("chest"));
    ASSERT_TRUE(copy);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(copy->child("q" + std::to_string(n))->visible(), n == 2) << n;
  }
}

TEST_F(ViewsTest, NumberedSocketsAndCopiesFoundByName) {
  const auto sockets = engine::numberedSockets({6, 9}, "st_hit", "q");
  ASSERT_EQ(sockets.size(), 2u);
  EXPECT_EQ(sockets[1].items, (std::vector<int>{9}));
  EXPECT_EQ(sockets[1].flag, "st_hit2");
  EXPECT_EQ(sockets[1].clip, "q2");
  // Without a list of copies, the scene's chest is found under the target's own name.
  for (bool byName : {false, true}) {
    SCOPED_TRACE(byName);
    resume(savedRecord("zoom1", {{1, holding(7)}}));
    views().drops.sockets[0].copies = {};
    views().drops.sockets[0].copiesByName = byName;
    dragSlotOnto(1, "chest");
    tl().goTo("main2");
    auto copy = std::dynamic_pointer_cast<platform::Clip>(tl().child("chest"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->child("q2")->visible(), byName);
  }
}

// A release heard on the screen but not on the level timeline (over a panel outside the level)
// ends the drag either way. Where the level hears releases on its timeline only, it is no drop: the
// item goes home untaken, even let go over its target, and the next drag over the level goes in.
TEST_F(ViewsTest, ReleaseHeardOnTheTimelineOnly) {
  for (bool timelineOnly : {false, true}) {
    SCOPED_TRACE(timelineOnly);
    resume(savedRecord("zoom1", {{1, holding(5)}}));
    views().drops.releaseOnTimelineOnly = timelineOnly;
    views().drops.armStage();
    auto from = centre(*strip().slot(1));
    auto to = centre(*tl().child("puz1"));
    auto& in = rt.input();
    in.pointerDown(from.x, from.y);
    in.pointerMove(to.x, to.y);
    ASSERT_EQ(views().drops.held(), 1);
    rt.dispatch([&] {
      platform::Event ev;
      ev.type = "release";
      ev.target = &rt.stage();
      ev.stage = &rt.stage();
      ev.stageX = to.x;
      ev.stageY = to.y;
      rt.stage().emit(ev);
    });
    EXPECT_EQ(views().drops.held(), 0);
    EXPECT_EQ(caption(), "");
    EXPECT_TRUE(tl().child("mcGamePlayUiContainer")->asContainer()->childrenInput());
    EXPECT_EQ(save().flag("puz1_hit"), !timelineOnly);
    if (!timelineOnly) continue;
    EXPECT_EQ(stripItems(), (std::vector<int>{5}));
    EXPECT_EQ(strip().slot(1)->x(), strip().home(1).x);
    EXPECT_EQ(strip().slot(1)->y(), strip().home(1).y);
    // The lift-off that follows finds nothing held; a fresh drag let go over the level goes in.
    in.pointerUp(to.x, to.y);
    EXPECT_FALSE(save().flag("puz1_hit"));
    dragSlotOnto(1, "puz1");
    EXPECT_TRUE(save().flag("puz1_hit"));
  }
}

// With the release heard on the timeline only, an examined item's tap still ends on a release
// the timeline never hears, and opens its view: the next drag is taken, and ends there too.
TEST_F(ViewsTest, AnExaminedItemsTapEndsOnAnyReleaseWhenDragsEndOnTheTimelineOnly) {
  resume(savedRecord("zoom1", {{1, holding(3)}, {2, holding(5)}}));
  views().drops.releaseOnTimelineOnly = true;
  views().drops.armStage();
  auto from = centre(*strip().slot(1));
  auto& in = rt.input();
  in.pointerDown(from.x, from.y);
  ASSERT_EQ(tl().currentLabel(), "zoom1") << "opened at its release, not its press";
  rt.dispatch([&] {
    platform::Event ev;
    ev.type = "release";
    ev.target = &rt.stage();
    ev.stage = &rt.stage();
    ev.stageX = from.x;
    ev.stageY = from.y;
    rt.stage().emit(ev);
  });
  EXPECT_EQ(views().drops.held(), 0);
  EXPECT_EQ(tl().currentLabel(), "iner1");
  in.pointerUp(from.x, from.y);
  // A drag from the other slot is held as usual, and the same release ends it, the item home.
  auto other = centre(*strip().slot(2));
  in.pointerDown(other.x, other.y);
  in.pointerMove(60, 60);
  EXPECT_EQ(views().drops.held(), 2);
  rt.dispatch([&] {
    platform::Event ev;
    ev.type = "release";
    ev.target = &rt.stage();
    ev.stage = &rt.stage();
    ev.stageX = 60;
    ev.stageY = 60;
    rt.stage().emit(ev);
  });
  EXPECT_EQ(views().drops.held(), 0);
  EXPECT_EQ(stripItems(), (std::vector<int>{3, 5}));
  in.pointerUp(60, 60);
}

// Animated sockets: the target completes when the last socket's clip ends; with
// completeOnViewOnly only while its close-up is still shown.
TEST_F(ViewsTest, AnimatedSocketsCompleteOnTheirViewOnlyAsAnOption) {
  for (bool onViewOnly : {false, true}) {
    SCOPED_TRACE(onViewOnly);
    resume(savedRecord("zoom1", {{1, holding(6)}, {2, holding(7)}, {3, holding(8)}, {4, holding(9)}}));
    auto& chest = views().drops.sockets[0];
    chest.animated = true;
    chest.completeOnViewOnly = onViewOnly;
    for (int item : {6, 7, 8}) dragSlotOnto(strip().slotWithItem(item), "chest");
    rt.advanceFrames(5);
    EXPECT_FALSE(save().flag("chest_done"));
    dragSlotOnto(strip().slotWithItem(9), "chest");
    EXPECT_FALSE(save().flag("chest_done")) << "waits for the socket clip's end";
    // The player leaves while the last socket clip still plays (it outlives the view).
    auto socket = tl().findQuiet("chest.q4");
    ASSERT_TRUE(socket);
    rt.dispatch([&] {
      rt.stage().addChild(socket);
      tl().goTo("main1");
    });
    rt.advanceFrames(5);
    EXPECT_EQ(save().flag("chest_done"), !onViewOnly);
    rt.dispatch([&] { rt.stage().removeChild(socket); });
  }
}

// A completion that locks input waits for its delay; if the view was left meanwhile, the target's
// end script (which releases the lock) never runs, so the completion releases it itself.
TEST_F(ViewsTest, ALockingCompletionWhoseTargetIsGoneReleasesInput) {
  resume(savedRecord("zoom1", {{1, holding(6)}, {2, holding(7)}, {3, holding(8)}, {4, holding(9)}}));
  views().drops.sockets[0].lockInput = true;
  for (int item : {6, 7, 8, 9}) dragSlotOnto(strip().slotWithItem(item), "chest");
  EXPECT_TRUE(save().flag("chest_done"));
  EXPECT_TRUE(level().inputLocked());
  tl().goTo("main1");
  rt.advanceMs(300);
  EXPECT_FALSE(level().inputLocked());
}

// A completion whose play belongs to its close-up: left within the delay, the copy on the scene
// stays as it was; the next visit of the close-up shows the target solved by its flag.
TEST_F(ViewsTest, ACompletionPlayingOnItsViewOnlyLeavesTheSceneCopyStill) {
  resume(savedRecord("zoom1", {{1, holding(6)}, {2, holding(7)}, {3, holding(8)}, {4, holding(9)}}));
  views().drops.sockets[0].playOnViewOnly = true;
  for (int item : {6, 7, 8, 9}) dragSlotOnto(strip().slotWithItem(item), "chest");
  EXPECT_TRUE(save().flag("chest_done"));
  EXPECT_EQ(played("slide"), 1) << "the sound is heard at the drop";
  tl().goTo("main2");
  rt.advanceMs(300);
  auto copy = std::dynamic_pointer_cast<platform::Clip>(tl().child("chest"));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->currentFrame(), 1);
  EXPECT_FALSE(copy->isPlaying());
}

TEST_F(ViewsTest, MissesLeaveTheItemInItsSlot) {
  struct Case {
    const char* what;
    std::string view;
    int item;
    std::function<void(ViewsTest&)> before;
    std::string onto;        // a target path, or "" for a point off every target
    std::string expectFlag;  // the flag that must stay unset
  };
  auto setLockSeen = [](ViewsTest& t) { t.save().set("lock_seen"); };
  const std::vector<Case> cases = {
      {"wrong view", "zoom2", 5, setLockSeen, "lockbox", "puz1_hit"},
      {"wrong item", "zoom1", 7, nullptr, "puz1", "puz1_hit"},
      {"flag already set", "zoom1", 5, [](ViewsTest& t) { t.save().set("puz1_hit"); }, "puz1", ""},
      {"target not waiting", "zoom1", 5,
       [](ViewsTest& t) { std::dynamic_pointer_cast<platform::Clip>(t.tl().child("puz1"))->goTo(3); }, "puz1",
       "puz1_hit"},
      {"no overlap", "zoom1", 5, nullptr, "", "puz1_hit"},
      {"overlap with the target but not its keyhole", "zoom2", 2, setLockSeen, "lockbox", "lock_hit"},
      {"guard flag not set", "zoom2", 2, nullptr, "lockbox.keyhole", "lock_hit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resume(savedRecord(c.view, {{1, holding(c.item)}, {2, holding(6)}}));
    ASSERT_EQ(label(), c.view);
    if (c.before) c.before(*this);
    if (c.onto.empty()) {
      dragSlot(1, {60, 60});
    } else {
      auto t = tl().findQuiet(c.onto);
      ASSERT_TRUE(t);
      // Onto the target's top-left area, away from a keyhole in its corner.
      auto b = t->bounds();
      dragSlot(1, c.onto == "lockbox" ? platform::Point{b.x + 30, b.y + 30} : centre(*t));
    }
    EXPECT_EQ(stripItems(), (std::vector<int>{c.item, 6}));
    EXPECT_TRUE(strip().slot(1)->visible());
    EXPECT_EQ(strip().slot(1)->y(), strip().home(1).y);
    if (!c.expectFlag.empty()) {
      EXPECT_FALSE(save().flag(c.expectFlag));
    }
    EXPECT_FALSE(level().inputLocked());
  }
  // The same drop with the guard set, onto the keyhole, matches; two items open the lock.
  resume(savedRecord("zoom2", {{1, holding(10)}}));
  save().set("lock_seen");
  dragSlotOnto(1, "lockbox.keyhole");
  EXPECT_TRUE(save().flag("lock_hit"));
  EXPECT_TRUE(stripItems().empty());
}

// An item let go over a target that takes nothing of it shows the target's refusal sign for a
// moment; a drop that is taken, one off every target, and a target with no sign show none.
TEST_F(ViewsTest, ARefusedDropShowsItsTargetsSignForAMoment) {
  struct Case {
    const char* what;
    int item;
    std::string onto;  // "" for a point off every target
    bool sign;
  };
  const std::vector<Case> cases = {
      {"an item the box does not take", 7, "puz1", true},
      {"the box's own item", 5, "puz1", false},
      {"off every target", 7, "", false},
      {"a chest socket refusing it, the chest drawing no sign", 5, "chest", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resume(savedRecord("zoom1", {{1, holding(c.item)}, {2, holding(6)}}));
    auto sign = tl().child("puz1_refused");
    ASSERT_TRUE(sign);
    EXPECT_FALSE(sign->visible()) << "drawn hidden";
    if (c.onto.empty()) {
      dragSlot(1, {60, 60});
    } else {
      dragSlotOnto(1, c.onto);
    }
    EXPECT_EQ(sign->visible(), c.sign);
    rt.advanceMs(engine::DragDrop::REFUSED_MS + 100);
    EXPECT_FALSE(sign->visible()) << "only for a moment";
  }
  // Shown, then the view left: the next arrival draws it hidden.
  resume(savedRecord("zoom1", {{1, holding(7)}}));
  dragSlotOnto(1, "puz1");
  EXPECT_TRUE(tl().child("puz1_refused")->visible());
  tl().goTo("main1");
  tl().goTo("zoom1");
  rt.advanceMs(10);
  EXPECT_FALSE(tl().child("puz1_refused")->visible());
}

// An item that goes onto another item, in that item's view alone, refused anywhere else says so
// with that view's sign, over any target's refusal; one another place still takes is refused as
// before, and so is one let go in that view itself. Tapped in the bag, where it opens no view of
// its own, it says so too: a tap on it met nothing.
TEST_F(ViewsTest, AnItemThatGoesOntoABagItemSaysSoWhereverItIsRefused) {
  struct Case {
    const char* what;
    int item;
    const char* view;
    bool tapped;       // tapped in the strip, else let go over the box
    const char* sign;  // shown once let go, "" none
  };
  const std::vector<Case> cases = {
      {"taken only in the Note's view", 1, "zoom1", false, "iner2_onto"},
      {"taken there and by the chest here", 7, "zoom1", false, "puz1_refused"},
      {"tapped, taken only in the Note's view", 1, "zoom1", true, "iner2_onto"},
      {"tapped, taken there and by the chest here", 7, "zoom1", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resume(savedRecord(c.view, {{1, holding(c.item)}}));
    views().drops.rules.push_back({.view = "iner2",
                                   .items = {1, 7},
                                   .flag = "note_hit",
                                   .target = "closeBtn",
                                   .waitAt = engine::atFrame(1),
                                   .playFrom = engine::atFrame(1)});
    ASSERT_TRUE(drawSign("iner2_onto"));
    if (c.tapped) {
      auto slot = strip().slot(1);
      ASSERT_TRUE(slot);
      dragSlot(1, centre(*slot));
    } else {
      dragSlotOnto(1, "puz1");
    }
    for (const std::string sign : {"iner2_onto", "puz1_refused"})
      EXPECT_EQ(tl().child(sign)->visible(), sign == c.sign) << sign;
    EXPECT_EQ(stripItems(), (std::vector<int>{c.item})) << "nothing taken";
    rt.advanceMs(engine::DragDrop::REFUSED_MS + 100);
    EXPECT_FALSE(tl().child("iner2_onto")->visible()) << "only for a moment";
    views().drops.rules.pop_back();
  }
}

// An examine item is dragged as a player drags any item, a press, one move far away, a release: let
// go far from its press it is a drop, refused by the place it lies over, and never opens its view;
// only a release where it was pressed, give or take a finger's wobble, opens it.
TEST_F(ViewsTest, AnExamineItemLetGoFarFromItsPressIsADropNeverATap) {
  struct Case {
    const char* what;
    const char* view;
    std::vector<std::string> moves;  // objects the pointer moves to, one event each; "+5": a nudge
    const char* lands;
    const char* sign;  // shown once let go, "" none
  };
  const std::vector<Case> cases = {
      {"over the box, which takes another item", "zoom1", {"puz1"}, "zoom1", "puz1_refused"},
      {"in the room over a close-up taking other items", "main2", {"zoom2"}, "main2", "zoom2_refused"},
      {"let go where it was pressed", "zoom1", {}, "iner1", ""},
      {"nudged by a finger's wobble", "zoom1", {"+5"}, "iner1", ""},
      {"dragged off and brought back", "zoom1", {"puz1", "+0"}, "zoom1", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resume(savedRecord(c.view, {{1, holding(3)}}));
    ASSERT_EQ(label(), c.view);
    const platform::Point from = centre(*strip().slot(1));
    std::vector<platform::Point> points;
    for (const std::string& to : c.moves) {
      auto place = to[0] == '+' ? nullptr : tl().child(to);
      ASSERT_TRUE(to[0] == '+' || place) << to;
      points.push_back(place ? centre(*place) : platform::Point{from.x - std::stoi(to), from.y});
    }
    auto& in = rt.input();
    in.pointerDown(from.x, from.y);
    platform::Point at = from;
    for (const auto& p : points) {
      rt.advanceMs(200);
      at = p;
      in.pointerMove(at.x, at.y);
    }
    rt.advanceMs(200);
    in.pointerUp(at.x, at.y);
    EXPECT_EQ(label(), c.lands);
    for (const std::string sign : {"puz1_refused", "zoom2_refused"}) {
      auto shown = tl().findQuiet(sign);
      EXPECT_EQ(shown && shown->visible(), sign == c.sign) << sign;
    }
    EXPECT_EQ(stripItems(), (std::vector<int>{3})) << "nothing taken";
    EXPECT_EQ(strip().slot(1)->visible(), std::string(c.lands) != "iner1") << "hidden only by its view";
    EXPECT_EQ(strip().slot(1)->y(), strip().home(1).y);
    EXPECT_EQ(views().drops.held(), 0);
  }
}

// Any item let go where it was pressed is a tap, never a drop: a hold to read its name ended in
// whatever place its slot, still at home in the strip, overlapped. Carried off and back, it drops.
TEST_F(ViewsTest, AnItemLetGoWhereItWasPressedIsNeverDropped) {
  struct Case {
    const char* what;
    std::vector<int> nudges;  // pointer moves to the left of the press, one event each
    bool taken;
  };
  const std::vector<Case> cases = {
      {"held and let go in place", {}, false},
      {"nudged by a finger's wobble", {5, 2}, false},
      {"carried off and brought back", {200, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resume(savedRecord("zoom1", {{1, holding(5)}, {2, holding(6)}}));
    ASSERT_EQ(label(), "zoom1");
    // The box that takes the coin lies under the coin's slot, as a neighbour's copy can.
    auto box = tl().child("puz1");
    ASSERT_TRUE(box);
    const platform::Point from = centre(*strip().slot(1));
    const platform::Point mid = centre(*box);
    box->setPosition(box->x() + from.x - mid.x, box->y() + from.y - mid.y);
    ASSERT_TRUE(platform::hitTestObject(*box, *strip().slot(1)));
    auto& in = rt.input();
    in.pointerDown(from.x, from.y);
    for (int dx : c.nudges) {
      rt.advanceMs(200);
      in.pointerMove(from.x - dx, from.y);
    }
    rt.advanceMs(800);
    const double endX = c.nudges.empty() ? from.x : from.x - c.nudges.back();
    in.pointerUp(endX, from.y);
    EXPECT_EQ(save().flag("puz1_hit"), c.taken);
    EXPECT_EQ(stripItems(), (c.taken ? std::vector<int>{6} : std::vector<int>{5, 6}));
    EXPECT_EQ(views().drops.held(), 0);
    EXPECT_FALSE(level().inputLocked());
  }
}

// A refusal that words what its target takes twice, where it is found and to drag it there from
// the bag, shows the held words while the bag holds an item the target waits for, else the others;
// one with only its words keeps them as drawn. Once its target waits for nothing more, one that
// draws done words shows those alone: asked again for the item it had taken, players went to fetch it.
TEST_F(ViewsTest, ARefusalWordsWhatItsTargetTakesByWhatTheBagHolds) {
  struct Case {
    const char* what;
    int other;       // the item in slot 2, the refused one (7) being dragged from slot 1
    bool heldDrawn;  // the sign draws held words beside its words
    bool doneDrawn;  // the sign draws done words as well
    bool spent;      // the target has taken its item
    const char* shown;  // the words shown: "words", "held" or "done"
  };
  const std::vector<Case> cases = {
      {"the box's coin in the bag", 5, true, false, false, "held"},
      {"another item in the bag", 6, true, false, false, "words"},
      {"only its words drawn, the coin in the bag", 5, false, false, false, "words"},
      {"done words drawn, the target still waiting", 5, true, true, false, "held"},
      {"the target spent, the coin in the bag", 5, true, true, true, "done"},
      {"the target spent, another item in the bag", 6, true, true, true, "done"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resume(savedRecord("zoom1", {{1, holding(7)}, {2, holding(c.other)}}));
    if (c.spent) save().set("puz1_hit");
    auto sign = tl().child("puz1_refused");
    auto* box = sign ? sign->asContainer() : nullptr;
    ASSERT_TRUE(box);
    auto drawn = [&](const char* name, bool shown) {
      auto part = levelDomain->instantiate("Gem");
      part->setName(name);
      part->setVisible(shown);
      box->addChild(part);
      return part;
    };
    auto words = drawn(engine::DragDrop::REFUSAL_WORDS, true);
    auto held = c.heldDrawn ? drawn(engine::DragDrop::REFUSAL_HELD, false) : nullptr;
    auto done = c.doneDrawn ? drawn(engine::DragDrop::REFUSAL_DONE, false) : nullptr;
    dragSlotOnto(1, "puz1");
    ASSERT_TRUE(sign->visible());
    EXPECT_EQ(words->visible(), std::string(c.shown) == "words");
    EXPECT_EQ(held && held->visible(), std::string(c.shown) == "held");
    EXPECT_EQ(done && done->visible(), std::string(c.shown) == "done");
  }
}

// A set's sign worded per group of its items names only the group of what it still lacks, at a
// refused drop and at a tap alike: part filled, it named the rooms of the gems already in it.
TEST_F(ViewsTest, ASetsSignNamesTheGroupOfTheItemsItStillLacks) {
  struct Case {
    std::vector<int> placed;  // the gems in the chest already
    int frame;                // the words shown: all four, Ruby and Opal, Jade and Onyx
  };
  const std::vector<Case> cases = {{{}, 1}, {{8, 9}, 2}, {{6, 7}, 3}, {{6, 7, 8}, 3}, {{8}, 1}};
  for (const bool tapped : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testsupport::caseName(tapped ? "tapped" : "dropped", c.placed));
      resume(savedRecord("zoom1", {{1, holding(10)}}));
      for (int item : c.placed) save().set("st_hit" + std::to_string(item - 5));
      // The words in the chest's sign, the one the art draws at a tap, a refusal drawn hidden beside
      // it at a drop.
      auto words = std::dynamic_pointer_cast<platform::Clip>(levelDomain->instantiate("RoomsWords"));
      ASSERT_TRUE(words);
      words->setName(engine::DragDrop::REFUSAL_WORDS);
      platform::DisplayPtr sign = tapped ? tl().child("chest_waiting") : levelDomain->instantiate("Holder");
      ASSERT_TRUE(sign && sign->asContainer());
      sign->asContainer()->addChild(words);
      if (!tapped) {
        sign->setName("chest_refused");
        sign->setVisible(false);
        tl().addChild(sign);
      }
      if (tapped)
        ASSERT_TRUE(tap("chest"));
      else
        dragSlotOnto(1, "chest");
      EXPECT_TRUE(sign->visible());
      EXPECT_EQ(words->currentFrame(), c.frame);
      sign->asContainer()->removeChild(words);
      if (!tapped) tl().removeChild(sign);
    }
  }
}

// The sign stands where the item was let go, whatever part of the target that was: drawn beside
// the target, or over the middle of a large one, it stands where the player is not looking.
TEST_F(ViewsTest, ARefusedDropsSignStandsWhereTheItemWasLetGo) {
  for (const platform::Point at : {platform::Point{112, 262}, platform::Point{208, 338}}) {
    SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
    resume(savedRecord("zoom1", {{1, holding(7)}}));
    dragSlot(1, at);
    auto sign = tl().child("puz1_refused");
    ASSERT_TRUE(sign && sign->visible());
    EXPECT_NEAR(centre(*sign).x, at.x, 1);
    EXPECT_NEAR(centre(*sign).y, at.y, 1);
  }
}

// A refusal answers every refused drop alike: one let go while the sign of the one before still
// shows moves it there and shows it its whole time (it met nothing); a drop taken then takes the
// sign down, which stood over the item just placed and read as its refusal.
TEST_F(ViewsTest, ARefusalAnswersEveryRefusedDropAndNeverOutstaysATakenOne) {
  resume(savedRecord("zoom1", {{1, holding(7)}, {2, holding(5)}}));
  auto sign = tl().child("puz1_refused");
  ASSERT_TRUE(sign);
  const platform::Point first{112, 262}, second{208, 338};
  dragSlot(1, first);
  ASSERT_TRUE(sign->visible());
  rt.advanceMs(engine::REFUSED_MS / 2);
  dragSlot(1, second);
  ASSERT_TRUE(sign->visible());
  EXPECT_NEAR(centre(*sign).x, second.x, 1);
  EXPECT_NEAR(centre(*sign).y, second.y, 1);
  rt.advanceMs(engine::REFUSED_MS / 2 + 200);
  EXPECT_TRUE(sign->visible()) << "the first drop's time is not the second's";
  rt.advanceMs(engine::REFUSED_MS / 2);
  EXPECT_FALSE(sign->visible());

  dragSlot(1, first);
  ASSERT_TRUE(sign->visible());
  dragSlotOnto(strip().slotWithItem(5), "puz1");
  ASSERT_TRUE(save().flag("puz1_hit"));
  EXPECT_FALSE(sign->visible()) << "taken down by the drop taken";
}

// A sign wider than the room left of where the item was let go (its words beside its disc) still
// stands whole on the stage, left of the strip, at the height it was let go: cut by the stage's
// edge, or hidden under the strip by a target beside it, its words read as broken.
TEST_F(ViewsTest, ARefusedDropsSignLetGoByTheStagesEdgeStaysOnTheStage) {
  const struct {
    platform::Point at;
    double boxX;  // where the target stands: its own place, or beside the strip
  } drops[] = {{{112, 262}, 100}, {{208, 338}, 100}, {{700, 300}, 604}};
  for (const auto& [at, boxX] : drops) {
    SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
    resume(savedRecord("zoom1", {{1, holding(7)}}));
    tl().child("puz1")->setPosition(boxX, 250);
    auto sign = tl().child("puz1_refused");
    ASSERT_TRUE(sign && sign->asContainer());
    auto words = levelDomain->instantiate("Gem");
    words->setScaleX(12);
    words->setPosition(-600, 0);
    sign->asContainer()->addChild(words);
    dragSlot(1, at);
    ASSERT_TRUE(sign->visible());
    const platform::Rect b = sign->bounds();
    ASSERT_LT(b.w, platform::STAGE_WIDTH);
    ASSERT_LT(strip().left(), platform::STAGE_WIDTH);
    EXPECT_GE(b.x, -0.5);
    EXPECT_LE(b.x + b.w, strip().left() + 0.5);
    EXPECT_NEAR(centre(*sign).y, at.y, 1);
  }
}

// A tap that nothing takes on a target still waiting for its item, or on a door still shut, shows
// that target's sign for a moment; once the target has what it waits for, or where the tap is
// taken by something of its own, no sign shows.
TEST_F(ViewsTest, ATapOnATargetStillWaitingSaysSo) {
  auto tapShows = [this](const std::string& target) {
    auto sign = tl().child(target + "_waiting");
    EXPECT_TRUE(sign && !sign->visible()) << target << ": drawn hidden";
    EXPECT_TRUE(tap(target));
    const bool shown = sign && sign->visible();
    rt.advanceMs(engine::REFUSED_MS + 100);
    EXPECT_FALSE(sign && sign->visible()) << target << ": only for a moment";
    return shown;
  };
  resume(savedRecord("zoom1", {{1, holding(6)}}));
  EXPECT_TRUE(tapShows("puz1")) << "the box waits for its coin";
  EXPECT_TRUE(tapShows("chest")) << "the chest waits for its four stones";
  dragSlotOnto(1, "chest");
  ASSERT_TRUE(save().flag("st_hit1"));
  EXPECT_TRUE(tapShows("chest")) << "one socket of four filled";
  // The box's own tap, armed by level code, takes it.
  engine::arm(level().context(), tl().child("puz1"), "click", "test", [] {});
  EXPECT_FALSE(tapShows("puz1"));

  // Filled: the box has had its coin, the chest is complete.
  for (const char* flag : {"puz1_hit", "st_hit2", "st_hit3", "st_hit4", "chest_done"}) save().set(flag);
  tl().goTo("main1");
  tl().goTo("zoom1");
  engine::disarmButton(tl().child("puz1"), "click", "test");
  EXPECT_FALSE(tapShows("puz1"));
  EXPECT_FALSE(tapShows("chest"));

  // A rule that may fire again waits by its phase: played on from its label with its item in, the
  // box stays in that phase, yet asks for nothing; back on the label's frame it waits once more.
  resume(savedRecord("zoom1", {{1, holding(5)}}));
  auto& again = views().drops.rules.front();
  again = engine::objecthitRule("zoom1", 5, "puz1_hit", "puz1", "a1", "a1");
  again.lockInput = false;
  auto box = std::dynamic_pointer_cast<platform::Clip>(tl().child("puz1"));
  box->stop();
  box->goTo("a1");
  EXPECT_TRUE(tapShows("puz1")) << "on its waiting frame, the coin still in the bag";
  dragSlotOnto(1, "puz1");
  ASSERT_TRUE(save().flag("puz1_hit"));
  // Resting on its last frame, what it opened shown.
  box->stop();
  box->goTo(box->totalFrames());
  ASSERT_EQ(box->currentLabel(), "a1");
  EXPECT_FALSE(tapShows("puz1")) << "played on with its coin in";
  box->goTo("a1");
  EXPECT_TRUE(tapShows("puz1")) << "back on its waiting frame";

  // A door shut until a condition holds, then armed by it; a clip the level's code names waits
  // while its test says so.
  resume(savedRecord("main1", {}));
  level().arms().doors.add({.view = "main1", .clip = "door", .flag = "door_open", .when = "key_turned"});
  bool waits = true;
  views().waiting.push_back({"main1", "door", [&waits] { return waits; }});
  tl().goTo("zoom1");
  tl().goTo("main1");
  EXPECT_TRUE(tapShows("door"));
  save().set("key_turned");
  waits = false;
  tl().goTo("zoom1");
  tl().goTo("main1");
  EXPECT_FALSE(tapShows("door")) << "the tap opens it";
  EXPECT_TRUE(save().flag("door_open"));
}

// A tap on a target whose item the bag already holds shows its held sign (drag it there from the
// bag) in place of its waiting sign, which names the room the item is found in and sent players
// looking for what they held; with none of its items held, or no held sign drawn, the waiting sign.
TEST_F(ViewsTest, ATapOnATargetWhoseItemIsHeldSaysToDragItThere) {
  struct Case {
    const char* what;
    int held;
    const char* target;
    const char* filled;  // a flag set before the tap
    bool drawn;          // the art draws the target's held sign
    std::string shows;
  };
  const std::vector<Case> cases = {
      {"the box's coin held", 5, "puz1", nullptr, true, "_held"},
      {"another item held", 6, "puz1", nullptr, true, "_waiting"},
      {"a stone of the chest held", 7, "chest", nullptr, true, "_held"},
      {"a stone whose socket is filled held", 7, "chest", "st_hit2", true, "_waiting"},
      {"no held sign drawn", 5, "puz1", nullptr, false, "_waiting"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resume(savedRecord("zoom1", {{1, holding(c.held)}}));
    if (c.filled) save().set(c.filled);
    auto held = c.drawn ? drawSign(std::string(c.target) + "_held") : nullptr;
    auto waiting = tl().child(std::string(c.target) + "_waiting");
    ASSERT_TRUE(waiting);
    ASSERT_TRUE(tap(c.target));
    EXPECT_EQ(waiting->visible(), c.shows == "_waiting");
    EXPECT_EQ(held && held->visible(), c.shows == "_held");
    rt.advanceMs(engine::REFUSED_MS + 100);
    EXPECT_FALSE(waiting->visible() || (held && held->visible())) << "only for a moment";
  }
  // A clip of the level's own that waits while a socket's flag is clear waits for that socket's
  // item: held, it says so too.
  for (const int item : {7, 8}) {
    SCOPED_TRACE(item);
    resume(savedRecord("main1", {{1, holding(item)}}));
    views().waitUntilFlag("main1", "door", "st_hit2");
    auto held = drawSign("door_held");
    ASSERT_TRUE(tap("door"));
    EXPECT_EQ(held->visible(), item == 7);
    EXPECT_EQ(tl().child("door_waiting")->visible(), item != 7);
  }
}

// A sign's row naming what a place takes and the room it lies in says instead to drag it there
// while the bag holds it (its held form in its place), as the place's own held sign does; both go
// once its socket is filled; a row whose held form the art does not draw keeps naming the room.
// The row follows the bag while the view shows.
TEST_F(ViewsTest, ASignsTakesRowSaysToDragTheItemThereWhileTheBagHoldsIt) {
  struct Case {
    const char* what;
    int held;
    bool filled;  // the socket the row names filled
    bool drawn;   // the art draws the row's held form
    bool row, heldRow;
  };
  const std::vector<Case> cases = {
      {"its stone held", 7, false, true, false, true},
      {"another item held", 8, false, true, true, false},
      {"its socket filled", 7, true, true, false, false},
      {"no held form drawn", 7, false, false, true, false},
  };
  constexpr int POLL_MS = 150;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resume(savedRecord("zoom1", {{1, holding(c.held)}}));
    views().takesRowUntilFlag("main1", "row", "st_hit2");
    tl().goTo("main1");
    auto row = drawSign("row");
    row->setVisible(true);
    auto held = c.drawn ? drawSign("row_held") : nullptr;
    if (c.filled) save().set("st_hit2");
    rt.advanceMs(POLL_MS);
    EXPECT_EQ(row->visible(), c.row);
    EXPECT_EQ(held && held->visible(), c.heldRow);
  }
  resume(savedRecord("zoom1", {{1, holding(7)}}));
  views().takesRowUntilFlag("main1", "row", "st_hit2");
  tl().goTo("main1");
  auto row = drawSign("row"), held = drawSign("row_held");
  rt.advanceMs(POLL_MS);
  ASSERT_TRUE(held->visible());
  strip().visiblefalse(7);
  rt.advanceMs(POLL_MS);
  EXPECT_TRUE(row->visible()) << "the stone gone from the bag, the row names its room again";
  EXPECT_FALSE(held->visible());
}

TEST_F(ViewsTest, ADragEndedByThePointerLeavingIsACleanMiss) {
  resume(savedRecord("zoom1", {{1, holding(5)}}));
  auto s = strip().slot(1);
  auto from = centre(*s);
  auto to = centre(*tl().child("puz1"));
  auto& in = rt.input();
  in.pointerDown(from.x, from.y);
  in.pointerMove(to.x, to.y);
  EXPECT_NE(s->x(), strip().home(1).x);
  EXPECT_EQ(caption(), "Coin");
  in.pointerLeaveWindow();
  EXPECT_EQ(s->x(), strip().home(1).x);
  EXPECT_EQ(s->y(), strip().home(1).y);
  EXPECT_EQ(caption(), "");
  EXPECT_FALSE(save().flag("puz1_hit"));
  EXPECT_TRUE(tl().child("mcGamePlayUiContainer")->asContainer()->childrenInput());
  // The lift-off over the target afterwards tries nothing.
  in.pointerUp(to.x, to.y);
  EXPECT_FALSE(save().flag("puz1_hit"));
  EXPECT_EQ(stripItems(), (std::vector<int>{5}));
  // And the slot can be dragged again.
  dragSlotOnto(1, "puz1");
  EXPECT_TRUE(save().flag("puz1_hit"));
}

// A place that takes no item answers one let go over it with its sign, where its art draws one;
// one drawing none, or hidden, leaves the item to fly home.
TEST_F(ViewsTest, APlaceTakingNothingSaysSoWhereItsArtDrawsASign) {
  struct Case {
    const char* what;
    const char* onto;
    bool hidden;
    bool sign;
  };
  const std::vector<Case> cases = {
      {"the lock's hot-spot", "zoom2", false, true},
      {"the lock's hot-spot hidden", "zoom2", true, false},
      {"the way back, drawing no sign", "bmain1", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resume(savedRecord("main2", {{1, holding(7)}}));
    ASSERT_EQ(label(), "main2");
    auto sign = tl().child("zoom2_refused");
    ASSERT_TRUE(sign && !sign->visible());
    if (c.hidden) tl().child("zoom2")->setVisible(false);
    const auto at = centre(*tl().child(c.onto));
    dragSlot(1, at);
    EXPECT_EQ(sign->visible(), c.sign);
    EXPECT_EQ(stripItems(), (std::vector<int>{7})) << "nothing taken";
    rt.advanceMs(engine::DragDrop::REFUSED_MS + 100);
    EXPECT_FALSE(sign->visible()) << "only for a moment";
  }
}

// An item let go in a room over the hot-spot of a close-up that still takes it opens that close-up,
// the item back in its slot to be set in there, in every level with no code of its own; over a
// close-up that takes it no more, or takes other items, or under a cover drawn over the hot-spot,
// the room stays.
TEST_F(ViewsTest, AnItemLetGoOverACloseUpTakingItOpensThatCloseUp) {
  struct Case {
    const char* what;
    int item;
    std::function<void(ViewsTest&)> before;
    bool covered;
    std::string lands;
    // The sign that answers in the room instead ("" none): the close-up's refusal, the cover's.
    std::string sign;
  };
  const std::vector<Case> cases = {
      {"the box's coin", 5, nullptr, false, "zoom1", ""},
      {"a chest stone", 7, nullptr, false, "zoom1", ""},
      {"the key, which the other close-up takes", 2, nullptr, false, "main1", "zoom1_refused"},
      {"the coin once the box has it", 5, [](ViewsTest& t) { t.save().set("puz1_hit"); }, false, "main1",
       "zoom1_refused"},
      {"a stone whose socket is filled", 7, [](ViewsTest& t) { t.save().set("st_hit2"); }, false, "main1",
       "zoom1_refused"},
      {"the coin under a cover", 5, nullptr, true, "main1", "door_waiting"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resume(savedRecord("main1", {{1, holding(c.item)}, {2, holding(6)}}));
    ASSERT_EQ(label(), "main1");
    if (c.before) c.before(*this);
    auto door = tl().child("door");
    auto spot = tl().child("zoom1");
    ASSERT_TRUE(door && spot);
    if (c.covered) door->setPosition(spot->x(), spot->y());
    views().drops.roomCovers = {"door"};
    ASSERT_TRUE(drawSign("zoom1_refused"));
    dragSlotOnto(1, "zoom1");
    for (const std::string sign : {"zoom1_refused", "door_waiting"}) {
      auto shown = tl().findQuiet(sign);
      EXPECT_EQ(shown && shown->visible(), sign == c.sign) << sign;
    }
    rt.advanceMs(engine::REFUSED_MS + 100);
    EXPECT_EQ(label(), c.lands);
    EXPECT_EQ(stripItems(), (std::vector<int>{c.item, 6})) << "nothing taken in the room";
    EXPECT_EQ(strip().slot(1)->y(), strip().home(1).y);
  }
  // On a close-up it opens nothing: the close-up's own rules had their chance.
  resume(savedRecord("zoom1", {{1, holding(2)}}));
  views().drops.upFunCode = [&](int item, platform::DisplayObject& slot) {
    EXPECT_FALSE(views().drops.intoCloseUpTaking(item, slot));
  };
  dragSlot(1, {140, 130});
  EXPECT_EQ(label(), "zoom1");
  EXPECT_EQ(views().drops.closeUpsTaking(2), (std::vector<std::string>{"zoom2"}));
}

// An item let go on a close-up over the copy of another view's target that takes it (a neighbour's
// object, or the room's own place seen up close) leads into that view and goes in there, as if let
// go on the target itself; over a copy whose view takes it no more, or takes other items, the
// close-up stays and the item goes home.
TEST_F(ViewsTest, AnItemLetGoOverACopyOfAnotherViewsTargetGoesInThere) {
  struct Case {
    const char* what;
    const char* shown;  // where the close-up shows a copy of another view's target
    const char* copy;   // the copy's name, its target's
    int item;
    std::function<void(ViewsTest&)> before;
    std::string lands;
    const char* sets;  // the flag its drop sets there; "" for none
  };
  const std::vector<Case> cases = {
      {"the box's coin over the box seen beside the lock", "zoom2", "puz1", 5, nullptr, "zoom1", "puz1_hit"},
      {"a chest stone over the chest seen beside the lock", "zoom2", "chest", 7, nullptr, "zoom1", "st_hit2"},
      {"the room's own place seen up close, by the way back", "zoom1", "door", 10, nullptr, "main1",
       "door_hit"},
      {"a stone over the box, which takes the coin alone", "zoom2", "puz1", 7, nullptr, "zoom2", ""},
      {"the coin once the box has it", "zoom2", "puz1", 5, [](ViewsTest& t) { t.save().set("puz1_hit"); },
       "zoom2", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resume(savedRecord(c.shown, {{1, holding(c.item)}, {2, holding(6)}}));
    ASSERT_EQ(label(), c.shown);
    views().drops.rules.push_back(
        {.view = "main1", .items = {10}, .flag = "door_hit", .target = "door", .waitAt = engine::atFrame(1)});
    if (c.before) c.before(*this);
    auto copy = drawSign(c.copy);
    ASSERT_TRUE(copy);
    copy->setPosition(520, 60);
    copy->setVisible(true);
    dragSlotOnto(1, c.copy);
    rt.advanceMs(engine::REFUSED_MS + 100);
    EXPECT_EQ(label(), c.lands);
    if (*c.sets) {
      EXPECT_TRUE(save().flag(c.sets));
      EXPECT_EQ(stripItems(), (std::vector<int>{6})) << "taken where the copy stood for";
    } else {
      EXPECT_EQ(stripItems(), (std::vector<int>{c.item, 6})) << "nothing taken";
      EXPECT_EQ(strip().slot(1)->y(), strip().home(1).y);
    }
    EXPECT_FALSE(level().inputLocked());
  }
}

TEST_F(ViewsTest, ASecondSlotCannotBeTakenWhileOneIsHeld) {
  resume(savedRecord("zoom1", {{1, holding(7)}, {2, holding(5)}}));
  auto a = centre(*strip().slot(1));
  auto& in = rt.input();
  in.pointerDown(a.x, a.y);
  EXPECT_EQ(views().drops.held(), 1);
  views().drops.downFun(2);
  EXPECT_EQ(views().drops.held(), 1);
  in.pointerUp(a.x, a.y);
  EXPECT_EQ(views().drops.held(), 0);
}

}  // namespace
}  // namespace viewstest
