#pragma once
// What the program shows and what walkthroughs play unless they name other content. Switching the
// game's content is a change to makeAppContent() alone.
#include <memory>
#include <string>

#include "app/testkit/app_content.h"

namespace app {

// The game: the shell on the application package, with the desktop stand-ins of every service.
std::unique_ptr<AppContent> makeAppContent();
// The demo package with its small behaviour (docs and the demo walkthrough).
std::unique_ptr<AppContent> makeDemoContent();

// What a walkthrough file plays: scripts named demo*.walk play the demo package, every other one
// `otherwise` (the game, for the program and the walkthrough tests).
ContentFactory contentForScript(const std::string& scriptPath, ContentFactory otherwise);

}  // namespace app
