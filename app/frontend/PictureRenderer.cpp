/*
 * Turns catalogue entries into pixels. `draw` looks the name up, tries the entry's sources in a
 * fixed order (ring, page image, file, then a card built from fills and text) and stops at the
 * first that works. Image files pass through `imageTexture`, which reads each path once and
 * remembers failures too. `texture` runs the same `draw` into an offscreen square and keeps the
 * result by name, so a 3D surface shows the same picture as the interface. Both maps own their GL
 * textures until the renderer is destroyed.
 */
#include "app/frontend/PictureRenderer.h"

#include <stb_image.h>

#include <algorithm>
#include <iostream>

#include "app/frontend/FlatPainter.h"
#include "app/frontend/GlTexture.h"
#include "app/frontend/PictureCatalogue.h"

namespace ff {

// Needs the GL context still current. Both maps can hold 0, for a name the catalogue lacks or a
// file that could not be read, and those entries own nothing.
PictureRenderer::~PictureRenderer() {
  for (const auto& [name, texture] : textures_)
    if (texture) glDeleteTextures(1, &texture);
  for (const auto& [path, texture] : imageTextures_)
    if (texture.id) glDeleteTextures(1, &texture.id);
}

void PictureRenderer::draw(const std::string& name, const Rect& r, Color tint, bool live,
                           PictureStyle style) {
  const PictureEntry* entry = catalogue_.find(name);
  if (entry == nullptr) {
    // Not in the catalogue: a plain card naming it, so a missing entry is plain to see.
    painter_.fill(r, Color{0.8f, 0.8f, 0.8f, 1.0f} * tint);
    painter_.text(name, r, std::max(10.0f, r.height * 0.12f), FontFace::Latin,
                  Color{0.3f, 0.3f, 0.3f, tint.a}, TextAnchor::MiddleCenter);
    return;
  }
  if (entry->shape == PictureEntry::Shape::Ring) {
    const Color red{0.95f, 0.15f, 0.1f, 1.0f};
    painter_.quad(r.x, r.y, r.x + r.width, r.y + r.height, 0, 0, 1, 1, red * tint, FlatPainter::kRing);
    return;
  }
  if (!entry->image.empty()) {
    // An image that cannot be loaded gives id 0 and falls through, so the entry's file or its
    // drawn card stands in for it.
    if (const GLuint texture = imageTexture(entry->image).id) {
      imagePage(*entry, texture, r, tint);
      return;
    }
  }
  if (!entry->file.empty()) {
    // Holding a reference is fine here: elements of a std::map do not move when others are added.
    if (const ImageTexture& texture = imageTexture(entry->file); texture.id) {
      filePicture(*entry, texture, r, tint, style);
    } else {
      painter_.fill(r, Color{0.8f, 0.8f, 0.8f, 1.0f} * tint);
    }
    return;
  }
  painter_.fill(r, entry->background * tint);
  // The frame is 1.5% of the shorter side but at least one unit, so small cards keep a visible
  // edge: 400 by 200 gives 3.
  const float frame = std::max(1.0f, std::min(r.width, r.height) * 0.015f);
  const Color frameColor = Color{0.35f, 0.3f, 0.25f, 1.0f} * tint;
  painter_.fill({r.x, r.y, r.width, frame}, frameColor);
  painter_.fill({r.x, r.y + r.height - frame, r.width, frame}, frameColor);
  painter_.fill({r.x, r.y, frame, r.height}, frameColor);
  painter_.fill({r.x + r.width - frame, r.y, frame, r.height}, frameColor);
  Rect captionRect{r.x + r.width * 0.06f, r.y + r.height * 0.05f, r.width * 0.88f, r.height * 0.9f};
  // A camera counts only in a live drawing; otherwise the caption has the card's whole height to
  // itself.
  const bool hasFigure = entry->bars >= 0 || (!entry->camera.empty() && live);
  if (hasFigure) captionRect.height = r.height * 0.28f;
  // The caption now ends at 33% of the height (5% + 28%) and the figure starts at 36%, so the two
  // never overlap.
  const Rect figure{r.x + r.width * 0.08f, r.y + r.height * 0.36f, r.width * 0.84f, r.height * 0.56f};
  if (entry->bars >= 0) {
    // Four steps are drawn whatever the level, at 25%, 50%, 75% and 100% of the figure's height.
    // With `bars` at 2 the first two are blue and the others grey; 0 leaves all grey, and a
    // negative value means no bars.
    for (int i = 0; i < 4; ++i) {
      const float w = figure.width / 4.0f;
      const float h = figure.height * (0.25f + 0.25f * static_cast<float>(i));
      const Color c = i < entry->bars ? Color{0.2f, 0.5f, 0.85f, 1.0f} : Color{0.75f, 0.75f, 0.75f, 1.0f};
      painter_.fill({figure.x + w * static_cast<float>(i) + w * 0.15f, figure.y, w * 0.7f, h}, c * tint);
    }
  } else if (!entry->camera.empty() && live && cameraView) {
    cameraView(entry->camera, figure);
  }
  // Sized for about three lines of caption, within 8 to 44. A 280 by 200 card gives min(20, 60) =
  // 20 without a figure, and min(20, 18.7) = 18.7 with one.
  const float size = std::clamp(std::min(r.width / 14.0f, captionRect.height / 3.0f), 8.0f, 44.0f);
  painter_.text(entry->caption(language_), captionRect, size,
                language_ == SystemLanguage::Japanese ? FontFace::Japanese : FontFace::Latin,
                Color{0.12f, 0.12f, 0.16f, tint.a}, TextAnchor::MiddleCenter);
}

void PictureRenderer::imagePage(const PictureEntry& entry, GLuint texture, const Rect& r, Color tint) {
  // v runs from 1 to 0 because image rows are stored top first while y on the screen grows
  // upwards.
  painter_.quad(r.x, r.y, r.x + r.width, r.y + r.height, 0, 1, 1, 0, tint, FlatPainter::kPicture, texture);
  const std::string& caption = entry.caption(language_);
  if (caption.empty()) return;
  const float band = r.height * 0.17f;
  painter_.fill({r.x, r.y, r.width, band}, Color{0.05f, 0.05f, 0.08f, 0.78f * tint.a});
  const float size = std::clamp(r.height / 24.0f, 8.0f, 40.0f);
  painter_.text(caption, {r.x + r.width * 0.04f, r.y, r.width * 0.92f, band}, size,
                language_ == SystemLanguage::Japanese ? FontFace::Japanese : FontFace::Latin,
                Color{1.0f, 1.0f, 1.0f, tint.a}, TextAnchor::MiddleCenter);
}

void PictureRenderer::filePicture(const PictureEntry& entry, const ImageTexture& t, const Rect& r, Color tint,
                                  PictureStyle style) {
  const int mode = style.greyed ? FlatPainter::kGreyPicture : FlatPainter::kPicture;
  // The picture's part of its file, in texture coordinates (image rows go top first).
  const bool part = entry.rect[2] > 0;
  // The rect is x, y, width and height in the file's pixels; a width of 0 selects the whole file.
  const float px0 = part ? static_cast<float>(entry.rect[0]) : 0.0f;
  const float py0 = part ? static_cast<float>(entry.rect[1]) : 0.0f;
  const float pw = part ? static_cast<float>(entry.rect[2]) : t.width;
  const float ph = part ? static_cast<float>(entry.rect[3]) : t.height;
  // A part 64 wide at x = 128 in a file 512 wide gives u from 0.25 to 0.375.
  const float u0 = px0 / t.width, u1 = (px0 + pw) / t.width;
  const float vTop = py0 / t.height, vBottom = (py0 + ph) / t.height;
  if (entry.border <= 0) {
    painter_.quad(r.x, r.y, r.x + r.width, r.y + r.height, u0, vBottom, u1, vTop, tint, mode, t.id);
    return;
  }
  const float b = static_cast<float>(entry.border);
  // Half the rectangle is the limit, so opposite borders cannot cross. A border of 20 at scale 2
  // wants 40, but in a rectangle 60 high it gets 30 and the middle row vanishes.
  const float edge = std::min({b * style.uiScale, r.width * 0.5f, r.height * 0.5f});
  const float xs[4] = {r.x, r.x + edge, r.x + r.width - edge, r.x + r.width};
  const float ys[4] = {r.y, r.y + edge, r.y + r.height - edge, r.y + r.height};
  // The texture cuts stay at the full border even when `edge` was limited, so corners shrink whole
  // instead of being cropped.
  const float us[4] = {u0, u0 + b / t.width, u1 - b / t.width, u1};
  const float vs[4] = {vBottom, vBottom - b / t.height, vTop + b / t.height, vTop};
  // Slices without width or height are skipped, such as the middle row of the example above.
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
        painter_.quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], tint, mode,
                      t.id);
}

