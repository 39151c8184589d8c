#include "solve_board/solver.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <queue>
#include <sstream>
#include <tuple>

#include "engine/puzzles/block_slide.h"
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/drag_board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "engine/puzzles/walker.h"

namespace engine::puzzles {

namespace {

using Clock = std::chrono::steady_clock;
constexpr uint32_t NONE = UINT32_MAX;

// Every arrangement seen, packed side by side (two bytes a place), with its parent and depth, and
// an open-addressed index over them: about a tenth of the memory of a map of vectors, which is
// what lets the longer boards be searched at all.
class Store {
 public:
  explicit Store(size_t width) : width_(width), probe_(width) { slots_.assign(1024, NONE); }

  size_t size() const { return parent_.size(); }
  uint32_t find(const Frames& f) {
    pack(f, probe_.data());
    size_t at = slotOf(probe_.data());
    return slots_[at];
  }
  // Adds f (known to be new) and returns its index.
  uint32_t add(const Frames& f, uint32_t parent, int depth) {
    if ((size() + 1) * 10 > slots_.size() * 7) grow();
    uint32_t i = uint32_t(size());
    cells_.resize(cells_.size() + width_);
    pack(f, &cells_[size_t(i) * width_]);
    parent_.push_back(parent);
    depth_.push_back(uint16_t(std::min(depth, 0xFFFF)));
    slots_[slotOf(&cells_[size_t(i) * width_])] = i;
    return i;
  }
  Frames frames(uint32_t i) const {
    Frames f(width_);
    for (size_t k = 0; k < width_; ++k) f[k] = int(int16_t(cells_[size_t(i) * width_ + k]));
    return f;
  }
  uint32_t parent(uint32_t i) const { return parent_[i]; }
  int depth(uint32_t i) const { return depth_[i]; }
  void reparent(uint32_t i, uint32_t parent, int depth) {
    parent_[i] = parent;
    depth_[i] = uint16_t(std::min(depth, 0xFFFF));
  }
  // The arrangements from the root (excluded) to i.
  std::vector<Frames> pathTo(uint32_t i) const {
    std::vector<Frames> out;
    for (; i != NONE && parent_[i] != NONE; i = parent_[i]) out.push_back(frames(i));
    std::reverse(out.begin(), out.end());
    return out;
  }

 private:
  void pack(const Frames& f, uint16_t* out) const {
    for (size_t k = 0; k < width_; ++k) out[k] = uint16_t(int16_t(f[k]));
  }
  size_t hashOf(const uint16_t* c) const {
    uint64_t h = 1469598103934665603ull;
    for (size_t k = 0; k < width_; ++k) h = (h ^ c[k]) * 1099511628211ull;
    return size_t(h ^ (h >> 29));
  }
  // The slot holding c, or the empty slot where it would go.
  size_t slotOf(const uint16_t* c) const {
    size_t mask = slots_.size() - 1;
    for (size_t at = hashOf(c) & mask;; at = (at + 1) & mask) {
      uint32_t i = slots_[at];
      if (i == NONE || std::equal(c, c + width_, &cells_[size_t(i) * width_])) return at;
    }
  }
  void grow() {
    slots_.assign(slots_.size() * 2, NONE);
    for (uint32_t i = 0; i < size(); ++i) slots_[slotOf(&cells_[size_t(i) * width_])] = i;
  }

