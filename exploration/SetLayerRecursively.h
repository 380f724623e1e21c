#pragma once

namespace ff {

class GameObject;

// The one way the game hides and shows objects: the object and all its descendants change layer and
// stay active, so their colliders, behaviours and children stay alive.
class SetLayerRecursively {
 public:
  static constexpr int kShownLayer = 0;
  static constexpr int kHiddenLayer = 2;

  // Sets the layer of `self`, then of each child in child order, depth first. A null object is skipped.
  static void Apply(GameObject* self, int layer);
  static void Hide(GameObject* self) { Apply(self, kHiddenLayer); }
  static void Show(GameObject* self) { Apply(self, kShownLayer); }
};

}  // namespace ff
