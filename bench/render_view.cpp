// Drawing cost of the art on the software path (the headless renderer the screenshots use, which is
// also what a window gets without a graphics card): every label of every shipped level drawn from
// scratch, against the floor (one full-stage rectangle) and a plain memory fill of the same pixels,
// all measured in the same run.
//
// BM_EveryView: each view is drawn four times from scratch, after one tick of the clock each time.
// As each level loads, its views are prepared first (untimed), as the window prepares them: the
// first draw (`cold_*`) has what that and the views before it left, the best of the other three
// reuses what the first kept too (`slowest_ms`, `p95_ms`). The
// whole list is drawn in three passes, each on a new output (nothing kept, the fonts opened anew),
// and each view's figures are its best of the three, so that the machine's other work does not
// decide the slowest. Ratios: `*_x_floor` to the floor, `*_x_fill` to the memory fill, measured
// once per run (BM_MemoryFill prints the same figure). After the figures it prints the ten slowest
// views, later and first draws, with what each frame was made of, so that art that grows is seen
// (on stderr, so that stdout holds the figures alone: --benchmark_format=json stays JSON).
//
// BM_PictureDecode/BM_PictureDraw: an 800 x 480 background a package carries (JPEG, or PNG as a
// layer with alpha would be): decoding it into a texture, and drawing it from scratch over the
// whole stage (at its size, faded, and stretched from a fifth of it), against the floor.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/base64.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/package/package_reader.h"
#include "platform/sdl/png_writer.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/sdl/view_catalog.h"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr int64_t TICK_US = 1000000 / 30;
constexpr int PASSES = 3;

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

struct Floor {
  Runtime rt;
  Floor() {
    ShapeDef full;
    full.w = Stage::WIDTH;
    full.h = Stage::HEIGHT;
    full.fill = 0x6B6152;
    rt.stage().addChild(Shape::create(full));
  }
};

// One full redraw of the floor, best of `frames`.
double floorMs(OffscreenStage& out, Floor& floor, int frames) {
  double best = 1e9;
  for (int i = 0; i < frames; ++i) {
    out.invalidate();
    auto t = Clock::now();
    out.render(floor.rt.stage());
    best = std::min(best, msSince(t));
  }
  return best;
}

