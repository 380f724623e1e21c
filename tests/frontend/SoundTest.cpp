#ifdef FF_HAS_FRONTEND
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include "app/frontend/Loudness.h"
#include "app/frontend/MixHeadroom.h"
#include "app/frontend/MusicStream.h"
#include "app/frontend/OpenAlAudio.h"
#include "app/frontend/SoundSynth.h"
#include "platform/AudioManager.h"
#include "shell/SoundKeys.h"

namespace ff {
namespace {

// The largest change between two neighbouring samples allowed inside a clip, of full scale: a
// struck partial, a click or a grain of noise rises over at least a fraction of a millisecond. A
// knock that jumps from silence to a loud sample (0.8 of full scale) is a click the speaker makes.
constexpr double kMaxStep = 0.45;
// At least this share of every clip's energy lies above 300 Hz, where a phone's speaker plays: it
// loses at most 4.6 dB there.
constexpr double kMinShareAbove300Hz = 0.35;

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

// A clip's spectrum in third-octave bands from 125 Hz to 16 kHz, in dB under its loudest band.
std::vector<double> thirdOctaveBands(const std::vector<float>& samples, int rate) {
  std::vector<double> levels;
  for (double centre = 125; centre <= 16001; centre *= std::cbrt(2.0)) {
    const double w = 2 * std::numbers::pi * centre / rate, alpha = std::sin(w) / (2 * 4.32);
    const double a0 = 1 + alpha, b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0,
                 a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, energy = 1e-12;
    for (float x : samples) {
      const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1, x1 = x, y2 = y1, y1 = y;
      energy += y * y;
    }
    levels.push_back(10 * std::log10(energy));
  }
  const double top = *std::max_element(levels.begin(), levels.end());
  for (double& l : levels) l -= top;
  return levels;
}

// How a clip's level moves in time: 25 ms frames, in dB under its loudest frame, floored at -50 dB.
std::vector<double> envelope(const std::vector<float>& samples, int rate) {
  const std::size_t frame = static_cast<std::size_t>(0.025 * rate);
  std::vector<double> levels;
  for (std::size_t at = 0; at < samples.size(); at += frame) {
    double energy = 1e-12;
    for (std::size_t i = at; i < std::min(samples.size(), at + frame); ++i)
      energy += double(samples[i]) * samples[i];
    levels.push_back(10 * std::log10(energy / double(frame)));
  }
  const double top = *std::max_element(levels.begin(), levels.end());
  for (double& l : levels) l = std::max(-50.0, l - top);
  return levels;
}

// The most two level profiles differ anywhere (a shorter one counts as -50 dB past its end).
double largestDifference(const std::vector<double>& a, const std::vector<double>& b) {
  double apart = 0;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
    apart = std::max(apart, std::abs((i < a.size() ? a[i] : -50.0) - (i < b.size() ? b[i] : -50.0)));
  return apart;
}

struct Measured {
  std::string_view key;
  std::vector<float> samples;
  std::vector<double> bands, envelope;
};

TEST(SoundBank, EveryEffectIsItsOwnCleanSoundAtTheBanksLoudnessAndCarriesOnASmallSpeaker) {
  const auto known = synthesisedKeys();
  ASSERT_EQ(known.size(), sound::kAllEffects.size());
  std::vector<Measured> bank;
  double quietest = 0, loudest = -200;
  for (std::string_view key : sound::kAllEffects) {
    SCOPED_TRACE(std::string(key));
    EXPECT_NE(std::find(known.begin(), known.end(), key), known.end());
    const SynthesisedClip clip = synthesiseSound(key);
    ASSERT_GT(clip.seconds(), 0.05);
    EXPECT_DOUBLE_EQ(clip.seconds(), synthesisedSeconds(key));
    const std::vector<float> x = toFloat(clip.samples);
    // Starts and ends in silence, and never jumps in between.
    EXPECT_LT(std::abs(x.front()), 0.01f);
    EXPECT_LT(std::abs(x.back()), 0.01f);
    double step = 0, peak = 0;
    for (std::size_t i = 1; i < x.size(); ++i) {
      step = std::max(step, double(std::abs(x[i] - x[i - 1])));
      peak = std::max(peak, double(std::abs(x[i])));
    }
    EXPECT_LE(step, kMaxStep);
    EXPECT_LE(peak, kEffectPeakCeiling + 0.001);
    const double loudness = integratedLoudness(x, clip.sampleRate);
    EXPECT_GE(loudness, kEffectLoudness - 5.0);
    EXPECT_LE(loudness, kEffectLoudness + 0.5);
    quietest = std::min(quietest, loudness);
    loudest = std::max(loudest, loudness);
    EXPECT_GE(energyShareAbove(x, clip.sampleRate, 300), kMinShareAbove300Hz);
    bank.push_back({key, x, thirdOctaveBands(x, clip.sampleRate), envelope(x, clip.sampleRate)});
  }
  EXPECT_LE(loudest - quietest, 6.0);

  // No two keys share their samples (neither a copy, nor the start of another, nor the same noise),
  // and no two sound alike: their spectra differ by 3 dB in some third-octave band, or their levels
  // by 6 dB at some moment.
  for (std::size_t a = 0; a < bank.size(); ++a)
    for (std::size_t b = a + 1; b < bank.size(); ++b) {
      const auto& x = bank[a].samples;
      const auto& y = bank[b].samples;
      double xy = 0, xx = 1e-12, yy = 1e-12;
      for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
        xy += double(x[i]) * y[i];
        xx += double(x[i]) * x[i];
        yy += double(y[i]) * y[i];
      }
      EXPECT_LT(std::abs(xy) / std::sqrt(xx * yy), 0.5) << bank[a].key << " and " << bank[b].key;
      const double spectrum = largestDifference(bank[a].bands, bank[b].bands);
      const double inTime = largestDifference(bank[a].envelope, bank[b].envelope);
      EXPECT_TRUE(spectrum >= 3.0 || inTime >= 6.0) << bank[a].key << " and " << bank[b].key << ": spectra "
                                                    << spectrum << " dB, levels " << inTime << " dB apart";
    }
}

TEST(SoundBank, MarimbaKeysAreInTuneWithinFiveCents) {
  const struct {
    std::string_view key;
    double hertz;
  } notes[] = {{sound::MarimbaC4, 261.626},
               {sound::MarimbaD4, 293.665},
               {sound::MarimbaE4, 329.628},
               {sound::MarimbaF4, 349.228},
               {sound::MarimbaG4, 391.995}};
  for (const auto& note : notes) {
    ASSERT_NEAR(marimbaFrequency(note.key).value_or(0), note.hertz, 0.001) << note.key;
    const double cents = 1200 * std::log2(measuredPitch(synthesiseSound(note.key)) / note.hertz);
    EXPECT_LT(std::abs(cents), 5.0) << note.key;
  }
  EXPECT_EQ(marimbaFrequency(sound::PButton), std::nullopt);
}

// The checked-in music: over two minutes, its set loudness under the effects, peaks within what the
// mixer counts on, and a loop that runs on over its seam (nothing cut off, no jump).
TEST(Music, TheTrackIsLongSetUnderTheEffectsAndLoopsWithoutASeam) {
  MusicFile file;
  const std::string path = musicFilePath(sound::Good_Evening_Sunset_Edit, defaultSoundDirectory());
  ASSERT_EQ(loadMusicFile(path, file), std::nullopt);
  EXPECT_GE(file.seconds, 120.0);
  ASSERT_EQ(file.channels, 2);
  const std::vector<std::int16_t> pcm = decodeWholeTrack(file);
  ASSERT_EQ(pcm.size(), static_cast<std::size_t>(std::llround(file.seconds * file.sampleRate)) * 2);
  const std::vector<float> x = toFloat(pcm);
  EXPECT_NEAR(integratedLoudness(x, file.sampleRate, 2), kEffectLoudness - kMusicUnderEffects, 0.5);
  double peak = 0, step = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    peak = std::max(peak, double(std::abs(x[i])));
    if (i >= 2) step = std::max(step, double(std::abs(x[i] - x[i - 2])));
  }
  EXPECT_LE(peak, kMusicPeakCeiling);
  // Round the loop: last frame to first is no bigger a step than the track takes anywhere else, and
  // what sounds in the last 50 ms goes on into the first 50 (folded there when it was rendered), not
  // cut off by a quieter start.
  for (std::size_t c = 0; c < 2; ++c) EXPECT_LE(std::abs(x[x.size() - 2 + c] - x[c]), step);
  const std::size_t span = static_cast<std::size_t>(0.05 * file.sampleRate) * 2;
  double head = 0, tail = 0;
  for (std::size_t i = 0; i < span; ++i) {
    head += double(x[i]) * x[i];
    tail += double(x[x.size() - 1 - i]) * x[x.size() - 1 - i];
  }
  EXPECT_GT(tail, 0.0);
  EXPECT_GT(10 * std::log10(head / tail), -3.0);

