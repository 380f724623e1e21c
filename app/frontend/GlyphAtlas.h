#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "app/frontend/Fonts.h"
#include "app/frontend/TextLayout.h"

namespace ff {

// A glyph in the atlas: its metrics and where its coverage sits in the texture (v0 the top row).
struct AtlasGlyph {
  GlyphMetrics metrics;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// One texture of glyph coverage for all the text of the game, filled shelf by shelf as characters are
// first drawn. It starts small (the title's text fits, and software GL clears every texture it makes,
// which the first frame would wait for) and when full starts again at twice the size, up to kMaxSize,
// then again at that size: `beforeReset` is called first, so that whatever was queued with the old
// glyphs is drawn while they still stand. New glyphs reach the texture with `upload`, which whoever
// draws with it calls first: a frame's glyphs then go up before its first draw, not between draws.
class GlyphAtlas {
 public:
  static constexpr int kFirstSize = 512, kMaxSize = 2048;

  explicit GlyphAtlas(Fonts& fonts) : fonts_(fonts) {}
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  void create();  // needs a current GL context
  GLuint texture() const { return texture_; }
  int size() const { return size_; }
  const AtlasGlyph& glyph(FontFace face, char32_t character, int pixels);
  // Writes the glyphs laid out since the last upload into the texture.
  void upload();
  std::function<void()> beforeReset;

  // The sizes of one face at one pixel size, for the text layout.
  class Measure : public GlyphMeasure {
   public:
    Measure(GlyphAtlas& atlas, FontFace face, int pixels) : atlas_(atlas), face_(face), pixels_(pixels) {}
    GlyphMetrics metrics(char32_t c) override { return atlas_.glyph(face_, c, pixels_).metrics; }

   private:
    GlyphAtlas& atlas_;
    FontFace face_;
    int pixels_;
  };

 private:
  struct Key {
    FontFace face;
    char32_t character;
    int pixels;
    bool operator<(const Key& o) const {
      return std::tie(face, character, pixels) < std::tie(o.face, o.character, o.pixels);
    }
  };
  Fonts& fonts_;
  void makeTexture();
  GLuint texture_ = 0;
  int size_ = kFirstSize;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  std::map<Key, AtlasGlyph> glyphs_;
  struct Pending {
    int x, y, width, height;
    std::vector<std::uint8_t> pixels;
  };
  std::vector<Pending> pending_;
};

}  // namespace ff
