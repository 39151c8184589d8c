// The velloran program; what it shows comes from makeAppContent().
#include <iostream>
#include <string>
#include <vector>

#include "app/testkit/app_factory.h"
#include "app/testkit/program.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return app::runProgram(args, app::makeAppContent, std::cout, std::cerr);
}
