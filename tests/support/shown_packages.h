#pragma once
// Every package the game can put on the screen, as files of the source tree: the application's
// folder of files, each package under packages/ (the levels the storage server serves among them)
// and what the storage server serves of its own content (the promotion package).
#include <filesystem>
#include <vector>

#include "platform/core/display.h"
#include "platform/package/package_lint.h"

namespace testsupport {

struct ShownPackages {
  std::filesystem::path appFolder;
  std::vector<std::filesystem::path> files;  // each one package on its own
};

inline ShownPackages shownPackages() {
  namespace fs = std::filesystem;
  const fs::path source(VELLORAN_SOURCE_DIR);
  ShownPackages out{source / "packages" / "app", {}};
  for (const fs::path& dir : {source / "packages", source / "server" / "content"})
    for (auto& e : fs::recursive_directory_iterator(dir))
      if (e.is_regular_file() && e.path().extension() == ".pkg" && e.path().parent_path() != out.appFolder)
        out.files.push_back(e.path());
  return out;
}

// Turns on the lint's `counter` rule for level packages: the challenge's countdown and its panel,
// the ways and every other button stand clear of what the engine's play bar (`GamePlayUI`, its
// shape `bar`, in the application package `app`) covers on every play frame, of its item-name
// plate (the shape under its text `txtObject`) and of the inventory strip (`mcContent`).
inline void counterRule(platform::LintOptions& o, const platform::PackageDef& app) {
  o.counters = {"chtimeText", "time_pnl"};
  o.strip = "mcContent";
  o.covers.clear();
  const platform::SymbolDef* ui = app.symbol("GamePlayUI");
  if (!ui) return;
  auto boxOf = [](const platform::PlacementDef& p) {
    const platform::Rect b = platform::shapeBox(p.shape);
    return platform::Rect{p.x + b.x, p.y + b.y, b.w, b.h};
  };
  const platform::PlacementDef* name = nullptr;
  for (const auto& p : ui->placements)
    if (p.name == "txtObject") name = &p;
  for (const auto& p : ui->placements) {
    if (p.kind != platform::PlacementDef::Kind::Shape) continue;
    const platform::Rect b = boxOf(p);
    if (p.name == "bar") o.playBar = b;
    if (name && b.x <= name->x && b.y <= name->y && b.bottom() > name->y &&
        b.right() >= name->x + name->text.w)
      o.covers.push_back({"the item-name plate", b});
  }
}

}  // namespace testsupport
