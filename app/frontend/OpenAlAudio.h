#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/frontend/MixHeadroom.h"
#include "app/frontend/MusicStream.h"
#include "app/frontend/SoundSynth.h"
#include "platform/AudioBackend.h"

namespace ff {

// The sound device on OpenAL Soft, all on the game's thread: an effect's clip is made the first
// time it plays (a few milliseconds) and kept in a buffer; the music is decoded from its Ogg file a
// quarter second at a time as it plays, topped up by update(). Every source's gain is the one asked
// for times the headroom scale (MixHeadroom), so the output never reaches full scale. The audio
// manager owns all timing; this only starts, adjusts and stops sources.
class OpenAlAudioBackend final : public AudioBackend {
 public:
  // Opens the default device (or the named one); nothing is made or decoded yet. nullptr, with
  // `error` set, when there is no device. `soundDirectory` holds the music files.
  static std::unique_ptr<OpenAlAudioBackend> open(std::string* error, const char* deviceName = nullptr,
                                                  std::string soundDirectory = defaultSoundDirectory());
  // Uploads clips ahead of their first use; a key already there is replaced.
  void addClips(const std::vector<std::pair<std::string, SynthesisedClip>>& clips);
  ~OpenAlAudioBackend() override;

  VoiceId startVoice(std::string_view key, AudioChannel channel, float volume, float pitch,
                     bool loop) override;
  void setVoiceVolume(VoiceId voice, float volume) override;
  void stopVoice(VoiceId voice) override;
  void releaseVoice(VoiceId voice) override;
  double clipLength(std::string_view key) const override;

  // Once a frame: tops up the music streams, works the headroom out again as the voices move on, and
  // starts the voices that waited for the others to be turned down.
  void update();

  std::size_t liveVoiceCount() const { return voices_.size(); }
  std::size_t clipCount() const { return clips_.size(); }
  // The source's gain as OpenAL holds it, or -1 for an unknown voice.
  float voiceGain(VoiceId voice) const;
  // The factor the headroom puts on every gain now (1 when everything fits).
  double headroomScale() const { return headroom_.scale(); }

 private:
  struct Clip {
    unsigned buffer = 0;
    double seconds = 0.0;
    int sampleRate = kSynthSampleRate;
    std::vector<float> blockPeaks;  // the highest |sample| in each block of the headroom's 10 ms
  };
  struct Stream {
    std::unique_ptr<MusicStream> music;
    std::vector<unsigned> buffers;
    bool ended = false;
  };
  struct Voice {
    unsigned source = 0;
    const Clip* clip = nullptr;      // for an effect
    std::unique_ptr<Stream> stream;  // for music
    float gain = 0.0f;               // as asked, 0 to 1
    float pitch = 1.0f;
    bool loop = false;
    bool pending = false;  // to start at the next update (see startVoice)
  };
  OpenAlAudioBackend() = default;
  const Clip* clipFor(std::string_view key);
  const MusicFile* musicFor(std::string_view key) const;
  void uploadClip(const std::string& key, const SynthesisedClip& clip);
  void fillStream(Voice& voice, bool loop);
  MixHeadroom::Voice headroomOf(const Voice& voice) const;
  void applyHeadroom();
  void freeVoice(VoiceId voice);

  void* device_ = nullptr;
  void* context_ = nullptr;
  std::string soundDirectory_;
  std::map<std::string, Clip, std::less<>> clips_;
  // Music files by key, read on first use; nullptr when the file could not be read (said once).
  mutable std::map<std::string, std::shared_ptr<const MusicFile>, std::less<>> music_;
  std::map<VoiceId, Voice> voices_;
  MixHeadroom headroom_;
  double appliedScale_ = 1.0;  // the headroom's scale on the gains now
  VoiceId lastVoice_ = kNoVoice;
  void (*deferUpdates_)() = nullptr;  // OpenAL Soft's batched updates, where it has them
  void (*processUpdates_)() = nullptr;
};

// A device that plays nothing but times every clip as long as its sound would be, so that the game
// runs the same without sound hardware. `soundDirectory` holds the music files.
std::unique_ptr<SilentAudioBackend> silentDevice(const std::string& soundDirectory = defaultSoundDirectory());

// The OpenAL device, or, when there is none, the silent device after one line saying so.
std::unique_ptr<AudioBackend> openSoundDevice(const std::string& soundDirectory = defaultSoundDirectory());

// The window's sound: the device is opened on the frame after the first one is shown (probing the
// sound servers takes a while, and the first frame should not wait for it), on the game's thread.
// Voices the game starts before then (the title's music) begin when it opens. Clip lengths are known
// from the start. Without a device the game plays silently, saying so once.
class DeferredSoundDevice final : public AudioBackend {
 public:
  using Opener = std::function<std::unique_ptr<AudioBackend>()>;
  explicit DeferredSoundDevice(Opener open = [] { return openSoundDevice(); });
  // With the clip lengths learnt already (silentDevice, made on the start-up thread).
  DeferredSoundDevice(
      std::unique_ptr<SilentAudioBackend> lengths, Opener open = [] { return openSoundDevice(); });
  ~DeferredSoundDevice() override;
  DeferredSoundDevice(const DeferredSoundDevice&) = delete;
  DeferredSoundDevice& operator=(const DeferredSoundDevice&) = delete;

  // Once a frame, before it is drawn: the second call opens the device; every call after tops up
  // its music.
  void update();
  // Opens the device now (if it is not open), starting the waiting voices.
  void openNow();
  bool isOpen() const { return device_ != nullptr; }
  // The OpenAL device once open, or nullptr (not yet, or playing silently).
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
  Opener open_;
  int updates_ = 0;
  std::unique_ptr<AudioBackend> device_;  // once open
  OpenAlAudioBackend* openal_ = nullptr;
  std::unique_ptr<SilentAudioBackend> lengths_;  // clip lengths until the device opens
  std::map<VoiceId, Voice> voices_;
  VoiceId lastVoice_ = kNoVoice;
};
std::unique_ptr<DeferredSoundDevice> openSoundDeviceAfterFirstFrame(
    std::unique_ptr<SilentAudioBackend> lengths, std::string soundDirectory = defaultSoundDirectory());

}  // namespace ff
