#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

// The two mixing channels of the game: one music track and any number of sound effects.
enum class AudioChannel { Music, Effects };

// A voice is one playing instance of a clip on the sound device. 0 is never a voice.
using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

// What a sound device does for the audio manager. The manager owns all timing (delays, fades, the
// end of a clip); the device only plays what it is told.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts the clip named by `key` from its beginning. `volume` is the effective volume (channel base
  // times volume rate times any fade); it may be above 1, which a device plays at full volume.
  // `pitch` is a playback-speed factor (1 = normal, always > 0). Returns a new voice, never kNoVoice.
  virtual VoiceId startVoice(std::string_view key, AudioChannel channel, float volume, float pitch,
                             bool loop) = 0;
  virtual void setVoiceVolume(VoiceId voice, float volume) = 0;
  // Cuts the voice off before its end.
  virtual void stopVoice(VoiceId voice) = 0;
  // The voice has played to its end; the device may free it.
  virtual void releaseVoice(VoiceId voice) = 0;
  // The clip's length in seconds at normal pitch.
  virtual double clipLength(std::string_view key) const = 0;
};

// A device that plays nothing. Clip lengths come from a table: 1 s unless set per key.
class SilentAudioBackend : public AudioBackend {
 public:
  static constexpr double kDefaultClipLength = 1.0;

  VoiceId startVoice(std::string_view key, AudioChannel channel, float volume, float pitch,
                     bool loop) override;
  void setVoiceVolume(VoiceId voice, float volume) override;
  void stopVoice(VoiceId voice) override;
  void releaseVoice(VoiceId voice) override;
  double clipLength(std::string_view key) const override;

  void setClipLength(std::string_view key, double seconds);
  void setDefaultClipLength(double seconds) { defaultClipLength_ = seconds; }

 protected:
  VoiceId nextVoice() { return ++lastVoice_; }

 private:
  std::map<std::string, double, std::less<>> clipLengths_;
  double defaultClipLength_ = kDefaultClipLength;
  VoiceId lastVoice_ = kNoVoice;
};

// One sound as the recording device heard it.
struct RecordedSound {
  enum class End { Playing, Finished, Stopped };

  VoiceId voice = kNoVoice;
  std::string key;
  AudioChannel channel = AudioChannel::Effects;
  double startTime = 0.0;
  float startVolume = 0.0f;  // effective volume when it started
  float volume = 0.0f;       // latest effective volume (base changes and fades update it)
  float pitch = 1.0f;
  bool loop = false;
  End end = End::Playing;
  double endTime = 0.0;  // when it finished or was stopped

  bool playing() const { return end == End::Playing; }
  bool finished() const { return end == End::Finished; }
  bool stopped() const { return end == End::Stopped; }
};

// A silent device for tests that keeps a record of every sound it was asked to play, in start order.
class RecordingAudioBackend : public SilentAudioBackend {
 public:
  explicit RecordingAudioBackend(std::function<double()> clock);

  VoiceId startVoice(std::string_view key, AudioChannel channel, float volume, float pitch,
                     bool loop) override;
  void setVoiceVolume(VoiceId voice, float volume) override;
  void stopVoice(VoiceId voice) override;
  void releaseVoice(VoiceId voice) override;

  const std::vector<RecordedSound>& sounds() const { return sounds_; }
  // The record of a voice; nullptr for a voice this device never started (or forgot in clear()).
  const RecordedSound* voice(VoiceId voice) const;
  // The most recently started sound with this key; nullptr when there is none.
  const RecordedSound* last(std::string_view key) const;
  std::size_t count(std::string_view key) const;
  std::size_t playingCount(AudioChannel channel) const;
  // Forgets the record (voices still playing are forgotten too).
  void clear();

 private:
  RecordedSound* find(VoiceId voice);
  void end(VoiceId voice, RecordedSound::End how);

  std::function<double()> clock_;
  std::vector<RecordedSound> sounds_;
  VoiceId firstVoice_ = kNoVoice + 1;  // the voice of sounds_[0]; voices are numbered in order
};

}  // namespace ff
