#pragma once
// Layout rules of the package linter: text that does not fit its box, children running past
// their panel or the stage, and siblings that overlap in part. Boxes are measured without a
// font, so text widths are estimates (generous for Latin, one em per CJK character).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/package/package_model.h"

namespace platform {

// Estimated width of `text` at `size` in the game's font.
double estimatedTextWidth(const std::string& text, double size);

using LayoutReport = std::function<void(const SymbolDef& where, int line, std::string message)>;
// `library`: the style library for symbols the package `use`s (their boxes), or null.
void checkLayout(const PackageDef& pkg, const PackageDef* library, const LayoutReport& report);
// Children of `where` named in `names` that carry `overlaps`, or whose box runs in part or whole
// under `cover` (in `where`'s coordinates).
void checkClearOf(const PackageDef& pkg, const PackageDef* library, const SymbolDef& where,
                  const std::vector<std::string>& names, const Rect& cover, const LayoutReport& report);

}  // namespace platform
