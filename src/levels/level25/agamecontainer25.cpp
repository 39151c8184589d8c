#include "levels/level25/agamecontainer25.h"

#include <algorithm>
#include <functional>

#include "engine/arms/code_lock.h"

namespace levels::level25 {

using engine::armButton;

namespace {

constexpr const char* KEY = "level25";
// The scroll lying on room 1's pedestal (obj1 there) taken.
constexpr const char* SCROLL_TAKEN = "obj1_taken";
// The locks whose close-ups say in words under them where their code lies (`lockwords`).
constexpr int LOCK_WORDS[] = {3, 4, 9, 15};
// A door or passage stands open this long before the move through it, as long as the kit's doors
// take: at 200 ms it went unseen, and at 1.2 s a player still read the move as made for them with
// no door opening.
constexpr int DOOR_MS = 2500;
// and the room it leads to takes taps this long after it shows, its name plate lit meanwhile: a
// tap aimed at the open door's "Room N" a second or more late took, at 600 ms, the new room's way
// or alcove under it, and the player never saw the move.
constexpr int ARRIVED_MS = 1500;
// and a room a way between rooms leads to takes taps this long after it shows: room 1's way "Room 2"
// and room 2's way "Room 3" stand at one place of the screen, so the first player's second tap on
// the first, a double tap, took the second, and "Room 2" led to "Room 3".
constexpr int WAY_ARRIVED_MS = 500;
// The plate naming the room the player stands in (on every scene).
constexpr const char* ROOM_PLATE = "roomname";
constexpr uint32_t ARRIVED_GLOW = 0xF2C46A;
// Over a door or passage from its opening to its move: "The way to Room N opens...".
constexpr const char* OPENS = "_opens";
constexpr int DIAL_POSITIONS = 6;
// What the Gemstone is for, said a moment where it is let go without use.
constexpr const char* GEM_WORDS = "gem_words";
constexpr int GEM_WORDS_MS = 4000;
// What Room 7's offerings are, said a moment at the same place when one is let go without use: left
// in the bag as the finale began, they read as the end come before the level was done.
constexpr const char* OFFERING_WORDS = "offering_words";
// The shut doors the level's own code opens: {view, clip}. Until then a tap shows the clip's
// sign `<clip>_waiting`, as it does on the key hollows waiting for their keys.
constexpr const char* SHUT[][2] = {{"main1", "d1"}, {"main4", "d2"}, {"main8", "m8"}};
// The relays' alcoves in the rooms hold nothing: a tap on one shows `<alcove>_waiting`, which
// says so, where the first player's taps met nothing.
constexpr const char* ALCOVES[][2] = {{"main1", "alcove70"}, {"main3", "alcove72"}, {"main4", "alcove73"},
                                      {"main5", "alcove71"}, {"main8", "alcove74"}, {"main8", "alcove75"},
                                      {"main4", "alcove67"}, {"main5", "alcove69"}};
// The niches of the boards entered through the gate above them (zoom31 over zoom67, zoom50 over
// zoom69), which took a tap with no word: `board<N>` over each says so while its board is unsolved,
// then goes, and the niche says it is empty, as the alcoves do. {view, place, the board's solved flag}
constexpr const char* GATED_NICHES[][3] = {{"main4", "board67", "puzzlesolved72"},
                                           {"main5", "board69", "puzzlesolved74"}};

// The stone disc: stones s1..s15 in five stacks of three, sockets s16..s30 on the disc in five
// groups of three; frame 6 is empty.
constexpr int EMPTY65 = 6;
constexpr int START65[15] = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5};
constexpr int GROUP_KIND65[5] = {3, 1, 2, 4, 5};
std::string stonePath(int i) {
  return i <= 15 ? n("puz65.s", i) : n("puz65.cir.s", i);
}

// The finale's subtitle cues: {frame of promo, subtitle clip, voice line (0 none)}. The frame after
// the catch says it was caught (sp27). The frame after the signs' stop says they glow (sp13), so the
// instruction to enter them goes; the catch's words (sp26) stand from the frame after the words
// that something falls (sp14), over five seconds before its stop.
struct Cue {
  int frame, sub, voice;
};
constexpr Cue CUES[] = {{3, 1, 1},      {74, 2, 2},     {330, 3, 3},    {454, 5, 4},    {667, 6, 5},
                        {877, 7, 6},    {1131, 8, 7},   {1220, 9, 8},   {1466, 10, 9},  {1549, 11, 10},
                        {1732, 12, 0},  {1801, 13, 0},  {2125, 13, 11}, {2167, 14, 12}, {2239, 15, 13},
                        {2168, 26, 0},  {2331, 27, 0},
                        {2549, 16, 16}, {2616, 17, 17}, {2913, 18, 18}, {3201, 19, 19}, {3490, 20, 20},
                        {3811, 21, 22}, {3870, 22, 23}, {4220, 24, 24}};
// Voice lines that follow a cue later: {frame of the cue, ms after it, voice line}.
constexpr int LATER_LINES[][3] = {{2239, 3000, 14}, {2239, 5200, 15}, {3490, 5000, 21}};
constexpr int POLL_MS = 3;
constexpr int CAUGHT_MS = 1600;
constexpr int JUMP_MS = 400;
constexpr int MISSED_AT = 25;
// Each stone hangs glowing over the globe this long before it falls: the first player was still
// reading the words about it when the first stone, falling at once, broke.
constexpr int FALL_WARNING_MS = 2500;
constexpr uint32_t FALL_WARNING_GLOW = 0xF2C46A;
// Under the stone disc while its challenge is offered or its count shows: what counts as a move.
constexpr const char* MOVE_WORDS = "movewords65";
// The six signs entered stand lit this long before the story moves on.
constexpr int SIGNS_LIT_MS = 1200;
// The subtitle shown at each stop a1..a10 of the finale ("" none).
constexpr const char* STOP_SUBTITLES[] = {"", "", "sp4", "sp25", "", "", "sp26", "sp23", "sp23", "", ""};
// Said over the shards of a missed catch, from its label "s1" on.
constexpr const char* MISSED_SUBTITLE = "sp28";

// Goes from the scene shown to `to` after DOOR_MS with input held until then: a tap made while the
// door stood open (the first player's, meant for room 1) acted on the room the move led to. `from`
// (when given) must still be shown for the move to happen; `then` runs as it happens.
// `door` names the door or passage, whose words `<door>_opens` say where the way leads till the move.
void moveOnHeld(engine::LevelApi& api, const std::string& door, const std::string& from, const std::string& to,
                bool& moving, std::function<void()> then = {}) {
  moving = true;
  api.enablefalse();
  auto words = engine::arms::childAt(api, door + OPENS);
  setVisible(words, true);
  api.later(DOOR_MS, "", [&api, from, to, &moving, then, words](platform::DisplayObject& obj) {
    moving = false;
    setVisible(words, false);
    if (then) then();
    auto* tl = obj.asClip();
    if (!tl || (!from.empty() && tl->currentLabel() != from)) {
      api.enabletrue();
      return;
    }
    tl->goTo(to);
    // The next room takes taps a moment after it shows: the first player's tap on room 1's open
    // door, "Room 2", came as room 2 showed and took its way at the same place, into room 3.
    api.enablefalse();
    // The room's plate lights while the arrival takes no tap, so the move is seen for what it is.
    auto plate = engine::arms::childAt(api, ROOM_PLATE);
    if (plate) plate->glows().push_back(engine::puzzles::glowOf(ARRIVED_GLOW, 1, 18, 3));
    api.later(ARRIVED_MS, "", [&api, &moving, weak = std::weak_ptr<platform::DisplayObject>(plate)](
                                  platform::DisplayObject&) {
      if (auto p = weak.lock()) p->glows().clear();
      if (!moving) api.enabletrue();
    });
  });
}

// A door that leads on to `to` on the first arrival after `when` holds: `flag` marks it done.
void doorStart(Step& step, const std::string& scene, const std::string& when, const std::string& flag,
               const std::string& to, bool& moving) {
  auto& save = step.api.save();
  if (moving || step.api.timeline().currentLabel() != scene || !save.flag(when)) return;
  // The door is seen opening (its frames from 2 on), then stands open for the moment before the
  // move, so the player sees where the way went. It is marked open as the move happens: marked at
  // once, its first frame, run again on the arrival, sent it open at a stroke and gave input back.
  step.clip.playFrom(2);
  moveOnHeld(step.api, step.clip.name(), "", to, moving, [&save, flag] { save.set(flag); });
  // The scene's copies, which jump to their last frames on the arrival after this one's first,
  // give input back as they end: each frame of the opening holds it again.
  auto& api = step.api;
  for (int f = 2; f < step.clip.totalFrames(); ++f)
    step.clip.bindFrame(f, "level25doorhold", [&api, &moving](platform::Clip&) {
      if (moving) api.enablefalse();
    });
}

// A door's last frame releases input; while its move is still to come, input stays held.
void holdWhileMoving(Step& step, bool moving) {
  if (moving) step.api.enablefalse();
}

// The box pushing of zoom67: `bug` on the beetle's cell, glowing once pressed.
void showBug67(Agamecontainer25& level, platform::Clip& puz) {
  const auto* board = level.arms().skip.boardOf<engine::puzzles::StateBoard<Boxes67>>(3);
  auto bug = asClipPtr(puz.child("bug"));
  if (!board || !bug) return;
  const int at = board->state().moves.placeOf(BOX_BEETLE_FRAME);
  if (auto cell = puz.child(n("i", at))) bug->setPosition(cell->x(), cell->y());
  bug->goTo(1);
  bug->stop();
  bug->glows().clear();
  if (board->state().picked) bug->glows().push_back(engine::puzzles::glowOf(0x66CCFF, 1, 20, 1));
}

// The exit slide of zoom69: hit1 and hit2 shown while the third and second pieces are on it.
void showLeft69(Agamecontainer25& level) {
  const auto* board = level.arms().skip.board(5);
  if (!board) return;
  // hit1 stands for the third piece, hit2 for the second.
  setVisible(engine::arms::childAt(level, "puz69.hit1"), board->placeOf(3) != 0);
  setVisible(engine::arms::childAt(level, "puz69.hit2"), board->placeOf(2) != 0);
}

// The scorpion answers a tap only while every handle stands within its first frames.
constexpr int SCORPION_HANDLE_LAST = 40;
// Its rule, under the way back: blinks at a tap the scorpion or a chest it guards does not take, so
// that a tap between glows, or a chest tapped while it is home, answers. It goes once the three
// chests are open.
constexpr const char* SCORP_WORDS = "scorpwords";
// Over each chest while the scorpion guards it (the chest's own place hidden then): takes the tap.
constexpr const char* GUARDS[] = {"guard37", "guard38", "guard39"};
void scorpionRefuses(engine::LevelApi& level) {
  if (auto words = engine::arms::childAt(level, SCORP_WORDS); words && words->visible())
    engine::arms::blinkSign(level, words);
}
bool handlesAllowWalk(engine::LevelApi& level) {
  for (int k = 1; k <= 3; ++k) {
    auto handle = engine::arms::clipAt(level, n("handle", k));
    if (handle && (handle->currentFrame() < 1 || handle->currentFrame() > SCORPION_HANDLE_LAST)) return false;
  }
  return true;
}

void scorpMove(engine::LevelApi& level) {
  // Close-ups 37 to 39 open only while the scorpion is away.
  const bool away = engine::arms::standsOn(level, "scor_button", 2);
  for (const char* path : {"soundscorp", "zoom37", "zoom38", "zoom39"})
    if (auto obj = engine::arms::childAt(level, path)) setVisible(obj, away);
  for (const char* path : GUARDS)
    if (auto obj = engine::arms::childAt(level, path)) setVisible(obj, !away);
  // It glows while a tap would send it away, bright and wide enough to read on the dark floor: a tap
  // at another moment is refused, which read as a scorpion that answers only now and then.
  if (auto scorpion = engine::arms::clipAt(level, "scor_button")) {
    scorpion->glows().clear();
    if (!away && handlesAllowWalk(level))
      scorpion->glows().push_back(engine::puzzles::glowOf(0xFFE27A, 1, 24, 5));
  }
}

platform::ClipPtr promo(engine::LevelApi& api) {
  return engine::arms::clipAt(api, "promo");
}
// Input off, the story plays on from where it stands.
void playOn(engine::LevelApi& api) {
  api.enablefalse();
  if (auto p = promo(api)) p->play();
}
// The story waits at its stop for the player.
void stand(engine::LevelApi& api, platform::Clip& story) {
  story.stop();
  api.enabletrue();
}
// A subtitle of the story on the current language's frame.
void subtitle(engine::LevelApi& api, platform::Clip& story, const std::string& name) {
  if (auto sub = story.child(name)) api.toLanguageFrame(sub);
}
// The finale's figure on `frame`, its part `part` stopped or played from frame 2.
void figure(engine::LevelApi& api, int frame, const std::string& part, bool play) {
  showFrame(engine::arms::clipAt(api, "promo.man"), frame);
  auto m = engine::arms::clipAt(api, "promo.man." + part);
  if (m && play) m->playFrom(2);
  if (m && !play) m->stop();
}

}  // namespace

