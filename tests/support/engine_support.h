#pragma once
// Test doubles of the two hosts a level sees (the shell root and the level map) and a fixture base
// that hosts a level of tests/fixtures/engine/ on a real runtime, real files in a temporary folder
// and a recording sound back end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/host.h"
#include "platform/core/runtime.h"
#include "platform/package/package_lint.h"
#include "platform/package/package_reader.h"
#include "platform/storage/amf3.h"
#include "platform/storage/record_read.h"
#include "platform/storage/storage.h"

namespace testsupport {

inline std::string fixturePath(const std::string& name) {
  return std::string(VELLORAN_SOURCE_DIR) + "/tests/fixtures/engine/" + name;
}

inline platform::PackagePtr loadFixture(const std::string& name) {
  auto r = platform::loadPackageFile(fixturePath(name));
  if (!r.ok()) ADD_FAILURE() << name << ": " << r.error.describe();
  return r.package;
}

// Lint options with the anchors the engine places over a level's play frames.
inline platform::LintOptions engineLintOptions(const std::string& playFirst, const std::string& playLast) {
  platform::LintOptions o;
  o.anchors = {"mcContent", "mcGamePlayUiContainer", "mcHintContainer", "_tween1"};
  o.playFirst = playFirst;
  o.playLast = playLast;
  return o;
}

// Fails once per linter issue in the fixture package `file`.
inline void expectLintClean(const std::string& file, const platform::LintOptions& opts) {
  auto pkg = loadFixture(file);
  ASSERT_TRUE(pkg) << file;
  // Fixtures are structure for the engine's tests, not screens: the layout rules stay off.
  platform::LintOptions structure = opts;
  structure.layout = false;
  for (const auto& issue : platform::lintPackage(*pkg, structure))
    ADD_FAILURE() << file << ": " << issue.rule << " in " << issue.symbol;
}

class FakeRoot : public engine::ShellRootApi {
 public:
  FakeRoot(platform::Runtime& rt, platform::Storage& st, platform::DomainPtr app)
      : rt_(rt), st_(st), app_(std::move(app)) {}
  int totalCoins() const override { return coins; }
  void setTotalCoins(int c) override { coins = c; }
  // The shell record's side: the balance and the ledger as the last updateCoins() wrote them.
  void updateCoins() override {
    ++updateCoinsCalls;
    if (!shellWritesStopped) written = {coins, serials};
  }
  int paidSerial(const std::string& key) const override {
    auto it = serials.find(key);
    return it == serials.end() ? 0 : it->second;
  }
  void setPaidSerial(const std::string& key, int serial) override { serials[key] = serial; }
  // Its only write is updateCoins(), one per call already.
  void inOneWrite(const std::function<void()>& steps) override { steps(); }
  std::string languge() const override { return language; }
  bool android() const override { return isAndroid; }
  void WalkThroughfun(int level) override { calls.push_back("WalkThroughfun " + std::to_string(level)); }
  void rateusFun(int level) override { calls.push_back("rateusFun " + std::to_string(level)); }
  void gameURL() override { calls.push_back("gameURL"); }
  void skippuzzlefun(int level, int k) override {
    calls.push_back("skippuzzlefun " + std::to_string(level) + " " + std::to_string(k));
  }
  void Playsound(const std::string& name) override { calls.push_back("Playsound " + name); }
  std::shared_ptr<platform::Domain> appDomain() override { return app_; }
  platform::Storage& storage() override { return st_; }
  platform::Runtime& runtime() override { return rt_; }

  int coins = 50;
  int updateCoinsCalls = 0;
  std::map<std::string, int> serials;
  struct Written {
    int coins = 50;
    std::map<std::string, int> serials;
  } written;
  // The shell record's writes no longer reach its file (a game stopped before them).
  bool shellWritesStopped = false;
  std::string language = "french";
  bool isAndroid = false;
  std::vector<std::string> calls;

 private:
  platform::Runtime& rt_;
  platform::Storage& st_;
  platform::DomainPtr app_;
};

// The level map's side as the hosting rules state it: init, hosting flags, save on leaving,
// the level-complete step on "cong", and the removal.
class FakeHost : public engine::LevelHost {
 public:
  FakeHost(platform::Runtime& rt, FakeRoot& root, platform::DomainPtr levelDomain)
      : rt_(rt), root_(root), levelDomain_(std::move(levelDomain)) {}

  // Hosts a fresh instance of the level package with a fresh controller.
  void host(std::unique_ptr<engine::Agamecontainer> level) {
    rt_.dispatch([&] {
      controller = std::move(level);
      top = levelDomain_->instantiateRoot();
      timeline = std::dynamic_pointer_cast<platform::Clip>(top->find("gamecontainer.gameMc"));
      ASSERT_TRUE(timeline);
      controller->init(timeline, root_, *this);
      timeline->setProp(engine::PROP_CLASS_INSTANCE, static_cast<engine::HostedLevel*>(controller.get()));
      timeline->setProp(engine::PROP_SND_AD, levelDomain_);
      rt_.stage().addChild(timeline);
      timeline->setProp(engine::PROP_PAUSEVAR, false);
      timeline->goTo("add");
      timeline->stop();
    });
  }

