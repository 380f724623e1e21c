#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"

namespace ff {

class Button;
class CameraController;
class Elevator;
class EventSystem;
class GameObject;
struct Material;
class MeshRenderer;

// The game scene's hub: references that many behaviours share, flags that live only while the scene
// is loaded, and the restore of the props that no other behaviour restores.
class AwakeScript : public Behaviour {
 public:
  static inline AwakeScript* instance = nullptr;

  GameObject* maincamera = nullptr;  // the room view camera's object
  Button* leftButton = nullptr;
  Button* rightButton = nullptr;
  Button* backButton = nullptr;
  EventSystem* eventsystem = nullptr;  // the world's event system, taken when the hub is created
  GameObject* canvas = nullptr;        // the overlay canvas: while active, taps on the 3D view are ignored
  GameObject* pHintArrow = nullptr;
  GameObject* bLCircle = nullptr;
  Elevator* elevator = nullptr;
  bool microwaveDoorOpen = false;
  MeshRenderer* vendingMachine = nullptr;
  Material* vMBMaterial = nullptr;     // the machine's button as the scene has it
  Material* newVMBMaterial = nullptr;  // the button while a coin is in the machine
  std::vector<std::shared_ptr<Material>> vMMaterials;
  GameObject* blackLock = nullptr;
  GameObject* whiteLock = nullptr;
  GameObject* microwaveIce = nullptr;
  GameObject* microwaveWornKey = nullptr;
  bool lockerLOpen = false;
  bool lockerROpen = false;
  CameraController* cc = nullptr;
  GameObject* camera5FE = nullptr;
  bool Clear = false;

  static constexpr std::size_t kVendingButtonSlot = 20;  // goes with the machine's model

  void awake() override;
  void start() override;
  void onDestroy() override;

  // The machine's button shows that a coin is in.
  void VendingMachine();
  // The machine's button as it was.
  void VendingMachine1();
  void N2Hint();
  void N2HintBook();

 private:
  void putOnVendingButton(Material* material);

  std::array<std::shared_ptr<Material>, 2> heldMaterials_;  // the button's two materials, kept alive
};

}  // namespace ff
