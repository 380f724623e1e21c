#pragma once

#include "puzzles/ColourBoxPanel.h"

namespace ff {

// The five-colour lock; its lid shakes when tapped before the lock is solved.
class BoxFormCPanel : public ColourBoxPanel {
 public:
  BoxFormCPanel();
};

}  // namespace ff
