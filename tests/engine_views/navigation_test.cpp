// The click table, back and close targets, and item views opened from the strip.
#include "views_harness.h"

namespace viewstest {
namespace {

TEST_F(ViewsTest, TheClickTableMovesByInstanceName) {
  newGame();
  ASSERT_TRUE(tap("fzoom2"));  // contains "zoom" but starts with "f"
  EXPECT_EQ(label(), "main1");
  EXPECT_EQ(played("arrowsnd"), 0);
  ASSERT_TRUE(tap("zoom1"));
  EXPECT_EQ(label(), "zoom1");
  EXPECT_EQ(level().backFrame, "main1");
  ASSERT_TRUE(tap("downbtn2"));
  EXPECT_EQ(label(), "main1");
  ASSERT_TRUE(tap("main2"));
  EXPECT_EQ(label(), "main2");
  ASSERT_TRUE(tap("bmain1"));
  EXPECT_EQ(label(), "main1");
  EXPECT_EQ(played("arrowsnd"), 4);
  // "closeBtn" outside an item view (the sound panel has one) does not navigate.
  ASSERT_TRUE(tap("control:btnMute"));
  ASSERT_TRUE(tap("control:_soundmc.closeBtn"));
  EXPECT_EQ(label(), "main1");
}

// The room a way names is drawn over it as `<way>_to`: a way its view hides leaves no name behind.
TEST_F(ViewsTest, AWaysFaceShowsWhileTheWayDoes) {
  newGame();
  EXPECT_TRUE(tl().child("main2")->visible());
  EXPECT_TRUE(tl().child("main2_to")->visible());
  save().set("east_shut");
  tl().goTo("main2");
  tl().goTo("main1");
  EXPECT_FALSE(tl().child("main2")->visible());
  EXPECT_FALSE(tl().child("main2_to")->visible());
  save().set("east_shut", false);
  tl().goTo("main2");
  tl().goTo("main1");
  EXPECT_TRUE(tl().child("main2_to")->visible());
  // Hidden while the view stands (a level's hook), the way takes its name with it.
  tl().child("main2")->setVisible(false);
  EXPECT_FALSE(tl().child("main2_to")->visible());
  tl().child("main2")->setVisible(true);
  EXPECT_TRUE(tl().child("main2_to")->visible());
}

// A hot-spot its view hides is done with, yet its object stays drawn: `<spot>_spent` marks it so,
// and only then.
TEST_F(ViewsTest, AHiddenHotSpotShowsItsSpentMark) {
  newGame();
  EXPECT_TRUE(tl().child("main2")->visible());
  EXPECT_FALSE(tl().child("main2_spent")->visible());
  save().set("east_shut");
  tl().goTo("main2");
  tl().goTo("main1");
  EXPECT_FALSE(tl().child("main2")->visible());
  EXPECT_TRUE(tl().child("main2_spent")->visible());
  save().set("east_shut", false);
  tl().goTo("main2");
  tl().goTo("main1");
  EXPECT_FALSE(tl().child("main2_spent")->visible());
}

TEST_F(ViewsTest, NamesThatLeadNowhereOrAreGatedDoNothing) {
  newGame();
  auto& nav = views().nav;
  nav.options.extras = {{.name = "zoom1", .to = "zoom2", .when = "lock_seen"}};
  nav.zoomFun("zoom99");
  nav.zoomFun("main13");
  nav.zoomFun("zoom1");  // gated: the flag is not set
  EXPECT_EQ(label(), "main1");
  EXPECT_EQ(played("arrowsnd"), 0);
  save().set("lock_seen");
  nav.zoomFun("zoom1");
  EXPECT_EQ(label(), "zoom2");
  nav.zoomFun("zoom21A");  // leads to zoom22, which this level lacks
  EXPECT_EQ(label(), "zoom2");
}

TEST_F(ViewsTest, AnExamineItemOpensItsViewAndCloseReturnsWhereItWasOpened) {
  resume(savedRecord("zoom1", {{1, holding(6)}, {2, holding(3)}, {3, holding(4)}}));
  ASSERT_EQ(label(), "zoom1");
  ASSERT_TRUE(tap("mcContent.mcContainer.i2"));
  EXPECT_EQ(label(), "iner1");
  EXPECT_FALSE(strip().slot(2)->visible());
  EXPECT_EQ(level().lastobj, "i2");
  EXPECT_EQ(level().sharedobj.labelname(), "zoom1") << "item views do not record";
  // Another examine item pressed inside an item view only shows its caption.
  auto c = centre(*strip().slot(3));
  rt.input().pointerDown(c.x, c.y);
  EXPECT_EQ(caption(), "Note");
  rt.input().pointerUp(c.x, c.y);
  EXPECT_EQ(label(), "iner1");
  EXPECT_TRUE(strip().slot(3)->visible());

  // An earlier item used up while the view is open: the examined item moves up, still hidden.
  strip().visiblefalse(6);
  EXPECT_EQ(level().lastobj, "i1");
  EXPECT_FALSE(strip().slot(1)->visible());
  ASSERT_TRUE(tap("closeBtn"));
  EXPECT_EQ(label(), "zoom1");
  EXPECT_TRUE(strip().slot(1)->visible());
  EXPECT_EQ(strip().itemOf(1), 3);
}

// The examined item itself used up while its view is open (spent by what it gave there): where the
// level asks, the view closes as Close would, back where it was opened, and the strip has closed up
// behind it (left open, it showed an item the bag no longer held over a strip with a gap in it);
// else it stays on what it shows.
TEST_F(ViewsTest, AnItemViewClosesOnceItsOwnItemIsUsedUpWhereTheLevelAsks) {
  for (const bool closes : {true, false}) {
    SCOPED_TRACE(closes ? "closes" : "stays");
    resume(savedRecord("zoom1", {{1, holding(3)}, {2, holding(6)}}));
    views().nav.options.closeWhenItemUsedUp = closes;
    ASSERT_TRUE(tap("mcContent.mcContainer.i1"));
    ASSERT_EQ(label(), "iner1");
    const int sounds = played("arrowsnd");
    strip().visiblefalse(3);
    rt.advanceMs(100);
    EXPECT_EQ(label(), closes ? "zoom1" : "iner1");
    EXPECT_EQ(played("arrowsnd"), sounds + (closes ? 1 : 0)) << "it closes as Close does";
    EXPECT_EQ(strip().itemOf(1), 6);
    EXPECT_TRUE(strip().slot(1)->visible());
    EXPECT_FALSE(strip().placed(2));
    EXPECT_TRUE(level().lastobj.empty());
  }
}

// However an item view is left, the examined item's slot is shown again on arrival elsewhere.
TEST_F(ViewsTest, AnItemViewLeftWithoutCloseShowsTheExaminedItemAgain) {
  struct Case {
    const char* what;
    std::function<void()> leave;
    std::string at;
  };
  const std::vector<Case> cases = {
      {"a navigation button inside the view", [&] { ASSERT_TRUE(tap("zoom2")); }, "zoom2"},
      {"a move by code to a scene", [&] { tl().goTo("main2"); }, "main2"},
      {"a move by code to another item view", [&] { tl().goTo("iner2"); }, "iner2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resume(savedRecord("main1", {{1, holding(4)}, {2, holding(3)}}));
    ASSERT_TRUE(tap("mcContent.mcContainer.i2"));
    ASSERT_EQ(label(), "iner1");
    ASSERT_FALSE(strip().slot(2)->visible());
    c.leave();
    ASSERT_EQ(label(), c.at);
    EXPECT_TRUE(strip().slot(2)->visible());
    EXPECT_EQ(strip().itemOf(2), 3);
  }
}

TEST_F(ViewsTest, WithSlotBackOnlyOnCloseALeftItemViewKeepsItsSlotHidden) {
  resume(savedRecord("main1", {{1, holding(4)}, {2, holding(3)}}));
  views().nav.options.slotBackOnlyOnClose = true;
  ASSERT_TRUE(tap("mcContent.mcContainer.i2"));
  ASSERT_EQ(label(), "iner1");
  tl().goTo("main2");
  EXPECT_FALSE(strip().slot(2)->visible());
  // Another item view opened and closed shows only its own item again.
  ASSERT_TRUE(tap("mcContent.mcContainer.i1"));
  ASSERT_EQ(label(), "iner2");
  ASSERT_TRUE(tap("closeBtn"));
  EXPECT_TRUE(strip().slot(1)->visible());
  EXPECT_FALSE(strip().slot(2)->visible());
}

TEST_F(ViewsTest, ItemViewsKeepTheirOwnReturnAndFallBackWhenItLeadsNowhere) {
  resume(savedRecord("main1", {{1, holding(3)}, {2, holding(4)}}));
  // Opened from the scene; the view's own zoom button leads on to a close-up.
  ASSERT_TRUE(tap("mcContent.mcContainer.i1"));
  ASSERT_EQ(label(), "iner1");
  ASSERT_TRUE(tap("zoom2"));
  ASSERT_EQ(label(), "zoom2");
  // Opening another item view shows the slot the first one hid.
  ASSERT_TRUE(tap("mcContent.mcContainer.i2"));
  ASSERT_EQ(label(), "iner2");
  EXPECT_TRUE(strip().slot(1)->visible());
  EXPECT_FALSE(strip().slot(2)->visible());
  ASSERT_TRUE(tap("closeBtn"));
  EXPECT_EQ(label(), "zoom2");
  EXPECT_TRUE(strip().slot(2)->visible());

  struct Case {
    const char* what;
    std::function<void()> enter;
    std::string expected;
  };
  // With no recorded return (as after a restart) the view closes to its examine row's fallback.
  const std::vector<Case> cases = {
      {"entered by code, no fallback: the first scene", [&] { tl().goTo("iner2"); }, "main1"},
      {"entered by code, with a fallback", [&] { tl().goTo("iner1"); }, "zoom2"},
      {"a recorded return that is no label", [&] { views().nav.openItemView("iner1", 3, "zoom404"); },
       "zoom2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resume(savedRecord("main1", {{1, holding(3)}, {2, holding(4)}}));
    tl().goTo("main2");
    c.enter();
    ASSERT_TRUE(tap("closeBtn"));
    EXPECT_EQ(label(), c.expected);
  }
}

// A view left for a close-up and brought back by code (that close-up's back, a solved board's
// return) still closes to where it was opened, with its item hidden again meanwhile.
TEST_F(ViewsTest, AnItemViewBroughtBackByCodeClosesWhereItWasOpened) {
  resume(savedRecord("zoom1", {{1, holding(3)}, {2, holding(4)}}));
  ASSERT_TRUE(tap("mcContent.mcContainer.i1"));
  ASSERT_EQ(label(), "iner1");
  ASSERT_TRUE(tap("zoom2"));
  tl().goTo("main2");
  tl().goTo("iner1");
  EXPECT_FALSE(strip().slot(1)->visible());
  EXPECT_EQ(level().lastobj, "i1");
  ASSERT_TRUE(tap("closeBtn"));
  EXPECT_EQ(label(), "zoom1");
  EXPECT_TRUE(strip().slot(1)->visible());
  // The close used the return up: the next entry by code has none.
  tl().goTo("iner1");
  ASSERT_TRUE(tap("closeBtn"));
  EXPECT_EQ(label(), "zoom2");

  // A return to the very view that brought the item view back would bounce between the two.
  tl().goTo("main1");
  ASSERT_TRUE(tap("zoom1"));
  ASSERT_TRUE(tap("mcContent.mcContainer.i2"));
  ASSERT_EQ(label(), "iner2");
  tl().goTo("zoom1");
  tl().goTo("iner2");
  ASSERT_TRUE(tap("closeBtn"));
  EXPECT_EQ(label(), "main1");
}

TEST_F(ViewsTest, ViewScopedStepsEndWhenTheLabelChanges) {
  newGame();
  int frames = 0, ticks = 0, watched = 0;
  views().eachFrameWhileShown([&] { ++frames; });
  views().whileShown(50, [&] { ++ticks; });
  views().watchWhileShown(50, [&] { ++watched; });
  EXPECT_EQ(watched, 1) << "a watch runs at once";
  const auto stopped = views().eachFrameWhileShown([] { FAIL() << "ended by its id"; });
  views().endEachFrame(stopped);
  rt.advanceFrames(6);
  EXPECT_EQ(frames, 6);
  EXPECT_EQ(ticks, 4);  // 200 ms
  EXPECT_EQ(watched, 5);
  ASSERT_TRUE(tap("zoom1"));
  const int atLeave = frames;
  rt.advanceFrames(6);
  EXPECT_EQ(frames, atLeave) << "the per-frame step ended with its view";
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(watched, 5) << "the watch ended with its view";
}

// A done seal follows its condition while its view shows, from the arrival on; the condition may
// name several flags.
TEST_F(ViewsTest, ADoneSealFollowsItsConditionWhileItsViewShows) {
  newGame();
  views().doneSeals = {{"main1", "zoom1_done", engine::allOf({"chest_done", "obj_taken6"})}};
  auto seal = [&] { return tl().findQuiet("zoom1_done"); };
  ASSERT_TRUE(tap("zoom1"));
  tl().goTo("main1");
  ASSERT_TRUE(seal());
  EXPECT_FALSE(seal()->visible());
  save().set("chest_done");
  rt.advanceFrames(6);
  EXPECT_FALSE(seal()->visible()) << "one of its two flags";
  save().set("obj_taken6");
  rt.advanceFrames(6);
  EXPECT_TRUE(seal()->visible()) << "both flags set while the view shows";
  ASSERT_TRUE(tap("zoom1"));
  save().set("obj_taken6", false);
  tl().goTo("main1");
  EXPECT_FALSE(seal()->visible()) << "shown on the arrival as the save stands";
}

TEST_F(ViewsTest, AViewScopedWaitFiresOnlyWhileItsViewIsShown) {
  newGame();
  int fired = 0;
  views().laterWhileShown(100, [&] { ++fired; });
  rt.advanceFrames(6);
  EXPECT_EQ(fired, 1) << "it fired on its view";
  views().laterWhileShown(100, [&] { ++fired; });
  ASSERT_TRUE(tap("zoom1"));
  rt.advanceFrames(6);
  EXPECT_EQ(fired, 1) << "leaving the view dropped it";
}

}  // namespace
}  // namespace viewstest
