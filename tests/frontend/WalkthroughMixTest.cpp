// The whole walkthrough's sound, mixed as the device would: every sound the game asks for from the
// title to the clear screen, at volume levels 3 and 4, with the clips it really plays and the same
// headroom rule as the OpenAL device. No sample may reach full scale. (tools/sound-walkthrough plays
// the same walkthrough through OpenAL's wave output in real time: the long check.)
#ifdef FF_HAS_FRONTEND
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "ads/InterstitialAdScript.h"
#include "app/frontend/Loudness.h"
#include "app/frontend/MixHeadroom.h"
#include "app/frontend/MusicStream.h"
#include "app/frontend/SoundSynth.h"
#include "app/game/Game.h"
#include "app/game/ScriptRunner.h"
#include "platform/AudioBackend.h"
#include "platform/FileSystem.h"
#include "platform/World.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {
namespace {

constexpr int kOutputRate = 44100;
constexpr std::size_t kBlock = 441;  // the headroom is worked out every 10 ms (the device: every frame)

// A clip as the mix reads it: interleaved samples, and the peak of each block.
struct Source {
  std::vector<float> samples;
  int channels = 1, rate = kSynthSampleRate;
  std::vector<float> blockPeaks;
  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

Source effectSource(std::string_view key) {
  Source s;
  const SynthesisedClip clip = synthesiseSound(key);
  s.samples = toFloat(clip.samples);
  s.blockPeaks = MixHeadroom::blockPeaksOf(clip.samples, kBlock);
  return s;
}

struct MixResult {
  double peak = 0;
  std::size_t fullScale = 0;  // samples at or over full scale
  double seconds = 0;
  std::size_t sounds = 0;
  double lowestHeadroomScale = 1;
};

// Mixes the recorded sounds into two channels, an effect in both at its full gain (the device pans
// a centred effect lower), and measures the result block by block without keeping it.
MixResult mix(const std::vector<RecordedSound>& sounds, double endTime, const Source& music,
              std::map<std::string, Source, std::less<>>& effects) {
  MixResult result;
  result.seconds = endTime;
  result.sounds = sounds.size();
  const std::size_t frames = static_cast<std::size_t>(endTime * kOutputRate);
  std::vector<float> left(kBlock), right(kBlock);
  for (std::size_t block = 0; block * kBlock < frames; ++block) {
    const double t0 = static_cast<double>(block * kBlock) / kOutputRate;
    const double t1 = t0 + static_cast<double>(kBlock) / kOutputRate;
    std::fill(left.begin(), left.end(), 0.0f);
    std::fill(right.begin(), right.end(), 0.0f);
    struct Active {
      const Source* source;
      double start, end, step;  // source frames per output frame
      float gain;
      bool loop;
    };
    std::vector<Active> active;
    MixHeadroom headroom;
    for (const RecordedSound& s : sounds) {
      const double end = s.playing() ? endTime : s.endTime;
      if (s.startTime >= t1 || end <= t0) continue;
      const bool isMusic = s.channel == AudioChannel::Music;
      auto made = effects.find(s.key);
      if (!isMusic && made == effects.end()) made = effects.emplace(s.key, effectSource(s.key)).first;
      const Source* source = isMusic ? &music : &made->second;
      // The loudest it played at: a fade or a lower level only takes it down.
      const float gain = std::clamp(std::max(s.startVolume, s.volume), 0.0f, 1.0f);
      const double step = s.pitch * source->rate / kOutputRate;
      const double at = std::max(0.0, t0 - s.startTime) * kOutputRate * step;  // in the clip's samples
      MixHeadroom::Voice voice;
      voice.gain = gain;
      if (isMusic) {
        voice.steadyPeak = kMusicPeakCeiling;
      } else {
        voice.blockPeaks = &source->blockPeaks;
        voice.block = at / static_cast<double>(kBlock);
        voice.blocksPerSecond = source->rate * double(s.pitch) / static_cast<double>(kBlock);
      }
      headroom.set(static_cast<std::uint32_t>(active.size()), voice);
      active.push_back({source, s.startTime, end, step, gain, s.loop});
    }
    const double scale = headroom.scale();
    result.lowestHeadroomScale = std::min(result.lowestHeadroomScale, scale);
    for (const Active& a : active) {
      const std::size_t n = a.source->frames();
      const auto ch = static_cast<std::size_t>(a.source->channels);
      for (std::size_t i = 0; i < kBlock; ++i) {
        const double t = t0 + static_cast<double>(i) / kOutputRate;
        if (t < a.start || t >= a.end) continue;
        double pos = (t - a.start) * kOutputRate * a.step;
        if (a.loop) pos = std::fmod(pos, static_cast<double>(n));
        const auto k = static_cast<std::size_t>(pos);
        if (k + 1 >= n) continue;
        const auto f = static_cast<float>(pos - static_cast<double>(k));
        const float g = a.gain * static_cast<float>(scale);
        const float* s = a.source->samples.data();
        left[i] += g * (s[k * ch] * (1 - f) + s[(k + 1) * ch] * f);
        right[i] += g * (s[k * ch + ch - 1] * (1 - f) + s[(k + 1) * ch + ch - 1] * f);
      }
    }
    for (std::size_t i = 0; i < kBlock; ++i)
      for (float v : {left[i], right[i]}) {
        result.peak = std::max(result.peak, double(std::abs(v)));
        if (std::abs(v) >= 1.0f) ++result.fullScale;
      }
  }
  return result;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The walkthrough with the volume button pressed right after the new game starts, `presses` times.
std::string walkthroughAtLevel(int level) {
  std::string script = readFile(std::string(FF_SOURCE_DIR) + "/tests/walkthrough/new-game.txt");
  const std::string start = "press NewGameYesButton\nwait 1\n";
  const auto at = script.find(start);
  if (at == std::string::npos) return {};
  std::string volume = "press MenuButton\n";
  // The button steps down and wraps: 3, 2, 1, 0, 4.
  for (int level3 = 3; level3 != level; level3 = level3 == 0 ? 4 : level3 - 1)
    volume += "press VolumeButton\n";
  volume += "expect volume " + std::to_string(level) + "\npress MenuCloseButton\n";
  script.insert(at + start.size(), volume);
  return script;
}

class WalkthroughMix : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    const auto problem =
        loadMusicFile(musicFilePath(sound::Good_Evening_Sunset_Edit, defaultSoundDirectory()), file_);
    ASSERT_EQ(problem, std::nullopt);
    music_.samples = toFloat(decodeWholeTrack(file_));
    music_.channels = file_.channels;
    music_.rate = file_.sampleRate;
  }
  void TearDown() override {
    SaveData::resetForTests();
    SaveData::configureDefault();
    InterstitialAdScript::iAd = false;
  }

