#include "levels/level25/agamecontainer25.h"

#include "engine/arms/arm_util.h"
#include "engine/clip_util.h"
#include "levels/level_names.h"

namespace levels::level25 {

using engine::arms::setVisible;

namespace {

constexpr const char* KEY = "level25";
constexpr int DOOR_MS = 200;
constexpr int DIAL_POSITIONS = 6;

}  // namespace

Agamecontainer25::Agamecontainer25() {
  auto spec = levelSpec();
  spec.puzzle("d1").start = [this](Step& step) { doorStart(step, "main1", "puzzlesolved4", "pu1", "main2"); };
  spec.puzzle("d2").start = [this](Step& step) { doorStart(step, "main4", "puzzlesolved63", "i25_hit", "main5"); };
  // main8's passage leads on only on the arrival zoom48's last stage makes; later arrivals show it
  // open with the way to main9.
  spec.puzzle("m8").end = [this](Step& step) {
    if (!carryOnM8_ || step.api.timeline().currentLabel() != "main8") return;
    carryOnM8_ = false;
    step.api.goOnLater(DOOR_MS, "main8", "main9");
  };
  auto& p48 = spec.puzzle("puz48");
  p48.steps["a3"] = [this](Step& step) {
    step.api.enabletrue();
    step.clip.stop();
    if (!step.onView()) return;
    carryOnM8_ = true;
    step.goToFromViewLater(DOOR_MS, "main8");
  };
  auto& p22 = spec.puzzle("puz22");
  p22.steps["a2"] = [this](Step& step) { puz22a2(step); };
  p22.steps["a3"] = [](Step& step) {
    step.api.enabletrue();
    step.clip.stop();
    step.hideOnView("mcHint_45");
  };
  spec.handler("main11") = [this] { main11Handler(); };
  apply(std::move(spec));
  views().drops.releaseOnTimelineOnly = true;
}

Agamecontainer25::~Agamecontainer25() = default;

void Agamecontainer25::inerwindowfun() {
  // The Gemstone stands in slot 1 at every start of play, whatever the save held there: an item
  // restored in slot 1 moves to the lowest free slot first.
  if (views().strip.itemOf(1) != GEM) views().strip.putInSlot(1, GEM, "");
}

void Agamecontainer25::doorStart(Step& step, const std::string& scene, const std::string& when,
                                 const std::string& flag, const std::string& to) {
  step.clip.stop();
  auto& save = step.api.save();
  if (step.api.timeline().currentLabel() != scene || !save.flag(when)) return;
  save.set(flag);
  // The move waits 200 ms and goes wherever the timeline then stands.
  later(DOOR_MS, "", [to](platform::DisplayObject& obj) {
    if (auto* tl = obj.asClip()) tl->goTo(to);
  });
}

void Agamecontainer25::puz22a2(Step& step) {
  step.clip.stop();
  step.hideOnView("mcHint_16");
  step.api.enabletrue();
  if (step.api.save().flag("puzzlesolved22")) {
    step.clip.goTo("a3");
    return;
  }
  auto dial = engine::asClipPtr(step.clip.child("r1"));
  if (dial) dial->stop();
  auto b1 = step.clip.child("b1");
  auto z1 = step.clip.child("z1");
  setVisible(b1, true);
  setVisible(z1, true);
  // The dial takes input only once zoom21's sockets are all filled.
  if (!step.api.save().flag("puzzlesolved21") || !dial || !b1 || !z1) return;
  engine::arms::armButton(*this, b1, "click", KEY, [dial] {
    engine::showFrame(dial, dial->currentFrame() % DIAL_POSITIONS + 1);
  });
  engine::arms::armButton(*this, z1, "click", KEY, [this] { dialEnter(); });
}

void Agamecontainer25::dialEnter() {
  auto p22 = needClip("puz22");
  auto dial = p22 ? engine::asClipPtr(p22->child("r1")) : nullptr;
  if (!dial) return;
  // Each step is taken at its own position once the one before it is; nothing is ever reset.
  const int at = dial->currentFrame();
  for (size_t k = 0; k < DIAL_CODE.size(); ++k) {
    if (DIAL_CODE[k] != at || (k > 0 && !dial_[k - 1])) continue;
    dial_[k] = true;
    if (auto load = needClip("loadMc")) engine::showFrame(load, int(k + 1) * 10);
    if (k + 1 == DIAL_CODE.size()) {
      sharedobj.set("puzzlesolved22");
      p22->playFrom(3);
    }
    return;
  }
}

void Agamecontainer25::main11Handler() {
  // The scene leaves the level uncompleted; it is no resume point (a Continue resumes on main1).
  Homeclickfun();
}

}  // namespace levels::level25
