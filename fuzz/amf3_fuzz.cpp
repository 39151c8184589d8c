// The AMF 3 decoder on any bytes; whatever decodes must encode and decode back to the same value,
// and encode again to the same bytes.
#include <cstdlib>

#include "platform/storage/amf3.h"
#include "platform/storage/amf_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform::amf;
  DecodeResult d = decode(std::span<const std::uint8_t>(data, size));
  if (!d.ok()) return 0;
  (void)toJson(d.value);
  EncodeResult e = encode(d.value);
  if (!e.ok()) return 0;  // e.g. a key the wire form cannot carry twice; nothing was lost on read
  DecodeResult back = decode(e.bytes);
  if (!back.ok() || !(back.value == d.value)) std::abort();
  // Written again, what was read back is the very same bytes: nothing moved between names or traits.
  EncodeResult again = encode(back.value);
  if (!again.ok() || again.bytes != e.bytes) std::abort();
  return 0;
}
