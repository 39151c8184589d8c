#pragma once
// Fetches and reads a level package. Packages 1-9 ship with the application and are read from the
// packages folder; packages 10-25 are fetched as bytes from the storage server, checked against the
// digest built into the application and only then parsed. Packages are data: nothing in them runs.
// Every failure (missing file, server error, stalled or dropped transfer, digest mismatch, a package
// that does not read) reaches one failure handler with a reason for the log.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/net/http.h"
#include "platform/package/package_model.h"
#include "platform/package/package_reader.h"

namespace shell {

inline constexpr int LAST_BUNDLED_LEVEL = 9;

class LevelLoader {
 public:
  using DigestLookup = std::function<std::optional<std::string>(int level)>;
  struct Deps {
    platform::Http* http = nullptr;
    std::string packagesDir;  // holds levelNN/CryptworkN.pkg for the bundled levels
    DigestLookup digestOf;    // empty = the digest table built into the application
    platform::PackageLimits limits;
  };
  struct Handlers {
    std::function<void(int64_t loaded, std::optional<int64_t> total)> progress;
    std::function<void(platform::PackagePtr)> loaded;
    std::function<void(const std::string& why)> failed;
  };

  explicit LevelLoader(Deps deps);
  ~LevelLoader() { cancel(); }
  LevelLoader(const LevelLoader&) = delete;
  LevelLoader& operator=(const LevelLoader&) = delete;

  static bool isBundled(int level) { return level <= LAST_BUNDLED_LEVEL; }
  // "Cryptwork<N>.pkg".
  static std::string packageName(int level);
  // The folder of packages/ a bundled level's package sits in ("level07").
  static std::string folderName(int level);
  std::string bundledPath(int level) const;

  // Keeps the request of `level` (a new one; any earlier one is dropped). A remote package is
  // requested at once; a bundled one waits for start().
  void prepare(int level, const std::string& srcUrl, Handlers handlers);
  // Runs the kept request (again, after a failure).
  void start();
  void cancel();
  bool pending() const { return request_.pending(); }
  int level() const { return level_; }
  const std::string& url() const { return url_; }

 private:
  void received(uint64_t generation, const std::string& bytes);
  void deliver(const platform::PackagePtr& package);
  void fail(const std::string& why);

  Deps deps_;
  int level_ = 0;
  std::string url_;
  Handlers handlers_;
  platform::HttpRequest request_;
  uint64_t generation_ = 0;
};

}  // namespace shell
