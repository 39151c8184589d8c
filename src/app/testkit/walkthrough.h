#pragma once
// The walkthrough script interpreter (language in docs/walkthrough.md). A script is parsed in full
// before it runs, so a typo late in a file fails at once; included files are parsed when reached.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/testkit/session.h"
#include "app/walkscript/walk_script.h"

namespace app {

class Walkthrough {
 public:
  static constexpr int MAX_INCLUDE_DEPTH = 16;
  static constexpr int MAX_REPEAT = walkscript::MAX_REPEAT;

  explicit Walkthrough(Session& session) : session_(session) {}

  // Parameters seen as ${NAME}; set before running (the command line's --param NAME=VALUE).
  void setParam(const std::string& name, const std::string& value) { params_[name] = value; }
  const std::map<std::string, std::string>& params() const { return params_; }

  // Runs a script file; relative includes resolve against the including file's folder.
  Outcome runFile(const std::string& path);
  // Runs script text; `name` is used in messages, `baseDir` resolves includes.
  Outcome runText(const std::string& text, const std::string& name = "<script>",
                  const std::string& baseDir = ".");

  // Parses script text without running it (the fuzzer's entry); includes are not read.
  Outcome parseOnly(const std::string& text) const {
    Script script;
    return parse(text, "<script>", script);
  }

  // Told each command that played (once per repeat) as a line that plays it again, parameters
  // filled in; checks, screenshots and parameter lines are not told.
  std::function<void(const std::string& line)> onPlayed;

  // Lines executed so far (repeats count once per run), for progress reports.
  int linesRun() const { return linesRun_; }

 private:
  using Token = walkscript::Token;
  using Command = walkscript::Command;
  using Script = walkscript::Script;

  Outcome parse(const std::string& text, const std::string& name, Script& out) const;
  Outcome runScript(const Script& script, int depth);
  Outcome runBlock(const std::vector<Command>& block, const std::string& baseDir, int depth);
  Outcome runCommand(const Command& c, const std::string& baseDir, int depth);
  Outcome runOnce(const Command& c, const std::vector<std::string>& a);
  // The check of `frame SPEC` on `path`: a frame number, or a range A..B whose ends are frame
  // numbers or labels. `parsed` fails (and the check is empty) when SPEC is neither. When the clip
  // shows that the range can never hold (an end it has no label for, a backwards range), the
  // check also sets `hopeless`, so a wait ends at once.
  std::function<Outcome()> frameCheck(const std::string& path, const std::string& spec, Outcome& parsed,
                                      Outcome* hopeless = nullptr) const;
  Outcome substitute(const Token& t, std::string& out) const;
  bool condition(const std::vector<std::string>& a) const;

  Session& session_;
  std::map<std::string, std::string> params_;
  std::vector<std::string> includeStack_;
  int linesRun_ = 0;
};

}  // namespace app
