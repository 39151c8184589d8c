/*
 * Runs one level on its timeline: apply fills the tables from a description, init ties them to the
 * shell, and scripts bound to labelled frames then drive play. An arrival goes to the arms and the
 * views first, then to the screen's handler or the label's row. Scenes and close-ups are recorded
 * on the way as the point to resume from. The rows must be in the table before
 * addFrameScriptsToLabels runs, since a label unknown at that moment gets no script. beforeRemoval
 * undoes the bindings and timers and sets removed_, which turns later calls for delayed work into
 * nothing.
 */
#include "engine/agamecontainer.h"

#include <algorithm>

#include "engine/arms/arm_util.h"
#include "engine/arms/package_clips.h"
#include "engine/ui_symbols.h"
#include "platform/core/log.h"

namespace engine {

namespace {
constexpr const char* LABEL_KEY = "engine.label";
constexpr const char* PLAY_KEY = "engine.play";
}  // namespace

Agamecontainer::Agamecontainer(LevelOptions options)
    : clock_(ctx_, sharedobj), sfx_(ctx_), screens_(*this, sfx_), completion_(*this, screens_, sfx_, clock_) {
  // The context and the callbacks below hold this object's address, so the controller must not
  // move once it is built.
  ctx_.owner = this;
  ctx_.options = std::move(options);
  currentlabel = ctx_.options.firstView;
  inventaryitemcount = ctx_.options.slotCount;
  arms_.skip.languageFun = [this] { LanguageFun(); };
  arms_.puzzles.armPickUp = [this](const platform::DisplayPtr& obj, int item, const std::string& key) {
    views_.pickUps.arm(obj, item, key);
  };
  arms_.puzzles.useUp = [this](int item) {
    // Said only as it leaves: a clip's end run again on a later visit finds it gone already.
    if (views_.strip.slotWithItem(item)) showUsedUp(*this, item);
    // Last, because the test above has to find the item still in its slot.
    views_.strip.visiblefalse(item);
  };
  // Asked when needed, as the challenge row arrives only with apply. An empty answer tells a level
  // without challenges from one where none was won.
  completion_.challengesWon = [this]() -> std::optional<std::pair<int, int>> {
    if (!challenges_.configured()) return std::nullopt;
    return challenges_.wonTally();
  };
}

// The delegated constructor runs on default options, so apply has to set the first view and the
// slot count again.
Agamecontainer::Agamecontainer(LevelSpec spec) : Agamecontainer() {
  apply(std::move(spec));
}

// One hook for the whole program, returned by reference so that a caller can assign it. It reaches
// only descriptions applied after that, and it may change them before anything is read.
std::function<void(LevelSpec&)>& Agamecontainer::descriptionHook() {
  static std::function<void(LevelSpec&)> hook;
  return hook;
}

void Agamecontainer::apply(LevelSpec spec) {
  if (const auto& hook = descriptionHook()) hook(spec);
  ctx_.options = std::move(spec.options);
  currentlabel = ctx_.options.firstView;
  inventaryitemcount = ctx_.options.slotCount;

  auto& v = views_;
  v.strip.options = std::move(spec.strip);
  v.drops.rules = std::move(spec.drops);
  v.drops.sockets = std::move(spec.sockets);
  v.examine = std::move(spec.examine);
  v.reconsume = std::move(spec.reconsume);
  v.reconsumeOnClose = spec.reconsumeOnClose;
  v.nav.options = std::move(spec.nav);
  // After the navigation: the row names the challenge close-ups to it.
  if (spec.challenge) challenges_.setRow(std::move(*spec.challenge));
  if (spec.rewardKey) arms_.puzzles.rewardKey = std::move(spec.rewardKey);

  for (auto& [clip, p] : spec.puzzles) arms_.puzzles.add(clip, std::move(p));
  for (auto& [clip, g] : spec.gates) arms_.puzzles.addGate(clip, std::move(g));
  for (auto& d : spec.doors) arms_.doors.add(std::move(d));
  for (const auto& [label, paths] : spec.language) arms_.language.add(label, paths);
  for (const auto& [label, row] : spec.languageRows) arms_.language.addRow(label, row);
  arms_.locks.testWithoutButton = spec.locksTestWithoutButton;
  for (auto& p : spec.skippables) {
    // The challenge gets hold of its puzzle before the skip arm does, so whatever it sets on the
    // puzzle goes along.
    if (p.k == spec.movePuzzle) challenges_.playsMoveChallenge(p);
    if (p.k == spec.timedPuzzle) challenges_.playsTimedChallenge(p);
    arms_.skip.add(p);
  }
  for (auto& b : spec.boards) arms_.boards.add(std::move(b));
  for (const auto& t : spec.traps) arms_.traps.add(t);
  for (const auto& j : spec.jumps) arms_.jumps.add(j);
  for (const auto& g : spec.gaps) arms_.gaps.add(g);

  // A story runs before its label's own handler.
  for (auto& s : spec.stories) {
    storyLabels_.push_back(s.label);
    // The label's handler is wrapped in place: the lambda takes the old one over and calls it
    // after the story. The story row is copied, as the description does not outlive apply.
    auto& handler = spec.handler(s.label);
    handler = [this, s, own = std::move(handler)] {
      if (s.stopsPlay) removel();
      arms_.stories.enter(s.story);
      if (s.language) LanguageFun();
      if (own) own();
    };
  }
  tableLabels_ = spec.labelNames();
  art_ = std::move(spec.art);
  views_.addRows(std::move(spec.views));
  // After the stories, which wrap these handlers; moved into the table earlier, the handlers would
  // run without their story.
  for (auto& l : spec.labels) addLabel(l.label, l.kind, std::move(l.handler));
}

Agamecontainer::~Agamecontainer() {
  // The timeline is shared and may outlive the controller, while its frame scripts capture this
  // object, so they must come off here.
  unbindLabels();
  cancelOwned();
}

void Agamecontainer::init(std::shared_ptr<platform::Clip> timeline, ShellRootApi& root, LevelHost& host) {
  ctx_.root = &root;
  ctx_.host = &host;
  ctx_.runtime = &root.runtime();
  sharedobj.open(&root.storage(), ctx_.options.level);
  // Before the settling below and the views read the record, so that they look for values under
  // the current names.
  sharedobj.renameKeys(ctx_.options.renamedKeys);
  // A challenge's fee or reward the record owes and the shell's record lacks (a game stopped
  // between the two writes) is settled before anything of the level runs.
  challenges_.settle();
  // A null argument keeps a timeline the context already has. Without either, the record is still
  // opened and settled, but no frame is bound.
  if (timeline) ctx_.timeline = std::move(timeline);
  if (!ctx_.timeline) {
    platform::log::warn("engine: init without a level timeline");
    return;
  }
  lock_.attach(ctx_.timeline);
  arms::registerPackageClips(ctx_.runtime->behaviours());
  // What play changed reaches the file within the frame: a game killed by the system (no pause, no
  // leave) keeps every solve, pick-up and view; the shell's timed and leaving saves stay as they are.
  // A frame with nothing to write is no work: a window waiting for due work need not wake for it.
  ctx_.runtime->onEnterFrame(
      this,
      [this] {
        if (!removed_) sharedobj.saveIfChanged();
      },
      [this] { return !removed_ && sharedobj.wouldSave(); });
  ctx_.timeline->stop();
  ctx_.runtime->stage().setTabFocus(false);
  // Frame 1 wires the labels when the timeline shows it (now, if it stands there).
  ctx_.timeline->bindFrame(1, LABEL_KEY, [this](platform::Clip&) { gameHandler1(); });
  // Noted so that unbindLabels takes this script off along with those of the labels.
  boundFrames_.push_back(1);
}

void Agamecontainer::addLabel(const std::string& label, ViewKind kind, std::function<void()> handler) {
  // A second call for the same label replaces its row.
  labelTable_[label] = LabelRow{kind, std::move(handler)};
}

std::vector<std::string> Agamecontainer::tableLabelNames() const {
  std::vector<std::string> out;
  for (const auto& [label, row] : labelTable_) out.push_back(label);
  return out;
}

void Agamecontainer::addFrameScriptsToLabels() {
  if (!ctx_.timeline || removed_) return;
  auto& tl = *ctx_.timeline;
  std::vector<std::pair<int, std::string>> labels;
  for (const auto& [name, frame] : tl.labels()) labels.emplace_back(frame, name);
  std::sort(labels.begin(), labels.end());

  const std::map<std::string, std::function<void()>> screens = {
      {"add", [this] { addHandler(); }},   {"start", [this] { startHandler(); }},
      {"inst", [this] { instHandler(); }}, {"game", [this] { gameHandler(); }},
      {"cong", [this] { congHandler(); }},
  };
  for (const auto& [frame, name] : labels) {
    std::function<void()> run;
    // The five fixed screen names win over a table row of the same name; a label that is neither
    // is left without a script.
    if (auto it = screens.find(name); it != screens.end()) {
      run = it->second;
    } else if (labelTable_.count(name)) {
      run = [this, label = name] {
        // Looked up at each arrival, so a row replaced after the binding takes effect without
        // binding again.
        auto row = labelTable_.find(label);
        if (row == labelTable_.end()) return;
        // Before the handler, which can then rely on currentlabel naming the view it runs for.
        enterLabel(label, row->second.kind);
        if (row->second.handler) row->second.handler();
      };
    } else {
      continue;
    }
    tl.bindFrame(frame, LABEL_KEY, [this, run, name = name](platform::Clip&) {
      arms_.arrived(name);
      views_.arrival(name);
      run();
    });
    boundFrames_.push_back(frame);
  }
}

void Agamecontainer::enterLabel(const std::string& label, ViewKind kind) {
  // Item views leave both values alone, so currentlabel and the record keep naming the last scene
  // or close-up entered.
  if (kind != ViewKind::Scene && kind != ViewKind::Zoom) return;
  currentlabel = label;
  sharedobj.recordView(label);
}

// Sets play up from the beginning. sharedfun is its counterpart for a saved game: it takes view
// and time from the record and repairs the traps where this resets them.
void Agamecontainer::resets() {
  sfx_.volumse = 1;
  sfx_.bgsoundon = false;
  sfx_.effctsound = false;
  clock_.timeCount = 0;
  currentlabel = ctx_.options.firstView;
  challenges_.resets();
  arms_.traps.resets();
  arms_.boards.resets();
}

void Agamecontainer::sharedfun() {
  const std::string label = sharedobj.labelname();
  // Only a view that records itself is a resume point: a saved "cong" or item view would run that
  // label's behaviour (the completion, a view without its return) instead of play.
  auto row = labelTable_.find(label);
  const bool resumable =
      row != labelTable_.end() && (row->second.kind == ViewKind::Scene || row->second.kind == ViewKind::Zoom);
  // A saved "zoom3" with a Zoom row resumes there if the timeline has that label; a saved "cong"
  // without a scene or close-up row falls back to firstView.
  if (ctx_.timeline && resumable && ctx_.timeline->hasLabel(label)) {
    currentlabel = label;
  } else {
    // An empty label falls back without a warning, since there is no saved view to report.
    if (!label.empty())
      platform::log::warn("engine: saved view '" + label +
                          "' is no scene or close-up; resuming on the first view");
    currentlabel = ctx_.options.firstView;
  }
  clock_.timeCount = sharedobj.timeCount();
  challenges_.resets();
  arms_.traps.repair();
  for (const auto& key : ctx_.options.numberTextKeys) sharedobj.rewriteAsNumberText(key);
}

void Agamecontainer::LanguageFun() {
  if (!ctx_.timeline) return;
  auto& tl = *ctx_.timeline;
  // Works on the view the timeline shows at this moment, so it must run again after a move to
  // another label.
  const std::string label = tl.currentLabel();
  auto lang = [this](const platform::DisplayPtr& obj) { ctx_.toLanguageFrame(obj); };
  if (label == "start") {
    // The start buttons may sit inside the indication control or directly on the timeline, so both
    // places are tried.
    if (auto q = ctx_.control(ui::INDICATION_NAME); q && q->asContainer()) {
      for (const char* n : {"lang1", "btnPlay", "btnContinue"}) lang(q->asContainer()->child(n));
    }
    for (const char* n : {"btnPlay", "btnContinue"}) lang(tl.child(n));
  } else if (label == "inst") {
    for (const char* n : {"backbtn", "inst1", "inst2"}) lang(tl.child(n));
  } else if (label == "cong") {
    for (const char* n : {"msgtext", "achivetxt1", "achivetxt2", "achivetxt3"}) lang(ctx_.control(n));
  }
  arms_.language.apply(label);
  challenges_.language();
}

void Agamecontainer::updateCoins() {
  if (!ctx_.timeline || !ctx_.root) return;
  auto field = std::dynamic_pointer_cast<platform::TextField>(ctx_.timeline->child("txtCoins"));
  // The timeline's own counter comes first; the context's control of that name serves only when
  // there is none.
  if (!field) field = ctx_.controlAs<platform::TextField>("txtCoins");
  if (field) field->setText(std::to_string(ctx_.root->totalCoins()));
}

void Agamecontainer::Homeclickfun() {
  stopLevelTimers();
  ctx_.setFlag(PROP_REMOVEGAME, true);
  // The host may unhost the level inside this call; nothing may touch the controller after it.
  ctx_.host->rootcallfunction();
}

void Agamecontainer::interaction() {
  clock_.start();
  // Only a game without a save starts at zero on display; a resumed one carries its time over from
  // the record.
  if (!sharedobj.hasSave()) clock_.show("0:0");
  // These two listeners are taken off again by removel, which needs the same event names and key.
  arm(ctx_, ctx_.control("btnMute"), "click", PLAY_KEY, [this] { soundActions(); });
  arm(ctx_, ctx_.control("pausebut"), "press", PLAY_KEY, [this] { pauseGame(); });
}

void Agamecontainer::pauseGame() {
  ctx_.setFlag(PROP_PAUSEVAR, true);
  ctx_.host->popMcFun();
}

void Agamecontainer::soundActions() {
  auto panel = ctx_.controlAs<platform::Clip>(ui::SOUND_PANEL_NAME);
  if (!panel) return;
  panel->setVisible(true);
  for (const char* n : {"musicMc", "effectMc", "_soundmc1"}) ctx_.toLanguageFrame(panel->child(n));
}

// Ends play but not the level: sound, clock, play buttons and challenges stop, while the label
// scripts stay bound so that a following screen still runs.
void Agamecontainer::removel() {
  sfx_.stopAll();
  clock_.stop();
  disarm(ctx_.control("btnMute"), "click", PLAY_KEY);
  disarm(ctx_.control("pausebut"), "press", PLAY_KEY);
  for (auto& hook : stopPlayHooks_) hook();
  challenges_.stopPlay();
}

uint64_t Agamecontainer::later(int ms, const std::string& path,
                               std::function<void(platform::DisplayObject&)> fn) {
  // Zero means that nothing was scheduled and fn will not run.
  if (!ctx_.runtime || removed_) return 0;
  return ctx_.runtime->timeout(this, ms, [this, path, fn = std::move(fn)] {
    if (removed_ || !ctx_.timeline) return;
    // The path is resolved when the time is up, not when the call is made: if the timeline has
    // moved to a view without that object, fn is skipped. An empty path stands for the timeline
    // itself.
    auto obj = path.empty() ? platform::DisplayPtr(ctx_.timeline) : ctx_.timeline->findQuiet(path);
    if (obj) fn(*obj);
  });
}

void Agamecontainer::holdInput(int ms) {
  lock_.hold(true);
  // Each hold gets a number, and only the newest may release the lock. After holds of 500 ms at 0
  // and 1000 ms at 200, the first timeout finds 1 against 2 and does nothing; input returns at
  // 1200.
  const uint64_t hold = ++holds_;
  later(ms, "", [this, hold](platform::DisplayObject&) {
    if (hold == holds_) lock_.hold(false);
  });
}

std::string Agamecontainer::slotPathForItem(int frame) const {
  return views_.strip.slotPathForItem(frame);
}

std::optional<int> Agamecontainer::stripItemCount() const {
  // A level without slots gives no count at all, which differs from an empty strip's count of 0.
  if (views_.strip.slotCount() == 0) return std::nullopt;
  return views_.strip.itemCount();
}

void Agamecontainer::unbindLabels() {
  if (ctx_.timeline) {
    for (int frame : boundFrames_) ctx_.timeline->unbindFrame(frame, LABEL_KEY);
  }
  // Emptied so that the destructor, which unbinds again after beforeRemoval, finds no frames left
  // to visit.
  boundFrames_.clear();
}

void Agamecontainer::cancelOwned() {
  clock_.stop();
  sfx_.stopLoop();
  // The timeline is passed along so that this owner's listeners beneath it go together with its
  // timers.
  if (ctx_.runtime) ctx_.runtime->cancelAllOwnedBy(this, ctx_.timeline.get());
}

void Agamecontainer::beforeRemoval() {
  unbindLabels();
  cancelOwned();
  challenges_.stopPlay();
  // Checked by later and by the frame save, so that neither acts for a level on its way out.
  removed_ = true;
}

namespace {
// "level07": how a level's own warnings begin.
std::string levelTag(int n) {
  return "level" + std::string(n < 10 ? "0" : "") + std::to_string(n);
}
}  // namespace

ViewKind viewKindOf(const std::string& label) {
  // Searching from position 0 only tests the beginning: "zoom4" is a close-up, "iner2" an item
  // view, and "myzoom" a scene like everything else.
  if (label.rfind("zoom", 0) == 0) return ViewKind::Zoom;
  return label.rfind("iner", 0) == 0 ? ViewKind::Item : ViewKind::Scene;
}

// A miss is logged with level and view, as in "level07: hall has no door", and the caller still
// receives null.
platform::DisplayPtr Agamecontainer::need(const std::string& path) {
  auto obj = timeline().findQuiet(path);
  if (!obj)
    platform::log::warn(levelTag(levelNumber()) + ": " + timeline().currentLabel() + " has no " + path);
  return obj;
}

platform::ClipPtr Agamecontainer::needClip(const std::string& path) {
  auto obj = need(path);
  auto clip = arms::asClipPtr(obj);
  // A missing object has already been reported by need, so only one of the wrong type is logged
  // here.
  if (obj && !clip)
    platform::log::warn(levelTag(levelNumber()) + ": " + path + " on " + timeline().currentLabel() +
                        " is no clip");
  return clip;
}

void Agamecontainer::showNeeded(const std::string& path, bool visible) {
  arms::setVisible(need(path), visible);
}

}  // namespace engine
