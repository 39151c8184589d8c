#pragma once
// A running application without a window: content booted on a Runtime whose virtual clock is moved
// explicitly, a storage folder, recorded sound and links, and input driven by object paths. The
// walkthrough interpreter, TestApp and the program's headless mode all sit on this.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/testkit/app_content.h"
#include "app/walkscript/walk_script.h"
#include "platform/core/runtime.h"
#include "platform/services/app_environment.h"
#include "platform/services/link_opener.h"
#include "platform/storage/amf_value.h"

namespace platform {
class OffscreenStage;
}

namespace app {

// A screen a session plays on (the game's window, when a script plays there): each frame of the
// session is shown on it, and the session's pointer reaches the game through the screen's own input
// path, as a player's would.
class SessionScreen {
 public:
  enum class Pointer { Down, Move, Up };
  virtual ~SessionScreen() = default;
  // A pointer event at stage point (x, y), delivered into `rt` before this returns.
  virtual void pointer(platform::Runtime& rt, Pointer kind, double x, double y) = 0;
  // Where the screen's input arrives for stage point (x, y): a window delivers whole pixels only.
  virtual platform::Point delivered(double x, double y) = 0;
  // Shows the stage as it is now; false once the screen was closed.
  virtual bool show(platform::Runtime& rt) = 0;
  // What the screen shows, written as a PNG; false when it cannot be.
  virtual bool capture(platform::Runtime& rt, const std::string& path) = 0;
};

struct SessionOptions {
  ContentFactory content;  // empty = makeAppContent(), the game
  std::string dataDir;     // empty = a fresh temporary folder, removed with the session
  std::string settingsFile;
  std::string packagesDir;  // empty = defaultPackagesDir()
  std::string outputDir;    // where relative screenshot paths go; empty = working directory
  std::optional<uint64_t> seed;
  // Headless device clock: this start plus the virtual time (empty = the system clock at start).
  // With a window the device clock is the system clock.
  std::optional<int64_t> deviceStartMs;
  int64_t clockOffsetMs = 0;
  bool headless = true;
  // Whether the content may use the network. Unset: a headless session is offline unless it names
  // a settings file (whose servers it then uses), so what listens on the default storage port never
  // changes a headless run; a session with a window is online.
  std::optional<bool> online;
  bool showNames = false;  // screenshots carry the debug captions
  // Sound back end; empty = a RecordingSoundBackend on the virtual clock.
  std::shared_ptr<platform::SoundBackend> sound;
  // Link opener; empty = a RecordingLinkOpener.
  std::unique_ptr<platform::LinkOpener> links;
  // Not owned; outlives the session. Null: nothing is shown and input goes straight to the runtime.
  SessionScreen* screen = nullptr;
};

class Session {
 public:
  static constexpr int64_t SETTLE_LIMIT_MS = 30000;
  // A one-shot timer due within this window counts as a step still to come.
  static constexpr int64_t SETTLE_ONE_SHOT_WINDOW_US = 10000000;
  static constexpr int DRAG_STEPS = 6;

  explicit Session(SessionOptions options = {});
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Boots the content (once). Fails when the content cannot start.
  Outcome boot();
  bool booted() const { return booted_; }

  platform::Runtime& runtime() { return runtime_; }
  platform::AppEnvironment& environment() { return *environment_; }
  platform::LinkOpener& links() { return *links_; }
  // The recording sound back end, or nullptr when another back end was given.
  platform::RecordingSoundBackend* recordedSound() const { return recording_.get(); }
  AppContent* content() const { return content_.get(); }
  AppContext& context() { return *context_; }
  const std::string& dataDir() const { return dataDir_; }
  const std::string& outputDir() const { return outputDir_; }

  // Object by dotted path from the content's root clip; `item:F` asks the content for the
  // inventory slot showing picture F; `stage:A.B` starts at the stage instead, for overlays beside
  // the root clip. Null with `why` filled when it does not exist.
  static constexpr const char* STAGE_PREFIX = "stage:";
  platform::DisplayPtr find(const std::string& path, std::string& why) const;

  // Time. Every advance moves in frame-sized steps and runs the pollers between steps; while a
  // poller has work in flight the virtual clock does not run ahead of real time.
  void advanceMs(int64_t ms);
  void frames(int n);
  // Advances until `done` holds (checked before the first step and after each) or `limitMs` of
  // virtual time pass. Returns whether it held.
  bool advanceUntil(const std::function<bool()>& done, int64_t limitMs);
  // Runs every poller once; true while one still has work in flight.
  bool pollAll();
  // Until input is unlocked and nothing is pending; fails after SETTLE_LIMIT_MS with what was still
  // pending.
  Outcome settle();
  // Why the session is not settled now; empty when it is. Clips in `looping` have already reached
  // their frame script once during this settle and are not waited for again.
  std::string pendingWork(const std::map<const platform::Clip*, platform::ClipPtr>* looping = nullptr) const;

