/*
 * Bends a text label by moving the vertices of its characters along the slope of a Hermite curve.
 * Each pass lays the text out straight, walks the characters along the slope, then shifts the
 * whole for alignment. The straight layout has to come first, because the vertices are edited in
 * place and a second bend would add to the first. The codec fills the curve from scene data and
 * refuses malformed keys.
 */
#include "exploration/ArchedText.h"

#include <cmath>
#include <limits>

#include "platform/GameObject.h"

namespace ff {

namespace {

constexpr double kSlopeStep = 0.0001;
constexpr double kMinLength = 0.00001;
constexpr double kDegreesPerRadian = 57.29578;

}  // namespace

// Cubic Hermite interpolation with tangents in value per unit of time, hence the factor dt.
// Between keys (0, 0) and (0.5, 0.25) with flat tangents, t = 0.25 gives s = 0.5, and the result
// is 0.125.
double AnimationCurve::evaluate(double t) const {
  if (keys.empty()) return 0.0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // Ends on the last key at or before t; the bound on k keeps keys[k + 1] inside the list.
  std::size_t k = 0;
  while (k + 2 < keys.size() && t >= keys[k + 1].time) ++k;
  const Keyframe& a = keys[k];
  const Keyframe& b = keys[k + 1];
  const double dt = static_cast<double>(b.time) - a.time;
  if (dt <= 0.0) return b.value;
  const double s = (t - a.time) / dt;
  const double s2 = s * s;
  const double s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent +
         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * dt * b.inTangent;
}

void FieldCodec<AnimationCurve>::read(AnimationCurve& out, const JsonValue& j, ReferenceResolver&) {
  if (!j.isArray())
    throw FieldError("expected a list of keys [time, value] or [time, value, inTangent, outTangent]");
  // Filled aside and moved into out at the end, so a bad key throws and leaves the old curve
  // whole. An empty list is accepted and evaluates to 0.
  AnimationCurve curve;
  for (const JsonValue key : j) {
    if (!key.isArray() || (key.size() != 2 && key.size() != 4))
      throw FieldError("a key is [time, value] or [time, value, inTangent, outTangent]");
    // A two-number key leaves the last two at 0, which means flat tangents.
    float numbers[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    std::size_t i = 0;
    for (const JsonValue number : key) {
      if (!number.isNumber()) throw FieldError("a key holds numbers only");
      numbers[i++] = readNumber<float>(number);
    }
    if (!curve.keys.empty() && numbers[0] <= curve.keys.back().time)
      throw FieldError("keys must be in rising time order");
    curve.keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
  }
  out = std::move(curve);
}

void ArchedText::awake() {
  textComponent = gameObject().getComponent<TextMesh>();
}

// The check asks the label alone: a new vertexCurve or alignment shows once the label changes too
// or UpdateCurveMesh is called directly.
void ArchedText::update() {
  if (textComponent != nullptr && textComponent->havePropertiesChanged()) UpdateCurveMesh();
}

double ArchedText::tiltAt(double x) const {
  const double slopeStep = vertexCurve.evaluate(x + kSlopeStep) - vertexCurve.evaluate(x);
  const double length = std::sqrt(slopeStep * slopeStep + kSlopeStep * kSlopeStep);
  const double tangentX = length > kMinLength ? kSlopeStep / length : 0.0;
  const double angle = std::acos(tangentX) * kDegreesPerRadian;
  // acos loses the sign of the slope, so a falling one is mirrored: slope 1 gives 45 degrees,
  // slope -1 gives 315. A flat curve gives 360, the same turn as 0.
  return slopeStep > 0.0 ? angle : 360.0 - angle;
}

void ArchedText::UpdateCurveMesh() {
  if (textComponent == nullptr) return;
  TextMesh& label = *textComponent;
  label.forceMeshUpdate();
  const std::vector<TextCharacter>& characters = label.characters();
  const std::size_t n = characters.size();
  if (n == 0) return;

  Vec2 placement{0.0f};
  bool first = true;
  Vec2 previousTangent{0.0f};
  Vec2 previousStraight{0.0f};
  float lowest = std::numeric_limits<float>::max();
  float highest = -std::numeric_limits<float>::max();
  float firstBaseline = 0.0f;
  float lastMiddle = 0.0f;

  // A visible character's quad, or null when the renderer's arrays do not hold it.
  auto quadOf = [&label](const TextCharacter& c) -> Vec3* {
    if (!c.isVisible || c.subMeshIndex < 0 ||
        static_cast<std::size_t>(c.subMeshIndex) >= label.subMeshCount())
      return nullptr;
    std::vector<Vec3>& vertices = label.vertices(static_cast<std::size_t>(c.subMeshIndex));
    // A quad is four vertices in a row from vertexIndex: with 8 vertices, index 4 still fits and 5
    // does not.
    if (c.vertexIndex < 0 || static_cast<std::size_t>(c.vertexIndex) + 4 > vertices.size()) return nullptr;
    return vertices.data() + c.vertexIndex;
  };

  for (std::size_t i = 0; i < n; ++i) {
    const TextCharacter& c = characters[i];
    Vec3* quad = quadOf(c);
    if (quad == nullptr) continue;
    const float b = c.baseline;
    const float m = (quad[0].x + quad[2].x) / 2.0f;  // bottom-left and top-right

    // Every character counts in the curve position, visible or not.
    const double x = static_cast<double>(i + 1) / static_cast<double>(n + 1);
    // x runs over (i + 1) / (n + 1), so three characters sit at 0.25, 0.5 and 0.75, and neither
    // end of the curve is used.
    const double slopeStep = vertexCurve.evaluate(x + kSlopeStep) - vertexCurve.evaluate(x);
    const double length = std::sqrt(slopeStep * slopeStep + kSlopeStep * kSlopeStep);
    const Vec2 tangent = length > kMinLength ? Vec2{static_cast<float>(kSlopeStep / length),
                                                    static_cast<float>(slopeStep / length)}
                                             : Vec2{0.0f};
    const double radians = tiltAt(x) / kDegreesPerRadian;
    const float cosA = static_cast<float>(std::cos(radians));
    const float sinA = static_cast<float>(std::sin(radians));

    float step = 0.0f;
    if (first) {
      placement = {m, b};
    } else {
      // The distance is measured in the straight layout from the last drawn character, so a
      // skipped space keeps its gap.
      step = glm::length(Vec2{m, b} - previousStraight);
    }
    // Steps along the mean of both characters' tangents: (1, 0) and (0.6, 0.8) give about (0.89,
    // 0.45). The first character has no previous tangent, but its step is 0.
    Vec2 direction = previousTangent + tangent;
    const float directionLength = glm::length(direction);
    direction = directionLength > static_cast<float>(kMinLength) ? direction / directionLength : Vec2{0.0f};
    placement += step * direction;

    for (int v = 0; v < 4; ++v) {
      // Turns the corner about the character's middle on its baseline, then carries that point to
      // its place on the curve.
      const float px = quad[v].x - m;
      const float py = quad[v].y - b;
      quad[v].x = px * cosA - py * sinA + placement.x;
      quad[v].y = px * sinA + py * cosA + placement.y;
    }

    lowest = std::min(lowest, placement.y);
    highest = std::max(highest, placement.y);
    if (first) firstBaseline = b;
    lastMiddle = m;
    previousTangent = tangent;
    previousStraight = {m, b};
    first = false;
  }
  if (first) return;  // nothing visible

  // Bending shortens the run. If the last character stood at x = 10 and now stands at 8, Right
  // shifts all by 2 and Center by 1.
  float shiftX = 0.0f;
  switch (hAlignment) {
    case TextAlignment::Right:
      shiftX = lastMiddle - placement.x;
      break;
    case TextAlignment::Center:
      shiftX = (lastMiddle - placement.x) / 2.0f;
      break;
    default:
      break;
  }
  const bool anchoredAtFirst = hAlignment == TextAlignment::Left && vAlignment == TextVAlignment::Base;
  if (!anchoredAtFirst) {
    float shiftY = 0.0f;
    // Top brings the highest placement down to the first character's old baseline; Bottom raises
    // the lowest one to it.
    if (vAlignment == TextVAlignment::Top) shiftY = firstBaseline - highest;
    if (vAlignment == TextVAlignment::Bottom) shiftY = firstBaseline - lowest;
    for (const TextCharacter& c : characters)
      if (Vec3* quad = quadOf(c))
        for (int v = 0; v < 4; ++v) {
          quad[v].x += shiftX;
          quad[v].y += shiftY;
        }
  }
  label.updateVertexData();
}

}  // namespace ff
