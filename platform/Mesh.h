#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace ff {

enum class PrimitiveShape { Box, Quad, Cylinder, Sphere, Capsule };

// Triangles in the object's local space, split into parts; each part draws with one material slot.
struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<std::vector<std::uint32_t>> parts;  // triangle vertex indices per part

  // Unit-sized primitives centred on the origin: box 1×1×1, quad 1×1 facing -Z, cylinder and
  // capsule 2 high along Y with radius 0.5, sphere of radius 0.5.
  static std::shared_ptr<const Mesh> primitive(PrimitiveShape shape);
  // Appends another mesh, moved by `placement`, as one more part.
  void appendPart(const Mesh& other, const Mat4& placement);
  Vec3 boundsCenter() const;
};

bool parsePrimitiveShape(std::string_view name, PrimitiveShape& shape);

struct Material {
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  std::string picture;  // picture name drawn on the surface; empty for a plain colour
};

// Draws a mesh with one material per part.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<const Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  // The baked look that the front end draws instead of `mesh`, when it has it: a file under
  // content/models and a node in it, modelled in this object's local space. Empty: the shape itself.
  std::string model;
  std::string modelNode;

  Material* material(std::size_t index = 0) const {
    return index < materials.size() ? materials[index].get() : nullptr;
  }
};

}  // namespace ff
