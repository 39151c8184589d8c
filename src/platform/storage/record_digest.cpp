/*
 * Turns a record's bytes and file identity into a short text, parses that text back, and judges a
 * record found later against it. Each generation pairs a hash and size with what statx reports
 * about the file; encodeDigest prints one or two of them and seals the text with a hash of its
 * own, which parseDigest checks before it looks at any field. judgeRecord weighs bytes first and
 * file identity second, so the generation passed to it needs both filled in. No state is kept
 * between calls.
 */
#include "platform/storage/record_digest.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <charconv>
#include <vector>

#include "platform/core/sha256.h"

namespace platform {
namespace {

constexpr std::string_view HEADER = "velloran record digest 1";
constexpr std::string_view CHECK = "check ";

std::optional<FileIdentity> fromStatx(int dirfd, const char* path, int flags) {
  struct statx st {};
  if (::statx(dirfd, path, flags, STATX_INO | STATX_BTIME, &st) != 0) return std::nullopt;
  FileIdentity id;
  id.inode = st.stx_ino;
  // A file system may leave the birth time out even though it was asked for, and stx_mask tells
  // which fields were filled. Without it bornNs stays 0, and sameFileAs then goes by the inode
  // alone.
  if (st.stx_mask & STATX_BTIME)
    id.bornNs = std::int64_t(st.stx_btime.tv_sec) * 1000000000 + std::int64_t(st.stx_btime.tv_nsec);
  return id;
}

// Writes five fields parted by single spaces, such as "record", 64 hex digits, 120, 77 and 0.
// parseLine expects this count and order, so the two must change together.
std::string line(std::string_view label, const RecordGeneration& g) {
  return std::string(label) + " " + g.sha256 + " " + std::to_string(g.size) + " " +
         std::to_string(g.file.inode) + " " + std::to_string(g.file.bornNs) + "\n";
}

template <typename T>
bool number(std::string_view text, T& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole word has to be used up: "12x" stops at the x and fails, and a value too large for T
  // fails through ec.
  return ec == std::errc() && end == text.data() + text.size();
}

// The words are views into the caller's text and live no longer than it does. Two spaces in a row
// give an empty word, which shifts the count or fails a field in parseLine.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const size_t space = text.find(' ');
    out.push_back(text.substr(0, space));
    if (space == std::string_view::npos) break;
    text.remove_prefix(space + 1);
  }
  return out;
}

bool hexDigest(std::string_view text) {
  // Only lower-case digits pass, because sameBytes compares the hashes as plain strings.
  if (text.size() != 64) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::optional<RecordGeneration> parseLine(std::string_view text, std::string_view label) {
  auto w = words(text);
  RecordGeneration g;
  if (w.size() != 5 || w[0] != label || !hexDigest(w[1]) || !number(w[2], g.size) ||
      !number(w[3], g.file.inode) || !number(w[4], g.file.bornNs))
    return std::nullopt;
  g.sha256 = std::string(w[1]);
  return g;
}

}  // namespace

std::string digestFileOf(std::string_view record) {
  return std::string(record) + ".digest";
}

std::string previousFileOf(std::string_view record) {
  return std::string(record) + ".previous";
}

std::optional<FileIdentity> identityOf(int fd) {
  // With AT_EMPTY_PATH the empty path makes statx describe the open descriptor itself, whatever
  // its name now points to.
  return fromStatx(fd, "", AT_EMPTY_PATH);
}

std::optional<FileIdentity> identityOf(const std::filesystem::path& file) {
  return fromStatx(AT_FDCWD, file.c_str(), AT_SYMLINK_NOFOLLOW);
}

RecordGeneration generationOf(std::span<const std::uint8_t> bytes, FileIdentity file) {
  RecordGeneration g;
  g.sha256 = sha256Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  g.size = bytes.size();
  g.file = file;
  return g;
}

std::string encodeDigest(const RecordDigest& digest) {
  std::string body = std::string(HEADER) + "\n" + line("record", digest.record);
  if (digest.previous) body += line("previous", *digest.previous);
  // The digest checks itself too: a damaged digest is told from a damaged record.
  return body + std::string(CHECK) + sha256Hex(body) + "\n";
}

std::optional<RecordDigest> parseDigest(std::string_view text) {
  const size_t check = text.rfind(std::string("\n") + std::string(CHECK));
  if (check == std::string_view::npos) return std::nullopt;
  // The body keeps its last newline, since encodeDigest hashed it with that newline included.
  const std::string_view body = text.substr(0, check + 1);
  // Comparing the whole remainder also refuses text after the check line or a missing final
  // newline.
  if (text.substr(check + 1) != std::string(CHECK) + sha256Hex(body) + "\n") return std::nullopt;
  std::vector<std::string_view> lines;
  for (std::string_view rest = body; !rest.empty();) {
    const size_t nl = rest.find('\n');
    lines.push_back(rest.substr(0, nl));
    // The body ends in a newline, so nl is found on each pass and the loop ends exactly at the end
    // of the body.
    rest.remove_prefix(nl + 1);
  }
  if (lines.size() < 2 || lines.size() > 3 || lines[0] != HEADER) return std::nullopt;
  RecordDigest d;
  auto record = parseLine(lines[1], "record");
  if (!record) return std::nullopt;
  d.record = *record;
  if (lines.size() == 3) {
    d.previous = parseLine(lines[2], "previous");
    if (!d.previous) return std::nullopt;
  }
  return d;
}

DigestVerdict judgeRecord(const RecordDigest& digest, const RecordGeneration& found,
                          const std::function<bool()>& decodes) {
  // Equal bytes settle the matter without a look at the file, so a record copied to another inode
  // still counts as current.
  if (found.sameBytes(digest.record)) return DigestVerdict::Current;
  if (digest.previous && found.sameBytes(*digest.previous)) return DigestVerdict::Earlier;
  // Other bytes of the same size in a file the digest names were changed where they lie (a flipped
  // bit keeps the file and its size, whatever it does to the time): damage, whatever they decode
  // to; so are no bytes at all (a file cut to nothing). Another file, or the same one written anew
  // at another size, is a writer's own record.
  auto inPlace = [&](const RecordGeneration& g) {
    return found.sameFile(g) && (found.size == g.size || found.size == 0);
  };
  const bool changedInPlace = inPlace(digest.record) || (digest.previous && inPlace(*digest.previous));
  // Say the digest names inode 7 with 120 bytes. Other bytes in inode 7 at size 120 or 0 fail
  // without decodes being called; at size 130, or in another inode, decodes gives the answer.
  if (!changedInPlace && decodes()) return DigestVerdict::WrittenAnew;
  return DigestVerdict::Failed;
}

std::string_view verdictName(DigestVerdict verdict) {
  switch (verdict) {
    case DigestVerdict::Current:
      return "holds the generation its digest names";
    case DigestVerdict::Earlier:
      return "holds the generation before the one its digest names (a write stopped before its rename)";
    case DigestVerdict::WrittenAnew:
      return "was written anew after its digest by a build that keeps none; read as written";
    case DigestVerdict::Failed:
      return "fails its digest";
  }
  return "?";
}

}  // namespace platform
