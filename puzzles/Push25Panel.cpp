/*
 * Checks the button board after each toggle and, on the first right pattern, saves the solve and
 * opens up the second floor in the elevator. Push25Button::P25Button() flips its own light, then
 * calls Clear(), which compares the lights with the answer.
 */
#include "puzzles/Push25Panel.h"

#include "exploration/Elevator.h"
#include "exploration/SetLayerRecursively.h"
#include "platform/AudioManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/TextMesh.h"
#include "puzzles/PushButtonLock.h"
#include "shell/AwakeScript.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {
constexpr std::size_t kFloor2Button = 1;
constexpr std::size_t kFloor2Label = 2;
}  // namespace

bool Push25Panel::CheckClear() {
  return patternMatches(push25Buttons, correctAnswer, &Push25Button::on);
}

void Push25Panel::Clear() {
  SaveData& save = SaveData::Instance();
  // Without C_Paint a right pattern does nothing and the buttons stay live. Only a toggle runs
  // this check, so the pattern must be completed again once C_Paint is set.
  if (!CheckClear() || save.C_Push25 || !save.C_Paint) return;
  for (const Push25Button* b : push25Buttons)
    if (b != nullptr && b->bc != nullptr) b->bc->setEnabled(false);
  audio().playSE(sound::clear, 1, 0, 1);
  save.C_Push25 = true;
  save.Save();
  Elevator* lift = elevator;
  // The panel's own reference wins; the hub's elevator is the fallback.
  if (lift == nullptr && AwakeScript::instance != nullptr) lift = AwakeScript::instance->elevator;
  if (lift == nullptr) return;
  if (kFloor2Button < lift->buttonNumber.size() && lift->buttonNumber[kFloor2Button] != nullptr)
    lift->buttonNumber[kFloor2Button]->setActive(true);
  if (kFloor2Label < lift->text.size() && lift->text[kFloor2Label] != nullptr)
    SetLayerRecursively::Hide(&lift->text[kFloor2Label]->gameObject());
}

}  // namespace ff
