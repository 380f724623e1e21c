#pragma once

#include <optional>

#include "exploration/LevelTap.h"
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Physics.h"

namespace ff {

class Camera;
class EventSystem;
class GameObject;

// What second- and third-level close-ups share: opening from and backing out to their parent level,
// and turning this frame's release into a tap ray. The close-up is the object this sits on.
class DeeperCloseUp : public Behaviour {
 public:
  EventSystem* eventsystem = nullptr;  // from the hub
  GameObject* canvas = nullptr;        // from the hub: while the overlay is active, taps are ignored
  Ray ray;                             // the last tap ray
  std::optional<RaycastHit> hit;       // what it hit
  GameObject* hitObject = nullptr;     // the object hit by the last tap; none when nothing was hit

  void start() override;
  void update() override;
  void onDisable() override;

  // Opens this close-up if it is closed and its parent level is showing.
  void Zoom();
  // Returns to the parent level.
  void Back();
  // Handles one tap in this close-up.
  void SearchRoom();

 protected:
  virtual GameObject* parentLevel() const = 0;
  virtual Camera* rayCamera() const = 0;
  // Runs the first row of this level's table that names the hit object and whose condition holds.
  virtual void dispatch(GameObject& hitObject) = 0;

 private:
  // Opened before it ever started (the scene placed it inactive): starting must not close it again.
  bool openedBeforeStart_ = false;
  LevelTap tap_;  // which releases are taps on this level
};

}  // namespace ff
