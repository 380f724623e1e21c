/*
 * Covers the game scene's home and volume buttons and the cues played by SoundOnly. A press on the
 * volume button changes the save record, the picture on the button, the save file and the audio
 * volumes together, so the tests read those places after a press. Tests that need the fade go
 * through openTitle() and enterGame(); the others load a scene text into their own TestWorld.
 */
#include "ShellFixture.h"
#include "shell/SoundKeys.h"
#include "shell/SoundOnly.h"

namespace ff::test {
namespace {

using HomeVolumeButtonTest = ShellTest;

const Image& volumeImage(TestWorld& w) {
  return *w->find("Volume")->getComponent<Image>();
}

TEST(HomeVolumeButtonStartTest, TheButtonShowsThePictureOfTheSavedLevel) {
  registerShellTestBehaviours();
  struct Row {
    int level;
    const char* picture;
  };
  for (const Row& row : {Row{0, "pic0"}, Row{1, "pic1"}, Row{2, "pic2"}, Row{3, "pic3"}, Row{4, "pic4"},
                         Row{7, "fromScene"}}) {
    TestWorld w;
    // Set before the load, because the button takes its picture from the record when the scene
    // starts. Level 7 has no picture, so the one given in the scene stays.
    w.save().volume = row.level;
    w.loadText(kMainSceneJson);
    w.frames(1);
    EXPECT_EQ(volumeImage(w).picture, row.picture) << "level " << row.level;
  }
}

TEST_F(HomeVolumeButtonTest, FivePressesStepDownWrapAndSaveEachTime) {
  openTitle();
  enterGame();
  w.sounds().clear();
  int presses = 0;
  // A new record has level 3, so the presses go from 3 to 2, 1 and 0, then wrap to 4 and return to
  // 3.
  for (int level : {2, 1, 0, 4, 3}) {
    w.press("Volume");
    ++presses;
    EXPECT_EQ(w.save().volume, level);
    EXPECT_EQ(volumeImage(w).picture, "pic" + std::to_string(level));
    EXPECT_NE(w.files.files().at("/data/SaveData").find("\"volume\":" + std::to_string(level)),
              std::string::npos);
    // The click is still recorded at level 0, although the base volumes are then zero.
    EXPECT_EQ(w.sounds().count(sound::PButton), static_cast<std::size_t>(presses));
    if (level == 0) {
      EXPECT_FLOAT_EQ(w->audio().musicBaseVolume(), 0.0f);
      EXPECT_FLOAT_EQ(w->audio().effectsBaseVolume(), 0.0f);
    }
  }
  EXPECT_FLOAT_EQ(w.sounds().last(sound::PButton)->pitch, sound::kScreenButtonPitch);
}

TEST_F(HomeVolumeButtonTest, ALevelOutsideTheTableMakesTheButtonDoNothing) {
  openTitle();
  enterGame();
  w.save().volume = 9;
  w.sounds().clear();
  w.press("Volume");
  EXPECT_EQ(w.save().volume, 9);
  EXPECT_EQ(w.sounds().sounds().size(), 0u);
  // This also shows that opening the title and entering the game write no file.
  EXPECT_EQ(w.files.files().count("/data/SaveData"), 0u);
}

TEST_F(HomeVolumeButtonTest, HomeAfterTheGameClearStartsTheMusicAgainFromItsBeginning) {
  openTitle();
  enterGame();
  w->audio().fadeOutBGM(0.5f);
  w.seconds(1.0);
  ASSERT_EQ(w.sounds().playingCount(AudioChannel::Music), 0u);
  w.press("Home");
  // The title loads 0.25 s after the press, so the track is about 0.05 s old here, inside the 0.1
  // s allowed below.
  w.seconds(0.3);
  EXPECT_EQ(w->sceneName(), "TitleScene");
  EXPECT_EQ(w.sounds().playingCount(AudioChannel::Music), 1u);
  EXPECT_GE(w.sounds().last(sound::Good_Evening_Sunset_Edit)->startTime, w->time() - 0.1);
  EXPECT_EQ(w.files.files().count("/data/SaveData"), 0u) << "the return saves nothing itself";
}

TEST(SoundOnlyTest, EachOperationPlaysItsCue) {
  registerShellTestBehaviours();
  struct Row {
    const char* operation;
    std::string_view key;
    float volumeRate, pitch;
  };
  TestWorld w;
  w.loadText(R"({"objects": [{"name": "Speaker", "components": [{"type": "SoundOnly"}]}]})");
  auto& speaker = *w->find("Speaker")->getComponent<SoundOnly>();
  for (const Row& row :
       {Row{"UIClick", sound::PButton, 1.0f, 1.3f}, Row{"Swipe", sound::Swipe, 0.2f, 5.0f},
        Row{"Tablet", sound::EButtonPon, 1.0f, 1.0f},
        Row{"CorrugatedBox", sound::putting_a_book4, 1.0f, 0.5f}, Row{"Book", sound::Page2Cut, 1.0f, 1.0f},
        Row{"Book2", sound::putting_a_book4, 1.0f, 1.0f}}) {
    w.sounds().clear();
    ASSERT_TRUE(registry().call(speaker, row.operation)) << row.operation;
    ASSERT_EQ(w.sounds().sounds().size(), 1u) << row.operation;
    const RecordedSound& played = w.sounds().sounds().front();
    EXPECT_EQ(played.key, row.key) << row.operation;
    // The swipe, for example, must start at 0.2 of whatever the effects base volume is at this
    // moment.
    EXPECT_FLOAT_EQ(played.startVolume, row.volumeRate * w->audio().effectsBaseVolume()) << row.operation;
    EXPECT_FLOAT_EQ(played.pitch, row.pitch) << row.operation;
    EXPECT_FALSE(played.loop) << row.operation;
  }
}

}  // namespace
}  // namespace ff::test
