// Level 18's tables: the boards of the six skippable puzzles are solved by their recorded ways (the
// move challenge's within its limit) and move as the level's boards do, every flag the description
// sets or tests is a key of the level's record, and every flag a table waits for is set somewhere.
#include "levels/level18/level18_data.h"

#include <gtest/gtest.h>

#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "levels/level18/agamecontainer18.h"
#include "support/board_includes.h"
#include "support/level_tables.h"
#include "support/record_families.h"

namespace level18test {
namespace {

using namespace levels::level18;
namespace pz = engine::puzzles;

TEST(Level18Data, TheBoardsAreSolvedByTheirRecordedWays) {
  // The move challenge can be won: puzzle 63's recorded way, the fewest, fits its 11 moves.
  const auto [moves63, solved63] = testsupport::replayInclude("level18.puzz63");
  EXPECT_TRUE(solved63);
  EXPECT_LE(moves63, MOVES_63);
  for (const char* name : {"level18.puzz61", "level18.puzz64", "level18.puzz81", "level18.puzz82", "level18.puzz83"})
    EXPECT_TRUE(testsupport::replayInclude(name).second) << name;
  for (const auto& l : {slideBoard61(), tokenBoard63(), swapBoard81(), swapBoard83()})
    EXPECT_TRUE(pz::linksValid(l.links, int(l.start.size())));
}

TEST(Level18Data, TheSwapBoardsExchangeNeighboursOnly) {
  using Click = pz::SwapBoard::Click;
  // 81: a neighbour on the ring swaps (q8 and q1 close the ring); another token, or one on the
  // other ring, only clears the choice.
  auto r = swapBoard81();
  pz::SwapBoard rings(r.start, r.goal, r.links, {.unlinkedSelects = false});
  ASSERT_EQ(rings.click(8), Click::Selected);
  EXPECT_EQ(rings.click(1), Click::Swapped);
  EXPECT_EQ(rings.frame(1), r.start[7]);
  for (int other : {4, 10}) {
    ASSERT_EQ(rings.click(2), Click::Selected);
    EXPECT_NE(rings.click(other), Click::Swapped) << other;
    EXPECT_EQ(rings.selected(), 0) << other;
  }
  // 83: no exchange across the end of a row (q4, q5) or on a diagonal (q1, q6).
  auto g = swapBoard83();
  pz::SwapBoard rows(g.start, g.goal, g.links, {.unlinkedSelects = false});
  for (auto [a, b] : {std::pair{4, 5}, std::pair{1, 6}}) {
    ASSERT_EQ(rows.click(a), Click::Selected);
    EXPECT_NE(rows.click(b), Click::Swapped) << a << "-" << b;
  }
  ASSERT_EQ(rows.click(1), Click::Selected);
  EXPECT_EQ(rows.click(5), Click::Swapped);  // a column
}

TEST(Level18Data, EveryFlagTheDescriptionNamesIsAKeyOfTheRecord) {
  const auto record = testsupport::levelRecord(LEVEL);
  ASSERT_TRUE(record);
  auto families = record->families;
  for (auto& f : testsupport::engineKeyFamilies(SLOT_COUNT)) families.push_back(f);
  Agamecontainer18 level;
  for (const auto& [flag, where] : testsupport::namedFlags(level))
    EXPECT_TRUE(testsupport::inFamilies(families, flag)) << flag << " (" << where << ")";
}

TEST(Level18Data, EveryFlagATableWaitsForIsSetByOne) {
  // Besides the tables, the rewards of the clips and gates set their pick-ups' flags; what is left
  // is set by the level's own code: the doors as they open, the Book's second press, the three
  // click-opens' shared clue, the fourth lamp button of zoom46 and the lamps of zoom71.
  Agamecontainer18 level;
  auto set = testsupport::setFlags(level);
  const auto spec = levelSpec();
  for (const auto& [clip, p] : spec.puzzles)
    for (int item : p.rewards) set.insert("obj_taken" + std::to_string(item));
  for (const auto& [clip, g] : spec.gates)
    for (int item : g.rewards) set.insert("obj_taken" + std::to_string(item));
  std::set<std::string> unset;
  for (const auto& f : testsupport::testedFlags(level))
    if (!set.count(f)) unset.insert(f);
  std::string list;
  for (const auto& f : unset) list += f + " ";
  EXPECT_EQ(list, "door1 door2 door3 open4 open5 open7 puzzlesolved46 ");
}

}  // namespace
}  // namespace level18test
