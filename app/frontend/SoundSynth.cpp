#include "app/frontend/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <initializer_list>
#include <numbers>

#include "app/frontend/Loudness.h"
#include "shell/SoundKeys.h"

namespace ff {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRate = kSynthSampleRate;

// A small deterministic noise source, so that every run makes the same clips; each key has its own
// seed, so no two keys share their noise.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  double next() {  // -1 to 1
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
  }
  double unit() { return 0.5 * (next() + 1.0); }  // 0 to 1
  double between(double a, double b) { return a + (b - a) * unit(); }

 private:
  std::uint32_t state_;
};

// A second-order filter section (low-pass, high-pass or band-pass) whose corner may move.
class Filter {
 public:
  enum Kind { LowPass, HighPass, BandPass };
  Filter(Kind kind, double hertz, double q = std::numbers::sqrt2 / 2) : kind_(kind) { tune(hertz, q); }
  void tune(double hertz, double q) {
    const double w = kTwoPi * std::clamp(hertz, 20.0, kRate * 0.45) / kRate;
    const double alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    switch (kind_) {
      case LowPass:
        b0_ = (1 - c) / 2 / a0, b1_ = (1 - c) / a0, b2_ = b0_;
        break;
      case HighPass:
        b0_ = (1 + c) / 2 / a0, b1_ = -(1 + c) / a0, b2_ = b0_;
        break;
      case BandPass:
        b0_ = alpha / a0, b1_ = 0, b2_ = -alpha / a0;
        break;
    }
    a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
  }
  double operator()(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
  }

 private:
  Kind kind_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One resonance of a struck thing: its frequency as a ratio to a base, its level and its own decay
// (seconds to fall by 60 dB).
struct Mode {
  double ratio, level, decay;
};

// A clip being drawn. Times are in seconds from the start of the clip; every part rises from
// silence over an attack of its own and dies away, so nothing starts or stops in one sample.
class Sketch {
 public:
  Sketch(double seconds, std::uint32_t seed)
      : out_(static_cast<std::size_t>(seconds * kRate), 0.0), noise_(seed) {}

  Noise& noise() { return noise_; }
  std::vector<double>& samples() { return out_; }

  // A struck resonance: a sine at `hertz` rising over `attack` and falling 60 dB over `decay`.
  void ring(double at, double hertz, double level, double decay, double attack = 0.0015) {
    if (hertz <= 20 || hertz >= kRate * 0.45) return;
    const double r = std::exp(-6.907755 / (decay * kRate));
    const std::complex<double> step = std::polar(r, kTwoPi * hertz / kRate);
    std::complex<double> z(1.0, 0.0);
    const std::size_t start = index(at), rise = std::max<std::size_t>(1, index(attack));
    for (std::size_t i = start, k = 0; i < out_.size(); ++i, ++k) {
      const double envelope =
          k < rise ? 0.5 - 0.5 * std::cos(std::numbers::pi * double(k) / double(rise)) : 1.0;
      out_[i] += level * envelope * z.imag();
      z *= step;
      if ((k & 255) == 0 && std::abs(z) < 1e-5) break;
    }
  }

  // A struck body: its modes from a base frequency.
  void strike(double at, double base, std::initializer_list<Mode> modes, double level,
              double attack = 0.0015) {
    for (const Mode& m : modes) ring(at, base * m.ratio, level * m.level, m.decay, attack);
  }

  // Noise between `low` and `high` hertz: rises over `attack`, holds for `hold`, falls 60 dB over
  // `decay`. `grain` (0 to 1) breaks it into grains of about `grainSeconds` with their own levels, as
  // paper and cloth sound; `sparse` makes most grains faint (crackle).
  void hiss(double at, double low, double high, double level, double attack, double hold, double decay,
            double grain = 0.0, double grainSeconds = 0.004, bool sparse = false) {
    Filter hp(Filter::HighPass, low), lp(Filter::LowPass, high), lp2(Filter::LowPass, high);
    const double gain = level * std::sqrt(kRate / 2 / std::max(50.0, high - low));
    const std::size_t start = index(at), rise = std::max<std::size_t>(1, index(attack)), flat = index(hold);
    const double r = std::exp(-6.907755 / (decay * kRate));
    double envelope = 1.0, grainLevel = 1.0, grainTarget = 1.0;
    std::size_t nextGrain = 0;
    const double smooth = 1.0 - std::exp(-1.0 / (0.0006 * kRate));
    for (std::size_t i = start, k = 0; i < out_.size(); ++i, ++k) {
      double e = 1.0;
      if (k < rise)
        e = 0.5 - 0.5 * std::cos(std::numbers::pi * double(k) / double(rise));
      else if (k >= rise + flat)
        e = (envelope *= r);
      if (grain > 0 && k >= nextGrain) {
        const double u = noise_.unit();
        grainTarget = 1.0 - grain * (sparse ? 1.0 - u * u * u * u : u);
        nextGrain = k + std::max<std::size_t>(1, index(grainSeconds * noise_.between(0.5, 1.5)));
      }
      grainLevel += smooth * (grainTarget - grainLevel);
      out_[i] += gain * e * grainLevel * lp2(lp(hp(noise_.next())));
      if (envelope < 1e-4) break;
    }
  }

