/*
 * Drives the save folder through real files: writing and reading records, damaged and unreadable
 * files, foreign objects and links under a save's name, the folder lock and the choice of folder.
 * A write goes to a temporary file that is renamed over the old one, so most tests force a fault
 * at some point and then check which bytes remain and what the player was told. Faults come from a
 * hook called at each write step, or from real permissions and limits. Those that would disturb
 * the test process run in a forked child, which reports its outcome through its exit code.
 */
#include "platform/storage/storage.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/storage/amf3.h"
#include "test_util.h"

namespace {
using platform::Storage;
using platform::WriteStep;
using testutil::operator+;
using namespace platform::amf;
namespace fs = std::filesystem;

// The coin count tells one saved version from another, so a test can see which write survived. The
// key spellings are stored data and must not be corrected here alone.
ObjectPtr record(int coins) {
  auto r = Object::make();
  r->set("tcoin", coins);
  r->set("languge", "english");
  r->set("isAllreadyEnter_level", Array::make({1, 2}));
  return r;
}

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    // The sink still receives lines while the log is quiet. It holds a pointer to this fixture, so
    // TearDown must remove it before the fixture is destroyed.
    platform::log::setSink([this](std::string_view, std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override {
    platform::log::setSink(nullptr);
    platform::log::setQuiet(false);
  }
  // Directory iteration has no fixed order, so the names are sorted to allow comparison with a
  // literal list.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir.path())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  // A new folder for each test, deleted with its contents when the fixture goes.
  testutil::TempDir dir;
  std::vector<std::string> logged;
};

TEST_F(StorageTest, WritesAndReadsARecordInAFolderMadeOnDemand) {
  Storage s(dir.path() / "a" / "velloran");
  EXPECT_EQ(s.load("veskel1.conf").status, Storage::ReadStatus::Missing);
  ASSERT_TRUE(s.write("veskel1.conf", record(50)));
  auto back = s.read("veskel1.conf");
  ASSERT_TRUE(back);
  // Wrapping both sides in Value compares contents; the two records are separate objects.
  EXPECT_EQ(Value(*back), Value(record(50)));
  EXPECT_FALSE(fs::exists(dir.path() / "a" / "velloran" / "veskel1.conf.tmp"));
}

TEST_F(StorageTest, AnInterruptedWriteLeavesThePreviousFileReadable) {
  Storage s(dir.path());
  ASSERT_TRUE(s.write("02-cryptworkle.conf", record(50)));
  for (WriteStep step :
       {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Close, WriteStep::Rename}) {
    SCOPED_TRACE(std::string(platform::writeStepName(step)));
    // Returning true from the hook makes that step fail, so each round breaks the write one step
    // later than the last.
    s.setFaultHook([step](WriteStep at) { return at == step; });
    // Cleared so that the check below sees a message from this round's failure, not from an
    // earlier one.
    logged.clear();
    EXPECT_FALSE(s.write("02-cryptworkle.conf", record(999)));
    EXPECT_FALSE(logged.empty());
    auto back = s.read("02-cryptworkle.conf");
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)->get("tcoin"), Value(50));
    EXPECT_EQ(leftovers(), (std::vector<std::string>{"02-cryptworkle.conf",
                                                     "02-cryptworkle.conf.digest"}));  // no .tmp left behind
  }

  // A failed folder sync comes after the rename: the new record is in place but reported as not durable.
  s.setFaultHook([](WriteStep at) { return at == WriteStep::SyncFolder; });
  // A false result does not prove that the old record is still there: past the rename, it means
  // only that the new one might not survive a crash.
  EXPECT_FALSE(s.write("02-cryptworkle.conf", record(999)));
  EXPECT_EQ((*s.read("02-cryptworkle.conf"))->get("tcoin"), Value(999));

  s.setFaultHook(nullptr);
  EXPECT_TRUE(s.write("02-cryptworkle.conf", record(7)));
  EXPECT_EQ((*s.read("02-cryptworkle.conf"))->get("tcoin"), Value(7));
}

