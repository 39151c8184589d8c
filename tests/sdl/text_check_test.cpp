// The text lint's size rule on a fixture of its own: a text is reported when it is drawn under
// Canvas::MIN_TEXT_SIZE (9 px) by more than half a pixel, and only then.
#include "platform/sdl/text_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/sdl/canvas.h"

namespace {

// Texts at 8.4, 8.5 and 9 px on the stage, each alone in a box it fits with room to spare: the
// first is set at 8 px and reported, the others at 9 px and not.
TEST(TextCheckFixture, OnlyATextDrawnUnderTheLeastSizeIsReported) {
  platform::TextCheck check;
  if (!check.ok()) GTEST_SKIP() << "no text font on this machine";
  platform::Runtime rt;
  struct Row {
    const char* name;
    double size;
  };
  const Row rows[] = {{"at8_4", 8.4}, {"at8_5", 8.5}, {"at9", 9}};
  double y = 40;
  for (const Row& row : rows) {
    platform::TextDef def;
    def.text = "Moon";
    def.size = row.size;
    def.w = 200;
    def.h = 40;
    auto field = platform::TextField::create(def);
    field->setName(row.name);
    field->setPosition(100, y);
    y += 80;
    rt.stage().addChild(field);
  }
  const std::vector<platform::TextProblem> found = check.check(rt.stage());
  ASSERT_EQ(found.size(), 1u) << [&] {
    std::string all;
    for (const auto& p : found) all += "\n  " + p.path + ": " + p.problem;
    return all;
  }();
  EXPECT_EQ(found[0].path, "at8_4");
  EXPECT_EQ(found[0].text, "Moon");
  EXPECT_EQ(found[0].problem, "drawn 8 px high, under 9.0");
  static_assert(platform::Canvas::MIN_TEXT_SIZE == 9, "the fixture's sizes stand either side of 9 px");
}

}  // namespace
