// velloran-save: looks into the game's save files.
//   velloran-save dump FILE   prints the save as JSON (the form is described in docs/saves.md)
// Exit status 0 on success, 1 when the file cannot be read or decoded, 2 on bad usage.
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
#include "platform/storage/storage.h"

namespace {

int usage() {
  std::cerr << "usage: velloran-save dump FILE\n";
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

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    usage();
    return 0;
  }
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
