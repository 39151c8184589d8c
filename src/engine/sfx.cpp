/*
 * Plays a level's effects and its background loop, and ties the sound panel's buttons to the two
 * switches that govern them. A button changes a switch through Sfx and then redraws the panel from
 * it, so the flags hold the state and the button frames only mirror it.
 */
#include "engine/sfx.h"

#include "platform/core/log.h"

namespace engine {

namespace {
constexpr const char* KEY = "engine.sound";
}

void SoundPanelDriver::init(const platform::ClipPtr& panel) {
  panel_ = panel;
  if (!panel_) return;
  panel_->setVisible(false);
  const void* owner = sfx_.owner();
  // Both buttons share this set-up. The click handler copies music, because it runs long after
  // init has returned.
  auto toggle = [this, owner](const char* child, bool music) {
    auto btn = panel_->child(child);
    if (!btn) return;
    btn->setHandCursor(true);
    btn->on(
        "click", KEY,
        [this, music](platform::Event&) {
          if (music) {
            sfx_.setMusic(!sfx_.bgsoundon);
          } else {
            sfx_.setEffects(!sfx_.effctsound);
          }
          refresh();
        },
        owner);
  };
  toggle("musicBtn", true);
  toggle("effectBtn", false);
  if (auto close = panel_->child("closeBtn")) {
    close->setHandCursor(true);
    close->on(
        "click", KEY, [this](platform::Event&) { panel_->setVisible(false); }, owner);
  }
  refresh();
  Soundinit();
}

void SoundPanelDriver::refresh() const {
  if (!panel_) return;
  auto show = [this](const char* child, bool on) {
    if (auto btn = panel_->child(child); btn && btn->asClip()) btn->asClip()->goTo(on ? 1 : 2);
  };
  show("musicBtn", sfx_.bgsoundon);
  show("effectBtn", sfx_.effctsound);
}

void SoundPanelDriver::Soundinit() {
  sfx_.startLoop();
}

void Sfx::playsound(const std::string& name) {
  // The switch is read only when a sound starts, so turning effects off does not cut short one
  // already playing.
  if (!effctsound || !ctx_.runtime) return;
  auto domain = ctx_.levelDomain();
  if (!domain) return;
  ctx_.runtime->sound().play(*domain, name, 1, volumse);
}

void Sfx::stopAll() {
  if (ctx_.runtime) ctx_.runtime->sound().stopAll();
  // Forgetting the channel lets startLoop begin a new loop later.
  loop_ = {};
}

void Sfx::startLoop() {
  // The isPlaying test keeps repeated calls from layering a second loop over the first.
  if (!bgsoundon || !ctx_.runtime || ctx_.options.bgLoopSound.empty() || loop_.isPlaying()) return;
  auto domain = ctx_.levelDomain();
  if (!domain || !domain->sound(ctx_.options.bgLoopSound)) return;
  // Loops until stopped: the pause popup, an ending and the removal all stop every sound.
  loop_ = ctx_.runtime->sound().play(*domain, ctx_.options.bgLoopSound, 1 << 30, volumse);
}

void Sfx::stopLoop() {
  loop_.stop();
  loop_ = {};
}

void Sfx::setMusic(bool on) {
  // The flag is set first, because startLoop returns at once while it is false.
  bgsoundon = on;
  if (on) {
    startLoop();
  } else {
    stopLoop();
  }
}

}  // namespace engine
