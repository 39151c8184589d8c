/*
 * Draws a Board on the clips of a puzzle and turns presses into animated moves. A press goes to
 * the planner, which answers with a BoardMove: the glides to show and a commit that changes the
 * board. run() plays the glides, finish() commits and redraws, and settle() reports the move and
 * the win after a delay. Cell clips only travel for show: they return to their home positions and
 * the new frames are drawn there. The factories at the end supply a planner for each kind of
 * board, holding it by reference, so the board must outlive its view.
 */
#include "engine/puzzles/board_view.h"

#include <algorithm>
#include <utility>

#include "engine/clip_util.h"
#include "engine/puzzles/block_maze.h"
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/drag_view.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "engine/puzzles/walker.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace engine::puzzles {

namespace {
constexpr const char* KEY = "engine.board";
constexpr const char* PLACE_KEY = "engine.board.place";
}

BoardRig::BoardRig() = default;
BoardRig::~BoardRig() = default;
BoardRig::BoardRig(BoardRig&&) noexcept = default;
BoardRig& BoardRig::operator=(BoardRig&&) noexcept = default;

platform::GlowDef glowOf(uint32_t colour, double alpha, double blur, double strength) {
  platform::GlowDef g;
  g.colour = colour;
  g.alpha = alpha;
  g.blur = blur;
  g.strength = strength;
  return g;
}

BoardStyle pickAndSendStyle() {
  BoardStyle s;
  s.event = "press";
  s.selectGlow = glowOf(0xFFFFFF, 1, 20, 2);
  s.startDelayMs = 200;
  s.settleMs = 200;
  return s;
}

BoardStyle quickTapsStyle() {
  BoardStyle s = pickAndSendStyle();
  keepTapsWhileMoving(s);
  return s;
}

// The three flags work together: input stays on during a glide so that presses arrive, the queue
// keeps them for later, and they are judged by the home of each place, as the gliding pieces are
// elsewhere.
void keepTapsWhileMoving(BoardStyle& s) {
  s.lockInput = false;
  s.queuePresses = true;
  s.pressByPlace = true;
}

BoardView::BoardView(LevelApi& api, Board& board, BoardStyle style, Planner planner, int buttonCount)
    : api_(api),
      board_(board),
      style_(std::move(style)),
      planner_(std::move(planner)),
      buttonCount_(style_.buttonCount > 0 ? style_.buttonCount : buttonCount),
      motion_(api) {}

BoardView::~BoardView() = default;

// Places run through the plain cells first, then moreCells, then the shown sets. With 10 places, 3
// in moreCells and 2 shown, 5 are plain; place 7 is then the second of moreCells, numbered first +
// 7 - 5 - 1 = first + 1. The name is empty for a place out of range or in a set on the view.
std::string BoardView::cellName(int place) const {
  int own = board_.places();
  for (const auto& s : style_.shown) own -= s.count;
  for (const auto& s : style_.moreCells) own -= s.count;
  if (place >= 1 && place <= own) return style_.cells + std::to_string(place);
  int at = std::max(own, 0);
  for (const auto& s : style_.moreCells) {
    if (place <= at + s.count) return place > at ? s.prefix + std::to_string(s.first + place - at - 1) : "";
    at += s.count;
  }
  for (const auto& s : style_.shown) {
    if (place <= at + s.count)
      return place > at && !s.onView ? s.prefix + std::to_string(s.first + place - at - 1) : "";
    at += s.count;
  }
  return "";
}

