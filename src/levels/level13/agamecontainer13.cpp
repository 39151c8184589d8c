#include "levels/level13/agamecontainer13.h"

#include <algorithm>
#include <cmath>

namespace levels::level13 {

namespace {

constexpr const char* KEY = "level13";
constexpr const char* TRAP = "eqypth_trap.";

std::string part(const std::string& name) {
  return TRAP + name;
}

}  // namespace

Agamecontainer13::Agamecontainer13() : stones_(*this, arms().traps, stonePath()) {
  auto spec = levelSpec();
  spec.handler("main8") = [this] { main8Handler(); };
  spec.trap("gtrapcount1").onSkip = [this] { pass(); };
  spec.skippable(1).setup = [this](platform::Clip& puzzle) { setUp61(puzzle); };
  // The signs of the panels waiting for their clue are put in the player's language at every arrival.
  spec.afterEachTranslatedView([this] { LanguageFun(); });
  // Room 2's niches show from the room what lies in them, the scroll and the second rope, and room
  // 5's pedestal its handle, until it is taken, as their hot-spots go: the rope and the handle went
  // unseen from the room.
  spec.afterArrival("main2", [this] {
    for (auto [z, item] : {std::pair{18, 14}, std::pair{23, 18}})
      showNeeded(n("obj", item), !sharedobj.flag(objTaken(z)));
  });
  spec.afterArrival("main5", [this] { showNeeded("obj38", !sharedobj.flag(objTaken(50))); });
  // A board's panel leads to its gate while the description's way for it holds; once the gate is
  // emptied the panel is done with, its hot-spot hidden and its spent seal shown.
  for (const auto& p : spec.skippables) {
    const std::string panel = "board" + p.view.substr(std::string("zoom").size());
    for (const auto& e : spec.nav.extras)
      if (e.name == panel)
        spec.afterArrival(sceneOf(p.destination), [this, panel, leads = e.when] {
          const bool open = views().holds(leads);
          showNeeded(panel, open);
          showNeeded(panel + "_spent", !open);
        });
  }
  // A close-up draws what lies on a pick-up beside it at its edge (obj<item>) until it is taken:
  // the neighbours' niches and pedestals stood empty, room 1's stick and room 4's bucket unseen. A
  // tap on it leads into that neighbour's close-up (its place zoom<at>) as long.
  for (const auto& f : spec.art.at(FINDS_BESIDE_ART)) {
    const int at = int(f.at(1)), item = int(f.at(2));
    spec.afterArrival(n("zoom", int(f.at(0))), [this, at, item] {
      const bool lies = !sharedobj.flag(objTaken(at));
      showNeeded(n("obj", item), lies);
      showNeeded(n("zoom", at), lies);
    });
  }
  // A door dial that has taken its key shows it in its keyhole from the room: the key went from the
  // bag, the door across the room opened, and nothing said which place had taken it.
  for (const auto& d : spec.art.at(DIALS_ART)) {
    const int z = int(d.at(0));
    spec.afterArrival(sceneOf(zoom(z)), [this, z] { showNeeded(n("key", z), sharedobj.flag(solved(z))); });
  }
  // The plain close-ups' objects hold nothing and take nothing: a tap on one says that nothing is
  // there, where it met nothing.
  std::vector<std::pair<std::string, std::string>> waiting;
  for (double z : spec.art.at(PLAIN_ART).at(0)) waiting.push_back({n("zoom", int(z)), n("plain", int(z))});
  apply(std::move(spec));
  // The doors of main5 and main7 open of themselves once the key dial elsewhere in their room takes
  // its key: a tap before says they are shut for now.
  views().waitUntilFlag("main5", "maindoor5", "bgvar5");
  views().waitUntilFlag("main7", "door7", "bgvar7");
  for (auto& [scene, place] : waiting) views().waitAlways(scene, place);
}

// ---------------------------------------------------------------- the path trap

// The frog shows one of three routes across the ten stones; the player repeats it, and the door
// then takes a click.
engine::arms::ShownPath Agamecontainer13::stonePath() {
  engine::arms::ShownPath p{.failures = "gtrapcount1",
                            .event = "click",
                            .figure = part("man1"),
                            .compare = engine::arms::PathCompare::JoinedPrefix};
  for (int s = 1; s <= STONES; ++s) p.stones.push_back(part(n("n", s)));
  for (int k = 1; k <= 3; ++k) p.shows.push_back(part(n("frog.i", k)));
  p.onShown = [this] {
    for (int j = 1; j <= 3; ++j) showNeeded(part(n("frog.i", j)), true);
  };
  p.onWrong = [this] { armDoor(false); };
  p.onDone = [this] {
    if (frogCount_ == 3) frogCount_ = 0;
    armDoor(true);
  };
  return p;
}

void Agamecontainer13::main8Handler() {
  frogCount_ = 0;
  showFrame(needClip(part("frog")), 1);
  showFrame(needClip(part("doorg")), 1);
  armDoor(false);
  arms().traps.enter("gtrapcount1");
  engine::armButton(*this, need(part("hit")), "press", KEY, [this] { hitfun(); });
  // The frog on the bank is what a player taps first: it sets the route going like its badge.
  engine::armButton(*this, need(part("frogbank")), "press", KEY, [this] { hitfun(); });
  stones_.enter();
  resetMan();
  LanguageFun();
}

void Agamecontainer13::resetMan() {
  showFrame(needClip(part("man1")), 1);
  showNeeded(part("man1"), true);
}

void Agamecontainer13::hitfun() {
  if (stones_.showing()) return;
  resetMan();
  if (frogCount_ >= 3) frogCount_ = 0;
  const int k = ++frogCount_;
  for (int j = 1; j <= 3; ++j) showNeeded(part(n("frog.i", j)), j == k);
  stones_.show({k - 1}, ROUTES[k - 1]);
}

void Agamecontainer13::armDoor(bool armed) {
  doorArmed_ = armed;
  auto door = need(part("doorg"));
  if (!armed) return engine::disarmButton(door, "click", KEY);
  engine::armButton(*this, door, "click", KEY, [this] {
    showFrame(needClip(part("doorg")), 2);
    sharedobj.set("puzzlesolved70");
    pass();
  });
}

void Agamecontainer13::pass() {
  views().laterWhileShown(200, [this] { timeline().goTo("main9"); });
}

// ---------------------------------------------------------------- the carrier of zoom61

void Agamecontainer13::setUp61(platform::Clip& puzzle) {
  motion61_.stop();
  puz61_ = std::static_pointer_cast<platform::Clip>(puzzle.shared_from_this());
  // The set-up never moves the carrier: it is read where it stands (the art's place on entry).
  const Geometry61& g = GEOMETRY_61;
  int height = 0;
  bool turned = false;
  if (auto scorp = puzzle.child("scorp")) {
    height = std::clamp(int(std::lround((scorp->y() - g.topY) / g.step)), 0, HEIGHTS_61 - 1);
    turned = std::lround(std::fabs(std::fmod(scorp->rotation(), 360.0))) == 180;
  }
  carrier_ = carrierStart61(height, turned);
  shade61(false);
  show61();
  for (int k = 1; k <= 4; ++k) {
    auto control = puzzle.child(CONTROLS_61[k - 1]);
    if (!control) continue;
    if (auto clip = engine::asClipPtr(control)) clip->stop();  // the step buttons keep their frame
    engine::armButton(*this, control, "click", KEY, [this, k] { press61(Press61(k)); });
  }
}

void Agamecontainer13::show61() {
  auto puzzle = puz61_.lock();
  if (!puzzle) return;
  for (int c = 1; c <= CELLS_61 + 2; ++c) {
    auto clip = engine::asClipPtr(puzzle->findQuiet(c <= CELLS_61 ? n("q", c) : n("scorp.q", c)));
    showFrame(clip, carrier_.pictures[size_t(c - 1)]);
  }
}

void Agamecontainer13::shade61(bool moving) {
  auto puzzle = puz61_.lock();
  if (auto shade = puzzle ? puzzle->findQuiet("moving") : nullptr) shade->setVisible(moving);
}

void Agamecontainer13::still61() {
  shade61(false);
  enabletrue();
}

void Agamecontainer13::press61(Press61 p) {
  auto puzzle = puz61_.lock();
  auto scorp = puzzle ? puzzle->child("scorp") : nullptr;
  if (!scorp || motion61_.busy() || timeline().currentLabel() != "zoom61") return;
  const Geometry61& g = GEOMETRY_61;
  Carrier61 next = carrier_;
  if (!pressCarrier61(next, p)) return;
  enablefalse();
  // The input stays locked until the carrier stops, however still it looks: the board shades its
  // buttons meanwhile, so that a press it drops is not taken for one it took.
  shade61(true);
  using platform::TweenProp;
  namespace ease = platform::ease;
  const auto done = [this] { still61(); };
  switch (p) {
    case Press61::Up:
    case Press61::Down:
      carrier_ = next;
      motion61_.start({{scorp, {{TweenProp::Y, g.topY + g.step * next.height}}}}, 0.7, ease::backOut, done);
      break;
    case Press61::Turn:
      carrier_ = next;
      motion61_.start({{scorp, {{TweenProp::Rotation, scorp->rotation() + 180}}}}, 0.8, ease::expoInOut,
                      done);
      break;
    case Press61::Dock: {
      const bool turned = carrier_.turned;
      motion61_.start({{scorp, {{TweenProp::X, turned ? g.dockTurnedX : g.dockX}}}}, turned ? 0.7 : 1.0,
                      ease::elasticOut, [this, next, scorp] {
                        if (timeline().currentLabel() != "zoom61") return still61();
                        // At the far point the pockets trade; the goal is tested once the carrier is back.
                        carrier_ = next;
                        show61();
                        motion61_.start({{scorp, {{TweenProp::X, GEOMETRY_61.restX}}}}, 1.0,
                                        platform::ease::elasticOut, [this] {
                                          still61();
                                          if (carrier_.solved() && timeline().currentLabel() == "zoom61")
                                            arms().skip.solvedByPlay(1, 0);
                                        });
                      });
      break;
    }
  }
}

}  // namespace levels::level13
