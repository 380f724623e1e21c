/*
 * Plays sounds through OpenAL while keeping the sum of all voices under a ceiling. A voice is a
 * source fed by a streamed track or by a whole clip; starting one or changing a volume measures
 * what every voice has ahead and rescales all the gains. The backend depends on regular calls to
 * update, which refills the streams, measures again and starts voices held back for a gain change.
 * DeferredSoundDevice sits in front of it, answering lengths from a silent backend and holding
 * voices until its second update opens the real device.
 */
#include "app/frontend/OpenAlAudio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/frontend/SoundSynth.h"
#include "platform/Diagnostics.h"
#include "shell/SoundKeys.h"

namespace ff {

namespace {

constexpr std::size_t kPeakBlock = 441;      // 10 ms at the effects' rate
constexpr std::size_t kStreamBuffers = 4;    // queued at once per music voice
constexpr std::size_t kStreamFrames = 8192;  // per buffer: a quarter second at 32 kHz

// OpenAL Soft and the sound libraries under it print their probing to standard error; the game
// says in one line of its own whether there is sound.
ALCdevice* openQuietly(const char* deviceName) {
  // Text already buffered belongs on the real standard error, so it goes out before the switch;
  // the second flush sends what was printed during the opening to /dev/null before the stream is
  // put back.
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

// What the game changes in one call (a new voice and every gain the headroom moves with it) reaches
// the mixer at once, not over two of its updates with the old voices still loud for one of them.
// (The calls are looked up by name, so the browser's OpenAL, which has no extension header, builds too.)
class UpdateBatch {
 public:
  using Call = void (*)();
  // With either call missing the batch does nothing, so updates are not deferred without a way to
  // release them.
  UpdateBatch(Call defer, Call process) : process_(defer ? process : nullptr) {
    if (process_) defer();
  }
  // Releasing at the end of the scope covers early returns too. Only changes made after the batch
  // is declared are held together.
  ~UpdateBatch() {
    if (process_) process_();
  }
  UpdateBatch(const UpdateBatch&) = delete;
  UpdateBatch& operator=(const UpdateBatch&) = delete;

 private:
  Call process_;
};

bool isSynthesised(std::string_view key) {
  const auto keys = synthesisedKeys();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

// Gives null and a message on failure, after closing whatever had been opened by then.
std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::open(std::string* error, const char* deviceName,
                                                             std::string soundDirectory) {
  ALCdevice* device = openQuietly(deviceName);
  if (device == nullptr) {
    if (error) *error = "no OpenAL sound device";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
    // The context can exist and still fail to become current, so it is destroyed before its device
    // is closed.
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    if (error) *error = "the OpenAL sound device refused a context";
    return nullptr;
  }
  std::unique_ptr<OpenAlAudioBackend> backend(new OpenAlAudioBackend());
  backend->device_ = device;
  backend->context_ = context;
  backend->soundDirectory_ = std::move(soundDirectory);
  if (alIsExtensionPresent("AL_SOFT_deferred_updates")) {
    backend->deferUpdates_ = reinterpret_cast<void (*)()>(alGetProcAddress("alDeferUpdatesSOFT"));
    backend->processUpdates_ = reinterpret_cast<void (*)()>(alGetProcAddress("alProcessUpdatesSOFT"));
  }
  return backend;
}

void OpenAlAudioBackend::uploadClip(const std::string& key, const SynthesisedClip& clip) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // OpenAL takes the size in bytes, two per sample, and copies the data, so the clip may go
  // afterwards. The block peaks are worked out now because the samples are not kept.
  alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(), static_cast<ALsizei>(clip.samples.size() * 2),
               clip.sampleRate);
  Clip made{buffer, clip.seconds(), clip.sampleRate, MixHeadroom::blockPeaksOf(clip.samples, kPeakBlock)};
  if (const auto old = clips_.find(key); old != clips_.end()) {
    // A voice still playing the old buffer keeps it; replacing a clip is only for set-up.
    alDeleteBuffers(1, &old->second.buffer);
    old->second = std::move(made);
  } else {
    clips_.emplace(key, std::move(made));
  }
}

void OpenAlAudioBackend::addClips(const std::vector<std::pair<std::string, SynthesisedClip>>& clips) {
  for (const auto& [key, clip] : clips) uploadClip(key, clip);
}

// Clips handed in through addClips come before synthesised ones of the same key. Voices hold on to
// the returned pointer while they play, so a clip has to stay at its address in the map.
const OpenAlAudioBackend::Clip* OpenAlAudioBackend::clipFor(std::string_view key) {
  if (const auto it = clips_.find(key); it != clips_.end()) return &it->second;
  if (!isSynthesised(key)) return nullptr;
  uploadClip(std::string(key), synthesiseSound(key));  // on first use, a few milliseconds
  return &clips_.find(key)->second;
}

// A file that fails is remembered as null, so it is reported once and not tried again at each
// start. A key that names no music is not stored.
const MusicFile* OpenAlAudioBackend::musicFor(std::string_view key) const {
  if (const auto it = music_.find(key); it != music_.end()) return it->second.get();
  const std::string path = musicFilePath(key, soundDirectory_);
  if (path.empty()) return nullptr;
  auto file = std::make_shared<MusicFile>();
  if (auto error = loadMusicFile(path, *file)) {
    reportProblem(*error + "; playing without music");
    file.reset();
  }
  return music_.emplace(std::string(key), std::move(file)).first->second.get();
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
  while (!voices_.empty()) freeVoice(voices_.begin()->first);
  // The voices go first, because OpenAL refuses to delete a buffer that a source still uses; the
  // context and the device go last.
  for (auto& [key, clip] : clips_) alDeleteBuffers(1, &clip.buffer);
  alcMakeContextCurrent(nullptr);
  if (context_) alcDestroyContext(static_cast<ALCcontext*>(context_));
  if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

// The first call creates the buffers and queues up to 4 * 8192 = 32768 frames, about a second at
// 32 kHz. Later calls refill the buffers that have been played. If the game goes without an update
// for longer than the queue lasts, the music breaks off until the next one.
void OpenAlAudioBackend::fillStream(Voice& voice, bool loop) {
  Stream& stream = *voice.stream;
  const int channels = stream.music->channels();
  std::vector<std::int16_t> samples(kStreamFrames * static_cast<std::size_t>(channels));
  auto fill = [&](ALuint buffer) {
    const std::size_t frames = stream.music->read(samples.data(), kStreamFrames, loop);
    // Nothing left to decode: the buffer stays out of the queue and the voice counts as ended.
    if (frames == 0) {
      stream.ended = true;
      return false;
    }
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(frames * static_cast<std::size_t>(channels) * 2),
                 stream.music->sampleRate());
    alSourceQueueBuffers(voice.source, 1, &buffer);
    return true;
  };
  if (stream.buffers.empty()) {
    stream.buffers.resize(kStreamBuffers);
    alGenBuffers(static_cast<ALsizei>(kStreamBuffers), stream.buffers.data());
    // A short track may leave some buffers unused; they remain in the list and are deleted with
    // the voice.
    for (ALuint buffer : stream.buffers)
      if (!fill(buffer)) break;
    return;
  }
  ALint processed = 0;
  alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
  // After the end no more buffers are taken back, and those still queued play out.
  while (processed-- > 0 && !stream.ended) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(voice.source, 1, &buffer);
    fill(buffer);
  }
  // A long frame can drain the queue: the source stops, and starts again from what is queued.
  ALint state = 0, queued = 0;
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
  // An ended track still has its played buffers queued, so playing it again would repeat them. A
  // source that was never started is in its initial state, not stopped, so a voice held back by
  // startVoice is not set off here.
  if (state == AL_STOPPED && queued > 0 && !stream.ended) alSourcePlay(voice.source);
}

// Returns a new id even if OpenAL has no source to give. Such a voice has source 0, and the other
// methods leave its source alone.
VoiceId OpenAlAudioBackend::startVoice(std::string_view key, AudioChannel, float volume, float pitch,
                                       bool loop) {
  const VoiceId id = ++lastVoice_;
  const UpdateBatch batch(deferUpdates_, processUpdates_);
  Voice voice;
  voice.gain = std::clamp(volume, 0.0f, 1.0f);
  voice.loop = loop;
  // OpenAL accepts only a pitch above zero.
  voice.pitch = std::max(0.01f, pitch);
  alGenSources(1, &voice.source);
  if (alGetError() != AL_NO_ERROR) voice.source = 0;
  // A key without a clip still gets a voice: the manager times it like any other, it is just silent.
  bool audible = false;
  if (voice.source != 0) {
    alSourcef(voice.source, AL_PITCH, voice.pitch);
    // Placed relative to the listener and left at the default position, a mono sound plays at the
    // listener's own place, without distance or direction.
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    if (musicFor(key) != nullptr) {
      voice.stream = std::make_unique<Stream>();
      // Each voice gets its own decoder, so two voices of one track keep separate places over the
      // same bytes.
      voice.stream->music = std::make_unique<MusicStream>(music_.find(key)->second);
      alSourcei(voice.source, AL_LOOPING, AL_FALSE);  // the stream loops itself
      fillStream(voice, loop);
      audible = true;
    } else if (const Clip* clip = clipFor(key)) {
      voice.clip = clip;
      alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(clip->buffer));
      alSourcei(voice.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
      audible = true;
    }
  }
  // Read before applyHeadroom replaces it. With one clip playing at gain 1 and a peak of 0.7 the
  // scale is 1; a second one whose peak falls in the same moment makes the worst case 1.4 and the
  // scale 0.8 / 1.4, about 0.57, so the new voice waits.
  const double before = appliedScale_;
  Voice& added = voices_.emplace(id, std::move(voice)).first->second;
  applyHeadroom();  // every gain set before the new voice sounds
  // When it turns the others down, it waits for the next update: the mixer eases a gain change in
  // over a few milliseconds, and a loud attack in those would land on the old, higher gains.
  if (audible && appliedScale_ < before - 1e-9)
    added.pending = true;
  else if (audible)
    alSourcePlay(added.source);
  return id;
}

// Says what a voice can still add to the mix: a constant peak for music and loops, the blocks
// ahead for a clip played once, and nothing for a silent or finished voice.
MixHeadroom::Voice OpenAlAudioBackend::headroomOf(const Voice& voice) const {
  MixHeadroom::Voice v;
  v.gain = voice.gain;
  if (voice.stream) {
    // A stream's coming samples are not decoded yet, so the ceiling for music stands in for them
    // all along.
    v.steadyPeak = kMusicPeakCeiling;
    return v;
  }
  if (voice.clip == nullptr || voice.source == 0) return v;  // silent
  const std::vector<float>& peaks = voice.clip->blockPeaks;
  ALint state = 0, offset = 0;
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  // A voice not yet started is in the initial state and goes on, so its whole clip counts from
  // offset 0, even while it is held back.
  if (state == AL_STOPPED) return v;
  if (voice.loop) {
    // A loop comes round to its loudest block again and again. The list has at least one block,
    // even for an empty clip.
    v.steadyPeak = *std::max_element(peaks.begin(), peaks.end());
    return v;
  }
  alGetSourcei(voice.source, AL_SAMPLE_OFFSET, &offset);
  v.blockPeaks = &peaks;
  // Sample 2205 is at block 5. At 44100 Hz and pitch 1 the voice passes 100 blocks a second, at
  // pitch 2 it passes 200.
  v.block = static_cast<double>(offset) / static_cast<double>(kPeakBlock);
  v.blocksPerSecond =
      voice.clip->sampleRate * static_cast<double>(voice.pitch) / static_cast<double>(kPeakBlock);
  return v;
}

// All voices are entered before the scale is taken, since it depends on their sum. The gains are
// worked out from the volume as asked, not from the last result, so repeated calls do not wear
// them down.
void OpenAlAudioBackend::applyHeadroom() {
  for (const auto& [id, voice] : voices_) headroom_.set(id, headroomOf(voice));
  const double scale = headroom_.scale();
  appliedScale_ = scale;
  for (const auto& [id, voice] : voices_)
    if (voice.source != 0) alSourcef(voice.source, AL_GAIN, static_cast<ALfloat>(voice.gain * scale));
}

// The headroom is measured before the held-back voices start, so they begin at gains that already
// count them. By then the others were turned down in an earlier update, and the mixer has had time
// to ease them down.
void OpenAlAudioBackend::update() {
  const UpdateBatch batch(deferUpdates_, processUpdates_);
  for (auto& [id, voice] : voices_)
    if (voice.stream && voice.source != 0) fillStream(voice, voice.loop);
  applyHeadroom();
  for (auto& [id, voice] : voices_)
    if (voice.pending) {
      alSourcePlay(voice.source);
      voice.pending = false;
    }
}

void OpenAlAudioBackend::setVoiceVolume(VoiceId voice, float volume) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  const UpdateBatch batch(deferUpdates_, processUpdates_);
  it->second.gain = std::clamp(volume, 0.0f, 1.0f);
  applyHeadroom();
}

