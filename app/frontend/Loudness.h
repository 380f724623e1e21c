#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ff {

// Integrated loudness in LUFS of a mono or interleaved clip (samples in full-scale units): the
// K-weighting (a +4 dB shelf above about 1.7 kHz, a high-pass at 38 Hz), mean square over 400 ms
// blocks every 100 ms, gated at -70 LUFS and again 10 LU under the ungated level. A clip shorter
// than a block is one block. Silence gives -200. tools/music/render measures the music the same way.
double integratedLoudness(const std::vector<float>& samples, int sampleRate, int channels = 1);

// The share of a mono clip's energy above `hertz` (a second-order Butterworth high-pass), 0 to 1:
// what a phone's small speaker keeps of it.
double energyShareAbove(const std::vector<float>& samples, int sampleRate, double hertz);

// Samples of a 16-bit clip in full-scale units.
std::vector<float> toFloat(const std::vector<std::int16_t>& samples);

}  // namespace ff
