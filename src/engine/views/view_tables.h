#pragma once
// The tables a level writes for its views, drops and strip. Engine machines interpret them; only
// what is unique to a level is code (the `effect`, `handler` and hook members).
//
// Conditions are flag names of the level save; a leading "!" negates, "" always holds.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/clip.h"

namespace engine {

enum class ViewKind;

// A place on a clip's timeline: a frame number or a label. Empty = anywhere / nowhere.
struct At {
  int frame = 0;
  std::string label{};
  // Waiting tests only: the clip's current phase (the last label at or before the playhead) must
  // be `label`, instead of the playhead standing on the label's own frame.
  bool phase = false;

  bool empty() const { return frame == 0 && label.empty(); }
  // The clip stands here (always true when empty).
  bool holds(const platform::Clip& clip) const;
};
inline At atFrame(int f) {
  return At{f, "", false};
}
inline At atLabel(std::string l) {
  return At{0, std::move(l), false};
}
inline At inPhase(std::string l) {
  return At{0, std::move(l), true};
}

// A clip that stands on its own view under `path` and on other views as copies ({label, path}):
// its path on `label`, "" when it stands there in no form.
using Copies = std::vector<std::pair<std::string, std::string>>;
inline std::string pathOn(const std::string& label, const std::string& view, const std::string& path,
                          const Copies& copies) {
  if (label == view) return path;
  for (const auto& [l, copy] : copies)
    if (l == label) return copy;
  return "";
}

// One drop of an item from the strip onto a clip of a view.
struct DropRule {
  std::string view{};              // label the rule applies on
  std::vector<int> items{};        // picture frames accepted (several = interchangeable items)
  std::string flag{};              // set and saved when the rule fires
  std::string target{};            // dotted path from the level timeline
  At waitAt{};                     // where the target must stand (empty: anywhere)
  At playFrom{};                   // where the target plays from (empty: it does not move)
  bool jump = false;               // goTo instead of playFrom
  std::string hitChild{};          // overlap is tested against this child of the target
  std::string guard{};             // condition that must hold besides the rest ("" none)
  bool testFlag = true;            // false: fires again while the target waits (the compact form)
  bool lockInput = false;          // input off until the target's own end script
  bool lend = false;               // the tool is hidden but keeps its slot (no compaction)
  std::function<void()> effect{};  // level code, after the built-in steps
};

// The compact rule form: item, flag key, target, waiting phase and play label; it does not test
// the flag and locks input.
DropRule objecthitRule(std::string view, int item, std::string key, std::string target, std::string waitLabel,
                       std::string playLabel);

// A target with sockets, each filled by one drop; the target completes when all are filled.
struct Socket {
  std::vector<int> items{};  // accepted items (empty: any of the target's `items`)
  std::string flag{};        // set when filled
  std::string clip{};        // child of the target shown when filled ("q<n>")
};
struct SocketTarget {
  std::string view{};
  std::string target{};
  std::vector<Socket> sockets{};
  // The target's copies on other views: each shows the same filled sockets.
  Copies copies{};
  // Items of the sockets that name none of their own: each fills the first of them still empty.
  std::vector<int> items{};
  std::string solvedFlag{};
  At waitAt = atFrame(1);
  At playFrom = atFrame(2);
  bool jump = false;            // completion jumps instead of playing on
  int delayMs = 200;            // completion delay
  std::string sound = "slide";  // "" silent
  bool lockInput = false;       // completion locks input (released by the target's end script)
  bool animated = false;        // the socket clip plays and completion waits for its last frame
  std::string hitChild{};
  std::function<void()> effect{};  // level code at completion
};

// An item that opens its item view instead of being dragged.
struct ExamineItem {
  int item = 0;
  std::string view{};      // "iner<N>"
  std::string fallback{};  // where "closeBtn" leads when the recorded return leads nowhere
};

// Items consumed again at the start of play (and, with reconsumeOnClose, on every "closeBtn").
struct Reconsume {
  std::string when{};  // condition
  int item = 0;
};

// An extra entry of the click table, tried before the standard ones.
struct NavEntry {
  std::string name{};  // instance name clicked
  std::string to{};    // label
  std::string when{};  // condition; when it fails the click does nothing
  int delayMs = 0;     // the move waits (the sound does not)
};

// A puzzle clip shown on its close-up and as a copy on other views: on every view its first frame
// jumps to its last once solved and its last frame stops it; steps marked close-up-only run only
// while the timeline shows the close-up itself.
struct ViewPuzzle {
  std::string closeUp{};  // label of the close-up
  std::string path{};     // path on the close-up
  Copies copies{};        // {label, path} of the scene copies
  std::string solvedFlag{};
  bool releaseOnEnd = true;  // the last frame releases input, on the close-up only
  std::function<void(platform::Clip&, bool onCloseUp)> onStart{};  // first frame, unsolved
  std::function<void(platform::Clip&, bool onCloseUp)> onEnd{};    // last frame
};

struct Toggle {
  std::string path{};
  std::string when{};
};
struct FrameByFlag {
  std::string path{};
  std::string when{};
  At ifSet = atFrame(2);
  At otherwise = atFrame(1);
};
// A hint button: shown while `when` holds (typically "!puzzlesolved<N>").
struct HintRow {
  std::string path{};
  std::string when{};
};
// A pick-up lying on the view: hidden once `flag` is set, else armed (when `when` holds).
struct PickUpRow {
  std::string path{};
  int item = 0;
  std::string flag{};
  std::string when{};
};
// Redirects an arrival to another label while `when` holds (relay scenes).
struct Relay {
  std::string when{};
  std::string to{};
};
// A repeating check that runs while the view is shown and ends when it is left.
struct ViewCheck {
  int everyMs = 100;
  std::function<void()> fn{};
};

// The entry row of one view: applied on every arrival, before the row's own handler.
struct ViewRow {
  std::string label{};
  ViewKind kind{};     // Scene by default
  std::string back{};  // close-ups: where "downbtn2" leads
  std::vector<Relay> relays{};
  std::vector<Toggle> hideWhen{};
  std::vector<Toggle> showWhen{};
  std::vector<FrameByFlag> frames{};
  std::vector<HintRow> hints{};
  std::vector<PickUpRow> pickUps{};
  std::vector<ViewCheck> checks{};
  std::string lockClip{};  // a clip whose own input is off while `lockWhen` holds
  std::string lockWhen{};
  std::function<void()> handler{};
};

}  // namespace engine
