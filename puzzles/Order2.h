#pragma once

#include "platform/Behaviour.h"

namespace ff {

class GameObject;

// The clock face: turned whole turns right or left by two arrows, in the order the tablet shows.
class Order2 : public Behaviour {
 public:
  GameObject* subCamera = nullptr;  // the clock's close-up
  GameObject* rotObject = nullptr;  // the face that turns
  int num = 0;                      // progress through the order
  GameObject* rightArrow = nullptr;
  GameObject* leftArrow = nullptr;

  void awake() override;
  void Right();
  void Left();
  // One second after the solve: the clock swaps to its solved model.
  void Clear();

 private:
  void turn(bool right);
  void turnDone(bool right);
  void showArrows();
};

}  // namespace ff
