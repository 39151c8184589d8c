// Every walkthrough under tests/walkthroughs/ plays headless as its own test case, on the same
// content the program shows, with the save record of every level it enters watched, and in a
// level's own walkthrough the clue of every lock it opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/testkit/app_factory.h"
#include "app/testkit/test_app.h"
#include "shell/map/level_loader.h"
#include "support/case_names.h"
#include "support/clue_watch.h"
#include "support/record_watch.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> walkthroughFiles() {
  std::vector<std::string> files;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(fs::path(VELLORAN_SOURCE_DIR) / "tests" / "walkthroughs", ec))
    if (e.path().extension() == ".walk") files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

class WalkthroughFile : public testing::TestWithParam<std::string> {};

TEST_P(WalkthroughFile, PlaysToTheEnd) {
  app::SessionOptions o;
  o.outputDir = std::string(VELLORAN_BINARY_DIR) + "/walkthrough-output";
  // A headless session names no settings file, so it plays offline, whether or not a storage
  // server runs on the default port.
  o.seed = 1;
  o.content = app::contentForScript(GetParam(), app::makeAppContent);
  app::TestApp t(std::move(o));
  ASSERT_TRUE(t.bootResult());
  // Each level's record is watched while the script plays; a level's own walkthrough is its full
  // play, in which every lock opens on a code seen before.
  int fullPlay = 0;
  for (int n = 1; n <= 25; ++n)
    if (fs::path(GetParam()).stem() == shell::LevelLoader::folderName(n)) fullPlay = n;
  testsupport::RecordWatch watch(t);
  std::optional<testsupport::ClueWatch> clues;
  if (fullPlay) clues.emplace(t, fullPlay);
  EXPECT_TRUE(t.runScriptFile(GetParam()));
  EXPECT_EQ(testsupport::recordIssues(watch, fullPlay), "");
  if (clues) {
    EXPECT_EQ(clues->issues(), "");
  }
}

std::string caseName(const testing::TestParamInfo<std::string>& info) {
  return testsupport::caseName(fs::path(info.param).stem().string());
}

// A code is given by one reading whole, or by parts that agree with it and together give each sign.
TEST(ClueReadings, GiveACodeWholeOrInParts) {
  struct Case {
    std::set<std::string> seen;
    std::string code;
    bool given;
  } cases[] = {
      {{"5873"}, "5873", true},          {{"58.."}, "5873", false},
      {{"58..", "..73"}, "5873", true},  {{"--52--", "34----", "----42"}, "345242", true},
      {{"58..", "..74"}, "5873", false},  // a part that disagrees gives nothing
      {{"587"}, "5873", false},           // a shorter reading is another code
      {{"58731"}, "5873", false},        {{}, "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(testsupport::givenBy(c.seen, c.code), c.given) << c.code;
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, WalkthroughFile, testing::ValuesIn(walkthroughFiles()), caseName);

}  // namespace