const PictureRenderer::ImageTexture& PictureRenderer::imageTexture(const std::string& path) {
  if (const auto it = imageTextures_.find(path); it != imageTextures_.end()) return it->second;
  ImageTexture image;
  GLuint& texture = image.id;
  // The interface's atlas was decoded ahead, while the window was being made.
  const std::optional<DecodedImage> decoded = catalogue_.takeDecoded(path);
  int w = decoded ? decoded->width : 0, h = decoded ? decoded->height : 0, channels = 0;
  // Asking for 4 channels makes the pixels RGBA whatever the file holds; `channels` only receives
  // the file's own count.
  stbi_uc* read = decoded ? nullptr : stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (const std::uint8_t* pixels = decoded ? decoded->rgba.get() : read) {
    image.width = static_cast<float>(w);
    image.height = static_cast<float>(h);
    texture = newClampedTexture(w, h, pixels, GL_LINEAR);
    // Only memory from `stbi_load` is freed here; pixels decoded ahead belong to `decoded`.
    if (read) stbi_image_free(read);
  } else {
    std::cerr << "fivefloors: picture file " << path << " cannot be read; its card is shown instead\n";
  }
  // A failure is stored as well, with id 0, so later calls neither read the file nor print the
  // message again.
  return imageTextures_.emplace(path, image).first->second;
}

