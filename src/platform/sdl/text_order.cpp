#include "platform/sdl/text_order.h"

#include <functional>

namespace platform {

uint32_t nextCodePoint(std::string_view s, size_t& i) {
  auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  uint32_t cp = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

namespace {

// The direction classes the ordering needs: strong left to right (L), right to left (R, and AL
// for Arabic letters), European and Arabic numbers, their separators and terminators, marks that
// follow their letter, spaces, line ends and other neutrals.
enum class Kind { L, R, AL, EN, AN, ES, ET, CS, NSM, WS, B, ON };

struct Char {
  size_t begin, end;  // its bytes
  uint32_t cp;
  Kind kind;
};

bool in(uint32_t c, uint32_t lo, uint32_t hi) {
  return c >= lo && c <= hi;
}

Kind kindOf(uint32_t c) {
  if (in(c, '0', '9') || in(c, 0x06F0, 0x06F9)) return Kind::EN;
  if (in(c, 'A', 'Z') || in(c, 'a', 'z')) return Kind::L;
  if (c == '\n' || c == '\r') return Kind::B;
  if (c == ' ' || c == '\t' || c == 0x2000 || c == 0x3000 || in(c, 0x2002, 0x200A)) return Kind::WS;
  if (c == '+' || c == '-' || c == 0x2212) return Kind::ES;
  if (c == ',' || c == '.' || c == ':' || c == '/' || c == 0x00A0 || c == 0x060C) return Kind::CS;
  if (c == '#' || c == '$' || c == '%' || in(c, 0x00A2, 0x00A5) || c == 0x00B0 || c == 0x066A ||
      in(c, 0x20A0, 0x20CF))
    return Kind::ET;
  if (in(c, 0x0660, 0x0669) || c == 0x066B || c == 0x066C) return Kind::AN;
  if (in(c, 0x0300, 0x036F) || in(c, 0x0610, 0x061A) || in(c, 0x064B, 0x065F) || c == 0x0670 ||
      in(c, 0x06D6, 0x06DC) || in(c, 0x06DF, 0x06E4) || in(c, 0x06E7, 0x06E8) || in(c, 0x06EA, 0x06ED))
    return Kind::NSM;
  if (in(c, 0x0600, 0x06FF) || in(c, 0x0750, 0x077F) || in(c, 0xFB50, 0xFDFF) || in(c, 0xFE70, 0xFEFF))
    return Kind::AL;
  if (in(c, 0x0590, 0x05FF) || in(c, 0xFB1D, 0xFB4F)) return Kind::R;
  // Letters of the left-to-right scripts (Latin, Greek, Cyrillic, the Indic ones, kana, Hangul,
  // ideographs); the remaining signs and symbols are neutral.
  if ((in(c, 0x00C0, 0x02FF) && c != 0x00D7 && c != 0x00F7) || c == 0x00AA || c == 0x00B5 || c == 0x00BA ||
      in(c, 0x0370, 0x03FF) || in(c, 0x0400, 0x058F) || in(c, 0x0900, 0x1FFF) || in(c, 0x3040, 0xD7FF) ||
      in(c, 0xF900, 0xFAFF) || in(c, 0xFF21, 0xFF3A) || in(c, 0xFF41, 0xFF5A) || in(c, 0xFF66, 0xFFDC) ||
      c >= 0x10000)
    return Kind::L;
  return Kind::ON;
}

bool isNumber(Kind k) {
  return k == Kind::EN || k == Kind::AN;
}
bool isNeutral(Kind k) {
  return k == Kind::WS || k == Kind::B || k == Kind::ON;
}

// Resolves one line (no line end inside) in place, from its weak classes to L or R for each
// character, R being the line's own direction.
void resolveLine(Char* c, size_t n) {
  // Marks take their letter's class; the line starts as if after a right-to-left letter.
  Kind before = Kind::R;
  for (size_t i = 0; i < n; ++i) {
    if (c[i].kind == Kind::NSM) c[i].kind = before;
    before = c[i].kind;
  }
  // European digits after Arabic letters are Arabic numbers; Arabic letters are then plain R.
  Kind strong = Kind::R;
  for (size_t i = 0; i < n; ++i) {
    Kind& k = c[i].kind;
    if (k == Kind::L || k == Kind::R || k == Kind::AL) strong = k;
    if (k == Kind::EN && strong == Kind::AL) k = Kind::AN;
  }
  for (size_t i = 0; i < n; ++i)
    if (c[i].kind == Kind::AL) c[i].kind = Kind::R;
  // A sign before a number that follows no number is the number's own ("+5", "-3").
  for (size_t i = 0; i + 1 < n; ++i)
    if (c[i].kind == Kind::ES && isNumber(c[i + 1].kind) && (i == 0 || !isNumber(c[i - 1].kind)))
      c[i].kind = c[i + 1].kind;
  // One separator between two numbers of a kind joins them ("04:59", "1,5"; a sign only between
  // European digits).
  for (size_t i = 1; i + 1 < n; ++i) {
    const Kind k = c[i].kind, a = c[i - 1].kind, b = c[i + 1].kind;
    if (k == Kind::ES && a == Kind::EN && b == Kind::EN) c[i].kind = Kind::EN;
    if (k == Kind::CS && a == b && isNumber(a)) c[i].kind = a;
  }
  // Terminators next to European digits belong to the number ("50%", "$5").
  for (size_t i = 0; i < n;) {
    if (c[i].kind != Kind::ET) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < n && c[j].kind == Kind::ET) ++j;
    if ((i > 0 && c[i - 1].kind == Kind::EN) || (j < n && c[j].kind == Kind::EN))
      for (size_t k = i; k < j; ++k) c[k].kind = Kind::EN;
    i = j;
  }
  for (size_t i = 0; i < n; ++i)
    if (c[i].kind == Kind::ES || c[i].kind == Kind::ET || c[i].kind == Kind::CS) c[i].kind = Kind::ON;
  // European digits in a left-to-right context read as part of it.
  strong = Kind::R;
  for (size_t i = 0; i < n; ++i) {
    if (c[i].kind == Kind::L || c[i].kind == Kind::R) strong = c[i].kind;
    if (c[i].kind == Kind::EN && strong == Kind::L) c[i].kind = Kind::L;
  }
  // Neutrals between two stretches of one direction take it (numbers count as right to left
  // here); otherwise, and at the line's ends, the line's direction.
  auto side = [](Kind k) { return k == Kind::L ? Kind::L : Kind::R; };
  for (size_t i = 0; i < n;) {
    if (!isNeutral(c[i].kind)) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < n && isNeutral(c[j].kind)) ++j;
    const Kind a = i > 0 ? side(c[i - 1].kind) : Kind::R, b = j < n ? side(c[j].kind) : Kind::R;
    for (size_t k = i; k < j; ++k) c[k].kind = a == b ? a : Kind::R;
    i = j;
  }
  // Numbers read left to right as the letters do.
  for (size_t i = 0; i < n; ++i)
    if (isNumber(c[i].kind)) c[i].kind = Kind::L;
}

std::vector<Char> resolved(std::string_view s) {
  std::vector<Char> out;
  for (size_t i = 0; i < s.size();) {
    const size_t b = i;
    const uint32_t cp = nextCodePoint(s, i);
    out.push_back({b, i, cp, kindOf(cp)});
  }
  for (size_t i = 0; i < out.size();) {
    size_t j = i;
    while (j < out.size() && out[j].kind != Kind::B) ++j;
    resolveLine(out.data() + i, j - i);
    if (j < out.size()) out[j].kind = Kind::R;  // the line end itself
    i = j + 1;
  }
  return out;
}

uint32_t mirrored(uint32_t c) {
  switch (c) {
    case '(':
      return ')';
    case ')':
      return '(';
    case '[':
      return ']';
    case ']':
      return '[';
    case '{':
      return '}';
    case '}':
      return '{';
    case '<':
      return '>';
    case '>':
      return '<';
    default:
      return c;
  }
}

}  // namespace