  size_t width_;
  std::vector<uint16_t> cells_;
  std::vector<uint16_t> probe_;
  std::vector<uint32_t> parent_;
  std::vector<uint16_t> depth_;
  std::vector<uint32_t> slots_;
};

struct Budget {
  const SolveLimits& limits;
  Clock::time_point start = Clock::now();
  std::string why;
  bool out(size_t states) {
    if (states > limits.maxStates)
      why = "out of states";
    else if ((states & 0x3FF) == 0 && Clock::now() - start > limits.maxTime)
      why = "out of time";
    return !why.empty();
  }
};

void finish(Solution& s, size_t states, const Budget& budget) {
  s.states = states;
  if (!s.found) s.why = budget.why.empty() ? "no way to the goal" : budget.why;
}

Solution breadthFirst(const Board& board, const SearchSpec& spec, Budget& budget) {
  Solution s;
  if (board.meetsGoal(board.start())) return s.found = true, s;
  Store seen(board.start().size());
  seen.add(board.start(), NONE, 0);
  uint32_t hit = NONE;
  for (uint32_t next = 0; next < seen.size() && hit == NONE; ++next) {
    const Frames here = seen.frames(next);
    spec.next(here, [&](const Frames& f) {
      if (hit != NONE || seen.find(f) != NONE) return;
      uint32_t k = seen.add(f, next, seen.depth(next) + 1);
      if (board.meetsGoal(f)) hit = k;
    });
    if (hit == NONE && budget.out(seen.size())) break;
  }
  if (hit != NONE) {
    s.found = true;
    s.path = seen.pathTo(hit);
  }
  finish(s, seen.size(), budget);
  return s;
}

// Layer by layer from both ends, always growing the smaller side. Each store holds its layers in
// the order they were found, so a layer is a range of indices.
Solution bothEnds(const Board& board, const SearchSpec& spec, Budget& budget) {
  Solution s;
  if (board.start() == board.goal()) return s.found = true, s;
  const size_t width = board.start().size();
  Store side[2] = {Store(width), Store(width)};
  side[0].add(board.start(), NONE, 0);
  side[1].add(board.goal(), NONE, 0);
  uint32_t from[2] = {0, 0}, to[2] = {1, 1};  // the current layer of each side
  uint32_t meet[2] = {NONE, NONE};
  while (from[0] < to[0] && from[1] < to[1]) {
    int a = to[0] - from[0] <= to[1] - from[1] ? 0 : 1;
    const Expand& step = a == 0 ? spec.next : spec.prev;
    for (uint32_t i = from[a]; i < to[a] && meet[a] == NONE; ++i) {
      step(side[a].frames(i), [&](const Frames& g) {
        if (meet[a] != NONE || side[a].find(g) != NONE) return;
        uint32_t k = side[a].add(g, i, side[a].depth(i) + 1);
        if (uint32_t other = side[1 - a].find(g); other != NONE) meet[a] = k, meet[1 - a] = other;
      });
    }
    if (meet[a] != NONE) {
      s.found = true;
      s.path = side[0].pathTo(meet[0]);
      // The goal side's chain, walked from the meeting point toward the goal.
      for (uint32_t i = side[1].parent(meet[1]); i != NONE; i = side[1].parent(i))
        s.path.push_back(side[1].frames(i));
      break;
    }
    from[a] = to[a];
    to[a] = uint32_t(side[a].size());
    if (budget.out(side[0].size() + side[1].size())) break;
  }
  finish(s, side[0].size() + side[1].size(), budget);
  return s;
}

// Best first by depth plus `weight` times the estimate; among equal values the deeper arrangement
// goes first. With an admissible estimate and weight 1 this is A* and the path is a shortest one.
Solution bestFirst(const Board& board, const SearchSpec& spec,
                   const std::function<int(const Frames&)>& estimate, int weight, Budget& budget) {
  Solution s;
  Store seen(board.start().size());
  using Entry = std::tuple<int, int, uint32_t>;  // value, -depth, index
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  open.push({weight * estimate(board.start()), 0, seen.add(board.start(), NONE, 0)});
  while (!open.empty()) {
    // Plain names, not a structured binding: the lambda below captures them.
    const int negDepth = std::get<1>(open.top());
    const uint32_t at = std::get<2>(open.top());
    open.pop();
    if (-negDepth != seen.depth(at)) continue;  // a shorter way was found since
    const Frames here = seen.frames(at);
    if (board.meetsGoal(here)) {
      s.found = true;
      s.path = seen.pathTo(at);
      break;
    }
    const int depth = seen.depth(at) + 1;
    spec.next(here, [&](const Frames& f) {
      uint32_t k = seen.find(f);
      if (k == NONE)
        k = seen.add(f, at, depth);
      else if (seen.depth(k) <= depth)
        return;
      else
        seen.reparent(k, at, depth);
      open.push({depth + weight * estimate(f), -depth, k});
    });
    if (budget.out(seen.size())) break;
  }
  finish(s, seen.size(), budget);
  return s;
}

// The places that differ from the nearest goal table: not a bound (one move may mend several),
// but a good guide toward the goal.
std::function<int(const Frames&)> mismatches(const Board& board) {
  return [&board](const Frames& f) {
    if (board.meetsGoal(f)) return 0;
    auto count = [&f](const Frames& g) {
      int n = 0;
      for (size_t i = 0; i < g.size() && i < f.size(); ++i) n += g[i] != 0 && g[i] != f[i];
      return n;
    };
    return std::max(count(board.goal()), 1);
  };
}

// Sliding tiles: how far each tile stands from the nearest place its picture belongs on, summed
// (steps along the links). A slide moves one tile one step, so it is also a lower bound; boards of
// many alike tiles, whose places differ by little, are guided by it where the count of wrong
// places leaves the search blind.
std::function<int(const Frames&)> tileDistances(const SlidingTiles& b) {
  const int n = b.places();
  std::vector<std::vector<int>> dist(size_t(n + 1), std::vector<int>(size_t(n + 1), n + 1));
  for (int from = 1; from <= n; ++from) {
    auto& d = dist[size_t(from)];
    d[size_t(from)] = 0;
    std::vector<int> queue{from};
    for (size_t i = 0; i < queue.size(); ++i)
      for (int next : b.links()[size_t(queue[i] - 1)])
        if (next >= 1 && next <= n && d[size_t(next)] > d[size_t(queue[i])] + 1) {
          d[size_t(next)] = d[size_t(queue[i])] + 1;
          queue.push_back(next);
        }
  }
  const Frames goal = b.goal();
  const int empty = b.emptyFrame();
  return [dist, goal, empty, n](const Frames& f) {
    int sum = 0;
    for (int p = 1; p <= n; ++p) {
      const int tile = f[size_t(p - 1)];
      if (tile == empty) continue;
      int best = 0;
      bool any = false;
      for (int q = 1; q <= n; ++q)
        if (goal[size_t(q - 1)] == tile && (!any || dist[size_t(p)][size_t(q)] < best)) {
          best = dist[size_t(p)][size_t(q)];
          any = true;
        }
      sum += best;
    }
    return sum;
  };
}

// The presses that take a copy of the board along the found arrangements: for each move, the
// shortest run of at most three presses that reaches it from the board's state at that point.
template <typename B>
void pressThrough(const B& board, Solution& s, int cells, int buttons) {
  if (!s.found) return;
  B live = board;
  live.reset(true);
  std::vector<Press> all;
  for (int k = 1; k <= cells; ++k) all.push_back({false, k});
  for (int k = 1; k <= buttons; ++k) all.push_back({true, k});
  for (const auto& target : s.path) {
    std::vector<std::pair<B, std::vector<Press>>> layer{{live, {}}};
    bool done = false;
    for (int depth = 0; depth < 3 && !done; ++depth) {
      std::vector<std::pair<B, std::vector<Press>>> grown;
      for (auto& [b, presses] : layer) {
        for (const auto& p : all) {
          B copy = b;
          pressBoard(copy, p);
          auto more = presses;
          more.push_back(p);
          if (copy.frames() == target) {
            live = copy;
            s.presses.insert(s.presses.end(), more.begin(), more.end());
            done = true;
            break;
          }
          if (depth < 2) grown.push_back({std::move(copy), std::move(more)});
        }
        if (done) break;
      }
      layer = std::move(grown);
    }
    if (!done) {
      s.found = false;
      s.why = "a found move is out of reach of three presses";
      s.presses.clear();
      return;
    }
  }
}

// Successors by acting on a copy of the board set to the arrangement.
// `idle` names moves known to change nothing on an arrangement, so they are not tried.
template <typename B>
Expand byPresses(const B& board, std::vector<std::vector<Press>> moves,
                 std::function<bool(const Frames&, const std::vector<Press>&)> idle = {}) {
  return [board, moves, idle](const Frames& f, const std::function<void(const Frames&)>& emit) {
    // Assigning into one copy reuses its storage: a fresh copy per move is what made long
    // searches slow.
    B b = board;
    for (const auto& m : moves) {
      if (idle && idle(f, m)) continue;
      b = board;
      b.setFrames(f);
      for (const auto& p : m) pressBoard(b, p);
      if (b.frames() != f) emit(b.frames());
    }
  };
}

Solution run(const Board& board, const SearchSpec& spec, const SolveLimits& limits) {
  Budget budget{limits, Clock::now(), {}};
  if (!limits.shortest) {
    auto guide = spec.bound ? spec.bound : spec.guide ? spec.guide : mismatches(board);
    auto s = bestFirst(board, spec, guide, limits.weight, budget);
    s.shortest = false;
    return s;
  }
  if (spec.bound) return bestFirst(board, spec, spec.bound, 1, budget);
  if (spec.prev && board.singleGoal()) return bothEnds(board, spec, budget);
  return breadthFirst(board, spec, budget);
}

// The search, then the presses that play what it found on the board.
template <typename B>
Solution solveWith(const B& b, const SearchSpec& spec, const SolveLimits& limits, int cells, int buttons) {
  auto s = run(b, spec, limits);
  pressThrough(b, s, cells, buttons);
  return s;
}

Expand exchangesOf(const SwapBoard& b) {
  return [b](const Frames& f, const std::function<void(const Frames&)>& emit) {
    for (int p = 1; p <= int(f.size()); ++p)
      for (int q = p + 1; q <= int(f.size()); ++q)
        if (b.maySwap(p, q) && f[size_t(p - 1)] != f[size_t(q - 1)]) {
          Frames g = f;
          std::swap(g[size_t(p - 1)], g[size_t(q - 1)]);
          emit(g);
        }
  };
}

// A lower bound of the exchanges left: each puts at most two pieces in place and, when the pieces
// are all different, closes at most one cycle of the permutation that leads to the goal (so with
// every pair free to swap the bound is exact: pieces out of place minus their cycles).
int exchangesLeft(const Frames& f, const Frames& goal) {
  int misplaced = 0;
  for (size_t i = 0; i < f.size(); ++i) misplaced += f[i] != goal[i];
  const int bound = (misplaced + 1) / 2;
  std::unordered_map<int, size_t> home;
  for (size_t i = 0; i < goal.size(); ++i)
    if (!home.emplace(goal[i], i).second) return bound;
  std::vector<bool> seen(f.size(), false), present(f.size(), false);
  for (int v : f) {
    auto it = home.find(v);
    if (it == home.end() || present[it->second]) return bound;  // not a permutation of the goal
    present[it->second] = true;
  }
  int cycles = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    if (seen[i] || f[i] == goal[i]) continue;
    ++cycles;
    for (size_t j = i; !seen[j]; j = home.at(f[j])) seen[j] = true;
  }
  return std::max(bound, misplaced - cycles);
}

// The placings of k like pieces on n places (n <= 64), numbered 0 .. C(n, k) - 1 by the
// combinatorial number system; a placing is the mask of the places they stand on.
class Placings {
 public:
  // Tables of more placings than this are not built (a byte each).
  static constexpr uint64_t MAX = 40'000'000;

