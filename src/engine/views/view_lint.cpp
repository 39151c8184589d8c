/*
 * Compares a level's tables with its package and gathers every mismatch found into one list
 * instead of stopping at the first. lintViewTables first works out how many item pictures the
 * strip can show, then goes through the view rows, drops, examined items, navigation and, if
 * given, the arms. All of it reports through one Checker, which resolves paths on the frame of a
 * view's label. Where an entry has paths to resolve, an unknown view label therefore ends the
 * checks of that entry.
 */
#include "engine/views/view_lint.h"

#include <algorithm>
#include <string>

#include "engine/arms/arms.h"
#include "engine/views/views.h"

namespace engine {

namespace {

// `ok` says the path exists; `symbol` says whether it has a timeline. A shape is found with `ok`
// true and no symbol, so test `symbol` before reading frames or labels.
struct Found {
  bool ok = false;
  const platform::SymbolDef* symbol = nullptr;  // null for shapes, texts and buttons
};

class Checker {
 public:
  // Keeps references to the package and the result list, so both must outlive the checker.
  Checker(const platform::PackageDef& pkg, std::vector<platform::LintIssue>& out)
      : pkg_(pkg), out_(out), tl_(platform::timelineSymbol(pkg)) {}

  // Must hold before any lookup: frameOf and find dereference the timeline without testing it.
  bool ready() const { return tl_ != nullptr; }

  void issue(const std::string& where, const std::string& message) {
    out_.push_back({VIEW_TABLE_RULE, where, 0, message});
  }

  // Returns 0 for an unknown label, which label() reads as false.
  int frameOf(const std::string& label) const {
    auto it = tl_->labels.find(label);
    return it == tl_->labels.end() ? 0 : it->second;
  }

  bool label(const std::string& where, const std::string& l) {
    if (frameOf(l)) return true;
    issue(where, "no label '" + l + "' on the level timeline");
    return false;
  }

  // A dotted path from the timeline on the frame of `view`; nested clips are searched over all
  // their frames.
  Found find(const std::string& view, const std::string& path) const {
    const int frame = frameOf(view);
    const platform::SymbolDef* sym = tl_;
    size_t start = 0;
    bool top = true;
    // Each pass resolves one name. For "board.h2", the first finds "board" on the view's frame and
    // enters its symbol; the second finds "h2" there on any frame and returns, as no dot is left.
    while (sym) {
      size_t dot = path.find('.', start);
      std::string name = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
      const platform::PlacementDef* hit = nullptr;
      for (const auto& p : sym->placements) {
        if (p.name != name) continue;
        // The same name may be placed several times over different frames of the level timeline;
        // only a placement covering the view's frame counts.
        if (top && (frame < p.firstFrame || frame > p.lastFrame)) continue;
        hit = &p;
        break;
      }
      if (!hit) return {};
      const platform::SymbolDef* next =
          hit->kind == platform::PlacementDef::Kind::Symbol ? pkg_.symbol(hit->symbol) : nullptr;
      if (dot == std::string::npos) return {true, next};
      // Null when the path goes on through something that is not a clip; the loop then ends and
      // the path counts as not found.
      sym = next;
      start = dot + 1;
      top = false;
    }
    return {};
  }

  Found path(const std::string& where, const std::string& view, const std::string& p) {
    Found f = find(view, p);
    if (!f.ok) issue(where, "no '" + p + "' on '" + view + "'");
    return f;
  }

  void at(const std::string& where, const Found& clip, const At& a, const std::string& what) {
    // A missing clip has already been reported by path(), and an empty place asks for nothing.
    if (!clip.ok || a.empty()) return;
    if (!clip.symbol) {
      issue(where, what + ": the target is not a clip");
      return;
    }
    // A label takes precedence; the frame is compared only when there is none. Frame 12 on a clip
    // of 10 frames is reported, frame 10 is not.
    if (!a.label.empty() && !clip.symbol->labels.count(a.label)) {
      issue(where, what + ": " + clip.symbol->name + " has no label '" + a.label + "'");
    } else if (a.label.empty() && a.frame > clip.symbol->totalFrames) {
      issue(where, what + ": " + clip.symbol->name + " has " + std::to_string(clip.symbol->totalFrames) +
                       " frames, not " + std::to_string(a.frame));
    }
  }

  // Captions are indexed by item with index 0 unused, so 8 captions cover items 1 to 7. A negative
  // item becomes a huge size_t and is reported on both counts.
  void item(const std::string& where, int f, int pictures, size_t captions) {
    if (f < 1 || f > pictures) issue(where, "item " + std::to_string(f) + " has no picture in the strip");
    if (size_t(f) >= captions) issue(where, "item " + std::to_string(f) + " has no caption");
  }

