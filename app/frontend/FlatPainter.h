#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/frontend/Fonts.h"
#include "app/frontend/TextLayout.h"
#include "platform/Math.h"
#include "platform/Ui.h"

namespace ff {

class GlyphAtlas;
class Shaders;

// Flat drawing in screen units over the whole of the bound target (the user interface, pictures, the
// ads and the finished frame): quads queued until `flush` (or a new `begin` or screen), then drawn in
// one buffer, a draw for each run of the same mode and texture; and text laid out in a rectangle with
// the glyph atlas, whose new glyphs are uploaded before the queue is drawn.
class FlatPainter {
 public:
  // Modes of the 2D shader; kGreyPicture: colour times the picture in grey (a button that cannot be
  // pressed).
  static constexpr int kColour = 0, kPicture = 1, kGlyph = 2, kRing = 3, kGreyPicture = 4;

  FlatPainter(Fonts& fonts, GlyphAtlas& atlas, Shaders& shaders)
      : fonts_(fonts), atlas_(atlas), shaders_(shaders) {}
  ~FlatPainter();
  FlatPainter(const FlatPainter&) = delete;
  FlatPainter& operator=(const FlatPainter&) = delete;

  void create(GLuint whiteTexture);  // needs a current GL context

  // Starts drawing in `screen` units (blending on, depth off); the caller sets the viewport.
  void begin(Vec2 screen);
  Vec2 screen() const { return screen_; }
  void setScreen(Vec2 screen);
  // Target pixels per screen unit: the size glyphs are rasterised at.
  float pixelScale() const { return pixelScale_; }
  void setPixelScale(float scale) { pixelScale_ = scale; }

  void quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color c, int mode,
            GLuint texture = 0);
  void fill(const Rect& r, Color c) { quad(r.x, r.y, r.x + r.width, r.y + r.height, 0, 0, 1, 1, c, kColour); }
  // Text in a rectangle, wrapped and placed by the anchor; `pixelSize` in screen units.
  void text(std::string_view utf8, const Rect& r, float pixelSize, FontFace face, Color color,
            TextAnchor anchor);
  // Draws what is queued.
  void flush();

 private:
  struct Vertex {
    float x, y, u, v, r, g, b, a;
  };
  Fonts& fonts_;
  GlyphAtlas& atlas_;
  Shaders& shaders_;
  GLuint vao_ = 0, vbo_ = 0, white_ = 0;
  // Quads queued one after another with the same mode and texture.
  struct Run {
    int mode;
    GLuint texture;
    GLint first;
    GLsizei count;
  };
  std::vector<Vertex> batch_;
  std::vector<Run> runs_;
  Vec2 screen_{1.0f};
  float pixelScale_ = 1.0f;
  TextLayout layout_;
  std::map<std::string, std::u32string, std::less<>> decoded_;
};

}  // namespace ff
