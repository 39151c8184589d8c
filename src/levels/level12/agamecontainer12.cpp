#include "levels/level12/agamecontainer12.h"

#include <algorithm>
#include <cmath>

#include "engine/arms/arm_util.h"
#include "engine/challenge/challenge_row.h"
#include "engine/conditions.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/cell_clips.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/token_board.h"
#include "platform/core/input.h"

namespace levels::level12 {

using engine::ViewKind;
using engine::arms::asClipPtr;
using engine::arms::GateFlagAt;
using engine::arms::GateRedirect;
using engine::arms::GateZoom;
using engine::arms::PuzzleClip;
using engine::arms::setVisible;
namespace pz = engine::puzzles;

namespace {

constexpr const char* KEY = "level12";

engine::LevelOptions levelOptions() {
  engine::LevelOptions o;
  o.level = LEVEL;
  o.slotCount = SLOT_COUNT;
  return o;
}

std::string num(const std::string& prefix, int k) {
  return prefix + std::to_string(k);
}

void stopAt(const platform::ClipPtr& c, int frame) {
  if (!c) return;
  c->goTo(frame);
  c->stop();
}

pz::BoardStyle boardStyle(int puzzle) {
  pz::BoardStyle s;
  switch (puzzle) {
    case 61:  // the sliding piece glows; the move is reported and tested 100 ms after it ends
      s.moveGlow = pz::glowOf(0x66CCFF, 1, 20, 2);
      s.settleMs = 100;
      break;
    case 65:  // the picked piece and the chosen cell glow; the move starts 200 ms after the press
      s.event = "press";
      s.selectGlow = pz::glowOf(0xFFFFFF, 1, 20, 2);
      s.startDelayMs = 200;
      s.settleMs = 200;
      break;
    default:
      break;
  }
  return s;
}

}  // namespace

Agamecontainer12::Agamecontainer12() : Agamecontainer(levelOptions()) {
  inventaryitemcount = SLOT_COUNT;
  buildTables();
  buildClips();
  buildDoors();
  buildItemViews();
  buildSkippables();
  buildLabels();
}

Agamecontainer12::~Agamecontainer12() = default;

std::vector<std::string> Agamecontainer12::tableLabels() const {
  return labels_;
}

void Agamecontainer12::resets() {
  Agamecontainer::resets();
  // The traps' lives (`trapcount`, `trapcount1`) are never spent and not kept in the record: they
  // read their start value of 10.
  currentk_ = curpot_ = 0;
  stoneplaced_ = false;
  sthit_.fill(false);
  clkcount_ = curbtn_ = 0;
  go_.fill(0);
}

// ---------------------------------------------------------------- tables

void Agamecontainer12::buildTables() {
  auto& v = views();
  v.strip.options.captions = strInventoryObject();
  v.drops.rules = dropRules();
  for (auto& r : v.drops.rules)
    if (r.flag == "i19_hit")
      r.effect = [this] {
        showNeeded("sling_trap.sling", true);
        showNeeded("sling_trap.hit", false);
      };
  v.drops.sockets = socketTargets();
  v.examine = examineItems();
  v.reconsume = reconsumed();
  v.reconsumeOnClose = true;
  v.nav.options.lastScene = 9;
  v.nav.options.closeSounds = 2;
  v.nav.options.extras = {{.name = "bmain1", .to = "main1"},
                          {.name = "dmain3", .to = "main3"},
                          {.name = "zoom21A", .to = "zoom22"},
                          // main3's way back that stays when the message panel goes.
                          {.name = "bmain2", .to = "main2"}};
  auto row = engine::challengeRow(LEVEL).value();
  row.timedSolved = "puzzlesolved66";
  row.moveSolved = "puzzlesolved61";
  row.moveCaption = "achive1";
  row.hideCounterOnYes = true;
  row.languageBeforeGate = true;
  challenges().setRow(row);
  arms().puzzles.rewardKey = [](int item) { return pickUpFlag(item); };
}

void Agamecontainer12::buildClips() {
  auto& puzzles = arms().puzzles;
  for (const SpotRow& s : spotRows()) {
    PuzzleClip p;
    p.view = num("zoom", s.n);
    p.solved = s.solved;
    p.hint = s.hint;
    p.rewards = s.rewards;
    p.closeUpOnly = true;
    p.finish.useUp = s.useUp;
    if (s.kind == SpotKind::Lock) p.lock = s.lock;
    if (s.kind == SpotKind::Taps) p.taps = s.taps;
    if (s.kind == SpotKind::ClickOpen) p.clickOpen = s.solved;
    puzzles.add(num("puz", s.n), p);
  }
  // The gates: the way into the puzzle is a hot-spot on the gate's first frame; the reward plays
  // once the puzzle is solved, and the gate flag is set when it has played.
  for (const GateRow& r : gateRows()) {
    GateZoom g{.view = num("zoom", r.n),
               .puzzle = num("zoom", r.puzzle),
               .solved = num("puzzlesolved", r.puzzle),
               .gate = r.gate,
               .flagAt = GateFlagAt::RewardEnd};
    g.opened = "";
    g.redirect = GateRedirect::Never;
    g.rewards = r.rewards;
    g.finish.useUp = r.useUp;
    // The gate's copy on its scene is the way in; it goes once the reward is taken.
    g.hotSpot = g.view;
    puzzles.addGate(num("puz", r.n), g);
  }
  // zoom11: the eight diamonds, then the way to puzzle 62 until it is solved, then the reward,
  // after which the player is back on main1.
  {
    GateZoom g{.view = "zoom11",
               .puzzle = "zoom62",
               .solved = "puzzlesolved62",
               .gate = "puzzlesolved13",
               .flagAt = GateFlagAt::RewardEnd,
               .testLabel = "s2"};
    g.opened = "";
    g.steps["s1"] = [this](Step& step) {
      if (sharedobj.flag("puzzlesolved12") && !sharedobj.flag("puzzlesolved13")) step.clip.goTo("s2");
    };
    g.finish.to = "main1";
    puzzles.addGate("puz11", g);
  }
}

void Agamecontainer12::buildDoors() {
  auto& puzzles = arms().puzzles;
  auto door = [&](const char* clip, const char* view, const char* flag, const char* hint) -> PuzzleClip& {
    PuzzleClip p;
    p.view = view;
    p.solved = flag;
    p.hint = hint;
    return puzzles.add(clip, p);
  };
  door("door1", "main2", "i18_hit", "mcHint_26");
  door("door3", "main4", "puzzlesolved82", "");
  door("door4", "main5", "i37_hit", "");
  door("door6", "main7", "puzzlesolved84", "").clickOpen = "puzzlesolved84";
  // The horn: both horns in place play it; its end opens door3 at once.
  door("horn", "main4", "puzzlesolved82", "mcHint_28").end = [this](Step& step) {
    if (!step.onView()) return;
    if (auto d3 = asClipPtr(timeline().findQuiet("door3"))) d3->goTo(d3->totalFrames());
  };
  // door2 stands inside the trap clip: main3's handler binds it.
  door2_.view = "main3";
  door2_.solved = "i20_hit";
  // door7 takes the two wheels; its end is the way out.
  engine::arms::ExitDoor out{.view = "main8", .clip = "door7", .flag = "puzzlesolved86"};
  out.tapped = false;
  out.to = "main9";
  out.delayMs = 300;
  out.leave = true;
  arms().doors.add(out);

  story_.clip = "b_promo";
  story_.seen = "puzzlesolved89";
  story_.voiceClip = "mc";
  for (int f : STORY_CUES) story_.cues.push_back({{f}, {"txt"}});
  story_.endDelayMs = 300;
  story_.next = "cong";
  arms().language.add("main9", {"promoskip"});
}

void Agamecontainer12::buildItemViews() {
  auto& puzzles = arms().puzzles;
  // The stick takes the iron and gives the hammer.
  {
    PuzzleClip p;
    p.view = "iner1";
    p.solved = "i6_hit";
    p.hint = "mcHint_24";
    p.rewards = {9};
    puzzles.add("stick", p);
  }
  // Click-to-open clues.
  static const std::pair<const char*, std::pair<const char*, const char*>> clues[] = {
      {"clue1", {"iner2", "puzzlesolved20"}},
      {"clue4", {"iner4", "puzzlesolved23"}},
      {"objs", {"iner7", "puzzlesolved90"}},
      {"coin2", {"iner9", "puzzlesolved58"}},
      {"coin3", {"iner10", "puzzlesolved59"}}};
  for (const auto& [clip, c] : clues) {
    PuzzleClip p;
    p.view = c.first;
    p.solved = c.second;
    p.clickOpen = c.second;
    p.releaseAtStart = std::string(clip) == "clue4";
    puzzles.add(clip, p);
  }
}

void Agamecontainer12::buildSkippables() {
  for (const SkipRow& r : skipRows()) {
    const int n = 60 + r.k;
    engine::arms::SkippablePuzzle p;
    p.k = r.k;
    p.view = num("zoom", n);
    p.clip = num("puz", n);
    p.solved = num("puzzlesolved", n);
    p.destination = r.destination;
    p.video = r.k;
    if (r.controlsWhen.front() != '!') p.dormantUntil = r.controlsWhen;
    switch (n) {
      case 61:
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::slideView, boardStyle(61), slideBoard61());
        };
        challenges().playsMoveChallenge(p);
        break;
      case 62:
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::turnView, boardStyle(62), ringBoard62());
        };
        break;
      case 63:
        p.board = [this, armed = r.armedWhen](engine::LevelApi& api) {
          auto shape = columnShape63();
          // The selector keeps the column it stands at, also over a reset.
          shape.start.column = selectorColumn63();
          shape.press = [this, armed, press = shape.press](ColumnBoard63& b, bool button, int k) {
            if (!engine::condHolds(sharedobj, armed) || sharedobj.flag("puzzlesolved63"))
              return pz::Pressed::Nothing;
            return press(b, button, k);
          };
          pz::BoardStyle style;
          style.cellsArmed = false;
          style.controls = {{"n1"}, {"n2"}, {"n3", "press"}, {"n4", "press"}};
          return pz::rig(api, pz::stateView<ColumnBoard63>, style, shape);
        };
        p.onBoardPress = [this](bool, int k) {
          if (k > 2) return;
          const int by = column63() - selectorColumn63();
          for (const char* name : {"puz63.s1", "puz63.q7", "puz63.q8"})
            if (auto obj = need(name)) obj->setX(obj->x() + by * COLUMN_DX_63);
        };
        p.winDelayMs = 0;
        break;
      case 64:
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::turnView, boardStyle(64), ringBoard64());
        };
        p.winDelayMs = 0;
        break;
      case 65:
        p.board = [](engine::LevelApi& api) {
          auto l = tokenBoard65();
          pz::TokenBoard::Options o;
          o.keepAfterMove = false;
          o.highlightTrail = false;
          return pz::rig(api, pz::tokenView, boardStyle(65), l.start, l.goal, l.links, l.emptyFrame, o);
        };
        break;
      default:
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::turnView, boardStyle(66), ringBoard66());
        };
        challenges().playsTimedChallenge(p);
        break;
    }
    arms().skip.add(p);
  }

  engine::arms::TrapLives sling;
  sling.view = "main3";
  sling.lives = "trapcount";
  sling.failures = "gtrapcount2";
  sling.repairFailures = true;
  sling.panel = "txt1";
  sling.tryButton = "btn";
  sling.translated = {"Rlife", "btn", "trapouttxt"};
  sling.hasSkip = false;
  sling.passed = "puzzlesolved88";
  arms().traps.add(sling);

  engine::arms::TrapLives beach;
  beach.view = "main6";
  beach.lives = "trapcount1";
  beach.failures = "gtrapcount1";
  beach.repairFailures = true;
  beach.panel = "txt";
  beach.tryButton = "btn";
  beach.translated = {"Rlife", "btn", "trapouttxt"};
  beach.skipButton = "tskip1";
  beach.passed = "obj52_taken";
  beach.onSkip = [this] { views().laterWhileShown(200, [this] { timeline().goTo("main7"); }); };
  arms().traps.add(beach);
  arms().language.add("main3", {"panel1.txt", "clkall.txt", "snake.btn", "scorp.btn"});
}

