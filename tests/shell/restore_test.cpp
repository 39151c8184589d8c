// Restoring the saved-state file: byte fixtures, migrations, type and range checks, foreign keys.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "platform/storage/storage.h"
#include "shell_fixture.h"
#include "storage/test_util.h"

namespace shelltest {
namespace {

namespace amf = platform::amf;
using testsupport::readText;

// Starts the game on a folder holding `bytes` as the saved-state file and runs it to the title.
struct Restored {
  explicit Restored(const std::vector<uint8_t>& bytes) {
    writeBytes(dir.path + "/" + shell::SAVED_STATE_FILE, bytes);
    start = std::make_unique<Start>(dir.path);
    start->toTitle();
  }
  TempDir dir;
  std::unique_ptr<Start> start;
};

std::vector<uint8_t> encoded(const amf::ObjectPtr& rec) {
  return amf::encode(amf::Value(rec)).bytes;
}

TEST(Restore, BrokenFilesFallBackToStartValuesAndAreRewritten) {
  auto good = amf::Object::make();
  good->set("tcoin", 80);
  auto goodBytes = encoded(good);
  std::vector<uint8_t> truncated(goodBytes.begin(), goodBytes.begin() + long(goodBytes.size() / 2));
  std::vector<uint8_t> nonRecord = amf::encode(amf::Value(amf::Array::make({1, 2, 3}))).bytes;
  std::vector<uint8_t> text = amf::encode(amf::Value("tcoin")).bytes;
  const std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
      {"empty", {}},
      {"truncated", truncated},
      {"garbage", {0xFF, 0x13, 0x37, 0x00, 0x42}},
      {"array top value", nonRecord},
      {"string top value", text},
  };
  for (auto& [name, bytes] : cases) {
    Restored r(bytes);
    auto& root = r.start->root();
    EXPECT_EQ(root.f.totalCoins, 50) << name;
    EXPECT_EQ(root.f.languge, "english") << name;
    auto rec = readRecord(r.start->file());
    ASSERT_TRUE(rec) << name << ": frame 3 rewrites the file";
    EXPECT_EQ(rec->get("SessionNumber"), amf::Value(1)) << name;
    EXPECT_EQ(rec->get("tcoin"), amf::Value(50)) << name;
  }
}

TEST(Restore, DamagedFileIsSetAsideNotLost) {
  std::vector<uint8_t> garbage = {0x0A, 0x0B, 0x01, 0x09};
  Restored r(garbage);
  bool kept = false;
  for (auto& e : std::filesystem::directory_iterator(r.dir.path)) {
    if (e.path().filename().string().find(".damaged") != std::string::npos)
      kept = readBytes(e.path().string()) == garbage;
  }
  EXPECT_TRUE(kept);
}

TEST(Restore, ValuesAreRestoredAndForeignKeysSurviveRepeatedSaves) {
  auto rec = amf::Object::make();
  rec->set("tcoin", 137);
  rec->set("SessionNumber", 2);
  rec->set("count_var", true);
  rec->set("languge", "german");
  rec->set("str", "5");
  rec->set("Rate_Now", true);
  rec->set("RewardStance", 4);
  rec->set("arrWalkthroughEnabled", amf::Array::make({0, 4, 9}));
  rec->set("puzzlevideo_var_1258", true);
  rec->set("puzzlevideo_var_1259", true);
  // Foreign keys of every type.
  auto nested = amf::Object::make();
  nested->set("deep", amf::Array::make({"a", 2.5, amf::Null{}}));
  rec->set("f_null", amf::Null{});
  rec->set("f_bool", false);
  rec->set("f_int", -7);
  rec->set("f_big", double(1LL << 40));
  rec->set("f_str", "żółw ✓");
  rec->set("f_date", amf::Date{1.5e12});
  rec->set("f_obj", nested);
  rec->set("f_bytes", std::make_shared<amf::Bytes>(amf::Bytes{1, 2, 3}));
  rec->set("f_xml", amf::Xml{"<a/>", false});
  auto vec = std::make_shared<amf::Vector>();
  vec->kind = amf::Vector::Kind::Double;
  vec->items = {1.5, -0.25};
  rec->set("f_vector", vec);
  auto dict = std::make_shared<amf::Dictionary>();
  dict->entries = {{amf::Value(3), amf::Value("three")}, {amf::Value(nested), amf::Value(true)}};
  rec->set("f_dict", dict);
  Restored r(encoded(rec));
  auto& root = r.start->root();
  EXPECT_EQ(root.f.totalCoins, 137);
  EXPECT_EQ(root.f.SessionNumber, 3);
  EXPECT_TRUE(root.f.count_var);
  EXPECT_EQ(root.f.languge, "german");
  EXPECT_EQ(root.f.str, "5");
  EXPECT_TRUE(root.f.Rate_Now);
  EXPECT_EQ(root.f.RewardStance, 4);
  EXPECT_EQ(root.f.arrWalkthroughEnabled, (std::vector<int>{0, 4, 9}));
  EXPECT_TRUE(root.f.puzzleVideoFlags.count("puzzlevideo_var_1258"));
  EXPECT_FALSE(root.f.puzzleVideoFlags.count("puzzlevideo_var_1259")) << "puzzle 9 is carried, not restored";

  // More saves: the hub, a coin change.
  root.setTotalCoins(140);
  root.updateCoins();
  root.storeData1();
  auto back = readRecord(r.start->file());
  ASSERT_TRUE(back);
  for (const char* k : {"f_null", "f_bool", "f_int", "f_big", "f_str", "f_date", "f_obj", "f_bytes", "f_xml",
                        "f_vector", "f_dict", "puzzlevideo_var_1259"}) {
    EXPECT_EQ(back->get(k), rec->get(k)) << k;
  }
  EXPECT_EQ(back->get("tcoin"), amf::Value(140));
}

TEST(Restore, BadValuesKeepStartValuesAndStayInTheRecord) {
  auto rec = amf::Object::make();
  rec->set("tcoin", "lots");
  rec->set("languge", "klingon");
  rec->set("str", "18");
  rec->set("RewardStance", 9);
  rec->set("SessionNumber", -3);
  rec->set("count_var", 1);
  rec->set("_LevelBonusClaimed", amf::Array::make({"", 1, 0, 1}));
  rec->set("arrWalkthroughEnabled", amf::Array::make({0, "x", 3, 2.5, 7.0}));
  Restored r(encoded(rec));
  auto& f = r.start->root().f;
  EXPECT_EQ(f.totalCoins, 50);
  EXPECT_EQ(f.languge, "english");
  EXPECT_EQ(f.str, "");
  EXPECT_EQ(f.RewardStance, 1);
  EXPECT_EQ(f.SessionNumber, 1) << "counted from the start value 0";
  EXPECT_FALSE(f.count_var);
  ASSERT_EQ(f._LevelBonusClaimed.size(), 31u);
  EXPECT_EQ(f._LevelBonusClaimed[1], 1);
  EXPECT_EQ(f._LevelBonusClaimed[2], 0);
  EXPECT_EQ(f._LevelBonusClaimed[3], 1);
  EXPECT_EQ(f._LevelBonusClaimed[30], 0);
  EXPECT_EQ(f.arrWalkthroughEnabled, (std::vector<int>{0, 3, 7}));
  auto back = readRecord(r.start->file());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->get("languge"), amf::Value("klingon")) << "kept until the shell writes the field";
  EXPECT_EQ(back->get("tcoin"), amf::Value(50)) << "every save writes the balance";
}

