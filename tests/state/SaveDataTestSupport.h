#pragma once
// Shared set-up for the progress record's tests: an in-memory disk configured as the data
// directory, and a fresh process state for every test.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/FileSystem.h"
#include "state/SaveData.h"

namespace ff {

// Shows a record in test failures as the fields that differ from a new game's.
inline void PrintTo(const SaveData& record, std::ostream* out) {
  const SaveData fresh;
  *out << "{";
  const char* separator = "";
  for (const SaveData::FieldInfo& field : SaveData::fieldTable()) {
    if (field.type == SaveData::FieldType::Bool && record.*field.boolMember != fresh.*field.boolMember) {
      *out << separator << field.name << "=" << (record.*field.boolMember ? "true" : "false");
      separator = " ";
    } else if (field.type == SaveData::FieldType::Int && record.*field.intMember != fresh.*field.intMember) {
      *out << separator << field.name << "=" << record.*field.intMember;
      separator = " ";
    }
  }
  *out << "}";
}

}  // namespace ff

namespace ff::testing {

class SaveDataTest : public ::testing::Test {
 protected:
  static constexpr const char* kDir = "/data";
  static constexpr const char* kPath = "/data/SaveData";
  static constexpr const char* kBackup = "/data/SaveData.bak";

  void SetUp() override {
    SaveData::configure(disk, kDir);
    SaveData::resetForTests();
  }
  void TearDown() override {
    SaveData::resetForTests();
    SaveData::configureDefault();
  }

  // The file's text, or "<none>" when there is no such file.
  std::string file(const std::string& path) const {
    const auto found = disk.files().find(path);
    return found == disk.files().end() ? "<none>" : found->second;
  }

  // Starts a new process: the live record and its text cache are gone, the disk stays.
  static SaveData& restart() {
    SaveData::resetForTests();
    return SaveData::Instance();
  }

  MemoryFileSystem disk;
};

// A record far from the defaults: every third boolean flipped, both integers changed.
inline SaveData progressedRecord() {
  SaveData record;
  int index = 0;
  for (const SaveData::FieldInfo& field : SaveData::fieldTable()) {
    if (field.type == SaveData::FieldType::Bool && index++ % 3 == 0) {
      record.*field.boolMember = !(record.*field.boolMember);
    }
  }
  record.volume = 0;
  record.floorNumber = 4;
  record.floor4to5 = true;
  return record;
}

// Runs `action` and returns what it wrote to standard error.
template <class Action>
std::string stderrOf(Action action) {
  ::testing::internal::CaptureStderr();
  action();
  return ::testing::internal::GetCapturedStderr();
}

inline int lineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  return lines;
}

}  // namespace ff::testing