void BoardView::attach(const platform::ClipPtr& puzzle, bool armed) {
  // Has to run while cells_ and home_ still belong to the former clip: it sends those pieces home
  // and gives back input that a running move had locked.
  stopMotion();
  int own = board_.places();
  for (const auto& s : style_.shown) own -= s.count;
  for (const auto& s : style_.moreCells) own -= s.count;
  cells_.emplace(api_, puzzle, style_.cells, std::max(own, 0));
  for (const auto& s : style_.moreCells) cells_->append(CellClips(api_, puzzle, s.prefix, s.count, s.first));
  // What lies beside the puzzle clip on its close-up is found from the timeline.
  auto view = shared(api_.timeline());
  shown_.clear();
  for (const auto& s : style_.shown)
    shown_.emplace_back(api_, s.onView ? view : puzzle, s.prefix, s.count, s.first);
  puzzle_ = puzzle;
  buttons_.reset();
  if (buttonCount_ > 0) buttons_.emplace(api_, puzzle, style_.buttons, buttonCount_);
  controls_.clear();
  for (const auto& c : style_.controls) {
    const auto& root = c.onView ? view : puzzle;
    // A missing control still takes its slot, so controls_ stays in step with style_.controls and
    // the button numbers after buttonCount_ do not shift.
    controls_.push_back(root ? root->findQuiet(c.path) : nullptr);
    if (!controls_.back()) platform::log::warn("board: no control " + c.path);
  }
  // Taken once the further cells are appended, so that every cell has a home; glides aim at these
  // points and stopMotion() restores them.
  home_ = cells_->positions();
  dropSign_ = style_.dropSign.empty() ? nullptr : puzzle->child(style_.dropSign);
  if (!style_.dropSign.empty() && !dropSign_) platform::log::warn("board: no drop sign " + style_.dropSign);
  refusedSign_ = style_.refusedSign.empty() ? nullptr : puzzle->child(style_.refusedSign);
  if (!style_.refusedSign.empty() && !refusedSign_)
    platform::log::warn("board: no refused sign " + style_.refusedSign);
  show();
  if (!armed) return;
  if (style_.cellsArmed)
    cells_->arm(style_.event, KEY, [this](int k) {
      if (std::exchange(takenAtPress_, false)) return;
      // Cells armed on the press itself, by place: the puzzle clip hears this press next (pressedAt),
      // and takes it for the place under it while a move plays (the gliding piece under it now is
      // not that place's); at rest the cell plays it, and the puzzle clip lets it be.
      if (style_.pressByPlace && style_.queuePresses && style_.event == "press") {
        if (running_ > 0) return;
        // Set before press(), which may start a move. Without it pressedAt() would find that move
        // running and queue the same press a second time.
        heardByCell_ = true;
      }
      press(false, k);
    });
  if (buttons_) buttons_->arm(style_.event, KEY, [this](int k) { press(true, k); });
  for (size_t i = 0; i < controls_.size(); ++i)
    armButton(api_, controls_[i], style_.controls[i].event, KEY,
              [this, k = buttonCount_ + int(i) + 1] { press(true, k); });
  // Heard on the puzzle clip, so a press on a place its piece has left is heard too; the clip may
  // outlive this view (a new set-up's view arms it again).
  if (style_.pressByPlace && style_.queuePresses && style_.cellsArmed && puzzle) {
    std::weak_ptr<int> alive = alive_;
    puzzle->on(
        "press", PLACE_KEY,
        [this, alive](platform::Event& ev) {
          if (!alive.expired()) pressedAt({ev.stageX, ev.stageY});
        },
        api_.owner());
  }
}

// With a click event, a press during a glide is queued here and takenAtPress_ makes the cell
// ignore the click that follows. With a press event, the cell's handler runs first and either
// leaves the press to this method or marks it as played.
void BoardView::pressedAt(platform::Point at) {
  takenAtPress_ = false;
  if (std::exchange(heardByCell_, false)) return;  // its cell played it (and may have started a move)
  if (running_ == 0) return;  // the click plays it, as ever
  // The click this press ends in is not taken again; cells armed on the press have no click to
  // come, and the next press of theirs is a press of its own.
  takenAtPress_ = style_.event != "press";
  // A press that falls on no place gives 0 and is dropped.
  if (int k = placeAt(at)) queued_.push_back({false, k});
}

// Finds the place by where its piece belongs. A piece with its home at x 100, now at 160 with its
// box starting at 155, is tested with the box at 155 + 100 - 160 = 95. Where boxes overlap, the
// lowest place wins.
int BoardView::placeAt(platform::Point at) const {
  for (int k = 1; cells_ && k <= cells_->count() && k <= int(home_.size()); ++k) {
    auto c = cells_->cell(k);
    auto* parent = c ? c->parent() : nullptr;
    if (!parent) continue;
    // Its box as it stands now, moved by the way from where it stands to its home.
    const platform::Point now = parent->localToGlobal({c->x(), c->y()});
    const platform::Point home = parent->localToGlobal(home_[size_t(k - 1)]);
    platform::Rect box = c->bounds();
    box.x += home.x - now.x;
    box.y += home.y - now.y;
    if (box.contains(at.x, at.y)) return k;
  }
  return 0;
}

