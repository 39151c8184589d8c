/*
 * Gets one level package at a time and hands it on through the kept handlers. prepare stores
 * level, address and handlers, and start does the work, so a retry is simply another start. A
 * bundled package is read inside start, so its handlers run before start returns; a remote one
 * passes through received. Both ways end in deliver, which checks the declared level.
 */
#include "shell/map/level_loader.h"

#include <filesystem>

#include "platform/core/log.h"
#include "platform/net/digest.h"
#include "platform/net/package_digests.h"

namespace shell {

LevelLoader::LevelLoader(Deps deps) : deps_(std::move(deps)) {
  if (!deps_.digestOf) {
    deps_.digestOf = [](int level) -> std::optional<std::string> {
      auto d = platform::builtinPackageDigest(level);
      if (!d) return std::nullopt;
      return std::string(*d);
    };
  }
}

std::string LevelLoader::packageName(int level) {
  return "Cryptwork" + std::to_string(level) + ".pkg";
}

std::string LevelLoader::folderName(int level) {
  // One digit gets a leading zero: 7 gives "level07", 12 gives "level12". The package name is not
  // padded.
  const std::string n = std::to_string(level);
  return (n.size() < 2 ? "level0" : "level") + n;
}

std::string LevelLoader::bundledPath(int level) const {
  return (std::filesystem::path(deps_.packagesDir) / folderName(level) / packageName(level)).string();
}

void LevelLoader::prepare(int level, const std::string& srcUrl, Handlers handlers) {
  cancel();
  level_ = level;
  handlers_ = std::move(handlers);
  url_ = isBundled(level) ? bundledPath(level) : srcUrl + packageName(level);
  if (!isBundled(level)) start();
}

void LevelLoader::cancel() {
  request_.cancel();
  // Callbacks compare the number they captured with this one, so a transfer that was dropped or
  // restarted can no longer report anything.
  ++generation_;
}

void LevelLoader::fail(const std::string& why) {
  platform::log::warn("level map: package " + packageName(level_) + " not loaded: " + why);
  if (handlers_.failed) handlers_.failed(why);
}

void LevelLoader::start() {
  cancel();
  const uint64_t gen = generation_;
  if (level_ < 1) return;
  if (isBundled(level_)) {
    auto r = platform::loadPackageFile(url_, deps_.limits);
    if (!r.ok()) {
      fail(r.error.describe());
      return;
    }
    deliver(r.package);
    return;
  }
  if (!deps_.http) {
    fail("no HTTP client");
    return;
  }
  request_ = deps_.http->get(
      url_,
      [this, gen](int64_t loaded, std::optional<int64_t> total) {
        if (gen == generation_ && handlers_.progress) handlers_.progress(loaded, total);
      },
      [this, gen](std::string bytes) { received(gen, bytes); },
      [this, gen](const platform::HttpError& e) {
        if (gen != generation_) return;
        fail(e.kind == platform::HttpError::Kind::Status ? "server answered " + std::to_string(e.status)
                                                         : e.reason);
      });
}

void LevelLoader::received(uint64_t generation, const std::string& bytes) {
  // Must come first: level_ may already belong to a newer request, whose digest would not fit
  // these bytes.
  if (generation != generation_) return;
  auto expected = deps_.digestOf(level_);
  if (!expected || expected->empty()) {
    fail("this build holds no digest for it");
    return;
  }
  if (!platform::verifyDigest(bytes, *expected)) {
    fail("digest mismatch");
    return;
  }
  auto r = platform::parsePackage(bytes, deps_.limits);
  if (!r.ok()) {
    fail(r.error.describe());
    return;
  }
  deliver(r.package);
}

void LevelLoader::deliver(const platform::PackagePtr& package) {
  // Another level's package in this slot would run this level's controller on the wrong art.
  auto declared = package->attributes.find("level");
  // Compared as text, so a package for level 7 must declare "7"; "07" is refused.
  const std::string slot = std::to_string(level_);
  if (declared == package->attributes.end() || declared->second != slot) {
    fail("the package declares " +
         (declared == package->attributes.end() ? std::string("no level") : "level=" + declared->second) +
         ", not level=" + slot + " it is loaded for");
    return;
  }
  if (handlers_.loaded) handlers_.loaded(package);
}

}  // namespace shell
