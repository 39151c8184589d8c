/*
 * Checks a package against its rules and returns the findings in the order the rules ran.
 * lintPackage makes a Linter whose run calls the rule groups in turn; each scans the package and
 * appends through add, and run then moves the list out, so a Linter serves one run. Options and
 * the level attribute decide whether some of them run. Several groups work on the clip that
 * timelineSymbol finds and skip that work when it is null, leaving the report to the structure
 * rules. Box geometry goes to package_layout_lint, whose callbacks end in add too.
 */
#include "platform/package/package_lint.h"

#include <algorithm>
#include <functional>
#include <set>

#include "platform/package/package_layout_lint.h"

namespace platform {

std::string LintIssue::describe() const {
  std::string s = "[" + rule + "]";
  if (!symbol.empty()) s += " " + symbol;
  if (line > 0) s += " (line " + std::to_string(line) + ")";
  return s + ": " + message;
}

namespace {

bool isLevel(const PackageDef& pkg) {
  return pkg.attributes.count("level") > 0;
}

// Takes the first match in placement order whatever frames it spans, and passes over a text or
// button of the same name.
const PlacementDef* findSymbolChild(const SymbolDef& s, const std::string& name) {
  for (auto& p : s.placements)
    if (p.name == name && p.kind == PlacementDef::Kind::Symbol) return &p;
  return nullptr;
}

class Linter {
 public:
  Linter(const PackageDef& pkg, const LintOptions& opt) : pkg_(pkg), opt_(opt) {}

  std::vector<LintIssue> run() {
    // A package without symbols may go without a root. Once there are symbols a root must be
    // named, and a root that is named must be defined.
    if (pkg_.rootSymbol.empty() ? !pkg_.symbols.empty() : !pkg_.symbol(pkg_.rootSymbol))
      add(lint_rule::UNKNOWN_SYMBOL, "", 0, "root symbol '" + pkg_.rootSymbol + "' is not defined");
    for (auto& [name, s] : pkg_.symbols) symbolRules(s);
    recursion();
    anchors();
    minimums();
    if (opt_.requireCaptions) captions();
    if (isLevel(pkg_)) levelRules();
    if (isLevel(pkg_) && opt_.bareHotSpots) hotSpotLabels();
    if (opt_.wordsFromCaptions) words();
    if (isLevel(pkg_) && opt_.explicitPositions) positions();
    // symbolRules() accepts a placed symbol as soon as the package lists it under uses; whether
    // the library really has it is settled here.
    if (opt_.library)
      for (auto& u : pkg_.uses)
        if (!opt_.library->symbol(u))
          add(lint_rule::UNKNOWN_SYMBOL, "", 0, "used symbol '" + u + "' is not in the style library");
    if (isLevel(pkg_) && !opt_.counters.empty()) counters();
    if (isLevel(pkg_) && opt_.layout)
      if (const SymbolDef* t = timelineSymbol(pkg_))
        checkWayLooks(pkg_, opt_.library, *t, [this](const SymbolDef& s, int line, std::string message) {
          add(lint_rule::WAY_LOOK, s.name, line, std::move(message));
        });
    if (opt_.layout)
      checkLayout(pkg_, opt_.library, [this](const SymbolDef& s, int line, std::string message) {
        add(lint_rule::LAYOUT, s.name, line, std::move(message));
      });
    // issues_ is a member, so a plain return would copy the list; the move leaves this Linter
    // without its findings.
    return std::move(issues_);
  }

 private:
  const PackageDef& pkg_;
  const LintOptions& opt_;
  std::vector<LintIssue> issues_;

  void add(const char* rule, const std::string& symbol, int line, std::string message) {
    issues_.push_back({rule, symbol, line, std::move(message)});
  }

