#include "app/frontend/Frontend.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "app/frontend/WebPage.h"
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "app/frontend/AdScreen.h"
#include "app/frontend/Fonts.h"
#include "app/frontend/OpenAlAudio.h"
#include "app/frontend/PictureCatalogue.h"
#include "app/frontend/PngWriter.h"
#include "app/frontend/PointerRouter.h"
#include "app/frontend/Renderer.h"
#include "app/frontend/StartupLoader.h"
#include "app/frontend/StartupTrace.h"
#include "app/game/ContentFolder.h"
#include "app/game/ScriptRunner.h"
#include "platform/Diagnostics.h"
#include "platform/World.h"

namespace ff {
namespace {

// A variable set to nothing counts as not set, so FF_SHOTS= is no error.
const char* environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

namespace {

// The window, its GL context and the game drawn into it, from the title scene on.
class GameWindow {
 public:
  // Until open() has succeeded the pointers may be null, and world(), pointer() and the frame
  // methods must not be called. The destructor copes with an opening that stopped halfway.
  GameWindow() = default;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
  ~GameWindow() {
    // Everything that holds GL objects goes while the context is still there.
    pointer_.reset();
    // Users go before what they were given: the router was built on the game's input, the renderer
    // on the fonts and pictures.
    renderer_.reset();
    game_.reset();
    pictures_.reset();
    fonts_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdl_) SDL_Quit();
  }

  // A message when there is no window, no GL context, or no title scene.
  std::optional<std::string> open(const GameOptions& options, const WindowedRun& run, bool wantVsync) {
    const std::string content =
        options.contentDirectory.empty() ? Game::defaultContentDirectory() : options.contentDirectory;
    StartupLoader loader(content);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return std::string("no window: ") + SDL_GetError();
    sdl_ = true;
    startupStep("SDL");
    bool desktopGl = false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ =
        SDL_CreateWindow("Five Floors", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, run.width, run.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) return std::string("no window: ") + SDL_GetError();
    startupStep("window");
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
      // Some desktop drivers offer no ES context: a desktop core context runs the same shaders.
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
      context_ = SDL_GL_CreateContext(window_);
      desktopGl = context_ != nullptr;
    }
    if (context_ == nullptr) return std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
    // Without vertical sync (runs that end by themselves, or a driver that has none) the loops pace
    // themselves.
    vsync_ = wantVsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync_) SDL_GL_SetSwapInterval(0);
    startupStep("GL context");

    StartupLoader::Loaded loaded = loader.finish();
    fonts_ = std::move(loaded.fonts);
    pictures_ = std::move(loaded.pictures);
    for (const std::string& problem : loaded.problems) reportProblem(problem);
    // The sound device opens on the frame after the first one; effects are made when first played.
    std::unique_ptr<DeferredSoundDevice> sound =
        openSoundDeviceAfterFirstFrame(std::move(loaded.clipLengths), content + "/sounds");
    sound_ = sound.get();
    startupStep("fonts and pictures (made meanwhile)");

    WorldServices services;
    services.audioBackend = std::move(sound);
    auto ads =
        std::make_unique<AdScreen>([this] { return game_ ? game_->world().time() : 0.0; }, options.ads);
    adScreen_ = ads.get();
    services.ads = std::move(ads);

    readSizes();
    GameOptions gameOptions = options;
    gameOptions.screenWidth = drawW_;
    gameOptions.screenHeight = drawH_;
    game_ = std::make_unique<Game>(gameOptions, std::move(services));
    startupStep("game");

    renderer_ = std::make_unique<Renderer>(*fonts_, *pictures_, content + "/models");
    if (auto error = renderer_->initialise(desktopGl)) return *error;
    startupStep("renderer");
    if (const char* hidden = environment("FF_HIDE_CANVAS")) renderer_->setHiddenCanvas(hidden);
    if (game_->start()) return Game::startFailure(options);
    // After the title woke up and applied the saved quality: FF_QUALITY, when given, wins.
    if (run.quality >= 0) world().device().setQualityLevel(run.quality);
    startupStep("title scene");
    // A press on the ad card's close button closes the ad early, without its reward.
    pointer_ = std::make_unique<PointerRouter>(
        world().input(), [this] { return adScreen_->fullScreenCard().has_value(); },
        [this](Vec2 p) {
          if (AdScreen::closeButton(world().device().screenSize()).contains(p))
            adScreen_->closeFullScreenAd();
        });
    return std::nullopt;
  }

  World& world() { return game_->world(); }
  PointerRouter& pointer() { return *pointer_; }
  bool vsync() const { return vsync_; }
  int drawableWidth() const { return drawW_; }
  int drawableHeight() const { return drawH_; }

