/*
 * Copies the shipped settings into a test's own folder with each occurrence of the default storage
 * address swapped for the given one.
 */
#include "app/testkit/test_settings.h"

#include <fstream>
#include <sstream>

#include "platform/core/log.h"

namespace app {

std::filesystem::path writeSettingsWithStorageAt(const std::string& address,
                                                 const std::filesystem::path& dir) {
  std::ifstream in(std::filesystem::path(VELLORAN_SOURCE_DIR) / "config" / "settings.ini");
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  const std::string from = DEFAULT_STORAGE_ADDRESS;
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + address.size()))
    s.replace(at, from.size(), address);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  auto file = dir / "settings.ini";
  std::ofstream out(file, std::ios::trunc);
  out << s;
  if (!in || s.empty() || !out) {
    platform::log::warn("test settings: cannot write " + file.string());
    return {};
  }
  return file;
}

}  // namespace app