TEST(Restore, AStoredBalanceOutOfRangeReadsAsTheNearerBound) {
  const std::pair<amf::Value, int> rows[] = {
      {amf::Value(2147483647), shell::MAX_COINS},
      {amf::Value(1e12), shell::MAX_COINS},
      {amf::Value(shell::MAX_COINS), shell::MAX_COINS},
      {amf::Value(-5), 0},
      {amf::Value(-1e300), 0},
      {amf::Value(123.9), 123},
      {amf::Value(std::nan("")), 50},
  };
  for (const auto& [stored, coins] : rows) {
    auto rec = amf::Object::make();
    rec->set("tcoin", stored);
    Restored r(encoded(rec));
    EXPECT_EQ(r.start->root().f.totalCoins, coins) << coins;
    EXPECT_TRUE(r.start->app->expectSave(shell::SAVED_STATE_FILE, "tcoin", std::to_string(coins)));
  }
}

TEST(Restore, Migrations) {
  {
    auto rec = amf::Object::make();
    rec->set("tcoin", 50);
    rec->set("isWalkthroughEnabled_level_id_3", false);
    rec->set("isWalkthroughEnabled_level_id_7", true);
    Restored r(encoded(rec));
    EXPECT_EQ(r.start->root().f.arrWalkthroughEnabled, (std::vector<int>{0, 3, 7}));
    auto back = readRecord(r.start->file());
    EXPECT_EQ(back->get("arrWalkthroughEnabled"), amf::Value(amf::Array::make({0, 3, 7})));
    EXPECT_TRUE(back->has("isWalkthroughEnabled_level_id_7")) << "legacy keys are never removed";
  }
  {
    auto rec = amf::Object::make();
    rec->set("tcoin", 60);
    Restored r(encoded(rec));
    auto back = readRecord(r.start->file());
    EXPECT_EQ(back->get("arrWalkthroughEnabled"), amf::Value(amf::Array::make({0})));
  }
  {
    // A record without tcoin is taken as read and written back with 50 coins.
    auto rec = amf::Object::make();
    rec->set("numLevelPlaying", 7);
    rec->set("languge", "french");
    Restored r(encoded(rec));
    EXPECT_EQ(r.start->root().openOutcome(), shell::OpenOutcome::WrittenBack);
    EXPECT_EQ(r.start->root().f.totalCoins, 50);
    EXPECT_EQ(r.start->root().f.languge, "english") << "fields keep their start values";
    auto back = readRecord(r.start->file());
    EXPECT_EQ(back->get("numLevelPlaying"), amf::Value(7));
    EXPECT_EQ(back->get("tcoin"), amf::Value(50));
    EXPECT_EQ(r.start->root().sharedobj3()->get("numLevelPlaying"), amf::Value(7))
        << "the level map reads the same record";
  }
}

