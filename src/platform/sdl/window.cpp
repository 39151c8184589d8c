#include "platform/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/draw_walk.h"
#include "platform/core/log.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/png_writer.h"
#include "platform/sdl/stage_renderer.h"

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
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w, 200, 120);
  SDL_ShowWindow(w);
  return std::unique_ptr<Window>(new Window(w, r));
}

Window::Window(SDL_Window* w, SDL_Renderer* r)
    : window_(w), renderer_(r), stageRenderer_(std::make_unique<StageRenderer>(r, "", true)) {}

Window::~Window() {
  stageRenderer_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::showError(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_) == 0;
}

void Window::setShowNames(bool on) {
  stageRenderer_->setCaptions(on);
}

void Window::updateLetterbox() {
  // Mouse coordinates come in window units, which differ from pixels on high-density screens.
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  translator_.setLetterbox(Letterbox::fit(w, h, Stage::WIDTH, Stage::HEIGHT));
}

bool Window::saveScreenshot(const std::string& path, int outW, int outH) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            savePng(s, path);
  SDL_FreeSurface(s);
  return ok;
}

int Window::run(Runtime& rt, const WindowHooks& hooks, const std::string& screenshotPath,
                int64_t screenshotAfterMs) {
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
  while (running) {
    updateLetterbox();
    bool repaint = false;
    // Sleep until the next game frame unless an event comes first: an idle window costs nothing.
    SDL_Event e;
    int64_t wait = FramePacer::waitMs(int64_t(SDL_GetTicks64()), int64_t(last));
    bool have = wait > 0 ? SDL_WaitEventTimeout(&e, int(wait)) == 1 : SDL_PollEvent(&e) == 1;
    for (; running && have; have = SDL_PollEvent(&e) == 1) {
      if (e.type == SDL_WINDOWEVENT &&
          (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        repaint = true;
      // The kept picture lived in a texture the renderer lost.
      if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
        stageRenderer_->invalidate();
        repaint = true;
      }
      lifecycle(translator_.translate(e, rt.input()));
    }
    if (hooks.poll) hooks.poll();
    if (hooks.quitRequested && hooks.quitRequested()) running = false;
    uint64_t now = SDL_GetTicks64();
    // After a stall (debugger, suspended laptop) the game resumes instead of racing through it.
    int64_t delta = std::min<int64_t>(int64_t(now - last), MAX_CATCH_UP_MS);
    last = now;
    rt.advance(delta * 1000);

    bool shoot = !screenshotPath.empty() && int64_t(now - started) >= screenshotAfterMs;
    if (!pacer.shouldDraw(int64_t(now), drawFingerprint(rt.stage()), repaint || shoot)) continue;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    stageRenderer_->draw(rt.stage(), outW, outH);
    if (shoot) {
      if (!saveScreenshot(screenshotPath, outW, outH)) {
        log::warn("cannot write the screenshot " + screenshotPath);
        status = 1;
      }
      running = false;
    }
    SDL_RenderPresent(renderer_);
    if (firstFrame) {
      firstFrame = false;
      const Uint32 flags = SDL_GetWindowFlags(window_);
      lifecycle(
          translator_.firstFrameShown((flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0, rt.input()));
    }
  }
  if (hooks.onQuit) hooks.onQuit();
  return status;
}

}  // namespace platform
