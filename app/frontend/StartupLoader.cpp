#include "app/frontend/StartupLoader.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <sched.h>
#endif

#include <filesystem>

namespace ff {
namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

// The thread waits on the memory map while the main thread loads the GL driver into it, and the
// scheduler wakes it on the processor of the thread that let it go, ahead of that thread, for a whole
// time slice (about 5 ms of the window's making lost) while other processors stand idle. Kept off the
// processor the main thread started on, the two run side by side.
void keepOff([[maybe_unused]] int processor) {
#if defined(__linux__) && !defined(__ANDROID__)
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (processor < 0 || processor >= CPU_SETSIZE || sched_getaffinity(0, sizeof allowed, &allowed) != 0)
    return;
  if (!CPU_ISSET(processor, &allowed) || CPU_COUNT(&allowed) < 2) return;
  CPU_CLR(processor, &allowed);
  sched_setaffinity(0, sizeof allowed, &allowed);
#endif
}

int currentProcessor() {
#if defined(__linux__) && !defined(__ANDROID__)
  return sched_getcpu();
#else
  return -1;
#endif
}

}  // namespace

StartupLoader::StartupLoader(std::string contentDirectory) : content_(std::move(contentDirectory)) {
  if (kThreads)
    thread_ = std::thread([this, mainProcessor = currentProcessor()] {
      keepOff(mainProcessor);
      load();
    });
}

StartupLoader::~StartupLoader() {
  if (thread_.joinable()) thread_.join();
}

StartupLoader::Loaded StartupLoader::finish() {
  if (thread_.joinable())
    thread_.join();
  else if (!loaded_.pictures)
    load();
  return std::move(loaded_);
}

void StartupLoader::load() {
  loaded_.fonts = std::make_unique<Fonts>();
  if (!loaded_.fonts->hasAnyFace()) loaded_.problems.emplace_back("no font file found; text will not show");
  loaded_.pictures = std::make_unique<PictureCatalogue>();
  if (auto error = loaded_.pictures->loadFile(content_ + "/pictures.json"))
    loaded_.problems.push_back(*error);
  // The user interface's faces, frames and icons (tools/ui/draw.py), where the content folder has them.
  if (const std::string ui = content_ + "/ui/pictures.json"; std::filesystem::exists(ui))
    if (auto error = loaded_.pictures->loadFile(ui)) loaded_.problems.push_back(*error);
  loaded_.pictures->decodeAtlases();
  loaded_.clipLengths = silentDevice(content_ + "/sounds");
}

}  // namespace ff
