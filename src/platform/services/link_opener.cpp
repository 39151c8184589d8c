/*
 * Checks a link against a strict set of rules, then records it or hands it to a launcher as one
 * argument. The check is a free function with no state; the opener class logs its verdict and
 * tracks the processes it starts. A launch can fail twice: at once, when the program does not
 * start, or later, when its exit status is collected. Both cases reach the same handler, the later
 * one only when children are next reaped.
 */
#include "platform/services/link_opener.h"

#include <arpa/inet.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/core/log.h"
#include "platform/net/url_policy.h"

extern char** environ;

namespace platform {
namespace {

// Long enough for any real scheme; keeps a hostile "scheme" from flooding the log.
constexpr size_t MAX_LOGGED_SCHEME = 32;

// Plain ASCII ranges, so the locale cannot widen what counts as a letter.
bool isAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

LinkVerdict refuse(std::string scheme, std::string reason) {
  return LinkVerdict{false, std::move(scheme), std::move(reason)};
}

// inet_pton takes only strict dotted decimal (no octal, hex or short forms, no leading zeros),
// so a host that some other program would read as a different address never counts as loopback.
bool parseIpv6(const std::string& s, unsigned char out[16]) {
  return inet_pton(AF_INET6, s.c_str(), out) == 1;
}

// There is no '%' here, so a percent-escaped host name is refused as malformed.
bool isHostChar(char c) {
  return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

// Tests run from cheap whole-text checks to the parts of the address, and the first failure gives
// the reason. Until a scheme has been accepted as well formed and short enough, the verdict leaves
// it empty.
LinkVerdict checkLink(std::string_view link) {
  if (link.empty()) return refuse("", "empty");
  if (link.size() > MAX_LINK_LENGTH) return refuse("", "too long");
  for (char ch : link) {
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) return refuse("", "control character");
  }
  for (char ch : link) {
    auto c = static_cast<unsigned char>(ch);
    if (c == ' ' || c >= 0x80) return refuse("", "not percent-encoded");
  }

  size_t colon = link.find(':');
  // A scheme starts with a letter: "1a:b" fails here, and so does ":b", whose colon is at 0.
  bool wellFormed = colon != std::string_view::npos && colon > 0 && isAlpha(link[0]);
  for (size_t i = 1; wellFormed && i < colon; ++i) {
    char c = link[i];
    wellFormed = isAlpha(c) || isDigit(c) || c == '+' || c == '-' || c == '.';
  }
  if (!wellFormed) return refuse("", "no scheme");
  // Lower-casing first lets "HTTPS" match the comparisons below.
  std::string scheme = lower(link.substr(0, colon));
  if (scheme.size() > MAX_LOGGED_SCHEME) return refuse("", "scheme not allowed");

  if (scheme == "mailto") return LinkVerdict{true, scheme, ""};
  if (scheme != "https" && scheme != "http") return refuse(scheme, "scheme not allowed");

  std::string_view rest = link.substr(colon + 1);
  if (rest.substr(0, 2) != "//") return refuse(scheme, "no host");
  rest.remove_prefix(2);
  // With none of these characters present the search gives npos and the whole rest is the
  // authority. An '@' later in the path or query therefore does not count as credentials.
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return refuse(scheme, "credentials in link");

  std::string_view host, port;
  if (!authority.empty() && authority[0] == '[') {
    size_t close = authority.find(']');
    if (close == std::string_view::npos) return refuse(scheme, "malformed host");
    // For "[::1]:8080" the bracket closes at 4, so the host is "::1", the remainder ":8080" and
    // the port "8080".
    host = authority.substr(1, close - 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty() && after[0] != ':') return refuse(scheme, "malformed host");
    if (!after.empty()) port = after.substr(1);
    unsigned char v6[16];
    if (!parseIpv6(lower(host), v6)) return refuse(scheme, "malformed host");
  } else {
    size_t portColon = authority.find(':');
    host = authority.substr(0, portColon);
    if (portColon != std::string_view::npos) port = authority.substr(portColon + 1);
    if (!std::all_of(host.begin(), host.end(), isHostChar)) return refuse(scheme, "malformed host");
  }
  // An empty host passes the all_of test above, so it has to be caught separately.
  if (host.empty()) return refuse(scheme, "no host");
  // The length and digit tests come first so that stoul cannot throw: "65535" passes, "65536" is
  // refused. An empty port, as in "host:", is accepted.
  if (port.size() > 5 || !std::all_of(port.begin(), port.end(), isDigit) ||
      (!port.empty() && std::stoul(std::string(port)) > 65535)) {
    return refuse(scheme, "malformed port");
  }
  if (scheme == "http" && !isLoopbackHost(host)) return refuse(scheme, "http to a non-loopback host");
  return LinkVerdict{true, scheme, ""};
}

// The launcher captures this object's address, which stays valid because the class cannot be
// copied.
LinkOpener::LinkOpener()
    : spawn_([this](const std::vector<std::string>& argv) { return spawnDesktop(argv); }) {}

LinkOpener::LinkOpener(Spawn spawn) : spawn_(std::move(spawn)) {}

LinkOpener::LinkOpener(RecordOnly) : recording_(true) {}

LinkOpener::~LinkOpener() {
  notOpened_ = nullptr;  // whoever listened may be gone already
  reapChildren();
}

// True means the launcher started, not that a page appeared; a later failure comes through the
// handler, and the link stays in the opened list.
bool LinkOpener::open(std::string_view link) {
  reapChildren();
  LinkVerdict verdict = checkLink(link);
  std::string schemeText = verdict.scheme.empty() ? "none" : verdict.scheme;
  if (!verdict.allowed) {
    log::warn("link refused: scheme " + schemeText + ", " + verdict.reason);
    return false;
  }
  if (recording_) {
    opened_.emplace_back(link);
    log::info("link recorded: scheme " + schemeText);
    return true;
  }
  // The launcher receives only an argument vector, so the link is kept here for spawnDesktop to
  // store with the child.
  launching_ = std::string(link);
  bool started = spawn_ && spawn_({"xdg-open", launching_});
  launching_.clear();
  if (!started) {
    log::warn("link not opened: the opener could not be started (scheme " + schemeText + ")");
    if (notOpened_) notOpened_(std::string(link));
    return false;
  }
  opened_.emplace_back(link);
  log::info("link opened: scheme " + schemeText);
  return true;
}

bool LinkOpener::spawnDesktop(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers borrow from argv's strings, which outlive the call; the closing null marks the
  // end of the vector.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  // posix_spawnp returns the error number itself, so the message is built from rc and not errno.
  if (rc != 0) {
    log::warn(std::string("posix_spawnp failed: ") + std::strerror(rc));
    return false;
  }
  children_.push_back({pid, launching_});
  return true;
}

void LinkOpener::reapChildren() {
  std::vector<std::string> failed;
  // waitpid gives 0 for a child still running, which stays in the list. ECHILD means there is no
  // status left to collect, so that entry is dropped without a report.
  std::erase_if(children_, [&](const Child& c) {
    int status = 0;
    pid_t r = waitpid(c.pid, &status, WNOHANG);
    if (r == c.pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) failed.push_back(c.link);
    return r == c.pid || (r < 0 && errno == ECHILD);
  });
  // Handlers run only after the erase has finished, because one that opens another link would
  // change the child list during the walk.
  for (auto& link : failed) {
    log::warn("link not opened: the opener found no program for it");
    if (notOpened_) notOpened_(link);
  }
}

}  // namespace platform
