/*
 * Stands in for a level around one clip, so a board view can run without a shell. Input locking
 * and sounds are only recorded in public fields for tests to read, while delayed steps run on the
 * real runtime's clock, which the test advances. Events can also be sent straight to a clip,
 * without pointer coordinates.
 */
#pragma once
// Only what the board views use of a level: its timeline, runtime, input lock and delayed steps.
#include <cstdlib>

#include "engine/level_api.h"
#include "engine/level_save.h"
#include "platform/core/display.h"
#include "platform/core/runtime.h"

namespace puzzletest {

class BoardLevel : public engine::LevelApi {
 public:
  explicit BoardLevel(platform::Runtime& rt, platform::ClipPtr tl) : rt_(rt), tl_(std::move(tl)) {}
  platform::Clip& timeline() override { return *tl_; }
  engine::LevelSave& save() override { return save_; }
  // There is no object to return a reference to, so a view that asks for the root or host ends the
  // test process.
  engine::ShellRootApi& root() override { std::abort(); }
  engine::LevelHost& host() override { std::abort(); }
  platform::Runtime& runtime() override { return rt_; }
  const void* owner() const override { return this; }
  int levelNumber() const override { return 1; }
  void enablefalse() override { locked = true; }
  void enabletrue() override { locked = false; }
  void playsound(const std::string& name) override { sounds.push_back(name); }
  void removel() override {}
  platform::DisplayPtr control(const std::string&) override { return nullptr; }
  void toLanguageFrame(const platform::DisplayPtr&) override {}
  uint64_t later(int ms, const std::string&, std::function<void(platform::DisplayObject&)> fn) override {
    // The timer belongs to the pointer owner() returns; its callback reads tl_ when it fires, so
    // the level must still exist then.
    return rt_.timeout(this, ms, [this, fn] { fn(*tl_); });
  }
  void onStopPlay(std::function<void()>) override {}
  const engine::LevelContext& context() const override { return ctx_; }
  void addLabel(const std::string&, engine::ViewKind, std::function<void()>) override {}
  void LanguageFun() override {}
  void updateCoins() override {}

  // A flag, not a count: one enabletrue undoes any number of enablefalse calls.
  bool locked = false;
  std::vector<std::string> sounds;

 private:
  platform::Runtime& rt_;
  platform::ClipPtr tl_;
  engine::LevelSave save_;
  engine::LevelContext ctx_;
};

// An event of this type on the object, as the pointer would send it.
inline void emitOn(const platform::DisplayPtr& obj, const std::string& type) {
  platform::Event ev;
  ev.type = type;
  ev.target = obj.get();
  obj->emit(ev);
}

}  // namespace puzzletest
