#pragma once

#include <cstdint>
#include <optional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace ff {

inline constexpr std::uint32_t layerBit(int layer) {
  return 1u << static_cast<unsigned>(layer);
}
// Layer 2 holds the hidden objects; no camera of the game draws it.
inline constexpr int kHiddenLayer = 2;
inline constexpr std::uint32_t kEverythingButHidden = ~layerBit(kHiddenLayer);

// A perspective camera looking along its object's +Z. Active while enabled on an active object.
class Camera : public Component {
 public:
  Camera() : Component(Kind::Camera) {}
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  std::uint32_t cullingMask = kEverythingButHidden;
  Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};  // fractions of the screen
  float depth = 0.0f;                     // draw order: higher draws later, on top
  Color background{0.1f, 0.1f, 0.12f, 1.0f};
  bool clearsColor = true;  // false: draws over what is there (overlay cameras)

  bool draws(int layer) const { return (cullingMask & layerBit(layer)) != 0; }
  Rect pixelRect() const;
  float aspect() const;
  // Pixels, origin bottom-left, to a ray that starts on the near plane.
  Ray screenPointToRay(Vec2 pixel) const;
  // World point to pixels (x, y) and distance in front of the camera (z); nullopt when behind it.
  std::optional<Vec3> worldToScreenPoint(Vec3 world) const;
  Mat4 viewMatrix() const;        // left-handed view: camera space +Z forward
  Mat4 projectionMatrix() const;  // maps the left-handed view to GL clip space
};

}  // namespace ff
