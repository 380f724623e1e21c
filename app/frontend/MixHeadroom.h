#pragma once

#include <cstdint>
#include <map>

namespace ff {

// The game's output stays under full scale whatever plays at once: every sounding voice counts with
// the highest peak still ahead in its clip times its gain, and when their sum would pass the ceiling
// every voice is turned down by the same factor until it fits. Clips are set by loudness with their
// peaks held under 0.7 and the music peaks under 0.25, so two or three sounds at once fit unchanged.
class MixHeadroom {
 public:
  static constexpr double kCeiling = 0.8;  // of full scale, under it for the device's resampling

  // Adds or updates a voice: `peak` is the highest sample still to come (full-scale units), `gain`
  // the volume it was asked to play at (0 to 1).
  void set(std::uint32_t voice, double peak, double gain);
  void remove(std::uint32_t voice);
  // The factor every voice's gain is multiplied by: 1 when the sum fits, else ceiling / sum.
  double scale() const;
  // Sum of peak times gain over the voices.
  double worstCase() const;
  std::size_t size() const { return voices_.size(); }

 private:
  struct Entry {
    double peak, gain;
  };
  std::map<std::uint32_t, Entry> voices_;
};

}  // namespace ff
