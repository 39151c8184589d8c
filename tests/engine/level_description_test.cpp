// A level as one description: the engine applies every table of it in one call, a level without a
// class plays from it alone, and a class hangs its hooks on the rows by name.
#include "engine/level_description.h"

#include <functional>
#include <set>
#include <stdexcept>

#include "engine_harness.h"

namespace enginetest {
namespace {

using engine::ViewKind;

// The fixture level as a description: the fixture's buttons lead by the navigation's extras.
engine::LevelSpec fixtureSpec() {
  engine::LevelSpec s;
  s.options = FixtureLevel::defaults();
  // Just the forward ways are listed. The fixture's closeBtn and downbtn2 are left out, so when a
  // test uses them the engine's own navigation has to answer.
  static const std::pair<const char*, const char*> ways[] = {
      {"toMain2", "main2"}, {"toMain1", "main1"}, {"toZoom1", "zoom1"}, {"toIner1", "iner1"}};
  for (const auto& [name, to] : ways) s.nav.extras.push_back({.name = name, .to = to});
  engine::ViewRow main1{.label = "main1", .kind = ViewKind::Scene};
  // obj1 is hidden on main1 once seen2 is set, and arriving on main2 sets it. A walk from main1 to
  // main2 and back therefore shows both states.
  main1.hideWhen.push_back({"obj1", "seen2"});
  engine::ViewRow main2{.label = "main2", .kind = ViewKind::Scene};
  main2.sets.push_back({"seen2", ""});
  // The back scene is main2 on purpose different from FixtureLevel, whose downbtn2 leads to main1,
  // so landing on main2 proves that this row was used.
  engine::ViewRow zoom1{.label = "zoom1", .kind = ViewKind::Zoom, .back = "main2"};
  s.views = {main1, main2, zoom1};
  // Bare labels have a kind but no entry row: they can carry a handler, while looking them up as a
  // view row throws.
  s.labels = {{"iner1", ViewKind::Item}, {"intro", ViewKind::Story}};
  return s;
}

TEST(LevelSpec, AStepAfterEachTranslatedViewRunsAfterItsOwnHandlerOnThoseViewsAlone) {
  auto spec = fixtureSpec();
  std::string ran;
  spec.handler("iner1") = [&ran] { ran += "own "; };
  // The views that count as translated are those named in this table, so it is filled before the
  // step is added. zoom1 has no handler of its own and main1 is left out, which gives the two
  // contrasting cases.
  spec.language = {{"iner1", {"txt"}}, {"zoom1", {"txt"}}};
  spec.afterEachTranslatedView([&ran] { ran += "step "; });
  spec.handler("iner1")();
  EXPECT_EQ(ran, "own step ");
  ran.clear();
  spec.handler("zoom1")();
  EXPECT_EQ(ran, "step ");
  // A label outside the language table keeps an empty handler, which tests as false; calling it
  // would throw.
  EXPECT_FALSE(spec.handler("main1"));
}

// Steps added on arrival run after what was set there before them, in the order added, on a row's
// label and on a bare label alike; a label the description lacks is the level's fault.
TEST(LevelSpec, StepsAddedOnArrivalRunAfterTheHandlerInTheOrderAdded) {
  auto spec = fixtureSpec();
  std::string ran;
  spec.handler("main1") = [&ran] { ran += "own "; };
  spec.afterArrival("main1", [&ran] { ran += "first "; });
  spec.afterArrival("main1", [&ran] { ran += "second "; });
  spec.afterArrival("iner1", [&ran] { ran += "bare "; });
  // The handlers are called straight from the description, with no level built, so the chaining
  // must already be in place there.
  spec.handler("main1")();
  spec.handler("iner1")();
  EXPECT_EQ(ran, "own first second bare ");
  EXPECT_THROW(spec.afterArrival("main9", [] {}), std::out_of_range);
}

TEST_F(EngineTest, ALevelWithoutAClassPlaysFromItsDescription) {
  auto spec = fixtureSpec();
  int looks = 0;
  spec.handler("iner1") = [&looks] { ++looks; };
  // A story on the label comes first; the label's own handler still runs after it.
  spec.stories.push_back({.label = "iner1"});
  // The host takes ownership below, so the plain pointer is kept to look at the level afterwards;
  // it is valid as long as the host holds the level.
  auto lvl = std::make_unique<engine::Agamecontainer>(std::move(spec));
  auto* level = lvl.get();
  // Entry rows come first and bare labels after them, each group in the order of its table.
  EXPECT_EQ(level->tableLabels(), (std::vector<std::string>{"main1", "main2", "zoom1", "iner1", "intro"}));
  host->host(std::move(lvl));
  ASSERT_NO_FATAL_FAILURE(newGameToFirstScene());
  ASSERT_EQ(label(), "main1");
  // The flag seen2 is not set yet, so the condition on main1's row leaves the clip showing.
  EXPECT_TRUE(tl().child("obj1")->visible());
  ASSERT_TRUE(tap("toMain2"));
  ASSERT_EQ(label(), "main2");
  EXPECT_TRUE(level->sharedobj.flag("seen2")) << "the row's flag is set on arrival";
  ASSERT_TRUE(tap("toMain1"));
  EXPECT_FALSE(tl().child("obj1")->visible()) << "the row hides what its condition says";
  ASSERT_TRUE(tap("toZoom1"));
  // A close-up records itself as the resume point. The item view opened next must leave this value
  // alone.
  EXPECT_EQ(level->sharedobj.labelname(), "zoom1");
  ASSERT_TRUE(tap("toIner1"));
  ASSERT_EQ(label(), "iner1");
  // One visit gives exactly one call, even though a story row stands on the same label as the
  // handler.
  EXPECT_EQ(looks, 1);
  EXPECT_EQ(level->sharedobj.labelname(), "zoom1") << "an item view records no resume point";
  ASSERT_TRUE(tap("closeBtn"));
  ASSERT_TRUE(tap("toZoom1"));
  ASSERT_TRUE(tap("downbtn2"));
  EXPECT_EQ(label(), "main2") << "the close-up's row names its back scene";
}

// Every table reaches its machine, whatever the order they are applied in needs.
TEST(LevelSpec, ApplyHandsEveryTableToTheEngine) {
  // Fills the tables with small, recognisable entries and builds a level from them without hosting
  // it, so the checks concern what the constructor hands over, not how a view plays.
  auto spec = fixtureSpec();
  spec.strip.captions = {"", "Gem"};
  spec.drops = {engine::objecthitRule("zoom1", 1, "i1_hit", "puz1", "a1", "a1")};
  spec.sockets.push_back(
      {.view = "zoom1", .target = "puz1", .sockets = engine::numberedSockets({1, 2}, "s")});
  spec.examine = {{1, "iner1", ""}};
  spec.reconsume = {{"i1_hit", 1}};
  spec.reconsumeOnClose = true;
  spec.nav.lastScene = 2;
  // The challenge row names views, while movePuzzle and timedPuzzle further down name skippables
  // by their k. Both have to be given for the hooks checked below.
  engine::ChallengeRow row;
  row.timedView = "zoom1";
  row.moveView = "zoom2";
  spec.challenge = row;
  spec.rewardKey = [](int k) { return "obj" + std::to_string(k) + "_taken"; };
  spec.puzzles["puz1"] = {.view = "zoom1", .solved = "puzzlesolved1"};
  spec.gates["gate1"] = {.view = "zoom1", .puzzle = "zoom2", .solved = "puzzlesolved2", .gate = "g1"};
  spec.doors.push_back({.view = "main2", .clip = "door"});
  // Puzzle 1 belongs to no challenge and is the control case; 2 becomes the move puzzle and 3 the
  // timed one.
  spec.skippables = {{.k = 1, .view = "zoom1"}, {.k = 2, .view = "zoom2"}, {.k = 3, .view = "zoom3"}};
  spec.movePuzzle = 2;
  spec.timedPuzzle = 3;
  // The trap is looked up by its failures key, so the starting 7 lives are read back through fail9
  // and not through lives9.
  spec.traps.push_back({.view = "main2", .lives = "lives9", .startLives = 7, .failures = "fail9"});
  spec.language = {{"main2", {"sign", "board.sign"}}};
  spec.languageRows = {{"main2", {"board.page", "board", 2}},
                       {"main1", {.path = "card.text", .whileClip = "card", .onFrame = 2}}};
  spec.locksTestWithoutButton = false;

  // The description is moved into the level, so from here on the checks read the level and no
  // longer touch spec.
  engine::Agamecontainer level(std::move(spec));
  const auto& v = level.views();
  EXPECT_EQ(v.strip.options.captions.size(), 2u);
  EXPECT_EQ(v.drops.rules.size(), 1u);
  EXPECT_EQ(v.drops.sockets.size(), 1u);
  EXPECT_EQ(v.examine.size(), 1u);
  EXPECT_EQ(v.reconsume.size(), 1u);
  EXPECT_TRUE(v.reconsumeOnClose);
  EXPECT_EQ(v.nav.options.lastScene, 2);
  // The four forward ways from fixtureSpec are still there beside the settings added in this test.
  EXPECT_EQ(v.nav.options.extras.size(), 4u);
  // The row names its close-ups to the navigation, which the description's own options must not undo.
  EXPECT_EQ(v.nav.options.challengeViews, (std::vector<std::string>{"zoom1", "zoom2"}));
  EXPECT_EQ(level.challenges().row().timedView, "zoom1");
  auto& arms = level.arms();
  EXPECT_EQ(arms.puzzles.rewardKey(4), "obj4_taken");
  EXPECT_NE(arms.puzzles.row("puz1"), nullptr);
  EXPECT_EQ(arms.puzzles.gates().count("gate1"), 1u);
  EXPECT_EQ(arms.doors.doors().size(), 1u);
  ASSERT_NE(arms.skip.puzzle(1), nullptr);
  // Neither hook may be set, as the or makes the check fail if even one is. The two checks after
  // it use an and, so there both hooks are required.
  EXPECT_FALSE(arms.skip.puzzle(1)->onBoardMove || arms.skip.puzzle(1)->onWin);
  EXPECT_TRUE(arms.skip.puzzle(2)->onBoardMove && arms.skip.puzzle(2)->onWin) << "the move challenge counts";
  EXPECT_TRUE(arms.skip.puzzle(3)->onConfirm && arms.skip.puzzle(3)->onWin) << "the timed challenge stops";
  EXPECT_EQ(arms.traps.lives("fail9"), 7);
  // main2 collects rows from both tables: sign and board.sign from the plain paths, plus the
  // board.page row, which makes three.
  EXPECT_EQ(arms.language.rowCount("main2"), 3u);
  EXPECT_FALSE(arms.locks.testWithoutButton);
  EXPECT_EQ(arms.language.rowCount("main1"), 1u) << "a row that applies on a page of another clip";
  EXPECT_EQ(level.options().slotCount, 34);
  // The slot count given in the options also becomes the level's starting item count, before any
  // host is attached.
  EXPECT_EQ(level.inventaryitemcount, 34);
  EXPECT_EQ(level.currentlabel, "main1");
}

TEST(LevelSpec, AHookOnARowTheSpecLacksIsRefused) {
  auto spec = fixtureSpec();
  // Empty rows are enough here, since the lookups go by key, k, failures name or label and do not
  // look at the rest of the row.
  spec.puzzles["puz1"] = {};
  spec.skippables = {{.k = 1}};
  spec.traps.push_back({.failures = "gtrapcount1"});
  spec.stories.push_back({.label = "promo"});
  EXPECT_NO_THROW(spec.handler("zoom1"));
  EXPECT_NO_THROW(spec.handler("iner1"));
  EXPECT_NO_THROW(spec.puzzle("puz1"));
  EXPECT_NO_THROW(spec.skippable(1));
  EXPECT_NO_THROW(spec.trap("gtrapcount1"));
  // Comparing addresses shows that the lookup returns the stored row and not a copy, so a hook set
  // through it stays in the description.
  EXPECT_EQ(&spec.story("promo"), &spec.stories.front());
  EXPECT_THROW(spec.handler("zoom9"), std::out_of_range);
  EXPECT_THROW(spec.view("iner1"), std::out_of_range) << "a bare label has no entry row";
  EXPECT_THROW(spec.puzzle("puz2"), std::out_of_range);
  // puz1 is a puzzle but not a gate: each lookup searches its own table, and a name known
  // elsewhere does not help.
  EXPECT_THROW(spec.gate("puz1"), std::out_of_range);
  EXPECT_THROW(spec.skippable(2), std::out_of_range);
  EXPECT_THROW(spec.trap("gtrapcount2"), std::out_of_range);
  EXPECT_THROW(spec.story("main11"), std::out_of_range);
}

TEST(LevelSpec, CloseUpRowsFromThePerZoomTables) {
  engine::arms::CodeLock lock;
  lock.vstr = "puzzlesolved2";
  lock.cluestr = "clue2";
  engine::arms::TapSequence taps;
  taps.solved = "puzzlesolved3";
  taps.clue = "clue3";
  engine::CloseUpTable t;
  // Deliberately unsorted: the rows must follow this order, so rows[0] is zoom3, rows[1] is zoom1
  // and rows[2] is zoom2.
  t.zooms = {3, 1, 2};
  t.back = [](const std::string& label) { return label == "zoom1" ? "main1" : "main2"; };
  // Each pair is a close-up and an item lying in it. Items 7 and 9 lie in zoom1, with 8 in zoom2
  // between them, so gathering by close-up has to skip an entry and still keep the order.
  t.lying = {{1, 7}, {2, 8}, {1, 9}};
  t.taken = [](int k) { return "obj" + std::to_string(k) + "_taken"; };
  t.machines = {
      engine::CloseUpMachine::lock(2, lock, "mcHint_02"),
      engine::CloseUpMachine::taps(3, taps, ""),
      {.zoom = 1, .kind = engine::CloseUpMachine::Kind::Plain, .hint = "mcHint_01", .hintWhen = "!i1_hit"}};
  t.seen = {{1, "puzzlesolved1"}};
  const auto rows = engine::closeUpRows(t);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].label, "zoom3");
  EXPECT_EQ(rows[1].label, "zoom1");
  for (const auto& r : rows) EXPECT_EQ(r.kind, ViewKind::Zoom) << r.label;
  EXPECT_EQ(rows[1].back, "main1");
  EXPECT_EQ(rows[2].back, "main2");

