#include "levels/level02/agamecontainer2.h"

#include "engine/arms/arm_util.h"
#include "engine/puzzles/board_view.h"
#include "levels/level02/level02_data.h"
#include "platform/core/log.h"

namespace levels::level02 {

using engine::ViewKind;
using engine::arms::asClipPtr;
using engine::arms::PuzzleClip;

namespace {

constexpr const char* KEY = "level02";

engine::LevelOptions levelOptions() {
  engine::LevelOptions o;
  o.level = LEVEL;
  o.slotCount = SLOT_COUNT;
  // The instructions lead into the title story, which leads on into play.
  o.instBackTarget = "intro";
  return o;
}

}  // namespace

Agamecontainer2::Agamecontainer2() : Agamecontainer(levelOptions()) {
  buildTables();
  buildClips();
  buildSkippables();
  buildLabels();
}

Agamecontainer2::~Agamecontainer2() = default;

std::vector<std::string> Agamecontainer2::tableLabels() const {
  return labels_;
}

// ---------------------------------------------------------------- tables

void Agamecontainer2::buildTables() {
  auto& v = views();
  v.strip.options.captions = strInventoryObject();
  v.drops.rules = dropRules();
  v.drops.sockets = socketTargets();
  v.examine = examineItems();
  v.reconsume = reconsumed();
  v.nav.options.challengeViews = {"zoom9", "zoom10"};
  v.nav.options.lastScene = 3;
  challenges().setRow(challengeRowOfLevel());
}

void Agamecontainer2::buildClips() {
  auto& puzzles = arms().puzzles;
  // The hall and the vault show pictures of the close-ups' clips: only the close-ups work.
  auto row = [&puzzles](const char* clip, const char* view, const std::string& solved, const char* hint,
                        std::vector<int> rewards = {}) -> PuzzleClip& {
    PuzzleClip& p = puzzles.add(clip, view, solved, hint, std::move(rewards));
    p.closeUpOnly = true;
    return p;
  };
  // The clue paper and the note are used up by the lock and the stones they explain.
  PuzzleClip& wheel = row("puz2", "zoom2", wheelLock().vstr, "mcHint_01", {SEAL_A});
  wheel.lock = wheelLock();
  wheel.end = [this](Step&) { views().strip.visiblefalse(CLUE_PAPER); };
  row("puz3", "zoom3", "i5_hit", "mcHint_02", {GEAR});
  PuzzleClip& stones = row("puz5", "zoom5", stoneButtons().solved, "mcHint_03", {CRANK});
  stones.taps = stoneButtons();
  stones.end = [this](Step&) { views().strip.visiblefalse(NOTE); };
  // The winch stands where its drops put it (view rows); its wind ends with input back on.
  row("puz6", "zoom6", "", "");
  row("puz7", "zoom7", "puzzlesolved7", "mcHint_04").end = [](Step& step) {
    step.goToFromViewLater(300, "main3");
  };
  // Reading the clue paper.
  row("in1", "iner1", "i4_read", "").start = [this](Step& step) {
    Click_Movefun(engine::arms::shared(step.clip), "i4_read", "a1", "slide");
  };

  engine::arms::ExitDoor door;
  door.view = "main3";
  door.clip = "exitDoor";
  door.when = "puzzlesolved7";
  door.open = {};
  door.to = "cong";
  door.leave = true;
  arms().doors.add(door);
}

void Agamecontainer2::buildSkippables() {
  for (const SkipRow& row : skipRows()) {
    engine::arms::SkippablePuzzle p;
    p.k = row.k;
    p.view = row.view;
    p.clip = row.clip;
    p.solved = row.solved;
    p.destination = row.destination;
    p.video = row.video;
    switch (row.k) {
      case 1:
        p.setup = [this](platform::Clip& c) { setup8(c); };
        break;
      case 2:
        p.hideControlsOnConfirm = true;
        p.setup = [this](platform::Clip& c) { setup9(c); };
        break;
      case 3:
        p.setup = [this](platform::Clip& c) { setup10(c); };
        p.onConfirm = [this] { challenges().stopCountdown(); };
        break;
      default:
        // The swap board lies under the winch's cover until the winch is wound.
        p.dormantUntil = "i8_hit";
        p.setup = [this](platform::Clip& c) { setup11(c); };
        break;
    }
    arms().skip.add(p);
  }

  intro_.seen = "intro_seen";
  intro_.cues = {{{2}, {"dia1"}}};
  intro_.next = "game";
}

void Agamecontainer2::buildLabels() {
  auto rows = viewRows();
  for (const auto& row : rows) labels_.push_back(row.label);
  views().addRows(std::move(rows));

  addLabel("iner1", ViewKind::Item, {});
  addLabel("iner2", ViewKind::Item, [this] { iner2Handler(); });
  addLabel("intro", ViewKind::Story, [this] { arms().stories.enter(intro_); });
  for (const char* l : {"iner1", "iner2", "intro"}) labels_.push_back(l);
}

// ---------------------------------------------------------------- views

platform::DisplayPtr Agamecontainer2::need(const std::string& name) {
  auto obj = timeline().findQuiet(name);
  if (!obj) platform::log::warn("level02: " + timeline().currentLabel() + " has no " + name);
  return obj;
}

platform::ClipPtr Agamecontainer2::needClip(const std::string& name) {
  auto obj = need(name);
  auto clip = asClipPtr(obj);
  if (obj && !clip)
    platform::log::warn("level02: " + name + " on " + timeline().currentLabel() + " is no clip");
  return clip;
}

void Agamecontainer2::iner2Handler() {
  auto note = needClip("in2");
  if (!note) return;
  // The order is on the note's second page: turning to it is reading it.
  note->bindFrame(2, KEY, [this](platform::Clip&) { sharedobj.set("i7_read"); });
}

// ---------------------------------------------------------------- boards

void Agamecontainer2::setup8(platform::Clip& clip) {
  auto b = pieceBoard8();
  view8_.reset();
  board8_.emplace(b.start, b.goal, b.links, b.emptyFrame);
  view8_ = engine::puzzles::tokenView(*this, *board8_, boardStyle(8));
  view8_->onSolved([this] { arms().skip.solvedByPlay(1, 300); });
  view8_->attach(engine::arms::shared(clip));
}

void Agamecontainer2::setup9(platform::Clip& clip) {
  auto b = tileBoard9();
  view9_.reset();
  board9_.emplace(b.start, b.goal, b.links, b.emptyFrame);
  view9_ = engine::puzzles::slideView(*this, *board9_, boardStyle(9));
  view9_->onMove([this](int) { challenges().countMove(); });
  view9_->onSolved([this] {
    sharedobj.set("puzzlesolved9");
    challenges().moveSolved();
  });
  view9_->attach(engine::arms::shared(clip));
}

void Agamecontainer2::setup10(platform::Clip& clip) {
  auto b = ringBoard10();
  view10_.reset();
  board10_.emplace(b.start, b.goal, b.groups);
  view10_ = engine::puzzles::turnView(*this, *board10_, boardStyle(10));
  view10_->onSolved([this] {
    sharedobj.set("puzzlesolved10");
    challenges().timedSolved();
  });
  view10_->attach(engine::arms::shared(clip));
}

void Agamecontainer2::setup11(platform::Clip& clip) {
  auto b = swapBoard11();
  view11_.reset();
  board11_.emplace(b.start, b.goal);
  view11_ = engine::puzzles::swapView(*this, *board11_, boardStyle(11));
  view11_->onSolved([this] { arms().skip.solvedByPlay(4, 300); });
  view11_->attach(engine::arms::shared(clip));
}

}  // namespace levels::level02
