#pragma once

#include "platform/Behaviour.h"

namespace ff {

class BoxCollider;
class GameObject;
class MeshRenderer;
class Push25Panel;

// A lit button of the 25-button board: it works once the key card is in, and toggles its light.
class Push25Button : public Behaviour {
 public:
  GameObject* subCamera = nullptr;  // taps count only while this close-up shows
  MeshRenderer* button = nullptr;   // the face whose material shows the light
  BoxCollider* bc = nullptr;
  Push25Panel* panel = nullptr;
  bool on = false;
  bool aaa = false;  // lit in the solved pattern, to redraw a solved board after a scene load

  void awake() override;
  // Bound to a tap on the button.
  void P25Button();
  // The powered, unlit look; called for every button when the key card goes in.
  void ChangeMaterial();
};

}  // namespace ff
