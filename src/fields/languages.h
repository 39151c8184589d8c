#pragma once
// The 17 language keys. Every translated text is a clip with one frame per key, so showing a text
// in the current language means moving its clip to the frame of that name.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

inline constexpr std::array<std::string_view, 17> LANGUAGE_KEYS = {
    "english", "arabic", "danish",     "french",  "german",  "greek",   "italian", "japanese",  "korean",
    "malay",   "polish", "portuguese", "russian", "spanish", "swedish", "turkish", "vietnamese"};

inline constexpr std::string_view DEFAULT_LANGUAGE = "english";

// The picker's list: position 0 is "", positions 1 to 17 are the keys in picker order.
std::vector<std::string> makeLanguageArray();

bool isLanguageKey(std::string_view key);

// Picker position (1..17) of a key, or nothing for an unknown key.
std::optional<int> languagePosition(std::string_view key);

// True for "" and "1".."17" written without sign, blanks or leading zeros: the only values `str`
// may hold.
bool isPickerPosition(std::string_view str);

}  // namespace shell
