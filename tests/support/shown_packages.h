#pragma once
// Every package the game can put on the screen, as files of the source tree: the application's
// folder of files, each package under packages/ (the levels the storage server serves among them)
// and what the storage server serves of its own content (the promotion package).
#include <filesystem>
#include <vector>

namespace testsupport {

struct ShownPackages {
  std::filesystem::path appFolder;
  std::vector<std::filesystem::path> files;  // each one package on its own
};

inline ShownPackages shownPackages() {
  namespace fs = std::filesystem;
  const fs::path source(VELLORAN_SOURCE_DIR);
  ShownPackages out{source / "packages" / "app", {}};
  for (const fs::path& dir : {source / "packages", source / "server" / "content"})
    for (auto& e : fs::recursive_directory_iterator(dir))
      if (e.is_regular_file() && e.path().extension() == ".pkg" && e.path().parent_path() != out.appFolder)
        out.files.push_back(e.path());
  return out;
}

}  // namespace testsupport
