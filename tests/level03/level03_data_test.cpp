// Level 3's tables against each other and against the package: every flag they name is a key of
// the save record, the clues drawn in the art answer the locks and panels, the package carries
// what the tables look up, and the ways between the views are the allowed ones.
#include "levels/level03/level03_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <cstdlib>
#include <tuple>

#include "engine/arms/tap_sequence.h"
#include "engine/puzzles/rotation_groups.h"
#include "levels/level03/agamecontainer3.h"
#include "platform/package/package_reader.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"
#include "support/package_text.h"

namespace level03test {
namespace {

using testsupport::spaced;
using testsupport::textOf;
using namespace levels::level03;

platform::PackagePtr package() {
  return testsupport::levelPackage("level03/Cryptwork3.pkg");
}

// A sleeping board's sign names the room where what wakes it lies: the scrolls of boards 63 and 66
// are found in rooms 5 and 6, board 67's finished picture hangs on a wall of room 3.
TEST(Level03Data, ASleepingBoardsSignNamesTheRoomOfWhatWakesIt) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const std::map<std::string, std::string> wakesIn = {
      {"zoom63", "scroll from Room 5"}, {"zoom66", "scroll from Room 6"}, {"zoom67", "seen in Room 3"}};
  for (const SkipRow& row : skipRows()) {
    if (!*row.dormantUntil) continue;
    ASSERT_TRUE(wakesIn.count(row.view)) << row.view << " sleeps with no room to wake it";
    const auto sym = testsupport::symbolOnLabel(*pkg, "Level3", row.view, std::string(row.clip) + "_unarmed");
    const auto words = pkg->captions.find(sym);
    ASSERT_NE(words, pkg->captions.end()) << row.view << ": no words for its sign " << sym;
    EXPECT_NE(words->second.texts.at("english").find(wakesIn.at(row.view)), std::string::npos)
        << row.view << ": " << words->second.texts.at("english");
  }
}

// The record's solved flags, which the smoke test records; that every flag the tables name is a key
// of the record is the level conformance test's (tests/levels_conformance/).
TEST(Level03Data, TheRecordHoldsSixtySixSolvedFlags) {
  const auto keys = booleanKeys();
  EXPECT_EQ(std::count_if(keys.begin(), keys.end(),
                          [](const std::string& k) { return k.rfind("puzzlesolved", 0) == 0; }),
            66);
}

TEST(Level03Data, CaptionsAreStoredAsTheItemsAreNamed) {
  const auto& c = strInventoryObject();
  ASSERT_EQ(int(c.size()), ITEM_COUNT + 1);
  EXPECT_EQ(c[0], "");
  EXPECT_EQ(c[SHOWEL], "showel");
  EXPECT_EQ(c[FIRESTICK], "firestick");
  EXPECT_EQ(c[FIRE_STICK], "fire stick");
  for (int f = 1; f <= ITEM_COUNT; ++f) EXPECT_FALSE(c[f].empty()) << f;
}

// Where each lock's code is drawn: a clue close-up, an item view's clip, or the clip of the puzzle
// whose solve gives the clue.
TEST(Level03Data, TheCluesInTheArtAnswerTheLocks) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const std::map<int, std::pair<std::string, std::string>> drawnIn = {
      {6, {"Puz4", "clue"}},   {12, {"", "zoom8"}},     {16, {"", "zoom15"}},    {17, {"", "zoom9"}},
      {22, {"", "zoom19"}},    {24, {"", "zoom20"}},    {29, {"Clue2", "clue"}}, {34, {"", "zoom33"}},
      {35, {"Clue3", "clue"}}, {38, {"Clue5", "clue"}}, {41, {"", "zoom50"}},    {45, {"Puz56", "clue"}},
      {48, {"Puz47", "clue"}}, {51, {"Puz40", "clue"}}, {52, {"Puz48", "clue"}},
  };
  // The close-ups draw their clue as text `clue` on their own frame.
  auto onView = [&](const std::string& label) {
    const auto* tl = pkg->symbol("Level3");
    const int frame = tl->labels.at(label);
    for (const auto& p : tl->placements)
      if (p.name == "clue" && p.firstFrame <= frame && frame <= p.lastFrame) return p.text.text;
    return std::string();
  };
  for (const auto& l : lockRows()) {
    const std::string code = spaced(l.lock.ansarr);
    if (l.n == 42) {
      // The two woods each carry half of the code.
      EXPECT_EQ(textOf(*pkg, "Wood1", "clue"), "2 5 . .");
      EXPECT_EQ(textOf(*pkg, "Wood2", "clue"), ". . 4 3");
      EXPECT_EQ(code, "2 5 4 3");
      continue;
    }
    auto it = drawnIn.find(l.n);
    ASSERT_NE(it, drawnIn.end()) << l.n;
    const auto& [symbol, name] = it->second;
    EXPECT_EQ(symbol.empty() ? onView(name) : textOf(*pkg, symbol, name), code) << "zoom" << l.n;
    // A wheel never shows its last frame: each has one frame more than its largest answer.
    const int largest = *std::max_element(l.lock.ansarr.begin(), l.lock.ansarr.end());
    EXPECT_TRUE(pkg->symbol("Wheel" + std::to_string(largest + 1))) << l.n;
  }
}