  // What a player reads (counters, clues) or presses to move on (ways) is never drawn as art that
  // may lie under something; the counters, the timeline's buttons and hint buttons stand clear of
  // what the engine draws over play.
  void counters() {
    auto named = [this](const PlacementDef& p) {
      return std::find(opt_.counters.begin(), opt_.counters.end(), p.name) != opt_.counters.end();
    };
    for (auto& [name, s] : pkg_.symbols)
      for (auto& p : s.placements)
        if (p.mayOverlap && (named(p) || isWayName(p.name) || p.name.rfind("clue", 0) == 0))
          add(lint_rule::COUNTER, s.name, p.line,
              "'" + p.name + "' is read or pressed in play and may not carry overlaps");
    const SymbolDef* t = timelineSymbol(pkg_);
    if (!t) return;
    // The bars stand over the play frames: from the first play label to the last, or to the frame
    // before the congratulation.
    auto labelled = [&](const std::string& label, int otherwise) {
      // An empty label or one the timeline lacks gives the fallback instead of a finding;
      // anchors() is where a missing play label is reported.
      auto it = label.empty() ? t->labels.end() : t->labels.find(label);
      return it == t->labels.end() ? otherwise : it->second;
    };
    const int first = labelled(opt_.playFirst, 1);
    // With 20 frames, no playLast and 'cong' on frame 18 the play ends on 17; without 'cong' it is
    // 21 - 1, the last frame.
    const int last = labelled(opt_.playLast, labelled("cong", t->totalFrames + 1) - 1);
    std::vector<std::pair<std::string, Rect>> covers{{"the play bar", opt_.playBar}};
    covers.insert(covers.end(), opt_.covers.begin(), opt_.covers.end());
    // The strip covers all from its own position to the lower right corner of the stage: placed at
    // 600,400 it blocks 200x80.
    if (!opt_.strip.empty())
      if (const PlacementDef* strip = findSymbolChild(*t, opt_.strip))
        covers.push_back({"the strip", {strip->x, strip->y, 800 - strip->x, 480 - strip->y}});
    checkClearOf(
        pkg_, opt_.library, *t,
        [&](const PlacementDef& p) {
          // One shared frame with the play range is enough to be tested; children seen only before
          // or after play may lie where the bars would be.
          return p.lastFrame >= first && p.firstFrame <= last &&
                 (named(p) || p.kind == PlacementDef::Kind::Button || p.name.rfind("mcHint", 0) == 0);
        },
        covers,
        [this](const SymbolDef& s, int line, std::string message) {
          add(lint_rule::COUNTER, s.name, line, std::move(message));
        });
  }

  void positions() {
    for (auto& [name, s] : pkg_.symbols)
      for (auto& p : s.placements)
        if (p.autoPlaced)
          add(lint_rule::POSITION, s.name, p.line,
              "'" + (p.name.empty() ? std::string("(unnamed)") : p.name) +
                  "' has no x and y: the reader would put it on its automatic grid");
  }

