// The start-up chain under virtual time, the saved-state file it leaves, and the lifecycle guards.
#include <set>

#include "shell_fixture.h"

namespace shelltest {
namespace {

// The loop steps one frame at a time and logs every change of label or root frame. Arrival times
// are then compared as offsets from frame 2, so the length of the logo does not enter into them.
TEST(StartupChain, FirstStartReachesTitleOnTheStatedTimes) {
  Start s;
  ASSERT_TRUE(s.app->bootResult());
  auto& root = s.root();
  EXPECT_TRUE(s.app->expectFrame("", 1));
  EXPECT_TRUE(s.app->expectFrame("KVT", 2)) << "frame 1 plays the logo from frame 2";

  // The logo's frame 63 moves the root on.
  ASSERT_TRUE(s.app->session().advanceUntil([&] { return root.currentFrame() == 2; }, 5000));
  // Dereferencing is sound only because the assertion above has already seen the root on frame 2;
  // a frame never reached has no arrival time.
  const int64_t t2 = *root.arrivalMs(2);
  // 61 / 30 s is about 2033 ms, so the bound of 1900 leaves roughly four frames of slack.
  EXPECT_GT(t2, 1900);  // 61 frames at 30 per second

  std::vector<std::string> labels;
  int64_t start = s.app->runtime().nowMs();
  std::string last = root.rootClip()->currentLabel();
  // The last offset below is 12600 ms, so 14000 leaves 1400 ms in which a late or extra step would
  // still be logged.
  while (s.app->runtime().nowMs() - start < 14000) {
    s.app->frames(1);
    EXPECT_NE(root.currentFrame(), 8) << "frame 8 is never shown";
    std::string l = root.rootClip()->currentLabel() + "@" + std::to_string(root.currentFrame());
    // Only changes are kept, so a step lasting many frames gives one entry. The frame number is
    // part of the entry because frames 2 and 3 share the label "declaration".
    if (labels.empty() || labels.back() != l) labels.push_back(l);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"declaration@2", "declaration@3", "ganalytics@4", "admob@5",
                                              "promote@6", "coremob@7", "Title@9"}));
  // Offsets are cumulative: frame 4 lasts 8000 - 3000 = 5000 ms and frame 7 lasts 12600 - 11200 =
  // 1400 ms.
  const std::vector<std::pair<int, int64_t>> offsets = {{3, 2000},  {4, 3000},  {5, 8000},
                                                        {6, 10000}, {7, 11200}, {9, 12600}};
  for (auto [frame, ms] : offsets) {
    ASSERT_TRUE(root.arrivalMs(frame)) << "frame " << frame;
    EXPECT_EQ(*root.arrivalMs(frame) - t2, ms) << "frame " << frame;
  }
  // The loop looks only between advances, so the root's own arrival record must also show that
  // frame 8 was skipped.
  EXPECT_FALSE(root.arrivalMs(8));
  EXPECT_TRUE(s.app->expectText("VerTxt", "v" + s.app->session().environment().version() + "-(32)"));
}

// The 12.6 s between the logo and the title are not a dark screen: every step shows the game's name
// and a light that keeps moving.
TEST(StartupChain, EveryStepShowsTheGamesNameAndALightThatMoves) {
  Start s;
  ASSERT_TRUE(s.app->bootResult());
  auto& root = s.root();
  ASSERT_TRUE(s.app->session().advanceUntil([&] { return root.currentFrame() == 2; }, 5000));
  std::set<int> seen;
  const int64_t start = s.app->runtime().nowMs();
  // The time limit ends the loop when the chain sticks; the check of the seen steps then fails
  // instead of the test hanging.
  while (root.currentFrame() != 9 && s.app->runtime().nowMs() - start < 14000) {
    const int step = root.currentFrame();
    auto name = root.rootClip()->findQuiet("startName");
    // A missing runner becomes a null pointer here, so the assertion below can name the step
    // before anything is dereferenced.
    auto* runner = [&]() -> platform::Clip* {
      auto r = root.rootClip()->findQuiet("startRunner");
      return r ? r->asClip() : nullptr;
    }();
    ASSERT_TRUE(name && runner) << "frame " << step << " shows no name or no light";
    EXPECT_TRUE(name->visible() && runner->visible()) << "frame " << step;
    auto* nameClip = name->asClip();
    ASSERT_TRUE(nameClip);
    EXPECT_EQ(nameClip->captionText(), "Velloran") << "frame " << step;
    const int before = runner->currentFrame();
    s.app->frames(4);
    // If the chain moved on during these four frames, the two readings would belong to different
    // steps, so they are not compared.
    if (root.currentFrame() == step) {
      EXPECT_NE(runner->currentFrame(), before) << "the light stands still on " << step;
    }
    seen.insert(step);
    // One pass takes 4 + 20 = 24 frames, 800 ms at 30 per second. The shortest step, frame 3,
    // lasts 1000 ms, so no step can fall between two samples.
    s.app->frames(20);
  }
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6, 7}));
}

