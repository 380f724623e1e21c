#include "app/frontend/CellView.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/VisibilityCell.h"

namespace ff {
namespace {

bool disjoint(const WorldBox& a, const WorldBox& b) {
  return a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y ||
         a.max.z < b.min.z || b.max.z < a.min.z;
}
bool within(const WorldBox& inner, const WorldBox& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.min.z >= outer.min.z &&
         inner.max.x <= outer.max.x && inner.max.y <= outer.max.y && inner.max.z <= outer.max.z;
}
// A placement that only moves: its upper 3 x 3 is the identity.
bool onlyMoves(const Mat4& m) {
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r)
      if (std::abs(m[c][r] - (c == r ? 1.0f : 0.0f)) > 1e-6f) return false;
  return true;
}

}  // namespace

void CellView::begin(const std::vector<const VisibilityCell*>& cells, const Camera& camera,
                     const Mat4& viewProjection, const Vec3& eye, float nearReach, float viewportWidth,
                     float viewportHeight) {
  viewProjection_ = viewProjection;
  marginX_ = viewportWidth > 0 ? 4.0f / viewportWidth : 2.0f;
  marginY_ = viewportHeight > 0 ? 4.0f / viewportHeight : 2.0f;
  inside_ = -1;
  cells_.clear();
  throughOwn_.clear();
  throughBoth_.clear();
  for (const VisibilityCell* cell : cells) {
    if (!camera.draws(cell->gameObject().layer())) continue;
    const Mat4& m = cell->gameObject().localToWorld();
    cells_.push_back({cell, transformBounds(m, cell->min, cell->max), onlyMoves(m)});
  }
  // The eye must be far enough inside that the near plane cuts none of the cell's walls away.
  int found = -1;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const WorldBox& b = cells_[i].box;
    const bool in = eye.x - nearReach > b.min.x && eye.x + nearReach < b.max.x &&
                    eye.y - nearReach > b.min.y && eye.y + nearReach < b.max.y &&
                    eye.z - nearReach > b.min.z && eye.z + nearReach < b.max.z;
    if (!in) continue;
    if (found >= 0 || !cells_[i].placed) return;  // cells that overlap, or a turned one: leave nothing out
    found = static_cast<int>(i);
  }
  if (found < 0) return;
  inside_ = found;
  const VisibilityCell& own = *cells_[static_cast<std::size_t>(found)].cell;
  const Mat4& ownPlacement = own.gameObject().localToWorld();
  for (const CellBox& opening : own.openings) {
    const Rect through = screenRect(ownPlacement, opening.min, opening.max);
    if (through.empty()) continue;
    throughOwn_.push_back(narrowed(through));
    // Into another cell that does not touch this one: through one of its openings as well.
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      if (static_cast<int>(i) == found || !cells_[i].placed ||
          !disjoint(cells_[i].box, cells_[static_cast<std::size_t>(found)].box))
        continue;
      const Mat4& placement = cells_[i].cell->gameObject().localToWorld();
      for (const CellBox& far : cells_[i].cell->openings) {
        const Rect r = screenRect(placement, far.min, far.max);
        const Rect both{std::max(through.x0, r.x0), std::max(through.y0, r.y0), std::min(through.x1, r.x1),
                        std::min(through.y1, r.y1)};
        if (!both.empty()) throughBoth_.emplace_back(static_cast<int>(i), narrowed(both));
      }
    }
  }
}

// The rectangle of the screen a box covers, widened by the margin and kept to the screen; the whole
// screen when part of the box is level with the eye or behind it.
CellView::Rect CellView::screenRect(const Mat4& toWorld, const Vec3& localMin, const Vec3& localMax) const {
  Rect r{1e30f, 1e30f, -1e30f, -1e30f};
  for (int k = 0; k < 8; ++k) {
    const Vec3 corner{(k & 1) ? localMax.x : localMin.x, (k & 2) ? localMax.y : localMin.y,
                      (k & 4) ? localMax.z : localMin.z};
    const Vec4 clip = viewProjection_ * (toWorld * Vec4(corner, 1.0f));
    if (clip.w <= 1e-6f) return Rect{};
    r.x0 = std::min(r.x0, clip.x / clip.w);
    r.x1 = std::max(r.x1, clip.x / clip.w);
    r.y0 = std::min(r.y0, clip.y / clip.w);
    r.y1 = std::max(r.y1, clip.y / clip.w);
  }
  return Rect{std::max(-1.0f, r.x0 - marginX_), std::max(-1.0f, r.y0 - marginY_),
              std::min(1.0f, r.x1 + marginX_), std::min(1.0f, r.y1 + marginY_)};
}

// The camera's view cut down to a rectangle of its screen: clip space moved and scaled so that the
// rectangle becomes -1..1 (x' = (2x - (x0 + x1) w) / (x1 - x0), and so for y).
Frustum CellView::narrowed(const Rect& r) const {
  Mat4 onto{1.0f};
  onto[0][0] = 2.0f / (r.x1 - r.x0);
  onto[1][1] = 2.0f / (r.y1 - r.y0);
  onto[3][0] = -(r.x0 + r.x1) / (r.x1 - r.x0);
  onto[3][1] = -(r.y0 + r.y1) / (r.y1 - r.y0);
  return Frustum(onto * viewProjection_);
}

bool CellView::mayShow(const WorldBox& box) const {
  if (inside_ < 0) return true;
  // Touching the camera's own cell: the camera's frustum alone decides.
  if (!disjoint(box, cells_[static_cast<std::size_t>(inside_)].box)) return true;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (static_cast<int>(i) == inside_ || !cells_[i].placed || !within(box, cells_[i].box)) continue;
    if (!disjoint(cells_[i].box, cells_[static_cast<std::size_t>(inside_)].box)) break;
    // Wholly inside another cell: seen through an opening of each.
    for (const auto& [cell, view] : throughBoth_)
      if (cell == static_cast<int>(i) && view.sees(box)) return true;
    return false;
  }
  for (const Frustum& view : throughOwn_)
    if (view.sees(box)) return true;
  return false;
}

}  // namespace ff
