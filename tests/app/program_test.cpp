// The program's command line and headless modes, run in-process.
#include "app/testkit/program.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/testkit/app_factory.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/storage/amf3.h"
#include "platform/storage/storage.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code;
  std::string out, err;
};

// Runs the program on the small demo content with its output captured. Tests that need the real
// game call runProgram themselves with makeAppContent.
Outcome run(std::vector<std::string> args) {
  std::ostringstream out, err;
  int code = app::runProgram(args, app::makeDemoContent, out, err);
  return {code, out.str(), err.str()};
}

// Some rows hold options that are valid alone but refused in that combination, such as a contact
// sheet without --headless or --output beside --screenshot. Status 2 sets a wrong command line
// apart from a script that ran and failed, which gives 1.
TEST(Program, CommandLineErrorsGiveUsageAndStatusTwo) {
  for (auto args :
       std::vector<std::vector<std::string>>{{"--frobnicate"},
                                             {"--seed", "abc"},
                                             {"--script"},
                                             {"--headless"},
                                             {"--param", "novalue"},
                                             {"--headless=yes", "--screenshot", "a.png"},
                                             {"--headless", "--contact-sheet", "26"},
                                             {"--headless", "--contact-sheet", "hub"},
                                             {"--contact-sheet", "3"},
                                             {"--headless", "--contact-sheet", "3", "--language", "xx"},
                                             {"--headless", "--screenshot", "a.png", "--output", "d"}}) {
    Outcome r = run(args);
    EXPECT_EQ(r.code, 2) << args[0];
    EXPECT_NE(r.err.find("usage: velloran"), std::string::npos) << args[0];
  }
  // Values are accepted both after an equals sign and as the next argument. The clock offset is
  // minus one day in milliseconds, and its leading dash must not make it look like another option.
  app::ParsedCommandLine p =
      app::parseCommandLine({"--headless", "--script=a.walk", "--seed", "42", "--param", "mode=skip",
                             "--clock-offset-ms", "-86400000"});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.options.script, "a.walk");
  EXPECT_EQ(p.options.seed, 42u);
  EXPECT_EQ(p.options.params.at("mode"), "skip");
  EXPECT_EQ(p.options.clockOffsetMs, -86400000);
  EXPECT_EQ(run({"--help"}).code, 0);
}

// --kill-after-write FILE:KEY,...@K names the Kth write of FILE that changed every KEY named.
TEST(Program, AKillNamesItsWriteByTheKeysItChanges) {
  // `file`, `keys` and `occurrence` are compared only for rows with `ok` set; the refused rows
  // carry fillers.
  struct Case {
    const char* text;
    bool ok;
    const char* file;
    std::vector<std::string> keys;
    int occurrence;
  };
  // Without an @ part the occurrence is 1, and the key list may be empty as long as the colon and
  // the file name are there. An empty file name, an empty key between or after commas, a count of
  // 0 and a count in words are all refused.
  for (const auto& c : std::vector<Case>{
           {"veskel2.conf:chall_fee1,tcoin@3", true, "veskel2.conf", {"chall_fee1", "tcoin"}, 3},
           {"02-cryptworkle.conf:_LevelBonusClaimed", true, "02-cryptworkle.conf", {"_LevelBonusClaimed"}, 1},
           {"veskel1.conf:@2", true, "veskel1.conf", {}, 2},
           {":tcoin", false, "", {}, 0},
           {"a.conf:tcoin,,x", false, "", {}, 0},
           {"a.conf:tcoin,", false, "", {}, 0},
           {"a.conf:tcoin@0", false, "", {}, 0},
           {"a.conf:tcoin@two", false, "", {}, 0}}) {
    SCOPED_TRACE(c.text);
    auto p = app::parseCommandLine({"--headless", "--script", "a.walk", "--kill-after-write", c.text});
    ASSERT_EQ(p.ok(), c.ok) << p.error;
    if (!c.ok) continue;
    ASSERT_TRUE(p.options.killAfterNamed);
    EXPECT_EQ(p.options.killAfterNamed->file, c.file);
    EXPECT_EQ(p.options.killAfterNamed->keys, c.keys);
    EXPECT_EQ(p.options.killAfterNamed->occurrence, c.occurrence);
    // Writing a parsed name out and parsing it again must give the same text, so a name that is
    // printed can be used again as an argument.
    EXPECT_EQ(app::parseWriteName(p.options.killAfterNamed->text())->text(),
              p.options.killAfterNamed->text());
  }
  namespace amf = platform::amf;
  // Between the two records tcoin goes from 100 to 110, RewardStance stays at 1 and GsaveTime is
  // new. The changed keys are therefore tcoin and GsaveTime: a key that was added counts as
  // changed, one set to an equal value does not.
  auto before = amf::Object::make();
  before->set("tcoin", 100);
  before->set("RewardStance", 1);
  auto now = amf::Object::make();
  now->set("tcoin", 110);
  now->set("RewardStance", 1);
  now->set("GsaveTime", 5.0);
  EXPECT_EQ(app::changedKeys(before.get(), *now), (std::vector<std::string>{"tcoin", "GsaveTime"}));
  EXPECT_EQ(app::changedKeys(nullptr, *now).size(), 3u) << "a first write changes every key";
  const auto changed = app::changedKeys(before.get(), *now);
  // A write counts when the file matches and all the named keys are among the changed ones. The
  // checks below break one of these conditions at a time.
  const auto name = *app::parseWriteName("02-cryptworkle.conf:tcoin,GsaveTime");
  EXPECT_TRUE(app::counts(name, "02-cryptworkle.conf", changed));
  EXPECT_FALSE(app::counts(name, "veskel1.conf", changed)) << "another file";
  EXPECT_FALSE(
      app::counts(*app::parseWriteName("02-cryptworkle.conf:RewardStance"), "02-cryptworkle.conf", changed))
      << "a key it did not change";
}

