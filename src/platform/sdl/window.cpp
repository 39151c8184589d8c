#include "platform/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/core/domain.h"
#include "platform/core/draw_walk.h"
#include "platform/core/log.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/png_writer.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/sdl/view_catalog.h"

namespace platform {

EventTranslator::Action EventTranslator::translate(const SDL_Event& e, InputRouter& input) {
  switch (e.type) {
    case SDL_QUIT:
      return Action::Quit;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT) return Action::None;
      Point p = box_.toStage(e.button.x, e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN)
        input.pointerDown(p.x, p.y);
      else
        input.pointerUp(p.x, p.y);
      return Action::None;
    }
    case SDL_MOUSEMOTION: {
      Point p = box_.toStage(e.motion.x, e.motion.y);
      input.pointerMove(p.x, p.y);
      return Action::None;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.y == 0) return Action::None;
      Point p = box_.toStage(e.wheel.mouseX, e.wheel.mouseY);
      const double notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      input.wheel(p.x, p.y, notches);
      return Action::None;
    }
    case SDL_KEYDOWN:
      if (e.key.repeat) return Action::None;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
          e.key.keysym.sym == SDLK_AC_BACK) {
        input.backKey();
        return Action::Back;
      }
      return Action::None;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_LEAVE:
          input.pointerLeaveWindow();
          return Action::None;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (!focused_) return Action::None;
          focused_ = false;
          if (!active_) return Action::None;  // already in the background
          input.focusOut();
          return Action::FocusOut;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focused_ = true;
          return Action::None;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          if (!started_ || !active_) return Action::None;
          active_ = false;
          input.deactivate();
          return Action::Deactivate;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          if (!started_ || active_) return Action::None;
          active_ = true;
          input.activate();
          return Action::Activate;
        default:
          return Action::None;
      }
    default:
      return Action::None;
  }
}

EventTranslator::Action EventTranslator::firstFrameShown(bool visible, InputRouter& input) {
  if (started_) return Action::None;
  started_ = true;
  if (visible) return Action::None;
  active_ = false;
  input.deactivate();
  return Action::Deactivate;
}

namespace {

// Through a renderer: the picture kept in a texture of its own, copied to the back buffer each
// frame (which keeps nothing between frames).
class RendererOutput : public WindowOutput {
 public:
  explicit RendererOutput(SDL_Renderer* r)
      : renderer_(r), stage_(std::make_unique<StageRenderer>(r, "", true)) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) == 0 && info.name) name_ = info.name;
  }
  ~RendererOutput() override {
    stage_.reset();
    SDL_DestroyRenderer(renderer_);
  }
  RendererOutput(const RendererOutput&) = delete;
  RendererOutput& operator=(const RendererOutput&) = delete;
  void setCaptions(bool on) override { stage_->setCaptions(on); }
  void draw(const DisplayObject& root) override {
    SDL_GetRendererOutputSize(renderer_, &w_, &h_);
    stage_->draw(root, w_, h_);
  }
  bool prepare(const DisplayObject& root) override {
    SDL_GetRendererOutputSize(renderer_, &w_, &h_);
    stage_->prepare(root, w_, h_);
    return true;
  }
  size_t preparePictures(const PackageDef& pkg) override { return stage_->preparePictures(pkg); }
  void present(bool) override { SDL_RenderPresent(renderer_); }
  bool saveScreenshot(const std::string& path) override {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
              savePng(s, path);
    SDL_FreeSurface(s);
    return ok;
  }
  void invalidate() override { stage_->invalidate(); }
  std::string name() const override { return name_; }

 private:
  SDL_Renderer* renderer_;
  std::unique_ptr<StageRenderer> stage_;
  std::string name_ = "renderer";
  int w_ = 0, h_ = 0;
};

