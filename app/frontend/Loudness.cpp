/*
 * Measures the loudness of audio and the share of its energy above a frequency. For loudness, each
 * channel passes through a shelf and a high-pass filter, the squares are averaged over overlapping
 * blocks, and quiet blocks are gated out in two passes. Silence gives -200.
 */
#include "app/frontend/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ff {
namespace {

// A second-order filter, its coefficients divided by a0. It carries the last two inputs and
// outputs, so each signal needs a fresh one, fed in order.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  Biquad(double nb0, double nb1, double nb2, double a0, double na1, double na2)
      : b0(nb0 / a0), b1(nb1 / a0), b2(nb2 / a0), a1(na1 / a0), a2(na2 / a0) {}
  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

Biquad highPass(double hertz, double q, int rate) {
  const double w = 2 * std::numbers::pi * hertz / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad highShelf(double gainDb, double q, double hertz, int rate) {
  const double a = std::pow(10.0, gainDb / 40), w = 2 * std::numbers::pi * hertz / rate;
  const double alpha = std::sin(w) / (2 * q), c = std::cos(w), s = 2 * std::sqrt(a) * alpha;
  return Biquad(a * ((a + 1) + (a - 1) * c + s), -2 * a * ((a - 1) + (a + 1) * c),
                a * ((a + 1) + (a - 1) * c - s), (a + 1) - (a - 1) * c + s, 2 * ((a - 1) - (a + 1) * c),
                (a + 1) - (a - 1) * c - s);
}

double lufs(double power) {
  return power > 0 ? -0.691 + 10 * std::log10(power) : -200.0;
}

}  // namespace

// Expects interleaved samples and at least one channel; an incomplete last frame is ignored.
double integratedLoudness(const std::vector<float>& samples, int sampleRate, int channels) {
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  if (frames == 0) return -200.0;
  // Running sums of the weighted squares, summed over the channels.
  std::vector<double> sums(frames + 1, 0.0);
  for (int c = 0; c < channels; ++c) {
    Biquad shelf = highShelf(3.99984385397, 0.7071752369554193, 1681.9744509555319, sampleRate);
    Biquad low = highPass(38.13547087613982, 0.5003270373253953, sampleRate);
    double total = 0;
    for (std::size_t i = 0; i < frames; ++i) {
      const double v =
          low(shelf(samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)]));
      total += v * v;
      // `total` restarts for each channel, so adding it makes sums[k] the energy of the first k
      // frames over the channels done so far.
      sums[i + 1] += total;
    }
  }
  // At 48000 Hz a block is 19200 frames and a step 4800, so one second gives 7 blocks; a clip
  // shorter than a block is measured whole.
  const std::size_t block = std::min(frames, static_cast<std::size_t>(0.4 * sampleRate));
  const std::size_t step = std::max<std::size_t>(1, static_cast<std::size_t>(0.1 * sampleRate));
  std::vector<double> powers;
  for (std::size_t start = 0; start + block <= frames; start += step)
    powers.push_back((sums[start + block] - sums[start]) / static_cast<double>(block));
  auto gatedMean = [&](double gate) {
    double sum = 0;
    std::size_t n = 0;
    for (double p : powers)
      if (lufs(p) > gate) {
        sum += p;
        ++n;
      }
    return n ? sum / static_cast<double>(n) : 0.0;
  };
  const double ungated = gatedMean(-70.0);
  if (ungated <= 0) return -200.0;
  // A first mean of -20 puts the second gate at -30. The loudest block is never below the mean, so
  // this pass cannot come out empty.
  return lufs(gatedMean(lufs(ungated) - 10.0));
}

// One filter runs over the samples as they come, so they must be a single channel. Its slope is
// gradual: energy just below the frequency partly counts.
double energyShareAbove(const std::vector<float>& samples, int sampleRate, double hertz) {
  Biquad filter = highPass(hertz, std::numbers::sqrt2 / 2, sampleRate);
  double all = 0, high = 0;
  for (float s : samples) {
    const double h = filter(s);
    all += double(s) * s;
    high += h * h;
  }
  return all > 0 ? high / all : 0.0;
}

std::vector<float> toFloat(const std::vector<std::int16_t>& samples) {
  std::vector<float> out(samples.size());
  // -32768 becomes exactly -1, while 32767 stays just under 1.
  std::transform(samples.begin(), samples.end(), out.begin(), [](std::int16_t s) { return s / 32768.0f; });
  return out;
}

}  // namespace ff
