#pragma once
// AMF 3 codec. Decoding treats its input as untrusted: every length is checked against the bytes
// that remain before anything is allocated, nesting depth and the total amount of decoded content
// are capped, and every reference index is checked. Failures come back as a message; nothing throws.
//
// Not supported (reported as a decode error): externalizable typed objects (their body format
// belongs to their class).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/storage/amf_value.h"

namespace platform::amf {

struct DecodeLimits {
  std::size_t maxDepth = 64;             // nested arrays/objects
  std::size_t maxElements = 1u << 20;    // decoded values, references included
  std::size_t maxTextBytes = 64u << 20;  // string, key, XML and byte-array bytes produced
};

struct DecodeResult {
  Value value;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

struct EncodeResult {
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// Decodes exactly one value that must use every byte of the input.
DecodeResult decode(std::span<const std::uint8_t> bytes, const DecodeLimits& limits = {});

// Fails (with a message) on a cycle in the value graph, nesting deeper than `maxDepth`, invalid
// UTF-8, an empty dynamic key (the wire form cannot carry it) or a length beyond the format's range.
// An object, array or byte array reached twice is written once and then referenced.
EncodeResult encode(const Value& value, std::size_t maxDepth = DecodeLimits{}.maxDepth);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool validUtf8(std::string_view s);

}  // namespace platform::amf
