#pragma once
// Back-to-front walk over what is visible, for the drawing front end.
#include <cstdint>
#include <string>

#include "platform/core/display.h"

namespace platform {

class DrawVisitor {
 public:
  virtual ~DrawVisitor() = default;
  // Every visible object, before its own paint and its children. `alpha` is the product down the
  // chain; a visitor that draws darkens what lies under an object's veil itself.
  virtual void beginObject(const DisplayObject& /*obj*/, const Matrix& /*world*/, double /*alpha*/) {}
  virtual void endObject(const DisplayObject& /*obj*/) {}
  // A painted shape: a Shape object or a clip's placeholder face.
  virtual void shape(const DisplayObject& obj, const ShapeDef& def, const Matrix& world, double alpha) = 0;
  // A text box: a TextField, or a clip's per-frame placeholder text (then `def` holds that text).
  virtual void text(const DisplayObject& obj, const TextDef& def, const Matrix& world, double alpha) = 0;
};

// Visits `root` (normally the stage) and its visible descendants back to front. Objects with
// alpha 0 are still visited (hit boxes, faded clips); skipping them is the visitor's choice.
void walkDrawList(const DisplayObject& root, DrawVisitor& visitor);

// A digest of everything the walk would paint (objects, their stage matrices and opacity, shapes,
// texts, glows): equal digests draw the same picture, so an unchanged screen need not be drawn.
uint64_t drawFingerprint(const DisplayObject& root);

}  // namespace platform
