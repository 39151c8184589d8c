// What the window costs per second of play, in the loop of the window (advance the game one frame,
// digest the draw list, draw only when it changed, at 30 frames a second at most): the title, a
// scene of level 1 where only the play bar's clock moves, and an item of the strip dragged across
// that scene at 60 pointer moves a second. One iteration is one second of play; `core_pct` is the
// CPU time it took as a share of that second, which is the share of a core the window keeps busy
// (the loop sleeps the rest); `draws_per_s` counts the frames drawn. The BM_Headless* runs draw
// with the software renderer of headless runs, the path a window takes without a graphics card;
// the BM_Window* runs, when there is a display (`./run bench` starts a virtual one when it can),
// draw into a real window and present each frame, as the game's window does, through the output
// the game's window would choose here (the label names it: "surface" where GL would run on the
// CPU, else the renderer's name); the title is left out there: nothing on it moves. `rss_mb` is the process's
// resident memory.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/testkit/session.h"
#include "app/testkit/walkthrough.h"
#include "platform/core/draw_walk.h"
#include "platform/core/log.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/sdl/window.h"

namespace {

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Resident memory of the process (the game, a level hosted, and the benchmark's own share).
double residentMb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

constexpr const char* TO_TITLE = "wait-until . label Title within 20000\n";
// Into level 1's first scene, with the first item picked up, so the strip holds one.
constexpr const char* TO_SCENE =
    "tap Titlecontinue\ntap langPicker.l1\ntap Titlecontinue\nexpect . label Levels\n"
    "include level01/enter.walk\ntap game1.gameMc.btnPlay\ntap game1.gameMc.backbtn\nsettle\n"
    "expect game1.gameMc label main1\ntap game1.gameMc.zoom1\ntap game1.gameMc.obj1\nsettle\n"
    "tap game1.gameMc.downbtn2\nsettle\n";

// A window drawn the way the game's window draws (its output chosen the same way), when a display
// is there.
struct OnScreen {
  OnScreen(const OnScreen&) = delete;
  OnScreen& operator=(const OnScreen&) = delete;
  SDL_Window* window = nullptr;
  std::unique_ptr<platform::WindowOutput> output;

  OnScreen() {
    if (!std::getenv("DISPLAY") || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 800, 480, 0);
    if (!window) return;
    std::string why;
    output = platform::WindowOutput::create(window, why);
  }
  ~OnScreen() {
    output.reset();
    if (window) SDL_DestroyWindow(window);
  }
  void draw(const platform::DisplayObject& root) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    output->draw(root);
    output->present(false);
  }
};

struct Game {
  std::unique_ptr<app::Session> session;
  platform::OffscreenStage out;
  OnScreen* screen = nullptr;  // set: frames go to the window instead
  platform::FramePacer pacer;
  int64_t clockMs = 0;
  std::string failure;

  Game() {
    platform::log::setQuiet(true);
    app::SessionOptions o;
    o.packagesDir = std::string(VELLORAN_SOURCE_DIR) + "/packages";
    // Offline: the figures must not depend on a server that happens to listen on the storage port.
    o.online = false;
    o.seed = 1;
    session = std::make_unique<app::Session>(std::move(o));
    if (!session->boot()) failure = "the game did not start";
  }
  bool script(const char* text) {
    if (!failure.empty()) return false;
    app::Walkthrough w(*session);
    app::Outcome r = w.runText(text, "<bench>", std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs");
    if (!r) failure = r.message;
    return bool(r);
  }
  // One game frame of the window loop; `beforeDraw` stands for the events of that frame.
  template <class Fn>
  void frame(int& drawn, Fn&& beforeDraw) {
    clockMs += platform::FramePacer::FRAME_MS;
    beforeDraw();
    session->runtime().advance(platform::FramePacer::FRAME_MS * 1000);
    if (pacer.shouldDraw(clockMs, platform::drawFingerprint(session->runtime().stage()), false)) {
      if (screen)
        screen->draw(session->runtime().stage());
      else
        out.render(session->runtime().stage());
      ++drawn;
    }
  }
};

Game& game() {
  static Game g;
  return g;
}

template <class Fn>
void measure(benchmark::State& state, Fn&& events) {
  Game& g = game();
  int drawn = 0, seconds = 0;
  double cpu = 0;
  for (auto _ : state) {
    double start = cpuSeconds();
    for (int f = 0; f < 30; ++f) g.frame(drawn, [&] { events(f); });
    cpu += cpuSeconds() - start;
    ++seconds;
  }
  state.counters["draws_per_s"] = double(drawn) / seconds;
  state.counters["core_pct"] = 100 * cpu / seconds;
  state.counters["rss_mb"] = residentMb();
}

OnScreen* onScreen() {
  static OnScreen s;
  return s.output ? &s : nullptr;
}

// Each case on both outputs; `window` false = headless.
bool useOutput(benchmark::State& state, bool window) {
  Game& g = game();
  g.screen = nullptr;
  g.pacer = platform::FramePacer();  // a new output starts with a frame drawn from scratch
  if (!window) return true;
  OnScreen* s = onScreen();
  if (!s) {
    state.SkipWithError("no display");
    return false;
  }
  g.screen = s;
  state.SetLabel(s->output->name());
  return true;
}

// Each script runs once: the cases run in the order registered, title first.
bool onTitle() {
  static bool there = game().script(TO_TITLE);
  return there;
}
bool inScene() {
  static bool there = onTitle() && game().script(TO_SCENE);
  return there;
}

void title(benchmark::State& state, bool window) {
  bool there = onTitle();
  if (!there) {
    state.SkipWithError(game().failure.c_str());
    return;
  }
  if (useOutput(state, window)) measure(state, [](int) {});
}

void sceneClockOnly(benchmark::State& state, bool window) {
  bool there = inScene();
  if (!there) {
    state.SkipWithError(game().failure.c_str());
    return;
  }
  if (useOutput(state, window)) measure(state, [](int) {});
}

// The first item held and moved at 60 moves a second over the scene (two moves per game frame),
// in a sweep of two seconds; it is let go back on its slot after the run.
void sceneDrag(benchmark::State& state, bool window) {
  bool there = inScene();
  Game& g = game();
  std::string why;
  platform::DisplayPtr item = there ? g.session->find("item:1", why) : nullptr;
  if (!item) {
    state.SkipWithError(there ? why.c_str() : g.failure.c_str());
    return;
  }
  if (!useOutput(state, window)) return;
  platform::Rect b = item->bounds();
  platform::Point from{b.x + b.w / 2, b.y + b.h / 2};
  auto& input = g.session->runtime().input();
  input.pointerDown(from.x, from.y);
  int move = 0;
  measure(state, [&](int) {
    for (int k = 0; k < 2; ++k, ++move) {
      double t = double(move % 120) / 120;  // back and forth over two seconds
      double s = t < 0.5 ? t * 2 : 2 - t * 2;
      input.pointerMove(from.x + (400 - from.x) * s, from.y + (200 - from.y) * s);
    }
  });
  input.pointerMove(from.x, from.y);
  input.pointerUp(from.x, from.y);
}

// The headless cases first: a window's graphics stack stays in memory once opened.
BENCHMARK_CAPTURE(title, Headless, false)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(sceneClockOnly, Headless, false)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(sceneDrag, Headless, false)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(sceneClockOnly, Window, true)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(sceneDrag, Window, true)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
