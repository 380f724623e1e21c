/*
 * Maps linear progress to eased progress and looks eases up by name. The In curves start slowly,
 * the Out curves mirror them and end slowly, and the InOut curves join a half of each at t = 0.5.
 * Every curve runs from 0 to 1, and t is not clamped here.
 */
#include "platform/Ease.h"

#include <cmath>
#include <numbers>

namespace ff {

float evaluateEase(Ease ease, float t) {
  constexpr float kHalfPi = std::numbers::pi_v<float> * 0.5f;
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      // The halves meet at 0.5: t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives 1 - 0.25 *
      // 0.5 = 0.875.
      return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
      return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) * 0.5f;
  }
  // Reached only by a value outside the enumerators, which then behaves as linear.
  return t;
}

// The match is exact and case-sensitive. On failure ease is left untouched, so a default set
// beforehand survives.
bool parseEase(std::string_view name, Ease& ease) {
  struct Entry {
    std::string_view name;
    Ease ease;
  };
  static constexpr Entry kEases[] = {
      {"Linear", Ease::Linear},         {"InSine", Ease::InSine},   {"OutSine", Ease::OutSine},
      {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},   {"OutQuad", Ease::OutQuad},
      {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic},
      {"InOutCubic", Ease::InOutCubic}, {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint},
      {"InOutQuint", Ease::InOutQuint},
  };
  for (const auto& e : kEases)
    if (e.name == name) {
      ease = e.ease;
      return true;
    }
  return false;
}

}  // namespace ff
