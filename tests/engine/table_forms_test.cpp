// The short forms level tables are written in: scene rows, captions by group, the code lock and
// press-in-order panel, skippable puzzles by their common fields.
#include "engine/views/table_forms.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/arms/machine_rows.h"
#include "engine/level_description.h"

namespace enginetest {
namespace {

TEST(TableForms, SceneRowsListEverySceneWithItsHidesInTableOrder) {
  using engine::hide;
  // The count 3 decides how many rows there are, and the table only fills them: scene 2 gets an
  // empty row, and with a count of 0 the entry for scene 1 is dropped without an error.
  const auto rows = engine::sceneRows(
      3, {{3, {hide("zoom9", "a")}}, {1, {engine::hideAll({"puz2", "zoom2"}, "b&c"), hide("zoom1", "d")}}});
  ASSERT_EQ(rows.size(), 3u) << "a scene without hides still has its row";
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].label, "main" + std::to_string(i + 1));
    EXPECT_EQ(rows[i].kind, engine::ViewKind::Scene);
  }
  // Hides are flattened across entries: "puz2" and "zoom2" share "b&c" from one hideAll, then
  // "zoom1" follows with "d" from the next entry.
  const auto& h = rows[0].hideWhen;
  ASSERT_EQ(h.size(), 3u);
  EXPECT_EQ(h[0].path, "puz2");
  EXPECT_EQ(h[1].path, "zoom2");
  EXPECT_EQ(h[1].when, "b&c") << "every path of an entry hides on its condition";
  EXPECT_EQ(h[2].path, "zoom1");
  EXPECT_EQ(h[2].when, "d");
  EXPECT_TRUE(rows[1].hideWhen.empty());
  ASSERT_EQ(rows[2].hideWhen.size(), 1u);
  EXPECT_EQ(rows[2].hideWhen[0].path, "zoom9");
  EXPECT_TRUE(engine::sceneRows(0, {{1, {hide("zoom1", "a")}}}).empty())
      << "hides of no listed scene make no row";
}

TEST(TableForms, HidesByCloseUpGoToTheirScenesWithTheItemLyingThereAndTheScenesCopy) {
  // Scene 1 owns close-ups 1 to 3 and scene 2 owns close-up 4. The groups alone decide which scene
  // a condition goes to.
  const std::map<int, std::vector<int>> groups = {{1, {1, 2, 3}}, {2, {4}}};
  const auto copy = [](int z) { return "puz" + std::to_string(z); };
  // The arguments are conditions by close-up, groups, the item lying in each close-up, the
  // close-ups each scene shows a copy of, and the copy's name. Close-up 1 with "c" gathers obj7,
  // zoom1 and puz1. Item 8 lies in close-up 2, which has no condition here, so obj8 appears
  // nowhere. Close-up 3 is listed as a copy under scene 2 but belongs to scene 1, so puz3 is not
  // added.
  const auto hides = engine::hidesByCloseUp({{3, "a"}, {4, "b"}, {1, "c"}}, groups, {{1, 7}, {2, 8}},
                                            {{1, {1}}, {2, {3}}}, copy);
  ASSERT_EQ(hides.size(), 2u);
  const auto& one = hides.at(1);
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one[0].paths, (std::vector<std::string>{"zoom3"}))
      << "a copy listed for another scene is not this scene's";
  EXPECT_EQ(one[0].when, "a");
  EXPECT_EQ(one[1].paths, (std::vector<std::string>{"obj7", "zoom1", "puz1"})) << "table order kept";
  EXPECT_EQ(one[1].when, "c");
  EXPECT_EQ(hides.at(2)[0].paths, (std::vector<std::string>{"zoom4"}));
  // A condition for a close-up that no group holds throws instead of being dropped, so a mistyped
  // number shows up at once. The items, the copies and their naming may be left out of the call.
  EXPECT_THROW(engine::hidesByCloseUp({{9, "a"}}, groups), std::out_of_range);
}

