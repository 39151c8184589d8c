#pragma once
// Behaviours of the level packages' shared clips, registered in the runtime's behaviour registry:
// puzzle-video buttons (`VideoButton`), hint buttons (`HintButton`, with the hint panel
// `mcHintContainer`), page navigators and clips hidden at start. They are bound by the behaviour
// tag of the package format, which every package (shipped or fetched) may carry, and by the clip
// class names of the shipped packages 1 to 9.
#include <string>

#include "platform/core/domain.h"

namespace engine {
class LevelApi;
}

namespace engine::arms {

enum class PackageClipKind { VideoButton, HintButton, PageNavigator, HiddenAtStart };

// Registers every tag and class behaviour (again: registering replaces, so this may run per level).
void registerPackageClips(platform::BehaviourRegistry& registry);

// The level controller serving the timeline `clip` stands on (its `classInstance`), or nullptr
// when the package is shown without one.
LevelApi* levelOf(const platform::Clip& clip);

// The hint panel on frame `nn` with its words in the current language (`showHint`); free.
void showHint(LevelApi& api, int nn);
void hideHint(LevelApi& api);

}  // namespace engine::arms
