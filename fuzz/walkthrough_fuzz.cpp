// The walkthrough reader (the whole script is read before anything runs).
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/walkscript/walk_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  app::walkscript::Script script;
  (void)app::walkscript::parse(std::string(reinterpret_cast<const char*>(data), size), "<script>", script);
  return 0;
}