  void rootcallfunction() override {
    calls.push_back("rootcallfunction");
    controller->saveData();
    if (timeline->currentLabel() == "cong") ++levelCompleteCalls;
    if (timeline->propOr<bool>(engine::PROP_REMOVEGAME, false)) {
      timeline->setProp(engine::PROP_REMOVEGAME, false);
      removeLevel();
    }
  }
  void removeLevel() {
    controller->beforeRemoval();
    controller->clearClock();
    timeline->goTo("start");
    timeline->stop();
    rt_.sound().stopAll();
    timeline->setProp(engine::PROP_PAUSEVAR, false);
    timeline->setProp(engine::PROP_SOUNT, false);
    timeline->setInputEnabled(true);
    timeline->setChildrenInput(true);
    timeline->removeFromParent();
    removed = true;
  }
  int getCoinsFromTime(int seconds, int minWait, bool alreadyPlayed) override {
    calls.push_back("getCoinsFromTime " + std::to_string(seconds) + " " + std::to_string(minWait) + " " +
                    (alreadyPlayed ? "true" : "false"));
    return alreadyPlayed ? repeatReward : firstReward;
  }
  bool checkThisLevelAlreadyPlayed() override {
    calls.push_back("checkThisLevelAlreadyPlayed");
    return playedBefore;
  }
  void challPuzzle(std::function<void(bool)> cb) override { pendingChallenge = std::move(cb); }
  // The root's pause: sounds stopped, popup shown, level saved, pause flag set.
  void popMcFun() override {
    calls.push_back("popMcFun");
    rt_.sound().stopAll();
    popupShown = true;
    controller->saveData();
    timeline->setProp(engine::PROP_PAUSEVAR, true);
  }
  // The popup's continue button, as the level map answers it: the resume always clears the pause,
  // and restarts the sound loop once the level's sound is on.
  void soundreset() {
    popupShown = false;
    timeline->setProp(engine::PROP_PAUSEVAR, false);
    if (timeline->propOr<bool>(engine::PROP_SOUNT, false)) controller->Soundinit();
  }
  int thiscoinlevel() const override { return firstReward; }
  int nAlreadyPlayedCoins() const override { return repeatReward; }

  std::unique_ptr<engine::Agamecontainer> controller;
  platform::ClipPtr top, timeline;
  std::vector<std::string> calls;
  std::function<void(bool)> pendingChallenge;
  int levelCompleteCalls = 0;
  bool playedBefore = false;
  bool popupShown = false;
  bool removed = false;
  int firstReward = 0, repeatReward = 0;

 private:
  platform::Runtime& rt_;
  FakeRoot& root_;
  platform::DomainPtr levelDomain_;
};

// A fresh runtime, storage folder and pair of hosts per test, on app_ui.pkg and one level package.
class HostedLevelTest : public ::testing::Test {
 protected:
  // `tag` names the temporary folder; `levelPackage` is a file of tests/fixtures/engine/.
  HostedLevelTest(std::string tag, std::string levelPackage)
      : tag_(std::move(tag)), levelPackage_(std::move(levelPackage)) {}

 public:
  void SetUp() override {
    // A case of a parameterised test is named "Test/param": taken as a path, its '/' made the
    // folder a child of one that TearDown left behind.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    dir = std::filesystem::temp_directory_path() /
          ("velloran-" + tag_ + "-" + std::to_string(::getpid()) + "-" + name);
    ASSERT_EQ(dir.parent_path(), std::filesystem::temp_directory_path()) << "TearDown removes only " << dir;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    storage = std::make_unique<platform::Storage>(dir);
    sounds = std::make_shared<platform::RecordingSoundBackend>([this] { return rt.now(); });
    rt.sound().setBackend(sounds);
    auto appPkg = loadFixture("app_ui.pkg");
    levelDef = loadFixture(levelPackage_);
    ASSERT_TRUE(appPkg && levelDef);
    appDomain = rt.createDomain(appPkg);
    levelDomain = rt.createDomain(levelDef);
    root = std::make_unique<FakeRoot>(rt, *storage, appDomain);
    host = std::make_unique<FakeHost>(rt, *root, levelDomain);
  }
  void TearDown() override {
    host.reset();
    root.reset();
    std::filesystem::remove_all(dir);
  }

  platform::Clip& tl() { return *host->timeline; }
  std::string label() { return host->timeline->currentLabel(); }

  // Taps a timeline child by dotted path (or a published control with `control:` in front) where a
  // player could, failing with the reason when nothing can be hit there.
  ::testing::AssertionResult tap(const std::string& path) {
    platform::DisplayPtr obj;
    if (path.rfind("control:", 0) == 0) {
      std::string rest = path.substr(8);
      size_t dot = rest.find('.');
      obj = host->controller->control(rest.substr(0, dot));
      if (obj && dot != std::string::npos) {
        obj = obj->asContainer() ? obj->asContainer()->findQuiet(rest.substr(dot + 1)) : nullptr;
      }
    } else {
      obj = host->timeline->findQuiet(path);
    }
    if (!obj) return ::testing::AssertionFailure() << "no object " << path;
    auto p = rt.input().findTapPoint(*obj);
    if (!p.ok) return ::testing::AssertionFailure() << path << ": " << p.reason;
    rt.input().pointerDown(p.x, p.y);
    rt.input().pointerUp(p.x, p.y);
    return ::testing::AssertionSuccess();
  }

  // The title's play button, and the indication's when the title shows it first.
  void pressPlay() {
    ASSERT_TRUE(tap("btnPlay"));
    if (label() == "start") {
      ASSERT_TRUE(tap("control:mc_Indication.btnPlay"));
    }
  }

  int played(const std::string& sound) {
    int n = 0;
    for (const auto& name : sounds->played()) n += name == sound;
    return n;
  }

  platform::Runtime rt;
  std::filesystem::path dir;
  std::unique_ptr<platform::Storage> storage;
  std::shared_ptr<platform::RecordingSoundBackend> sounds;
  platform::PackagePtr levelDef;
  platform::DomainPtr appDomain, levelDomain;
  std::unique_ptr<FakeRoot> root;
  std::unique_ptr<FakeHost> host;

 private:
  std::string tag_, levelPackage_;
};

}  // namespace testsupport