  // Noise through a band-pass whose centre glides from `from` to `to` hertz, swelling and fading
  // over `seconds` (a swish, a whoosh, a pour).
  void swish(double at, double seconds, double from, double to, double q, double level) {
    Filter band(Filter::BandPass, from, q), lp(Filter::LowPass, std::max(from, to) * 2);
    const std::size_t start = index(at), n = index(seconds);
    for (std::size_t k = 0; k < n && start + k < out_.size(); ++k) {
      const double x = double(k) / double(n);
      if ((k & 31) == 0) band.tune(from * std::pow(to / from, x), q);
      out_[start + k] += level * 3.0 * std::pow(std::sin(std::numbers::pi * x), 2) * lp(band(noise_.next()));
    }
  }

  // A bubble in liquid: a sine whose pitch rises as it rings (the bubble shrinks as it surfaces).
  void bubble(double at, double hertz, double level, double decay, double rise) {
    const std::size_t start = index(at), attack = index(0.001);
    double phase = 0.0, envelope = 1.0;
    const double r = std::exp(-6.907755 / (decay * kRate));
    for (std::size_t i = start, k = 0; i < out_.size() && envelope > 1e-4; ++i, ++k) {
      const double t = double(k) / kRate;
      phase += kTwoPi * hertz * (1.0 + rise * t / decay) / kRate;
      const double a = k < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * double(k) / double(attack)) : 1.0;
      out_[i] += level * a * envelope * std::sin(phase);
      envelope *= r;
    }
  }

  // A held tone gliding from `from` to `to` hertz with some harmonics, rising over `attack` and
  // fading over its last quarter (a beep, a hum).
  void tone(double at, double seconds, double from, double to, double level,
            std::initializer_list<double> harmonics, double attack = 0.005) {
    const std::size_t start = index(at), n = index(seconds), rise = std::max<std::size_t>(1, index(attack));
    double phase = 0.0;
    for (std::size_t k = 0; k < n && start + k < out_.size(); ++k) {
      const double x = double(k) / double(n);
      phase += kTwoPi * from * std::pow(to / from, x) / kRate;
      double v = std::sin(phase), h = 2.0;
      for (double level2 : harmonics) v += level2 * std::sin(h++ * phase);
      const double in = k < rise ? 0.5 - 0.5 * std::cos(std::numbers::pi * double(k) / double(rise)) : 1.0;
      const double out = x > 0.75 ? 0.5 + 0.5 * std::cos(std::numbers::pi * (x - 0.75) / 0.25) : 1.0;
      out_[start + k] += level * in * out * v;
    }
  }

  // Friction: a train of tiny impacts at a rate gliding from `from` to `to` a second, each ringing
  // the given resonances briefly (a hinge's creak, a chair leg's chatter).
  void creak(double at, double seconds, double from, double to, std::initializer_list<double> resonances,
             double level) {
    for (double t = 0; t < seconds;) {
      const double x = t / seconds, swell = std::sin(std::numbers::pi * x);
      for (double f : resonances) ring(at + t, f * noise_.between(0.98, 1.02), level * swell, 0.012, 0.0004);
      t += 1.0 / (from + (to - from) * x) * noise_.between(0.9, 1.1);
    }
  }

 private:
  static std::size_t index(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * kRate);
  }
  std::vector<double> out_;
  Noise noise_;
};

using Recipe = void (*)(Sketch&);

struct SoundRecipe {
  std::string_view key;
  double seconds;
  Recipe draw;
  double pitch = 0;  // the marimba keys' fundamental
};

void marimba(Sketch& s, double hertz) {
  // The mallet's felt: a soft thump of noise under the bar's modes.
  s.hiss(0, 300, 2500, 0.08, 0.0008, 0.0, 0.012);
  // A marimba bar is cut so that its second mode is two octaves up, its third about three octaves and
  // a major third; the fundamental carries the pitch.
  s.strike(0, hertz, {{1.0, 1.0, 1.1}, {3.99, 0.3, 0.3}, {9.9, 0.08, 0.08}}, 0.8, 0.002);
}

// Bell-like notes for the jingles: harmonic, bright, each dying in its own time.
void chime(Sketch& s, double at, double hertz, double level, double decay) {
  s.strike(at, hertz,
           {{1.0, 1.0, decay}, {2.0, 0.35, decay * 0.5}, {3.0, 0.12, decay * 0.3}, {4.2, 0.06, 0.15}}, level,
           0.003);
}

// A glockenspiel bar: the inharmonic partials of a free bar.
void glock(Sketch& s, double at, double hertz, double level, double decay) {
  s.strike(at, hertz, {{1.0, 1.0, decay}, {2.76, 0.3, decay * 0.35}, {5.4, 0.1, decay * 0.15}}, level, 0.001);
}

constexpr double kSemitone = 1.0594630943592953;
double note(int semitonesFromA4) {
  return 440.0 * std::pow(kSemitone, semitonesFromA4);
}

