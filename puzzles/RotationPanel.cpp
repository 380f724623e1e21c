/*
 * Plays the end of the clock-hand lock. A solve starts Clear1(), which shows the first close-up,
 * lets the long hand drop and leaves the takeable item in its place. After a scene load awake()
 * sets up that result without the animation, going by the saved flags.
 */
#include "puzzles/RotationPanel.h"

#include "platform/AudioManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "puzzles/RotationDial.h"
#include "shell/SoundKeys.h"

namespace ff {

RotationPanel::RotationPanel() : DialLockPanel(dial_locks::kRotationPanel) {}

bool RotationPanel::CheckClearR() {
  return rowShowsAnswer(rotationDials, correctAnswer);
}

void RotationPanel::awake() {
  const SaveData& save = SaveData::Instance();
  if (!save.C_Rotation) return;
  hide(choushin);
  // C_Choushin keeps the item from appearing a second time; the hand on the clock stays hidden
  // either way.
  if (!save.C_Choushin) show(item);
}

void RotationPanel::switchOffDials() {
  switchOffRow(rotationDials);
}

void RotationPanel::reward() {
  startSequence(Clear1());
}

Routine RotationPanel::Clear1() {
  // The back button stays off for the whole sequence, 1.0 + 0.5 + 0.4 + 1.8 = 3.7 s.
  setBackInteractable(false);
  co_await wait(1.0);
  // The player watches the hand fall in the clock's first close-up.
  for (std::size_t i = 1; i < subCamera.size() && i <= 3; ++i)
    if (subCamera[i] != nullptr) subCamera[i]->setActive(false);
  if (!subCamera.empty() && subCamera[0] != nullptr) subCamera[0]->setActive(true);
  if (blockPanel != nullptr) blockPanel->setEnabled(true);
  co_await wait(0.5);
  audio().playSE(sound::Click, 0.4f, 0, 0.5f);
  co_await wait(0.4);
  if (choushin != nullptr) {
    tweens().moveLocalAxis(*choushin, 2, -2.68f, 1.5f).setEase(Ease::Linear);
    tweens().rotateLocal(*choushin, {90.0f, -100.0f, 0.0f}, 1.5f, RotateMode::Shortest);
  }
  show(item);
  // Outlasts the 1.5 s tweens by 0.3 s, so the hand finishes its fall before it is hidden.
  co_await wait(1.8);
  hide(choushin);
  audio().playSE(sound::FallGun, 0.6f, 0, 1);
  setBackInteractable(true);
  if (blockPanel != nullptr) blockPanel->setEnabled(false);
}

}  // namespace ff
