#include "app/testkit/wanderer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <queue>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/testkit/level_visits.h"
#include "engine/agamecontainer.h"
#include "engine/conditions.h"
#include "platform/core/clip.h"
#include "platform/core/display.h"
#include "platform/core/log.h"
#include "platform/storage/amf3.h"

namespace app {

namespace fs = std::filesystem;
using platform::DisplayObject;

namespace {

constexpr const char* LEVEL = "game1.gameMc";
constexpr const char* HOME = "game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn";
constexpr const char* PLAY_BAR = "mcGamePlayUiContainer";
constexpr const char* EARN_COINS = "mcEarnCoinsContainer";
// Record keys that change with time or with what was merely looked at: two records that differ only
// there are one state.
const std::set<std::string> VOLATILE = {engine::LevelSave::TIME_COUNT, engine::LevelSave::SHOWN_HINTS};
// A search from one state replays at most this many actions of its walk to stand on it again.
constexpr int MAX_REPLAY = 6;

// A record as text, keys sorted, so equal records read the same whatever order they were set in.
void valueText(const platform::amf::Value& v, std::string& out, bool top, bool withStrip = true) {
  using platform::amf::Type;
  switch (v.type()) {
    case Type::Object: {
      auto obj = v.object();
      auto keys = obj->keys();
      std::sort(keys.begin(), keys.end());
      out += '{';
      for (const auto& k : keys) {
        if (top && (VOLATILE.count(k) ||
                    (!withStrip && (k.rfind("inven", 0) == 0 || k == engine::LevelSave::LABELNAME))))
          continue;
        out += k + '=';
        valueText(obj->get(k), out, false);
        out += ';';
      }
      out += '}';
      return;
    }
    case Type::Array: {
      out += '[';
      for (const auto& e : v.array()->dense) {
        valueText(e, out, false);
        out += ',';
      }
      out += ']';
      return;
    }
    case Type::Bool:
      out += *v.boolValue() ? "T" : "F";
      return;
    case Type::Integer:
      out += std::to_string(*v.intValue());
      return;
    case Type::Double: {
      std::ostringstream t;
      t.precision(17);
      t << *v.numberValue();
      out += t.str();
      return;
    }
    case Type::String:
      out += '"' + *v.stringValue() + '"';
      return;
    default:
      out += '?' + std::to_string(int(v.type()));
  }
}

// The path Session::find takes for `o`: its dotted names below the content's root clip.
std::string pathBelowRoot(const DisplayObject& o, const DisplayObject& root) {
  std::vector<const DisplayObject*> chain;
  for (const DisplayObject* p = &o; p && p != &root; p = p->parent()) {
    if (p->name().empty()) return "";
    chain.push_back(p);
  }
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) out += (out.empty() ? "" : ".") + (*it)->name();
  return out;
}

bool shown(const DisplayObject& o) {
  for (const DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible()) return false;
  return o.onStage();
}

bool pressable(const DisplayObject& o) {
  const auto* clip = o.asClip();
  return o.hasListeners("click") || o.hasListeners("press") || (clip && clip->isPackageButton());
}

// The presses of walkthrough lines by the verbs given, repeats counted; `included` tells whether
// they include another script, whose presses are not counted here.
int pressCount(const std::string& lines, std::initializer_list<std::string_view> verbs,
               bool* included = nullptr) {
  int presses = 0;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string verb;
    int times = 1;
    words >> verb;
    if (verb.size() > 1 && verb.back() == 'x' && std::isdigit(static_cast<unsigned char>(verb[0]))) {
      times = std::atoi(verb.c_str());
      words >> verb;
    }
    if (verb == "include" && included) *included = true;
    if (std::find(verbs.begin(), verbs.end(), verb) != verbs.end()) presses += times;
  }
  return presses;
}

bool isPlayView(const std::string& label) {
  return label.rfind("main", 0) == 0 || label.rfind("zoom", 0) == 0 || label.rfind("iner", 0) == 0;
}

}  // namespace

std::string WanderReport::summary() const {
  return std::to_string(states) + " states covered (" + std::to_string(onRoute) + " on the route, " +
         std::to_string(offRoute) + " off it, " + std::to_string(followed) + " shown by the route's rest, " +
         std::to_string(endStates) + " on the end, " + std::to_string(reachEnd) + " reach it, " +
         std::to_string(unresolved) + " unresolved), " + std::to_string(actions) + " actions, " +
         std::to_string(findings.size()) + " finding(s)";
}

std::string WanderReport::details() const {
  std::string out;
  for (const auto& f : findings)
    out += "== " + f.kind + ": " + f.what +
           "\n# replay: velloran --headless --online --seed 1 --script FILE --param served=yes\n" + f.walk +
           "\n";
  return out;
}

Wanderer::Wanderer(Session& session, int levelNumber, LevelOf level, WanderOptions options)
    : session_(session),
      walkthrough_(session),
      levelNumber_(levelNumber),
      levelOf_(std::move(level)),
      options_(std::move(options)),
      rng_(options_.seed * 0x9E3779B97F4A7C15ull + 1) {
  for (const auto& [k, v] : params()) walkthrough_.setParam(k, v);
}

std::map<std::string, std::string> Wanderer::params() const {
  return {{"L", LEVEL}, {"pace", std::to_string(options_.paceFrames)}};
}

Wanderer::~Wanderer() = default;

uint64_t Wanderer::next() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 7;
  rng_ ^= rng_ << 17;
  return rng_;
}

std::string Wanderer::levelPath() const {
  return LEVEL;
}

std::string Wanderer::currentLabel() const {
  std::string why;
  auto mc = session_.find(LEVEL, why);
  const auto* clip = mc ? mc->asClip() : nullptr;
  return clip && level() ? clip->currentLabel() : "";
}

std::string Wanderer::progress() const {
  auto* l = level();
  std::string out;
  if (l)
    valueText(platform::amf::Value(std::make_shared<platform::amf::Object>(l->sharedobj.data())), out, true,
              false);
  return out;
}

std::map<std::string, std::string> Wanderer::facts() const {
  std::map<std::string, std::string> out;
  auto* l = level();
  if (!l) return out;
  const auto& data = l->sharedobj.data();
  for (const auto& k : data.keys()) {
    if (VOLATILE.count(k) || k.rfind("inven", 0) == 0 || k == engine::LevelSave::LABELNAME) continue;
    valueText(data.get(k), out[k], false);
  }
  return out;
}

bool Wanderer::holdsAll(const State& s, const State& r) {
  for (const auto& [k, v] : r.facts) {
    auto it = s.facts.find(k);
    if (it == s.facts.end() || it->second != v) return false;
  }
  return std::includes(s.items.begin(), s.items.end(), r.items.begin(), r.items.end());
}