// One row per key, in the order of the key list. The comments say what each should sound like.
const std::array<SoundRecipe, 56> kSoundTable{{
    // A balloon pops: a sharp broadband crack, a rubbery thump and flaps of the skin.
    {sound::balloon_bursting1, 0.45,
     [](Sketch& s) {
       s.hiss(0, 300, 6000, 1.0, 0.0006, 0.004, 0.08);
       s.ring(0, 170, 0.25, 0.1, 0.001);
       for (double t : {0.05, 0.09, 0.14, 0.2}) s.hiss(t, 800, 5000, 0.2, 0.001, 0.0, 0.04);
     }},
    // A can drops through a vending machine's chute: thin aluminium rings three times, then rolls.
    {sound::can_from_a_machine, 0.9,
     [](Sketch& s) {
       const std::initializer_list<Mode> can{
           {1, 1, 0.25}, {2.32, 0.6, 0.2}, {3.91, 0.4, 0.12}, {5.13, 0.25, 0.08}};
       s.strike(0.0, 620, can, 0.6);
       s.strike(0.17, 640, can, 0.45);
       s.strike(0.31, 610, can, 0.3);
       s.hiss(0.33, 1000, 4000, 0.05, 0.05, 0.25, 0.2, 0.8, 0.015);
     }},
    // A car door: the latch lets go, the heavy door swings with a soft hinge swish.
    {sound::car_door_O1, 0.8,
     [](Sketch& s) {
       s.hiss(0, 2000, 6000, 0.2, 0.001, 0.002, 0.02);
       s.strike(0.015, 160, {{1, 0.6, 0.12}, {1.94, 0.8, 0.1}, {3.25, 0.6, 0.08}, {5.5, 0.4, 0.05}}, 0.5,
                0.003);
       s.swish(0.1, 0.5, 500, 1800, 1.2, 0.1);
     }},
    // A sliding wooden classroom door: the rollers rumble along the rail, then it knocks home.
    {sound::ClassroomDoor, 1.1,
     [](Sketch& s) {
       s.hiss(0, 250, 1500, 0.2, 0.15, 0.5, 0.15, 0.7, 0.03);
       s.creak(0.05, 0.75, 18, 22, {420, 900}, 0.05);
       s.strike(0.82, 220, {{1, 0.5, 0.08}, {2.64, 0.8, 0.06}, {5.2, 0.5, 0.04}}, 0.7, 0.002);
     }},
    // A puzzle is solved: three bright chimes climb a major chord, the last one rings.
    {sound::clear, 1.3,
     [](Sketch& s) {
       chime(s, 0.0, note(7), 0.35, 0.5);    // E5
       chime(s, 0.09, note(10), 0.35, 0.5);  // G5
       chime(s, 0.18, note(15), 0.45, 1.0);  // C6
       glock(s, 0.18, note(22), 0.12, 0.6);  // G6 sparkle
     }},
    // A dry tick.
    {sound::Click, 0.07,
     [](Sketch& s) {
       s.hiss(0, 2000, 8000, 0.4, 0.0003, 0.0, 0.01);
       s.ring(0, 3200, 0.3, 0.02, 0.0004);
     }},
    // A clock ticks and tocks.
    {sound::Clock, 1.0,
     [](Sketch& s) {
       s.strike(0.0, 2600, {{1, 0.5, 0.06}, {1.62, 0.4, 0.05}, {2.4, 0.2, 0.03}}, 0.5, 0.0006);
       s.strike(0.5, 1900, {{1, 0.5, 0.07}, {1.55, 0.4, 0.05}, {2.3, 0.2, 0.03}}, 0.5, 0.0006);
       s.ring(0.0, 740, 0.15, 0.3);  // the case's spring
       s.ring(0.5, 700, 0.15, 0.3);
     }},
    // A tower clock's bell: hum, prime, minor third, fifth and nominal, each with its own decay.
    {sound::ClockTowerCut, 2.6,
     [](Sketch& s) {
       s.hiss(0, 500, 4000, 0.15, 0.0005, 0.0, 0.02);  // the hammer
       s.strike(0, 370,
                {{0.5, 0.25, 2.5},
                 {1.0, 0.5, 2.2},
                 {1.19, 0.45, 1.6},
                 {1.5, 0.25, 1.1},
                 {2.0, 0.6, 1.3},
                 {2.51, 0.2, 0.7},
                 {2.66, 0.15, 0.6},
                 {3.01, 0.12, 0.5},
                 {4.06, 0.06, 0.35}},
                0.45, 0.002);
     }},
    // A coin: a bright ping at the slot, a short roll and a clunk inside.
    {sound::coin_into_a_machine, 0.75,
     [](Sketch& s) {
       s.strike(0, 2100, {{1, 1, 0.25}, {2.3, 0.5, 0.2}, {3.8, 0.3, 0.12}}, 0.35, 0.0008);
       for (double t : {0.12, 0.19, 0.24, 0.28})
         s.strike(t, 2900, {{1, 1, 0.03}, {1.7, 0.5, 0.02}}, 0.12, 0.0005);
       s.strike(0.42, 900, {{1, 0.6, 0.12}, {1.56, 0.6, 0.1}, {2.56, 0.4, 0.08}}, 0.45, 0.001);
     }},
    // Scissors cut twice: the blades click, the paper crunches.
    {sound::cutting_a_paper, 0.65,
     [](Sketch& s) {
       for (double t : {0.0, 0.3}) {
         s.hiss(t, 1500, 8000, 0.35, 0.01, 0.12, 0.05, 0.8, 0.003);
         s.strike(t + 0.14, 3500, {{1, 1, 0.03}, {1.5, 0.6, 0.02}}, 0.2, 0.0005);
       }
     }},
    // A knife draws through paper in one long grainy tear.
    {sound::CuttingPaper, 0.55,
     [](Sketch& s) {
       s.hiss(0, 800, 6000, 0.35, 0.08, 0.3, 0.08, 0.9, 0.0025, true);
       s.hiss(0, 2500, 9000, 0.12, 0.1, 0.25, 0.1, 0.6, 0.006);
     }},
    // A deadbolt: a metal clack and the heavier bolt behind it.
    {sound::door_lock_01, 0.35,
     [](Sketch& s) {
       s.strike(0, 1800, {{1, 1, 0.05}, {1.6, 0.7, 0.04}, {2.3, 0.4, 0.03}}, 0.35, 0.0005);
       s.strike(0.11, 1200, {{1, 1, 0.07}, {1.45, 0.7, 0.05}, {2.6, 0.4, 0.03}}, 0.45, 0.0008);
       s.hiss(0.11, 1000, 6000, 0.15, 0.0005, 0.0, 0.015);
     }},
    // A key turns: the wards ratchet, then the lock clunks open.
    {sound::door_lock_03Cut, 0.4,
     [](Sketch& s) {
       for (double t : {0.0, 0.04, 0.08, 0.12})
         s.strike(t, 2600, {{1, 1, 0.02}, {1.8, 0.5, 0.015}}, 0.15, 0.0004);
       s.strike(0.2, 700, {{1, 0.7, 0.09}, {2.36, 0.8, 0.06}, {3.7, 0.4, 0.04}}, 0.55, 0.001);
       s.hiss(0.2, 800, 5000, 0.15, 0.0005, 0.0, 0.02);
     }},
    // An electronic key's short beep.
    {sound::EButton, 0.15,
     [](Sketch& s) {
       s.tone(0, 0.09, 1568, 1568, 0.4, {0.2, 0.1}, 0.003);
     }},
    // An electronic two-tone "pon".
    {sound::EButtonPon, 0.55,
     [](Sketch& s) {
       s.strike(0, note(15), {{1, 1, 0.35}, {3, 0.15, 0.15}}, 0.4, 0.003);    // C6
       s.strike(0.11, note(19), {{1, 1, 0.45}, {3, 0.15, 0.2}}, 0.4, 0.003);  // E6
     }},
    // Elevator doors slide shut under a motor's whine and meet on their rubber edges.
    {sound::Elevator_doors_closing_03, 2.0,
     [](Sketch& s) {
       s.tone(0.05, 1.6, 230, 250, 0.05, {0.6, 0.5, 0.4, 0.3}, 0.1);
       s.hiss(0.05, 300, 2000, 0.15, 0.3, 0.9, 0.25, 0.5, 0.04);
       s.strike(1.62, 180, {{1, 0.3, 0.12}, {2.33, 0.8, 0.1}, {4.9, 0.6, 0.06}, {7.2, 0.3, 0.04}}, 0.5,
                0.004);
       s.hiss(1.62, 400, 3000, 0.12, 0.002, 0.0, 0.05);
     }},
    // A metal gun falls: heavy metal clatters three times, bouncing.
    {sound::FallGun, 0.75,
     [](Sketch& s) {
       const std::initializer_list<Mode> gun{
           {1, 1, 0.2}, {2.76, 0.7, 0.12}, {5.4, 0.5, 0.08}, {8.9, 0.25, 0.05}};
       s.strike(0, 420, gun, 0.55);
       s.strike(0.11, 440, gun, 0.35);
       s.strike(0.19, 410, gun, 0.2);
       s.hiss(0, 600, 5000, 0.2, 0.0005, 0.0, 0.03);
     }},
    // An item goes into the bag: a quick sparkling run on glockenspiel bars.
    {sound::GetItem, 0.85,
     [](Sketch& s) {
       glock(s, 0.0, note(12), 0.35, 0.35);   // A5
       glock(s, 0.06, note(16), 0.35, 0.35);  // C#6
       glock(s, 0.12, note(19), 0.35, 0.35);  // E6
       glock(s, 0.18, note(24), 0.4, 0.6);    // A6
     }},
    // The end of the game: a melody rising to a full C major chord that rings out.
    {sound::img11GameClear, 3.0,
     [](Sketch& s) {
       const std::array<std::pair<double, int>, 6> run{
           {{0.0, -2}, {0.14, 3}, {0.28, 7}, {0.42, 10}, {0.56, 8}, {0.7, 12}}};
       for (const auto& [t, n] : run) chime(s, t, note(n), 0.3, 0.5);
       for (int n : {3, 7, 10, 15}) chime(s, 0.98, note(n), 0.22, 2.0);  // C5 E5 G5 C6
       glock(s, 0.98, note(27), 0.08, 1.2);                              // C7 shimmer
     }},
    // A card slides into a slot and clicks into place.
    {sound::Insert, 0.3,
     [](Sketch& s) {
       s.swish(0, 0.14, 1200, 4000, 1.5, 0.2);
       s.strike(0.14, 2400, {{1, 1, 0.03}, {1.7, 0.6, 0.02}}, 0.35, 0.0005);
     }},
    // An iron box's lid: the hinge creaks, then the heavy lid settles with a ring.
    {sound::iron_box_O_Cut, 0.9,
     [](Sketch& s) {
       s.creak(0, 0.45, 60, 140, {900, 1700}, 0.12);
       s.strike(0.48, 310,
                {{1, 0.5, 0.3}, {1.47, 0.8, 0.25}, {2.09, 0.6, 0.2}, {2.56, 0.5, 0.15}, {3.12, 0.4, 0.1}},
                0.5, 0.002);
     }},
    // A chair's legs scrape the floor and it knocks down.
    {sound::Isu1, 0.5,
     [](Sketch& s) {
       s.creak(0, 0.28, 35, 45, {650, 1400, 2300}, 0.1);
       s.hiss(0, 400, 2500, 0.08, 0.04, 0.18, 0.08, 0.6, 0.02);
       s.strike(0.32, 260, {{1, 0.4, 0.07}, {2.65, 0.8, 0.05}, {5.1, 0.5, 0.03}}, 0.6, 0.002);
     }},
    // A light "decided" blip, up a fourth.
    {sound::Kettei8, 0.35,
     [](Sketch& s) {
       s.tone(0, 0.07, note(16), note(16), 0.35, {0.3}, 0.003);     // C#6
       s.tone(0.07, 0.16, note(21), note(21), 0.35, {0.3}, 0.003);  // F#6
     }},
    // A bulb turns in its socket: glass squeaks on metal in short chirps, with grit.
    {sound::Light_bulb_unscrew_01Cut, 0.65,
     [](Sketch& s) {
       for (double t = 0.0; t < 0.5; t += 0.07)
         s.tone(t, 0.035, 2500 + 2000 * t, 3200 + 2000 * t, 0.12, {0.2}, 0.004);
       s.hiss(0, 2000, 7000, 0.06, 0.02, 0.4, 0.1, 0.7, 0.008);
     }},
    // A steel locker door: the latch, then the thin sheet rings and rattles.
    {sound::LockerOpen2, 0.85,
     [](Sketch& s) {
       s.strike(0, 1500, {{1, 1, 0.04}, {1.9, 0.5, 0.03}}, 0.3, 0.0005);
       s.strike(0.05, 380,
                {{1, 0.5, 0.4},
                 {1.34, 0.8, 0.3},
                 {1.93, 0.6, 0.25},
                 {2.61, 0.5, 0.2},
                 {3.3, 0.4, 0.15},
                 {4.1, 0.3, 0.1}},
                0.35, 0.002);
       s.strike(0.16, 390, {{1.34, 0.5, 0.2}, {2.61, 0.4, 0.15}, {4.1, 0.3, 0.1}}, 0.2, 0.002);
       s.swish(0.05, 0.5, 700, 2000, 1.5, 0.05);
     }},
    {sound::MarimbaC4, 1.2, [](Sketch& s) { marimba(s, 261.6255653005986); }, 261.6255653005986},
    {sound::MarimbaD4, 1.2, [](Sketch& s) { marimba(s, 293.6647679174076); }, 293.6647679174076},
    {sound::MarimbaE4, 1.2, [](Sketch& s) { marimba(s, 329.6275569128699); }, 329.6275569128699},
    {sound::MarimbaF4, 1.2, [](Sketch& s) { marimba(s, 349.2282314330039); }, 349.2282314330039},
    {sound::MarimbaG4, 1.2, [](Sketch& s) { marimba(s, 391.99543598174927); }, 391.99543598174927},
    // A heavy iron weight plate hits the floor, rings low and bounces once.
    {sound::Metal_Weight_Plate_Dropped, 1.4,
     [](Sketch& s) {
       const std::initializer_list<Mode> plate{{1, 0.4, 0.8},   {1.6, 0.7, 0.6}, {2.3, 0.8, 0.5},
                                               {3.1, 0.6, 0.4}, {4.2, 0.4, 0.3}, {5.5, 0.3, 0.25}};
       s.hiss(0, 200, 4000, 0.35, 0.0008, 0.0, 0.04);
       s.strike(0, 260, plate, 0.45, 0.0015);
       s.strike(0.22, 265, plate, 0.2, 0.0015);
     }},
    // A microwave runs: mains hum with its harmonics, the fan, and the bell when it is done.
    {sound::Microwave, 2.2,
     [](Sketch& s) {
       s.tone(0, 1.8, 120, 120, 0.06, {1.0, 0.8, 0.7, 0.5, 0.3}, 0.05);
       s.hiss(0, 300, 3000, 0.06, 0.08, 1.3, 0.3, 0.2, 0.05);
       s.strike(1.75, 2093, {{1, 1, 0.45}, {2.4, 0.4, 0.25}, {4.1, 0.2, 0.12}}, 0.35, 0.001);
     }},
    // The microwave's door shuts: a plastic thunk and its latch.
    {sound::MicrowaveClose, 0.4,
     [](Sketch& s) {
       s.strike(0, 300, {{1, 0.4, 0.1}, {2.4, 0.8, 0.08}, {4.83, 0.6, 0.05}}, 0.6, 0.002);
       s.strike(0.04, 2600, {{1, 1, 0.025}, {1.6, 0.5, 0.02}}, 0.25, 0.0005);
     }},
    // The door release: a latch click and the spring's short boing.
    {sound::MicrowaveOpen, 0.4,
     [](Sketch& s) {
       s.strike(0, 2200, {{1, 1, 0.02}, {1.7, 0.6, 0.015}}, 0.3, 0.0005);
       s.tone(0.01, 0.2, 560, 500, 0.2, {0.3, 0.2}, 0.003);
     }},
    // The door swings open and bumps its stop.
    {sound::MicrowaveOpen2, 0.5,
     [](Sketch& s) {
       s.swish(0, 0.22, 600, 3000, 1.3, 0.15);
       s.strike(0.24, 350, {{1, 0.5, 0.05}, {2.34, 0.8, 0.04}, {4.1, 0.4, 0.03}}, 0.45, 0.002);
     }},
    // Mud squelches: a wet, low rush broken by thick bubbles.
    {sound::mud, 0.7,
     [](Sketch& s) {
       s.hiss(0, 300, 1400, 0.2, 0.03, 0.25, 0.15, 0.8, 0.02);
       for (double t : {0.03, 0.11, 0.17, 0.26, 0.34, 0.41})
         s.bubble(t, s.noise().between(380, 700), 0.15, 0.05, 1.2);
     }},
    // A cardboard box opens: the flaps rub apart and flop down.
    {sound::OpenBox, 0.6,
     [](Sketch& s) {
       s.hiss(0, 300, 2500, 0.18, 0.06, 0.2, 0.06, 0.75, 0.012);
       s.strike(0.33, 240, {{1, 0.3, 0.06}, {2.33, 0.8, 0.05}, {4.6, 0.5, 0.03}}, 0.5, 0.004);
       s.hiss(0.33, 500, 3000, 0.1, 0.003, 0.0, 0.04);
     }},
    // An empty gun: the hammer's dry double click.
    {sound::OutOfAmmo, 0.2,
     [](Sketch& s) {
       for (double t : {0.0, 0.05}) {
         s.strike(t, 2600, {{1, 1, 0.03}, {1.58, 0.8, 0.025}, {2.35, 0.5, 0.015}}, 0.3, 0.0005);
         s.hiss(t, 2000, 8000, 0.15, 0.0003, 0.0, 0.008);
       }
     }},
    // A page turns: one airy swish of paper.
    {sound::Page2Cut, 0.5,
     [](Sketch& s) {
       s.swish(0, 0.38, 1500, 4500, 0.9, 0.25);
       s.hiss(0.25, 1000, 7000, 0.1, 0.01, 0.03, 0.06, 0.7, 0.004);
     }},
    // A button on the screen: a short soft pop.
    {sound::PButton, 0.08,
     [](Sketch& s) {
       s.tone(0, 0.06, 1300, 850, 0.4, {0.25}, 0.0015);
       s.hiss(0, 1500, 6000, 0.06, 0.0003, 0.0, 0.006);
     }},
    // Tape peels away: a dense crackle over a sticky stretch.
    {sound::PeelOff, 0.7,
     [](Sketch& s) {
       s.hiss(0, 2000, 8000, 0.35, 0.05, 0.45, 0.08, 1.0, 0.002, true);
       s.hiss(0, 500, 1500, 0.08, 0.1, 0.35, 0.1);
     }},
    // A cloth polishes glass: three rubs back and forth, squeaking.
    {sound::polishing1, 1.0,
     [](Sketch& s) {
       for (double t : {0.0, 0.32, 0.64}) {
         s.swish(t, 0.3, 600, 2400, 1.0, 0.12);
         s.tone(t + 0.1, 0.12, 1250, 1500, 0.04, {0.3}, 0.01);
       }
     }},
    // A round "pon": a hollow wooden tone that drops a little.
    {sound::Pon, 0.3,
     [](Sketch& s) {
       s.tone(0, 0.22, 700, 620, 0.4, {0.3, 0.1}, 0.002);
       s.ring(0, 1750, 0.08, 0.05);
     }},
    // Liquid is poured into a glass: a running stream, bubbles, and the pitch rising as it fills.
    {sound::Pouring_liquid_into_glass_02, 1.8,
     [](Sketch& s) {
       s.hiss(0, 500, 3500, 0.06, 0.1, 1.3, 0.2, 0.4, 0.03);
       for (double t = 0.05; t < 1.5; t += s.noise().between(0.02, 0.06))
         s.bubble(t, 500 + 900 * t / 1.5 + s.noise().between(-80, 80), 0.12 * s.noise().between(0.4, 1.0),
                  0.03, 1.5);
       s.tone(0.05, 1.5, 800, 1400, 0.02, {0.2}, 0.1);
     }},
    // A small thing put down: a light tap of plastic on wood.
    {sound::Put, 0.25,
     [](Sketch& s) {
       s.strike(0, 420, {{1, 0.4, 0.07}, {2.33, 0.8, 0.06}, {4.17, 0.5, 0.04}}, 0.6, 0.001);
       s.hiss(0, 1000, 6000, 0.1, 0.0004, 0.0, 0.008);
     }},
    // A wooden block set down: a knock and its little bounce.
    {sound::PutBlock, 0.3,
     [](Sketch& s) {
       const std::initializer_list<Mode> block{{1, 0.6, 0.06}, {2.38, 0.8, 0.05}, {4.25, 0.5, 0.03}};
       s.strike(0, 520, block, 0.55, 0.001);
       s.strike(0.035, 525, block, 0.2, 0.001);
     }},
    // A book laid flat: the cover slaps and the pages puff.
    {sound::putting_a_book4, 0.35,
     [](Sketch& s) {
       s.hiss(0, 300, 3000, 0.35, 0.001, 0.005, 0.04);
       s.strike(0, 180, {{1, 0.3, 0.05}, {2.5, 0.6, 0.04}, {5.0, 0.4, 0.03}}, 0.45, 0.002);
       s.hiss(0.02, 1500, 6000, 0.08, 0.01, 0.04, 0.06, 0.6, 0.005);
     }},
    // A cardboard box set down: a hollow thump.
    {sound::putting_a_box, 0.4,
     [](Sketch& s) {
       s.strike(0, 210, {{1, 0.4, 0.14}, {2.24, 0.8, 0.11}, {3.95, 0.5, 0.07}, {6.4, 0.3, 0.04}}, 0.55,
                0.003);
       s.hiss(0, 400, 2000, 0.15, 0.002, 0.005, 0.03);
     }},
    // A CD case laid down: a plastic clack, twice.
    {sound::putting_a_CD_case1, 0.3,
     [](Sketch& s) {
       const std::initializer_list<Mode> plastic{{1, 1, 0.06}, {1.63, 0.7, 0.045}, {2.47, 0.4, 0.03}};
       s.strike(0, 1900, plastic, 0.35, 0.0005);
       s.strike(0.022, 1950, plastic, 0.2, 0.0005);
     }},
    // Something set down or opening: a soft wooden thud (higher when a tap is refused).
    {sound::putting1, 0.3,
     [](Sketch& s) {
       s.strike(0, 330, {{1, 0.4, 0.08}, {2.3, 0.8, 0.06}, {4.27, 0.5, 0.04}}, 0.6, 0.0015);
       s.hiss(0, 700, 4000, 0.1, 0.0005, 0.0, 0.012);
     }},
    // A dustbin's lid comes off: it scrapes on the rim, then rings.
    {sound::Remove_Lid_from_Metal_Garbage_Can, 1.0,
     [](Sketch& s) {
       s.hiss(0, 1000, 5000, 0.12, 0.02, 0.15, 0.05, 0.6, 0.01);
       s.creak(0, 0.2, 80, 110, {1300, 2700}, 0.06);
       s.strike(0.2, 540,
                {{1, 0.5, 0.6},
                 {1.59, 0.7, 0.5},
                 {2.14, 0.6, 0.4},
                 {2.3, 0.4, 0.35},
                 {2.65, 0.4, 0.3},
                 {3.16, 0.3, 0.25},
                 {3.5, 0.2, 0.2}},
                0.35, 0.002);
     }},
    // A rice cooker's lid snaps shut: a plastic thump, a spring and the catch.
    {sound::SuihankiClose, 0.45,
     [](Sketch& s) {
       s.strike(0, 250, {{1, 0.4, 0.07}, {2.44, 0.8, 0.05}, {4.92, 0.5, 0.04}}, 0.55, 0.002);
       s.ring(0.02, 880, 0.1, 0.12);
       s.strike(0.08, 2800, {{1, 1, 0.02}, {1.5, 0.5, 0.015}}, 0.3, 0.0004);
     }},
    // A whoosh.
    {sound::Swipe, 0.3, [](Sketch& s) { s.swish(0, 0.28, 800, 3500, 1.2, 0.35); }},
    // A dial lock turns one notch: a ratchet's three ticks.
    {sound::turning_a_lock1, 0.25,
     [](Sketch& s) {
       for (double t : {0.0, 0.04, 0.08}) s.strike(t, 3300, {{1, 1, 0.02}, {1.55, 0.6, 0.015}}, 0.3, 0.0004);
     }},
    // A heavier dial: two ticks and a detent's thunk.
    {sound::turning_a_lock2, 0.25,
     [](Sketch& s) {
       for (double t : {0.0, 0.05}) s.strike(t, 2200, {{1, 1, 0.025}, {1.68, 0.6, 0.02}}, 0.3, 0.0004);
       s.strike(0.09, 780, {{1, 0.6, 0.05}, {2.1, 0.6, 0.04}}, 0.35, 0.001);
     }},
    // Knocks on wood.
    {sound::wood, 0.35,
     [](Sketch& s) {
       const std::initializer_list<Mode> knock{{1, 0.6, 0.08}, {2.6, 0.8, 0.06}, {4.1, 0.4, 0.04}};
       s.strike(0, 380, knock, 0.55, 0.0012);
       s.strike(0.14, 375, knock, 0.45, 0.0012);
     }},
}};

