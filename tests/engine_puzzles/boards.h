#pragma once
// The five boards of the first level, typed from its tables, and a breadth-first search that
// proves the shortest solutions the tests play.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/puzzles/board.h"

namespace puzzletest {

using engine::puzzles::Frames;
using engine::puzzles::Links;

// 13 cells in five diamond rows; frames 1..6 pieces, 7 empty.
inline const Links PIECE_LINKS = {{4},    {4, 5},        {5},     {1, 2, 6, 7},   {2, 3, 7, 8},
                                  {4, 9}, {4, 5, 9, 10}, {5, 10}, {6, 7, 11, 12}, {7, 8, 12, 13},
                                  {9},    {9, 10},       {10}};
inline const Frames PIECE_START = {4, 2, 6, 7, 7, 7, 7, 7, 7, 7, 5, 1, 3};
inline const Frames PIECE_GOAL = {6, 5, 4, 7, 7, 7, 7, 7, 7, 7, 2, 3, 1};

inline const Frames CYCLE_START = {2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3,
                                   1, 3, 2, 1, 2, 3, 1, 2, 3, 3, 1, 2, 1, 2};

inline const Frames BLOCK_START = {3, 6, 5, 7, 2, 1, 9, 4, 8, 12, 10, 11};
inline const Frames BLOCK_GOAL = {1, 2, 3, 4, 6, 5, 7, 8, 9, 12, 11, 10};
inline const std::vector<std::vector<int>> BLOCK_GROUPS = {
    {1, 2, 8, 7},   {2, 3, 9, 8},  {3, 4, 10, 9},        {4, 5, 11, 10},
    {5, 6, 12, 11}, {6, 1, 7, 12}, {7, 8, 9, 10, 11, 12}};

inline const Links SLIDE5_LINKS = {{2, 3}, {1, 3, 4}, {1, 2, 5}, {2, 5}, {3, 4}};
inline const Frames SLIDE5_START = {3, 5, 2, 4, 1};
inline const Frames SLIDE5_GOAL = {2, 1, 4, 3, 5};

inline const Links SLIDE6_LINKS = {{2, 3}, {1, 3, 4}, {1, 2, 5}, {2, 6}, {3, 6}, {4, 5}};
inline const Frames SLIDE6_START = {1, 2, 6, 4, 5, 3};
inline const Frames SLIDE6_GOAL = {3, 5, 1, 4, 2, 6};

// Frames of at most 16 values below 16, packed four bits each.
inline uint64_t pack(const Frames& f) {
  uint64_t k = 0;
  for (int v : f) k = (k << 4) | uint64_t(v);
  return k;
}

// Shortest list of moves from `start` to `goal`; `next` lists (move, resulting frames) pairs.
// Empty optional when the goal is out of reach within `limit` moves.
template <typename Move>
std::optional<std::vector<Move>> shortest(
    const Frames& start, const Frames& goal,
    const std::function<std::vector<std::pair<Move, Frames>>(const Frames&)>& next, int limit = 64) {
  struct Seen {
    uint64_t parent;
    Move move;
    int depth;
  };
  std::unordered_map<uint64_t, Seen> seen;
  std::deque<Frames> queue{start};
  seen[pack(start)] = {0, Move{}, 0};
  const uint64_t target = pack(goal);
  while (!queue.empty()) {
    Frames f = std::move(queue.front());
    queue.pop_front();
    uint64_t key = pack(f);
    if (key == target) {
      std::vector<Move> path;
      for (uint64_t at = key; at != pack(start); at = seen[at].parent)
        path.insert(path.begin(), seen[at].move);
      return path;
    }
    int depth = seen[key].depth;
    if (depth >= limit) continue;
    for (auto& [move, after] : next(f)) {
      uint64_t k = pack(after);
      if (seen.count(k)) continue;
      seen[k] = {key, move, depth + 1};
      queue.push_back(std::move(after));
    }
  }
  return std::nullopt;
}

}  // namespace puzzletest
