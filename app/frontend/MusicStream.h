#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct stb_vorbis;

namespace ff {

// The bytes of an Ogg Vorbis track, read once and shared by the streams that play it.
struct MusicFile {
  std::vector<unsigned char> bytes;
  int sampleRate = 0;
  int channels = 0;
  double seconds = 0.0;
};

// Reads the track's file and its header (cheap: nothing is decoded). A message naming the file
// when it is missing or is not Ogg Vorbis.
std::optional<std::string> loadMusicFile(const std::string& path, MusicFile& out);

// The file a music key plays: "BGM/Name" -> DIRECTORY/Name.ogg; empty for a key outside "BGM/".
std::string musicFilePath(std::string_view key, const std::string& directory);

// The game's sound files (the music): content/sounds of the game's content.
std::string defaultSoundDirectory();

// The track decoded a piece at a time as it plays, on the caller's thread: no thread and no start-up
// decode. Looping wraps to the beginning sample for sample (the track is rendered as a seamless loop).
class MusicStream {
 public:
  explicit MusicStream(std::shared_ptr<const MusicFile> file);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  bool valid() const { return decoder_ != nullptr; }
  int sampleRate() const { return file_->sampleRate; }
  int channels() const { return file_->channels; }
  // Up to `frames` frames of interleaved 16-bit samples; fewer only at the end of a track that does
  // not loop (0 once it has ended).
  std::size_t read(std::int16_t* out, std::size_t frames, bool loop);

 private:
  std::shared_ptr<const MusicFile> file_;
  stb_vorbis* decoder_ = nullptr;
};

// The whole track decoded, interleaved (for tests and the offline mix check).
std::vector<std::int16_t> decodeWholeTrack(const MusicFile& file);

// The render tool refuses a track that peaks above this (of full scale); the mixer counts on it.
inline constexpr double kMusicPeakCeiling = 0.25;
// The track is set this many LU under the effects' loudness (tools/music/render), before the channel
// volumes put it a further 4.4 to 9.5 dB down.
inline constexpr double kMusicUnderEffects = 6.0;

}  // namespace ff