// Returns the first row with this exact key, or null. The pointer refers to the constant table, so
// it stays valid for the whole run.
const SoundRecipe* findRecipe(std::string_view key) {
  for (const auto& r : kSoundTable)
    if (r.key == key) return &r;
  return nullptr;
}

std::uint32_t seedOf(std::string_view key) {
  std::uint32_t h = 2166136261u;
  for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

void unknownKey(Sketch& s) {
  s.ring(0, 1000, 0.3, 0.03, 0.0005);
}

constexpr double kUnknownSeconds = 0.05;
constexpr double kMaxLimiting = 2.5;  // the most a transient is held down, as a factor (8 dB)

// Holds the peaks of a clip under `ceiling`, by at most `deepest` times: the gain needed is taken
// at its lowest within a millisecond either side and averaged over the same span (so it ramps down
// before a peak, never in a step), then recovers over 40 ms.
void limit(std::vector<double>& mix, double ceiling, double deepest) {
  const std::size_t span = static_cast<std::size_t>(0.001 * kRate), n = mix.size();
  std::vector<double> need(n), lowest(n);
  for (std::size_t i = 0; i < n; ++i)
    need[i] = std::max(1.0 / deepest, std::min(1.0, ceiling / std::max(1e-9, std::abs(mix[i]))));
  for (std::size_t i = 0; i < n; ++i) {
    double m = 1.0;
    for (std::size_t j = i > span ? i - span : 0; j < std::min(n, i + span + 1); ++j)
      m = std::min(m, need[j]);
    lowest[i] = m;
  }
  const double release = 1.0 - std::exp(-1.0 / (0.04 * kRate));
  double gain = 1.0;
  for (std::size_t i = 0; i < n; ++i) {
    double sum = 0;
    for (std::size_t k = 0; k < 2 * span + 1; ++k) {
      const std::size_t j = i + k;  // lowest[i + k - span], 1 outside the clip
      sum += j >= span && j - span < n ? lowest[j - span] : 1.0;
    }
    gain = std::min(sum / double(2 * span + 1), gain + release * (1.0 - gain));
    mix[i] *= gain;
  }
}

}  // namespace

