#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioBackend.h"

namespace ff {

// Names one call of playSE or playBGM. Never reused; 0 is never a sound.
using SoundId = std::uint32_t;
inline constexpr SoundId kNoSound = 0;

// The game's audio: a sound-effect channel and a music channel, each with a base volume. A sound's
// effective volume is its channel's base volume times its volume rate (times its fade, while one
// runs). All timing is read from the clock given at construction; update() must be called once per
// frame. The backend must outlive the manager.
class AudioManager {
 public:
  AudioManager(AudioBackend& backend, std::function<double()> clock);
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;
  // Stops every sound still playing; no completion callback runs.
  ~AudioManager();

  // Plays a sound effect. With no delay it starts at once; otherwise at the first update() at least
  // `delay` seconds later. Effects overlap freely. `onComplete` runs exactly once, from update(), when
  // the clip has played to its end (its length divided by the pitch); never for a stopped or
  // faded-out effect, nor for a looping one. Negative rates and delays count as 0; the pitch is
  // kept at 0.01 or above.
  SoundId playSE(std::string_view key, float volumeRate = 1, float delay = 0, float pitch = 1,
                 bool loop = false, std::function<void()> onComplete = {});
  // Stops any music (playing, waiting for its delay or fading) and plays this track from its
  // beginning; there is never more than one track.
  SoundId playBGM(std::string_view key, float volumeRate = 1, float delay = 0, float pitch = 1,
                  bool loop = true);
  // Stops every sound effect, including those still waiting for their delay.
  void stopAllSE();
  void stopBGM();
  // Fades the music linearly from its present volume to silence over `seconds`, then stops it.
  // A second fade restarts from the present volume; 0 seconds or less stops at once.
  void fadeOutBGM(float seconds);
  // The same for one sound effect; an id that is not a playing effect is ignored.
  void fadeOutSE(SoundId sound, float seconds);

  // Applies to playing and later sounds. Negative values count as 0. Cheap when nothing changes,
  // so it can be called every frame.
  void setBaseVolumes(float music, float effects);
  float musicBaseVolume() const { return musicBase_; }
  float effectsBaseVolume() const { return effectsBase_; }

  // True from the play call until the sound has finished, been stopped or faded out (a sound
  // waiting for its delay counts as playing).
  bool isPlaying(SoundId sound) const;

  // Once per frame: starts delayed sounds that are due, applies fades, and ends sounds that have
  // played to their end, running their completion callbacks. Allocates nothing unless a callback does.
  void update();

 private:
  enum class State { Waiting, Sounding, Ended };

  struct Sound {
    SoundId id = kNoSound;
    AudioChannel channel = AudioChannel::Effects;
    State state = State::Waiting;
    std::string key;
    float volumeRate = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    double startAt = 0.0;  // when it is due (waiting) or when it started (sounding)
    VoiceId voice = kNoVoice;
    double length = 0.0;  // seconds at its pitch
    bool fading = false;
    float fadeFrom = 1.0f;  // gain when the fade started
    double fadeStart = 0.0;
    double fadeSeconds = 0.0;
    float gain = 1.0f;  // fade gain, 1 when not fading
    std::function<void()> onComplete;
  };

  SoundId play(AudioChannel channel, std::string_view key, float volumeRate, float delay, float pitch,
               bool loop, std::function<void()> onComplete);
  void start(Sound& sound, double now);
  void stop(Sound& sound);
  void fadeOut(Sound& sound, float seconds, double now);
  float base(AudioChannel channel) const;
  float effectiveVolume(const Sound& sound) const;
  Sound* find(SoundId sound);
  const Sound* find(SoundId sound) const;

  AudioBackend& backend_;
  std::function<double()> clock_;
  std::vector<Sound> sounds_;  // in play order; ended ones are removed at the end of update()
  float musicBase_ = 1.0f;
  float effectsBase_ = 1.0f;
  SoundId lastId_ = kNoSound;
};

}  // namespace ff
