// The package check of a level's tables against its package.
#include "engine/views/view_lint.h"

#include "views_harness.h"

namespace viewstest {
namespace {

// Flattens each issue to "symbol: message", so that a single vector comparison checks the count,
// the wording and the order of the issues at once.
std::vector<std::string> messages(const std::vector<platform::LintIssue>& issues) {
  std::vector<std::string> out;
  for (const auto& i : issues) out.push_back(i.symbol + ": " + i.message);
  return out;
}

TEST_F(ViewsTest, TheFixtureLevelsTablesMatchItsPackage) {
  ViewsLevel level;
  // The 6 is the slot count the level was built with; the next test passes 7 to the same fixture
  // and gets "no slot clip i7".
  EXPECT_EQ(messages(engine::lintViewTables(*levelDef, level.views(), 6)), std::vector<std::string>{});
}

TEST_F(ViewsTest, EveryNameTheTablesUseMustExistAsAssumed) {
  ViewsLevel level;
  // A reference to the level's own tables, so the rows below join the constructor's valid ones,
  // which alone report nothing.
  auto& v = level.views();
  v.drops.rules.push_back({.view = "zoom1", .items = {5}, .flag = "bad1", .target = "puz9"});
  v.drops.rules.push_back(
      {.view = "zoom1", .items = {5}, .flag = "bad2", .target = "puz1", .waitAt = engine::atLabel("b7")});
  v.drops.rules.push_back(
      {.view = "zoom1", .items = {5}, .flag = "bad3", .target = "puz1", .playFrom = engine::atFrame(9)});
  // Item 40 earns two messages: it has no strip picture, and the fixture's captions end at index
  // 10.
  v.drops.rules.push_back({.view = "zoom1", .items = {40}, .flag = "bad4", .target = "puz1"});
  v.drops.rules.push_back({.view = "zoom7", .items = {5}, .flag = "bad5", .target = "puz1"});
  v.drops.rules.push_back(
      {.view = "main1", .items = {5}, .flag = "bad6", .target = "puz1"});  // puz1 is on zoom1
  // This row also earns two messages: its label is missing, and item 2 is one the lock_hit drop on
  // zoom2 takes.
  v.examine.push_back({.item = 2, .view = "iner9"});
  v.examine.push_back({.item = 6, .view = "iner1"});  // the chest's first socket waits for it
  v.addRows({{.label = "main2", .kind = engine::ViewKind::Scene, .hideWhen = {{"zoom2.x", "f"}}}});
  // Issues come grouped as strip, rows, drops, examine, so the row added last is reported second.
  EXPECT_EQ(messages(engine::lintViewTables(*levelDef, v, 7)),
            (std::vector<std::string>{
                "strip: no slot clip i7",
                "row main2: no 'zoom2.x' on 'main2'",
                "drop bad1: no 'puz9' on 'zoom1'",
                "drop bad2: puz1: Box has no label 'b7'",
                "drop bad3: puz1: Box has 5 frames, not 9",
                "drop bad4: item 40 has no picture in the strip",
                "drop bad4: item 40 has no caption",
                "drop bad5: no label 'zoom7' on the level timeline",
                "drop bad6: no 'puz1' on 'main1'",
                "examine 2: no label 'iner9' on the level timeline",
                "examine 2: drop lock_hit waits for it, but a press opens its view",
                "examine 6: sockets chest wait for it, but a press opens its view",
            }));
}

}  // namespace
}  // namespace viewstest
