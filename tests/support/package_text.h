#pragma once
// Reading a level's package from the source tree for the data tests: its clues are drawn as text,
// and a lock's answer reads the same way ("2 5 4 3").
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/views/view_tables.h"
#include "platform/package/package_reader.h"

namespace testsupport {

// `file` below packages/ ("level03/Cryptwork3.pkg"); a failed load fails the test that asked.
inline platform::PackagePtr levelPackage(const std::string& file) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/" + file);
  EXPECT_TRUE(r.ok()) << r.error.describe();
  return r.package;
}

// The text of the placement `name` in `symbol`; "" when either is missing.
inline std::string textOf(const platform::PackageDef& pkg, const std::string& symbol, const std::string& name) {
  const auto* s = pkg.symbol(symbol);
  if (!s) return "";
  for (const auto& p : s->placements)
    if (p.name == name) return p.text.text;
  return "";
}

// The placements that the timeline `symbol` shows on its frame label `label` (none when either is
// missing).
inline std::vector<const platform::PlacementDef*> placementsOnLabel(const platform::PackageDef& pkg,
                                                                    const std::string& symbol,
                                                                    const std::string& label) {
  std::vector<const platform::PlacementDef*> out;
  const auto* tl = pkg.symbol(symbol);
  if (!tl) return out;
  const auto at = tl->labels.find(label);
  if (at == tl->labels.end()) return out;
  for (const auto& p : tl->placements)
    if (p.firstFrame <= at->second && at->second <= p.lastFrame) out.push_back(&p);
  return out;
}

// The text of the placement `name` that the timeline `symbol` shows on its frame label `label`;
// "" when any of them is missing.
inline std::string textOnLabel(const platform::PackageDef& pkg, const std::string& symbol, const std::string& label,
                               const std::string& name) {
  for (const auto* p : placementsOnLabel(pkg, symbol, label))
    if (p->name == name) return p->text.text;
  return "";
}

// The symbol of the instance `name` that the timeline `symbol` shows on `label`; "" when none.
inline std::string symbolOnLabel(const platform::PackageDef& pkg, const std::string& symbol, const std::string& label,
                                 const std::string& name) {
  for (const auto* p : placementsOnLabel(pkg, symbol, label))
    if (p->name == name) return p->symbol;
  return "";
}

// The English words of the sign `clip`_unarmed under a waiting lock on `label` of the timeline
// `symbol` (a Word symbol, worded by the caption of its name); "" when there is none.
inline std::string unarmedWords(const platform::PackageDef& pkg, const std::string& symbol,
                                const std::string& label, const std::string& clip) {
  const auto* words = pkg.caption("", "", symbolOnLabel(pkg, symbol, label, clip + "_unarmed"));
  if (!words) return "";
  const auto english = words->texts.find("english");
  return english == words->texts.end() ? "" : english->second;
}

// The clue (a text named "clue") that the timeline `symbol` shows on `label`: on the timeline
// itself or inside a symbol placed there; "" when there is none.
inline std::string clueOnLabel(const platform::PackageDef& pkg, const std::string& symbol, const std::string& label) {
  if (auto own = textOnLabel(pkg, symbol, label, "clue"); !own.empty()) return own;
  for (const auto* p : placementsOnLabel(pkg, symbol, label))
    if (!p->symbol.empty())
      if (auto inside = textOf(pkg, p->symbol, "clue"); !inside.empty()) return inside;
  return "";
}

// Digits as a clue draws them: "2 5 4 3".
inline std::string spaced(const std::vector<int>& v) {
  std::string s;
  for (int d : v) s += (s.empty() ? "" : " ") + std::to_string(d);
  return s;
}

// The buttons a panel's answer presses ("q6q3q2": 6, 3, 2), as its clue numbers them.
inline std::vector<int> tapButtons(const std::string& answer) {
  std::vector<int> buttons;
  std::istringstream in(answer);
  for (int b; in.ignore(1, 'q') && in >> b;) buttons.push_back(b);
  return buttons;
}

// {close-up, item} of the items the timeline `symbol` draws as `<prefix><item>` on zoom1 ..
// zoom<zooms>, in that order: what a level's close-ups draw lying on their neighbours.
inline std::vector<std::pair<int, int>> drawnOnCloseUps(const platform::PackageDef& pkg,
                                                        const std::string& symbol, const std::string& prefix,
                                                        int zooms) {
  std::vector<std::pair<int, int>> drawn;
  for (int z = 1; z <= zooms; ++z)
    for (const auto* p : placementsOnLabel(pkg, symbol, "zoom" + std::to_string(z)))
      if (p->symbol == "Item" && p->name.rfind(prefix, 0) == 0)
        drawn.push_back({z, std::stoi(p->name.substr(prefix.size()))});
  return drawn;
}

// The hot-spots ("main3.zoom28", "zoom10.zoom61") that a scene or close-up of `rows` hides once
// done with but the timeline `symbol` does not mark with `<spot>_spent` there: their object stays
// drawn, so without the seal a tap that does nothing reads as one that stopped answering.
inline std::vector<std::string> unmarkedSpentSpots(const platform::PackageDef& pkg, const std::string& symbol,
                                                   const std::vector<engine::ViewRow>& rows) {
  std::vector<std::string> unmarked;
  for (const auto& row : rows) {
    if (row.kind != engine::ViewKind::Scene && row.kind != engine::ViewKind::Zoom) continue;
    const auto shown = placementsOnLabel(pkg, symbol, row.label);
    auto placed = [&](const std::string& name) {
      return std::any_of(shown.begin(), shown.end(), [&](const auto* p) { return p->name == name; });
    };
    for (const auto& h : row.hideWhen)
      if (h.path.rfind("zoom", 0) == 0 && placed(h.path) && !placed(h.path + "_spent"))
        unmarked.push_back(row.label + "." + h.path);
  }
  return unmarked;
}

}  // namespace testsupport
