// AMF 3 encode and decode of a large record (2,000 keys of the shapes the game stores).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/storage/amf3.h"

namespace {
using namespace platform::amf;

// The remainder of i by 5 picks the value's type, so the 2,000 keys split into 400 each of
// booleans, integers, doubles, strings and four-element arrays. Key 9 takes the default case and
// holds {true, true, 9, "i9"}.
ObjectPtr bigRecord() {
  auto rec = Object::make();
  for (int i = 0; i < 2000; ++i) {
    std::string key = std::string("key_") + std::to_string(i);
    switch (i % 5) {
      case 0:
        rec->set(key, i % 2 == 0);
        break;
      case 1:
        rec->set(key, i * 37);
        break;
      case 2:
        // The sum is too large for a 32-bit int, hence the double literal; it stays exact because
        // it is below 2^53.
        rec->set(key, 1767225600123.0 + i);
        break;
      case 3:
        rec->set(key, std::string("zoom") + std::to_string(i % 64));
        break;
      default:
        rec->set(key, Array::make({true, true, i % 40, std::string("i") + std::to_string(i % 40)}));
        break;
    }
  }
  return rec;
}

void BM_Encode2000Keys(benchmark::State& state) {
  Value rec = bigRecord();
  std::size_t bytes = 0;
  for (auto _ : state) {
    EncodeResult e = encode(rec);
    // The record does not change between iterations, so the last size can be multiplied by the
    // iteration count below.
    bytes = e.bytes.size();
    benchmark::DoNotOptimize(e.bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Encode2000Keys);

void BM_Decode2000Keys(benchmark::State& state) {
  // Encoded once ahead of the loop, so that only decoding is timed.
  const auto bytes = encode(bigRecord()).bytes;
  for (auto _ : state) {
    DecodeResult d = decode(bytes);
    if (!d.ok()) state.SkipWithError(d.error.c_str());
    benchmark::DoNotOptimize(d.value);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Decode2000Keys);

}  // namespace
