#ifdef FF_HAS_FRONTEND
#include "app/frontend/Frustum.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

// A camera at the origin looking down +Z (the engine's left-handed view), 60 degrees tall, square.
Frustum camera() {
  const Mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
  return Frustum(projection * Mat4{1.0f});
}

WorldBox box(Vec3 centre, float half) {
  return {centre - Vec3{half}, centre + Vec3{half}};
}

TEST(Frustum, CullsOnlyBoxesWhollyOutsideTheView) {
  const Frustum view = camera();
  const struct {
    const char* what;
    WorldBox box;
    bool seen;
  } cases[] = {
      {"in front", box({0, 0, 10}, 1), true},
      {"behind", box({0, 0, -10}, 1), false},
      {"far off to the right", box({30, 0, 10}, 1), false},
      {"above", box({0, 30, 10}, 1), false},
      {"beyond the far plane", box({0, 0, 150}, 1), false},
      {"nearer than the near plane", box({0, 0, 0.1f}, 0.05f), false},
      {"straddling the right edge", box({6.2f, 0, 10}, 1), true},  // the edge is at x = 5.77
      {"around the camera", box({0, 0, 0}, 50), true},
  };
  for (const auto& c : cases) EXPECT_EQ(view.sees(c.box), c.seen) << c.what;
}

TEST(Frustum, PlacedBoundsHoldTheTurnedAndMovedBox) {
  // A 2 x 2 x 2 box turned 45 degrees about Y and moved: its bounds reach sqrt(2) across.
  const Mat4 placement =
      glm::rotate(glm::translate(Mat4{1.0f}, Vec3{5, 1, 0}), glm::radians(45.0f), Vec3{0, 1, 0});
  const WorldBox b = transformBounds(placement, Vec3{-1}, Vec3{1});
  EXPECT_NEAR(b.min.x, 5 - std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(b.max.x, 5 + std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(b.min.y, 0, 1e-5f);
  EXPECT_NEAR(b.max.y, 2, 1e-5f);
  EXPECT_NEAR(b.max.z, std::sqrt(2.0f), 1e-5f);
}

}  // namespace
}  // namespace ff
#endif
