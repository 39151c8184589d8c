// Every walkthrough under tests/walkthroughs/ plays headless as its own test case, on the same
// content the program shows, with the save record of every level it enters watched.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/testkit/app_factory.h"
#include "app/testkit/test_app.h"
#include "shell/map/level_loader.h"
#include "support/case_names.h"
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
  // play.
  testsupport::RecordWatch watch(t);
  EXPECT_TRUE(t.runScriptFile(GetParam()));
  int fullPlay = 0;
  for (int n = 1; n <= 25; ++n)
    if (fs::path(GetParam()).stem() == shell::LevelLoader::folderName(n)) fullPlay = n;
  EXPECT_EQ(testsupport::recordIssues(watch, fullPlay), "");
}

std::string caseName(const testing::TestParamInfo<std::string>& info) {
  return testsupport::caseName(fs::path(info.param).stem().string());
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, WalkthroughFile, testing::ValuesIn(walkthroughFiles()), caseName);

}  // namespace
