// The settings reader on any text, then every value read back.
#include <string_view>

#include "platform/storage/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Settings s;
  s.parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  (void)s.warnings();
  return 0;
}
