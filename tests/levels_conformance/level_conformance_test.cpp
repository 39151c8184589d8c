// What every built level must hold, whatever it is: one case per real entry of the map's controller
// table (the placeholders aside), read from the engine's tables once the controller is made, so a
// level gets these checks by being registered. Per level:
// - every flag its tables name is a key of its save record;
// - its art carries every name its tables and machines use;
// - no button of its art leads to a label the level lacks or does not answer;
// - every skippable board is in the solver's catalog (whose includes the catalog's own test
//   replays, board_catalog_test.cpp);
// - its walkthrough ends on the empty save the completion leaves, as a check of the script itself;
// - hosted as the player reaches it, every label is visited without a missing child;
// - every hint button and clue toggle its description names is on its view and shows when its
//   rows say;
// - every button of a press-in-order panel is large enough to press;
// - every copy of a close-up's clip that its scenes bind is drawn on the scene;
// - a way a solve opens is seen opening, and every scene shows its name;
// - every trap panel names its figures and draws its try button as a button;
// - no item taken up close stays drawn on its scene;
// - every drop target and socket set shows a sign when it refuses an item;
// - no scene of a new game shows a spot's spent seal;
// - every press-in-order panel draws its order where its player finds it;
// - every lock whose wheels run past 9 says their range on its close-up.
// What the level's record holds while its walkthrough plays is watched where the walkthrough is
// played, once (tests/support/record_watch.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/arms/arms.h"
#include "engine/conditions.h"
#include "engine/views/view_lint.h"
#include "engine/views/views.h"
#include "platform/package/package_reader.h"
#include "shell/map/controller_table.h"
#include "shell/map/level_loader.h"
#include "solve_board/board_catalog.h"
#include "support/clue_watch.h"
#include "support/level_smoke.h"
#include "support/level_tables.h"
#include "support/record_families.h"

namespace conformance {
namespace {

std::vector<int> realLevels() {
  const auto table = shell::defaultControllerTable();
  std::vector<int> out;
  for (int n = 1; n < int(table.size()); ++n)
    if (table[n] && !shell::isPlaceholderLevel(n)) out.push_back(n);
  return out;
}

std::string levelName(int n) {
  return shell::LevelLoader::folderName(n);
}

class LevelConformance : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    made_ = shell::defaultControllerTable()[size_t(GetParam())]();
    level_ = dynamic_cast<engine::Agamecontainer*>(made_.get());
    ASSERT_TRUE(level_) << "the table's controller is no level controller";
    ASSERT_EQ(level_->levelNumber(), GetParam());
  }

  const engine::Agamecontainer& level() const { return *level_; }
  // The controller itself, for what is made from its tables on demand (a skippable board's rig).
  engine::Agamecontainer& controller() { return *level_; }

  // The level's press-in-order panels that stand on a close-up, by clip.
  std::vector<std::pair<std::string, engine::arms::PuzzleClip>> tapPanels() const {
    std::vector<std::pair<std::string, engine::arms::PuzzleClip>> panels;
    for (const auto& [clip, row] : level().arms().puzzles.rows())
      if (row.taps && !row.view.empty()) panels.emplace_back(clip, row);
    return panels;
  }

  // The level's package as the player gets it (bundled, or the bytes the server sends).
  const platform::PackageDef* package() {
    if (!pkg_) {
      const std::string path = testsupport::levelPackagePath(GetParam());
      auto r = platform::loadPackageFile(path);
      EXPECT_TRUE(r.ok()) << path << ": " << r.error.describe();
      pkg_ = r.package;
    }
    return pkg_.get();
  }

 private:
  std::unique_ptr<engine::HostedLevel> made_;
  engine::Agamecontainer* level_ = nullptr;
  platform::PackagePtr pkg_;
};

// Level `n` as the served game `g` enters it, booted first; null, the step that failed reported, if
// the game does not boot or the level is not entered.
engine::Agamecontainer* enteredLevel(testsupport::ServedGame& g, int n) {
  if (!g.app->bootResult()) {
    ADD_FAILURE() << "the game did not boot";
    return nullptr;
  }
  if (!g.enterLevel(n)) {
    ADD_FAILURE() << "level " << n << " was not entered";
    return nullptr;
  }
  return g.level();
}

std::string lines(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& s : v) out += s + "\n";
  return out;
}

// A flag typed apart in one table is a puzzle that never opens or a key the record never reads.
TEST_P(LevelConformance, EveryFlagItsTablesNameIsAKeyOfItsRecord) {
  const auto record = testsupport::levelRecord(GetParam());
  ASSERT_TRUE(record) << "describe the save record of " << levelName(GetParam())
                      << " in tests/support/record_families.h";
  auto families = testsupport::engineKeyFamilies(level().options().slotCount);
  families.insert(families.end(), record->families.begin(), record->families.end());
  std::vector<std::string> outside;
  for (const auto& [flag, where] : testsupport::namedFlags(level()))
    if (!testsupport::inFamilies(families, flag)) outside.push_back(flag + " in " + where);
  EXPECT_EQ(lines(outside), "");
}

TEST_P(LevelConformance, ItsArtCarriesEveryNameItsTablesUse) {
  const auto* pkg = package();
  ASSERT_TRUE(pkg);
  std::vector<std::string> issues;
  for (const auto& i :
       engine::lintViewTables(*pkg, level().views(), level().options().slotCount, &level().arms()))
    issues.push_back(i.describe());
  for (auto& i : testsupport::machineArtIssues(*pkg, level())) issues.push_back(std::move(i));
  EXPECT_EQ(lines(issues), "");
}

TEST_P(LevelConformance, EveryButtonLeadsToALabelItAnswers) {
  const auto* pkg = package();
  ASSERT_TRUE(pkg);
  const auto nav = testsupport::navLevelOf(*pkg, level());
  EXPECT_EQ(lines(testsupport::navigationIssues(nav, level())), "");
}

// Boards known to lie outside the catalog: level 4's data test searches its three itself; the
// others are boards on a state of the level's own (rings cleared in pairs, cards, a drawing, a
// timed feeder) or a block maze, which the search does not take, played by their
// walkthroughs. Each must still be missing (the entry goes once the board is catalogued).
const std::set<std::string> BOARDS_OUTSIDE_THE_CATALOG = {"level04.puz67", "level04.puz69", "level04.puz70",
                                                          "level04.puz68", "level04.puz71", "level06.puz61",
                                                          "level06.puz62", "level08.puz62"};

// A board the skip panel rigs has a solution the walkthrough can include, found by the solver and
// replayed against the same board.
TEST_P(LevelConformance, EverySkippableBoardIsInTheSolversCatalog) {
  std::vector<std::string> missing;
  for (const auto& label : level().tableLabelNames()) {
    const auto* p = level().arms().skip.puzzleOnView(label);
    if (!p || !p->board) continue;
    const std::string name = levelName(GetParam()) + "." + p->clip;
    const bool known = BOARDS_OUTSIDE_THE_CATALOG.count(name) > 0;
    if (!levels::catalogBoard(name) && !known) missing.push_back(name);
    if (levels::catalogBoard(name) && known)
      ADD_FAILURE() << name << " is in the catalog now: drop it from the list";
  }
  EXPECT_EQ(lines(missing), "");
}

// The script's lines, with those of its includes (relative to the including file) in place.
void scriptLines(const std::filesystem::path& file, std::vector<std::string>& out, int depth = 0) {
  std::ifstream in(file);
  if (!in || depth > 16) {
    ADD_FAILURE() << "cannot read " << file;
    return;
  }
  std::string line;
  static const std::regex include(R"(^\s*include\s+(\S+)\s*$)");
  while (std::getline(in, line)) {
    std::smatch m;
    if (std::regex_match(line, m, include))
      scriptLines(file.parent_path() / m[1].str(), out, depth + 1);
    else
      out.push_back(line);
  }
}

// The completion wipes the level's record; the walkthrough says so itself, where it is played.
TEST_P(LevelConformance, ItsWalkthroughEndsOnTheEmptySaveTheCompletionLeaves) {
  const auto file = std::filesystem::path(VELLORAN_SOURCE_DIR) / "tests" / "walkthroughs" /
                    (levelName(GetParam()) + ".walk");
  ASSERT_TRUE(std::filesystem::exists(file)) << file << ": every level has its walkthrough";
  std::vector<std::string> script;
  scriptLines(file, script);
  const std::regex empty(R"(^\s*expect\s+save\s+)" + engine::LevelSave::fileNameFor(GetParam()) +
                         R"(\s+empty\s*(#.*)?$)");
  EXPECT_TRUE(std::any_of(script.begin(), script.end(),
                          [&](const std::string& l) { return std::regex_match(l, empty); }))
      << file << " never checks `expect save " << engine::LevelSave::fileNameFor(GetParam()) << " empty`";
}

