/*
 * Maps language keys to 1-based picker positions, with slot 0 left empty so that a position
 * indexes the array directly.
 */
#include "fields/languages.h"

namespace shell {

std::vector<std::string> makeLanguageArray() {
  std::vector<std::string> out;
  out.reserve(LANGUAGE_KEYS.size() + 1);
  out.emplace_back();
  for (auto k : LANGUAGE_KEYS) out.emplace_back(k);
  return out;
}

bool isLanguageKey(std::string_view key) {
  return languagePosition(key).has_value();
}

std::optional<int> languagePosition(std::string_view key) {
  for (size_t i = 0; i < LANGUAGE_KEYS.size(); ++i) {
    // Exact, case-sensitive match: "arabic" at index 1 gives 2.
    if (LANGUAGE_KEYS[i] == key) return int(i) + 1;
  }
  return std::nullopt;
}

bool isPickerPosition(std::string_view str) {
  if (str.empty()) return true;
  for (int k = 1; k <= int(LANGUAGE_KEYS.size()); ++k) {
    // Compared as text, not parsed, so "07" matches nothing though it would parse as 7.
    if (str == std::to_string(k)) return true;
  }
  return false;
}

}  // namespace shell
