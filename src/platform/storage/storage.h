#pragma once
// The application storage folder: whole-record AMF 3 files, written atomically. A file that cannot
// be decoded is moved aside (never overwritten, never deleted) before the caller falls back to its
// defaults, so no player progress is destroyed silently.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/amf_value.h"
#include "platform/storage/record_digest.h"

namespace platform {

// The steps of an atomic write, in order. A fault hook may fail any of them.
enum class WriteStep { Open, Write, Sync, Close, Rename, SyncFolder };
std::string_view writeStepName(WriteStep step);

// Every file the game opens in its folder (records, the event log, the promotion cache, the lock
// and the temporary files of writes) is opened through this: without blocking and without taking a
// terminal, and kept only when it is a regular file, so a pipe, device, socket or directory under
// the name can neither hang the game nor be consumed. Anything else is closed again untouched.
// Opened for writing (any write access, O_CREAT, O_TRUNC or O_APPEND), a symbolic link is refused
// too, dangling or not: it is NotAFile with `link` set, and nothing is written or created.
struct OpenedFile {
  enum class Status { Ok, Missing, NotAFile, Error };
  Status status = Status::Error;
  int fd = -1;        // open (and owned by the caller) only when status is Ok
  bool link = false;  // NotAFile because a symbolic link holds the name
  int err = 0;        // the system's errno behind a failure (0 when only the look refused it)
  std::string error;  // the system's reason for Error
};
OpenedFile openRegularFile(const std::filesystem::path& file, int flags, unsigned mode = 0644);

class Storage {
 public:
  enum class ReadStatus {
    Ok,          // record holds the decoded object
    Missing,     // no such file
    Empty,       // a zero-length file: nothing to keep, nothing to restore
    Damaged,     // undecodable or not an object; the file was moved to `setAside`
    BadName,     // the name failed validation; nothing was touched
    Unreadable,  // the file exists but could not be read (permission, I/O error); left in place
    NotAFile,    // a directory, pipe or device holds the name; left alone
  };
  // What the player is told about, once each per session.
  enum class Trouble {
    CannotRead,    // a save exists but could not be read: it is kept and never written over
    CannotWrite,   // a save could not be written: progress will not survive a restart
    NoSaving,      // the folder cannot be written at all (read-only, no free inode): nothing is saved
    SetAside,      // a damaged save was moved aside: that progress starts anew
    PreviousUsed,  // a save that failed its digest was moved aside: play goes on from the one before
  };
  enum class FolderLock {
    Held,      // this process holds the folder
    InUse,     // another process holds it: a second game must not start
    NoSaving,  // no lock could be made (read-only folder, no free inode): play on without saving
  };
  using TroubleListener = std::function<void(Trouble)>;
  struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    amf::ObjectPtr record;
    std::filesystem::path setAside;
    // The record failed its digest and was set aside; `record` is its previous generation, put
    // back in its place.
    bool previousUsed = false;
  };
  // Return true to make that step fail (tests use it to interrupt writes).
  using FaultHook = std::function<bool(WriteStep)>;

  // Files larger than this are treated as damaged without being read whole.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 64u << 20;

  explicit Storage(std::filesystem::path folder);

  // `$XDG_DATA_HOME/velloran` when XDG_DATA_HOME is an absolute path, else `$HOME/.local/share/velloran`;
  // nullopt when neither is usable.
  static std::optional<std::filesystem::path> defaultFolder();
  // The folder given with `--data DIR` when not empty, else the default folder.
  static std::optional<std::filesystem::path> resolveFolder(std::string_view dataOption);

  // Names are single plain file names built by the program: 1 to 128 characters of [A-Za-z0-9._-],
  // not starting with '.', without "..", and not ending in the reserved ".tmp", ".digest" or
  // ".previous" or containing ".damaged".
  static bool validName(std::string_view name);

  const std::filesystem::path& folder() const { return folder_; }

  // Takes the folder for this process (an advisory lock on "<folder>/.lock", held while any
  // Storage of the process holds it) and removes temporary files that an interrupted write left
  // behind. InUse when another process holds it; nothing is touched. NoSaving when the lock file
  // cannot be made or locked for any other reason (the folder is read-only or full, the file
  // system has no locks): the saves are still read, every write is refused for the session, and
  // the player is told (Trouble::NoSaving).
  FolderLock lockFolder();
  bool folderLocked() const { return lockFd_ >= 0; }
  bool savingOff() const { return savingOff_; }

