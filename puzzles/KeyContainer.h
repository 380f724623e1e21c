#pragma once

#include "platform/Behaviour.h"

namespace ff {

class GameObject;

// A container that a key unlocks and a later tap opens; the opened lid's pose comes from the scene.
class KeyContainer : public Behaviour {
 public:
  GameObject* subcamera = nullptr;  // the container's close-up
  GameObject* lid = nullptr;        // carries the ButtonDown of the refusal shake
  bool Opened = false;
  float posX = 0, posY = 0, posZ = 0;
  float rotX = 0, rotY = 0, rotZ = 0;

 protected:
  bool closeUpShowing() const;
  // Plays the lid sound, marks the container opened and puts the lid in its opened pose.
  void openLid();
  void shakeLid();
};

}  // namespace ff
