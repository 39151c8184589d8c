// The window's lifecycle events through the shell: the window being made during the start-up chain
// must not quit the game, while going to the background in that chain still does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "app/testkit/test_app.h"
#include "platform/core/clip.h"
#include "platform/sdl/window.h"

namespace {

using Action = platform::EventTranslator::Action;

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// What the window's loop does with a lifecycle action.
void tellShell(app::Session& s, Action a) {
  if (a == Action::Deactivate) s.environment().deactivate();
  if (a == Action::Activate) s.environment().activate();
}

std::string rootLabel(app::Session& s) {
  std::string why;
  platform::DisplayPtr root = s.find(".", why);
  return root && root->asClip() ? root->asClip()->currentLabel() : "";
}

TEST(WindowStartUp, TheWindowBeingMadeDoesNotQuitTheStartUpChain) {
  const struct {
    const char* what;
    bool firstFrameFirst;  // the sequence comes after the first frame is on screen
    bool quits;
  } cases[] = {
      {"shown, hidden, shown while the window is made", false, false},
      {"hidden during the start-up chain", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    app::SessionOptions o;
    o.seed = 1;
    app::TestApp t(std::move(o));
    ASSERT_TRUE(t.bootResult());
    app::Session& s = t.session();
    platform::EventTranslator tr;
    if (c.firstFrameFirst) tellShell(s, tr.firstFrameShown(true, s.runtime().input()));
    t.advanceMs(100);
    for (Uint8 w : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN})
      tellShell(s, tr.translate(windowEvent(w), s.runtime().input()));
    tellShell(s, tr.firstFrameShown(true, s.runtime().input()));
    t.advanceMs(16000);
    EXPECT_EQ(s.environment().quitRequested(), c.quits);
    if (!c.quits) {
      EXPECT_EQ(rootLabel(s), "Title");
    }
  }
}

}  // namespace