Agamecontainer25::Agamecontainer25() {
  auto spec = levelSpec();
  spec.puzzle("d1").start = [this](Step& step) {
    doorStart(step, "main1", "puzzlesolved4", "pu1", "main2", doorMoving_);
  };
  spec.puzzle("d2").start = [this](Step& step) {
    doorStart(step, "main4", "puzzlesolved63", "i25_hit", "main5", doorMoving_);
  };
  for (const char* door : {"d1", "d2"})
    spec.puzzle(door).end = [this](Step& step) { holdWhileMoving(step, doorMoving_); };
  // main8's passage leads on only on the arrival zoom48's last stage makes; later arrivals show it
  // open with the way to main9.
  spec.puzzle("m8").end = [this](Step& step) {
    if (!carryOnM8_ || step.api.timeline().currentLabel() != "main8") return;
    carryOnM8_ = false;
    moveOnHeld(step.api, "m8", "main8", "main9", doorMoving_);
  };
  auto& p48 = spec.puzzle("puz48");
  p48.steps["a3"] = [this](Step& step) {
    step.api.enabletrue();
    step.clip.stop();
    if (!step.onView()) return;
    carryOnM8_ = true;
    step.goToFromViewLater(DOOR_MS, "main8");
  };
  auto& p22 = spec.puzzle("puz22");
  p22.steps["a2"] = [this](Step& step) { puz22a2(step); };
  p22.steps["a3"] = restDone("mcHint_45", "");
  for (auto& d : spec.drops)
    if (d.target == "promo")
      d.effect = [this] {
        if (auto p = promo(*this)) p->play();
      };
  // The sign of a lock whose code a gathered set gives says to find the set's pieces until all are
  // taken, then to look at the piece the strip keeps for them.
  for (const Gathering& g : gatherings())
    spec.handler(n("zoom", g.lock)) = [this, g] {
      const bool all = engine::condHolds(save(), gathered(g));
      const std::string sign = n("puz", g.lock, "_unarmed");
      setVisible(engine::arms::childAt(*this, sign + ".find"), !all);
      setVisible(engine::arms::childAt(*this, sign + ".read"), all);
    };
  // Room 1's scroll stands over its pedestal's top, above the pedestal's hot-spot: a tap on it
  // (`lying1`, hidden with the scroll once it is taken) opens the pedestal's close-up, as a tap on
  // the pedestal does.
  spec.handler("main1") = [this] {
    if (auto scroll = engine::arms::childAt(*this, "lying1")) {
      setVisible(scroll, !sharedobj.flag(SCROLL_TAKEN));
      armButton(*this, scroll, "click", KEY, [this] { views().nav.zoomFun("zoom1"); });
    }
  };
  // Room 3's star hollow says what it takes until the knob is in; then the dial's words say no
  // clue shows its order.
  spec.handler("zoom22") = [this] { showDialWords(save().flag(hit(2))); };
  // main11 leaves the level uncompleted; it is no resume point (a Continue resumes on main1).
  spec.handler("main11") = [this] { Homeclickfun(); };
  spec.handler("main5") = [this] { main5Handler(); };
  spec.handler("main10") = [this] { main10Handler(); };
  // A panel's bar stands full once it opens, however much of it its presses had filled (room 4's
  // four presses fill half of the bar room 3's eight fill).
  for (const char* panel : {"puz12", "puz27"})
    if (auto& taps = spec.puzzle(panel).taps) taps->onSolved = [this] { fillBar(); };
  spec.skippable(2).setup = [this](platform::Clip& puz) { layOut65(puz); };
  // What counts as a move stands under the move challenge's count exactly while the count shows.
  // Room 7's close-ups show the marks of the spots still waiting for their symbols as the room does
  // (l1 .. l5 there): mark k goes with the drop of i<7 + k>.
  for (int z = 56; z <= 61; ++z)
    spec.afterArrival(n("zoom", z), [this] {
      for (int k = 1; k <= 5; ++k)
        if (auto mark = engine::arms::childAt(*this, n("mark", k)))
          setVisible(mark, !sharedobj.flag(hit(7 + k)));
    });
  spec.afterArrival("zoom65", [this] {
    auto words = [this] {
      auto count = engine::arms::childAt(*this, "time_pnl");
      auto offer = engine::arms::childAt(*this, "challenge_mc");
      setVisible(engine::arms::childAt(*this, MOVE_WORDS),
                 (count && count->visible()) || (offer && offer->visible()));
    };
    words();
    views().eachFrameWhileShown(words);
  });
  // The beetle is a clip of its own over the cells: it stands on the board's beetle cell, and glows
  // once pressed.
  spec.skippable(3).setup = [this](platform::Clip& puz) { showBug67(*this, puz); };
  spec.skippable(3).onBoardPress = [this](bool, int) {
    if (auto puz = asClipPtr(engine::arms::childAt(*this, "puz67"))) showBug67(*this, *puz);
  };
  // The exit slide's marks of the pieces still to leave follow the board: each goes as its piece
  // leaves and comes back with it on a restart, a reset or a new entry.
  spec.skippable(5).setup = [this](platform::Clip&) { showLeft69(*this); };
  // Each timed cell is lit while the ring stands in its window, so that the moment a move off it
  // counts is seen, not read from the ring's numbers: the windows last under a second.
  spec.afterArrival("zoom69", [this] {
    auto light = [this] {
      auto ch = asClipPtr(engine::arms::childAt(*this, "puz69.ch"));
      const int at = ch ? ch->currentFrame() : 0;
      for (const ExitWindow& w : exitWindows())
        setVisible(engine::arms::childAt(*this, n("puz69.open", w.cell)), at >= w.from && at <= w.to);
    };
    light();
    views().eachFrameWhileShown(light);
  });
  spec.skippable(5).onBoardPress = [this](bool, int) { showLeft69(*this); };
  // The words under a lock that say where its code lies go once it is open.
  for (int lock : LOCK_WORDS) {
    auto& clip = spec.puzzle(n("puz", lock));
    clip.end = [this, before = clip.end](Step& step) {
      if (before) before(step);
      if (step.onView()) setVisible(engine::arms::childAt(*this, "lockwords"), false);
    };
  }
  // zoom61's end stops every sound on the close-up before the finale begins.
  spec.puzzle("puz61").end = [this](Step& step) {
    if (step.onView()) sound().stopAll();
  };
  for (const auto& [view, clip] : SHUT) views().waitUntilFlag(view, clip, spec.puzzle(clip).solved);
  for (const auto& [view, alcove] : ALCOVES) views().waitAlways(view, alcove);
  for (const auto& [view, place, flag] : GATED_NICHES) {
    views().waitAlways(view, place);
    spec.afterArrival(view, [this, place = std::string(place), flag = std::string(flag)] {
      setVisible(engine::arms::childAt(*this, place), !sharedobj.flag(flag));
    });
  }
  // The signs over the locks still waiting for their clue are put in the player's language at
  // every arrival.
  spec.afterEachTranslatedView([this] { LanguageFun(); });
  std::vector<std::string> labels;
  for (const auto& row : spec.views)
    if (row.label != "main11") labels.push_back(row.label);
  for (const auto& label : labels) spec.afterArrival(label, [this] { arrived(); });
  apply(std::move(spec));
  views().drops.releaseOnTimelineOnly = true;
  // A gate's copy in its room bears the done tick once its rewards are taken, not while they still
  // lie in it open: the first player read the tick over a reward as nothing left to take. A reward
  // may be taken in the room's copy, so the tick follows the record while the room shows.
  for (const Router& r : routers())
    views().doneSeals.push_back({sceneOf(zoom(r.gate)), n("puz", r.gate, ".tick"), gateEmptied(r)});
  // The Gemstone, held from the start, goes nowhere until the finale: let go anywhere else (a tap
  // on it in the bag among them), it says it is kept for the end. The first player, told nothing,
  // tried it on every hollow up to room 8 and read it as a thing they had missed the use of.
  views().drops.upFunCode = [this](int item, platform::DisplayObject& slot) {
    if (!slot.visible()) return;
    const bool offering = std::find(OFFERINGS.begin(), OFFERINGS.end(), item) != OFFERINGS.end();
    if (item != GEM && !offering) return;
    if (item == GEM && timeline().currentLabel() == "main10") return;
    // One sign at a time: the other, still up from a tap before, goes.
    setVisible(engine::arms::childAt(*this, offering ? GEM_WORDS : OFFERING_WORDS), false);
    engine::arms::showSignFor(*this, offering ? OFFERING_WORDS : GEM_WORDS, GEM_WORDS_MS);
  };
}

