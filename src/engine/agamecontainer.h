#pragma once
// The level controller base. It keeps the operation names the levels are written against and
// coordinates one small service per concern: the save (LevelSave), the input lock (InputLock), the
// clock (LevelClock), sounds (Sfx), the title/instructions/play screens (Screens) and the ending
// (Completion). A level is applied from its description (LevelSpec) in one call; a level class adds
// only its own hooks and behaviour.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/arms/arms.h"
#include "engine/challenge/challenge_set.h"
#include "engine/completion.h"
#include "engine/host.h"
#include "engine/input_lock.h"
#include "engine/level_api.h"
#include "engine/level_clock.h"
#include "engine/level_context.h"
#include "engine/level_flow.h"
#include "engine/level_options.h"
#include "engine/level_save.h"
#include "engine/level_description.h"
#include "engine/screens.h"
#include "engine/sfx.h"
#include "engine/views/views.h"

namespace engine {

// The kind a label's name gives: zoom<N> a close-up, iner<N> an item view, any other a scene.
ViewKind viewKindOf(const std::string& label);

class Agamecontainer : public HostedLevel, public LevelFlow {
 public:
  explicit Agamecontainer(LevelOptions options);
  // A level without a class of its own: its description applied.
  explicit Agamecontainer(LevelSpec spec);
  ~Agamecontainer() override;
  Agamecontainer(const Agamecontainer&) = delete;
  Agamecontainer& operator=(const Agamecontainer&) = delete;

  // HostedLevel.
  void init(std::shared_ptr<platform::Clip> timeline, ShellRootApi& root, LevelHost& host) override;
  int levelNumber() const override { return ctx_.options.level; }
  void saveData() override { sharedobj.saveData(); }
  void clearClock() override { clock_.stop(); }
  void Soundinit() override { sfx_.soundmc.Soundinit(); }
  void beforeRemoval() override;
  bool inputLocked() const override { return lock_.locked(); }
  std::string slotPathForItem(int frame) const override;
  std::optional<int> stripItemCount() const override;

  // LevelApi.
  platform::Clip& timeline() override { return *ctx_.timeline; }
  LevelSave& save() override { return sharedobj; }
  ShellRootApi& root() override { return *ctx_.root; }
  LevelHost& host() override { return *ctx_.host; }
  platform::Runtime& runtime() override { return *ctx_.runtime; }
  const void* owner() const override { return this; }
  void enablefalse() override { lock_.enablefalse(); }
  void enabletrue() override { lock_.enabletrue(); }
  void holdInput(int ms) override;
  void playsound(const std::string& name) override { sfx_.playsound(name); }
  void removel() override;
  platform::DisplayPtr control(const std::string& name) override { return ctx_.control(name); }
  void toLanguageFrame(const platform::DisplayPtr& obj) override { ctx_.toLanguageFrame(obj); }
  uint64_t later(int ms, const std::string& path, std::function<void(platform::DisplayObject&)> fn) override;
  void onStopPlay(std::function<void()> fn) override { stopPlayHooks_.push_back(std::move(fn)); }
  const LevelContext& context() const override { return ctx_; }
  void addLabel(const std::string& label, ViewKind kind, std::function<void()> handler) override;
  // The base does the rows every level shares (title, question, instructions, completion); a
  // level's override calls it.
  void LanguageFun() override;
  void updateCoins() override;

  // ---- Level-data slots. Overrides call the base first.
  // New-game values of the engine's fields; the level's flags live in the record, which the wipe
  // that follows every call empties.
  void resets() override;
  // Restores the engine's fields from the record (resume label, clock).
  void sharedfun() override;
  // Binds each known label's handler to its frame (engine screens plus the level's table).
  virtual void addFrameScriptsToLabels();
  // Items consumed again after the strip is restored.
  void inerwindowfun() override {}
  // The level's own running timers that Home must stop first.
  virtual void stopLevelTimers() {}

