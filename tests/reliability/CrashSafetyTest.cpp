// The save file survives the game being killed at any moment: a child process saves in a loop, the
// test kills it with SIGKILL at random moments, and after each kill the file must be whole and equal
// to the record either before or after the save that was interrupted; the next start resumes from
// it and leaves no temporary file of the killed save behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "platform/Diagnostics.h"
#include "platform/FileSystem.h"
#include "state/SaveData.h"

namespace ff {
namespace {

// The record after the k-th save of the loop: every field changes from one save to the next.
SaveData stateAt(std::uint32_t k) {
  SaveData s;
  s.volume = static_cast<int>(k % 5);
  s.floorNumber = 1 + static_cast<int>(k % 5);
  std::uint32_t bits = k * 2654435761u;
  for (const auto& field : SaveData::fieldTable()) {
    if (field.type != SaveData::FieldType::Bool) continue;
    s.*field.boolMember = (bits & 1u) != 0;
    bits = (bits >> 1) | (bits << 31);
    bits ^= k;
  }
  return s;
}

std::string readWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

[[noreturn]] void saveForever(const std::string& dir, volatile std::uint32_t* announce) {
  setProblemsPrinted(false);
  PosixFileSystem files;
  SaveData::configure(files, dir);
  SaveData::resetForTests();
  SaveData& live = SaveData::Instance();
  for (std::uint32_t k = 1;; ++k) {
    // Announce before saving: a kill after this line leaves the file at save k-1 or save k.
    // (Shared memory, not a pipe: a full pipe would block the child between saves.)
    __atomic_store_n(announce, k, __ATOMIC_SEQ_CST);
    live = stateAt(k);
    live.Save();
  }
}

TEST(CrashSafetyTest, KilledAtRandomMomentsTheSaveFileIsNeverTorn) {
  constexpr int kKills = 1000;
  const auto dir = std::filesystem::temp_directory_path() / ("fivefloors-crash-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> delayMicros(0, 3000);
  int torn = 0;
  int lost = 0;
  int stray = 0;
  int killedMidSave = 0;
  int notStarted = 0;
  std::uint32_t lastSeen = 0;
  void* shared =
      mmap(nullptr, sizeof(std::uint32_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* announce = static_cast<volatile std::uint32_t*>(shared);
  for (int kill = 0; kill < kKills; ++kill) {
    *announce = 0;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveForever(dir.string(), announce);
    // Wait until the child is saving, then let it run a random while longer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (__atomic_load_n(announce, __ATOMIC_SEQ_CST) == 0 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const std::uint32_t announced = __atomic_load_n(announce, __ATOMIC_SEQ_CST);

    const auto file = dir / "SaveData";
    if (announced == 0) {  // killed before the loop began: nothing was at stake
      ++notStarted;
      continue;
    }
    // Each child starts again from save 1 on top of the last child's file.
    const std::string text = std::filesystem::exists(file) ? readWhole(file) : std::string();
    const std::string before = announced > 1 ? stateAt(announced - 1).toJson() : std::string();
    const std::string after = stateAt(announced).toJson();
    const std::string previousChild = lastSeen > 0 ? stateAt(lastSeen).toJson() : std::string();
    const bool whole = text == after || text == before || (announced == 1 && text == previousChild);
    if (!whole) ++torn;
    if (text != after) ++killedMidSave;
    lastSeen = text == after ? announced : (text == before ? announced - 1 : lastSeen);

    // The next start of the game resumes from that file and clears away what the kill left.
    PosixFileSystem files;
    SaveData::configure(files, dir.string());
    SaveData::resetForTests();
    ::testing::internal::CaptureStderr();
    const std::string resumed = SaveData::Instance().toJson();
    ::testing::internal::GetCapturedStderr();
    SaveData::resetForTests();
    SaveData::configureDefault();
    if (whole && !text.empty() && resumed != text) ++lost;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".tmp-") != std::string::npos || name.find(".damaged-") != std::string::npos) {
        ++stray;
        std::filesystem::remove(entry.path());
      }
    }
  }
  munmap(shared, sizeof(std::uint32_t));
  std::filesystem::remove_all(dir);
  RecordProperty("torn_files", torn);
  RecordProperty("killed_mid_save", killedMidSave);
  std::printf(
      "%d kills: %d before the first save, %d during a save, %d torn save files, %d lost, %d files left "
      "after the next start\n",
      kKills, notStarted, killedMidSave, torn, lost, stray);
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(stray, 0);
}

}  // namespace
}  // namespace ff
