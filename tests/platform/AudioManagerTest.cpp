/*
 * Drives an AudioManager against a recording backend, with both reading the same hand-moved clock.
 * Time passes only when a test adds to `now`, and the manager catches up with it at the next
 * update(), so ends, delayed starts and fades show up on frame boundaries. The tests compare two
 * views of each sound: isPlaying() on the manager's ids, and the backend's records of volume,
 * start, end and how the sound ended. A callback counter set beside these shows whether a sound
 * ran out or was cut off.
 */
#include "platform/AudioManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"
#include "support/AllocationCounter.h"

namespace ff {
namespace {

// Durations in these tests are whole numbers of frames, for example 0.2 s = 6 and 0.5 s = 15, so a
// due time falls on a frame and not between two.
constexpr double kFrame = 1.0 / 30.0;

class AudioManagerTest : public ::testing::Test {
 protected:
  // Steps whole frames, as the frame loop does, until `seconds` have passed.
  void run(double seconds) {
    // The end is measured from the present `now`, so successive calls add up. Thirty additions of
    // 1/30 may land a hair below 1.0; without the small tolerance the loop would then run a 31st
    // frame and upset the checks made one frame before an end.
    const double end = now + seconds;
    while (now + 1e-12 < end) {
      now += kFrame;
      audio.update();
    }
  }
  // Throws when the key was never played, which gtest reports as a failure of that test instead of
  // a null pointer being read.
  const RecordedSound& last(std::string_view key) {
    const RecordedSound* s = backend.last(key);
    if (!s) throw std::runtime_error("no sound " + std::string(key));
    return *s;
  }