std::vector<DirectionRun> directionRuns(std::string_view utf8) {
  std::vector<DirectionRun> runs;
  for (const Char& c : resolved(utf8)) {
    const bool ltr = c.kind == Kind::L;
    if (!runs.empty() && runs.back().leftToRight == ltr)
      runs.back().end = c.end;
    else
      runs.push_back({c.begin, c.end, ltr});
  }
  return runs;
}

namespace {

// Characters [from, to) of resolved `chars` of `utf8`, appended to `out` in the shaper's order.
void appendForShaper(std::string_view utf8, const std::vector<Char>& chars, size_t from, size_t to,
                     std::string& out) {
  for (size_t i = from; i < to;) {
    size_t j = i;
    while (j < to && (chars[j].kind == Kind::L) == (chars[i].kind == Kind::L)) ++j;
    if (chars[i].kind != Kind::L) {
      out.append(utf8.substr(chars[i].begin, chars[j - 1].end - chars[i].begin));
      i = j;
      continue;
    }
    // Back to front by letter: a letter and the marks after it move together.
    for (size_t end = j; end > i;) {
      size_t start = end - 1;
      while (start > i && kindOf(chars[start].cp) == Kind::NSM) --start;
      for (size_t k = start; k < end; ++k) {
        if (uint32_t m = mirrored(chars[k].cp); m != chars[k].cp)
          out.push_back(static_cast<char>(m));
        else
          out.append(utf8.substr(chars[k].begin, chars[k].end - chars[k].begin));
      }
      end = start;
    }
    i = j;
  }
}

}  // namespace