void Agamecontainer12::buildLabels() {
  auto rows = viewRows();
  for (auto& row : rows) {
    labels_.push_back(row.label);
    if (row.label == "main3") row.handler = [this] { main3Handler(); };
    if (row.label == "main6") row.handler = [this] { main6Handler(); };
    if (row.label == "main9")
      row.handler = [this] {
        arms().stories.enter(story_);
        LanguageFun();
      };
    // The plate's test stage hands input back as it sends the player on (its own step there is the
    // gate's test).
    if (row.label == "zoom62") row.handler = [this] { enabletrue(); };
    if (row.label == "zoom27") row.hideWhen.push_back({"puz27.zoom63", "!puzzlesolved88&!puzzlesolved63"});
  }
  views().addRows(std::move(rows));
  // The story page is bound but nothing leads to it.
  labels_.push_back("promopg");
  addLabel("promopg", ViewKind::Story, {});
}

// ---------------------------------------------------------------- puzzle 63

int Agamecontainer12::selectorColumn63() {
  auto s1 = timeline().findQuiet("puz63.s1");
  auto q1 = timeline().findQuiet("puz63.q1");
  if (!s1) return START_COLUMN_63;
  return std::clamp(int(std::lround((s1->x() - (q1 ? q1->x() : 0)) / COLUMN_DX_63)) + 1, 1, 3);
}

