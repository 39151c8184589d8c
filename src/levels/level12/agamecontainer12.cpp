#include "levels/level12/agamecontainer12.h"

#include <algorithm>
#include <cmath>

#include "engine/clip_util.h"
#include "engine/puzzles/rotation_groups.h"
#include "levels/level_kit.h"
#include "platform/core/input.h"

namespace levels::level12 {

namespace {
constexpr const char* KEY = "level12";
constexpr const char* SPENT_KEY = "level12.spent";
constexpr const char* NEEDS_KEY = "level12.needs";
constexpr int NEEDS_MS = 4000;
constexpr const char* PREVIEW_KEY = "level12.preview";
// The stones of room 3's sun and moon niches, keepsakes no place takes, and the first of the
// story's two cues that speak of them in the player's hand.
constexpr int STONES[] = {24, 25};
constexpr int STONE_CUE = 14;
}  // namespace

Agamecontainer12::Agamecontainer12() {
  auto spec = levelSpec();
  for (auto& r : spec.drops)
    if (r.flag == "i19_hit")
      r.effect = [this] {
        showNeeded("sling_trap.sling", true);
        showNeeded("sling_trap.hit", false);
        slingWords();
      };
  spec.handler("main3") = [this] { main3Handler(); };
  // Room 1's bare places answer a tap: they hold nothing and take nothing.
  for (const char* plain : PLAIN_1) views().waitAlways("main1", plain);
  spec.handler("main6") = [this] { main6Handler(); };
  // The plate's test stage hands input back as it sends the player on (its own step there is the
  // gate's test).
  spec.handler("zoom62") = [this] { enabletrue(); };
  spec.trap("gtrapcount1").onSkip = [this] {
    views().laterWhileShown(200, [this] { timeline().goTo("main7"); });
  };
  // The marked dials of rooms 5 and 7: the plate saying what their holes take (and room 7's, where
  // its missing tiles are found) goes once the dial is full, at once as the last tile goes in (the
  // dial plays on from frame 2) and on every later visit. The level's code does it, so the
  // description's rows (the rooms' pictures' inputs) stay as they are.
  for (int z : {42, 43, 52}) {
    const std::string view = levels::n("zoom", z);
    needPlates_.push_back({view, levels::n("from", z), levels::n("puz", z)});
    spec.afterArrival(view, [this, z] {
      const auto plates = [this, z](bool shown) {
        showNeeded("takes", shown);
        showNeeded(levels::n("from", z), shown);
      };
      plates(!sharedobj.flag(levels::n("puzzlesolved", z)));
      if (auto dial = needClip(levels::n("puz", z)))
        dial->bindFrame(2, KEY, [plates](platform::Clip&) { plates(false); });
    });
  }
  // Room 7's door opens at a tap, and room 8's door takes a wheel of each room: the plate over room
  // 7's door naming them stands until both are taken.
  // It shows at the tap that opens the door, for a while, not on entry: standing there from the
  // first, it and the door's "Tap to open" read as a message come up of itself.
  spec.afterArrival("main7", [this] {
    showNeeded("door6_needs", false);
    auto door = needClip("door6");
    if (!door || sharedobj.flag("puzzlesolved84")) return;
    door->on(
        "click", NEEDS_KEY,
        [this](platform::Event&) {
          if (!(sharedobj.flag("obj42_taken") && sharedobj.flag("obj43_taken")))
            engine::arms::showSignFor(*this, "door6_needs", NEEDS_MS);
        },
        owner());
  });
  // The story's two lines on the stones of room 3 hold only for a player who took both: for the
  // rest one line over both says the temple keeps them (the first player, who left them, read of
  // stones in hand).
  for (auto& cue : spec.stories.at(0).story.cues) {
    if (cue.frames.empty() || (cue.frames[0] != STORY_CUES[STONE_CUE] && cue.frames[0] != STORY_CUES[STONE_CUE + 1]))
      continue;
    cue.subtitles.push_back("bare");
    cue.fn = [this] {
      const bool kept = sharedobj.flag(levels::taken(STONES[0])) && sharedobj.flag(levels::taken(STONES[1]));
      showNeeded("b_promo.txt", kept);
      showNeeded("b_promo.bare", !kept);
    };
  }
  needPlates_.push_back({"main8", "door7_from", "door7"});
  for (const auto& plate : needPlates_) spec.afterArrival(plate.view, [this] { showPlacedNeeds(); });
  sets_ = spec.sockets;
  for (const auto& row : spec.views)
    for (const auto& p : row.pickUps) pickUpFlags_.emplace_back(p.item, p.flag);
  // While a ring board's knob is held, its move shows on the board: room 7's knobs bore maps of
  // scattered cells, and which piece went where could not be read from them.
  for (int z : {64, 66}) spec.afterArrival(levels::n("zoom", z), [this, z] { armPreviews(levels::n("puz", z)); });
  // Room 3's two niches show each other at their edges: the stone lying in the other stays drawn
  // there until it is taken, and is taken there too at a tap (drawn as a stone to take, it took no
  // tap, and the first player had to go back for the other niche's close-up).
  for (auto [view, other] : {std::pair{24, 25}, std::pair{25, 24}})
    spec.afterArrival(levels::n("zoom", view), [this, other] {
      const bool lying = !sharedobj.flag(levels::taken(other));
      showNeeded(levels::n("nb_obj", other), lying);
      if (auto stone = need(levels::n("nb_obj", other)); stone && lying)
        views().pickUps.arm(stone, other, levels::taken(other));
      showNeeded("keepsake", stoneInView());
    });
  // The keepsake words go once no stone lies in the close-up, a while after the last is taken so
  // that a player who took it at once reads them: they stood on over empty niches, and the first
  // player took them for words on the next thing found.
  spec.strip.onLanded = [this](int item, const std::string&) {
    if (std::find(std::begin(STONES), std::end(STONES), item) == std::end(STONES) || stoneInView()) return;
    views().laterWhileShown(NEEDS_MS, [this] { showNeeded("keepsake", false); });
  };
  // The hammer made on the stick's view takes the stick's place in the strip at once: lying on the
  // paper to be tapped, it left the stick in the strip, and a press there only opened the view again.
  spec.puzzles.at("stick").end = [this](Step& step) { madeHammer(step); };
  // An opened code's plate in a room goes once the lock its code opens is open: spent, room 4's
  // "4562" and "2468" still floated over the room after its second horn.
  for (int room = 1; room <= 8; ++room) spec.afterArrival(levels::n("main", room), [this] { spentCodePlates(); });
  // door2 stands inside the trap clip: main3's handler binds it.
  door2_.view = "main3";
  door2_.solved = "i20_hit";
  apply(std::move(spec));
  auto path = beachPath();
  path.onLast = [this](bool all) { lastStand(all); };
  // Back on the first stand once the trap is passed, the hero stands at its end.
  path.onStay = [this](int stand) {
    if (stand == 1 && sharedobj.flag("obj52_taken"))
      if (auto hero = needClip("beach_trap.hero")) hero->goTo("s8");
  };
  arms().heroes.add(path);
  views().drops.upFunCode = [this](int item, platform::DisplayObject& slot) { letGo(item, slot); };
}

void Agamecontainer12::armPreviews(const std::string& board) {
  for (int i = 1;; ++i) {
    auto knob = timeline().findQuiet(board + levels::n(".n", i));
    if (!knob || !timeline().findQuiet(board + levels::n(".preview", i))) break;
    knob->on("press", PREVIEW_KEY, [this, board, i](platform::Event&) { showPreview(board, i); }, owner());
    knob->on("release", PREVIEW_KEY, [this, board](platform::Event&) { showPreview(board, 0); }, owner());
  }
  // Let go off the knob, the preview goes all the same.
  views().onStageWhileShown("release", [this, board] { showPreview(board, 0); });
}

// Each niche's close-up shows both stones, its own and, at its edge, its neighbour's.
bool Agamecontainer12::stoneInView() {
  const std::string here = timeline().currentLabel();
  const auto view = [](int stone) { return levels::n("zoom", stone); };
  if (std::none_of(std::begin(STONES), std::end(STONES), [&](int s) { return here == view(s); }))
    return false;
  return std::any_of(std::begin(STONES), std::end(STONES),
                     [this](int s) { return !sharedobj.flag(levels::taken(s)); });
}

void Agamecontainer12::showPreview(const std::string& board, int knob) {
  for (int i = 1;; ++i) {
    auto preview = timeline().findQuiet(board + levels::n(".preview", i));
    if (!preview) break;
    preview->setVisible(i == knob);
  }
}

std::vector<int> Agamecontainer12::placedItems(const std::vector<SetItem>& items, int filled) {
  std::vector<int> placed;
  for (const auto& i : items)
    if (i.flagged && i.taken && !i.held) placed.push_back(i.item);
  // A reward the bag has had before one it never had: room 8's sun gave its wheel first, and the
  // plate dropped room 7's, still to be won, in its place.
  for (bool had : {true, false})
    for (const auto& i : items)
      if (int(placed.size()) < filled && !i.flagged && i.had == had && !i.held) placed.push_back(i.item);
  return placed;
}

void Agamecontainer12::showPlacedNeeds() {
  const std::string here = timeline().currentLabel();
  for (const auto& plate : needPlates_) {
    if (plate.view != here) continue;
    auto set = std::find_if(sets_.begin(), sets_.end(), [&](const engine::SocketTarget& t) {
      return t.view == here && t.target == plate.target;
    });
    if (set == sets_.end()) continue;
    std::vector<SetItem> items;
    for (int item : set->items) {
      auto flag = std::find_if(pickUpFlags_.begin(), pickUpFlags_.end(), [&](const auto& f) { return f.first == item; });
      const bool flagged = flag != pickUpFlags_.end();
      items.push_back({item, flagged, flagged && sharedobj.flag(flag->second), views().strip.slotWithItem(item) != 0,
                       sharedobj.flag(levels::taken(item))});
    }
    const int filled = int(std::count_if(set->sockets.begin(), set->sockets.end(),
                                         [&](const engine::Socket& s) { return sharedobj.flag(s.flag); }));
    const auto placed = placedItems(items, filled);
    for (int item : set->items)
      showNeeded(plate.plate + levels::n(".need", item), std::find(placed.begin(), placed.end(), item) == placed.end());
    // A room's name follows its items on the plate: it goes with the last of them.
    auto box = timeline().findQuiet(plate.plate);
    auto* parts = box ? box->asContainer() : nullptr;
    if (!parts) continue;
    bool any = false;
    for (const auto& part : parts->children()) {
      if (part->name().rfind("need", 0) == 0) any = any || part->visible();
      if (part->name().rfind("room", 0) != 0) continue;
      part->setVisible(any);
      any = false;
    }
  }
}

// The blank paper opens no view: a tap on it in the bag (let go where it was picked up) says that
// nothing shows on it yet and where it will, where the scrolls open at a tap and the paper seemed to
// do nothing.
void Agamecontainer12::letGo(int item, platform::DisplayObject& slot) {
  // An item set in a socket leaves the plates naming it at once.
  showPlacedNeeds();
  if (item != BLANK_PAPER || !slot.visible()) return;
  const int k = views().strip.slotWithItem(item);
  if (!k) return;
  const platform::Point home = views().strip.home(k);
  if (std::abs(slot.x() - home.x) > TAP_SLACK || std::abs(slot.y() - home.y) > TAP_SLACK) return;
  // Two sentences, the second naming where it shows: the time of the room door's plate to read them.
  engine::arms::showSignFor(*this, "paper_blank", NEEDS_MS);
}

void Agamecontainer12::madeHammer(Step& step) {
  if (!step.onView() || sharedobj.flag(HAMMER_TAKEN)) return;
  auto& strip = views().strip;
  const int k = strip.slotWithItem(STICK);
  // The stick moves aside as the hammer goes into its slot, and leaves the strip; a full strip
  // leaves the hammer lying on the paper, to be tapped.
  if (!k || !strip.putInSlot(k, HAMMER, HAMMER_TAKEN)) return;
  strip.visiblefalse(STICK);
  playsound("itemcollect");
  // The hammer stays drawn on the paper, the view's own item now, and takes no tap.
  if (auto hammer = step.clip.child("obj9")) views().pickUps.disarm(hammer);
}

void Agamecontainer12::spentCodePlates() {
  const auto& rows = arms().puzzles.rows();
  for (const auto& [clip, row] : rows) {
    // A scene's copy that shows a code once open: its plate is its children "code", "clue" and
    // "code_sign<k>".
    auto copy = engine::asClipPtr(timeline().findQuiet(clip));
    if (!copy || row.solved.empty()) continue;
    const bool spent = std::any_of(rows.begin(), rows.end(), [&](const auto& lock) {
      return lock.second.lock && lock.second.lock->cluestr == row.solved && sharedobj.flag(lock.second.solved);
    });
    if (!spent) continue;
    const auto hide = [](platform::Clip& c) {
      for (const auto& child : c.children())
        if (child->name() == "code" || child->name() == "clue" || child->name().rfind("code_sign", 0) == 0)
          child->setVisible(false);
    };
    // Its plate is drawn on its open frame, made anew at each arrival there.
    copy->bindFrame(copy->totalFrames(), SPENT_KEY, hide);
    hide(*copy);
  }
}

Agamecontainer12::~Agamecontainer12() = default;

void Agamecontainer12::resets() {
  Agamecontainer::resets();
  // The traps' lives (`trapcount`, `trapcount1`) are never spent and not kept in the record: they
  // read their start value of 10.
  curpot_ = 0;
  stoneplaced_ = false;
  sthit_.fill(false);
}

// ---------------------------------------------------------------- puzzle 63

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
    auto pot = need(levels::n("sling_trap.p", n));
    auto stone = need(levels::n("sling_trap.k", n));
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
  curpot_ = 0;
  stoneplaced_ = false;
  sthit_.fill(false);
  slingWords();
  for (int n = 1; n <= 5; ++n) {
    const std::string p = levels::n("sling_trap.p", n);
    showFrame(needClip(p + ".st"), 1);
    auto pot = needClip(p + ".st.pot");
    auto stone = needClip(levels::n("sling_trap.k", n));
    if (!pot || !stone) continue;
    showFrame(pot, passed ? pot->totalFrames() : 1);
    showFrame(stone, passed ? stone->totalFrames() : 1);
  }
  for (int n : {3, 4}) showNeeded(levels::n("sling_trap.p", n) + ".st.pot.mc", !passed);
  if (auto p3 = needClip("sling_trap.p3")) showFrame(p3, passed ? p3->totalFrames() : 1);
  armTrapButtons(!passed);
  for (const char* m : {"clkall", "snake", "scorp"}) showNeeded(m, false);
  arms().traps.enter("gtrapcount2");
  if (auto panel = needClip("txt1")) showFrame(panel, sharedobj.flag("den1") ? 1 : 2);
  if (auto sling = needClip("sling_trap.sling")) {
    sling->goTo("s1");
    sling->stop();
    sling->bindFrame("s1", KEY, [this](platform::Clip& c) {
      c.stop();
      stoneplaced_ = false;
      slingWords();
    });
    sling->bindFrame("s7", KEY, [](platform::Clip& c) { c.stop(); });
    for (int pot = 1; pot <= 5; ++pot)
      sling->bindFrame(AIM_LABEL[pot], KEY, [this, pot](platform::Clip& c) {
        c.stop();
        aimed(pot);
      });
  }
  for (int k = 1; k <= 3; ++k) showNeeded(levels::n("sling_trap.spk", k), !passed);
  if (!passed)
    for (const auto& spike : spikeCycles()) arms().hazards.start(spike);
  LanguageFun();
}

