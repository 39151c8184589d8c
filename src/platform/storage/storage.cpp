#include "platform/storage/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/amf3.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view TMP_SUFFIX = ".tmp";
constexpr std::string_view DAMAGED_SUFFIX = ".damaged";
constexpr const char* LOCK_FILE = ".lock";
// Numbered copies beyond the first; far more than any real folder will ever hold.
constexpr int MAX_DAMAGED_COPIES = 10000;

std::string errnoText(int err) {
  return std::strerror(err);
}

bool syncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

enum class ReadFault { None, Missing, NotAFile, TooBig, Error };

// Reads the whole file. Only a regular file is read, so a pipe or device in its place can neither
// hang nor be consumed.
std::optional<std::vector<std::uint8_t>> readFile(const fs::path& file, std::string& error, ReadFault& fault,
                                                  std::uintmax_t maxBytes = Storage::MAX_FILE_BYTES,
                                                  FileIdentity* identity = nullptr) {
  fault = ReadFault::Error;
  OpenedFile opened = openRegularFile(file, O_RDONLY);
  switch (opened.status) {
    case OpenedFile::Status::Ok:
      break;
    case OpenedFile::Status::Missing:
      fault = ReadFault::Missing;
      return std::nullopt;
    case OpenedFile::Status::NotAFile:
      fault = ReadFault::NotAFile;
      return std::nullopt;
    case OpenedFile::Status::Error:
      error = opened.error;
      return std::nullopt;
  }
  const int fd = opened.fd;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error = errnoText(errno);
    ::close(fd);
    return std::nullopt;
  }
  if (identity) *identity = identityOf(fd).value_or(FileIdentity{st.st_ino, 0});
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    fault = ReadFault::TooBig;
    ::close(fd);
    return std::nullopt;
  }
  std::vector<std::uint8_t> data(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  while (got < data.size()) {
    ssize_t n = ::read(fd, data.data() + got, data.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errnoText(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;  // shrank while reading: decode what is there, it will fail if cut short
    got += static_cast<std::size_t>(n);
  }
  data.resize(got);
  ::close(fd);
  fault = ReadFault::None;
  return data;
}

}  // namespace

OpenedFile openRegularFile(const fs::path& file, int flags, unsigned mode) {
  OpenedFile r;
  // A file opened for writing is never reached through a symbolic link: the game's writes stay in
  // its folder, and a dangling link creates nothing. Reads may follow one (the bytes are only read).
  const bool writing = (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC | O_APPEND));
  if (writing) flags |= O_NOFOLLOW;
  // A look first, so a pipe is not even opened (opening one for reading would take its writer's
  // place); the descriptor is checked again below in case the name was swapped in between.
  struct stat st {};
  if ((writing ? ::lstat(file.c_str(), &st) : ::stat(file.c_str(), &st)) == 0) {
    if (!S_ISREG(st.st_mode)) {
      r.status = OpenedFile::Status::NotAFile;
      r.link = S_ISLNK(st.st_mode);
      return r;
    }
  } else if (errno != ENOENT) {
    r.err = errno;
    r.error = errnoText(errno);
    return r;
  } else if (!(flags & O_CREAT)) {
    r.status = OpenedFile::Status::Missing;
    r.err = ENOENT;
    return r;
  }
  int fd = ::open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, static_cast<mode_t>(mode));
  if (fd < 0) {
    const int err = errno;
    r.err = err;
    // ENXIO: a pipe without a reader or a socket; EISDIR: a directory opened for writing; ELOOP: a
    // link put there since the look.
    if (err == ENXIO || err == EISDIR || (writing && err == ELOOP)) {
      r.status = OpenedFile::Status::NotAFile;
      r.link = err == ELOOP;
    } else if (err == ENOENT) {
      r.status = OpenedFile::Status::Missing;
    } else {
      r.error = errnoText(err);
    }
    return r;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int err = errno;
    ::close(fd);
    if (!S_ISREG(st.st_mode)) {
      r.status = OpenedFile::Status::NotAFile;
    } else {
      r.err = err;
      r.error = errnoText(err);
    }
    return r;
  }
  r.status = OpenedFile::Status::Ok;
  r.fd = fd;
  return r;
}

