// Where GL would run on the CPU, a window shows the stage through its own pixels: after every
// change, only the changed areas copied over, its pixels are the headless picture of its size, a
// resize included, and a whole present restores pixels the display lost.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/package/package_reader.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/sdl/window.h"
#include "sdl/test_shapes.h"

namespace {

// The first pixel where the window's RGB differs from a headless picture drawn from scratch, as
// "x,y: window vs picture"; empty when they agree.
std::string difference(SDL_Window* w, const platform::DisplayObject& root) {
  SDL_Surface* screen = SDL_GetWindowSurface(w);
  if (!screen) return "no window surface";
  platform::OffscreenStage plain(screen->w, screen->h);
  plain.renderer().setFastPaint(false);
  plain.render(root);
  SDL_Surface* want = plain.surface();
  for (int y = 0; y < screen->h; ++y) {
    auto* a =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(screen->pixels) + y * screen->pitch);
    auto* b = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(want->pixels) + y * want->pitch);
    for (int x = 0; x < screen->w; ++x)
      if ((a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF))
        return std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(a[x] & 0xFFFFFF) + " vs " +
               std::to_string(b[x] & 0xFFFFFF);
  }
  return "";
}

TEST(WindowOutput, TheWindowsOwnPixelsAreTheHeadlessPicture) {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  unsetenv("SDL_RENDER_DRIVER");
  ASSERT_TRUE(platform::WindowOutput::glRunsOnCpu());
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* w = SDL_CreateWindow("test", 0, 0, 800, 480, SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(w) << SDL_GetError();
  {
    std::string why;
    std::unique_ptr<platform::WindowOutput> out = platform::WindowOutput::create(w, why);
    ASSERT_TRUE(out) << why;
    EXPECT_EQ(out->name(), "surface");

    platform::Runtime rt;
    std::vector<std::shared_ptr<platform::Shape>> shapes;
    for (int i = 0; i < 8; ++i) {
      shapes.push_back(sdltest::box(30.5 + 80 * i, 40 + 30 * i, 140, 90,
                                    0x305070u * uint32_t(i + 1) & 0xFFFFFF, i % 3 ? 1 : 0.5));
      rt.stage().addChild(shapes.back());
    }
    for (int step = 0; step < 8; ++step) {
      shapes[size_t(step)]->setPosition(420 - 40 * step, 180.5);
      out->draw(rt.stage());
      out->present(false);
      ASSERT_EQ(difference(w, rt.stage()), "") << "step " << step;
    }

    // Letterboxed into a window of another shape, drawn whole again.
    SDL_SetWindowSize(w, 640, 520);
    out->draw(rt.stage());
    out->present(false);
    ASSERT_EQ(difference(w, rt.stage()), "") << "after the resize";
    shapes[0]->setX(10);
    out->draw(rt.stage());
    out->present(false);
    ASSERT_EQ(difference(w, rt.stage()), "") << "a change after the resize";

    // The display lost the window's content: nothing changed on the stage, all of it sent again.
    SDL_Surface* screen = SDL_GetWindowSurface(w);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 0, 255));
    out->draw(rt.stage());
    out->present(true);
    EXPECT_EQ(difference(w, rt.stage()), "") << "after a whole present";
  }
  SDL_DestroyWindow(w);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  unsetenv("LIBGL_ALWAYS_SOFTWARE");
}

// A level package loaded while the window runs has its views prepared before its first frame: the
// window says so, with how many.
TEST(WindowOutput, ALevelLoadedWhileTheWindowRunsHasItsViewsPrepared) {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  unsetenv("SDL_RENDER_DRIVER");
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("DISPLAY", ":0", 1);  // the dummy driver's
  std::string why;
  std::unique_ptr<platform::Window> window = platform::Window::open("test", why);
  ASSERT_TRUE(window) << why;
  auto app = platform::loadPackageFolder(VELLORAN_SOURCE_DIR "/packages/app");
  auto level = platform::loadPackageFile(VELLORAN_SOURCE_DIR "/packages/level05/Cryptwork5.pkg");
  ASSERT_TRUE(app.ok() && level.ok());
  platform::Runtime rt;
  rt.setLibrary(rt.createDomain(app.package));
  rt.stage().addChild(sdltest::box(10, 10, 50, 50, 0x336699));
  std::vector<std::string> lines;
  platform::log::setSink([&](std::string_view, std::string_view line) { lines.emplace_back(line); });
  int steps = 0;
  platform::DomainPtr loaded;
  platform::WindowHooks hooks;
  // The first step draws; the level loads on the next.
  hooks.poll = [&] {
    if (++steps == 2) loaded = rt.createDomain(level.package);
    return true;
  };
  hooks.quitRequested = [&] { return steps >= 3; };
  window->run(rt, hooks);
  ASSERT_TRUE(loaded);
  // Only while it runs: a package made after it returned prepares nothing.
  rt.createDomain(level.package);
  platform::log::setSink(nullptr);
  int prepared = 0;
  for (const std::string& l : lines) prepared += l.rfind("prepared ", 0) == 0;
  EXPECT_EQ(prepared, 1);
}

