/*
 * Turns script text into a tree of commands, one line at a time. Each line is cut into tokens and
 * stripped of an optional repeat count; it then opens, switches or closes an if block, or is
 * checked against a table of argument shapes and appended to the innermost open list. A stack of
 * list pointers carries the nesting, and the first problem ends the parse with a message giving
 * the script name and line. The number, range and parameter readers keep no state.
 */
#include "app/walkscript/walk_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace app::walkscript {

namespace {

// Argument shapes, checked when a script is parsed. Words in `keywords` must appear literally at
// those positions; an empty keyword is a free argument.
struct Shape {
  // Its length is the exact argument count, so an empty list means the verb takes no arguments.
  std::vector<std::string> keywords;
};

const std::map<std::string, std::vector<Shape>>& grammar() {
  static const std::map<std::string, std::vector<Shape>> g = {
      {"wait", {{{""}}}},
      {"frames", {{{""}}}},
      {"tap", {{{""}}}},
      {"press", {{{""}}}},
      {"release", {{{""}}}},
      {"drag", {{{"", "to", ""}}}},
      {"back", {{{}}}},
      {"deactivate", {{{}}}},
      {"activate", {{{}}}},
      {"expect",
       {{{"save", "", "", ""}},
        {{"save", "", "empty"}},
        {{"save", "", "missing"}},
        {{"strip", "count", ""}},
        {{"", "label", ""}},
        {{"", "frame", ""}},
        {{"", "visible", ""}},
        {{"", "seen", ""}},
        {{"", "tappable", ""}},
        {{"", "blinking", ""}},
        {{"", "present"}},
        {{"", "absent"}},
        {{"", "text", ""}}}},
      {"wait-until", {{{"", "label", "", "within", ""}}, {{"", "frame", "", "within", ""}}}},
      {"scroll", {{{""}}}},
      {"settle", {{{}}}},
      {"screenshot", {{{""}}}},
      {"include", {{{""}}}},
      {"set", {{{"", ""}}}},
      {"default", {{{"", ""}}}},
  };
  return g;
}

// Quoted arguments arrive here as empty words, so they fill a free position but never pass for a
// keyword: drag a "to" b is refused.
bool matches(const Shape& s, const std::vector<std::string>& words) {
  if (s.keywords.size() != words.size()) return false;
  for (size_t i = 0; i < words.size(); ++i)
    if (!s.keywords[i].empty() && s.keywords[i] != words[i]) return false;
  return true;
}

// A verb missing from this table takes no arguments, so the verb alone is its whole usage line.
std::string usageOf(const std::string& verb) {
  static const std::map<std::string, std::string> u = {
      {"wait", "wait MS"},
      {"frames", "frames N"},
      {"tap", "tap PATH"},
      {"press", "press PATH"},
      {"release", "release PATH"},
      {"drag", "drag PATH to PATH"},
      {"expect",
       "expect PATH label NAME | expect PATH frame N|A..B | expect PATH visible yes|no | "
       "expect PATH seen yes|no | expect PATH tappable yes|no | expect PATH text \"T\" | "
       "expect item:F present|absent | "
       "expect strip count N | expect save FILE KEY VALUE|absent | expect save FILE empty|missing"},
      {"wait-until", "wait-until PATH label NAME within MS | wait-until PATH frame N|A..B within MS"},
      {"scroll", "scroll FRACTION"},
      {"screenshot", "screenshot FILE"},
      {"include", "include FILE"},
      {"set", "set NAME VALUE"},
      {"default", "default NAME VALUE"},
  };
  auto it = u.find(verb);
  return it == u.end() ? verb : it->second;
}

// The cast keeps isalnum defined for bytes above 127, which may be negative as char.
bool validName(const std::string& n) {
  return !n.empty() &&
         std::all_of(n.begin(), n.end(), [](char c) { return std::isalnum((unsigned char)c) || c == '_'; });
}

}  // namespace

