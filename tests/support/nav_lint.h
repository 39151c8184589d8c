#pragma once
// Navigation lint. In this game the ways between views are art: a button named like a label moves
// the player there (the navigator's click table). A button on the wrong frame of the wrong clip
// lets a player past a locked door, or strands them. The lint lists every button of a level's
// package that the navigator moves by, with the clip and frames it sits on, and holds them against
// the edges the level's data test allows; it also fails on a scene that cannot be left, and on a
// way back between scenes that has no way forward again (only a move that happens once).
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/arms/puzzle_clip.h"
#include "engine/views/navigator.h"
#include "engine/views/view_tables.h"
#include "platform/package/package_model.h"

namespace testsupport {

// A navigation button of the package: on view `from`, the instance `name` leads to `to`. `via` is
// the path of the clip it is placed in ("" when it is placed on the view itself), and `first` ..
// `last` the frames of that clip it spans.
struct NavButton {
  std::string from, to, name, via;
  int first = 0, last = 0;
  std::string shownWhen;  // the level data's condition for showing it ("" always shown)
};

// An edge a level allows: a button from `from` to `to`, placed in clip `via` ("" on the view
// itself) on its frame `frame` (0: any of its frames), shown under `flag` ("*": whatever shows it).
struct NavEdge {
  std::string from, to;
  std::string via{};
  int frame = 0;
  std::string flag{};
};

// A move the level makes by code; `once`: only the first time, so it is no way back.
struct CodeMove {
  std::string from, to;
  bool once = false;
};

struct NavLevel {
  const platform::PackageDef* package = nullptr;
  std::string timeline;        // symbol of the level timeline
  engine::NavOptions options;  // the level's click table
  // Where "downbtn2" leads from a close-up ("" none).
  std::function<std::string(const std::string& view)> backOf;
  // The level data's condition for showing button `name` on `view` ("" always shown).
  std::function<std::string(const std::string& view, const std::string& name)> shownWhen;
  std::vector<CodeMove> code;
};

namespace navlint_detail {

inline void collect(const NavLevel& level, const platform::SymbolDef& sym, const std::string& view,
                    const std::string& via, int frame, int depth, std::vector<NavButton>& out) {
  if (depth > 16) return;
  const auto& pkg = *level.package;
  for (const auto& p : sym.placements) {
    // On the view itself only what stands on its frame; inside a clip, whatever frame it shows.
    if (frame > 0 && (frame < p.firstFrame || frame > p.lastFrame)) continue;
    const bool target =
        p.kind == platform::PlacementDef::Kind::Button || p.kind == platform::PlacementDef::Kind::Symbol;
    if (!target) continue;
    // A clip that lets presses through (noinput) is no button itself; its children still are.
    const auto t = p.inputEnabled ? engine::Navigator::target(p.name, level.options) : engine::NavTarget{};
    std::string to;
    if (t.kind == engine::NavTarget::Kind::Label) {
      to = t.label;
    } else if (t.kind == engine::NavTarget::Kind::Back && level.backOf) {
      to = level.backOf(view);
    }
    if (!to.empty()) {
      NavButton b{view, to, p.name, via, frame > 0 ? 0 : p.firstFrame, frame > 0 ? 0 : p.lastFrame, ""};
      if (level.shownWhen) b.shownWhen = level.shownWhen(view, via.empty() ? p.name : via + "." + p.name);
      out.push_back(b);
    }
    if (p.kind != platform::PlacementDef::Kind::Symbol || !p.childrenInput) continue;
    if (const auto* child = pkg.symbol(p.symbol))
      collect(level, *child, view, via.empty() ? p.name : via + "." + p.name, 0, depth + 1, out);
  }
}

inline std::set<std::string> reachable(const std::string& from,
                                       const std::multimap<std::string, std::string>& edges) {
  std::set<std::string> seen{from};
  std::vector<std::string> todo{from};
  while (!todo.empty()) {
    std::string at = todo.back();
    todo.pop_back();
    auto [lo, hi] = edges.equal_range(at);
    for (auto it = lo; it != hi; ++it)
      if (seen.insert(it->second).second) todo.push_back(it->second);
  }
  return seen;
}

inline bool isScene(const std::string& label) {
  return label.rfind("main", 0) == 0;
}
inline bool isView(const std::string& label) {
  return isScene(label) || label.rfind("zoom", 0) == 0 || label.rfind("iner", 0) == 0;
}

}  // namespace navlint_detail

// Every button of the level timeline that the navigator moves by, label by label.
inline std::vector<NavButton> navButtons(const NavLevel& level) {
  std::vector<NavButton> out;
  const auto* tl = level.package ? level.package->symbol(level.timeline) : nullptr;
  if (!tl) return out;
  for (const auto& [label, frame] : tl->labels) navlint_detail::collect(level, *tl, label, "", frame, 0, out);
  return out;
}

// What is wrong with the level's navigation; empty when nothing is.
inline std::vector<std::string> lintNavigation(const NavLevel& level, const std::vector<NavEdge>& allowed) {
  using navlint_detail::isScene;
  std::vector<std::string> issues;
  const auto* tl = level.package ? level.package->symbol(level.timeline) : nullptr;
  if (!tl) return {"no timeline symbol " + level.timeline};
  const auto buttons = navButtons(level);
  for (const auto& b : buttons) {
    bool ok = false;
    for (const auto& e : allowed) {
      if (e.from != b.from || e.to != b.to || e.via != b.via) continue;
      if (e.frame != 0 && !b.via.empty() && (e.frame < b.first || e.frame > b.last)) continue;
      if (e.flag != "*" && e.flag != b.shownWhen) continue;
      ok = true;
      break;
    }
    if (!ok) {
      std::string where = b.via.empty() ? ""
                                        : " in " + b.via + " on frames " + std::to_string(b.first) + ".." +
                                              std::to_string(b.last);
      issues.push_back(b.from + " -> " + b.to + " by " + b.name + where +
                       (b.shownWhen.empty() ? "" : " shown when " + b.shownWhen) + " is not an allowed edge");
    }
  }

  std::multimap<std::string, std::string> every, lasting;
  for (const auto& b : buttons) {
    every.emplace(b.from, b.to);
    lasting.emplace(b.from, b.to);
  }
  for (const auto& m : level.code) {
    every.emplace(m.from, m.to);
    if (!m.once) lasting.emplace(m.from, m.to);
  }
  // A scene that nothing leads to strands nobody (a room label the level keeps without content).
  std::set<std::string> entered;
  for (const auto& [from, to] : every) entered.insert(to);
  for (const auto& [label, frame] : tl->labels) {
    if (!isScene(label) || !entered.count(label)) continue;
    bool leaves = false;
    // Another scene, or a screen beyond the views (the completion).
    for (const auto& r : navlint_detail::reachable(label, every))
      leaves = leaves || (r != label && (isScene(r) || !navlint_detail::isView(r)));
    if (!leaves) issues.push_back(label + " cannot be left");
  }
  // A way back must have a way forward again that does not depend on a move made only once.
  std::set<std::pair<std::string, std::string>> reported;
  for (const auto& b : buttons) {
    if (!isScene(b.from) || !isScene(b.to) || !reported.insert({b.from, b.to}).second) continue;
    if (!navlint_detail::reachable(b.to, lasting).count(b.from))
      issues.push_back(b.from + " -> " + b.to + " by " + b.name + " has no way back to " + b.from +
                       " but a move made once");
  }
  return issues;
}

// The two edges of every close-up of a level's view rows: its hot-spot on the view it returns
// to (whatever condition shows it) and its back button there.
template <class ViewRows>
void addCloseUpEdges(std::vector<NavEdge>& edges, const ViewRows& rows) {
  for (const auto& row : rows) {
    if (row.back.empty()) continue;
    edges.push_back({row.back, row.label, "", 0, "*"});
    edges.push_back({row.label, row.back});
  }
}

// What is wrong with the ways into a level's gates, an issue a line ("" when nothing is): each of
// `views` is entered from its scene (`backOf`) by a child of the same name inside the gate's clip,
// which the gate row names as its hot-spot (so it goes with the reward), and by nothing on the
// scene itself.
inline std::string gateWayInIssues(const NavLevel& level,
                                   const std::map<std::string, engine::arms::GateZoom>& gates,
                                   const std::vector<std::string>& views) {
  std::string issues;
  const auto* tl = level.package ? level.package->symbol(level.timeline) : nullptr;
  if (!tl) return "no timeline symbol " + level.timeline + "\n";
  auto onScene = [tl](const std::string& label, const std::string& name) -> const platform::PlacementDef* {
    auto at = tl->labels.find(label);
    if (at == tl->labels.end()) return nullptr;
    for (const auto& p : tl->placements)
      if (p.name == name && p.firstFrame <= at->second && at->second <= p.lastFrame) return &p;
    return nullptr;
  };
  for (const auto& view : views) {
    const std::string scene = level.backOf ? level.backOf(view) : "";
    auto gate =
        std::find_if(gates.begin(), gates.end(), [&](const auto& g) { return g.second.view == view; });
    if (gate == gates.end()) {
      issues += view + ": no gate row\n";
      continue;
    }
    const std::string& clip = gate->first;
    if (gate->second.hotSpot != view)
      issues += view + ": the gate row names hot-spot '" + gate->second.hotSpot + "'\n";
    if (onScene(scene, view)) issues += view + ": " + scene + " leads in by a hot-spot of its own\n";
    const auto* copy = onScene(scene, clip);
    const auto* sym = copy ? level.package->symbol(copy->symbol) : nullptr;
    if (!sym) {
      issues += view + ": " + scene + " shows no " + clip + "\n";
      continue;
    }
    const bool carries = std::any_of(sym->placements.begin(), sym->placements.end(), [&](const auto& c) {
      return c.name == view && c.inputEnabled && c.firstFrame <= 1 && c.lastFrame >= sym->totalFrames;
    });
    if (!carries) issues += view + ": " + clip + " on " + scene + " holds no way in on all its frames\n";
  }
  return issues;
}

// What is wrong with the level's navigation as one text, an issue a line ("" when nothing is).
inline std::string navigationIssues(const NavLevel& level, const std::vector<NavEdge>& allowed) {
  std::string issues;
  for (const auto& i : lintNavigation(level, allowed)) issues += i + "\n";
  return issues;
}

}  // namespace testsupport
