#include "puzzles/Order6Rotation.h"

#include "platform/AudioManager.h"
#include "platform/GameObject.h"
#include "shell/SoundKeys.h"

namespace ff {

namespace {
constexpr double kTiltSeconds = 0.05;
}

void Order6Rotation::Shake() {
  audio().playSE(sound::putting1, 1, 0, 3);
  if (paint == nullptr) return;
  // A second tap within the tilt keeps the rest angles of the first, so the picture always comes back level.
  if (!isInvoking("ShakeUp")) {
    paintTransform = paint;
    upos = paint->localEulerAngles();
  }
  pos = Vec3{x, y, z};
  paint->setLocalEulerAngles(pos);
  cancelInvoke("ShakeUp");
  invoke("ShakeUp", kTiltSeconds);
}

void Order6Rotation::ShakeUp() {
  if (paintTransform != nullptr) paintTransform->setLocalEulerAngles(upos);
}

}  // namespace ff
