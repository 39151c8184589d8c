#pragma once
// A curious player for a hosted level: it presses whatever the screen offers (hot-spots, ways,
// buttons, strip items dragged onto any target, codes from the level's locks, Home and Continue) at
// a player's pace and faster, and keeps a graph of the states it met. A state is what a restart
// keeps: the level's record and the view. It checks its invariants after every action, and for
// every state it asks whether the end ("cong") can still be reached: by the graph, by playing the
// rest of the level's own route from it, and then by a search of the state's own region. A state
// reaches the end only by actions played; where a bound stops the proof it stays unresolved. Whatever it
// finds comes with the walk that reproduces it, as walkthrough text (docs/walkthrough.md).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/testkit/session.h"
#include "app/testkit/walkthrough.h"

namespace engine {
class Agamecontainer;
}

namespace app {

// The states a level's own walkthrough passes through on its way to the end (Wanderer::traceRoute):
// a wander that meets one of them (equal in what a restart keeps) knows the end is reachable from
// it; one that stands on a view of the route holding all the route held there plays the rest of
// the route's walk from there to find out.
struct WanderRoute {
  struct Step {
    std::string key, label;
    std::vector<uint8_t> record;
    int parent = -1;  // the step it was first reached from
    std::string via;  // lines from the parent (from a first start for the first step)
    bool end = false;
    std::set<int> next;
    std::map<std::string, std::string> facts;  // the record's progress, entry by entry
    std::multiset<int> items;                  // the strip's items by picture
  };
  std::vector<Step> steps;
  // The walk as played: each step it stood on in turn, with the lines from the one before.
  std::vector<std::pair<int, std::string>> walk;
  bool ends = false;  // the walkthrough played to the end
  std::string failure;
};

struct WanderOptions {
  uint64_t seed = 1;
  // New states covered before the wander stops (a deeper local run raises it: ./run wander).
  // Kept to what the test run's time allows every level under the sanitizers.
  int maxStates = 200;
  // States a search from one state that reaches no end in the graph may cover before it gives up
  // (the state stays unresolved, not a dead end).
  int searchStates = 30;
  // Share of actions followed by a second press 1 to 3 frames later, in percent.
  int fastPercent = 25;
  // Ways through the boards shown on a view (by its label), as walkthrough lines that play one
  // from the board's start: the solver's catalog, which the test kit does not link.
  std::function<std::vector<std::string>(const std::string& label)> boards;
  // Frames between the presses of a board's way (its `${pace}`).
  int paceFrames = 15;
  // Called once for each instance of the level the shell hosts, before its first view (a test that
  // breaks the level's tables on purpose breaks every instance: Home and Continue make a new one).
  std::function<void(engine::Agamecontainer&)> onHosted;
  // Whether the strip must show what the record keeps (finding "strip"). Off for the levels'
  // own wanders until it is judged on them: level 10 hides items 16 and 42 with their record kept.
  bool checkStrip = false;
  // Whether the wander sets out from the states nearest the route first (the route's own, then
  // those an action off it...) rather than from any state with something left to try. On for the
  // planted cases; off for the levels' own wanders until what it meets there is judged (at 200
  // states it meets a dead end near level 6's end and a cut scene of level 9 that settle does not
  // wait out).
  bool nearRouteFirst = false;
  // Each action and where it led, logged.
  bool trace = false;
  // A line on how far the wander has come (its phase, states, the search's place), every few
  // seconds of real time; none when empty.
  std::function<void(const std::string& line)> progress;
  // Where the includes of the walks' lines are found (a prelude taken from a level's walkthrough).
  std::string baseDir = ".";
  // Walkthrough text that brings a first start onto the level's first scene: a walk's first lines.
  std::string prelude;
  // The level's own route to the end, traced on a game of its own (none: the end is known only
  // by reaching it).
  std::shared_ptr<const WanderRoute> route;
};

struct WanderFinding {
  std::string kind;  // "dead end", "stuck", "item", "counter", "panel", "no way out", "save"
  std::string what;
  std::string walk;  // walkthrough text from a first start that reproduces it
};

struct WanderReport {
  int states = 0;      // distinct states covered
  int offRoute = 0;    // of them, states the route does not pass through
  int followed = 0;    // states shown to reach the end by playing the rest of the route from them
  int actions = 0;     // actions played (restores included)
  int endStates = 0;   // states on the end
  int reachEnd = 0;    // states from which the graph reaches the end
  int unresolved = 0;  // states whose search ran out before it found the end or its region's edge
  int onRoute = 0;     // states of the level's own route among those covered
  std::vector<WanderFinding> findings;
  std::string summary() const;
  // Every finding with its walk.
  std::string details() const;
};

class Wanderer {
 public:
  using LevelOf = std::function<engine::Agamecontainer*()>;
  // `level` returns the hosted level (null once it is gone). The session stands in the level's
  // first scene, reached by `options.prelude`.
  Wanderer(Session& session, int levelNumber, LevelOf level, WanderOptions options = {});
  ~Wanderer();
  WanderReport run();
  // A move challenge running on a board: the board, the moves it has counted and the number its
  // counter shows.
  struct MoveCount {
    const void* board = nullptr;
    int moves = 0;
    int shown = 0;
  };
  // What is wrong with the counter going from `before` to `now` on one board over `presses` presses
  // ("" nothing): it goes down by exactly the moves the board made, at most one a press.
  static std::string miscounted(const MoveCount& before, const MoveCount& now, int presses);
  // Plays walkthrough lines as the wander plays its actions (`onHosted` on each new instance).
  Outcome replay(const std::string& lines);
  // Plays the walkthrough `file` from a first start with `params` and notes every state of the
  // level it passes through, for another wander's `route`.
  WanderRoute traceRoute(const std::string& file, const std::map<std::string, std::string>& params);

