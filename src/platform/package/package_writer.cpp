/*
 * Turns a PackageDef into text in one pass, appending finished lines to a single string.
 * writePackage fixes the order: header, uses, sounds, symbols with their placements, captions,
 * then pictures. Most lines are built in an Out, which collects words and key=value pairs until
 * end() moves them to the text. Many attributes are left out when they equal a default, so the
 * defaults compared here have to match the ones the reader fills in; changing one side alone
 * changes what existing text means.
 */
#include "platform/package/package_writer.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "platform/core/base64.h"
#include "platform/package/package_layout.h"

namespace platform {

namespace {

// to_chars without a precision gives the shortest digits that read back to the same double,
// whatever the locale: 0.1 gives 0.1, 3.0 gives 3, and 100000 gives the shorter 1e+05. That form
// is at most 24 characters, so 32 bytes are enough and r.ec needs no check.
std::string num(double d) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, d);
  return std::string(buf, r.ptr);
}

// Appends piece by piece: operator+ chains on temporaries trip a false -Wrestrict in GCC 12 at -O3.
void append(std::string& out, std::initializer_list<std::string_view> parts) {
  for (auto p : parts) out.append(p);
}

std::string colour(uint32_t c) {
  // Exactly enough for the hash, six digits and the terminator. The mask below keeps it to six
  // digits: 0x80FF0000 gives #FF0000, where unmasked it would be cut off to #80FF00.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", c & 0xFFFFFFu);
  return buf;
}

// A line break has to be escaped because a line of the text is one record; the quote and backslash
// are escaped so that the closing quote stays unambiguous.
std::string quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  return out + "\"";
}

// Header values are bare words when the reader would read them back unchanged.
std::string value(const std::string& s) {
  // A hash matters only in first place, so a#b stays bare while #a is quoted. An empty value is
  // quoted too, which leaves a visible "" after the equals sign.
  bool bare = !s.empty() && s[0] != '#' && std::none_of(s.begin(), s.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '"' || c == '\\';
  });
  return bare ? s : quote(s);
}

// Builder for one line. start() replaces whatever was there, the other calls append with a leading
// space, and end() adds the line and its newline to the text, so the order of calls is the order
// in the file.
class Out {
 public:
  // v goes out exactly as given; callers pass free text through quote() or value() first.
  void attr(const char* k, const std::string& v) { line_ += std::string(" ") + k + "=" + v; }
  void num(const char* k, double v, double def) {
    // The comparison is exact, so even a tiny difference from the default is written. The
    // qualifier is needed because this member hides the free function num.
    if (v != def) attr(k, platform::num(v));
  }
  void word(const std::string& w) { line_ += " " + w; }
  void start(int indent, const std::string& kw) { line_ = std::string(indent, ' ') + kw; }
  void end(std::string& text) {
    text += line_;
    text += '\n';
  }

 private:
  std::string line_;
};

const char* shapeKind(ShapeDef::Kind k) {
  switch (k) {
    case ShapeDef::Kind::Rect:
      return "rect";
    case ShapeDef::Kind::Ellipse:
      return "ellipse";
    case ShapeDef::Kind::Polygon:
      return "poly";
    case ShapeDef::Kind::Picture:
      return "picture";
  }
  // Reached only by a value outside the enum.
  return "rect";
}

void shapeStyle(Out& o, const ShapeDef& s) {
  o.num("radius", s.radius, 0);
  if (s.shadeTo) o.attr("shade", colour(*s.shadeTo));
}

// def supplies the values that may be left out. alphaKey names the fill's alpha, which must not
// clash with the key the same line uses for the placement's own alpha.
void shapeAttrs(Out& o, const ShapeDef& s, const ShapeDef& def, const char* alphaKey) {
  if (s.kind == ShapeDef::Kind::Picture) {
    // Its size always written (the reader's default is the picture's own); a folder's part
    // leaves it to the merge, which knows the picture.
    o.attr("picture", s.pictureName);
    if (s.w >= 0) o.attr("w", num(s.w));
    if (s.h >= 0) o.attr("h", num(s.h));
    return;
  }
  o.num("w", s.w, def.w);
  o.num("h", s.h, def.h);
  if (s.fill != def.fill) o.attr("fill", colour(s.fill));
  if (s.line != def.line) o.attr("line", colour(s.line));
  o.num("linewidth", s.lineWidth, def.lineWidth);
  o.num(alphaKey, s.fillAlpha, def.fillAlpha);
  if (s.kind == ShapeDef::Kind::Polygon) {
    std::string pts;
    // Pairs are joined by semicolons, for example 0,0;10,0;10,5.
    for (auto& [x, y] : s.points) append(pts, {pts.empty() ? "" : ";", num(x), ",", num(y)});
    o.attr("points", pts);
  }
  shapeStyle(o, s);
}

