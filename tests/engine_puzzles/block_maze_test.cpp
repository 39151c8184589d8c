// The maze of sliding blocks on a small built package: a picked block slides until the walls of
// its direction or another block stop it, the goal is tested on every frame (a slide over the
// goal wins where it stands), the win disarms the maze, and a reset sends every block home.
#include "engine/puzzles/block_maze.h"

#include <gtest/gtest.h>

#include "board_level.h"
#include "engine/clip_util.h"
#include "engine/puzzles/board_view.h"
#include "platform/core/input.h"
#include "platform/package/package_builder.h"

using namespace engine::puzzles;

namespace {

platform::ShapeDef rect(double w, double h) {
  platform::ShapeDef s;
  s.w = w;
  s.h = h;
  return s;
}

class BlockMazeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PackageBuilder b("maze");
    b.symbol("Dot").art(rect(10, 10));
    b.symbol("Block").art(platform::ShapeDef{}).place("hit", "Dot").at(15, 15);
    b.symbol("Place").place("hit1", "Dot").at(15, 15);
    b.symbol("Wall").art(platform::ShapeDef{});
    b.symbol("Bar").art(rect(400, 20));
    b.symbol("Arrow").art(platform::ShapeDef{});
    auto& board = b.symbol("Board").autoplay(false);
    board.place("i1", "Block").at(0, 100);
    board.place("i2", "Block").at(200, 100);
    board.place("s1", "Place").at(120, 100);
    board.place("h1", "Wall").at(300, 100);  // stops slides to the right
    board.place("h2", "Bar").at(0, 0);       // stops slides up
    board.place("h3", "Wall").at(200, 50);   // stops slides to the right only: up passes it
    for (int d = 1; d <= 4; ++d) board.place("n" + std::to_string(d), "Arrow").at(100.0 * d, 400);
    board.place("nopick", "Wall").at(0, 450);
    domain = rt.createDomain(b.build());
    puzzle = domain->instantiate("Board");
    rt.stage().addChild(puzzle);
    level = std::make_unique<puzzletest::BoardLevel>(rt, puzzle);
    style.blockCount = 2;
    style.wallsOf = {{2}, {1, 3}, {}, {}};
    style.pickGlow = glowOf(0xFFFFFF, 1, 20, 2);
  }
  void make(std::vector<std::pair<int, int>> goal) {
    style.goal = std::move(goal);
    maze = std::make_unique<BlockMaze>(*level, style, [this](std::function<void()> fn) {
      return rt.onEnterFrame(level->owner(), std::move(fn));
    });
    maze->onSolved([this] { ++solves; });
    maze->attach(puzzle);
  }
  platform::DisplayPtr part(const std::string& name) { return puzzle->child(name); }
  void press(const std::string& name) { puzzletest::emitOn(part(name), "press"); }

  platform::Runtime rt;
  platform::DomainPtr domain;
  platform::ClipPtr puzzle;
  std::unique_ptr<puzzletest::BoardLevel> level;
  MazeStyle style;
  std::unique_ptr<BlockMaze> maze;
  int solves = 0;
};

TEST_F(BlockMazeTest, ASlideStopsAtItsDirectionsWallsOrABlockAndAResetSendsEveryBlockHome) {
  make({{2, 1}});  // i2 never passes s1
  press("n2");     // nothing picked: no slide
  EXPECT_FALSE(level->locked);
  press("i1");
  EXPECT_EQ(part("i1")->glows().size(), 1u);
  EXPECT_TRUE(maze->running()) << "the goal is tested from the first pick";
  press("n2");
  EXPECT_TRUE(level->locked);
  rt.advanceFrames(60);
  EXPECT_GT(part("i1")->x(), 150);
  EXPECT_LE(part("i1")->x(), 160) << "stopped short of block i2";
  EXPECT_FALSE(level->locked);
  EXPECT_FALSE(maze->running()) << "a slide's end ends the per-frame step";
  EXPECT_EQ(maze->selected(), 1);

  press("i2");
  EXPECT_TRUE(part("i1")->glows().empty());
  press("n2");
  rt.advanceFrames(60);
  EXPECT_GT(part("i2")->x(), 250);
  EXPECT_LE(part("i2")->x(), 260) << "stopped short of wall h1";
  press("n1");
  rt.advanceFrames(60);
  EXPECT_GT(part("i2")->y(), 15) << "h3 stops slides to the right only";
  EXPECT_LE(part("i2")->y(), 20);
  EXPECT_EQ(solves, 0);

  maze->reset();
  EXPECT_EQ(part("i1")->x(), 0);
  EXPECT_EQ(part("i2")->x(), 200);
  EXPECT_EQ(part("i2")->y(), 100);
  EXPECT_TRUE(part("i2")->glows().empty());
  EXPECT_EQ(maze->selected(), 0);
  EXPECT_FALSE(maze->running());
}

TEST_F(BlockMazeTest, ASlideOverTheGoalWinsWhereItStandsAndDisarmsTheMaze) {
  make({{1, 1}});
  press("i1");
  press("n2");
  rt.advanceFrames(60);
  EXPECT_EQ(solves, 1);
  EXPECT_GT(part("i1")->x(), 110) << "won in the middle of the slide, before block i2 stops it";
  EXPECT_LT(part("i1")->x(), 130);
  EXPECT_FALSE(level->locked);
  EXPECT_FALSE(maze->running());
  press("i2");
  press("n2");
  rt.advanceFrames(10);
  EXPECT_EQ(maze->selected(), 1) << "blocks and arrows are disarmed";
  EXPECT_EQ(part("i2")->x(), 200);
  EXPECT_EQ(solves, 1);
}

// An arrow pressed with nothing picked moves nothing and shows the sign a while; a pick, or an
// arrow once a block is picked, shows none.
TEST_F(BlockMazeTest, AnArrowWithNoBlockPickedShowsTheSignAWhile) {
  struct Case {
    const char* what;
    std::vector<const char*> presses;
    bool shown;
  };
  const Case cases[] = {{"an arrow, nothing picked", {"n2"}, true},
                        {"a pick", {"i1"}, false},
                        {"an arrow after a pick", {"i1", "n1"}, false}};
  style.unpickedSign = "nopick";
  make({{2, 1}});
  auto sign = part("nopick");
  for (const auto& c : cases) {
    maze->reset();
    sign->setVisible(false);
    for (auto* name : c.presses) press(name);
    EXPECT_EQ(sign->visible(), c.shown) << c.what;
    rt.advanceMs(engine::REFUSED_MS + 100);
    EXPECT_FALSE(sign->visible()) << c.what << ": the sign goes again";
  }
  EXPECT_EQ(part("i1")->x(), 0) << "the unpicked arrow moved nothing";
}

}  // namespace
