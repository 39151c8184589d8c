// Options of the strip and the click table that some levels need: an item put into a given slot
// without a flight, the close button's sound count, an entry group hidden when its entry is
// refused, a delayed move that never lands over an item view, and a row's locked clip locked as
// soon as a pick-up on the view sets its flag.
#include "views_harness.h"

namespace viewstest {
namespace {

TEST_F(ViewsTest, AnItemPutIntoAGivenSlotMovesTheOneStandingThere) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::vector<platform::amf::Value>>> slots;
    int into;
    bool ok;
    std::vector<int> after;  // items of slots 1.. in order, 0 for a free slot
  };
  const Case cases[] = {
      {"free slot", {{1, holding(2)}}, 2, true, {2, 3, 0}},
      {"taken slot", {{1, holding(2)}, {2, holding(7)}}, 1, true, {3, 7, 2}},
      {"no slot", {{1, holding(2)}}, 9, false, {2, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resume(savedRecord("main2", c.slots));
    EXPECT_EQ(strip().putInSlot(c.into, 3, "obj_taken3"), c.ok);
    EXPECT_EQ(save().flag("obj_taken3"), c.ok);
    for (size_t k = 1; k <= c.after.size(); ++k) {
      EXPECT_EQ(strip().itemOf(int(k)), c.after[k - 1]) << k;
      auto rec = save().inven(int(k));
      EXPECT_EQ(rec ? rec->frame : 0, c.after[k - 1]) << "slot record " << k;
    }
    save().saveData();
    host->removeLevel();
  }
  // A full strip has nowhere to move the displaced item: nothing changes.
  std::vector<std::pair<int, std::vector<platform::amf::Value>>> full;
  for (int k = 1; k <= 6; ++k) full.push_back({k, holding(k + 4)});
  resume(savedRecord("main2", full));
  EXPECT_FALSE(strip().putInSlot(1, 3, "obj_taken3"));
  EXPECT_EQ(strip().itemOf(1), 5);
}

TEST_F(ViewsTest, CloseButtonSoundsOnceOrTwice) {
  for (int times : {1, 2}) {
    SCOPED_TRACE(times);
    resume(savedRecord("zoom1", {{1, holding(3)}}));
    views().nav.options.closeSounds = times;
    ASSERT_TRUE(tap("mcContent.mcContainer.i1"));
    ASSERT_EQ(label(), "iner1");
    const int before = played("arrowsnd");
    ASSERT_TRUE(tap("closeBtn"));
    EXPECT_EQ(played("arrowsnd") - before, times);
    host->removeLevel();
  }
}

TEST_F(ViewsTest, ExtraEntriesHideTheirGroupWhenRefusedAndNeverLandOverAnItemView) {
  newGame();
  views().nav.options.extras = {
      {.name = "fzoom2", .to = "main2", .when = "gate_open", .delayMs = 300, .hideOnRefuse = {"toIner2"}}};
  ASSERT_TRUE(tap("fzoom2"));
  EXPECT_EQ(label(), "main1");
  EXPECT_FALSE(tl().child("toIner2")->visible()) << "the refused entry hides its group";

  save().set("gate_open");
  rt.dispatch([&] { tl().goTo("main2"); });
  rt.dispatch([&] { tl().goTo("main1"); });
  ASSERT_TRUE(tap("fzoom2"));
  rt.advanceMs(400);
  EXPECT_EQ(label(), "main2") << "the delayed move lands";

  rt.dispatch([&] { tl().goTo("main1"); });
  ASSERT_TRUE(tap("fzoom2"));
  ASSERT_TRUE(tap("toIner2"));
  ASSERT_EQ(label(), "iner2");
  rt.advanceMs(400);
  EXPECT_EQ(label(), "iner2") << "an item view opened meanwhile keeps the screen";
}

TEST_F(ViewsTest, APickUpThatSpendsARowsLockedClipLocksItAtOnce) {
  newGame();
  // main1's entry to iner2 leads nowhere once the rope (obj1) is taken there.
  auto row = views().rows().at("main1");
  row.lockClip = "toIner2";
  row.lockWhen = "obj_taken1";
  views().addRows({row});
  rt.dispatch([&] { tl().goTo("main2"); });
  rt.dispatch([&] { tl().goTo("main1"); });
  ASSERT_TRUE(rt.input().findTapPoint(*tl().child("toIner2")).ok);
  ASSERT_TRUE(take("obj2"));
  EXPECT_TRUE(rt.input().findTapPoint(*tl().child("toIner2")).ok) << "another pick-up leaves it open";
  ASSERT_TRUE(take("obj1"));
  EXPECT_FALSE(rt.input().findTapPoint(*tl().child("toIner2")).ok) << "locked without leaving main1";
  EXPECT_TRUE(tl().child("toIner2")->visible()) << "the spot stays drawn";
  rt.dispatch([&] { tl().goTo("main2"); });
  rt.dispatch([&] { tl().goTo("main1"); });
  EXPECT_FALSE(rt.input().findTapPoint(*tl().child("toIner2")).ok) << "and on the next arrival";
}

}  // namespace
}  // namespace viewstest