TEST(StartupChain, ServicesAreStartedByTheirFrames) {
  Start s;
  // The state has to be set before the clock runs, because the chain acts on it on its way to the
  // title.
  s.fakes.push.state = platform::PushAuthorisation::Denied;
  s.toTitle();
  EXPECT_EQ(s.fakes.adverts.initCount, 1);
  EXPECT_EQ(s.fakes.adverts.loadCount, 1);
  EXPECT_EQ(s.fakes.reachability.startCount, 1);
  EXPECT_EQ(s.fakes.analytics.startCount, 1);
  EXPECT_EQ(s.fakes.push.openSettingsCount, 1) << "denied push opens the device settings once";
  ASSERT_TRUE(s.fakes.push.description);
  EXPECT_EQ(s.fakes.push.description->categories.at(0).identifier, "INVITE_CATEGORY");
  // New-release document on frame 2, offers document on frame 6, both with a cache-defeating query.
  auto& req = s.fakes.http.requests();
  // The exact count rules out repeated requests and guards the indexing below.
  ASSERT_EQ(req.size(), 2u);
  EXPECT_NE(req[0].find("newrelease.xml?"), std::string::npos) << req[0];
  EXPECT_NE(req[1].find("offers.xml?"), std::string::npos) << req[1];

  s.fakes.reachability.fire(platform::ReachabilityStatus::Unavailable);
  EXPECT_TRUE(s.root().f.isNetworkFailed);
  s.fakes.reachability.fire(platform::ReachabilityStatus::Available);
  EXPECT_FALSE(s.root().f.isNetworkFailed);
}

TEST(StartupChain, PushAuthorisationDecidesTheStep) {
  struct Case {
    platform::PushAuthorisation state;
    int registers, requests, settings;
  };
  // Each row expects one call and two zeros, so a state that triggers a second action as well
  // fails too.
  for (auto c : std::vector<Case>{{platform::PushAuthorisation::Authorised, 1, 0, 0},
                                  {platform::PushAuthorisation::NotDetermined, 0, 1, 0},
                                  {platform::PushAuthorisation::Denied, 0, 0, 1}}) {
    Start s;
    s.fakes.push.state = c.state;
    s.toTitle();
    EXPECT_EQ(s.fakes.push.registerCount, c.registers);
    EXPECT_EQ(s.fakes.push.requestCount, c.requests);
    EXPECT_EQ(s.fakes.push.openSettingsCount, c.settings);
  }
}

TEST(StartupChain, DeactivateQuitsOnlyOnTheFirstThreeFrames) {
  // Virtual ms after boot at which to send the application to the background, and whether it quits.
  struct Case {
    int64_t atMs;
    int frame;
    bool quits;
  };
  // With frame 2 reached at about 2.1 s, 11000 ms is some 8.9 s into the chain, between the
  // offsets 8000 and 10000, hence frame 5.
  for (auto c : std::vector<Case>{{500, 1, true},
                                  {3000, 2, true},
                                  {4500, 3, true},
                                  {6000, 4, false},
                                  {11000, 5, false},
                                  {13000, 6, false},
                                  {14500, 7, false}}) {
    Start s;
    auto& root = s.root();
    s.app->advanceMs(c.atMs);
    ASSERT_EQ(root.currentFrame(), c.frame) << "at " << c.atMs;
    s.app->deactivate();
    EXPECT_EQ(s.app->session().environment().quitRequested(), c.quits) << "frame " << c.frame;
    if (!c.quits) {
      // No activation is sent first, so the chain must reach the title, on its usual times, after
      // the deactivation alone.
      s.toTitle();
      EXPECT_EQ(root.currentFrame(), 9);
      EXPECT_EQ(*root.arrivalMs(9) - *root.arrivalMs(2), 12600) << "the chain keeps its times";
    }
  }
}

