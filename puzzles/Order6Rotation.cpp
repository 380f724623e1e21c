#include "puzzles/Order6Rotation.h"

#include "platform/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "shell/SoundKeys.h"

namespace ff {

namespace {

constexpr double kTiltSeconds = 0.05;

// A tilt of this picture by any corner that has not come back yet.
const Order6Rotation* pendingTilt(const World& world, const GameObject* picture) {
  const Order6Rotation* pending = nullptr;
  world.forEachObject([&](const GameObject& object) {
    for (const auto& component : object.components()) {
      const auto* tilt = dynamic_cast<const Order6Rotation*>(component.get());
      if (pending == nullptr && tilt != nullptr && tilt->paintTransform == picture &&
          tilt->isInvoking("ShakeUp"))
        pending = tilt;
    }
  });
  return pending;
}

}  // namespace

void Order6Rotation::Shake() {
  audio().playSE(sound::putting1, 1, 0, 3);
  if (paint == nullptr) return;
  // A tap during another tilt keeps the rest angles from before it, so the picture always comes back
  // straight.
  const Order6Rotation* pending = pendingTilt(world(), paint);
  upos = pending != nullptr ? pending->upos : paint->localEulerAngles();
  paintTransform = paint;
  pos = Vec3{x, y, z};
  paint->setLocalEulerAngles(pos);
  cancelInvoke("ShakeUp");
  invoke("ShakeUp", kTiltSeconds);
}

void Order6Rotation::ShakeUp() {
  if (paintTransform != nullptr) paintTransform->setLocalEulerAngles(upos);
}

}  // namespace ff
