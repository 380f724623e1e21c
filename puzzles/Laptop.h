#pragma once

#include "platform/Behaviour.h"

namespace ff {

class GameObject;

// The laptop in its close-up: once the flash drive is in, a loading screen fills its bar and then
// shows the elevator view. Whoever inserts the drive turns the back button off before starting PC;
// PC turns it on again at its last step.
class Laptop : public Behaviour {
 public:
  GameObject* loadingPanel = nullptr;  // the loading screen
  GameObject* loadingBar = nullptr;    // the bar that fills; its starting pose comes from the scene
  GameObject* elevatorView = nullptr;  // the screen shown when loading is done

  // Starts PC on this laptop.
  void Loading();
  // The loading sequence: 3.3 s in all.
  Routine PC();
};

}  // namespace ff
