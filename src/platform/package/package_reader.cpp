/*
 * Reads the line-based package text into a PackageDef in one pass. Reader::run cuts the text into
 * lines, readLine splits each into tokens and uses its indentation to find the enclosing line, and
 * dispatch hands it to the method for its keyword. Frame labels, spans, keys and sounds of a
 * symbol wait in SymbolState until finishSymbol knows the frame count, and references between
 * symbols, sounds, pictures and captions wait for finishPackage. Errors are thrown as Failure from
 * any depth and become a ParseResult in parsePackage. A folder is read part by part with
 * cross-checks off, merged, written out as text and read once more in full.
 */
#include "platform/package/package_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <new>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <unordered_map>
#include <variant>

#include "platform/core/base64.h"
#include "platform/core/log.h"
#include "platform/package/package_layout.h"
#include "platform/package/package_writer.h"
#include "platform/package/picture_header.h"

namespace platform {

std::string PackageError::describe() const {
  return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

namespace {

// Not derived from std::exception, so parsePackage needs its own handler for it, and that handler
// is what carries the line number into the result.
struct Failure {
  int line;
  std::string message;
};

// Joins the fragments of an error message; most of them are views into the package text.
template <typename... Parts>
std::string cat(const Parts&... parts) {
  // Parts must be something std::string::append takes, so numbers go through std::to_string at the
  // call. The joined string owns its text, which matters because the views it is built from end
  // with the package text while the message travels on.
  std::string out;
  (out.append(parts), ...);
  return out;
}

// The message is put together only on the way out, which keeps the checks on the hot path small.
template <typename... Parts>
[[noreturn, gnu::noinline, gnu::cold]] void fail(int line, const Parts&... parts) {
  throw Failure{line, cat(parts...)};
}

// Views into the package text (or into the reader's store of unescaped strings), valid for the
// whole read; what the model keeps is copied into it.
struct Token {
  std::string_view key;    // empty for a bare word or string
  std::string_view value;  // the word, the string, or the value after '='
  bool quoted = false;
  // Set by Attrs: the token's role as an attribute, and whether a reader consumed it.
  enum class Role { Value, Flag, Glow, String } role = Role::Value;
  // find() and the readers of Attrs change role and used in place, so a token list belongs to one
  // Attrs at a time; its constructor resets both.
  bool used = false;
  bool hasKey() const { return !key.empty(); }
};

bool isNameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isNameChar(char c) {
  return isNameStart(c) || (c >= '0' && c <= '9');
}
bool isSpace(char c) {
  return c == ' ' || c == '\t';
}
bool isControl(char c) {
  // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
  // count as below 0x20, which would refuse any text in another script.
  return static_cast<unsigned char>(c) < 0x20 && c != '\t';
}
// One pass over the whole text, which usually spares every line its own look for control
// characters ('\r' counts, so CRLF text takes the slow way). Branch-free, so it vectorises.
bool holdsControlsBesidesLineBreaks(std::string_view text) {
  unsigned char found = 0;
  for (unsigned char c : text) found |= (c < 0x20) & (c != '\t') & (c != '\n');
  return found;
}
// Ends a bare word or a key.
bool endsWord(char c) {
  // '#' is not in this list, so inside a word it is an ordinary character; only tokenize gives it
  // a meaning, and only where a token would start.
  switch (c) {
    case ' ':
    case '\t':
    case '=':
    case '"':
      return true;
    default:
      return false;
  }
}

// A quoted string starting at s[i] == '"'; leaves i after the closing quote. A string without
// escapes is returned in place; one with escapes is unescaped into `store`, whose elements stay
// put while it grows.
std::string_view readString(std::string_view s, size_t& i, int line, std::deque<std::string>& store) {
  // For the text "ab" with i at 0, start becomes 1, the scan stops at 3, i moves on to 4 and the
  // view is substr(1, 2). Nothing is copied on this path.
  size_t start = ++i;
  while (i < s.size() && s[i] != '"' && s[i] != '\\') ++i;
  if (i < s.size() && s[i] == '"') {
    ++i;
    return s.substr(start, i - 1 - start);
  }
  // The first backslash ends the in-place reading: the part before it is copied and the loop
  // carries on from the backslash itself. The returned view points into this stored string, and
  // short strings keep their characters inside the object, so a container that moved its elements
  // would leave earlier tokens dangling.
  std::string& out = store.emplace_back(s.substr(start, i - start));
  while (i < s.size()) {
    char c = s[i++];
    if (c == '"') return out;
    if (c == '\\') {
      // A backslash as the last character of the line has nothing to escape and falls out to the
      // unterminated string error.
      if (i >= s.size()) break;
      char e = s[i++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        default:
          fail(line, std::string("unknown escape \\") + e + " in string");
      }
      continue;
    }
    out += c;
  }
  fail(line, "unterminated string");
}

// Splits a line (indentation already removed) into `out`; '#' at the start of a token begins a
// comment, so colours such as fill=#FF0000 need no escaping.
void tokenize(std::string_view s, int line, std::vector<Token>& out, std::deque<std::string>& store) {
  // Only the token list is emptied for the new line. The store keeps growing, since labels held in
  // FrameRef from earlier lines may still view strings in it.
  out.clear();
  size_t i = 0;
  while (true) {
    while (i < s.size() && isSpace(s[i])) ++i;
    if (i >= s.size() || s[i] == '#') break;
    Token t;
    if (s[i] == '"') {
      t.value = readString(s, i, line, store);
      t.quoted = true;
    } else {
      size_t start = i;
      while (i < s.size() && !endsWord(s[i])) ++i;
      std::string_view word = s.substr(start, i - start);
      if (i < s.size() && s[i] == '=') {
        if (word.empty()) fail(line, "'=' without a key");
        ++i;
        t.key = word;
        if (i < s.size() && s[i] == '"') {
          t.value = readString(s, i, line, store);
          t.quoted = true;
        } else {
          size_t vs = i;
          // A bare value runs to the next blank, not to endsWord, so it may hold '#' and further
          // '=' signs: a=b=c is key a with value b=c. It may also be empty, which the parsers for
          // numbers, names and colours each refuse on their own.
          while (i < s.size() && !isSpace(s[i])) {
            if (s[i] == '"') fail(line, "unexpected quote in value of '", t.key, "'");
            ++i;
          }
          t.value = s.substr(vs, i - vs);
        }
      } else if (i < s.size() && s[i] == '"') {
        fail(line, "unexpected quote after '", word, "'");
      } else {
        t.value = word;
      }
    }
    // Bare words and values already end at a blank or at the end of the line, so this catches text
    // stuck to a closing quote, as in "a"b.
    if (i < s.size() && !isSpace(s[i])) fail(line, "missing space after '", t.value, "'");
    out.push_back(t);
  }
}

// Positions and sizes are nearly always small whole numbers. Those are read here, to the same
// value from_chars gives (up to 15 digits a double holds them exactly); anything else is not.
std::optional<double> smallWholeNumber(const char* b, const char* e) {
  // A lone "-" leaves nothing after the sign and returns nullopt, as does "1.5" at its dot.
  // Fifteen digits stay below 2^53, about 9.007e15, so the conversion to double is exact and n
  // cannot overflow. The sign is applied to the double, so "-0" gives negative zero just as
  // from_chars does.
  bool negative = b != e && *b == '-';
  if (negative) ++b;
  if (b == e || e - b > 15) return std::nullopt;
  int64_t n = 0;
  for (const char* p = b; p != e; ++p) {
    if (*p < '0' || *p > '9') return std::nullopt;
    n = n * 10 + (*p - '0');
  }
  double d = static_cast<double>(n);
  return negative ? -d : d;
}

double parseNumber(std::string_view v, int line, std::string_view what) {
  double d = 0;
  const char* b = v.data();
  const char* e = b + v.size();
  // One sign at most: "+7" reads as 7, "+-7" is no number.
  if (!v.empty() && *b == '+' && !(v.size() > 1 && b[1] == '-')) ++b;
  if (auto whole = smallWholeNumber(b, e)) return *whole;
  auto r = std::from_chars(b, e, d);
  // from_chars stops quietly at the first character it cannot use and also accepts "inf" and
  // "nan". Comparing r.ptr with the end refuses "12px", and isfinite refuses the other two, so
  // later range checks need not think of NaN.
  if (v.empty() || r.ec != std::errc() || r.ptr != e || !std::isfinite(d))
    fail(line, "bad number '", v, "' for ", what);
  return d;
}

int64_t parseInt64(std::string_view v, int line, std::string_view what) {
  int64_t n = 0;
  // Unlike parseNumber this takes no leading plus: x=+7 is fine while frames=+7 is refused. A
  // number too large for 64 bits comes back as an error code, not as a wrapped value.
  auto r = std::from_chars(v.data(), v.data() + v.size(), n);
  if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size())
    fail(line, "bad whole number '", v, "' for ", what);
  return n;
}

// The range is tested on the 64-bit value before the cast, so a huge number is reported and not
// cut down to a plausible int. Both bounds are inclusive and must themselves fit an int.
int parseInt(std::string_view v, int line, std::string_view what, int64_t lo, int64_t hi) {
  int64_t n = parseInt64(v, line, what);
  if (n < lo || n > hi)
    fail(line, what, " ", v, " is outside ", std::to_string(lo), "..", std::to_string(hi));
  return static_cast<int>(n);
}

uint32_t parseColour(std::string_view v, int line, std::string_view what) {
  // The length test comes first because the next test reads v[0] and the parse below reads exactly
  // six digits from v.data() + 1. Short forms such as #F00 are refused.
  if (v.size() != 7 || v[0] != '#') fail(line, "bad colour '", v, "' for ", what, " (want #RRGGBB)");
  uint32_t c = 0;
  auto r = std::from_chars(v.data() + 1, v.data() + 7, c, 16);
  if (r.ec != std::errc() || r.ptr != v.data() + 7) fail(line, "bad colour '", v, "' for ", what);
  return c;
}

bool parseYesNo(std::string_view v, int line, std::string_view what) {
  if (v == "yes") return true;
  if (v == "no") return false;
  fail(line, "bad value '", v, "' for ", what, " (want yes or no)");
}

bool isName(std::string_view s) {
  if (s.empty() || !isNameStart(s[0])) return false;
  return std::all_of(s.begin(), s.end(), isNameChar);
}

// Returns one more piece than there are separators, so an empty input gives one empty piece and
// "a," gives "a" and "". Callers rely on the first piece being there, and the empty ones fail in
// their own name, number or point checks.
std::vector<std::string_view> splitList(std::string_view v, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    size_t p = v.find(sep, start);
    out.push_back(v.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
    if (p == std::string_view::npos) break;
    start = p + 1;
  }
  return out;
}

// A frame written by number or by label; labels resolve when the symbol is complete.
struct FrameRef {
  // Stays 0 when the line gave a label. resolve() tells the two forms apart by whether label is
  // empty, so a FrameRef must carry one of them before it gets there.
  int frame = 0;
  std::string_view label;  // a view like the tokens'
  int line = 0;
};

// The default, all, means the whole timeline of the symbol. It is kept as a flag because the last
// frame is not known until finishSymbol; when all is false both ends must be filled in.
struct SpanSpec {
  bool all = true;
  FrameRef first, last;
};

// Holds the index of the placement and not a pointer, since the placements vector may still grow
// and move its elements after the key line was read.
struct PendingKey {
  size_t placement;
  FrameRef at;
  KeyframeDef key;
};

struct PendingSound {
  FrameRef at;
  FrameSoundDef sound;
};

// Everything known about the symbol being read. spans must stay the same length as def.placements,
// as finishSymbol pairs the two by index. frameCursor is the frame of the last `frame` line, and
// autoIndex counts the grid cells handed out in this symbol.
struct SymbolState {
  SymbolDef def;
  std::optional<int> declaredFrames;
  int highestFrame = 0;  // from frame lines and labels
  int highestFrameLine = 0;
  int frameCursor = 0;
  int autoIndex = 0;
  std::vector<std::pair<std::string, int>> labelLines;  // where each label was given, for messages
  std::vector<SpanSpec> spans;                          // one per placement
  std::vector<PendingKey> keys;
  std::vector<PendingSound> sounds;
};

// What a line allows beneath it. Key also stands for any line that takes nothing inside it, such
// as sound, use or a caption's text, not just for `key` lines.
enum class Ctx { Top, Symbol, Block, Placement, Key, Caption };
enum class Stmt {
  Package,
  Sound,
  Use,
  Symbol,
  Frame,
  Span,
  SoundAt,
  Place,
  Button,
  Text,
  Shape,
  Key,
  Caption,
  Picture
};

// One open line on the indentation stack. Indents grow strictly from the bottom of the stack to
// the top, and a line's parent is the top entry left once readLine has removed the levels that it
// closes.
struct Level {
  int indent;
  Ctx ctx;
  SpanSpec block;             // Ctx::Block
  size_t firstPlacement = 0;  // Ctx::Placement: the line created placements [first, first + count)
  size_t placementCount = 0;
};

// Attributes of one line, each consumed once; leftovers are reported as unknown. Lines carry a
// handful of attributes, so a linear search of the line's own tokens beats any map here.
class Attrs {
 public:
  using Role = Token::Role;
  // Works on the caller's tokens through a span, so the token vector must neither change nor go
  // away while this object lives. `from` skips the keyword and the positional words, and is
  // clamped so a short line gives an empty span.
  Attrs(std::vector<Token>& tokens, size_t from, int line, std::string_view what)
      : tokens_(tokens.begin() + static_cast<std::ptrdiff_t>(std::min(from, tokens.size())), tokens.end()),
        line_(line),
        what_(what) {
    for (size_t i = 0; i < tokens_.size(); ++i) {
      Token& t = tokens_[i];
      t.used = false;
      if (!t.hasKey()) {
        t.role = t.quoted ? Role::String : Role::Flag;
        if (t.quoted) {
          if (string_) fail(line, "more than one string on the line");
          string_ = &t;
        } else {
          // The search stops before token i, so a token is not found as its own duplicate. Its
          // initial is added only afterwards for the same pass to find later repeats.
          if (find(Role::Flag, t.value, i)) fail(line, "'", t.value, "' given twice");
          flagInitials_ |= initialBit(t.value);
        }
      } else if (t.key == "glow") {
        t.role = Role::Glow;
        hasGlows_ = true;
      } else {
        t.role = Role::Value;
        if (find(Role::Value, t.key, i)) fail(line, "'", t.key, "' given twice");
        valueInitials_ |= initialBit(t.key);
      }
    }
  }
  // Looking an attribute up is also what permits it. Callers that ask only under a condition, such
  // as frame= for symbol placements, thereby leave it to be refused by finish() on other lines.
  std::optional<std::string_view> get(std::string_view k) {
    Token* t = find(Role::Value, k, tokens_.size());
    if (!t) return std::nullopt;
    t->used = true;
    return t->value;
  }
  bool flag(std::string_view f) {
    Token* t = find(Role::Flag, f, tokens_.size());
    if (!t) return false;
    t->used = true;
    return true;
  }
  std::optional<double> number(std::string_view k) {
    if (auto v = get(k)) return parseNumber(*v, line_, k);
    return std::nullopt;
  }
  void number(std::string_view k, double& out) {
    if (auto v = number(k)) out = *v;
  }
  std::optional<uint32_t> colour(std::string_view k) {
    if (auto v = get(k)) return parseColour(*v, line_, k);
    return std::nullopt;
  }
  std::vector<std::string_view> takeGlows() {
    glowsUsed_ = true;
    std::vector<std::string_view> out;
    for (const Token& t : tokens_)
      if (t.role == Role::Glow) out.push_back(t.value);
    return out;
  }
  // Calling this allows a string on the line even if there is none; a line kind that does not call
  // it refuses one in finish().
  std::optional<std::string_view> string() {
    stringUsed_ = true;
    if (!string_) return std::nullopt;
    return string_->value;
  }
  // Call this after the last look-up of the line. An attribute read later than this would already
  // have been refused as unknown.
  void finish() {
    for (const Token& t : tokens_)
      if (t.role == Role::Value && !t.used) fail(line_, "unknown attribute '", t.key, "' for ", what_);
    for (const Token& t : tokens_)
      if (t.role == Role::Flag && !t.used) fail(line_, "unknown word '", t.value, "' for ", what_);
    if (hasGlows_ && !glowsUsed_) fail(line_, "unknown attribute 'glow' for ", what_);
    if (string_ && !stringUsed_) fail(line_, "unexpected string for ", what_);
  }

 private:
  // Different letters may share a bit: 'x' is 120 and '8' is 56, and both give bit 56. A shared
  // bit costs one needless scan but cannot hide a token, because names that are equal set and test
  // the same bit.
  static uint64_t initialBit(std::string_view name) {
    return name.empty() ? 1 : uint64_t{1} << (static_cast<unsigned char>(name[0]) & 63);
  }
  // The first of tokens_[0, end) in `role` named `name` (the key of a value, the word of a flag).
  // Most look-ups ask for attributes the line does not have; the initials answer those at once.
  Token* find(Role role, std::string_view name, size_t end) {
    if (!((role == Role::Value ? valueInitials_ : flagInitials_) & initialBit(name))) return nullptr;
    for (size_t i = 0; i < end; ++i) {
      Token& t = tokens_[i];
      if (t.role == role && (role == Role::Value ? t.key : t.value) == name) return &t;
    }
    return nullptr;
  }
  std::span<Token> tokens_;
  int line_;
  std::string_view what_;
  const Token* string_ = nullptr;
  uint64_t valueInitials_ = 0, flagInitials_ = 0;  // a bit per first letter of the keys / words
  bool hasGlows_ = false;
  bool glowsUsed_ = false;
  bool stringUsed_ = false;
};

class Reader {
 public:
  // Keeps a reference to the limits, which must outlive the reader. A reader serves one text:
  // run() moves the finished package out and leaves the other members as they were.
  explicit Reader(const PackageLimits& limits) : limits_(limits) {}

  PackagePtr run(std::string_view text) {
    if (text.size() > limits_.maxBytes)
      fail(0, "package is " + std::to_string(text.size()) + " bytes, over the limit of " +
                  std::to_string(limits_.maxBytes));
    text_ = text;
    mayHoldControls_ = holdsControlsBesidesLineBreaks(text);
    size_t pos = 0;
    int line = 0;
    // The bound includes pos == size so that an empty text, or the empty piece after a final line
    // break, still counts as a line. The break below ends the loop on the last piece.
    while (pos <= text.size()) {
      size_t end = text.find('\n', pos);
      if (end == std::string_view::npos) end = text.size();
      std::string_view l = text.substr(pos, end - pos);
      ++line;
      if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
      // Set before readLine, because opening a symbol looks ahead from this position to count its
      // placement lines.
      nextLine_ = end + 1;
      readLine(l, line);
      if (end == text.size()) break;
      pos = end + 1;
    }
    // At the end of the text nothing follows that would close the open item, so both are closed
    // here. Each call does nothing when there is none, and a picture line closes the symbol before
    // it, so at most one is open.
    finishPicture();
    finishSymbol();
    // Lines with any other keyword already demand the header, so this is reached by a text that
    // holds only blank and comment lines.
    if (!sawHeader_) fail(line, "a package starts with a 'package' line");
    finishPackage();
    return std::make_shared<const PackageDef>(std::move(pkg_));
  }

 private:
  const PackageLimits& limits_;
  PackageDef pkg_;
  bool sawHeader_ = false;
  std::vector<std::string> symbolOrder_;
  // Null between symbols. finishSymbol hands the definition to pkg_ and clears this, so a symbol
  // is not found in pkg_.symbols while its own lines are being read.
  std::unique_ptr<SymbolState> sym_;
  CaptionDef* caption_ = nullptr;  // the caption whose texts are being read
  std::vector<Level> stack_;
  // Runs over the whole package, unlike the counters in SymbolState, since maxPlacements bounds
  // the package and not one symbol.
  int placementCount_ = 0;
  std::vector<std::pair<std::string, int>> soundRefs_;
  std::vector<Token> toks_;            // the current line's, kept between lines to reuse their memory
  std::deque<std::string> unescaped_;  // strings that held escapes; kept to the end, as tokens are
  std::vector<std::string> names_;     // names of the current placement line
  std::string_view text_;              // the whole package
  size_t nextLine_ = 0;                // where the line after the current one starts
  bool mayHoldControls_ = true;        // false once the whole text is known to hold none
  struct PendingPicture {
    PictureDef def;
    size_t indent = 0;
    int line = 0;
    std::string data;  // base64, its lines joined
  };
  std::optional<PendingPicture> picture_;  // the picture whose data lines are being read
  size_t pictureBytes_ = 0;                // what the package's pictures take decoded

  static size_t ind(int indent) { return static_cast<size_t>(indent); }

  // picture NAME png|jpeg|webp, its base64 data on the lines indented under it.
  void readPicture(std::vector<Token>& toks, size_t indent, int line) {
    if (toks.size() != 3 || toks[1].hasKey() || toks[1].quoted || toks[2].hasKey() || toks[2].quoted)
      fail(line, "picture wants a name and a format: picture NAME png|jpeg|webp");
    PendingPicture p;
    p.def.name = toks[1].value;
    checkName(p.def.name, line, "picture");
    const std::string_view format = toks[2].value;
    if (format == "png")
      p.def.format = PictureDef::Format::Png;
    else if (format == "jpeg")
      p.def.format = PictureDef::Format::Jpeg;
    else if (format == "webp")
      p.def.format = PictureDef::Format::Webp;
    else
      fail(line, "bad picture format '", format, "' (want png, jpeg or webp)");
    // The picture before this one has already been stored, because readLine calls finishPicture
    // before it dispatches the line. The duplicate and count checks therefore see it.
    if (pkg_.pictures.count(p.def.name)) fail(line, "duplicate picture '" + p.def.name + "'");
    if (static_cast<int>(pkg_.pictures.size()) >= limits_.maxPictures)
      fail(line, "more than " + std::to_string(limits_.maxPictures) + " pictures");
    p.def.package = pkg_.name;
    p.indent = indent;
    p.line = line;
    picture_ = std::move(p);
  }

  std::string overBytes(const PendingPicture& p) const {
    return "picture '" + p.def.name + "' is more than " + std::to_string(limits_.maxPictureBytes) + " bytes";
  }

  // The bound is the base64 length of the largest picture, with the last group rounded up: a limit
  // of 10 bytes gives (10 + 2) / 3 * 4 = 16 characters.
  void takePictureData(std::string_view data) {
    PendingPicture& p = *picture_;
    // Refused as it grows: a picture past its bound is never held whole.
    if (p.data.size() + data.size() > (limits_.maxPictureBytes + 2) / 3 * 4) fail(p.line, overBytes(p));
    p.data.append(data);
  }

  // Decodes the base64 and holds the picture's header to the bounds; nothing is decoded here.
  void finishPicture() {
    if (!picture_) return;
    PendingPicture p = std::move(*picture_);
    // Cleared as soon as the data is taken over, so picture_ means "data lines are still expected"
    // and nothing else.
    picture_.reset();
    // A copy, because p.def is moved into the shared picture on the last line while the name is
    // still needed there as the map key.
    const std::string name = p.def.name;
    if (p.data.empty()) fail(p.line, "picture '" + name + "' has no data");
    auto bytes = base64Decode(p.data, p.data.size());
    if (!bytes) fail(p.line, "picture '" + name + "': its data is not base64");
    // Tested again on the real size, since the bound on the text is rounded up to whole groups: 16
    // characters can hold 12 bytes where the limit is 10.
    if (bytes->size() > limits_.maxPictureBytes) fail(p.line, overBytes(p));
    const char* format = pictureFormatName(p.def.format);
    auto size = pictureHeaderSize(*bytes, p.def.format);
    if (!size) fail(p.line, "picture '" + name + "' does not start as a " + format + " picture does");
    if (size->width > static_cast<uint32_t>(limits_.maxPictureWidth))
      fail(p.line, "picture '" + name + "' is " + std::to_string(size->width) +
                       " pixels wide, over the limit of " + std::to_string(limits_.maxPictureWidth));
    if (size->height > static_cast<uint32_t>(limits_.maxPictureHeight))
      fail(p.line, "picture '" + name + "' is " + std::to_string(size->height) +
                       " pixels high, over the limit of " + std::to_string(limits_.maxPictureHeight));
    // Four bytes for each pixel, so 100 by 50 counts as 20000. The product is taken in size_t, and
    // only after width and height have each been held to their own limit, which keeps it from
    // wrapping in 32 bits.
    const size_t decoded = size_t{size->width} * size->height * 4;
    if (decoded > limits_.maxPictureDecodedBytes)
      fail(p.line, "picture '" + name + "' takes " + std::to_string(decoded) +
                       " bytes decoded, over the limit of " + std::to_string(limits_.maxPictureDecodedBytes));
    pictureBytes_ += decoded;
    if (pictureBytes_ > limits_.maxPackagePictureBytes)
      fail(p.line, "the package's pictures take more than " + std::to_string(limits_.maxPackagePictureBytes) +
                       " bytes decoded (at picture '" + name + "')");
    p.def.width = static_cast<int>(size->width);
    p.def.height = static_cast<int>(size->height);
    p.def.bytes = std::make_shared<const std::string>(std::move(*bytes));
    pkg_.pictures[name].def = std::make_shared<const PictureDef>(std::move(p.def));
  }

  // A picture face shows the package's picture of its name, at the picture's own size unless
  // it gives one.
  void resolvePicture(ShapeDef& s, int line) {
    // Runs from finishPackage, so a symbol may show a picture whose lines come after it. A partial
    // read does not get here, and its picture faces keep the negative sizes that mean "not given".
    if (s.kind != ShapeDef::Kind::Picture) return;
    auto it = pkg_.pictures.find(s.pictureName);
    if (it == pkg_.pictures.end()) fail(line, "unknown picture '" + s.pictureName + "'");
    s.picture = it->second;
    // Each side is filled in by itself. With w=50 and no h the height is the picture's full
    // height, not one scaled to keep the proportions.
    if (s.w < 0) s.w = s.picture->width;
    if (s.h < 0) s.h = s.picture->height;
  }

  void checkName(std::string_view n, int line, std::string_view what) {
    if (!isName(n)) fail(line, "bad ", what, " name '", n, "'");
    if (static_cast<int>(n.size()) > limits_.maxNameLength)
      fail(line, what, " name longer than ", std::to_string(limits_.maxNameLength), " characters");
  }

  void readLine(std::string_view l, int line) {
    size_t indent = 0;
    while (indent < l.size() && (l[indent] == ' ' || l[indent] == '\t')) {
      if (l[indent] == '\t') {
        // A tab on a blank or comment line is harmless; in indentation it is ambiguous.
        size_t rest = l.find_first_not_of(" \t");
        if (rest == std::string_view::npos || l[rest] == '#') return;
        fail(line, "tab in indentation (indent with spaces)");
      }
      ++indent;
    }
    std::string_view body = l.substr(indent);
    // Must come before the control check and tokenize: base64 may hold '=' and has no tokens. A
    // line indented under the picture is data even if it begins with '#'.
    if (picture_) {
      // A picture's data: every line indented under it, taken whole (base64 is not tokens).
      if (indent > picture_->indent) {
        while (!body.empty() && body.back() == ' ') body.remove_suffix(1);
        takePictureData(body);
        return;
      }
      // Blank lines and comments at the picture's own indent or less leave it open, so data lines
      // may follow them. The first real line there closes it and is then read as usual.
      if (body.empty() || body[0] == '#') return;
      finishPicture();
    }
    if (body.empty() || body[0] == '#') return;
    if (mayHoldControls_)
      for (char c : body)
        if (isControl(c)) fail(line, "control character in line");
    tokenize(body, line, toks_, unescaped_);
    if (toks_.empty()) return;
    if (toks_[0].hasKey() || toks_[0].quoted) fail(line, "a line starts with a keyword");

    int ind = static_cast<int>(indent);
    bool popped = false;
    // Levels deeper than this line are closed, and one at the same indent is replaced, since the
    // line is its sibling. With lines at 0 and 4, a line at 8 becomes a child of the one at 4, but
    // a line at 2 closes the 4, finds 0 on top and is refused as matching neither.
    while (!stack_.empty() && stack_.back().indent > ind) {
      stack_.pop_back();
      popped = true;
    }
    if (!stack_.empty() && stack_.back().indent == ind) {
      stack_.pop_back();
    } else if (popped || (stack_.empty() && ind > 0)) {
      fail(line, "indentation does not match any enclosing line");
    }
    Ctx parent = stack_.empty() ? Ctx::Top : stack_.back().ctx;
    dispatch(toks_, parent, ind, line);
  }

  void dispatch(std::vector<Token>& toks, Ctx parent, int indent, int line) {
    std::string_view kw = toks[0].value;
    // Under a caption the first word is a language key and not a keyword, so these lines are
    // handled before the rules are searched. The level pushed as Key refuses anything indented
    // below the text.
    if (parent == Ctx::Caption) {
      readCaptionText(toks, line);
      stack_.push_back({indent, Ctx::Key, {}, 0, 0});
      return;
    }
    struct Rule {
      std::string_view keyword;
      Stmt stmt;
      std::initializer_list<Ctx> where;
    };
    // Placements first: they are most of the lines.
    static const Rule rules[] = {
        {"place", Stmt::Place, {Ctx::Symbol, Ctx::Block}},
        {"button", Stmt::Button, {Ctx::Symbol, Ctx::Block}},
        {"text", Stmt::Text, {Ctx::Symbol, Ctx::Block}},
        {"shape", Stmt::Shape, {Ctx::Symbol, Ctx::Block}},
        {"key", Stmt::Key, {Ctx::Placement}},
        {"frame", Stmt::Frame, {Ctx::Symbol}},
        {"span", Stmt::Span, {Ctx::Symbol}},
        {"sound-at", Stmt::SoundAt, {Ctx::Symbol}},
        {"symbol", Stmt::Symbol, {Ctx::Top}},
        {"sound", Stmt::Sound, {Ctx::Top}},
        {"use", Stmt::Use, {Ctx::Top}},
        {"package", Stmt::Package, {Ctx::Top}},
        {"caption", Stmt::Caption, {Ctx::Top}},
        {"picture", Stmt::Picture, {Ctx::Top}},
    };
    auto rule =
        std::find_if(std::begin(rules), std::end(rules), [&](const Rule& r) { return r.keyword == kw; });
    // Tested before the keyword is judged, so a misplaced line is reported for where it stands
    // even if its first word is also unknown.
    if (parent == Ctx::Key) fail(line, "indented under a line that takes nothing inside it");
    if (rule == std::end(rules)) fail(line, "unknown keyword '", kw, "'");
    if (std::find(rule->where.begin(), rule->where.end(), parent) == rule->where.end())
      fail(line, "'", kw, "' is not allowed ", placeName(parent));
    if (rule->stmt != Stmt::Package && !sawHeader_) fail(line, "a package starts with a 'package' line");

    Level lv{indent, Ctx::Key, {}, 0, 0};
    switch (rule->stmt) {
      case Stmt::Package:
        readHeader(toks, line);
        break;
      case Stmt::Sound:
        // A new top-level line ends the open symbol. It must be stored before the line is read, or
        // the checks for duplicate symbols and for names in `use` would miss it.
        finishSymbol();
        readSound(toks, line);
        break;
      case Stmt::Use:
        finishSymbol();
        readUse(toks, line);
        break;
      case Stmt::Symbol:
        finishSymbol();
        readSymbol(toks, line);
        lv.ctx = Ctx::Symbol;
        break;
      case Stmt::Frame:
        lv.block = readFrame(toks, line);
        lv.ctx = Ctx::Block;
        break;
      case Stmt::Span:
        if (toks.size() != 2) fail(line, "span wants one range: span A..B");
        lv.block = readSpan(toks[1].value, line);
        lv.ctx = Ctx::Block;
        break;
      case Stmt::SoundAt:
        readSoundAt(toks, line);
        break;
      case Stmt::Picture:
        finishSymbol();
        readPicture(toks, ind(indent), line);
        break;
      case Stmt::Caption:
        finishSymbol();
        readCaption(toks, line);
        lv.ctx = Ctx::Caption;
        break;
      case Stmt::Key:
        readKey(toks, line);
        break;
      case Stmt::Place:
      case Stmt::Button:
      case Stmt::Text:
      case Stmt::Shape: {
        // Points into the stack, so it holds good only until the push_back at the end of this
        // method. readPlacement copies the span it needs.
        const SpanSpec* block = parent == Ctx::Block ? &stack_.back().block : nullptr;
        // Taken before readPlacement appends, so that together with the returned count it marks
        // the placements a later `key` line applies to.
        lv.firstPlacement = sym_->def.placements.size();
        lv.placementCount = readPlacement(toks, rule->stmt, block, line);
        lv.ctx = Ctx::Placement;
        break;
      }
    }
    stack_.push_back(lv);
  }

  static std::string placeName(Ctx c) {
    switch (c) {
      case Ctx::Top:
        return "at the top level";
      case Ctx::Symbol:
        return "directly inside a symbol";
      case Ctx::Block:
        return "inside a frame or span";
      case Ctx::Placement:
        return "inside a placement";
      case Ctx::Key:
        return "here";
      case Ctx::Caption:
        return "inside a caption";
    }
    return "here";
  }

  // caption KEY, KEY = Symbol or Symbol.instance; its texts follow, one language per line.
  void readCaption(std::vector<Token>& toks, int line) {
    if (toks.size() != 2 || toks[1].hasKey() || toks[1].quoted)
      fail(line, "caption wants one key: caption Symbol or caption Symbol.instance");
    std::string_view key = toks[1].value;
    // Without a dot, find gives npos and substr(0, npos) is the whole key. A second dot stays in
    // the instance part, where checkName refuses it.
    size_t dot = key.find('.');
    checkName(key.substr(0, dot), line, "symbol");
    if (dot != std::string_view::npos) checkName(key.substr(dot + 1), line, "instance");
    std::string k(key);
    if (pkg_.captions.count(k)) fail(line, "duplicate caption '", key, "'");
    if (static_cast<int>(pkg_.captions.size()) >= limits_.maxSymbols)
      fail(line, "more than " + std::to_string(limits_.maxSymbols) + " captions");
    CaptionDef& c = pkg_.captions[k];
    c.key = k;
    c.line = line;
    // Points into a std::map, whose elements keep their address when others are added, so it holds
    // until the next caption line replaces it.
    caption_ = &c;
  }

  // LANGUAGE "text" under a caption line.
  void readCaptionText(std::vector<Token>& toks, int line) {
    std::string_view lang = toks[0].value;
    if (std::find(LANGUAGE_KEYS.begin(), LANGUAGE_KEYS.end(), lang) == LANGUAGE_KEYS.end())
      fail(line, "unknown language key '", lang, "' in caption");
    if (toks.size() != 2 || !toks[1].quoted) fail(line, "a caption line is: LANGUAGE \"text\"");
    if (!caption_->texts.emplace(std::string(lang), std::string(toks[1].value)).second)
      fail(line, "language '", lang, "' given twice in caption '", caption_->key, "'");
  }

  // Caption keys name translated clips: a translated symbol, or a placement of one.
  void checkCaptions() {
    for (const auto& [key, c] : pkg_.captions) {
      size_t dot = key.find('.');
      const SymbolDef* owner = pkg_.symbol(key.substr(0, dot));
      if (!owner) fail(c.line, "caption '" + key + "': unknown symbol '" + key.substr(0, dot) + "'");
      const SymbolDef* target = owner;
      if (dot != std::string::npos) {
        std::string inst = key.substr(dot + 1);
        target = nullptr;
        // Several placements may share one instance name on different frames. The loop has no
        // early exit, so the last of them decides which symbol the caption is checked against.
        for (const PlacementDef& p : owner->placements)
          if (p.kind == PlacementDef::Kind::Symbol && p.name == inst) target = pkg_.symbol(p.symbol);
        if (!target)
          fail(c.line, "caption '" + key + "': '" + owner->name + "' places no clip '" + inst + "'");
      }
      if (std::find(target->tags.begin(), target->tags.end(), TRANSLATED_TAG) == target->tags.end())
        fail(c.line, "caption '" + key + "': '" + target->name + "' is not a translated clip");
    }
  }

  void readHeader(std::vector<Token>& toks, int line) {
    if (sawHeader_) fail(line, "second 'package' line");
    if (!pkg_.symbols.empty() || !pkg_.sounds.empty()) fail(line, "'package' must be the first line");
    if (toks.size() < 2 || toks[1].hasKey() || toks[1].quoted) fail(line, "package wants a name");
    checkName(toks[1].value, line, "package");
    pkg_.name = toks[1].value;
    for (size_t i = 2; i < toks.size(); ++i) {
      if (!toks[i].hasKey()) fail(line, "package attributes are written key=value");
      // Keys are not checked against a list: any key=value is stored for others to read, and only
      // root= gets a meaning in this reader.
      if (!pkg_.attributes.emplace(toks[i].key, toks[i].value).second)
        fail(line, "'", toks[i].key, "' given twice");
    }
    sawHeader_ = true;
  }

  void readSound(std::vector<Token>& toks, int line) {
    if (toks.size() < 2 || toks[1].hasKey() || toks[1].quoted) fail(line, "sound wants a name");
    SoundDef s;
    s.name = toks[1].value;
    s.line = line;
    checkName(s.name, line, "sound");
    if (pkg_.sounds.count(s.name)) fail(line, "duplicate sound '" + s.name + "'");
    if (static_cast<int>(pkg_.sounds.size()) >= limits_.maxSounds)
      fail(line, "more than " + std::to_string(limits_.maxSounds) + " sounds");
    Attrs a(toks, 2, line, "sound");
    auto tone = a.number("tone");
    auto ms = a.get("ms");
    if (!tone || !ms) fail(line, "sound wants tone= and ms=");
    if (*tone <= 0 || *tone > 20000) fail(line, "tone outside 0..20000 Hz");
    s.toneHz = *tone;
    s.ms = parseInt(*ms, line, "ms", 1, 60000);
    if (auto w = a.get("wave")) {
      if (*w == "sine")
        s.wave = SoundDef::Wave::Sine;
      else if (*w == "square")
        s.wave = SoundDef::Wave::Square;
      else if (*w == "noise")
        s.wave = SoundDef::Wave::Noise;
      else
        fail(line, "bad wave '", *w, "' (want sine, square or noise)");
    }
    a.number("volume", s.volume);
    if (s.volume < 0 || s.volume > 1) fail(line, "volume outside 0..1");
    a.finish();
    pkg_.sounds.emplace(s.name, std::move(s));
  }

  // `use NAME ...`: symbols of the shared style library this package places without defining.
  void readUse(std::vector<Token>& toks, int line) {
    if (toks.size() < 2) fail(line, "use wants one or more symbol names");
    for (size_t i = 1; i < toks.size(); ++i) {
      if (toks[i].hasKey() || toks[i].quoted) fail(line, "use takes symbol names only");
      std::string name(toks[i].value);
      checkName(name, line, "symbol");
      // The other half of this rule is in readSymbol. Together they keep a name from being both
      // defined and used from the library, whichever line comes first.
      if (pkg_.symbol(name))
        fail(line, "symbol '", name, "' is defined here and cannot be used from the library");
      if (pkg_.usesSymbol(name)) fail(line, "symbol '", name, "' is used twice");
      pkg_.uses.push_back(std::move(name));
    }
  }

  // Looks shared by rects, ellipses and polygons: rounded corners and a top-to-bottom shade.
  void readShapeStyle(Attrs& a, ShapeDef& s, int line) {
    // An explicit radius=0 passes for every kind, as only a positive radius is tied to rects.
    // s.kind must be final before this call.
    a.number("radius", s.radius);
    if (s.radius < 0) fail(line, "negative radius");
    if (s.radius > 0 && s.kind != ShapeDef::Kind::Rect) fail(line, "radius= belongs to rect shapes");
    s.shadeTo = a.colour("shade");
  }

  // Shared by a symbol's own face and by shape placements. The kind is settled first because
  // points= and radius= are accepted or refused by it. A picture returns early without asking for
  // fill, line and the rest, so finish() reports those as unknown.
  void readShapeAttrs(Attrs& a, ShapeDef& s, int line, const std::string_view* kind) {
    if (kind && *kind == "picture") {
      s.kind = ShapeDef::Kind::Picture;
      auto name = a.get("picture");
      if (!name) fail(line, "a picture shape wants picture=NAME");
      checkName(*name, line, "picture");
      s.pictureName = *name;
      // Negative: the picture's own size, set once it is known.
      auto w = a.number("w"), h = a.number("h");
      // A negative size in the text is refused here, which leaves -1 free to mean that no size was
      // given.
      if ((w && *w < 0) || (h && *h < 0)) fail(line, "negative size");
      s.w = w.value_or(-1);
      s.h = h.value_or(-1);
      return;
    }
    if (kind) {
      if (*kind == "rect")
        s.kind = ShapeDef::Kind::Rect;
      else if (*kind == "ellipse")
        s.kind = ShapeDef::Kind::Ellipse;
      else if (*kind == "poly")
        s.kind = ShapeDef::Kind::Polygon;
      else
        fail(line, "bad shape '", *kind, "' (want rect, ellipse, poly or picture)");
    }
    a.number("w", s.w);
    a.number("h", s.h);
    if (s.w < 0 || s.h < 0) fail(line, "negative size");
    if (auto c = a.colour("fill")) s.fill = *c;
    if (auto c = a.colour("line")) s.line = *c;
    a.number("linewidth", s.lineWidth);
    a.number("alpha", s.fillAlpha);
    if (s.fillAlpha < 0 || s.fillAlpha > 1) fail(line, "alpha outside 0..1");
    if (auto p = a.get("points")) {
      if (s.kind != ShapeDef::Kind::Polygon) fail(line, "points= belongs to poly shapes");
      // points=0,0;10,0;5,8 gives three points. A trailing ';' leaves an empty piece with no
      // second number and is refused as a bad point.
      for (auto& pt : splitList(*p, ';')) {
        auto xy = splitList(pt, ',');
        if (xy.size() != 2) fail(line, "bad point '", pt, "' (want x,y)");
        s.points.emplace_back(parseNumber(xy[0], line, "point"), parseNumber(xy[1], line, "point"));
        if (s.points.size() > 1000) fail(line, "more than 1000 points");
      }
    }
    if (s.kind == ShapeDef::Kind::Polygon && s.points.size() < 3)
      fail(line, "poly wants points= with 3 or more points");
    readShapeStyle(a, s, line);
  }

  void addLabel(std::string_view label, int frame, int line) {
    checkName(label, line, "label");
    if (frame < 1 || frame > limits_.maxFramesPerSymbol)
      fail(line,
           "frame " + std::to_string(frame) + " outside 1.." + std::to_string(limits_.maxFramesPerSymbol));
    // Only the name must be new; two labels may stand on one frame as far as the reader goes.
    auto [it, fresh] = sym_->def.labels.emplace(label, frame);
    if (!fresh) {
      // Finds an entry without checking for the end, because each label that goes into the map
      // also gets a line in labelLines.
      auto first = std::find_if(sym_->labelLines.begin(), sym_->labelLines.end(),
                                [&](const auto& l) { return l.first == label; });
      fail(line, "duplicate label '", label, "' (first on line ", std::to_string(first->second), ")");
    }
    sym_->labelLines.emplace_back(it->first, line);
    noteFrame(frame, line);
  }

  void noteFrame(int frame, int line) {
    // Equal frames keep the earlier line, so the message about a frame beyond frames= names the
    // first line that reached it.
    if (frame > sym_->highestFrame) {
      sym_->highestFrame = frame;
      sym_->highestFrameLine = line;
    }
  }

  // Lines of the symbol just opened that start with a placement keyword, up to the next line at
  // the top level. It only sizes the symbol's vectors (name ranges may still add more), so that
  // the large PlacementDefs of a big timeline are not moved each time the vector grows.
  size_t placementLinesAhead() const {
    size_t count = 0;
    // The count stops at maxPlacements, so the memory reserved stays bounded however long the text
    // is. A count that is too low only means the vector grows later, since readPlacement holds the
    // real limit.
    for (size_t pos = nextLine_; pos < text_.size() && count < static_cast<size_t>(limits_.maxPlacements);) {
      size_t end = std::min(text_.find('\n', pos), text_.size());
      std::string_view l = text_.substr(pos, end - pos);
      size_t start = 0;
      while (start < l.size() && l[start] == ' ') ++start;
      // Symbols stand at column 0, so text there begins the next top-level line. Blank and comment
      // lines at column 0 do not end a symbol and are passed over.
      if (start == 0 && !l.empty() && l[0] != '#' && l[0] != '\r' && l[0] != '\t') break;
      size_t stop = start;
      while (stop < l.size() && !isSpace(l[stop]) && l[stop] != '\r') ++stop;
      std::string_view keyword = l.substr(start, stop - start);
      if (keyword == "place" || keyword == "button" || keyword == "text" || keyword == "shape") ++count;
      pos = end + 1;
    }
    return count;
  }

  void readSymbol(std::vector<Token>& toks, int line) {
    if (toks.size() < 2 || toks[1].hasKey() || toks[1].quoted) fail(line, "symbol wants a name");
    sym_ = std::make_unique<SymbolState>();
    SymbolDef& d = sym_->def;
    d.name = toks[1].value;
    d.line = line;
    checkName(d.name, line, "symbol");
    if (pkg_.symbols.count(d.name)) fail(line, "duplicate symbol '" + d.name + "'");
    if (pkg_.usesSymbol(d.name)) fail(line, "symbol '" + d.name + "' is used from the library");
    if (static_cast<int>(pkg_.symbols.size()) >= limits_.maxSymbols)
      fail(line, "more than " + std::to_string(limits_.maxSymbols) + " symbols");
    Attrs a(toks, 2, line, "symbol");
    if (auto f = a.get("frames"))
      sym_->declaredFrames = parseInt(*f, line, "frames", 1, limits_.maxFramesPerSymbol);
    // Adds the 17 keys as labels on frames 1 to 17, which also raises the highest frame to 17:
    // frames=10 on the same line then fails in finishSymbol. The frametext= below is read later
    // and so overrides the label text chosen here.
    if (a.flag("languages")) {
      for (size_t i = 0; i < LANGUAGE_KEYS.size(); ++i)
        addLabel(LANGUAGE_KEYS[i], static_cast<int>(i) + 1, line);
      d.frameText = SymbolDef::FrameText::Label;
      d.tags.push_back(TRANSLATED_TAG);
    }
    if (auto l = a.get("labels")) {
      for (auto& item : splitList(*l, ',')) {
        size_t c = item.find(':');
        if (c == std::string_view::npos) fail(line, "bad label '", item, "' (want name:frame)");
        addLabel(item.substr(0, c),
                 parseInt(item.substr(c + 1), line, "label frame", 1, limits_.maxFramesPerSymbol), line);
      }
    }
    if (auto v = a.get("autoplay")) d.autoplay = parseYesNo(*v, line, "autoplay");
    if (auto v = a.get("ticks")) d.frameTicks = parseInt(*v, line, "ticks", 1, 30);
    if (auto v = a.get("class")) {
      checkName(*v, line, "class");
      d.className = *v;
    }
    if (auto v = a.get("tag")) {
      for (auto& t : splitList(*v, ',')) {
        checkName(t, line, "tag");
        // Repeats are dropped rather than refused, so a tag written out by hand may be one that
        // `languages` has already added.
        if (std::find(d.tags.begin(), d.tags.end(), t) == d.tags.end()) d.tags.emplace_back(t);
      }
    }
    d.mask = a.flag("mask");
    if (auto v = a.get("frametext")) {
      if (*v == "number")
        d.frameText = SymbolDef::FrameText::Number;
      else if (*v == "label")
        d.frameText = SymbolDef::FrameText::Label;
      else if (*v == "none")
        d.frameText = SymbolDef::FrameText::None;
      else
        fail(line, "bad frametext '", *v, "' (want number, label or none)");
    }
    // The face's attributes are only asked for when shape= is there, so fill= or w= on a symbol
    // without one is refused as unknown.
    if (auto k = a.get("shape")) {
      ShapeDef s;
      readShapeAttrs(a, s, line, &*k);
      d.art = s;
    }
    a.finish();
    d.placements.reserve(placementLinesAhead());
    sym_->spans.reserve(d.placements.capacity());
  }

  FrameRef frameRef(std::string_view v, int line) {
    FrameRef r;
    r.line = line;
    // A label cannot begin with a digit, so the first character settles which form it is. Labels
    // are only checked for their spelling here; they may be defined further down in the symbol.
    if (!v.empty() && v[0] >= '0' && v[0] <= '9') {
      r.frame = parseInt(v, line, "frame", 1, limits_.maxFramesPerSymbol);
    } else {
      if (!isName(v)) fail(line, "bad frame '", v, "' (want a number or a label)");
      r.label = v;
    }
    return r;
  }

  SpanSpec readSpan(std::string_view v, int line) {
    // Either end may be a number or a label, so 3..end is as good as 3..8. Whether the ends are in
    // order is only known once both are resolved.
    size_t p = v.find("..");
    if (p == std::string_view::npos) fail(line, "bad span '", v, "' (want A..B)");
    SpanSpec s;
    s.all = false;
    s.first = frameRef(v.substr(0, p), line);
    s.last = frameRef(v.substr(p + 2), line);
    return s;
  }

  SpanSpec readFrame(std::vector<Token>& toks, int line) {
    for (size_t i = 1; i < toks.size(); ++i)
      if (toks[i].hasKey() || toks[i].quoted) fail(line, "frame takes a number and/or a label only");
    if (toks.size() < 2 || toks.size() > 3) fail(line, "frame wants: frame N, frame LABEL or frame N LABEL");
    int frame;
    std::string_view label;
    const std::string_view first = toks[1].value;
    if (!first.empty() && first[0] >= '0' && first[0] <= '9') {
      frame = parseInt(first, line, "frame", 1, limits_.maxFramesPerSymbol);
      if (toks.size() == 3) label = toks[2].value;
    } else {
      if (toks.size() == 3) fail(line, "frame wants: frame N, frame LABEL or frame N LABEL");
      // A label alone takes the next frame: after `frame 5 intro`, `frame play` is frame 6, and as
      // the first frame line of a symbol it would be frame 1.
      frame = sym_->frameCursor + 1;
      label = first;
    }
    if (frame <= sym_->frameCursor)
      fail(line, "frame " + std::to_string(frame) + " comes after frame " +
                     std::to_string(sym_->frameCursor) + " (frames are written in order)");
    if (frame > limits_.maxFramesPerSymbol)
      fail(line, "more than " + std::to_string(limits_.maxFramesPerSymbol) + " frames");
    sym_->frameCursor = frame;
    noteFrame(frame, line);
    if (!label.empty()) addLabel(label, frame, line);
    SpanSpec s;
    s.all = false;
    // A span of one frame. Placements indented under the line take it over as theirs.
    s.first.frame = s.last.frame = frame;
    s.first.line = s.last.line = line;
    return s;
  }

  void readSoundAt(std::vector<Token>& toks, int line) {
    if (toks.size() < 3 || toks[1].hasKey() || toks[2].hasKey() || toks[1].quoted || toks[2].quoted)
      fail(line, "sound-at wants: sound-at FRAME NAME");
    PendingSound ps;
    ps.at = frameRef(toks[1].value, line);
    ps.sound.sound = toks[2].value;
    checkName(ps.sound.sound, line, "sound");
    // A placeholder until finishSymbol resolves ps.at. The sound's name is noted in soundRefs_ and
    // checked at the end of the package, so the sound may be defined after its use.
    ps.sound.frame = 0;
    soundRefs_.emplace_back(ps.sound.sound, line);
    Attrs a(toks, 3, line, "sound-at");
    ps.sound.stream = a.flag("stream");
    if (auto l = a.get("loops")) ps.sound.loops = parseInt(*l, line, "loops", 1, 100000);
    a.finish();
    sym_->sounds.push_back(std::move(ps));
  }

  void readKey(std::vector<Token>& toks, int line) {
    if (toks.size() < 2 || toks[1].hasKey() || toks[1].quoted)
      fail(line, "key wants a frame: key FRAME prop=value...");
    FrameRef at = frameRef(toks[1].value, line);
    Attrs a(toks, 2, line, "key");
    KeyframeDef k;
    k.x = a.number("x");
    k.y = a.number("y");
    k.scaleX = a.number("sx");
    k.scaleY = a.number("sy");
    k.rotation = a.number("rot");
    k.alpha = a.number("alpha");
    if (auto v = a.get("visible")) k.visible = parseYesNo(*v, line, "visible");
    a.finish();
    if (!k.x && !k.y && !k.scaleX && !k.scaleY && !k.rotation && !k.alpha && !k.visible)
      fail(line, "key sets nothing");
    // The key's own level is not pushed yet and those of earlier keys have been closed, so the top
    // is the placement line. A line that placed q1..q4 gets four entries with the same values; dx
    // and dy play no part in a key.
    const Level& placed = stack_.back();
    for (size_t p = placed.firstPlacement; p < placed.firstPlacement + placed.placementCount; ++p)
      sym_->keys.push_back({p, at, k});
  }

  // Expands "q1..q4" (and "mcVideo_01..mcVideo_04", keeping the zero padding) into `out`.
  void expandNames(std::string_view v, int line, std::vector<std::string>& out) {
    out.clear();
    // An underscore places one anonymous piece: one empty name, so the line still counts as one
    // placement.
    if (v == "_") {
      out.emplace_back();
      return;
    }
    size_t p = v.find("..");
    if (p == std::string_view::npos) {
      checkName(v, line, "instance");
      out.emplace_back(v);
      return;
    }
    std::string_view a = v.substr(0, p), b = v.substr(p + 2);
    auto split = [&](std::string_view s, std::string_view& prefix, std::string_view& digits) {
      size_t d = s.size();
      while (d > 0 && s[d - 1] >= '0' && s[d - 1] <= '9') --d;
      prefix = s.substr(0, d);
      digits = s.substr(d);
      // At most 12 digits, so both ends fit 64 bits and the subtraction that follows cannot
      // overflow. isName also demands something before the digits, as a name may not start with
      // one.
      if (digits.empty() || digits.size() > 12 || !isName(s))
        fail(line, "bad name range '", v, "' (want q1..q4)");
    };
    std::string_view pa, da, pb, db;
    split(a, pa, da);
    split(b, pb, db);
    if (pa != pb) fail(line, "name range '", v, "' changes its prefix");
    int64_t from = parseInt64(da, line, "range"), to = parseInt64(db, line, "range");
    if (to < from) fail(line, "name range '", v, "' runs backwards");
    if (to - from + 1 > limits_.maxRangeExpansion)
      fail(line, "name range '", v, "' expands to more than ", std::to_string(limits_.maxRangeExpansion),
           " names");
    // Padding follows the first number alone: 08..11 gives 08, 09, 10, 11 and 1..10 gives plain
    // numbers. A single 0 is not taken as padded.
    size_t width = da.size() > 1 && da[0] == '0' ? da.size() : 0;
    for (int64_t n = from; n <= to; ++n) {
      std::string num = std::to_string(n);
      if (num.size() < width) num.insert(0, width - num.size(), '0');
      out.push_back(cat(pa, num));
      // Checked one by one because the pieces were only tested for spelling; a name that is too
      // long shows up here.
      checkName(out.back(), line, "instance");
    }
  }

  // Returns how many placements the line appended to the symbol.
  size_t readPlacement(std::vector<Token>& toks, Stmt stmt, const SpanSpec* block, int line) {
    const std::string_view kw = toks[0].value;
    size_t next = 1;
    // Takes the positional words in order and moves `next` past them, so the Attrs built below
    // starts at the first token that is not one of them.
    auto word = [&](const char* what) -> std::string_view {
      if (next >= toks.size() || toks[next].hasKey() || toks[next].quoted) fail(line, kw, " wants ", what);
      return toks[next++].value;
    };
    std::vector<std::string>& names = names_;
    expandNames(word("a name"), line, names);
    PlacementDef base;
    base.line = line;
    std::string_view shapeKind;
    if (stmt == Stmt::Place) {
      base.kind = PlacementDef::Kind::Symbol;
      base.symbol = word("a symbol");
      checkName(base.symbol, line, "symbol");
    } else if (stmt == Stmt::Button) {
      base.kind = PlacementDef::Kind::Button;
      base.shape = defaultButtonFace();
    } else if (stmt == Stmt::Text) {
      base.kind = PlacementDef::Kind::Text;
    } else {
      base.kind = PlacementDef::Kind::Shape;
      shapeKind = word("a kind (rect, ellipse or poly)");
    }
    Attrs a(toks, next, line, kw);
    auto x = a.number("x"), y = a.number("y");
    double dx = a.number("dx").value_or(0), dy = a.number("dy").value_or(0);
    a.number("sx", base.scaleX);
    a.number("sy", base.scaleY);
    a.number("rot", base.rotation);
    base.visible = !a.flag("hidden");
    base.inputEnabled = !a.flag("noinput");
    base.childrenInput = !a.flag("nochildinput");
    base.handCursor = a.flag("hand");
    base.mayOverlap = a.flag("overlaps");
    base.fixedText = a.flag("fixed");
    if (auto v = a.get("shows")) base.shows = *v;
    // For a shape alpha= is read as the alpha of its fill, so the alpha of the whole placement is
    // spelled opacity= there. The other kinds have no such clash and use alpha=.
    if (base.kind == PlacementDef::Kind::Shape) {
      a.number("opacity", base.alpha);
      readShapeAttrs(a, base.shape, line, &shapeKind);
    } else {
      a.number("alpha", base.alpha);
    }
    if (base.alpha < 0 || base.alpha > 1) fail(line, "alpha outside 0..1");
    if (base.kind == PlacementDef::Kind::Symbol) {
      if (auto f = a.get("frame"))
        base.startFrame = parseInt(*f, line, "frame", 1, limits_.maxFramesPerSymbol);
      base.startStopped = a.flag("stop");
    }
    if (base.kind == PlacementDef::Kind::Button) {
      a.number("w", base.shape.w);
      a.number("h", base.shape.h);
      if (auto c = a.colour("fill")) base.shape.fill = *c;
      if (auto c = a.colour("line")) base.shape.line = *c;
      a.number("linewidth", base.shape.lineWidth);
      a.number("fillalpha", base.shape.fillAlpha);
      readShapeStyle(a, base.shape, line);
      // Built from the face, so it has to wait until the face's own attributes are in. label= and
      // the text attributes further down then override it. A button's words come from label=, and
      // a quoted string on its line is refused by finish().
      base.text = defaultButtonCaption(base.shape);
      if (auto l = a.get("label")) base.text.text = *l;
    }
    if (base.kind == PlacementDef::Kind::Text) {
      a.number("w", base.text.w);
      a.number("h", base.text.h);
      if (auto s = a.string()) base.text.text = *s;
    }
    if (base.kind == PlacementDef::Kind::Text || base.kind == PlacementDef::Kind::Button) {
      a.number("size", base.text.size);
      if (auto c = a.colour("colour")) base.text.colour = *c;
      if (auto al = a.get("align")) {
        if (*al == "left")
          base.text.align = TextDef::Align::Left;
        else if (*al == "center")
          base.text.align = TextDef::Align::Center;
        else if (*al == "right")
          base.text.align = TextDef::Align::Right;
        else
          fail(line, "bad align '", *al, "' (want left, center or right)");
      }
      if (base.text.size <= 0 || base.text.size > 500) fail(line, "text size outside 0..500");
      base.text.bold = a.flag("bold");
    }
    // A picture face without w= or h= carries -1 until its picture is resolved, so the check must
    // let it by. Sizes written as negative have already been refused in readShapeAttrs.
    const bool ownSize = base.shape.kind == ShapeDef::Kind::Picture;  // checked with the picture's
    if ((!ownSize && (base.shape.w < 0 || base.shape.h < 0)) || base.text.w < 0 || base.text.h < 0)
      fail(line, "negative size");
    for (const auto& g : a.takeGlows()) base.glows.push_back(readGlow(g, line));

    SpanSpec span;
    // Under a frame or span line the placement takes that line's frames. With neither a block nor
    // on= or span= it keeps the default and lasts for the whole timeline.
    if (block) span = *block;
    auto on = a.get("on");
    auto spanAttr = a.get("span");
    if ((on || spanAttr) && block) fail(line, "a placement inside a frame or span takes its span from there");
    if (on && spanAttr) fail(line, "on= and span= together");
    if (on) {
      span.all = false;
      span.first = span.last = frameRef(*on, line);
    }
    if (spanAttr) span = readSpan(*spanAttr, line);
    a.finish();

    // The sum is made in 64 bits and tested before anything is appended, so a long name range
    // cannot step past the limit.
    if (placementCount_ + static_cast<int64_t>(names.size()) > limits_.maxPlacements)
      fail(line, "more than " + std::to_string(limits_.maxPlacements) + " placements");
    placementCount_ += static_cast<int>(names.size());
    auto& placements = sym_->def.placements;
    for (size_t i = 0; i < names.size(); ++i) {
      // The last name takes the template itself: most lines place one name.
      if (i + 1 < names.size())
        placements.push_back(base);
      else
        placements.push_back(std::move(base));
      PlacementDef& p = placements.back();
      p.name = std::move(names[i]);
      // Without both coordinates the piece takes the next grid cell, but only for the one that is
      // missing: with x=10 alone, x stays 10 and y comes from the cell. With x=10 y=20 dx=50,
      // q1..q3 land at x 10, 60 and 110.
      if (!x || !y) {
        auto [gx, gy] = gridPosition(sym_->autoIndex++);
        p.autoPlaced = true;
        p.x = x ? *x + dx * i : gx;
        p.y = y ? *y + dy * i : gy;
      } else {
        p.x = *x + dx * i;
        p.y = *y + dy * i;
      }
    }
    // One span for each placement added, which keeps the two vectors paired by index.
    sym_->spans.insert(sym_->spans.end(), names.size(), span);
    return names.size();
  }

  // Parts are given in order and those left out keep their defaults: #FF0000,0.5,4 sets alpha 0.5
  // and blur 4 and leaves strength at 2.
  GlowDef readGlow(std::string_view v, int line) {
    auto parts = splitList(v, ',');
    if (parts.size() > 5) fail(line, "bad glow '", v, "' (want #RRGGBB[,alpha,blur,strength[,inner]])");
    GlowDef g;
    g.colour = parseColour(parts[0], line, "glow");
    if (parts.size() > 1) g.alpha = parseNumber(parts[1], line, "glow alpha");
    if (parts.size() > 2) g.blur = parseNumber(parts[2], line, "glow blur");
    if (parts.size() > 3) g.strength = parseNumber(parts[3], line, "glow strength");
    if (parts.size() > 4) {
      if (parts[4] != "inner") fail(line, "bad glow '", v, "': the fifth part is 'inner'");
      g.inner = true;
    }
    return g;
  }

  // Call only once the total is final. The error names the line that made the reference, not the
  // end of the symbol where it is found.
  int resolve(const FrameRef& r, int total, std::string_view what) {
    int f = r.frame;
    if (!r.label.empty()) {
      auto it = sym_->def.labels.find(std::string(r.label));
      if (it == sym_->def.labels.end()) fail(r.line, "unknown label '", r.label, "' in ", what);
      f = it->second;
    }
    if (f < 1 || f > total)
      fail(r.line, what, " frame ", std::to_string(f), " is outside the symbol's ", std::to_string(total),
           " frames");
    return f;
  }

  void finishSymbol() {
    stack_.clear();
    if (!sym_) return;
    SymbolState& s = *sym_;
    SymbolDef& d = s.def;
    // Only frame lines and labels make the timeline longer. A span, key or sound-at that names a
    // frame past them fails in resolve() instead. frames= may exceed the highest frame, so
    // frames=20 with a last label on 12 gives 20 frames.
    int total = std::max(1, s.highestFrame);
    if (s.declaredFrames) {
      if (s.highestFrame > *s.declaredFrames)
        fail(s.highestFrameLine, "frame " + std::to_string(s.highestFrame) +
                                     " is beyond frames=" + std::to_string(*s.declaredFrames));
      total = *s.declaredFrames;
    }
    d.totalFrames = total;
    for (size_t i = 0; i < d.placements.size(); ++i) {
      PlacementDef& p = d.placements[i];
      const SpanSpec& sp = s.spans[i];
      if (sp.all) {
        p.firstFrame = 1;
        p.lastFrame = total;
      } else {
        p.firstFrame = resolve(sp.first, total, "span");
        p.lastFrame = resolve(sp.last, total, "span");
        if (p.lastFrame < p.firstFrame) fail(sp.first.line, "span runs backwards");
      }
    }
    // Comes after the spans, because each key is tested against the resolved first and last frame
    // of its placement.
    for (auto& k : s.keys) {
      PlacementDef& p = d.placements[k.placement];
      KeyframeDef kf = k.key;
      kf.frame = resolve(k.at, total, "key");
      if (kf.frame < p.firstFrame || kf.frame > p.lastFrame)
        fail(k.at.line, "key frame is outside the placement's span");
      p.keyframes.push_back(kf);
    }
    for (auto& p : d.placements)
      if (p.keyframes.size() > 1)
        std::stable_sort(p.keyframes.begin(), p.keyframes.end(),
                         [](const KeyframeDef& a, const KeyframeDef& b) { return a.frame < b.frame; });
    for (auto& ps : s.sounds) {
      FrameSoundDef fs = ps.sound;
      fs.frame = resolve(ps.at, total, "sound-at");
      d.sounds.push_back(fs);
    }
    // Notes the name before the next line moves the definition away. This order gives the default
    // root and lets later errors follow the text and not the alphabet.
    symbolOrder_.push_back(d.name);
    pkg_.symbols.emplace(d.name, std::move(d));
    sym_.reset();
  }

  void finishPackage() {
    // The root attribute stays in place here, unlike in a full read, because mergeParts counts it
    // to find the one part that names the root.
    if (limits_.partial) {
      // A part of a folder: references may point into other parts; they are checked on the merge.
      if (auto it = pkg_.attributes.find("root"); it != pkg_.attributes.end()) pkg_.rootSymbol = it->second;
      return;
    }
    // The attribute is moved into rootSymbol and erased, so code that wants the root must not look
    // for it in attributes. The root has to be defined in this package; a name listed under `use`
    // is not enough.
    if (auto it = pkg_.attributes.find("root"); it != pkg_.attributes.end()) {
      pkg_.rootSymbol = it->second;
      pkg_.attributes.erase(it);
      if (!pkg_.symbol(pkg_.rootSymbol)) fail(1, "root symbol '" + pkg_.rootSymbol + "' is not defined");
    } else if (!symbolOrder_.empty()) {
      // Without root= the last symbol of the text is the root. A package with no symbols keeps an
      // empty one.
      pkg_.rootSymbol = symbolOrder_.back();
    }
    for (auto& name : symbolOrder_) {
      SymbolDef& d = pkg_.symbols.at(name);
      if (d.art) resolvePicture(*d.art, d.line);
      for (auto& p : d.placements) {
        if (p.kind == PlacementDef::Kind::Symbol && !pkg_.symbol(p.symbol) && !pkg_.usesSymbol(p.symbol))
          fail(p.line, "unknown symbol '" + p.symbol + "'");
        if (p.kind == PlacementDef::Kind::Shape) resolvePicture(p.shape, p.line);
      }
    }
    for (auto& [name, line] : soundRefs_)
      if (!pkg_.sound(name)) fail(line, "unknown sound '" + name + "'");
    checkCaptions();
    // Nesting, recursion and the size of a full build, computed once per symbol.
    std::unordered_map<std::string, int> state;                     // 1 = on the path, 2 = done
    std::unordered_map<std::string, std::pair<int, int64_t>> memo;  // depth, instances
    // `level` is the length of the path walked so far; failing on it keeps the walk's own
    // recursion as shallow as the limit.
    std::function<std::pair<int, int64_t>(const SymbolDef&, int)> visit = [&](const SymbolDef& d, int level) {
      if (level > limits_.maxDepth)
        fail(d.line, "clips nest deeper than " + std::to_string(limits_.maxDepth) + " levels");
      state[d.name] = 1;
      int depth = 1;
      int64_t count = 0;
      for (auto& p : d.placements) {
        ++count;
        if (p.kind != PlacementDef::Kind::Symbol) continue;
        // A library symbol is built by the library; here it counts as one object.
        if (pkg_.usesSymbol(p.symbol)) continue;
        // Cannot be null: the loop above has refused any placement whose symbol is neither defined
        // here nor listed in uses.
        const SymbolDef& c = *pkg_.symbol(p.symbol);
        int st = state[c.name];
        // State 1 means the symbol is still being walked further up, so placing it again closes a
        // loop. This has to be ruled out before the memo is used, since an unfinished symbol has
        // no entry there.
        if (st == 1)
          fail(p.line,
               "symbol '" + c.name + "' contains itself (placed as '" + p.name + "' in '" + d.name + "')");
        auto sub = st == 2 ? memo[c.name] : visit(c, level + 1);
        // The level test does not see below a symbol that was finished earlier, so its stored
        // depth is added here. That catches a chain that gets too long only because a known symbol
        // is placed deeper down.
        depth = std::max(depth, sub.first + 1);
        if (depth > limits_.maxDepth)
          fail(p.line, "clips nest deeper than " + std::to_string(limits_.maxDepth) + " levels");
        // Counts the pieces inside the symbol, not the symbol itself: three placements of a clip
        // that holds four shapes give 3 * (1 + 4) = 15. The sum is capped just past the limit, or
        // clips that double at each level would overflow it.
        count = std::min(count + sub.second, limits_.maxInstances + 1);
      }
      state[d.name] = 2;
      memo[d.name] = {depth, count};
      return memo[d.name];
    };
    // Symbols that the root does not reach are walked as well, so a loop or too deep a chain among
    // them is refused too. The count of objects is held to its limit for the root alone.
    for (auto& name : symbolOrder_)
      if (state[name] == 0) visit(pkg_.symbols.at(name), 1);
    if (!pkg_.rootSymbol.empty() && memo[pkg_.rootSymbol].second > limits_.maxInstances)
      fail(pkg_.symbols.at(pkg_.rootSymbol).line, "building the root clip would create more than " +
                                                      std::to_string(limits_.maxInstances) + " objects");
  }
};

}  // namespace

// The text need only live for this call, as the model holds copies. On failure the package stays
// null and the error is filled in. bad_alloc has to be caught before std::exception, its base
// class, to keep its own message.
ParseResult parsePackage(std::string_view text, const PackageLimits& limits) {
  ParseResult r;
  try {
    Reader reader(limits);
    r.package = reader.run(text);
  } catch (const Failure& f) {
    r.error = {f.line, f.message};
  } catch (const std::bad_alloc&) {
    r.error = {0, "out of memory while reading the package"};
  } catch (const std::exception& e) {
    r.error = {0, std::string("package could not be read: ") + e.what()};
  }
  if (!r.ok()) log::warn("package rejected: " + r.error.describe());
  return r;
}

ParseResult loadPackageFile(const std::string& path, const PackageLimits& limits) {
  ParseResult r;
  std::error_code ec;
  // Size is checked before the file is opened, so a file over the limit is not read into memory.
  auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    r.error = {0, "cannot read " + path + ": " + ec.message()};
  } else if (size > limits.maxBytes) {
    r.error = {0, path + " is " + std::to_string(size) + " bytes, over the limit of " +
                      std::to_string(limits.maxBytes)};
  } else {
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (in) {
      text.resize(size);
      in.read(text.data(), static_cast<std::streamsize>(size));
      // Cut to what was read, in case the file became shorter after its size was taken.
      text.resize(static_cast<size_t>(in.gcount()));
    }
    // A short read sets both the fail and the end-of-file state and is accepted with what it gave.
    // A file that did not open fails without reaching its end and is reported.
    if (!in && !in.eof()) {
      r.error = {0, "cannot read " + path};
    } else {
      r = parsePackage(text, limits);
      // parsePackage has already logged the failure, so this branch adds the path for the caller
      // and returns without the warning below.
      if (!r.ok()) r.error.message = path + ": " + r.error.message;
      return r;
    }
  }
  log::warn("package rejected: " + r.error.describe());
  return r;
}