  void symbolRules(const SymbolDef& s) {
    const int total = s.totalFrames;
    // With no frames the range 1..0 holds nothing, so each label, sound and placement below is
    // reported as well.
    if (total < 1) add(lint_rule::SPAN, s.name, s.line, "symbol has no frames");
    // s.labels goes from label to frame, so it is turned round here to find frames with two
    // labels. emplace keeps the first label met, and each further one on that frame is reported
    // against it.
    std::map<int, std::string> labelAt;
    for (auto& [label, frame] : s.labels) {
      if (frame < 1 || frame > total)
        add(lint_rule::SPAN, s.name, s.line,
            "label '" + label + "' on frame " + std::to_string(frame) + " outside 1.." +
                std::to_string(total));
      auto [it, fresh] = labelAt.emplace(frame, label);
      if (!fresh)
        add(lint_rule::LABEL_PER_FRAME, s.name, s.line,
            "frame " + std::to_string(frame) + " carries labels '" + it->second + "' and '" + label + "'");
    }
    for (auto& fs : s.sounds) {
      if (fs.frame < 1 || fs.frame > total)
        add(lint_rule::SPAN, s.name, s.line,
            "sound '" + fs.sound + "' on frame " + std::to_string(fs.frame) + " outside 1.." +
                std::to_string(total));
      if (!pkg_.sound(fs.sound))
        add(lint_rule::UNKNOWN_SOUND, s.name, s.line, "unknown sound '" + fs.sound + "'");
    }
    for (size_t i = 0; i < s.placements.size(); ++i) {
      const PlacementDef& p = s.placements[i];
      std::string who = "'" + p.name + "'";
      if (p.firstFrame < 1 || p.lastFrame > total || p.firstFrame > p.lastFrame)
        add(lint_rule::SPAN, s.name, p.line,
            who + " spans " + std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame) + " of 1.." +
                std::to_string(total));
      for (auto& k : p.keyframes)
        if (k.frame < p.firstFrame || k.frame > p.lastFrame)
          add(lint_rule::SPAN, s.name, p.line,
              who + " has a key on frame " + std::to_string(k.frame) + " outside its span");
      if (p.kind == PlacementDef::Kind::Symbol && !pkg_.symbol(p.symbol) && !pkg_.usesSymbol(p.symbol))
        add(lint_rule::UNKNOWN_SYMBOL, s.name, p.line, who + " places unknown symbol '" + p.symbol + "'");
      if (p.name.empty()) continue;
      for (size_t j = 0; j < i; ++j) {
        const PlacementDef& q = s.placements[j];
        // A name may be used again on separate frames. Spans 1..4 and 3..6 clash, first on frame
        // max(1, 3) = 3, while 1..4 and 5..9 do not.
        if (q.name == p.name && q.firstFrame <= p.lastFrame && p.firstFrame <= q.lastFrame) {
          add(lint_rule::SIBLING_NAME, s.name, p.line,
              who + " shares frame " + std::to_string(std::max(p.firstFrame, q.firstFrame)) +
                  " with another child of that name");
          break;
        }
      }
    }
    if (std::find(s.tags.begin(), s.tags.end(), TRANSLATED_TAG) != s.tags.end()) {
      std::string missing;
      for (auto key : LANGUAGE_KEYS)
        if (!s.labels.count(key)) missing += (missing.empty() ? "" : ", ") + std::string(key);
      if (!missing.empty())
        add(lint_rule::LANGUAGE_FRAMES, s.name, s.line, "translated clip lacks language frames: " + missing);
    }
  }

  // Every translated clip that shows text has a caption, with a text in every language: its
  // symbol's own entry, or one per placement of it.
  void captions() {
    auto complete = [&](const CaptionDef& c, const std::string& where, int line) {
      std::string missing;
      for (auto key : LANGUAGE_KEYS)
        if (auto it = c.texts.find(key); it == c.texts.end() || it->second.empty())
          missing += (missing.empty() ? "" : ", ") + std::string(key);
      if (!missing.empty())
        add(lint_rule::CAPTION, where, line, "caption '" + c.key + "' has no text in: " + missing);
    };
    // A key may be a symbol's name or a name with a dot and more after it. Without a dot find
    // gives npos and substr the whole key; 'Room.title' gives 'Room'.
    for (auto& [key, c] : pkg_.captions) complete(c, key.substr(0, key.find('.')), c.line);
    std::map<std::string, int> placed;  // translated symbol -> placements seen
    for (auto& [name, s] : pkg_.symbols)
      for (auto& p : s.placements) {
        if (p.kind != PlacementDef::Kind::Symbol) continue;
        const SymbolDef* t = pkg_.symbol(p.symbol);
        if (!t || !showsCaption(*t)) continue;
        // Counted before the caption lookup, so a symbol with an uncaptioned placement is not
        // reported again by the loop below.
        ++placed[t->name];
        if (!pkg_.caption(name, p.name, t->name))
          add(lint_rule::CAPTION, name, p.line, "translated clip '" + p.name + "' has no caption");
      }
    for (auto& [name, s] : pkg_.symbols)
      if (showsCaption(s) && !placed.count(name) && !pkg_.captions.count(name))
        add(lint_rule::CAPTION, name, s.line, "translated symbol '" + name + "' has no caption");
  }
  static bool showsCaption(const SymbolDef& s) {
    return s.frameText == SymbolDef::FrameText::Label &&
           std::find(s.tags.begin(), s.tags.end(), TRANSLATED_TAG) != s.tags.end();
  }

