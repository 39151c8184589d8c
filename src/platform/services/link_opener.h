#pragma once
// The one way out of the application to a browser or mail client.
//
// Allowed: `https` (with a host and no credentials), `mailto`, and `http` only to a loopback host
// (127.0.0.0/8, ::1, localhost). There is no store scheme: store pages are configured as `https`
// addresses, which every device hands to its store. A link must already be percent-encoded
// (printable ASCII only, at most MAX_LINK_LENGTH bytes). Refused links are logged by scheme and
// reason only, because mail links carry the player's language texts and settings-made addresses.
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr size_t MAX_LINK_LENGTH = 8192;

struct LinkVerdict {
  bool allowed = false;
  std::string scheme;  // lower case; empty when the link has no well-formed scheme
  std::string reason;  // why it was refused; empty when allowed
};

// Pure check, no logging. The scheme in the verdict is safe to log.
LinkVerdict checkLink(std::string_view link);

class LinkOpener {
 public:
  // Receives the full argument vector, argv[0] being the program to find on PATH. Returns false
  // when the program could not be started.
  using Spawn = std::function<bool(const std::vector<std::string>& argv)>;

  // Desktop: hands each allowed link to `xdg-open` through posix_spawnp, without a shell.
  LinkOpener();
  // Launches through the given function instead (tests, other platforms).
  explicit LinkOpener(Spawn spawn);
  virtual ~LinkOpener();
  LinkOpener(const LinkOpener&) = delete;
  LinkOpener& operator=(const LinkOpener&) = delete;

  // Checks the link and launches it. Returns true when it was handed on (or recorded).
  bool open(std::string_view link);

  // Every link that passed the check, in order (what a headless run or a test inspects).
  const std::vector<std::string>& opened() const { return opened_; }
  void clearOpened() { opened_.clear(); }
  bool recording() const { return recording_; }

  // Told about an allowed link that did not reach a browser or mail client: the opener could not
  // be started, or it ended with a failure (no program for the link). Runs on the caller's thread,
  // from open() or reapChildren().
  void onNotOpened(std::function<void(const std::string& link)> fn) { notOpened_ = std::move(fn); }

  // Collects finished `xdg-open` children without waiting; also done on every open and at exit.
  void reapChildren();
  // An opener started is still running (reapChildren has something to collect later).
  bool waiting() const { return !children_.empty(); }

 protected:
  struct RecordOnly {};
  explicit LinkOpener(RecordOnly);

 private:
  bool spawnDesktop(const std::vector<std::string>& argv);

  Spawn spawn_;
  bool recording_ = false;
  std::vector<std::string> opened_;
  struct Child {
    pid_t pid;
    std::string link;
  };
  std::vector<Child> children_;
  std::string launching_;  // the link being handed to spawnDesktop
  std::function<void(const std::string&)> notOpened_;
};

// Headless runs: links are checked exactly as on the desktop, then recorded and never launched.
class RecordingLinkOpener : public LinkOpener {
 public:
  RecordingLinkOpener() : LinkOpener(RecordOnly{}) {}
};

}  // namespace platform
