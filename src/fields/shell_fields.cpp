#include "fields/shell_fields.h"

#include <algorithm>

namespace shell {

int boundedCoins(std::int64_t balance, std::int64_t amount) {
  // Both stay far inside int64: callers pass balances and small gains or costs.
  return int(std::clamp<std::int64_t>(balance + amount, 0, MAX_COINS));
}

std::string puzzleVideoKey(int level, int button) {
  return "puzzlevideo_var_1" + std::to_string(level) + std::to_string(button);
}

}  // namespace shell