  // Input by path: pointer events at a point that hit testing really reaches.
  Outcome tap(const std::string& path);
  Outcome press(const std::string& path);
  Outcome release(const std::string& path);
  Outcome drag(const std::string& path, const std::string& toPath);
  // Drags the inventory scroll bar's thumb to `fraction` (0 = start, 1 = end) of its track.
  Outcome scroll(double fraction);
  void back();
  void deactivate();
  void activate();

  // Checks.
  Outcome expectLabel(const std::string& path, const std::string& label) const;
  Outcome expectFrame(const std::string& path, int frame) const;
  // The clip stands on a frame from `from` to `to`, both included; each end is a frame number or a
  // label of that clip (standing for the label's frame).
  Outcome expectFrameBetween(const std::string& path, const std::string& from, const std::string& to) const;
  // The clip's frames from `from` to `to` (each a frame number or a label of the clip). Fails when
  // an end is neither or the range runs backwards; `clip` false when `path` names no clip (yet).
  Outcome frameRange(const std::string& path, const std::string& from, const std::string& to, int& a, int& b,
                     bool& clip) const;
  // `visible no` and `seen no` hold for an object that does not exist.
  Outcome expectVisible(const std::string& path, bool visible) const;
  // Visible, on the stage and not covered at its centre by anything drawn in front of it.
  Outcome expectSeen(const std::string& path, bool seen) const;
  // No place the game has hidden took its room's painting with it: wherever a shown container holds
  // both `X` and its painting `art_X`, a hidden `X` leaves `art_X` shown. Every `settle` checks it.
  Outcome expectPaintingsKept() const;
  // Whether a tap can reach the object (as `tap` looks for its point); `tappable no` holds for an
  // object that does not exist.
  Outcome expectTappable(const std::string& path, bool tappable) const;
  // A blink runs on the object now (a sign answering a press), and it is shown.
  Outcome expectBlinking(const std::string& path, bool blinking) const;
  // Whether the inventory strip holds item picture `picture`; fails when the content cannot tell.
  Outcome expectItem(const std::string& picture, bool present) const;
  // The inventory strip holds `count` items.
  Outcome expectStripCount(int count) const;
  Outcome expectText(const std::string& path, const std::string& text) const;
  // Reads `file` (AMF 3) from the storage folder; KEY may be dotted into nested objects. VALUE is
  // compared with the stored value written as text (numbers shortest, true/false, null, strings).
  Outcome expectSave(const std::string& file, const std::string& key, const std::string& value) const;
  // `file` holds no value under KEY: the key, or an object on its dotted way, is missing.
  Outcome expectSaveAbsent(const std::string& file, const std::string& key) const;
  // `file` holds an empty record; a file of no bytes counts as one, as the game reads it.
  Outcome expectSaveEmpty(const std::string& file) const;
  // The storage folder holds no file `file`.
  Outcome expectSaveMissing(const std::string& file) const;

  // Writes the stage as a PNG (relative paths go to the output folder): drawn headless, or what the
  // screen shows when the session plays on one.
  Outcome screenshot(const std::string& file);
  // The screen the session plays on was closed (the player closed the window).
  bool screenClosed() const { return screenClosed_; }

 private:
  void step(int64_t us);
  // The frame just advanced, shown on the screen if there is one.
  void show();
  void pointer(SessionScreen::Pointer kind, double x, double y);
  // What the screen can deliver, for choosing tap points (empty without a screen).
  std::function<platform::Point(platform::Point)> deliverable() const;
  Outcome pointAt(const std::string& path, double& x, double& y) const;
  // Drop point of a drag: a reachable point on the object, else the centre of its box.
  Outcome dropPointOf(const std::string& path, double& x, double& y) const;
  // Reads save `file` of the storage folder; `bytes` tells whether it had any.
  Outcome readSave(const std::string& file, platform::amf::Value& out, bool& bytes) const;
  // Where save `file` lives; fails unless it is a plain name inside the storage folder.
  Outcome savePath(const std::string& file, std::filesystem::path& out) const;
  // The value under dotted `key` of `root`; `found` false (with success) when a step is missing.
  Outcome lookUp(const std::string& file, const platform::amf::Value& root, const std::string& key,
                 platform::amf::Value& out, bool& found) const;

  SessionOptions options_;
  platform::Runtime runtime_;
  std::unique_ptr<platform::AppEnvironment> environment_;
  std::unique_ptr<platform::LinkOpener> links_;
  std::shared_ptr<platform::RecordingSoundBackend> recording_;
  std::string dataDir_;
  bool ownsDataDir_ = false;
  std::string outputDir_;
  std::unique_ptr<AppContext> context_;
  std::unique_ptr<AppContent> content_;
  std::vector<Poller> pollers_;
  std::unique_ptr<platform::OffscreenStage> offscreen_;
  bool booted_ = false;
  bool screenClosed_ = false;
  int64_t deviceStartMs_ = 0;
};

}  // namespace app
