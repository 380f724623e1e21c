/*
 * Keeps a track compressed in memory and decodes it in pieces with stb_vorbis. The loader fills a
 * MusicFile once; each stream then opens its own decoder over those bytes, so several streams
 * share the data and keep separate places in it.
 */
#include "app/frontend/MusicStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <fstream>
#include <iterator>

#include "app/game/Game.h"

namespace ff {

std::optional<std::string> loadMusicFile(const std::string& path, MusicFile& out) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return "no music file " + path;
  // In one read of the file's size: the game learns the music's length before its first frame.
  const std::streamoff size = in.tellg();
  // The file was opened at its end to learn its size, so the reading has to go back to the start.
  in.seekg(0);
  out.bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  if (!in.read(reinterpret_cast<char*>(out.bytes.data()), static_cast<std::streamsize>(out.bytes.size())))
    return "the music file " + path + " cannot be read";
  int error = 0;
  stb_vorbis* decoder =
      stb_vorbis_open_memory(out.bytes.data(), static_cast<int>(out.bytes.size()), &error, nullptr);
  if (decoder == nullptr)
    return path + " is not an Ogg Vorbis file (decoder error " + std::to_string(error) + ")";
  const stb_vorbis_info info = stb_vorbis_get_info(decoder);
  out.sampleRate = static_cast<int>(info.sample_rate);
  out.channels = info.channels;
  // The length counts samples per channel: 320000 at 32 kHz is 10 seconds, mono or stereo.
  out.seconds = static_cast<double>(stb_vorbis_stream_length_in_samples(decoder)) / out.sampleRate;
  stb_vorbis_close(decoder);
  if (out.channels < 1 || out.channels > 2 || out.seconds <= 0) return path + " has no mono or stereo sound";
  return std::nullopt;
}

// With the directory "sounds", "BGM/Theme" gives "sounds/Theme.ogg"; "BGM/" alone gives nothing.
std::string musicFilePath(std::string_view key, const std::string& directory) {
  constexpr std::string_view kFolder = "BGM/";
  if (key.substr(0, kFolder.size()) != kFolder || key.size() == kFolder.size()) return {};
  return directory + "/" + std::string(key.substr(kFolder.size())) + ".ogg";
}

std::string defaultSoundDirectory() {
  return Game::defaultContentDirectory() + "/sounds";
}

// The decoder reads straight from the shared bytes, which file_ keeps alive. If it does not open,
// read gives 0 frames.
MusicStream::MusicStream(std::shared_ptr<const MusicFile> file) : file_(std::move(file)) {
  int error = 0;
  decoder_ =
      stb_vorbis_open_memory(file_->bytes.data(), static_cast<int>(file_->bytes.size()), &error, nullptr);
}

MusicStream::~MusicStream() {
  if (decoder_) stb_vorbis_close(decoder_);
}

std::size_t MusicStream::read(std::int16_t* out, std::size_t frames, bool loop) {
  if (decoder_ == nullptr) return 0;
  const int channels = file_->channels;
  std::size_t done = 0;
  bool wrapped = false;
  while (done < frames) {
    // The room is passed in single samples, but the result counts frames: 100 stereo frames are
    // asked for as 200.
    const int got = stb_vorbis_get_samples_short_interleaved(
        decoder_, channels, out + done * static_cast<std::size_t>(channels),
        static_cast<int>((frames - done) * static_cast<std::size_t>(channels)));
    if (got > 0) {
      done += static_cast<std::size_t>(got);
      wrapped = false;
      continue;
    }
    if (!loop || wrapped) break;  // the end (or a track that gives nothing even from its start)
    stb_vorbis_seek_start(decoder_);
    // Any decoded frame clears this, so a 3-frame loop can fill 8 frames as 3 + 3 + 2.
    wrapped = true;
  }
  return done;
}

std::vector<std::int16_t> decodeWholeTrack(const MusicFile& file) {
  auto shared = std::make_shared<MusicFile>(file);
  MusicStream stream(shared);
  // The extra frame makes up for the fraction lost in the conversion; the resize then trims to
  // what was decoded.
  std::vector<std::int16_t> out(static_cast<std::size_t>(file.seconds * file.sampleRate + 1) *
                                static_cast<std::size_t>(file.channels));
  out.resize(stream.read(out.data(), out.size() / static_cast<std::size_t>(file.channels), false) *
             static_cast<std::size_t>(file.channels));
  return out;
}

}  // namespace ff
