#pragma once
// What a reader meets of the texts on a screen: each text set as the canvas draws it (the same
// layout, without painting), checked for a size under Canvas::MIN_TEXT_SIZE on the stage, for
// lines past its box, past the plate it stands on (the topmost painted face under it), off the
// stage or cut by a mask, and for a face drawn after it that covers it in part.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/display.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {

class Canvas;

struct TextProblem {
  std::string path;     // the text's object, by instance names from the checked root
  std::string text;     // as drawn
  std::string problem;  // what is wrong, in words
};

class TextCheck {
 public:
  TextCheck();
  ~TextCheck();
  TextCheck(const TextCheck&) = delete;
  TextCheck& operator=(const TextCheck&) = delete;

  // False when no font can be opened (then nothing can be checked).
  bool ok() const;
  // The problems of every text shown under `root` (the stage); with `shown`, every text it set
  // (its path and text, no problem).
  std::vector<TextProblem> check(const DisplayObject& root, std::vector<TextProblem>* shown = nullptr);

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace platform
