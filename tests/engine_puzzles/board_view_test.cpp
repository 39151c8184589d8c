// Board views on a small built package: the animated move, the input lock, frames and glows at
// the end, the delayed report and win test, reset during a move; the drag view, the geometric
// slide and a free motion of clips on the same art.
#include "engine/puzzles/board_view.h"

#include <gtest/gtest.h>

#include "board_level.h"
#include "engine/clip_util.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/drag_view.h"
#include "engine/puzzles/geometric_slide.h"
#include "engine/puzzles/motion.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "platform/core/input.h"
#include "platform/package/package_builder.h"

using namespace engine::puzzles;

namespace {

class BoardViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PackageBuilder b("board");
    b.symbol("Cell").frames(6).autoplay(false).art(platform::ShapeDef{});
    auto& board = b.symbol("Board").autoplay(false);
    for (int k = 1; k <= 4; ++k) board.place("q" + std::to_string(k), "Cell").at(100.0 * k, 100);
    for (int k = 1; k <= 2; ++k) board.place("n" + std::to_string(k), "Cell").at(100.0 * k, 300);
    for (int k = 1; k <= 2; ++k) board.place("mc" + std::to_string(k), "Cell").at(100.0 * k, 400);
    for (int k = 1; k <= 2; ++k) board.place("mchit" + std::to_string(k), "Cell").at(500.0 + 100 * k, 400);
    board.place("tapwords", "Cell").at(0, 0);
    domain = rt.createDomain(b.build());
    puzzle = domain->instantiate("Board");
    rt.stage().addChild(puzzle);
    level = std::make_unique<puzzletest::BoardLevel>(rt, puzzle);
  }
  platform::ClipPtr cell(const std::string& name) {
    return std::static_pointer_cast<platform::Clip>(puzzle->child(name));
  }
  void click(const std::string& name) { puzzletest::emitOn(cell(name), "click"); }

  // The four-tile slide (q3 into the empty q4 solves it); its reports go to `reported` and `solves`.
  std::unique_ptr<BoardView> slideWithReports(const BoardStyle& style) {
    auto view = slideView(*level, tiles, style);
    view->onMove([this](int n) { reported.push_back(n); });
    view->onSolved([this] { ++solves; });
    view->attach(puzzle);
    return view;
  }

  platform::Runtime rt;
  SlidingTiles tiles{{1, 2, 3, 4}, {1, 2, 4, 3}, {{2}, {1, 3}, {2, 4}, {3}}, 4};
  std::vector<int> reported;
  int solves = 0;
  platform::DomainPtr domain;
  platform::ClipPtr puzzle;
  std::unique_ptr<puzzletest::BoardLevel> level;
};

TEST_F(BoardViewTest, SlideGlidesWithInputOffThenExchangesFramesAndReportsAfterTheDelay) {
  BoardStyle style;
  style.moveGlow = glowOf(0x66CCFF, 1, 20, 2);
  style.settleMs = 100;
  style.sound = "slide";
  auto view = slideWithReports(style);

  click("q1");  // no empty neighbour: nothing moves
  EXPECT_FALSE(view->busy());
  click("q3");
  EXPECT_TRUE(view->busy());
  EXPECT_TRUE(level->locked);
  EXPECT_EQ(cell("q3")->glows().size(), 1u) << "the moving tile glows";
  EXPECT_TRUE(cell("q4")->glows().empty());
  EXPECT_EQ(level->sounds, std::vector<std::string>{"slide"});
  rt.advanceMs(250);
  EXPECT_GT(cell("q3")->x(), 300);
  EXPECT_LT(cell("q3")->x(), 400);
  click("q2");  // during the move: nothing
  rt.advanceMs(300);
  EXPECT_FALSE(level->locked);
  EXPECT_EQ(cell("q3")->x(), 300) << "clips go home; only the pictures change";
  EXPECT_EQ(cell("q4")->x(), 400);
  EXPECT_EQ(cell("q3")->currentFrame(), 4);
  EXPECT_EQ(cell("q4")->currentFrame(), 3);
  EXPECT_TRUE(cell("q3")->glows().empty());
  EXPECT_TRUE(reported.empty()) << "reported after the settle delay";
  rt.advanceMs(120);
  EXPECT_EQ(reported, std::vector<int>{1});
  EXPECT_EQ(solves, 1);
  click("q4");
  EXPECT_FALSE(view->busy()) << "a solved board is disarmed";
}

TEST_F(BoardViewTest, AReportAtTheMoveEndComesWithTheFramesAndOnlyTheWinTestWaits) {
  BoardStyle style;
  style.settleMs = 100;
  style.reportAtMoveEnd = true;
  auto view = slideWithReports(style);
  click("q3");
  rt.advanceMs(450);
  EXPECT_TRUE(reported.empty()) << "not before the move ends";
  rt.advanceMs(100);
  EXPECT_EQ(cell("q3")->currentFrame(), 4);
  EXPECT_EQ(reported, std::vector<int>{1}) << "counted as the move ends";
  EXPECT_EQ(solves, 0) << "the win test waits for the delay";
  rt.advanceMs(120);
  EXPECT_EQ(reported, std::vector<int>{1}) << "reported once";
  EXPECT_EQ(solves, 1);
}

TEST_F(BoardViewTest, TurnMovesEveryPieceAlongItsGroupAndResetDropsAMoveInFlight) {
  RotationGroups ring({1, 2, 3, 4}, {4, 1, 2, 3}, {{1, 2, 3, 4}, {1, 2}});
  auto view = turnView(*level, ring, BoardStyle{});
  view->attach(puzzle);
  click("n1");
  rt.advanceMs(100);
  EXPECT_TRUE(level->locked);
  view->reset();
  EXPECT_FALSE(level->locked) << "a reset releases the input a dropped move held";
  EXPECT_EQ(cell("q2")->x(), 200);
  rt.advanceMs(600);
  EXPECT_EQ(ring.frames(), (Frames{1, 2, 3, 4})) << "the dropped turn never lands";
  int solved = 0;
  view->onSolved([&] { ++solved; });
  click("n1");
  rt.advanceMs(600);
  EXPECT_EQ(ring.frames(), (Frames{4, 1, 2, 3}));
  EXPECT_EQ(cell("q1")->currentFrame(), 4);
  EXPECT_EQ(solved, 1) << "no settle delay: the win test runs at once";
}

