// The wander's games keep their saves under the temporary folder, and every save is synced to
// disk: on a memory-backed folder a save costs no disk wait. Unless the environment names a
// temporary folder, /dev/shm serves where the machine has one.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

[[maybe_unused]] const bool memoryTemp = [] {
  struct stat st {};
  if (std::getenv("TMPDIR") == nullptr && ::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) &&
      ::access("/dev/shm", W_OK) == 0)
    return ::setenv("TMPDIR", "/dev/shm", 0) == 0;
  return false;
}();

}  // namespace