std::string_view writeStepName(WriteStep step) {
  switch (step) {
    case WriteStep::Open:
      return "open";
    case WriteStep::Write:
      return "write";
    case WriteStep::Sync:
      return "fsync";
    case WriteStep::Close:
      return "close";
    case WriteStep::Rename:
      return "rename";
    case WriteStep::SyncFolder:
      return "folder fsync";
  }
  return "?";
}

Storage::Storage(fs::path folder) : folder_(std::move(folder)) {}

namespace {

// The folder lock is a POSIX record lock: it belongs to the process, so every Storage of one game
// on the folder shares it, and another process cannot take it. Closing any descriptor of the file
// would drop the process's lock, so each folder's descriptor is opened once and counted.
struct HeldLock {
  int fd = -1;
  int users = 0;
  pid_t owner = 0;  // a forked child inherits the table, not the lock
};
std::mutex lockMutex;
std::map<std::string, HeldLock>& heldLocks() {
  static std::map<std::string, HeldLock> held;
  return held;
}

}  // namespace

Storage::~Storage() {
  if (lockFd_ < 0) return;
  std::lock_guard<std::mutex> guard(lockMutex);
  auto& held = heldLocks();
  for (auto it = held.begin(); it != held.end(); ++it) {
    if (it->second.fd != lockFd_) continue;
    if (--it->second.users == 0) {
      ::close(it->second.fd);
      held.erase(it);
    }
    break;
  }
}

Storage::FolderLock Storage::lockFolder() {
  if (lockFd_ >= 0) return FolderLock::Held;
  if (savingOff_) return FolderLock::NoSaving;
  auto noSaving = [&](const std::string& why) {
    log::warn("storage: " + why + "; progress cannot be saved this session");
    savingOff_ = true;
    report(Trouble::NoSaving);
    return FolderLock::NoSaving;
  };
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) return noSaving("cannot create the storage folder " + folder_.string() + ": " + ec.message());
  const fs::path lockPath = folder_ / LOCK_FILE;
  const std::string key = fs::weakly_canonical(lockPath, ec).string();
  std::lock_guard<std::mutex> guard(lockMutex);
  auto& held = heldLocks();
  if (auto it = held.find(key); it != held.end() && it->second.owner != ::getpid()) held.erase(it);
  if (auto it = held.find(key); it != held.end()) {
    ++it->second.users;
    lockFd_ = it->second.fd;
    return FolderLock::Held;
  }
  OpenedFile opened = openRegularFile(lockPath, O_RDWR | O_CREAT);
  if (opened.status == OpenedFile::Status::NotAFile)
    return noSaving(lockPath.string() + (opened.link ? " is a symbolic link" : " is not a regular file") +
                    "; left alone");
  const int fd = opened.fd;
  if (fd < 0) {
    const int err = opened.err;
    return noSaving(lockPath.string() + " cannot be made" +
                    (err == EROFS || err == EACCES || err == EPERM ? " (the folder is read-only)"
                     : err == ENOSPC || err == EDQUOT              ? " (the disk is full)"
                                                                   : "") +
                    ": " + errnoText(err));
  }
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  if (::fcntl(fd, F_SETLK, &whole) != 0) {
    int err = errno;
    ::close(fd);
    if (err == EACCES || err == EAGAIN) {
      log::warn("storage: " + folder_.string() + " is in use by another Velloran");
      return FolderLock::InUse;
    }
    return noSaving(folder_.string() + " cannot be locked: " + errnoText(err));
  }
  held[key] = HeldLock{fd, 1, ::getpid()};
  lockFd_ = fd;
  // Nobody else writes here now: temporary files are what a killed write left behind.
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    const std::string file = entry.path().filename().string();
    if (file.ends_with(TMP_SUFFIX) && entry.is_regular_file(ec)) fs::remove(entry.path(), ec);
  }
  return FolderLock::Held;
}

