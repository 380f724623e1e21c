#pragma once

#include "platform/Behaviour.h"

namespace ff {

class Collider;
class GameObject;

// Swaps an object between two prepared versions A and B, only while its close-up is showing.
class SwitchObject : public Behaviour {
 public:
  GameObject* subCamera = nullptr;  // the close-up in which the object can be switched
  GameObject* A = nullptr;          // the starting version, as a rule the closed one
  GameObject* B = nullptr;
  bool colliderOff = false;       // the colliders of A and B are on only while the close-up is showing
  Collider* colliderA = nullptr;  // taken at start
  Collider* colliderB = nullptr;

  void start() override;
  void update() override;

  void AtoB();
  void BtoA();
};

}  // namespace ff
