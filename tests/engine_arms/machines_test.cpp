// The table-driven machines on tests/fixtures/engine/machines.pkg, written the way a level writes
// them: view rows, puzzle rows bound by view, exit doors, a dial lock, a staged gate, a skippable
// board, a tap panel and a story. Each test is a table over the variants the levels need.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/arm_util.h"
#include "engine/arms/machine_rows.h"
#include "engine/arms/press_stage.h"
#include "engine/level_save.h"
#include "engine/puzzles/drag_view.h"
#include "engine/puzzles/sliding_tiles.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "support/engine_support.h"

namespace {

using engine::ViewKind;
using engine::arms::ExitDoor;
using engine::arms::PuzzleClip;
using engine::arms::PuzzleStep;

engine::LevelOptions machineOptions() {
  engine::LevelOptions o;
  o.level = 1;
  o.slotCount = 4;
  return o;
}

// The knobs a test turns before the level is hosted.
struct Knobs {
  bool closeUpOnly = false;
  std::optional<engine::arms::CodeLock> lock1{};
  bool machineCloseUpOnly = false;
  ExitDoor door2{};
  engine::arms::GateZoom gate3{};
  engine::arms::SkippablePuzzle board5{};
  engine::arms::TapSequence taps6{};
  engine::arms::CutScene story{};
  std::vector<engine::Relay> relays4{};
  engine::arms::ClipEnd finish1{};
  std::string clickOpen1{};
  bool clickOpenOnCloseUp1 = false;
  std::string clickOpenLabel1 = "a1", clickOpenSound1 = "slide";
  std::string opensWhen1{};
  bool lockAsItOpens1 = false;
  std::string solved1 = "solved1";
  // zoom4's clip halting at a2 for a press on itself instead of its stages.
  std::optional<engine::arms::PressStage> press4{};
  std::optional<engine::arms::CodeLock> lock4{};  // the lock and toggle of puz4's stage a3
  std::string clickButton4{};                     // the child a2's press is on ("" the clip)
};

class MachinesLevel : public engine::Agamecontainer {
 public:
  explicit MachinesLevel(const Knobs& s) : Agamecontainer(machineOptions()) {
    auto& v = views();
    v.strip.options.captions = {"", "A", "B", "C", "D", "E", "F", "G", "H"};
    auto& puzzles = arms().puzzles;

    PuzzleClip puz1;
    puz1.view = "zoom1";
    puz1.solved = s.solved1;
    puz1.hint = "mcHint_05";
    puz1.rewards = {5};
    puz1.closeUpOnly = s.closeUpOnly;
    puz1.lock = s.lock1;
    puz1.machineCloseUpOnly = s.machineCloseUpOnly;
    puz1.frameSteps[3] = [this](PuzzleStep& step) { stepsAt3 += step.onView() ? 10 : 1; };
    puz1.finish = s.finish1;
    puz1.clickOpen = s.clickOpen1;
    puz1.clickOpenOnCloseUp = s.clickOpenOnCloseUp1;
    puz1.clickOpenLabel = s.clickOpenLabel1;
    puz1.clickOpenSound = s.clickOpenSound1;
    puz1.opensWhen = s.opensWhen1;
    puz1.lockAsItOpens = s.lockAsItOpens1;
    puzzles.add("puz1", puz1);

    engine::arms::CodeLock dial;
    dial.num = 3;
    dial.vstr = "solved2";
    dial.ansarr = {2, 4, 1};
    dial.Curname = "c";
    dial.dials = "b";
    dial.turnWhen = "clue2";
    dial.curLabel = "";
    dial.Soundname = "";
    PuzzleClip puz2;
    puz2.view = "zoom2";
    puz2.solved = "solved2";
    puz2.lock = dial;
    puzzles.add("puz2", puz2);

    if (!s.gate3.view.empty()) puzzles.addGate("puz3", s.gate3);
    PuzzleClip& puz4 = puzzles.add("puz4", "zoom4", "", "");
    puz4.resumeWhen = "resume4";
    puz4.resumeAt = "a2";
    puz4.stages = {{.label = "a2", .passWhen = "pass2", .passTo = "a3", .clickKey = "pressed2"},
                   {.label = "a3", .passWhen = "pass3", .passTo = "a4", .keepLock = true}};
    puz4.stages[0].clickButton = s.clickButton4;
    if (s.press4) {
      puz4.stages.clear();
      puz4.steps["a2"] = engine::arms::pressStage(*s.press4);
    }
    if (s.lock4) {
      puz4.stages[1] = {.label = "a3", .passWhen = "solved4", .passTo = "a4", .lock = s.lock4, .toggle = "t"};
      puz4.start = [](PuzzleStep& step) { step.hideOnView("lock1"); };
    }
    if (!s.board5.view.empty()) arms().skip.add(s.board5);
    if (!s.taps6.solved.empty()) {
      PuzzleClip puz6;
      puz6.view = "zoom6";
      puz6.solved = s.taps6.solved;
      puz6.taps = s.taps6;
      puz6.end = [this](PuzzleStep&) { ++tapEnds; };
      puzzles.add("puz6", puz6);
    }

    ExitDoor door1;
    door1.view = "main1";
    door1.clip = "door1";
    door1.flag = "door1_open";
    door1.tap = "knob";
    door1.open = engine::atLabel("open");
    door1.to = "main2";
    arms().doors.add(door1);
    if (!s.door2.clip.empty()) arms().doors.add(s.door2);
    ExitDoor door3;
    door3.view = "main3";
    door3.clip = "door3";
    door3.when = "solved2";
    door3.open = {};
    door3.to = "cong";
    door3.leave = true;
    arms().doors.add(door3);

    engine::ViewRow main1{.label = "main1"};
    main1.hideWhen = {{"zoom1", "a&b"}};
    engine::ViewRow zoom1{.label = "zoom1", .kind = ViewKind::Zoom, .back = "main1"};
    zoom1.sets = {{"seen1", ""}, {"all3", engine::allOf({"x", "y", "z"})}};
    zoom1.frames = {{"loadMc", "seen1", engine::atLast(), engine::atFrame(1)},
                    {"lock1", "solved1", engine::atFrame(2), engine::atFrame(1)}};
    zoom1.hints = {{"mcHint_05", "all3|y"}};
    zoom1.pickUps = {{"obj6", 6, "obj_taken6", ""}};
    zoom1.states = {{"fir1", "piece1"}};
    engine::ViewRow main4{.label = "main4"};
    main4.relays = s.relays4;
    v.addRows({main1,
               zoom1,
               main4,
               {.label = "main2"},
               {.label = "main3"},
               {.label = "zoom2", .kind = ViewKind::Zoom},
               {.label = "zoom3", .kind = ViewKind::Zoom},
               {.label = "zoom4", .kind = ViewKind::Zoom},
               {.label = "zoom5", .kind = ViewKind::Zoom},
               {.label = "zoom6", .kind = ViewKind::Zoom}});
    story_ = s.story;
    addLabel("main10", ViewKind::Story, [this] { arms().stories.enter(story_); });
  }

  int stepsAt3 = 0, tapEnds = 0;

 private:
  engine::arms::CutScene story_;
};

class MachinesTest : public testsupport::HostedLevelTest {
 protected:
  MachinesTest() : HostedLevelTest("machines", "machines.pkg") {}

