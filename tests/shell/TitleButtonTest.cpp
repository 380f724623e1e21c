/*
 * Drives the title scene through simulated runs of the application and checks what its buttons do
 * to the saved record, the save file, the quality level, the visible canvases, the loaded scene
 * and the click sounds. The fixture cases share one world, w, and most prepare its record before
 * opening the title. The per-device cases build a new TestWorld for each row, because a saved
 * quality, system language or screen size has to be in place before the title loads. Entering the
 * game takes time, so a scene change is checked after 0.6 seconds of world time.
 */
#include "ShellFixture.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "shell/SoundKeys.h"
#include "shell/TitleButton.h"

namespace ff::test {
namespace {

using TitleButtonTest = ShellTest;

// The lookup with at() throws when nothing has been saved, so a missing file fails the test
// instead of passing for empty text.
std::string savedFile(TestWorld& w) {
  return w.files.files().at("/data/SaveData");
}

// One fresh run of the application per row.
TEST(TitleButtonPerDeviceTest, TheSavedQualityIsAppliedWhenTheTitleOpens) {
  registerShellTestBehaviours();
  struct Row {
    bool lowQuality;
    int level;
  };
  for (const Row& row : {Row{true, 0}, Row{false, 1}}) {
    TestWorld fresh;
    fresh.files.put("/scenes/TitleScene.json", kTitleSceneJson);
    // This changes the live record without calling Save(), so the title has to take the quality
    // from the record in memory. Low quality stands for device level 0 and high for level 1.
    fresh.save().LowQuality = row.lowQuality;
    ASSERT_FALSE(fresh->loadSceneNow("TitleScene").has_value());
    EXPECT_EQ(fresh->device().qualityLevel(), row.level);
    EXPECT_EQ(fresh->find("Low")->activeSelf(), row.lowQuality);
    EXPECT_EQ(fresh->find("High")->activeSelf(), !row.lowQuality);
  }
}

TEST_F(TitleButtonTest, ANewGameResetsProgressButKeepsLowQualityThenEntersTheGame) {
  // The reference is taken before the presses and read after them, so the reset has to change this
  // same record in place.
  SaveData& save = w.save();
  save.LowQuality = true;
  save.C_Push = true;
  save.item_KeyCard = true;
  save.volume = 1;
  save.floorNumber = 4;
  save.Save();
  openTitle();
  ASSERT_EQ(w->device().qualityLevel(), 0);
  // Cleared so that the count of two below covers only the presses made from here on.
  w.sounds().clear();

  w.press("NewGame");
  EXPECT_TRUE(w->find("NGCanvas")->activeSelf());
  w.press("Yes");
  // Starting from a default record and comparing the whole of it catches a field that the reset
  // forgets, not just the four set above.
  SaveData expected;
  expected.LowQuality = true;
  EXPECT_EQ(save, expected) << "a new game's record, with the quality chosen on the title";
  // The file is compared before any waiting, so the new record must be on the disk before the
  // scene changes.
  EXPECT_EQ(savedFile(w), expected.toJson());
  EXPECT_EQ(w.sounds().count(sound::PButton), 2u) << "one click for New game, one for Yes";

  w.seconds(0.6);
  EXPECT_EQ(w->sceneName(), "MainScene");
  EXPECT_EQ(w->device().qualityLevel(), 0);
}

TEST_F(TitleButtonTest, NoClosesTheConfirmationWithoutTouchingProgress) {
  w.save().C_Push = true;
  openTitle();
  w.press("NewGame");
  w.press("No");
  EXPECT_FALSE(w->find("NGCanvas")->activeSelf());
  EXPECT_TRUE(w.save().C_Push);
  // The same wait after which the other cases find themselves in the game, so a scene change that
  // was merely delayed would show here.
  w.seconds(0.6);
  EXPECT_EQ(w->sceneName(), "TitleScene");
}

TEST_F(TitleButtonTest, ContinueEntersTheGameWithTheRecordAsItIs) {
  SaveData& save = w.save();
  save.C_Push = true;
  save.floorNumber = 3;
  save.Save();
  // A copy of the text as it was before the title opened; comparing it at the end shows that
  // continuing changes nothing in the file.
  const std::string before = savedFile(w);
  openTitle();
  w.press("Continue");
  w.seconds(0.6);
  EXPECT_EQ(w->sceneName(), "MainScene");
  EXPECT_TRUE(save.C_Push);
  EXPECT_EQ(save.floorNumber, 3);
  EXPECT_EQ(savedFile(w), before);
}

TEST_F(TitleButtonTest, ContinueWithoutASaveFileStartsFromANewRecord) {
  openTitle();
  w.press("Continue");
  w.seconds(0.6);
  EXPECT_EQ(w->sceneName(), "MainScene");
  EXPECT_EQ(w.save(), SaveData{});
}

TEST_F(TitleButtonTest, TheQualityTogglePressedTwiceReturnsAndSavesEachTime) {
  openTitle();
  // A new record starts at high quality, so the first press must go down to level 0 and the second
  // back up to 1.
  ASSERT_EQ(w->device().qualityLevel(), 1);
  w.press("Quality");
  EXPECT_EQ(w->device().qualityLevel(), 0);
  EXPECT_TRUE(w->find("Low")->activeSelf());
  EXPECT_FALSE(w->find("High")->activeSelf());
  // Searching the file's text shows that the choice reached the disk and not just the live record.
  // The pattern relies on the JSON having no space after the colon.
  EXPECT_NE(savedFile(w).find("\"LowQuality\":true"), std::string::npos);
  w.press("Quality");
  EXPECT_EQ(w->device().qualityLevel(), 1);
  EXPECT_TRUE(w->find("High")->activeSelf());
  EXPECT_FALSE(w->find("Low")->activeSelf());
  EXPECT_NE(savedFile(w).find("\"LowQuality\":false"), std::string::npos);
  EXPECT_EQ(w.sounds().count(sound::PButton), 2u);
}

// The front end puts a quality given for the run (FF_QUALITY) over the saved one after the title
// woke; the label must say what the game runs at from the first frame on.
TEST_F(TitleButtonTest, AQualitySetOverTheSavedOneAfterWakingIsTheOneTheLabelShows) {
  // The scene is loaded directly so that the level can be changed after the title has woken but
  // before the test runs a frame.
  const auto error = w->loadSceneNow("TitleScene");
  ASSERT_FALSE(error.has_value()) << *error;
  ASSERT_TRUE(w->find("High")->activeSelf());
  w->device().setQualityLevel(0);
  // One frame is all the label gets to follow the device level, which by now differs from the
  // saved choice.
  w.frames(1);
  EXPECT_TRUE(w->find("Low")->activeSelf());
  EXPECT_FALSE(w->find("High")->activeSelf());
  EXPECT_FALSE(w.save().LowQuality);  // the saved choice is the player's, untouched
}

TEST_F(TitleButtonTest, QuitShowsTheDialogOfTheSurvivingCanvas) {
  openTitle();
  w.press("Quit");
  EXPECT_TRUE(w->findPath("DontDestroyCanvas/QuitCanvas")->activeSelf());
  // Pressing Quit may only open the dialog; the application must not be asked to end yet.
  EXPECT_FALSE(w->device().quitRequested());
}

// One fresh run of the application per row.
TEST(TitleButtonPerDeviceTest, TheGuideShowsThreePagesInTheSystemLanguageThenCloses) {
  registerShellTestBehaviours();
  struct Row {
    SystemLanguage language;
    const char* pages[3];
  };
  // A language that is neither Japanese nor English gets the English pages, so the last two rows
  // expect the same pictures.
  for (const Row& row : {Row{SystemLanguage::Japanese, {"htp1ja", "htp2ja", "htp3ja"}},
                         Row{SystemLanguage::English, {"htp1en", "htp2en", "htp3en"}},
                         Row{SystemLanguage::Other, {"htp1en", "htp2en", "htp3en"}}}) {
    TestWorld fresh;
    fresh.files.put("/scenes/TitleScene.json", kTitleSceneJson);
    fresh->device().setSystemLanguage(row.language);
    ASSERT_FALSE(fresh->loadSceneNow("TitleScene").has_value());
    fresh.frames(1);
    fresh.press("HowToPlay");
    const Image& page = *fresh->find("HtP")->getComponent<Image>();
    const Text& label = *fresh->find("PageLabel")->getComponent<Text>();
    // Each pass checks a page and then presses it, so the third press is made on the last page and
    // closes the guide. The pointer comparison with pages[2] works because expected is copied from
    // that same array.
    for (const char* expected : row.pages) {
      EXPECT_TRUE(fresh->find("HtPCanvas")->activeSelf());
      EXPECT_EQ(page.picture, expected);
      // The page button says what it does: it closes the guide on the last page.
      EXPECT_EQ(label.text, expected == row.pages[2] ? "Close" : "Next");
      fresh.press("HtP");
    }
    EXPECT_FALSE(fresh->find("HtPCanvas")->activeSelf()) << "closed by the third press";
    // One click comes from HowToPlay and three from the page itself.
    EXPECT_EQ(fresh.sounds().count(sound::PButton), 4u);
  }
}

TEST_F(TitleButtonTest, TheGuideStaysOnAPictureItDoesNotKnow) {
  openTitle();
  w.press("HowToPlay");
  Image& page = *w->find("HtP")->getComponent<Image>();
  // With a picture outside the known pages there is no next page to work out, so the press must
  // neither change it nor close the guide.
  page.picture = "poster";
  w.press("HtP");
  EXPECT_EQ(page.picture, "poster");
  EXPECT_TRUE(w->find("HtPCanvas")->activeSelf());
}

// One fresh run of the application per row.
TEST(TitleButtonPerDeviceTest, OnlyAJapaneseSystemSwapsTheButtonLabelsToTheJapaneseFont) {
  registerShellTestBehaviours();
  for (SystemLanguage language : {SystemLanguage::Japanese, SystemLanguage::English, SystemLanguage::Other}) {
    TestWorld fresh;
    fresh.files.put("/scenes/TitleScene.json", kTitleSceneJson);
    fresh->device().setSystemLanguage(language);
    ASSERT_FALSE(fresh->loadSceneNow("TitleScene").has_value());
    const bool japanese = language == SystemLanguage::Japanese;
    for (const char* path : {"Canvas/Continue/Label", "Canvas/NewGame/Label"}) {
      const GameObject& label = *fresh->findPath(path);
      const Text& text = *label.getComponent<Text>();
      EXPECT_EQ(text.font, japanese ? "NotoSansJP" : "Latin") << path;
      EXPECT_EQ(text.fontStyle, japanese ? FontStyle::Normal : FontStyle::Bold) << path;
      // The font, its style and the label's offset change together, so each is checked for both
      // languages' layouts.
      const Vec2 lowerLeft = label.getComponent<RectTransform>()->offsetMin();
      EXPECT_EQ(lowerLeft, japanese ? Vec2(0.0f, 0.0f) : Vec2(-150.0f, -40.0f)) << path;
    }
  }
}

// On the game's own title, the "Loading..." that an interstitial shows after a return from the game lies
// on the screen and clear of every button and its label, on short and tall phones and a tablet.
TEST(TitleButtonPerDeviceTest, TheInterstitialsLoadingTextLiesClearOfTheTitleButtons) {
  registerGameBehaviours(registry());
  struct Screen {
    int width, height;
  };
  for (const Screen s : {Screen{540, 960}, Screen{1080, 1920}, Screen{1080, 2400}, Screen{1536, 2048}}) {
    SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
    TestWorld fresh(true);
    // Set before the load so that the title is laid out for this screen from the start.
    fresh->device().setScreenSize(s.width, s.height);
    ASSERT_FALSE(fresh->loadSceneNow("TitleScene").has_value());
    fresh.frames(1);
    GameObject* loading = fresh->find("AdLoading");
    ASSERT_NE(loading, nullptr);
    // The text is switched on by hand, without an interstitial, and a frame is run before its
    // rectangle is read.
    loading->setActive(true);
    fresh.frames(1);
    const Rect text = fresh->find("AdLoadingText")->getComponent<RectTransform>()->screenRect();
    EXPECT_TRUE(text.x >= 0 && text.y >= 0 && text.x + text.width <= static_cast<float>(s.width) &&
                text.y + text.height <= static_cast<float>(s.height))
        << "off the screen";
    int buttons = 0;
    // Hidden buttons cannot collide with the text, and those whose names begin with HowToPlayPage
    // are left out; rfind with position 0 tests just the start of the name.
    fresh->forEachObject([&](const GameObject& o) {
      if (o.getComponent<Button>() == nullptr || !o.activeInHierarchy() ||
          o.name().rfind("HowToPlayPage", 0) == 0)
        return;
      ++buttons;
      const Rect b = o.getComponent<RectTransform>()->screenRect();
      // Two rectangles are apart when one ends before the other begins on either axis. Touching
      // edges count as apart: a text from x 100 with width 200 is clear of a button that starts at
      // 300.
      const bool apart = text.x + text.width <= b.x || b.x + b.width <= text.x ||
                         text.y + text.height <= b.y || b.y + b.height <= text.y;
      EXPECT_TRUE(apart) << "\"Loading...\" over " << o.name();
    });
    // Without this count the test would pass when the loop found no buttons at all.
    EXPECT_GE(buttons, 5) << "the title's buttons";
  }
}

}  // namespace
}  // namespace ff::test
