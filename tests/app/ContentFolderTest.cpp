// Where the game looks for its content, and which folder counts as one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/game/ContentFolder.h"

namespace ff {
namespace {

namespace fs = std::filesystem;

// Only the first two places and the last are pinned. The list may hold more than three, so the
// checkout is read with back() and not by index.
TEST(ContentFolderTest, BesideTheExecutableComesFirstThenTheInstalledCopyAndTheCheckoutLast) {
  const auto places = ContentFolder::searchPlaces("/opt/ff/bin");
  ASSERT_GE(places.size(), 3u);
  EXPECT_EQ(places[0], "/opt/ff/bin/content");
  EXPECT_EQ(places[1], "/opt/ff/share/fivefloors/content");
  EXPECT_EQ(places.back(), (fs::path(FF_SOURCE_DIR) / "content").lexically_normal().string());
}

TEST(ContentFolderTest, OnlyAFolderWithTheTitleSceneCounts) {
  // The process id keeps test runs that overlap out of each other's folders, and remove_all clears
  // what an earlier run with the same id left behind.
  const fs::path root = fs::temp_directory_path() / ("ff-content-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "empty");
  fs::create_directories(root / "no-title" / "scenes");
  std::ofstream(root / "no-title" / "scenes" / "MainScene.json") << "{}";
  fs::create_directories(root / "second" / "scenes");
  std::ofstream(root / "second" / "scenes" / "TitleScene.json") << "{}";
  fs::create_directories(root / "third" / "scenes");
  std::ofstream(root / "third" / "scenes" / "TitleScene.json") << "{}";
  const std::vector<std::string> places{(root / "missing").string(), (root / "empty").string(),
                                        (root / "no-title").string(), (root / "second").string(),
                                        (root / "third").string()};
  // The first three places fail for different reasons: no folder, no scenes, and scenes without
  // TitleScene.json. Both "second" and "third" qualify, so this also proves that the earlier place
  // wins.
  EXPECT_EQ(ContentFolder::find(places), (root / "second").string());
  EXPECT_EQ(ContentFolder::find({places[0], places[1], places[2]}), std::nullopt);
  fs::remove_all(root);
}

}  // namespace
}  // namespace ff