  // Once a frame: opens the sound device on the second, tops up the music, and reads the window's events; the
  // player's pointer and keys reach the game only with `playerInput`. False when the window is closed.
  bool pollEvents(bool playerInput) {
    sound_->update();
    // Sizes are read once, before the events, so the whole frame works with one size; a resize or
    // an F11 handled below counts from the next call.
    readSizes();
    pointer_->setSizes(windowW_, windowH_, drawW_, drawH_);
    // The queue is drained even after a quit event.
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) open = false;
      // Handled outside routeInput, so F11 also works while a script plays. Repeats are skipped,
      // or holding the key would keep toggling.
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
        const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      }
      if (playerInput) routeInput(e);
    }
    return open;
  }

  // The engine's screen follows the window, so the screen fit keeps working on any shape.
  void followWindowSize() { world().device().setScreenSize(drawW_, drawH_); }
  void draw() { renderer_->drawFrame(world(), adScreen_, drawW_, drawH_); }
  // The frame just drawn, before it is shown.
  bool saveScreenshot(const std::string& file) const {
    // Has to run between draw() and show(): after the swap the back buffer's contents are
    // undefined.
    return writePng(file, drawW_, drawH_, renderer_->readPixels(drawW_, drawH_));
  }
  void show() { SDL_GL_SwapWindow(window_); }

 private:
  // SDL gives mouse positions in window units, while GL draws in pixels; on high-DPI screens the
  // two sizes differ.
  void readSizes() {
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
  }

  // Mouse positions go on in window units and finger positions as fractions of the window; the
  // router has both sizes from setSizes. Mouse positions count from the top left, as SDL gives
  // them.
  void routeInput(const SDL_Event& e) {
    PointerRouter& pointer = *pointer_;
    switch (e.type) {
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
        // Escape does on a desktop what the back button does on Android. A held key counts once.
        if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat)
          pointer.backKey();
        break;
      default:
        break;
    }
  }

  bool sdl_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool vsync_ = false;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<PictureCatalogue> pictures_;
  AdScreen* adScreen_ = nullptr;
  DeferredSoundDevice* sound_ = nullptr;  // owned by the game's world
  std::unique_ptr<Game> game_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<PointerRouter> pointer_;
  int drawW_ = 0, drawH_ = 0, windowW_ = 0, windowH_ = 0;
};