void Agamecontainer12::kfun(int stone) {
  if (stoneplaced_) return;
  // A stone shot has left the floor until the trap starts again: its empty place loads nothing.
  // Loading from it, five pots broke with three stones, and the sling seemed to need none at all.
  auto clip = needClip(levels::n("sling_trap.k", stone));
  if (!clip || clip->currentFrame() != 1) return;
  showFrame(clip, 2);
  stoneplaced_ = true;
  slingWords();
  if (auto sling = needClip("sling_trap.sling")) sling->goTo("s7");
}

// The words beside the sling-shot say what the next tap does: a stone to load it while it is empty,
// a pot to shoot once it is loaded. They show while the sling-shot stands and the trap is to play.
// The pots' order goes with the trap: over broken pots it read as a task still open.
void Agamecontainer12::slingWords() {
  const bool passed = sharedobj.flag("puzzlesolved88");
  showNeeded("sling_trap.rules", !passed);
  const bool shown = sharedobj.flag("i19_hit") && !passed;
  showNeeded("sling_trap.how", shown);
  showFrame(needClip("sling_trap.how"), stoneplaced_ ? 2 : 1);
}

void Agamecontainer12::selectpot(int pot) {
  curpot_ = pot;
  if (!stoneplaced_) return;
  if (auto sling = needClip("sling_trap.sling")) sling->goTo(AIM_LABEL[pot]);
}

