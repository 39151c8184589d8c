#pragma once
// The keys a hosted level's record held while a script played, gathered after every frame: the
// completion wipes the file, so reading it at the end would show nothing.
#include <set>
#include <string>

#include "app/testkit/test_app.h"
#include "engine/agamecontainer.h"
#include "platform/core/runtime.h"
#include "support/shell_support.h"

namespace testsupport {

class RecordKeys {
 public:
  RecordKeys(app::TestApp& app, int level) : app_(app), level_(level) {
    id_ = app_.runtime().onEnterFrame(this, [this] { gather(); });
  }
  ~RecordKeys() { app_.runtime().removeEnterFrame(id_); }
  RecordKeys(const RecordKeys&) = delete;
  RecordKeys& operator=(const RecordKeys&) = delete;

  const std::set<std::string>& keys() const { return keys_; }

 private:
  void gather() {
    auto* map = shippedLevelMap(app_.session());
    auto* level = map ? dynamic_cast<engine::Agamecontainer*>(map->hostedLevel()) : nullptr;
    if (!level || level->levelNumber() != level_) return;
    // Keys only come between wipes, and a wipe makes a new record: read it again only on a change.
    const auto& data = level->sharedobj.data();
    if (&data == seen_ && data.size() == seenSize_) return;
    seen_ = &data;
    seenSize_ = data.size();
    for (const auto& k : data.keys()) keys_.insert(k);
  }

  app::TestApp& app_;
  int level_;
  platform::EnterFrameId id_{};
  const platform::amf::Object* seen_ = nullptr;
  size_t seenSize_ = 0;
  std::set<std::string> keys_;
};

}  // namespace testsupport