void OpenAlAudioBackend::stopVoice(VoiceId voice) {
  freeVoice(voice);
}
void OpenAlAudioBackend::releaseVoice(VoiceId voice) {
  freeVoice(voice);
}

// An id that is unknown or already freed is ignored, so a voice may be stopped and then released.
void OpenAlAudioBackend::freeVoice(VoiceId id) {
  const auto it = voices_.find(id);
  if (it == voices_.end()) return;
  const UpdateBatch batch(deferUpdates_, processUpdates_);
  Voice& voice = it->second;
  if (voice.source != 0) {
    // The order is fixed: a source lets go of its buffers only when it is not playing, and a
    // stream's buffers can be deleted only once they are detached.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);  // unqueues a stream's buffers too
    alDeleteSources(1, &voice.source);
  }
  if (voice.stream && !voice.stream->buffers.empty())
    alDeleteBuffers(static_cast<ALsizei>(voice.stream->buffers.size()), voice.stream->buffers.data());
  voices_.erase(it);
  // What is left may play louder again, but from the next update on: the mixer fades the stopped
  // voice out over a few milliseconds, and the others rising meanwhile could pass the ceiling.
  headroom_.remove(id);
}

// Synthesises nothing: a built-in sound's length comes from synthesisedSeconds. A music key may
// load its file here. An unknown key gets the default length, so its silent voice can still be
// timed.
double OpenAlAudioBackend::clipLength(std::string_view key) const {
  if (const auto it = clips_.find(key); it != clips_.end()) return it->second.seconds;
  if (isSynthesised(key)) return synthesisedSeconds(key);
  if (const MusicFile* music = musicFor(key)) return music->seconds;
  return SilentAudioBackend::kDefaultClipLength;
}

