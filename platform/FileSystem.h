#pragma once
// Whole-file access to the game's persistent data: the real disk for the game, an in-memory disk
// with fault injection for tests.

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace ff {

// The outcome of a write. On failure `message` names the path and the operating system's error.
struct WriteResult {
  bool ok = true;
  std::string message;

  explicit operator bool() const { return ok; }
};

// The outcome of a read: the file is there and was read whole, there is no file, or there is
// something at the path that cannot be read (no permission, a directory, an I/O error).
enum class ReadStatus { Ok, Missing, Unreadable };

struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  std::string text;     // the whole file when status is Ok
  std::string message;  // why, when status is Unreadable
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Reads the whole file, telling a missing file apart from one that cannot be read.
  virtual ReadResult read(const std::string& path) const = 0;

  // The whole file, or nullopt when it is missing or cannot be read (use read() to tell which).
  std::optional<std::string> readAll(const std::string& path) const;

  // True when something (a file or a directory) exists at the path.
  virtual bool exists(const std::string& path) const = 0;

  // Replaces the file at `path` with `text` so that a crash at any moment leaves either the old or
  // the new file whole: the text goes to a temporary file in the same directory, is flushed to the
  // disk and renamed over the target. On failure the previous file is untouched and no temporary
  // file is left behind.
  virtual WriteResult writeAtomic(const std::string& path, std::string_view text) = 0;

  virtual bool rename(const std::string& from, const std::string& to) = 0;
  // Removes a file or an empty directory.
  virtual bool remove(const std::string& path) = 0;
  // Creates the directory and any missing parents; true when the directory exists afterwards.
  virtual bool createDirectories(const std::string& dir) = 0;
};

// The real disk, through POSIX calls.
class PosixFileSystem final : public FileSystem {
 public:
  ReadResult read(const std::string& path) const override;
  bool exists(const std::string& path) const override;
  WriteResult writeAtomic(const std::string& path, std::string_view text) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& path) override;
  bool createDirectories(const std::string& dir) override;
};

// A disk in memory, for tests. Paths are plain strings split at '/'; a file can be written only
// into a directory that exists ("/" and "" always do). Faults can be injected: a read-only disk, a
// full disk (a byte capacity over all files, counted while the temporary copy and the old file
// both exist), failing the next N writes, and files that exist but cannot be read.
class MemoryFileSystem final : public FileSystem {
 public:
  ReadResult read(const std::string& path) const override;
  bool exists(const std::string& path) const override;
  WriteResult writeAtomic(const std::string& path, std::string_view text) override;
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

// One process-wide real-disk file system.
FileSystem& systemFileSystem();

// Where the game keeps its data: $XDG_DATA_HOME/fivefloors when XDG_DATA_HOME is set to an
// absolute path, else $HOME/.local/share/fivefloors (or ./fivefloors when HOME is unset too).
std::string defaultPersistentDataPath();

}  // namespace ff