TEST(TableForms, HidesByCloseUpCanListTheCloseUpBeforeItsItems) {
  // Close-up 2 has two items, which shows that one close-up may hold several. CloseUpFirst moves
  // only zoom2 ahead of them. In the default order the items come before the close-up, as obj7
  // does before zoom1 in the test above.
  const auto hides = engine::hidesByCloseUp(
      {{2, "a"}, {1, "b"}}, {{1, {1, 2}}}, {{2, 5}, {2, 6}, {1, 7}}, {{1, {2}}},
      [](int z) { return "puz" + std::to_string(z); }, engine::LyingOrder::CloseUpFirst);
  const auto& one = hides.at(1);
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one[0].paths, (std::vector<std::string>{"zoom2", "obj5", "obj6", "puz2"}))
      << "the items keep their order after the close-up, the copy stays last";
  // Only close-up 2 is listed as a copy in scene 1, so the entry for close-up 1 ends with its
  // item.
  EXPECT_EQ(one[1].paths, (std::vector<std::string>{"zoom1", "obj7"}));
}

TEST(TableForms, ACloseUpReturnsToTheSceneOfItsGroup) {
  // The lookup runs from close-up back to scene: 12 is found in group 1 and gives "main1", 2 in
  // group 4 and gives "main4". A label that matches no close-up, or is of another kind, gives an
  // empty string.
  const std::map<int, std::vector<int>> groups = {{1, {1, 12}}, {4, {2}}};
  EXPECT_EQ(engine::sceneOf(groups, "zoom12"), "main1");
  EXPECT_EQ(engine::sceneOf(groups, "zoom2"), "main4");
  EXPECT_EQ(engine::sceneOf(groups, "zoom3"), "");
  EXPECT_EQ(engine::sceneOf(groups, "zoom1x"), "") << "the whole label is compared";
  EXPECT_EQ(engine::sceneOf(groups, "iner1"), "");
  EXPECT_EQ(engine::numbers(3, 5), (std::vector<int>{3, 4, 5}));
  // An end below the start gives an empty list, not one counted downwards.
  EXPECT_TRUE(engine::numbers(2, 1).empty());
}

TEST(TableForms, ItemRowsAreItemViewsSettingTheirFlagsOnEverySight) {
  // Each pair is an item number and a flag. Item 3 appears twice and collects both flags in table
  // order, while item 2 has no pair and still gets its row.
  const auto rows = engine::itemRows(3, {{1, "puzzlesolved91"}, {3, "a"}, {3, "b"}});
  ASSERT_EQ(rows.size(), 3u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].label, "iner" + std::to_string(i + 1));
    EXPECT_EQ(rows[i].kind, engine::ViewKind::Item);
  }
  ASSERT_EQ(rows[0].sets.size(), 1u);
  EXPECT_EQ(rows[0].sets[0].flag, "puzzlesolved91");
  // An empty condition means the flag is set without any test.
  EXPECT_TRUE(rows[0].sets[0].when.empty()) << "set at every sight";
  EXPECT_TRUE(rows[1].sets.empty());
  ASSERT_EQ(rows[2].sets.size(), 2u);
  EXPECT_EQ(rows[2].sets[1].flag, "b");
}

TEST(TableForms, ASocketTargetWaitsAndPlaysWhereItsRowSays) {
  // The two places are given in different ways: atLabel fills the label of the waiting place,
  // atFrame the frame number of the playing place. The sockets stay empty for the caller to add.
  const auto t =
      engine::socketTarget("zoom16", "puzz16", "i8_hit1", engine::atLabel("a1"), engine::atFrame(3));
  EXPECT_EQ(t.view, "zoom16");
  EXPECT_EQ(t.target, "puzz16");
  EXPECT_EQ(t.solvedFlag, "i8_hit1");
  EXPECT_EQ(t.waitAt.label, "a1");
  EXPECT_EQ(t.playFrom.frame, 3);
  EXPECT_TRUE(t.sockets.empty());
}

