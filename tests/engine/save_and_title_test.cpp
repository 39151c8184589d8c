// The title flow against the save file, and damaged save files.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine_harness.h"

namespace enginetest {
namespace {

namespace amf = platform::amf;

// Builds a new record on each call, so a test may change its copy, and a file can be compared with
// a fresh one by value.
amf::ObjectPtr savedGame() {
  auto rec = amf::Object::make();
  rec->set("saved", "saved");
  rec->set("labelname", "main2");
  rec->set("timeCount", 42);
  rec->set("obj_taken1", true);
  return rec;
}

// One row of the title table. The two counts at the end are totals for the level after all taps,
// including what the arrival on the title caused. NoFile and EmptyFile differ: the second means a
// file exists and decodes to a record without keys.
struct TitleCase {
  const char* name;
  bool withSave;
  bool wipeOnTitle;               // the level option
  std::vector<std::string> taps;  // in order
  const char* label;              // timeline label afterwards ("" once removed)
  enum { NoFile, EmptyFile, SavedFile } file;
  int resets, sharedfun;
};

TEST_F(EngineTest, TitleFlowTable) {
  // Without a save the arrival resets once and Play resets again, hence 2 for "none, Play". With a
  // save the arrival calls sharedfun instead, so "save, Play, New game" ends with one of each:
  // sharedfun from the arrival, the reset from the confirm. The wiping option writes an empty
  // record when there is no save and leaves an existing save alone.
  const TitleCase cases[] = {
      {"none, arrive", false, false, {}, "start", TitleCase::NoFile, 1, 0},
      {"none, arrive, wiping level", false, true, {}, "start", TitleCase::EmptyFile, 1, 0},
      {"none, Play", false, false, {"btnPlay"}, "inst", TitleCase::EmptyFile, 2, 0},
      {"none, Home", false, false, {"Home_btn"}, "", TitleCase::EmptyFile, 1, 0},
      {"save, arrive", true, false, {}, "start", TitleCase::SavedFile, 0, 1},
      {"save, arrive, wiping level", true, true, {}, "start", TitleCase::SavedFile, 0, 1},
      {"save, Play asks", true, false, {"btnPlay"}, "start", TitleCase::SavedFile, 0, 1},
      {"save, Play, New game",
       true,
       false,
       {"btnPlay", "control:mc_Indication.btnPlay"},
       "inst",
       TitleCase::EmptyFile,
       1,
       1},
      {"save, Play, Continue",
       true,
       false,
       {"btnPlay", "control:mc_Indication.btnContinue"},
       "main2",
       TitleCase::SavedFile,
       0,
       1},
      {"save, Continue", true, false, {"btnContinue"}, "main2", TitleCase::SavedFile, 0, 1},
      {"save, Home", true, false, {"Home_btn"}, "", TitleCase::SavedFile, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row decides for itself whether a file exists, so what the previous row wrote must be
    // gone before the level is hosted.
    std::filesystem::remove(dir / "veskel1.conf");
    if (c.withSave) writeRecord(savedGame());
    auto opts = FixtureLevel::defaults();
    opts.wipeOnTitleWithoutSave = c.wipeOnTitle;
    start(opts);
    EXPECT_EQ(tl().child("btnContinue")->visible(), c.withSave);
    for (const auto& t : c.taps) ASSERT_TRUE(tap(t)) << t;
    // An empty label marks the rows that end with Home, where the host's removed flag is checked
    // instead of a view.
    if (*c.label) {
      EXPECT_EQ(label(), c.label);
    } else {
      EXPECT_TRUE(host->removed);
    }
    EXPECT_EQ(level().resetsCalls, c.resets);
    EXPECT_EQ(level().sharedfunCalls, c.sharedfun);
    auto rec = fileRecord();
    switch (c.file) {
      case TitleCase::NoFile:
        EXPECT_FALSE(fileExists());
        break;
      case TitleCase::EmptyFile:
        ASSERT_TRUE(rec);
        EXPECT_EQ(rec->size(), 0u);
        break;
      case TitleCase::SavedFile:
        ASSERT_TRUE(rec);
        EXPECT_TRUE(*rec == *savedGame()) << "the record is written back unchanged";
        break;
    }
    // The rows that end on main2 are the ones that continued, so the clock and the flag must have
    // come back from the record along with the view.
    if (std::string(c.label) == "main2") {
      EXPECT_EQ(level().timeCount(), 42);
      EXPECT_TRUE(level().sharedobj.flag("obj_taken1"));
    }
    // Cleared so that the removal in one Home row cannot satisfy the check of a later one.
    host->removed = false;
  }
}

std::vector<uint8_t> encoded(const amf::Value& v) {
  return amf::encode(v).bytes;
}

// The bytes go to disk exactly as given. The empty file is the one case not set aside: it has no
// content that could be lost.
struct DamagedCase {
  const char* name;
  std::vector<uint8_t> bytes;
  bool setAside;  // undecodable: moved aside before defaults are used
};

TEST_F(EngineTest, DamagedSaveFilesGiveAnEmptyRecordAndAPlayableLevel) {
  auto full = encoded(amf::Value(savedGame()));
  // Half of a valid encoding: it begins like a real save and breaks off partway through.
  std::vector<uint8_t> truncated(full.begin(), full.begin() + full.size() / 2);
  // This encodes and decodes without error, but a record has to be an object at the top, so it
  // counts as damaged all the same.
  auto list = amf::Array::make({amf::Value("saved"), amf::Value(1)});
  const DamagedCase cases[] = {
      {"truncated", truncated, true},
      {"top value is a list", encoded(amf::Value(list)), true},
      {"top value is a string", encoded(amf::Value("saved")), true},
      // An object marker whose header is a reference to object 5 of an empty table.
      {"bad object reference", {0x0A, 0x0A}, true},
      // A dynamic object whose first key is a reference to string 9 of an empty table.
      {"bad string reference", {0x0A, 0x0B, 0x01, 0x12, 0x03, 0x01}, true},
      // A string marker announcing about 256 MiB.
      {"huge string length", {0x06, 0xFF, 0xFF, 0xFF, 0xFF}, true},
      // A dense list of about 268 million entries with nothing after the header.
      {"huge list length", {0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, true},
      {"garbage", {0x42, 0x00, 0x13, 0x37}, true},
      {"empty file", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole directory is emptied, not just the level file. A damaged copy left by an earlier
    // case would make the search below succeed for the empty file, which expects none.
    for (auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
    writeRaw(c.bytes);
    start();
    EXPECT_EQ(label(), "start");
    EXPECT_FALSE(tl().child("btnContinue")->visible());
    EXPECT_EQ(level().sharedobj.data().size(), 0u);
    bool aside = false;
    for (auto& e : std::filesystem::directory_iterator(dir)) {
      aside |= e.path().filename().string().find("damaged") != std::string::npos;
    }
    EXPECT_EQ(aside, c.setAside) << "no progress is destroyed silently";
    // Starting a game shows that the level is not merely open on its title but can be played after
    // the damage.
    newGameToFirstScene();
    EXPECT_EQ(label(), "main1");
  }
}

TEST_F(EngineTest, WrongValueTypesReadTheirDefaults) {
  // Not a save at all: `saved` is not the text "saved".
  auto notSaved = amf::Object::make();
  notSaved->set("saved", true);
  notSaved->set("labelname", "main2");
  writeRecord(notSaved);
  start();
  EXPECT_FALSE(tl().child("btnContinue")->visible());
  // Leaving by Home writes the level file, so the second record may be written only after this, or
  // it would be overwritten.
  ASSERT_TRUE(tap("Home_btn"));

  auto rec = amf::Object::make();
  rec->set("saved", "saved");
  // From here on each value but `saved` tests one reading rule. A label that is not text sends
  // Continue to main1, and a clock that is not a number reads as 0.
  rec->set("labelname", 5);
  rec->set("timeCount", "abc");
  // The number 1 is not taken for true: a flag has to be stored as a boolean.
  rec->set("obj_taken1", 1);
  rec->set("lives", "three");
  rec->set("fails", 2.0);
  // A slot is two booleans, a frame number and a name. The numbers 1 in the first two places do
  // not pass as booleans, so the slot reads as empty.
  rec->set("inven1", amf::Array::make({amf::Value(1), amf::Value(1), amf::Value(3), amf::Value("i3")}));
  rec->set("inven2", amf::Array::make({amf::Value(true), amf::Value(true), amf::Value(0), amf::Value("i0")}));
  rec->set("inven3",
           amf::Array::make({amf::Value(true), amf::Value(false), amf::Value(4.0), amf::Value("i4")}));
  rec->set("inven4", amf::Array::make({amf::Value(true), amf::Value(true)}));
  // Entries are judged one by one: the text and the fraction 2.5 are dropped, 1 and 7 are kept in
  // their order.
  rec->set("arrShownHint2",
           amf::Array::make({amf::Value(1), amf::Value("x"), amf::Value(2.5), amf::Value(7)}));
  writeRecord(rec);
  start();
  auto& save = level().sharedobj;
  EXPECT_FALSE(save.flag("obj_taken1"));
  // The default passed in, 5, comes back because "three" is no number; had the text been "3", the
  // count would read from it.
  EXPECT_EQ(save.count("lives", 5), 5);
  EXPECT_EQ(save.count("fails", 0), 2) << "a whole number stored as a number still reads";
  EXPECT_FALSE(save.inven(1)) << "mistyped entries";
  EXPECT_FALSE(save.inven(2)) << "frame 0 is no picture";
  ASSERT_TRUE(save.inven(3));
  EXPECT_EQ(*save.inven(3), (engine::SlotRecord{true, false, 4, "i4"}));
  EXPECT_FALSE(save.inven(4)) << "too short";
  EXPECT_EQ(save.intList("arrShownHint2"), (std::vector<int>{1, 7}));
  ASSERT_TRUE(tap("btnContinue"));
  EXPECT_EQ(label(), "main1");
  EXPECT_EQ(level().timeCount(), 0);
}

TEST_F(EngineTest, FlagsAndCountsAreSavedUnderTheirOwnNames) {
  start();
  newGameToFirstScene();
  auto& save = level().sharedobj;
  save.set("puzzlesolved23");
  save.setCount("lives", 4);
  save.setInven(2, engine::SlotRecord{true, true, 5, "i5"});
  // An emptied slot is saved as an empty list under its key, not left out, which the last check of
  // this test relies on.
  save.setInven(3, std::nullopt);
  save.set("clue7");
  save.set("clue7", false);
  rt.dispatch([&] { level().saveData(); });
  auto rec = fileRecord();
  ASSERT_TRUE(rec);
  EXPECT_TRUE(amf::asBool(*rec, "puzzlesolved23", false));
  // Counts are stored as text, so the 4 set above is read back as the string "4" and not as a
  // number.
  EXPECT_EQ(amf::asString(*rec, "lives", ""), "4");
  EXPECT_FALSE(amf::asBool(*rec, "clue7", true)) << "a cleared flag is written back as false";
  EXPECT_TRUE(rec->has("clue7"));
  auto slot = rec->get("inven2").array();
  ASSERT_TRUE(slot && slot->size() == 4);
  EXPECT_EQ(*slot->at(3).stringValue(), "i5");
  EXPECT_EQ(rec->get("inven3").array()->size(), 0u);
}

// Keys an earlier build saved under another name move to the name now; nothing true is lost.
TEST(LevelSaveRenames, OlderKeysMoveToTheirNamesNow) {
  // An unset optional means that the key is absent, which is not the same as a key holding false.
  struct Case {
    const char* name;
    std::optional<amf::Value> older, now;
    amf::Value want;
  } cases[] = {
      {"only the older name", amf::Value(true), std::nullopt, amf::Value(true)},
      {"a flag true under the older name", amf::Value(true), amf::Value(false), amf::Value(true)},
      {"a flag true under the name now", amf::Value(false), amf::Value(true), amf::Value(true)},
      {"cleared under both", amf::Value(false), amf::Value(false), amf::Value(false)},
      {"a count: the name now wins", amf::Value("3"), amf::Value("5"), amf::Value("5")},
      {"only the name now", std::nullopt, amf::Value(true), amf::Value(true)},
  };
  for (const auto& c : cases) {
    engine::LevelSave save;
    save.open(nullptr, 4);
    if (c.older) save.data().set("obj_taken5", *c.older);
    if (c.now) save.data().set("obj5_taken", *c.now);
    save.data().set("puzzlesolved3", true);
    // The result counts the older keys found, not the pairs passed in: the second pair has no key
    // in any case, so it adds nothing. When both names exist, a true flag wins from either side,
    // while for other values the current name wins, as "5" does over "3".
    EXPECT_EQ(save.renameKeys({{"obj_taken5", "obj5_taken"}, {"obj_taken6", "obj6_taken"}}), c.older ? 1 : 0)
        << c.name;
    EXPECT_EQ(save.data().get("obj5_taken"), c.want) << c.name;
    EXPECT_FALSE(save.data().has("obj_taken5")) << c.name;
    EXPECT_FALSE(save.data().has("obj6_taken")) << c.name << ": no key is made up";
    EXPECT_TRUE(save.flag("puzzlesolved3")) << c.name;
  }
}

TEST(LevelSaveNumbers, ANumberKeptAsTextIsWrittenBackAsItsNumbersText) {
  // Text is parsed as a whole number or fraction and written in its shortest form, so "007" gives
  // "7" and "2.50" gives "2.5". What overflows, has a trailing space or is no number at all
  // becomes "0".
  struct Case {
    amf::Value stored;
    const char* want;
  } cases[] = {{amf::Value("007"), "7"},   {amf::Value("2.50"), "2.5"}, {amf::Value(3.0), "3"},
               {amf::Value("1e999"), "0"}, {amf::Value("4 "), "0"},     {amf::Value(true), "0"}};
  for (const auto& c : cases) {
    engine::LevelSave save;
    save.open(nullptr, 4);
    save.data().set("sccount", c.stored);
    save.rewriteAsNumberText("sccount");
    EXPECT_EQ(save.text("sccount"), c.want) << c.want;
  }
  engine::LevelSave save;
  save.open(nullptr, 4);
  // On a record without the key the call must do nothing; writing "0" here would create a count
  // that was never saved.
  save.rewriteAsNumberText("sccount");
  EXPECT_FALSE(save.data().has("sccount")) << "nothing adds it";
}

TEST_F(EngineTest, AFailedWriteKeepsTheRecordAndTheOldFile) {
  start();
  newGameToFirstScene();
  ASSERT_TRUE(tap("toMain2"));
  rt.dispatch([&] { level().saveData(); });
  // The write fails at its rename step, before the new content takes the place of the old file, so
  // the file goes on holding main2 while memory moves on to main1.
  storage->setFaultHook([](platform::WriteStep s) { return s == platform::WriteStep::Rename; });
  ASSERT_TRUE(tap("toMain1"));
  rt.dispatch([&] { level().saveData(); });
  EXPECT_EQ(amf::asString(*fileRecord(), "labelname", ""), "main2");
  EXPECT_EQ(level().sharedobj.labelname(), "main1");
  // An empty hook ends the failures. The next save then writes main1 from memory, so the refused
  // change was not lost.
  storage->setFaultHook({});
  rt.dispatch([&] { level().saveData(); });
  EXPECT_EQ(amf::asString(*fileRecord(), "labelname", ""), "main1");
}

// A bit flipped in the level record on disk that still decodes (here the last scene's name, "main1"
// become "main3") is caught by the record's digest: the record is set aside and the level plays the
// save before it.
TEST_F(EngineTest, ALevelRecordThatFailsItsDigestIsPlayedFromTheSaveBeforeIt) {
  start();
  newGameToFirstScene();
  ASSERT_TRUE(tap("toMain2"));
  // Two saves are needed: this one becomes the save before, naming main2, and the one after it is
  // the record that gets damaged.
  rt.dispatch([&] { level().saveData(); });
  ASSERT_TRUE(tap("toMain1"));
  rt.dispatch([&] { level().saveData(); });
  ASSERT_EQ(amf::asString(*fileRecord(), "labelname", ""), "main1");
  {
    std::fstream f(dir / "veskel1.conf", std::ios::in | std::ios::out | std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(f), {}};
    const auto at = bytes.find("main1");
    ASSERT_NE(at, std::string::npos);
    // Offset 4 is the final character of "main1". Replacing '1' with '3' keeps the length, so the
    // bytes still decode and only the digest can tell. The seek is also what allows the stream to
    // switch from reading to writing, and the closing brace flushes it before the next start().
    f.seekp(std::streamoff(at + 4));
    f.put('3');
  }
  start();
  EXPECT_EQ(level().sharedobj.labelname(), "main2");
  EXPECT_TRUE(fileExists("veskel1.conf.damaged"));
  EXPECT_EQ(amf::asString(*fileRecord(), "labelname", ""), "main2") << "put back in its place";
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// Continue resumes only where play itself records a resume point; any other saved label (one
// that completes the level, an item view, a screen, a story, a name the timeline lacks) resumes
// on the first view and leaves the record as it was.
TEST_F(EngineTest, ContinueResumesOnlyAtARecordedSceneOrCloseUp) {
  // Each pair is the saved label and the view Continue must reach. Scenes and close-ups lead to
  // themselves; the other kinds lead to main1.
  const std::pair<const char*, const char*> cases[] = {
      {"main2", "main2"}, {"zoom1", "zoom1"}, {"cong", "main1"},  {"iner1", "main1"},
      {"intro", "main1"}, {"game", "main1"},  {"start", "main1"}, {"nowhere", "main1"},
  };
  for (const auto& [saved, resumed] : cases) {
    SCOPED_TRACE(saved);
    auto rec = savedGame();
    // Only the label differs from the standard save, so the flag checked below must survive even
    // when the label is refused.
    rec->set("labelname", saved);
    writeRecord(rec);
    start();
    ASSERT_TRUE(tap("btnContinue"));
    EXPECT_EQ(label(), resumed);
    EXPECT_FALSE(host->removed);
    EXPECT_TRUE(level().sharedobj.flag("obj_taken1")) << "nothing was wiped";
    EXPECT_EQ(level().sharedobj.labelname(), resumed) << "the view reached records itself";
  }
}

}  // namespace
}  // namespace enginetest
