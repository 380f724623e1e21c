/*
 * Manages the framebuffers between the 3D passes and the window. A frame calls `bind`, draws its
 * views, then `resolve`, `beginFlat`, the interface and `show`; when the kept scene picture is
 * still right, the views and `resolve` are left out and `beginFlat` copies the old one. Without
 * samples `sceneFbo_` is the same framebuffer as `fbo_`, and without a scene picture both are 0,
 * which is how `resolve` knows it has nothing to do.
 */
#include "app/frontend/RenderTarget.h"

#include "app/frontend/FlatPainter.h"
#include "app/frontend/GlTexture.h"

namespace ff {
namespace {

GLuint newTexture(int width, int height) {
  return newClampedTexture(width, height, nullptr, GL_NEAREST);
}

// A sample count of 0 gives ordinary single-sample storage, so one call serves both kinds.
GLuint newDepth(int width, int height, int samples) {
  GLuint depth = 0;
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
  return depth;
}

}  // namespace

RenderTarget::~RenderTarget() {
  release();
}

void RenderTarget::release() {
  // The shared name must not be deleted twice; when the two are equal the loop below deletes it
  // once.
  if (sceneFbo_ && sceneFbo_ != fbo_) glDeleteFramebuffers(1, &sceneFbo_);  // else fbo_ (or none)
  for (GLuint* fbo : {&fbo_, &frameFbo_})
    if (*fbo) glDeleteFramebuffers(1, fbo);
  for (GLuint* buffer : {&color_, &depth_, &frameDepth_})
    if (*buffer) glDeleteRenderbuffers(1, buffer);
  for (GLuint* texture : {&scene_, &shown_})
    if (*texture) glDeleteTextures(1, texture);
  // Zeroing makes a second release harmless, and a `frameFbo_` of 0 makes the next `bind` build
  // everything again.
  fbo_ = color_ = depth_ = sceneFbo_ = scene_ = frameFbo_ = frameDepth_ = shown_ = 0;
}

bool RenderTarget::bind(int width, int height, int samples, bool scenePicture) {
  // The count has no use without a scene picture, so a change in it alone does not rebuild the
  // buffers.
  if (!scenePicture) samples = 0;
  const bool anew = width != width_ || height != height_ || samples != samples_ ||
                    scenePicture != scenePicture_ || frameFbo_ == 0;
  if (anew) {
    release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    scenePicture_ = scenePicture;
    shown_ = newTexture(width, height);
    glGenFramebuffers(1, &frameFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, shown_, 0);
    frameDepth_ = newDepth(width, height, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, frameDepth_);
    if (scenePicture) {
      scene_ = newTexture(width, height);
      glGenFramebuffers(1, &fbo_);
      glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
      if (samples > 0) {
        // A multisampled target can only be read once resolved into a single-sample one.
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
      } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scene_, 0);
      }
      depth_ = newDepth(width, height, samples);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
      if (samples > 0) {
        glGenFramebuffers(1, &sceneFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scene_, 0);
      } else {
        sceneFbo_ = fbo_;
      }
    }
  }
  // Chosen and bound on every call, even when nothing was rebuilt, because the last frame ended on
  // another framebuffer.
  drawing_ = scenePicture_ ? fbo_ : frameFbo_;
  glBindFramebuffer(GL_FRAMEBUFFER, drawing_);
  return anew;
}

void RenderTarget::resolve() {
  if (sceneFbo_ == fbo_) return;  // drawn straight into the scene picture, or there is none
  // The rectangles match exactly, as a multisample resolve requires. Read and draw bindings differ
  // afterwards; `beginFlat` sets them both again.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sceneFbo_);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::beginFlat() {
  if (!scenePicture_) return;  // the views were drawn into the frame picture
  // Same size and format, one sample each: software GL copies the rows, no shader involved.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameFbo_);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
  // Code that binds a framebuffer of its own midway returns to `drawing()`, so this must follow
  // the switch.
  drawing_ = frameFbo_;
}

void RenderTarget::show(FlatPainter& painter, int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // The picture replaces the window's contents, so its alpha must not mix with them. Blending is
  // switched on again at the end whatever it was before.
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, shown_);
  // Pixels map one to one at equal sizes, so nearest keeps them exact. An 853 by 480 picture in a
  // 1280 by 720 window is smoothed instead.
  const GLint filter = width_ == width && height_ == height ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  const Vec2 window(static_cast<float>(width), static_cast<float>(height));
  // From here the painter measures in window pixels, so the next flat drawing has to set its own
  // screen size.
  painter.setScreen(window);
  painter.quad(0, 0, window.x, window.y, 0, 0, 1, 1, Color{1.0f}, FlatPainter::kPicture, shown_);
  painter.flush();
  glEnable(GL_BLEND);
}

}  // namespace ff
