#include "levels/level23/agamecontainer23.h"

#include "engine/arms/arm_util.h"
#include "engine/clip_util.h"
#include "engine/level_save.h"
#include "levels/level_names.h"

namespace levels::level23 {

namespace {

constexpr const char* CARDS_KEY = "level23.cards";
constexpr int CLOSE_MS = 300;
constexpr int MEMORY = 9;  // zoom73's skip panel

std::string cardName(int i) {
  return n(i < 5 ? "s" : "n", i % 5 + 1);
}

}  // namespace

Agamecontainer23::Agamecontainer23() {
  auto spec = levelSpec();
  spec.skippable(MEMORY).setup = [this](platform::Clip& puzzle) { dealCards(puzzle); };
  apply(std::move(spec));
}

void Agamecontainer23::dealCards(platform::Clip& puzzle) {
  ++deal_;
  cards_ = MemoryCards{};
  puzzle73_ = engine::shared(puzzle);
  showCards();
  for (int i = 0; i < 10; ++i) {
    const std::string name = cardName(i);
    engine::armButton(*this, puzzle.child(name), "click", CARDS_KEY, [this, name] { turnCard(name); });
  }
}

void Agamecontainer23::showCards() {
  if (!puzzle73_) return;
  for (int i = 0; i < 10; ++i)
    if (auto c = std::dynamic_pointer_cast<platform::Clip>(puzzle73_->child(cardName(i))))
      c->goTo(cards_.frames[size_t(i)]);
}

void Agamecontainer23::turnCard(const std::string& name) {
  const auto turn = cards_.press(name);
  showCards();
  if (turn == MemoryCards::Turn::First) return;
  const uint64_t deal = deal_;
  const int pair = name[1] - '0';
  // The close waits on the view: leaving it, or a new deal, drops it.
  views().laterWhileShown(CLOSE_MS, [this, deal, turn, pair] {
    if (deal != deal_) return;
    if (turn == MemoryCards::Turn::Mismatch) {
      cards_.faceDown();
      showCards();
      return;
    }
    cards_.matched(pair);
    showCards();
    if (!cards_.solved()) return;
    sharedobj.set("puzzlesolved78");
    goOnLater(CLOSE_MS, "zoom73", "zoom38");
  });
}

}  // namespace levels::level23
