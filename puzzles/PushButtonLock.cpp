/*
 * Runs boxes opened by a pattern of latching buttons. Releasing a button flips its latch and has
 * the panel compare the row with the answer; a match disables the buttons and saves the box's
 * flag. That flag, kept in the save data, is what later lets a tap on the lid open it.
 */
#include "puzzles/PushButtonLock.h"

#include "platform/AudioManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "shell/AwakeScript.h"
#include "shell/SoundKeys.h"

namespace ff {

namespace push_boxes {
// Each box: {flag, lid, puts away the hint arrow}.
const LatchingPanelRules kBoxFormPPanel{&SaveData::C_Push, kIronLid, true};
const LatchingPanelRules kBoxFormPPanel4{&SaveData::C_Push4, kPuttingLid, false};
const LatchingPanelRules kBoxFormPPanel9{&SaveData::C_Push9, kPuttingLid, false};
}  // namespace push_boxes

void LatchingButton::start() {
  myTransform = button;
  pos = {x, y, z};
  // Down() overwrites the part's position, so the released one is captured here.
  upos = button != nullptr ? button->localPosition() : Vec3{0.0f};
  uposL = {x, Ly, z};
  if (SaveData::Instance().*flag_ && Collider != nullptr) Collider->setEnabled(false);
  if (lit != nullptr) lit->setActive(push);
}

void LatchingButton::Down() {
  if (myTransform != nullptr) myTransform->setLocalPosition(pos);
}

void LatchingButton::Up() {
  audio().playSE(sound::PButton, 1, 0, 1);
  // push still holds the state before this press: the first press finds it false, rests the part
  // at uposL, then sets it true.
  if (myTransform != nullptr) myTransform->setLocalPosition(push ? upos : uposL);
  push = !push;
  if (lit != nullptr) lit->setActive(push);
  // Must follow the flip, since the panel's check reads push.
  if (Panel != nullptr) Panel->Clear();
}

void LatchingButton::switchOffTap() const {
  // The first collider of the button's object, and its tap collider should the scene have put
  // that elsewhere.
  if (auto* own = gameObject().getComponent<ff::Collider>()) own->setEnabled(false);
  if (Collider != nullptr) Collider->setEnabled(false);
}

bool LatchingPanel::CheckClearP() {
  return patternMatches(pushButtons, correctAnswer, &LatchingButton::push);
}

void LatchingPanel::Clear() {
  SaveData& save = SaveData::Instance();
  // The flag test keeps an already solved box from repeating the sound and the save.
  if (!CheckClearP() || save.*rules_.flag) return;
  for (const LatchingButton* b : pushButtons)
    if (b != nullptr) b->switchOffTap();
  audio().playSE(sound::clear, 1, 0, 1);
  save.*rules_.flag = true;
  save.Save();
  if (rules_.hidesHintArrow && AwakeScript::instance != nullptr &&
      AwakeScript::instance->pHintArrow != nullptr)
    AwakeScript::instance->pHintArrow->setActive(false);
}

void LatchingPanel::Open() {
  tapLid(*this, rules_.lid, subcamera, lidTransform, SaveData::Instance().*rules_.flag, Opened);
}

}  // namespace ff