TEST(Restore, MapListsMigrateLikeTheWalkthroughList) {
  auto rec = amf::Object::make();
  rec->set("isWaitingTimeRemove_level_3", 1);
  rec->set("isWaitingTimeRemove_level_7", "x");
  EXPECT_EQ(shell::migrateLegacyList(*rec, "isWaitingTimeRemove_level_", 25, {1, 0}),
            (std::vector<int>{1, 0, 3, 7}));
  EXPECT_EQ(shell::migrateLegacyList(*rec, "isAllreadyEnter_level_", 25, {1, 0}), (std::vector<int>{1, 0}));
}

std::string captionOnStage(Start& s) {
  return testsupport::saveTroubleShown(*s.app);
}

// Progress is never destroyed silently: a saved-state file that cannot be read stays as it is, and
// the player is told once, on screen, that progress is not being kept.
TEST(SaveTrouble, AnUnreadSaveIsKeptAndThePlayerIsToldOnce) {
  TempDir dir;
  const std::string file = dir.path + "/" + shell::SAVED_STATE_FILE;
  ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
  Start start(dir.path);
  // Frame 2 reads the file: opening the pipe would block for ever.
  for (int i = 0; i < 160 && start.root().currentFrame() < 2; ++i) start.app->advanceMs(100);
  start.app->advanceMs(100);
  EXPECT_EQ(start.root().openOutcome(), shell::OpenOutcome::Unreadable);
  EXPECT_EQ(captionOnStage(start), "") << "nobody reads it during the logo: it waits for the title";
  start.toTitle();  // frame 3 saves: the pipe would be replaced
  EXPECT_TRUE(std::filesystem::is_fifo(file));
  EXPECT_EQ(start.root().rootClip()->currentFrame(), 9);
  EXPECT_EQ(captionOnStage(start),
            "A saved game could not be read. It is kept as it is; progress cannot be saved.");
  start.app->advanceMs(shell::ShellRoot::SAVE_TROUBLE_SHOWN_MS);
  EXPECT_EQ(captionOnStage(start), "") << "the caption goes after a while";
  start.root().storeData1();
  EXPECT_EQ(captionOnStage(start), "") << "told once";
  EXPECT_TRUE(std::filesystem::is_fifo(file));
}

