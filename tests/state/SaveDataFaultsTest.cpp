// What the game does when its save file is damaged or cannot be written: it never stops, never
// destroys the damaged file, and resumes from the best progress it can find.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SaveDataTestSupport.h"

namespace ff::testing {
namespace {

// Puts a faulty file, value or disk in front of SaveData and checks the record in memory, the
// files left behind and the lines written to standard error. Most tests follow one path: prepare
// the in-memory disk, trigger a load through the first Instance() call or restart(), or a write
// through Save(), then compare. Loading happens once per process state, so a fault meant for
// loading must be on the disk before that call. Text cases run as parameters of two tests, while
// value, range and write faults loop inside one test each.
struct DamageCase {
  const char* label;
  std::string text;
};

// Several cases are cut or extended from one good text, so the damage is the only thing wrong with
// them. Valid JSON also counts as damaged when its top level is not a single object, as with 3 or
// [..]. The NUL case gives its length explicitly, because a plain literal would end at the first
// NUL.
std::vector<DamageCase> damageCases() {
  const std::string good = progressedRecord().toJson();
  return {
      {"NotJson", "this is not a save file"},
      {"Truncated", good.substr(0, good.size() / 2)},
      {"MissingClosingBrace", good.substr(0, good.size() - 1)},
      {"ByteOrderMark", "\xEF\xBB\xBF" + good},
      {"TopLevelArray", "[" + good + "]"},
      {"TopLevelNumber", "3"},
      {"TopLevelString", "\"volume\""},
      {"Empty", ""},
      {"OnlyWhitespace", " \n"},
      {"TrailingGarbage", good + "x"},
      {"TwoObjects", "{}{}"},
      {"NulBytes", std::string(64, '\0')},
  };
}

// Each case gets a new fixture and so an empty disk, which is why the copy set aside is numbered 1
// every time.
class DamagedSaveFile : public SaveDataTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSaveFile, StartsANewGameAndKeepsTheDamagedFileAside) {
  const std::string damaged = GetParam().text;
  disk.put(kPath, damaged);

  const std::string errors = stderrOf([&] { EXPECT_EQ(SaveData::Instance(), SaveData()); });
  EXPECT_EQ(lineCount(errors), 1) << errors;
  EXPECT_NE(errors.find(kPath), std::string::npos) << errors;
  EXPECT_NE(errors.find("damaged"), std::string::npos) << errors;
  EXPECT_EQ(file("/data/SaveData.damaged-1"), damaged);
  // The damaged file is moved, not copied, so its old path is free until the next save.
  EXPECT_EQ(file(kPath), "<none>");

  // The next save neither destroys the damaged copy nor takes it for the backup.
  SaveData::Instance().C_Towel = true;
  EXPECT_EQ(stderrOf([] { SaveData::Instance().Save(); }), "");
  EXPECT_EQ(file("/data/SaveData.damaged-1"), damaged);
  EXPECT_EQ(file(kPath), SaveData::Instance().toJson());
  // With nothing at the save path, this save had no previous file to turn into a backup.
  EXPECT_EQ(file(kBackup), "<none>");
}

TEST_P(DamagedSaveFile, ResumesFromAGoodBackup) {
  disk.put(kBackup, progressedRecord().toJson());
  disk.put(kPath, GetParam().text);

  const std::string errors = stderrOf([&] { EXPECT_EQ(SaveData::Instance(), progressedRecord()); });
  EXPECT_EQ(lineCount(errors), 1) << errors;
  // The single line must name the backup, so that a reader of the log knows where the progress
  // came from.
  EXPECT_NE(errors.find(kBackup), std::string::npos) << errors;
  EXPECT_EQ(file("/data/SaveData.damaged-1"), GetParam().text);

  SaveData::Instance().Save();
  EXPECT_EQ(file(kPath), progressedRecord().toJson());
  // The damaged file has already left the save path, so this save must not replace the good backup
  // with it. Both files end up holding the same record.
  EXPECT_EQ(file(kBackup), progressedRecord().toJson());
}

// The label becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedSaveFile, ::testing::ValuesIn(damageCases()),
                         [](const auto& test) { return std::string(test.param.label); });

