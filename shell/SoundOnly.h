#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/Behaviour.h"
#include "shell/SoundKeys.h"

namespace ff {

// Scene elements that only make a sound: one operation per row, bound in the scene by its name.
class SoundOnly : public Behaviour {
 public:
  struct Cue {
    std::string_view operation;
    std::string_view key;
    float volumeRate;
    float pitch;
  };
  static constexpr std::array<Cue, 6> kCues{{
      {"UIClick", sound::PButton, 1.0f, sound::kScreenButtonPitch},
      {"Swipe", sound::Swipe, 0.2f, 5.0f},
      {"Tablet", sound::EButtonPon, 1.0f, 1.0f},
      {"CorrugatedBox", sound::putting_a_book4, 1.0f, 0.5f},
      {"Book", sound::Page2Cut, 1.0f, 1.0f},
      {"Book2", sound::putting_a_book4, 1.0f, 1.0f},
  }};

  // The operation of row `Row`; registered under the row's name.
  template <std::size_t Row>
  void Play() {
    play(kCues[Row]);
  }

 private:
  void play(const Cue& cue);
};

}  // namespace ff
