// Atomic save of a typical level record (~300 keys) into a temporary folder: encode, write the
// .tmp file, fsync, keep the previous generation, write the digest (fsync, rename, fsync the
// folder), rename, fsync the folder. Then what a level's frame adds to it: the check of a
// record play did not change, and a frame after a solve (one flag changed, one write).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/level_save.h"
#include "platform/core/log.h"
#include "platform/storage/storage.h"

namespace {
using namespace platform::amf;

ObjectPtr levelRecord() {
  auto rec = Object::make();
  rec->set("saved", "saved");
  rec->set("labelname", "zoom23");
  rec->set("timeCount", 1280);
  for (int k = 1; k <= 37; ++k)
    rec->set(std::string("inven") + std::to_string(k),
             Array::make({true, true, k, std::string("i") + std::to_string(k)}));
  for (int k = 1; rec->size() < 300; ++k) {
    rec->set(std::string("obj_taken") + std::to_string(k), k % 3 == 0);
    rec->set(std::string("puzzlesolved") + std::to_string(k), k % 2 == 0);
  }
  rec->set("trapcount", "10");
  return rec;
}

void BM_AtomicSaveLevelRecord(benchmark::State& state) {
  platform::log::setQuiet(true);
  std::string tmpl = (std::filesystem::temp_directory_path() / "velloran-bench-XXXXXX").string();
  std::filesystem::path dir = ::mkdtemp(tmpl.data());
  platform::Storage storage(dir);
  Value rec = levelRecord();
  for (auto _ : state) {
    if (!storage.write("veskel12.conf", rec)) state.SkipWithError("write failed");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(dir / "veskel12.conf"));
  state.counters["keys"] = static_cast<double>(rec.object()->size());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AtomicSaveLevelRecord)->UseRealTime()->Unit(benchmark::kMicrosecond);

struct LevelFrames {
  std::filesystem::path dir;
  std::unique_ptr<platform::Storage> storage;
  engine::LevelSave save;
  LevelFrames() {
    platform::log::setQuiet(true);
    std::string tmpl = (std::filesystem::temp_directory_path() / "velloran-bench-XXXXXX").string();
    dir = ::mkdtemp(tmpl.data());
    storage = std::make_unique<platform::Storage>(dir);
    save.open(storage.get(), 12);
    auto rec = levelRecord();
    for (const auto& [key, value] : rec->members().entries()) save.data().set(key, value);
    save.saveData();
  }
  ~LevelFrames() { std::filesystem::remove_all(dir); }
};

void BM_LevelFrameUnchanged(benchmark::State& state) {
  LevelFrames f;
  for (auto _ : state) benchmark::DoNotOptimize(f.save.saveIfChanged());
}
BENCHMARK(BM_LevelFrameUnchanged)->Unit(benchmark::kNanosecond);

void BM_LevelFrameAfterASolve(benchmark::State& state) {
  LevelFrames f;
  bool solved = false;
  for (auto _ : state) {
    solved = !solved;
    f.save.set("puzzlesolved7", solved);
    if (!f.save.saveIfChanged()) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_LevelFrameAfterASolve)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