  const auto& z1 = rows[1];
  ASSERT_EQ(z1.sets.size(), 1u);
  // The seen pair for zoom1 becomes a flag set on arrival there.
  EXPECT_EQ(z1.sets[0].flag, "puzzlesolved1");
  ASSERT_EQ(z1.pickUps.size(), 2u) << "both items lying on zoom1, in table order";
  EXPECT_EQ(z1.pickUps[0].path, "obj7");
  EXPECT_EQ(z1.pickUps[1].item, 9);
  EXPECT_EQ(z1.pickUps[1].flag, "obj9_taken");
  ASSERT_EQ(z1.hints.size(), 1u);
  // A plain machine passes its own hint condition on unchanged, while the lock's condition below
  // is put together from its flags.
  EXPECT_EQ(z1.hints[0].when, "!i1_hit");
  EXPECT_TRUE(z1.frames.empty()) << "a plain clip moves no frame";

  const auto& z2 = rows[2];
  ASSERT_EQ(z2.hints.size(), 1u);
  EXPECT_EQ(z2.hints[0].path, "mcHint_02");
  // Built from the lock's clue and solved flags: the hint shows once clue2 is set and goes away
  // when puzzlesolved2 is.
  EXPECT_EQ(z2.hints[0].when, "clue2&!puzzlesolved2");
  ASSERT_EQ(z2.frames.size(), 1u);
  EXPECT_EQ(z2.frames[0].path, "lock1");
  EXPECT_EQ(z2.frames[0].when, "puzzlesolved2");
  EXPECT_EQ(z2.frames[0].ifSet.frame, 2);

