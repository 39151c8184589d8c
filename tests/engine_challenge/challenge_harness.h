#pragma once
// A fixture level with one timed and one move challenge (tests/fixtures/engine/challenge.pkg),
// played through the real engine with the shared host doubles.
//
// Its puzzles: on "zoom67" the wheel `w1` is turned a face per tap and is solved on its fourth
// face (three taps); on "zoom68" the tiles `t1`, `t2` flip per tap, each tap a counted move, and
// the board is solved with both face up (two taps at the least). The move puzzle waits for the clue
// flag `i13_hit`.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/agamecontainer.h"
#include "engine/challenge/challenge_set.h"
#include "support/engine_support.h"

namespace challengetest {

using engine::ChallengeKind;
using engine::ChallengeRow;
using engine::ChallengeSet;

class ChallengeLevel : public engine::Agamecontainer {
 public:
  explicit ChallengeLevel(const std::function<void(ChallengeRow&)>& tweak = {}) : Agamecontainer(options()) {
    using engine::ViewKind;
    ChallengeRow row = *engine::challengeRow(1);
    if (tweak) tweak(row);
    challenges().setRow(row);

    engine::arms::SkippablePuzzle timed;
    timed.k = 3;
    timed.view = "zoom67";
    timed.clip = "puz67";
    timed.solved = "puzzlesolved72";
    timed.destination = "zoom17";
    timed.video = 3;
    timed.setup = [this](platform::Clip& c) { setUpWheel(c); };
    timed.onConfirm = [this] { challenges().stopCountdown(); };
    arms().skip.add(timed);
    engine::arms::SkippablePuzzle moves;
    moves.k = 4;
    moves.view = "zoom68";
    moves.clip = "puz68";
    moves.solved = "puzzlesolved74";
    moves.destination = "zoom11";
    moves.video = 4;
    moves.dormantUntil = "i13_hit";
    moves.setup = [this](platform::Clip& c) { setUpTiles(c); };
    arms().skip.add(moves);

    addLabel("main3", ViewKind::Scene, {});
    addLabel("zoom67", ViewKind::Zoom, [this] {
      backFrame = "main3";
      arms().skip.enter(3);
      challenges().arrive();
    });
    addLabel("zoom68", ViewKind::Zoom, [this] {
      backFrame = "main3";
      arms().skip.enter(4);
      challenges().arrive();
    });
    addLabel("zoom17", ViewKind::Zoom, [this] { backFrame = "main3"; });
    addLabel("zoom11", ViewKind::Zoom, [this] { backFrame = "main3"; });
  }

  static engine::LevelOptions options() {
    engine::LevelOptions o;
    o.level = 1;
    o.slotCount = 34;
    o.firstView = "main3";
    return o;
  }

 private:
  static platform::ClipPtr piece(platform::Clip& board, const char* name) {
    return std::dynamic_pointer_cast<platform::Clip>(board.child(name));
  }

  void setUpWheel(platform::Clip& board) {
    auto wheel = piece(board, "w1");
    if (!wheel) return;
    wheel->goTo(1);
    engine::arm(context(), wheel, "click", "fixture", [this, w = std::weak_ptr<platform::Clip>(wheel)] {
      auto clip = w.lock();
      if (!clip) return;
      clip->goTo(clip->currentFrame() % 4 + 1);
      if (clip->currentFrame() != 4) return;
      engine::disarm(clip, "click", "fixture");
      sharedobj.set("puzzlesolved72");
      sharedobj.saveData();
      challenges().timedSolved();
    });
  }

  void setUpTiles(platform::Clip& board) {
    auto self = std::static_pointer_cast<platform::Clip>(board.shared_from_this());
    for (const char* name : {"t1", "t2"}) {
      auto tile = piece(board, name);
      if (!tile) continue;
      tile->goTo(1);
      engine::arm(context(), tile, "click", "fixture", [this, name, b = std::weak_ptr<platform::Clip>(self)] {
        if (auto clip = b.lock()) flip(*clip, name);
      });
    }
  }

  // Flips tile `name` of the move board as one counted move, and tests the board.
  void flip(platform::Clip& board, const char* name) {
    auto tile = piece(board, name);
    if (!tile) return;
    tile->goTo(tile->currentFrame() == 1 ? 2 : 1);
    challenges().countMove();
    auto t1 = piece(board, "t1"), t2 = piece(board, "t2");
    if (t1->currentFrame() == 2 && t2->currentFrame() == 2) {
      for (auto& t : {t1, t2}) engine::disarm(t, "click", "fixture");
      sharedobj.set("puzzlesolved74");
      sharedobj.saveData();
      challenges().moveSolved();
    }
  }
};

// A fresh application and level per test, played from the title into scene "main3".
class ChallengeTest : public testsupport::HostedLevelTest {
 protected:
  ChallengeTest() : HostedLevelTest("challenge", "challenge.pkg") {}

  // Hosts the level and plays a new game into "main3" with `coins` in the balance.
  void play(int coins, const std::function<void(ChallengeRow&)>& tweak = {}) {
    root->coins = coins;
    host->host(std::make_unique<ChallengeLevel>(tweak));
    ASSERT_NO_FATAL_FAILURE(pressPlay());
    ASSERT_EQ(label(), "inst");
    ASSERT_TRUE(tap("backbtn"));
    ASSERT_EQ(label(), "main3");
  }

  ChallengeLevel& level() { return static_cast<ChallengeLevel&>(*host->controller); }
  ChallengeSet& challenges() { return level().challenges(); }
  void wait(int ms) { rt.advanceMs(ms); }

  // A timeline child (dotted path) that exists and is visible, parents included.
  bool shown(const std::string& path) {
    auto obj = host->timeline->findQuiet(path);
    if (!obj) return false;
    for (auto* o = obj.get(); o && o != host->timeline.get(); o = o->parent())
      if (!o->visible()) return false;
    return true;
  }
  std::string counter() {
    auto t = std::dynamic_pointer_cast<platform::TextField>(host->timeline->findQuiet("chtimeText"));
    return t ? t->text() : "<none>";
  }
  bool saved(const std::string& key) {
    platform::Storage probe(dir);
    auto r = probe.read("veskel1.conf");
    if (!r || !*r) return false;
    return (*r)->get(key).boolValue().value_or(false);
  }

  // Enters a challenge close-up from "main3" and waits out the offer delay and the grace of its
  // buttons.
  void enter(const char* view, int waitMs = 2000 + ChallengeSet::OFFER_GRACE_MS) {
    if (label() != "main3") {
      ASSERT_TRUE(tap("downbtn2"));
    }
    ASSERT_EQ(label(), "main3");
    ASSERT_TRUE(tap(view));
    ASSERT_EQ(label(), view);
    wait(waitMs);
  }
  void turnWheel(int times) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(tap("puz67.w1"));
  }
  // The coin animation runs to its last frame.
  void coinAnimation() { rt.advanceFrames(10); }
};

}  // namespace challengetest
