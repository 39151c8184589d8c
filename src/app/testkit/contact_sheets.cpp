#include "app/testkit/contact_sheets.h"

#include <charconv>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "app/testkit/level_visits.h"
#include "app/testkit/shell_content.h"
#include "app/testkit/walkthrough.h"
#include "engine/agamecontainer.h"
#include "fields/languages.h"
#include "platform/sdl/contact_sheet.h"
#include "shell/map/level_map.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using platform::DisplayObject;

// Virtual time each view is given for its scripts, delays and animations before its picture.
constexpr int64_t DWELL_MS = 2500;
constexpr int LAST_LEVEL = 25;

// Two-letter codes of the language keys, in picker order.
constexpr std::string_view LANGUAGE_CODES[] = {"en", "ar", "da", "fr", "de", "el", "it", "ja", "ko",
                                               "ms", "pl", "pt", "ru", "es", "sv", "tr", "vi"};
static_assert(std::size(LANGUAGE_CODES) == shell::LANGUAGE_KEYS.size());

// The path a script names `obj` by: from the content's root clip, else from the stage.
std::string scriptPath(Session& s, const DisplayObject& obj) {
  const DisplayObject* root = s.content() ? s.content()->root() : nullptr;
  std::string path;
  const DisplayObject* o = &obj;
  for (; o && o != root && o->parent(); o = o->parent()) path = o->name() + (path.empty() ? "" : "." + path);
  return o == root ? path : Session::STAGE_PREFIX + path;
}

// The first shown object named `name` under `top`, depth first.
const DisplayObject* findShown(const DisplayObject& top, const std::string& name) {
  if (!top.visible()) return nullptr;
  if (top.name() == name) return &top;
  if (const auto* c = top.asContainer())
    for (const auto& ch : c->children())
      if (const DisplayObject* hit = findShown(*ch, name)) return hit;
  return nullptr;
}

// Whether `o` draws anything a player sees once shown: its own visibility is left aside, since the
// question is what hiding it takes away; what is transparent or hidden inside it draws nothing.
bool drawsSomething(const DisplayObject& o, bool top = true) {
  if ((!top && !o.visible()) || o.alpha() <= 0) return false;
  const platform::ShapeDef* face = nullptr;
  if (const auto* shape = dynamic_cast<const platform::Shape*>(&o))
    face = &shape->def();
  else if (const auto* clip = o.asClip())
    face = clip->art();
  // A press area is often a face of a hundredth's opacity: the eye does not see it.
  if (face && (face->fillAlpha > 0.02 || face->lineWidth > 0)) return true;
  if (const auto* text = dynamic_cast<const platform::TextField*>(&o); text && !text->text().empty())
    return true;
  if (const auto* c = o.asContainer())
    for (const auto& ch : c->children())
      if (drawsSomething(*ch, false)) return true;
  return false;
}

class SheetRun {
 public:
  // With `found`, each screen's texts are checked instead of drawn; with `painted`, each scene's
  // hot-spots and the objects its rows hide.
  SheetRun(Session& s, const ContactSheetRequest& r, std::ostream& log,
           std::vector<TextFinding>* found = nullptr, std::vector<PaintFinding>* painted = nullptr)
      : s_(s), request_(r), log_(log), found_(found), painted_(painted) {
    if (found_)
      check_ = std::make_unique<platform::TextCheck>();
    else if (!painted_)
      sheet_ = std::make_unique<platform::ContactSheet>(prefix(r));
  }

  void listShown(std::vector<TextFinding>* shown) { shown_ = shown; }

  Outcome run(std::vector<std::string>& written) {
    if (sheet_ && !sheet_->ok()) return Outcome::failure("cannot draw without a display here (see the log)");
    if (check_ && !check_->ok()) return Outcome::failure("no text font to set the texts with (see the log)");
    if (painted_ && !request_.level) return Outcome::failure("the shell has no scenes to look at");
    if (request_.level)
      level(*request_.level);
    else
      shellScreens();
    if (sheet_) {
      if (!sheet_->finish()) ++failures_;
      written = sheet_->written();
      if (written.empty()) return Outcome::failure("no page was written");
    } else if (screens_ == 0) {
      return Outcome::failure("no screen was reached");
    }
    if (failures_ > 0)
      return Outcome::failure(std::to_string(failures_) + " step(s) failed; their screens are missing");
    return Outcome::success();
  }

