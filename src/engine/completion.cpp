/*
 * Runs the ending: congHandler puts up the score panel, publishes its controls, settles the reward
 * with the host and root, wipes the save and arms the two buttons. Those buttons lead to
 * playagnfn, which restarts the level, or Homeplayfun, which leaves it. The panel is held weakly
 * here, as the display tree owns it, and the score and reward both read the clock's timeCount.
 */
#include "engine/completion.h"

#include "engine/level_clock.h"
#include "engine/level_flow.h"
#include "engine/level_save.h"
#include "engine/screens.h"
#include "engine/sfx.h"
#include "engine/ui_symbols.h"
#include "platform/core/log.h"

namespace engine {

namespace {
// One key for arming and disarming, so Homeplayfun removes the very listener congHandler added.
constexpr const char* KEY = "engine.completion";
constexpr const char* CONG_CONTROLS[] = {"score",    "playagnbtn",   "Homebtn",    "txtLCoins",
                                         "msgtext",  "achivetxt1",   "achivetxt2", "achivetxt3",
                                         "txtCoins", "txtChallenges"};

void setText(const LevelContext& ctx, const char* name, const std::string& text) {
  if (auto field = ctx.controlAs<platform::TextField>(name)) field->setText(text);
}
}  // namespace

void Completion::congHandler() {
  auto& ctx = level_.context();
  auto& tl = *ctx.timeline;
  ctx.setFlag(PROP_SOUNT, false);
  level_.enabletrue();

  auto panel = screens_.makePanel(ui::CONG, ui::CONG_NAME);
  Screens::replace(panel_, panel);
  if (panel) {
    auto holder = tl.child("congUI");
    if (holder && holder->asContainer()) {
      holder->asContainer()->addChild(panel);
    } else {
      platform::log::warn("engine: the level timeline has no congUI; completion panel put on the timeline");
      tl.addChild(panel);
    }
  }
  // Published before any setText or control call below, since those find the fields by these
  // names. Without a panel each name gets null.
  for (const char* name : CONG_CONTROLS) ctx.publish(name, panel ? panel->child(name) : nullptr);

  // 300 seconds played gives a score of 3333.
  setText(ctx, "score", std::to_string(scoreFor(clock_.timeCount)));
  if (auto again = ctx.control("playagnbtn")) again->setHandCursor(true);
  level_.LanguageFun();
  sfx_.stopAll();
  clock_.stop();

  // Must be asked before getCoinsFromTime, which records the level as completed; the answer also
  // picks which of the two rewards is read after that call.
  level_.gameEnterFin = ctx.host->checkThisLevelAlreadyPlayed();
  ctx.host->getCoinsFromTime(clock_.timeCount, QUORREL_MIN_WAIT_TIME, level_.gameEnterFin);
  int reward = 0;
  if (!level_.gameEnterFin) {
    reward = ctx.host->thiscoinlevel();
  } else {
    if (auto msg = ctx.control("msgtext")) msg->setVisible(true);
    reward = ctx.host->nAlreadyPlayedCoins();
  }
  ctx.root->setTotalCoins(ctx.root->totalCoins() + reward);
  setText(ctx, "txtLCoins", std::to_string(reward));
  ctx.root->updateCoins();
  level_.updateCoins();

  // "Challenges won" with its tally; a level without challenges shows neither.
  const auto tally = challengesWon ? challengesWon() : std::nullopt;
  // Without a tally the text is left alone and both fields are hidden below.
  if (tally)
    setText(ctx, "txtChallenges", std::to_string(tally->first) + " / " + std::to_string(tally->second));
  for (const char* name : {"achivetxt2", "txtChallenges"})
    if (auto o = ctx.control(name)) o->setVisible(tally.has_value());

  level_.gameEnterFin = true;
  level_.save().set("gameEnterFin", true);
  level_.resets();
  level_.save().clear();

  arm(ctx, ctx.control("playagnbtn"), "click", KEY, [this] { playagnfn(); });
  arm(ctx, ctx.control("Homebtn"), "click", KEY, [this] { Homeplayfun(); });
}

void Completion::playagnfn() {
  // Progress is wiped before the jump, so whatever runs on arrival at "start" finds the save
  // cleared.
  level_.resets();
  level_.save().clear();
  level_.context().timeline->goTo("start");
}

void Completion::Homeplayfun() {
  auto& ctx = level_.context();
  // The map removes the level only if this flag is set when rootcallfunction runs. That call comes
  // last because the controller may be unhosted once it returns.
  ctx.setFlag(PROP_REMOVEGAME, true);
  disarm(ctx.control("Homebtn"), "click", KEY);
  ctx.host->rootcallfunction();
}

}  // namespace engine