// A level's contact sheet: its title, instructions, every label twice (a new game, then with
// every flag of its tables), the pause and sound panels and the completion, on pages of twelve.
TEST(Program, ContactSheetPagesShowEveryScreenOfALevel) {
  fs::path dir = fs::path(VELLORAN_BINARY_DIR) / "program-contact-sheet";
  fs::remove_all(dir);
  std::ostringstream out, err;
  // The program prints the path of each page on a line of its own, which is how the test finds the
  // pages.
  int code =
      app::runProgram({"--headless", "--contact-sheet", "2", "--language", "ja", "--output", dir.string()},
                      app::makeAppContent, out, err);
  ASSERT_EQ(code, 0) << err.str();
  std::vector<std::string> pages;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) pages.push_back(line);
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(fs::path(pages[0]).filename(), "contact-02-ja-01.png");
  // Level 2's 16 labels besides its title and ending, twice, and five screens more: four pages.
  EXPECT_EQ(pages.size(), 4u);
  // The count is 2 x 16 + 5 = 37 pictures, which makes three pages of twelve and a fourth with
  // one. That last page has to pass the same size check, so a page is not cut down to the pictures
  // it holds.
  for (const auto& p : pages) {
    SDL_Surface* s = IMG_Load(p.c_str());
    ASSERT_NE(s, nullptr) << p << ": " << IMG_GetError();
    EXPECT_GT(s->w, 3 * 400);
    EXPECT_GT(s->h, 4 * 240);
    SDL_FreeSurface(s);
  }
  fs::remove_all(dir);
}