  void recursion() {
    std::map<std::string, int> state;  // 1 = on the path, 2 = done
    // Depth-first walk: a child still in state 1 is an ancestor of the symbol being read, or that
    // symbol itself, so the placement closes a cycle. If A places B and B places A, a walk from A
    // reports B's placement of A.
    std::function<void(const SymbolDef&)> visit = [&](const SymbolDef& s) {
      state[s.name] = 1;
      for (auto& p : s.placements) {
        if (p.kind != PlacementDef::Kind::Symbol) continue;
        const SymbolDef* c = pkg_.symbol(p.symbol);
        if (!c) continue;
        if (state[c->name] == 1) {
          add(lint_rule::RECURSION, s.name, p.line,
              "'" + p.name + "' places '" + c->name + "', which contains '" + s.name + "'");
        } else if (state[c->name] == 0) {
          visit(*c);
        }
      }
      state[s.name] = 2;
    };
    for (auto& [name, s] : pkg_.symbols)
      if (state[name] == 0) visit(s);
  }

  void anchors() {
    if (opt_.anchors.empty()) return;
    const SymbolDef* t = timelineSymbol(pkg_);
    if (!t) return;  // reported by the root or level structure rules
    // Frames count from 1, so 0 can stand for a label that was asked for and not found.
    auto frameOf = [&](const std::string& label, int fallback) {
      if (label.empty()) return fallback;
      auto it = t->labels.find(label);
      if (it != t->labels.end()) return it->second;
      add(lint_rule::ANCHOR, t->name, t->line, "play label '" + label + "' is missing");
      return 0;
    };
    int first = frameOf(opt_.playFirst, 1), last = frameOf(opt_.playLast, t->totalFrames);
    if (first == 0 || last == 0) return;
    for (auto& a : opt_.anchors) {
      // The anchor may be placed in pieces, as long as the pieces leave no play frame uncovered.
      std::vector<std::pair<int, int>> spans;
      for (auto& p : t->placements)
        if (p.name == a) spans.emplace_back(p.firstFrame, p.lastFrame);
      std::sort(spans.begin(), spans.end());
      // covered is the last frame reached without a gap, which needs the spans sorted by first
      // frame. For play 2..10 and pieces 1..4 and 6..10 it goes from 1 to 4, the second piece
      // starts after 5 and is not joined, and frame 5 is reported.
      int covered = first - 1;
      for (auto& [f, l] : spans)
        if (f <= covered + 1) covered = std::max(covered, l);
      if (covered < last)
        add(lint_rule::ANCHOR, t->name, t->line,
            "anchor '" + a + "' is missing on frame " + std::to_string(covered + 1) + " of play frames " +
                std::to_string(first) + ".." + std::to_string(last));
    }
  }

  void minimums() {
    for (auto& [name, least] : opt_.minFrames) {
      const SymbolDef* s = pkg_.symbol(name);
      if (!s)
        add(lint_rule::FRAME_MINIMUM, name, 0, "symbol with a frame minimum is missing");
      else if (s->totalFrames < least)
        add(lint_rule::FRAME_MINIMUM, name, s->line,
            std::to_string(s->totalFrames) + " frames, fewer than " + std::to_string(least));
    }
  }

