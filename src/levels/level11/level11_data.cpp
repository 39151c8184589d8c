#include "levels/level11/level11_data.h"

#include "levels/level_names.h"

namespace levels::level11 {

using engine::atFrame;
using engine::atLabel;
using engine::ViewKind;

namespace {

// Targets that take several items, one socket each, in socket order.
struct Group {
  char letter;  // socket flags "<letter>_hit<n>"
  int z;        // close-up and clip number; also the solved flag's number
  std::vector<int> items;
};

const std::vector<Group>& groups() {
  // Tried in this order: the stars, the anchors, the wheels, the symbols.
  static const std::vector<Group> g = {
      {'a', 11, {4, 7, 8, 9}},
      {'d', 28, {12, 16, 18}},
      {'c', 57, {38, 39, 40}},
      {'b', 49, {33, 34, 35}},
  };
  return g;
}

// Close-up, item, flag: each target waits at "a1" and plays on from there.
struct Single {
  int z;
  int item;
  int flag;  // i<flag>_hit
};
const Single SINGLES[] = {{2, 1, 1},   {3, 2, 2},    {7, 5, 3},    {17, 10, 4},
                          {23, 14, 7}, {29, 20, 10}, {36, 25, 11}, {51, 36, 13}};

// A target played on step by step: the view, the clip, and per step its item and flag number.
struct Stepped {
  const char* view;
  const char* target;
  std::vector<std::pair<int, int>> steps;
};
const std::vector<Stepped>& stepped() {
  static const std::vector<Stepped> s = {
      {"zoom20", "puz20", {{15, 5}, {13, 6}}},
      {"zoom26", "puz26", {{17, 8}, {19, 9}}},
      {"main6", "mn6", {{23, 15}, {24, 16}, {21, 17}, {22, 18}, {26, 19}}},
  };
  return s;
}

engine::DropRule steppedRule(const std::string& view, const std::string& target, int step, int item,
                             int flag) {
  engine::DropRule r;
  r.view = view;
  r.items = {item};
  r.flag = n("i", flag, "_hit");
  r.target = target;
  r.waitAt = atLabel(n("a", step));
  r.playFrom = atLabel(n("a", step));
  r.lockInput = true;
  return r;
}

}  // namespace

std::vector<std::string> booleanKeys() {
  std::vector<std::string> keys;
  const int solved[] = {1,  4,  5,  6,  8,  11, 12, 13, 14, 15, 16, 18, 19, 24, 28, 30, 31, 39,
                        44, 45, 46, 49, 50, 52, 53, 54, 55, 56, 57, 61, 70, 71, 72, 73, 74};
  for (int k : solved) keys.push_back(n("puzzlesolved", k));
  for (int k = 1; k <= ITEM_COUNT; ++k) keys.push_back(n("obj", k, "_taken"));
  const int hits[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 15, 16, 17, 18,
                      19, 28, 29, 30, 31, 32, 33, 34, 49, 38, 40, 41, 42, 43, 44, 45, 50};
  for (int k : hits) keys.push_back(n("i", k, "_hit"));
  for (const auto& g : groups())
    for (auto& k : range(std::string(1, g.letter) + "_hit", 1, int(g.items.size()))) keys.push_back(k);
  for (auto& k : range("new_var", 1, 5)) keys.push_back(k);
  for (auto& k : range("chall_var", 1, 5)) keys.push_back(k);
  return keys;
}

const std::vector<std::string>& strInventoryObject() {
  static const std::vector<std::string> captions = {
      "",       "Stick",       "Symbol",      "Cluepaper",   "Star",
      "Coin",   "Symobl",      "Star",        "Star",        "Star",
      "Wheel",  "Palm Script", "Anchor",      "Skull",       "Fire stick",
      "Stick",  "Anchor",      "Symbol",      "Anchor",      "Key",
      "Wheel",  "Whood piece", "Whood piece", "Whood piece", "Whood piece",
      "Wheel",  "Whood piece", "Binocular",   "Symbol",      "Symbol",
      "Symbol", "Symbol",      "Cluepaper",   "Symbol",      "Symbol",
      "Symbol", "Key",         "Cluepaper",   "Wheel",       "Wheel",
      "Wheel",  "Symbol",
  };
  return captions;
}

std::vector<engine::ExamineItem> examineItems() {
  return {{3, "iner1", ""},  {6, "iner2", ""},  {11, "iner3", ""}, {28, "iner4", ""}, {29, "iner4", ""},
          {30, "iner4", ""}, {31, "iner4", ""}, {32, "iner5", ""}, {37, "iner6", ""}};
}

std::vector<engine::DropRule> dropRules() {
  std::vector<engine::DropRule> out;
  for (const auto& s : SINGLES)
    out.push_back(
        engine::objecthitRule(n("zoom", s.z), s.item, n("i", s.flag, "_hit"), n("puz", s.z), "a1", "a1"));
  // The stepped targets take their items in order: each step waits at its own label.
  auto addSteps = [&out](const Stepped& s) {
    for (size_t k = 0; k < s.steps.size(); ++k)
      out.push_back(steppedRule(s.view, s.target, int(k) + 1, s.steps[k].first, s.steps[k].second));
  };
  addSteps(stepped()[0]);
  addSteps(stepped()[1]);
  // The binocular is lent, any number of times: no flag or frame test, the slot is kept.
  engine::DropRule lent;
  lent.view = "zoom38";
  lent.items = {27};
  lent.flag = "i12_hit";
  lent.target = "puz38";
  lent.playFrom = atLabel("a1");
  lent.testFlag = false;
  lent.lockInput = true;
  lent.lend = true;
  out.push_back(lent);
  addSteps(stepped()[2]);
  return out;
}

std::vector<engine::SocketTarget> socketTargets() {
  std::vector<engine::SocketTarget> out;
  for (const auto& g : groups()) {
    engine::SocketTarget t;
    t.view = n("zoom", g.z);
    t.target = n("puz", g.z);
    t.solvedFlag = n("puzzlesolved", g.z);
    t.delayMs = SOCKET_COMPLETION_MS;
    for (size_t k = 0; k < g.items.size(); ++k) {
      engine::Socket s;
      s.items = {g.items[k]};
      s.flag = n(std::string(1, g.letter) + "_hit", int(k) + 1);
      s.clip = n("q", int(k) + 1);
      t.sockets.push_back(s);
    }
    out.push_back(std::move(t));
  }
  return out;
}

const std::vector<LockRow>& lockRows() {
  auto lock = [](int z, std::vector<int> answer, std::string clue) {
    engine::arms::CodeLock l;
    l.num = int(answer.size());
    l.vstr = n("puzzlesolved", z);
    l.ansarr = std::move(answer);
    l.cluestr = std::move(clue);
    return l;
  };
  static const std::vector<LockRow> rows = {
      {6, "main3", lock(6, {3, 4, 2, 5}, "puzzlesolved5"), "mcHint_03", {}, {5}},
      {8, "main3", lock(8, {4, 5, 3, 2}, "i41_hit"), "mcHint_05", {6}, {7}},
      {16, "main5", lock(16, {3, 5, 2}, "puzzlesolved15"), "mcHint_09", {}, {10}},
      {18, "main5", lock(18, {1, 3, 4, 2}, "i4_hit"), "mcHint_11", {}, {11}},
      {19, "main4", lock(19, {4, 5, 3, 2}, "i42_hit"), "mcHint_12", {11}, {12}},
      {31, "main4", lock(31, {1, 3, 2}, "puzzlesolved30"), "mcHint_19", {}, {21}},
      {39, "main6", lock(39, {2, 4, 3, 5}, "i12_hit"), "mcHint_23", {27}, {22}},
      {44, "main6", lock(44, {5, 3, 4, 2}, "i43_hit"), "mcHint_24", {28, 29, 30, 31}, {32}},
      {45, "main6", lock(45, {5, 5, 4}, "puzzlesolved46"), "mcHint_25", {}, {33}},
      {46, "main7", lock(46, {2, 5, 4}, "i44_hit"), "mcHint_26", {32}, {}},
      {50, "main7", lock(50, {6, 2, 3, 4, 5}, "i45_hit"), "mcHint_29", {37}, {35}},
      {52, "main9", lock(52, {3, 4, 5, 2}, "puzzlesolved53"), "mcHint_31", {}, {38}},
      {54, "main9", lock(54, {2, 3, 4, 5}, "puzzlesolved55"), "mcHint_32", {}, {39}},
  };
  return rows;
}

const std::vector<std::string>& gatedButtons() {
  static const std::vector<std::string> buttons = {"zoom42", "zoom44", "zoom45", "zoom49"};
  return buttons;
}

std::vector<LabelRow> labelTable() {
  std::vector<LabelRow> rows;
  auto add = [&](const std::vector<std::string>& labels, ViewKind kind) {
    for (const auto& l : labels) rows.push_back({l, kind});
  };
  add({"promopg"}, ViewKind::Story);
  add(range("main", 1, 10), ViewKind::Scene);
  add(range("zoom", 1, 69), ViewKind::Zoom);
  add(range("iner", 1, 10), ViewKind::Item);
  return rows;
}

}  // namespace levels::level11
