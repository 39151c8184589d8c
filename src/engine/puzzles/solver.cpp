#include "engine/puzzles/solver.h"

#include <algorithm>
#include <cstdint>
#include <queue>
#include <sstream>
#include <tuple>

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
    auto [value, negDepth, at] = open.top();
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
    auto s = bestFirst(board, spec, spec.bound ? spec.bound : mismatches(board), limits.weight, budget);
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
  return solveWith(b, spec, limits, b.places(), 0);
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
  }
  return solveWith(b, spec, limits, b.exchanges() ? b.places() : 0, b.groupCount());
}

Solution solve(const SwapBoard& b, const SolveLimits& limits) {
  SearchSpec spec;
  spec.next = exchangesOf(b);
  spec.prev = spec.next;
  return solveWith(b, spec, limits, b.places(), 0);
}

Solution solve(const CyclingButtons& b, const SolveLimits& limits) {
  SearchSpec spec;
  spec.next = [b](const Frames& f, const std::function<void(const Frames&)>& emit) {
    for (int k = 1; k <= int(f.size()); ++k) {
      Frames g = f;
      int& v = g[size_t(k - 1)];
      v = v >= b.frameCount(k) ? 1 : v + 1;
      emit(g);
    }
  };
  // The buttons are independent: the presses each needs to reach its goal picture add up exactly.
  spec.bound = [b](const Frames& f) {
    int n = 0;
    for (int k = 1; k <= int(f.size()); ++k) {
      int goal = b.goal()[size_t(k - 1)];
      if (goal == 0) continue;
      n += (goal - f[size_t(k - 1)] + b.frameCount(k)) % std::max(b.frameCount(k), 1);
    }
    return n;
  };
  return solveWith(b, spec, limits, b.places(), 0);
}

Solution solve(const DirectionBoard& b, const SolveLimits& limits) {
  std::vector<std::vector<Press>> moves;
  const int dirs = b.directions();
  if (b.everyToken()) {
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
  return solveWith(b, spec, limits, b.everyToken() ? 0 : b.places(), dirs);
}

Solution solve(const Walker& b, const SolveLimits& limits) {
  std::vector<std::vector<Press>> moves;
  for (int p = 1; p <= b.places(); ++p) moves.push_back({{false, p}});
  SearchSpec spec;
  spec.next = byPresses(b, moves);
  return solveWith(b, spec, limits, b.places(), 0);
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

std::vector<std::string> walkthroughLines(const std::vector<Press>& presses, const std::string& clipPath,
                                          const std::string& cells, const std::string& buttons,
                                          const std::string& targets) {
  std::vector<std::string> out;
  for (const auto& p : presses) {
    if (p.to)
      out.push_back("drag " + clipPath + "." + cells + std::to_string(p.k) + " to " + clipPath + "." +
                    targets + std::to_string(p.to));
    else
      out.push_back("tap " + clipPath + "." + (p.button ? buttons : cells) + std::to_string(p.k));
  }
  return out;
}

std::vector<Press> pressesOf(const std::string& text, const std::string& clipPath, std::string* bad,
                             const std::string& cells, const std::string& buttons,
                             const std::string& targets) {
  std::vector<Press> out;
  std::istringstream in(text);
  std::string line;
  const std::string head = "tap " + clipPath + ".";
  while (std::getline(in, line)) {
    auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    line = line.substr(first);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    const std::string whole = line;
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
    if (k == 0 && line.rfind("drag " + clipPath + "." + cells, 0) == 0) {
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
    out.push_back({button, k});
  }
  return out;
}

}  // namespace engine::puzzles
