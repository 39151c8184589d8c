/*
 * Looks up a key in a restored object and returns either a checked C++ value or the caller's
 * default. Scalars fall back as a whole, while lists are checked entry by entry and fall back only
 * when there is no list. The integer reads share wholeNumber, so a number stored as a double is
 * treated alike in single values and in lists.
 */
#include "platform/storage/record_read.h"

#include <algorithm>
#include <cmath>

namespace platform::amf {

std::optional<std::int64_t> wholeNumber(const Value& v) {
  if (auto i = v.intValue()) return *i;
  if (!v.isDouble()) return std::nullopt;
  double d = *v.numberValue();
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  constexpr double LIMIT = 9223372036854775808.0;
  // The range has to be checked before the cast, which is undefined for a double that does not
  // fit. -2^63 itself fits and passes. So 3.0 reads as 3, while 3.5 gives nothing.
  if (!std::isfinite(d) || d != std::trunc(d) || d >= LIMIT || d < -LIMIT) return std::nullopt;
  return static_cast<std::int64_t>(d);
}

double asNumber(const Object& obj, std::string_view key, double def) {
  auto n = obj.get(key).numberValue();
  return n && std::isfinite(*n) ? *n : def;
}

std::int64_t asInt(const Object& obj, std::string_view key, std::int64_t def, std::int64_t min,
                   std::int64_t max) {
  auto n = wholeNumber(obj.get(key));
  // A value out of range is not clamped: with limits 1 to 25, a stored 26 reads as the default,
  // not as 25.
  return n && *n >= min && *n <= max ? *n : def;
}

bool asBool(const Object& obj, std::string_view key, bool def) {
  return obj.get(key).boolValue().value_or(def);
}

std::string asString(const Object& obj, std::string_view key, std::string_view def) {
  const std::string* s = obj.get(key).stringValue();
  return s ? *s : std::string(def);
}

std::string asStringIn(const Object& obj, std::string_view key,
                       std::initializer_list<std::string_view> allowed, std::string_view def) {
  const std::string* s = obj.get(key).stringValue();
  if (s && std::find(allowed.begin(), allowed.end(), std::string_view(*s)) != allowed.end()) return *s;
  return std::string(def);
}

std::string asStringIn(const Object& obj, std::string_view key, const std::vector<std::string>& allowed,
                       std::string_view def) {
  const std::string* s = obj.get(key).stringValue();
  if (s && std::find(allowed.begin(), allowed.end(), *s) != allowed.end()) return *s;
  return std::string(def);
}

std::vector<std::int64_t> asIntList(const Object& obj, std::string_view key,
                                    const std::vector<std::int64_t>& def, std::int64_t min,
                                    std::int64_t max) {
  ArrayPtr a = obj.get(key).array();
  // A stored list that is empty is still a list and gives an empty result, not the default.
  if (!a) return def;
  std::vector<std::int64_t> out;
  out.reserve(a->size());
  for (const Value& v : a->dense) {
    auto n = wholeNumber(v);
    // Dropping an entry moves the later ones forward: 4, a text and 9 read as 4, 9. Use this only
    // where positions carry no meaning.
    if (n && *n >= min && *n <= max) out.push_back(*n);
  }
  return out;
}

std::vector<bool> asBoolList(const Object& obj, std::string_view key, const std::vector<bool>& def) {
  ArrayPtr a = obj.get(key).array();
  if (!a) return def;
  std::vector<bool> out;
  out.reserve(a->size());
  for (const Value& v : a->dense) out.push_back(v.boolValue().value_or(false));
  return out;
}

}  // namespace platform::amf
