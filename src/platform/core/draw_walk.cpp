#include "platform/core/draw_walk.h"

#include "platform/core/clip.h"

namespace platform {

namespace {
void walk(const DisplayObject& o, const Matrix& parent, double parentAlpha, DrawVisitor& v) {
  if (!o.visible()) return;
  Matrix m = parent * o.localMatrix();
  double a = parentAlpha * o.alpha();
  v.beginObject(o, m, a);
  if (auto* s = dynamic_cast<const Shape*>(&o)) {
    v.shape(o, s->def(), m, a);
  } else if (auto* t = dynamic_cast<const TextField*>(&o)) {
    v.text(o, t->def(), m, a);
  } else if (auto* c = o.asClip()) {
    if (auto* art = c->art()) v.shape(o, *art, m, a);
    std::string ft = c->frameText();
    if (!ft.empty()) {
      TextDef td;
      td.text = ft;
      td.align = TextDef::Align::Center;
      Rect box = c->ownBox();
      if (!box.empty()) {
        td.w = box.w;
        td.h = box.h;
      }
      v.text(o, td, m, a);
    }
  }
  if (auto* c = o.asContainer())
    for (auto& ch : c->children()) walk(*ch, m, a, v);
  v.endObject(o);
}
}  // namespace

void walkDrawList(const DisplayObject& root, DrawVisitor& visitor) {
  Matrix parent = root.parent() ? root.parent()->worldMatrix() : Matrix{};
  walk(root, parent, 1.0, visitor);
}

}  // namespace platform
