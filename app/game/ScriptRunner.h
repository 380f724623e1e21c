#pragma once

#include <iosfwd>
#include <string>

namespace ff {

class World;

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
//   expect FIELD VALUE          a progress-record field, e.g. "expect C_Towel true"
//   expect active NAME true|false, expect layer NAME N, expect text NAME VALUE,
//   expect picture NAME PICTURE (the picture of the element's image)
// "#" starts a comment; blank lines are skipped. Failed expectations print their line, the expected
// and the actual value; the last line says "N passed, N failed".
class ScriptRunner {
 public:
  explicit ScriptRunner(World& world, double frameRate = 30.0) : world_(world), frameRate_(frameRate) {}
  ScriptResult run(std::istream& script, std::ostream& out);

 private:
  void frames(int count);
  World& world_;
  double frameRate_;
};

}  // namespace ff