int Agamecontainer12::column63() const {
  const auto* b = arms().skip.boardOf<pz::StateBoard<ColumnBoard63>>(3);
  return b ? b->state().column : START_COLUMN_63;
}

const engine::puzzles::RotationGroups* Agamecontainer12::board63() const {
  const auto* b = arms().skip.boardOf<pz::StateBoard<ColumnBoard63>>(3);
  return b ? &b->state().rings : nullptr;
}

// ---------------------------------------------------------------- the sling-shot trap

void Agamecontainer12::armTrapButtons(bool armed) {
  for (int n = 1; n <= 5; ++n) {
    auto pot = need(num("sling_trap.p", n));
    auto stone = need(num("sling_trap.k", n));
    if (armed) {
      engine::arms::armButton(*this, pot, "click", KEY, [this, n] { selectpot(n); });
      engine::arms::armButton(*this, stone, "click", KEY, [this, n] { kfun(n); });
    } else {
      engine::arms::disarmButton(pot, "click", KEY);
      engine::arms::disarmButton(stone, "click", KEY);
    }
  }
}

void Agamecontainer12::main3Handler() {
  const bool passed = sharedobj.flag("puzzlesolved88");
  if (auto d2 = needClip("sling_trap.door2")) arms().puzzles.bind(d2, door2_);
  // The scroll lies ready once the trap is passed.
  if (auto scroll = need("obj26")) {
    const bool show = passed && !sharedobj.flag("obj26_taken");
    setVisible(scroll, show);
    if (show) views().pickUps.arm(scroll, 26, "obj26_taken");
  }
  const bool placed = sharedobj.flag("i19_hit");
  showNeeded("sling_trap.hit", !placed);
  showNeeded("sling_trap.sling", placed);
  // The message and the passage button go once the sling-shot is found; bmain2 stays as the way back.
  showNeeded("panel1", !sharedobj.flag("obj19_taken"));
  showNeeded("main2", !sharedobj.flag("obj19_taken"));
  currentk_ = curpot_ = 0;
  stoneplaced_ = false;
  sthit_.fill(false);
  for (int n = 1; n <= 5; ++n) {
    const std::string p = num("sling_trap.p", n);
    stopAt(needClip(p + ".st"), 1);
    auto pot = needClip(p + ".st.pot");
    auto stone = needClip(num("sling_trap.k", n));
    if (!pot || !stone) continue;
    if (!passed) {
      stopAt(pot, 1);
      stopAt(stone, 1);
    } else {
      stopAt(pot, pot->totalFrames());
      stopAt(stone, stone->totalFrames());
    }
  }
  for (int n : {3, 4}) showNeeded(num("sling_trap.p", n) + ".st.pot.mc", !passed);
  stopAt(needClip("sling_trap.p3"), 1);
  if (passed)
    stopAt(needClip("sling_trap.p3"),
           needClip("sling_trap.p3") ? needClip("sling_trap.p3")->totalFrames() : 1);
  armTrapButtons(!passed);
  for (const char* m : {"clkall", "snake", "scorp"}) showNeeded(m, false);
  arms().traps.enter("gtrapcount2");
  if (auto panel = needClip("txt1")) stopAt(panel, sharedobj.flag("den1") ? 1 : 2);
  if (auto sling = needClip("sling_trap.sling")) {
    sling->goTo("s1");
    sling->stop();
    sling->bindFrame("s1", KEY, [this](platform::Clip& c) {
      c.stop();
      stoneplaced_ = false;
    });
    sling->bindFrame("s7", KEY, [](platform::Clip& c) { c.stop(); });
    for (int pot = 1; pot <= 5; ++pot)
      sling->bindFrame(AIM_LABEL[pot], KEY, [this, pot](platform::Clip& c) {
        c.stop();
        aimed(pot);
      });
  }
  for (int k = 1; k <= 3; ++k) {
    showNeeded(num("sling_trap.spk", k), !passed);
    if (!passed) spike(k);
  }
  LanguageFun();
}

