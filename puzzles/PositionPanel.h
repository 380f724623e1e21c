#pragma once

#include <vector>

#include "puzzles/DialLock.h"

namespace ff {

class PositionDial;

// The slider lock: when every slider stands right it is put away and the open lid is shown.
class PositionPanel : public DialLockPanel {
 public:
  std::vector<int> correctAnswer;
  std::vector<PositionDial*> positionDials;
  GameObject* subcamera = nullptr;
  GameObject* openLid = nullptr;

  PositionPanel();
  bool CheckClearN();
  void awake() override;
  // One second after the solve.
  void Open();

 protected:
  bool rowMatches() override { return CheckClearN(); }
  void switchOffDials() override;
  void reward() override;
};

}  // namespace ff
