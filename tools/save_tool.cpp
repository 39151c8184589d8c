// velloran-save: looks into the game's save files.
//   velloran-save dump FILE   prints the save as JSON (the form is described in docs/saves.md)
//   velloran-save check FILE  tells whether the save holds what its digest (FILE.digest) names
// dump: exit status 0 on success, 1 when the file cannot be read or decoded, 2 on bad usage.
// check: 0 when its digest names what it holds, 1 when it fails its digest (the game sets it aside)
// or cannot be read, 3 when no digest covers it (none yet, a damaged one, or a record a build
// without digests wrote since): the game reads it as written.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "platform/storage/amf3.h"
#include "platform/storage/amf_json.h"
#include "platform/storage/record_digest.h"
#include "platform/storage/storage.h"

namespace {

int usage() {
  std::cerr << "usage: velloran-save dump FILE | velloran-save check FILE\n";
  return 2;
}

// Only a regular file is read, without blocking, so a pipe given by mistake cannot hang the tool.
bool readSave(const std::string& path, std::vector<std::uint8_t>& out, std::string& error) {
  platform::OpenedFile opened = platform::openRegularFile(path, O_RDONLY);
  if (opened.status != platform::OpenedFile::Status::Ok) {
    error = opened.status == platform::OpenedFile::Status::NotAFile  ? "not a regular file"
            : opened.status == platform::OpenedFile::Status::Missing ? std::strerror(ENOENT)
                                                                     : opened.error;
    return false;
  }
  const int fd = opened.fd;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error = std::strerror(errno);
    ::close(fd);
    return false;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > platform::Storage::MAX_FILE_BYTES) {
    error = "larger than a save can be";
    ::close(fd);
    return false;
  }
  out.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  while (got < out.size()) {
    ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  ::close(fd);
  return true;
}

// The game's own judgement of a save against its digest, and of its previous generation.
int check(const std::string& path) {
  std::vector<std::uint8_t> bytes, digestBytes, previousBytes;
  std::string error;
  if (!readSave(path, bytes, error)) {
    std::cerr << "velloran-save: cannot read " << path << ": " << error << "\n";
    return 1;
  }
  const std::string digestPath = platform::digestFileOf(path);
  if (!readSave(digestPath, digestBytes, error)) {
    std::cout << path << ": no digest (" << error << "): read as written\n";
    return 3;
  }
  auto digest = platform::parseDigest(std::string(digestBytes.begin(), digestBytes.end()));
  if (!digest) {
    std::cout << path << ": its digest is damaged: read as written\n";
    return 3;
  }
  const platform::RecordGeneration found =
      platform::generationOf(bytes, platform::identityOf(path).value_or(platform::FileIdentity{}));
  const platform::DigestVerdict verdict = platform::judgeRecord(*digest, found, [&] {
    if (bytes.empty()) return true;
    platform::amf::DecodeResult d = platform::amf::decode(bytes);
    return d.ok() && d.value.isObject();
  });
  std::cout << path << " " << platform::verdictName(verdict) << "\n";
  const std::string previousPath = platform::previousFileOf(path);
  if (readSave(previousPath, previousBytes, error)) {
    const auto previous = platform::generationOf(previousBytes);
    const bool named =
        previous.sameBytes(digest->record) || (digest->previous && previous.sameBytes(*digest->previous));
    std::cout << previousPath << (named ? " holds a generation its digest names\n" : " fails its digest\n");
  }
  switch (verdict) {
    case platform::DigestVerdict::Current:
    case platform::DigestVerdict::Earlier:
      return 0;
    case platform::DigestVerdict::WrittenAnew:
      return 3;
    case platform::DigestVerdict::Failed:
      return 1;
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    usage();
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "check") return check(argv[2]);
  if (argc != 3 || std::string(argv[1]) != "dump") return usage();
  const std::string path = argv[2];
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!readSave(path, bytes, error)) {
    std::cerr << "velloran-save: cannot read " << path << ": " << error << "\n";
    return 1;
  }
  if (bytes.empty()) {
    std::cerr << "velloran-save: " << path << " is empty (the game created it and saved nothing yet)\n";
    return 1;
  }
  platform::amf::DecodeResult d = platform::amf::decode(bytes);
  if (!d.ok()) {
    std::cerr << "velloran-save: " << path << " is damaged: " << d.error << "\n";
    return 1;
  }
  if (!d.value.isObject()) {
    // The game sets such a file aside as damaged.
    std::cerr << "velloran-save: " << path << " is damaged: the top value is not an object\n";
    return 1;
  }
  std::cout << platform::amf::toJson(d.value) << "\n";
  return 0;
}
