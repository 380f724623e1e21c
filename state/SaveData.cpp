#include "state/SaveData.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/FileSystem.h"

namespace ff {

static_assert(SaveData::kFieldCount == 273, "the save file has 273 fields");

std::unique_ptr<SaveData> SaveData::_instance;
std::string SaveData::_jsonText;

namespace {

using Json = nlohmann::json;

constexpr const char* kFileName = "SaveData";
constexpr const char* kBackupSuffix = ".bak";
constexpr const char* kDamagedSuffix = ".damaged-";
constexpr const char* kTempInfix = ".tmp-";
// A save record is about 5 KB; anything much larger is not one, and is set aside unread.
constexpr std::size_t kMaxSaveFileBytes = std::size_t{1} << 20;

// Where the record is kept; nullptr and unconfigured mean the real disk's default place.
FileSystem* g_files = nullptr;
std::string g_dataPath;
bool g_configured = false;
// The text this process last read from or wrote to the save file, so Save can tell the file is
// its own (and good) without parsing it again.
std::string g_fileText;
std::function<void()> g_saved;

FileSystem& files() {
  return g_files != nullptr ? *g_files : systemFileSystem();
}

const std::string& dataPath() {
  if (!g_configured) {
    g_dataPath = defaultPersistentDataPath();
    g_configured = true;
  }
  return g_dataPath;
}

void diagnose(const std::string& line) {
  std::fprintf(stderr, "fivefloors: %s\n", line.c_str());
}

SaveData::FieldInfo makeField(std::string_view name, bool SaveData::*member, bool fallback) {
  return {name, SaveData::FieldType::Bool, fallback ? 1 : 0, member, nullptr};
}

SaveData::FieldInfo makeField(std::string_view name, int SaveData::*member, int fallback) {
  return {name, SaveData::FieldType::Int, fallback, nullptr, member};
}

// Integer fields whose values outside a range would break the game, and the safe value to use.
struct IntRange {
  std::string_view name;
  int low;
  int high;
  int safe;
};
constexpr IntRange kIntRanges[] = {{"volume", 0, 4, 3}, {"floorNumber", 1, 5, 1}};

// What reading a text found wrong with single values (the text itself was good).
struct ValueProblems {
  std::vector<std::string_view> wrongType;
  std::vector<std::string> clamped;

  bool empty() const { return wrongType.empty() && clamped.empty(); }
  std::string describe() const {
    std::string text;
    if (!wrongType.empty()) {
      text = "ignored the values of the wrong type for";
      for (std::size_t i = 0; i < wrongType.size(); ++i) {
        text += i == 0 ? " " : ", ";
        text += wrongType[i];
      }
    }
    for (const std::string& clamp : clamped) {
      if (!text.empty()) text += "; ";
      text += clamp;
    }
    return text;
  }
};

// Reads a save text into a record with the JSON reader's event interface: no document is built,
// and a text that is not one JSON object stops the reading at once.
class RecordReader {
 public:
  RecordReader(SaveData& target, ValueProblems& problems) : target_(target), problems_(problems) {}

  const std::string& error() const { return error_; }

  bool null() {
    return scalar([this](const SaveData::FieldInfo& f) { wrongType(f); });
  }

  bool boolean(bool value) {
    return scalar([&](const SaveData::FieldInfo& f) {
      if (f.type == SaveData::FieldType::Bool) {
        target_.*f.boolMember = value;
      } else {
        wrongType(f);
      }
    });
  }

  bool number_integer(Json::number_integer_t value) {
    return scalar([&](const SaveData::FieldInfo& f) { setInt(f, value); });
  }

  bool number_unsigned(Json::number_unsigned_t value) {
    return scalar([&](const SaveData::FieldInfo& f) {
      setInt(f, value > static_cast<Json::number_unsigned_t>(INT64_MAX) ? INT64_MAX
                                                                        : static_cast<std::int64_t>(value));
    });
  }

  bool number_float(Json::number_float_t /*value*/, const Json::string_t& /*text*/) {
    return scalar([this](const SaveData::FieldInfo& f) { wrongType(f); });
  }

  bool string(Json::string_t& /*value*/) {
    return scalar([this](const SaveData::FieldInfo& f) { wrongType(f); });
  }

