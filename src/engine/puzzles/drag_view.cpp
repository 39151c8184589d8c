#include "engine/puzzles/drag_view.h"

#include "engine/arms/arm_util.h"
#include "platform/core/input.h"
#include "platform/core/runtime.h"

namespace engine::puzzles {

namespace {
constexpr const char* KEY = "engine.dragboard";
}

DragView::DragView(LevelApi& api, DragBoard& board, DragStyle style)
    : api_(api), board_(board), style_(std::move(style)) {}

DragView::~DragView() {
  detach();
}

void DragView::attach(const platform::ClipPtr& puzzle) {
  detach();
  pieces_.emplace(api_, puzzle, style_.pieces, board_.pieces());
  places_.emplace(api_, puzzle, style_.places, board_.places());
  if (!style_.homes.empty()) homes_.emplace(api_, puzzle, style_.homes, board_.pieces());
  start_ = pieces_->positions();
  for (int k = 1; k <= board_.pieces(); ++k) {
    auto h = homeOf(k);
    if (auto c = pieces_->cell(k)) c->setPosition(h.x, h.y);
  }
  show();
  for (int k = 1; k <= board_.pieces(); ++k)
    if (auto c = pieces_->cell(k)) arms::armButton(api_, c, "press", KEY, [this, k] { down(k); });
  auto* owner = api_.owner();
  auto& stage = api_.runtime().stage();
  api_.timeline().on(
      "release", KEY, [this](platform::Event&) { release(false); }, owner);
  stage.on(
      "release", KEY, [this](platform::Event&) { release(false); }, owner);
  stage.on(
      "pointerLeave", KEY, [this](platform::Event&) { release(true); }, owner);
}

void DragView::detach() {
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

void DragView::show() {
  for (int k = 1; k <= board_.pieces(); ++k) {
    auto c = pieces_->cell(k);
    int f = board_.placeOf(k) ? style_.placedFrame : style_.pieceFrame;
    if (c && f) engine::arms::showFrame(*c, f);
  }
  for (int p = 1; p <= board_.places(); ++p) {
    auto c = places_->cell(p);
    int f = board_.frame(p) ? style_.filledFrame : style_.emptyFrame;
    if (c && f) engine::arms::showFrame(*c, f);
  }
}

void DragView::down(int piece) {
  if (held_ || !board_.canDrag(piece)) return;
  auto c = pieces_->cell(piece);
  if (!c) return;
  held_ = piece;
  if (auto parent = c->parent()) parent->addChild(c);  // on top of the other pieces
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
  if (!left)
    for (int p = 1; p <= board_.places(); ++p)
      if (auto slot = places_->cell(p); slot && platform::hitTestObject(*c, *slot)) over.push_back(p);
  int place = left ? 0 : board_.drop(piece, over);
  if (!place) {
    glide(piece, homeOf(piece));
    return;
  }
  show();
  if (style_.stayOnPlace) {
    if (auto slot = places_->cell(place)) c->setPosition(slot->x(), slot->y());
  } else {
    glide(piece, homeOf(piece));
  }
  if (onDrop_) onDrop_(piece, place);
  std::weak_ptr<int> alive = alive_;
  auto test = [this, alive] {
    if (alive.expired() || !board_.solved()) return;
    if (pieces_) pieces_->disarm("press", KEY);
    if (onSolved_) onSolved_();
  };
  if (style_.settleMs <= 0)
    test();
  else
    api_.later(style_.settleMs, "", [test](platform::DisplayObject&) { test(); });
}

void DragView::glide(int piece, platform::Point to) {
  auto c = pieces_->cell(piece);
  if (!c) return;
  if (style_.seconds <= 0) {
    c->setPosition(to.x, to.y);
    return;
  }
  api_.runtime().to(api_.owner(), c, style_.seconds,
                    {{platform::TweenProp::X, to.x}, {platform::TweenProp::Y, to.y}}, style_.easing);
}

}  // namespace engine::puzzles
