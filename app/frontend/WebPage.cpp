#ifdef __EMSCRIPTEN__
#include "app/frontend/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <sstream>

#include "app/game/ScriptRunner.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "state/SaveData.h"

namespace ff {
namespace {

World* g_world = nullptr;
std::string g_answer;

}  // namespace

void webCanvasSize(int& width, int& height) {
  double w = 0, h = 0;
  if (emscripten_get_element_css_size("#canvas", &w, &h) == EMSCRIPTEN_RESULT_SUCCESS && w >= 16 && h >= 16) {
    width = static_cast<int>(w);
    height = static_cast<int>(h);
  }
}

void startWebPage(World& world) {
  g_world = &world;
  // Progress is saved after every change; each save goes on to the browser's storage at once.
  SaveData::setSavedHook([] { EM_ASM(if (Module.syncSaves) Module.syncSaves();); });
  EM_ASM(if (Module.gameStarted) Module.gameStarted(););
}

void quitWebPage() {
  EM_ASM(if (Module.gameQuit) Module.gameQuit(););
}

}  // namespace ff

using ff::g_answer;
using ff::g_world;

extern "C" {

// The back gesture of the browser.
EMSCRIPTEN_KEEPALIVE void ff_web_back() {
  if (g_world) g_world->input().queueKeyDown(ff::Key::Escape);
}

// Game time in seconds, for tests that wait as a script's "wait" does.
EMSCRIPTEN_KEEPALIVE double ff_web_time() {
  return g_world ? g_world->time() : 0.0;
}

// Where a script's "tap NAME" (or, with `element`, "press NAME") touches: "X Y" in drawable
// pixels from the bottom left, or "" when NAME is not shown.
EMSCRIPTEN_KEEPALIVE const char* ff_web_touch_point(const char* name, int element) {
  g_answer.clear();
  ff::GameObject* object = g_world ? g_world->findActive(name) : nullptr;
  if (object == nullptr) return g_answer.c_str();
  std::optional<ff::Vec2> point;
  if (element) {
    if (const auto* rect = object->getComponent<ff::RectTransform>()) point = rect->screenRect().center();
  } else {
    point = g_world->eventSystem().tapPointFor(*object);
  }
  if (point) g_answer = std::to_string(point->x) + " " + std::to_string(point->y);
  return g_answer.c_str();
}

// Runs one script "expect" line against the running game: "" when it holds, else what failed.
EMSCRIPTEN_KEEPALIVE const char* ff_web_expect(const char* line) {
  g_answer.clear();
  if (g_world == nullptr) return "the game has not started";
  std::istringstream script(line);
  std::ostringstream out;
  ff::ScriptRunner runner(*g_world);
  if (!runner.run(script, out).ok()) g_answer = out.str();
  return g_answer.c_str();
}

}  // extern "C"
#endif