// The copy takes the first free number: 1 and 2 are occupied, so the new one becomes 3.
TEST_F(SaveDataTest, DamagedCopiesNeverOverwriteOlderOnes) {
  disk.put("/data/SaveData.damaged-1", "first");
  disk.put("/data/SaveData.damaged-2", "second");
  disk.put(kPath, "third");
  stderrOf([] { SaveData::Instance(); });
  EXPECT_EQ(file("/data/SaveData.damaged-1"), "first");
  EXPECT_EQ(file("/data/SaveData.damaged-2"), "second");
  EXPECT_EQ(file("/data/SaveData.damaged-3"), "third");
}

TEST_F(SaveDataTest, UnreadableSaveFileIsTreatedAsDamaged) {
  disk.put(kPath, progressedRecord().toJson());
  // The content is good and only reading it fails. With no backup on the disk the game starts from
  // defaults, yet the file still has to be kept aside.
  disk.setUnreadable(kPath, true);
  const std::string errors = stderrOf([&] { EXPECT_EQ(SaveData::Instance(), SaveData()); });
  EXPECT_EQ(lineCount(errors), 1) << errors;
  EXPECT_NE(errors.find(kPath), std::string::npos) << errors;
  EXPECT_EQ(file("/data/SaveData.damaged-1"), progressedRecord().toJson());
}

TEST_F(SaveDataTest, FileDamagedDuringTheSessionIsKeptAsideBySave) {
  SaveData& record = SaveData::Instance();
  record.Save();
  disk.put(kPath, "{\"vol");  // something else tore the file after the game read it
  // The change gives the save something new to write. Save has to look at what is on the disk now,
  // or the torn text would pass for the previous good file.
  record.C_Towel = true;
  const std::string errors = stderrOf([&] { record.Save(); });
  EXPECT_EQ(lineCount(errors), 1) << errors;
  EXPECT_EQ(file("/data/SaveData.damaged-1"), "{\"vol");
  EXPECT_EQ(file(kPath), record.toJson());
}

// The value is raw JSON text, quotes included, pasted into the file unchanged.
struct BadValueCase {
  const char* field;
  const char* value;
};

TEST_F(SaveDataTest, ValueOfTheWrongTypeLeavesOnlyThatField) {
  const std::vector<BadValueCase> cases = {
      {"C_Push4", "1"},
      {"C_Push4", "\"true\""},
      {"C_Push4", "null"},
      {"item_Key", "0"},
      {"item_Key", "{\"v\":false}"},
      {"A_Order5", "[true]"},
      {"volume", "\"4\""},
      {"volume", "2.0"},
      {"volume", "true"},
      {"floorNumber", "[2]"},
      {"floorNumber", "4.5"},
      {"floorNumber", "null"},
  };
  for (const auto& [field, value] : cases) {
    SCOPED_TRACE(std::string(field) + " = " + value);
    // The bad value sits between two good keys, as in
    // {"C_Towel":true,"volume":2.0,"C_Alcohol":true}. C_Alcohol shows that reading goes on after
    // the bad field, and 2.0 shows that a whole number written as a fraction is no integer.
    disk.put(kPath, std::string(R"({"C_Towel":true,")") + field + "\":" + value + R"(,"C_Alcohol":true})");
    std::string errors;
    {
      errors = stderrOf([] { restart(); });
      SaveData expected;
      expected.C_Towel = true;
      expected.C_Alcohol = true;
      EXPECT_EQ(SaveData::Instance(), expected);
    }
    EXPECT_EQ(lineCount(errors), 1) << errors;
    EXPECT_NE(errors.find(field), std::string::npos) << errors;
    EXPECT_EQ(file("/data/SaveData.damaged-1"), "<none>");  // the file as a whole is good

    // Reload leaves the field at its current value, not the default.
    SaveData& record = SaveData::Instance();
    const SaveData::FieldInfo* info = SaveData::findField(field);
    // The field is moved off its default first, since otherwise a reset to the default would look
    // the same as leaving it alone. A boolean is flipped, and 2 differs from both integer
    // defaults, 3 for volume and 1 for floorNumber.
    if (info->type == SaveData::FieldType::Bool) {
      record.*info->boolMember = !(record.*info->boolMember);
    } else {
      record.*info->intMember = 2;
    }
    const SaveData before = record;
    stderrOf([&] { record.Reload(); });
    EXPECT_EQ(record, before);
  }
}

