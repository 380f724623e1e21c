#include "app/frontend/FlatPainter.h"

#include <algorithm>
#include <cmath>

#include "app/frontend/GlyphAtlas.h"
#include "app/frontend/Shaders.h"
#include "platform/TextMesh.h"

namespace ff {
namespace {
constexpr int kMaxGlyphPixels = 160;
}

FlatPainter::~FlatPainter() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void FlatPainter::create(GLuint whiteTexture) {
  white_ = whiteTexture;
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  constexpr GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
  glBindVertexArray(0);
}

void FlatPainter::begin(Vec2 screen) {
  flush();  // what is queued is drawn as it was asked for
  screen_ = screen;
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void FlatPainter::setScreen(Vec2 screen) {
  if (screen != screen_) flush();
  screen_ = screen;
}

void FlatPainter::flush() {
  if (batch_.empty()) return;
  // The glyphs first laid out since the last flush go to the atlas before anything is drawn: a texture
  // written after a draw that reads it makes software GL draw everything queued and wait for it.
  glActiveTexture(GL_TEXTURE0);
  atlas_.upload();
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(),
               GL_STREAM_DRAW);
  const FlatProgram* used = nullptr;
  for (const Run& run : runs_) {
    // Fills go through the picture shader with the white picture: software GL then makes one set of
    // per-draw code for the whole interface, where the colour shader (reading no texture coordinates)
    // needs a set of its own, made again in every run, which the first frame would wait for.
    const FlatProgram* program = shaders_.flat(run.mode == kColour ? kPicture : run.mode);
    if (program == nullptr) continue;
    if (program != used) {
      glUseProgram(program->id);
      glUniform2f(program->screen, screen_.x, screen_.y);
      used = program;
    }
    glBindTexture(GL_TEXTURE_2D, run.texture ? run.texture : white_);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
  }
  batch_.clear();
  runs_.clear();
}

void FlatPainter::quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                       Color c, int mode, GLuint texture) {
  if (runs_.empty() || runs_.back().mode != mode || runs_.back().texture != texture)
    runs_.push_back({mode, texture, static_cast<GLint>(batch_.size()), 0});
  runs_.back().count += 6;
  const Vertex a{x0, y0, u0, v0, c.r, c.g, c.b, c.a}, b{x1, y0, u1, v0, c.r, c.g, c.b, c.a},
      d{x1, y1, u1, v1, c.r, c.g, c.b, c.a}, e{x0, y1, u0, v1, c.r, c.g, c.b, c.a};
  batch_.insert(batch_.end(), {a, b, d, a, d, e});
}

void FlatPainter::text(std::string_view utf8, const Rect& r, float pixelSize, FontFace face, Color color,
                       TextAnchor anchor) {
  if (pixelSize < 1.0f) return;
  const int px = std::clamp(static_cast<int>(std::lround(pixelSize * pixelScale_)), 4, kMaxGlyphPixels);
  TextFont font;
  font.pixelSize = pixelSize;
  font.scale = pixelSize / static_cast<float>(px);  // atlas pixels to screen pixels
  // The texts of the user interface come back every frame: decoded once and kept.
  auto it = decoded_.find(utf8);
  if (it == decoded_.end()) {
    if (decoded_.size() > 4096) decoded_.clear();  // texts that keep changing: start again
    it = decoded_.emplace(std::string(utf8), decodeUtf8(utf8)).first;
  }
  const std::u32string& codes = it->second;
  face = fonts_.faceForText(face, codes);
  font.lineHeight = fonts_.lineHeight(face, px);
  font.ascender = fonts_.ascender(face, px);
  GlyphAtlas::Measure measure(atlas_, face, px);
  for (const PlacedGlyph& g : layout_.place(codes, r, anchor, font, measure)) {
    const AtlasGlyph& a = atlas_.glyph(face, g.character, px);
    quad(g.x0, g.y0, g.x1, g.y1, a.u0, a.v1, a.u1, a.v0, color, kGlyph, atlas_.texture());
  }
}

}  // namespace ff