  // Played as a stream, looping, the track comes round to its first samples again.
  MusicStream stream(std::make_shared<MusicFile>(file));
  std::vector<std::int16_t> piece(4096 * 2);
  std::size_t frames = 0;
  while (frames < pcm.size() / 2) frames += stream.read(piece.data(), 4096, true);
  const std::size_t into = frames - pcm.size() / 2;  // frames past the loop point in the last piece
  ASSERT_LT(into + 8, std::size_t{4096});
  EXPECT_EQ(piece[(4096 - into) * 2], pcm[0]);
  EXPECT_EQ(piece[(4096 - into) * 2 + 7], pcm[7]);
}

TEST(Music, AMissingOrDamagedFileIsNamed) {
  MusicFile file;
  EXPECT_EQ(loadMusicFile("/no/such/track.ogg", file), "no music file /no/such/track.ogg");
  const auto bad = std::filesystem::temp_directory_path() / "ff-not-a-track.ogg";
  std::ofstream(bad) << "not vorbis";
  const auto error = loadMusicFile(bad.string(), file);
  std::filesystem::remove(bad);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("is not an Ogg Vorbis file"), std::string::npos) << *error;
  EXPECT_EQ(musicFilePath("BGM/Theme", "/d"), "/d/Theme.ogg");
  EXPECT_EQ(musicFilePath("SE/Click", "/d"), "");
  EXPECT_EQ(musicFilePath("BGM/", "/d"), "");
}