  MachinesLevel& play(const Knobs& s = {}, std::initializer_list<const char*> flags = {}) {
    host->host(std::make_unique<MachinesLevel>(s));
    for (const char* f : flags) level().sharedobj.set(f);
    go("game");
    return level();
  }
  MachinesLevel& level() { return static_cast<MachinesLevel&>(*host->controller); }
  // A new host for the next case of a table, the level before removed as the map removes it, and
  // a new game: the record the case before wrote is gone.
  void fresh() {
    if (!host->controller) return;
    rt.dispatch([&] { host->removeLevel(); });
    host = std::make_unique<testsupport::FakeHost>(rt, *root, levelDomain);
    std::filesystem::remove(dir / engine::LevelSave::fileNameFor(1));
  }
  void go(const std::string& to) {
    rt.dispatch([&] { tl().goTo(to); });
  }
  int frameOf(const std::string& path) {
    auto c = std::dynamic_pointer_cast<platform::Clip>(tl().findQuiet(path));
    return c ? c->currentFrame() : -1;
  }
  bool visible(const std::string& path) {
    auto o = tl().findQuiet(path);
    return o && o->visible();
  }
  bool flag(const std::string& f) { return level().sharedobj.flag(f); }
  // zoom4's clip, played from frame 2 on to its halt at a2.
  std::shared_ptr<platform::Clip> haltPuz4() {
    go("zoom4");
    rt.advanceFrames(1);
    auto puz4 = std::dynamic_pointer_cast<platform::Clip>(tl().child("puz4"));
    rt.dispatch([&] { puz4->playFrom(2); });
    rt.advanceFrames(2);
    return puz4;
  }
};

TEST_F(MachinesTest, AMachineKeptToTheCloseUpLeavesTheSceneCopysRewardsWorking) {
  // A lock whose wheels only the close-up carries: armed on the copy it finds none.
  engine::arms::CodeLock lock;
  lock.num = 1;
  lock.vstr = "solved1";
  lock.ansarr = {2};
  lock.Curname = "wheel";
  for (bool kept : {false, true}) {
    SCOPED_TRACE(kept);
    fresh();
    Knobs s;
    s.lock1 = lock;
    s.machineCloseUpOnly = kept;
    int missing = 0;
    platform::log::setSink([&missing](std::string_view, std::string_view line) {
      missing += line.find("has no wheel") != std::string_view::npos;
    });
    play(s);  // play opens on main1, whose copy of puz1 lacks the wheel
    rt.advanceFrames(2);
    platform::log::setSink(nullptr);
    EXPECT_EQ(missing, kept ? 0 : 1) << "the scene copy arms the lock only without the option";
    // The reward is still handed out on the copy.
    level().sharedobj.set("solved1");
    go("main2");
    go("main1");
    rt.advanceFrames(2);
    EXPECT_TRUE(tap("puz1.obj5"));
    rt.advanceMs(2000);
    EXPECT_TRUE(flag("obj_taken5"));
  }
}

TEST_F(MachinesTest, JoinedConditions) {
  auto& lvl = play({}, {"a", "c"});
  struct Case {
    const char* cond;
    bool holds;
    std::vector<std::string> flags;
  };
  const Case cases[] = {
      {"", true, {}},
      {"a", true, {"a"}},
      {"!a", false, {"a"}},
      {"a&c", true, {"a", "c"}},
      {"a&b", false, {"a", "b"}},
      {"a&!b", true, {"a", "b"}},
      {"b|c", true, {"b", "c"}},
      {"b|!a", false, {"b", "a"}},
      {"b|d", false, {"b", "d"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lvl.views().holds(c.cond), c.holds) << c.cond;
    EXPECT_EQ(engine::condFlags(c.cond), c.flags) << c.cond;
  }
  EXPECT_EQ(engine::allOf({"x", "", "!y"}), "x&!y");
  EXPECT_EQ(engine::anyOf({"x", "y"}), "x|y");
  EXPECT_EQ(engine::notAll({"a", "", "b"}), "!a|!b");
  EXPECT_TRUE(lvl.views().holds(engine::notAll({"a", "b"}))) << "b is still clear";
  EXPECT_FALSE(lvl.views().holds(engine::notAll({"a", "c"}))) << "both set";
  // One condition, two spellings: the canonical form sorts the terms and keeps the join.
  for (const char* spelt : {"c&!b&a", "a&c&!b", "!b&a&c"})
    EXPECT_EQ(engine::canonicalCondition(spelt), "!b&a&c");
  EXPECT_EQ(engine::canonicalCondition("b|!a"), "!a|b");
  EXPECT_EQ(engine::canonicalCondition("!a"), "!a");
  EXPECT_EQ(engine::canonicalCondition(""), "");
  // A scene hot-spot hidden only once both of its flags are set.
  go("main1");
  EXPECT_TRUE(visible("zoom1"));
  lvl.sharedobj.set("b");
  go("main2");
  go("main1");
  EXPECT_FALSE(visible("zoom1"));
}

TEST_F(MachinesTest, CloseUpEntryRows) {
  struct Case {
    std::vector<const char*> flags;
    bool all3, hint;
    int loadMc, lock1;
  };
  const Case cases[] = {
      {{}, false, false, 10, 1},  // the visit flag is set before the frames are chosen
      {{"x", "y"}, false, true, 10, 1},
      {{"x", "y", "z"}, true, true, 10, 1},
      {{"x", "solved1"}, false, false, 10, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags.size());
    fresh();
    auto& lvl = play();
    for (const char* f : c.flags) lvl.sharedobj.set(f);
    go("zoom1");
    EXPECT_TRUE(flag("seen1"));
    EXPECT_EQ(flag("all3"), c.all3);
    EXPECT_EQ(visible("mcHint_05"), c.hint);
    EXPECT_EQ(frameOf("loadMc"), c.loadMc);
    EXPECT_EQ(frameOf("lock1"), c.lock1);
  }
}

TEST_F(MachinesTest, StateClipShowsItsFlagAndReleasesInputAtItsEnd) {
  auto& lvl = play();
  go("zoom1");
  rt.advanceFrames(2);
  EXPECT_EQ(frameOf("fir1"), 1);
  // The level plays the piece on under an input lock; its last frame gives input back.
  lvl.enablefalse();
  rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("fir1"))->playFrom(2); });
  rt.advanceFrames(8);
  EXPECT_EQ(frameOf("fir1"), 5);
  EXPECT_FALSE(lvl.inputLocked());
  lvl.sharedobj.set("piece1");
  go("main1");
  go("zoom1");
  rt.advanceFrames(2);
  EXPECT_EQ(frameOf("fir1"), 5);
}

TEST_F(MachinesTest, PuzzleRowsBindOnTheCloseUpAndTheSceneCopy) {
  // Default: the copy's reward is a pick-up too; closeUpOnly: the copy only shows it.
  for (bool closeUpOnly : {false, true}) {
    SCOPED_TRACE(closeUpOnly);
    fresh();
    Knobs s;
    s.closeUpOnly = closeUpOnly;
    auto& lvl = play(s, {"solved1"});
    go("main1");
    rt.advanceFrames(2);
    EXPECT_EQ(frameOf("puz1"), 6) << "a solved clip shows its last frame on the scene copy";
    EXPECT_TRUE(tap("puz1.obj5"));
    rt.advanceMs(2000);
    EXPECT_EQ(flag("obj_taken5"), !closeUpOnly);
    go("zoom1");
    rt.advanceFrames(2);
    EXPECT_EQ(frameOf("puz1"), 6);
    EXPECT_FALSE(visible("mcHint_05")) << "the last frame hides the hint on the close-up";
    EXPECT_EQ(visible("puz1.obj5"), closeUpOnly) << "a taken reward is hidden on every instance";
    if (closeUpOnly) {
      EXPECT_TRUE(tap("puz1.obj5"));
      rt.advanceMs(2000);
      EXPECT_TRUE(flag("obj_taken5"));
    }
    // A step by frame number runs on both instances.
    lvl.sharedobj.set("solved1", false);
    go("main1");
    rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("puz1"))->playFrom(2); });
    rt.advanceFrames(3);
    go("zoom1");
    rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("puz1"))->playFrom(2); });
    rt.advanceFrames(3);
    EXPECT_EQ(lvl.stepsAt3, 11);
  }
}

// A clip solved by several flags (a socket board's, one flag a socket) shows its last frame once all
// of them hold, on the scene copy and on the close-up; with one missing it starts unsolved.
TEST_F(MachinesTest, AClipSolvedByAllOfItsFlagsShowsItsEndOnlyWhenAllHold) {
  for (bool both : {false, true}) {
    SCOPED_TRACE(both);
    fresh();
    Knobs s;
    s.solved1 = engine::allOf({"socket1", "socket2"});
    if (both)
      play(s, {"socket1", "socket2"});
    else
      play(s, {"socket1"});
    for (const char* view : {"main1", "zoom1"}) {
      go(view);
      rt.advanceFrames(2);
      EXPECT_EQ(frameOf("puz1"), both ? 6 : 1) << view;
    }
  }
}

// A click-open clip opens from its scene's copy too, unless it is kept to its close-up.
TEST_F(MachinesTest, ClickOpenOnTheSceneCopyOrTheCloseUpOnly) {
  for (bool closeUp : {false, true}) {
    SCOPED_TRACE(closeUp);
    fresh();
    Knobs s;
    s.clickOpen1 = "opened1";
    s.clickOpenOnCloseUp1 = closeUp;
    play(s);
    go("main1");
    rt.advanceFrames(2);
    tap("puz1");
    EXPECT_EQ(flag("opened1"), !closeUp);
    go("zoom1");
    rt.advanceFrames(2);
    tap("puz1");
    EXPECT_TRUE(flag("opened1"));
  }
}

// A click-open plays on from its own label with its own sound (levels open their papers from "a1"
// with "slide", or from "p1" with "click").
TEST_F(MachinesTest, ClickOpenPlaysFromItsLabelWithItsSound) {
  struct Case {
    std::string label, sound;
    int frame;
  };
  for (const Case& c : {Case{"a1", "slide", 2}, Case{"p1", "click", 4}}) {
    SCOPED_TRACE(c.label);
    fresh();
    Knobs s;
    s.clickOpen1 = "opened1";
    s.clickOpenLabel1 = c.label;
    s.clickOpenSound1 = c.sound;
    auto& lvl = play(s);
    go("zoom1");
    rt.advanceFrames(2);
    const int slides = played("slide"), clicks = played("click");
    tap("puz1");
    EXPECT_TRUE(flag("opened1"));
    EXPECT_EQ(played("slide") - slides, c.sound == "slide" ? 1 : 0);
    EXPECT_EQ(played("click") - clicks, c.sound == "click" ? 1 : 0);
    EXPECT_TRUE(engine::arms::standsOn(lvl, "puz1", c.frame));
  }
}

