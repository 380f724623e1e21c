/*
 * Runs the path from a tap on a dial to the solved lock. stepDial advances the value, redraws it
 * and asks the panel to Clear; Clear checks row, flag and clue, then saves the flag and gives the
 * reward. Polled dials skip the call to the panel, which checks by itself every frame. The dial
 * and panel of one lock share a SaveData flag, which also keeps the dials of a solved lock off
 * after a scene load.
 */
#include "puzzles/DialLock.h"

#include <array>
#include <string>

#include "exploration/SetLayerRecursively.h"
#include "platform/AudioManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/TextMesh.h"
#include "platform/Ui.h"
#include "shell/AwakeScript.h"
#include "shell/SoundKeys.h"

namespace ff {

namespace dial_locks {
namespace {
bool blockadeFound(const SaveData& s) {
  return s.C_Blockade;
}
bool blackLightClues(const SaveData& s) {
  return s.C_SetBattery1 && s.C_SetBattery2 && s.C_SetCalendar && s.C_BlackLightOn;
}
// Either C_N2Hint and C_N2HintBook together or A_Number2 alone will do; one hint by itself will
// not.
bool iceBoxClues(const SaveData& s) {
  return (s.C_N2Hint && s.C_N2HintBook) || s.A_Number2;
}
bool shutterClue(const SaveData& s) {
  return s.C_N3Hint || s.A_Number3;
}
bool letterClue(const SaveData& s) {
  return s.C_CIHint;
}
}  // namespace

// Each lock: its dial {top value, flag, tap while the close-up is closed, polled}, then its panel
// {flag, clue}.
const CyclicDialRules kBoxFormCDial{4, &SaveData::C_Color, ClosedCloseUp::IgnoresTap, false};
const DialLockRules kBoxFormCPanel{&SaveData::C_Color};
const CyclicDialRules kBoxFormCDial2{3, &SaveData::C_Color2, ClosedCloseUp::IgnoresTap, false};
const DialLockRules kBoxFormCPanel2{&SaveData::C_Color2};
const CyclicDialRules kBoxFormNDial{9, &SaveData::C_Number, ClosedCloseUp::StepsSilently, false};
const DialLockRules kBoxFormNPanel{&SaveData::C_Number, blockadeFound};
const CyclicDialRules kBoxFormNDial1{9, &SaveData::C_NumberF, ClosedCloseUp::StepsSilently, false};
const DialLockRules kBoxFormNPanel1{&SaveData::C_NumberF, blackLightClues};
const CyclicDialRules kBoxFormNDial2{9, &SaveData::C_Number2, ClosedCloseUp::StepsSilently, false};
const DialLockRules kBoxFormNPanel2{&SaveData::C_Number2, iceBoxClues};
const CyclicDialRules kBoxFormNDial3{9, &SaveData::C_Number3, ClosedCloseUp::StepsSilently, false};
const DialLockRules kBoxFormNPanel3{&SaveData::C_Number3, shutterClue};
// Uses C_Color, as kBoxFormCDial does, so either lock counts as solved once the other has set the
// flag.
const CyclicDialRules kColorDial{3, &SaveData::C_Color, ClosedCloseUp::StepsSilently, true};
const DialLockRules kColorPanel{&SaveData::C_Color};
const CyclicDialRules kNumberDial{9, &SaveData::C_Number, ClosedCloseUp::StepsSilently, true};
const DialLockRules kNumberPanel{&SaveData::C_Number};
const DialLockRules kCharacterInputPanel{&SaveData::C_CI, letterClue};
const DialLockRules kPositionPanel{&SaveData::C_Position};
const DialLockRules kRotationPanel{&SaveData::C_Rotation};
}  // namespace dial_locks

void LockDial::switchOffTap() const {
  if (ff::Collider* collider = tapCollider()) collider->setEnabled(false);
}

// A missing close-up counts as showing here, unlike in devices::showing.
bool LockDial::closeUpShowing() const {
  return subCamera == nullptr || subCamera->activeInHierarchy();
}

ff::Collider* CyclicDial::tapCollider() const {
  return Collider;
}

void CyclicDial::stepDial() {
  const bool showing = closeUpShowing();
  if (!showing && rules_.whenClosed == ClosedCloseUp::IgnoresTap) return;
  int& v = value();
  // v refers to the subclass's own color or number, so showValue and the panel's row check see the
  // new value. With top 3 the dial runs 2, 3, 0.
  v = v + 1 > rules_.top ? 0 : v + 1;
  showValue();
  if (showing) audio().playSE(sound::PButton, 1, 0, 1);
  if (!rules_.polled && Panel != nullptr) Panel->Clear();
}

void CyclicDial::switchOffIfSolved() const {
  if (SaveData::Instance().*rules_.flag) switchOffTap();
}

void CyclicDial::update() {
  // A polled lock's dial takes taps only while its close-up shows and the lock is unsolved.
  if (!rules_.polled) return;
  // Set every frame, so a collider enabled elsewhere goes off again at the next update while the
  // lock is solved or the close-up closed.
  if (ff::Collider* collider = tapCollider())
    collider->setEnabled(closeUpShowing() && !(SaveData::Instance().*rules_.flag));
}

Color PaletteDial::colourOf(int value) {
  static constexpr std::array<Color, 5> kPalette{{
      {1, 1, 1, 1},  // white
      {1, 0, 0, 1},  // red
      {0, 0, 1, 1},  // blue
      {0, 1, 0, 1},  // green
      {1, 0, 1, 1},  // magenta
  }};
  // The range test precedes the cast, where a negative value would become a huge index. 3 gives
  // green; 5 and -1 both fall back to white.
  if (value < 0 || value >= static_cast<int>(kPalette.size())) return kPalette[0];
  return kPalette[static_cast<std::size_t>(value)];
}

void PaletteDial::awake() {
  // The dials start white after every scene load, solved or not.
  if (material != nullptr) material->color = colourOf(0);
  // Polled dials need no switch-off here, since update sets their collider.
  if (!rules_.polled) switchOffIfSolved();
}

void PaletteDial::showValue() {
  if (material != nullptr) material->color = colourOf(color);
}

void DigitDial::awake() {
  if (!rules_.polled) switchOffIfSolved();
}

void DigitDial::showValue() {
  if (numberText != nullptr) numberText->setText(std::to_string(number));
}

bool DialLockPanel::solved() const {
  return SaveData::Instance().*rules_.flag;
}

void DialLockPanel::Clear() {
  SaveData& save = SaveData::Instance();
  if (!rowMatches() || save.*rules_.flag) return;
  // A right row without its clue is refused silently. In a lock that is not polled, finding the
  // clue later solves nothing until a dial steps again: a 0 to 9 dial takes ten taps to return to
  // the right digit.
  if (rules_.clueFound != nullptr && !rules_.clueFound(save)) return;
  // Dials off and flag saved before any reward step, so the lock can never solve twice.
  switchOffDials();
  audio().playSE(sound::clear, 1, 0, 1);
  save.*rules_.flag = true;
  save.Save();
  reward();
}

void DialLockPanel::setBackInteractable(bool interactable) {
  if (AwakeScript::instance != nullptr && AwakeScript::instance->backButton != nullptr)
    AwakeScript::instance->backButton->interactable = interactable;
}

void DialLockPanel::hide(GameObject* object) {
  SetLayerRecursively::Hide(object);
}

void DialLockPanel::show(GameObject* object) {
  SetLayerRecursively::Show(object);
}

}  // namespace ff
