#include "puzzles/RotationDial.h"

#include <array>
#include <utility>

#include "platform/AudioManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "puzzles/RotationPanel.h"
#include "shell/SoundKeys.h"

namespace ff {

Vec3 RotationDial::handAngles(int value) {
  return {90.0f, 0.0f, 30.0f * static_cast<float>(value)};
}

void RotationDial::Rot() {
  if (!closeUpShowing()) return;
  // The hand points at the odd hours only: 1 → 3 → 5 → 7 → 9 → 11 → 1. Any other value never turns.
  const bool onTheDial = rot >= 1 && rot <= 11 && rot % 2 == 1;
  if (onTheDial) {
    rot = rot == 11 ? 1 : rot + 2;
    if (rotObject != nullptr) rotObject->setLocalEulerAngles(handAngles(rot));
    audio().playSE(sound::turning_a_lock2, 0.8f, 0, 1.5f);
  }
  if (panel != nullptr) panel->Clear();
}

void RotationDial::awake() {
  if (!SaveData::Instance().C_Rotation) return;
  switchOffTap();
  // A solved clock shows its answer; the lock's answers are among these hours.
  static constexpr std::array<std::pair<int, Vec3>, 3> kSolvedAngles{{
      {5, {90.0f, 0.0f, 150.0f}},
      {9, {90.0f, 0.0f, 270.0f}},
      {11, {90.0f, 0.0f, 330.0f}},
  }};
  if (rotObject == nullptr) return;
  for (const auto& [hour, angles] : kSolvedAngles)
    if (ans == hour) rotObject->setLocalEulerAngles(angles);
}

}  // namespace ff
