// A way shown, then repeated, on main8 of the machines' fixture: two show clips play one after
// another with input off, then stones n1, n2 and n10 are pressed in the answer's order; judged by
// whole stones (stones seen only after the show) or by the joined names (stones always armed).
#include "engine/arms/shown_path.h"

#include <memory>

#include "arms_harness.h"

namespace armstest {
namespace {

using engine::arms::PathCompare;
using engine::arms::ShownPath;
using engine::arms::ShownPaths;

class ShownPathTest : public ArmsTest {
 protected:
  void enter(PathCompare compare, bool afterShow) {
    auto& lvl = play();
    lvl.arms().traps.add({.view = "main8", .failures = "gtrapcount6", .hasSkip = false});
    ShownPath p{.failures = "gtrapcount6",
                .stones = {"n1", "n2", "n10"},
                .figure = "man",
                .shows = {"show1", "show2"},
                .compare = compare,
                .stonesAfterShow = afterShow,
                .onShown = [this] { ++shown; },
                .onWrong = [this] { ++wrongs; },
                .onDone = [this] { ++dones; }};
    path = std::make_unique<ShownPaths>(lvl, lvl.arms().traps, p);
    go("main8");
    rt.dispatch([&] {
      lvl.arms().traps.enter("gtrapcount6");
      path->enter();
    });
  }
  // Shows both clips, the second first, for the answer n10, n2; played out.
  void showAll() {
    rt.dispatch([&] { path->show({1, 0}, {3, 2}); });
    EXPECT_TRUE(level().inputLocked());
    EXPECT_TRUE(path->showing());
    for (int i = 0; i < 40 && path->showing(); ++i) rt.advanceFrames(1);
  }
  int failures() { return level().arms().traps.failures("gtrapcount6"); }

  std::unique_ptr<ShownPaths> path;
  int shown = 0, wrongs = 0, dones = 0;
};

// Stones seen after the show: hidden until it has played both clips in order, then the answer
// pressed leads on and leaves them unarmed; a wrong stone counts a failure and hides them again.
TEST_F(ShownPathTest, WholeStonesAfterTheShow) {
  enter(PathCompare::WholeStones, true);
  EXPECT_FALSE(visible("n1"));
  EXPECT_FALSE(tap("n10"));
  showAll();
  EXPECT_FALSE(path->showing());
  EXPECT_FALSE(level().inputLocked());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(frameOf("show1"), 1);
  EXPECT_EQ(frameOf("show2"), 1);
  ASSERT_TRUE(visible("n10"));

  ASSERT_TRUE(tap("n10"));
  EXPECT_EQ(path->standing(), 3);
  EXPECT_EQ(frameOf("n10"), 2);
  EXPECT_FALSE(visible("man"));
  ASSERT_TRUE(tap("n1"));  // stone 2 is due
  EXPECT_EQ(failures(), 1);
  EXPECT_EQ(wrongs, 1);
  EXPECT_EQ(path->right(), 0);
  EXPECT_EQ(frameOf("n10"), 1);
  EXPECT_FALSE(visible("n10"));
  EXPECT_TRUE(visible("man"));

  showAll();
  ASSERT_TRUE(tap("n10"));
  ASSERT_TRUE(tap("n2"));
  EXPECT_EQ(dones, 1);
  EXPECT_EQ(frameOf("n2"), 2);
  EXPECT_EQ(frameOf("n10"), 1);
  EXPECT_TRUE(tap("n1"));  // unarmed: nothing more counts
  EXPECT_EQ(failures(), 1);
  EXPECT_EQ(dones, 1);
}

// Joined names, stones armed from the arrival: a stone before any show is wrong, "n1" passes where
// "n10" is due and the next stone then fails; pressed past the answer's end is wrong again.
TEST_F(ShownPathTest, JoinedPrefixAlwaysArmed) {
  enter(PathCompare::JoinedPrefix, false);
  ASSERT_TRUE(tap("n2"));
  EXPECT_EQ(failures(), 1);
  showAll();
  EXPECT_EQ(shown, 1);
  ASSERT_TRUE(tap("n1"));
  EXPECT_EQ(path->entry(), "n1");
  EXPECT_EQ(failures(), 1);
  ASSERT_TRUE(tap("n2"));
  EXPECT_EQ(failures(), 2);
  EXPECT_EQ(path->entry(), "");
  ASSERT_TRUE(tap("n10"));
  ASSERT_TRUE(tap("n2"));
  EXPECT_EQ(dones, 1);
  EXPECT_EQ(path->entry(), "n10n2");
  ASSERT_TRUE(tap("n2"));
  EXPECT_EQ(failures(), 3);
  EXPECT_EQ(wrongs, 3);
}

}  // namespace
}  // namespace armstest
