// The progress record's life in a process: first start, saving, a new game, reloading, and a new
// process reading what the last one saved.

#include <gtest/gtest.h>

#include <string>

#include "SaveDataTestSupport.h"

namespace ff::testing {
namespace {

TEST_F(SaveDataTest, FirstStartRunsOnDefaultsAndWritesNothing) {
  const std::string errors = stderrOf([&] {
    SaveData& record = SaveData::Instance();
    EXPECT_EQ(record, SaveData());
    EXPECT_EQ(record.volume, 3);
    EXPECT_TRUE(record.item_Key);
    EXPECT_EQ(record.floorNumber, 1);
    EXPECT_EQ(&SaveData::Instance(), &record);
  });
  EXPECT_EQ(errors, "");
  EXPECT_TRUE(disk.files().empty());
  EXPECT_TRUE(disk.directories().empty());
}

TEST_F(SaveDataTest, SaveWritesTheRecordAndANewProcessRestoresEveryField) {
  SaveData& record = SaveData::Instance();
  record = progressedRecord();
  record.Save();
  EXPECT_EQ(file(kPath), progressedRecord().toJson());

  const SaveData& next = restart();
  EXPECT_EQ(next, progressedRecord());
  EXPECT_EQ(next.volume, 0);
  EXPECT_EQ(next.floorNumber, 4);
  EXPECT_TRUE(next.floor4to5);
  EXPECT_FALSE(next.floor5to4);

  // The other ladder flag and the extreme values survive too.
  SaveData& again = SaveData::Instance();
  again.floor4to5 = false;
  again.floor5to4 = true;
  again.volume = 4;
  again.floorNumber = 5;
  again.Save();
  const SaveData& third = restart();
  EXPECT_TRUE(third.floor5to4);
  EXPECT_FALSE(third.floor4to5);
  EXPECT_EQ(third.volume, 4);
  EXPECT_EQ(third.floorNumber, 5);
}

TEST_F(SaveDataTest, DeleteResetsTheSameRecordAndLeavesTheFileUntilTheNextSave) {
  SaveData& record = SaveData::Instance();
  record = progressedRecord();
  record.Save();
  const std::string saved = file(kPath);

  record.Delete();
  EXPECT_EQ(&SaveData::Instance(), &record);
  EXPECT_EQ(record, SaveData());
  EXPECT_EQ(file(kPath), saved);

  // A new game then sets the quality choice and saves.
  record.LowQuality = true;
  record.Save();
  SaveData expected;
  expected.LowQuality = true;
  EXPECT_EQ(file(kPath), expected.toJson());
  EXPECT_EQ(restart(), expected);
}

TEST_F(SaveDataTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  // As written by an older game that lacked most fields, plus keys this game does not know.
  disk.put(kPath, R"({"C_Push4":true,"Retired":5,"floorNumber":3,"nested":{"volume":0,"C_Towel":true},)"
                  R"("list":[true,1],"item_Key":false})");
  SaveData expected;
  expected.C_Push4 = true;
  expected.floorNumber = 3;
  expected.item_Key = false;
  const std::string errors = stderrOf([&] { EXPECT_EQ(SaveData::Instance(), expected); });
  EXPECT_EQ(errors, "");

  // An empty object is a new game.
  disk.put(kPath, "{}");
  EXPECT_EQ(restart(), SaveData());
  // Keys in any order are read all the same.
  disk.put(kPath, R"({"A_Order5":true,"volume":1,"C_Cube1":true})");
  const SaveData& shuffled = restart();
  EXPECT_TRUE(shuffled.A_Order5);
  EXPECT_TRUE(shuffled.C_Cube1);
  EXPECT_EQ(shuffled.volume, 1);
}

TEST_F(SaveDataTest, ReloadTakesTheCachedTextAndKeepsFieldsWithoutAKey) {
  disk.put(kPath, R"({"C_Push4":true,"volume":2})");
  SaveData& record = SaveData::Instance();
  record.C_Push4 = false;
  record.volume = 4;
  record.C_Towel = true;  // no key in the text
  record.Reload();
  EXPECT_TRUE(record.C_Push4);
  EXPECT_EQ(record.volume, 2);
  EXPECT_TRUE(record.C_Towel);

  // The file is read once per process: a later change on disk is not seen by Reload...
  disk.put(kPath, R"({"C_Push4":false,"volume":0})");
  record.Reload();
  EXPECT_TRUE(record.C_Push4);
  EXPECT_EQ(record.volume, 2);

  // ...and after a Save the cache is the saved record, so Reload changes nothing.
  record = progressedRecord();
  record.Save();
  record.C_ElvDoor = !record.C_ElvDoor;
  record.Reload();
  EXPECT_EQ(record, progressedRecord());
}

TEST_F(SaveDataTest, SaveCreatesTheDataDirectory) {
  SaveData::configure(disk, "/apps/fivefloors/files");
  SaveData& record = SaveData::Instance();
  EXPECT_TRUE(disk.directories().empty());
  record.C_Towel = true;
  const std::string errors = stderrOf([&] { record.Save(); });
  EXPECT_EQ(errors, "");
  EXPECT_EQ(disk.directories().count("/apps/fivefloors/files"), 1u);
  EXPECT_EQ(file("/apps/fivefloors/files/SaveData"), record.toJson());
}

TEST_F(SaveDataTest, SaveKeepsThePreviousFileAsTheBackup) {
  SaveData& record = SaveData::Instance();
  record.Save();
  const std::string first = record.toJson();
  EXPECT_EQ(file(kBackup), "<none>");  // nothing to keep on the first save

  record.C_Towel = true;
  record.Save();
  const std::string second = record.toJson();
  EXPECT_EQ(file(kPath), second);
  EXPECT_EQ(file(kBackup), first);

  // Saving an unchanged record keeps the older backup rather than a second copy of the file, and
  // writes nothing at all: the file already holds it.
  const int writes = disk.writeCount();
  record.Save();
  EXPECT_EQ(file(kBackup), first);
  EXPECT_EQ(disk.writeCount(), writes);

  record.C_Alcohol = true;
  record.Save();
  EXPECT_EQ(file(kBackup), second);
  EXPECT_EQ(disk.files().size(), 2u);  // no temporary or other files left behind
}

TEST_F(SaveDataTest, MissingFileWithAGoodBackupResumesFromTheBackup) {
  // Left by a damaged file moved aside in a session that ended before its first save.
  disk.put(kBackup, progressedRecord().toJson());
  std::string errors = stderrOf([&] { EXPECT_EQ(SaveData::Instance(), progressedRecord()); });
  EXPECT_EQ(lineCount(errors), 1);
  EXPECT_NE(errors.find(kPath), std::string::npos) << errors;
  EXPECT_NE(errors.find("backup"), std::string::npos) << errors;
  EXPECT_EQ(file(kPath), "<none>");

  // A damaged backup with no save file is a first start.
  disk.put(kBackup, "{\"volume\":");
  errors = stderrOf([&] { EXPECT_EQ(restart(), SaveData()); });
  EXPECT_EQ(errors, "");
}

}  // namespace
}  // namespace ff::testing