// Sleeps what is left of a frame of 1 / `rate` seconds begun at `start`.
void paceFrame(Uint64 start, int rate) {
  // The difference of two counter values is in ticks; dividing by the frequency gives seconds.
  // `rate` has to be above 0.
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  const double wait = 1.0 / rate - spent;
  // SDL_Delay takes whole milliseconds, so less than one is not slept and fractions are cut: at 30
  // a second with 10 ms spent, 23.3 ms are left and 23 are asked for.
  if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

// For start-up figures: FF_FIRST_FRAME_CLOCK=1 prints the wall clock when the first frame is shown.
void reportFirstFrame() {
#ifdef __EMSCRIPTEN__
  EM_ASM(Module.firstFrameAt = performance.now(););  // the page's start-up figure
#endif
  if (environment("FF_FIRST_FRAME_CLOCK") == nullptr) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::fprintf(stderr, "first frame shown at %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
}

// For start-up figures: FF_FINISH_FIRST_FRAME=1 waits for the first frame to be drawn before it is
// shown. A swap on SDL's offscreen driver shows nothing and so does not wait for software GL's threads
// to draw the frame; this counts their drawing too (ff_empty_window does the same with its clear).
bool finishFirstFrame() {
  const char* value = environment("FF_FINISH_FIRST_FRAME");
  return value != nullptr && value[0] == '1';
}

// The game's frames in the window, one step() at a time, from the title scene on.
class FrameLoop {
 public:
  explicit FrameLoop(const WindowedRun& run) : run_(run) {}
  std::optional<std::string> open(const GameOptions& options) {
    last_ = SDL_GetPerformanceCounter();
    return window_.open(options, run_, run_.frames == 0);
  }
  GameWindow& window() { return window_; }
  int result() const { return result_; }
  Uint64 frameStart() const { return frameStart_; }

  // Reads the input, steps the game and shows one frame. False when the run is over.
  bool step() {
    ++frame_;
    World& world = window_.world();
    if (!window_.pollEvents(true)) return false;
    const int drawW = window_.drawableWidth(), drawH = window_.drawableHeight();
    for (const auto& tap : run_.taps) {
      const Vec2 p{tap.x * static_cast<float>(drawW), tap.y * static_cast<float>(drawH)};
      if (tap.frame == frame_) window_.pointer().press(p);
      if (tap.frame + 1 == frame_) window_.pointer().release(p);
    }
    window_.followWindowSize();
    frameStart_ = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(frameStart_ - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = frameStart_;
    if (run_.frames > 0) dt = 1.0 / 30.0;  // the deterministic clock of runs that end by themselves
    world.step(std::clamp(dt, 0.0, 0.1));
    if (frame_ == 1) startupStep("first step");

    window_.draw();
    if (frame_ == 1) startupStep("first draw");
    if (frame_ == 1 && finishFirstFrame()) {
      glFinish();
      startupStep("first frame drawn");
    }
    for (const auto& shot : run_.shots) {
      if (shot.frame == frame_ && !window_.saveScreenshot(shot.file)) {
        std::cerr << "fivefloors: cannot write " << shot.file << "\n";
        result_ = 1;
      }
    }
    window_.show();
    if (frame_ == 1) {
      startupStep("first frame shown");
      reportFirstFrame();
    }

    if (world.device().quitRequested()) return false;
    return !(run_.frames > 0 && frame_ >= run_.frames);
  }

 private:
  WindowedRun run_;
  GameWindow window_;
  int frame_ = 0;
  int result_ = 0;
  Uint64 last_ = 0, frameStart_ = 0;
};

}  // namespace

int runWindowed(const GameOptions& options, const WindowedRun& run) {
#ifdef __EMSCRIPTEN__
  // The browser draws the page between frames: the loop is its animation callback, and it outlives
  // main (which returns to the browser at once).
  static FrameLoop* loop = nullptr;
  WindowedRun pageRun = run;
  webCanvasSize(pageRun.width, pageRun.height);
  GameOptions pageOptions = options;
  if (pageOptions.dataDirectory.empty()) pageOptions.dataDirectory = kWebSaveFolder;
  loop = new FrameLoop(pageRun);
  if (auto error = loop->open(pageOptions)) {
    std::cerr << "fivefloors: " << *error << "\n";
    return 1;
  }
  startWebPage(loop->window().world());
  emscripten_set_main_loop(
      [] {
        if (!loop->step()) {
          emscripten_cancel_main_loop();
          quitWebPage();
        }
      },
      0, false);
  return 0;
#else
  startupStep("main");
  FrameLoop loop(run);
  if (auto error = loop.open(options)) {
    std::cerr << "fivefloors: " << *error << "\n";
    return 1;
  }
  GameWindow& window = loop.window();
  while (loop.step()) {
    World& world = window.world();
    // A target frame rate caps the loop (the game asks for 30 on Android).
    const int target = world.device().targetFrameRate() > 0 ? world.device().targetFrameRate()
                       : window.vsync()                     ? 0
                                                            : 60;
    if (run.frames == 0 && target > 0) paceFrame(loop.frameStart(), target);
  }
  return loop.result();
#endif
}

int runWindowedScript(const GameOptions& options, const WindowedRun& run, std::istream& script,
                      std::ostream& out, bool paced) {
  GameWindow window;
  if (auto error = window.open(options, run, false)) {
    std::cerr << "fivefloors: " << *error << "\n";
    return 1;
  }
  window.draw();
  window.show();
  reportFirstFrame();
  Uint64 frameStart = SDL_GetPerformanceCounter();
  ScriptDisplay display;
  // The script's input is the only input: the player's pointer and keys are ignored while it plays.
  // FF_DRAW_SHOTS_ONLY: the frames between screenshots are stepped but not drawn (a script that
  // only takes pictures runs at the headless game's speed).
  const char* shotsOnlyValue = environment("FF_DRAW_SHOTS_ONLY");
  const bool shotsOnly = shotsOnlyValue != nullptr && std::string_view(shotsOnlyValue) == "1";
  display.frameStepped = [&] {
    if (!window.pollEvents(false)) return false;
    if (shotsOnly) return true;
    window.draw();
    window.show();
    window.followWindowSize();
    if (paced) paceFrame(frameStart, 30);
    frameStart = SDL_GetPerformanceCounter();
    return true;
  };
  display.screenshot = [&](const std::string& file) -> std::optional<std::string> {
    window.draw();  // the current frame again, read before it is shown
    if (!window.saveScreenshot(file)) return "cannot write " + file;
    return std::nullopt;
  };
  ScriptRunner runner(window.world(), 30.0, std::move(display));
  return runner.run(script, out).ok() ? 0 : 1;
}

}  // namespace ff