TEST(TableForms, ASetIsCompleteOnceEverySocketIsFilled) {
  // allFilled joins the flags of the sockets the target holds at the moment of the call. After the
  // resize to one socket the result shrinks to "i7_hit", so ask for it only once the sockets are
  // final.
  auto t = engine::itemSockets("zoom12", "puz12", {7, 8, 14});
  EXPECT_EQ(engine::allFilled(t), "i7_hit&i8_hit&i14_hit");
  t.sockets.resize(1);
  EXPECT_EQ(engine::allFilled(t), "i7_hit");
}

TEST(TableForms, APartShownWhileItsFlagIsSetIsHiddenWhileItIsNot) {
  engine::ViewRow r;
  // Each call appends a pair to the row: a show on the condition and a hide on the same condition
  // with "!" in front. Earlier pairs stay, so one row can take several parts.
  engine::showWhile(r, "i1", "obj_taken3");
  engine::showWhile(r, "i2", "i5_hit");
  ASSERT_EQ(r.showWhen.size(), 2u);
  ASSERT_EQ(r.hideWhen.size(), 2u);
  EXPECT_EQ(r.showWhen[1].path, "i2");
  EXPECT_EQ(r.showWhen[1].when, "i5_hit");
  EXPECT_EQ(r.hideWhen[0].path, "i1");
  EXPECT_EQ(r.hideWhen[0].when, "!obj_taken3");
}

TEST(TableForms, CaptionsByGroupFillEveryFrameNamedAndNoOther) {
  // The list has one more string than the count, so that frame n is found at index n and index 0
  // stays blank. With 5 frames that makes six strings, and frames 2 and 5, which no group names,
  // are blank too.
  const auto c = engine::captionsByGroup(5, {{{1, 4}, "Coin"}, {{3}, "Key"}});
  EXPECT_EQ(c, (std::vector<std::string>{"", "Coin", "", "Key", "Coin", ""}));
  EXPECT_THROW(engine::captionsByGroup(3, {{{4}, "Coin"}}), std::out_of_range);
  // Frame 0 is refused although index 0 exists in the list, so the valid range is 1 to the count
  // and not simply the bounds of the vector.
  EXPECT_THROW(engine::captionsByGroup(3, {{{0}, "Coin"}}), std::out_of_range);
}

TEST(TableForms, SocketsOfABoardTakeTheirOwnItemOrAnyInTheirOrder) {
  auto flag = [](int item) { return "i" + std::to_string(item) + "_hit"; };
  // The flag is built from the item number but the clip from the position in the list: item 3
  // stands second, so it gets "i3_hit" and "h2".
  const auto own = engine::socketsOf({7, 3}, false, flag, "h");
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0].items, std::vector<int>{7});
  EXPECT_EQ(own[1].items, std::vector<int>{3}) << "socket k takes item k";
  EXPECT_EQ(own[1].flag, "i3_hit");
  EXPECT_EQ(own[1].clip, "h2");
  // With the second argument true the sockets' own item lists stay empty, which means no
  // restriction at the socket. Order, flags and clip numbering are the same as before.
  const auto any = engine::socketsOf({7, 3}, true, flag, "i");
  ASSERT_EQ(any.size(), 2u);
  EXPECT_TRUE(any[0].items.empty()) << "an open socket takes any item of its target";
  EXPECT_EQ(any[0].flag, "i7_hit") << "and is still named after its item";
  EXPECT_EQ(any[1].clip, "i2");
}

TEST(TableForms, ItemSocketsTakeTheirOwnItemOrAnyOfTheGivenOnes) {
  const auto own = engine::itemSockets("zoom4", "puz4", {7, 3});
  ASSERT_EQ(own.sockets.size(), 2u);
  EXPECT_EQ(own.sockets[0].flag, "i7_hit");
  EXPECT_EQ(own.sockets[1].clip, "h2");
  EXPECT_EQ(own.sockets[1].items, (std::vector<int>{3})) << "each socket takes its own item";
  EXPECT_TRUE(own.items.empty());
  EXPECT_TRUE(own.copiesByName && own.lockInput && own.animated);
  // The last list goes to the target as a whole, not to its sockets. It may hold more items than
  // there are sockets: here 4 is accepted although no socket is named after it.
  const auto any = engine::itemSockets("zoom5", "puz5", {2, 9}, {2, 9, 4});
  EXPECT_TRUE(any.sockets[0].items.empty()) << "a shared socket names no item of its own";
  EXPECT_EQ(any.sockets[1].flag, "i9_hit") << "the flag still names its item";
  EXPECT_EQ(any.items, (std::vector<int>{2, 9, 4}));
}