void Wanderer::placeOnRoute(State& s) const {
  if (!routeEnds_) return;
  for (size_t i = 0; i < route_.size(); ++i) {
    const State& r = *states_[route_[i]];
    if (int(i) <= s.rank && (s.ahead || r.label != s.label)) continue;
    if (!holdsAll(s, r)) continue;
    s.rank = std::max(s.rank, int(i));
    if (r.label == s.label) s.ahead = true;
  }
}

void Wanderer::addRoute(const WanderRoute& route) {
  routeEnds_ = route.ends;
  const int first = int(states_.size());
  for (const auto& step : route.steps) {
    auto s = std::make_unique<State>();
    s->id = int(states_.size());
    s->key = step.key;
    s->label = step.label;
    s->record = step.record;
    s->end = step.end;
    s->expanded = step.end || step.record.empty();
    s->parent = step.parent < 0 ? -1 : first + step.parent;
    s->via = step.via;
    for (int n : step.next) s->next.insert(first + n);
    s->facts = step.facts;
    s->items = step.items;
    s->onRoute = route.ends;
    s->ahead = route.ends;
    s->rank = int(route_.size());
    if (s->end) ++report_.endStates;
    byKey_[s->key] = s->id;
    route_.push_back(s->id);
    states_.push_back(std::move(s));
  }
  for (const auto& [step, lines] : route.walk) routeWalk_.emplace_back(first + step, lines);
}

WanderRoute Wanderer::traceRoute(const std::string& file, const std::map<std::string, std::string>& params) {
  for (const auto& [k, v] : params) walkthrough_.setParam(k, v);
  int at = -1;
  bool hosted = false;
  std::string lines;
  std::vector<std::pair<int, std::string>> walk;
  walkthrough_.onPlayed = [&](const std::string& line) {
    lines += line + "\n";
    if (level()) hosted = true;
    // Only a settled game stands in a state: mid-way a drop may have saved its flag while its item
    // is still on its way out of the strip.
    if (line != "settle" && level()) return;
    // Before the level is first hosted there is no state of it, nor once it is gone for good; while
    // it is away for a while (Home and Continue), the lines go with the state it comes back on.
    if (!hosted || at < 0 || states_[at]->record.empty()) {
      if (!hosted || at >= 0) return;
    } else if (!level() && states_[at]->label != "cong" && states_[at]->label != leavingLabel(levelNumber_)) {
      return;
    }
    const int id = observe(at, lines);
    if (id != at) {
      walk.emplace_back(id, lines);
      lines.clear();
    }
    at = id;
  };
  const Outcome o = walkthrough_.runFile(file);
  walkthrough_.onPlayed = {};
  WanderRoute route;
  route.failure = o.message;
  route.walk = std::move(walk);
  route.ends = o.ok && std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->end; });
  for (const auto& s : states_)
    route.steps.push_back(
        {s->key, s->label, s->record, s->parent, s->via, s->end, s->next, s->facts, s->items});
  return route;
}

std::vector<int> Wanderer::strip() const {
  std::vector<int> items;
  if (auto* l = level())
    for (int k = 1; k <= l->options().slotCount; ++k)
      if (auto rec = l->sharedobj.inven(k); rec && rec->placed) items.push_back(rec->frame);
  return items;
}

std::string Wanderer::stateKey() const {
  auto* l = level();
  if (!l) return "(the level is gone)";
  std::string out;
  valueText(platform::amf::Value(std::make_shared<platform::amf::Object>(l->sharedobj.data())), out, true);
  return out + "@" + currentLabel();
}

// The state `lines` led to from `from`. Presses that left the state as it was (a panel opened, a
// confirmation asked) belong to the walk of the state the next press leads to. So do the actions
// that led through states met before by other walks: a state is what a restart keeps, and the level
// in memory is not (a challenge offered on a first arrival is spoilt by a later one), so a walk goes
// on from where the game truly came from, not from the other walk of the state it came to.
int Wanderer::arrive(int from, const std::string& lines) {
  const size_t known = states_.size();
  const int base = walkFrom_ >= 0 ? walkFrom_ : from;
  const std::string played = (walkFrom_ >= 0 ? history_ : "") + pending_ + lines;
  const int to = observe(from, pending_ + lines);
  if (to == from) {
    pending_ += lines;
  } else {
    const State& t = *states_[to];
    if (size_t(to) >= known || (t.parent == base && t.via == played)) {
      // A new state, or one reached by its own walk: its walk is the game's.
      walkFrom_ = -1;
      history_.clear();
    } else {
      walkFrom_ = base;
      history_ = played;
    }
    pending_.clear();
  }
  at_ = to;
  return to;
}

int Wanderer::observe(int from, const std::string& via) {
  std::string key = stateKey();
  if (!level() && from >= 0) key += " from " + states_[from]->label;
  auto it = byKey_.find(key);
  int id = 0;
  if (it != byKey_.end()) {
    id = it->second;
  } else {
    auto s = std::make_unique<State>();
    id = s->id = int(states_.size());
    s->key = key;
    s->label = currentLabel();
    auto* l = level();
    const auto& finals = l ? l->options().finalLabels : std::vector<std::string>{};
    // The level is gone for good once its ending sends the player to the map; gone otherwise, it
    // was left by something other than Home.
    const std::string before = from >= 0 ? states_[from]->label : "";
    s->end = s->label == "cong" || std::count(finals.begin(), finals.end(), s->label) > 0 ||
             (!l && (before == "cong" || before == leavingLabel(levelNumber_)));
    if (!l && !s->end) s->expanded = true;
    if (l) {
      auto enc = platform::amf::encode(
          platform::amf::Value(std::make_shared<platform::amf::Object>(l->sharedobj.data())));
      s->record = std::move(enc.bytes);
    }
    // Its walk goes on from where the game truly came from (arrive).
    s->parent = walkFrom_ >= 0 ? walkFrom_ : from;
    if (from >= 0) s->off = states_[from]->onRoute ? 1 : states_[from]->off + 1;
    s->via = (walkFrom_ >= 0 ? history_ : "") + via;
    if (s->end) s->expanded = true;
    s->facts = facts();
    for (int f : strip()) s->items.insert(f);
    if (l) placeOnRoute(*s);
    byKey_[key] = id;
    states_.push_back(std::move(s));
    if (states_.back()->end) ++report_.endStates;
  }
  if (from >= 0 && from != id) states_[from]->next.insert(id);
  return id;
}

