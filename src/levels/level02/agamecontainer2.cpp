#include "levels/level02/agamecontainer2.h"

#include "engine/clip_util.h"
#include "levels/level02/level02_data.h"

namespace levels::level02 {

namespace {
constexpr const char* KEY = "level02";
// At the stage's rate the crank's turn is over before it is seen: the wind steps a frame at a time.
constexpr int WIND_STEP_MS = 150;
// The winch's hint button, which no table ties to a view.
constexpr const char* WINCH_HINT = "mcHint_05";
}  // namespace

Agamecontainer2::Agamecontainer2() {
  auto spec = levelSpec();
  spec.handler("iner2") = [this] { iner2Handler(); };
  for (auto& d : spec.drops)
    if (d.flag == "i8_hit") {
      d.effect = [this] { windStep(); };
    } else if (d.flag == "i6_hit") {
      d.effect = [this] { showWinchSigns(); };
    }
  // Until the winch is wound nothing else in the vault answers: the vault and the winch offer its hint.
  spec.handler("main3") = [this] { showWinchHint(); };
  spec.handler("zoom6") = [this] {
    showWinchHint();
    showWinchSigns();
  };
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

void Agamecontainer2::windStep() {
  auto winch = needClip("puz6");
  if (!winch || winch->currentFrame() >= winch->totalFrames()) {
    showWinchHint();
    return;
  }
  std::weak_ptr<platform::Clip> weak = winch;
  // Input stays off until the last frame, so the close-up is still shown at every step.
  views().laterWhileShown(WIND_STEP_MS, [this, weak] {
    auto c = weak.lock();
    if (!c) return;
    c->nextFrame();
    windStep();
  });
}

void Agamecontainer2::showWinchSigns() {
  // The winch's signs (a tap, a refused drop, the item held) name the gear until it is on, then
  // the crank: frame 1, frame 2.
  const int frame = sharedobj.flag("i6_hit") ? 2 : 1;
  for (const char* sign : {"puz6_waiting", "puz6_held", "puz6_refused"})
    engine::showFrame(needClip(sign), frame);
}

void Agamecontainer2::showWinchHint() {
  if (auto hint = timeline().child(WINCH_HINT)) hint->setVisible(!sharedobj.flag("i8_hit"));
}

}  // namespace levels::level02
