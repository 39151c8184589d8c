#pragma once
// Every view of the shipped levels: each level package under a packages folder (the bundled ones
// and the ones the storage server serves, which are the same files), built on its own runtime with
// the shared style library, and each label of its level timeline. The drawing benchmark and the
// pixel-equality test walk this list; no level code runs, only the timelines.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/runtime.h"

namespace platform {

class ViewCatalog {
 public:
  // `packagesDir` holds app/ (the style library) and levelNN/ folders; `onlyFolder` ("level07")
  // lists that folder's views alone.
  explicit ViewCatalog(const std::string& packagesDir, const std::string& onlyFolder = {});
  // The views of one level package, built with the style library `library` (may be null); none
  // when it has no level timeline.
  ViewCatalog(const PackagePtr& library, const PackagePtr& level);
  ~ViewCatalog();

  size_t size() const { return views_.size(); }
  // "level01/Cryptwork1.pkg main7".
  std::string name(size_t view) const;
  // The level a view belongs to (views of one level are listed together).
  size_t levelOf(size_t view) const { return views_[view].level; }
  // Puts the view on the stage alone (its level built when another was shown before). False when
  // the level could not be built.
  bool show(size_t view);
  Runtime& runtime() { return *rt_; }
  // Problems met while listing (unreadable packages), for the caller to report.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  struct Level {
    std::string file;  // relative to the packages folder
    PackagePtr package;
  };
  struct View {
    size_t level;
    std::string label;
  };
  ClipPtr build(size_t level);
  // Lists the labels of `pkg`'s level timeline as views; false (nothing listed) when it has none
  // and `needsTimeline`.
  bool addLevel(const std::string& file, const PackagePtr& pkg, bool needsTimeline);
  static Clip* timelineOf(Clip& root);

  std::unique_ptr<Runtime> rt_;
  DomainPtr library_;
  std::vector<Level> levels_;
  std::vector<View> views_;
  std::vector<std::string> problems_;
  size_t shownLevel_ = SIZE_MAX;
  ClipPtr shown_;
};

}  // namespace platform
