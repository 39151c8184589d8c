#include "levels/level16/agamecontainer16.h"

#include <algorithm>

#include "levels/level_kit.h"
#include "platform/core/input.h"

namespace levels::level16 {

namespace {

constexpr const char* KEY = "level16";
constexpr int CROSSED_MS = 100;     // the far bank to "cong"
constexpr int CHECK_LOOK_MS = 100;  // the pressed look of zoom69's arrows and of crct
constexpr int CHECK_WIN_MS = 200;   // from a solving check to the relay scene
constexpr int STONES_FRAME_63 = 4;  // zoom63's stage of stones ("a2")
constexpr const char* STONES_HINT_63 = "mcHint_41";
constexpr int LENT_LIT_48 = 8;  // the frame zoom48's clip lights lock 50's code on
constexpr const char* LENT_48 = "lent48";
constexpr const char* RULE_48 = "rule48";  // zoom48's rule, standing until its symbol is laid
constexpr const char* WAY_16 = "way16";  // Room 2's press spot over the Room 3 plate of the full wheel
constexpr const char* WAIT_50 = "puz50_unarmed";
constexpr const char* WAIT_37 = "puz37_unarmed";  // zoom37's stones' sign while they wait for zoom38
constexpr int WAIT_POLL_MS = 100;  // how often a waiting sign looks at the save (a symbol laid in view)
constexpr const char* WAY8_WORDS = "way8words";      // Room 2's words on its door to Room 8, shut
constexpr const char* WAIT_63 = "puz63_unarmed";     // zoom63's stones' sign while they wait for iner5
constexpr const char* JUMP_NOW = "now";              // the trap's light round its jump button
constexpr const char* TAKES_31 = "puz31_waiting.first";  // the row of zoom31's sign for its first hollow
// What each row of zoom31's sign takes, its item's room or, held, a drag into it: its row and the
// flag of its hollow.
constexpr const char* TAKES_31_ROWS[][2] = {{"puz31_waiting.first.takes", "i4_hit"},
                                            {"puz31_waiting.second.takes", "i5_hit"}};
constexpr const char* CODE_SPENT = "codespent";             // the seal by a code whose lock is open
// The places that take one item and drew nothing taking a tap: {close-up, its patch over the
// place, the flag of the place filled, the words over a refusal there saying what it takes, or
// none where the close-up's hollows take items of more than one sort}.
constexpr const char* TAKES_ONE[][4] = {
    {"zoom30", "takes30", "d_hit4", "puz30_refused.words"},  // Room 3's leaf wheel's last hollow
    {"zoom37", "takes37", "i6_hit", "puz37_refused.words"},  // Room 4's eye panel's slot
    {"zoom63", "takes63_1", "f_hit1", nullptr},              // Room 3's star disc's four hollows
    {"zoom63", "takes63_2", "f_hit2", nullptr},
    {"zoom63", "takes63_3", "f_hit3", nullptr},
    {"zoom63", "takes63_4", "f_hit4", nullptr},
};

// zoom65: five symbols (frames 2 to 6; 7 an empty place) moved from the fixed slots q2..q6 onto
// the places r2..r6 of the disc mc, which c1 turns 60 degrees at a time. A slot's symbol goes to the
// first empty place of the disc over the slot's zone hit<k>, a place's back to the first empty slot
// over the place's own zone mc.hit<k>; solved when the places show the goal, at any angle.
constexpr int DISC_65 = 2;  // the skip panel number of zoom65
constexpr int DISC_SOLVED_65 = 70;  // its solved flag's number, which opens the passage zoom71
constexpr int DISC_EMPTY_65 = 7;
constexpr double DISC_STEP_65 = 60;
constexpr double DISC_TURN_S_65 = 0.5;
constexpr int DISC_WIN_MS_65 = 300;
// By slot or place number 2..6 (entries 0 and 1 unused).
constexpr int DISC_SLOTS_START_65[] = {0, 0, 3, 4, 5, 2, 6};
constexpr int DISC_GOAL_65[] = {0, 0, 3, 5, 4, 2, 6};

}  // namespace

Agamecontainer16::Agamecontainer16() {
  auto spec = levelSpec();
  spec.handler("main9") = [this] {
    arms().traps.enter(TRAP_FAILURES);
    arms().jumps.enter("main9");
  };
  // Which two places count and when to press, on the screen: a player watching all six platforms
  // was caught twice and could not tell his platform from the next.
  spec.afterArrival("main9", [this] {
    showJumpMarks();
    views().eachFrameWhileShown([this] { showJumpMarks(); });
  });
  // Arriving at the leaving frame takes the player back to the map.
  spec.handler("main10") = [this] { Homeclickfun(); };
  // Frame 46 stops the looping copy of the voice; the single copy runs on to its own end.
  spec.story("promopg").story.cues.push_back({.frames = {46}, .fn = [this] { arms().stories.stopVoice(); }});
  // Crossing or skipping the trap ends the level.
  spec.trap(TRAP_FAILURES).onSkip = [this] {
    enabletrue();
    endLater();
  };
  spec.jumps.front().onEnd = [this] { endLater(); };
  spec.puzzle("puz24").start = [this](engine::arms::PuzzleStep& step) { armStones(step.clip); };
  // zoom48's clue played out: the skull comes back to the strip until lock 50 takes it for good.
  auto& lent = spec.puzzle("puz48");
  lent.end = [this](engine::arms::PuzzleStep& step) {
    engine::showLabel(step.clip, "a1");
    views().strip.showIf(48, !sharedobj.flag("puzzlesolved50"));
    // The skull's clue is the last of the four parts of lock 50's clue, in whichever order they come.
    if (views().holds(lockClue50())) sharedobj.set("puzzlesolved45");
    if (step.onView()) showLent48();
  };
  // The code and the words that the laying counted stand under the niche from the frame the clip
  // lights the code on, and after the symbol has come back. The words say it is back in the bag:
  // it is, from that frame on (left hidden to the clip's end, its slot stood empty under them).
  lent.frameSteps[LENT_LIT_48] = [this](engine::arms::PuzzleStep& step) {
    if (!sharedobj.flag("puzzlesolved50")) views().strip.visibletrue(48);
    if (step.onView()) showLent48();
  };
  spec.afterArrival("zoom48", [this] { showLent48(); });
  // A close-up that shows a wheel or seal at its edge shows the items in it, as the room does.
  sockets_ = spec.sockets;
  for (int z = 1; z <= 71; ++z) {
    spec.afterArrival(levels::zoom(z), [this] {
      showNeighbourSockets();
      showNeighbourSpots();
    });
  }
  // A room's copies of its wheels and seals alike: Room 2's drew every item in both wheels while
  // their close-ups stood empty.
  for (int m = 1; m <= 8; ++m) {
    spec.afterArrival("main" + std::to_string(m), [this] { showNeighbourSockets(); });
  }
  // A gate's niche keeps its way in after its rewards (it shows the state after them): its seal says
  // it is done with, as the rooms' other spots done with bear theirs. A reward may be taken in the
  // room's copy, so the seal follows the record while the room shows.
  for (const SkipRow& r : skipRows())
    views().doneSeals.push_back({sceneOf(levels::zoom(r.gate)), levels::zoom(r.gate) + "_done", gateDone(r)});
  // A code shown again once its lock is open bears the seal of a place done with, beside its plate,
  // from the frame it shows on (the clip's last, which every later arrival goes straight to).
  for (const auto& [z, lock] : codesShown()) {
    auto& clip = spec.puzzle(levels::puz(z));
    clip.end = [this, before = clip.end, spent = levels::solved(lock)](engine::arms::PuzzleStep& step) {
      if (before) before(step);
      if (auto seal = step.clip.findQuiet(CODE_SPENT)) seal->setVisible(sharedobj.flag(spent));
    };
  }
  // Room 2's plate under the full wheel answers a tap as the wheel does (it leads on to Room 3).
  spec.afterArrival("main2", [this] {
    armWay16();
    showWay8Words();
  });
  spec.afterArrival("zoom37", [this] { views().watchWhileShown(WAIT_POLL_MS, [this] { showWait37(); }); });
  spec.afterArrival("zoom50", [this] { showWait50(); });
  // zoom31's sign at a tap names what each hollow still waiting takes: the first's row goes once the
  // palm script is in.
  spec.afterArrival("zoom31", [this] { views().watchWhileShown(WAIT_POLL_MS, [this] { showTakes31(); }); });
  // zoom63's stones, waiting for the pots to be looked at, say so: refused with the red sign alone,
  // a player could not tell what they waited for. The pots seen in the bag bring them on.
  spec.afterArrival("zoom63", [this] { views().watchWhileShown(WAIT_POLL_MS, [this] { showWait63(); }); });
  spec.puzzle("in4").end = [this](engine::arms::PuzzleStep& step) { armPieces(step.clip); };
  // zoom63's stones have a "?" of their own (the package's, which no table names): shown while the
  // stones wait, its sockets full; gone once they have given the Fire Strick.
  auto& stones63 = spec.puzzle("puz63");
  stones63.frameSteps[STONES_FRAME_63] = [this](engine::arms::PuzzleStep& step) {
    if (step.onView()) showStonesHint63();
  };
  stones63.end = [this, before = stones63.end](engine::arms::PuzzleStep& step) {
    if (before) before(step);
    if (step.onView()) showStonesHint63();
  };
  spec.afterArrival("zoom63", [this] { showStonesHint63(); });
  // The words under the two locks whose codes stand on their rooms' walls go once open.
  for (const char* lock : {"puz27", "puz41"}) {
    auto& clip = spec.puzzle(lock);
    clip.end = [this, before = clip.end](engine::arms::PuzzleStep& step) {
      if (before) before(step);
      if (step.onView()) setVisible(engine::arms::childAt(*this, "lockwords"), false);
    };
  }
  spec.skippable(DISC_65).setup = [this](platform::Clip& clip) { armDisc(clip); };
  spec.handler("zoom65") = [this] {
    discTurn_.stop();
    if (auto disc = needClip("puz65.mc")) disc->setRotation(0);
  };
  spec.skippable(RINGS_67).setup = [this](platform::Clip& clip) { armCheck67(clip); };
  auto& tokens = spec.skippable(TOKENS_69);
  tokens.setup = [this](platform::Clip& clip) { armCheck69(clip); };
  tokens.onBoardPress = [this](bool button, int k) {
    // The pressed arrow shows its pressed look; all four come back together.
    if (button) pressedLook(levels::n("puz69.u", k), {"puz69.u1", "puz69.u2", "puz69.u3", "puz69.u4"});
  };
  apply(std::move(spec));
  // Each says at a tap while it waits what it takes and where that is found, and so do the words
  // over a refusal there (shown only while it waits, as then true), each saying to drag it in
  // while the bag holds it.
  for (const auto& [view, patch, flag, words] : TAKES_ONE) {
    views().waitUntilFlag(view, patch, flag);
    if (words) views().takesRowUntilFlag(view, words, flag);
  }
  for (const auto& [row, flag] : TAKES_31_ROWS) views().takesRowUntilFlag("zoom31", row, flag);
}

void Agamecontainer16::armWay16() {
  auto spot = engine::arms::childAt(*this, WAY_16);
  if (!spot) return;
  const bool open = sharedobj.flag("puzzlesolved16");
  setVisible(spot, open);
  if (open)
    engine::armButton(*this, spot, "click", KEY, [this] {
      timeline().goTo("zoom16");
      timeline().stop();
    });
}

bool Agamecontainer16::stonesWait37(const engine::LevelSave& save) {
  return save.flag("i6_hit") && !save.flag(levels::solved(38)) && !save.flag(levels::solved(37));
}

void Agamecontainer16::showWait37() {
  setVisible(engine::arms::childAt(*this, WAIT_37), stonesWait37(sharedobj));
}

bool Agamecontainer16::stonesWait63(const engine::LevelSave& save) {
  return save.flag(levels::solved(63)) && !save.flag("i44_hit") && !save.flag(levels::solved(40));
}

void Agamecontainer16::showTakes31() {
  setVisible(engine::arms::childAt(*this, TAKES_31), !sharedobj.flag("i4_hit"));
}

void Agamecontainer16::showWait63() {
  setVisible(engine::arms::childAt(*this, WAIT_63), stonesWait63(sharedobj));
}

std::string Agamecontainer16::jumpMark(int k, const std::string& kind) {
  const std::string trap = std::string(TRAP) + ".";
  if (k >= 1 && k <= PLATFORMS) return trap + levels::n("s", k, "." + kind);
  return trap + kind + std::to_string(k);
}

void Agamecontainer16::showJumpMarks() {
  const std::string trap = std::string(TRAP) + ".";
  PlatformFrames frames{};
  for (int k = 1; k <= PLATFORMS; ++k)
    if (auto s = engine::arms::clipAt(*this, trap + levels::n("s", k))) frames[size_t(k)] = s->currentFrame();
  auto panel = engine::arms::childAt(*this, trap + "txt");
  const JumpMarks marks = jumpMarks(jumps(), frames, panel && panel->visible());
  for (int k = 0; k <= PLATFORMS + 1; ++k) {
    if (k <= PLATFORMS) setVisible(engine::arms::childAt(*this, jumpMark(k, "his")), k == marks.his);
    if (k >= 1) setVisible(engine::arms::childAt(*this, jumpMark(k, "next")), k == marks.next);
  }
  setVisible(engine::arms::childAt(*this, trap + JUMP_NOW), marks.now);
}

std::string Agamecontainer16::gateDone(const SkipRow& gate) {
  std::vector<std::string> all = {levels::n("new_var", gate.gateFlag)};
  for (int item : gate.rewards) all.push_back(levels::taken(item));
  return engine::allOf(all);
}

void Agamecontainer16::showWay8Words() {
  // The passage zoom71 leads on to Room 8 from the disc's solve on (its relay's flag).
  setVisible(engine::arms::childAt(*this, WAY8_WORDS), !way8Open(sharedobj));
}

bool Agamecontainer16::way8Open(const engine::LevelSave& save) {
  return save.flag(levels::solved(DISC_SOLVED_65));
}

void Agamecontainer16::showNeighbourSockets() {
  const std::string shown = timeline().currentLabel();
  for (const auto& t : sockets_) {
    if (t.view == shown) continue;  // the close-up's own target: the engine's
    auto target = timeline().findQuiet(t.target);
    auto* box = target ? target->asContainer() : nullptr;
    if (!box) continue;
    for (const auto& s : t.sockets)
      if (auto q = box->findQuiet(s.clip)) q->setVisible(sharedobj.flag(s.flag));
  }
}

void Agamecontainer16::showNeighbourSpots() {
  // The rows the close-ups' pictures are rendered from stay as they are: the room's own hide rows
  // say when each spot goes.
  const std::string shown = timeline().currentLabel();
  const auto row = views().rows().find(sceneOf(shown));
  if (row == views().rows().end()) return;
  for (const auto& hide : row->second.hideWhen)
    if (hide.path != shown && hide.path.rfind("zoom", 0) == 0)
      if (auto spot = timeline().findQuiet(hide.path)) spot->setVisible(!views().holds(hide.when));
}

void Agamecontainer16::showLent48() {
  setVisible(engine::arms::childAt(*this, LENT_48),
             sharedobj.flag("i7_hit") && !sharedobj.flag("puzzlesolved50"));
  setVisible(engine::arms::childAt(*this, RULE_48), !sharedobj.flag("i7_hit"));
}

void Agamecontainer16::showWait50() {
  std::vector<int> rooms;
  std::vector<ClueView50> views;
  for (int z : clueViews50()) {
    const int room = roomOf(sceneOf(levels::zoom(z)));
    rooms.push_back(room);
    views.push_back({.room = room, .seen = sharedobj.flag(levels::solved(z))});
  }
  const std::string shown = waitState50(sharedobj.flag("i7_hit"), views);
  for (const auto& state : waitStates50(rooms))
    setVisible(engine::arms::childAt(*this, std::string(WAIT_50) + "." + state), state == shown);
}

void Agamecontainer16::showStonesHint63() {
  setVisible(engine::arms::childAt(*this, STONES_HINT_63),
             sharedobj.flag("puzzlesolved63") && !sharedobj.flag("puzzlesolved40"));
}

void Agamecontainer16::pressedLook(const std::string& pressed, const std::vector<std::string>& back) {
  // A second press within the look stays on it.
  showFrame(needClip(pressed), PRESSED_LOOK);
  views().laterWhileShown(CHECK_LOOK_MS, [this, back] {
    for (const auto& path : back) showFrame(needClip(path), 1);
  });
}

void Agamecontainer16::armDisc(platform::Clip& clip) {
  discInput(true);
  for (int k = 2; k <= 6; ++k) {
    auto slot = clip.findQuiet(levels::n("q", k));
    showFrame(engine::asClipPtr(slot), DISC_SLOTS_START_65[size_t(k)]);
    if (slot) engine::armButton(*this, slot, "press", KEY, [this, k] { moveSymbol(k, true); });
    auto place = clip.findQuiet(levels::n("mc.r", k));
    showFrame(engine::asClipPtr(place), DISC_EMPTY_65);
    if (place) engine::armButton(*this, place, "press", KEY, [this, k] { moveSymbol(k, false); });
  }
  if (auto turn = clip.findQuiet("c1")) engine::armButton(*this, turn, "press", KEY, [this] { turnDisc(); });
}

void Agamecontainer16::discInput(bool on) {
  if (auto puzzle = need("puz65")) {
    puzzle->setInputEnabled(on);
    if (auto* box = puzzle->asContainer()) box->setChildrenInput(on);
  }
}

void Agamecontainer16::turnDisc() {
  auto disc = needClip("puz65.mc");
  if (!disc) return;
  discInput(false);
  const double to = int(disc->rotation() + DISC_STEP_65);
  discTurn_.start({{disc, {{platform::TweenProp::Rotation, to}}}}, DISC_TURN_S_65, platform::ease::backOut,
                  [this] { discInput(true); });
}

void Agamecontainer16::moveSymbol(int k, bool ontoDisc) {
  const std::string slots = "puz65.q", places = "puz65.mc.r";
  auto from = needClip(levels::n(ontoDisc ? slots : places, k));
  auto zone = need(levels::n(ontoDisc ? "puz65.hit" : "puz65.mc.hit", k));
  if (!from || !zone) return;
  // Taking a symbol off the disc cannot complete the goal: no check.
  if (ontoDisc) checkDisc();
  const int f = from->currentFrame();
  for (int j = 2; j <= 6 && f != DISC_EMPTY_65; ++j) {
    auto clip = needClip(levels::n(ontoDisc ? places : slots, j));
    if (!clip || clip->currentFrame() != DISC_EMPTY_65 || !platform::hitTestObject(*clip, *zone)) continue;
    showFrame(clip, f);
    showFrame(from, DISC_EMPTY_65);
    break;
  }
  if (ontoDisc) checkDisc();
}

void Agamecontainer16::checkDisc() {
  for (int k = 2; k <= 6; ++k) {
    auto place = needClip(levels::n("puz65.mc.r", k));
    if (!place || place->currentFrame() != DISC_GOAL_65[size_t(k)]) return;
  }
  // The puzzle stays live during the wait; a further check only repeats the same.
  arms().skip.solvedByPlay(DISC_65, DISC_WIN_MS_65);
}

void Agamecontainer16::armCheck67(platform::Clip& clip) {
  auto check = clip.findQuiet("ans");
  if (!check) return;
  engine::armButton(*this, check, "click", KEY, [this] {
    auto* rig = arms().skip.rig(RINGS_67);
    if (!rig || !rig->board || !rig->view || rig->view->busy() || rig->board->solved()) return;
    auto frames = rig->board->frames();
    if (!check67(frames)) return;
    rig->board->setFrames(frames);
    rig->view->show();
    if (!rig->board->solved()) return;
    rig->view->disarm();
    // As a win by play: the timed challenge hears of it (its flag saved first).
    if (const auto* p = arms().skip.puzzle(RINGS_67); p && p->onWin) p->onWin();
  });
}

void Agamecontainer16::armCheck69(platform::Clip& clip) {
  auto check = clip.findQuiet("crct");
  showFrame(engine::asClipPtr(check), 1);
  if (!check) return;
  engine::armButton(*this, check, "click", KEY, [this] {
    pressedLook("puz69.crct", {"puz69.crct"});
    const auto* board = arms().skip.board(TOKENS_69);
    if (board && board->frames() == tokenBoard69().goal) arms().skip.solvedByPlay(TOKENS_69, CHECK_WIN_MS);
  });
}

void Agamecontainer16::armPieces(platform::Clip& clip) {
  for (int k = 1; k <= 5; ++k) {
    auto piece = clip.findQuiet(levels::n("q", k));
    if (!piece) continue;
    piece->setVisible(true);
    showFrame(engine::asClipPtr(piece), 1);
    const std::string path = levels::n("in4.q", k);
    engine::armButton(*this, piece, "click", KEY, [this, path] {
      enablefalse();
      if (auto c = needClip(path)) c->playFrom(1);
      // Input comes back even if the view is gone by then.
      later(PIECE_MS, "", [this, path](platform::DisplayObject&) {
        showFrame(engine::asClipPtr(timeline().findQuiet(path)), 1);
        enabletrue();
      });
    });
  }
}

void Agamecontainer16::armStones(platform::Clip& clip) {
  for (int k = 1; k <= STONES; ++k) {
    auto stone = clip.findQuiet(levels::n("s", k));
    showFrame(engine::asClipPtr(stone), 1);
    if (stone) engine::armButton(*this, stone, "click", KEY, [this, k] { pressStone(k); });
  }
}

void Agamecontainer16::pressStone(int k) {
  if (k > stonesMade_ + 1) return;
  const std::string path = levels::n("puz24.s", k);
  if (auto s = needClip(path)) {
    // Sunk, it stays down on its last frame, its digit bared, until it comes back: played on, it
    // looped to its plain first frame, and the digit only flashed.
    s->bindFrame(s->totalFrames(), KEY, [](platform::Clip& c) { c.stop(); });
    s->playFrom(1);
  }
  views().laterWhileShown(STONE_MS, [this, path] { showFrame(needClip(path), 1); });
  stonesMade_ = k < STONES ? std::max(stonesMade_, k) : 0;
  if (k == STONES) sharedobj.set("puzzlesolved24");
}

void Agamecontainer16::endLater() {
  views().laterWhileShown(CROSSED_MS, [this] {
    removel();
    enabletrue();
    timeline().goTo("cong");
  });
}

}  // namespace levels::level16
