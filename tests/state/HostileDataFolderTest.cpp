// A data folder left in a state no player would leave it in: thousands of damaged copies, the
// temporary files of killed saves, numbers too large for any field, a disk with room for little more
// than one record. Nothing of the newest progress may be lost to any of them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "SaveDataTestSupport.h"

namespace ff::testing {
namespace {

// The id of a process that has ended: a child that exits at once, reaped.
long endedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(SaveDataTest, StartUpRemovesTheTemporaryFilesOfKilledSavesOnly) {
  const std::string ended = std::to_string(endedProcessId());
  const std::string running = std::to_string(::getpid());
  const std::vector<std::string> stale = {"/data/SaveData.tmp-" + ended + "-1",
                                          "/data/SaveData.tmp-" + ended + "-503",
                                          "/data/SaveData.bak.tmp-" + ended + "-2"};
  // Another process may be writing these right now, and those are not the game's at all.
  const std::vector<std::string> kept = {"/data/SaveData.tmp-" + running + "-7", "/data/SaveData.tmp-x-1",
                                         "/data/SaveData.tmp-" + ended, "/data/Notes.tmp-" + ended + "-1",
                                         "/data/SaveData.damaged-1"};
  for (const auto& name : stale) disk.put(name, "{\"volu");
  for (const auto& name : kept) disk.put(name, "{\"volu");
  disk.put(kPath, progressedRecord().toJson());

  stderrOf([] { EXPECT_EQ(SaveData::Instance(), progressedRecord()); });
  for (const auto& name : stale) EXPECT_FALSE(disk.exists(name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(disk.exists(name)) << name;
}

TEST_F(SaveDataTest, WithTenThousandDamagedCopiesANewlyDamagedFileIsKeptToo) {
  for (int n = 1; n <= 10000; ++n)
    disk.put("/data/SaveData.damaged-" + std::to_string(n), "old " + std::to_string(n));
  // Names that are not copies of the game's, or numbers past any count, do not confuse the numbering.
  disk.put("/data/SaveData.damaged-99999999999999999999999", "not a number the game writes");
  disk.put("/data/SaveData.damaged-x", "not a number at all");
  disk.put(kPath, "torn at start-up");
  stderrOf([] { SaveData::Instance(); });
  EXPECT_EQ(file("/data/SaveData.damaged-10001"), "torn at start-up");

  // Damaged again during the game: the next save keeps this one as well.
  SaveData::Instance().Save();
  disk.put(kPath, "torn mid-game");
  SaveData::Instance().C_Towel = true;
  stderrOf([] { SaveData::Instance().Save(); });
  EXPECT_EQ(file("/data/SaveData.damaged-10002"), "torn mid-game");
  EXPECT_EQ(file("/data/SaveData.damaged-1"), "old 1");
  EXPECT_EQ(file("/data/SaveData.damaged-10000"), "old 10000");
  EXPECT_EQ(file(kPath), SaveData::Instance().toJson());
}

TEST_F(SaveDataTest, ANumberTooLargeForAnyFieldResetsOnlyThatField) {
  struct Row {
    const char* written;
    const char* field;
  };
  for (const auto& [written, field] :
       {Row{R"("floorNumber":1e400)", "floorNumber"}, Row{R"("floorNumber":-1E+400)", "floorNumber"},
        Row{R"("volume":123456789012345678901234567)", "volume"}, Row{R"("C_Push4":1e999)", "C_Push4"},
        Row{R"("A_Order5":[1, 2e308])", "A_Order5"}, Row{R"("NoSuchField":1e400)", "1 number"}}) {
    SCOPED_TRACE(written);
    disk = MemoryFileSystem();
    disk.put(kPath, std::string(R"({"C_Towel":true,)") + written + R"(,"C_Alcohol":true,"note":"1e400"})");
    const std::string errors = stderrOf([] { restart(); });
    SaveData expected;
    expected.C_Towel = true;
    expected.C_Alcohol = true;
    EXPECT_EQ(SaveData::Instance(), expected);
    EXPECT_EQ(file("/data/SaveData.damaged-1"), "<none>");  // the file as a whole is good
    EXPECT_EQ(lineCount(errors), 1) << errors;
    EXPECT_NE(errors.find(field), std::string::npos) << errors;
  }
  // Numbers the reader takes stay as they are, and text that only looks like a number is text.
  disk.put(kPath, R"({"floorNumber":3,"volume":2,"x":1e300,"y":"1e400"})");
  stderrOf([] { restart(); });
  EXPECT_EQ(SaveData::Instance().floorNumber, 3);
  EXPECT_EQ(SaveData::Instance().volume, 2);
  disk.put(kPath, R"({"floorNumber":01e400})");  // not JSON before, not JSON after
  stderrOf([] { restart(); });
  EXPECT_EQ(file("/data/SaveData.damaged-1"), R"({"floorNumber":01e400})");
}

// A disk with room for two and a half records: the backup and the new file cannot both be there
// beside the old one. Every save must still reach the disk.
TEST_F(SaveDataTest, OnANearlyFullDiskEverySaveReachesTheDisk) {
  const std::size_t record = progressedRecord().toJson().size();
  disk.setCapacity(record * 5 / 2);
  const auto& fields = SaveData::fieldTable();
  for (std::size_t k = 0; k < 12; ++k) {
    SaveData& live = SaveData::Instance();
    if (fields[10 + k].type == SaveData::FieldType::Bool) live.*fields[10 + k].boolMember = true;
    live.floorNumber = 1 + static_cast<int>(k % 5);
    stderrOf([&] { live.Save(); });
    const SaveData played = live;
    EXPECT_EQ(restart(), played) << "after save " << k + 1;
  }
  EXPECT_LE(disk.bytesUsed(), record * 5 / 2);
}

}  // namespace
}  // namespace ff::testing