std::string forRightToLeftShaper(std::string_view utf8) {
  const std::vector<Char> chars = resolved(utf8);
  std::string out;
  out.reserve(utf8.size());
  appendForShaper(utf8, chars, 0, chars.size(), out);
  return out;
}

namespace {

// Kana, ideographs and their punctuation: written without spaces, a line may break between any two.
bool unspaced(uint32_t c) {
  return in(c, 0x3000, 0x30FF) || in(c, 0x3400, 0x4DBF) || in(c, 0x4E00, 0x9FFF) || in(c, 0xF900, 0xFAFF) ||
         in(c, 0xFF00, 0xFFEF);
}
// Signs a line may not start with (closing punctuation, small kana, the long vowel mark).
bool closing(uint32_t c) {
  static constexpr std::u32string_view SIGNS =
      U"、。，．・：；！？」』）〕］｝〉》ー々〜ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ),.!?:;]}%";
  return SIGNS.find(char32_t(c)) != std::u32string_view::npos;
}
// Signs a line may not end with (opening brackets).
bool opening(uint32_t c) {
  static constexpr std::u32string_view SIGNS = U"「『（〔［｛〈《([{";
  return SIGNS.find(char32_t(c)) != std::u32string_view::npos;
}

}  // namespace

std::vector<std::string> breakLines(std::string_view utf8, double width,
                                    const std::function<int(const std::string&)>& widthOf) {
  std::vector<std::string> lines;
  size_t line = 0;                    // where the line being filled starts
  size_t fitsTo = std::string::npos;  // the end of its last piece that fits
  size_t resume = 0;                  // where the next line starts when it breaks there
  // A piece of the line ends at `end`; the next line would start at `next`.
  auto piece = [&](size_t end, size_t next, bool forced) {
    if (fitsTo != std::string::npos && fitsTo > line &&
        widthOf(std::string(utf8.substr(line, end - line))) > width) {
      lines.emplace_back(utf8.substr(line, fitsTo - line));
      line = resume;
    }
    fitsTo = end;
    resume = next;
    if (forced) {
      lines.emplace_back(utf8.substr(line, end - line));
      line = next;
      fitsTo = std::string::npos;
    }
  };
  uint32_t before = 0;
  for (size_t i = 0; i < utf8.size();) {
    const size_t at = i;
    const uint32_t c = nextCodePoint(utf8, i);
    if (c == '\n') {
      piece(at, i, true);
    } else if (c == ' ') {
      piece(at, i, false);
    } else if (at > line && before != ' ' && (unspaced(c) || unspaced(before)) && !closing(c) &&
               !opening(before)) {
      piece(at, at, false);
    }
    before = c;
  }
  piece(utf8.size(), utf8.size(), true);
  return lines;
}

std::string wrappedForRightToLeftShaper(std::string_view utf8, int width,
                                        const std::function<int(const std::string&)>& widthOf) {
  std::string out;
  bool first = true;
  for (const std::string& line :
       breakLines(utf8, width, [&](const std::string& l) { return widthOf(forRightToLeftShaper(l)); })) {
    if (!first) out += '\n';
    out += forRightToLeftShaper(line);
    first = false;
  }
  return out;
}

}  // namespace platform
