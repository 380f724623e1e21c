#pragma once

#include "platform/Behaviour.h"

namespace ff {

class Button;
class GameObject;

// The item close-up's own back button: closes the close-up and ends the selection.
class ItemZoomCamera : public Behaviour {
 public:
  GameObject* itemZoomCamera = nullptr;  // the item close-up camera
  Button* backButton = nullptr;          // these three from the hub when the scene starts
  Button* leftButton = nullptr;
  Button* rightButton = nullptr;

  void start() override;

  // Closes the item close-up: nothing stays selected, turning and going back work again.
  void Back2();
};

}  // namespace ff
