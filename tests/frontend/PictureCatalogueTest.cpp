/*
 * Checks how JSON text becomes picture entries that are looked up by name, and how faulty text is
 * turned down. Text goes in through load, or through loadFile for a file on disk; both answer with
 * nullopt on success and a message otherwise, and find then gives a pointer to the entry or null.
 * Several loads into one catalogue add up. Two of the tests read the game's own content, so they
 * also fail when that content is wrong.
 */
#ifdef FF_HAS_FRONTEND
#include <gtest/gtest.h>

#include "app/frontend/PictureCatalogue.h"
#include "app/game/Game.h"
#include "hints/AnswerCatalogue.h"
#include "hints/HintRuns.h"
#include "shell/SoundKeys.h"

namespace ff {
namespace {

TEST(PictureCatalogue, TheGameCatalogueHoldsEveryPictureTheGameNames) {
  PictureCatalogue catalogue;
  // Both files go into one catalogue, so a name below may come from either; the second load would
  // fail if it repeated a name from the first.
  ASSERT_EQ(catalogue.loadFile(Game::defaultContentDirectory() + "/pictures.json"), std::nullopt);
  ASSERT_EQ(catalogue.loadFile(Game::defaultContentDirectory() + "/ui/pictures.json"), std::nullopt);
  std::vector<std::string> names;
  for (const auto& run : hintRuns())
    for (std::string_view page : run.pages) names.emplace_back(page);
  for (const auto& run : answerCatalogue())
    for (const auto& step : run.steps) names.emplace_back(step.page);
  for (const auto& level : sound::kVolumeLevels) names.emplace_back(level.picture);
  // These six are written out by hand, so a further page is checked only once it is added here.
  for (const char* page : {"htp1en", "htp2en", "htp3en", "htp1ja", "htp2ja", "htp3ja"})
    names.emplace_back(page);
  for (const std::string& name : names) {
    const PictureEntry* entry = catalogue.find(name);
    // An ASSERT, because the lines after it read through the pointer.
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_FALSE(entry->captionEn.empty()) << name;
    EXPECT_FALSE(entry->captionJa.empty()) << name;
  }
  // The how-to-play pages speak their own language whatever the device's.
  EXPECT_EQ(catalogue.find("htp2ja")->caption(SystemLanguage::English), catalogue.find("htp2ja")->captionJa);
  EXPECT_EQ(catalogue.find("vol3")->bars, 3);
  EXPECT_EQ(catalogue.find("Circle")->shape, PictureEntry::Shape::Ring);
}

TEST(PictureCatalogue, ReadsEveryField) {
  PictureCatalogue catalogue;
  ASSERT_EQ(catalogue.load(R"({"pictures": {
      "WSoilA1": {"caption": {"en": "Dig", "ja": "掘る"}, "camera": "SoilCamera", "background": [1, 0, 0]},
      "vol0": {"caption": {"en": "Off", "ja": "消音"}, "bars": 0},
      "Circle": {"shape": "ring"},
      "ui-panel": {"file": "atlas.png", "rect": [4, 172, 224, 224], "border": 80}}})",
                           "pictures.json", "content/ui"),
            std::nullopt);
  ASSERT_EQ(catalogue.size(), 4u);
  // A file is named from the catalogue's folder; a picture from a file needs no caption.
  EXPECT_EQ(catalogue.find("ui-panel")->file, "content/ui/atlas.png");
  EXPECT_EQ(catalogue.find("ui-panel")->border, 80);
  // rect keeps the order of the JSON array, [4, 172, 224, 224], so index 1 is 172 and index 3 is
  // the last 224.
  EXPECT_EQ(catalogue.find("ui-panel")->rect[1], 172);
  EXPECT_EQ(catalogue.find("ui-panel")->rect[3], 224);
  EXPECT_TRUE(catalogue.find("WSoilA1")->file.empty());
  const PictureEntry& soil = *catalogue.find("WSoilA1");
  EXPECT_EQ(soil.caption(SystemLanguage::Japanese), "掘る");
  EXPECT_EQ(soil.caption(SystemLanguage::Other), "Dig");
  EXPECT_EQ(soil.camera, "SoilCamera");
  // The JSON gives three numbers; the fourth, 1, is filled in by the loader.
  EXPECT_EQ(soil.background, (Color{1, 0, 0, 1}));
  // -1 means that no bars were given, which keeps it apart from vol0, where 0 is a real value.
  EXPECT_EQ(soil.bars, -1);
  EXPECT_EQ(catalogue.find("vol0")->bars, 0);
  EXPECT_EQ(catalogue.find("nothing"), nullptr);
}

TEST(PictureCatalogue, AnImageFileIsFoundBesideTheCatalogueFile) {
  PictureCatalogue catalogue;
  ASSERT_EQ(catalogue.loadFile(Game::defaultContentDirectory() + "/pictures.json"), std::nullopt);
  const PictureEntry& page = *catalogue.find("WKeyCardA0");
  EXPECT_EQ(page.image, Game::defaultContentDirectory() + "/pictures/WKeyCardA0.jpg");
  ASSERT_EQ(catalogue.load(R"({"pictures": {"P": {"caption": {"en": "a", "ja": "b"}, "image": "p/P.jpg"}}})",
                           "pictures.json"),
            std::nullopt);
  EXPECT_EQ(catalogue.find("P")->image, "p/P.jpg");  // text without a file: left as written
}

