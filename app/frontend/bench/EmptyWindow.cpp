// The yardstick for the game's start-up figures: an empty SDL window with the same OpenGL ES 3.0
// context, cleared and shown once (or FF_FRAMES times), then closed. tools/bench-frontend times it
// against the game.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/frontend/StartupTrace.h"

int main(int, char**) {
  ff::startupStep("main");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 1;
  }
  ff::startupStep("SDL");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window) ff::startupStep("window");
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (context == nullptr) {
    std::fprintf(stderr, "no OpenGL ES 3.0 context: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetSwapInterval(0);
  ff::startupStep("GL context");
  const char* framesText = std::getenv("FF_FRAMES");
  const int frames = framesText ? std::max(1, std::atoi(framesText)) : 1;
  const char* finishText = std::getenv("FF_FINISH_FIRST_FRAME");
  const bool finish = finishText != nullptr && finishText[0] == '1';
  for (int frame = 1; frame <= frames; ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    glClearColor(0.1f, 0.1f, 0.15f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (frame == 1) ff::startupStep("first draw");
    // As the game does with FF_FINISH_FIRST_FRAME=1: the offscreen driver's swap does not wait for the
    // drawing.
    if (frame == 1 && finish) {
      glFinish();
      ff::startupStep("first frame drawn");
    }
    SDL_GL_SwapWindow(window);
    if (frame == 1) ff::startupStep("first frame shown");
    if (frame == 1 && std::getenv("FF_FIRST_FRAME_CLOCK")) {
      timespec now{};
      clock_gettime(CLOCK_REALTIME, &now);
      std::fprintf(stderr, "first frame shown at %lld.%09ld\n", static_cast<long long>(now.tv_sec),
                   now.tv_nsec);
    }
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
