#include "levels/level05/agamecontainer5.h"

#include "engine/arms/arm_util.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/token_board.h"
#include "levels/level05/level05_data.h"
#include "levels/level_names.h"

namespace levels::level05 {

using engine::ViewKind;
using engine::arms::GateRedirect;
using engine::arms::GateZoom;
using engine::arms::PuzzleClip;
using engine::arms::shared;

namespace {

engine::LevelOptions levelOptions() {
  engine::LevelOptions o;
  o.level = LEVEL;
  o.slotCount = SLOT_COUNT;
  // The instructions draw no Home button of their own.
  o.homeOnInst = false;
  return o;
}

std::string solved(int k) {
  return n("puzzlesolved", k);
}

}  // namespace

Agamecontainer5::Agamecontainer5() : Agamecontainer(levelOptions()) {
  buildTables();
  buildClips();
  buildGates();
  buildSkippables();
  buildLabels();
}

Agamecontainer5::~Agamecontainer5() = default;

std::vector<std::string> Agamecontainer5::tableLabels() const {
  return labels_;
}

// ---------------------------------------------------------------- tables

void Agamecontainer5::buildTables() {
  auto& v = views();
  v.strip.options.captions = strInventoryObject();
  v.drops.rules = dropRules();
  v.drops.sockets = socketTargets();
  v.examine = examineItems();
  v.reconsume = reconsumed();
  v.reconsumeOnClose = true;
  arms().puzzles.rewardKey = [](int k) { return n("obj", k, "_taken"); };
  v.nav.options.lastScene = 7;

  auto row = engine::challengeRow(LEVEL).value();
  row.timedSolved = solved(90);
  row.moveSolved = solved(84);
  // The sliding puzzle's solve leaves the countdown running.
  row.solveStopsCountdown = false;
  row.timedNoRewardMs = 200;
  row.moveNoRewardMs = 200;
  challenges().setRow(row);
}

void Agamecontainer5::setFlagWhenBoth(const std::string& flag, const std::string& a, const std::string& b) {
  if (sharedobj.flag(a) && sharedobj.flag(b)) sharedobj.set(flag);
}

void Agamecontainer5::buildClips() {
  auto& puzzles = arms().puzzles;
  // The scenes show pictures of the close-ups' clips: locks, panels and rewards work on the
  // close-ups; the pictures show their state and run the same ends.
  auto row = [&puzzles](int k, const std::string& flag, const std::string& hint,
                        std::vector<int> rewards) -> PuzzleClip& {
    PuzzleClip& p = puzzles.add(n("puz", k), n("zoom", k), flag, hint, std::move(rewards));
    p.closeUpOnly = true;
    return p;
  };
  for (const LockRow& l : lockRows()) {
    PuzzleClip& p = row(l.n, l.lock.vstr, l.hint, l.rewards);
    p.lock = l.lock;
    p.finish.useUp = l.consumed;
  }
  for (const TapRow& t : tapRows()) {
    PuzzleClip& p = row(t.n, t.seq.solved, t.hint, t.rewards);
    p.taps = t.seq;
    p.releaseAtStart = true;
    p.finish.useUp = t.consumed;
  }
  for (const PlayedRow& d : playedRows()) row(d.n, d.flag, d.hint, d.rewards);

  // Clues their clips' ends give: zoom5's code, zoom26's panel armed, zoom39's panel armed.
  puzzles.row("puz3")->finish.sets = solved(3);
  puzzles.row("puz25")->finish.sets = solved(74);
  puzzles.row("puz38")->finish.sets = solved(76);
  // zoom57's clue: both zoom45's clip and zoom54's sockets, whichever comes second.
  puzzles.row("puz45")->end = [this](Step&) {
    sharedobj.set(solved(45));
    setFlagWhenBoth(solved(52), solved(45), solved(78));
  };
  puzzles.row("puz54")->end = [this](Step&) {
    sharedobj.set(solved(78));
    setFlagWhenBoth(solved(52), solved(45), solved(78));
  };
  // The feathers end play, on the close-up and on the copy on main7 alike.
  puzzles.row("puz60")->end = [this](Step&) {
    removel();
    sound().stopAll();
    later(50, "", [this](platform::DisplayObject&) { timeline().goTo("promo"); });
  };

  // The one-time jumps: the guard is set before the timer; a jump dropped because the player left
  // costs a tap on the scene's forward button.
  for (const JumpRow& j : jumpRows()) {
    PuzzleClip* p = puzzles.row(n("puz", j.n));
    auto before = p->end;
    const bool hint33 = j.n == 33;
    p->end = [this, before, j, hint33](Step& step) {
      if (before) before(step);
      if (!step.onView() || sharedobj.flag(j.guard)) return;
      if (hint33) step.hideOnView("mcHint_26");
      sharedobj.set(j.guard);
      step.goToFromViewLater(j.delayMs, j.to);
    };
  }

  // The item views: one press unfolds the paper and gives its clue. The paper of iner2 is half of
  // zoom12's clue; zoom11's visit is the other half.
  const std::pair<int, int> papers[] = {{2, 92}, {3, 93}, {4, 94}};
  for (const auto& [k, flag] : papers)
    puzzles.add(n("cp", k), n("iner", k), solved(flag), "").clickOpen = solved(flag);
  puzzles.row("cp2")->end = [this](Step&) {
    sharedobj.set(solved(70));
    setFlagWhenBoth(solved(4), solved(70), solved(11));
  };
}

void Agamecontainer5::buildGates() {
  auto& puzzles = arms().puzzles;
  auto gate = [&puzzles](const std::string& clip, const SkipRow& s, const std::string& view) -> GateZoom& {
    GateZoom g{.view = view, .puzzle = n("zoom", s.zoom), .solved = s.solved, .gate = s.gateFlag};
    g.opened = "";
    g.redirect = GateRedirect::Never;
    g.rewards = {s.reward};
    return puzzles.addGate(clip, g);
  };
  auto skip = [](int k) {
    for (const auto& s : skipRows())
      if (s.k == k) return s;
    return SkipRow{};
  };
  // A gate inside a clip of its scene carries its own hot-spot, gone with the reward.
  gate("puz21", skip(2), "zoom21").hotSpot = "zoom21";
  {
    GateZoom& g = gate("puz58", skip(1), "zoom58");
    g.hint = "mcHint_37";
  }
  {
    GateZoom& g = gate("puz53", skip(4), "zoom53");
    g.redirect = GateRedirect::AfterDelay;
    g.redirectDelayMs = 300;
  }
  {
    GateZoom& g = gate("cp5", skip(5), "iner5");
    g.hint = "mcHint_25";
  }
  // The socket gate: the iron balls fill it at "s1", it tests zoom92 at "s2" and hands out its
  // reward at "s3", its last frame.
  {
    GateZoom& g = gate("puz31", skip(3), "zoom31");
    g.testLabel = "s2";
    g.redirect = GateRedirect::Immediately;
    g.steps["s1"] = [this](Step& step) {
      step.clip.stop();
      if (sharedobj.flag(solved(31)) && !sharedobj.flag("puz3_var3")) step.clip.goTo("s2");
    };
    g.steps["s2"] = [](Step& step) { step.hideOnView("mcHint_18"); };
    g.hotSpot = "zoom31";
  }
}

void Agamecontainer5::buildSkippables() {
  namespace pz = engine::puzzles;
  for (const SkipRow& s : skipRows()) {
    engine::arms::SkippablePuzzle p;
    p.k = s.k;
    p.view = n("zoom", s.zoom);
    p.clip = n("puz", s.zoom);
    p.solved = s.solved;
    p.destination = s.gate;
    p.video = s.video;
    p.clueToggle = true;
    p.controls = engine::arms::SkipControls::Always;
    // A solved puzzle entered again shows its solved picture, its controls still there.
    p.arrival = engine::arms::SolvedArrival::ShowLastFrame;
    // The token board hands over 300 ms after its win, the others 200 ms.
    p.winDelayMs = s.zoom == 91 ? 300 : 200;
    switch (s.zoom) {
      case 91:
        p.board = [](engine::LevelApi& api) {
          auto d = tokenBoard91();
          return pz::rig(api, pz::tokenView, tokenStyle91(), d.start, d.goal, d.links, d.emptyFrame,
                         pz::TokenBoard::Options{.keepAfterMove = false});
        };
        break;
      case 95:
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::slideView, tileStyle95(), slidingTiles95());
        };
        challenges().playsTimedChallenge(p);
        break;
      default:
        p.board = [zoom = s.zoom](engine::LevelApi& api) {
          return pz::rig(api, pz::turnView, pz::BoardStyle{}, rotationBoard(zoom));
        };
        if (s.zoom == 92) {
          // Every finished turn is a move of the challenge; a reset is none.
          challenges().playsMoveChallenge(p);
        }
        break;
    }
    arms().skip.add(p);
  }
}

void Agamecontainer5::buildLabels() {
  story_.clip = "promo";
  story_.seen = solved(100);
  story_.voiceClip = "mc";
  for (size_t k = 0; k < storyCues().size(); ++k)
    story_.cues.push_back({{storyCues()[k]}, {n("txt", int(k) + 1)}});
  story_.endDelayMs = 500;
  story_.next = "cong";
  arms().language.add("promo", {"promoskip"});

  auto rows = viewRows();
  for (auto& row : rows) {
    labels_.push_back(row.label);
    // A Continue on the story stops play first, as the feathers' hand-over did.
    if (row.label == "promo")
      row.handler = [this] {
        removel();
        arms().stories.enter(story_);
      };
  }
  views().addRows(std::move(rows));
}

}  // namespace levels::level05
