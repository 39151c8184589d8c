/*
 * Measures the children of each symbol as boxes in that symbol's own coordinates and reports text
 * too big for its box, children that run past their panel or the stage, and siblings that cross in
 * part. Each public check builds a short-lived Layout and runs one of its passes over the package,
 * which is only read. The passes share placedBox, which calls symbolBox for a nested clip, which
 * in turn calls placedBox for the clip's children. Measured clips are kept by name in boxes_, so
 * the package must not change while a Layout lives.
 */
#include "platform/package/package_layout_lint.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/core/display.h"
#include "platform/package/package_lint.h"

namespace platform {

namespace {

constexpr double STAGE_W = 800, STAGE_H = 480;
// Overlaps and overhangs of a pixel or two are rounding, not layout.
constexpr double SLACK = 2;

// Next code point of UTF-8 text; bad bytes count as one character each.
uint32_t nextCodePoint(const std::string& s, size_t& i) {
  auto c = static_cast<unsigned char>(s[i++]);
  // The lead byte tells how many bytes follow, and the mask keeps its payload bits: for E4 B8 AD
  // two bytes follow, E4 & 0x0F gives 4, and the loop builds 0x138 and then 0x4E2D.
  int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  uint32_t cp = more ? c & (0x3F >> more) : c;
  for (; more > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; --more)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return cp;
}

// Advance of one character in ems, rounded up from the game's sans-serif font.
double advance(uint32_t cp) {
  if (cp == ' ') return 0.32;
  if (cp >= 0x1100) return 1.0;  // Hangul, kana, CJK and other full-width scripts
  if (cp >= '0' && cp <= '9') return 0.64;
  if ((cp >= 'A' && cp <= 'Z') || cp == 'm' || cp == 'w' || cp == 'M' || cp == 'W') return 0.74;
  if (cp == 'i' || cp == 'l' || cp == 'j' || cp == '.' || cp == ',' || cp == ':' || cp == '\'') return 0.3;
  return 0.6;
}

// Boxes must share more than SLACK on both axes: one ending at x 100 does not meet one starting at
// 98, but can meet one starting at 97.
bool intersects(const Rect& a, const Rect& b) {
  return a.x + SLACK < b.right() && b.x + SLACK < a.right() && a.y + SLACK < b.bottom() &&
         b.y + SLACK < a.bottom();
}

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.right() <= outer.right() + SLACK &&
         inner.bottom() <= outer.bottom() + SLACK;
}

std::string describeBox(const Rect& r) {
  auto n = [](double v) { return std::to_string(static_cast<long>(std::lround(v))); };
  return n(r.x) + "," + n(r.y) + " " + n(r.w) + "x" + n(r.h);
}

class Layout {
 public:
  Layout(const PackageDef& pkg, const PackageDef* library, const LayoutReport& report)
      : pkg_(pkg), library_(library), report_(report) {}

  void run() {
    const SymbolDef* timeline = timelineSymbol(pkg_);
    for (auto& [name, s] : pkg_.symbols) {
      for (auto& p : s.placements) textFits(s, p);
      // The comparison is by address, so a missing timeline matches no symbol and only the root is
      // held to the stage. A painted panel takes precedence over the stage.
      bool stage = &s == timeline || name == pkg_.rootSymbol;
      if (s.art && s.art->fillAlpha > 0)
        staysInside(s, shapeBox(*s.art), "its panel");
      else if (stage)
        staysInside(s, {0, 0, STAGE_W, STAGE_H}, "the stage");
      overlaps(s);
    }
  }

  // Lying wholly under a cover counts here, unlike in overlaps(). Frames are not compared, so pick
  // has to leave out children that never show together with the covers.
  void clearOf(const SymbolDef& s, const std::function<bool(const PlacementDef&)>& pick,
               const std::vector<std::pair<std::string, Rect>>& covers) {
    for (auto& p : s.placements) {
      if (!pick(p)) continue;
      auto b = placedBox(p);
      if (!p.visible || !b) continue;
      for (auto& [what, cover] : covers)
        if (intersects(*b, cover))
          report_(s, p.line,
                  "'" + p.name + "' (" + describeBox(*b) + ") lies under " + what + " (" +
                      describeBox(cover) + ")");
    }
  }