  bool binary(Json::binary_t& /*value*/) {
    return scalar([this](const SaveData::FieldInfo& f) { wrongType(f); });
  }

  bool start_object(std::size_t /*size*/) { return open(); }
  bool start_array(std::size_t /*size*/) {
    if (depth_ == 0) return notAnObject();
    return open();
  }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(Json::string_t& name) {
    if (depth_ != 1) return true;
    const auto& table = SaveData::fieldTable();
    // Files written by the game list the keys in declaration order: try the next one first.
    if (next_ < table.size() && table[next_].name == name) {
      current_ = &table[next_];
    } else {
      current_ = SaveData::findField(name);
    }
    if (current_ != nullptr) next_ = static_cast<std::size_t>(current_ - table.data()) + 1;
    return true;
  }

  template <class Exception>
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
    // Drop the library's "[json.exception.parse_error.101] " tag, keep its account of the place.
    std::string what = error.what();
    if (const auto tag = what.find("] "); tag != std::string::npos) what.erase(0, tag + 2);
    error_ = "not valid JSON: " + what;
    return false;
  }

 private:
  template <class Apply>
  bool scalar(Apply apply) {
    if (depth_ == 0) return notAnObject();
    if (depth_ == 1 && current_ != nullptr) apply(*current_);
    return true;
  }

  bool open() {
    // A nested object or array as a field's value is of the wrong type; its content is skipped.
    if (depth_ == 1 && current_ != nullptr) wrongType(*current_);
    ++depth_;
    return true;
  }

  bool close() {
    --depth_;
    return true;
  }

  bool notAnObject() {
    error_ = "not a JSON object";
    return false;
  }

  void wrongType(const SaveData::FieldInfo& field) { problems_.wrongType.push_back(field.name); }

  void setInt(const SaveData::FieldInfo& field, std::int64_t value) {
    if (field.type != SaveData::FieldType::Int) {
      wrongType(field);
      return;
    }
    for (const IntRange& range : kIntRanges) {
      if (range.name == field.name && (value < range.low || value > range.high)) {
        problems_.clamped.push_back(std::string(field.name) + " " + std::to_string(value) + " is outside " +
                                    std::to_string(range.low) + ".." + std::to_string(range.high) +
                                    ", using " + std::to_string(range.safe));
        target_.*field.intMember = range.safe;
        return;
      }
    }
    target_.*field.intMember = static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
  }

  SaveData& target_;
  ValueProblems& problems_;
  std::string error_;
  int depth_ = 0;
  const SaveData::FieldInfo* current_ = nullptr;
  std::size_t next_ = 0;
};

// The end of the JSON number that starts at `i`, or `i` when none does.
std::size_t numberEnd(std::string_view text, std::size_t i) {
  const auto digits = [&](std::size_t at) {
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at;
  };
  std::size_t at = i;
  if (at < text.size() && text[at] == '-') ++at;
  if (at >= text.size() || text[at] < '0' || text[at] > '9') return i;
  at = text[at] == '0' ? at + 1 : digits(at);
  if (at + 1 < text.size() && text[at] == '.' && text[at + 1] >= '0' && text[at + 1] <= '9')
    at = digits(at + 1);
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (const std::size_t end = digits(exponent); end > exponent) at = end;
  }
  return at;
}

// The JSON reader gives up on a whole text at a number too large for a double ("1e400"). Such a
// number fits no field, so it is read as null: a value of the wrong type, its field left as it is.
// Returns how many were found; `text` is rewritten only when there are any.
int nullOverflowingNumbers(std::string& text) {
  int found = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
      ++i;
      continue;
    }
    const std::size_t end = (c == '-' || (c >= '0' && c <= '9')) ? numberEnd(text, i) : i;
    if (end == i) {
      ++i;
      continue;
    }
    // Only an exponent or some 300 digits can reach past the largest double.
    const std::string_view token(text.data() + i, end - i);
    if (token.find_first_of("eE") != std::string_view::npos || token.size() > 300) {
      if (std::isinf(std::strtod(std::string(token).c_str(), nullptr))) {
        text.replace(i, token.size(), "null" + std::string(token.size() - 4, ' '));
        ++found;
      }
    }
    i = end;
  }
  return found;
}