  const auto& z3 = rows[0];
  EXPECT_TRUE(z3.hints.empty()) << "a machine without a hint button shows none";
  ASSERT_EQ(z3.frames.size(), 1u);
  EXPECT_EQ(z3.frames[0].path, "loadMc");
  // A solved tap sequence stands on its clip's last frame and an unsolved one on frame 1; the lock
  // above goes to frame 2 instead.
  EXPECT_EQ(z3.frames[0].ifSet.frame, engine::At::LAST);
  EXPECT_EQ(z3.frames[0].otherwise.frame, 1);

  // Levels whose unsolved panels keep their frame, and whose items stand under another name.
  t.tapsOtherwise = {};
  // The path is made from the close-up's number alone, so item 7 in zoom1 is now found at puz1
  // where the default naming gave obj7.
  t.itemPath = [](int z, int) { return "puz" + std::to_string(z); };
  // The table is translated afresh, as the rows built earlier do not follow later changes to it.
  const auto other = engine::closeUpRows(t);
  EXPECT_TRUE(other[0].frames[0].otherwise.empty());
  EXPECT_EQ(other[1].pickUps[0].path, "puz1");
}

// What a close-up draws lying on its neighbours shows while each item lies, by its own flag; a spot
// into the close-up the items lie in stays while any of those it covers there lies.
TEST(LevelSpec, WhatLiesBesideShowsTillEachItemIsTaken) {
  // In drawn, a pair is the close-up that shows the picture and the item shown; in lying, it is
  // the close-up that really holds the item. Item 7 lies in zoom1 but is drawn on both zoom3 and
  // zoom2.
  engine::LyingBeside b{.drawn = {{3, 7}, {2, 7}, {3, 9}, {3, 8}},
                        .lying = {{1, 7}, {2, 8}, {1, 9}},
                        .taken = [](int k) { return "obj" + std::to_string(k) + "_taken"; }};
  using Shown = std::vector<std::pair<std::string, bool>>;
  struct Case {
    std::set<std::string> set;
    int zoom;
    bool spots;
    Shown shown;
  };
  // With item 7 taken, the spot to zoom1 stays, because item 9 still lies there; with 7 and 9
  // taken it goes, while the spot to zoom2 stays for item 8. Entries follow the order of drawn, so
  // 9 comes before 8, and the spots come after the items.
  const Case cases[] = {
      {{}, 3, false, {{"nb_obj7", true}, {"nb_obj9", true}, {"nb_obj8", true}}},
      {{"obj7_taken"}, 3, false, {{"nb_obj7", false}, {"nb_obj9", true}, {"nb_obj8", true}}},
      {{"obj7_taken"}, 2, false, {{"nb_obj7", false}}},
      {{}, 1, false, {}},
      {{"obj7_taken"},
       3,
       true,
       {{"obj7", false}, {"obj9", true}, {"obj8", true}, {"zoom1", true}, {"zoom2", true}}},
      {{"obj7_taken", "obj9_taken"},
       3,
       true,
       {{"obj7", false}, {"obj9", false}, {"obj8", true}, {"zoom1", false}, {"zoom2", true}}},
  };
  for (const auto& c : cases) {
    b.spots = c.spots;
    // One object serves all the cases, so the path function is set or cleared each time; left over
    // from a case with spots, it would replace the default nb_obj names.
    b.path =
        c.spots ? std::function<std::string(int)>([](int k) { return "obj" + std::to_string(k); }) : nullptr;
    EXPECT_EQ(b.shown(c.zoom, [&c](const std::string& f) { return c.set.count(f) > 0; }), c.shown)
        << "zoom" << c.zoom << " with " << c.set.size() << " taken, spots " << c.spots;
  }
}

TEST(LevelSpec, ARowIsFoundByItsLabel) {
  std::vector<engine::ViewRow> rows = {{.label = "zoom2"}, {.label = "zoom1"}};
  // The lookup returns a reference into the vector, so the assignment must show in rows[1] and
  // leave rows[0] untouched. An unknown label throws and does not add a row.
  engine::rowOf(rows, "zoom1").back = "main1";
  EXPECT_EQ(rows[1].back, "main1");
  EXPECT_TRUE(rows[0].back.empty());
  EXPECT_THROW(engine::rowOf(rows, "zoom3"), std::out_of_range);
}

}  // namespace
}  // namespace enginetest
