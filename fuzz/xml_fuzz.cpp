// The XML reader, and the two documents read through it: the offers document (the latest version
// per build) and the new-release document.
#include <string_view>

#include "platform/net/strict_parse.h"
#include "platform/net/xml_doc.h"
#include "services/promo_corner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto doc = platform::XmlDoc::parse(text, "fuzz document");
  if (doc.ok()) {
    for (const char* build : {"vellv7", "vellv8"}) {
      if (auto node = doc.child(build)) (void)platform::parseVersion(node.attr("id"));
    }
  }
  (void)services::parseNewReleaseDocument(text);
  return 0;
}