// Where a room shows two codes of as many signs, each one's close-up bears on its plate the sign
// its lock's close-up bears, and no other code of that room bears it: the lock's card and sign
// send the player to one code, not to a room of several.
TEST(Level03Data, CodesAlikeInARoomEachBearTheSignOfTheirLock) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  // The sign on a close-up's plate (the carved 84 px panel at its upper left, or on its object's
  // corner where a neighbour lies there), as drawn from the plate's corner.
  auto signOn = [&](const std::string& label) {
    const auto shown = testsupport::placementsOnLabel(*pkg, "Level3", label);
    const auto plate = std::find_if(shown.begin(), shown.end(), [](const auto* p) {
      return p->kind == platform::PlacementDef::Kind::Shape && p->shape.w == 84 && p->shape.h == 84 &&
             p->shape.fill == 0x6B6152;
    });
    std::string sign;
    if (plate == shown.end()) return sign;
    const double x0 = (*plate)->x, y0 = (*plate)->y;
    for (const auto* p : shown)
      if (p != *plate && p->kind == platform::PlacementDef::Kind::Shape && p->x >= x0 + 6 && p->x < x0 + 84 &&
          p->y >= y0 + 6 && p->y < y0 + 84)
        sign += std::to_string(int(p->shape.kind)) + ":" + std::to_string(p->shape.fill) + "@" +
                std::to_string(int(p->x - x0)) + "," + std::to_string(int(p->y - y0)) + ";";
    return sign;
  };
  // Two signs drawn alike: the same shapes and colours, each within a pixel of its place (a plate
  // standing at another place rounds its shapes' places apart by one).
  auto alike = [](const std::string& a, const std::string& b) {
    auto parts = [](const std::string& sign) {
      std::vector<std::tuple<std::string, int, int>> out;
      size_t from = 0;
      for (size_t end; (end = sign.find(';', from)) != std::string::npos; from = end + 1) {
        const auto part = sign.substr(from, end - from);
        const auto at = part.find('@'), comma = part.find(',');
        out.emplace_back(part.substr(0, at), std::stoi(part.substr(at + 1, comma - at - 1)),
                         std::stoi(part.substr(comma + 1)));
      }
      return out;
    };
    const auto pa = parts(a), pb = parts(b);
    if (pa.size() != pb.size()) return false;
    for (size_t i = 0; i < pa.size(); ++i)
      if (std::get<0>(pa[i]) != std::get<0>(pb[i]) || std::abs(std::get<1>(pa[i]) - std::get<1>(pb[i])) > 1 ||
          std::abs(std::get<2>(pa[i]) - std::get<2>(pb[i])) > 1)
        return false;
    return true;
  };
  // A sign's shapes and colours, wherever and however large it is drawn.
  auto motif = [](const std::string& sign) {
    std::string out;
    bool at = false;
    for (const char c : sign) {
      if (c == '@')
        at = true;
      else if (c == ';')
        at = false;
      if (!at) out += c;
    }
    return out;
  };
  // The sign under the code a lock's opened clip shows (the chest opened on the next chest's
  // code): that lock's own plate bears the sign it shares with its own clue.
  auto underCode = [&](const std::string& symbol) {
    std::string sign;
    bool after = false;
    for (const auto& p : pkg->symbol(symbol)->placements) {
      if (p.name == "clue")
        after = true;
      else if (after && p.kind == platform::PlacementDef::Kind::Shape)
        sign += std::to_string(int(p.shape.kind)) + ":" + std::to_string(p.shape.fill) + ";";
    }
    return sign;
  };
  // Each room's codes alike (clue close-up: its lock's or pad's close-up): the 4-digit codes of
  // room 1 (a wall's and the lens'), of room 2 (two walls') and of room 7 (two walls', the chest
  // opened on the next chest's code and the full stick rack's).
  const std::vector<std::map<std::string, std::string>> rooms = {
      {{"zoom8", "zoom12"}, {"zoom4", "zoom6"}},
      {{"zoom15", "zoom16"}, {"zoom19", "zoom22"}},
      {{"zoom49", "zoom40"}, {"zoom50", "zoom41"}, {"zoom48", "zoom52"}, {"zoom56", "zoom45"}}};
  const std::map<std::string, std::string> opened = {{"zoom48", "Puz48"}};
  for (const auto& room : rooms) {
    std::set<std::string> seen;
    for (const auto& [clue, lock] : room) {
      const bool inClip = opened.count(clue) > 0;
      const auto sign = inClip ? underCode(opened.at(clue)) : signOn(clue);
      EXPECT_FALSE(sign.empty()) << clue << " bears no sign";
      EXPECT_TRUE(inClip ? sign == motif(signOn(lock)) : alike(sign, signOn(lock)))
          << clue << " and its lock " << lock << " bear different signs: " << sign << " and " << signOn(lock);
      // Borne as its lock's, the sign names one code of the room if no other lock's plate bears it.
      EXPECT_TRUE(seen.insert(signOn(lock)).second) << clue << " bears the sign of another code of its room";
    }
  }
  // A code whose lock its room's like objects would sign apart bears its lock's sign too, and no
  // other lock of its room bears it (the urn's code for the sun chest bore none, naming no lock;
  // the code for the chest opened on the next chest's code, signed with that next chest).
  const std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> signedApart = {
      {"zoom33", "zoom34", {}}, {"zoom47", "zoom48", {"zoom52"}}};
  for (const auto& [clue, lock, others] : signedApart) {
    EXPECT_FALSE(signOn(clue).empty()) << clue << " bears no sign";
    EXPECT_TRUE(alike(signOn(clue), signOn(lock)))
        << clue << " and its lock " << lock << " bear different signs: " << signOn(clue) << " and " << signOn(lock);
    for (const auto& other : others)
      EXPECT_NE(motif(signOn(clue)), motif(signOn(other))) << clue << " bears the sign of " << other;
  }
}

