/*
 * Expands the short table forms into the full rows, rules and targets. hidesByCloseUp sorts
 * close-up conditions by scene, and sceneRows turns that map into scene rows; itemSockets builds
 * its socket list with socketsOf, and allFilled reduces a target's sockets to one condition.
 * Nothing is kept between calls: each function returns a new value, except showWhile, which
 * appends to the row it is given.
 */
#include "engine/views/table_forms.h"

#include <algorithm>
#include <stdexcept>

#include "engine/conditions.h"
#include "engine/level_api.h"

namespace engine {

// Hides filed under a number outside 1..last are ignored; a scene without hides still gets its
// row.
std::vector<ViewRow> sceneRows(int last, const SceneHides& hides) {
  std::vector<ViewRow> rows;
  for (int s = 1; s <= last; ++s) {
    ViewRow r;
    r.label = "main" + std::to_string(s);
    r.kind = ViewKind::Scene;
    if (auto it = hides.find(s); it != hides.end())
      for (const SceneHide& h : it->second)
        for (const std::string& path : h.paths) r.hideWhen.push_back({path, h.when});
    rows.push_back(std::move(r));
  }
  return rows;
}

// With when {5, "x"}, groups {2: {4, 5}} and lying {5, 7}, scene 2 gets one hide on "x" with the
// paths obj7, zoom5; CloseUpFirst turns the two round.
SceneHides hidesByCloseUp(const std::vector<std::pair<int, std::string>>& when,
                          const std::map<int, std::vector<int>>& groups,
                          const std::vector<std::pair<int, int>>& lying,
                          const std::map<int, std::vector<int>>& copies,
                          const std::function<std::string(int zoom)>& copy, LyingOrder order) {
  const auto holds = [](const std::vector<int>& list, int z) {
    return std::find(list.begin(), list.end(), z) != list.end();
  };
  SceneHides out;
  for (const auto& row : when) {
    // Named, not bound: a lambda may not capture a structured binding on every compiler we build with.
    const int z = row.first;
    const std::string& condition = row.second;
    // The map is searched in ascending scene order, so a close-up listed under two scenes goes to
    // the lower one.
    const auto group =
        std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return holds(g.second, z); });
    if (group == groups.end())
      throw std::out_of_range("hidesByCloseUp: zoom" + std::to_string(z) + " is in no scene");
    const int scene = group->first;
    SceneHide h{.when = condition};
    if (order == LyingOrder::CloseUpFirst) h.paths.push_back("zoom" + std::to_string(z));
    for (const auto& [at, item] : lying)
      if (at == z) h.paths.push_back("obj" + std::to_string(item));
    if (order == LyingOrder::ItemsFirst) h.paths.push_back("zoom" + std::to_string(z));
    // `copy` is tested first because calling an empty std::function throws.
    if (auto c = copies.find(scene); copy && c != copies.end() && holds(c->second, z))
      h.paths.push_back(copy(z));
    out[scene].push_back(std::move(h));
  }
  return out;
}

// Whole labels are compared, so "zoom1" does not match close-up 12.
std::string sceneOf(const std::map<int, std::vector<int>>& groups, const std::string& closeUp) {
  for (const auto& [scene, zooms] : groups)
    for (int z : zooms)
      if (closeUp == "zoom" + std::to_string(z)) return "main" + std::to_string(scene);
  return "";
}

std::vector<ViewRow> itemRows(int count, const std::vector<std::pair<int, std::string>>& seen) {
  std::vector<ViewRow> rows;
  for (int k = 1; k <= count; ++k) {
    ViewRow r;
    r.label = "iner" + std::to_string(k);
    r.kind = ViewKind::Item;
    // The whole list is scanned, so a view listed twice sets both its flags.
    for (const auto& [at, flag] : seen)
      if (at == k) r.sets.push_back({flag, ""});
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<int> numbers(int first, int last) {
  std::vector<int> out;
  for (int k = first; k <= last; ++k) out.push_back(k);
  return out;
}

std::vector<std::string> captionsByGroup(int items, const std::vector<CaptionGroup>& groups) {
  // One extra element, because frames count from 1; frames in no group keep an empty caption.
  std::vector<std::string> out(size_t(items) + 1);
  for (const auto& g : groups)
    for (int f : g.frames) {
      // Guards the unchecked index below, and keeps 0 out of the groups. A frame named by two
      // groups takes the later caption.
      if (f < 1 || f > items) throw std::out_of_range("captionsByGroup: no item " + std::to_string(f));
      out[size_t(f)] = g.caption;
    }
  return out;
}

DropRule dropRule(const std::string& view, std::vector<int> items, const std::string& flag,
                  const std::string& target, At waitAt, At playFrom) {
  DropRule r;
  r.view = view;
  r.items = std::move(items);
  r.flag = flag;
  r.target = target;
  r.waitAt = std::move(waitAt);
  r.playFrom = std::move(playFrom);
  return r;
}

// Items {4, 9} with clip "h" give h1 with flag(4) and h2 with flag(9): the clip number follows the
// position, the flag the item.
std::vector<Socket> socketsOf(const std::vector<int>& items, bool anyItem,
                              const std::function<std::string(int item)>& flag, const std::string& clip) {
  std::vector<Socket> out;
  for (size_t k = 0; k < items.size(); ++k)
    out.push_back({anyItem ? std::vector<int>{} : std::vector<int>{items[k]}, flag(items[k]),
                   clip + std::to_string(k + 1)});
  return out;
}

SocketTarget itemSockets(const std::string& view, const std::string& target,
                         const std::vector<int>& flagItems, std::vector<int> anyOf) {
  SocketTarget t;
  t.view = view;
  t.target = target;
  t.sockets = socketsOf(
      flagItems, !anyOf.empty(), [](int item) { return "i" + std::to_string(item) + "_hit"; }, "h");
  // Moved only after the sockets are built, since they depend on whether `anyOf` was empty.
  t.items = std::move(anyOf);
  t.copiesByName = true;
  t.lockInput = true;
  t.animated = true;
  return t;
}

SocketTarget socketTarget(const std::string& view, const std::string& target, const std::string& solvedFlag,
                          At waitAt, At playFrom) {
  SocketTarget t;
  t.view = view;
  t.target = target;
  t.solvedFlag = solvedFlag;
  t.waitAt = std::move(waitAt);
  t.playFrom = std::move(playFrom);
  return t;
}

// Reads the sockets as they are now, so call it once the list is complete.
std::string allFilled(const SocketTarget& t) {
  std::vector<std::string> flags;
  for (const auto& s : t.sockets) flags.push_back(s.flag);
  return allOf(flags);
}

// The two conditions are exact opposites, so one of the lists applies whichever way the flag
// stands.
void showWhile(ViewRow& r, const std::string& path, const std::string& flag) {
  r.showWhen.push_back({path, flag});
  r.hideWhen.push_back({path, "!" + flag});
}

}  // namespace engine
