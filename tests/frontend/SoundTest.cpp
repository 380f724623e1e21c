#ifdef FF_HAS_FRONTEND
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "app/frontend/OpenAlAudio.h"
#include "app/frontend/SoundSynth.h"
#include "platform/AudioManager.h"
#include "shell/SoundKeys.h"

namespace ff {
namespace {

// The fundamental of a clip by autocorrelation over its first half second, refined between lags.
double measuredPitch(const SynthesisedClip& clip) {
  const std::size_t n = std::min<std::size_t>(clip.samples.size(), clip.sampleRate / 2);
  auto correlation = [&](std::size_t lag) {
    double sum = 0;
    for (std::size_t i = 0; i + lag < n; ++i) sum += double(clip.samples[i]) * double(clip.samples[i + lag]);
    return sum;
  };
  const std::size_t minLag = clip.sampleRate / 1000, maxLag = clip.sampleRate / 100;
  std::size_t best = minLag;
  double bestValue = -1e300;
  // The first strong peak past the zero lag is the period.
  for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
    const double v = correlation(lag);
    if (v > bestValue) {
      bestValue = v;
      best = lag;
    }
  }
  const double a = correlation(best - 1), b = correlation(best), c = correlation(best + 1);
  const double offset = 0.5 * (a - c) / (a - 2 * b + c);
  return clip.sampleRate / (static_cast<double>(best) + offset);
}

TEST(SoundSynthesis, MarimbaKeysSoundAtTheirTruePitches) {
  const struct {
    std::string_view key;
    double hertz;
  } notes[] = {{sound::MarimbaC4, 261.63},
               {sound::MarimbaD4, 293.66},
               {sound::MarimbaE4, 329.63},
               {sound::MarimbaF4, 349.23},
               {sound::MarimbaG4, 392.00}};
  for (const auto& note : notes) {
    ASSERT_EQ(marimbaFrequency(note.key), note.hertz) << note.key;
    const double pitch = measuredPitch(synthesiseSound(note.key));
    // Within a tenth of a semitone: a player hears the tune.
    EXPECT_NEAR(pitch, note.hertz, note.hertz * 0.006) << note.key;
  }
  EXPECT_EQ(marimbaFrequency(sound::PButton), std::nullopt);
}

TEST(SoundSynthesis, EveryKeyOfTheGameHasAnAudibleClipAndTheMusicIsLong) {
  std::vector<std::string_view> keys(sound::kAllEffects.begin(), sound::kAllEffects.end());
  keys.push_back(sound::Good_Evening_Sunset_Edit);
  const auto known = synthesisedKeys();
  for (std::string_view key : keys) {
    EXPECT_NE(std::find(known.begin(), known.end(), key), known.end()) << key;
    const SynthesisedClip clip = synthesiseSound(key);
    ASSERT_GT(clip.seconds(), 0.02) << key;
    int peak = 0;
    for (auto s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 20000) << key;
    // Clips start and end near silence, so no click at the start or when a loop comes round.
    EXPECT_LT(std::abs(static_cast<int>(clip.samples.front())), 3000) << key;
    EXPECT_LT(std::abs(static_cast<int>(clip.samples.back())), 3000) << key;
  }
  EXPECT_EQ(known.size(), keys.size());
  // Without a sound device the game times every clip as it would sound.
  const auto silent = silentDevice();
  for (std::string_view key : keys)
    EXPECT_DOUBLE_EQ(silent->clipLength(key), synthesiseSound(key).seconds()) << key;
  EXPECT_GE(synthesiseSound(sound::Good_Evening_Sunset_Edit).seconds(), 10.0);
}

// OpenAL Soft's output-less driver runs the real device code without sound hardware.
class OpenAlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ALSOFT_DRIVERS", "null", 1);
    std::string error;
    backend = OpenAlAudioBackend::open(&error);
    if (!backend) GTEST_SKIP() << "OpenAL has no null device here: " << error;
  }
  std::unique_ptr<OpenAlAudioBackend> backend;
};

TEST_F(OpenAlTest, VoicesAreStartedAdjustedAndFreed) {
  EXPECT_EQ(backend->clipCount(), synthesisedKeys().size());
  EXPECT_DOUBLE_EQ(backend->clipLength(sound::MarimbaC4), synthesiseSound(sound::MarimbaC4).seconds());
  EXPECT_DOUBLE_EQ(backend->clipLength("SE/NoSuchSound"), SilentAudioBackend::kDefaultClipLength);

  const VoiceId a = backend->startVoice(sound::PButton, AudioChannel::Effects, 0.5f, 1.3f, false);
  const VoiceId b =
      backend->startVoice(sound::Good_Evening_Sunset_Edit, AudioChannel::Music, 1.8f, 1.0f, true);
  const VoiceId c = backend->startVoice("SE/NoSuchSound", AudioChannel::Effects, 1.0f, 1.0f, false);
  EXPECT_NE(a, kNoVoice);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_EQ(backend->liveVoiceCount(), 3u);
  EXPECT_FLOAT_EQ(backend->voiceGain(a), 0.5f);
  EXPECT_FLOAT_EQ(backend->voiceGain(b), 1.0f);  // above 1 plays at full volume
  backend->setVoiceVolume(b, 0.25f);
  EXPECT_FLOAT_EQ(backend->voiceGain(b), 0.25f);

  backend->stopVoice(a);
  backend->releaseVoice(c);
  backend->stopVoice(a);  // twice, or an unknown voice: ignored
  backend->setVoiceVolume(a, 1.0f);
  EXPECT_EQ(backend->liveVoiceCount(), 1u);
  EXPECT_FLOAT_EQ(backend->voiceGain(a), -1.0f);
}

