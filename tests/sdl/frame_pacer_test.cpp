/*
 * Drives the frame pacer with hand-written millisecond times, so no real clock or sleep is
 * involved, and checks the display tree's fingerprint separately. The pacer gets plain numbers as
 * fingerprints: a new number stands for a changed picture, and shouldDraw both answers and records
 * what it was told, so the order of calls matters. sleepMs then turns that record, the next due
 * time and the busy flag into a wait.
 */
#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/display.h"
#include "platform/core/draw_walk.h"
#include "platform/core/runtime.h"

namespace {

using platform::FramePacer;

TEST(FramePacer, DrawsChangesAtThirtyFramesASecondAtMostAndNothingWhenStill) {
  // Steps run in order on one pacer, so a row's expected answer depends on the frames drawn by the
  // rows before it.
  struct Step {
    int64_t ms;
    uint64_t fingerprint;
    bool repaint;
    bool draws;
  };
  const Step steps[] = {
      {0, 1, false, true},     // the first frame
      {10, 1, false, false},   // unchanged
      {500, 1, false, false},  // still unchanged, however long
      {510, 2, false, true},   // changed
      {520, 3, false, false},  // changed again too soon ...
      {530, 3, false, false},  // ... and kept pending while still too soon
      {543, 3, false, true},   // drawn once the frame time has passed, though it did not change again
      {600, 3, true, true},    // the window was exposed
      {700, 3, false, false},
  };
  FramePacer p;
  for (const Step& s : steps)
    EXPECT_EQ(p.shouldDraw(s.ms, s.fingerprint, s.repaint), s.draws) << "at " << s.ms;
  // The frames at 0, 510, 543 and 600 ms.
  EXPECT_EQ(p.framesDrawn(), 4);
}

TEST(FramePacer, SleepsUntilWhatIsDueOrAPendingFrame) {
  FramePacer drawn;
  ASSERT_TRUE(drawn.shouldDraw(1000, 1, false));
  struct Case {
    const char* what;
    int64_t dueInUs;
    bool busy;
    int64_t sleeps;
  };
  // Microseconds round up to whole milliseconds, so a wake never comes before the work is due:
  // 33'333 gives 34, not 33. Overdue work gives 0 rather than a negative wait.
  const Case cases[] = {
      {"nothing due", INT64_MAX, false, FramePacer::IDLE_WAKE_MS},
      {"the clock's next second", 966'667, false, 967},
      {"due now", 0, false, 0},
      {"overdue", -5000, false, 0},
      {"the next frame", 33'333, false, 34},
      {"network work in flight", INT64_MAX, true, FramePacer::FRAME_MS},
      {"network work, a timer sooner", 10'000, true, 10},
  };
  for (const Case& c : cases) EXPECT_EQ(drawn.sleepMs(1000, c.dueInUs, c.busy), c.sleeps) << c.what;

  // A change seen too soon after a frame is drawn at the end of that frame, whatever else is due.
  FramePacer waiting;
  ASSERT_TRUE(waiting.shouldDraw(1000, 1, false));
  ASSERT_FALSE(waiting.shouldDraw(1010, 2, false));
  // The frame drawn at 1000 ends at 1033, which leaves 23 ms at 1010.
  EXPECT_EQ(waiting.sleepMs(1010, INT64_MAX, false), 23);
  EXPECT_EQ(waiting.sleepMs(1010, 5'000, false), 5);
  EXPECT_EQ(waiting.sleepMs(900, INT64_MAX, false), FramePacer::FRAME_MS) << "a clock that went back";
  ASSERT_TRUE(waiting.shouldDraw(1033, 2, false));
  EXPECT_EQ(waiting.sleepMs(1033, INT64_MAX, false), FramePacer::IDLE_WAKE_MS) << "drawn: nothing waits";

  // Steps within a drawn frame look for a change once, at its end.
  EXPECT_FALSE(waiting.frameOpen(1040));
  waiting.checkAtFrameEnd();
  // The last frame was drawn at 1033, so its end is 1066, 26 ms away.
  EXPECT_EQ(waiting.sleepMs(1040, INT64_MAX, false), 26);
  EXPECT_TRUE(waiting.frameOpen(1066));
  // This call also uses up the check asked for above, so the next sleep is the idle one again.
  EXPECT_FALSE(waiting.shouldDraw(1066, 2, false)) << "looked for, nothing changed";
  EXPECT_EQ(waiting.sleepMs(1066, INT64_MAX, false), FramePacer::IDLE_WAKE_MS);
}

TEST(DrawFingerprint, ChangesWithWhatIsDrawnOnly) {
  platform::Runtime rt;
  platform::ShapeDef def;
  auto box = platform::Shape::create(def);
  platform::TextDef td;
  td.text = "Play";
  auto text = platform::TextField::create(td);
  auto hidden = platform::Shape::create(def);
  hidden->setVisible(false);
  for (auto& o : std::vector<platform::DisplayPtr>{box, text, hidden}) rt.stage().addChild(o);
  uint64_t first = platform::drawFingerprint(rt.stage());
  rt.advanceMs(1000);
  EXPECT_EQ(platform::drawFingerprint(rt.stage()), first) << "time alone draws nothing new";
  // The new x is never put back; the "shown" case below still returns to the first fingerprint
  // because hiding the shape takes its position out again.
  hidden->setX(50);
  EXPECT_EQ(platform::drawFingerprint(rt.stage()), first) << "hidden objects are not drawn";
  struct Change {
    const char* what;
    std::function<void()> apply, undo;
  };
  const Change changes[] = {
      {"moved", [&] { box->setX(3); }, [&] { box->setX(0); }},
      {"faded", [&] { box->setAlpha(0.5); }, [&] { box->setAlpha(1); }},
      {"shown", [&] { hidden->setVisible(true); }, [&] { hidden->setVisible(false); }},
      {"retexted", [&] { text->setText("Jouer"); }, [&] { text->setText("Play"); }},
  };
  for (const Change& c : changes) {
    c.apply();
    EXPECT_NE(platform::drawFingerprint(rt.stage()), first) << c.what;
    // Undoing restores the common starting point for the next case, and shows that the fingerprint
    // follows the present state, not the number of changes made.
    c.undo();
    EXPECT_EQ(platform::drawFingerprint(rt.stage()), first) << c.what << " and back";
  }
}

}  // namespace
