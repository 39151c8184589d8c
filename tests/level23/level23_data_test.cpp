// Level 23's tables: every flag the description names is a key of the level's record, the press
// panels take their answers by the last-character rule (with zoom48's two-digit quirk), and the
// slots of main8 take the Diamonds in order only.
#include "levels/level23/level23_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/conditions.h"
#include "engine/level_save.h"
#include "levels/level23/agamecontainer23.h"
#include "levels/level_names.h"
#include "support/level_tables.h"
#include "support/record_families.h"
#include "support/tap_presses.h"

namespace level23test {
namespace {

using namespace levels::level23;

std::vector<std::string> names(const std::string& prefix, std::initializer_list<int> ks) {
  std::vector<std::string> out;
  for (int k : ks) out.push_back(levels::n(prefix, k));
  return out;
}

const engine::arms::TapSequence& panel(int k) {
  for (const auto& t : tapRows())
    if (t.n == k) return t.seq;
  throw std::out_of_range("no panel " + std::to_string(k));
}

TEST(Level23Data, EveryFlagTheDescriptionNamesIsAKeyOfItsRecord) {
  levels::level23::Agamecontainer23 level;
  const auto record = testsupport::levelRecord(LEVEL);
  ASSERT_TRUE(record);
  auto families = testsupport::engineKeyFamilies(SLOT_COUNT);
  families.insert(families.end(), record->families.begin(), record->families.end());
  std::string outside;
  for (const auto& [flag, where] : testsupport::namedFlags(level))
    if (!testsupport::inFamilies(families, flag)) outside += flag + " in " + where + "\n";
  EXPECT_EQ(outside, "");
  // The keys a full play must write are named by the tables that write them.
  const auto set = testsupport::setFlags(level);
  for (const char* key : {"obj1_taken", "obj22_taken", "puzzlesolved77", "i22_hit", "new_var8"})
    EXPECT_TRUE(set.count(key)) << key;
}

TEST(Level23Data, ThePanelsCompareEachPressByItsLastCharacter) {
  struct Case {
    int panel;
    std::vector<std::string> presses;
    int failsAt;
    bool completes;
  };
  const std::vector<Case> cases = {
      {4, names("q", {1, 5, 2, 4, 3, 6}), 0, true},
      {4, names("q", {1, 5, 1}), 3, false},
      {13, names("q", {3, 5, 7, 9}), 0, true},
      {13, names("q", {3, 7}), 2, false},
      {19, names("q", {2, 6, 5, 3, 1, 4}), 0, true},
      {23, names("q", {2, 4, 1, 3}), 0, true},
      {40, names("q", {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4}), 0, true},
      {40, names("q", {1, 1, 1, 1, 1, 1}), 6, false},
      {48, names("q", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 0, true},
      // q1 as the tenth press meets the "1" of "q10": it passes, and the entry is no longer the
      // answer's start: "q11" still meets a "1", "q12" then fails.
      {48, names("q", {1, 2, 3, 4, 5, 6, 7, 8, 9, 1}), 0, false},
      {48, names("q", {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 11, 12}), 12, false},
  };
  for (const auto& c : cases) {
    const auto [failed, done] = testsupport::tapPresses(panel(c.panel), c.presses);
    EXPECT_EQ(failed, c.failsAt) << "panel " << c.panel << ", " << c.presses.size() << " presses";
    EXPECT_EQ(done, c.completes) << "panel " << c.panel << ", " << c.presses.size() << " presses";
  }
}

TEST(Level23Data, TheSlotsOfMain8TakeTheDiamondsInOrderOnly) {
  const auto drops = dropRules();
  auto slotRule = [&drops](int k) -> const engine::DropRule& {
    for (const auto& r : drops)
      if (r.view == "main8" && r.target == levels::n("m8.n", k)) return r;
    throw std::out_of_range("no slot " + std::to_string(k));
  };
  for (int k = 1; k <= 5; ++k) {
    auto items = slotRule(k).items;
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, DIAMONDS) << "slot " << k;
  }
  // With the first k slots filled only slot k + 1 takes a Diamond.
  for (int filled = 0; filled <= 5; ++filled) {
    engine::LevelSave save;
    for (int k = 1; k <= filled; ++k) save.set(levels::n("i", 17 + k, "_hit"));
    for (int k = 1; k <= 5; ++k) {
      const auto& r = slotRule(k);
      const bool takes = !save.flag(r.flag) && engine::condHolds(save, r.guard);
      EXPECT_EQ(takes, k == filled + 1) << filled << " filled, slot " << k;
    }
  }
}

TEST(Level23Data, TheNineTilesStopOnceEveryTileIsPressed) {
  struct Case {
    std::vector<int> presses;
    int disarmedAt;  // the press after which the tiles stop answering, 0 for none
  };
  const std::vector<Case> cases = {
      {{3, 5, 7, 9}, 0},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 9},
      {{1, 2, 4, 6, 8, 3, 5, 7}, 0},
      {{3, 5, 7, 9, 1, 1, 2, 4, 6, 8}, 10},
  };
  for (const auto& c : cases) {
    NineTiles t;
    int at = 0;
    for (size_t i = 0; i < c.presses.size(); ++i)
      if (t.press(c.presses[i]) && !at) at = int(i) + 1;
    EXPECT_EQ(at, c.disarmedAt) << c.presses.size() << " presses";
  }
  // A pressed tile shows its own frame, a plain one its pressed look; once stopped, a press
  // changes nothing.
  NineTiles t;
  t.press(1);
  t.press(3);
  EXPECT_EQ(t.frames, (std::vector<int>{3, 1, 2, 1, 1, 1, 1, 1, 1}));
  for (int k : {2, 4, 5, 6, 7, 8, 9}) t.press(k);
  ASSERT_TRUE(t.disarmed);
  const auto shown = t.frames;
  t.press(2);
  EXPECT_EQ(t.frames, shown);
  EXPECT_EQ(NineTiles::flagOf(1), "i30_hit");
  EXPECT_EQ(NineTiles::flagOf(9), "i38_hit");
}

TEST(Level23Data, TheCardsMatchOnlyTwoDifferentCardsOfOnePair) {
  using Turn = MemoryCards::Turn;
  struct Case {
    const char *a, *b;
    Turn second;
  };
  const Case cases[] = {{"s3", "n3", Turn::Match},
                        {"n3", "s3", Turn::Match},
                        {"s3", "s4", Turn::Mismatch},
                        {"s3", "s3", Turn::Mismatch},
                        {"n1", "s5", Turn::Mismatch}};
  for (const auto& c : cases) {
    MemoryCards m;
    EXPECT_EQ(m.press(c.a), Turn::First);
    EXPECT_EQ(m.press(c.b), c.second) << c.a << " " << c.b;
    EXPECT_EQ(m.turned, 0);  // every second press ends the attempt
  }
  // A mismatch turns every card down, matched pairs too; a matched card still takes part.
  MemoryCards m;
  m.press("s1");
  ASSERT_EQ(m.press("n1"), Turn::Match);
  m.matched(1);
  EXPECT_EQ(m.frames[0], 3);
  EXPECT_EQ(m.frames[5], 3);
  m.press("s2");
  ASSERT_EQ(m.press("s1"), Turn::Mismatch);
  m.faceDown();
  EXPECT_EQ(m.frames, std::vector<int>(10, 1));
  for (int k = 1; k <= 5; ++k) {
    m.press(levels::n("n", k));
    ASSERT_EQ(m.press(levels::n("s", k)), Turn::Match);
    m.matched(k);
    EXPECT_EQ(m.solved(), k == 5);
  }
}

TEST(Level23Data, TheMazeMarkerStopsShortOfWallsAndFindsTheExit) {
  // A marker 10 wide at x = 100 (its right edge 105), on y = 50; walls and the exit as columns.
  auto columns = [](double wall, double exit) {
    return [wall, exit](double px, double) {
      if (px == wall) return MazePoint::Wall;
      if (px == exit) return MazePoint::Exit;
      return MazePoint::Open;
    };
  };
  struct Case {
    const char* what;
    MazeHeld held;
    int speed;
    double wall, exit;
    double h;
    bool exit_;
  };
  const Case cases[] = {
      {"open to the right", {.right = true}, MAZE_SPEED, 0, 0, 5, false},
      {"a wall 3 px beyond the edge", {.right = true}, MAZE_SPEED, 108, 0, 2, false},
      {"the wall next ahead", {.right = true}, MAZE_SPEED, 106, 0, 0, false},
      {"a wall at offset 0", {.right = true}, MAZE_SPEED, 105, 0, -1, false},
      {"after the reset", {.right = true}, MAZE_SPEED_AFTER_RESET, 0, 0, 3, false},
      {"the exit ahead", {.right = true}, MAZE_SPEED, 0, 107, 5, true},
      {"the wall before the exit", {.right = true}, MAZE_SPEED, 106, 107, 0, false},
      {"a wall to the left at offset 0", {.left = true}, MAZE_SPEED, 95, 0, 1, false},
      {"a wall 2 px to the left", {.left = true}, MAZE_SPEED, 93, 0, -1, false},
  };
  for (const auto& c : cases) {
    const auto step = mazeStep(100, 50, 105, 10, c.speed, c.held, columns(c.wall, c.exit));
    EXPECT_EQ(step.h, c.h) << c.what;
    EXPECT_EQ(step.v, 0) << c.what;
    EXPECT_EQ(step.exit, c.exit_) << c.what;
  }
  // Up and down probe from half the width above and below.
  auto rows = [](double py) {
    return [py](double, double y) { return y == py ? MazePoint::Wall : MazePoint::Open; };
  };
  EXPECT_EQ(mazeStep(100, 50, 105, 10, 5, {.up = true}, rows(42)).v, -2);
  EXPECT_EQ(mazeStep(100, 50, 105, 10, 5, {.down = true}, rows(58)).v, 2);
  EXPECT_EQ(mazeStep(100, 50, 105, 10, 5, {}, rows(58)).v, 0);
}

// Three balls in columns under their goals, the blocks and walls out of their way: the ball-run
// model on boxes of its own.
BallRun smallRun() {
  BallRun r;
  r.balls = {{0, 100, 10, 10}, {100, 100, 10, 10}, {200, 100, 10, 10}};
  r.goals = {{0, 80, 10, 10}, {200, 80, 10, 10}, {100, 80, 10, 10}};  // g1, g2, g3
  r.zones = {{13, {0, 85, 10, 2}}, {15, {100, 85, 10, 2}}, {14, {200, 85, 10, 2}}};
  for (int k = 0; k < 6; ++k) r.blocks.push_back({500.0 + 50 * k, 500, 10, 10});
  r.walls = {{900, 0, 5, 5}, {910, 0, 5, 5}, {920, 0, 5, 5}, {930, 0, 5, 5}};
  r.setUp();
  return r;
}

// Releases a ball and rolls it until something happens: the event and the frames it took.
std::pair<BallRun::Event, int> rollOut(BallRun& r, int ball) {
  EXPECT_TRUE(r.release(ball));
  auto e = BallRun::Event::None;
  int frames = 0;
  while (e == BallRun::Event::None && frames < 50) e = r.rollFrame(), ++frames;
  return {e, frames};
}

TEST(Level23Data, TheBallsRollToTheirGoalsAndABlockInTheWayResetsTheBoard) {
  using Event = BallRun::Event;
  BallRun r = smallRun();
  EXPECT_EQ(rollOut(r, 1), std::pair(Event::Goal, 3));
  EXPECT_TRUE(r.hidden[0]);
  EXPECT_EQ(r.markers, (std::vector<int>{2, 1, 1}));
  EXPECT_TRUE(r.arrived[2]);  // ball 1 sets the third goal flag
  EXPECT_EQ(rollOut(r, 2), std::pair(Event::Goal, 3));
  EXPECT_EQ(r.markers, (std::vector<int>{2, 1, 2}));
  EXPECT_EQ(rollOut(r, 3), std::pair(Event::Solved, 3));

  // A block on ball 2's way: the touch resets every ball, those at their goals too.
  BallRun b = smallRun();
  b.blocks[0] = b.blockHome[0] = {100, 88, 10, 5};
  EXPECT_EQ(rollOut(b, 1).first, Event::Goal);
  EXPECT_EQ(rollOut(b, 2), std::pair(Event::Reset, 2));
  EXPECT_EQ(b.markers, (std::vector<int>{1, 1, 1}));
  EXPECT_FALSE(b.hidden[0]);
  EXPECT_EQ(b.balls[0].y, 100);
  EXPECT_FALSE(b.arrived[2]);

  // A block standing on a ball that waits at its start, off every lane that rolls: the next roll
  // of any ball resets the board, as the board's rule says.
  BallRun c = smallRun();
  c.blocks[3] = c.blockHome[3] = {200, 104, 10, 5};
  EXPECT_EQ(rollOut(c, 1), std::pair(Event::Reset, 1));
  EXPECT_FALSE(c.hidden[0]);
}

TEST(Level23Data, TheBallsTurnAtTheirZones) {
  BallRun r = smallRun();
  r.zones[1] = {0, 80, 10, 2};  // ball 1 turns right here
  r.zones.erase(13);
  ASSERT_TRUE(r.release(1));
  for (int f = 0; f < 4; ++f) r.rollFrame();
  EXPECT_EQ(r.dir[0], 2);
  r.rollFrame();
  EXPECT_EQ(r.balls[0].x, 5);
  EXPECT_FALSE(r.release(2));  // one ball rolls at a time
}

TEST(Level23Data, TheBlocksSlideAlongTheirAxisUntilAWallOrABlock) {
  using Event = BallRun::Event;
  struct Case {
    int block, direction;
    double startX, wallX;
    bool takes;
    double endX;
  };
  const Case cases[] = {
      {2, 2, 500, 523, true, 510},   // three steps, the third taken back
      {2, 2, 513, 523, true, 513},   // beside the wall: the first step taken back
      {2, 4, 500, 470, true, 475},   // leftwards
      {1, 2, 500, 523, false, 500},  // block 1 slides up and down only
  };
  for (const auto& c : cases) {
    BallRun r = smallRun();
    r.blocks[size_t(c.block - 1)] = {c.startX, 700, 10, 10};  // a row of its own
    r.walls[0] = {c.wallX, 700, 5, 10};
    ASSERT_EQ(r.slide(c.block, c.direction), c.takes) << c.block << " to " << c.direction;
    Event e = Event::None;
    for (int f = 0; f < 50 && c.takes && e == Event::None; ++f) e = r.slideFrame();
    if (c.takes) {
      EXPECT_EQ(e, Event::Stopped);
    }
    EXPECT_EQ(r.blocks[size_t(c.block - 1)].x, c.endX) << c.block << " from " << c.startX;
  }
  // Another block stops a slide as a wall does.
  BallRun r = smallRun();
  r.blocks[1] = {500, 700, 10, 10};
  r.blocks[3] = {520, 700, 10, 10};
  ASSERT_TRUE(r.slide(2, 2));
  while (r.slideFrame() == Event::None) {
  }
  EXPECT_EQ(r.blocks[1].x, 510);
}

// A block slid onto a ball waiting on its lane sends the whole board back, as the rule under the
// board says; a ball gone into its hole is no longer there to touch.
TEST(Level23Data, ABlockSlidOntoAWaitingBallResetsTheBoard) {
  using Event = BallRun::Event;
  for (bool inHole : {false, true}) {
    SCOPED_TRACE(inHole ? "in its hole" : "waiting");
    BallRun r = smallRun();
    // Block 2 in ball 2's row, left of it; ball 1 already home in its hole.
    r.blocks[1] = {70, 100, 10, 10};
    r.blockHome = r.blocks;
    ASSERT_EQ(rollOut(r, 1).first, Event::Goal);
    if (inHole) r.hidden[1] = true;
    ASSERT_TRUE(r.slide(2, 2));
    // Ten steps take it past ball 2's place, short of ball 3's.
    Event e = Event::None;
    for (int f = 0; f < 10 && e == Event::None; ++f) e = r.slideFrame();
    EXPECT_EQ(e, inHole ? Event::None : Event::Reset);
    if (inHole) continue;
    EXPECT_EQ(r.blocks[1].x, 70);
    EXPECT_FALSE(r.hidden[0]);
    EXPECT_EQ(r.markers, (std::vector<int>{1, 1, 1}));
  }
}

}  // namespace
}  // namespace level23test
