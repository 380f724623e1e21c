/*
 * Finds the folder that holds the game's scenes by trying a fixed order of places: beside the
 * executable, the install folders, and the source tree where the build names one. The answer is
 * worked out once and kept, and the font folder is derived from it.
 */
#include "app/game/ContentFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace ff {
namespace {

namespace fs = std::filesystem;

// Works on the text alone, without asking the file system; duplicates can then be found by
// comparing strings.
std::string normal(const fs::path& path) {
  return path.lexically_normal().string();
}

}  // namespace

std::vector<std::string> ContentFolder::searchPlaces(const std::string& executableFolder) {
  const fs::path beside(executableFolder);
  std::vector<std::string> places{normal(beside / "content"),
                                  normal(beside / ".." / FF_INSTALL_DATA_SUBDIR / "content"),
                                  normal(fs::path(FF_INSTALL_DATA_DIR) / "content")};
#ifdef FF_SOURCE_DIR
  places.push_back(normal(fs::path(FF_SOURCE_DIR) / "content"));
#endif
  // The same folder twice (an executable installed under the prefix it was built for) is looked at once.
  std::vector<std::string> unique;
  for (auto& place : places)
    if (std::find(unique.begin(), unique.end(), place) == unique.end()) unique.push_back(std::move(place));
  return unique;
}

std::optional<std::string> ContentFolder::find(const std::vector<std::string>& places) {
  for (const auto& place : places) {
    // With an error code, a place that is missing or cannot be read counts as no match and does
    // not throw.
    std::error_code ec;
    if (fs::is_regular_file(fs::path(place) / "scenes" / "TitleScene.json", ec)) return place;
  }
  return std::nullopt;
}

std::string ContentFolder::executableFolder() {
#ifdef __EMSCRIPTEN__
  return "/";
#else
  std::error_code ec;
  const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec).string();
  return executable.parent_path().string();
#endif
}

const std::string& ContentFolder::game() {
  static const std::string folder = [] {
    const auto places = searchPlaces(executableFolder());
    // When no place matches, the first one is returned; the list is never empty, so front() is
    // valid.
    return find(places).value_or(places.front());
  }();
  return folder;
}

std::string ContentFolder::describeSearch() {
  std::string text;
  for (const auto& place : searchPlaces(executableFolder())) text += (text.empty() ? "" : ", ") + place;
  return text;
}

std::string ContentFolder::fontFolder() {
  // A content folder "/x/content" gives "/x/fonts".
  return normal(fs::path(game()) / ".." / "fonts");
}

}  // namespace ff
