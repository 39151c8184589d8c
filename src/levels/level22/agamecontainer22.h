#pragma once
// Level 22's controller: its description (levelSpec) on the engine, and what is its own: the chain
// trap of main4 (a runner over six steps, caught by chains and rings judged on their frames every
// 5 ms), the sliding blocks of zoom95, main1's doors, zoom93's clue toggle while the puzzle sleeps,
// and one completion however the two door leaves end.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/puzzles/geometric_slide.h"
#include "engine/puzzles/homed_tokens.h"
#include "levels/level22/level22_data.h"

namespace levels::level22 {

class Agamecontainer22 : public engine::Agamecontainer {
 public:
  Agamecontainer22();

  // The trap's step counter (0 at the start, k while the runner runs or waits at step k).
  int countg() const { return countg_; }
  // 1 once the runner crossed the trap by play in this controller's life (not saved, not reset by a
  // new game): main4 then shows the rings' way, zoom93.
  int puzl() const { return puzl_; }
  // Whether the trap's check loop runs (the view ends it when main4 is left).
  bool trapLoopRunning() { return loop_ && runtime().timers().active(loop_); }

  void resets() override;

 private:
  void main1Handler();
  void main4Handler();
  // On main1, for a moment, what the colours' gate opened as it first sends the player there.
  void showGateOpened();
  // zoom91's tick over its dials, shown while all three stand solved.
  void dialsTick();
  // The chain trap.
  void under2traps();
  void clikfn(int side);
  void fununder();
  void crossed();
  // The trap's guide (`guide`): frame k while the runner waits for step k's press (the lamp that
  // decides it ringed, its arrow's button lit, its words), TRAP_STEPS + k while he runs step k;
  // hidden at 0, once crossed.
  void showGuide(int frame);
  void stopLoop();
  // zoom95's blocks.
  platform::DisplayPtr block95(int k);
  void zpuz95(platform::Clip& puzzle);
  void z61nav(int direction);
  void z61remove();
  void z61check();
  // A door leaf has ended: the level completes once.
  void doorEnded(bool first);
  // On a close-up, each gate or way-opening neighbour its picture shows at its edges (`nb_puz<M>`,
  // the others being the room's copies) in its done state
  // exactly while the flag that finishes clip puz<M> is set.
  void showNeighboursDone();
  // On close-up z, the words that go once it is done (a pad's bar words) go the moment it is, in
  // view.
  void hideOnceDone(int z);
  // The ladder's drop on main10 taken on its stand's close-up as well (from its first arrival).
  void ladderUpClose();

  // The flag that finishes each close-up clip: a gate's gate flag, else the clip's solved flag.
  std::map<std::string, std::string> doneFlag_;
  int countg_ = 0;
  int puzl_ = 0;
  uint64_t loop_ = 0;
  bool completing_ = false;
  // Set as the colours' gate first opens, until main1 has shown what it opened.
  bool gateOpened_ = false;
  // The scene zoom93 was last opened from ("" before either of its scenes was shown).
  std::string ringsFrom_;
  // zoom95's clip as last set up, and its blocks coming home on it.
  std::weak_ptr<platform::Clip> board95_;
  engine::puzzles::HomedTokens blocks95_;
  int selected_ = 0;
  std::unique_ptr<engine::puzzles::GeometricSlide> slide_;
  uint64_t exitCheck_ = 0;
};

}  // namespace levels::level22
