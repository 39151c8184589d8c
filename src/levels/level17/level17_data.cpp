#include "levels/level17/level17_data.h"

#include "levels/level_names.h"

namespace levels::level17 {

namespace pz = engine::puzzles;

engine::LevelOptions options() {
  engine::LevelOptions o;
  o.level = LEVEL;
  o.slotCount = SLOT_COUNT;
  o.playBarTextsAfterStart = true;
  return o;
}

const std::vector<std::string>& strInventoryObject() {
  static const std::vector<std::string> captions = [] {
    std::vector<std::string> c(ITEM_COUNT + 1, "");
    auto put = [&c](std::initializer_list<int> frames, const char* caption) {
      for (int f : frames) c[size_t(f)] = caption;
    };
    put({1, 2, 3, 4, 5}, "Stick");
    put({6}, "Wheel");
    put({7, 8, 14, 16, 17}, "Gem");
    put({9}, "Key");
    put({10, 11, 18, 19, 20, 21}, "Statue Piece");
    put({12, 13, 25, 44, 45, 46, 47}, "Wood Piece");
    put({15, 37}, "Scroll");
    put({22, 23, 24, 28, 30}, "Trident");
    put({26, 27, 31}, "Coin");
    put({29}, "Brush");
    put({32}, "Lever");
    put({33}, "Diamond");
    put({34, 36, 39, 40}, "Conch");
    put({35}, "Amulet");
    put({38, 41}, "Clue Paper");
    put({42}, "Tarvish");
    put({43}, "Magnifier");
    return c;
  }();
  return captions;
}

namespace {

LockRow lock(int n, std::vector<int> answer, std::string clue, std::vector<int> rewards,
             std::vector<int> useUp = {}) {
  LockRow row;
  row.n = n;
  row.lock.num = int(answer.size());
  row.lock.vstr = levels::n("puzzlesolved", n);
  row.lock.ansarr = std::move(answer);
  row.lock.cluestr = std::move(clue);
  row.lock.Curname = "n";
  row.rewards = std::move(rewards);
  row.useUp = std::move(useUp);
  return row;
}

TapRow taps(int n, int buttons, std::vector<std::string> answer, std::string clue, std::vector<int> rewards,
            std::vector<int> useUp = {}) {
  TapRow row;
  row.n = n;
  auto& t = row.taps;
  t.buttons = levels::range("n", 1, buttons);
  for (const auto& b : answer) t.strs += b;
  t.clue = std::move(clue);
  t.solved = levels::n("puzzlesolved", n);
  t.sound = "";
  t.lockInput = false;
  t.solveDelayMs = 100;
  t.progress = "loadMc";
  t.progressStep = 10;
  t.view = levels::zoom(n);
  t.lockOnPlay = true;
  row.rewards = std::move(rewards);
  row.useUp = std::move(useUp);
  return row;
}

}  // namespace

const std::vector<LockRow>& lockRows() {
  static const std::vector<LockRow> rows = {
      lock(6, {4, 2, 5, 6, 3}, "inervar1", {6}, {1, 2, 3, 4, 5}),
      lock(9, {8, 6, 2, 4}, "puzzlesolved19", {7}),
      lock(19, {3, 4, 2, 5}, "puzzlesolved8", {}),
      lock(23, {5, 4, 3, 6}, "puzzlesolved13", {17}),
      lock(34, {8, 2, 4, 6}, "puzzlesolved47", {23}),
      lock(45, {4, 3, 5, 6}, "num45_corrected", {30, 29}),
      lock(47, {6, 3, 2, 5, 4}, "puzzlesolved41", {31}),
      lock(51, {5, 4, 3, 2}, "inervar5", {33}, {38, 41}),
      lock(52, {5, 4, 3}, "inervar4", {34}, {37}),
      lock(55, {5, 3, 6, 2, 4}, "puzzlesolved71", {36}),
      lock(57, {4, 3, 3, 2, 3, 4}, "puzzlesolved50", {37}),
      lock(69, {3, 6, 4, 5}, "puzzlesolved54", {40, 41}, {43}),
  };
  return rows;
}

const std::vector<TapRow>& tapRows() {
  static const std::vector<TapRow> rows = [] {
    std::vector<TapRow> r = {
        taps(11, 9, {"n3", "n5", "n8"}, "inervar2", {8}, {15}),
        taps(21, 4, {"n1", "n2", "n3", "n4"}, "puzzlesolved10", {15}),
        taps(38, 16, {"n6", "n3", "n10", "n15"}, "puzzlesolved25", {25}),
        taps(42, 6, {"n4", "n5", "n3", "n1", "n2", "n6"}, "inervar3", {26}, {12, 13, 44, 45, 46, 47}),
    };
    // zoom38's buttons stay pressed until a mistake.
    r[2].taps.keepLit = true;
    return r;
  }();
  return rows;
}

pz::GroupLayout ringBoard63() {
  return {{1, 6, 4, 3, 2, 5, 6, 5, 4, 3, 2, 1},
          {6, 5, 4, 3, 2, 1, 6, 5, 4, 3, 2, 1},
          {{1, 2, 4, 6, 5, 3}, {7, 8, 10, 12, 11, 9}}};
}

pz::Links partners63() {
  pz::Links links;
  for (int k = 1; k <= 12; ++k) links.push_back({k <= 6 ? k + 6 : k - 6});
  return links;
}

pz::RotationGroups board63() {
  auto l = ringBoard63();
  pz::RotationGroups b(l.start, l.goal, l.groups);
  // A second pick that is not the partner drops the pick. A second tap on the first pick drops it
  // too, so the exchange it would spoil never happens (the cell tapped next starts a new pick).
  b.allowExchanges(partners63(), {.unlinkedSelects = false, .sameDrops = true});
  return b;
}

pz::LinkedLayout swapBoard64() {
  return {{12, 11, 10, 9, 8, 7, 6, 5, 3, 4, 2, 1},
          {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
          {{2, 7}, {1, 3, 8}, {2, 4, 9}, {3, 5, 10}, {4, 6, 11}, {5, 12},
           {1, 8}, {2, 7, 9}, {3, 8, 10}, {4, 9, 11}, {5, 10, 12}, {6, 11}},
          0};
}

pz::SwapBoard board64() {
  auto l = swapBoard64();
  return pz::SwapBoard(l.start, l.goal, l.links, {.unlinkedSelects = false, .sameDrops = false});
}

engine::ChallengeRow challenge() {
  auto row = *engine::challengeRow(LEVEL);
  row.timedSolved = "puzzlesolved61";
  row.moveSolved = "puzzlesolved62";
  return row;
}

const std::vector<std::string>& labelNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"add", "start", "inst", "game"};
    for (auto part : {levels::range("main", 1, 12), levels::range("zoom", 1, 95), levels::range("iner", 1, 13)})
      n.insert(n.end(), part.begin(), part.end());
    n.push_back("cong");
    return n;
  }();
  return names;
}

}  // namespace levels::level17
