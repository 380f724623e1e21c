/*
 * Builds the primitive shapes as indexed triangle meshes and joins meshes under a placement.
 * Vertices, normals and uvs run in parallel, and each part is a list of indices into them. The
 * makers create part 0 before adding geometry, because addQuad appends to it. Finished shapes are
 * built once and shared as constant meshes, while appendPart lets a caller gather several into a
 * mesh of its own.
 */
#include "platform/Mesh.h"

#include <cmath>
#include <numbers>

namespace ff {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void addQuad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
  // Indices count from the vertices already there, so the second quad has base 4 and adds
  // triangles 4, 5, 6 and 4, 6, 7. Quads share no vertices, which lets each face keep its own
  // normal and uvs.
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (const Vec3& v : {a, b, c, d}) {
    m.vertices.push_back(v);
    m.normals.push_back(normal);
  }
  m.uvs.insert(m.uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  m.parts[0].insert(m.parts[0].end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Mesh makeBox() {
  Mesh m;
  m.parts.resize(1);
  const float h = 0.5f;
  addQuad(m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});  // front (-Z)
  addQuad(m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});       // back
  addQuad(m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});  // left
  addQuad(m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});       // right
  addQuad(m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});       // top
  addQuad(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});  // bottom
  return m;
}

Mesh makeQuad() {
  Mesh m;
  m.parts.resize(1);
  addQuad(m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
  return m;
}

// A sphere of radius 0.5 whose upper half is lifted and lower half lowered by `stretch`.
Mesh makeRoundShape(float stretch) {
  Mesh m;
  m.parts.resize(1);
  constexpr int kRings = 12;
  constexpr int kSegments = 20;
  for (int ring = 0; ring <= kRings; ++ring) {
    const float phi = kPi * static_cast<float>(ring) / kRings;
    const float y = 0.5f * std::cos(phi);
    const float r = 0.5f * std::sin(phi);
    // Ring 6 is the middle one and moves with the upper half, so the strip from ring 6 to ring 7
    // stretches into the side wall. A stretch of 0.5 gives a shape 2 units tall.
    const float lift = ring <= kRings / 2 ? stretch : -stretch;
    // One extra column repeats the first position with u = 1, so the last segment runs from 0.95
    // to 1 instead of back to 0.
    for (int seg = 0; seg <= kSegments; ++seg) {
      const float theta = 2.0f * kPi * static_cast<float>(seg) / kSegments;
      const Vec3 n{std::sin(theta) * std::sin(phi), std::cos(phi), std::cos(theta) * std::sin(phi)};
      m.vertices.push_back({r * std::sin(theta), y + lift, r * std::cos(theta)});
      m.normals.push_back(n);
      m.uvs.push_back({static_cast<float>(seg) / kSegments, 1.0f - static_cast<float>(ring) / kRings});
    }
  }
  for (int ring = 0; ring < kRings; ++ring) {
    for (int seg = 0; seg < kSegments; ++seg) {
      // A row holds 21 vertices, so ring 1, segment 2 gives a = 23 and b = 44, the vertex below it
      // on the next ring.
      const auto a = static_cast<std::uint32_t>(ring * (kSegments + 1) + seg);
      const auto b = a + kSegments + 1;
      m.parts[0].insert(m.parts[0].end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  return m;
}

Mesh makeCylinder() {
  Mesh m;
  m.parts.resize(1);
  constexpr int kSegments = 24;
  for (int seg = 0; seg < kSegments; ++seg) {
    const float t0 = 2.0f * kPi * static_cast<float>(seg) / kSegments;
    const float t1 = 2.0f * kPi * static_cast<float>(seg + 1) / kSegments;
    const Vec3 p0{0.5f * std::sin(t0), 0, 0.5f * std::cos(t0)};
    const Vec3 p1{0.5f * std::sin(t1), 0, 0.5f * std::cos(t1)};
    const Vec3 up{0, 1, 0};
    // The averaged direction of both edges gives the whole side one normal, so each segment is a
    // flat face. Heights run from -1 to 1.
    addQuad(m, p1 - up, p1 + up, p0 + up, p0 - up, glm::normalize(p0 + p1));
    // Caps as thin fans made of degenerate quads keep one vertex layout for every shape.
    addQuad(m, up, p1 + up, p0 + up, up, up);
    addQuad(m, -up, p0 - up, p1 - up, -up, -up);
  }
  return m;
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::primitive(PrimitiveShape shape) {
  static const auto box = std::make_shared<const Mesh>(makeBox());
  static const auto quad = std::make_shared<const Mesh>(makeQuad());
  static const auto cylinder = std::make_shared<const Mesh>(makeCylinder());
  static const auto sphere = std::make_shared<const Mesh>(makeRoundShape(0.0f));
  static const auto capsule = std::make_shared<const Mesh>(makeRoundShape(0.5f));
  switch (shape) {
    case PrimitiveShape::Box:
      return box;
    case PrimitiveShape::Quad:
      return quad;
    case PrimitiveShape::Cylinder:
      return cylinder;
    case PrimitiveShape::Sphere:
      return sphere;
    case PrimitiveShape::Capsule:
      return capsule;
  }
  return box;
}

void Mesh::appendPart(const Mesh& other, const Mat4& placement) {
  const auto base = static_cast<std::uint32_t>(vertices.size());
  // The inverse transpose keeps normals perpendicular under uneven scale: doubling x turns a
  // normal along (1, 1, 0) towards (0.5, 1, 0). A placement that flattens an axis to zero has no
  // inverse.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
  for (std::size_t i = 0; i < other.vertices.size(); ++i) {
    vertices.push_back(Vec3(placement * Vec4(other.vertices[i], 1.0f)));
    normals.push_back(i < other.normals.size() ? glm::normalize(normalMatrix * other.normals[i])
                                               : Vec3{0, 1, 0});
    uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2{0.0f});
  }
  // The parts of other are merged into one new part; with 24 vertices present before, its index 5
  // becomes 29.
  std::vector<std::uint32_t> indices;
  for (const auto& part : other.parts)
    for (std::uint32_t index : part) indices.push_back(base + index);
  parts.push_back(std::move(indices));
}

Vec3 Mesh::boundsCenter() const {
  if (vertices.empty()) return Vec3{0.0f};
  Vec3 lo = vertices.front();
  Vec3 hi = lo;
  for (const Vec3& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  // This is the middle of the bounding box, not the average vertex: x values 0, 0 and 3 give 1.5.
  return (lo + hi) * 0.5f;
}

bool parsePrimitiveShape(std::string_view name, PrimitiveShape& shape) {
  struct Entry {
    std::string_view name;
    PrimitiveShape shape;
  };
  static constexpr Entry kShapes[] = {{"box", PrimitiveShape::Box},
                                      {"quad", PrimitiveShape::Quad},
                                      {"cylinder", PrimitiveShape::Cylinder},
                                      {"sphere", PrimitiveShape::Sphere},
                                      {"capsule", PrimitiveShape::Capsule}};
  // Names must match exactly, case included, and shape is left untouched when none does.
  for (const auto& e : kShapes)
    if (e.name == name) {
      shape = e.shape;
      return true;
    }
  return false;
}

}  // namespace ff
