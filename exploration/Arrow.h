#pragma once

#include "platform/Behaviour.h"

namespace ff {

// A pointer arrow that bobs between its scene height and `y` for ever.
class Arrow : public Behaviour {
 public:
  float y = 0.0f;  // the local height it bobs to

  static constexpr float kBobSeconds = 2.0f;

  void start() override;
};

}  // namespace ff