 private:
  const platform::PackageDef& pkg_;
  std::vector<platform::LintIssue>& out_;
  const platform::SymbolDef* tl_;
};

}  // namespace

std::vector<platform::LintIssue> lintViewTables(const platform::PackageDef& pkg, const Views& views,
                                                int slotCount, const arms::Arms* arms) {
  std::vector<platform::LintIssue> out;
  Checker c(pkg, out);
  if (!c.ready()) {
    c.issue("", "the package has no level timeline");
    return out;
  }
  // The strip and the flying clip, on the first play frame.
  int pictures = 1 << 30;
  const std::string play = "game";
  for (int k = 1; k <= slotCount; ++k) {
    Found s = c.find(play, "mcContent.mcContainer.i" + std::to_string(k));
    if (!s.ok) {
      c.issue("strip", "no slot clip i" + std::to_string(k));
    } else if (s.symbol) {
      // The smallest count wins, because an item needs its picture in every slot and in the flying
      // clip: slots of 40 and 38 frames allow items up to 38. If no clip gives a count, the large
      // starting value stays and only items below 1 lack a picture.
      pictures = std::min(pictures, s.symbol->totalFrames);
    }
  }
  if (Found fly = c.path("strip", play, "_tween1"); fly.symbol)
    pictures = std::min(pictures, fly.symbol->totalFrames);
  const size_t captions = views.strip.options.captions.size();

  for (const auto& [label, row] : views.rows()) {
    const std::string where = "row " + label;
    if (!c.label(where, label)) continue;
    if (!row.back.empty()) c.label(where, row.back);
    for (const auto& r : row.relays) c.label(where, r.to);
    for (const auto* list : {&row.hideWhen, &row.showWhen})
      for (const auto& t : *list) c.path(where, label, t.path);
    // Both places are checked, since which one is used depends on a flag at play time.
    for (const auto& f : row.frames) {
      Found clip = c.path(where, label, f.path);
      c.at(where, clip, f.ifSet, f.path);
      c.at(where, clip, f.otherwise, f.path);
    }
    for (const auto& h : row.hints) c.path(where, label, h.path);
    for (const auto& p : row.pickUps) {
      c.path(where, label, p.path);
      c.item(where, p.item, pictures, captions);
    }
    if (!row.lockClip.empty()) c.path(where, label, row.lockClip);
    for (const auto& st : row.states) {
      Found clip = c.path(where, label, st.path);
      c.at(where, clip, st.at, st.path);
    }
  }
  for (const auto& r : views.drops.rules) {
    const std::string where = "drop " + r.flag;
    if (!c.label(where, r.view)) continue;
    Found t = c.path(where, r.view, r.target);
    c.at(where, t, r.waitAt, r.target);
    c.at(where, t, r.playFrom, r.target);
    if (!r.hitChild.empty()) c.path(where, r.view, r.target + "." + r.hitChild);
    for (int i : r.items) c.item(where, i, pictures, captions);
  }
  for (const auto& s : views.drops.sockets) {
    const std::string where = "sockets " + s.target;
    if (!c.label(where, s.view)) continue;
    Found t = c.path(where, s.view, s.target);
    c.at(where, t, s.waitAt, s.target);
    c.at(where, t, s.playFrom, s.target);
    for (const auto& sock : s.sockets) {
      c.path(where, s.view, s.target + "." + sock.clip);
      for (int i : sock.items) c.item(where, i, pictures, captions);
    }
    // These serve the sockets that name no items of their own, so the loop above does not reach
    // them.
    for (int i : s.items) c.item(where, i, pictures, captions);
  }
  for (const auto& ex : views.examine) {
    const std::string where = "examine " + std::to_string(ex.item);
    c.label(where, ex.view);
    if (!ex.fallback.empty()) c.label(where, ex.fallback);
    c.item(where, ex.item, pictures, captions);
    // An examined item opens its view at a tap: one that a drop waits for as well would have to be
    // dragged there, and nothing on the screen says so.
    auto takes = [&](const std::vector<int>& items) {
      return std::find(items.begin(), items.end(), ex.item) != items.end();
    };
    for (const auto& r : views.drops.rules)
      if (takes(r.items)) c.issue(where, "drop " + r.flag + " waits for it, but a press opens its view");
    for (const auto& t : views.drops.sockets) {
      // Gathered over the target and its sockets first, so a target is reported once however many
      // of its sockets take the item.
      bool waits = takes(t.items);
      for (const auto& sock : t.sockets) waits = waits || takes(sock.items);
      if (waits) c.issue(where, "sockets " + t.target + " wait for it, but a press opens its view");
    }
  }
  for (const auto& r : views.reconsume) c.item("reconsume", r.item, pictures, captions);
  // An entry names no view, so its clip cannot be looked up; only its destination is checked.
  for (const auto& e : views.nav.options.extras) c.label("navigation " + e.name, e.to);
  if (!arms) return out;
  for (const auto& [clip, row] : arms->puzzles.rows()) {
    const std::string where = "puzzle " + clip;
    // A puzzle without a view is passed over silently; one with an unknown view is reported, then
    // skipped.
    if (row.view.empty() || !c.label(where, row.view)) continue;
    c.path(where, row.view, clip);
    for (int item : row.rewards) c.item(where, item, pictures, captions);
  }
  for (const auto& [clip, gate] : arms->puzzles.gates()) {
    const std::string where = "gate " + clip;
    if (!c.label(where, gate.view)) continue;
    c.path(where, gate.view, clip);
    // The gate's puzzle is itself a label on the level timeline.
    c.label(where, gate.puzzle);
  }
  for (const auto& d : arms->doors.doors()) {
    const std::string where = "door " + d.clip;
    if (!c.label(where, d.view)) continue;
    Found clip = c.path(where, d.view, d.clip);
    if (!d.tap.empty()) c.path(where, d.view, d.clip + "." + d.tap);
    c.at(where, clip, d.open, d.clip);
    // A door may have no destination, which is no issue.
    if (!d.to.empty()) c.label(where, d.to);
  }
  return out;
}

}  // namespace engine
