#pragma once

#include "puzzles/KeyContainer.h"

namespace ff {

class Collider;

// The padlocked chest: the key unlocks it, the next tap opens the lid, the next looks inside.
class PChest : public KeyContainer {
 public:
  GameObject* subcamera2 = nullptr;  // the close-up of the chest's inside
  Collider* bc = nullptr;            // the chest's own tap collider
  GameObject* Lock = nullptr;        // the padlock

  void update() override;
  void ClearOpen();
};

}  // namespace ff
