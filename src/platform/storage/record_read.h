#pragma once
// Typed reads of restored records: the one place where a value from a file is type- and
// range-checked. Each returns the caller's default when the key is absent or the value is unusable,
// so a bad value keeps the start value. Integers and doubles both read as numbers.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/amf_value.h"

namespace platform::amf {

// Non-finite numbers (NaN, infinities) read as the default.
double asNumber(const Object& obj, std::string_view key, double def);

// A whole number (integer, or a double without a fraction) within [min, max]; else the default.
std::int64_t asInt(const Object& obj, std::string_view key, std::int64_t def,
                   std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                   std::int64_t max = std::numeric_limits<std::int64_t>::max());

// Only a stored Boolean counts; anything else (including 0/1 or "true") reads as the default.
bool asBool(const Object& obj, std::string_view key, bool def);

std::string asString(const Object& obj, std::string_view key, std::string_view def);

// The stored text when it is one of `allowed`; else the default.
std::string asStringIn(const Object& obj, std::string_view key,
                       std::initializer_list<std::string_view> allowed, std::string_view def);
std::string asStringIn(const Object& obj, std::string_view key, const std::vector<std::string>& allowed,
                       std::string_view def);

// The dense entries of a stored list that are whole numbers within [min, max], in order; other
// entries are dropped. A missing key or a value that is not a list reads as the default.
std::vector<std::int64_t> asIntList(const Object& obj, std::string_view key,
                                    const std::vector<std::int64_t>& def = {},
                                    std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                                    std::int64_t max = std::numeric_limits<std::int64_t>::max());

// The dense entries of a stored list as Booleans. Entries that are not Booleans read as false, so
// positions (slot numbers) are kept. A missing key or a value that is not a list reads as the default.
std::vector<bool> asBoolList(const Object& obj, std::string_view key, const std::vector<bool>& def = {});

// A value as a whole number, if it is one (integer, or a finite double without a fraction that fits).
std::optional<std::int64_t> wholeNumber(const Value& v);

}  // namespace platform::amf
