#pragma once

#include <GLES3/gl3.h>

namespace ff {

class FlatPainter;

// The offscreen picture a frame is drawn into before it reaches the window: full size with
// multisampling at quality 1 (colour in a renderbuffer, resolved into the texture that is shown),
// smaller without at quality 0 (drawn straight into that texture).
class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Makes the target of this size and sample count (again only when they change) and binds it.
  void bind(int width, int height, int samples);
  // Ends the multisampled part of the frame: resolves it into the single-sample texture and binds that
  // (with a depth buffer of its own, for the camera views inside pictures). Nothing without samples.
  void resolve();
  // The framebuffer being drawn into now.
  GLuint drawing() const { return drawing_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The finished picture onto the window's framebuffer, as one textured quad through the 2D shader: on
  // software GL a framebuffer blit costs a shader build of its own on the first frame.
  void show(FlatPainter& painter, int windowWidth, int windowHeight);

 private:
  void release();
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  GLuint resolveFbo_ = 0, resolveDepth_ = 0;
  GLuint drawing_ = 0;
  GLuint shown_ = 0;
  int width_ = 0, height_ = 0, samples_ = -1;
};

}  // namespace ff
