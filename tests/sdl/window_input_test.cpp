// A press in the window meets the game at the moment it comes: while the loop sleeps with only a
// clock ticking, the game's clock is brought up to real time before the press is handled, so what
// the press starts plays whole instead of having its start eaten by the catch-up that follows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/core/runtime.h"
#include "platform/sdl/window.h"
#include "sdl/test_shapes.h"

namespace {

constexpr Uint32 PRESS_AFTER_MS = 400;
constexpr double TWEEN_SECONDS = 0.3;

Uint32 pushTap(Uint32, void*) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = 400;
    e.button.y = 240;
    SDL_PushEvent(&e);
  }
  return 0;  // once
}

TEST(WindowInput, APressAfterAQuietSpellMeetsTheGameAtRealTimeAndWhatItStartsPlaysWhole) {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  unsetenv("SDL_RENDER_DRIVER");
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("DISPLAY", ":0", 1);  // the dummy driver's
  std::string why;
  std::unique_ptr<platform::Window> window = platform::Window::open("test", why);
  ASSERT_TRUE(window) << why;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();

  platform::Runtime rt;
  auto pad = platform::Container::create();
  pad->addChild(sdltest::box(0, 0, 800, 480, 0x336699));
  rt.stage().addChild(pad);
  auto mover = platform::Container::create();
  mover->addChild(sdltest::box(0, 0, 20, 20, 0xCC3333));
  rt.stage().addChild(mover);

  uint64_t started = 0;
  int64_t gameAtPress = -1, realAtPress = -1, realAtEnd = -1;
  pad->on("press", "t", [&](platform::Event&) {
    gameAtPress = rt.nowMs();
    realAtPress = int64_t(SDL_GetTicks64() - started);
    // What a press starts: an item's flight, a sign's wait.
    rt.to(pad.get(), mover, TWEEN_SECONDS, {{platform::TweenProp::X, 300}}, platform::ease::quadOut,
          [&] { realAtEnd = int64_t(SDL_GetTicks64() - started); });
  });
  platform::WindowHooks hooks;
  // Nothing is due until the press: the loop sleeps through the quiet spell.
  hooks.poll = [] { return false; };
  const int64_t giveUpMs = 5000;
  hooks.quitRequested = [&] { return realAtEnd >= 0 || int64_t(SDL_GetTicks64() - started) > giveUpMs; };
  started = SDL_GetTicks64();
  const SDL_TimerID timer = SDL_AddTimer(PRESS_AFTER_MS, pushTap, nullptr);
  ASSERT_NE(timer, 0) << SDL_GetError();
  window->run(rt, hooks);
  SDL_RemoveTimer(timer);

  ASSERT_GE(realAtPress, int64_t(PRESS_AFTER_MS)) << "the press never came";
  // Within a frame of the real time, not where the clock stood when the loop went to sleep.
  EXPECT_GE(gameAtPress, realAtPress - 40);
  EXPECT_LE(gameAtPress, realAtPress + 5);
  ASSERT_GE(realAtEnd, 0) << "the tween did not end";
  EXPECT_GE(realAtEnd - realAtPress, int64_t(TWEEN_SECONDS * 1000) - 40);
  SDL_QuitSubSystem(SDL_INIT_TIMER);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  unsetenv("LIBGL_ALWAYS_SOFTWARE");
}

}  // namespace
