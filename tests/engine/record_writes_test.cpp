// When play's changes reach the level file: within the frame they are made in, one write for all of
// them, so a game the system kills between two saves of the shell keeps what was done.
#include <functional>
#include <string_view>

#include "engine_harness.h"

namespace enginetest {
namespace {

namespace amf = platform::amf;

class RecordWrites : public EngineTest {
 public:
  // A new game standing on its first scene, its own writes done; counting the level file's writes
  // from here.
  void playing() {
    std::filesystem::remove(dir / "veskel1.conf");
    start();
    ASSERT_NO_FATAL_FAILURE(newGameToFirstScene());
    rt.advanceFrames(1);
    writes = 0;
    storage->setFileFaultHook([this](platform::WriteStep step, std::string_view name) {
      if (step == platform::WriteStep::Open && name == "veskel1.conf") ++writes;
      return failRename && step == platform::WriteStep::Rename;
    });
  }
  void inPlay(const std::function<void(engine::LevelSave&)>& change) {
    rt.dispatch([&] { change(level().sharedobj); });
  }

  int writes = 0;
  bool failRename = false;
};

TEST_F(RecordWrites, PlaysChangesReachTheFileWithinTheirFrameInOneWrite) {
  struct Case {
    const char* name;
    std::function<void(RecordWrites&)> play;
    int writes;               // of the level file at the next frame
    const char* key;          // then in the file ("" none)
    amf::Value want;
  };
  const Case cases[] = {
      {"a solve", [](RecordWrites& t) { t.inPlay([](auto& s) { s.set("puzzlesolved23"); }); }, 1,
       "puzzlesolved23", amf::Value(true)},
      {"a pick-up",
       [](RecordWrites& t) {
         t.inPlay([](auto& s) {
           s.set("obj_taken3");
           s.setInven(1, engine::SlotRecord{true, true, 3, "i3"});
         });
       },
       1, "obj_taken3", amf::Value(true)},
      {"a trap's lives", [](RecordWrites& t) { t.inPlay([](auto& s) { s.setCount("lives", 2); }); }, 1,
       "lives", amf::Value("2")},
      {"a view entered", [](RecordWrites& t) { ASSERT_TRUE(t.tap("toMain2")); }, 1, "labelname",
       amf::Value("main2")},
      {"a solve, a pick-up and a view in one frame",
       [](RecordWrites& t) {
         t.inPlay([](auto& s) {
           s.set("puzzlesolved23");
           s.set("obj_taken3");
         });
         ASSERT_TRUE(t.tap("toZoom1"));
       },
       1, "labelname", amf::Value("zoom1")},
      {"values the record holds already",
       [](RecordWrites& t) {
         t.inPlay([](auto& s) {
           s.markSaved();
           s.recordView("main1");
           s.setInven(2, std::nullopt);
         });
       },
       0, "", amf::Value()},
      {"an item view, which is no resume point", [](RecordWrites& t) {
         ASSERT_TRUE(t.tap("toZoom1"));
         t.rt.advanceFrames(1);
         t.writes = 0;
         ASSERT_TRUE(t.tap("toIner1"));
       },
       0, "labelname", amf::Value("zoom1")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(playing());
    ASSERT_NO_FATAL_FAILURE(c.play(*this));
    rt.advanceFrames(1);
    EXPECT_EQ(writes, c.writes);
    EXPECT_FALSE(level().sharedobj.unsaved());
    if (*c.key) {
      EXPECT_EQ(fileRecord()->get(c.key), c.want);
    }
    rt.advanceFrames(5);
    EXPECT_EQ(writes, c.writes) << "a change is written once";
  }
}

TEST_F(RecordWrites, TheClocksSecondsRideAlongWithTheNextWrite) {
  ASSERT_NO_FATAL_FAILURE(playing());
  rt.advanceMs(3000);
  EXPECT_EQ(level().timeCount(), 3);
  EXPECT_EQ(writes, 0) << "no write a second";
  EXPECT_EQ(amf::asInt(*fileRecord(), "timeCount", 0, 0, 1000), 0);
  inPlay([](auto& s) { s.set("puzzlesolved23"); });
  rt.advanceFrames(1);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(amf::asInt(*fileRecord(), "timeCount", 0, 0, 1000), 3);
}

// A failing disk is not hammered each frame, and what it refused is written with the next change.
TEST_F(RecordWrites, AFailedWriteWaitsForTheNextChangeAndThenLosesNothing) {
  ASSERT_NO_FATAL_FAILURE(playing());
  failRename = true;
  inPlay([](auto& s) { s.set("puzzlesolved23"); });
  rt.advanceFrames(30);
  EXPECT_EQ(writes, 1);
  EXPECT_FALSE(fileRecord()->has("puzzlesolved23")) << "the previous file is kept";
  EXPECT_TRUE(level().sharedobj.flag("puzzlesolved23"));
  failRename = false;
  inPlay([](auto& s) { s.set("obj_taken3"); });
  rt.advanceFrames(1);
  EXPECT_EQ(writes, 2);
  EXPECT_TRUE(amf::asBool(*fileRecord(), "puzzlesolved23", false));
  EXPECT_TRUE(amf::asBool(*fileRecord(), "obj_taken3", false));
}

// A record without a save is left to the shell's saves: the title of a level never played keeps
// its file missing, and the completion's empty record stays empty frames later, whatever changes in
// memory. A level left and gone writes nothing more.
TEST_F(RecordWrites, ARecordWithoutASaveAndARemovedLevelWriteNothing) {
  start();
  inPlay([](auto& s) { s.set("trapcount"); });
  rt.advanceFrames(3);
  EXPECT_FALSE(fileExists());

  ASSERT_NO_FATAL_FAILURE(playing());
  ASSERT_TRUE(tap("toZoom1"));
  ASSERT_TRUE(tap("finish"));
  ASSERT_EQ(label(), "cong");
  inPlay([](auto& s) { s.set("trapcount"); });
  rt.advanceMs(2000);
  ASSERT_TRUE(fileRecord());
  EXPECT_EQ(fileRecord()->size(), 0u);
  ASSERT_TRUE(tap("control:Homebtn"));
  ASSERT_TRUE(host->removed);
  const int left = writes;
  inPlay([](auto& s) { s.set("puzzlesolved23"); });
  rt.advanceFrames(3);
  EXPECT_EQ(writes, left);
}

}  // namespace
}  // namespace enginetest
