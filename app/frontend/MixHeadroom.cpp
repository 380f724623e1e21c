#include "app/frontend/MixHeadroom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ff {

void MixHeadroom::set(std::uint32_t voice, const Voice& v) {
  voices_[voice] = v;
}

void MixHeadroom::remove(std::uint32_t voice) {
  voices_.erase(voice);
}

double MixHeadroom::worstCase() const {
  double steady = 0, longest = 0;
  for (const auto& [id, v] : voices_) {
    if (v.blockPeaks == nullptr)
      steady += v.steadyPeak * v.gain;
    else if (v.blocksPerSecond > 0)
      longest = std::max(longest, (static_cast<double>(v.blockPeaks->size()) - v.block) / v.blocksPerSecond);
  }
  double worst = steady;
  // Step through the time ahead a block at a time; a voice counts with every block it passes over
  // in that step (more than one at a raised pitch), and those a little either side: the voices'
  // places are read one after another from the running mixer, so they may be apart by a moment.
  for (double t = 0; t < longest; t += kBlockSeconds) {
    double sum = steady;
    for (const auto& [id, v] : voices_) {
      if (v.blockPeaks == nullptr) continue;
      const std::vector<float>& peaks = *v.blockPeaks;
      const double from = v.block + (t - kSkewSeconds) * v.blocksPerSecond;
      const double to = v.block + (t + kBlockSeconds + kSkewSeconds) * v.blocksPerSecond;
      double peak = 0;
      for (auto k = static_cast<std::size_t>(std::max(0.0, from));
           k < peaks.size() && static_cast<double>(k) <= to; ++k)
        peak = std::max(peak, static_cast<double>(peaks[k]));
      sum += peak * v.gain;
    }
    worst = std::max(worst, sum);
  }
  return worst;
}

double MixHeadroom::scale() const {
  const double worst = worstCase();
  return worst > kCeiling ? kCeiling / worst : 1.0;
}

std::vector<float> MixHeadroom::blockPeaksOf(const std::vector<std::int16_t>& samples,
                                             std::size_t blockSize) {
  std::vector<float> peaks(samples.size() / blockSize + 1, 0.0f);
  for (std::size_t i = 0; i < samples.size(); ++i)
    peaks[i / blockSize] =
        std::max(peaks[i / blockSize], std::abs(static_cast<float>(samples[i])) / 32768.0f);
  return peaks;
}

}  // namespace ff
