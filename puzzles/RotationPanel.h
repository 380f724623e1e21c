#pragma once

#include <vector>

#include "puzzles/DialLock.h"

namespace ff {

class RotationDial;

// The clock-hand lock: when the hands are right the long hand falls out and can be taken.
class RotationPanel : public DialLockPanel {
 public:
  std::vector<int> correctAnswer;
  std::vector<RotationDial*> rotationDials;
  std::vector<GameObject*> subCamera;  // the clock's four close-ups; 0 is shown while the hand falls
  GameObject* choushin = nullptr;      // the long hand on the clock
  GameObject* item = nullptr;          // the long hand as a takeable object
  ff::Collider* blockPanel = nullptr;  // catches every tap while the hand falls

  RotationPanel();
  bool CheckClearR();
  void awake() override;
  // The falling-hand sequence started by the solve.
  Routine Clear1();

 protected:
  bool rowMatches() override { return CheckClearR(); }
  void switchOffDials() override;
  void reward() override;
};

}  // namespace ff
