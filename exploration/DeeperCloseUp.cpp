#include "exploration/DeeperCloseUp.h"

#include "platform/AudioManager.h"
#include "platform/Camera.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "shell/AwakeScript.h"
#include "shell/SoundKeys.h"

namespace ff {

void DeeperCloseUp::start() {
  if (!openedBeforeStart_) gameObject().setActive(false);
  if (AwakeScript* hub = AwakeScript::instance) {
    eventsystem = hub->eventsystem;
    canvas = hub->canvas;
  }
  // With no hub, or a hub without one, the platform's event system is used, because update
  // dereferences the pointer unchecked.
  if (eventsystem == nullptr) eventsystem = &eventSystem();
}

void DeeperCloseUp::update() {
  // A release whose press happened on another level (this one opened or came back during the press)
  // is not a tap here; nor is one whose press landed on the user interface (the fade panel).
  EventSystem& events = eventsystem ? *eventsystem : eventSystem();
  const auto release = tap_.takeInCloseUp(input(), events, gameObject().activeInHierarchy(),
                                          canvas != nullptr && canvas->activeInHierarchy());
  if (release == LevelTap::CloseUpRelease::WorldTap) SearchRoom();
  if (release == LevelTap::CloseUpRelease::Back) Back();
}

void DeeperCloseUp::onDisable() {
  tap_.reset();
}

void DeeperCloseUp::Zoom() {
  GameObject* parent = parentLevel();
  if (gameObject().activeInHierarchy() || parent == nullptr || !parent->activeInHierarchy()) return;
  // A parent whose camera is off (its show has the room on screen) is not showing.
  if (const Camera* parentCamera = parent->getComponent<Camera>(); parentCamera && !parentCamera->enabled())
    return;
  audio().playSE(sound::PButton, 0.5f, 0.0f, 0.5f);
  parent->setActive(false);
  if (!started()) openedBeforeStart_ = true;
  gameObject().setActive(true);
}

void DeeperCloseUp::Back() {
  audio().playSE(sound::PButton, 1.0f, 0.0f, 1.3f);
  gameObject().setActive(false);
  if (GameObject* parent = parentLevel()) parent->setActive(true);
}

void DeeperCloseUp::SearchRoom() {
  hitObject = nullptr;
  hit.reset();
  Camera* camera = rayCamera();
  if (camera == nullptr) return;
  ray = camera->screenPointToRay(input().pointerPosition());
  hit = physics().raycast(ray, kTapRayLength, kTapLayerMask);
  // A tap that a bound object took (a lid that opens) is that object's, not the item it uncovered.
  const EventSystem& events = eventsystem ? *eventsystem : eventSystem();
  if (hit && !events.releaseMayReach(&hit->gameObject())) hit.reset();
  if (!hit) return;
  hitObject = &hit->gameObject();
  dispatch(*hitObject);
}

}  // namespace ff