// Hosted as the player reaches it: picked on the hub, its package read from packages/ or downloaded
// from a real storage server and checked against the built-in digest, its controller made by the
// table. It passes the strict smoke test, which visits every label of its table.
TEST_P(LevelConformance, VisitsEveryLabelWithoutMissingArt) {
  const int n = GetParam();
  testsupport::ServedGame g;
  auto* hosted = enteredLevel(g, n);
  ASSERT_TRUE(hosted);
  EXPECT_EQ(hosted->levelNumber(), n);
  const auto& shown = *hosted;
  const auto& fromTable = level();
  EXPECT_EQ(typeid(shown), typeid(fromTable)) << "the map hosts the table's controller";
  const std::string pkg = "/levels/" + shell::LevelLoader::packageName(n);
  EXPECT_EQ(g.requestsFor(pkg), shell::LevelLoader::isBundled(n) ? 0 : 1);

  // A level's leaving frame is visited once, last: its arrival sends the player to the map.
  testsupport::LevelSmokeOptions options;
  options.leavingLabel = app::leavingLabel(n);
  const auto result = testsupport::smokeHostedLevel(*g.app, *hosted, options);
  for (const auto& label : level().tableLabelNames()) {
    if (label == options.leavingLabel) continue;
    EXPECT_NE(std::find(result.labels.begin(), result.labels.end(), label), result.labels.end())
        << label << " is in the level's table but was not visited";
  }
}

// A hint button or clue toggle the level's description names, with when its rows say it shows.
struct HintShown {
  std::string view;
  std::string path;
  std::string rule;                                     // the row, as a failure names it
  std::function<bool(const engine::LevelSave&)> shown;  // under the record of the visit
  std::set<std::string> ready;                          // a record under which it shows
};

// The view rows' hints, and the hint buttons and clue toggles of the skippable puzzles, which show
// with their controls: hidden while the board sleeps before its clue (the toggle too, unless the
// puzzle keeps it in view) and, for controls shown until solved, once solved (the toggle too,
// unless it is never hidden).
std::vector<HintShown> namedHints(const engine::Agamecontainer& level) {
  std::vector<HintShown> out;
  // A clip or gate whose end hides a hint on its close-up: a solved one stands at its end there.
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> hiddenOnceSolved;
  for (const auto& [clip, row] : level.arms().puzzles.rows())
    if (!row.hint.empty() && !row.solved.empty())
      hiddenOnceSolved[{row.view, row.hint}].push_back(row.solved);
  for (const auto& [clip, gate] : level.arms().puzzles.gates())
    if (!gate.hint.empty())
      for (const auto* f : {&gate.solved, &gate.gate}) hiddenOnceSolved[{gate.view, gate.hint}].push_back(*f);
  for (const auto& [label, row] : level.views().rows())
    for (const auto& h : row.hints) {
      // The flags a condition of all-of terms asks to be set.
      std::set<std::string> ready;
      if (h.when.find('|') == std::string::npos)
        for (size_t at = 0; at < h.when.size();) {
          const size_t end = std::min(h.when.find('&', at), h.when.size());
          if (h.when[at] != '!') ready.insert(h.when.substr(at, end - at));
          at = end + 1;
        }
      out.push_back({label, h.path, "hint row of " + label + " while '" + h.when + "'",
                     [when = h.when](const engine::LevelSave& s) { return engine::condHolds(s, when); },
                     ready});
    }
  for (const auto& label : level.tableLabelNames()) {
    const auto* p = level.arms().skip.puzzleOnView(label);
    if (!p) continue;
    const engine::arms::SkippablePuzzle q = *p;
    auto awake = [q](const engine::LevelSave& s) { return q.dormantUntil.empty() || s.flag(q.dormantUntil); };
    auto solvedHides = [q](const engine::LevelSave& s) {
      return q.controls == engine::arms::SkipControls::UntilSolved && s.flag(q.solved) &&
             !q.playableWhenSolved;
    };
    std::set<std::string> ready;
    if (!q.dormantUntil.empty()) ready.insert(q.dormantUntil);
    const std::string puzzle = "skippable puzzle " + std::to_string(q.k) + " on " + label;
    if (!q.hintButton.empty())
      out.push_back({label, q.hintButton,
                     puzzle + ": hint button with the controls" + (q.hintUntilSolved ? ", until solved" : ""),
                     [q, awake, solvedHides](const engine::LevelSave& s) {
                       return awake(s) && !solvedHides(s) && !(q.hintUntilSolved && s.flag(q.solved));
                     },
                     ready});
    if (q.clueToggle)
      out.push_back({label, q.toggleName, puzzle + ": clue toggle",
                     [q, awake, solvedHides](const engine::LevelSave& s) {
                       if (!awake(s)) return q.toggleShownWhileDormant;
                       return !(solvedHides(s) && q.toggleHiddenWhenSolved);
                     },
                     ready});
  }
  for (auto& h : out) {
    auto it = hiddenOnceSolved.find({h.view, h.path});
    if (it == hiddenOnceSolved.end()) continue;
    std::string flags;
    for (const auto& f : it->second) flags += " " + f;
    h.rule += ", hidden once" + flags;
    h.shown = [rowSays = h.shown, solved = it->second](const engine::LevelSave& s) {
      return rowSays(s) && std::none_of(solved.begin(), solved.end(),
                                        [&](const std::string& f) { return engine::condHolds(s, f); });
    };
  }
  return out;
}

// Hints a level's rows name that its package still lacks or shows against its rows:
// "levelNN view path". Each must still fail, so an entry goes once its level is mended.
const std::set<std::string> HINTS_STILL_WRONG = {};

// Every hint button and clue toggle the description names is on its view in the package, and shows
// when its rows say: visited in a new game, with every flag of the tables recorded, and with the
// flags that make it show (a sleeping board's clue, a hint's own condition) alone.
TEST_P(LevelConformance, ShowsEachHintAndClueToggleWhenItsRowsSay) {
  const int n = GetParam();
  const auto hints = namedHints(level());
  if (hints.empty()) GTEST_SKIP() << "the level names no hint";
  testsupport::ServedGame g;
  auto* hosted = enteredLevel(g, n);
  ASSERT_TRUE(hosted);
  // The records visited, each with the views to see under it.
  std::map<std::set<std::string>, std::set<std::string>> records;
  std::set<std::string> all = app::tableFlags(hosted->views(), &hosted->arms());
  for (const auto& h : hints) {
    records[{}].insert(h.view);
    records[all].insert(h.view);
    records[h.ready].insert(h.view);
  }
  std::map<std::string, std::string> wrong;  // "levelNN view path" -> what was seen
  std::set<size_t> checked;
  const std::string leaving = app::leavingLabel(n);
  for (const auto& [record, views] : records) {
    for (const auto& view : views) {
      if (view == leaving) continue;
      // A move to the label shown is no arrival: the player steps out first.
      if (hosted->timeline().currentLabel() == view) {
        const auto row = hosted->views().rows().find(view);
        const std::string out = row != hosted->views().rows().end() && !row->second.back.empty()
                                    ? row->second.back
                                    : (view == "main1" ? "main2" : "main1");
        g.app->runtime().dispatch([&] { hosted->timeline().goTo(out); });
        g.app->advanceMs(100);
      }
      g.app->runtime().dispatch([&] {
        hosted->sharedobj.clear();
        for (const auto& f : record) hosted->sharedobj.set(f);
        hosted->timeline().goTo(view);
      });
      g.app->advanceMs(1500);
      ASSERT_EQ(g.level(), hosted) << "the visit of " << view << " left the level";
      // A view that moves the player on shows nothing of itself.
      if (hosted->timeline().currentLabel() != view) continue;
      for (size_t i = 0; i < hints.size(); ++i) {
        const auto& h = hints[i];
        if (h.view != view) continue;
        checked.insert(i);
        const std::string key = levelName(n) + " " + h.view + " " + h.path;
        auto o = hosted->timeline().findQuiet(h.path);
        if (!o) {
          wrong.emplace(key, "the package has no " + h.path + " on " + h.view + " (" + h.rule + ")");
          continue;
        }
        const bool expected = h.shown(hosted->sharedobj);
        const bool shown = testsupport::smokedetail::shownAll(*o);
        if (shown != expected) {
          std::string flags;
          for (const auto& f : record) flags += (flags.empty() ? "" : " ") + f;
          if (record == all) flags = "every flag of the tables";
          wrong.emplace(key, std::string(shown ? "shown" : "hidden") + " on " + h.view + " with {" + flags +
                                 "} against the " + h.rule);
        }
      }
    }
  }
  for (size_t i = 0; i < hints.size(); ++i)
    if (!checked.count(i))
      wrong.emplace(levelName(n) + " " + hints[i].view + " " + hints[i].path,
                    "never seen: every visit of " + hints[i].view + " moved on (" + hints[i].rule + ")");
  for (const auto& [key, what] : wrong)
    if (!HINTS_STILL_WRONG.count(key)) ADD_FAILURE() << key << ": " << what;
  for (const auto& key : HINTS_STILL_WRONG)
    if (key.rfind(levelName(n) + " ", 0) == 0 && !wrong.count(key))
      ADD_FAILURE() << key << " shows as its rows say now: drop it from HINTS_STILL_WRONG";
}

// Every button of a press-in-order panel is, on its close-up, at least 40 px on its smaller side,
// as the hot-spots are: a finger must find each of a row of them.
TEST_P(LevelConformance, EveryTapPanelButtonIsLargeEnoughToPress) {
  const int n = GetParam();
  const auto panels = tapPanels();
  if (panels.empty()) GTEST_SKIP() << "the level has no press-in-order panel";
  testsupport::ServedGame g;
  auto* hosted = enteredLevel(g, n);
  ASSERT_TRUE(hosted);
  std::vector<std::string> small;
  for (const auto& [clip, row] : panels) {
    g.app->runtime().dispatch([&, view = row.view] { hosted->timeline().goTo(view); });
    g.app->advanceMs(100);
    ASSERT_EQ(g.level(), hosted) << "the visit of " << row.view << " left the level";
    for (const auto& b : row.taps->buttons) {
      auto o = hosted->timeline().findQuiet(clip + "." + b);
      if (!o) {
        small.push_back(row.view + ": no " + clip + "." + b);
        continue;
      }
      const platform::Rect r = testsupport::smokedetail::paintedBox(*o);
      if (std::min(r.w, r.h) < 40)
        small.push_back(row.view + ": " + clip + "." + b + " is " + std::to_string(int(r.w)) + " x " +
                        std::to_string(int(r.h)));
    }
  }
  EXPECT_TRUE(small.empty()) << lines(small);
}