std::vector<Wanderer::Action> Wanderer::actionsHere() const {
  std::vector<Action> out;
  auto* l = level();
  DisplayObject* root = session_.content() ? session_.content()->root() : nullptr;
  std::string why;
  auto mcObj = session_.find(LEVEL, why);
  if (!l || !root || !mcObj) return out;
  auto& input = session_.runtime().input();
  // Nothing plays while the view's objects are tried: the stage's hit order is taken once.
  const platform::HitOrder order(session_.runtime().stage());
  auto tappable = [&](const DisplayObject& o) { return input.findTapPoint(o, {}, &order).ok; };

  // The strip: what the record keeps in it, by picture.
  std::set<std::string> stripPaths;
  const std::vector<int> items = strip();
  std::vector<int> reachable;
  for (int f : items) {
    std::string w;
    auto slot = session_.content()->itemSlotPath(std::to_string(f), w);
    if (!slot) continue;
    stripPaths.insert(*slot);
    auto obj = session_.find("item:" + std::to_string(f), w);
    if (obj && tappable(*obj)) reachable.push_back(f);
  }

  // Every shown object that takes a press, the play bar's Home aside (Home is the Continue below).
  std::vector<std::string> taps;
  std::vector<const DisplayObject*> todo = {root};
  while (!todo.empty()) {
    const DisplayObject* o = todo.back();
    todo.pop_back();
    if (!o->visible()) continue;
    if (const auto* c = o->asContainer())
      for (const auto& ch : c->children()) todo.push_back(ch.get());
    if (o == root || o == mcObj.get()) continue;
    // The level's ways answer on its timeline by the name of what was clicked.
    const bool way =
        mcObj->asContainer()->contains(o) &&
        engine::Navigator::target(o->name(), l->views().nav.options).kind != engine::NavTarget::Kind::None;
    if (!way && !pressable(*o)) continue;
    std::string p = pathBelowRoot(*o, *root);
    // The play bar's other buttons open the shell's own pages (sound, rating, walkthrough, pause),
    // which the shell's tests play; Home is the Continue below.
    if (p.empty() || p.find(PLAY_BAR) != std::string::npos || stripPaths.count(p) || !tappable(*o)) continue;
    // The earn-coins page (opened by a challenge taken without the coins) leads to the shell's own
    // pages: only its way out is pressed.
    if (p.rfind(EARN_COINS, 0) == 0 && p.find("Close") == std::string::npos &&
        p.find("close") == std::string::npos)
      continue;
    // A puzzle's video button opens the shell's video page, which its own tests play: what it
    // fetches comes in its own time, and no walk through it replays alike.
    if (o->name().rfind("mcVideo", 0) == 0) continue;
    // The shell's own panels (the bonus a completion offers) are the shell tests': what they show
    // is kept in no level record, so a walk through them would not play back from a first start.
    if (p.rfind("game1.", 0) != 0 && p.rfind(EARN_COINS, 0) != 0) continue;
    taps.push_back(p);
  }
  std::sort(taps.begin(), taps.end());
  taps.erase(std::unique(taps.begin(), taps.end()), taps.end());
  for (const auto& p : taps) out.push_back({"tap " + p + "\n", p});

  // Items: opened as item views, and dragged onto every target of this view, right or wrong.
  const std::string label = currentLabel();
  std::vector<std::string> targets;
  // A rule that tests one part of its target (a hole in a panel) is let go over that part, as a
  // player would; the target's middle may lie elsewhere.
  for (const auto& r : l->views().drops.rules)
    if (r.view == label)
      targets.push_back(std::string(LEVEL) + "." + r.target + (r.hitChild.empty() ? "" : "." + r.hitChild));
  for (const auto& s : l->views().drops.sockets)
    if (auto p = engine::pathOn(label, s.view, s.target, s.copies); !p.empty())
      targets.push_back(std::string(LEVEL) + "." + p);
  std::sort(targets.begin(), targets.end());
  targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
  std::erase_if(targets, [&](const std::string& t) {
    auto obj = session_.find(t, why);
    return !obj || !shown(*obj);
  });
  for (int f : reachable) {
    const std::string item = "item:" + std::to_string(f);
    if (l->views().examineFor(f)) out.push_back({"tap " + item + "\n", ""});
    for (const auto& t : targets) out.push_back({"drag " + item + " to " + t + "\n", ""});
  }

  // Codes from the level's own locks: each wheel turned to its answer, then the lock's button.
  for (const auto& e : l->arms().locks.entries())
    if (!l->sharedobj.flag(e.solved) && !codeLines(e.solved).empty())
      out.push_back({"code " + e.solved + "\n", "", 1, e.solved});

  // Answers from the level's own press-in-order panels, and the boards' ways the options know, each
  // from a fresh start of the view (Home and Continue), as the tables give them from their start.
  const std::string fresh = homeLines();
  for (const auto& e : l->arms().taps.entries()) {
    if (l->sharedobj.flag(e.solved) || !tappable(*e.presses.front())) continue;
    // Settled between the presses; after the last, as after every action, by the wander's own
    // settle, which waits out a story the answer starts by its label as the route does.
    std::string lines;
    for (const auto& press : e.presses) {
      std::string p = pathBelowRoot(*press, *root);
      if (p.empty()) break;
      lines += (lines.empty() ? "" : "settle\n") + ("tap " + p + "\n");
    }
    out.push_back({fresh, "", 1, "", label, lines});
  }
  if (options_.boards)
    for (const auto& way : options_.boards(label)) out.push_back({fresh, "", 1, "", label, way});

  // Doing nothing a while: hazards come round, timers run out.
  out.push_back({"wait 4000\n", "", 3});

  // Leaving for the map and coming back with Continue.
  auto home = session_.find(HOME, why);
  if (home && tappable(*home)) out.push_back({homeLines(), ""});
  return out;
}

const std::vector<Wanderer::Action>& Wanderer::offered() {
  if (!offered_) offered_ = actionsHere();
  return *offered_;
}

std::string Wanderer::codeLines(const std::string& solved) const {
  auto* l = level();
  DisplayObject* root = session_.content() ? session_.content()->root() : nullptr;
  if (!l || !root) return "";
  auto& input = session_.runtime().input();
  for (const auto& e : l->arms().locks.entries()) {
    if (e.solved != solved) continue;
    std::string lines;
    for (const auto& [press, times] : e.presses) {
      std::string p = pathBelowRoot(*press, *root);
      if (p.empty() || !input.findTapPoint(*press).ok) return "";
      lines += std::to_string(times) + "x tap " + p + "\n";
    }
    if (e.button) {
      std::string p = pathBelowRoot(*e.button, *root);
      if (p.empty() || !shown(*e.button)) return "";
      lines += "tap " + p + "\n";
    }
    return lines;
  }
  return "";
}

std::string Wanderer::homeLines() const {
  return std::string("tap ") + HOME + "\nsettle\nexpect . label Levels\n" + reopenScript();
}

std::string Wanderer::reopenScript() const {
  // The map keeps its page while the game runs, so the level's icon is at hand.
  const std::string n = std::to_string(levelNumber_);
  return "tap game1.icon_clip1.a" + n +
         "\ntap game1.icon_clip2\nwait-until game1.gameMc label start within 10000\ntap "
         "game1.gameMc.btnContinue\n";
}

bool Wanderer::play(const std::string& lines, std::string& why) {
  Outcome o = replay(lines);
  why = o.message;
  return o.ok;
}

