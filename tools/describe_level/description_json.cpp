#include "describe_level/description_json.h"

#include <charconv>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/conditions.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/drag_board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "platform/core/json_text.h"

namespace describe_level {

namespace {

// A JSON value: objects keep their keys sorted (std::map), so the text never depends on the order
// the tables were filled in.
struct Json;
using Object = std::map<std::string, Json>;
using Array = std::vector<Json>;
struct Json {
  std::variant<std::nullptr_t, bool, long long, double, std::string, Array, Object> v;
  Json() : v(nullptr) {}
  Json(bool b) : v(b) {}
  Json(int i) : v(static_cast<long long>(i)) {}
  Json(long long i) : v(i) {}
  Json(double d) : v(d) {}
  Json(const char* s) : v(std::string(s)) {}
  Json(std::string s) : v(std::move(s)) {}
  Json(Array a) : v(std::move(a)) {}
  Json(Object o) : v(std::move(o)) {}
};

// Every condition ("when") in its canonical spelling: the order a level wrote its terms in is not
// what the level does.
void canonicalWhens(Json& j) {
  if (Array* a = std::get_if<Array>(&j.v)) {
    for (Json& e : *a) canonicalWhens(e);
  } else if (Object* o = std::get_if<Object>(&j.v)) {
    for (auto& [key, value] : *o) {
      if (std::string* s = std::get_if<std::string>(&value.v); s && key == "when")
        *s = engine::canonicalCondition(*s);
      else
        canonicalWhens(value);
    }
  }
}

void write(std::string& out, const Json& j, int indent) {
  const std::string pad(size_t(indent + 2), ' '), end(size_t(indent), ' ');
  if (std::holds_alternative<std::nullptr_t>(j.v)) {
    out += "null";
  } else if (const bool* b = std::get_if<bool>(&j.v)) {
    out += *b ? "true" : "false";
  } else if (const long long* i = std::get_if<long long>(&j.v)) {
    out += std::to_string(*i);
  } else if (const double* d = std::get_if<double>(&j.v)) {
    // The shortest text that reads back as the same number ("55", "-222.6").
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, *d);
    out.append(buf, r.ptr);
  } else if (const std::string* s = std::get_if<std::string>(&j.v)) {
    platform::appendJsonString(out, *s);
  } else if (const Array* a = std::get_if<Array>(&j.v)) {
    // Lists of plain values stay on one line: a board's frames read as a row.
    bool flat = true;
    for (const Json& e : *a)
      if (std::holds_alternative<Array>(e.v) || std::holds_alternative<Object>(e.v)) flat = false;
    if (a->empty() || flat) {
      out += "[";
      for (size_t k = 0; k < a->size(); ++k) {
        if (k) out += ", ";
        write(out, (*a)[k], indent);
      }
      out += "]";
      return;
    }
    out += "[\n";
    for (size_t k = 0; k < a->size(); ++k) {
      out += pad;
      write(out, (*a)[k], indent + 2);
      out += k + 1 < a->size() ? ",\n" : "\n";
    }
    out += end + "]";
  } else {
    const Object& o = std::get<Object>(j.v);
    if (o.empty()) {
      out += "{}";
      return;
    }
    out += "{\n";
    size_t k = 0;
    for (const auto& [key, value] : o) {
      out += pad;
      platform::appendJsonString(out, key);
      out += ": ";
      write(out, value, indent + 2);
      out += ++k < o.size() ? ",\n" : "\n";
    }
    out += end + "}";
  }
}

Array ints(const std::vector<int>& v) {
  return Array(v.begin(), v.end());
}
Array strings(const std::vector<std::string>& v) {
  return Array(v.begin(), v.end());
}
template <class T, class F>
Array each(const std::vector<T>& v, F f) {
  Array out;
  for (const T& e : v) out.push_back(f(e));
  return out;
}

const char* kindName(engine::ViewKind k) {
  switch (k) {
    case engine::ViewKind::Scene:
      return "scene";
    case engine::ViewKind::Zoom:
      return "zoom";
    case engine::ViewKind::Item:
      return "item";
    case engine::ViewKind::Story:
      return "story";
  }
  return "scene";
}

// A place on a clip: {"frame": F} ("last" for the last frame), {"label": L} or {"phase": L}; null
// for anywhere.
Json at(const engine::At& a) {
  if (a.empty()) return Json();
  if (!a.label.empty()) return Object{{a.phase ? "phase" : "label", a.label}};
  if (a.frame == engine::At::LAST) return Object{{"frame", "last"}};
  return Object{{"frame", a.frame}};
}

Array copies(const engine::Copies& c) {
  Array out;
  for (const auto& [label, path] : c) out.push_back(Object{{"label", label}, {"path", path}});
  return out;
}

Json codeLock(const engine::arms::CodeLock& l) {
  return Object{{"wheels", l.num},       {"solved", l.vstr},       {"answer", ints(l.ansarr)},
                {"clue", l.cluestr},     {"playFrom", l.curLabel}, {"prefix", l.Curname},
                {"button", l.Llockname}, {"dials", l.dials}};
}

Json tapSequence(const engine::arms::TapSequence& t) {
  return Object{{"buttons", strings(t.buttons)},
                {"answer", t.strs},
                {"names", strings(t.names)},
                {"clue", t.clue},
                {"solved", t.solved},
                {"progress", t.progress},
                {"progressStep", t.progressStep},
                {"lamps", strings(t.lamps)},
                {"pressedFrame", t.pressedFrame},
                {"playFrom", t.playFrom}};
}

Array labelsOf(const std::map<std::string, engine::arms::PuzzleStepFn>& steps) {
  Array out;
  for (const auto& [label, fn] : steps) out.push_back(label);
  return out;
}

// Where a clip's last frame moves the player, and after how long: the art shows that way opening.
Json clipEnd(const engine::arms::ClipEnd& e) {
  return Object{{"to", e.to}, {"delayMs", e.delayMs}, {"once", e.once}};
}

Json puzzleClip(const engine::arms::PuzzleClip& p) {
  Object o{{"view", p.view},
           {"solved", p.solved},
           {"hint", p.hint},
           {"rewards", ints(p.rewards)},
           {"rewardChildren", strings(p.rewardChildren)},
           {"closeUpOnly", p.closeUpOnly},
           {"machineCloseUpOnly", p.machineCloseUpOnly},
           {"noSceneCopy", p.noSceneCopy},
           {"clickOpen", p.clickOpen},
           {"sets", p.finish.sets},
           {"finish", clipEnd(p.finish)},
           {"steps", labelsOf(p.steps)},
           {"stages", each(p.stages, [](const engine::arms::ClipStage& s) {
              Object st{{"label", s.label},
                        {"clickKey", s.clickKey},
                        {"hideHint", s.hideHint},
                        {"showHint", s.showHint}};
              if (s.taps) st["taps"] = tapSequence(*s.taps);
              if (s.lock) st["lock"] = codeLock(*s.lock);
              return Json(st);
            })}};
  o["lock"] = p.lock ? codeLock(*p.lock) : Json();
  o["taps"] = p.taps ? tapSequence(*p.taps) : Json();
  return o;
}

Json gate(const engine::arms::GateZoom& g) {
  return Object{{"view", g.view},
                {"finish", clipEnd(g.finish)},
                {"puzzle", g.puzzle},
                {"solved", g.solved},
                {"gate", g.gate},
                {"opened", g.opened},
                {"testLabel", g.testLabel},
                {"testFrame", g.testFrame},
                {"rewardLabel", g.rewardLabel},
                {"hint", g.hint},
                {"hotSpot", g.hotSpot},
                {"rewards", ints(g.rewards)},
                {"rewardChildren", strings(g.rewardChildren)},
                {"noSceneCopy", g.noSceneCopy},
                {"steps", labelsOf(g.steps)}};
}

// The board a skippable puzzle's rig makes: its kind, places, start and goal, and the clips it
// takes (cells `<cells>1..N`, buttons `<buttons>1..M`), with the shape's own table.
Json board(engine::LevelApi& api, const engine::arms::SkippablePuzzle& p) {
  if (!p.board) return Json();
  namespace pz = engine::puzzles;
  pz::BoardRig rig = p.board(api);
  if (!rig.board) return Json();
  const pz::Board& b = *rig.board;
  Object o{{"places", b.places()}, {"start", ints(b.start())}, {"goal", ints(b.goal())}};
  if (rig.view) {
    o["cells"] = rig.view->style().cells;
    o["buttons"] = rig.view->style().buttons;
    o["buttonCount"] = rig.view->buttonCount();
    o["ways"] = each(rig.view->style().ways, [](const pz::ExchangeWay& w) {
      return Json(Object{{"a", w.a}, {"b", w.b}, {"first", w.first}, {"second", w.second}});
    });
    // Boards whose places are named by several prefixes: the clip of each place, in order.
    if (!rig.view->style().moreCells.empty() || !rig.view->style().shown.empty()) {
      Array names;
      for (int k = 1; k <= b.places(); ++k) names.push_back(rig.view->cellName(k));
      o["cellNames"] = names;
    }
  }
  auto links = [](const pz::Links& l) {
    Array out;
    for (const auto& row : l) out.push_back(ints(row));
    return out;
  };
  if (const auto* d = dynamic_cast<const pz::DirectionBoard*>(&b)) {
    o["kind"] = "direction";
    o["emptyFrame"] = d->emptyFrame();
    Array steps;
    for (int c = 1; c <= b.places(); ++c) {
      std::vector<int> row;
      for (int dir = 0; dir < d->directions(); ++dir) row.push_back(d->stepFrom(c, dir));
      steps.push_back(ints(row));
    }
    o["steps"] = steps;
  } else if (const auto* s = dynamic_cast<const pz::SwapBoard*>(&b)) {
    o["kind"] = "swap";
    o["links"] = links(s->links());
  } else if (const auto* t = dynamic_cast<const pz::SlidingTiles*>(&b)) {
    o["kind"] = "slide";
    o["emptyFrame"] = t->emptyFrame();
    o["links"] = links(t->links());
  } else if (const auto* k = dynamic_cast<const pz::TokenBoard*>(&b)) {
    o["kind"] = "token";
    o["emptyFrame"] = k->emptyFrame();
    o["links"] = links(k->links());
  } else if (const auto* r = dynamic_cast<const pz::RotationGroups*>(&b)) {
    o["kind"] = "turn";
    Array groups;
    for (int g = 1; g <= r->groupCount(); ++g) groups.push_back(ints(r->group(g)));
    o["groups"] = groups;
  } else if (const auto* g = dynamic_cast<const pz::DragBoard*>(&b)) {
    o["kind"] = "drag";
    o["pieces"] = g->pieces();
    o["emptyFrame"] = g->emptyFrame();
  } else {
    o["kind"] = "other";
  }
  return o;
}

Json viewRow(const engine::ViewRow& r) {
  auto toggles = [](const std::vector<engine::Toggle>& t) {
    return each(t, [](const engine::Toggle& e) { return Json(Object{{"path", e.path}, {"when", e.when}}); });
  };
  return Object{
      {"kind", kindName(r.kind)},
      {"back", r.back},
      {"relays", each(r.relays,
                      [](const engine::Relay& e) {
                        return Json(Object{{"when", e.when}, {"to", e.to}});
                      })},
      {"sets", each(r.sets,
                    [](const engine::SetFlag& e) {
                      return Json(Object{{"flag", e.flag}, {"when", e.when}});
                    })},
      {"hideWhen", toggles(r.hideWhen)},
      {"showWhen", toggles(r.showWhen)},
      {"frames", each(r.frames,
                      [](const engine::FrameByFlag& e) {
                        return Json(Object{{"path", e.path},
                                           {"when", e.when},
                                           {"ifSet", at(e.ifSet)},
                                           {"otherwise", at(e.otherwise)}});
                      })},
      {"hints", each(r.hints,
                     [](const engine::HintRow& e) {
                       return Json(Object{{"path", e.path}, {"when", e.when}, {"hiddenBy", e.hiddenBy}});
                     })},
      {"pickUps",
       each(r.pickUps,
            [](const engine::PickUpRow& e) {
              return Json(Object{{"path", e.path}, {"item", e.item}, {"flag", e.flag}, {"when", e.when}});
            })},
      {"states", each(r.states,
                      [](const engine::StateClip& e) {
                        return Json(Object{{"path", e.path}, {"flag", e.flag}, {"at", at(e.at)}});
                      })},
      {"lockClip", r.lockClip}};
}

}  // namespace

