#pragma once

#include <vector>

#include "puzzles/DialLock.h"

namespace ff {

// A colour lock that watches its row every frame and slides away when solved.
class ColorPanel : public DialLockPanel {
 public:
  std::vector<int> correctAnswer;
  std::vector<PaletteDial*> colorDials;

  ColorPanel();
  bool CheckClearC();
  void update() override;

 protected:
  bool rowMatches() override { return CheckClearC(); }
  void switchOffDials() override { switchOffRow(colorDials); }
  void reward() override;
};

}  // namespace ff
