#include "levels/level09/agamecontainer9.h"

#include "engine/arms/code_lock.h"
#include "engine/arms/hint_toggle.h"
#include "engine/clip_util.h"
#include "levels/kit_traps.h"
#include "levels/level_kit.h"
#include "platform/core/input.h"
#include "platform/core/log.h"

namespace levels::level09 {

namespace {

constexpr const char* KEY = "level09";
// How long a sign shown at an arrival on the path stands: the fire is out, or the path sleeps.
constexpr int ARRIVAL_SIGN_MS = 4000;
// How long the sign answering a press made while the figure hops stands.
constexpr int HOP_WAIT_MS = 1500;
constexpr const char* HOP_WAIT_KEY = "level09.hopwait";

}  // namespace

Agamecontainer9::Agamecontainer9() {
  auto spec = levelSpec();
  // The last panel: its end on zoom80 stops play and starts the ending.
  spec.puzzle("puzz80").finish.useUp.clear();
  spec.puzzle("puzz80").end = [this](Step& step) {
    views().strip.visiblefalse(52);
    if (!step.onView()) return;
    removel();
    sound().stopAll();
    goOnLater(300, "zoom80", "main11");
  };
  // The skip and a press after the last jump pass on; the check loop ends with the landing there.
  auto pass = [this] {
    arms().heroes.stopTests("main10");
    goOnLater(100, "main10", "main9");
  };
  spec.trap(JUMP_TRAP).onSkip = pass;
  auto jumps = jumpPath();
  jumps.onLast = [pass](bool) { pass(); };
  jumps.onStay = [this](int stand) {
    if (stand == 8) setVisible(timeline().findQuiet("main10_mc.jump1"), false);
  };
  // A press that takes no hop says why: the other button is due on this ledge, or the blade ahead
  // is down.
  jumps.onRefused = [this, due = jumps.due](int stand, bool wrong) {
    hideHopSigns(true);
    const std::string sign = wrong ? levels::n("main10_mc.hopdue", due[size_t(stand - 1)]) : "main10_mc.bladedown";
    engine::arms::showSignFor(*this, sign, engine::REFUSED_MS);
  };
  arms().heroes.add(jumps);
  spec.handler("main5") = [this] { main5Handler(); };
  // Room 1's wooden door, opened by the lever's pull, says at a tap while shut that it opens later.
  views().waiting.push_back({"main1", "main1_mc", [this] { return !sharedobj.flag("puzzlesolved22"); }});
  // Room 1's spent window and Room 9's sand drift hold nothing and take nothing: a tap says so.
  views().waitAlways("main1", "plain8");
  views().waitAlways("main9", "plainsand");
  // Room 4's sand drifts, which looked made for the brush, name the moon disc it is for.
  for (const char* drift : {"plainsand4", "plainsand4crate"})
    views().waitAlways("main4", drift);
  // The code the brush reveals stands on its plate once the brush is in, the wave switches' once
  // all are up.
  views().doneSeals.push_back({"zoom35", "code35", "i26_hit"});
  views().doneSeals.push_back({"zoom28", "code28", "puzzlesolved28"});
  // Room 6's star niche bears lock 58's code on its plate once board 81 has opened it.
  views().doneSeals.push_back({"zoom57", "code57", "puzzlesolved81"});
  // The ring board solved bears its seal on the board, for the moment before its passage sends
  // the player on, and on its object in Room 3.
  views().doneSeals.push_back({"zoom63", "puzz63.done", "puzzlesolved63"});
  // With the seal, the board says what its solve opened: the ball door, on to Room 5.
  views().doneSeals.push_back({"zoom63", "puzz63.opened", "puzzlesolved63"});
  views().doneSeals.push_back({"main3", "zoom63_done", "puzzlesolved63"});
  // Asleep until item 31 is taken, the path moves at no tap: a tap on a stone or its walker says
  // what wakes it and where.
  for (int k = 1; k <= 6; ++k)
    views().waiting.push_back(
        {"main5", levels::n("q", k), [this] { return !sharedobj.flag("obj_taken31"); }});
  // The far stones' panels, covered until the one opened before has been used, say what they wait
  // for at a tap on their cover and as the walker reaches their stone.
  views().waiting.push_back({"main5", "tip2", [this] { return !sharedobj.flag("obj_taken32"); }});
  views().waiting.push_back({"main5", "tip3", [this] { return !sharedobj.flag("i32_hit"); }});
  spec.handler("main8") = [this] { main8Handler(); };
  spec.handler("main10") = [this] { main10Handler(); };
  spec.handler("zoom47") = [this] { at85_ = true; };
  spec.handler("zoom48") = [this] { at86_ = true; };
  // zoom40 locks input as it sends the player on; the ring board takes it back.
  spec.handler("zoom63") = [this] { enabletrue(); };
  for (int k : {2, 6, 7})
    spec.handler(levels::n("iner", k)) = [this, k] { sharedobj.set(levels::solvedIn(k)); };
  spec.handler("iner8") = [this] {
    const char* papers[] = {"obj_taken47", "obj_taken48", "obj_taken49"};
    for (int i = 0; i < 3; ++i) setVisible(need(levels::n("i", i + 1)), sharedobj.flag(papers[i]));
    if (views().holds("obj_taken47&obj_taken48&obj_taken49")) sharedobj.set("puzzlesolvedin8");
  };
  // The signs of what a lock or the tile wheel waits for, and the fire path's plate, are put in
  // the player's language at every arrival.
  spec.afterEachTranslatedView([this] { LanguageFun(); });
  apply(std::move(spec));
}

Agamecontainer9::~Agamecontainer9() = default;

void Agamecontainer9::resets() {
  Agamecontainer::resets();
  spot_ = 1;
  var1_ = var2_ = false;
  at85_ = at86_ = false;
}

void Agamecontainer9::sharedfun() {
  Agamecontainer::sharedfun();
  at85_ = sharedobj.flag("puzzlesolved85");
  at86_ = sharedobj.flag("puzzlesolved86");
}

void Agamecontainer9::stopLevelTimers() {
  Agamecontainer::stopLevelTimers();
  arms().heroes.stopTests("main10");
}

// ---------------------------------------------------------------- main8

void Agamecontainer9::main8Handler() {
  // The pieces already in show on the work (the socket table); once complete it runs to its end.
  if (auto work = needClip("main8_mc"); work && !sharedobj.flag("i39_hit1")) work->stop();
}

// ---------------------------------------------------------------- the path trap of main5

void Agamecontainer9::showSpot(int spot, int frame) {
  auto q = needClip(levels::n("q", spot));
  if (!q) return;
  q->goTo(frame);
  auto mc = asClipPtr(q->child("mc"));
  if (!mc) return;
  mc->stop();
  if (frame != 1) return;
  // A stone left, or every stone at a placement, goes back to its walks' first frame: a walk
  // stopped on its way would leave its mark there, read as a walker still standing on it.
  mc->goTo(1);
  for (const char* walk : {"mc1", "mc2", "mc3", "mc4"})
    if (auto w = asClipPtr(mc->findQuiet(walk))) w->goTo(1);
}

void Agamecontainer9::main5Handler() {
  ++pathVisit_;
  stepping_ = false;
  engine::arms::armHintToggle(*this, "ghint", "ghinttxt", KEY);
  arms().traps.enter(PATH_TRAP);
  if (sharedobj.flag("i32_hit"))
    for (const char* hazard : {"s1", "s2"}) engine::showFrame(needClip(hazard), 1);
  const bool armed = sharedobj.flag("obj_taken31");
  const bool over = sharedobj.flag("door1");
  if (over) {
    for (int k = 1; k <= 6; ++k) showSpot(k, k == 6 ? 2 : 1);
    spot_ = 6;
  } else {
    placeWalker();
  }
  // The walker placed anew never stands on spot 6, where the way would be open.
  setVisible(need("main3"), !armed);
  setVisible(need("ghint"), armed && !over);
  showArrows(armed && !over);
  // The arrows' lamp stands on the first fire's frame, which a press is judged by.
  views().eachFrameWhileShown([this] {
    auto fire = needClip("s1");
    auto lamp = needClip("padlamp");
    if (fire && lamp && lamp->currentFrame() != fire->currentFrame()) engine::showFrame(lamp, fire->currentFrame());
  });
  setVisible(need("tip1"), spot_ != 5);
  setVisible(need("tip2"), !(spot_ == 4 && sharedobj.flag("obj_taken32")));
  setVisible(need("tip3"), !over);
  setVisible(need("zoom50"), sharedobj.flag("obj_taken33"));
  // Defused, the lamps stand green for good: back on the path a sign says the fire is out.
  setVisible(need("fireout"), false);
  if (sharedobj.flag("i32_hit") && !over) engine::arms::showSignFor(*this, "fireout", ARRIVAL_SIGN_MS);
  // Asleep, the path shows no arrows: its sign says at the arrival what wakes it, before any tap.
  setVisible(need("q1_waiting"), false);
  if (!armed) engine::arms::showSignFor(*this, "q1_waiting", ARRIVAL_SIGN_MS);
  // The rule card comes at a tap on its button and goes at another, or at a tap on the card.
  for (const char* plate : {"firerule", "firewords"}) {
    setVisible(need(plate), false);
    engine::arms::armButton(*this, need(plate), "click", KEY, [this] { showRuleCard(false); });
  }
  engine::arms::armButton(*this, need("rules"), "click", KEY, [this] {
    auto card = need("firerule");
    showRuleCard(!(card && card->visible()));
  });
  engine::arms::armButton(*this, need("txt.tryagain"), "click", KEY, [this] {
    setVisible(need("txt"), false);
    if (!sharedobj.flag("door1")) placeWalker();
  });
}

void Agamecontainer9::showArrows(bool shown) {
  for (int d = 1; d <= 4; ++d) setVisible(need(levels::n("n", d)), shown);
  setVisible(need("padlamp"), shown);
}

void Agamecontainer9::showRuleCard(bool shown) {
  for (const char* plate : {"firerule", "firewords"}) setVisible(need(plate), shown);
}

void Agamecontainer9::placeWalker() {
  stepping_ = false;
  for (int k = 1; k <= 6; ++k) showSpot(k, 1);
  // Both checkpoints saved at once place the walker on spot 5.
  spot_ = at85_ ? 5 : at86_ ? 4 : 1;
  showSpot(spot_, 2);
  if (spot_ == 5) setVisible(need("tip1"), false);
  if (spot_ == 4) setVisible(need("tip2"), false);
  at85_ = at86_ = false;
  const bool armed = sharedobj.flag("obj_taken31");
  for (int d = 1; d <= 4; ++d) {
    auto a = need(levels::n("n", d));
    if (armed)
      engine::arms::armButton(*this, a, "click", KEY, [this, d] { arrow(d); });
    else
      engine::arms::disarmButton(a, "click", KEY);
  }
}

void Agamecontainer9::arrow(int k) {
  // A press while a step is under way is not judged.
  if (stepping_) return;
  auto hazard = needClip("s1");
  const bool safe = hazard && hazard->currentFrame() <= PATH_SAFE_LAST;
  const PathStep* step = safe ? pathStep(k, spot_, var1_, var2_) : nullptr;
  if (!step) {
    arms().traps.fail(PATH_TRAP, false);
    return;
  }
  if (step->sets == 1) var1_ = true;
  if (step->sets == 2) var2_ = true;
  // Into spot 5 its checkpoint is saved; on into spot 4 instead, it is cleared.
  if (step->from == 3 && (step->to == 4 || step->to == 5)) {
    at85_ = step->to == 5;
    sharedobj.set("puzzlesolved85", at85_);
  }
  auto q = needClip(levels::n("q", step->from));
  if (q) {
    auto mc = asClipPtr(q->child("mc"));
    if (mc && step->walkFrame) mc->goTo(step->walkFrame);
    const std::string walk = step->walk.substr(step->walk.find('.') + 1);
    auto path = walk == "mc" ? mc : (mc ? asClipPtr(mc->child(walk.substr(3))) : nullptr);
    if (path) path->playFrom(2);
  }
  stepping_ = true;
  const int visit = pathVisit_;
  const PathStep s = *step;
  runtime().timeout(owner(), PATH_STEP_MS, [this, visit, s] {
    if (visit != pathVisit_ || timeline().currentLabel() != "main5" || !stepping_) return;
    stepping_ = false;
    showSpot(s.to, 2);
    if (s.to == 3)
      if (auto q3 = needClip("q3"))
        if (auto mc1 = asClipPtr(q3->findQuiet("mc.mc1"))) mc1->stop();
    showSpot(s.from, 1);
    spot_ = s.to;
    // A far stone's panel opens only while the walker stands on it: left open, a tap on it entered
    // its close-up, whose checkpoint then put the walker back on that stone with no step taken.
    if (s.from == 5) setVisible(need("tip1"), true);
    if (s.from == 4) setVisible(need("tip2"), true);
    const bool defused = sharedobj.flag("i32_hit");
    if (s.to == 6) {
      if (defused) {
        setVisible(need("ghint"), false);
        showArrows(false);
      }
      at86_ = false;
      sharedobj.set("puzzlesolved86", false);
      setVisible(need("tip3"), !defused);
      setVisible(need("zoom50"), defused);
    }
    if (s.to == 4) setVisible(need("tip2"), !sharedobj.flag("obj_taken32"));
    if ((s.to == 4 && !sharedobj.flag("obj_taken32")) || (s.to == 6 && !defused))
      engine::arms::showSignFor(*this, s.to == 4 ? "tip2_waiting" : "tip3_waiting", engine::REFUSED_MS);
    if (s.to == 5) setVisible(need("tip1"), false);
  });
}

// ---------------------------------------------------------------- the jump trap of main10

void Agamecontainer9::main10Handler() {
  engine::arms::armHintToggle(*this, "main10_mc.ghint", "ghinttxt", KEY);
  arms().traps.enter(JUMP_TRAP);
  setVisible(need("main10_mc.txt.Rlife"), false);
  if (auto trap = needClip("main10_mc")) trap->stop();
  arms().heroes.enter("main10");
  // Input is off while he hops, so a button pressed then reaches nothing: the stage hears it and
  // the sign under the ledges says to wait for the landing, the hop and its timing untouched.
  levels::answerEarlyPresses(*this, HOP_WAIT_KEY, "main10", jumpPath().buttons, "main10_mc.hopwait", HOP_WAIT_MS,
                             [this] {
                               auto man = needClip("main10_mc.man");
                               return man && man->isPlaying();
                             });
  // Every stand the figure arrives on (a landing, a fall, a try again) marks the blade that counts
  // for its next hop: each blade spans two ledges.
  if (auto man = needClip("main10_mc.man"))
    for (int k = 1; k <= 8; ++k)
      man->bindAndRun(levels::n("a", k), KEY, [this, k](platform::Clip&) { markBladeAhead(k); });
}

void Agamecontainer9::markBladeAhead(int stand) {
  for (int k = 1; k <= 6; ++k) setVisible(need("main10_mc." + levels::n("l", k) + ".next"), k == stand);
  // The button due for the next hop (on the last ledge: the one that leads on) wears its halo.
  const auto& due = jumpPath().due;
  const int button = stand <= int(due.size()) ? due[size_t(stand - 1)] : 2;
  for (int b = 1; b <= 2; ++b) setVisible(need(levels::n("main10_mc.due", b)), b == button);
  // A landing ends a refusal's answer; the wait sign stands its time, to be read.
  hideHopSigns(false);
}

void Agamecontainer9::hideHopSigns(bool wait) {
  for (const char* sign : {"hopdue1", "hopdue2", "bladedown", "hopwait"})
    if (wait || std::string(sign) != "hopwait")
      setVisible(timeline().findQuiet(std::string("main10_mc.") + sign), false);
}

}  // namespace levels::level09
