#pragma once

#include <vector>

#include "platform/Behaviour.h"

namespace ff {

class GameObject;
class Order6;

// The picture's row of step lamps: one lights for every corner that counts in the order, all of them
// once the picture is solved; a corner that breaks the order shows a short red flash and the lamps
// fall back to where the order stands (none, or the first after a lower-left tap).
class Order6Steps : public Behaviour {
 public:
  Order6* order = nullptr;         // the picture whose order the lamps show
  std::vector<GameObject*> steps;  // the lit look of each lamp, first step first
  GameObject* wrong = nullptr;     // shown for a moment when a tap breaks the order

  void start() override;
  void update() override;
  // Bound to every corner's tap, after the picture's own operation.
  void Touched();
  void WrongOff();

 private:
  int stepsDone() const;
  void show(int done);

  int shown_ = 0;
};

}  // namespace ff
