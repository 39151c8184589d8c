#pragma once
// A record's digest: a small file beside the record ("NAME.digest") that names the record's
// generation and the one before it (kept whole as "NAME.previous") by their SHA-256, size and file
// identity. The record's own bytes stay exactly what other readers know; only the digest tells
// whether they are still the bytes that were written (docs/saves.md, "Damaged records").
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

std::string digestFileOf(std::string_view record);    // "NAME.digest"
std::string previousFileOf(std::string_view record);  // "NAME.previous"

// Which file holds a generation: its inode number and, where the file system tells it, its birth
// time. A file renamed into place keeps both, and so does a file changed in place (a flipped bit
// included); a file written anew under the name is made while the old one still holds its inode,
// and one that later takes a freed inode again is born later.
struct FileIdentity {
  std::uint64_t inode = 0;
  std::int64_t bornNs = 0;  // 0: not told
  bool operator==(const FileIdentity&) const = default;
  // The same inode, born at the same time when both births are known.
  bool sameFileAs(const FileIdentity& o) const {
    return inode == o.inode && (bornNs == 0 || o.bornNs == 0 || bornNs == o.bornNs);
  }
};
std::optional<FileIdentity> identityOf(int fd);
std::optional<FileIdentity> identityOf(
    const std::filesystem::path& file);  // the name itself, not a link's target

struct RecordGeneration {
  std::string sha256;  // 64 lower-case hex digits
  std::uint64_t size = 0;
  FileIdentity file;
  bool operator==(const RecordGeneration&) const = default;
  bool sameBytes(const RecordGeneration& o) const { return sha256 == o.sha256 && size == o.size; }
  bool sameFile(const RecordGeneration& o) const { return file.sameFileAs(o.file); }
};
RecordGeneration generationOf(std::span<const std::uint8_t> bytes, FileIdentity file = {});

struct RecordDigest {
  RecordGeneration record;                   // what the record holds once its write is done
  std::optional<RecordGeneration> previous;  // what it held before: the previous file's bytes
};
std::string encodeDigest(const RecordDigest& digest);
// nullopt when the text is not a whole digest (its own check line included).
std::optional<RecordDigest> parseDigest(std::string_view text);

enum class DigestVerdict {
  Current,      // the record holds the generation its digest names
  Earlier,      // the generation before it: a write stopped between its digest and its rename
  WrittenAnew,  // another file, written after the digest by a build that keeps none: read as written
  Failed,       // the file the digest names, its bytes changed, or nothing a reader can use
};
// `found` is the record as read (its bytes' digest and its file); `decodes` tells whether it holds a
// record, asked only of a file the digest does not name.
DigestVerdict judgeRecord(const RecordDigest& digest, const RecordGeneration& found,
                          const std::function<bool()>& decodes);
std::string_view verdictName(DigestVerdict verdict);

}  // namespace platform