TEST_F(OpenAlTest, TheAudioManagerTimesClipsByTheirSynthesisedLength) {
  double now = 0;
  AudioManager audio(*backend, [&] { return now; });
  int completed = 0;
  audio.playSE(sound::GetItem, 1.0f, 0.0f, 1.0f, false, [&] { ++completed; });
  audio.playBGM(sound::Good_Evening_Sunset_Edit);
  const double length = synthesiseSound(sound::GetItem).seconds();
  now = length - 0.01;
  audio.update();
  EXPECT_EQ(completed, 0);
  now = length + 0.01;
  audio.update();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(backend->liveVoiceCount(), 1u);  // only the looping music is left
  audio.stopBGM();
  EXPECT_EQ(backend->liveVoiceCount(), 0u);
}

// The window opens while the clips are made: the game's first sounds wait for them instead of the
// game waiting, and their lengths are known from the start.
TEST(BackgroundSoundDevice, VoicesStartedBeforeTheClipsAreMadeBeginWhenTheyAre) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  if (!OpenAlAudioBackend::openDevice(nullptr)) GTEST_SKIP() << "OpenAL has no null device here";
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  BackgroundSoundDevice sound([open] {
    open.wait();
    return std::vector<std::pair<std::string, SynthesisedClip>>{
        {std::string(sound::PButton), synthesiseSound(sound::PButton)},
        {std::string(sound::GetItem), synthesiseSound(sound::GetItem)}};
  });
  EXPECT_DOUBLE_EQ(sound.clipLength(sound::Good_Evening_Sunset_Edit),
                   synthesiseSound(sound::Good_Evening_Sunset_Edit).seconds());
  EXPECT_DOUBLE_EQ(sound.clipLength("SE/NoSuchSound"), SilentAudioBackend::kDefaultClipLength);

  const VoiceId click = sound.startVoice(sound::PButton, AudioChannel::Effects, 1.0f, 1.3f, false);
  const VoiceId item = sound.startVoice(sound::GetItem, AudioChannel::Effects, 1.0f, 1.0f, false);
  const VoiceId over = sound.startVoice(sound::PButton, AudioChannel::Effects, 1.0f, 1.0f, false);
  EXPECT_NE(click, item);
  sound.setVoiceVolume(item, 0.4f);
  sound.releaseVoice(over);  // its time passed before the clips came: it never sounds
  sound.update();
  EXPECT_EQ(sound.waitingVoiceCount(), 2u);
  EXPECT_EQ(sound.device(), nullptr);

  gate.set_value();
  for (int i = 0; i < 2000 && !sound.clipsReady(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(sound.waitingVoiceCount(), 0u);
  ASSERT_NE(sound.device(), nullptr);
  EXPECT_EQ(sound.device()->liveVoiceCount(), 2u);
  EXPECT_DOUBLE_EQ(sound.clipLength(sound::GetItem), synthesiseSound(sound::GetItem).seconds());
  sound.stopVoice(click);
  sound.stopVoice(click);  // twice: ignored
  EXPECT_EQ(sound.device()->liveVoiceCount(), 1u);
  const VoiceId late = sound.startVoice(sound::GetItem, AudioChannel::Effects, 1.0f, 1.0f, false);
  EXPECT_EQ(sound.device()->liveVoiceCount(), 2u);
  sound.releaseVoice(late);
  sound.releaseVoice(item);
  EXPECT_EQ(sound.device()->liveVoiceCount(), 0u);
}

// OpenAL Soft's wave-file driver records what the device really mixed: a marimba note is heard.
// OpenAL reads its settings once per process, so the device side runs in a child process.
TEST(OpenAlWaveOutput, APlayedNoteReachesTheDevice) {
  if (std::getenv("FF_WAVE_CHILD") != nullptr) {
    std::string error;
    auto backend = OpenAlAudioBackend::open(&error);
    ASSERT_TRUE(backend) << error;
    backend->startVoice(sound::MarimbaE4, AudioChannel::Effects, 1.0f, 1.0f, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the driver mixes in real time
    return;
  }
  const auto dir = std::filesystem::temp_directory_path() /
                   ("ff-wave-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(dir);
  const auto wave = dir / "out.wav";
  {
    std::ofstream conf(dir / "alsoft.conf");
    conf << "[general]\ndrivers=wave\n[wave]\nfile=" << wave.string() << "\n";
  }
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command =
      "FF_WAVE_CHILD=1 ALSOFT_DRIVERS=wave ALSOFT_CONF='" + (dir / "alsoft.conf").string() + "' '" + self +
      "' --gtest_filter=OpenAlWaveOutput.APlayedNoteReachesTheDevice > '" + (dir / "log").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream log(dir / "log");
  const std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  std::ifstream in(wave, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove_all(dir);
  ASSERT_EQ(status, 0) << output;
  ASSERT_GT(bytes.size(), 44u + 4000u) << output;
  int loud = 0;
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
    const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) | (bytes[i + 1] << 8));
    if (std::abs(static_cast<int>(sample)) > 3000) ++loud;
  }
  EXPECT_GT(loud, 1000);
}

}  // namespace
}  // namespace ff
#endif