// A pressed button shows its tapped frame as the press lands, before its turn has played, and keeps
// it through the turn and a reset; the other button keeps its own. Without the option none changes.
TEST_F(BoardViewTest, APressedButtonShowsItsTappedFrameFromThePressOn) {
  RotationGroups ring({1, 2, 3, 4}, {4, 1, 2, 3}, {{1, 2, 3, 4}, {1, 2}});
  auto plain = turnView(*level, ring, BoardStyle{});
  plain->attach(puzzle);
  click("n1");
  rt.advanceMs(600);
  EXPECT_EQ(cell("n1")->currentFrame(), 1);
  plain.reset();
  BoardStyle style;
  style.pressedButtonFrame = 2;
  auto view = turnView(*level, ring, style);
  view->attach(puzzle);
  click("n2");
  EXPECT_TRUE(view->busy());
  EXPECT_EQ(cell("n2")->currentFrame(), 2);
  EXPECT_EQ(cell("n1")->currentFrame(), 1);
  rt.advanceMs(600);
  view->reset();
  EXPECT_EQ(cell("n2")->currentFrame(), 2) << "a reset leaves the buttons as they are";
  EXPECT_EQ(cell("n1")->currentFrame(), 1);
}

// A pair of places swapped by a press on either of its cells: its group is turned by those cells,
// while the buttons still turn their own groups and the other cells do nothing.
TEST_F(BoardViewTest, ACellCanTurnAGroupAsAButtonWould) {
  RotationGroups ring({1, 2, 3, 4}, {2, 1, 4, 3}, {{1, 2, 3, 4}, {1, 2}, {3, 4}});
  BoardStyle style;
  style.seconds = 0;
  style.buttonCount = 1;
  style.cellTurns = {{1, 2}, {2, 2}, {4, 3}};
  auto view = turnView(*level, ring, style);
  view->attach(puzzle);
  int moves = 0;
  view->onMove([&](int n) { moves = n; });
  click("q2");
  EXPECT_EQ(ring.frames(), (Frames{2, 1, 3, 4})) << "q2 turns its pair";
  click("q3");
  EXPECT_EQ(ring.frames(), (Frames{2, 1, 3, 4})) << "q3 turns nothing";
  click("n1");
  EXPECT_EQ(ring.frames(), (Frames{4, 2, 1, 3})) << "the button still turns the ring";
  click("q1");
  click("q4");
  EXPECT_EQ(ring.frames(), (Frames{2, 4, 3, 1}));
  EXPECT_EQ(moves, 4) << "each turn by a cell counts as a move";
}

// A disc under a ring turns with each turn of its group, over the glides, and not with another
// group's turn.
TEST_F(BoardViewTest, AClipTurnsWithItsGroupsTurnOnly) {
  RotationGroups rings({1, 2, 3, 4}, {1, 2, 3, 4}, {{1, 2}, {3, 4}});
  BoardStyle style;
  style.groupTurns = {{1, {"mc1", 30}}};
  auto view = turnView(*level, rings, style);
  view->attach(puzzle);
  click("n1");
  rt.advanceMs(100);
  const double during = cell("mc1")->rotation();
  EXPECT_GT(during, 0);
  EXPECT_LT(during, 30) << "the disc turns with the glides, not at once";
  rt.advanceMs(600);
  EXPECT_DOUBLE_EQ(cell("mc1")->rotation(), 30);
  click("n2");
  rt.advanceMs(600);
  EXPECT_DOUBLE_EQ(cell("mc1")->rotation(), 30) << "the other group's turn leaves it";
  EXPECT_DOUBLE_EQ(cell("mc2")->rotation(), 0);
  EXPECT_EQ(rings.frames(), (Frames{2, 1, 4, 3}));
}

// Places named by two prefixes: q1, q2, then mc1, mc2, all of them gliding and armed as cells.
TEST_F(BoardViewTest, CellsOfSeveralPrefixesGlideAndAnswerAsOneBoard) {
  RotationGroups ring({1, 2, 3, 4}, {2, 3, 4, 1}, {{1, 2, 3, 4}});
  BoardStyle style;
  style.cells = "q";
  style.moreCells = {{"mc", 2}};
  style.cellTurns = {{3, 1}};
  auto view = turnView(*level, ring, style);
  view->attach(puzzle);
  EXPECT_EQ(cell("mc2")->currentFrame(), 4);
  EXPECT_EQ(cell("q3")->currentFrame(), 1) << "q3 is no cell of this board";
  click("n1");
  rt.advanceMs(100);
  EXPECT_GT(cell("mc2")->x(), 100) << "mc2 glides toward q1's home";
  EXPECT_LT(cell("mc2")->x(), 200);
  rt.advanceMs(600);
  EXPECT_EQ(cell("mc2")->x(), 200) << "and is home again at the end";
  EXPECT_EQ(ring.frames(), (Frames{4, 1, 2, 3}));
  EXPECT_EQ(cell("mc1")->currentFrame(), 2);
  click("mc1");
  rt.advanceMs(600);
  EXPECT_EQ(ring.frames(), (Frames{3, 4, 1, 2})) << "mc1, place 3, is armed: it turns the ring";
}

// A direction board rigged from its table layout takes the layout and the options given.
TEST_F(BoardViewTest, DirectionBoardRiggedFromItsStepLayout) {
  const StepLayout l{{2, 1, 1, 1}, {1, 1, 1, 2}, {{0, 2}, {1, 3}, {2, 4}, {3, 0}}, 1};
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "selection kept" : "selection dropped");
    BoardStyle style;
    style.seconds = 0;
    auto r = rig(*level, directionView, style, l, DirectionBoard::Options{.keepSelection = keep});
    r.view->attach(puzzle);
    auto& b = static_cast<DirectionBoard&>(*r.board);
    EXPECT_EQ(b.frames(), l.start);
    ASSERT_TRUE(b.pick(1));
    r.view->reset();
    EXPECT_EQ(b.picked(), keep ? 1 : 0);
  }
}

