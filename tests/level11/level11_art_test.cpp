// What level 11's package draws for a first-time player, read against the level's own tables: what
// each control of a board moves, how far the dial panel has got, the code the four symbols give, the
// chests a board locks, the way the island's route button shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "levels/level11/level11_data.h"
#include "support/package_text.h"

using namespace levels::level11;
using platform::PackageDef;
using platform::PlacementDef;
using platform::ShapeDef;
using platform::SymbolDef;

namespace {

const PlacementDef* placed(const SymbolDef& s, const std::string& name) {
  for (const auto& p : s.placements)
    if (p.name == name) return &p;
  return nullptr;
}

struct Point {
  double x, y;
};

// The middle of a shape placement (an ellipse or a rect, in its parent's units).
Point middle(const PlacementDef& p) { return {p.x + p.shape.w * p.scaleX / 2, p.y + p.shape.h * p.scaleY / 2}; }

// The middle of what `board` places as `name`, a symbol drawn as one shape (a piece, a knob), in the
// board's units; none when it is not placed or not such a symbol.
template <class Package, class Symbol>
std::optional<Point> placedMiddle(const Package& pkg, const Symbol& board, const std::string& name) {
  const auto* p = placed(board, name);
  const auto* s = p ? pkg.symbol(p->symbol) : nullptr;
  if (!s || !s->art) return std::nullopt;
  return Point{p->x + s->art->w * p->scaleX / 2, p->y + s->art->h * p->scaleY / 2};
}

// Each of zoom65's buttons shifts one ring of the board; before it is pressed, its face maps the
// board with exactly that ring's places lit (drawn larger than the others), so a player sees what a
// button moves. The map's places are matched to the board's pieces by where they lie, each set
// brought to the box it spans.
TEST(Level11Art, EachRingButtonMapsTheRingItShifts) {
  auto pkg = testsupport::levelPackage("level11/Cryptwork11.pkg");
  ASSERT_TRUE(pkg);
  const auto* board = pkg->symbol("Puz65");
  ASSERT_NE(board, nullptr);
  const auto layout = turnBoard65();
  const int places = int(layout.start.size());
  std::vector<Point> pieces;
  for (int q = 1; q <= places; ++q) {
    const auto at = placedMiddle(*pkg, *board, "q" + std::to_string(q));
    ASSERT_TRUE(at) << q;
    pieces.push_back(*at);
  }
  auto normalised = [](std::vector<Point> v) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (auto [x, y] : v) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    for (auto& p : v) p = {(p.x - x0) / (x1 - x0), (p.y - y0) / (y1 - y0)};
    return v;
  };
  const auto home = normalised(pieces);
  std::set<std::string> faces;
  for (size_t g = 0; g < layout.groups.size(); ++g) {
    const std::string button = "n" + std::to_string(g + 1);
    const auto* b = placed(*board, button);
    ASSERT_NE(b, nullptr) << button;
    faces.insert(b->symbol);
    const auto* face = pkg->symbol(b->symbol);
    ASSERT_NE(face, nullptr) << button;
    std::vector<Point> dots;
    std::vector<double> sizes;
    for (const auto& p : face->placements)
      if (p.kind == PlacementDef::Kind::Shape && p.shape.kind == ShapeDef::Kind::Ellipse) {
        dots.push_back(middle(p));
        sizes.push_back(p.shape.w);
      }
    ASSERT_EQ(int(dots.size()), places) << button << " maps every place of the board";
    const double lit = *std::max_element(sizes.begin(), sizes.end());
    const auto at = normalised(dots);
    std::set<int> shown;
    for (size_t i = 0; i < at.size(); ++i) {
      if (sizes[i] < lit) continue;
      int nearest = 0;
      double best = std::numeric_limits<double>::max();
      for (int q = 0; q < places; ++q) {
        const double d = std::hypot(at[i].x - home[size_t(q)].x, at[i].y - home[size_t(q)].y);
        if (d < best) best = d, nearest = q + 1;
      }
      EXPECT_LT(best, 0.05) << button << ": a lit place lies where no piece is";
      shown.insert(nearest);
    }
    const std::set<int> ring(layout.groups[g].begin(), layout.groups[g].end());
    EXPECT_EQ(shown, ring) << button;
  }
  EXPECT_EQ(faces.size(), layout.groups.size()) << "two buttons share one face";
}

