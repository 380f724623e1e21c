// The hint and answer pages are pictures of the game made by tools/pictures: every name the scenes
// use has its picture, the pages of a run tell a story without repeating a page, and wherever the
// answer's ring shows, the object the page is about lies under it. The ring check plays the moment
// each picture was made from again, through the real game, and projects the object through the
// camera that showed it and the cut the tool recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/Game.h"
#include "app/game/ScriptRunner.h"
#include "hints/AnswerCatalogue.h"
#include "hints/HintRuns.h"
#include "platform/FileSystem.h"
#include "state/SaveData.h"

namespace ff {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path contentDir() {
  return Game::defaultContentDirectory();
}

json readJson(const fs::path& path) {
  const json value = json::parse(readText(path), nullptr, false);
  if (value.is_discarded()) throw std::runtime_error(path.string() + ": not valid JSON");
  return value;
}

const json& catalogue() {
  static const json value = readJson(contentDir() / "pictures.json")["pictures"];
  return value;
}

// The user interface's pictures (tools/ui/draw.py), named from their own folder.
const json& interfaceCatalogue() {
  static const json value = readJson(contentDir() / "ui" / "pictures.json")["pictures"];
  return value;
}

const json& manifest() {
  static const json value = readJson(contentDir() / "pictures" / "pages.json");
  return value;
}

// Every string of the scene files that names a page or guide picture, or any "picture" field.
void pictureNames(const json& value, const std::string& key, std::set<std::string>& out) {
  static const std::regex page(R"(W\w+(A\d+|H0)|htp\d(en|ja))");
  if (value.is_object()) {
    for (const auto& [k, v] : value.items()) pictureNames(v, k, out);
  } else if (value.is_array()) {
    for (const auto& v : value) pictureNames(v, key, out);
  } else if (value.is_string()) {
    const std::string s = value.get<std::string>();
    // A "picture" field names a picture; a path in it is an object reference of a behaviour.
    if ((key == "picture" && s.find('/') == std::string::npos) || std::regex_match(s, page)) out.insert(s);
  }
}

TEST(PicturePages, EveryPictureTheScenesNameExistsWithItsFile) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(contentDir() / "scenes"))
    if (entry.path().extension() == ".json") pictureNames(readJson(entry.path()), "", names);
  ASSERT_GT(names.size(), 190u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    if (interfaceCatalogue().contains(name)) {
      EXPECT_TRUE(fs::exists(contentDir() / "ui" / interfaceCatalogue()[name]["file"].get<std::string>()));
      continue;
    }
    ASSERT_TRUE(catalogue().contains(name))
        << "no picture " << name << " in content/pictures.json or content/ui/pictures.json";
    const json& entry = catalogue()[name];
    if (name.front() == 'W' || name.rfind("htp", 0) == 0) {
      ASSERT_TRUE(entry.contains("image")) << name << " is a card, not a picture of the game";
      EXPECT_TRUE(fs::exists(contentDir() / entry["image"].get<std::string>()));
    }
  }
}

// What a player sees of a page: its file's bytes and its captions, as one hash.
std::size_t pageLook(const std::string& name) {
  const json& entry = catalogue()[name];
  return std::hash<std::string>{}(readText(contentDir() / entry["image"].get<std::string>()) + "\n" +
                                  entry["caption"].dump());
}

void expectAStory(const std::string& label, const std::vector<std::string>& pages) {
  static const std::regex placeholder(R"(\(picture|picture \d|枚目|\(\d+\)|（\d+）)");
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(label + " page " + pages[i]);
    ASSERT_TRUE(catalogue().contains(pages[i]));
    const json& caption = catalogue()[pages[i]]["caption"];
    for (const char* lang : {"en", "ja"}) {
      const std::string text = caption[lang].get<std::string>();
      EXPECT_FALSE(text.empty());
      EXPECT_FALSE(std::regex_search(text, placeholder)) << text;
    }
    if (pages.size() > 1) {
      const std::string& before = pages[(i + pages.size() - 1) % pages.size()];
      EXPECT_NE(pageLook(pages[i]), pageLook(before)) << pages[i] << " looks the same as " << before;
    }
  }
}

TEST(PicturePages, EveryPageOfARunDiffersFromTheOneBeforeAndNoCaptionIsAPlaceholder) {
  for (const HintRun& run : hintRuns()) {
    std::vector<std::string> pages(run.pages.begin(), run.pages.end());
    expectAStory("hint of " + std::string(run.stem), pages);
  }
  for (const AnswerRun& run : answerCatalogue()) {
    std::vector<std::string> pages;
    for (const AnswerStep& step : run.steps) pages.emplace_back(step.page);
    expectAStory("answer of " + std::string(run.stem), pages);
  }
}

// ---- the ring on the spot -----------------------------------------------------------------------

struct RingView {
  int row;
  std::string page;
  Marker ring;
};

// Every page of every answer as it shows with the ring visible, by the catalogue's steps.
std::vector<RingView> ringViews() {
  std::vector<RingView> out;
  for (const AnswerRun& run : answerCatalogue()) {
    std::optional<Marker> marker = kAnswerMarkers[static_cast<std::size_t>(run.number - 1)].marker;
    bool visible = marker.has_value();
    for (const AnswerStep& step : run.steps) {
      if (visible) out.push_back({run.number, std::string(step.page), *marker});
      if (step.leave.show) visible = true;
      if (step.leave.hide) visible = false;
      if (step.leave.place) marker = step.leave.place;
    }
  }
  return out;
}