Outcome Wanderer::replay(const std::string& lines) {
  offered_.reset();
  if (!options_.onHosted) return walkthrough_.runText(lines, "<wander>", options_.baseDir);
  // Line by line, so a new instance of the level is caught before its first view.
  std::istringstream in(lines);
  std::string line, chunk;
  int depth = 0;
  while (std::getline(in, line)) {
    // An `if` block goes in whole.
    std::istringstream words(line);
    std::string first;
    words >> first;
    depth += first == "if" ? 1 : first == "end" ? -1 : 0;
    chunk += line + "\n";
    if (depth > 0) continue;
    const std::string block = std::exchange(chunk, "");
    if (Outcome o = walkthrough_.runText(block, "<wander>", options_.baseDir); !o) return o;
    auto* l = level();
    if (l && (l != hosted_ || hostedTimeline_.lock() != l->context().timeline)) {
      hosted_ = l;
      hostedTimeline_ = l->context().timeline;
      options_.onHosted(*l);
    }
  }
  return Outcome::success();
}

bool Wanderer::trapAhead(int id) const {
  auto* l = level();
  const State& s = *states_[id];
  if (!l) return false;
  for (const auto& [key, t] : l->arms().traps.all())
    if (t.view == s.label && (t.passed.empty() || s.key.find(t.passed + "=T;") == std::string::npos))
      return true;
  return false;
}

bool Wanderer::entryAhead(int id) const {
  auto* l = level();
  const State& s = *states_[id];
  // A board's presses are its catalog way's, which the wander plays.
  if (!l || !routeEnds_ || l->arms().skip.puzzleOnView(s.label)) return false;
  auto gives = [&](const std::string& k) {
    for (const auto& e : l->arms().locks.entries())
      if (e.solved == k) return true;
    for (const auto& e : l->arms().taps.entries())
      if (e.solved == k) return true;
    return false;
  };
  for (size_t i = 1; i < routeWalk_.size(); ++i) {
    const State& from = *states_[routeWalk_[i - 1].first];
    const State& to = *states_[routeWalk_[i].first];
    if (from.label != s.label || to.label != s.label) continue;
    // Presses alone: a drop, which the wander tries on every target, gives what it gives by itself.
    const std::string& lines = routeWalk_[i].second;
    if (pressCount(lines, {"drag"}) > 0 || pressCount(lines, {"tap"}) < 2) continue;
    // What the entry gave on the route, unless the wanderer enters it itself (a lock's or a
    // panel's answer), and whether `s` still lacks it.
    bool known = false, lacks = false;
    for (const auto& [k, v] : to.facts) {
      if (auto it = from.facts.find(k); it != from.facts.end() && it->second == v) continue;
      known = known || gives(k);
      if (auto it = s.facts.find(k); it == s.facts.end() || it->second != v) lacks = true;
    }
    if (lacks && !known) {
      if (options_.trace)
        platform::log::info("wander: #" + std::to_string(id) + " on " + s.label + " has the route's entry " +
                            std::to_string(i) + " ahead: " + lines.substr(0, lines.find('\n')));
      return true;
    }
  }
  return false;
}

bool Wanderer::resumesOn(int id) const {
  const State& s = *states_[id];
  if (s.record.empty()) return false;
  auto dec = platform::amf::decode(s.record);
  auto obj = dec.ok() ? dec.value.object() : nullptr;
  const std::string* label = obj ? obj->get(engine::LevelSave::LABELNAME).stringValue() : nullptr;
  return label && *label == s.label;
}

void Wanderer::letBonusGo(bool all) {
  // A completion in the wander leaves the shell's bonus offer and its rating prompt open over the
  // map and the level entered again, and the hours a long wander plays bring the daily gift's box
  // up over the game: a walk from a first start meets none of them. Each is answered, as a player
  // would, out of the walks: the completion's on a restore, the gift's wherever it shows.
  std::string w;
  if (all && session_.expectTappable("RatePanel.playRate.no_btn", true))
    play("tap RatePanel.playRate.no_btn\nsettle\n", w);
  if (all && session_.expectTappable("levelBonus.claim", true)) play("tap levelBonus.claim\nsettle\n", w);
  if (session_.expectTappable("BonusBox.clm", true)) play("tap BonusBox.clm\nsettle\n", w);
}

int Wanderer::restore(int id) {
  walkFrom_ = -1;
  history_.clear();
  restoreBase_ = -1;
  // Climb to a state its own record resumes on, then replay the walk down from it.
  std::vector<int> chain = {id};
  while (chain.size() <= size_t(MAX_REPLAY)) {
    const State& s = *states_[chain.back()];
    if (resumesOn(s.id) || s.parent < 0) break;
    chain.push_back(s.parent);
  }
  const State& base = *states_[chain.back()];
  std::string why;
  letBonusGo(true);
  // Onto the map: Home from the level, or the completion panel's own way home.
  if (level()) {
    std::string w;
    auto home = session_.find(HOME, w);
    if (home && session_.runtime().input().findTapPoint(*home).ok) {
      play(std::string("tap ") + HOME + "\nsettle\n", why);
    } else {
      // The completion panel has a Home of its own.
      play("tap game1.gameMc.congUI.gameCongUI.Homebtn\nsettle\n", why);
    }
  }
  if (level()) return observe(-1, "");
  letBonusGo(true);
  {
    const fs::path file = fs::path(session_.dataDir()) / engine::LevelSave::fileNameFor(levelNumber_);
    const fs::path tmp = file.string() + ".wander";
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(base.record.data()), std::streamsize(base.record.size()));
    out.close();
    std::error_code ec;
    fs::rename(tmp, file, ec);
  }
  ++actions_;
  std::string settled;
  if (!play(reopenScript(), why) || !settle(settled)) {
    if (options_.trace) platform::log::info("wander: no restart of #" + std::to_string(id) + ": " + why);
    return observe(-1, "");
  }
  letBonusGo(true);
  restoreLines_ = homeLines() + settled;
  // The record written is what Home on the base state saves, so where Continue lands is reached
  // from there by Home and Continue.
  int at = observe(base.id, restoreLines_);
  restoreBase_ = base.id;
  restoreWalk_ = restoreLines_;
  // Down the chain again, by the actions that led there.
  for (size_t i = chain.size() - 1; i-- > 0 && at == chain[i + 1];) {
    if (!play(states_[chain[i]]->via, why)) break;
    ++actions_;
    at = observe(at, states_[chain[i]]->via);
    restoreWalk_ += states_[chain[i]]->via;
  }
  return at;
}

void Wanderer::goOnAfterRestore(int id) {
  at_ = id;
  walkFrom_ = -1;
  history_.clear();
  pending_.clear();
  // A state its own record resumes on comes back exactly as Home and Continue from it bring it
  // back, and its walk goes on that way. One reached down a chain from such a state is not the
  // state its own walk left (Continue sets the level up afresh: a challenge offered there is spoilt,
  // a timer begun is gone): the walk goes on from the base, by Home, Continue and the chain.
  if (id < 0 || restoreBase_ < 0 || !resumesOn(restoreBase_)) return;
  if (restoreBase_ == id) {
    pending_ = restoreWalk_;
  } else {
    walkFrom_ = restoreBase_;
    history_ = restoreWalk_;
  }
}

