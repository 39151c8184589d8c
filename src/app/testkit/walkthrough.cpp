/*
 * Plays walkthrough scripts against a Session. Text is parsed whole, then its commands run in
 * order: runCommand fills in parameters, handles `if` and `include` by running further blocks, and
 * passes other verbs to runOnce, once per repeat. The first failure stops the play and travels up,
 * gaining the file and line of the command and of the includes around it. Parameters live in
 * params_, shared by included files and kept between runs.
 */
#include "app/testkit/walkthrough.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace app {

namespace fs = std::filesystem;

using walkscript::FrameSpec;
using walkscript::parseDouble;
using walkscript::parseFrameSpec;
using walkscript::parseInt;
using walkscript::truthy;

Outcome Walkthrough::parse(const std::string& text, const std::string& name, Script& out) const {
  return walkscript::parse(text, name, out);
}

// One pass from left to right: with L set to "game1", "${L}.a" becomes "game1.a". Inserted values
// are not scanned again, so a "${" inside a value stays as text, as does a "$" without a brace. An
// unset parameter is a failure, not an empty string.
Outcome Walkthrough::substitute(const Token& t, std::string& out) const {
  out.clear();
  const std::string& s = t.text;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '{') {
      size_t close = s.find('}', i + 2);
      if (close == std::string::npos) return Outcome::failure("unclosed ${ in '" + s + "'");
      std::string n = s.substr(i + 2, close - i - 2);
      auto it = params_.find(n);
      if (it == params_.end()) return Outcome::failure("parameter '" + n + "' is not set");
      out += it->second;
      i = close;
      continue;
    }
    out += s[i];
  }
  return Outcome::success();
}

// Takes a bare parameter name, alone or with an operator and a value. An unset parameter reads as
// empty here instead of failing, so a "not equal to yes" test holds when it was never set.
bool Walkthrough::condition(const std::vector<std::string>& a) const {
  auto it = params_.find(a[0]);
  std::string v = it == params_.end() ? "" : it->second;
  if (a.size() == 1) return truthy(v);
  return a[1] == "=" ? v == a[2] : v != a[2];
}

Outcome Walkthrough::runFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Outcome::failure("cannot read script " + path);
  std::stringstream ss;
  ss << in.rdbuf();
  fs::path p(path);
  return runText(ss.str(), path, p.has_parent_path() ? p.parent_path().string() : ".");
}

Outcome Walkthrough::runText(const std::string& text, const std::string& name, const std::string& baseDir) {
  // A session that is already up is kept as it stands, so successive runs continue the same game.
  if (!session_.booted())
    if (Outcome o = session_.boot(); !o) return Outcome::failure(name + ": " + o.message);
  Script s;
  if (Outcome o = parse(text, name, s); !o) return o;
  s.baseDir = baseDir;
  return runScript(s, 0);
}

Outcome Walkthrough::runScript(const Script& script, int depth) {
  return runBlock(script.commands, script.baseDir, depth);
}

Outcome Walkthrough::runBlock(const std::vector<Command>& block, const std::string& baseDir, int depth) {
  for (const Command& c : block)
    if (Outcome o = runCommand(c, baseDir, depth); !o) return o;
  return Outcome::success();
}

