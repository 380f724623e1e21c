#pragma once

#include <cstddef>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "puzzles/LockLid.h"
#include "state/SaveData.h"

namespace ff {

class BoxCollider;
class Collider;
class GameObject;
class LatchingPanel;

// A button of a mechanical box that latches down on one press and springs up on the next.
class LatchingButton : public Behaviour {
 public:
  GameObject* button = nullptr;  // the moving part
  BoxCollider* Collider = nullptr;
  float x = 0.0f, y = 0.0f, z = 0.0f, Ly = 0.0f;  // pressed (x, y, z) and latched (x, Ly, z) local positions
  LatchingPanel* Panel = nullptr;
  GameObject* subCamera = nullptr;  // the close-up; the button does not consult it
  GameObject* lit = nullptr;        // optional: shown while the button is latched (its lit cap)

  bool push = false;  // latched down
  GameObject* myTransform = nullptr;
  Vec3 pos{0.0f};    // pressed
  Vec3 upos{0.0f};   // released: where the button stood when the scene started
  Vec3 uposL{0.0f};  // latched

  void start() override;
  // Bound to the pointer going down on the button.
  void Down();
  // Bound to the pointer coming up: toggles the latch and runs the panel's check.
  void Up();
  // The box is solved: the button stops reacting.
  void switchOffTap() const;

 protected:
  explicit LatchingButton(bool SaveData::*flag) : flag_(flag) {}

 private:
  bool SaveData::*flag_;
};

// The constants that tell the latching boxes apart.
struct LatchingPanelRules {
  bool SaveData::*flag;
  const LidRules& lid;
  bool hidesHintArrow;  // the solve puts away the shared hint arrow
};

// The latching boxes, in the game's order of the box table, defined together in PushButtonLock.cpp.
namespace push_boxes {
extern const LatchingPanelRules kBoxFormPPanel, kBoxFormPPanel4, kBoxFormPPanel9;
}  // namespace push_boxes

// A box with latching buttons: when their pattern is right the lid opens on the next tap.
class LatchingPanel : public Behaviour {
 public:
  std::vector<bool> correctAnswer;
  std::vector<LatchingButton*> pushButtons;
  GameObject* subcamera = nullptr;
  GameObject* lidTransform = nullptr;
  bool Opened = false;

  bool CheckClearP();
  // The check and solve step, run after every toggle.
  void Clear();
  // Bound to a tap on the lid.
  void Open();

 protected:
  explicit LatchingPanel(const LatchingPanelRules& rules) : rules_(rules) {}

 private:
  const LatchingPanelRules& rules_;
};

// The pattern check of the push-button panels: button i must stand as answer entry i. An empty
// list matches; a button without an answer entry never does; an entry left empty is skipped.
template <class Button, class State>
bool patternMatches(const std::vector<Button*>& buttons, const std::vector<bool>& answer,
                    State Button::*state) {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i] == nullptr) continue;
    if (i >= answer.size() || buttons[i]->*state != answer[i]) return false;
  }
  return true;
}

}  // namespace ff
