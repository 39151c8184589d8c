#include "engine/views/views.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/arms/arms.h"
#include "engine/challenge/challenge_set.h"
#include "engine/level_api.h"
#include "engine/level_save.h"
#include "platform/core/log.h"

namespace engine {

namespace {
constexpr const char* STATE_KEY = "engine.state";
constexpr const char* STAGE_KEY = "engine.viewStage";
constexpr const char* WAITING_KEY = "engine.waitingTap";

void moveTo(platform::Clip& clip, const At& at) {
  if (!at.label.empty()) {
    clip.goTo(at.label);
  } else if (at.frame != 0) {
    clip.goTo(at.frameOn(clip));
  }
}
}  // namespace

Views::Views(LevelApi& level, arms::Arms& arms, ChallengeSet& challenges)
    : strip(level),
      pickUps(level, strip),
      drops(level, *this),
      nav(level, *this),
      level_(level),
      arms_(arms),
      challenges_(challenges) {
  strip.onPress = [this](int k) { drops.downFun(k); };
  strip.onKeptRelease = [this] { drops.upFun(); };
  strip.onRearranged = [this] { nav.syncLastobj(); };
  // A pick-up taken on the view may spend the clip its row locks (a box taken from a scene's copy
  // of a close-up's clip): the lock goes on at once, not only at the next arrival.
  strip.onKeySet = [this](const std::string&) {
    auto it = rows_.find(level_.timeline().currentLabel());
    if (it != rows_.end() && holds(it->second.lockWhen)) applyLock(it->second);
  };
  level_.onStopPlay([this] { stopPlay(); });
  // The back button of both challenge close-ups asks the leave question while a challenge runs.
  challenges_.onRow = [this](const ChallengeRow& row) {
    nav.options.challengeViews.clear();
    for (const auto* v : {&row.timedView, &row.moveView}) {
      if (!v->empty()) nav.options.challengeViews.push_back(*v);
    }
    nav.options.challengeRunning = [this] { return challenges_.running(); };
  };
}

void Views::waitAlways(const std::string& view, const std::string& clip) {
  waiting.push_back({view, clip, [] { return true; }});
}

void Views::waitUntilFlag(const std::string& view, const std::string& clip, const std::string& flag) {
  waiting.push_back({view, clip, [this, flag] { return !level_.save().flag(flag); }, flag});
}

void Views::takesRowUntilFlag(const std::string& view, const std::string& row, const std::string& flag) {
  takesRows_.push_back({view, row, flag});
}

bool Views::holds(const std::string& cond) const {
  return condHolds(level_.save(), cond);
}

const ExamineItem* Views::examineFor(int item) const {
  for (const auto& ex : examine)
    if (ex.item == item) return &ex;
  return nullptr;
}

void Views::applyReconsume() {
  for (const auto& r : reconsume)
    if (holds(r.when) && strip.slotWithItem(r.item)) strip.visiblefalse(r.item);
}

void Views::addRows(std::vector<ViewRow> rows) {
  for (auto& row : rows) {
    const std::string label = row.label;
    const ViewKind kind = row.kind;
    rows_[label] = std::move(row);
    level_.addLabel(label, kind, [this, label] {
      auto it = rows_.find(label);
      if (it != rows_.end()) enterRow(it->second);
    });
  }
}

void Views::startPlay() {
  strip.ScrollbarContentExampleView();
  strip.hideinventary();
  drops.armStage();
  nav.attach();
  applyReconsume();
  level_.runtime().stage().on(
      "click", WAITING_KEY, [this](platform::Event& ev) { answerWaitingTap(ev); }, level_.owner());
}

void Views::stopPlay() {
  endViewScope();
  for (int k = 1; k <= strip.slotCount(); ++k)
    if (auto s = strip.slot(k)) s->off("press", "engine.strip");
  drops.disarmStage();
  nav.detach();
  level_.runtime().stage().off("click", WAITING_KEY);
}

void Views::answerWaitingTap(const platform::Event& ev) {
  auto& tl = level_.timeline();
  const std::string here = tl.currentLabel();
  // From what was tapped up to the timeline: the first thing on the way that answers taps of its
  // own took this one.
  std::vector<const platform::DisplayObject*> chain;
  for (const auto* o = ev.target; o && o != &tl; o = o->parent()) chain.push_back(o);
  if (chain.empty() || chain.back()->parent() != &tl) return;
  for (size_t i = 0; i < chain.size(); ++i) {
    const auto* o = chain[i];
    if (o->hasListeners("click") || o->hasListeners("press") || o->hasListeners("release")) return;
    std::string path;
    for (size_t j = chain.size(); j-- > i;) path += (path.empty() ? "" : ".") + chain[j]->name();
    // The item it waits for already in the bag: its sign says to drag it there, where the
    // waiting sign names the room it is found in and sent the player looking for what they held.
    const auto waitingHere = std::find_if(waiting.begin(), waiting.end(), [&](const Waiting& w) {
      return w.view == here && w.clip == path && w.waits && w.waits();
    });
    const bool held = drops.waitsForHeldItem(path) ||
                      (waitingHere != waiting.end() && drops.holdsItemTakenUnder(waitingHere->itemsOf));
    if (held && tl.findQuiet(path + HELD_SIGN)) {
      arms::showSignFor(level_, path + HELD_SIGN, REFUSED_MS);
      return;
    }
    const bool waits = drops.waitsForItem(path) || doorShut(path) || waitingHere != waiting.end();
    if (waits) {
      if (auto sign = tl.findQuiet(path + WAITING_SIGN)) drops.nameRoomsLeft(*sign, path);
      arms::showSignFor(level_, path + WAITING_SIGN, REFUSED_MS);
      return;
    }
  }
}

bool Views::doorShut(const std::string& path) const {
  const std::string here = level_.timeline().currentLabel();
  for (const auto& d : arms_.doors.doors())
    if (d.view == here && d.clip == path && (d.flag.empty() || !level_.save().flag(d.flag)))
      return !d.tapped || !holds(d.when);
  return false;
}

uint64_t Views::whileShown(int everyMs, std::function<void()> fn) {
  auto id = level_.runtime().interval(level_.owner(), everyMs, std::move(fn));
  viewTimers_.push_back(id);
  return id;
}

uint64_t Views::watchWhileShown(int everyMs, std::function<void()> fn) {
  fn();
  return whileShown(everyMs, std::move(fn));
}

uint64_t Views::laterWhileShown(int ms, std::function<void()> fn) {
  // A wait that has fired leaves the list, so a view shown for long does not collect them.
  auto self = std::make_shared<uint64_t>(0);
  auto id = level_.runtime().timeout(level_.owner(), ms, [this, self, fn = std::move(fn)] {
    auto it = std::find(viewTimers_.begin(), viewTimers_.end(), *self);
    if (it != viewTimers_.end()) viewTimers_.erase(it);
    fn();
  });
  *self = id;
  viewTimers_.push_back(id);
  return id;
}

uint64_t Views::eachFrameWhileShown(std::function<void()> fn) {
  auto id = level_.runtime().onEnterFrame(level_.owner(), std::move(fn));
  viewFrames_.push_back(id);
  return id;
}

void Views::endEachFrame(uint64_t id) {
  auto it = std::find(viewFrames_.begin(), viewFrames_.end(), id);
  if (it == viewFrames_.end()) return;
  viewFrames_.erase(it);
  level_.runtime().removeEnterFrame(id);
}

void Views::onStageWhileShown(const std::string& type, std::function<void()> fn) {
  const std::string key = STAGE_KEY + std::to_string(stageTypes_.size());
  level_.runtime().stage().on(
      type, key, [fn = std::move(fn)](platform::Event&) { fn(); }, level_.owner());
  stageTypes_.push_back(type);
}

void Views::endViewScope() {
  auto& rt = level_.runtime();
  for (auto id : viewTimers_) rt.clear(id);
  viewTimers_.clear();
  for (auto id : viewFrames_) rt.removeEnterFrame(id);
  viewFrames_.clear();
  for (size_t i = 0; i < stageTypes_.size(); ++i)
    rt.stage().off(stageTypes_[i], STAGE_KEY + std::to_string(i));
  stageTypes_.clear();
}

void Views::arrival(const std::string& label) {
  endViewScope();
  nav.arrival(label);
  if (!rows_.count(label)) bindMachines(label);
  watchViewRows(label);
}

namespace {

// The entries of `all` that stand on the view `label`.
template <typename Row>
std::vector<Row> onView(const std::vector<Row>& all, const std::string& label) {
  std::vector<Row> out;
  for (const auto& r : all)
    if (r.view == label) out.push_back(r);
  return out;
}

}  // namespace

void Views::watchViewRows(const std::string& label) {
  // Often enough that a seal follows a reward taken in view, and a row an item taken or let go,
  // seldom enough to cost nothing.
  static constexpr int VIEW_POLL_MS = 100;
  const auto seals = onView(doneSeals, label);
  const auto takes = onView(takesRows_, label);
  if (seals.empty() && takes.empty()) return;
  watchWhileShown(VIEW_POLL_MS, [this, seals, takes] {
    auto& tl = level_.timeline();
    for (const auto& s : seals) setVisible(tl.findQuiet(s.mark), holds(s.when));
    for (const auto& r : takes) {
      const bool waits = !level_.save().flag(r.flag);
      auto held = tl.findQuiet(r.row + HELD_SIGN);
      const bool holding = waits && held && drops.holdsItemTakenUnder(r.flag);
      setVisible(tl.findQuiet(r.row), waits && !holding);
      setVisible(held, holding);
    }
  });
}

void Views::bindMachines(const std::string& label) {
  arms_.bindView(label);
  challenges_.arrive();
  drops.showFilledSockets(label);
  dimUnarmed(label);
}

void Views::dimUnarmed(const std::string& label) {
  auto& tl = level_.timeline();
  for (const auto& [name, row] : arms_.puzzles.rows()) {
    // The panel on its close-up, or its copy where a scene shows it: both wait alike.
    auto clip = tl.child(name);
    if (!clip) continue;
    // Where its code is shown, once the wait is over, until it is solved.
    std::weak_ptr<platform::DisplayObject> where = tl.child(name + WHERE_SIGN);
    const std::string solved = row.solved;
    // Solved in view, the panel opens: what it said of its code goes with it, whether the engine
    // or the level's own code (a panel it arms itself) showed that.
    if (row.view == label && !where.expired())
      whileShown(100, [this, where, solved] {
        if (auto w = where.lock(); w && w->visible() && holds(solved)) w->setVisible(false);
      });
    const std::string& clue = arms::armingClue(row);
    if (clue.empty()) continue;
    // The art's sign beside the panel that says what it waits for, shown exactly while it waits:
    // dimmed alone, a panel reads as locked away for good.
    std::weak_ptr<platform::DisplayObject> sign = tl.child(name + UNARMED_SIGN);
    // A lock's button on its close-up waits with it: a bright button by a dimmed panel read as
    // the one thing there to press.
    std::weak_ptr<platform::DisplayObject> button;
    if (row.lock && !row.lock->Llockname.empty() && row.view == label) button = tl.child(row.lock->Llockname);
    // Veiled, not faded: through a faded panel the room showed, its wheels' digits dark on the
    // wall behind, and the lock read as broken rather than waiting.
    auto showArmed = [this, sign, where, solved, button](platform::DisplayObject& c, bool armed) {
      c.setVeil(armed ? 0 : UNARMED_VEIL);
      if (auto s = sign.lock()) s->setVisible(!armed);
      if (auto s = where.lock()) s->setVisible(armed && !holds(solved));
      if (auto b = button.lock()) b->setVeil(armed ? 0 : UNARMED_VEIL);
    };
    if (level_.save().flag(clue)) {
      showArmed(*clip, true);
      continue;
    }
    showArmed(*clip, false);
    // The clue may be found while the panel is in view (a paper on the same close-up). A scene's
    // copy waits for the next arrival: its clue lies in another view, and a still scene keeps
    // nothing due (the window sleeps).
    if (row.view != label) continue;
    std::weak_ptr<platform::DisplayObject> weak = clip;
    whileShown(100, [this, weak, clue, showArmed] {
      auto c = weak.lock();
      if (c && level_.save().flag(clue) && c->veil() != 0) showArmed(*c, true);
    });
  }
}

void Views::bindState(const StateClip& s) {
  auto clip = std::dynamic_pointer_cast<platform::Clip>(level_.timeline().findQuiet(s.path));
  if (!clip) return;
  const std::string flag = s.flag;
  const At at = s.at;
  clip->bindFrame(1, STATE_KEY, [this, flag, at](platform::Clip& c) {
    c.stop();
    if (!level_.save().flag(flag)) return;
    moveTo(c, at);
    c.stop();
  });
  const bool release = s.releaseAtEnd;
  clip->bindFrame(clip->totalFrames(), STATE_KEY + std::string(".end"), [this, release](platform::Clip& c) {
    c.stop();
    if (release) level_.enabletrue();
  });
}

void Views::socketFilled(const std::string& view, const std::string& flag) {
  auto& tl = level_.timeline();
  auto row = rows_.find(view);
  if (row == rows_.end() || tl.currentLabel() != view) return;
  for (const auto& h : row->second.hints)
    if (!h.hiddenBy.empty() && h.hiddenBy == flag)
      if (auto o = tl.findQuiet(h.path)) o->setVisible(false);
}

void Views::applyLock(const ViewRow& row) {
  if (row.lockClip.empty()) return;
  auto o = level_.timeline().findQuiet(row.lockClip);
  if (!o) return;
  const bool locked = holds(row.lockWhen);
  o->setInputEnabled(!locked);
  if (auto* box = o->asContainer()) box->setChildrenInput(!locked);
}

bool Views::shownInRoom(const std::string& spot) const {
  auto own = rows_.find(spot);
  if (own == rows_.end()) return true;
  auto room = rows_.find(own->second.back);
  if (room == rows_.end()) return true;
  // As the room's arrival applies them: its hides, then its shows.
  bool shown = true;
  for (const auto& t : room->second.hideWhen)
    if (t.path == spot) shown = !holds(t.when);
  for (const auto& t : room->second.showWhen)
    if (t.path == spot) shown = holds(t.when);
  return shown;
}

void Views::enterRow(const ViewRow& row) {
  auto& tl = level_.timeline();
  const std::string label = row.label;
  for (const auto& r : row.relays) {
    if (!holds(r.when) || !tl.hasLabel(r.to)) continue;
    if (r.delayMs <= 0) {
      tl.goTo(r.to);
      return;
    }
    level_.later(r.delayMs, "", [this, label, r](platform::DisplayObject&) {
      auto& t = level_.timeline();
      if (r.recheck && t.currentLabel() != label) return;
      t.goTo(r.to);
      t.stop();
    });
    break;
  }
  if (!row.back.empty()) level_.backFrame = row.back;
  for (const auto& f : row.sets)
    if (holds(f.when)) level_.save().set(f.flag);
  auto find = [&tl](const std::string& path) { return tl.findQuiet(path); };
  for (const auto& t : row.hideWhen)
    if (auto o = find(t.path)) o->setVisible(!holds(t.when));
  for (const auto& t : row.showWhen)
    if (auto o = find(t.path)) o->setVisible(holds(t.when));
  for (const auto& spot : row.spotsAsInRoom)
    if (auto o = find(spot)) o->setVisible(shownInRoom(spot));
  for (const auto& f : row.frames) {
    auto o = find(f.path);
    if (auto* c = o ? o->asClip() : nullptr) moveTo(*c, holds(f.when) ? f.ifSet : f.otherwise);
  }
  for (const auto& h : row.hints)
    if (auto o = find(h.path)) o->setVisible(holds(h.when));
  for (const auto& p : row.pickUps) {
    auto o = find(p.path);
    if (!o) continue;
    if (!p.flag.empty() && level_.save().flag(p.flag)) {
      o->setVisible(false);
    } else if (holds(p.when)) {
      pickUps.arm(o, p.item, p.flag);
    }
  }
  applyLock(row);
  for (const auto& st : row.states) bindState(st);
  for (const auto& c : row.checks)
    if (c.fn) whileShown(c.everyMs, c.fn);
  bindMachines(label);
  if (row.handler && tl.currentLabel() == label) row.handler();
  if (tl.currentLabel() == label) {
    showWayFaces();
    showSpentMarks();
  }
}

namespace {

// Each child of `tl` named `<base><suffix>`, with the child named `<base>` (null when there is none).
template <typename Fn>
void forEachMarked(platform::Clip& tl, std::string_view suffix, Fn&& fn) {
  for (const auto& c : tl.children()) {
    const std::string& n = c->name();
    if (n.size() <= suffix.size() || n.compare(n.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    fn(c, tl.child(n.substr(0, n.size() - suffix.size())));
  }
}

}  // namespace

// A way's face, the room it names drawn over it as `<way>_to`, shows while the way does, on
// arrival and whenever code hides or shows the way later: a way hidden leaves no name behind.
void Views::showWayFaces() {
  forEachMarked(level_.timeline(), "_to", [](const auto& face, const auto& way) {
    if (!way) return;
    face->setVisible(way->visible());
    way->setVisibleWith(face);
  });
}

// A hot-spot whose business is done is hidden, yet its object stays drawn: the package may mark it
// spent with `<spot>_spent`, shown while the hot-spot is hidden, so a dead tap never looks unfound.
void Views::showSpentMarks() {
  forEachMarked(level_.timeline(), "_spent",
                [](const auto& mark, const auto& spot) { mark->setVisible(spot && !spot->visible()); });
}

}  // namespace engine
