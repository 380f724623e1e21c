#pragma once

#include <utility>
#include <vector>

#include "app/frontend/Frustum.h"
#include "platform/Math.h"

namespace ff {

class Camera;
class VisibilityCell;

// What one camera can see past the walls of the closed space it stands in (a room, the elevator car):
// from inside a cell only what is inside it, and what its openings show. A box outside the camera's
// cell shows only where it lies within the view through one of the cell's openings; a box wholly
// inside another cell, only where it lies within the view through an opening of this cell and one of
// that cell's at once. The views are the rectangles the openings cover on the screen, widened by a
// couple of pixels. Nothing that shows is ever left out: a camera in no cell (or too near a wall for
// its near plane to stay inside, or in a cell that is turned or scaled) leaves nothing out.
class CellView {
 public:
  // `cells`: the scene's active cells; a cell counts only for a camera that draws its layer (its walls
  // are on it). The camera's view-projection and eye, and the distance from the eye to the corners of
  // its near plane; its viewport's size in pixels.
  void begin(const std::vector<const VisibilityCell*>& cells, const Camera& camera,
             const Mat4& viewProjection, const Vec3& eye, float nearReach, float viewportWidth,
             float viewportHeight);
  // False only when the walls hide every point of the box (a box the camera's frustum sees).
  bool mayShow(const WorldBox& box) const;
  // True when the camera stands in a cell, so that it leaves things out.
  bool inCell() const { return inside_ >= 0; }

 private:
  struct Cell {
    const VisibilityCell* cell = nullptr;
    WorldBox box;         // in world space
    bool placed = false;  // moved only, not turned or scaled: its box is exact in world space
  };
  struct Rect {
    float x0 = -1, y0 = -1, x1 = 1, y1 = 1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
  };
  Rect screenRect(const Mat4& toWorld, const Vec3& localMin, const Vec3& localMax) const;
  Frustum narrowed(const Rect& r) const;

  Mat4 viewProjection_{1.0f};
  float marginX_ = 0, marginY_ = 0;  // two pixels, in the screen's -1..1 units
  int inside_ = -1;                  // the camera's cell
  std::vector<Cell> cells_;
  std::vector<Frustum> throughOwn_;                   // the views through the camera's cell's openings
  std::vector<std::pair<int, Frustum>> throughBoth_;  // a cell's, through one of its openings too
};

}  // namespace ff
