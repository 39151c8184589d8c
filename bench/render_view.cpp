// Drawing cost of the art: the busiest shipped view (the level view that shows the most objects,
// in the shared style) against the floor, one full-stage rectangle, both through the headless
// renderer the screenshots use. BM_BusiestView reports its cost as a multiple of the floor.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/core/clip.h"
#include "platform/core/domain.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/package/package_reader.h"
#include "platform/sdl/stage_renderer.h"

namespace {

using namespace platform;

int countVisible(const DisplayObject& o) {
  if (!o.visible()) return 0;
  int n = 1;
  if (auto* c = o.asContainer())
    for (auto& ch : c->children()) n += countVisible(*ch);
  return n;
}

// The level packages with content, each on every label of its timeline; the view with the most
// visible objects stays on the stage.
struct BusiestView {
  Runtime rt;
  DomainPtr app;
  ClipPtr top;
  std::string name;
  int objects = 0;

  BusiestView() {
    log::setQuiet(true);
    auto lib = loadPackageFolder(std::string(VELLORAN_SOURCE_DIR) + "/packages/app");
    if (!lib.ok()) return;
    app = rt.createDomain(lib.package);
    rt.setLibrary(app);
    for (const char* file : {"level01/Cryptwork1.pkg", "level02/Cryptwork2.pkg"}) {
      auto pkg = loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/" + file);
      if (!pkg.ok()) continue;
      ClipPtr root = rt.createDomain(pkg.package)->instantiateRoot();
      if (!root) continue;
      rt.stage().addChild(root);
      auto* gc = dynamic_cast<Clip*>(root->child("gamecontainer").get());
      auto* timeline = gc ? dynamic_cast<Clip*>(gc->child("gameMc").get()) : nullptr;
      if (!timeline) continue;
      std::string best;
      int most = -1;
      for (auto& [label, frame] : timeline->labels()) {
        timeline->goTo(label);
        rt.flushPending();
        int n = countVisible(*root);
        if (n > most) most = n, best = label;
      }
      if (most > objects) {
        if (top) rt.stage().removeChild(top);
        timeline->goTo(best);
        rt.flushPending();
        objects = most;
        name = std::string(file) + " " + best;
        top = root;
      } else {
        rt.stage().removeChild(root);
      }
    }
  }
};

double secondsPerFrame(OffscreenStage& out, const DisplayObject& root, int frames) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) out.render(root);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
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

void BM_Floor(benchmark::State& state) {
  OffscreenStage out;
  out.renderer().setCaptions(false);
  Floor floor;
  for (auto _ : state) out.render(floor.rt.stage());
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);

void BM_BusiestView(benchmark::State& state) {
  OffscreenStage out;
  out.renderer().setCaptions(false);
  BusiestView view;
  if (!view.top) {
    state.SkipWithError("no level view could be built");
    return;
  }
  for (auto _ : state) out.render(view.rt.stage());
  Floor floor;
  double art = secondsPerFrame(out, view.rt.stage(), 50), plain = secondsPerFrame(out, floor.rt.stage(), 50);
  state.counters["objects"] = view.objects;
  state.counters["x_floor"] = art / plain;
  state.SetLabel(view.name);
}
BENCHMARK(BM_BusiestView)->Unit(benchmark::kMicrosecond);

}  // namespace
