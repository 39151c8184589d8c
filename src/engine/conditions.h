#pragma once
// Conditions are flag names of the level save; a leading "!" negates, "" always holds. Several
// flags join with "&" (all of them) or "|" (any of them), one kind of join per condition:
// "obj_taken10&obj_taken12" hides a hot-spot once both pieces are taken, "i1_hit|i2_hit" keeps one
// shown while either flag is set. The view tables and the level machines both test them.
#include <string>
#include <vector>

namespace engine {

class LevelSave;

// Does `cond` hold over the flags of `save`?
bool condHolds(const LevelSave& save, const std::string& cond);

// The flags a condition names, without their "!" ("" names none).
std::vector<std::string> condFlags(const std::string& cond);
// The condition that holds when all (any) of `conds` hold.
std::string allOf(const std::vector<std::string>& conds);
std::string anyOf(const std::vector<std::string>& conds);
// The condition that holds until every one of `flags` is set (a hint shown while a spot is open).
std::string notAll(const std::vector<std::string>& flags);
// The same condition with its terms in sorted order: two spellings of one condition ("a&!b" and
// "!b&a") print alike, so a description's dump shows what holds, not the order it was written in.
std::string canonicalCondition(const std::string& cond);

}  // namespace engine
