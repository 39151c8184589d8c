#pragma once
// Settings for headless runs against a storage server of their own: the shipped settings file with
// its storage server address replaced.
#include <filesystem>
#include <string>

namespace app {

// The address every shipped document endpoint points at.
inline constexpr const char* DEFAULT_STORAGE_ADDRESS = "127.0.0.1:8765";

// Writes `dir`/settings.ini: config/settings.ini of the source tree with the storage server at
// `address` ("host:port"); returns its path, or an empty path when it cannot be written.
std::filesystem::path writeSettingsWithStorageAt(const std::string& address,
                                                 const std::filesystem::path& dir);

}  // namespace app
