#pragma once

#include <GLES3/gl3.h>

namespace ff {

// Gives the bound 2D texture `filter` for both minifying and magnifying, and clamps it at its edges:
// how every picture the front end draws from whole (targets, atlases, pictures) is sampled.
inline void setClampedSampling(GLint filter) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// A new RGBA texture of `width` x `height`, left bound, filled from `pixels` (undefined when null) and
// sampled as `setClampedSampling` says.
inline GLuint newClampedTexture(int width, int height, const void* pixels, GLint filter) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  setClampedSampling(filter);
  return texture;
}

}  // namespace ff
