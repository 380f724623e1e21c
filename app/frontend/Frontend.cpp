#include "app/frontend/Frontend.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>

#include "app/frontend/AdScreen.h"
#include "app/frontend/Fonts.h"
#include "app/frontend/OpenAlAudio.h"
#include "app/frontend/PictureCatalogue.h"
#include "app/frontend/PngWriter.h"
#include "app/frontend/PointerRouter.h"
#include "app/frontend/Renderer.h"
#include "platform/Diagnostics.h"
#include "platform/World.h"

namespace ff {
namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

template <class T>
bool number(std::string_view text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

const char* environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::optional<std::string> parseShots(std::string_view text, std::vector<WindowedRun::Shot>& shots) {
  for (std::string_view item : split(text, ';')) {
    const std::size_t colon = item.find(':');
    WindowedRun::Shot shot;
    if (colon == std::string_view::npos || !number(item.substr(0, colon), shot.frame) || shot.frame < 1 ||
        colon + 1 == item.size())
      return "expected FRAME:FILE, got \"" + std::string(item) + "\"";
    shot.file = std::string(item.substr(colon + 1));
    shots.push_back(std::move(shot));
  }
  return std::nullopt;
}

std::optional<std::string> parseTaps(std::string_view text, std::vector<WindowedRun::Tap>& taps) {
  for (std::string_view item : split(text, ';')) {
    const std::size_t colon = item.find(':');
    const std::size_t comma = item.find(',');
    WindowedRun::Tap tap;
    if (colon == std::string_view::npos || comma == std::string_view::npos || comma < colon ||
        !number(item.substr(0, colon), tap.frame) || tap.frame < 1 ||
        !number(item.substr(colon + 1, comma - colon - 1), tap.x) || !number(item.substr(comma + 1), tap.y) ||
        tap.x < 0 || tap.x > 1 || tap.y < 0 || tap.y > 1)
      return "expected FRAME:X,Y with X and Y from 0 to 1, got \"" + std::string(item) + "\"";
    taps.push_back(tap);
  }
  return std::nullopt;
}

std::optional<std::string> windowedRunFromEnvironment(WindowedRun& run) {
  if (const char* frames = environment("FF_FRAMES")) {
    if (!number(std::string_view(frames), run.frames) || run.frames < 1)
      return "FF_FRAMES: expected a frame count";
  }
  if (const char* shots = environment("FF_SHOTS"))
    if (auto error = parseShots(shots, run.shots)) return "FF_SHOTS: " + *error;
  if (const char* taps = environment("FF_TAPS"))
    if (auto error = parseTaps(taps, run.taps)) return "FF_TAPS: " + *error;
  if (const char* size = environment("FF_WINDOW")) {
    const auto parts = split(size, 'x');
    if (parts.size() != 2 || !number(parts[0], run.width) || !number(parts[1], run.height) ||
        run.width < 16 || run.height < 16)
      return "FF_WINDOW: expected WIDTHxHEIGHT";
  }
  if (const char* quality = environment("FF_QUALITY")) {
    if (std::string_view(quality) != "0" && std::string_view(quality) != "1")
      return "FF_QUALITY: expected 0 or 1";
    run.quality = quality[0] - '0';
  }
  if (const char* shot = environment("FF_SCREENSHOT")) {
    if (run.frames == 0) run.frames = 30;
    run.shots.push_back({run.frames, shot});
  }
  for (const auto& s : run.shots) run.frames = std::max(run.frames, s.frame);
  return std::nullopt;
}

int runWindowed(const GameOptions& options) {
  WindowedRun run;
  // The default screen of the options is a phone's; the window opens at half of it unless asked.
  if (options.screenWidth != 1080 || options.screenHeight != 1920) {
    run.width = options.screenWidth;
    run.height = options.screenHeight;
  }
  if (auto error = windowedRunFromEnvironment(run)) {
    std::cerr << "fivefloors: " << *error << "\n";
    return 2;
  }
  return runWindowed(options, run);
}

int runWindowed(const GameOptions& options, const WindowedRun& run) {
  // Making the sounds takes as long as opening the window: do both at once.
  std::unique_ptr<AudioBackend> sound = openSoundDeviceInBackground();
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "fivefloors: no window: " << SDL_GetError() << "\n";
    return 1;
  }
  bool desktopGl = false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window =
      SDL_CreateWindow("Five Floors", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, run.width, run.height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (window && context == nullptr) {
    // Some desktop drivers offer no ES context: a desktop core context runs the same shaders.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    context = SDL_GL_CreateContext(window);
    desktopGl = context != nullptr;
  }
  if (context == nullptr) {
    std::cerr << "fivefloors: no OpenGL ES 3.0 context: " << SDL_GetError() << "\n";
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  // Without vertical sync (scripted runs, or a driver that has none) the loop paces itself at 60.
  const bool vsync = run.frames == 0 && SDL_GL_SetSwapInterval(1) == 0;
  if (!vsync) SDL_GL_SetSwapInterval(0);

  int result = 0;
  {
    Fonts fonts;
    if (!fonts.hasAnyFace()) reportProblem("no font file found; text will not show");
    PictureCatalogue pictures;
    const std::string content =
        options.contentDirectory.empty() ? Game::defaultContentDirectory() : options.contentDirectory;
    if (auto error = pictures.loadFile(content + "/pictures.json")) reportProblem(*error);

    World* world = nullptr;
    WorldServices services;
    services.audioBackend = std::move(sound);
    auto ads = std::make_unique<AdScreen>([&world] { return world ? world->time() : 0.0; }, options.ads);
    AdScreen* adScreen = ads.get();
    services.ads = std::move(ads);

    int drawW = 0, drawH = 0, windowW = 0, windowH = 0;
    SDL_GL_GetDrawableSize(window, &drawW, &drawH);
    GameOptions gameOptions = options;
    gameOptions.screenWidth = drawW;
    gameOptions.screenHeight = drawH;
    Game game(gameOptions, std::move(services));
    world = &game.world();
    if (run.quality >= 0) world->device().setQualityLevel(run.quality);

    Renderer renderer(fonts, pictures);
    if (auto error = renderer.initialise(desktopGl)) {
      std::cerr << "fivefloors: " << *error << "\n";
      result = 1;
    } else if (auto loadError = game.start()) {
      std::cerr << "fivefloors: the title scene cannot be loaded: " << *loadError << "\n";
      result = 1;
    } else {
      // A press on the ad card's close button closes the ad early, without its reward.
      PointerRouter pointer(
          world->input(), [adScreen] { return adScreen->fullScreenCard().has_value(); },
          [adScreen, world](Vec2 p) {
            if (AdScreen::closeButton(world->device().screenSize()).contains(p))
              adScreen->closeFullScreenAd();
          });
      bool running = true;
      Uint64 last = SDL_GetPerformanceCounter();
      const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
      int frame = 0;

      while (running) {
        SDL_GetWindowSize(window, &windowW, &windowH);
        SDL_GL_GetDrawableSize(window, &drawW, &drawH);
        pointer.setSizes(windowW, windowH, drawW, drawH);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
          switch (e.type) {
            case SDL_QUIT:
              running = false;
              break;
            // Touches arrive as touches; the mouse events SDL makes from them are skipped.
            case SDL_MOUSEBUTTONDOWN:
              if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                pointer.mouseDown(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
              break;
            case SDL_MOUSEBUTTONUP:
              if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                pointer.mouseUp(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
              break;
            case SDL_MOUSEMOTION:
              if (e.motion.which != SDL_TOUCH_MOUSEID)
                pointer.mouseMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
              break;
            case SDL_FINGERDOWN:
              pointer.fingerDown(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
              break;
            case SDL_FINGERMOTION:
              pointer.fingerMove(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
              break;
            case SDL_FINGERUP:
              pointer.fingerUp(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
              break;
            case SDL_KEYDOWN:
              if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat)
                pointer.backKey();
              if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                const bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
              }
              break;
            default:
              break;
          }
        }
        if (!running) break;

        ++frame;
        for (const auto& tap : run.taps) {
          const Vec2 p{tap.x * static_cast<float>(drawW), tap.y * static_cast<float>(drawH)};
          if (tap.frame == frame) pointer.press(p);
          if (tap.frame + 1 == frame) pointer.release(p);
        }
        // The engine's screen follows the window, so the screen fit keeps working on any shape.
        world->device().setScreenSize(drawW, drawH);
        const Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / frequency;
        last = now;
        if (run.frames > 0) dt = 1.0 / 30.0;  // the deterministic clock of scripted runs
        world->step(std::clamp(dt, 0.0, 0.1));

        renderer.drawFrame(*world, adScreen, drawW, drawH);
        for (const auto& shot : run.shots) {
          if (shot.frame != frame) continue;
          if (!writePng(shot.file, drawW, drawH, renderer.readPixels(drawW, drawH))) {
            std::cerr << "fivefloors: cannot write " << shot.file << "\n";
            result = 1;
          }
        }
        SDL_GL_SwapWindow(window);

        if (world->device().quitRequested()) running = false;
        if (run.frames > 0 && frame >= run.frames) running = false;
        // A target frame rate caps the loop (the game asks for 30 on Android).
        const int target = world->device().targetFrameRate() > 0 ? world->device().targetFrameRate()
                           : vsync                               ? 0
                                                                 : 60;
        if (run.frames == 0 && target > 0) {
          const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
          const double wait = 1.0 / target - spent;
          if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        }
      }
    }
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return result;
}

}  // namespace ff
