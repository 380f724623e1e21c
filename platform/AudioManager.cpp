/*
 * Schedules sounds against the injected clock and tells the backend when to start, change or end
 * each voice. A sound moves from waiting to sounding to ended; without a delay, play() starts it
 * at once, otherwise update() does when it is due. Stopping only marks an entry as ended, and
 * update() erases such entries after its loop, so stop calls made by a completion callback don't
 * shift the entries being walked. A fade works through the gain, which is multiplied with the base
 * volume and the sound's own rate.
 */
#include "platform/AudioManager.h"

#include <stdexcept>
#include <utility>

namespace ff {

namespace {

// Keeps the pitch above zero, since start() divides the clip length by it.
constexpr float kMinPitch = 0.01f;
// Frame-stepped clocks add up sums such as 30 × (1 / 30) that land a hair short of a whole second.
constexpr double kTimeSlack = 1e-9;

// NaN and negative values become 0.
float nonNegative(float v) {
  // A comparison with NaN is false, so NaN takes the 0 branch.
  return v > 0.0f ? v : 0.0f;
}

}  // namespace

AudioManager::AudioManager(AudioBackend& backend, std::function<double()> clock)
    : backend_(backend), clock_(std::move(clock)) {
  if (!clock_) throw std::invalid_argument("AudioManager needs a clock");
  sounds_.reserve(32);
}

AudioManager::~AudioManager() {
  // Only sounding entries own a backend voice; waiting ones have none yet.
  for (Sound& s : sounds_)
    if (s.state == State::Sounding) backend_.stopVoice(s.voice);
}

SoundId AudioManager::playSE(std::string_view key, float volumeRate, float delay, float pitch, bool loop,
                             std::function<void()> onComplete) {
  return play(AudioChannel::Effects, key, volumeRate, delay, pitch, loop, std::move(onComplete));
}

SoundId AudioManager::playBGM(std::string_view key, float volumeRate, float delay, float pitch, bool loop) {
  stopBGM();
  return play(AudioChannel::Music, key, volumeRate, delay, pitch, loop, {});
}

SoundId AudioManager::play(AudioChannel channel, std::string_view key, float volumeRate, float delay,
                           float pitch, bool loop, std::function<void()> onComplete) {
  const double now = clock_();
  Sound& s = sounds_.emplace_back();
  s.id = ++lastId_;
  s.channel = channel;
  s.key = std::string(key);
  s.volumeRate = nonNegative(volumeRate);
  // Written so that a NaN pitch also falls to the minimum.
  s.pitch = pitch >= kMinPitch ? pitch : kMinPitch;
  s.loop = loop;
  s.onComplete = std::move(onComplete);
  const float wait = nonNegative(delay);
  s.startAt = now + wait;
  if (wait == 0.0f) start(s, now);
  return s.id;
}

void AudioManager::start(Sound& s, double now) {
  s.state = State::Sounding;
  s.startAt = now;
  // Playing faster shortens the sound: a 3 s clip at pitch 1.5 lasts 2 s.
  s.length = backend_.clipLength(s.key) / s.pitch;
  s.voice = backend_.startVoice(s.key, s.channel, effectiveVolume(s), s.pitch, s.loop);
}

void AudioManager::stop(Sound& s) {
  if (s.state == State::Sounding) backend_.stopVoice(s.voice);
  s.state = State::Ended;
  // Dropping the callback here keeps a stopped or faded-out sound from ever reporting completion.
  s.onComplete = nullptr;
}

void AudioManager::stopAllSE() {
  for (Sound& s : sounds_)
    if (s.channel == AudioChannel::Effects && s.state != State::Ended) stop(s);
}

void AudioManager::stopBGM() {
  for (Sound& s : sounds_)
    if (s.channel == AudioChannel::Music && s.state != State::Ended) stop(s);
}

void AudioManager::fadeOut(Sound& s, float seconds, double now) {
  // The negated test also sends a NaN duration to the immediate stop.
  if (!(seconds > 0.0f)) {
    stop(s);
    return;
  }
  if (s.fading) {
    // Restart from the volume the running fade has reached by now.
    const double t = (now - s.fadeStart) / s.fadeSeconds;
    // Example: 1 s into a 4 s fade from gain 1, t is 0.25, so the new fade starts at 0.75 rather
    // than jumping back to 1.
    s.gain = t >= 1.0 ? 0.0f : static_cast<float>(s.fadeFrom * (1.0 - t));
  }
  s.fading = true;
  s.fadeFrom = s.gain;
  s.fadeStart = now;
  s.fadeSeconds = seconds;
}

void AudioManager::fadeOutBGM(float seconds) {
  const double now = clock_();
  for (Sound& s : sounds_)
    if (s.channel == AudioChannel::Music && s.state != State::Ended) fadeOut(s, seconds, now);
}

void AudioManager::fadeOutSE(SoundId sound, float seconds) {
  Sound* s = find(sound);
  if (s && s->channel == AudioChannel::Effects && s->state != State::Ended) fadeOut(*s, seconds, clock_());
}

void AudioManager::setBaseVolumes(float music, float effects) {
  music = nonNegative(music);
  effects = nonNegative(effects);
  const bool musicChanged = music != musicBase_;
  const bool effectsChanged = effects != effectsBase_;
  if (!musicChanged && !effectsChanged) return;
  musicBase_ = music;
  effectsBase_ = effects;
  for (const Sound& s : sounds_) {
    // Waiting sounds need no call; they pick up the new base volume in start().
    if (s.state != State::Sounding) continue;
    const bool changed = s.channel == AudioChannel::Music ? musicChanged : effectsChanged;
    if (changed) backend_.setVoiceVolume(s.voice, effectiveVolume(s));
  }
}

bool AudioManager::isPlaying(SoundId sound) const {
  const Sound* s = find(sound);
  return s && s->state != State::Ended;
}

void AudioManager::update() {
  const double now = clock_();
  // Sounds played by completion callbacks during this update are looked at from the next one on.
  const std::size_t count = sounds_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Sound& s = sounds_[i];
    if (s.state == State::Ended) continue;

    // Fades come before the delay check, so they also run on a waiting sound: one whose fade ends
    // first is stopped without being heard, and one that becomes due mid-fade starts at the
    // reduced gain.
    if (s.fading) {
      const double t = (now - s.fadeStart) / s.fadeSeconds;
      if (t + kTimeSlack >= 1.0) {
        if (s.state == State::Sounding) backend_.setVoiceVolume(s.voice, 0.0f);
        stop(s);
        continue;
      }
      s.gain = static_cast<float>(s.fadeFrom * (1.0 - t));
      if (s.state == State::Sounding) backend_.setVoiceVolume(s.voice, effectiveVolume(s));
    }

    if (s.state == State::Waiting) {
      if (now + kTimeSlack < s.startAt) continue;
      // The length counts from this frame's time, not from the due time, so a late start cuts
      // nothing off the clip.
      start(s, now);
    }

    if (!s.loop && now - s.startAt + kTimeSlack >= s.length) {
      backend_.releaseVoice(s.voice);
      // Marked as ended before the callback runs, so isPlaying() is already false there and a stop
      // call skips this sound.
      s.state = State::Ended;
      std::function<void()> done = std::move(s.onComplete);
      s.onComplete = nullptr;
      // The callback may play or stop sounds, which can move sounds_; `s` is not used after this.
      if (done) done();
    }
  }
  std::erase_if(sounds_, [](const Sound& s) { return s.state == State::Ended; });
}

float AudioManager::base(AudioChannel channel) const {
  return channel == AudioChannel::Music ? musicBase_ : effectsBase_;
}

float AudioManager::effectiveVolume(const Sound& s) const {
  return base(s.channel) * s.volumeRate * s.gain;
}

AudioManager::Sound* AudioManager::find(SoundId sound) {
  for (Sound& s : sounds_)
    if (s.id == sound) return &s;
  return nullptr;
}

const AudioManager::Sound* AudioManager::find(SoundId sound) const {
  return const_cast<AudioManager*>(this)->find(sound);
}

}  // namespace ff
