// The shape of the progress record: its 273 fields, their order, types and defaults, and the
// by-name table other code uses to reach them.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "state/SaveData.h"

namespace ff {
namespace {

using Type = SaveData::FieldType;

// Pins down the record's field table, the lookups by name and the JSON text, so that a renamed,
// moved, added or retyped field fails a test. The first two tests walk SaveData::fieldTable(),
// comparing positions, types, defaults and name families with fixed expectations. The other two
// check that findField, boolField and intField reach the actual members, and that toJson writes
// the fields in the same order as the table. A deliberate change to the fields therefore needs the
// counts and positions here updated together.
TEST(SaveDataFields, OrderTypesAndDefaultsOfTheFileLayout) {
  const auto& table = SaveData::fieldTable();
  ASSERT_EQ(table.size(), 273u);
  ASSERT_EQ(SaveData::kFieldCount, 273u);

  // Positions the save file's readers rely on (1-based in the game's documentation).
  EXPECT_EQ(table[0].name, "volume");
  EXPECT_EQ(table[1].name, "item_Cube1");
  EXPECT_EQ(table[20].name, "item_Key");
  EXPECT_EQ(table[31].name, "LowQuality");
  EXPECT_EQ(table[32].name, "floorNumber");
  EXPECT_EQ(table[33].name, "floor5to4");
  EXPECT_EQ(table[34].name, "floor4to5");
  EXPECT_EQ(table[118].name, "H_SetFlashDriver");
  EXPECT_EQ(table[272].name, "A_Order5");

  std::set<std::string_view> names;
  for (const auto& field : table) {
    // insert reports false in second when the name is already in the set, which is how a duplicate
    // shows up.
    EXPECT_TRUE(names.insert(field.name).second) << "duplicate " << field.name;
    const bool isInt = field.name == "volume" || field.name == "floorNumber";
    EXPECT_EQ(field.type, isInt ? Type::Int : Type::Bool) << field.name;
    // Exactly one of the two member pointers is set for each field, so code may choose by type and
    // use that pointer without testing the other.
    EXPECT_EQ(field.boolMember != nullptr, !isInt) << field.name;
    EXPECT_EQ(field.intMember != nullptr, isInt) << field.name;
  }

  // Defaults: the table, the members and a new record agree.
  const SaveData fresh;
  for (const auto& field : table) {
    // The table stores flag defaults as 0 or 1, so one int can be compared for both types.
    int expected = 0;
    if (field.name == "volume") expected = 3;
    if (field.name == "floorNumber" || field.name == "item_Key") expected = 1;
    EXPECT_EQ(field.defaultValue, expected) << field.name;
    const int actual = field.type == Type::Bool ? (fresh.*field.boolMember ? 1 : 0) : fresh.*field.intMember;
    EXPECT_EQ(actual, expected) << field.name;
  }
}

TEST(SaveDataFields, FamiliesAndTheirIrregularMembers) {
  std::map<std::string, int> families;
  std::set<std::string> itemStems;
  std::set<std::string> names;
  for (const auto& field : SaveData::fieldTable()) {
    const std::string name(field.name);
    names.insert(name);
    for (const char* prefix : {"C_", "item_", "H_", "A_"}) {
      if (name.rfind(prefix, 0) == 0) {
        ++families[prefix];
        // Dropping the five characters of "item_" leaves the stem, such as Key from item_Key.
        if (std::string(prefix) == "item_") itemStems.insert(name.substr(5));
      }
    }
  }
  // The four families add up to 102 + 38 + 63 + 63 = 266. The other seven of the 273 fields have
  // no such prefix: volume, floorNumber, LowQuality, the two floor flags and the two hints.
  EXPECT_EQ(families["C_"], 102);
  EXPECT_EQ(families["item_"], 38);
  EXPECT_EQ(families["H_"], 63);
  EXPECT_EQ(families["A_"], 63);

  const std::set<std::string> expectedItems = {
      "Cube1",      "Sphere1",    "Capsule", "Key",      "Coin1",    "Coin2",    "KeyCard",  "Towel",
      "Alcohol",    "Trowel",     "BlueKey", "Pencil",   "Scissors", "Battery1", "Choushin", "Battery2",
      "Calendar",   "FlashDrive", "Pencil1", "BlackKey", "Coin0",    "Water",    "WhiteKey", "Mallet",
      "Binoculars", "Ice",        "WornKey", "Cutter",   "Driver",   "Gear5",    "KeyIZ",    "Ladder",
      "RedKey",     "Gear1",      "Gear2",   "Gear3",    "Gear4",    "Bar"};
  // Comparing whole sets catches an extra item as well as a missing one, which the count alone
  // could hide if one replaced another.
  EXPECT_EQ(itemStems, expectedItems);

  // Spellings other code cites exactly as they are.
  for (const char* present : {"H_SetFlashDriver", "C_SetFlashDrive", "A_SetFlashDrive", "H_SetBattery",
                              "C_SetBattery1", "C_SetBattery2", "H_ToolBox", "A_ToolBox", "C_BlackLock",
                              "C_WhiteLock", "H_Order5", "A_Order5", "Push4Hint", "O2Hint"}) {
    EXPECT_EQ(names.count(present), 1u) << present;
  }
  // These are the regular spellings one might expect beside the real ones: H_SetFlashDriver
  // exists, H_SetFlashDrive does not.
  for (const char* absent : {"H_SetFlashDrive", "C_ToolBox", "C_Order5", "C_SetBattery", "item_KeyIZ2"}) {
    EXPECT_EQ(names.count(absent), 0u) << absent;
  }
}

TEST(SaveDataFields, ByNameAccessReachesTheMembers) {
  SaveData record;
  // Addresses are compared, not values, because a lookup must return this record's own member so
  // that writing through it changes the record.
  EXPECT_EQ(record.boolField("C_Push4"), &record.C_Push4);
  EXPECT_EQ(record.boolField("A_Order5"), &record.A_Order5);
  EXPECT_EQ(record.intField("volume"), &record.volume);
  EXPECT_EQ(record.intField("floorNumber"), &record.floorNumber);

  // Wrong type, unknown names, case and prefix mistakes.
  EXPECT_EQ(record.boolField("volume"), nullptr);
  EXPECT_EQ(record.intField("C_Push4"), nullptr);
  // Lookup needs the exact name: a different case, an extra character or a trailing space gives
  // null, not the nearest match.
  for (const char* wrong : {"", "c_push4", "C_Push5", "C_Push44", "C_Push4 ", "_instance", "_jsonText"}) {
    EXPECT_EQ(record.boolField(wrong), nullptr) << '"' << wrong << '"';
    EXPECT_EQ(SaveData::findField(wrong), nullptr) << '"' << wrong << '"';
  }
  // Every field is found under its own name (the sorted index is complete).
  for (const auto& field : SaveData::fieldTable()) EXPECT_EQ(SaveData::findField(field.name), &field);

  // The const reference selects read access through a const record, which must see the value
  // written through the other pointer.
  const SaveData& view = record;
  *record.boolField("C_Towel") = true;
  EXPECT_TRUE(*view.boolField("C_Towel"));
  EXPECT_TRUE(record.C_Towel);
}

TEST(SaveDataFields, DefaultRecordText) {
  const std::string text = SaveData().toJson();
  // A search from the end limited to position 0 can match only at the start, so this is a prefix
  // test.
  EXPECT_EQ(text.rfind("{\"volume\":3,\"item_Cube1\":false,", 0), 0u) << text.substr(0, 40);
  // The expected ending is 17 characters long: 10 for the quoted name, 1 for the colon, 5 for
  // false and 1 for the brace.
  EXPECT_EQ(text.substr(text.size() - 17), "\"A_Order5\":false}");
  EXPECT_GT(text.size(), 4500u);
  EXPECT_LT(text.size(), 6000u);
  EXPECT_EQ(text.find_first_of(" \t\r\n"), std::string::npos);

  // Keys in declaration order, values of the field's type.
  const auto parsed = nlohmann::ordered_json::parse(text);
  ASSERT_TRUE(parsed.is_object());
  // This must stop the test on a mismatch, because the loop uses the position of each key as an
  // index into the table. The ordered parser matters too, as the plain one sorts its keys.
  ASSERT_EQ(parsed.size(), 273u);
  std::size_t index = 0;
  for (const auto& [key, value] : parsed.items()) {
    const auto& field = SaveData::fieldTable()[index++];
    EXPECT_EQ(key, field.name);
    if (field.type == Type::Bool) {
      EXPECT_TRUE(value.is_boolean()) << key;
    } else {
      EXPECT_TRUE(value.is_number_integer()) << key;
    }
  }
  EXPECT_EQ(parsed["item_Key"], true);
  EXPECT_EQ(parsed["floorNumber"], 1);

  SaveData changed;
  changed.volume = 0;
  changed.floorNumber = 5;
  changed.A_Order5 = true;
  const std::string other = changed.toJson();
  EXPECT_NE(other.find("{\"volume\":0,"), std::string::npos);
  // The commas on both sides make sure the whole value is 5 and that the key stands between other
  // fields.
  EXPECT_NE(other.find(",\"floorNumber\":5,"), std::string::npos);
  EXPECT_NE(other.find(",\"A_Order5\":true}"), std::string::npos);
}

}  // namespace
}  // namespace ff