// Draws the picture through a temporary framebuffer. `live` is false, so `draw` never calls
// `cameraView` and no 3D pass starts inside the one under way.
GLuint PictureRenderer::texture(const std::string& name, GLuint target) {
  if (const auto it = textures_.find(name); it != textures_.end()) return it->second;
  GLuint texture = 0;
  if (catalogue_.find(name) != nullptr) {
    GLint viewport[4], scissor[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    const bool depth = glIsEnabled(GL_DEPTH_TEST);
    // Clears and draws obey the scissor box, so the caller's box would cut the picture.
    glDisable(GL_SCISSOR_TEST);
    const Vec2 savedScreen = painter_.screen();
    texture = newClampedTexture(kTextureSize, kTextureSize, nullptr, GL_LINEAR);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glViewport(0, 0, kTextureSize, kTextureSize);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // With a scale of 1 and a screen of `kTextureSize`, one painter unit is one texel.
    const float savedScale = painter_.pixelScale();
    painter_.setPixelScale(1.0f);
    painter_.begin({kTextureSize, kTextureSize});
    draw(name, {0, 0, kTextureSize, kTextureSize}, Color{1.0f}, false);
    // Must come before `target` is bound again, or quads still queued would land in the caller's
    // framebuffer.
    painter_.flush();
    painter_.setPixelScale(savedScale);
    painter_.setScreen(savedScreen);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glDeleteFramebuffers(1, &fbo);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    if (scissored) glEnable(GL_SCISSOR_TEST);
    if (depth) glEnable(GL_DEPTH_TEST);
  }
  textures_.emplace(name, texture);
  return texture;
}

}  // namespace ff
