#include "engine/arms/tap_sequence.h"

#include <algorithm>

#include "engine/arms/arm_util.h"
#include "engine/arms/code_lock.h"
#include "engine/level_save.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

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
  // Holds still to run out, by button: a button is let up only when its own last hold has run out,
  // so an earlier press's hold never lets up a press made after it.
  std::map<std::string, int> held;
  bool stale = false;  // the clip was armed again: this entry's holds let up nothing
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
  std::shared_ptr<State> st;
  if (seq.keepEntry) {
    auto& kept = kept_[seq.solved];
    if (!kept) kept = std::make_shared<State>();
    st = kept;
  } else {
    st = std::make_shared<State>();
  }
  st->seq = seq;
  st->clip = clip;
  for (const auto& weak : armed_)
    if (auto other = weak.lock(); other && other != st && other->clip.lock() == clip) other->stale = true;
  std::erase_if(armed_, [&](const std::weak_ptr<State>& a) { return a.expired() || a.lock() == st; });
  armed_.push_back(st);
  for (const auto& name : seq.buttons) {
    auto btn = asClipPtr(clip->child(name));
    if (!btn) continue;
    showFrame(*btn, 1);
    armButton(api_, btn, "press", KEY, [this, st, name] { press(st, name); });
  }
  showLamps(*st, *clip);
  if (seq.keepEntry && !seq.progress.empty() && st->load > 0)
    if (auto progress = clipAt(api_, seq.progress)) showFrame(*progress, st->load);
}

std::vector<TapSequences::Entry> TapSequences::entries() const {
  std::vector<Entry> out;
  for (const auto& weak : armed_) {
    auto st = weak.lock();
    auto clip = st ? st->clip.lock() : nullptr;
    if (!clip || st->solved || !clip->onStage()) continue;
    std::vector<std::string> names = st->seq.names;
    if (st->seq.compare == TapCompare::LastCharacter) {
      // The answer is the buttons' names joined: read it back, the longest name first.
      names.clear();
      for (size_t i = 0; i < st->seq.strs.size();) {
        size_t best = 0;
        for (const auto& b : st->seq.buttons)
          if (b.size() > best && st->seq.strs.compare(i, b.size(), b) == 0) best = b.size();
        if (best == 0) break;
        names.push_back(st->seq.strs.substr(i, best));
        i += best;
      }
    }
    Entry e{st->seq.solved, {}};
    for (const auto& n : names)
      if (auto b = clip->child(n)) e.presses.push_back(b);
    if (e.presses.size() == names.size() && !names.empty()) out.push_back(std::move(e));
  }
  return out;
}

void TapSequences::showLamps(const State& st, platform::Clip& clip) {
  const size_t right = st.pressed.size();
  for (size_t i = 0; i < st.seq.lamps.size(); ++i) {
    const size_t needs = i < st.seq.lampAt.size() ? size_t(st.seq.lampAt[i]) : i + 1;
    if (auto l = asClipPtr(clip.child(st.seq.lamps[i]))) showFrame(*l, right >= needs ? 2 : 1);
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
  if (!seq.clue.empty() && !api_.save().flag(seq.clue)) {
    // A panel still waiting for its clue takes no press, yet shows it: the button goes down and
    // comes up, and the sign its art draws (`<clip>_refused`) says the press was refused, so the
    // panel never reads as dead.
    if (auto btn = asClipPtr(clip->child(name))) showFrame(*btn, seq.pressedFrame);
    resetButtonsLater(st, name, seq.buttonDelayMs);
    showRefused(api_, clip->name());
    return;
  }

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
    showLamps(*st, *clip);
    if (seq.lockInput) api_.enabletrue();
    resetButtonsLater(st, name, seq.wrongDelayMs < 0 ? seq.buttonDelayMs : seq.wrongDelayMs);
    // A wrong press is refused as a press before the clue is: the entry going back to nothing
    // alone reads as a press that missed.
    showRefused(api_, clip->name());
    return;
  }

  st->load += seq.progressStep;
  if (progress) showFrame(*progress, st->load);
  showLamps(*st, *clip);
  if (seq.lockInput) api_.enabletrue();
  if (!seq.keepLit) resetButtonsLater(st, name, seq.buttonDelayMs);

  bool complete = seq.compare == TapCompare::WholeNames ? st->pressed == seq.names : st->entry == seq.strs;
  if (!complete) return;
  st->solved = true;
  // The bar stands full on the press that opens the panel, however many frames it has past the
  // answer's steps: a bar left part-filled there reads as a code not yet entered.
  if (progress) showFrame(*progress, progress->totalFrames());
  if (seq.lockInput && seq.playOnSolve) api_.enablefalse();
  if (seq.disarmOnSolve) disarm(clip, seq);
  if (!seq.solved.empty()) api_.save().set(seq.solved);
  if (seq.onSolved) seq.onSolved();
  if (!seq.playOnSolve) return;
  std::string from = seq.playFrom, view = seq.view;
  const bool lock = seq.lockOnPlay;
  LevelApi* a = &api_;
  auto play = [a, from, view, lock](platform::Clip& c) {
    if (!view.empty() && a->timeline().currentLabel() != view) return;
    if (lock) a->enablefalse();
    if (from.empty()) {
      c.playFrom(2);
    } else {
      c.playFrom(from);
    }
  };
  if (view.empty()) {
    laterOn(api_, clip, seq.solveDelayMs, play);
    return;
  }
  // Bound to the instance on the close-up: a scene copy of the same name is another instance.
  std::weak_ptr<platform::Clip> weak = clip;
  api_.runtime().timeout(api_.owner(), seq.solveDelayMs, [weak, play] {
    auto c = weak.lock();
    if (c && !c->destroyed()) play(*c);
  });
}

void TapSequences::resetButtonsLater(const std::shared_ptr<State>& st, const std::string& pressed, int ms) {
  ++st->held[pressed];
  laterOn(api_, st->clip.lock(), ms, [st, pressed](platform::Clip& c) {
    --st->held[pressed];
    if (st->stale) return;
    // A button another press holds down still, or one lit by the entry begun since (a right press
    // made within a wrong one's hold), stays as it is.
    for (const auto& name : st->seq.buttons) {
      if (st->held[name] > 0) continue;
      if (st->seq.keepLit && std::find(st->pressed.begin(), st->pressed.end(), name) != st->pressed.end()) continue;
      if (auto b = asClipPtr(c.child(name))) showFrame(*b, 1);
    }
  });
}

}  // namespace engine::arms
