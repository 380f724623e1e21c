/*
 * Carries a pointer press through to its release. On a press, process() searches the canvases from
 * the top down and only if nothing there takes it casts a ray through the topmost camera; what it
 * finds is kept until the release, which decides between a button click and an object's tap
 * bindings. The kept pointers own nothing: alive() filters out objects marked destroyed, and
 * forget() has to be called before an object's memory goes. The release results last until the
 * next process().
 */
#include "platform/EventSystem.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace ff {
namespace {

// An enabled button counts even when it is not interactable, which is how a greyed-out one still
// swallows the press.
bool takesPresses(const GameObject& o) {
  if (const auto* image = o.getComponent<Image>(); image && image->enabled() && image->raycastTarget)
    return true;
  if (const auto* text = o.getComponent<Text>(); text && text->enabled() && text->raycastTarget) return true;
  if (const auto* button = o.getComponent<Button>(); button && button->enabled()) return true;
  return false;
}

// Children draw over their parent and later siblings over earlier ones, so search in reverse.
GameObject* topmostAt(GameObject& o, Vec2 pixel) {
  if (!o.activeInHierarchy()) return nullptr;
  // Takes the whole subtree out of the search, even a child with a blocking group of its own. A
  // disabled group has no say.
  if (const auto* group = o.getComponent<CanvasGroup>(); group && group->enabled() && !group->blocksRaycasts)
    return nullptr;
  const auto& children = o.children();
  // Children are searched before any test of this object's own rectangle, so a child that sticks
  // out of its parent can still be hit there.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (GameObject* hit = topmostAt(**it, pixel)) return hit;
  if (const auto* rect = o.getComponent<RectTransform>();
      rect && takesPresses(o) && rect->screenRect().contains(pixel))
    return &o;
  return nullptr;
}

// Climbs from the hit element to the nearest enabled button, so a press on a button's label or
// icon counts for the button. A disabled button is passed over in favour of one further up.
Button* buttonFor(GameObject* o) {
  for (; o != nullptr; o = o->parent())
    if (auto* button = o->getComponent<Button>(); button && button->enabled()) return button;
  return nullptr;
}

// Reads a flag in the object itself, so the pointer must still refer to existing memory.
bool alive(const GameObject* o) {
  return o != nullptr && !o->destroyed();
}

// Whether anything was bound.
bool fire(const BindingList& bindings) {
  if (bindings.empty()) return false;
  invokeAll(bindings);
  return true;
}

}  // namespace

GameObject* EventSystem::currentSelected() const {
  return alive(selected_) ? selected_ : nullptr;
}

GameObject* EventSystem::releaseBoundObject() const {
  return alive(releaseBoundObject_) ? releaseBoundObject_ : nullptr;
}

GameObject* EventSystem::uiTargetAt(Vec2 pixel) const {
  // Canvases from the top down: higher sort order first, and among equals the later one (it draws on
  // top). The order is sorted into a list kept from press to press, so that a press allocates nothing.
  const auto& canvases = world_.canvases();
  canvasOrder_.clear();
  for (std::size_t i = 0; i < canvases.size(); ++i)
    if (canvases[i]->isActiveAndEnabled()) canvasOrder_.push_back(i);
  // The index breaks ties, so no two entries compare equal and the result is fixed although
  // std::sort is not stable. Sort orders 0, 5, 5 give the indices 2, 1, 0.
  std::sort(canvasOrder_.begin(), canvasOrder_.end(), [&](std::size_t a, std::size_t b) {
    return canvases[a]->sortOrder != canvases[b]->sortOrder ? canvases[a]->sortOrder > canvases[b]->sortOrder
                                                            : a > b;
  });
  for (const std::size_t index : canvasOrder_) {
    GameObject& root = canvases[index]->gameObject();
    if (const auto* group = root.getComponent<CanvasGroup>();
        group && group->enabled() && !group->blocksRaycasts)
      continue;
    // Begins below the root: the canvas object itself is not a target, even if it carries an
    // image.
    const auto& children = root.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (GameObject* hit = topmostAt(**it, pixel)) return hit;
  }
  return nullptr;
}

Camera* EventSystem::cameraAt(Vec2 pixel) const {
  Camera* best = nullptr;
  for (Camera* camera : world_.cameras()) {
    if (!camera->isActiveAndEnabled() || !camera->pixelRect().contains(pixel)) continue;
    // With >=, the later of two cameras at equal depth wins: depths 0, 1, 1 pick the third.
    if (best == nullptr || camera->depth >= best->depth) best = camera;
  }
  return best;
}

// Asks one camera only: if its ray hits nothing, cameras beneath it at the same pixel are not
// tried.
GameObject* EventSystem::worldObjectAt(Vec2 pixel) const {
  Camera* camera = cameraAt(pixel);
  if (camera == nullptr) return nullptr;
  const auto hit =
      world_.physics().raycast(camera->screenPointToRay(pixel), kTapRayLength, camera->cullingMask);
  return hit ? &hit->gameObject() : nullptr;
}

