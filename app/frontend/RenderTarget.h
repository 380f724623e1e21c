#pragma once

#include <GLES3/gl3.h>

namespace ff {

class FlatPainter;

// The offscreen pictures a frame is drawn into before it reaches the window. The 3D views go into the
// scene picture: full size with multisampling at quality 1 (colour in a renderbuffer, resolved into the
// scene picture), smaller without at quality 0 (drawn straight into it). The scene picture is kept from
// frame to frame: a frame whose 3D views are the same as the last one's draws none of them again. Each
// frame copies it into the frame picture, draws the user interface over it there, and shows that.
class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Makes the pictures of this size and sample count (again only when they change) and binds the one
  // the 3D views are drawn into. True when they were made anew: the kept scene picture is gone.
  // Without `scenePicture` (a frame with nothing 3D to draw, the first title frame) there is none: the
  // views' clears go straight into the frame picture, and nothing is kept.
  bool bind(int width, int height, int samples, bool scenePicture = true);
  // Ends the 3D part of the frame: resolves the multisampled views into the scene picture (nothing
  // without samples: they were drawn into it).
  void resolve();
  // Starts the flat part of the frame: the scene picture copied into the frame picture, which is bound
  // (with a depth buffer of its own, for the camera views inside pictures).
  void beginFlat();
  // The framebuffer being drawn into now.
  GLuint drawing() const { return drawing_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The finished picture onto the window's framebuffer, as one textured quad through the 2D shader: on
  // software GL a scaled framebuffer blit costs a shader build of its own on the first frame.
  void show(FlatPainter& painter, int windowWidth, int windowHeight);

 private:
  void release();
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;  // where the 3D views are drawn
  GLuint sceneFbo_ = 0, scene_ = 0;         // the kept scene picture (sceneFbo_ is fbo_ without samples)
  GLuint frameFbo_ = 0, frameDepth_ = 0, shown_ = 0;
  GLuint drawing_ = 0;
  int width_ = 0, height_ = 0, samples_ = -1;
  bool scenePicture_ = true;
};

}  // namespace ff
