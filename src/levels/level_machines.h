#pragma once
// Lock and panel rows as the levels' tables write them: close-up zoom<k>, solved under
// "puzzlesolved<k>", its hint button "mcHint_<h>" (none for 0).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/arms/close_up_spots.h"
#include "engine/arms/machine_rows.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/clip_util.h"
#include "engine/conditions.h"
#include "engine/level_save.h"
#include "levels/level_names.h"

namespace levels {

// The rows a level's lock and panel tables are lists of.
using LockRow = engine::arms::CloseUpLock;
using TapRow = engine::arms::CloseUpTaps;

inline engine::arms::CloseUpLock lockAt(int k, std::vector<int> answer, const std::string& clue, int h,
                                        std::vector<int> rewards, std::vector<int> useUp = {}) {
  return engine::arms::lockRow(k, solved(k), std::move(answer), clue, h ? hint(h) : "", std::move(rewards),
                               std::move(useUp));
}

// Its buttons are q1.. unless `button` names them otherwise (the answer written in those names).
inline engine::arms::CloseUpTaps tapsAt(int k, int buttons, const std::string& answer,
                                        const std::string& clue, int step, int h, std::vector<int> rewards,
                                        std::vector<int> useUp = {}, const std::string& button = "q") {
  auto row = engine::arms::tapsRow(k, solved(k), buttons, answer, clue, step, h ? hint(h) : "",
                                   std::move(rewards), std::move(useUp));
  if (button != "q") row.seq = engine::arms::tapPanel(buttons, answer, clue, solved(k), step, button);
  return row;
}

// A gate on close-up zoom<view> in front of the skippable puzzle zoom<puzzle> (solved under
// "puzzlesolved<puzzle>"): once opened it rests on its last frame and never sends the player on;
// its reward hands out `rewards` and uses up `useUp`, `gate` set as `flagAt` says.
inline engine::arms::GateZoom gateAt(int view, int puzzle, const std::string& gate,
                                     engine::arms::GateFlagAt flagAt, std::vector<int> rewards,
                                     std::vector<int> useUp = {}) {
  engine::arms::GateZoom g{
      .view = zoom(view), .puzzle = zoom(puzzle), .solved = solved(puzzle), .gate = gate, .flagAt = flagAt};
  g.opened = "";
  g.redirect = engine::arms::GateRedirect::Never;
  g.rewards = std::move(rewards);
  g.finish.useUp = std::move(useUp);
  return g;
}

// The clip `clip` of close-up zoom<k> put among `puzzles`: solved under `flag`, its hint button
// `hint` ("" none) and its rewards handed out at its end; the machine it holds works on the
// close-up only, the scenes' copies just showing its state.
inline engine::arms::PuzzleClip& putClip(std::map<std::string, engine::arms::PuzzleClip>& puzzles,
                                         const std::string& clip, int k, const std::string& flag,
                                         const std::string& hint, std::vector<int> rewards = {}) {
  engine::arms::PuzzleClip& p = puzzles[clip] =
      engine::arms::puzzleClip(zoom(k), flag, hint, std::move(rewards));
  p.machineCloseUpOnly = true;
  return p;
}

// The clip "puz<k>" of close-up zoom<k> that is no lock or panel: solved under `solved`, its hint
// button "mcHint_<h>" (none for 0) and rewards, put as `putClip` puts it.
inline engine::arms::PuzzleClip& puzAt(std::map<std::string, engine::arms::PuzzleClip>& puzzles, int k,
                                       const std::string& solved, int h, std::vector<int> rewards = {}) {
  return putClip(puzzles, puz(k), k, solved, h ? hint(h) : "", std::move(rewards));
}

// A step that holds its clip on the stage until `flag` is set, then goes on to `next` at once (a
// drop or a board the clip waits for).
inline engine::arms::PuzzleStepFn standUntil(std::string flag, std::string next) {
  return [flag = std::move(flag), next = std::move(next)](engine::arms::PuzzleStep& step) {
    step.clip.stop();
    if (step.api.save().flag(flag)) step.clip.goTo(next);
  };
}

// The same until every one of `flags` is set (the items a clip waits for, in any order).
inline engine::arms::PuzzleStepFn standUntilAll(std::vector<std::string> flags, std::string next) {
  return [flags = std::move(flags), next = std::move(next)](engine::arms::PuzzleStep& step) {
    step.clip.stop();
    for (const auto& f : flags)
      if (!step.api.save().flag(f)) return;
    step.clip.goTo(next);
  };
}

// As `standUntil`, with input back on first: a step the player acts at (the stage of a clip that a drop
// played to under the input lock, waiting there for its next item).
inline engine::arms::PuzzleStepFn waitUntil(std::string flag, std::string next) {
  return [stand = standUntil(std::move(flag), std::move(next))](engine::arms::PuzzleStep& step) {
    step.api.enabletrue();
    stand(step);
  };
}

// A step where the clip comes to rest done: it stops, input comes back, `hint` ("" none) goes from
// its view and `flag` ("" none) is set.
inline engine::arms::PuzzleStepFn restDone(std::string hint, std::string flag) {
  return [hint = std::move(hint), flag = std::move(flag)](engine::arms::PuzzleStep& step) {
    step.clip.stop();
    step.api.enabletrue();
    step.hideOnView(hint);
    if (!flag.empty()) step.api.save().set(flag);
  };
}

// A press on the step's clip that plays it on once: while `flag` is clear it sets it, turns input
// off (the clip's end turns it back on), sounds `sound` ("" none) and calls `play`. The press holds
// the clip weakly, as it lives on the clip.
inline void armPlayOn(engine::arms::PuzzleStep& step, const std::string& key, std::string flag,
                      std::string sound, std::function<void(platform::Clip&)> play) {
  auto self = engine::shared(step.clip);
  std::weak_ptr<platform::Clip> weak = self;
  engine::armButton(
      step.api, self, "click", key,
      [&api = step.api, weak, flag = std::move(flag), sound = std::move(sound), play = std::move(play)] {
        auto c = weak.lock();
        if (!c || api.save().flag(flag)) return;
        api.save().set(flag);
        api.enablefalse();
        if (!sound.empty()) api.playsound(sound);
        play(*c);
      });
}

// A clip's end that moves the player on once: on the close-up itself, while `flag` is clear, it
// sets the flag and leads to `to` after `ms` (the flag first, so a player who leaves meanwhile is
// not sent on later); `holdTaps` as PuzzleStep::goToFromViewLater's.
inline engine::arms::PuzzleStepFn firstTimeTo(std::string flag, std::string to, int ms = 50,
                                              bool holdTaps = false) {
  return [flag = std::move(flag), to = std::move(to), ms, holdTaps](engine::arms::PuzzleStep& step) {
    if (!step.onView() || step.api.save().flag(flag)) return;
    step.api.save().set(flag);
    step.goToFromViewLater(ms, to, holdTaps);
  };
}

// A step that sets `flag` if `condition` holds as it runs: a clue made of several sightings, given
// by whichever of their clips ends last.
inline engine::arms::PuzzleStepFn setWhenHolds(std::string flag, std::string condition) {
  return [flag = std::move(flag), condition = std::move(condition)](engine::arms::PuzzleStep& step) {
    if (engine::condHolds(step.api.save(), condition)) step.api.save().set(flag);
  };
}

// The same rows for tables that write a hint's condition clue first: "<clue>&!<solved>", or
// "!<solved>" for a row without a clue.
inline engine::arms::CloseUpLock clueFirst(engine::arms::CloseUpLock row) {
  row.hintWhen = (row.lock.cluestr.empty() ? "" : row.lock.cluestr + "&") + "!" + row.lock.vstr;
  return row;
}

inline engine::arms::CloseUpTaps clueFirst(engine::arms::CloseUpTaps row) {
  row.hintWhen = (row.seq.clue.empty() ? "" : row.seq.clue + "&") + "!" + row.seq.solved;
  return row;
}

// The clue-first rows with their wheels or buttons named <letter>1.. .
inline engine::arms::CloseUpLock cluedLockAt(const std::string& letter, int k, std::vector<int> answer,
                                             const std::string& clue, int h, std::vector<int> rewards,
                                             std::vector<int> useUp = {}) {
  auto l = clueFirst(lockAt(k, std::move(answer), clue, h, std::move(rewards), std::move(useUp)));
  l.lock.Curname = letter;
  return l;
}

inline engine::arms::CloseUpTaps cluedTapsAt(const std::string& letter, int k, int buttons,
                                             const std::string& answer, const std::string& clue, int step,
                                             int h, std::vector<int> rewards, std::vector<int> useUp = {}) {
  return clueFirst(
      engine::arms::CloseUpTaps{k, engine::arms::tapPanel(buttons, answer, clue, solved(k), step, letter),
                                std::move(rewards), h ? hint(h) : "", "", std::move(useUp)});
}

// The same lock and panel as close-up spots (`engine::arms::CloseUpSpot`), wheels or buttons
// named <letter>1..: solved under "puzzlesolved<k>", their hint shown on arrival while `clue`
// holds and hidden once they open.
inline engine::arms::CloseUpSpot lockSpotAt(int k, std::vector<int> answer, const std::string& clue, int h,
                                            std::vector<int> rewards, std::vector<int> useUp = {},
                                            const std::string& letter = "q") {
  engine::arms::CloseUpSpot s{.n = k,
                              .solved = solved(k),
                              .rewards = std::move(rewards),
                              .useUp = std::move(useUp),
                              .hint = h ? hint(h) : "",
                              .hintWhen = clue,
                              .lock = engine::arms::codeLock(solved(k), std::move(answer), clue)};
  s.lock.Curname = letter;
  return s;
}

inline engine::arms::CloseUpSpot tapsSpotAt(int k, int buttons, const std::string& answer,
                                            const std::string& clue, int step, int h,
                                            std::vector<int> rewards, std::vector<int> useUp = {},
                                            const std::string& letter = "q") {
  return {.n = k,
          .kind = engine::arms::CloseUpSpot::Kind::Taps,
          .solved = solved(k),
          .rewards = std::move(rewards),
          .useUp = std::move(useUp),
          .hint = h ? hint(h) : "",
          .hintWhen = clue,
          .taps = engine::arms::tapPanel(buttons, answer, clue, solved(k), step, letter)};
}

}  // namespace levels