 private:
  struct Action {
    std::string script;        // walkthrough lines
    std::string repeatPath{};  // the object pressed, for a fast second press ("" none)
    int tries = 1;             // times it is played from one state (a wait may end differently)
    std::string lock{};        // a code: its lines are read from the wheels when it is played
    // Played from a fresh start of the view (`script`, Home and Continue), then `then` only if the
    // view is `onLabel` again: a board's way plays only on its board.
    std::string onLabel{};
    std::string then{};
    // What tells it from the other actions of a state.
    std::string name() const { return script + then; }
  };
  // The presses that open the lock whose solved flag is `solved`, from how its wheels stand now
  // ("" when it is not shown).
  std::string codeLines(const std::string& solved) const;
  struct State {
    int id = 0;
    std::string key;
    std::vector<uint8_t> record;
    std::string label;
    bool end = false;
    int parent = -1;
    std::string via;  // lines from the parent
    bool expanded = false;
    std::vector<Action> actions;
    std::map<std::string, int> tried;  // scripts played from here, and how often
    std::set<int> next;
    // What an action opened without changing the state (a confirmation, a panel's buttons): it is
    // played again until each of those has been answered.
    std::map<std::string, std::set<std::string>> opens;
    std::map<std::string, std::string> facts;
    std::multiset<int> items;
    bool onRoute = false;  // a state of the route (which goes on to the end)
    bool ahead = false;    // on a view of the route, holding all the route held there
    int rank = -1;         // the furthest state of the route whose progress it holds
    int off = 0;           // actions off the route it was first reached by (0 on the route)
  };
  // Whether `s` holds every entry of `r`'s progress and every item of its strip.
  static bool holdsAll(const State& s, const State& r);
  // Marks `s` ahead of the route and ranks it (its facts known).
  void placeOnRoute(State& s) const;
  void addRoute(const WanderRoute& route);
  // The record's progress, entry by entry (the strip, the view and what changes with time aside).
  std::map<std::string, std::string> facts() const;
  static bool untried(const State& s, const Action& a);