  // The order of these members matters: the clock exists before the two lambdas that read it, and
  // the backend is built before, and destroyed after, the manager that was given it.
  double now = 0.0;
  RecordingAudioBackend backend{[this] { return now; }};
  AudioManager audio{backend, [this] { return now; }};
};

TEST_F(AudioManagerTest, EffectsStartAtOnceOverlapAndTakeBaseTimesRate) {
  // The first value is for music and the second for effects, so the swipe below is expected at
  // 1.35 * 0.2 = 0.27.
  audio.setBaseVolumes(0.45f, 1.35f);
  const SoundId swipe = audio.playSE("SE/Swipe", 0.2f, 0, 5);
  const SoundId click = audio.playSE("SE/PButton", 1, 0, 1.3f);

  // Started by the play call itself, before any update.
  ASSERT_EQ(backend.sounds().size(), 2u);
  const RecordedSound& s = last("SE/Swipe");
  EXPECT_EQ(s.channel, AudioChannel::Effects);
  EXPECT_FLOAT_EQ(s.volume, 1.35f * 0.2f);
  EXPECT_FLOAT_EQ(s.pitch, 5.0f);
  EXPECT_FALSE(s.loop);
  EXPECT_FLOAT_EQ(last("SE/PButton").volume, 1.35f);  // above 1 is passed on; the device caps it
  EXPECT_TRUE(audio.isPlaying(swipe));
  EXPECT_TRUE(audio.isPlaying(click));
  EXPECT_NE(swipe, click);
  EXPECT_FALSE(audio.isPlaying(kNoSound));
}

// One clip length and pitch with the time at which the sound must end: 2.0 s at pitch 2 and 0.5 s
// at pitch 0.5 both end at 1.0. Keep expectedEnd a whole number of frames, since the test stops
// exactly one frame short of it.
struct LengthCase {
  double clip;
  float pitch;
  double expectedEnd;
};

class AudioClipEnd : public AudioManagerTest, public ::testing::WithParamInterface<LengthCase> {};

// The callback runs exactly once, on the first frame at or after clip length ÷ pitch.
TEST_P(AudioClipEnd, FinishesAfterLengthOverPitchAndCallsBackOnce) {
  const LengthCase c = GetParam();
  backend.setClipLength("SE/Microwave", c.clip);
  int calls = 0;
  const SoundId id = audio.playSE("SE/Microwave", 1, 0, c.pitch, false, [&] { ++calls; });

  // For an end at 1.0 this runs 29 frames, and the sound must still be playing; the single frame
  // after it must end the sound and make the call.
  run(c.expectedEnd - kFrame);
  EXPECT_TRUE(audio.isPlaying(id));
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(last("SE/Microwave").playing());

  run(kFrame);
  EXPECT_FALSE(audio.isPlaying(id));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(last("SE/Microwave").finished());
  EXPECT_NEAR(last("SE/Microwave").endTime, c.expectedEnd, 1e-6);

  // Runs well past the end to catch a callback that is made again on later frames.
  run(3.0);
  EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(AudioLengths, AudioClipEnd,
                         ::testing::Values(LengthCase{1.0, 1.0f, 1.0},  // the headless default length
                                           LengthCase{2.0, 2.0f, 1.0}, LengthCase{0.5, 0.5f, 1.0},
                                           LengthCase{3.0, 1.0f, 3.0}));

TEST_F(AudioManagerTest, DefaultClipLengthIsOneSecondUnlessSetPerKey) {
  backend.setClipLength("SE/Clock", 4.0);
  EXPECT_DOUBLE_EQ(backend.clipLength("SE/Clock"), 4.0);
  EXPECT_DOUBLE_EQ(backend.clipLength("SE/clock"), 1.0);  // keys are case-sensitive
  EXPECT_DOUBLE_EQ(SilentAudioBackend().clipLength("anything"), 1.0);
}

TEST_F(AudioManagerTest, StoppedAndFadedEffectsNeverCallBack) {
  // All three effects share this counter, so the one check at the end covers each of them.
  int calls = 0;
  auto count = [&] { ++calls; };
  const SoundId melody = audio.playSE("SE/MarimbaC4", 1, 0, 1, false, count);
  const SoundId delayed = audio.playSE("SE/MarimbaD4", 1, 0.5f, 1, false, count);
  const SoundId music = audio.playBGM("BGM/Good_Evening_Sunset_Edit");
  // At 0.2 s the first effect is sounding and the second still has 0.3 s to wait, so stopAllSE()
  // meets both states at once.
  run(0.2);
  audio.stopAllSE();

  EXPECT_FALSE(audio.isPlaying(melody));
  EXPECT_FALSE(audio.isPlaying(delayed));
  EXPECT_TRUE(audio.isPlaying(music));
  EXPECT_TRUE(last("SE/MarimbaC4").stopped());
  // Passes 0.5 s, when the delayed effect was due, and 1.0 s, when the first would have run out
  // and called back.
  run(2.0);
  EXPECT_EQ(backend.count("SE/MarimbaD4"), 0u);  // a stopped delayed effect never starts

  const SoundId shutter = audio.playSE("SE/LockerOpen2", 1, 0, 1, false, count);
  audio.fadeOutSE(shutter, 0.5f);
  // The fade is over at 0.5 s, half way through the one-second clip, so the sound ends as stopped
  // and not as finished. The further second below passes its natural end.
  run(0.5);
  EXPECT_FALSE(audio.isPlaying(shutter));
  EXPECT_TRUE(last("SE/LockerOpen2").stopped());
  run(1.0);
  EXPECT_EQ(calls, 0);
}

TEST_F(AudioManagerTest, DelayedEffectStartsAtItsFirstDueFrameAndCountsAsPlayingMeanwhile) {
  int calls = 0;
  const SoundId id = audio.playSE("SE/Pon", 1, 0.5f, 1, false, [&] { ++calls; });
  EXPECT_TRUE(audio.isPlaying(id));
  run(0.5 - kFrame);
  EXPECT_EQ(backend.count("SE/Pon"), 0u);
  run(kFrame);
  ASSERT_EQ(backend.count("SE/Pon"), 1u);
  EXPECT_NEAR(last("SE/Pon").startTime, 0.5, 1e-6);
  // Started at 0.5 with a length of 1.0, the sound ends at 1.5. Counting from the call would end
  // it at 1.0, and the next check would fail.
  run(1.0 - kFrame);  // its length runs from when it started, not from the call
  EXPECT_EQ(calls, 0);
  run(kFrame);
  EXPECT_EQ(calls, 1);
}

TEST_F(AudioManagerTest, LoopingSoundsNeverEndByThemselves) {
  int calls = 0;
  const SoundId se = audio.playSE("SE/Clock", 1, 0, 1, true, [&] { ++calls; });
  const SoundId bgm = audio.playBGM("BGM/Good_Evening_Sunset_Edit");
  // Ten default clip lengths. The music call passes no loop argument, yet its record must show
  // looping.
  run(10.0);
  EXPECT_TRUE(audio.isPlaying(se));
  EXPECT_TRUE(audio.isPlaying(bgm));
  EXPECT_TRUE(last("BGM/Good_Evening_Sunset_Edit").loop);
  EXPECT_EQ(calls, 0);
}

TEST_F(AudioManagerTest, MusicIsOneTrackAndRestartsFromItsBeginning) {
  const SoundId effect = audio.playSE("SE/Clock", 1, 0, 1, true);
  const SoundId first = audio.playBGM("BGM/Good_Evening_Sunset_Edit");
  run(3.0);
  const SoundId second = audio.playBGM("BGM/Good_Evening_Sunset_Edit");

  EXPECT_FALSE(audio.isPlaying(first));
  EXPECT_TRUE(audio.isPlaying(second));
  EXPECT_TRUE(audio.isPlaying(effect));
  ASSERT_EQ(backend.count("BGM/Good_Evening_Sunset_Edit"), 2u);
  // Index 1 is the first music track, because the effect was played before it; last() would give
  // the restarted one, which has the same key.
  EXPECT_TRUE(backend.sounds()[1].stopped());
  EXPECT_NEAR(last("BGM/Good_Evening_Sunset_Edit").startTime, 3.0, 1e-6);
  EXPECT_EQ(backend.playingCount(AudioChannel::Music), 1u);

  // A track still waiting for its delay is replaced too.
  audio.playBGM("BGM/a", 1, 1.0f);
  audio.playBGM("BGM/b", 1, 1.0f);
  // Goes past both one-second delays, so the replaced track would have been recorded had it still
  // been waiting.
  run(2.0);
  EXPECT_EQ(backend.count("BGM/a"), 0u);
  EXPECT_EQ(backend.playingCount(AudioChannel::Music), 1u);
  EXPECT_EQ(backend.count("BGM/b"), 1u);

  audio.stopBGM();
  EXPECT_EQ(backend.playingCount(AudioChannel::Music), 0u);
}

TEST_F(AudioManagerTest, MusicFadesLinearlyToSilenceAndThenStops) {
  audio.setBaseVolumes(0.6f, 1.8f);
  const SoundId music = audio.playBGM("BGM/Good_Evening_Sunset_Edit");
  audio.fadeOutBGM(2.0f);
  // Thirty of the fade's sixty frames leave half the volume: 0.6 * 0.5 = 0.3.
  for (int frame = 0; frame < 30; ++frame) {
    // The fade behaviour re-applies the volume level every frame; that must not undo the fade.
    audio.setBaseVolumes(0.6f, 1.8f);
    run(kFrame);
  }
  EXPECT_NEAR(last("BGM/Good_Evening_Sunset_Edit").volume, 0.3f, 1e-4);

  audio.setBaseVolumes(0.3f, 0.9f);  // a lower level mid-fade scales what is left
  // No update has run since the new level was set, so setBaseVolumes() must itself reach the
  // backend: 0.3 * 0.5 = 0.15. Fifteen frames later a quarter of the fade is left, giving 0.3 *
  // 0.25 = 0.075.
  EXPECT_NEAR(last("BGM/Good_Evening_Sunset_Edit").volume, 0.15f, 1e-4);
  run(0.5);
  EXPECT_NEAR(last("BGM/Good_Evening_Sunset_Edit").volume, 0.075f, 1e-4);

  run(0.5);
  EXPECT_FALSE(audio.isPlaying(music));
  EXPECT_TRUE(last("BGM/Good_Evening_Sunset_Edit").stopped());
  EXPECT_FLOAT_EQ(last("BGM/Good_Evening_Sunset_Edit").volume, 0.0f);

  // Back at the title the track starts again at full level.
  audio.playBGM("BGM/Good_Evening_Sunset_Edit");
  run(1.0);
  // Full level is the base volume last set, 0.3; nothing of the finished fade carries over to the
  // new start.
  EXPECT_FLOAT_EQ(last("BGM/Good_Evening_Sunset_Edit").volume, 0.3f);
  EXPECT_TRUE(last("BGM/Good_Evening_Sunset_Edit").playing());
}

TEST_F(AudioManagerTest, SecondFadeContinuesFromThePresentVolume) {
  // Looping keeps the clip from ending by itself, so only the fade can stop it.
  const SoundId shutter = audio.playSE("SE/LockerOpen2", 1, 0, 1, true);
  audio.fadeOutSE(shutter, 1.0f);
  run(0.5);
  // As in a frame: the clock moves on, a behaviour asks again, then the audio step runs.
  now += 0.1;
  audio.fadeOutSE(shutter, 1.0f);  // from 0.4 down to 0 over one more second
  // The last update left the volume at 0.5, but by the clock it is 0.4 when the second fade
  // begins. Half way down from 0.4 is 0.2; starting from the stale value would give 0.25.
  run(0.5);
  EXPECT_NEAR(last("SE/LockerOpen2").volume, 0.2f, 1e-4);
  run(0.5);
  EXPECT_FALSE(audio.isPlaying(shutter));

  const SoundId music = audio.playBGM("BGM/Good_Evening_Sunset_Edit");
  audio.fadeOutSE(music, 1.0f);  // not an effect: ignored
  audio.fadeOutBGM(0.0f);        // no duration: stops at once
  EXPECT_FALSE(audio.isPlaying(music));
}

TEST_F(AudioManagerTest, BaseVolumesApplyPerChannelToPlayingAndLaterSounds) {
  audio.playBGM("BGM/Good_Evening_Sunset_Edit");
  audio.playSE("SE/Clock", 0.5f, 0, 1, true);
  audio.setBaseVolumes(0.15f, 0.45f);
  EXPECT_FLOAT_EQ(last("BGM/Good_Evening_Sunset_Edit").volume, 0.15f);
  EXPECT_FLOAT_EQ(last("SE/Clock").volume, 0.225f);
  // The record keeps the volume the sound started with, 1 * 0.5, while its present volume follows
  // the new base: 0.45 * 0.5 = 0.225.
  EXPECT_FLOAT_EQ(last("SE/Clock").startVolume, 0.5f);

  audio.setBaseVolumes(0.0f, 0.0f);  // level 0: both channels silent
  audio.playSE("SE/PButton", 1, 0, 1.3f);
  EXPECT_FLOAT_EQ(last("BGM/Good_Evening_Sunset_Edit").volume, 0.0f);
  EXPECT_FLOAT_EQ(last("SE/Clock").volume, 0.0f);
  EXPECT_FLOAT_EQ(last("SE/PButton").volume, 0.0f);
  EXPECT_FLOAT_EQ(audio.musicBaseVolume(), 0.0f);
  EXPECT_FLOAT_EQ(audio.effectsBaseVolume(), 0.0f);
}

TEST_F(AudioManagerTest, CallbackMayPlayTheNextSound) {
  backend.setClipLength("SE/Microwave", 2.0);
  std::vector<std::string> order;
  // The callback runs inside update() and starts another sound there, so the manager must cope
  // with its sounds changing while it goes through them. The new sound starts in that same frame,
  // at 2.0, and ends at 3.0.
  audio.playSE("SE/Microwave", 1, 0, 1, false, [&] {
    order.push_back("done");
    audio.playSE("SE/can_from_a_machine", 1, 0, 1, false, [&] { order.push_back("can"); });
  });
  audio.playSE("SE/Clock");  // ends earlier and has no callback
  run(2.0);
  ASSERT_EQ(backend.count("SE/can_from_a_machine"), 1u);
  EXPECT_NEAR(last("SE/can_from_a_machine").startTime, 2.0, 1e-6);
  run(1.0);
  EXPECT_EQ(order, (std::vector<std::string>{"done", "can"}));
}

TEST_F(AudioManagerTest, SteadyUpdateAllocatesNothing) {
  g_allocations = 0;
  g_countAllocations = true;
  void* probe = ::operator new(16);  // a direct call, which the compiler may not leave out
  g_countAllocations = false;
  ::operator delete(probe);
  // If the counting operator new is not the one in use, the counter would stay at zero and the
  // real check would pass without proving anything, so the test is skipped.
  if (g_allocations != 1) GTEST_SKIP() << "another operator new replacement is in use";

  // Sets up one sound in each steady state: music, a looping effect, one fading and one waiting.
  // The frame run before counting keeps first-time work out of the measurement.
  audio.playBGM("BGM/Good_Evening_Sunset_Edit");
  audio.playSE("SE/Clock", 1, 0, 1, true);
  const SoundId fading = audio.playSE("SE/Elevator-doors-closing-03", 1, 0, 1, true);
  audio.fadeOutSE(fading, 5.0f);
  audio.playSE("SE/Pon", 1, 60.0f);  // waiting, not yet due
  run(kFrame);

  g_allocations = 0;
  g_countAllocations = true;
  // Sixty frames are two seconds, short of the five-second fade and the sixty-second delay, so no
  // sound starts or ends while counting. The alternating music level makes every frame a real
  // volume change.
  for (int frame = 0; frame < 60; ++frame) {
    audio.setBaseVolumes(frame % 2 ? 0.45f : 0.3f, 1.35f);
    now += kFrame;
    audio.update();
  }
  // Counting stops before the check, so that allocations made by gtest itself do not count.
  g_countAllocations = false;
  EXPECT_EQ(g_allocations, 0u);
}

}  // namespace
}  // namespace ff
