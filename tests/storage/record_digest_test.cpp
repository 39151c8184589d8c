// Every save's digest and previous generation: a record changed on disk is never used, a save from
// before digests and one a build without them rewrote are read as written, and a write stopped at
// any step leaves a record its digest names.
#include "platform/storage/record_digest.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/log.h"
#include "platform/storage/amf3.h"
#include "platform/storage/storage.h"
#include "test_util.h"

namespace {
using platform::Storage;
using platform::WriteStep;
using testutil::operator+;
using namespace platform::amf;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Records the real game wrote: level 1 part-way through its walkthrough and the shell record at its
// end, each with the generation written before it.
struct RealRecord {
  const char* name;
  const char* earlier;
  const char* later;
};
const RealRecord REAL_RECORDS[] = {
    {"veskel1.conf", "veskel1-earlier.conf", "veskel1-later.conf"},
    {"02-cryptworkle.conf", "shell-earlier.conf", "shell-later.conf"},
};

Bytes fixture(const char* file) {
  return testutil::readBytes(fs::path(VELLORAN_SOURCE_DIR) / "tests/fixtures/saves" / file);
}

Bytes encoded(int coins) {
  auto r = Object::make();
  r->set("tcoin", coins);
  r->set("languge", "english");
  r->set("padding", std::string(std::size_t(100 + coins), 'p'));
  return encode(Value(r)).bytes;
}

Value decoded(const Bytes& bytes) {
  return decode(bytes).value;
}

void flipInPlace(const fs::path& file, std::size_t at, int bit) {
  const int fd = ::open(file.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  std::uint8_t b = 0;
  ASSERT_EQ(::pread(fd, &b, 1, off_t(at)), 1);
  b ^= std::uint8_t(1u << bit);
  ASSERT_EQ(::pwrite(fd, &b, 1, off_t(at)), 1);
  ::close(fd);
}

// What a build that keeps no digest does: a new file renamed over the record, digest left stale.
void writtenByAnOlderBuild(const fs::path& file, const Bytes& bytes) {
  testutil::writeBytes(fs::path(file.string() + ".older"), bytes);
  fs::rename(file.string() + ".older", file);
}

class RecordDigestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::setSink([](std::string_view, std::string_view) {});
  }
  void TearDown() override {
    platform::log::setSink(nullptr);
    platform::log::setQuiet(false);
  }
  fs::path file(const std::string& name) const { return root / name; }
  std::vector<std::string> setAside() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(root))
      if (e.path().filename().string().find(".damaged") != std::string::npos)
        out.push_back(e.path().filename().string());
    return out;
  }
  // Two generations written by this build: the digest names `later`, the previous file holds `earlier`.
  void writeTwo(const std::string& name, const Bytes& earlier, const Bytes& later) {
    Storage s(root);
    ASSERT_TRUE(s.writeBytes(name, earlier));
    ASSERT_TRUE(s.writeBytes(name, later));
    ASSERT_EQ(testutil::readBytes(file(name)), later);
    ASSERT_EQ(testutil::readBytes(file(platform::previousFileOf(name))), earlier);
  }

  void sweep(const RealRecord& real);

  testutil::TempDir dir;
  fs::path root = dir.path();  // the folder the saves are in
};