// A scene binds the copies of its close-ups' clips, which show each spot in its state and hand
// out what it holds; one the package does not draw leaves the spot painted as it was at the start.
TEST_P(LevelConformance, DrawsEveryCopyItsScenesBind) {
  const auto* pkg = package();
  ASSERT_TRUE(pkg);
  EXPECT_EQ(lines(testsupport::sceneCopiesMissing(*pkg, level())), "");
}

// A solve that moves the player on shows the way opening first, on the close-up it ends on.
TEST_P(LevelConformance, AWayASolveOpensIsSeenOpening) {
  const auto* pkg = package();
  ASSERT_TRUE(pkg);
  EXPECT_EQ(lines(testsupport::waysOpenedUnseen(*pkg, level())), "");
}

// Every scene says where the player stands, in the words the ways that lead there use.
TEST_P(LevelConformance, EachSceneShowsItsName) {
  const auto* pkg = package();
  ASSERT_TRUE(pkg);
  EXPECT_EQ(lines(testsupport::scenesUnnamed(*pkg, level())), "");
}

// A way to a room names the room it leads to, as that room's own plate names it.
TEST_P(LevelConformance, EachWayNamesTheRoomItLeadsTo) {
  const auto* pkg = package();
  ASSERT_TRUE(pkg);
  EXPECT_EQ(lines(testsupport::waysMisnamed(*pkg, level())), "");
}

// A trap's panel names what it counts: each figure under its word, the way on a button.
TEST_P(LevelConformance, ItsTrapPanelsNameTheirFigures) {
  const auto* pkg = package();
  ASSERT_TRUE(pkg);
  if (level().arms().traps.all().empty()) GTEST_SKIP() << "the level has no trap";
  EXPECT_EQ(lines(testsupport::lifePanelsUnexplained(*pkg, level())), "");
}

// Levels whose drop targets do not all show a refusal yet. Each must still have one unsigned, so
// that a level leaves the list once it is mended.
const std::set<int> REFUSALS_STILL_UNSIGNED = {};

// A target that refuses an item says so where it was let go, rather than the item only flying home,
// which reads as a drop that missed.
TEST_P(LevelConformance, EveryDropTargetShowsItsRefusal) {
  const auto* pkg = package();
  ASSERT_TRUE(pkg);
  const std::string unsigned_ = lines(testsupport::refusalsUnsigned(*pkg, level()));
  if (REFUSALS_STILL_UNSIGNED.count(GetParam()))
    EXPECT_NE(unsigned_, "")
        << "every target shows its refusal now: take the level off REFUSALS_STILL_UNSIGNED";
  else
    EXPECT_EQ(unsigned_, "");
}

// Items the check finds left on their scene that are known, "levelNN scene: path (close-up, flag)".
// Each must still be found, so an entry goes once its level is mended.
const std::set<std::string> TAKEN_ITEMS_LEFT_KNOWN = {};

// An item taken up close leaves the scene too: drawn on, it still glows as a pick-up there.
TEST_P(LevelConformance, NoTakenItemStaysDrawnOnItsScene) {
  const auto* pkg = package();
  ASSERT_TRUE(pkg);
  const std::string prefix = levelName(GetParam()) + " ";
  std::vector<std::string> left, gone;
  std::set<std::string> found;
  for (const auto& l : testsupport::takenItemsLeftDrawn(*pkg, level())) {
    found.insert(prefix + l);
    if (!TAKEN_ITEMS_LEFT_KNOWN.count(prefix + l)) left.push_back(l);
  }
  for (const auto& k : TAKEN_ITEMS_LEFT_KNOWN)
    if (k.rfind(prefix, 0) == 0 && !found.count(k)) gone.push_back(k);
  EXPECT_EQ(lines(left), "");
  EXPECT_EQ(lines(gone), "") << "mended: take these out of TAKEN_ITEMS_LEFT_KNOWN";
}

// Panels whose level data gives their buttons no pressed look ("its buttons keep their picture": a
// press shows nothing but the progress): "levelNN view". Each must still press unseen, so an entry
// goes once its level's data gives it a look.
const std::set<std::string> PRESSES_UNSEEN_BY_LEVEL_DATA = {"level08 zoom50", "level13 zoom52",
                                                            "level13 zoom73"};

// Every press a panel takes puts its button on its pressed frame: that frame must draw otherwise
// than the first, or a press, right or wrong, changes nothing on screen and the panel looks dead.
TEST_P(LevelConformance, EveryTapPanelButtonLooksPressedWhenPressed) {
  const int n = GetParam();
  const auto panels = tapPanels();
  if (panels.empty()) GTEST_SKIP() << "the level has no press-in-order panel";
  testsupport::ServedGame g;
  auto* hosted = enteredLevel(g, n);
  ASSERT_TRUE(hosted);
  // Does anything the symbol draws differ between frames a and b?
  auto differs = [](const platform::SymbolDef& s, int a, int b) {
    if (s.frameText != platform::SymbolDef::FrameText::None) return true;
    for (const auto& p : s.placements) {
      if ((p.firstFrame <= a && a <= p.lastFrame) != (p.firstFrame <= b && b <= p.lastFrame)) return true;
      for (const auto& k : p.keyframes)
        if (k.frame == a || k.frame == b) return true;
    }
    return false;
  };
  std::vector<std::string> dead;
  std::set<std::string> unseen;
  for (const auto& [clip, row] : panels) {
    g.app->runtime().dispatch([&, view = row.view] { hosted->timeline().goTo(view); });
    g.app->advanceMs(100);
    ASSERT_EQ(g.level(), hosted) << "the visit of " << row.view << " left the level";
    const std::string key = levelName(n) + " " + row.view;
    if (row.taps->pressedFrame == 1) {
      unseen.insert(key);
      if (!PRESSES_UNSEEN_BY_LEVEL_DATA.count(key))
        dead.push_back(row.view + ": " + clip + " presses onto frame 1, the look its buttons rest on");
      continue;
    }
    for (const auto& b : row.taps->buttons) {
      auto o = hosted->timeline().findQuiet(clip + "." + b);
      auto* c = o ? o->asClip() : nullptr;
      const auto* sym = c ? c->symbol() : nullptr;
      const int pressed = row.taps->pressedFrame;
      if (!sym || c->isPackageButton()) continue;  // a drawn button shows its own press
      if (sym->totalFrames < pressed || !differs(*sym, 1, pressed))
        dead.push_back(row.view + ": " + clip + "." + b + " (" + sym->name + ") looks the same on frame " +
                       std::to_string(pressed));
    }
  }
  EXPECT_TRUE(dead.empty()) << lines(dead);
  for (const auto& key : PRESSES_UNSEEN_BY_LEVEL_DATA)
    if (key.rfind(levelName(n) + " ", 0) == 0 && !unseen.count(key))
      ADD_FAILURE() << key << " shows its presses now: drop it from PRESSES_UNSEEN_BY_LEVEL_DATA";
}

// The items whose picture `o`, or anything shown under it, draws: an `Item` clip (the strip's
// picture of every item, on the item's frame) on its frame, or the icon `Item` places on an
// item's frame (`icons`: icon symbol -> the items it pictures).
void shownItems(const platform::DisplayObject& o, const std::map<std::string, std::set<int>>& icons,
                std::set<int>& out) {
  if (!o.visible() || o.alpha() <= 0) return;
  if (const auto* c = o.asClip(); c && c->symbol()) {
    if (c->symbol()->name == "Item") out.insert(c->currentFrame());
    if (auto it = icons.find(c->symbol()->name); it != icons.end())
      out.insert(it->second.begin(), it->second.end());
  }
  if (const auto* box = o.asContainer())
    for (const auto& child : box->children()) shownItems(*child, icons, out);
}

