#pragma once
// A skippable panel's board as the levels' tables give it: the view that shows it (`pz::slideView`,
// `pz::turnView`, `pz::directionView`, ...), its style and the function that lays it out, read
// afresh each time the panel sets the board up.
#include <functional>

#include "engine/puzzles/board_view.h"
#include "engine/puzzles/drag_view.h"

namespace levels {

template <class View, class Layout, class... Options>
std::function<engine::puzzles::BoardRig(engine::LevelApi&)> boardOf(View view,
                                                                    engine::puzzles::BoardStyle style,
                                                                    Layout layout, Options... options) {
  return [=](engine::LevelApi& api) { return engine::puzzles::rig(api, view, style, layout(), options...); };
}

// The drag style of a board whose cells are its pieces: the picture of a cell "q<k>" is dragged
// onto another cell, which takes it by its child "hit"; the board alone sets the cells' frames.
inline engine::puzzles::DragStyle cellDrag() {
  return {.places = "q",
          .pieceFrame = 0,
          .placedFrame = 0,
          .emptyFrame = 0,
          .filledFrame = 0,
          .cellsArePieces = true,
          .hitChild = "hit"};
}

}  // namespace levels
