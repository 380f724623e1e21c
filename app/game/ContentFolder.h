#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ff {

// Where the game's content (scenes, pictures, models, sounds) is found at run time, so that a built
// or installed game runs wherever it is put: content/ beside the executable, then the installed copy
// (share/fivefloors/content beside the executable's bin/, then under the install prefix), and last,
// for a developer's build, the checkout it was built from. A run may name another folder (--content).
class ContentFolder {
 public:
  // The places looked at, in order, for an executable in `executableFolder`.
  static std::vector<std::string> searchPlaces(const std::string& executableFolder);
  // The first of `places` that holds the title scene.
  static std::optional<std::string> find(const std::vector<std::string>& places);
  // The folder of the running executable ("/" in the browser, whose files the page packs there).
  static std::string executableFolder();

  // The game's content folder, looked for once. When none is found: the first place looked at, so that
  // the loader's message names it.
  static const std::string& game();
  // The places looked at for game(), for a message when nothing was found.
  static std::string describeSearch();
  // The fonts installed with the game: fonts/ beside the content folder.
  static std::string fontFolder();
};

}  // namespace ff
