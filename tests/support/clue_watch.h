#pragma once
// Every code lock a level's full play opens must have had its code on the screen before: a drawing
// whose reading is the code, seen by the player (shown, its centre not covered, as `expect PATH seen
// yes` has it) and large enough to read, outside the lock's own wheels (which show the code being
// entered). A drawing's reading is its text, or what the package records it shows (`shows=`:
// lamps, pictures, counts); whitespace is ignored. A reading may give part of a code, a '.' or '-'
// for each sign it leaves to another piece ("2 5 . ." and ". . 4 3" give 2543 together). The code
// of a lock is what its wheels show on their answer frames, wheel 1 first.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/testkit/test_app.h"
#include "engine/agamecontainer.h"
#include "platform/core/runtime.h"
#include "shell/map/controller_table.h"
#include "shell/map/level_loader.h"
#include "support/shell_support.h"

namespace testsupport {

// Locks a full play opens with no code drawn anywhere, as their levels are made to be: each must
// still open unread (the entry goes once the level draws its code). By level and solved flag.
inline const std::map<std::pair<int, std::string>, std::string>& locksWithoutClue() {
  static const std::map<std::pair<int, std::string>, std::string> known = {
      {{1, "puzzlesolved33"}, "opens on its code alone, with no clue: the player finds it by trial"},
      {{8, "puzzlesolved53"}, "its code is the sum of five numbered parts: the player adds them up"},
  };
  return known;
}

// Locks whose full play still opens them on a code it has not shown, by level: the code is drawn
// nowhere, in pieces that do not yet record their part, or on a view the walkthrough does not visit
// first. Each must still open unread; an entry goes once its level is mended.
inline const std::map<int, std::set<std::string>>& locksStillUnread() {
  static const std::map<int, std::set<std::string>> known = {};
  return known;
}

// Locks of a level's tables its full play leaves shut, as it takes another way: each must still be
// left shut.
inline const std::map<std::pair<int, std::string>, std::string>& locksLeftShut() {
  static const std::map<std::pair<int, std::string>, std::string> known = {
      {{19, "puzzlesolved69"},
       "the full play takes the Key from the Box; zoom69's lock is the other way to it"},
  };
  return known;
}

// A code's signs as read, without the spaces or the middle dots ("10 · 8 · 6 · 9") that set
// them apart.
inline std::string withoutSpaces(const std::string& s) {
  static const std::string DOT = "\u00B7";
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, DOT.size(), DOT) == 0) {
      i += DOT.size() - 1;
      continue;
    }
    if (!std::isspace(static_cast<unsigned char>(s[i]))) out += s[i];
  }
  return out;
}

// What frame `frame` of a symbol gives to read: its texts and `shows=` in drawing order, a placed
// symbol read on the frame it starts on.
inline std::string readingOf(const platform::PackageDef& pkg, const platform::SymbolDef& s, int frame,
                             int depth = 0) {
  std::string out;
  for (const auto& p : s.placements) {
    if (p.firstFrame > frame || p.lastFrame < frame || !p.visible) continue;
    if (!p.shows.empty()) {
      out += p.shows;
    } else if (p.kind == platform::PlacementDef::Kind::Text ||
               p.kind == platform::PlacementDef::Kind::Button) {
      out += p.text.text;
    } else if (const auto* inner = pkg.symbol(p.symbol); inner && depth < 8) {
      out += readingOf(pkg, *inner, p.startFrame.value_or(1), depth + 1);
    }
  }
  return withoutSpaces(out);
}

// A sign a part leaves to another piece.
inline bool openSign(char c) {
  return c == '.' || c == '-';
}

// A part agrees with a code where it gives a sign.
inline bool agrees(const std::string& part, const std::string& code) {
  if (part.size() != code.size()) return false;
  for (size_t i = 0; i < part.size(); ++i)
    if (!openSign(part[i]) && part[i] != code[i]) return false;
  return true;
}