// Uses the event and key of attach(), so disarm() takes these handlers off as well.
void BoardView::armRefusal(const std::function<void()>& refused) {
  if (!cells_) return;
  if (style_.cellsArmed) cells_->arm(style_.event, KEY, [refused](int) { refused(); });
  if (buttons_) buttons_->arm(style_.event, KEY, [refused](int) { refused(); });
  for (size_t i = 0; i < controls_.size(); ++i)
    armButton(api_, controls_[i], style_.controls[i].event, KEY, refused);
}

// Forgets waiting presses but leaves a running glide alone, which still lands and commits.
void BoardView::disarm() {
  queued_.clear();
  takenAtPress_ = false;
  heardByCell_ = false;
  if (auto puzzle = puzzle_.lock()) puzzle->off("press", PLACE_KEY);
  if (cells_) cells_->disarm(style_.event, KEY);
  if (buttons_) buttons_->disarm(style_.event, KEY);
  for (size_t i = 0; i < controls_.size(); ++i) disarmButton(controls_[i], style_.controls[i].event, KEY);
}

void BoardView::show() {
  if (!cells_) return;
  cells_->show(board_.frames());
  // The shown sets take the places after the cells' own, in order.
  size_t first = size_t(cells_->count());
  for (const auto& set : shown_) {
    const auto& f = board_.frames();
    // Each set gets the frames from its first place on. After 9 cells and a set of 3, the next set
    // starts at index 12, which is place 13.
    if (first < f.size()) set.show(Frames(f.begin() + long(first), f.end()));
    first += size_t(set.count());
  }
  for (int k = 1; k <= cells_->count(); ++k) {
    auto c = cells_->cell(k);
    if (!c) continue;
    c->glows().clear();
    const bool partner = style_.glowPartners && board_.partnerOfSelected(k);
    const bool picked = board_.glowing(k);
    // Being picked outranks being a partner, and a partner without a glow of its own takes the
    // selection glow.
    const auto& glow = !picked && partner && style_.partnerGlow ? style_.partnerGlow : style_.selectGlow;
    if (glow && (picked || partner)) c->glows().push_back(*glow);
  }
}

void BoardView::stopMotion() {
  // A move still waiting for its start delay compares this number and gives up, so it is never
  // committed.
  ++generation_;
  queued_.clear();
  takenAtPress_ = false;
  heardByCell_ = false;
  motion_.stop();
  // Input is turned on only if a move was running, since only then had this view turned it off.
  if (running_ > 0) {
    running_ = 0;
    if (style_.lockInput) api_.enabletrue();
  }
  if (!cells_) return;
  for (int k = 1; k <= cells_->count() && k <= int(home_.size()); ++k)
    if (auto c = cells_->cell(k)) c->setPosition(home_[size_t(k - 1)].x, home_[size_t(k - 1)].y);
}

void BoardView::reset() {
  stopMotion();
  board_.reset();
  show();
}

void BoardView::press(bool button, int k) {
  if (!cells_) return;
  if (running_ > 0) {
    // Without the queue, a press during a move is lost.
    if (style_.queuePresses) queued_.push_back({button, k});
    return;
  }
  if (style_.raisePressed && !button)
    if (auto c = cells_->cell(k); c && c->parent()) c->parent()->bringToFront(c);
  // Controls are numbered after the buttons, so k can lie beyond buttons_ and has no frame to show
  // here.
  if (button && style_.pressedButtonFrame > 0 && buttons_ && k <= buttons_->count())
    if (auto b = buttons_->cell(k)) showFrame(*b, style_.pressedButtonFrame);
  run(planner_(button, k), button, k);
}

// Place 0 stands for a move nobody pressed: finish() then skips onPressed_. A call during another
// move is ignored.
void BoardView::play(BoardMove move) {
  if (running_ > 0 || !cells_) return;
  run(std::move(move), false, 0);
}