// The window the picture cases run, on the (virtual) display's software GL.
std::unique_ptr<platform::Window> openWindow() {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  unsetenv("SDL_RENDER_DRIVER");
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("DISPLAY", ":0", 1);
  std::string why;
  std::unique_ptr<platform::Window> window = platform::Window::open("test", why);
  EXPECT_TRUE(window) << why;
  return window;
}

// Runs `window` over `rt` for `steps` steps, `step(k, lines so far)` at the start of each; the
// lines the run logged.
std::vector<std::string> runLogged(platform::Window& window, platform::Runtime& rt, int steps,
                                   const std::function<void(int, const std::vector<std::string>&)>& step) {
  rt.stage().addChild(sdltest::box(10, 10, 50, 50, 0x336699));
  std::vector<std::string> lines;
  platform::log::setSink([&](std::string_view, std::string_view line) { lines.emplace_back(line); });
  int k = 0;
  platform::WindowHooks hooks;
  hooks.poll = [&] {
    step(++k, lines);
    return true;
  };
  hooks.quitRequested = [&] { return k >= steps; };
  window.run(rt, hooks);
  platform::log::setSink(nullptr);
  return lines;
}

// A package's pictures are decoded as it loads while the window runs, before any view shows them.
TEST(WindowOutput, APackagesPicturesAreDecodedAsItLoads) {
  std::unique_ptr<platform::Window> window = openWindow();
  ASSERT_TRUE(window);
  auto pictures = platform::loadPackageFile(VELLORAN_SOURCE_DIR "/tests/fixtures/pictures/small.pkg");
  ASSERT_TRUE(pictures.ok());
  platform::Runtime rt;
  const auto lines = runLogged(*window, rt, 3, [&](int k, const std::vector<std::string>&) {
    if (k == 2) rt.createDomain(pictures.package);
  });
  int decoded = 0;
  for (const std::string& l : lines)
    decoded += l.rfind("prepared 0 views and 1 pictures of PictureSmall in ", 0) == 0;
  EXPECT_EQ(decoded, 1);
}

// The library's pictures, made before the window runs, are decoded as its first frame is shown.
TEST(WindowOutput, TheLibrarysPicturesAreDecodedBeforeTheFirstFrame) {
  std::unique_ptr<platform::Window> window = openWindow();
  ASSERT_TRUE(window);
  auto pictures = platform::loadPackageFile(VELLORAN_SOURCE_DIR "/tests/fixtures/pictures/small.pkg");
  ASSERT_TRUE(pictures.ok());
  platform::Runtime rt;
  // The library is held by whoever made it (the shell): the runtime keeps it weakly.
  const platform::DomainPtr library = rt.createDomain(pictures.package);
  rt.setLibrary(library);
  size_t linesAtSecondStep = 0;
  const auto lines = runLogged(*window, rt, 3, [&](int k, const std::vector<std::string>& sofar) {
    if (k == 2) linesAtSecondStep = sofar.size();
  });
  std::vector<size_t> decoded;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("decoded ", 0) == 0) decoded.push_back(i);
  ASSERT_EQ(decoded.size(), 1u);
  EXPECT_EQ(lines[decoded[0]].rfind("decoded 1 pictures of PictureSmall ahead of its views in ", 0), 0u)
      << lines[decoded[0]];
  // Logged by the time the second step came: right after the first frame.
  EXPECT_LT(decoded[0], linesAtSecondStep);
}

}  // namespace
