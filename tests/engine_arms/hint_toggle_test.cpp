// A trap's hint toggle on main4 of the machines' fixture.
#include "engine/arms/hint_toggle.h"

#include "arms_harness.h"

namespace armstest {
namespace {

TEST_F(ArmsTest, AHintToggleOpensOnItsTextInTheLanguageAndShutsAgain) {
  auto& lvl = play();
  go("main4");
  rt.dispatch([&] { clipAt("ghint")->goTo(2); });
  rt.dispatch([&] { engine::arms::armHintToggle(lvl, "ghint", "hinttxt", "test"); });
  EXPECT_EQ(frameOf("ghint"), 1) << "armed shut";
  ASSERT_TRUE(tap("ghint"));
  EXPECT_EQ(frameOf("ghint"), 2);
  EXPECT_EQ(clipAt("ghint.hinttxt")->currentLabel(), "french");
  ASSERT_TRUE(tap("ghint"));
  EXPECT_EQ(frameOf("ghint"), 1);
  EXPECT_FALSE(clipAt("ghint.hinttxt"));
  // The words follow the language at the moment of the press.
  root->language = "german";
  ASSERT_TRUE(tap("ghint"));
  EXPECT_EQ(clipAt("ghint.hinttxt")->currentLabel(), "german");
}

}  // namespace
}  // namespace armstest
