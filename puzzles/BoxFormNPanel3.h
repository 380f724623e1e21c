#pragma once

#include "puzzles/DigitLockPanel.h"

namespace ff {

// The number lock that raises the shutter; the binoculars that showed its code are used up.
class BoxFormNPanel3 : public DigitLockPanel {
 public:
  GameObject* shutter = nullptr;

  BoxFormNPanel3();
  void awake() override;
  // The shutter sequence started by the solve.
  Routine Open();

 protected:
  void reward() override;
};

}  // namespace ff