Agamecontainer25::~Agamecontainer25() = default;

void Agamecontainer25::arrived() {
  auto isRoom = [](const std::string& label) { return label.size() == 5 && label.rfind("main", 0) == 0; };
  const std::string at = timeline().currentLabel();
  const bool fromRoom = isRoom(at) && isRoom(lastLabel_) && at != lastLabel_;
  lastLabel_ = at;
  // A door's move holds the room longer on its own.
  if (!fromRoom || doorMoving_ || inputLocked()) return;
  enablefalse();
  auto plate = engine::arms::childAt(*this, ROOM_PLATE);
  if (plate) plate->glows().push_back(engine::puzzles::glowOf(ARRIVED_GLOW, 1, 18, 3));
  later(WAY_ARRIVED_MS, "",
        [this, weak = std::weak_ptr<platform::DisplayObject>(plate)](platform::DisplayObject&) {
          if (auto p = weak.lock()) p->glows().clear();
          if (!doorMoving_) enabletrue();
        });
}

void Agamecontainer25::inerwindowfun() {
  // The Gemstone stands in slot 1 at every start of play, whatever the save held there (an item
  // restored in slot 1 moves to the lowest free slot first), until the record says the finale took
  // it: a used gem never comes back.
  if (save().flag(GEM_GIVEN)) {
    views().strip.visiblefalse(GEM);
    return;
  }
  if (views().strip.itemOf(1) != GEM) views().strip.putInSlot(1, GEM, "");
}

