// Whole-file access on the real disk and on the in-memory disk used by the tests.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "SaveDataTestSupport.h"
#include "platform/FileSystem.h"
#include "state/SaveData.h"

namespace ff {
namespace {

namespace fs = std::filesystem;

// Gives each test its own empty directory on the real disk, so that leftovers can be checked by
// listing it, and cleans up whatever state the test leaves behind.
class PosixFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place with a unique suffix, which is why it gets a
    // writable string and why root is copied from it afterwards.
    std::string pattern = (fs::temp_directory_path() / "fivefloors-fs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
  }
  void TearDown() override {
    // A test may have configured SaveData to use this fixture's disk member, so the record is
    // dropped and the default restored before that member is destroyed.
    SaveData::resetForTests();
    SaveData::configureDefault();
    std::error_code ignored;
    // A test may have taken the write permission from root, and without it the entries inside
    // could not be deleted. Passing an error code keeps a failed clean-up from throwing.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root, ignored);
  }

  // Returns bare file names in a set, so comparisons do not depend on the order in which the
  // directory lists them, and an unexpected temporary makes them fail.
  std::set<std::string> entries(const std::string& dir) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
  }

  std::string root;
  PosixFileSystem disk;
};

TEST_F(PosixFileSystemTest, WriteAtomicCreatesAndReplacesWithoutLeavingTemporaries) {
  const std::string path = root + "/SaveData";
  EXPECT_FALSE(disk.exists(path));
  EXPECT_EQ(disk.read(path).status, ReadStatus::Missing);
  EXPECT_EQ(disk.readAll(path), std::nullopt);

  ASSERT_TRUE(disk.writeAtomic(path, "first").ok);
  EXPECT_TRUE(disk.exists(path));
  EXPECT_EQ(disk.readAll(path), "first");

  const std::string big(200000, 'x');  // more than one read buffer
  ASSERT_TRUE(disk.writeAtomic(path, big).ok);
  EXPECT_EQ(disk.readAll(path), big);
  // An empty file is a valid file: it must read as Ok with empty text, not as Missing.
  ASSERT_TRUE(disk.writeAtomic(path, "").ok);
  const ReadResult empty = disk.read(path);
  EXPECT_EQ(empty.status, ReadStatus::Ok);
  EXPECT_EQ(empty.text, "");
  EXPECT_EQ(entries(root), std::set<std::string>{"SaveData"});
}

// The replaced file becomes the backup under a second name: the very file that was on the disk (no
// copy written and flushed again); where that cannot be done the write goes on without it.
TEST_F(PosixFileSystemTest, ReplacingKeepsTheOldFileAsTheBackupByASecondName) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the browser's file system makes no hard links: a save there writes the backup as a copy";
#endif
  const std::string path = root + "/SaveData";
  const std::string backup = root + "/SaveData.bak";
  ASSERT_TRUE(disk.writeAtomic(path, "first").ok);
  // A backup already exists, so keeping the old file also has to displace this one.
  ASSERT_TRUE(disk.writeAtomic(backup, "older").ok);
  // The inode number identifies the file itself. Finding the same number under the backup's name
  // afterwards proves that it was linked or moved there, since a copy would have a new one.
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);

  const WriteResult kept = disk.writeAtomicKeepingBackup(path, "second", backup);
  ASSERT_TRUE(kept.ok) << kept.message;
  EXPECT_TRUE(kept.backupKept);
  EXPECT_EQ(disk.readAll(path), "second");
  EXPECT_EQ(disk.readAll(backup), "first");
  struct stat after {};
  ASSERT_EQ(::stat(backup.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the backup is the old file itself";
  EXPECT_EQ(disk.list(root).size(), 2u) << "no temporary left";

  ASSERT_TRUE(disk.remove(backup));
  // A directory cannot be replaced by a file, so the backup cannot be made. The write must still
  // succeed and report that through backupKept.
  ASSERT_TRUE(disk.createDirectories(backup));  // something in the backup's place
  const WriteResult without = disk.writeAtomicKeepingBackup(path, "third", backup);
  ASSERT_TRUE(without.ok) << without.message;
  EXPECT_FALSE(without.backupKept);
  EXPECT_EQ(disk.readAll(path), "third");
  // The two entries are the new file and the directory standing in the backup's place.
  EXPECT_EQ(disk.list(root).size(), 2u) << "no temporary left";
}

TEST_F(PosixFileSystemTest, FailedWritesNameThePathAndTheErrorAndLeaveNoTrace) {
  // Into a directory that does not exist.
  const std::string missing = root + "/absent/SaveData";
  const WriteResult noDir = disk.writeAtomic(missing, "text");
  EXPECT_FALSE(noDir.ok);
  // The result's conversion to bool must agree with its ok field.
  EXPECT_FALSE(static_cast<bool>(noDir));
  EXPECT_NE(noDir.message.find(missing), std::string::npos) << noDir.message;
  EXPECT_NE(noDir.message.find("No such file or directory"), std::string::npos) << noDir.message;

  // Over a directory: the temporary is written, the rename refused, the temporary removed.
  const std::string dirPath = root + "/SaveData";
  ASSERT_TRUE(disk.createDirectories(dirPath));
  const WriteResult overDir = disk.writeAtomic(dirPath, "text");
  EXPECT_FALSE(overDir.ok);
  EXPECT_NE(overDir.message.find(dirPath), std::string::npos) << overDir.message;
  // Just this word is looked for, leaving the rest of the system's wording open.
  EXPECT_NE(overDir.message.find("directory"), std::string::npos) << overDir.message;
  EXPECT_TRUE(fs::is_directory(dirPath));
  EXPECT_EQ(entries(root), std::set<std::string>{"SaveData"});

  // Reading a directory is not reading a missing file.
  const ReadResult read = disk.read(dirPath);
  EXPECT_EQ(read.status, ReadStatus::Unreadable);
  EXPECT_NE(read.message.find(dirPath), std::string::npos) << read.message;
}

TEST_F(PosixFileSystemTest, ReadOnlyDirectoryKeepsThePreviousFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  const std::string path = root + "/SaveData";
  ASSERT_TRUE(disk.writeAtomic(path, "old").ok);
  // This replaces all permissions of the directory. Reading and entering it still work, but no
  // file can be created in it, so the atomic write cannot make its temporary and the old file
  // stays as it was.
  fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec);
  const WriteResult result = disk.writeAtomic(path, "new");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("Permission denied"), std::string::npos) << result.message;
  EXPECT_EQ(disk.readAll(path), "old");
  EXPECT_EQ(entries(root), std::set<std::string>{"SaveData"});
}

