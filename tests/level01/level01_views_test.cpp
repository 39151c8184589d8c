// Level 1 played as a player would, where the views meet: the leave question and the item views,
// the scenes' copies of socket targets, the sleeping move puzzle's clue toggle, the ways back and
// on between the first scenes, and the way on past the spike trap.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/arms/code_lock.h"
#include "level01_harness.h"
#include "levels/level01/level01_data.h"

namespace level01test {
namespace {

TEST_F(Level01Test, TheLeaveQuestionGoesWithItsCloseUp) {
  // A clue paper in the strip, as a pick-up brings it.
  app.runtime().dispatch([&] { level()->views().strip.clickFunction(5, "obj_taken5"); });
  ASSERT_TRUE(run("settle\nexpect item:5 visible yes"));
  go("zoom67");
  ASSERT_TRUE(run(R"(
settle
tap game1.gameMc.challenge_mc.accept_btn
expect game1.gameMc.chtimeText visible yes
tap game1.gameMc.downbtn2
expect game1.gameMc.infoMsg visible yes
tap item:5
expect game1.gameMc label iner1
expect game1.gameMc.infoMsg visible no
tap game1.gameMc.closeBtn
expect game1.gameMc label zoom67
expect item:5 visible yes
expect game1.gameMc.infoMsg visible no
)"));
}

TEST_F(Level01Test, SceneCopiesOfSocketTargetsShowOnlyTheFilledSockets) {
  struct Copy {
    const char* scene;
    const char* clip;
  };
  const Copy copies[] = {{"main1", "puz5"},  {"main3", "puz40"}, {"main4", "puz22"},
                         {"main5", "puz29"}, {"main6", "puz36"}, {"main6", "puz38"},
                         {"main7", "puz49"}, {"main8", "puz54"}, {"main9", "puz59"}};
  const auto targets = levels::level01::socketTargets();
  auto sockets = [&](const std::string& clip) {
    for (const auto& t : targets)
      if (t.target == clip) return t.sockets;
    return std::vector<engine::Socket>{};
  };
  // A fresh game shows every socket empty; with its first socket filled, only that one.
  for (bool firstFilled : {false, true}) {
    for (const auto& c : copies) {
      SCOPED_TRACE(std::string(c.scene) + " " + c.clip + (firstFilled ? ", first filled" : ", fresh"));
      const auto s = sockets(c.clip);
      ASSERT_FALSE(s.empty());
      if (firstFilled) save().set(s[0].flag);
      go(c.scene);
      std::string script;
      for (size_t k = 0; k < s.size(); ++k)
        script += "expect game1.gameMc." + std::string(c.clip) + "." + s[k].clip + " visible " +
                  (firstFilled && k == 0 ? "yes" : "no") + "\n";
      EXPECT_TRUE(run(script));
      go("zoom1");  // away, so the next visit is a fresh arrival
    }
  }
}

// Every place that takes items answers a tap while it waits: with the item it takes and the room it
// is found in, or, once the bag holds that item, with the words to drag it there. Room 1's coin
// wheel, its face drawing nothing, took no tap at all.
TEST_F(Level01Test, EveryPlaceThatTakesItemsSaysWhatAtATap) {
  struct Place {
    std::string view, target;
    int item;
  };
  std::vector<Place> places;
  for (const auto& d : levels::level01::dropRules())
    if (d.target != "puz22") places.push_back({d.view, d.target, d.items.front()});
  for (const auto& t : levels::level01::socketTargets())
    places.push_back({t.view, t.target, t.sockets.front().items.front()});
  for (const auto& p : places) {
    SCOPED_TRACE(p.target);
    const std::string at = "game1.gameMc." + p.target;
    go(p.view);
    EXPECT_TRUE(run("settle\ntap " + at + "\nexpect " + at + "_waiting seen yes\nexpect " + at +
                    "_held visible no\nwait 3000\nexpect " + at + "_waiting visible no"));
    const std::string item = std::to_string(p.item);
    app.runtime().dispatch([&] { level()->views().strip.clickFunction(p.item, "obj_taken" + item); });
    EXPECT_TRUE(run("settle\ntap " + at + "\nexpect " + at + "_held seen yes\nwait 3000"));
    app.runtime().dispatch([&] { level()->views().strip.visiblefalse(p.item); });
    go("main1");
  }
}

// Room 4's winch, its two discs in, waits for the belt: its slot on the drum stands out, and a tap on
// it answers as a drag of another item does, naming the belt and where it is found.
TEST_F(Level01Test, TheWinchsBeltSlotReadsAndAnswersATap) {
  for (const char* flag : {"ss_hit1", "ss_hit2", "puzzlesolved22", "obj_taken11", "obj_taken13"}) save().set(flag);
  go("zoom22");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puz22 frame 3\nexpect game1.gameMc.puz22.slot visible yes\n"
                  "tap game1.gameMc.puz22.slot\nexpect game1.gameMc.puz22_waiting seen yes\n"
                  "expect game1.gameMc.puz22_waiting frame 2"));
  // A slot a player sees at a glance: as large as the belt it takes.
  auto slot = timeline().findQuiet("puz22.slot");
  ASSERT_TRUE(slot);
  EXPECT_GE(slot->bounds().w, 40);
  EXPECT_GE(slot->bounds().h, 40);
}

// What a niche or cupboard hands out stands in it as large as any close-up's pick-up: Room 7's first
// tile, laid on its narrow niche, was a third of that and easily missed.
TEST_F(Level01Test, WhatANicheHandsOutIsDrawnFullSize) {
  for (const auto& [view, item] : {std::pair{"zoom43", 28}, std::pair{"zoom44", 29}}) {
    SCOPED_TRACE(view);
    if (item == 29) save().set("puzzlesolved73");  // the cupboard opens once its board is solved
    go(view);
    const std::string clip = std::string("puz") + (view + 4);
    ASSERT_TRUE(run("settle\nwait-until game1.gameMc." + clip + " frame 10 within 3000\nexpect game1.gameMc." +
                    clip + ".obj" + std::to_string(item) + " seen yes"));
    auto pick = timeline().findQuiet(clip + ".obj" + std::to_string(item));
    ASSERT_TRUE(pick);
    EXPECT_GE(pick->bounds().h, 36);
    go("main7");
  }
}

// Every groove of a slide board runs clear between the square tiles it joins, long enough to read at
// a glance: the slanting grooves showed only as nubs where two tiles' corners met, and a player
// planned without one.
TEST_F(Level01Test, EveryGrooveOfABoardReadsBetweenItsPlaces) {
  struct Board {
    const char* view;
    engine::puzzles::Links links;
  };
  for (const auto& b : {Board{"zoom68", levels::level01::slideBoard68().links},
                        Board{"zoom69", levels::level01::slideBoard69().links}}) {
    go(b.view);
    ASSERT_TRUE(run("settle"));
    auto cell = [&](size_t k) { return timeline().findQuiet(std::string("puz") + (b.view + 4) + ".q" + std::to_string(k)); };
    for (size_t a = 1; a <= b.links.size(); ++a) {
      for (int to : b.links[a - 1]) {
        auto p = cell(a), q = cell(size_t(to));
        ASSERT_TRUE(p && q);
        const auto r1 = p->bounds(), r2 = q->bounds();
        const double x1 = r1.x + r1.w / 2, y1 = r1.y + r1.h / 2, x2 = r2.x + r2.w / 2, y2 = r2.y + r2.h / 2;
        const double dx = std::abs(x2 - x1), dy = std::abs(y2 - y1), len = std::hypot(dx, dy);
        // The share of the line from each centre that lies under its own place.
        auto under = [&](const platform::Rect& r) {
          return std::min(dx > 0 ? r.w / 2 / dx : 1e9, dy > 0 ? r.h / 2 / dy : 1e9);
        };
        EXPECT_GE(len * (1 - under(r1) - under(r2)), 16) << b.view << " groove " << a << "-" << to;
      }
    }
  }
}

// main7's tally counts every item its close-ups hand out, each once, and each item taken, in any
// order, clears its own ring and puts out its own fire, the rest standing.
TEST_F(Level01Test, TheTallyOfMain7CountsWhatTheRoomGivesUp) {
  const auto& tally = levels::level01::tally7();
  std::multiset<std::string> given, counted;
  for (const auto& [name, clip] : levels::level01::levelSpec().puzzles)
    if (levels::level01::backFrameOf(clip.view) == "main7")
      for (int item : clip.rewards) given.insert("obj_taken" + std::to_string(item));
  for (const auto& [view, flag] : tally) counted.insert(flag);
  EXPECT_EQ(counted, given);
  go("main7");
  const std::string more = std::to_string(tally.size() + 1);
  ASSERT_TRUE(run("settle"));
  EXPECT_EQ(timeline().findQuiet("z" + more), nullptr) << "no ring counts beyond the tally";
  EXPECT_EQ(timeline().findQuiet("fir" + more), nullptr) << "no fire counts beyond the tally";
  // Taken from the last to the first: each clears its own column only.
  for (size_t k = tally.size(); k >= 1; --k) {
    SCOPED_TRACE(tally[k - 1].second);
    save().set(tally[k - 1].second);
    go("main6");
    go("main7");
    std::string script;
    for (size_t j = 1; j <= tally.size(); ++j) {
      const std::string z = std::to_string(j);
      script += "expect game1.gameMc.z" + z + " visible " + (j >= k ? "no" : "yes") + "\n";
      script += "expect game1.gameMc.fir" + z + " frame " + (j >= k ? "10" : "1") + "\n";
    }
    EXPECT_TRUE(run(script));
  }
}

// Room 8's two keys: each lock takes its own, and the other, let go on it, is refused in sight
// and stays in the bag.
TEST_F(Level01Test, EachKeyOfRoom8IsRefusedByTheOtherKeysLock) {
  struct Lock {
    const char* view;
    const char* target;
    int wrongKey;
  };
  for (const Lock& l : {Lock{"zoom53", "puz53", 42}, Lock{"zoom56", "puz57", 35}}) {
    SCOPED_TRACE(l.target);
    const std::string key = std::to_string(l.wrongKey);
    app.runtime().dispatch([&] { level()->views().strip.clickFunction(l.wrongKey, "obj_taken" + key); });
    go(l.view);
    const std::string at = std::string("game1.gameMc.") + l.target;
    EXPECT_TRUE(run("settle\ndrag item:" + key + " to " + at + "\nexpect " + at + "_refused visible yes\n" +
                    "settle\nexpect item:" + key + " visible yes\nexpect " + at + " frame 1"));
    go("main8");
  }
}

TEST_F(Level01Test, TheSleepingMovePuzzleKeepsItsClueToggleInViewAndInert) {
  go("zoom68");
  ASSERT_TRUE(run(R"(
settle
expect game1.gameMc.hint visible yes
tap game1.gameMc.hint
expect game1.gameMc.hint frame 1
)"));
}

// Asleep, the board shows the torn note with each piece held in its place and its sign what wakes
// it; both go once the note has been read.
TEST_F(Level01Test, TheSleepingMovePuzzleShowsWhichNotePiecesAreHeld) {
  save().set("obj_taken12");
  save().set("obj_taken10");
  go("zoom68");
  ASSERT_TRUE(run(R"(
settle
expect game1.gameMc.notes visible yes
expect game1.gameMc.puz68_unarmed seen yes
screenshot l1-asleep68.png
expect game1.gameMc.notes.p1 frame 1
expect game1.gameMc.notes.p2 frame 2
expect game1.gameMc.notes.p3 frame 1
expect game1.gameMc.notes.p4 frame 2
)"));
  save().set("i13_hit");
  go("main3");
  go("zoom68");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.notes visible no\nexpect game1.gameMc.puz68_unarmed visible no"));
}

// A first start in Arabic: the sleeping board's sign reads in the player's language.
class Level01ArabicTest : public testsupport::HostedLevelTest<levels::level01::Agamecontainer1> {
 protected:
  static std::string inArabic(std::string script) {
    return script.replace(script.find("langPicker.l1"), 13, "langPicker.l2");
  }
  Level01ArabicTest() : HostedLevelTest(inArabic(ENTER_LEVEL)) {}
};

TEST_F(Level01ArabicTest, TheSleepingMovePuzzlesSignReadsInThePlayersLanguage) {
  go("zoom68");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puz68_unarmed label arabic\nscreenshot l1-asleep68-ar.png"));
}

// The spike trap's clue card opens on what its arrows do, in the player's language.
TEST_F(Level01Test, TheSpikeTrapCardOpensOnItsWords) {
  save().set("obj_taken6");
  go("main2");
  ASSERT_TRUE(run(R"(
wait 300
expect game1.gameMc.ghint frame 1
tap game1.gameMc.ghint
settle
expect game1.gameMc.ghint frame 2
expect game1.gameMc.ghint.clu visible yes
)"));
}

TEST_F(Level01Test, AWayBackAlwaysHasAWayForwardAgain) {
  // Before zoom7's door has first led on, main1 has no way on.
  ASSERT_TRUE(run("expect game1.gameMc.main2 visible no"));
  // Its door open (the tap sequence's first end moved the player on), a player who goes back
  // comes forward again by the scene's own button; the same past zoom10's door.
  save().set("i38_hit");
  go("main2");
  ASSERT_TRUE(run(R"(
expect game1.gameMc.main3 visible no
tap game1.gameMc.main1
expect game1.gameMc label main1
tap game1.gameMc.main2
expect game1.gameMc label main2
)"));
  save().set("i37_hit");
  go("main3");
  ASSERT_TRUE(run(R"(
tap game1.gameMc.main2
expect game1.gameMc label main2
tap game1.gameMc.main3
expect game1.gameMc label main3
)"));
}

// The spike trap's works (the beam, its spikes and the arrows' steps) stand only while it is to be
// crossed; once it is passed the room shows the walkway crossed, the explorer on its far slab under
// the tick, not a board still striking.
TEST_F(Level01Test, APassedSpikeTrapLeavesNoBoardStriking) {
  auto works = [](const char* shown) {
    std::string script;
    for (const char* path : {"beam", "i1", "i6", "steps1", "steps9"})
      script += std::string("expect game1.gameMc.") + path + " visible " + shown + "\n";
    return script;
  };
  save().set("obj_taken6");
  go("main2");
  ASSERT_TRUE(run("settle\n" + works("yes")));
  save().set("i29_hit");
  go("main1");
  go("main2");
  EXPECT_TRUE(run("settle\n" + works("no") +
                  "expect game1.gameMc.q9 frame 2\nexpect game1.gameMc.spikedone visible yes"));
}

TEST_F(Level01Test, ASkippedSpikeTrapOpensTheWayOnAtOnce) {
  save().set("obj_taken6");
  save().setCount("gtrapcount1", 3);
  go("main2");
  // What goes with the crossing is the far slab's seal, where the tick then shows: nothing that
  // vanishes apart from what the crossing changes.
  {
    auto seal = timeline().findQuiet("mas1"), tick = timeline().findQuiet("spikedone"),
         far = timeline().findQuiet("q9");
    ASSERT_TRUE(seal && tick && far);
    EXPECT_TRUE(seal->bounds().overlaps(far->bounds()));
    EXPECT_TRUE(seal->bounds().overlaps(tick->bounds()));
  }
  // Struck once more, the failure panel up: the skip ends the trap, panel and all, and says so.
  ASSERT_TRUE(run(R"(
expect game1.gameMc.mas1 visible yes
expect game1.gameMc.spikedone visible no
wait-until game1.gameMc.i1.mc1 frame 8 within 3000
tap game1.gameMc.n4
wait 600
expect game1.gameMc.txt visible yes
expect game1.gameMc.tskip1 visible yes
tap game1.gameMc.tskip1
expect game1.gameMc.mas1 visible no
expect game1.gameMc.txt visible no
expect game1.gameMc.spikedone visible yes
expect game1.gameMc.i1 visible no
tap game1.gameMc.zoom10
expect game1.gameMc label zoom10
)"));
  EXPECT_TRUE(save().flag("i29_hit"));
}

// A gate's board stands in the gate's room as an object of its own, off the gate. While the board
// is unsolved, a tap on the gate lands on the board it opens; in Room 3, whose two gates stood for
// their boards' own, the gate stays shut up close and names its board by the board's sign.
TEST_F(Level01Test, EachGatesBoardStandsBesideTheGateThatOpensOnIt) {
  struct OnGate {
    const char* scene;
    const char* board;
    const char* gate;
    bool shut;
  };
  for (const auto& g : {OnGate{"main1", "zoom65", "zoom4", false}, OnGate{"main3", "zoom68", "zoom11", true},
                        OnGate{"main3", "zoom67", "zoom17", true}, OnGate{"main7", "zoom69", "zoom42", false}}) {
    SCOPED_TRACE(std::string(g.scene) + " " + g.board);
    go(g.scene);
    ASSERT_TRUE(run("settle"));
    auto board = timeline().findQuiet(g.board), gate = timeline().findQuiet(g.gate);
    ASSERT_TRUE(board && gate);
    const auto b = board->bounds(), d = gate->bounds();
    EXPECT_TRUE(b.right() <= d.x || d.right() <= b.x || b.bottom() <= d.y || d.bottom() <= b.y)
        << "board " << b.x << "," << b.y << " " << b.w << "x" << b.h << " over gate " << d.x << "," << d.y << " "
        << d.w << "x" << d.h;
    if (!g.shut) {
      // The gate leads on to the board, through the gate.
      EXPECT_TRUE(run("tap game1.gameMc." + std::string(g.gate) + "\nsettle\nexpect game1.gameMc label " + g.board));
      continue;
    }
    EXPECT_TRUE(run("tap game1.gameMc." + std::string(g.gate) + "\nsettle\nexpect game1.gameMc label " + g.gate +
                    "\nexpect game1.gameMc.boardopens seen yes\ntap game1.gameMc.downbtn2\ntap game1.gameMc." +
                    g.board + "\nsettle\nexpect game1.gameMc label " + g.board));
  }
  // Solved, the gate hands out what it holds and says no more.
  save().set("puzzlesolved74");
  go("zoom11");
  EXPECT_TRUE(run("settle\nexpect game1.gameMc.boardopens visible no"));
}

// Room 6's chest waits for its clue: dimmed, its lock button with it, the sign under it saying where
// the clue lies; a press on the button blinks that sign, and shows no refusal (it read as a wrong
// code). Once the clue is known, the chest, its button and the sign stand as any lock's.
TEST_F(Level01Test, TheChestOfRoom6SaysItWaitsAndRefusesAnEarlyPress) {
  // The share of its colours the button shows.
  auto lit = [this](const char* path) {
    auto o = timeline().findQuiet(path);
    return o ? 1 - o->veil() : -1.0;
  };
  go("zoom35");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puz35_unarmed visible yes"));
  const double waiting = lit("lock1");
  EXPECT_GT(waiting, 0.0);
  EXPECT_LT(waiting, 1.0) << "the lock button stood bright by its dimmed chest";
  ASSERT_TRUE(
      run("tap game1.gameMc.lock1\nexpect game1.gameMc.puz35_unarmed blinking yes\n"
          "expect game1.gameMc.puz35_refused visible no\nwait " +
          std::to_string(engine::arms::BLINK_MS + 100) +
          "\nexpect game1.gameMc.puz35_unarmed blinking no\nexpect game1.gameMc.puz35_unarmed seen yes"));
  EXPECT_FALSE(save().flag("puzzlesolved35"));
  // Its sign names the star panel whose press wakes it until a button there is pressed, then the
  // code it still waits to have seen: the plate's code entered before the press was refused with
  // words that sent the player back to that plate.
  ASSERT_TRUE(run("expect game1.gameMc.puz35_unarmed frame 1"));
  go("zoom63");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.puz63.n1"));
  EXPECT_FALSE(save().flag("i24_hit")) << "the plate of zoom30 is still unseen";
  go("zoom35");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puz35_unarmed seen yes\nexpect game1.gameMc.puz35_unarmed frame 2"));
  save().set("i24_hit");
  go("main6");
  go("zoom35");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puz35_unarmed visible no"));
  EXPECT_GT(lit("lock1"), waiting);
}

// Room 6's three-wheel lock opens on its code alone: the tablet of the same room shows it, and the
// lock's hint card sends the player there instead of carrying the code.
TEST_F(Level01Test, TheThreeWheelLockOfRoom6HasItsCodeOnTheRoomsTablet) {
  const auto lock = levels::level01::levelSpec().puzzles.at("puz33").lock;
  ASSERT_TRUE(lock);
  std::string code;
  for (int d : lock->ansarr) code += (code.empty() ? "" : " ") + std::to_string(d);
  go("zoom34");
  EXPECT_TRUE(run("expect game1.gameMc.clue text \"" + code + "\"\nexpect game1.gameMc.clue seen yes"));
  // The code entered as the tablet gives it opens the lock.
  go("zoom33");
  std::string turns;
  for (size_t w = 0; w < lock->ansarr.size(); ++w)
    for (int k = 1; k < lock->ansarr[w]; ++k) turns += "tap game1.gameMc.puz33.q" + std::to_string(w + 1) + "\n";
  ASSERT_TRUE(run("settle\n" + turns + "tap game1.gameMc.lock1\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved33"));
}


// Every code a clip shows once done is drawn up close as large as the room's clue plates, clear
// of the sockets, tokens and lamps of its object: on the seals' hubs it stood 8 px high among the
// balls and was read only by zooming in.
TEST_F(Level01Test, ACodeAClipShowsOnceDoneIsLargeAndClearOfItsObject) {
  const struct {
    const char *view, *clip;
    std::vector<const char*> flags;
    const char* back;
  } clues[] = {{"zoom5", "puz5", {"puzzlesolved5"}, "main1"},
               {"zoom54", "puz54", {"puzzlesolved54"}, "main8"},
               {"zoom60", "puz60", {"i7_hit"}, "main9"},
               {"zoom15", "puz15", {"i21_hit", "i22_hit"}, "main3"}};
  for (const auto& c : clues) {
    for (const char* f : c.flags) save().set(f);
    go(c.back);
    go(c.view);
    const std::string clue = std::string("game1.gameMc.") + c.clip + ".clue";
    ASSERT_TRUE(run("settle\nexpect " + clue + " seen yes")) << c.view;
    auto code = timeline().findQuiet(std::string(c.clip) + ".clue");
    ASSERT_NE(code, nullptr) << c.view;
    const auto box = code->bounds();
    // The clue plates of the rooms' tablets set their codes in a 40 px line.
    EXPECT_GE(box.h, 36) << c.view;
    for (const char* part : {"q", "n", "b", "z", "r"}) {
      for (int k = 1; k <= 9; ++k) {
        auto o = timeline().findQuiet(std::string(c.clip) + "." + part + std::to_string(k));
        if (o && o->visible()) {
          EXPECT_FALSE(box.overlaps(o->bounds())) << c.view << " " << part << k;
        }
      }
    }
  }
}

// The disc of Room 3's dial panel says the digits it runs through, which its turn button steps
// through and round again: a player counting presses could not tell where it came back to 1.
TEST_F(Level01Test, TheDialPanelsDiscSaysTheDigitsItRunsThrough) {
  go("zoom15");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puz15.range seen yes"));
  auto disc = timeline().findQuiet("puz15.r1");
  ASSERT_TRUE(disc);
  const int last = disc->asClip()->totalFrames();
  EXPECT_TRUE(run("expect game1.gameMc.puz15.range text \"1–" + std::to_string(last) + "\""));
  // The turn button runs the disc through every frame and back to the first.
  save().set("i21_hit");
  go("main3");
  go("zoom15");
  std::string taps = "settle\n";
  for (int k = 1; k < last; ++k) taps += "tap game1.gameMc.puz15.b1\n";
  ASSERT_TRUE(run(taps + "expect game1.gameMc.puz15.r1 frame " + std::to_string(last) +
                  "\ntap game1.gameMc.puz15.b1\nexpect game1.gameMc.puz15.r1 frame 1"));
}

// What the package draws over a room stays clear of what else it draws there: Room 2's fallen
// slab of the spikes over the walkway, the sign of a lock's pair of its lock button.
TEST_F(Level01Test, DrawnPartsStandClearOfOneAnother) {
  go("main2");
  ASSERT_TRUE(run("settle"));
  auto slab = timeline().findQuiet("mx2");
  ASSERT_TRUE(slab && slab->visible());
  for (int k = 1; k <= 6; ++k) {
    auto spike = timeline().findQuiet("i" + std::to_string(k));
    ASSERT_TRUE(spike);
    EXPECT_FALSE(slab->bounds().overlaps(spike->bounds())) << "spike " << k;
  }
  for (const char* view : {"zoom19", "zoom23", "zoom33", "zoom51", "zoom55"}) {
    go(view);
    ASSERT_TRUE(run("settle\nexpect game1.gameMc.pairsign visible yes\nexpect game1.gameMc.lock1 seen yes")) << view;
    EXPECT_FALSE(timeline().findQuiet("pairsign")->bounds().overlaps(timeline().findQuiet("lock1")->bounds()))
        << view;
  }
}


// The first arrival at a challenge's board waits two seconds for its offer, input off: a press
// on the board or its switch then is answered over the board, and changes nothing; the offer
// up, the switch shows the goal before the offer is answered, and the offer's panel stands clear
// of the board and the switch.
TEST_F(Level01Test, APressWhileAChallengesOfferWaitsIsAnswered) {
  save().set("i13_hit");
  for (const char* view : {"zoom67", "zoom68"}) {
    SCOPED_TRACE(view);
    const std::string board = std::string("puz") + (view + 4);
    go(view);
    ASSERT_TRUE(run("wait 300\nexpect game1.gameMc.offerwait visible no"));
    auto frames = [&] {
      std::vector<int> out;
      for (int k = 1; k <= 12; ++k)
        if (auto q = timeline().findQuiet(board + ".q" + std::to_string(k))) out.push_back(q->asClip()->currentFrame());
      return out;
    };
    const auto before = frames();
    // A turn button of the turning board, a tile of the sliding one, the switch.
    for (const std::string& path : {board + (view == std::string("zoom67") ? ".n1" : ".q1"), std::string("hint")}) {
      ASSERT_TRUE(timeline().findQuiet(path)) << path;
      fingerTap(path);
      EXPECT_TRUE(run("frames 1\nexpect game1.gameMc.offerwait seen yes\nexpect game1.gameMc.hint frame 1")) << path;
    }
    EXPECT_EQ(frames(), before);
    ASSERT_TRUE(run("wait 1800\nexpect game1.gameMc.challenge_mc seen yes\nwait 2000\n"
                    "expect game1.gameMc.offerwait visible no\n"
                    "tap game1.gameMc.hint\nexpect game1.gameMc.hint.goal seen yes\n"
                    "expect game1.gameMc.challenge_mc seen yes"));
    auto offer = timeline().findQuiet("challenge_mc")->bounds();
    EXPECT_FALSE(offer.overlaps(timeline().findQuiet(board)->bounds()));
    EXPECT_FALSE(offer.overlaps(timeline().findQuiet("hint")->bounds()));
    ASSERT_TRUE(run("tap game1.gameMc.challenge_mc.ignore_btn"));
    go("main3");
  }
}


// The spike walkway's slab numbers and each slab's arrow steps are set in the room's reading
// size: at 10 px they could be read only zoomed in.
TEST_F(Level01Test, TheWalkwaysStepsAreLargeEnoughToRead) {
  go("main2");
  ASSERT_TRUE(run("settle"));
  for (int k = 1; k <= 9; ++k) {
    const std::string steps = "steps" + std::to_string(k);
    ASSERT_TRUE(run("expect game1.gameMc." + steps + " seen yes"));
    EXPECT_GE(timeline().findQuiet(steps)->bounds().h, 18) << steps;
  }
}


// The two buttons of Room 3's pedestal, once both its gems are in, carry the numbers its paper's
// order names, large enough to read and each nearest its own button, clear of both.
TEST_F(Level01Test, ThePedestalsTwoButtonsBearTheirNumbersLargeEnoughToRead) {
  for (const char* f : {"sk_hit1", "sk_hit2", "puzzlesolved40"}) save().set(f);
  go("zoom40");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puz40.q1 seen yes\nexpect game1.gameMc.puz40.q2 seen yes"));
  auto middle = [](const platform::Rect& r) { return std::pair{r.x + r.w / 2, r.y + r.h / 2}; };
  auto far = [&](const platform::Rect& a, const platform::Rect& b) {
    auto [ax, ay] = middle(a);
    auto [bx, by] = middle(b);
    return std::hypot(ax - bx, ay - by);
  };
  const platform::Rect buttons[] = {timeline().findQuiet("puz40.q1")->bounds(),
                                    timeline().findQuiet("puz40.q2")->bounds()};
  for (int k = 1; k <= 2; ++k) {
    const std::string number = "puz40.press" + std::to_string(k);
    ASSERT_TRUE(run("expect game1.gameMc." + number + " text \"" + std::to_string(k) + "\"\nexpect game1.gameMc." +
                    number + " seen yes"));
    const auto box = timeline().findQuiet(number)->bounds();
    EXPECT_GE(box.h, 20) << number;
    for (const auto& b : buttons) EXPECT_FALSE(box.overlaps(b)) << number;
    EXPECT_LT(far(box, buttons[k - 1]), far(box, buttons[2 - k])) << number;
  }
}

}  // namespace
}  // namespace level01test
