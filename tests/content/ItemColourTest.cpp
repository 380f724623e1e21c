// An item looks the same where it lies in the world and in the inventory bar (whose model the item
// close-up shows too): the colour that covers most of its drawn surface is the same in both.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "ContentFixture.h"
#include "platform/Mesh.h"

namespace ff::test {
namespace {

// The world object each bar model stands for (the ones a player picks up as they are drawn).
const std::pair<const char*, const char*> kItems[] = {
    {"KeyCard", "Item_KeyCard"},       {"Towel", "Item_Towel"},           {"Choushin", "Item_Choushin"},
    {"BlackKey", "Item_BlackKey"},     {"Mallet", "Item_Mallet"},         {"WornKey", "Item_WornKey"},
    {"Cutter", "Item_Cutter"},         {"Trowel", "Item_Trowel"},         {"BlueKey", "Item_BlueKey"},
    {"Pencil", "Item_Pencil"},         {"Pencil", "Item_Pencil1"},        {"WhiteKey", "Item_WhiteKey"},
    {"RedKey", "Item_RedKey"},         {"Scissors", "Item_Scissors"},     {"Calendar", "Item_Calendar"},
    {"FlashDrive", "Item_FlashDrive"}, {"Binoculars", "Item_Binoculars"}, {"Battery1", "Item_Battery1"},
    {"Battery2", "Item_Battery2"},     {"KeyIZ", "Item_KeyIZ"},           {"Gear1", "Item_Gear1"},
    {"Gear2", "Item_Gear2"},           {"Gear3", "Item_Gear3"},           {"Gear4", "Item_Gear4"},
    {"Gear5", "Item_Gear5"},
};

using Rgb = std::tuple<int, int, int>;  // a colour rounded to twentieths, so near shades count as one

// The colour with the most drawn surface under `o` (its own meshes and its descendants').
Color dominantColour(const GameObject& o) {
  std::map<Rgb, std::pair<float, Color>> area;
  auto visit = [&](const GameObject& g, auto&& self) -> void {
    if (const auto* m = g.getComponent<MeshRenderer>(); m && m->mesh) {
      const Mat4& toWorld = g.localToWorld();
      for (std::size_t p = 0; p < m->mesh->parts.size(); ++p) {
        const Material* material = m->material(std::min(p, m->materials.size() - 1));
        if (material == nullptr || material->color.a < 0.05f) continue;
        float sum = 0;
        const auto& idx = m->mesh->parts[p];
        for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
          const Vec3 a = Vec3(toWorld * Vec4(m->mesh->vertices[idx[t]], 1));
          const Vec3 b = Vec3(toWorld * Vec4(m->mesh->vertices[idx[t + 1]], 1));
          const Vec3 c = Vec3(toWorld * Vec4(m->mesh->vertices[idx[t + 2]], 1));
          sum += glm::length(glm::cross(b - a, c - a)) / 2;
        }
        const Color& col = material->color;
        const Rgb key{static_cast<int>(std::lround(col.r * 20)), static_cast<int>(std::lround(col.g * 20)),
                      static_cast<int>(std::lround(col.b * 20))};
        // Sizes differ between the world and the bar: compare shares of each one's own surface.
        area[key].first += sum;
        area[key].second = col;
      }
    }
    for (const GameObject* c : g.children()) self(*c, self);
  };
  visit(o, visit);
  Color best{};
  float most = -1;
  for (const auto& [key, entry] : area)
    if (entry.first > most) most = entry.first, best = entry.second;
  return best;
}

bool near(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) < 0.12f && std::abs(a.g - b.g) < 0.12f && std::abs(a.b - b.b) < 0.12f;
}

class ItemColour : public ContentFixture {};

TEST_F(ItemColour, EveryItemKeepsItsColourFromTheWorldToTheBar) {
  loadMainScene();
  std::ostringstream faults;
  for (const auto& [world, bar] : kItems) {
    const Color seen = dominantColour(named(world)), carried = dominantColour(named(bar));
    if (!near(seen, carried))
      faults << "\n  " << world << ": (" << seen.r << ", " << seen.g << ", " << seen.b << ") in the world, ("
             << carried.r << ", " << carried.g << ", " << carried.b << ") in the bar";
  }
  EXPECT_TRUE(faults.str().empty()) << "items that change colour when picked up:" << faults.str();
}

}  // namespace
}  // namespace ff::test