// Judges by the collider's centre alone. Nothing here checks whether another object or the user
// interface covers that point, so a tap there may land on something else.
std::optional<Vec2> EventSystem::tapPointFor(const GameObject& object) const {
  const auto* collider = object.getComponent<Collider>();
  if (collider == nullptr) return std::nullopt;
  const Vec3 center = collider->worldCenter();
  const Camera* best = nullptr;
  Vec2 point{0.0f};
  for (const Camera* camera : world_.cameras()) {
    if (!camera->isActiveAndEnabled() || !camera->draws(object.layer())) continue;
    const auto screen = camera->worldToScreenPoint(center);
    if (!screen || screen->z < camera->nearClip || screen->z > camera->farClip) continue;
    const Vec2 p{screen->x, screen->y};
    if (!camera->pixelRect().contains(p)) continue;
    if (best == nullptr || camera->depth >= best->depth) {
      best = camera;
      point = p;
    }
  }
  if (best == nullptr) return std::nullopt;
  return point;
}

// The stored press outlives a slide off the button, so this turns nullptr while the pointer is
// outside and gives the button again when it returns. A button without a rectangle counts as
// always under the pointer.
GameObject* EventSystem::pressedButton() const {
  if (!alive(pressedButton_) || !world_.input().pointerHeld()) return nullptr;
  const auto* rect = pressedButton_->getComponent<RectTransform>();
  return rect == nullptr || rect->screenRect().contains(world_.input().pointerPosition()) ? pressedButton_
                                                                                          : nullptr;
}

void EventSystem::process() {
  releaseIsWorldTap_ = false;
  releaseBoundObject_ = nullptr;
  const Input& input = world_.input();
  const Vec2 pixel = input.pointerPosition();
  // The press is handled before the release, so a tap that begins and ends within one frame still
  // goes through both.
  if (input.pointerDown()) {
    pressedButton_ = nullptr;
    pressedWorldObject_ = nullptr;
    selected_ = nullptr;
    if (GameObject* target = uiTargetAt(pixel)) {
      pressOnUi_ = true;
      if (Button* button = buttonFor(target); button && button->isInteractable()) {
        selected_ = &button->gameObject();
        pressedButton_ = selected_;
      }
    } else {
      pressOnUi_ = false;
      if (GameObject* object = worldObjectAt(pixel)) {
        // Stored before the bindings run, so a forget() they cause can still clear it.
        pressedWorldObject_ = object;
        if (auto* tap = object->getComponent<TapTarget>(); tap && tap->enabled()) fire(tap->onPointerDown);
      }
    }
  }
  if (input.pointerUp()) {
    // Settled before any click or binding below can change the selection.
    releaseIsWorldTap_ = currentSelected() == nullptr && !pressOnUi_;
    if (alive(pressedButton_)) {
      Button* button = pressedButton_->getComponent<Button>();
      const auto* rect = pressedButton_->getComponent<RectTransform>();
      const bool over = rect == nullptr || rect->screenRect().contains(pixel);
      // Everything is judged afresh, since the button may have been disabled or covered while
      // held. Comparing buttons, not elements, lets a press on the label and a release on the icon
      // of the same button count as a click.
      if (button && pressedButton_->activeInHierarchy() && button->isInteractable() && over &&
          uiTargetAt(pixel) != nullptr && buttonFor(uiTargetAt(pixel)) == button)
        button->click();
    } else if (!pressOnUi_ && alive(pressedWorldObject_)) {
      GameObject* pressed = pressedWorldObject_;
      if (auto* tap = pressed->getComponent<TapTarget>(); tap && tap->enabled()) {
        // Where the release lands is judged before any binding runs and moves things.
        const bool clicked = worldObjectAt(pixel) == pressed;
        // Runs wherever the release lands; only onClick needs it to land on the pressed object.
        bool bound = fire(tap->onPointerUp);
        // fire stands on the left of || so that the click runs even when a pointer-up binding has
        // already set bound to true.
        if (clicked && alive(pressed)) bound = fire(tap->onClick) || bound;
        if (bound) releaseBoundObject_ = pressed;
      }
    }
    pressedButton_ = nullptr;
    pressedWorldObject_ = nullptr;
    pressOnUi_ = false;
  }
}

// Compares addresses only. pressOnUi_ is left alone, so a press that began on a vanished element
// still does not become a world tap.
void EventSystem::forget(const GameObject& object) {
  if (selected_ == &object) selected_ = nullptr;
  if (pressedButton_ == &object) pressedButton_ = nullptr;
  if (pressedWorldObject_ == &object) pressedWorldObject_ = nullptr;
  if (releaseBoundObject_ == &object) releaseBoundObject_ = nullptr;
}

}  // namespace ff
