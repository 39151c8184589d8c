// Level 17's boards and panels as their tables play them: the ring board of puzzle 63 turns and
// exchanges as the level says and needs the moves it is known to need, the swap board of puzzle 64
// takes neighbours only, and the tap panels judge each press by its last character.
#include "levels/level17/level17_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "levels/level17/agamecontainer17.h"
#include "platform/package/package_reader.h"
#include "solve_board/solver.h"
#include "support/board_includes.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"

namespace level17test {
namespace {

using namespace levels::level17;
namespace pz = engine::puzzles;
using Click = pz::SwapBoard::Click;

TEST(Level17Boards, Puzzle63TurnsItsFirstRingOnePlaceOn) {
  auto b = board63();
  ASSERT_TRUE(b.rotate(1));
  const pz::Frames firstRing(b.frames().begin(), b.frames().begin() + 6);
  EXPECT_EQ(firstRing, (pz::Frames{4, 1, 2, 6, 5, 3}));
  const pz::Frames secondRing(b.frames().begin() + 6, b.frames().end());
  EXPECT_EQ(secondRing, pz::Frames(b.start().begin() + 6, b.start().end()));
}

// A second tap on the first pick spoils its pair: the partner tapped next is refused and nothing
// stays picked, so the pair after that exchanges on its own second tap.
TEST(Level17Boards, Puzzle63RefusesThePartnerAfterADoubleTapAndThenExchangesTheNextPair) {
  auto b = board63();
  const Click expected[] = {Click::Selected, Click::Kept, Click::Dropped, Click::Selected, Click::Swapped};
  const int taps[] = {1, 1, 7, 7, 1};
  for (size_t i = 0; i < std::size(taps); ++i) EXPECT_EQ(b.click(taps[i]), expected[i]) << "tap " << i + 1;
  EXPECT_EQ(b.selected(), 0);
  EXPECT_EQ(b.frame(1), b.start()[6]);
  EXPECT_EQ(b.frame(7), b.start()[0]);
}

TEST(Level17Boards, Puzzle63ExchangesOnlyPartnersAcrossTheRings) {
  struct Case {
    std::vector<int> taps;
    bool exchanged;
  };
  const Case cases[] = {{{1, 7}, true}, {{7, 1}, true}, {{6, 12}, true}, {{1, 8}, false},
                        {{2, 3}, false}, {{1, 1, 7}, false}};
  for (const auto& c : cases) {
    auto b = board63();
    Click last = Click::Selected;
    for (int t : c.taps) last = b.click(t);
    const int first = c.taps.front(), second = c.taps.back();
    if (c.exchanged) {
      EXPECT_EQ(last, Click::Swapped) << first << " then " << second;
      EXPECT_EQ(b.frame(first), b.start()[size_t(second - 1)]);
      EXPECT_EQ(b.frame(second), b.start()[size_t(first - 1)]);
    } else {
      EXPECT_NE(last, Click::Swapped) << first << " then " << second;
      EXPECT_EQ(b.frames(), b.start());
    }
  }
}

TEST(Level17Boards, Puzzle63IsSolvedInNineMovesAtFewest) {
  const auto s = solve(board63());
  ASSERT_TRUE(s.found) << s.why;
  EXPECT_TRUE(s.shortest);
  EXPECT_EQ(s.moves(), 9);

  // One such way: the pair a1/a7 exchanged between turns of the first ring.
  auto b = board63();
  auto exchange = [&b] {
    b.click(1);
    EXPECT_EQ(b.click(7), Click::Swapped);
  };
  auto turns = [&b](int k) {
    for (int i = 0; i < k; ++i) b.rotate(1);
  };
  exchange();
  turns(3);
  exchange();
  turns(2);
  exchange();
  turns(1);
  EXPECT_TRUE(b.solved());
}

TEST(Level17Boards, Puzzle64SwapsNeighboursAndRefusesTheRest) {
  struct Case {
    int first, second;
    bool swaps;
  };
  const Case cases[] = {{1, 7, true}, {1, 2, true}, {8, 9, true}, {6, 12, true},
                        {1, 8, false}, {6, 7, false}, {3, 10, false}};
  for (const auto& c : cases) {
    auto b = board64();
    ASSERT_EQ(b.click(c.first), Click::Selected);
    const auto got = b.click(c.second);
    if (c.swaps) {
      EXPECT_EQ(got, Click::Swapped) << c.first << " then " << c.second;
      EXPECT_EQ(b.frame(c.first), b.start()[size_t(c.second - 1)]);
      EXPECT_EQ(b.frame(c.second), b.start()[size_t(c.first - 1)]);
    } else {
      EXPECT_EQ(got, Click::Dropped) << c.first << " then " << c.second;
      EXPECT_EQ(b.frames(), b.start());
      EXPECT_EQ(b.selected(), 0);
    }
  }
  // A second pick of the selected cell keeps it selected.
  auto b = board64();
  b.click(4);
  EXPECT_EQ(b.click(4), Click::Kept);
  EXPECT_EQ(b.selected(), 4);
}

TEST(Level17Panels, EachPressIsJudgedByItsLastCharacter) {
  auto panel = [](int n) {
    for (const auto& row : tapRows())
      if (row.n == n) return row.seq;
    ADD_FAILURE() << "no panel on zoom" << n;
    return engine::arms::TapSequence{};
  };
  struct Case {
    int n;
    std::vector<std::string> presses;
    bool matches;
    bool complete;
  };
  const Case cases[] = {
      {11, {"n3", "n5", "n8"}, true, true},
      {11, {"n3", "n4"}, false, false},
      {21, {"n1", "n2", "n3", "n4"}, true, true},
      // n1 where n10 is due passes, but the entry can no longer become the answer.
      {38, {"n6", "n3", "n1"}, true, false},
      {38, {"n6", "n3", "n10", "n15"}, true, true},
      {42, {"n4", "n5", "n3", "n1", "n2", "n6"}, true, true},
      {42, {"n4", "n6"}, false, false},
  };
  for (const auto& c : cases) {
    const auto seq = panel(c.n);
    std::string entry;
    for (const auto& p : c.presses) entry += p;
    EXPECT_EQ(engine::arms::TapSequences::matches(seq, entry, c.presses), c.matches) << "zoom" << c.n << " " << entry;
    EXPECT_EQ(entry == seq.strs, c.complete) << "zoom" << c.n << " " << entry;
  }
}

TEST(Level17Boards, TheGeneratedWaysSolveTheirBoards) {
  // The blocks in the fewest pushes the search found (each push after its own pick).
  EXPECT_EQ(testsupport::replayInclude("level17.puz61"), std::make_pair(7, true));
  EXPECT_EQ(testsupport::replayInclude("level17.puz63"), std::make_pair(9, true));
  // The discs in one turn of n2 and the one check the move challenge allows.
  EXPECT_EQ(testsupport::replayInclude("level17.puz62"), std::make_pair(2, true));
  EXPECT_TRUE(testsupport::replayInclude("level17.puz64").second);
  // The lever slide: three pieces to the first zone, all four to each other one, a pick before each
  // piece's slide but the one picked already, five pushes.
  EXPECT_EQ(testsupport::replayInclude("level17.puz65"), std::make_pair(39, true));
}

// The lever slide as the solver plays it: nothing moves before a pick, a piece halts short of its
// stop however long the lever is held, a lever tapped makes one step, and a zone's button answers
// only while every mark lies on the zone and its lamp is dark.
TEST(Level17Boards, TheLeverSlidesModelHoldsTheStopsAndZones) {
  enum { L1 = PIECES_65 + 1, L2, A1 };
  auto s = slideStart65();
  EXPECT_FALSE(pressSlide65(s, L2, 4)) << "no piece picked";
  ASSERT_TRUE(pressSlide65(s, 1));
  EXPECT_FALSE(pressSlide65(s, 1)) << "picked already";
  struct Case {
    int lever, frames, x;
  } slides[] = {{L2, 4, 110}, {L2, 100, 300}, {L2, 1, 300}, {L1, 100, 30},
                {L1, 1, 30},  {L2, 17, 115},  {L1, 0, 110}, {L2, 0, 115}};
  for (const auto& c : slides) {
    pressSlide65(s, c.lever, c.frames);
    EXPECT_EQ(s.x[0], c.x) << c.lever << " held " << c.frames;
  }
  EXPECT_FALSE(pressSlide65(s, A1 + 1)) << "piece 1 alone on zone 2";
  for (int k : {3, 4}) {
    ASSERT_TRUE(pressSlide65(s, k));
    ASSERT_TRUE(pressSlide65(s, L1, 100));
    ASSERT_TRUE(pressSlide65(s, L2, (120 - 30) / STEP_65));
  }
  EXPECT_EQ(alignedZone65(s), 2);
  EXPECT_FALSE(pressSlide65(s, A1)) << "zone 1 is not the one aligned";
  EXPECT_TRUE(pressSlide65(s, A1 + 1));
  EXPECT_EQ(s.lamps, 0b10);
  EXPECT_FALSE(pressSlide65(s, A1 + 1)) << "its lamp is lit";
}

// Every panel's order is written by a clue of the art (a scroll, a clue view), in the numbers of its
// stones: "n6n3n10n15" reads "6 3 10 15"; or in parts, by the marks a1, a2, .. of a view (the wood
// pieces), each carrying its own share, read in their order.
TEST(Level17Data, TheCluesInTheArtAnswerThePanels) {
  const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level17/Cryptwork17.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const auto clueOf = [](const platform::SymbolDef& symbol) -> const platform::PlacementDef* {
    for (const auto& p : symbol.placements)
      if (p.name.rfind("clue", 0) == 0) return &p;
    return nullptr;
  };
  std::set<std::string> clues;
  for (const auto& [name, symbol] : r.package->symbols) {
    for (const auto& p : symbol.placements)
      if (p.name.rfind("clue", 0) == 0) clues.insert(p.text.text);
    std::string parts;
    for (int k = 1;; ++k) {
      const auto mark = std::find_if(symbol.placements.begin(), symbol.placements.end(),
                                     [&](const auto& p) { return p.name == "a" + std::to_string(k); });
      const auto* inner = mark == symbol.placements.end() ? nullptr : r.package->symbol(mark->symbol);
      const auto* clue = inner ? clueOf(*inner) : nullptr;
      if (!clue) break;
      if (!parts.empty()) parts += ' ';
      parts += clue->text.text;
    }
    if (!parts.empty()) clues.insert(parts);
  }
  ASSERT_FALSE(tapRows().empty());
  for (const auto& t : tapRows()) {
    std::string digits;
    for (char c : t.seq.strs) {
      if (c >= '0' && c <= '9') {
        digits += c;
      } else if (!digits.empty() && digits.back() != ' ') {
        digits += ' ';
      }
    }
    EXPECT_TRUE(clues.count(digits)) << "zoom" << t.n << ": no clue reads \"" << digits << "\"";
  }
}

// The move challenge counts checks of the discs, not their turns: its offer says so with the
// limit the level plays, where "Move limit: 1" read as wrong beside a board that takes five taps.
TEST(Level17Data, TheMoveOfferNamesChecksAndTheLimitPlayed) {
  const auto row = challenge();
  ASSERT_TRUE(row.movesAreChecks);
  const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level17/Cryptwork17.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const auto* offer = r.package->caption("", "", "Offer" + row.moveView.substr(4) + "." + row.moveCaption);
  ASSERT_NE(offer, nullptr);
  const std::string& english = offer->texts.at("english");
  EXPECT_NE(english.find("Checks allowed: " + std::to_string(row.moves) + " "), std::string::npos) << english;
  EXPECT_EQ(english.find("Move"), std::string::npos) << english;
}

TEST(Level17Data, TheWaysBetweenViewsAreTheLevelsOwn) {
  const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level17/Cryptwork17.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  Agamecontainer17 controller;
  auto level = testsupport::navLevelOf(*r.package, controller);
  level.backOf = [](const std::string& view) { return sceneOf(view); };
  // By code: the boards to their gates (65 back to zoom70, which sends there while it is
  // unsolved), the hand, the key and the lever back to their scenes, the trap on to main9, the
  // last pick-up to the story and the story to the completion.
  level.code = {{"zoom61", "zoom1"},  {"zoom62", "zoom20"}, {"zoom63", "zoom46"},       {"zoom64", "zoom53"},
                {"zoom65", "zoom70"}, {"zoom70", "zoom65"}, {"zoom7", "main2"},         {"zoom24", "main4"},
                {"zoom36", "main5"},  {"main8", "main9"},   {"zoom70", "main11", true}, {"main11", "cong", true}};
  // The ways on and back, the open doors' ways through and the gates' hot-spots on their scenes;
  // none leads back over the trap. A gate's sealed slab leads nowhere: its board is played in a
  // place of its own in the room (the slab led there too, into a close-up of that other place).
  std::vector<testsupport::NavEdge> edges = {{"main1", "main2", "", 0, "*"},
                                             {"main2", "main1"},
                                             {"main2", "main3", "doorbg2", 12},
                                             {"main3", "main2"},
                                             {"main3", "main4"},
                                             {"main4", "main3"},
                                             {"main4", "main5", "doorbg4", 12},
                                             {"main5", "main4"},
                                             {"main5", "main6"},
                                             {"main6", "main5"},
                                             {"main6", "main7"},
                                             {"main7", "main6"},
                                             {"main5", "main8", "doorbg5", 12},
                                             {"main8", "main5"},
                                             {"main9", "main10"},
                                             {"main10", "main9"}};
  for (auto [gate, scene] : std::initializer_list<std::pair<int, int>>{{1, 2}, {20, 4}, {46, 7}, {53, 9}})
    edges.push_back({"main" + std::to_string(scene), "zoom" + std::to_string(gate),
                     "puz" + std::to_string(gate), 0, "*"});
  testsupport::addCloseUpEdges(edges, viewRows());
  EXPECT_EQ(testsupport::navigationIssues(level, edges), "");

  // Every close-up that returns to a scene is entered from that scene by a hot-spot on it, the
  // boards too, so none is left out of the player's reach.
  std::set<std::pair<std::string, std::string>> ways;
  for (const auto& b : testsupport::navButtons(level)) ways.insert({b.from, b.to});
  for (int z = 1; z <= 95; ++z) {
    const std::string view = "zoom" + std::to_string(z);
    const std::string scene = sceneOf(view);
    EXPECT_TRUE(ways.count({scene, view})) << view << " has no hot-spot on " << scene;
  }
}

}  // namespace
}  // namespace level17test