Outcome Walkthrough::runCommand(const Command& c, const std::string& baseDir, int depth) {
  auto located = [&](const std::string& why) {
    return Outcome::failure(c.file + ":" + std::to_string(c.line) + ": " + c.source + ": " + why);
  };
  // Filled in when the command is reached, so an earlier `set` counts, and once for all its
  // repeats.
  std::vector<std::string> a(c.args.size());
  for (size_t i = 0; i < c.args.size(); ++i)
    if (Outcome o = substitute(c.args[i], a[i]); !o) return located(o.message);
  // A tap repeated 3 times adds 1; an include repeated 3 times of a file with 5 plain commands
  // adds 1 + 3 * 5 = 16.
  ++linesRun_;
  // Only the chosen branch is run and has its parameters filled in, so the other may name ones
  // that are not set. The depth stays as it is, since only includes nest files.
  if (c.verb == "if") return runBlock(condition(a) ? c.body : c.elseBody, baseDir, depth);
  if (c.verb == "include") {
    // The outermost script has depth 0, so a file at depth 16 still runs but can't include
    // another.
    if (depth + 1 > MAX_INCLUDE_DEPTH) return located("includes nested too deeply");
    fs::path p(a[0]);
    if (p.is_relative()) p = fs::path(baseDir) / p;
    // The canonical form gives "a.txt" and "sub/../a.txt" one key, so a cycle is caught however
    // the path is spelled.
    std::string key = fs::weakly_canonical(p).string();
    if (std::find(includeStack_.begin(), includeStack_.end(), key) != includeStack_.end())
      return located("includes itself");
    std::ifstream in(p, std::ios::binary);
    if (!in) return located("cannot read " + p.string());
    std::stringstream ss;
    ss << in.rdbuf();
    Script inner;
    // The parse message is passed on without located(), which would put the including command in
    // front of it.
    if (Outcome o = parse(ss.str(), p.string(), inner); !o)
      return Outcome::failure(o.message + " (included from " + c.file + ":" + std::to_string(c.line) + ")");
    inner.baseDir = p.has_parent_path() ? p.parent_path().string() : ".";
    // Pushed after the last early return above and popped before the result is looked at, so a
    // failed run leaves no entry behind to block a later include.
    includeStack_.push_back(key);
    Outcome result = Outcome::success();
    // Parsed once and run per repeat; parameters inside are filled in anew each time, so a `set`
    // in one pass shows in the next.
    for (int r = 0; r < c.repeat && result; ++r) result = runScript(inner, depth + 1);
    includeStack_.pop_back();
    if (!result)
      return Outcome::failure(result.message + " (included from " + c.file + ":" + std::to_string(c.line) +
                              ")");
    return result;
  }
  for (int r = 0; r < c.repeat; ++r) {
    Outcome o = runOnce(c, a);
    // A player who closes the window the script plays in ends the play there.
    if (o && session_.screenClosed()) o = Outcome::failure("the window was closed");
    if (!o) return located(c.repeat > 1 ? "(repeat " + std::to_string(r + 1) + ") " + o.message : o.message);
    // `if` and `include` returned above, so a listener gets a flat list of the commands that
    // really ran, such as "tap game1.a" for "tap ${L}.a".
    if (onPlayed && c.verb != "expect" && c.verb != "screenshot" && c.verb != "set" && c.verb != "default") {
      std::string line = c.verb;
      for (size_t i = 0; i < a.size(); ++i) line += c.args[i].quoted ? " \"" + a[i] + "\"" : " " + a[i];
      onPlayed(line);
    }
  }
  return Outcome::success();
}

// Builds a check that can be called repeatedly. It copies the path and the spec's values, but
// keeps `this` and the `hopeless` pointer, so both must outlive it.
std::function<Outcome()> Walkthrough::frameCheck(const std::string& path, const std::string& spec,
                                                 Outcome& parsed, Outcome* hopeless) const {
  FrameSpec f;
  if (parsed = parseFrameSpec(spec, f); !parsed) return {};
  if (!f.range)
    return [this, path, n = f.frame] {
      // The parsed number is 64-bit; capping it keeps a huge one from wrapping round to a valid
      // frame.
      return session_.expectFrame(path, int(std::min<int64_t>(n, INT32_MAX)));
    };
  return [this, path, from = f.from, to = f.to, hopeless] {
    int a = 0, b = 0;
    bool isClip = false;
    // The range is resolved on each call, because the clip may appear between two polls of a wait.
    if (Outcome r = session_.frameRange(path, from, to, a, b, isClip); !r) {
      // A clip that is there and cannot give the range will not give it later; a missing one may come.
      if (isClip && hopeless) *hopeless = r;
      return r;
    }
    return session_.expectFrameBetween(path, from, to);
  };
}