void Storage::setTroubleListener(TroubleListener listener) {
  troubleListener_ = std::move(listener);
  if (!troubleListener_) return;
  auto untold = std::move(untold_);
  untold_.clear();
  for (Trouble t : untold) troubleListener_(t);
}

void Storage::report(Trouble t) {
  if (!reported_.insert(t).second) return;
  if (troubleListener_) {
    troubleListener_(t);
  } else {
    untold_.push_back(t);
  }
}

std::optional<fs::path> Storage::defaultFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "velloran";
  const char* home = std::getenv("HOME");
  if (home && *home && fs::path(home).is_absolute()) return fs::path(home) / ".local" / "share" / "velloran";
  return std::nullopt;
}

std::optional<fs::path> Storage::resolveFolder(std::string_view dataOption) {
  if (!dataOption.empty()) return fs::path(dataOption);
  return defaultFolder();
}

bool Storage::validName(std::string_view name) {
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
              c == '_' || c == '-';
    if (!ok) return false;
  }
  if (name.find("..") != std::string_view::npos) return false;
  if (name.ends_with(TMP_SUFFIX) || name.find(DAMAGED_SUFFIX) != std::string_view::npos) return false;
  // The files a save keeps beside it.
  if (name.ends_with(".digest") || name.ends_with(".previous")) return false;
  return true;
}

fs::path Storage::setAside(const fs::path& file, std::string_view name) {
  std::error_code ec;
  for (int n = 1; n <= MAX_DAMAGED_COPIES; ++n) {
    std::string target(name);
    target += DAMAGED_SUFFIX;
    if (n > 1) {
      target += '.';
      target += std::to_string(n);
    }
    fs::path dest = folder_ / target;
    if (fs::exists(dest, ec) || ec) continue;
    // link() refuses an existing target, so an earlier copy can never be replaced.
    if (::link(file.c_str(), dest.c_str()) == 0) {
      ::unlink(file.c_str());
      syncFolder(folder_);
      return dest;
    }
    if (errno == EEXIST) continue;
    // No hard links on this file system: fall back to rename, the target was checked free above.
    if (::rename(file.c_str(), dest.c_str()) == 0) {
      syncFolder(folder_);
      return dest;
    }
    log::warn("storage: cannot move " + std::string(name) + " aside: " + errnoText(errno));
    return {};
  }
  log::warn("storage: no free name to move " + std::string(name) + " aside");
  return {};
}

Storage::ReadResult Storage::load(std::string_view name) {
  ReadResult r;
  if (!validName(name)) {
    log::warn("storage: refused file name '" + std::string(name) + "'");
    r.status = ReadStatus::BadName;
    return r;
  }
  fs::path file = folder_ / std::string(name);
  const std::string nameText(name);
  std::string error;
  ReadFault fault = ReadFault::None;
  FileIdentity identity;
  auto data = readFile(file, error, fault, MAX_FILE_BYTES, &identity);
  std::string why;
  known_.erase(nameText);
  switch (fault) {
    case ReadFault::None:
    case ReadFault::TooBig:
      break;
    case ReadFault::Missing:
      r.status = ReadStatus::Missing;
      return r;
    case ReadFault::NotAFile:
      log::warn("storage: " + std::string(name) +
                " is not a regular file; left alone, not written this session");
      refused_.emplace(name);
      r.status = ReadStatus::NotAFile;
      report(Trouble::CannotRead);
      return r;
    case ReadFault::Error:
      log::warn("storage: cannot read " + std::string(name) + ": " + error +
                "; kept, not written this session");
      refused_.emplace(name);
      r.status = ReadStatus::Unreadable;
      report(Trouble::CannotRead);
      return r;
  }
  const bool tooBig = fault == ReadFault::TooBig;
  const DigestCheck checked = checkDigest(nameText, tooBig ? nullptr : &*data, identity);
  if (checked.verdict == DigestVerdict::Failed) {
    ReadResult previous = usePrevious(nameText, file, *checked.digest);
    if (previous.previousUsed) return previous;
    why = "it fails its digest and its previous generation is missing or fails it too";
  } else if (tooBig) {
    why = "larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
  } else if (data->empty()) {
    r.status = ReadStatus::Empty;
    return r;
  } else {
    amf::DecodeResult d = amf::decode(*data);
    if (!d.ok()) {
      why = d.error;
    } else if (!d.value.isObject()) {
      why = "the top value is not an object";
    } else {
      r.status = ReadStatus::Ok;
      r.record = d.value.object();
      return r;
    }
  }
  r.status = ReadStatus::Damaged;
  known_.erase(nameText);
  setAsideDamaged(r, file, nameText, why, Trouble::SetAside);
  return r;
}