  Placings(int places, int pieces) : k_(pieces) {
    choose_.assign(size_t(places) + 1, std::vector<uint64_t>(size_t(pieces) + 1, 0));
    for (size_t i = 0; i <= size_t(places); ++i) {
      choose_[i][0] = 1;
      for (size_t j = 1; j <= std::min(i, size_t(pieces)); ++j)
        choose_[i][j] = choose_[i - 1][j - 1] + (j <= i - 1 ? choose_[i - 1][j] : 0);
    }
  }
  // C(places, pieces), or more than MAX when it is larger.
  static uint64_t count(int places, int pieces) {
    uint64_t c = 1;
    for (int i = 1; i <= pieces && c <= MAX; ++i) c = c * uint64_t(places - pieces + i) / uint64_t(i);
    return c;
  }
  uint64_t size() const { return choose_.back()[size_t(k_)]; }
  int pieces() const { return k_; }
  static uint64_t maskOf(const Frames& f, int value) {
    uint64_t m = 0;
    for (size_t i = 0; i < f.size(); ++i)
      if (f[i] == value) m |= uint64_t(1) << i;
    return m;
  }
  uint32_t rank(uint64_t m) const {
    uint64_t r = 0;
    for (size_t i = 1; m; ++i, m &= m - 1) r += choose_[size_t(std::countr_zero(m))][i];
    return uint32_t(r);
  }
  uint64_t unrank(uint32_t r) const {
    uint64_t m = 0, left = r;
    size_t c = choose_.size() - 1;
    for (size_t i = size_t(k_); i >= 1; --i) {
      while (choose_[c][i] > left) --c;
      left -= choose_[c][i];
      m |= uint64_t(1) << c;
    }
    return m;
  }

 private:
  int k_;
  std::vector<std::vector<uint64_t>> choose_;
};

constexpr uint8_t UNSEEN = 0xFF;
constexpr int NO_WAY = 1'000'000;

// Turns of rotation groups seen only by where the pieces of one picture stand (the others alike):
// for every placing of those pieces, the fewest turns that bring them onto their goal places,
// found backwards from the goal. A solution of the board is also one of each such projection, so
// none takes fewer turns than the largest of these counts: an admissible, consistent A* bound.
class PlacingTurns {
 public:
  PlacingTurns(const std::vector<std::vector<int>>& groups, const Frames& goal, int value)
      : value_(value), placings_(int(goal.size()), std::popcount(Placings::maskOf(goal, value))) {
    for (const auto& g : groups) {
      std::vector<int> cells;
      for (int c : g) cells.push_back(c - 1);
      groups_.push_back(std::move(cells));
    }
    turns_.assign(placings_.size(), UNSEEN);
    std::vector<uint32_t> layer{placings_.rank(Placings::maskOf(goal, value))}, next;
    turns_[layer[0]] = 0;
    for (uint8_t depth = 1; !layer.empty() && depth < UNSEEN; ++depth, layer.swap(next)) {
      next.clear();
      for (uint32_t r : layer) {
        const uint64_t m = placings_.unrank(r);
        for (const auto& g : groups_) {
          const uint32_t before = placings_.rank(turn(m, g, true));
          if (turns_[before] == UNSEEN) {
            turns_[before] = depth;
            next.push_back(before);
          }
        }
      }
    }
  }

  int turnsLeft(const Frames& f) const {
    const uint64_t m = Placings::maskOf(f, value_);
    if (std::popcount(m) != placings_.pieces()) return NO_WAY;
    const uint8_t t = turns_[placings_.rank(m)];
    return t == UNSEEN ? NO_WAY : t;
  }