// Plays a command once with its parameters filled in. Arguments are indexed by position without
// checking their number, so they must already have the shape their verb needs.
Outcome Walkthrough::runOnce(const Command& c, const std::vector<std::string>& a) {
  const std::string& v = c.verb;
  auto number = [&](const std::string& s, int64_t& n) { return parseInt(s, n) && n >= 0; };
  int64_t n = 0;
  if (v == "wait" || v == "frames") {
    if (!number(a[0], n))
      return Outcome::failure("'" + a[0] + "' is not a whole number of " + (v == "wait" ? "ms" : "frames"));
    if (v == "wait")
      session_.advanceMs(n);
    else
      session_.frames(int(std::min<int64_t>(n, 1 << 30)));
    return Outcome::success();
  }
  if (v == "tap") return session_.tap(a[0]);
  if (v == "press") return session_.press(a[0]);
  if (v == "release") return session_.release(a[0]);
  // a[1] is the word between the two paths, as in "drag X to Y".
  if (v == "drag") return session_.drag(a[0], a[2]);
  if (v == "back") {
    session_.back();
    return Outcome::success();
  }
  if (v == "deactivate") {
    session_.deactivate();
    return Outcome::success();
  }
  if (v == "activate") {
    session_.activate();
    return Outcome::success();
  }
  if (v == "settle") {
    Outcome settled = session_.settle();
    return settled ? session_.expectPaintingsKept() : settled;
  }
  if (v == "screenshot") return session_.screenshot(a[0]);
  if (v == "set") {
    params_[a[0]] = a[1];
    return Outcome::success();
  }
  if (v == "default") {
    // Keeps a value that is already set, so one given before the run wins over the script's
    // default; `set` overwrites.
    params_.try_emplace(a[0], a[1]);
    return Outcome::success();
  }
  if (v == "scroll") {
    double f = 0;
    if (!parseDouble(a[0], f)) return Outcome::failure("'" + a[0] + "' is not a number");
    return session_.scroll(f);
  }
  if (v == "expect") {
    if (a.size() == 2) {
      if (a[0].rfind("item:", 0) != 0) return Outcome::failure("present and absent take an item:F path");
      return session_.expectItem(a[0].substr(5), a[1] == "present");
    }
    // Tests the raw token, not the filled-in text: a quoted "strip", or a parameter that expands
    // to it, is still taken as a path.
    if (c.args[0].text == "strip" && !c.args[0].quoted && a[1] == "count") {
      if (!number(a[2], n)) return Outcome::failure("'" + a[2] + "' is not a whole number");
      return session_.expectStripCount(int(std::min<int64_t>(n, INT32_MAX)));
    }
    if (c.args[0].text == "save" && !c.args[0].quoted) {
      // An unquoted `absent` asks for no such key; "absent" in quotes is a string value.
      if (a.size() == 4 && a[3] == "absent" && !c.args[3].quoted)
        return session_.expectSaveAbsent(a[1], a[2]);
      if (a.size() == 4) return session_.expectSave(a[1], a[2], a[3]);
      if (a.size() == 3 && a[2] == "empty" && !c.args[2].quoted) return session_.expectSaveEmpty(a[1]);
      if (a.size() == 3 && a[2] == "missing" && !c.args[2].quoted) return session_.expectSaveMissing(a[1]);
    }
    const std::string& what = a[1];
    if (what == "label") return session_.expectLabel(a[0], a[2]);
    if (what == "frame") {
      Outcome parsed = Outcome::success();
      auto check = frameCheck(a[0], a[2], parsed);
      // When the spec did not parse, the function is empty and calling it would throw.
      return parsed ? check() : parsed;
    }
    if (what == "visible") {
      if (a[2] != "yes" && a[2] != "no") return Outcome::failure("visible takes yes or no");
      return session_.expectVisible(a[0], a[2] == "yes");
    }
    if (what == "seen") {
      if (a[2] != "yes" && a[2] != "no") return Outcome::failure("seen takes yes or no");
      return session_.expectSeen(a[0], a[2] == "yes");
    }
    if (what == "blinking") {
      if (a[2] != "yes" && a[2] != "no") return Outcome::failure("blinking takes yes or no");
      return session_.expectBlinking(a[0], a[2] == "yes");
    }
    if (what == "tappable") {
      if (a[2] != "yes" && a[2] != "no") return Outcome::failure("tappable takes yes or no");
      return session_.expectTappable(a[0], a[2] == "yes");
    }
    return session_.expectText(a[0], a[2]);
  }
  if (v == "wait-until") {
    int64_t within = 0;
    if (!number(a[4], within)) return Outcome::failure("'" + a[4] + "' is not a whole number of ms");
    std::function<Outcome()> check;
    Outcome hopeless = Outcome::success();
    if (a[1] == "label") {
      check = [&] { return session_.expectLabel(a[0], a[2]); };
    } else {
      Outcome parsed = Outcome::success();
      check = frameCheck(a[0], a[2], parsed, &hopeless);
      if (!parsed) return parsed;
    }
    // check() has to come first, as it is what sets `hopeless`. The wait ends on success or once
    // the range can never hold, so a true result counts as success only while `hopeless` is still
    // a success.
    if (session_.advanceUntil([&] { return check() || !hopeless; }, within) && hopeless)
      return Outcome::success();
    if (!hopeless) return hopeless;
    // The check runs once more to say how things stand at the end of the wait.
    return Outcome::failure("still not so after " + std::to_string(within) + " ms: " + check().message);
  }
  return Outcome::failure("unknown command '" + v + "'");
}

}  // namespace app