// Through the window's own pixels: the headless drawing into a picture of the window's size, and
// the areas it changed copied over and sent to the display.
class SurfaceOutput : public WindowOutput {
 public:
  explicit SurfaceOutput(SDL_Window* w) : window_(w) {}
  void setCaptions(bool on) override {
    captions_ = on;
    if (picture_) picture_->renderer().setCaptions(on);
  }
  void draw(const DisplayObject& root) override {
    screen_ = SDL_GetWindowSurface(window_);
    if (!screen_) {
      if (!warned_) log::warn(std::string("cannot draw into the window: ") + SDL_GetError());
      warned_ = true;
      return;
    }
    // The window's pixels are new after a resize: a picture of the new size, drawn whole.
    if (!picture_ || picture_->surface()->w != screen_->w || picture_->surface()->h != screen_->h) {
      picture_ = std::make_unique<OffscreenStage>(screen_->w, screen_->h);
      if (!picture_->ok()) {
        picture_.reset();
        return;
      }
      SDL_SetSurfaceBlendMode(picture_->surface(), SDL_BLENDMODE_NONE);
      picture_->renderer().setCaptions(captions_);  // its first draw is whole
    }
    picture_->render(root);
  }
  bool prepare(const DisplayObject& root) override {
    // Before the first draw there is no picture, nor a size to prepare for.
    if (!picture_) return false;
    picture_->renderer().prepare(root, picture_->surface()->w, picture_->surface()->h);
    return true;
  }
  size_t preparePictures(const PackageDef& pkg) override {
    return picture_ ? picture_->renderer().preparePictures(pkg) : 0;
  }
  void present(bool whole) override {
    if (!screen_ || !picture_) return;
    std::vector<SDL_Rect> areas = picture_->renderer().lastChanged();
    if (whole) areas = {{0, 0, screen_->w, screen_->h}};
    if (areas.empty()) return;
    for (SDL_Rect r : areas) {
      SDL_Rect to = r;
      SDL_BlitSurface(picture_->surface(), &r, screen_, &to);
    }
    SDL_UpdateWindowSurfaceRects(window_, areas.data(), int(areas.size()));
  }
  bool saveScreenshot(const std::string& path) override {
    return picture_ && savePng(picture_->surface(), path);
  }
  void invalidate() override {
    if (picture_) picture_->invalidate();
  }
  std::string name() const override { return "surface"; }

 private:
  SDL_Window* window_;
  SDL_Surface* screen_ = nullptr;  // the window's pixels, as of the last draw
  std::unique_ptr<OffscreenStage> picture_;
  bool captions_ = false;
  bool warned_ = false;
};

}  // namespace

bool WindowOutput::glRunsOnCpu() {
  const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  if (soft && *soft && std::string_view(soft) != "0") return true;
#ifdef __linux__
  // Without a device node for the graphics card, GL can only be Mesa's CPU renderer.
  std::error_code ec;
  return std::filesystem::directory_iterator("/dev/dri", ec) == std::filesystem::directory_iterator();
#else
  return false;
#endif
}

std::unique_ptr<WindowOutput> WindowOutput::create(SDL_Window* w, std::string& error) {
  const char* driver = std::getenv("SDL_RENDER_DRIVER");
  if (!(driver && *driver) && glRunsOnCpu()) {
    // Plain pixels in the window's memory: SDL would otherwise back them with a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The window's pixels exist once asked for; without them a renderer is the way left.
    if (SDL_GetWindowSurface(w)) return std::make_unique<SurfaceOutput>(w);
    log::warn(std::string("cannot draw into the window's own pixels, using a renderer: ") + SDL_GetError());
  }
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    return nullptr;
  }
  return std::make_unique<RendererOutput>(r);
}

std::unique_ptr<Window> Window::open(const std::string& title, std::string& error) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start video: ") + SDL_GetError();
    return nullptr;
  }
  // Made hidden and shown once its renderer exists: a renderer that needs another kind of window
  // re-creates it, which on screen would flash it shown, hidden and shown again.
  SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   int(Stage::WIDTH), int(Stage::HEIGHT),
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  std::unique_ptr<WindowOutput> output = WindowOutput::create(w, error);
  if (!output) {
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w, 200, 120);
  SDL_ShowWindow(w);
  return std::unique_ptr<Window>(new Window(w, std::move(output)));
}