void Agamecontainer25::puz22a2(Step& step) {
  restDone("mcHint_16", "")(step);
  if (step.api.save().flag("puzzlesolved22")) {
    step.clip.goTo("a3");
    return;
  }
  if (step.onView()) showDialWords(true);
  auto dial = asClipPtr(step.clip.child("r1"));
  if (dial) dial->stop();
  auto b1 = step.clip.child("b1");
  auto z1 = step.clip.child("z1");
  setVisible(b1, true);
  setVisible(z1, true);
  // The dial takes input only once zoom21's sockets are all filled; until then its sign says so.
  const bool awake = step.api.save().flag("puzzlesolved21");
  setVisible(step.clip.child("wait"), !awake && step.api.timeline().currentLabel() == "zoom22");
  if (!awake || !dial || !b1 || !z1) return;
  armButton(*this, b1, "click", KEY, [dial] { showFrame(dial, dial->currentFrame() % DIAL_POSITIONS + 1); });
  armButton(*this, z1, "click", KEY, [this] { dialEnter(); });
}

void Agamecontainer25::showDialWords(bool knobIn) {
  setVisible(engine::arms::childAt(*this, "takewords"), !knobIn);
  // The dial's words point at its "?", so they show while it does (the dial awake and shut): shown
  // before the dial woke, or after it opened, they sent the first player to a button not there.
  const bool hinted = knobIn && save().flag("puzzlesolved21") && !save().flag("puzzlesolved22");
  setVisible(engine::arms::childAt(*this, "lockwords"), hinted);
}

