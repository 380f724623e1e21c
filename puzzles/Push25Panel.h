#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "puzzles/Push25Button.h"

namespace ff {

class Elevator;
class GameObject;
struct Material;

// The 25-button board: when the lit pattern is right, and the painting clue is found, the
// elevator's second-floor button becomes available.
class Push25Panel : public Behaviour {
 public:
  std::vector<bool> correctAnswer;
  std::vector<Push25Button*> push25Buttons;
  Material* on = nullptr;
  Material* off = nullptr;
  Elevator* elevator = nullptr;

  bool CheckClear();
  // The check and solve step, run after every toggle.
  void Clear();
};

}  // namespace ff