Window::Window(SDL_Window* w, std::unique_ptr<WindowOutput> output)
    : window_(w), output_(std::move(output)) {}

Window::~Window() {
  output_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::showError(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_) == 0;
}

void Window::setShowNames(bool on) {
  output_->setCaptions(on);
}

void Window::updateLetterbox() {
  // Mouse coordinates come in window units, which differ from pixels on high-density screens.
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  translator_.setLetterbox(Letterbox::fit(w, h, Stage::WIDTH, Stage::HEIGHT));
}

void Window::prepareViews(Runtime& rt, const PackagePtr& pkg) {
  const DomainPtr library = rt.library();
  if (library && library->package() == pkg) return;
  const uint64_t start = SDL_GetTicks64();
  // Every picture first, whichever views show it.
  const size_t pictures = output_->preparePictures(*pkg);
  ViewCatalog views(library ? library->package() : nullptr, pkg);
  size_t prepared = 0;
  for (size_t i = 0; i < views.size(); ++i)
    if (views.show(i) && output_->prepare(views.runtime().stage())) ++prepared;
  if (prepared > 0 || pictures > 0)
    log::info("prepared " + std::to_string(prepared) + " views and " + std::to_string(pictures) +
              " pictures of " + pkg->name + " in " + std::to_string(SDL_GetTicks64() - start) + " ms");
}

void Window::prepareLibraryPictures(Runtime& rt) {
  const DomainPtr library = rt.library();
  if (!library || !library->package()) return;
  const uint64_t start = SDL_GetTicks64();
  const size_t pictures = output_->preparePictures(*library->package());
  if (pictures > 0)
    log::info("decoded " + std::to_string(pictures) + " pictures of " + library->package()->name +
              " ahead of its views in " + std::to_string(SDL_GetTicks64() - start) + " ms");
}

