/*
 * Decodes just enough PNG and WAV for tests to judge a picture or a recording without an image or
 * audio library. Both readers load the whole file into memory and walk its length-prefixed chunks,
 * big-endian for PNG and little-endian for WAV. They report an unusable file through an empty
 * optional, so callers test the result before using it.
 */
#pragma once
// Reading back what the game's window wrote: its PNG screenshots and OpenAL Soft's wave-file output.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ff {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  std::array<std::uint8_t, 3> at(int x, int y) const {  // y from the top
    // Four bytes per pixel, rows from the top: in a picture 540 wide, x 2 and y 1 give (540 + 2) *
    // 4 = 2168. Coordinates are not checked, so they must lie inside the picture.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
};

inline std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
         b[at + 3];
}

// Reads the screenshots the game writes (RGBA, stored deflate blocks); anything else is refused.
inline std::optional<Picture> readScreenshot(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  // 33 bytes are the 8-byte signature plus the complete IHDR chunk (4 length, 4 type, 13 data, 4
  // checksum), so the width at 16 and height at 20 can be read. A missing file gives no bytes and
  // ends here too.
  if (bytes.size() < 33) return std::nullopt;
  Picture p;
  p.width = static_cast<int>(be32(bytes, 16));
  p.height = static_cast<int>(be32(bytes, 20));
  std::vector<std::uint8_t> z;
  for (std::size_t at = 8; at + 8 <= bytes.size();) {
    const std::uint32_t length = be32(bytes, at);
    const std::string type(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           bytes.begin() + static_cast<std::ptrdiff_t>(at + 8));
    // The compressed stream may be split over several IDAT chunks, so their bodies are joined
    // before decoding.
    if (type == "IDAT")
      z.insert(z.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + 8),
               bytes.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
    // The 12 covers the length, type and checksum fields; the checksum is not verified.
    at += 12 + length;
  }
  std::vector<std::uint8_t> raw;
  // Starts at 2 to skip the zlib header.
  for (std::size_t at = 2; at + 5 <= z.size();) {
    const bool last = (z[at] & 1) != 0;
    // Bits 1 and 2 hold the block type, and zero means stored. Compressed blocks would need a real
    // inflater.
    if ((z[at] & 6) != 0) return std::nullopt;
    const std::size_t length = z[at + 1] | (std::size_t{z[at + 2]} << 8);
    raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(at + 5),
               z.begin() + static_cast<std::ptrdiff_t>(at + 5 + length));
    // A stored block's header is 5 bytes: the flags, a 16-bit length and its complement, which is
    // ignored here.
    at += 5 + length;
    if (last) break;
  }
  const std::size_t row = static_cast<std::size_t>(p.width) * 4;
  // Each row carries one leading filter byte, so a 540 by 960 picture needs 2161 * 960 = 2074560
  // bytes. The copy below skips that byte without undoing any filter.
  if (raw.size() != (row + 1) * static_cast<std::size_t>(p.height)) return std::nullopt;
  for (int y = 0; y < p.height; ++y) {
    const auto start = raw.begin() + static_cast<std::ptrdiff_t>((row + 1) * static_cast<std::size_t>(y) + 1);
    p.rgba.insert(p.rgba.end(), start, start + static_cast<std::ptrdiff_t>(row));
  }
  return p;
}

// Counts distinct RGB values; alpha is left out, so pixels differing only in opacity count as one
// colour.
inline std::size_t colourCount(const Picture& p) {
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < p.rgba.size(); i += 4)
    colours.insert((std::uint32_t{p.rgba[i]} << 16) | (std::uint32_t{p.rgba[i + 1]} << 8) | p.rgba[i + 2]);
  return colours.size();
}

// The loudest sample of a 16-bit PCM wave file, as a fraction of full scale; nullopt when the file is
// not one (missing, cut short, or another sample format).
inline std::optional<double> wavePeak(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto le32 = [&](std::size_t at) {
    return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) |
           (std::uint32_t{b[at + 3]} << 24);
  };
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  int bits = 0;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::uint32_t length = le32(at + 4);
    const std::size_t body = at + 8;
    // Offset 14 of the format chunk is the low byte of the bits per sample. It stays 0 until that
    // chunk is seen, so a data chunk coming first is refused.
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && body + 16 <= b.size()) bits = b[body + 14];
    if (std::memcmp(b.data() + at, "data", 4) == 0) {
      if (bits != 16) return std::nullopt;
      // A declared length running past the end of the file is cut to the bytes present.
      const std::size_t end = std::min<std::size_t>(b.size(), body + length);
      int peak = 0;
      for (std::size_t i = body; i + 1 < end; i += 2) {
        const auto sample = static_cast<std::int16_t>(b[i] | (b[i + 1] << 8));
        // Widened to int before negating, since -32768 has no positive 16-bit counterpart; it
        // yields a peak of exactly 1.0.
        peak = std::max(peak, sample < 0 ? -static_cast<int>(sample) : static_cast<int>(sample));
      }
      return peak / 32768.0;
    }
    // Chunks are padded to an even size: a body at 20 with length 5 puts the next chunk at 26.
    at = body + length + (length & 1);
  }
  return std::nullopt;
}

}  // namespace ff
