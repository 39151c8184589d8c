/*
 * Parses a JSON text held in memory into a tree of Json values by recursive descent. Reader walks
 * one cursor forward over the text: parse() calls value(), which picks a branch from the next
 * character and calls itself for array elements and object members. Each step returns false on the
 * first mismatch and the failure passes straight up, leaving the output partly filled.
 */
#pragma once
// A small strict JSON reader for the tests: objects keep their key order (duplicates included, for
// the caller to judge) and a number keeps its literal text beside its value.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testjson {

// The kind tells which fields carry meaning; the others keep their defaults. Children are held by
// value, so copying a Json copies its whole subtree.
struct Json {
  enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  // Holds the decoded characters of a String, or the literal of a Number as it was written.
  std::string text;
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> members;

  // Defined below, where Json is complete: clang instantiates the members' special functions at
  // their implicit definition inside the class.
  Json();
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();
};
inline Json::Json() = default;
inline Json::Json(const Json&) = default;
inline Json::Json(Json&&) noexcept = default;
inline Json& Json::operator=(const Json&) = default;
inline Json& Json::operator=(Json&&) noexcept = default;
inline Json::~Json() = default;

// `None` accepts no white space between tokens, for documents that must be written compactly.
enum class Spacing { Any, None };

// Holds only a view, so the text must outlive the reader. The cursor is not rewound, so one reader
// serves one parse.
class Reader {
 public:
  explicit Reader(std::string_view s, Spacing spacing = Spacing::Any) : s_(s), spacing_(spacing) {}

  // Pass a freshly built Json: value() fills it in place without resetting it, and the null and
  // false branches rely on its defaults.
  bool parse(Json& out) {
    if (!value(out)) return false;
    ws();
    // Rejects anything left after the first value, such as the second number in "1 2".
    return pos_ == s_.size();
  }

 private:
  void ws() {
    // White space is left in place, so the next token match fails on it.
    if (spacing_ == Spacing::None) return;
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\r' || s_[pos_] == '\t'))
      ++pos_;
  }
  // Moves the cursor only on a match, so callers can try one alternative after another.
  bool lit(std::string_view w) {
    if (s_.substr(pos_, w.size()) != w) return false;
    pos_ += w.size();
    return true;
  }
  // Appends the code point as one to four bytes: 0xE9 takes the second branch and gives 0xC3 0xA9.
  static void utf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }
  bool hex4(std::uint32_t& v) {
    if (pos_ + 4 > s_.size()) return false;
    // Checked digit by digit because strtoul alone would also take a sign, leading blanks or a 0x
    // prefix.
    for (std::size_t i = pos_; i < pos_ + 4; ++i)
      if (!std::isxdigit(static_cast<unsigned char>(s_[i]))) return false;
    v = std::uint32_t(std::strtoul(std::string(s_.substr(pos_, 4)).c_str(), nullptr, 16));
    pos_ += 4;
    return true;
  }
  bool string(std::string& out) {
    if (!lit("\"")) return false;
    while (pos_ < s_.size() && s_[pos_] != '"') {
      char c = s_[pos_++];
      // Without the cast, bytes from 0x80 up would be negative where char is signed and be refused
      // as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= s_.size()) return false;
      char e = s_[pos_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'u': {
          std::uint32_t cp;
          if (!hex4(cp)) return false;
          if (cp >= 0xD800 && cp < 0xDC00) {
            std::uint32_t lo;
            if (!lit("\\u") || !hex4(lo)) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
          }
          utf8(out, cp);
          break;
        }
        default:
          return false;
      }
    }
    // The loop also stops at the end of the text; an unterminated string fails here.
    return lit("\"");
  }
  bool value(Json& out) {
    ws();
    if (pos_ >= s_.size()) return false;
    char c = s_[pos_];
    if (c == '{') {
      ++pos_;
      out.kind = Json::Kind::Object;
      ws();
      if (lit("}")) return true;
      for (;;) {
        ws();
        std::string key;
        if (!string(key)) return false;
        ws();
        if (!lit(":")) return false;
        Json v;
        if (!value(v)) return false;
        out.members.emplace_back(std::move(key), std::move(v));
        ws();
        if (lit("}")) return true;
        if (!lit(",")) return false;
      }
    }
    if (c == '[') {
      ++pos_;
      out.kind = Json::Kind::Array;
      ws();
      if (lit("]")) return true;
      for (;;) {
        Json v;
        // After a comma a value is required, so "[1,]" fails: the bracket reaches the number
        // branch, which finds an empty literal.
        if (!value(v)) return false;
        out.items.push_back(std::move(v));
        ws();
        if (lit("]")) return true;
        if (!lit(",")) return false;
      }
    }
    if (c == '"') {
      out.kind = Json::Kind::String;
      return string(out.text);
    }
    if (lit("true")) {
      out.kind = Json::Kind::Bool;
      out.boolean = true;
      return true;
    }
    if (lit("false")) {
      out.kind = Json::Kind::Bool;
      return true;
    }
    if (lit("null")) return true;
    // Takes everything up to the next delimiter; with none left, substr clamps the length to the
    // rest of the text. The copy gives strtod its terminating null.
    std::string num(s_.substr(pos_, s_.find_first_of(",]}\n \t\r", pos_) - pos_));
    char* end = nullptr;
    out.number = std::strtod(num.c_str(), &end);
    // The conversion must use up the whole literal: "12x" stops at the x and fails, while "12.50"
    // yields 12.5 and keeps "12.50" as text.
    if (num.empty() || end != num.c_str() + num.size()) return false;
    out.kind = Json::Kind::Number;
    out.text = num;
    pos_ += num.size();
    return true;
  }

  std::string_view s_;
  Spacing spacing_;
  std::size_t pos_ = 0;
};

}  // namespace testjson
