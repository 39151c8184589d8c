// velloran-solve: prints the shortest solution of a level's board as walkthrough lines.
//   velloran-solve --list                 the boards it knows
//   velloran-solve NAME                   the solution on standard output
//   velloran-solve NAME --write DIR       writes the board's include under DIR (tests/walkthroughs)
//   velloran-solve ... --states N --seconds S   search bounds (default: the board's own)
//   velloran-solve ... --any [--weight W]       any solution, found best first
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "solve_board/board_catalog.h"

// Reads all options first, then looks up the board, solves it, and prints or writes the include
// text. Exit status is 2 for a bad command line, an unknown board or a board with no include to
// write, and 1 when the search finds nothing or the write fails. Messages go to standard error, so
// standard output holds just the solution or the list.
int main(int argc, char** argv) {
  std::string name, writeDir;
  // Empty unless given, so the board's own bounds stay in force; options may come before the name,
  // when no board is known yet.
  std::optional<size_t> states;
  std::optional<long> seconds, weight;
  bool any = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Advances the loop's own `i`, so the value is not read again as an argument: in "--write out
    // NAME", "out" is consumed here and the loop goes on at NAME.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << a << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    auto number = [&]() -> long {
      std::string v = value();
      char* end = nullptr;
      long n = std::strtol(v.c_str(), &end, 10);
      // The whole text must be a number above zero: "20s" stops at the 's' and is refused, as are
      // "0" and "-5".
      if (v.empty() || *end != '\0' || n <= 0) {
        std::cerr << a << " needs a positive number, not '" << v << "'\n";
        std::exit(2);
      }
      return n;
    };
    if (a == "--list") {
      for (const auto& b : levels::boardCatalog())
        std::cout << b.name << (b.include.empty() ? "" : "  -> " + b.include) << "\n";
      return 0;
    } else if (a == "--write") {
      writeDir = value();
    } else if (a == "--states") {
      states = size_t(number());
    } else if (a == "--seconds") {
      seconds = number();
    } else if (a == "--any") {
      any = true;
    } else if (a == "--weight") {
      weight = number();
    } else if (!a.empty() && a[0] != '-' && name.empty()) {
      // Just the first bare word is the name; a second one falls through to the usage message.
      name = a;
    } else {
      std::cerr << "usage: velloran-solve --list | NAME [--write DIR] [--states N] [--seconds S] [--any "
                   "[--weight W]]\n";
      return 2;
    }
  }
  const auto* board = levels::catalogBoard(name);
  if (!board) {
    std::cerr << "velloran-solve: no board named '" << name << "' (see --list)\n";
    return 2;
  }
  // A copy, as the catalog's entry is const.
  auto limits = board->limits;
  if (states) limits.maxStates = *states;
  if (seconds) limits.maxTime = std::chrono::seconds(*seconds);
  if (any) limits.shortest = false;
  if (weight) limits.weight = int(*weight);
  auto s = board->solve(limits);
  if (!s.found) {
    std::cerr << "velloran-solve: " << name << ": " << s.why << " after " << s.states << " arrangements\n";
    return 1;
  }
  const std::string text = levels::solutionInclude(*board, s);
  if (writeDir.empty()) {
    std::cout << text;
    return 0;
  }
  if (board->include.empty()) {
    std::cerr << "velloran-solve: " << name << " has no include file\n";
    return 2;
  }
  // The stream creates no directories, so a missing one ends in the error below; an existing
  // include is replaced whole.
  auto path = std::filesystem::path(writeDir) / board->include;
  std::ofstream out(path, std::ios::trunc);
  out << text;
  if (!out) {
    std::cerr << "velloran-solve: cannot write " << path << "\n";
    return 1;
  }
  std::cerr << "wrote " << path << " (" << s.moves() << " moves)\n";
  return 0;
}
