#pragma once
// The progress record: every flag of a game in one flat record, kept in the JSON file "SaveData"
// in the persistent data directory. One live record per process, reached through Instance();
// behaviours read and assign its public fields directly and call Save() right after a change.
//
// The save file is one compact JSON object, keys in declaration order (see SaveDataFields.h),
// booleans as true/false and the two integers as decimals, UTF-8 without a byte-order mark.
//
// Faults never end the game:
// - Save replaces the file atomically, then keeps the previous good file as "SaveData.bak"; on a
//   disk too full for both, the backup gives way to the new file.
// - A save file that cannot be read or parsed, is not a regular file (a FIFO, a device) or is over
//   1 MB is moved aside to "SaveData.damaged-N" (N one past the highest copy there) and the game
//   resumes from the backup, or from a new game when there is no good backup; a main file that is
//   missing while a good backup exists also resumes from the backup.
// - The first read of a process removes the temporary files that killed saves left behind.
// - A value of the wrong type, or a number too large for a double, leaves its field as it was;
//   volume outside 0..4 becomes 3 and floorNumber outside 1..5 becomes 1.
// - A save that cannot be written keeps the record in memory and the old file intact; the next
//   Save tries again.
// Each of these writes one diagnostic line to standard error.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/SaveDataFields.h"

namespace ff {

class FileSystem;

class SaveData {
 public:
  enum class FieldType { Bool, Int };

  // One field of the record, for code that reaches fields by name (scripts, tools, tests).
  struct FieldInfo {
    std::string_view name;
    FieldType type;
    int defaultValue;            // 0 or 1 for a boolean
    bool SaveData::*boolMember;  // set when type is Bool
    int SaveData::*intMember;    // set when type is Int
  };

#define FF_SAVE_DATA_DECLARE(type, name, fallback) type name = fallback;
  FF_SAVE_DATA_FIELDS(FF_SAVE_DATA_DECLARE)
#undef FF_SAVE_DATA_DECLARE

#define FF_SAVE_DATA_COUNT(type, name, fallback) +1
  static constexpr std::size_t kFieldCount = 0 FF_SAVE_DATA_FIELDS(FF_SAVE_DATA_COUNT);
#undef FF_SAVE_DATA_COUNT

  // A new game's record: volume 3, item_Key true, floorNumber 1, everything else false.
  SaveData() = default;

  bool operator==(const SaveData&) const = default;

  // The live record, read from the save file on first access.
  static SaveData& Instance();

  // Writes this record to the text cache and to the save file. Never throws; a failed write is
  // reported on standard error and retried by the next Save.
  void Save();
  // Resets this record in place to a new game's values (memory and text cache only; the file
  // changes with the next Save).
  void Delete();
  // Overwrites this record's fields from the cached text; fields without a key keep their value.
  void Reload();

  // This record as the save file holds it.
  std::string toJson() const;

  // All fields in declaration order.
  static const std::vector<FieldInfo>& fieldTable();
  // The field of that exact name, or nullptr.
  static const FieldInfo* findField(std::string_view name);
  // The boolean / integer field of that exact name in this record, or nullptr when there is no
  // such field of that type.
  bool* boolField(std::string_view name);
  const bool* boolField(std::string_view name) const;
  int* intField(std::string_view name);
  const int* intField(std::string_view name) const;

  // Where the save file lives. Call before the first Instance(); the default is the real disk and
  // defaultPersistentDataPath(). The file system must outlive its use.
  static void configure(FileSystem& files, std::string persistentDataPath);
  static void configureDefault();
  // Called after every save that reached the disk, e.g. to copy the save folder into the browser's
  // storage; empty for none.
  static void setSavedHook(std::function<void()> saved);
  // Drops the live record and the text cache, as a new process would start. References to the
  // old record dangle afterwards.
  static void resetForTests();

 private:
  static void Load();
  static const std::string& GetJson();
  static std::string GetSaveFilePath();

  static std::unique_ptr<SaveData> _instance;
  static std::string _jsonText;
};

}  // namespace ff
