#pragma once

#include "puzzles/ColourBoxPanel.h"

namespace ff {

// The four-colour lock on the iron box.
class BoxFormCPanel2 : public ColourBoxPanel {
 public:
  BoxFormCPanel2();
};

}  // namespace ff
