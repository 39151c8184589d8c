/*
 * Turns the command line into options, then runs one game session either headless or in a window.
 * parseCommandLine fills a CommandLine and checks how its options fit together, so runProgram can
 * rely on those checks and dereference parsed names without testing them again. runProgram
 * installs the save-write watch before it makes a session, copies the options into a
 * SessionOptions and hands that over by move, so it is spent afterwards. Contact sheets, scripts
 * and plain screenshots end by themselves, while a windowed game runs until the window's loop
 * returns. In the windowed paths the session must be gone before the window, and the window before
 * SDL.
 */
#include "app/testkit/program.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/testkit/app_factory.h"
#include "app/testkit/contact_sheets.h"
#include "app/testkit/session.h"
#include "app/testkit/walkthrough.h"
#include "platform/core/log.h"
#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/window.h"
#include "platform/storage/amf3.h"
#include "platform/storage/storage.h"

namespace app {

namespace fs = std::filesystem;

// Gives back the form parseWriteName reads, with the count written out even when it was left out:
// "game:a,b" comes back as "game:a,b@1". Without keys it gives "game:@1", which parses as well.
std::string WriteName::text() const {
  std::string t = file + ":";
  for (size_t i = 0; i < keys.size(); ++i) t += (i ? "," : "") + keys[i];
  return t + "@" + std::to_string(occurrence);
}

// Splits at the first colon, so a file name cannot hold one and an empty name is refused.
// "game:a,b@3" gives file "game", occurrence 3 and keys "a" and "b". Any malformed part yields
// nullopt rather than a partly filled name.
std::optional<WriteName> parseWriteName(const std::string& text) {
  const auto colon = text.find(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  WriteName w;
  w.file = text.substr(0, colon);
  std::string keys = text.substr(colon + 1);
  // The last '@' starts the count, so a key holding an '@' needs an explicit count after it. The
  // number must fill the rest of the text and be at least 1: "@2x", "@0" and a bare "@" are
  // refused. Without an '@' the occurrence keeps its default of 1.
  if (const auto at = keys.rfind('@'); at != std::string::npos) {
    const std::string k = keys.substr(at + 1);
    auto [p, ec] = std::from_chars(k.data(), k.data() + k.size(), w.occurrence);
    if (ec != std::errc() || p != k.data() + k.size() || k.empty() || w.occurrence < 1) return std::nullopt;
    keys.resize(at);
  }
  for (size_t start = 0; start < keys.size();) {
    // The last key has no comma after it, so find gives npos and min turns that into the text's
    // end. start then lands one past the end and the loop stops. An empty key, as in "a,,b", shows
    // as a comma found right at start.
    const auto comma = std::min(keys.find(',', start), keys.size());
    if (comma == start) return std::nullopt;
    w.keys.push_back(keys.substr(start, comma - start));
    start = comma + 1;
    if (start == keys.size()) return std::nullopt;  // a trailing comma
  }
  return w;
}

// Walks the new record only, so a key that was dropped since the earlier write is not reported.
// With {a:1, b:2} before and {a:1, b:3, c:4} now, the result is b and c.
std::vector<std::string> changedKeys(const platform::amf::Object* before, const platform::amf::Object& now) {
  std::vector<std::string> changed;
  for (const auto& key : now.keys())
    if (!(before && before->has(key) && before->get(key) == now.get(key))) changed.push_back(key);
  return changed;
}

// Further changed keys do no harm: each key of the name must be among them, not the reverse. With
// no keys the loop has nothing to refuse, so a write that changed nothing counts too.
bool counts(const WriteName& name, const std::string& file, const std::vector<std::string>& changed) {
  if (file != name.file) return false;
  for (const auto& k : name.keys)
    if (std::find(changed.begin(), changed.end(), k) == changed.end()) return false;
  return true;
}

std::string usageText() {
  return "usage: velloran [options]\n"
         "  --headless             run without a window (needs --script, --screenshot or\n"
         "                         --contact-sheet)\n"
         "  --script FILE          play a walkthrough script; exit 0 when every line holds. Without\n"
         "                         --headless it plays in the window: every frame shown, its pointer\n"
         "                         sent as the window's mouse events, its screenshots the window's\n"
         "                         picture; time runs as fast as it is drawn\n"
         "  --param NAME=VALUE     script parameter, seen as ${NAME} (repeatable)\n"
         "  --screenshot FILE      write the first screen as PNG after a short settle, then exit\n"
         "  --contact-sheet N|shell  headless: write contact sheets of level N's screens, or of the\n"
         "                         shell's, as PNG pages contact-N-LANG-01.png ...\n"
         "  --language LANG        the contact sheet's language: a key (arabic), a code (ar) or\n"
         "                         a picker position (2); default english\n"
         "  --output DIR           where the contact sheet's pages go (default: here)\n"
         "  --text-lint            with --contact-sheet: no pages; every text of those screens\n"
         "                         is checked (size, box, plate, cover); exit 1 on any problem\n"
         "  --data DIR             storage folder (default $XDG_DATA_HOME/velloran; a fresh\n"
         "                         temporary folder in headless and scripted runs)\n"
         "  --settings FILE        settings file (default settings.ini next to the program)\n"
         "  --online               headless or scripted: use the servers the settings name (such a\n"
         "                         run is offline unless --settings or --online is given)\n"
         "  --seed N               seed of the game's random source, for repeatable runs\n"
         "  --clock-offset-ms N    shift the device clock by N ms (may be negative)\n"
         "  --show-names           draw instance names and frame numbers over the art (debugging)\n"
         "  --kill-after-write N   headless or scripted: the game kills itself with SIGKILL right\n"
         "                         after its Nth save write, as the system or a power cut would;\n"
         "                         a run that ends first prints its count ('save writes: K')\n"
         "  --kill-after-write FILE:KEY,KEY...@K\n"
         "                         the same after the Kth save write of FILE that changed every\n"
         "                         KEY named (against FILE's previous write; @K: 1 when left out)\n"
         "  --keep-writes DIR      headless or scripted: a copy of every save write in DIR, named\n"
         "                         NNNNN-FILE in the order written (what a kill after write N leaves)\n"
         "  --help                 this text\n";
}

// Reads the arguments from left to right and returns at the first bad one, with error set. A
// repeated option keeps its last value, while --param collects by name. The rules that tie options
// to each other run after the loop.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine r;
  auto& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i], value;
    bool inlineValue = false;
    // Only the first '=' splits, so "--param=A=B" becomes option "--param" with value "A=B".
    // Arguments without the two dashes, "-h" among them, are left whole.
    if (a.rfind("--", 0) == 0) {
      if (size_t eq = a.find('='); eq != std::string::npos) {
        value = a.substr(eq + 1);
        a = a.substr(0, eq);
        inlineValue = true;
      }
    }
    // An inline value is used even when empty, as in "--seed=". Otherwise the next argument is
    // consumed by moving i, whatever it starts with, which lets "--clock-offset-ms -500" work. On
    // false the error is already set and the caller only has to return.
    auto take = [&]() -> bool {
      if (inlineValue) return true;
      if (i + 1 >= args.size()) {
        r.error = a + " needs a value";
        return false;
      }
      value = args[++i];
      return true;
    };
    // Refuses a value on an option that has none, so "--headless=0" is an error and does not
    // quietly turn headless on.
    auto flag = [&]() -> bool {
      if (inlineValue) r.error = a + " takes no value";
      return !inlineValue;
    };
    if (a == "--help" || a == "-h") {
      if (!flag()) return r;
      o.help = true;
    } else if (a == "--headless") {
      if (!flag()) return r;
      o.headless = true;
    } else if (a == "--online") {
      if (!flag()) return r;
      o.online = true;
    } else if (a == "--show-names") {
      if (!flag()) return r;
      o.showNames = true;
    } else if (a == "--script") {
      if (!take()) return r;
      o.script = value;
    } else if (a == "--data") {
      if (!take()) return r;
      o.dataDir = value;
    } else if (a == "--settings") {
      if (!take()) return r;
      o.settingsFile = value;
    } else if (a == "--screenshot") {
      if (!take()) return r;
      o.screenshot = value;
    } else if (a == "--contact-sheet") {
      if (!take()) return r;
      o.contactSheet = value;
    } else if (a == "--language") {
      if (!take()) return r;
      o.language = value;
    } else if (a == "--text-lint") {
      o.textLint = true;
    } else if (a == "--output") {
      if (!take()) return r;
      o.outputDir = value;
    } else if (a == "--seed") {
      if (!take()) return r;
      uint64_t n = 0;
      // Reading into an unsigned number refuses a minus sign, and a number too large for 64 bits
      // comes back as an error code. Comparing p with the end refuses leftovers such as "12x".
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (ec != std::errc() || p != value.data() + value.size() || value.empty()) {
        r.error = "--seed needs a whole number, not '" + value + "'";
        return r;
      }
      o.seed = n;
    } else if (a == "--clock-offset-ms") {
      if (!take()) return r;
      int64_t n = 0;
      // The number is signed here, unlike the seed, so the clock can be shifted back.
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (ec != std::errc() || p != value.data() + value.size() || value.empty()) {
        r.error = "--clock-offset-ms needs a whole number, not '" + value + "'";
        return r;
      }
      o.clockOffsetMs = n;
    } else if (a == "--kill-after-write") {
      if (!take()) return r;
      // A colon tells the two forms apart: "7" is a plain count, "game:a@2" names a write. They
      // fill separate options, so giving the option twice, once in each form, sets both.
      if (value.find(':') != std::string::npos) {
        o.killAfterNamed = parseWriteName(value);
        if (!o.killAfterNamed) {
          r.error = "--kill-after-write names a write as FILE:KEY,KEY...@K, not '" + value + "'";
          return r;
        }
        // The value is used up, and the number reading below would refuse it.
        continue;
      }
      int n = 0;
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (ec != std::errc() || p != value.data() + value.size() || value.empty() || n < 1) {
        r.error = "--kill-after-write needs a whole number above 0, not '" + value + "'";
        return r;
      }
      o.killAfterWrite = n;
    } else if (a == "--keep-writes") {
      if (!take()) return r;
      o.keepWrites = value;
    } else if (a == "--param") {
      if (!take()) return r;
      size_t eq = value.find('=');
      // A name is required but a value is not: "A=" sets A to an empty text, and "A=b=c" sets A to
      // "b=c".
      if (eq == 0 || eq == std::string::npos) {
        r.error = "--param needs NAME=VALUE, not '" + value + "'";
        return r;
      }
      o.params[value.substr(0, eq)] = value.substr(eq + 1);
    } else {
      // Quotes the argument as it was typed, since a has lost whatever followed its '='.
      r.error = "unknown option '" + args[i] + "'";
      return r;
    }
  }
  // From here on the finished options are checked together, so their order on the command line
  // does not matter. The checks do not return early: when several fail, the last one to fail gives
  // the message.
  if (o.headless && o.script.empty() && o.screenshot.empty() && o.contactSheet.empty())
    r.error = "--headless needs --script, --screenshot or --contact-sheet";
  if (!o.contactSheet.empty()) {
    if (!o.headless || !o.script.empty())
      r.error = "--contact-sheet runs only with --headless and without --script";
    std::string why;
    // The target is parsed here only to check it. runProgram parses it again and dereferences the
    // result, which holds only as long as this check stays.
    if (!parseContactSheetTarget(o.contactSheet, why)) r.error = why;
  }
  if ((o.killAfterWrite > 0 || o.killAfterNamed || !o.keepWrites.empty()) && !o.headless && o.script.empty())
    r.error = "--kill-after-write and --keep-writes go with --headless or --script";
  // This check is also what lets runProgram dereference languageFromName for a language that was
  // given.
  if (!o.language.empty() && !languageFromName(o.language))
    r.error = "--language needs a language key, code or picker position, not '" + o.language + "'";
  if ((!o.language.empty() || !o.outputDir.empty() || o.textLint) && o.contactSheet.empty())
    r.error = "--language, --output and --text-lint go with --contact-sheet";
  return r;
}

