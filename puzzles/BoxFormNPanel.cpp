/*
 * Rewards a solved digit lock in two steps: reward changes the elevator's button and label at
 * once, then On reveals elevatorView a second later. Back is disabled between the two. On a later
 * load, awake shows the view straight from the saved flag.
 */
#include "puzzles/BoxFormNPanel.h"

#include "exploration/Elevator.h"
#include "platform/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/TextMesh.h"
#include "shell/AwakeScript.h"
#include "shell/SoundKeys.h"

namespace ff {

namespace {
// The two indices differ because they address separate lists, buttonNumber and text.
constexpr std::size_t kFloor4Button = 3;
constexpr std::size_t kFloor4Label = 4;
}  // namespace

BoxFormNPanel::BoxFormNPanel() : DigitLockPanel(dial_locks::kBoxFormNPanel) {}

void BoxFormNPanel::awake() {
  if (SaveData::Instance().C_Number) show(elevatorView);
}

void BoxFormNPanel::reward() {
  setBackInteractable(false);
  Elevator* elevator = AwakeScript::instance != nullptr ? AwakeScript::instance->elevator : nullptr;
  if (elevator != nullptr) {
    if (kFloor4Button < elevator->buttonNumber.size() && elevator->buttonNumber[kFloor4Button] != nullptr)
      elevator->buttonNumber[kFloor4Button]->setActive(true);
    if (kFloor4Label < elevator->text.size() && elevator->text[kFloor4Label] != nullptr)
      hide(&elevator->text[kFloor4Label]->gameObject());
  }
  invoke("On", 1.0);
}

void BoxFormNPanel::On() {
  audio().playSE(sound::EButtonPon, 1, 0, 1);
  show(elevatorView);
  setBackInteractable(true);
}

}  // namespace ff
