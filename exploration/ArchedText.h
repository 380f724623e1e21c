#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Registry.h"
#include "platform/TextMesh.h"

namespace ff {

enum class TextVAlignment { Base = 0, Top = 1, Bottom = 2 };
template <>
struct EnumValues<TextVAlignment> {
  static constexpr std::array<std::string_view, 3> names{"base", "top", "bottom"};
};

// One key of a curve: Hermite segments between keys, with the tangents on each side.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

// A designer's curve of keys in time order; before the first and after the last key it holds their values.
struct AnimationCurve {
  std::vector<Keyframe> keys;
  double evaluate(double t) const;
};

// A 3D text label bent along a curve: each character follows the slope of `vertexCurve` and the
// characters are laid one after another along it, keeping their straight-layout spacing.
class ArchedText : public Behaviour {
 public:
  TextVAlignment vAlignment = TextVAlignment::Base;
  TextAlignment hAlignment = TextAlignment::Left;
  // Only the slope is used. The default is a hump: (0, 0), (0.5, 0.25), (1, 0), flat tangents.
  AnimationCurve vertexCurve{{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.25f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}};
  TextMesh* textComponent = nullptr;  // the label on the same object, taken when created

  void awake() override;
  // Bends only in frames whose text properties changed.
  void update() override;

  // Rebuilds the straight layout and bends it.
  void UpdateCurveMesh();

  // The tilt in degrees (0 to 360) of a character at curve position x.
  double tiltAt(double x) const;
};

// A curve in a scene file: a list of keys, each [time, value] or [time, value, inTangent, outTangent].
template <>
struct FieldCodec<AnimationCurve> {
  static void read(AnimationCurve& out, const JsonValue& j, ReferenceResolver& resolver);
};

}  // namespace ff