// The whole string must be one decimal number: "-5" passes, while "", "+5", " 5" and "12a" fail. A
// false result does not mean out is untouched, since "12a" has already stored 12.
bool parseInt(const std::string& s, int64_t& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool parseDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  std::istringstream in(s);
  in >> out;
  // The stream is tested before peek, because peeking once the end has been reached sets the fail
  // bit. Anything after the number, even a blank, is refused.
  return in && in.peek() == EOF && std::isfinite(out);
}

// range is set to true for a range but never back to false, so out must be a fresh FrameSpec.
Outcome parseFrameSpec(const std::string& spec, FrameSpec& out) {
  // Split at the first "..": "3..7" gives from "3" and to "7", while "..7", "3.." and "1..2..3"
  // are refused.
  if (size_t dots = spec.find(".."); dots != std::string::npos) {
    out.range = true;
    out.from = spec.substr(0, dots);
    out.to = spec.substr(dots + 2);
    if (out.from.empty() || out.to.empty() || out.to.find("..") != std::string::npos)
      return Outcome::failure("'" + spec + "' is not a frame range A..B");
    int64_t a = 0, b = 0;
    // The order is judged only when both ends are numbers: "5..3" fails, "5..5" passes, and
    // "start..3" is left for whoever has the clip.
    if (parseInt(out.from, a) && parseInt(out.to, b) && a >= 0 && b >= 0 && a > b)
      return Outcome::failure("frame range " + spec + " runs backwards");
    return Outcome::success();
  }
  // A label is accepted only as the end of a range; standing alone it fails here.
  if (!parseInt(spec, out.frame) || out.frame < 0)
    return Outcome::failure("'" + spec + "' is not a frame number");
  return Outcome::success();
}

bool hasParameter(const std::string& s) {
  return s.find("${") != std::string::npos;
}

// The comparison is exact and case-sensitive, so "No" or "00" reads as yes.
bool truthy(const std::string& v) {
  return !v.empty() && v != "0" && v != "no" && v != "false";
}

