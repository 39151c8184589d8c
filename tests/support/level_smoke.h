#pragma once
// Strict smoke test of a level hosted by the real shell: every label of the level timeline (the
// engine's entry and ending screens aside) is visited in a new game and again with every flag its
// tables name recorded, and any child that the level's code or the engine looks up in the level's
// art and does not find fails the test. The level's package also passes the linter with the
// engine's anchors over its play frames, and the lint of the level's view tables. On every visit no
// word of the level may be covered at its centre by what is drawn in front (the play bar, the strip,
// another object) or cut by the stage edge or its window, no two press targets may overlap in
// part, no word may lie in part over another, a press target or a done seal, and no board's piece
// may lie off its cell.
//
// The game runs as the program runs it, against a real in-process storage server: levels up to
// shell::LAST_BUNDLED_LEVEL come from packages/, the others are downloaded from the server and
// checked against the built-in digests by the map's own loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/testkit/level_visits.h"
#include "app/testkit/test_settings.h"
#include "engine/agamecontainer.h"
#include "engine/views/view_lint.h"
#include "platform/core/log.h"
#include "platform/package/package_layout.h"
#include "platform/package/package_lint.h"
#include "platform/package/package_reader.h"
#include "shell/map/level_loader.h"
#include "storage_server.h"
#include "support/served_game.h"
#include "support/shell_support.h"
#include "support/shown_packages.h"

