#include "levels/level24/agamecontainer24.h"

#include <algorithm>

#include "engine/clip_util.h"
#include "engine/puzzles/rotation_groups.h"

namespace levels::level24 {

using engine::armButton;
using engine::arms::touching;

namespace {

constexpr const char* KEY = "level24";
constexpr const char* TRAP = "gtrapcount";
constexpr const char* BOX = "greece_trap.";
constexpr int WALK_IN_MS = 2000;
constexpr int NEEDLES_AFTER_MS = 200;
constexpr int PASS_MS = 300;
constexpr int SKIP_MS = 200;
// Vertical speed of needles 1..4, px per frame.
constexpr double SPEED[] = {3, 5, 3, 5};
// Where a step clip plays on after its first and its second test.
constexpr int AFTER_TEST[] = {46, 52};
// zoom91's ring is the level's skippable puzzle 2.
constexpr int RING_PANEL = 2;
constexpr const char* RING = "puz91.";
constexpr const char* RING_SOLVED = "puzzlesolved82";

// zoom95: how long each lever picture k1..k5 stays pulled, the wait before a pick-up's exchange,
// its slide, each ride step's slide from q17.. on, and the wait before q25 is cleared.
constexpr int LEVER_BACK_MS[] = {200, 100, 200, 200, 300};
constexpr int PICK_LEVER = 5;
constexpr int TURN_BUTTON = 6;
constexpr int PICK_AFTER_MS = 300;
constexpr double PICK_SECONDS = 0.5;
constexpr double RIDE_SECONDS[] = {0.5, 0.5, 0.5, 0.5, 0.8, 0.8, 0.8, 0.5};  // from q17, q18, .. q24
constexpr int CLEAR_END_MS = 200;
// The lift lever's answers when it lifts nothing: the top slot empty, or a ride still under way.
constexpr const char* LIFT_EMPTY = "lift_empty";
constexpr const char* LIFT_BUSY = "lift_busy";

// The ending: its lines stand as their cues have them (from 1.5 s to 20 s), and a line that stood
// long read as one waiting for a tap: a tap on the story says it moves on by itself.
constexpr const char* STORY = "promo";
constexpr const char* STORY_TAP = "story_tap";
// main3's star tablet waits for the four star rings' sight, and says so at a tap.
constexpr const char* STAR_TABLET_VIEW = "zoom75";
constexpr const char* STAR_TABLET = "tablet75";
constexpr const char* STAR_SHARES_SEEN = "puzzlesolved97";

// The items that serve two places, each with the flag its use at either place sets.
struct Lent {
  int item;
  std::array<const char*, 2> done;
};
constexpr Lent LENT[] = {{5, {"puzzlesolved6", "puzzlesolved92"}},
                         {22, {"puzzlesolved18", "puzzlesolved19"}}};
constexpr int SKIPPABLE_BOARDS = 5;
// Room 2's locks whose codes the Cross lights, with the flag of their lit panel.
const std::vector<std::pair<int, std::string>> CROSS_LOCKS = {{24, "puzzlesolved18"}, {25, "puzzlesolved19"}};
constexpr int CROSS_LOCK_WHEELS = 5;
// main6's Lever and its socket, whose close-up takes it too.
constexpr int LEVER = 40;
constexpr const char* LEVER_CLOSE_UP = "zoom48";
constexpr const char* LEVER_SOCKET = "puz48";
constexpr const char* LEVER_IN = "i40_hit";
// Room 5's keepsake lying in its niche, and its words on the floor.
constexpr int KEEPSAKE5 = 46;
constexpr const char* KEEPSAKE5_WORDS = "keep46";
// Room 2's middle doorway shut, and the flag of the Key set in zoom27 that opens it.
constexpr const char* SHUT5 = "shut5";
constexpr const char* KEY_IN = "puzzlesolved27";
// The keepsakes shut in a box, a gate's (zoom63, opened by room 4's board) or a lock's (zoom69): the
// box's view, the flag that opens it and the keepsake.
struct ShutKeepsake {
  const char* view;
  const char* opened;
  int item;
};
const ShutKeepsake SHUT_KEEPSAKES[] = {{"zoom63", "puzzlesolved86", 44}, {"zoom69", "puzzlesolved69", 43}};
constexpr int SPENT_PAPER = 38;
// Room 9's press panel, which the description hides once its Sword is taken here or from room 4's
// moon seal, and the flag its own solve sets.
constexpr const char* SWORD_PANEL_FROM = "zoom62_spent.from";
constexpr const char* SWORD_PANEL_SOLVED = "puzzlesolved62";
constexpr const char* PAPER_PANEL_SOLVED = "puzzlesolved31";

std::string part(const std::string& path) {
  return BOX + path;
}
std::string stepMan(int k) {
  return part(n("q", k, ".man"));
}

}  // namespace

Agamecontainer24::Agamecontainer24() {
  auto spec = levelSpec();
  spec.handler("main5") = [this] { main5Handler(); };
  spec.trap(TRAP).onSkip = [this] {
    sharedobj.set("puzzlesolved100");
    leaveTrap(SKIP_MS);
  };
  // The Crowbar (5) and the Cross (22) serve twice: shown again after the first use, gone after the
  // second.
  spec.puzzle("puz6").end = [this](Step&) {
    views().strip.showIf(5, !sharedobj.flag("puzzlesolved92"));
    showUsesLeft("puzzlesolved6");
  };
  spec.afterArrival("main1", [this] { showRoom1Stick(); });
  spec.afterArrival("main9", [this] { showRoom9Sword(); });
  spec.afterArrival("main5", [this] { showKeepsake5(); });
  // The cover of room 2's shut middle doorway, with the Key's plate, goes once the Key is in: the
  // open way then takes the tap, and the plate has said what it had to.
  spec.afterArrival("main2", [this] {
    if (timeline().currentLabel() == "main2")
      setVisible(timeline().findQuiet(SHUT5), !sharedobj.flag(KEY_IN));
  });
  spec.afterArrival("zoom7", [this] { showFoundInChest(); });
  for (const ShutKeepsake& box : SHUT_KEEPSAKES) spec.afterArrival(box.view, [this] { showShutKeepsakes(); });
  auto& open69 = spec.puzzle("puz69").end;
  open69 = [this, own = std::move(open69)](Step& step) {
    if (own) own(step);
    showShutKeepsakes();
  };
  // Room 2's waves and eye locks wait for the codes the Cross lights on their panels: until then
  // their wheels stand still, so that no code seems to be taken in (a first player turned the
  // waves lock to another room's waves code and met a check that did nothing); the check says what
  // the lock waits for.
  for (const auto& [lock, clue] : CROSS_LOCKS)
    spec.afterArrival(n("zoom", lock), [this, lock = lock, clue = clue] {
      if (timeline().currentLabel() != n("zoom", lock)) return;
      auto clip = asClipPtr(timeline().findQuiet(n("puz", lock)));
      if (!clip) return;
      const bool ready = sharedobj.flag(clue);
      // Beside the sign of what it waits for: the Cross and the sign of the panel it lights.
      setVisible(timeline().findQuiet(n("puz", lock, "_panel")), !ready);
      for (int k = 1; k <= CROSS_LOCK_WHEELS; ++k)
        if (auto wheel = clip->child(n("q", k))) wheel->setInputEnabled(ready);
    });
  auto& open7 = spec.puzzle("puz7").end;
  open7 = [this, own = std::move(open7)](Step& step) {
    if (own) own(step);
    showFoundInChest();
  };
  spec.puzzle("cp2").end = [this](Step&) {
    views().strip.showIf(5, !sharedobj.flag("puzzlesolved6"));
    showUsesLeft("puzzlesolved92");
  };
  for (int k : {18, 19}) {
    spec.puzzle(n("puz", k)).end = [this, k](Step&) {
      // The Cross can be laid on its clue again while it is held.
      sharedobj.set(k == 18 ? "i22a_hit" : "i22b_hit", false);
      views().strip.showIf(22, !(sharedobj.flag("puzzlesolved24") && sharedobj.flag("puzzlesolved25")));
      showUsesLeft(n("puzzlesolved", k));
    };
  }
  // A board entered again once solved or skipped says so in place of its rule: the second first
  // player, back on the solved ring, read its rule and its skip as a board still to play.
  for (int k = 1; k <= SKIPPABLE_BOARDS; ++k) {
    const auto& board = spec.skippable(k);
    // Its panel in its room, solved or skipped, goes as every place done with and bears the tick:
    // a first player found room 4's solved board unticked, and took room 1's, open to a tap, for a
    // view still to see.
    spec.afterArrival(sceneOf(board.view), [this, scene = sceneOf(board.view), view = board.view,
                                            flag = board.solved] {
      if (timeline().currentLabel() != scene) return;
      const bool done = sharedobj.flag(flag);
      setVisible(timeline().findQuiet(view), !done);
      setVisible(timeline().findQuiet(view + "_spent"), done);
    });
    spec.afterArrival(board.view, [this, view = board.view, flag = board.solved] {
      if (timeline().currentLabel() != view) return;
      const bool done = sharedobj.flag(flag);
      setVisible(timeline().child("rules"), !done);
      setVisible(timeline().findQuiet("liftrule"), !done);
      setVisible(timeline().child("solved"), done);
    });
  }
  // A gate's copy in its room bears its tick once its rewards are taken: ticked once its board was
  // solved, room 1's gate read as done with the Crowbar still in it, beside the board's own tick.
  for (const auto& [clip, gate] : spec.gates) {
    gateRewards_[clip] = gate.rewards;
    spec.afterArrival(sceneOf(gate.view), [this] { showGateTicks(); });
  }
  for (int k : {24, 25}) {
    spec.puzzle(n("puz", k)).end = [this](Step&) {
      if (sharedobj.flag("puzzlesolved24") && sharedobj.flag("puzzlesolved25"))
        views().strip.visiblefalse(22);
    };
  }
  // The Lever in place opens main6's door and the niche behind it.
  spec.puzzle("puz48").end = [this](Step&) {
    if (timeline().currentLabel() == "main6") showNeeded("mcHint_31", false);
    setVisible(timeline().child("door"), false);
    if (auto niche = asClipPtr(timeline().child("puz60"))) {
      showFrame(*niche, 1);
      if (sharedobj.flag("puzzlesolved60")) {
        niche->goTo(niche->totalFrames());
      } else {
        enablefalse();
        niche->playFrom(2);
      }
    }
  };
  spec.skippable(5).setup = [this](platform::Clip& puzzle) { zpuz95(puzzle); };
  spec.afterArrival("main8", [this] {
    if (timeline().currentLabel() != "main8") return;
    armButton(*this, timeline().findQuiet(STORY), "press", KEY,
              [this] { engine::showSignFor(*this, timeline().findQuiet(STORY_TAP), engine::REFUSED_MS); });
  });
  // Room 4's moon seal's Cluepaper orders room 3's panel, which room 2's tablet may have opened
  // first: come then, the paper leaves the strip as it lands, and its place says where its order
  // was used (the first player saw it vanish unused on a later visit to room 3).
  spec.strip.onLanded = [this](int item, const std::string&) {
    if (item == KEEPSAKE5) showKeepsake5();
    showShutKeepsakes();
    showGateTicks();
    if (item != SPENT_PAPER || !sharedobj.flag(PAPER_PANEL_SOLVED)) return;
    views().strip.visiblefalse(SPENT_PAPER);
    // Shown while the player stays in the view it landed from.
    setVisible(timeline().findQuiet(n("used", SPENT_PAPER)), true);
  };
  // The second stage of zoom10 is a lock: opened, it plays back from the sockets' stage.
  spec.puzzle("puz10").steps["s2"] = [this](Step& step) {
    step.clip.stop();
    if (sharedobj.flag("puzzlesolved11")) {
      step.clip.goTo("s3");
      return;
    }
    if (step.onView()) arms().locks.openLock(engine::shared(step.clip), stagedLock10());
  };
  // zoom91: a reset keeps the board and the sectors opened so far.
  auto& ring = spec.skippable(RING_PANEL);
  ring.resetInPlace = true;
  ring.setup = [this](platform::Clip& clip) { setUp91(clip); };
  apply(std::move(spec));
  views().drops.upFunCode = [this](int item, platform::DisplayObject& slot) { letGoElsewhere(item, slot); };
  // A door still covered (main6's until the Lever is in) answers no drop for the close-up behind it.
  views().drops.roomCovers = {"door"};
  // Room 2's middle doorway, shut until the Key is in zoom27, says so at a tap.
  views().waitUntilFlag("main2", SHUT5, KEY_IN);
  views().waitUntilFlag(STAR_TABLET_VIEW, STAR_TABLET, STAR_SHARES_SEEN);
  // A slot that moves shows its item's badge as drawn: the uses left are written again.
  views().strip.onRearranged = [this, moved = std::move(views().strip.onRearranged)] {
    if (moved) moved();
    showUsesLeft();
  };
}

// Room 1's middle chest (zoom7) gives the Stick that also lies in a niche: opened with that Stick
// held, it shows the Stick's "already found" tick where the Stick lay.
void Agamecontainer24::showFoundInChest() {
  if (timeline().currentLabel() != "zoom7") return;
  setVisible(timeline().findQuiet("puz7.found"), sharedobj.flag("obj3_taken"));
}

// The Stick of room 1's third niche (3) is the middle chest's reward too, under one key, and the
// description hides the chest's hot-spot once that Stick is taken, the niche's never. A tick says
// "done here": emptied while the chest is shut, the niche gave the Stick, and goes ticked as its
// neighbours do. Once the chest is open with that Stick taken, the chest goes ticked and the niche
// stands as the description has it, open to a tap and unticked, whichever gave the Stick: a first
// player, who opened the chest, found the niche they never opened ticked under a tag that spoke of
// the chest, a clue to nothing; the chest itself says it was a second way to a Stick held. The chest
// answers its code until it is open (a first player, the Stick taken from the niche, found it dead
// to the code they knew).
void Agamecontainer24::showRoom1Stick() {
  if (timeline().currentLabel() != "main1") return;
  const bool taken = sharedobj.flag("obj3_taken");
  const bool opened = taken && sharedobj.flag("puzzlesolved7");
  setVisible(timeline().findQuiet("zoom3"), !taken || opened);
  setVisible(timeline().findQuiet("zoom3_spent"), taken && !opened);
  setVisible(timeline().findQuiet("zoom7"), !opened);
  setVisible(timeline().findQuiet("zoom7_spent"), opened);
}

// The Sword of room 9's press panel is room 4's moon seal's second reward too, under one key: taken
// there, the panel is ticked on arrival, before the player did anything to it, and its tick bears
// an arrow back to the seal's sign and room (a first player took a bare tick for a fault). The arrow
// goes where the panel's own solve gave the Sword.
void Agamecontainer24::showRoom9Sword() {
  if (timeline().currentLabel() != "main9") return;
  setVisible(timeline().findQuiet(SWORD_PANEL_FROM), !sharedobj.flag(SWORD_PANEL_SOLVED));
}

void Agamecontainer24::showGateTicks() {
  for (const auto& [clip, rewards] : gateRewards_) {
    auto tick = timeline().findQuiet(clip + ".spent");
    if (!tick) continue;
    setVisible(tick, std::all_of(rewards.begin(), rewards.end(),
                                 [this](int f) { return sharedobj.flag(n("obj", f, "_taken")); }));
  }
}

// Room 5's floor says its niche holds a keepsake while it lies there.
void Agamecontainer24::showKeepsake5() {
  if (timeline().currentLabel() != "main5") return;
  setVisible(timeline().findQuiet(KEEPSAKE5_WORDS), !sharedobj.flag(n("obj", KEEPSAKE5, "_taken")));
}

// A box's words on its keepsake stand once it is open, while the keepsake waits in it.
void Agamecontainer24::showShutKeepsakes() {
  for (const ShutKeepsake& box : SHUT_KEEPSAKES) {
    if (timeline().currentLabel() != box.view) continue;
    setVisible(timeline().findQuiet("keepsake"),
               sharedobj.flag(box.opened) && !sharedobj.flag(n("obj", box.item, "_taken")));
  }
}

void Agamecontainer24::inerwindowfun() {
  showUsesLeft();
}

// A first player took the Crowbar's "x2" for a count that never changed: after its first use it
// reads x1, the one place it still serves; after its last the badge goes.
void Agamecontainer24::showUsesLeft(const std::string& ending) {
  for (const Lent& lent : LENT) {
    auto slot = views().strip.slot(views().strip.slotWithItem(lent.item));
    if (!slot) continue;
    const auto left = std::count_if(lent.done.begin(), lent.done.end(),
                                    [&](const char* f) { return f != ending && !sharedobj.flag(f); });
    auto badge = std::dynamic_pointer_cast<platform::TextField>(slot->child("uses"));
    if (badge) badge->setText("\u00d7" + std::to_string(left));
    // None left: the Cross stays to be laid on its clues again until both their locks are open,
    // and a "×0" read as a fault.
    setVisible(badge, left > 0);
    setVisible(slot->child("usesdisc"), left > 0);
  }
}

// The first player let the Lever go on its socket up close, which drew that Lever and refused it
// (the level's rule takes it in the room): up close it goes in as in the room, under the room's
// rule's flag, its end the same.
void Agamecontainer24::letGoElsewhere(int item, platform::DisplayObject& slot) {
  // A rule took it: its slot is hidden.
  if (!slot.visible()) return;
  const std::string here = timeline().currentLabel();
  if (here != LEVER_CLOSE_UP || item != LEVER || sharedobj.flag(LEVER_IN)) return;
  auto socket = asClipPtr(timeline().findQuiet(LEVER_SOCKET));
  if (!socket || socket->currentFrame() != 1 || !platform::hitTestObject(*socket, slot)) return;
  auto& strip = views().strip;
  const int k = strip.slotOf(&slot);
  slot.setVisible(false);
  strip.setPlaced(k, false);
  sharedobj.set(LEVER_IN);
  enablefalse();
  socket->playFrom(1);
  strip.rearrange();
}

Agamecontainer24::~Agamecontainer24() = default;

void Agamecontainer24::resets() {
  Agamecontainer::resets();
  loop_.stop();
  snCount_ = 0;
  cunt_ = 0;
  passed_ = false;
}

// ---------------------------------------------------------------- zoom91's sectors

void Agamecontainer24::setUp91(platform::Clip& ring) {
  // Set up on another clip, the view was entered afresh: every sector starts closed. A reset on
  // the same clip keeps the places opened before answering.
  if (ring91_.begin(ring)) opened91_.fill(false);
  closeSectors91();
  for (int k = 1; k <= 4; ++k) {
    armButton(*this, need(RING + n("n", k)), "press", KEY, [this, k] { openSector91(k); });
    if (opened91_[size_t(k - 1)]) armSector91(k);
  }
}

void Agamecontainer24::openSector91(int k) {
  if (sharedobj.flag(RING_SOLVED)) return;
  // Opening a sector ends a half-made exchange.
  if (auto* rig = arms().skip.rig(RING_PANEL)) {
    if (auto* board = dynamic_cast<engine::puzzles::RotationGroups*>(rig->board.get())) board->dropPick();
    if (rig->view) rig->view->show();
  }
  closeSectors91();
  // The sector opens to its last frame; only then do its places answer.
  auto sector = needClip(RING + n("a", k));
  if (!sector) return;
  sector->bindFrame(sector->totalFrames(), KEY, [this, k](platform::Clip& c) {
    c.stop();
    armSector91(k);
  });
  if (sector->totalFrames() > 1) sector->playFrom(2);
}

void Agamecontainer24::closeSectors91() {
  for (int k = 1; k <= 4; ++k) showFrame(needClip(RING + n("a", k)), 1);
}

void Agamecontainer24::armSector91(int k) {
  opened91_[size_t(k - 1)] = true;
  for (int place : sectors91()[size_t(k - 1)])
    armButton(*this, need(RING + n("q", place)), "click", KEY, [this, place] {
      if (sharedobj.flag(RING_SOLVED)) return;
      if (auto* rig = arms().skip.rig(RING_PANEL); rig && rig->view) rig->view->press(false, place);
    });
}

// ---------------------------------------------------------------- the needle trap

void Agamecontainer24::main5Handler() {
  arms().traps.enter(TRAP);
  passed_ = false;
  snakeFunct();
  // The needles start 200 ms after the entry, and stop with the view (and on Home).
  loop_.stop();
  views().laterWhileShown(NEEDLES_AFTER_MS, loop_.guard([this] {
    views().eachFrameWhileShown(loop_.afresh([this] {
      if (timeline().currentLabel() != "main5") return;
      const double sign = cunt_ == 0 ? 1 : -1;
      for (int k = 1; k <= 4; ++k)
        if (auto needle = need(part(n("needle", k)))) needle->setY(needle->y() + sign * SPEED[k - 1]);
      // All four turn together; the last overlap found wins.
      for (int k = 1; k <= 4; ++k) {
        const std::string hit = part(n("needle", k, ".man_hit"));
        if (touching(*this, hit, part("snake_hit1"))) cunt_ = 0;
        if (touching(*this, hit, part("snake_hit"))) cunt_ = 1;
      }
    }));
  }));
}

void Agamecontainer24::snakeFunct() {
  cunt_ = 0;
  snCount_ = 0;
  enabletrue();
  showFrame(needClip(part("man1")), 1);
  showNeeded(part("man2"), false);
  for (int k = 1; k <= 5; ++k) {
    showFrame(needClip(stepMan(k)), 1);
    showNeeded(stepMan(k), false);
  }
  armButton(*this, need(part("sn_arrw")), "press", KEY, [this] { snArrwFun(); });
  holdArrow(false);
}

void Agamecontainer24::holdArrow(bool held) {
  showNeeded(part("sn_held"), held);
}

void Agamecontainer24::snArrwFun() {
  if (passed_) return;
  ++snCount_;
  enablefalse();
  // The press is taken: the arrow stays down until the man waits for the next one.
  holdArrow(true);
  if (snCount_ == 1) {
    if (auto man1 = needClip(part("man1"))) man1->playFrom(2);
    views().laterWhileShown(WALK_IN_MS, [this] {
      showNeeded(stepMan(1), true);
      if (auto man1 = needClip(part("man1"))) showFrame(*man1, man1->totalFrames());
      holdArrow(false);
      enabletrue();
    });
    return;
  }
  if (snCount_ > 5) return;
  // The next step clip walks on; it is tested at "a2" and "a3" and ends at "a4".
  const int k = snCount_ - 1;
  auto man = needClip(stepMan(k));
  if (!man) return;
  showNeeded(stepMan(k), true);
  man->bindFrame("a2", KEY, [this, k](platform::Clip&) { stepTest(k, 1); });
  man->bindFrame("a3", KEY, [this, k](platform::Clip&) { stepTest(k, 2); });
  man->bindFrame("a4", KEY, [this, k](platform::Clip&) { stepEnd(k); });
  man->stop();
  man->playFrom(2);
}

void Agamecontainer24::stepTest(int k, int test) {
  auto man = needClip(stepMan(k));
  if (!man) return;
  if (test == 1) man->stop();
  if (touching(*this, stepMan(k) + n(".hit", test), part(n("needle", k, ".man_hit")))) {
    // A strike: the trap counts it and the walk starts afresh.
    man->stop();
    arms().traps.fail(TRAP);
    snakeFunct();
    return;
  }
  man->playFrom(AFTER_TEST[test - 1]);
}

void Agamecontainer24::stepEnd(int k) {
  auto man = needClip(stepMan(k));
  if (man) man->stop();
  showNeeded(stepMan(k), false);
  if (k < 4) {
    showNeeded(stepMan(k + 1), true);
    holdArrow(false);
  } else {
    showNeeded(part("man2"), true);
    sharedobj.set("puzzlesolved100");
    leaveTrap(PASS_MS);
  }
  enabletrue();
}

void Agamecontainer24::leaveTrap(int ms) {
  passed_ = true;
  loop_.stop();
  views().laterWhileShown(ms, [this] { timeline().goTo("main6"); });
}

// ---------------------------------------------------------------- zoom95's lever sorting

std::function<void()> Agamecontainer24::onRide95(std::function<void()> fn) {
  // A ride ends with its view (and with a new set-up or reset).
  return board95_.guard([this, fn] {
    if (timeline().currentLabel() == "zoom95") fn();
  });
}

platform::DisplayPtr Agamecontainer24::place95(int k) {
  auto board = board95_.clip();
  return board ? board->child(n("q", k)) : nullptr;
}

void Agamecontainer24::zpuz95(platform::Clip& puzzle) {
  // A new arrival's clip: its places stand at their homes now. A reset on the same clip puts
  // them back there, whatever slide was under way.
  slide95_.stop();
  if (board95_.begin(puzzle)) {
    homes95_.assign(LeverSort::PLACES + 1, {0, 0});
    for (int k = 1; k <= LeverSort::PLACES; ++k)
      if (auto q = place95(k)) homes95_[size_t(k)] = {q->x(), q->y()};
  }
  for (int k = 1; k <= LeverSort::PLACES; ++k)
    if (auto q = place95(k)) q->setPosition(homes95_[size_t(k)].first, homes95_[size_t(k)].second);
  sort95_.reset();
  showPlaces95();
  showLost95();
  for (int k = 1; k <= 5; ++k) showFrame(asClipPtr(puzzle.child(n("k", k))), 1);
  showFrame(asClipPtr(puzzle.child("lever_btn")), 1);
  armControls95(true);
}

void Agamecontainer24::armControls95(bool on) {
  auto board = board95_.clip();
  if (!board) return;
  for (int k = 1; k <= TURN_BUTTON; ++k) {
    const auto control = board->child(n("s", k));
    const std::string type = k == TURN_BUTTON ? "press" : "click";
    if (on)
      armButton(*this, control, type, KEY, [this, k] { pullLever95(k); });
    else
      engine::disarmButton(control, type, KEY);
  }
}

void Agamecontainer24::showPlaces95() {
  for (int k = 1; k <= LeverSort::PLACES; ++k) showFrame(asClipPtr(place95(k)), sort95_.at(k));
}

void Agamecontainer24::showLost95() {
  // A ball that ran off the belt is gone for good on this entry: the third first player saw its
  // ring place stay empty and nothing say why, nor that the reset brings it back.
  setVisible(timeline().child("lost"), sort95_.lost() > 0);
}

void Agamecontainer24::pullLever95(int k) {
  auto board = board95_.clip();
  if (!board) return;
  if (k == TURN_BUTTON) {
    if (sort95_.turn()) showPlaces95();
    checkfunz95();
    return;
  }
  // The lever's picture is pulled and springs back, whether or not anything moves.
  if (auto lever = asClipPtr(board->child(n("k", k)))) {
    lever->nextFrame();
    lever->stop();
    std::weak_ptr<platform::Clip> weak = lever;
    views().laterWhileShown(LEVER_BACK_MS[k - 1], [weak] { showFrame(weak.lock(), 1); });
  }
  if (k == PICK_LEVER) {
    setVisible(timeline().findQuiet(LIFT_EMPTY), false);
    setVisible(timeline().findQuiet(LIFT_BUSY), false);
    if (!sort95_.pickUp()) {
      // It says why it lifted nothing: a lift that did nothing read as a press lost.
      engine::showSignFor(*this, timeline().findQuiet(sort95_.busy() ? LIFT_BUSY : LIFT_EMPTY), engine::REFUSED_MS);
      return;
    }
    // The ring's first place and the belt's exchange, then the ride begins.
    views().laterWhileShown(PICK_AFTER_MS, onRide95([this] {
                              slide95(
                                  {{LeverSort::RING, LeverSort::BELT}, {LeverSort::BELT, LeverSort::RING}},
                                  PICK_SECONDS, [this] { sort95_.pickedUp(); });
                            }));
    return;
  }
  if (sort95_.drop(k)) showPlaces95();
  checkfunz95();
}

void Agamecontainer24::slide95(const std::vector<std::pair<int, int>>& moves, double seconds,
                               std::function<void()> then) {
  std::vector<engine::puzzles::Motion::Part> parts;
  for (auto [from, to] : moves) {
    auto q = place95(from);
    if (!q) return;
    const auto [x, y] = homes95_[size_t(to)];
    parts.push_back({q, {{platform::TweenProp::X, x}, {platform::TweenProp::Y, y}}});
  }
  // The places slide and go back home on arrival; the board's model then says what each shows.
  slide95_.start(std::move(parts), seconds, platform::ease::quadOut, onRide95([this, moves, then] {
                   for (auto [from, to] : moves) {
                     const auto [x, y] = homes95_[size_t(from)];
                     if (auto q = place95(from)) q->setPosition(x, y);
                   }
                   then();
                   showPlaces95();
                   rideStep95();
                 }));
}

void Agamecontainer24::rideStep95() {
  const int from = sort95_.rideAt();
  if (from == LeverSort::BELT_END) {
    views().laterWhileShown(CLEAR_END_MS, onRide95([this] {
                              sort95_.clearEnd();
                              showPlaces95();
                              showLost95();
                              checkfunz95();
                            }));
    return;
  }
  if (from < LeverSort::BELT) return;
  // The place holding the ride hands it over half-way to the next one, so that a belt place holds
  // the piece exactly while it is drawn nearer that place's gold box than any other: a drop lever
  // takes the ball the player sees in its box. Handed over at the slide's end, it stood drawn in
  // the next box most of the time while still counted in the one it left. Easing in, then out,
  // the ball still rests at each place; each step keeps its time.
  const double half = RIDE_SECONDS[from - LeverSort::BELT] / 2;
  const auto [fx, fy] = homes95_[size_t(from)];
  const auto [tx, ty] = homes95_[size_t(from + 1)];
  const std::pair<double, double> mid{(fx + tx) / 2, (fy + ty) / 2};
  glide95(from, mid, half, platform::ease::quadIn, [this, from, mid, half] {
    if (auto q = place95(from)) q->setPosition(homes95_[size_t(from)].first, homes95_[size_t(from)].second);
    // What it shows now: nothing, if a lever took the piece on the way.
    sort95_.step();
    if (auto q = place95(from + 1)) q->setPosition(mid.first, mid.second);
    showPlaces95();
    glide95(from + 1, homes95_[size_t(from + 1)], half, platform::ease::quadOut, [this] { rideStep95(); });
  });
}

void Agamecontainer24::glide95(int k, std::pair<double, double> to, double seconds, platform::Ease easing,
                               std::function<void()> then) {
  auto q = place95(k);
  if (!q) return;
  slide95_.start({{q, {{platform::TweenProp::X, to.first}, {platform::TweenProp::Y, to.second}}}}, seconds,
                 easing, onRide95(std::move(then)));
}

void Agamecontainer24::checkfunz95() {
  if (!sort95_.solved()) return;
  armControls95(false);
  arms().skip.solvedByPlay(5, 10);
}

}  // namespace levels::level24
