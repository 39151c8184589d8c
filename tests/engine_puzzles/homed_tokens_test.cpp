// Tokens that wander and come home: homes taken from each new clip, kept through a set-up on the
// same clip; one glow at a time; presses armed and disarmed.
#include "engine/puzzles/homed_tokens.h"

#include <gtest/gtest.h>

#include "board_level.h"
#include "engine/puzzles/board_view.h"
#include "platform/package/package_builder.h"

namespace {

// Sets up two tokens on one board, n1 at x 100 and n2 at x 200, both at y 50. A token's expected
// home is where it stands when its clip first arrives.
class HomedTokensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PackageBuilder b("tokens");
    b.symbol("Token").autoplay(false).art(platform::ShapeDef{});
    auto& board = b.symbol("Board").autoplay(false);
    for (int k = 1; k <= 2; ++k) board.place("n" + std::to_string(k), "Token").at(100.0 * k, 50);
    domain = rt.createDomain(b.build());
    puzzle = newBoard();
    level = std::make_unique<puzzletest::BoardLevel>(rt, puzzle);
    // Tokens are found through the fixture's current puzzle at the time of the call, so a test can
    // swap the clip and keep the same tokens object.
    tokens = std::make_unique<engine::puzzles::HomedTokens>(
        *level, "test", 2, [this](int k) { return puzzle->child("n" + std::to_string(k)); });
  }
  // Each call makes a separate clip with tokens at their drawn positions. It becomes the board
  // under test only once assigned to puzzle.
  platform::ClipPtr newBoard() {
    auto clip = domain->instantiate("Board");
    rt.stage().addChild(clip);
    return clip;
  }
  platform::DisplayPtr token(int k) { return puzzle->child("n" + std::to_string(k)); }

  platform::Runtime rt;
  platform::DomainPtr domain;
  platform::ClipPtr puzzle;
  // Must stay above tokens: members are destroyed in reverse order, and tokens is constructed with
  // a reference to this level.
  std::unique_ptr<puzzletest::BoardLevel> level;
  std::unique_ptr<engine::puzzles::HomedTokens> tokens;
  std::vector<int> picks;
};

TEST_F(HomedTokensTest, HomesComeFromEachNewClipAndHoldOnTheSameOne) {
  auto pick = [this](int k) { picks.push_back(k); };
  EXPECT_TRUE(tokens->arrive(puzzle));
  tokens->layOut(pick);
  token(2)->setPosition(400, 400);
  // A second arrival of the same clip reports false and keeps the old homes. If it read positions
  // again, token 2 would settle at (400, 400) instead of (200, 50).
  EXPECT_FALSE(tokens->arrive(puzzle));
  tokens->layOut(pick);
  EXPECT_EQ(token(2)->x(), 200);
  EXPECT_EQ(token(2)->y(), 50);

  // A new clip drawn elsewhere gives new homes.
  puzzle = newBoard();
  // Placed before arrive on purpose: this position becomes the new home. Moving the token
  // afterwards, as with (300, 300) below, leaves the home unchanged.
  token(1)->setPosition(10, 20);
  EXPECT_TRUE(tokens->arrive(puzzle));
  tokens->layOut(pick);
  token(1)->setPosition(300, 300);
  tokens->layOut(pick);
  EXPECT_EQ(token(1)->x(), 10);
  EXPECT_EQ(token(1)->y(), 20);
}

TEST_F(HomedTokensTest, OnePieceGlowsAndPressesPickUntilDisarmed) {
  tokens->arrive(puzzle);
  tokens->layOut([this](int k) { picks.push_back(k); });
  puzzletest::emitOn(token(2), "press");
  EXPECT_EQ(picks, (std::vector<int>{2}));

  tokens->light(2, engine::puzzles::glowOf(0x00FF00, 1, 8, 2));
  // Only one token glows at a time, so this call takes the glow from token 2 as well as giving it
  // to token 1. light(0) then clears it without lighting another.
  tokens->light(1, engine::puzzles::glowOf(0x00FF00, 1, 8, 2));
  EXPECT_TRUE(token(2)->glows().empty());
  EXPECT_EQ(token(1)->glows().size(), 1u);
  tokens->light(0);
  EXPECT_TRUE(token(1)->glows().empty());

  tokens->disarm();
  puzzletest::emitOn(token(1), "press");
  // The list still holds just the earlier pick of token 2, which shows that disarm stopped presses
  // from reaching the callback.
  EXPECT_EQ(picks, (std::vector<int>{2}));
}

}  // namespace
