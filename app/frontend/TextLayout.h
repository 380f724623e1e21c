#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Ui.h"

namespace ff {

// A glyph's box and advance in the pixels it was rasterised at, y up from the baseline.
struct GlyphMetrics {
  float advance = 0;
  int left = 0, top = 0, width = 0, height = 0;
};

// Where the layout gets its glyphs' sizes from (the glyph atlas in the game, a table in tests). Asked
// once per character in reading order, so a cache behind it fills in the order the text is read.
class GlyphMeasure {
 public:
  virtual ~GlyphMeasure() = default;
  virtual GlyphMetrics metrics(char32_t character) = 0;
};

// One line of a wrapped text: the characters [begin, end) of the text, and their width.
struct TextLine {
  std::size_t begin = 0, end = 0;
  float width = 0;
};

// One glyph with ink, placed in screen units (origin bottom-left): its box and its character.
struct PlacedGlyph {
  char32_t character = 0;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// What a text is laid out with: the font's size in glyph pixels and the scale from glyph pixels to
// screen units, with the face's line height and ascender in glyph pixels.
struct TextFont {
  float pixelSize = 0;  // the size asked for, in screen units
  float scale = 1;      // screen units per glyph pixel
  float lineHeight = 0, ascender = 0;
};

// Lays out text in a rectangle: wraps at the last space before the edge (or at any character from
// U+3000 on, where Japanese has no spaces), breaks at each newline, and places each line by the
// anchor. Keeps its buffers, so a text laid out every frame costs no allocation once warm.
class TextLayout {
 public:
  // Wraps `text` into lines no wider than `width` (a rectangle narrower than one em does not wrap).
  const std::vector<TextLine>& wrap(std::u32string_view text, float width, const TextFont& font,
                                    GlyphMeasure& measure);
  // Wraps and places `text` in `rect` by `anchor`: the glyphs with ink, in reading order.
  const std::vector<PlacedGlyph>& place(std::u32string_view text, const Rect& rect, TextAnchor anchor,
                                        const TextFont& font, GlyphMeasure& measure);
  const std::vector<TextLine>& lines() const { return lines_; }

 private:
  std::vector<TextLine> lines_;
  std::vector<PlacedGlyph> glyphs_;
};

// A 3D label's glyph in the cell the engine laid it out in (corners bottom-left, top-left, top-right,
// bottom-right, as `em` glyph pixels tall): the cell spans the engine's advance across and 0.2 em below
// to 0.8 em above the baseline, and the glyph keeps its own shape, centred across the cell (stretched to
// the cell a narrow letter would look bolder than its neighbours). The glyph's quad, in the same corner
// order.
std::array<Vec3, 4> labelGlyphQuad(const std::array<Vec3, 4>& cell, const GlyphMetrics& glyph, float em);

}  // namespace ff