  engine::Agamecontainer* level() const { return levelOf_(); }
  std::string levelPath() const;
  std::string currentLabel() const;
  std::string stateKey() const;
  // The record without the strip and the view: what the level's progress holds.
  std::string progress() const;
  // The strip's items by picture, as the record keeps them.
  std::vector<int> strip() const;
  // The state standing now, added when new; its id.
  int observe(int from, const std::string& via);
  int arrive(int from, const std::string& lines);
  std::vector<Action> actionsHere() const;
  // actionsHere of the game as it stands, worked out once until the game plays on (the hit tests
  // behind it are most of a wander's time).
  const std::vector<Action>& offered();
  // Home, and into the level again with Continue.
  std::string homeLines() const;
  // Parameters of the walks' lines (${L}, ${pace}).
  std::map<std::string, std::string> params() const;
  // From the map into the level again and Continue on its title.
  std::string reopenScript() const;
  // Plays walkthrough lines; false (nothing else done) when the first one cannot be played.
  bool play(const std::string& lines, std::string& why);
  // Whether state `id` stands on a trap's view with that trap still to pass.
  bool trapAhead(int id) const;
  // Whether state `id` stands where the route entered something by a run of presses the record
  // keeps no trace of until it is whole (level 14's dial on zoom76, turned in the order its scroll
  // gives; level 25's finale symbols, each lit for a moment), not entered yet: the wanderer knows
  // only its locks' and panels' answers, and every such press loops to the state it left.
  bool entryAhead(int id) const;
  // Whether a Continue on state `id`'s record lands on its view.
  bool resumesOn(int id) const;
  // Brings the game onto state `id` through Home and Continue on its record; the state standing
  // after it.
  int restore(int id);
  // Stands the walk on state `id` as the last restore brought it back (-1: it did not).
  void goOnAfterRestore(int id);
  // Answers the shell's panels a long wander brings up over the game: the daily gift's box, and with
  // `all` a completion's bonus offer and rating prompt too.
  void letBonusGo(bool all);
  // Settles after an action as the route would: a story played out to its next label, the timers
  // of a running trap or hazard not waited for. Appends the lines that do the same in a replay
  // (`settle`, `wait-until`, `wait`) to `lines`.
  Outcome settle(std::string& lines);
  // Plays the rest of the route's walk from state `id` (standing on a view of the route with all
  // the route held there) until it meets a state known to reach the end, the route's lines fail,
  // or `budget` new states are covered. Whether `id` reaches the end now.
  bool followRoute(int id, int budget, int& current);
  // Plays `a` from the state standing (its lines in `lines`); false with `why` when its first
  // line cannot be played.
  bool playAction(const Action& a, std::string& lines, std::string& why);
  void progressLine(const std::string& phase, bool force = false);
  // An item the route takes and uses up that `s` has not taken, lying in a close-up whose
  // hot-spot its scene hides for good by what `s` holds (a hide rule on flags only ever set, no
  // show rule or other way for it): what it is, "" when there is none.
  std::string lostItem(const State& s) const;
  // When state `id` has lost an item (`lostItem`), reports it as a dead end and marks the states of
  // its region that have lost one too, outside `good`, in `dead`; false when it has lost none.
  bool lostFrom(int id, const std::set<int>& good, std::set<int>& dead);
  // Explores from state `start` until `budget` new states are covered or the region is exhausted.
  // With `stopOnEnd` it stops at the first state that reaches the end. Returns whether the region of
  // `start` was exhausted.
  bool explore(int start, int budget, bool stopOnEnd, int& current);
  void checkInvariants(int id, const std::string& lines);
  // The move challenge running on the view shown, on a board.
  std::optional<MoveCount> moveCount() const;
  // Each trap's failures so far, by its failures key.
  std::map<std::string, int> trapFailures() const;
  // The counter went down by the moves the board counted, at most one a press.
  void checkMoveCount(const std::optional<MoveCount>& before, int id, const std::string& lines);
  void find(const std::string& kind, const std::string& what, int id, const std::string& extra = "");
  std::string walkTo(int id) const;
  std::set<int> reachingEnd() const;
  std::set<int> region(int id) const;

  Session& session_;
  Walkthrough walkthrough_;
  int levelNumber_;
  LevelOf levelOf_;
  WanderOptions options_;
  uint64_t rng_;
  std::vector<std::unique_ptr<State>> states_;
  std::map<std::string, int> byKey_;
  std::vector<int> route_;                              // the route's states, in its order
  std::vector<std::pair<int, std::string>> routeWalk_;  // WanderRoute::walk, by state id
  bool routeEnds_ = false;
  WanderReport report_;
  std::set<std::string> reported_;
  int actions_ = 0;
  const engine::Agamecontainer* hosted_ = nullptr;
  // The timeline that instance was given: a new instance may take the freed place of the one
  // before it, but not its timeline.
  std::weak_ptr<const platform::Clip> hostedTimeline_;
  std::string pending_;       // lines played since the state last changed
  std::string restoreLines_;  // Home and Continue as the last restore played them, settled
  int restoreBase_ = -1;      // the state the last restore's Home and Continue stood on
  std::string restoreWalk_;   // its Home and Continue and the actions down to the state restored
  // Where the game came to the state standing by other than that state's own walk: the state
  // the walk goes on from, and the lines from there to the state standing (before pending_).
  int walkFrom_ = -1;
  std::string history_;
  std::set<int> good_;  // states known to reach the end (reachingEnd, kept between its runs)
  int64_t lastProgressMs_ = 0;
  std::string phase_;
  int at_ = -1;                                 // the state they were played on
  std::optional<std::vector<Action>> offered_;  // offered(), until the game plays on
  uint64_t next();
};

}  // namespace app