// Every bit of every byte of a real record, flipped one at a time where it lies: each is caught, set
// aside, and the previous generation is played and put back. Each flip syncs files: in memory
// (/dev/shm) where the machine has it.
void RecordDigestTest::sweep(const RealRecord& real) {
  std::optional<testutil::TempDir> inMemory;
  if (fs::is_directory("/dev/shm") && ::access("/dev/shm", W_OK) == 0) inMemory.emplace("/dev/shm");
  if (inMemory) root = inMemory->path();
  const Bytes earlier = fixture(real.earlier), later = fixture(real.later);
  ASSERT_FALSE(earlier.empty());
  ASSERT_FALSE(later.empty());
  ASSERT_TRUE(decode(later).ok());
  writeTwo(real.name, earlier, later);
  const Value played = decoded(earlier);
  const fs::path digestFile = file(platform::digestFileOf(real.name));
  const Bytes digest = testutil::readBytes(digestFile);
  const fs::path record = file(real.name), damaged = file(std::string(real.name) + ".damaged");
  int caught = 0;
  for (std::size_t at = 0; at < later.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      flipInPlace(record, at, bit);
      Storage s(root);
      std::vector<Storage::Trouble> told;
      s.setTroubleListener([&](Storage::Trouble t) { told.push_back(t); });
      const Storage::ReadResult r = s.load(real.name);
      const bool held = r.status == Storage::ReadStatus::Ok && r.previousUsed && Value(r.record) == played &&
                        r.setAside == damaged &&
                        told == std::vector<Storage::Trouble>{Storage::Trouble::PreviousUsed} &&
                        testutil::readBytes(record) == earlier;
      if (!held) {
        ADD_FAILURE() << "byte " << at << " bit " << bit << ": status " << int(r.status) << ", previous used "
                      << r.previousUsed << ", set aside as " << r.setAside << ", told " << told.size();
        return;
      }
      ++caught;
      // Back to the flipped file and the digest that names it, unflipped, for the next bit.
      fs::rename(damaged, record);
      flipInPlace(record, at, bit);
      testutil::writeBytes(digestFile, digest);
    }
  }
  EXPECT_EQ(caught, int(later.size()) * 8);
  auto back = Storage(root).load(real.name);
  EXPECT_EQ(back.status, Storage::ReadStatus::Ok);
  EXPECT_FALSE(back.previousUsed) << "the record as written reads as it is";
}

TEST_F(RecordDigestTest, NoSingleBitFlipOfARealLevelRecordIsUsed) {
  sweep(REAL_RECORDS[0]);
}

TEST_F(RecordDigestTest, NoSingleBitFlipOfTheRealShellRecordIsUsed) {
  sweep(REAL_RECORDS[1]);
}

// Without a previous generation a failed record is set aside and starts anew, as an undecodable one
// does; so does one whose previous file is damaged too.
TEST_F(RecordDigestTest, AFailedRecordWithoutAGoodPreviousStartsAnew) {
  const std::string name = "veskel3.conf";
  for (const bool withPrevious : {false, true}) {
    SCOPED_TRACE(withPrevious ? "previous damaged too" : "no previous");
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    if (withPrevious) {
      writeTwo(name, encoded(1), encoded(2));
      flipInPlace(file(platform::previousFileOf(name)), 7, 2);
    } else {
      Storage s(dir.path());
      ASSERT_TRUE(s.writeBytes(name, encoded(2)));
      ASSERT_FALSE(fs::exists(file(platform::previousFileOf(name))));
    }
    flipInPlace(file(name), 5, 0);
    Storage s(dir.path());
    std::vector<Storage::Trouble> told;
    s.setTroubleListener([&](Storage::Trouble t) { told.push_back(t); });
    auto r = s.load(name);
    EXPECT_EQ(r.status, Storage::ReadStatus::Damaged);
    EXPECT_FALSE(r.record);
    EXPECT_EQ(told, std::vector<Storage::Trouble>{Storage::Trouble::SetAside});
    EXPECT_EQ(setAside(), std::vector<std::string>{name + ".damaged"});
    EXPECT_FALSE(fs::exists(file(name)));
    // The fresh start's first write is read back as it is.
    ASSERT_TRUE(s.writeBytes(name, encoded(9)));
    EXPECT_EQ(Value(Storage(dir.path()).load(name).record), decoded(encoded(9)));
  }
}