// Reads `text` into `target`: keys that name a field set it, other keys are ignored, missing keys
// leave the field as it is. On a damaged text `target` is untouched and the problem is returned.
std::optional<std::string> readRecord(std::string_view text, SaveData& target, ValueProblems& problems) {
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") return "starts with a byte-order mark";
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return "empty";
  SaveData record = target;
  ValueProblems found;
  std::string patched;
  if (text.find_first_of("eE") != std::string_view::npos || text.size() > 300) {
    patched = text;
    if (const int huge = nullOverflowingNumbers(patched); huge > 0) {
      text = patched;
      found.clamped.push_back("read " + std::to_string(huge) + " number(s) too large for any field as null");
    }
  }
  RecordReader reader(record, found);
  if (!Json::sax_parse(text.begin(), text.end(), &reader)) {
    return reader.error().empty() ? std::string("not valid JSON") : reader.error();
  }
  target = record;
  problems = std::move(found);
  return std::nullopt;
}

// The problem that makes `text` unusable as a save file, or nullopt when it is a good one.
std::optional<std::string> damageOf(std::string_view text) {
  SaveData scratch;
  ValueProblems ignored;
  return readRecord(text, scratch, ignored);
}

const std::string& defaultJson() {
  static const std::string text = SaveData().toJson();
  return text;
}

// The parts of a file name: the directory ("" for a bare name) and the name.
std::pair<std::string, std::string> splitPath(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return {std::string(), path};
  return {path.substr(0, slash == 0 ? 1 : slash), path.substr(slash + 1)};
}

// The whole number that `text` is, when it is one of at most 18 digits.
std::optional<long long> smallNumber(std::string_view text) {
  long long value = 0;
  if (text.empty() || text.size() > 18 || text.front() == '+') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// Moves a damaged file to "<path>.damaged-N", N one more than the highest copy already there, so
// that no copy is ever overwritten however many there are; returns that name, or "" on failure.
std::string setAside(const std::string& path) {
  FileSystem& disk = files();
  const auto [dir, name] = splitPath(path);
  const std::string prefix = name + kDamagedSuffix;
  long long highest = 0;
  for (const std::string& entry : disk.list(dir.empty() ? "." : dir)) {
    if (entry.compare(0, prefix.size(), prefix) != 0) continue;
    if (const auto n = smallNumber(std::string_view(entry).substr(prefix.size())))
      highest = std::max(highest, *n);
  }
  for (long long n = highest + 1; n < highest + 100; ++n) {
    std::string candidate = path + kDamagedSuffix + std::to_string(n);
    if (disk.exists(candidate)) continue;  // one the listing missed (written since, or unlistable)
    return disk.rename(path, candidate) ? candidate : std::string();
  }
  return {};
}

// Removes the temporary files of saves that a killed or crashed process never finished
// ("SaveData.tmp-PID-N", "SaveData.bak.tmp-PID-N"), keeping those of any process still running,
// which may be writing them now.
void removeStaleTemporaryFiles(const std::string& path) {
  FileSystem& disk = files();
  const auto [dir, name] = splitPath(path);
  for (const std::string& entry : disk.list(dir.empty() ? "." : dir)) {
    std::string_view rest = entry;
    bool ours = false;
    for (const std::string& owner : {name, name + kBackupSuffix}) {
      const std::string prefix = owner + kTempInfix;
      if (rest.compare(0, prefix.size(), prefix) == 0) {
        rest.remove_prefix(prefix.size());
        ours = true;
        break;
      }
    }
    if (!ours) continue;
    const auto dash = rest.find('-');
    if (dash == std::string_view::npos || !smallNumber(rest.substr(dash + 1))) continue;
    const auto pid = smallNumber(rest.substr(0, dash));
    if (!pid || processIsRunning(static_cast<long>(*pid))) continue;
    const std::string stale = (dir.empty() ? std::string() : (dir == "/" ? dir : dir + "/")) + entry;
    if (disk.remove(stale)) {
      diagnose("removed " + stale + ", left by an interrupted save");
    }
  }
}

std::string keptAsText(const std::string& keptAs) {
  return keptAs.empty() ? "could not move it aside" : "kept it as " + keptAs;
}

// The text to start from: the save file, else a good backup, else a new game's record.
std::string readSaveText(const std::string& path) {
  FileSystem& disk = files();
  removeStaleTemporaryFiles(path);
  ReadResult main = disk.read(path, kMaxSaveFileBytes);
  std::optional<std::string> problem;
  if (main.status == ReadStatus::Ok) {
    problem = damageOf(main.text);
    if (!problem) {
      g_fileText = main.text;
      return std::move(main.text);
    }
  } else if (main.status == ReadStatus::Unreadable) {
    problem = main.message;
  }

  std::string keptAs;
  if (problem) keptAs = setAside(path);

  const std::string backupPath = path + kBackupSuffix;
  ReadResult backup = disk.read(backupPath, kMaxSaveFileBytes);
  const bool backupGood = backup.status == ReadStatus::Ok && !damageOf(backup.text);

  if (!problem) {
    // No save file: a first start, unless a good backup shows there was one.
    if (!backupGood) return defaultJson();
    diagnose("save file " + path + " is missing; resuming from the backup " + backupPath);
    return std::move(backup.text);
  }
  diagnose("save file " + path + " is damaged (" + *problem + "); " + keptAsText(keptAs) + "; " +
           (backupGood ? "resuming from the backup " + backupPath : std::string("starting a new game")));
  return backupGood ? std::move(backup.text) : defaultJson();
}

}  // namespace

