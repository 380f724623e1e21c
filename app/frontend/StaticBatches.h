#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "app/frontend/Frustum.h"
#include "platform/Math.h"

namespace ff {

struct GpuModelNode;

// The fixed parts of the baked rooms merged into a few large draws: every untinted part of every
// placed fixed node, in world space, one vertex and index buffer per look (texture, atlas, lighting,
// colour). Each placed node is a member with its share of each buffer, so a frame draws only the
// members it shows (in view, on a drawn layer, not hidden, where they were merged), a run of
// neighbouring members in one call; anything else the game does to a member (moving it, fading it)
// sends it back to being drawn on its own.
class StaticBatches {
 public:
  struct Instance {
    const GpuModelNode* node = nullptr;
    Mat4 placement{1.0f};
  };
  struct Range {
    int member = 0;
    GLsizei first = 0, count = 0;  // in indices
  };
  struct Group {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLuint texture = 0, atlas = 0;
    int lighting = 0;
    Color color{1.0f};
    std::vector<Range> ranges;  // by member
  };

  StaticBatches() = default;
  ~StaticBatches();
  StaticBatches(const StaticBatches&) = delete;
  StaticBatches& operator=(const StaticBatches&) = delete;

  // Merges these placed nodes, in place of what was merged before.
  void rebuild(const std::vector<Instance>& instances);
  // The member that is this node at this placement, or -1.
  int find(const GpuModelNode* node, const Mat4& placement) const;
  std::size_t members() const { return bounds_.size(); }
  const WorldBox& bounds(int member) const { return bounds_[static_cast<std::size_t>(member)]; }
  const Vec3& position(int member) const { return positions_[static_cast<std::size_t>(member)]; }
  const std::vector<Group>& groups() const { return groups_; }

 private:
  struct Key {
    const GpuModelNode* node;
    std::array<float, 16> placement;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  static Key keyOf(const GpuModelNode* node, const Mat4& placement);
  void release();

  std::vector<Group> groups_;
  std::vector<WorldBox> bounds_;
  std::vector<Vec3> positions_;
  std::unordered_map<Key, int, KeyHash> members_;
};

}  // namespace ff
