/*
 * Turns a Value and everything it holds into indented JSON text in one recursive walk. toJson
 * starts a Writer at depth 0; value picks a form from the stored type and hands containers to list
 * and members, which call value again for their items one level deeper. They all append to the one
 * string out, so the text appears strictly in call order and nothing is revised once written.
 */
#include "platform/storage/amf_json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/json_text.h"

namespace platform::amf {
namespace {

// Seventeen significant digits are enough to restore a finite double exactly, so the loop ends
// with a faithful text at the latest there. 0.1 stops at one digit; so does 100.0, which prints as
// 1e+02, while 120.0 needs two and prints as 1.2e+02.
std::string number(double d) {
  // NaN and the infinities have no JSON number form, and NaN would never pass the equality test in
  // the loop.
  if (std::isnan(d)) return R"({"double": "NaN"})";
  if (std::isinf(d)) return d > 0 ? R"({"double": "Infinity"})" : R"({"double": "-Infinity"})";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", d);
  // The shortest form that reads back the same.
  for (int p = 1; p <= 17; ++p) {
    std::snprintf(buf, sizeof buf, "%.*g", p, d);
    if (std::strtod(buf, nullptr) == d) break;
  }
  std::string s = buf;
  // A whole value such as 3.0 leaves the loop as 3 and would look like an Integer; an exponent
  // already marks a double. Negative zero becomes -0.0.
  if (s.find_first_of(".eE") == std::string::npos) s += ".0";
  return s;
}

class Writer {
 public:
  std::string out;

  // The caller has already written whatever precedes the value on its line; depth is the level of
  // that line, where a closing bracket will line up. A type without a case here would print
  // nothing.
  void value(const Value& v, int depth) {
    switch (v.type()) {
      case Type::Undefined:
        out += R"({"undefined": true})";
        return;
      case Type::Null:
        out += "null";
        return;
      case Type::Bool:
        out += *v.boolValue() ? "true" : "false";
        return;
      case Type::Integer:
        out += std::to_string(*v.intValue());
        return;
      case Type::Double:
        out += number(*v.numberValue());
        return;
      case Type::String:
        appendJsonString(out, *v.stringValue());
        return;
      case Type::Date:
        out += R"({"date": )" + number(v.dateValue()->ms) + "}";
        return;
      case Type::Xml:
        out += v.xmlValue()->document ? R"({"xmlDocument": )" : R"({"xml": )";
        appendJsonString(out, v.xmlValue()->text);
        out += "}";
        return;
      case Type::ByteArray: {
        static constexpr char HEX[] = "0123456789abcdef";
        out += R"({"bytes": ")";
        // byteArray() returns a temporary pointer, but v itself keeps the bytes alive during the
        // loop. The high half of a byte comes first: 0x3f becomes 3f.
        for (std::uint8_t b : *v.byteArray()) {
          out += HEX[b >> 4];
          out += HEX[b & 15];
        }
        out += "\"}";
        return;
      }
      case Type::Array: {
        const Array& a = *v.array();
        if (a.assoc.empty()) {
          list(a.dense, depth);
          return;
        }
        open(depth, "array");
        list(a.dense, depth + 1);
        next(depth, "named");
        members(a.assoc, depth + 1);
        close(depth);
        return;
      }
      case Type::Object: {
        const Object& o = *v.object();
        if (o.className.empty()) {
          members(o.members(), depth);
          return;
        }
        open(depth, "class");
        appendJsonString(out, o.className);
        next(depth, "members");
        members(o.members(), depth + 1);
        close(depth);
        return;
      }
      case Type::Vector: {
        const Vector& vec = *v.vector();
        // Indexed by Vector::Kind, so the names must stay in the order of its enumerators.
        static constexpr const char* KINDS[] = {"int", "uint", "double", "object"};
        open(depth, "vector");
        appendJsonString(out, KINDS[static_cast<int>(vec.kind)]);
        next(depth, "fixed");
        out += vec.fixed ? "true" : "false";
        next(depth, "type");
        appendJsonString(out, vec.typeName);
        next(depth, "items");
        list(vec.items, depth + 1);
        close(depth);
        return;
      }
      case Type::Dictionary: {
        const Dictionary& d = *v.dictionary();
        open(depth, "dictionary");
        out += "[";
        // Keys may be of any type, which JSON object keys cannot be, hence the [key, value] pairs.
        // From depth 0, pairs start four spaces in and the closing bracket two.
        for (std::size_t i = 0; i < d.entries.size(); ++i) {
          out += i ? ",\n" : "\n";
          indent(depth + 2);
          out += "[";
          value(d.entries[i].first, depth + 2);
          out += ", ";
          value(d.entries[i].second, depth + 2);
          out += "]";
        }
        if (!d.entries.empty()) {
          out += "\n";
          indent(depth + 1);
        }
        out += "]";
        next(depth, "weakKeys");
        out += d.weakKeys ? "true" : "false";
        close(depth);
        return;
      }
    }
  }

 private:
  void indent(int depth) { out.append(std::size_t(depth) * 2, ' '); }
  // open, next and close build a marker object: after open or next the caller writes exactly one
  // value, and close adds no comma.
  void open(int depth, const char* key) {
    out += "{\n";
    indent(depth + 1);
    appendJsonString(out, key);
    out += ": ";
  }
  void next(int depth, const char* key) {
    out += ",\n";
    indent(depth + 1);
    appendJsonString(out, key);
    out += ": ";
  }
  void close(int depth) {
    out += "\n";
    indent(depth);
    out += "}";
  }
  void list(const std::vector<Value>& items, int depth) {
    if (items.empty()) {
      out += "[]";
      return;
    }
    out += "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
      // The separator goes before each item, so no comma trails the last one.
      out += i ? ",\n" : "\n";
      indent(depth + 1);
      value(items[i], depth + 1);
    }
    out += "\n";
    indent(depth);
    out += "]";
  }
  void members(const Members& m, int depth) {
    if (m.empty()) {
      out += "{}";
      return;
    }
    out += "{";
    bool first = true;
    for (const auto& [key, val] : m.entries()) {
      out += first ? "\n" : ",\n";
      first = false;
      indent(depth + 1);
      appendJsonString(out, key);
      out += ": ";
      value(val, depth + 1);
    }
    out += "\n";
    indent(depth);
    out += "}";
  }
};

}  // namespace

std::string toJson(const Value& value) {
  Writer w;
  w.value(value, 0);
  return w.out;
}

}  // namespace platform::amf
