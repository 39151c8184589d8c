#pragma once
// The two narrow interfaces through which a level reaches the rest of the application, and the
// one through which the level map drives a level. The engine never includes a shell header: the
// shell's root implements ShellRootApi, the level map implements LevelHost, and every level
// controller (engine::Agamecontainer and the classes built on it) implements HostedLevel.
//
// Everything here runs on the runtime's one thread. No member may throw.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Runtime;
class Domain;
class Storage;
class Clip;
}  // namespace platform

namespace engine {

// Minimum wait the level hands to getCoinsFromTime at completion (seconds). The map ignores it,
// but the call carries it, so both sides name one constant.
inline constexpr int QUORREL_MIN_WAIT_TIME = 3600;

// Names of the properties kept on the level timeline's property bag. Host, controller and the
// package clips meet through them; the value type of each is fixed here.
inline constexpr const char* PROP_CLASS_INSTANCE = "classInstance";  // HostedLevel* (set by the host)
inline constexpr const char* PROP_SND_AD = "sndAD";                  // std::shared_ptr<platform::Domain>
inline constexpr const char* PROP_PAUSEVAR = "pausevar";             // bool
inline constexpr const char* PROP_SOUNT = "sount";                   // bool
inline constexpr const char* PROP_REMOVEGAME = "removegame";         // bool
// The controls the engine takes over from its panels (txtCoins, timeText, Home_btn, ...) are kept
// under their instance names as std::weak_ptr<platform::DisplayObject>; on "start" and "inst" the
// timeline's own children of those names are the controls (docs/engine-ui-symbols.md).

// What a level may ask of the application root.
class ShellRootApi {
 public:
  virtual ~ShellRootApi() = default;

  // The coin balance (starts at 50 on a first run). A level writes the new balance with
  // setTotalCoins and then calls updateCoins().
  virtual int totalCoins() const = 0;
  virtual void setTotalCoins(int coins) = 0;
  // The refresh every coin change ends with: writes the balance into every coin counter on screen
  // (the level timeline's txtCoins included) and saves the shell's saved-state record.
  virtual void updateCoins() = 0;
  // The challenge ledger kept in the shell's record beside the balance: under `key` the serial of
  // the last challenge fee taken or reward paid of one level's challenge (0 when none). Set in the
  // record in memory; it reaches the file with the balance, at the next updateCoins().
  virtual int paidSerial(const std::string& key) const = 0;
  virtual void setPaidSerial(const std::string& key, int serial) = 0;
  // A payment: runs `steps` (the coins moved and the marks of what they paid for) with every save
  // of the shell record they ask for held back, then writes the record once. A game stopped at any
  // moment holds both halves or neither; the record is the one place a payment's halves meet.
  virtual void inOneWrite(const std::function<void()>& steps) = 0;

  // The current language key ("english", "arabic", ... one of the 17); translated clips are sent
  // to the frame of that name.
  virtual std::string languge() const = 0;
  // True on an Android device: the more-games button shows frame 1, otherwise frame 2.
  virtual bool android() const = 0;

  // Walkthrough button: asks the yes/no question, on yes opens level `level`'s walkthrough page.
  virtual void WalkThroughfun(int level) = 0;
  // Rate button: logs the rating event and opens the application's store page.
  virtual void rateusFun(int level) = 0;
  // More-games button: opens the portal page (an address from the settings).
  virtual void gameURL() = 0;
  // Puzzle-video button of a package clip: opens puzzle k's video page of level `level`.
  virtual void skippuzzlefun(int level, int k) = 0;
  // Plays one of the shell's own library sounds ("click", "finish", "clapping").
  virtual void Playsound(const std::string& name) = 0;

  // The application package's domain: the engine builds its UI symbols (gameIndicationUI,
  // GamePlayUI, gamesoundUI, gameCong, gameskip, challInfo, gametimeoutUI) from it.
  virtual std::shared_ptr<platform::Domain> appDomain() = 0;
  // The application storage folder; level saves live beside the shell's saved-state file.
  virtual platform::Storage& storage() = 0;
  // The one runtime: stage, virtual clock, timers, tweens, input, sounds.
  virtual platform::Runtime& runtime() = 0;
};

// What a level asks of the level map that hosts it.
class LevelHost {
 public:
  virtual ~LevelHost() = default;

