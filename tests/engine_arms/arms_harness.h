/*
 * Builds a level whose constructor describes one or more samples of each machine and registers a
 * callback for each view that needs one. When a test travels to a view, the callback binds or
 * enters the machines there, and their own callbacks raise counters on the level that tests read
 * afterwards. The test fixture hosts this level and wraps travelling, tapping and looking up
 * clips. play() has to run first, because level() and save() reach into the level it hosts.
 */
#pragma once
// A fixture level on tests/fixtures/engine/arms.pkg whose views drive the level machines the way
// level tables do, hosted by the engine tests' fake root and map.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/level_save.h"
#include "support/engine_support.h"

namespace armstest {

using engine::arms::GateZoom;
using engine::arms::PuzzleClip;
using engine::arms::PuzzleStep;
using engine::arms::SkippablePuzzle;
using engine::arms::TapSequence;

class ArmsLevel : public engine::Agamecontainer {
 public:
  ArmsLevel() : Agamecontainer(options()) {
    using engine::ViewKind;
    auto& a = arms();

    // The gate on zoom4 and the puzzle on zoom65 share the flag "puzzlesolved70", and the puzzle's
    // destination is zoom4. Solving the one is what opens the other, so the two names have to stay
    // equal.
    gate4.view = "zoom4";
    gate4.puzzle = "zoom65";
    gate4.solved = "puzzlesolved70";
    gate4.gate = "p_mc";
    gate4.end = [this](PuzzleStep& step) {
      ++rewardEnds;
      // Counted apart because main1 binds a copy of the same clip to this row, so an end may also
      // run away from the close-up.
      if (step.onView()) ++rewardEndsOnView;
    };

    // This number is what the view passes to skip.enter(), 2 for zoom65 and 1 for zoom66. It does
    // not follow the order of adding.
    puzzle65.k = 2;
    puzzle65.view = "zoom65";
    puzzle65.clip = "puz65";
    puzzle65.solved = "puzzlesolved70";
    puzzle65.destination = "zoom4";
    puzzle65.video = 1;
    puzzle65.clueToggle = true;
    puzzle65.hintButton = "mcHint_34";
    puzzle65.setup = [this](platform::Clip&) { ++setups65; };
    a.skip.add(puzzle65);

    puzzle66.k = 1;
    puzzle66.view = "zoom66";
    puzzle66.clip = "puz66";
    puzzle66.solved = "puzzlesolved71";
    puzzle66.destination = "main2";
    puzzle66.video = 2;
    puzzle66.hideControlsOnConfirm = true;
    a.skip.add(puzzle66);

    tap6.buttons = {"q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8", "q9", "q10", "q11", "q12"};
    // The answer is the button names joined in pressing order: five of the twelve buttons here,
    // and all four in tap7.
    tap6.strs = "q2q4q7q9q12";
    tap6.clue = "puzzlesolved5";
    tap6.solved = "puzzlesolved6";
    tap6.progress = "loadMc";
    tap7.buttons = {"q1", "q2", "q3", "q4"};
    tap7.strs = "q4q1q3q2";
    // The clue paper on iner1 sets this flag when it is clicked open, which links the two views.
    tap7.clue = "i11_hit";
    tap7.solved = "puzzlesolved7";
    tap7.buttonDelayMs = 50;
    tap7.solveDelayMs = 100;
    tap7.progress = "loadMc";

    // Filled by position, so the order must match the fields of CodeLock: wheel count, solved
    // flag, code, clue flag, label to play, wheel name prefix, sound and lock button. lock24
    // leaves clue and button empty, so a wheel turn that completes 2 2 2 2 opens it by itself.
    lock23 = {4, "puzzlesolved23", {3, 1, 4, 2}, "i22_hit", "a1", "q", "slide", "lock1"};
    lock24 = {4, "puzzlesolved24", {2, 2, 2, 2}, "", "a1", "q", "slide", ""};

    trap1.view = "main2";
    trap1.passed = "i29_hit";
    trap1.onSkip = [this] { ++trapSkips; };
    a.traps.add(trap1);
    // A second trap whose counters are repaired on continue.
    trap2.view = "main3";
    trap2.lives = "trapcount2";
    trap2.startLives = 7;
    trap2.failures = "gtrapcount2";
    trap2.hasSkip = false;
    trap2.repairFailures = true;
    trap2.repairLives = true;
    a.traps.add(trap2);

    // A hero path on main4: jump 1 wants the right button, jump 2 the left; the rock strikes him
    // in frames 3 to 8 of his clip, tested every 50 ms; the spike halts on 1, 5 and its last frame.
    trap3 = {.view = "main4",
             .lives = "trapcount3",
             .failures = "gtrapcount3",
             .hasSkip = false,
             .livesOnNewGame = true};
    a.traps.add(trap3);
    // The path and trap3 are tied together by the same view and the same failures counter, so a
    // change of either name must be made in both. Three stands need two jumps, hence two buttons
    // and two entries in due.
    path = {.view = "main4",
            .failures = "gtrapcount3",
            .hero = "hero",
            .stands = 3,
            .buttons = {"jump1", "jump2"},
            .due = {2, 1},
            .windows = {{3, 8, {"rock"}}},
            .testEveryMs = 50,
            .onLast = [this](bool all) { lastStands.push_back(all); },
            .onStay = [this](int k) { stays.push_back(k); }};
    a.heroes.add(path);
    // A platform gap on main7: both presses want the left button; the ledge bears him on his one
    // platform.
    trap4 = {.view = "main7", .lives = "trapcount5", .failures = "gtrapcount5", .hasSkip = false};
    a.traps.add(trap4);
    // Two presses lead over three stands, and only the middle one is a platform that needs a
    // support, so supports has a single entry.
    gap = {.view = "main7",
           .failures = "gtrapcount5",
           .hero = "climber",
           .stands = {"s1", "s2", "s3"},
           .buttons = {"go1", "go2"},
           .due = {1, 1},
           .supports = {"ledge"},
           .testEveryMs = 20,
           .passed = "gap_crossed",
           .onFar = [this] { ++farRuns; }};
    a.gaps.add(gap);
    spike.clip = "spike";
    // The frame number 0 in the third stop stands for the clip's last frame.
    spike.stops = {{1, 100}, {5, 200}, {0, 0, 1, false}};

    story.seen = "i32_hit";
    story.voiceClip = "promo_sound.mc";
    story.cues = {{{2}, {"dia1"}}};

    a.language.add("main1", {"caption1"});
    a.language.add("zoom67", {"caption1", "mcVideo_03.txt", "secret.mcTranslationText"});

    addLabel("main1", ViewKind::Scene, [this] {
      // The scene shows copies of the close-ups' clips and binds them the same way.
      arms().puzzles.bindGate(clip("puz4"), gate4);
      arms().puzzles.bind(clip("puz7"), tapClip("zoom7", tap7, "mcHint_03", "main2"));
    });
    addLabel("main2", ViewKind::Scene, [this] { arms().traps.enter("gtrapcount1"); });
    // The trap is entered before the hero path, which counts its failures in the trap's counter.
    // main7 keeps the same order for its gap.
    addLabel("main4", ViewKind::Scene, [this] {
      arms().traps.enter("gtrapcount3");
      arms().heroes.enter("main4");
      arms().hazards.start(spike);
    });
    addLabel("main7", ViewKind::Scene, [this] {
      arms().traps.enter("gtrapcount5");
      arms().gaps.enter("main7");
    });
    addLabel("main10", ViewKind::Scene, [this] { arms().stories.enter(story); });
    addLabel("zoom4", ViewKind::Zoom, [this] {
      backFrame = "main1";
      arms().puzzles.bindGate(clip("puz4"), gate4);
    });
    addLabel("zoom6", ViewKind::Zoom, [this] {
      // The hint is set from the clue before the clip is bound. The clue flag stays set after
      // solving, so doing this afterwards could bring back a hint that the end of a solved clip
      // has just hidden.
      timeline().child("mcHint_02")->setVisible(sharedobj.flag(tap6.clue));
      arms().puzzles.bind(clip("puz6"), tapClip("zoom6", tap6, "mcHint_02", ""));
    });
    addLabel("zoom7", ViewKind::Zoom, [this] {
      timeline().child("mcHint_03")->setVisible(sharedobj.flag(tap7.clue));
      arms().puzzles.bind(clip("puz7"), tapClip("zoom7", tap7, "mcHint_03", "main2"));
    });
    addLabel("zoom23", ViewKind::Zoom, [this] { bindLock("puz23", lock23); });
    addLabel("zoom24", ViewKind::Zoom, [this] { bindLock("puz24", lock24); });
    addLabel("zoom65", ViewKind::Zoom, [this] { arms().skip.enter(2); });
    addLabel("zoom66", ViewKind::Zoom, [this] { arms().skip.enter(1); });
    addLabel("zoom67", ViewKind::Zoom, [this] { LanguageFun(); });
    addLabel("iner1", ViewKind::Item, [this] {
      // A click-open row: the clue paper opens once and stays open.
      PuzzleClip in1;
      // The same flag is both the solved flag and the one the click sets, so a single click solves
      // the clip and later visits show it open.
      in1.solved = "i11_hit";
      in1.clickOpen = "i11_hit";
      arms().puzzles.bind(clip("in1"), in1);
    });
  }