int Window::run(Runtime& rt, const WindowHooks& hooks, const std::string& screenshotPath,
                int64_t screenshotAfterMs) {
  // A level's views are drawn once unseen as it loads, so that none of its first frames waits on
  // its shapes and texts being made.
  rt.setDomainListener([this, &rt](const PackagePtr& pkg) { prepareViews(rt, pkg); });
  struct Unlisten {
    Runtime& rt;
    ~Unlisten() { rt.setDomainListener(nullptr); }
  } unlisten{rt};
  uint64_t last = SDL_GetTicks64();
  uint64_t started = last;
  bool running = true;
  int status = 0;
  FramePacer pacer;
  bool firstFrame = true;
  auto lifecycle = [&](EventTranslator::Action a) {
    switch (a) {
      case EventTranslator::Action::Quit:
        running = false;
        break;
      case EventTranslator::Action::Back:
        if (hooks.onBack) hooks.onBack();
        break;
      case EventTranslator::Action::Activate:
        if (hooks.onActivate) hooks.onActivate();
        break;
      case EventTranslator::Action::Deactivate:
        if (hooks.onDeactivate) hooks.onDeactivate();
        break;
      case EventTranslator::Action::FocusOut:
      case EventTranslator::Action::None:
        break;
    }
  };
  // Each step handles what came, brings the game's clock up to real time and draws what changed;
  // then the loop sleeps until the next thing due (FramePacer::sleepMs) or the next event.
  int64_t sleep = 0;
  int64_t wakeAt = 0;  // when the last full step meant to wake (the next thing due, a frame's end)
  // A move is held for the end of a frame already drawn: the loop sleeps until then and takes
  // what came meanwhile at once, instead of waking for each of the next moves (each wake cost the
  // video library a round of the window system's events: a quarter of a drag's time).
  bool sleepThrough = false;
  SDL_Event heldMove{};
  bool holding = false;
  // Brings the game's clock up to real time. After a stall (debugger, suspended laptop) the game
  // resumes instead of racing through it; a sleep the loop chose is no stall.
  auto catchUp = [&](uint64_t at) {
    const int64_t delta = std::min<int64_t>(int64_t(at - last), sleep + MAX_CATCH_UP_MS);
    last = at;
    rt.advance(delta * 1000);
  };
  while (running) {
    bool repaint = false;
    bool onlyMoves = true;  // every event of this wake a pointer move
    SDL_Event e;
    if (sleep > 0 && sleepThrough) SDL_Delay(Uint32(sleep));
    bool have =
        sleep > 0 && !sleepThrough ? SDL_WaitEventTimeout(&e, int(sleep)) == 1 : SDL_PollEvent(&e) == 1;
    sleepThrough = false;
    ++stats_.wakes;
    updateLetterbox();
    bool caughtUp = false;
    for (; running && have; have = SDL_PollEvent(&e) == 1) {
      ++stats_.events;
      // Pointer moves are drawn once a frame: the latest is held and goes to the game at the
      // frame's end, or before any other event, so the order of what the game hears is kept.
      if (e.type == SDL_MOUSEMOTION) {
        heldMove = e;
        holding = true;
        continue;
      }
      onlyMoves = false;
      // A press meets the game as it stands when it comes, not as it stood at the last wake (up
      // to a second before, while only the clock ticks): what it starts (an item's flight, a
      // sign) then plays from its first frame and for its whole time, and what fell due before
      // it has happened.
      if (!caughtUp) {
        caughtUp = true;
        catchUp(SDL_GetTicks64());
      }
      if (holding) {
        holding = false;
        translator_.translate(heldMove, rt.input());
      }
      if (e.type == SDL_WINDOWEVENT &&
          (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        repaint = true;
      // The kept picture lived in a texture the renderer lost.
      if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
        output_->invalidate();
        repaint = true;
      }
      lifecycle(translator_.translate(e, rt.input()));
    }
    uint64_t now = SDL_GetTicks64();
    // Woken by pointer moves alone inside a frame already drawn, before anything falls due: the
    // move waits for the frame's end as it would, and nothing else needs the game's clock yet (a
    // drag's moves come twice a frame; stepping the game at each took a third of its time).
    if (running && onlyMoves && holding && !pacer.frameOpen(int64_t(now)) && int64_t(now) < wakeAt) {
      pacer.checkAtFrameEnd();
      sleep = pacer.sleepMs(int64_t(now), (wakeAt - int64_t(now)) * 1000, false);
      sleepThrough = true;
      continue;
    }
    bool moved = false;  // a pointer move reached the game in this step
    bool drewMove = false;
    if (holding && pacer.frameOpen(int64_t(now))) {
      holding = false;
      moved = true;
      translator_.translate(heldMove, rt.input());
    }
    const bool busy = hooks.poll && hooks.poll();
    catchUp(now);
    if (hooks.quitRequested && hooks.quitRequested()) running = false;

    const int64_t shootAt = screenshotPath.empty() ? INT64_MAX : int64_t(started) + screenshotAfterMs;
    const bool shoot = int64_t(now) >= shootAt;
    if (running && !(repaint || shoot) && (holding || !pacer.frameOpen(int64_t(now)))) {
      pacer.checkAtFrameEnd();
    } else if (running &&
               // A move nearly always changes the picture (a drag): digesting the draw list first
               // would only repeat the renderer's own comparison, which leaves the pixels alone
               // when nothing changed.
               pacer.shouldDraw(int64_t(now), moved ? 0 : drawFingerprint(rt.stage()),
                                repaint || shoot || moved)) {
      ++stats_.draws;
      drewMove = moved;
      const std::clock_t drawStart = std::clock();
      output_->draw(rt.stage());
      if (shoot) {
        if (!output_->saveScreenshot(screenshotPath)) {
          log::warn("cannot write the screenshot " + screenshotPath);
          status = 1;
        }
        running = false;
      }
      output_->present(repaint);
      stats_.drawSeconds += double(std::clock() - drawStart) / CLOCKS_PER_SEC;
      if (firstFrame) {
        firstFrame = false;
        prepareLibraryPictures(rt);
        const Uint32 flags = SDL_GetWindowFlags(window_);
        lifecycle(translator_.firstFrameShown((flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0,
                                              rt.input()));
      }
    }
    // A frame drawn for a move is followed by more moves within it while the pointer drags (two
    // a frame): the loop sleeps through to the frame's end and takes them then, waking once a
    // frame instead of at each move. A button or key that comes meanwhile keeps its order and
    // waits that frame at most.
    if (drewMove) {
      pacer.checkAtFrameEnd();
      sleepThrough = true;
    }
    const int64_t due = rt.nextDueUs();
    sleep = pacer.sleepMs(int64_t(now), due == INT64_MAX ? INT64_MAX : due - rt.now(), busy);
    if (shootAt != INT64_MAX) sleep = std::min<int64_t>(sleep, std::max<int64_t>(shootAt - int64_t(now), 0));
    // What ran since the clock was read took time of its own.
    sleep = std::max<int64_t>(0, sleep - int64_t(SDL_GetTicks64() - now));
    wakeAt = int64_t(SDL_GetTicks64()) + sleep;
  }
  if (hooks.onQuit) hooks.onQuit();
  return status;
}

namespace {

// Marks the mouse events a script put on the queue, apart from the real mouse's.
constexpr Uint32 SCRIPT_MOUSE_ID = 0x5C417;

}  // namespace

Point Window::stageToWindow(double stageX, double stageY) {
  updateLetterbox();
  return translator_.letterbox().toWindow({stageX, stageY});
}

Point Window::stageToScreen(double stageX, double stageY) {
  Point w = stageToWindow(stageX, stageY);
  int x = 0, y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  return {w.x + x, w.y + y};
}

Point Window::deliveredAt(double stageX, double stageY) {
  Point w = stageToWindow(stageX, stageY);
  return translator_.letterbox().toStage(double(std::lround(w.x)), double(std::lround(w.y)));
}

void Window::pumpScripted(Runtime& rt) {
  SDL_Event e;
  while (SDL_PollEvent(&e) == 1) {
    switch (e.type) {
      case SDL_QUIT:
        scriptClosed_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SCRIPT_MOUSE_ID) translator_.translate(e, rt.input());
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SCRIPT_MOUSE_ID) translator_.translate(e, rt.input());
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          scriptRepaint_ = true;
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) scriptClosed_ = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        output_->invalidate();
        scriptRepaint_ = true;
        break;
      default:
        break;
    }
  }
}

