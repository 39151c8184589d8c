#pragma once
// Level 5's controller: its tables on the engine, and what is its own: the ends of its clips (the
// one-time jumps, the clues made of two flags, the ending on zoom60), the socket gate of zoom31,
// the wiring of the five skippable puzzles' boards and the ending story.
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/cut_scene.h"
#include "engine/arms/puzzle_clip.h"

namespace levels::level05 {

class Agamecontainer5 : public engine::Agamecontainer {
 public:
  Agamecontainer5();
  ~Agamecontainer5() override;

  // Every label the level's table answers (the engine's screens aside).
  std::vector<std::string> tableLabels() const;
  const engine::arms::CutScene& story() const { return story_; }

 private:
  using Step = engine::arms::PuzzleStep;

  void buildTables();
  void buildClips();
  void buildGates();
  void buildSkippables();
  void buildLabels();

  void setFlagWhenBoth(const std::string& flag, const std::string& a, const std::string& b);

  std::vector<std::string> labels_;
  engine::arms::CutScene story_;
};

}  // namespace levels::level05