// def depends on the caller: a plain TextDef for texts, the caption default derived from the face
// for buttons.
void textAttrs(Out& o, const TextDef& t, const TextDef& def) {
  o.num("size", t.size, def.size);
  if (t.colour != def.colour) o.attr("colour", colour(t.colour));
  if (t.align != def.align)
    o.attr("align", t.align == TextDef::Align::Left     ? "left"
                    : t.align == TextDef::Align::Center ? "center"
                                                        : "right");
  if (t.bold) o.word("bold");
}

void placement(std::string& text, const PlacementDef& p, const SymbolDef& owner) {
  Out o;
  std::string name = p.name.empty() ? "_" : p.name;
  switch (p.kind) {
    case PlacementDef::Kind::Symbol:
      o.start(2, "place " + name + " " + p.symbol);
      break;
    case PlacementDef::Kind::Button:
      o.start(2, "button " + name);
      break;
    case PlacementDef::Kind::Text:
      o.start(2, "text " + name);
      break;
    case PlacementDef::Kind::Shape:
      o.start(2, std::string("shape ") + name + " " + shapeKind(p.shape.kind));
      break;
  }
  o.attr("x", num(p.x));
  o.attr("y", num(p.y));
  o.num("sx", p.scaleX, 1);
  o.num("sy", p.scaleY, 1);
  o.num("rot", p.rotation, 0);
  // A shape's line already uses alpha for its fill, so the placement's own alpha is called opacity
  // there.
  o.num(p.kind == PlacementDef::Kind::Shape ? "opacity" : "alpha", p.alpha, 1);
  if (!p.visible) o.word("hidden");
  if (!p.inputEnabled) o.word("noinput");
  if (!p.childrenInput) o.word("nochildinput");
  if (p.handCursor) o.word("hand");
  if (p.mayOverlap) o.word("overlaps");
  if (p.fixedText) o.word("fixed");
  if (!p.shows.empty()) o.attr("shows", quote(p.shows));
  if (p.startFrame) o.attr("frame", std::to_string(*p.startFrame));
  if (p.startStopped) o.word("stop");
  // The span is left out when it covers the whole owner. With 20 frames, 1..20 writes nothing and
  // 5..20 writes span=5..20.
  if (p.firstFrame != 1 || p.lastFrame != owner.totalFrames)
    o.attr("span", std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame));
  for (auto& g : p.glows) {
    GlowDef d;
    std::string v = colour(g.colour);
    // The parts after the colour are positional, so one that differs from its default brings all
    // three numbers along, as in #FF0000,1,4,2,inner. Each glow gets its own attribute, in list
    // order.
    if (g.alpha != d.alpha || g.blur != d.blur || g.strength != d.strength || g.inner)
      append(v, {",", num(g.alpha), ",", num(g.blur), ",", num(g.strength), g.inner ? ",inner" : ""});
    o.attr("glow", v);
  }
  switch (p.kind) {
    case PlacementDef::Kind::Symbol:
      break;
    case PlacementDef::Kind::Button: {
      ShapeDef face = defaultButtonFace();
      o.num("w", p.shape.w, face.w);
      o.num("h", p.shape.h, face.h);
      if (p.shape.fill != face.fill) o.attr("fill", colour(p.shape.fill));
      if (p.shape.line != face.line) o.attr("line", colour(p.shape.line));
      o.num("linewidth", p.shape.lineWidth, face.lineWidth);
      // Here alpha is taken by the placement itself, hence the separate key for the face's fill.
      o.num("fillalpha", p.shape.fillAlpha, face.fillAlpha);
      shapeStyle(o, p.shape);
      if (!p.text.text.empty()) o.attr("label", quote(p.text.text));
      // The caption's defaults are worked out from this button's own shape, not from the default
      // face.
      textAttrs(o, p.text, defaultButtonCaption(p.shape));
      break;
    }
    case PlacementDef::Kind::Text: {
      TextDef def;
      o.num("w", p.text.w, def.w);
      o.num("h", p.text.h, def.h);
      textAttrs(o, p.text, def);
      if (!p.text.text.empty()) o.word(quote(p.text.text));
      break;
    }
    case PlacementDef::Kind::Shape:
      shapeAttrs(o, p.shape, ShapeDef{}, "alpha");
      break;
  }
  o.end(text);
  // A key line carries just the properties that are set, even at a default value, since unset and
  // zero differ. Its key is alpha for shapes as well, unlike the opacity on the line above it.
  for (auto& k : p.keyframes) {
    Out ko;
    ko.start(4, "key " + std::to_string(k.frame));
    if (k.x) ko.attr("x", num(*k.x));
    if (k.y) ko.attr("y", num(*k.y));
    if (k.scaleX) ko.attr("sx", num(*k.scaleX));
    if (k.scaleY) ko.attr("sy", num(*k.scaleY));
    if (k.rotation) ko.attr("rot", num(*k.rotation));
    if (k.alpha) ko.attr("alpha", num(*k.alpha));
    if (k.visible) ko.attr("visible", *k.visible ? "yes" : "no");
    ko.end(text);
  }
}

