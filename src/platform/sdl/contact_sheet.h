#pragma once
// Pages of stage pictures, each scaled down with its name under it: a level's or the shell's
// screens at a glance. The pictures come from the same renderer as screenshots and the window.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/display.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {

class Canvas;
class OffscreenStage;

class ContactSheet {
 public:
  static constexpr int COLUMNS = 3;
  static constexpr int ROWS = 4;
  static constexpr double SCALE = 0.5;  // of the 800 x 480 stage
  static constexpr int CAPTION_H = 26;
  static constexpr int GAP = 8;

  // Pages go to `prefix` + "-01.png", "-02.png", ...
  explicit ContactSheet(std::string prefix);
  ~ContactSheet();
  ContactSheet(const ContactSheet&) = delete;
  ContactSheet& operator=(const ContactSheet&) = delete;

  bool ok() const;
  // Draws `root` (the stage) and adds it under `caption`; a full page is written at once. False
  // (logged) when the page cannot be written.
  bool add(const DisplayObject& root, const std::string& caption);
  // Writes the page in progress, if it holds a picture. False (logged) on failure.
  bool finish();
  int pictures() const { return pictures_; }
  const std::vector<std::string>& written() const { return written_; }

 private:
  bool newPage();
  bool writePage();

  std::string prefix_;
  std::unique_ptr<OffscreenStage> stage_;
  SDL_Surface* page_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Canvas> canvas_;
  int onPage_ = 0;
  int pictures_ = 0;
  std::vector<std::string> written_;
};

}  // namespace platform
