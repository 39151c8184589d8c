#pragma once
// The flags a level's tables set or test, checked against the level's list of saved keys: a flag
// spelled two ways in two tables is a puzzle that never opens. Each miss reads "flag in where".
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/views/view_tables.h"

namespace testsupport {

// `more`: conditions kept outside the view tables (locks, tap panels, gates), with where they stand.
inline std::vector<std::string> flagsNotSaved(const std::vector<std::string>& savedKeys,
                                              const std::vector<engine::ViewRow>& rows,
                                              const std::vector<engine::DropRule>& drops,
                                              const std::vector<engine::SocketTarget>& sockets,
                                              const std::vector<std::pair<std::string, std::string>>& more) {
  const std::set<std::string> keys(savedKeys.begin(), savedKeys.end());
  std::vector<std::string> misses;
  auto check = [&](const std::string& cond, const std::string& where) {
    for (const auto& f : engine::condFlags(cond))
      if (!keys.count(f)) misses.push_back(f + " in " + where);
  };
  for (const auto& row : rows) {
    for (const auto& t : row.hideWhen) check(t.when, row.label);
    for (const auto& t : row.showWhen) check(t.when, row.label);
    for (const auto& h : row.hints) check(h.when, row.label);
    for (const auto& p : row.pickUps) check(p.flag, row.label);
    for (const auto& s : row.states) check(s.flag, row.label);
    for (const auto& f : row.sets) {
      check(f.flag, row.label);
      check(f.when, row.label);
    }
  }
  for (const auto& d : drops) check(d.flag, d.view);
  for (const auto& s : sockets) {
    check(s.solvedFlag, s.view);
    for (const auto& k : s.sockets) check(k.flag, s.view);
  }
  for (const auto& [cond, where] : more) check(cond, where);
  return misses;
}

}  // namespace testsupport