// An item put into a socket shows there at once, in its own picture, each socket on its own: a
// panel that hides what it took until it is full, or shows a mark that is not the item, reads as
// one that swallowed it. Each socket is filled alone on a fresh visit of its view, as a drop
// fills it.
TEST_P(LevelConformance, EveryFilledSocketShowsItsItemAtOnce) {
  const int n = GetParam();
  const auto& targets = level().views().drops.sockets;
  if (targets.empty()) GTEST_SKIP() << "the level has no socket target";
  testsupport::ServedGame g;
  auto* hosted = enteredLevel(g, n);
  ASSERT_TRUE(hosted);
  const auto* pkg = package();
  ASSERT_TRUE(pkg);
  std::map<std::string, std::set<int>> icons;
  if (const auto* item = pkg->symbol("Item"))
    for (const auto& p : item->placements)
      if (p.kind == platform::PlacementDef::Kind::Symbol)
        for (int f = p.firstFrame; f <= p.lastFrame; ++f) icons[p.symbol].insert(f);
  std::vector<std::string> unseen;
  for (const auto& t : targets) {
    for (const auto& s : t.sockets) {
      g.app->runtime().dispatch([&] {
        auto& tl = hosted->timeline();
        tl.goTo(t.view == "main1" ? "main2" : "main1");
        hosted->sharedobj.set(s.flag);
        tl.goTo(t.view);
        // A drop goes in only while the target waits where its row says: stand it there.
        auto c = std::dynamic_pointer_cast<platform::Clip>(tl.findQuiet(t.target));
        if (c && !t.waitAt.holds(*c)) {
          if (t.waitAt.label.empty()) {
            c->goTo(t.waitAt.frameOn(*c));
          } else {
            c->goTo(t.waitAt.label);
          }
          c->stop();
          hosted->views().drops.showFilledSockets(t.view);
        }
      });
      g.app->advanceMs(100);
      ASSERT_EQ(g.level(), hosted) << "the visit of " << t.view << " left the level";
      auto target = hosted->timeline().findQuiet(t.target);
      auto* box = target ? target->asContainer() : nullptr;
      auto q = box ? box->findQuiet(s.clip) : nullptr;
      const std::string where = t.view + ": " + t.target + "." + s.clip;
      std::set<int> shown;
      if (q && testsupport::smokedetail::shownAll(*q)) shownItems(*q, icons, shown);
      const auto& takes = s.items.empty() ? t.items : s.items;
      if (!q) {
        unseen.push_back(where + " is not drawn on the target's frame " +
                         std::to_string(target && target->asClip() ? target->asClip()->currentFrame() : 0));
      } else if (std::none_of(takes.begin(), takes.end(), [&](int item) { return shown.count(item) > 0; })) {
        unseen.push_back(where + " shows no item it takes once filled");
      }
      g.app->runtime().dispatch([&] { hosted->sharedobj.set(s.flag, false); });
    }
  }
  EXPECT_TRUE(unseen.empty()) << lines(unseen);
}

// Does `o` or anything shown under it paint on the stage?
bool paintsSomething(const platform::DisplayObject& o) {
  if (!o.visible() || o.alpha() <= 0) return false;
  if (!testsupport::smokedetail::paintedBox(o).empty()) return true;
  if (const auto* c = o.asContainer())
    for (const auto& child : c->children())
      if (paintsSomething(*child)) return true;
  return false;
}

// Does anything shown under `o` (not `o`'s own face) paint on the stage?
bool childrenPaint(const platform::DisplayObject& o) {
  const auto* box = o.asContainer();
  if (!box) return false;
  for (const auto& child : box->children())
    if (paintsSomething(*child)) return true;
  return false;
}

// A paper of an item view that opens at a tap shows, before it, that it opens (a fold, a seal, a
// corner to lift): a bare sheet reads as a blank paper, and the code it holds is never found.
TEST_P(LevelConformance, APaperThatOpensAtATapShowsSoBeforeIt) {
  const int n = GetParam();
  std::vector<std::string> opening;
  for (const auto& [clip, row] : level().arms().puzzles.rows())
    if (!row.clickOpen.empty()) opening.push_back(clip);
  std::vector<std::string> itemViews;
  for (const auto& label : level().tableLabelNames())
    if (engine::viewKindOf(label) == engine::ViewKind::Item) itemViews.push_back(label);
  if (opening.empty() || itemViews.empty()) GTEST_SKIP() << "the level has no paper that opens at a tap";
  testsupport::ServedGame g;
  auto* hosted = enteredLevel(g, n);
  ASSERT_TRUE(hosted);
  std::vector<std::string> bare;
  for (const auto& view : itemViews) {
    g.app->runtime().dispatch([&] { hosted->timeline().goTo(view); });
    g.app->advanceMs(100);
    ASSERT_EQ(g.level(), hosted) << "the visit of " << view << " left the level";
    if (hosted->timeline().currentLabel() != view) continue;
    for (const auto& clip : opening) {
      auto o = hosted->timeline().findQuiet(clip);
      auto* c = o ? o->asClip() : nullptr;
      if (!c || !testsupport::smokedetail::shownAll(*c) || c->currentFrame() != 1) continue;
      if (!childrenPaint(*c)) bare.push_back(view + ": " + clip + " is a bare sheet until tapped");
    }
  }
  EXPECT_TRUE(bare.empty()) << lines(bare);
}

// How `o` and everything under it stand: shown or not, how opaque and how veiled, on which frame.
std::string lookOf(const platform::DisplayObject& o) {
  std::string out = o.name() + (o.visible() ? "+" : "-") + std::to_string(int(o.alpha() * 100)) + "~" +
                    std::to_string(int(o.veil() * 100));
  if (const auto* c = o.asClip()) out += "@" + std::to_string(c->currentFrame());
  if (const auto* box = o.asContainer())
    for (const auto& child : box->children()) out += "(" + lookOf(*child) + ")";
  return out;
}

// A panel whose code or presses are refused until its clue is known must look otherwise until
// then than once armed: a refused press on a panel that looks ready reads as a wrong code. It
// stands as opaque meanwhile, and so does its lock's button: faded, the room showed through them,
// their digits dark on the wall behind, and the lock read as broken rather than waiting.
TEST_P(LevelConformance, APanelNotYetArmedLooksSo) {
  const int n = GetParam();
  std::vector<std::pair<std::string, engine::arms::PuzzleClip>> gated;
  for (const auto& [clip, row] : level().arms().puzzles.rows()) {
    if (!engine::arms::armingClue(row).empty() && !row.view.empty()) gated.emplace_back(clip, row);
  }
  if (gated.empty()) GTEST_SKIP() << "the level has no panel armed by a clue";
  testsupport::ServedGame g;
  auto* hosted = enteredLevel(g, n);
  ASSERT_TRUE(hosted);
  auto visit = [&](const std::string& view, const std::string& clue, bool armed) {
    g.app->runtime().dispatch([&] {
      auto& tl = hosted->timeline();
      tl.goTo(view == "main1" ? "main2" : "main1");
      hosted->sharedobj.set(clue, armed);
      tl.goTo(view);
    });
    g.app->advanceMs(200);
  };
  std::vector<std::string> alike, faded;
  // How opaque the panel and its lock's button stand on the stage.
  auto opacity = [&](const std::string& path) {
    double a = 1;
    for (const platform::DisplayObject* o = hosted->timeline().findQuiet(path).get(); o; o = o->parent())
      a *= o->alpha();
    return a;
  };
  for (const auto& [clip, row] : gated) {
    const std::string clue = engine::arms::armingClue(row);
    visit(row.view, clue, false);
    ASSERT_EQ(g.level(), hosted) << "the visit of " << row.view << " left the level";
    auto o = hosted->timeline().findQuiet(clip);
    if (hosted->timeline().currentLabel() != row.view || !o || !testsupport::smokedetail::shownAll(*o))
      continue;
    const std::string unarmed = lookOf(*o);
    std::vector<std::string> parts = {clip};
    if (row.lock && !row.lock->Llockname.empty()) parts.push_back(row.lock->Llockname);
    std::vector<double> waiting;
    for (const auto& p : parts) waiting.push_back(opacity(p));
    visit(row.view, clue, true);
    o = hosted->timeline().findQuiet(clip);
    if (o && lookOf(*o) == unarmed)
      alike.push_back(row.view + ": " + clip + " looks the same before " + clue);
    for (size_t i = 0; i < parts.size(); ++i)
      if (waiting[i] < opacity(parts[i]))
        faded.push_back(row.view + ": " + parts[i] + " stands at " + std::to_string(waiting[i]) + " of " +
                        std::to_string(opacity(parts[i])) + " before " + clue);
    g.app->runtime().dispatch([&] { hosted->sharedobj.set(clue, false); });
  }
  EXPECT_TRUE(alike.empty()) << lines(alike);
  EXPECT_TRUE(faded.empty()) << lines(faded);
}

// A press on the button of a code lock still waiting for its clue says so, on its own close-up, in
// a new game: its sign of what it waits for blinks, and its refusal, which read as a wrong code,
// stays off; a lock that draws no such sign shows its refusal. A press that shows nothing reads
// as a dead button.
TEST_P(LevelConformance, APressOnAWaitingLockSaysItWaits) {
  const int n = GetParam();
  std::vector<std::pair<std::string, engine::arms::PuzzleClip>> waiting;
  for (const auto& [clip, row] : level().arms().puzzles.rows())
    if (row.lock && !row.lock->cluestr.empty() && !row.lock->Llockname.empty() && !row.view.empty())
      waiting.emplace_back(clip, row);
  if (waiting.empty()) GTEST_SKIP() << "the level has no lock waiting for a clue";
  testsupport::ServedGame g;
  auto* hosted = enteredLevel(g, n);
  ASSERT_TRUE(hosted);
  std::vector<std::string> silent;
  for (const auto& [clip, row] : waiting) {
    g.app->runtime().dispatch([&] {
      auto& tl = hosted->timeline();
      tl.goTo(row.view == "main1" ? "main2" : "main1");
      tl.goTo(row.view);
    });
    g.app->advanceMs(300);
    ASSERT_EQ(g.level(), hosted) << "the visit of " << row.view << " left the level";
    auto& tl = hosted->timeline();
    if (tl.currentLabel() != row.view || hosted->sharedobj.flag(row.lock->cluestr) ||
        hosted->sharedobj.flag(row.lock->vstr))
      continue;
    auto button = tl.findQuiet(row.lock->Llockname);
    if (!button || !testsupport::smokedetail::shownAll(*button)) continue;
    auto sign = tl.findQuiet(clip + engine::REFUSED_SIGN);
    auto wait = tl.findQuiet(clip + engine::UNARMED_SIGN);
    const bool waits = wait && testsupport::smokedetail::shownAll(*wait);
    if (!sign && !waits) {
      silent.push_back(row.view + ": " + clip + " draws neither " + clip + engine::UNARMED_SIGN + " nor " +
                       clip + engine::REFUSED_SIGN);
      continue;
    }
    if (!g.app->runScript("tap game1.gameMc." + row.lock->Llockname)) {
      silent.push_back(row.view + ": " + row.lock->Llockname + " cannot be tapped");
      continue;
    }
    g.app->advanceMs(50);
    const std::string press =
        row.view + ": a press on " + row.lock->Llockname + " while " + row.lock->cluestr;
    if (waits) {
      if (!engine::arms::blinking(*wait))
        silent.push_back(press + " is unknown leaves its waiting sign still");
      if (sign && sign->visible()) silent.push_back(press + " is unknown reads as a wrong code");
    } else if (!g.app->runScript("expect game1.gameMc." + clip + engine::REFUSED_SIGN + " seen yes")) {
      // Seen: shown, and its middle covered by nothing drawn over it.
      silent.push_back(press + " is unknown shows no sign in sight");
    }
    g.app->advanceMs(engine::REFUSED_MS + 100);
  }
  EXPECT_TRUE(silent.empty()) << lines(silent);
}

