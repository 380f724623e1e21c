#pragma once

#include "puzzles/DigitLockPanel.h"
#include "puzzles/LockLid.h"

namespace ff {

// The number lock under the black light, on an iron box whose lid opens on the next tap.
class BoxFormNPanel1 : public DigitLockPanel {
 public:
  GameObject* lidTransform = nullptr;
  bool Opened = false;

  BoxFormNPanel1();
  // Bound to a tap on the lid.
  void Open();

 protected:
  void reward() override {}
};

}  // namespace ff
