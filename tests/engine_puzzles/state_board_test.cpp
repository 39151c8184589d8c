// A board of the level's own shape on the kit's view: its state's frames on the cells and on the
// shown sets, the level's rule behind presses of cells, buttons and named controls, moves counted
// only where the rule says, the win disarming every control, and a change from the level's clock.
#include "engine/puzzles/state_board.h"

#include <gtest/gtest.h>

#include <array>

#include "board_level.h"
#include "platform/package/package_builder.h"

using namespace engine::puzzles;

namespace {

// Three lamps: a cell press toggles its lamp (a move), button 1 puts them all out, the control
// "box.go" lights them all; a1 shows how many are lit, a2 stays on 1.
struct Lamps {
  std::array<int, 3> lit = {1, 1, 1};
};

StateShape<Lamps> lampShape() {
  auto frames = [](const Lamps& l) {
    Frames f(l.lit.begin(), l.lit.end());
    int on = 0;
    for (int v : l.lit) on += v == 2;
    f.push_back(on + 1);
    f.push_back(1);
    return f;
  };
  return {Lamps{}, {2, 2, 2, 0, 0}, frames, [](Lamps& l, bool button, int k) {
            if (!button) {
              int& v = l.lit[size_t(k - 1)];
              v = v == 1 ? 2 : 1;
              return Pressed::Move;
            }
            if (k == 1) {
              if (l.lit == std::array<int, 3>{1, 1, 1}) return Pressed::Nothing;
              l.lit = {1, 1, 1};
            } else {
              l.lit = {2, 2, 2};
            }
            return Pressed::Shown;
          }};
}

class StateBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PackageBuilder b("state");
    b.symbol("Cell").frames(6).autoplay(false).art(platform::ShapeDef{});
    auto& box = b.symbol("Box").autoplay(false);
    box.place("go", "Cell");
    box.place("s3", "Cell");
    auto& board = b.symbol("Board").autoplay(false);
    for (int k = 1; k <= 3; ++k) board.place("q" + std::to_string(k), "Cell").at(100.0 * k, 100);
    for (int k = 1; k <= 2; ++k) board.place("a" + std::to_string(k), "Cell").at(100.0 * k, 200);
    board.place("n1", "Cell").at(100, 300);
    board.place("box", "Box").at(200, 300);
    domain = rt.createDomain(b.build());
    puzzle = domain->instantiate("Board");
    rt.stage().addChild(puzzle);
    level = std::make_unique<puzzletest::BoardLevel>(rt, puzzle);
    style.buttonCount = 1;
    style.controls = {{"box.go", "press"}};
    style.shown = {{"a", 2}};
    style.settleMs = 100;
    rig = ::engine::puzzles::rig(*level, stateView<Lamps>, style, lampShape());
    rig.view->onMove([this](int n) { moves.push_back(n); });
    rig.view->onSolved([this] { ++solves; });
    rig.view->onPressed([this](bool button, int k) { pressed.push_back(button ? -k : k); });
    rig.view->attach(puzzle);
  }
  platform::ClipPtr clip(const std::string& path) {
    return std::static_pointer_cast<platform::Clip>(puzzle->find(path));
  }
  void emit(const std::string& path, const std::string& type) { puzzletest::emitOn(clip(path), type); }
  std::vector<int> shown() {
    std::vector<int> out;
    for (const char* n : {"q1", "q2", "q3", "a1", "a2"}) out.push_back(clip(n)->currentFrame());
    return out;
  }
  StateBoard<Lamps>& board() { return static_cast<StateBoard<Lamps>&>(*rig.board); }

  platform::Runtime rt;
  platform::DomainPtr domain;
  platform::ClipPtr puzzle;
  std::unique_ptr<puzzletest::BoardLevel> level;
  BoardStyle style;
  BoardRig rig;
  std::vector<int> moves, pressed;
  int solves = 0;
};

TEST_F(StateBoardTest, TheRuleDrivesCellsAndShownSetsAndOnlyItsMovesCount) {
  EXPECT_EQ(shown(), (std::vector<int>{1, 1, 1, 1, 1}));
  emit("q2", "click");
  EXPECT_EQ(shown(), (std::vector<int>{1, 2, 1, 2, 1})) << "the shown set follows the state at once";
  emit("a1", "click");  // a shown set is never armed
  emit("n1", "click");  // button 1: all out, shown but no move
  EXPECT_EQ(shown(), (std::vector<int>{1, 1, 1, 1, 1}));
  emit("n1", "click");  // nothing to change: no press reaches the level
  rt.advanceMs(150);
  EXPECT_EQ(moves, std::vector<int>{1}) << "only the cell press was a move";
  EXPECT_EQ(pressed, (std::vector<int>{2, -1}));
  EXPECT_EQ(board().state().lit, (std::array<int, 3>{1, 1, 1}));
}