TEST_F(PosixFileSystemTest, DirectoriesRenameAndRemove) {
  const std::string nested = root + "/a/b/c";
  EXPECT_TRUE(disk.createDirectories(nested));
  // Creating a directory that exists counts as success, so callers need not check first.
  EXPECT_TRUE(disk.createDirectories(nested));  // already there
  EXPECT_TRUE(fs::is_directory(nested));
  ASSERT_TRUE(disk.writeAtomic(root + "/a/file", "x").ok);
  EXPECT_FALSE(disk.createDirectories(root + "/a/file/d"));  // a file is in the way

  EXPECT_TRUE(disk.rename(root + "/a/file", root + "/a/moved"));
  EXPECT_FALSE(disk.exists(root + "/a/file"));
  EXPECT_EQ(disk.readAll(root + "/a/moved"), "x");
  // The first rename took the source away, so a second one has nothing to move and must report
  // failure.
  EXPECT_FALSE(disk.rename(root + "/a/file", root + "/a/again"));

  EXPECT_TRUE(disk.remove(root + "/a/moved"));
  // Removing something that is no longer there reports false, unlike creating a directory twice.
  EXPECT_FALSE(disk.remove(root + "/a/moved"));
  EXPECT_FALSE(disk.remove(root + "/a/b"));  // not empty
  EXPECT_TRUE(disk.remove(nested));
}

// The whole record on the real disk: directory creation, round trip, backup, damaged file.
TEST_F(PosixFileSystemTest, ProgressRecordOnTheRealDisk) {
  // Neither level of this path exists yet, so the first save has to create both.
  const std::string dir = root + "/data/fivefloors";
  SaveData::configure(disk, dir);
  // Dropping the current record makes the next Instance() start from the folder just configured.
  SaveData::resetForTests();

  SaveData& record = SaveData::Instance();
  record = testing::progressedRecord();
  record.Save();
  record.Save();
  // The last save alone carries this change, so the file must hold the new state and the backup
  // the one before it.
  record.C_ElvDoor = true;
  record.Save();
  EXPECT_EQ(disk.readAll(dir + "/SaveData"), record.toJson());
  EXPECT_EQ(disk.readAll(dir + "/SaveData.bak"), testing::progressedRecord().toJson());
  EXPECT_EQ(entries(dir), (std::set<std::string>{"SaveData", "SaveData.bak"}));

  // Copied by value because the reset below ends the life of the object that record refers to, and
  // the reloaded one needs something to be compared with.
  const SaveData saved = record;
  SaveData::resetForTests();  // `record` dangles from here on
  EXPECT_EQ(SaveData::Instance(), saved);

  // A directory where the file should be cannot be read; it is moved aside like a damaged file.
  ASSERT_TRUE(disk.remove(dir + "/SaveData"));
  ASSERT_TRUE(disk.createDirectories(dir + "/SaveData"));
  SaveData::resetForTests();
  // Loading is captured so that the trouble can be held to exactly one line of error output.
  const std::string errors = testing::stderrOf([] { SaveData::Instance(); });
  EXPECT_EQ(testing::lineCount(errors), 1) << errors;
  EXPECT_EQ(SaveData::Instance(), testing::progressedRecord());  // from the backup
  // After this save the unreadable directory must stand under the damaged name and a proper file
  // in its old place.
  SaveData::Instance().Save();
  EXPECT_TRUE(fs::is_directory(dir + "/SaveData.damaged-1"));
  EXPECT_EQ(disk.readAll(dir + "/SaveData"), testing::progressedRecord().toJson());
}