// A game started with another content folder (--content) takes its music from that folder's sounds.
TEST(Music, TheTrackIsReadFromTheContentFolderTheGameWasGiven) {
  const auto folder = std::filesystem::temp_directory_path() / "ff-other-content-sounds";
  std::filesystem::create_directories(folder);
  const std::string track = musicFilePath(sound::Good_Evening_Sunset_Edit, defaultSoundDirectory());
  const std::string copy = musicFilePath(sound::Good_Evening_Sunset_Edit, folder.string());
  std::filesystem::copy_file(track, copy, std::filesystem::copy_options::overwrite_existing);
  const double shipped = silentDevice()->clipLength(sound::Good_Evening_Sunset_Edit);
  EXPECT_GT(shipped, 60.0);
  EXPECT_EQ(silentDevice(folder.string())->clipLength(sound::Good_Evening_Sunset_Edit), shipped);
  std::filesystem::remove(copy);
  EXPECT_NE(silentDevice(folder.string())->clipLength(sound::Good_Evening_Sunset_Edit), shipped)
      << "the shipped folder's track was read in place of the given folder's";
  std::filesystem::remove_all(folder);
}

// The headroom lines the voices' peaks up in time: peaks that fall at different moments add nothing
// to each other; peaks that meet (now, or later at a voice's raised pitch) turn everything down.
TEST(MixHeadroom, VoicesAreTurnedDownTogetherOnlyWhenTheirPeaksMeet) {
  constexpr double bps = 1.0 / MixHeadroom::kBlockSeconds;  // a block a step at pitch 1
  // Two clips of ten blocks: one peaks in its first, the other in its ninth (80 ms later).
  std::vector<float> early(10, 0.05f), late(10, 0.05f);
  early[0] = late[8] = 0.7f;
  MixHeadroom mix;
  EXPECT_EQ(mix.scale(), 1.0);
  mix.set(1, {nullptr, 0, 0, kMusicPeakCeiling, 0.6});  // the music at level 4
  mix.set(2, {&early, 0, bps, 0, 1.0});
  EXPECT_NEAR(mix.worstCase(), 0.85, 1e-6);
  EXPECT_NEAR(mix.scale() * mix.worstCase(), MixHeadroom::kCeiling, 1e-9);
  mix.set(1, {nullptr, 0, 0, kMusicPeakCeiling, 0.3});  // level 2: fits
  EXPECT_EQ(mix.scale(), 1.0);

  mix.set(3, {&late, 0, bps, 0, 1.0});  // its peak comes 80 ms after the first one's
  EXPECT_NEAR(mix.worstCase(), 0.3 * kMusicPeakCeiling + 0.75, 1e-6);
  mix.set(3, {&late, 8, bps, 0, 1.0});  // now they meet
  EXPECT_NEAR(mix.worstCase(), 0.3 * kMusicPeakCeiling + 1.4, 1e-6);
  EXPECT_NEAR(mix.scale() * mix.worstCase(), MixHeadroom::kCeiling, 1e-9);
  mix.set(3, {&late, 0, 4 * bps, 0, 1.0});  // at four times the pitch it reaches its peak in one step
  EXPECT_NEAR(mix.worstCase(), 0.3 * kMusicPeakCeiling + 1.4, 1e-6);
  mix.set(3, {&late, 13, bps, 0, 1.0});  // played out, its peak further back than the places may be apart
  mix.set(2, {&early, 4, bps, 0, 1.0});  // past its peak, by more than the voices' places may be apart
  EXPECT_NEAR(mix.worstCase(), 0.3 * kMusicPeakCeiling + 0.05, 1e-6);

  for (std::uint32_t v = 10; v < 30; ++v) mix.set(v, {&early, 0, bps, 0, 1.0});
  EXPECT_NEAR(mix.scale() * mix.worstCase(), MixHeadroom::kCeiling, 1e-9);
  for (std::uint32_t v = 10; v < 30; ++v) mix.remove(v);
  mix.remove(99);  // unknown: ignored
  EXPECT_EQ(mix.size(), 3u);
  EXPECT_EQ(mix.scale(), 1.0);
  EXPECT_EQ(MixHeadroom::blockPeaksOf({0, 16384, -32768, 100}, 2), (std::vector<float>{0.5f, 1.0f, 0.0f}));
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

TEST_F(OpenAlTest, ClipsAreMadeOnFirstUseAndVoicesAreStartedAdjustedAndFreed) {
  EXPECT_EQ(backend->clipCount(), 0u);  // nothing made at start
  EXPECT_DOUBLE_EQ(backend->clipLength(sound::MarimbaC4), synthesiseSound(sound::MarimbaC4).seconds());
  EXPECT_GE(backend->clipLength(sound::Good_Evening_Sunset_Edit), 120.0);
  EXPECT_DOUBLE_EQ(backend->clipLength("SE/NoSuchSound"), SilentAudioBackend::kDefaultClipLength);
  EXPECT_EQ(backend->clipCount(), 0u);

  const VoiceId a = backend->startVoice(sound::PButton, AudioChannel::Effects, 0.5f, 1.3f, false);
  const VoiceId b =
      backend->startVoice(sound::Good_Evening_Sunset_Edit, AudioChannel::Music, 1.8f, 1.0f, true);
  const VoiceId c = backend->startVoice("SE/NoSuchSound", AudioChannel::Effects, 1.0f, 1.0f, false);
  const VoiceId d = backend->startVoice(sound::PButton, AudioChannel::Effects, 1.0f, 1.0f, false);
  EXPECT_EQ(backend->clipCount(), 1u);  // the click, made once for both of its voices
  EXPECT_NE(a, kNoVoice);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_EQ(backend->liveVoiceCount(), 4u);
  EXPECT_EQ(backend->headroomScale(), 1.0);
  EXPECT_FLOAT_EQ(backend->voiceGain(a), 0.5f);
  EXPECT_FLOAT_EQ(backend->voiceGain(b), 1.0f);  // above 1 plays at full volume
  backend->setVoiceVolume(b, 0.25f);
  EXPECT_FLOAT_EQ(backend->voiceGain(b), 0.25f);
  for (int i = 0; i < 5; ++i) backend->update();  // tops up the music

  backend->stopVoice(a);
  backend->releaseVoice(c);
  backend->releaseVoice(d);
  backend->stopVoice(a);  // twice, or an unknown voice: ignored
  backend->setVoiceVolume(a, 1.0f);
  EXPECT_EQ(backend->liveVoiceCount(), 1u);
  EXPECT_FLOAT_EQ(backend->voiceGain(a), -1.0f);
}

TEST_F(OpenAlTest, ManyLoudSoundsAtOnceAreTurnedDownTogetherToFitTheCeiling) {
  std::vector<VoiceId> voices{
      backend->startVoice(sound::Good_Evening_Sunset_Edit, AudioChannel::Music, 0.6f, 1, true)};
  for (std::string_view key :
       {sound::Metal_Weight_Plate_Dropped, sound::FallGun, sound::putting1, sound::wood})
    voices.push_back(backend->startVoice(key, AudioChannel::Effects, 1.0f, 1.0f, false));
  const double scale = backend->headroomScale();
  EXPECT_LT(scale, 1.0);
  EXPECT_NEAR(backend->voiceGain(voices[0]), 0.6 * scale, 1e-6);
  EXPECT_NEAR(backend->voiceGain(voices[1]), scale, 1e-6);
  for (std::size_t i = 1; i < voices.size(); ++i) backend->stopVoice(voices[i]);
  EXPECT_EQ(backend->headroomScale(), 1.0);
  EXPECT_NEAR(backend->voiceGain(voices[0]), 0.6 * scale, 1e-6);  // the music rises from the next update
  backend->update();
  EXPECT_FLOAT_EQ(backend->voiceGain(voices[0]), 0.6f);
}

TEST_F(OpenAlTest, TheAudioManagerTimesClipsByTheirLength) {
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

// The window's device opens on the frame after the first: the sounds the title starts before then
// wait and begin when it opens, and their lengths are known from the start.
TEST(DeferredSoundDevice, VoicesStartedBeforeTheDeviceOpensBeginWhenItDoes) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  int opened = 0;
  DeferredSoundDevice sound([&opened]() -> std::unique_ptr<AudioBackend> {
    ++opened;
    std::string error;
    return OpenAlAudioBackend::open(&error);
  });
  EXPECT_GE(sound.clipLength(sound::Good_Evening_Sunset_Edit), 120.0);
  EXPECT_DOUBLE_EQ(sound.clipLength(sound::GetItem), synthesisedSeconds(sound::GetItem));
  EXPECT_DOUBLE_EQ(sound.clipLength("SE/NoSuchSound"), SilentAudioBackend::kDefaultClipLength);

  const VoiceId music =
      sound.startVoice(sound::Good_Evening_Sunset_Edit, AudioChannel::Music, 0.45f, 1.0f, true);
  const VoiceId item = sound.startVoice(sound::GetItem, AudioChannel::Effects, 1.0f, 1.0f, false);
  const VoiceId over = sound.startVoice(sound::PButton, AudioChannel::Effects, 1.0f, 1.0f, false);
  EXPECT_NE(music, item);
  sound.setVoiceVolume(item, 0.4f);
  sound.releaseVoice(over);  // its time passed before the device opened: it never sounds
  sound.update();            // the first frame
  EXPECT_FALSE(sound.isOpen());
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(sound.waitingVoiceCount(), 2u);

  sound.update();  // the frame after it
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(sound.waitingVoiceCount(), 0u);
  if (sound.device() == nullptr) GTEST_SKIP() << "OpenAL has no null device here";
  EXPECT_EQ(sound.device()->liveVoiceCount(), 2u);
  EXPECT_DOUBLE_EQ(sound.clipLength(sound::GetItem), synthesiseSound(sound::GetItem).seconds());
  sound.stopVoice(item);
  sound.stopVoice(item);  // twice: ignored
  EXPECT_EQ(sound.device()->liveVoiceCount(), 1u);
  const VoiceId late = sound.startVoice(sound::GetItem, AudioChannel::Effects, 1.0f, 1.0f, false);
  EXPECT_EQ(sound.device()->liveVoiceCount(), 2u);
  sound.update();
  EXPECT_EQ(opened, 1);
  sound.releaseVoice(late);
  sound.releaseVoice(music);
  EXPECT_EQ(sound.device()->liveVoiceCount(), 0u);
}

// OpenAL Soft's wave-file driver records what the device really mixed. OpenAL reads its settings once
// per process, so the device side runs in a child process. Returns the 16-bit samples written.
std::vector<std::int16_t> waveOutputOf(const char* testName) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("ff-wave-" + std::string(testName) + "-" +
                    std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(dir);
  const auto wave = dir / "out.wav";
  std::ofstream(dir / "alsoft.conf") << "[general]\ndrivers=wave\nsample-type=int16\n[wave]\nfile="
                                     << wave.string() << "\n";
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command =
      "FF_WAVE_CHILD=1 ALSOFT_DRIVERS=wave ALSOFT_CONF='" + (dir / "alsoft.conf").string() + "' '" + self +
      "' --gtest_filter=OpenAlWaveOutput." + testName + " > '" + (dir / "log").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream log(dir / "log");
  const std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  std::ifstream in(wave, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove_all(dir);
  EXPECT_EQ(status, 0) << output;
  // The samples are in the "data" chunk, after a format chunk whose size varies.
  auto le32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k)
      v |= std::uint32_t{static_cast<unsigned char>(bytes[at + k])} << (8 * k);
    return v;
  };
  std::vector<std::int16_t> samples;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::size_t length = le32(at + 4), body = at + 8;
    if (std::string_view(&bytes[at], 4) == "data") {
      for (std::size_t i = body; i + 1 < std::min(bytes.size(), body + length); i += 2)
        samples.push_back(
            static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) | (bytes[i + 1] << 8)));
      break;
    }
    at = body + length + (length & 1);
  }
  return samples;
}

