#include "levels/level10/agamecontainer10.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/arms/code_lock.h"
#include "engine/clip_util.h"
#include "engine/puzzles/swap_board.h"
#include "levels/level_kit.h"
#include "platform/core/input.h"

namespace levels::level10 {

namespace {

constexpr const char* KEY = "level10";
constexpr const char* DOOR_PLACE = "main1_door";
constexpr const char* BOARD_PLACE = "main5_board";
// What lights the door machine's first four lamps, in the order of its steps "a2" to "a5": a step
// counts only once every earlier one does.
constexpr std::array<const char*, 4> LAMP_FLAGS = {"puzzlesolved49", "puzzlesolved57", "puzzlesolved47",
                                                   "i28_hit1"};
constexpr int MOON_SCROLL = 27;  // the scroll Room 6's moon pad takes

}  // namespace

Agamecontainer10::Agamecontainer10() {
  auto spec = levelSpec();
  // The brush comes back after its first use, saying so (`brush_back`), and is used up after its
  // second, saying that too.
  auto brush = [this](Step&) {
    const bool again = !views().holds("i2_hit&i2_hit1");
    views().strip.showIf(2, again);
    if (again)
      engine::arms::showSignFor(*this, "brush_back", 2 * engine::REFUSED_MS);
    else if (brushStroke_)
      engine::showUsedUp(*this, 2);
    brushStroke_ = false;
  };
  // A stroke plays its clip through frame 3; a later visit shows the last frame at once.
  auto stroke = [this](Step&) { brushStroke_ = true; };
  for (const char* clip : {"puzz3", "puzz5"}) {
    spec.puzzle(clip).end = brush;
    spec.puzzle(clip).frameSteps[3] = stroke;
  }
  // The pedestal's press opens it with the coin lying where it lay: at the tap that frees it, it
  // says that the pedestal held the coin and that the coin is now there to take. Said only once
  // the press had opened, the tap on the held coin read as answered by nothing.
  spec.puzzle("puzz27").frameSteps[2] = [this](Step& step) {
    if (step.onView() && !views().holds("obj_taken18"))
      engine::arms::showSignFor(*this, "take_find", 2 * engine::REFUSED_MS);
  };
  // The moon pad of Room 6 closes onto its room as it takes its scroll: the room says the scroll is
  // used up, where the pad's own close-up was gone before its sign could be seen.
  spec.puzzle("puzz47").end = [this](Step& step) {
    if (step.onView() && views().strip.slotWithItem(MOON_SCROLL)) usedUpOnRoom_ = true;
  };
  // Each of the room's close-ups that the door machine counts closes onto the room as it is solved:
  // the room says the machine counts it, where the close-up gone at once showed no reward at all (a
  // pad solved before the chest lights no lamp yet, the lamps lighting in order).
  spec.afterArrival("main6", [this] {
    if (std::exchange(usedUpOnRoom_, false)) engine::showUsedUp(*this, MOON_SCROLL);
    const int done = lampsDone();
    if (lampsSeen_ >= 0 && done > lampsSeen_)
      engine::arms::showSignFor(*this, "main6_mc.lamp_lit", 2 * engine::REFUSED_MS);
    lampsSeen_ = done;
  });
  spec.skippable(2).onBoardPress = [this](bool, int) { lamps62(); };
  spec.skippable(5).onBoardPress = [this](bool, int k) {
    // Touching the picked piece again puts the whole board back to its start.
    const int before = selected73_;
    const auto* board = arms().skip.boardOf<pz::SwapBoard>(5);
    selected73_ = board ? board->selected() : 0;
    if (before == k && selected73_ == 0)
      later(0, "", [this](platform::DisplayObject&) {
        if (timeline().currentLabel() == "zoom73") arms().skip.resetfun(5);
      });
  };
  spec.skippable(5).setup = [this](platform::Clip&) { selected73_ = 0; };
  spec.trap("gtrapcount2").onSkip = [this] {
    enabletrue();
    goOnLater(100, "main4", "main5");
  };
  spec.trap("gtrapcount3").onSkip = [this] { cave2Passed(); };
  // A cave stands on its first frame; its last frame passes it.
  spec.jumps.front().onEnd = [this] { goOnLater(100, "main4", "main5"); };
  spec.gaps.front().onEnd = [this] { cave2Passed(); };
  // Skipping the maze ends the level.
  spec.trap("gtrapcount1").onSkip = [this] { endLevel(); };
  spec.handler("main4") = [this] { main4Handler(); };
  spec.handler("main8") = [this] { main8Handler(); };
  // The puzzles' close-ups are reached from gates that lock input on the way: arriving unlocks it.
  for (const char* z : {"zoom61", "zoom64", "zoom73"}) spec.handler(z) = [this] { enabletrue(); };
  for (int room = 1; room <= 13; ++room) spec.handler(roomLabel(room)) = [this, room] { roomHandler(room); };
  // The hall's door opens of itself once the key is in the lower ring beside it: until then a tap or an
  // item let go on it (its place `main1_door`, the shut door being the room's picture alone) says
  // where the key goes, where nothing answering read as a door that was only a picture. Open, the
  // place goes, leaving the way through to Room 4.
  auto& door = spec.puzzle("main1_mc");
  door.start = [this, open = std::move(door.start)](Step& step) {
    open(step);
    const bool shut = !views().holds("i17_hit");
    if (auto place = timeline().findQuiet(DOOR_PLACE)) place->setVisible(shut);
    views().drops.roomCovers.clear();
    if (shut) views().drops.roomCovers.push_back(DOOR_PLACE);
  };
  // The close-ups beside a set show the art's copy of it under the set's own name (the kit's
  // neighbour copies, its sockets drawn in): each shows the items put in as the set stands, where a
  // wheel seen beside another close-up looked empty after it was filled. (The tables list the
  // scenes' copies alone, and the rooms' renders are drawn from those rows.)
  const auto labels = spec.labelNames();
  for (const auto& label : labels)
    if (label.rfind("zoom", 0) == 0) spec.afterArrival(label, [this, label] { showNeighbourSockets(label); });
  // Emptied, an opening stayed drawn as a framed box, read as a place still to use: once its last
  // find is taken it shows itself empty, on its close-up and the room's copy, and on its close-up
  // it bears the done seal (a room seals the spot itself).
  auto openings = [this](const std::string& clip, std::vector<int> finds, engine::arms::PuzzleStepFn& end) {
    finds_[clip] = std::move(finds);
    end = [this, was = std::move(end)](Step& step) {
      if (was) was(step);
      sealOpening(step.clip, step.onView());
    };
  };
  for (auto& [clip, row] : spec.puzzles) openings(clip, row.rewards, row.end);
  for (auto& [clip, gate] : spec.gates) openings(clip, gate.rewards, gate.end);
  auto& arm = arms().puzzles.armPickUp;
  arm = [this, base = std::move(arm)](const platform::DisplayPtr& obj, int item, const std::string& key) {
    base(obj, item, key);
    std::weak_ptr<platform::DisplayObject> weak = obj;
    obj->on(
        "click", "level10.opening",
        [this, weak](platform::Event&) {
          // After the pick-up's own answer, which hides the find (or keeps it, the bag full).
          later(0, "", [weak, this](platform::DisplayObject&) {
            if (auto o = weak.lock())
              if (auto* clip = o->parent()) sealOpening(*clip, timeline().currentLabel().rfind("zoom", 0) == 0);
          });
        },
        this);
  };
  engine::showLyingBeside(spec, *this, {.drawn = lyingBeside(), .taken = objTaken});
  std::vector<engine::Views::DoneSeal> gateSeals;
  for (const auto& [clip, gate] : spec.gates)
    if (gate.view != "iner2" && !gate.rewards.empty())
      gateSeals.push_back({sceneOf(gate.view), gate.view + "_done", objTaken(gate.rewards.front())});
  apply(std::move(spec));
  views().waitUntilFlag("main1", DOOR_PLACE, "i17_hit");
  // Room 5's ball board is entered from the ring above it alone: until it is solved a tap on the
  // board (its place `main5_board`) says so and what that ring takes, where the dark board answered
  // nothing.
  views().waiting.push_back({"main5", BOARD_PLACE, [this] { return !views().holds("puzzlesolved62"); }, ""});
  // Room 7's plain chest opens once the star panel's board is solved: until then a tap on it says
  // so, where the shut chest answered nothing.
  views().waiting.push_back({"zoom58", "puzz58", [this] { return !views().holds("puzzlesolved63"); }, ""});
  // Room 7's sphere niche beside it opens once the water panel's board is solved: the same.
  views().waiting.push_back({"zoom60", "puzz60", [this] { return !views().holds("puzzlesolved64"); }, ""});
  // The plain views of Rooms 1 and 3 hold nothing and take nothing: a tap there says so.
  for (const char* z : {"30", "31"})
    views().waitAlways(std::string("zoom") + z, std::string("plain") + z);
  // What is done with yet stays drawn as before bears the seal of a place done with, by the record:
  // Room 7's two boards, left open to a tap once solved, the gates whose way in goes once their
  // reward is taken, and Room 5's ball board, which answers nothing once solved. Room 7's solved
  // panels looked as they did before.
  views().doneSeals.push_back({"main7", "zoom63_done", "puzzlesolved63"});
  views().doneSeals.push_back({"main7", "zoom64_done", "puzzlesolved64"});
  views().doneSeals.push_back({"main5", "main5_board_done", "puzzlesolved62"});
  for (auto& seal : gateSeals) views().doneSeals.push_back(std::move(seal));
  // Room 6's door machine takes the hammer once four lamps are lit (its step "a5"); before, a tap on
  // its panel says what lights them, where it answered nothing.
  views().waiting.push_back(
      {"main6", "main6_mc.lamps", [this] { return lampsLit() < static_cast<int>(LAMP_FLAGS.size()); }, ""});
}

Agamecontainer10::~Agamecontainer10() = default;

int Agamecontainer10::lampsLit() const {
  int lit = 0;
  while (lit < static_cast<int>(LAMP_FLAGS.size()) && views().holds(LAMP_FLAGS[lit])) ++lit;
  return lit;
}

int Agamecontainer10::lampsDone() const {
  return static_cast<int>(std::count_if(LAMP_FLAGS.begin(), LAMP_FLAGS.end(),
                                        [this](const char* f) { return views().holds(f); }));
}

void Agamecontainer10::stopLevelTimers() {
  Agamecontainer::stopLevelTimers();
  // Home stops cave 2's stone check and the figure's fall before the level goes (elsewhere they
  // have ended with main8).
  arms().gaps.halt("main8");
}

// ---------------------------------------------------------------- the caves

void Agamecontainer10::main4Handler() {
  arms().traps.enter("gtrapcount2");
  engine::arms::armButton(*this, need("txt.tryagain"), "click", KEY, [this] { arms().jumps.start("main4"); });
  arms().jumps.enter("main4");
}

void Agamecontainer10::main8Handler() {
  arms().traps.enter("gtrapcount3");
  for (const auto& stone : stoneCycles()) arms().hazards.start(stone);
  if (auto text = needClip("cave2.text1")) text->stop();
  arms().gaps.enter("main8");
}

void Agamecontainer10::showNeighbourSockets(const std::string& label) {
  for (const auto& t : views().drops.sockets) {
    if (t.view == label) continue;
    auto copy = timeline().findQuiet(t.target);
    auto* box = copy ? copy->asContainer() : nullptr;
    if (!box) continue;
    for (const auto& socket : t.sockets)
      if (auto q = box->findQuiet(socket.clip)) q->setVisible(sharedobj.flag(socket.flag));
  }
}

void Agamecontainer10::cave2Passed() {
  arms().gaps.halt("main8");
  later(100, "", [this](platform::DisplayObject&) {
    if (timeline().currentLabel() != "main8") return;
    timeline().goTo("main9");
    enabletrue();
  });
}

// ---------------------------------------------------------------- the maze

void Agamecontainer10::roomHandler(int room) {
  if (auto hint = needClip("bg" + std::to_string(room) + ".ghint")) {
    hint->stop();
    engine::arms::armFlip(*this, hint, "press", KEY);
  }
  if (room == 1) {
    arms().traps.enter("gtrapcount1");
    engine::arms::armButton(*this, need("txt.tryagain"), "click", KEY, [this] {
      showNeeded("txt", false);
      if (timeline().currentLabel() == "main10")
        armRoom(1);
      else
        timeline().goTo("main10");
    });
  } else {
    showNeeded("txt", false);
  }
  armRoom(room);
}

void Agamecontainer10::armRoom(int room) {
  const std::string bg = "bg" + std::to_string(room);
  for (int e = 1; e <= MAZE_EXITS[size_t(room - 1)]; ++e)
    engine::arms::armButton(*this, need(bg + levels::n(".a", e)), "click", KEY,
                            [this, room, e] { exitPressed(room, e); });
  for (const char* m : {".m1", ".m2"})
    if (auto fig = needClip(bg + m)) {
      if (room == 1) fig->goTo(1);
      fig->stop();
    }
  showNeeded(bg + ".m1", true);
  showNeeded(bg + ".m2", false);
}

void Agamecontainer10::exitPressed(int room, int exit) {
  const std::string label = roomLabel(room);
  if (timeline().currentLabel() != label) return;
  if (exit < MAZE_EXITS[size_t(room - 1)]) {
    pathreset();
    return;
  }
  const Walk& w = mazeWalks()[size_t(room - 1)];
  const std::string bg = "bg" + std::to_string(room);
  // Each delayed step acts only while this room is still shown.
  auto at = [this](int ms, std::function<void()> fn) { views().laterWhileShown(ms, std::move(fn)); };
  auto leave = [this, bg] {
    showNeeded(bg + ".m1", false);
    if (auto m2 = needClip(bg + ".m2")) {
      setVisible(m2, true);
      m2->playFrom(2);
    }
  };
  auto onward = [this, room] {
    enabletrue();
    if (room == 13)
      endLevel();
    else
      timeline().goTo(roomLabel(room + 1));
  };
  if (!w.twoPhase) {
    if (w.locks) enablefalse();
    leave();
    at(w.first, onward);
    return;
  }
  enablefalse();
  if (auto m1 = needClip(bg + ".m1")) m1->playFrom(2);
  at(w.first, [this, bg] {
    if (auto m1 = needClip(bg + ".m1")) m1->goTo(m1->totalFrames());
    enabletrue();
  });
  at(w.second, [this, leave, at, w, onward] {
    enablefalse();
    leave();
    at(w.third, onward);
  });
}

void Agamecontainer10::pathreset() {
  if (timeline().currentLabel() != "main10") timeline().goTo("main10");
  arms().traps.fail("gtrapcount1");
}

void Agamecontainer10::endLevel() {
  removel();
  timeline().goTo("cong");
}

// ---------------------------------------------------------------- openings

void Agamecontainer10::sealOpening(platform::Container& clip, bool onView) const {
  const auto finds = finds_.find(clip.name());
  // A clip that hands out nothing (a pad, a lock that opens a way) shows its opening empty at once.
  if (finds == finds_.end()) return;
  // A find is gone once recorded taken (a room's copy may still draw it), or once its pick-up hid
  // it, before the record that waits for its flight; one the full bag refused stays drawn.
  const bool empty = std::none_of(finds->second.begin(), finds->second.end(), [this, &clip](int k) {
    auto obj = clip.findQuiet(levels::n("obj", k));
    return !views().holds(levels::objTaken(k)) && (!obj || obj->visible());
  });
  if (auto dull = clip.findQuiet("opening_empty")) dull->setVisible(empty);
  if (auto seal = clip.findQuiet("opening_spent")) seal->setVisible(empty && onView);
}

// ---------------------------------------------------------------- skippable puzzles

void Agamecontainer10::lamps62() {
  const auto* board = arms().skip.board(2);
  if (!board) return;
  auto clip = needClip("puzz62");
  const auto d = ballBoard62();
  for (int c = 1; c <= 61; ++c) {
    const int ball = d.goal[size_t(c - 1)];
    if (ball && board->frame(c) == ball && clip)
      if (auto lamp = asClipPtr(clip->child(levels::n("s", d.lamps[size_t(ball - 1)])))) lamp->goTo(2);
  }
}

}  // namespace levels::level10