void Agamecontainer25::dialEnter() {
  auto p22 = needClip("puz22");
  auto dial = p22 ? asClipPtr(p22->child("r1")) : nullptr;
  if (!dial) return;
  // Each step is taken at its own position once the one before it is; nothing is ever reset.
  const int at = dial->currentFrame();
  for (size_t k = 0; k < DIAL_CODE.size(); ++k) {
    if (DIAL_CODE[k] != at || (k > 0 && !dial_[k - 1])) continue;
    dial_[k] = true;
    // The bar fills in as many steps as the dial has numbers, whatever its length.
    if (auto load = needClip("loadMc"))
      showFrame(load, std::max(1, int(k + 1) * load->totalFrames() / int(DIAL_CODE.size())));
    if (k + 1 == DIAL_CODE.size()) {
      fillBar();
      sharedobj.set("puzzlesolved22");
      showDialWords(true);
      p22->playFrom(3);
    }
    return;
  }
}

void Agamecontainer25::fillBar() {
  if (auto load = needClip("loadMc")) showFrame(load, load->totalFrames());
}

// ---------------------------------------------------------------- the stone disc

void Agamecontainer25::layOut65(platform::Clip&) {
  for (int i = 1; i <= 30; ++i) {
    auto stone = needClip(stonePath(i));
    if (!stone) continue;
    showFrame(stone, i <= 15 ? START65[i - 1] : EMPTY65);
    armButton(*this, stone, "click", KEY, [this, i] { tap65(i); });
  }
  // The disc stands at its first position on entry and after a reset: a reset that gave the stones
  // back but left the disc turned did not read as one.
  if (auto cir = needClip("puz65.cir")) showFrame(cir, 1);
  // The disc turns one group on; what can move then changes with it.
  armButton(*this, need("puz65.b1"), "click", KEY, [this] {
    if (auto cir = needClip("puz65.cir")) showFrame(cir, cir->currentFrame() % 5 + 1);
    showMovable65();
  });
  showMovable65();
}

