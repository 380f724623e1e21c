/*
 * Breaks a text into lines and turns them into glyph boxes inside a rectangle, and separately fits
 * a single glyph into the cell of a 3D label. Placing runs the wrapping first, then walks the
 * lines from the top down, asking the measure for each character again. Both results live in
 * buffers the layout object owns, so a returned reference shows the new text after the next call.
 * Sizes come in glyph pixels and are multiplied by the font's scale on the way to screen units.
 */
#include "app/frontend/TextLayout.h"

#include <algorithm>

namespace ff {
namespace {

// glm::mix does not clamp, so a fraction below 0 or above 1 gives a point beyond the cell's edge.
Vec3 bilerp(const std::array<Vec3, 4>& corners, float fx, float fy) {
  // corners: bottom-left, top-left, top-right, bottom-right
  const Vec3 bottom = glm::mix(corners[0], corners[3], fx);
  const Vec3 top = glm::mix(corners[1], corners[2], fx);
  return glm::mix(bottom, top, fy);
}

}  // namespace

const std::vector<TextLine>& TextLayout::wrap(std::u32string_view text, float width, const TextFont& font,
                                              GlyphMeasure& measure) {
  constexpr std::size_t kNone = std::u32string_view::npos;
  const auto advance = [&](char32_t c) { return measure.metrics(c).advance * font.scale; };
  const auto widthOf = [&](std::size_t begin, std::size_t end) {
    float w = 0;
    for (std::size_t i = begin; i < end; ++i) w += advance(text[i]);
    return w;
  };
  // There is one line from the start, so an empty text still gives one empty line and
  // lines_.back() is valid throughout.
  lines_.assign(1, TextLine{});
  std::size_t breakAt = kNone;  // the last space in the current line
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\n') {
      lines_.back().end = i;
      lines_.push_back({i + 1, i + 1, 0});
      breakAt = kNone;
      continue;
    }
    TextLine& line = lines_.back();
    line.end = i;
    const float a = advance(c);
    if (line.width + a > width && line.begin != line.end && width > font.pixelSize) {
      // The words after the last space move down with the character that did not fit; a space that
      // does not fit ends the line and is dropped; a text without spaces (or Japanese) breaks here.
      TextLine next{i, i, 0};
      // With advances of 10 and a width of 50, "ab cdef" overflows at "e": the first line keeps
      // "ab" (width 20), the space goes, and "cd" moves down (width 20) before "e" makes it 30.
      if (c != U' ' && c < 0x3000 && breakAt != kNone) {
        next.begin = breakAt + 1;
        line.end = breakAt;
      }
      line.width = widthOf(line.begin, line.end);
      next.width = widthOf(next.begin, next.end);
      lines_.push_back(next);
      breakAt = kNone;
      if (c == U' ') {
        lines_.back().begin = lines_.back().end = i + 1;
        continue;
      }
    }
    // push_back may have moved the lines in memory, so the reference taken above cannot be used
    // here.
    TextLine& current = lines_.back();
    if (c == U' ') breakAt = i;
    current.end = i + 1;
    current.width += a;
  }
  return lines_;
}

const std::vector<PlacedGlyph>& TextLayout::place(std::u32string_view text, const Rect& r, TextAnchor anchor,
                                                  const TextFont& font, GlyphMeasure& measure) {
  wrap(text, r.width, font, measure);
  glyphs_.clear();
  const float scale = font.scale;
  const float lineHeight = font.lineHeight * scale;
  const float ascender = font.ascender * scale;
  const float total = lineHeight * static_cast<float>(lines_.size());
  const int column = static_cast<int>(anchor) % 3;  // left, centre, right
  const int row = static_cast<int>(anchor) / 3;     // upper, middle, lower
  const float top = r.y + r.height;
  // In the middle row, a height of 100 and a total of 40 put the block's top 70 above r.y, leaving
  // 30 on either side.
  const float firstTop = row == 0 ? top : row == 1 ? r.y + (r.height + total) * 0.5f : r.y + total;
  float baseline = firstTop - ascender - (lineHeight - ascender) * 0.35f;
  for (const TextLine& line : lines_) {
    float x = column == 0   ? r.x
              : column == 1 ? r.x + (r.width - line.width) * 0.5f
                            : r.x + r.width - line.width;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const GlyphMetrics g = measure.metrics(text[i]);
      if (g.width > 0) {
        const float x0 = x + static_cast<float>(g.left) * scale;
        const float y1 = baseline + static_cast<float>(g.top) * scale;
        glyphs_.push_back({text[i], x0, y1 - static_cast<float>(g.height) * scale,
                           x0 + static_cast<float>(g.width) * scale, y1});
      }
      x += g.advance * scale;
    }
    baseline -= lineHeight;
  }
  return glyphs_;
}

std::array<Vec3, 4> labelGlyphQuad(const std::array<Vec3, 4>& corners, const GlyphMetrics& g, float em) {
  const float cell =
      glm::length(corners[3] - corners[0]) / std::max(glm::length(corners[1] - corners[0]), 1e-6f);
  const float across = em * std::max(cell, 1e-3f);  // the cell's width in glyph pixels
  // Half the spare width goes on each side: 30 across and an advance of 20 give 5.
  const float inset = (across - g.advance) * 0.5f;
  const float fx0 = (inset + static_cast<float>(g.left)) / across,
              fx1 = (inset + static_cast<float>(g.left + g.width)) / across;
  const float fy0 = static_cast<float>(g.top - g.height) / em + 0.2f,
              fy1 = static_cast<float>(g.top) / em + 0.2f;
  return {bilerp(corners, fx0, fy0), bilerp(corners, fx0, fy1), bilerp(corners, fx1, fy1),
          bilerp(corners, fx1, fy0)};
}

}  // namespace ff
