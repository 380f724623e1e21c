/*
 * Follows the clear sequence started by GameClear::GC() in time, and checks how the label on its
 * canvas is prepared for the system language. The scene text hides the canvas and its message, and
 * the fixture adds playing music, so that what GC() shows and fades can be seen as a change. The
 * label tests build their own TestWorld, because the language has to be set before the scene
 * loads.
 */
#include <optional>

#include "ShellFixture.h"
#include "shell/GameClear.h"
#include "shell/SoundKeys.h"

namespace ff::test {
namespace {

// The clear sequence's canvas as the game scene holds it: everything hidden until the end.
const char* kClearScene = R"({"objects": [
  {"name": "ClearCanvas", "active": false, "components": [{"type": "Canvas", "sortOrder": 50}],
   "children": [
     {"name": "Panel", "components": [{"type": "RectTransform", "stretch": true},
                                      {"type": "CanvasGroup", "enabled": false, "alpha": 0},
                                      {"type": "Image", "color": [1, 1, 1, 1]}]},
     {"name": "Message", "active": false, "components": [{"type": "RectTransform"}],
      "children": [{"name": "ButtonLabel", "components": [{"type": "RectTransform", "size": [300, 80]},
                                                          {"type": "Text", "text": "Title", "font": "Latin", "style": 1}]}]},
     {"name": "Background", "active": false, "components": [{"type": "RectTransform", "stretch": true}]}]},
  {"name": "Clear", "components": [{"type": "GameClear", "ClearCanvas": "ClearCanvas", "PanelCanvas": "ClearCanvas/Panel",
                                    "Canvas": "ClearCanvas/Message", "BackGroundCanvas": "ClearCanvas/Background",
                                    "ButtonText": "ClearCanvas/Message/ButtonLabel", "JapaneseFont": "NotoSansJP"}]}
]})";

// Takes the world and runUntil() from ShellTest but loads its own scene instead of the title. The
// two pointers refer to components of that scene and hold as long as it stays loaded.
class GameClearTest : public ShellTest {
 protected:
  void SetUp() override {
    w.loadText(kClearScene);
    // Music has to be playing before GC(), or its fade-out could not be observed.
    w->audio().playBGM(sound::Good_Evening_Sunset_Edit);
    w.frames(1);
    clear = w->find("Clear")->getComponent<GameClear>();
    panel = w->findPath("ClearCanvas/Panel")->getComponent<CanvasGroup>();
  }
  GameClear* clear = nullptr;
  CanvasGroup* panel = nullptr;
};

TEST_F(GameClearTest, JingleAtThreeQuartersOfASecondAndPanelClearAtOneAndThreeQuarters) {
  // A copy, since the live record is compared with it after the sequence.
  const SaveData before = w.save();
  const RecordedSound* music = w.sounds().last(sound::Good_Evening_Sunset_Edit);
  const double t0 = w->time();
  clear->GC();
  EXPECT_TRUE(panel->enabled());
  EXPECT_TRUE(w->find("ClearCanvas")->activeSelf());
  EXPECT_FALSE(w->find("Message")->activeSelf());

  std::optional<double> jingle, panelOpaque, panelClear, musicGone;
  runUntil(t0 + 2.0, [&] {
    const double now = w->time() - t0;
    if (!jingle && w.sounds().count(sound::img11GameClear) > 0) jingle = now;
    if (!panelOpaque && panel->alpha >= 1.0f) panelOpaque = now;
    // The panel starts at alpha 0, so without the jingle as a gate the beginning could count as
    // already clear. The alpha reaches 1 at 0.25 s, the jingle sounds at 0.75 s and the panel is
    // clear one second later.
    if (jingle && !panelClear && panel->alpha <= 0.0f) panelClear = now;
    if (!musicGone && !music->playing()) musicGone = now;
  });
  ASSERT_TRUE(jingle && panelOpaque && panelClear && musicGone);
  EXPECT_NEAR(*panelOpaque, 0.25, 0.0015);
  EXPECT_NEAR(*jingle, 0.75, 0.0015);
  EXPECT_NEAR(*panelClear, 1.75, 0.0025);
  EXPECT_NEAR(*musicGone, 0.5, 0.0015) << "the music fades out over half a second";
  EXPECT_FLOAT_EQ(w.sounds().last(sound::img11GameClear)->pitch, 1.0f);
  EXPECT_TRUE(w->find("Message")->activeSelf());
  EXPECT_TRUE(w->find("Background")->activeSelf());
  EXPECT_FALSE(panel->blocksRaycasts) << "the clear screen's button can be pressed";
  EXPECT_EQ(w.save(), before) << "the clear screen changes no progress";
}

TEST(GameClearLabelTest, OnlyAJapaneseSystemGivesTheButtonTheJapaneseFont) {
  registerShellTestBehaviours();
  for (SystemLanguage language : {SystemLanguage::Japanese, SystemLanguage::English}) {
    TestWorld fresh;
    fresh->device().setSystemLanguage(language);
    fresh.loadText(kClearScene);
    const bool japanese = language == SystemLanguage::Japanese;
    const GameObject& label = *fresh->find("ButtonLabel");
    // No frame has run and the label's parents are inactive, so the change must be made during the
    // load and reach hidden objects.
    EXPECT_EQ(label.getComponent<Text>()->font, japanese ? "NotoSansJP" : "Latin");
    EXPECT_EQ(label.getComponent<Text>()->fontStyle, japanese ? FontStyle::Normal : FontStyle::Bold);
    // A centred label of 300 x 80 has its lower left corner at (-150, -40); zero puts that corner
    // on its anchor.
    EXPECT_EQ(label.getComponent<RectTransform>()->offsetMin(),
              japanese ? Vec2(0.0f) : Vec2(-150.0f, -40.0f));
  }
}

TEST(GameClearLabelTest, AClearCanvasLeftEmptyInTheSceneIsSkipped) {
  registerShellTestBehaviours();
  TestWorld w;
  // In this language the label would be restyled, so a missing label is met here as well as a
  // missing canvas.
  w->device().setSystemLanguage(SystemLanguage::Japanese);
  w.loadText(R"({"objects": [{"name": "Clear", "components": [{"type": "GameClear"}]}]})");
  w->find("Clear")->getComponent<GameClear>()->GC();
  w.seconds(2.0);
  EXPECT_EQ(w.sounds().count(sound::img11GameClear), 1u);
}

}  // namespace
}  // namespace ff::test
