// The digest side of the storage: each save's digest and previous generation, kept beside it and
// checked when it is read (docs/saves.md, "Damaged records").
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/log.h"
#include "platform/storage/amf3.h"
#include "platform/storage/storage.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

std::span<const std::uint8_t> asBytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool decodesToRecord(std::span<const std::uint8_t> bytes) {
  amf::DecodeResult d = amf::decode(bytes);
  return d.ok() && d.value.isObject();
}

}  // namespace

Storage::DigestCheck Storage::checkDigest(const std::string& name, const std::vector<std::uint8_t>* bytes,
                                          const FileIdentity& file) {
  DigestCheck c;
  if (bytes) known_[name] = generationOf(*bytes, file);
  auto text = readBeside(digestFileOf(name));
  if (!text) return c;  // a save from before digests, or one whose digest was lost: read as written
  c.digest = parseDigest(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
  if (!c.digest) {
    // The digest itself is what was damaged: nothing tells the record's bytes wrong, and its next
    // write makes a new digest.
    log::warn("storage: the digest of " + name + " is damaged; " + name + " is read as written");
    return c;
  }
  if (!bytes) {
    // Too large to be any record this build wrote: the file the digest names or not, it is no record.
    c.verdict = DigestVerdict::Failed;
  } else {
    c.verdict =
        judgeRecord(*c.digest, known_[name], [&] { return bytes->empty() || decodesToRecord(*bytes); });
  }
  if (c.verdict == DigestVerdict::Failed) {
    known_.erase(name);
  } else if (c.verdict != DigestVerdict::Current) {
    log::info("storage: " + name + " " + std::string(verdictName(c.verdict)));
  }
  return c;
}

Storage::ReadResult Storage::usePrevious(const std::string& name, const fs::path& file,
                                         const RecordDigest& digest) {
  ReadResult r;
  const std::string previousName = previousFileOf(name);
  auto bytes = readBeside(previousName);
  if (!bytes || bytes->empty()) return r;
  const RecordGeneration previous = generationOf(*bytes);
  const bool named =
      previous.sameBytes(digest.record) || (digest.previous && previous.sameBytes(*digest.previous));
  amf::DecodeResult d = amf::decode(*bytes);
  if (!named || !d.ok() || !d.value.isObject()) {
    log::warn("storage: " + previousName + " fails the digest of " + name + " too");
    return r;
  }
  r.status = ReadStatus::Ok;
  r.record = d.value.object();
  r.previousUsed = true;
  setAsideDamaged(r, file, name, "it fails its digest; its previous generation is used",
                  Trouble::PreviousUsed);
  if (r.setAside.empty()) return r;  // refused for writes: the previous generation is played, not saved
  // Put back under the name at once, so a game stopped before its next save still finds it there.
  // The digest names these bytes already; it then names the file too, so that what happens to the
  // file from now on is told as for any record.
  bool inPlace = false;
  replaceFile(name, *bytes, Holds::Save, false, &inPlace);
  auto id = inPlace ? identityOf(file) : std::nullopt;
  if (!id) return r;
  known_[name] = generationOf(*bytes, *id);
  RecordDigest restored{known_[name],
                        generationOf(*bytes, identityOf(folder_ / previousName).value_or(FileIdentity{}))};
  replaceFile(digestFileOf(name), asBytes(encodeDigest(restored)), Holds::Cache, false);
  return r;
}

bool Storage::keepGenerations(const std::string& name, std::span<const std::uint8_t> bytes,
                              const fs::path& tmp) {
  writing_.reset();
  auto tmpId = identityOf(tmp);
  if (!tmpId) {
    log::warn("storage: cannot tell the file of " + name + "'s new generation: " + std::strerror(errno));
    return false;
  }
  RecordDigest digest;
  digest.record = generationOf(bytes, *tmpId);
  if (auto known = known_.find(name); known != known_.end()) {
    // An empty record (the shell's first start) is no generation to go back to, so no previous file
    // keeps it; but the digest still names it, or a stop before the rename would leave on disk a
    // record the digest does not name.
    if (known->second.size == 0 || keepPrevious(name, known->second)) digest.previous = known->second;
  }
  bool inPlace = false;
  replaceFile(digestFileOf(name), asBytes(encodeDigest(digest)), Holds::Cache, false, &inPlace);
  if (!inPlace) return false;
  writing_ = digest.record;
  return true;
}

bool Storage::keepPrevious(const std::string& name, const RecordGeneration& current) {
  const fs::path file = folder_ / name;
  // Only the generation this session read or wrote becomes the previous one; a file another
  // writer put there since is not known good.
  auto id = identityOf(file);
  struct stat st {};
  if (!id || !id->sameFileAs(current.file) || ::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      std::uint64_t(st.st_size) != current.size)
    return false;
  const std::string previousName = previousFileOf(name);
  // Already its second name (a write stopped before its rename left it so): renaming another link
  // of the same file over it would do nothing.
  if (auto kept = identityOf(folder_ / previousName); kept && *kept == *id) return true;
  // A second name for the record's file: it costs no copy, and the record's rename leaves it the
  // previous generation's alone.
  const fs::path linkTmp = folder_ / (previousName + "." + std::to_string(::getpid()) + "-" +
                                      std::to_string(++tmpCounter_) + ".tmp");
  if (::link(file.c_str(), linkTmp.c_str()) == 0) {
    if (::rename(linkTmp.c_str(), (folder_ / previousName).c_str()) == 0) return true;
    log::warn("storage: cannot keep the previous generation of " + name + ": " + std::strerror(errno));
    ::unlink(linkTmp.c_str());
    return false;
  }
  // No hard links on this file system: a copy, once its bytes are checked to be the known ones.
  auto bytes = readBeside(name);
  if (!bytes || !generationOf(*bytes).sameBytes(current)) return false;
  bool inPlace = false;
  replaceFile(previousName, *bytes, Holds::Cache, false, &inPlace);
  return inPlace;
}

}  // namespace platform
