/*
 * Walks a display tree depth first, passing a visitor each visible object with its accumulated
 * matrix and alpha, and hashes the same walk into one number. walkDrawList sets the starting
 * matrix, walk recurses, and Fingerprint is a visitor that folds the calls into value in the order
 * they come.
 */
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
      Rect box = c->textBox();
      Matrix at = m;
      if (!box.empty()) {
        td.w = box.w;
        td.h = box.h;
        at = m * Matrix{1, 0, 0, 1, box.x, box.y};
      }
      v.text(o, td, at, a);
    }
  }
  if (auto* c = o.asContainer())
    for (auto& ch : c->children()) walk(*ch, m, a, v);
  v.endObject(o);
}
}  // namespace

void walkDrawList(const DisplayObject& root, DrawVisitor& visitor) {
  // Starting from the parent's world matrix puts a subtree at its place on the stage. Alpha starts
  // at 1 all the same, so the opacity of ancestors above root is not counted.
  Matrix parent = root.parent() ? root.parent()->worldMatrix() : Matrix{};
  walk(root, parent, 1.0, visitor);
}

namespace {

// FNV-1a over the raw bytes of what is drawn.
class Fingerprint : public DrawVisitor {
 public:
  uint64_t value = 14695981039346656037ull;

  void beginObject(const DisplayObject& obj, const Matrix& m, double alpha) override {
    // The address counts too, so two objects that look alike give different digests, and a digest
    // means nothing in another run.
    add(&obj);
    add(m.a), add(m.b), add(m.c), add(m.d), add(m.tx), add(m.ty), add(alpha), add(obj.veil());
    for (const GlowDef& g : obj.glows())
      add(g.colour), add(g.alpha), add(g.blur), add(g.strength), add(g.inner);
  }
  // Marks the end of an object, so that a child and a following sibling do not hash alike.
  void endObject(const DisplayObject&) override { add(uint8_t{0xE0}); }
  void shape(const DisplayObject&, const ShapeDef& d, const Matrix&, double) override {
    add(int(d.kind)), add(d.w), add(d.h), add(d.fill), add(d.line), add(d.lineWidth), add(d.fillAlpha);
    for (auto& [x, y] : d.points) add(x), add(y);
    // A picture by the bytes it shows: another package's picture of the same name draws otherwise.
    if (d.picture) add(d.picture->bytes.get());
  }
  void text(const DisplayObject&, const TextDef& d, const Matrix&, double) override {
    bytes(d.text.data(), d.text.size());
    add(d.size), add(d.colour), add(int(d.align)), add(d.w), add(d.h);
  }

 private:
  template <typename T>
  void add(const T& v) {
    // Hashes the bytes in memory, so fields go in one by one: padding inside a struct could differ
    // between equal values.
    bytes(&v, sizeof v);
  }
  void bytes(const void* p, size_t n) {
    auto* c = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) value = (value ^ c[i]) * 1099511628211ull;
  }
};

}  // namespace

uint64_t drawFingerprint(const DisplayObject& root) {
  Fingerprint f;
  walkDrawList(root, f);
  return f.value;
}

}  // namespace platform