// The way on at a clip's last frame: items used up, a flag, and a move from the close-up only (at
// once or later, if the close-up is still shown), or once from whichever instance ends first.
TEST_F(MachinesTest, LastFrameWayOn) {
  using engine::arms::ClipEnd;
  struct Case {
    const char* name;
    ClipEnd finish;
    const char* endsOn;  // where the clip plays to its end
    bool leave;          // the player goes to main3 as it ends
    const char* after;   // the label 300 ms later
  };
  const Case cases[] = {
      {"close-up", {.useUp = {2}, .sets = "went1", .to = "main2"}, "zoom1", false, "main2"},
      {"scene copy", {.useUp = {2}, .sets = "went1", .to = "main2"}, "main1", false, "main1"},
      {"delayed", {.sets = "went1", .to = "main2", .delayMs = 200}, "zoom1", false, "main2"},
      {"delayed, left", {.sets = "went1", .to = "main2", .delayMs = 200}, "zoom1", true, "main3"},
      {"once, scene copy",
       {.useUp = {2}, .sets = "went1", .to = "main2", .once = true},
       "main1",
       false,
       "main2"},
      {"nothing", {}, "zoom1", false, "zoom1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    Knobs s;
    s.finish1 = c.finish;
    auto& lvl = play(s);
    rt.dispatch([&] { lvl.views().strip.putInSlot(1, 2, "i2"); });
    go(c.endsOn);
    rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("puz1"))->playFrom(2); });
    rt.advanceFrames(6);
    if (c.leave) go("main3");
    rt.advanceMs(300);
    EXPECT_EQ(label(), c.after);
    EXPECT_EQ(flag("went1"), !c.finish.sets.empty());
    EXPECT_EQ(lvl.views().strip.slotWithItem(2) == 0, !c.finish.useUp.empty()) << "used up";
  }
  // Once: a second end, anywhere, moves nothing.
  go("zoom1");
  rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("puz1"))->playFrom(2); });
  rt.advanceFrames(6);
  rt.advanceMs(300);
  EXPECT_EQ(label(), "zoom1");
}

// A move on by itself from a close-up that holds taps takes none while it is due nor a moment after
// it comes, whatever the clip's end releases: a tap aimed at the close-up (its door standing open)
// took what lay at that place in the room arrived in. A scene's copy, which moves nobody, holds
// nothing, nor does a move that asks for no hold.
TEST_F(MachinesTest, AMoveOnLaterTakesNoTapWhileDueNorAsItArrives) {
  using engine::arms::PuzzleStep;
  struct Case {
    const char* name;
    const char* from;  // where the step runs
    bool hold;
    bool heldWhileDue;
  };
  const Case cases[] = {{"held, on the close-up", "zoom1", true, true},
                        {"held, on a scene's copy", "main1", true, false},
                        {"not held", "zoom1", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    auto& lvl = play();
    go(c.from);
    auto clip = std::dynamic_pointer_cast<platform::Clip>(tl().child("puz1"));
    ASSERT_TRUE(clip);
    rt.dispatch([&] {
      lvl.enabletrue();
      PuzzleStep(lvl, *clip, "zoom1").goToFromViewLater(200, "main2", c.hold);
    });
    EXPECT_EQ(lvl.inputLocked(), c.heldWhileDue) << "the move is due";
    rt.advanceMs(250);
    EXPECT_EQ(tl().currentLabel(), c.from[0] == 'z' ? "main2" : c.from);
    EXPECT_EQ(lvl.inputLocked(), c.heldWhileDue) << "just arrived";
    rt.advanceMs(PuzzleStep::MOVE_ON_HOLD_MS);
    EXPECT_FALSE(lvl.inputLocked());
  }
}

// A hold keeps input off for its time whatever the lock does meanwhile (a view's own release on
// arrival must not cut it short), and a later hold replaces an earlier one.
TEST_F(MachinesTest, AnInputHoldOutlastsTheLocksReleasesForItsTime) {
  auto& lvl = play();
  go("main2");
  rt.dispatch([&] { lvl.holdInput(500); });
  rt.dispatch([&] { lvl.enabletrue(); });
  EXPECT_TRUE(lvl.inputLocked()) << "a release does not end a hold";
  rt.advanceMs(300);
  rt.dispatch([&] { lvl.holdInput(500); });
  rt.advanceMs(300);
  EXPECT_TRUE(lvl.inputLocked()) << "the first hold's end does not end the second";
  rt.advanceMs(250);
  EXPECT_FALSE(lvl.inputLocked());
  rt.dispatch([&] { lvl.enablefalse(); });
  EXPECT_TRUE(lvl.inputLocked()) << "the lock still locks with no hold";
}

// A use-up kept until a flag: the clip's end takes the item out of the strip while the flag is
// clear, saying so, and leaves it there once the flag is set (the reward it stood for already
// taken).
TEST_F(MachinesTest, AUseUpUntilAFlagStopsOnceTheFlagIsSet) {
  for (bool taken : {false, true}) {
    SCOPED_TRACE(taken);
    fresh();
    Knobs s;
    s.finish1 = {.useUp = {2}, .useUpUntil = "taken1"};
    auto& lvl = play(s);
    if (taken) lvl.sharedobj.set("taken1");
    rt.dispatch([&] { lvl.views().strip.putInSlot(1, 2, "i2"); });
    go("zoom1");
    rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("puz1"))->playFrom(2); });
    rt.advanceFrames(6);
    EXPECT_EQ(lvl.views().strip.slotWithItem(2) == 0, !taken) << "used up";
    // The item leaving the bag says so where its view draws the sign, its picture on it.
    EXPECT_EQ(visible("used_up"), !taken) << "used up said";
    if (!taken) {
      EXPECT_EQ(frameOf("used_up.item"), 2);
    }
    // The end run again once the sign is down finds the item gone already (or kept): nothing said.
    rt.advanceMs(3000);
    rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("puz1"))->playFrom(2); });
    rt.advanceFrames(6);
    EXPECT_FALSE(visible("used_up")) << "said again";
  }
}

// A clip that opens by itself: arrived at while its condition holds, it sets its flag and plays
// on, input off as it goes if asked; while the condition does not hold it waits on frame 1.
TEST_F(MachinesTest, AClipOpensByItselfOnceItsConditionHolds) {
  struct Case {
    bool holds, lock;
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
    SCOPED_TRACE(std::to_string(c.holds) + std::to_string(c.lock));
    fresh();
    Knobs s;
    s.opensWhen1 = "key1&key2";
    s.lockAsItOpens1 = c.lock;
    auto& lvl = play(s, {"key1"});
    if (c.holds) lvl.sharedobj.set("key2");
    go("zoom1");
    rt.advanceFrames(2);
    EXPECT_EQ(flag("solved1"), c.holds);
    EXPECT_EQ(frameOf("puz1") > 1, c.holds);
    EXPECT_EQ(lvl.inputLocked(), c.lock);
  }
}

