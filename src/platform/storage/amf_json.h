#pragma once
// A readable JSON form of AMF 3 values, for looking into saves (velloran-save dump). JSON's own
// types stand for themselves: null, true/false, numbers, strings, a list without named entries as
// an array, an anonymous object as an object. Everything else is an object with one marker key:
//   {"undefined": true}   {"date": MS}   {"xml": TEXT}   {"xmlDocument": TEXT}   {"bytes": "HEX"}
//   {"double": "NaN" | "Infinity" | "-Infinity"}
//   {"array": [...], "named": {...}}             a list with named entries
//   {"class": NAME, "members": {...}}            a typed object
//   {"vector": "int"|"uint"|"double"|"object", "fixed": B, "type": NAME, "items": [...]}
//   {"dictionary": [[KEY, VALUE], ...], "weakKeys": B}
// Integers print without a fraction, doubles with one (1.0), so the stored type stays visible.
#include <string>

#include "platform/storage/amf_value.h"

namespace platform::amf {

// Indented by two spaces a level; a value reached twice is printed each time.
std::string toJson(const Value& value);

}  // namespace platform::amf
