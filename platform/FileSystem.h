#pragma once
// Whole-file access to the game's persistent data: the real disk for the game, an in-memory disk
// with fault injection for tests.

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

// The outcome of a write. On failure `message` names the path and the operating system's error,
// and `error` is that error's number (ENOSPC for a full disk).
struct WriteResult {
  bool ok = true;
  std::string message;
  int error = 0;
  bool backupKept = false;  // writeAtomicKeepingBackup: the replaced file became the backup

  explicit operator bool() const { return ok; }
};

// The outcome of a read: the file is there and was read whole, there is no file, or there is
// something at the path that cannot be read (no permission, an I/O error, or anything that is not a
// regular file: a directory, a FIFO, a device; or a file larger than the reader takes).
enum class ReadStatus { Ok, Missing, Unreadable };

struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  std::string text;     // the whole file when status is Ok
  std::string message;  // why, when status is Unreadable
};

// The most a read takes in unless the caller says less: far more than any file of the game, far less
// than a sparse or endless file would make it allocate.
inline constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Reads the whole file, telling a missing file apart from one that cannot be read. Never blocks
  // on a special file and never reads one; a file of more than `maxBytes` is refused unread.
  virtual ReadResult read(const std::string& path, std::size_t maxBytes) const = 0;
  ReadResult read(const std::string& path) const { return read(path, kMaxReadBytes); }

  // The whole file, or nullopt when it is missing or cannot be read (use read() to tell which).
  std::optional<std::string> readAll(const std::string& path) const;

  // The names of the entries of a directory (no "." or ".."); empty when it cannot be listed.
  virtual std::vector<std::string> list(const std::string& dir) const = 0;

  // True when something (a file or a directory) exists at the path.
  virtual bool exists(const std::string& path) const = 0;

  // Replaces the file at `path` with `text` so that a crash at any moment leaves either the old or
  // the new file whole: the text goes to a temporary file in the same directory, is flushed to the
  // disk and renamed over the target. On failure the previous file is untouched and no temporary
  // file is left behind.
  virtual WriteResult writeAtomic(const std::string& path, std::string_view text) = 0;
  // The same, and the file it replaces becomes `backupPath` (a second name for what is already on the
  // disk, put in place just before the new file: no copy is written or flushed). When the backup
  // cannot be kept that way, the write goes on and `backupKept` is false. The default keeps none.
  virtual WriteResult writeAtomicKeepingBackup(const std::string& path, std::string_view text,
                                               const std::string& backupPath) {
    (void)backupPath;
    return writeAtomic(path, text);
  }

  virtual bool rename(const std::string& from, const std::string& to) = 0;
  // Removes a file or an empty directory.
  virtual bool remove(const std::string& path) = 0;
  // Creates the directory and any missing parents; true when the directory exists afterwards.
  virtual bool createDirectories(const std::string& dir) = 0;
};

// The real disk, through POSIX calls.
class PosixFileSystem final : public FileSystem {
 public:
  using FileSystem::read;
  ReadResult read(const std::string& path, std::size_t maxBytes) const override;
  std::vector<std::string> list(const std::string& dir) const override;
  bool exists(const std::string& path) const override;
  WriteResult writeAtomic(const std::string& path, std::string_view text) override;
  WriteResult writeAtomicKeepingBackup(const std::string& path, std::string_view text,
                                       const std::string& backupPath) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& path) override;
  bool createDirectories(const std::string& dir) override;

 private:
  WriteResult replaceFile(const std::string& path, std::string_view text, const std::string* backupPath);
};

// A disk in memory, for tests. Paths are plain strings split at '/'; a file can be written only
// into a directory that exists ("/" and "" always do). Faults can be injected: a read-only disk, a
// full disk (a byte capacity over all files, counted while the temporary copy and the old file
// both exist), failing the next N writes, and files that exist but cannot be read.
class MemoryFileSystem final : public FileSystem {
 public:
  using FileSystem::read;
  ReadResult read(const std::string& path, std::size_t maxBytes) const override;
  std::vector<std::string> list(const std::string& dir) const override;
  bool exists(const std::string& path) const override;
  WriteResult writeAtomic(const std::string& path, std::string_view text) override;
  WriteResult writeAtomicKeepingBackup(const std::string& path, std::string_view text,
                                       const std::string& backupPath) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& path) override;
  bool createDirectories(const std::string& dir) override;

  // Puts a file in place directly, creating its directories, ignoring every fault.
  void put(const std::string& path, std::string_view text);
  const std::map<std::string, std::string>& files() const { return files_; }
  const std::set<std::string>& directories() const { return dirs_; }
  std::size_t bytesUsed() const;

  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
  // No limit when nullopt.
  void setCapacity(std::optional<std::size_t> bytes) { capacity_ = bytes; }
  void failNextWrites(int count) { failWrites_ = count; }
  void setUnreadable(const std::string& path, bool unreadable);

  // How many writeAtomic calls succeeded.
  int writeCount() const { return writeCount_; }

 private:
  bool parentExists(const std::string& path) const;

  std::map<std::string, std::string> files_;
  std::set<std::string> dirs_;
  std::set<std::string> unreadable_;
  bool readOnly_ = false;
  std::optional<std::size_t> capacity_;
  int failWrites_ = 0;
  int writeCount_ = 0;
};

// True while a process of that id runs (on this machine, seen from this process); a writer's
// temporary file must not be taken from under it.
bool processIsRunning(long pid);

// One process-wide real-disk file system.
FileSystem& systemFileSystem();

// Where the game keeps its data: $XDG_DATA_HOME/fivefloors when XDG_DATA_HOME is set to an
// absolute path, else $HOME/.local/share/fivefloors (or ./fivefloors when HOME is unset too).
std::string defaultPersistentDataPath();

}  // namespace ff
