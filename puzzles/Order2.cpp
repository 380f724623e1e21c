/*
 * Counts arrow taps against a fixed sequence and swaps the clock's model once the sequence is done
 * and a clue is on record. turn() advances num and starts the face turning; turnDone() then either
 * solves or gives the controls back. The back button is off from the tap until turnDone() or,
 * after a solve, Clear(); the arrows stay hidden after a solve.
 */
#include "puzzles/Order2.h"

#include "exploration/SetLayerRecursively.h"
#include "exploration/SwitchObject.h"
#include "platform/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "puzzles/DeviceSupport.h"
#include "puzzles/OrderTable.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {

using namespace order;

enum Column { kRight, kLeft };

// Rows: `num` before, 0 to 5, then any other. Columns: Right, Left. The order is right, right,
// left, left, right, and a final left whose finished turn is checked against the clue.
constexpr OrderTable<2, 7> kTransitions{{
    {to(1), to(0)},
    {to(2), to(0)},
    {to(0), to(3)},
    {to(0), to(4)},
    {to(5), to(0)},
    {to(0), to(5)},
    {unchanged(), unchanged()},
}};

constexpr int kLastStep = 5;
constexpr float kTurnSeconds = 1.0f;
constexpr float kFullTurn = 360.0f;
constexpr double kClearDelay = 1.0;

bool clueFound() {
  const SaveData& save = SaveData::Instance();
  return save.O2Hint || save.H_Order2;
}

}  // namespace

void Order2::awake() {
  if (!SaveData::Instance().C_Order2) return;
  if (auto* clock = gameObject().getComponent<SwitchObject>()) clock->AtoB();
}

void Order2::Right() {
  turn(true);
}
void Order2::Left() {
  turn(false);
}

void Order2::turn(bool right) {
  if (!devices::showing(subCamera)) return;
  SetLayerRecursively::Hide(rightArrow);
  SetLayerRecursively::Hide(leftArrow);
  audio().playSE(sound::Clock, 0.4f, 0, 4.1f);
  devices::setBackButtonInteractable(false);
  // Right, right, left, left, right takes num 0, 1, 2, 3, 4, 5; a wrong tap, such as a third
  // right, drops it to 0. No cell in this table is a solve step, hence the false.
  num = counterAfter(orderStep(kTransitions, num, right ? kRight : kLeft), num, false);
  if (rotObject == nullptr) {
    turnDone(right);
    return;
  }
  tweens()
      .rotateLocal(*rotObject, Vec3{0, 0, right ? -kFullTurn : kFullTurn}, kTurnSeconds, RotateMode::FullTurn)
      .setEase(Ease::Linear)
      .onComplete([this, alive = lifetimeToken(), right] {
        // The component may be destroyed during the turn; the token then holds null and the
        // callback does nothing.
        if (*alive != nullptr) turnDone(right);
      });
}

void Order2::turnDone(bool right) {
  // A left turn ends on 5 only if num was already 5. Without a clue num stays 5, so one more left
  // solves it once a clue is found.
  if (!right && num == kLastStep && clueFound()) {
    audio().playSE(sound::clear, 1, 0, 1);
    SaveData& save = SaveData::Instance();
    // Saved before the delayed Clear(), so leaving in between loses nothing: awake() swaps the
    // model on the next load.
    save.C_Order2 = true;
    save.Save();
    invoke("Clear", kClearDelay);
    return;
  }
  showArrows();
  devices::setBackButtonInteractable(true);
}

void Order2::Clear() {
  audio().playSE(sound::putting_a_CD_case1, 1, 0, 0.8f);
  if (auto* clock = gameObject().getComponent<SwitchObject>()) clock->AtoB();
  devices::setBackButtonInteractable(true);
}

void Order2::showArrows() {
  SetLayerRecursively::Show(rightArrow);
  SetLayerRecursively::Show(leftArrow);
}

}  // namespace ff