// Level helpers: the art a view must carry is logged under the level's name when missing; hit and
// frame tests on paths below the timeline; the kind a label's name gives; lock and panel rows.
TEST_F(MachinesTest, LevelHelpersAndRows) {
  auto& lvl = play();
  go("zoom1");
  rt.advanceFrames(2);
  std::vector<std::string> warned;
  platform::log::setSink([&warned](std::string_view level, std::string_view line) {
    if (level == "warn") warned.emplace_back(line);
  });
  EXPECT_FALSE(lvl.need("nothing"));
  EXPECT_TRUE(lvl.needClip("puz1"));
  EXPECT_FALSE(lvl.needClip("mcHint_05.nothing"));
  platform::log::setSink(nullptr);
  EXPECT_EQ(warned, (std::vector<std::string>{"level01: zoom1 has no nothing",
                                              "level01: zoom1 has no mcHint_05.nothing"}));
  rt.dispatch([&] { engine::arms::showFrame(*lvl.needClip("puz1"), 6); });
  EXPECT_TRUE(engine::arms::touching(lvl, "puz1", "puz1.obj5"));
  EXPECT_FALSE(engine::arms::touching(lvl, "puz1", "fir1"));
  EXPECT_FALSE(engine::arms::touching(lvl, "puz1", "nothing"));
  EXPECT_TRUE(engine::arms::standsOn(lvl, "puz1", 6));
  EXPECT_FALSE(engine::arms::standsOn(lvl, "puz1", 1));
  EXPECT_FALSE(engine::arms::standsOn(lvl, "nothing", 1));
  rt.dispatch([&] {
    engine::arms::showFrame(lvl.needClip("puz1"), 2);
    engine::arms::showFrame(platform::ClipPtr{}, 3);  // a missing clip: nothing to stop
  });
  EXPECT_TRUE(engine::arms::standsOn(lvl, "puz1", 2));
  // A clue of two pictures flips at each pointer event it was armed for.
  rt.dispatch([&] { engine::arms::armFlip(lvl, lvl.needClip("puz1"), "press", "flip"); });
  for (int frame : {1, 2, 1}) {
    ASSERT_TRUE(tap("puz1"));
    EXPECT_EQ(frameOf("puz1"), frame);
  }

  EXPECT_EQ(engine::viewKindOf("zoom12"), ViewKind::Zoom);
  EXPECT_EQ(engine::viewKindOf("iner3"), ViewKind::Item);
  EXPECT_EQ(engine::viewKindOf("main4"), ViewKind::Scene);

  auto& puzzles = lvl.arms().puzzles;
  engine::arms::LockRow lock{.view = "zoom9", .clip = "puz9", .reward = 7, .hint = "mcHint_09"};
  lock.lock.vstr = "solved9";
  const PuzzleClip& l = puzzles.add(lock);
  EXPECT_EQ(l.solved, "solved9");
  EXPECT_EQ(l.rewards, (std::vector<int>{7}));
  EXPECT_TRUE(l.lock);
  lock.reward = 0;
  EXPECT_TRUE(puzzles.add(lock).rewards.empty()) << "no reward item";
  engine::arms::TapRow taps{.view = "zoom8", .clip = "puz8", .hint = "mcHint_08"};
  taps.seq.solved = "solved8";
  const PuzzleClip& t = puzzles.add(taps);
  EXPECT_EQ(t.solved, "solved8");
  EXPECT_EQ(t.hint, "mcHint_08");
  EXPECT_TRUE(t.taps);
  const auto& g = puzzles.addGate("puz7", "zoom7", "zoom70", "solved70", "gate7", {3});
  EXPECT_EQ(g.puzzle, "zoom70");
  EXPECT_EQ(g.rewards, (std::vector<int>{3}));
}

TEST_F(MachinesTest, DialLockTurnsByItsButtonsOnlyWithItsClue) {
  auto& lvl = play();
  go("zoom2");
  rt.advanceFrames(2);
  EXPECT_TRUE(tap("puz2.b1"));
  EXPECT_EQ(frameOf("puz2.c1"), 1) << "no clue, no turn";
  lvl.sharedobj.set("clue2");
  // Full cycles: a four-frame dial shows 1, 2, 3, 4, 1 ...
  for (int k = 0; k < 5; ++k) ASSERT_TRUE(tap("puz2.b1"));
  EXPECT_EQ(frameOf("puz2.c1"), 2);
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(tap("puz2.b2"));
  EXPECT_EQ(frameOf("puz2.c2"), 4);
  // The lock button tests whatever frame it shows; a wrong code does nothing.
  rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("lock1"))->goTo(2); });
  EXPECT_TRUE(tap("puz2.b3"));
  EXPECT_TRUE(tap("lock1"));
  EXPECT_FALSE(flag("solved2"));
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(tap("puz2.b3"));
  EXPECT_TRUE(tap("lock1"));
  EXPECT_TRUE(flag("solved2"));
  EXPECT_TRUE(lvl.inputLocked());
  rt.advanceFrames(8);
  EXPECT_EQ(frameOf("puz2"), 6);
  EXPECT_FALSE(lvl.inputLocked());
}

TEST_F(MachinesTest, ExitDoors) {
  // The tapped door of main1: a tap on its knob sets its flag and plays it; its end leads on.
  play();
  go("main1");
  rt.advanceFrames(2);
  EXPECT_TRUE(tap("door1.knob"));
  EXPECT_TRUE(flag("door1_open"));
  rt.advanceFrames(8);
  EXPECT_EQ(label(), "main2");
  // Coming back to an open door moves on at once.
  go("main1");
  rt.advanceFrames(2);
  EXPECT_EQ(label(), "main2");

  // The tapless ending door: its flag comes from elsewhere; it leaves the level after the delay,
  // whatever the player did meanwhile.
  struct Case {
    bool recheck;
    const char* expected;
  };
  for (const Case& c : {Case{false, "cong"}, Case{true, "main4"}}) {
    SCOPED_TRACE(c.recheck);
    fresh();
    Knobs s;
    s.door2 = {.view = "main2",
               .clip = "door2",
               .flag = "door2_open",
               .tapped = false,
               .to = "cong",
               .delayMs = 200,
               .recheck = c.recheck,
               .leave = true};
    play(s, {"door2_open"});
    go("main2");
    rt.advanceFrames(2);
    EXPECT_EQ(frameOf("door2"), 6);
    go("main4");
    rt.advanceMs(300);
    EXPECT_EQ(label(), c.expected);
  }

  // A door without an animation leaves at the tap, once its condition holds.
  fresh();
  auto& lvl = play();
  go("main3");
  EXPECT_TRUE(tap("door3"));
  EXPECT_EQ(label(), "main3") << "shut until solved2";
  lvl.sharedobj.set("solved2");
  go("main4");
  go("main3");
  EXPECT_TRUE(tap("door3"));
  EXPECT_EQ(label(), "cong");
}

TEST_F(MachinesTest, StagedGateTestsAtItsStageAndRedirectsOnce) {
  struct Case {
    std::vector<const char*> flags;
    std::string redirectOnce;
    const char* after;  // label after the gate reached its test stage
    bool opened;
  };
  const Case cases[] = {
      {{}, "", "zoom4", false},
      {{}, "sent4", "zoom4", false},
      {{"sent4"}, "sent4", "zoom3", false},  // the one-time redirect was spent
      {{"solved4"}, "", "zoom3", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    fresh();
    Knobs s;
    s.gate3 = {.view = "zoom3", .puzzle = "zoom4", .solved = "solved4", .gate = "gate3", .testLabel = "test"};
    s.gate3.redirectOnce = c.redirectOnce;
    s.gate3.rewards = {4};
    auto& lvl = play(s);
    for (const char* f : c.flags) lvl.sharedobj.set(f);
    go("zoom3");
    rt.advanceFrames(2);
    EXPECT_EQ(label(), "zoom3") << "frame 1 waits for the sockets";
    EXPECT_EQ(frameOf("puz3"), 1);
    rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("puz3"))->playFrom(2); });
    rt.advanceFrames(3);
    EXPECT_EQ(label(), c.after);
    if (!c.redirectOnce.empty()) {
      EXPECT_TRUE(flag(c.redirectOnce));
    }
    if (!c.opened) continue;
    rt.advanceFrames(10);
    EXPECT_EQ(frameOf("puz3"), 10);
    EXPECT_TRUE(flag("gate3"));
    EXPECT_TRUE(tap("puz3.obj4")) << "the reward is a pick-up";
  }
}

// A gate fed by a drop that locked input on the way gives input back at its test stage with
// `releaseAtTest`; without it the lock stays for the puzzle's close-up to lift.
TEST_F(MachinesTest, StagedGateReleasesInputAtItsTestWhenAsked) {
  for (bool release : {false, true}) {
    SCOPED_TRACE(release);
    fresh();
    Knobs s;
    s.gate3 = {.view = "zoom3", .puzzle = "zoom4", .solved = "solved4", .gate = "gate3", .testLabel = "test"};
    s.gate3.redirect = engine::arms::GateRedirect::Never;
    s.gate3.releaseAtTest = release;
    auto& lvl = play(s);
    go("zoom3");
    rt.advanceFrames(2);
    lvl.enablefalse();
    rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("puz3"))->playFrom(2); });
    rt.advanceFrames(3);
    EXPECT_EQ(label(), "zoom3");
    EXPECT_EQ(lvl.inputLocked(), !release);
  }
}