// The numbers shown by the texts under `o` as it stands now, run together.
std::string shownNumber(const platform::DisplayObject& o) {
  std::string out;
  std::vector<const platform::DisplayObject*> todo = {&o};
  while (!todo.empty()) {
    const auto* d = todo.back();
    todo.pop_back();
    if (!d->visible()) continue;
    if (const auto* c = d->asContainer())
      for (const auto& ch : c->children()) todo.push_back(ch.get());
    if (const auto* t = dynamic_cast<const platform::TextField*>(d)) out += t->text();
  }
  return out;
}

// A lock whose wheels run past 9 says on its close-up, under its wheels, the numbers they run
// through, as the wheels themselves show them ("1–11"): a wheel showing 10 read as broken, and a
// code of "10 5 9 11" sent the player looking for wheels of 0 to 9; a lock whose code stays under
// 10 on such wheels had its taps counted for wheels of 1 to 9. The words are seen (nothing drawn
// over their middle). Each lock is met armed on its close-up in a new game, and a lock the level
// arms at a later stage of its clip with that stage's flag set.
TEST_P(LevelConformance, ALockWhoseWheelsRunPast9ShowsTheirRange) {
  const int n = GetParam();
  std::vector<std::pair<std::string, std::string>> visits;  // view, flag set first ("" none)
  for (const auto& [clip, row] : level().arms().puzzles.rows()) {
    if (row.view.empty()) continue;
    if (row.lock)
      visits.emplace_back(row.view, "");
    else if (!row.lock && !row.resumeWhen.empty())
      visits.emplace_back(row.view, row.resumeWhen);
  }
  if (visits.empty()) GTEST_SKIP() << "the level has no lock";
  testsupport::ServedGame g;
  auto* hosted = enteredLevel(g, n);
  ASSERT_TRUE(hosted);
  std::vector<std::string> silent;
  std::set<std::string> met;
  for (const auto& [view, flag] : visits) {
    g.app->runtime().dispatch([&] {
      auto& tl = hosted->timeline();
      tl.goTo(view == "main1" ? "main2" : "main1");
      if (!flag.empty()) hosted->sharedobj.set(flag);
      tl.goTo(view);
    });
    g.app->advanceMs(300);
    ASSERT_EQ(g.level(), hosted) << "the visit of " << view << " left the level";
    auto& tl = hosted->timeline();
    if (tl.currentLabel() != view) continue;
    // The range texts of the view in sight ("a–b"), by what they say.
    std::map<std::string, std::string> ranges;
    static const std::regex range("^\\s*\\d+\u2013\\d+\\s*$");
    for (const auto* o : testsupport::smokedetail::levelObjects(tl)) {
      const auto* t = dynamic_cast<const platform::TextField*>(o);
      if (!t || !std::regex_match(t->text(), range) || !testsupport::smokedetail::shownAll(*o)) continue;
      const platform::SeenCheck c = g.app->runtime().input().findSeen(*o);
      ranges[t->text()] = c.seen ? "" : c.reason;
    }
    for (const auto& e : hosted->arms().locks.entries()) {
      const auto& armed = hosted->arms().locks.armedLocks().at(e.solved);
      auto clip = armed.clip.lock();
      const auto& answer = armed.lock.ansarr;
      if (!clip || !testsupport::smokedetail::shownAll(*clip) || !met.insert(e.solved).second) continue;
      // What its wheels show on the first frame and on the last they reach: a wheel turned by
      // its own press skips its last frame, one turned by a dial's button does not.
      std::string first, last;
      g.app->runtime().dispatch([&] {
        for (int w = 1; w <= armed.lock.num; ++w) {
          auto wheel = std::dynamic_pointer_cast<platform::Clip>(clip->child(armed.lock.Curname + std::to_string(w)));
          if (!wheel) continue;
          const int at = wheel->currentFrame();
          const int reach = wheel->totalFrames() - (armed.lock.dials.empty() ? 1 : 0);
          wheel->goTo(1);
          if (first.empty()) first = shownNumber(*wheel);
          wheel->goTo(reach);
          if (const std::string s = shownNumber(*wheel);
              !s.empty() && (last.empty() || std::atoi(s.c_str()) > std::atoi(last.c_str())))
            last = s;
          wheel->goTo(at);
        }
      });
      // Wheels of signs, or none shown here: met where they show their numbers.
      if (last.empty()) {
        met.erase(e.solved);
        continue;
      }
      if (std::atoi(last.c_str()) <= 9 && *std::max_element(answer.begin(), answer.end()) <= 9) continue;
      const std::string want = first + "\u2013" + last;
      const std::string lock = view + ": " + clip->name() + " (wheels " + first + " to " + last + ")";
      if (auto it = ranges.find(want); it == ranges.end()) {
        std::string others;
        for (const auto& [text, _] : ranges) others += " \"" + text + "\"";
        silent.push_back(lock + " shows no \"" + want + "\"" + (others.empty() ? "" : "; it shows" + others));
      } else if (!it->second.empty()) {
        silent.push_back(lock + ": its \"" + want + "\" is out of sight: " + it->second);
      }
    }
    if (!flag.empty()) g.app->runtime().dispatch([&] { hosted->sharedobj.set(flag, false); });
  }
  for (const auto& [clip, row] : level().arms().puzzles.rows())
    if (!row.view.empty() && row.lock &&
        *std::max_element(row.lock->ansarr.begin(), row.lock->ansarr.end()) > 9 && !met.count(row.lock->vstr))
      silent.push_back(row.view + ": " + clip + " was never met armed on its close-up");
  EXPECT_TRUE(silent.empty()) << lines(silent);
}

// A `<spot>_spent` seal says the spot's business is done, and the engine shows it while the spot is
// hidden. Nothing is done in a new game, so no scene shows one then: a seal there marks a spot the
// scene hides until something wakes it, which reads as done before it was used, and whatever it
// says stays after it is.
TEST_P(LevelConformance, NoSceneOfANewGameShowsASpentSeal) {
  const int n = GetParam();
  std::vector<std::string> scenes;
  for (const auto& [label, row] : level().views().rows())
    if (row.kind == engine::ViewKind::Scene) scenes.push_back(label);
  testsupport::ServedGame g;
  auto* hosted = enteredLevel(g, n);
  ASSERT_TRUE(hosted);
  static const std::string SPENT = "_spent";
  std::vector<std::string> shown;
  for (const auto& label : scenes) {
    g.app->runtime().dispatch([&] { hosted->timeline().goTo(label); });
    g.app->advanceMs(200);
    ASSERT_EQ(g.level(), hosted) << "the visit of " << label << " left the level";
    if (hosted->timeline().currentLabel() != label) continue;
    for (const auto& c : hosted->timeline().children()) {
      const std::string& name = c->name();
      if (name.size() > SPENT.size() && name.compare(name.size() - SPENT.size(), SPENT.size(), SPENT) == 0 &&
          testsupport::smokedetail::shownAll(*c))
        shown.push_back(label + ": " + name);
    }
  }
  EXPECT_TRUE(shown.empty()) << lines(shown);
}

// A board asleep until its clue shows its start alone, inert: it must say what wakes it on its
// `<clip>_unarmed` sign while it sleeps, or it reads as a board whose controls are missing. The
// levels whose sleeping boards say nothing yet must each still have one.
const std::set<int> SLEEPERS_STILL_SILENT = {};