// Writing every pixel of the stage once: the best of many fills of one buffer, after a first fill
// that faults its pages in. Measured once per run (the first call), so that every ratio the run
// prints, and BM_MemoryFill's own figure, divide by the same fill. The fills come in bursts spread
// over half a second: on this shared machine a core's store rate halves while other work shares
// it (a buffer that sits in the second-level cache halves alike, at a steady clock), and one
// burst of ten milliseconds caught either rate, where the views' figures are each the best of
// passes over many seconds.
double memoryFillMs() {
  static const double best = [] {
    std::vector<uint32_t> pixels(size_t(Stage::WIDTH * Stage::HEIGHT));
    std::fill(pixels.begin(), pixels.end(), 0xFF6B6152u);
    double b = 1e9;
    for (int burst = 0; burst < 40; ++burst) {
      for (int i = 0; i < 25; ++i) {
        auto t = Clock::now();
        std::fill(pixels.begin(), pixels.end(), 0xFF6B6152u + uint32_t(i));
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
        b = std::min(b, msSince(t));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return b;
  }();
  return best;
}

void BM_Floor(benchmark::State& state) {
  OffscreenStage out;
  Floor floor;
  for (auto _ : state) {
    out.invalidate();
    out.render(floor.rt.stage());
  }
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);

// The run's one memory fill (memoryFillMs), as its time.
void BM_MemoryFill(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(memoryFillMs() / 1000);
  state.counters["fill_ms"] = memoryFillMs();
}
BENCHMARK(BM_MemoryFill)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1);

// The ten views of `ms` that took longest, each with its time, its ratio to the fill and its
// primitives (all, from a picture, opaque shapes).
void printSlowest(const char* what, const std::vector<double>& ms, double fillT,
                  const std::vector<size_t>& shown, const std::vector<StageRenderer::Primitives>& made,
                  const ViewCatalog& views) {
  std::vector<size_t> order(ms.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = k;
  const size_t n = std::min<size_t>(10, order.size());
  std::partial_sort(order.begin(), order.begin() + long(n), order.end(),
                    [&](size_t a, size_t b) { return ms[a] > ms[b]; });
  std::fprintf(stderr, "ten slowest views, %s:\n  %-34s %8s %7s %11s %9s %7s\n", what, "view", "ms", "x fill",
               "primitives", "pictures", "opaque");
  for (size_t r = 0; r < n; ++r) {
    const size_t k = order[r];
    std::fprintf(stderr, "  %-34s %8.3f %7.1f %11zu %9zu %7zu\n", views.name(shown[k]).c_str(), ms[k],
                 ms[k] / fillT, made[k].all, made[k].pictures, made[k].opaque);
  }
  std::fflush(stderr);
}

void BM_EveryView(benchmark::State& state) {
  log::setQuiet(true);
  ViewCatalog views(VELLORAN_SOURCE_DIR "/packages");
  if (!OffscreenStage().ok() || views.size() == 0) {
    state.SkipWithError("no drawing surface or no level view");
    return;
  }
  // Per view shown: its best first draw and its best later draw over the passes.
  std::vector<double> warm, cold;
  std::vector<size_t> shown;                    // the view each entry measured
  std::vector<StageRenderer::Primitives> made;  // what its frame was made of
  for (auto _ : state) {
    warm.clear();
    cold.clear();
    shown.clear();
    made.clear();
    for (int pass = 0; pass < PASSES; ++pass) {
      OffscreenStage out;  // nothing kept, the fonts opened anew
      size_t entry = 0;
      for (size_t i = 0; i < views.size(); ++i) {
        // A level's views are prepared when it loads, as the window does (untimed: the level
        // is loading, nobody waits on a frame).
        if (i == 0 || views.levelOf(i) != views.levelOf(i - 1))
          for (size_t j = i; j < views.size() && views.levelOf(j) == views.levelOf(i); ++j)
            if (views.show(j))
              out.renderer().prepare(views.runtime().stage(), out.surface()->w, out.surface()->h);
        if (!views.show(i)) continue;
        double t[2] = {0, 1e9};
        for (int k = 0; k < 4; ++k) {
          out.invalidate();
          auto start = Clock::now();
          views.runtime().advance(TICK_US);
          out.render(views.runtime().stage());
          double ms = msSince(start);
          if (k == 0)
            t[0] = ms;
          else
            t[1] = std::min(t[1], ms);
        }
        if (pass == 0) {
          cold.push_back(t[0]);
          warm.push_back(t[1]);
          shown.push_back(i);
          made.push_back(out.renderer().lastPrimitives());
        } else if (entry < shown.size() && shown[entry] == i) {
          cold[entry] = std::min(cold[entry], t[0]);
          warm[entry] = std::min(warm[entry], t[1]);
        }
        ++entry;
      }
    }
  }
  size_t slowest = 0, slowestCold = 0;
  for (size_t k = 0; k < warm.size(); ++k) {
    if (warm[k] > warm[slowest]) slowest = k;
    if (cold[k] > cold[slowestCold]) slowestCold = k;
  }
  OffscreenStage out;
  if (warm.empty()) {
    state.SkipWithError("no view could be shown");
    return;
  }
  Floor floor;
  double floorT = floorMs(out, floor, 50), fillT = memoryFillMs();
  std::vector<double> sorted = warm;
  std::sort(sorted.begin(), sorted.end());
  double p95 = sorted[std::min(sorted.size() - 1, size_t(double(sorted.size()) * 0.95))];
  double worst = warm[slowest];
  state.counters["views"] = double(warm.size());
  state.counters["slowest_ms"] = worst;
  state.counters["p95_ms"] = p95;
  state.counters["floor_ms"] = floorT;
  state.counters["fill_ms"] = fillT;
  state.counters["slowest_x_floor"] = worst / floorT;
  state.counters["slowest_x_fill"] = worst / fillT;
  state.counters["p95_x_floor"] = p95 / floorT;
  state.counters["p95_x_fill"] = p95 / fillT;
  state.counters["floor_x_fill"] = floorT / fillT;
  const double coldWorst = cold[slowestCold];
  state.counters["cold_slowest_ms"] = coldWorst;
  state.counters["cold_slowest_x_floor"] = coldWorst / floorT;
  state.counters["cold_slowest_x_fill"] = coldWorst / fillT;
  std::vector<double> coldSorted = cold;
  std::sort(coldSorted.begin(), coldSorted.end());
  state.counters["cold_p95_ms"] =
      coldSorted[std::min(coldSorted.size() - 1, size_t(double(coldSorted.size()) * 0.95))];
  state.SetLabel("slowest " + views.name(shown[slowest]) + ", cold " + views.name(shown[slowestCold]));
  printSlowest("later draws", warm, fillT, shown, made, views);
  printSlowest("first draws", cold, fillT, shown, made, views);
}
BENCHMARK(BM_EveryView)->Unit(benchmark::kMillisecond)->Iterations(1);

// One busy view (level 23's main5 unless VELLORAN_BENCH_VIEW names another as the list above
// prints it, "level16/Cryptwork16.pkg zoom66"), drawn again and again from scratch with what the
// first draw kept: a steady figure of one frame, to profile against.
void BM_BusiestView(benchmark::State& state) {
  log::setQuiet(true);
  const char* asked = std::getenv("VELLORAN_BENCH_VIEW");
  const std::string name = asked ? asked : "level23/Cryptwork23.pkg main5";
  ViewCatalog views(VELLORAN_SOURCE_DIR "/packages", name.substr(0, name.find('/')));
  size_t at = SIZE_MAX;
  for (size_t i = 0; i < views.size(); ++i)
    if (views.name(i) == name) at = i;
  OffscreenStage out;
  if (!out.ok() || at == SIZE_MAX || !views.show(at)) {
    state.SkipWithError(("no drawing surface or no view " + name).c_str());
    return;
  }
  out.render(views.runtime().stage());
  double best = 1e9;
  for (auto _ : state) {
    out.invalidate();
    auto t = Clock::now();
    out.render(views.runtime().stage());
    best = std::min(best, msSince(t));
  }
  state.counters["best_ms"] = best;
  state.counters["best_x_fill"] = best / memoryFillMs();
}
BENCHMARK(BM_BusiestView)->Unit(benchmark::kMicrosecond);

// A painted-looking w x h picture (smooth colour with fine detail, so that it compresses as art
// does), encoded as JPEG or PNG.
std::string paintedPicture(int w, int h, bool jpeg, int seed = 0) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return "";
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t r = uint32_t(x * 255 / w), g = uint32_t(y * 255 / h),
                     b = uint32_t((x ^ y ^ seed) & 0xFF);
      static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = 0xFF000000u | r << 16 | g << 8 | b;
    }
  std::string out = encodePicture(s, jpeg);
  SDL_FreeSurface(s);
  return out;
}