// The caption table, languages in picker order.
void writeCaptions(std::string& text, const PackageDef& pkg) {
  for (auto& [key, c] : pkg.captions) {
    text += "\ncaption " + key + "\n";
    // A language without a text for this caption gets no line.
    for (const char* lang : LANGUAGE_KEYS)
      if (auto it = c.texts.find(lang); it != c.texts.end())
        append(text, {"  ", lang, " ", quote(it->second), "\n"});
  }
}

}  // namespace

std::string writePackage(const PackageDef& pkg) {
  std::string text;
  Out h;
  h.start(0, "package " + pkg.name);
  for (auto& [k, v] : pkg.attributes)
    if (k != "root") h.attr(k.c_str(), value(v));
  if (!pkg.rootSymbol.empty()) h.attr("root", pkg.rootSymbol);
  h.end(text);

  if (!pkg.uses.empty()) {
    Out u;
    u.start(0, "use");
    for (auto& n : pkg.uses) u.word(n);
    u.end(text);
  }

  for (auto& [name, s] : pkg.sounds) {
    Out o;
    SoundDef def;
    o.start(0, "sound " + name);
    o.attr("tone", num(s.toneHz));
    o.attr("ms", std::to_string(s.ms));
    if (s.wave != def.wave) o.attr("wave", s.wave == SoundDef::Wave::Square ? "square" : "noise");
    o.num("volume", s.volume, def.volume);
    o.end(text);
  }

  for (auto& [name, s] : pkg.symbols) {
    text += '\n';
    Out o;
    o.start(0, "symbol " + name);
    o.attr("frames", std::to_string(s.totalFrames));
    if (!s.labels.empty()) {
      std::vector<std::pair<int, std::string>> byFrame;
      for (auto& [l, f] : s.labels) byFrame.emplace_back(f, l);
      // Pairs sort by frame, then by name, which makes the output stable: end at 10, start at 1
      // and go at 1 become go:1,start:1,end:10.
      std::sort(byFrame.begin(), byFrame.end());
      std::string v;
      for (auto& [f, l] : byFrame) append(v, {v.empty() ? "" : ",", l, ":", std::to_string(f)});
      o.attr("labels", v);
    }
    if (!s.autoplay) o.attr("autoplay", "no");
    if (s.frameTicks != 1) o.attr("ticks", std::to_string(s.frameTicks));
    if (!s.className.empty()) o.attr("class", s.className);
    if (!s.tags.empty()) {
      std::string v;
      for (auto& t : s.tags) append(v, {v.empty() ? "" : ",", t});
      o.attr("tag", v);
    }
    if (s.mask) o.word("mask");
    if (s.frameText != SymbolDef::FrameText::None)
      o.attr("frametext", s.frameText == SymbolDef::FrameText::Number ? "number" : "label");
    if (s.art) {
      // The kind comes first, followed by the same attributes a shape placement uses.
      o.attr("shape", shapeKind(s.art->kind));
      shapeAttrs(o, *s.art, ShapeDef{}, "alpha");
    }
    o.end(text);
    for (auto& fs : s.sounds) {
      Out so;
      so.start(2, "sound-at " + std::to_string(fs.frame) + " " + fs.sound);
      if (fs.stream) so.word("stream");
      if (fs.loops != 1) so.attr("loops", std::to_string(fs.loops));
      so.end(text);
    }
    for (auto& p : s.placements) placement(text, p, s);
  }
  writeCaptions(text, pkg);
  // Last, so that the art's text reads first; base64 in lines of 76 keeps the file text.
  for (auto& [name, ref] : pkg.pictures) {
    text += "\npicture " + name + " " + pictureFormatName(ref->format) + "\n";
    // bytes may be null, in which case an empty string is encoded; ref itself must be set.
    const std::string data = base64Encode(ref->bytes ? *ref->bytes : std::string());
    // 76 characters are 19 whole base64 groups, or 57 bytes, so no group is split across lines.
    // append stops at the end of data: 100 characters give lines of 76 and 24.
    for (size_t at = 0; at < data.size(); at += 76) {
      text += "  ";
      text.append(data, at, 76);
      text += '\n';
    }
  }
  return text;
}

}  // namespace platform
