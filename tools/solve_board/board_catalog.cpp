#include "solve_board/board_catalog.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <map>
#include <sstream>

#include "engine/puzzles/block_slide.h"
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/drag_board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "levels/level01/level01_data.h"
#include "levels/level02/level02_data.h"
#include "levels/level03/level03_data.h"
#include "levels/level05/level05_data.h"
#include "levels/level19/level19_data.h"
#include "levels/level06/level06_data.h"
#include "levels/level07/level07_data.h"
#include "levels/level08/level08_data.h"
#include "levels/level09/level09_data.h"
#include "levels/level10/level10_data.h"
#include "levels/level11/level11_data.h"
#include "levels/level12/level12_data.h"
#include "levels/level13/level13_data.h"
#include "levels/level14/level14_data.h"
#include "levels/level18/level18_data.h"
#include "levels/level15/level15_data.h"
#include "levels/level16/level16_data.h"
#include "levels/level17/level17_data.h"
#include "levels/level22/level22_data.h"
#include "levels/level24/level24_data.h"
#include "levels/level24/lever_sort.h"
#include "levels/level21/level21_data.h"
#include "levels/level23/level23_data.h"
#include "levels/level25/level25_data.h"

namespace levels {

namespace pz = engine::puzzles;

namespace {

template <typename Make>
CatalogBoard entry(std::string name, std::string clip, bool animated, std::string include, Make make,
                   Search search = Search::Shortest, int weight = 0) {
  CatalogBoard b;
  b.name = std::move(name);
  b.clip = std::move(clip);
  b.animated = animated;
  b.include = std::move(include);
  b.search = search;
  if (search == Search::ShortestOffline || search == Search::AnyWayOffline) {
    b.limits.maxStates = 40'000'000;
    b.limits.maxTime = std::chrono::minutes(20);
  }
  // A board's own weight for its best-first search (the program's --weight still wins).
  if (weight > 0) b.limits.weight = weight;
  b.solve = [make, search](pz::SolveLimits limits) {
    if (search == Search::AnyWay || search == Search::AnyWayOffline) limits.shortest = false;
    return pz::solve(make(), limits);
  };
  b.replay = [make](const std::vector<pz::Press>& presses) {
    auto board = make();
    bool early = false;
    for (const auto& p : presses) {
      early = early || board.solved();
      pz::pressBoard(board, p);
    }
    return std::pair<int, bool>{board.moves(), board.solved() && !early};
  };
  return b;
}

// Level 8's tubes: a press pours from tube 1 or 2 (cells 1, 2: their buttons inside the tubes) or
// turns the table (button 1, the knob). The search runs over the sixteen slot frames.
pz::Frames tubeFrames(const level08::Tubes64& t) {
  pz::Frames f;
  for (const auto& tube : t.tubes) f.insert(f.end(), tube.begin(), tube.end());
  return f;
}
level08::Tubes64 tubesOf(const pz::Frames& f) {
  level08::Tubes64 t;
  for (size_t i = 0; i < 16; ++i) t.tubes[i / 4][i % 4] = f[i];
  return t;
}
void pressTubes(level08::Tubes64& t, const pz::Press& p) {
  if (p.button) {
    t.turn();
  } else {
    t.pour(p.k);
  }
}
const pz::Press TUBE_PRESSES[] = {{false, 1, 0}, {false, 2, 0}, {true, 1, 0}};

// An animated board with a search and replay of its own, on the state of its level's model.
CatalogBoard ownBoard(std::string name, std::string clip, std::string include) {
  CatalogBoard b;
  b.name = std::move(name);
  b.clip = std::move(clip);
  b.animated = true;
  b.include = std::move(include);
  return b;
}

CatalogBoard tubes64() {
  auto b = ownBoard("level08.puz64", "${L}.puz64", "level08/puz64.solution.walk");
  b.solve = [](const pz::SolveLimits& limits) {
    level08::Tubes64 start;
    start.restart();
    pz::Board board(tubeFrames(start), pz::Frames(16, 0));
    board.goalRule([](const pz::Frames& f) { return tubesOf(f).solved(); });
    pz::SearchSpec spec;
    spec.next = [](const pz::Frames& f, const std::function<void(const pz::Frames&)>& emit) {
      for (const auto& p : TUBE_PRESSES) {
        auto t = tubesOf(f);
        pressTubes(t, p);
        emit(tubeFrames(t));
      }
    };
    auto s = pz::searchFrames(board, spec, limits);
    // The press of each step: the first control that makes it.
    pz::Frames at = tubeFrames(start);
    for (const auto& next : s.path) {
      for (const auto& p : TUBE_PRESSES) {
        auto t = tubesOf(at);
        pressTubes(t, p);
        if (tubeFrames(t) == next) {
          s.presses.push_back(p);
          break;
        }
      }
      at = next;
    }
    return s;
  };
  b.replay = [](const std::vector<pz::Press>& presses) {
    level08::Tubes64 t;
    t.restart();
    bool early = false;
    for (const auto& p : presses) {
      early = early || t.solved();
      pressTubes(t, p);
    }
    return std::pair<int, bool>{int(presses.size()), t.solved() && !early};
  };
  b.line = [](const pz::Press& p) {
    const std::string n = std::to_string(p.k);
    return p.button ? "tap ${L}.puz64.n1" : "tap ${L}.puz64.q" + n + ".btn" + n;
  };
  b.pressOf = [](const std::string& line) -> std::optional<pz::Press> {
    if (line == "tap ${L}.puz64.n1") return pz::Press{true, 1, 0};
    for (int k : {1, 2})
      if (line == "tap ${L}.puz64.q" + std::to_string(k) + ".btn" + std::to_string(k))
        return pz::Press{false, k, 0};
    return std::nullopt;
  };
  return b;
}

// Level 13's carrier: the pictures, the height and the turn as one arrangement, searched from
// the start alone; a press is one of the four controls, pressed by its own name.
pz::Frames carrierFrames(const level13::Carrier61& c) {
  pz::Frames f(c.pictures.begin(), c.pictures.end());
  f.push_back(c.height + 1);
  f.push_back(c.turned ? 2 : 1);
  return f;
}

level13::Carrier61 carrierOf(const pz::Frames& f) {
  level13::Carrier61 c;
  for (size_t k = 0; k < c.pictures.size(); ++k) c.pictures[k] = f[k];
  c.height = f[c.pictures.size()] - 1;
  c.turned = f[c.pictures.size() + 1] == 2;
  return c;
}

CatalogBoard carrier61() {
  auto b = ownBoard("level13.puz61", "${L}.puz61", "level13/puz61.solution.walk");
  b.solve = [](const pz::SolveLimits& limits) {
    const auto start = level13::carrierStart61();
    pz::Board board(carrierFrames(start), pz::Frames(carrierFrames(start).size(), 0));
    board.goalRule([](const pz::Frames& f) { return carrierOf(f).solved(); });
    pz::SearchSpec spec;
    spec.next = [](const pz::Frames& f, const std::function<void(const pz::Frames&)>& emit) {
      for (int k = 1; k <= 4; ++k) {
        auto c = carrierOf(f);
        if (level13::pressCarrier61(c, level13::Press61(k))) emit(carrierFrames(c));
      }
    };
    auto s = pz::searchFrames(board, spec, limits);
    auto at = start;
    for (const auto& next : s.path) {
      for (int k = 1; k <= 4; ++k) {
        auto c = at;
        if (level13::pressCarrier61(c, level13::Press61(k)) && carrierFrames(c) == next) {
          s.presses.push_back(pz::Press{true, k, 0});
          at = c;
          break;
        }
      }
    }
    return s;
  };
  b.replay = [](const std::vector<pz::Press>& presses) {
    auto c = level13::carrierStart61();
    bool early = false;
    int moves = 0;
    for (const auto& p : presses) {
      early = early || c.solved();
      if (p.k >= 1 && p.k <= 4 && level13::pressCarrier61(c, level13::Press61(p.k))) ++moves;
    }
    return std::pair<int, bool>{moves, c.solved() && !early};
  };
  b.line = [](const pz::Press& p) {
    return std::string("tap ${L}.puz61.") + level13::CONTROLS_61[std::clamp(p.k, 1, 4) - 1];
  };
  b.pressOf = [](const std::string& line) -> std::optional<pz::Press> {
    for (int k = 1; k <= 4; ++k)
      if (line == std::string("tap ${L}.puz61.") + level13::CONTROLS_61[k - 1]) return pz::Press{true, k, 0};
    return std::nullopt;
  };
  return b;
}

// A board of a level's own model whose every press is one of a few controls of its clip, pressed
// by name: the model as one arrangement (`framesOf`/`modelOf`), searched from the start alone; the
// press of each step is the first control that makes it. A control that works while held (a lever)
// is tried held for each length of frames until holding it longer changes nothing more.
template <class M>
struct ModelBoard {
  std::string level, clip;
  std::vector<std::string> controls;  // control k + 1's name below the clip
  M start;
  std::function<pz::Frames(const M&)> framesOf;
  std::function<M(const pz::Frames&)> modelOf;
  std::function<bool(M&, int k)> press;  // false: the press does nothing
  std::function<bool(const M&)> solved;
  std::vector<int> held = {};                           // the controls pressed by holding them
  std::function<bool(M&, int k, int frames)> hold = {};  // such a control held `frames` frames
  std::function<int(const M&)> bound = {};              // a lower bound of the moves left (A*), or none
  bool animated = true;
};

// Every press of the model's controls that changes `at`, with what it leads to.
template <class M>
std::vector<std::pair<pz::Press, M>> modelMoves(const ModelBoard<M>& m, const M& at) {
  std::vector<std::pair<pz::Press, M>> out;
  for (int k = 1; k <= int(m.controls.size()); ++k) {
    if (std::find(m.held.begin(), m.held.end(), k) == m.held.end()) {
      M next = at;
      if (m.press(next, k)) out.push_back({pz::Press{true, k, 0}, next});
      continue;
    }
    pz::Frames last;
    for (int frames = 1;; ++frames) {
      M next = at;
      if (!m.hold(next, k, frames) || m.framesOf(next) == last) break;
      last = m.framesOf(next);
      out.push_back({pz::Press{true, k, 0, frames}, next});
    }
  }
  return out;
}

template <class M>
CatalogBoard modelBoard(ModelBoard<M> m) {
  auto b = ownBoard(m.level + "." + m.clip, "${L}." + m.clip, m.level + "/" + m.clip + ".solution.walk");
  b.animated = m.animated;
  const int count = int(m.controls.size());
  b.solve = [m](const pz::SolveLimits& limits) {
    const pz::Frames first = m.framesOf(m.start);
    pz::Board board(first, pz::Frames(first.size(), 0));
    board.goalRule([m](const pz::Frames& f) { return m.solved(m.modelOf(f)); });
    pz::SearchSpec spec;
    spec.next = [m](const pz::Frames& f, const std::function<void(const pz::Frames&)>& emit) {
      for (const auto& [press, next] : modelMoves(m, m.modelOf(f))) emit(m.framesOf(next));
    };
    if (m.bound) spec.bound = [m](const pz::Frames& f) { return m.bound(m.modelOf(f)); };
    auto s = pz::searchFrames(board, spec, limits);
    M at = m.start;
    for (const auto& next : s.path)
      for (const auto& [press, then] : modelMoves(m, at))
        if (m.framesOf(then) == next) {
          s.presses.push_back(press);
          at = then;
          break;
        }
    return s;
  };
  b.replay = [m, count](const std::vector<pz::Press>& presses) {
    M at = m.start;
    bool early = false;
    int moves = 0;
    for (const auto& p : presses) {
      early = early || m.solved(at);
      if (p.k >= 1 && p.k <= count && (p.hold ? m.hold && m.hold(at, p.k, p.hold) : m.press(at, p.k))) ++moves;
    }
    return std::pair<int, bool>{moves, m.solved(at) && !early};
  };
  const std::string head = "tap ${L}." + m.clip + ".";
  b.line = [m, head, count](const pz::Press& p) { return head + m.controls[size_t(std::clamp(p.k, 1, count) - 1)]; };
  b.pressOf = [m, head, count](const std::string& line) -> std::optional<pz::Press> {
    for (int k = 1; k <= count; ++k)
      if (line == head + m.controls[size_t(k - 1)]) return pz::Press{true, k, 0};
    return std::nullopt;
  };
  return b;
}

template <size_t N>
std::vector<std::string> names(const char* const (&a)[N]) {
  return {std::begin(a), std::end(a)};
}

// Level 19's claw: the ten tiles, the two slots and the stop (its frame the stop + 1); l1, l2 and
// the claw scorp.
CatalogBoard claw93() {
  using level19::Claw93;
  return modelBoard(ModelBoard<Claw93>{
      .level = "level19", .clip = "puz93", .controls = names(level19::CONTROLS_93), .start = level19::clawStart93(),
      .framesOf =
          [](const Claw93& c) {
            pz::Frames f(c.pieces.begin(), c.pieces.end());
            f.push_back(c.stop + 1);
            return f;
          },
      .modelOf =
          [](const pz::Frames& f) {
            Claw93 c;
            for (size_t k = 0; k < c.pieces.size(); ++k) c.pieces[k] = f[k];
            c.stop = f[c.pieces.size()] - 1;
            return c;
          },
      .press = [](Claw93& c, int k) { return level19::pressClaw93(c, level19::Press93(k)); },
      .solved = [](const Claw93& c) { return c.solved(); }});
}

// Level 17's discs: the three discs' turns and the goal met, as one arrangement; n1, n2, n3 and the
// check `instal`. Solved only by goal B, the one the move challenge pays for.
CatalogBoard discs62() {
  using level17::Discs62;
  return modelBoard(ModelBoard<Discs62>{
      .level = "level17", .clip = "puz62", .controls = names(level17::CONTROLS_62), .start = {},
      .framesOf = [](const Discs62& d) { return pz::Frames{d.turns[0] + 1, d.turns[1] + 1, d.turns[2] + 1, d.goal + 1}; },
      .modelOf = [](const pz::Frames& f) { return Discs62{{f[0] - 1, f[1] - 1, f[2] - 1}, f[3] - 1}; },
      .press = [](Discs62& d, int k) { return level17::pressDiscs62(d, level17::Press62(k)); },
      .solved = [](const Discs62& d) { return d.goal == 2; }});
}

// Level 17's lever slide: the pieces' steps, the pick and the lamps as one arrangement; a move is a
// pick, a lever held as many frames as the picked piece is to go, or a zone button. Bounded by the
// pushes left, the pieces to move (and pick) for the first zone still dark, and all four pieces for
// each zone after it, three of them picked anew.
int slideMovesLeft(const level17::Slide65& s) {
  int dark = 0, first = 1 << 20;
  for (int z = 1; z <= level17::ZONES_65; ++z) {
    if (s.lamps & (1 << (z - 1))) continue;
    ++dark;
    int slides = 0, picks = 0;
    for (int k = 1; k <= level17::PIECES_65; ++k)
      if (!level17::markOn65(s, k, z)) {
        ++slides;
        picks += s.picked != k;
      }
    first = std::min(first, slides + picks);
  }
  return dark ? dark + first + (dark - 1) * (2 * level17::PIECES_65 - 1) : 0;
}

CatalogBoard slide65() {
  using level17::Slide65;
  constexpr int pieces = level17::PIECES_65;
  return modelBoard(ModelBoard<Slide65>{
      .level = "level17", .clip = "puz65", .controls = names(level17::CONTROLS_65), .start = level17::slideStart65(),
      .framesOf =
          [](const Slide65& s) {
            pz::Frames f;
            for (int x : s.x) f.push_back(x / level17::STEP_65);
            f.push_back(s.picked + 1);
            f.push_back(s.lamps + 1);
            return f;
          },
      .modelOf =
          [](const pz::Frames& f) {
            Slide65 s;
            for (size_t k = 0; k < s.x.size(); ++k) s.x[k] = f[k] * level17::STEP_65;
            s.picked = f[s.x.size()] - 1;
            s.lamps = f[s.x.size() + 1] - 1;
            return s;
          },
      .press = [](Slide65& s, int k) { return k != pieces + 1 && k != pieces + 2 && level17::pressSlide65(s, k); },
      .solved = [](const Slide65& s) { return s.solved(); },
      .held = {pieces + 1, pieces + 2},
      .hold = [](Slide65& s, int k, int frames) { return level17::pressSlide65(s, k, frames); },
      .bound = slideMovesLeft,
      .animated = false});
}

// Level 8's sliding pieces: one-way links, so the search runs from the start alone, bounded by the
// links each target piece still has to travel. The presses are those the board takes for each
// move: the target cell when the piece is still selected, else the piece first (twice when another
// piece holds the selection).
pz::TokenBoard board61() {
  auto d = level08::tokenBoard61();
  return pz::TokenBoard(
      d.start, d.goal, d.links, d.emptyFrame,
      pz::TokenBoard::Options{.keepAfterMove = true, .oneWay = true, .highlightTrail = false});
}

CatalogBoard tokens61() {
  auto b =
      entry("level08.puz61", "${L}.puz61", false, "level08/puz61.solution.walk", [] { return board61(); });
  b.solve = [](const pz::SolveLimits& limits) {
    auto board = board61();
    pz::SearchSpec spec;
    const auto links = board.links();
    const int empty = board.emptyFrame();
    spec.next = [links, empty](const pz::Frames& f, const std::function<void(const pz::Frames&)>& emit) {
      for (int c = 1; c <= int(f.size()); ++c) {
        if (f[size_t(c - 1)] == empty) continue;
        for (int to : links[size_t(c - 1)]) {
          if (f[size_t(to - 1)] != empty) continue;
          pz::Frames g = f;
          std::swap(g[size_t(c - 1)], g[size_t(to - 1)]);
          emit(g);
        }
      }
    };
    spec.bound = level08::movesLeftAtLeast61;
    auto s = pz::searchFrames(board, spec, limits);
    for (const auto& next : s.path) {
      int from = 0, to = 0;
      for (int c = 1; c <= 16; ++c)
        if (board.frames()[size_t(c - 1)] != next[size_t(c - 1)])
          (next[size_t(c - 1)] == empty ? from : to) = c;
      std::vector<std::vector<int>> tries = {{to}, {from, to}, {from, from, to}};
      for (const auto& presses : tries) {
        auto t = board;
        for (int c : presses) t.click(c);
        if (t.frames() == next) {
          for (int c : presses) s.presses.push_back({false, c, 0});
          board = t;
          break;
        }
      }
    }
    return s;
  };
  return b;
}

// Level 16's three rings (turned by f1..f3) and the check button ans, which marks ring 3's symbol
// at c4 when l2 and r5 show it too; each turn and each check that changes the board is an action.
pz::Frames act67(const pz::Frames& f, int k) {
  pz::Frames g = f;
  if (k == 4) {
    level16::check67(g);
    return g;
  }
  const auto d = level16::rings67();
  pz::RotationGroups rings(d.start, d.goal, d.groups);
  rings.setFrames(f);
  rings.rotate(k);
  return rings.frames();
}

CatalogBoard rings67() {
  auto b = ownBoard("level16.puz67", "${L}.puz67", "level16/puz67.solution.walk");
  b.solve = [](const pz::SolveLimits& limits) {
    const auto d = level16::rings67();
    pz::Board board(d.start, d.goal);
    pz::SearchSpec spec;
    spec.next = [](const pz::Frames& f, const std::function<void(const pz::Frames&)>& emit) {
      for (int k = 1; k <= 4; ++k)
        if (auto g = act67(f, k); g != f) emit(g);
    };
    auto s = pz::searchFrames(board, spec, limits);
    pz::Frames at = d.start;
    for (const auto& next : s.path) {
      for (int k = 1; k <= 4; ++k)
        if (act67(at, k) == next) {
          s.presses.push_back(pz::Press{true, k, 0});
          break;
        }
      at = next;
    }
    return s;
  };
  b.replay = [](const std::vector<pz::Press>& presses) {
    const auto d = level16::rings67();
    const pz::Board goal(d.start, d.goal);
    pz::Frames f = d.start;
    bool early = false;
    for (const auto& p : presses) {
      early = early || goal.meetsGoal(f);
      f = act67(f, p.k);
    }
    return std::pair<int, bool>{int(presses.size()), goal.meetsGoal(f) && !early};
  };
  b.line = [](const pz::Press& p) {
    return "tap ${L}.puz67." + (p.k == 4 ? std::string("ans") : "f" + std::to_string(p.k));
  };
  b.pressOf = [](const std::string& line) -> std::optional<pz::Press> {
    const std::string head = "tap ${L}.puz67.";
    if (line == head + "ans") return pz::Press{true, 4, 0};
    if (line.rfind(head + "f", 0) != 0 || line.size() != head.size() + 2) return std::nullopt;
    const int k = line.back() - '0';
    if (k < 1 || k > 3) return std::nullopt;
    return pz::Press{true, k, 0};
  };
  return b;
}

// Level 14's track: twelve pieces of four kinds on a ring of 27 cells with two dead ends, each
// kind to the next corner. Going round the ring the kinds stand 1, 3, 2, 4 and must end 2, 4, 3, 1:
// kinds 1 and 3 change places, which only a dead end allows. Beyond an exact search, and beyond a
// best-first search by the places still wrong, the way is found in stages (kind 3 into the long
// dead end, kind 1 past its mouth, kind 3 out behind it, then the goal), each best first by how
// far the pieces of each kind that stage names still have to go along the track, blocking aside.
CatalogBoard track64() {
  auto make = [] { return level14::makeDirectionBoard(level14::directionBoard64()); };
  CatalogBoard b =
      entry("level14.puz64", "${L}.puz64", true, "level14/puz64.solution.walk", make, Search::InStages, 2);
  b.solve = [make](pz::SolveLimits limits) {
    limits.shortest = false;
    const auto layout = level14::directionBoard64();
    const int cells = int(layout.steps.size()), empty = layout.emptyFrame;
    std::vector<std::vector<int>> dist(size_t(cells + 1), std::vector<int>(size_t(cells + 1), 1 << 20));
    for (int from = 1; from <= cells; ++from) {
      std::vector<int> queue = {from};
      dist[size_t(from)][size_t(from)] = 0;
      for (size_t i = 0; i < queue.size(); ++i)
        for (int to : layout.steps[size_t(queue[i] - 1)])
          if (to && dist[size_t(from)][size_t(to)] > dist[size_t(from)][size_t(queue[i])] + 1) {
            dist[size_t(from)][size_t(to)] = dist[size_t(from)][size_t(queue[i])] + 1;
            queue.push_back(to);
          }
    }
    // Each stage: the cells it fills with a kind (kind -> cells), the others left as they come.
    const std::vector<std::map<int, std::vector<int>>> stages = {
        {{3, {7, 6, 10}}},
        {{3, {7, 6, 10}}, {1, {19, 22, 27}}},
        {{1, {19, 22, 27}}, {3, {14, 9, 5}}},
        {{2, {1, 2, 8}}, {4, {4, 5, 9}}, {1, {21, 23, 24}}, {3, {22, 26, 27}}}};
    pz::SearchSpec spec;
    spec.next = [&layout, cells, empty](const pz::Frames& f, const std::function<void(const pz::Frames&)>& emit) {
      for (int c = 1; c <= cells; ++c) {
        if (f[size_t(c - 1)] == empty) continue;
        for (int to : layout.steps[size_t(c - 1)])
          if (to && f[size_t(to - 1)] == empty) {
            auto g = f;
            std::swap(g[size_t(c - 1)], g[size_t(to - 1)]);
            emit(g);
          }
      }
    };
    pz::Solution all;
    all.shortest = false;
    pz::Frames at = layout.start;
    for (const auto& stage : stages) {
      spec.guide = [&dist, &stage, cells](const pz::Frames& f) {
        int total = 0;
        for (const auto& [kind, goal] : stage) {
          std::vector<int> pieces;
          for (int c = 1; c <= cells; ++c)
            if (f[size_t(c - 1)] == kind) pieces.push_back(c);
          std::vector<int> order(goal);
          std::sort(order.begin(), order.end());
          int best = 1 << 20;
          do {
            int sum = 0;
            for (size_t i = 0; i < pieces.size() && i < order.size(); ++i)
              sum += dist[size_t(pieces[i])][size_t(order[i])];
            best = std::min(best, sum);
          } while (std::next_permutation(order.begin(), order.end()));
          total += best;
        }
        return total;
      };
      pz::Frames goal(size_t(cells), 0);
      for (const auto& [kind, goalCells] : stage)
        for (int c : goalCells) goal[size_t(c - 1)] = kind;
      pz::DirectionBoard part(at, goal, layout.steps, empty, level14::directionOptions());
      auto s = pz::searchFrames(part, spec, limits);
      all.states += s.states;
      if (!s.found) {
        all.why = s.why;
        return all;
      }
      all.path.insert(all.path.end(), s.path.begin(), s.path.end());
      if (!s.path.empty()) at = s.path.back();
    }
    all.found = true;
    // The presses of each step: the piece that moved, then the direction it took.
    at = layout.start;
    for (const auto& next : all.path) {
      int from = 0, to = 0;
      for (int c = 1; c <= cells; ++c)
        if (at[size_t(c - 1)] != next[size_t(c - 1)]) (next[size_t(c - 1)] == empty ? from : to) = c;
      for (int d = 0; d < 4; ++d)
        if (layout.steps[size_t(from - 1)][size_t(d)] == to) {
          all.presses.push_back({false, from, 0});
          all.presses.push_back({true, d + 1, 0});
        }
      at = next;
    }
    return all;
  };
  return b;
}

// Level 24's bridged rings: 24 different pieces are beyond one search, so the pieces are placed a
// few at a time, best first, each stage on the pieces it and the stages before it place (the
// others are all alike, so far fewer arrangements count as different).
CatalogBoard rings94() {
  auto make = [] {
    auto d = level24::ringBoard94();
    return pz::RotationGroups(d.start, d.goal, d.groups);
  };
  // Weight 1: the estimate turns a whole ring of placed pieces away at once, and a greedier search
  // does not find its way back.
  CatalogBoard b = entry("level24.puz94", "${L}.puz94", false, "level24/puz94.solution.walk", make,
                         Search::InStages, 1);
  b.solve = [make](pz::SolveLimits limits) {
    limits.shortest = false;
    const auto d = level24::ringBoard94();
    const int places = int(d.start.size());
    // The presses a piece needs from one place to another, each group moving it one step.
    std::vector<std::vector<int>> dist(size_t(places + 1), std::vector<int>(size_t(places + 1), 1 << 20));
    for (int from = 1; from <= places; ++from) {
      std::vector<int> queue = {from};
      dist[size_t(from)][size_t(from)] = 0;
      for (size_t i = 0; i < queue.size(); ++i)
        for (const auto& g : d.groups)
          for (size_t j = 0; j < g.size(); ++j)
            if (g[j] == queue[i]) {
              int to = g[(j + 1) % g.size()];
              if (dist[size_t(from)][size_t(to)] > dist[size_t(from)][size_t(queue[i])] + 1) {
                dist[size_t(from)][size_t(to)] = dist[size_t(from)][size_t(queue[i])] + 1;
                queue.push_back(to);
              }
            }
    }
    std::vector<int> home(size_t(places + 1), 0);  // the place each piece ends on
    for (int c = 1; c <= places; ++c) home[size_t(d.goal[size_t(c - 1)])] = c;
    const std::vector<std::vector<int>> stages = {{1, 2},   {3, 4},   {5, 6},   {7, 8},   {9, 10},  {11, 12},
                                                  {13, 14}, {15, 16}, {17, 18}, {19, 20}, {21, 22}, {23, 24}};
    pz::SearchSpec spec;
    spec.next = [groups = d.groups](const pz::Frames& f, const std::function<void(const pz::Frames&)>& emit) {
      for (const auto& g : groups) {
        pz::Frames t = f;
        for (size_t j = 0; j < g.size(); ++j) t[size_t(g[(j + 1) % g.size()] - 1)] = f[size_t(g[j] - 1)];
        emit(t);
      }
    };
    spec.guide = [&dist, &home](const pz::Frames& f) {
      int total = 0;
      for (size_t c = 0; c < f.size(); ++c)
        if (f[c]) total += dist[c + 1][size_t(home[size_t(f[c])])];
      return total;
    };
    pz::Solution all;
    all.shortest = false;
    pz::RotationGroups live = make();
    std::vector<int> placed;
    for (const auto& stage : stages) {
      placed.insert(placed.end(), stage.begin(), stage.end());
      // The pieces this stage and the ones before place keep their numbers; every other piece is 0.
      pz::Frames at = live.frames(), goal(at.size(), 0);
      std::vector<bool> kept(at.size() + 1, false);
      for (int c : placed) {
        goal[size_t(c - 1)] = d.goal[size_t(c - 1)];
        kept[size_t(d.goal[size_t(c - 1)])] = true;
      }
      for (int& f : at)
        if (!kept[size_t(f)]) f = 0;
      auto s = pz::searchFrames(pz::RotationGroups(at, goal, d.groups), spec, limits);
      all.states += s.states;
      if (!s.found) {
        all.why = s.why;
        return all;
      }
      // Each step is the turn of the group that makes it.
      for (const auto& next : s.path) {
        for (int g = 1; g <= int(d.groups.size()); ++g) {
          pz::RotationGroups trial(at, goal, d.groups);
          trial.rotate(g);
          if (trial.frames() != next) continue;
          pz::pressBoard(live, {true, g, 0});
          all.presses.push_back({true, g, 0});
          all.path.push_back(live.frames());
          break;
        }
        at = next;
      }
    }
    all.found = live.solved();
    if (!all.found) all.why = "the stages did not end on the goal";
    return all;
  };
  return b;
}

// Level 24's lever sorting: a move is a turn of the ring, or a pick-up whose ride one drop lever
// catches (a ride nobody catches only loses a piece). Its lines wait for the piece on the lever's
// conveyor place before pulling it, and for the ride's end after.
namespace sort95 {

using level24::LeverSort;
const std::string CLIP = "${L}.puz95";
constexpr int TURN = 6, PICK = 5;
constexpr int RIDE_WITHIN_MS = 6000;

pz::Frames framesOf(const LeverSort& m) { return pz::Frames(m.layout().begin() + 1, m.layout().end()); }

// The ride run out, as the `settle` after each caught piece lets it.
void rideOut(LeverSort& m) {
  while (m.rideAt() && m.rideAt() != LeverSort::BELT_END) m.step();
  m.clearEnd();
}

// A pick-up from `m` caught by `lever`: false when there is nothing to pick or the lever cannot
// take it. The ride is run out.
bool pickAndDrop(LeverSort& m, int lever, int* piece = nullptr) {
  if (!m.pickUp()) return false;
  m.pickedUp();
  if (piece) *piece = m.at(LeverSort::BELT);
  while (m.rideAt() != LeverSort::leverPlace(lever)) m.step();
  const bool caught = m.drop(lever);
  rideOut(m);
  return caught;
}

// An idle model (nothing riding) on the arrangement `f`.
LeverSort modelOf(const pz::Frames& f) {
  LeverSort::Layout l{};
  std::copy(f.begin(), f.end(), l.begin() + 1);
  return LeverSort(l);
}

}  // namespace sort95

CatalogBoard leverSort95() {
  using sort95::LeverSort;
  auto b = ownBoard("level24.puz95", sort95::CLIP, "level24/puz95.solution.walk");
  b.animated = false;
  b.solve = [](const pz::SolveLimits& limits) {
    const LeverSort start;
    pz::Board board(sort95::framesOf(start), sort95::framesOf(start));
    board.goalRule([](const pz::Frames& f) {
      return std::equal(f.begin(), f.end(), LeverSort::finalLayout().begin() + 1);
    });
    // Each move applied to a model set to the arrangement `f`, its outcome handed to `emit`.
    const auto moves = [](const pz::Frames& f, const std::function<void(int lever, LeverSort&)>& emit) {
      for (int lever = 0; lever <= LeverSort::LEVERS; ++lever) {
        LeverSort m = sort95::modelOf(f);
        if (lever == 0 ? m.turn() : sort95::pickAndDrop(m, lever)) emit(lever, m);
      }
    };
    pz::SearchSpec spec;
    spec.next = [moves](const pz::Frames& f, const std::function<void(const pz::Frames&)>& emit) {
      moves(f, [&emit](int, LeverSort& m) { emit(sort95::framesOf(m)); });
    };
    auto s = pz::searchFrames(board, spec, limits);
    pz::Frames at = sort95::framesOf(start);
    for (const auto& next : s.path) {
      bool found = false;
      moves(at, [&](int lever, LeverSort& m) {
        if (found || sort95::framesOf(m) != next) return;
        found = true;
        if (lever == 0) {
          s.presses.push_back({true, sort95::TURN, 0});
          return;
        }
        const int piece = at[size_t(LeverSort::RING - 1)];
        s.presses.push_back({true, sort95::PICK, 0});
        s.presses.push_back({false, LeverSort::leverPlace(lever), piece});
        s.presses.push_back({true, lever, 0});
      });
      at = next;
    }
    return s;
  };
  // A press of the turn button or the pick-up lever comes after the ride before it has ended; a
  // wait needs the ride to bring that piece to that place; a drop lever acts where the ride stands.
  b.replay = [](const std::vector<pz::Press>& presses) {
    LeverSort m;
    int moves = 0;
    bool early = false, lost = false;
    for (const auto& p : presses) {
      early = early || m.solved();
      if (!p.button) {
        while (m.rideAt() && m.rideAt() != p.k && m.rideAt() != LeverSort::BELT_END) m.step();
        lost = lost || m.rideAt() != p.k || m.at(p.k) != p.to;
      } else if (p.k == sort95::TURN || p.k == sort95::PICK) {
        sort95::rideOut(m);
        ++moves;
        if (p.k == sort95::TURN) {
          m.turn();
        } else if (m.pickUp()) {
          m.pickedUp();
        }
      } else {
        m.drop(p.k);
      }
    }
    return std::pair<int, bool>{moves, m.solved() && !early && !lost};
  };
  b.lines = [](const std::vector<pz::Press>& presses) {
    std::vector<std::string> out;
    for (const auto& p : presses) {
      if (!p.button) {
        out.push_back("wait-until " + sort95::CLIP + ".q" + std::to_string(p.k) + " frame " + std::to_string(p.to) +
                      " within " + std::to_string(sort95::RIDE_WITHIN_MS));
        continue;
      }
      out.push_back("tap " + sort95::CLIP + ".s" + std::to_string(p.k));
      if (p.k <= LeverSort::LEVERS) out.push_back("settle");
    }
    return out;
  };
  b.pressOf = [](const std::string& line) -> std::optional<pz::Press> {
    const std::string tap = "tap " + sort95::CLIP + ".s", wait = "wait-until " + sort95::CLIP + ".q";
    if (line.rfind(tap, 0) == 0) {
      const std::string k = line.substr(tap.size());
      if (k.size() == 1 && k[0] >= '1' && k[0] <= '6') return pz::Press{true, k[0] - '0', 0};
      return std::nullopt;
    }
    if (line.rfind(wait, 0) != 0) return std::nullopt;
    int place = 0, piece = 0, ms = 0;
    std::string frame, within, rest;
    std::istringstream words(line.substr(wait.size()));
    if (!(words >> place >> frame >> piece >> within >> ms) || frame != "frame" || within != "within" ||
        (words >> rest))
      return std::nullopt;
    return pz::Press{false, place, piece};
  };
  return b;
}

// Level 15's symbol frame: any drag of a symbol onto an empty place is a move, but only a drag from
// places 1 to 12 onto a goal place of the first arrangement's kind ever helps, and each fills one
// of the eight goal places; the search runs over those drags alone, so it still finds the fewest.
CatalogBoard frame63() {
  auto b = entry("level15.puzz63", "${L}.puzz63", true, "level15/puzz63.solution.walk",
                 [] { return level15::makeDragBoard63(); });
  b.solve = [](const pz::SolveLimits& limits) {
    auto board = level15::makeDragBoard63();
    pz::SearchSpec spec;
    spec.next = [](const pz::Frames& f, const std::function<void(const pz::Frames&)>& emit) {
      for (int from = 1; from <= 12; ++from) {
        const int symbol = f[size_t(from - 1)];
        for (int i = 0; i < 8; ++i) {
          const int to = level15::RING_63[i];
          if (symbol == level15::EMPTY_63 || f[size_t(to - 1)] != level15::EMPTY_63 ||
              level15::kindOf63(symbol) != level15::RING_KINDS_63[i])
            continue;
          pz::Frames g = f;
          std::swap(g[size_t(from - 1)], g[size_t(to - 1)]);
          emit(g);
        }
      }
    };
    auto s = pz::searchFrames(board, spec, limits);
    pz::Frames at = board.frames();
    for (const auto& next : s.path) {
      int from = 0, to = 0;
      for (int c = 1; c <= 20; ++c)
        if (at[size_t(c - 1)] != next[size_t(c - 1)]) (next[size_t(c - 1)] == level15::EMPTY_63 ? from : to) = c;
      s.presses.push_back({false, from, to});
      at = next;
    }
    return s;
  };
  return b;
}

void level18Boards(std::vector<CatalogBoard>& out) {
  // Fifteen tiles on a 4 by 4 board: a way found best first, an exact search is out of reach.
  out.push_back(entry(
      "level18.puzz61", "${L}.puzz61", true, "level18/puzz61.solution.walk",
      [] {
        auto d = level18::slideBoard61();
        return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
      },
      Search::AnyWayOffline, 2));
  out.push_back(entry("level18.puzz63", "${L}.puzz63", true, "level18/puzz63.solution.walk", [] {
    auto d = level18::tokenBoard63();
    return pz::TokenBoard(d.start, d.goal, d.links, d.emptyFrame, level18::tokenOptions63());
  }));
  out.push_back(entry("level18.puzz64", "${L}.puzz64", false, "level18/puzz64.solution.walk", [] {
    auto d = level18::ringBoard64();
    return pz::RotationGroups(d.start, d.goal, d.groups);
  }));
  out.push_back(entry("level18.puzz81", "${L}.puzz81", true, "level18/puzz81.solution.walk", [] {
    auto d = level18::swapBoard81();
    return pz::SwapBoard(d.start, d.goal, d.links, {.unlinkedSelects = false});
  }));
  out.push_back(entry("level18.puzz82", "${L}.puzz82", true, "level18/puzz82.solution.walk", [] {
    auto d = level18::ringBoard82();
    return pz::RotationGroups(d.start, d.goal, d.groups);
  }));
  out.push_back(entry("level18.puzz83", "${L}.puzz83", true, "level18/puzz83.solution.walk", [] {
    auto d = level18::swapBoard83();
    return pz::SwapBoard(d.start, d.goal, d.links, {.unlinkedSelects = false});
  }));
}

void level15Boards(std::vector<CatalogBoard>& out) {
  out.push_back(entry("level15.puzz61", "${L}.puzz61", true, "level15/puzz61.solution.walk", [] {
    auto d = level15::slideBoard61();
    return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
  }));
  out.push_back(entry("level15.puzz62", "${L}.puzz62", true, "level15/puzz62.solution.walk",
                      [] { return level15::makeSwapBoard62(); }));
  out.push_back(frame63());
  out.back().targets = "q";  // its cells are its places too
  // Forty-eight pieces of three colours, beyond an exact search: a way found best first (a few
  // seconds), well inside the timed challenge.
  out.push_back(entry(
      "level15.puzz64", "${L}.puzz64", true, "level15/puzz64.solution.walk",
      [] {
        auto d = level15::ringBoard64();
        return pz::RotationGroups(d.start, d.goal, d.groups);
      },
      Search::AnyWay, 12));
  out.push_back(entry("level15.puzz82", "${L}.puzz82", true, "level15/puzz82.solution.walk",
                      [] { return level15::makeTokenBoard82(); }));
}

// Level 12's column board: the turn buttons act on the column the selector stands at, so the
// search runs over the pictures and the selector's column (the last entry), from the art's start
// column.
pz::Frames columnFrames(const level12::ColumnBoard63& b) {
  pz::Frames f = b.rings.frames();
  f.push_back(b.column);
  return f;
}
level12::ColumnBoard63 columnBoard(const pz::Frames& f) {
  static const level12::ColumnBoard63 fresh;
  auto b = fresh;
  b.rings.setFrames(pz::Frames(f.begin(), f.end() - 1));
  b.column = f.back();
  return b;
}

// A lower bound of the presses left: the places of one picture's pieces and the column alone
// (the other pictures alike) need at least as many presses as the whole board, so the largest of
// those counts, found backwards from the goal for each picture, is an admissible A* bound.
std::function<int(const pz::Frames&)> columnBound63() {
  const level12::ColumnBoard63 start;
  const int places = start.rings.places();
  auto maskOf = [](const pz::Frames& f, int value) {
    int m = 0;
    for (size_t i = 0; i < f.size(); ++i)
      if (f[i] == value) m |= 1 << i;
    return m;
  };
  // The goal leaves q7 and q8 open; the two pieces of the picture no place wants end there.
  pz::Frames goal = start.rings.goal();
  for (auto& g : goal)
    if (g == 0) g = 4;
  auto index = [](int mask, int column) { return mask * 4 + column; };
  std::vector<std::vector<uint8_t>> tables;
  for (int value = 1; value <= 4; ++value) {
    const int pieces = std::popcount(unsigned(maskOf(goal, value)));
    const int size = (1 << places) * 4;
    std::vector<std::vector<int>> into(static_cast<size_t>(size));
    for (int m = 0; m < (1 << places); ++m) {
      if (std::popcount(unsigned(m)) != pieces) continue;
      for (int column = 1; column <= 3; ++column) {
        const int from = index(m, column);
        if (column < 3) into[size_t(index(m, column + 1))].push_back(from);
        if (column > 1) into[size_t(index(m, column - 1))].push_back(from);
        for (int below = 0; below <= 1; ++below) {
          const auto& ring = start.rings.group(column + 3 * below);
          int t = m;
          for (int c : ring) t &= ~(1 << (c - 1));
          for (size_t i = 0; i < ring.size(); ++i)
            if (m & (1 << (ring[i] - 1))) t |= 1 << (ring[(i + 1) % ring.size()] - 1);
          into[size_t(index(t, column))].push_back(from);
        }
      }
    }
    std::vector<uint8_t> dist(size_t(size), 255);
    std::vector<int> layer;
    for (int column = 1; column <= 3; ++column) {
      dist[size_t(index(maskOf(goal, value), column))] = 0;
      layer.push_back(index(maskOf(goal, value), column));
    }
    for (uint8_t d = 1; !layer.empty(); ++d) {
      std::vector<int> next;
      for (int v : layer)
        for (int u : into[size_t(v)])
          if (dist[size_t(u)] == 255) {
            dist[size_t(u)] = d;
            next.push_back(u);
          }
      layer.swap(next);
    }
    tables.push_back(std::move(dist));
  }
  return [tables, maskOf, index](const pz::Frames& f) {
    const pz::Frames pictures(f.begin(), f.end() - 1);
    int most = 0;
    for (int value = 1; value <= 4; ++value)
      most = std::max(most, int(tables[size_t(value - 1)][size_t(index(maskOf(pictures, value), f.back()))]));
    return most;
  };
}

CatalogBoard columns63() {
  CatalogBoard b;
  b.name = "level12.puz63";
  b.clip = "${L}.puz63";
  b.animated = false;  // slides and turns are instant
  b.include = "level12/puz63.solution.walk";
  b.solve = [](const pz::SolveLimits& limits) {
    const level12::ColumnBoard63 start;
    pz::Board board(columnFrames(start), pz::Frames(start.rings.places() + 1, 0));
    board.goalRule(
        [start](const pz::Frames& f) { return start.rings.meetsGoal(pz::Frames(f.begin(), f.end() - 1)); });
    pz::SearchSpec spec;
    spec.bound = columnBound63();
    spec.next = [](const pz::Frames& f, const std::function<void(const pz::Frames&)>& emit) {
      for (int n = 1; n <= 4; ++n) {
        auto t = columnBoard(f);
        if (t.press(n)) emit(columnFrames(t));
      }
    };
    auto s = pz::searchFrames(board, spec, limits);
    // The button of each step: the first that makes it.
    pz::Frames at = columnFrames(start);
    for (const auto& next : s.path) {
      for (int n = 1; n <= 4; ++n) {
        auto t = columnBoard(at);
        if (t.press(n) && columnFrames(t) == next) {
          s.presses.push_back({true, n, 0});
          break;
        }
      }
      at = next;
    }
    return s;
  };
  b.replay = [](const std::vector<pz::Press>& presses) {
    level12::ColumnBoard63 t;
    bool early = false;
    for (const auto& p : presses) {
      early = early || t.rings.solved();
      if (p.button) t.press(p.k);
    }
    return std::pair<int, bool>{int(presses.size()), t.rings.solved() && !early};
  };
  return b;
}

// Boards made from a level's linked layout: tiles sliding into the gap, or linked pieces exchanged
// (a press on an unlinked piece selects nothing).
auto slides(pz::LinkedLayout (*layout)()) {
  return [layout] {
    auto d = layout();
    return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
  };
}
auto swaps(pz::LinkedLayout (*layout)(),
           pz::SwapBoard::Options options = {.unlinkedSelects = false, .sameDrops = false}) {
  return [layout, options] {
    auto d = layout();
    return pz::SwapBoard(d.start, d.goal, d.links, options);
  };
}

// Level 21's five tile boards: the ring of five in its fewest moves (the move challenge's limit);
// the fifteen tiles and the three exchange boards lie beyond an exact search in a test, so their
// ways are found best first by the program and replayed.
void level21Boards(std::vector<CatalogBoard>& out) {
  auto add = [&out](CatalogBoard b) {
    b.cells = "n";
    out.push_back(std::move(b));
  };
  add(entry("level21.puzz61", "${L}.puzz61", true, "level21/puzz61.solution.walk", slides(level21::slideBoard61)));
  add(entry("level21.puzz62", "${L}.puzz62", true, "level21/puzz62.solution.walk", slides(level21::slideBoard62),
            Search::AnyWayOffline, 4));
  add(entry("level21.puzz63", "${L}.puzz63", true, "level21/puzz63.solution.walk", swaps(level21::swapBoard63),
            Search::AnyWayOffline, 3));
  add(entry("level21.puzz64", "${L}.puzz64", true, "level21/puzz64.solution.walk", swaps(level21::swapBoard64),
            Search::AnyWayOffline, 6));
  add(entry("level21.puzz81", "${L}.puzz81", true, "level21/puzz81.solution.walk", swaps(level21::swapBoard81),
            Search::AnyWayOffline, 3));
}

// Level 23: the five places and the sixteen tiles slide into their gap, the rings turn, the
// two linked boards exchange neighbours.
void level23Boards(std::vector<CatalogBoard>& out) {
  out.push_back(
      entry("level23.puz65", "${L}.puz65", true, "level23/puz65.solution.walk", slides(level23::slideBoard65)));
  out.push_back(entry("level23.puz67", "${L}.puz67", true, "level23/puz67.solution.walk", [] {
    auto d = level23::ringBoard67();
    return pz::RotationGroups(d.start, d.goal, d.groups);
  }));
  out.push_back(
      entry("level23.puz68", "${L}.puz68", true, "level23/puz68.solution.walk", slides(level23::slideBoard68)));
  out.push_back(entry("level23.puz70", "${L}.puz70", true, "level23/puz70.solution.walk",
                      swaps(level23::swapBoard70, level23::SWAP_OPTIONS)));
  out.push_back(entry("level23.puz72", "${L}.puz72", true, "level23/puz72.solution.walk",
                      swaps(level23::swapBoard72, level23::SWAP_OPTIONS)));
  // Its last exchange opens the final door, and the story that follows plays longer than a settle
  // waits: each press waits out an exchange (0.2 s, a 0.5 s glide, the test 0.2 s later) instead.
  out.back().after = "wait 1000";
}

// Level 25's four kit boards, each in its fewest moves: the node board, the tiles, the box pushing
// (an exact search too long for a test) and the exit slide, whose model opens every window (the
// walkthrough waits for each on the clip that times it).
void level25Boards(std::vector<CatalogBoard>& out) {
  out.push_back(entry("level25.puz66", "${L}.puz66", true, "level25/puz66.solution.walk", [] {
    auto d = level25::nodeBoard66();
    return pz::TokenBoard(d.start, d.goal, d.links, d.emptyFrame, level25::nodeOptions66());
  }));
  out.back().cells = "n";
  out.push_back(entry("level25.puz68", "${L}.puz68", true, "level25/puz68.solution.walk", [] {
    auto d = level25::tileBoard68();
    return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
  }));
  out.back().cells = "n";
  // The box pushing: searched on the moves' model, played as the close-up takes it: the beetle
  // pressed first (the directions move nothing before), then the instant steps and pushes.
  out.push_back(entry("level25.puz67", "${L}.puz67", false, "level25/puz67.solution.walk",
                      level25::makeBoxBoard67, Search::ShortestOffline));
  auto& boxes = out.back();
  boxes.cells = "i";
  const pz::Press bug{true, level25::BOX_BUG_BUTTON, 0};
  boxes.lines = [](const std::vector<pz::Press>& presses) {
    std::vector<std::string> out{"tap ${L}.puz67.bug"};
    for (const auto& p : presses) out.push_back("tap ${L}.puz67.n" + std::to_string(p.k));
    return out;
  };
  boxes.pressOf = [bug](const std::string& line) -> std::optional<pz::Press> {
    const std::string head = "tap ${L}.puz67.";
    if (line == head + "bug") return bug;
    const std::string d = line.rfind(head + "n", 0) == 0 ? line.substr(head.size() + 1) : "";
    if (d.size() == 1 && d[0] >= '1' && d[0] <= '4') return pz::Press{true, d[0] - '0', 0};
    return std::nullopt;
  };
  boxes.replay = [](const std::vector<pz::Press>& presses) {
    pz::StateBoard<level25::Boxes67> board(level25::boxShape67());
    bool early = false;
    for (const auto& p : presses) {
      early = early || board.solved();
      if (p.button) level25::pressBoxes67(board, p.k);
    }
    return std::pair<int, bool>{board.moves(), board.solved() && !early};
  };
  out.push_back(entry("level25.puz69", "${L}.puz69", false, "level25/puz69.solution.walk",
                      [] { return level25::makeExitBoard69(nullptr); }));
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
  out.push_back(entry("level03.puz63", "${L}.puz63", true, "level03/puz63.solution.walk", [] {
    auto d = level03::slideBoard63();
    return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
  }));
  out.push_back(entry("level03.puz64", "${L}.puz64", true, "level03/puz64.solution.walk", [] {
    auto d = level03::swapBoard64();
    return pz::SwapBoard(d.start, d.goal);
  }));
  out.push_back(entry("level05.puz91", "${L}.puz91", true, "level05/puz91.solution.walk", [] {
    auto d = level05::tokenBoard91();
    return pz::TokenBoard(d.start, d.goal, d.links, d.emptyFrame, {.keepAfterMove = false});
  }));
  for (int puzzle : {92, 93, 94}) {
    const std::string name = "puz" + std::to_string(puzzle);
    // puz93's 23 moves take an exact search too long for a test.
    const Search search = puzzle == 93 ? Search::ShortestOffline : Search::Shortest;
    out.push_back(entry(
        "level05." + name, "${L}." + name, true, "level05/" + name + ".solution.walk",
        [puzzle] {
          auto d = level05::rotationBoard(puzzle);
          return pz::RotationGroups(d.start, d.goal, d.groups);
        },
        search));
  }
  out.push_back(entry(
      "level19.puz91", "${L}.puz91", true, "level19/puz91.solution.walk",
      [] {
        auto d = level19::slideBoard91();
        return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
      },
      // Its 47 fewest moves lie beyond an exact search; no move limit hangs on the count.
      Search::AnyWayOffline, 3));
  // Level 19's arrow board: a cell a<k> picked, then the arrow n<d> inside it.
  auto arrows = entry("level19.puz94", "${L}.puz94", true, "level19/puz94.solution.walk",
                      [] { return level19::arrowBoard94(); });
  arrows.lines = [](const std::vector<pz::Press>& presses) {
    // The level offers arrows only on a press of the token: every move is a pick and an arrow.
    auto live = level19::arrowBoard94();
    std::vector<std::string> out;
    bool picked = false;
    for (const auto& p : presses) {
      const std::string cell = "tap ${L}.puz94.a" + std::to_string(p.button ? live.picked() : p.k);
      if (p.button) {
        if (!picked) out.push_back(cell);
        out.push_back(cell + ".n" + std::to_string(p.k));
      }
      pz::pressBoard(live, p);
      if (!p.button) out.push_back(cell);
      picked = !p.button;
    }
    return out;
  };
  arrows.pressOf = [](const std::string& line) -> std::optional<pz::Press> {
    const std::string head = "tap ${L}.puz94.a";
    if (line.rfind(head, 0) != 0) return std::nullopt;
    const int cell = std::atoi(line.c_str() + head.size());
    const auto dot = line.find(".n", head.size());
    if (cell < 1 || cell > level19::CELLS_94) return std::nullopt;
    if (dot == std::string::npos) return pz::Press{false, cell, 0};
    const int d = std::atoi(line.c_str() + dot + 2);
    if (d < 1 || d > 4) return std::nullopt;
    return pz::Press{true, d, 0};
  };
  out.push_back(std::move(arrows));
  out.push_back(claw93());
  for (int puzzle : {92, 95}) {
    const std::string name = "puz" + std::to_string(puzzle);
    out.push_back(entry("level19." + name, "${L}." + name, true, "level19/" + name + ".solution.walk", [puzzle] {
      auto d = puzzle == 92 ? level19::tokenBoard92() : level19::tokenBoard95();
      return pz::TokenBoard(d.start, d.goal, d.links, d.emptyFrame, {.keepAfterMove = false});
    }));
  }
  out.push_back(entry("level05.puz95", "${L}.puz95", true, "level05/puz95.solution.walk", [] {
    auto d = level05::slidingTiles95();
    return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
  }));
  out.push_back(entry(
      "level03.puz65", "${L}.puz65", true, "level03/puz65.solution.walk",
      [] {
        auto d = level03::shiftBoard65();
        return pz::RotationGroups(d.start, d.goal, d.groups);
      },
      Search::ShortestOffline));
  out.push_back(entry(
      "level03.puz66", "${L}.puz66", false, "level03/puz66.solution.walk",
      [] {
        auto d = level03::ringBoard66();
        return pz::RotationGroups(d.start, d.goal, d.groups);
      },
      Search::ShortestOffline));
  out.push_back(entry("level03.puz67", "${L}.puz67", true, "level03/puz67.solution.walk", [] {
    auto d = level03::swapBoard67();
    return pz::SwapBoard(d.start, d.goal);
  }));
  // Fourteen tokens on twenty-four places: beyond an exact search, a way found best first.
  out.push_back(entry(
      "level06.puz63", "${L}.puz63", true, "level06/puz63.solution.walk",
      [] {
        auto d = level06::tokenBoard63();
        return pz::TokenBoard(d.start, d.goal, d.links, d.emptyFrame, level06::tokenOptions63());
      },
      Search::AnyWay));
  out.push_back(entry("level06.puz64", "${L}.puz64", true, "level06/puz64.solution.walk", [] {
    auto d = level06::swapBoard64();
    return pz::SwapBoard(d.start, d.goal, d.links, level06::swapOptions64());
  }));
  out.push_back(entry("level06.puz65", "${L}.puz65", false, "level06/puz65.solution.walk", [] {
    auto d = level06::dialBoard65();
    return pz::CyclingButtons(d.start, d.goal, d.frames, d.groups);
  }));
  out.push_back(tokens61());
  out.push_back(tubes64());
  out.push_back(entry("level12.puz61", "${L}.puz61", true, "level12/puz61.solution.walk", [] {
    auto d = level12::slideBoard61();
    return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
  }));
  for (int n : {62, 64, 66})
    out.push_back(entry(
        "level12.puz" + std::to_string(n), "${L}.puz" + std::to_string(n), true,
        "level12/puz" + std::to_string(n) + ".solution.walk",
        [n] {
          auto d = n == 62   ? level12::ringBoard62()
                   : n == 64 ? level12::ringBoard64()
                             : level12::ringBoard66();
          return pz::RotationGroups(d.start, d.goal, d.groups);
        },
        // Puzzle 64's sixteen pieces: the exact search is the program's.
        n == 64 ? Search::ShortestOffline : Search::Shortest));
  out.push_back(columns63());
  out.push_back(entry("level12.puz65", "${L}.puz65", true, "level12/puz65.solution.walk", [] {
    auto d = level12::tokenBoard65();
    return pz::TokenBoard(d.start, d.goal, d.links, d.emptyFrame,
                          pz::TokenBoard::Options{.keepAfterMove = false, .highlightTrail = false});
  }));
  for (int n : {63, 87})
    out.push_back(entry("level13.puz" + std::to_string(n), "${L}.puz" + std::to_string(n), true,
                        "level13/puz" + std::to_string(n) + ".solution.walk", [n] {
                          auto d = n == 63 ? level13::slideBoard63() : level13::slideBoard87();
                          return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
                        }));
  // Sixteen cells and eight pieces: beyond an exact search, found best first; each drag takes a
  // cell's piece onto another cell.
  out.push_back(entry(
      "level13.puz62", "${L}.puz62", true, "level13/puz62.solution.walk",
      [] {
        return pz::DragBoard(level13::dragStart62(), level13::dragGoal62(), {},
                             pz::DragBoard::Options{.emptyFrame = level13::EMPTY_62});
      },
      Search::AnyWay, 2));
  out.back().line = [](const pz::Press& p) {
    return "drag ${L}.puz62.q" + std::to_string(p.k) + " to ${L}.puz62.q" + std::to_string(p.to);
  };
  out.back().pressOf = [](const std::string& line) -> std::optional<pz::Press> {
    const std::string head = "drag ${L}.puz62.q", mid = " to ${L}.puz62.q";
    const auto at = line.find(mid);
    if (line.rfind(head, 0) != 0 || at == std::string::npos) return std::nullopt;
    const int from = std::atoi(line.c_str() + head.size()), to = std::atoi(line.c_str() + at + mid.size());
    if (from < 1 || to < 1) return std::nullopt;
    return pz::Press{false, from, to};
  };
  out.push_back(entry("level13.puz65", "${L}.puz65", true, "level13/puz65.solution.walk", [] {
    return level13::dragBoard65();
  }));
  out.back().cells = "mc";
  out.push_back(entry("level13.puz64", "${L}.puz64", true, "level13/puz64.solution.walk", [] {
    auto d = level13::ringBoard64();
    return pz::RotationGroups(d.start, d.goal, d.groups);
  }));
  // Its two pairs turn by a press on their first cell.
  out.back().line = [](const pz::Press& p) {
    for (auto [cell, group] : level13::PAIR_CELLS_64)
      if (group == p.k) return "tap ${L}.puz64.q" + std::to_string(cell);
    return "tap ${L}.puz64.n" + std::to_string(p.k);
  };
  out.back().pressOf = [](const std::string& line) -> std::optional<pz::Press> {
    for (int k = 1; k <= 3; ++k)
      if (line == "tap ${L}.puz64.n" + std::to_string(k)) return pz::Press{true, k, 0};
    for (auto [cell, group] : level13::PAIR_CELLS_64)
      if (line == "tap ${L}.puz64.q" + std::to_string(cell)) return pz::Press{true, group, 0};
    return std::nullopt;
  };
  out.push_back(carrier61());
  for (int n : {66, 86})
    out.push_back(entry("level13.puz" + std::to_string(n), "${L}.puz" + std::to_string(n), true,
                        "level13/puz" + std::to_string(n) + ".solution.walk", [n] {
                          auto d = n == 66 ? level13::shiftBoard66() : level13::ringBoard86();
                          return pz::RotationGroups(d.start, d.goal, d.groups);
                        }));
  out.push_back(entry("level09.puzz61", "${L}.puzz61", true, "level09/puzz61.solution.walk", [] {
    auto d = level09::slideBoard61();
    return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
  }));
  out.push_back(entry("level09.puzz62", "${L}.puzz62", true, "level09/puzz62.solution.walk", [] {
    std::vector<int> own;
    for (int k = 1; k <= level09::PIECES_62; ++k) own.push_back(k);
    return pz::DragBoard(pz::Frames(level09::PIECES_62, 0), pz::Frames(own.begin(), own.end()), own);
  }));
  out.back().cells = "mc";
  // A minute and more of exact search under the sanitizers: the program runs it.
  out.push_back(entry(
      "level09.puzz63", "${L}.puzz63", true, "level09/puzz63.solution.walk",
      [] {
        auto d = level09::ringBoard63();
        return pz::RotationGroups(d.start, d.goal, d.groups);
      },
      Search::ShortestOffline));
  out.push_back(entry(
      "level09.puzz64", "${L}.puzz64", true, "level09/puzz64.solution.walk",
      [] {
        auto d = level09::slideBoard64();
        return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
      },
      Search::AnyWay));
  // Twenty alike tiles: a search led mostly by the tiles' distances finds a way in seconds.
  out.back().limits.weight = 20;
  out.push_back(entry("level09.puzz81", "${L}.puzz81", true, "level09/puzz81.solution.walk", [] {
    auto d = level09::swapBoard81();
    return pz::SwapBoard(d.start, d.goal, d.links, pz::SwapBoard::Options{.unlinkedSelects = false});
  }));
  out.push_back(entry("level09.puzz83", "${L}.puzz83", false, "level09/puzz83.solution.walk", [] {
    auto d = level09::tokenBoard83();
    pz::DirectionBoard::Options o;
    o.passes = d.passes;
    return pz::DirectionBoard(d.start, d.goal, d.steps, d.emptyFrame, o);
  }));
  out.push_back(entry("level07.puz61", "${L}.puz61", false, "level07/puz61.solution.walk", [] {
    auto d = level07::directionBoard61();
    pz::DirectionBoard::Options o;
    o.keepSelection = true;
    return pz::DirectionBoard(d.start, d.goal, d.steps, d.emptyFrame, o);
  }));
  out.push_back(entry("level07.puz62", "${L}.puz62", false, "level07/puz62.solution.walk", [] {
    auto d = level07::tokenGrid62();
    pz::DirectionBoard::Options o;
    o.passes = level07::passes62();
    return pz::DirectionBoard(d.start, d.goal, d.steps, d.emptyFrame, o);
  }));
  out.push_back(entry("level07.puz63", "${L}.puz63", true, "level07/puz63.solution.walk", [] {
    auto d = level07::ringBoard63();
    pz::RotationGroups b(d.start, d.goal, d.rings);
    b.turnWhen(level07::ringRule63());
    return b;
  }));
  // Ten pieces that all pass each other on a line with four free places: beyond an exact search and
  // a best-first one, it is solved stage by stage.
  auto board64 = [] {
    auto d = level07::tokenGraph64();
    return pz::TokenBoard(d.start, d.goal, d.links, d.emptyFrame,
                          {.keepAfterMove = false, .highlightTrail = false});
  };
  out.push_back(
      entry("level07.puz64", "${L}.puz64", true, "level07/puz64.solution.walk", board64, Search::InStages));
  out.back().solve = [board64](const pz::SolveLimits& limits) {
    return pz::solveInStages(board64(), level07::stages64(), limits);
  };
  out.push_back(entry("level11.puz65", "${L}.puz65", true, "level11/puz65.solution.walk", [] {
    auto d = level11::turnBoard65();
    return pz::RotationGroups(d.start, d.goal, d.groups);
  }));
  out.push_back(entry(
      "level11.puz66", "${L}.puz66", true, "level11/puz66.solution.walk",
      [] {
        auto d = level11::tokenBoard66();
        return pz::TokenBoard(d.start, d.goal, d.links, d.emptyFrame,
                              pz::TokenBoard::Options{.keepAfterMove = false});
      },
      Search::AnyWayOffline, 10));
  out.push_back(entry("level11.puz67", "${L}.puz67", true, "level11/puz67.solution.walk", [] {
    auto d = level11::tokenBoard67();
    return pz::TokenBoard(d.start, d.goal, d.links, d.emptyFrame,
                          pz::TokenBoard::Options{.keepAfterMove = false});
  }));
  out.push_back(entry(
      "level11.puz68", "${L}.puz68", true, "level11/puz68.solution.walk",
      [] {
        auto d = level11::turnBoard68();
        return pz::RotationGroups(d.start, d.goal, d.groups);
      },
      Search::AnyWayOffline, 4));
  out.push_back(entry(
      "level11.puz69", "${L}.puz69", true, "level11/puz69.solution.walk",
      [] {
        auto d = level11::turnBoard69();
        return pz::RotationGroups(d.start, d.goal, d.groups);
      },
      Search::AnyWay));
  out.push_back(entry("level10.puzz61", "${L}.puzz61", true, "level10/puzz61.solution.walk", [] {
    auto d = level10::slideBoard61();
    return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
  }));
  out.push_back(entry("level10.puzz62", "${L}.puzz62", false, "level10/puzz62.solution.walk",
                      [] { return level10::makeBallBoard62(); }));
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
  // The pieces step at once; the move challenge holds however fast the presses come.
  out.push_back(entry("level14.puz61", "${L}.puz61", true, "level14/puz61.solution.walk",
                      [] { return level14::makeDirectionBoard(level14::directionBoard61()); }));
  out.back().after = PACE;
  // Eight pieces on twenty cells: the exact search is the program's.
  out.push_back(entry(
      "level14.puz62", "${L}.puz62", true, "level14/puz62.solution.walk",
      [] {
        auto d = level14::tokenBoard62();
        return pz::TokenBoard(d.start, d.goal, d.links, d.emptyFrame, level14::tokenOptions62());
      },
      Search::ShortestOffline));
  out.push_back(entry("level14.puz63", "${L}.puz63", true, "level14/puz63.solution.walk", [] {
    auto d = level14::slideBoard63();
    return pz::SlidingTiles(d.start, d.goal, d.links, d.emptyFrame);
  }));
  out.push_back(track64());
  level15Boards(out);
  // Level 17's sliding blocks: blocks n1..n11 picked, then pushed by the direction buttons s1..s4.
  auto blocks = entry("level17.puz61", "${L}.puz61", true, "level17/puz61.solution.walk",
                      [] { return pz::BlockSlide(level17::blockLayout61()); });
  blocks.line = [](const pz::Press& p) { return "tap ${L}.puz61." + std::string(p.button ? "s" : "n") + std::to_string(p.k); };
  blocks.pressOf = [](const std::string& line) -> std::optional<pz::Press> {
    const std::string head = "tap ${L}.puz61.";
    if (line.rfind(head, 0) != 0 || line.size() < head.size() + 2) return std::nullopt;
    const char kind = line[head.size()];
    const int k = std::atoi(line.c_str() + head.size() + 1);
    if ((kind != 's' && kind != 'n') || k < 1 || k > (kind == 's' ? 4 : level17::BLOCKS_61)) return std::nullopt;
    return pz::Press{kind == 's', k, 0};
  };
  out.push_back(std::move(blocks));
  // Level 16's token board, every token pushed at once by the arrows, in its fewest presses at the
  // walkthrough's pace (the move challenge's limit is 15).
  out.push_back(entry("level16.puz66", "${L}.puz66", true, "level16/puz66.solution.walk", [] {
    auto d = level16::tokenBoard66();
    return pz::DirectionBoard(d.start, d.goal, d.steps, d.emptyFrame, level16::tokenOptions66());
  }));
  out.back().after = PACE;
  // Level 16's ring of seven tokens (cells b1..b7), two neighbours swapped at a time.
  auto ring68 = entry("level16.puz68", "${L}.puz68", true, "level16/puz68.solution.walk", [] {
    auto d = level16::swapBoard68();
    return pz::SwapBoard(d.start, d.goal, d.links, level16::SWAP_OPTIONS_68);
  });
  ring68.cells = "b";
  out.push_back(rings67());
  out.push_back(std::move(ring68));
  // Level 16's four tokens on three nested rings, a picked token moved by the arrows u1..u4.
  auto rings69 = entry("level16.puz69", "${L}.puz69", false, "level16/puz69.solution.walk", [] {
    auto d = level16::tokenBoard69();
    return pz::DirectionBoard(d.start, d.goal, d.steps, d.emptyFrame, level16::tokenOptions69());
  });
  rings69.buttons = "u";
  out.push_back(std::move(rings69));
  out.push_back(discs62());
  // Level 17's two rings (cells a1..a12, turned by n1 and n2) and its swap board (cells n1..n12).
  auto rings = entry("level17.puz63", "${L}.puz63", true, "level17/puz63.solution.walk",
                     [] { return level17::board63(); });
  rings.cells = "a";
  out.push_back(std::move(rings));
  auto swaps = entry(
      "level17.puz64", "${L}.puz64", true, "level17/puz64.solution.walk", [] { return level17::board64(); },
      Search::AnyWayOffline, 5);
  swaps.cells = "n";
  out.push_back(std::move(swaps));
  out.push_back(slide65());
  level18Boards(out);
  out.push_back(entry("level22.puz91", "${L}.puz91", false, "level22/puz91.solution.walk", [] {
    return pz::CyclingButtons(level22::dialStarts91(), pz::Frames{1, 1, 1}, level22::dialFrames91());
  }));
  out.push_back(entry("level22.puz92", "${L}.puz92", true, "level22/puz92.solution.walk", [] {
    auto d = level22::tokenBoard92();
    pz::TokenBoard b(d.start, d.goal, d.links, d.emptyFrame, {.keepAfterMove = false});
    b.acceptAlso(level22::endB92());
    return b;
  }));
  // The rings and the sorting board: exact searches too long for a test.
  out.push_back(entry(
      "level22.puz93", "${L}.puz93", true, "level22/puz93.solution.walk",
      [] {
        auto d = level22::ringBoard93();
        return pz::RotationGroups(d.start, d.goal, d.groups);
      },
      Search::ShortestOffline));
  out.push_back(entry(
      "level22.puz94", "${L}.puz94", true, "level22/puz94.solution.walk",
      [] {
        auto d = level22::tokenBoard94();
        return pz::TokenBoard(d.start, d.goal, d.links, d.emptyFrame, {.keepAfterMove = false});
      },
      Search::ShortestOffline));
  out.push_back(entry("level22.puz95", "${L}.puz95", true, "level22/puz95.solution.walk",
                      [] { return pz::BlockSlide(level22::blockLayout95()); }));
  // A block slides 5 px a frame, at most five cells of 40 px: 40 frames.
  out.back().after = "wait 1400";
  // The sector ring, every sector opened: exchanges of any two places and the ring's one turn.
  out.push_back(entry("level24.puz91", "${L}.puz91", false, "level24/puz91.solution.walk",
                      [] { return level24::makeSectorRing91(); }));
  // Four blocks on a 49-cell maze tree: the exact search is the program's.
  out.push_back(entry("level24.puz92", "${L}.puz92", true, "level24/puz92.solution.walk",
                      [] { return level24::makeMazeBoard92(); }, Search::ShortestOffline));
  out.push_back(entry("level24.puz93", "${L}.puz93", true, "level24/puz93.solution.walk", [] {
    auto d = level24::turnBoard93();
    return pz::RotationGroups(d.start, d.goal, d.groups);
  }));
  out.push_back(rings94());
  out.push_back(leverSort95());
  level21Boards(out);
  level23Boards(out);
  level25Boards(out);
  return out;
}

}  // namespace

const std::vector<CatalogBoard>& boardCatalog() {
  static const std::vector<CatalogBoard> all = build();
  return all;
}

const CatalogBoard* catalogBoard(const std::string& name) {
  for (const auto& b : boardCatalog())
    if (b.name == name) return &b;
  return nullptr;
}

std::vector<pz::Press> catalogPresses(const CatalogBoard& board, const std::string& text, std::string* bad) {
  if (!board.pressOf) {
    if (board.after == "settle") return pz::pressesOf(text, board.clip, bad, board.cells, board.buttons, board.targets);
    std::istringstream in(text);
    std::string kept, line;
    while (std::getline(in, line))
      if (line != board.after) kept += line + "\n";
    return pz::pressesOf(kept, board.clip, bad, board.cells, board.buttons, board.targets);
  }
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#' && line != board.after) lines.push_back(line);
  std::vector<pz::Press> out;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string whole = lines[i];
    int hold = 0;
    auto p = board.pressOf(pz::tapLineAt(lines, i, hold));
    if (!p) {
      if (bad) *bad = whole;
      break;
    }
    p->hold = hold;
    out.push_back(*p);
  }
  return out;
}

std::string solutionInclude(const CatalogBoard& board, const pz::Solution& s) {
  const std::string how = s.shortest                         ? "the fewest there are"
                          : board.search == Search::InStages ? "found stage by stage, not proven the fewest"
                                                             : "found best first, not proven the fewest";
  std::string text = "# Generated by velloran-solve " + board.name + ": " + std::to_string(s.moves()) +
                     " moves, " + how + ". Regenerate it when the board changes:\n#   velloran-solve " +
                     board.name + " --write tests/walkthroughs\n";
  // Each move's lines, the board's `after` once a move's lines are done (a held press is three).
  std::vector<std::vector<std::string>> moves;
  if (board.lines) {
    for (auto& line : board.lines(s.presses)) moves.push_back({std::move(line)});
  } else {
    for (const auto& p : s.presses)
      moves.push_back(board.line ? pz::heldLines(board.line(p), p.hold)
                                 : pz::walkthroughLines({p}, board.clip, board.cells, board.buttons, board.targets));
  }
  for (const auto& move : moves) {
    for (const auto& line : move) text += line + "\n";
    if (board.animated) text += board.after + "\n";
  }
  return text;
}

}  // namespace levels
