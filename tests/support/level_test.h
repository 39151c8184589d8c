#pragma once
// A level hosted by the real shell on its real package, entered by a script, for the tests of a
// level's own behaviour.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "platform/core/runtime.h"
#include "platform/storage/amf3.h"
#include "support/level_smoke.h"
#include "support/shell_support.h"

namespace testsupport {

inline std::string walkthroughPath(const std::string& name) {
  return sourcePath("tests/walkthroughs/" + name);
}

// A first start in English to `level` ("level04") by the walkthroughs' way in (its enter.walk),
// past the Play button and the instructions; `then` ends the script.
inline std::string enterLevelScript(const std::string& level,
                                    const std::string& then = "settle\nexpect game1.gameMc label main1\n") {
  return "\nwait-until . label Title within 20000\ntap Titlecontinue\ntap langPicker.l1\ntap Titlecontinue\n"
         "include " +
         level + "/enter.walk\ntap game1.gameMc.btnPlay\ntap game1.gameMc.backbtn\n" + then;
}

// `Controller` is the level's controller class; `enter` takes a first start to the level, and
// `prelude` goes before every script the test runs (variables such as ${L}).
template <class Controller>
class HostedLevelTest : public ::testing::Test {
 protected:
  HostedLevelTest(std::string enter, std::string prelude = "")
      : app(shippedGameSession()), enter_(std::move(enter)), prelude_(std::move(prelude)) {}

  void SetUp() override {
    ASSERT_TRUE(app.bootResult());
    ASSERT_TRUE(run(enter_));
    ASSERT_NE(level(), nullptr);
  }

  Controller* level() {
    auto* map = shippedLevelMap(app.session());
    return map ? dynamic_cast<Controller*>(map->hostedLevel()) : nullptr;
  }
  engine::LevelSave& save() { return level()->sharedobj; }
  platform::Clip& timeline() { return level()->timeline(); }
  // A move of the level timeline, as a button or a behaviour would make it.
  void go(const std::string& label) {
    app.runtime().dispatch([&] { timeline().goTo(label); });
  }
  // Script text whose includes resolve from the walkthrough folder.
  testing::AssertionResult run(const std::string& script) {
    return app::TestApp::wrap(app.walkthrough().runText(prelude_ + script, "<test>", walkthroughPath("")));
  }
  // One clip as a view shows it: after `flags` are set, view `view` (entered from main1) shows
  // `clip` on `frame`, its children `shown` visible and `hidden` not.
  struct Standing {
    const char* view;
    const char* clip;
    std::vector<const char*> flags;
    int frame;
    std::vector<const char*> shown, hidden;
  };
  testing::AssertionResult stands(const Standing& c) {
    for (const char* f : c.flags) save().set(f);
    go("main1");
    go(c.view);
    const std::string clip = "game1.gameMc." + std::string(c.clip);
    std::string expect = "settle\nexpect " + clip + " frame " + std::to_string(c.frame) + "\n";
    for (const char* child : c.shown) expect += "expect " + clip + "." + child + " visible yes\n";
    for (const char* child : c.hidden) expect += "expect " + clip + "." + child + " visible no\n";
    return run(expect) << " (" << c.view << " showing " << c.clip << ")";
  }
  // A lock whose clue holds only once flag `held` is set too: with `seen` set and their close-up
  // `at` looked at, `clip`'s not-ready sign on `view` still shows; once `held` is set and `at`
  // looked at again, it is gone.
  testing::AssertionResult waitsOnlyFor(const char* view, const char* clip, const char* at,
                                        const std::vector<const char*>& seen, const char* held) {
    const std::string sign = "settle\nexpect game1.gameMc." + std::string(clip) + "_unarmed visible ";
    for (const char* f : seen) save().set(f);
    go(at);
    go(view);
    if (auto r = run(sign + "yes"); !r) return r << " (before " << held << ")";
    save().set(held);
    go(at);
    go(view);
    return run(sign + "no") << " (after " << held << ")";
  }
  // Item picture `item` flown into the strip as a pick-up would, its pick-up flag `key` set.
  testing::AssertionResult give(int item, const std::string& key) {
    app.runtime().dispatch([&] { level()->views().strip.clickFunction(item, key); });
    return run("settle");
  }

  // Item `item` in the strip (its pick-up flag `key` set), let go over object `object` of scene
  // `room`: where the object's close-up takes it, that close-up opens; else the object's refusal
  // sign shows there, the scene stays and the item flies home.
  testing::AssertionResult dropInRoom(const std::string& room, const std::string& object, int item,
                                      const std::string& key, bool taken) {
    if (auto r = give(item, key); !r) return r;
    go(room);
    const std::string sign = "game1.gameMc." + object + "_refused";
    const std::string drop = "settle\nexpect " + sign + " visible no\ndrag item:" + std::to_string(item) +
                             " to game1.gameMc." + object + "\n";
    if (taken) return run(drop + "settle\nexpect game1.gameMc label " + object) << " (" << room << ")";
    return run(drop + "expect " + sign + " visible yes\nexpect game1.gameMc label " + room +
               "\nsettle\nexpect item:" + std::to_string(item) + " visible yes")
           << " (" << room << ")";
  }

  app::TestApp app;

 private:
  std::string enter_, prelude_;
};

// The strict smoke test of the level `enter` takes a fresh game to, with `opt` (the flags its code
// keeps). That every label of its table is visited is the conformance suite's.
template <class Controller>
void smokeEnteredLevel(const std::string& enter, const LevelSmokeOptions& opt) {
  app::TestApp t(shippedGameSession());
  ASSERT_TRUE(t.bootResult());
  ASSERT_TRUE(app::TestApp::wrap(t.walkthrough().runText(enter, "<test>", walkthroughPath(""))));
  auto* map = shippedLevelMap(t.session());
  auto* level = map ? dynamic_cast<Controller*>(map->hostedLevel()) : nullptr;
  ASSERT_TRUE(level);
  smokeHostedLevel(t, *level, opt);
}

}  // namespace testsupport