// A token board rigged from its linked layout takes the layout and the options given: with
// keepAfterMove off, a move ends the selection.
TEST_F(BoardViewTest, TokenBoardRiggedFromItsLinkedLayoutTakesItsOptions) {
  const LinkedLayout l{{2, 1, 1, 1}, {1, 1, 1, 2}, {{2}, {1, 3}, {2, 4}, {3}}, 1};
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "selection kept" : "selection dropped");
    BoardStyle style;
    style.seconds = 0;
    auto r = rig(*level, tokenView, style, l, TokenBoard::Options{.keepAfterMove = keep});
    r.view->attach(puzzle);
    auto& b = static_cast<TokenBoard&>(*r.board);
    EXPECT_EQ(b.frames(), l.start);
    click("q1");
    click("q2");
    EXPECT_EQ(b.frames(), (Frames{1, 2, 1, 1}));
    EXPECT_EQ(b.selected(), keep ? 2 : 0);
  }
}

// An exchange board rigged from a linked layout takes its links and options, whatever empty frame
// the layout names: a second press on the picked tile drops it or keeps it as the options say.
TEST_F(BoardViewTest, SwapBoardRiggedFromItsLinkedLayoutTakesItsOptions) {
  const LinkedLayout l{{2, 1, 3, 4}, {1, 2, 3, 4}, {{2}, {1, 3}, {2, 4}, {3}}, 0};
  for (bool drops : {false, true}) {
    SCOPED_TRACE(drops ? "second press drops" : "second press keeps");
    BoardStyle style;
    style.seconds = 0;
    auto r =
        rig(*level, swapView, style, l, SwapBoard::Options{.unlinkedSelects = false, .sameDrops = drops});
    r.view->attach(puzzle);
    auto& b = static_cast<SwapBoard&>(*r.board);
    EXPECT_EQ(b.links(), l.links);
    click("q1");
    click("q1");
    EXPECT_EQ(b.selected(), drops ? 0 : 1);
    click("q2");
    EXPECT_EQ(b.frames(), drops ? l.start : l.goal);
  }
}

// A board as the levels draw one: its own panel under its four places (cells 40 px wide at x =
// 100 k, y 100), which takes a press where no piece stands; quick taps on it, held 100 ms each.
class QuickTapsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PackageBuilder b("backed");
    b.symbol("Cell").frames(6).autoplay(false).art(platform::ShapeDef{});
    platform::ShapeDef panel;
    panel.w = 600;
    panel.h = 300;
    auto& board = b.symbol("Board").autoplay(false).art(panel);
    for (int k = 1; k <= 4; ++k) board.place("q" + std::to_string(k), "Cell").at(100.0 * k, 100);
    domain = rt.createDomain(b.build());
    puzzle = domain->instantiate("Board");
    rt.stage().addChild(puzzle);
    level = std::make_unique<puzzletest::BoardLevel>(rt, puzzle);
  }
  std::unique_ptr<BoardView> attached(bool byPlace, const std::string& event = "click") {
    BoardStyle style;
    style.event = event;
    style.seconds = 0.5;
    style.lockInput = false;
    style.queuePresses = true;
    style.pressByPlace = byPlace;
    auto view = swapView(*level, swaps, style);
    view->attach(puzzle);
    return view;
  }
  void down(int place) { rt.input().pointerDown(100.0 * place + 20, 120); }
  void up(int place) { rt.input().pointerUp(100.0 * place + 20, 120); }
  void tap(int place) {
    down(place);
    rt.advanceMs(100);
    up(place);
  }

  platform::Runtime rt;
  // Four places in a chain, each trading with its neighbours.
  SwapBoard swaps{{1, 2, 3, 4}, {4, 3, 2, 1}, {{2}, {1, 3}, {2, 4}, {3}}, {.unlinkedSelects = false, .sameDrops = false}};
  platform::DomainPtr domain;
  platform::ClipPtr puzzle;
  std::unique_ptr<puzzletest::BoardLevel> level;
};

// The second pair pressed while the first still glides: with `pressByPlace` each press counts for
// the place under it at rest, though its piece has left it; without it (other levels' boards) the
// press on the place its piece has left is lost, as before, and the next press picks alone.
TEST_F(QuickTapsTest, APressDuringAGlideCountsForThePlaceUnderItWithPressByPlace) {
  for (bool byPlace : {true, false}) {
    SCOPED_TRACE(byPlace ? "by place" : "by clip");
    swaps.reset();
    auto view = attached(byPlace);
    tap(1);
    tap(2);  // 1 and 2 trade: their pieces glide past each other, over 500 ms
    ASSERT_TRUE(view->busy());
    rt.advanceMs(150);
    tap(2);  // piece 1 nears place 2, piece 2 has left it: the press meets neither
    tap(3);  // the piece of place 3 stands still
    rt.advanceMs(2000);
    EXPECT_FALSE(view->busy());
    EXPECT_EQ(swaps.frames(), byPlace ? (Frames{2, 3, 1, 4}) : (Frames{2, 1, 3, 4}));
    EXPECT_EQ(swaps.selected(), byPlace ? 0 : 3);
    EXPECT_EQ(puzzle->child("q1")->x(), 100) << "the clips stand home";
  }
}

// Boards played on the press itself (pick and send): a press during a glide counts once, for the
// place under it at rest, as on a board played by clicks. Heard by both the piece and the board's
// panel, it was counted twice (picked, then let go) and the moves after it fell out of step.
TEST_F(QuickTapsTest, APressDuringAGlideOnABoardPlayedOnPressCountsOnceForItsPlace) {
  for (const char* event : {"press", "click"}) {
    SCOPED_TRACE(event);
    swaps.reset();
    auto view = attached(true, event);
    tap(1);
    tap(2);
    ASSERT_TRUE(view->busy());
    rt.advanceMs(150);
    tap(2);  // the place its piece has left
    tap(3);  // a piece standing still
    rt.advanceMs(2000);
    EXPECT_FALSE(view->busy());
    EXPECT_EQ(swaps.frames(), (Frames{2, 3, 1, 4}));
    EXPECT_EQ(swaps.selected(), 0);
    tap(4);  // at rest, a press picks as ever
    EXPECT_EQ(swaps.selected(), 4);
    tap(3);  // and trades, counted once though both the piece and the panel hear it
    rt.advanceMs(2000);
    EXPECT_EQ(swaps.frames(), (Frames{2, 3, 4, 1}));
    view->disarm();
  }
}

