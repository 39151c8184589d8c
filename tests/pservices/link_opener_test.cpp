/*
 * Checks which links may leave the program and how an allowed one reaches the desktop's
 * `xdg-open`. A table of links goes through checkLink() for the verdict and through
 * LinkOpener::open() with a fake launcher, so both must agree on each row. Later tests cover the
 * log text, launches that fail at once and launches that fail only when the child exits. Two tests
 * put a small script named `xdg-open` first on PATH and start real child processes, which
 * reapChildren() has to collect. The log's quiet flag, its sink and PATH are shared by the whole
 * process, so each test that changes them sets them back.
 */
#include "platform/services/link_opener.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "support/case_names.h"

namespace platform {
namespace {

// One row of the table. The members are filled by position, so their order has to match the rows
// below.
struct LinkCase {
  const char* name;
  std::string link;
  // Compared twice: with the verdict of checkLink() and with the return value of open().
  bool allowed;
  std::string reason;  // expected refusal reason; empty when allowed
};

std::vector<LinkCase> linkCases() {
  return {
      {"httpsWithQueryAndFragment", "https://example.org/page?x=1#top", true, ""},
      {"httpsUpperCase", "HTTPS://Example.org", true, ""},
      {"httpsWithPort", "https://example.org:8443/", true, ""},
      {"httpsIpv6Host", "https://[2001:db8::1]/", true, ""},
      {"mailtoWithSubject", "mailto:help@example.org?subject=Hi%20there", true, ""},
      {"mailtoWithoutAddress", "mailto:?body=x", true, ""},
      {"httpLoopbackWithPort", "http://127.0.0.1:8765/promo/", true, ""},
      {"httpLoopbackRange", "http://127.200.3.4/", true, ""},
      {"httpLocalhost", "http://localhost/", true, ""},
      {"httpLocalhostUpperCase", "http://LOCALHOST:99/x", true, ""},
      {"httpIpv6Loopback", "http://[::1]:8765/", true, ""},
      {"httpMappedIpv4Loopback", "http://[::ffff:127.0.0.1]/", true, ""},
      {"empty", "", false, "empty"},
      {"javascript", "javascript:alert(1)", false, "scheme not allowed"},
      {"javascriptMixedCase", "JavaScript:alert(1)", false, "scheme not allowed"},
      {"file", "file:///etc/passwd", false, "scheme not allowed"},
      {"data", "data:text/html,<b>x</b>", false, "scheme not allowed"},
      {"market", "market://details?id=x", false, "scheme not allowed"},
      {"customScheme", "velloran-custom:open", false, "scheme not allowed"},
      {"ftp", "ftp://example.org/", false, "scheme not allowed"},
      {"noScheme", "example.org/page", false, "no scheme"},
      {"schemeRelative", "//example.org", false, "no scheme"},
      {"dashBeforeScheme", "-https://example.org", false, "no scheme"},
      {"httpsWithoutSlashes", "https:example.org", false, "no host"},
      {"httpsEmptyHost", "https:///path", false, "no host"},
      {"userAndPassword", "https://user:pw@example.org/", false, "credentials in link"},
      {"loopbackAsUserName", "http://127.0.0.1@evil.example/", false, "credentials in link"},
      {"space", "https://exa mple.org", false, "not percent-encoded"},
      {"unencodedUtf8", "https://example.org/\xC3\xA9", false, "not percent-encoded"},
      {"newline", "https://example.org/\nSet-Cookie", false, "control character"},
      {"carriageReturn", "https://example.org/\r", false, "control character"},
      {"nulByte", std::string("https://example.org/\0x", 22), false, "control character"},
      {"deleteCharacter", "https://example.org/\x7F", false, "control character"},
      {"portTooLarge", "https://example.org:99999/", false, "malformed port"},
      {"portNotANumber", "https://example.org:8a/", false, "malformed port"},
      {"backslashInHost", "https://ex\\ample.org/", false, "malformed host"},
      {"unclosedIpv6Bracket", "https://[::1/", false, "malformed host"},
      {"httpPrivateNetwork", "http://192.168.1.20:8765/", false, "http to a non-loopback host"},
      {"httpTenNetwork", "http://10.0.0.1/", false, "http to a non-loopback host"},
      {"httpPublicHost", "http://example.org/", false, "http to a non-loopback host"},
      {"httpLoopbackAsSubdomain", "http://127.0.0.1.evil.example/", false, "http to a non-loopback host"},
      {"httpOctalLoopback", "http://0127.0.0.1/", false, "http to a non-loopback host"},
      {"httpHexLoopback", "http://0x7f.0.0.1/", false, "http to a non-loopback host"},
      {"httpDecimalLoopback", "http://2130706433/", false, "http to a non-loopback host"},
      {"httpShortLoopback", "http://127.1/", false, "http to a non-loopback host"},
      {"httpIpv6NotLoopback", "http://[::2]/", false, "http to a non-loopback host"},
      {"httpLocalhostAsSubdomain", "http://localhost.evil.example/", false, "http to a non-loopback host"},
      {"tooLong", "https://example.org/" + std::string(MAX_LINK_LENGTH, 'a'), false, "too long"},
  };
}

class LinkOpenerTable : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkOpenerTable, ChecksAndLaunchesOnlyAllowedLinks) {
  const LinkCase& c = GetParam();
  LinkVerdict verdict = checkLink(c.link);
  EXPECT_EQ(verdict.allowed, c.allowed);
  EXPECT_EQ(verdict.reason, c.reason);

