#pragma once
// What the program shows and what walkthroughs play unless they name other content. Switching the
// game's content is a change to makeAppContent() alone.
#include <memory>

#include "app/testkit/app_content.h"

namespace app {

// The game: the shell on the application package, with the desktop stand-ins of every service.
std::unique_ptr<AppContent> makeAppContent();
// The demo package with its small behaviour (docs and the demo walkthrough).
std::unique_ptr<AppContent> makeDemoContent();

}  // namespace app