TEST_F(StorageTest, ADamagedFileIsSetAsideOnceThenDefaultsCanBeWritten) {
  Storage s(dir.path());
  const auto garbage = testutil::B({0x0A, 0x0B, 0x01, 0x0B}) + testutil::T("tco");  // cut short
  testutil::writeBytes(dir.path() / "veskel3.conf", garbage);

  // Loading has a side effect here: it moves the damaged file away. The next load therefore finds
  // nothing, and a write can use the name again without destroying the evidence.
  Storage::ReadResult r = s.load("veskel3.conf");
  EXPECT_EQ(r.status, Storage::ReadStatus::Damaged);
  EXPECT_FALSE(r.record);
  EXPECT_EQ(r.setAside, dir.path() / "veskel3.conf.damaged");
  EXPECT_EQ(testutil::readBytes(dir.path() / "veskel3.conf.damaged"), garbage);
  EXPECT_EQ(s.load("veskel3.conf").status, Storage::ReadStatus::Missing);  // moved, not re-reported

  ASSERT_TRUE(s.write("veskel3.conf", record(50)));
  EXPECT_TRUE(s.read("veskel3.conf"));

  // A later damaged copy gets the next number; the first is never overwritten.
  const auto notAnObject = encode(Value("just text")).bytes;
  // These bytes decode properly but hold a text instead of an object, which counts as damage too.
  testutil::writeBytes(dir.path() / "veskel3.conf", notAnObject);
  EXPECT_EQ(s.load("veskel3.conf").setAside, dir.path() / "veskel3.conf.damaged.2");
  EXPECT_EQ(testutil::readBytes(dir.path() / "veskel3.conf.damaged"), garbage);
  EXPECT_EQ(testutil::readBytes(dir.path() / "veskel3.conf.damaged.2"), notAnObject);
}

TEST_F(StorageTest, AnEmptyFileHoldsNothingAndIsLeftAlone) {
  Storage s(dir.path());
  // A file of zero bytes gets its own status and is not renamed, unlike one with undecodable
  // content.
  testutil::writeBytes(dir.path() / "02-cryptworkle.conf", {});
  EXPECT_EQ(s.load("02-cryptworkle.conf").status, Storage::ReadStatus::Empty);
  EXPECT_EQ(leftovers(), std::vector<std::string>{"02-cryptworkle.conf"});
}

TEST_F(StorageTest, FileNamesAreValidated) {
  for (const char* good : {"veskel1.conf", "veskel25.conf", "02-cryptworkle.conf", "NewlyReleased-Land.pkg"})
    EXPECT_TRUE(Storage::validName(good)) << good;
  // Besides path tricks, the suffixes .tmp and .damaged are refused, since the store uses them for
  // its own files and a save of that name could collide with them.
  for (const char* bad : {"", ".", "..", "../x.conf", "a/b", "a\\b", "..conf", "x..conf", ".hidden",
                          "x.conf.tmp", "x.conf.damaged", "x.conf.damaged.2", "sp ace", "new\nline"})
    EXPECT_FALSE(Storage::validName(bad)) << bad;

  // The store sits one level down, so a name that escaped it would land in the test's own folder,
  // where it can be looked for.
  Storage s(dir.path() / "inner");
  EXPECT_FALSE(s.write("../escape.conf", record(1)));
  EXPECT_EQ(s.load("../escape.conf").status, Storage::ReadStatus::BadName);
  EXPECT_FALSE(fs::exists(dir.path() / "escape.conf"));
}

TEST_F(StorageTest, RefusesToWriteWhatCannotBeReadBack) {
  Storage s(dir.path());
  ASSERT_TRUE(s.write("x.conf", record(5)));
  // The record contains itself, so it has no finite tree form. The write must fail before the good
  // file is replaced.
  auto cyclic = record(6);
  cyclic->set("self", cyclic);
  EXPECT_FALSE(s.write("x.conf", cyclic));
  EXPECT_FALSE(s.write("x.conf", Value("not a record")));
  EXPECT_EQ((*s.read("x.conf"))->get("tcoin"), Value(5));
  // Takes the self-reference out again, so that the cycle does not keep the object alive after the
  // test.
  cyclic->erase("self");
}

