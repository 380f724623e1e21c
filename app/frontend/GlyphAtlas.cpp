/*
 * Packs glyph bitmaps into one single-channel texture and remembers where each landed. A first
 * request fetches the bitmap, reserves a place on the current shelf and queues the pixels, which
 * reach the texture in a later upload. When space runs out, map, queue and shelves are emptied
 * together, so no entry outlives its place.
 */
#include "app/frontend/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "app/frontend/GlTexture.h"

namespace ff {

GlyphAtlas::~GlyphAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

void GlyphAtlas::create() {
  size_ = kFirstSize;
  makeTexture();
}

void GlyphAtlas::makeTexture() {
  if (texture_ == 0) glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_, size_, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  setClampedSampling(GL_LINEAR);
}

void GlyphAtlas::upload() {
  if (pending_.empty()) return;
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Rows are packed bytes; the default alignment of 4 would misread widths that are not multiples
  // of it.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const Pending& p : pending_)
    glTexSubImage2D(GL_TEXTURE_2D, 0, p.x, p.y, p.width, p.height, GL_RED, GL_UNSIGNED_BYTE, p.pixels.data());
  pending_.clear();
}

// The reference survives the adding of other glyphs, but not a reset.
const AtlasGlyph& GlyphAtlas::glyph(FontFace face, char32_t c, int pixels) {
  const Key key{face, c, pixels};
  if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  GlyphBitmap bitmap = fonts_.glyph(face, c, pixels);
  AtlasGlyph g;
  g.metrics = {bitmap.advance, bitmap.left, bitmap.top, bitmap.width, bitmap.height};
  if (bitmap.width > 0 && bitmap.height > 0) {
    // The spare texel keeps linear filtering off the neighbour: a glyph 10 wide at x 0 puts the
    // next at 11.
    if (shelfX_ + bitmap.width + 1 > size_) {
      shelfX_ = 0;
      shelfY_ += shelfHeight_ + 1;
      shelfHeight_ = 0;
    }
    if (shelfY_ + bitmap.height + 1 > size_) {
      // Called while map, queue and texture are still intact, since enlarging discards the
      // texture's contents.
      if (beforeReset) beforeReset();
      glyphs_.clear();
      pending_.clear();  // drawn before the reset or not at all
      shelfX_ = shelfY_ = shelfHeight_ = 0;
      if (size_ < kMaxSize) {
        size_ *= 2;
        makeTexture();
      }
    }
    pending_.push_back({shelfX_, shelfY_, bitmap.width, bitmap.height, std::move(bitmap.pixels)});
    const auto size = static_cast<float>(size_);
    g.u0 = static_cast<float>(shelfX_) / size;
    g.v0 = static_cast<float>(shelfY_) / size;
    g.u1 = static_cast<float>(shelfX_ + bitmap.width) / size;
    g.v1 = static_cast<float>(shelfY_ + bitmap.height) / size;
    shelfX_ += bitmap.width + 1;
    shelfHeight_ = std::max(shelfHeight_, bitmap.height);
  }
  return glyphs_.emplace(key, g).first->second;
}

}  // namespace ff