// Whether the readings seen give `code`: one reads it whole, or parts that agree with it give
// every sign between them.
inline bool givenBy(const std::set<std::string>& seen, const std::string& code) {
  if (seen.count(code)) return true;
  std::string got(code.size(), '.');
  for (const auto& r : seen)
    if (agrees(r, code))
      for (size_t i = 0; i < r.size(); ++i)
        if (!openSign(r[i])) got[i] = r[i];
  return !code.empty() && got == code;
}

class ClueWatch {
 public:
  // Watches the play of level `level` (its own walkthrough), looking after every frame and at every
  // press: a script may tap through views that need no frame to settle, and a press is made on what
  // the screen shows.
  ClueWatch(app::TestApp& app, int level) : app_(app), level_(level) {
    id_ = app_.runtime().onEnterFrame(this, [this] { gather(); });
    app_.runtime().stage().on("press", PRESS_KEY, [this](platform::Event&) { gather(); });
  }
  ~ClueWatch() {
    app_.runtime().removeEnterFrame(id_);
    app_.runtime().stage().off("press", PRESS_KEY);
  }
  ClueWatch(const ClueWatch&) = delete;
  ClueWatch& operator=(const ClueWatch&) = delete;

  // What is wrong, an issue a line ("" when nothing is): a lock opened with a code not seen before,
  // a lock whose wheels give nothing to read, and, after the play, a lock of the level's tables or
  // one armed in play that it never opened.
  std::string issues() const {
    // A play that never reached the level (offline, its package served) holds it to nothing.
    if (!hosted_) return "";
    std::string out = issues_;
    const std::string name = shell::LevelLoader::folderName(level_);
    auto stillUnread = [&](const std::string& flag) {
      auto it = locksStillUnread().find(level_);
      return it != locksStillUnread().end() && it->second.count(flag) > 0;
    };
    auto known = [&](const std::string& flag) {
      return locksWithoutClue().count({level_, flag}) > 0 || stillUnread(flag);
    };
    std::set<std::string> all;
    for (const auto& [flag, lock] : locks_) all.insert(flag);
    const auto made = shell::defaultControllerTable()[size_t(level_)]();
    if (const auto* tables = dynamic_cast<const engine::Agamecontainer*>(made.get()))
      for (const auto& [clip, row] : tables->arms().puzzles.rows()) {
        if (row.lock) all.insert(row.lock->vstr);
        for (const auto& st : row.stages)
          if (st.lock) all.insert(st.lock->vstr);
      }
    for (const auto& flag : all) {
      auto it = locks_.find(flag);
      const bool shut = it == locks_.end() || !it->second.judged;
      const bool leftShut = locksLeftShut().count({level_, flag}) > 0;
      if (shut && !leftShut) out += name + ": lock " + flag + " never opened in its full play\n";
      if (!shut && leftShut)
        out += name + ": lock " + flag + " opens in its full play now: drop it from locksLeftShut\n";
    }
    for (const auto& [key, reason] : locksWithoutClue())
      if (key.first == level_ && !unread_.count(key.second))
        out += name + ": lock " + key.second + " opens on a code seen now: drop it from locksWithoutClue\n";
    if (auto it = locksStillUnread().find(level_); it != locksStillUnread().end())
      for (const auto& flag : it->second)
        if (!unread_.count(flag))
          out += name + ": lock " + flag + " opens on a code seen now: drop it from locksStillUnread\n";
    for (const auto& flag : unread_)
      if (!known(flag)) out += unreadIssue_.at(flag);
    return out;
  }

 private:
  static constexpr const char* PRESS_KEY = "testsupport.clueWatch";
  struct Lock {
    std::string code;   // what its wheels show on their answer frames, whitespace dropped
    std::string where;  // view, clip and flag, for the report
    std::string clipName;
    std::set<std::string> wheels;
    bool judged = false;
  };

