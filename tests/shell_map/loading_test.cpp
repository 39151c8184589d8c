// Loading a level package: the bundled animation, the percentage of a download, the digest check
// before parsing, and the error note with its retry. HTTP is scripted here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "map_fixture.h"
#include "platform/core/base64.h"
#include "platform/core/sha256.h"

namespace maptest {
namespace {

// Matches a fragment anywhere in the URLs the fake has recorded: "/levels/" finds a request for
// any package, a file name finds one package. Requests the shell sends for its own documents lie
// outside "/levels/" and do not count.
bool anyRequestFor(const MapStart& s, const std::string& part) {
  for (auto& url : s.fake.requests())
    if (url.find(part) != std::string::npos) return true;
  return false;
}

TEST(LoadingTest, ABundledLevelPlaysTheAnimationThenReadsItsPackageWithoutARequest) {
  MapStart s;
  ASSERT_TRUE(s.toHub());
  ASSERT_TRUE(s.choose(9));
  EXPECT_EQ(s.status(), std::vector<std::string>{shell::STATUS_LOAD_GAME});
  EXPECT_TRUE(s.app->expectVisible("mcLoadMC", true));
  EXPECT_TRUE(s.app->expectVisible("mcLoadMC.LoaderBar1", true));
  EXPECT_TRUE(s.app->expectVisible("mcLoadMC.LoaderBar", false));
  EXPECT_TRUE(s.app->expectFrame("mcLoadMC.LoaderBar1", 2));
  // The two runs of 40 frames bracket the end of the animation: after the first the level must
  // still be absent, after the second it must be hosted. An animation changed to end outside that
  // window fails here.
  s.app->frames(40);
  EXPECT_FALSE(s.timeline()) << "nothing is read before the animation's last frame";
  s.app->frames(40);
  ASSERT_TRUE(s.timeline());
  EXPECT_TRUE(s.app->expectFrame("mcLoadMC.LoaderBar1", shell::LOADER_ANIMATION_FRAMES));
  EXPECT_TRUE(s.app->expectVisible("mcLoadMC", false));
  EXPECT_FALSE(anyRequestFor(s, "/levels/"));
  EXPECT_EQ(s.events("LEVEL_START"), 1);
}

TEST(LoadingTest, ADownloadShowsItsPercentageWithTheBarFollowing) {
  MapStart s;
  ASSERT_TRUE(s.toHub());
  // The body has to be the shipped package byte for byte, since an answer with even one bit
  // changed ends on the error note.
  const std::string bytes = readText(levelPackagePath(10));
  const int64_t n = int64_t(bytes.size());
  s.fake.queue(s.levelsUrl + "Cryptwork10.pkg", answer(200, bytes, {0, n / 4, n / 2, n}));
  ASSERT_TRUE(s.choose(10));
  // Requested at once: no animation for a downloaded level.
  EXPECT_TRUE(anyRequestFor(s, "/levels/Cryptwork10.pkg"));
  EXPECT_TRUE(s.app->expectVisible("mcLoadMC.LoaderBar1", false));
  std::vector<std::pair<std::string, int>> shown;
  // A missing field or bar is recorded as "" or frame 0, which no expected pair contains, so the
  // comparison below reports it.
  auto sample = [&] {
    auto t = std::dynamic_pointer_cast<platform::TextField>(s.app->find("mcLoadMC.txtInfo"));
    auto bar = s.app->find("mcLoadMC.LoaderBar");
    shown.emplace_back(t ? t->text() : "", bar ? bar->asClip()->currentFrame() : 0);
  };
  // This sample comes before the first poll, which is why four polls give five pairs. Each poll
  // reports one progress step: 0, then n/4 as 25% on frame 25, and so on. At 0% the bar stands on
  // frame 1, as clip frames count from 1.
  sample();
  for (int i = 0; i < 4; ++i) {
    s.fake.poll();
    sample();
  }
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{
                       {"0%", 1}, {"0%", 1}, {"25%", 25}, {"50%", 50}, {"100%", 100}}));
  // Reaching 100% does not finish the load: the last poll only reported progress, and the next one
  // delivers the answer.
  EXPECT_FALSE(s.timeline());
  s.fake.poll();
  ASSERT_TRUE(s.timeline());
  EXPECT_EQ(s.events("LEVEL_START"), 1);
  int levelRequests = 0;
  for (auto& url : s.fake.requests()) levelRequests += url.find("/levels/") != std::string::npos;
  EXPECT_EQ(levelRequests, 1);
}

