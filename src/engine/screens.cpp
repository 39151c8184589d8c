/*
 * Runs the timeline's screens from the title to the first view of play. The title leads to the
 * instructions for a new game, or straight to the game label for a saved one, and the game screen
 * ends by calling startgame, which jumps to the level's current label. Listeners are registered
 * under one shared key, so a handler can be disarmed by event and key. Panels are built anew on
 * each arrival and held here only by weak references.
 */
#include "engine/screens.h"

#include "engine/level_flow.h"
#include "engine/level_save.h"
#include "engine/sfx.h"
#include "engine/ui_symbols.h"
#include "engine/views/views.h"
#include "platform/core/log.h"

namespace engine {

namespace {
constexpr const char* KEY = "engine.screens";
// The play bar's controls, published on the timeline under their own names.
constexpr const char* PLAY_BAR_CONTROLS[] = {"lumorabtn",     "timeText",  "btnMute",     "pausebut",
                                             "WalkThroughMc", "commentMc", "_mcScrollbar"};
constexpr const char* PLAY_BAR_TEXTS[] = {"txtObject", "txtObjectPlate", "txtCoins", "Home_btn"};
}  // namespace

// Callers must be ready for a null result. The name is set before the clip is handed out, so it is
// in place when the caller adds it to a parent.
platform::ClipPtr Screens::makePanel(const char* symbol, const char* name) const {
  auto domain = level_.context().root->appDomain();
  if (!domain || !domain->hasSymbol(symbol)) {
    platform::log::warn(std::string("engine: the application package has no symbol ") + symbol);
    return nullptr;
  }
  auto clip = domain->instantiate(symbol);
  if (clip) clip->setName(name);
  return clip;
}

// The slot does not keep the panel alive: the caller must add it to a parent before its own
// pointer goes out of scope. A null fresh panel still removes the old one and empties the slot.
void Screens::replace(std::weak_ptr<platform::Clip>& slot, const platform::ClipPtr& fresh) {
  if (auto old = slot.lock()) old->removeFromParent();
  slot = fresh;
}

void Screens::armMoreGames(const platform::DisplayPtr& btn) {
  if (!btn) return;
  // The button's clip shows frame 1 on Android and frame 2 elsewhere.
  if (auto* clip = btn->asClip()) clip->goTo(level_.context().root->android() ? 1 : 2);
  arm(level_.context(), btn, "press", KEY, [this] { level_.moregameclickfun(); });
}

void Screens::addHandler() {
  auto& tl = *level_.context().timeline;
  tl.goTo("start");
  tl.stop();
}

void Screens::startHandler() {
  auto& ctx = level_.context();
  auto& tl = *ctx.timeline;
  arm(ctx, tl.child("Home_btn"), "press", KEY, [this] { level_.Homeclickfun(); });
  level_.updateCoins();
  armStopped(ctx, tl.child("btnPlay"), "press", KEY, [this] { btnPlayclickfun(); });

  auto question = makePanel(ui::INDICATION, ui::INDICATION_NAME);
  // Called before the null check, so a question left from an earlier visit goes even when no new
  // one could be built.
  replace(indication_, question);
  if (question) {
    question->setPosition(ui::INDICATION_X, ui::INDICATION_Y);
    tl.addChild(question);
    ctx.publish(ui::INDICATION_NAME, question);
    question->setVisible(false);
  }
  level_.LanguageFun();

  auto cont = tl.child("btnContinue");
  // Without a save the level's state is reset and Continue is hidden; the stored data is cleared
  // only if the option asks for it. With a save, sharedfun runs and Continue is shown and armed.
  if (!level_.save().hasSave()) {
    level_.resets();
    if (ctx.options.wipeOnTitleWithoutSave) level_.save().clear();
    if (cont) cont->setVisible(false);
  } else {
    level_.sharedfun();
    if (cont) cont->setVisible(true);
    armStopped(ctx, cont, "press", KEY, [this] { btnContinueclickfun(); });
  }
  armMoreGames(tl.child("lumorabtn"));
}

void Screens::btnPlayclickfun() {
  auto& ctx = level_.context();
  disarm(ctx.timeline->child("btnPlay"), "press", KEY);
  // With no save there is nothing to lose, so Play starts a new game at once. Otherwise the
  // question is shown, and its own Play button has to be pressed before the save is cleared.
  if (!level_.save().hasSave()) {
    level_.resets();
    level_.save().clear();
    ctx.timeline->goTo("inst");
    return;
  }
  auto question = indication_.lock();
  if (!question) return;
  question->setVisible(true);
  arm(ctx, question->child("btnPlay"), "press", KEY, [this] { btnPlayclickfun1(); });
  arm(ctx, question->child("btnContinue"), "press", KEY, [this] { btnContinueclickfun(); });
}

// The player has confirmed a new game: the level's state is reset and the save cleared before the
// instructions open.
void Screens::btnPlayclickfun1() {
  auto& ctx = level_.context();
  if (auto question = indication_.lock()) {
    disarm(question->child("btnPlay"), "press", KEY);
    question->setVisible(false);
  }
  level_.resets();
  level_.save().clear();
  ctx.timeline->goTo("inst");
}

// Serves both the title's Continue and the one in the question, so it disarms both and hides the
// question whichever was pressed.
void Screens::btnContinueclickfun() {
  auto& ctx = level_.context();
  disarm(ctx.timeline->child("btnContinue"), "press", KEY);
  if (auto question = indication_.lock()) {
    disarm(question->child("btnContinue"), "press", KEY);
    question->setVisible(false);
  }
  ctx.timeline->goTo("game");
}

void Screens::instHandler() {
  auto& ctx = level_.context();
  auto& tl = *ctx.timeline;
  level_.LanguageFun();
  auto back = tl.child("backbtn");
  armStopped(ctx, back, "press", KEY, [this] { backbtnclickfun(); });
  // The button's clip arms its press again each time it reaches its last frame. The inner handler
  // takes the clip it is given, so the outer one holds no pointer to the button.
  if (ctx.options.rearmBackOnLastFrame && back && back->asClip()) {
    auto* clip = back->asClip();
    clip->bindFrame(clip->totalFrames(), KEY, [this](platform::Clip& c) {
      armStopped(level_.context(), c.shared_from_this(), "press", KEY, [this] { backbtnclickfun(); });
    });
  }
  level_.updateCoins();
  armMoreGames(tl.child("lumorabtn"));
  if (ctx.options.homeOnInst) arm(ctx, tl.child("Home_btn"), "press", KEY, [this] { level_.Homeclickfun(); });
}

void Screens::backbtnclickfun() {
  auto& ctx = level_.context();
  disarm(ctx.timeline->child("backbtn"), "press", KEY);
  ctx.timeline->goTo(ctx.options.instBackTarget);
}

void Screens::takePlayBarTexts(const platform::ClipPtr& bar) {
  auto& ctx = level_.context();
  // The names are published before Home_btn is looked up through the context; without a bar, each
  // is published as null.
  for (const char* name : PLAY_BAR_TEXTS) ctx.publish(name, bar ? bar->child(name) : nullptr);
  arm(ctx, ctx.control("Home_btn"), "press", KEY, [this] { level_.Homeclickfun(); });
  level_.updateCoins();
}

void Screens::gameHandler() {
  auto& ctx = level_.context();
  auto& tl = *ctx.timeline;
  ctx.setFlag(PROP_SOUNT, true);

  auto bar = makePanel(ui::PLAY_BAR, ui::PLAY_BAR_NAME);
  replace(playBar_, bar);
  if (bar) {
    // The bar goes into its container when the timeline has one, so that its input can be switched
    // along with the container's; otherwise it sits on the timeline itself.
    auto holder = tl.child("mcGamePlayUiContainer");
    if (holder && holder->asContainer()) {
      holder->asContainer()->addChild(bar);
    } else {
      platform::log::warn(
          "engine: the level timeline has no mcGamePlayUiContainer; play bar put on the timeline");
      tl.addChild(bar);
    }
  }
  if (auto hints = tl.child("mcHintContainer")) {
    if (auto* clip = hints->asClip()) clip->goTo(1);
    hints->setVisible(false);
  }

  for (const char* name : PLAY_BAR_CONTROLS) ctx.publish(name, bar ? bar->child(name) : nullptr);
  armMoreGames(ctx.control("lumorabtn"));
  for (const char* name : {"btnMute", "pausebut"}) {
    if (auto c = ctx.controlAs<platform::Clip>(name)) c->goTo(1);
  }
  level_.LanguageFun();
  if (auto walk = ctx.controlAs<platform::Clip>("WalkThroughMc")) {
    walk->goTo(1);
    ctx.toLanguageFrame(walk->child("WalkMc"));
    arm(ctx, walk, "click", KEY, [this] { level_.WalkThroughfun(); });
  }
  if (auto rate = ctx.controlAs<platform::Clip>("commentMc")) {
    rate->goTo(1);
    ctx.toLanguageFrame(rate->child("RateMc"));
    arm(ctx, rate, "click", KEY, [this] { level_.commentfun(); });
  }

  // The option decides whether the bar's texts are published before or after play starts. When
  // they come after, startgame may already have led to the level's removal, so that is checked
  // before the level is used again. In the other order startgame is the last call and needs no
  // check.
  if (ctx.options.playBarTextsAfterStart) {
    startgame();
    if (level_.removed()) return;
    takePlayBarTexts(bar);
  } else {
    takePlayBarTexts(bar);
    startgame();
  }
}

// Prepares a fresh run of play: the navigation state is emptied, the sound panel rebuilt and the
// level's interaction and views set up. The jump to the current label comes last, so that the view
// opens on a level that is already wired.
void Screens::startgame() {
  auto& ctx = level_.context();
  auto& tl = *ctx.timeline;
  level_.backFrame.clear();
  level_.lastFrame.clear();
  level_.lastobj.clear();
  // Both switches are set before soundmc.init, which draws the buttons from them and starts the
  // loop only when music is on. Each new start of play therefore turns sound back on, even if the
  // player had switched it off.
  sfx_.bgsoundon = true;
  sfx_.effctsound = true;

  auto panel = makePanel(ui::SOUND_PANEL, ui::SOUND_PANEL_NAME);
  replace(soundPanel_, panel);
  if (panel) {
    panel->setPosition(ui::SOUND_PANEL_X, ui::SOUND_PANEL_Y);
    tl.addChild(panel);
    ctx.publish(ui::SOUND_PANEL_NAME, panel);
  }
  sfx_.soundmc.init(panel);

  level_.inventaryitemcount = ctx.options.slotCount;
  level_.interaction();
  level_.views().startPlay();
  level_.inerwindowfun();
  tl.goTo(level_.currentlabel);
  tl.setHandCursor(false);
}

}  // namespace engine