// A relative or empty XDG_DATA_HOME is passed over. Without a usable HOME either, the folder ends
// up under the working directory as ./.local/share/velloran.
std::string defaultDataDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x && fs::path(x).is_absolute())
    return (fs::path(x) / "velloran").string();
  const char* home = std::getenv("HOME");
  return (fs::path(home && *home ? home : ".") / ".local" / "share" / "velloran").string();
}

namespace {

// Without an audio device the game runs on in silence.
class SilentSound : public platform::SoundBackend {
 public:
  int play(const platform::SoundDef&, int, double) override { return 0; }
  void stop(int) override {}
  void setVolume(int, double) override {}
  void stopAll() override {}
};

// A script playing in the game's window.
class WindowScreen : public SessionScreen {
 public:
  explicit WindowScreen(platform::Window& w) : window_(w) {}
  void pointer(platform::Runtime& rt, Pointer kind, double x, double y) override {
    using P = platform::Window::ScriptPointer;
    window_.sendScriptPointer(rt,
                              kind == Pointer::Down   ? P::Down
                              : kind == Pointer::Move ? P::Move
                                                      : P::Up,
                              x, y);
  }
  platform::Point delivered(double x, double y) override { return window_.deliveredAt(x, y); }
  bool show(platform::Runtime& rt) override { return window_.showScripted(rt); }
  bool capture(platform::Runtime& rt, const std::string& path) override {
    return window_.captureScripted(rt, path);
  }

