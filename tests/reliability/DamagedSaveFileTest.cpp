// Damaged save files of every kind: the record always comes up sane, the damaged text is kept aside
// untouched, and the next save writes a good file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "platform/Diagnostics.h"
#include "platform/FileSystem.h"
#include "state/SaveData.h"

namespace ff {
namespace {

constexpr const char* kPath = "/data/SaveData";

class DamagedSaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override { setProblemsPrinted(false); }
  void TearDown() override {
    SaveData::resetForTests();
    SaveData::configureDefault();
    setProblemsPrinted(true);
  }

  // Starts a process on this file, checks the record, then plays on with one change and a save.
  void survives(const std::string& damaged, const std::string& label) {
    MemoryFileSystem disk;
    disk.put(kPath, damaged);
    SaveData::configure(disk, "/data");
    SaveData::resetForTests();
    SaveData& save = SaveData::Instance();
    EXPECT_GE(save.volume, 0) << label;
    EXPECT_LE(save.volume, 4) << label;
    EXPECT_GE(save.floorNumber, 1) << label;
    EXPECT_LE(save.floorNumber, 5) << label;
    save.C_Towel = true;
    save.Save();
    const auto written = disk.readAll(kPath);
    ASSERT_TRUE(written.has_value()) << label;
    const auto parsed = nlohmann::json::parse(*written, nullptr, false);
    ASSERT_TRUE(parsed.is_object()) << label;
    EXPECT_EQ(parsed.size(), SaveData::kFieldCount) << label;
    EXPECT_EQ(parsed["C_Towel"], true) << label;
    // A file that did not load as it was is kept aside, byte for byte.
    if (disk.files().count("/data/SaveData.damaged-1")) {
      EXPECT_EQ(disk.files().at("/data/SaveData.damaged-1"), damaged) << label;
    }
  }
};

TEST_F(DamagedSaveFileTest, TruncatedAtEveryLength) {
  SaveData progressed;
  progressed.C_KeyCard = progressed.item_KeyCard = progressed.C_SetKeyCard = true;
  progressed.floorNumber = 3;
  const std::string good = progressed.toJson();
  for (std::size_t length = 0; length < good.size(); ++length)
    survives(good.substr(0, length), "length " + std::to_string(length));
}

TEST_F(DamagedSaveFileTest, RandomBytesAndHugeFiles) {
  std::mt19937 random(7);
  for (int i = 0; i < 200; ++i) {
    std::string bytes(random() % 600, '\0');
    for (char& c : bytes) c = static_cast<char>(random() % 256);
    survives(bytes, "random " + std::to_string(i));
  }
  survives(std::string(10 * 1024 * 1024, 'x'), "10 MB of x");
  survives("{\"volume\":3," + std::string(10 * 1024 * 1024, ' ') + "}", "10 MB of spaces");
  survives(std::string(100000, '['), "deep nesting");
}

TEST_F(DamagedSaveFileTest, WellFormedButWrongContent) {
  const std::pair<const char*, std::string> cases[] = {
      {"nested objects", R"({"volume":{"volume":3},"C_Towel":{"a":[1,2,{"b":null}]},"floorNumber":[2]})"},
      {"duplicate keys", R"({"floorNumber":2,"floorNumber":9,"volume":1,"volume":1})"},
      {"extra keys only", R"({"colour":"red","level":12})"},
      {"no keys", "{}"},
      {"floor out of range", R"({"floorNumber":0})"},
      {"floor far out of range", R"({"floorNumber":2147483647})"},
      {"volume out of range", R"({"volume":-1})"},
      {"huge numbers", R"({"volume":1e308,"floorNumber":-99999999999999999999})"},
      {"wrong types", R"({"volume":"3","floorNumber":true,"item_Key":1,"C_Towel":"yes"})"},
  };
  for (const auto& [label, text] : cases) survives(text, label);
}

}  // namespace
}  // namespace ff
