#pragma once
// Settings for headless runs that must not depend on whatever listens on the default storage
// port: the shipped settings file with its storage server address replaced.
#include <filesystem>
#include <string>

namespace app {

// The address every shipped document endpoint points at.
inline constexpr const char* DEFAULT_STORAGE_ADDRESS = "127.0.0.1:8765";
// A loopback port nothing listens on, so every request fails at once, as when offline.
inline constexpr const char* OFFLINE_STORAGE_ADDRESS = "127.0.0.1:1";

// Writes `dir`/settings.ini: config/settings.ini of the source tree with the storage server at
// `address` ("host:port"); returns its path, or an empty path when it cannot be written.
std::filesystem::path writeSettingsWithStorageAt(const std::string& address,
                                                 const std::filesystem::path& dir);

}  // namespace app