TEST_P(LevelConformance, ASleepingBoardSaysWhatWakesIt) {
  const int n = GetParam();
  std::vector<engine::arms::SkippablePuzzle> asleep;
  for (const auto& [k, p] : level().arms().skip.puzzles())
    if (!p.dormantUntil.empty()) asleep.push_back(p);
  if (asleep.empty()) GTEST_SKIP() << "the level has no board that sleeps until a clue";
  testsupport::ServedGame g;
  auto* hosted = enteredLevel(g, n);
  ASSERT_TRUE(hosted);
  std::vector<std::string> silent;
  for (const auto& p : asleep) {
    g.app->runtime().dispatch([&] {
      auto& tl = hosted->timeline();
      tl.goTo(p.view == "main1" ? "main2" : "main1");
      hosted->sharedobj.set(p.dormantUntil, false);
      hosted->sharedobj.set(p.solved, false);
      tl.goTo(p.view);
    });
    g.app->advanceMs(200);
    ASSERT_EQ(g.level(), hosted) << "the visit of " << p.view << " left the level";
    if (hosted->timeline().currentLabel() != p.view) continue;
    auto sign = hosted->timeline().findQuiet(p.clip + engine::UNARMED_SIGN);
    if (!sign || !testsupport::smokedetail::shownAll(*sign))
      silent.push_back(p.view + ": " + p.clip + " sleeps until " + p.dormantUntil + " and says nothing");
  }
  if (SLEEPERS_STILL_SILENT.count(n))
    EXPECT_FALSE(silent.empty())
        << "every sleeping board says what wakes it now: take the level off SLEEPERS_STILL_SILENT";
  else
    EXPECT_TRUE(silent.empty()) << lines(silent);
}

// A lock or press panel that says where its code is while it waits for its clue keeps saying it
// once the clue is seen, until it opens (`<clip>_where`): its waiting sign goes with the wait, and a
// player who saw the clue and forgot it met a lock that said nothing. The levels that word their
// waiting signs themselves and keep nothing yet must each still have one such lock.
const std::set<int> LOCKS_STILL_UNSAID = {13, 23};
// Locks whose wait is a way of several steps the level words itself (a box to open, an item to set
// and press, an item to drag onto another, clues in two rooms), with no plain word yet of where the
// code then is.
const std::set<std::pair<int, std::string>> WAYS_WORDED_BY_THE_LEVEL = {
    {1, "puz35"},  {4, "puz5"},    {4, "puz17"},   {4, "puz29"}, {6, "puz53"},
    {10, "puzz15"}, {10, "puzz34"}, {15, "puzz29"}, {21, "puzz40"}, {25, "puz9"}, {25, "puz14"}};

TEST_P(LevelConformance, AnArmedLockKeepsSayingWhereItsCodeIs) {
  const int n = GetParam();
  std::vector<std::pair<std::string, engine::arms::PuzzleClip>> waiting;
  for (const auto& [clip, row] : level().arms().puzzles.rows())
    if ((row.lock || row.taps) && !row.view.empty() && !engine::arms::armingClue(row).empty() &&
        !WAYS_WORDED_BY_THE_LEVEL.count({n, clip}))
      waiting.emplace_back(clip, row);
  if (waiting.empty()) GTEST_SKIP() << "the level has no lock that waits for its clue";
  testsupport::ServedGame g;
  auto* hosted = enteredLevel(g, n);
  ASSERT_TRUE(hosted);
  std::vector<std::string> silent;
  for (const auto& [clip, row] : waiting) {
    const std::string clue = engine::arms::armingClue(row);
    auto visit = [&](bool known) {
      g.app->runtime().dispatch([&, known] {
        auto& tl = hosted->timeline();
        tl.goTo(row.view == "main1" ? "main2" : "main1");
        hosted->sharedobj.set(clue, known);
        hosted->sharedobj.set(row.solved, false);
        tl.goTo(row.view);
      });
      g.app->advanceMs(300);
    };
    visit(false);
    ASSERT_EQ(g.level(), hosted) << "the visit of " << row.view << " left the level";
    auto& tl = hosted->timeline();
    if (tl.currentLabel() != row.view) continue;
    auto sign = tl.findQuiet(clip + engine::UNARMED_SIGN);
    // Only a lock whose waiting sign is in sight says anything to keep.
    if (!sign || !testsupport::smokedetail::shownAll(*sign)) continue;
    visit(true);
    auto where = hosted->timeline().findQuiet(clip + engine::WHERE_SIGN);
    if (!where || !testsupport::smokedetail::shownAll(*where))
      silent.push_back(row.view + ": " + clip + " says nothing of its code once " + clue + " is known");
  }
  if (LOCKS_STILL_UNSAID.count(n))
    EXPECT_FALSE(silent.empty()) << "every armed lock says where its code is now: take the level off LOCKS_STILL_UNSAID";
  else
    EXPECT_TRUE(silent.empty()) << lines(silent);
}

// A trap that has caught the player shows its life panel; its skip then passes the trap, and the
// panel that said "try again" must go with it rather than stay over a trap already crossed.
TEST_P(LevelConformance, ATrapSkippedAfterACatchLeavesNoLifePanel) {
  const int n = GetParam();
  std::vector<engine::arms::TrapLives> traps;
  for (const auto& [key, t] : level().arms().traps.all())
    if (t.hasSkip && !t.view.empty()) traps.push_back(t);
  if (traps.empty()) GTEST_SKIP() << "the level has no trap with a skip";
  testsupport::ServedGame g;
  auto* hosted = enteredLevel(g, n);
  ASSERT_TRUE(hosted);
  std::vector<std::string> stays;
  for (const auto& t : traps) {
    if (hosted->timeline().currentLabel() == t.view) {
      g.app->runtime().dispatch([&] { hosted->timeline().goTo(t.view == "main1" ? "main2" : "main1"); });
      g.app->advanceMs(100);
    }
    g.app->runtime().dispatch([&] {
      hosted->sharedobj.setCount(t.failures, t.skipFrom);
      if (!t.passed.empty()) hosted->sharedobj.set(t.passed, false);
      hosted->timeline().goTo(t.view);
    });
    g.app->advanceMs(500);
    ASSERT_EQ(g.level(), hosted) << "the visit of " << t.view << " left the level";
    ASSERT_EQ(hosted->timeline().currentLabel(), t.view) << "the trap's scene moved on by itself";
    // Caught: the trap's own failure routine shows the panel.
    g.app->runtime().dispatch([&] { hosted->arms().traps.fail(t.failures, false); });
    auto panel = hosted->timeline().findQuiet(t.panel);
    ASSERT_TRUE(panel) << t.view << ": no life panel " << t.panel;
    ASSERT_TRUE(testsupport::smokedetail::shownAll(*panel)) << t.view << ": the catch shows no panel";
    ASSERT_TRUE(g.app->runScript("tap game1.gameMc." + t.skipButton + "\nsettle"));
    g.app->advanceMs(500);
    ASSERT_EQ(g.level(), hosted) << "the skip of " << t.view << " left the level";
    if (auto after = hosted->timeline().findQuiet(t.panel);
        after && testsupport::smokedetail::shownAll(*after))
      stays.push_back(t.view + ": " + t.panel + " still shown on " + hosted->timeline().currentLabel());
  }
  EXPECT_TRUE(stays.empty()) << lines(stays);
}

// Fails each of a level's `lacking` ("levelNN.clip": what) that `known`, the list `listName` of the
// ones known still to lack it, does not name, and each entry of that list for `level` that no
// longer lacks it (it then `nowDoes`), so the list shrinks as the levels are mended.
void failUnlessKnown(const std::map<std::string, std::string>& lacking,
                     const std::map<std::string, std::string>& known, const std::string& level,
                     const std::string& nowDoes, const std::string& listName) {
  for (const auto& [name, what] : lacking)
    if (!known.count(name)) ADD_FAILURE() << name << ": " << what;
  for (const auto& [name, _] : known)
    if (name.rfind(level + ".", 0) == 0 && !lacking.count(name))
      ADD_FAILURE() << name << " " << nowDoes << ": drop it from " << listName;
}

// Boards that show their goal in place rather than on a plate, "levelNN.clip" with what the check
// finds: drag boards whose every place is marked with the piece it takes (level 9's slots with the
// pieces' numbers, level 13's with their colours), their pieces no children of the clip's symbol
// the plate could copy. Each must still lack a plate, so an entry goes once one is drawn.
const std::map<std::string, std::string> GOALS_IN_PLACE = {
    {"level09.puzz62", "cells"},
    {"level13.puz65", "cells"},
};

