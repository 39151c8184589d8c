// What level 11's package draws for a first-time player, read against the level's own tables: what
// each control of a board moves, how far the dial panel has got, the code the four symbols give, the
// chests a board locks, the way the island's route button shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/puzzles/rotation_groups.h"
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

// The "turn" sign on the face of the board's button n<g + 1>; nullptr when any of them is missing.
const PlacementDef* buttonTurn(const PackageDef& pkg, const SymbolDef& board, size_t g) {
  const auto* b = placed(board, "n" + std::to_string(g + 1));
  const auto* face = b ? pkg.symbol(b->symbol) : nullptr;
  const auto* turn = face ? placed(*face, "turn") : nullptr;
  return turn && turn->kind == PlacementDef::Kind::Text ? turn : nullptr;
}

// The level's package, read once for the whole suite.
class Level11Art : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { package_ = testsupport::levelPackage("level11/Cryptwork11.pkg"); }
  static void TearDownTestSuite() { package_.reset(); }
  void SetUp() override {
    pkg = package_.get();
    ASSERT_TRUE(pkg);
  }
  const PackageDef* pkg = nullptr;

 private:
  static inline platform::PackagePtr package_;
};

// Room 5's twelve-piece board and its goal plate draw every piece apart from a free place: each
// frame's disc differs from the bare face in its fill or bears a rim of a clearly other shade. The
// cream piece, the face's own colour, read on the small goal as a free square.
TEST_F(Level11Art, EverySlidingPieceStandsApartFromAFreePlace) {
  const auto* piece = pkg->symbol("Piece8");
  ASSERT_NE(piece, nullptr);
  ASSERT_TRUE(piece->art);
  const auto light = [](uint32_t c) { return 0.299 * (c >> 16 & 0xFF) + 0.587 * (c >> 8 & 0xFF) + 0.114 * (c & 0xFF); };
  const double face = light(piece->art->fill);
  std::vector<int> alike;
  for (int f = 1; f < piece->totalFrames; ++f) {
    bool apart = false;
    for (const auto& p : piece->placements)
      if (p.kind == PlacementDef::Kind::Shape && p.firstFrame <= f && f <= p.lastFrame)
        apart = apart || std::abs(light(p.shape.fill) - face) >= 40 ||
                (p.shape.lineWidth >= 3 && std::abs(light(p.shape.line) - face) >= 80);
    if (!apart) alike.push_back(f);
  }
  EXPECT_EQ(alike, std::vector<int>{});
  // The goal plate lays the board's own pieces, so it reads as the board does.
  const auto* goal = pkg->symbol("Goal_puz66");
  ASSERT_NE(goal, nullptr);
  EXPECT_TRUE(std::any_of(goal->placements.begin(), goal->placements.end(),
                          [](const PlacementDef& p) { return p.symbol == "Piece8"; }));
}