void Agamecontainer12::spike(int k) {
  auto s = needClip(num("sling_trap.spk", k));
  if (!s) return;
  s->bindFrame(1, KEY, [this, k](platform::Clip& c) {
    c.stop();
    views().laterWhileShown(SPIKE_PAUSE_MS[k - 1], [c = engine::arms::shared(c)] { c->playFrom(2); });
  });
  s->goTo(1);
}

void Agamecontainer12::kfun(int stone) {
  currentk_ = stone;
  if (stoneplaced_) return;
  stopAt(needClip(num("sling_trap.k", stone)), 2);
  stoneplaced_ = true;
  if (auto sling = needClip("sling_trap.sling")) sling->goTo("s7");
}

void Agamecontainer12::selectpot(int pot) {
  curpot_ = pot;
  if (!stoneplaced_) return;
  if (auto sling = needClip("sling_trap.sling")) sling->goTo(AIM_LABEL[pot]);
}

void Agamecontainer12::aimed(int pot) {
  if (sthit_[size_t(pot)] || !stoneplaced_ || curpot_ != pot) return;
  auto clip = needClip(num("sling_trap.p", pot) + ".st.pot");
  if (!clip) return;
  clip->bindFrame(clip->totalFrames(), KEY, [this, pot](platform::Clip& c) {
    c.stop();
    potBroken(pot);
  });
  if (pot == 5 && !(sthit_[1] && sthit_[2] && sthit_[3] && sthit_[4])) {
    // Too early: the trap starts again, without a failure.
    if (auto sling = needClip("sling_trap.sling")) sling->goTo("s1");
    showNeeded("clkall", true);
    views().laterWhileShown(1500, [this] { showNeeded("clkall", false); });
    funz();
    return;
  }
  views().laterWhileShown(SHOT_MS, [this, pot] {
    if (sthit_[size_t(pot)]) return;
    sthit_[size_t(pot)] = true;
    engine::arms::disarmButton(need(num("sling_trap.p", pot)), "click", KEY);
    if (auto c = needClip(num("sling_trap.p", pot) + ".st.pot")) c->playFrom(2);
  });
}

