#include "engine/views/table_forms.h"

#include <stdexcept>

#include "engine/level_api.h"

namespace engine {

ViewRow& SceneRows::scene(const std::string& label) {
  rows.push_back({.label = label, .kind = ViewKind::Scene});
  return rows.back();
}

ViewRow& SceneRows::row() {
  if (rows.empty()) throw std::logic_error("SceneRows: a row before its scene");
  return rows.back();
}

SceneRows& SceneRows::hide(const std::vector<int>& zooms, const std::string& when) {
  for (int z : zooms) row().hideWhen.push_back({"zoom" + std::to_string(z), when});
  return *this;
}

SceneRows& SceneRows::hidePaths(const std::vector<std::string>& paths, const std::string& when) {
  for (const auto& p : paths) row().hideWhen.push_back({p, when});
  return *this;
}

SceneRows& SceneRows::lying(int zoom, int item) {
  const std::string flag = taken_(item);
  row().hideWhen.push_back({"zoom" + std::to_string(zoom), flag});
  row().hideWhen.push_back({"obj" + std::to_string(item), flag});
  return *this;
}

std::vector<std::string> captionsByGroup(int items, const std::vector<CaptionGroup>& groups) {
  std::vector<std::string> out(size_t(items) + 1);
  for (const auto& g : groups)
    for (int f : g.frames) {
      if (f < 1 || f > items) throw std::out_of_range("captionsByGroup: no item " + std::to_string(f));
      out[size_t(f)] = g.caption;
    }
  return out;
}

DropRule dropRule(const std::string& view, std::vector<int> items, const std::string& flag,
                  const std::string& target, At waitAt, At playFrom) {
  DropRule r;
  r.view = view;
  r.items = std::move(items);
  r.flag = flag;
  r.target = target;
  r.waitAt = std::move(waitAt);
  r.playFrom = std::move(playFrom);
  return r;
}

}  // namespace engine
