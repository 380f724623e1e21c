#pragma once

#include <vector>

#include "platform/Behaviour.h"

namespace ff {

class GameObject;

// Activates and deactivates objects together with the object that carries this.
class OnEnableObject : public Behaviour {
 public:
  std::vector<GameObject*> OnOn;   // active while the carrier is active
  std::vector<GameObject*> OnOff;  // inactive while the carrier is active

  void onEnable() override;
  void onDisable() override;
};

}  // namespace ff