TEST(StartupChain, AFocusLossNeverQuits) {
  // The first three times fall on frames 1 to 3, where a deactivation does quit; 6000 falls on
  // frame 4.
  for (int64_t atMs : {500, 3000, 4500, 6000}) {
    Start s;
    s.app->advanceMs(atMs);
    s.app->session().runtime().input().focusOut();
    EXPECT_FALSE(s.app->session().environment().quitRequested()) << "at " << atMs;
    s.toTitle();
    EXPECT_EQ(s.root().currentFrame(), 9);
  }
}

TEST(SavedStateFile, FirstStartCreatesAnEmptyFileThenFrameThreeWritesTheRecord) {
  Start s;
  auto& root = s.root();
  ASSERT_TRUE(s.app->session().advanceUntil([&] { return root.currentFrame() == 2; }, 5000));
  EXPECT_EQ(root.openOutcome(), shell::OpenOutcome::Created);
  ASSERT_TRUE(std::filesystem::exists(s.file()));
  // Opening creates the file but writes no record; the first record comes with frame 3.
  EXPECT_EQ(std::filesystem::file_size(s.file()), 0u);

  ASSERT_TRUE(s.app->session().advanceUntil([&] { return root.currentFrame() == 3; }, 3000));
  auto rec = readRecord(s.file());
  ASSERT_TRUE(rec);
  // The comparison covers the order of the keys as well as their names.
  EXPECT_EQ(rec->keys(), (std::vector<std::string>{"data", "LastClickProm", "SessionNumber", "tcoin"}));
  ASSERT_TRUE(rec->get("data").object());
  EXPECT_EQ(rec->get("data").object()->size(), 0u);
  EXPECT_EQ(rec->get("SessionNumber"), platform::amf::Value(1));
  EXPECT_EQ(rec->get("tcoin"), platform::amf::Value(50));
  double prom = *rec->get("LastClickProm").numberValue();
  EXPECT_TRUE(prom >= 1 && prom <= 4);
}

TEST(SavedStateFile, SessionCounterStopsAtFiveAndTheSixthStartWritesNothingOnFrameThree) {
  // Declared outside the loop so that the folder outlives each start and the next one opens the
  // file left behind.
  TempDir dir;
  for (int start = 1; start <= 6; ++start) {
    Start s(dir.path);
    auto& root = s.root();
    ASSERT_TRUE(s.app->session().advanceUntil([&] { return root.currentFrame() == 2; }, 5000));
    // Counting from frame 2 to the arrival at frame 4 isolates the saves of frame 3 from any made
    // earlier.
    int before = root.savedState().saveCount();
    ASSERT_TRUE(s.app->session().advanceUntil([&] { return root.currentFrame() == 4; }, 4000));
    int frame3Saves = root.savedState().saveCount() - before;
    EXPECT_EQ(frame3Saves, start <= 5 ? 1 : 0) << "start " << start;
    auto rec = readRecord(s.file());
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->get("SessionNumber"), platform::amf::Value(std::min(start, 5))) << "start " << start;
  }
}

TEST(SavedStateFile, NewReleaseEntryAvoidsThePreviousStartsEntry) {
  TempDir dir;
  // Zero lies outside the entries' range of 1 to 4, so the first pass has nothing to collide with.
  double previous = 0;
  // Frame 3 saves on the first five starts; later starts carry the entry to the next save.
  for (int start = 0; start < 5; ++start) {
    Start s(dir.path);
    // Frame 3 is already showing at 4500 ms, so its save is on disk by 5000.
    s.app->advanceMs(5000);
    auto rec = readRecord(s.file());
    ASSERT_TRUE(rec);
    double now = *rec->get("LastClickProm").numberValue();
    EXPECT_NE(now, previous);
    // The running game must hold the same entry it saved, or the next start would avoid the wrong
    // one.
    EXPECT_EQ(s.root().f.PromNum, int(now));
    previous = now;
  }
}

}  // namespace
}  // namespace shelltest