 private:
  // Not owned: runProgram keeps the window open until the session using this screen is gone.
  platform::Window& window_;
};

// --kill-after-write and --keep-writes: counts the save writes of the process, copies each, and
// kills the game after the one asked for. Removed with the run.
class WriteWatch {
 public:
  WriteWatch(const CommandLine& cl, std::ostream& err)
      : killAfter_(cl.killAfterWrite), named_(cl.killAfterNamed), keep_(cl.keepWrites) {
    // With nothing to watch no observer is set, and active_ stays false so that the destructor
    // leaves the observer alone.
    if (killAfter_ <= 0 && !named_ && keep_.empty()) return;
    if (!keep_.empty()) {
      std::error_code ec;
      // A folder that cannot be made is reported, but the run goes on and the counting and killing
      // still work.
      fs::create_directories(keep_, ec);
      if (ec) err << "velloran: cannot make " << keep_.string() << ": " << ec.message() << "\n";
    }
    // The observer belongs to Storage as a whole, not to one session, and holds this object's
    // address. The watch must therefore outlive its sessions, and the destructor has to take the
    // observer away.
    platform::Storage::setWriteObserver([this](const fs::path& file) { written(file); });
    active_ = true;
  }
  ~WriteWatch() {
    if (active_) platform::Storage::setWriteObserver({});
  }
  // A copy would clear the shared observer when it died, while the original was still counting.
  WriteWatch(const WriteWatch&) = delete;
  WriteWatch& operator=(const WriteWatch&) = delete;
  // A run that ended before its kill says how far it got.
  void report(std::ostream& out) const {
    if (killAfter_ > 0) out << "save writes: " << count_ << "\n";
    if (named_)
      out << "save writes named " << named_->text() << ": " << matched_ << " of the " << named_->occurrence
          << " asked for\n";
  }

