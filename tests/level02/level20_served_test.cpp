// Level 20 comes from the storage server: its walkthrough plays against a real server, which
// serves the package once; the download is verified against the digest built into the program.
#include <gtest/gtest.h>

#include "support/served_game.h"

namespace level02test {
namespace {

using testsupport::ServedGame;

TEST(Level20Served, DownloadsVerifiesPlaysToTheEndAndReturnsToTheHub) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  EXPECT_TRUE(g.playWalkthrough(20));
  EXPECT_EQ(g.requestsFor("/levels/Cryptwork20.pkg"), 1);
  EXPECT_FALSE(g.map()->hostedLevel());
}

TEST(Level20Served, ADamagedDownloadIsRefusedAndTheLevelIsNotHosted) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  g.server.setFault("/levels/Cryptwork20.pkg", storage_server::Fault::FlipByte);
  ASSERT_TRUE(g.toHub());
  ASSERT_TRUE(g.app->runScript(R"(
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