// A build without digests rewrites the record and leaves the digest as it was: its record is newer
// than what the digest covers and is read as written, however many times it wrote (a later write may
// take the inode number an earlier one freed), and gains a digest and a previous generation at this
// build's next write. Bytes changed at its size in the file the digest names are damage.
TEST_F(RecordDigestTest, AnOlderBuildsWriteIsReadAsWrittenAndChangesInPlaceAreNot) {
  const std::string name = "veskel4.conf";
  writeTwo(name, encoded(1), encoded(2));
  for (int older = 3; older <= 6; ++older) writtenByAnOlderBuild(file(name), encoded(older));
  {
    Storage s(dir.path());
    auto r = s.load(name);
    ASSERT_EQ(r.status, Storage::ReadStatus::Ok);
    EXPECT_FALSE(r.previousUsed);
    EXPECT_EQ(Value(r.record), decoded(encoded(6)));
    ASSERT_TRUE(s.writeBytes(name, encoded(7)));
    EXPECT_EQ(testutil::readBytes(file(platform::previousFileOf(name))), encoded(6));
  }
  {
    // The older build's write went on from there: and this one's digest covers the new record.
    auto r = Storage(dir.path()).load(name);
    EXPECT_EQ(Value(r.record), decoded(encoded(7)));
    EXPECT_FALSE(r.previousUsed);
  }
  // Rewritten where it lies at another size (as a copy over it, or a build that truncates and
  // writes, would): a writer's own record. At the same size: what a flipped bit looks like.
  auto inPlace = [&](const Bytes& bytes) {
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  };
  inPlace(encoded(40));
  auto r = Storage(dir.path()).load(name);
  EXPECT_FALSE(r.previousUsed);
  EXPECT_EQ(Value(r.record), decoded(encoded(40)));
  {
    Storage s(dir.path());
    ASSERT_TRUE(s.load(name).record);
    ASSERT_TRUE(s.writeBytes(name, encoded(8)));
  }
  Bytes sameSize = encoded(8);
  sameSize[sameSize.size() - 3] = 'q';  // still a record, with other padding
  ASSERT_TRUE(decode(sameSize).ok());
  inPlace(sameSize);
  r = Storage(dir.path()).load(name);
  EXPECT_TRUE(r.previousUsed);
  EXPECT_EQ(Value(r.record), decoded(encoded(40)));
  // Cut to nothing where it lies: no writer's record either.
  inPlace({});
  r = Storage(dir.path()).load(name);
  EXPECT_TRUE(r.previousUsed);
  EXPECT_EQ(Value(r.record), decoded(encoded(40)));
  // A build without digests that writes what does not decode gets no pass either.
  writtenByAnOlderBuild(file(name), {0x0a, 0x0b, 0xff});
  r = Storage(dir.path()).load(name);
  EXPECT_TRUE(r.previousUsed);
  EXPECT_EQ(Value(r.record), decoded(encoded(40)));
}

// Saves from before digests read as written and gain a digest and a previous generation at their
// next write; a damaged digest (not the record) leaves the record read as written.
TEST_F(RecordDigestTest, SavesWithoutAGoodDigestAreReadAsWritten) {
  const std::string name = "02-cryptworkle.conf";
  testutil::writeBytes(file(name), encoded(5));
  {
    Storage s(dir.path());
    auto r = s.load(name);
    ASSERT_EQ(r.status, Storage::ReadStatus::Ok);
    EXPECT_FALSE(r.previousUsed);
    EXPECT_FALSE(fs::exists(file(platform::digestFileOf(name)))) << "reading writes nothing";
    ASSERT_TRUE(s.writeBytes(name, encoded(6)));
  }
  EXPECT_EQ(testutil::readBytes(file(platform::previousFileOf(name))), encoded(5));
  const Bytes digest = testutil::readBytes(file(platform::digestFileOf(name)));
  auto parsed = platform::parseDigest(std::string(digest.begin(), digest.end()));
  ASSERT_TRUE(parsed);
  EXPECT_TRUE(parsed->record.sameBytes(platform::generationOf(encoded(6))));
  ASSERT_TRUE(parsed->previous);
  EXPECT_TRUE(parsed->previous->sameBytes(platform::generationOf(encoded(5))));

  for (std::size_t at = 0; at < digest.size(); ++at) {
    flipInPlace(file(platform::digestFileOf(name)), at, int(at % 8));
    auto r = Storage(dir.path()).load(name);
    ASSERT_EQ(r.status, Storage::ReadStatus::Ok) << "digest byte " << at;
    ASSERT_FALSE(r.previousUsed) << "digest byte " << at;
    ASSERT_EQ(Value(r.record), decoded(encoded(6))) << "digest byte " << at;
    flipInPlace(file(platform::digestFileOf(name)), at, int(at % 8));
  }
  EXPECT_TRUE(setAside().empty());
}

