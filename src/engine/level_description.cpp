/*
 * Looks up and extends the rows of a level description, and builds close-up rows from smaller
 * per-zoom tables. Lookups return references into the containers, so callers change rows in place,
 * and an unknown name throws with that name in the message. Hooks are chained onto a label's
 * handler, so the label must exist before its hook is added. Machines go into a CloseUpTable
 * first; closeUpRows then matches them to rows by zoom number.
 */
#include "engine/level_description.h"

#include <memory>
#include <set>
#include <stdexcept>

#include "engine/level_save.h"
#include "platform/core/log.h"

namespace engine {

namespace {

template <class Rows, class Match>
auto& findIn(Rows& rows, Match match, const std::string& what) {
  // The first match wins, so a later duplicate is unreachable by name. The reference points into
  // the container: adding to that vector afterwards may leave it dangling.
  for (auto& r : rows)
    if (match(r)) return r;
  throw std::out_of_range("level spec: no " + what);
}

template <class Map>
auto& findKey(Map& rows, const std::string& key, const std::string& what) {
  auto it = rows.find(key);
  if (it == rows.end()) throw std::out_of_range("level spec: no " + what + " " + key);
  return it->second;
}

}  // namespace

std::vector<std::string> LevelSpec::labelNames() const {
  std::vector<std::string> out;
  for (const auto& r : views) out.push_back(r.label);
  for (const auto& l : labels) out.push_back(l.label);
  return out;
}

ViewRow& LevelSpec::view(const std::string& label) {
  return findIn(
      views, [&](const ViewRow& r) { return r.label == label; }, "view row " + label);
}

std::function<void()>& LevelSpec::handler(const std::string& label) {
  // Entry rows are searched before bare labels, so a label present in both yields the row's
  // handler.
  for (auto& r : views)
    if (r.label == label) return r.handler;
  return findIn(
             labels, [&](const LabelRow& l) { return l.label == label; }, "label " + label)
      .handler;
}

void LevelSpec::afterArrival(const std::string& label, std::function<void()> step) {
  auto& h = handler(label);
  // The old handler is moved into the closure before the closure replaces it. Calls therefore
  // nest: handler H with steps A and then B added runs H, A, B. An empty H is skipped, but an
  // empty step would throw when the label is reached.
  h = [own = std::move(h), step = std::move(step)] {
    if (own) own();
    step();
  };
}

void LevelSpec::afterEachTranslatedView(const std::function<void()>& step) {
  // A label listed twice in `language` gets the step twice, and one without a row or bare label
  // throws, leaving the earlier labels already wrapped.
  for (const auto& [label, clips] : language) afterArrival(label, step);
}

arms::PuzzleClip& LevelSpec::puzzle(const std::string& clip) {
  return findKey(puzzles, clip, "puzzle clip");
}

arms::GateZoom& LevelSpec::gate(const std::string& clip) {
  return findKey(gates, clip, "gate");
}

arms::SkippablePuzzle& LevelSpec::addSkippable(int k, const std::string& view, const std::string& clip,
                                               const std::string& solved, const std::string& destination,
                                               int video) {
  // The reference holds only until the next puzzle is added, since the vector may reallocate. A
  // repeated `k` is accepted here, but skippable(k) finds the first.
  return skippables.emplace_back(arms::SkippablePuzzle{
      .k = k, .view = view, .clip = clip, .solved = solved, .destination = destination, .video = video});
}

arms::SkippablePuzzle& LevelSpec::skippable(int k) {
  return findIn(
      skippables, [k](const arms::SkippablePuzzle& p) { return p.k == k; },
      "skippable puzzle " + std::to_string(k));
}

arms::TrapLives& LevelSpec::trap(const std::string& failuresKey) {
  return findIn(
      traps, [&](const arms::TrapLives& t) { return t.failures == failuresKey; }, "trap " + failuresKey);
}

StoryRow& LevelSpec::story(const std::string& label) {
  return findIn(
      stories, [&](const StoryRow& s) { return s.label == label; }, "story " + label);
}

CloseUpMachine CloseUpMachine::lock(int zoom, const arms::CodeLock& lock, const std::string& hint) {
  // With clue flag "c" and solved flag "s" the condition becomes "c&!s".
  return {zoom, Kind::Lock, lock.vstr, hint, lock.cluestr + "&!" + lock.vstr};
}

CloseUpMachine CloseUpMachine::taps(int zoom, const arms::TapSequence& taps, const std::string& hint) {
  return {zoom, Kind::Taps, taps.solved, hint, taps.clue + "&!" + taps.solved};
}

void CloseUpTable::addMachines(const std::vector<arms::CloseUpLock>& locks,
                               const std::vector<arms::CloseUpTaps>& taps) {
  for (const auto& l : locks)
    machines.push_back({l.n, CloseUpMachine::Kind::Lock, l.lock.vstr, l.hint, l.hintWhen});
  for (const auto& t : taps)
    machines.push_back({t.n, CloseUpMachine::Kind::Taps, t.seq.solved, t.hint, t.hintWhen});
}

void CloseUpTable::addSpots(const std::vector<arms::CloseUpSpot>& spots) {
  using Spot = arms::CloseUpSpot::Kind;
  for (const auto& s : spots) {
    // Any kind other than Lock or Taps becomes Plain, which gives its row a hint but no frame
    // entry.
    const auto kind = s.kind == Spot::Lock   ? CloseUpMachine::Kind::Lock
                      : s.kind == Spot::Taps ? CloseUpMachine::Kind::Taps
                                             : CloseUpMachine::Kind::Plain;
    machines.push_back({s.n, kind, s.solved, s.hint, s.hintWhen});
  }
}

ViewRow& rowOf(std::vector<ViewRow>& rows, const std::string& label) {
  return findIn(
      rows, [&label](const ViewRow& r) { return r.label == label; }, "row " + label);
}

std::vector<ViewRow> closeUpRows(const CloseUpTable& t) {
  std::vector<ViewRow> rows;
  // Entries for a zoom that is not listed here are dropped silently.
  for (int z : t.zooms) {
    ViewRow r;
    r.label = "zoom" + std::to_string(z);
    r.kind = ViewKind::Zoom;
    if (t.back) r.back = t.back(r.label);
    for (const auto& [at, flag] : t.seen)
      if (at == z) r.sets.push_back({flag, ""});
    for (const auto& [at, item] : t.lying) {
      if (at != z) continue;
      const std::string path = t.itemPath ? t.itemPath(z, item) : "obj" + std::to_string(item);
      // Without a `taken` function the pick-up gets an empty taken flag.
      r.pickUps.push_back({path, item, t.taken ? t.taken(item) : "", ""});
    }
    for (const auto& m : t.machines) {
      if (m.zoom != z) continue;
      if (!m.hint.empty()) r.hints.push_back({m.hint, m.hintWhen});
      if (m.kind == CloseUpMachine::Kind::Lock)
        r.frames.push_back({"lock1", m.solved, atFrame(2), atFrame(1)});
      if (m.kind == CloseUpMachine::Kind::Taps)
        r.frames.push_back({"loadMc", m.solved, atLast(), t.tapsOtherwise});
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<std::pair<std::string, bool>> LyingBeside::shown(
    int zoom, const std::function<bool(const std::string&)>& flag) const {
  std::vector<std::pair<std::string, bool>> out;
  // Suppose close-up 3 draws items 7 and 8, both lying in 5, and 7 is taken: the result is nb_obj7
  // false, nb_obj8 true, zoom5 true. Once 8 is taken too, zoom5 turns false.
  std::map<int, bool> spotsOf;  // {close-up lying in: any of its items drawn still lies}
  for (const auto& [at, item] : drawn) {
    if (at != zoom) continue;
    // Without a `taken` function every drawn item counts as still lying.
    const bool lies = !(taken && flag(taken(item)));
    out.push_back({path ? path(item) : "nb_obj" + std::to_string(item), lies});
    for (const auto& [in, it] : lying)
      if (it == item && spots) spotsOf[in] = spotsOf[in] || lies;
  }
  for (const auto& [in, lies] : spotsOf) out.push_back({"zoom" + std::to_string(in), lies});
  return out;
}

void showLyingBeside(LevelSpec& spec, LevelApi& api, const LyingBeside& beside) {
  // One copy shared by the closures, so they don't depend on the caller's `beside`. `api` is
  // captured by reference and must outlive the handlers stored in `spec`.
  auto shared = std::make_shared<const LyingBeside>(beside);
  // The set gives a close-up that draws several items one step instead of one per item.
  std::set<int> zooms;
  for (const auto& [z, item] : beside.drawn) zooms.insert(z);
  for (int z : zooms)
    spec.afterArrival("zoom" + std::to_string(z), [&api, shared, z] {
      // Flags are read on arrival, not when the step is added, so an item taken meanwhile is
      // hidden at the next visit.
      const auto set = [&api](const std::string& f) { return api.save().flag(f); };
      for (const auto& [name, shown] : shared->shown(z, set)) {
        if (auto obj = api.timeline().findQuiet(name))
          obj->setVisible(shown);
        else
          platform::log::warn("zoom" + std::to_string(z) + " has no " + name + " to draw lying beside");
      }
    });
}

}  // namespace engine
