#include "levels/level05/level05_data.h"

#include "levels/level_names.h"

namespace levels::level05 {

using engine::atFrame;
using engine::atLabel;
using engine::ViewKind;

namespace {

// Sockets that each take the first empty place, whichever of the group's items is dropped.
struct Group {
  const char* name;
  const char* view;
  const char* target;
  std::vector<int> items;
  int solved;
};

const std::vector<Group>& groups() {
  static const std::vector<Group> g = {
      {"star_hit", "zoom10", "puz10", {1, 3, 5, 6}, 10},
      {"round_hit", "zoom16", "puz16", {8, 10, 12, 13}, 16},
      {"iron_hit", "zoom31", "puz31", {15, 16, 17, 18}, 31},
      {"brownball_hit", "zoom41", "puz41", {24, 25, 26, 27}, 41},
      {"wood_hit", "zoom54", "puz54", {22, 31, 40, 36}, 54},
      {"Feather_hit", "zoom60", "puz60", {37, 38, 39}, 60},
  };
  return g;
}

const int SINGLE_DROP_ITEMS[] = {2, 7, 11, 14, 19, 20, 23, 29, 32, 33, 34};

}  // namespace

std::vector<std::string> booleanKeys() {
  std::vector<std::string> keys;
  const int solved[] = {1,  2,  3,  4,  5,  7,  8,  9,  11, 12, 14, 15, 20, 22, 23, 24, 25, 36, 72, 73,
                        74, 26, 28, 29, 30, 35, 38, 39, 45, 47, 48, 49, 75, 76, 79, 51, 55, 56, 57, 63,
                        78, 52, 10, 16, 31, 41, 54, 60, 82, 84, 86, 88, 90, 70, 91, 92, 93, 94, 100};
  for (int k : solved) keys.push_back(n("puzzlesolved", k));
  for (int k = 1; k <= ITEM_COUNT; ++k) keys.push_back(n("obj", k, "_taken"));
  for (int k : SINGLE_DROP_ITEMS) keys.push_back(n("i", k, "_hit"));
  for (const auto& g : groups())
    for (auto& k : range(g.name, 1, int(g.items.size()))) keys.push_back(k);
  for (int k = 1; k <= 5; ++k) keys.push_back(n("puz", k, "_var" + std::to_string(k)));
  for (auto& k : range("chall_var", 1, 5)) keys.push_back(k);
  return keys;
}

const std::vector<std::string>& strInventoryObject() {
  static const std::vector<std::string> captions = [] {
    std::vector<std::string> c(ITEM_COUNT + 1);
    auto set = [&](std::initializer_list<int> frames, const char* caption) {
      for (int f : frames) c[size_t(f)] = caption;
    };
    // From item 28 on the captions are read one entry further on than they were stored, so that
    // every socket group shows one caption (item 28 would otherwise have none).
    set({1, 3, 5, 6, 7, 11, 19, 20, 29, 33}, "Symbol");
    set({2}, "Towel");
    set({4, 22, 31, 35, 36, 40}, "Woodpiece");
    set({8, 10, 12, 13, 34}, "Wheel");
    set({9}, "Cluepaper ");
    set({14}, "Key");
    set({15, 16, 17, 18, 24, 25, 26, 27}, "Ball");
    set({21, 30}, "Cluepaper");
    set({23}, "Lever");
    set({28}, "Colorball");
    set({32}, "Button");
    set({37, 38, 39}, "Feather");
    return c;
  }();
  return captions;
}

std::vector<engine::ExamineItem> examineItems() {
  // "iner5" is also reached from the back button of "zoom95", where no return was recorded.
  return {{4, "iner1", ""}, {9, "iner2", ""}, {21, "iner3", ""}, {30, "iner4", ""}, {28, "iner5", "main5"}};
}

std::vector<engine::Reconsume> reconsumed() {
  return {{"obj29_taken", 28}};
}

std::vector<engine::DropRule> dropRules() {
  auto rule = [](std::string view, int item, std::string target) {
    engine::DropRule r;
    r.view = std::move(view);
    r.items = {item};
    r.flag = n("i", item, "_hit");
    r.target = std::move(target);
    r.waitAt = atFrame(1);
    r.playFrom = atFrame(2);
    r.lockInput = true;
    return r;
  };
  return {
      rule("zoom3", 2, "puz3"),    rule("zoom13", 11, "puz13"), rule("zoom17", 14, "puz17"),
      rule("zoom19", 7, "puz19"),  rule("zoom32", 19, "puz32"), rule("zoom33", 29, "puz33"),
      rule("zoom37", 20, "puz37"), rule("zoom40", 23, "puz40"), rule("zoom44", 33, "puz44"),
      rule("zoom45", 34, "puz45"), rule("zoom50", 32, "puz50"),
  };
}

std::vector<engine::SocketTarget> socketTargets() {
  std::vector<engine::SocketTarget> targets;
  for (const auto& g : groups()) {
    engine::SocketTarget t;
    t.view = g.view;
    t.target = g.target;
    t.solvedFlag = n("puzzlesolved", g.solved);
    t.delayMs = SOCKET_COMPLETION_MS;
    const bool own = std::string(g.name) == "iron_hit";
    for (size_t k = 1; k <= g.items.size(); ++k) {
      engine::Socket s;
      if (own) s.items = {g.items[k - 1]};
      s.flag = n(g.name, int(k));
      s.clip = n("i", int(k));
      t.sockets.push_back(s);
    }
    if (own) {
      t.waitAt = atLabel("s1");
      t.playFrom = atLabel("s1");
    } else {
      t.items = g.items;
    }
    targets.push_back(std::move(t));
  }
  return targets;
}

std::vector<LabelRow> labelTable() {
  std::vector<LabelRow> rows;
  auto add = [&](const std::vector<std::string>& labels, ViewKind kind) {
    for (const auto& l : labels) rows.push_back({l, kind});
  };
  add(range("main", 1, 7), ViewKind::Scene);
  // The ending story is a resume point of its own: a Continue replays it.
  add({"promo"}, ViewKind::Scene);
  add(range("zoom", 1, 58), ViewKind::Zoom);
  add(range("zoom", 60, 64), ViewKind::Zoom);
  add(range("zoom", 91, 95), ViewKind::Zoom);
  add(range("iner", 1, 5), ViewKind::Item);
  return rows;
}

RotationBoardData rotationBoard(int puzzle) {
  switch (puzzle) {
    case 92:
      return {{1, 2, 2, 1, 1, 2, 3, 3, 3, 2, 1, 3},
              {2, 2, 2, 2, 1, 1, 1, 1, 3, 3, 3, 3},
              {{1, 3, 4, 2}, {5, 7, 8, 6}, {9, 11, 12, 10}, {1, 5}, {5, 9}, {4, 8}, {8, 12}}};
    case 93:
      return {{5, 1, 3, 2, 6, 7, 5, 4, 3, 1, 6, 2, 7, 3, 4},
              {4, 7, 3, 4, 7, 2, 6, 3, 2, 6, 5, 1, 3, 5, 1},
              {{1, 3, 4}, {2, 3, 5}, {3, 8}, {6, 8, 9}, {7, 8, 10}, {8, 13}, {11, 13, 14}, {12, 13, 15}}};
    case 94:
      return {{2, 3, 4, 5, 1, 2, 3, 4, 5, 1},
              {5, 4, 4, 3, 3, 2, 2, 1, 1, 5},
              {{2, 3}, {4, 5}, {6, 7}, {8, 9}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}};
    default:
      return {};
  }
}

GraphBoardData tokenBoard91() {
  // Two rings of six; node i of the inner ring also meets node i + 6 of the outer one. The goal
  // fixes the inner ring only, which leaves the outer ring empty.
  return {{7, 7, 7, 7, 7, 7, 3, 6, 5, 1, 4, 2},
          {4, 5, 2, 3, 6, 1, 7, 7, 7, 7, 7, 7},
          {{2, 6, 7},
           {1, 3, 8},
           {2, 4, 9},
           {3, 5, 10},
           {4, 6, 11},
           {5, 1, 12},
           {1, 8, 12},
           {2, 9, 7},
           {3, 8, 10},
           {4, 9, 11},
           {5, 10, 12},
           {6, 7, 11}},
          7};
}

GraphBoardData slidingTiles95() {
  // A ring of seven places with two hubs: place 8 meets places 1 to 4, place 9 places 5 to 7.
  return {
      {1, 2, 6, 4, 5, 3, 9, 7, 8},
      {7, 2, 1, 3, 5, 6, 4, 8, 9},
      {{2, 8, 7}, {1, 3, 8}, {2, 4, 8}, {3, 5, 8}, {4, 6, 9}, {5, 7, 9}, {6, 1, 9}, {1, 2, 3, 4}, {5, 6, 7}},
      9};
}

}  // namespace levels::level05
