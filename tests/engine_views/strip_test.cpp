// The strip: pick-up flights, saved slot records and their restore, compaction, a full strip,
// captions and the scroll bar.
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

TEST_F(ViewsTest, TakingOutAndPuttingBackWithoutADrop) {
  resume(savedRecord("main2", {{1, holding(2)}, {2, holding(3)}}));
  strip().visiblefalse(9);
  EXPECT_EQ(stripItems(), (std::vector<int>{2, 3}));
  // Taken out and put back without a drop: the freed last slot still shows its picture.
  strip().visiblefalse(3);
  EXPECT_EQ(stripItems(), (std::vector<int>{2}));
  strip().visibletrue(3);
  EXPECT_EQ(stripItems(), (std::vector<int>{2, 3}));
  EXPECT_TRUE(strip().slot(2)->visible());
  EXPECT_EQ(save().inven(2), (engine::SlotRecord{true, true, 3, "i3"}));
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

TEST_F(ViewsTest, ACaptionShowsExactlyWhileASlotIsHeld) {
  resume(savedRecord("main2", {{1, holding(6)}}));
  auto s = strip().slot(1);
  auto c = centre(*s);
  rt.input().pointerDown(c.x, c.y);
  EXPECT_EQ(caption(), "Ruby");
  rt.input().pointerUp(c.x, c.y);
  EXPECT_EQ(caption(), "");
}

TEST_F(ViewsTest, TheScrollBarMovesTheColumnByItsPosition) {
  resume(savedRecord("main2", {}));
  auto column = tl().findQuiet("mcContent.mcContainer");
  ASSERT_TRUE(column);
  const double h = column->bounds().h;  // six slots of 50, 60 apart
  ASSERT_EQ(h, 350);
  strip().update(0.5);
  rt.advanceMs(500);
  EXPECT_EQ(column->y(), -100);  // -(350 - 150) * 0.5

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
  EXPECT_EQ(column->y(), -200);
}

}  // namespace
}  // namespace viewstest
