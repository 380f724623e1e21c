/*
 * Bakes placed nodes into world-space buffers, one per look. `rebuild` numbers each distinct node
 * and placement as a member, gathers its geometry on the CPU and uploads at the end; `find` turns
 * the same pair back into that number. Member numbers index the bounds and positions and mark the
 * ranges, so they hold only until the next `rebuild`, which starts by releasing everything.
 */
#include "app/frontend/StaticBatches.h"

#include <cstring>
#include <functional>

#include "app/frontend/GpuMeshes.h"

namespace ff {

StaticBatches::~StaticBatches() {
  release();
}

// Needs the GL context current, also when it runs from the destructor.
void StaticBatches::release() {
  for (Group& g : groups_) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
  }
  groups_.clear();
  bounds_.clear();
  positions_.clear();
  members_.clear();
}

StaticBatches::Key StaticBatches::keyOf(const GpuModelNode* node, const Mat4& placement) {
  Key k{node, {}};
  std::memcpy(k.placement.data(), &placement[0][0], sizeof(float) * 16);
  return k;
}

std::size_t StaticBatches::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>{}(k.node);
  for (float f : k.placement) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    h = h * 1000003u ^ bits;
  }
  return h;
}

// Placements must match in all sixteen floats; a node moved even slightly gives -1.
int StaticBatches::find(const GpuModelNode* node, const Mat4& placement) const {
  const auto it = members_.find(keyOf(node, placement));
  return it == members_.end() ? -1 : it->second;
}

void StaticBatches::rebuild(const std::vector<Instance>& instances) {
  release();
  struct Building {
    std::vector<float> vertices;
    std::vector<std::uint32_t> indices;
  };
  std::vector<Building> building;
  for (const Instance& instance : instances) {
    if (!members_.emplace(keyOf(instance.node, instance.placement), static_cast<int>(bounds_.size())).second)
      continue;  // the same node twice in the same place draws once
    const int member = static_cast<int>(bounds_.size());
    const GpuModelNode& node = *instance.node;
    bounds_.push_back(transformBounds(instance.placement, node.boundsMin, node.boundsMax));
    positions_.push_back(Vec3(instance.placement[3]));
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(instance.placement)));
    for (std::size_t i = 0; i < node.parts.size() && i < node.source->parts.size(); ++i) {
      const GpuModelPart& look = node.parts[i];
      if (look.tinted) continue;  // the game's colour: drawn with the node's own draw
      const ModelPart& part = node.source->parts[i];
      const auto sameLook = [&](const Group& group) {
        return group.texture == look.texture && group.atlas == node.atlas &&
               group.lighting == node.lighting && group.color.r == look.color.r &&
               group.color.g == look.color.g && group.color.b == look.color.b &&
               group.color.a == look.color.a;
      };
      // `building` grows in step with `groups_`, so one index serves both.
      std::size_t g = 0;
      while (g < groups_.size() && !sameLook(groups_[g])) ++g;
      if (g == groups_.size()) {
        Group group;
        group.texture = look.texture;
        group.atlas = node.atlas;
        group.lighting = node.lighting;
        group.color = look.color;
        groups_.push_back(group);
        building.emplace_back();
      }
      Building& b = building[g];
      // Ten floats make a vertex: with 40 already there the base is 4, and the part's index 2 is
      // stored as 6.
      const auto base = static_cast<std::uint32_t>(b.vertices.size() / 10);
      for (std::size_t v = 0; v < part.positions.size(); ++v) {
        const Vec3 p = Vec3(instance.placement * Vec4(part.positions[v], 1.0f));
        const Vec3 n = normalMatrix * part.normals[v];
        b.vertices.insert(b.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, part.uvs[v].x, part.uvs[v].y,
                                             part.atlasUvs[v].x, part.atlasUvs[v].y});
      }
      std::vector<Range>& ranges = groups_[g].ranges;
      // Members are merged one after another, so a member's parts of one look lie together and
      // share a range: parts of 6 and 12 indices added after 36 give first 36, count 18.
      if (ranges.empty() || ranges.back().member != member)
        ranges.push_back({member, static_cast<GLsizei>(b.indices.size()), 0});
      for (std::uint32_t index : part.indices) b.indices.push_back(base + index);
      ranges.back().count = static_cast<GLsizei>(b.indices.size()) - ranges.back().first;
    }
  }
  // Uploaded only now, since any later instance could still have added to any group.
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    Group& group = groups_[g];
    const Building& b = building[g];
    uploadBakedVertices(b.vertices, b.indices, group.vao, group.vbo, group.ebo);
  }
}

}  // namespace ff
