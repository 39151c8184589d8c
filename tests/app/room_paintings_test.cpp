// Every scene of every level is a painting with invisible places on it: no close-up's hot-spot,
// and nothing a scene's row hides or shows, draws what the player sees, so that hiding it takes
// the tap away and never the object (items the player picks up aside, and what a level's rows
// take away on purpose, listed below).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "app/testkit/contact_sheets.h"
#include "support/served_game.h"

namespace {

// What a level's rows hide on purpose, by level: level 1's spike trap loses its clue card, its
// controls' words and the slab over its way on once passed, and the blade trap's water drains at the lever; level 19's
// plate of zoom10 goes once solved; level 6's hint buttons on main1 and main13 go once their clues are known; level
// 8's items lying on its objects, which its close-ups' clips hold, go once taken; level 11's barred
// door of main6 opens once its board is solved, as level 19's door of main1 opens on the doorway
// painted behind it, as level 24's door of main6 once its lever is in; level 21's scenes'
// copies of the close-ups' clips, go once their reward is taken, each object standing in its
// render as before it was opened, under the spent seal; level 15's grates lift, main7's once its lever is in
// and main9's as the lamps before them burn; level 17's panels of main3, main4 and main6 give their
// item from the scene's copy, which goes once taken, and main1's way on shows its word only once the
// bridge is down; level 14's copy of the stones' board on main3
// goes with its hot-spot once the five stones are in, the board's painting staying; level 23's way
// through main1's passage shows only once both bones are in, and main7's swirls go as their items
// are taken and as zoom40 is solved; level 25's five marks of main7 go as their items are set in,
// and main5's nest with its last item; level 1's rings of main7, a tally, clear as their items are
// taken.
const std::map<int, std::set<std::string>> ON_PURPOSE = {
    {1, {"ghint", "mas1", "mn5", "spikewords", "z1", "z2", "z3", "z4", "z5", "z6"}},
    {6, {"mcHint_27", "mcHint_24"}},
    {8, {"puz15.mc", "puz50.mc", "puz58.mc", "puz59.mc"}},
    {11, {"door"}},
    {14, {"puz8"}},
    {15, {"hit1", "hit2", "hit3", "hit4"}},
    {17, {"main2on", "puz11.mc", "puz21.mc", "puz38.mc", "puz42.mc"}},
    {19, {"puz10"}},
    {21, {"puzz2",  "puzz4",  "puzz5",  "puzz6",  "puzz10", "puzz13", "puzz14", "puzz15", "puzz16",
          "puzz17", "puzz20", "puzz21", "puzz22", "puzz23", "puzz27", "puzz28", "puzz30", "puzz31",
          "puzz32", "puzz33", "puzz35", "puzz36", "puzz37", "puzz40", "puzz43", "puzz44", "puzz49",
          "puzz51", "puzz54", "puzz55", "puzz56", "puzz59", "puzz65", "puzz66", "puzz69", "puzz77",
          "puzz79", "puzz80"}},
    {23, {"mz1", "m72", "mt8"}},
    {24, {"door"}},
    {25, {"l1", "l2", "l3", "l4", "l5", "ms5"}},
};

class RoomPaintings : public testing::TestWithParam<int> {};

TEST_P(RoomPaintings, HidingAPlaceLeavesThePainting) {
  const int level = GetParam();
  testsupport::ServedGame g;
  std::string why;
  auto request = app::parseContactSheetTarget(std::to_string(level), why);
  ASSERT_TRUE(request) << why;
  std::ostringstream log;
  std::vector<app::PaintFinding> found;
  const app::Outcome o = app::checkContactSheetPaintings(g.app->session(), *request, log, found);
  EXPECT_TRUE(o) << o.message << "\n" << log.str();
  const auto purpose = ON_PURPOSE.find(level);
  const std::set<std::string> meant = purpose == ON_PURPOSE.end() ? std::set<std::string>() : purpose->second;
  std::set<std::string> told;  // each path once, with the first scene it is met on
  for (const auto& f : found)
    if (told.insert(f.path).second && !meant.count(f.path))
      ADD_FAILURE() << "level " << level << ": " << f.path << " draws on the room and goes when hidden (on "
                    << f.screen << ")";
  for (const auto& path : meant)
    EXPECT_TRUE(told.count(path)) << "level " << level << ": " << path
                                  << " is no longer found: drop it from ON_PURPOSE";
}

std::string caseName(const testing::TestParamInfo<int>& info) {
  return "level" + std::string(info.param < 10 ? "0" : "") + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Sheets, RoomPaintings, testing::Range(1, 26), caseName);

}  // namespace
