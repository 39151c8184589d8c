// The kit's pieces clip and row: the pieces taken show, the whole once all are, and its flag as
// asked.
#include "levels/kit_assembly.h"

#include <gtest/gtest.h>

#include "engine_puzzles/board_level.h"
#include "platform/core/runtime.h"
#include "platform/package/package_builder.h"

namespace {

// One clip is started twice, first with one item taken and then with both, and the whole sequence
// runs for each value of `setAtWhole`, so the two passes differ only in when the solved flag is
// set.
TEST(KitAssembly, ThePiecesTakenShowAndAllOfThemMakeTheWhole) {
  platform::PackageBuilder b("pieces");
  b.symbol("Piece").art(platform::ShapeDef{});
  // Three frames keep the start (1) apart from the whole (3); with autoplay off, a frame change
  // can only come from the step.
  auto& tablet = b.symbol("Tablet").frames(3).autoplay(false);
  for (const char* s : {"s1", "s2"}) tablet.place(s, "Piece");
  platform::Runtime rt;
  auto domain = rt.createDomain(b.build());
  for (bool setAtWhole : {false, true}) {
    SCOPED_TRACE(setAtWhole ? "set at the whole" : "set at the end only");
    std::map<std::string, engine::arms::PuzzleClip> puzzles;
    // A lock is put on the entry beforehand so that the check below can tell a replaced entry from
    // one merely added to.
    puzzles["stone"].lock.emplace();
    auto& p = levels::putPiecesClip(puzzles, "stone", "iner5", "puzzlesolved95", {22, 44}, setAtWhole);
    EXPECT_EQ(&p, &puzzles.at("stone"));
    EXPECT_EQ(p.view, "iner5");
    EXPECT_EQ(p.solved, "puzzlesolved95");
    EXPECT_EQ(p.finish.sets, "puzzlesolved95");
    EXPECT_FALSE(p.lock) << "the row is the clip's whole entry";

    auto clip = domain->instantiate("Tablet");
    puzzletest::BoardLevel level(rt, clip);
    engine::arms::PuzzleStep step(level, *clip, "iner5");
    // Taking the later piece first shows that items pair with children by position: 44 is second
    // in {22, 44}, so it shows s2, not the first free child.
    level.save().set("obj44_taken");
    p.start(step);
    EXPECT_FALSE(clip->child("s1")->visible()) << "the first piece is not taken";
    EXPECT_TRUE(clip->child("s2")->visible()) << "the second is";
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(level.save().flag("puzzlesolved95"));

    level.save().set("obj22_taken");
    p.start(step);
    EXPECT_TRUE(clip->child("s1")->visible());
    EXPECT_EQ(clip->currentFrame(), 3) << "all taken: the whole, on the last frame";
    // With `setAtWhole` false the whole is on view but the flag stays unset, though `finish.sets`
    // names it.
    EXPECT_EQ(level.save().flag("puzzlesolved95"), setAtWhole);
  }
}

// On the row, piece k shows while its flag is set, and only then; the whole's flag waits for all
// of them.
TEST(KitAssembly, TheRowShowsEachPieceByItsFlagAndSetsTheWholeOnceAll) {
  engine::ViewRow row{.label = "iner5"};
  // The path is a prefix numbered from 1, so "clue5.a" gives clue5.a1 and clue5.a2; the flags are
  // used exactly as passed.
  levels::showPieces(row, "clue5.a", {"obj_taken58", "obj_taken69a"}, "inervar5");
  ASSERT_EQ(row.showWhen.size(), 2u);
  EXPECT_EQ(row.showWhen[0].path, "clue5.a1");
  EXPECT_EQ(row.showWhen[0].when, "obj_taken58");
  EXPECT_EQ(row.showWhen[1].path, "clue5.a2");
  EXPECT_EQ(row.showWhen[1].when, "obj_taken69a");
  ASSERT_EQ(row.hideWhen.size(), 2u);
  EXPECT_EQ(row.hideWhen[1].when, "!obj_taken69a") << "a piece not taken stays out of sight";
  ASSERT_EQ(row.sets.size(), 1u);
  EXPECT_EQ(row.sets[0].flag, "inervar5");
  // The piece flags are joined with "&", so one missing piece holds the whole's flag back.
  EXPECT_EQ(row.sets[0].when, "obj_taken58&obj_taken69a");

  engine::ViewRow sticks;
  levels::showPieces(sticks, "q", {"obj1_taken"});
  EXPECT_EQ(sticks.showWhen.size(), 1u);
  EXPECT_TRUE(sticks.sets.empty()) << "no whole named, no flag";
}

}  // namespace