  // The navigator opens the close-up a pressed instance names: any name holding "zoom" that does
  // not start with "f". Such a button with a caption is a hot-spot labelled instead of drawn.
  void hotSpotLabels() {
    for (auto& [name, s] : pkg_.symbols)
      for (auto& p : s.placements)
        if (p.kind == PlacementDef::Kind::Button && p.name.find("zoom") != std::string::npos &&
            p.name[0] != 'f' && !p.text.text.empty())
          add(lint_rule::HOT_SPOT_LABEL, s.name, p.line,
              "hot-spot '" + p.name + "' is labelled \"" + p.text.text + "\"; draw the object instead");
  }

  void words() {
    for (auto& [name, s] : pkg_.symbols)
      for (auto& p : s.placements)
        if ((p.kind == PlacementDef::Kind::Text || p.kind == PlacementDef::Kind::Button) && !p.fixedText &&
            holdsLetter(p.text.text))
          add(lint_rule::WORD, s.name, p.line,
              "'" + (p.name.empty() ? std::string("_") : p.name) + "' shows \"" + p.text.text +
                  "\" in every language; give it a caption entry (a translated clip), or a sign");
    // A clip that draws its frame labels shows each label as written, unless it is a translated
    // clip, whose labels are language keys and whose caption is drawn instead.
    for (auto& [name, s] : pkg_.symbols) {
      if (s.frameText != SymbolDef::FrameText::Label ||
          std::find(s.tags.begin(), s.tags.end(), TRANSLATED_TAG) != s.tags.end())
        continue;
      // Labels made of digits or signs pass, so a clip labelled 0, 1, 2 may draw them.
      for (auto& [label, frame] : s.labels)
        if (holdsLetter(label))
          add(lint_rule::FRAME_LABEL_WORD, name, s.line,
              "frame " + std::to_string(frame) + " shows its label \"" + label +
                  "\" in every language (frametext=label); draw a picture or a sign, or make it a translated "
                  "clip");
    }
  }

  // Any tag counts, TRANSLATED_TAG included.
  bool hasBehaviour(const SymbolDef& s) const { return !s.className.empty() || !s.tags.empty(); }

  // Follows the same chain as timelineSymbol(), root to gamecontainer to gameMc, but step by step,
  // so the finding can name the link that broke. Later checks need the timeline and are dropped
  // when it is not reached.
  void levelRules() {
    const SymbolDef* root = pkg_.symbol(pkg_.rootSymbol);
    if (!root) return;  // already reported
    const PlacementDef* gc = findSymbolChild(*root, "gamecontainer");
    if (!gc) {
      add(lint_rule::LEVEL_ROOT, root->name, root->line, "root clip holds no clip 'gamecontainer'");
      return;
    }
    const SymbolDef* gcs = pkg_.symbol(gc->symbol);
    const PlacementDef* gm = gcs ? findSymbolChild(*gcs, "gameMc") : nullptr;
    const SymbolDef* t = gm ? pkg_.symbol(gm->symbol) : nullptr;
    // Also reached when gamecontainer's symbol is not defined, in which case there is no line to
    // give and 0 is used.
    if (!t) {
      add(lint_rule::LEVEL_ROOT, gc->symbol, gcs ? gcs->line : 0, "'gamecontainer' holds no clip 'gameMc'");
      return;
    }
    for (auto& [label, frame] : t->labels)
      if (frame == 1)
        add(lint_rule::LEVEL_FIRST_FRAME, t->name, t->line, "frame 1 carries label '" + label + "'");
    // Frame 1 is where the controller wires the timeline up; a behaviour clip there, at any depth,
    // would arm itself before the controller exists.
    std::set<std::string> seen;
    std::function<const SymbolDef*(const SymbolDef&)> behaviourIn =
        [&](const SymbolDef& s) -> const SymbolDef* {
      // Tested before seen, so a behaviour clip placed twice on frame 1 is reported for both
      // placements; seen ends cycles and keeps a symbol's children from being searched again.
      if (hasBehaviour(s)) return &s;
      if (!seen.insert(s.name).second) return nullptr;
      for (auto& p : s.placements)
        if (p.kind == PlacementDef::Kind::Symbol && p.firstFrame <= 1)
          if (const SymbolDef* c = pkg_.symbol(p.symbol))
            if (auto b = behaviourIn(*c)) return b;
      return nullptr;
    };
    for (auto& p : t->placements) {
      if (p.kind != PlacementDef::Kind::Symbol || p.firstFrame > 1) continue;
      const SymbolDef* c = pkg_.symbol(p.symbol);
      if (!c) continue;
      if (const SymbolDef* b = behaviourIn(*c))
        add(lint_rule::LEVEL_FIRST_FRAME, t->name, p.line,
            "'" + p.name + "' on frame 1 carries behaviour clip '" + b->name + "'");
    }
  }
};

}  // namespace

