#pragma once
// The tables a level writes for its views, drops and strip. Engine machines interpret them; only
// what is unique to a level is code (the `effect`, `handler` and hook members). Their conditions
// are those of engine/conditions.h, their places on a clip those of engine/clip_place.h.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/clip_place.h"
#include "engine/conditions.h"
#include "platform/core/clip.h"

namespace engine {

enum class ViewKind;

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
  // Copies stand under the target's own name on whichever views show them (levels whose scenes
  // show small copies of their close-ups' clips), instead of being listed in `copies`.
  bool copiesByName = false;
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
  // Completion happens only while the target's close-up is shown (levels whose last socket clip
  // may end after the player left; the target completes on a later fill or not at all).
  bool completeOnViewOnly = false;
  // The delayed play happens only while the target's close-up is still shown (levels whose scenes
  // show copies of the target under the same name: a copy never plays; the solved flag stays).
  bool playOnViewOnly = false;
  std::string hitChild{};
  std::function<void()> effect{};  // level code at completion
};

// Sockets numbered from 1: socket k takes items[k - 1], sets `<flag>k` and shows `<clip>k`.
std::vector<Socket> numberedSockets(const std::vector<int>& items, const std::string& flag,
                                    const std::string& clip = "q");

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
  int delayMs = 0;     // the move waits (the sound does not); it never lands over an item view
  // Children of the view hidden when the entry is refused (a group of arrows that leads nowhere
  // until its condition holds).
  std::vector<std::string> hideOnRefuse{};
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
// A hint button: shown on arrival while `when` holds (typically "!puzzlesolved<N>"). With
// `hiddenBy`, a socket's flag: filling that socket on the view hides the hint at the socket's end,
// whatever `when` says (a set whose first or last socket takes its hint away); arrivals follow
// `when` again.
struct HintRow {
  std::string path{};
  std::string when{};
  std::string hiddenBy{};
};
// A pick-up lying on the view: hidden once `flag` is set, else armed (when `when` holds).
struct PickUpRow {
  std::string path{};
  int item = 0;
  std::string flag{};
  std::string when{};
};
// Redirects an arrival to another label while `when` holds (relay scenes). With a delay the view
// is entered as usual and the move follows (levels where a passage opens after its animation); the
// delayed move re-checks that the player is still on the view unless `recheck` is off (levels that
// move on whatever the player did meanwhile).
struct Relay {
  std::string when{};
  std::string to{};
  int delayMs = 0;
  bool recheck = true;
};
// A flag set on arrival while `when` holds: visit flags ("" = every visit) and "set X when all of
// Y" (`allOf`).
struct SetFlag {
  std::string flag{};
  std::string when{};
};
// A clip that shows its state by flag: stopped on frame 1, or on `at` (default its last frame) once
// `flag` is set; its last frame stops it and, where `releaseAtEnd`, releases input (a clip the
// level played on from a drop or a lever). Bound on every arrival, also for the clip's later runs.
struct StateClip {
  std::string path{};
  std::string flag{};
  At at = atLast();
  bool releaseAtEnd = true;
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
  std::vector<SetFlag> sets{};  // before everything below, which may test them
  std::vector<Toggle> hideWhen{};
  std::vector<Toggle> showWhen{};
  std::vector<FrameByFlag> frames{};
  std::vector<HintRow> hints{};
  std::vector<PickUpRow> pickUps{};
  std::vector<StateClip> states{};
  std::vector<ViewCheck> checks{};
  std::string lockClip{};  // a clip whose own input is off while `lockWhen` holds
  std::string lockWhen{};
  // Close-ups: the spots of the room's other objects the view shows at its edges, each named as its
  // close-up (`zoom<M>`) and shown exactly while the room shows its own (its scene row's hideWhen and
  // showWhen on that name). Applied after showWhen; not a row the art renders from.
  std::vector<std::string> spotsAsInRoom{};
  std::function<void()> handler{};
};

}  // namespace engine
