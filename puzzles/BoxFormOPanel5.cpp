/*
 * Checks the order of five buttons and runs the ending when it is right. Each button goes through
 * press, which moves count through a transition table once the elevator door flag is set. solve
 * then disables the buttons, marks the scene cleared and swaps the visible objects, and Ending
 * moves to the main camera and calls the game-clear screen.
 */
#include "puzzles/BoxFormOPanel5.h"

#include "exploration/SetLayerRecursively.h"
#include "platform/AudioManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "puzzles/OrderTable.h"
#include "shell/AwakeScript.h"
#include "shell/GameClear.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {

using namespace order;

// Rows: `count` before, 0 to 4, then any other. Columns: Button0 to Button4.
constexpr OrderTable<5, 6> kTransitions{{
    {to(1), to(0), to(0), to(0), to(0)},
    {to(1), to(2), to(0), to(0), to(0)},
    {to(1), to(0), to(3), to(0), to(0)},
    {to(1), to(0), to(0), to(4), to(0)},
    {to(1), to(0), to(0), to(0), solveThen(0)},
    {to(1), to(0), to(0), to(0), to(0)},
}};

constexpr float kWalkInZ = 2.0f;
constexpr float kWalkInSeconds = 4.0f;

GameObject* itemOf(const std::vector<GameObject*>& list, std::size_t index) {
  // A list shorter than expected yields null instead of a read past its end.
  return index < list.size() ? list[index] : nullptr;
}

}  // namespace

void BoxFormOPanel5::Button0() {
  press(0);
}
void BoxFormOPanel5::Button1() {
  press(1);
}
void BoxFormOPanel5::Button2() {
  press(2);
}
void BoxFormOPanel5::Button3() {
  press(3);
}
void BoxFormOPanel5::Button4() {
  press(4);
}

void BoxFormOPanel5::press(int button) {
  audio().playSE(sound::PButton, 1, 0, 1);
  // Before the door flag is set a press is heard but does not count, so the order must be entered
  // afterwards.
  if (!SaveData::Instance().C_ElvDoor) return;
  const OrderStep& step = orderStep(kTransitions, count, static_cast<std::size_t>(button));
  count = counterAfter(step, count, true);
  if (step.solve) solve();
}

void BoxFormOPanel5::solve() {
  // With their colliders off, the buttons take no more taps while the ending runs.
  for (BoxCollider* button : {B0, B1, B2, B3, B4})
    if (button != nullptr) button->setEnabled(false);
  audio().playSE(sound::clear, 1, 0, 1);
  // The game is cleared for the rest of this scene; nothing is saved for it.
  if (AwakeScript::instance != nullptr) AwakeScript::instance->Clear = true;
  SetLayerRecursively::Hide(itemOf(obj, 0));
  SetLayerRecursively::Hide(itemOf(obj, 1));
  SetLayerRecursively::Show(itemOf(obj, 2));
  SetLayerRecursively::Show(panel);
  startSequence(Ending());
}

Routine BoxFormOPanel5::Ending() {
  GameObject* mainCamera = AwakeScript::instance != nullptr ? AwakeScript::instance->maincamera : nullptr;
  co_await wait(1.5);
  if (subCamera != nullptr) subCamera->setActive(false);
  // The main camera must be active again before the walk, since the close-up has just been
  // switched off.
  if (mainCamera != nullptr) {
    mainCamera->setActive(true);
    SetLayerRecursively::Show(mainCamera->find("Quad"));
  }
  co_await wait(0.5);
  // The player walks forward into the light.
  if (mainCamera != nullptr)
    tweens().moveLocalAxis(*mainCamera, 2, kWalkInZ, kWalkInSeconds).setEase(Ease::InSine);
  // The walk lasts 4 seconds and this wait 3.5, so the game-clear call comes about half a second
  // before the movement ends.
  co_await wait(3.5);
  if (gameClear != nullptr) gameClear->GC();
}

}  // namespace ff
