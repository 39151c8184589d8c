#pragma once
// Wheel code locks (`openLock`), dial panels (the same lock turned by separate buttons) and click-to-open
// clips (`Click_Movefun`). Every armed lock and click-open keeps its own state in its listeners, so a press
// on one clip never acts for another; a lock button belongs to the lock that armed it last.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/clip_util.h"
#include "engine/level_api.h"
#include "platform/core/clip.h"

namespace engine::arms {

// One code lock as a level's table writes it (the arguments of `openLock`).
struct CodeLock {
  int num = 4;                  // wheels prefix+1 .. prefix+num inside the puzzle clip
  std::string vstr{};           // solved flag set and saved when the lock opens
  std::vector<int> ansarr{};    // the frame each wheel must show, wheel 1 first
  std::string cluestr{};        // clue flag that must be set as well; "" for none
  std::string curLabel = "a1";  // where the puzzle clip plays from when opened
  std::string Curname = "q";    // wheel name prefix
  std::string Soundname = "slide";
  std::string Llockname = "lock1";  // the lock button's path below the level timeline; "" for none
  // A dial panel: each wheel is turned by a press on its own button (`dials` + k) through all its
  // frames, silently, only while `turnWhen` holds; the lock button answers a press whatever frame
  // it shows (its picture is the view's). "" = the wheels are clicked themselves (most locks).
  std::string dials{};
  std::string turnWhen{};
};

class CodeLocks {
 public:
  explicit CodeLocks(LevelApi& api) : api_(api) {}

  // Arms a lock on `mc`; `lockButton` may be null (the code is then tested after every wheel turn,
  // unless `testWithoutButton` is off).
  void openLock(const platform::ClipPtr& mc, int num, const std::string& solvedKey,
                const std::vector<int>& answer, const std::string& clueKey, const std::string& playLabel,
                const std::string& prefix, const std::string& sound, const platform::DisplayPtr& lockButton);
  // The same from a table row; the lock button is looked up on the timeline by its path.
  void openLock(const platform::ClipPtr& mc, const CodeLock& lock);

  // The last arming of each lock, by its solved flag: the clip it was armed on and its code (the
  // lock button left unnamed when it was handed over itself), for checks that read its wheels, and
  // its state while armed (how its wheels stand, whether it opened), which `entries` reads.
  struct Armed;
  struct ArmedLock {
    std::weak_ptr<platform::Clip> clip;
    CodeLock lock;
    std::weak_ptr<Armed> state;
  };
  const std::map<std::string, ArmedLock>& armedLocks() const { return armedLocks_; }

  static constexpr const char* REFUSED_SIGN = engine::REFUSED_SIGN;
  static constexpr int REFUSED_MS = engine::REFUSED_MS;

  // Level option: a lock without a button tests its code after every wheel turn (on) or only
  // ever through a lock button (off).
  bool testWithoutButton = true;

  // The presses that open an armed lock still shut, from how its wheels stand now: each wheel (or
  // its dial) pressed `times`, then the lock button when it has one. Test players enter codes so.
  struct Entry {
    std::string solved;
    std::vector<std::pair<platform::DisplayPtr, int>> presses;
    platform::DisplayPtr button;
  };
  std::vector<Entry> entries() const;

 private:
  void remember(const std::shared_ptr<Armed>& state, const platform::ClipPtr& mc, CodeLock lock);
  void clk_fun(const std::shared_ptr<Armed>& lock, platform::Clip& wheel);
  void turnDial(const std::shared_ptr<Armed>& lock, platform::Clip& wheel);
  bool rightCode(const Armed& lock) const;
  // `checkfun_opennull` and `checkfun_open`.
  void tryOpen(const std::shared_ptr<Armed>& lock);
  // A press on the lock button that did not open it shows the timeline's child
  // `<puzzle clip>_refused`, where the art draws one, for REFUSED_MS: a wrong code says so.
  void refuseWrong(const std::shared_ptr<Armed>& lock);
  LevelApi& api_;
  std::map<std::string, ArmedLock> armedLocks_;
};

// Shows the timeline's child `<clip>_refused`, where the art draws one, for REFUSED_MS: an entry
// a lock or panel of `clip` did not take says so. While `clip` waits for its clue (its
// `<clip>_unarmed` sign shows), that sign answers instead (blinkSign).
void showRefused(LevelApi& api, const std::string& clip);
// Answers a press with `sign`: for BLINK_MS it comes forward (full strength, larger, kept on the
// stage, a short shake) under a highlight that pulses every BLINK_STEP_MS, then stands as it did.
// It never fades: a sign that only dims was missed by a player looking up a moment after the
// press. A press meanwhile keeps it forward for BLINK_MS from that press.
inline constexpr int BLINK_STEP_MS = 250, BLINK_STEPS = 12, BLINK_MS = BLINK_STEP_MS * BLINK_STEPS;
void blinkSign(LevelApi& api, const platform::DisplayPtr& sign);
// An answer of blinkSign's runs on `sign` now.
bool blinking(const platform::DisplayObject& sign);
// Shows the timeline's child at `path`, where the art draws one, for `ms`; a sign already up
// stays as it is.
void showSignFor(LevelApi& api, const std::string& path, int ms);

// `Click_Movefun`: one press locks input, sounds, sets and saves the flag, and plays the clip from
// `label`. The clip's own frame behaviours release the input lock.
void Click_Movefun(LevelApi& api, const platform::ClipPtr& clip, const std::string& key,
                   const std::string& label, const std::string& sound);
// The same with the press on `part` (a child of the clip) while the clip itself plays.
void Click_Movefun(LevelApi& api, const platform::ClipPtr& clip, const platform::DisplayPtr& part,
                   const std::string& key, const std::string& label, const std::string& sound);

}  // namespace engine::arms
