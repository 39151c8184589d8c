/*
 * Builds a flat list of views, one per frame label of each level package accepted, and puts a
 * chosen one on the stage of a runtime it owns. The constructors install the style library, then
 * hand each level to addLevel, which builds it once to read its labels. Later, show turns a view's
 * index into a level and a label, rebuilding the level only when another one is on stage.
 */
#include "platform/sdl/view_catalog.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/clip.h"
#include "platform/core/domain.h"
#include "platform/package/package_reader.h"

namespace platform {

namespace fs = std::filesystem;

ViewCatalog::ViewCatalog(const std::string& packagesDir, const std::string& onlyFolder)
    : rt_(std::make_unique<Runtime>()) {
  auto lib = loadPackageFolder(packagesDir + "/app");
  if (lib.ok()) {
    library_ = rt_->createDomain(lib.package);
    rt_->setLibrary(library_);
  } else {
    problems_.push_back("the style library under " + packagesDir + "/app cannot be read");
  }
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::directory_iterator dir(packagesDir, ec), end; !ec && dir != end; dir.increment(ec)) {
    std::string folder = dir->path().filename().string();
    // The name must start with "level": rfind from position 0 can match nowhere else.
    if (!dir->is_directory() || folder.rfind("level", 0) != 0) continue;
    if (!onlyFolder.empty() && folder != onlyFolder) continue;
    for (const auto& f : fs::directory_iterator(dir->path(), ec))
      if (f.path().extension() == ".pkg") files.push_back(folder + "/" + f.path().filename().string());
  }
  // Directory order is unspecified, so sorting keeps view indices repeatable. The order is
  // textual: "level10/" comes before "level2/".
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    auto pkg = loadPackageFile(packagesDir + "/" + file);
    if (!pkg.ok()) {
      problems_.push_back(file + " cannot be read");
      continue;
    }
    if (!addLevel(file, pkg.package, false)) problems_.push_back(file + " has no level timeline");
  }
}

ViewCatalog::ViewCatalog(const PackagePtr& library, const PackagePtr& level)
    : rt_(std::make_unique<Runtime>()) {
  if (library) {
    library_ = rt_->createDomain(library);
    rt_->setLibrary(library_);
  }
  if (level) addLevel(level->name, level, true);
}

bool ViewCatalog::addLevel(const std::string& file, const PackagePtr& pkg, bool needsTimeline) {
  // Pushed before building because build finds the package by its index; a refused level is popped
  // again below.
  levels_.push_back({file, pkg});
  ClipPtr root = build(levels_.size() - 1);
  Clip* timeline = root ? timelineOf(*root) : nullptr;
  // timelineOf falls back to the root itself, which a strict caller does not accept as a timeline.
  if (timeline == root.get() && needsTimeline) timeline = nullptr;
  if (!timeline) {
    levels_.pop_back();
    if (shown_) shown_->removeFromParent();
    shown_.reset();
    shownLevel_ = SIZE_MAX;
    return false;
  }
  // Frame goes first in the pair so that sorting follows the timeline: (5, "a") and (1, "z") give
  // "z", then "a". Labels sharing a frame sort by name.
  std::vector<std::pair<int, std::string>> labels;
  for (auto& [label, frame] : timeline->labels()) labels.push_back({frame, label});
  std::sort(labels.begin(), labels.end());
  for (auto& [frame, label] : labels) views_.push_back({levels_.size() - 1, label});
  return true;
}

// Runs while rt_ is still alive, as members are destroyed after this body.
ViewCatalog::~ViewCatalog() {
  if (shown_) shown_->removeFromParent();
}

Clip* ViewCatalog::timelineOf(Clip& root) {
  auto* gc = dynamic_cast<Clip*>(root.child("gamecontainer").get());
  auto* timeline = gc ? dynamic_cast<Clip*>(gc->child("gameMc").get()) : nullptr;
  return timeline ? timeline : &root;
}

ClipPtr ViewCatalog::build(size_t level) {
  if (shown_) shown_->removeFromParent();
  shown_.reset();
  // SIZE_MAX matches no level, so if instantiation fails the next show builds afresh.
  shownLevel_ = SIZE_MAX;
  ClipPtr root = rt_->createDomain(levels_[level].package)->instantiateRoot();
  if (!root) return nullptr;
  rt_->stage().addChild(root);
  rt_->flushPending();
  shown_ = root;
  shownLevel_ = level;
  return root;
}

std::string ViewCatalog::name(size_t view) const {
  return levels_[views_[view].level].file + " " + views_[view].label;
}

bool ViewCatalog::show(size_t view) {
  const View& v = views_[view];
  if (shownLevel_ != v.level && !build(v.level)) return false;
  timelineOf(*shown_)->goTo(v.label);
  rt_->flushPending();
  return true;
}

}  // namespace platform
