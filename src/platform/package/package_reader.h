#pragma once
// Reader of the package text format (docs/package-format.md). Packages may come from outside
// (downloaded levels), so every count is bounded and every failure comes back as a value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/package/package_model.h"

namespace platform {

struct PackageLimits {
  size_t maxBytes = 8u << 20;
  int maxDepth = 32;  // clips nested inside clips through placements
  int maxSymbols = 5000;
  int maxSounds = 1000;
  int maxPlacements = 200000;      // whole package, after name ranges are expanded
  int maxFramesPerSymbol = 10000;  // the longest cut-scene (level 24's ending) runs past 6000
  int maxNameLength = 64;
  int maxRangeExpansion = 1000;    // names one range such as q1..q4 may produce
  int64_t maxInstances = 1000000;  // objects one full build of the root clip would create
  // Pictures, each held to these before anything decodes it: its encoded bytes, the size its
  // header declares, and what that size takes decoded (4 bytes a pixel); the package's pictures
  // together at most maxPackagePictureBytes decoded.
  int maxPictures = 1000;
  size_t maxPictureBytes = 2u << 20;
  int maxPictureWidth = 4096;
  int maxPictureHeight = 4096;
  size_t maxPictureDecodedBytes = 8u << 20;
  size_t maxPackagePictureBytes = 192u << 20;
  // One part of a folder package: references to other parts are checked on the merge instead.
  bool partial = false;
};

struct PackageError {
  int line = 0;  // 1-based; 0 when the failure is not tied to a line (I/O, size)
  std::string message;
  std::string describe() const;
};

struct ParseResult {
  PackagePtr package;  // set on success
  PackageError error;  // set on failure
  bool ok() const { return package != nullptr; }
};

ParseResult parsePackage(std::string_view text, const PackageLimits& limits = {});
// Reads and parses a file; I/O failures come back like parse failures (line 0).
ParseResult loadPackageFile(const std::string& path, const PackageLimits& limits = {});
// One domain written as several files: every *.pkg in `dir`, read in name order and merged. The
// root is the one file whose header names `root=`; a symbol or sound defined twice is an error.
ParseResult loadPackageFolder(const std::string& dir, const PackageLimits& limits = {});
// Merges parsed parts as loadPackageFolder does; `names` label the parts in error messages.
// Parts must have been read with `partial` set when they refer to one another.
ParseResult mergePackages(const std::vector<PackagePtr>& parts, const std::vector<std::string>& names,
                          const PackageLimits& limits = {});

}  // namespace platform
