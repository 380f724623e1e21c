#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "state/SaveData.h"

namespace ff {

class Collider;
class GameObject;
class TextMesh;
struct Material;
class DialLockPanel;

// What a dial lock needs before it may be solved, besides the right row.
struct DialLockRules {
  bool SaveData::*flag;                          // the lock's progress flag
  bool (*clueFound)(const SaveData&) = nullptr;  // empty: no clue needed
};

// A dial of a combination lock: one wheel inside a close-up, tapped to advance by one step.
class LockDial : public Behaviour {
 public:
  GameObject* subCamera = nullptr;  // the close-up in which the dial is seen

  // The collider a tap on this dial lands on.
  virtual ff::Collider* tapCollider() const = 0;
  // The lock is solved: the dial stops reacting.
  void switchOffTap() const;

 protected:
  // The close-up is showing while its object is active; a dial placed without one is always seen.
  bool closeUpShowing() const;
};

// What a tap on a dial does while the dial's close-up is closed.
enum class ClosedCloseUp {
  IgnoresTap,     // nothing happens at all
  StepsSilently,  // the dial steps and the panel checks, without the click
};

// The constants that tell the numbered dials of one kind apart.
struct CyclicDialRules {
  int top;               // the highest value; one step past it comes back to 0
  bool SaveData::*flag;  // the lock's progress flag
  ClosedCloseUp whenClosed;
  bool polled;  // the panel watches the row every frame; the dial enables its collider itself
};

// A dial that counts 0, 1, ..., top, 0, ... and shows its value.
class CyclicDial : public LockDial {
 public:
  ff::Collider* Collider = nullptr;  // the dial's tap collider
  DialLockPanel* Panel = nullptr;    // checked after each step (not used by polled dials)

  ff::Collider* tapCollider() const override;
  virtual int dialValue() const = 0;

  void update() override;

 protected:
  explicit CyclicDial(const CyclicDialRules& rules) : rules_(rules) {}
  // One tap: the close-up test, the step, the display, the click and the panel's check.
  void stepDial();
  // After a scene load a solved lock's dial no longer reacts.
  void switchOffIfSolved() const;
  virtual int& value() = 0;
  virtual void showValue() = 0;

  const CyclicDialRules& rules_;
};

// A colour dial: white, red, blue, green, magenta, as far as its top value reaches.
class PaletteDial : public CyclicDial {
 public:
  int color = 0;
  Material* material = nullptr;

  int dialValue() const override { return color; }
  void ChangeColor() { stepDial(); }
  void awake() override;

  static Color colourOf(int value);

 protected:
  using CyclicDial::CyclicDial;
  int& value() override { return color; }
  void showValue() override;
};

// A number dial showing one decimal digit.
class DigitDial : public CyclicDial {
 public:
  int number = 0;
  TextMesh* numberText = nullptr;

  int dialValue() const override { return number; }
  void ChangeNumber() { stepDial(); }
  void awake() override;

 protected:
  using CyclicDial::CyclicDial;
  int& value() override { return number; }
  void showValue() override;
};

// The eleven dial locks, in the game's order of the lock table, defined together in DialLock.cpp:
// each dial's cycle and close-up test, each panel's progress flag and the clue it needs.
namespace dial_locks {
extern const CyclicDialRules kBoxFormCDial, kBoxFormCDial2, kBoxFormNDial, kBoxFormNDial1, kBoxFormNDial2,
    kBoxFormNDial3, kColorDial, kNumberDial;
extern const DialLockRules kBoxFormCPanel, kBoxFormCPanel2, kBoxFormNPanel, kBoxFormNPanel1, kBoxFormNPanel2,
    kBoxFormNPanel3, kColorPanel, kNumberPanel, kCharacterInputPanel, kPositionPanel, kRotationPanel;
}  // namespace dial_locks

// The panel of a dial lock: knows the answer and solves the lock once.
class DialLockPanel : public Behaviour {
 public:
  // The check and solve step, run after each dial step: when the row matches, the lock is not yet
  // solved and its clue has been found, the dials stop reacting, the clear sound plays, the flag is
  // set and saved, and the reward follows.
  void Clear();
  bool solved() const;

 protected:
  explicit DialLockPanel(const DialLockRules& rules) : rules_(rules) {}
  virtual bool rowMatches() = 0;
  virtual void switchOffDials() = 0;
  virtual void reward() = 0;

  // The shared back button of the close-ups; left alone when the hub is missing.
  static void setBackInteractable(bool interactable);
  // Hiding moves an object and its descendants to the hidden layer; showing moves them back.
  static void hide(GameObject* object);
  static void show(GameObject* object);

  const DialLockRules& rules_;
};

// The row check shared by every dial lock: dial i must show answer entry i. An empty row matches;
// a dial without an answer entry never does. A row entry left empty in the scene is skipped.
template <class Dial>
bool rowShowsAnswer(const std::vector<Dial*>& row, const std::vector<int>& answer) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (row[i] == nullptr) continue;
    if (i >= answer.size() || row[i]->dialValue() != answer[i]) return false;
  }
  return true;
}

template <class Dial>
void switchOffRow(const std::vector<Dial*>& row) {
  for (const Dial* dial : row)
    if (dial != nullptr) dial->switchOffTap();
}

}  // namespace ff
