#include <gtest/gtest.h>

#include "exploration/Arrow.h"
#include "support/TestWorld.h"

namespace ff::test {
namespace {

TEST(ArrowTest, BobsBetweenItsSceneHeightAndYForEver) {
  TestWorld w;
  GameObject& arrow = w->createObject("PHintArrow");
  arrow.setLocalPosition({3.0f, 1.0f, -2.0f});
  arrow.addComponent<Arrow>().y = 2.0f;
  w->activateNewObjects();
  w.frames(1);  // starts
  const double started = w->time();
  const struct {
    double at;
    float height;
  } path[] = {{1.0, 1.5f}, {2.0, 2.0f}, {3.0, 1.5f}, {4.0, 1.0f}, {6.0, 2.0f}, {40.0, 1.0f}};
  for (const auto& p : path) {
    w.seconds(p.at - (w->time() - started));
    SCOPED_TRACE(p.at);
    EXPECT_NEAR(arrow.localPosition().y, p.height, 0.03f);
    EXPECT_FLOAT_EQ(arrow.localPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(arrow.localPosition().z, -2.0f);
  }
  // Sine in and out: a quarter of the way in time is well under a quarter of the way up.
  w.seconds(0.5);
  EXPECT_LT(arrow.localPosition().y, 1.0f + 0.25f * 0.8f);
}

}  // namespace
}  // namespace ff::test