// Reads back the gain as the source has it, with the headroom's scale in it: a volume of 1 at a
// scale of 0.8 gives 0.8. A voice without a source gives -1, which no real gain can be.
float OpenAlAudioBackend::voiceGain(VoiceId voice) const {
  const auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.source == 0) return -1.0f;
  ALfloat gain = -1.0f;
  alGetSourcef(it->second.source, AL_GAIN, &gain);
  return gain;
}

// Gives the silent backend the real lengths, so that sounds last as long as they would if heard.
std::unique_ptr<SilentAudioBackend> silentDevice(const std::string& soundDirectory) {
  auto silent = std::make_unique<SilentAudioBackend>();
  for (std::string_view key : synthesisedKeys()) silent->setClipLength(key, synthesisedSeconds(key));
  MusicFile music;
  // The loader returns a message on failure, so an empty result means success. If the track is
  // missing, its length is simply not set and nothing is reported.
  if (!loadMusicFile(musicFilePath(sound::Good_Evening_Sunset_Edit, soundDirectory), music))
    silent->setClipLength(sound::Good_Evening_Sunset_Edit, music.seconds);
  return silent;
}

std::unique_ptr<AudioBackend> openSoundDevice(const std::string& soundDirectory) {
  std::string error;
  if (auto backend = OpenAlAudioBackend::open(&error, nullptr, soundDirectory)) return backend;
  reportProblem(error + "; playing without sound");
  return silentDevice(soundDirectory);
}