 private:
  // A turn moves the piece on each place of the group to the next (the last to the first);
  // reversed, to the one before.
  static uint64_t turn(uint64_t m, const std::vector<int>& g, bool reverse) {
    uint64_t out = m;
    for (int c : g) out &= ~(uint64_t(1) << c);
    const size_t n = g.size();
    for (size_t i = 0; i < n; ++i)
      if (m & (uint64_t(1) << g[i])) out |= uint64_t(1) << g[reverse ? (i + n - 1) % n : (i + 1) % n];
    return out;
  }

  int value_;
  Placings placings_;
  std::vector<std::vector<int>> groups_;
  std::vector<uint8_t> turns_;
};

// Slides seen only by where the pieces of one picture and the empty place stand, counting only
// the slides of those pieces (a slide of another piece is free): for every such placing, the fewest
// slides of the picture's own pieces that bring them home. Every slide moves one piece of one
// picture, so these counts, summed over the pictures, never exceed the slides left: an
// admissible, consistent A* bound (the tables are filled from the goal, links being both ways).
class PlacingSlides {
 public:
  PlacingSlides(const Links& links, const Frames& goal, int value, int emptyFrame)
      : value_(value),
        empty_(emptyFrame),
        places_(int(goal.size())),
        placings_(places_, std::popcount(Placings::maskOf(goal, value))) {
    slides_.assign(placings_.size() * uint64_t(places_), UNSEEN);
    const uint64_t home = Placings::maskOf(goal, value);
    std::deque<uint32_t> open;
    for (int e = 0; e < places_; ++e)
      if (!(home & (uint64_t(1) << e))) {
        const uint32_t at = index(home, e);
        slides_[at] = 0;
        open.push_back(at);
      }
    while (!open.empty()) {
      const uint32_t at = open.front();
      open.pop_front();
      const uint64_t m = placings_.unrank(at / uint32_t(places_));
      const int e = int(at % uint32_t(places_));
      const uint8_t here = slides_[at];
      for (int q : links[size_t(e)]) {
        const int c = q - 1;
        const bool own = m & (uint64_t(1) << c);
        const uint64_t moved = own ? (m & ~(uint64_t(1) << c)) | (uint64_t(1) << e) : m;
        const uint32_t to = index(moved, c);
        const uint8_t cost = uint8_t(here + (own ? 1 : 0));
        if (slides_[to] != UNSEEN && slides_[to] <= cost) continue;
        slides_[to] = cost;
        if (own)
          open.push_back(to);
        else
          open.push_front(to);
      }
    }
  }

  int slidesLeft(const Frames& f) const {
    const uint64_t m = Placings::maskOf(f, value_), e = Placings::maskOf(f, empty_);
    if (std::popcount(m) != placings_.pieces() || std::popcount(e) != 1) return NO_WAY;
    const uint8_t s = slides_[index(m, std::countr_zero(e))];
    return s == UNSEEN ? NO_WAY : s;
  }

 private:
  uint32_t index(uint64_t m, int e) const { return placings_.rank(m) * uint32_t(places_) + uint32_t(e); }

  int value_, empty_, places_;
  Placings placings_;
  std::vector<uint8_t> slides_;
};

// Where each direction's steps come from: the cells whose step in direction d leads to cell c are
// `from[at[d * places + c]]` up to `from[at[d * places + c + 1]]` (cells 0-based).
struct StepsInto {
  int places = 0, directions = 0;
  std::vector<uint32_t> at;
  std::vector<int> from;
};

// Presses of a board that moves every token, seen only by where a few of its tokens stand, in a
// looser game: under each direction each of them either takes its step or stays (whatever holds it
// on the board: another token, or its goal cell when tokens freeze there), as long as no two end on
// one cell. For every placing of the group, the fewest presses that bring all its tokens onto their
// goal cells, found backwards from the goal. Every press of the board is a move of that game for
// each group, so none takes fewer presses than the largest of these counts: an admissible,
// consistent A* bound.
class GroupPresses {
 public:
  static constexpr size_t MOST = 3;  // tokens in a group

  // `goal`: the cells (0-based) where the group's tokens belong.
  GroupPresses(const std::vector<int>& goal, const StepsInto& into, bool freezeOnGoal)
      : tokens_(std::min(goal.size(), MOST)), places_(uint32_t(into.places)) {
    uint64_t size = 1;
    for (size_t i = 0; i < tokens_; ++i) size *= places_;
    presses_.assign(size, UNSEEN);
    uint8_t* presses = presses_.data();
    int home[MOST] = {}, at[MOST] = {}, before[MOST] = {};
    for (size_t i = 0; i < tokens_; ++i) home[i] = goal[i];
    std::vector<uint32_t> layer{index(home)}, next;
    presses[layer[0]] = 0;
    // The cells each token may have come from under one direction: where it stands (it stayed),
    // then the cells whose step leads there (not its goal cell when it froze there). Plain arrays:
    // this loop is most of the time of a search, even in unoptimised builds.
    std::vector<int> room(MOST * (places_ + 1));
    int* ways[MOST];
    size_t count[MOST] = {}, pick[MOST] = {};
    for (size_t i = 0; i < MOST; ++i) ways[i] = room.data() + i * (places_ + 1);
    const uint32_t* from = into.at.data();
    const int* cells = into.from.data();
    for (uint8_t depth = 1; !layer.empty() && depth < UNSEEN; ++depth, layer.swap(next)) {
      next.clear();
      for (uint32_t r : layer) {
        for (size_t i = 0, x = r; i < tokens_; ++i, x /= places_) at[i] = int(x % places_);
        for (int d = 0; d < into.directions; ++d) {
          size_t combos = 1;
          for (size_t i = 0; i < tokens_; ++i) {
            int* w = ways[i];
            size_t n = 0;
            w[n++] = at[i];
            const size_t row = size_t(d) * places_ + size_t(at[i]);
            for (uint32_t j = from[row]; j < from[row + 1]; ++j)
              if (!freezeOnGoal || cells[j] != home[i]) w[n++] = cells[j];
            count[i] = n;
            combos *= n;
            pick[i] = 0;
          }
          // The first choice is every token staying: the placing itself.
          for (size_t c = 1; c < combos; ++c) {
            for (size_t i = 0; ++pick[i] == count[i]; ++i) pick[i] = 0;
            bool distinct = true;
            for (size_t i = 0; i < tokens_; ++i) {
              before[i] = ways[i][pick[i]];
              for (size_t j = 0; j < i; ++j) distinct = distinct && before[j] != before[i];
            }
            if (!distinct) continue;
            const uint32_t k = index(before);
            if (presses[k] == UNSEEN) {
              presses[k] = depth;
              next.push_back(k);
            }
          }
        }
      }
    }
  }