 private:
  // The order matters: count, copy, then kill. SIGKILL ends the process on the spot, so the copy
  // of the Nth write has to be on disk before the signal is raised.
  void written(const fs::path& file) {
    ++count_;
    if (!keep_.empty()) {
      char num[16];
      // Write 12 of "game" becomes "00012-game". The leading zeros make a listing by name follow
      // the order of writing up to 99999.
      std::snprintf(num, sizeof num, "%05d-", count_);
      std::error_code ec;
      fs::copy_file(file, keep_ / (num + file.filename().string()), fs::copy_options::overwrite_existing, ec);
    }
    // count_ is at least 1 here, so the default of 0 cannot match and means no kill.
    if (count_ == killAfter_) ::raise(SIGKILL);
    // Tested from left to right: only writes of the named file reach isNamed, and each of them
    // must, because isNamed also stores the record the next write is compared with. With "@2" the
    // first match only raises matched_ to 1, and the second one kills.
    if (named_ && file.filename() == named_->file && isNamed(file) && ++matched_ == named_->occurrence)
      ::raise(SIGKILL);
  }
  // Whether the write of `file` just made changed what the name asks for.
  bool isNamed(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    std::vector<std::uint8_t> bytes(ec ? 0 : size);
    if (FILE* in = std::fopen(file.c_str(), "rb")) {
      // Keeps just the bytes really read, in case the file is shorter than its reported size.
      bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
      std::fclose(in);
    }
    auto decoded = platform::amf::decode(bytes);
    // A write that holds no record (an empty file) changed nothing.
    auto now = decoded.ok() ? decoded.value.object() : nullptr;
    const bool named =
        counts(*named_, named_->file, now ? changedKeys(last_.get(), *now) : std::vector<std::string>());
    // Replaced only after the comparison above. A write that could not be decoded leaves null
    // here, so in the next write every key counts as changed.
    last_ = now;
    return named;
  }
  int killAfter_;
  std::optional<WriteName> named_;
  fs::path keep_;
  // Counts writes of any file, while matched_ counts only those that fit the name.
  int count_ = 0;
  int matched_ = 0;
  platform::amf::ObjectPtr last_;  // the named file's previous write
  bool active_ = false;
};

// The walkthrough of `cl`, on `session` (booted here); the exit status.
int playScript(Session& session, const CommandLine& cl, std::ostream& out, std::ostream& err,
               const WriteWatch* watch = nullptr) {
  // A failed boot ends before the script starts, so the write report is not printed then.
  if (Outcome o = session.boot(); !o) {
    err << "velloran: " << o.message << "\n";
    return 1;
  }
  Walkthrough w(session);
  // Parameters have to be set before the file runs, because its lines refer to them.
  for (auto& [k, v] : cl.params) w.setParam(k, v);
  Outcome o = w.runFile(cl.script);
  // Printed before the result is looked at, so a failing script tells its write count too.
  if (watch) watch->report(out);
  if (!o) {
    err << "FAIL " << o.message << "\n";
    return 1;
  }
  out << "PASS " << cl.script << " (" << w.linesRun() << " lines)\n";
  // Taken only after a script that passed, and it shows the screen as the last line left it.
  if (!cl.screenshot.empty()) {
    if (Outcome shot = session.screenshot(cl.screenshot); !shot) {
      err << "velloran: " << shot.message << "\n";
      return 1;
    }
  }
  return 0;
}

// Finds the file by the running program's own path, so the working directory plays no part. An
// empty text means that the path could not be read or that no settings.ini lies there, and the run
// goes on without one.
std::string settingsNextToProgram() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  fs::path s = exe.parent_path() / "settings.ini";
  return fs::is_regular_file(s, ec) ? s.string() : std::string();
}

}  // namespace

