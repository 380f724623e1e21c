/*
 * Works out where interface elements land on the screen and whether a button accepts presses. A
 * rectangle is found from the parent's, recursively, starting at a canvas or the whole screen, and
 * offsets in canvas units become pixels through the canvas scale. Nothing is cached, so a changed
 * field counts from the next call.
 */
#include "platform/Ui.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace ff {

void RectTransform::setOffsetMin(Vec2 offset) {
  // The opposite corner is taken first because it depends on both fields changed below. With
  // corners at -50 and 50 and pivot 0.5, an offset of -70 gives size 120 and position -10, leaving
  // the upper corner at 50.
  const Vec2 max = offsetMax();
  sizeDelta = max - offset;
  anchoredPosition = offset + sizeDelta * pivot;
}

void RectTransform::setOffsetMax(Vec2 offset) {
  const Vec2 min = offsetMin();
  sizeDelta = offset - min;
  anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::stretchToParent() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  sizeDelta = {0.0f, 0.0f};
  anchoredPosition = {0.0f, 0.0f};
}

Rect RectTransform::screenRect() const {
  Rect parentRect{0.0f, 0.0f, world().device().screenSize().x, world().device().screenSize().y};
  float scale = 1.0f;
  for (GameObject* p = gameObject().parent(); p != nullptr; p = p->parent()) {
    if (const auto* canvas = p->getComponent<Canvas>()) {
      // The walk goes on to the root, so the outermost canvas decides the scale.
      scale = canvas->scaleFactor();
    }
  }
  if (GameObject* p = gameObject().parent()) {
    if (const auto* parentRectTransform = p->getComponent<RectTransform>()) {
      parentRect = parentRectTransform->screenRect();
    } else if (const auto* canvas = p->getComponent<Canvas>()) {
      parentRect = canvas->screenRect();
    }
  }
  const Vec2 parentMin{parentRect.x, parentRect.y};
  const Vec2 parentSize{parentRect.width, parentRect.height};
  const Vec2 min = parentMin + anchorMin * parentSize + offsetMin() * scale;
  const Vec2 max = parentMin + anchorMax * parentSize + offsetMax() * scale;
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

float Canvas::scaleFactor() const {
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
  const Vec2 screen = world().device().screenSize();
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  // Twice the reference width at equal height gives 2^0.5, about 1.41, at match 0.5; the limit
  // below then cuts it to 1.
  const float blended = std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
  // The layouts are drawn for a portrait screen: on a wider one (landscape, square, tablet) a canvas
  // scaled by the width would run off the top and bottom, so it never grows past the height's scale.
  return std::min(blended, screen.y / referenceResolution.y);
}

Rect Canvas::screenRect() const {
  const Vec2 screen = world().device().screenSize();
  return {0.0f, 0.0f, screen.x, screen.y};
}

// The walk starts at the button's own object, and a disabled group blocks nothing.
bool Button::isInteractable() const {
  if (!interactable) return false;
  for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
    if (const auto* group = o->getComponent<CanvasGroup>(); group && group->enabled() && !group->interactable)
      return false;
  }
  return true;
}

void Button::click() const {
  invokeAll(onClick);
}

}  // namespace ff
