#pragma once

#include "platform/Behaviour.h"

namespace ff {

// Starts the advertising provider when its scene starts; the game does not wait for it.
class AdStartupScript : public Behaviour {
 public:
  void start() override;
};

}  // namespace ff
