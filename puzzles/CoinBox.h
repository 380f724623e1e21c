#pragma once

#include "platform/Behaviour.h"

namespace ff {

class GameObject;

// A box with three coin slots and a lid; the two coin-box classes differ only in which inventory
// slot must be selected to place a coin.
class CoinBox : public Behaviour {
 public:
  GameObject* subcamera = nullptr;  // taps count only while this close-up is active
  GameObject* coin0 = nullptr;
  GameObject* coin1 = nullptr;
  GameObject* coin2 = nullptr;
  GameObject* lidTransform = nullptr;
  bool Opened = false;

  void awake() override;
  // A tap on the box: places one carried coin, or refuses with the shake.
  void SetCoin();
  // A tap on the lid: opens it once all three coins are in.
  void Open();

 protected:
  // The inventory slot whose selection a coin needs.
  virtual int requiredSlot() const = 0;
};

}  // namespace ff
