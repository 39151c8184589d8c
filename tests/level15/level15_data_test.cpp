// Level 15's tables: the boards of the skippable puzzles take the moves their puzzles are known to
// need, the symbol frame accepts the four turns of its arrangement by kind and nothing else, the
// crane's buckets keep their records as the puzzle says, and the swap and token boards answer
// presses as their puzzles do; the boards' grooves meet only the places they join, the token board
// and its goal draw its links with their one-way heads, the wood piece shows its code long enough
// to read, and what the close-ups draw lying on a neighbour is what the controller hides once taken.
#include "levels/level15/level15_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/puzzles/rotation_groups.h"
#include "levels/level15/agamecontainer15.h"
#include "platform/core/runtime.h"
#include "support/board_includes.h"
#include "support/clue_room.h"
#include "support/package_text.h"

namespace level15test {
namespace {

using namespace levels::level15;
namespace pz = engine::puzzles;

using testsupport::replayInclude;

TEST(Level15Data, TheBoardsTakeTheMovesTheirPuzzlesNeed) {
  // 62 in exactly the move challenge's limit; 63 fills its eight empty goal places one drop each.
  const std::pair<const char*, int> fewest[] = {
      {"level15.puzz61", 17}, {"level15.puzz62", MOVES_62}, {"level15.puzz63", 8}, {"level15.puzz82", 27}};
  for (const auto& [name, moves] : fewest) EXPECT_EQ(replayInclude(name), std::make_pair(moves, true)) << name;
  // The rings' way is one found by the solver: it must solve the board, with turns enough to spare
  // inside the timed challenge (each turn glides half a second).
  const auto [turns, solved] = replayInclude("level15.puzz64");
  EXPECT_TRUE(solved);
  EXPECT_LT(turns * 0.5, SECONDS_64 / 2.0) << turns;
  auto slide = slideBoard61();
  EXPECT_TRUE(pz::linksValid(slide.links, int(slide.start.size())));
  // 82's paths all go both ways but one: a token may go from cell 3 to 17, not back.
  auto tokens = tokenBoard82();
  EXPECT_FALSE(pz::linksValid(tokens.links, 20));
  EXPECT_TRUE(pz::linksInRange(tokens.links, 20));
}

TEST(Level15Data, TheRingsLinksJoinTheRingsNextToEachOther) {
  auto l = ringBoard64();
  ASSERT_EQ(l.groups.size(), 13u);
  pz::RotationGroups b(l.start, l.goal, l.groups);
  // A turn of ring 1 moves every colour one place on; a link exchanges its two places.
  b.rotate(1);
  EXPECT_EQ(b.frame(2), l.start[0]);
  EXPECT_EQ(b.frame(1), l.start[7]);
  b.rotate(1);
  for (int k = 0; k < 6; ++k) b.rotate(1);
  EXPECT_EQ(b.frames(), l.start) << "eight turns restore a ring";
  b.rotate(2);
  EXPECT_EQ(b.frame(3), l.start[14]);
  EXPECT_EQ(b.frame(15), l.start[2]);
  for (int c = 1; c <= 3; ++c)
    EXPECT_EQ(std::count(l.start.begin(), l.start.end(), c), 16) << "colour " << c;
}

TEST(Level15Data, TheSymbolFrameTakesAnyQuarterTurnOfItsKinds) {
  // Symbols by kind: A 6, 10, 11, 12; B 5, 8, 9; C 4; none 1, 2, 3, 7.
  auto frame = [](std::vector<int> ring) {
    pz::Frames f = dragStart63();
    for (int i = 0; i < 8; ++i) f[size_t(RING_63[i] - 1)] = ring[size_t(i)];
    return f;
  };
  struct Case {
    std::vector<int> ring;  // clockwise from the top left corner
    bool wins;
    const char* why;
  };
  const Case cases[] = {
      {{6, 5, 8, 9, 10, 11, 4, 12}, true, "the first arrangement"},
      {{12, 9, 5, 8, 6, 10, 4, 11}, true, "any symbol of a kind takes its place"},
      {{4, 6, 10, 5, 8, 9, 11, 12}, true, "one quarter turn"},
      {{6, 10, 4, 11, 12, 5, 8, 9}, true, "the half turn"},
      {{5, 8, 6, 10, 4, 11, 12, 9}, true, "the third quarter turn"},
      {{5, 6, 8, 9, 10, 11, 4, 12}, false, "two places exchanged"},
      {{4, 5, 8, 9, 10, 11, 6, 12}, false, "kinds A and C exchanged"},
      {{6, 5, 8, 9, 10, 11, 4, 7}, false, "symbol 7 belongs nowhere"},
      {{6, 5, 8, 9, 10, 11, 4, EMPTY_63}, false, "a place still empty"},
  };
  for (const auto& c : cases) EXPECT_EQ(dragGoal63(frame(c.ring)), c.wins) << c.why;

  // A drag fills the lowest-numbered empty place under it and empties its own.
  auto b = makeDragBoard63();
  EXPECT_EQ(b.moveContent(6, {3, 15, 13}), 13);
  EXPECT_EQ(b.frame(13), 6);
  EXPECT_EQ(b.frame(6), EMPTY_63);
  EXPECT_EQ(b.moveContent(6, {14}), 0) << "an empty place drags nothing";
  EXPECT_EQ(b.moveContent(13, {6}), 6) << "a symbol goes back to any empty place";
}

TEST(Level15Data, EachBucketKeepsItsOwnRecordOfItsFourPieces) {
  struct Case {
    int bucket;
    std::vector<int> drops;
    bool complete;
    const char* why;
  };
  const Case cases[] = {
      {1, {3, 4, 11, 10}, true, "its four pieces"},
      {2, {5, 12, 6, 9}, true, "in any order"},
      {1, {3, 4, 1, 11, 10}, false, "a wrong piece clears the record"},
      {1, {3, 4, 11, 10, 1}, true, "a wrong piece after completion leaves it complete"},
      {1, {5, 3, 4, 11, 10}, true, "a piece of the other bucket is wrong here"},
      {2, {5, 5, 12, 6}, false, "three of four"},
  };
  for (const auto& c : cases) {
    Bucket81 b{c.bucket};
    for (int p : c.drops) b.receive(p);
    EXPECT_EQ(b.complete, c.complete) << c.why;
  }
}

TEST(Level15Data, TheSwapAndTokenBoardsAnswerPressesAsTheirPuzzlesDo) {
  auto swaps = makeSwapBoard62();
  using Swap = pz::SwapBoard::Click;
  EXPECT_EQ(swaps.click(1), Swap::Selected);
  EXPECT_EQ(swaps.click(5), Swap::Dropped) << "no neighbour: the selection goes";
  EXPECT_EQ(swaps.selected(), 0);
  swaps.click(1);
  EXPECT_EQ(swaps.click(1), Swap::Dropped) << "the selected piece again";
  swaps.click(2);
  EXPECT_EQ(swaps.click(1), Swap::Swapped);
  EXPECT_EQ(swaps.frame(1), 1);
  EXPECT_EQ(swaps.frame(2), 3);

  auto tokens = makeTokenBoard82();
  using Tok = pz::TokenBoard::Click;
  EXPECT_EQ(tokens.click(2), Tok::Selected);
  EXPECT_EQ(tokens.click(6), Tok::Selected) << "another token takes the selection";
  EXPECT_EQ(tokens.click(6), Tok::Selected) << "the selected token stays selected";
  EXPECT_EQ(tokens.click(12), Tok::Moved);
  EXPECT_EQ(tokens.click(13), Tok::Moved) << "it goes on without being chosen again";
  EXPECT_EQ(tokens.click(20), Tok::Dropped) << "an empty cell off its paths";
  EXPECT_EQ(tokens.click(15), Tok::Nothing);
}

// The middles of a board's places <prefix>1 .. <prefix>count, from their pieces' faces, and the
// largest half width of a piece.
std::pair<std::vector<std::pair<double, double>>, double> placeMiddles(const platform::PackageDef& pkg,
                                                                       const platform::SymbolDef& board,
                                                                       char prefix, size_t count) {
  std::vector<std::pair<double, double>> mid(count);
  double radius = 0;
  for (const auto& p : board.placements) {
    if (p.kind != platform::PlacementDef::Kind::Symbol || p.name.size() < 2 || p.name[0] != prefix ||
        p.name.find_first_not_of("0123456789", 1) != std::string::npos)
      continue;
    const size_t k = std::stoul(p.name.substr(1));
    const auto* piece = pkg.symbol(p.symbol);
    if (k < 1 || k > count || !piece || !piece->art) continue;
    mid[k - 1] = {p.x + piece->art->w * p.scaleX / 2, p.y + piece->art->h * p.scaleY / 2};
    radius = std::max(radius, piece->art->w * p.scaleX / 2);
  }
  return {mid, radius};
}

// The token boards' paths are drawn as grooves between their places: each groove meets only the two
// places it joins, passing every other place with a clear gap, and no two grooves cross, so the
// board shows no way that is not one.
TEST(Level15Data, TheBoardsGroovesMeetOnlyThePlacesTheyJoin) {
  const auto pkg = testsupport::levelPackage("level15/Cryptwork15.pkg");
  ASSERT_TRUE(pkg);
  struct Board {
    const char* symbol;
    pz::Links links;
  };
  for (const Board& b : {Board{"Puz61", slideBoard61().links}, Board{"Puz82", tokenBoard82().links}}) {
    const auto* board = pkg->symbol(b.symbol);
    ASSERT_NE(board, nullptr) << b.symbol;
    const auto [mid, radius] = placeMiddles(*pkg, *board, 'q', b.links.size());
    ASSERT_GT(radius, 0) << b.symbol;
    auto gap = [&](size_t k, size_t a, size_t c) {
      const auto [px, py] = mid[k];
      const auto [ax, ay] = mid[a];
      const auto [cx, cy] = mid[c];
      const double dx = cx - ax, dy = cy - ay;
      const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
      return std::hypot(ax + t * dx - px, ay + t * dy - py) - radius;
    };
    auto side = [&](size_t a, size_t c, size_t p) {
      return (mid[c].first - mid[a].first) * (mid[p].second - mid[a].second) -
             (mid[c].second - mid[a].second) * (mid[p].first - mid[a].first);
    };
    std::vector<std::pair<size_t, size_t>> grooves;
    for (size_t a = 0; a < b.links.size(); ++a)
      for (int to : b.links[a]) grooves.emplace_back(a, size_t(to - 1));
    for (const auto& [a, c] : grooves) {
      for (size_t k = 0; k < mid.size(); ++k) {
        if (k == a || k == c) continue;
        EXPECT_GE(gap(k, a, c), 12) << b.symbol << ": the groove " << a + 1 << "-" << c + 1 << " runs by place "
                                    << k + 1;
      }
      for (const auto& [e, f] : grooves) {
        if (e == a || e == c || f == a || f == c) continue;
        EXPECT_FALSE(side(a, c, e) * side(a, c, f) < 0 && side(e, f, a) * side(e, f, c) < 0)
            << b.symbol << ": the grooves " << a + 1 << "-" << c + 1 << " and " << e + 1 << "-" << f + 1 << " cross";
      }
    }
  }
}

// The token board and its goal plate draw exactly its links: every drawn line joins two places a
// token may move between and every such pair is drawn; a link one way only bears one arrowhead,
// pointing where it leads, and no two-way line bears one. Drawn bare, the way 3 to 17 read as a way
// back from 17 that the board refuses.
TEST(Level15Data, TheTokenBoardAndItsGoalDrawItsLinksAndTheirWays) {
  const auto pkg = testsupport::levelPackage("level15/Cryptwork15.pkg");
  ASSERT_TRUE(pkg);
  const pz::Links links = tokenBoard82().links;
  auto linked = [&](size_t a, size_t b) {
    return std::find(links[a].begin(), links[a].end(), int(b + 1)) != links[a].end();
  };
  using Point = std::pair<double, double>;
  for (const auto& [symbol, prefix] : {std::pair{"Puz82", 'q'}, std::pair{"Goal_puzz82", 'g'}}) {
    const auto* board = pkg->symbol(symbol);
    ASSERT_NE(board, nullptr) << symbol;
    const auto [mid, radius] = placeMiddles(*pkg, *board, prefix, links.size());
    ASSERT_GT(radius, 0) << symbol;
    auto nearest = [&](Point at) {
      size_t best = 0;
      for (size_t k = 1; k < mid.size(); ++k)
        if (std::hypot(mid[k].first - at.first, mid[k].second - at.second) <
            std::hypot(mid[best].first - at.first, mid[best].second - at.second))
          best = k;
      return std::hypot(mid[best].first - at.first, mid[best].second - at.second) <= radius ? best
                                                                                            : mid.size();
    };
    // Lines are four-point polys from centre to centre; heads, three-point ones.
    std::set<std::pair<size_t, size_t>> drawn;
    std::vector<std::pair<Point, Point>> heads;
    for (const auto& p : board->placements) {
      if (p.kind != platform::PlacementDef::Kind::Shape || p.shape.kind != platform::ShapeDef::Kind::Polygon)
        continue;
      std::vector<Point> pts;
      for (const auto& [x, y] : p.shape.points) pts.emplace_back(p.x + x, p.y + y);
      auto half = [](Point a, Point b) { return Point{(a.first + b.first) / 2, (a.second + b.second) / 2}; };
      if (pts.size() == 4) {
        const Point e1 = half(pts[0], pts[3]), e2 = half(pts[1], pts[2]);
        const size_t a = nearest(e1), b = nearest(e2);
        if (a == mid.size() || b == mid.size()) continue;  // not a link (the board's frame, a seal)
        drawn.insert(std::minmax(a, b));
      } else if (pts.size() == 3) {
        heads.push_back({pts[0], half(pts[1], pts[2])});  // tip, middle of the back
      }
    }
    std::set<std::pair<size_t, size_t>> wanted;
    for (size_t a = 0; a < links.size(); ++a)
      for (int b : links[a]) wanted.insert(std::minmax(a, size_t(b - 1)));
    EXPECT_EQ(drawn, wanted) << symbol;
    // Each head: on the line from a to b, pointing from a to b, where the board takes a to b only.
    std::multiset<std::pair<size_t, size_t>> headed;
    for (const auto& [tip, back] : heads) {
      const Point at{(tip.first + back.first) / 2, (tip.second + back.second) / 2};
      for (const auto& [a, b] : wanted) {
        const auto [ax, ay] = mid[a];
        const auto [bx, by] = mid[b];
        const double dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
        if (std::abs(((at.first - ax) * dy - (at.second - ay) * dx) / len) > 3) continue;
        const bool forward = (tip.first - back.first) * dx + (tip.second - back.second) * dy > 0;
        headed.insert(forward ? std::pair{a, b} : std::pair{b, a});
      }
    }
    std::multiset<std::pair<size_t, size_t>> oneWay;
    for (size_t a = 0; a < links.size(); ++a)
      for (int b : links[a])
        if (!linked(size_t(b - 1), a)) oneWay.insert({a, size_t(b - 1)});
    EXPECT_EQ(headed, oneWay) << symbol
                              << ": arrowheads must mark the one-way links, pointing where they lead";
    EXPECT_FALSE(oneWay.empty());
  }
}

// A colour's channel as light (sRGB to linear), its luminance, and the contrast of two colours
// (the ratio of their luminances, each lifted by 0.05, 1 to 21).
double linear(uint32_t c, int shift) {
  const double v = double((c >> shift) & 0xFF) / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double luminance(uint32_t c) { return 0.2126 * linear(c, 16) + 0.7152 * linear(c, 8) + 0.0722 * linear(c, 0); }
double contrast(uint32_t a, uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// How far apart two colours look: the distance of their CIE L*a*b* values (D65).
double colourDistance(uint32_t a, uint32_t b) {
  auto lab = [](uint32_t c) {
    const double r = linear(c, 16), g = linear(c, 8), bl = linear(c, 0);
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047), y = f(0.2126 * r + 0.7152 * g + 0.0722 * bl),
                 z = f((0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883);
    return std::array<double, 3>{116 * y - 16, 500 * (x - y), 200 * (y - z)};
  };
  const auto p = lab(a), q = lab(b);
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// The token boards' lines stand out on their stone at the window's size: broad, and of a contrast
// with both ends of the board's shaded face that reads. Thin dark grooves were lost there, and which
// places Room 4's board joins could be read only zoomed in.
TEST(Level15Data, TheTokenBoardsLinesStandOutOnTheirStone) {
  const auto pkg = testsupport::levelPackage("level15/Cryptwork15.pkg");
  ASSERT_TRUE(pkg);
  using Point = std::pair<double, double>;
  for (const auto& [symbol, places] : {std::pair{"Puz61", slideBoard61().links.size()},
                                       std::pair{"Puz82", tokenBoard82().links.size()}}) {
    const auto* board = pkg->symbol(symbol);
    ASSERT_TRUE(board && board->art && board->art->shadeTo) << symbol;
    const auto [mid, radius] = placeMiddles(*pkg, *board, 'q', places);
    auto atPlace = [&](Point at) {
      return std::any_of(mid.begin(), mid.end(), [&](const Point& m) {
        return std::hypot(m.first - at.first, m.second - at.second) <= radius;
      });
    };
    int lines = 0;
    for (const auto& p : board->placements) {
      const auto& pts = p.shape.points;
      if (p.kind != platform::PlacementDef::Kind::Shape || p.shape.kind != platform::ShapeDef::Kind::Polygon ||
          pts.size() != 4)
        continue;
      auto half = [&](size_t i, size_t j) {
        return Point{p.x + (pts[i].first + pts[j].first) / 2, p.y + (pts[i].second + pts[j].second) / 2};
      };
      if (!atPlace(half(0, 3)) || !atPlace(half(1, 2))) continue;  // no line from place to place
      ++lines;
      const double across = std::hypot(pts[0].first - pts[3].first, pts[0].second - pts[3].second);
      EXPECT_GE(across, 8) << symbol << ": a line " << across << " px across";
      for (uint32_t face : {board->art->fill, *board->art->shadeTo})
        EXPECT_GE(contrast(p.shape.fill, face), 3) << symbol << std::hex << ": a line of #" << p.shape.fill
                                                   << " on the face's #" << face;
    }
    EXPECT_GT(lines, 0) << symbol;
  }
}

// The crane's pieces of one shape stand apart in colour, in its pit and on the card that sends each
// to its bucket (both draw the piece's own frames): a beige and a cream circle, wanted by the two
// buckets, looked the same.
TEST(Level15Data, TheCranesPiecesOfOneShapeStandApartInColour) {
  const auto pkg = testsupport::levelPackage("level15/Cryptwork15.pkg");
  const auto* piece = pkg ? pkg->symbol("Piece81") : nullptr;
  ASSERT_NE(piece, nullptr);
  // Each frame's drawn shape: its kind, size and points, and its colour.
  struct Drawn {
    int frame;
    std::tuple<platform::ShapeDef::Kind, double, double, std::vector<std::pair<double, double>>> shape;
    uint32_t fill;
  };
  std::vector<Drawn> drawn;
  for (const auto& p : piece->placements)
    if (p.kind == platform::PlacementDef::Kind::Shape && p.name.empty() && p.firstFrame == p.lastFrame)
      drawn.push_back({p.firstFrame, {p.shape.kind, p.shape.w, p.shape.h, p.shape.points}, p.shape.fill});
  ASSERT_EQ(drawn.size(), 12u) << "one shape for each of the twelve pieces";
  for (size_t i = 0; i < drawn.size(); ++i)
    for (size_t j = 0; j < i; ++j) {
      if (drawn[i].shape != drawn[j].shape) continue;
      EXPECT_GE(colourDistance(drawn[i].fill, drawn[j].fill), 25)
          << "pieces " << drawn[j].frame << " and " << drawn[i].frame << " share a shape and nearly a colour";
    }
}

// The wood piece shows zoom29's code under the magnifier long enough to read it (three seconds and
// more of the view's animation), and before the magnifier comes shows where it goes.
TEST(Level15Data, TheWoodPieceShowsItsCodeLongEnoughToRead) {
  const auto pkg = testsupport::levelPackage("level15/Cryptwork15.pkg");
  ASSERT_TRUE(pkg);
  const auto* wood = pkg->symbol("In4");
  ASSERT_NE(wood, nullptr);
  const platform::PlacementDef* code = nullptr;
  bool hollow = false;
  for (const auto& p : wood->placements) {
    if (p.name == "clue") code = &p;
    if (p.symbol == "StIconLens" && p.firstFrame == 1 && p.alpha < 1) hollow = true;
  }
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->text.text, testsupport::spaced({4, 2, 6, 3, 5}));
  EXPECT_GE(code->lastFrame - code->firstFrame + 1, 3 * platform::Runtime::FPS);
  EXPECT_TRUE(hollow) << "frame 1 shows the magnifier faint where it goes";
}

// The items the close-ups draw lying on their neighbours are those the controller shows only while
// they lie (lyingBeside): one drawn and never hidden would stay after it was taken.
TEST(Level15Data, TheItemsDrawnOnANeighbourAreThoseShownWhileTheyLie) {
  const auto pkg = testsupport::levelPackage("level15/Cryptwork15.pkg");
  ASSERT_TRUE(pkg);
  EXPECT_EQ(testsupport::drawnOnCloseUps(*pkg, "Level15", "nb_obj", 82), lyingBeside());
}

// Each board asleep until its clue names, on its sign, the room its level's tables set that clue in
// (the room of the item whose view holds it, where that is an item's).
TEST(Level15Data, EachSleepingBoardsSignNamesTheRoomOfItsClue) {
  const auto pkg = testsupport::levelPackage("level15/Cryptwork15.pkg");
  ASSERT_TRUE(pkg);
  std::string faults;
  Agamecontainer15 controller;
  for (const auto& f : testsupport::sleepingBoardSignFaults(controller, *pkg, "Level15", testsupport::ClueRooms(controller)))
    faults += f + "\n";
  EXPECT_EQ(faults, "");
}

}  // namespace
}  // namespace level15test
