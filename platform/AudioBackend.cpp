/*
 * Two sound devices that make no sound. The silent one only hands out voice numbers and clip
 * lengths; the recording one builds on it, taking its numbers from there and storing one record
 * per started voice. Records sit in start order, so a voice number converts straight into an
 * index. A record changes only while its voice is playing, so the first stop or release settles
 * how and when it ended.
 */
#include "platform/AudioBackend.h"

#include <stdexcept>
#include <utility>

namespace ff {

// ---- SilentAudioBackend ---------------------------------------------------------------------------

VoiceId SilentAudioBackend::startVoice(std::string_view, AudioChannel, float, float, bool) {
  return nextVoice();
}

void SilentAudioBackend::setVoiceVolume(VoiceId, float) {}
void SilentAudioBackend::stopVoice(VoiceId) {}
void SilentAudioBackend::releaseVoice(VoiceId) {}

double SilentAudioBackend::clipLength(std::string_view key) const {
  auto it = clipLengths_.find(key);
  return it == clipLengths_.end() ? defaultClipLength_ : it->second;
}

void SilentAudioBackend::setClipLength(std::string_view key, double seconds) {
  auto it = clipLengths_.find(key);
  if (it == clipLengths_.end())
    clipLengths_.emplace(std::string(key), seconds);
  else
    it->second = seconds;
}

// ---- RecordingAudioBackend ------------------------------------------------------------------------

RecordingAudioBackend::RecordingAudioBackend(std::function<double()> clock) : clock_(std::move(clock)) {
  // An empty std::function would otherwise throw only at the first recorded sound.
  if (!clock_) throw std::invalid_argument("RecordingAudioBackend needs a clock");
  sounds_.reserve(64);
}

VoiceId RecordingAudioBackend::startVoice(std::string_view key, AudioChannel channel, float volume,
                                          float pitch, bool loop) {
  VoiceId id = nextVoice();
  // Numbering continues across clear(), so the first sound after it sets the new offset: after
  // three voices and a clear(), the next voice is 4 and sits at index 0.
  if (sounds_.empty()) firstVoice_ = id;
  RecordedSound& s = sounds_.emplace_back();
  s.voice = id;
  s.key = std::string(key);
  s.channel = channel;
  s.startTime = clock_();
  s.startVolume = volume;
  s.volume = volume;
  s.pitch = pitch;
  s.loop = loop;
  return id;
}

void RecordingAudioBackend::setVoiceVolume(VoiceId voice, float volume) {
  // Volume changes after the end are ignored, so the record keeps the last volume heard.
  if (RecordedSound* s = find(voice); s && s->playing()) s->volume = volume;
}

void RecordingAudioBackend::stopVoice(VoiceId voice) {
  end(voice, RecordedSound::End::Stopped);
}
void RecordingAudioBackend::releaseVoice(VoiceId voice) {
  end(voice, RecordedSound::End::Finished);
}

void RecordingAudioBackend::end(VoiceId voice, RecordedSound::End how) {
  if (RecordedSound* s = find(voice); s && s->playing()) {
    s->end = how;
    s->endTime = clock_();
  }
}

RecordedSound* RecordingAudioBackend::find(VoiceId voice) {
  // The first test must come before the subtraction, which is unsigned and would wrap for a
  // forgotten voice. With firstVoice_ 4 and two records, voices 4 and 5 are found and 6 is not.
  if (voice < firstVoice_ || voice - firstVoice_ >= sounds_.size()) return nullptr;
  return &sounds_[voice - firstVoice_];
}

const RecordedSound* RecordingAudioBackend::voice(VoiceId voice) const {
  // The pointer refers into sounds_, so a later startVoice() that grows the vector, or clear(),
  // invalidates it.
  return const_cast<RecordingAudioBackend*>(this)->find(voice);
}

const RecordedSound* RecordingAudioBackend::last(std::string_view key) const {
  for (auto it = sounds_.rbegin(); it != sounds_.rend(); ++it)
    if (it->key == key) return &*it;
  return nullptr;
}

std::size_t RecordingAudioBackend::count(std::string_view key) const {
  std::size_t n = 0;
  for (const RecordedSound& s : sounds_) n += s.key == key ? 1 : 0;
  return n;
}

std::size_t RecordingAudioBackend::playingCount(AudioChannel channel) const {
  std::size_t n = 0;
  for (const RecordedSound& s : sounds_) n += s.channel == channel && s.playing() ? 1 : 0;
  return n;
}

void RecordingAudioBackend::clear() {
  sounds_.clear();
  firstVoice_ = kNoVoice + 1;
}

}  // namespace ff