  // `cells`: where the group's tokens stand (0-based).
  int pressesLeft(const int* cells) const {
    const uint8_t p = presses_[index(cells)];
    return p == UNSEEN ? NO_WAY : p;
  }

 private:
  uint32_t index(const int* cells) const {
    uint32_t k = 0;
    for (size_t i = tokens_; i-- > 0;) k = k * places_ + uint32_t(cells[i]);
    return k;
  }

  size_t tokens_;
  uint32_t places_;
  std::vector<uint8_t> presses_;
};

// The bound of a board that moves every token by its step table: the largest count of the tables
// of every group of three of its tokens (of two, or one, on boards too large for that). Empty for
// boards with a rule of their own, a goal the tables do not say, tokens that do not stand once
// each on the start and the goal, or three tokens or fewer (hardly more arrangements than one
// table holds: a blind search costs no more).
std::function<int(const Frames&)> groupPresses(const DirectionBoard& b) {
  const DirectionBoard::Options& o = b.options();
  if (!b.everyToken() || o.step || o.target || !b.goalByTable() || b.places() > 255) return {};
  const Frames &start = b.start(), &goal = b.goal();
  std::vector<int> tokens, home;
  for (const auto& pass : o.passes)
    for (int t : pass) {
      if (t == b.emptyFrame() || std::find(tokens.begin(), tokens.end(), t) != tokens.end() ||
          std::count(start.begin(), start.end(), t) != 1 || std::count(goal.begin(), goal.end(), t) != 1)
        continue;
      tokens.push_back(t);
      home.push_back(int(std::find(goal.begin(), goal.end(), t) - goal.begin()));
    }
  const int n = b.places(), count = int(tokens.size());
  if (count <= 3) return {};
  int size = int(GroupPresses::MOST);
  auto cost = [n, count](int k) {
    uint64_t groups = 1, cells = 1;
    for (int i = 0; i < k; ++i) groups = groups * uint64_t(count - i) / uint64_t(i + 1), cells *= uint64_t(n);
    return groups * cells;
  };
  while (size > 1 && cost(size) > Placings::MAX) --size;
  StepsInto into;
  into.places = n;
  into.directions = b.directions();
  into.at.push_back(0);
  for (int d = 0; d < into.directions; ++d)
    for (int c = 1; c <= n; ++c) {
      for (int from = 1; from <= n; ++from)
        if (b.stepFrom(from, d) == c) into.from.push_back(from - 1);
      into.at.push_back(uint32_t(into.from.size()));
    }
  // Every group of `size` tokens, by their places in `tokens`.
  std::vector<std::vector<int>> groups;
  std::vector<int> pick(static_cast<size_t>(size));
  for (int i = 0; i < size; ++i) pick[size_t(i)] = i;
  for (;;) {
    groups.push_back(pick);
    int i = size - 1;
    while (i >= 0 && pick[size_t(i)] == count - size + i) --i;
    if (i < 0) break;
    ++pick[size_t(i)];
    for (int j = i + 1; j < size; ++j) pick[size_t(j)] = pick[size_t(j - 1)] + 1;
  }
  std::vector<std::pair<std::vector<int>, std::shared_ptr<const GroupPresses>>> tables;
  for (const auto& g : groups) {
    std::vector<int> cells;
    for (int i : g) cells.push_back(home[size_t(i)]);
    tables.push_back({g, std::make_shared<const GroupPresses>(cells, into, o.freezeOnGoal)});
  }
  return [tables, tokens](const Frames& f) {
    std::vector<int> where(tokens.size(), -1);
    for (size_t c = 0; c < f.size(); ++c)
      for (size_t i = 0; i < tokens.size(); ++i)
        if (f[c] == tokens[i]) where[i] = int(c);
    if (std::find(where.begin(), where.end(), -1) != where.end()) return NO_WAY;
    int most = 0;
    for (const auto& [group, table] : tables) {
      int cells[GroupPresses::MOST] = {};
      for (size_t i = 0; i < group.size(); ++i) cells[i] = where[size_t(group[i])];
      most = std::max(most, table->pressesLeft(cells));
    }
    return most;
  };
}

// The pictures of a board's goal that more than one piece shows, each with its number of pieces.
std::vector<std::pair<int, int>> piecesAlike(const Frames& goal, int except) {
  std::map<int, int> count;
  for (int v : goal)
    if (v != except) ++count[v];
  std::vector<std::pair<int, int>> out;
  for (auto [v, n] : count)
    if (n > 1) out.push_back({v, n});
  return out;
}

}  // namespace

Solution searchFrames(const Board& board, const SearchSpec& spec, const SolveLimits& limits) {
  return run(board, spec, limits);
}

Solution solve(const TokenBoard& b, const SolveLimits& limits) {
  SearchSpec spec;
  const Links links = b.links();
  const int empty = b.emptyFrame();
  spec.next = [links, empty](const Frames& f, const std::function<void(const Frames&)>& emit) {
    for (int c = 1; c <= int(f.size()); ++c) {
      if (f[size_t(c - 1)] == empty) continue;
      for (int to : links[size_t(c - 1)]) {
        if (to < 1 || to > int(f.size()) || f[size_t(to - 1)] != empty) continue;
        Frames g = f;
        std::swap(g[size_t(c - 1)], g[size_t(to - 1)]);
        emit(g);
      }
    }
  };
  // Undoing a move is moving back, when every link goes both ways.
  if (!b.options().oneWay) spec.prev = spec.next;
  // Boards of many distinct pieces with room to move: A* on the steps each piece still needs to
  // its goal place (each move steps one piece along one link, so the sum never overestimates).
  if (b.singleGoal() && b.places() >= 20) {
    const int n = b.places();
    std::vector<std::vector<int>> dist(size_t(n), std::vector<int>(size_t(n), -1));
    for (int from = 1; from <= n; ++from) {
      std::vector<int> queue = {from};
      dist[size_t(from - 1)][size_t(from - 1)] = 0;
      for (size_t i = 0; i < queue.size(); ++i)
        for (int to : links[size_t(queue[i] - 1)])
          if (to >= 1 && to <= n && dist[size_t(from - 1)][size_t(to - 1)] < 0) {
            dist[size_t(from - 1)][size_t(to - 1)] = dist[size_t(from - 1)][size_t(queue[i] - 1)] + 1;
            queue.push_back(to);
          }
    }
    const Frames goal = b.goal();
    spec.bound = [dist, goal, empty](const Frames& f) {
      int sum = 0;
      for (size_t c = 0; c < f.size(); ++c) {
        if (f[c] == empty) continue;
        int best = 0;
        bool any = false;
        for (size_t g = 0; g < goal.size(); ++g)
          if (goal[g] == f[c] && dist[c][g] >= 0 && (!any || dist[c][g] < best)) {
            best = dist[c][g];
            any = true;
          }
        sum += best;
      }
      return sum;
    };
  }
  return solveWith(b, spec, limits, b.places(), 0);
}

