#pragma once

#include <vector>

#include "puzzles/DialLock.h"
#include "puzzles/LockLid.h"

namespace ff {

// A colour lock on a box whose lid opens on the next tap once the colours are right.
class ColourBoxPanel : public DialLockPanel {
 public:
  std::vector<int> correctAnswer;
  std::vector<PaletteDial*> colorDials;
  GameObject* subcamera = nullptr;
  GameObject* lidTransform = nullptr;
  bool Opened = false;

  bool CheckClearC();
  // Bound to a tap on the lid.
  void Open();

 protected:
  ColourBoxPanel(const DialLockRules& rules, const LidRules& lid) : DialLockPanel(rules), lid_(lid) {}
  bool rowMatches() override { return CheckClearC(); }
  void switchOffDials() override { switchOffRow(colorDials); }
  void reward() override {}

 private:
  const LidRules& lid_;
};

}  // namespace ff