 private:
  static std::string prefix(const ContactSheetRequest& r) {
    const std::string what = r.level ? (*r.level < 10 ? "0" : "") + std::to_string(*r.level) : "shell";
    const auto lang = std::string(LANGUAGE_CODES[size_t(r.language - 1)]);
    return (fs::path(r.outputDir) / ("contact-" + what + "-" + lang)).string();
  }

  void shoot(const std::string& name) {
    ++screens_;
    if (painted_) {
      lookAtScene(name);
      return;
    }
    if (check_) {
      if (!request_.everyLanguage) {
        checkTexts(name, request_.language);
        return;
      }
      shell::ShellRoot* root = shellRoot();
      if (!root) {
        log_ << "contact sheet: no shell to switch the language of on " << name << "\n";
        ++failures_;
        return;
      }
      const std::string own = root->f.languge;
      for (int lang = 1; lang <= int(shell::LANGUAGE_KEYS.size()); ++lang) {
        inLanguage(*root, std::string(shell::LANGUAGE_KEYS[size_t(lang - 1)]));
        checkTexts(name, lang);
      }
      inLanguage(*root, own);
      return;
    }
    if (!sheet_->add(s_.runtime().stage(), name)) ++failures_;
  }

  void checkTexts(const std::string& name, int language) {
    std::vector<platform::TextProblem> shown;
    for (platform::TextProblem& p : check_->check(s_.runtime().stage(), shown_ ? &shown : nullptr))
      found_->push_back({name, std::move(p), language});
    for (platform::TextProblem& p : shown) shown_->push_back({name, std::move(p), language});
  }

  // The language switched on the screen as it stands: every translated clip that shows the
  // language in force goes to the new one's frame, whoever sent it there (the shell's words, a
  // level's buttons and subtitles); one left on another frame stays, as it would in any language.
  void inLanguage(shell::ShellRoot& root, const std::string& key) {
    const std::string from = root.f.languge;
    root.f.languge = key;
    std::function<void(DisplayObject&)> walk = [&](DisplayObject& o) {
      if (auto* c = o.asClip(); c && translated(*c) && c->currentLabel() == from) c->goTo(key);
      if (auto* k = o.asContainer()) {
        const auto kids = k->children();  // a frame's move may change what a clip holds
        for (auto& ch : kids) walk(*ch);
      }
    };
    walk(s_.runtime().stage());
  }

  // A clip with a frame for each language, labelled by its key.
  static bool translated(const platform::Clip& c) {
    const auto& labels = c.labels();
    for (const auto key : shell::LANGUAGE_KEYS)
      if (!labels.count(std::string(key))) return false;
    return true;
  }

  // The current scene's hot-spots (objects named after a close-up) and the objects its hide and
  // show rows name, less the items lying there (the row's own pick-ups, and what a row takes away
  // once an item is picked up) and the ways to other scenes.
  void lookAtScene(const std::string& screen) {
    engine::Agamecontainer* lv = hosted();
    if (!lv) return;
    platform::Clip& tl = lv->timeline();
    const auto& rows = lv->views().rows();
    auto row = rows.find(tl.currentLabel());
    if (row == rows.end() || row->second.kind != engine::ViewKind::Scene) return;
    auto kindOf = [&rows](const std::string& path) {
      auto it = rows.find(path.substr(path.rfind('.') + 1));
      return it == rows.end() ? std::optional<engine::ViewKind>() : it->second.kind;
    };
    std::set<std::string> taken, lying;
    for (const auto& [label, r] : rows)
      for (const auto& p : r.pickUps)
        if (!p.flag.empty()) taken.insert(p.flag);
    for (const auto& p : row->second.pickUps) lying.insert(p.path);
    std::set<std::string> paths;
    for (const auto* toggles : {&row->second.hideWhen, &row->second.showWhen})
      for (const auto& t : *toggles) {
        const auto kind = kindOf(t.path);
        if (kind == engine::ViewKind::Zoom || (!kind && !taken.count(t.when) && !lying.count(t.path)))
          paths.insert(t.path);
      }
    for (const auto& ch : tl.children())
      if (kindOf(ch->name()) == engine::ViewKind::Zoom) paths.insert(ch->name());
    for (const auto& path : paths)
      if (auto o = tl.findQuiet(path); o && drawsSomething(*o)) painted_->push_back({screen, path});
  }