TEST_F(StateBoardTest, ANamedControlAnswersItsOwnEventAndTheWinDisarmsItWithTheRest) {
  emit("box.go", "click");  // the control listens to presses only
  EXPECT_EQ(shown()[0], 1);
  emit("box.go", "press");
  EXPECT_EQ(shown(), (std::vector<int>{2, 2, 2, 4, 1}));
  EXPECT_EQ(pressed, std::vector<int>{-2}) << "controls are numbered after the buttons";
  EXPECT_EQ(solves, 0) << "the win test waits for the settle delay";
  rt.advanceMs(150);
  EXPECT_EQ(solves, 1);
  for (auto [path, type] : std::vector<std::pair<const char*, const char*>>{
           {"q1", "click"}, {"n1", "click"}, {"box.go", "press"}})
    emit(path, type);
  EXPECT_EQ(shown(), (std::vector<int>{2, 2, 2, 4, 1}));
  EXPECT_EQ(pressed, std::vector<int>{-2}) << "cells, buttons and controls are disarmed";
  rig.view->reset();
  EXPECT_EQ(shown(), (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_EQ(board().state().lit, (std::array<int, 3>{1, 1, 1})) << "a reset brings the state back too";
}

TEST_F(StateBoardTest, AClockChangeShowsAndWinsWithoutAPress) {
  emit("q1", "click");
  rt.advanceMs(150);
  advance(*rig.view, board(), [](Lamps& l) {
    l.lit = {2, 2, 2};
    return Pressed::Shown;
  });
  EXPECT_EQ(shown(), (std::vector<int>{2, 2, 2, 4, 1}));
  advance(*rig.view, board(), [](Lamps&) { return Pressed::Nothing; });
  rt.advanceMs(150);
  EXPECT_EQ(solves, 1);
  EXPECT_EQ(moves, std::vector<int>{1});
  EXPECT_EQ(pressed, std::vector<int>{1}) << "the level's clock is no press";
}

// Three pictures turned round by button 1: each clip glides to the next place, the box turns a
// quarter with them, and the first picture shows on the box's own clip s3 too.
struct Ring {
  std::array<int, 3> v = {1, 2, 3};
};

TEST_F(StateBoardTest, AMotionGlidesAndTurnsBeforeTheChangeShowsAndSettlesOnItsOwn) {
  StateShape<Ring> shape{Ring{},
                         {3, 1, 2, 0},
                         [](const Ring& r) {
                           return Frames{r.v[0], r.v[1], r.v[2], r.v[0]};
                         },
                         [](Ring& r, bool button, int) {
                           if (!button) return Pressed::Nothing;
                           r.v = {r.v[2], r.v[0], r.v[1]};
                           return Pressed::Move;
                         }};
  shape.motion = [](const Ring& before, bool, int, BoardMove& m) {
    EXPECT_EQ(before.v, (std::array<int, 3>{1, 2, 3})) << "the motion sees the state the press met";
    m.glides = {{1, 2}, {2, 3}, {3, 1}};
    m.turns = {{"box", 90}};
    m.settleMs = 200;
  };
  BoardStyle s;
  s.buttonCount = 1;
  s.shown = {{"box.s", 1, 3}};
  s.settleMs = 100;
  rig.view.reset();  // the view goes before its board
  rig = ::engine::puzzles::rig(*level, stateView<Ring>, s, shape);
  rig.view->onMove([this](int n) { moves.push_back(n); });
  rig.view->onSolved([this] { ++solves; });
  rig.view->attach(puzzle);
  EXPECT_EQ(clip("box.s3")->currentFrame(), 1);

  emit("n1", "click");
  EXPECT_TRUE(level->locked);
  rt.advanceMs(250);
  EXPECT_GT(clip("q1")->x(), 100);
  EXPECT_LT(clip("q1")->x(), 200);
  EXPECT_GT(clip("box")->rotation(), 0);
  EXPECT_LT(clip("box")->rotation(), 90);
  EXPECT_EQ(clip("q1")->currentFrame(), 1) << "the change shows once the glides end";
  rt.advanceMs(300);
  EXPECT_FALSE(level->locked);
  EXPECT_EQ(clip("q1")->x(), 100) << "the clips go home";
  EXPECT_EQ(clip("box")->rotation(), 90) << "the turned clip stays turned";
  EXPECT_EQ(shown()[0], 3);
  EXPECT_EQ(clip("box.s3")->currentFrame(), 3);
  rt.advanceMs(100);
  EXPECT_TRUE(moves.empty()) << "the move's own settle, not the style's 100 ms";
  rt.advanceMs(150);
  EXPECT_EQ(moves, std::vector<int>{1});
  EXPECT_EQ(solves, 1);
}

}  // namespace