// Commands are appended to out, so pass an empty Script. After a failure, out still holds the
// commands read before the bad line.
Outcome parse(const std::string& text, const std::string& name, Script& out) {
  out.name = name;
  // stack.back() is the list that takes the next command, and there is one entry more than there
  // are open ifs. The pointers stay good because nothing is added to a list while an if inside it
  // is open, so the vector holding that if cannot reallocate.
  std::vector<std::vector<Command>*> stack{&out.commands};
  std::vector<Command*> openIfs;
  std::vector<bool> inElse;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  // lineNo is captured by reference, so the message names the line current at the moment of
  // failure.
  auto fail = [&](const std::string& why) {
    return Outcome::failure(name + ":" + std::to_string(lineNo) + ": " + why);
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // getline removes only the newline; this drops the carriage return of text with Windows line
    // ends.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < raw.size()) {
      if (std::isspace((unsigned char)raw[i])) {
        ++i;
        continue;
      }
      // A comment starts only where a token could start: a#b is one token, while a #b is the token
      // a and a comment.
      if (raw[i] == '#') break;
      Token t;
      if (raw[i] == '"') {
        t.quoted = true;
        ++i;
        bool closed = false;
        while (i < raw.size()) {
          char c = raw[i++];
          if (c == '"') {
            closed = true;
            break;
          }
          // Only n has a special meaning after a backslash; any other character stands for itself,
          // which is how a quote or a backslash is written inside quoted text.
          if (c == '\\' && i < raw.size()) {
            char e = raw[i++];
            t.text += e == 'n' ? '\n' : e;
            continue;
          }
          t.text += c;
        }
        if (!closed) return fail("unterminated quoted text");
      } else {
        while (i < raw.size() && !std::isspace((unsigned char)raw[i])) t.text += raw[i++];
      }
      tokens.push_back(std::move(t));
    }
    if (tokens.empty()) continue;

    Command c;
    c.file = name;
    c.line = lineNo;
    // At least one token exists, so a character other than blank or tab is certain to be found.
    size_t first = raw.find_first_not_of(" \t");
    c.source = raw.substr(first);
    size_t at = 0;
    const std::string& head = tokens[0].text;
    // "3x tap a" gives repeat 3 and the verb tap. A lone "x" is too short to be a count, and "0x"
    // is refused by the range test, as are digits too many for an int64_t.
    if (!tokens[0].quoted && head.size() > 1 && head.back() == 'x' &&
        std::all_of(head.begin(), head.end() - 1, [](char ch) { return std::isdigit((unsigned char)ch); })) {
      int64_t n = 0;
      if (!parseInt(head.substr(0, head.size() - 1), n) || n < 1 || n > MAX_REPEAT)
        return fail("repeat count must be 1.." + std::to_string(MAX_REPEAT));
      c.repeat = int(n);
      at = 1;
      if (tokens.size() == 1) return fail("repeat count without a command");
    }
    c.verb = tokens[at].text;
    c.args.assign(tokens.begin() + at + 1, tokens.end());
    std::vector<std::string> words;
    for (auto& t : c.args) words.push_back(t.quoted ? "" : t.text);

    if (c.verb == "if") {
      if (c.repeat != 1) return fail("an if block cannot be repeated");
      bool ok = (words.size() == 1) || (words.size() == 3 && (words[1] == "=" || words[1] == "!="));
      if (!ok) return fail("usage: if NAME | if NAME = VALUE | if NAME != VALUE");
      if (!validName(c.args[0].text)) return fail("bad parameter name '" + c.args[0].text + "'");
      // The address is taken after the push, since the command inside the list is the one whose
      // body must be filled.
      stack.back()->push_back(std::move(c));
      Command* opened = &stack.back()->back();
      openIfs.push_back(opened);
      inElse.push_back(false);
      stack.push_back(&opened->body);
      continue;
    }
    if (c.verb == "else" || c.verb == "end") {
      if (openIfs.empty()) return fail("'" + c.verb + "' without 'if'");
      if (!c.args.empty() || c.repeat != 1) return fail("'" + c.verb + "' takes nothing else on its line");
      // Both words close the list now being filled; else then opens the other list of the same if,
      // while end returns to the list around it.
      stack.pop_back();
      if (c.verb == "else") {
        if (inElse.back()) return fail("second 'else' in one 'if'");
        inElse.back() = true;
        stack.push_back(&openIfs.back()->elseBody);
      } else {
        openIfs.pop_back();
        inElse.pop_back();
      }
      continue;
    }
    auto g = grammar().find(c.verb);
    if (g == grammar().end()) return fail("unknown command '" + c.verb + "'");
    bool ok =
        std::any_of(g->second.begin(), g->second.end(), [&](const Shape& s) { return matches(s, words); });
    if (!ok) return fail("usage: " + usageOf(c.verb));
    if ((c.verb == "set" || c.verb == "default") && !validName(c.args[0].text))
      return fail("bad parameter name '" + c.args[0].text + "'");
    // What can be told from the text alone fails here, not after a wait; arguments with parameters
    // are checked when they run.
    const bool saveForm = c.verb == "expect" && words[0] == "save";
    // The save form is left out because its second word is a file name, and a file called frame
    // would otherwise have its next argument read as a frame number.
    if ((c.verb == "expect" || c.verb == "wait-until") && !saveForm && words.size() >= 3 &&
        words[1] == "frame" && !hasParameter(c.args[2].text)) {
      FrameSpec spec;
      if (Outcome o = parseFrameSpec(c.args[2].text, spec); !o) return fail(o.message);
    }
    // With two words the grammar leaves only present and absent, so the count alone identifies the
    // form. rfind from position 0 tests for the prefix.
    if (c.verb == "expect" && words.size() == 2 && !hasParameter(c.args[0].text) &&
        c.args[0].text.rfind("item:", 0) != 0)
      return fail("present and absent take an item:F path");
    stack.back()->push_back(std::move(c));
  }
  if (!openIfs.empty()) {
    // The message points at the innermost unclosed if rather than at the last line of the text.
    lineNo = openIfs.back()->line;
    return fail("'if' without 'end'");
  }
  return Outcome::success();
}

}  // namespace app::walkscript
