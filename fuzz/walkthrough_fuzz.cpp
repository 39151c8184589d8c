// The walkthrough parser (the whole script is parsed before anything runs).
#include <string>

#include "app/testkit/session.h"
#include "app/testkit/walkthrough.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static app::Session session;  // never booted: parsing needs none of it
  app::Walkthrough w(session);
  (void)w.parseOnly(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
