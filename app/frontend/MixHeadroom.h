#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace ff {

// The game's output stays under full scale whatever plays at once. Every sounding voice is known
// sample-exactly: where it is in its clip, how fast it moves (its pitch) and the peak of each 10 ms
// block of the clip still ahead. Lining those up in time gives the loudest the mix can get from now
// on; when that would pass the ceiling, every voice is turned down by the same factor until it fits.
// Clips are set by loudness with their peaks held under 0.7 and the music peaks under 0.25, so most
// moments fit unchanged: the voices' peaks rarely land together.
class MixHeadroom {
 public:
  static constexpr double kCeiling = 0.8;  // of full scale, under it for the device's resampling
  static constexpr double kBlockSeconds = 0.01;
  static constexpr double kSkewSeconds = 0.02;  // how far apart the voices' places may have been read

  struct Voice {
    // The clip's peak (full-scale units) in each block of its samples; nullptr for a voice that
    // counts with `steadyPeak` all along (the streamed music, a looping clip).
    const std::vector<float>* blockPeaks = nullptr;
    double block = 0;            // where it is now, in blocks
    double blocksPerSecond = 0;  // at its pitch
    double steadyPeak = 0;
    double gain = 0;  // as asked, 0 to 1
  };

  // Adds or updates a voice.
  void set(std::uint32_t voice, const Voice& v);
  void remove(std::uint32_t voice);
  // The factor every voice's gain is multiplied by: 1 when the mix fits, else ceiling / worst case.
  double scale() const;
  // The highest the voices' peaks times their gains add up to at any moment from now on.
  double worstCase() const;
  std::size_t size() const { return voices_.size(); }

  // Each block's peak of a mono clip of 16-bit samples, blocks of `blockSize` samples.
  static std::vector<float> blockPeaksOf(const std::vector<std::int16_t>& samples, std::size_t blockSize);

 private:
  std::map<std::uint32_t, Voice> voices_;
};

}  // namespace ff