// A room shows what its close-up shows: the mural's copy is dusty on the frames its clip is, and
// each socket seal's copy shows each of its sockets filled, as its close-up does, on the seal the
// room renders.
TEST(Level03Data, ARoomsCopyShowsWhatItsCloseUpShows) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  auto dust = [&](const std::string& sym) {
    std::multiset<std::string> out;
    for (const auto& p : pkg->symbol(sym)->placements)
      if (p.kind == platform::PlacementDef::Kind::Shape && p.shape.kind == platform::ShapeDef::Kind::Ellipse)
        out.insert(std::to_string(p.shape.fill) + " " + std::to_string(p.firstFrame) + ".." +
                   std::to_string(p.lastFrame));
    return out;
  };
  ASSERT_TRUE(pkg->symbol("Puz13") && pkg->symbol("Puz13Copy"));
  EXPECT_FALSE(dust("Puz13").empty());
  EXPECT_EQ(dust("Puz13"), dust("Puz13Copy"));
  // The items each socket shows once filled, by socket.
  auto filled = [&](const std::string& sym, const std::vector<std::string>& sockets) {
    std::map<std::string, int> out;
    for (const auto& p : pkg->symbol(sym)->placements)
      if (std::find(sockets.begin(), sockets.end(), p.name) != sockets.end() && p.symbol == "Item")
        out[p.name] = p.startFrame.value_or(0);
    return out;
  };
  for (const auto& t : socketTargets()) {
    const auto scene = levels::level03::sceneOf(std::atoi(t.view.c_str() + 4));
    const auto copy = testsupport::symbolOnLabel(*pkg, "Level3", scene, t.target);
    const auto near = testsupport::symbolOnLabel(*pkg, "Level3", t.view, t.target);
    ASSERT_TRUE(pkg->symbol(copy) && pkg->symbol(near)) << t.target;
    std::vector<std::string> sockets;
    for (const auto& s : t.sockets) sockets.push_back(s.clip);
    const auto shown = filled(near, sockets);
    EXPECT_EQ(shown.size(), t.sockets.size()) << t.view;
    EXPECT_EQ(filled(copy, sockets), shown) << t.view << ": the room's " << copy;
    // Every picture the close-up's sockets draw on any frame (the items as they go in, the lit
    // sockets once all are in) the copy draws too, where and when the close-up does: the room's
    // door once read as empty while its close-up stood full.
    auto drawn = [&](const std::string& sym, bool socketsOnly) {
      std::multiset<std::string> out;
      for (const auto& p : pkg->symbol(sym)->placements)
        if (p.kind == platform::PlacementDef::Kind::Symbol &&
            (!socketsOnly || std::find(sockets.begin(), sockets.end(), p.name) != sockets.end()))
          out.insert(p.symbol + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + " " +
                     std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame) + " frame " +
                     std::to_string(p.startFrame.value_or(0)));
      return out;
    };
    const auto inCopy = drawn(copy, false);
    for (const auto& picture : drawn(near, true))
      EXPECT_TRUE(inCopy.count(picture)) << t.view << ": the room's " << copy << " lacks " << picture;
  }
}