  void wayLooks(const SymbolDef& s) {
    struct Way {
      const PlacementDef* p;
      Rect box;
      std::vector<std::string> look;
    };
    std::vector<Way> ways;
    for (auto& p : s.placements)
      if (p.kind == PlacementDef::Kind::Button && isWayName(p.name) && p.visible)
        if (auto b = placedBox(p)) ways.push_back({&p, *b, {lookOf(p)}});
    auto together = [](const PlacementDef& a, const PlacementDef& b) {
      return a.firstFrame <= b.lastFrame && b.firstFrame <= a.lastFrame;
    };
    // What is drawn wholly on a way while it shows is its look (its word, its sign); a clip of a
    // library not at hand counts by where it is placed.
    for (auto& way : ways) {
      for (auto& q : s.placements) {
        if (&q == way.p || isWayName(q.name) || !q.visible || !together(q, *way.p)) continue;
        auto b = placedBox(q);
        if (b ? inside(*b, way.box) : inside({q.x, q.y, 0, 0}, way.box)) way.look.push_back(lookOf(q));
      }
      // The way's own look stays first and the rest is sorted, so the order in which siblings are
      // listed does not affect the comparison.
      std::sort(way.look.begin() + 1, way.look.end());
    }
    for (size_t i = 0; i < ways.size(); ++i)
      for (size_t j = 0; j < i; ++j) {
        const Way &a = ways[i], &b = ways[j];
        if (!together(*a.p, *b.p) || a.look != b.look || sameBox(a.box, b.box)) continue;
        report_(s, a.p->line,
                "ways '" + b.p->name + "' and '" + a.p->name +
                    "' look the same on one view; point them where "
                    "they lead or name the rooms");
      }
  }

 private:
  const PackageDef& pkg_;
  const PackageDef* library_;
  const LayoutReport& report_;
  std::map<std::string, Rect> boxes_;
  int depth_ = 0;

  static bool sameBox(const Rect& a, const Rect& b) { return inside(a, b) && inside(b, a); }