TEST(LoadingTest, WithoutAnAnnouncedTotalTheLoadShowsNothingUntilItCompletes) {
  MapStart s;
  ASSERT_TRUE(s.toHub());
  const std::string bytes = readText(levelPackagePath(11));
  // The final true marks the total as unknown, so the counts 100 and 2000 cannot become a
  // percentage and the screen keeps its starting "0%" and frame 1.
  s.fake.queue(s.levelsUrl + "Cryptwork11.pkg", answer(200, bytes, {100, 2000}, true));
  ASSERT_TRUE(s.choose(11));
  s.fake.poll();
  s.fake.poll();
  EXPECT_TRUE(s.app->expectText("mcLoadMC.txtInfo", "0%"));
  EXPECT_TRUE(s.app->expectFrame("mcLoadMC.LoaderBar", 1));
  s.fake.drain();
  EXPECT_TRUE(s.timeline());
}

// Every broken answer ends on the error note with its retry, hosts nothing and logs no start;
// the retry with a good answer then hosts the level.
TEST(LoadingTest, AnyBrokenDownloadGivesTheErrorNoteAndARetryHostsTheLevel) {
  const std::string good = readText(levelPackagePath(12));
  std::string flipped = good;
  // One flipped bit leaves the length unchanged, so comparing sizes could not catch it.
  flipped[flipped.size() / 2] ^= 0x01;
  struct Case {
    const char* name;
    platform::FakeResponse response;
  };
  // The 500 case carries the correct bytes, so its status alone has to fail it. The flipped byte
  // and the HTML page are the reverse: a 200 whose content has to be refused.
  const std::vector<Case> cases = {
      {"flipped byte", answer(200, flipped)},
      {"500 with the package as its body", answer(500, good)},
      {"404", answer(404, "missing")},
      {"dropped connection", failure(platform::HttpError::Kind::Network, "connection dropped")},
      {"stalled until the time-out", failure(platform::HttpError::Kind::Timeout, "no data for 15000 ms")},
      {"not a package", answer(200, "<html>hello</html>")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new start for each case keeps the LEVEL_START count and the queued answers of one case out
    // of the next.
    MapStart s;
    ASSERT_TRUE(s.toHub());
    s.fake.queue(s.levelsUrl + "Cryptwork12.pkg", c.response);
    ASSERT_TRUE(s.choose(12));
    s.fake.drain();
    EXPECT_FALSE(s.timeline());
    EXPECT_TRUE(s.app->expectVisible("mcLoadMC", true));
    EXPECT_TRUE(s.app->expectVisible("mcLoadMC.txtInfo1", true));
    EXPECT_TRUE(s.app->expectVisible("mcLoadMC.refresBtn", true));
    EXPECT_TRUE(s.app->expectVisible("mcLoadMC.lodtxt", false));
    EXPECT_EQ(s.events("LEVEL_START"), 0);

    // Queued before the tap, so the answer is there when the retry asks for it.
    s.fake.queue(s.levelsUrl + "Cryptwork12.pkg", answer(200, good, {int64_t(good.size())}));
    ASSERT_TRUE(s.app->tap("mcLoadMC.refresBtn"));
    // The reset screen is checked between the tap and the drain, because the drain completes the
    // load and hosts the level.
    EXPECT_TRUE(s.app->expectVisible("mcLoadMC.txtInfo1", false));
    EXPECT_TRUE(s.app->expectVisible("mcLoadMC.refresBtn", false));
    EXPECT_TRUE(s.app->expectVisible("mcLoadMC.lodtxt", true));
    EXPECT_TRUE(s.app->expectText("mcLoadMC.txtInfo", "0%"));
    s.fake.drain();
    ASSERT_TRUE(s.timeline());
    EXPECT_EQ(s.events("LEVEL_START"), 1);
  }
}

TEST(LoadingTest, AMissingBundledPackageFailsAndTheRetryReadsItAgain) {
  shell::LevelLoader::Deps deps;
  deps.packagesDir = "/nonexistent-velloran-packages";
  shell::LevelLoader loader(deps);
  int failed = 0, loaded = 0;
  shell::LevelLoader::Handlers h;
  h.loaded = [&](platform::PackagePtr) { ++loaded; };
  h.failed = [&](const std::string&) { ++failed; };
  // The empty URL selects the package on disk. Preparing does not touch the file yet, so the
  // missing folder goes unnoticed until start().
  loader.prepare(3, "", h);
  EXPECT_EQ(failed, 0) << "a bundled package waits for the animation";
  loader.start();
  // The second call stands for the retry. It has to try the file again and report again, hence two
  // failures and not one remembered result.
  loader.start();
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(loader.url(), "/nonexistent-velloran-packages/level03/Cryptwork3.pkg");
}

// A local package of another level (level 4's copied over level 3's, say) is refused with a clear
// message instead of running level 3's controller on level 4's art.
TEST(LoadingTest, APackageDeclaringAnotherLevelFailsTheLoad) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder; clearing
  // it first removes leftovers of an earlier process with the same id.
  fs::path dir = fs::path(::testing::TempDir()) / ("loader_slot_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "level03");
  // The file sits under the name level 3 expects, so it is found and read, and only the level it
  // declares gives it away.
  fs::copy_file(fs::path(VELLORAN_SOURCE_DIR) / "packages/level04/Cryptwork4.pkg",
                dir / "level03/Cryptwork3.pkg");
  shell::LevelLoader::Deps deps;
  deps.packagesDir = dir.string();
  shell::LevelLoader loader(deps);
  int loaded = 0;
  std::string why;
  shell::LevelLoader::Handlers h;
  h.loaded = [&](platform::PackagePtr) { ++loaded; };
  h.failed = [&](const std::string& w) { why = w; };
  loader.prepare(3, "", h);
  loader.start();
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(why, "the package declares level=4, not level=3 it is loaded for");
  fs::remove_all(dir);
}

// A downloaded package's pictures are inside the bytes its digest covers: one byte of a picture
// changed fails the check before anything is read, and nothing is delivered.
TEST(LoadingTest, ADamagedPictureByteFailsTheDigest) {
  static const char HEADER[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x06\x08\x06\0\0\0image data";
  // The explicit length keeps the zero bytes inside the literal, where a plain C string would end
  // after the eighth byte. The minus 1 drops the terminating zero.
  const std::string picture(HEADER, sizeof HEADER - 1);
  const std::string good =
      "package Cryptwork10 level=10 root=Top\nsymbol Top\n  shape back picture picture=Back\n"
      "picture Back png\n  " +
      platform::base64Encode(picture) + "\n";
  ASSERT_TRUE(platform::parsePackage(good).ok());
  std::string damaged = good;
  // The text ends in a newline, so size() - 2 is the last letter. The picture's 39 bytes divide by
  // 3, so there is no '=' padding there: 'h' becomes 'i', which still decodes and turns the final
  // 'a' of the picture into 'b'.
  damaged[damaged.size() - 2] ^= 0x01;  // the last base64 letter: the picture's last byte
  ASSERT_TRUE(platform::parsePackage(damaged).ok()) << "the damage is in the picture's bytes alone";
  platform::FakeHttp fake;
  shell::LevelLoader::Deps deps;
  deps.http = &fake;
  // Both answers are measured against the digest of the good text, whichever level is asked for.
  deps.digestOf = [&](int) { return std::optional<std::string>(platform::sha256Hex(good)); };
  shell::LevelLoader loader(deps);
  std::vector<std::string> failures;
  platform::PackagePtr loaded;
  shell::LevelLoader::Handlers h;
  h.loaded = [&](platform::PackagePtr p) { loaded = p; };
  h.failed = [&](const std::string& why) { failures.push_back(why); };
  const std::string url = "http://127.0.0.1:8765/levels/";
  // Two answers for one URL are handed out in order: the damaged one to the first request, the
  // good one to the retry.
  fake.queue(url + "Cryptwork10.pkg", answer(200, damaged));
  fake.queue(url + "Cryptwork10.pkg", answer(200, good));
  // With a URL given, prepare() sends the request itself, unlike the bundled case, so start()
  // below acts as the retry.
  loader.prepare(10, url, h);
  fake.drain();
  EXPECT_EQ(failures, std::vector<std::string>{"digest mismatch"});
  EXPECT_FALSE(loaded);
  loader.start();
  fake.drain();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded->picture("Back")->bytes, picture);
}

TEST(LoadingTest, TheControllerTableHasAnEntryForEveryLevel) {
  auto table = shell::defaultControllerTable();
  // The table is indexed by level number, so slot 0 belongs to no level and stays empty.
  EXPECT_FALSE(table[0]);
  for (int n = 1; n <= 25; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(table[size_t(n)]);
    auto level = table[size_t(n)]();
    ASSERT_TRUE(level);
    // Catches a controller entered in the wrong slot, which a check for a filled entry would miss.
    EXPECT_EQ(level->levelNumber(), n);
  }
}

}  // namespace
}  // namespace maptest
