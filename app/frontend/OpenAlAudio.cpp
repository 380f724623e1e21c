#include "app/frontend/OpenAlAudio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <future>
#include <thread>
#include <vector>

#include "app/frontend/SoundSynth.h"
#include "platform/Diagnostics.h"

namespace ff {

namespace {

// OpenAL Soft and the sound libraries under it print their probing to standard error; the game
// says in one line of its own whether there is sound.
ALCdevice* openQuietly(const char* deviceName) {
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int null = ::open("/dev/null", O_WRONLY);
  if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(deviceName);
  std::fflush(stderr);
  if (saved >= 0) {
    dup2(saved, STDERR_FILENO);
    close(saved);
  }
  if (null >= 0) close(null);
  return device;
}

}  // namespace

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::openDevice(std::string* error,
                                                                   const char* deviceName) {
  ALCdevice* device = openQuietly(deviceName);
  if (device == nullptr) {
    if (error) *error = "no OpenAL sound device";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    if (error) *error = "the OpenAL sound device refused a context";
    return nullptr;
  }
  std::unique_ptr<OpenAlAudioBackend> backend(new OpenAlAudioBackend());
  backend->device_ = device;
  backend->context_ = context;
  return backend;
}

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::open(std::string* error, const char* deviceName) {
  auto backend = openDevice(error, deviceName);
  if (backend) backend->addClips(synthesiseAllSounds());
  return backend;
}

void OpenAlAudioBackend::addClips(const std::vector<std::pair<std::string, SynthesisedClip>>& clips) {
  for (const auto& [key, clip] : clips) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(), static_cast<ALsizei>(clip.samples.size() * 2),
                 clip.sampleRate);
    if (const auto old = clips_.find(key); old != clips_.end()) alDeleteBuffers(1, &old->second.buffer);
    clips_[key] = Clip{buffer, clip.seconds()};
  }
}

std::vector<std::pair<std::string, SynthesisedClip>> synthesiseAllSounds() {
  // Making the clips is most of the start-up time: spread it over the cores.
  const std::vector<std::string_view> keys = synthesisedKeys();
  std::vector<std::pair<std::string, SynthesisedClip>> clips(keys.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < keys.size(); i = next++)
      clips[i] = {std::string(keys[i]), synthesiseSound(keys[i])};
  };
#ifdef __EMSCRIPTEN__
  std::vector<std::thread> workers;  // the browser build has no threads
#else
  std::vector<std::thread> workers(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8) - 1);
#endif
  for (auto& worker : workers) worker = std::thread(work);
  work();
  for (auto& worker : workers) worker.join();
  return clips;
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
  while (!voices_.empty()) freeVoice(voices_.begin()->first);
  for (auto& [key, clip] : clips_) alDeleteBuffers(1, &clip.buffer);
  alcMakeContextCurrent(nullptr);
  if (context_) alcDestroyContext(static_cast<ALCcontext*>(context_));
  if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

VoiceId OpenAlAudioBackend::startVoice(std::string_view key, AudioChannel, float volume, float pitch,
                                       bool loop) {
  const VoiceId voice = ++lastVoice_;
  const auto clip = clips_.find(key);
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) source = 0;
  voices_.emplace(voice, source);
  // A key without a clip still gets a voice: the manager times it like any other, it is just silent.
  if (source != 0 && clip != clips_.end()) {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(clip->second.buffer));
    alSourcef(source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    alSourcef(source, AL_PITCH, std::max(0.01f, pitch));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcePlay(source);
  }
  return voice;
}

