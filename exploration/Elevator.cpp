/*
 * Rebuilds the elevator from the save at start, then runs rides and the melody as timed sequences.
 * Move starts Ride, which blocks input, fades out, moves the car in the dark, saves the new floor
 * and sets the landing doors. SoundButton blocks input and starts Melody, which lifts the block at
 * its end. Car position, floor indicator and doors all follow the saved floor number, so start and
 * Ride set them through the same helpers.
 */
#include "exploration/Elevator.h"

#include <string>

#include "exploration/SetLayerRecursively.h"
#include "platform/AudioManager.h"
#include "platform/Collider.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/TextMesh.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "shell/AwakeScript.h"
#include "shell/Fade.h"
#include "shell/SoundKeys.h"
#include "state/SaveData.h"

namespace ff {

namespace {

constexpr int kLeftOpen = 0;
constexpr int kRightOpen = 1;
constexpr int kLeftClosed = 2;
constexpr int kRightClosed = 3;

constexpr std::array<std::string_view, 8> kMelody{sound::MarimbaC4, sound::MarimbaD4, sound::MarimbaE4,
                                                  sound::MarimbaG4, sound::MarimbaF4, sound::MarimbaE4,
                                                  sound::MarimbaD4, sound::MarimbaC4};

template <class T>
T* entry(const std::vector<T*>& list, int index) {
  // A negative or too large index gives null, which the callers check for or pass to helpers that
  // skip null.
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

GameObject* objectOf(TextMesh* label) {
  return label != nullptr ? &label->gameObject() : nullptr;
}

void setLabel(TextMesh* label, std::string_view value) {
  if (label != nullptr) label->setText(value);
}

bool hubSaysClear() {
  return AwakeScript::instance != nullptr && AwakeScript::instance->Clear;
}

void fadeOut() {
  if (Fade::instance != nullptr) Fade::instance->FadeOut();
}

void fadeIn() {
  if (Fade::instance != nullptr) Fade::instance->FadeIn();
}

}  // namespace

void Elevator::start() {
  SaveData& save = SaveData::Instance();
  doorPosition = kDoorPositions;
  setLabel(entry(text, 0), std::to_string(save.floorNumber));
  placeCar(save.floorNumber);
  if (save.floorNumber == 5) SetLayerRecursively::Hide(wallF5Window);
  if (save.C_SetKeyCard) {
    if (GameObject* first = entry(buttonNumber, 0)) first->setActive(true);
    SetLayerRecursively::Show(objectOf(entry(text, 0)));
    SetLayerRecursively::Hide(objectOf(entry(text, 1)));
    setDoors(doorL, doorR, kLeftOpen, kRightOpen);
  }
  // Button indexes are one below the floor number: index 1 is the floor 2 button, and its label is
  // text entry 2.
  if (save.C_Push25) activateButton(1);
  if (save.C_SetFlashDrive) activateButton(2);
  if (save.C_Order) activateButton(4);
  if (save.floorNumber == 4 && save.C_Number) setDoors(doorL4F, doorR4F, kLeftOpen, kRightOpen);
  if (save.C_Number) activateButton(3);
  if (save.floor4to5) {
    SetLayerRecursively::Show(elvSpace);
    // Until C_ElvDoor is set, the landing doors seen from the floor 5 room start closed.
    if (!save.C_ElvDoor) setDoors(doorL5F, doorR5F, kLeftClosed, kRightClosed);
  }
}

void Elevator::Move(int n) {
  startSequence(Ride(n));
}

Routine Elevator::Ride(int n) {
  SaveData& save = SaveData::Instance();
  // 1. The car is there already, or that floor is not available.
  if (n < 1 || n > kFloors || save.floorNumber == n) co_return;
  GameObject* button = entry(buttonNumber, n - 1);
  // This also refuses a ride when the button itself is active but something above it in the
  // hierarchy is not.
  if (button == nullptr || !button->activeInHierarchy()) co_return;

  // 2. Block taps and fade out.
  SetLayerRecursively::Show(blockPanel);
  setBackButton(false);
  for (BoxCollider* collider : buttonCollder)
    if (collider != nullptr) collider->setEnabled(false);
  fadeOut();
  // The car may move only after this wait, or the jump would show on screen.
  co_await wait(kRideFadeSeconds);

  // 3. Move the car while the screen is dark.
  placeCar(n);
  // Once the hub reports Clear, the indicator reads R whatever the floor.
  setLabel(entry(text, 0), hubSaysClear() ? std::string("R") : std::to_string(n));
  fadeIn();
  co_await wait(kRideFadeInSeconds);

  // 4. Arrived.
  save.floorNumber = n;
  // The floor number changes only on arrival, so a game left in mid-ride resumes at the old floor.
  save.Save();
  for (BoxCollider* collider : buttonCollder)
    if (collider != nullptr) collider->setEnabled(true);
  // After Clear the back button stays off when the ride ends.
  if (!hubSaysClear()) setBackButton(true);
  SetLayerRecursively::Hide(blockPanel);
  SetLayerRecursively::Apply(wallF5Window,
                             n == 5 ? SetLayerRecursively::kHiddenLayer : SetLayerRecursively::kShownLayer);

  // 5. Landing doors.
  if (n == 4) {
    setDoors(doorL4F, doorR4F, kLeftOpen, kRightOpen);
    // Once C_ElvDoor is set, floor 5's doors keep the position they already have.
    if (!save.C_ElvDoor) setDoors(doorL5F, doorR5F, kLeftClosed, kRightClosed);
  } else if (n == 5) {
    setDoors(doorL4F, doorR4F, kLeftClosed, kRightClosed);
    setDoors(doorL5F, doorR5F, kLeftOpen, kRightOpen);
  } else {
    setDoors(doorL4F, doorR4F, kLeftClosed, kRightClosed);
  }
}

// Slides the panels along x to -2.49 and 2.49 over 2.2 seconds, leaving their other coordinates
// alone. The right panel's completion turns the back button on again; without that panel nothing
// would, so it is turned on at once.
void Elevator::ElevatorOpen() {
  audio().playSE(sound::Elevator_doors_closing_03, 1.0f, 0.0f, 1.0f);
  setBackButton(false);
  if (doorL != nullptr)
    tweens()
        .moveLocalAxis(*doorL, 0, doorPosition[kLeftOpen].x, static_cast<float>(kDoorOpenSeconds))
        .setEase(Ease::Linear);
  if (doorR == nullptr) {
    setBackButton(true);
    return;
  }
  tweens()
      .moveLocalAxis(*doorR, 0, doorPosition[kRightOpen].x, static_cast<float>(kDoorOpenSeconds))
      .setEase(Ease::Linear)
      .onComplete([this] { setBackButton(true); });
}

void Elevator::SoundButton() {
  SetLayerRecursively::Show(blockPanel);
  setBackButton(false);
  startSequence(Melody());
}

Routine Elevator::Melody() {
  SaveData& save = SaveData::Instance();
  // The hint is saved before the first note, so it counts even if the melody is cut short.
  save.C_OrderHint = true;
  save.Save();
  const bool japanese = device().systemLanguage() == SystemLanguage::Japanese;
  SetLayerRecursively::Show(entry(soundText, japanese ? 1 : 0));
  co_await wait(kMelodyLead);

  // The gap comes before each note but the first: eight notes take 7 x 0.3 = 2.1 seconds from
  // first to last, or 3.6 with lead and tail.
  for (std::size_t i = 0; i < kMelody.size(); ++i) {
    if (i > 0) co_await wait(kNoteGap);
    audio().playSE(kMelody[i], 1.0f, 0.0f, 1.0f);
  }
  co_await wait(kMelodyTail);

  // Hiding both captions covers whichever one was shown.
  SetLayerRecursively::Hide(entry(soundText, 0));
  SetLayerRecursively::Hide(entry(soundText, 1));
  SetLayerRecursively::Hide(blockPanel);
  setBackButton(true);
}

// Called at start from the saved flags and during play when a puzzle is solved. For k = 2 it
// activates the floor 3 button and hides text entry 3.
void Elevator::activateButton(int k) {
  if (GameObject* button = entry(buttonNumber, k)) button->setActive(true);
  SetLayerRecursively::Hide(objectOf(entry(text, k + 1)));
}

void Elevator::placeCar(int floor) {
  // Floor 1 is at height 0, so floor 5 is at 15 x 5 - 15 = 60.
  if (elevatorObj != nullptr)
    elevatorObj->setPosition({0.0f, kFloorHeight * static_cast<float>(floor) - kFloorHeight, 0.0f});
}

// Jumps the panels into place without a tween. The entries index doorPosition unchecked, so they
// must be 0 to 3.
void Elevator::setDoors(GameObject* left, GameObject* right, int leftEntry, int rightEntry) {
  if (left != nullptr) left->setLocalPosition(doorPosition[static_cast<std::size_t>(leftEntry)]);
  if (right != nullptr) right->setLocalPosition(doorPosition[static_cast<std::size_t>(rightEntry)]);
}

void Elevator::setBackButton(bool interactable) {
  if (AwakeScript::instance != nullptr && AwakeScript::instance->backButton != nullptr)
    AwakeScript::instance->backButton->interactable = interactable;
}

}  // namespace ff