void Agamecontainer12::potBroken(int pot) {
  if (!sthit_[size_t(pot)]) return;
  auto sling = needClip("sling_trap.sling");
  const int after = POT_AFTER[pot];
  if (after && !sthit_[size_t(after)]) {
    // Out of order: a failure, and the trap starts again.
    auto fail = [this, pot, sling] {
      if (sling) sling->goTo("s1");
      sharedobj.set(pot == 1 ? "den1" : "den");
      if (auto panel = needClip("txt1")) stopAt(panel, pot == 1 ? 1 : 2);
      arms().traps.fail("gtrapcount2");
      funz();
    };
    if (pot == 1)
      views().laterWhileShown(100, fail);
    else
      fail();
    return;
  }
  if (sling) sling->goTo("s1");
  if (after) {
    const char* message = pot == 1 ? "snake" : "scorp";
    showNeeded(message, true);
    views().laterWhileShown(1500, [this, message, after] {
      showNeeded(message, false);
      showNeeded(num("sling_trap.p", after) + ".st.pot.mc", false);
    });
  }
  if (pot == 3)
    if (auto p3 = needClip("sling_trap.p3")) stopAt(p3, p3->totalFrames());
  if (pot == 5) finaltrap();
}

void Agamecontainer12::funz() {
  currentk_ = curpot_ = 0;
  stoneplaced_ = false;
  sthit_.fill(false);
  for (int n = 1; n <= 5; ++n) {
    stopAt(needClip(num("sling_trap.k", n)), 1);
    stopAt(needClip(num("sling_trap.p", n) + ".st.pot"), 1);
  }
  armTrapButtons(true);
}

