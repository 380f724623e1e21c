#pragma once

#include "platform/Behaviour.h"

namespace ff {

class BoxCollider;
class GameObject;

// The picture with four tappable corners; solved, it can be taken down to reveal the red key.
class Order6 : public Behaviour {
 public:
  GameObject* subCamera = nullptr;  // the picture's close-up
  BoxCollider* UL = nullptr;
  BoxCollider* UR = nullptr;
  BoxCollider* LL = nullptr;
  BoxCollider* LR = nullptr;
  int count = 0;  // progress through the order
  BoxCollider* redKey = nullptr;

  void awake() override;
  void UL0Button();
  void UR1Button();
  void LL2Button();
  void LR3Button();
  // A tap on the solved picture takes it down.
  void Open();
  void ColliderOn();

 private:
  void corner(int column);
  void solve();
  void setCornersEnabled(bool enabled);
};

}  // namespace ff