std::set<int> Wanderer::region(int id) const {
  std::set<int> seen = {id};
  std::vector<int> todo = {id};
  while (!todo.empty()) {
    int s = todo.back();
    todo.pop_back();
    for (int n : states_[s]->next)
      if (seen.insert(n).second) todo.push_back(n);
  }
  return seen;
}

std::set<int> Wanderer::reachingEnd() const {
  std::vector<std::vector<int>> back(states_.size());
  std::set<int> good;
  std::vector<int> todo;
  for (const auto& s : states_) {
    for (int n : s->next) back[n].push_back(s->id);
    // The route's states reach the end by the route's own play; nothing else is taken on trust.
    if (s->end || (s->onRoute && routeEnds_)) {
      good.insert(s->id);
      todo.push_back(s->id);
    }
  }
  while (!todo.empty()) {
    int s = todo.back();
    todo.pop_back();
    for (int p : back[s])
      if (good.insert(p).second) todo.push_back(p);
  }
  return good;
}

bool Wanderer::untried(const State& s, const Action& a) {
  auto t = s.tried.find(a.name());
  const int played = t == s.tried.end() ? 0 : t->second;
  if (played < a.tries) return true;
  auto o = s.opens.find(a.name());
  if (o == s.opens.end() || played >= a.tries + int(o->second.size())) return false;
  return std::any_of(o->second.begin(), o->second.end(),
                     [&](const std::string& f) { return !s.tried.count(f); });
}

bool Wanderer::explore(int start, int budget, bool stopOnEnd, int& current) {
  const size_t before = states_.size();
  std::set<int> abandoned;
  int lastState = -1;
  std::set<std::string> lastOffered;
  std::string again;  // the action to play next, on the state it led to
  auto hasUntried = [&](int id) {
    const State& s = *states_[id];
    return !abandoned.count(id) &&
           (!s.expanded ||
            std::any_of(s.actions.begin(), s.actions.end(), [&](const Action& a) { return untried(s, a); }));
  };
  while (true) {
    if (stopOnEnd && reachingEnd().count(start)) return false;
    if (int(states_.size() - before) >= budget) return false;
    if (!hasUntried(current) || (stopOnEnd && !region(start).count(current))) {
      std::vector<int> open;
      for (int id : stopOnEnd ? region(start) : region(0))
        if (hasUntried(id)) open.push_back(id);
      if (open.empty()) {
        // A state left untried because no restart stands on it again keeps its region open.
        for (int id : abandoned)
          if (!stopOnEnd || region(start).count(id)) return false;
        return true;
      }
      // A wander sets out from the route all along it, nearest the route first: each stand of the
      // route is left by each of its actions before the walks away from it go deeper.
      if (!stopOnEnd && options_.nearRouteFirst) {
        int nearest = states_[open.front()]->off;
        for (int id : open) nearest = std::min(nearest, states_[id]->off);
        std::erase_if(open, [&](int id) { return states_[id]->off > nearest; });
      }
      // A search goes first where the route's progress is furthest on: the end is nearest there.
      if (stopOnEnd) {
        int best = -1;
        for (int id : open) best = std::max(best, states_[id]->rank);
        std::erase_if(open, [&](int id) { return states_[id]->rank < best; });
      }
      const int target = open[next() % open.size()];
      current = restore(target);
      goOnAfterRestore(current == target ? target : -1);
      at_ = current;
      if (current != target) {
        // Its record does not bring it back (a view no restart resumes at, a walk that plays out
        // otherwise): what is left untried there stays so, and the region is not called exhausted.
        abandoned.insert(target);
        continue;
      }
    }
    State& s = *states_[current];
    std::set<std::string> names;
    if (!s.end) {
      // What is offered may differ between visits of one state (a panel opened over it, an item
      // view's return): every visit adds what it offers.
      for (const auto& a : offered()) {
        names.insert(a.name());
        if (std::none_of(s.actions.begin(), s.actions.end(),
                         [&](const Action& b) { return b.name() == a.name(); }))
          s.actions.push_back(a);
      }
      s.expanded = true;
    }
    std::vector<size_t> open, opened;
    for (size_t i = 0; i < s.actions.size(); ++i)
      if (untried(s, s.actions[i])) {
        open.push_back(i);
        // What the last action opened on this state (a confirmation, a panel's buttons) is what a
        // player answers next.
        if (current == lastState && names.count(s.actions[i].name()) &&
            !lastOffered.count(s.actions[i].name()))
          opened.push_back(i);
      }
    lastState = current;
    lastOffered = names;
    // A trap just failed is failed again the same way, up to the skip its failures bring.
    bool repeat = false;
    if (!again.empty())
      for (size_t i : open)
        if (s.actions[i].name() == again) {
          open = {i};
          repeat = true;
          break;
        }
    again.clear();
    if (!repeat && !opened.empty()) open = opened;
    if (open.empty()) continue;
    const size_t pick = open[next() % open.size()];
    const Action a = s.actions[pick];
    std::string why;
    const std::string before = s.key;
    const std::string progressBefore = progress();
    const std::vector<int> stripBefore = strip();
    const auto countBefore = moveCount();
    const auto failuresBefore = trapFailures();
    std::string lines;
    progressLine(phase_);
    if (!playAction(a, lines, why)) {
      if (options_.trace) platform::log::info("wander: " + s.label + ": not played: " + why);
      if (stateKey() == before) {
        // Offered on an earlier visit, not now: it comes back when a visit offers it again.
        s.actions.erase(s.actions.begin() + long(pick));
        continue;
      }
      // Played in part: where it stopped is a state too, and its walk stops at the same line.
      ++s.tried[a.name()];
      current = arrive(current, lines);
      find("stuck", why, current);
      continue;
    }
    ++s.tried[a.name()];
    ++actions_;
    // Some presses follow their first at once, as a hurried player's do.
    if (!a.repeatPath.empty() && int(next() % 100) < options_.fastPercent) {
      const std::string again = "frames " + std::to_string(1 + next() % 3) + "\ntap " + a.repeatPath + "\n";
      std::string w;
      if (session_.expectTappable(a.repeatPath, true) && play(again, w)) lines += again;
    }
    Outcome settled = settle(lines);
    const int from = current;
    const std::string via = pending_ + lines;
    current = arrive(from, lines);
    if (options_.trace)
      platform::log::info("wander: " + s.label + " -> " + states_[current]->label + " #" +
                          std::to_string(current) + ": " + lines.substr(0, lines.find('\n')));
    // An ending plays on by itself as long as it lasts.
    if (!settled && !states_[current]->end) find("stuck", settled.message, current);
    if (current == from)
      for (const auto& b : offered())
        if (!names.count(b.name())) states_[from]->opens[a.name()].insert(b.name());
    const std::string& script = a.script;
    // A drop that uses its item up gives something for it: a flag, a move, an item.
    if (script.rfind("drag item:", 0) == 0 && level() && progress() == progressBefore) {
      const int item = std::atoi(script.c_str() + 10);
      const auto now = strip();
      if (std::count(stripBefore.begin(), stripBefore.end(), item) > std::count(now.begin(), now.end(), item))
        find("drop",
             "item " + std::to_string(item) + " was used up on " + states_[from]->label +
                 " and nothing came of it",
             current);
    }
    // A trap's skip, pressed where it shows, passes the trap or at least leaves its view.
    if (auto* l = level(); l && current == from)
      for (const auto& [key, t] : l->arms().traps.all())
        if (t.view == states_[from]->label &&
            script == "tap " + std::string(LEVEL) + "." + t.skipButton + "\n")
          find("skip", "the skip " + t.skipButton + " of the trap on " + t.view + " changed nothing",
               current);
    checkInvariants(current, lines);
    checkMoveCount(countBefore, current, lines);
    if (auto* l = level(); l && current != from)
      for (const auto& [key, n] : trapFailures()) {
        const auto& t = l->arms().traps.all().at(key);
        auto was = failuresBefore.find(key);
        if (t.view != states_[current]->label || !t.hasSkip || was == failuresBefore.end() ||
            n <= was->second)
          continue;
        if (n >= t.skipFrom) {
          again = "tap " + std::string(LEVEL) + "." + t.skipButton + "\n";
          continue;
        }
        // What failed it since the state last changed (a step, then the wait a blade comes in).
        State& failed = *states_[current];
        if (std::none_of(failed.actions.begin(), failed.actions.end(),
                         [&](const Action& b) { return b.name() == via; }))
          failed.actions.push_back({via, ""});
        again = via;
      }
  }
}