  log::setQuiet(true);
  std::vector<std::vector<std::string>> spawned;
  // The fake launcher keeps each argument vector and reports success, so no process is started
  // here.
  LinkOpener opener([&](const std::vector<std::string>& argv) {
    spawned.push_back(argv);
    return true;
  });
  EXPECT_EQ(opener.open(c.link), c.allowed);
  // Switched back before the ASSERT below, which returns from the test at once when it fails and
  // would leave the log quiet for later tests.
  log::setQuiet(false);
  if (c.allowed) {
    ASSERT_EQ(spawned.size(), 1u);
    // The link is one element of its own and is handed over unchanged, neither normalised nor
    // re-encoded.
    EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", c.link}));
    EXPECT_EQ(opener.opened(), std::vector<std::string>{c.link});
  } else {
    // A refused link must not get as far as the launcher, and it must not be listed as opened
    // either.
    EXPECT_TRUE(spawned.empty());
    EXPECT_TRUE(opener.opened().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Links, LinkOpenerTable, ::testing::ValuesIn(linkCases()), testsupport::CaseName());

// Opens two refused links and one allowed link, each with the same marker word in it, and searches
// the captured log lines for that word.
TEST(LinkOpener, RefusalLogNamesSchemeAndReasonButNotTheLink) {
  std::vector<std::string> lines;
  log::setSink([&](std::string_view, std::string_view line) { lines.emplace_back(line); });
  log::setQuiet(true);
  LinkOpener opener([](const std::vector<std::string>&) { return true; });
  opener.open("javascript:secretword(1)");
  opener.open("http://192.168.0.9/?q=secretword");
  opener.open("https://example.org/?q=secretword");
  // The sink holds a reference to the local `lines`, so it has to be detached before the test
  // returns, and before the ASSERT that may return early.
  log::setSink(nullptr);
  log::setQuiet(false);

  // One line per open() call, the successful one included. The size is asserted because the lines
  // are then read by index.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("javascript"), std::string::npos);
  EXPECT_NE(lines[0].find("scheme not allowed"), std::string::npos);
  EXPECT_NE(lines[1].find("non-loopback"), std::string::npos);
  for (const std::string& line : lines) EXPECT_EQ(line.find("secretword"), std::string::npos) << line;
}

// With a launcher that returns false, an allowed link makes open() return false and reaches the
// onNotOpened callback. The refused file link also returns false but must not reach the callback.
TEST(LinkOpener, FailedLaunchIsReportedAndNotListed) {
  LinkOpener opener([](const std::vector<std::string>&) { return false; });
  std::vector<std::string> notOpened;
  opener.onNotOpened([&](const std::string& link) { notOpened.push_back(link); });
  log::setQuiet(true);
  EXPECT_FALSE(opener.open("https://example.org/"));
  EXPECT_FALSE(opener.open("file:///etc/passwd"));
  log::setQuiet(false);
  EXPECT_TRUE(opener.opened().empty());
  EXPECT_EQ(notOpened, std::vector<std::string>{"https://example.org/"})
      << "a refused link is no device fault";
}

// Covers a program that starts but then exits with an error. open() has already returned true by
// then, so the failure can be reported only when reapChildren() collects the exit status.
TEST(LinkOpener, AnOpenerThatFindsNoProgramForTheLinkIsReported) {
  std::string dir = ::testing::TempDir() + "linkopener_fails";
  ASSERT_EQ(std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str()), 0);
  {
    FILE* f = std::fopen((dir + "/xdg-open").c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The script exits with 3 for mailto links and with 0 for others, which gives one failing and
    // one successful child.
    std::fprintf(f, "#!/bin/sh\ncase \"$1\" in mailto:*) exit 3;; esac\nexit 0\n");
    // Closing flushes the buffered text. Linux also refuses to execute a file that is still open
    // for writing.
    std::fclose(f);
  }
  ASSERT_EQ(std::system(("chmod +x " + dir + "/xdg-open").c_str()), 0);
  const char* oldPath = std::getenv("PATH");
  std::string savedPath = oldPath ? oldPath : "";
  // Putting the directory first makes the lookup find the script before an installed `xdg-open`.
  // The ASSERTs that can leave the test early all come before this change, so PATH is restored
  // whenever it was altered.
  setenv("PATH", (dir + ":" + savedPath).c_str(), 1);
  std::vector<std::string> notOpened;
  {
    LinkOpener opener;
    opener.onNotOpened([&](const std::string& link) { notOpened.push_back(link); });
    log::setQuiet(true);
    EXPECT_TRUE(opener.open("https://example.org/ok"));
    EXPECT_TRUE(opener.open("mailto:a@example.org"));
    // Polls for at most 500 * 10 ms, about 5 seconds, and stops as soon as the failure arrives.
    for (int i = 0; i < 500 && notOpened.empty(); ++i) {
      usleep(10000);
      opener.reapChildren();
    }
    // Gives the https child another 50 ms to finish, so that a wrong report for it would still
    // land in `notOpened`.
    usleep(50000);
    opener.reapChildren();
    log::setQuiet(false);
  }
  setenv("PATH", savedPath.c_str(), 1);
  EXPECT_EQ(notOpened, std::vector<std::string>{"mailto:a@example.org"});
}

TEST(RecordingLinkOpener, RecordsAllowedLinksInOrderAndRefusesTheSameAsTheDesktop) {
  RecordingLinkOpener opener;
  log::setQuiet(true);
  EXPECT_TRUE(opener.recording());
  EXPECT_TRUE(opener.open("https://example.org/a"));
  EXPECT_FALSE(opener.open("file:///tmp/x"));
  EXPECT_TRUE(opener.open("mailto:a@example.org"));
  log::setQuiet(false);
  EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://example.org/a", "mailto:a@example.org"}));
}

TEST(LinkOpener, DesktopSpawnPassesTheLinkAsOneArgumentWithoutAShellAndReapsTheChild) {
  // A stand-in `xdg-open` on PATH proves the argument vector reaches the program untouched: a
  // shell would have run the `touch` hidden in the link.
  std::string dir = ::testing::TempDir() + "linkopener_path";
  std::string marker = dir + "/marker";
  std::string got = dir + "/got";
  ASSERT_EQ(std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str()), 0);
  {
    FILE* f = std::fopen((dir + "/xdg-open").c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The script writes its argument count and its first argument on separate lines. `%%s` becomes
    // `%s` for the shell's printf, and the last `%s` is replaced by the output path.
    std::fprintf(f, "#!/bin/sh\nprintf '%%s\\n' \"$#\" \"$1\" > %s\n", got.c_str());
    std::fclose(f);
  }
  ASSERT_EQ(std::system(("chmod +x " + dir + "/xdg-open").c_str()), 0);
  const char* oldPath = std::getenv("PATH");
  std::string savedPath = oldPath ? oldPath : "";
  setenv("PATH", (dir + ":" + savedPath).c_str(), 1);

  // The space is written as %20 because a raw space would be refused before anything is launched.
  std::string link = "https://example.org/$(touch%20" + marker + ");touch";
  {
    LinkOpener opener;
    log::setQuiet(true);
    EXPECT_TRUE(opener.open(link));
    log::setQuiet(false);
    // Collected by the opener itself: afterwards this process has no child left, not even a zombie.
    bool noChildLeft = false;
    for (int i = 0; i < 500 && !noChildLeft; ++i) {
      usleep(10000);
      opener.reapChildren();
      siginfo_t info{};
      // WNOWAIT leaves a finished child uncollected, so this check cannot do the opener's work for
      // it. A child that is running or waiting to be collected makes the call return 0; -1 with
      // ECHILD means that no child is left.
      noChildLeft = waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD;
    }
    EXPECT_TRUE(noChildLeft);
  }
  setenv("PATH", savedPath.c_str(), 1);

  // The child has been collected by now, so the script has finished writing this file.
  std::ifstream in(got);
  std::string argc, arg1;
  std::getline(in, argc);
  std::getline(in, arg1);
  EXPECT_EQ(argc, "1");
  EXPECT_EQ(arg1, link);
  EXPECT_FALSE(std::ifstream(marker).good());
}

}  // namespace
}  // namespace platform
