#pragma once

#include "platform/Behaviour.h"

namespace ff {

class GameObject;
class SubCamera2;

// The marimba: played with the mallet, the melody C D E G F E D C opens the way to floor 5.
class BoxFormOPanel : public Behaviour {
 public:
  SubCamera2* subCamera = nullptr;  // the close-up in which the marimba is played
  GameObject* picture = nullptr;    // the clue picture shown once solved
  int count = 0;                    // notes played correctly so far

  void awake() override;
  // The keys C, D, E, F and G.
  void Key0();
  void Key1();
  void Key2();
  void Key3();
  void Key4();

 private:
  void play(int key);
  void solve();
  Routine reward();
};

}  // namespace ff