// The kit's style of quick taps (pick and send, its moves starting 200 ms after the press): a pair
// tapped while the first still waits to start or glides is played in turn as it lands.
TEST_F(QuickTapsTest, TheQuickTapsStylePlaysAPairTappedDuringAMove) {
  auto view = swapView(*level, swaps, quickTapsStyle());
  view->attach(puzzle);
  tap(1);
  tap(2);
  ASSERT_TRUE(view->busy());
  tap(3);
  rt.advanceMs(300);
  tap(4);
  rt.advanceMs(3000);
  EXPECT_FALSE(view->busy());
  EXPECT_EQ(swaps.frames(), (Frames{2, 1, 4, 3}));
}

// A press taken by place during a glide and let go once the board rests, on the piece standing
// there, is one press: its click does not count it again.
TEST_F(QuickTapsTest, APressTakenByPlaceIsNotCountedAgainByItsClick) {
  auto view = attached(true);
  tap(1);
  tap(2);
  rt.advanceMs(100);
  down(4);  // during the glide
  rt.advanceMs(1000);
  EXPECT_FALSE(view->busy());
  EXPECT_EQ(swaps.selected(), 4) << "played as the glide landed";
  up(4);  // its click, on the piece of place 4 at rest
  EXPECT_EQ(swaps.selected(), 4) << "not pressed a second time";
  tap(3);
  rt.advanceMs(1000);
  EXPECT_EQ(swaps.frames(), (Frames{2, 1, 4, 3}));
}

// Cells armed on the press itself (room 5's swap board of level 15), by place: a press during a
// glide counts once, for the place under it at rest, though the piece gliding there is another's,
// and the press after the board rests counts as ever (no click follows a press to be skipped).
TEST_F(QuickTapsTest, CellsArmedOnThePressCountEachPressOnceForItsPlace) {
  auto view = attached(true, "press");
  tap(1);
  tap(2);  // 1 and 2 trade over 500 ms
  ASSERT_TRUE(view->busy());
  rt.advanceMs(150);
  tap(2);  // piece 1 nears place 2: the press is place 2's, and once only
  rt.advanceMs(1000);
  EXPECT_FALSE(view->busy());
  EXPECT_EQ(swaps.selected(), 2) << "played as the glide landed, for the place tapped";
  tap(3);  // at rest: 2 and 3 trade
  rt.advanceMs(1000);
  EXPECT_EQ(swaps.frames(), (Frames{2, 3, 1, 4}));
  EXPECT_EQ(swaps.selected(), 0);
  tap(4);  // the press after a queued one is not lost
  EXPECT_EQ(swaps.selected(), 4);
}

