#pragma once

#include <array>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace ff {

class BoxCollider;
class GameObject;
class TextMesh;

// The car between the five floors: floor buttons made available by the puzzles, rides with a fade,
// the floor indicator, the landing doors of floors 4 and 5, the first opening of the car doors and
// the marimba melody clue.
class Elevator : public Behaviour {
 public:
  static constexpr int kFloors = 5;
  static constexpr float kFloorHeight = 15.0f;

  GameObject* elevatorObj = nullptr;  // the car with the room view camera rig inside it
  GameObject* doorL = nullptr;        // the car's door panels
  GameObject* doorR = nullptr;
  // Entry 0: the floor indicator; entry k + 1: the label over floor button k, hidden once it is available.
  std::vector<TextMesh*> text;
  // Floor button k (floors 1 to 5); active means the floor is available.
  std::vector<GameObject*> buttonNumber;
  std::vector<BoxCollider*> buttonCollder;  // all off during a ride
  GameObject* blockPanel = nullptr;         // catches taps during a ride and during the melody
  std::vector<GameObject*> soundText;       // the melody's caption: 0 other languages, 1 Japanese
  GameObject* wallF5Window = nullptr;       // hidden while the car stands at floor 5
  GameObject* doorL4F = nullptr;            // landing door panels of floor 4
  GameObject* doorR4F = nullptr;
  GameObject* doorL5F = nullptr;  // landing door panels of floor 5
  GameObject* doorR5F = nullptr;
  // Door panel local positions: 0 left open, 1 right open, 2 left closed, 3 right closed. Filled when
  // constructed as well as at start, so that behaviours starting before this one read them right.
  static constexpr std::array<Vec3, 4> kDoorPositions{Vec3{-2.49f, 2.0f, 0.0f}, Vec3{2.49f, 2.0f, 0.0f},
                                                      Vec3{-1.01f, 2.0f, 0.0f}, Vec3{1.01f, 2.0f, 0.0f}};
  std::array<Vec3, 4> doorPosition = kDoorPositions;
  GameObject* elvSpace = nullptr;  // the shaft seen from the floor-5 room

  static constexpr double kDoorOpenSeconds = 2.2;
  static constexpr double kRideFadeSeconds = 0.25;
  static constexpr double kRideFadeInSeconds = 0.3;
  static constexpr double kMelodyLead = 0.5;
  static constexpr double kNoteGap = 0.3;
  static constexpr double kMelodyTail = 1.0;

  void start() override;

  // Rides to floor n (1 to 5) unless the car is there already or that floor's button is not available.
  void Move(int n);
  // Opens the car doors the first time, with sound.
  void ElevatorOpen();
  // Plays the marimba melody clue.
  void SoundButton();

  Routine Ride(int n);
  Routine Melody();

  // Makes floor button k (0 to 4) available: the button becomes active and its label is hidden.
  void activateButton(int k);

 private:
  void placeCar(int floor);
  void setDoors(GameObject* left, GameObject* right, int leftEntry, int rightEntry);
  void setBackButton(bool interactable);
};

}  // namespace ff