// A damaged record moved aside is told on the title too (not a silent fresh start), in the
// player's language once one is chosen.
TEST(SaveTrouble, ADamagedRecordSetAsideIsToldOnTheTitle) {
  Restored r(std::vector<uint8_t>{0x0a, 0x0b, 0xff, 0x00});
  EXPECT_TRUE(std::filesystem::exists(r.start->file() + ".damaged"));
  EXPECT_EQ(captionOnStage(*r.start),
            "A saved game was damaged. It is kept aside; that progress starts anew.");
}

// Flips one bit of a file where it lies, as damage on the disk would.
void flipInPlace(const std::string& file, long at) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekg(at);
  const char c = char(f.get() ^ 0x10);
  f.seekp(at);
  f.put(c);
}

amf::ObjectPtr shellRecord(int coins, const std::string& language) {
  auto rec = amf::Object::make();
  rec->set("tcoin", coins);
  rec->set("languge", language);
  rec->set("count_var", true);
  return rec;
}

// A shell record that fails its digest is set aside and the save before it is played, and the
// player is told so in that save's language.
TEST(SaveTrouble, AShellRecordThatFailsItsDigestGoesOnFromTheSaveBeforeIt) {
  TempDir dir;
  const std::string file = dir.path + "/" + shell::SAVED_STATE_FILE;
  {
    platform::Storage s(dir.path);
    ASSERT_TRUE(s.write(shell::SAVED_STATE_FILE, amf::Value(shellRecord(120, "french"))));
    ASSERT_TRUE(s.write(shell::SAVED_STATE_FILE, amf::Value(shellRecord(130, "french"))));
  }
  // The byte of the balance: 130 would read as another number.
  const auto bytes = readBytes(file);
  const auto coins = std::search(bytes.begin(), bytes.end(), std::begin("tcoin"), std::end("tcoin") - 1);
  ASSERT_NE(coins, bytes.end());
  flipInPlace(file, long(coins - bytes.begin()) + 6);
  Start start(dir.path);
  start.toTitle();
  EXPECT_EQ(start.root().f.totalCoins, 120);
  EXPECT_EQ(start.root().f.languge, "french");
  EXPECT_TRUE(std::filesystem::exists(file + ".damaged"));
  EXPECT_EQ(captionOnStage(start),
            "Une partie sauvegardée était endommagée. Elle est mise de côté ; le jeu reprend à la sauvegarde "
            "précédente.");
}

// The language is kept in a small file of its own: a shell record lost with nothing to go back to
// does not take it along, so the notice and the game started anew still speak it.
TEST(SaveTrouble, ALostShellRecordKeepsThePlayersLanguage) {
  TempDir dir;
  const std::string file = dir.path + "/" + shell::SAVED_STATE_FILE;
  {
    Start start(dir.path);
    start.toTitle();
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/" + shell::LANGUAGE_FILE)) << "no language chosen yet";
    start.root().f.languge = "german";
    start.root().sharedobj3()->set("languge", "german");
    start.root().storeData1();
    EXPECT_EQ(readText(dir.path + "/" + shell::LANGUAGE_FILE), "german\n");
  }
  std::filesystem::remove(file + ".previous");
  flipInPlace(file, 3);
  Start start(dir.path);
  start.toTitle();
  EXPECT_EQ(start.root().openOutcome(), shell::OpenOutcome::Unreadable);
  EXPECT_EQ(start.root().f.totalCoins, 50) << "started anew";
  EXPECT_EQ(start.root().f.languge, "german");
  EXPECT_EQ(
      captionOnStage(start),
      "Ein gespeichertes Spiel war beschädigt. Es wurde beiseitegelegt; dieser Fortschritt beginnt neu.");
  auto rec = readRecord(file);
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->get("languge"), amf::Value("german")) << "and the new record keeps it";
}

TEST(SaveTrouble, TheCaptionSpeaksThePlayersLanguage) {
  TempDir dir;
  Start start(dir.path);
  start.toTitle();
  start.root().f.languge = "german";
  start.root().storage().setFaultHook(
      [](platform::WriteStep step) { return step == platform::WriteStep::Rename; });
  start.root().storeData1();
  EXPECT_EQ(captionOnStage(start), "Speichern fehlgeschlagen. Der Fortschritt übersteht keinen Neustart.");
}

