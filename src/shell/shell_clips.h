#pragma once
// Behaviours of the shell's own library clips, bound by class name when an instance is built: the
// language-text clips, the studio logo, the language picker, the decorations and the input blocker.
#include <string_view>

namespace platform {
class BehaviourRegistry;
class Clip;
}  // namespace platform

namespace shell {

class ShellRoot;

// Registers every shell clip class with `registry`; the behaviours call back into `root`.
void registerShellClips(ShellRoot& root, platform::BehaviourRegistry& registry);

// The language-text clips: on their first frame they move to the current language's frame.
bool isLanguageTextClass(std::string_view className);

// Tag of a word drawn in the art of any package (a button's caption): a translated clip that moves
// to the current language's frame on its first frame and on every change of language; it lets
// presses through to what lies under it when placed `noinput`.
inline constexpr std::string_view WORD_TAG = "Word";
// A language-text clip or a word: what follows the player's language.
bool followsLanguage(const platform::Clip& clip);

// Class names used by the application package.
inline constexpr std::string_view LOGO_CLASS = "Symbol10copy2_1";
inline constexpr std::string_view PICKER_CLASS = "Symbol16_548";
inline constexpr std::string_view INPUT_BLOCKER_CLASS = "Symbol1copy2_387";
inline constexpr int LOGO_LAST_FRAME = 63;
inline constexpr int INPUT_BLOCKER_FRAMES = 120;

}  // namespace shell
