/*
 * Checks an event log that appends one JSON object per line to a file and hands the same line to a
 * posting callback. The fixture gives each process its own folder and a clock the tests can move;
 * events are logged, then read back with a parser separate from the writer. The later cases put an
 * unusable path, a special file or a symbolic link in the log's place and expect one warning while
 * posting goes on. Events count only after start(). The log sink and quiet flag are shared by the
 * process, so tests that set them in the parent put them back.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/json_lines_analytics.h"
#include "support/json_mini.h"

namespace platform {
namespace {

// params is a list of pairs and not a map, so order and repeated keys survive and it can be
// compared directly with what was sent.
struct Event {
  int64_t time = -1;
  std::string name;
  std::vector<std::pair<std::string, std::string>> params;
};

// The one object shape of an event line, written compactly and read apart from the writer:
// {"time":N,"name":S,"params":{S:S,...}}, each key once.
bool readEvent(const std::string& line, Event& e) {
  testjson::Json j;
  if (!testjson::Reader(line, testjson::Spacing::None).parse(j) || j.kind != testjson::Json::Kind::Object)
    return false;
  std::set<std::string> seen;
  for (const auto& [key, v] : j.members) {
    // A map would silently merge a repeated key; the set makes it a failure.
    if (!seen.insert(key).second) return false;
    if (key == "time") {
      // Digits only, so a sign, fraction or exponent such as -5, 1.0 or 1e3 fails, although each
      // is a valid JSON number.
      if (v.kind != testjson::Json::Kind::Number || v.text.empty() ||
          !std::all_of(v.text.begin(), v.text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
      e.time = std::stoll(v.text);
    } else if (key == "name") {
      if (v.kind != testjson::Json::Kind::String) return false;
      e.name = v.text;
    } else if (key == "params") {
      if (v.kind != testjson::Json::Kind::Object) return false;
      for (const auto& [k, pv] : v.members) {
        if (pv.kind != testjson::Json::Kind::String) return false;
        e.params.emplace_back(k, pv.text);
      }
    } else {
      return false;
    }
  }
  // Unknown and repeated keys have already returned false, so three entries can only be time, name
  // and params, in whatever order they came.
  return seen.size() == 3;
}

// Opened as binary so that bytes arrive unchanged. A missing or empty file gives an empty list,
// and a last line counts the same with or without its newline.
std::vector<std::string> readLines(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class JsonLinesAnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ctest runs each case as its own process in parallel: one folder per process, its name short
    // enough that a socket can be bound in it (a socket's path holds at most 107 bytes).
    dir = std::filesystem::path(::testing::TempDir()) / ("analytics_" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left by an earlier run that died before TearDown may
    // carry the same name.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    file = dir / "analytics.jsonl";
  }
  void TearDown() override {
    // The error_code form does not throw, so a failed cleanup cannot turn a passed test into a
    // failed one.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir, file;
  // Milliseconds. The tests' clock lambdas read this member through the fixture, so changing it
  // moves the time of the next event.
  int64_t now = 1'700'000'000'123;
};

TEST_F(JsonLinesAnalyticsTest, EventsAppendAsLinesThatParseBackExactly) {
  std::vector<std::pair<std::string, std::string>> posted;
  JsonLinesAnalytics analytics(
      file, [&] { return now; }, "http://127.0.0.1:8765/collect",
      [&](const std::string& url, const std::string& line) { posted.emplace_back(url, line); });
  analytics.start();

  struct Sent {
    std::string name;
    AnalyticsParams params;
  };
  // The plain names are joined by quotes, a backslash, control bytes, multi-byte text and an event
  // with no parameters, which must still carry an empty params object for readEvent to accept it.
  std::vector<Sent> sent = {
      {"LEVEL_START", {{"level_name", "7"}, {"content_type", "LEVEL_STARTED"}}},
      {"LANGUAGE", {{"item_id", "chinesesimplified"}, {"content_type", "LANGUAGE_SELECTED"}}},
      {"REWARDED_AD-GIFT", {{"item_id", "LVL BONUS"}, {"content_type", "LEVEL BONUS"}}},
      {"odd \"quoted\" \\ name", {{"tab\there", "line\nbreak\r\x01\x1f"}, {"utf8", "é关😀"}}},
      {"EMPTY", {}},
  };
  for (const Sent& s : sent) {
    analytics.logEvent(s.name, s.params);
    // One second per event: the third, at index 2, must carry 1'700'000'002'123.
    now += 1000;
  }

  // The file is read while the logger is still alive, so lines must have reached it by then and
  // not only when the logger is destroyed.
  std::vector<std::string> lines = readLines(file);
  ASSERT_EQ(lines.size(), sent.size());
  for (size_t i = 0; i < sent.size(); ++i) {
    SCOPED_TRACE(i);
    Event e;
    ASSERT_TRUE(readEvent(lines[i], e)) << lines[i];
    EXPECT_EQ(e.time, 1'700'000'000'123 + int64_t(i) * 1000);
    EXPECT_EQ(e.name, sent[i].name);
    EXPECT_EQ(e.params, sent[i].params);
  }
  ASSERT_EQ(posted.size(), sent.size());
  EXPECT_EQ(posted[0].first, "http://127.0.0.1:8765/collect");
  // The posted body equals the line as read back, that is, without the newline that ends it in the
  // file.
  EXPECT_EQ(posted[2].second, lines[2]);
}

TEST_F(JsonLinesAnalyticsTest, AppendsToWhatAnEarlierRunWroteAndDropsEventsBeforeStart) {
  {
    JsonLinesAnalytics first(file, [&] { return now; });
    // Dropped for good, not held until start(): the file ends up with RATE and LEVEL_END only.
    first.logEvent("BEFORE_START", {});
    first.start();
    first.logEvent("RATE", {{"item_id", "RATE"}, {"content_type", "RATING_EVENT"}});
  }
  JsonLinesAnalytics second(file, [&] { return now; });
  second.start();
  second.logEvent("LEVEL_END", {{"level_name", "3"}, {"content_type", "LEVEL_ENDED"}});
  std::vector<std::string> lines = readLines(file);
  ASSERT_EQ(lines.size(), 2u);
  Event a, b;
  ASSERT_TRUE(readEvent(lines[0], a));
  ASSERT_TRUE(readEvent(lines[1], b));
  EXPECT_EQ(a.name, "RATE");
  EXPECT_EQ(b.name, "LEVEL_END");
}

TEST_F(JsonLinesAnalyticsTest, InvalidUtf8IsReplacedSoTheLineStillParses) {
  // The literal is split because a hex escape takes in every hex digit after it: written together,
  // \xFE and b would be read as one escape.
  std::string line = JsonLinesAnalytics::eventLine(5, "bad\xC3",
                                                   {{"k",
                                                     "a\xFF\xFE"
                                                     "b\xED\xA0\x80"
                                                     "c\xC0\xAF"}});
  Event e;
  ASSERT_TRUE(readEvent(line, e)) << line;
  EXPECT_EQ(e.name, "bad\xEF\xBF\xBD");
  const std::string R = "\xEF\xBF\xBD";
  // Counts the replacements: two for FF FE, three for ED A0 80 (an encoded surrogate), two for C0
  // AF (an overlong form). The lone C3 that ends the name gives one.
  EXPECT_EQ(e.params[0].second, "a" + R + R + "b" + R + R + R + "c" + R + R);
}

TEST_F(JsonLinesAnalyticsTest, UnwritableFileLogsOnceAndNeverThrowsOrBlocksTheCaller) {
  std::vector<std::string> warnings;
  log::setSink([&](std::string_view level, std::string_view l) {
    if (level == "warn") warnings.emplace_back(l);
  });
  log::setQuiet(true);
  int posts = 0;
  // The folder "missing" is never created, so the file cannot be opened for either event.
  JsonLinesAnalytics analytics(
      dir / "missing" / "analytics.jsonl", [&] { return now; }, "http://127.0.0.1/c",
      [&](const std::string&, const std::string&) { ++posts; });
  analytics.start();
  analytics.logEvent("A", {{"item_id", "x"}});
  analytics.logEvent("B", {{"item_id", "y"}});
  // The sink refers to the local warnings list, so it must be removed before that list goes out of
  // scope.
  log::setSink(nullptr);
  log::setQuiet(false);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(posts, 2);
}

// A pipe, directory or socket named like the event log: the game neither hangs on it (the events run
// in a child with an alarm, since an open that blocks would never return) nor touches it, and says
// so once.
TEST_F(JsonLinesAnalyticsTest, ASpecialFileUnderTheNameIsLeftAloneAndTheLogIsOffForTheSession) {
  enum class Kind { Fifo, Directory, Socket };
  for (Kind kind : {Kind::Fifo, Kind::Directory, Kind::Socket}) {
    SCOPED_TRACE(int(kind));
    // Clears what the previous round left under the name, since mkfifo, bind and the directory
    // each need it free.
    std::filesystem::remove_all(file);
    int sock = -1;
    switch (kind) {
      case Kind::Fifo:
        // Opening a pipe for writing normally waits until someone reads it, and nobody does here.
        ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        break;
      case Kind::Directory:
        std::filesystem::create_directory(file);
        break;
      case Kind::Socket: {
        sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // Strictly less, so that the terminating zero fits as well.
        ASSERT_LT(file.string().size(), sizeof(addr.sun_path));
        std::strncpy(addr.sun_path, file.c_str(), sizeof(addr.sun_path) - 1);
        ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
        break;
      }
    }
    // Mode and inode are noted before the events; together they show afterwards whether the entry
    // was changed or replaced by a new file.
    struct stat before {};
    ASSERT_EQ(::lstat(file.c_str(), &before), 0);
    pid_t pid = ::fork();
    // The child reports only through its exit code and leaves with _exit. Returning from the test
    // would run TearDown there and delete the folder the parent is still using.
    if (pid == 0) {
      ::alarm(20);
      int warnings = 0, posts = 0;
      log::setQuiet(true);
      log::setSink([&](std::string_view level, std::string_view) { warnings += level == "warn"; });
      JsonLinesAnalytics analytics(
          file, [&] { return now; }, "http://127.0.0.1/c",
          [&](const std::string&, const std::string&) { ++posts; });
      analytics.start();
      for (int i = 0; i < 3; ++i) analytics.logEvent("A", {{"item_id", "x"}});
      ::_exit(warnings == 1 && posts == 3 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << "the events hung (killed by signal " << WTERMSIG(status) << ")";
    // The exit code has a meaning only after a normal exit; a child ended by the alarm was killed
    // by a signal.
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0) << "not exactly one warning, or events not posted";
    }
    struct stat after {};
    ASSERT_EQ(::lstat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    if (sock >= 0) ::close(sock);
  }
}

// The event log as a symbolic link, to a file outside the folder or dangling: no event reaches the
// target and none creates it; the link stays, the log is off for the session and says so once.
TEST_F(JsonLinesAnalyticsTest, ASymbolicLinkUnderTheNameIsNeverFollowed) {
  const std::filesystem::path outside = dir / "outside";
  std::filesystem::create_directories(outside);
  const std::filesystem::path target = outside / "elsewhere.txt";
  for (bool dangling : {false, true}) {
    SCOPED_TRACE(dangling ? "dangling" : "to a file outside");
    // remove() deletes the link itself and not what it points to, so the target needs its own
    // removal.
    std::filesystem::remove(file);
    std::filesystem::remove(target);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // link is made.
    if (!dangling) std::ofstream(target) << "theirs\n";
    std::filesystem::create_symlink(target, file);
    std::vector<std::string> warnings;
    log::setQuiet(true);
    log::setSink([&](std::string_view level, std::string_view l) {
      if (level == "warn") warnings.emplace_back(l);
    });
    int posts = 0;
    {
      // The inner scope destroys the logger before the checks, so a write made on closing would be
      // noticed too.
      JsonLinesAnalytics analytics(
          file, [&] { return now; }, "http://127.0.0.1/c",
          [&](const std::string&, const std::string&) { ++posts; });
      analytics.start();
      for (int i = 0; i < 3; ++i) analytics.logEvent("A", {{"item_id", "x"}});
    }
    log::setSink(nullptr);
    log::setQuiet(false);
    EXPECT_EQ(posts, 3) << "the collector still gets every event";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("symbolic link"), std::string::npos) << warnings[0];
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    if (dangling) {
      // exists() follows the link's path to the target, while is_symlink above looks at the link
      // itself.
      EXPECT_FALSE(std::filesystem::exists(target)) << "the dangling link's target was created";
    } else {
      EXPECT_EQ(readLines(target), std::vector<std::string>{"theirs"});
    }
  }
}

}  // namespace
}  // namespace platform
