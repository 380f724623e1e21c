/*
 * Times the fade that covers a change between the title and the game scene, and checks what else
 * hangs on the surviving Fade object: music, tap blocking, the back key, base volumes and the
 * interstitial request. The timing tests press a button, take the clock as zero, then step 1 ms
 * frames through runUntil() while Moment records when a condition first holds. The panel is
 * expected to be opaque when the new scene appears at 0.25 s, and taps get through about a quarter
 * second later. Fade::instance is static, so the title scene has to be open before a test uses it.
 */
#include <optional>

#include "ShellFixture.h"
#include "shell/SoundKeys.h"

namespace ff::test {
namespace {

using FadeTest = ShellTest;

// The first moment a condition held, relative to a start time.
struct Moment {
  std::optional<double> at;
  void see(bool condition, double now, double start) {
    if (condition && !at) at = now - start;
  }
};

// One and a half frames: the probe sees an event after the frame it falls in, and the half leaves
// room for rounding of the clock.
constexpr double kOneFrame = 0.0015;  // the probe's frames are 1 ms long

TEST_F(FadeTest, TitleToGameFadesOutLoadsFadesInAndUnblocksOnTime) {
  openTitle();
  w.sounds().clear();
  w.press("Continue");
  const double t0 = w->time();
  EXPECT_TRUE(fadePanel().raycastTarget) << "taps are blocked from the press on";
  EXPECT_EQ(w.sounds().count(sound::PButton), 1u);
  EXPECT_FLOAT_EQ(w.sounds().last(sound::PButton)->pitch, sound::kScreenButtonPitch);

  Moment loaded, fadeInStarted, unblocked;
  float alphaAtLoad = -1.0f;
  float previousAlpha = fadeGroup().alpha;
  runUntil(t0 + 0.7, [&] {
    const double now = w->time();
    // This has to come before loaded.see(), which sets loaded.at and would make the condition
    // false in the very frame being sampled.
    if (!loaded.at && w->sceneName() == "MainScene") alphaAtLoad = fadeGroup().alpha;
    loaded.see(w->sceneName() == "MainScene", now, t0);
    // The alpha rises during the fade-out, so its first drop against the previous frame marks the
    // start of the fade-in. previousAlpha is therefore updated last.
    fadeInStarted.see(fadeGroup().alpha < previousAlpha, now, t0);
    unblocked.see(!fadePanel().raycastTarget, now, t0);
    previousAlpha = fadeGroup().alpha;
  });
  ASSERT_TRUE(loaded.at && fadeInStarted.at && unblocked.at);
  EXPECT_NEAR(*loaded.at, 0.25, kOneFrame);
  EXPECT_FLOAT_EQ(alphaAtLoad, 1.0f) << "the panel is opaque when the game scene appears";
  EXPECT_NEAR(*fadeInStarted.at, 0.26, 2 * kOneFrame);
  EXPECT_NEAR(*unblocked.at, 0.51, kOneFrame);
  EXPECT_FLOAT_EQ(fadeGroup().alpha, 0.0f);
}

TEST_F(FadeTest, GameToTitleStopsEffectsRestartsMusicAndRequestsTheInterstitialOnTime) {
  openTitle();
  enterGame();
  const SoundId melody = w->audio().playSE(sound::MarimbaC4, 1.0f, 0.0f, 1.0f, true);
  // The title already started this track, so a restart shows as a higher count, not as a first
  // occurrence.
  const std::size_t musicStarts = w.sounds().count(sound::Good_Evening_Sunset_Edit);
  w.press("Home");
  const double t0 = w->time();
  EXPECT_TRUE(InterstitialAdScript::iAd);
  EXPECT_TRUE(fadePanel().raycastTarget);

  Moment titleLoaded, effectsStopped, musicRestarted, unblocked, interstitial;
  runUntil(t0 + 1.0, [&] {
    const double now = w->time();
    titleLoaded.see(w->sceneName() == "TitleScene", now, t0);
    effectsStopped.see(!w->audio().isPlaying(melody), now, t0);
    musicRestarted.see(w.sounds().count(sound::Good_Evening_Sunset_Edit) > musicStarts, now, t0);
    unblocked.see(!fadePanel().raycastTarget, now, t0);
    interstitial.see(Fade::instance->interstitialAdScript != nullptr, now, t0);
  });
  ASSERT_TRUE(titleLoaded.at && effectsStopped.at && musicRestarted.at && unblocked.at && interstitial.at);
  EXPECT_NEAR(*titleLoaded.at, 0.25, kOneFrame);
  EXPECT_NEAR(*effectsStopped.at, 0.25, kOneFrame);
  EXPECT_NEAR(*musicRestarted.at, 0.25, kOneFrame);
  EXPECT_NEAR(*unblocked.at, 0.5, kOneFrame);
  EXPECT_NEAR(*interstitial.at, 0.9, 2 * kOneFrame);
  EXPECT_EQ(Fade::instance->interstitialAdScript,
            w->find("Interstitial Ad")->getComponent<InterstitialAdScript>())
      << "the holder of the title scene just loaded";
  EXPECT_TRUE(w.sounds().last(sound::Good_Evening_Sunset_Edit)->loop);
  int interstitialLoads = 0;
  // Request times are on the world clock, hence the subtraction of t0. Other ad formats may be
  // requested too and are not counted.
  for (const auto& request : w.ads().requests()) {
    if (request.format != AdFormat::Interstitial) continue;
    ++interstitialLoads;
    EXPECT_NEAR(request.time - t0, 0.9, 2 * kOneFrame) << "the ad provider is asked at 0.9 s";
  }
  EXPECT_EQ(interstitialLoads, 1);
}

TEST_F(FadeTest, AFadeInWithoutTheInterstitialFlagRequestsNoAd) {
  openTitle();
  enterGame();
  Fade::instance->FadeOut();
  // This passes the 0.25 s fade-out. The full second after FadeIn() also passes the point, about
  // 0.65 s into the fade-in, where the home button's route makes its request.
  w.seconds(0.3);
  Fade::instance->FadeIn();
  w.seconds(1.0);
  EXPECT_FALSE(fadePanel().raycastTarget);
  EXPECT_EQ(Fade::instance->interstitialAdScript, nullptr);
}

TEST_F(FadeTest, TapsReachNothingWhileTheFadeRuns) {
  openTitle();
  w.press("Continue");
  const bool lowBefore = w.save().LowQuality;
  w.press("Quality");  // under the panel during the fade-out
  EXPECT_EQ(w.save().LowQuality, lowBefore);
  // The game scene is in place by now, but the panel blocks taps until about 0.51 s, so the next
  // two inputs fall inside the fade-in.
  w.seconds(0.25);
  ASSERT_EQ(w->sceneName(), "MainScene");
  w.sounds().clear();
  w.tap("Cube");  // during the fade-in
  w.press("Volume");
  EXPECT_EQ(w.sounds().sounds().size(), 0u);
  EXPECT_EQ(w.save().volume, 3);

  // 0.25 + 0.3 = 0.55 s, just past the unblocking.
  w.seconds(0.3);
  w.tap("Cube");
  EXPECT_EQ(w.sounds().count(sound::EButtonPon), 1u) << "once the panel is off, taps reach the 3D view again";
}

TEST_F(FadeTest, ReenteringTheTitleDestroysTheNewCopyBeforeItStarts) {
  openTitle();
  // Kept from the first visit, because loading the title again builds a second DontDestroyCanvas
  // and these pointers show which of the two remained.
  Fade* first = Fade::instance;
  GameObject* dialog = first->quiteCanvas;
  enterGame();
  w.press("Home");
  w.seconds(1.0);
  ASSERT_EQ(w->sceneName(), "TitleScene");
  EXPECT_EQ(Fade::instance, first);
  EXPECT_TRUE(Fade::created);
  int canvases = 0;
  w->forEachObject([&](const GameObject& o) { canvases += o.name() == "DontDestroyCanvas" ? 1 : 0; });
  EXPECT_EQ(canvases, 1);
  EXPECT_EQ(w->find("DontDestroyCanvas"), &first->gameObject());
  EXPECT_EQ(first->quiteCanvas, dialog);
  // First start once, the home button's restart once; the copy never started its music.
  EXPECT_EQ(w.sounds().count(sound::Good_Evening_Sunset_Edit), 2u);
}

TEST_F(FadeTest, TheBackKeyOpensTheSameQuitDialogInBothScenes) {
  openTitle();
  GameObject* dialog = w->findPath("DontDestroyCanvas/QuitCanvas");
  w.backKey();
  EXPECT_TRUE(dialog->activeSelf());
  w.backKey();
  EXPECT_TRUE(dialog->activeSelf()) << "a second press changes nothing";
  // Closed by hand, so that the dialog can be open in the game scene only through the key press
  // made there.
  dialog->setActive(false);

  enterGame();
  w.backKey();
  EXPECT_TRUE(dialog->activeSelf());
  EXPECT_FALSE(w->device().quitRequested());
  w.press("QuitYes");
  EXPECT_TRUE(w->device().quitRequested());
}

TEST_F(FadeTest, EveryFrameTheVolumeLevelSetsBothBaseVolumes) {
  openTitle();
  struct Row {
    int level;
    float music, effects;
  };
  // A level outside 0 to 4 keeps the previous row's volumes.
  for (const Row& row : {Row{0, 0.0f, 0.0f}, Row{1, 0.15f, 0.45f}, Row{2, 0.3f, 0.9f}, Row{3, 0.45f, 1.35f},
                         Row{4, 0.6f, 1.8f}, Row{5, 0.6f, 1.8f}, Row{-1, 0.6f, 1.8f}}) {
    w.save().volume = row.level;
    // The level is written straight into the record, so a frame has to run before the audio
    // manager has the new volumes. Level 2 gives 2 * 0.15 = 0.3 for music and three times that,
    // 0.9, for effects.
    w.frames(1);
    EXPECT_FLOAT_EQ(w->audio().musicBaseVolume(), row.music) << "level " << row.level;
    EXPECT_FLOAT_EQ(w->audio().effectsBaseVolume(), row.effects) << "level " << row.level;
  }
}

TEST(FadeFirstStartTest, PlaysTheMusicOnceAndCapsTheFrameRateOnAndroidOnly) {
  registerShellTestBehaviours();
  struct Row {
    RuntimePlatform platform;
    int frameRate;
  };
  for (const Row& row : {Row{RuntimePlatform::Android, 30}, Row{RuntimePlatform::Desktop, -1}}) {
    TestWorld fresh;
    fresh.files.put("/scenes/TitleScene.json", kTitleSceneJson);
    fresh->device().setPlatform(row.platform);
    ASSERT_FALSE(fresh->loadSceneNow("TitleScene").has_value());
    // Several frames, so that a start repeated per frame would raise the count above one.
    fresh.frames(3);
    EXPECT_EQ(fresh->device().targetFrameRate(), row.frameRate);
    ASSERT_EQ(fresh.sounds().count(sound::Good_Evening_Sunset_Edit), 1u);
    const RecordedSound& music = *fresh.sounds().last(sound::Good_Evening_Sunset_Edit);
    EXPECT_EQ(music.channel, AudioChannel::Music);
    EXPECT_TRUE(music.loop);
    EXPECT_FLOAT_EQ(music.pitch, 1.0f);
  }
}

}  // namespace
}  // namespace ff::test
