// Frame tick and tap hit test on a busy stage of about 2,000 display objects.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace {

using namespace platform;

// 400 playing 10-frame clips with 4 painted shapes each: 2,000 objects under the root.
std::shared_ptr<const PackageDef> busyPackage() {
  // Assembles the definitions directly in memory, so no package text is parsed. The symbol names
  // tie it together: the placements refer to "Cell" and rootSymbol to "Root", matching the map
  // keys.
  auto pkg = std::make_shared<PackageDef>();
  pkg->name = "Busy";
  SymbolDef cell;
  cell.name = "Cell";
  cell.totalFrames = 10;
  for (int i = 0; i < 4; ++i) {
    PlacementDef p;
    p.kind = PlacementDef::Kind::Shape;
    p.shape.w = 8;
    p.shape.h = 8;
    // The four 8-unit squares form a two by two grid with a step of 9, so a cell spans 17 units;
    // square 3 sits at (9, 9).
    p.x = (i % 2) * 9;
    p.y = (i / 2) * 9;
    p.firstFrame = 1;
    p.lastFrame = 10;
    KeyframeDef k;
    k.frame = 5;
    k.alpha = 0.5;
    p.keyframes.push_back(k);
    cell.placements.push_back(p);
  }
  pkg->symbols["Cell"] = cell;
  SymbolDef root;
  root.name = "Root";
  for (int i = 0; i < 400; ++i) {
    PlacementDef p;
    p.kind = PlacementDef::Kind::Symbol;
    p.symbol = "Cell";
    char name[16];
    std::snprintf(name, sizeof name, "c%d", i);
    p.name = std::string(name);
    // Forty cells to a row and ten rows, 20 units apart, fill about 800 by 200. Cell 399 lands at
    // (780, 180).
    p.x = (i % 40) * 20;
    p.y = (i / 40) * 20;
    root.placements.push_back(p);
  }
  pkg->symbols["Root"] = root;
  pkg->rootSymbol = "Root";
  return pkg;
}

struct BusyStage {
  Runtime rt;
  ClipPtr root;
  // The root is instantiated before the tweens are added, because they pick their targets from its
  // first 20 children.
  BusyStage() {
    log::setQuiet(true);
    auto domain = rt.createDomain(busyPackage());
    root = domain->instantiateRoot();
    rt.stage().addChild(root);
    // Something per frame as well: a few tweens and a per-frame listener.
    for (int i = 0; i < 20; ++i) rt.to(nullptr, root->childAt(i), 1000.0, {{TweenProp::X, 500}});
    rt.onEnterFrame(nullptr, [] {});
  }
};

void BM_FrameTick(benchmark::State& state) {
  BusyStage s;
  for (auto _ : state) s.rt.advanceFrames(1);
  // Written by hand as 400 cells plus 1,600 squares, without the root; it does not follow changes
  // to busyPackage.
  state.counters["objects"] = 2000;
}
BENCHMARK(BM_FrameTick)->Unit(benchmark::kMicrosecond);

void BM_TapHitTest(benchmark::State& state) {
  BusyStage s;
  int i = 0;
  for (auto _ : state) {
    // The multipliers scatter the points over the area the cells cover, repeating after 800 steps.
    // Both hits and misses occur: step 5 gives (185, 65), inside a square, and step 7 gives (259,
    // 171), in a gap between cells.
    double x = (i * 37) % 800, y = (i * 53) % 200;
    benchmark::DoNotOptimize(s.rt.input().hitTargetAt(x, y));
    ++i;
  }
}
BENCHMARK(BM_TapHitTest)->Unit(benchmark::kMicrosecond);

void BM_TapPressRelease(benchmark::State& state) {
  BusyStage s;
  int clicks = 0;
  s.root->on("click", "count", [&](Event&) { ++clicks; });
  int i = 0;
  for (auto _ : state) {
    double x = (i * 37) % 800, y = (i * 53) % 200;
    // Press and release share one point, and no frame is advanced between them.
    s.rt.input().pointerDown(x, y);
    s.rt.input().pointerUp(x, y);
    ++i;
  }
  benchmark::DoNotOptimize(clicks);
}
BENCHMARK(BM_TapPressRelease)->Unit(benchmark::kMicrosecond);

}  // namespace