// How an unsolved gate sends the player on from its test stage (here tested at a frame number):
// at once, after a delay while the gate is still shown, once a flag is set, or never; a solved one
// plays its reward from a label of its own.
TEST_F(MachinesTest, GateRedirectsFromAFrameStage) {
  using engine::arms::GateRedirect;
  struct Case {
    const char* name;
    GateRedirect redirect;
    std::vector<const char*> flags;
    bool leave;         // the player goes to main1 as the test runs
    const char* first;  // label at once
    const char* later;  // label 250 ms later
  };
  const Case cases[] = {
      {"at once", GateRedirect::Immediately, {}, false, "zoom4", "zoom4"},
      {"after a delay", GateRedirect::AfterDelay, {}, false, "zoom3", "zoom4"},
      {"after a delay, left", GateRedirect::AfterDelay, {}, true, "main1", "main1"},
      {"flag clear", GateRedirect::AfterFlag, {}, false, "zoom3", "zoom3"},
      {"flag set", GateRedirect::AfterFlag, {"clue4"}, false, "zoom4", "zoom4"},
      {"never", GateRedirect::Never, {}, false, "zoom3", "zoom3"},
      {"solved", GateRedirect::Immediately, {"solved4"}, false, "zoom3", "zoom3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    Knobs s;
    s.gate3 = {.view = "zoom3",
               .puzzle = "zoom4",
               .solved = "solved4",
               .gate = "gate3",
               .rewardLabel = "a2",
               .testFrame = 4,
               .redirect = c.redirect,
               .redirectDelayMs = 200,
               .redirectFlag = "clue4"};
    auto& lvl = play(s);
    for (const char* f : c.flags) lvl.sharedobj.set(f);
    go("zoom3");
    rt.advanceFrames(2);
    rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("puz3"))->playFrom(2); });
    rt.advanceFrames(2);
    if (c.leave) go("main1");
    EXPECT_EQ(label(), c.first);
    rt.advanceMs(250);
    EXPECT_EQ(label(), c.later);
    if (std::string(c.name) == "solved") {
      EXPECT_EQ(frameOf("puz3"), 10) << "the reward plays from its label";
      EXPECT_TRUE(flag("gate3"));
    }
  }
}

// The gate flag is set as the reward starts (default) or only once it has played.
TEST_F(MachinesTest, GateFlagAtTheRewardsStartOrEnd) {
  using engine::arms::GateFlagAt;
  for (GateFlagAt at : {GateFlagAt::RewardStart, GateFlagAt::RewardEnd}) {
    SCOPED_TRACE(at == GateFlagAt::RewardStart ? "start" : "end");
    fresh();
    Knobs s;
    s.gate3 = {.view = "zoom3",
               .puzzle = "zoom4",
               .solved = "solved4",
               .gate = "gate3",
               .flagAt = at,
               .testFrame = 4};
    play(s, {"solved4"});
    go("zoom3");
    rt.advanceFrames(2);
    rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("puz3"))->playFrom(2); });
    rt.advanceFrames(3);
    EXPECT_EQ(flag("gate3"), at == GateFlagAt::RewardStart);
    rt.advanceFrames(10);
    EXPECT_EQ(frameOf("puz3"), 10);
    EXPECT_TRUE(flag("gate3"));
  }
}

// A gate whose puzzle is solved plays its opening before its reward shows, or with `rewardAtOnce`
// stands on its last frame at once, the reward there to take, whether it tests on frame 1 or at a
// later stage.
TEST_F(MachinesTest, AGateHandsItsRewardOverAtOnceWhenAsked) {
  for (bool atOnce : {false, true})
    for (int testFrame : {0, 4}) {
      SCOPED_TRACE(std::string(atOnce ? "at once" : "opening first") + (testFrame ? ", staged" : ""));
      fresh();
      Knobs s;
      s.gate3 = {.view = "zoom3", .puzzle = "zoom4", .solved = "solved4", .gate = "gate3"};
      s.gate3.testFrame = testFrame;
      s.gate3.rewards = {4};
      s.gate3.rewardAtOnce = atOnce;
      play(s, {"solved4"});
      go("zoom3");
      rt.advanceFrames(1);
      if (testFrame) {
        rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("puz3"))->goTo(testFrame); });
        rt.advanceFrames(1);
      }
      EXPECT_EQ(frameOf("puz3") == 10, atOnce);
      EXPECT_EQ(bool(tap("puz3.obj4")), atOnce) << "the reward is a pick-up as soon as it shows";
      rt.advanceFrames(12);
      EXPECT_EQ(frameOf("puz3"), 10);
      EXPECT_TRUE(flag("gate3"));
    }
}

// A gate's own hot-spot on its scene copy leads into the gate, and goes once every reward is
// taken, each under its own flag where the row names one; the close-up's clip, which carries
// none, says nothing of it.
TEST_F(MachinesTest, GateHotSpotGoesWithTheLastReward) {
  struct Case {
    const char* name;
    std::vector<const char*> taken;
    std::string hotSpot;
    bool shown;
    std::vector<std::string> keys{};
  };
  const Case cases[] = {
      {"nothing taken", {}, "zoom3", true},
      {"one of two taken", {"obj_taken4"}, "zoom3", true},
      {"both taken", {"obj_taken4", "obj_taken7"}, "zoom3", false},
      {"no hot-spot named", {"obj_taken4", "obj_taken7"}, "", true},
      // The second reward is taken under a flag of its own: the item's common flag is not it.
      {"own flag clear", {"obj_taken4", "obj_taken7"}, "zoom3", true, {"", "gate3_b"}},
      {"own flag set", {"obj_taken4", "gate3_b"}, "zoom3", false, {"", "gate3_b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    Knobs s;
    s.gate3 = {.view = "zoom3", .puzzle = "zoom4", .solved = "solved4", .gate = "gate3"};
    s.gate3.redirect = engine::arms::GateRedirect::Never;
    s.gate3.rewards = {4, 7};
    s.gate3.rewardKeys = c.keys;
    s.gate3.hotSpot = c.hotSpot;
    play(s, {"gate3"});
    for (const char* f : c.taken) level().sharedobj.set(f);
    int warnings = 0;
    platform::log::setSink([&warnings](std::string_view, std::string_view line) {
      warnings += line.find("arms:") != std::string_view::npos;
    });
    go("zoom3");
    rt.advanceFrames(2);
    EXPECT_EQ(frameOf("puz3"), 10);
    go("main4");
    rt.advanceFrames(2);
    platform::log::setSink(nullptr);
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(frameOf("puz3"), 10) << "the open gate shows on the scene too";
    EXPECT_EQ(visible("puz3.zoom3"), c.shown);
    if (c.shown) {
      EXPECT_TRUE(tap("puz3.zoom3"));
      EXPECT_EQ(label(), "zoom3");
    }
  }
}

// Door options: a door that jumps to its open picture instead of playing its opening, and a door
// whose way on stops every sound.
TEST_F(MachinesTest, ExitDoorJumpsAndSilence) {
  for (bool jumps : {false, true}) {
    SCOPED_TRACE(jumps);
    fresh();
    Knobs s;
    s.door2 = {.view = "main2", .clip = "door2", .flag = "door2_open", .openJumps = jumps, .to = "main4"};
    play(s);
    go("main2");
    rt.advanceFrames(2);
    ASSERT_TRUE(tap("door2"));
    EXPECT_TRUE(flag("door2_open"));
    rt.advanceFrames(8);
    EXPECT_EQ(label(), jumps ? "main2" : "main4");
    if (jumps) {
      EXPECT_EQ(frameOf("door2"), 2) << "stopped on its open picture";
    }
  }
  auto stopAlls = [this] {
    int n = 0;
    for (const auto& e : sounds->entries())
      if (e.kind == platform::RecordingSoundBackend::Entry::Kind::StopAll) ++n;
    return n;
  };
  for (bool silence : {false, true}) {
    SCOPED_TRACE(silence);
    fresh();
    Knobs s;
    s.door2 = {.view = "main2",
               .clip = "door2",
               .flag = "door2_open",
               .tapped = false,
               .to = "main4",
               .silence = silence};
    play(s, {"door2_open"});
    const int before = stopAlls();
    go("main2");
    rt.advanceFrames(2);
    EXPECT_EQ(label(), "main4");
    EXPECT_EQ(stopAlls() - before, silence ? 1 : 0);
  }
}

TEST_F(MachinesTest, SteppedClipHaltsAtItsStages) {
  struct Case {
    const char* name;
    std::vector<const char*> flags;
    int atEntry;  // frame after the arrival
    bool press;   // the stage a2 waits for a press
    int after;    // frame once the clip has run on
    bool locked;  // input after the run
  };
  const Case cases[] = {
      {"fresh", {}, 1, true, 6, true},  // a3 keeps the press's lock
      {"resumed", {"resume4"}, 3, true, 6, true},
      {"passed", {"resume4", "pass2"}, 6, false, 6, false},
      {"both passed", {"resume4", "pass2", "pass3"}, 10, false, 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    auto& lvl = play();
    for (const char* f : c.flags) lvl.sharedobj.set(f);
    go("zoom4");
    rt.advanceFrames(1);
    EXPECT_EQ(frameOf("puz4"), c.atEntry);
    if (c.atEntry == 1) {
      rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("puz4"))->playFrom(2); });
      rt.advanceFrames(2);
      EXPECT_EQ(frameOf("puz4"), 3) << "halts at a2";
    }
    if (c.press) {
      EXPECT_FALSE(lvl.inputLocked()) << "a stage gives input back";
      ASSERT_TRUE(tap("puz4"));
      EXPECT_TRUE(flag("pressed2"));
      rt.advanceFrames(5);
    }
    EXPECT_EQ(frameOf("puz4"), c.after);
    EXPECT_EQ(lvl.inputLocked(), c.locked);
  }
}

