#pragma once
// What the screens before play and the ending ask of the level controller besides LevelApi: the
// level's data slots, the play bar's operations, and the resume label and paid-once flag they move.
#include <string>

#include "engine/level_api.h"

namespace engine {

class Views;

class LevelFlow : public LevelApi {
 public:
  // New-game values of the engine's fields; the level's flags live in the record.
  virtual void resets() = 0;
  // Restores the engine's fields from the record (resume label, clock).
  virtual void sharedfun() = 0;
  // Items consumed again after the strip is restored.
  virtual void inerwindowfun() = 0;
  // The play bar's operations.
  virtual void interaction() = 0;
  virtual void Homeclickfun() = 0;
  virtual void moregameclickfun() = 0;
  virtual void WalkThroughfun() = 0;
  virtual void commentfun() = 0;
  // The level was left (play may not go on).
  virtual bool removed() const = 0;
  virtual Views& views() = 0;

  // The label play starts or resumes on.
  std::string currentlabel;
  // The level was completed before (its coins were paid once).
  bool gameEnterFin = false;
};

}  // namespace engine
