#pragma once

#include "platform/Behaviour.h"

namespace ff {

class GameObject;

// The hint book's close-up: whenever it closes, the book goes back to closed for next time.
class N2HintBookCamera : public Behaviour {
 public:
  GameObject* book = nullptr;
  GameObject* openBook = nullptr;

  void onDisable() override;
};

}  // namespace ff
