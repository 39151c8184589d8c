#pragma once
// What a built level's controller hands the engine, read back from the engine's own tables after
// construction (views rows, drops, sockets, navigation, puzzle clips, gates, doors, skippable
// puzzles, the challenge row, the label table), and held against the level's package and record.
// Nothing here reads a level's data file, so a level is covered by being registered.
#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/testkit/level_visits.h"
#include "engine/agamecontainer.h"
#include "engine/arms/arms.h"
#include "engine/challenge/challenge_set.h"
#include "engine/conditions.h"
#include "engine/views/views.h"
#include "platform/package/package_lint.h"
#include "platform/package/package_model.h"
#include "support/nav_lint.h"
#include "support/room_numbers.h"

namespace testsupport {

namespace tables_detail {

using platform::PackageDef;
using platform::PlacementDef;
using platform::SymbolDef;

// Every table that names a flag, in one walk: `set` for the flags a table writes, `test` for
// those it only reads.
template <class Set, class Test>
void eachFlag(const engine::Agamecontainer& level, Set set, Test test) {
  const auto& v = level.views();
  for (const auto& [label, row] : v.rows()) {
    const std::string where = "row " + label;
    for (const auto& r : row.relays) test(r.when, where);
    for (const auto& f : row.sets) {
      set(f.flag, where);
      test(f.when, where);
    }
    for (const auto& st : row.states) test(st.flag, where);
    for (const auto* list : {&row.hideWhen, &row.showWhen})
      for (const auto& t : *list) test(t.when, where);
    for (const auto& f : row.frames) test(f.when, where);
    for (const auto& h : row.hints) {
      test(h.when, where);
      test(h.hiddenBy, where);
    }
    for (const auto& p : row.pickUps) {
      set(p.flag, where);
      test(p.when, where);
    }
    test(row.lockWhen, where);
  }
  for (const auto& r : v.drops.rules) {
    set(r.flag, "drop on " + r.view);
    test(r.guard, "drop on " + r.view);
  }
  for (const auto& s : v.drops.sockets) {
    set(s.solvedFlag, "sockets of " + s.target);
    for (const auto& k : s.sockets) set(k.flag, "sockets of " + s.target);
  }
  for (const auto& e : v.nav.options.extras) test(e.when, "navigation " + e.name);
  for (const auto& r : v.reconsume) test(r.when, "reconsume");
  const auto& arms = level.arms();
  for (const auto& [clip, row] : arms.puzzles.rows()) {
    const std::string where = "puzzle " + clip;
    test(row.solved, where);
    set(row.finish.sets, where);
    set(row.clickOpen, where);
    test(row.resumeWhen, where);
    if (row.lock) {
      set(row.lock->vstr, where);
      test(row.lock->cluestr, where);
      test(row.lock->turnWhen, where);
    }
    if (row.taps) {
      set(row.taps->solved, where);
      test(row.taps->clue, where);
    }
    for (const auto& st : row.stages) {
      test(st.passWhen, where);
      set(st.clickKey, where);
      test(st.showWhen, where);
      if (st.taps) {
        set(st.taps->solved, where);
        test(st.taps->clue, where);
      }
    }
  }
  for (const auto& [clip, gate] : arms.puzzles.gates()) {
    const std::string where = "gate " + clip;
    test(gate.solved, where);
    set(gate.gate, where);
    test(gate.redirectFlag, where);
    set(gate.redirectOnce, where);
    set(gate.finish.sets, where);
  }
  for (const auto& d : arms.doors.doors()) {
    set(d.flag, "door " + d.clip);
    test(d.when, "door " + d.clip);
  }
  for (const auto& label : level.tableLabelNames()) {
    const auto* p = arms.skip.puzzleOnView(label);
    if (!p) continue;
    set(p->solved, "skippable puzzle on " + label);
    test(p->dormantUntil, "skippable puzzle on " + label);
  }
  const auto& c = level.challenges().row();
  if (c.level == level.levelNumber()) {
    for (const auto* flag : {&c.timedSolved, &c.moveSolved}) test(*flag, "challenge row");
    for (const auto* flag : {&c.timedNeeds, &c.moveNeeds}) test(*flag, "challenge row");
  }
}

// A placement found by a dotted path and the symbol it shows (null for shapes, texts, buttons and
// the style library's clips, whose insides the package does not hold).
struct Found {
  const PlacementDef* placement = nullptr;
  const SymbolDef* symbol = nullptr;
  explicit operator bool() const { return placement != nullptr; }
};

class Art {
 public:
  Art(const PackageDef& pkg, std::vector<std::string>& issues)
      : pkg_(pkg), tl_(platform::timelineSymbol(pkg)), issues_(issues) {}

