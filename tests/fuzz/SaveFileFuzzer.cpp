// Feeds arbitrary bytes to the progress record as its save file: it must load something sane, keep
// the damaged file aside and save again without crashing.
#include <cstdint>
#include <string>

#include "platform/Diagnostics.h"
#include "platform/FileSystem.h"
#include "state/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ff::setProblemsPrinted(false);
  ff::MemoryFileSystem files;
  files.put("/data/SaveData", std::string(reinterpret_cast<const char*>(data), size));
  ff::SaveData::configure(files, "/data");
  ff::SaveData::resetForTests();
  ff::SaveData& save = ff::SaveData::Instance();
  if (save.volume < 0 || save.volume > 4 || save.floorNumber < 1 || save.floorNumber > 5) __builtin_trap();
  save.C_Towel = !save.C_Towel;
  save.Save();
  ff::SaveData::resetForTests();
  ff::clearRecentProblems();
  return 0;
}
