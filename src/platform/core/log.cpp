/*
 * Hands each line to an optional sink and, unless silenced, also prints it to stderr; both
 * settings are process-wide.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace platform::log {
namespace {
Sink& sink() {
  static Sink s;
  return s;
}
bool& quiet() {
  static bool q = false;
  return q;
}
void emit(std::string_view level, std::string_view line) {
  if (sink()) sink()(level, line);
  // The precision arguments are needed because a string_view may lack a terminating null.
  if (!quiet()) std::fprintf(stderr, "[%.*s] %.*s\n", int(level.size()), level.data(), int(line.size()), line.data());
}
}  // namespace

void info(std::string_view line) { emit("info", line); }
void warn(std::string_view line) { emit("warn", line); }
void setSink(Sink s) { sink() = std::move(s); }
void setQuiet(bool q) { quiet() = q; }

}  // namespace platform::log