TEST(OpenAlWaveOutput, APlayedNoteReachesTheDevice) {
  if (std::getenv("FF_WAVE_CHILD") != nullptr) {
    std::string error;
    auto backend = OpenAlAudioBackend::open(&error);
    ASSERT_TRUE(backend) << error;
    backend->startVoice(sound::MarimbaE4, AudioChannel::Effects, 1.0f, 1.0f, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the driver mixes in real time
    return;
  }
  const auto samples = waveOutputOf("APlayedNoteReachesTheDevice");
  ASSERT_GT(samples.size(), 4000u);
  EXPECT_GT(std::count_if(samples.begin(), samples.end(), [](std::int16_t s) { return std::abs(s) > 3000; }),
            1000);
}

// The worst the game could ask of the device: the music at level 4 and every effect at once at full
// volume, the loudest again at a doubled pitch. What the device writes stays under full scale.
TEST(OpenAlWaveOutput, EverySoundAtOnceAtTheTopLevelStaysUnderFullScale) {
  if (std::getenv("FF_WAVE_CHILD") != nullptr) {
    std::string error;
    auto backend = OpenAlAudioBackend::open(&error);
    ASSERT_TRUE(backend) << error;
    // Every clip made first, so that they all start together.
    std::vector<std::pair<std::string, SynthesisedClip>> clips;
    for (std::string_view key : sound::kAllEffects)
      clips.emplace_back(std::string(key), synthesiseSound(key));
    backend->addClips(clips);
    backend->startVoice(sound::Good_Evening_Sunset_Edit, AudioChannel::Music, 0.6f, 1.0f, true);
    for (std::string_view key : sound::kAllEffects)
      backend->startVoice(key, AudioChannel::Effects, 1.8f, 1.0f, false);
    for (std::string_view key : {sound::Metal_Weight_Plate_Dropped, sound::balloon_bursting1, sound::Click})
      backend->startVoice(key, AudioChannel::Effects, 1.0f, 2.0f, false);
    for (int i = 0; i < 30; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(33));
      backend->update();
    }
    return;
  }
  const auto samples = waveOutputOf("EverySoundAtOnceAtTheTopLevelStaysUnderFullScale");
  ASSERT_GT(samples.size(), 40000u) << "the device wrote too little";
  std::size_t loudest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i)
    if (std::abs(int{samples[i]}) > std::abs(int{samples[loudest]})) loudest = i;
  const int peak = std::abs(int{samples[loudest]});
  EXPECT_LT(peak, 32767 * 0.9) << "at sample " << loudest << " of " << samples.size();
  EXPECT_GT(peak, 32767 * 0.15) << "at sample " << loudest << " of " << samples.size();  // not silence
}

}  // namespace
}  // namespace ff
#endif
