#pragma once
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace testutil {

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::vector<std::uint8_t> out(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(out.data()), std::streamsize(out.size()));
  out.resize(static_cast<std::size_t>(in.gcount()));
  return out;
}

inline std::string readText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& b) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// Builds byte strings from a mix of numbers and text: B({0x06, 0x07}) + T("abc").
inline std::vector<std::uint8_t> B(std::initializer_list<int> v) {
  std::vector<std::uint8_t> out;
  for (int x : v) out.push_back(std::uint8_t(x));
  return out;
}
inline std::vector<std::uint8_t> T(std::string_view s) {
  return {s.begin(), s.end()};
}
inline std::vector<std::uint8_t> operator+(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The variable-length 29-bit form.
inline std::vector<std::uint8_t> U29(std::uint32_t v) {
  if (v < 0x80) return B({int(v)});
  if (v < 0x4000) return B({int((v >> 7) | 0x80), int(v & 0x7F)});
  if (v < 0x200000) return B({int((v >> 14) | 0x80), int(((v >> 7) & 0x7F) | 0x80), int(v & 0x7F)});
  return B({int(((v >> 22) & 0x7F) | 0x80), int(((v >> 15) & 0x7F) | 0x80), int(((v >> 8) & 0x7F) | 0x80),
            int(v & 0xFF)});
}

// Runs `body` in a forked child and returns its exit code (-1 when it died by a signal). With
// `asNobody`, a child running as root first drops to the unprivileged user, so permission checks
// apply even where the tests run as root; it exits with NO_UNPRIVILEGED_USER when it cannot.
inline constexpr int NO_UNPRIVILEGED_USER = 77;
template <typename Body>
int inChild(bool asNobody, Body body) {
  pid_t pid = ::fork();
  if (pid == 0) {
    if (asNobody && ::geteuid() == 0) {
      const passwd* pw = ::getpwnam("nobody");
      if (!pw || ::setgid(pw->pw_gid) != 0 || ::setuid(pw->pw_uid) != 0) ::_exit(NO_UNPRIVILEGED_USER);
    }
    ::_exit(body());
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class TempDir {
 public:
  explicit TempDir(const std::filesystem::path& under = std::filesystem::temp_directory_path()) {
    std::string tmpl = (under / "velloran-storage-XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testutil