int Agamecontainer25::slotFor65(int i) {
  auto frameOf = [this](int k) {
    auto c = engine::arms::clipAt(*this, stonePath(k));
    return c ? c->currentFrame() : EMPTY65;
  };
  auto cir = engine::arms::clipAt(*this, "puz65.cir");
  if (i < 1 || i > 15 || !cir || frameOf(i) == EMPTY65) return 0;
  const int stack = (i - 1) / 3, pos = (i - 1) % 3;
  const int group = (stack + cir->currentFrame() - 1) % 5;
  auto slot = [group](int q) { return 16 + 3 * group + q; };
  for (int q = 0; q < 3; ++q) {
    if (q < pos && frameOf(slot(q)) == EMPTY65) return 0;            // the group fills in order
    if (q >= pos && frameOf(slot(q)) != EMPTY65) return 0;           // the slot is empty
    if (q < pos && frameOf(3 * stack + q + 1) != EMPTY65) return 0;  // the stack empties in order
  }
  return slot(pos);
}

void Agamecontainer25::showMovable65() {
  // The stones a tap would move now glow, so the order the rule keeps is seen, not guessed.
  for (int i = 1; i <= 15; ++i) {
    auto stone = engine::arms::clipAt(*this, stonePath(i));
    if (!stone) continue;
    stone->glows().clear();
    if (slotFor65(i)) stone->glows().push_back(engine::puzzles::glowOf(0xF2C46A, 1, 10, 2));
  }
}

void Agamecontainer25::tap65(int i) {
  // The goal stays over the board until its toggle is tapped again: a tap meant to put it away
  // gives the board back, rather than moving the stone under it and spending a move.
  if (auto goal = engine::arms::clipAt(*this, "hint"); goal && goal->currentFrame() == 2) {
    showFrame(goal, 1);
    return;
  }
  if (const int to = slotFor65(i)) {
    showFrame(needClip(stonePath(to)), needClip(stonePath(i))->currentFrame());
    showFrame(needClip(stonePath(i)), EMPTY65);
  }
  showMovable65();
  // Every tap of a stone or socket counts while the challenge runs, moved or not.
  challenges().countMove();
  for (int g = 0; g < 5; ++g)
    for (int q = 0; q < 3; ++q) {
      auto c = engine::arms::clipAt(*this, stonePath(16 + 3 * g + q));
      if (!c || c->currentFrame() != GROUP_KIND65[g]) return;
    }
  // Solved: the board takes no more taps, so the win is reported once.
  for (int k = 1; k <= 30; ++k) engine::disarmButton(need(stonePath(k)), "click", KEY);
  engine::disarmButton(need("puz65.b1"), "click", KEY);
  sharedobj.set("puzzlesolved70");
  challenges().moveSolved();
}

// ---------------------------------------------------------------- the scorpion of main5

