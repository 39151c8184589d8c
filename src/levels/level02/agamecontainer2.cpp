#include "levels/level02/agamecontainer2.h"

#include "engine/arms/arm_util.h"
#include "levels/level02/level02_data.h"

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
  wheel.finish.useUp = {CLUE_PAPER};
  row("puz3", "zoom3", "i5_hit", "mcHint_02", {GEAR});
  PuzzleClip& stones = row("puz5", "zoom5", stoneButtons().solved, "mcHint_03", {CRANK});
  stones.taps = stoneButtons();
  stones.finish.useUp = {NOTE};
  // The winch stands where its drops put it (view rows); its wind ends with input back on.
  row("puz6", "zoom6", "", "");
  row("puz7", "zoom7", "puzzlesolved7", "mcHint_04").finish = {.to = "main3", .delayMs = 300};
  // Reading the clue paper.
  row("in1", "iner1", "i4_read", "").clickOpen = "i4_read";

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
  namespace pz = engine::puzzles;
  for (const SkipRow& row : skipRows()) {
    engine::arms::SkippablePuzzle p{.k = row.k,
                                    .view = row.view,
                                    .clip = row.clip,
                                    .solved = row.solved,
                                    .destination = row.destination,
                                    .video = row.video};
    switch (row.k) {
      case 1:
        p.board = [](engine::LevelApi& api) {
          auto b = pieceBoard8();
          return pz::rig(api, pz::tokenView, boardStyle(8), b.start, b.goal, b.links, b.emptyFrame);
        };
        break;
      case 2:
        p.hideControlsOnConfirm = true;
        p.board = [](engine::LevelApi& api) {
          auto b = tileBoard9();
          return pz::rig(api, pz::slideView, boardStyle(9), b.start, b.goal, b.links, b.emptyFrame);
        };
        challenges().playsMoveChallenge(p);
        break;
      case 3:
        p.board = [](engine::LevelApi& api) {
          auto b = ringBoard10();
          return pz::rig(api, pz::turnView, boardStyle(10), b.start, b.goal, b.groups);
        };
        challenges().playsTimedChallenge(p);
        break;
      default:
        // The swap board lies under the winch's cover until the winch is wound.
        p.dormantUntil = "i8_hit";
        p.board = [](engine::LevelApi& api) {
          auto b = swapBoard11();
          return pz::rig(api, pz::swapView, boardStyle(11), b.start, b.goal);
        };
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

void Agamecontainer2::iner2Handler() {
  auto note = needClip("in2");
  if (!note) return;
  // The order is on the note's second page: turning to it is reading it.
  note->bindFrame(2, KEY, [this](platform::Clip&) { sharedobj.set("i7_read"); });
}

}  // namespace levels::level02
