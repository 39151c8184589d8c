// Parse time of a level-sized package: a generated text of about 5,000 lines.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/log.h"
#include "platform/package/package_reader.h"

namespace {

// Builds the text in three parts while keeping a running line count: small shared symbols, lock
// clips up to two fifths of the target, then timeline views for the rest. For 5,000 it makes 222
// locks and 498 views, 5,004 lines in total.
std::string generatedPackage(int targetLines) {
  std::string t =
      "package Cryptwork99 level=99 root=Root\nsound click tone=880 ms=60\nsound slide tone=520 ms=150\n";
  int lines = 3;
  t += "symbol Wheel frames=10 frametext=number shape=rect w=40 h=50 fill=#C0C0C0\n";
  t += "symbol Caption languages\n";
  lines += 2;
  int lock = 0;
  // Close-up clips with wheels, sockets and a few keyed children.
  while (lines < targetLines * 2 / 5) {
    ++lock;
    t += "symbol Lock" + std::to_string(lock) + " frames=24 labels=a1:2,s1:12 autoplay=no\n";
    t += "  place q1..q4 Wheel x=30 y=50 dx=60\n";
    t += "  shape hit rect x=0 y=0 w=300 h=200 alpha=0\n";
    t += "  sound-at a1 slide\n";
    t += "  frame 12\n";
    t += "    place mc Caption x=20 y=30 hidden\n";
    t += "      key 12 alpha=0.5\n";
    t += "  span a1..24\n";
    t += "    place h1..h3 Wheel x=10 y=150 dx=50 glow=#FFFF00\n";
    // Must equal the number of lines appended above, or the split between locks and views shifts.
    lines += 9;
  }
  t += "symbol Strip\n  place i1..i34 Wheel y=10 x=10 dx=20\n";
  t += "symbol Timeline autoplay=no\n  frame 1\n  frame start\n    button Home_btn x=10 y=10 w=40 h=40\n"
       "    text txtCoins x=700 y=20 \"0\"\n";
  lines += 7;
  int view = 0;
  std::string body;
  // The six lines held back are the span, its child and the two wrapper symbols added after the
  // loop.
  while (lines < targetLines - 6) {
    ++view;
    std::string n = std::to_string(view);
    body += "  frame zoom" + n + "\n";
    body += "    button downbtn2 x=350 y=420 w=100 h=40 label=\"Back\"\n";
    // The remainder plus one stays within 1 to lock, so the view always names a symbol defined
    // above. With 222 locks, view 221 uses Lock222 and view 222 starts again at Lock1.
    body += "    place puz" + n + " Lock" + std::to_string(1 + view % lock) + " x=250 y=150\n";
    body += "    text cap" + n + " x=20 y=440 w=300 size=16 colour=#FFFFFF \"View " + n + "\"\n";
    body += "    shape zone" + n + " rect x=100 y=100 w=60 h=60 alpha=0\n";
    body += "    place obj" + n + " Wheel frame=3 stop hand\n";
    lines += 6;
  }
  t += body;
  // The span ends at the last view's label, so it can only be written once the loop has fixed the
  // number. It also has to precede the next symbol line to stay inside Timeline.
  t += "  span start..zoom" + std::to_string(view) + "\n    place mcContent Strip x=730 y=60\n";
  t += "symbol Container\n  place gameMc Timeline\nsymbol Root\n  place gamecontainer Container\n";
  return t;
}

void BM_ParsePackage5000Lines(benchmark::State& state) {
  platform::log::setQuiet(true);
  const std::string text = generatedPackage(5000);
  // Counts the real newlines, outside the timed loop, so the counter does not depend on the
  // generator's own tally.
  size_t lineCount = 0;
  for (char c : text) lineCount += c == '\n';
  for (auto _ : state) {
    auto r = platform::parsePackage(text);
    if (!r.ok()) {
      state.SkipWithError(r.error.describe().c_str());
      break;
    }
    benchmark::DoNotOptimize(r.package.get());
  }
  state.counters["lines"] = static_cast<double>(lineCount);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParsePackage5000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
