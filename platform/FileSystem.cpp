/*
 * Stores whole files behind one interface in two ways: on the real disk through POSIX calls, and
 * in maps in memory where faults can be switched on. A disk read checks type and size by path,
 * opens the file, checks again through the descriptor and then copies under the size limit. Both
 * disk write methods run through one routine that fills a temporary file, flushes it and renames
 * it over the target. The memory disk reports the same statuses and errno values, and its writes
 * test the injected faults before they touch a file.
 */
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace ff {

namespace {

std::string osError(int error) {
  return std::strerror(error);
}

// The directory part of a path: "" for a bare name, "/" for a file in the root.
std::string parentOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return {};
  // Without this case "/a" would give "", which replaceFile takes for the current directory.
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Closes a descriptor on every path out of a scope unless released.
class FdGuard {
 public:
  explicit FdGuard(int fd) : fd_(fd) {}
  FdGuard(const FdGuard&) = delete;
  FdGuard& operator=(const FdGuard&) = delete;
  ~FdGuard() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the error of close itself.
  int close() {
    // The member is cleared before the call, so the destructor does not close the same number
    // again, even when close fails. By then the number could belong to a file opened elsewhere in
    // the process.
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

WriteResult failure(const std::string& path, const std::string& what, int error) {
  return WriteResult{false, "cannot write " + path + ": " + what + ": " + osError(error), error};
}

}  // namespace

// Missing and Unreadable both become nullopt, while an empty file still gives an empty string.
std::optional<std::string> FileSystem::readAll(const std::string& path) const {
  ReadResult result = read(path);
  if (result.status != ReadStatus::Ok) return std::nullopt;
  return std::move(result.text);
}

// ---------------------------------------------------------------------------------------------
// PosixFileSystem

namespace {

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

ReadResult unreadable(const std::string& path, const std::string& why) {
  return {ReadStatus::Unreadable, {}, "cannot read " + path + ": " + why};
}

// Why a file of this type and size is not read, or "" when it may be.
std::string refusal(const struct stat& info, std::size_t maxBytes) {
  // The type comes first because st_size tells the length of the content only for a regular file.
  if (!S_ISREG(info.st_mode)) return std::string("it is ") + kindOf(info.st_mode) + ", not a regular file";
  // The limit itself is allowed: with maxBytes 100, a file of 100 bytes passes and one of 101 is
  // refused.
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
    return "it is " + std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
           " this file may have";
  return {};
}

}  // namespace

ReadResult PosixFileSystem::read(const std::string& path, std::size_t maxBytes) const {
  // Look before opening: opening a FIFO waits for a writer, and opening a device may do anything.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    const int error = errno;
    // ENOTDIR means that a part of the path before the last is not a directory, so no file can be
    // there: missing, not unreadable.
    if (error == ENOENT || error == ENOTDIR) return {ReadStatus::Missing, {}, {}};
    return unreadable(path, osError(error));
  }
  if (std::string why = refusal(info, maxBytes); !why.empty()) return unreadable(path, why);

  // Non-blocking, so that a FIFO put in its place since the look still cannot hold the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    // The file may have gone between the look and the open, which still counts as missing.
    if (error == ENOENT || error == ENOTDIR) return {ReadStatus::Missing, {}, {}};
    return unreadable(path, osError(error));
  }
  FdGuard guard(fd);
  // This looks at the opened file itself, whatever the path names by now, so the checks hold for
  // the bytes read below.
  if (::fstat(fd, &info) != 0) return unreadable(path, osError(errno));
  if (std::string why = refusal(info, maxBytes); !why.empty()) return unreadable(path, why);

  ReadResult result{ReadStatus::Ok, {}, {}};
  // The size has passed the limit by now, so this reserves at most maxBytes.
  result.text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  // The end is where read returns 0, not where st_size said, so a file that shrank or grew within
  // the limit since the look is taken as it is.
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return unreadable(path, osError(errno));
    }
    // A file that grows while it is read stops at the limit all the same.
    if (result.text.size() + static_cast<std::size_t>(got) > maxBytes)
      return unreadable(path, "it grew past the " + std::to_string(maxBytes) + " bytes this file may have");
    result.text.append(buffer, static_cast<std::size_t>(got));
  }
  return result;
}