TEST(PictureCatalogue, ABadEntryIsRefusedWithAMessageNamingTheFileAndTheEntry) {
  struct Case {
    // One member of the "pictures" object, spliced into the JSON below as it stands, so it carries
    // its own quotes and no trailing comma.
    const char* entry;
    // Only the start of the message, so the wording after it can change without touching the case.
    const char* expected;
  };
  const Case cases[] = {
      {R"("W1": {"caption": {"en": "only English"}})",
       "pictures.json: entry \"W1\": caption needs an \"en\" and a \"ja\" text"},
      {R"("W1": {})", "pictures.json: entry \"W1\": a card needs a caption"},
      {R"("W1": {"shape": "star"})", "pictures.json: entry \"W1\": shape must be"},
      {R"("W1": {"caption": {"en": "a", "ja": "b"}, "bars": 5})",
       "pictures.json: entry \"W1\": bars must be"},
      {R"("W1": {"caption": {"en": "a", "ja": "b"}, "camera": 3})",
       "pictures.json: entry \"W1\": camera must be"},
      {R"("W1": {"caption": {"en": "a", "ja": "b"}, "background": [1, 2]})",
       "pictures.json: entry \"W1\": background"},
      {R"("W1": {"caption": {"en": "a", "ja": "b"}, "colour": [1, 2, 3]})",
       "pictures.json: entry \"W1\": unknown field \"colour\""},
      {R"("W1": "a picture")", "pictures.json: entry \"W1\": expected an object"},
      {R"("W1": {"file": "../../etc/passwd"})", "pictures.json: entry \"W1\": file must be a path inside"},
      {R"("W1": {"file": "/etc/passwd"})", "pictures.json: entry \"W1\": file must be a path inside"},
      {R"("W1": {"file": "a.png", "border": -2})", "pictures.json: entry \"W1\": border must be"},
      {R"("W1": {"caption": {"en": "a", "ja": "b"}, "border": 8})",
       "pictures.json: entry \"W1\": border needs a file"},
      {R"("W1": {"caption": {"en": "a", "ja": "b"}, "rect": [0, 0, 8, 8]})",
       "pictures.json: entry \"W1\": rect needs a file"},
      {R"("W1": {"file": "a.png", "rect": [0, 0, 0, 8]})", "pictures.json: entry \"W1\": rect must be"},
      {R"("W1": {"file": "a.png", "rect": [0, 0, 8]})", "pictures.json: entry \"W1\": rect must be"},
      // A second catalogue file may not give a name again.
      {R"("Good": {"file": "a.png"})",
       "pictures.json: entry \"Good\": already given by another catalogue file"},
      {R"("W1": {"caption": {"en": "a", "ja": "b"}, "image": ""})",
       "pictures.json: entry \"W1\": image must be the name of a picture file"},
      {R"("W1": {"caption": {"en": "a", "ja": "b"}, "file": "a.png", "image": "p.jpg"})",
       "pictures.json: entry \"W1\": image (a page with its caption) and file"},
  };
  for (const Case& c : cases) {
    PictureCatalogue catalogue;
    // Good is loaded first so that the repeated-name case has something to clash with and an
    // earlier entry is there to survive the refusal.
    ASSERT_EQ(catalogue.load(R"({"pictures": {"Good": {"shape": "ring"}}})", "pictures.json"), std::nullopt);
    // The valid Fine stands before the bad entry, so a loader that stored entries as it read them
    // would be caught. For the case "W1": {} the text is {"pictures": {"Fine": {"shape": "ring"},
    // "W1": {}}}.
    const auto error = catalogue.load(
        std::string(R"({"pictures": {"Fine": {"shape": "ring"}, )") + c.entry + "}}", "pictures.json");
    ASSERT_TRUE(error.has_value()) << c.entry;
    // rfind with position 0 can match only at the very start, so this is a starts-with test; a
    // mismatch gives npos, not 0.
    EXPECT_EQ(error->rfind(c.expected, 0), 0u) << *error;
    // A refused file leaves the catalogue as it was.
    EXPECT_NE(catalogue.find("Good"), nullptr);
    EXPECT_EQ(catalogue.find("Fine"), nullptr);
  }
  PictureCatalogue catalogue;
  // The optional is compared with the text directly, so a load that wrongly succeeded (nullopt)
  // fails here too.
  EXPECT_EQ(catalogue.load("{", "content/pictures.json"), "content/pictures.json: not valid JSON");
  EXPECT_EQ(catalogue.loadFile("/nowhere/pictures.json"), "/nowhere/pictures.json: cannot be read");
}

}  // namespace
}  // namespace ff
#endif