// A save that exists but cannot be read is kept byte for byte: the name is refused for writes for
// the rest of the session and the player is told once.
TEST_F(StorageTest, AnUnreadableSaveIsKeptAndNeverWrittenOver) {
  // The bytes are encoded here and written without Storage, so the parent can compare the file
  // with them exactly.
  const auto saved = encode(Value(record(900))).bytes;
  struct Case {
    const char* what;
    bool asNobody;
    std::function<void()> inChild;  // makes the read fail
  };
  const std::vector<Case> cases = {
      {"permission denied", true, [] {}},
      {"too many open files", false,
       [] {
         // With a limit of 0, later attempts to open a file fail. The limit applies to the child
         // alone.
         rlimit none{0, 0};
         ::setrlimit(RLIMIT_NOFILE, &none);
       }},
  };
  // The temporary folder starts out private to its owner. Opening it lets the unprivileged child
  // enter and even write, so a refused write comes from the store's own rule and not from the
  // folder's permissions.
  fs::permissions(dir.path(), fs::perms::all);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = dir.path() / "veskel4.conf";
    testutil::writeBytes(file, saved);
    fs::permissions(file, c.asNobody ? fs::perms::none : fs::perms::owner_read | fs::perms::owner_write);
    // Failed expectations in a forked child would not reach the parent's test result, so each
    // check has its own exit code: 1 for the first load, 2 for a write that went through, 3 for
    // the second load and 4 for the notices.
    int code = testutil::inChild(c.asNobody, [&] {
      c.inChild();
      Storage s(dir.path());
      std::vector<Storage::Trouble> told;
      s.setTroubleListener([&](Storage::Trouble t) { told.push_back(t); });
      if (s.load("veskel4.conf").status != Storage::ReadStatus::Unreadable) return 1;
      if (s.write("veskel4.conf", record(50)) || s.write("veskel4.conf", record(51))) return 2;
      if (s.load("veskel4.conf").status != Storage::ReadStatus::Unreadable) return 3;
      // Two loads and two writes fail, but the listener must have been called exactly once.
      return told == std::vector<Storage::Trouble>{Storage::Trouble::CannotRead} ? 0 : 4;
    });
    if (code == testutil::NO_UNPRIVILEGED_USER) {
      GTEST_SKIP() << "no unprivileged user to drop to, so permissions cannot be tested";
    }
    EXPECT_EQ(code, 0);
    // Access is given back first, as the parent may not be root and could not read the file
    // otherwise.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(testutil::readBytes(file), saved);
    fs::remove(file);
  }
}

