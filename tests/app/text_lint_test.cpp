// Every text on the screens of the contact sheets, of the shell and of each level in each
// language, set as it is drawn: none under the least size, past its box or its plate, off the
// stage, cut or covered in part; each target is visited once and every screen checked in all 17
// languages. What is not mended yet is listed in text_lint_known.txt; each
// entry there must still be found, so that the list only shrinks.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/testkit/contact_sheets.h"
#include "fields/languages.h"
#include "support/served_game.h"

namespace {

// One line of the known list: "TARGET LANGUAGE PATH PROBLEM...", the problem matching a finding's
// beginning.
struct Known {
  std::string target, language, path, problem;
  int line = 0;
};

std::vector<Known> knownProblems() {
  std::vector<Known> out;
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/tests/app/text_lint_known.txt");
  std::string text;
  for (int n = 1; std::getline(in, text); ++n) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream s(text);
    Known k;
    k.line = n;
    s >> k.target >> k.language >> k.path;
    std::getline(s >> std::ws, k.problem);
    out.push_back(k);
  }
  return out;
}

// "shell" or a level number: one visit, every screen checked in each of the 17 languages.
class TextLint : public testing::TestWithParam<std::string> {};

TEST_P(TextLint, EveryTextReadsInEveryLanguage) {
  const std::string& target = GetParam();
  testsupport::ServedGame g;
  std::string why;
  auto request = app::parseContactSheetTarget(target, why);
  ASSERT_TRUE(request) << why;
  request->everyLanguage = true;
  std::ostringstream log;
  std::vector<app::TextFinding> found;
  const app::Outcome o = app::checkContactSheetTexts(g.app->session(), *request, log, found);
  EXPECT_TRUE(o) << o.message << "\n" << log.str();

  std::vector<Known> known;
  for (const Known& k : knownProblems())
    if (k.target == target) known.push_back(k);
  std::set<int> seen;  // lines of the known list found again
  // One report for each language, text and problem, with the first screen it is met on.
  std::map<std::tuple<int, std::string, std::string>, const app::TextFinding*> fresh;
  for (const app::TextFinding& f : found) {
    const std::string key(shell::LANGUAGE_KEYS[size_t(f.language - 1)]);
    bool listed = false;
    for (const Known& k : known)
      if (k.language == key && k.path == f.problem.path && f.problem.problem.rfind(k.problem, 0) == 0) {
        seen.insert(k.line);
        listed = true;
      }
    if (!listed) fresh.try_emplace({f.language, f.problem.path, f.problem.problem}, &f);
  }
  for (const auto& [at, f] : fresh)
    ADD_FAILURE() << target << " " << shell::LANGUAGE_KEYS[size_t(f->language - 1)] << " " << f->problem.path
                  << " " << f->problem.problem << "  (\"" << f->problem.text << "\", on " << f->screen << ")";
  for (const Known& k : known)
    EXPECT_TRUE(seen.count(k.line)) << "text_lint_known.txt:" << k.line << " is no longer found: " << k.path
                                    << " " << k.problem;
}

std::vector<std::string> targets() {
  std::vector<std::string> out{"shell"};
  for (int n = 1; n <= 25; ++n) out.push_back(std::to_string(n));
  return out;
}

std::string targetName(const testing::TestParamInfo<std::string>& info) {
  return info.param == "shell" ? info.param
                               : "level" + std::string(info.param.size() < 2 ? "0" : "") + info.param;
}

INSTANTIATE_TEST_SUITE_P(Sheets, TextLint, testing::ValuesIn(targets()), targetName);

// The language switched in place shows on each screen what a visit played in that language shows:
// the same texts on the same screens. Levels with stories, subtitles, language rows and a voice in
// English only.
TEST(TextLintLanguages, SwitchedInPlaceShowsWhatAVisitInTheLanguageShows) {
  const std::pair<const char*, int> cases[] = {{"6", 2}, {"13", 8}, {"25", 2}};  // arabic, japanese
  for (const auto& [level, language] : cases) {
    auto texts = [&](bool everyLanguage) {
      testsupport::ServedGame g;
      std::string why;
      auto request = app::parseContactSheetTarget(level, why);
      request->language = everyLanguage ? 1 : language;
      request->everyLanguage = everyLanguage;
      std::ostringstream log;
      std::vector<app::TextFinding> found, shown;
      const app::Outcome o = app::checkContactSheetTexts(g.app->session(), *request, log, found, &shown);
      EXPECT_TRUE(o) << o.message << "\n" << log.str();
      std::multiset<std::tuple<std::string, std::string, std::string>> out;
      // The daily gift's countdown follows the wall clock, which moves on between the two plays.
      for (const auto& t : shown)
        if (t.language == language && t.problem.path.find(".GiftTimer.") == std::string::npos)
          out.insert({t.screen, t.problem.path, t.problem.text});
      return out;
    };
    const auto visited = texts(false), switched = texts(true);
    EXPECT_FALSE(visited.empty());
    EXPECT_TRUE(visited == switched) << "level " << level << " in "
                                     << shell::LANGUAGE_KEYS[size_t(language - 1)] << ": " << visited.size()
                                     << " texts on a visit, " << switched.size() << " switched in place";
    if (visited != switched) {
      int told = 0;
      for (const auto& t : visited)
        if (!switched.count(t) && told++ < 8)
          ADD_FAILURE() << "only on the visit: " << std::get<0>(t) << " " << std::get<1>(t) << " \""
                        << std::get<2>(t) << "\"";
      for (const auto& t : switched)
        if (!visited.count(t) && told++ < 16)
          ADD_FAILURE() << "only switched in place: " << std::get<0>(t) << " " << std::get<1>(t) << " \""
                        << std::get<2>(t) << "\"";
    }
  }
}

}  // namespace
