#include "engine/arms/tap_sequence.h"

#include "engine/arms/arm_util.h"
#include "engine/level_save.h"
#include "platform/core/log.h"

namespace engine::arms {

namespace {
constexpr const char* KEY = "arms.tap";
}

struct TapSequences::State {
  TapSequence seq;
  std::weak_ptr<platform::Clip> clip;
  std::string entry;  // `st<N>`: the names pressed so far, joined
  std::vector<std::string> pressed;
  int load = 0;  // `load<N>`: the progress clip's frame
  bool solved = false;
};

bool TapSequences::matches(const TapSequence& seq, const std::string& entry,
                           const std::vector<std::string>& pressed) {
  if (seq.compare == TapCompare::WholeNames) {
    size_t i = pressed.size();
    return i >= 1 && i <= seq.names.size() && pressed[i - 1] == seq.names[i - 1];
  }
  if (entry.empty()) return false;
  size_t pos = entry.size() - 1;
  return pos < seq.strs.size() && entry[pos] == seq.strs[pos];
}

void TapSequences::arm(const platform::ClipPtr& clip, const TapSequence& seq) {
  if (!clip) return;
  auto st = std::make_shared<State>();
  st->seq = seq;
  st->clip = clip;
  for (const auto& name : seq.buttons) {
    auto btn = asClipPtr(clip->child(name));
    if (!btn) continue;
    showFrame(*btn, 1);
    armButton(api_, btn, "press", KEY, [this, st, name] { press(st, name); });
  }
  for (const auto& lamp : seq.lamps) {
    if (auto l = asClipPtr(clip->child(lamp))) showFrame(*l, 1);
  }
}

void TapSequences::disarm(const platform::ClipPtr& clip, const TapSequence& seq) {
  if (!clip) return;
  for (const auto& name : seq.buttons) disarmButton(clip->child(name), "press", KEY);
}

void TapSequences::press(const std::shared_ptr<State>& st, const std::string& name) {
  const TapSequence& seq = st->seq;
  auto clip = st->clip.lock();
  if (!clip || st->solved) return;
  if (!seq.clue.empty() && !api_.save().flag(seq.clue)) return;

  if (seq.lockInput) api_.enablefalse();
  if (!seq.sound.empty()) api_.playsound(seq.sound);
  if (auto btn = asClipPtr(clip->child(name))) showFrame(*btn, seq.pressedFrame);
  st->entry += name;
  st->pressed.push_back(name);

  auto progress = seq.progress.empty() ? nullptr : clipAt(api_, seq.progress);
  if (!matches(seq, st->entry, st->pressed)) {
    st->entry.clear();
    st->pressed.clear();
    st->load = 0;
    if (progress) showFrame(*progress, 1);
    for (const auto& lamp : seq.lamps) {
      if (auto l = asClipPtr(clip->child(lamp))) showFrame(*l, 1);
    }
    if (seq.lockInput) api_.enabletrue();
    resetButtonsLater(st);
    return;
  }

  st->load += seq.progressStep;
  if (progress) showFrame(*progress, st->load);
  size_t lit = st->pressed.size();
  if (lit <= seq.lamps.size()) {
    if (auto l = asClipPtr(clip->child(seq.lamps[lit - 1]))) showFrame(*l, 2);
  }
  if (seq.lockInput) api_.enabletrue();
  if (!seq.keepLit) resetButtonsLater(st);

  bool complete = seq.compare == TapCompare::WholeNames ? st->pressed == seq.names : st->entry == seq.strs;
  if (!complete) return;
  st->solved = true;
  if (seq.lockInput) api_.enablefalse();
  if (seq.disarmOnSolve) disarm(clip, seq);
  if (!seq.solved.empty()) api_.save().set(seq.solved);
  if (seq.onSolved) seq.onSolved();
  std::string from = seq.playFrom;
  laterOn(api_, clip, seq.solveDelayMs, [from](platform::Clip& c) {
    if (from.empty()) {
      c.playFrom(2);
    } else {
      c.playFrom(from);
    }
  });
}

void TapSequences::resetButtonsLater(const std::shared_ptr<State>& st) {
  std::vector<std::string> buttons = st->seq.buttons;
  laterOn(api_, st->clip.lock(), st->seq.buttonDelayMs, [buttons](platform::Clip& c) {
    for (const auto& name : buttons) {
      if (auto b = asClipPtr(c.child(name))) showFrame(*b, 1);
    }
  });
}

}  // namespace engine::arms