// ---------------------------------------------------------------------------------------------

SaveData& SaveData::Instance() {
  if (!_instance) Load();
  return *_instance;
}

void SaveData::Load() {
  auto record = std::make_unique<SaveData>();
  ValueProblems problems;
  const std::optional<std::string> damage = readRecord(GetJson(), *record, problems);
  if (damage) diagnose("saved progress is damaged (" + *damage + "); starting a new game");
  if (!problems.empty()) diagnose("save file " + GetSaveFilePath() + ": " + problems.describe());
  _instance = std::move(record);
}

const std::string& SaveData::GetJson() {
  if (_jsonText.empty()) _jsonText = readSaveText(GetSaveFilePath());
  return _jsonText;
}

std::string SaveData::GetSaveFilePath() {
  return dataPath() + "/" + kFileName;
}

void SaveData::Save() {
  try {
    std::string text = toJson();
    _jsonText = text;

    FileSystem& disk = files();
    const std::string path = GetSaveFilePath();
    const std::string& dir = dataPath();
    constexpr const char* kRetry = "; progress stays in memory and the next save tries again";
    if (!disk.createDirectories(dir)) {
      diagnose("cannot save " + path + ": cannot create the directory " + dir + kRetry);
      return;
    }

    // Keep a damaged file aside before replacing it, and remember the previous good one.
    std::optional<std::string> previous;
    ReadResult current = disk.read(path, kMaxSaveFileBytes);
    if (current.status == ReadStatus::Ok && current.text == text) {
      g_fileText = std::move(text);  // the file already holds this record: nothing to write or flush
      return;
    }
    if (current.status == ReadStatus::Ok) {
      std::optional<std::string> damage;
      if (current.text != g_fileText) damage = damageOf(current.text);
      if (!damage) {
        previous = std::move(current.text);
      } else {
        diagnose("save file " + path + " is damaged (" + *damage + "); " + keptAsText(setAside(path)));
      }
    } else if (current.status == ReadStatus::Unreadable) {
      diagnose(current.message + "; " + keptAsText(setAside(path)));
    }

    // The newest progress goes to the disk first. When the disk is too full to hold it beside the
    // backup, the backup gives way: one good file is worth more than an old copy of it.
    const std::string backupPath = path + kBackupSuffix;
    // The previous good file becomes the backup by a second name, in the same step.
    WriteResult written =
        previous ? disk.writeAtomicKeepingBackup(path, text, backupPath) : disk.writeAtomic(path, text);
    if (!written.ok && (written.error == ENOSPC || written.error == EDQUOT) && disk.exists(backupPath) &&
        disk.remove(backupPath)) {
      diagnose(written.message + "; removed the backup " + backupPath + " to make room");
      written = disk.writeAtomic(path, text);
    }
    if (!written.ok) {
      diagnose(written.message + kRetry);
      return;
    }
    g_fileText = std::move(text);
    if (previous && !written.backupKept) {
      WriteResult backup = disk.writeAtomic(backupPath, *previous);
      if (!backup.ok) diagnose(backup.message + " (the backup; the save itself succeeded)");
    }
    if (g_saved) g_saved();
  } catch (const std::exception& error) {
    diagnose(std::string("cannot save: ") + error.what() + "; the next save tries again");
  } catch (...) {
    diagnose("cannot save; the next save tries again");
  }
}