// A drop target waiting for its item looks empty: on the frame it waits on it draws no picture of
// the item it takes (the bag's icon of it), or a player reads the item as already in place.
TEST(Level03Data, ADropTargetWaitingForItsItemDrawsNoneOfIt) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const auto* slot = pkg->symbol("Slot");
  ASSERT_TRUE(slot);
  auto iconOf = [&](int item) {
    for (const auto& p : slot->placements)
      if (p.firstFrame <= item && item <= p.lastFrame && p.symbol.rfind("StIcon", 0) == 0) return p.symbol;
    return std::string();
  };
  for (const auto& r : dropRules()) {
    const auto sym = testsupport::symbolOnLabel(*pkg, "Level3", r.view, r.target);
    const auto* target = pkg->symbol(sym);
    ASSERT_TRUE(target) << r.view << "." << r.target;
    const int waits = r.waitAt.label.empty() ? std::max(r.waitAt.frame, 1) : target->labels.at(r.waitAt.label);
    for (int item : r.items) {
      const auto icon = iconOf(item);
      ASSERT_FALSE(icon.empty()) << item;
      for (const auto& p : target->placements) {
        const bool shown = p.visible && p.firstFrame <= waits && waits <= p.lastFrame;
        const bool picture = p.symbol == icon || (p.symbol == "Item" && p.startFrame == item);
        EXPECT_FALSE(shown && picture) << r.view << "." << r.target << " (" << sym << ") shows item " << item
                                       << " on frame " << waits << ", where it waits for it (line " << p.line << ")";
      }
    }
  }
}

// The 18 presses the level's table records for board 65 solve it (the walkthrough plays every
// board from velloran-solve's includes, checked in board_solutions_test.cpp).
TEST(Level03Data, Board65IsSolvedByItsRecordedPresses) {
  namespace pz = engine::puzzles;
  const auto b65 = shiftBoard65();
  pz::RotationGroups board(b65.start, b65.goal, b65.groups);
  EXPECT_FALSE(board.solved());
  for (int k : shiftPresses65()) board.rotate(k);
  EXPECT_TRUE(board.solved());
  EXPECT_EQ(board.moves(), 18);
}

