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

// Turns on the lint's `counter` rule for level packages: the challenge's countdown and its panel
// stand clear of what the engine's play bar (`GamePlayUI`, its shape `bar`, in the application
// package `app`) covers on every play frame.
inline void counterRule(platform::LintOptions& o, const platform::PackageDef& app) {
  o.counters = {"chtimeText", "time_pnl"};
  if (const platform::SymbolDef* ui = app.symbol("GamePlayUI"))
    for (const auto& p : ui->placements)
      if (p.name == "bar" && p.kind == platform::PlacementDef::Kind::Shape) {
        const platform::Rect b = platform::shapeBox(p.shape);
        o.playBar = {p.x + b.x, p.y + b.y, b.w, b.h};
      }
}

}  // namespace testsupport
