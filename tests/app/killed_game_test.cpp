// A game the system kills in the middle of play (no pause, no leave, no quit: SIGKILL) keeps what
// the player did up to the frame before: the next start continues with the item taken and the
// board solved.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/testkit/test_app.h"
#include "platform/storage/record_read.h"
#include "platform/storage/storage.h"

namespace {

namespace fs = std::filesystem;
namespace amf = platform::amf;

const std::string LEVEL01 = std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/level01";

// The first start to level 1's title screen, through the language page.
const char* const FIRST_START = R"(set L game1.gameMc
wait-until . label Title within 20000
tap Titlecontinue
tap langPicker.l1
tap Titlecontinue
expect . label Levels
include enter.walk
)";

// A later start: the title leads straight to the map.
const char* const LATER_START = R"(set L game1.gameMc
wait-until . label Title within 20000
tap Titlecontinue
expect . label Levels
include enter.walk
)";

// A new game: the first item taken, then the sliding board of zoom65 solved by play. The solving
// move is the script's last step; nothing pauses or leaves afterwards.
const char* const TAKE_AND_SOLVE = R"(tap ${L}.btnPlay
tap ${L}.backbtn
settle
expect ${L} label main1
tap ${L}.zoom1
tap ${L}.obj1
settle
expect item:1 present
tap ${L}.downbtn2
tap ${L}.zoom65
include puz65.solution.walk
expect ${L} label zoom65
)";

// Plays `script` in a child on `dir`, lets one frame run and kills the child there. Returns what
// went wrong before the kill ("" when nothing did).
std::string playAndKill(const fs::path& dir, const std::string& script) {
  int verdict[2];
  if (::pipe(verdict) != 0) return "no pipe";
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(verdict[0]);
    app::SessionOptions o;
    o.dataDir = dir.string();
    app::TestApp app(std::move(o));
    std::string report = app.booted() ? "" : "no boot";
    if (report.empty()) {
      auto r = app.walkthrough().runText(script, "kill.walk", LEVEL01);
      if (!r) report = r.message;
    }
    app.frames(1);
    report = report.empty() ? "ok" : report;
    (void)!::write(verdict[1], report.data(), report.size());
    ::close(verdict[1]);
    ::raise(SIGKILL);
    ::_exit(3);  // not reached
  }
  ::close(verdict[1]);
  std::string report;
  char buf[512];
  for (ssize_t n; (n = ::read(verdict[0], buf, sizeof buf)) > 0;) report.append(buf, size_t(n));
  ::close(verdict[0]);
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return "no child";
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) return "the child was not killed: " + report;
  return report == "ok" ? "" : report;
}

TEST(KilledGame, KeepsTheItemAndTheSolveOfItsLastFrames) {
  const fs::path dir = fs::temp_directory_path() / ("velloran-killed-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  ASSERT_EQ(playAndKill(dir, std::string(FIRST_START) + TAKE_AND_SOLVE), "");

  // The file the kill left.
  platform::Storage probe(dir);
  auto rec = probe.read("veskel1.conf");
  ASSERT_TRUE(rec && *rec);
  EXPECT_EQ(amf::asString(**rec, "saved", ""), "saved");
  EXPECT_TRUE(amf::asBool(**rec, "obj_taken1", false));
  EXPECT_TRUE(amf::asBool(**rec, "puzzlesolved70", false));
  EXPECT_EQ(amf::asString(**rec, "labelname", ""), "zoom65");

  // The next start continues there: the item in the strip, the board solved (its close-up moves
  // on to zoom4, as a solved board's does).
  app::SessionOptions o;
  o.dataDir = dir.string();
  app::TestApp again(std::move(o));
  ASSERT_TRUE(again.bootResult());
  ASSERT_TRUE(app::TestApp::wrap(again.walkthrough().runText(std::string(LATER_START) + R"(expect ${L}.btnContinue visible yes
tap ${L}.btnContinue
settle
expect item:1 present
expect ${L} label zoom4
)",
                                                              "continue.walk", LEVEL01)));
  fs::remove_all(dir);
}

}  // namespace
