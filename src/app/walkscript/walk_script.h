#pragma once
// Walkthrough text read into commands (the language in docs/walkthrough.md), apart from the
// interpreter that plays them (app::Walkthrough): reading a script needs nothing of the game, so
// the fuzzer of the reader links this alone.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace app {

// Result of a step: ok, or the reason it failed.
struct Outcome {
  bool ok = true;
  std::string message;
  static Outcome success() { return {}; }
  static Outcome failure(std::string why) { return {false, std::move(why)}; }
  explicit operator bool() const { return ok; }
};

namespace walkscript {

inline constexpr int MAX_REPEAT = 10000;

struct Token {
  std::string text;
  bool quoted = false;
};
struct Command {
  std::string file;
  int line = 0;
  std::string source;  // the line as written, for messages
  int repeat = 1;
  std::string verb;
  std::vector<Token> args;
  std::vector<Command> body, elseBody;  // `if` blocks
};
struct Script {
  std::string name, baseDir;
  std::vector<Command> commands;
};

// Reads the whole of `text` (named `name` in messages) into `out`; includes are not read. What can
// be told from the text alone (an unknown command, a wrong shape, a bad frame range) fails here.
Outcome parse(const std::string& text, const std::string& name, Script& out);

bool parseInt(const std::string& s, int64_t& out);
bool parseDouble(const std::string& s, double& out);

// A frame number, or a range A..B of numbers or labels. Both ends written as numbers can be
// ordered without the clip; labels only with it.
struct FrameSpec {
  bool range = false;
  int64_t frame = 0;
  std::string from, to;
};
Outcome parseFrameSpec(const std::string& spec, FrameSpec& out);

bool hasParameter(const std::string& s);
// A parameter's value read as yes or no.
bool truthy(const std::string& v);

}  // namespace walkscript
}  // namespace app