// Each slide exchanges the empty cell with a piece, so the start and the goal of board 61, an even
// permutation apart, are joined only by even numbers of slides: a move challenge of 13 is won with a
// wasted slide and a reset (the count survives it), and 14 moves lose.
TEST(Level03Data, Board61IsSolvedOnlyInEvenNumbersOfSlides) {
  const auto d = slideBoard61();
  // The permutation taking the start to the goal, as cycles.
  std::vector<int> where(d.start.size() + 1);
  for (size_t c = 0; c < d.goal.size(); ++c) where[size_t(d.goal[c])] = int(c);
  std::vector<bool> seen(d.start.size(), false);
  int transpositions = 0;
  for (size_t c = 0; c < d.start.size(); ++c) {
    int length = 0;
    for (size_t k = c; !seen[k]; k = size_t(where[size_t(d.start[k])])) {
      seen[k] = true;
      ++length;
    }
    if (length > 0) transpositions += length - 1;
  }
  EXPECT_EQ(transpositions % 2, 0);
  EXPECT_EQ(challengeRowOfLevel().moves, 13);
}

// The press-in-order panels compare the last character of what was entered, as the game always
// did: a wrong button can pass a step when its last digit matches (zoom39's q1 for q10).
TEST(Level03Data, TapPanelsAcceptTheirAnswersAndTheLastCharacterQuirk) {
  auto steps = [](const engine::arms::TapSequence& seq, const std::vector<std::string>& presses) {
    std::string entry;
    std::vector<std::string> pressed;
    int accepted = 0;
    for (const auto& p : presses) {
      pressed.push_back(p);
      entry += p;
      if (!engine::arms::TapSequences::matches(seq, entry, pressed)) return accepted;
      ++accepted;
    }
    return accepted;
  };
  for (const auto& t : tapRows()) {
    std::vector<std::string> answer;
    for (size_t i = 1; i <= t.seq.strs.size(); ++i) {
      size_t next = t.seq.strs.find('q', i);
      answer.push_back(
          t.seq.strs.substr(i - 1, next == std::string::npos ? std::string::npos : next - i + 1));
      if (next == std::string::npos) break;
      i = next;
    }
    EXPECT_EQ(steps(t.seq, answer), t.presses) << "zoom" << t.n;
  }
  const auto& z39 =
      *std::find_if(tapRows().begin(), tapRows().end(), [](const TapRow& t) { return t.n == 39; });
  EXPECT_EQ(steps(z39.seq, {"q1", "q7"}), 1) << "q1 passes for q10, the next press fails";
  EXPECT_EQ(steps(z39.seq, {"q10", "q7"}), 2);
  const auto& z14 =
      *std::find_if(tapRows().begin(), tapRows().end(), [](const TapRow& t) { return t.n == 14; });
  EXPECT_EQ(steps(z14.seq, {"q1", "q3", "q5", "q6"}), 3);
}

