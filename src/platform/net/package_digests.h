#pragma once
// SHA-256 digests of the level packages 10-25 this build ships to the storage server. The table is
// generated at build time (cmake/digests.cmake) from packages/levelNN/CryptworkN.pkg.
#include <optional>
#include <string_view>

namespace platform {

// Lower-case hex digest of Cryptwork<level>.pkg; empty for a level this build has no package for.
std::optional<std::string_view> builtinPackageDigest(int level);

}  // namespace platform
