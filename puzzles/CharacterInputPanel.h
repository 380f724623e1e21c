#pragma once

#include <string>
#include <vector>

#include "puzzles/DialLock.h"

namespace ff {

// The letter lock: when its labels spell the answer it is put away and the marimba comes into view.
class CharacterInputPanel : public DialLockPanel {
 public:
  std::vector<std::string> answer;
  std::vector<TextMesh*> text;              // the letter labels compared with `answer`
  std::vector<ff::Collider*> dialCollider;  // switched off when solved
  GameObject* subcamera = nullptr;
  GameObject* marimba = nullptr;

  CharacterInputPanel();
  bool CheckClearCI();
  void awake() override;
  // One second after the solve.
  void Open();

 protected:
  bool rowMatches() override { return CheckClearCI(); }
  void switchOffDials() override;
  void reward() override;
};

}  // namespace ff
