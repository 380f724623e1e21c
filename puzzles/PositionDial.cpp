/*
 * Steps a button through three stops and has the panel check the row after each tap, until
 * C_Position is saved.
 */
#include "puzzles/PositionDial.h"

#include "platform/AudioManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "puzzles/PositionPanel.h"
#include "shell/SoundKeys.h"

namespace ff {

ff::Collider* PositionDial::tapCollider() const {
  return gameObject().getComponent<BoxCollider>();
}

void PositionDial::Move() {
  if (SaveData::Instance().C_Position) return;
  audio().playSE(sound::PButton, 1, 0, 1);
  // Three stops, 0 → 1 → 2 → 0; any other value stays where it is.
  if (number >= 0 && number <= 2) {
    // From stop 2, (2 + 1) % 3 gives 0. The number advances even if the button cannot be moved.
    number = (number + 1) % 3;
    if (button != nullptr && static_cast<std::size_t>(number) < vector3.size())
      button->setLocalPosition(vector3[static_cast<std::size_t>(number)]);
  }
  if (positionPanel != nullptr) positionPanel->Clear();
}

void PositionDial::awake() {
  // A solved save loads with the dial's own box collider off.
  if (SaveData::Instance().C_Position) switchOffTap();
}

}  // namespace ff
