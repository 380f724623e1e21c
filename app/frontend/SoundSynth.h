#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ff {

// A mono 16-bit clip made at start-up: the game ships no sound files, so every sound key is drawn
// from a recipe (a struck bar, a click, a thud, a noise burst, a chime...) in the sound table.
struct SynthesisedClip {
  std::vector<std::int16_t> samples;
  int sampleRate = 44100;
  double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

inline constexpr int kSynthSampleRate = 44100;

// The fundamental of a marimba key ("SE/MarimbaC4".."SE/MarimbaG4"), in hertz; the melody is a clue,
// so these are the true equal-tempered pitches. nullopt for any other key.
std::optional<double> marimbaFrequency(std::string_view key);

// The clip of a sound key of the game or of its music track; an unknown key gets a short soft click.
SynthesisedClip synthesiseSound(std::string_view key);

// The length synthesiseSound(key) gives, without making the clip.
double synthesisedSeconds(std::string_view key);

// Every key the sound table knows: the 56 effects and the music track.
std::vector<std::string_view> synthesisedKeys();

}  // namespace ff
