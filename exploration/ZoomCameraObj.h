#pragma once

#include "platform/Behaviour.h"

namespace ff {

class Button;
class GameObject;

// Opens a first-level close-up from the room view.
class ZoomCameraObj : public Behaviour {
 public:
  GameObject* subcamera = nullptr;   // the close-up it opens (set in the scene)
  GameObject* maincamera = nullptr;  // the room view camera, from the hub
  Button* leftButton = nullptr;
  Button* rightButton = nullptr;
  Button* backButton = nullptr;

  void start() override;

  // Opens the close-up unless it is already open or the room view is not showing.
  void Zoom();
  // Opens the close-up unless it is already open, whichever camera is showing.
  void Zoom2();

 private:
  void open();
};

}  // namespace ff
