// Whatever sits in the data folder in place of the save file or its backup (a FIFO, a link to an
// endless device, a sparse file of 100 GB, a socket), the game neither hangs nor crashes: it keeps
// the thing aside as damaged and plays on, at start-up and at the next save alike.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "app/game/Game.h"
#include "app/game/ScriptRunner.h"
#include "platform/Diagnostics.h"
#include "platform/FileSystem.h"
#include "state/SaveData.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

namespace fs = std::filesystem;

struct SpecialFile {
  const char* label;
  std::function<bool(const std::string& path)> make;  // false: this machine cannot make one
  mode_t kind;                                        // what lstat shows of it
};

void PrintTo(const SpecialFile& file, std::ostream* out) {
  *out << file.label;
}

bool makeSocket(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const bool made = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return made;
}

bool makeSparse(const std::string& path, off_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool made = ::ftruncate(fd, size) == 0;
  ::close(fd);
  return made;
}

const std::vector<SpecialFile>& specialFiles() {
  static const std::vector<SpecialFile> table = {
      {"Fifo", [](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; }, S_IFIFO},
      {"LinkToDevZero", [](const std::string& p) { return ::symlink("/dev/zero", p.c_str()) == 0; }, S_IFLNK},
      {"LinkToDevNull", [](const std::string& p) { return ::symlink("/dev/null", p.c_str()) == 0; }, S_IFLNK},
      {"LinkToItself", [](const std::string& p) { return ::symlink(p.c_str(), p.c_str()) == 0; }, S_IFLNK},
      {"Socket", makeSocket, S_IFSOCK},
      {"Sparse100GB", [](const std::string& p) { return makeSparse(p, off_t{100} << 30); }, S_IFREG},
      // A save record is about 5 KB; 2 MB of it is not one, even when it parses.
      {"TwoMegabytes",
       [](const std::string& p) {
         std::string text = SaveData().toJson();
         text.insert(1, std::size_t{2} << 20, ' ');
         return systemFileSystem().writeAtomic(p, text).ok;
       },
       S_IFREG},
  };
  return table;
}

