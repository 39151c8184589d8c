// SHA-256 verification of a 1 MiB level package, the check every downloaded package passes
// before it is parsed. Compare with `sha256sum` on the same bytes (written to
// VELLORAN_BINARY_DIR/bench-package-1mib.bin).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/net/digest.h"

namespace {

std::string packageBytes() {
  std::string s(1 << 20, '\0');
  uint32_t x = 2463534242u;
  for (auto& c : s) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = char(x);
  }
  return s;
}

void BM_VerifyPackageDigest(benchmark::State& state) {
  static const std::string bytes = [] {
    std::string b = packageBytes();
    std::ofstream(std::string(VELLORAN_BINARY_DIR) + "/bench-package-1mib.bin", std::ios::binary) << b;
    return b;
  }();
  const std::string expected = platform::sha256Hex(bytes);
  for (auto _ : state) {
    bool ok = platform::verifyDigest(bytes, expected);
    benchmark::DoNotOptimize(ok);
    if (!ok) state.SkipWithError("digest mismatch");
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_VerifyPackageDigest)->Unit(benchmark::kMicrosecond);

}  // namespace