// The walkthrough's first lines and a shot's own lines, played headless on a fresh game.
std::optional<Rect> replay(const json& shot, const std::string& target) {
  static const std::vector<std::string> walkthrough = [] {
    std::vector<std::string> lines;
    std::istringstream in(readText(contentDir() / ".." / "tests" / "walkthrough" / "new-game.txt"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }();
  std::ostringstream script;
  const int upto = shot["upto"].get<int>();
  for (int i = 0; i < upto && i < static_cast<int>(walkthrough.size()); ++i) script << walkthrough[i] << "\n";
  for (const auto& line : shot["lines"]) script << line.get<std::string>() << "\n";
  MemoryFileSystem disk;
  GameOptions options;
  options.dataDirectory = "/data";
  options.ads = AdOutcome::NoFill;
  WorldServices services;
  services.files = &disk;
  SaveData::resetForTests();
  Game game(options, std::move(services));
  if (game.start()) return std::nullopt;
  std::istringstream in(script.str());
  std::ostringstream out;
  ScriptRunner runner(game.world());
  const ScriptResult result = runner.run(in, out);
  EXPECT_TRUE(result.ok()) << out.str();
  GameObject* object = game.world().find(target);
  EXPECT_NE(object, nullptr) << "no object " << target;
  if (object == nullptr) return std::nullopt;
  return screenBounds(game.world(), *object);
}

class RingOnTheSpot : public ::testing::Test {
 protected:
  void TearDown() override {
    SaveData::resetForTests();
    SaveData::configureDefault();
  }
};

TEST_F(RingOnTheSpot, EveryObjectAMarkedPageIsAboutLiesUnderTheRing) {
  const json& pages = manifest()["pages"];
  const json& shots = manifest()["shots"];
  const float units = manifest()["pageUnits"].get<float>();
  std::map<std::pair<std::string, std::string>, std::optional<Rect>> measured;  // by shot and target
  int checked = 0;
  for (const RingView& view : ringViews()) {
    SCOPED_TRACE("row " + std::to_string(view.row) + " page " + view.page);
    if (!pages.contains(view.page)) {
      ADD_FAILURE() << "tools/pictures made no page " << view.page;
      continue;
    }
    const json& page = pages[view.page];
    // The place that shows this answer's spot: the page itself or one of its insets.
    const json* placed = nullptr;
    for (const auto& ring : page["rings"]) {
      const std::vector<float> r = ring["ring"].get<std::vector<float>>();
      bool forRow = false;
      for (const auto& row : ring["rows"]) forRow = forRow || row.get<int>() == view.row;
      if (forRow && Marker{r[0], r[1], r[2], r[3]} == view.ring) {
        const std::string at = ring["at"].get<std::string>();
        placed = at == "main" ? &page["main"] : &page["insets"][std::stoul(at.substr(5))];
      }
    }
    if (placed == nullptr) {
      ADD_FAILURE() << "the page has no spot for this ring";
      continue;
    }
    const std::string shot = (*placed)["shot"].get<std::string>();
    const std::string target = (*placed)["target"].is_string() ? (*placed)["target"].get<std::string>() : "";
    if (target.empty()) {
      ADD_FAILURE() << "the page is about no object";
      continue;
    }
    const auto key = std::make_pair(shot, target);
    if (!measured.count(key)) measured[key] = replay(shots[shot], target);
    const std::optional<Rect>& bounds = measured[key];
    if (!bounds) {
      ADD_FAILURE() << "no camera shows " << target;
      continue;
    }
    EXPECT_TRUE((Rect{0, 0, 1080, 1920}.contains(bounds->center()))) << target << " is off the screen";
    // Screen pixels to page units through the recorded cut and its place on the page.
    const std::vector<float> cut = (*placed)["cut"].get<std::vector<float>>();
    Vec2 centre{0.0f}, size{units};
    if (placed != &page["main"]) {
      centre = {(*placed)["centre"][0].get<float>(), (*placed)["centre"][1].get<float>()};
      size = {(*placed)["size"][0].get<float>(), (*placed)["size"][1].get<float>()};
    }
    const Vec2 scale{size.x / cut[2], size.y / cut[3]};
    const Vec2 objectCentre =
        centre + (bounds->center() - Vec2{cut[0] + cut[2] / 2, cut[1] + cut[3] / 2}) * scale;
    const Rect ring{view.ring.x - view.ring.width / 2, view.ring.y - view.ring.height / 2, view.ring.width,
                    view.ring.height};
    EXPECT_TRUE(ring.contains(objectCentre))
        << target << " is at (" << objectCentre.x << ", " << objectCentre.y << "), outside the ring";
    EXPECT_GE(bounds->width * scale.x, view.ring.width / 4) << target << " is too small in the ring";
    EXPECT_GE(bounds->height * scale.y, view.ring.height / 4) << target << " is too small in the ring";
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace ff