bool isWayName(std::string_view n) {
  // Whole names that need no number. The plain 'main' passes here, but 'bmain' fails below,
  // because once its prefix is gone it is too short.
  if (n == "downbtn2" || n == "main") return true;
  if (n.rfind("bmain", 0) == 0 || n.rfind("dmain", 0) == 0) n.remove_prefix(1);
  // One or two digits without a leading zero must follow: 'main7' and 'dmain12' pass, 'main0',
  // 'main07' and 'main100' do not. The length test comes before n[4] is read.
  if (n.rfind("main", 0) != 0 || n.size() < 5 || n.size() > 6 || n[4] == '0') return false;
  return std::all_of(n.begin() + 4, n.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Text is wordless when it holds only the signs listed below and ASCII other than letters: '12:30'
// gives false, 'é' (0xE9) gives true. Empty text gives false.
bool holdsLetter(std::string_view utf8) {
  size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    uint32_t cp = b;
    int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (more) cp = b & (0x3F >> more);
    // Bounds are checked per byte, so a sequence cut off at the end is judged by the bits that are
    // there; the step after it may pass the end, which ends the loop.
    for (int k = 1; k <= more && i + k < utf8.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += size_t(more) + 1;
    if (cp < 0x80) {
      if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z')) return true;
      continue;
    }
    // Signs of every script: Latin-1 punctuation and the multiplication and division signs,
    // Arabic-Indic digits, the punctuation, arrow, mathematical, technical, shape and symbol
    // blocks, CJK punctuation, full-width signs and digits, variation selectors and emoji.
    const bool sign = (cp <= 0xBF) || cp == 0xD7 || cp == 0xF7 || (cp >= 0x660 && cp <= 0x669) ||
                      (cp >= 0x2000 && cp <= 0x2BFF) || (cp >= 0x3000 && cp <= 0x303F) ||
                      (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xFF00 && cp <= 0xFF20) ||
                      (cp >= 0xFF3B && cp <= 0xFF40) || (cp >= 0xFF5B && cp <= 0xFF65) || cp >= 0x1F000;
    // What is not listed as a sign counts as a letter, so one code point from an unlisted block
    // makes the text a word.
    if (!sign) return true;
  }
  return false;
}

// Outside a level the root is the timeline. In a level it is the symbol reached through root,
// gamecontainer and gameMc; a break anywhere in that chain gives null, which callers have to test
// for.
const SymbolDef* timelineSymbol(const PackageDef& pkg) {
  const SymbolDef* root = pkg.symbol(pkg.rootSymbol);
  if (!root || !isLevel(pkg)) return root;
  const PlacementDef* gc = findSymbolChild(*root, "gamecontainer");
  const SymbolDef* gcs = gc ? pkg.symbol(gc->symbol) : nullptr;
  const PlacementDef* gm = gcs ? findSymbolChild(*gcs, "gameMc") : nullptr;
  return gm ? pkg.symbol(gm->symbol) : nullptr;
}

std::vector<LintIssue> lintPackage(const PackageDef& pkg, const LintOptions& options) {
  return Linter(pkg, options).run();
}

}  // namespace platform