  // ---- Engine operations under the names the levels use.
  void gameHandler1() { addFrameScriptsToLabels(); }
  void addHandler() { screens_.addHandler(); }
  void startHandler() { screens_.startHandler(); }
  void instHandler() { screens_.instHandler(); }
  void gameHandler() { screens_.gameHandler(); }
  void congHandler() { completion_.congHandler(); }
  void btnPlayclickfun() { screens_.btnPlayclickfun(); }
  void btnPlayclickfun1() { screens_.btnPlayclickfun1(); }
  void btnContinueclickfun() { screens_.btnContinueclickfun(); }
  void backbtnclickfun() { screens_.backbtnclickfun(); }
  void moregameclickfun() override { ctx_.root->gameURL(); }
  void WalkThroughfun() override { ctx_.root->WalkThroughfun(levelNumber()); }
  void commentfun() override { ctx_.root->rateusFun(levelNumber()); }
  void Homeclickfun() override;
  void startgame() { screens_.startgame(); }
  void interaction() override;
  void timerfun() { clock_.timerfun(); }
  void pauseGame();
  void soundActions();
  void playagnfn() { completion_.playagnfn(); }
  // Code locks and click-to-open clips (engine/arms/code_lock.h).
  void openLock(const platform::ClipPtr& mc, int num, const std::string& solvedKey,
                const std::vector<int>& answer, const std::string& clueKey, const std::string& playLabel,
                const std::string& prefix, const std::string& sound, const platform::DisplayPtr& lockButton) {
    arms_.locks.openLock(mc, num, solvedKey, answer, clueKey, playLabel, prefix, sound, lockButton);
  }
  void Click_Movefun(const platform::ClipPtr& clip, const std::string& key, const std::string& label,
                     const std::string& sound) {
    arms_.Click_Movefun(clip, key, label, sound);
  }
  // The level machines: locks, tap sequences, puzzle clips and gates, skip panel, language rows,
  // traps and stories.
  arms::Arms& arms() { return arms_; }
  const arms::Arms& arms() const { return arms_; }
  // Strip, pick-ups, drag and drop, navigation and the view tables (engine/views/views.h).
  Views& views() override { return views_; }
  const Views& views() const { return views_; }
  // The two challenges of the level (engine/challenge/challenge_set.h).
  ChallengeSet& challenges() { return challenges_; }
  const ChallengeSet& challenges() const { return challenges_; }
  // The labels of the level's own table (the engine's screens aside), in name order.
  std::vector<std::string> tableLabelNames() const;
  void Homeplayfun() { completion_.Homeplayfun(); }

  // A child of the timeline (dotted path) that the current view's art must carry: a missing one,
  // or one that is no clip, is logged under the level's name ("level02: zoom7 has no puz7").
  platform::DisplayPtr need(const std::string& path);
  platform::ClipPtr needClip(const std::string& path);
  void showNeeded(const std::string& path, bool visible);

  // ---- Fields the levels read and write.
  LevelSave sharedobj;

  int timeCount() const { return clock_.timeCount; }
  void setTimeCount(int s) { clock_.timeCount = s; }
  platform::TimerId id() const { return clock_.id(); }
  Sfx& sound() { return sfx_; }
  const LevelOptions& options() const { return ctx_.options; }
  bool removed() const override { return removed_; }

  // Every label of the applied description (the engine's own screens aside).
  const std::vector<std::string>& tableLabels() const { return tableLabels_; }
  // The description's art tables (LevelSpec::art).
  const std::map<std::string, std::vector<std::vector<double>>>& artTables() const { return art_; }
  // The labels whose arrival plays a story (LevelSpec::stories).
  const std::vector<std::string>& storyLabels() const { return storyLabels_; }

  // Called with every description as it is applied, before anything of it is used: a test plants
  // a fault in a level's own tables this way, for every instance the program makes (the wanderer's
  // and the headless program's alike). Empty in the game.
  static std::function<void(LevelSpec&)>& descriptionHook();

 protected:
  // For a level class that hangs its hooks on its description first, then calls `apply`.
  Agamecontainer() : Agamecontainer(LevelOptions{}) {}
  // Hands every table of the description to the engine: options, strip, drops, sockets, examined
  // and re-consumed items, navigation, challenge row, puzzle clips, gates, doors, language rows,
  // skippable puzzles, traps, stories and the label table. Once, in the constructor.
  void apply(LevelSpec spec);
  // The common entry of a view: scenes and close-ups record where play resumes.
  void enterLabel(const std::string& label, ViewKind kind);

 private:
  struct LabelRow {
    ViewKind kind;
    std::function<void()> handler;
  };
  void unbindLabels();
  void cancelOwned();

  LevelContext ctx_;
  InputLock lock_;
  // The input holds made so far: only the last one releases its hold.
  uint64_t holds_ = 0;
  LevelClock clock_;
  Sfx sfx_;
  Screens screens_;
  Completion completion_;
  arms::Arms arms_{*this};
  ChallengeSet challenges_{*this, arms_};
  std::map<std::string, LabelRow> labelTable_;
  std::vector<int> boundFrames_;
  std::vector<std::string> tableLabels_;
  std::vector<std::string> storyLabels_;
  std::map<std::string, std::vector<std::vector<double>>> art_;
  std::vector<std::function<void()>> stopPlayHooks_;
  bool removed_ = false;
  Views views_{*this, arms_, challenges_};  // last: registers its stop-of-play step with the members above
};

}  // namespace engine