// Every board the skip panel rigs shows its goal on its close-up before it is solved: a plate
// `goal` placed on the close-up's frame, or on the frame its clue toggle shows once pressed (the
// frame it stands on where the toggle takes no press). The plate draws the board's own pieces,
// piece i (`g<i>`) of the symbol of the board's cell i on the frame of the board's solved state, so
// a plate drawn by hand or left behind a changed board fails; and each piece, with its signs, is
// at least 14 px on the stage. Boards whose goal is a rule (no place's frame given) are left out.
TEST_P(LevelConformance, EveryBoardShowsItsGoalBeforeItIsSolved) {
  const auto* pkg = package();
  ASSERT_TRUE(pkg);
  constexpr double READABLE = 14;
  std::map<std::string, std::string> lacking;
  for (const auto& label : level().tableLabelNames()) {
    const auto* p = level().arms().skip.puzzleOnView(label);
    if (!p || !p->board) continue;
    const std::string name = levelName(GetParam()) + "." + p->clip;
    auto rig = p->board(controller());
    if (!rig.board) continue;
    const auto goal = rig.board->goal();
    if (std::all_of(goal.begin(), goal.end(), [](int f) { return f == 0; })) continue;
    const std::string cells = rig.view ? rig.view->style().cells : p->cells;
    // The timeline's frame of the close-up, and what stands on it.
    const platform::SymbolDef* timeline = nullptr;
    int frame = 0;
    for (const auto& [_, s] : pkg->symbols)
      if (auto it = s.labels.find(p->view); it != s.labels.end()) timeline = &s, frame = it->second;
    ASSERT_TRUE(timeline) << name << ": no symbol has the label " << p->view;
    auto on = [](const platform::SymbolDef& s, const std::string& n, int f) -> const platform::PlacementDef* {
      for (const auto& q : s.placements)
        if (q.name == n && q.firstFrame <= f && f <= q.lastFrame && q.visible) return &q;
      return nullptr;
    };
    const auto* clip = on(*timeline, p->clip, frame);
    const auto* boardSym = clip ? pkg->symbol(clip->symbol) : nullptr;
    if (!boardSym) {
      lacking[name] = "no clip " + p->clip + " on " + p->view;
      continue;
    }
    double scale = 1;
    const platform::PlacementDef* plate = on(*timeline, "goal", frame);
    if (plate) {
      scale = std::min(plate->scaleX, plate->scaleY);
    } else if (const auto* toggle = p->clueToggle ? on(*timeline, p->toggleName, frame) : nullptr) {
      if (const auto* t = pkg->symbol(toggle->symbol)) {
        const int shown = p->toggleArmed ? 2 : std::max(1, p->toggleFrame);
        plate = on(*t, "goal", shown);
        if (plate) scale = std::min(toggle->scaleX, toggle->scaleY) * std::min(plate->scaleX, plate->scaleY);
      }
    }
    if (!plate || !pkg->symbol(plate->symbol)) {
      lacking[name] = "shows no goal on " + p->view;
      continue;
    }
    const auto& drawn = *pkg->symbol(plate->symbol);
    std::string wrong;
    for (size_t i = 0; i < goal.size(); ++i) {
      if (goal[i] == 0) continue;
      const std::string k = std::to_string(i + 1);
      // A board whose places are named by several prefixes names each place's clip itself.
      const std::string place = rig.view ? rig.view->cellName(int(i) + 1) : cells + k;
      const auto* cell = on(*boardSym, place, 1);
      const auto* piece = on(drawn, "g" + k, 1);
      if (!cell || !piece) {
        wrong += " " + (cell ? "g" + k + " missing" : place + " is not drawn by " + boardSym->name);
        continue;
      }
      if (piece->symbol != cell->symbol)
        wrong += " g" + k + " is a " + piece->symbol + ", not a " + cell->symbol;
      if (piece->startFrame.value_or(1) != goal[i])
        wrong += " g" + k + " shows frame " + std::to_string(piece->startFrame.value_or(1)) + ", not " +
                 std::to_string(goal[i]);
      const auto* sym = pkg->symbol(piece->symbol);
      const double k2 = scale * std::min(piece->scaleX, piece->scaleY);
      if (sym && sym->art && std::min(sym->art->w, sym->art->h) * k2 < READABLE - 0.5)
        wrong += " g" + k + " is " + std::to_string(int(std::min(sym->art->w, sym->art->h) * k2)) + " px";
      if (sym)
        for (const auto& t : sym->placements)
          if (t.kind == platform::PlacementDef::Kind::Text && !t.text.text.empty() &&
              t.text.size * k2 < READABLE - 0.5) {
            wrong += " g" + k + "'s sign is " + std::to_string(int(t.text.size * k2)) + " px";
            break;
          }
    }
    if (!wrong.empty()) lacking[name] = "its goal on " + p->view + ":" + wrong;
  }
  failUnlessKnown(lacking, GOALS_IN_PLACE, levelName(GetParam()), "shows its goal on a plate now",
                  "GOALS_IN_PLACE");
}

// ---- Each press-in-order panel's order is drawn where its player can find it.

// The presses of a panel as its clues write them: the number of each button pressed, one after
// another ("q1q2q2q4" -> "1224"); "" where a button's name carries no number.
std::string pressOrder(const engine::arms::TapSequence& t) {
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  std::vector<std::string> presses = t.names;
  if (t.compare == engine::arms::TapCompare::LastCharacter) {
    // Names joined: each a run of other signs, then its number.
    presses.clear();
    for (size_t at = 0; at < t.strs.size();) {
      size_t end = at;
      while (end < t.strs.size() && !digit(t.strs[end])) ++end;
      while (end < t.strs.size() && digit(t.strs[end])) ++end;
      presses.push_back(t.strs.substr(at, end - at));
      at = end;
    }
  }
  std::string out;
  for (const auto& p : presses) {
    size_t k = p.size();
    while (k > 0 && digit(p[k - 1])) --k;
    if (k == 0 || k == p.size()) return "";
    out += p.substr(k);
  }
  return out;
}

// A drawing's reading as an order: its signs without the spaces and dots that set them apart, a
// run written as its count ("3\u00d74", readable_code's) spelt out, and nothing but the numbers
// and the marks of a part ('.' or '-' for a sign another piece gives).
std::string orderReading(const std::string& text) {
  static const std::string TIMES = "\u00D7";
  std::string spelt;
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, TIMES.size(), TIMES) == 0) {
      size_t j = i + TIMES.size();
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      // The run's sign is the number just before the mark.
      size_t k = spelt.size();
      while (k > 0 && std::isdigit(static_cast<unsigned char>(spelt[k - 1]))) --k;
      const std::string sign = spelt.substr(k);
      const int count =
          j > i + TIMES.size() ? std::stoi(text.substr(i + TIMES.size(), j - i - TIMES.size())) : 0;
      if (sign.empty() || count < 1) return "";
      for (int c = 1; c < count; ++c) spelt += " " + sign;
      i = j;
      continue;
    }
    spelt += text[i++];
  }
  std::string out;
  for (char c : testsupport::withoutSpaces(spelt))
    if (std::isdigit(static_cast<unsigned char>(c)) || testsupport::openSign(c)) out += c;
  return out;
}

// Every reading drawn under `s` (its texts, a button's caption, what a drawing `shows=`, each
// alone, as a player reads them one by one): on frame `frame` of `s` (0: any frame), and on any
// frame of what it places, as a paper or a lid shows its clue once opened. Shown placements only,
// whose signs are at least 8 px at `scale`; `skip` names placements of `s` left out.
void readingsUnder(const platform::PackageDef& pkg, const platform::SymbolDef& s, int frame, double scale,
                   const std::set<std::string>& skip, std::vector<std::string>& out, int depth = 0) {
  for (const auto& p : s.placements) {
    if (!p.visible || (frame > 0 && (p.firstFrame > frame || p.lastFrame < frame))) continue;
    if (!p.name.empty() && skip.count(p.name)) continue;
    const double k = scale * std::min(std::abs(p.scaleX), std::abs(p.scaleY));
    if (!p.shows.empty()) {
      out.push_back(orderReading(p.shows));
    } else if (p.kind == platform::PlacementDef::Kind::Text ||
               p.kind == platform::PlacementDef::Kind::Button) {
      if (p.text.size * k >= 8) out.push_back(orderReading(p.text.text));
    } else if (const auto* inner = pkg.symbol(p.symbol); inner && depth < 8) {
      readingsUnder(pkg, *inner, 0, k, {}, out, depth + 1);
    }
  }
}

// The views where what sets `flag` stands: a view entered, a clip solved, ended or tapped open, a
// gate opened, a board solved, a drop or a socket set made; a view that sets it once other flags are
// set stands for the views of those. A clip the tables tie to no view is "@" and its name.
std::set<std::string> viewsSetting(const engine::Agamecontainer& level, const std::string& flag,
                                   int depth = 0) {
  std::set<std::string> out;
  if (flag.empty() || depth > 2) return out;
  for (const auto& [label, row] : level.views().rows())
    for (const auto& s : row.sets) {
      if (s.flag != flag) continue;
      out.insert(label);
      for (size_t at = 0; at < s.when.size();) {
        const size_t end = std::min(s.when.find_first_of("&|", at), s.when.size());
        std::string part = s.when.substr(at, end - at);
        part.erase(0, part.find_first_not_of("!( "));
        part.erase(part.find_last_not_of(") ") + 1);
        for (const auto& v : viewsSetting(level, part, depth + 1)) out.insert(v);
        at = end + 1;
      }
    }
  // A clip that names no view of its own (an item view's paper) stands for the views that place it.
  for (const auto& [clip, p] : level.arms().puzzles.rows())
    if (p.solved == flag || p.finish.sets == flag || p.clickOpen == flag)
      out.insert(p.view.empty() ? "@" + clip : p.view);
  for (const auto& [clip, g] : level.arms().puzzles.gates())
    if (g.gate == flag) out.insert(g.view);
  for (const auto& [k, p] : level.arms().skip.puzzles())
    if (p.solved == flag) out.insert(p.view);
  for (const auto& d : level.views().drops.rules)
    if (d.flag == flag) out.insert(d.view);
  for (const auto& t : level.views().drops.sockets)
    if (t.solvedFlag == flag) out.insert(t.view);
  out.erase("");
  return out;
}

// The views whose mere visit sets one of `clues`, by clue: a level's own code may set a clue flag as
// its view is entered, which no table says. Each view is visited once from the level's start, the
// clues put back before it.
std::map<std::string, std::set<std::string>> cluesSetOnEntry(int n, const engine::Agamecontainer& tables,
                                                             const std::set<std::string>& clues) {
  std::map<std::string, std::set<std::string>> out;
  testsupport::ServedGame g;
  EXPECT_TRUE(g.app->bootResult());
  if (!g.enterLevel(n)) {
    ADD_FAILURE() << "level " << n << " did not start";
    return out;
  }
  auto* hosted = g.level();
  for (const auto& label : tables.tableLabelNames()) {
    const auto kind = engine::viewKindOf(label);
    if (label == app::leavingLabel(n) || (kind != engine::ViewKind::Zoom && kind != engine::ViewKind::Item))
      continue;
    g.app->runtime().dispatch([&] {
      for (const auto& c : clues) hosted->sharedobj.set(c, false);
      hosted->timeline().goTo(label);
    });
    g.app->advanceMs(100);
    if (g.level() != hosted) {
      ADD_FAILURE() << "the visit of " << label << " left the level";
      break;
    }
    for (const auto& c : clues)
      if (hosted->sharedobj.flag(c)) out[c].insert(label);
  }
  return out;
}

