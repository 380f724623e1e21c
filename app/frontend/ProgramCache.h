#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>

namespace ff {

// Linked shader programs kept on disk between runs as GL ES 3.0 program binaries, so that a start-up
// after the first compiles nothing: on software GL the first shader compile of a process costs
// milliseconds before anything can be drawn. A binary is found by the driver (its renderer and version
// strings) and the program's whole source; one the driver refuses (it was updated) is built again and
// replaced. Without a folder, or where the driver offers no binary formats (WebGL), nothing is kept.
class ProgramCache {
 public:
  // `folder`: where the binaries live (made when the first is written); empty: no cache.
  explicit ProgramCache(std::string folder = defaultFolder());

  // The folder of the game's cache: $XDG_CACHE_HOME/fivefloors/programs, else ~/.cache/...; empty on
  // platforms without one, or when FF_PROGRAM_CACHE=0.
  static std::string defaultFolder();

  // A linked program made from the stored binary of this source, or 0 (none stored, or refused).
  // Needs a current GL context.
  GLuint load(std::string_view vertexSource, std::string_view fragmentSource);
  // Keeps the linked program's binary for the next run (written whole, then renamed into place, so
  // that runs side by side never read half a file). Failures are silent: the cache only saves time.
  void store(GLuint program, std::string_view vertexSource, std::string_view fragmentSource);

 private:
  bool usable();
  std::string pathFor(std::string_view vertexSource, std::string_view fragmentSource);
  std::string folder_;
  std::string driver_;  // renderer and version, once a context is current
  int usable_ = -1;     // unknown until asked with a context
};

}  // namespace ff
