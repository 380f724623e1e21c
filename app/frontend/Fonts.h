#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

enum class FontFace { Latin, LatinBold, Japanese };

// The font file for a face: the game's own fonts folder (ContentFolder::fontFolder) first, then the usual
// Debian and Android places, then (on desktops) fontconfig's choice. Empty when none is found.
std::string findFontFile(FontFace face);

// Which face a label's font name asks for: a Japanese font name gives the Japanese face; anything
// else the Latin one, bold when the style asks for it.
FontFace faceForFontName(std::string_view fontName, bool bold);

struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;             // from the pen position on the baseline to the bitmap's top-left, y up
  float advance = 0.0f;              // pixels
  std::vector<std::uint8_t> pixels;  // coverage, rows top first
};

// FreeType faces, opened once. A character missing from the asked face is taken from the other
// one, so Japanese text in a Latin label still shows.
class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  bool hasAnyFace() const;
  std::string describe() const;  // which files were opened, for the start-up line
  // Rasterises a character at a pixel size; an empty bitmap when no face has it. `faceUsed` tells
  // which face drew it (the glyph cache keys on it).
  GlyphBitmap glyph(FontFace face, char32_t character, int pixelSize, FontFace* faceUsed = nullptr);
  // The one face a whole text is drawn in, so that its letters keep one weight and style: `preferred`
  // when it has every character, else the first face of the fallback order that has them all, else
  // `preferred` (its missing characters then come from the others one by one).
  FontFace faceForText(FontFace preferred, std::u32string_view text);
  float lineHeight(FontFace face, int pixelSize);
  float ascender(FontFace face, int pixelSize);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ff