void BoardView::run(BoardMove move, bool button, int k) {
  // finish() compares this with the count after the commit to tell whether the move was counted.
  const int before = board_.moves();
  if (move.drops) showSignFor(api_, dropSign_, REFUSED_MS);
  if (move.refused) showSignFor(api_, refusedSign_, REFUSED_MS);
  if (move.clearGlows)
    for (int c = 1; c <= cells_->count(); ++c)
      if (auto clip = cells_->cell(c)) clip->glows().clear();
  // A plan without a commit ends here: it may show a sign or clear glows, but the board does not
  // change.
  if (!move.commit) return;
  Targets glides, ways;
  auto puzzle = puzzle_.lock();
  for (const auto& g : move.glides) {
    auto clip = cells_->cell(g.from);
    if (!clip || g.to < 1 || g.to > int(home_.size())) continue;
    auto markAt = [&puzzle](const std::string& name) -> std::optional<platform::Point> {
      if (auto mark = puzzle ? puzzle->child(name) : nullptr) return platform::Point{mark->x(), mark->y()};
      platform::log::warn("board: no mark " + name + "; the piece goes straight");
      return std::nullopt;
    };
    const auto onTo = g.onTo.empty() ? std::nullopt : markAt(g.onTo);
    // For a glide from 2 to 5, the clip of place 2 travels to the home of place 5. On landing it
    // goes back to its own home and show() draws the new frames, so a clip always stands for the
    // same place.
    glides.push_back({clip, onTo ? *onTo : home_[size_t(g.to - 1)]});
    if (g.via.empty()) continue;
    if (auto via = markAt(g.via)) ways.push_back({clip, *via});
  }
  // With nothing to animate, the move is finished within this call, with no sound, start delay or
  // input lock.
  if (glides.empty() || style_.seconds <= 0) {
    finish(move, before, button, k);
    return;
  }
  if (!style_.sound.empty()) api_.playsound(style_.sound);
  if (style_.moveGlow) {
    // The glow marks the piece that moves (the first glide), or every clip that moves.
    for (size_t i = 0; i < glides.size(); ++i)
      if (i == 0 || style_.glowAllMoving) glides[i].first->glows() = {*style_.moveGlow};
  }
  if (style_.lockInput) api_.enablefalse();
  // Set before the start delay, so presses during the delay already count as made while moving.
  running_ = int(glides.size());
  std::weak_ptr<int> alive = alive_;
  auto landed = [this, move, before, button, k] {
    // Cleared first, since finish() and the queue may start the next move, which needs the view at
    // rest. The clips go home before finish() redraws them; the other way round, the new frames
    // would appear at the ends of the glides.
    running_ = 0;
    for (int c = 1; c <= cells_->count() && c <= int(home_.size()); ++c)
      if (auto clip = cells_->cell(c)) clip->setPosition(home_[size_t(c - 1)].x, home_[size_t(c - 1)].y);
    if (style_.lockInput) api_.enabletrue();
    finish(move, before, button, k);
    // What was pressed meanwhile, in turn; a press that starts a move keeps the rest for its end.
    while (!queued_.empty() && running_ == 0 && cells_) {
      const auto [b, q] = queued_.front();
      // Copied and removed before it is played, as press() can lead to callbacks that change the
      // queue.
      queued_.erase(queued_.begin());
      press(b, q);
    }
  };
  // With marks, the pieces pass them first; input stays off between the two glides.
  std::vector<std::pair<platform::DisplayPtr, double>> turns;
  // Degrees are relative and become an end angle here: a clip at 90 turned by 90 ends at 180.
  // Landing does not turn it back.
  for (const auto& [path, degrees] : move.turns)
    if (auto clip = puzzle ? puzzle->findQuiet(path) : nullptr)
      turns.push_back({clip, clip->rotation() + degrees});
    else
      platform::log::warn("board: no clip " + path + " to turn");
  const double onSeconds = move.onSeconds >= 0 ? move.onSeconds : style_.seconds;
  auto start = [this, alive, glides, ways, landed, turns, onSeconds, onEasing = move.onEasing,
                generation = generation_] {
    // The delay can outlast the view or the move; alive is tested first because generation_
    // belongs to the view.
    if (alive.expired() || generation != generation_) return;
    if (ways.empty()) {
      glide(glides, style_.seconds, landed, turns);
      return;
    }
    // Only pieces with a mark move in this first part; the turns wait for the second, so they end
    // together with the final glide.
    glide(ways, style_.waySeconds, [this, glides, landed, turns, onSeconds, onEasing] {
      glide(glides, onSeconds, landed, turns, onEasing);
    });
  };
  if (style_.startDelayMs <= 0)
    start();
  else
    api_.later(style_.startDelayMs, "", [start](platform::DisplayObject&) { start(); });
}

// Pieces and turning clips go into one motion with a single follow-up; without an easing of its
// own the motion takes the style's.
void BoardView::glide(const Targets& targets, double seconds, std::function<void()> then,
                      const std::vector<std::pair<platform::DisplayPtr, double>>& turns,
                      std::optional<platform::Ease> easing) {
  std::vector<Motion::Part> parts;
  for (const auto& [clip, to] : targets)
    parts.push_back({clip, {{platform::TweenProp::X, to.x}, {platform::TweenProp::Y, to.y}}});
  for (const auto& [clip, rotation] : turns)
    parts.push_back({clip, {{platform::TweenProp::Rotation, rotation}}});
  motion_.start(std::move(parts), seconds, easing.value_or(style_.easing), std::move(then));
}