// Each ring button bears the way its ring turns on the screen, in a glyph of a line's height (the
// board's small arrowheads were all there was to read it by): clockwise where the engine's group
// order, in which a press passes each piece on, runs clockwise over the board's pieces. On the
// board, every step of a ring bears an arrowhead at least 12 px long, most of them 20.
TEST(Level11Art, EachRingButtonBearsTheWayItsRingTurns) {
  auto pkg = testsupport::levelPackage("level11/Cryptwork11.pkg");
  ASSERT_TRUE(pkg);
  const auto* board = pkg->symbol("Puz65");
  ASSERT_NE(board, nullptr);
  const auto layout = turnBoard65();
  std::map<int, Point> at;
  for (int q = 1; q <= int(layout.start.size()); ++q) {
    const auto* p = placed(*board, "q" + std::to_string(q));
    ASSERT_NE(p, nullptr) << q;
    const auto* piece = pkg->symbol(p->symbol);
    ASSERT_TRUE(piece && piece->art) << q;
    at[q] = {p->x + piece->art->w * p->scaleX / 2, p->y + piece->art->h * p->scaleY / 2};
  }
  std::set<std::string> glyphs;
  for (size_t g = 0; g < layout.groups.size(); ++g) {
    const auto& ring = layout.groups[g];
    double area = 0;  // twice the signed area, y down: > 0 clockwise on the screen
    for (size_t i = 0; i < ring.size(); ++i) {
      const Point a = at[ring[i]], b = at[ring[(i + 1) % ring.size()]];
      area += a.x * b.y - b.x * a.y;
    }
    const auto* b = placed(*board, "n" + std::to_string(g + 1));
    ASSERT_NE(b, nullptr) << g;
    const auto* face = pkg->symbol(b->symbol);
    ASSERT_NE(face, nullptr) << g;
    const auto* turn = placed(*face, "turn");
    ASSERT_TRUE(turn && turn->kind == PlacementDef::Kind::Text) << g;
    EXPECT_EQ(turn->text.text, area > 0 ? "\u21bb" : "\u21ba") << "button n" << g + 1;
    EXPECT_GE(turn->text.size, 20) << g;
    glyphs.insert(turn->text.text);
  }
  EXPECT_EQ(glyphs.size(), 2u) << "the board's rings turn both ways";
  // The arrowheads: the board's bright triangles, one per step of every ring.
  size_t steps = 0, full = 0, heads = 0;
  for (const auto& ring : layout.groups) steps += ring.size();
  for (const auto& p : board->placements) {
    if (p.kind != PlacementDef::Kind::Shape || p.shape.kind != ShapeDef::Kind::Polygon || p.shape.points.size() != 3)
      continue;
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (auto [x, y] : p.shape.points) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    const double span = std::max(x1 - x0, y1 - y0);
    ++heads;
    EXPECT_GE(span, 12) << "an arrowhead too small to read";
    if (span >= 20) ++full;
  }
  EXPECT_EQ(heads, steps);
  EXPECT_GE(full + 2, steps);
}

// Each ring wears a colour of its own: its button's way glyph and every arrowhead of its steps on
// the board, so the heads of the ring a button turns are told from the crossing rings' at a glance
// (all alike in one gold, the first player could not read them). No two rings share a colour.
TEST(Level11Art, EachRingsArrowheadsWearItsButtonsColour) {
  auto pkg = testsupport::levelPackage("level11/Cryptwork11.pkg");
  ASSERT_TRUE(pkg);
  const auto* board = pkg->symbol("Puz65");
  ASSERT_NE(board, nullptr);
  const auto layout = turnBoard65();
  std::map<uint32_t, size_t> steps;  // a button's colour: its ring's steps
  for (size_t g = 0; g < layout.groups.size(); ++g) {
    const auto* b = placed(*board, "n" + std::to_string(g + 1));
    ASSERT_NE(b, nullptr) << g;
    const auto* face = pkg->symbol(b->symbol);
    ASSERT_NE(face, nullptr) << g;
    const auto* turn = placed(*face, "turn");
    ASSERT_TRUE(turn && turn->kind == PlacementDef::Kind::Text) << g;
    EXPECT_TRUE(steps.emplace(turn->text.colour, layout.groups[g].size()).second)
        << "button n" << g + 1 << " shares its colour with another ring";
  }
  std::map<uint32_t, size_t> heads;
  for (const auto& p : board->placements)
    if (p.kind == PlacementDef::Kind::Shape && p.shape.kind == ShapeDef::Kind::Polygon && p.shape.points.size() == 3)
      ++heads[p.shape.fill];
  EXPECT_EQ(heads, steps) << "each colour's arrowheads are as many as its ring's steps";
}

