#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace ff {

// A box in an object's local space, from `min` to `max`.
struct CellBox {
  Vec3 min{0.0f}, max{0.0f};
};

// A closed space of the scene, such as a room or the elevator car: the inside of its walls, floor and
// ceiling, in the object's local space. Its surfaces are opaque wherever it has no opening, so an eye
// inside it sees nothing outside but through its openings: boxes around the holes in its shell (a
// doorway, a window, a hole in the floor), each reaching through the wall it pierces. What a renderer
// may leave out; the game's own rules never read it.
class VisibilityCell : public Component {
 public:
  Vec3 min{0.0f};
  Vec3 max{0.0f};
  std::vector<CellBox> openings;
};

}  // namespace ff
