#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/Math.h"

namespace ff {

class World;
class GameObject;

// The screen rectangle (pixels, origin bottom-left) that the visible shapes of `object` and its
// active children cover in the frontmost active camera that draws its layer, cut to that camera's
// part of the screen, or nothing when no such camera shows any of it. Objects without a mesh count by their collider's box.
std::optional<Rect> screenBounds(const World& world, const GameObject& object);

struct ScriptResult {
  int passed = 0;
  int failed = 0;
  bool aborted = false;  // a line could not run: the message names it
  bool ok() const { return failed == 0 && !aborted; }
};

// Plays the real game from a script, one command per line, on the deterministic clock:
//   tap NAME          tap the active object NAME where its collider shows in the camera that shows it
//   press NAME        press and release the centre of the user-interface element NAME
//   tap-at X Y        press and release at screen pixel (X, Y), origin bottom-left
//   key escape        the back key
//   wait SECONDS      let game time pass
//   set FIELD VALUE   write a progress-record field and save, e.g. "set C_Lid5 true"; set fields
//                     on the title, then press ContinueButton, to start from a saved game
//   expect FIELD VALUE          a progress-record field, e.g. "expect C_Towel true"
//   expect active NAME true|false, expect layer NAME N, expect text NAME VALUE,
//   expect picture NAME PICTURE (the picture of the element's image)
//   screenshot FILE   a PNG of the current frame (only when a window shows the run)
//   measure NAME      prints "measure NAME X0 Y0 X1 Y1": the screen rectangle, in pixels from the
//                     bottom left, that the object and its children cover in the camera showing it
//                     ("measure NAME none" when no camera shows it)
// "#" starts a comment; blank lines are skipped. Failed expectations print their line, the expected
// and the actual value; the last line says "N passed, N failed".
// A front end that shows the run adds these; a headless run has none.
struct ScriptDisplay {
  // After every frame the runner steps (inside waits too). False stops the run: the window closed.
  std::function<bool()> frameStepped;
  // Saves a PNG of the current frame; a message when it cannot.
  std::function<std::optional<std::string>(const std::string& file)> screenshot;
};

class ScriptRunner {
 public:
  explicit ScriptRunner(World& world, double frameRate = 30.0, ScriptDisplay display = {})
      : world_(world), frameRate_(frameRate), display_(std::move(display)) {}
  ScriptResult run(std::istream& script, std::ostream& out);

 private:
  void frames(long long count);
  World& world_;
  double frameRate_;
  ScriptDisplay display_;
};

}  // namespace ff