void SaveData::setSavedHook(std::function<void()> saved) {
  g_saved = std::move(saved);
}

void SaveData::Delete() {
  _jsonText = defaultJson();
  Reload();
}

void SaveData::Reload() {
  ValueProblems problems;
  const std::optional<std::string> damage = readRecord(GetJson(), *this, problems);
  if (damage) diagnose("saved progress is damaged (" + *damage + "); record left unchanged");
  if (!problems.empty()) diagnose("save file " + GetSaveFilePath() + ": " + problems.describe());
}

std::string SaveData::toJson() const {
  std::string out;
  out.reserve(6144);
  out += '{';
  bool first = true;
  for (const FieldInfo& field : fieldTable()) {
    if (!first) out += ',';
    first = false;
    out += '"';
    out += field.name;
    out += "\":";
    if (field.type == FieldType::Bool) {
      out += this->*field.boolMember ? "true" : "false";
    } else {
      char digits[16];
      const auto end = std::to_chars(digits, digits + sizeof digits, this->*field.intMember).ptr;
      out.append(digits, end);
    }
  }
  out += '}';
  return out;
}

const std::vector<SaveData::FieldInfo>& SaveData::fieldTable() {
  static const std::vector<FieldInfo> table = [] {
    std::vector<FieldInfo> fields;
    fields.reserve(kFieldCount);
#define FF_SAVE_DATA_ENTRY(type, name, fallback) \
  fields.push_back(makeField(#name, &SaveData::name, fallback));
    FF_SAVE_DATA_FIELDS(FF_SAVE_DATA_ENTRY)
#undef FF_SAVE_DATA_ENTRY
    return fields;
  }();
  return table;
}

const SaveData::FieldInfo* SaveData::findField(std::string_view name) {
  // Field indices sorted by name, for a binary search.
  static const std::vector<std::size_t> byName = [] {
    const auto& table = fieldTable();
    std::vector<std::size_t> order(table.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return table[a].name < table[b].name; });
    return order;
  }();
  const auto& table = fieldTable();
  const auto found =
      std::lower_bound(byName.begin(), byName.end(), name,
                       [&](std::size_t index, std::string_view key) { return table[index].name < key; });
  if (found == byName.end() || table[*found].name != name) return nullptr;
  return &table[*found];
}

namespace {

template <class Record>
auto* boolOf(Record& record, std::string_view name) {
  const SaveData::FieldInfo* field = SaveData::findField(name);
  return field != nullptr && field->type == SaveData::FieldType::Bool ? &(record.*field->boolMember)
                                                                      : nullptr;
}

template <class Record>
auto* intOf(Record& record, std::string_view name) {
  const SaveData::FieldInfo* field = SaveData::findField(name);
  return field != nullptr && field->type == SaveData::FieldType::Int ? &(record.*field->intMember) : nullptr;
}

}  // namespace

bool* SaveData::boolField(std::string_view name) {
  return boolOf(*this, name);
}
const bool* SaveData::boolField(std::string_view name) const {
  return boolOf(*this, name);
}
int* SaveData::intField(std::string_view name) {
  return intOf(*this, name);
}
const int* SaveData::intField(std::string_view name) const {
  return intOf(*this, name);
}

void SaveData::configure(FileSystem& fileSystem, std::string persistentDataPath) {
  g_files = &fileSystem;
  g_dataPath = std::move(persistentDataPath);
  g_configured = true;
  g_fileText.clear();
}

void SaveData::configureDefault() {
  g_files = nullptr;
  g_configured = false;
  g_fileText.clear();
}

void SaveData::resetForTests() {
  _instance.reset();
  _jsonText.clear();
  g_fileText.clear();
}

}  // namespace ff
