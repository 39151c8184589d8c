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
// Children of `where` that `pick` picks whose box runs in part or whole under one of `covers`
// (what covers it, in `where`'s coordinates).
void checkClearOf(const PackageDef& pkg, const PackageDef* library, const SymbolDef& where,
                  const std::function<bool(const PlacementDef&)>& pick,
                  const std::vector<std::pair<std::string, Rect>>& covers, const LayoutReport& report);
// Two ways (buttons of `isWayName`) of `where` shown on one frame whose looks are the same: the
// same face and label, and the same clips, texts and shapes drawn wholly on them. Ways stacked on
// one box show one at a time and are not compared.
void checkWayLooks(const PackageDef& pkg, const PackageDef* library, const SymbolDef& where,
                   const LayoutReport& report);

}  // namespace platform