namespace {
// Merged definitions, or the reason they do not merge; references are not checked here.
std::variant<std::shared_ptr<PackageDef>, std::string> mergeParts(const std::vector<PackagePtr>& parts,
                                                                  const std::vector<std::string>& names) {
  using Result = std::variant<std::shared_ptr<PackageDef>, std::string>;
  // Hides the throwing fail() of this file: here a failure is a returned value, since no
  // parsePackage stands above to catch it.
  auto fail = [](std::string message) { return Result(std::move(message)); };
  if (parts.empty()) return fail("no package parts to merge");
  auto merged = std::make_shared<PackageDef>();
  int roots = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    const PackageDef& part = *parts[i];
    const std::string& label = i < names.size() ? names[i] : part.name;
    // The first part lends its name until the part with root= is met, whose name then replaces it.
    if (merged->name.empty()) merged->name = part.name;
    for (const auto& [name, sym] : part.symbols) {
      if (!merged->symbols.emplace(name, sym).second)
        return fail(label + ": symbol " + name + " defined twice");
    }
    for (const auto& [name, snd] : part.sounds) {
      if (!merged->sounds.emplace(name, snd).second)
        return fail(label + ": sound " + name + " defined twice");
    }
    // Two parts may use the same library symbol, so repeats are dropped here, while a symbol,
    // sound, picture or caption given twice stops the merge.
    for (const auto& u : part.uses)
      if (!merged->usesSymbol(u)) merged->uses.push_back(u);
    for (const auto& [name, picture] : part.pictures) {
      if (!merged->pictures.emplace(name, picture).second)
        return fail(label + ": picture " + name + " given twice");
    }
    for (const auto& [key, caption] : part.captions) {
      if (!merged->captions.emplace(key, caption).second)
        return fail(label + ": caption " + key + " given twice");
    }
    // emplace keeps a value that is already there, so where parts disagree on an attribute the
    // earlier part wins.
    for (const auto& [key, value] : part.attributes) merged->attributes.emplace(key, value);
    if (part.attributes.count("root")) {
      ++roots;
      merged->name = part.name;
      merged->rootSymbol = part.rootSymbol;
    }
  }
  if (roots != 1) return fail("exactly one part must name root=, found " + std::to_string(roots));
  merged->attributes.erase("root");
  return merged;
}
}  // namespace

