#pragma once
// A package check for a level's tables: every label, instance path, frame, label of a target and
// item picture the tables use must exist in the level package as the tables assume.
#include <vector>

#include "platform/package/package_lint.h"

namespace engine {

class Views;
namespace arms {
class Arms;
}

inline constexpr const char* VIEW_TABLE_RULE = "view-table";

// `slotCount` is the level's strip size (34 or 37). With `arms`, the puzzle clips, gates and doors
// registered there are checked too (each on its own view).
std::vector<platform::LintIssue> lintViewTables(const platform::PackageDef& pkg, const Views& views,
                                                int slotCount, const arms::Arms* arms = nullptr);

}  // namespace engine