void Agamecontainer12::finaltrap() {
  sharedobj.set("puzzlesolved88");
  if (auto scroll = need("obj26")) {
    setVisible(scroll, !sharedobj.flag("obj26_taken"));
    if (!sharedobj.flag("obj26_taken")) views().pickUps.arm(scroll, 26, "obj26_taken");
  }
  armTrapButtons(false);
}

// ---------------------------------------------------------------- the beach trap

void Agamecontainer12::main6Handler() {
  arms().traps.enter("gtrapcount1");
  if (auto door = needClip("door5")) door->stop();
  go_.fill(0);
  curbtn_ = clkcount_ = 0;
  for (int b = 1; b <= 2; ++b)
    engine::arms::armButton(*this, need(num("beach_trap.btn", b)), "click", KEY, [this, b] { mvherofun(b); });
  for (int k = 1; k <= 3; ++k) fish(k);
  if (auto hero = needClip("beach_trap.hero")) {
    if (sharedobj.flag("obj52_taken")) {
      hero->goTo("s8");
    } else {
      hero->goTo(1);
    }
    hero->stop();
  }
  LanguageFun();
}

void Agamecontainer12::fish(int k) {
  auto f = needClip(num("beach_trap.fish", k) + ".fsh");
  if (!f) return;
  auto wait = [this, k](platform::Clip& c) {
    c.stop();
    views().laterWhileShown(FISH_PAUSE_MS[k - 1], [c = engine::arms::shared(c)] { c->playFrom(2); });
  };
  f->bindFrame(1, KEY, wait);
  f->bindFrame(f->totalFrames(), KEY, wait);
  f->goTo(1);
}

void Agamecontainer12::mvherofun(int button) {
  auto hero = needClip("beach_trap.hero");
  if (!hero) return;
  curbtn_ = button;
  if (clkcount_ < 7 && DUE_BUTTON[clkcount_] == button) ++clkcount_;
  enablefalse();
  for (int s = 1; s <= 8; ++s) hero->bindFrame(num("s", s), KEY, [this, s](platform::Clip&) { herofun(s); });
  views().laterWhileShown(FISH_CHECK_MS, [this] { checkFish(); });
}

void Agamecontainer12::herofun(int stand) {
  auto hero = needClip("beach_trap.hero");
  if (!hero) return;
  hero->stop();
  enabletrue();
  if (stand == 8) {
    bool all = true;
    for (int k = 1; k <= 7; ++k) all = all && go_[size_t(k)];
    if (all) {
      showNeeded("beach_trap.btn1", false);
      showNeeded("beach_trap.btn2", false);
    }
    endtrap();
    return;
  }
  if (curbtn_ == DUE_BUTTON[stand - 1] && clkcount_ == stand && !go_[size_t(stand)]) {
    enablefalse();
    go_[size_t(stand)] = 1;
    hero->playFrom(num("p", stand));
    return;
  }
  if (stand == 1 && sharedobj.flag("obj52_taken")) hero->goTo("s8");
}

void Agamecontainer12::checkFish() {
  auto hero = needClip("beach_trap.hero");
  auto body = hero ? hero->child("hit") : nullptr;
  if (!hero || !body) return;
  const int f = hero->currentFrame();
  for (const FishWindow& w : FISH_WINDOWS) {
    if (f < w.first || f > w.last) continue;
    auto fishClip = timeline().findQuiet(std::string("beach_trap.") + w.fish);
    if (!fishClip || !platform::hitTestObject(*body, *fishClip)) continue;
    go_.fill(0);
    curbtn_ = clkcount_ = 0;
    hero->goTo("s1");
    arms().traps.fail("gtrapcount1");
    return;
  }
}

void Agamecontainer12::endtrap() {
  for (int b = 1; b <= 2; ++b) engine::arms::disarmButton(need(num("beach_trap.btn", b)), "click", KEY);
  stopAt(needClip("door5"), 2);
  sharedobj.set("obj52_taken");
  showNeeded("tskip1", false);
  views().laterWhileShown(400, [this] { timeline().goTo("main7"); });
}

}  // namespace levels::level12