// Presses on a board whose moves are instant and reported after a settle delay, at a player's pace
// and faster: each move is reported once, when its own delay is up, and the win test fires once;
// a press that moves nothing (a pick, a blocked direction) reports nothing, even when a move
// follows it within the delay.
TEST_F(BoardViewTest, EachMoveIsReportedOnceAfterItsOwnDelayWhateverPressesComeBetween) {
  // One piece on four cells in a row: n1 steps right, n2 left; the goal is the piece on q3.
  const StepLayout l{{2, 1, 1, 1}, {1, 1, 2, 1}, {{2, 0}, {3, 1}, {4, 2}, {0, 3}}, 1};
  struct Press {
    int atMs;  // from the first press
    const char* name;
  };
  using Report = std::pair<int64_t, int>;  // when (from the first press), the moves reported
  struct Case {
    const char* name;
    int settleMs;
    std::vector<Press> presses;
    std::vector<Report> reports;
    int solves;
  };
  const Case cases[] = {
      {"a pick, then each step after the delay",
       200,
       {{0, "q1"}, {300, "n1"}, {600, "n1"}},
       {{500, 1}, {800, 2}},
       1},
      {"a pick, each step a frame after it",
       200,
       {{0, "q1"}, {33, "n1"}, {600, "q2"}, {633, "n1"}},
       {{233, 1}, {833, 2}},
       1},
      {"a blocked step, then a step a frame later",
       200,
       {{0, "q1"}, {300, "n2"}, {333, "n1"}},
       {{533, 1}},
       0},
      {"the pick and both steps a frame apart",
       200,
       {{0, "q1"}, {33, "n1"}, {66, "n1"}},
       {{233, 1}, {266, 2}},
       1},
      {"a pick on an empty cell between two steps",
       200,
       {{0, "q1"}, {33, "n1"}, {66, "q4"}, {99, "n1"}},
       {{233, 1}, {299, 2}},
       1},
      {"reported at once",
       0,
       {{0, "q1"}, {33, "n1"}, {66, "n2"}, {99, "n1"}, {132, "n1"}},
       {{33, 1}, {66, 2}, {99, 3}, {132, 4}},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoardStyle style;
    style.seconds = 0;
    style.settleMs = c.settleMs;
    auto r = rig(*level, directionView, style, l, DirectionBoard::Options{.keepSelection = true});
    std::vector<Report> reports;
    int solves = 0;
    const int64_t start = rt.nowMs();
    r.view->onMove([&](int moves) { reports.push_back({rt.nowMs() - start, moves}); });
    r.view->onSolved([&] { ++solves; });
    r.view->attach(puzzle);
    for (const auto& p : c.presses) {
      rt.advanceMs(start + p.atMs - rt.nowMs());
      click(p.name);
    }
    rt.advanceMs(1000);
    EXPECT_EQ(reports, c.reports);
    EXPECT_EQ(solves, c.solves);
  }
}

TEST_F(BoardViewTest, SelectionGlowsFollowTheBoard) {
  const auto glow = glowOf(0xFFFFFF, 0.1, 7, 5);
  struct Case {
    const char* name;
    std::vector<const char*> clicks;
    std::vector<int> glowing;
  };
  const Case cases[] = {
      {"token picked", {"q1"}, {1}},
      {"token moved on keeps the trail", {"q1", "q2", "q3"}, {1, 2, 3}},
      {"token dropped", {"q1", "q4"}, {}},
  };
  for (const auto& c : cases) {
    TokenBoard b({1, 6, 6, 2}, {6, 6, 1, 2}, {{2}, {1, 3}, {2, 4}, {3}}, 6);
    BoardStyle style;
    style.seconds = 0;
    style.selectGlow = glow;
    auto view = tokenView(*level, b, style);
    view->attach(puzzle);
    for (auto* name : c.clicks) click(name);
    for (int k = 1; k <= 4; ++k) {
      bool expected = std::find(c.glowing.begin(), c.glowing.end(), k) != c.glowing.end();
      EXPECT_EQ(!cell("q" + std::to_string(k))->glows().empty(), expected) << c.name << " q" << k;
    }
  }
  // Exchanges of the later boards: both tiles glow while they wait 200 ms, then glide.
  SwapBoard swaps({2, 1, 3, 4}, {1, 2, 3, 4});
  BoardStyle style;
  style.selectGlow = glow;
  style.moveGlow = glow;
  style.glowAllMoving = true;
  style.startDelayMs = 200;
  style.raisePressed = true;
  auto view = swapView(*level, swaps, style);
  view->attach(puzzle);
  click("q1");
  EXPECT_FALSE(cell("q1")->glows().empty());
  EXPECT_EQ(puzzle->childIndex(cell("q1").get()), puzzle->numChildren() - 1) << "the pressed cell on top";
  click("q2");
  EXPECT_TRUE(level->locked);
  rt.advanceMs(150);
  EXPECT_EQ(cell("q2")->x(), 200) << "the glides wait for the start delay";
  EXPECT_FALSE(cell("q1")->glows().empty());
  EXPECT_FALSE(cell("q2")->glows().empty());
  rt.advanceMs(300);
  EXPECT_LT(cell("q2")->x(), 200);
  rt.advanceMs(400);
  EXPECT_FALSE(level->locked);
  EXPECT_TRUE(swaps.solved());
  EXPECT_TRUE(cell("q1")->glows().empty());
}

TEST_F(BoardViewTest, APickedAndSentPieceAnswersPressesGlowsAndWaitsForTheStartDelay) {
  TokenBoard b({1, 6, 6, 2}, {6, 6, 1, 2}, {{2}, {1, 3}, {2, 4}, {3}}, 6);
  auto view = tokenView(*level, b, pickAndSendStyle());
  view->attach(puzzle);
  click("q1");
  EXPECT_TRUE(cell("q1")->glows().empty()) << "a click is no press";
  puzzletest::emitOn(cell("q1"), "press");
  EXPECT_FALSE(cell("q1")->glows().empty());
  puzzletest::emitOn(cell("q2"), "press");
  rt.advanceMs(150);
  EXPECT_EQ(b.frames()[1], 6) << "the move waits for the start delay";
  rt.advanceMs(2000);
  EXPECT_EQ(b.frames()[1], 1);
}

TEST_F(BoardViewTest, ExchangeByWayOfMarksPassesEachPicksMarkThenLandsOnTheOtherHome) {
  SwapBoard swaps({2, 1, 3, 4}, {1, 2, 3, 4}, {{2}, {1}, {}, {}},
                  {.unlinkedSelects = false, .sameDrops = false});
  BoardStyle style;
  style.selectGlow = glowOf(0xFFFFFF, 1, 12, 2);
  style.waySeconds = 0.3;
  style.seconds = 0.2;
  style.ways = {{1, 2, "n1", "n2"}};  // marks at (100, 300) and (200, 300)
  auto view = swapView(*level, swaps, style);
  int solved = 0;
  view->onSolved([&] { ++solved; });
  view->attach(puzzle);
  click("q2");
  click("q3");  // not a pair: cancelled, nothing moves, both glow until the next press
  EXPECT_FALSE(view->busy());
  EXPECT_EQ(swaps.selected(), 0);
  EXPECT_FALSE(cell("q2")->glows().empty());
  EXPECT_FALSE(cell("q3")->glows().empty());
  click("q2");  // the first pick goes by the first mark, whichever end of the pair it is
  EXPECT_TRUE(cell("q3")->glows().empty());
  click("q1");
  EXPECT_TRUE(level->locked);
  rt.advanceMs(290);
  EXPECT_NEAR(cell("q2")->x(), 100, 3);
  EXPECT_NEAR(cell("q2")->y(), 300, 3);
  EXPECT_NEAR(cell("q1")->x(), 200, 3);
  EXPECT_NEAR(cell("q1")->y(), 300, 3);
  rt.advanceMs(110);
  EXPECT_TRUE(level->locked) << "input stays off between the two glides";
  EXPECT_LT(cell("q1")->y(), 300) << "then each glides on to the other's home";
  EXPECT_GT(cell("q1")->y(), 100);
  EXPECT_EQ(solved, 0);
  rt.advanceMs(150);
  EXPECT_FALSE(level->locked);
  EXPECT_EQ(cell("q1")->y(), 100);
  EXPECT_EQ(cell("q2")->x(), 200);
  EXPECT_EQ(cell("q1")->currentFrame(), 1);
  EXPECT_EQ(solved, 1);

  // A pair without marks glides straight, in `seconds` alone.
  SwapBoard free({2, 1, 3, 4}, {1, 2, 3, 4});
  auto straight = swapView(*level, free, style);
  straight->attach(puzzle);
  click("q3");
  click("q4");
  rt.advanceMs(100);
  EXPECT_EQ(cell("q3")->y(), 100);
  rt.advanceMs(150);
  EXPECT_FALSE(straight->busy());
  EXPECT_EQ(free.frames(), (Frames{2, 1, 4, 3}));
}

// A pair of a turned board exchanges in two legs: by its first marks, then on to a second pair in
// the leg's own time and easing; then both stand at home again, their pictures exchanged.
TEST_F(BoardViewTest, ExchangeInTwoLegsEndsHomeWithThePicturesExchanged) {
  RotationGroups rings({2, 1, 3, 4}, {1, 2, 3, 4}, {{1, 3}, {2, 4}});
  rings.allowExchanges({{2}, {1}, {}, {}}, {.unlinkedSelects = false, .sameDrops = true});
  BoardStyle style;
  style.waySeconds = 0.3;
  style.seconds = 0.2;
  // marks at mc1 (100, 400), mc2 (200, 400), mchit1 (600, 400), mchit2 (700, 400)
  style.ways = {{1, 2, "mc1", "mc2", "mchit1", "mchit2", 0.4, platform::ease::linear}};
  auto view = turnView(*level, rings, style);
  int solved = 0;
  view->onSolved([&] { ++solved; });
  view->attach(puzzle);
  click("q1");
  click("q2");
  rt.advanceMs(290);
  EXPECT_NEAR(cell("q1")->x(), 100, 3);
  EXPECT_NEAR(cell("q1")->y(), 400, 5);
  EXPECT_NEAR(cell("q2")->x(), 200, 3);
  rt.advanceMs(210);  // halfway through the second leg, at an even pace (a frame either way)
  EXPECT_TRUE(level->locked);
  EXPECT_NEAR(cell("q1")->x(), 350, 45);
  EXPECT_NEAR(cell("q2")->x(), 450, 45);
  EXPECT_EQ(cell("q1")->y(), 400);
  EXPECT_EQ(solved, 0);
  rt.advanceMs(250);
  EXPECT_FALSE(level->locked);
  EXPECT_EQ(cell("q1")->x(), 100);
  EXPECT_EQ(cell("q1")->y(), 100);
  EXPECT_EQ(cell("q2")->x(), 200);
  EXPECT_EQ(rings.frames(), (Frames{1, 2, 3, 4}));
  EXPECT_EQ(cell("q1")->currentFrame(), 1);
  EXPECT_EQ(solved, 1);

  // Marks of the places' own: q1 takes mc1 and mchit1 when q2 is picked first, too.
  RotationGroups again({2, 1, 3, 4}, {1, 2, 3, 4}, {{1, 3}, {2, 4}});
  again.allowExchanges({{2}, {1}, {}, {}}, {.unlinkedSelects = false, .sameDrops = true});
  style.ways[0].byPlace = true;
  view.reset();
  auto byPlace = turnView(*level, again, style);
  byPlace->attach(puzzle);
  click("q2");
  click("q1");
  rt.advanceMs(290);
  EXPECT_NEAR(cell("q1")->x(), 100, 3);
  EXPECT_NEAR(cell("q2")->x(), 200, 3);
  rt.advanceMs(210);
  EXPECT_NEAR(cell("q1")->x(), 350, 45);
  rt.advanceMs(250);
  EXPECT_EQ(again.frames(), (Frames{1, 2, 3, 4}));
}

// A first pick's partners glow with it; a refused pair puts every glow out where the style says.
TEST_F(BoardViewTest, PartnersOfThePickGlowAndARefusedPairCanPutAllOut) {
  struct Case {
    const char* name;
    bool partners, refusedGlows;
    std::vector<const char*> clicks;
    std::vector<int> glowing;
  };
  const Case cases[] = {
      {"partners of a middle pick", true, false, {"q2"}, {1, 2, 3}},
      {"partners of an end pick", true, false, {"q4"}, {3, 4}},
      {"refused, all out", true, false, {"q2", "q4"}, {}},
      {"exchanged, all out", true, false, {"q2", "q3"}, {}},
      {"refused, the pair keeps its glow", false, true, {"q2", "q4"}, {2, 4}},
      {"the pick alone", false, true, {"q2"}, {2}},
  };
  for (const auto& c : cases) {
    SwapBoard b({1, 2, 3, 4}, {4, 3, 2, 1}, {{2}, {1, 3}, {2, 4}, {3}}, {.unlinkedSelects = false});
    BoardStyle style;
    style.seconds = 0;
    style.selectGlow = glowOf(0x00FFFF, 1, 7, 2);
    style.glowPartners = c.partners;
    style.refusedGlows = c.refusedGlows;
    auto view = swapView(*level, b, style);
    view->attach(puzzle);
    for (auto* name : c.clicks) click(name);
    for (int k = 1; k <= 4; ++k) {
      const bool expected = std::find(c.glowing.begin(), c.glowing.end(), k) != c.glowing.end();
      EXPECT_EQ(!cell("q" + std::to_string(k))->glows().empty(), expected) << c.name << " q" << k;
    }
  }
}

// With a glow of their own, the partners glow apart from the pick, which keeps the select glow;
// the pick let go by a tap elsewhere puts them all out.
TEST_F(BoardViewTest, APickStandsOutAmongItsPartnersGlowingApart) {
  SwapBoard b({1, 2, 3, 4}, {4, 3, 2, 1}, {{2}, {1, 3}, {2, 4}, {3}}, {.unlinkedSelects = false});
  BoardStyle style;
  style.seconds = 0;
  style.selectGlow = glowOf(0xFFE070, 1, 12, 4);
  style.partnerGlow = glowOf(0x00FFFF, 1, 6, 2);
  style.glowPartners = true;
  style.refusedGlows = false;
  auto view = swapView(*level, b, style);
  view->attach(puzzle);
  auto colour = [this](int k) {
    const auto& g = cell("q" + std::to_string(k))->glows();
    return g.empty() ? 0u : g.front().colour;
  };
  click("q2");
  EXPECT_EQ(colour(2), 0xFFE070u);
  EXPECT_EQ(colour(1), 0x00FFFFu);
  EXPECT_EQ(colour(3), 0x00FFFFu);
  EXPECT_EQ(colour(4), 0u);
  click("q4");
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(colour(k), 0u) << "q" << k;
}

TEST_F(BoardViewTest, DraggedPieceLandsOnItsPlaceOrGlidesHome) {
  DragBoard board({0, 0}, {1, 2}, {1, 2});
  DragStyle style;
  style.homes = "";
  auto view = std::make_unique<DragView>(*level, board, style);
  int solved = 0;
  view->onSolved([&] { ++solved; });
  view->attach(puzzle);
  auto& in = rt.input();
  struct Drop {
    int piece;
    double x, y;  // where the pointer lets go
    int place;    // where the board has the piece then (0: home again)
  };
  // Place 1 stands at 600, place 2 at 700: piece 1 dropped on place 2 misses, its own place takes it.
  const Drop drops[] = {{1, 720, 420, 0}, {1, 620, 420, 1}, {1, 720, 420, 1}, {2, 720, 420, 2}};
  for (const auto& d : drops) {
    double from = 100.0 * d.piece + 20;
    in.pointerDown(from, 420);
    in.pointerMove(d.x, d.y);
    in.pointerUp(d.x, d.y);
    rt.advanceMs(600);
    EXPECT_EQ(board.placeOf(d.piece), d.place) << "piece " << d.piece << " at " << d.x;
    EXPECT_EQ(cell("mc" + std::to_string(d.piece))->x(), 100.0 * d.piece) << "back on its marker";
  }
  EXPECT_EQ(cell("mc1")->currentFrame(), 2);
  EXPECT_EQ(cell("mchit1")->currentFrame(), 1);
  EXPECT_EQ(solved, 1);

  DragBoard other({0, 0}, {1, 2}, {1, 2}, {false, false});
  EXPECT_EQ(other.drop(2, {2, 1}), 1) << "any empty place: the lowest-numbered overlap wins";
  view = std::make_unique<DragView>(*level, other, style);
  view->attach(puzzle);
  in.pointerDown(220, 420);
  in.pointerMove(400, 200);
  in.pointerLeaveWindow();
  rt.advanceMs(600);
  EXPECT_EQ(view->held(), 0);
  EXPECT_EQ(cell("mc2")->x(), 200) << "leaving the window sends the piece home";

  // Cells that are the pieces: a picture dragged onto an empty cell moves there; the cell goes home.
  DragBoard::Options cellsMode;
  cellsMode.emptyFrame = 6;
  DragBoard cells({3, 6, 5, 6}, {6, 3, 0, 0}, {}, cellsMode);
  DragStyle cs;
  cs.places = "q";
  cs.homes = "";
  cs.cellsArePieces = true;
  cs.testAfterGlide = true;
  view = std::make_unique<DragView>(*level, cells, cs);
  solved = 0;
  view->onSolved([&] { ++solved; });
  view->attach(puzzle);
  const Drop moves[] = {{2, 120, 120, 0}, {1, 320, 120, 0}, {1, 220, 120, 0}};
  const Frames after[] = {{3, 6, 5, 6}, {3, 6, 5, 6}, {6, 3, 5, 6}};
  for (size_t i = 0; i < 3; ++i) {
    in.pointerDown(100.0 * moves[i].piece + 20, 120);
    in.pointerMove(moves[i].x, moves[i].y);
    in.pointerUp(moves[i].x, moves[i].y);
    EXPECT_EQ(solved, 0) << "the win test waits for the glide home";
    rt.advanceMs(600);
    EXPECT_EQ(cells.frames(), after[i])
        << "drop " << i << ": an empty cell, an occupied cell, an empty target";
    EXPECT_EQ(cell("q" + std::to_string(moves[i].piece))->x(), 100.0 * moves[i].piece);
  }
  EXPECT_EQ(cell("q2")->currentFrame(), 3);
  EXPECT_EQ(solved, 1);
}

TEST_F(BoardViewTest, ATapOnADraggedPieceShowsTheTapSignAWhileAndADragDoesNot) {
  DragBoard board({0, 0}, {1, 2}, {1, 2});
  DragStyle style;
  style.homes = "";
  style.tapSign = "tapwords";
  auto view = std::make_unique<DragView>(*level, board, style);
  view->attach(puzzle);
  auto sign = cell("tapwords");
  sign->setVisible(false);
  auto& in = rt.input();
  struct Release {
    const char* what;
    double x, y;  // where the pointer lets go of piece 1, pressed at 120, 420
    bool shown;
  };
  // Piece 1's own place stands at 600.
  const Release releases[] = {{"a tap", 120, 420, true},
                              {"a tap that wobbles a little", 125, 424, true},
                              {"a drag that misses every place", 400, 200, false},
                              {"a drag onto its place", 620, 420, false}};
  for (const auto& r : releases) {
    in.pointerDown(120, 420);
    in.pointerMove(r.x, r.y);
    in.pointerUp(r.x, r.y);
    EXPECT_EQ(sign->visible(), r.shown) << r.what;
    rt.advanceMs(engine::REFUSED_MS + 100);
    EXPECT_FALSE(sign->visible()) << r.what << ": the sign goes again";
  }
  EXPECT_EQ(board.placeOf(1), 1);
}

// A token board's press that drops the selection without a move says so a while; a move, a pick
// or a press with nothing picked does not.
TEST_F(BoardViewTest, APressThatDropsATokenWithoutAMoveShowsTheDropSign) {
  struct Case {
    const char* what;
    std::vector<const char*> clicks;
    bool shown;
  };
  // Token 1 on q1, linked to q2 alone; q3 is empty and unlinked to q1.
  const Case cases[] = {{"an empty place with no link", {"q1", "q3"}, true},
                        {"a move along a link", {"q1", "q2"}, false},
                        {"a pick", {"q1"}, false},
                        {"an empty place with nothing picked", {"q3"}, false}};
  for (const auto& c : cases) {
    TokenBoard b({1, 6, 6, 2}, {6, 6, 1, 2}, {{2}, {1, 3}, {2, 4}, {3}}, 6);
    BoardStyle style;
    style.seconds = 0;
    style.dropSign = "tapwords";
    auto view = tokenView(*level, b, style);
    view->attach(puzzle);
    auto sign = cell("tapwords");
    sign->setVisible(false);
    for (auto* name : c.clicks) click(name);
    EXPECT_EQ(sign->visible(), c.shown) << c.what;
    rt.advanceMs(engine::REFUSED_MS + 100);
    EXPECT_FALSE(sign->visible()) << c.what << ": the sign goes again";
  }
}

// A turn the board's rule refuses says so a while and moves nothing; a turn it allows does not.
TEST_F(BoardViewTest, ATurnTheRuleRefusesShowsTheRefusedSign) {
  struct Case {
    const char* what;
    const char* button;
    bool shown;
  };
  // Group 1 turns only while its last place shows piece 4, group 2 has no such rule.
  const Case cases[] = {{"a refused turn", "n1", true}, {"an allowed turn", "n2", false}};
  for (const auto& c : cases) {
    RotationGroups ring({1, 2, 3, 4}, {4, 1, 2, 3}, {{1, 2, 3}, {1, 2}});
    ring.turnWhen([](const RotationGroups& r, int group, bool) { return group != 1 || r.frame(3) == 4; });
    BoardStyle style;
    style.seconds = 0;
    style.refusedSign = "tapwords";
    auto view = turnView(*level, ring, style);
    view->attach(puzzle);
    auto sign = cell("tapwords");
    sign->setVisible(false);
    const Frames before = ring.frames();
    click(c.button);
    EXPECT_EQ(sign->visible(), c.shown) << c.what;
    EXPECT_EQ(ring.frames() == before, c.shown) << c.what << ": only a refused turn leaves the board as it was";
    rt.advanceMs(engine::REFUSED_MS + 100);
    EXPECT_FALSE(sign->visible()) << c.what << ": the sign goes again";
  }
}

TEST_F(BoardViewTest, GeometricSlideStopsShortOfTheWallOrIsCancelled) {
  GeometricSlide slide(
      [this](std::function<void()> fn) { return rt.onEnterFrame(level->owner(), std::move(fn)); },
      [this](uint64_t id) { rt.removeEnterFrame(id); });
  auto mover = cell("q1");
  std::optional<std::pair<bool, int>> result;
  ASSERT_TRUE(slide.slide(mover, 7, 0, {cell("q2"), cell("q3")}, [&](bool arrived, int steps) {
    result = {arrived, steps};
  }));
  EXPECT_FALSE(slide.slide(mover, 7, 0, {}, nullptr)) << "one slide at a time";
  rt.advanceFrames(30);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->first);
  EXPECT_LT(mover->x() + 40, 200.0 + 0.001) << "the last step is taken back";
  EXPECT_GT(mover->x() + 40 + 7, 200.0) << "and it stands within one step";
  EXPECT_FALSE(slide.running());

  result.reset();
  ASSERT_TRUE(slide.slide(mover, -5, 0, {}, [&](bool arrived, int steps) { result = {arrived, steps}; }));
  rt.advanceFrames(3);
  slide.cancel();
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->first);
  EXPECT_EQ(result->second, 3);
}

