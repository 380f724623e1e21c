#pragma once

#include "puzzles/DialLock.h"

namespace ff {

class CharacterInputPanel;

// A letter dial: its label runs through A, D, E, I, O, T, X, Z and back to A.
class CharacterInputDial : public LockDial {
 public:
  TextMesh* text = nullptr;
  CharacterInputPanel* panel = nullptr;

  // The tap collider is the box collider of the dial's own object.
  ff::Collider* tapCollider() const override;
  void ChangeCharacter();
  void awake() override;

  // The letter after `letter`, or `letter` itself when it is not one of the dial's letters.
  static std::string_view nextLetter(std::string_view letter);
};

}  // namespace ff