// A stage whose press is on a child of the clip (a lever on its mechanism): a press on the clip
// elsewhere does nothing, the child's press records the flag and plays the clip on from the stage.
TEST_F(MachinesTest, SteppedClipTakesItsPressOnItsButton) {
  Knobs k;
  k.clickButton4 = "k";
  auto& lvl = play(k);
  go("zoom4");
  rt.advanceFrames(1);
  rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("puz4"))->playFrom(2); });
  rt.advanceFrames(2);
  ASSERT_EQ(frameOf("puz4"), 3) << "halts at a2";
  ASSERT_TRUE(tap("puz4"));
  rt.advanceFrames(3);
  EXPECT_FALSE(flag("pressed2")) << "the clip itself is not the button";
  EXPECT_EQ(frameOf("puz4"), 3);
  ASSERT_TRUE(tap("puz4.k"));
  EXPECT_TRUE(flag("pressed2"));
  EXPECT_TRUE(lvl.inputLocked());
  rt.advanceFrames(5);
  EXPECT_EQ(frameOf("puz4"), 6) << "played on from a2 to a3";
}

// A stage that waits for one press on the clip: input given back at the halt, the press recorded
// and the clip run on with input off until its end; once recorded, the stage goes on at once.
TEST_F(MachinesTest, PressStageWaitsForItsPressOrGoesOn) {
  struct Case {
    const char* name;
    bool pressed;      // "pressed4" already recorded
    const char* done;  // where a recorded stage goes on to
    int after;         // frame once the clip has gone on
  };
  const Case cases[] = {
      {"waits for its press", false, "", 10},
      {"recorded: on to the last frame", true, "", 10},
      {"recorded: on to its label", true, "a3", 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    Knobs k;
    k.press4 = engine::arms::PressStage{.flag = "pressed4", .button = "", .done = c.done};
    auto& lvl = play(k);
    if (c.pressed) lvl.sharedobj.set("pressed4");
    go("zoom4");
    rt.advanceFrames(1);
    rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("puz4"))->playFrom(2); });
    rt.advanceFrames(2);
    if (!c.pressed) {
      EXPECT_EQ(frameOf("puz4"), 3) << "halts at a2";
      EXPECT_FALSE(lvl.inputLocked()) << "the halt gives input back";
      rt.advanceFrames(3);
      EXPECT_EQ(frameOf("puz4"), 3) << "until the press";
      ASSERT_TRUE(tap("puz4"));
      EXPECT_TRUE(flag("pressed4"));
      EXPECT_TRUE(lvl.inputLocked()) << "the run keeps input off";
      rt.advanceFrames(10);
    }
    EXPECT_EQ(frameOf("puz4"), c.after);
    EXPECT_FALSE(lvl.inputLocked());
  }
}

// A stage whose part answers as the pointer goes down: with `nextAtOnce` its press shows the next
// frame at once, else the clip only plays on; either way the clip runs on to its end.
TEST_F(MachinesTest, PressStageOnThePointerDownShowsItsNextFrameAtOnceIfAsked) {
  for (bool atOnce : {false, true}) {
    SCOPED_TRACE(atOnce ? "at once" : "played on");
    fresh();
    Knobs k;
    k.press4 =
        engine::arms::PressStage{.flag = "pressed4", .button = "", .event = "press", .nextAtOnce = atOnce};
    auto& lvl = play(k);
    auto puz4 = haltPuz4();
    ASSERT_EQ(frameOf("puz4"), 3);
    ASSERT_TRUE(tap("puz4"));
    EXPECT_TRUE(flag("pressed4"));
    EXPECT_EQ(frameOf("puz4"), atOnce ? 4 : 3);
    EXPECT_TRUE(lvl.inputLocked());
    rt.advanceFrames(10);
    EXPECT_EQ(frameOf("puz4"), 10);
  }
}

// A switch: the press (on its own pointer event) records the stage and sends the clip straight on
// to its label, input left on. One whose throw is drawn plays from its label, its part still armed.
TEST_F(MachinesTest, APressStageSwitchGoesOnAtOnce) {
  struct Case {
    const char* name;
    engine::arms::PressStage stage;
    bool playsThrow;  // played from a3 and still answering, not stopped there
  };
  const Case cases[] = {
      {"on to its label",
       {.flag = "pressed4", .button = "", .done = "a3", .event = "press", .pressGoesToDone = true},
       false},
      {"its throw played from its label", {.flag = "pressed4", .button = "", .pressPlaysFrom = "a3"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    Knobs k;
    k.press4 = c.stage;
    auto& lvl = play(k);
    go("zoom4");
    rt.advanceFrames(1);
    rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("puz4"))->playFrom(2); });
    rt.advanceFrames(2);
    ASSERT_EQ(frameOf("puz4"), 3);
    ASSERT_TRUE(tap("puz4"));
    EXPECT_TRUE(flag("pressed4"));
    EXPECT_EQ(frameOf("puz4"), 6) << "on at the press, not a frame later";
    EXPECT_FALSE(lvl.inputLocked());
    if (!c.playsThrow) continue;
    rt.advanceFrames(2);
    EXPECT_EQ(frameOf("puz4"), 8) << "and playing on";
    ASSERT_TRUE(tap("puz4"));
    EXPECT_EQ(frameOf("puz4"), 6) << "a second press plays the throw again";
  }
}

// A stage whose press needs a flag first and plays on after a delay: before the flag a press does
// nothing and the part stays armed; after it, input stays on through the delay, and the clip plays
// on only if its close-up still shows then.
TEST_F(MachinesTest, APressStageWaitsForItsFlagAndPlaysOnLaterOnlyOnItsCloseUp) {
  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "left during the delay" : "stayed");
    fresh();
    Knobs k;
    k.press4 = engine::arms::PressStage{
        .flag = "pressed4", .button = "", .nextAtOnce = true, .needs = "ready4", .delayMs = 100};
    auto& lvl = play(k);
    auto puz4 = haltPuz4();
    ASSERT_EQ(puz4->currentFrame(), 3);
    ASSERT_TRUE(tap("puz4"));
    EXPECT_FALSE(flag("pressed4")) << "not before its flag";
    lvl.sharedobj.set("ready4");
    ASSERT_TRUE(tap("puz4"));
    EXPECT_TRUE(flag("pressed4"));
    EXPECT_FALSE(lvl.inputLocked()) << "input on through the delay";
    EXPECT_EQ(puz4->currentFrame(), 3);
    if (leave) go("main1");
    rt.advanceMs(150);
    EXPECT_EQ(lvl.inputLocked(), !leave);
    EXPECT_EQ(puz4->currentFrame() > 3, !leave);
  }
}

TEST_F(MachinesTest, AStageBringsItsLockAndToggleToLight) {
  engine::arms::CodeLock lock = engine::arms::codeLock("solved4", {2});
  lock.Curname = "w";
  lock.curLabel = "a4";
  Knobs s;
  s.lock4 = lock;
  auto& lvl = play(s);
  go("zoom4");
  rt.advanceFrames(1);
  EXPECT_FALSE(visible("lock1"));
  rt.dispatch([&] { std::dynamic_pointer_cast<platform::Clip>(tl().child("puz4"))->playFrom(2); });
  rt.advanceFrames(2);
  ASSERT_TRUE(tap("puz4"));  // a2's press plays on to a3
  rt.advanceFrames(5);
  ASSERT_EQ(frameOf("puz4"), 6);
  EXPECT_TRUE(visible("lock1")) << "the lock's button comes with its stage";
  EXPECT_FALSE(lvl.inputLocked());
  // The toggle flips at each press; the lock opens on its answer and plays the clip on.
  for (int frame : {2, 1, 2}) {
    ASSERT_TRUE(tap("puz4.t"));
    EXPECT_EQ(frameOf("puz4.t"), frame);
  }
  ASSERT_TRUE(tap("lock1"));
  rt.advanceFrames(2);
  EXPECT_FALSE(flag("solved4")) << "the wheel does not show its answer yet";
  ASSERT_TRUE(tap("puz4.w1"));
  ASSERT_TRUE(tap("lock1"));
  rt.advanceFrames(6);
  EXPECT_TRUE(flag("solved4"));
  EXPECT_EQ(frameOf("puz4"), 10);
}