// Only regular files are read: a pipe, directory or device holding a save's name is left alone
// (opening a pipe would block for ever) and never replaced.
TEST_F(StorageTest, SomethingOtherThanAFileInPlaceOfASaveIsLeftAlone) {
  const fs::path file = dir.path() / "veskel5.conf";
  struct Case {
    const char* what;
    std::function<void()> make;
    fs::file_type type;
  };
  // The link to /dev/null supplies a device without the privileges needed to create one.
  const std::vector<Case> cases = {
      {"named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, fs::file_type::fifo},
      {"directory", [&] { fs::create_directory(file); }, fs::file_type::directory},
      {"device", [&] { fs::create_symlink("/dev/null", file); }, fs::file_type::character},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    Storage s(dir.path());
    int told = 0;
    s.setTroubleListener([&](Storage::Trouble t) { told += t == Storage::Trouble::CannotRead; });
    EXPECT_EQ(s.load("veskel5.conf").status, Storage::ReadStatus::NotAFile);
    EXPECT_FALSE(s.write("veskel5.conf", record(50)));
    EXPECT_EQ(told, 1);
    // status() follows links, so the third case reports the character device. An unchanged type
    // shows that the refused write replaced nothing.
    EXPECT_EQ(fs::status(file).type(), c.type);
    // Removes the link itself, not /dev/null, and frees the name for the next case.
    fs::remove(file);
  }
}

// Nothing the game writes in its folder goes through a symbolic link, whether it points at a file
// outside the folder or nowhere: the event log's kind of open refuses it, the lock refuses it (and
// the game plays without saving), and a save or a cache replaces the link itself, as does a write
// whose temporary name a link holds. The target is never touched nor created.
TEST_F(StorageTest, NoWriteFollowsASymbolicLink) {
  testutil::TempDir outside;
  const fs::path target = outside.path() / "theirs";
  const std::vector<std::uint8_t> theirs{'t', 'h', 'e', 'i', 'r', 's'};
  const std::vector<std::uint8_t> cache{1, 2, 3};
  struct Case {
    const char* what;
    std::string name;  // the link's name in the folder
    std::function<void(Storage&)> act;
  };
  // The pattern is the save's name, the process id, a number and .tmp, for example
  // "veskel6.conf.4242-1.tmp" in process 4242. Planting a link there needs this exact form, so it
  // must change along with the naming of temporary files.
  const std::string firstTmp = "veskel6.conf." + std::to_string(::getpid()) + "-1.tmp";
  const std::vector<Case> cases = {
      {"an append-open (the event log)", "analytics.jsonl",
       [&](Storage& s) {
         // An ordinary open with O_CREAT would follow a dangling link and create its target, which
         // is the case this call must refuse.
         platform::OpenedFile f =
             platform::openRegularFile(s.folder() / "analytics.jsonl", O_WRONLY | O_APPEND | O_CREAT);
         EXPECT_EQ(f.status, platform::OpenedFile::Status::NotAFile);
         EXPECT_TRUE(f.link);
         if (f.fd >= 0) ::close(f.fd);
       }},
      {"the lock", ".lock",
       [&](Storage& s) {
         EXPECT_EQ(s.lockFolder(), Storage::FolderLock::NoSaving);
         EXPECT_FALSE(s.write("veskel5.conf", record(3)));
       }},
      {"a save", "veskel5.conf",
       [&](Storage& s) {
         EXPECT_TRUE(s.write("veskel5.conf", record(4)));
         // symlink_status() does not follow links, so a regular file here proves that the link was
         // replaced and not written through.
         EXPECT_EQ(fs::symlink_status(s.folder() / "veskel5.conf").type(), fs::file_type::regular);
         EXPECT_EQ(Value(*s.read("veskel5.conf")), Value(record(4)));
       }},
      {"a cache", "NewlyReleased-Land.pkg",
       [&](Storage& s) {
         EXPECT_TRUE(s.writeBytes("NewlyReleased-Land.pkg", cache, Storage::Holds::Cache));
         EXPECT_EQ(testutil::readBytes(s.folder() / "NewlyReleased-Land.pkg"), cache);
       }},
      {"a write's temporary name", firstTmp,
       [&](Storage& s) {
         EXPECT_TRUE(s.write("veskel6.conf", record(6)));
         EXPECT_EQ(Value(*s.read("veskel6.conf")), Value(record(6)));
       }},
  };
  for (bool dangling : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (dangling ? ", dangling" : ", to a file outside"));
      testutil::TempDir folder;
      // The target is reset for each case, so bytes left by one case cannot hide a write made by
      // the next.
      fs::remove(target);
      if (!dangling) testutil::writeBytes(target, theirs);
      fs::create_symlink(target, folder.path() / c.name);
      Storage s(folder.path());
      c.act(s);
      if (dangling) {
        // Looks at the target path itself: in a dangling round it must still not exist after the
        // action.
        EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "the link's target was created";
      } else {
        EXPECT_EQ(testutil::readBytes(target), theirs);
      }
    }
  }
  // Reading may follow a link: only its bytes are taken.
  testutil::writeBytes(target, theirs);
  fs::create_symlink(target, dir.path() / "linked.txt");
  platform::OpenedFile r = platform::openRegularFile(dir.path() / "linked.txt", O_RDONLY);
  EXPECT_EQ(r.status, platform::OpenedFile::Status::Ok);
  if (r.fd >= 0) ::close(r.fd);
}

