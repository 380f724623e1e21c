/*
 * Runs one nested close-up by switching whole objects: opening turns the parent level off and this
 * object on, and backing out does the reverse. While it is open, update sorts each pointer release
 * into a back press or a world tap, and a world tap becomes a ray whose hit goes to the subclass's
 * dispatch.
 */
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
  if (canvas != nullptr && canvas->activeInHierarchy()) return;
  if (!input().pointerUp()) return;
  GameObject* selected = eventsystem->currentSelected();
  if (selected == nullptr) {
    // A release whose press landed on the user interface (a greyed-out button, the fade panel) is no tap.
    if (eventsystem->releaseIsWorldTap()) SearchRoom();
  } else if (selected->name().find("BackButton") != std::string::npos) {
    Back();
  }
}

void DeeperCloseUp::Zoom() {
  GameObject* parent = parentLevel();
  if (gameObject().activeInHierarchy() || parent == nullptr || !parent->activeInHierarchy()) return;
  audio().playSE(sound::PButton, 0.5f, 0.0f, 0.5f);
  parent->setActive(false);
  // Set before activation, so the flag is in place whenever start runs.
  if (!started()) openedBeforeStart_ = true;
  gameObject().setActive(true);
}

void DeeperCloseUp::Back() {
  audio().playSE(sound::PButton, 1.0f, 0.0f, 1.3f);
  gameObject().setActive(false);
  if (GameObject* parent = parentLevel()) parent->setActive(true);
}

void DeeperCloseUp::SearchRoom() {
  // Cleared first, so a tap that misses leaves no earlier hit behind.
  hitObject = nullptr;
  hit.reset();
  Camera* camera = rayCamera();
  if (camera == nullptr) return;
  ray = camera->screenPointToRay(input().pointerPosition());
  hit = physics().raycast(ray, kTapRayLength, kTapLayerMask);
  if (!hit) return;
  hitObject = &hit->gameObject();
  dispatch(*hitObject);
}

}  // namespace ff
