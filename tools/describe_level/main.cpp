// velloran-levelspec N: prints what the art of level N needs, read from the engine's tables of
// the level's controller as the controller table makes it (no window, no package), as JSON. The
// art generators under packages/ read it instead of typing the level's tables again.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/agamecontainer.h"
#include "describe_level/description_json.h"
#include "shell/map/controller_table.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velloran-levelspec N   (N: a level of the controller table, 1..25)\n");
    return 2;
  }
  char* end = nullptr;
  const long n = std::strtol(argv[1], &end, 10);
  const auto table = shell::defaultControllerTable();
  if (!end || *end || n < 1 || n >= long(table.size()) || !table[size_t(n)]) {
    std::fprintf(stderr, "velloran-levelspec: no level %s in the controller table\n", argv[1]);
    return 2;
  }
  auto made = table[size_t(n)]();
  auto* level = dynamic_cast<engine::Agamecontainer*>(made.get());
  if (!level) {
    std::fprintf(stderr, "velloran-levelspec: level %ld has no level controller\n", n);
    return 1;
  }
  std::cout << describe_level::levelSpecJson(*level);
  return std::cout.good() ? 0 : 1;
}
