// The strip: pick-up flights, saved slot records and their restore, compaction, a full strip,
// captions and the scroll bar.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/core/draw_walk.h"
#include "platform/package/package_reader.h"
#include "support/case_names.h"
#include "views_harness.h"

namespace viewstest {
namespace {

using platform::amf::Value;

TEST_F(ViewsTest, PickUpsFlyIntoTheLowestFreeSlotsAndAReloadRestoresTheStrip) {
  newGame();
  // Shown together, taken in any order: each clip delivers its own item.
  ASSERT_TRUE(tap("obj2"));
  EXPECT_FALSE(tl().child("obj2")->visible());
  EXPECT_TRUE(level().inputLocked());
  EXPECT_FALSE(save().flag("obj_taken2")) << "the flag waits for the landing";
  rt.advanceMs(2000);
  EXPECT_FALSE(level().inputLocked());
  EXPECT_TRUE(save().flag("obj_taken2"));
  ASSERT_TRUE(take("obj3"));
  ASSERT_TRUE(take("obj1"));
  EXPECT_EQ(stripItems(), (std::vector<int>{4, 5, 3}));
  EXPECT_EQ(played("itemcollect"), 3);
  EXPECT_EQ(save().inven(2), (engine::SlotRecord{true, true, 5, "i5"}));
  EXPECT_FALSE(save().inven(4));
  EXPECT_EQ(level().slotPathForItem(3), "mcContent.mcContainer.i3");
  EXPECT_EQ(level().slotPathForItem(9), "");

  ASSERT_TRUE(tap("control:Home_btn"));
  ASSERT_TRUE(host->removed);
  resume(nullptr);
  ASSERT_EQ(label(), "main1");
  EXPECT_EQ(stripItems(), (std::vector<int>{4, 5, 3}));
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(strip().slot(k)->visible()) << k;
  for (int k = 4; k <= 6; ++k) EXPECT_FALSE(strip().slot(k)->visible()) << k;
  EXPECT_EQ(strip().slot(2)->propOr<std::string>("strName", ""), "i5");
  for (const char* obj : {"obj1", "obj2", "obj3"}) EXPECT_FALSE(tl().child(obj)->visible()) << obj;
}

// The flight ends on the slot it fills, its picture centred there at its landed scale, whichever
// slot that is: the item is seen to go into its slot, not to stop short of it and jump.
TEST_F(ViewsTest, AFlightEndsOnTheSlotItFills) {
  newGame();
  auto fly = tl().child("_tween1");
  ASSERT_TRUE(fly);
  int k = 0;
  for (const char* obj : {"obj2", "obj3", "obj1"}) {
    SCOPED_TRACE(obj);
    ++k;
    ASSERT_TRUE(tap(obj));
    // Frame by frame to the landing, which takes the flyer off the timeline where it ended.
    rt.advanceMs(1400);
    ASSERT_TRUE(fly->parent()) << "still flying";
    for (int frames = 0; fly->parent() && frames < 30; ++frames) rt.advanceFrames(1);
    ASSERT_EQ(fly->parent(), nullptr) << "landed";
    EXPECT_NEAR(fly->scaleX(), engine::InventoryStrip::LANDED_SCALE, 1e-9);
    rt.advanceMs(400);
    const platform::Point flew = centre(*fly), slot = centre(*strip().slot(k));
    EXPECT_NEAR(flew.x, slot.x, 1.0);
    EXPECT_NEAR(flew.y, slot.y, 1.0);
  }
}

// A flight holds the player's presses only while the screen shows it moving, and lets go the frame
// it ends; a way tapped 0 to 3 frames after a view change is taken.
TEST_F(ViewsTest, AFlightHoldsPressesOnlyWhileItMovesAndAViewChangeHoldsNone) {
  newGame();
  ASSERT_TRUE(tap("obj1"));
  ASSERT_TRUE(level().inputLocked());
  uint64_t shown = platform::drawFingerprint(rt.stage());
  int frames = 0;
  while (level().inputLocked() && frames < 100) {
    // Presses 1 to 3 frames after the pick-up meet the flight: the way and the next item wait.
    if (frames >= 1 && frames <= 3) {
      EXPECT_FALSE(tap("zoom1")) << "frame " << frames;
      EXPECT_FALSE(tap("obj2")) << "frame " << frames;
    }
    rt.advanceFrames(1);
    ++frames;
    const uint64_t now = platform::drawFingerprint(rt.stage());
    if (level().inputLocked()) {
      EXPECT_NE(now, shown) << "input held on a still screen at frame " << frames;
    }
    shown = now;
  }
  // 0.8 s out, 0.8 s to the slot, 0.2 s of growing there, at 30 frames a second.
  EXPECT_LE(frames, 55);
  EXPECT_EQ(stripItems(), (std::vector<int>{3}));
  EXPECT_TRUE(tl().child("obj2")->visible()) << "the refused item stays where it lies";
  // The frame the flight ends, the next item and a way are taken.
  ASSERT_TRUE(take("obj2"));
  EXPECT_EQ(stripItems(), (std::vector<int>{3, 4}));
  for (int gap : {0, 1, 2, 3}) {
    ASSERT_TRUE(tap("zoom1")) << gap;
    ASSERT_EQ(label(), "zoom1") << gap;
    rt.advanceFrames(gap);
    ASSERT_TRUE(tap("downbtn2")) << gap;
    EXPECT_EQ(label(), "main1") << gap;
    rt.advanceFrames(gap);
  }
}

TEST_F(ViewsTest, SlotRecordsRestoreByTheirShape) {
  struct Case {
    const char* what;
    std::vector<Value> record;
    bool placed, visible;
    int frame;
  };
  const std::vector<Case> cases = {
      {"full record", holding(7), true, true, 7},
      {"hidden while its view was open", {true, false, 8, "i8"}, true, false, 8},
      {"empty list", {}, false, false, 1},
      {"three entries", {true, true, 9}, false, false, 1},
      {"mistyped occupancy", {"yes", true, 9, "i9"}, false, false, 1},
      {"frame beyond the slot's pictures", {true, true, 99, "i99"}, false, false, 1},
  };
  std::vector<std::pair<int, std::vector<Value>>> slots;
  for (size_t i = 0; i < cases.size(); ++i) slots.push_back({int(i) + 1, cases[i].record});
  resume(savedRecord("main2", slots));
  ASSERT_EQ(label(), "main2");
  for (size_t i = 0; i < cases.size(); ++i) {
    const int k = int(i) + 1;
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(strip().placed(k), cases[i].placed);
    EXPECT_EQ(strip().slot(k)->visible(), cases[i].visible);
    EXPECT_EQ(strip().slot(k)->currentFrame(), cases[i].frame);
  }
}

TEST_F(ViewsTest, ANewGameEmptiesEveryRecordEvenWhenTheFileHeldItems) {
  auto rec = savedRecord("main1", {{1, holding(7)}, {2, holding(8)}});
  ASSERT_TRUE(storage->write("veskel1.conf", Value(rec)));
  newGame();
  EXPECT_TRUE(stripItems().empty());
  for (int k = 1; k <= 6; ++k) {
    EXPECT_FALSE(strip().slot(k)->visible());
    EXPECT_FALSE(save().inven(k));
  }
}

// Using up the item in slot `used` of `filled` occupied slots.
TEST_F(ViewsTest, CompactionMovesLaterItemsUpAndRewritesEveryRecord) {
  struct Case {
    int filled, used;
    std::vector<int> after;
  };
  const std::vector<Case> cases = {
      {5, 2, {2, 4, 5, 6}}, {5, 1, {3, 4, 5, 6}},
      {5, 5, {2, 3, 4, 5}}, {6, 3, {2, 3, 5, 6, 7}},  // a full strip
      {1, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.used) + " of " + std::to_string(c.filled));
    std::vector<std::pair<int, std::vector<Value>>> slots;
    for (int k = 1; k <= c.filled; ++k) slots.push_back({k, holding(k + 1)});
    resume(savedRecord("main2", slots));
    strip().visiblefalse(c.used + 1);
    EXPECT_EQ(stripItems(), c.after);
    for (int k = 1; k <= 6; ++k) {
      const bool occupied = k <= int(c.after.size());
      EXPECT_EQ(strip().slot(k)->visible(), occupied) << k;
      auto rec = save().inven(k);
      EXPECT_EQ(bool(rec), occupied) << k;
      if (rec) {
        EXPECT_EQ(rec->frame, c.after[k - 1]);
      }
    }
  }
}

// Taking an item out and showing it again act only on a slot that holds it: a free slot keeps
// the picture of whatever left it (or frame 1) and must never turn back into an item.
TEST_F(ViewsTest, TakingOutAndShowingAgainActOnlyOnAHeldItem) {
  struct Step {
    bool show;  // shown again, else taken out
    int item;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<int> after;
  };
  const std::vector<Case> cases = {
      {"an item not in the strip", {{false, 9}}, {2, 3}},
      {"taken out, the strip compacts", {{false, 2}}, {3}},
      {"an untouched empty slot shows frame 1", {{true, 1}}, {2, 3}},
      {"the freed slot still shows its last picture", {{false, 3}, {true, 3}}, {2}},
      {"taken out twice", {{false, 2}, {false, 2}}, {3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resume(savedRecord("main2", {{1, holding(2)}, {2, holding(3)}}));
    for (const auto& st : c.steps) strip().showIf(st.item, st.show);
    EXPECT_EQ(stripItems(), c.after);
    for (int k = 1; k <= strip().slotCount(); ++k) {
      EXPECT_EQ(strip().slot(k)->visible(), k <= int(c.after.size())) << k;
      EXPECT_EQ(bool(save().inven(k)), k <= int(c.after.size())) << k;
    }
  }
  // A lent tool (hidden, its slot kept) shows again in its own slot.
  resume(savedRecord("main2", {{1, holding(2)}, {2, holding(3)}}));
  strip().slot(1)->setVisible(false);
  strip().visibletrue(2);
  EXPECT_EQ(stripItems(), (std::vector<int>{2, 3}));
  EXPECT_TRUE(strip().slot(1)->visible());
  EXPECT_EQ(save().inven(1), (engine::SlotRecord{true, true, 2, "i2"}));
  // Either by a condition: the lent tool back while it has a use left, out once it has none.
  strip().slot(1)->setVisible(false);
  strip().showIf(2, true);
  EXPECT_TRUE(strip().slot(1)->visible());
  strip().showIf(2, false);
  EXPECT_EQ(stripItems(), (std::vector<int>{3}));
}

TEST_F(ViewsTest, AFullStripRefusesAPickUpWithoutLockingInput) {
  std::vector<std::pair<int, std::vector<Value>>> slots;
  for (int k = 1; k <= 6; ++k) slots.push_back({k, holding(k + 4)});
  resume(savedRecord("main1", slots));
  ASSERT_EQ(label(), "main1");
  const auto recordBefore = save().inven(6);
  ASSERT_TRUE(tap("obj1"));
  rt.advanceMs(2000);
  EXPECT_FALSE(level().inputLocked());
  EXPECT_TRUE(tl().child("obj1")->visible());
  EXPECT_FALSE(save().flag("obj_taken1"));
  EXPECT_EQ(played("itemcollect"), 0);
  EXPECT_EQ(save().inven(6), recordBefore);
  // Still armed: once a slot is free the same clip is taken.
  strip().visiblefalse(5);
  ASSERT_TRUE(take("obj1"));
  EXPECT_TRUE(save().flag("obj_taken1"));
  EXPECT_EQ(strip().itemOf(6), 3);
}

// The item is seen in its slot before its landing gives input back: a press there meanwhile, on
// it or on an item already in the strip, is pressed once it has landed, held or already let go,
// and a press beside the strip stays lost as every press in a flight does.
TEST_F(ViewsTest, APressOnTheStripWhileAnItemLandsCountsOnceItHasLanded) {
  struct Case {
    const char* name;
    int slot;             // pressed while obj3's Coin flies to slot 2 (1: the Paper held), 0: zoom1
    bool letGo;           // released before the landing ends
    const char* caption;  // shown once landed, while still held
    const char* view;     // shown once landed
    const char* letGoTo;  // shown once let go
  };
  const Case cases[] = {
      {"the new item held", 2, false, "Coin", "main1", "main1"},
      {"the new item tapped", 2, true, "", "main1", "main1"},
      {"a held examine item tapped", 1, true, "", "iner1", "iner1"},
      {"a held examine item held: a tap once let go", 1, false, "Paper", "main1", "iner1"},
      {"beside the strip", 0, false, "", "main1", "main1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(newGame());
    ASSERT_TRUE(take("obj1"));
    ASSERT_EQ(stripItems(), (std::vector<int>{3}));
    // Slot 2 is hidden until the Coin lands: its place is slot 1's one pitch down.
    const platform::Point first = centre(*strip().slot(1));
    const platform::Point at =
        c.slot == 0   ? centre(*tl().child("zoom1"))
        : c.slot == 1 ? first
                      : platform::Point{first.x, first.y + strip().home(2).y - strip().home(1).y};
    ASSERT_TRUE(tap("obj3"));
    rt.advanceMs(1500);
    ASSERT_TRUE(level().inputLocked()) << "still landing";
    rt.input().pointerDown(at.x, at.y);
    if (c.letGo) rt.input().pointerUp(at.x, at.y);
    rt.advanceMs(500);
    ASSERT_FALSE(level().inputLocked());
    ASSERT_EQ(stripItems(), (std::vector<int>{3, 5}));
    EXPECT_EQ(caption(), c.caption);
    EXPECT_EQ(label(), c.view);
    if (!c.letGo) rt.input().pointerUp(at.x, at.y);
    EXPECT_EQ(caption(), "");
    EXPECT_EQ(label(), c.letGoTo) << "a release with nothing under it leads nowhere";
    EXPECT_EQ(stripItems(), (std::vector<int>{3, 5})) << "nothing was used up";
  }
}

// The caption's plate with it: always drawn, an empty plate read as a progress bar with nothing done.
TEST_F(ViewsTest, ACaptionShowsExactlyWhileASlotIsHeld) {
  resume(savedRecord("main2", {{1, holding(6)}}));
  auto plate = host->controller->context().control("txtObjectPlate");
  ASSERT_TRUE(plate);
  EXPECT_FALSE(plate->visible());
  auto s = strip().slot(1);
  auto c = centre(*s);
  rt.input().pointerDown(c.x, c.y);
  EXPECT_EQ(caption(), "Ruby");
  EXPECT_TRUE(plate->visible());
  rt.input().pointerUp(c.x, c.y);
  EXPECT_EQ(caption(), "");
  EXPECT_FALSE(plate->visible());
}

// The fixture's strip redrawn with as many slots as a level uses, from the top of the play area
// where the package places it: every slot must be reachable by scrolling on our 480-pixel stage.
class StripWindow : public ViewsTest, public ::testing::WithParamInterface<int> {
 public:
  void SetUp() override {
    ViewsTest::SetUp();
    std::ifstream in(testsupport::fixturePath("views_level.pkg"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string six = "place i1..i6 Slot";
    ASSERT_NE(text.find(six), std::string::npos);
    text.replace(text.find(six), six.size(), "place i1..i" + std::to_string(GetParam()) + " Slot");
    auto r = platform::parsePackage(text);
    ASSERT_TRUE(r.ok()) << r.error.describe();
    levelDomain = rt.createDomain(r.package);
    host = std::make_unique<FakeHost>(rt, *root, levelDomain);
  }
  // Resumes a game whose every slot holds an item.
  void resumeFull() {
    const int n = GetParam();
    std::vector<std::pair<int, std::vector<Value>>> slots;
    for (int k = 1; k <= n; ++k) slots.push_back({k, holding(k % 12 + 1)});
    ASSERT_TRUE(storage->write("veskel1.conf", Value(savedRecord("main2", slots))));
    host->host(std::make_unique<ViewsLevel>(n));
    ASSERT_TRUE(tap("btnContinue"));
  }
  // A full strip from a first resume (the level before it removed): its column, its scroll bar's
  // track and the track's thumb.
  void resumeFullAgain(platform::DisplayPtr& column, platform::DisplayPtr& track, platform::DisplayPtr& thumb) {
    if (host->controller && !host->removed) host->removeLevel();
    host->removed = false;
    ASSERT_NO_FATAL_FAILURE(resumeFull());
    column = tl().findQuiet("mcContent.mcContainer");
    track = host->controller->control("_mcScrollbar")->asContainer()->findQuiet("scrollBar");
    thumb = track ? track->asContainer()->findQuiet("thumb") : nullptr;
    ASSERT_TRUE(column && thumb);
  }
};

TEST_P(StripWindow, EverySlotScrollsIntoViewAndTheThumbDrivesTheColumn) {
  const int n = GetParam();
  ASSERT_NO_FATAL_FAILURE(resumeFull());
  ASSERT_EQ(strip().slotCount(), n);
  auto column = tl().findQuiet("mcContent.mcContainer");
  ASSERT_TRUE(column);
  const double window = platform::Stage::HEIGHT - column->bounds().y;  // 480 - 60
  ASSERT_EQ(window, 420);
  const double range = column->bounds().h - window;
  ASSERT_GT(range, 0);

  std::vector<bool> seen(size_t(n) + 1, false);
  for (int step = 0; step <= 100; ++step) {
    strip().update(step / 100.0);
    rt.advanceMs(500);
    for (int k = 1; k <= n; ++k) {
      auto b = strip().slot(k)->bounds();
      if (b.y >= 0 && b.y + b.h <= platform::Stage::HEIGHT) seen[size_t(k)] = true;
    }
  }
  for (int k = 1; k <= n; ++k) EXPECT_TRUE(seen[size_t(k)]) << "slot " << k << " never comes into view";
  // At the end the last slot sits on the stage's lower edge.
  auto last = strip().slot(n)->bounds();
  EXPECT_EQ(last.y + last.h, platform::Stage::HEIGHT);
  strip().update(0.5);
  rt.advanceMs(500);
  EXPECT_EQ(column->y(), -std::floor(range * 0.5 + 0.5));

  // Dragging the thumb to the bottom of its track reports p = 1.
  auto rail = host->controller->control("_mcScrollbar");
  ASSERT_TRUE(rail);
  auto track = rail->asContainer()->findQuiet("scrollBar");
  auto thumb = track->asContainer()->findQuiet("thumb");
  auto from = centre(*thumb);
  auto tb = track->bounds();
  rt.input().pointerDown(from.x, from.y);
  rt.input().pointerMove(from.x, tb.y + tb.h + 50);
  rt.input().pointerUp(from.x, tb.y + tb.h + 50);
  rt.advanceMs(600);
  EXPECT_EQ(column->y(), -range);
}

// The mouse wheel over the strip, or over its bar, scrolls the column a slot a notch and the thumb
// with it, within the column's range; a turn anywhere else leaves the strip where it stands.
TEST_P(StripWindow, TheMouseWheelOverTheStripScrollsItASlotANotch) {
  const int n = GetParam();
  ASSERT_NO_FATAL_FAILURE(resumeFull());
  auto column = tl().findQuiet("mcContent.mcContainer");
  ASSERT_TRUE(column);
  const double range = column->bounds().h - (platform::Stage::HEIGHT - column->bounds().y);
  const double pitch = strip().home(2).y - strip().home(1).y;
  ASSERT_GT(pitch, 0);
  const auto over = centre(*strip().slot(1));
  auto thumb = host->controller->control("_mcScrollbar")->asContainer()->findQuiet("scrollBar.thumb");
  ASSERT_TRUE(thumb);
  const auto bar = centre(*thumb);

  rt.input().wheel(over.x, over.y, 1);  // already at the top
  rt.advanceMs(600);
  EXPECT_EQ(column->y(), 0);
  rt.input().wheel(20, over.y, -1);  // in the room, not over the strip
  rt.advanceMs(600);
  EXPECT_EQ(column->y(), 0);
  rt.input().wheel(over.x, over.y, -1);
  rt.advanceMs(600);
  EXPECT_EQ(column->y(), -std::floor(std::min(pitch, range) + 0.5));
  EXPECT_GT(thumb->y(), 0) << "the thumb stayed at the top of a scrolled column";
  rt.input().wheel(bar.x, bar.y, -1000);  // over the bar, far past the end
  rt.advanceMs(600);
  EXPECT_EQ(column->y(), -range);
  auto last = strip().slot(n)->bounds();
  EXPECT_EQ(last.y + last.h, platform::Stage::HEIGHT);
  rt.input().wheel(over.x, over.y, 1000);
  rt.advanceMs(600);
  EXPECT_EQ(column->y(), 0);
  EXPECT_EQ(thumb->y(), 0);
}

// An item used up closes the strip up under a column the player scrolled: the items after it move
// a slot up. Scrolled part-way, the last item still below the window's foot, the column, the thumb
// and the next wheel turn stay where the player left them (the column keeps its height, its empty
// slots framed). Scrolled to its end, the column comes back a slot an item used, the thumb with it,
// so no empty slot shows at the foot while items lie out of sight above: what was in view stands
// where it stood.
TEST_P(StripWindow, UsingAnItemKeepsWhatIsInViewWhereItStood) {
  const int n = GetParam();
  struct Case {
    double notches;  // the wheel's turn, down the column
    int used;        // items taken out of slot 1, one after another
    bool back;       // the column comes back, a slot an item
  };
  for (const Case c : {Case{-6, 1, false}, Case{-1000, 1, true}, Case{-1000, 3, true}}) {
    SCOPED_TRACE(testing::Message() << c.notches << " notches, " << c.used << " used");
    platform::DisplayPtr column, track, thumb;
    ASSERT_NO_FATAL_FAILURE(resumeFullAgain(column, track, thumb));
    const double pitch = strip().home(2).y - strip().home(1).y;
    const auto over = centre(*strip().slot(1));
    rt.input().wheel(over.x, over.y, c.notches);
    rt.advanceMs(600);
    const double y = column->y(), thumbY = thumb->y();
    ASSERT_LT(y, 0);
    const int second = strip().itemOf(2);
    // The item at the window's foot, and where it is drawn.
    int foot = n;
    while (foot > 1 && strip().slot(foot)->bounds().y >= platform::Stage::HEIGHT) --foot;
    const int footItem = strip().itemOf(foot);
    const double footY = strip().slot(foot)->bounds().y;
    for (int i = 0; i < c.used; ++i) strip().visiblefalse(strip().itemOf(1));
    rt.advanceMs(600);
    ASSERT_EQ(strip().itemCount(), n - c.used);
    EXPECT_EQ(strip().itemOf(1), c.used == 1 ? second : strip().itemOf(1)) << "the strip closed up";
    const double range = column->bounds().h - strip().window();
    if (c.back) {
      EXPECT_NEAR(column->y(), y + c.used * pitch, 1.0);
      const int k = foot - c.used;
      ASSERT_EQ(strip().itemOf(k), footItem);
      EXPECT_NEAR(strip().slot(k)->bounds().y, footY, 1.0) << "the item at the foot moved";
      EXPECT_NEAR(thumb->y() / (track->bounds().h - thumb->bounds().h), -column->y() / range, 0.01);
    } else {
      EXPECT_EQ(column->y(), y);
      EXPECT_EQ(thumb->y(), thumbY);
    }
    const double now = column->y();
    rt.input().wheel(over.x, over.y, 1);
    rt.advanceMs(600);
    EXPECT_NEAR(column->y(), std::min(0.0, now + std::floor(pitch + 0.5)), 1.0) << "a notch back from where it stood";
  }
}

// Items used up one by one under a column scrolled to its end, until what is left of the strip
// would stand above the window: the column comes back up with them, the thumb with it, so that no
// item held is out of sight while only empty slots show; a pick-up then lands beside them.
TEST_P(StripWindow, UsingItemsUntilTheRestIsAboveTheWindowBringsThemBack) {
  for (const int left : {1, 2, 12}) {
    SCOPED_TRACE(testing::Message() << left << " left");
    platform::DisplayPtr column, track, thumb;
    ASSERT_NO_FATAL_FAILURE(resumeFullAgain(column, track, thumb));
    const double windowTop = column->parent()->localToGlobal({0, 0}).y;
    auto inWindow = [&](int k) {
      auto b = strip().slot(k)->bounds();
      return b.y >= windowTop - 0.5 && b.y + b.h <= platform::Stage::HEIGHT + 0.5;
    };
    const auto over = centre(*strip().slot(1));
    rt.input().wheel(over.x, over.y, -1000);
    rt.advanceMs(600);
    ASSERT_FALSE(inWindow(left));
    while (strip().itemCount() > left) strip().visiblefalse(strip().itemOf(strip().itemCount()));
    rt.advanceMs(600);
    EXPECT_TRUE(inWindow(left));
    EXPECT_TRUE(inWindow(1) || left > 2) << "the whole rest in view";
    const double range = column->bounds().h - (platform::Stage::HEIGHT - windowTop);
    EXPECT_NEAR(thumb->y() / (track->bounds().h - thumb->bounds().h), -column->y() / range, 0.01);
    ASSERT_TRUE(strip().clickFunction(7, "obj_taken7"));
    rt.advanceMs(2000);
    EXPECT_EQ(strip().itemOf(left + 1), 7);
    EXPECT_TRUE(inWindow(left + 1));
    EXPECT_TRUE(inWindow(left)) << "the item before it still in view";
    EXPECT_TRUE(inWindow(1) || left > 2);
  }
}

// A pick-up whose slot stands out of the window, below it or above it once the strip was scrolled
// down, scrolls it in before the item flies there: the item lands where the player sees it, the
// flight ending on the slot where the column now shows it, the thumb showing where the column
// stands. A slot already in view moves nothing.
TEST_P(StripWindow, APickUpScrollsItsSlotIntoView) {
  const int n = GetParam();
  // The column is looked up once each game is hosted below (no level stands here yet).
  decltype(tl().findQuiet("")) column;
  auto inWindow = [&](int k) {
    auto b = strip().slot(k)->bounds();
    return b.y >= column->parent()->localToGlobal({0, 0}).y && b.y + b.h <= platform::Stage::HEIGHT;
  };
  // Where the thumb stands along its track, 0 to 1, and where the column stands along its range.
  auto thumbAt = [&] {
    auto rail = host->controller->control("_mcScrollbar");
    auto track = rail->asContainer()->findQuiet("scrollBar");
    auto thumb = track->asContainer()->findQuiet("thumb");
    return thumb->y() / (track->bounds().h - thumb->bounds().h);
  };
  auto columnAt = [&] {
    return -column->y() /
           (column->bounds().h - (platform::Stage::HEIGHT - column->parent()->localToGlobal({0, 0}).y));
  };
  for (int filled : {12, 2}) {
    std::vector<std::pair<int, std::vector<Value>>> slots;
    for (int k = 1; k <= filled; ++k) slots.push_back({k, holding(k % 12 + 1)});
    ASSERT_TRUE(storage->write("veskel1.conf", Value(savedRecord("main2", slots))));
    if (host->controller && !host->removed) host->removeLevel();
    host->removed = false;
    host->host(std::make_unique<ViewsLevel>(n));
    ASSERT_TRUE(tap("btnContinue"));
    column = tl().findQuiet("mcContent.mcContainer");
    ASSERT_TRUE(column);
    const int k = filled + 1;
    if (filled == 2) {
      // Scrolled to the bottom first: slot 3 is above the window.
      strip().update(1);
      rt.advanceMs(600);
      ASSERT_FALSE(inWindow(k));
    } else {
      ASSERT_FALSE(inWindow(k)) << "slot " << k << " should start below the window";
    }
    auto fly = tl().child("_tween1");
    ASSERT_TRUE(fly);
    ASSERT_TRUE(strip().clickFunction(7, "obj_taken7"));
    // Frame by frame to the landing, which takes the flyer off the timeline where it ended.
    rt.advanceMs(1400);
    for (int frames = 0; fly->parent() && frames < 30; ++frames) rt.advanceFrames(1);
    ASSERT_EQ(fly->parent(), nullptr) << "landed";
    rt.advanceMs(600);
    EXPECT_EQ(strip().itemOf(k), 7);
    EXPECT_TRUE(inWindow(k)) << "slot " << k << " after " << filled << " items";
    const platform::Point flew = centre(*fly), landed = centre(*strip().slot(k));
    EXPECT_NEAR(flew.x, landed.x, 1.0);
    EXPECT_NEAR(flew.y, landed.y, 1.0) << "the flight ended where the slot stands once scrolled";
    EXPECT_NEAR(thumbAt(), columnAt(), 0.01) << "the thumb follows the column";
    EXPECT_TRUE(filled == 2 ? columnAt() < 0.5 : columnAt() > 0) << "scrolled the way of slot " << k;
    if (filled == 2) {
      // Slot 4, under slot 3 at the window's top, is in view already: the column stays.
      const double y = column->y();
      ASSERT_TRUE(inWindow(k + 1));
      ASSERT_TRUE(strip().clickFunction(8, "obj_taken8"));
      rt.advanceMs(2000);
      EXPECT_EQ(column->y(), y);
    }
  }
}

// An item that comes back to the strip with no flight, handed back into its slot or lent and back
// from its use, is seen coming back: its slot out of the window is scrolled in, the thumb with
// the column. One already shown, or shown in the window, moves nothing.
TEST_P(StripWindow, AnItemBackInASlotOutOfTheWindowIsScrolledIntoView) {
  const int n = GetParam();
  struct Case {
    const char* what;
    double scrolled;  // where the column stands first, 0 to 1
    int slot;         // the slot the item comes back to (the window shows slots 1 to 7 at the top)
    bool lent;        // lent and shown again, else picture 12 handed back into the slot
    bool moves;       // the column scrolls
  };
  const Case cases[] = {
      {"lent, back below the window", 0, 10, true, true},
      {"lent, back above the window", 1, 3, true, true},
      {"handed back below the window", 0, 10, false, true},
      {"handed back above the window", 1, 3, false, true},
      {"lent, back in the window", 0, 2, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Pictures 1 to 11 in slots 1 to 11, each once.
    std::vector<std::pair<int, std::vector<Value>>> slots;
    for (int k = 1; k <= 11; ++k) slots.push_back({k, holding(k)});
    ASSERT_TRUE(storage->write("veskel1.conf", Value(savedRecord("main2", slots))));
    if (host->controller && !host->removed) host->removeLevel();
    host->removed = false;
    host->host(std::make_unique<ViewsLevel>(n));
    ASSERT_TRUE(tap("btnContinue"));
    auto column = tl().findQuiet("mcContent.mcContainer");
    auto track = host->controller->control("_mcScrollbar")->asContainer()->findQuiet("scrollBar");
    auto thumb = track ? track->asContainer()->findQuiet("thumb") : nullptr;
    ASSERT_TRUE(column && thumb);
    strip().update(c.scrolled);
    rt.advanceMs(600);
    const double before = column->y();
    if (c.lent) {
      // Lent out as a drop does: its slot hidden, the item still the strip's.
      strip().slot(c.slot)->setVisible(false);
      strip().visibletrue(c.slot);
    } else {
      ASSERT_TRUE(strip().putInSlot(c.slot, 12, ""));
    }
    rt.advanceMs(600);
    ASSERT_EQ(strip().slotWithItem(c.lent ? c.slot : 12), c.slot);
    const auto b = strip().slot(c.slot)->bounds();
    const double top = column->parent()->localToGlobal({0, 0}).y;
    EXPECT_TRUE(b.y >= top && b.y + b.h <= platform::Stage::HEIGHT) << "slot " << c.slot << " out of view";
    EXPECT_EQ(column->y() != before, c.moves);
    const double range = column->bounds().h - (platform::Stage::HEIGHT - top);
    EXPECT_NEAR(thumb->y() / (track->bounds().h - thumb->bounds().h), -column->y() / range, 0.01)
        << "the thumb follows the column";
  }
}

// A slot the stage's lower edge cuts in part, the column scrolled by part of a slot, takes a press
// anywhere on its shown part, as a whole slot does: its caption shows while it is held.
TEST_P(StripWindow, ASlotCutByTheStagesEdgeTakesAPressOnItsShownPart) {
  ASSERT_NO_FATAL_FAILURE(resumeFull());
  const double pitch = strip().home(2).y - strip().home(1).y;
  const double range = tl().findQuiet("mcContent.mcContainer")->bounds().h - strip().window();
  ASSERT_GT(range, 2 * pitch);
  for (double slots : {0.25, 0.5, 1.75}) {
    SCOPED_TRACE(slots);
    strip().update(slots * pitch / range);
    rt.advanceMs(600);
    int cut = 0;
    for (int k = 1; k <= strip().slotCount() && !cut; ++k) {
      const auto b = strip().slot(k)->bounds();
      if (b.y < platform::Stage::HEIGHT - 4 && b.y + b.h > platform::Stage::HEIGHT + 4) cut = k;
    }
    ASSERT_NE(cut, 0) << "no slot stands across the stage's lower edge";
    const auto b = strip().slot(cut)->bounds();
    for (double y : {b.y + 2, (b.y + platform::Stage::HEIGHT) / 2, platform::Stage::HEIGHT - 2.0}) {
      SCOPED_TRACE(y);
      const double x = b.x + b.w / 2;
      rt.input().pointerDown(x, y);
      EXPECT_EQ(caption(), strip().caption(strip().itemOf(cut))) << "slot " << cut << " took no press";
      rt.input().pointerUp(x, y);
      rt.advanceMs(100);
      EXPECT_EQ(caption(), "");
    }
  }
}

// The slot counts the levels use, and the most a strip may hold.
INSTANTIATE_TEST_SUITE_P(SlotCounts, StripWindow, ::testing::Values(34, 37, 40),
                         [](const auto& info) { return testsupport::caseName("slots", {info.param}); });

// Before the first pick-up the strip shows where items go: behind each slot a frame of its size
// that takes no press; a second start of play frames the slots afresh, never twice. The slots stand
// on one opaque plate under the column, from left of them to the stage's right and lower edges,
// so that nothing of the room shows through the strip.
TEST_F(ViewsTest, EverySlotShowsItsFrameWhileEmpty) {
  newGame();
  auto check = [&](const char* when) {
    auto column = tl().findQuiet("mcContent.mcContainer");
    ASSERT_TRUE(column && column->asContainer()) << when;
    auto* holder = column->parent();
    ASSERT_TRUE(holder);
    int plates = 0;
    for (auto& c : holder->children()) plates += c->name() == "_stripPlate";
    EXPECT_EQ(plates, 1) << when;
    auto plate = holder->findQuiet("_stripPlate");
    ASSERT_TRUE(plate) << when;
    EXPECT_EQ(holder->children().front(), plate) << when << ": under the column";
    EXPECT_TRUE(plate->visible() && plate->alpha() == 1) << when;
    EXPECT_FALSE(plate->inputEnabled()) << when;
    const auto p = plate->bounds(), first = strip().slot(1)->bounds();
    EXPECT_LT(p.x, first.x) << when;
    EXPECT_LT(p.y, first.y) << when;
    EXPECT_NEAR(p.right(), 800, 1) << when;
    EXPECT_NEAR(p.bottom(), 480, 1) << when;
    const auto& kids = column->asContainer()->children();
    int frames = 0;
    for (auto& c : kids) frames += c->name() == "_slotFrame";
    EXPECT_EQ(frames, strip().slotCount()) << when;
    for (int k = 1; k <= strip().slotCount(); ++k) {
      auto slot = strip().slot(k);
      auto at = std::find(kids.begin(), kids.end(), slot);
      auto frame = std::find_if(kids.begin(), at, [&](auto& c) {
        const auto a = c->bounds(), b = slot->bounds();
        return c->name() == "_slotFrame" && c->visible() && a.x == b.x && a.y == b.y && a.w == b.w &&
               a.h == b.h;
      });
      EXPECT_TRUE(frame != at) << when << ": no frame under slot " << k;
      if (frame != at) {
        EXPECT_FALSE((*frame)->inputEnabled()) << k;
      }
    }
  };
  EXPECT_FALSE(strip().slot(1)->visible());
  check("new game");
  ASSERT_TRUE(take("obj1"));
  ASSERT_TRUE(tap("control:Home_btn"));
  resume(nullptr);
  check("continued");
}

// A column that fits the window does not move.
TEST_F(ViewsTest, AColumnThatFitsItsWindowStaysPut) {
  resume(savedRecord("main2", {}));
  auto column = tl().findQuiet("mcContent.mcContainer");
  ASSERT_TRUE(column);
  ASSERT_EQ(column->bounds().h, 350);  // six slots of 50, 60 apart, under a window of 420
  strip().update(1);
  rt.advanceMs(500);
  EXPECT_EQ(column->y(), 0);
}

}  // namespace
}  // namespace viewstest