Solution solveInStages(const TokenBoard& b, const std::vector<std::vector<int>>& stages,
                       const SolveLimits& limits) {
  Solution s;
  const int n = b.places();
  for (int f : b.frames())
    if (n > 16 || f < 0 || f > 15) {
      s.why = "a staged search takes boards of up to 16 places and 15 pictures";
      return s;
    }
  // An arrangement packed four bits a place.
  auto pack = [n](const Frames& f) {
    uint64_t k = 0;
    for (int c = 0; c < n; ++c) k |= uint64_t(f[size_t(c)]) << (4 * c);
    return k;
  };
  auto unpack = [n](uint64_t k) {
    Frames f(static_cast<size_t>(n), 0);
    for (int c = 0; c < n; ++c) f[size_t(c)] = int((k >> (4 * c)) & 0xF);
    return f;
  };
  // The moves on packed arrangements: a piece along a link into a free cell.
  const uint64_t empty = uint64_t(b.emptyFrame());
  std::vector<std::pair<int, int>> links;
  for (int c = 1; c <= n; ++c)
    for (int to : b.links()[size_t(c - 1)])
      if (to >= 1 && to <= n) links.push_back({4 * (c - 1), 4 * (to - 1)});
  Budget budget{limits, Clock::now(), {}};
  Frames here = b.frames();
  std::vector<int> placed;
  for (const auto& stage : stages) {
    placed.insert(placed.end(), stage.begin(), stage.end());
    uint64_t mask = 0, want = 0;
    for (int c : placed) {
      if (c < 1 || c > n) continue;
      mask |= uint64_t(0xF) << (4 * (c - 1));
      want |= uint64_t(b.goal()[size_t(c - 1)]) << (4 * (c - 1));
    }
    const uint64_t from = pack(here);
    if ((from & mask) == want) continue;
    std::unordered_map<uint64_t, uint64_t> parent{{from, from}};
    std::deque<uint64_t> queue{from};
    uint64_t hit = 0;
    bool found = false;
    while (!queue.empty() && !found) {
      const uint64_t k = queue.front();
      queue.pop_front();
      for (const auto& [a, to] : links) {
        const uint64_t piece = (k >> a) & 0xF;
        if (piece == empty || ((k >> to) & 0xF) != empty) continue;
        const uint64_t key =
            (k & ~(uint64_t(0xF) << a) & ~(uint64_t(0xF) << to)) | (empty << a) | (piece << to);
        if (!parent.emplace(key, k).second) continue;
        if ((key & mask) == want) {
          hit = key;
          found = true;
          break;
        }
        queue.push_back(key);
      }
      if (budget.out(s.states + parent.size())) break;
    }
    s.states += parent.size();
    if (!found) {
      s.why = budget.why.empty() ? "no way to the goal" : budget.why;
      s.path.clear();
      return s;
    }
    std::vector<Frames> part;
    for (uint64_t k = hit; k != from; k = parent[k]) part.push_back(unpack(k));
    s.path.insert(s.path.end(), part.rbegin(), part.rend());
    here = s.path.back();
  }
  s.found = b.meetsGoal(here);
  s.shortest = stages.size() <= 1;
  if (!s.found) {
    s.why = "the stages do not cover the goal";
    s.path.clear();
    return s;
  }
  pressThrough(b, s, n, 0);
  return s;
}

Solution solve(const SlidingTiles& b, const SolveLimits& limits) {
  SearchSpec spec;
  spec.next = [b](const Frames& f, const std::function<void(const Frames&)>& emit) {
    SlidingTiles t = b;
    for (int p = 1; p <= int(f.size()); ++p) {
      t.setFrames(f);
      if (auto m = t.plan(p); m && t.apply(*m)) emit(t.frames());
    }
  };
  spec.prev = spec.next;
  spec.guide = tileDistances(b);
  // Boards with pieces alike and one empty place: A* with the slides each picture's pieces need
  // (boards of all-different pieces keep the search from both ends).
  const auto alike = piecesAlike(b.goal(), b.emptyFrame());
  const Frames& goal = b.goal();
  if (limits.shortest && !alike.empty() && b.singleGoal() && b.places() <= 64 &&
      linksValid(b.links(), b.places()) && std::count(goal.begin(), goal.end(), b.emptyFrame()) == 1 &&
      std::count(b.start().begin(), b.start().end(), b.emptyFrame()) == 1) {
    std::vector<std::shared_ptr<const PlacingSlides>> tables;
    std::map<int, int> count;
    for (int v : goal)
      if (v != b.emptyFrame()) ++count[v];
    bool small = true;
    for (auto [value, pieces] : count)
      small = small && Placings::count(b.places(), pieces) * uint64_t(b.places()) <= Placings::MAX;
    if (small) {
      for (auto [value, pieces] : count)
        tables.push_back(std::make_shared<const PlacingSlides>(b.links(), goal, value, b.emptyFrame()));
      spec.bound = [tables](const Frames& f) {
        int sum = 0;
        for (const auto& t : tables) sum += t->slidesLeft(f);
        return sum;
      };
    }
  }
  return solveWith(b, spec, limits, b.places(), 0);
}

