/*
 * Walks the object tree from the top, overwriting each layer it meets with one value.
 */
#include "exploration/SetLayerRecursively.h"

#include "platform/GameObject.h"

namespace ff {

void SetLayerRecursively::Apply(GameObject* self, int layer) {
  if (self == nullptr) return;
  self->setLayer(layer);
  for (GameObject* child : self->children()) Apply(child, layer);
}

}  // namespace ff
