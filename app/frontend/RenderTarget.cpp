#include "app/frontend/RenderTarget.h"

#include "app/frontend/FlatPainter.h"

namespace ff {

RenderTarget::~RenderTarget() {
  release();
}

void RenderTarget::release() {
  if (fbo_) {
    glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteTextures(1, &shown_);
    fbo_ = color_ = depth_ = shown_ = 0;
  }
  if (resolveFbo_) {
    glDeleteFramebuffers(1, &resolveFbo_);
    glDeleteRenderbuffers(1, &resolveDepth_);
    resolveFbo_ = resolveDepth_ = 0;
  }
}

void RenderTarget::bind(int width, int height, int samples) {
  if (width != width_ || height != height_ || samples != samples_ || fbo_ == 0) {
    release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    glGenTextures(1, &shown_);
    glBindTexture(GL_TEXTURE_2D, shown_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    if (samples > 0) {
      // A multisampled target can only be read once resolved into a single-sample one.
      glGenRenderbuffers(1, &color_);
      glBindRenderbuffer(GL_RENDERBUFFER, color_);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    } else {
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, shown_, 0);
    }
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (samples > 0) {
      glGenFramebuffers(1, &resolveFbo_);
      glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, shown_, 0);
      glGenRenderbuffers(1, &resolveDepth_);
      glBindRenderbuffer(GL_RENDERBUFFER, resolveDepth_);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, resolveDepth_);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  drawing_ = fbo_;
}

void RenderTarget::resolve() {
  if (resolveFbo_ == 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
  drawing_ = resolveFbo_;
}

void RenderTarget::show(FlatPainter& painter, int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, shown_);
  const GLint filter = width_ == width && height_ == height ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  const Vec2 window(static_cast<float>(width), static_cast<float>(height));
  painter.setScreen(window);
  painter.quad(0, 0, window.x, window.y, 0, 0, 1, 1, Color{1.0f}, FlatPainter::kPicture, shown_);
  painter.flush();
  glEnable(GL_BLEND);
}

}  // namespace ff
