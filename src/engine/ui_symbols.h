#pragma once
// Symbols of the application package that the engine instantiates, and the instance names it
// gives them. docs/engine-ui-symbols.md lists their children, frames and labels.
namespace engine::ui {

inline constexpr const char* INDICATION = "gameIndicationUI";  // new-game question
inline constexpr const char* PLAY_BAR = "GamePlayUI";
inline constexpr const char* SOUND_PANEL = "gamesoundUI";
inline constexpr const char* CONG = "gameCong";  // completion panel
inline constexpr const char* SKIP = "gameskip";
inline constexpr const char* CHALL_INFO = "challInfo";
inline constexpr const char* TIMEOUT = "gametimeoutUI";
// The frame drawn behind each slot of the inventory strip, so an empty slot still shows.
inline constexpr const char* SLOT_FRAME = "UiSlotFrame";
// The opaque plate the strip's slots stand on, from the column's left to the stage's right and
// lower edges, so that nothing of the room behind reads as an item in the bag.
inline constexpr const char* STRIP_PLATE = "UiStripPlate";

// Instance names of the panels once added.
inline constexpr const char* INDICATION_NAME = "mc_Indication";
inline constexpr const char* PLAY_BAR_NAME = "gamePlayUI";
inline constexpr const char* SOUND_PANEL_NAME = "_soundmc";
inline constexpr const char* CONG_NAME = "gameCongUI";
inline constexpr const char* SLOT_FRAME_NAME = "_slotFrame";
inline constexpr const char* STRIP_PLATE_NAME = "_stripPlate";

// Positions given for the panels added to the timeline itself.
inline constexpr double INDICATION_X = 404, INDICATION_Y = 213;
inline constexpr double SOUND_PANEL_X = 420, SOUND_PANEL_Y = 250;

}  // namespace engine::ui