DeferredSoundDevice::DeferredSoundDevice(Opener open)
    : DeferredSoundDevice(silentDevice(), std::move(open)) {}

DeferredSoundDevice::DeferredSoundDevice(std::unique_ptr<SilentAudioBackend> lengths, Opener open)
    : open_(std::move(open)), lengths_(std::move(lengths)) {}

DeferredSoundDevice::~DeferredSoundDevice() {
  voices_.clear();
  // Closing the device also frees the voices still playing on it; openal_ points at the same
  // object and owns nothing.
  device_.reset();
}

// Does nothing once a device is there, so a voice is not started twice.
void DeferredSoundDevice::openNow() {
  if (device_) return;
  device_ = open_();
  // Null when the opening fell back to the silent backend, which update then passes over.
  openal_ = dynamic_cast<OpenAlAudioBackend*>(device_.get());
  // The voices the game started meanwhile begin now, a frame late.
  for (auto& [voice, v] : voices_)
    if (v.waiting) {
      // A waiting voice starts from its beginning and at the latest volume, which setVoiceVolume
      // stored. One stopped in the meantime has left the map and is not heard at all.
      v.device = device_->startVoice(v.key, v.channel, v.volume, v.pitch, v.loop);
      v.waiting = false;
    }
}

void DeferredSoundDevice::update() {
  // The first update only counts; the second opens the device. The counter then rests at 2.
  if (updates_ < 2 && ++updates_ == 2) openNow();
  if (openal_) openal_->update();
}

