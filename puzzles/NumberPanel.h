#pragma once

#include <vector>

#include "puzzles/DialLock.h"

namespace ff {

// A number lock that watches its row every frame and slides away when solved.
class NumberPanel : public DialLockPanel {
 public:
  std::vector<int> correctAnswer;
  std::vector<DigitDial*> numberDials;

  NumberPanel();
  bool CheckClearN();
  void update() override;

 protected:
  bool rowMatches() override { return CheckClearN(); }
  void switchOffDials() override { switchOffRow(numberDials); }
  void reward() override;
};

}  // namespace ff
