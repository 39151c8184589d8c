#pragma once
// What the player touches most, as one group of services the level controller owns: the strip,
// pick-ups, drag and drop, navigation and the view-table interpreter. Agamecontainer calls
// startPlay() from its start of play and arrival() from every labelled frame; stopPlay() runs as a
// step of removel.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/clip_util.h"
#include "engine/views/drag_drop.h"
#include "engine/views/inventory_strip.h"
#include "engine/views/navigator.h"
#include "engine/views/pick_ups.h"
#include "engine/views/view_tables.h"

namespace engine {

class LevelApi;
class ChallengeSet;
namespace arms {
class Arms;
}

class Views {
 public:
  Views(LevelApi& level, arms::Arms& arms, ChallengeSet& challenges);
  Views(const Views&) = delete;
  Views& operator=(const Views&) = delete;

  InventoryStrip strip;
  PickUps pickUps;
  DragDrop drops;
  Navigator nav;

  std::vector<ExamineItem> examine;
  std::vector<Reconsume> reconsume;
  bool reconsumeOnClose = false;

  // Registers the level's view rows as its label table (call in the level's constructor).
  void addRows(std::vector<ViewRow> rows);
  const std::map<std::string, ViewRow>& rows() const { return rows_; }

  void startPlay();
  void stopPlay();
  void arrival(const std::string& label);

  // A condition over the level save's flags ("" holds, "!x" negates).
  bool holds(const std::string& cond) const;
  const ExamineItem* examineFor(int item) const;
  // A socket of `view` whose flag is `flag` was filled: the hints of the view's row that it hides
  // go, while the view is still shown.
  void socketFilled(const std::string& view, const std::string& flag);
  // Consumes again every item of the re-consumption list whose condition holds.
  void applyReconsume();
  // A repeating check that lives while the current view is shown; cleared when another label is
  // reached or play stops.
  uint64_t whileShown(int everyMs, std::function<void()> fn);
  // The same, run once at once as well: words kept true to the save while their view shows.
  uint64_t watchWhileShown(int everyMs, std::function<void()> fn);
  // A one-shot wait that belongs to the current view: it fires only if the view is still shown
  // (it is cleared like `whileShown`).
  uint64_t laterWhileShown(int ms, std::function<void()> fn);
  // A step run on every frame while the current view is shown; ended like `whileShown`, or by
  // `endEachFrame`.
  uint64_t eachFrameWhileShown(std::function<void()> fn);
  void endEachFrame(uint64_t id);
  // A listener of the stage ("release", "move") that lives while the current view is shown.
  void onStageWhileShown(const std::string& type, std::function<void()> fn);

  // What else waits at a tap besides the drop targets, socket sets and doors of the tables (a
  // clip the level's own code opens): `clip` on `view` waits while `waits` holds.
  struct Waiting {
    std::string view{};
    std::string clip{};
    std::function<bool()> waits{};
    // The flag of the drop rules or sockets whose items it waits for, where it waits for an item.
    std::string itemsOf{};
  };
  std::vector<Waiting> waiting;
  // A place done with that stays open to a tap bears its seal: `mark` on `view` shown exactly while
  // `when` holds, kept so while the view shows (a reward may be taken in the room's copy of a
  // close-up, with the room in view).
  struct DoneSeal {
    std::string view{};
    std::string mark{};
    std::string when{};
  };
  std::vector<DoneSeal> doneSeals;
  // `clip` on `view` waits while the level save's flag `flag` is clear: for the items the drop
  // rules or sockets of that flag take, where any do.
  void waitUntilFlag(const std::string& view, const std::string& clip, const std::string& flag);
  // `clip` on `view` always waits: a place that holds nothing and takes nothing, its sign saying so
  // at a tap.
  void waitAlways(const std::string& view, const std::string& clip);
  // `row` on `view` (a path below the timeline: a row of a sign naming what the drop rules or
  // sockets of `flag` take and the room it is found in) shows while `flag` is clear, and its held
  // form `<row>_held` (the kit's: drag it here from the bag) in its place while the bag holds such
  // an item; both go once `flag` is set. Kept so while the view shows. Told the room an item lay
  // in while holding it, players went back there for it.
  void takesRowUntilFlag(const std::string& view, const std::string& row, const std::string& flag);

 private:
  void enterRow(const ViewRow& row);
  // Whether the room close-up `spot` returns to shows its spot now, by that room's row.
  bool shownInRoom(const std::string& spot) const;
  void showWayFaces();
  // Each `<spot>_spent` shown exactly while its hot-spot is hidden.
  void showSpentMarks();
  // The `doneSeals` and the rows of takesRowUntilFlag on `label`, watched while it shows.
  void watchViewRows(const std::string& label);
  // The row's `lockClip`: input off while `lockWhen` holds, on otherwise.
  void applyLock(const ViewRow& row);
  // What every arrival binds, row or not: the puzzle clips, doors and dials of the level's tables
  // that stand on the view, and the sockets already filled.
  void bindMachines(const std::string& label);
  // The view's panels whose code or presses are refused until their clue is known stand dimmed
  // until it is, so that a refused press never reads as a wrong code: on their close-up and on a
  // scene that shows a copy of them alike. The view's child
  // `<clip>_unarmed`, where the art draws one, is shown exactly as long; `<clip>_where` from then on
  // until the panel is solved.
  void dimUnarmed(const std::string& label);
  static constexpr const char* UNARMED_SIGN = engine::UNARMED_SIGN;
  void bindState(const StateClip& s);
  void endViewScope();
  // A tap that nothing took, on a drop target or socket set still waiting for its item, a door
  // still shut, or a clip of `waiting` while it waits, shows that target's `<target>_waiting`,
  // where the art draws one, for REFUSED_MS: a tap met with nothing reads as a place with
  // nothing to do, and the player never comes back with the item.
  void answerWaitingTap(const platform::Event& ev);
  bool doorShut(const std::string& path) const;

  LevelApi& level_;
  arms::Arms& arms_;
  ChallengeSet& challenges_;
  std::map<std::string, ViewRow> rows_;
  struct TakesRow {
    std::string view, row, flag;
  };
  std::vector<TakesRow> takesRows_;
  std::vector<uint64_t> viewTimers_, viewFrames_;
  std::vector<std::string> stageTypes_;
};

}  // namespace engine
