/*
 * Sorts a pointer release into a tap on the view, a control's release or nothing. take must also
 * run on frames with a press, because it notes in pressedWhileShowing_ whether this level was
 * showing then. takeInCloseUp narrows the answer to the back button, while closeUpOpen keeps no
 * state and asks the world's cameras.
 */
#include "exploration/LevelTap.h"

#include <string>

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
  // Noted before the early returns: a press made while the level is hidden stores false, so its
  // release is ignored even if the level has opened by then.
  if (input.pointerDown()) pressedWhileShowing_ = showing;
  if (!showing || overlayOpen) return Release::None;
  if (!input.pointerUp() || !pressedWhileShowing_) return Release::None;
  pressedWhileShowing_ = false;
  return events.releaseIsWorldTap() ? Release::WorldTap : Release::Control;
}

LevelTap::CloseUpRelease LevelTap::takeInCloseUp(const Input& input, const EventSystem& events, bool showing,
                                                 bool overlayOpen) {
  const Release release = take(input, events, showing, overlayOpen);
  if (release == Release::WorldTap) return CloseUpRelease::WorldTap;
  if (release == Release::None) return CloseUpRelease::None;
  // Part of the name is enough, so "BackButton2" would match too.
  const GameObject* selected = events.currentSelected();
  return selected != nullptr && selected->name().find("BackButton") != std::string::npos
             ? CloseUpRelease::Back
             : CloseUpRelease::None;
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