  // Static because the constructor calls it for the base class, before any member of this class
  // exists.
  static engine::LevelOptions options() {
    engine::LevelOptions o;
    o.level = 1;
    o.slotCount = 34;
    return o;
  }

  // Finds a direct child of the timeline and gives null when that child is not a Clip, so callers
  // that are unsure must test the result.
  platform::ClipPtr clip(const std::string& name) {
    return std::dynamic_pointer_cast<platform::Clip>(timeline().child(name));
  }

  // A tap-sequence puzzle clip: set up from its start on each first frame, hint hidden at the end.
  PuzzleClip tapClip(const std::string& view, const TapSequence& seq, const std::string& hint,
                     const std::string& to) {
    PuzzleClip p;
    p.view = view;
    p.solved = seq.solved;
    p.hint = hint;
    // The sequence is captured by value because this callback runs after tapClip has returned. The
    // step holds its clip by reference, and shared_from_this turns that into the owning pointer
    // that arm() takes.
    p.start = [this, seq](PuzzleStep& step) {
      arms().taps.arm(std::static_pointer_cast<platform::Clip>(step.clip.shared_from_this()), seq);
    };
    p.end = [this, to](PuzzleStep& step) {
      ++tapEnds;
      // An empty destination leaves the player where he is, as on zoom6, while zoom7 sends him to
      // main2.
      if (!to.empty()) step.goToFromView(to);
    };
    return p;
  }