// The ways between the views. Forward buttons are art inside the clips that open them: main2's
// way on is in the last frame of the insect door's copy on main1, main3's in door1's, main5's in
// door2's, main6's in the lever slot's, main7's in the man's; each scene has a back button to the
// scene it is entered from. The gate clips carry the way into their close-up, and the gate
// close-ups the way to their board.
TEST(Level03Data, NavigationTakesOnlyTheAllowedEdgesAndStrandsNobody) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const auto rows = viewRows();
  auto backOf = [rows](const std::string& view) {
    for (const auto& row : rows)
      if (row.label == view) return row.back;
    return std::string();
  };
  Agamecontainer3 controller;
  auto level = testsupport::navLevelOf(*pkg, controller);
  level.backOf = backOf;
  level.code = {{"zoom7", "main1"},  {"zoom26", "main3"}, {"zoom31", "main5"},      {"zoom46", "zoom65"},
                {"zoom46", "main6"}, {"main10", "game"},  {"main6", "main8", true}, {"main8", "cong", true}};
  for (const auto& s : skipRows()) level.code.push_back({s.view, s.destination});

  std::vector<testsupport::NavEdge> edges = {
      {"main1", "main2", "puz7", 10},
      {"main2", "main1"},
      {"main2", "main3", "door1", 10},
      {"main3", "main2"},
      {"main3", "main4"},
      {"main4", "main3"},
      {"main3", "main5", "door2", 10},
      {"main5", "main3"},
      {"main5", "main6", "puz31", 15},
      {"main6", "main5"},
      {"main6", "main7", "man", 10},
      {"main7", "main6"},
      {"iner3", "zoom67"},
  };
  for (const auto& g : gateRows()) {
    const std::string scene = backOf(g.view);
    edges.push_back({scene, g.view, g.clip, 0, "*"});
    edges.push_back({g.view, g.view, g.clip, 0, "*"});
    // The board's sign in the gate's leaf leads to it until the gate opens.
    edges.push_back({g.view, g.puzzle, "", 0, std::string("!") + g.solved});
  }
  testsupport::addCloseUpEdges(edges, rows);
  EXPECT_EQ(testsupport::navigationIssues(level, edges), "");
}

// A hot-spot a room hides once done with keeps its object drawn: it bears the seal of one spent, or
// a tap there that does nothing reads as one that still wants an item.
TEST(Level03Data, SpentSpotsBearTheirSeal) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const auto unmarked = testsupport::unmarkedSpentSpots(*pkg, "Level3", viewRows());
  EXPECT_TRUE(unmarked.empty()) << ::testing::PrintToString(unmarked);
}

// Every close-up an item leaves the bag on after its use (a lock's or panel's clue, a gate's
// scroll, a tool's last use) draws the used-up sign, so the item is not taken for lost.
TEST(Level03Data, EveryViewAnItemIsUsedUpOnSaysSo) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  // The brush goes on whichever of its two spots is cleaned last.
  std::set<std::string> views = {"zoom2", "zoom13"};
  for (const auto& l : lockRows())
    if (!l.useUp.empty()) views.insert("zoom" + std::to_string(l.n));
  for (const auto& t : tapRows())
    if (t.consumed) views.insert("zoom" + std::to_string(t.n));
  for (const auto& g : gateRows())
    if (g.consumed) views.insert(g.view);
  for (const auto& view : views) {
    const auto shown = testsupport::placementsOnLabel(*pkg, "Level3", view);
    const bool said = std::any_of(shown.begin(), shown.end(), [](const auto* p) { return p->name == "used_up"; });
    EXPECT_TRUE(said) << view << " draws no used-up sign";
  }
}

// Every board says its rule in words under it: the exit door's shifting board, with its goal alone
// to go by, was taken for one whose every tile moved.
TEST(Level03Data, EveryBoardSaysItsRuleInWords) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  for (const SkipRow& row : skipRows()) {
    SCOPED_TRACE(row.view);
    const auto sym = testsupport::symbolOnLabel(*pkg, "Level3", row.view, "rule");
    ASSERT_FALSE(sym.empty()) << "no rule under the board";
    const auto words = pkg->captions.find(sym);
    ASSERT_NE(words, pkg->captions.end()) << "no words for " << sym;
    EXPECT_FALSE(words->second.texts.at("english").empty());
  }
}