std::map<std::string, int> Wanderer::trapFailures() const {
  std::map<std::string, int> out;
  if (auto* l = level())
    for (const auto& [key, t] : l->arms().traps.all()) out[key] = l->arms().traps.failures(key);
  return out;
}

bool Wanderer::playAction(const Action& a, std::string& lines, std::string& why) {
  const std::string script = a.lock.empty() ? a.script : codeLines(a.lock);
  lines = script;
  if (!play(script, why)) return false;
  if (a.onLabel.empty()) return true;
  // A fresh start of the view first; what needs the view plays only where it came back to it.
  if (!settle(lines) || !level() || currentLabel() != a.onLabel) return true;
  lines += a.then;
  return play(a.then, why);
}

Outcome Wanderer::settle(std::string& lines) {
  offered_.reset();
  Outcome o = session_.settle();
  if (o) {
    lines += "settle\n";
    letBonusGo(false);
    return o;
  }
  auto* l = level();
  const std::string label = currentLabel();
  if (l && std::count(l->storyLabels().begin(), l->storyLabels().end(), label)) {
    // A story plays on to the label it leads to, as the route waits for it by that label.
    constexpr int64_t STORY_LIMIT_MS = 300000;
    session_.advanceUntil([&] { return !level() || currentLabel() != label; }, STORY_LIMIT_MS);
    if (!level())
      lines += "wait-until . label Levels within " + std::to_string(STORY_LIMIT_MS) + "\n";
    else if (currentLabel() != label)
      lines += std::string("wait-until ") + LEVEL + " label " + currentLabel() + " within " +
               std::to_string(STORY_LIMIT_MS) + "\n";
    else
      return Outcome::failure("the story on " + label + " did not end in " +
                              std::to_string(STORY_LIMIT_MS / 1000) + " s");
    o = session_.settle();
    if (o) lines += "settle\n";
    return o;
  }
  // Nothing but a timer to come while input is on: a trap's or a hazard's cycle runs, which the
  // route waits for by its window, not to its end. The time settle gave it is a wait.
  const std::string head =
      "not settled after " + std::to_string(app::Session::SETTLE_LIMIT_MS / 1000) + " s: ";
  const std::string rest = o.message.rfind(head, 0) == 0 ? o.message.substr(head.size()) : "";
  if (l && rest.rfind("a timer is due in ", 0) == 0 && rest.find(", ") == std::string::npos) {
    lines += "wait " + std::to_string(app::Session::SETTLE_LIMIT_MS) + "\n";
    return Outcome::success();
  }
  return o;
}

void Wanderer::progressLine(const std::string& phase, bool force) {
  if (!options_.progress) return;
  const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count();
  if (!force && now - lastProgressMs_ < 2000) return;
  lastProgressMs_ = now;
  options_.progress(
      "level " + std::to_string(levelNumber_) + ": " + phase + ": " + std::to_string(states_.size()) +
      " states (" + std::to_string(states_.size() - route_.size()) + " off the route), " +
      std::to_string(actions_) + " actions, " + std::to_string(report_.findings.size()) + " finding(s)");
}

std::string Wanderer::lostItem(const State& s) const {
  auto* l = level();
  // Standing in a close-up, or in an item view opened there, its items are still at hand.
  if (!l || !routeEnds_ || route_.empty() || (s.label.rfind("zoom", 0) != 0 && s.label.rfind("main", 0) != 0))
    return "";
  const auto& kept = l->options().keptItems;
  auto holds = [&](const std::string& flag) {
    auto it = s.facts.find(flag);
    return it != s.facts.end() && it->second == "T";
  };
  for (size_t i = 1; i < route_.size(); ++i) {
    const State& r = *states_[route_[i]];
    const State& prev = *states_[route_[i - 1]];
    for (int f : r.items) {
      if (prev.items.count(f) || s.items.count(f) || std::count(kept.begin(), kept.end(), f)) continue;
      // Taken here: the entries the route gained with it say so.
      bool taken = true;
      for (const auto& [k, v] : r.facts)
        if (auto it = prev.facts.find(k);
            (it == prev.facts.end() || it->second != v) && s.facts.count(k) && s.facts.at(k) == v)
          continue;
        else if (it == prev.facts.end() || it->second != v)
          taken = false;
      // Its own pick-up's flag says so too, whatever else the route gained with it.
      if (auto row = l->views().rows().find(r.label); row != l->views().rows().end())
        for (const auto& p : row->second.pickUps)
          if (p.item == f && !p.flag.empty() && holds(p.flag)) taken = true;
      if (taken) continue;
      // Used up later on the route: it is needed.
      const State& last = *states_[route_.back()];
      if (r.label.rfind("zoom", 0) != 0 || r.label == s.label || (last.items.count(f) && !last.end)) continue;
      for (const auto& [label, row] : l->views().rows()) {
        bool shownAgain = false;
        for (const auto& t : row.showWhen) shownAgain |= t.path == r.label;
        for (const auto& e : l->views().nav.options.extras) shownAgain |= e.to == r.label;
        if (shownAgain) continue;
        for (const auto& t : row.hideWhen) {
          if (t.path != r.label || t.when.empty() || t.when.find_first_of("!|") != std::string::npos)
            continue;
          bool all = true;
          for (const auto& flag : engine::condFlags(t.when)) all = all && holds(flag);
          if (all)
            return "item " + std::to_string(f) + ", still needed, lies in " + r.label + ", which " + label +
                   " hides for good once " + t.when;
        }
      }
    }
  }
  return "";
}

