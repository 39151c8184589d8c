#include "levels/level11/agamecontainer11.h"

#include <tuple>
#include <utility>

#include "levels/level_kit.h"

namespace levels::level11 {

namespace {
constexpr const char* KEY = "level11";
// How long a room's words on arrival stand over it.
constexpr int NOTE_MS = 6000;
}  // namespace

Agamecontainer11::Agamecontainer11() {
  auto spec = levelSpec();
  spec.strip.onLanded = [this](int item, const std::string&) { landed(item); };
  spec.handler("main8") = [this] { main8Handler(); };
  spec.handler("main9") = [this] { main9Handler(); };
  spec.handler("zoom58") = [this] { zoom58Handler(); };
  // The last chest's copy at zoom56's edge: its opening is this code's, which the engine binds on
  // no copy; it stands open once the rings board over it is solved, as the room's does.
  spec.handler("zoom56") = [this] {
    auto chest = asClipPtr(timeline().findQuiet("puz58"));
    if (chest && sharedobj.flag("puzzlesolved74")) engine::showLabel(*chest, "a3");
  };
  spec.handler("iner4") = [this] { iner4Handler(); };
  spec.handler("main1") = [this] { main1Handler(); };
  spec.handler("main6") = [this] { main6Handler(); };
  spec.handler("main4") = [this] { main4Handler(); };
  // Each press on the dial panel keeps its dials for the room's copy of it.
  for (auto& b : spec.boards)
    if (b.clip == "puz15")
      b.onPress = [this, then = b.onPress](engine::LevelApi& api, const engine::puzzles::Board& board, bool button,
                                           int k) {
        if (then) then(api, board, button, k);
        for (int d = 1; d <= 3; ++d) dials15_[size_t(d - 1)] = board.frame(d);
      };
  // The dial panel's words for a check that matched none start each visit unsaid.
  // The rule of a check stands only while checks are still to make.
  spec.handler("zoom15") = [this] {
    setVisible(need("puz15_wrong"), false);
    setVisible(need("rule"), !sharedobj.flag("puzzlesolved15"));
    dimDialPanel();
  };
  // The board filled while its gated buttons stand hidden by a refusal: they come back at once,
  // their waiting signs go.
  auto& board = spec.puzzle("mn6");
  board.steps["a6"] = [this, filled = board.steps.at("a6")](Step& step) {
    filled(step);
    if (step.onView()) boardFilled();
  };
  // Room 2's star door and Room 4's middle winch move the player on 200 ms after their last item
  // goes in: the room they arrive in then says what moved them, over itself as it carries on. Any
  // other arrival first (the player left before the move) forgets it.
  for (const auto& a : ARRIVAL_NOTES)
    spec.puzzle(a.clip).end = [this, room = std::string(a.room), then = spec.puzzle(a.clip).end](Step& step) {
      if (then) then(step);
      if (step.onView()) noteDue_ = room;
    };
  for (int s = 1; s <= 10; ++s)
    spec.afterArrival(n("main", s), [this, room = n("main", s)] {
      const std::string due = std::exchange(noteDue_, {});
      for (const auto& a : ARRIVAL_NOTES)
        if (room == a.room) {
          setVisible(need(a.note), false);
          if (due == room) engine::arms::showSignFor(*this, a.note, NOTE_MS);
        }
    });
  // The binocular comes back after each look until the lock of zoom39 is open.
  spec.puzzle("puz38").end = [this](Step& step) {
    step.clip.goTo(1);
    if (sharedobj.flag("puzzlesolved39"))
      views().strip.visiblefalse(27);
    else
      views().strip.visibletrue(27);
  };
  // The skip passes the trap at once and saves nothing.
  spec.trap(TRAP_FAILURES_KEY).onSkip = [this] {
    if (timeline().currentLabel() == "main8") timeline().goTo("main9");
  };
  // A board's copy on its room's wall shows the board's goal once the board is solved, where its
  // scrambled start stood on under the done tick (the art names both after the board's clip).
  std::vector<std::pair<std::string, std::string>> walls;  // the board's number, its solved flag
  for (const auto& s : spec.skippables) walls.emplace_back(s.clip.substr(3), s.solved);
  for (int room = 2; room <= 9; ++room)
    spec.afterArrival(n("main", room), [this, walls] {
      for (const auto& [board, flag] : walls) {
        auto start = timeline().findQuiet("wallboard" + board), goal = timeline().findQuiet("wallgoal" + board);
        if (!start || !goal) continue;
        setVisible(start, !sharedobj.flag(flag));
        setVisible(goal, sharedobj.flag(flag));
      }
    });
  // The alcoves that take two items in turn answer a tap while they wait with what both take, where
  // each is found and the order (the engine answers a single place's tap; these met nothing).
  for (const auto& [view, clip, last] : {std::tuple{"zoom20", "puz20", "i6_hit"}, std::tuple{"zoom26", "puz26", "i9_hit"}})
    spec.afterArrival(view, [this, clip = std::string(clip), last = std::string(last)] {
      engine::arms::armButton(*this, need(clip), "click", KEY, [this, clip, last] {
        if (!sharedobj.flag(last)) engine::arms::showSignFor(*this, clip + "_waiting", engine::REFUSED_MS);
      });
    });
  for (const auto& [view, flag] : {std::pair{"zoom67", engine::ChallengeSet::MOVE_OFFERED},
                                   std::pair{"zoom68", engine::ChallengeSet::TIMED_OFFERED}})
    spec.afterArrival(view, [this, flag] { offerComing(flag); });
  // An item drawn on a neighbour leads a tap on it into the close-up it is taken in.
  engine::showLyingBeside(spec, *this,
                          {.drawn = lyingBeside(), .lying = lyingIn(), .taken = levels::taken, .spots = true});
  apply(std::move(spec));
  // main6's gated buttons and its barred door wait for the board's five wood pieces: a tap there
  // says so (set once the description is applied).
  for (const auto& name : gatedButtons()) views().waitUntilFlag("main6", name, GATE_FLAG);
  views().waitUntilFlag("main6", "door", "i19_hit");
  // The last chest opens once the rings board on it is solved: a tap before says so.
  views().waitUntilFlag("zoom58", "puz58", "puzzlesolved74");
  // The rings board over it opens once the three wheels are in their slots: a tap on its place on
  // the wall before says so.
  views().waitUntilFlag("main9", "puz58.panel69", "puzzlesolved57");
  // The dial panel's place in Room 4 stays to show the code it found until that code's chest is
  // open: its tick says it is done from the moment it is solved, as every finished spot's does.
  views().doneSeals.push_back({"main4", DIALS_DONE_SEAL, "puzzlesolved15"});
}

Agamecontainer11::~Agamecontainer11() = default;

void Agamecontainer11::resets() {
  Agamecontainer::resets();
  dials15_ = {1, 1, 1};
}

// The dial panel waits for its three clues dimmed, as the engine dims the level's locks waiting for
// theirs: at full strength its turning dials read as ready, and the presses refused read as dead.
void Agamecontainer11::dimDialPanel() {
  if (auto panel = timeline().findQuiet("puz15"))
    panel->setVeil(sharedobj.flag("puzzlesolved1") ? 0 : engine::UNARMED_VEIL);
}

void Agamecontainer11::main4Handler() {
  dimDialPanel();
  // The room's copy of the dial panel shows it as it stands: its dials as last turned, a lamp lit
  // for each combination found (it drew three dials on their first sign and dark lamps).
  // Solved, the copy stands on its last frame, where neither is drawn.
  auto quiet = [this](const std::string& path) { return asClipPtr(timeline().findQuiet(path)); };
  for (int d = 1; d <= 3; ++d)
    if (auto dial = quiet(n("puz15.n", d))) engine::showFrame(*dial, dials15_[size_t(d - 1)]);
  const auto& combos = dialCombinations();
  for (size_t i = 0; i < combos.size(); ++i)
    if (auto lamp = quiet(n("puz15.s", int(i) + 1))) engine::showFrame(*lamp, sharedobj.flag(combos[i].flag) ? 2 : 1);
}

// The offer comes 2 s after the first arrival at its board, the input held until then: the wait is
// worded where the offer is to stand, for taps that met nothing and a tap on Skip once it came.
void Agamecontainer11::offerComing(const char* offeredFlag) {
  auto words = timeline().findQuiet("offer_soon");
  auto offer = timeline().findQuiet("challenge_mc");
  const bool coming = words && offer && !offer->visible() && inputLocked() && sharedobj.flag(offeredFlag);
  setVisible(words, coming);
  if (!coming) return;
  const std::string view = timeline().currentLabel();
  later(challenges().row().offerDelayMs, "", [this, view](platform::DisplayObject&) {
    if (timeline().currentLabel() == view) setVisible(timeline().findQuiet("offer_soon"), false);
  });
}

void Agamecontainer11::landed(int) {
  // Taking the last item ends play: the ending scene follows.
  if (!sharedobj.flag("obj41_taken")) return;
  removel();
  sound().stopAll();
  later(ENDING_DELAY_MS, "", [this](platform::DisplayObject&) { timeline().goTo("main10"); });
}

// ---------------------------------------------------------------- main1 and main6

void Agamecontainer11::main1Handler() {
  // The fallen log takes a tap and says it holds nothing, where a tap met nothing at all.
  setVisible(need("log_note"), false);
  engine::arms::armButton(*this, need("log"), "click", KEY,
                          [this] { engine::arms::showSignFor(*this, "log_note", engine::REFUSED_MS); });
}

void Agamecontainer11::main6Handler() {
  // A press on a gated button before the board is full hides the four (the refusal of the
  // navigation table); the pressed one's sign then stays for as long as they are gone, so that
  // the taps that find nothing there still read what the place waits for.
  gatedRefused_ = false;
  ++main6Visit_;
  // The board's order stands only while the board is still to fill (done, it stood over the wall
  // with nothing left to do).
  setVisible(need("order"), !sharedobj.flag(GATE_FLAG));
  for (const auto& name : gatedButtons()) {
    setVisible(need(name + "_waiting"), false);
    engine::arms::armButton(*this, need(name), "click", KEY, [this, name] {
      if (sharedobj.flag(GATE_FLAG) || timeline().currentLabel() != "main6") return;
      gatedRefused_ = true;
      for (const auto& other : gatedButtons()) setVisible(need(other + "_waiting"), other == name);
      // The sign goes as every refusal's does, and the four stand again to be tapped: kept while
      // they were gone, it stood over the room to its end.
      later(engine::REFUSED_MS, "", [this, visit = main6Visit_](platform::DisplayObject&) {
        if (visit != main6Visit_ || !gatedRefused_ || timeline().currentLabel() != "main6") return;
        gatedRefused_ = false;
        for (const auto& other : gatedButtons()) {
          setVisible(need(other + "_waiting"), false);
          setVisible(need(other), true);
        }
      });
    });
  }
}

void Agamecontainer11::boardFilled() {
  setVisible(need("order"), false);
  if (!gatedRefused_) return;
  gatedRefused_ = false;
  // None of their items can have been taken before the board was full: all four lead on now.
  for (const auto& name : gatedButtons()) {
    setVisible(need(name + "_waiting"), false);
    setVisible(need(name), true);
  }
}

// ---------------------------------------------------------------- the last chest

void Agamecontainer11::zoom58Handler() {
  auto chest = needClip("puz58");
  if (!chest) return;
  setVisible(need("wayout"), false);
  chest->bindFrame(1, KEY, [this](platform::Clip& c) {
    c.stop();
    if (sharedobj.flag("new_var5")) {
      c.goTo("a3");
    } else if (sharedobj.flag("puzzlesolved74")) {
      enablefalse();
      sharedobj.set("new_var5");
      c.playFrom(2);
    }
  });
  chest->bindFrame(chest->totalFrames(), KEY, [this](platform::Clip& c) {
    enabletrue();
    c.stop();
    auto item = c.child("obj41");
    if (!sharedobj.flag("obj41_taken")) {
      if (item) views().pickUps.arm(item, 41, "obj41_taken");
      // Its symbol is the way out: taking it ends the level, and the chest says so.
      setVisible(need("wayout"), true);
      return;
    }
    // Back at the chest with its item taken: the level ends.
    setVisible(item, false);
    enablefalse();
    later(ENDING_DELAY_MS, "", [this](platform::DisplayObject&) {
      removel();
      enabletrue();
      timeline().goTo("cong");
    });
  });
  chest->goTo(1);
}

void Agamecontainer11::main9Handler() {
  // The way back's words say, as the player comes in, that it goes on foot; kept, they stood over
  // the left of the room for the rest of it.
  setVisible(need("boatwords"), false);
  engine::arms::showSignFor(*this, "boatwords", NOTE_MS);
  auto chest = needClip("puz58");
  if (!chest) return;
  chest->bindFrame("a1", KEY, [this](platform::Clip& c) {
    c.stop();
    if (sharedobj.flag("puzzlesolved57")) c.goTo("a2");
  });
  chest->bindFrame("a2", KEY, [this](platform::Clip& c) {
    enabletrue();
    c.stop();
    if (sharedobj.flag("puzzlesolved74")) c.goTo("a3");
  });
  chest->bindFrame("a3", KEY, [this](platform::Clip& c) {
    enabletrue();
    c.stop();
  });
  chest->goTo(1);
}

void Agamecontainer11::iner4Handler() {
  bool all = true;
  for (int k = 1; k <= 4; ++k) {
    const bool taken = sharedobj.flag(levels::taken(27 + k));
    setVisible(need(n("sym4.q", k)), taken);
    all = all && taken;
  }
  if (all) sharedobj.set("i43_hit");
}

// ---------------------------------------------------------------- the island trap

void Agamecontainer11::main8Handler() {
  ++visit_;
  LanguageFun();
  arms().traps.enter(TRAP_FAILURES_KEY);
  auto trap = needClip("island_trap");
  if (!trap) return;
  engine::showFrame(*trap, 1);
  setVisible(need("island_trap.manz"), false);
  for (int k = 1; k <= 12; ++k) {
    auto tile = needClip(n("island_trap.q", k));
    if (!tile) continue;
    engine::showFrame(*tile, 1);
    engine::arms::armButton(*this, tile, "click", KEY, [this, k] { tapTile(k); });
  }
  if (auto man = needClip("island_trap.man")) {
    man->goTo(1);
    if (auto step = asClipPtr(man->child("mc"))) {
      engine::showFrame(*step, 1);
      step->bindFrame(step->totalFrames(), KEY, [this, visit = visit_](platform::Clip& s) {
        s.stop();
        if (visit == visit_ && timeline().currentLabel() == "main8") stepEnded();
      });
    }
    manX_ = man->x();
    manY_ = man->y();
  }
  // Every arrival judges the first tap from the start: the walk of an earlier visit is dropped.
  islandReset();
  engine::showFrame(needClip("island_trap.stone"), count_ ? count_ : 1);
  if (!count_) {
    clearShownRoute();
  } else if (auto stone = needClip("island_trap.stone")) {
    // The route judged stands drawn whole, as its press left it: a crossing takes its numbers off
    // the stones, and an arrival that walks it again shows it again.
    if (auto route = asClipPtr(stone->child(n("i", count_)))) engine::showFrame(*route, route->totalFrames());
  }
  if (auto md = needClip("island_trap.md81")) {
    md->bindFrame(1, KEY, [this](platform::Clip& c) {
      c.stop();
      if (sharedobj.flag("i28_hit"))
        c.goTo(c.totalFrames());
      else
        Click_Movefun(shared(c), "i28_hit", "a1", "slide");
    });
    md->bindFrame(md->totalFrames(), KEY, [this](platform::Clip& c) {
      enabletrue();
      c.stop();
      if (timeline().currentLabel() == "main8") timeline().goTo("main9");
    });
    md->goTo(1);
  }
  engine::arms::armButton(*this, need("island_trap.hit"), "press", KEY, [this] { showRoute(); });
  setVisible(need("noway"), false);
  engine::arms::armButton(*this, need("txt.tryagain"), "click", KEY, [this] {
    setVisible(need("txt"), false);
    setVisible(need("noway"), false);
    islandReset();
  });
}

void Agamecontainer11::islandReset() {
  stoneSt_.clear();
  manCell_ = ISLAND_START;
  for (int k = 1; k <= 12; ++k)
    if (auto tile = asClipPtr(timeline().findQuiet(n("island_trap.q", k)))) tile->goTo(1);
  if (auto man = asClipPtr(timeline().findQuiet("island_trap.man"))) {
    man->goTo(1);
    if (auto step = asClipPtr(man->child("mc"))) step->goTo(1);
    man->setPosition(manX_, manY_);
  }
}

// No route is judged: none may stand drawn on the stones (route 3 stays on its last frame after it
// ran, and a walk of it would fail).
void Agamecontainer11::clearShownRoute() {
  auto stone = needClip("island_trap.stone");
  if (!stone) return;
  for (int k = 1; k <= 3; ++k)
    if (auto route = asClipPtr(stone->child(n("i", k)))) engine::showFrame(*route, 1);
}

void Agamecontainer11::showRoute() {
  if (timeline().currentLabel() != "main8") return;
  islandReset();
  if (count_ == 3) {
    count_ = 0;
    clearShownRoute();
    enabletrue();
    return;
  }
  // A way is being shown: a catch's word that none was stands no more.
  setVisible(need("noway"), false);
  enablefalse();
  ++count_;
  auto stone = needClip("island_trap.stone");
  engine::showFrame(stone, count_);
  const int k = count_;
  auto route = stone ? asClipPtr(stone->child(n("i", k))) : nullptr;
  if (!route) {
    enabletrue();
    return;
  }
  // A route plays only in its turn of the cycle; the end of route 3 starts a new cycle.
  bool due = !shown_[size_t(k - 1)];
  for (int j = 1; j < k; ++j) due = due && shown_[size_t(j - 1)];
  route->bindFrame(route->totalFrames(), KEY, [this, k](platform::Clip& c) {
    c.stop();
    enabletrue();
    shown_[size_t(k - 1)] = true;
    if (k == 3) shown_.fill(false);
  });
  engine::showFrame(*route, 1);
  if (due)
    route->playFrom(2);
  else
    enabletrue();
}

void Agamecontainer11::tapTile(int tile) {
  if (timeline().currentLabel() != "main8") return;
  const int direction = islandStep(manCell_, tile);
  if (!direction) {
    islandReset();
    return;
  }
  stoneSt_ += n("q", tile);
  manCell_ = tile;
  auto man = needClip("island_trap.man");
  if (!man) return;
  man->goTo(direction);
  if (auto step = asClipPtr(man->child("mc"))) step->playFrom(1);
}

void Agamecontainer11::stepEnded() {
  auto man = needClip("island_trap.man");
  auto tile = needClip(n("island_trap.q", manCell_));
  if (man) {
    man->goTo(1);
    if (auto step = asClipPtr(man->child("mc"))) step->goTo(1);
    if (tile) man->setPosition(tile->x() + 10, tile->y() - 4);
  }
  routeCheck();
}

void Agamecontainer11::routeCheck() {
  const auto& routes = islandRoutes();
  if (count_ >= 1 && count_ <= 3) {
    const std::string& route = routes[size_t(count_ - 1)];
    // A walk longer than the route never follows it.
    if (stoneSt_.size() <= route.size() && route.compare(0, stoneSt_.size(), stoneSt_) == 0) {
      if (stoneSt_ != route) return;
      setVisible(need("island_trap.manz"), true);
      for (const char* c : {"island_trap.qz", "island_trap.man", "island_trap.hit"})
        setVisible(need(c), false);
      engine::arms::disarmButton(need("island_trap.hit"), "press", KEY);
      // Across, the way shown has served: its numbers leave the stones, which read as a way still
      // to walk.
      clearShownRoute();
      if (count_ >= 3) count_ = 0;
      return;
    }
  }
  setVisible(need("txt"), true);
  // Caught before any way was shown, every step is: the catch says to show one first.
  setVisible(need("noway"), count_ == 0);
  arms().traps.fail(TRAP_FAILURES_KEY);
}

}  // namespace levels::level11
