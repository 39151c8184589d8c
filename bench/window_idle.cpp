// What the window costs per second of play: the loop of the window (advance the game one frame,
// digest the draw list, draw only when it changed, at 30 frames a second at most) on the level
// hub standing still and on the hub with something moving every frame, beside the old loop that
// drew the whole stage every 16 ms. One iteration is one second of play, so its CPU time in
// seconds is the fraction of a core the screen keeps busy (counter `core_time_per_s`). Drawing
// here is the software renderer of headless runs; a window may draw on the graphics card instead.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/testkit/session.h"
#include "platform/core/clip.h"
#include "platform/core/draw_walk.h"
#include "platform/core/log.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/stage_renderer.h"

namespace {

struct Hub {
  std::unique_ptr<app::Session> session;
  platform::OffscreenStage out;
  std::shared_ptr<platform::Shape> mover;
  bool onHub = false;

  Hub() {
    platform::log::setQuiet(true);
    app::SessionOptions o;
    o.packagesDir = std::string(VELLORAN_SOURCE_DIR) + "/packages";
    // Offline: the figures must not depend on a server that happens to listen on the storage port.
    o.online = false;
    o.seed = 1;
    session = std::make_unique<app::Session>(std::move(o));
    if (!session->boot()) return;
    session->advanceMs(20000);  // logo and start-up chain to the title
    for (int i = 0; i < 2 && session->runtime().stage().numChildren() > 0; ++i) {
      if (!session->tap("Titlecontinue")) break;
      session->advanceMs(500);
    }
    std::string why;
    platform::DisplayPtr root = session->find(".", why);
    onHub = root && root->asClip() && root->asClip()->currentLabel() == "Levels";
    platform::ShapeDef d;
    d.w = d.h = 30;
    d.fill = 0xE0C040;
    mover = platform::Shape::create(d);
    mover->setVisible(false);
    session->runtime().stage().addChild(mover);
  }
};

Hub& hub() {
  static Hub h;
  return h;
}

// One second of the window loop: 30 steps of one game frame each.
void pacedSecond(Hub& h, platform::FramePacer& pacer, int64_t& clockMs, bool busy, int& drawn) {
  for (int step = 0; step < 30; ++step) {
    clockMs += platform::FramePacer::FRAME_MS;
    h.session->runtime().advance(platform::FramePacer::FRAME_MS * 1000);
    if (busy) h.mover->setX(double((clockMs / platform::FramePacer::FRAME_MS) % 700));
    if (pacer.shouldDraw(clockMs, platform::drawFingerprint(h.session->runtime().stage()), false)) {
      h.out.render(h.session->runtime().stage());
      ++drawn;
    }
  }
}

void run(benchmark::State& state, bool busy) {
  Hub& h = hub();
  if (!h.out.ok() || !h.onHub) {
    state.SkipWithError(h.onHub ? "no drawing surface" : "the game did not reach the hub");
    return;
  }
  h.mover->setVisible(busy);
  platform::FramePacer pacer;
  int64_t clockMs = 0;
  int drawn = 0, seconds = 0;
  for (auto _ : state) {
    pacedSecond(h, pacer, clockMs, busy, drawn);
    ++seconds;
  }
  state.counters["draws_per_s"] = double(drawn) / seconds;
  state.counters["core_time_per_s"] =
      benchmark::Counter(double(seconds), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_StaticHub(benchmark::State& state) {
  run(state, false);
}
void BM_BusyHub(benchmark::State& state) {
  run(state, true);
}

// The former loop: the whole stage drawn every 16 ms, changed or not (about 63 a second).
void BM_StaticHubDrawnEveryLoop(benchmark::State& state) {
  Hub& h = hub();
  if (!h.out.ok() || !h.onHub) {
    state.SkipWithError(h.onHub ? "no drawing surface" : "the game did not reach the hub");
    return;
  }
  h.mover->setVisible(false);
  int seconds = 0;
  for (auto _ : state) {
    for (int step = 0; step < 63; ++step) {
      h.session->runtime().advance(16000);
      h.out.render(h.session->runtime().stage());
    }
    ++seconds;
  }
  state.counters["draws_per_s"] = 63;
  state.counters["core_time_per_s"] =
      benchmark::Counter(double(seconds), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_StaticHub)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BusyHub)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StaticHubDrawnEveryLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