void Agamecontainer25::main5Handler() {
  // The way back to room 4, closed for good once zoom36's symbol is taken, says so where it stood.
  setVisible(engine::arms::childAt(*this, "closedwords5"), sharedobj.flag("obj33_taken"));
  for (int k = 1; k <= 3; ++k) showFrame(needClip(n("iron", k)), 1);
  auto button = needClip("scor_button");
  showFrame(button, 1);
  armButton(*this, button, "press", KEY, [this] { walk(); });
  for (const char* guard : GUARDS)
    if (auto g = needClip(guard)) armButton(*this, g, "press", KEY, [this] { scorpionRefuses(*this); });
  views().whileShown(5, [this] { scorpMove(*this); });
  auto man = needClip("man");
  if (man) man->goTo("a1");
  if (auto p38 = engine::arms::clipAt(*this, "puz38"); p38 && p38->currentFrame() == 19)
    showFrame(needClip("iron2"), 10);
  int open = 0;
  for (int k = 1; k <= 3; ++k) {
    if (!sharedobj.flag(n("puzzlesolved", 79 + k))) continue;
    ++open;
    showFrame(needClip(n("iron", k)), 10);
    showFrame(needClip(n("handle", k)), 1);
    if (man) man->goTo(n("a", k + 1));
  }
  setVisible(engine::arms::childAt(*this, SCORP_WORDS), open < 3);
  scorpMove(*this);
}

void Agamecontainer25::walk() {
  if (!handlesAllowWalk(*this)) {
    scorpionRefuses(*this);
    return;
  }
  auto button = needClip("scor_button");
  showFrame(button, 2);
  engine::disarmButton(button, "press", KEY);
  for (int k = 1; k <= 3; ++k) showFrame(needClip(n("handle", k)), 1);
  views().laterWhileShown(5000, [this] {
    auto b = needClip("scor_button");
    showFrame(b, 1);
    armButton(*this, b, "press", KEY, [this] { walk(); });
    // A set iron keeps its handle still; the handles play only in the order the irons are set.
    int set = 0;
    while (set < 3 && engine::arms::standsOn(*this, n("iron", set + 1), 10)) ++set;
    for (int k = set + 1; k <= 3; ++k)
      if (engine::arms::standsOn(*this, n("iron", k), 10)) return;
    for (int k = set + 1; k <= 3; ++k)
      if (auto handle = needClip(n("handle", k))) handle->playFrom(1);
  });
  scorpMove(*this);
}

// ---------------------------------------------------------------- the finale of main10

void Agamecontainer25::main10Handler() {
  finaleOver_ = false;
  stopLevelTimers();
  LanguageFun();
  auto p = needClip("promo");
  if (!p) return;
  const bool english = root().languge() == "english";
  for (const Cue& c : CUES) {
    p->bindFrame(c.frame, n("level25cue", c.frame), [this, c, english](platform::Clip& story) {
      subtitle(*this, story, n("sp", c.sub));
      if (!english) return;
      if (c.voice) playsound(n("p", c.voice, "snd"));
      for (const auto& [frame, ms, voice] : LATER_LINES) {
        const std::string line = n("p", voice, "snd");
        if (frame == c.frame) later(ms, "", [this, line](platform::DisplayObject&) { playsound(line); });
      }
    });
  }
  for (int k = 10; k >= 2; --k)
    p->bindFrame(n("a", k), n("level25a", k), [this, k](platform::Clip& story) { promoStop(k, story); });
  // The story stands on "a1" as the scene is entered: its stop runs at once.
  p->bindAndRun("a1", "level25a1", [this](platform::Clip& story) { promoStop(1, story); });
  p->bindFrame("s1", "level25missedwords", [this](platform::Clip& story) { subtitle(*this, story, MISSED_SUBTITLE); });
  // A missed catch ends by going back to the catch with a fresh throw.
  p->bindFrame(p->totalFrames(), "level25missed", [](platform::Clip& story) { story.goTo("a6"); });
}

void Agamecontainer25::stopLevelTimers() {
  jump_.stop();
  catch_.stop();
}

