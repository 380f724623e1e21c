#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "exploration/LevelTap.h"
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Physics.h"

namespace ff {

class Button;
class Camera;
class AwakeScript;
class EventSystem;
class GameObject;
class ItemListCameraController;
class SaveData;

// A first-level close-up: turns taps inside it into pick-ups, uses of the selected item, deeper
// close-ups and short timed sequences, and leaves it for the room view on the back button.
class SubCameraController : public Behaviour {
 public:
  GameObject* subcamera = nullptr;   // this close-up's camera object; taps count only while it is active
  Camera* subcameraRay = nullptr;    // the camera the tap ray is cast through
  GameObject* maincamera = nullptr;  // from the hub
  Button* leftButton = nullptr;
  Button* rightButton = nullptr;
  Button* backButton = nullptr;
  EventSystem* eventsystem = nullptr;
  GameObject* canvas = nullptr;  // the overlay canvas: while active, taps are ignored

  Ray ray;
  std::optional<RaycastHit> hit;
  GameObject* hitObject = nullptr;  // what the last tap hit; nullptr when it hit nothing
  GameObject* sGO = nullptr;        // what the running delayed step or sequence works on

  void start() override;
  void update() override;
  void onDisable() override;

  // Handles one tap in this close-up.
  void SearchRoom();
  // Leaves the close-up for the room view.
  void Back();
  // Picks up the tapped object: sound, hide it, refresh the bar, save.
  void Item();

  // Delayed steps, called by name.
  void CBox();
  void CBox2();
  void BookshelfLid();
  void Lock();
  void Calendar();

  // Timed sequences.
  Routine RedLock();
  Routine MicrowaveRun();
  Routine SliderOpen();

 private:
  struct Row;
  static std::span<const Row> dispatchTable();

  static AwakeScript* hub();
  static ItemListCameraController* inventory();
  static bool slotSelected(int slot);
  static void clearSlot(int slot);
  static void refreshBar();
  void play(std::string_view key, float volume = 1.0f, float pitch = 1.0f);
  void setBack(bool interactable);
  void collect(bool SaveData::*item, bool SaveData::*done);
  void openDeeper(GameObject* from, std::string_view path);
  void useLockKey(GameObject* lock, bool SaveData::*item, bool SaveData::*done, int slot);
  void swingLockerDoor(bool& opened);
  void climbLadder();
  void setBlockPanel(bool on);
  void setOwnCamera(bool on);

  LevelTap tap_;  // which releases are taps on this level
};

}  // namespace ff