TEST(SaveTrouble, AFailedSaveIsToldOnceAndThePreviousFileStays) {
  TempDir dir;
  Start start(dir.path);
  start.toTitle();
  auto before = readBytes(start.file());
  ASSERT_FALSE(before.empty());
  start.root().storage().setFaultHook(
      [](platform::WriteStep step) { return step == platform::WriteStep::Write; });
  start.root().setTotalCoins(77);
  start.root().storeData1();
  EXPECT_NE(captionOnStage(start).find("will not survive a restart"), std::string::npos);
  start.app->advanceMs(shell::ShellRoot::SAVE_TROUBLE_SHOWN_MS);
  start.root().storeData1();
  EXPECT_EQ(captionOnStage(start), "") << "told once";
  EXPECT_EQ(readBytes(start.file()), before);
}

// A folder where no lock can be made (read-only here) is not "in use by another Velloran": the game
// starts, plays on without saving and says why on the title.
TEST(SaveTrouble, AReadOnlyFolderStartsAndPlaysWithoutSaving) {
  TempDir dir;
  namespace fs = std::filesystem;
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  // The application package, copied where the unprivileged user may read it whatever the
  // checkout's own permissions are.
  TempDir packages;
  fs::copy(testsupport::sourcePath("packages/app"), packages.path + "/app", fs::copy_options::recursive);
  for (const auto& e : fs::recursive_directory_iterator(packages.path))
    fs::permissions(e.path(), e.is_directory()
                                  ? readOnly
                                  : fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(packages.path, readOnly);
  fs::permissions(dir.path, readOnly);
  int status = testutil::inChild(true, [&] {
    Start start(dir.path, packages.path);
    start.toTitle();
    if (start.root().rootClip()->currentFrame() != 9) return 3;
    if (captionOnStage(start) != "The save folder is read-only or full: progress cannot be saved.") return 4;
    return 0;
  });
  fs::permissions(dir.path, fs::perms::owner_all);
  if (status == testutil::NO_UNPRIVILEGED_USER) GTEST_SKIP() << "no unprivileged user to drop to";
  EXPECT_EQ(status, 0) << "3: the game did not reach the title, 4: the player was not told";
  EXPECT_TRUE(fs::is_empty(dir.path)) << "nothing is written";
}

// A second game on the same storage folder does not start, so two never write over each other. It
// says why in the language of the record there (read only: the other game holds it), the folder and
// the option on lines of their own; English when the record names none.
TEST(SaveTrouble, ASecondInstanceOnTheSameFolderDoesNotStartAndSaysWhyInThePlayersLanguage) {
  struct Case {
    const char* language;  // of the record; "" for none
    const char* what;      // what is wrong
    const char* hint;      // what the player can do
  };
  const Case cases[] = {
      {"", "The storage folder is in use by another Velloran:",
       "Close that game first, or start this one on another folder with:"},
      {"french", "Le dossier de sauvegarde est utilisé par un autre Velloran :",
       "Fermez d'abord ce jeu, ou lancez celui-ci sur un autre dossier avec :"},
      {"arabic", "مجلد الحفظ قيد الاستخدام من قبل نسخة أخرى من فيلوران:",
       "أغلق تلك اللعبة أولًا، أو شغّل هذه على مجلد آخر باستخدام:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.language ? c.language : "no language");
    TempDir dir;
    auto rec = amf::Object::make();
    rec->set("tcoin", 100);
    if (*c.language) rec->set("languge", c.language);
    writeBytes(dir.path + "/" + shell::SAVED_STATE_FILE, encoded(rec));
    Start first(dir.path);
    first.toTitle();
    const auto before = readBytes(first.file());
    const std::string expected = std::string(c.what) + "\n" + dir.path + "\n" + c.hint + "\n--data DIR";
    auto otherGameBoots = [&] {
      return testutil::inChild(false, [&] {
        app::SessionOptions o = testsupport::shellSession(dir.path, 8);
        Fakes fakes;
        o.content = [&fakes] { return std::make_unique<ShellContent>(fakes); };
        app::Session second(std::move(o));
        app::Outcome booted = second.boot();
        if (booted) return 0;
        return booted.message == expected ? 1 : 2;
      });
    };
    EXPECT_EQ(otherGameBoots(), 1) << "0: it started, 2: not told as expected";
    EXPECT_EQ(readBytes(first.file()), before) << "the second game touched the record";
    first.app.reset();
    EXPECT_EQ(otherGameBoots(), 0);
  }
}

}  // namespace
}  // namespace shelltest
