#pragma once
// The words a player reads on an object: every text drawn inside it (text fields and the captions
// of translated clips) that no face drawn later inside it covers at the text's centre.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/draw_walk.h"

namespace testsupport {

inline std::vector<std::string> wordsSeenOn(const platform::DisplayObject& target) {
  struct Drawn {
    std::string text;
    platform::Point centre;
  };
  struct Collect : platform::DrawVisitor {
    const platform::DisplayObject* target;
    std::vector<Drawn> texts;
    std::vector<std::pair<size_t, platform::Rect>> faces;  // painted after texts[0..first)
    bool inside(const platform::DisplayObject& o) const {
      for (const platform::DisplayObject* p = &o; p; p = p->parent())
        if (p == target) return true;
      return false;
    }
    void shape(const platform::DisplayObject& o, const platform::ShapeDef& d, const platform::Matrix& m,
               double alpha) override {
      if (!inside(o) || alpha * d.fillAlpha < 0.5) return;
      const platform::Rect box = platform::shapeBox(d);
      platform::Point a = m.apply({box.x, box.y}), b = m.apply({box.right(), box.bottom()});
      faces.emplace_back(texts.size(), platform::Rect{std::min(a.x, b.x), std::min(a.y, b.y),
                                                      std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    void text(const platform::DisplayObject& o, const platform::TextDef& d, const platform::Matrix& m,
              double alpha) override {
      if (!inside(o) || alpha <= 0 || d.text.empty()) return;
      texts.push_back({d.text, m.apply({d.w / 2, d.h / 2})});
    }
  } c;
  c.target = &target;
  const platform::DisplayObject* top = &target;
  while (top->parent()) top = top->parent();
  platform::walkDrawList(*top, c);
  std::vector<std::string> out;
  for (size_t i = 0; i < c.texts.size(); ++i) {
    bool covered = false;
    for (const auto& [after, r] : c.faces)
      if (after > i && r.contains(c.texts[i].centre.x, c.texts[i].centre.y)) covered = true;
    if (!covered) out.push_back(c.texts[i].text);
  }
  return out;
}

// The texts drawn inside `target` that carry a word (two letters or more of the Latin alphabet in a
// row) and are no translated clip's caption: words written by code or typed into the art, which
// stay in English whatever the player's language. Numbers, times and signs ("v1.6.0") pass.
inline std::vector<std::string> wordsOutsideCaptions(const platform::DisplayObject& target) {
  struct Collect : platform::DrawVisitor {
    const platform::DisplayObject* target;
    std::vector<std::string> found;
    void shape(const platform::DisplayObject&, const platform::ShapeDef&, const platform::Matrix&,
               double) override {}
    void text(const platform::DisplayObject& o, const platform::TextDef& d, const platform::Matrix&,
              double alpha) override {
      bool inside = false;
      for (const platform::DisplayObject* p = &o; p && !inside; p = p->parent()) inside = p == target;
      if (!inside || alpha <= 0) return;
      if (const platform::Clip* clip = o.asClip(); clip && clip->captionText() == d.text) return;
      size_t run = 0;
      for (unsigned char ch : d.text) {
        run = std::isalpha(ch) ? run + 1 : 0;
        if (run == 2) {
          found.push_back(d.text);
          return;
        }
      }
    }
  } c;
  c.target = &target;
  const platform::DisplayObject* top = &target;
  while (top->parent()) top = top->parent();
  platform::walkDrawList(*top, c);
  return c.found;
}

}  // namespace testsupport
