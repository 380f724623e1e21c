#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "exploration/LevelTap.h"
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Physics.h"

namespace ff {

class Camera;
class EventSystem;
class GameObject;
class ZoomCameraObj;

// The room view: the main camera stands at one of eight named stands (four in the car, four in the
// room in front of it), turns with the left and right buttons, walks through the car's doorway when
// the floor label is tapped, and opens the few close-ups that are not opened by their own objects.
class CameraController : public Behaviour {
 public:
  static constexpr float kTurnSeconds = 0.15f;

  Camera* mainCamera = nullptr;  // its transform is turned and moved
  GameObject* mc = nullptr;      // the main camera's object; the room view reacts only while it is active
  EventSystem* eventsystem = nullptr;
  std::string standName;  // the stand the camera stands at, or is moving to

  Ray ray;
  std::optional<RaycastHit> hit;
  GameObject* hitObject = nullptr;  // what the last tap hit; nullptr when it hit nothing

  GameObject* canvas = nullptr;  // the overlay canvas, from the hub: while active, taps and turns are ignored

  // Facings N, E, S, W, and the stands' local positions; filled with the constants at scene start.
  std::array<Vec3, 4> rot{};
  std::array<Vec3, 9> pos{};      // the car's floor: 0-3 centre N E S W, 4-7 room N E S W, 8 floor 2's room S
  std::array<Vec3, 4> pos5to4{};  // room N E S W one floor below (ladder down from floor 5)
  std::array<Vec3, 4> pos4to5{};  // room N E S W one floor above (ladder up from floor 4)

  ZoomCameraObj* holeCamera = nullptr;
  ZoomCameraObj* camera5FDoor = nullptr;
  ZoomCameraObj* camera5FElevator = nullptr;

  void start() override;
  void update() override;
  void onDisable() override;

  void turnL();
  void turnR();
  // Handles a tap on the room view.
  void changePosition();

  // The constants the tables are filled with.
  static const std::array<Vec3, 4> kFacings;
  static const std::array<Vec3, 9> kStands;
  static const std::array<Vec3, 4> kStands5to4;
  static const std::array<Vec3, 4> kStands4to5;

 private:
  struct TapRow;
  enum class Walk { Stayed, IntoRoom, OutOfRoom };

  static std::span<const TapRow> tapTable();
  GameObject* cameraObject() const;
  void turn(bool left);
  Walk walkThroughDoorway();
  void moveTo(int facing, Vec3 position);
  void placeAt(Vec3 position);
  static void open(ZoomCameraObj* closeUp);

  LevelTap tap_;  // which releases are taps on this level
};

}  // namespace ff