  // Binds a lock's clip so that the lock is armed when the clip starts, and counts each end. The
  // end also runs on a later visit to an opened lock, so lockEnds goes up once more then.
  void bindLock(const std::string& name, const engine::arms::CodeLock& lock) {
    PuzzleClip p;
    p.solved = lock.vstr;
    p.start = [this, lock](PuzzleStep& step) {
      arms().locks.openLock(std::static_pointer_cast<platform::Clip>(step.clip.shared_from_this()), lock);
    };
    p.end = [this](PuzzleStep&) { ++lockEnds; };
    arms().puzzles.bind(clip(name), p);
    // Frame 2 shows the button of an opened lock and frame 1 that of a closed one. It is set on
    // each arrival from the saved flag, and skipped where the view has no such clip.
    if (auto btn = clip("lock1")) {
      btn->goTo(sharedobj.flag(lock.vstr) ? 2 : 1);
      btn->stop();
    }
  }

  // Kept as members because the view callbacks read them through the level on each arrival, long
  // after the constructor has finished.
  GateZoom gate4;
  SkippablePuzzle puzzle65, puzzle66;
  TapSequence tap6, tap7;
  engine::arms::CodeLock lock23, lock24;
  engine::arms::TrapLives trap1, trap2, trap3, trap4;
  engine::arms::HeroPath path;
  engine::arms::PlatformGap gap;
  int farRuns = 0;
  engine::arms::HazardCycle spike;
  std::vector<bool> lastStands;
  std::vector<int> stays;
  engine::arms::CutScene story;
  int rewardEnds = 0, rewardEndsOnView = 0, setups65 = 0, tapEnds = 0, lockEnds = 0, trapSkips = 0;
};

class ArmsTest : public testsupport::HostedLevelTest {
 protected:
  ArmsTest() : HostedLevelTest("arms", "arms.pkg") {}

  // Hosts the level and starts play (effects on) on its first scene.
  ArmsLevel& play() {
    host->host(std::make_unique<ArmsLevel>());
    go("game");
    return level();
  }
  // The cast is unchecked, so it holds only once play() has hosted an ArmsLevel.
  ArmsLevel& level() { return static_cast<ArmsLevel&>(*host->controller); }
  engine::LevelSave& save() { return level().sharedobj; }
  void go(const std::string& to) {
    rt.dispatch([&] { tl().goTo(to); });
  }
  // Takes a dotted path such as "puz24.q1", unlike the level's own clip(), and gives null when
  // nothing there is a Clip.
  platform::ClipPtr clipAt(const std::string& path) {
    return std::dynamic_pointer_cast<platform::Clip>(tl().findQuiet(path));
  }
  int frameOf(const std::string& path) {
    auto c = clipAt(path);
    // Frames count from 1, so -1 can only mean that there is no clip at the path.
    return c ? c->currentFrame() : -1;
  }
  bool visible(const std::string& path) {
    auto o = tl().findQuiet(path);
    // False means hidden or absent alike, so a check for false does not prove that the object
    // exists.
    return o && o->visible();
  }

  ::testing::AssertionResult tapAll(const std::string& parent, const std::vector<std::string>& names) {
    // Stops at the first tap that fails and returns its message, leaving the remaining names
    // untapped. An empty list succeeds.
    for (const auto& n : names) {
      auto r = tap(parent + "." + n);
      if (!r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  // Plays the clip at `path` to its end.
  void runOut(int frames = 40) { rt.advanceFrames(frames); }
};

}  // namespace armstest
