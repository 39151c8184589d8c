#pragma once
// The short forms level tables are written in: scene rows, strip captions by group and drop rules.
#include <functional>
#include <string>
#include <vector>

#include "engine/views/view_tables.h"

namespace engine {

// Scene rows: a scene, the close-up hot-spots it hides while a condition holds, and the items lying
// on it (their hot-spot and picture go together once the item is taken).
class SceneRows {
 public:
  // `taken`: an item's taken flag.
  explicit SceneRows(std::function<std::string(int item)> taken) : taken_(std::move(taken)) {}

  // A new scene row; the rows below add to it.
  ViewRow& scene(const std::string& label);
  // Close-ups zoom<z> hidden while `when` holds.
  SceneRows& hide(const std::vector<int>& zooms, const std::string& when);
  // Any children of the scene hidden while `when` holds.
  SceneRows& hidePaths(const std::vector<std::string>& paths, const std::string& when);
  // Item `item` lies in close-up zoom<z>: the hot-spot and the picture obj<item> go once it is taken.
  SceneRows& lying(int zoom, int item);

  ViewRow& row();
  std::vector<ViewRow> rows{};

 private:
  std::function<std::string(int)> taken_;
};

// Strip captions by item picture frame (index 0 ""), written by caption: each caption with the
// frames that show it.
struct CaptionGroup {
  std::vector<int> frames;
  const char* caption;
};
std::vector<std::string> captionsByGroup(int items, const std::vector<CaptionGroup>& groups);

// A drop rule: `items` dropped on `target` while it stands at `waitAt` set `flag` and play it from
// `playFrom`; the rest of the rule is set on the row returned.
DropRule dropRule(const std::string& view, std::vector<int> items, const std::string& flag,
                  const std::string& target, At waitAt, At playFrom);

}  // namespace engine
