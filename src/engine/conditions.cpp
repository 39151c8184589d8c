/*
 * Builds and tests conditions kept as plain strings. joinOf picks the separator and split cuts the
 * terms, for reading flags, sorting and testing alike; join puts terms together again for the
 * builders. Nothing is cached, so each test reads the save's current flags.
 */
#include "engine/conditions.h"

#include <algorithm>
#include <string_view>

#include "engine/level_save.h"

namespace engine {

namespace {
// The one kind of join a condition uses: '&', '|' or none.
char joinOf(const std::string& cond) {
  // '&' wins when both appear: "a|b&c" splits into "a|b" and "c", and "a|b" is then looked up as a
  // single flag name. Hence one kind of join per condition.
  if (cond.find('&') != std::string::npos) return '&';
  if (cond.find('|') != std::string::npos) return '|';
  return 0;
}

std::vector<std::string> split(const std::string& cond, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    // With no separator the whole text comes back as one part, so the result is never empty.
    size_t at = sep ? cond.find(sep, start) : std::string::npos;
    out.push_back(cond.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

std::string join(const std::vector<std::string>& conds, const char* sep) {
  std::string out;
  for (const auto& c : conds) {
    if (c.empty()) continue;
    if (!out.empty()) out += sep;
    out += c;
  }
  return out;
}
}  // namespace

std::vector<std::string> condFlags(const std::string& cond) {
  std::vector<std::string> out;
  for (auto& part : split(cond, joinOf(cond))) {
    if (!part.empty() && part[0] == '!') part.erase(0, 1);
    if (!part.empty()) out.push_back(part);
  }
  return out;
}

std::string allOf(const std::vector<std::string>& conds) {
  return join(conds, "&");
}

std::string anyOf(const std::vector<std::string>& conds) {
  return join(conds, "|");
}

// {"a", "b"} gives "!a|!b": true while either flag is unset, false once both are set.
std::string notAll(const std::vector<std::string>& flags) {
  std::vector<std::string> unset;
  for (const auto& f : flags)
    if (!f.empty()) unset.push_back("!" + f);
  return anyOf(unset);
}

std::string canonicalCondition(const std::string& cond) {
  const char sep = joinOf(cond);
  if (!sep) return cond;
  std::vector<std::string> terms = split(cond, sep);
  // '!' sorts before letters, so "b&!a" becomes "!a&b". Repeated terms are kept.
  std::sort(terms.begin(), terms.end());
  const char joint[2] = {sep, 0};
  return join(terms, joint);
}

bool condHolds(const LevelSave& save, const std::string& cond) {
  if (cond.empty()) return true;
  const char sep = joinOf(cond);
  auto one = [&save](std::string_view c) {
    if (c.empty()) return true;
    if (c[0] == '!') return !save.flag(c.substr(1));
    return save.flag(c);
  };
  if (!sep) return one(cond);
  for (const auto& part : split(cond, sep)) {
    const bool h = one(part);
    if (sep == '|' && h) return true;
    if (sep == '&' && !h) return false;
  }
  // No term decided early: with '&' none failed, so it holds; with '|' none held, so it does not.
  return sep == '&';
}

}  // namespace engine