TEST_F(StorageTest, FailedWritesAreReportedOnceAndKeepThePreviousFile) {
  Storage s(dir.path());
  ASSERT_TRUE(s.write("veskel6.conf", record(10)));
  std::vector<Storage::Trouble> told;
  s.setTroubleListener([&](Storage::Trouble t) { told.push_back(t); });
  s.setFaultHook([](WriteStep step) { return step == WriteStep::Write; });  // a full disk
  // A cache that fails is no save trouble, and leaves the notice for a save that fails.
  const std::vector<std::uint8_t> cached{1, 2, 3};
  // The cache write fails first on purpose. If it used up the one notice, the failed save after it
  // would go unreported.
  EXPECT_FALSE(s.writeBytes("promo.pkg", cached, Storage::Holds::Cache));
  EXPECT_TRUE(told.empty());
  EXPECT_FALSE(s.write("veskel6.conf", record(11)));
  EXPECT_FALSE(s.write("veskel6.conf", record(12)));
  EXPECT_EQ(told, std::vector<Storage::Trouble>{Storage::Trouble::CannotWrite});
  EXPECT_EQ((*s.read("veskel6.conf"))->get("tcoin"), Value(10));

  // A read-only folder, for a user the permissions apply to.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  // The child reaches the folder through its read and execute bits but has no right to write. Exit
  // code 1 means that a save went through, 2 that the number of notices was not one.
  int code = testutil::inChild(true, [&] {
    Storage ro(dir.path());
    int reported = 0;
    ro.setTroubleListener([&](Storage::Trouble t) { reported += t == Storage::Trouble::CannotWrite; });
    if (ro.write("veskel6.conf", record(13)) || ro.write("veskel6.conf", record(14))) return 1;
    return reported == 1 ? 0 : 2;
  });
  if (code != testutil::NO_UNPRIVILEGED_USER) {
    EXPECT_EQ(code, 0);
  }
  EXPECT_EQ((*s.read("veskel6.conf"))->get("tcoin"), Value(10));
}

// Two writers of one name: each has its own temporary file, so neither can tear the other's save.
TEST_F(StorageTest, InterleavedWritersOfOneNameNeverTearTheFile) {
  Storage a(dir.path()), b(dir.path());
  // The two records differ in length, so mixed output or a leftover tail would show in what is
  // read back.
  auto longer = record(20);
  longer->set("padding", std::string(200, 'x'));
  bool once = false;
  // Runs a complete save by b in the middle of a's write. The hook then returns false, so a
  // carries on, renames last and its record wins.
  a.setFaultHook([&](WriteStep step) {
    if (step == WriteStep::Write && !once) {
      // Set before the nested save, so b writes once even if a reaches this step again.
      once = true;
      EXPECT_TRUE(b.write("veskel7.conf", longer));  // the other instance saves in between
    }
    return false;
  });
  EXPECT_TRUE(a.write("veskel7.conf", record(21)));
  auto back = a.load("veskel7.conf");
  ASSERT_EQ(back.status, Storage::ReadStatus::Ok);
  EXPECT_EQ(Value(back.record), Value(record(21)));
  EXPECT_EQ(leftovers(), (std::vector<std::string>{"veskel7.conf", "veskel7.conf.digest"}));
}