ParseResult mergePackages(const std::vector<PackagePtr>& parts, const std::vector<std::string>& names,
                          const PackageLimits& limits) {
  ParseResult r;
  auto merged = mergeParts(parts, names);
  if (auto* why = std::get_if<std::string>(&merged)) {
    r.error = {0, *why};
    log::warn("package rejected: " + r.error.describe());
    return r;
  }
  // One full read of the merged text applies every cross-reference check and limit at once.
  PackageLimits full = limits;
  // Must be off for this read, or finishPackage would return before its cross-checks and nothing
  // would test the references between parts.
  full.partial = false;
  // The merged package passes through text, so only what writePackage puts into words survives a
  // merge. maxBytes now applies to all the parts together, and line numbers in an error count the
  // lines of the merged text, not those of a part's file.
  r = parsePackage(writePackage(*std::get<std::shared_ptr<PackageDef>>(merged)), full);
  if (!r.ok()) r.error.message = "merged parts: " + r.error.message;
  return r;
}

ParseResult loadPackageFolder(const std::string& dir, const PackageLimits& limits) {
  std::error_code ec;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    // Only files directly in the folder are taken, and the extension is compared exactly, capitals
    // included.
    if (entry.is_regular_file() && entry.path().extension() == ".pkg") files.push_back(entry.path().string());
  }
  if (ec || files.empty()) {
    ParseResult r;
    r.error = {0, "no packages in " + dir + (ec ? ": " + ec.message() : "")};
    log::warn("package rejected: " + r.error.describe());
    return r;
  }
  // The file system lists entries in no fixed order. Sorting makes the outcome repeatable, as the
  // order of the parts decides which attribute wins and which error is met first.
  std::sort(files.begin(), files.end());
  std::vector<PackagePtr> parts;
  PackageLimits partLimits = limits;
  // Each part is read without cross-checks because it may name symbols, sounds or pictures that
  // another file defines.
  partLimits.partial = true;
  for (const auto& f : files) {
    auto part = loadPackageFile(f, partLimits);
    // The first part that cannot be read ends the load, with that file's error as the result; the
    // parts already read are dropped.
    if (!part.ok()) return part;
    parts.push_back(part.package);
  }
  return mergePackages(parts, files, limits);
}

}  // namespace platform