std::vector<std::string> PosixFileSystem::list(const std::string& dir) const {
  std::vector<std::string> names;
  DIR* stream = ::opendir(dir.empty() ? "." : dir.c_str());
  // A directory that cannot be opened gives the same empty list as one with no entries.
  if (stream == nullptr) return names;
  // Names come in the order the file system hands them out, which is not sorted.
  while (const dirent* entry = ::readdir(stream)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(stream);
  return names;
}

bool PosixFileSystem::exists(const std::string& path) const {
  struct stat info {};
  // Any failure of stat gives false, so a path behind a directory that may not be searched looks
  // absent too, as does a dangling symbolic link.
  return ::stat(path.c_str(), &info) == 0;
}

WriteResult PosixFileSystem::writeAtomic(const std::string& path, std::string_view text) {
  return replaceFile(path, text, nullptr);
}

WriteResult PosixFileSystem::writeAtomicKeepingBackup(const std::string& path, std::string_view text,
                                                      const std::string& backupPath) {
  return replaceFile(path, text, &backupPath);
}

WriteResult PosixFileSystem::replaceFile(const std::string& path, std::string_view text,
                                         const std::string* backupPath) {
  // The process id keeps processes apart, the atomic counter keeps threads and successive writes
  // apart. In process 41 the first write of "a.sav" uses "a.sav.tmp-41-1".
  static std::atomic<unsigned> counter{0};
  const std::string suffix =
      ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1) + 1);
  const std::string temp = path + suffix;

  // O_EXCL makes the open fail when the name is taken, instead of writing into a file that is
  // already there.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return failure(path, "cannot create the temporary file " + temp, errno);
  FdGuard guard(fd);

  // For failures while the descriptor is still open. The error comes in by value, so close and
  // unlink may change errno without changing the report.
  auto abandon = [&](const std::string& what, int error) {
    guard.close();
    ::unlink(temp.c_str());
    return failure(path, what, error);
  };

  const char* data = text.data();
  std::size_t left = text.size();
  // write may take less than it was given: if 4096 of 10000 bytes go out, the next turn starts
  // 4096 further on with 5904 left. Empty text skips the loop and makes an empty file.
  while (left > 0) {
    const ssize_t put = ::write(fd, data, left);
    if (put < 0) {
      if (errno == EINTR) continue;
      return abandon("writing " + temp, errno);
    }
    data += put;
    left -= static_cast<std::size_t>(put);
  }
  // The data must be on the disk before the rename. Otherwise a crash could leave the target's
  // name on a file whose content never arrived.
  if (::fsync(fd) != 0) return abandon("flushing " + temp + " to disk", errno);
  // close can still report a write error, so the target is not touched until it has succeeded. The
  // guard holds no descriptor after this, so only the temporary file is left to clean up.
  if (const int error = guard.close(); error != 0) {
    ::unlink(temp.c_str());
    return failure(path, "closing " + temp, error);
  }
  // The file about to be replaced gets the backup's name through a hard link, renamed into place:
  // the old record is on the disk already and needs no second write. One directory flush below
  // makes both renames durable.
  bool backupKept = false;
  if (backupPath != nullptr) {
    // link fails when the new name exists, so it cannot replace an older backup directly. The link
    // is made under a temporary name, and rename then replaces the older backup in one step.
    const std::string backupTemp = *backupPath + suffix;
    // A failed link, as on the first write when there is no old file, leaves backupKept false and
    // the write goes on.
    if (::link(path.c_str(), backupTemp.c_str()) == 0) {
      backupKept = ::rename(backupTemp.c_str(), backupPath->c_str()) == 0;
      if (!backupKept) ::unlink(backupTemp.c_str());
    }
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    // errno is saved first because unlink may overwrite it. If a backup was kept, the old file now
    // stands under both names.
    const int error = errno;
    ::unlink(temp.c_str());
    return failure(path, "renaming " + temp + " over it", error);
  }

  // Make the rename itself durable. The new file is already in place, so a directory that cannot
  // be flushed (some file systems refuse) does not turn the write into a failure.
  std::string dir = parentOf(path);
  if (dir.empty()) dir = ".";
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  WriteResult done;
  done.backupKept = backupKept;
  return done;
}