  // A save written with a digest (every save written by this build) is checked against it first; one
  // that fails it is set aside and its previous generation used (docs/saves.md, "Damaged records").
  // A damaged file is renamed to `name.damaged`; when that exists (an earlier damage is kept, never
  // overwritten) to `name.damaged.2`, `name.damaged.3`, ... Only regular files are read. A file that
  // cannot be read, and a name held by something other than a file, are left as they are and
  // refused for writes for the rest of the session, so an unread save is never replaced.
  ReadResult load(std::string_view name);
  // The bytes of a plain file of the folder (not a record: nothing is set aside or refused), read
  // through openRegularFile. nullopt with `status` Missing, NotAFile or Error (logged), or with
  // status Ok when the file is larger than `maxBytes`.
  std::optional<std::vector<std::uint8_t>> readPlain(std::string_view name, std::uintmax_t maxBytes,
                                                     OpenedFile::Status& status) const;
  // The record, or nullopt when there is none to use (missing, empty, damaged, unreadable, bad name).
  std::optional<amf::ObjectPtr> read(std::string_view name);

  // Encodes `record` (which must be an object) and replaces the file atomically. On any failure the
  // previous file is left as it was, the failure is logged and false is returned. True only when
  // every step, the folder sync included, succeeded.
  bool write(std::string_view name, const amf::Value& record);
  // What a file holds. Only a save that fails is trouble to tell the player about; a cache (a copy
  // of something fetched again when missing) fails with its log line alone.
  enum class Holds { Save, Cache };
  // The same atomic replacement for raw bytes. A save gets its digest and keeps its previous
  // generation beside it, written before the save takes its name; a cache gets neither.
  bool writeBytes(std::string_view name, std::span<const std::uint8_t> bytes, Holds holds = Holds::Save);

  void setFaultHook(FaultHook hook) {
    fault_ = hook ? FileFaultHook([h = std::move(hook)](WriteStep step, std::string_view) { return h(step); })
                  : FileFaultHook();
  }
  // The same, told the name being written, to fail the writes of one file only.
  using FileFaultHook = std::function<bool(WriteStep, std::string_view name)>;
  void setFileFaultHook(FileFaultHook hook) { fault_ = std::move(hook); }
  // Told every save written whole (a record, or any other save; not a cache), with its path, once
  // the file is in place. One for the process (the program's --kill-after-write and --keep-writes
  // stand on it); an empty function removes it.
  using WriteObserver = std::function<void(const std::filesystem::path& file)>;
  static void setWriteObserver(WriteObserver observer);

  // Called at most once for each kind of trouble (a failed folder sync is not reported: the file
  // is in place). Trouble met before a listener was set is told to it when it is set.
  void setTroubleListener(TroubleListener listener);

  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;
  ~Storage();

 private:
  void report(Trouble t);
  bool injected(WriteStep step, std::string_view name) const { return fault_ && fault_(step, name); }
  std::filesystem::path setAside(const std::filesystem::path& file, std::string_view name);
  void setAsideDamaged(ReadResult& r, const std::filesystem::path& file, const std::string& name,
                       const std::string& why, Trouble toldWhenMoved);
  // The atomic replacement itself, for the saves and for the files beside them; `inPlace` tells
  // whether the new file took the name (true even when only the folder sync failed).
  bool replaceFile(const std::string& name, std::span<const std::uint8_t> bytes, Holds holds, bool keepDigest,
                   bool* inPlace = nullptr);
  // The digest's side of a save: what a record just read is judged to be (nullopt: read it as it
  // is), and, for a write, the previous generation and the digest naming the new one, in place
  // before the new file `tmp` is renamed over the record.
  struct DigestCheck {
    std::optional<RecordDigest> digest;
    DigestVerdict verdict = DigestVerdict::Current;
  };
  DigestCheck checkDigest(const std::string& name, const std::vector<std::uint8_t>* bytes,
                          const FileIdentity& file);
  std::optional<std::vector<std::uint8_t>> readBeside(const std::string& file) const;
  ReadResult usePrevious(const std::string& name, const std::filesystem::path& file,
                         const RecordDigest& digest);
  bool keepGenerations(const std::string& name, std::span<const std::uint8_t> bytes,
                       const std::filesystem::path& tmp);
  bool keepPrevious(const std::string& name, const RecordGeneration& current);

  std::filesystem::path folder_;
  FileFaultHook fault_;
  TroubleListener troubleListener_;
  std::set<Trouble> reported_;
  std::vector<Trouble> untold_;  // reported while no listener was set
  bool savingOff_ = false;
  std::set<std::string, std::less<>> refused_;
  // Each record's generation on disk as this session last read or wrote it: the next write keeps it
  // as the previous one.
  std::map<std::string, RecordGeneration, std::less<>> known_;
  std::optional<RecordGeneration> writing_;  // the generation a write's digest names, until its rename
  int lockFd_ = -1;
  unsigned tmpCounter_ = 0;
};

}  // namespace platform