// Numbers are kept as text because some of them do not fit an int.
struct RangeCase {
  const char* field;
  const char* written;
  int read;
  bool reported;
};

// A value out of range becomes the default, not the nearest limit: volume 5 reads as 3 rather than
// 4, and floorNumber 6 as 1 rather than 5. The limits themselves, 0 and 4 or 1 and 5, are accepted
// silently. The huge numbers must be caught before any narrowing to int.
TEST_F(SaveDataTest, VolumeAndFloorOutsideTheirRangesBecomeSafeValues) {
  const std::vector<RangeCase> cases = {
      {"volume", "-1", 3, true},
      {"volume", "5", 3, true},
      {"volume", "99999999999", 3, true},
      {"volume", "0", 0, false},
      {"volume", "4", 4, false},
      {"floorNumber", "0", 1, true},
      {"floorNumber", "6", 1, true},
      {"floorNumber", "-2147483649", 1, true},
      {"floorNumber", "18446744073709551615", 1, true},
      {"floorNumber", "1", 1, false},
      {"floorNumber", "5", 5, false},
  };
  for (const auto& [field, written, read, reported] : cases) {
    SCOPED_TRACE(std::string(field) + " = " + written);
    disk.put(kPath, std::string("{\"") + field + "\":" + written + ",\"C_Towel\":true}");
    const std::string errors = stderrOf([] { restart(); });
    EXPECT_EQ(*SaveData::Instance().intField(field), read);
    EXPECT_TRUE(SaveData::Instance().C_Towel);
    EXPECT_EQ(lineCount(errors), reported ? 1 : 0) << errors;
    if (reported) {
      EXPECT_NE(errors.find(field), std::string::npos) << errors;
    }
  }
}

struct WriteFault {
  const char* label;
  std::function<void(MemoryFileSystem&)> set;
  std::function<void(MemoryFileSystem&)> clear;
  bool backupGivenUp = false;  // a full disk: the backup makes way for the save, which fails all the same
};

