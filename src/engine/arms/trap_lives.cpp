/*
 * Keeps the failure count, life panel and skip button of each trap, looked up by its failures key.
 * Counts live in the save, not in this class, so the panel and the skip rule read them afresh
 * whenever they are shown. A scene is set up by enter, after which fail reports each loss and
 * tskipfun lets the player past; repair and resets touch the saved counts alone.
 */
#include "engine/arms/trap_lives.h"

#include "engine/arms/arm_util.h"
#include "engine/level_save.h"
#include "platform/core/log.h"

namespace engine::arms {

namespace {
constexpr const char* KEY = "arms.trap";
}

void Traps::add(const TrapLives& trap) {
  // A key added twice keeps its first place in added_ while its settings are replaced, so resets()
  // handles it once.
  if (!traps_.count(trap.failures)) added_.push_back(trap.failures);
  traps_[trap.failures] = trap;
}

const TrapLives* Traps::find(const std::string& key) const {
  auto it = traps_.find(key);
  if (it == traps_.end()) {
    platform::log::warn("arms: no trap counts failures in " + key);
    return nullptr;
  }
  return &it->second;
}

int Traps::failures(const std::string& key) const {
  return api_.save().count(key, 0);
}

int Traps::lives(const std::string& key) const {
  const TrapLives* t = find(key);
  return t ? api_.save().count(t->lives, t->startLives) : 0;
}

void Traps::showLifePanelTexts(const TrapLives& t) {
  auto panel = childAt(api_, t.panel);
  auto* box = panel ? panel->asContainer() : nullptr;
  if (!box) return;
  // The cast gives null when the child is missing or is no text field, and that text is then left
  // alone.
  if (auto life = std::dynamic_pointer_cast<platform::TextField>(box->child(t.lifeText)))
    life->setText(LIVES_SHOWN);
  if (auto coins = std::dynamic_pointer_cast<platform::TextField>(box->child(t.coinText)))
    coins->setText(std::to_string(api_.root().totalCoins()));
}

void Traps::showSkipByRule(const TrapLives& t) {
  if (!t.hasSkip) return;
  bool passed = !t.passed.empty() && api_.save().flag(t.passed);
  // With skipFrom at 3, two failures keep the button hidden and the third shows it, unless the
  // passed flag is set.
  setVisible(childAt(api_, t.skipButton), failures(t.failures) >= t.skipFrom && !passed);
}

void Traps::enter(const std::string& key) {
  const TrapLives* t = find(key);
  if (!t) return;
  auto panel = childAt(api_, t->panel);
  setVisible(panel, false);
  if (auto* box = panel ? panel->asContainer() : nullptr) {
    for (const auto& name : t->translated) api_.toLanguageFrame(box->child(name));
    // The handler keeps a copy of the key and looks the trap up at the click, so it follows
    // settings replaced by a later add.
    std::string k = key;
    armButton(api_, box->child(t->tryButton), "click", KEY, [this, k] {
      if (const TrapLives* tr = find(k)) setVisible(childAt(api_, tr->panel), false);
    });
  }
  if (t->hasSkip) {
    auto skip = childAt(api_, t->skipButton);
    api_.toLanguageFrame(skip);
    std::string k = key;
    armButton(api_, skip, "click", KEY, [this, k] { tskipfun(k); });
  }
  showSkipByRule(*t);
  showLifePanelTexts(*t);
}

void Traps::fail(const std::string& key, bool count) {
  const TrapLives* t = find(key);
  if (!t) return;
  setVisible(childAt(api_, t->panel), true);
  // The count must be saved before showSkipByRule runs, as that reads it back: otherwise the skip
  // would appear one failure late.
  if (count) api_.save().setCount(t->failures, failures(key) + 1);
  showLifePanelTexts(*t);
  showSkipByRule(*t);
}

void Traps::repair() {
  auto& s = api_.save();
  auto mend = [&s](const std::string& key, int value) {
    // The default of -1 lets one test cover both an absent count and a stored negative one; a
    // saved 0 is kept.
    if (s.count(key, -1) < 0) s.setCount(key, value);
  };
  for (const auto& [key, t] : traps_) {
    if (t.repairFailures) mend(t.failures, 0);
    if (t.repairLives) mend(t.lives, t.startLives);
  }
}

void Traps::resets() {
  // In the order the level added its traps: the record keeps its keys in the order written.
  for (const auto& key : added_)
    if (const TrapLives& t = traps_.at(key); t.livesOnNewGame) api_.save().setCount(t.lives, t.startLives);
}

void Traps::tskipfun(const std::string& key) {
  const TrapLives* t = find(key);
  if (!t) return;
  // A trap with an empty view can be skipped from any scene.
  if (!t->view.empty() && api_.timeline().currentLabel() != t->view) return;
  setVisible(childAt(api_, t->skipButton), false);
  // The panel of the last catch says "try again": it goes with the trap it speaks of.
  setVisible(childAt(api_, t->panel), false);
  // The flag is set before onSkip runs, so the level's routine already finds the trap passed.
  if (t->skipPasses && !t->passed.empty()) api_.save().set(t->passed);
  if (t->onSkip) t->onSkip();
}

}  // namespace engine::arms