std::optional<double> marimbaFrequency(std::string_view key) {
  const SoundRecipe* r = findRecipe(key);
  if (r == nullptr || r->pitch == 0) return std::nullopt;
  return r->pitch;
}

double synthesisedSeconds(std::string_view key) {
  const SoundRecipe* recipe = findRecipe(key);
  const double seconds = recipe ? recipe->seconds : kUnknownSeconds;
  return static_cast<double>(static_cast<std::size_t>(seconds * kRate)) / kRate;
}

SynthesisedClip synthesiseSound(std::string_view key) {
  const SoundRecipe* recipe = findRecipe(key);
  Sketch sketch(recipe ? recipe->seconds : kUnknownSeconds, seedOf(key));
  (recipe ? recipe->draw : unknownKey)(sketch);
  std::vector<double>& mix = sketch.samples();
  // The last 10 ms fade out, so whatever still rings ends in silence.
  const std::size_t tail = std::min(mix.size(), static_cast<std::size_t>(0.01 * kRate));
  for (std::size_t i = 0; i < tail; ++i)
    mix[mix.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(tail));
  // Set to the bank's loudness; a sharp transient that would then peak over the ceiling is held
  // under it by a smooth limiter (1 ms ahead, 40 ms release), at most kMaxLimiting deep; past that
  // the clip is left quieter.
  double scale = 1.0;
  for (int pass = 0; pass < 3; ++pass) {
    const std::vector<float> asFloat(mix.begin(), mix.end());
    const double loudness = integratedLoudness(asFloat, kSynthSampleRate);
    if (loudness <= -150) break;
    scale = std::pow(10.0, (kEffectLoudness - loudness) / 20);
    for (double& v : mix) v *= scale;
    limit(mix, kEffectPeakCeiling, pass < 2 ? kMaxLimiting : 1.0);
  }
  double peak = 0.0;
  for (double v : mix) peak = std::max(peak, std::abs(v));
  scale = peak > kEffectPeakCeiling ? kEffectPeakCeiling / peak : 1.0;
  SynthesisedClip clip;
  clip.sampleRate = kSynthSampleRate;
  clip.samples.reserve(mix.size());
  for (double v : mix)
    clip.samples.push_back(
        static_cast<std::int16_t>(std::clamp(std::lround(v * scale * 32767.0), -32767L, 32767L)));
  return clip;
}

// Lists the keys in table order; the fallback is not among them.
std::vector<std::string_view> synthesisedKeys() {
  std::vector<std::string_view> keys;
  for (const auto& r : kSoundTable) keys.push_back(r.key);
  return keys;
}

}  // namespace ff