bool Wanderer::lostFrom(int id, const std::set<int>& good, std::set<int>& dead) {
  const std::string lost = lostItem(*states_[id]);
  if (lost.empty()) return false;
  for (int r : region(id))
    if (!good.count(r) && !lostItem(*states_[r]).empty()) dead.insert(r);
  find("dead end", "no way to the end from " + states_[id]->label + ": " + lost, id);
  return true;
}

bool Wanderer::followRoute(int id, int budget, int& current) {
  if (!routeEnds_ || routeWalk_.empty()) return false;
  const State& s = *states_[id];
  // The last stand of the route on this view whose progress the state holds.
  int k = -1;
  for (size_t i = 0; i < routeWalk_.size(); ++i) {
    const State& r = *states_[routeWalk_[i].first];
    if (r.label == s.label && holdsAll(s, r)) k = int(i);
  }
  if (k < 0) return false;
  current = restore(id);
  if (current != id) return false;
  goOnAfterRestore(id);
  std::set<int> good = reachingEnd();
  const size_t before = states_.size();
  for (size_t i = size_t(k) + 1; i < routeWalk_.size(); ++i) {
    if (good.count(current) || states_[current]->end) break;
    if (int(states_.size() - before) >= budget) break;
    progressLine(phase_);
    const std::string& lines = routeWalk_[i].second;
    std::string why;
    const std::string keyBefore = states_[current]->key;
    if (!play(lines, why)) {
      // Where the route's lines no longer play, what was reached is a state of its own.
      if (stateKey() != keyBefore) current = arrive(current, lines);
      break;
    }
    ++actions_;
    current = arrive(current, lines);
    checkInvariants(current, lines);
  }
  return reachingEnd().count(id) > 0;
}

void Wanderer::find(const std::string& kind, const std::string& what, int id, const std::string& extra) {
  if (!reported_.insert(kind + ": " + what).second) return;
  std::string head;
  for (const auto& [k, v] : params()) head += "set " + k + " " + v + "\n";
  // On the state just reached, the presses that kept it as it was are part of the way there (from
  // where they set out).
  const bool standing = id == at_;
  const std::string since = standing ? (walkFrom_ >= 0 ? history_ : "") + pending_ : "";
  const int from = standing && walkFrom_ >= 0 ? walkFrom_ : id;
  // A walk that sets out along the route starts where the route's walkthrough does.
  int root = from;
  while (states_[root]->parent >= 0) root = states_[root]->parent;
  const std::string prelude = states_[root]->onRoute ? "" : options_.prelude;
  report_.findings.push_back({kind, what, head + prelude + walkTo(from) + since + extra});
}

std::string Wanderer::walkTo(int id) const {
  std::vector<const State*> chain;
  for (int s = id; s >= 0; s = states_[s]->parent) chain.push_back(states_[s].get());
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) out += (*it)->via;
  return out;
}

std::optional<Wanderer::MoveCount> Wanderer::moveCount() const {
  auto* l = level();
  if (!l) return std::nullopt;
  const auto& ch = l->challenges();
  if (ch.kindShown() != engine::ChallengeKind::Moves || !ch.running()) return std::nullopt;
  const auto* p = l->arms().skip.puzzleOnView(currentLabel());
  const auto* board = p ? l->arms().skip.board(p->k) : nullptr;
  auto counter = std::dynamic_pointer_cast<platform::TextField>(l->timeline().findQuiet("chtimeText"));
  if (!board || !counter) return std::nullopt;
  const std::string& t = counter->text();
  int n = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return MoveCount{board, board->moves(), n};
}

void Wanderer::checkMoveCount(const std::optional<MoveCount>& before, int id, const std::string& lines) {
  const auto now = moveCount();
  // A board set up afresh (a reset, a new arrival) counts from its own start again.
  if (!before || !now || now->board != before->board) return;
  // An included way's presses are not counted here.
  bool included = false;
  const int presses = pressCount(lines, {"tap", "drag", "press"}, &included);
  if (included) return;
  if (const std::string fault = miscounted(*before, *now, presses); !fault.empty())
    find("counter", "the move counter on " + currentLabel() + " " + fault, id);
}

std::string Wanderer::miscounted(const MoveCount& before, const MoveCount& now, int presses) {
  // A reset sets the board up afresh, its moves back to its start: the moves spent stay spent on
  // the counter, which only a move takes from.
  if (now.moves < before.moves) return "";
  const int made = now.moves - before.moves, counted = before.shown - now.shown;
  if (counted == made && made <= presses) return "";
  return "went from " + std::to_string(before.shown) + " to " + std::to_string(now.shown) +
         " while its board counted " + std::to_string(made) + " move(s) for " + std::to_string(presses) +
         " press(es)";
}

