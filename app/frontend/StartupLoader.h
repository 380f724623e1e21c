#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/frontend/Fonts.h"
#include "app/frontend/OpenAlAudio.h"
#include "app/frontend/PictureCatalogue.h"

namespace ff {

// The start-up work that needs no window, done on a thread of its own while SDL makes the window and
// its GL context (most of an empty window's start-up): the fonts opened, the picture catalogues read,
// the interface's atlas decoded and the clip lengths learnt (the music's from its file). The browser build
// without threads does it all in `finish`.
class StartupLoader {
 public:
  struct Loaded {
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<PictureCatalogue> pictures;
    std::unique_ptr<SilentAudioBackend> clipLengths;
    std::vector<std::string> problems;  // for the caller to report, in the order they arose
  };

  explicit StartupLoader(std::string contentDirectory);
  ~StartupLoader();
  StartupLoader(const StartupLoader&) = delete;
  StartupLoader& operator=(const StartupLoader&) = delete;

  // Waits for the work and hands it over; once.
  Loaded finish();

 private:
  void load();
  std::string content_;
  Loaded loaded_;
  std::thread thread_;
};

}  // namespace ff