// Each knob of Room 9's pivot board stands where the four pieces it turns meet, so every piece shows
// the knob that moves it (the third's stood between four pieces of other rings, and the left
// column's two pieces read as fixed).
TEST(Level11Art, EachPivotKnobStandsWhereItsFourPiecesMeet) {
  auto pkg = testsupport::levelPackage("level11/Cryptwork11.pkg");
  ASSERT_TRUE(pkg);
  const auto* board = pkg->symbol("Puz69");
  ASSERT_NE(board, nullptr);
  auto centre = [&](const std::string& name) { return placedMiddle(*pkg, *board, name); };
  const auto layout = turnBoard69();
  for (size_t g = 0; g < layout.groups.size(); ++g) {
    double x = 0, y = 0;
    for (int q : layout.groups[g]) {
      const auto at = centre("q" + std::to_string(q));
      ASSERT_TRUE(at) << q;
      x += at->x / layout.groups[g].size(), y += at->y / layout.groups[g].size();
    }
    const auto knob = centre("n" + std::to_string(g + 1));
    ASSERT_TRUE(knob) << g;
    EXPECT_NEAR(knob->x, x, 2) << "knob n" << g + 1;
    EXPECT_NEAR(knob->y, y, 2) << "knob n" << g + 1;
  }
}

// The dial panel's lamps stand in a row apart from the dials (a light over a dial read as that dial
// set right), and each lit lamp shows the combination that lights it, the dials' own signs in the
// dials' order.
TEST(Level11Art, EachDialLampShowsTheCombinationFound) {
  auto pkg = testsupport::levelPackage("level11/Cryptwork11.pkg");
  ASSERT_TRUE(pkg);
  for (const char* clip : {"Puz15", "Puz15Copy"}) {
    const auto* panel = pkg->symbol(clip);
    ASSERT_NE(panel, nullptr) << clip;
    const auto* dials = placed(*panel, "n1");
    ASSERT_NE(dials, nullptr) << clip;
    const auto* dial = pkg->symbol(dials->symbol);
    ASSERT_TRUE(dial && dial->art) << clip;
    for (size_t k = 0; k < dialCombinations().size(); ++k) {
      const std::string name = "s" + std::to_string(k + 1);
      const auto* lamp = placed(*panel, name);
      ASSERT_NE(lamp, nullptr) << clip << " " << name;
      const auto* face = pkg->symbol(lamp->symbol);
      ASSERT_TRUE(face && face->art) << clip << " " << name;
      EXPECT_LE(lamp->y + face->art->h * lamp->scaleY, dials->y) << clip << " " << name << " stands over a dial";
      EXPECT_EQ(face->totalFrames, 2) << name;
      std::vector<int> shown;
      for (const auto& p : face->placements)
        if (p.symbol == dials->symbol && p.firstFrame == 2 && p.startFrame) shown.push_back(*p.startFrame);
      const auto& combo = dialCombinations()[k].frames;
      EXPECT_EQ(shown, std::vector<int>(combo.begin(), combo.end())) << name;
    }
  }
}

// The view of the four symbols gives zoom44's code a part at a time: each part inside the symbol it
// comes with (the engine shows symbol k once it is taken), none on the paper itself.
TEST(Level11Art, TheFourSymbolsGiveTheirCodeOnlyAsFarAsTheyAreFound) {
  auto pkg = testsupport::levelPackage("level11/Cryptwork11.pkg");
  ASSERT_TRUE(pkg);
  const std::string view = testsupport::symbolOnLabel(*pkg, "Level11", "iner4", "sym4");
  ASSERT_FALSE(view.empty());
  const auto* paper = pkg->symbol(view);
  ASSERT_NE(paper, nullptr);
  for (const auto& p : paper->placements)
    EXPECT_NE(p.kind, PlacementDef::Kind::Text) << "the paper itself writes \"" << p.text.text << "\"";
  const auto lock = std::find_if(lockRows().begin(), lockRows().end(), [](const auto& r) { return r.n == 44; });
  ASSERT_NE(lock, lockRows().end());
  const auto& answer = lock->lock.ansarr;
  ASSERT_EQ(answer.size(), 4u);
  for (size_t k = 0; k < answer.size(); ++k) {
    const auto* piece = placed(*paper, "q" + std::to_string(k + 1));
    ASSERT_NE(piece, nullptr) << k + 1;
    EXPECT_EQ(testsupport::textOf(*pkg, piece->symbol, "clue"), std::to_string(answer[k])) << "symbol " << k + 1;
  }
}

