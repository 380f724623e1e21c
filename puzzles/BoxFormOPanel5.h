#pragma once

#include <vector>

#include "platform/Behaviour.h"

namespace ff {

class BoxCollider;
class GameClear;
class GameObject;

// The final panel of five buttons: pressed 0 to 4 once the elevator door is open, it ends the game.
class BoxFormOPanel5 : public Behaviour {
 public:
  GameObject* subCamera = nullptr;  // the panel's close-up
  BoxCollider* B0 = nullptr;
  BoxCollider* B1 = nullptr;
  BoxCollider* B2 = nullptr;
  BoxCollider* B3 = nullptr;
  BoxCollider* B4 = nullptr;
  int count = 0;                 // buttons pressed correctly so far
  std::vector<GameObject*> obj;  // 0 and 1 hidden, 2 shown when solved
  GameObject* panel = nullptr;   // shown when solved
  GameClear* gameClear = nullptr;

  void Button0();
  void Button1();
  void Button2();
  void Button3();
  void Button4();
  // From the solve to the game-clear screen.
  Routine Ending();

 private:
  void press(int button);
  void solve();
};

}  // namespace ff