// Remembers an environment variable when built and puts it back when destroyed, so a test can
// change it without affecting later ones. It keeps the name as a bare pointer, so the name must
// outlive the guard; the string literals used here do.
class EnvironmentGuard {
 public:
  explicit EnvironmentGuard(const char* name) : name_(name) {
    // The value is copied because a later setenv may invalidate the text that getenv points to.
    // When the variable is unset, saved_ stays empty, which keeps that case distinct from an empty
    // value.
    if (const char* value = std::getenv(name)) saved_ = value;
  }
  ~EnvironmentGuard() {
    if (saved_) {
      ::setenv(name_, saved_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A null value removes the variable, while an empty string sets it to nothing; the table below
  // needs both.
  void set(const char* value) {
    if (value != nullptr) {
      ::setenv(name_, value, 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(DefaultPersistentDataPath, FollowsTheXdgDataDirectory) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // An absolute XDG_DATA_HOME wins. When it is unset, empty or relative, the path is built under
  // HOME, and with neither variable the current directory is used.
  const Case cases[] = {
      {"/xdg/data", "/home/p", "/xdg/data/fivefloors"},
      {nullptr, "/home/p", "/home/p/.local/share/fivefloors"},
      {"", "/home/p", "/home/p/.local/share/fivefloors"},
      {"relative/data", "/home/p", "/home/p/.local/share/fivefloors"},  // must be absolute
      {nullptr, nullptr, "./fivefloors"},
  };
  EnvironmentGuard xdg("XDG_DATA_HOME");
  EnvironmentGuard home("HOME");
  for (const Case& c : cases) {
    // Both variables are set for every row, so nothing carries over from the row before.
    xdg.set(c.xdg);
    home.set(c.home);
    EXPECT_EQ(defaultPersistentDataPath(), c.expected)
        << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
  }
}

// The steps build on one another: the file goes from a's to b's to "c", and after each fault it
// must still hold its last good text.
TEST(MemoryFileSystem, FaultsFailWritesAndLeaveTheOldFile) {
  MemoryFileSystem disk;
  EXPECT_FALSE(disk.writeAtomic("/d/f", "x").ok);  // no directory yet
  ASSERT_TRUE(disk.createDirectories("/d"));
  ASSERT_TRUE(disk.writeAtomic("/d/f", std::string(100, 'a')).ok);

  // Full disk: the new text needs room next to the old until the rename.
  disk.setCapacity(150);
  // The old 100 bytes and the new 100 need 200 together, which is over the limit of 150, so the
  // write is refused even though the result alone would fit.
  const WriteResult full = disk.writeAtomic("/d/f", std::string(100, 'b'));
  EXPECT_FALSE(full.ok);
  EXPECT_NE(full.message.find("/d/f"), std::string::npos);
  EXPECT_NE(full.message.find("No space left on device"), std::string::npos) << full.message;
  EXPECT_EQ(disk.readAll("/d/f"), std::string(100, 'a'));
  // Exactly 200 bytes is enough: the limit itself may be reached.
  disk.setCapacity(200);
  EXPECT_TRUE(disk.writeAtomic("/d/f", std::string(100, 'b')).ok);
  disk.setCapacity(std::nullopt);

  // Each refused write uses up one of the two failures, so the third attempt goes through.
  disk.failNextWrites(2);
  EXPECT_FALSE(disk.writeAtomic("/d/f", "c").ok);
  EXPECT_FALSE(disk.writeAtomic("/d/f", "c").ok);
  EXPECT_TRUE(disk.writeAtomic("/d/f", "c").ok);

  disk.setReadOnly(true);
  const WriteResult readOnly = disk.writeAtomic("/d/f", "d");
  EXPECT_FALSE(readOnly.ok);
  EXPECT_NE(readOnly.message.find("Read-only file system"), std::string::npos) << readOnly.message;
  // Read-only mode must refuse every kind of change, not just writes, while reading goes on
  // working.
  EXPECT_FALSE(disk.rename("/d/f", "/d/g"));
  EXPECT_FALSE(disk.remove("/d/f"));
  EXPECT_FALSE(disk.createDirectories("/e"));
  EXPECT_EQ(disk.readAll("/d/f"), "c");

  disk.setReadOnly(false);
  disk.setUnreadable("/d/f", true);
  EXPECT_EQ(disk.read("/d/f").status, ReadStatus::Unreadable);
  // An unreadable file still exists. Keeping Unreadable apart from Missing lets a caller tell a
  // damaged save from a first start.
  EXPECT_TRUE(disk.exists("/d/f"));
  EXPECT_EQ(disk.read("/d").status, ReadStatus::Unreadable);
  EXPECT_EQ(disk.read("/d/none").status, ReadStatus::Missing);
  // Only the one file is counted: the directory is not a file here, and the failed writes left
  // nothing behind.
  EXPECT_EQ(disk.files().size(), 1u);
}

}  // namespace
}  // namespace ff
