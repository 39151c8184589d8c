// The package reader and, on what it accepts, the linter.
#include <string_view>

#include "platform/package/package_lint.h"
#include "platform/package/package_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::ParseResult r = platform::parsePackage(text);
  if (r.ok()) (void)platform::lintPackage(*r.package);
  return 0;
}
