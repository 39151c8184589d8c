// Every walkthrough under tests/walkthroughs/ plays headless as its own test case, on the same
// content the program shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/testkit/app_factory.h"
#include "app/testkit/test_app.h"
#include "app/testkit/test_settings.h"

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
  // Scripts play offline, whether or not a storage server runs on the default port.
  static const fs::path settings = app::writeSettingsWithStorageAt(
      app::OFFLINE_STORAGE_ADDRESS, fs::path(VELLORAN_BINARY_DIR) / "walkthrough-settings");
  ASSERT_FALSE(settings.empty());
  o.settingsFile = settings.string();
  o.seed = 1;
  o.content = app::contentForScript(GetParam(), app::makeAppContent);
  app::TestApp t(std::move(o));
  ASSERT_TRUE(t.bootResult());
  EXPECT_TRUE(t.runScriptFile(GetParam()));
}

std::string caseName(const testing::TestParamInfo<std::string>& info) {
  std::string n = fs::path(info.param).stem().string();
  std::replace_if(
      n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return n;
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, WalkthroughFile, testing::ValuesIn(walkthroughFiles()), caseName);

}  // namespace
