#pragma once

#include "puzzles/DigitLockPanel.h"

namespace ff {

// The number lock at the blockade: solving it makes the elevator's fourth-floor button available.
class BoxFormNPanel : public DigitLockPanel {
 public:
  GameObject* elevatorView = nullptr;

  BoxFormNPanel();
  void awake() override;
  // The second step of the reward, one second after the solve.
  void On();

 protected:
  void reward() override;
};

}  // namespace ff
