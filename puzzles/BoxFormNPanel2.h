#pragma once

#include "puzzles/DigitLockPanel.h"

namespace ff {

class BoxCollider;

// The number lock of the ice box: once solved the lid swings open and the ice can be taken.
class BoxFormNPanel2 : public DigitLockPanel {
 public:
  GameObject* lid = nullptr;  // carries the closed/open switch and the lid's box collider
  BoxCollider* ice = nullptr;

  BoxFormNPanel2();
  void awake() override;
  // One second after the solve.
  void Open();
  // A tenth of a second after Open.
  void ColliderOn();

 protected:
  void reward() override;
};

}  // namespace ff
