#pragma once

#include <SDL.h>

#include <cstdlib>

namespace ff::test {

// One hidden window on SDL's offscreen driver with an OpenGL ES 3.0 context, for a suite of tests that
// draw. Not made under the sanitizers, which read the driver's own allocations as leaks: the suite's
// tests then skip.
class OffscreenGlContext {
 public:
  void open(const char* title, int width, int height) {
#if !defined(__SANITIZE_ADDRESS__)
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_) context_ = SDL_GL_CreateContext(window_);
#else
    (void)title, (void)width, (void)height;
#endif
  }
  void close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
  }
  bool ready() const {
    return context_ != nullptr;
  }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace ff::test