TEST_F(StorageTest, OneInstanceHoldsTheFolderAndClearsWhatKilledWritesLeft) {
  // Imitates what a killed process leaves behind. Taking the lock is what clears it, and then
  // .lock is the sole file in the folder.
  testutil::writeBytes(dir.path() / "veskel8.conf.4242-1.tmp", {1, 2, 3});
  auto first = std::make_unique<Storage>(dir.path());
  ASSERT_EQ(first->lockFolder(), Storage::FolderLock::Held);
  EXPECT_EQ(leftovers(), std::vector<std::string>{".lock"});
  Storage sameGame(dir.path());
  EXPECT_EQ(sameGame.lockFolder(), Storage::FolderLock::Held) << "one process shares its lock";
  // The child begins as a copy of this process and must still see the lock as held by another one.
  auto otherProcessLocks = [&] {
    return testutil::inChild(
        false, [&] { return Storage(dir.path()).lockFolder() == Storage::FolderLock::InUse ? 1 : 0; });
  };
  EXPECT_EQ(otherProcessLocks(), 1);
  // Dropping one of the two holders must not release the lock while sameGame lives.
  first.reset();
  EXPECT_EQ(otherProcessLocks(), 1) << "still held by the other Storage";
}

// A folder where no lock can be made (read-only here; a full disk is the same) is not "in use": the
// game plays on, reads what is there, writes nothing and says so once.
TEST_F(StorageTest, AFolderWithoutALockIsPlayedWithoutSaving) {
  Storage writer(dir.path());
  ASSERT_TRUE(writer.write("veskel2.conf", record(12)));
  // Clears any existing lock file, so that the child has to create one and fails in the read-only
  // folder.
  fs::remove(dir.path() / ".lock");
  const auto before = testutil::readBytes(dir.path() / "veskel2.conf");
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  int status = testutil::inChild(true, [&] {
    Storage s(dir.path());
    std::vector<Storage::Trouble> told;
    if (s.lockFolder() != Storage::FolderLock::NoSaving) return 3;
    // The trouble arose in lockFolder(), before a listener was set, so the notice must be kept and
    // delivered as soon as one is.
    s.setTroubleListener([&](Storage::Trouble t) { told.push_back(t); });  // told once set
    if (told != std::vector<Storage::Trouble>{Storage::Trouble::NoSaving}) return 4;
    auto back = s.read("veskel2.conf");
    if (!back || Value(*back) != Value(record(12))) return 5;
    if (s.write("veskel2.conf", record(13)) || s.write("veskel3.conf", record(1))) return 6;
    // The two refused writes must not add a second notice.
    return told.size() == 1 ? 0 : 7;
  });
  // Restored before the possible skip, as the folder cannot be emptied at the end of the test
  // while it is read-only.
  fs::permissions(dir.path(), fs::perms::owner_all);
  if (status == testutil::NO_UNPRIVILEGED_USER) GTEST_SKIP() << "no unprivileged user to drop to";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(testutil::readBytes(dir.path() / "veskel2.conf"), before);
  EXPECT_EQ(leftovers(), (std::vector<std::string>{"veskel2.conf", "veskel2.conf.digest"}));
}

TEST(StorageFolder, FollowsXdgDataHomeThenHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // The values are copied at once, because the pointers from getenv may become invalid when setenv
  // changes the variable.
  std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

  ::setenv("XDG_DATA_HOME", "/data/x", 1);
  ::setenv("HOME", "/home/p", 1);
  EXPECT_EQ(Storage::defaultFolder(), fs::path("/data/x/velloran"));
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  // A relative XDG_DATA_HOME is ignored as if it were unset, and the folder below HOME is used.
  EXPECT_EQ(Storage::defaultFolder(), fs::path("/home/p/.local/share/velloran"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Storage::defaultFolder(), fs::path("/home/p/.local/share/velloran"));
  EXPECT_EQ(Storage::resolveFolder("/tmp/given"), fs::path("/tmp/given"));
  // An empty argument means that no folder was given, so the default applies.
  EXPECT_EQ(Storage::resolveFolder(""), fs::path("/home/p/.local/share/velloran"));

  // No else is needed here, since the variable is already unset at this point, whereas HOME still
  // holds the test value.
  if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  if (oldHome)
    ::setenv("HOME", savedHome.c_str(), 1);
  else
    ::unsetenv("HOME");
}

}  // namespace
