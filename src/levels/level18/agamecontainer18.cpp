#include "levels/level18/agamecontainer18.h"

#include "engine/arms/code_lock.h"
#include "levels/kit_trap_moves.h"

namespace levels::level18 {

using engine::arms::touching;

namespace {

constexpr const char* KEY = "level18";
constexpr const char* TRAP = "gtrapcount1";
constexpr int POLL_MS = 3;
constexpr int LAND_MS = 500;
constexpr int UNLOCK_MS = 700;
constexpr int SHORT_JUMP_MS = 600;
constexpr int PASS_MS = 500;
// The lamps each button of zoom46 lights: the counts are the code of lock 47.
constexpr int LAMPS46[4] = {5, 8, 7, 3};
// The one lamp of zoom71's twelve that each of its buttons lights; the other eight stay dark.
constexpr int LAMPS71[4] = {12, 8, 10, 1};

std::string stone(int k) {
  return n("trap1.s", k, ".ss");
}

// Both lamp panels: a press lights its own lamps and darkens the others, and they stay so until the
// next press, so a player who looks up after pressing still reads what it lit.
void lightOnly(engine::Agamecontainer& game, const std::string& panel, int lamps, const std::function<bool(int)>& on) {
  for (int l = 1; l <= lamps; ++l)
    if (auto lamp = game.needClip(n(panel + ".l", l))) engine::showFrame(*lamp, on(l) ? 2 : 1);
}

// A lamp panel l1..l<lamps>, b1..b4 in its clip: every lamp dark, and on the close-up itself (a
// scene's copy shows the lamps only) each button arms `press` with its number.
void armLampPanel(engine::LevelApi& api, engine::arms::PuzzleStep& step, int lamps,
                  const std::function<void(int)>& press) {
  auto* box = step.clip.asContainer();
  if (!box) return;
  for (int l = 1; l <= lamps; ++l)
    if (auto lamp = engine::asClipPtr(box->child(n("l", l)))) engine::showFrame(*lamp, 1);
  if (!step.onView()) return;
  for (int b = 1; b <= 4; ++b)
    engine::armButton(api, box->child(n("b", b)), "click", KEY, [press, b] { press(b); });
}

}  // namespace

Agamecontainer18::Agamecontainer18() {
  auto spec = levelSpec();
  spec.handler("main9") = [this] { main9Handler(); };
  spec.trap(TRAP).onSkip = [this] { tskipfun2(); };
  auto& p46 = spec.puzzle("puzz46");
  // The sockets at "a1" wait for the first symbol.
  p46.steps["a1"] = standUntil("i34_hit1", "a2");
  // The lamps at "a2", or the panel at its end once lock 47 is open.
  p46.steps["a2"] = [this, rest = restDone("mcHint_25", "")](Step& step) {
    rest(step);
    if (sharedobj.flag("puzzlesolved47")) {
      step.clip.goTo(step.clip.totalFrames());
      return;
    }
    armLampPanel(*this, step, 8, [this](int b) { strt(b); });
  };
  engine::arms::PuzzleClip& p71 = spec.puzzles["puzz71"] = {.view = "zoom71", .solved = "puzzlesolved72"};
  p71.start = [this](Step& step) {
    step.clip.stop();
    armLampPanel(*this, step, 12, [this](int b) { lt(b); });
  };
  // A confirmed skip of the timed board stops its countdown.
  spec.skippable(6).onConfirm = [this] { challenges().stopCountdown(); };
  spec.strip.onLanded = [this](int item, const std::string&) {
    if (item == STICK_A || item == STICK_B) endOnBothSticks(*this);
  };
  // A close-up draws the item lying on the neighbour at its edge till that item is taken, under its
  // own name, with the spot over it that leads into the close-up it is taken in.
  engine::showLyingBeside(spec, *this,
                          {.drawn = lyingBeside(),
                           .lying = lyingIn(),
                           .taken = objTaken,
                           .path = [](int item) { return n("obj", item); },
                           .spots = true});
  // A board's own object in its room takes no way in (the board is played through its gate): a
  // tap on it shows `idle<N>_waiting`, which says where it is played.
  for (int z : boardsInRooms())
    views().waitAlways(sceneOf(n("zoom", z)), n("idle", z));
  // The close-ups' and item views' own words are put in the player's language at every arrival.
  spec.afterEachTranslatedView([this] { LanguageFun(); });
  apply(std::move(spec));
}

// ---------------------------------------------------------------- the stone-jump trap

void Agamecontainer18::main9Handler() {
  arms().traps.enter(TRAP);
  // Try again also starts the attempt over, besides hiding the panel.
  engine::armButton(*this, need("trap1.txt.tryagain"), "click", KEY, [this] { onet(); });
  if (auto trap = needClip("trap1")) trap->stop();
  // The poll belongs to the scene: it ends when main9 is left or the level removed; its first
  // run comes after the attempt is set up.
  views().whileShown(POLL_MS, [this] { fun1(); });
  onet();
}

void Agamecontainer18::onet() {
  countman1_ = 0;
  for (int k = 1; k <= 6; ++k) standStill(needClip(stone(k) + ".man1"), false);
  if (auto man = needClip("trap1.man1")) man->stop();
  auto man2 = needClip("trap1.man2");
  if (man2) man2->stop();
  setVisible(man2, false);
  engine::armButton(*this, need("trap1.jump"), "click", KEY, [this] { jumpedman(); });
  // A tap on the water or its stones makes the jump's words blink: the jump is theirs to press.
  if (auto water = timeline().findQuiet("trap1.water"))
    engine::armButton(*this, water, "click", KEY,
                      [this] { engine::arms::blinkSign(*this, timeline().findQuiet("trap1.jumpword")); });
}

void Agamecontainer18::fun1() {
  if (timeline().currentLabel() != "main9") return;
  if (countman1_ == 0) {
    setVisible(need("trap1.man1"), true);
    setVisible(need("trap1.man2"), false);
    for (int k = 1; k <= 6; ++k) setVisible(need(stone(k) + ".man1"), false);
    return;
  }
  if (countman1_ > 6) return;
  const int k = countman1_;
  if (!touching(*this, stone(k) + ".hit", "trap1.hit")) return;
  // The panel shows "∞" lives and the balance; the skip from the third fall.
  arms().traps.fail(TRAP);
  countman1_ = 0;
  standStill(needClip("trap1.man1"), true);
  if (k < 6) setVisible(need(stone(k) + ".man1"), false);
}

void Agamecontainer18::jumpedman() {
  const int step = ++countman1_;
  // The figure on the bank or the stone it jumps from, and the one it lands as.
  const std::string from = step == 1 ? "trap1.man1" : stone(step - 1) + ".man1";
  const std::string to = step <= 6 ? stone(step) + ".man1" : "trap1.man2";
  auto land = [this, from, to] {
    setVisible(need(from), false);
    setVisible(need(to), true);
  };
  if (step == 1 && !touching(*this, stone(1) + ".hit1", "trap1.hit1")) {
    // A short jump: the figure stays on the bank, no fall counted.
    enablefalse();
    inputBackLater(*this, SHORT_JUMP_MS, "main9", [this] {
      onet();
      standStill(needClip("trap1.man1"), true);
    });
    return;
  }
  if (step >= 2 && step <= 6 && touching(*this, stone(step - 1) + ".hit", "trap1.hit")) return;
  enablefalse();
  if (auto jumper = needClip(from)) jumper->playFrom(2);
  if (step == 7) {
    sharedobj.set("puzzlesolved75");
    inputBackLater(*this, PASS_MS, "main9", [this, land] {
      land();
      timeline().goTo("main10");
    });
    return;
  }
  // Input comes back even when main9 was left meanwhile.
  later(LAND_MS, "", [this, land](platform::DisplayObject&) {
    if (timeline().currentLabel() == "main9") land();
  });
  later(UNLOCK_MS, "", [this](platform::DisplayObject&) { enabletrue(); });
}

void Agamecontainer18::tskipfun2() {
  // The skip has set the passed flag; no fall is counted before the move.
  countman1_ = 7;
  inputBackLater(*this, PASS_MS, "main9", [this] { timeline().goTo("main10"); });
}

// ---------------------------------------------------------------- zoom46's lamp panel

void Agamecontainer18::strt(int button) {
  const int lit = LAMPS46[button - 1];
  lightOnly(*this, "puzz46", 8, [lit](int l) { return l <= lit; });
  if (button == 4) sharedobj.set("puzzlesolved46");
  // The panel gives its wheel's value in the place of its button in the code (read as `shows=` is):
  // one more than its count, as lock 47's wheels start at 1 like every lock's.
  std::string part(std::size(LAMPS46), '.');
  part[size_t(button - 1)] = char('0' + lit + 1);
  if (auto panel = need("puzz46")) panel->setShows(part);
}

// ---------------------------------------------------------------- zoom71's lamps

void Agamecontainer18::lt(int button) {
  const int lamp = LAMPS71[button - 1];
  lightOnly(*this, "puzz71", 12, [lamp](int l) { return l == lamp; });
  var_[button - 1] = true;
  if (var_[0] && var_[1] && var_[2] && var_[3]) sharedobj.set("open7");
}

}  // namespace levels::level18
