/*
 * Puts the real shell behind the test kit's content interface, so a script can ask what the level
 * on screen holds. boot must run first: until then app_ is null and the queries answer with null,
 * an empty string or no value. The item queries go through level(), which checks that a level is
 * hosted, and those taking a picture then turn its text into a frame number. A query that can't be
 * answered returns nothing and puts the reason in `why`.
 */
#include "app/testkit/shell_content.h"

#include <charconv>
#include <filesystem>

#include "app/testkit/app_factory.h"
#include "app/testkit/demo_content.h"
#include "shell/map/level_map.h"

namespace app {

// app_ is set before it boots and stays set when booting fails, which is how bootFailure can still
// ask it for the reason. The options carry addresses of the runtime, environment and links in ctx,
// not copies.
bool ShellContent::boot(AppContext& ctx) {
  shell::ShellAppOptions o;
  o.runtime = &ctx.runtime;
  o.env = &ctx.environment;
  o.links = &ctx.links;
  o.dataDir = ctx.dataDir;
  o.settingsFile = ctx.settingsFile;
  o.packagesDir = ctx.packagesDir;
  o.offline = !ctx.online;
  o.addPoller = ctx.addPoller;
  app_ = std::make_unique<shell::ShellApp>(o);
  return app_->boot();
}

std::string ShellContent::bootFailure() const {
  return app_ ? app_->bootFailure() : std::string();
}

platform::DisplayObject* ShellContent::root() {
  return app_ && app_->root() ? app_->root()->rootClip() : nullptr;
}

// No value means no level is hosted, which a caller must keep apart from false, a level whose
// input is locked.
std::optional<bool> ShellContent::inputUnlocked() const {
  shell::LevelMap* map = app_ ? app_->levelMap() : nullptr;
  engine::HostedLevel* level = map ? map->hostedLevel() : nullptr;
  if (!level) return std::nullopt;
  return !level->inputLocked();
}

engine::HostedLevel* ShellContent::level(std::string& why) const {
  shell::LevelMap* map = app_ ? app_->levelMap() : nullptr;
  engine::HostedLevel* level = map ? map->hostedLevel() : nullptr;
  // itemSlotPath dereferences the timeline and the root without checks of its own, so both are
  // required here.
  if (!level || !map->hostedTimeline() || !app_->root()) {
    why = "no level is on screen";
    return nullptr;
  }
  return level;
}

namespace {
std::optional<int> pictureNumber(const std::string& picture, std::string& why) {
  int frame = 0;
  auto [end, err] = std::from_chars(picture.data(), picture.data() + picture.size(), frame);
  // The whole text must be a positive number: "12" passes, while "", "7a", "0" and a number too
  // big for int are refused.
  if (err != std::errc() || end != picture.data() + picture.size() || frame <= 0) {
    why = "'" + picture + "' is not an item picture number";
    return std::nullopt;
  }
  return frame;
}
}  // namespace

std::optional<std::string> ShellContent::itemSlotPath(const std::string& picture, std::string& why) const {
  engine::HostedLevel* level = this->level(why);
  if (!level) return std::nullopt;
  std::optional<int> frame = pictureNumber(picture, why);
  if (!frame) return std::nullopt;
  std::string slot = level->slotPathForItem(*frame);
  if (slot.empty()) {
    std::optional<int> n = level->stripItemCount();
    why = n ? "the strip holds " + std::to_string(*n) + " other item(s)" : "the level has no inventory strip";
    return std::nullopt;
  }
  // Script paths start below the root clip; the slot path starts below the level timeline.
  std::string rootPath = app_->root()->rootClip()->path();
  std::string timelinePath = app_->levelMap()->hostedTimeline()->path();
  // The dot keeps a root "r1" from matching a timeline under "r10".
  if (timelinePath.rfind(rootPath + ".", 0) != 0) {
    why = "the level timeline is not under the root";
    return std::nullopt;
  }
  // With root "r1", timeline "r1.game1.gameMc" and slot "s.i3" this gives "game1.gameMc.s.i3"; the
  // 1 skips the dot.
  return timelinePath.substr(rootPath.size() + 1) + "." + slot;
}

std::optional<bool> ShellContent::holdsItem(const std::string& picture, std::string& why) const {
  engine::HostedLevel* level = this->level(why);
  if (!level) return std::nullopt;
  std::optional<int> frame = pictureNumber(picture, why);
  // A level without a strip gives no value instead of false, since false means the strip lacks the
  // item.
  if (!frame || !stripItemCount(why)) return std::nullopt;
  return !level->slotPathForItem(*frame).empty();
}

std::optional<int> ShellContent::stripItemCount(std::string& why) const {
  engine::HostedLevel* level = this->level(why);
  if (!level) return std::nullopt;
  std::optional<int> n = level->stripItemCount();
  if (!n) why = "the level has no inventory strip";
  return n;
}

std::unique_ptr<AppContent> makeAppContent() {
  return std::make_unique<ShellContent>();
}
std::unique_ptr<AppContent> makeDemoContent() {
  return std::make_unique<DemoContent>();
}

ContentFactory contentForScript(const std::string& scriptPath, ContentFactory otherwise) {
  // Only the file name counts: "x/demo_a.txt" gets the demo, "demo/a.txt" gets `otherwise`.
  if (std::filesystem::path(scriptPath).filename().string().rfind("demo", 0) == 0) return makeDemoContent;
  return otherwise;
}

}  // namespace app
