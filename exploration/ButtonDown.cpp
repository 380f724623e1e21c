#include "exploration/ButtonDown.h"

#include "platform/AudioManager.h"
#include "platform/GameObject.h"
#include "shell/SoundKeys.h"

namespace ff {

void ButtonDown::Down() {
  if (button == nullptr) return;
  myTransform = button;
  // While a press or shake has not returned yet the button is away from rest: keep the rest position
  // saved then, or a second shake would make the pressed position the new rest.
  if (!away_) upos = button->localPosition();
  away_ = true;
  pos = Vec3{x, y, z};
  button->setLocalPosition(pos);
}

void ButtonDown::Up() {
  audio().playSE(sound::PButton, 1.0f, 0.0f, 1.0f);
  returnToRest();
}

void ButtonDown::Shake() {
  shakeWithPitch(3.0f);
}

void ButtonDown::Shake2() {
  shakeWithPitch(2.0f);
}

void ButtonDown::ShakeUp() {
  returnToRest();
}

void ButtonDown::shakeWithPitch(float pitch) {
  audio().playSE(sound::putting1, 1.0f, 0.0f, pitch);
  Down();
  invoke("ShakeUp", kShakeSeconds);
}

void ButtonDown::returnToRest() {
  // Before any press there is no rest position to go back to.
  if (myTransform == nullptr || !away_) return;
  myTransform->setLocalPosition(upos);
  away_ = false;
}

}  // namespace ff