  // Runs walkthrough text; a failing step is reported, counted and the run goes on.
  bool script(const std::string& text, const std::string& what) {
    Walkthrough w(s_);
    Outcome o = w.runText(text, what);
    if (o) return true;
    log_ << "contact sheet: " << what << ": " << o.message << "\n";
    ++failures_;
    return false;
  }

  bool tapShown(const std::string& name, const std::string& what) {
    const DisplayObject* o = findShown(s_.runtime().stage(), name);
    if (!o) {
      log_ << "contact sheet: " << what << ": no " << name << " is shown\n";
      ++failures_;
      return false;
    }
    return script("tap " + scriptPath(s_, *o) + "\nsettle\n", what);
  }

  shell::LevelMap* map() const {
    auto* content = dynamic_cast<ShellContent*>(s_.content());
    return content && content->shellApp() ? content->shellApp()->levelMap() : nullptr;
  }
  shell::ShellRoot* shellRoot() const {
    auto* content = dynamic_cast<ShellContent*>(s_.content());
    return content && content->shellApp() ? content->shellApp()->root() : nullptr;
  }
  engine::Agamecontainer* hosted() const {
    return map() ? dynamic_cast<engine::Agamecontainer*>(map()->hostedLevel()) : nullptr;
  }

  void level(int n) {
    if (!script(toHubScript(request_.language), "to the hub")) return;
    if (!script(openLevelScript(n), "to level " + std::to_string(n))) return;
    shoot("start");
    if (!script("tap game1.gameMc.btnPlay\nsettle\n", "instructions")) return;
    shoot("inst");
    if (!script("tap game1.gameMc.backbtn\nwait-until game1.gameMc label main1 within 30000\nsettle\n",
                "into play"))
      return;
    engine::Agamecontainer* lv = hosted();
    if (!lv) {
      log_ << "contact sheet: level " << n << " is not hosted\n";
      ++failures_;
      return;
    }
    levelPanels();
    const std::string leaving = leavingLabel(n);
    std::vector<std::string> labels = visitLabels(lv->timeline());
    std::erase(labels, leaving);
    std::set<std::string> flags;
    // False once the level is gone.
    auto pass = [&](const std::string& suffix) {
      for (const auto& label : labels) {
        moveTo(*lv, label);
        if (hosted() != lv) {
          shoot(label + suffix + " (left the level)");
          log_ << "contact sheet: the visit of " << label << " left the level\n";
          ++failures_;
          return false;
        }
        const bool ended = lv->timeline().currentLabel() == "cong";
        shoot(label + suffix + (ended ? " (ends the level)" : ""));
        // The ending wipes the level's record: the flags of the pass stand again for the next view.
        if (ended) {
          for (const auto& f : flags) lv->sharedobj.set(f);
          answerRatePrompt();
          claimLevelBonus();
        }
      }
      return true;
    };
    if (!pass("")) return;
    flags = tableFlags(lv->views(), &lv->arms());
    if (!flags.empty()) {
      for (const auto& f : flags) lv->sharedobj.set(f);
      if (!pass(" | all flags")) return;
    }
    moveTo(*lv, "cong");
    shoot("cong: completion panel");
    answerRatePrompt();
    // Last, since the level is gone after it: the map the leaving label sends the player to.
    if (!leaving.empty()) {
      moveTo(*lv, leaving);
      const bool left = hosted() != lv;
      shoot(leaving + (left ? " (leaves the level)" : " (did not leave the level)"));
      if (!left) {
        log_ << "contact sheet: " << leaving << " did not leave the level\n";
        ++failures_;
      }
    }
  }