void Window::drawScripted(Runtime& rt, bool force) {
  uint64_t print = drawFingerprint(rt.stage());
  if (!force && !scriptRepaint_ && scriptDrawn_ && print == scriptPrint_) return;
  output_->draw(rt.stage());
  output_->present(scriptRepaint_ || !scriptDrawn_);
  scriptPrint_ = print;
  scriptDrawn_ = true;
  scriptRepaint_ = false;
}

bool Window::showScripted(Runtime& rt) {
  updateLetterbox();
  pumpScripted(rt);
  if (!scriptClosed_) drawScripted(rt, false);
  return !scriptClosed_;
}

void Window::sendScriptPointer(Runtime& rt, ScriptPointer kind, double stageX, double stageY) {
  Point w = stageToWindow(stageX, stageY);
  SDL_Event e{};
  const int x = int(std::lround(w.x)), y = int(std::lround(w.y));
  const Uint32 id = SDL_GetWindowID(window_);
  if (kind == ScriptPointer::Move) {
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = id;
    e.motion.which = SCRIPT_MOUSE_ID;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.type = kind == ScriptPointer::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = id;
    e.button.which = SCRIPT_MOUSE_ID;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = kind == ScriptPointer::Down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  if (SDL_PushEvent(&e) != 1) log::warn(std::string("cannot queue the script's pointer: ") + SDL_GetError());
  pumpScripted(rt);
}

bool Window::captureScripted(Runtime& rt, const std::string& path) {
  updateLetterbox();
  pumpScripted(rt);
  drawScripted(rt, true);
  return output_->saveScreenshot(path);
}

}  // namespace platform
