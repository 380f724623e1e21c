#include "exploration/LevelTap.h"

#include "exploration/DeeperCloseUp.h"
#include "exploration/SubCameraController.h"
#include "platform/Camera.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/World.h"

namespace ff {

LevelTap::Release LevelTap::take(const Input& input, const EventSystem& events, bool showing,
                                 bool overlayOpen) {
  if (input.pointerDown()) pressedWhileShowing_ = showing;
  if (!showing || overlayOpen) return Release::None;
  if (!input.pointerUp() || !pressedWhileShowing_) return Release::None;
  pressedWhileShowing_ = false;
  return events.releaseIsWorldTap() ? Release::WorldTap : Release::Control;
}

bool LevelTap::closeUpOpen(const World& world) {
  // Every close-up's controller sits on its own camera's object.
  for (const Camera* camera : world.cameras()) {
    const GameObject& level = camera->gameObject();
    if (level.activeInHierarchy() && (level.getComponent<SubCameraController>() != nullptr ||
                                      level.getComponent<DeeperCloseUp>() != nullptr))
      return true;
  }
  return false;
}

}  // namespace ff