TEST(TableForms, APanelHasOneButtonPerCountAndItsAnswerAsWritten) {
  // Button names are a prefix and a number counted from 1, "q" unless the last argument says
  // otherwise. The answer is kept as one string of joined names, so it must be written with the
  // same prefix as the buttons.
  const auto taps = engine::arms::tapPanel(3, "q2q3", "clue7", "open7", 5);
  EXPECT_EQ(taps.buttons, (std::vector<std::string>{"q1", "q2", "q3"}));
  EXPECT_EQ(taps.strs, "q2q3");
  EXPECT_EQ(taps.clue, "clue7");
  EXPECT_EQ(taps.solved, "open7");
  EXPECT_EQ(taps.progress, "loadMc");
  EXPECT_EQ(taps.progressStep, 5);
  EXPECT_EQ(engine::arms::tapPanel(2, "n2n1", "c", "s", 10, "n").buttons,
            (std::vector<std::string>{"n1", "n2"}))
      << "a panel whose buttons the level names otherwise";
}

TEST(TableForms, CloseUpMachineRowsGiveTheTableTheirHintsAndFrames) {
  engine::CloseUpTable t;
  // Locks come first and tap panels second, and the table lists its machines in that order. The
  // solved flag is not repeated in the row: it is taken from the lock or panel inside, which gives
  // "open3" and "open4".
  t.addMachines(
      {{.n = 3, .lock = engine::arms::codeLock("open3", {1, 2}), .hint = "h3", .hintWhen = "c3"}},
      {{.n = 4, .seq = engine::arms::tapPanel(2, "q1q2", "c4", "open4"), .hint = "h4", .hintWhen = "c4"}});
  ASSERT_EQ(t.machines.size(), 2u);
  using Kind = engine::CloseUpMachine::Kind;
  EXPECT_EQ(t.machines[0].zoom, 3);
  EXPECT_EQ(t.machines[0].kind, Kind::Lock);
  EXPECT_EQ(t.machines[0].solved, "open3");
  EXPECT_EQ(t.machines[0].hint, "h3");
  EXPECT_EQ(t.machines[0].hintWhen, "c3");
  EXPECT_EQ(t.machines[1].zoom, 4);
  EXPECT_EQ(t.machines[1].kind, Kind::Taps);
  EXPECT_EQ(t.machines[1].solved, "open4");
  EXPECT_EQ(t.machines[1].hintWhen, "c4");
}

TEST(TableForms, AddedSkippablesAreFoundByTheirPanelNumber) {
  engine::LevelSpec spec;
  // addSkippable hands back the stored puzzle, so a field set on the result is seen by later
  // lookups, as dormantUntil is below. Panel 2 is added before panel 1 to show that skippable()
  // goes by number and not by position.
  spec.addSkippable(2, "zoom9", "puz9", "done9", "main2", 4).dormantUntil = "clue9";
  spec.addSkippable(1, "zoom8", "puz8", "done8", "main1", 3);
  const auto& p = spec.skippable(2);
  EXPECT_EQ(p.view, "zoom9");
  EXPECT_EQ(p.clip, "puz9");
  EXPECT_EQ(p.solved, "done9");
  EXPECT_EQ(p.destination, "main2");
  EXPECT_EQ(p.video, 4);
  EXPECT_EQ(p.dormantUntil, "clue9");
  EXPECT_EQ(spec.skippable(1).video, 3);
}

}  // namespace
}  // namespace enginetest
