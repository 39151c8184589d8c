#pragma once
// Boards on a close-up's own puzzle clip outside the skip panel: dials whose right frames show a
// clue, a dial panel with a check of its own. Each goes through the board kit's one form
// (`pz::rig`); on every arrival at its close-up the board is made afresh and attached to the clip,
// only shown while `armWhen` fails; showing another label drops it (or keeps it unarmed, `keep`).
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/level_api.h"
#include "engine/puzzles/board_view.h"
#include "platform/core/clip.h"

namespace engine::arms {

struct ClipBoard {
  std::string view{};      // the close-up
  std::string clip{};      // its puzzle clip below the timeline
  std::string skipWhen{};  // no board while this holds (a panel solved for good)
  std::string armWhen{};   // the board answers presses only while this holds ("" always)
  // The rig, given the clip (a board whose frame counts are the clip's own).
  std::function<puzzles::BoardRig(LevelApi&, platform::Clip&)> board{};
  std::string solved{};                                        // set at every win test that holds
  std::function<void(LevelApi&, platform::Clip&)> onSolved{};  // after `solved` is set
  // After each press, its frames shown (a panel whose findings write flags of their own).
  std::function<void(LevelApi&, const puzzles::Board&, bool button, int k)> onPress{};
  // The board lives on between arrivals until a new game (switches that stay as they were left):
  // each arrival shows it on the clip again rather than making it afresh.
  bool keep = false;
};

class ClipBoards {
 public:
  explicit ClipBoards(LevelApi& api) : api_(api) {}

  void add(ClipBoard b) { rows_.push_back(std::move(b)); }
  // Every arrival: the boards of the views left are dropped.
  void arrived(const std::string& label);
  // Once the view's clips stand: the boards of `label` set up.
  void bindView(const std::string& label);
  // A new game: the boards kept between arrivals are dropped.
  void resets();
  // The board on a clip as it stands (null when none is set up).
  puzzles::BoardRig* rig(const std::string& clip);

 private:
  bool kept(const std::string& clip) const;

  LevelApi& api_;
  std::vector<ClipBoard> rows_;
  std::map<std::string, std::pair<std::string, puzzles::BoardRig>> rigs_;  // by clip: {view, rig}
  std::map<std::string, puzzles::BoardRig> kept_;                          // by clip, while away
};

}  // namespace engine::arms