  void gather() {
    auto* map = shippedLevelMap(app_.session());
    auto* level = map ? dynamic_cast<engine::Agamecontainer*>(map->hostedLevel()) : nullptr;
    if (!level || level->levelNumber() != level_) return;
    hosted_ = true;
    learnLocks(*level);
    // A lock opened since the last frame is judged on what was seen up to then.
    for (auto& [flag, lock] : locks_) {
      if (lock.judged || !level->sharedobj.flag(flag)) continue;
      lock.judged = true;
      if (lock.code.empty() || givenBy(seen_, lock.code)) continue;
      unread_.insert(flag);
      unreadIssue_[flag] = shell::LevelLoader::folderName(level_) + ": lock " + lock.where + " opened with " +
                           lock.code + ", a code not seen before\n";
    }
    look(app_.runtime().stage(), platform::Matrix{});
  }

  // Locks armed so far, their codes read once from their wheels' answer frames.
  void learnLocks(engine::Agamecontainer& level) {
    for (const auto& [flag, armed] : level.arms().locks.armedLocks()) {
      if (locks_.count(flag)) continue;
      auto clip = armed.clip.lock();
      if (!clip) continue;
      Lock& l = locks_[flag];
      l.clipName = clip->name();
      l.where = flag + " (view " + level.sharedobj.labelname() + ", clip " + clip->path() + ")";
      std::string code;
      for (int w = 1; w <= armed.lock.num; ++w) {
        const std::string wheelName = armed.lock.Curname + std::to_string(w);
        l.wheels.insert(wheelName);
        // Read from the art, as the clip may have left its wheels' frames before the first look.
        const platform::SymbolDef* wheel = nullptr;
        if (clip->symbol() && clip->domain())
          for (const auto& p : clip->symbol()->placements)
            if (p.name == wheelName && !wheel) wheel = clip->domain()->package()->symbol(p.symbol);
        if (!wheel) {
          code.clear();
          break;
        }
        code += readingOf(*clip->domain()->package(), *wheel, armed.lock.ansarr[size_t(w - 1)]);
      }
      l.code = code;
      if (code.empty())
        issues_ +=
            shell::LevelLoader::folderName(level_) + ": lock " + l.where + "'s wheels show nothing to read\n";
    }
  }

  bool isWheel(const platform::DisplayObject& o) const {
    const auto* parent = o.parent();
    if (!parent) return false;
    for (const auto& [flag, lock] : locks_)
      if (parent->name() == lock.clipName && lock.wheels.count(o.name())) return true;
    return false;
  }

  void look(const platform::DisplayObject& o, const platform::Matrix& parentWorld) {
    if (!o.visible() || o.alpha() <= 0 || isWheel(o)) return;
    const platform::Matrix m = parentWorld * o.localMatrix();
    const double scale = std::sqrt(std::abs(m.determinant()));
    std::string reading;
    double drawn = 0;
    if (!o.shows().empty()) {
      reading = withoutSpaces(o.shows());
      const platform::Rect b = o.bounds();
      drawn = std::min(b.w, b.h);
    } else if (const auto* t = dynamic_cast<const platform::TextField*>(&o)) {
      reading = withoutSpaces(t->text());
      drawn = t->size() * scale;
    }
    // Every reading is kept, as a lock armed by a level's own code is known only once armed. Under
    // about 8 pixels a sign cannot be read.
    if (drawn >= 8 && !reading.empty() && !seen_.count(reading) && app_.runtime().input().findSeen(o).seen)
      seen_.insert(reading);
    if (const auto* c = o.asContainer())
      for (const auto& ch : c->children()) look(*ch, m);
  }

  app::TestApp& app_;
  int level_;
  platform::EnterFrameId id_{};
  std::map<std::string, Lock> locks_;  // by solved flag
  std::set<std::string> seen_;         // readings seen, whitespace dropped
  std::set<std::string> unread_;       // locks opened with a code not seen before
  std::map<std::string, std::string> unreadIssue_;
  std::string issues_;
  bool hosted_ = false;
};

}  // namespace testsupport