  MixResult playAndMix(int level) {
    SaveData::resetForTests();
    World* world = nullptr;
    auto recorder = std::make_unique<RecordingAudioBackend>([&world] { return world ? world->time() : 0.0; });
    RecordingAudioBackend& sounds = *recorder;
    // The manager times each clip by its real length, as with the device.
    for (std::string_view key : synthesisedKeys()) sounds.setClipLength(key, synthesisedSeconds(key));
    sounds.setClipLength(sound::Good_Evening_Sunset_Edit, file_.seconds);
    GameOptions options;
    options.dataDirectory = "/data";
    options.language = SystemLanguage::English;
    WorldServices services;
    services.files = &disk_;
    services.audioBackend = std::move(recorder);
    Game game(options, std::move(services));
    world = &game.world();
    EXPECT_FALSE(game.start().has_value());
    std::istringstream in(walkthroughAtLevel(level));
    std::ostringstream log;
    const ScriptResult result = ScriptRunner(game.world()).run(in, log);
    EXPECT_TRUE(result.ok()) << log.str();
    EXPECT_EQ(result.failed, 0);
    return mix(sounds.sounds(), game.world().time(), music_, effects_);
  }

  MusicFile file_;
  Source music_;
  std::map<std::string, Source, std::less<>> effects_;
  MemoryFileSystem disk_;
};

TEST_F(WalkthroughMix, TheWholeGameAtLevelsThreeAndFourNeverReachesFullScale) {
  for (int level : {3, 4}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const MixResult r = playAndMix(level);
    EXPECT_GT(r.seconds, 120.0);
    EXPECT_GT(r.sounds, 200u);
    EXPECT_EQ(r.fullScale, 0u);
    EXPECT_LT(r.peak, MixHeadroom::kCeiling + 0.01);
    EXPECT_GT(r.peak, 0.3);  // and the game is heard
    std::cout << "level " << level << ": " << r.sounds << " sounds over " << r.seconds << " s, peak "
              << 20 * std::log10(r.peak) << " dBFS, headroom scale down to " << r.lowestHeadroomScale << "\n";
  }
}

}  // namespace
}  // namespace ff
#endif