int runProgram(const std::vector<std::string>& args, const ContentFactory& content, std::ostream& out,
               std::ostream& err, const ErrorBox& showError) {
  // Under a file-size limit a save fails with EFBIG (told like a full disk) instead of the signal
  // killing the game mid-write.
  std::signal(SIGXFSZ, SIG_IGN);
  ParsedCommandLine parsed = parseCommandLine(args);
  if (!parsed.ok()) {
    err << "velloran: " << parsed.error << "\n" << usageText();
    return 2;
  }
  const CommandLine& cl = parsed.options;
  if (cl.help) {
    out << usageText();
    return 0;
  }

  // Made before any session and destroyed after it, so writes during boot and during the session's
  // end are counted as well.
  WriteWatch watch(cl, err);
  SessionOptions so;
  so.content = cl.script.empty() ? content : contentForScript(cl.script, content);
  // A settings file asked for by name must exist. The one next to the program is optional and is
  // simply left out when missing.
  if (!cl.settingsFile.empty()) {
    std::error_code ec;
    if (!fs::is_regular_file(cl.settingsFile, ec)) {
      err << "velloran: settings file " << cl.settingsFile << " not found\n";
      return 2;
    }
  }
  so.dataDir = cl.dataDir;
  so.settingsFile = cl.settingsFile.empty() ? settingsNextToProgram() : cl.settingsFile;
  so.seed = cl.seed;
  so.clockOffsetMs = cl.clockOffsetMs;
  // A script runs as headless even in the window: the same clock, storage and network rule.
  const bool scripted = cl.headless || !cl.script.empty();
  so.headless = scripted;
  // A headless run is offline by default, so a script's result does not depend on what listens on
  // the servers of the settings next to the program (the storage server of a running game).
  so.online = !scripted || cl.online || !cl.settingsFile.empty();
  so.showNames = cl.showNames;

  if (cl.headless) {
    Session session(std::move(so));
    if (Outcome o = session.boot(); !o) {
      err << "velloran: " << o.message << "\n";
      return 1;
    }
    if (!cl.contactSheet.empty()) {
      std::string why;
      ContactSheetRequest req = *parseContactSheetTarget(cl.contactSheet, why);
      req.language = cl.language.empty() ? 1 : *languageFromName(cl.language);
      req.outputDir = cl.outputDir;
      if (cl.textLint) {
        std::vector<TextFinding> found;
        Outcome o = checkContactSheetTexts(session, req, err, found);
        for (const auto& f : found)
          out << f.screen << ": " << f.problem.path << " \"" << f.problem.text << "\" " << f.problem.problem
              << "\n";
        if (!o) err << "velloran: " << o.message << "\n";
        // Exit 0 needs both a check that ran through and no findings.
        return o && found.empty() ? 0 : 1;
      }
      std::vector<std::string> pages;
      Outcome o = writeContactSheets(session, req, err, pages);
      // The pages reported back are listed before the outcome is looked at, so a run that failed
      // midway still names them.
      for (const auto& p : pages) out << p << "\n";
      if (!o) {
        err << "velloran: " << o.message << "\n";
        return 1;
      }
      return 0;
    }
    if (!cl.script.empty()) return playScript(session, cl, out, err, &watch);
    // Virtual time, so this does not keep the caller waiting for a real second unless network work
    // is in flight.
    session.advanceMs(SCREENSHOT_SETTLE_MS);
    if (!cl.screenshot.empty()) {
      if (Outcome o = session.screenshot(cl.screenshot); !o) {
        err << "velloran: " << o.message << "\n";
        return 1;
      }
    }
    return 0;
  }

  std::string why;
  std::unique_ptr<platform::Window> window = platform::Window::open("Velloran", why);
  if (!window) {
    err << "velloran: cannot open the game window: " << why
        << "\n  Run it on a desktop session, or use --headless with --script or --screenshot.\n";
    return 1;
  }
  if (!cl.script.empty()) {
    // Played as headless (its own clock, storage folder, network rule and recorded sound, so the
    // script holds as it does there), drawn in the window and fed through its events.
    window->setShowNames(cl.showNames);
    // Declared outside the block below because the session keeps a pointer to it until its end.
    WindowScreen screen(*window);
    so.screen = &screen;
    int status = 1;
    {
      Session session(std::move(so));
      status = playScript(session, cl, out, err, &watch);
    }
    window.reset();
    SDL_Quit();
    return status;
  }
  // Only a game played by hand falls back to the player's own folder. For scripted runs dataDir
  // stays empty and the session makes a temporary one.
  so.dataDir = cl.dataDir.empty() ? defaultDataDir() : cl.dataDir;
  so.links = std::make_unique<platform::LinkOpener>();
  int status = 1;
  {
    std::shared_ptr<platform::SoundBackend> mixer = platform::MixerSoundBackend::open();
    so.sound = mixer ? mixer : std::make_shared<SilentSound>();
    // Lets go of this extra hold, so that the audio device closes with the session and not at the
    // end of the block.
    mixer.reset();
    Session session(std::move(so));
    if (Outcome o = session.boot(); !o) {
      err << "velloran: " << o.message << "\n";
      if (showError) {
        showError(o.message);
      } else if (!window->showError("Velloran", o.message)) {
        err << "velloran: cannot show a message box: " << SDL_GetError() << "\n";
      }
    } else {
      platform::WindowHooks hooks;
      // Polling comes first and its result is kept, so the link opener's children are reaped on
      // every call, whether or not the network is busy. The hooks refer to the session by
      // reference and must not be called once it is gone.
      hooks.poll = [&] {
        const bool busy = session.pollAll();
        // An opener that found no program for a link tells the game while it runs.
        session.links().reapChildren();
        return busy || session.links().waiting();
      };
      hooks.onBack = [&] { session.environment().backKey(); };
      hooks.onActivate = [&] { session.environment().activate(); };
      hooks.onDeactivate = [&] { session.environment().deactivate(); };
      hooks.quitRequested = [&] { return session.environment().quitRequested(); };
      hooks.onQuit = [&] { session.environment().requestQuit(); };
      window->setShowNames(cl.showNames);
      status = window->run(session.runtime(), hooks, cl.screenshot);
    }
  }
  // The session (and the audio device with it) is gone; now the window and SDL itself.
  window.reset();
  SDL_Quit();
  return status;
}

}  // namespace app
