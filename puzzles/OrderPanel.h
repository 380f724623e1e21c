#pragma once

#include <array>

#include "platform/Behaviour.h"

namespace ff {

class CapsuleCollider;
class GameObject;

// The panel of left, centre and right buttons, solved by left, centre, right, left, centre.
class OrderPanel : public Behaviour {
 public:
  GameObject* subCamera = nullptr;  // the panel's close-up
  CapsuleCollider* L = nullptr;
  CapsuleCollider* C = nullptr;
  CapsuleCollider* R = nullptr;
  // Progress marks: mark k true means k + 1 buttons of the order are pressed; at most one is true.
  std::array<bool, 4> count{};

  void update() override;
  void LeftButton();
  void CenterButton();
  void RightButton();

 private:
  void press(int column);
  int state() const;
  void setState(int state);
  void solve();
};

}  // namespace ff
