// The kit's trap row: the panel, try and skip buttons named after the trap's clip.
#include "levels/kit_traps.h"

#include <gtest/gtest.h>

namespace {

// Compares, field by field, the trap rows that three builders fill from a view, a clip name and
// their own extra arguments. The panel and skip button are paths inside the clip, while the try
// button and translated names stay bare. The first builder takes no counter number and uses 1; the
// other two take one.
TEST(KitTraps, TheTrapsButtonsLieInItsClip) {
  const auto t = levels::tarvTrap("main8", "eqypth_trap", {"Rlife", "tarv", "drowntxt"}, "puzzlesolved70");
  EXPECT_EQ(t.view, "main8");
  EXPECT_EQ(t.lives, "trapcount1");
  EXPECT_EQ(t.failures, "gtrapcount1");
  EXPECT_EQ(t.panel, "eqypth_trap.txt");
  EXPECT_EQ(t.tryButton, "tarv");
  EXPECT_EQ(t.translated, (std::vector<std::string>{"Rlife", "tarv", "drowntxt"}));
  EXPECT_EQ(t.skipButton, "eqypth_trap.tskip1");
  EXPECT_EQ(t.passed, "puzzlesolved70");
  // Compared with a default-constructed row, so this expectation follows the default if it
  // changes.
  EXPECT_EQ(t.startLives, engine::arms::TrapLives{}.startLives);
}

// The 3 ends both counter names, and the empty last argument leaves the passed flag empty.
TEST(KitTraps, TheTryAgainTrapNumbersItsCountersAndStartsOnFiveLives) {
  const auto t = levels::tryAgainTrap("main9", "Forest1_trap", 3, "");
  EXPECT_EQ(t.lives, "trapcount3");
  EXPECT_EQ(t.failures, "gtrapcount3");
  EXPECT_EQ(t.startLives, 5);
  EXPECT_EQ(t.panel, "Forest1_trap.txt");
  EXPECT_EQ(t.tryButton, "tryagain");
  EXPECT_EQ(t.translated, (std::vector<std::string>{"trapouttxt", "tryagain"}));
  EXPECT_EQ(t.skipButton, "Forest1_trap.tskip1");
  EXPECT_EQ(t.passed, "");
}

TEST(KitTraps, TheTryButtonTrapIsPassedByPlayAlone) {
  const auto t = levels::tryButtonTrap("main6", "trap2", 3, "traptxt");
  EXPECT_EQ(t.view, "main6");
  EXPECT_EQ(t.lives, "trapcount3");
  EXPECT_EQ(t.failures, "gtrapcount3");
  EXPECT_EQ(t.startLives, 5);
  EXPECT_EQ(t.panel, "trap2.txt");
  EXPECT_EQ(t.tryButton, "try_btn");
  EXPECT_EQ(t.translated, (std::vector<std::string>{"traptxt", "Rlife", "try_btn"}));
  EXPECT_EQ(t.skipButton, "trap2.tskip1");
  EXPECT_EQ(t.passed, "");
  EXPECT_FALSE(t.skipPasses);
  EXPECT_FALSE(t.repairFailures || t.repairLives);
  // Both repair flags are off before this call and on in the row it returns, whose translated
  // names stay the same.
  const auto r = levels::repaired(t);
  EXPECT_TRUE(r.repairFailures && r.repairLives);
  EXPECT_EQ(r.translated, t.translated);
}

}  // namespace
