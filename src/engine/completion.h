#pragma once
// The ending on "cong": the score panel, the completion bookkeeping with the map, the reward, the
// wipe of the save; then play again or home.
#include <memory>

#include "platform/core/clip.h"

namespace engine {

class Agamecontainer;

class Completion {
 public:
  explicit Completion(Agamecontainer& level) : level_(level) {}

  void congHandler();
  void playagnfn();
  void Homeplayfun();

 private:
  Agamecontainer& level_;
  std::weak_ptr<platform::Clip> panel_;
};

}  // namespace engine