// A write stopped at any step (here the process ends there, as a kill would end it) leaves the
// record its digest names: the one before the write or the new one, never a need for the previous.
int saveToolCheck(const fs::path& record) {
  const std::string cmd = "'" + std::string(VELLORAN_BINARY_DIR) + "/tools/velloran-save' check '" +
                          record.string() + "' >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// From two generations, and from the empty file the shell's first start leaves (no generation to
// keep as the previous one, but still one the digest must name while the first save is under way).
TEST_F(RecordDigestTest, AWriteStoppedAtAnyStepLeavesARecordItsDigestNames) {
  const std::string name = "veskel5.conf";
  for (const bool fromEmpty : {false, true}) {
    auto start = [&] {
      if (fromEmpty)
        ASSERT_TRUE(Storage(root).writeBytes(name, {}));
      else
        writeTwo(name, encoded(1), encoded(2));
    };
    start();
    for (int stopAt = 1;; ++stopAt) {
      SCOPED_TRACE(std::string(fromEmpty ? "from the empty file" : "from two generations") +
                   ", stopped at step " + std::to_string(stopAt));
      int steps = 0;
      const int status = testutil::inChild(false, [&] {
        Storage s(dir.path());
        if (s.load(name).status != (fromEmpty ? Storage::ReadStatus::Empty : Storage::ReadStatus::Ok))
          return 3;
        s.setFileFaultHook([&](WriteStep, std::string_view) {
          if (++steps == stopAt) ::_exit(0);
          return false;
        });
        return s.writeBytes(name, encoded(10 + stopAt)) ? 1 : 4;
      });
      ASSERT_TRUE(status == 0 || status == 1) << status;
      EXPECT_EQ(saveToolCheck(file(name)), 0) << "the record on disk is one its digest names";
      Storage s(dir.path());
      ASSERT_EQ(s.lockFolder(), Storage::FolderLock::Held);  // clears the temporary files
      auto r = s.load(name);
      EXPECT_FALSE(r.previousUsed);
      if (fromEmpty && r.status == Storage::ReadStatus::Empty) {
        EXPECT_NE(status, 1);
      } else {
        ASSERT_EQ(r.status, Storage::ReadStatus::Ok);
        const Value got(r.record);
        EXPECT_TRUE((!fromEmpty && got == decoded(encoded(2))) || got == decoded(encoded(10 + stopAt)));
      }
      EXPECT_TRUE(setAside().empty());
      if (status == 1) break;  // the write ran to its end: every step was stopped at once
      // The same starting point for the next stop.
      fs::remove_all(dir.path());
      fs::create_directories(dir.path());
      start();
    }
  }
}

// A failed digest write fails the save and keeps the previous file, read as it was.
TEST_F(RecordDigestTest, ASaveWhoseDigestCannotBeWrittenFailsAndKeepsTheOldOne) {
  const std::string name = "veskel6.conf";
  writeTwo(name, encoded(1), encoded(2));
  for (WriteStep step :
       {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Close, WriteStep::Rename}) {
    SCOPED_TRACE(std::string(platform::writeStepName(step)));
    Storage s(dir.path());
    ASSERT_TRUE(s.load(name).record);
    std::vector<Storage::Trouble> told;
    s.setTroubleListener([&](Storage::Trouble t) { told.push_back(t); });
    s.setFileFaultHook([&](WriteStep at, std::string_view file) {
      return at == step && file == platform::digestFileOf(name);
    });
    EXPECT_FALSE(s.writeBytes(name, encoded(3)));
    EXPECT_EQ(told, std::vector<Storage::Trouble>{Storage::Trouble::CannotWrite});
    auto r = Storage(dir.path()).load(name);
    EXPECT_EQ(Value(r.record), decoded(encoded(2)));
    EXPECT_FALSE(r.previousUsed);
  }
}

// `velloran-save check` judges a save as the game does.
TEST_F(RecordDigestTest, TheSaveToolChecksASaveAgainstItsDigest) {
  const std::string name = "veskel9.conf";
  writeTwo(name, encoded(1), encoded(2));
  auto check = [&] { return saveToolCheck(file(name)); };
  EXPECT_EQ(check(), 0);
  flipInPlace(file(name), 9, 3);
  EXPECT_EQ(check(), 1);
  writtenByAnOlderBuild(file(name), encoded(3));
  EXPECT_EQ(check(), 3);
  fs::remove(file(platform::digestFileOf(name)));
  EXPECT_EQ(check(), 3);
}

// The rule that tells damage from a writer's own record, case by case: the file (inode, and birth
// where told) and the size against the generations the digest names.
TEST(RecordDigestVerdict, TheFileAndItsSizeTellDamageFromARewrite) {
  using platform::DigestVerdict;
  platform::RecordDigest d;
  d.record = platform::generationOf(encoded(2), {100, 5000});
  d.previous = platform::generationOf(encoded(1), {90, 4000});
  const Bytes other = encoded(3), sameSize = [] {
    Bytes b = encoded(2);
    b[b.size() - 3] ^= 1;
    return b;
  }();
  struct Case {
    const char* what;
    Bytes bytes;
    platform::FileIdentity file;
    bool decodes;
    DigestVerdict verdict;
  } cases[] = {
      {"the named generation", encoded(2), {100, 5000}, true, DigestVerdict::Current},
      {"the one before, in another file", encoded(1), {7, 1}, true, DigestVerdict::Earlier},
      {"a flip in place", sameSize, {100, 5000}, true, DigestVerdict::Failed},
      {"a flip in place, no birth time told", sameSize, {100, 0}, true, DigestVerdict::Failed},
      {"a flip in the previous generation's file", sameSize, {90, 4000}, false, DigestVerdict::Failed},
      {"cut to nothing in place", {}, {100, 5000}, true, DigestVerdict::Failed},
      {"a rewrite in a new file", other, {101, 6000}, true, DigestVerdict::WrittenAnew},
      {"a rewrite that took the inode number back", sameSize, {100, 7000}, true, DigestVerdict::WrittenAnew},
      {"a rewrite in place at another size", other, {100, 5000}, true, DigestVerdict::WrittenAnew},
      {"a rewrite that does not decode", other, {101, 6000}, false, DigestVerdict::Failed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::judgeRecord(d, platform::generationOf(c.bytes, c.file), [&] { return c.decodes; }),
              c.verdict)
        << c.what;
  }
}

TEST(RecordDigestFormat, ADigestReadsBackAndAnyDamageToItIsTold) {
  platform::RecordDigest d;
  d.record = platform::generationOf(encoded(3), {12345, 1700000000123456789});
  d.previous = platform::generationOf(encoded(2), {99, 0});
  const std::string text = platform::encodeDigest(d);
  auto back = platform::parseDigest(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->record, d.record);
  EXPECT_EQ(back->previous, d.previous);
  d.previous.reset();
  EXPECT_EQ(platform::parseDigest(platform::encodeDigest(d))->previous, std::nullopt);
  for (const std::string& bad : {std::string(), text.substr(0, text.size() - 1), text + "x", "x" + text})
    EXPECT_FALSE(platform::parseDigest(bad)) << bad;
}

}  // namespace
