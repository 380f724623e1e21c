// The real game starting on the real title scene with its data directory in every state a player's
// device may leave it in.
#include <gtest/gtest.h>

#include "app/game/Game.h"
#include "platform/Diagnostics.h"
#include "platform/FileSystem.h"
#include "state/SaveData.h"

namespace ff {
namespace {

// One state of the disk before the start. keptAside says whether the file is expected to be moved
// to "SaveData.damaged-1".
struct StartCase {
  const char* label;
  std::string saveFile;  // empty: no file
  bool keptAside;
};

class GameStartTest : public ::testing::TestWithParam<StartCase> {
 protected:
  // Where the record is stored is static, while the disk is local to the test body and gone by
  // now, so the record is dropped and the default location restored.
  void TearDown() override {
    SaveData::resetForTests();
    SaveData::configureDefault();
    setProblemsPrinted(true);
  }
};

TEST_P(GameStartTest, ShowsTheTitleKeepsADamagedFileAsideAndPlaysOn) {
  // The damaged cases report their problem on standard error; TearDown switches the output back
  // on.
  setProblemsPrinted(false);
  MemoryFileSystem disk;
  if (!GetParam().saveFile.empty()) disk.put("/data/SaveData", GetParam().saveFile);
  GameOptions options;
  options.dataDirectory = "/data";
  WorldServices services;
  services.files = &disk;
  // Without this a record left in memory would be used and the file on this disk never read.
  SaveData::resetForTests();
  Game game(options, std::move(services));
  ASSERT_FALSE(game.start().has_value());
  game.world().advance(2.0);
  EXPECT_EQ(game.world().sceneName(), "TitleScene");
  SaveData& save = SaveData::Instance();
  EXPECT_GE(save.floorNumber, 1);
  EXPECT_LE(save.floorNumber, 5);
  EXPECT_EQ(disk.exists("/data/SaveData.damaged-1"), GetParam().keptAside);
  save.C_Towel = true;
  save.Save();
  EXPECT_TRUE(disk.readAll("/data/SaveData").has_value());
  if (GetParam().keptAside) {
    EXPECT_EQ(*disk.readAll("/data/SaveData.damaged-1"), GetParam().saveFile);
  }
}

// Only text that cannot be parsed is set aside. A byte-order mark spoils even a valid {}, while
// floor 9 parses well and is just replaced by 1. The labels become test names, so they hold
// letters only.
INSTANTIATE_TEST_SUITE_P(Files, GameStartTest,
                         ::testing::Values(StartCase{"FirstStart", "", false},
                                           StartCase{"GoodFile", R"({"volume":2,"floorNumber":3})", false},
                                           StartCase{"Torn", R"({"volume":2,"floorNu)", true},
                                           StartCase{"Garbage", "\x01\x02\xff", true},
                                           StartCase{"ByteOrderMark", "\xEF\xBB\xBF{}", true},
                                           StartCase{"FloorOutsideTheBuilding", R"({"floorNumber":9})",
                                                     false}),
                         [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace ff
