/*
 * Carries a drag from press to win test. attach() binds the clips and listeners, down() takes a
 * piece and release() offers the overlapped places to the board, which alone decides whether the
 * drop counts. The display is then redrawn from the board, the piece settles or glides home, and
 * winTest() runs at once or later. held_ names the one piece in hand, 0 for none, and guards both
 * ends of a drag.
 */
#include "engine/puzzles/drag_view.h"

#include <cmath>

#include "engine/clip_util.h"
#include "platform/core/input.h"
#include "platform/core/runtime.h"

namespace engine::puzzles {

namespace {
constexpr const char* KEY = "engine.dragboard";
// How far the pointer may travel between press and release for a tap, in stage pixels.
constexpr double TAP_TRAVEL = 8;
}

DragView::DragView(LevelApi& api, DragBoard& board, DragStyle style)
    : api_(api), board_(board), style_(std::move(style)) {}

DragView::~DragView() {
  detach();
}

void DragView::attach(const platform::ClipPtr& puzzle) {
  // Drops the listeners of an earlier attach first, so a second set-up does not answer each press
  // twice.
  detach();
  const int dragged = style_.cellsArePieces ? board_.places() : board_.pieces();
  places_.emplace(api_, puzzle, style_.places, board_.places());
  if (style_.cellsArePieces)
    pieces_.emplace(api_, puzzle, style_.places, board_.places());
  else
    pieces_.emplace(api_, puzzle, style_.pieces, board_.pieces());
  homes_.reset();
  if (!style_.homes.empty()) homes_.emplace(api_, puzzle, style_.homes, dragged);
  // Read before the pieces are moved to their markers; homeOf() falls back on these positions
  // where a marker is missing.
  start_ = pieces_->positions();
  tapSign_ = style_.tapSign.empty() ? nullptr : puzzle->child(style_.tapSign);
  for (int k = 1; k <= dragged; ++k) {
    auto h = homeOf(k);
    if (auto c = pieces_->cell(k)) c->setPosition(h.x, h.y);
  }
  show();
  for (int k = 1; k <= dragged; ++k)
    if (auto c = pieces_->cell(k)) armButton(api_, c, "press", KEY, [this, k] { down(k); });
  auto* owner = api_.owner();
  auto& stage = api_.runtime().stage();
  api_.timeline().on(
      "release", KEY, [this](platform::Event&) { release(false); }, owner);
  // A release may reach both the timeline and the stage. Whichever listener runs first clears
  // held_, and the other then returns at once.
  stage.on(
      "release", KEY, [this](platform::Event&) { release(false); }, owner);
  stage.on(
      "pointerLeave", KEY, [this](platform::Event&) { release(true); }, owner);
}

void DragView::detach() {
  // A view never attached has no listeners to drop (a rig made only to read its board).
  if (!places_) return;
  if (held_) api_.runtime().input().stopDrag();
  held_ = 0;
  if (pieces_) pieces_->disarm("press", KEY);
  api_.timeline().off("release", KEY);
  api_.runtime().stage().off("release", KEY);
  api_.runtime().stage().off("pointerLeave", KEY);
}

platform::Point DragView::homeOf(int piece) const {
  if (homes_)
    if (auto h = homes_->cell(piece)) return {h->x(), h->y()};
  return piece >= 1 && piece <= int(start_.size()) ? start_[size_t(piece - 1)] : platform::Point{};
}

// Redraws everything from the board, so it can be called after any change. A style frame of 0
// leaves that clip as it is.
void DragView::show() {
  if (style_.cellsArePieces) {
    places_->show(board_.frames());
    return;
  }
  for (int k = 1; k <= board_.pieces(); ++k) {
    auto c = pieces_->cell(k);
    int f = board_.placeOf(k) ? style_.placedFrame : style_.pieceFrame;
    if (c && f) showFrame(*c, f);
  }
  for (int p = 1; p <= board_.places(); ++p) {
    auto c = places_->cell(p);
    int f = board_.frame(p) ? style_.filledFrame : style_.emptyFrame;
    if (c && f) showFrame(*c, f);
  }
}

// Falls back on the clip itself when it has no child of that name; a null clip comes back null, so
// callers test the result.
platform::DisplayPtr DragView::dropArea(const platform::ClipPtr& clip) const {
  if (!clip || style_.hitChild.empty()) return clip;
  auto hit = clip->child(style_.hitChild);
  return hit ? hit : platform::DisplayPtr(clip);
}

void DragView::down(int piece) {
  if (held_) return;
  if (!style_.cellsArePieces && !board_.canDrag(piece)) return;
  auto c = pieces_->cell(piece);
  if (!c) return;
  held_ = piece;
  // Kept for tapped(), which compares it with the pointer at release.
  pressedAt_ = api_.runtime().input().pointer();
  if (auto parent = c->parent()) parent->bringToFront(c);  // on top of the other pieces
  api_.runtime().input().startDrag(c, true);
}

void DragView::release(bool left) {
  if (!held_) return;
  int piece = held_;
  held_ = 0;
  api_.runtime().input().stopDrag();
  auto c = pieces_->cell(piece);
  if (!c) return;
  std::vector<int> over;
  // The overlap is measured where the piece was let go, before any glide moves it. On a
  // cells-are-pieces board the dragged cell is also one of the places, hence the test that skips
  // its own area.
  auto area = dropArea(c);
  if (!left)
    for (int p = 1; p <= board_.places(); ++p)
      if (auto slot = dropArea(places_->cell(p));
          slot && slot != area && platform::hitTestObject(*area, *slot))
        over.push_back(p);
  int place = 0;
  if (!left) place = style_.cellsArePieces ? board_.moveContent(piece, over) : board_.drop(piece, over);
  if (place) {
    // The display is brought up to date before the callback, which therefore sees the drop already
    // shown.
    show();
    if (onDrop_) onDrop_(piece, place);
  } else if (!left && tapped()) {
    showSignFor(api_, tapSign_, REFUSED_MS);
  }
  // The test may run after a glide or a delay, when the view may be gone. The weak pointer expires
  // with the view and is checked before any member is touched.
  std::weak_ptr<int> alive = alive_;
  auto test = [this, alive] {
    if (alive.expired()) return;
    if (style_.settleMs <= 0) {
      winTest();
      return;
    }
    api_.later(style_.settleMs, "", [this, alive](platform::DisplayObject&) {
      if (!alive.expired()) winTest();
    });
  };
  if (place && style_.stayOnPlace && !style_.cellsArePieces) {
    if (auto slot = places_->cell(place)) c->setPosition(slot->x(), slot->y());
    test();
    return;
  }
  // With testAfterGlide the test waits for the piece to get home; otherwise it starts while the
  // piece is still moving.
  glide(piece, homeOf(piece), style_.testAfterGlide ? std::function<void()>(test) : nullptr);
  if (!style_.testAfterGlide) test();
}

// Measures the straight line from press to release: 5 across and 6 down is about 7.8 and a tap, 6
// and 6 is about 8.5 and a drag. The path between does not matter.
bool DragView::tapped() const {
  const auto at = api_.runtime().input().pointer();
  return std::hypot(at.x - pressedAt_.x, at.y - pressedAt_.y) <= TAP_TRAVEL;
}

void DragView::winTest() {
  if (!board_.solved()) return;
  // Detaching first means the solved callback runs with the drag listeners already dropped.
  detach();
  if (onSolved_) onSolved_();
}

void DragView::glide(int piece, platform::Point to, std::function<void()> done) {
  auto c = pieces_->cell(piece);
  if (!c) return;
  // Without a duration the piece jumps and done runs before this returns.
  if (style_.seconds <= 0) {
    c->setPosition(to.x, to.y);
    if (done) done();
    return;
  }
  api_.runtime().to(api_.owner(), c, style_.seconds,
                    {{platform::TweenProp::X, to.x}, {platform::TweenProp::Y, to.y}}, style_.easing,
                    std::move(done));
}

}  // namespace engine::puzzles