Solution solve(const RotationGroups& b, const SolveLimits& limits) {
  SearchSpec spec;
  auto turns = [b](bool reverse) {
    return [b, reverse](const Frames& f, const std::function<void(const Frames&)>& emit) {
      RotationGroups r = b;
      for (int g = 1; g <= r.groupCount(); ++g) {
        r.setFrames(f);
        if (r.rotate(g, reverse)) emit(r.frames());
      }
    };
  };
  Expand forward = turns(false), backward = turns(true);
  if (b.exchanges()) {
    // Exchanges are their own undoing; any pair the board would swap is a move.
    Expand swaps = [b](const Frames& f, const std::function<void(const Frames&)>& emit) {
      for (int p = 1; p <= int(f.size()); ++p)
        for (int q = 1; q <= int(f.size()); ++q) {
          if (p == q) continue;
          RotationGroups r = b;
          r.setFrames(f);
          r.click(p);
          if (r.click(q) == SwapBoard::Click::Swapped && q > p) emit(r.frames());
        }
    };
    spec.next = [forward, swaps](const Frames& f, const std::function<void(const Frames&)>& emit) {
      forward(f, emit);
      swaps(f, emit);
    };
    spec.prev = [backward, swaps](const Frames& f, const std::function<void(const Frames&)>& emit) {
      backward(f, emit);
      swaps(f, emit);
    };
  } else {
    spec.next = forward;
    spec.prev = backward;
    // Boards with pieces alike are too many arrangements to search blind: A* with the turns their
    // placings need (boards of all-different pieces keep the search from both ends).
    // (A way found best first, not the fewest, goes faster by the places that differ.)
    std::vector<std::shared_ptr<const PlacingTurns>> tables;
    if (limits.shortest && b.singleGoal() && b.places() <= 64) {
      std::vector<std::vector<int>> groups;
      for (int g = 1; g <= b.groupCount(); ++g) groups.push_back(b.group(g));
      for (auto [value, pieces] : piecesAlike(b.goal(), 0))
        if (Placings::count(b.places(), pieces) <= Placings::MAX)
          tables.push_back(std::make_shared<const PlacingTurns>(groups, b.goal(), value));
    }
    if (!tables.empty())
      spec.bound = [tables](const Frames& f) {
        int most = 0;
        for (const auto& t : tables) most = std::max(most, t->turnsLeft(f));
        return most;
      };
  }
  return solveWith(b, spec, limits, b.exchanges() ? b.places() : 0, b.groupCount());
}

Solution solve(const SwapBoard& b, const SolveLimits& limits) {
  SearchSpec spec;
  spec.next = exchangesOf(b);
  spec.prev = spec.next;
  if (b.singleGoal()) spec.bound = [goal = b.goal()](const Frames& f) { return exchangesLeft(f, goal); };
  return solveWith(b, spec, limits, b.places(), 0);
}

Solution solve(const CyclingButtons& b, const SolveLimits& limits) {
  SearchSpec spec;
  spec.next = [b](const Frames& f, const std::function<void(const Frames&)>& emit) {
    for (int k = 1; k <= int(f.size()); ++k) {
      Frames g = f;
      for (int j : b.advanced(k)) {
        int& v = g[size_t(j - 1)];
        v = v >= b.frameCount(j) ? 1 : v + 1;
      }
      emit(g);
    }
  };
  // Steps button k still needs to reach its goal picture.
  auto need = [b](const Frames& f, int k) {
    int goal = b.goal()[size_t(k - 1)];
    if (goal == 0) return 0;
    return (goal - f[size_t(k - 1)] + b.frameCount(k)) % std::max(b.frameCount(k), 1);
  };
  // Independent buttons: the presses each needs add up exactly. Grouped ones: every button needs
  // at least its own steps from the presses that reach it, and one press gives at most one step to
  // each button of its group.
  bool triangular = b.grouped();
  for (int j = 1; triangular && j <= b.places(); ++j) {
    auto g = b.advanced(j);
    triangular = std::find(g.begin(), g.end(), j) != g.end() && b.frameCount(j) == b.frameCount(1) &&
                 b.goal()[size_t(j - 1)] != 0 &&
                 std::all_of(g.begin(), g.end(), [j](int k) { return k >= j; });
  }
  spec.bound = [b, need, triangular](const Frames& f) {
    int sum = 0, most = 0;
    for (int k = 1; k <= int(f.size()); ++k) {
      sum += need(f, k);
      most = std::max(most, need(f, k));
    }
    if (!b.grouped()) return sum;
    if (triangular) {
      // Button j turns only buttons from j on, itself included, all with the same number of
      // pictures: the presses each button needs follow in turn, exactly.
      std::vector<int> done(f.size(), 0);
      int presses = 0;
      for (int j = 1; j <= int(f.size()); ++j) {
        const int m = std::max(b.frameCount(j), 1);
        const int x = ((need(f, j) - done[size_t(j - 1)]) % m + m) % m;
        presses += x;
        for (int k : b.advanced(j)) done[size_t(k - 1)] += x;
      }
      return presses;
    }
    const int wide = b.widestGroup();
    return std::max(most, (sum + wide - 1) / wide);
  };
  return solveWith(b, spec, limits, b.places(), 0);
}

Solution solve(const DirectionBoard& b, const SolveLimits& limits) {
  std::vector<std::vector<Press>> moves;
  const int dirs = b.directions();
  // A whole-board step moves what it moves whatever is picked: only the directions count.
  if (b.everyToken() || b.options().step) {
    for (int d = 1; d <= dirs; ++d) moves.push_back({{true, d}});
  } else {
    for (int c = 1; c <= b.places(); ++c)
      for (int d = 1; d <= dirs; ++d) moves.push_back({{false, c}, {true, d}});
  }
  SearchSpec spec;
  // Picking an empty cell selects nothing, so the direction after it moves nothing (a step rule
  // may move tokens all the same).
  const int empty = b.emptyFrame();
  const bool stepRule = bool(b.options().step);
  spec.next = byPresses(b, moves, [empty, stepRule](const Frames& f, const std::vector<Press>& m) {
    return !stepRule && !m.front().button && f[size_t(m.front().k - 1)] == empty;
  });
  if (limits.shortest) spec.bound = groupPresses(b);
  return solveWith(b, spec, limits, b.everyToken() ? 0 : b.places(), dirs);
}

Solution solve(const Walker& b, const SolveLimits& limits) {
  std::vector<std::vector<Press>> moves;
  for (int p = 1; p <= b.places(); ++p) moves.push_back({{false, p}});
  SearchSpec spec;
  spec.next = byPresses(b, moves);
  return solveWith(b, spec, limits, b.places(), 0);
}