  // What a player sees of a placement, wherever it stands: its kind, clip, face and words.
  static std::string lookOf(const PlacementDef& p) {
    // Position, size, scale and alpha stay out of the string, so ways that differ only in these
    // compare equal; outline points go in as whole pixels.
    std::string l = std::to_string(int(p.kind)) + "|" + p.symbol + "|" + p.text.text;
    if (p.kind == PlacementDef::Kind::Shape || p.kind == PlacementDef::Kind::Button) {
      const ShapeDef& f = p.shape;
      l += "|" + std::to_string(int(f.kind)) + "|" + std::to_string(f.fill) + "|" + std::to_string(f.line);
      for (auto& [x, y] : f.points)
        l += "|" + std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y));
    }
    return l;
  }

  const SymbolDef* symbolOf(const PlacementDef& p) const {
    // The package's own symbol wins over a library one of the same name, and the library answers
    // only for names the package uses. A name thus means one symbol throughout, as the keys of
    // boxes_ require.
    if (const SymbolDef* s = pkg_.symbol(p.symbol)) return s;
    if (library_ && pkg_.usesSymbol(p.symbol)) return library_->symbol(p.symbol);
    return nullptr;
  }

  // What a symbol shows on its first frame, in its own coordinates: its face, else its children.
  Rect symbolBox(const SymbolDef& s) {
    if (s.art) return shapeBox(*s.art);
    if (auto it = boxes_.find(s.name); it != boxes_.end()) return it->second;
    // Stored before the children are measured, because placedBox comes back here for nested clips
    // and a cycle must find this entry instead of descending again.
    boxes_[s.name] = {};  // a symbol that contains itself measures empty
    // Both ways out undo the increment, so depth_ returns to 0 after each outermost call; clips
    // nested deeper than 32 levels measure empty.
    if (++depth_ > 32) {
      --depth_;
      return {};
    }
    // The first box replaces the empty start value, so the origin is not drawn into the union:
    // children at 100,100 and 200,100, both 50x50, give 100,100 150x50.
    Rect u;
    for (auto& p : s.placements)
      if (p.firstFrame <= 1 && p.visible)
        if (auto b = placedBox(p)) u = u.empty() ? *b : u.united(*b);
    --depth_;
    return boxes_[s.name] = u;
  }

  // The placement's box in its parent's coordinates; none when rotated or empty.
  std::optional<Rect> placedBox(const PlacementDef& p) {
    // Without a box the containment and overlap rules pass the child over. Zero or negative scales
    // go the same way, as they would give a box without positive size.
    if (p.rotation != 0 || p.scaleX <= 0 || p.scaleY <= 0) return std::nullopt;
    Rect local;
    switch (p.kind) {
      case PlacementDef::Kind::Shape:
      case PlacementDef::Kind::Button:
        local = shapeBox(p.shape);
        break;
      case PlacementDef::Kind::Text:
        local = {0, 0, p.text.w, p.text.h};
        break;
      case PlacementDef::Kind::Symbol:
        if (const SymbolDef* s = symbolOf(p)) local = symbolBox(*s);
        break;
    }
    if (local.empty()) return std::nullopt;
    // The local offset is scaled along with the size: a face at 10,0 40x20, placed at 300,200 with
    // scale 2, gives 320,200 80x40. Keyframes are not consulted.
    return Rect{p.x + local.x * p.scaleX, p.y + local.y * p.scaleY, local.w * p.scaleX, local.h * p.scaleY};
  }

  // Something a player reads or presses: text, a caption clip, a button, a clip with a painted
  // face that takes the pointer (one that ignores it is decoration).
  bool foreground(const PlacementDef& p) const {
    // mayOverlap takes a child out of the containment check as well, since staysInside() and
    // overlaps() both start from this test.
    if (!p.visible || p.mayOverlap || p.alpha <= 0) return false;
    switch (p.kind) {
      case PlacementDef::Kind::Text:
        return !p.text.text.empty();
      case PlacementDef::Kind::Button:
        return true;
      case PlacementDef::Kind::Shape:
        return false;
      case PlacementDef::Kind::Symbol: {
        const SymbolDef* s = symbolOf(p);
        // A clip without a face of its own is not judged as a whole; its children are checked in
        // their own symbol if the package defines it.
        if (!s || !s->art) return false;
        return s->frameText != SymbolDef::FrameText::None || (p.inputEnabled && s->art->fillAlpha > 0);
      }
    }
    return false;
  }

  void textFits(const SymbolDef& s, const PlacementDef& p) {
    if ((p.kind != PlacementDef::Kind::Text && p.kind != PlacementDef::Kind::Button) || p.text.text.empty())
      return;
    double w = p.kind == PlacementDef::Kind::Button ? p.shape.w : p.text.w;
    double h = p.kind == PlacementDef::Kind::Button ? p.shape.h : p.text.h;
    double need = estimatedTextWidth(p.text.text, p.text.size);
    if (need > w + SLACK)
      report_(s, p.line,
              "text of '" + p.name + "' needs about " + std::to_string(long(std::lround(need))) +
                  " wide, its box is " + std::to_string(long(std::lround(w))));
    if (p.text.size > h + SLACK) report_(s, p.line, "text of '" + p.name + "' is taller than its box");
  }

  void staysInside(const SymbolDef& s, const Rect& area, const char* what) {
    for (auto& p : s.placements) {
      if (!foreground(p)) continue;
      auto b = placedBox(p);
      if (b && !inside(*b, area))
        report_(
            s, p.line,
            "'" + p.name + "' (" + describeBox(*b) + ") runs past " + what + " (" + describeBox(area) + ")");
    }
  }

  void overlaps(const SymbolDef& s) {
    std::vector<std::pair<const PlacementDef*, Rect>> shown;
    for (auto& p : s.placements)
      if (foreground(p))
        if (auto b = placedBox(p)) shown.emplace_back(&p, *b);
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = 0; j < i; ++j) {
        auto [p, a] = shown[i];
        auto [q, b] = shown[j];
        if (p->firstFrame > q->lastFrame || q->firstFrame > p->lastFrame) continue;
        // One drawn wholly on the other (a caption on a button, a button on a panel) is layout.
        if (!intersects(a, b) || inside(a, b) || inside(b, a)) continue;
        report_(s, p->line,
                "'" + p->name + "' (" + describeBox(a) + ") overlaps '" + q->name + "' (" + describeBox(b) +
                    ") in part");
      }
  }
};

}  // namespace

// Width of the longest line, each character adding its advance times the size. "Hi 5" at size 20
// is (0.74 + 0.3 + 0.32 + 0.64) * 20 = 40.
double estimatedTextWidth(const std::string& text, double size) {
  double widest = 0, line = 0;
  for (size_t i = 0; i < text.size();) {
    uint32_t cp = nextCodePoint(text, i);
    if (cp == '\n') {
      widest = std::max(widest, line);
      line = 0;
      continue;
    }
    line += advance(cp) * size;
  }
  return std::max(widest, line);
}

void checkLayout(const PackageDef& pkg, const PackageDef* library, const LayoutReport& report) {
  Layout(pkg, library, report).run();
}

void checkClearOf(const PackageDef& pkg, const PackageDef* library, const SymbolDef& where,
                  const std::function<bool(const PlacementDef&)>& pick,
                  const std::vector<std::pair<std::string, Rect>>& covers, const LayoutReport& report) {
  Layout(pkg, library, report).clearOf(where, pick, covers);
}

void checkWayLooks(const PackageDef& pkg, const PackageDef* library, const SymbolDef& where,
                   const LayoutReport& report) {
  Layout(pkg, library, report).wayLooks(where);
}

}  // namespace platform
