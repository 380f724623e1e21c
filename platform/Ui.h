#pragma once

#include <string>
#include <vector>

#include "platform/Binding.h"
#include "platform/Component.h"
#include "platform/EnumValues.h"
#include "platform/Math.h"

namespace ff {

// Placement of a user-interface element inside its parent's rectangle, in canvas units.
class RectTransform final : public Component {
 public:
  RectTransform() : Component(Kind::Other, OwnsNothing{}) {}
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100.0f, 100.0f};
  Vec2 anchoredPosition{0.0f, 0.0f};

  // Lower-left and upper-right corners relative to the anchors.
  Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2{1.0f} - pivot); }
  void setOffsetMin(Vec2 offset);
  void setOffsetMax(Vec2 offset);
  void stretchToParent();

  // The element's rectangle on the screen, in pixels, origin bottom-left.
  Rect screenRect() const;
};

// The root of a user-interface tree drawn over the 3D view. Higher sort orders draw on top.
class Canvas : public Component {
 public:
  Canvas() : Component(Kind::Canvas) {}
  int sortOrder = 0;
  // Canvas units scale with the screen from this reference size (0 × 0: one unit per pixel),
  // matching width and height half and half.
  Vec2 referenceResolution{0.0f, 0.0f};
  float matchWidthOrHeight = 0.5f;

  float scaleFactor() const;
  Rect screenRect() const;
};

// Alpha, interactivity and tap blocking for a whole subtree.
class CanvasGroup final : public Component {
 public:
  CanvasGroup() : Component(Kind::Other, OwnsNothing{}) {}
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class Image : public Component {
 public:
  std::string picture;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  // A ray-cast target swallows presses: nothing under it, user interface or 3D, receives them.
  bool raycastTarget = true;
};

enum class FontStyle { Normal, Bold, Italic, BoldItalic };
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
template <>
struct EnumValues<FontStyle> {
  static constexpr std::array<std::string_view, 4> names{"normal", "bold", "italic", "bold italic"};
};
template <>
struct EnumValues<TextAnchor> {
  static constexpr std::array<std::string_view, 9> names{"upper left",  "upper center",  "upper right",
                                                         "middle left", "middle center", "middle right",
                                                         "lower left",  "lower center",  "lower right"};
};

class Text : public Component {
 public:
  std::string text;
  std::string font;  // font name; empty for the default Latin font
  FontStyle fontStyle = FontStyle::Normal;
  int fontSize = 40;
  Color color{0.0f, 0.0f, 0.0f, 1.0f};
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool raycastTarget = false;
};

// A press on an interactable button selects it; a release over it clicks it.
class Button : public Component {
 public:
  bool interactable = true;
  BindingList onClick;

  // Interactable itself and inside no non-interactable canvas group.
  bool isInteractable() const;
  void click() const;
};

// Binds taps on a 3D object's collider to behaviour operations.
class TapTarget : public Component {
 public:
  BindingList onPointerDown;
  BindingList onPointerUp;
  BindingList onClick;  // released on the same object it was pressed on
};

}  // namespace ff