  bool ready() const { return tl_ != nullptr; }
  bool hasLabel(const std::string& l) const { return tl_->labels.count(l) > 0; }

  // `path` from the timeline on the frame of `view`; inside clips over all their frames.
  Found onView(const std::string& view, const std::string& path) const {
    auto at = tl_->labels.find(view);
    if (at == tl_->labels.end()) return {};
    return within(*tl_, at->second, path);
  }
  // `path` inside the clip `in` (over all its frames).
  Found inside(const Found& in, const std::string& path) const {
    if (!in.symbol) return {};
    return within(*in.symbol, 0, path);
  }

  // The checks, each an issue when it fails. A clip of the style library is taken as it is.
  Found need(const std::string& where, const std::string& view, const std::string& path) {
    Found f = onView(view, path);
    if (!f) issue(where, "no '" + path + "' on '" + view + "'");
    return f;
  }
  Found needInside(const std::string& where, const Found& in, const std::string& path) {
    if (!in || !in.symbol) return {};
    Found f = inside(in, path);
    if (!f) issue(where, in.symbol->name + " holds no '" + path + "'");
    return f;
  }
  void needLabel(const std::string& where, const std::string& l) {
    if (!l.empty() && !hasLabel(l)) issue(where, "no label '" + l + "' on the level timeline");
  }
  void needClipLabel(const std::string& where, const Found& clip, const std::string& l) {
    if (!clip.symbol || l.empty()) return;
    if (!clip.symbol->labels.count(l)) issue(where, clip.symbol->name + " has no label '" + l + "'");
  }
  void needFrames(const std::string& where, const Found& clip, int frames, const std::string& why) {
    if (!clip.symbol) return;
    if (clip.symbol->totalFrames < frames)
      issue(where, clip.symbol->name + " has " + std::to_string(clip.symbol->totalFrames) + " frames; " +
                       why + " needs " + std::to_string(frames));
  }
  void issue(const std::string& where, const std::string& what) { issues_.push_back(where + ": " + what); }

 private:
  Found within(const SymbolDef& from, int frame, const std::string& path) const {
    const SymbolDef* sym = &from;
    size_t start = 0;
    while (sym) {
      const size_t dot = path.find('.', start);
      const std::string name = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
      const PlacementDef* hit = nullptr;
      for (const auto& p : sym->placements)
        if (p.name == name && (frame == 0 || (p.firstFrame <= frame && frame <= p.lastFrame))) {
          hit = &p;
          break;
        }
      if (!hit) return {};
      const SymbolDef* next = hit->kind == PlacementDef::Kind::Symbol ? pkg_.symbol(hit->symbol) : nullptr;
      if (dot == std::string::npos) return {hit, next};
      // Inside a clip of the style library nothing more can be told.
      if (hit->kind == PlacementDef::Kind::Symbol && !next && pkg_.usesSymbol(hit->symbol))
        return {hit, nullptr};
      sym = next;
      start = dot + 1;
      frame = 0;
    }
    return {};
  }

