#include "levels/level14/agamecontainer14.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/arms/press_stage.h"
#include "platform/core/input.h"

namespace levels::level14 {

namespace {

constexpr const char* KEY = "level14";
constexpr const char* TRAP = "gtrapcount1";
constexpr int LOOP_MS = 120;
constexpr int STONE_WAIT_MS = 1300;
constexpr int TRY_STONE2_MS = 300;
constexpr int PASS_MS = 200;
// Climbed to the top, the climber stands there under the words saying so this long before main3:
// gone in 200 ms, a player who had just seen the fall panel could not tell whether he had won.
constexpr int TOP_MS = 1800;
// The dial's positions in the order they light their lamps.
constexpr int DIAL_ORDER[6] = {5, 3, 2, 6, 4, 1};
// {gate panel, the solved flag of the board that opens it}.
constexpr const char* GATE_BOARDS[][2] = {{"zoom44", "puzzlesolved61"},
                                          {"zoom71", "puzzlesolved62"},
                                          {"zoom73", "puzzlesolved63"},
                                          {"zoom78", "puzzlesolved64"}};
// The close-ups that hold nothing: the emptied niches and the carved stones.
constexpr int BARE[] = {9,  17, 25, 36, 52, 60, 65, 66, 67, 68, 80, 81, 82,
                        83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95};
// {scene, door clip, the flag of its opening}: the level's doors; all but main8's (at a press) open
// of themselves.
constexpr const char* DOORS[][3] = {{"main3", "doorbg1", "bgvar1"}, {"main5", "doorbg5", "bgvar5"},
                                    {"main6", "bgdoor6", "bgvar6"}, {"main8", "doorbg8", "bgvar8"},
                                    {"main9", "doorbg9", "bgvar9"}};

}  // namespace

Agamecontainer14::Agamecontainer14() {
  auto spec = levelSpec();
  spec.handler("main1") = [this] { main1Handler(); };
  spec.trap(TRAP).onSkip = [this] { leaveTrap(PASS_MS); };
  auto& lever = spec.puzzle("puz51");
  lever.steps["s1"] = [](Step& step) {
    if (auto load = step.api.timeline().findQuiet("loadMc"); load && step.onView()) setVisible(load, false);
    waitUntil("i41_hit", "s2")(step);
  };
  // The lever pulls once the buttons are solved, and the panel plays on a moment later if still shown.
  const auto pull = engine::arms::pressStage({.flag = "clue_seen3",
                                              .button = "lever",
                                              .done = "s3",
                                              .closeUpOnly = true,
                                              .nextAtOnce = true,
                                              .needs = solved(51),
                                              .delayMs = 100});
  lever.steps["s2"] = [this, pull](Step& step) {
    const bool clue = sharedobj.flag("puzzlesolved69");
    const bool pulled = sharedobj.flag("clue_seen3");
    if (step.onView()) {
      if (auto load = needClip("loadMc")) {
        setVisible(load, true);
        showFrame(load, 1);
      }
      showNeeded("mcHint_20", clue);
      for (const auto& row : tapRows())
        if (clue && !pulled && row.n == 51) arms().taps.arm(engine::shared(step.clip), row.seq);
    }
    // Before the clue the lever is not armed at all.
    if (clue || pulled || !step.onView()) return pull(step);
    step.clip.stop();
    step.api.enabletrue();
  };
  lever.steps["s3"] = [](Step& step) {
    step.clip.stop();
    if (!step.onView()) return;
    if (auto load = engine::asClipPtr(step.api.timeline().findQuiet("loadMc"))) {
      setVisible(load, true);
      showFrame(load, load->totalFrames());
    }
    // The hint stays shown once the lever is pulled.
    if (auto hint = step.api.timeline().findQuiet("mcHint_20")) setVisible(hint, true);
  };
  spec.puzzle("puz76").start = [this](Step& step) { startpuz76(step); };
  // The engine adds the challenge panels after the skip panel; on zoom63 the skip panel lies above.
  spec.handler("zoom63") = [this] {
    if (auto skip = timeline().findQuiet("mcSkip")) timeline().bringToFront(skip);
  };
  // A gate panel opened by its board no longer says that a board opens it.
  // A solved board, which still leads to the panel it opened, bears its seal in its room.
  for (int board = 61; board <= 64; ++board)
    views().doneSeals.push_back(
        {sceneOf(n("zoom", board)), n("zoom", board, "_done"), n("puzzlesolved", board)});
  for (const auto& [gate, board] : GATE_BOARDS) {
    auto& handler = spec.handler(gate);
    handler = [this, before = handler, board = board] {
      if (before) before();
      showNeeded("gatewords", !sharedobj.flag(board));
    };
  }
  // The doors that open of themselves answer a tap while shut with their sign (`<door>_waiting`):
  // room 3's met a tap with nothing, and a player took every door for one that opens by itself.
  for (const auto& [view, door, flag] : DOORS)
    if (std::string_view(view) != "main8")
      views().waiting.push_back({view, door, [this, flag = flag] { return !sharedobj.flag(flag); }});
  // A close-up whose picture shows a door of its room draws it open once it is: the package lays
  // `<door>_open` over its picture of it shut where it shows one (the pedestal of room 8 drew the
  // door just seen opening shut).
  for (const std::string& label : spec.labelNames())
    spec.afterArrival(label, [this] {
      for (const auto& [scene, door, flag] : DOORS)
        if (auto open = timeline().findQuiet(std::string(door) + "_open")) setVisible(open, sharedobj.flag(flag));
    });
  // Room 4's ring answers a tap while it waits: each diamond goes into its own hole, wherever it is
  // let go on the ring, and a player who dropped one on the top hole saw it set in the bottom one.
  views().waiting.push_back({"zoom12", "ring12", [this] { return views().drops.waitsForItem("puz12"); }});
  // The close-ups that hold nothing answer a tap on their object with their sign.
  for (int z : BARE) views().waitAlways(n("zoom", z), "bare");
  apply(std::move(spec));
}

void Agamecontainer14::resets() {
  Agamecontainer::resets();
  climb_ = {};
  dummy_ = false;
  loop_.stop();
}

// ---------------------------------------------------------------- the mountain trap

void Agamecontainer14::main1Handler() {
  if (sharedobj.flag("puzzlesolved70")) return;  // the row's relay moves on to main2
  climb_ = {};
  dummy_ = false;
  arms().traps.enter(TRAP);
  // The overlap test every 120 ms while the scene is shown; entering again replaces it.
  loopTimer_ = views().whileShown(LOOP_MS, loop_.afresh([this] { diefun(); }));
  if (auto hero = needClip("mount_trap.hero")) {
    for (int k = 1; k <= 8; ++k) hero->bindFrame(n("s", k), KEY, [this, k](platform::Clip&) { herofun(k); });
    showFrame(hero, 1);
  }
  for (int b = 1; b <= 2; ++b)
    engine::armButton(*this, need(n("mount_trap.btn", b)), "click", KEY, [this, b] { mvherofun(b); });
  engine::armButton(*this, need("mount_trap.txt.tarv"), "click", KEY, [this] { tryagain1(); });
  showNeeded("mount_trap.topwords", false);
  // stone2 waits 1300 ms each time it comes to frame 1, the frame it stands on now included.
  arms().hazards.start({"mount_trap.stone2", {{1, STONE_WAIT_MS}}});
  LanguageFun();
}

void Agamecontainer14::mvherofun(int button) {
  climb_.button = button;
  // Button 1 counts on an even count of presses so far, button 2 on an odd one.
  if (climb_.presses < 9 && climb_.presses % 2 == button - 1) ++climb_.presses;
  enablefalse();
  auto hero = needClip("mount_trap.hero");
  const std::string at = hero ? hero->currentLabel() : "";
  const int stage = at.size() == 2 && at[0] == 's' ? at[1] - '0' : 0;
  if (stage >= 1 && stage <= 8) return herofun(stage);
  enabletrue();
}

void Agamecontainer14::herofun(int stage) {
  auto hero = needClip("mount_trap.hero");
  if (!hero) return;
  hero->stop();
  // The path's marks and the count beside the buttons show the stand reached.
  showFrame(needClip("mount_trap.steps"), stage);
  enabletrue();
  if (stage <= 7) {
    if (climb_.button == (stage % 2 == 1 ? 1 : 2) && !climb_.passed[stage] && climb_.presses == stage) {
      enablefalse();
      hero->playFrom(n("p", stage));
      climb_.passed[stage] = true;
      diefun();
    }
    return;
  }
  if (!std::all_of(climb_.passed + 1, climb_.passed + 8, [](bool passed) { return passed; })) return;
  sharedobj.set("puzzlesolved70");
  // The fall panel, still up when the climb went on under it, would report a fall at the top.
  showNeeded("mount_trap.txt", false);
  showNeeded("mount_trap.topwords", true);
  leaveTrap(TOP_MS);
}

void Agamecontainer14::diefun() {
  auto hero = need("mount_trap.hero");
  if (!hero || !loop_.running()) return;
  for (const char* stone : {"mount_trap.stone1", "mount_trap.stone2"}) {
    auto s = need(stone);
    if (s && platform::hitTestShapes(*hero, *s)) fall();
  }
}

void Agamecontainer14::fall() {
  climb_ = {};
  // The fall counts once until the try button.
  arms().traps.fail(TRAP, !dummy_);
  dummy_ = true;
  for (const char* clip : {"mount_trap.hero", "mount_trap.stone2", "mount_trap.stone1"})
    showFrame(needClip(clip), 1);
  if (sharedobj.flag("puzzlesolved70")) showNeeded("mount_trap.tskip1", false);
}

void Agamecontainer14::tryagain1() {
  showNeeded("mount_trap.txt", false);
  if (auto s1 = needClip("mount_trap.stone1")) s1->playFrom(1);
  views().laterWhileShown(TRY_STONE2_MS, [this] {
    if (auto s2 = needClip("mount_trap.stone2")) s2->playFrom(1);
  });
  dummy_ = false;
}

// Passed or skipped, the trap hands over to main3.
void Agamecontainer14::leaveTrap(int after) {
  loop_.stop();
  views().laterWhileShown(after, [this] { timeline().goTo("main3"); });
}

// ---------------------------------------------------------------- the dial

bool Agamecontainer14::dialLit(int k) const {
  auto lamp = engine::asClipPtr(const_cast<Agamecontainer14*>(this)->timeline().findQuiet(n("puz76.n", k)));
  return lamp && lamp->currentFrame() == 2;
}

void Agamecontainer14::startpuz76(Step& step) {
  if (auto g1 = needClip("puz76.g1")) g1->stop();
  for (int k = 1; k <= 6; ++k) showFrame(needClip(n("puz76.n", k)), 1);
  if (!step.onView()) return;
  enabletrue();
  if (sharedobj.flag("inervar6"))
    engine::armButton(*this, need("puz76.g1"), "click", KEY, [this] { clkfun(); });
}

void Agamecontainer14::clkfun() {
  auto g1 = needClip("puz76.g1");
  if (!g1) return;
  showFrame(g1, g1->currentFrame() >= g1->totalFrames() ? 1 : g1->currentFrame() + 1);
  enabletrue();
  engine::armButton(*this, need("puz76.btn1"), "click", KEY, [this] { puz76z3fun(); });
}

void Agamecontainer14::puz76z3fun() {
  auto g1 = needClip("puz76.g1");
  if (!g1 || sharedobj.flag("puzzlesolved76")) return;
  const int g = g1->currentFrame();
  // A position lights the lamp of its place in the order (the k-th lamp for the k-th: lit by its
  // value, a lamp read as the next one due) once the lamps before it are lit; position 5, the
  // first, always lights; anything else puts all out.
  const int* at = std::find(std::begin(DIAL_ORDER), std::end(DIAL_ORDER), g);
  const int lamp = int(at - std::begin(DIAL_ORDER)) + 1;
  bool before = true;
  for (int k = 1; k < lamp; ++k) before = before && dialLit(k);
  if (at != std::end(DIAL_ORDER) && before) {
    showFrame(needClip(n("puz76.n", lamp)), 2);
    if (at == std::end(DIAL_ORDER) - 1) {
      sharedobj.set("puzzlesolved76");
      views().laterWhileShown(100, [this] {
        if (auto p = needClip("puz76")) p->playFrom(2);
      });
    }
    return;
  }
  for (int k = 1; k <= 6; ++k) showFrame(needClip(n("puz76.n", k)), 1);
}

}  // namespace levels::level14
