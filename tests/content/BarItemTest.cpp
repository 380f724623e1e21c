// The bar shows each item as a copy of the object it is in the world: the same shapes, colours and baked
// model, turned to the item camera and filling its slot, and taking no taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "platform/Collider.h"
#include "platform/Mesh.h"
#include "platform/Ui.h"

namespace ff::test {
namespace {

// Bar models copied from the world (a row per slot), with the world object each one copies (a pair: the
// two batteries side by side).
const std::vector<std::vector<std::pair<const char*, const char*>>> kSlots = {
    {{"Item_KeyCard", "KeyCard"},
     {"Item_Towel", "Towel"},
     {"Item_BlackKey", "BlackKey"},
     {"Item_Ice", "Ice"},
     {"Item_Cutter", "Cutter"},
     {"Item_Choushin", "Choushin"}},
    {{"Item_Trowel", "Trowel"},
     {"Item_BlueKey", "BlueKey"},
     {"Item_Coin0", "Coin0"},
     {"Item_RedKey", "RedKey"}},
    {{"Item_Scissors", "Scissors"}, {"Item_Calendar", "Calendar"}, {"Item_Binoculars", "Binoculars"}},
    {{"Item_Battery1", "Battery1"},
     {"Item_Battery2", "Battery1+Battery2"},
     {"Item_KeyIZ", "KeyIZ"},
     {"Item_Ladder", "Ladder"}},
    {{"Item_Gear1", "Gear1"}, {"Item_Gear4", "Gear4"}, {"Item_Gear5", "Gear5"}, {"Item_Bar", "Bar"}},
};

struct Drawn {
  std::vector<const MeshRenderer*> meshes;
  int colliders = 0;
};

void collect(const GameObject& o, Drawn& out) {
  if (!o.activeInHierarchy()) return;
  if (const auto* m = o.getComponent<MeshRenderer>(); m && m->mesh) out.meshes.push_back(m);
  if (o.getComponent<Collider>() != nullptr || o.getComponent<TapTarget>() != nullptr) ++out.colliders;
  for (const GameObject* c : o.children()) collect(*c, out);
}

// The screen rectangle of everything the meshes draw, through the camera.
Rect drawnRect(const Camera& camera, const std::vector<const MeshRenderer*>& meshes) {
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const MeshRenderer* m : meshes)
    for (const Vec3& v : m->mesh->vertices)
      if (const auto p = camera.worldToScreenPoint(Vec3(m->gameObject().localToWorld() * Vec4(v, 1)))) {
        x0 = std::min(x0, p->x), x1 = std::max(x1, p->x), y0 = std::min(y0, p->y), y1 = std::max(y1, p->y);
      }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool inside(const Rect& a, const Rect& b) {
  return a.x >= b.x - 1 && a.y >= b.y - 1 && a.x + a.width <= b.x + b.width + 1 &&
         a.y + a.height <= b.y + b.height + 1;
}

class BarItem : public ContentFixture {};

TEST_F(BarItem, EachItemIsItsWorldObjectTurnedToTheCameraAndFillingItsSlot) {
  for (const auto& slot : kSlots)
    for (const auto& [bar, _] : slot) *flag(std::string("item_") + (bar + 5)) = true;
  loadMainScene();
  const Camera* camera = named("Item Camera").getComponent<Camera>();
  GameObject& zoomObject = named("ItemZoomCamera");
  const Camera* zoom = zoomObject.getComponent<Camera>();
  ASSERT_TRUE(camera != nullptr && zoom != nullptr);
  std::ostringstream faults;
  for (std::size_t k = 0; k < kSlots.size(); ++k) {
    const Rect cell =
        named("ItemListBtn (" + std::to_string(k) + ")").getComponent<RectTransform>()->screenRect();
    // The close-up as the bar opens it on this slot.
    w.press("ItemListBtn (" + std::to_string(k) + ")");
    w.press("ItemListBtn (" + std::to_string(k) + ")");
    ASSERT_TRUE(zoomObject.activeInHierarchy()) << k;
    for (const auto& [bar, world] : kSlots[k]) {
      // The one battery and the pair never show together: the one is measured shown by hand.
      if (std::string(bar) == "Item_Battery1") named(bar).setActive(true);
      ASSERT_TRUE(showing(bar)) << bar;
      Drawn carried, found;
      collect(named(bar), carried);
      // The world objects as the scene holds them (hidden ones too: many items are found behind a lid).
      auto all = [&](const GameObject& g, auto&& self) -> void {
        if (const auto* m = g.getComponent<MeshRenderer>(); m && m->mesh && g.activeSelf())
          found.meshes.push_back(m);
        for (const GameObject* c : g.children()) self(*c, self);
      };
      const std::string names = world;
      for (std::size_t from = 0; from <= names.size();) {
        const std::size_t plus = std::min(names.find('+', from), names.size());
        all(named(names.substr(from, plus - from)), all);
        from = plus + 1;
      }
      if (carried.colliders != 0) faults << "\n  " << bar << ": takes taps";
      if (carried.meshes.size() != found.meshes.size()) {
        faults << "\n  " << bar << ": " << carried.meshes.size() << " shapes, " << world << " has "
               << found.meshes.size();
        continue;
      }
      for (std::size_t i = 0; i < carried.meshes.size(); ++i) {
        const MeshRenderer& a = *carried.meshes[i];
        const MeshRenderer& b = *found.meshes[i];
        const bool sameShape = a.mesh == b.mesh || a.mesh->vertices == b.mesh->vertices;
        if (!sameShape || a.model != b.model || a.modelNode != b.modelNode ||
            a.materials.size() != b.materials.size() ||
            (!a.materials.empty() && !sameColour(a.materials[0]->color, b.materials[0]->color)))
          faults << "\n  " << bar << ": part " << i << " is not " << world << "'s";
      }
      // On screen, through the item camera: inside its slot and filling it; and inside the close-up.
      const Rect drawn = drawnRect(*camera, carried.meshes);
      const float side = std::min(cell.width, cell.height);
      if (!inside(drawn, cell)) faults << "\n  " << bar << ": spills out of slot " << k;
      if (std::max(drawn.width, drawn.height) < 0.4f * side)
        faults << "\n  " << bar << ": only " << std::max(drawn.width, drawn.height) << " px of a " << side
               << " px slot";
      if (!inside(drawnRect(*zoom, carried.meshes), zoom->pixelRect()))
        faults << "\n  " << bar << ": spills out of the item close-up";
    }
    w.press("ItemCloseButton");
  }
  EXPECT_TRUE(faults.str().empty()) << faults.str();
}

}  // namespace
}  // namespace ff::test
