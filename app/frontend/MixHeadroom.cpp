#include "app/frontend/MixHeadroom.h"

namespace ff {

void MixHeadroom::set(std::uint32_t voice, double peak, double gain) {
  voices_[voice] = Entry{peak, gain};
}

void MixHeadroom::remove(std::uint32_t voice) {
  voices_.erase(voice);
}

double MixHeadroom::worstCase() const {
  double sum = 0;
  for (const auto& [voice, e] : voices_) sum += e.peak * e.gain;
  return sum;
}

double MixHeadroom::scale() const {
  const double sum = worstCase();
  return sum > kCeiling ? kCeiling / sum : 1.0;
}

}  // namespace ff