// Each knob of the ring board bears an arrow turning the way its ring passes its stones on the
// screen: ten crossing rings and bare knobs left the way to be found by a press.
TEST(Level03Data, EachRingKnobPointsTheWayItsStonesTurn) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const auto* board = pkg->symbol("Puz66");
  ASSERT_TRUE(board);
  std::map<std::string, const platform::PlacementDef*> at;
  for (const auto& p : board->placements) at[p.name] = &p;
  const auto rings = ringBoard66().groups;
  for (size_t k = 0; k < rings.size(); ++k) {
    SCOPED_TRACE("knob " + std::to_string(k + 1));
    // The ring's way: > 0 clockwise on the screen, y running down.
    double area = 0;
    const auto& ring = rings[k];
    for (size_t i = 0; i < ring.size(); ++i) {
      const auto* a = at.at("q" + std::to_string(ring[i]));
      const auto* b = at.at("q" + std::to_string(ring[(i + 1) % ring.size()]));
      area += a->x * b->y - b->x * a->y;
    }
    const auto* knob = at.at("n" + std::to_string(k + 1));
    const auto* face = pkg->symbol(knob->symbol);
    ASSERT_TRUE(face && face->art);
    // The arrowhead: a three-point poly whose lone point is its tip; the way it points, crossed
    // with where it stands from the knob's middle, turns as the ring must.
    double turn = 0;
    for (const auto& p : face->placements) {
      if (p.kind != platform::PlacementDef::Kind::Shape || p.shape.kind != platform::ShapeDef::Kind::Polygon ||
          p.shape.points.size() != 3)
        continue;
      const auto& pts = p.shape.points;
      // The tip stands apart from the two base points, which share a coordinate.
      for (int t = 0; t < 3; ++t) {
        const auto& a = pts[(t + 1) % 3];
        const auto& b = pts[(t + 2) % 3];
        if (a.first != b.first && a.second != b.second) continue;
        const double bx = (a.first + b.first) / 2, by = (a.second + b.second) / 2;
        const double tx = pts[t].first - bx, ty = pts[t].second - by;
        const double rx = p.x + bx - face->art->w / 2, ry = p.y + by - face->art->h / 2;
        turn = rx * ty - ry * tx;
        break;
      }
    }
    ASSERT_NE(turn, 0) << "the knob bears no turn arrow";
    EXPECT_EQ(turn > 0, area > 0) << "its arrow turns against its ring";
  }
}

// Given the lever, the man stands in the opening he makes in room 6's wall, and the way to room 7
// stands on it: a way plate alone over the wall's edge read as no way at all.
TEST(Level03Data, TheWayToRoom7StandsOnTheOpeningTheManMakes) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const auto* man = pkg->symbol("Man");
  ASSERT_TRUE(man);
  const platform::PlacementDef *opening = nullptr, *way = nullptr;
  for (const auto& p : man->placements) {
    if (p.name == "opening") opening = &p;
    if (p.name == "main7") way = &p;
  }
  ASSERT_TRUE(way);
  ASSERT_TRUE(opening) << "the way to room 7 stands on bare wall";
  EXPECT_EQ(opening->firstFrame, way->firstFrame) << "the opening shows as the way does";
  EXPECT_EQ(opening, &man->placements.front()) << "the man stands in front of it";
  const double mid = way->x + way->shape.w / 2;
  EXPECT_TRUE(opening->x < mid && mid < opening->x + opening->shape.w);
}

// The boxes of the objects each rendered close-up shows ({view: {object: x, y, w, h}}), as the
// renders' manifest gives them.
std::map<std::string, std::map<std::string, std::array<double, 4>>> renderedPlaces() {
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/packages/level03/art/manifest.json");
  std::string text;
  for (char c; in.get(c);)
    if (!std::isspace(static_cast<unsigned char>(c))) text += c;
  std::map<std::string, std::map<std::string, std::array<double, 4>>> out;
  const std::regex view("\"(zoom\\d+|main\\d+)\":\\{\"blender\"");
  const std::regex place("\"(zoom\\d+)\":\\[(-?\\d+),(-?\\d+),(-?\\d+),(-?\\d+)\\]");
  for (auto v = std::sregex_iterator(text.begin(), text.end(), view); v != std::sregex_iterator(); ++v) {
    const auto from = text.find("\"places\":{", size_t(v->position()));
    const auto to = text.find('}', from);
    const auto places = text.substr(from, to - from);
    for (auto p = std::sregex_iterator(places.begin(), places.end(), place); p != std::sregex_iterator(); ++p)
      out[(*v)[1]][(*p)[1]] = {std::stod((*p)[2]), std::stod((*p)[3]), std::stod((*p)[4]), std::stod((*p)[5])};
  }
  return out;
}