namespace testsupport {

using app::isEntryOrEndingScreen;
using app::tableFlags;

// Warnings that report art the level's code or the engine asked the level package for. Panels the
// engine builds from the application package and places on the timeline are not the level's art,
// so their own lookups are left to the application package's tests.
inline bool aboutLevelArt(const std::string& line) {
  if (line.rfind("level", 0) == 0 && line.size() > 7 && std::isdigit(static_cast<unsigned char>(line[5])) &&
      std::isdigit(static_cast<unsigned char>(line[6])) && line.find(':') == 7)
    return true;
  for (const char* prefix :
       {"arms:", "engine:", "puzzle cells:", "puzzle board:", "token board:", "sliding tiles:",
        "rotation groups:", "swap board:", "cycling buttons:", "direction board:", "tween:"})
    if (line.rfind(prefix, 0) == 0) return true;
  // A sound or a symbol the level's package lacks.
  if ((line.rfind("sound:", 0) == 0 || line.rfind("instantiate:", 0) == 0) &&
      line.find("package Cryptwork") != std::string::npos)
    return true;
  if (line.rfind("find:", 0) != 0 && line.rfind("move:", 0) != 0 && line.rfind("instantiate:", 0) != 0)
    return false;
  if (line.find("gameMc") == std::string::npos) return false;
  for (const char* panel :
       {".infoMsg", ".out_time", ".mcSkip", ".mc_Indication", "._soundmc", ".gamePlayUI", ".gameCongUI"})
    if (line.find(panel) != std::string::npos) return false;
  return true;
}

// Collects the warnings while it lives: those about the level's art, and the others apart.
class LevelArtWarnings {
 public:
  LevelArtWarnings() {
    platform::log::setSink([this](std::string_view level, std::string_view line) {
      if (level != "warn") return;
      (aboutLevelArt(std::string(line)) ? lines : others).emplace_back(line);
    });
  }
  ~LevelArtWarnings() { platform::log::setSink(nullptr); }
  LevelArtWarnings(const LevelArtWarnings&) = delete;
  LevelArtWarnings& operator=(const LevelArtWarnings&) = delete;
  std::vector<std::string> lines;
  std::vector<std::string> others;
};

inline std::vector<std::string> smokeLabels(const platform::Clip& timeline) {
  return app::visitLabels(timeline);
}

// Where a level's package is read from: the source tree for the bundled ones, the storage server's
// folder in the build output for the served ones (the bytes the server sends).
inline std::string levelPackagePath(int level) {
  const std::string name = shell::LevelLoader::packageName(level);
  if (shell::LevelLoader::isBundled(level))
    return sourcePath("packages/" + shell::LevelLoader::folderName(level) + "/" + name);
  return std::string(VELLORAN_BINARY_DIR) + "/levels/" + name;
}

struct LevelSmokeOptions {
  // Flags recorded for the second pass besides those the level's tables name.
  std::vector<std::string> solvedFlags;
  // Least frame count of the strip's slot and flyer pictures (0: the number of item captions).
  int itemCount = 0;
  // Virtual time each label is given for its scripts, delays and animations.
  int dwellMs = 2500;
  // Warnings of gaps in the level's art that are known and reported: each must still show up (so
  // the entry goes once the art is fixed), and does not fail the test.
  std::vector<std::string> knownGaps;
  // A label whose arrival sends the player to the map: left out of the passes and visited once at
  // the end, where the level must be gone and the hub shown. Any other label that leaves fails.
  std::string leavingLabel;
};

struct LevelSmokeResult {
  std::vector<std::string> labels;         // visited in each pass
  std::vector<std::string> solvedWith;     // flags of the second pass (empty: no second pass)
  std::vector<std::string> otherWarnings;  // logged during the passes, not about the level's art
  std::vector<std::string> completedAt;    // labels whose visit reached "cong" (flags re-applied)
};

// True when `a` is drawn in front of `b`: its branch comes later under their nearest common parent.
inline bool drawnInFront(const platform::DisplayObject& a, const platform::DisplayObject& b) {
  for (const platform::DisplayObject* pa = &a; pa->parent(); pa = pa->parent()) {
    const platform::Container* common = pa->parent();
    if (!common->contains(&b)) continue;
    const platform::DisplayObject* pb = &b;
    while (pb->parent() != common) pb = pb->parent();
    for (const auto& ch : common->children()) {
      if (ch.get() == pa) return false;
      if (ch.get() == pb) return true;
    }
  }
  return false;
}

// Buttons of the level (objects with a press or click handler, or drawn as buttons, shown, in the
// level's timeline)
// partly under the play bar or something the shell draws in front of the level: a player
// sees them cut and may miss them, though a tap found anywhere on them still works.
inline std::vector<std::string> buttonsUnderTheShell(platform::Runtime& rt, platform::Clip& timeline) {
  std::vector<std::string> out;
  auto shown = [](const platform::DisplayObject& o) {
    for (const platform::DisplayObject* p = &o; p; p = p->parent())
      if (!p->visible()) return false;
    return true;
  };
  auto uiPtr = timeline.findQuiet("mcGamePlayUiContainer");
  const auto* ui = uiPtr ? uiPtr->asContainer() : nullptr;
  std::vector<const platform::DisplayObject*> todo = {&timeline};
  while (!todo.empty()) {
    const auto* o = todo.back();
    todo.pop_back();
    if (!o->visible()) continue;
    if (const auto* c = o->asContainer())
      for (const auto& ch : c->children()) todo.push_back(ch.get());
    const auto* clip = o->asClip();
    const bool pressable =
        o->hasListeners("click") || o->hasListeners("press") || (clip && clip->isPackageButton());
    if (o == &timeline || !pressable || !shown(*o)) continue;
    const platform::Rect b = o->bounds();
    if (b.w <= 0 || b.h <= 0) continue;
    const platform::DisplayObject* cover = nullptr;
    for (double fy : {0.25, 0.5, 0.75})
      for (double fx : {0.25, 0.5, 0.75}) {
        auto* hit = cover ? nullptr : rt.input().leafAt(b.x + b.w * fx, b.y + b.h * fy);
        if (!hit || (ui && ui->contains(o))) continue;
        if ((ui && ui->contains(hit)) || (!timeline.contains(hit) && drawnInFront(*hit, timeline)))
          cover = hit;
      }
    if (cover) out.push_back(o->path() + " under " + cover->path());
  }
  return out;
}

namespace smokedetail {
inline bool shownAll(const platform::DisplayObject& o) {
  for (const platform::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible() || p->alpha() <= 0) return false;
  return true;
}
// The shown objects of the level's timeline outside the play bar, in drawing order.
inline std::vector<const platform::DisplayObject*> levelObjects(platform::Clip& timeline) {
  auto uiPtr = timeline.findQuiet("mcGamePlayUiContainer");
  std::vector<const platform::DisplayObject*> out;
  std::vector<const platform::DisplayObject*> todo = {&timeline};
  while (!todo.empty()) {
    const auto* o = todo.back();
    todo.pop_back();
    if (!o->visible() || o == uiPtr.get()) continue;
    if (const auto* c = o->asContainer())
      for (auto it = c->children().rbegin(); it != c->children().rend(); ++it) todo.push_back(it->get());
    if (o != &timeline) out.push_back(o);
  }
  return out;
}
// The challenge offer is a dialog standing over its board until it is answered.
inline constexpr const char* OFFER = "challenge_mc";
inline bool inOffer(const platform::DisplayObject& o) {
  for (const platform::DisplayObject* p = &o; p; p = p->parent())
    if (p->name() == OFFER) return true;
  return false;
}
inline bool pressable(const platform::DisplayObject& o) {
  const auto* clip = o.asClip();
  return o.hasListeners("click") || o.hasListeners("press") || (clip && clip->isPackageButton());
}
}  // namespace smokedetail

// Words and numbers of the level a player must read (captions, counters, messages) whose centre
// something drawn in front of them covers: the play bar, the inventory strip or any other object.
inline std::vector<std::string> textsOutOfSight(platform::Runtime& rt, platform::Clip& timeline) {
  std::vector<std::string> out;
  for (const auto* o : smokedetail::levelObjects(timeline)) {
    const auto* t = dynamic_cast<const platform::TextField*>(o);
    if (!t || t->text().find_first_not_of(" ") == std::string::npos || !smokedetail::shownAll(*o)) continue;
    if (!o->onStage() || o->bounds().empty()) continue;
    const platform::SeenCheck c = rt.input().findSeen(*o);
    if (!c.seen && c.reason.rfind("covered", 0) == 0 &&
        c.reason.find(smokedetail::OFFER) == std::string::npos)
      out.push_back(o->path() + " \"" + t->text() + "\" " + c.reason);
  }
  return out;
}

// The challenge's countdown on the close-up shown and its panel, as they stand once the challenge
// is accepted (the engine hides both until then, and the offer is gone by then, so no other visit
// sees them): what covers a part of either, "" when a player reads them or the view has none. A
// grid of points over each box is looked at, so a counter half under the play bar is seen as
// covered even when its centre is clear. With `levelOnly`, only what the level's timeline draws
// counts (once the level is complete the shell's panels rightly stand over everything).
inline std::string countdownOutOfSight(platform::Runtime& rt, platform::Clip& timeline,
                                       bool levelOnly = false) {
  auto panel = timeline.findQuiet("time_pnl");
  auto counter = timeline.findQuiet("chtimeText");
  if (!panel || !counter || !counter->onStage()) return "";
  auto offer = timeline.findQuiet(smokedetail::OFFER);
  const bool panelShown = panel->visible(), counterShown = counter->visible();
  const bool offerShown = offer && offer->visible();
  panel->setVisible(true);
  counter->setVisible(true);
  if (offer) offer->setVisible(false);
  auto ours = [&](const platform::DisplayObject* o) {
    for (const platform::DisplayObject* p = o; p; p = p->parent())
      if (p == panel.get() || p == counter.get()) return true;
    return false;
  };
  std::string out;
  if (const platform::SeenCheck c = rt.input().findSeen(*counter);
      !c.seen && c.reason.rfind("covered", 0) != 0)
    out = counter->path() + " " + c.reason;
  for (const platform::DisplayObject* o : {counter.get(), panel.get()}) {
    const platform::Rect b = o->bounds();
    for (double fy : {0.1, 0.5, 0.9})
      for (double fx : {0.1, 0.5, 0.9}) {
        if (!out.empty()) break;
        const double x = b.x + b.w * fx, y = b.y + b.h * fy;
        const platform::DisplayObject* hit = rt.input().seenLeafAt(x, y);
        if (!hit || ours(hit) || !drawnInFront(*hit, *o) || (levelOnly && !timeline.contains(hit))) continue;
        out = o->path() + " covered at (" + std::to_string(std::lround(x)) + ", " +
              std::to_string(std::lround(y)) + ") by " + hit->path();
      }
  }
  panel->setVisible(panelShown);
  counter->setVisible(counterShown);
  if (offer) offer->setVisible(offerShown);
  return out;
}

// Words of the level cut by the stage edge or by the window (a masking clip) they are shown in: a
// part lies inside, a part outside.
inline std::vector<std::string> textsCut(platform::Clip& timeline) {
  std::vector<std::string> out;
  auto cut = [](const platform::Rect& r, const platform::Rect& window) {
    constexpr double slack = 1;
    const bool inside = r.x >= window.x - slack && r.y >= window.y - slack &&
                        r.right() <= window.right() + slack && r.bottom() <= window.bottom() + slack;
    return !inside && r.overlaps(window);
  };
  for (const auto* o : smokedetail::levelObjects(timeline)) {
    const auto* t = dynamic_cast<const platform::TextField*>(o);
    if (!t || t->text().find_first_not_of(" ") == std::string::npos || !smokedetail::shownAll(*o)) continue;
    const platform::Rect r = o->bounds();
    if (r.empty()) continue;
    if (cut(r, {0, 0, platform::STAGE_WIDTH, platform::STAGE_HEIGHT})) {
      out.push_back(o->path() + " \"" + t->text() + "\" runs past the stage edge");
      continue;
    }
    for (const platform::DisplayObject* p = o->parent(); p; p = p->parent()) {
      const auto* clip = p->asClip();
      if (!clip || !clip->symbol() || !clip->symbol()->mask || !clip->art()) continue;
      const platform::Matrix m = p->worldMatrix();
      const platform::Point a = m.apply({0, 0}), b = m.apply({clip->art()->w, clip->art()->h});
      const platform::Rect window{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                                  std::abs(b.y - a.y)};
      if (cut(r, window))
        out.push_back(o->path() + " \"" + t->text() + "\" is cut by the window " + p->path());
    }
  }
  return out;
}

// Press targets of the level that overlap in part: a tap in the shared strip reaches only the one in
// front, so the other is partly dead. One lying wholly inside the other (a lid on its chest) is
// drawn that way on purpose.
inline std::vector<std::string> overlappingPressTargets(platform::Clip& timeline) {
  std::vector<std::pair<const platform::DisplayObject*, platform::Rect>> targets;
  for (const auto* o : smokedetail::levelObjects(timeline))
    if (smokedetail::pressable(*o) && smokedetail::shownAll(*o) && o->inputEnabled() &&
        !smokedetail::inOffer(*o))
      if (auto b = o->bounds(); !b.empty()) targets.emplace_back(o, b);
  auto inside = [](const platform::Rect& a, const platform::Rect& b) {
    constexpr double slack = 1;
    return a.x >= b.x - slack && a.y >= b.y - slack && a.right() <= b.right() + slack &&
           a.bottom() <= b.bottom() + slack;
  };
  std::vector<std::string> out;
  for (size_t i = 0; i < targets.size(); ++i)
    for (size_t j = i + 1; j < targets.size(); ++j) {
      const auto& [a, ra] = targets[i];
      const auto& [b, rb] = targets[j];
      if (a->asContainer() && a->asContainer()->contains(b)) continue;
      if (b->asContainer() && b->asContainer()->contains(a)) continue;
      const double w = std::min(ra.right(), rb.right()) - std::max(ra.x, rb.x);
      const double h = std::min(ra.bottom(), rb.bottom()) - std::max(ra.y, rb.y);
      if (w <= 2 || h <= 2 || inside(ra, rb) || inside(rb, ra)) continue;
      out.push_back(a->path() + " and " + b->path());
    }
  return out;
}

namespace smokedetail {
// What `o` paints itself (not its children), on the stage.
inline platform::Rect paintedBox(const platform::DisplayObject& o) {
  const platform::Rect b = o.ownBox();
  if (b.empty()) return b;
  const platform::Matrix m = o.worldMatrix();
  const platform::Point c[] = {m.apply({b.x, b.y}), m.apply({b.right(), b.y}), m.apply({b.x, b.bottom()}),
                               m.apply({b.right(), b.bottom()})};
  double x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
  for (const auto& p : c) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  return {x0, y0, x1 - x0, y1 - y0};
}
inline bool numberedAs(const std::string& name, const std::string& prefix) {
  return name.size() > prefix.size() && name.rfind(prefix, 0) == 0 &&
         std::all_of(name.begin() + long(prefix.size()), name.end(), [](unsigned char c) { return std::isdigit(c); });
}
}  // namespace smokedetail

// Pieces of the boards on `label` drawn off their cells: every cell `<cells>N` of a skippable
// puzzle's clip that has a face of its own shows its picture inside that face. A picture that lies
// partly outside (a shape the reader placed on its automatic grid, a piece larger than its tile)
// stands on the next tile or off the board, and its own tile looks blank.
inline std::vector<std::string> piecesOffTheirCells(engine::Agamecontainer& level, const std::string& label) {
  std::vector<std::string> out;
  for (const auto& [k, p] : level.arms().skip.puzzles()) {
    if (p.view != label) continue;
    auto clip = level.timeline().findQuiet(p.clip);
    if (!clip || !clip->asContainer() || !smokedetail::shownAll(*clip)) continue;
    for (const auto& cell : clip->asContainer()->children()) {
      if (!smokedetail::numberedAs(cell->name(), p.cells) || !cell->visible() || !cell->asContainer()) continue;
      const platform::Rect face = smokedetail::paintedBox(*cell);
      if (face.empty()) continue;
      std::vector<const platform::DisplayObject*> todo;
      for (const auto& c : cell->asContainer()->children()) todo.push_back(c.get());
      while (!todo.empty()) {
        const auto* o = todo.back();
        todo.pop_back();
        if (!o->visible() || o->alpha() <= 0) continue;
        if (const auto* c = o->asContainer())
          for (const auto& ch : c->children()) todo.push_back(ch.get());
        const auto* t = dynamic_cast<const platform::TextField*>(o);
        if (t && t->text().find_first_not_of(" ") == std::string::npos) continue;
        const platform::Rect r = smokedetail::paintedBox(*o);
        constexpr double slack = 1;
        if (r.empty() || (r.x >= face.x - slack && r.y >= face.y - slack && r.right() <= face.right() + slack &&
                          r.bottom() <= face.bottom() + slack))
          continue;
        out.push_back(o->path() + " lies off its cell " + cell->path());
      }
    }
  }
  return out;
}

namespace smokedetail {
inline bool tagged(const platform::DisplayObject& o, const std::string& tag) {
  const auto* c = o.asClip();
  return c && c->symbol() &&
         std::find(c->symbol()->tags.begin(), c->symbol()->tags.end(), tag) != c->symbol()->tags.end();
}
}  // namespace smokedetail

// Words the level draws over its views (a translated clip on its plate, or a text of its own of
// three signs or more on the plate it stands on) that lie in part over another such word, a press
// target or a done seal: one of the two is cut where the other lies on it. One holding the other
// whole (a word on its button) is drawn so on purpose.
inline std::vector<std::string> wordsOverlapping(platform::Clip& timeline) {
  struct Drawn {
    const platform::DisplayObject* o;
    platform::Rect box;
    bool word;
  };
  std::vector<Drawn> drawn;
  auto inWord = [](const platform::DisplayObject& o) {
    for (const platform::DisplayObject* p = o.parent(); p; p = p->parent())
      if (smokedetail::tagged(*p, "Word")) return true;
    return false;
  };
  for (const auto* o : smokedetail::levelObjects(timeline)) {
    if (!smokedetail::shownAll(*o) || smokedetail::inOffer(*o) || !o->onStage()) continue;
    const auto* t = dynamic_cast<const platform::TextField*>(o);
    size_t signs = 0;
    if (t)
      for (unsigned char c : t->text()) signs += c != ' ' && (c & 0xC0) != 0x80;
    if (smokedetail::tagged(*o, "Word") && !inWord(*o)) {
      drawn.push_back({o, o->bounds(), true});
    } else if (t && signs >= 3 && !inWord(*o)) {
      // On the plate drawn under it in its own clip, where there is one: the smallest shape under
      // it that holds it whole. A rendered picture is the object the text is written on, not its
      // plate (a code on a chest's open picture lies on that chest alone).
      const platform::Rect own = smokedetail::paintedBox(*o);
      platform::Rect box = own;
      bool onPlate = false;
      if (const auto* parent = o->parent())
        for (const auto& sib : parent->children()) {
          if (sib.get() == o) break;
          const platform::Rect b = smokedetail::paintedBox(*sib);
          const auto* shape = dynamic_cast<const platform::Shape*>(sib.get());
          if (!sib->asContainer() && !(shape && shape->def().kind == platform::ShapeDef::Kind::Picture) &&
              b.x <= own.x + 1 && b.y <= own.y + 1 && b.right() >= own.right() - 1 &&
              b.bottom() >= own.bottom() - 1 && b.w < platform::STAGE_WIDTH / 2.0 &&
              (!onPlate || b.w * b.h < box.w * box.h)) {
            box = b;
            onPlate = true;
          }
        }
      drawn.push_back({o, box, true});
    } else if ((smokedetail::pressable(*o) && o->inputEnabled()) || o->name().ends_with("_spent")) {
      drawn.push_back({o, o->bounds(), false});
    }
  }
  auto inside = [](const platform::Rect& a, const platform::Rect& b) {
    constexpr double slack = 1;
    return a.x >= b.x - slack && a.y >= b.y - slack && a.right() <= b.right() + slack &&
           a.bottom() <= b.bottom() + slack;
  };
  auto related = [](const platform::DisplayObject* a, const platform::DisplayObject* b) {
    return (a->asContainer() && a->asContainer()->contains(b)) ||
           (b->asContainer() && b->asContainer()->contains(a)) || a->parent() == b->parent();
  };
  std::vector<std::string> out;
  for (size_t i = 0; i < drawn.size(); ++i)
    for (size_t j = 0; j < drawn.size(); ++j) {
      const auto& a = drawn[i];
      const auto& b = drawn[j];
      if (i == j || !a.word || (b.word && j < i) || a.box.empty() || b.box.empty() || related(a.o, b.o))
        continue;
      const double w = std::min(a.box.right(), b.box.right()) - std::max(a.box.x, b.box.x);
      const double h = std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.y, b.box.y);
      if (w <= 2 || h <= 2 || inside(a.box, b.box) || inside(b.box, a.box)) continue;
      out.push_back(a.o->path() + " lies in part over " + b.o->path());
    }
  return out;
}