// A package showing picture Back (w x h, drawn over the stage at `opacity`).
PackagePtr backgroundPackage(int w, int h, bool jpeg, double opacity, int seed = 0) {
  std::string text =
      "package Hall root=Top\nsymbol Top\n  shape back picture picture=Back w=800 h=480 opacity=" +
      std::to_string(opacity) + "\npicture Back " + (jpeg ? "jpeg" : "png") + "\n";
  const std::string data = base64Encode(paintedPicture(w, h, jpeg, seed));
  for (size_t at = 0; at < data.size(); at += 76) text += "  " + data.substr(at, 76) + "\n";
  return parsePackage(text).package;
}

// Decoding: two packages of the same names and other bytes in turn, so that each is decoded anew.
void BM_PictureDecode(benchmark::State& state) {
  const bool jpeg = state.range(0) != 0;
  PackagePtr a = backgroundPackage(800, 480, jpeg, 1, 0), b = backgroundPackage(800, 480, jpeg, 1, 1);
  OffscreenStage out;
  if (!out.ok() || !a || !b) {
    state.SkipWithError("no drawing surface or no picture");
    return;
  }
  double best = 1e9;
  bool which = false;
  for (auto _ : state) {
    which = !which;
    auto t = Clock::now();
    if (out.renderer().preparePictures(which ? *a : *b) != 1)
      state.SkipWithError("the picture did not decode");
    best = std::min(best, msSince(t));
  }
  state.counters["best_ms"] = best;
  state.counters["bytes"] = double(a->picture("Back")->bytes->size());
}
BENCHMARK(BM_PictureDecode)->Arg(1)->Arg(0)->ArgNames({"jpeg"})->Unit(benchmark::kMillisecond);

// Drawing from scratch, its pictures kept: arg 0 the background at its size, 1 faded to half,
// 2 stretched from 160 x 96.
void BM_PictureDraw(benchmark::State& state) {
  const int kind = int(state.range(0));
  PackagePtr pkg = kind == 2 ? backgroundPackage(160, 96, true, 1)
                             : backgroundPackage(800, 480, true, kind == 1 ? 0.5 : 1);
  OffscreenStage out;
  if (!out.ok() || !pkg) {
    state.SkipWithError("no drawing surface or no picture");
    return;
  }
  Runtime rt;
  rt.stage().addChild(rt.createDomain(pkg)->instantiateRoot());
  out.render(rt.stage());
  Floor floor;
  const double floorT = floorMs(out, floor, 50);
  double best = 1e9;
  for (auto _ : state) {
    out.invalidate();
    auto t = Clock::now();
    out.render(rt.stage());
    best = std::min(best, msSince(t));
  }
  state.counters["best_ms"] = best;
  state.counters["floor_ms"] = floorT;
  state.counters["best_x_floor"] = best / floorT;
  state.counters["best_x_fill"] = best / memoryFillMs();
}
BENCHMARK(BM_PictureDraw)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"kind"})->Unit(benchmark::kMicrosecond);

}  // namespace