Solution solve(const BlockSlide& b, const SolveLimits& limits) {
  // A move is a pick and a push; the pick is left out where the block is picked already.
  std::vector<std::vector<Press>> moves;
  for (int k = 1; k <= b.blocks(); ++k)
    for (int d = 1; d <= 4; ++d) moves.push_back({{false, k}, {true, d}});
  SearchSpec spec;
  spec.next = byPresses(b, moves);
  return solveWith(b, spec, limits, b.blocks(), 4);
}

void pressBoard(BlockSlide& b, Press p) {
  if (p.button)
    b.push(p.k);
  else
    b.pick(p.k);
}

Solution solve(const DragBoard& b, const SolveLimits& limits) {
  // Cells-are-pieces boards drag a cell's picture onto another cell; the others drag a piece
  // onto a place. Each drag is one move, found by trying it on a copy.
  const bool cells = b.pieces() == 0;
  std::vector<std::vector<Press>> moves;
  for (int k = 1; k <= (cells ? b.places() : b.pieces()); ++k)
    for (int p = 1; p <= b.places(); ++p)
      if (!cells || p != k) moves.push_back({{false, k, p}});
  SearchSpec spec;
  spec.next = byPresses(b, moves);
  auto s = run(b, spec, limits);
  if (!s.found) return s;
  // A drag names its place, so the moves are the presses: found again by the arrangements.
  DragBoard live = b;
  for (const auto& target : s.path) {
    for (const auto& m : moves) {
      DragBoard copy = live;
      pressBoard(copy, m[0]);
      if (copy.frames() == target) {
        s.presses.push_back(m[0]);
        live = copy;
        break;
      }
    }
  }
  return s;
}

void pressBoard(DragBoard& b, Press p) {
  if (p.to == 0) return;
  if (b.pieces() == 0)
    b.moveContent(p.k, {p.to});
  else
    b.drop(p.k, {p.to});
}

void pressBoard(TokenBoard& b, Press p) {
  if (!p.button) b.click(p.k);
}
void pressBoard(SlidingTiles& b, Press p) {
  if (!p.button) b.click(p.k);
}
void pressBoard(RotationGroups& b, Press p) {
  if (p.button)
    b.rotate(p.k);
  else
    b.click(p.k);
}
void pressBoard(SwapBoard& b, Press p) {
  if (!p.button) b.click(p.k);
}
void pressBoard(CyclingButtons& b, Press p) {
  if (!p.button) b.press(p.k);
}
void pressBoard(DirectionBoard& b, Press p) {
  if (p.button)
    b.press(p.k - 1);
  else
    b.pick(p.k);
}
void pressBoard(Walker& b, Press p) {
  if (!p.button) b.tap(p.k);
}

std::vector<std::string> heldLines(const std::string& tapLine, int hold) {
  const std::string tap = "tap ";
  if (hold <= 0 || tapLine.rfind(tap, 0) != 0) return {tapLine};
  const std::string path = tapLine.substr(tap.size());
  return {"press " + path, "frames " + std::to_string(hold), "release " + path};
}

std::string tapLineAt(const std::vector<std::string>& lines, size_t& i, int& hold) {
  hold = 0;
  const std::string& line = lines[i];
  const std::string press = "press ", frames = "frames ";
  if (line.rfind(press, 0) != 0 || i + 2 >= lines.size()) return line;
  const std::string path = line.substr(press.size());
  const std::string& wait = lines[i + 1];
  if (wait.rfind(frames, 0) != 0 || lines[i + 2] != "release " + path) return line;
  const std::string count = wait.substr(frames.size());
  if (count.empty() || count.size() > 6 || count.find_first_not_of("0123456789") != std::string::npos) return line;
  hold = std::stoi(count);
  if (hold <= 0) return line;
  i += 2;
  return "tap " + path;
}

std::vector<std::string> walkthroughLines(const std::vector<Press>& presses, const std::string& clipPath,
                                          const std::string& cells, const std::string& buttons,
                                          const std::string& targets) {
  std::vector<std::string> out;
  for (const auto& p : presses) {
    if (p.to) {
      out.push_back("drag " + clipPath + "." + cells + std::to_string(p.k) + " to " + clipPath + "." +
                    targets + std::to_string(p.to));
      continue;
    }
    for (auto& line : heldLines("tap " + clipPath + "." + (p.button ? buttons : cells) + std::to_string(p.k), p.hold))
      out.push_back(std::move(line));
  }
  return out;
}

std::vector<Press> pressesOf(const std::string& text, const std::string& clipPath, std::string* bad,
                             const std::string& cells, const std::string& buttons,
                             const std::string& targets) {
  std::vector<Press> out;
  std::vector<std::string> lines;
  {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      auto first = line.find_first_not_of(" \t");
      if (first == std::string::npos || line[first] == '#') continue;
      line = line.substr(first);
      while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
      lines.push_back(line);
    }
  }
  const std::string head = "tap " + clipPath + ".";
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string whole = lines[i];
    int hold = 0;
    std::string line = tapLineAt(lines, i, hold);
    auto number = [&line](size_t from) -> int {
      if (from >= line.size()) return 0;
      for (size_t i = from; i < line.size(); ++i)
        if (line[i] < '0' || line[i] > '9') return 0;
      return std::stoi(line.substr(from));
    };
    int k = 0;
    bool button = false;
    if (line.rfind(head + cells, 0) == 0) {
      k = number(head.size() + cells.size());
    }
    if (k == 0 && line.rfind(head + buttons, 0) == 0) {
      k = number(head.size() + buttons.size());
      button = k != 0;
    }
    if (k == 0 && !hold && line.rfind("drag " + clipPath + "." + cells, 0) == 0) {
      // "drag <clip>.<cells>k to <clip>.<targets>p"
      const std::string mid = " to " + clipPath + "." + targets;
      auto at = line.find(mid);
      if (at != std::string::npos) {
        std::string piece = line.substr(0, at), place = line.substr(at + mid.size());
        line = piece;
        int kk = number(("drag " + clipPath + "." + cells).size());
        line = place;
        int to = number(0);
        if (kk && to) {
          out.push_back({false, kk, to});
          continue;
        }
      }
    }
    if (k == 0 && line == "settle") continue;  // animated boards wait out each move
    if (k == 0) {
      if (bad) *bad = whole;
      break;
    }
    out.push_back({button, k, 0, hold});
  }
  return out;
}

}  // namespace engine::puzzles