// Levels whose art still hides words under what is drawn in front, lets press targets overlap in
// part or draws a board's pieces off their cells; the checks are on for every other level, and each listed one must still break them, so an
// entry goes once its art is mended.
inline const std::set<int> LAYOUT_STILL_FAULTY = {};
// Levels that still lay a word in part over another, a press target or a done seal (a waiting sign
// over a lock's wheels, a clue's code over a seal); each must still, and the check is on for every
// other level.
inline const std::set<int> WORDS_STILL_OVER = {};
// Levels whose challenge countdown or its panel still stands in part under the play bar or the
// strip; each must still, and the check is on for every other level.
inline const std::set<int> COUNTDOWN_STILL_HIDDEN = {};

// Lints `pkg` with the engine's anchors over its play frames (from "game" to the last label
// before the ending) and the view tables of `level`.
inline void lintLevel(const platform::PackageDef& pkg, const engine::Agamecontainer& level, int itemCount) {
  if (!level.views().rows().empty()) {
    for (const auto& issue :
         engine::lintViewTables(pkg, level.views(), level.options().slotCount, &level.arms()))
      ADD_FAILURE() << issue.describe();
  }
  const auto* tl = platform::timelineSymbol(pkg);
  ASSERT_TRUE(tl) << pkg.name << " has no level timeline";
  platform::LintOptions o;
  o.anchors = {"mcContent", "mcGamePlayUiContainer", "mcHintContainer", "_tween1"};
  int congFrame = 0;
  std::string last;
  int lastFrame = 0;
  for (const auto& [name, frame] : tl->labels)
    if (name == "cong") congFrame = frame;
  for (const auto& [name, frame] : tl->labels)
    if (frame > lastFrame && (congFrame == 0 || frame < congFrame)) {
      last = name;
      lastFrame = frame;
    }
  o.playLast = last;
  platform::ParseResult app = platform::loadPackageFolder(shownPackages().appFolder.string());
  ASSERT_TRUE(app.ok()) << app.error.describe();
  counterRule(o, *app.package);
  if (itemCount == 0) itemCount = std::max(0, int(level.views().strip.options.captions.size()) - 1);
  if (itemCount > 0) o.minFrames = {{"Slot", itemCount}, {"Flyer", itemCount}};
  for (const auto& issue : platform::lintPackage(pkg, o)) ADD_FAILURE() << issue.describe();
}

