#pragma once

#include <vector>

#include "platform/Behaviour.h"

namespace ff {

class Collider;

// Switches colliders together with the object that carries this (typically a close-up camera).
class OnEnableCollider : public Behaviour {
 public:
  std::vector<Collider*> OnOn;   // on while the carrier is active
  std::vector<Collider*> OnOff;  // off while the carrier is active

  void onEnable() override;
  void onDisable() override;
};

}  // namespace ff
