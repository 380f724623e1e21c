/*
 * Turns a sound key into a mono-style run of 16-bit samples by calculation alone, with no audio
 * files read. A constant table maps each key to a recipe, a pitch and a length; the key is looked
 * up there, the recipe is rendered into a buffer of doubles, and the result is faded at both ends,
 * scaled to a common peak and rounded to integers. Keys outside the table fall back to a short
 * click. The only state that changes is local to a call, so a key gives the same samples each time
 * and calls need no order.
 */
#include "app/frontend/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "shell/SoundKeys.h"

namespace ff {
namespace {

// The kinds of sound the renderer can build. The switch in render has no default case, so a new
// kind needs its own case there or its clips stay silent.
enum class Recipe { Marimba, Click, Thud, Door, Coin, Jingle, Chime, Noise, Latch, Buzz, Burst, Music };

struct SoundRecipe {
  std::string_view key;
  Recipe recipe;
  // Its use depends on the recipe: an oscillator pitch for the tonal ones, the filter corner for
  // Noise. Burst and Music ignore it, so their rows hold 0.
  double frequency;  // the main pitch, where the recipe has one
  // Length of the whole clip. Several recipes also place their events at fractions of it, so
  // changing it moves a second click or a knock as well as the end.
  double seconds;
};

// One row per key, in the order of the key list.
constexpr std::array<SoundRecipe, 57> kSoundTable{{
    {sound::balloon_bursting1, Recipe::Burst, 0, 0.35},
    {sound::can_from_a_machine, Recipe::Thud, 180, 0.5},
    {sound::car_door_O1, Recipe::Door, 90, 0.6},
    {sound::ClassroomDoor, Recipe::Door, 120, 0.9},
    {sound::clear, Recipe::Jingle, 523.25, 1.2},
    {sound::Click, Recipe::Click, 2200, 0.05},
    {sound::Clock, Recipe::Click, 3200, 0.08},
    {sound::ClockTowerCut, Recipe::Chime, 392.0, 2.0},
    {sound::coin_into_a_machine, Recipe::Coin, 2600, 0.45},
    {sound::cutting_a_paper, Recipe::Noise, 5000, 0.4},
    {sound::CuttingPaper, Recipe::Noise, 5000, 0.3},
    {sound::door_lock_01, Recipe::Latch, 900, 0.25},
    {sound::door_lock_03Cut, Recipe::Latch, 700, 0.3},
    {sound::EButton, Recipe::Click, 1500, 0.08},
    {sound::EButtonPon, Recipe::Chime, 880.0, 0.5},
    {sound::Elevator_doors_closing_03, Recipe::Door, 70, 1.5},
    {sound::FallGun, Recipe::Thud, 140, 0.5},
    {sound::GetItem, Recipe::Jingle, 783.99, 0.7},
    {sound::img11GameClear, Recipe::Jingle, 392.0, 2.5},
    {sound::Insert, Recipe::Latch, 1200, 0.2},
    {sound::iron_box_O_Cut, Recipe::Door, 160, 0.7},
    {sound::Isu1, Recipe::Thud, 110, 0.4},
    {sound::Kettei8, Recipe::Chime, 1046.5, 0.35},
    {sound::Light_bulb_unscrew_01Cut, Recipe::Noise, 2500, 0.5},
    {sound::LockerOpen2, Recipe::Door, 200, 0.6},
    {sound::MarimbaC4, Recipe::Marimba, 261.63, 1.2},
    {sound::MarimbaD4, Recipe::Marimba, 293.66, 1.2},
    {sound::MarimbaE4, Recipe::Marimba, 329.63, 1.2},
    {sound::MarimbaF4, Recipe::Marimba, 349.23, 1.2},
    {sound::MarimbaG4, Recipe::Marimba, 392.00, 1.2},
    {sound::Metal_Weight_Plate_Dropped, Recipe::Thud, 220, 0.9},
    {sound::Microwave, Recipe::Buzz, 120, 2.0},
    {sound::MicrowaveClose, Recipe::Latch, 500, 0.3},
    {sound::MicrowaveOpen, Recipe::Latch, 650, 0.3},
    {sound::MicrowaveOpen2, Recipe::Latch, 600, 0.3},
    {sound::mud, Recipe::Noise, 400, 0.5},
    {sound::OpenBox, Recipe::Door, 250, 0.5},
    {sound::OutOfAmmo, Recipe::Click, 1800, 0.1},
    {sound::Page2Cut, Recipe::Noise, 3000, 0.35},
    {sound::PButton, Recipe::Click, 1200, 0.07},
    {sound::PeelOff, Recipe::Noise, 3500, 0.4},
    {sound::polishing1, Recipe::Noise, 1800, 0.8},
    {sound::Pon, Recipe::Chime, 660.0, 0.3},
    {sound::Pouring_liquid_into_glass_02, Recipe::Noise, 1200, 1.5},
    {sound::Put, Recipe::Thud, 300, 0.2},
    {sound::PutBlock, Recipe::Thud, 260, 0.25},
    {sound::putting_a_book4, Recipe::Thud, 200, 0.3},
    {sound::putting_a_box, Recipe::Thud, 160, 0.35},
    {sound::putting_a_CD_case1, Recipe::Latch, 1500, 0.2},
    {sound::putting1, Recipe::Thud, 280, 0.2},
    {sound::Remove_Lid_from_Metal_Garbage_Can, Recipe::Coin, 900, 0.8},
    {sound::SuihankiClose, Recipe::Latch, 450, 0.3},
    {sound::Swipe, Recipe::Noise, 2000, 0.25},
    {sound::turning_a_lock1, Recipe::Latch, 1000, 0.2},
    {sound::turning_a_lock2, Recipe::Latch, 1100, 0.2},
    {sound::wood, Recipe::Thud, 400, 0.25},
    {sound::Good_Evening_Sunset_Edit, Recipe::Music, 0, 16.0},
}};

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A small deterministic noise source, so that every run makes the same clips.
class Noise {
 public:
  double next() {
    // The unsigned arithmetic wraps modulo 2^32, which the generator relies on.
    state_ = state_ * 1664525u + 1013904223u;
    // Drops the low 8 bits and maps the remaining 24 to the range from -1 up to but not including
    // 1. From the starting state the first value is about 0.70.
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
  }