// A board asleep until its clue, awake, solved, replayed, its skip confirmed late; its own reset
// button inside the clip, and its video button with or without the controls.
TEST_F(MachinesTest, SkippableBoardOptions) {
  struct Case {
    const char* name;
    std::vector<const char*> flags;
    bool replayable;
    int confirmDelayMs;
    int setups;          // board set-ups on arrival
    std::vector<int> q;  // cells shown on arrival
    bool controls;
    // The video button goes with the skip and reset buttons, or stays as placed (shown).
    bool videoWithControls = true;
  };
  const Case cases[] = {
      {"dormant", {}, false, 0, 0, {3, 1, 2}, false},
      {"dormant, video kept", {}, false, 0, 0, {3, 1, 2}, false, false},
      {"awake", {"clue5"}, false, 0, 1, {1, 1, 1}, true},
      {"awake, video kept", {"clue5"}, false, 0, 1, {1, 1, 1}, true, false},
      {"solved passes on", {"clue5", "solved5"}, false, 0, 0, {}, false},
      {"solved replayable", {"clue5", "solved5"}, true, 0, 1, {1, 1, 1}, true},
      {"delayed confirm", {"clue5"}, false, 500, 1, {1, 1, 1}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    int setups = 0;
    Knobs s;
    auto& b = s.board5;
    b.k = 1;
    b.view = "zoom5";
    b.clip = "puz5";
    b.solved = "solved5";
    b.destination = "main4";
    b.video = 1;
    b.videoWithControls = c.videoWithControls;
    b.clipReset = "rst";
    b.clueToggle = true;
    b.toggleName = "clue";
    b.toggleFrame = 2;
    b.dormantUntil = "clue5";
    b.dormantLayout = {3, 1, 2};
    b.playableWhenSolved = c.replayable;
    b.confirmDelayMs = c.confirmDelayMs;
    b.lockDuringDelay = true;
    b.setup = [&setups](platform::Clip&) { ++setups; };
    auto& lvl = play(s);
    for (const char* f : c.flags) lvl.sharedobj.set(f);
    go("zoom5");
    rt.advanceFrames(2);
    if (std::string(c.name) == "solved passes on") {
      EXPECT_EQ(label(), "main4");
      continue;
    }
    EXPECT_EQ(label(), "zoom5");
    EXPECT_EQ(setups, c.setups);
    for (size_t i = 0; i < c.q.size() && !c.setups; ++i)
      EXPECT_EQ(frameOf("puz5.q" + std::to_string(i + 1)), c.q[i]);
    EXPECT_EQ(frameOf("clue"), 2) << "the toggle starts on its given frame";
    EXPECT_EQ(visible("skip_btn"), c.controls);
    EXPECT_EQ(visible("mcVideo_01"), c.controls || !c.videoWithControls);
    // The board's own reset button sets it up again as the close-up's does, once it is awake.
    ASSERT_TRUE(tap("puz5.rst"));
    rt.advanceFrames(2);
    EXPECT_EQ(setups, c.setups + (c.controls ? 1 : 0));
    if (!c.controls) continue;
    lvl.arms().skip.skipfun(1);
    rt.advanceFrames(30);
    lvl.arms().skip.confirm(1);
    EXPECT_TRUE(flag("solved5"));
    if (c.confirmDelayMs) {
      EXPECT_EQ(label(), "zoom5");
      EXPECT_TRUE(lvl.inputLocked());
      rt.advanceMs(c.confirmDelayMs + 50);
      EXPECT_FALSE(lvl.inputLocked());
    }
    EXPECT_EQ(label(), "main4");
  }
}

// A solved puzzle that stays shows no controls; its clue toggle goes with them unless the row keeps
// it in view.
TEST_F(MachinesTest, SolvedPuzzleKeepsItsClueToggleWhenAsked) {
  for (bool hide : {true, false}) {
    SCOPED_TRACE(hide);
    fresh();
    Knobs s;
    s.board5 = {.k = 1,
                .view = "zoom5",
                .clip = "puz5",
                .solved = "solved5",
                .destination = "main4",
                .clueToggle = true,
                .toggleName = "clue",
                .toggleHiddenWhenSolved = hide,
                .arrival = engine::arms::SolvedArrival::ShowLastFrame};
    play(s, {"solved5"});
    go("zoom5");
    rt.advanceFrames(2);
    EXPECT_EQ(label(), "zoom5");
    EXPECT_FALSE(visible("skip_btn"));
    EXPECT_EQ(visible("clue"), !hide);
  }
}

// The skip panel's opening plays from frame 2, or from the puzzle's own start frame (the fixture's
// panel has two frames: a start past its end opens on its last).
TEST_F(MachinesTest, TheSkipPanelOpensFromThePuzzlesStartFrame) {
  for (int from : {1, 2, 3}) {
    SCOPED_TRACE(from);
    fresh();
    Knobs s;
    s.board5 = {.k = 1, .view = "zoom5", .clip = "puz5", .solved = "solved5", .destination = "main4"};
    s.board5.panelFrom = from;
    auto& lvl = play(s);
    go("zoom5");
    rt.advanceFrames(2);
    auto panel = lvl.arms().skip.mcGameSkip();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->totalFrames(), 2);
    lvl.arms().skip.skipfun(1);
    EXPECT_EQ(panel->currentFrame(), std::min(from, 2));
  }
}

// Place 1 empty; tiles 1 and 2 slide in turn into place, at once.
engine::puzzles::BoardRig threeTiles(engine::LevelApi& api) {
  engine::puzzles::BoardStyle style;
  style.seconds = 0;
  return engine::puzzles::rig(api, engine::puzzles::slideView, style,
                              engine::puzzles::LinkedLayout{{3, 1, 2}, {1, 2, 3}, {{2}, {1, 3}, {2}}, 3});
}

// A skippable puzzle whose board is the puzzle kit's: made on entry and by each reset, its moves,
// presses and set-ups heard, its win a win by play after the row's delay unless the row takes the
// win itself.
TEST_F(MachinesTest, SkippableBoardOnTheKit) {
  for (bool ownWin : {false, true}) {
    SCOPED_TRACE(ownWin ? "the row's own win" : "win by play");
    fresh();
    int moves = 0, wins = 0, presses = 0, setups = 0;
    Knobs s;
    s.board5 = {.k = 1, .view = "zoom5", .clip = "puz5", .solved = "solved5", .destination = "main4"};
    s.board5.board = threeTiles;
    // The clip's own parts are set up by each set-up, once the board is laid out.
    s.board5.setup = [this, &setups](platform::Clip& clip) {
      EXPECT_EQ(clip.name(), "puz5");
      EXPECT_EQ(frameOf("puz5.q1"), 3);
      ++setups;
    };
    s.board5.winDelayMs = 200;
    s.board5.onBoardMove = [&moves] { ++moves; };
    s.board5.onBoardPress = [&presses](bool button, int k) { presses += button ? 100 : k; };
    if (ownWin) s.board5.onWin = [&wins] { ++wins; };
    auto& lvl = play(s);
    EXPECT_EQ(lvl.arms().skip.board(1), nullptr) << "made by the first set-up";
    go("zoom5");
    rt.advanceFrames(2);
    const auto* board = lvl.arms().skip.boardOf<engine::puzzles::SlidingTiles>(1);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(frameOf("puz5.q1"), 3);
    ASSERT_TRUE(tap("puz5.q2"));
    EXPECT_EQ(frameOf("puz5.q1"), 1);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(presses, 2) << "the press on q2 heard";
    EXPECT_EQ(setups, 1);
    // The reset makes the board afresh at its start.
    ASSERT_TRUE(tap("reset_btn"));
    EXPECT_EQ(setups, 2);
    ASSERT_NE(lvl.arms().skip.boardOf<engine::puzzles::SlidingTiles>(1), nullptr);
    EXPECT_EQ(lvl.arms().skip.board(1)->frames(), (engine::puzzles::Frames{3, 1, 2}));
    EXPECT_EQ(frameOf("puz5.q1"), 3);
    ASSERT_TRUE(tap("puz5.q2"));
    ASSERT_TRUE(tap("puz5.q3"));
    EXPECT_EQ(moves, 3);
    EXPECT_EQ(presses, 7);
    EXPECT_TRUE(lvl.arms().skip.board(1)->solved());
    EXPECT_EQ(wins, ownWin ? 1 : 0);
    EXPECT_EQ(flag("solved5"), !ownWin);
    rt.advanceMs(150);
    EXPECT_EQ(label(), "zoom5");
    rt.advanceMs(100);
    EXPECT_EQ(label(), ownWin ? "zoom5" : "main4");
  }
}

// With `resetInPlace` the reset button keeps the board laid out on the clip and resets it (its move
// count stays, as a board's own reset keeps it); without, the reset makes a new board.
TEST_F(MachinesTest, SkippableBoardResetInPlace) {
  for (bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "in place" : "afresh");
    fresh();
    Knobs s;
    s.board5 = {.k = 1, .view = "zoom5", .clip = "puz5", .solved = "solved5", .destination = "main4"};
    s.board5.board = threeTiles;
    s.board5.resetInPlace = inPlace;
    auto& lvl = play(s);
    go("zoom5");
    rt.advanceFrames(2);
    const auto* first = lvl.arms().skip.board(1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(tap("puz5.q2"));
    EXPECT_EQ(first->moves(), 1);
    ASSERT_TRUE(tap("reset_btn"));
    const auto* after = lvl.arms().skip.board(1);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->moves(), inPlace ? 1 : 0) << "a new board counts from nothing";
    EXPECT_EQ(after->frames(), (engine::puzzles::Frames{3, 1, 2}));
    EXPECT_EQ(frameOf("puz5.q1"), 3);
    // The board still plays after the reset.
    ASSERT_TRUE(tap("puz5.q2"));
    EXPECT_EQ(frameOf("puz5.q1"), 1);
  }
}