// Runs the passes over a level hosted by `map` in `app` and standing in play, then the lint, then
// the leaving label. After each visit the level must still be hosted and its record kept: a visit
// that leaves the level or wipes its record would leave every later visit running no handler. A
// visit that reaches "cong" completes the level, whose record the ending wipes; the flags of the
// pass are recorded again before the next visit.
inline LevelSmokeResult smokeHostedLevel(app::TestApp& app, shell::LevelMap& map,
                                         engine::Agamecontainer& level, const LevelSmokeOptions& opt = {}) {
  LevelSmokeResult result;
  const engine::HostedLevel* hosted = &level;
  for (auto& label : smokeLabels(level.timeline()))
    if (label != opt.leavingLabel) result.labels.push_back(label);
  if (!opt.leavingLabel.empty() && !level.timeline().hasLabel(opt.leavingLabel))
    ADD_FAILURE() << "the level timeline has no label " << opt.leavingLabel;
  std::set<std::string> flags;
  std::set<std::string> layoutFaults;
  std::set<std::string> countdownFaults;
  std::set<std::string> wordFaults;
  auto record = [&] {
    for (const auto& f : flags) level.sharedobj.set(f);
  };
  // False once the level is gone, when nothing more can be visited.
  auto visitAll = [&] {
    for (const auto& label : result.labels) {
      SCOPED_TRACE(label);
      const bool hadSave = level.sharedobj.hasSave();
      // A move of the level timeline, as a button or a behaviour would make it.
      app.runtime().dispatch([&] { level.timeline().goTo(label); });
      app.advanceMs(opt.dwellMs);
      if (map.hostedLevel() != hosted) {
        ADD_FAILURE() << "the visit of " << label
                      << " left the level; the labels after it would run no handler (name it "
                         "leavingLabel if it leaves on purpose)";
        return false;
      }
      if (level.timeline().currentLabel() == "cong") {
        result.completedAt.push_back(label);
        record();
        // The completion took the play bar down with the play frames. Back into play, as the
        // play-again button leads there, so that the later visits stand under the play bar as a
        // player's do.
        app.runtime().dispatch([&] { level.timeline().goTo("game"); });
        app.advanceMs(opt.dwellMs);
        if (map.hostedLevel() != hosted) {
          ADD_FAILURE() << "back in play after the completion at " << label << ", the level was left";
          return false;
        }
        continue;
      }
      if (hadSave && !level.sharedobj.hasSave())
        ADD_FAILURE() << "the visit of " << label << " wiped the level's record";
      // Once the level is complete its bonus panel rightly stands over everything.
      if (result.completedAt.empty())
        for (const auto& covered : buttonsUnderTheShell(app.runtime(), level.timeline()))
          ADD_FAILURE() << "on " << label << ": " << covered;
      if (result.completedAt.empty()) {
        for (const auto& hidden : textsOutOfSight(app.runtime(), level.timeline()))
          layoutFaults.insert("on " + label + ": text " + hidden);
        for (const auto& c : textsCut(level.timeline())) layoutFaults.insert("on " + label + ": text " + c);
        for (const auto& pair : overlappingPressTargets(level.timeline()))
          layoutFaults.insert("on " + label + ": press targets overlap: " + pair);
        for (const auto& pair : wordsOverlapping(level.timeline()))
          wordFaults.insert("on " + label + ": " + pair);
        for (const auto& piece : piecesOffTheirCells(level, label))
          layoutFaults.insert("on " + label + ": board piece " + piece);
      }
      if (auto c = countdownOutOfSight(app.runtime(), level.timeline(), !result.completedAt.empty());
          !c.empty())
        countdownFaults.insert("on " + label + ": the challenge's countdown " + c);
    }
    return true;
  };
  {
    LevelArtWarnings log;
    if (!visitAll()) return result;
    flags = tableFlags(level.views(), &level.arms());
    flags.insert(opt.solvedFlags.begin(), opt.solvedFlags.end());
    result.solvedWith.assign(flags.begin(), flags.end());
    if (!flags.empty()) {
      record();
      if (!visitAll()) return result;
    }
    const std::string path = levelPackagePath(level.levelNumber());
    auto r = platform::loadPackageFile(path);
    EXPECT_TRUE(r.ok()) << path << ": " << r.error.describe();
    if (r.ok()) lintLevel(*r.package, level, opt.itemCount);
    if (!opt.leavingLabel.empty()) {
      SCOPED_TRACE(opt.leavingLabel);
      // The level may be gone after this move: nothing of it is touched again.
      app.runtime().dispatch([&] { level.timeline().goTo(opt.leavingLabel); });
      app.advanceMs(opt.dwellMs);
      EXPECT_FALSE(map.hostedLevel()) << opt.leavingLabel << " did not leave the level";
      EXPECT_TRUE(app.expectLabel(".", "Levels"));
    }
    std::set<std::string> seen;
    for (const auto& line : log.lines) {
      if (std::find(opt.knownGaps.begin(), opt.knownGaps.end(), line) != opt.knownGaps.end())
        seen.insert(line);
      else
        ADD_FAILURE() << line;
    }
    for (const auto& gap : opt.knownGaps)
      if (!seen.count(gap)) ADD_FAILURE() << "known gap no longer seen, drop it: " << gap;
    result.otherWarnings = log.others;
  }
  if (!LAYOUT_STILL_FAULTY.count(level.levelNumber()))
    for (const auto& f : layoutFaults) ADD_FAILURE() << f;
  else if (layoutFaults.empty())
    ADD_FAILURE() << "level " << level.levelNumber()
                  << " hides no word and overlaps no press target any more: drop it from LAYOUT_STILL_FAULTY";
  if (!WORDS_STILL_OVER.count(level.levelNumber()))
    for (const auto& f : wordFaults) ADD_FAILURE() << f;
  else if (wordFaults.empty())
    ADD_FAILURE() << "level " << level.levelNumber()
                  << " lays no word over another drawn thing any more: drop it from WORDS_STILL_OVER";
  if (!COUNTDOWN_STILL_HIDDEN.count(level.levelNumber()))
    for (const auto& f : countdownFaults) ADD_FAILURE() << f;
  else if (countdownFaults.empty())
    ADD_FAILURE() << "level " << level.levelNumber()
                  << " shows its challenge countdown now: drop it from COUNTDOWN_STILL_HIDDEN";
  return result;
}

// The same for the level hosted by the program's own shell.
inline LevelSmokeResult smokeHostedLevel(app::TestApp& app, engine::Agamecontainer& level,
                                         const LevelSmokeOptions& opt = {}) {
  shell::LevelMap* map = shippedLevelMap(app.session());
  if (!map) {
    ADD_FAILURE() << "no level map in this session";
    return {};
  }
  return smokeHostedLevel(app, *map, level, opt);
}

}  // namespace testsupport
