/*
 * Runs a puzzle close-up from arrival to the move onward: it shows controls, lays out the board,
 * and handles reset, skip and win. `arrived` has to count an arrival before `bindView` or `enter`
 * handles it, since `enter` ignores a puzzle already entered under the same count. A skip goes
 * from `skipfun` through the panel's last frame to `stopmcSkip`, which arms the buttons for
 * `confirm` and `close`. A win comes back from the board built in `setUp`, normally into
 * `solvedByPlay`. The saved flags are read again at each stage, and `opener_` ties the one shared
 * panel to a single puzzle.
 */
#include "engine/arms/skip_panel.h"

#include <algorithm>

#include "engine/arms/arm_util.h"
#include "engine/arms/language_rows.h"
#include "engine/arms/leave_guard.h"
#include "engine/level_save.h"
#include "engine/puzzles/block_maze.h"
#include "engine/puzzles/drag_view.h"
#include "engine/ui_symbols.h"
#include "platform/core/domain.h"
#include "platform/core/log.h"

namespace engine::arms {

namespace {
constexpr const char* KEY = "arms.skip";
constexpr const char* PANEL_NAME = "mcSkip";
constexpr const char* SCRIPT_KEY = "arms.skip.confirmPage";

// Pads to two digits: 3 gives "mcVideo_03" and 12 gives "mcVideo_12".
std::string videoName(int v) {
  return "mcVideo_" + std::string(v < 10 ? "0" : "") + std::to_string(v);
}
}  // namespace

// A second puzzle with the same `k` replaces the first. The returned reference points into the map
// and survives later additions, so a caller may go on setting fields through it; the language
// rows, however, are taken from `p` now and do not follow a later change of view or video.
SkippablePuzzle& SkipPanel::add(const SkippablePuzzle& p) {
  language_.addSkipRows(p.view);
  if (p.video > 0) language_.add(p.view, {videoName(p.video) + ".txt"});
  return puzzles_[p.k] = p;
}

SkippablePuzzle& SkipPanel::add(int k, const std::string& view, const std::string& clip,
                                const std::string& solved, const std::string& destination, int video) {
  return add(
      {.k = k, .view = view, .clip = clip, .solved = solved, .destination = destination, .video = video});
}

const SkippablePuzzle* SkipPanel::puzzle(int k) const {
  auto it = puzzles_.find(k);
  return it == puzzles_.end() ? nullptr : &it->second;
}

const SkippablePuzzle* SkipPanel::puzzleOnView(const std::string& view) const {
  for (const auto& [k, p] : puzzles_) {
    if (p.view == view) return &p;
  }
  return nullptr;
}

// A failed attempt is not remembered: `panel_` stays null and the next call tries again, so
// callers have to handle null.
platform::ClipPtr SkipPanel::mcGameSkip() {
  if (panel_) return panel_;
  auto domain = api_.root().appDomain();
  if (!domain || !domain->hasSymbol(ui::SKIP)) {
    platform::log::warn(std::string("arms: the application package has no symbol ") + ui::SKIP);
    return nullptr;
  }
  panel_ = domain->instantiate(ui::SKIP);
  if (panel_) {
    panel_->setName(PANEL_NAME);
    panel_->stop();
  }
  return panel_;
}

// `opener_` counts only while the panel is visible, so hiding the panel by other means also reads
// as 0.
int SkipPanel::openedFor() const {
  return panel_ && panel_->visible() ? opener_ : 0;
}

void SkipPanel::bindView(const std::string& label) {
  auto& tl = api_.timeline();
  for (const auto& [k, p] : puzzles_) {
    if (p.view == label) {
      enter(k);
      continue;
    }
    // A scene's copy of a board shows its solved picture and moves nothing.
    if (auto c = asClipPtr(tl.child(p.clip))) {
      PuzzleClip copy;
      copy.view = p.view;
      copy.solved = p.solved;
      copy.releaseAtEnd = false;
      clips_.bind(c, copy);
    }
  }
}

void SkipPanel::enter(int k) {
  const SkippablePuzzle* p = puzzle(k);
  if (!p) {
    platform::log::warn("arms: no skippable puzzle " + std::to_string(k));
    return;
  }
  // A repeated call within one arrival stops here, before it could hide a panel the player has
  // since opened or bind the clip again.
  if (auto it = enteredAt_.find(k); it != enteredAt_.end() && it->second == arrival_) return;
  enteredAt_[k] = arrival_;
  auto& tl = api_.timeline();
  auto& save = api_.save();
  const bool dormant = !p->dormantUntil.empty() && !save.flag(p->dormantUntil);
  const bool solved = save.flag(p->solved) && !p->playableWhenSolved;
  if (auto toggle = p->clueToggle ? asClipPtr(tl.child(p->toggleName)) : nullptr) {
    if (p->toggleFrame > 0) {
      showFrame(*toggle, p->toggleFrame);
    } else {
      toggle->stop();
    }
  }

  if (p->video > 0) {
    if (auto btn = tl.child(videoName(p->video)); btn && btn->asContainer())
      api_.toLanguageFrame(btn->asContainer()->child("txt"));
  }

  if (auto clip = asClipPtr(tl.child(p->clip))) {
    PuzzleClip spec;
    spec.view = p->view;
    // The solved flag is left out where the board is to stay as it is or be played again, so the
    // clip is not bound as already solved.
    if (p->arrival != SolvedArrival::Stay && !p->playableWhenSolved) spec.solved = p->solved;
    spec.steps = p->steps;
    // The start step may run later than this binding, so it looks the puzzle up by number and
    // reads both flags afresh instead of relying on `solved` and `dormant` from above.
    spec.start = [this, k](PuzzleStep& step) {
      const SkippablePuzzle* q = puzzle(k);
      if (!q) return;
      if (api_.save().flag(q->solved) && !q->playableWhenSolved) return;
      if (!q->dormantUntil.empty() && !api_.save().flag(q->dormantUntil)) return;
      setUp(*q, step.clip);
    };
    if (p->arrival == SolvedArrival::PassOn) {
      std::string to = p->destination;
      spec.end = [to](PuzzleStep& step) {
        if (!to.empty()) step.goToFromView(to);
      };
    }
    clips_.bind(clip, spec);
    if (dormant && tl.currentLabel() == p->view) {
      // Asleep until the clue: the start layout shows, and nothing is armed.
      for (size_t i = 0; i < p->dormantLayout.size(); ++i)
        if (auto cell = asClipPtr(clip->child(p->cells + std::to_string(i + 1))))
          showFrame(*cell, p->dormantLayout[i]);
    }
  }

  if (auto panel = mcGameSkip()) {
    // The single panel may still be open from another close-up. Hiding it and clearing `opener_`
    // before it moves here makes a leftover confirm press for the earlier puzzle fail its check.
    panel->setVisible(false);
    opener_ = 0;
    tl.addChild(panel);
    panel->setPosition(p->panelX, p->panelY);
    tl.setProp(PANEL_NAME, std::weak_ptr<platform::DisplayObject>(panel));
  }

  if (tl.currentLabel() == p->view) {
    // Asleep until its clue, the puzzle hides its clue toggle with the other controls, unless the
    // level keeps it in view, inert.
    const bool hide = p->controls == SkipControls::UntilSolved && solved;
    // The last argument matters only when the controls are hidden. A solved puzzle with
    // `UntilSolved` hides its toggle if `toggleHiddenWhenSolved` is set; a dormant one hides it
    // unless `toggleShownWhileDormant` is set. A solved puzzle with `Always` gets its controls
    // shown and armed, provided it is not dormant.
    showControls(*p, !dormant && !hide,
                 (hide && p->toggleHiddenWhenSolved) || (dormant && !p->toggleShownWhileDormant));
    setVisible(tl.child(RULE_NAME), !dormant);
    // The art's sign of what a sleeping board waits for, shown exactly while it sleeps: its start
    // layout alone, inert, reads as a board that does not work.
    setVisible(tl.child(p->clip + UNARMED_SIGN), dormant);
  }
  if (languageFun) languageFun();
}

// Visibility and arming change together for skip and reset, so a hidden button keeps no handler
// under `KEY`. The handlers hold the puzzle number or a copy of the toggle's name, not a reference
// to `p`, and so do not depend on the caller's object.
void SkipPanel::showControls(const SkippablePuzzle& p, bool show, bool hideToggle) {
  auto& tl = api_.timeline();
  int k = p.k;
  auto skip = tl.child("skip_btn");
  auto reset = tl.child("reset_btn");
  setVisible(skip, show);
  setVisible(reset, show);
  if (p.video > 0 && p.videoWithControls) setVisible(tl.child(videoName(p.video)), show);
  if (!p.hintButton.empty())
    setVisible(tl.child(p.hintButton), show && !(p.hintUntilSolved && api_.save().flag(p.solved)));
  auto toggle = p.clueToggle ? asClipPtr(tl.child(p.toggleName)) : nullptr;
  if (show) {
    armButton(api_, skip, "click", KEY, [this, k] { skipfun(k); });
    armButton(api_, reset, "click", KEY, [this, k] { resetfun(k); });
    if (toggle) {
      toggle->stop();
      toggle->setVisible(true);
      if (p.toggleArmed)
        armButton(api_, toggle, "click", KEY, [this, name = p.toggleName] { hintfun(name); });
      else
        disarmButton(toggle, "click", KEY);
    }
  } else {
    disarmButton(skip, "click", KEY);
    disarmButton(reset, "click", KEY);
    if (toggle) {
      disarmButton(toggle, "click", KEY);
      toggle->stop();
      toggle->setVisible(!hideToggle);
    }
  }
}

void SkipPanel::skipfun(int k) {
  auto panel = mcGameSkip();
  const SkippablePuzzle* p = puzzle(k);
  if (!panel || !p) return;
  opener_ = k;
  panel->setVisible(true);
  offerUnder_.reset();
  // The challenge set's offer panel: it comes back if the skip is not confirmed.
  if (auto offer = api_.timeline().child("challenge_mc"); offer && offer->visible()) {
    offer->setVisible(false);
    offerUnder_ = offer;
  }
  guard_.watch(panel, api_.timeline().currentLabel());
  // Whatever an earlier opening bound to the confirm page must not act for this puzzle.
  disarmButton(panel->child("btn1"), "press", KEY);
  disarmButton(panel->child("btn2"), "press", KEY);
  if (languageFun) languageFun();
  const int last = panel->totalFrames();
  // A panel already standing on its last frame has nothing left to play, so the script is run
  // directly. Otherwise it is bound before playback starts, and the starting frame is held within
  // the clip: a `panelFrom` of 3 on a two-frame panel becomes 2.
  if (panel->currentFrame() == last) {
    panel->bindAndRun(last, SCRIPT_KEY, [this, k](platform::Clip&) { stopmcSkip(k); });
  } else {
    panel->bindFrame(last, SCRIPT_KEY, [this, k](platform::Clip&) { stopmcSkip(k); });
    panel->playFrom(std::clamp(p->panelFrom, 1, last));
  }
}

// Reached on the panel's last frame. The two buttons are armed only here, so neither acts for
// puzzle `k` while the opening is still playing.
void SkipPanel::stopmcSkip(int k) {
  if (!panel_) return;
  panel_->stop();
  api_.enabletrue();
  panel_->setVisible(true);
  if (languageFun) languageFun();
  armButton(api_, panel_->child("btn1"), "press", KEY, [this, k] { confirm(k); });
  armButton(api_, panel_->child("btn2"), "press", KEY, [this] { close(); });
}

void SkipPanel::confirm(int k) {
  const SkippablePuzzle* p = puzzle(k);
  // The first accepted confirm sets `opener_` to 0, so a second press stops here and neither
  // `onConfirm` nor the move runs twice.
  if (!p || !panel_ || opener_ != k) return;
  panel_->setVisible(false);
  opener_ = 0;
  offerUnder_.reset();
  // Runs before the flag is saved, so the callback still sees the puzzle's state from before the
  // skip.
  if (p->onConfirm) p->onConfirm();
  api_.save().set(p->solved);
  if (p->hideControlsOnConfirm) showControls(*p, false, p->toggleHiddenWhenSolved);
  auto& tl = api_.timeline();
  if (p->destination.empty() || tl.currentLabel() != p->view) return;
  if (p->confirmDelayMs <= 0) {
    tl.goTo(p->destination);
    tl.stop();
    return;
  }
  const bool lock = p->lockDuringDelay;
  if (lock) api_.enablefalse();
  LevelApi* a = &api_;
  std::string view = p->view, to = p->destination;
  // Input comes back before the view is checked, so a player who left during the wait is not left
  // with input off. The view and destination are held as copies, and the move is dropped if
  // another label is showing.
  api_.later(p->confirmDelayMs, "", [a, view, to, lock](platform::DisplayObject&) {
    if (lock) a->enabletrue();
    if (a->timeline().currentLabel() != view) return;
    a->timeline().goTo(to);
    a->timeline().stop();
  });
}

void SkipPanel::close() {
  if (!panel_) return;
  panel_->setVisible(false);
  opener_ = 0;
  // The offer is held weakly and shown again only if it still exists and is on stage; it may have
  // gone with its scene while the panel was up.
  if (auto offer = offerUnder_.lock(); offer && offer->onStage()) offer->setVisible(true);
  offerUnder_.reset();
}

void SkipPanel::resetfun(int k) {
  const SkippablePuzzle* p = puzzle(k);
  if (!p || (!p->setup && !p->board)) return;
  // A solved board is never rebuilt (its controls may still be up, over the solved picture),
  // unless the puzzle comes back playable; nor is a board still asleep before its clue.
  auto& save = api_.save();
  if (save.flag(p->solved) && !p->replayable && !p->playableWhenSolved) return;
  if (!p->dormantUntil.empty() && !save.flag(p->dormantUntil)) return;
  if (auto clip = asClipPtr(api_.timeline().child(p->clip))) setUp(*p, *clip);
}

// Used for both the first start and each reset. Without a `board`, the puzzle's own `setup` does
// all the work; with one, the existing rig is reset in place or a new one is built, and `setup`
// runs last in either case.
void SkipPanel::setUp(const SkippablePuzzle& p, platform::Clip& clip) {
  if (!p.clipReset.empty())
    if (auto* box = clip.asContainer())
      armButton(api_, box->child(p.clipReset), "press", KEY, [this, k = p.k] { resetfun(k); });
  if (!p.board) {
    if (p.setup) p.setup(clip);
    return;
  }
  if (p.clipAtSetUp == ClipAtSetUp::Stopped) clip.stop();
  if (p.clipAtSetUp == ClipAtSetUp::FirstFrame) clip.goTo(1);
  // In-place reset needs a rig with a view or a maze, so a board that has only a drag view is
  // built afresh. The clip must also be the very object the rig was attached to: if the timeline
  // has since replaced it, the weak pointer is empty or differs, and a new rig is made.
  if (auto it = rigs_.find(p.k); p.resetInPlace && it != rigs_.end() &&
                                 (it->second.view || it->second.maze) && laidOn_[p.k].lock().get() == &clip) {
    if (it->second.view) it->second.view->reset();
    if (it->second.maze) it->second.maze->reset();
    if (p.setup) p.setup(clip);
    return;
  }
  rigs_.erase(p.k);  // the old view goes before its board
  puzzles::BoardRig& rig = rigs_[p.k] = p.board(api_);
  // Looks the puzzle up when the win happens, not when the board is built. An `onWin` replaces the
  // usual ending entirely: the solved flag and the move to the destination are then left to it.
  auto won = [this, k = p.k] {
    const SkippablePuzzle* q = puzzle(k);
    if (!q) return;
    if (q->onWin) {
      q->onWin();
    } else {
      solvedByPlay(k, q->winDelayMs);
    }
  };
  if (rig.drag) {
    rig.drag->onSolved(won);
    rig.drag->attach(shared(clip));
  }
  if (rig.maze) {
    rig.maze->onSolved(won);
    rig.maze->attach(shared(clip));
  }
  if (rig.view) {
    if (p.onBoardMove) rig.view->onMove([fn = p.onBoardMove](int) { fn(); });
    if (p.onBoardPress) rig.view->onPressed(p.onBoardPress);
    rig.view->onSolved(won);
    rig.view->attach(shared(clip));
  }
  // Remembered so that the next set-up can tell whether it is on the same clip.
  laidOn_[p.k] = shared(clip);
  if (p.setup) p.setup(clip);
}

// Rigs without a drag view are kept when their close-up is left, so `board` and `rig` can still
// return them from other labels. `erase` hands back the next iterator, which keeps the loop valid
// while entries are removed.
void SkipPanel::arrived(const std::string& label) {
  ++arrival_;
  for (auto it = rigs_.begin(); it != rigs_.end();) {
    const SkippablePuzzle* p = puzzle(it->first);
    if (it->second.drag && (!p || p->view != label)) {
      it = rigs_.erase(it);
    } else {
      ++it;
    }
  }
}

const puzzles::Board* SkipPanel::board(int k) const {
  auto it = rigs_.find(k);
  return it == rigs_.end() ? nullptr : it->second.board.get();
}

// The pointer goes stale when a set-up rebuilds this puzzle's rig or `arrived` drops it, so fetch
// it again instead of storing it.
puzzles::BoardRig* SkipPanel::rig(int k) {
  auto it = rigs_.find(k);
  return it == rigs_.end() ? nullptr : &it->second;
}

void SkipPanel::hintfun(const std::string& name) {
  auto toggle = asClipPtr(api_.timeline().child(name));
  if (!toggle) return;
  // Swaps frames 1 and 2; a toggle on any other frame goes to 1.
  showFrame(*toggle, toggle->currentFrame() == 1 ? 2 : 1);
}

void SkipPanel::solvedByPlay(int k, int delayMs) {
  const SkippablePuzzle* p = puzzle(k);
  if (!p) return;
  // The flag is set before the delay, so a player who leaves during the wait keeps the solve and
  // only the move is dropped.
  api_.save().set(p->solved);
  std::string view = p->view, to = p->destination;
  if (to.empty()) return;
  LevelApi* a = &api_;
  api_.later(delayMs, "", [a, view, to](platform::DisplayObject&) {
    if (a->timeline().currentLabel() != view) return;
    a->timeline().goTo(to);
    a->timeline().stop();
  });
}

}  // namespace engine::arms