void Agamecontainer12::aimed(int pot) {
  if (sthit_[size_t(pot)] || !stoneplaced_ || curpot_ != pot) return;
  auto clip = needClip(levels::n("sling_trap.p", pot) + ".st.pot");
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
    engine::arms::disarmButton(need(levels::n("sling_trap.p", pot)), "click", KEY);
    if (auto c = needClip(levels::n("sling_trap.p", pot) + ".st.pot")) c->playFrom(2);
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
      if (auto panel = needClip("txt1")) showFrame(panel, pot == 1 ? 1 : 2);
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
    // The order held: the creature on the pot that had to break first flees, its words by that pot.
    const char* message = pot == 1 ? "snake" : "scorp";
    showNeeded(message, true);
    views().laterWhileShown(1500, [this, message, after] {
      showNeeded(message, false);
      showNeeded(levels::n("sling_trap.p", after) + ".st.pot.mc", false);
    });
  }
  if (pot == 3)
    if (auto p3 = needClip("sling_trap.p3")) showFrame(p3, p3->totalFrames());
  if (pot == 5) finaltrap();
}

void Agamecontainer12::funz() {
  curpot_ = 0;
  stoneplaced_ = false;
  sthit_.fill(false);
  slingWords();
  for (int n = 1; n <= 5; ++n) {
    showFrame(needClip(levels::n("sling_trap.k", n)), 1);
    showFrame(needClip(levels::n("sling_trap.p", n) + ".st.pot"), 1);
  }
  // Whole again, the first pots hold their creatures.
  for (int n : {POT_AFTER[1], POT_AFTER[2]}) showNeeded(levels::n("sling_trap.p", n) + ".st.pot.mc", true);
  for (const char* m : {"snake", "scorp"}) showNeeded(m, false);
  armTrapButtons(true);
}

void Agamecontainer12::finaltrap() {
  sharedobj.set("puzzlesolved88");
  slingWords();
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
  arms().heroes.enter("main6");
  for (const auto& fish : fishCycles()) arms().hazards.start(fish);
  if (auto hero = needClip("beach_trap.hero")) {
    if (sharedobj.flag("obj52_taken"))
      hero->goTo("s8");
    else
      hero->goTo(1);
    hero->stop();
  }
  LanguageFun();
}

void Agamecontainer12::lastStand(bool allJumped) {
  if (allJumped) {
    showNeeded("beach_trap.btn1", false);
    showNeeded("beach_trap.btn2", false);
  }
  endtrap();
}

void Agamecontainer12::endtrap() {
  arms().heroes.disarm("main6");
  showFrame(needClip("door5"), 2);
  sharedobj.set("obj52_taken");
  showNeeded("tskip1", false);
  views().laterWhileShown(400, [this] { timeline().goTo("main7"); });
}

}  // namespace levels::level12