 private:
  std::uint32_t state_ = 22222u;
};

// Truncates to whole samples, so a time inside a clip never rounds up past its end.
std::size_t sampleCount(double seconds) {
  return static_cast<std::size_t>(seconds * kSynthSampleRate);
}

// A struck bar: the fundamental plus the bar's fourth partial, both dying away, with a soft attack.
void addStruckBar(std::vector<double>& out, std::size_t start, double frequency, double seconds,
                  double gain) {
  // Clamps the note to the buffer; a start at or past the end adds nothing.
  const std::size_t n = std::min(out.size(), start + sampleCount(seconds));
  for (std::size_t i = start; i < n; ++i) {
    const double t = static_cast<double>(i - start) / kSynthSampleRate;
    const double attack = std::min(1.0, t / 0.004);
    // The overtone below dies four times as fast as this fundamental: after 0.2 s the fundamental
    // is at about 50% and the overtone at 6% of its starting level, which leaves a bright strike
    // and a mellow tail.
    const double body = std::sin(kTwoPi * frequency * t) * std::exp(-t * 3.5);
    const double overtone = 0.25 * std::sin(kTwoPi * frequency * 4.0 * t) * std::exp(-t * 14.0);
    out[i] += gain * attack * (body + overtone);
  }
}

// Adds a bell tone on top of what the buffer already holds. The partial at 2.76 times the pitch is
// not a whole multiple, which gives the metallic colour, and it fades sooner than the fundamental.
void addBell(std::vector<double>& out, std::size_t start, double frequency, double seconds, double gain) {
  const std::size_t n = std::min(out.size(), start + sampleCount(seconds));
  for (std::size_t i = start; i < n; ++i) {
    const double t = static_cast<double>(i - start) / kSynthSampleRate;
    const double attack = std::min(1.0, t / 0.003);
    const double v =
        std::sin(kTwoPi * frequency * t) + 0.4 * std::sin(kTwoPi * frequency * 2.76 * t) * std::exp(-t * 6.0);
    // The decay stretches with the length, so a bell of 0.2 s or more ends at about e^-4, or 2%,
    // of its level whether it is short or long. The floor of 0.2 keeps very short bells from
    // decaying faster still.
    out[i] += gain * attack * v * std::exp(-t * 4.0 / std::max(0.2, seconds));
  }
}

// Expects a zero-filled buffer of sampleCount(r.seconds) samples: the struck bar and bell recipes
// add to it, while the others overwrite every sample. Levels here matter only relative to each
// other within one recipe, since the caller rescales the finished clip.
void render(const SoundRecipe& r, std::vector<double>& out) {
  // A fresh generator for each clip, so its noise does not depend on which clips were made before.
  Noise noise;
  const std::size_t n = out.size();
  auto time = [](std::size_t i) { return static_cast<double>(i) / kSynthSampleRate; };
  switch (r.recipe) {
    case Recipe::Marimba:
      addStruckBar(out, 0, r.frequency, r.seconds, 0.8);
      break;
    case Recipe::Click:
      for (std::size_t i = 0; i < n; ++i) {
        const double t = time(i);
        out[i] = (0.6 * std::sin(kTwoPi * r.frequency * t) + 0.3 * noise.next()) * std::exp(-t * 80.0);
      }
      break;
    case Recipe::Thud: {
      double low = 0.0;
      for (std::size_t i = 0; i < n; ++i) {
        const double t = time(i);
        // A running average that moves 5% of the way to each new noise value, keeping only the low
        // rumble. The average is much quieter than raw noise, hence the gain of 1.5 below.
        low += 0.05 * (noise.next() - low);
        // The pitch starts half as high again and settles quickly: a 180 Hz thud begins at 270 Hz
        // and is close to 180 after about 0.2 s.
        const double f = r.frequency * (1.0 + 0.5 * std::exp(-t * 30.0));
        out[i] = (0.7 * std::sin(kTwoPi * f * t) + 1.5 * low) * std::exp(-t * 12.0);
      }
      break;
    }
    case Recipe::Door: {
      double low = 0.0;
      for (std::size_t i = 0; i < n; ++i) {
        const double t = time(i);
        low += 0.02 * (noise.next() - low);
        // Half a sine swell over the first 80% of the clip. The min holds the angle at pi
        // afterwards, so the slide stays silent instead of going negative.
        const double slide = std::sin(std::numbers::pi * std::min(1.0, t / (r.seconds * 0.8)));
        // The knock starts at 75%, just before the slide has faded out. In a 0.6 s door it comes
        // at 0.45 s and the slide ends at 0.48 s.
        const double knock = t > r.seconds * 0.75 ? std::exp(-(t - r.seconds * 0.75) * 25.0) : 0.0;
        out[i] = 2.0 * low * slide * 0.6 + 0.6 * knock * std::sin(kTwoPi * r.frequency * t);
      }
      break;
    }
    case Recipe::Coin:
      addBell(out, 0, r.frequency, r.seconds * 0.5, 0.4);
      // Three overlapping bells at slightly different pitches suggest a coin bouncing. They end at
      // 50%, 68% and 92% of the clip, so none is cut off by the buffer.
      addBell(out, sampleCount(r.seconds * 0.18), r.frequency * 1.12, r.seconds * 0.5, 0.3);
      addBell(out, sampleCount(r.seconds * 0.32), r.frequency * 0.94, r.seconds * 0.6, 0.25);
      break;
    case Recipe::Jingle: {
      // A rising major arpeggio: root, third, fifth, octave.
      constexpr std::array<double, 4> kSteps{1.0, 1.2599, 1.4983, 2.0};
      // Notes start a sixth of the clip apart and all ring until its end. For 1.2 s they start at
      // 0, 0.2, 0.4 and 0.6 s, leaving the last one half the clip.
      const double step = r.seconds / 6.0;
      for (std::size_t k = 0; k < kSteps.size(); ++k)
        addBell(out, sampleCount(step * static_cast<double>(k)), r.frequency * kSteps[k],
                r.seconds - step * static_cast<double>(k), 0.3);
      break;
    }
    case Recipe::Chime:
      addBell(out, 0, r.frequency, r.seconds, 0.5);
      break;
    case Recipe::Noise: {
      // Noise through a one-pole low-pass whose corner is the recipe's frequency.
      const double a = 1.0 - std::exp(-kTwoPi * r.frequency / kSynthSampleRate);
      double y = 0.0;
      for (std::size_t i = 0; i < n; ++i) {
        const double t = time(i);
        y += a * (noise.next() - y);
        // Fades in over 20 ms and out over the last 80 ms. The time stays below r.seconds, so the
        // fade-out factor does not go negative.
        const double envelope = std::min(1.0, t / 0.02) * std::min(1.0, (r.seconds - t) / 0.08);
        // The last factor wavers between 0.5 and 1 nine times a second, so the noise sounds like
        // movement and not a steady hiss.
        out[i] = 0.7 * y * envelope * (0.75 + 0.25 * std::sin(kTwoPi * 9.0 * t));
      }
      break;
    }
    case Recipe::Latch:
      for (std::size_t i = 0; i < n; ++i) {
        const double t = time(i);
        // A second, equally loud click at 40% of the clip, for example at 0.1 s in a 0.25 s latch.
        // Before that moment it must be 0, as the exponential would be greater than 1 there.
        const double second = t > r.seconds * 0.4 ? std::exp(-(t - r.seconds * 0.4) * 60.0) : 0.0;
        out[i] =
            (0.5 * noise.next() + 0.5 * std::sin(kTwoPi * r.frequency * t)) * (std::exp(-t * 60.0) + second);
      }
      break;
    case Recipe::Buzz:
      for (std::size_t i = 0; i < n; ++i) {
        const double t = time(i);
        const double envelope = std::min(1.0, t / 0.05) * std::min(1.0, (r.seconds - t) / 0.1);
        out[i] = 0.3 * envelope *
                 (std::sin(kTwoPi * r.frequency * t) + 0.5 * std::sin(kTwoPi * r.frequency * 2.0 * t));
      }
      break;
    case Recipe::Burst:
      for (std::size_t i = 0; i < n; ++i) out[i] = noise.next() * std::exp(-time(i) * 25.0);
      break;
    case Recipe::Music: {
      // A slow evening loop: four bars of soft marimba arpeggios over C, A minor, F and G, which loop
      // seamlessly because every note dies away before the end.
      constexpr std::array<std::array<double, 4>, 4> kChords{{
          {261.63, 329.63, 392.00, 523.25},
          {220.00, 261.63, 329.63, 440.00},
          {174.61, 220.00, 261.63, 349.23},
          {196.00, 246.94, 293.66, 392.00},
      }};
      // With 16 s a bar lasts 4 s and a beat 0.5 s.
      const double bar = r.seconds / 4.0;
      const double beat = bar / 8.0;
      for (std::size_t c = 0; c < kChords.size(); ++c) {
        // The bass note sits an octave below the chord's first note and lasts the whole bar.
        addStruckBar(out, sampleCount(bar * static_cast<double>(c)), kChords[c][0] / 2.0, bar, 0.25);
        for (int b = 0; b < 8; ++b) {
          const double start = bar * static_cast<double>(c) + beat * b;
          const double note = kChords[c][static_cast<std::size_t>(b % 4 == 3 ? 2 : b % 4)];
          // Notes last up to 1.5 s, three beats, so neighbours overlap. Near the end they are
          // shortened to what remains: the one at 15 s gets 1 s.
          addStruckBar(out, sampleCount(start), note, std::min(1.5, r.seconds - start), 0.12);
        }
      }
      break;
    }
  }
}

// Returns the first row with this exact key, or null. The pointer refers to the constant table, so
// it stays valid for the whole run.
const SoundRecipe* findRecipe(std::string_view key) {
  for (const auto& r : kSoundTable)
    if (r.key == key) return &r;
  return nullptr;
}

}  // namespace

// Gives a pitch only for marimba keys. Other keys get nullopt even when their row has a frequency.
std::optional<double> marimbaFrequency(std::string_view key) {
  const SoundRecipe* r = findRecipe(key);
  if (r == nullptr || r->recipe != Recipe::Marimba) return std::nullopt;
  return r->frequency;
}

constexpr SoundRecipe kFallback{"", Recipe::Click, 1000, 0.05};

double synthesisedSeconds(std::string_view key) {
  const SoundRecipe* recipe = findRecipe(key);
  // Goes through sampleCount so that the answer equals the length of the synthesised clip,
  // truncation included, without rendering it.
  return static_cast<double>(sampleCount((recipe ? recipe : &kFallback)->seconds)) / kSynthSampleRate;
}

SynthesisedClip synthesiseSound(std::string_view key) {
  const SoundRecipe* recipe = findRecipe(key);
  if (recipe == nullptr) recipe = &kFallback;
  std::vector<double> mix(sampleCount(recipe->seconds), 0.0);
  render(*recipe, mix);
  // Short ramps at both ends: a clip that starts or stops on a loud sample clicks.
  const std::size_t in = std::min(mix.size(), sampleCount(0.002)),
                    out = std::min(mix.size(), sampleCount(0.006));
  for (std::size_t i = 0; i < in; ++i) mix[i] *= static_cast<double>(i) / static_cast<double>(in);
  for (std::size_t i = 0; i < out; ++i)
    mix[mix.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
  // Measured after the ramps, so the peak belongs to the samples that are really output.
  double peak = 0.0;
  for (double v : mix) peak = std::max(peak, std::abs(v));
  // Brings the loudest sample to 0.85 of full scale, about 27852, which leaves headroom and keeps
  // the 16-bit cast in range. A silent clip gets 0 instead of a division by zero.
  const double scale = peak > 0.0 ? 0.85 / peak : 0.0;
  SynthesisedClip clip;
  clip.sampleRate = kSynthSampleRate;
  clip.samples.reserve(mix.size());
  for (double v : mix) clip.samples.push_back(static_cast<std::int16_t>(std::lround(v * scale * 32767.0)));
  return clip;
}

// Lists the keys in table order; the fallback is not among them.
std::vector<std::string_view> synthesisedKeys() {
  std::vector<std::string_view> keys;
  for (const auto& r : kSoundTable) keys.push_back(r.key);
  return keys;
}

}  // namespace ff
