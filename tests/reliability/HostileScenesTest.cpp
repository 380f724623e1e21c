// Scene files edited by hand or by an attacker: include cycles, nesting thousands of levels deep, a
// FIFO in place of a file. The game and `validate` refuse each at once with a message that names the
// file and the object, and never overflow the stack or hang.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "app/game/SceneValidator.h"
#include "platform/Diagnostics.h"
#include "platform/FileSystem.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"

namespace ff {
namespace {

namespace fs = std::filesystem;

// `depth` objects, each the only child of the one before.
std::string nestedObjects(int depth, const std::string& innermost = "") {
  // The text grows from the inside out: the leaf comes first and each pass wraps it in one more
  // parent, so depth 3 runs the loop twice and gives Level, Level, Leaf. A depth of 1 gives the
  // leaf alone. The extra text lands right after the leaf's name, so it has to begin with a comma.
  std::string text = R"({"name": "Leaf")" + innermost + "}";
  for (int i = 1; i < depth; ++i) text = R"({"name": "Level", "children": [)" + text + "]}";
  return text;
}

// The label also becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
struct HostileScene {
  const char* label;
  std::vector<std::pair<std::string, std::string>> files;  // under /scenes; the first is loaded
  std::vector<std::string> mentions;                       // in the refusal; none: the scene loads
};

// GoogleTest finds this overload by argument type and uses it to print the parameter. It keeps the
// scene texts, some of them megabytes long, out of the test listing and the failure messages.
void PrintTo(const HostileScene& scene, std::ostream* out) {
  *out << scene.label;
}

std::vector<HostileScene> hostileScenes() {
  const std::string deepArray = std::string(1000000, '[') + std::string(1000000, ']');
  // Some cycles spell the same file differently ("./Top.json", "Sub//./E.json"), so comparing raw
  // include strings would miss them. Includes count from the scene folder, not from the including
  // file: Sub/D.json writes "Sub/E.json". The depth limit is pinned from both sides, 256 levels
  // loading and 257 being refused. It also runs across files: 200 outer levels plus 100 inner ones
  // make 300, although each file alone is within the limit.
  std::vector<HostileScene> table = {
      {"SelfIncludeInChildren",
       {{"Self.json", R"({"objects": [{"name": "Box", "children": [{"include": "Self.json"}]}]})"}},
       {"Self.json", "\"Box\"", "includes itself"}},
      {"SelfIncludeAtTheTop",
       {{"Top.json", R"({"objects": [{"name": "A"}, {"include": "./Top.json"}]})"}},
       {"Top.json", "includes itself"}},
      {"TwoFilesIncludingEachOther",
       {{"A.json", R"({"objects": [{"name": "InA", "children": [{"include": "B.json"}]}]})"},
        {"B.json", R"({"objects": [{"name": "InB", "children": [{"include": "A.json"}]}]})"}},
       {"A.json", "InA/InB", "includes itself"}},
      {"CycleThroughASubfolder",
       {{"C.json", R"({"objects": [{"name": "InC", "children": [{"include": "Sub/D.json"}]}]})"},
        {"Sub/D.json", R"({"objects": [{"name": "InD", "children": [{"include": "Sub/E.json"}]}]})"},
        {"Sub/E.json", R"({"objects": [{"name": "InE", "children": [{"include": "Sub//./E.json"}]}]})"}},
       {"C.json", "InC/InD/InE", "includes itself"}},
      {"SevenThousandLevels",
       {{"Deep.json", R"({"objects": [)" + nestedObjects(7000) + "]}"}},
       {"Deep.json", "Level", "nested deeper"}},
      {"OneLevelTooMany",
       {{"Deep.json", R"({"objects": [)" + nestedObjects(257) + "]}"}},
       {"Deep.json", "Level/Level", "deeper than 256"}},
      {"AsDeepAsAllowed", {{"Deep.json", R"({"objects": [)" + nestedObjects(256) + "]}"}}, {}},
      {"DeepAcrossIncludes",
       {{"Outer.json",
         R"({"objects": [)" + nestedObjects(200, R"(, "children": [{"include": "Inner.json"}])") + "]}"},
        {"Inner.json", R"({"objects": [)" + nestedObjects(100) + "]}"}},
       {"Outer.json", "deeper than 256"}},
      {"AMillionNestedArraysInAComponent",
       {{"Array.json", R"({"objects": [{"name": "Holder", "components": [{"type": "BoxCollider", "size": )" +
                           deepArray + "}]}]}"}},
       {"Array.json", "Holder", "nested deeper"}},
  };
  // Ten includes of the next file, eight files deep: a hundred million objects if nothing stops it.
  HostileScene bomb{"IncludeBomb", {}, {"Bomb0.json", "more than"}};
  // Bomb0 to Bomb7 each name the next file ten times, which makes 10^8 bricks at the end. No file
  // includes one of its ancestors and the chain is only nine files long, so neither the cycle
  // check nor the depth limit applies; the refusal has to come from counting.
  for (int i = 0; i < 8; ++i) {
    std::string list;
    for (int k = 0; k < 10; ++k)
      list += std::string(k ? ", " : "") + R"({"include": "Bomb)" + std::to_string(i + 1) + R"(.json"})";
    bomb.files.emplace_back("Bomb" + std::to_string(i) + ".json", R"({"objects": [)" + list + "]}");
  }
  // The last file must exist and be valid, or the load would fail on a missing file instead of on
  // the number of objects.
  bomb.files.emplace_back("Bomb8.json", R"({"objects": [{"name": "Brick"}]})");
  table.push_back(bomb);
  return table;
}

class HostileScenesTest : public ::testing::TestWithParam<HostileScene> {};

TEST_P(HostileScenesTest, IsRefusedAtOnceNamingTheFileAndTheObject) {
  const HostileScene& scene = GetParam();
  // The load runs in a child process, so a stack overflow or a hang shows up as a failed outcome
  // here and the other cases still run. The text the lambda returns comes back as the outcome's
  // output.
  const test::ChildOutcome outcome = test::runInChild(
      [&] {
        // Declared before the world, the file system is destroyed after it, so the pointers handed
        // over through the services stay valid for the world's whole life.
        MemoryFileSystem files;
        for (const auto& [name, text] : scene.files) files.put("/scenes/" + name, text);
        WorldServices services;
        services.files = &files;
        services.contentFiles = &files;
        World world(std::move(services));
        const SceneBuild built = SceneLoader::build(world, "/scenes/" + scene.files.front().first);
        // A refused scene must leave the world empty, including objects built before the bad part
        // was reached. This text contains none of the words a case looks for, so leftovers fail
        // the checks below.
        if (!built.error.empty() && world.objectCount() != 0) return std::string("left objects behind");
        return built.error.empty() ? std::string("loaded") : built.error;
      },
      20);
  ASSERT_TRUE(outcome.finished && outcome.exitCode == 0) << outcome.failure();
  // An empty list marks the case that must load. Without the early return the loop below would
  // have nothing to check and would pass whatever came back.
  if (scene.mentions.empty()) {
    EXPECT_EQ(outcome.output, "loaded");
    return;
  }
  // The limit also covers the object path in the message: spelling out 7000 levels of "Level/"
  // would take 42,000 characters.
  EXPECT_LT(outcome.output.size(), 1000u) << "a message a person reads";
  for (const std::string& mention : scene.mentions)
    EXPECT_NE(outcome.output.find(mention), std::string::npos) << outcome.output.substr(0, 1000);
}

INSTANTIATE_TEST_SUITE_P(Scenes, HostileScenesTest, ::testing::ValuesIn(hostileScenes()),
                         [](const auto& scene) { return std::string(scene.param.label); });

// On the real disk: a FIFO in place of a scene file, or of a file it includes, blocks nothing, and
// `validate` names every refused file in the folder.
TEST(HostileSceneFolderTest, FifosAndCyclesInTheContentFolderAreRefusedByTheGameAndByValidate) {
  const fs::path dir = fs::temp_directory_path() / ("ff-scenes-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Opening a FIFO for reading normally blocks until a writer appears, and no writer ever does
  // here. A loader that opens the path without first looking at what it is would hang, which the
  // child process turns into a failed outcome. Fifo.json is loaded directly, Part.json only
  // through the include in Includer.json.
  ASSERT_EQ(::mkfifo((dir / "Fifo.json").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo((dir / "Part.json").c_str(), 0644), 0);
  auto write = [&](const char* name, const std::string& text) {
    ASSERT_TRUE(systemFileSystem().writeAtomic((dir / name).string(), text).ok);
  };
  write("Good.json", R"({"objects": [{"name": "Fine"}]})");
  write("Includer.json", R"({"objects": [{"name": "Room", "children": [{"include": "Part.json"}]}]})");
  write("Self.json", R"({"objects": [{"name": "Box", "children": [{"include": "Self.json"}]}]})");

  const test::ChildOutcome game = test::runInChild(
      [&] {
        setProblemsPrinted(false);
        WorldServices services;
        services.sceneDirectory = dir.string();
        World world(std::move(services));
        std::string errors;
        // The load returns an error text or nothing. Nothing becomes "Fifo loaded" or "Includer
        // loaded", which matches none of the expectations below. Both scenes go through the same
        // world, so the second load also shows that a refusal leaves the world able to try again.
        for (const char* scene : {"Fifo", "Includer"})
          errors += world.loadSceneNow(scene).value_or(std::string(scene) + " loaded") + "\n";
        return errors;
      },
      20);
  ASSERT_TRUE(game.finished && game.exitCode == 0) << game.failure();
  EXPECT_NE(game.output.find("Fifo.json: the scene file cannot be read: cannot read"), std::string::npos)
      << game.output;
  EXPECT_NE(game.output.find("FIFO"), std::string::npos) << game.output;
  // For an included file the message starts from the object that holds the include, since that is
  // the place to edit.
  EXPECT_NE(game.output.find("object \"Room\": include \"Part.json\""), std::string::npos) << game.output;

  // The same folder is now checked as a whole. One bad file must not end the pass: the good file
  // still has to be reported as ok next to the refused ones, while the overall result is a
  // refusal.
  const test::ChildOutcome validate = test::runInChild(
      [&] {
        std::ostringstream out;
        const bool allGood = validateScenes(dir.string(), out);
        return (allGood ? "all good\n" : "refused\n") + out.str();
      },
      20);
  ASSERT_TRUE(validate.finished && validate.exitCode == 0) << validate.failure();
  for (const char* expected : {"refused", "Good.json: ok", "Fifo.json: the scene file cannot be read",
                               "Includer.json: object \"Room\"",
                               "Self.json: object \"Box\": include \"Self.json\": the file includes itself"})
    EXPECT_NE(validate.output.find(expected), std::string::npos) << expected << "\n" << validate.output;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace ff