void OpenAlAudioBackend::setVoiceVolume(VoiceId voice, float volume) {
  const auto it = voices_.find(voice);
  if (it != voices_.end() && it->second != 0) alSourcef(it->second, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

void OpenAlAudioBackend::stopVoice(VoiceId voice) {
  freeVoice(voice);
}
void OpenAlAudioBackend::releaseVoice(VoiceId voice) {
  freeVoice(voice);
}

void OpenAlAudioBackend::freeVoice(VoiceId voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second != 0) {
    alSourceStop(it->second);
    alSourcei(it->second, AL_BUFFER, 0);
    alDeleteSources(1, &it->second);
  }
  voices_.erase(it);
}

double OpenAlAudioBackend::clipLength(std::string_view key) const {
  const auto it = clips_.find(key);
  return it == clips_.end() ? SilentAudioBackend::kDefaultClipLength : it->second.seconds;
}

float OpenAlAudioBackend::voiceGain(VoiceId voice) const {
  const auto it = voices_.find(voice);
  if (it == voices_.end() || it->second == 0) return -1.0f;
  ALfloat gain = -1.0f;
  alGetSourcef(it->second, AL_GAIN, &gain);
  return gain;
}

std::unique_ptr<SilentAudioBackend> silentDevice() {
  auto silent = std::make_unique<SilentAudioBackend>();
  for (std::string_view key : synthesisedKeys()) silent->setClipLength(key, synthesisedSeconds(key));
  return silent;
}

std::unique_ptr<AudioBackend> openSoundDevice() {
  std::string error;
  if (auto backend = OpenAlAudioBackend::open(&error)) return backend;
  reportProblem(error + "; playing without sound");
  return silentDevice();
}

BackgroundSoundDevice::BackgroundSoundDevice(ClipMaker makeClips) {
  // Opening the device (probing the sound servers) and making the clips both run beside the window.
  auto make = [makeClips = std::move(makeClips)] {
    Made made;
    made.device = OpenAlAudioBackend::openDevice(&made.error);
    if (made.device) made.clips = makeClips();
    return made;
  };
#ifdef __EMSCRIPTEN__
  // The browser build has no threads: both happen here, on the main thread.
  std::promise<Made> made;
  made.set_value(make());
  made_ = made.get_future();
#else
  made_ = std::async(std::launch::async, std::move(make));
#endif
}

BackgroundSoundDevice::~BackgroundSoundDevice() {
  if (made_.valid()) made_.wait();
  voices_.clear();
  device_.reset();  // before the made device, should it never have been taken
}

bool BackgroundSoundDevice::ready() {
  if (!made_.valid()) return true;
  if (made_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  Made made = made_.get();
  if (made.device) {
    made.device->addClips(made.clips);
    openal_ = made.device.get();
    device_ = std::move(made.device);
  } else {
    reportProblem(made.error + "; playing without sound");
    device_ = silentDevice();
  }
  // The voices the game started meanwhile begin now, a few frames late.
  for (auto& [voice, v] : voices_)
    if (v.waiting) {
      v.device = device_->startVoice(v.key, v.channel, v.volume, v.pitch, v.loop);
      v.waiting = false;
    }
  return true;
}

void BackgroundSoundDevice::update() {
  ready();
}

VoiceId BackgroundSoundDevice::startVoice(std::string_view key, AudioChannel channel, float volume,
                                          float pitch, bool loop) {
  Voice v{std::string(key), channel, volume, pitch, loop};
  if (ready())
    v.device = device_->startVoice(key, channel, volume, pitch, loop);
  else
    v.waiting = true;
  voices_.emplace(++lastVoice_, std::move(v));
  return lastVoice_;
}

void BackgroundSoundDevice::setVoiceVolume(VoiceId voice, float volume) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  if (!it->second.waiting) device_->setVoiceVolume(it->second.device, volume);
}

void BackgroundSoundDevice::stopVoice(VoiceId voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (!it->second.waiting) device_->stopVoice(it->second.device);
  voices_.erase(it);
}

void BackgroundSoundDevice::releaseVoice(VoiceId voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (!it->second.waiting) device_->releaseVoice(it->second.device);
  voices_.erase(it);
}

double BackgroundSoundDevice::clipLength(std::string_view key) const {
  if (device_) return device_->clipLength(key);
  // The sound table knows every length without making the clips.
  for (std::string_view known : synthesisedKeys())
    if (known == key) return synthesisedSeconds(key);
  return SilentAudioBackend::kDefaultClipLength;
}

std::unique_ptr<BackgroundSoundDevice> openSoundDeviceInBackground() {
  return std::make_unique<BackgroundSoundDevice>();
}

}  // namespace ff
