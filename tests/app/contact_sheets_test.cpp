// Contact sheets of a served level with a label that sends the player back to the map.
#include "app/testkit/contact_sheets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/served_game.h"

namespace {

namespace fs = std::filesystem;

// Level 25's main11 leaves the level, and its completion asks for a rating: the sheets go on past
// both, so every label gets its picture, and the leaving label comes last, on the map, with the
// rating prompt answered.
TEST(ContactSheets, ALevelThatLeavesIsShownWholeAndLeavesLast) {
  testsupport::ServedGame g;
  app::ContactSheetRequest r;
  r.level = 25;
  r.outputDir = (fs::path(VELLORAN_BINARY_DIR) / "contact-sheets-leaving").string();
  fs::remove_all(r.outputDir);
  std::ostringstream log;
  std::vector<std::string> written;
  const app::Outcome o = app::writeContactSheets(g.app->session(), r, log, written);
  EXPECT_TRUE(o) << o.message << "\n" << log.str();
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(g.map() ? g.map()->hostedLevel() : nullptr, nullptr);
  EXPECT_TRUE(g.app->expectLabel(".", "Levels"));
  EXPECT_TRUE(g.app->expectVisible("RatePanel", false));
  fs::remove_all(r.outputDir);
}

}  // namespace
