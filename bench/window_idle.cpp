// What the game's own window loop (platform::Window::run) costs in a real window, per screen a
// player leaves standing: the title, the level map (its gift countdown ticks each second), a scene
// of level 1 where only the play bar's clock moves, and an item of the strip dragged across that
// scene by the window system's own pointer (xdotool moving the display's pointer at 60 moves a
// second, its button held), for SECONDS of play each after a second unmeasured.
//
// `core_pct`: the process's CPU time as a share of the wall time, which is the share of a core the
// window keeps busy; `wakes_per_s`: the loop's steps (each return from its sleep); `draws_per_s`:
// the frames drawn; `draw_pct`: the part of `core_pct` spent drawing and showing them;
// `events_per_s`: the events it took; `rss_mb`: the process's resident memory.
// The label names the window's output ("surface" where GL would run on the CPU, as under a
// virtual display). Needs a display (`./run bench` starts a virtual one when there is none), and
// xdotool for the drag.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/testkit/session.h"
#include "app/testkit/walkthrough.h"
#include "platform/core/log.h"
#include "platform/sdl/window.h"

extern char** environ;

namespace {

constexpr double SECONDS = 5;

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Resident memory of the process (the game, a level hosted, the window and the benchmark's share).
double residentMb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

constexpr const char* TO_TITLE = "wait-until . label Title within 20000\n";
constexpr const char* TO_MAP =
    "tap Titlecontinue\ntap langPicker.l1\ntap Titlecontinue\nexpect . label Levels\n";
// Into level 1's first scene, with the first item picked up, so the strip holds one.
constexpr const char* TO_SCENE =
    "include level01/enter.walk\ntap game1.gameMc.btnPlay\ntap game1.gameMc.backbtn\nsettle\n"
    "expect game1.gameMc label main1\ntap game1.gameMc.zoom1\ntap game1.gameMc.obj1\nsettle\n"
    "tap game1.gameMc.downbtn2\nsettle\n";

Uint32 stopLoop(Uint32, void* flag) {
  static_cast<std::atomic<bool>*>(flag)->store(true);
  SDL_Event e{};
  e.type = SDL_USEREVENT;  // wakes the loop from its sleep
  SDL_PushEvent(&e);
  return 0;
}

struct Game {
  std::unique_ptr<app::Session> session;
  std::unique_ptr<platform::Window> window;
  std::string failure;

  Game() {
    platform::log::setQuiet(true);
    app::SessionOptions o;
    o.packagesDir = std::string(VELLORAN_SOURCE_DIR) + "/packages";
    // Offline: the figures must not depend on a server that happens to listen on the storage port.
    o.online = false;
    o.seed = 1;
    session = std::make_unique<app::Session>(std::move(o));
    if (!session->boot()) {
      failure = "the game did not start";
      return;
    }
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_TIMER) == 0) window = platform::Window::open("Velloran bench", why);
    if (!window) failure = "no window: " + why;
  }
  bool script(const char* text) {
    if (!failure.empty()) return false;
    app::Walkthrough w(*session);
    app::Outcome r = w.runText(text, "<bench>", std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs");
    if (!r) failure = r.message;
    return bool(r);
  }
  // The window's loop on the game for `seconds` of real time.
  void play(double seconds) {
    std::atomic<bool> stop{false};
    platform::WindowHooks hooks;
    hooks.poll = [this] { return session->pollAll(); };
    hooks.quitRequested = [&] { return stop.load(); };
    SDL_TimerID timer = SDL_AddTimer(Uint32(seconds * 1000), stopLoop, &stop);
    window->run(session->runtime(), hooks);
    SDL_RemoveTimer(timer);
  }
};

Game& game() {
  static Game g;
  return g;
}

// Each script runs once: the cases run in the order registered.
bool onTitle() {
  static bool there = game().script(TO_TITLE);
  return there;
}
bool onMap() {
  static bool there = onTitle() && game().script(TO_MAP);
  return there;
}
bool inScene() {
  static bool there = onMap() && game().script(TO_SCENE);
  return there;
}

// One second unmeasured (the first frame is drawn whole), then SECONDS measured, with `during`
// started just before them.
template <class Fn>
void measure(benchmark::State& state, Fn&& during) {
  Game& g = game();
  state.SetLabel(g.window->outputName());
  g.play(1);
  platform::Window::Stats before{}, after{};
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    before = g.window->stats();
    double c0 = cpuSeconds(), w0 = wallSeconds();
    during();
    g.play(SECONDS);
    cpu = cpuSeconds() - c0;
    wall = wallSeconds() - w0;
    after = g.window->stats();
  }
  state.counters["core_pct"] = 100 * cpu / wall;
  state.counters["wakes_per_s"] = double(after.wakes - before.wakes) / wall;
  state.counters["draws_per_s"] = double(after.draws - before.draws) / wall;
  state.counters["events_per_s"] = double(after.events - before.events) / wall;
  state.counters["draw_pct"] = 100 * (after.drawSeconds - before.drawSeconds) / wall;
  state.counters["rss_mb"] = residentMb();
}

bool ready(benchmark::State& state, bool there) {
  if (!there) state.SkipWithError(game().failure.c_str());
  return there;
}

void BM_WindowTitle(benchmark::State& state) {
  if (ready(state, onTitle())) measure(state, [] {});
}
void BM_WindowMap(benchmark::State& state) {
  if (ready(state, onMap())) measure(state, [] {});
}
void BM_WindowScene(benchmark::State& state) {
  if (ready(state, inScene())) measure(state, [] {});
}

// The first item of the strip held by the display's pointer and swept to (400, 200) and back every
// two seconds at 60 moves a second, then let go on its slot; xdotool is a process of its own, so
// its work is not counted.
void BM_WindowDrag(benchmark::State& state) {
  if (!ready(state, inScene())) return;
  Game& g = game();
  std::string why;
  platform::DisplayPtr item = g.session->find("item:1", why);
  if (!item) {
    state.SkipWithError(why.c_str());
    return;
  }
  const platform::Rect b = item->bounds();
  const platform::Point from{b.x + b.w / 2, b.y + b.h / 2};
  auto screen = [&](double x, double y) {
    platform::Point p = g.window->stageToScreen(x, y);
    return std::vector<std::string>{std::to_string(std::lround(p.x)), std::to_string(std::lround(p.y))};
  };
  std::vector<std::string> args{"xdotool", "mousemove"};
  auto add = [&](std::vector<std::string> more) { args.insert(args.end(), more.begin(), more.end()); };
  add(screen(from.x, from.y));
  add({"mousedown", "1"});
  const int moves = int(SECONDS * 60);
  for (int m = 1; m <= moves; ++m) {
    double t = double(m % 120) / 120;  // back and forth over two seconds
    double s = t < 0.5 ? t * 2 : 2 - t * 2;
    add({"sleep", "0.0167", "mousemove"});
    add(screen(from.x + (400 - from.x) * s, from.y + (200 - from.y) * s));
  }
  add({"mousemove"});
  add(screen(from.x, from.y));
  add({"mouseup", "1"});
  pid_t pid = 0;
  measure(state, [&] {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) pid = 0;
  });
  if (pid == 0) {
    state.SkipWithError("cannot start xdotool");
    return;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("xdotool failed");
  g.play(0.5);  // the drop lands
}

BENCHMARK(BM_WindowTitle)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WindowMap)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WindowScene)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WindowDrag)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