  const PackageDef& pkg_;
  const SymbolDef* tl_;
  std::vector<std::string>& issues_;
};

// A wheel lock: its wheels (or dials) inside the clip, each able to show its answer without resting
// on its last frame, the lock button on the close-up and the label the opened clip plays from.
inline void lockArt(Art& art, const std::string& where, const std::string& view, const Found& clip,
                    const engine::arms::CodeLock& lock, bool onItsView) {
  for (int w = 1; w <= lock.num; ++w) {
    const std::string name = lock.Curname + std::to_string(w);
    Found wheel = art.needInside(where, clip, name);
    if (w <= int(lock.ansarr.size()))
      art.needFrames(where + " " + name, wheel, lock.ansarr[size_t(w - 1)] + 1, "its answer");
    if (!lock.dials.empty()) art.needInside(where, clip, lock.dials + std::to_string(w));
  }
  art.needClipLabel(where, clip, lock.curLabel);
  if (onItsView && !lock.Llockname.empty()) art.need(where, view, lock.Llockname);
}

// The right presses of a panel: its names, or its answer read as button names joined, the longest
// name first where two begin alike ("q10" before "q1").
inline int pressesOf(const engine::arms::TapSequence& taps) {
  if (taps.compare == engine::arms::TapCompare::WholeNames) return int(taps.names.size());
  int presses = 0;
  for (size_t at = 0; at < taps.strs.size(); ++presses) {
    size_t longest = 0;
    for (const auto& b : taps.buttons)
      if (b.size() > longest && taps.strs.compare(at, b.size(), b) == 0) longest = b.size();
    if (longest == 0) return presses + 1;
    at += longest;
  }
  return presses;
}

// A press-in-order panel: its buttons and lamps inside the clip, the progress clip on the close-up
// long enough for every right press.
inline void tapArt(Art& art, const std::string& where, const std::string& view, const Found& clip,
                   const engine::arms::TapSequence& taps) {
  for (const auto& b : taps.buttons) art.needInside(where, clip, b);
  for (const auto& l : taps.lamps) art.needInside(where, clip, l);
  art.needClipLabel(where, clip, taps.playFrom);
  if (taps.progress.empty()) return;
  Found progress = art.need(where, view, taps.progress);
  art.needFrames(where + " " + taps.progress, progress, pressesOf(taps) * taps.progressStep,
                 "every right press");
}

inline void rewardArt(Art& art, const std::string& where, const Found& clip, const std::vector<int>& rewards,
                      const std::vector<std::string>& children) {
  for (size_t i = 0; i < rewards.size(); ++i) {
    const std::string name =
        i < children.size() && !children[i].empty() ? children[i] : "obj" + std::to_string(rewards[i]);
    art.needInside(where, clip, name);
  }
}

inline void stepArt(Art& art, const std::string& where, const Found& clip,
                    const std::map<std::string, engine::arms::PuzzleStepFn>& steps) {
  for (const auto& [label, fn] : steps) art.needClipLabel(where, clip, label);
}

}  // namespace tables_detail

// Every flag the level's tables set or test, with the first table that names it.
inline std::map<std::string, std::string> namedFlags(const engine::Agamecontainer& level) {
  std::map<std::string, std::string> out;
  auto add = [&](const std::string& cond, const std::string& where) {
    for (const auto& f : engine::condFlags(cond)) out.emplace(f, where);
  };
  tables_detail::eachFlag(level, add, add);
  return out;
}

// The flags the tables test (conditions, clue flags, the flags a machine waits for), and those
// they set (drops, sockets, pick-ups, locks and panels, a clip's last frame, a solved puzzle).
inline std::set<std::string> testedFlags(const engine::Agamecontainer& level) {
  std::set<std::string> out;
  tables_detail::eachFlag(
      level, [](const std::string&, const std::string&) {},
      [&](const std::string& cond, const std::string&) {
        for (const auto& f : engine::condFlags(cond)) out.insert(f);
      });
  return out;
}

inline std::set<std::string> setFlags(const engine::Agamecontainer& level) {
  std::set<std::string> out;
  tables_detail::eachFlag(
      level,
      [&](const std::string& cond, const std::string&) {
        for (const auto& f : engine::condFlags(cond)) out.insert(f);
      },
      [](const std::string&, const std::string&) {});
  return out;
}

// What the package lacks of the names the level's machines use (puzzle clips with their locks,
// panels, rewards, stages and steps; gates; skippable puzzles; the challenge close-ups), one issue
// a line. The view tables' own names are the engine's view-table lint's.
inline std::vector<std::string> machineArtIssues(const platform::PackageDef& pkg,
                                                 const engine::Agamecontainer& level) {
  std::vector<std::string> issues;
  tables_detail::Art art(pkg, issues);
  if (!art.ready()) return {"the package has no level timeline"};
  const auto& arms = level.arms();
  for (const auto& [name, row] : arms.puzzles.rows()) {
    const std::string where = "puzzle " + name;
    if (row.view.empty() || !art.hasLabel(row.view)) continue;
    tables_detail::Found clip = art.need(where, row.view, name);
    if (!row.hint.empty()) art.need(where, row.view, row.hint);
    if (row.lock) tables_detail::lockArt(art, where, row.view, clip, *row.lock, true);
    if (row.taps) tables_detail::tapArt(art, where, row.view, clip, *row.taps);
    tables_detail::rewardArt(art, where, clip, row.rewards, row.rewardChildren);
    tables_detail::stepArt(art, where, clip, row.steps);
    for (const auto& [frame, fn] : row.frameSteps) art.needFrames(where, clip, frame, "a step");
    for (const auto& st : row.stages) {
      art.needClipLabel(where, clip, st.label);
      art.needClipLabel(where, clip, st.passTo);
      if (st.taps) tables_detail::tapArt(art, where, row.view, clip, *st.taps);
      for (const auto* hint : {&st.hideHint, &st.showHint})
        if (!hint->empty()) art.need(where, row.view, *hint);
    }
    art.needClipLabel(where, clip, row.resumeAt);
    if (!row.clickOpen.empty()) art.needClipLabel(where, clip, row.clickOpenLabel);
    art.needLabel(where, row.finish.to);
  }
  for (const auto& [name, gate] : arms.puzzles.gates()) {
    const std::string where = "gate " + name;
    if (!art.hasLabel(gate.view)) continue;
    tables_detail::Found clip = art.need(where, gate.view, name);
    if (!gate.hint.empty()) art.need(where, gate.view, gate.hint);
    // The way in is the gate's copy on the view it is entered from.
    if (!gate.hotSpot.empty()) {
      const auto row = level.views().rows().find(gate.view);
      const std::string scene = row == level.views().rows().end() ? "" : row->second.back;
      tables_detail::Found copy = scene.empty() ? tables_detail::Found{} : art.onView(scene, name);
      if (!art.inside(copy, gate.hotSpot) && !art.inside(clip, gate.hotSpot))
        art.issue(where, "no way in '" + gate.hotSpot + "' inside " + name + " on " +
                             (scene.empty() ? gate.view : scene));
    }
    tables_detail::rewardArt(art, where, clip, gate.rewards, gate.rewardChildren);
    tables_detail::stepArt(art, where, clip, gate.steps);
    for (const auto* l : {&gate.opened, &gate.rewardLabel, &gate.testLabel})
      art.needClipLabel(where, clip, *l);
    if (gate.testFrame) art.needFrames(where, clip, gate.testFrame, "its test");
    art.needLabel(where, gate.finish.to);
  }
  for (const auto& label : level.tableLabelNames()) {
    const auto* p = arms.skip.puzzleOnView(label);
    if (!p) continue;
    const std::string where = "skippable puzzle " + std::to_string(p->k);
    tables_detail::Found clip = art.need(where, p->view, p->clip);
    art.need(where, p->view, "skip_btn");
    art.need(where, p->view, "reset_btn");
    if (p->video > 0)
      art.need(where, p->view, "mcVideo_" + std::string(p->video < 10 ? "0" : "") + std::to_string(p->video));
    if (p->clueToggle) art.need(where, p->view, p->toggleName);
    if (!p->hintButton.empty()) art.need(where, p->view, p->hintButton);
    tables_detail::stepArt(art, where, clip, p->steps);
    art.needLabel(where, p->destination);
  }
  const auto& c = level.challenges().row();
  if (c.level == level.levelNumber()) {
    const std::pair<const std::string*, const std::string*> views[] = {{&c.timedView, &c.timedCaption},
                                                                       {&c.moveView, &c.moveCaption}};
    for (const auto& [view, caption] : views) {
      if (view->empty()) continue;
      const std::string where = "challenge on " + *view;
      if (!art.hasLabel(*view)) {
        art.needLabel(where, *view);
        continue;
      }
      tables_detail::Found offer = art.need(where, *view, "challenge_mc");
      for (const char* child : {"accept_btn", "ignore_btn"}) art.needInside(where, offer, child);
      art.needInside(where, offer, *caption);
    }
  }
  return issues;
}

// The copies its scenes bind that the package does not draw there: "scene: clip (close-up)". Each
// clip of a close-up (puzzle or gate) stands on the close-up's scene too, where the scene's
// arrival binds it and so shows the spot's state and its reward; a skippable puzzle's board and a
// clip whose row says the scene shows none aside.
inline std::vector<std::string> sceneCopiesMissing(const platform::PackageDef& pkg,
                                                   const engine::Agamecontainer& level) {
  std::vector<std::string> missing;
  std::vector<std::string> none;
  tables_detail::Art art(pkg, none);
  if (!art.ready()) return {"the package has no level timeline"};
  const auto& rows = level.views().rows();
  const auto& arms = level.arms();
  auto need = [&](const std::string& clip, const std::string& view, bool noCopy) {
    const auto row = rows.find(view);
    if (noCopy || row == rows.end() || row->second.kind != engine::ViewKind::Zoom) return;
    const auto scene = rows.find(row->second.back);
    if (scene == rows.end() || scene->second.kind != engine::ViewKind::Scene) return;
    if (const auto* p = arms.skip.puzzleOnView(view); p && p->clip == clip) return;
    if (!art.onView(scene->first, clip)) missing.push_back(scene->first + ": " + clip + " (" + view + ")");
  };
  for (const auto& [name, row] : arms.puzzles.rows()) need(name, row.view, row.noSceneCopy);
  for (const auto& [name, gate] : arms.puzzles.gates()) need(name, gate.view, gate.noSceneCopy);
  std::sort(missing.begin(), missing.end());
  return missing;
}

// What a clip draws on frame `f`: each placement standing there with its transform at that frame
// (the last keyframe at or before it), as text, so two frames compare equal when they look alike.
inline std::string framePicture(const platform::SymbolDef& sym, int f) {
  std::string out;
  for (size_t i = 0; i < sym.placements.size(); ++i) {
    const auto& p = sym.placements[i];
    if (f < p.firstFrame || f > p.lastFrame) continue;
    double x = p.x, y = p.y, sx = p.scaleX, sy = p.scaleY, a = p.alpha;
    bool shown = p.visible;
    for (const auto& k : p.keyframes) {
      if (k.frame > f) continue;
      x = k.x.value_or(x), y = k.y.value_or(y), sx = k.scaleX.value_or(sx), sy = k.scaleY.value_or(sy);
      a = k.alpha.value_or(a), shown = k.visible.value_or(shown);
    }
    if (!shown) continue;
    out += std::to_string(i) + "@" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(sx) +
           "," + std::to_string(sy) + "," + std::to_string(a) + ";";
  }
  return out;
}

// The clips whose last frame moves the player on to a scene, by the close-up they end on, that
// show no way opening: their solve frames (2 to the last) draw fewer than three pictures, so the
// level changes rooms with nothing moving first. "view clip -> scene".
inline std::vector<std::string> waysOpenedUnseen(const platform::PackageDef& pkg,
                                                 const engine::Agamecontainer& level) {
  std::vector<std::string> out;
  std::vector<std::string> none;
  tables_detail::Art art(pkg, none);
  if (!art.ready()) return {"the package has no level timeline"};
  const auto& rows = level.views().rows();
  const auto check = [&](const std::string& clip, const std::string& view, const engine::arms::ClipEnd& end) {
    const auto to = rows.find(end.to);
    if (end.to.empty() || to == rows.end() || to->second.kind != engine::ViewKind::Scene) return;
    const auto found = art.onView(view, clip);
    if (!found || !found.symbol) return;
    std::set<std::string> pictures;
    for (int f = 2; f <= found.symbol->totalFrames; ++f) pictures.insert(framePicture(*found.symbol, f));
    if (pictures.size() < 3) out.push_back(view + " " + clip + " -> " + end.to);
  };
  for (const auto& [name, row] : level.arms().puzzles.rows()) check(name, row.view, row.finish);
  for (const auto& [name, gate] : level.arms().puzzles.gates()) check(name, gate.view, gate.finish);
  std::sort(out.begin(), out.end());
  return out;
}

// The drop targets and socket sets drawn on their view with no refusal sign beside them: "view
// target". The engine shows `<target>_refused` a moment when an item let go over the target is
// taken by nothing (DragDrop::showRefused); without it the item only flies home, as after a miss.
inline std::vector<std::string> refusalsUnsigned(const platform::PackageDef& pkg,
                                                 const engine::Agamecontainer& level) {
  std::vector<std::string> none;
  tables_detail::Art art(pkg, none);
  if (!art.ready()) return {"the package has no level timeline"};
  std::set<std::string> out;
  const auto check = [&](const std::string& view, const std::string& target) {
    if (art.onView(view, target) && !art.onView(view, target + engine::DragDrop::REFUSED_SIGN))
      out.insert(view + " " + target);
  };
  for (const auto& r : level.views().drops.rules) check(r.view, r.target);
  for (const auto& s : level.views().drops.sockets) check(s.view, s.target);
  return {out.begin(), out.end()};
}

// Rooms that do not name themselves: no "Room N" plate (the word its ways use) on the scene, N the
// number a player reads for it (shownRoom's). A room is a scene a close-up leads back to (an
// ending's picture is none).
inline std::vector<std::string> scenesUnnamed(const platform::PackageDef& pkg,
                                              const engine::Agamecontainer& level) {
  std::vector<std::string> out;
  const auto* tl = platform::timelineSymbol(pkg);
  if (!tl) return {"the package has no level timeline"};
  std::set<std::string> rooms;
  for (const auto& [view, row] : level.views().rows())
    if (row.kind == engine::ViewKind::Zoom) rooms.insert(row.back);
  for (const auto& [view, row] : level.views().rows()) {
    if (row.kind != engine::ViewKind::Scene || !rooms.count(view)) continue;
    static const std::regex scene("[a-z]?main([0-9]+)");
    std::smatch m;
    if (!std::regex_match(view, m, scene)) continue;
    const auto at = tl->labels.find(view);
    if (at == tl->labels.end()) continue;
    const std::string word = "WordRoom" + std::to_string(shownRoom(level, std::stoi(m[1].str())));
    const bool named = std::any_of(tl->placements.begin(), tl->placements.end(), [&](const auto& p) {
      return p.kind == platform::PlacementDef::Kind::Symbol && p.symbol == word &&
             p.firstFrame <= at->second && at->second <= p.lastFrame && p.visible;
    });
    if (!named) out.push_back(view);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// What a trap's life panel leaves a player to guess: a figure (the lives, the coin balance) with no
// translated word standing just over it, or a try button drawn as a plate rather than a button
// (no solid rimmed face). "view panel: what".
inline std::vector<std::string> lifePanelsUnexplained(const platform::PackageDef& pkg,
                                                      const engine::Agamecontainer& level) {
  std::vector<std::string> out;
  std::vector<std::string> none;
  tables_detail::Art art(pkg, none);
  if (!art.ready()) return {"the package has no level timeline"};
  const auto translated = [&](const platform::PlacementDef& q) -> const platform::SymbolDef* {
    if (q.kind != platform::PlacementDef::Kind::Symbol) return nullptr;
    const auto* sym = pkg.symbol(q.symbol);
    return sym && sym->labels.count("english") && sym->art ? sym : nullptr;
  };
  for (const auto& [key, t] : level.arms().traps.all()) {
    const auto panel = art.onView(t.view, t.panel);
    if (!panel || !panel.symbol) continue;
    const std::string where = t.view + " " + t.panel + ": ";
    for (const std::string& figure : {t.lifeText, t.coinText}) {
      const auto& ps = panel.symbol->placements;
      const auto p = std::find_if(ps.begin(), ps.end(), [&](const auto& q) {
        return q.name == figure && q.kind == platform::PlacementDef::Kind::Text;
      });
      if (p == ps.end()) continue;
      const double left = p->x, right = p->x + p->text.w;
      const bool worded = std::any_of(ps.begin(), ps.end(), [&](const platform::PlacementDef& q) {
        const auto* sym = translated(q);
        if (!sym) return false;
        const double ql = q.x, qr = q.x + sym->art->w * q.scaleX, bottom = q.y + sym->art->h * q.scaleY;
        // Its own word: centred over the figure, not one word spanning both figures.
        const double centre = (ql + qr) / 2;
        return centre >= left && centre <= right && bottom <= p->y + 2 && bottom >= p->y - 14;
      });
      if (!worded) out.push_back(where + figure + " has no word over it");
    }
    const auto& ps = panel.symbol->placements;
    const auto b = std::find_if(ps.begin(), ps.end(), [&](const auto& q) { return q.name == t.tryButton; });
    const auto* face = b == ps.end() ? nullptr : translated(*b);
    if (face && (face->art->fillAlpha < 1 || face->art->lineWidth <= 0))
      out.push_back(where + t.tryButton + " is drawn as a plate, not a button");
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Items a scene draws lying where a close-up hands them out, still drawn there once taken: the
// scene's row neither hides the item on its taken flag nor shows it only while the flag is clear.
// "scene: path (close-up, flag)".
inline std::vector<std::string> takenItemsLeftDrawn(const platform::PackageDef& pkg,
                                                    const engine::Agamecontainer& level) {
  std::vector<std::string> left;
  std::vector<std::string> none;
  tables_detail::Art art(pkg, none);
  if (!art.ready()) return {"the package has no level timeline"};
  const auto& rows = level.views().rows();
  for (const auto& [view, row] : rows) {
    if (row.kind != engine::ViewKind::Zoom) continue;
    const auto scene = rows.find(row.back);
    if (scene == rows.end() || scene->second.kind != engine::ViewKind::Scene) continue;
    for (const auto& pick : row.pickUps) {
      if (pick.flag.empty() || !art.onView(scene->first, pick.path)) continue;
      const auto& s = scene->second;
      const bool hidden =
          std::any_of(s.hideWhen.begin(), s.hideWhen.end(),
                      [&](const engine::Toggle& t) { return t.path == pick.path && t.when == pick.flag; }) ||
          std::any_of(s.showWhen.begin(), s.showWhen.end(), [&](const engine::Toggle& t) {
            return t.path == pick.path && t.when == "!" + pick.flag;
          });
      if (!hidden) left.push_back(scene->first + ": " + pick.path + " (" + view + ", " + pick.flag + ")");
    }
  }
  std::sort(left.begin(), left.end());
  left.erase(std::unique(left.begin(), left.end()), left.end());
  return left;
}

// The level's navigation as the engine holds it: the click table, the rows' back targets, the
// rows' own conditions for the buttons they hide or show, and the moves its tables make by code
// (a clip's last frame, a gate to its puzzle, a solved or skipped puzzle, relays, doors).
inline NavLevel navLevelOf(const platform::PackageDef& pkg, const engine::Agamecontainer& level) {
  NavLevel nav;
  nav.package = &pkg;
  if (const auto* tl = platform::timelineSymbol(pkg)) nav.timeline = tl->name;
  const auto& v = level.views();
  nav.options = v.nav.options;
  std::map<std::string, std::string> back = nav.options.fixedBack;
  for (const auto& [label, row] : v.rows())
    if (!row.back.empty()) back.emplace(label, row.back);
  nav.backOf = [back](const std::string& view) {
    auto it = back.find(view);
    return it == back.end() ? std::string() : it->second;
  };
  // The rows' own conditions: a hidden button shows while its condition fails, a shown one while
  // it holds.
  std::map<std::pair<std::string, std::string>, std::string> shown;
  auto negated = [](const std::string& when) -> std::string {
    if (when.empty()) return "never";
    if (when.find_first_of("&|") != std::string::npos) return "!(" + when + ")";
    return when[0] == '!' ? when.substr(1) : "!" + when;
  };
  for (const auto& [label, row] : v.rows()) {
    for (const auto& t : row.hideWhen) shown.emplace(std::pair{label, t.path}, negated(t.when));
    for (const auto& t : row.showWhen) shown.emplace(std::pair{label, t.path}, t.when);
  }
  nav.shownWhen = [shown](const std::string& view, const std::string& name) {
    auto it = shown.find({view, name});
    return it == shown.end() ? std::string() : it->second;
  };
  for (const auto& [label, row] : v.rows())
    for (const auto& r : row.relays) nav.code.push_back({label, r.to});
  const auto& arms = level.arms();
  for (const auto& [name, row] : arms.puzzles.rows())
    if (!row.finish.to.empty()) nav.code.push_back({row.view, row.finish.to, row.finish.once});
  for (const auto& [name, gate] : arms.puzzles.gates()) {
    nav.code.push_back({gate.view, gate.puzzle});
    if (!gate.finish.to.empty()) nav.code.push_back({gate.view, gate.finish.to, gate.finish.once});
  }
  for (const auto& d : arms.doors.doors())
    if (!d.to.empty()) nav.code.push_back({d.view, d.to, d.leave});
  for (const auto& label : level.tableLabelNames())
    if (const auto* p = arms.skip.puzzleOnView(label); p && !p->destination.empty())
      nav.code.push_back({p->view, p->destination});
  return nav;
}

// Ways between rooms whose caption does not name where they go: a way to a scene named for it (on
// the timeline or inside a clip, as an opened door's passage) whose face `<way>_to` names another
// room than the one a player reads for its scene (shownRoom's), or with `faceless`, that has no
// such face (a level whose doors name their rooms in art of their own has none).
// "from: way -> to: what is wrong".
inline std::vector<std::string> waysMisnamed(const platform::PackageDef& pkg, const engine::Agamecontainer& level,
                                             bool faceless = false) {
  const auto* tl = platform::timelineSymbol(pkg);
  if (!tl) return {"the package has no level timeline"};
  const auto nav = navLevelOf(pkg, level);
  // A way between rooms is named for the room it leads to (main4, bmain4, dmain4); a close-up's
  // way out keeps its word.
  static const std::regex scene("main([0-9]+)"), way("[bd]?main[0-9]+");
  std::vector<std::string> out;
  for (const auto& b : navButtons(nav)) {
    std::smatch m;
    if (!std::regex_match(b.name, way) || !std::regex_match(b.to, m, scene) || !tl->labels.count(b.from)) continue;
    // The symbol that holds the way: the timeline on the view's frame, else the clip along `via`.
    const platform::SymbolDef* holder = tl;
    int frame = tl->labels.at(b.from);
    for (size_t at = 0; holder && at < b.via.size();) {
      const auto dot = b.via.find('.', at);
      const std::string part = b.via.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
      at = dot == std::string::npos ? b.via.size() : dot + 1;
      const platform::SymbolDef* next = nullptr;
      for (const auto& p : holder->placements)
        if (p.name == part && p.kind == platform::PlacementDef::Kind::Symbol &&
            (frame == 0 || (p.firstFrame <= frame && frame <= p.lastFrame)))
          next = pkg.symbol(p.symbol);
      holder = next;
      frame = 0;
    }
    if (!holder) continue;
    const int first = b.via.empty() ? tl->labels.at(b.from) : b.first;
    const int last = b.via.empty() ? first : b.last;
    const platform::PlacementDef* face = nullptr;
    for (const auto& p : holder->placements)
      if (p.name == b.name + "_to" && p.kind == platform::PlacementDef::Kind::Symbol && p.firstFrame <= last &&
          first <= p.lastFrame)
        face = &p;
    // The face is the room's word, or a plate drawn round it (WayPlate_WordRoom3_right).
    static const std::regex word("WordRoom([0-9]+)");
    const int want = shownRoom(level, std::stoi(m[1].str()));
    const std::string at = b.from + ": " + (b.via.empty() ? "" : b.via + ".") + b.name + " -> " + b.to;
    std::smatch named;
    if (!face) {
      if (faceless) out.push_back(at + ": names no room");
    } else if (!std::regex_search(face->symbol, named, word) || std::stoi(named[1].str()) != want) {
      out.push_back(at + ": names " + face->symbol + ", not Room " + std::to_string(want));
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// What is wrong with the ways between the views whatever the level: a button that leads to a label
// the timeline lacks, or to one the level does not answer (it would run no handler there). Which
// ways a level allows, and that none strands the player, is each level's own data test, which
// holds the moves its code makes.
inline std::vector<std::string> navigationIssues(const NavLevel& nav, const engine::Agamecontainer& level) {
  std::vector<std::string> issues;
  const auto* tl = nav.package ? platform::timelineSymbol(*nav.package) : nullptr;
  if (!tl) return {"the package has no level timeline"};
  const auto labels = level.tableLabelNames();
  auto answered = [&](const std::string& l) {
    return app::isEntryOrEndingScreen(l) || l == "game" ||
           std::find(labels.begin(), labels.end(), l) != labels.end();
  };
  for (const auto& b : navButtons(nav)) {
    const std::string by = b.from + " -> " + b.to + " by " + (b.via.empty() ? "" : b.via + ".") + b.name;
    if (!tl->labels.count(b.to))
      issues.push_back(by + ": the timeline has no label " + b.to);
    else if (!answered(b.to))
      issues.push_back(by + ": the level answers no label " + b.to);
  }
  return issues;
}

}  // namespace testsupport