TEST(Program, HeadlessScreenshotIsTheFirstScreen) {
  fs::path png = fs::path(VELLORAN_BINARY_DIR) / "program-first-screen.png";
  // A picture left by an earlier run would otherwise pass for this one's output.
  fs::remove(png);
  Outcome r = run({"--headless", "--screenshot", png.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  SDL_Surface* s = IMG_Load(png.string().c_str());
  ASSERT_NE(s, nullptr) << IMG_GetError();
  EXPECT_EQ(s->w, 800);
  EXPECT_EQ(s->h, 480);
  // The loaded picture may have any pixel layout, so it is converted to one with 32 bits a pixel
  // before its memory is read as uint32_t.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  ASSERT_NE(rgb, nullptr);
  int painted = 0;
  for (int y = 0; y < rgb->h; ++y)
    for (int x = 0; x < rgb->w; ++x) {
      // Rows start `pitch` bytes apart, which may be more than the width times four, so the row is
      // found in bytes and only then indexed by pixel. The mask drops the alpha byte, leaving the
      // colour to compare with the background.
      uint32_t px =
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(rgb->pixels) + y * rgb->pitch)[x] & 0xFFFFFF;
      if (px != platform::StageRenderer::BACKGROUND) ++painted;
    }
  // The menu's title and Play button, at least.
  EXPECT_GT(painted, 5000);
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(s);
}

// The debug captions (instance names, frame numbers) appear only when asked for.
TEST(Program, ShowNamesDrawsTheDebugCaptionsOverTheArt) {
  // Returns the first screen's pixels row by row, or an empty vector when the picture cannot be
  // loaded or converted. The size checks below then stop the test before anything is compared by
  // index.
  auto shot = [](std::vector<std::string> extra) {
    fs::path png = fs::path(VELLORAN_BINARY_DIR) / "program-names.png";
    fs::remove(png);
    std::vector<std::string> args = {"--headless", "--screenshot", png.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<uint32_t> pixels;
    Outcome r = run(args);
    EXPECT_EQ(r.code, 0) << r.err;
    SDL_Surface* s = IMG_Load(png.string().c_str());
    if (!s) return pixels;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    for (int y = 0; rgb && y < rgb->h; ++y)
      for (int x = 0; x < rgb->w; ++x)
        pixels.push_back(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(rgb->pixels) + y * rgb->pitch)[x]);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(s);
    return pixels;
  };
  // The plain screen is taken twice to show that drawing repeats exactly; only then can a
  // difference in the third picture be put down to --show-names.
  std::vector<uint32_t> plain = shot({}), again = shot({}), named = shot({"--show-names"});
  ASSERT_EQ(plain.size(), 800u * 480u);
  EXPECT_EQ(plain, again);
  ASSERT_EQ(named.size(), plain.size());
  size_t differ = 0;
  // Each comparison adds 0 or 1, so the sum is the number of pixels that differ.
  for (size_t i = 0; i < plain.size(); ++i) differ += plain[i] != named[i];
  EXPECT_GT(differ, 100u) << "the names are drawn over the art";
  EXPECT_TRUE(app::parseCommandLine({"--show-names"}).options.showNames);
  // Without --headless a script plays in the window.
  EXPECT_TRUE(app::parseCommandLine({"--script", "x.walk"}).ok());
  // The option is a plain switch, so giving it a value is an error.
  EXPECT_FALSE(app::parseCommandLine({"--show-names=yes"}).ok());
}

TEST(Program, ScriptStatusFollowsTheScript) {
  fs::path dir = fs::path(VELLORAN_BINARY_DIR) / "program-scripts";
  fs::create_directories(dir);
  // Each stream is a temporary that closes at the end of its statement, so the script is complete
  // on disk before the program reads it.
  std::ofstream(dir / "good.walk") << "tap playBtn\nexpect . label room\n";
  std::ofstream(dir / "bad.walk") << "tap playBtn\nexpect . label menu\n";
  Outcome good = run({"--headless", "--script", (dir / "good.walk").string()});
  EXPECT_EQ(good.code, 0) << good.err;
  EXPECT_NE(good.out.find("PASS"), std::string::npos);
  Outcome bad = run({"--headless", "--script", (dir / "bad.walk").string()});
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(
      bad.err.find("FAIL " + (dir / "bad.walk").string() + ":2: expect . label menu: . is on label 'room'"),
      std::string::npos)
      << bad.err;
  // A parameter that the script never uses is not an error.
  Outcome param = run({"--headless", "--script", (dir / "good.walk").string(), "--param", "x=1"});
  EXPECT_EQ(param.code, 0);
}

TEST(Program, AMissingSettingsFileIsAnError) {
  // A settings file that was asked for by name must exist: the run ends with status 2 and does not
  // go on without it.
  Outcome r = run({"--headless", "--screenshot", "x.png", "--settings", "/nonexistent/settings.ini"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("settings file /nonexistent/settings.ini not found"), std::string::npos) << r.err;
}

TEST(Program, TheDocumentedDemoCommandPasses) {
  // `velloran --headless --script tests/walkthroughs/demo.walk`, as the program's main runs it.
  std::ostringstream out, err;
  int code = app::runProgram(
      {"--headless", "--script", std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/demo.walk"},
      app::makeAppContent, out, err);
  EXPECT_EQ(code, 0) << err.str();
  EXPECT_NE(out.str().find("PASS"), std::string::npos);
}

TEST(Program, WindowWithoutADisplayExplainsAndFails) {
  // The values are copied into strings because the pointers getenv returns need not survive the
  // changes to the environment below.
  std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // No arguments at all means the windowed game.
  Outcome r = run({});
  // The environment is restored before the checks, so later tests in this process see it whatever
  // the result. A variable that was empty stays unset.
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

// Reads the file in binary so that two states can be compared byte for byte. A file that cannot be
// opened gives an empty vector.
std::vector<char> fileBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The process id keeps test processes that run at the same time out of each other's folders, and
// removing the folder first clears what an earlier process with the same id left.
fs::path freshFolder(const std::string& name) {
  fs::path dir = fs::path(VELLORAN_BINARY_DIR) / (name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Under a file-size limit (ulimit -f) a save fails like one on a full disk: the game is not killed
// by the signal, the previous save stays and the player is told on the title.
TEST(Program, AFileSizeLimitFailsTheSaveInsteadOfKillingTheGame) {
  fs::path dir = freshFolder("program-fsize");
  auto rec = platform::amf::Object::make();
  rec->set("tcoin", 90);
  rec->set("languge", "english");
  {
    // The inner block ends this Storage before the child opens the same folder.
    platform::Storage storage(dir);
    ASSERT_TRUE(storage.write("02-cryptworkle.conf", platform::amf::Value(rec)));
  }
  const auto before = fileBytes(dir / "02-cryptworkle.conf");
  // The script is written before the child sets its limit, which would otherwise cut it short. It
  // passes only if the trouble caption is visible once the title is reached.
  std::ofstream(dir / "title.walk") << "wait-until . label Title within 16000\n"
                                       "expect stage:saveTroubleCaption visible yes\n";
  // The limit holds for a whole process, so it is set in a child and the test runner can go on
  // writing its own files.
  pid_t pid = ::fork();
  if (pid == 0) {
    // Writing past the limit raises SIGXFSZ, which by default ends the process. The program has to
    // deal with the signal for the write to come back as an ordinary error.
    rlimit small{16, 16};  // below any record the game writes
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The output goes to memory, so the file limit does not touch it.
    std::ostringstream out, err;
    int code =
        app::runProgram({"--headless", "--data", dir.string(), "--script", (dir / "title.walk").string()},
                        app::makeAppContent, out, err);
    ::_exit(code);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  // A child ended by a signal has no exit status, so this is checked before the status is read.
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the title did not tell the player";
  EXPECT_EQ(fileBytes(dir / "02-cryptworkle.conf"), before);
  fs::remove_all(dir);
}

// A second windowed game on the same folder says why it does not start in a message box, not only
// on the terminal the player may never see.
TEST(Program, ASecondWindowedGameOnTheFolderShowsItsRefusalInABox) {
  fs::path dir = freshFolder("program-second");
  // `ready` carries the first child's answer about the lock, and `hold` keeps that child alive,
  // and with it the lock, until its write end is closed.
  int ready[2], hold[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(hold), 0);
  pid_t first = ::fork();
  if (first == 0) {
    ::close(hold[1]);  // so the read below ends when the parent closes its end
    // The lock is taken in another process because the case under test is two running games, not
    // two objects in one.
    platform::Storage s(dir);
    char c = s.lockFolder() == platform::Storage::FolderLock::Held ? 'y' : 'n';
    (void)!::write(ready[1], &c, 1);
    (void)!::read(hold[0], &c, 1);  // until the parent closes its end
    ::_exit(0);
  }
  ::close(hold[0]);
  char c = 0;
  // This read waits until the first child has tried to take the lock, so the second game cannot
  // start too early and find the folder free.
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');

  // The windowed game runs in a child: the video system's own libraries keep memory until the
  // process ends, which the leak checker would count against this test.
  int verdict[2];
  ASSERT_EQ(::pipe(verdict), 0);
  // This child inherits a copy of the write end of `hold`, and the first child's read ends only
  // when all copies are closed. That is why the parent waits for the second child before it
  // releases the first.
  pid_t second = ::fork();
  if (second == 0) {
    ::close(verdict[0]);
    // Without DISPLAY the program could stop at its "no display" error and never get as far as the
    // folder's lock.
    if (!std::getenv("DISPLAY")) ::setenv("DISPLAY", ":0", 1);  // the dummy video driver needs none
    std::vector<std::string> boxes;
    std::ostringstream out, err;
    // The last argument receives the text of each message box, so the child can check both how
    // many there were and what they said.
    int code = app::runProgram({"--data", dir.string()}, app::makeAppContent, out, err,
                               [&](const std::string& text) { boxes.push_back(text); });
    // The first condition that holds decides the report. A window that cannot open comes first,
    // since the test then has nothing to judge; "ok" needs status 1, exactly one box, and the
    // refusal both in the box and on the error stream.
    std::string report =
        err.str().find("cannot open the game window") != std::string::npos ? "skip" + err.str()
        : code != 1                                                        ? "status " + std::to_string(code)
        : boxes.size() != 1 ? std::to_string(boxes.size()) + " boxes; " + err.str()
        : boxes[0].find("is in use by another Velloran") == std::string::npos  ? "box: " + boxes[0]
        : err.str().find("is in use by another Velloran") == std::string::npos ? "stderr: " + err.str()
                                                                               : "ok";
    (void)!::write(verdict[1], report.data(), report.size());
    ::_exit(0);
  }
  ::close(verdict[1]);
  std::string report;
  char buf[512];
  // The report may arrive in pieces. The loop ends when no write end is left open, which is why
  // the parent closed its own copy first.
  for (ssize_t n; (n = ::read(verdict[0], buf, sizeof buf)) > 0;) report.append(buf, size_t(n));
  ::close(verdict[0]);
  ::waitpid(second, nullptr, 0);
  ::close(hold[1]);
  ::waitpid(first, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  // Searching backwards from position 0 can match only at the start, so this tests for the prefix
  // "skip".
  if (report.rfind("skip", 0) == 0) GTEST_SKIP() << report;
  EXPECT_EQ(report, "ok");
  fs::remove_all(dir);
}

}  // namespace
