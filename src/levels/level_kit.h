#pragma once
// What a level's description and controller open with: the name helpers, the lock and panel row
// forms, and the engine's names every level spells, brought into `levels` once so that a level's
// files start on what is their own.
#include "engine/arms/arm_util.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/clip_place.h"
#include "engine/clip_util.h"
#include "engine/conditions.h"
#include "engine/level_save.h"
#include "engine/puzzles/board_view.h"
#include "engine/views/table_forms.h"
#include "engine/views/view_tables.h"
#include "levels/kit_clues.h"
#include "levels/kit_generation.h"
#include "levels/kit_endings.h"
#include "levels/kit_panels.h"
#include "levels/level_machines.h"
#include "levels/level_names.h"

namespace levels {

using engine::atFrame;
using engine::atLabel;
using engine::hide;
using engine::hideAll;
using engine::inPhase;
using engine::showFrame;
using engine::ViewKind;
using engine::arms::asClipPtr;
using engine::arms::GateFlagAt;
using engine::arms::GateRedirect;
using engine::arms::GateZoom;
using engine::arms::PuzzleClip;
using engine::arms::setVisible;
using engine::arms::shared;
using Step = engine::arms::PuzzleStep;
namespace pz = engine::puzzles;

}  // namespace levels
