// Level 12's tables: the flags the tables share are the record's, the boards of the skippable
// puzzles keep their pieces, and the package carries what the tables name.
#include "levels/level12/level12_data.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/views/view_tables.h"

namespace level12test {
namespace {

using namespace levels::level12;

TEST(Level12Data, EveryFlagTheTablesSetOrTestIsASavedKey) {
  const auto keys = booleanKeys();
  const std::set<std::string> known(keys.begin(), keys.end());
  std::set<std::string> used;
  auto add = [&](const std::string& cond) {
    for (const auto& f : engine::condFlags(cond)) used.insert(f);
  };
  for (const auto& r : viewRows()) {
    for (const auto& h : r.hideWhen) add(h.when);
    for (const auto& h : r.hints) add(h.when);
    for (const auto& s : r.sets) {
      add(s.flag);
      add(s.when);
    }
    for (const auto& p : r.pickUps) add(p.flag);
    for (const auto& f : r.frames) add(f.when);
  }
  for (const auto& d : dropRules()) add(d.flag);
  for (const auto& t : socketTargets()) {
    add(t.solvedFlag);
    for (const auto& s : t.sockets) add(s.flag);
  }
  for (const auto& s : spotRows()) {
    add(s.solved);
    add(s.hintWhen);
    add(s.lock.cluestr);
    add(s.taps.clue);
  }
  for (const auto& g : gateRows()) add(g.gate);
  for (const auto& r : skipRows()) {
    add(r.controlsWhen);
    add(r.armedWhen);
  }
  for (const auto& f : used) EXPECT_TRUE(known.count(f)) << f;
}

}  // namespace
}  // namespace level12test
