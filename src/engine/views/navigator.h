#pragma once
// Navigation: the one click table on the level timeline (`zoomFun`), the back and close targets
// and the item views' own return labels.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/views/view_tables.h"
#include "platform/core/display.h"

namespace engine {

class LevelApi;
class Views;

struct NavOptions {
  // The level's challenge close-ups: "downbtn2" there asks the leave question while one runs.
  std::vector<std::string> challengeViews{};
  // Whether a challenge runs on the current close-up (default: `chtimeText` is visible).
  std::function<bool()> challengeRunning{};
  // Close-ups whose back button leads to a fixed label instead of `backFrame`.
  std::map<std::string, std::string> fixedBack{};
  // Scene names "main1".."main<lastScene>" lead to the label of the same name.
  int lastScene = 12;
  std::vector<NavEntry> extras{};
  // "closeBtn" hook: level code run on closing item view `view`, before the move.
  std::function<void(const std::string& view)> onClose{};
  // Times "closeBtn" plays the arrow sound: once in most levels, twice in levels whose close
  // button sounds itself as well as the move.
  int closeSounds = 1;
  // The examined item's slot comes back only with "closeBtn": an item view left any other way (by
  // a button inside it, by a move of code) leaves the slot hidden (levels whose views lead on).
  bool slotBackOnlyOnClose = false;
  // An item view whose own item is used up while it is open closes just after, as Close would
  // (levels whose item, spent there, leaves nothing to see in its view). Off, the view stays on
  // what it shows (levels whose view shows the thing made of the item in its place).
  bool closeWhenItemUsedUp = false;
};

// Where the click table sends a click on an instance name, before any state is consulted: to a
// label, back ("downbtn2"), out of an item view ("closeBtn"), or nowhere (not navigation).
struct NavTarget {
  enum class Kind { None, Label, Back, Close };
  Kind kind = Kind::None;
  std::string label{};              // Kind::Label
  const NavEntry* extra = nullptr;  // the level's own entry that matched, if any
  bool scene = false;               // matched as a scene name (its sound comes before the move)
};

class Navigator {
 public:
  static NavTarget target(const std::string& name, const NavOptions& options);

  static constexpr const char* SOUND = "arrowsnd";

  Navigator(LevelApi& level, Views& views) : level_(level), views_(views) {}
  NavOptions options;

  void attach();  // start of play; attaching again adds no second copy
  void detach();  // stop of play
  // The click table for the clicked object's instance name.
  void zoomFun(const std::string& name);

  // Item views. open() records where the view returns to and which item it was opened for.
  void openItemView(const std::string& view, int item, const std::string& from);
  void closeItemView();
  // A label arrival (every labelled frame): an item view brought back by code keeps its return.
  void arrival(const std::string& label);
  // `lastobj` names the slot now showing the item hidden for the open item view; that item used up
  // meanwhile, the view closes just after where `closeWhenItemUsedUp`.
  void syncLastobj();
  static bool isItemView(const std::string& label) { return label.rfind("iner", 0) == 0; }
  static bool isCloseUp(const std::string& label) { return label.rfind("zoom", 0) == 0; }

 private:
  struct ItemView {
    std::string returnTo;
    int item = 0;
  };
  void go(const std::string& label);
  bool leadsSomewhere(const std::string& label, const std::string& view) const;
  std::string fallbackOf(const std::string& view) const;
  void showHiddenItem();
  void hideItem(const std::string& view, int item);

  LevelApi& level_;
  Views& views_;
  std::map<std::string, ItemView> itemViews_;
  int hiddenItem_ = 0;    // the item whose slot is hidden while its view is open
  std::string openView_;  // that view
  std::string opening_;
  std::string shown_;  // the label of the last arrival
};

}  // namespace engine