// Press-in-order panels whose order this check does not find, "levelNN.clip", with where it is
// drawn instead (in a form the package does not record, or on a view nothing ties to the panel) or
// that it is drawn nowhere yet. Each must still go unfound, so an entry goes once its level records
// or draws the order where the check looks.
const std::map<std::string, std::string> ORDERS_UNFOUND = {
    {"level02.puz5", "on the note's second page, whose turning sets its clue in the level's own code"},
    {"level05.puz26", "as lit stones in zoom25's chest, recorded by no shows="},
    {"level05.puz39", "as each stone's turn in zoom38's chest, recorded by no shows="},
    {"level05.puz49", "as each stone's turn in zoom48's chest, recorded by no shows="},
    {"level05.puz51", "as lit stones, press by press, on item view 4's paper, recorded by no shows="},
    {"level08.puz58", "carved on zoom66, which no table ties to the clue-less panel"},
    {"level10.puzz34", "as dark dots on item view 3's scroll, recorded by no shows="},
    {"level10.puzz47", "as dark dots on item view 5's scroll, recorded by no shows="},
};

// Every press-in-order panel draws its order where a player who knows only the screen finds it: on
// its own close-up (beside the panel, whose own stones and their numbers are left out), on a plate
// its room's wall bears for it (`code<N>`), on a view
// whose visit (as the tables say, or as it sets the flag when entered), clip, drop or board sets its
// clue flag, or on its hint's card; as a text or a drawing
// that `shows=` it, whole or in parts that give every press between them, each press the number of
// its button. A place that merely draws the same numbers for another lock or panel is not tied to
// this one and does not count.
TEST_P(LevelConformance, EveryTapPanelDrawsItsOrder) {
  const auto* pkg = package();
  ASSERT_TRUE(pkg);
  const auto panels = tapPanels();
  if (panels.empty()) GTEST_SKIP() << "the level has no press-in-order panel";
  // The timeline's frame of each label, and the hint panel's symbol.
  const platform::SymbolDef* timeline = nullptr;
  const platform::SymbolDef* hintPics = nullptr;
  for (const auto& [_, s] : pkg->symbols) {
    if (!timeline && s.labels.count(panels.front().second.view)) timeline = &s;
    for (const auto& p : s.placements)
      if (p.name == "mcHintContainer" && !hintPics) hintPics = pkg->symbol(p.symbol);
  }
  ASSERT_TRUE(timeline) << "no symbol has the label " << panels.front().second.view;
  std::set<std::string> clues;
  for (const auto& [clip, row] : panels)
    if (!row.taps->clue.empty()) clues.insert(row.taps->clue);
  const auto onEntry = clues.empty() ? std::map<std::string, std::set<std::string>>{}
                                     : cluesSetOnEntry(GetParam(), level(), clues);
  std::map<std::string, std::string> lacking;
  for (const auto& [clip, row] : panels) {
    const std::string name = levelName(GetParam()) + "." + clip;
    const std::string order = pressOrder(*row.taps);
    if (order.empty()) {
      lacking[name] = "its buttons carry no numbers to draw its order in";
      continue;
    }
    std::vector<std::string> readings;
    auto readView = [&](const std::string& view, const std::set<std::string>& skip) {
      if (auto it = timeline->labels.find(view); it != timeline->labels.end())
        readingsUnder(*pkg, *timeline, it->second, 1, skip, readings);
    };
    readView(row.view, {clip, row.taps->progress});
    // A plate on the wall of the panel's own room named after it (`code<N>` for zoom<N>), where a
    // room draws a code no clue view gives.
    if (auto v = level().views().rows().find(row.view); v != level().views().rows().end())
      if (auto at = timeline->labels.find(v->second.back); at != timeline->labels.end())
        for (const auto& p : timeline->placements)
          if (p.visible && p.name == "code" + row.view.substr(4) && p.firstFrame <= at->second &&
              at->second <= p.lastFrame)
            if (const auto* plate = pkg->symbol(p.symbol))
              readingsUnder(*pkg, *plate, 1, std::min(std::abs(p.scaleX), std::abs(p.scaleY)), {}, readings);
    auto setters = viewsSetting(level(), row.taps->clue);
    if (auto it = onEntry.find(row.taps->clue); it != onEntry.end())
      setters.insert(it->second.begin(), it->second.end());
    for (const auto& v : setters) {
      if (v == row.view) continue;
      if (v[0] != '@') {
        readView(v, {});
        continue;
      }
      for (const auto& [label, frame] : timeline->labels)
        for (const auto& p : timeline->placements)
          if (p.name == v.substr(1) && p.firstFrame <= frame && frame <= p.lastFrame) {
            readView(label, {});
            break;
          }
    }
    std::set<std::string> hints;
    if (!row.hint.empty()) hints.insert(row.hint);
    if (auto v = level().views().rows().find(row.view); v != level().views().rows().end())
      for (const auto& h : v->second.hints) hints.insert(h.path);
    for (const auto& h : hints) {
      static const std::string HINT = "mcHint_";
      if (!hintPics || h.rfind(HINT, 0) != 0) continue;
      const int frame = std::atoi(h.c_str() + HINT.size());
      if (frame > 0) readingsUnder(*pkg, *hintPics, frame, 1, {}, readings);
    }
    const std::set<std::string> seen(readings.begin(), readings.end());
    if (!testsupport::givenBy(seen, order))
      lacking[name] = "draws its order " + order + " nowhere tied to it (" + row.view + ", clue '" +
                      row.taps->clue + "')";
  }
  failUnlessKnown(lacking, ORDERS_UNFOUND, levelName(GetParam()), "is found now", "ORDERS_UNFOUND");
}

INSTANTIATE_TEST_SUITE_P(ControllerTable, LevelConformance, ::testing::ValuesIn(realLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return levelName(info.param); });

// The record's families match whole names only (tests/support/record_families.h).
TEST(RecordFamilies, MatchWholeNamesOnly) {
  const testsupport::KeyFamily taken{"obj", testsupport::record_detail::nums({{1, 40}}), "_taken"};
  for (const char* k : {"obj1_taken", "obj40_taken"}) EXPECT_TRUE(taken.holds(k)) << k;
  for (const char* k :
       {"obj_taken1", "obj41_taken", "obj01_taken", "obj_taken", "obj1_takenx", "xobj1_taken"})
    EXPECT_FALSE(taken.holds(k)) << k;
  const testsupport::KeyFamily liver{"liver1", {}, ""};
  EXPECT_TRUE(liver.holds("liver1"));
  EXPECT_FALSE(liver.holds("liver12"));
}

// A panel's order and a drawing's reading compare as its clues write them.
TEST(TapPanelOrders, ReadAsTheirCluesWriteThem) {
  engine::arms::TapSequence byChars;
  byChars.strs = "q1q2q10q2";
  EXPECT_EQ(pressOrder(byChars), "12102");
  engine::arms::TapSequence byNames;
  byNames.compare = engine::arms::TapCompare::WholeNames;
  byNames.names = {"b3", "b1", "b1"};
  EXPECT_EQ(pressOrder(byNames), "311");
  byNames.names = {"b3", "red"};
  EXPECT_EQ(pressOrder(byNames), "") << "a button without a number has no order to draw";
  const std::pair<const char*, const char*> readings[] = {
      {"1 2 2 1", "1221"},
      {"1\u00d74 \u00b7 2 2", "111122"},
      {"1 1 1 \u00b7 2 2 \u00b7 3\u00d74 \u00b7 4", "1112233334"},
      {"2 \u00b7 10 \u00b7 3", "2103"},
      {"4 3 - -", "43--"},
      {"..12", "..12"},
      {"\u2192", ""},
      {"\u00d73", ""},
  };
  for (const auto& [text, want] : readings) EXPECT_EQ(orderReading(text), want) << text;
}

// The filter of the smoke test: a missing child of the level's art counts, the application's
// panels and the other subsystems do not.
TEST(LevelArtFilter, CountsTheLevelsArtOnly) {
  struct Case {
    const char* line;
    bool counts;
  } cases[] = {
      {"find: no puz9.q5 under root.game1.gameMc", true},
      {"level02: zoom7 has no puz7", true},
      {"level14: main3 has no door", true},
      {"sliding tiles: neighbour table is not symmetric", true},
      {"sound: no sound creak in package Cryptwork7", true},
      {"instantiate: root.game1.gameMc.zoom3 names unknown symbol Lid", true},
      {"move: no label english in root.game1.gameMc.infoMsg.yes", false},
      {"find: no txt under root.game1.gameMc.mcGamePlayUiContainer.gamePlayUI", false},
      {"find: no closeBtn under root.updatePop", false},
      {"sound: no sound click in package app", false},
      {"levelmap: something", false},
      {"http: http://127.0.0.1:1/time failed", false},
  };
  for (const auto& c : cases) EXPECT_EQ(testsupport::aboutLevelArt(c.line), c.counts) << c.line;
}

}  // namespace
}  // namespace conformance