void Storage::setAsideDamaged(ReadResult& r, const fs::path& file, const std::string& name,
                              const std::string& why, Trouble toldWhenMoved) {
  r.setAside = setAside(file, name);
  if (r.setAside.empty()) {
    // Still in place: writing would destroy it.
    refused_.emplace(name);
    report(Trouble::CannotRead);
  } else {
    report(toldWhenMoved);
  }
  log::warn(
      "storage: " + name + " is damaged (" + why + ")" +
      (r.setAside.empty() ? std::string(", left in place") : ", kept as " + r.setAside.filename().string()));
}

std::optional<std::vector<std::uint8_t>> Storage::readBeside(const std::string& file) const {
  std::string error;
  ReadFault fault = ReadFault::None;
  auto data = readFile(folder_ / file, error, fault);
  if (fault == ReadFault::Error) log::warn("storage: cannot read " + file + ": " + error);
  return fault == ReadFault::None ? data : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Storage::readPlain(std::string_view name, std::uintmax_t maxBytes,
                                                            OpenedFile::Status& status) const {
  status = OpenedFile::Status::Error;
  if (!validName(name)) return std::nullopt;
  std::string error;
  ReadFault fault = ReadFault::None;
  auto data = readFile(folder_ / std::string(name), error, fault, std::min(maxBytes, MAX_FILE_BYTES));
  switch (fault) {
    case ReadFault::None:
    case ReadFault::TooBig:
      status = OpenedFile::Status::Ok;
      break;
    case ReadFault::Missing:
      status = OpenedFile::Status::Missing;
      break;
    case ReadFault::NotAFile:
      status = OpenedFile::Status::NotAFile;
      break;
    case ReadFault::Error:
      log::warn("storage: cannot read " + std::string(name) + ": " + error);
      break;
  }
  return data;
}

std::optional<amf::ObjectPtr> Storage::read(std::string_view name) {
  ReadResult r = load(name);
  if (r.status != ReadStatus::Ok) return std::nullopt;
  return r.record;
}

bool Storage::write(std::string_view name, const amf::Value& record) {
  if (!record.isObject()) {
    log::warn("storage: refusing to write " + std::string(name) + ": the record is not an object");
    return false;
  }
  amf::EncodeResult e = amf::encode(record);
  if (!e.ok()) {
    log::warn("storage: cannot encode " + std::string(name) + ": " + e.error);
    return false;
  }
  return writeBytes(name, e.bytes);
}

namespace {
Storage::WriteObserver& writeObserver() {
  static Storage::WriteObserver observer;
  return observer;
}
}  // namespace

void Storage::setWriteObserver(WriteObserver observer) {
  writeObserver() = std::move(observer);
}

bool Storage::writeBytes(std::string_view name, std::span<const std::uint8_t> bytes, Holds holds) {
  if (!validName(name)) {
    log::warn("storage: refused file name '" + std::string(name) + "'");
    return false;
  }
  return replaceFile(std::string(name), bytes, holds, holds == Holds::Save);
}

bool Storage::replaceFile(const std::string& nameText, std::span<const std::uint8_t> bytes, Holds holds,
                          bool keepDigest, bool* inPlace) {
  if (inPlace) *inPlace = false;
  if (savingOff_) {
    log::info("storage: not writing " + nameText + ": saving is off this session");
    return false;
  }
  if (refused_.count(nameText)) {
    log::warn("storage: not writing " + nameText + ": the file there could not be read and is kept");
    return false;
  }
  auto failed = [&](WriteStep step, int err) {
    log::warn(
        "storage: writing " + nameText + " failed at " + std::string(writeStepName(step)) + ": " +
        (err ? errnoText(err) : std::string("injected failure")) +
        (step == WriteStep::SyncFolder ? "; new file in place, not yet durable" : "; previous file kept"));
    if (step != WriteStep::SyncFolder && holds == Holds::Save) report(Trouble::CannotWrite);
    return false;
  };

  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    log::warn("storage: cannot create the storage folder: " + ec.message());
    if (holds == Holds::Save) report(Trouble::CannotWrite);
    return false;
  }
  const fs::path file = folder_ / nameText;
  // The rename would replace a pipe or device there (and fail on a directory): leave it alone.
  struct stat held {};
  if (::lstat(file.c_str(), &held) == 0 && !S_ISREG(held.st_mode) && !S_ISLNK(held.st_mode)) {
    log::warn("storage: not writing " + nameText +
              ": something other than a file holds the name; left alone");
    return false;
  }

  if (injected(WriteStep::Open, nameText)) return failed(WriteStep::Open, 0);
  // A name of its own for every write, so two writers can never share (and tear) one temporary file.
  fs::path tmp;
  int fd = -1;
  int openErr = 0;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    tmp = folder_ / (nameText + "." + std::to_string(::getpid()) + "-" + std::to_string(++tmpCounter_) +
                     std::string(TMP_SUFFIX));
    OpenedFile opened = openRegularFile(tmp, O_WRONLY | O_CREAT | O_EXCL);
    fd = opened.fd;
    // A name already taken (by a file, a link or anything else) is passed over for the next one.
    openErr = opened.status == OpenedFile::Status::NotAFile ? EEXIST : opened.err;
    if (fd < 0 && openErr != EEXIST) break;
  }
  if (fd < 0) return failed(WriteStep::Open, openErr);
  auto abandon = [&](WriteStep step, int err) {
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    return failed(step, err);
  };

  // An injected write failure stops half-way, like a full disk.
  const bool cutShort = injected(WriteStep::Write, nameText);
  const std::size_t toWrite = cutShort ? bytes.size() / 2 : bytes.size();
  std::size_t done = 0;
  while (done < toWrite) {
    ssize_t n = ::write(fd, bytes.data() + done, toWrite - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return abandon(WriteStep::Write, errno);
    done += static_cast<std::size_t>(n);
  }
  if (cutShort) return abandon(WriteStep::Write, 0);

  if (injected(WriteStep::Sync, nameText)) return abandon(WriteStep::Sync, 0);
  if (::fsync(fd) != 0) return abandon(WriteStep::Sync, errno);

  const bool closeFault = injected(WriteStep::Close, nameText);
  int closed = ::close(fd);
  int closeErr = errno;
  fd = -1;
  if (closeFault) return abandon(WriteStep::Close, 0);
  if (closed != 0) return abandon(WriteStep::Close, closeErr);

  if (injected(WriteStep::Rename, nameText)) return abandon(WriteStep::Rename, 0);
  // A save's digest names the new generation before it takes the name, so whatever step a kill
  // stops at, the record on disk is one its digest names.
  if (keepDigest && !keepGenerations(nameText, bytes, tmp)) {
    ::unlink(tmp.c_str());
    log::warn("storage: writing " + nameText +
              " failed: its digest could not be written; previous file kept");
    if (holds == Holds::Save) report(Trouble::CannotWrite);
    return false;
  }
  if (::rename(tmp.c_str(), file.c_str()) != 0) return abandon(WriteStep::Rename, errno);
  if (inPlace) *inPlace = true;
  if (keepDigest && writing_) known_[nameText] = *writing_;
  writing_.reset();

  // The new file is in place; without the folder sync it may not survive a power cut.
  if (injected(WriteStep::SyncFolder, nameText)) return failed(WriteStep::SyncFolder, 0);
  if (!syncFolder(folder_)) return failed(WriteStep::SyncFolder, errno);
  if (holds == Holds::Save && writeObserver()) writeObserver()(file);
  return true;
}

}  // namespace platform