void Agamecontainer25::promoStop(int k, platform::Clip& story) {
  // The stops that wait for the player, and the subtitle each stop shows.
  for (int waits : {2, 3, 5, 6, 8, 9})
    if (k == waits) stand(*this, story);
  if (*STOP_SUBTITLES[k]) subtitle(*this, story, STOP_SUBTITLES[k]);
  switch (k) {
    case 1:
      story.stop();
      if (sharedobj.flag("i38_hit")) {
        finaleOver_ = true;
        story.goTo("a10");
        return;
      }
      story.playFrom(2);
      enabletrue();
      if (auto skip = story.child("promoskip")) {
        toLanguageFrame(skip);
        armButton(*this, skip, "press", KEY, [this] { promoSkip(); });
      }
      return;
    case 2:
      armButton(*this, story.child("use1"), "press", KEY, [this] { playOn(*this); });
      return;
    case 3: {
      figure(*this, 1, "m1", false);
      armButton(*this, story.child("jump2"), "press", KEY, [this] {
        sharedobj.set("promo_var2");
        jump_.stop();
        figure(*this, 1, "m1", true);
        later(JUMP_MS, "", [this](platform::DisplayObject&) { playOn(*this); });
      });
      views().whileShown(POLL_MS, jump_.afresh([this] {
        if (!engine::arms::touching(*this, "promo.light.hit", "promo.man.hit")) return;
        figure(*this, 2, "m2", true);
        later(CAUGHT_MS, "", [this](platform::DisplayObject&) {
          if (sharedobj.flag("promo_var2")) return;
          figure(*this, 1, "m1", false);
          enabletrue();
        });
      }));
      return;
    }
    case 4:
      playOn(*this);
      return;
    case 5:
      entered_.clear();
      replaying_ = false;
      for (int q = 1; q <= FINALE_SYMBOL_COUNT; ++q) {
        auto sym = asClipPtr(story.child(n("q", q)));
        showFrame(sym, 1);
        armButton(*this, sym, "press", KEY, [this, q] { symbolPressed(q); });
      }
      return;
    case 6: {
      armButton(*this, story.child("catchit"), "press", KEY, [this] {
        catch_.stop();
        if (auto trow = engine::arms::clipAt(*this, "promo.trow")) trow->glows().clear();
        playOn(*this);
      });
      views().whileShown(POLL_MS, catch_.afresh([this] {
        auto trow = engine::arms::clipAt(*this, "promo.trow");
        // The catch button is the stone as drawn: it falls with it.
        auto stone = engine::arms::childAt(*this, "promo.trow.stone");
        if (auto button = engine::arms::childAt(*this, "promo.catchit"); button && trow && stone)
          button->setPosition(trow->x() + stone->x() + (stone->bounds().w - button->bounds().w) / 2,
                              trow->y() + stone->y() + (stone->bounds().h - button->bounds().h) / 2);
        if (!trow || trow->currentFrame() < MISSED_AT) return;
        enablefalse();
        catch_.stop();
        if (auto p = promo(*this)) p->playFrom("s1");
      }));
      if (auto trow = asClipPtr(story.child("trow"))) {
        showFrame(trow, 1);
        trow->glows().clear();
        trow->glows().push_back(engine::puzzles::glowOf(FALL_WARNING_GLOW, 1, 18, 3));
        // Only this throw's stone falls, and only while the catch still waits for it.
        later(FALL_WARNING_MS, "",
              catch_.guard([weak = std::weak_ptr<platform::Clip>(trow)](platform::DisplayObject&) {
                if (auto t = weak.lock()) t->playFrom(1);
              }));
      }
      return;
    }
    case 8:
      sound().stopAll();
      if (sharedobj.flag(GEM_GIVEN)) story.goTo("a9");
      return;
    case 9:
      later(100, "", [this](platform::DisplayObject&) { playOn(*this); });
      return;
    case 10:
      story.stop();
      if (finaleOver_) return;
      enablefalse();
      sharedobj.set("i38_hit");
      later(100, "", [this](platform::DisplayObject&) {
        removel();
        enabletrue();
        timeline().goTo("zoom75");
      });
      return;
  }
}

void Agamecontainer25::promoSkip() {
  auto p = promo(*this);
  if (!p) return;
  engine::disarmButton(p->child("promoskip"), "press", KEY);
  enablefalse();
  p->goTo("a2");
  LanguageFun();
}

void Agamecontainer25::symbolPressed(int q) {
  auto p = promo(*this);
  // Once the sixth symbol is taken the entry is done: a press before the story moves on (a fast
  // double tap on the last symbol) must not count as a seventh, wrong one and throw the entry away.
  // After a wrong symbol nothing counts until the stretch has replayed to "a5": a second press in
  // the meantime would send the story back a second time and leave input locked.
  if (!p || replaying_ || entered_.size() == FINALE_SYMBOLS.size()) return;
  playsound("click");
  const std::string name = n("q", q);
  showFrame(asClipPtr(p->child(name)), 2);
  entered_.push_back(name);
  // Every symbol before this one was taken, or the entry would have been cleared. A wrong symbol
  // loses the stop's progress and replays the stretch before it.
  const size_t at = entered_.size() - 1;
  const bool right = at < FINALE_SYMBOLS.size() && entered_[at] == FINALE_SYMBOLS[at];
  if (!right) {
    entered_.clear();
    replaying_ = true;
  }
  // The six entered stay lit till the story moves on, the sign that they were right: put out at
  // once, the grid went with no word whether the entry counted.
  const bool done = right && entered_.size() == FINALE_SYMBOLS.size();
  later(200, "", [this, right, done](platform::DisplayObject&) {
    auto story = promo(*this);
    for (int k = 1; story && k <= FINALE_SYMBOL_COUNT; ++k) {
      const std::string name = n("q", k);
      const bool lit = done && std::find(entered_.begin(), entered_.end(), name) != entered_.end();
      showFrame(asClipPtr(story->child(name)), lit ? 2 : 1);
    }
    if (right)
      enabletrue();
    else if (story)
      story->goTo("a4");
  });
  if (done) {
    sharedobj.set("promo_var1");
    later(SIGNS_LIT_MS, "", [this](platform::DisplayObject&) { playOn(*this); });
  }
}

}  // namespace levels::level25
