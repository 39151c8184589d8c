#include "levels/level02/agamecontainer2.h"

#include "levels/level02/level02_data.h"

namespace levels::level02 {

namespace {
constexpr const char* KEY = "level02";
}  // namespace

Agamecontainer2::Agamecontainer2() {
  auto spec = levelSpec();
  spec.handler("iner2") = [this] { iner2Handler(); };
  // The views' own signs are put in the player's language at every arrival.
  spec.afterEachTranslatedView([this] { LanguageFun(); });
  apply(std::move(spec));
}

Agamecontainer2::~Agamecontainer2() = default;

void Agamecontainer2::iner2Handler() {
  auto note = needClip("in2");
  if (!note) return;
  // The order is on the note's second page: turning to it is reading it.
  note->bindFrame(2, KEY, [this](platform::Clip&) { sharedobj.set("i7_read"); });
}

}  // namespace levels::level02
