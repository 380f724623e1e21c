// Saving and loading the progress record, in memory (the record's own cost) and on the real disk
// (what a player's tap pays, flushes included).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/FileSystem.h"
#include "state/SaveData.h"

namespace {

using ff::SaveData;

// A record in mid-game, so the file is as long as a player's.
void progress(SaveData& record) {
  int index = 0;
  for (const SaveData::FieldInfo& field : SaveData::fieldTable()) {
    if (field.type == SaveData::FieldType::Bool && index++ % 2 == 0) record.*field.boolMember = true;
  }
  record.floorNumber = 3;
}

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fivefloors-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// One Save after a change, as every behaviour does after a tap.
void saveLoop(benchmark::State& state) {
  SaveData::resetForTests();
  SaveData& record = SaveData::Instance();
  progress(record);
  record.Save();
  for (auto _ : state) {
    record.C_ElvDoor = !record.C_ElvDoor;
    record.Save();
  }
  SaveData::resetForTests();
  SaveData::configureDefault();
}

// The first Instance() of a process: read the file, check it, build the record.
void loadLoop(benchmark::State& state) {
  SaveData::resetForTests();
  progress(SaveData::Instance());
  SaveData::Instance().Save();
  for (auto _ : state) {
    SaveData::resetForTests();
    benchmark::DoNotOptimize(&SaveData::Instance());
  }
  SaveData::resetForTests();
  SaveData::configureDefault();
}

void BM_SaveDataToJson(benchmark::State& state) {
  SaveData record;
  progress(record);
  for (auto _ : state) benchmark::DoNotOptimize(record.toJson());
}
BENCHMARK(BM_SaveDataToJson);

void BM_SaveDataSaveInMemory(benchmark::State& state) {
  ff::MemoryFileSystem disk;
  SaveData::configure(disk, "/data");
  saveLoop(state);
}
BENCHMARK(BM_SaveDataSaveInMemory);

void BM_SaveDataLoadInMemory(benchmark::State& state) {
  ff::MemoryFileSystem disk;
  SaveData::configure(disk, "/data");
  loadLoop(state);
}
BENCHMARK(BM_SaveDataLoadInMemory);

void BM_SaveDataSaveOnDisk(benchmark::State& state) {
  TempDir dir;
  ff::PosixFileSystem disk;
  SaveData::configure(disk, dir.path() + "/fivefloors");
  saveLoop(state);
}
BENCHMARK(BM_SaveDataSaveOnDisk)->Unit(benchmark::kMicrosecond);

// What a save must cost at least: the same bytes written to a temporary file, flushed, renamed over
// the file and the directory flushed, with bare system calls. BM_SaveDataSaveOnDisk is measured
// against this.
void BM_BareAtomicReplaceOnDisk(benchmark::State& state) {
  TempDir dir;
  SaveData record;
  progress(record);
  const std::string text = record.toJson();
  const std::string path = dir.path() + "/SaveData";
  const std::string temp = path + ".tmp";
  for (auto _ : state) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        ::fsync(fd) != 0)
      state.SkipWithError("cannot write the temporary file");
    ::close(fd);
    ::rename(temp.c_str(), path.c_str());
    const int dirFd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dirFd);
    ::close(dirFd);
  }
}
BENCHMARK(BM_BareAtomicReplaceOnDisk)->Unit(benchmark::kMicrosecond);

// A save that finds the file already holding the record (a tap that changed nothing).
void BM_SaveDataSaveUnchangedOnDisk(benchmark::State& state) {
  TempDir dir;
  ff::PosixFileSystem disk;
  SaveData::configure(disk, dir.path() + "/fivefloors");
  SaveData::resetForTests();
  SaveData& record = SaveData::Instance();
  progress(record);
  record.Save();
  for (auto _ : state) record.Save();
  SaveData::resetForTests();
  SaveData::configureDefault();
}
BENCHMARK(BM_SaveDataSaveUnchangedOnDisk)->Unit(benchmark::kMicrosecond);

void BM_SaveDataLoadOnDisk(benchmark::State& state) {
  TempDir dir;
  ff::PosixFileSystem disk;
  SaveData::configure(disk, dir.path() + "/fivefloors");
  loadLoop(state);
}
BENCHMARK(BM_SaveDataLoadOnDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
