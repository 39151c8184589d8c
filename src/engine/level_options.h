#pragma once
// The ways levels differ in the shared screens and services: each level controller fills one of
// these instead of overriding engine code.
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct LevelOptions {
  int level = 1;  // N: save file "veskel<N>.conf", walkthrough and rate requests
  // Strip slots in use: 34 in levels 1, 5, 9, 10, 15, 18, 19, 21, 22 and 24, 37 in the others.
  int slotCount = 37;
  // Where the instructions' back button leads: "game", or the level's intro/story label.
  std::string instBackTarget = "game";
  // The instructions screen arms its own Home button (one level draws none there).
  bool homeOnInst = true;
  // The instructions' back button re-arms itself whenever its clip reaches its last frame.
  bool rearmBackOnLastFrame = false;
  // A title screen without a save also wipes the file (so an empty record exists from then on).
  bool wipeOnTitleWithoutSave = false;
  // The play bar's txtObject, txtCoins and Home_btn are taken over only after the first view has
  // been entered (most later levels); otherwise before it.
  bool playBarTextsAfterStart = false;
  // First view of a new game.
  std::string firstView = "main1";
  // The level package's background loop, started with play and after each pause ("" for none).
  std::string bgLoopSound = "bgloop";
  // Keys that saves of earlier builds wrote under another name: {older name, name now}. Opening
  // the save moves each to its name now, so a stored game loses nothing.
  std::vector<std::pair<std::string, std::string>> renamedKeys = {};
  // Numbers a level keeps as text: a Continue writes each back as its number's text
  // (`LevelSave::rewriteAsNumberText`).
  std::vector<std::string> numberTextKeys = {};
  // What a player exploring off the route meets on purpose: items that stay in the strip once no
  // target takes them any more, and labels from which no way leads on (the ending's own views).
  std::vector<int> keptItems = {};
  std::vector<std::string> finalLabels = {};
};

}  // namespace engine
