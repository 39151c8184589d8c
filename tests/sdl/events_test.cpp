// SDL events to the runtime: pointer through the letterbox, back keys and the lifecycle.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "platform/sdl/window.h"

namespace {

using Action = platform::EventTranslator::Action;

SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event key(SDL_Keycode k, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  e.key.repeat = repeat;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

TEST(Events, MouseActsAsTouchInStageCoordinates) {
  platform::Runtime rt;
  platform::ShapeDef face;
  face.w = 100;
  face.h = 100;
  auto target = platform::Container::create();
  target->setPosition(350, 190);
  target->addChild(platform::Shape::create(face));
  rt.stage().addChild(target);
  std::vector<std::string> got;
  double sx = 0, sy = 0;
  for (const char* t : {"press", "release", "click"})
    target->on(t, "t", [&, t](platform::Event& e) {
      got.push_back(t);
      sx = e.stageX;
      sy = e.stageY;
    });
  platform::EventTranslator tr;
  // A 1600 x 1200 window: scale 2, 120 px bars above and below.
  tr.setLetterbox(platform::Letterbox::fit(1600, 1200, 800, 480));
  tr.translate(mouse(SDL_MOUSEBUTTONDOWN, 800, 600), rt.input());
  tr.translate(mouse(SDL_MOUSEMOTION, 802, 604), rt.input());
  tr.translate(mouse(SDL_MOUSEBUTTONUP, 802, 604), rt.input());
  EXPECT_EQ(got, (std::vector<std::string>{"press", "release", "click"}));
  EXPECT_DOUBLE_EQ(sx, 401);
  EXPECT_DOUBLE_EQ(sy, 242);
  // In the bar above the stage: nothing there.
  got.clear();
  tr.translate(mouse(SDL_MOUSEBUTTONDOWN, 800, 50), rt.input());
  tr.translate(mouse(SDL_MOUSEBUTTONUP, 800, 50), rt.input());
  EXPECT_TRUE(got.empty());
  // The wheel reaches what lies under the pointer, through the letterbox, a flipped wheel (a
  // "natural" scrolling setting) the right way round.
  std::vector<double> turned;
  target->on("wheel", "t", [&](platform::Event& e) {
    turned.push_back(e.delta);
    sx = e.stageX;
    sy = e.stageY;
  });
  SDL_Event w{};
  w.type = SDL_MOUSEWHEEL;
  w.wheel.mouseX = 800;
  w.wheel.mouseY = 600;
  w.wheel.y = -2;
  tr.translate(w, rt.input());
  w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  tr.translate(w, rt.input());
  w.wheel.y = 0;  // a sideways turn
  w.wheel.x = 1;
  tr.translate(w, rt.input());
  EXPECT_EQ(turned, (std::vector<double>{-2, 2}));
  EXPECT_DOUBLE_EQ(sx, 400);
  EXPECT_DOUBLE_EQ(sy, 240);
}

TEST(Events, KeysAndWindowChangesBecomeStageEvents) {
  platform::Runtime rt;
  std::vector<std::string> got;
  for (const char* t : {"backKey", "activate", "deactivate", "focusOut", "pointerLeave"})
    rt.stage().on(t, "t", [&, t](platform::Event&) { got.push_back(t); });
  platform::EventTranslator tr;
  EXPECT_EQ(tr.firstFrameShown(true, rt.input()), Action::None);
  struct Case {
    SDL_Event e;
    Action action;
  } cases[] = {
      {key(SDLK_ESCAPE), Action::Back},
      {key(SDLK_BACKSPACE), Action::Back},
      {key(SDLK_AC_BACK), Action::Back},
      {key(SDLK_ESCAPE, true), Action::None},  // held key: one back press
      {key(SDLK_a), Action::None},
      // Another window takes the focus: the game stays on screen, not in the background.
      {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Action::FocusOut},
      {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Action::None},  // already without focus
      {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), Action::None},
      // Minimised or hidden: the background.
      {windowEvent(SDL_WINDOWEVENT_MINIMIZED), Action::Deactivate},
      {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Action::None},  // in the background already
      {windowEvent(SDL_WINDOWEVENT_HIDDEN), Action::None},
      {windowEvent(SDL_WINDOWEVENT_RESTORED), Action::Activate},
      {windowEvent(SDL_WINDOWEVENT_HIDDEN), Action::Deactivate},
      {windowEvent(SDL_WINDOWEVENT_SHOWN), Action::Activate},
      {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), Action::None},
      {windowEvent(SDL_WINDOWEVENT_LEAVE), Action::None},
  };
  for (auto& c : cases) EXPECT_EQ(tr.translate(c.e, rt.input()), c.action) << int(c.e.window.event);
  EXPECT_EQ(got, (std::vector<std::string>{"backKey", "backKey", "backKey", "focusOut", "deactivate",
                                           "activate", "deactivate", "activate", "pointerLeave"}));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(tr.translate(quit, rt.input()), Action::Quit);
}

// While the window is being made, a renderer that re-creates it sends shown, hidden, shown: that is
// not the game going to the background (which quits it during the start-up chain).
TEST(Events, VisibilityBeforeTheFirstFrameIsTheWindowBeingMade) {
  platform::Runtime rt;
  std::vector<std::string> got;
  for (const char* t : {"activate", "deactivate"})
    rt.stage().on(t, "t", [&, t](platform::Event&) { got.push_back(t); });
  struct Run {
    std::vector<Uint8> before;
    bool visibleAtFirstFrame;
    Action atFirstFrame;
    std::vector<std::string> events;
  } runs[] = {
      {{SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, true, Action::None, {}},
      {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, true, Action::None, {}},
      // Really hidden by the time the game shows: the background, once.
      {{SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN}, false, Action::Deactivate, {"deactivate"}},
  };
  for (auto& r : runs) {
    got.clear();
    platform::EventTranslator tr;
    for (Uint8 w : r.before) EXPECT_EQ(tr.translate(windowEvent(w), rt.input()), Action::None) << int(w);
    EXPECT_EQ(tr.firstFrameShown(r.visibleAtFirstFrame, rt.input()), r.atFirstFrame);
    EXPECT_EQ(tr.firstFrameShown(r.visibleAtFirstFrame, rt.input()), Action::None);  // once only
    EXPECT_EQ(got, r.events);
    // From then on the window's changes are the player's.
    Action next = r.visibleAtFirstFrame ? Action::Deactivate : Action::Activate;
    Uint8 w = r.visibleAtFirstFrame ? SDL_WINDOWEVENT_HIDDEN : SDL_WINDOWEVENT_SHOWN;
    EXPECT_EQ(tr.translate(windowEvent(w), rt.input()), next);
  }
}

}  // namespace