  // A move of the level timeline, as a button or a behaviour would make it, and the time the view
  // takes to build.
  void moveTo(engine::Agamecontainer& lv, const std::string& label) {
    s_.runtime().dispatch([&] { lv.timeline().goTo(label); });
    s_.advanceMs(DWELL_MS);
  }

  // The rating prompt a completion may open stands over every later view: it is answered, as a
  // player would, once its picture is taken.
  void answerRatePrompt() {
    const DisplayObject* panel = findShown(s_.runtime().stage(), "RatePanel");
    if (const DisplayObject* no = panel ? findShown(*panel, "no_btn") : nullptr)
      script("tap " + scriptPath(s_, *no) + "\nsettle\n", "answer the rating prompt");
  }

  // The level bonus an ending offers (on even levels) would stand over every later view of the
  // pass: it is claimed, as a player would, once its picture is taken.
  void claimLevelBonus() {
    const DisplayObject* panel = findShown(s_.runtime().stage(), "levelBonus");
    if (const DisplayObject* claim = panel ? findShown(*panel, "claim") : nullptr)
      script("tap " + scriptPath(s_, *claim) + "\nsettle\n", "claim the level bonus");
  }

  // The play bar's panels over the first scene, while the bar stands.
  void levelPanels() {
    if (tapShown("pausebut", "pause")) {
      shoot("pause popup");
      tapShown("continu", "resume");
    }
    if (tapShown("btnMute", "sound panel")) {
      shoot("sound panel");
      tapShown("closeBtn", "close the sound panel");
    }
  }

  void shellScreens() {
    if (!script("wait-until . label Title within 20000\n", "to the title")) return;
    shoot("title (first start)");
    if (!script("tap Titlecontinue\ntap langPicker.l" + std::to_string(request_.language) + "\n",
                "language page"))
      return;
    shoot("language page");
    if (!script("tap Titlecontinue\nexpect . label Levels\nsettle\n", "to the hub")) return;
    // Every page of the level strip, then back to the first.
    auto* strip = dynamic_cast<platform::Clip*>(s_.find("game1.icon_clip1", why_).get());
    const int pages = strip ? strip->totalFrames() : 1;
    for (int p = 1; p <= pages; ++p) {
      shoot("hub page " + std::to_string(p));
      if (p < pages && !script("tap game1.L2\n", "next hub page")) break;
    }
    if (pages > 1) script(std::to_string(pages - 1) + "x tap game1.L1\n", "first hub page");
    const std::pair<const char*, const char*> hubPanels[] = {
        {"game1.settingbtn", "settings panel"},
        {"game1.earnbtn", "earn coins"},
        {"game1.bonus", "gift box"},
        {"game1.Rate_btn", "rating"},
    };
    for (const auto& [button, name] : hubPanels) {
      if (!script("tap " + std::string(button) + "\nsettle\n", name)) continue;
      shoot(name);
      if (std::string(name) == "settings panel") settingsPages();
      closeWhatIsOpen(name);
    }
    if (script("back\nsettle\n", "exit panel")) {
      shoot("exit panel");
      script("back\nsettle\n", "close the exit panel");
    }
    if (script("tap game1.home_btn1\nsettle\n", "home")) {
      shoot("title");
      script("tap Titlecontinue\nexpect . label Levels\nsettle\n", "back to the hub");
    }
    // A level's panels over the shell: its title, pause popup and completion.
    if (!script(openLevelScript(1), "to level 1")) return;
    shoot("level 1: start");
    if (!script(playFromTitleScript(), "into level 1")) return;
    levelPanels();
    if (engine::Agamecontainer* lv = hosted()) {
      moveTo(*lv, "cong");
      shoot("level 1: completion panel");
    }
  }

