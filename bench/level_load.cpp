// A downloaded level from press to hosted: fetch a 10,000-line level package from the local storage
// server, check its digest, parse it, build its clips and bind a controller to its timeline. The
// baselines are `sha256sum` on the same file, a plain read plus hash of its bytes, and the read alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/host.h"
#include "platform/core/runtime.h"
#include "platform/net/digest.h"
#include "platform/net/http_client.h"
#include "platform/storage/storage.h"
#include "shell/map/level_loader.h"
#include "shell/map/placeholder_level.h"
#include "storage_server.h"

namespace {

namespace fs = std::filesystem;

// bigPackage spells the same number out in its text (Cryptwork10, level=10, Level10), so a change
// here has to be made there too.
constexpr int LEVEL = 10;

// The screens every level has, then views until the file has 10,000 lines.
std::string bigPackage() {
  std::ostringstream o;
  o << "package Cryptwork10 level=10 root=LevelTop\n"
       "sound click tone=900 ms=40\nsound itemcollect tone=660 ms=120\nsound arrowsnd tone=520 ms=80\n"
       "sound slide tone=300 ms=200\nsound bgloop tone=220 ms=2000 volume=0.3\n"
       "symbol Caption languages autoplay=no shape=rect w=160 h=28 fill=#203050\n"
       "symbol LangButton languages autoplay=no shape=rect w=120 h=36 fill=#3060A0\n"
       "symbol MoreGames frames=2 autoplay=no frametext=number shape=rect w=60 h=30 fill=#A05030\n"
       "symbol Holder autoplay=no\n"
       "symbol Item frames=4 autoplay=no frametext=number shape=ellipse w=30 h=30 fill=#30C060\n"
       "symbol Level10 autoplay=no\n"
       "  shape backdrop rect x=0 y=0 w=800 h=480 fill=#102030\n"
       "  frame 1\n  frame add\n  frame start\n"
       "    place btnPlay LangButton x=340 y=300\n    place btnContinue LangButton x=340 y=360\n"
       "    button Home_btn x=10 y=10 w=40 h=40\n    place lumorabtn MoreGames x=700 y=10\n"
       "    text txtCoins x=620 y=14 w=60\n"
       "  frame inst\n    place backbtn LangButton x=340 y=380\n"
       "  frame game\n";
  int lines = 26;
  // Each pass adds one five-line view to Level10. The count starts at 26 and stops at 9,991, which
  // makes 1,993 views. The object name carries k, and its x wraps at 700, so view 701 places
  // obj701 at x=1.
  for (int k = 1; lines < 9990; ++k) {
    o << "  frame main" << k << "\n"
      << "    button toNext x=600 y=200 w=80 h=80 label=\"next\"\n"
      << "    place obj" << k << " Item x=" << (k % 700) << " y=300\n"
      << "    text caption x=20 y=440 w=200 \"view " << k << "\"\n"
      << "    shape spot rect x=300 y=100 w=40 h=40 fill=#806040\n";
    lines += 5;
  }
  // The cong frame still belongs to Level10, so it has to come before the next symbol line. The
  // two wrapper symbols then give the path gamecontainer.gameMc, which the benchmark looks up from
  // the root.
  o << "  frame cong\n    place congUI Holder x=150 y=80\n"
       "symbol GameContainer autoplay=no\n  place gameMc Level10 x=0 y=0\n"
       "symbol LevelTop autoplay=no\n  place gamecontainer GameContainer x=0 y=0\n";
  return o.str();
}

struct Root : engine::ShellRootApi {
  Root(platform::Runtime& rt, platform::Storage& st) : rt_(rt), st_(st) {}
  int totalCoins() const override { return 50; }
  void setTotalCoins(int) override {}
  void updateCoins() override {}
  int paidSerial(const std::string&) const override { return 0; }
  // The steps must still run, at once and unbatched; an empty body like the neighbours' would drop
  // the caller's work.
  void inOneWrite(const std::function<void()>& steps) override { steps(); }
  void setPaidSerial(const std::string&, int) override {}
  std::string languge() const override { return "english"; }
  bool android() const override { return false; }
  void WalkThroughfun(int) override {}
  void rateusFun(int) override {}
  void gameURL() override {}
  void skippuzzlefun(int, int) override {}
  void Playsound(const std::string&) override {}
  std::shared_ptr<platform::Domain> appDomain() override { return nullptr; }
  platform::Storage& storage() override { return st_; }
  platform::Runtime& runtime() override { return rt_; }
  platform::Runtime& rt_;
  platform::Storage& st_;
};

// The level's host reduced to zero, false or nothing. challPuzzle drops its callback without
// calling it, so a level that waits for that answer would not go on.
struct Host : engine::LevelHost {
  void rootcallfunction() override {}
  int getCoinsFromTime(int, int, bool) override { return 0; }
  bool checkThisLevelAlreadyPlayed() override { return false; }
  void challPuzzle(std::function<void(bool)>) override {}
  void popMcFun() override {}
  int thiscoinlevel() const override { return 0; }
  int nAlreadyPlayedCoins() const override { return 0; }
};

struct Fixture {
  Fixture() {
    // The process id in the name keeps two runs at the same time from sharing, or deleting, one
    // folder.
    dir = fs::temp_directory_path() / ("velloran-bench-load-" + std::to_string(::getpid()));
    fs::create_directories(dir / "levels");
    text = bigPackage();
    file = (dir / "levels" / shell::LevelLoader::packageName(LEVEL)).string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the server starts. Binary mode keeps its bytes equal to the text hashed on the next
    // line.
    std::ofstream(file, std::ios::binary) << text;
    digest = platform::sha256Hex(text);
    storage_server::Options o;
    // The server's root is the folder above levels, which is why the benchmark's address ends in
    // /levels/.
    o.root = dir.string();
    o.echo = false;
    port = server.start(o);
  }
  ~Fixture() {
    // The server stops before the folder it serves is removed. The error_code overload reports a
    // failed removal without throwing out of the destructor.
    server.stop();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
  std::string text, file, digest;
  storage_server::Server server;
  int port = 0;
};

// Built on the first call and shared by the four benchmarks, so the package is written once,
// whichever of them a filter selects, and cleaned up at normal program exit.
Fixture& fixture() {
  static Fixture f;
  return f;
}

// Reads this process's resident memory from the proc file system. A line such as "VmRSS:   5120
// kB" gives 5120, since stol skips the leading blanks and stops at the unit. Without that file or
// line the result is 0.
long residentKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

void BM_DownloadVerifyParseHost(benchmark::State& state) {
  auto& f = fixture();
  if (!f.port) {
    state.SkipWithError("storage server did not start");
    return;
  }
  const std::string base = "http://127.0.0.1:" + std::to_string(f.port) + "/levels/";
  long rss = 0;
  for (auto _ : state) {
    // Runtime, storage, client and loader are new in each iteration, so no object of an earlier
    // load is reused. The loader gets a bare pointer to the client, which therefore has to be
    // declared before it.
    platform::Runtime rt;
    platform::Storage storage(f.dir);
    Root root(rt, storage);
    Host host;
    platform::HttpClient http;
    shell::LevelLoader::Deps deps;
    deps.http = &http;
    deps.digestOf = [&](int) -> std::optional<std::string> { return f.digest; };
    shell::LevelLoader loader(deps);
    platform::PackagePtr pkg;
    shell::LevelLoader::Handlers h;
    h.loaded = [&](platform::PackagePtr p) { pkg = std::move(p); };
    // A failure leaves pkg null, and the check after the polling loop then ends the run.
    h.failed = [&](const std::string& why) { state.SkipWithError(why.c_str()); };
    loader.prepare(LEVEL, base, h);
    while (loader.pending()) http.poll(5);
    if (!pkg) break;
    // Declared outside the lambda so that the level is still alive when memory is measured and the
    // stage is emptied.
    std::unique_ptr<shell::PlaceholderLevel> level;
    rt.dispatch([&] {
      auto domain = rt.createDomain(pkg);
      auto top = domain->instantiateRoot();
      auto tl = std::dynamic_pointer_cast<platform::Clip>(top->find("gamecontainer.gameMc"));
      level = std::make_unique<shell::PlaceholderLevel>(LEVEL);
      level->init(tl, root, host);
      // The clip receives a plain pointer to the interface, while ownership stays with the
      // unique_ptr. The level must not be destroyed while the clip may still use that property.
      tl->setProp(engine::PROP_CLASS_INSTANCE, static_cast<engine::HostedLevel*>(level.get()));
      rt.stage().addChild(tl);
      tl->goTo("add");
      tl->stop();
    });
    // Sampled while the level is still on the stage. The counter shows the last iteration's
    // figure, divided by 1024 to turn kB into MB.
    rss = residentKb();
    benchmark::DoNotOptimize(level);
    rt.dispatch([&] { rt.stage().removeAllChildren(); });
  }
  state.counters["rss_MB_hosted"] = double(rss) / 1024.0;
  state.counters["package_lines"] = double(std::count(f.text.begin(), f.text.end(), '\n'));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.text.size()));
}
// Wall time is used because waiting on the server would hardly show in this thread's CPU time.
BENCHMARK(BM_DownloadVerifyParseHost)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sha256sumCommand(benchmark::State& state) {
  auto& f = fixture();
  // The figure includes starting a shell and the command, not the hashing alone. The quotes keep a
  // temporary path with spaces in one piece.
  const std::string cmd = "sha256sum '" + f.file + "'";
  for (auto _ : state) {
    FILE* p = popen(cmd.c_str(), "r");
    char buf[256];
    while (p && fgets(buf, sizeof buf, p)) benchmark::DoNotOptimize(buf);
    if (p) pclose(p);
  }
}
BENCHMARK(BM_Sha256sumCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadAndHash(benchmark::State& state) {
  auto& f = fixture();
  for (auto _ : state) {
    std::ifstream in(f.file, std::ios::binary);
    // The empty braces make the end-of-stream iterator, so the whole file is read.
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    benchmark::DoNotOptimize(platform::sha256Hex(bytes));
  }
}
BENCHMARK(BM_ReadAndHash)->Unit(benchmark::kMillisecond)->UseRealTime();

// The read alone, so that the target (twice `sha256sum` plus a read) can be taken from one run.
void BM_ReadFile(benchmark::State& state) {
  // The same read as in BM_ReadAndHash without the digest, so the difference between the two is
  // the cost of hashing.
  auto& f = fixture();
  for (auto _ : state) {
    std::ifstream in(f.file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_ReadFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