bool PosixFileSystem::rename(const std::string& from, const std::string& to) {
  // The leading :: reaches the C library's function; without it the lookup would stop at this
  // method's own name.
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileSystem::remove(const std::string& path) {
  return ::remove(path.c_str()) == 0;
}

bool PosixFileSystem::createDirectories(const std::string& dir) {
  if (dir.empty()) return true;
  std::error_code error;
  // The result is not used, because it is false for a directory that was there already. Only the
  // check after it decides.
  std::filesystem::create_directories(dir, error);
  return std::filesystem::is_directory(dir, error);
}

// ---------------------------------------------------------------------------------------------
// MemoryFileSystem

bool MemoryFileSystem::parentExists(const std::string& path) const {
  // Only the direct parent is looked up, as a plain string: "saves//x" has the parent "saves/",
  // which does not match a stored "saves".
  const std::string parent = parentOf(path);
  return parent.empty() || parent == "/" || dirs_.count(parent) != 0;
}

ReadResult MemoryFileSystem::read(const std::string& path, std::size_t maxBytes) const {
  if (dirs_.count(path) != 0) return unreadable(path, "it is a directory, not a regular file");
  const auto found = files_.find(path);
  if (found == files_.end()) return {ReadStatus::Missing, {}, {}};
  // The mark is tested after the lookup, so a marked path with no file is Missing, not Unreadable.
  if (unreadable_.count(path) != 0) return unreadable(path, osError(EACCES));
  if (found->second.size() > maxBytes)
    return unreadable(path, "it is " + std::to_string(found->second.size()) + " bytes, more than the " +
                                std::to_string(maxBytes) + " this file may have");
  return {ReadStatus::Ok, found->second, {}};
}

std::vector<std::string> MemoryFileSystem::list(const std::string& dir) const {
  std::string prefix = dir;
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
  // The closing slash keeps neighbours out: for "saves", "saves/a" gives "a", "saves2/x" does not
  // match, and "saves/b/c" is dropped for its further slash.
  prefix += '/';
  std::vector<std::string> names;
  auto collect = [&](const std::string& entry) {
    if (entry.size() > prefix.size() && entry.compare(0, prefix.size(), prefix) == 0 &&
        entry.find('/', prefix.size()) == std::string::npos)
      names.push_back(entry.substr(prefix.size()));
  };
  for (const auto& [path, text] : files_) collect(path);
  for (const std::string& sub : dirs_) collect(sub);
  return names;
}

bool MemoryFileSystem::exists(const std::string& path) const {
  return path.empty() || path == "/" || files_.count(path) != 0 || dirs_.count(path) != 0;
}

WriteResult MemoryFileSystem::writeAtomic(const std::string& path, std::string_view text) {
  if (readOnly_) return failure(path, "cannot create a temporary file", EROFS);
  // A read-only disk has returned already and uses up none of the failures asked for; a write to a
  // missing directory does use one up.
  if (failWrites_ > 0) {
    --failWrites_;
    return failure(path, "writing a temporary file", EIO);
  }
  if (!parentExists(path)) return failure(path, "cannot create a temporary file", ENOENT);
  if (dirs_.count(path) != 0) return failure(path, "renaming a temporary file over it", EISDIR);
  // The temporary copy exists next to the old file until the rename.
  if (capacity_ && bytesUsed() + text.size() > *capacity_) {
    // The old file still counts: with a capacity of 100, replacing 60 bytes by 50 needs 110 and
    // fails, though 50 alone would fit.
    return failure(path, "writing a temporary file", ENOSPC);
  }
  files_[path] = std::string(text);
  unreadable_.erase(path);
  ++writeCount_;
  return {};
}

WriteResult MemoryFileSystem::writeAtomicKeepingBackup(const std::string& path, std::string_view text,
                                                       const std::string& backupPath) {
  const auto old = files_.find(path);
  const bool canKeep = !readOnly_ && old != files_.end() && unreadable_.count(path) == 0 &&
                       dirs_.count(backupPath) == 0 && parentExists(backupPath);
  std::optional<std::string> previous;
  // The old text has to be copied before writeAtomic, which overwrites it in the map.
  if (canKeep) previous = old->second;
  WriteResult written = writeAtomic(path, text);
  // After a failed write the existing backup stays as it was. The backup is stored straight into
  // the map, so it does not raise writeCount_.
  if (!written.ok || !previous) return written;
  // On the real disk the backup is a second name for the old file: here a copy, counted as such.
  files_[backupPath] = std::move(*previous);
  unreadable_.erase(backupPath);
  written.backupKept = true;
  return written;
}

bool MemoryFileSystem::rename(const std::string& from, const std::string& to) {
  if (readOnly_) return false;
  const auto found = files_.find(from);
  if (found == files_.end() || dirs_.count(to) != 0 || !parentExists(to)) return false;
  // Going on with equal names would lose the unreadable mark: the erase for the target removes it,
  // and the erase for the source then finds nothing to carry over.
  if (from == to) return true;
  std::string text = std::move(found->second);
  files_.erase(found);
  files_[to] = std::move(text);
  unreadable_.erase(to);
  // The mark travels with the file, after the replaced target's own mark has been dropped.
  if (unreadable_.erase(from) != 0) unreadable_.insert(to);
  return true;
}

bool MemoryFileSystem::remove(const std::string& path) {
  if (readOnly_) return false;
  if (files_.erase(path) != 0) {
    unreadable_.erase(path);
    return true;
  }
  if (dirs_.count(path) == 0) return false;
  const std::string prefix = path + "/";
  const auto under = [&](const std::string& entry) { return entry.compare(0, prefix.size(), prefix) == 0; };
  // Keys are sorted, so those starting with the prefix stand together and the first key not below
  // it settles the question. For "saves/" the search passes over "saves-old", since '-' sorts
  // before '/'.
  const auto file = files_.lower_bound(prefix);
  if (file != files_.end() && under(file->first)) return false;
  const auto dir = dirs_.lower_bound(prefix);
  if (dir != dirs_.end() && under(*dir)) return false;
  dirs_.erase(path);
  return true;
}

bool MemoryFileSystem::createDirectories(const std::string& path) {
  std::string dir = path;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  std::size_t end = 0;
  while (end != std::string::npos) {
    // Searching from end + 1 steps over a leading slash: "/a/b" gives "/a", then "/a/b" when no
    // slash is left.
    end = dir.find('/', end + 1);
    const std::string prefix = dir.substr(0, end);
    if (prefix.empty() || prefix == "/" || dirs_.count(prefix) != 0) continue;
    // Directories that exist pass even on a read-only disk. A file in the way stops the walk, and
    // the parents made so far remain.
    if (files_.count(prefix) != 0 || readOnly_) return false;
    dirs_.insert(prefix);
  }
  return true;
}

void MemoryFileSystem::put(const std::string& path, std::string_view text) {
  const std::string parent = parentOf(path);
  const bool wasReadOnly = readOnly_;
  // createDirectories refuses to add anything on a read-only disk, so the flag is lifted for that
  // one call.
  readOnly_ = false;
  createDirectories(parent);
  readOnly_ = wasReadOnly;
  files_[path] = std::string(text);
}

std::size_t MemoryFileSystem::bytesUsed() const {
  std::size_t total = 0;
  for (const auto& [path, text] : files_) total += text.size();
  return total;
}

void MemoryFileSystem::setUnreadable(const std::string& path, bool unreadable) {
  if (unreadable) {
    // A mark needs no file at the path. A later writeAtomic to that path clears it.
    unreadable_.insert(path);
  } else {
    unreadable_.erase(path);
  }
}

// ---------------------------------------------------------------------------------------------

bool processIsRunning(long pid) {
  // kill takes zero and negative numbers for process groups. The round trip through pid_t rejects
  // a number that would be cut down to the id of another process.
  if (pid <= 0 || pid != static_cast<long>(static_cast<pid_t>(pid))) return false;
  // Signal 0 checks without signalling; EPERM means it runs under another user.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

FileSystem& systemFileSystem() {
  // Built on the first call; the language makes that safe when several threads arrive at once.
  static PosixFileSystem files;
  return files;
}

std::string defaultPersistentDataPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/fivefloors";
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset, since it would otherwise put the data under "/.local" in the
  // root.
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/fivefloors";
  return "./fivefloors";
}

}  // namespace ff
