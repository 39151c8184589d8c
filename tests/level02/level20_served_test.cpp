// Level 20 comes from the storage server: its walkthrough plays against a real server, which
// serves the package once; the download is verified against the digest built into the program.
#include <gtest/gtest.h>

#include "served_game.h"

namespace level02test {
namespace {

TEST(Level20Served, DownloadsVerifiesPlaysToTheEndAndReturnsToTheHub) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  g.app->walkthrough().setParam("served", "yes");
  EXPECT_TRUE(g.app->runScriptFile(sourcePath("tests/walkthroughs/level20.walk")));
  EXPECT_EQ(g.requestsFor("/levels/Cryptwork20.pkg"), 1);
  EXPECT_FALSE(g.map()->hostedLevel());
}

TEST(Level20Served, ADamagedDownloadIsRefusedAndTheLevelIsNotHosted) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  g.server.setFault("/levels/Cryptwork20.pkg", storage_server::Fault::FlipByte);
  ASSERT_TRUE(g.app->runScript(R"(
wait-until . label Title within 20000
tap Titlecontinue
tap langPicker.l1
tap Titlecontinue
4x tap game1.L2
tap game1.icon_clip1.a20
tap game1.icon_clip2
wait 3000
expect mcLoadMC.refresBtn visible yes
)"));
  EXPECT_FALSE(g.map()->hostedLevel());
  g.server.setFault("/levels/Cryptwork20.pkg", storage_server::Fault::None);
  ASSERT_TRUE(g.app->runScript(R"(
tap mcLoadMC.refresBtn
wait-until game1.gameMc label start within 10000
)"));
  EXPECT_EQ(g.requestsFor("/levels/Cryptwork20.pkg"), 2);
}

}  // namespace
}  // namespace level02test