// The ids given out here are this class's own and stay the same when the device opens; each voice
// keeps the device's id beside it.
VoiceId DeferredSoundDevice::startVoice(std::string_view key, AudioChannel channel, float volume, float pitch,
                                        bool loop) {
  Voice v{std::string(key), channel, volume, pitch, loop};
  if (device_)
    v.device = device_->startVoice(key, channel, volume, pitch, loop);
  else
    v.waiting = true;
  voices_.emplace(++lastVoice_, std::move(v));
  return lastVoice_;
}

void DeferredSoundDevice::setVoiceVolume(VoiceId voice, float volume) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  // A voice that is not waiting was started on the device, so device_ is set here; the same holds
  // in stopVoice and releaseVoice.
  if (!it->second.waiting) device_->setVoiceVolume(it->second.device, volume);
}

void DeferredSoundDevice::stopVoice(VoiceId voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (!it->second.waiting) device_->stopVoice(it->second.device);
  voices_.erase(it);
}

void DeferredSoundDevice::releaseVoice(VoiceId voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (!it->second.waiting) device_->releaseVoice(it->second.device);
  voices_.erase(it);
}

double DeferredSoundDevice::clipLength(std::string_view key) const {
  return device_ ? device_->clipLength(key) : lengths_->clipLength(key);
}

std::unique_ptr<DeferredSoundDevice> openSoundDeviceAfterFirstFrame(
    std::unique_ptr<SilentAudioBackend> lengths, std::string soundDirectory) {
  // The directory moves into the opener, which runs long after this function has returned.
  return std::make_unique<DeferredSoundDevice>(
      std::move(lengths), [directory = std::move(soundDirectory)] { return openSoundDevice(directory); });
}

}  // namespace ff