void BoardView::finish(const BoardMove& move, int movesBefore, bool button, int k) {
  // The board changes only now, after the animation, and before the outcome is read and the frames
  // are drawn.
  move.commit();
  // What this press did, taken now: presses that follow within the settle delay have reports and
  // win tests of their own, so this one's must not see their moves.
  Outcome outcome{.moves = board_.moves() != movesBefore ? board_.moves() : 0, .solved = board_.solved()};
  show();
  // Has to follow show(), which clears the glows of every cell.
  if (style_.selectGlow)
    for (int place : move.glowAfter)
      if (auto c = cells_->cell(place)) c->glows().push_back(*style_.selectGlow);
  if (onPressed_ && k > 0) onPressed_(button, k);
  if (style_.reportAtMoveEnd) {
    if (outcome.moves > 0 && onMove_) onMove_(outcome.moves);
    // Zeroed so that settle() does not report the same move again; the win still waits for the
    // delay.
    outcome.moves = 0;
  }
  // A negative settleMs leaves the delay to the style, while 0 settles at once.
  const int wait = move.settleMs >= 0 ? move.settleMs : style_.settleMs;
  if (wait <= 0) {
    settle(outcome);
    return;
  }
  std::weak_ptr<int> alive = alive_;
  api_.later(wait, "", [this, alive, outcome](platform::DisplayObject&) {
    if (!alive.expired()) settle(outcome);
  });
}

void BoardView::settle(Outcome outcome) {
  if (outcome.moves > 0 && onMove_) onMove_(outcome.moves);
  // Won by this press, and not undone since (a board that still answers during the delay).
  if (!outcome.solved || !board_.solved()) return;
  // Disarmed before the callback, so whatever onSolved_ arms stays armed.
  if (style_.disarmOnSolve) disarm();
  if (onSolved_) onSolved_();
}

// ---------------------------------------------------------------- the shapes

std::unique_ptr<BoardView> tokenView(LevelApi& api, TokenBoard& b, BoardStyle style) {
  // The selected piece and the place it goes to exchange their clips. A click that moves nothing
  // still has a commit, so the board hears it and the selection is redrawn at once.
  return std::make_unique<BoardView>(
      api, b, std::move(style),
      [&b](bool button, int k) -> BoardMove {
        if (button) return {};
        int from = b.selected();
        int to = b.wouldMoveTo(k);
        BoardMove m;
        if (to) m.glides = {{from, to}, {to, from}};
        // An empty place the selected piece has no link to: the click drops the selection.
        m.drops = !to && from && b.valid(k) && b.empty(k);
        m.commit = [&b, k] { b.click(k); };
        return m;
      },
      0);
}

std::unique_ptr<BoardView> slideView(LevelApi& api, SlidingTiles& b, BoardStyle style) {
  return std::make_unique<BoardView>(
      api, b, std::move(style),
      [&b](bool button, int k) -> BoardMove {
        if (button) return {};
        auto s = b.plan(k);
        BoardMove m;
        if (!s) {
          // A tile without an empty neighbour moves nothing; its board clears every glow.
          m.clearGlows = b.valid(k) && b.frame(k) != b.emptyFrame();
          return m;
        }
        m.glides = {{s->from, s->to}, {s->to, s->from}};
        // The step is copied into the commit, which runs after the glide, when this plan's local
        // variables are gone.
        m.commit = [&b, s = *s] { b.apply(s); };
        return m;
      },
      0);
}

namespace {

// The two glides of an exchange of `first` (picked first) and `other`, by way of the pair's marks
// where the style gives them.
void exchangeGlides(BoardMove& m, const std::vector<ExchangeWay>& ways, int first, int other) {
  m.glides = {{first, other}, {other, first}};
  for (const auto& w : ways) {
    if (!((w.a == first && w.b == other) || (w.a == other && w.b == first))) continue;
    // By default the first mark belongs to the piece picked first. With byPlace it belongs to the
    // piece on w.a: for a = 2, b = 5 and 5 picked first, glides[0] starts at 5, so the two are
    // turned round.
    const bool turned = w.byPlace && first == w.b;
    auto& one = m.glides[turned ? 1 : 0];
    auto& two = m.glides[turned ? 0 : 1];
    one.via = w.first;
    two.via = w.second;
    // Without further marks, the pieces go on from the way marks to each other's homes.
    if (w.thenFirst.empty()) continue;
    one.onTo = w.thenFirst;
    two.onTo = w.thenSecond;
    m.onSeconds = w.thenSeconds;
    m.onEasing = w.thenEasing;
  }
}

}  // namespace