void Wanderer::checkInvariants(int id, const std::string& lines) {
  auto* l = level();
  const State& s = *states_[id];
  if (!l && !s.end) find("left", "the level was left by " + lines.substr(0, lines.find('\n')), id);
  if (!l || s.end) return;
  const std::string label = currentLabel();
  const auto& opt = l->options();

  // The strip: every item still has a target that takes it, or its level keeps it on purpose.
  for (int k = 1; k <= opt.slotCount; ++k) {
    auto rec = l->sharedobj.inven(k);
    if (!rec || !rec->placed) continue;
    const int f = rec->frame;
    if (std::count(opt.keptItems.begin(), opt.keptItems.end(), f) || l->views().examineFor(f)) continue;
    bool taken = false;
    for (const auto& r : l->views().drops.rules)
      if (std::count(r.items.begin(), r.items.end(), f) &&
          (!r.testFlag || r.flag.empty() || !l->sharedobj.flag(r.flag)))
        taken = true;
    for (const auto& t : l->views().drops.sockets)
      for (const auto& sock : t.sockets) {
        const auto& accepts = sock.items.empty() ? t.items : sock.items;
        if (std::count(accepts.begin(), accepts.end(), f) && !l->sharedobj.flag(sock.flag)) taken = true;
      }
    if (!taken) find("item", "item " + std::to_string(f) + " stays in the strip and no target takes it", id);
    // A target of this view that would take the item now is shown to be dropped on.
    for (const auto& r : l->views().drops.rules) {
      if (r.view != label || !std::count(r.items.begin(), r.items.end(), f) || !l->views().holds(r.guard) ||
          (r.testFlag && !r.flag.empty() && l->sharedobj.flag(r.flag)))
        continue;
      std::string w;
      auto target = session_.find(std::string(LEVEL) + "." + r.target, w);
      if (target && !shown(*target))
        find("item",
             "item " + std::to_string(f) + " waits for " + r.target + " on " + label + ", which is hidden",
             id);
    }
  }

  // The strip shows what the record keeps in it: an item does not leave it, or stay, unrecorded
  // (an item view shows its own item instead of its slot).
  if (options_.checkStrip && (label.rfind("main", 0) == 0 || label.rfind("zoom", 0) == 0)) {
    std::string w;
    auto container = session_.find(std::string(LEVEL) + ".mcContent.mcContainer", w);
    for (int k = 1; container && shown(*container) && k <= opt.slotCount; ++k) {
      auto rec = l->sharedobj.inven(k);
      auto slot = session_.find(std::string(LEVEL) + ".mcContent.mcContainer.i" + std::to_string(k), w);
      const auto* clip = slot ? slot->asClip() : nullptr;
      if (!clip) continue;
      const bool kept = rec && rec->placed;
      if (kept && !clip->visible())
        find("strip",
             "item " + std::to_string(rec->frame) + " left the strip on " + label +
                 " while the record keeps it there",
             id);
      else if (!kept && clip->visible() && clip->currentFrame() > 1 && l->views().strip.itemOf(k))
        find("strip",
             "item " + std::to_string(clip->currentFrame()) + " shows in the strip on " + label +
                 " while the record holds no item there",
             id);
    }
  }

  // No counter shown below zero.
  std::string why;
  auto mc = session_.find(LEVEL, why);
  std::vector<const DisplayObject*> todo = {mc.get()};
  while (mc && !todo.empty()) {
    const DisplayObject* o = todo.back();
    todo.pop_back();
    if (!o->visible()) continue;
    if (const auto* c = o->asContainer())
      for (const auto& ch : c->children()) todo.push_back(ch.get());
    const auto* tf = dynamic_cast<const platform::TextField*>(o);
    if (!tf || tf->text().size() < 2 || tf->text()[0] != '-') continue;
    int n = 0;
    const std::string& t = tf->text();
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (ec == std::errc() && p == t.data() + t.size() && n < 0)
      find("counter", o->path() + " shows " + t + " on " + label, id);
  }

  // No place hidden with its room's painting.
  if (Outcome kept = session_.expectPaintingsKept(); !kept)
    find("painting", kept.message + " on " + label, id);

  // No skip panel of another view left on screen.
  if (int k = l->arms().skip.openedFor(); k != 0)
    if (const auto* p = l->arms().skip.puzzle(k); p && p->view != label)
      find("panel", "the skip panel of " + p->view + " stands on " + label, id);

  // A play view has a way out while input is on: something to press besides the play bar.
  if (isPlayView(label) && session_.content()->inputUnlocked().value_or(true) &&
      !std::count(opt.finalLabels.begin(), opt.finalLabels.end(), label)) {
    bool way = false;
    const std::string home = homeLines();
    for (const auto& a : offered())
      if (a.name() != home && a.script.rfind("wait ", 0) != 0) way = true;
    if (!way) find("no way out", label + " offers nothing to do but Home and waiting", id);
  }

  // After Home the save reads back whole and holds the game.
  if (lines.find(HOME) != std::string::npos) {
    const fs::path file = fs::path(session_.dataDir()) / engine::LevelSave::fileNameFor(levelNumber_);
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto dec = platform::amf::decode(bytes);
    auto obj = dec.ok() ? dec.value.object() : nullptr;
    if (!obj || !obj->has(engine::LevelSave::SAVED))
      find("save", "the save read after Home " + (dec.ok() ? std::string("holds no game") : dec.error), id);
  }
}

WanderReport Wanderer::run() {
  report_ = {};
  if (options_.route && states_.empty()) addRoute(*options_.route);
  int current = observe(-1, "");
  std::string settled;
  settle(settled);
  phase_ = "wandering";
  progressLine(phase_, true);
  explore(0, options_.maxStates, false, current);

  // Every state the graph does not lead to the end from is tried deepest first: by the rest of
  // the route where it holds all the route held on its view, then by a search of its own region.
  // A region used up without an end is a dead end; one the bound runs out in stays open.
  std::set<int> unresolved, dead;
  std::set<int> good = reachingEnd();
  const int last = int(states_.size()) - 1;
  for (int id = last; id >= 0; --id) {
    // A state off the level (left otherwise than by its end) is a finding of its own.
    if (good.count(id) || dead.count(id) || states_[id]->end || states_[id]->record.empty()) continue;
    phase_ = "proving #" + std::to_string(last - id + 1) + " of " + std::to_string(last + 1);
    progressLine(phase_);
    if (lostFrom(id, good, dead)) continue;
    const std::set<int> reg = region(id);
    if (std::any_of(reg.begin(), reg.end(), [&](int r) { return unresolved.count(r) > 0; })) {
      unresolved.insert(id);
      continue;
    }
    if (states_[id]->ahead && followRoute(id, options_.searchStates, current)) {
      ++report_.followed;
      good = reachingEnd();
      continue;
    }
    good = reachingEnd();
    if (good.count(id)) continue;
    const bool exhausted = explore(id, options_.searchStates, true, current);
    good = reachingEnd();
    if (good.count(id)) continue;
    if (!exhausted) {
      unresolved.insert(id);
      continue;
    }
    // A trap is passed by timed play the wanderer does not master, and an entry the record keeps
    // no trace of by an order it does not know: a region that holds one still to pass stays open.
    const auto reg2 = region(id);
    if (std::any_of(reg2.begin(), reg2.end(), [&](int r) { return trapAhead(r) || entryAhead(r); })) {
      unresolved.insert(id);
      continue;
    }
    for (int r : reg2) {
      dead.insert(r);
      if (options_.trace)
        platform::log::info("wander: dead #" + std::to_string(r) + " " + states_[r]->label + " (" +
                            std::to_string(states_[r]->actions.size()) + " actions) " + states_[r]->key);
    }
    find("dead end",
         "no way to the end from " + states_[id]->label + " (" + std::to_string(reg2.size()) +
             " state(s) reachable from there, none on the end)",
         id);
  }
  // States first met by the searches above are judged too, by what they have lost (which asks
  // for no search of their own): a search's bound may end before it shows such a region closed.
  good = reachingEnd();
  for (int id = last + 1; id < int(states_.size()); ++id)
    if (!good.count(id) && !dead.count(id) && !states_[id]->end && !states_[id]->record.empty())
      lostFrom(id, good, dead);
  good = reachingEnd();
  report_.states = int(states_.size());
  report_.actions = actions_;
  report_.reachEnd = int(good.size());
  report_.onRoute = int(route_.size());
  report_.offRoute = report_.states - report_.onRoute;
  report_.unresolved = int(std::count_if(states_.begin(), states_.end(), [&](const auto& s) {
    return !good.count(s->id) && !dead.count(s->id);
  }));
  progressLine("done", true);
  return report_;
}

}  // namespace app