  // Leave the level (home buttons, the completion panel's home, closing scenes). The level has set
  // the timeline's `removegame` first. The map saves the level through HostedLevel::saveData,
  // refreshes coins, checks the gift box, runs its level-complete step when the timeline stands on
  // "cong", and when `removegame` is set clears it and removes the level. After this returns the
  // controller may already be unhosted: callers must not touch the timeline afterwards.
  virtual void rootcallfunction() = 0;
  // Completion bookkeeping on "cong": records the level as completed, refreshes counters, may show
  // the rating prompt and the level bonus; returns the reward. Called after
  // checkThisLevelAlreadyPlayed(), with the clock's seconds, QUORREL_MIN_WAIT_TIME and its answer.
  virtual int getCoinsFromTime(int seconds, int minWait, bool alreadyPlayed) = 0;
  // Whether this level was completed before (asked on "cong" before getCoinsFromTime).
  virtual bool checkThisLevelAlreadyPlayed() = 0;
  // Challenge entry the level cannot pay itself: hands `callback` to the root's payment panel;
  // the callback later receives true when the entry was paid. It may never be called.
  virtual void challPuzzle(std::function<void(bool)> callback) = 0;
  // The root's pause: when a level is on screen, stops all sounds, shows the pause popup, saves the
  // level and sets the timeline's `pausevar`. The level's pause button sets `pausevar` itself first.
  virtual void popMcFun() = 0;
  // Rewards read after getCoinsFromTime has run: a first completion pays thiscoinlevel, a repeated
  // one nAlreadyPlayedCoins (both 0 in this game).
  virtual int thiscoinlevel() const = 0;
  virtual int nAlreadyPlayedCoins() const = 0;
};

// What the level map requires of a level controller. Created without arguments from the controller
// table, then init() once; destroyed (or replaced) by the map. Destroying it cancels every timer,
// tween and listener it created, so the runtime must outlive it.
class HostedLevel {
 public:
  virtual ~HostedLevel() = default;

  // Takes over the level timeline (the package's gamecontainer.gameMc): opens the level save
  // "veskel<N>.conf", stops the timeline and wires its frame labels. The host then sets the
  // timeline's classInstance/sndAD/pausevar, attaches it and sends it to "add".
  virtual void init(std::shared_ptr<platform::Clip> timeline, ShellRootApi& root, LevelHost& host) = 0;
  // The level number N (file name, walkthrough and rate requests).
  virtual int levelNumber() const = 0;
  // Writes the level save record whole (pause popup, background, every 30 s, leaving).
  virtual void saveData() = 0;
  // Clears the level clock's repeating interval `id`; the host calls it first when removing the level.
  virtual void clearClock() = 0;
  // soundmc.Soundinit(): restarts the level's background sound loop after the pause popup.
  virtual void Soundinit() = 0;
  // Called by the host at the start of its removal, before it rewinds the timeline to "start":
  // unbinds the label handlers and cancels everything the controller owns, so the rewind runs no
  // level behaviour. The controller is inert afterwards.
  virtual void beforeRemoval() = 0;

  // Hooks for the headless test harness.
  // True while the level's input lock is on (the `settle` step waits for it to clear).
  virtual bool inputLocked() const = 0;
  // The inventory slot clip that now shows item picture `frame` (for `item:F` paths, e.g.
  // "mcContent.mcContainer.i3"), or "" when no slot shows it. Empty until the strip exists.
  virtual std::string slotPathForItem(int frame) const = 0;
  // How many slots of the inventory strip hold an item; nullopt when the level has no strip.
  virtual std::optional<int> stripItemCount() const = 0;
};

// Entry of the controller table: makes a fresh controller for one level.
using LevelFactory = std::function<std::unique_ptr<HostedLevel>()>;

}  // namespace engine