// Each of zoom65's buttons shifts one ring of the board; before it is pressed, its face maps the
// board with exactly that ring's places lit (drawn larger than the others), so a player sees what a
// button moves. The map's places are matched to the board's pieces by where they lie, each set
// brought to the box it spans.
TEST_F(Level11Art, EachRingButtonMapsTheRingItShifts) {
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
// The items the close-ups draw lying on their neighbours are those the controller shows only while
// they lie (lyingBeside): one drawn and never hidden would stay after it was taken.
TEST_F(Level11Art, TheItemsDrawnOnANeighbourAreThoseShownWhileTheyLie) {
  EXPECT_EQ(testsupport::drawnOnCloseUps(*pkg, "Level11", "nb_obj", CLOSE_UPS), lyingBeside());
}

TEST_F(Level11Art, EachRingButtonBearsTheWayItsRingTurns) {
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
    const auto* turn = buttonTurn(*pkg, *board, g);
    ASSERT_NE(turn, nullptr) << "button n" << g + 1 << " has no turn sign";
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
TEST_F(Level11Art, EachRingsArrowheadsWearItsButtonsColour) {
  const auto* board = pkg->symbol("Puz65");
  ASSERT_NE(board, nullptr);
  const auto layout = turnBoard65();
  std::map<uint32_t, size_t> steps;  // a button's colour: its ring's steps
  for (size_t g = 0; g < layout.groups.size(); ++g) {
    const auto* turn = buttonTurn(*pkg, *board, g);
    ASSERT_NE(turn, nullptr) << "button n" << g + 1 << " has no turn sign";
    EXPECT_TRUE(steps.emplace(turn->text.colour, layout.groups[g].size()).second)
        << "button n" << g + 1 << " shares its colour with another ring";
  }
  std::map<uint32_t, size_t> heads;
  for (const auto& p : board->placements)
    if (p.kind == PlacementDef::Kind::Shape && p.shape.kind == ShapeDef::Kind::Polygon && p.shape.points.size() == 3)
      ++heads[p.shape.fill];
  EXPECT_EQ(heads, steps) << "each colour's arrowheads are as many as its ring's steps";
}

// Every arrowhead on the rings board points the way its ring's button moves the pieces: each press
// is made on the engine's own board and each piece's step read from it, then each step must bear one
// head of its button's colour on the line between its two places, pointing from the place the piece
// left to the one it reached, and plainly so: its point sharp, its back corners blunt (a head near
// even on all three sides read as pointing whichever way a corner leaned).
TEST_F(Level11Art, EveryRingArrowheadPointsTheWayItsButtonMovesThePieces) {
  const auto* board = pkg->symbol("Puz65");
  ASSERT_NE(board, nullptr);
  const auto layout = turnBoard65();
  const int places = int(layout.start.size());
  std::map<int, Point> at;
  for (int q = 1; q <= places; ++q) {
    const auto m = placedMiddle(*pkg, *board, "q" + std::to_string(q));
    ASSERT_TRUE(m) << q;
    at[q] = *m;
  }
  struct Head {
    Point tip, back;  // its sharpest corner; the middle of the other two
    double sharpest, blunter;  // the angles there, in degrees
    uint32_t fill;
  };
  std::vector<Head> heads;
  struct Shaft {
    Point middle;
    uint32_t fill;
  };
  std::vector<Shaft> shafts;  // the bright four-cornered bars behind the heads (the tracks are dark)
  for (const auto& p : board->placements) {
    if (p.kind == PlacementDef::Kind::Shape && p.shape.kind == ShapeDef::Kind::Polygon &&
        p.shape.points.size() == 4 && p.shape.fill != 0x2E2820) {
      Point m{0, 0};
      for (auto [x, y] : p.shape.points) m.x += (p.x + x * p.scaleX) / 4, m.y += (p.y + y * p.scaleY) / 4;
      shafts.push_back({m, p.shape.fill});
    }
    if (p.kind != PlacementDef::Kind::Shape || p.shape.kind != ShapeDef::Kind::Polygon || p.shape.points.size() != 3)
      continue;
    std::vector<Point> v;
    for (auto [x, y] : p.shape.points) v.push_back({p.x + x * p.scaleX, p.y + y * p.scaleY});
    auto angle = [&](size_t i) {
      const Point a = v[i], b = v[(i + 1) % 3], c = v[(i + 2) % 3];
      const double d = std::atan2(b.y - a.y, b.x - a.x) - std::atan2(c.y - a.y, c.x - a.x);
      return std::abs(std::remainder(d, 2 * M_PI)) * 180 / M_PI;
    };
    size_t k = 0;
    for (size_t i = 1; i < 3; ++i)
      if (angle(i) < angle(k)) k = i;
    const Point b = v[(k + 1) % 3], c = v[(k + 2) % 3];
    heads.push_back({v[k], {(b.x + c.x) / 2, (b.y + c.y) / 2}, angle(k),
                     std::min(angle((k + 1) % 3), angle((k + 2) % 3)), p.shape.fill});
  }
  std::set<size_t> used, shafted;
  size_t arrows = 0;  // heads with a shaft behind them
  for (size_t g = 0; g < layout.groups.size(); ++g) {
    const auto* turn = buttonTurn(*pkg, *board, g);
    ASSERT_NE(turn, nullptr) << "button n" << g + 1 << " has no turn sign";
    // Each place's own picture, pressed once: where each one went.
    engine::puzzles::Frames start;
    for (int q = 1; q <= places; ++q) start.push_back(q);
    engine::puzzles::RotationGroups rings(start, start, layout.groups);
    ASSERT_TRUE(rings.rotate(int(g) + 1)) << g;
    int steps = 0;
    for (int to = 1; to <= places; ++to) {
      const int from = rings.frame(to);
      if (from == to) continue;
      ++steps;
      const Point a = at[from], z = at[to];
      const double len = std::hypot(z.x - a.x, z.y - a.y);
      const Point u{(z.x - a.x) / len, (z.y - a.y) / len};
      // The head of this button's colour lying on the step's line between its two places.
      std::optional<size_t> found;
      for (size_t h = 0; h < heads.size(); ++h) {
        if (heads[h].fill != turn->text.colour) continue;
        const Point m{(heads[h].tip.x + heads[h].back.x) / 2, (heads[h].tip.y + heads[h].back.y) / 2};
        const double along = (m.x - a.x) * u.x + (m.y - a.y) * u.y;
        const double off = std::abs((m.x - a.x) * u.y - (m.y - a.y) * u.x);
        if (along > 0 && along < len && off < 6) found = h;
      }
      ASSERT_TRUE(found) << "button n" << g + 1 << ": no head on the step from q" << from << " to q" << to;
      used.insert(*found);
      const Head& h = heads[*found];
      const double px = h.tip.x - h.back.x, py = h.tip.y - h.back.y;
      EXPECT_GT((px * u.x + py * u.y) / std::hypot(px, py), 0.97)
          << "button n" << g + 1 << ": the head on q" << from << " to q" << to << " points elsewhere";
      EXPECT_LE(h.sharpest, 45) << "button n" << g + 1 << " q" << from << " to q" << to;
      EXPECT_GE(h.blunter, 62) << "button n" << g + 1 << " q" << from << " to q" << to;
      // Its shaft, where the step leaves room for one: on the step's line behind the head, so the
      // two read as one arrow pointing on.
      const double headAt = ((h.tip.x + h.back.x) / 2 - a.x) * u.x + ((h.tip.y + h.back.y) / 2 - a.y) * u.y;
      for (size_t k = 0; k < shafts.size(); ++k) {
        const double along = (shafts[k].middle.x - a.x) * u.x + (shafts[k].middle.y - a.y) * u.y;
        const double off = std::abs((shafts[k].middle.x - a.x) * u.y - (shafts[k].middle.y - a.y) * u.x);
        if (shafts[k].fill == h.fill && off < 2 && along > 0 && along < headAt && headAt - along < 24) {
          shafted.insert(k);
          ++arrows;
        }
      }
    }
    EXPECT_EQ(steps, int(layout.groups[g].size())) << "button n" << g + 1 << " moves every piece of its ring";
  }
  EXPECT_EQ(used.size(), heads.size()) << "a head on no step of its ring";
  EXPECT_EQ(shafted.size(), shafts.size()) << "a shaft behind no head of its colour";
  // Most steps leave room for a shaft (a few, between near pieces, only for the head).
  EXPECT_GE(arrows * 4, heads.size() * 3);
}

// A code lock's wheels stand in the render's slots, up close and on its room's copy, with no plate
// drawn under them: a lock waiting for its clue is drawn whole under the engine's dark veil, as
// opaque as it stands, so its digits read over the lit slots; a plate there only hid the slots.
TEST_F(Level11Art, NoLocksWheelsStandOnAPlate) {
  const auto* top = pkg->symbol("Level11");
  ASSERT_NE(top, nullptr);
  // Each wheel's box in its lock's clip: the close-up's wheels, the copy's faces.
  auto wheels = [&](const SymbolDef& s) {
    std::vector<std::array<double, 4>> boxes;
    for (const auto& p : s.placements) {
      const auto* sym = p.kind == PlacementDef::Kind::Symbol ? pkg->symbol(p.symbol) : nullptr;
      if (sym && p.symbol == "Wheel" && sym->art)
        boxes.push_back({p.x, p.y, sym->art->w * p.scaleX, sym->art->h * p.scaleY});
      else if (s.name.ends_with("Copy") && p.kind == PlacementDef::Kind::Shape &&
               p.shape.kind == ShapeDef::Kind::Rect && p.shape.fill == 0x9A6A2C && p.firstFrame == 1 &&
               p.lastFrame == 1)
        boxes.push_back({p.x, p.y, p.shape.w, p.shape.h});
    }
    return boxes;
  };
  int locks = 0, copies = 0;
  for (size_t i = 0; i < top->placements.size(); ++i) {
    const auto& lock = top->placements[i];
    const auto* s = lock.kind == PlacementDef::Kind::Symbol ? pkg->symbol(lock.symbol) : nullptr;
    if (!s || !lock.symbol.starts_with("Puz") || !lock.visible) continue;
    const auto boxes = wheels(*s);
    if (boxes.empty()) continue;
    (lock.symbol.ends_with("Copy") ? copies : locks)++;
    for (const auto& [x, y, w, h] : boxes) {
      const double wx = lock.x + x * lock.scaleX, wy = lock.y + y * lock.scaleY;
      const double ww = w * lock.scaleX, wh = h * lock.scaleY;
      bool plate = false;
      for (size_t j = 0; j < i && !plate; ++j) {
        const auto& p = top->placements[j];
        plate = p.kind == PlacementDef::Kind::Shape && p.shape.kind == ShapeDef::Kind::Rect && p.alpha == 1 &&
                p.shape.fillAlpha == 1 && p.firstFrame <= lock.firstFrame && p.lastFrame >= lock.lastFrame &&
                p.x <= wx + 0.1 && p.y <= wy + 0.1 && p.x + p.shape.w >= wx + ww - 0.1 &&
                p.y + p.shape.h >= wy + wh - 0.1 && p.shape.fill != 0 && p.shape.w <= 2 * ww &&
                p.shape.h <= 2 * wh;
      }
      EXPECT_FALSE(plate) << lock.name << " (" << lock.symbol << ") has a plate under its wheel at " << wx << ","
                          << wy;
    }
  }
  EXPECT_GT(locks, 10);
  EXPECT_EQ(locks, copies) << "each lock's close-up and its room's copy";
}

// The four symbols of the set the lock of Room 6 takes are drawn alike; each one's own picture bears
// its place among them ("1/4" to "4/4"), so the pieces the bag keeps until that lock opens read as
// four pieces, not copies of one.
TEST_F(Level11Art, EachOfTheFourSymbolsBearsItsPlaceInTheSet) {
  const auto* slot = pkg->symbol("Slot");
  ASSERT_NE(slot, nullptr);
  std::map<int, std::string> pieces;  // frame: its text
  for (const auto& p : slot->placements)
    if (p.kind == PlacementDef::Kind::Text && p.name == "piece") {
      EXPECT_EQ(p.firstFrame, p.lastFrame);
      EXPECT_GE(p.text.size, 10);
      pieces[p.firstFrame] = p.text.text;
    }
  std::set<std::string> texts;
  for (const auto& [f, t] : pieces) texts.insert(t);
  EXPECT_EQ(texts, (std::set<std::string>{"1/4", "2/4", "3/4", "4/4"}));
  EXPECT_EQ(pieces.size(), 4u);
}

// Each of the four symbols' pictures in the bag draws the card's four places in a row, as the card's
// view lays them, with the one it fills lit: "1/4" alone read as a count of the pieces found, and
// the first piece, still "1/4" once the second was joined, as one that had not joined.
TEST_F(Level11Art, EachOfTheFourSymbolsShowsWhichPlaceOfTheCardItFills) {
  const auto* slot = pkg->symbol("Slot");
  const auto* card = pkg->symbol("FourSymbols");
  ASSERT_TRUE(slot && card);
  // The card's places left to right: item 27 + k fills q<k> (the view shows it once taken).
  std::vector<std::pair<double, int>> onCard;
  for (int k = 1; k <= 4; ++k) {
    const auto* q = placed(*card, "q" + std::to_string(k));
    ASSERT_NE(q, nullptr) << k;
    onCard.emplace_back(q->x, 27 + k);
  }
  std::sort(onCard.begin(), onCard.end());
  for (size_t place = 0; place < onCard.size(); ++place) {
    const int item = onCard[place].second;
    std::vector<std::pair<double, bool>> cells;  // x, lit
    for (const auto& p : slot->placements)
      if (p.kind == PlacementDef::Kind::Shape && (p.name.rfind("cell", 0) == 0 || p.name == "place") && p.firstFrame <= item &&
          item <= p.lastFrame)
        cells.emplace_back(p.x, p.name == "place");
    std::sort(cells.begin(), cells.end());
    ASSERT_EQ(cells.size(), onCard.size()) << "item " << item;
    for (size_t c = 0; c < cells.size(); ++c) EXPECT_EQ(cells[c].second, c == place) << "item " << item << ", cell " << c;
  }
}

// Each knob of Room 9's pivot board stands where the four pieces it turns meet, so every piece shows
// the knob that moves it (the third's stood between four pieces of other rings, and the left
// column's two pieces read as fixed).
TEST_F(Level11Art, EachPivotKnobStandsWhereItsFourPiecesMeet) {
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
    // The board's words say every knob turns its four clockwise: so each ring runs on the screen.
    double area = 0;  // twice the signed area, y down: > 0 clockwise on the screen
    const auto& ring = layout.groups[g];
    for (size_t i = 0; i < ring.size(); ++i) {
      const auto a = centre("q" + std::to_string(ring[i])),
                 b = centre("q" + std::to_string(ring[(i + 1) % ring.size()]));
      area += a->x * b->y - b->x * a->y;
    }
    EXPECT_GT(area, 0) << "ring n" << g + 1 << " turns anticlockwise on the screen";
  }
}

// The dial panel's lamps stand in a row apart from the dials (a light over a dial read as that dial
// set right), and each lit lamp shows the combination that lights it, the dials' own signs in the
// dials' order.
TEST_F(Level11Art, EachDialLampShowsTheCombinationFound) {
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
TEST_F(Level11Art, TheFourSymbolsGiveTheirCodeOnlyAsFarAsTheyAreFound) {
  const std::string view = testsupport::symbolOnLabel(*pkg, "Level11", "iner4", "sym4");
  ASSERT_FALSE(view.empty());
  const auto* paper = pkg->symbol(view);
  ASSERT_NE(paper, nullptr);
  // No part of the code on the paper itself (the arrow of its lock's room plate is no digit).
  for (const auto& p : paper->placements)
    if (p.kind == PlacementDef::Kind::Text) {
      EXPECT_EQ(p.text.text.find_first_of("0123456789"), std::string::npos)
          << "the paper itself writes \"" << p.text.text << "\"";
    }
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

// The four symbols' code names the room of the lock it opens under it, as every paper's code does:
// "5342" alone said nothing of where to enter it.
TEST_F(Level11Art, TheFourSymbolsNameTheRoomOfTheirLock) {
  const auto* paper = pkg->symbol(testsupport::symbolOnLabel(*pkg, "Level11", "iner4", "sym4"));
  ASSERT_NE(paper, nullptr);
  const auto* plate = placed(*paper, "lockroom");
  ASSERT_NE(plate, nullptr);
  const std::string room = "WordRoom" + sceneOf("zoom44").substr(4);
  EXPECT_TRUE(std::any_of(paper->placements.begin(), paper->placements.end(),
                          [&](const PlacementDef& p) {
                            return p.symbol == room && p.x >= plate->x && p.x < plate->x + plate->shape.w;
                          }))
      << "no " << room << " on the plate";
  for (int k = 1; k <= 4; ++k) {
    const auto* piece = placed(*paper, "q" + std::to_string(k));
    ASSERT_NE(piece, nullptr);
    EXPECT_GE(plate->y, piece->y + 90) << "the plate stands over symbol " << k << "'s part of the code";
  }
}

// Each dial clue bears the turn of the lamp its combination lights, the lamp's own number, before its
// colours; one in another room than the panel's names the panel's room under it.
TEST_F(Level11Art, EachDialClueBearsItsLampsTurnAndThePanelsRoom) {
  const auto& combos = dialCombinations();
  const std::string panelRoom = sceneOf("zoom15");
  for (size_t k = 0; k < combos.size(); ++k) {
    const std::string view = "zoom" + std::to_string(combos[k].clueView);
    const std::string combo = testsupport::symbolOnLabel(*pkg, "Level11", view, "combo");
    ASSERT_FALSE(combo.empty()) << view;
    EXPECT_EQ(testsupport::textOf(*pkg, combo, "order"), std::to_string(k + 1)) << view;
    const auto* face = pkg->symbol(combo);
    ASSERT_NE(face, nullptr);
    const auto* order = placed(*face, "order");
    ASSERT_NE(order, nullptr);
    for (const auto& p : face->placements) {
      if (p.symbol == "Sign4") {
        EXPECT_GE(p.x, order->x + order->text.w) << view << ": a colour before the turn";
      }
    }
    bool plate = false;
    for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level11", view))
      plate = plate || p->name == "lockroom";
    EXPECT_EQ(plate, sceneOf(view) != panelRoom) << view;
  }
}

// An opened object's code, the room of its lock and its pair sign stand clear of what the player
// looks at: over the chest or winch they were drawn on (its code windows, its spool and rope), and
// under the binocular's lenses, which keep the far wall's code alone.
TEST_F(Level11Art, AnOpenedObjectsCodePlatesStandClearOfIt) {
  const char* const plates[] = {"clueplate", "lockroom", "pairsign"};
  auto bottom = [](const PlacementDef& p) { return p.y + p.shape.h * p.scaleY; };
  for (const char* clip : {"Puz17", "Puz46", "Puz53"}) {
    const auto* s = pkg->symbol(clip);
    ASSERT_NE(s, nullptr) << clip;
    int found = 0;
    for (const char* name : plates)
      if (const auto* p = placed(*s, name)) {
        ++found;
        EXPECT_LE(bottom(*p), 0.0) << clip << "." << name << " lies on its object";
      }
    EXPECT_GE(found, 2) << clip;
  }
  const auto* viewer = pkg->symbol("Puz38");
  ASSERT_NE(viewer, nullptr);
  double lenses = -1;
  for (const auto& p : viewer->placements)
    if (p.kind == PlacementDef::Kind::Shape && p.shape.fill == 0xC9D2B4) lenses = std::max(lenses, bottom(p));
  ASSERT_GT(lenses, 0.0) << "no lens drawn";
  for (const char* name : {"lockroom", "pairsign"}) {
    const auto* p = placed(*viewer, name);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_GE(p->y, lenses) << name << " lies on the lenses";
  }
}

// A done tick lies on its own object alone: at a corner it stood on the next hot-spot along (Room 3's
// skull pedestal's on the stick's, Room 7's lock box's on the paper chest) and read as that one done
// while it still had something to give; and over the rooms' copies, under which an opened chest's
// lid hid it.
TEST_F(Level11Art, EachDoneTickLiesOnItsOwnObjectAloneOverTheCopies) {
  constexpr double TICK = 26;
  struct Box {
    std::string name;
    double x, y, w, h;
  };
  int ticks = 0;
  for (int room = 2; room <= 9; ++room) {
    const auto placements = testsupport::placementsOnLabel(*pkg, "Level11", "main" + std::to_string(room));
    std::vector<Box> spots;
    size_t lastCopy = 0;
    for (size_t i = 0; i < placements.size(); ++i) {
      const auto* p = placements[i];
      if (p->symbol == "Place") spots.push_back({p->name, p->x, p->y, 100 * p->scaleX, 100 * p->scaleY});
      if (p->symbol.rfind("Way", 0) == 0 && p->name.rfind("main", 0) == 0)
        spots.push_back({p->name, p->x, p->y, 56, 54});
      if (p->symbol.size() > 4 && p->symbol.compare(p->symbol.size() - 4, 4, "Copy") == 0) lastCopy = i;
    }
    for (size_t i = 0; i < placements.size(); ++i) {
      const auto* t = placements[i];
      if (t->symbol != "Spent") continue;
      ++ticks;
      // A spot's spent seal, or the done seal the level's code shows over a spot that stays.
      const auto cut = t->name.rfind('_');
      const std::string own = t->name.substr(0, cut);
      EXPECT_GT(i, lastCopy) << own << "'s tick lies under a copy in main" << room;
      for (const auto& b : spots) {
        const bool over = t->x < b.x + b.w && b.x < t->x + TICK && t->y < b.y + b.h && b.y < t->y + TICK;
        if (b.name != own) {
          EXPECT_FALSE(over) << own << "'s tick lies on " << b.name << " in main" << room;
        }
      }
    }
  }
  EXPECT_GE(ticks, 40);
}

// A chest whose board locks it sends a tap on to that board: shut, its room's copy bears that board
// on its front (and no other), so the close-up that opens reads as the chest's own lock.
TEST_F(Level11Art, EachChestABoardLocksBearsThatBoardWhileShut) {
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
TEST_F(Level11Art, EachIslandRouteLeavesItsStepsNumbered) {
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
TEST_F(Level11Art, EveryCodeAnOpenedObjectShowsReadsOnTheStage) {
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

// The plate under an opened object's code that names the room of its lock reads on the stage as
// the panels' do: at least 28 px high in its close-up (the niche's "Room 5" under
// "1 · 2 · 10 · 5 · 4" stood on a plate 18 px high, its words some 5 px).
TEST_F(Level11Art, EveryOpenedCodesRoomPlateReadsOnTheStage) {
  int plates = 0;
  for (int z = 1; z <= 64; ++z) {
    const std::string clip = "Puz" + std::to_string(z), view = "zoom" + std::to_string(z);
    const auto* s = pkg->symbol(clip);
    const auto* plate = s ? placed(*s, "lockroom") : nullptr;
    if (!plate || !placed(*s, "clue")) continue;
    for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level11", view))
      if (p->symbol == clip) {
        ++plates;
        EXPECT_GE(plate->shape.h * plate->scaleY * p->scaleY, 28.0) << view;
      }
  }
  // zoom15's, zoom17's, zoom23's, zoom38's and zoom46's (zoom53's lock stands in its own room).
  EXPECT_GE(plates, 5);
}

// Each of Room 4's three winches bears, on its copy in the room, the place its wheel goes in (a dashed
// ring with the wheel faint in it), as its close-up does: the right winch's copy drew its reward
// alone, so the room showed no place on it.
TEST_F(Level11Art, EachWinchsCopyInItsRoomBearsThePlaceItsWheelGoesIn) {
  for (int z : {17, 29, 36}) {
    const std::string copy = "Puz" + std::to_string(z) + "Copy";
    const auto* s = pkg->symbol(copy);
    ASSERT_TRUE(s) << copy;
    bool ring = false, awaited = false;
    for (const auto& p : s->placements) {
      const bool place = p.name.rfind("awaited", 0) == 0 || p.name.rfind("slot", 0) == 0;
      ring = ring || (place && p.kind == PlacementDef::Kind::Shape && p.name.size() > 4 &&
                      p.name.compare(p.name.size() - 4, 4, "ring") == 0);
      awaited = awaited || (p.name.rfind("awaited", 0) == 0 && p.kind == PlacementDef::Kind::Symbol);
    }
    EXPECT_TRUE(ring) << copy;
    EXPECT_TRUE(awaited) << copy;
  }
}

// An opened lock's item lies clear of its code windows (the wheels of its code, where the opened
// chest's picture shows them on): laid on their middle, Room 3's coin hid the first window.
TEST_F(Level11Art, AnOpenedLocksItemLiesClearOfItsCodeWindows) {
  auto box = [this](const PlacementDef& p) {
    const auto* s = pkg->symbol(p.symbol);
    const double w = s && s->art ? s->art->w : 46, h = s && s->art ? s->art->h : 46;
    return std::array<double, 4>{p.x, p.y, p.x + w * p.scaleX, p.y + h * p.scaleY};
  };
  int items = 0;
  for (int z = 1; z <= 64; ++z) {
    const auto* s = pkg->symbol("Puz" + std::to_string(z));
    if (!s || !placed(*s, "q1") || placed(*s, "q1")->symbol != "Wheel") continue;
    for (const auto& item : s->placements) {
      if (item.name.rfind("obj", 0) != 0 || item.symbol != "Item") continue;
      ++items;
      const auto a = box(item);
      for (const auto& wheel : s->placements) {
        if (wheel.symbol != "Wheel") continue;
        const auto b = box(wheel);
        EXPECT_FALSE(a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3])
            << "Puz" << z << ": " << item.name << " over " << wheel.name;
      }
    }
  }
  EXPECT_GE(items, 5);
}

// An opened niche or panel with nothing rendered for its open state shows a dark hollow: rimmed in
// the stone's dark, never in a bright rim that reads, once its item is taken, as the frame of
// something still to take.
TEST_F(Level11Art, AnEmptiedHollowBearsNoBrightRim) {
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

// A niche's hollow, once its item is in, reads as filled: a bright rim round it and a tick by its
// number, from the frame its faint item leaves to the frame before the niche opens. Room 5's niche
// with its first item in showed only that item a little brighter than the faint one still awaited.
TEST_F(Level11Art, AFilledNicheHollowBearsARimAndATick) {
  auto light = [](uint32_t c) {
    return (0.299 * ((c >> 16) & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * (c & 0xFF)) / 255.0;
  };
  int hollows = 0;
  for (const auto& [name, s] : pkg->symbols) {
    for (int k = 1; placed(s, "turn" + std::to_string(k)); ++k) {
      const auto n = std::to_string(k);
      const auto *awaited = placed(s, "awaited" + n), *rim = placed(s, "filled" + n),
                 *tick = placed(s, "done" + n);
      ASSERT_TRUE(awaited && rim && tick) << name << " hollow " << k;
      ++hollows;
      EXPECT_EQ(rim->firstFrame, awaited->lastFrame + 1) << name << " hollow " << k;
      EXPECT_EQ(tick->firstFrame, rim->firstFrame) << name << " hollow " << k;
      EXPECT_EQ(rim->lastFrame, s.totalFrames - 1)
          << name << " hollow " << k << ": the opened niche shows no rim";
      EXPECT_EQ(tick->lastFrame, rim->lastFrame) << name << " hollow " << k;
      EXPECT_GT(light(rim->shape.fill), 0.6) << name << " hollow " << k;
      EXPECT_EQ(tick->symbol, "Spent") << name << " hollow " << k;
    }
  }
  // The two-item niches of Rooms 2 and 5, in their close-ups.
  EXPECT_EQ(hollows, 4);
}

}  // namespace

namespace {

// The words a view shows under what it holds, in English: its Word symbol placed as `name` on
// `label`, worded by the caption of that symbol's name; "sign.words" names the Word placed as
// `words` inside what is placed as `sign`.
std::string englishWords(const PackageDef& pkg, const std::string& label, const std::string& name) {
  const auto dot = name.find('.');
  std::string symbol = testsupport::symbolOnLabel(pkg, "Level11", label, name.substr(0, dot));
  if (dot != std::string::npos) {
    const auto* sign = pkg.symbol(symbol);
    const auto* inside = sign ? placed(*sign, name.substr(dot + 1)) : nullptr;
    symbol = inside ? inside->symbol : "";
  }
  const auto* words = pkg.caption("", "", symbol);
  if (!words) return "";
  const auto english = words->texts.find("english");
  return english == words->texts.end() ? "" : english->second;
}

// The words placed as `name` on `label`, which say each of `says` and none of `saysNot`.
struct Worded {
  const char* label;
  const char* name;
  std::vector<std::string> says, saysNot;
};

void expectWorded(const PackageDef& pkg, const std::vector<Worded>& cases) {
  for (const auto& c : cases) {
    const auto words = englishWords(pkg, c.label, c.name);
    ASSERT_FALSE(words.empty()) << c.label << " shows no " << c.name;
    for (const auto& s : c.says) EXPECT_NE(words.find(s), std::string::npos) << c.label << ": " << words;
    for (const auto& s : c.saysNot) EXPECT_EQ(words.find(s), std::string::npos) << c.label << ": " << words;
  }
}

}  // namespace

// What each view says of the pieces it holds. Room 5's long board counts no moves, and its cream
// pieces fill one another's places: a first-time player, told neither, planned its moves on paper.
// The cross board beside it runs the move challenge, so it never says the moves are free. The
// four symbols' view says the symbols found join it, as each stands in the bag apart.
TEST_F(Level11Art, EachViewSaysWhatCountsOfThePiecesItHolds) {
  expectWorded(*pkg, {
      {"zoom66",
       "rules",
       {"free place", "Plain squares are free", "cream pieces are all alike", "No move limit"},
       {}},
      {"zoom67", "rules", {"free place"}, {"No move limit", "cream"}},
      // Room 7's and Room 9's boards: a first-time player learned what their buttons do by pressing.
      {"zoom68",
       "rules",
       {"row or column", "one place away from it", "comes back in at the other end", "goal"},
       {}},
      {"zoom69", "rules", {"four pieces around it", "one place clockwise", "goal"}, {}},
      {"iner4", "kept", {"four pieces", "joins this card", "until the lock opens"}, {}},
  });
}

// A room's own words say what its player needs in the terms of what is drawn: the island how its
// stones are walked and why a step before any way is shown is caught (a first-time player took it
// for a stone that sank), the door of Room 2 the gems it took by that name (called stars, they read
// as Room 4's sign), Room 6 its board's order at a refused piece (the bare disc said nothing) and
// its own name for itself ("in Room 6" read in Room 6 sent the player to look elsewhere).
TEST_F(Level11Art, ARoomsWordsSayWhatItsPlayerSees) {
  expectWorded(*pkg, {
      {"main8", "rule", {"Show the way", "numbered order", "beside him", "back to the start", "No stone sinks", "caught"}, {}},
      {"main8", "noway", {"No way shown yet", "Show the way first"}, {}},
      {"main4", "stars_note", {"four gems"}, {"star"}},
      // Room 6's board and what waits for it: the order a refused piece breaks, the board in the
      // room the player stands in.
      {"main6", "mn6_refused.order", {"from the left, 1 to 5", "none skipped"}, {}},
      {"main6", "zoom42_waiting", {"in this room"}, {"Room 6"}},
      {"main6", "door_waiting", {"in this room"}, {"Room 6"}},
  });
}

// Room 7's push board tells its tiles of one colour apart by a sign of each tile's own that reads at
// a glance on the board and on its goal plate, drawn at the plate's scale (its pips, 6 px on the
// board and 4 px on the plate, were read by a first-time player only by zooming in).
TEST_F(Level11Art, EachPushBoardTileBearsASignReadAtAGlance) {
  constexpr double READ_AT_A_GLANCE = 14;  // px of a sign's text as drawn
  const auto* tile = pkg->symbol("Tile25");
  const auto* goal = pkg->symbol("Goal_puz68");
  ASSERT_TRUE(tile && goal);
  double goalScale = 1;
  for (const auto& p : goal->placements)
    if (p.symbol == "Tile25") goalScale = std::min(goalScale, std::min(p.scaleX, p.scaleY));
  for (int colour = 0; colour < 5; ++colour) {
    std::set<std::string> signs;
    for (int f = 5 * colour + 1; f <= 5 * colour + 5; ++f) {
      std::string sign;
      for (const auto& p : tile->placements)
        if (p.kind == PlacementDef::Kind::Text && p.firstFrame <= f && f <= p.lastFrame) {
          sign += p.text.text;
          EXPECT_GE(p.text.size * goalScale, READ_AT_A_GLANCE) << "frame " << f << " on the goal plate";
        }
      EXPECT_FALSE(sign.empty()) << "frame " << f << " bears no sign";
      signs.insert(sign);
    }
    EXPECT_EQ(signs.size(), 5u) << "colour " << colour + 1 << ": its tiles are not told apart";
  }
}

// A place that takes items from the bag answers a tap while it waits with the items and the rooms
// they are found in: the dials and slots that take several said only that something went there, and
// a first-time player found Room 4's anchors without a word of where the others lay.
TEST_F(Level11Art, EveryPlaceTakingItemsSaysWhereTheyAreFound) {
  const std::vector<std::pair<std::string, std::string>> places = {
      {"zoom11", "puz11"}, {"zoom28", "puz28"}, {"zoom49", "puz49"}, {"zoom57", "puz57"},
      {"zoom38", "puz38"}, {"main6", "mn6"},    {"zoom17", "puz17"}, {"zoom29", "puz29"}};
  for (const auto& [label, target] : places) {
    const auto words = englishWords(*pkg, label, target + "_waiting");
    EXPECT_NE(words.find("Find"), std::string::npos) << label << ": " << words;
    EXPECT_NE(words.find("Room "), std::string::npos) << label << ": " << words;
  }
}