// A drag board on the kit: its view drags the cells, its win is a win by play, and it is dropped
// with its pointer listeners when the close-up is left; the puzzle clip is put as the row asks
// before each set-up.
TEST_F(MachinesTest, SkippableDragBoardOnTheKit) {
  using engine::arms::ClipAtSetUp;
  struct Case {
    ClipAtSetUp at;
    int frame;     // puz5 after a reset on frame 3, playing
    bool playing;  // and whether it still plays
  };
  const Case cases[] = {
      {ClipAtSetUp::AsItIs, 3, true}, {ClipAtSetUp::Stopped, 3, false}, {ClipAtSetUp::FirstFrame, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.at));
    fresh();
    Knobs s;
    s.board5 = {.k = 1, .view = "zoom5", .clip = "puz5", .solved = "solved5", .destination = "main4"};
    s.board5.clipAtSetUp = c.at;
    s.board5.board = [](engine::LevelApi& api) {
      engine::puzzles::DragStyle style;
      style.places = "q";
      style.homes = "";
      style.cellsArePieces = true;
      engine::puzzles::DragBoard::Options o;
      o.emptyFrame = 3;
      // The picture of q1 belongs on q2, whose picture belongs on q1.
      return engine::puzzles::dragRig(api, style, engine::puzzles::Frames{2, 3, 1},
                                      engine::puzzles::Frames{3, 2, 0}, std::vector<int>{}, o);
    };
    s.board5.winDelayMs = 200;
    auto& lvl = play(s);
    go("zoom5");
    rt.advanceFrames(2);
    ASSERT_NE(lvl.arms().skip.boardOf<engine::puzzles::DragBoard>(1), nullptr);
    auto puz5 = std::dynamic_pointer_cast<platform::Clip>(tl().findQuiet("puz5"));
    ASSERT_TRUE(puz5);
    puz5->goTo(3);
    puz5->play();
    ASSERT_TRUE(tap("reset_btn"));
    EXPECT_EQ(puz5->currentFrame(), c.frame);
    EXPECT_EQ(puz5->isPlaying(), c.playing);
    puz5->goTo(1);
    go("main1");
    EXPECT_EQ(lvl.arms().skip.board(1), nullptr) << "dropped on leaving its close-up";
    go("zoom5");
    rt.advanceFrames(2);
    ASSERT_NE(lvl.arms().skip.board(1), nullptr) << "made again on the next arrival";
    auto from = tl().findQuiet("puz5.q1")->localToGlobal({20, 20});
    auto to = tl().findQuiet("puz5.q2")->localToGlobal({20, 20});
    rt.input().pointerDown(from.x, from.y);
    rt.input().pointerMove(to.x, to.y);
    rt.input().pointerUp(to.x, to.y);
    rt.advanceMs(100);
    EXPECT_EQ(lvl.arms().skip.board(1)->frames(), (engine::puzzles::Frames{3, 2, 1}));
    EXPECT_TRUE(flag("solved5"));
    rt.advanceMs(300);
    EXPECT_EQ(label(), "main4");
    EXPECT_EQ(lvl.arms().skip.board(1), nullptr);
  }
}

TEST_F(MachinesTest, TapPanelOptions) {
  struct Case {
    const char* name;
    bool viewBound, playOnSolve, keepEntry, leaveBeforePlay;
    int playedFrame;  // puz6 after the solve delay (1: no play)
  };
  const Case cases[] = {
      {"plays on", false, true, false, false, 6},
      {"no play", false, false, false, false, 1},
      {"bound play dropped", true, true, false, true, 1},
      {"entry kept across visits", false, true, true, false, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    Knobs s;
    auto& t = s.taps6;
    t.buttons = {"q1", "q2"};
    t.strs = "q1q2q2";
    t.solved = "solved6";
    t.lamps = {"n1", "n2"};
    t.lampAt = {1, 3};
    t.buttonDelayMs = 100;
    t.wrongDelayMs = 400;
    t.solveDelayMs = 300;
    t.lockOnPlay = true;
    t.playOnSolve = c.playOnSolve;
    t.keepEntry = c.keepEntry;
    if (c.viewBound) t.view = "zoom6";
    auto& lvl = play(s);
    go("zoom6");
    rt.advanceFrames(2);
    // A wrong first press returns its button after the longer delay.
    ASSERT_TRUE(tap("puz6.q2"));
    rt.advanceMs(200);
    EXPECT_EQ(frameOf("puz6.q2"), 2);
    rt.advanceMs(300);
    EXPECT_EQ(frameOf("puz6.q2"), 1);
    ASSERT_TRUE(tap("puz6.q1"));
    EXPECT_EQ(frameOf("puz6.n1"), 2);
    EXPECT_EQ(frameOf("puz6.n2"), 1) << "the second lamp waits for the third right press";
    if (c.keepEntry) {
      go("main4");
      go("zoom6");
      rt.advanceFrames(2);
      EXPECT_EQ(frameOf("puz6.n1"), 2) << "the entry survived the visit";
    }
    rt.advanceMs(200);
    ASSERT_TRUE(tap("puz6.q2"));
    ASSERT_TRUE(tap("puz6.q2"));
    EXPECT_EQ(frameOf("puz6.n2"), 2);
    EXPECT_TRUE(flag("solved6"));
    if (c.leaveBeforePlay) go("main4");
    rt.advanceMs(350);
    if (c.leaveBeforePlay) {
      EXPECT_EQ(lvl.tapEnds, 0) << "the play belonged to the close-up";
      continue;
    }
    EXPECT_EQ(lvl.inputLocked(), c.playOnSolve) << "the play runs locked; a solve without one frees input";
    rt.advanceFrames(8);
    EXPECT_EQ(frameOf("puz6"), c.playedFrame);
  }
}

TEST_F(MachinesTest, StoryCuesAndEnd) {
  struct Case {
    bool recheck;
    const char* after;
  };
  for (const Case& c : {Case{false, "cong"}, Case{true, "main4"}}) {
    SCOPED_TRACE(c.recheck);
    fresh();
    int cued = 0;
    Knobs s;
    s.story.voiceSound = "voice";
    s.story.voiceDoubled = true;
    s.story.cues = {{{2}, {"dia1"}}, {{5}, {}, true, [&cued] { ++cued; }}};
    s.story.endDelayMs = 100;
    s.story.recheckAtEnd = c.recheck;
    root->language = "english";  // the voice is heard in English only
    play(s);
    const int before = played("voice");
    go("main10");
    rt.advanceFrames(2);
    EXPECT_EQ(played("voice"), before) << "the voice waits for its cue";
    rt.advanceFrames(4);
    EXPECT_EQ(cued, 1);
    EXPECT_EQ(played("voice"), before + 2) << "heard doubled";
    rt.advanceFrames(12);
    ASSERT_EQ(frameOf("pr1"), 20);
    go("main4");
    rt.advanceMs(150);
    EXPECT_EQ(label(), c.after);
  }
}

TEST_F(MachinesTest, ViewScopedWorkAndDelayedRelays) {
  struct Case {
    int delayMs;
    bool recheck, leave;
    const char* after;
  };
  const Case cases[] = {
      {0, true, false, "zoom4"},
      {200, true, false, "zoom4"},
      {200, true, true, "main1"},
      {200, false, true, "zoom4"},
  };
  for (const auto& c : cases) {
    fresh();
    Knobs s;
    s.relays4 = {{.when = "", .to = "zoom4", .delayMs = c.delayMs, .recheck = c.recheck}};
    play(s);
    go("main4");
    if (c.delayMs) {
      EXPECT_EQ(label(), "main4");
    }
    if (c.leave) go("main1");
    rt.advanceMs(250);
    EXPECT_EQ(label(), c.after) << c.delayMs << c.recheck << c.leave;
  }

  // Per-frame steps and stage listeners live while their view is shown.
  fresh();
  auto& lvl = play();
  go("zoom1");
  int ticks = 0, releases = 0;
  lvl.views().eachFrameWhileShown([&ticks] { ++ticks; });
  lvl.views().onStageWhileShown("release", [&releases] { ++releases; });
  rt.advanceFrames(3);
  rt.input().pointerDown(5, 5);
  rt.input().pointerUp(5, 5);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(releases, 1);
  go("main1");
  rt.advanceFrames(3);
  rt.input().pointerDown(5, 5);
  rt.input().pointerUp(5, 5);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(releases, 1);
}

TEST(MachinesFixture, PassesTheLinter) {
  testsupport::expectLintClean("machines.pkg", testsupport::engineLintOptions("game", "zoom6"));
}

}  // namespace
