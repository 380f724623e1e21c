#pragma once

#include "platform/Behaviour.h"

namespace ff {

class GameObject;

// Shows or hides one object from a button or a tap: the close and back buttons of overlays that
// only hide their own panel, and the steps a Yes button takes before the behaviour behind it runs.
class ObjectSwitch : public Behaviour {
 public:
  GameObject* target = nullptr;  // the object shown and hidden; nothing happens while it is empty

  void Show();
  void Hide();
};

}  // namespace ff