  void settingsPages() {
    if (script("tap game1.settingpanel.privacy\nsettle\n", "privacy")) {
      shoot("privacy page 1");
      if (script("tap privacy.nxt\nsettle\n", "privacy page 2")) shoot("privacy page 2");
      script("tap privacy.cls\nsettle\n", "close privacy");
    }
    if (script("tap game1.settingpanel.contact\nsettle\n", "contact")) {
      shoot("contact page");
      script("tap contactPage.btnClose\nsettle\n", "close contact");
    }
    // The instructions play by themselves: one shot in the middle of each of their five steps,
    // then the skip back to the hub (which sets the hub up again, the settings panel shut).
    if (script("tap game1.settingpanel.inst_btn\nframes 68\n", "instructions")) {
      shoot("instructions 1");
      for (int step = 2; step <= 5; ++step)
        if (script("frames 138\n", "instructions " + std::to_string(step)))
          shoot("instructions " + std::to_string(step));
      script("tap playpanel.skipbtn\nsettle\n", "skip the instructions");
    }
  }

  // Closes the panel a hub button opened by the close button it shows.
  void closeWhatIsOpen(const std::string& name) {
    for (const char* close : {"btnClose", "closeBtn", "cls"})
      if (findShown(s_.runtime().stage(), close)) {
        tapShown(close, "close the " + name);
        return;
      }
  }

  Session& s_;
  const ContactSheetRequest& request_;
  std::ostream& log_;
  std::vector<TextFinding>* found_;
  std::vector<TextFinding>* shown_ = nullptr;  // every text checked, when asked for
  std::vector<PaintFinding>* painted_;
  std::unique_ptr<platform::ContactSheet> sheet_;
  std::unique_ptr<platform::TextCheck> check_;
  int failures_ = 0;
  int screens_ = 0;
  std::string why_;
};

}  // namespace

std::optional<int> languageFromName(const std::string& name) {
  if (auto p = shell::languagePosition(name)) return p;
  for (size_t i = 0; i < std::size(LANGUAGE_CODES); ++i)
    if (LANGUAGE_CODES[i] == name) return int(i) + 1;
  int n = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  if (ec == std::errc() && end == name.data() + name.size() && n >= 1 && n <= int(std::size(LANGUAGE_CODES)))
    return n;
  return std::nullopt;
}

std::optional<ContactSheetRequest> parseContactSheetTarget(const std::string& what, std::string& error) {
  ContactSheetRequest r;
  if (what == "shell") return r;
  int n = 0;
  auto [end, ec] = std::from_chars(what.data(), what.data() + what.size(), n);
  if (ec != std::errc() || end != what.data() + what.size() || n < 1 || n > LAST_LEVEL) {
    error = "--contact-sheet needs a level number 1 to 25 or 'shell', not '" + what + "'";
    return std::nullopt;
  }
  r.level = n;
  return r;
}

Outcome writeContactSheets(Session& session, const ContactSheetRequest& request, std::ostream& log,
                           std::vector<std::string>& written) {
  if (!dynamic_cast<ShellContent*>(session.content()))
    return Outcome::failure("contact sheets are made of the game's own screens");
  std::error_code ec;
  fs::create_directories(request.outputDir.empty() ? "." : request.outputDir, ec);
  SheetRun run(session, request, log);
  return run.run(written);
}

Outcome checkContactSheetTexts(Session& session, const ContactSheetRequest& request, std::ostream& log,
                               std::vector<TextFinding>& found, std::vector<TextFinding>* shown) {
  if (!dynamic_cast<ShellContent*>(session.content()))
    return Outcome::failure("the texts checked are the game's own screens'");
  SheetRun run(session, request, log, &found);
  run.listShown(shown);
  std::vector<std::string> none;
  return run.run(none);
}

Outcome checkContactSheetPaintings(Session& session, const ContactSheetRequest& request, std::ostream& log,
                                   std::vector<PaintFinding>& found) {
  if (!dynamic_cast<ShellContent*>(session.content()))
    return Outcome::failure("the scenes looked at are the game's own");
  SheetRun run(session, request, log, nullptr, &found);
  std::vector<std::string> none;
  return run.run(none);
}

}  // namespace app
