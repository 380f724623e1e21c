#pragma once

#include <algorithm>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/frontend/SoundSynth.h"
#include "platform/AudioBackend.h"

namespace ff {

// The sound device on OpenAL Soft: one buffer per synthesised clip, one source per voice. The audio
// manager owns all timing; this only starts, adjusts and stops sources.
class OpenAlAudioBackend final : public AudioBackend {
 public:
  // Opens the default device (or the named one) and makes every clip of the sound table. nullptr,
  // with `error` set, when there is no device.
  static std::unique_ptr<OpenAlAudioBackend> open(std::string* error, const char* deviceName = nullptr);
  // The device alone, without clips (see addClips).
  static std::unique_ptr<OpenAlAudioBackend> openDevice(std::string* error, const char* deviceName = nullptr);
  // Uploads clips; a key already there is replaced.
  void addClips(const std::vector<std::pair<std::string, SynthesisedClip>>& clips);
  ~OpenAlAudioBackend() override;

  VoiceId startVoice(std::string_view key, AudioChannel channel, float volume, float pitch,
                     bool loop) override;
  void setVoiceVolume(VoiceId voice, float volume) override;
  void stopVoice(VoiceId voice) override;
  void releaseVoice(VoiceId voice) override;
  double clipLength(std::string_view key) const override;

  std::size_t liveVoiceCount() const { return voices_.size(); }
  std::size_t clipCount() const { return clips_.size(); }
  // The source's gain as OpenAL holds it, or -1 for an unknown voice.
  float voiceGain(VoiceId voice) const;

 private:
  struct Clip {
    unsigned buffer = 0;
    double seconds = 0.0;
  };
  OpenAlAudioBackend() = default;
  void freeVoice(VoiceId voice);

  void* device_ = nullptr;
  void* context_ = nullptr;
  std::map<std::string, Clip, std::less<>> clips_;
  std::map<VoiceId, unsigned> voices_;  // voice -> source
  VoiceId lastVoice_ = kNoVoice;
};

// A device that plays nothing but times every clip as long as its sound would be, so that the game
// runs the same without sound hardware.
std::unique_ptr<SilentAudioBackend> silentDevice();

// The OpenAL device, or, when there is none, the silent device after one line saying so.
std::unique_ptr<AudioBackend> openSoundDevice();
// Every clip of the sound table, made on all cores.
std::vector<std::pair<std::string, SynthesisedClip>> synthesiseAllSounds();

// The sound device opened and its clips made on other threads while the window starts. Nothing waits
// for them: clip lengths come from the sound table, and a voice started before they are ready waits
// and begins when they are (checked on every call and by update()). Without a device the game plays
// silently, saying so once.
class BackgroundSoundDevice final : public AudioBackend {
 public:
  using ClipMaker = std::function<std::vector<std::pair<std::string, SynthesisedClip>>()>;
  explicit BackgroundSoundDevice(ClipMaker makeClips = synthesiseAllSounds);
  ~BackgroundSoundDevice() override;
  BackgroundSoundDevice(const BackgroundSoundDevice&) = delete;
  BackgroundSoundDevice& operator=(const BackgroundSoundDevice&) = delete;

  // Once a frame: starts the waiting voices when the clips are ready.
  void update();
  bool clipsReady() { return ready(); }
  // The OpenAL device once ready, or nullptr (not ready, or playing silently).
  const OpenAlAudioBackend* device() const { return openal_; }
  std::size_t waitingVoiceCount() const {
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const auto& v) { return v.second.waiting; }));
  }

  VoiceId startVoice(std::string_view key, AudioChannel channel, float volume, float pitch,
                     bool loop) override;
  void setVoiceVolume(VoiceId voice, float volume) override;
  void stopVoice(VoiceId voice) override;
  void releaseVoice(VoiceId voice) override;
  double clipLength(std::string_view key) const override;

 private:
  struct Voice {
    std::string key;
    AudioChannel channel;
    float volume, pitch;
    bool loop;
    bool waiting = false;
    VoiceId device = kNoVoice;
  };
  bool ready();
  struct Made {
    std::unique_ptr<OpenAlAudioBackend> device;
    std::string error;
    std::vector<std::pair<std::string, SynthesisedClip>> clips;
  };
  std::unique_ptr<AudioBackend> device_;  // once ready
  OpenAlAudioBackend* openal_ = nullptr;
  std::future<Made> made_;
  std::map<VoiceId, Voice> voices_;
  VoiceId lastVoice_ = kNoVoice;
};
std::unique_ptr<BackgroundSoundDevice> openSoundDeviceInBackground();

}  // namespace ff