// The file kinds in a data folder: a FIFO at "SaveData" shows as S_IFIFO.
mode_t kindAt(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

class HostileFilesTest : public ::testing::TestWithParam<SpecialFile> {
 protected:
  static constexpr unsigned kSeconds = 10;  // each step takes milliseconds; more is a hang

  void SetUp() override {
    // Short: a socket's path has room for about 100 characters.
    static int count = 0;
    dir_ = fs::temp_directory_path() /
           ("ff-hostile-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    SaveData::resetForTests();
    SaveData::configureDefault();
  }

  std::string path(const char* name) const { return (dir_ / name).string(); }

  // Makes the special file, or skips the test on a machine that cannot.
  void make(const std::string& at) {
    if (!GetParam().make(at)) GTEST_SKIP() << "cannot make " << GetParam().label << " here";
  }

  // Whether the next start of the game (in a child too: a hang fails the test, not the run) finds
  // the step the last session saved.
  bool nextStartFindsTheTowel() const {
    const std::string dir = dir_.string();
    const test::ChildOutcome outcome = test::runInChild(
        [dir] {
          setProblemsPrinted(false);
          PosixFileSystem disk;
          SaveData::configure(disk, dir);
          SaveData::resetForTests();
          return std::string(SaveData::Instance().C_Towel ? "towel" : "none");
        },
        kSeconds);
    return outcome.output == "towel";
  }

  // In a child: the game starts on the folder, finds a new game, takes a step and saves it.
  std::string startAndSave() const {
    const std::string dir = dir_.string();
    return test::runInChild(
               [dir] {
                 setProblemsPrinted(false);
                 PosixFileSystem disk;
                 SaveData::configure(disk, dir);
                 SaveData::resetForTests();
                 SaveData& record = SaveData::Instance();
                 if (!(record == SaveData())) return std::string("did not start a new game");
                 record.C_Towel = true;
                 record.Save();
                 return std::string();
               },
               kSeconds)
        .failure();
  }

  fs::path dir_;
};

TEST_P(HostileFilesTest, InPlaceOfTheSaveFileAtStartUpItIsKeptAsideAndTheGamePlaysOn) {
  make(path("SaveData"));
  EXPECT_EQ(startAndSave(), "");
  EXPECT_EQ(kindAt(dir_ / "SaveData.damaged-1"), GetParam().kind) << "kept aside untouched";
  EXPECT_EQ(kindAt(dir_ / "SaveData"), S_IFREG);
  EXPECT_TRUE(nextStartFindsTheTowel());
}

TEST_P(HostileFilesTest, InPlaceOfTheBackupWithNoSaveFileTheGameStartsAfresh) {
  make(path("SaveData.bak"));
  EXPECT_EQ(startAndSave(), "");
  EXPECT_EQ(kindAt(dir_ / "SaveData"), S_IFREG);
  EXPECT_TRUE(nextStartFindsTheTowel());
}

TEST_P(HostileFilesTest, PutInPlaceOfTheSaveFileMidGameTheNextSaveKeepsItAside) {
  const std::string dir = dir_.string();
  const auto make = GetParam().make;
  const test::ChildOutcome outcome = test::runInChild(
      [dir, make] {
        setProblemsPrinted(false);
        PosixFileSystem disk;
        SaveData::configure(disk, dir);
        SaveData::resetForTests();
        SaveData& record = SaveData::Instance();
        record.Save();
        ::unlink((dir + "/SaveData").c_str());
        if (!make(dir + "/SaveData")) return std::string("cannot make");
        record.C_Towel = true;
        record.Save();
        return std::string();
      },
      kSeconds);
  if (outcome.output == "cannot make") GTEST_SKIP() << "cannot make " << GetParam().label << " here";
  EXPECT_EQ(outcome.failure(), "");
  EXPECT_EQ(kindAt(dir_ / "SaveData.damaged-1"), GetParam().kind);
  EXPECT_TRUE(nextStartFindsTheTowel());
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFilesTest, ::testing::ValuesIn(specialFiles()),
                         [](const auto& file) { return std::string(file.param.label); });

// The whole game on its real title screen: New Game with a 100 GB save file in the folder used to
// end the process; now the file goes aside and the new game starts.
TEST(HostileStartTest, NewGameOnTheTitleWithAHugeSaveFileStartsTheGame) {
  const fs::path dir = fs::temp_directory_path() / ("fivefloors-huge-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  if (!makeSparse((dir / "SaveData").string(), off_t{100} << 30)) GTEST_SKIP() << "no sparse files here";
  const std::string failure = test::runInChild([&] {
                                setProblemsPrinted(false);
                                GameOptions options;
                                options.dataDirectory = dir.string();
                                Game game(options);
                                if (const auto error = game.start()) return "title: " + *error;
                                std::istringstream script(
                                    "press NewGameButton\npress NewGameYesButton\nwait 1\n"
                                    "expect active Main Camera true\nexpect floorNumber 1\n");
                                std::ostringstream out;
                                ScriptRunner runner(game.world());
                                if (!runner.run(script, out).ok()) throw std::runtime_error(out.str());
                                return std::string();
                              }).failure();
  EXPECT_EQ(failure, "");
  EXPECT_EQ(fs::file_size(dir / "SaveData.damaged-1"), std::uintmax_t{100} << 30);
  EXPECT_EQ(kindAt(dir / "SaveData"), S_IFREG);
  fs::remove_all(dir);
  SaveData::resetForTests();
  SaveData::configureDefault();
}

// An error inside the operation a button calls ends that press only, like an error in any other
// hook of game code: the rest of the button's calls run and the game goes on.
class Thrower : public Behaviour {
 public:
  int presses = 0;
  void Explode() { throw std::bad_alloc(); }
  void Count() { ++presses; }
};

TEST(HostileStartTest, AnErrorInsideAButtonsOperationEndsOnlyThatCall) {
  registry().replace<Thrower>("Thrower").op("Explode", &Thrower::Explode).op("Count", &Thrower::Count);
  test::TestWorld w;
  w->device().setScreenSize(1080, 1920);
  w.loadText(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "Thrower"}],
    "children": [{"name": "Go", "components": [{"type": "RectTransform", "size": [300, 300]}, {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "Canvas", "call": "Thrower.Explode"},
                                     {"target": "Canvas", "call": "Thrower.Count"}]}]}]}]})");
  setProblemsPrinted(false);
  clearRecentProblems();
  EXPECT_NO_THROW(w.press("Go"));
  EXPECT_NO_THROW(w.press("Go"));
  setProblemsPrinted(true);
  EXPECT_EQ(w->find("Canvas")->getComponent<Thrower>()->presses, 2);
  ASSERT_EQ(recentProblems().size(), 2u);
  EXPECT_NE(recentProblems()[0].find("Thrower.Explode"), std::string::npos) << recentProblems()[0];
}

}  // namespace
}  // namespace ff
