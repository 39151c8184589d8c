// The kit's lock, panel and gate rows: the level's numbered names filled in, no hint button for 0.
#include "levels/level_machines.h"

#include <gtest/gtest.h>

#include "engine_puzzles/board_level.h"
#include "platform/core/runtime.h"
#include "platform/package/package_builder.h"

namespace {

// Calls the row builders and step functions of the levels namespace with sample numbers and checks
// the structs, flags and clip positions that result. The first tests compare plain rows: numbers
// become view, flag and hint names, and the remaining arguments land in their fields. The stage
// tests build a small clip, run a step on it, change a saved flag and run it again, so the saved
// flags are the state that decides each outcome. The last tests return to rows, covering the
// variants whose hint condition is put together differently.
TEST(LevelMachines, RowsTakeTheNumberedNamesOfTheirCloseUp) {
  const auto lock = levels::lockAt(10, {2, 3, 5, 4}, "puzzlesolvedin2", 5, {7}, {3, 4});
  EXPECT_EQ(lock.n, 10);
  EXPECT_EQ(lock.lock.vstr, "puzzlesolved10");
  // Hint numbers are padded to two digits, so 5 becomes mcHint_05, while the close-up number goes
  // into the flag name as it is.
  EXPECT_EQ(lock.hint, "mcHint_05");
  EXPECT_EQ(lock.hintWhen, "!puzzlesolved10&puzzlesolvedin2");
  EXPECT_EQ(lock.useUp, (std::vector<int>{3, 4}));
  EXPECT_EQ(levels::lockAt(69, {6, 5}, "", 0, {43}).hint, "");

  const auto taps = levels::tapsAt(77, 8, "q1q2", "puzzlesolvedin14", 8, 48, {53}, {52});
  EXPECT_EQ(taps.seq.solved, "puzzlesolved77");
  // The count argument sets the number of buttons, not the sequence: q1q2 presses two buttons, yet
  // all eight are named.
  EXPECT_EQ(taps.seq.buttons.size(), 8u);
  EXPECT_EQ(taps.seq.progressStep, 8);
  EXPECT_EQ(taps.hint, "mcHint_48");
  EXPECT_EQ(levels::tapsAt(65, 4, "q1q2q3q4", "", 15, 0, {47}).hint, "");
  EXPECT_EQ(taps.seq.buttons.front(), "q1");

  // A panel whose buttons the level names otherwise keeps the rest of its row.
  const auto named = levels::tapsAt(5, 3, "n3n1", "inervar4", 12, 4, {6}, {2}, "n");
  // The prefix and the count build this list in ascending order, whatever order the sequence n3n1
  // presses them in.
  EXPECT_EQ(named.seq.buttons, (std::vector<std::string>{"n1", "n2", "n3"}));
  EXPECT_EQ(named.seq.strs, "n3n1");
  EXPECT_EQ(named.seq.clue, "inervar4");
  EXPECT_EQ(named.seq.solved, "puzzlesolved5");
  EXPECT_EQ(named.seq.progressStep, 12);
  EXPECT_EQ(named.hintWhen, "!puzzlesolved5&inervar4");
  EXPECT_EQ(named.useUp, (std::vector<int>{2}));
}

TEST(LevelMachines, GatesRestOpenOnTheirLastFrameAndSendNobodyOn) {
  // The two numbers play different parts: 24 names the view the gate is seen on, while 61 names
  // both the puzzle's close-up and the solved flag.
  const auto g = levels::gateAt(24, 61, "puzz1_mc", engine::arms::GateFlagAt::RewardStart, {16}, {9});
  EXPECT_EQ(g.view, "zoom24");
  EXPECT_EQ(g.puzzle, "zoom61");
  EXPECT_EQ(g.solved, "puzzlesolved61");
  EXPECT_EQ(g.gate, "puzz1_mc");
  EXPECT_EQ(g.opened, "");
  EXPECT_EQ(g.redirect, engine::arms::GateRedirect::Never);
  EXPECT_EQ(g.rewards, (std::vector<int>{16}));
  EXPECT_EQ(g.finish.useUp, (std::vector<int>{9}));
}

TEST(LevelMachines, ClipRowsWorkTheirMachineOnTheCloseUpOnly) {
  std::map<std::string, engine::arms::PuzzleClip> puzzles;
  // Seeded with a value the row does not use, so the stopAtEnd check below can tell a replaced
  // entry from one that was only edited.
  puzzles["puz7"].stopAtEnd = false;
  auto& p = levels::puzAt(puzzles, 7, "i3_hit", 11, {11});
  // The reference is to the map's own element, so a caller can adjust the row in place. A std::map
  // keeps it valid when other keys are inserted.
  EXPECT_EQ(&p, &puzzles["puz7"]);
  EXPECT_EQ(p.view, "zoom7");
  EXPECT_EQ(p.solved, "i3_hit");
  EXPECT_EQ(p.hint, "mcHint_11");
  EXPECT_EQ(p.rewards, (std::vector<int>{11}));
  EXPECT_TRUE(p.machineCloseUpOnly);
  // A row replaces what stood under its name.
  EXPECT_TRUE(p.stopAtEnd);
  EXPECT_EQ(levels::puzAt(puzzles, 8, "", 0).hint, "");
}

// A clip of three labelled frames on a level of its own, and a step of it on close-up `view`.
struct StageClip {
  explicit StageClip(const std::string& view) : step(level, *clip, view) {}
  static platform::PackagePtr package() {
    platform::PackageBuilder b("stage");
    b.symbol("Clip").labels({"s1", "s2", "s3"}).autoplay(false);
    return b.build();
  }
  // The order of these members matters. They are initialised as declared: the runtime makes the
  // domain, the domain makes the clip, the level takes both, and the step refers to the level and
  // the clip. Declaring one ahead of what it uses would hand it an object that is not yet built.
  platform::Runtime rt;
  platform::DomainPtr domain = rt.createDomain(package());
  platform::ClipPtr clip = domain->instantiate("Clip");
  puzzletest::BoardLevel level{rt, clip};
  engine::arms::PuzzleStep step;
};

TEST(LevelMachines, AStageStandsUntilItsFlagIsSet) {
  StageClip door("zoom47");
  const auto stand = levels::standUntil("puzzlesolved47", "s2");
  door.clip->goTo("s1");
  // Set playing first, so that the stopped clip below is the work of the step and not its resting
  // state.
  door.clip->play();
  stand(door.step);
  EXPECT_EQ(door.clip->currentLabel(), "s1");
  EXPECT_FALSE(door.clip->isPlaying());
  door.level.save().set("puzzlesolved47");
  // The same function object gives a different result now, because the flag is read on each call
  // and not when standUntil builds it.
  stand(door.step);
  EXPECT_EQ(door.clip->currentLabel(), "s2");
}

TEST(LevelMachines, AStageStandsUntilAllItsFlagsAreSet) {
  StageClip gate("zoom70");
  const auto stand = levels::standUntilAll({"i34_hit", "i36_hit"}, "s2");
  gate.clip->play();
  // Only the second flag of the list is set here, so a step that looked at just one of them, or
  // accepted either, would be caught.
  gate.level.save().set("i36_hit");
  stand(gate.step);
  EXPECT_EQ(gate.clip->currentLabel(), "s1");
  EXPECT_FALSE(gate.clip->isPlaying());
  gate.level.save().set("i34_hit");
  stand(gate.step);
  EXPECT_EQ(gate.clip->currentLabel(), "s2");
}

TEST(LevelMachines, AWaitingStepGivesInputBackUntilItsFlagIsSet) {
  StageClip stars("zoom5");
  const auto wait = levels::waitUntil("puzzlesolved5", "s2");
  stars.clip->play();
  stars.level.enablefalse();
  wait(stars.step);
  EXPECT_EQ(stars.clip->currentLabel(), "s1");
  EXPECT_FALSE(stars.clip->isPlaying());
  EXPECT_FALSE(stars.level.locked);
  stars.level.save().set("puzzlesolved5");
  // Input is locked again because the first wait released it. Without this the last check would
  // hold even if the step did nothing on its way to s2.
  stars.level.enablefalse();
  wait(stars.step);
  EXPECT_EQ(stars.clip->currentLabel(), "s2");
  EXPECT_FALSE(stars.level.locked);
}

TEST(LevelMachines, ARestingStepStopsTheClipGivesInputBackAndSetsItsFlag) {
  // The empty name is the case of a step with no flag to set: the clip still stops and input still
  // returns, but inervar1 must stay clear. Each pass builds its own clip and level, so the first
  // pass cannot leave its flag behind.
  for (const std::string flag : {"inervar1", ""}) {
    SCOPED_TRACE(flag);
    StageClip sticks("iner1");
    sticks.clip->goTo("s3");
    sticks.clip->play();
    sticks.level.enablefalse();
    levels::restDone("mcHint_29", flag)(sticks.step);
    EXPECT_FALSE(sticks.clip->isPlaying());
    EXPECT_EQ(sticks.clip->currentLabel(), "s3");
    EXPECT_FALSE(sticks.level.locked);
    EXPECT_EQ(sticks.level.save().flag("inervar1"), !flag.empty());
  }
}

TEST(LevelMachines, APressPlaysTheClipOnOnceWhileItsFlagIsClear) {
  StageClip book("iner8");
  int plays = 0;
  // How the clip moves on is left to this callback, which counts its calls. The flag, the sound
  // and the input lock checked below are armPlayOn's part.
  levels::armPlayOn(book.step, "test", "open4", "slide", [&plays](platform::Clip& c) {
    ++plays;
    c.play();
  });
  platform::Event click;
  click.type = "click";
  click.target = book.clip.get();
  book.clip->emit(click);
  EXPECT_EQ(plays, 1);
  EXPECT_TRUE(book.clip->isPlaying());
  EXPECT_TRUE(book.level.save().flag("open4"));
  EXPECT_TRUE(book.level.locked);
  EXPECT_EQ(book.level.sounds, (std::vector<std::string>{"slide"}));
  // Once its flag is set the press does nothing more.
  book.clip->stop();
  // The clip was stopped by hand just before, so a second run of the callback would show in the
  // count and in the playing state.
  book.clip->emit(click);
  EXPECT_EQ(plays, 1);
  EXPECT_FALSE(book.clip->isPlaying());
}

// The end moves on from the close-up only, the first time only: a scene's copy, a second end and
// a player gone before the delay stay where they are.
TEST(LevelMachines, AFirstTimeMoveLeadsOnOnceFromTheCloseUp) {
  platform::PackageBuilder b("stage");
  b.symbol("Timeline").labels({"zoom9", "main1", "main2"}).autoplay(false);
  b.symbol("Door").autoplay(false);
  platform::Runtime rt;
  auto domain = rt.createDomain(b.build());
  auto timeline = domain->instantiate("Timeline");
  auto door = domain->instantiate("Door");
  puzzletest::BoardLevel level(rt, timeline);
  // The step's clip is the door, but the level stands on the timeline, and it is the timeline's
  // label that is compared with zoom9 and moved to main2.
  engine::arms::PuzzleStep step(level, *door, "zoom9");
  const auto move = levels::firstTimeTo("puzzlesolved1", "main2", 50);

  timeline->goTo("main1");
  move(step);
  EXPECT_FALSE(level.save().flag("puzzlesolved1")) << "a copy on a scene moves nobody";

  timeline->goTo("zoom9");
  move(step);
  // The flag is set as soon as the step runs, before the 50 ms delay has passed.
  EXPECT_TRUE(level.save().flag("puzzlesolved1"));
  // After 40 ms the 50 ms delay is still running; the next 20 ms bring the total to 60, and the
  // move has happened.
  rt.advanceMs(40);
  EXPECT_EQ(timeline->currentLabel(), "zoom9");
  rt.advanceMs(20);
  EXPECT_EQ(timeline->currentLabel(), "main2");

  timeline->goTo("zoom9");
  move(step);
  rt.advanceMs(100);
  EXPECT_EQ(timeline->currentLabel(), "zoom9") << "the second end stays";

  // Clearing the flag makes this count as a first time again, so what holds the player on main1 is
  // the place being checked once more when the delay ends.
  level.save().set("puzzlesolved1", false);
  move(step);
  timeline->goTo("main1");
  rt.advanceMs(100);
  EXPECT_EQ(timeline->currentLabel(), "main1") << "a player gone before the delay is not sent on";
}

TEST(LevelMachines, AStepSetsItsFlagOnlyOnceItsConditionHolds) {
  StageClip c("zoom47");
  const auto end = levels::setWhenHolds("open1", "puzzlesolved37&puzzlesolved38");
  // One half of the condition is not enough. The first call leaves open1 clear and the step can
  // simply be run again later.
  c.level.save().set("puzzlesolved37");
  end(c.step);
  EXPECT_FALSE(c.level.save().flag("open1"));
  c.level.save().set("puzzlesolved38");
  end(c.step);
  EXPECT_TRUE(c.level.save().flag("open1"));
}

TEST(LevelMachines, ClueFirstRowsShowTheirHintUnderClueThenUnsolved) {
  EXPECT_EQ(levels::clueFirst(levels::lockAt(4, {1, 4}, "inervar1", 2, {3})).hintWhen,
            "inervar1&!puzzlesolved4");
  // With no clue the condition is the unsolved part alone, with no stray & in front of it.
  EXPECT_EQ(levels::clueFirst(levels::lockAt(37, {5, 1}, "", 42, {31})).hintWhen, "!puzzlesolved37");
  const auto taps = levels::clueFirst(levels::tapsAt(34, 6, "q1q2", "puzzlesolvedin6", 10, 17, {29}, {28}));
  EXPECT_EQ(taps.hintWhen, "puzzlesolvedin6&!puzzlesolved34");
  EXPECT_EQ(taps.useUp, (std::vector<int>{28}));
}

TEST(LevelMachines, APutClipReplacesItsEntryAndKeepsItsMachineOnTheCloseUp) {
  std::map<std::string, engine::arms::PuzzleClip> puzzles;
  // A lock is put in the old entry so that its absence afterwards shows nothing was carried over.
  puzzles["puz9"].lock.emplace();
  // Unlike puzAt, this takes the map key and the hint's full name as given; just the view is built
  // from the number 9.
  auto& p = levels::putClip(puzzles, "puz9", 9, "i5_hit", "mcHint_03", {4});
  EXPECT_EQ(&p, &puzzles.at("puz9"));
  EXPECT_EQ(p.view, "zoom9");
  EXPECT_EQ(p.solved, "i5_hit");
  EXPECT_EQ(p.hint, "mcHint_03");
  EXPECT_EQ(p.rewards, (std::vector<int>{4}));
  EXPECT_FALSE(p.lock) << "the row is the clip's whole entry";
  EXPECT_TRUE(p.machineCloseUpOnly);
}

TEST(LevelMachines, CluedRowsWaitForTheirClueAndNameTheirWheels) {
  // The button prefix comes first here and ends up in Curname, while the clue goes both into the
  // lock's cluestr and to the front of the hint condition.
  const auto lock = levels::cluedLockAt("n", 6, {4, 2, 5}, "inervar1", 2, {6}, {1, 2});
  EXPECT_EQ(lock.lock.vstr, "puzzlesolved6");
  EXPECT_EQ(lock.lock.Curname, "n");
  EXPECT_EQ(lock.lock.cluestr, "inervar1");
  EXPECT_EQ(lock.hint, "mcHint_02");
  EXPECT_EQ(lock.hintWhen, "inervar1&!puzzlesolved6");
  EXPECT_EQ(lock.useUp, (std::vector<int>{1, 2}));

  const auto taps = levels::cluedTapsAt("n", 11, 3, "n3n1", "puzzlesolved10", 10, 5, {8}, {15});
  EXPECT_EQ(taps.seq.buttons, (std::vector<std::string>{"n1", "n2", "n3"}));
  EXPECT_EQ(taps.seq.solved, "puzzlesolved11");
  EXPECT_EQ(taps.seq.clue, "puzzlesolved10");
  EXPECT_EQ(taps.hint, "mcHint_05");
  EXPECT_EQ(taps.hintWhen, "puzzlesolved10&!puzzlesolved11");
  EXPECT_EQ(taps.rewards, (std::vector<int>{8}));
  EXPECT_EQ(taps.useUp, (std::vector<int>{15}));
}

TEST(LevelMachines, SpotRowsShowTheirHintUnderTheClueAloneAndOpenByTheirMachine) {
  using Kind = engine::arms::CloseUpSpot::Kind;
  const auto lock = levels::lockSpotAt(76, {8, 2, 4, 6}, "inervar7", 25, {50}, {49}, "n");
  EXPECT_EQ(lock.n, 76);
  EXPECT_EQ(lock.kind, Kind::Lock);
  EXPECT_EQ(lock.solved, "puzzlesolved76");
  EXPECT_EQ(lock.lock.vstr, "puzzlesolved76");
  EXPECT_EQ(lock.lock.cluestr, "inervar7");
  EXPECT_EQ(lock.lock.Curname, "n");
  EXPECT_EQ(lock.hint, "mcHint_25");
  // The solved flag has no part in this condition, unlike the lockAt and cluedLockAt rows.
  EXPECT_EQ(lock.hintWhen, "inervar7");
  EXPECT_EQ(lock.rewards, (std::vector<int>{50}));
  EXPECT_EQ(lock.useUp, (std::vector<int>{49}));
  // Without a prefix argument the wheels fall back to q.
  EXPECT_EQ(levels::lockSpotAt(17, {5, 2}, "puzzlesolved27", 0, {13}).lock.Curname, "q");

  const auto taps = levels::tapsSpotAt(73, 4, "n3n4n2n4", "inervar8", 10, 23, {}, {53}, "n");
  EXPECT_EQ(taps.kind, Kind::Taps);
  EXPECT_EQ(taps.solved, "puzzlesolved73");
  EXPECT_EQ(taps.taps.buttons, (std::vector<std::string>{"n1", "n2", "n3", "n4"}));
  EXPECT_EQ(taps.taps.strs, "n3n4n2n4");
  EXPECT_EQ(taps.taps.solved, "puzzlesolved73");
  EXPECT_EQ(taps.taps.progressStep, 10);
  EXPECT_EQ(taps.hint, "mcHint_23");
  EXPECT_EQ(taps.hintWhen, "inervar8");
  EXPECT_EQ(taps.useUp, (std::vector<int>{53}));
  EXPECT_EQ(levels::tapsSpotAt(52, 8, "q2q3", "", 10, 0, {39}).hint, "");

  // The clip a spot becomes works its machine on the close-up only.
  const auto clip = engine::arms::spotClip(lock);
  // This has to be an ASSERT, since the next line dereferences the optional and must not run when
  // it is empty.
  ASSERT_TRUE(clip.lock);
  EXPECT_EQ(clip.lock->ansarr, (std::vector<int>{8, 2, 4, 6}));
  EXPECT_FALSE(clip.taps);
  // The spot's kind decides which machine the clip receives: the lock spot above leaves taps
  // empty, and this one fills it.
  EXPECT_TRUE(engine::arms::spotClip(taps).taps);
}

}  // namespace