// A chest whose board locks it sends a tap on to that board: shut, its room's copy bears that board
// on its front (and no other), so the close-up that opens reads as the chest's own lock.
TEST(Level11Art, EachChestABoardLocksBearsThatBoardWhileShut) {
  auto pkg = testsupport::levelPackage("level11/Cryptwork11.pkg");
  ASSERT_TRUE(pkg);
  const std::map<std::string, std::string> boards = {
      {"Puz10Copy", "Puz65"}, {"Puz27Copy", "Puz66"}, {"Puz35Copy", "Puz67"}, {"Puz48Copy", "Puz68"}};
  for (const auto& [copy, board] : boards) {
    const auto* s = pkg->symbol(copy);
    ASSERT_NE(s, nullptr) << copy;
    std::vector<const PlacementDef*> borne;
    for (const auto& p : s->placements)
      if (p.symbol.rfind("Puz", 0) == 0) borne.push_back(&p);
    ASSERT_EQ(borne.size(), 1u) << copy;
    EXPECT_EQ(borne[0]->symbol, board) << copy;
    EXPECT_EQ(borne[0]->firstFrame, 1) << copy;
    EXPECT_EQ(borne[0]->lastFrame, 1) << copy << ": the board stays on the opened chest";
    EXPECT_FALSE(borne[0]->inputEnabled) << copy;
  }
}

// Each route the island's button shows leaves the number of every step on the stone it lands on,
// each from the frame its step is shown on to the end, so the whole way reads in order once it has
// run; and one of three pips, its own, says which of the three ways stands shown.
TEST(Level11Art, EachIslandRouteLeavesItsStepsNumbered) {
  auto pkg = testsupport::levelPackage("level11/Cryptwork11.pkg");
  ASSERT_TRUE(pkg);
  const auto* show = pkg->symbol("RouteShow");
  ASSERT_NE(show, nullptr);
  for (size_t k = 0; k < islandRoutes().size(); ++k) {
    const auto* i = placed(*show, "i" + std::to_string(k + 1));
    ASSERT_NE(i, nullptr) << k;
    const auto* route = pkg->symbol(i->symbol);
    ASSERT_NE(route, nullptr) << k;
    const size_t steps = size_t(std::count(islandRoutes()[k].begin(), islandRoutes()[k].end(), 'q'));
    std::map<int, int> from;  // step number -> first frame
    for (const auto& p : route->placements)
      if (p.kind == PlacementDef::Kind::Text) {
        from[std::stoi(p.text.text)] = p.firstFrame;
        EXPECT_EQ(p.lastFrame, route->totalFrames) << "route " << k + 1 << " step " << p.text.text;
      }
    ASSERT_EQ(from.size(), steps) << "route " << k + 1;
    EXPECT_EQ(from.begin()->first, 1);
    EXPECT_EQ(from.rbegin()->first, int(steps));
    for (auto it = std::next(from.begin()); it != from.end(); ++it)
      EXPECT_GT(it->second, std::prev(it)->second) << "route " << k + 1 << " step " << it->first;
    EXPECT_GT(from.begin()->second, 1) << "route " << k + 1 << " is drawn before it is shown";
  }
}

// A code an opened object shows reads on the stage: its signs at least 16 px high in its close-up
// (a code of many signs, "1 · 2 · 10 · 5 · 4", was drawn under 10 px to fit the niche).
TEST(Level11Art, EveryCodeAnOpenedObjectShowsReadsOnTheStage) {
  auto pkg = testsupport::levelPackage("level11/Cryptwork11.pkg");
  ASSERT_TRUE(pkg);
  int codes = 0;
  for (int z = 1; z <= 64; ++z) {
    const std::string clip = "Puz" + std::to_string(z), view = "zoom" + std::to_string(z);
    const auto* s = pkg->symbol(clip);
    if (!s) continue;
    const auto* clue = placed(*s, "clue");
    if (!clue || clue->kind != PlacementDef::Kind::Text) continue;
    for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level11", view))
      if (p->symbol == clip) {
        ++codes;
        EXPECT_GE(clue->text.size * clue->scaleY * p->scaleY, 16.0) << view << ": \"" << clue->text.text << "\"";
      }
  }
  // zoom15's, zoom17's, zoom23's, zoom38's, zoom46's and zoom53's.
  EXPECT_GE(codes, 6);
}

// An opened niche or panel with nothing rendered for its open state shows a dark hollow: rimmed in
// the stone's dark, never in a bright rim that reads, once its item is taken, as the frame of
// something still to take.
TEST(Level11Art, AnEmptiedHollowBearsNoBrightRim) {
  auto pkg = testsupport::levelPackage("level11/Cryptwork11.pkg");
  ASSERT_TRUE(pkg);
  auto light = [](uint32_t c) {
    return (0.299 * ((c >> 16) & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * (c & 0xFF)) / 255.0;
  };
  int hollows = 0;
  for (const auto& [name, s] : pkg->symbols)
    for (const auto& p : s.placements)
      if (p.name == "opening" && p.kind == PlacementDef::Kind::Shape) {
        ++hollows;
        EXPECT_LT(light(p.shape.line), 0.25) << name;
      }
  // zoom3's, zoom7's and zoom23's niches, in their close-ups and on their rooms' copies, among them.
  EXPECT_GE(hollows, 6);
}

}  // namespace
