// Sounds by name from a domain, frame event and stream sounds, stop-all, unknown names.
#include <gtest/gtest.h>

#include "core_fixture.h"

namespace coretest {
namespace {

using Kind = RecordingSoundBackend::Entry::Kind;

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pkg = std::make_shared<PackageDef>();
    pkg->name = "Sounds";
    pkg->sounds["click"] = SoundDef{"click", 600, 100};
    pkg->sounds["music"] = SoundDef{"music", 220, 1000};
    SymbolDef s;
    s.name = "Noisy";
    s.totalFrames = 3;
    s.sounds.push_back({2, "click", false, 1});
    s.sounds.push_back({1, "music", true, 5});
    pkg->symbols["Noisy"] = s;
    // A voice clip as the stories hold it: silent frame 1, the voice from frame 2, and a looping
    // clip whose frame 2 clicks.
    pkg->sounds["voice"] = SoundDef{"voice", 240, 4000};
    SymbolDef v;
    v.name = "Voice";
    v.totalFrames = 2;
    v.autoplay = false;
    v.sounds.push_back({2, "voice", true, 1});
    pkg->symbols["Voice"] = v;
    SymbolDef c;
    c.name = "Clicker";
    c.totalFrames = 2;
    c.sounds.push_back({2, "click", false, 1});
    pkg->symbols["Clicker"] = c;
    backend = std::make_shared<RecordingSoundBackend>([this] { return rt.now(); });
    rt.sound().setBackend(backend);
    domain = rt.createDomain(pkg);
  }
  int count(Kind k) const {
    int n = 0;
    for (auto& e : backend->entries()) n += e.kind == k;
    return n;
  }
  LogCatcher logs;
  Runtime rt;
  std::shared_ptr<RecordingSoundBackend> backend;
  DomainPtr domain;
};

TEST_F(SoundTest, ChannelsByNameAndUnknownNames) {
  rt.advanceMs(5);
  SoundChannel ch = rt.sound().play(*domain, "click", 2, 0.5);
  ASSERT_EQ(backend->entries().size(), 1u);
  auto e = backend->entries()[0];
  EXPECT_EQ(e.sound, "click");
  EXPECT_EQ(e.loops, 2);
  EXPECT_EQ(e.volume, 0.5);
  EXPECT_EQ(e.timeUs, 5000);
  EXPECT_TRUE(ch.isPlaying());
  rt.advanceMs(199);
  EXPECT_TRUE(ch.isPlaying());
  rt.advanceMs(1);
  EXPECT_FALSE(ch.isPlaying()) << "two loops of 100 ms have passed";

  SoundChannel none = rt.sound().play(*domain, "nope");
  EXPECT_TRUE(logs.saw("no sound nope"));
  EXPECT_FALSE(none.isPlaying());
  none.stop();
  none.setVolume(0.1);
  EXPECT_EQ(backend->entries().size(), 1u) << "an inert channel reaches nothing";

  SoundChannel a = rt.sound().play(*domain, "music", 10);
  a.setVolume(0.2);
  rt.sound().stopAll();
  EXPECT_FALSE(a.isPlaying());
  EXPECT_EQ(count(Kind::StopAll), 1);
  EXPECT_EQ(count(Kind::Volume), 1);
}

TEST_F(SoundTest, FrameEventSoundsFireAndStreamsBelongToTheirClip) {
  auto clip = domain->instantiate("Noisy");
  EXPECT_TRUE(backend->played().empty()) << "streams start only on stage";
  rt.stage().addChild(clip);
  rt.advanceFrames(3);  // 2 (click), 3, 1 (music)
  EXPECT_EQ(backend->played(), (std::vector<std::string>{"click", "music"}));
  rt.advanceFrames(1);  // frame 2: another click, music goes on
  EXPECT_EQ(count(Kind::Stop), 0);
  clip->stop();
  EXPECT_EQ(count(Kind::Stop), 1) << "a stream stops with its clip";

  rt.dispatch([&] { clip->playFrom(1); });
  EXPECT_EQ(backend->played().back(), "music");
  rt.advanceFrames(1);  // click again: an event sound
  clip->removeFromParent();
  EXPECT_EQ(count(Kind::Stop), 2) << "a stream stops when its clip leaves the stage";
  EXPECT_EQ(backend->played(), (std::vector<std::string>{"click", "music", "click", "music", "click"}));
}

// A stream started on a frame plays on while its clip loops: looping back to that frame does not
// start it again, however short the clip (a voice played from frame 2 of a two-frame clip would
// otherwise restart 15 times a second). Event sounds still sound on every arrival; a move by code
// or a stop and a play starts the stream anew.
TEST_F(SoundTest, AStreamPlaysOnWhileItsClipLoops) {
  auto voice = domain->instantiate("Voice");
  auto clicker = domain->instantiate("Clicker");
  ASSERT_TRUE(voice && clicker);
  rt.stage().addChild(voice);
  rt.stage().addChild(clicker);
  auto plays = [&](const std::string& name) {
    int n = 0;
    for (auto& e : backend->entries()) n += e.kind == Kind::Play && e.sound == name;
    return n;
  };
  rt.dispatch([&] { voice->playFrom(2); });
  rt.advanceFrames(60);  // two seconds: the clip loops 1, 2, 1, 2 ...
  EXPECT_EQ(plays("voice"), 1) << "the voice starts once";
  EXPECT_EQ(count(Kind::Stop), 0) << "and is never cut";
  EXPECT_EQ(plays("click"), 30) << "an event sound sounds on every arrival at its frame";
  rt.advanceFrames(120);  // past the voice's end: the loop still does not start it again
  EXPECT_EQ(plays("voice"), 1);

  rt.dispatch([&] { voice->playFrom(1); });
  rt.advanceFrames(1);
  EXPECT_EQ(plays("voice"), 2) << "a move by code starts a new play";
  rt.dispatch([&] { voice->playFrom(2); });
  EXPECT_EQ(plays("voice"), 2) << "a move to the frame it stands on is no arrival";
  const int stops = count(Kind::Stop);
  voice->stop();
  EXPECT_EQ(count(Kind::Stop), stops + 1) << "a stream stops with its clip";
  voice->play();
  rt.advanceFrames(2);
  EXPECT_EQ(plays("voice"), 3) << "played again after a stop, it starts again";
}

}  // namespace
}  // namespace coretest
