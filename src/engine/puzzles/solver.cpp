#include "engine/puzzles/solver.h"

#include <algorithm>
#include <deque>
#include <map>
#include <queue>
#include <sstream>
#include <unordered_map>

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

std::string keyOf(const Frames& f) {
  std::string k;
  k.reserve(f.size() * 2);
  for (int v : f) {
    k.push_back(char(v & 0xFF));
    k.push_back(char((v >> 8) & 0xFF));
  }
  return k;
}

struct Node {
  std::string parent;
  Frames frames;
  int depth;
};
using Seen = std::unordered_map<std::string, Node>;

std::vector<Frames> pathTo(const Seen& seen, std::string key) {
  std::vector<Frames> out;
  for (auto it = seen.find(key); it != seen.end() && it->second.depth > 0; it = seen.find(it->second.parent))
    out.push_back(it->second.frames);
  std::reverse(out.begin(), out.end());
  return out;
}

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

Solution breadthFirst(const Board& board, const SearchSpec& spec, Budget& budget) {
  Solution s;
  Seen seen;
  seen[keyOf(board.start())] = {"", board.start(), 0};
  std::deque<std::string> queue{keyOf(board.start())};
  if (board.meetsGoal(board.start())) return s.found = true, s;
  while (!queue.empty()) {
    std::string key = std::move(queue.front());
    queue.pop_front();
    const Node here = seen[key];
    std::string hit;
    spec.next(here.frames, [&](const Frames& f) {
      if (!hit.empty()) return;
      std::string k = keyOf(f);
      if (seen.count(k)) return;
      seen[k] = {key, f, here.depth + 1};
      if (board.meetsGoal(f)) hit = k;
      queue.push_back(std::move(k));
    });
    if (!hit.empty()) {
      s.found = true;
      s.path = pathTo(seen, hit);
      break;
    }
    if (budget.out(seen.size())) break;
  }
  s.states = seen.size();
  if (!s.found) s.why = budget.why.empty() ? "no way to the goal" : budget.why;
  return s;
}

// Layer by layer from both ends, always growing the smaller side.
Solution bothEnds(const Board& board, const SearchSpec& spec, Budget& budget) {
  Solution s;
  Seen side[2];
  std::vector<Frames> layer[2] = {{board.start()}, {board.goal()}};
  side[0][keyOf(board.start())] = {"", board.start(), 0};
  side[1][keyOf(board.goal())] = {"", board.goal(), 0};
  if (board.start() == board.goal()) return s.found = true, s;
  while (!layer[0].empty() && !layer[1].empty()) {
    int a = layer[0].size() <= layer[1].size() ? 0 : 1;
    const Expand& step = a == 0 ? spec.next : spec.prev;
    std::vector<Frames> grown;
    std::string meet;
    for (const auto& f : layer[a]) {
      std::string from = keyOf(f);
      int depth = side[a][from].depth;
      step(f, [&](const Frames& g) {
        if (!meet.empty()) return;
        std::string k = keyOf(g);
        if (side[a].count(k)) return;
        side[a][k] = {from, g, depth + 1};
        if (side[1 - a].count(k)) meet = k;
        grown.push_back(g);
      });
      if (!meet.empty()) break;
    }
    if (!meet.empty()) {
      s.found = true;
      s.path = pathTo(side[0], meet);
      // The goal side's chain, walked from the meeting point toward the goal.
      for (auto it = side[1].find(meet); it != side[1].end() && it->second.depth > 0;) {
        it = side[1].find(it->second.parent);
        if (it != side[1].end()) s.path.push_back(it->second.frames);
      }
      break;
    }
    layer[a] = std::move(grown);
    if (budget.out(side[0].size() + side[1].size())) break;
  }
  s.states = side[0].size() + side[1].size();
  if (!s.found) s.why = budget.why.empty() ? "no way to the goal" : budget.why;
  return s;
}

// A* with the bound; among equal estimates the deeper arrangement goes first.
Solution bounded(const Board& board, const SearchSpec& spec, Budget& budget) {
  Solution s;
  Seen seen;
  using Entry = std::tuple<int, int, std::string>;  // estimate, -depth, key
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  seen[keyOf(board.start())] = {"", board.start(), 0};
  open.push({spec.bound(board.start()), 0, keyOf(board.start())});
  while (!open.empty()) {
    auto [est, negDepth, key] = open.top();
    open.pop();
    const Node here = seen[key];
    if (-negDepth != here.depth) continue;  // a shorter way was found since
    if (board.meetsGoal(here.frames)) {
      s.found = true;
      s.path = pathTo(seen, key);
      break;
    }
    spec.next(here.frames, [&, &from = key](const Frames& f) {
      std::string k = keyOf(f);
      auto it = seen.find(k);
      if (it != seen.end() && it->second.depth <= here.depth + 1) return;
      seen[k] = {from, f, here.depth + 1};
      open.push({here.depth + 1 + spec.bound(f), -(here.depth + 1), k});
    });
    if (budget.out(seen.size())) break;
  }
  s.states = seen.size();
  if (!s.found) s.why = budget.why.empty() ? "no way to the goal" : budget.why;
  return s;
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
template <typename B>
Expand byPresses(const B& board, std::vector<std::vector<Press>> moves) {
  return [board, moves](const Frames& f, const std::function<void(const Frames&)>& emit) {
    for (const auto& m : moves) {
      B b = board;
      b.setFrames(f);
      for (const auto& p : m) pressBoard(b, p);
      if (b.frames() != f) emit(b.frames());
    }
  };
}

Solution run(const Board& board, const SearchSpec& spec, const SolveLimits& limits) {
  Budget budget{limits, Clock::now(), {}};
  if (spec.bound) return bounded(board, spec, budget);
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

// A token board's moves: a piece along a link into a free cell; undone by moving back, when every
// link goes both ways.
SearchSpec tokenMoves(const TokenBoard& b) {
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
  if (!b.options().oneWay) spec.prev = spec.next;
  return spec;
}

}  // namespace

Solution searchFrames(const Board& board, const SearchSpec& spec, const SolveLimits& limits) {
  return run(board, spec, limits);
}

Solution solve(const TokenBoard& b, const SolveLimits& limits) {
  return solveWith(b, tokenMoves(b), limits, b.places(), 0);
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
        const uint64_t key = (k & ~(uint64_t(0xF) << a) & ~(uint64_t(0xF) << to)) | (empty << a) | (piece << to);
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
  spec.next = byPresses(b, moves);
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
