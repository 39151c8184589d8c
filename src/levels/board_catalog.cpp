/*
 * Builds one table of puzzle boards from the level data and gives each board two closures, one
 * that searches for a solution and one that plays a list of presses back. Both make a new board
 * from the same maker on each call, so a solution found by the first can be checked by the second
 * from the same start. The table is built when boardCatalog is first called, and catalogBoard
 * looks boards up in it by name. solutionInclude turns a search result into walkthrough text,
 * using the board's clip path and animated flag.
 */
#include "levels/board_catalog.h"

#include <algorithm>
#include <chrono>

#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "levels/level01/level01_data.h"
#include "levels/level02/level02_data.h"
#include "levels/level03/level03_data.h"
#include "levels/level10/level10_data.h"

namespace levels {

namespace pz = engine::puzzles;

namespace {

// The boards differ in type, so the maker is a template parameter and the closures hide that type,
// which lets one vector hold them all. The maker is copied into both closures and called again on
// each use, so it must not capture anything that dies before the catalogue.
template <typename Make>
CatalogBoard entry(std::string name, std::string clip, bool animated, std::string include, Make make,
                   Search search = Search::Shortest) {
  CatalogBoard b;
  b.name = std::move(name);
  b.clip = std::move(clip);
  b.animated = animated;
  b.include = std::move(include);
  b.search = search;
  // These limits are only stored on the entry. The solve closure works with what it is handed, so
  // a caller must pass b.limits for them to count.
  if (search == Search::ShortestOffline) {
    b.limits.maxStates = 40'000'000;
    b.limits.maxTime = std::chrono::minutes(20);
  }
  // The limits arrive by value, so clearing shortest affects this call alone.
  b.solve = [make, search](pz::SolveLimits limits) {
    if (search == Search::AnyWay) limits.shortest = false;
    return pz::solve(make(), limits);
  };
  b.replay = [make](const std::vector<pz::Press>& presses) {
    auto board = make();
    bool early = false;
    for (const auto& p : presses) {
      // Tested before the press, so solving on the last press is not early. If press 3 of 5 solves
      // the board, early turns true ahead of press 4 and stays true, and the replay fails even if
      // the board ends solved.
      early = early || board.solved();
      pz::pressBoard(board, p);
    }
    // The count is the board's own, not presses.size(), so the two need not agree.
    return std::pair<int, bool>{board.moves(), board.solved() && !early};
  };
  return b;
}

std::vector<CatalogBoard> build() {
  std::vector<CatalogBoard> out;
  out.push_back(entry("level01.puz65", "${L}.puz65", false, "level01/puz65.solution.walk", [] {
    auto d = level01::pieceBoard65();
    return pz::TokenBoard(d.start, d.goal, d.links, d.emptyFrame);
  }));
  out.push_back(entry("level01.puz66", "${L}.puz66", false, "level01/puz66.solution.walk", [] {
    return pz::CyclingButtons(level01::cyclingStart66(), pz::Frames(28, 1),
                              std::vector<int>(28, level01::CYCLING_FRAMES66));
  }));
  out.push_back(entry("level01.puz67", "${L}.puz67", true, "level01/puz67.solution.walk", [] {
    auto d = level01::blockBoard67();
    return pz::RotationGroups(d.start, d.goal, d.groups);
  }));
  out.push_back(entry("level01.puz68", "${L}.puz68", true, "", [] {
    auto d = level01::slideBoard68();
    return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
  }));
  out.push_back(entry("level01.puz69", "${L}.puz69", true, "level01/puz69.solution.walk", [] {
    auto d = level01::slideBoard69();
    return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
  }));
  out.push_back(entry("level02.puz8", "${L}.puz8", false, "", [] {
    auto d = level02::pieceBoard8();
    return pz::TokenBoard(d.start, d.goal, d.links, d.emptyFrame);
  }));
  out.push_back(entry("level02.puz9", "${L}.puz9", true, "", [] {
    auto d = level02::tileBoard9();
    return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
  }));
  out.push_back(entry("level02.puz10", "${L}.puz10", true, "", [] {
    auto d = level02::ringBoard10();
    return pz::RotationGroups(d.start, d.goal, d.groups);
  }));
  out.push_back(entry("level02.puz11", "${L}.puz11", true, "", [] {
    auto d = level02::swapBoard11();
    return pz::SwapBoard(d.start, d.goal);
  }));
  out.push_back(entry("level03.puz61", "${L}.puz61", true, "level03/puz61.solution.walk", [] {
    auto d = level03::slideBoard61();
    return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
  }));
  out.push_back(entry("level03.puz62", "${L}.puz62", false, "level03/puz62.solution.walk", [] {
    auto d = level03::directionBoard62();
    pz::DirectionBoard::Options o;
    o.keepSelection = true;
    return pz::DirectionBoard(d.start, d.goal, d.steps, d.emptyFrame, o);
  }));
  out.push_back(entry("level03.puz64", "${L}.puz64", true, "level03/puz64.solution.walk", [] {
    auto d = level03::swapBoard64();
    return pz::SwapBoard(d.start, d.goal);
  }));
  out.push_back(entry("level10.puzz61", "${L}.puzz61", true, "level10/puzz61.solution.walk", [] {
    auto d = level10::slideBoard61();
    return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
  }));
  {
    // An exact search runs out of 25 million arrangements and the timed challenge counts no
    // moves: a way found best first, the estimate weighed six times; the search takes its time.
    auto b = entry(
        "level10.puzz62", "${L}.puzz62", false, "level10/puzz62.solution.walk",
        [] { return level10::makeBallBoard62(); }, Search::AnyWay);
    b.limits.weight = 6;
    b.limits.maxTime = std::chrono::minutes(5);
    // The capture copies the old b.solve before the assignment replaces it; a capture by reference
    // would make the wrapper call itself without end.
    b.solve = [solve = b.solve](pz::SolveLimits limits) {
      limits.weight = 6;
      // Time is only ever raised: one minute becomes five, twenty stays twenty. The weight above
      // is forced whatever the caller passes.
      limits.maxTime = std::max(limits.maxTime, std::chrono::milliseconds(std::chrono::minutes(5)));
      return solve(limits);
    };
    out.push_back(std::move(b));
  }
  out.push_back(entry("level10.puzz63", "${L}.puzz63", true, "level10/puzz63.solution.walk", [] {
    auto d = level10::swapBoard63();
    return pz::SwapBoard(d.start, d.goal, d.links, level10::SWAP_OPTIONS_63);
  }));
  out.push_back(entry("level10.puzz64", "${L}.puzz64", true, "level10/puzz64.solution.walk", [] {
    auto d = level10::turnBoard64();
    return pz::RotationGroups(d.start, d.goal, d.groups);
  }));
  out.push_back(entry(
      "level10.puzz73", "${L}.puzz73", true, "level10/puzz73.solution.walk",
      [] {
        auto d = level10::swapBoard73();
        return pz::SwapBoard(d.start, d.goal);
      },
      Search::ShortestOffline));
  return out;
}

}  // namespace

// The vector is never changed after it is built, so references and pointers into it hold until the
// program ends.
const std::vector<CatalogBoard>& boardCatalog() {
  static const std::vector<CatalogBoard> all = build();
  return all;
}

// The match is exact and an unknown name gives null, so check before use. The caller does not own
// the result.
const CatalogBoard* catalogBoard(const std::string& name) {
  for (const auto& b : boardCatalog())
    if (b.name == name) return &b;
  return nullptr;
}

std::string solutionInclude(const CatalogBoard& board, const pz::Solution& s) {
  const std::string how = s.shortest ? "the fewest there are" : "found best first, not proven the fewest";
  std::string text = "# Generated by velloran-solve " + board.name + ": " + std::to_string(s.moves()) +
                     " moves, " + how + ". Regenerate it when the board changes:\n#   velloran-solve " +
                     board.name + " --write tests/walkthroughs\n";
  for (const auto& line : pz::walkthroughLines(s.presses, board.clip)) {
    text += line + "\n";
    // Two lines on an animated board come out as line, settle, line, settle; without presses only
    // the header is left.
    if (board.animated) text += "settle\n";
  }
  return text;
}

}  // namespace levels
