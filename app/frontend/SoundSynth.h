#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ff {

// A mono 16-bit clip. The effects are drawn from a recipe each (modes of struck metal, wood and
// glass, grains of noise for paper and cloth, bubbles for liquid, tones for the jingles) when they
// are first played; the music is decoded from its Ogg file (see MusicStream).
struct SynthesisedClip {
  std::vector<std::int16_t> samples;
  int sampleRate = 44100;
  double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

inline constexpr int kSynthSampleRate = 44100;

// Every effect is set to this loudness (LUFS over the clip), its sharpest transients held under
// kEffectPeakCeiling by a smooth limiter; a clip that would need more than 8 dB of it is left quieter.
inline constexpr double kEffectLoudness = -20.0;
inline constexpr double kEffectPeakCeiling = 0.7;  // of full scale

// The fundamental of a marimba key ("SE/MarimbaC4".."SE/MarimbaG4"), in hertz; the melody is a clue,
// so these are the true equal-tempered pitches. nullopt for any other key.
std::optional<double> marimbaFrequency(std::string_view key);

// The clip of a sound effect of the game; an unknown key gets a short soft click.
SynthesisedClip synthesiseSound(std::string_view key);

// The length synthesiseSound(key) gives, without making the clip.
double synthesisedSeconds(std::string_view key);

// Every effect the sound table knows: the 56 keys under "SE/".
std::vector<std::string_view> synthesisedKeys();

}  // namespace ff