std::unique_ptr<BoardView> turnView(LevelApi& api, RotationGroups& b, BoardStyle style) {
  // Copied before style is moved into the view; the planner keeps its own copies.
  const auto cellTurns = style.cellTurns;
  const auto groupTurns = style.groupTurns;
  const auto ways = style.ways;
  return std::make_unique<BoardView>(
      api, b, std::move(style),
      [&b, cellTurns, groupTurns, ways](bool button, int k) -> BoardMove {
        BoardMove m;
        const auto byCell = button ? cellTurns.end() : cellTurns.find(k);
        if (button || byCell != cellTurns.end()) {
          const int group = button ? k : byCell->second;
          const auto& g = b.group(group);
          if (!b.canTurn(group)) {
            m.refused = true;
            return m;
          }
          // Each piece goes to the next place of the group and the last to the first: {1, 2, 5, 4}
          // gives 1 to 2, 2 to 5, 5 to 4 and 4 to 1.
          for (size_t i = 0; i < g.size(); ++i) m.glides.push_back({g[i], g[(i + 1) % g.size()]});
          if (auto t = groupTurns.find(group); t != groupTurns.end()) m.turns.push_back(t->second);
          m.commit = [&b, group] { b.rotate(group); };
          return m;
        }
        if (!b.exchanges()) return m;
        // Without a partner there are no glides, and the click is committed at once.
        if (int other = b.wouldSwapWith(k)) exchangeGlides(m, ways, b.selected(), other);
        m.commit = [&b, k] { b.click(k); };
        return m;
      },
      b.groupCount());
}

std::unique_ptr<BoardView> swapView(LevelApi& api, SwapBoard& b, BoardStyle style) {
  auto ways = style.ways;
  const bool refusedGlows = style.refusedGlows;
  return std::make_unique<BoardView>(
      api, b, std::move(style),
      [&b, ways, refusedGlows](bool button, int k) -> BoardMove {
        if (button) return {};
        BoardMove m;
        m.commit = [&b, k] { b.click(k); };
        const int first = b.selected();
        const int other = b.wouldSwapWith(k);
        // No exchange follows from this press, but the click is still committed. The glows go
        // through glowAfter, since the redraw after the commit would wipe them if they were set
        // here.
        if (!other) {
          // A pair that may not exchange is cancelled; both keep their glow until the next press.
          if (first != 0 && first != k && b.valid(k) && !b.options().unlinkedSelects && refusedGlows)
            m.glowAfter = {first, k};
          return m;
        }
        exchangeGlides(m, ways, first, other);
        return m;
      },
      0);
}

std::unique_ptr<BoardView> cycleView(LevelApi& api, CyclingButtons& b, BoardStyle style) {
  return std::make_unique<BoardView>(
      api, b, std::move(style),
      [&b](bool button, int k) -> BoardMove {
        if (button) return {};
        // No glides, so the press takes effect and is redrawn within the same call.
        return {{}, [&b, k] { b.press(k); }};
      },
      0);
}

std::unique_ptr<BoardView> directionView(LevelApi& api, DirectionBoard& b, BoardStyle style) {
  return std::make_unique<BoardView>(
      api, b, std::move(style),
      [&b](bool button, int k) -> BoardMove {
        // A cell press only picks. Buttons count from 1 and directions from 0, so button 1 plans
        // and presses direction 0.
        if (!button) return {{}, [&b, k] { b.pick(k); }};
        BoardMove m;
        for (const auto& g : b.plan(k - 1)) m.glides.push_back({g.from, g.to});
        // Set even when the plan has no glides, so the board also hears a press that moves
        // nothing.
        m.commit = [&b, k] { b.press(k - 1); };
        return m;
      },
      b.directions());
}

std::unique_ptr<BoardView> walkerView(LevelApi& api, Walker& b, BoardStyle style) {
  return std::make_unique<BoardView>(
      api, b, std::move(style),
      [&b](bool button, int k) -> BoardMove {
        if (button) return {};
        // The tap reaches the board at once, without a glide from this view.
        return {{}, [&b, k] { b.tap(k); }};
      },
      0);
}

}  // namespace engine::puzzles