// A close-up's pair plate lies clear of the objects at its edges: over room 5's cabinet beside the
// hand chest, it hid the cabinet's ring handle.
TEST(Level03Data, APairPlateLiesClearOfTheNeighboursAtItsCloseUpsEdge) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const auto rendered = renderedPlaces();
  ASSERT_TRUE(rendered.count("zoom34"));
  int plates = 0;
  for (const auto& [view, places] : rendered) {
    if (view.rfind("zoom", 0) != 0) continue;
    for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level3", view)) {
      if (p->kind != platform::PlacementDef::Kind::Shape || p->shape.w != 84 || p->shape.h != 84 ||
          p->shape.fill != 0x6B6152)
        continue;
      ++plates;
      for (const auto& [name, b] : places) {
        if (name == view) continue;
        EXPECT_TRUE(p->x + 84 <= b[0] || b[0] + b[2] <= p->x || p->y + 84 <= b[1] || b[1] + b[3] <= p->y)
            << view << "'s plate at (" << p->x << ", " << p->y << ") lies over " << name;
      }
    }
  }
  EXPECT_GT(plates, 0);
}

// The items the close-ups draw lying beside them are the ones the level's code hides once taken.
TEST(Level03Data, TheItemsDrawnLyingBesideAreTheOnesTheCodeHides) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  std::set<std::pair<int, int>> drawn;
  for (int z = 1; z <= 56; ++z)
    for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level3", "zoom" + std::to_string(z)))
      if (p->name.rfind("nb_obj", 0) == 0) drawn.insert({z, std::stoi(p->name.substr(6))});
  const auto& hidden = lyingBeside();
  const std::set<std::pair<int, int>> hides(hidden.begin(), hidden.end());
  EXPECT_EQ(drawn, hides);
}

// The crows on room 5's gate stand clear of the plate naming the way on that the gate's copy opens
// under them: drawn over it, they half hid the way.
TEST(Level03Data, TheCrowsLeaveTheWayOnPlateClear) {
  auto pkg = package();
  ASSERT_TRUE(pkg);
  const platform::PlacementDef *flock = nullptr, *gate = nullptr;
  for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level3", "main5")) {
    if (p->name == "birds") flock = p;
    if (p->name == "puz31") gate = p;
  }
  ASSERT_TRUE(flock && gate);
  const auto* copy = pkg->symbol(gate->symbol);
  ASSERT_TRUE(copy);
  const platform::PlacementDef* plate = nullptr;
  for (const auto& p : copy->placements)
    if (p.name == "main6_to") plate = &p;
  ASSERT_TRUE(plate);
  const auto* plateSym = pkg->symbol(plate->symbol);
  ASSERT_TRUE(plateSym && plateSym->art);
  struct Box {
    double x0, y0, x1, y1;
  };
  const Box way{gate->x + plate->x * gate->scaleX, gate->y + plate->y * gate->scaleY,
                gate->x + (plate->x + plateSym->art->w * plate->scaleX) * gate->scaleX,
                gate->y + (plate->y + plateSym->art->h * plate->scaleY) * gate->scaleY};
  const auto* flockSym = pkg->symbol(flock->symbol);
  ASSERT_TRUE(flockSym);
  int birds = 0;
  for (const auto& b : flockSym->placements) {
    if (b.symbol != "BirdShape") continue;
    ++birds;
    // A bird's shapes span 52 x 26 from where it stands in the flock.
    const Box at{flock->x + b.x * flock->scaleX, flock->y + b.y * flock->scaleY,
                 flock->x + (b.x + 52) * flock->scaleX, flock->y + (b.y + 26) * flock->scaleY};
    EXPECT_TRUE(at.x1 <= way.x0 || way.x1 <= at.x0 || at.y1 <= way.y0 || way.y1 <= at.y0)
        << "a crow at (" << at.x0 << ", " << at.y0 << ") lies over the way plate at (" << way.x0 << ", " << way.y0
        << ")-(" << way.x1 << ", " << way.y1 << ")";
  }
  EXPECT_GT(birds, 0);
}

}  // namespace
}  // namespace level03test