std::string levelSpecJson(engine::Agamecontainer& level) {
  const engine::Views& v = level.views();
  const engine::arms::Arms& arms = level.arms();
  const engine::LevelOptions& opt = level.options();
  Object root;
  root["level"] = opt.level;
  root["slotCount"] = opt.slotCount;
  root["firstView"] = opt.firstView;
  root["items"] = strings(v.strip.options.captions);

  Object views;
  for (const auto& [label, row] : v.rows()) views[label] = viewRow(row);
  root["views"] = views;

  root["drops"] = each(v.drops.rules, [](const engine::DropRule& d) {
    return Json(Object{{"view", d.view},
                       {"items", ints(d.items)},
                       {"flag", d.flag},
                       {"target", d.target},
                       {"waitAt", at(d.waitAt)},
                       {"playFrom", at(d.playFrom)},
                       {"hitChild", d.hitChild},
                       {"lend", d.lend}});
  });
  root["sockets"] = each(v.drops.sockets, [](const engine::SocketTarget& t) {
    return Json(Object{
        {"view", t.view},
        {"target", t.target},
        {"sockets", each(t.sockets,
                         [](const engine::Socket& s) {
                           return Json(Object{{"items", ints(s.items)}, {"flag", s.flag}, {"clip", s.clip}});
                         })},
        {"copies", copies(t.copies)},
        {"copiesByName", t.copiesByName},
        {"items", ints(t.items)},
        {"solvedFlag", t.solvedFlag},
        {"waitAt", at(t.waitAt)},
        {"playFrom", at(t.playFrom)},
        {"animated", t.animated},
        {"hitChild", t.hitChild}});
  });
  root["examine"] = each(v.examine, [](const engine::ExamineItem& e) {
    return Json(Object{{"item", e.item}, {"view", e.view}, {"fallback", e.fallback}});
  });
  root["reconsume"] = each(v.reconsume, [](const engine::Reconsume& r) {
    return Json(Object{{"when", r.when}, {"item", r.item}});
  });

  Object fixedBack;
  for (const auto& [from, to] : v.nav.options.fixedBack) fixedBack[from] = to;
  root["nav"] = Object{
      {"lastScene", v.nav.options.lastScene},
      {"fixedBack", fixedBack},
      {"challengeViews", strings(v.nav.options.challengeViews)},
      {"extras", each(v.nav.options.extras, [](const engine::NavEntry& e) {
         return Json(Object{
             {"name", e.name}, {"to", e.to}, {"when", e.when}, {"hideOnRefuse", strings(e.hideOnRefuse)}});
       })}};

  Object puzzles;
  for (const auto& [clip, p] : arms.puzzles.rows()) puzzles[clip] = puzzleClip(p);
  root["puzzles"] = puzzles;
  Object gates;
  for (const auto& [clip, g] : arms.puzzles.gates()) gates[clip] = gate(g);
  root["gates"] = gates;

  Array skippable;
  for (const auto& [k, p] : arms.skip.puzzles())
    skippable.push_back(Object{{"k", k},
                               {"view", p.view},
                               {"clip", p.clip},
                               {"solved", p.solved},
                               {"destination", p.destination},
                               {"video", p.video},
                               {"clueToggle", p.clueToggle},
                               {"toggleArmed", p.toggleArmed},
                               {"toggleName", p.toggleName},
                               {"hintButton", p.hintButton},
                               {"cells", p.cells},
                               {"steps", labelsOf(p.steps)},
                               {"board", board(level, p)}});
  root["skippable"] = skippable;

  root["doors"] = each(arms.doors.doors(), [](const engine::arms::ExitDoor& d) {
    return Json(Object{{"view", d.view},
                       {"clip", d.clip},
                       {"flag", d.flag},
                       {"tap", d.tap},
                       {"open", at(d.open)},
                       {"to", d.to}});
  });

  Object art;
  for (const auto& [name, rows] : level.artTables()) {
    Array table;
    for (const auto& row : rows) table.push_back(each(row, [](double d) { return Json(d); }));
    art[name] = table;
  }
  root["art"] = art;

  const engine::ChallengeRow& c = level.challenges().row();
  root["challenges"] = Object{{"timedView", c.timedView},
                              {"seconds", c.seconds},
                              {"moveView", c.moveView},
                              {"moves", c.moves},
                              {"movesAreChecks", c.movesAreChecks},
                              {"timedSolved", c.timedSolved},
                              {"moveSolved", c.moveSolved},
                              {"timedCaption", c.timedCaption},
                              {"moveCaption", c.moveCaption},
                              {"moveVideo", c.moveVideo},
                              {"fee", engine::ChallengeSet::ENTRY_COINS},
                              {"prize", engine::ChallengeSet::REWARD_COINS}};

  Json all(std::move(root));
  canonicalWhens(all);
  std::string out;
  write(out, all, 0);
  out += "\n";
  return out;
}

}  // namespace describe_level
