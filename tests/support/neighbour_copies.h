#pragma once
// The clips of a level's close-ups that a view shows, for holding the copies a close-up shows of the
// neighbours at its edges to the room's copies of them: each stands as the room's does and takes no
// tap.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/clip_util.h"
#include "engine/level_description.h"
#include "platform/core/clip.h"
#include "support/served_game.h"

namespace testsupport {

struct ShownClip {
  // At its last frame: opened, filled, done (a room's clip of its own steps, a copy of the
  // close-up's clip, stand there alike once their object's state is reached).
  bool finished = false;
  bool takesTaps = false;
};

// {instance name: how it stands} of the children of `timeline` named `prefix`<N> (the level's
// close-up clips and their copies on the view shown now), but `own`.
inline std::map<std::string, ShownClip> shownCloseUpClips(const platform::Clip& timeline,
                                                          const std::string& prefix,
                                                          const std::string& own = "") {
  std::map<std::string, ShownClip> got;
  for (const auto& c : timeline.children()) {
    const std::string& name = c->name();
    if (name == own || name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    bool digits = true;
    for (size_t i = prefix.size(); i < name.size(); ++i)
      digits = digits && std::isdigit((unsigned char)name[i]);
    auto clip = engine::asClipPtr(c);
    if (!digits || !clip) continue;
    got[name] = {clip->currentFrame() == clip->totalFrames(), clip->inputEnabled() || clip->childrenInput()};
  }
  return got;
}

// Every flag the level's tables set as it is played through: the drops' and sockets' flags, the
// puzzles', skippable puzzles' and gates' solved flags and the gates' own; but the exit doors' and
// those of `leftClear` (an exit the level's own clip is: open, it ends the level as its scene shows).
inline std::set<std::string> doneFlags(const engine::LevelSpec& spec,
                                       const std::set<std::string>& leftClear = {}) {
  std::set<std::string> flags;
  auto addCondition = [&flags](const std::string& cond) {
    // A condition's plain flags ("a&b"); a negated one is left clear.
    for (size_t at = 0; at <= cond.size();) {
      size_t end = cond.find('&', at);
      if (end == std::string::npos) end = cond.size();
      std::string f = cond.substr(at, end - at);
      if (!f.empty() && f[0] != '!') flags.insert(f);
      at = end + 1;
    }
  };
  for (const auto& d : spec.drops) addCondition(d.flag);
  for (const auto& t : spec.sockets) {
    addCondition(t.solvedFlag);
    for (const auto& s : t.sockets) addCondition(s.flag);
  }
  for (const auto& [_, p] : spec.puzzles) addCondition(p.solved);
  for (const auto& p : spec.skippables) addCondition(p.solved);
  for (const auto& [_, g] : spec.gates) {
    addCondition(g.solved);
    addCondition(g.gate);
  }
  for (const auto& d : spec.doors) flags.erase(d.flag);
  for (const auto& f : leftClear) flags.erase(f);
  return flags;
}

// What sets apart the copies of neighbours on the close-ups zoom1 .. zoom`zooms` from the room's
// copies of them on the scenes main<N> of `scenes`: "zoomZ name: why" for each copy that stands otherwise
// (finished or not) or takes taps; `copies` counts the copies seen. `show` shows a label and
// settles (false on a failure).
inline std::vector<std::string> neighbourCopiesApart(const platform::Clip& timeline,
                                                     const std::string& prefix,
                                                     const std::vector<int>& scenes, int zooms,
                                                     const std::function<bool(const std::string&)>& show,
                                                     int& copies) {
  std::vector<std::string> apart;
  std::map<std::string, ShownClip> room;
  for (int s : scenes) {
    const std::string scene = "main" + std::to_string(s);
    // A way opened sends the player on at its first arrival only.
    for (int visit = 0; visit < 2 && timeline.currentLabel() != scene; ++visit)
      if (!show(scene)) return {scene + ": not shown"};
    if (timeline.currentLabel() != scene) continue;
    for (const auto& [name, shown] : shownCloseUpClips(timeline, prefix)) room[name] = shown;
  }
  for (int z = 1; z <= zooms; ++z) {
    const std::string view = "zoom" + std::to_string(z);
    if (!show(view)) return {view + ": not shown"};
    if (timeline.currentLabel() != view) continue;  // a passage or a gate sent the player on
    for (const auto& [name, shown] : shownCloseUpClips(timeline, prefix, prefix + std::to_string(z))) {
      ++copies;
      const auto in = room.find(name);
      if (in == room.end())
        apart.push_back(view + " " + name + ": no room shows it");
      else if (shown.finished != in->second.finished)
        apart.push_back(view + " " + name + (shown.finished ? ": finished" : ": not finished") +
                        ", the room's not");
      if (shown.takesTaps) apart.push_back(view + " " + name + ": takes taps");
    }
  }
  return apart;
}

// A close-up's neighbour shown as it stands: the copy of its clip the close-up places where its
// picture shows the neighbour stands on the frame the room's copy stands on, unsolved and once the
// flag that finishes the clip is set (the flag changing how it stands), and takes no tap.
struct NeighbourCopy {
  const char* view;  // the close-up showing the neighbour
  const char* clip;  // the neighbour's clip, named as in its room
  const char* room;  // the room its copy stands in
  const char* flag;  // the flag that finishes it
};

inline testing::AssertionResult neighbourStandsAsInItsRoom(ServedGame& g, const NeighbourCopy& c) {
  auto frame = [&] {
    auto clip = std::dynamic_pointer_cast<platform::Clip>(g.level()->timeline().findQuiet(c.clip));
    return clip ? clip->currentFrame() : 0;
  };
  auto go = [&](const std::string& label) {
    g.app->runtime().dispatch([&] { g.level()->timeline().goTo(label); });
    return g.app->runScript("settle");
  };
  const std::string at = std::string(c.view) + " " + c.clip;
  int frames[2] = {0, 0};
  for (bool done : {false, true}) {
    g.level()->sharedobj.set(c.flag, done);
    if (auto r = go(c.room); !r) return r << " (" << c.room << ")";
    frames[done] = frame();
    if (auto r = go(c.view); !r) return r << " (" << at << ")";
    if (frame() != frames[done])
      return testing::AssertionFailure() << at << (done ? " done" : " undone") << ": frame " << frame()
                                         << ", its room's copy's " << frames[done];
    const std::string path = "game1.gameMc." + std::string(c.clip);
    if (auto r = g.app->runScript("expect " + path + " visible yes\nexpect " + path + " tappable no"); !r)
      return r << " (" << at << ")";
  }
  g.level()->sharedobj.set(c.flag, false);
  if (frames[0] == frames[1])
    return testing::AssertionFailure()
           << c.clip << ": its flag leaves its room's copy on frame " << frames[0];
  return testing::AssertionSuccess();
}

}  // namespace testsupport
