#pragma once

#include <vector>

#include "puzzles/DialLock.h"

namespace ff {

// A number lock: a row of digit dials and the answer they must show.
class DigitLockPanel : public DialLockPanel {
 public:
  std::vector<int> correctAnswer;
  std::vector<DigitDial*> numberDials;
  GameObject* subcamera = nullptr;

  bool CheckClearN();

 protected:
  using DialLockPanel::DialLockPanel;
  bool rowMatches() override { return CheckClearN(); }
  void switchOffDials() override { switchOffRow(numberDials); }
};

}  // namespace ff
