#include "app/frontend/StartupLoader.h"

#include <filesystem>

namespace ff {
namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif
}  // namespace

StartupLoader::StartupLoader(std::string contentDirectory) : content_(std::move(contentDirectory)) {
  if (kThreads) thread_ = std::thread([this] { load(); });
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
