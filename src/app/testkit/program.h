#pragma once
// The velloran program: command line, headless runs (scripts, screenshots) and the window.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/testkit/app_content.h"

namespace platform::amf {
class Object;
}

namespace app {

// A save write named by what it writes, not by its number: the Kth write of `file` that changed
// every one of `keys` (each against the file's previous write in the same run; in its first write
// every key counts as changed). Written `FILE:KEY,KEY...@K`; no keys names any write of the file,
// and `@K` may be left out for the first.
struct WriteName {
  std::string file;
  std::vector<std::string> keys;
  int occurrence = 1;
  std::string text() const;
};
std::optional<WriteName> parseWriteName(const std::string& text);
// The keys of `now` whose value is not the one in `before` (every key when `before` is null).
std::vector<std::string> changedKeys(const platform::amf::Object* before, const platform::amf::Object& now);
// Whether a write that changed `changed` of `file` is one `name` counts.
bool counts(const WriteName& name, const std::string& file, const std::vector<std::string>& changed);

struct CommandLine {
  bool help = false;
  bool headless = false;
  bool online = false;     // headless: use the network (headless runs are offline by default)
  bool showNames = false;  // debug captions: instance names and frame numbers
  std::string script;
  std::string dataDir;
  std::string settingsFile;
  std::string screenshot;
  std::string contactSheet;  // a level number or "shell"
  std::string language;      // of the contact sheet (default english)
  std::string outputDir;     // of the contact sheet's pages (default the working directory)
  bool textLint = false;     // check the sheets' texts instead of drawing them
  std::optional<uint64_t> seed;
  int64_t clockOffsetMs = 0;
  std::map<std::string, std::string> params;
  // Headless or scripted: the game kills itself (SIGKILL) right after its Nth save write (0: never)
  // or the write named so, and keeps a numbered copy of every save write in a folder.
  int killAfterWrite = 0;
  std::optional<WriteName> killAfterNamed;
  std::string keepWrites;
};

struct ParsedCommandLine {
  CommandLine options;
  std::string error;  // empty when the command line is good
  bool ok() const { return error.empty(); }
};

// Accepts "--name value" and "--name=value".
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

// Exit codes: 0 success, 1 failure (a script line, a screenshot, no display), 2 bad command line.
// A windowed game that cannot start (a second game on the same folder) tells the player in a
// message box as well as on `err`; `showError` stands in for the box (tests), empty = the window's.
using ErrorBox = std::function<void(const std::string& text)>;
int runProgram(const std::vector<std::string>& args, const ContentFactory& content, std::ostream& out,
               std::ostream& err, const ErrorBox& showError = {});

// The storage folder a player's progress lives in: $XDG_DATA_HOME/velloran, else
// ~/.local/share/velloran.
std::string defaultDataDir();

// Virtual time a headless screenshot waits so the first screen has built and settled.
inline constexpr int64_t SCREENSHOT_SETTLE_MS = 1000;

}  // namespace app
