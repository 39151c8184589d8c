#include "levels/level23/agamecontainer23.h"

#include <algorithm>
#include <utility>

#include "engine/clip_util.h"
#include "engine/puzzles/homed_tokens.h"
#include "platform/core/input.h"

namespace levels::level23 {

namespace {

constexpr const char* CARDS_KEY = "level23.cards";
constexpr const char* MAZE_KEY = "level23.maze";
constexpr const char* MAZE = "zoom69";
constexpr int MAZE_EXIT_MS = 300;
constexpr int CLOSE_MS = 300;
constexpr int MEMORY = 9;  // zoom73's skip panel
constexpr int RUN = 7;     // zoom71's
constexpr const char* RUN_KEY = "level23.run";
constexpr int RUN_EXIT_MS = 100;
constexpr const char* RUN_RESET_SIGN = "runreset";
constexpr const char* WAY_KEY = "level23.wayOn";
// The close-ups that show a room's disc at their edge, the room, the disc's path there, and whether
// it takes there what the room's takes: main1's beside its right niche does; main8's beside its
// ring, cut by the stage's edge and the strip, only shows its slots.
struct EdgeThing {
  const char* view;
  const char* room;
  const char* thing;
  bool takes;
};
constexpr EdgeThing EDGE_THINGS[] = {{"zoom2", "main1", "m1", true}, {"zoom52", "main8", "m8", false}};
constexpr const char* GEAR_VIEW = "iner2";  // the Gear's item view, where the plain Lever goes in
constexpr int FEATHER = 33;
constexpr int WATCH_MS = 100;
constexpr const char* ARRIVED_CARD = "arrived";
constexpr const char* ARRIVED_KEY = "level23.arrived";

std::string cardName(int i) {
  return n(i < 5 ? "s" : "n", i % 5 + 1);
}

}  // namespace

Agamecontainer23::Agamecontainer23() {
  auto spec = levelSpec();
  spec.skippable(MEMORY).setup = [this](platform::Clip& puzzle) { dealCards(puzzle); };
  spec.view(MAZE).handler = [this] { mazeEntry(); };
  spec.skippable(RUN).setup = [this](platform::Clip& puzzle) { runSetUp(puzzle); };
  // The final door's drop keeps input locked on its way here: the board's entry gives it back.
  spec.view("zoom72").handler = [this] { enabletrue(); };
  spec.view("main1").handler = [this] {
    bindWayOn({"m1.puz1", "m1.puz2"}, "i16_hit&i17_hit", "mz1", "mcHint_01");
  };
  for (const EdgeThing& edge : EDGE_THINGS) {
    auto& handler = spec.view(edge.view).handler;
    handler = [this, edge, before = handler] {
      if (before) before();
      thingAtEdge(edge.view, edge.room, edge.thing, edge.takes);
    };
  }
  spec.afterArrival(GEAR_VIEW, [this] { spendGearOnceItGave(); });
  // The Feather is spent at the press that opens zoom40's panel, not at the end of the panel's
  // opening, which a player who leaves at once never sees: it stayed in the bag, its code used.
  spec.afterArrival("zoom40", [this] {
    views().watchWhileShown(WATCH_MS, [this] {
      if (views().holds(solved(40))) views().strip.visiblefalse(FEATHER);
    });
  });
  // Solved, zoom12's board reads its code on a plate where its rule stood, which would cover it.
  spec.view("zoom12").handler = [this] {
    if (sharedobj.flag("puzzlesolved12")) engine::setVisible(timeline().findQuiet(TILE_RULE), false);
  };
  spec.view("main8").handler = [this] {
    bindWayOn(range("m8.n", 1, 5), engine::allOf(range("i", 18, 22, "_hit")), "main9", "");
  };
  // Plates the rooms show by the record at each entry, which their rows (what the rooms' pictures
  // are made from) do not carry: a clue's code from the first look at it on (the look sets
  // puzzlesolved<z>), not only once its lock is open; under main7's dark dials, the signs of what
  // stilled them; in each of room 1's niches, the other niche at its edge with its Bone in it
  // and a tap on it leading there, until that Bone is taken.
  using Plates = std::vector<std::pair<std::string, std::string>>;
  const std::vector<std::pair<std::string, Plates>> plates = {
      {"main2", {{"zoom3_code", "puzzlesolved3"}, {"zoom9_code", "puzzlesolved9"}}},
      {"main5", {{"zoom30_code", "puzzlesolved30"}}},
      {"main6", {{"zoom29_code", "puzzlesolved29"}}},
      {"main7", {{"m72_stilled", "puzzlesolved40"}, {"mt8_stilled", "obj34_taken&obj35_taken"}}},
      {"main9", {{"zoom43_code", "puzzlesolved43"}}},
      {"main10", {{"zoom47_code", "puzzlesolved47"}}},
      {"zoom1", {{"zoom2", "!" + taken(2)}, {"obj2", "!" + taken(2)}}},
      {"zoom2", {{"zoom1", "!" + taken(1)}, {"obj1", "!" + taken(1)}}},
      // The words kept under room 3's keypad and diamond chest, saying where their code stands,
      // once their clue is seen and until they open: while they wait, their sign that they are
      // not ready stands there instead.
      {"zoom13", {{"lockwords", "puzzlesolved12&!puzzlesolved13"}}},
      {"zoom18", {{"lockwords", "puzzlesolved9&!puzzlesolved18"}}}};
  for (const auto& [scene, shown] : plates) {
    auto& handler = spec.view(scene).handler;
    handler = [this, shown = shown, before = handler] {
      if (before) before();
      for (const auto& [path, when] : shown) engine::setVisible(timeline().findQuiet(path), views().holds(when));
    };
  }
  // main3, reached through zoom11's door (its own move or its plate), names itself on a card a tap
  // takes away: a tap on the door's plate "Room 3" given after play had moved on landed on the
  // niche drawn there and opened it. Back in main2 first, the player chose the way themselves.
  spec.afterArrival("zoom11", [this] { doorCarried_ = views().holds(solved(11)) || views().holds("i2_hit"); });
  spec.afterArrival("main2", [this] { doorCarried_ = false; });
  spec.afterArrival("main3", [this] {
    auto card = timeline().findQuiet(ARRIVED_CARD);
    if (!card || !std::exchange(doorCarried_, false)) return;
    card->setVisible(true);
    engine::armButton(*this, card, "click", ARRIVED_KEY, [weak = std::weak_ptr<platform::DisplayObject>(card)] {
      if (auto c = weak.lock()) c->setVisible(false);
    });
  });
  for (const BarePlace& screen : SCREENS) views().waitAlways(screen.view, screen.area);
  // Room 8's tall figure answers a tap beside its mark with how it is worked, until its last step.
  views().waitUntilFlag("main8", "man1", "tp6_hit");
  apply(std::move(spec));
  views().drops.upFunCode = [this](int, platform::DisplayObject& slot) { refuseOnBare(slot); };
}

void Agamecontainer23::spendGearOnceItGave() {
  // The Gear is spent the moment the Lever it gave is in the bag: it leaves the strip then, and its
  // view, showing it no more, closes with it (the engine's rule). Left to the view's Close, the Gear
  // stood on in the view over a strip with a gap, which closed up under the next drag. (The view
  // reached again with the Lever taken closes as well.)
  views().watchWhileShown(WATCH_MS, [this] {
    if (views().holds(taken(6))) views().strip.visiblefalse(GEAR);
  });
}

void Agamecontainer23::thingAtEdge(const std::string& view, const std::string& room, const std::string& thing,
                                   bool takes) {
  // The room's disc stands at the close-up's edge, its places drawn there as in the room, showing
  // what is in them, where the render drew them empty (main8's Diamonds). Where it takes there what
  // the room's takes, an item let go on it goes in as in the room, where it was dropped with
  // nothing said (main1's Bones): the same drops on the same places, the controller's, as the
  // description keeps them on the room, which is what the rendered pictures are made from.
  auto& rules = views().drops.rules;
  const std::string prefix = thing + ".";
  std::vector<engine::DropRule> edge;
  for (const auto& r : rules)
    if (r.view == room && r.target.rfind(prefix, 0) == 0) edge.push_back(r);
  if (takes && std::none_of(rules.begin(), rules.end(), [&](const engine::DropRule& r) { return r.view == view; }))
    for (auto r : edge) {
      r.view = view;
      rules.push_back(std::move(r));
    }
  // Each place shows what the room's does: empty at its first frame, filled at its last, where a
  // drop's play stops and gives back the input the drop locked.
  for (const auto& r : edge) {
    auto place = std::dynamic_pointer_cast<platform::Clip>(timeline().findQuiet(r.target));
    if (!place) continue;
    place->bindFrame(place->totalFrames(), WAY_KEY, [this](platform::Clip& c) {
      c.stop();
      enabletrue();
    });
    place->goTo(sharedobj.flag(r.flag) ? place->totalFrames() : 1);
    place->stop();
  }
}

void Agamecontainer23::refuseOnBare(platform::DisplayObject& slot) {
  // Taken by a rule: its slot holds it no more.
  if (!slot.visible()) return;
  const std::string here = timeline().currentLabel();
  for (const BarePlace& bare : BARE_PLACES) {
    if (here != bare.view) continue;
    auto area = timeline().findQuiet(bare.area);
    if (!area || !area->visible() || !platform::hitTestObject(*area, slot)) continue;
    auto sign = timeline().findQuiet(std::string(bare.area) + engine::REFUSED_SIGN);
    if (sign && !sign->visible()) views().drops.flashSign(sign, &slot);
    return;
  }
}

void Agamecontainer23::bindWayOn(const std::vector<std::string>& clips, const std::string& all,
                                 const std::string& way, const std::string& hint) {
  for (const auto& path : clips) {
    auto clip = std::dynamic_pointer_cast<platform::Clip>(timeline().findQuiet(path));
    if (!clip) continue;
    clip->bindFrame(clip->totalFrames(), WAY_KEY, [this, all, way, hint](platform::Clip&) {
      if (!engine::condHolds(sharedobj, all)) return;
      if (auto w = timeline().findQuiet(way)) w->setVisible(true);
      if (auto h = hint.empty() ? nullptr : timeline().findQuiet(hint)) h->setVisible(false);
    });
  }
}

void Agamecontainer23::mazeEntry() {
  held_ = {};
  tapFrames_ = 0;
  released_ = false;
  auto& tl = timeline();
  if (auto player = tl.child("player")) {
    startX_ = player->x();
    startY_ = player->y();
    player->setVisible(true);
  }
  for (int k = 0; k < 4; ++k)
    engine::armButton(*this, tl.child(n("S", k + 1)), "press", MAZE_KEY, [this, k] {
      bool* flag[] = {&held_.up, &held_.right, &held_.left, &held_.down};
      *flag[k] = true;
      tapFrames_ = MAZE_TAP_FRAMES;
      released_ = false;
    });
  // The skip panel's own reset has no board here: this one puts the marker back.
  engine::armButton(*this, tl.child("reset_btn"), "click", MAZE_KEY, [this] { mazeReset(); });
  // A tap whose release comes before the marker has moved would show nothing: the release waits
  // for the press's few frames.
  views().onStageWhileShown("release", [this] {
    released_ = true;
    if (tapFrames_ <= 0) held_ = {};
  });
  views().eachFrameWhileShown([this] { mazeFrame(); });
}

void Agamecontainer23::mazeFrame() {
  auto& tl = timeline();
  auto player = tl.child("player");
  auto walls = tl.child("maze");
  auto exit = tl.child("end");
  if (!player || !walls || !exit) return;
  const platform::Rect box = player->bounds();
  const auto at = [&](double x, double y) {
    if (platform::hitTestPoint(*walls, x, y, true)) return MazePoint::Wall;
    if (platform::hitTestPoint(*exit, x, y, true)) return MazePoint::Exit;
    return MazePoint::Open;
  };
  const auto step = mazeStep(player->x(), player->y(), box.right(), box.w, speed_, held_, at);
  player->setPosition(player->x() + step.h, player->y() + step.v);
  if (tapFrames_ > 0 && --tapFrames_ == 0 && released_) held_ = {};
  if (!step.exit) return;
  player->setVisible(false);
  if (auto c = std::dynamic_pointer_cast<platform::Clip>(exit)) c->goTo(2);
  sharedobj.set("puzzlesolved74");
  goOnLater(MAZE_EXIT_MS, MAZE, "zoom41");
}

void Agamecontainer23::mazeReset() {
  held_ = {};
  tapFrames_ = 0;
  speed_ = MAZE_SPEED_AFTER_RESET;
  if (auto player = timeline().child("player")) {
    player->setVisible(true);
    player->setPosition(startX_, startY_);
  }
}

namespace {

RunBox boxOf(const platform::DisplayPtr& d) {
  if (!d) return {};
  const platform::Rect r = d->bounds();
  return {r.x, r.y, r.w, r.h};
}

// The children that move: the balls, then the blocks.
std::string runChild(size_t i) {
  return i < 3 ? n("b", int(i) + 1) : n("n", int(i) - 2);
}

}  // namespace

void Agamecontainer23::runSetUp(platform::Clip& puzzle) {
  const bool fresh = run71_.begin(puzzle);
  runResetSign(false);  // a reset drops the sign's pending close with the steps
  // The reset button sets up the same clip again: its balls and blocks go back where the art put
  // them first. Read where they stood then, a ball rolled to its hole and the blocks slid stayed
  // there as the new start.
  if (!fresh)
    for (size_t i = 0; i < 9 && i < runHomes_.size(); ++i)
      if (auto c = puzzle.child(runChild(i))) c->setPosition(runHomes_[i].first, runHomes_[i].second);
  run_ = BallRun{};
  runHomes_.clear();
  for (size_t i = 0; i < 9; ++i) {
    auto c = puzzle.child(runChild(i));
    (i < 3 ? run_.balls : run_.blocks).push_back(boxOf(c));
    runHomes_.push_back(c ? std::pair{c->x(), c->y()} : std::pair{0.0, 0.0});
  }
  for (int k = 1; k <= 4; ++k) run_.walls.push_back(boxOf(puzzle.child(n("h", k))));
  for (int k = 1; k <= 3; ++k) run_.goals.push_back(boxOf(puzzle.child(n("g", k))));
  for (int k = 1; k <= 15; ++k)
    if (auto z = puzzle.child(n("q", k)); z && k != 2) run_.zones[k] = boxOf(z);
  run_.setUp();
  runShow();
  runArm();
  // One step at a time: a reset stills the step its view still runs.
  views().eachFrameWhileShown(run71_.guard([this] { runFrame(); }));
}

platform::DisplayPtr Agamecontainer23::runPart(const std::string& name) {
  auto puzzle = run71_.clip();
  return puzzle ? puzzle->child(name) : nullptr;
}

void Agamecontainer23::runShow() {
  for (size_t i = 0; i < 9; ++i) {
    auto c = runPart(runChild(i));
    if (!c) continue;
    const RunBox& now = i < 3 ? run_.balls[i] : run_.blocks[i - 3];
    const RunBox& home = i < 3 ? run_.ballHome[i] : run_.blockHome[i - 3];
    c->setPosition(runHomes_[i].first + now.x - home.x, runHomes_[i].second + now.y - home.y);
    if (i < 3) c->setVisible(!run_.hidden[i]);
  }
  for (int k = 1; k <= 3; ++k)
    if (auto g = engine::asClipPtr(runPart(n("g", k)))) g->goTo(run_.markers[size_t(k - 1)]);
}

void Agamecontainer23::runPick(int block) {
  // The picked block glows as the level's other boards light a picked piece: the arrows alone left
  // the player to guess which block they would move.
  engine::puzzles::lightOne(6, [this](int k) { return runPart(n("n", k)); }, block, pickedGlow());
}

void Agamecontainer23::runArm() {
  runPick(0);
  for (int k = 1; k <= 4; ++k)
    if (auto a = runPart(n("s", k))) a->setVisible(false);
  for (int b = 1; b <= 3; ++b)
    engine::armButton(*this, runPart(n("b", b)), "click", RUN_KEY, [this, b] {
      if (!run_.release(b)) return;
      runResetSign(false);
      runPick(0);
      for (int k = 1; k <= 4; ++k)
        if (auto a = runPart(n("s", k))) a->setVisible(false);
    });
  for (int block = 1; block <= 6; ++block)
    engine::armButton(*this, runPart(n("n", block)), "press", RUN_KEY, [this, block] {
      if (run_.rolling) return;
      runPick(block);
      const auto axis = BallRun::arrowsOf(block);
      for (int k = 1; k <= 4; ++k) {
        auto a = runPart(n("s", k));
        const bool on = std::find(axis.begin(), axis.end(), k) != axis.end();
        if (a) a->setVisible(on);
        if (on) engine::armButton(*this, a, "press", RUN_KEY, [this, block, k] { run_.slide(block, k); });
      }
    });
}

void Agamecontainer23::runFrame() {
  if (!run71_.clip() || sharedobj.flag("puzzlesolved76")) return;
  BallRun::Event e = BallRun::Event::None;
  if (run_.rolling) {
    e = run_.rollFrame();
  } else if (run_.sliding) {
    enablefalse();
    e = run_.slideFrame();
    if (e != BallRun::Event::None) enabletrue();
  }
  runShow();
  if (e == BallRun::Event::Reset) runResetSign(true);
  if (e == BallRun::Event::Solved) {
    sharedobj.set("puzzlesolved76");
    goOnLater(RUN_EXIT_MS, "zoom71", "zoom45");
  }
}

void Agamecontainer23::runResetSign(bool shown) {
  auto sign = timeline().child(RUN_RESET_SIGN);
  if (!sign) return;
  sign->setVisible(shown);
  if (!shown) return;
  const int at = ++runResets_;
  views().laterWhileShown(RUN_RESET_SIGN_MS, run71_.guard([this, at] {
    if (at == runResets_) runResetSign(false);
  }));
}

void Agamecontainer23::dealCards(platform::Clip& puzzle) {
  deal_.begin(puzzle);
  cards_ = MemoryCards{};
  wrongPair_ = 0;
  showCards();
  for (int i = 0; i < 10; ++i) {
    const std::string name = cardName(i);
    engine::armButton(*this, puzzle.child(name), "click", CARDS_KEY, [this, name] { turnCard(name); });
  }
}

void Agamecontainer23::showCards() {
  auto puzzle = deal_.clip();
  if (!puzzle) return;
  for (int i = 0; i < 10; ++i)
    if (auto c = engine::asClipPtr(puzzle->child(cardName(i)))) c->goTo(cards_.frames[size_t(i)]);
}

void Agamecontainer23::turnCard(const std::string& name) {
  // A wrong pair still showing turns down now: left to its close, the card this press turns up
  // would turn down with it and yet count as the first of the next pair, unseen.
  if (wrongPair_) {
    wrongPair_ = 0;
    cards_.faceDown();
  }
  const auto turn = cards_.press(name);
  showCards();
  if (turn == MemoryCards::Turn::First) return;
  const int pair = name[1] - '0';
  if (turn == MemoryCards::Turn::Mismatch) {
    // The wrong pair stays up long enough to be seen and remembered.
    const int wrong = wrongPair_ = ++wrongPairs_;
    views().laterWhileShown(CARDS_WRONG_MS, deal_.guard([this, wrong] {
      if (wrongPair_ != wrong) return;
      wrongPair_ = 0;
      cards_.faceDown();
      showCards();
    }));
    return;
  }
  // The close waits on the view: leaving it, or a new deal, drops it.
  views().laterWhileShown(CLOSE_MS, deal_.guard([this, pair] {
    cards_.matched(pair);
    showCards();
    if (!cards_.solved()) return;
    sharedobj.set("puzzlesolved78");
    goOnLater(CLOSE_MS, "zoom73", "zoom38");
  }));
}

}  // namespace levels::level23