TEST_F(BoardViewTest, GeometricSlideGoesTheWayOfItsDirectionButton) {
  GeometricSlide slide(
      [this](std::function<void()> fn) { return rt.onEnterFrame(level->owner(), std::move(fn)); },
      [this](uint64_t id) { rt.removeEnterFrame(id); });
  auto mover = cell("q1");
  // Up, right, down, left: two frames of 5 px each way.
  const std::pair<double, double> moved[4] = {{0, -10}, {10, 0}, {0, 10}, {-10, 0}};
  for (int d = 1; d <= 4; ++d) {
    const double x = mover->x(), y = mover->y();
    ASSERT_TRUE(slide.slideToward(mover, d, 5, {}, nullptr)) << d;
    rt.advanceFrames(2);
    slide.cancel();
    EXPECT_EQ(mover->x() - x, moved[d - 1].first) << d;
    EXPECT_EQ(mover->y() - y, moved[d - 1].second) << d;
  }
  EXPECT_FALSE(slide.slideToward(mover, 0, 5, {}, nullptr));
  EXPECT_FALSE(slide.slideToward(mover, 5, 5, {}, nullptr));
  EXPECT_FALSE(slide.running());
}

}  // namespace

// Clips moving together: each to its own end, `then` once after the last; a stop or a new start
// drops what moves and its `then`; nothing to move (or no time) ends at once.
TEST_F(BoardViewTest, MotionMovesItsPartsTogetherAndEndsOnce) {
  using platform::TweenProp;
  Motion motion(*level);
  int ended = 0;
  motion.start({{cell("q1"), {{TweenProp::X, 300}, {TweenProp::Y, 200}}},
                {cell("n1"), {{TweenProp::Rotation, 30}}},
                {nullptr, {{TweenProp::X, 5}}}},
               0.5, platform::ease::quadOut, [&] { ++ended; });
  EXPECT_TRUE(motion.busy());
  rt.advanceMs(250);
  EXPECT_GT(cell("q1")->x(), 100);
  EXPECT_LT(cell("q1")->x(), 300);
  EXPECT_GT(cell("n1")->rotation(), 0);
  EXPECT_EQ(ended, 0);
  rt.advanceMs(300);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(motion.busy());
  EXPECT_EQ(cell("q1")->x(), 300);
  EXPECT_EQ(cell("q1")->y(), 200);
  EXPECT_EQ(cell("n1")->rotation(), 30);

  // Stopped halfway: the parts stay where they are and `then` never runs.
  motion.start({{cell("q2"), {{TweenProp::X, 400}}}}, 0.5, platform::ease::quadOut, [&] { ended += 10; });
  rt.advanceMs(250);
  motion.stop();
  const double halfway = cell("q2")->x();
  rt.advanceMs(500);
  EXPECT_EQ(cell("q2")->x(), halfway);
  EXPECT_EQ(ended, 1);

  // A new start drops the motion before it: only the last `then` runs.
  motion.start({{cell("q3"), {{TweenProp::X, 0}}}}, 0.5, platform::ease::quadOut, [&] { ended += 100; });
  rt.advanceMs(100);
  motion.start({{cell("q4"), {{TweenProp::Y, 0}}}}, 0.5, platform::ease::quadOut, [&] { ended += 1000; });
  rt.advanceMs(600);
  EXPECT_EQ(ended, 1001);

  // Nothing that moves, or no time: the ends at once.
  motion.start({}, 0.5, platform::ease::quadOut, [&] { ended = -1; });
  EXPECT_EQ(ended, -1);
  motion.start({{cell("q4"), {{TweenProp::X, 7}}}}, 0, platform::ease::quadOut, [&] { ended = -2; });
  EXPECT_EQ(ended, -2);
  EXPECT_EQ(cell("q4")->x(), 7);
  EXPECT_FALSE(motion.busy());
}
