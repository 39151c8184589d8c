// Every text on the screens of the contact sheets, of the shell and of each level in each
// language, set as it is drawn: none under the least size, past its box or its plate, off the
// stage, cut or covered in part. What is not mended yet is listed in text_lint_known.txt; each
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

using Case = std::tuple<std::string, int>;  // "shell" or a level number, and a picker position

class TextLint : public testing::TestWithParam<Case> {};

TEST_P(TextLint, EveryTextReads) {
  const auto& [target, language] = GetParam();
  const std::string key(shell::LANGUAGE_KEYS[size_t(language - 1)]);
  testsupport::ServedGame g;
  std::string why;
  auto request = app::parseContactSheetTarget(target, why);
  ASSERT_TRUE(request) << why;
  request->language = language;
  std::ostringstream log;
  std::vector<app::TextFinding> found;
  const app::Outcome o = app::checkContactSheetTexts(g.app->session(), *request, log, found);
  EXPECT_TRUE(o) << o.message << "\n" << log.str();

  std::vector<Known> known;
  for (const Known& k : knownProblems())
    if (k.target == target && k.language == key) known.push_back(k);
  std::set<int> seen;  // lines of the known list found again
  // One report for each text and problem, with the first screen it is met on.
  std::map<std::pair<std::string, std::string>, const app::TextFinding*> fresh;
  for (const app::TextFinding& f : found) {
    bool listed = false;
    for (const Known& k : known)
      if (k.path == f.problem.path && f.problem.problem.rfind(k.problem, 0) == 0) {
        seen.insert(k.line);
        listed = true;
      }
    if (!listed) fresh.try_emplace({f.problem.path, f.problem.problem}, &f);
  }
  for (const auto& [at, f] : fresh)
    ADD_FAILURE() << target << " " << key << " " << f->problem.path << " " << f->problem.problem << "  (\""
                  << f->problem.text << "\", on " << f->screen << ")";
  for (const Known& k : known)
    EXPECT_TRUE(seen.count(k.line)) << "text_lint_known.txt:" << k.line << " is no longer found: " << k.path
                                    << " " << k.problem;
}

std::vector<Case> cases() {
  std::vector<Case> out;
  std::vector<std::string> targets{"shell"};
  for (int n = 1; n <= 25; ++n) targets.push_back(std::to_string(n));
  for (const std::string& t : targets)
    for (int lang = 1; lang <= int(shell::LANGUAGE_KEYS.size()); ++lang) out.emplace_back(t, lang);
  return out;
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
  const auto& [target, language] = info.param;
  return (target == "shell" ? target : "level" + std::string(target.size() < 2 ? "0" : "") + target) + "_" +
         std::string(shell::LANGUAGE_KEYS[size_t(language - 1)]);
}

INSTANTIATE_TEST_SUITE_P(Sheets, TextLint, testing::ValuesIn(cases()), caseName);

}  // namespace