TEST_F(SaveDataTest, FailedSaveKeepsPlayingAndTheNextSaveTriesAgain) {
  const std::vector<WriteFault> faults = {
      {"read-only", [](MemoryFileSystem& d) { d.setReadOnly(true); },
       [](MemoryFileSystem& d) { d.setReadOnly(false); }},
      {"disk full", [](MemoryFileSystem& d) { d.setCapacity(d.files().at(kPath).size()); },
       [](MemoryFileSystem& d) { d.setCapacity(std::nullopt); }, true},
      {"I/O errors", [](MemoryFileSystem& d) { d.failNextWrites(1000); },
       [](MemoryFileSystem& d) { d.failNextWrites(0); }},
  };
  for (const WriteFault& fault : faults) {
    SCOPED_TRACE(fault.label);
    // Assigning to the same object keeps the disk that SetUp configured, so every fault starts
    // empty without another configure call.
    disk = MemoryFileSystem();
    SaveData& record = restart();
    record.C_Towel = true;
    record.Save();
    record.C_Alcohol = true;
    // Two saves are needed to have both files: the save now holds C_Towel and C_Alcohol, the
    // backup only C_Towel.
    record.Save();
    const auto before = disk.files();

    // For the full disk the capacity becomes the size of the present save file alone, which leaves
    // no room for a second file beside it.
    fault.set(disk);
    record.C_Paint = true;
    std::string errors;
    EXPECT_NO_THROW(errors = stderrOf([&] { record.Save(); }));
    EXPECT_EQ(lineCount(errors), fault.backupGivenUp ? 2 : 1) << errors;
    EXPECT_NE(errors.find(kPath), std::string::npos) << errors;
    EXPECT_TRUE(record.C_Paint);  // the record stays as played
    EXPECT_EQ(&SaveData::Instance(), &record);
    auto kept = before;
    if (fault.backupGivenUp) kept.erase(kBackup);
    EXPECT_EQ(disk.files(), kept);  // old file (and backup) intact, nothing half-written
    // If the cache still held the last text that reached the disk, this call would turn C_Paint
    // back to false.
    record.Reload();
    EXPECT_TRUE(record.C_Paint);  // the cache holds the unsaved progress

    fault.clear(disk);
    // The record has not changed since the failed save, yet it must be written now. Skipping a
    // save as unchanged therefore has to depend on what the file holds, not on the cache.
    EXPECT_EQ(stderrOf([&] { record.Save(); }), "");
    EXPECT_EQ(file(kPath), record.toJson());
    EXPECT_TRUE(restart().C_Paint);
  }
}

TEST_F(SaveDataTest, FailedBackupDoesNotStopTheSave) {
  SaveData& record = SaveData::Instance();
  record.Save();
  record.C_Towel = true;
  // A directory at the backup's path makes only the backup step fail; the save file's own path
  // stays writable.
  ASSERT_TRUE(disk.createDirectories(kBackup));  // something in the backup's place that cannot be replaced
  const std::string errors = stderrOf([&] { record.Save(); });
  EXPECT_EQ(lineCount(errors), 1) << errors;
  EXPECT_NE(errors.find(kBackup), std::string::npos) << errors;
  EXPECT_EQ(file(kPath), record.toJson());
}

// The web page copies the save folder into the browser's storage from this hook: it must run after
// every save that reached the disk, with the new file already there, and not after a failed one.
TEST_F(SaveDataTest, SavedHookRunsOnceTheFileIsOnTheDisk) {
  std::vector<std::string> copied;
  SaveData::setSavedHook([&] { copied.push_back(file(kPath)); });
  SaveData& record = SaveData::Instance();
  record.C_Towel = true;
  record.Save();
  const std::string first = record.toJson();
  disk.setReadOnly(true);
  record.C_Paint = true;
  stderrOf([&] { record.Save(); });
  disk.setReadOnly(false);
  record.Save();
  // The hook refers to a local vector and is set on the class, so it has to be removed before the
  // test returns.
  SaveData::setSavedHook({});
  // Three saves give two entries, because the one on the read-only disk adds none.
  EXPECT_EQ(copied, (std::vector<std::string>{first, record.toJson()}));
}

TEST_F(SaveDataTest, DataDirectoryThatCannotBeCreated) {
  disk.put("/data", "a file where the directory should be");
  SaveData& record = SaveData::Instance();
  record.C_Towel = true;
  std::string errors;
  EXPECT_NO_THROW(errors = stderrOf([&] { record.Save(); }));
  EXPECT_EQ(lineCount(errors), 1) << errors;
  EXPECT_NE(errors.find("/data"), std::string::npos) << errors;
  EXPECT_TRUE(record.C_Towel);

  // Once the obstacle is gone, the same record saves without a restart, and Save creates the
  // directory itself.
  ASSERT_TRUE(disk.remove("/data"));
  record.Save();
  EXPECT_EQ(file(kPath), record.toJson());
}

}  // namespace
}  // namespace ff::testing
