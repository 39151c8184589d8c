// Pieces that wander and come home: homes taken from each new clip, kept through a set-up on the
// same clip; one glow at a time; presses armed and disarmed.
#include "engine/puzzles/homed_pieces.h"

#include <gtest/gtest.h>

#include "board_level.h"
#include "engine/puzzles/board_view.h"
#include "platform/package/package_builder.h"

namespace {

// Builds a board with two pieces, n1 drawn at (100, 50) and n2 at (200, 50). These drawn positions
// are the homes the tests expect until a piece is moved before its clip arrives.
class HomedPiecesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PackageBuilder b("pieces");
    b.symbol("Piece").autoplay(false).art(platform::ShapeDef{});
    auto& board = b.symbol("Board").autoplay(false);
    for (int k = 1; k <= 2; ++k) board.place("n" + std::to_string(k), "Piece").at(100.0 * k, 50);
    domain = rt.createDomain(b.build());
    puzzle = newBoard();
    level = std::make_unique<puzzletest::BoardLevel>(rt, puzzle);
    // The lookup captures the fixture and reads puzzle when called, so assigning a new clip to
    // puzzle redirects it without rebuilding pieces.
    pieces = std::make_unique<engine::puzzles::HomedPieces>(
        *level, "test", 2, [this](int k) { return puzzle->child("n" + std::to_string(k)); });
  }
  // Puts a fresh clip on the stage but leaves puzzle alone; the caller assigns it. An earlier
  // board is not removed.
  platform::ClipPtr newBoard() {
    auto clip = domain->instantiate("Board");
    rt.stage().addChild(clip);
    return clip;
  }
  platform::DisplayPtr piece(int k) { return puzzle->child("n" + std::to_string(k)); }

  platform::Runtime rt;
  platform::DomainPtr domain;
  platform::ClipPtr puzzle;
  // Declared before pieces, which is built from *level, so that it is destroyed after pieces.
  std::unique_ptr<puzzletest::BoardLevel> level;
  std::unique_ptr<engine::puzzles::HomedPieces> pieces;
  std::vector<int> picks;
};

TEST_F(HomedPiecesTest, HomesComeFromEachNewClipAndHoldOnTheSameOne) {
  auto pick = [this](int k) { picks.push_back(k); };
  EXPECT_TRUE(pieces->arrive(puzzle));
  pieces->layOut(pick);
  piece(2)->setPosition(400, 400);
  // False means the clip is already known, so (400, 400) is not taken as a home and the next
  // layOut brings piece 2 back to (200, 50).
  EXPECT_FALSE(pieces->arrive(puzzle));
  pieces->layOut(pick);
  EXPECT_EQ(piece(2)->x(), 200);
  EXPECT_EQ(piece(2)->y(), 50);

  // A new clip drawn elsewhere gives new homes.
  puzzle = newBoard();
  // The move comes before arrive, so (10, 20) is recorded as the home. The later move to (300,
  // 300) comes after it and is undone by layOut.
  piece(1)->setPosition(10, 20);
  EXPECT_TRUE(pieces->arrive(puzzle));
  pieces->layOut(pick);
  piece(1)->setPosition(300, 300);
  pieces->layOut(pick);
  EXPECT_EQ(piece(1)->x(), 10);
  EXPECT_EQ(piece(1)->y(), 20);
}

TEST_F(HomedPiecesTest, OnePieceGlowsAndPressesPickUntilDisarmed) {
  pieces->arrive(puzzle);
  pieces->layOut([this](int k) { picks.push_back(k); });
  puzzletest::emitOn(piece(2), "press");
  EXPECT_EQ(picks, (std::vector<int>{2}));

  pieces->light(2, engine::puzzles::glowOf(0x00FF00, 1, 8, 2));
  // Lighting piece 1 also clears piece 2, so the caller need not put out the old glow first.
  // Number 0 stands for no piece and leaves both dark.
  pieces->light(1, engine::puzzles::glowOf(0x00FF00, 1, 8, 2));
  EXPECT_TRUE(piece(2)->glows().empty());
  EXPECT_EQ(piece(1)->glows().size(), 1u);
  pieces->light(0);
  EXPECT_TRUE(piece(1)->glows().empty());

  pieces->disarm();
  puzzletest::emitOn(piece(1), "press");
  // Still one entry: the press on piece 1 after disarm added nothing.
  EXPECT_EQ(picks, (std::vector<int>{2}));
}

}  // namespace
