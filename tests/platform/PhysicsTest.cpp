/*
 * Places colliders in a test world and checks which object a ray reports, how far away it is, and
 * how a camera turns screen points into rays and back. The fixture's helpers work on one world per
 * test: box adds an object with a collider, and hitName casts a ray and gives the name of what it
 * met, or an empty string for a miss. The shared ray runs from the origin along +Z, so an object's
 * z tells how far along the ray it lies.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace ff {
namespace {

class PhysicsTest : public ::testing::Test {
 protected:
  GameObject& box(const std::string& name, Vec3 position, int layer = 0) {
    GameObject& o = w->createObject(name);
    o.setLocalPosition(position);
    o.setLayer(layer);
    o.addComponent<BoxCollider>();
    return o;
  }
  std::string hitName(const Ray& ray, float length = kTapRayLength, std::uint32_t mask = kTapLayerMask) {
    const auto hit = w->physics().raycast(ray, length, mask);
    return hit ? hit->gameObject().name() : "";
  }
  test::TestWorld w;
  Ray forward{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(PhysicsTest, NearestHitWins) {
  // The farther box is created first, so a raycast that merely returned the first collider it
  // tested would fail here.
  box("far", {0, 0, 10});
  box("near", {0, 0, 5});
  EXPECT_EQ(hitName(forward), "near");
}

TEST_F(PhysicsTest, MaskLengthEnabledFlagAndActivityDecide) {
  GameObject& hidden = box("hidden", {0, 0, 3}, kHiddenLayer);
  GameObject& off = box("off", {0, 0, 4});
  GameObject& inactive = box("inactive", {0, 0, 5});
  box("layer8", {0, 0, 6}, 8);
  off.getComponent<BoxCollider>()->setEnabled(false);
  inactive.setActive(false);
  // The default mask skips the box at 3, the disabled collider removes the one at 4 and the
  // inactive object the one at 5, so the ray gets through to 6.
  EXPECT_EQ(hitName(forward), "layer8");
  EXPECT_EQ(hitName(forward, 5.0f), "");
  EXPECT_EQ(hitName(forward, kTapRayLength, layerBit(kHiddenLayer)), "hidden");
  hidden.setLayer(0);
  EXPECT_EQ(hitName(forward), "hidden");
}

TEST_F(PhysicsTest, ShapesFollowTheirTransforms) {
  GameObject& sphere = w->createObject("sphere");
  sphere.setLocalPosition({0, 0, 8});
  sphere.addComponent<SphereCollider>().radius = 1.0f;
  GameObject& capsule = w->createObject("capsule");
  capsule.setLocalPosition({3, 0, 8});
  capsule.setLocalEulerAngles({0, 0, 90});  // lying along X
  capsule.addComponent<CapsuleCollider>();
  GameObject& quad = w->createObject("quad");
  quad.setLocalPosition({0, 5, 8});
  quad.setLocalScale({2, 2, 1});
  quad.addComponent<MeshRenderer>().mesh = Mesh::primitive(PrimitiveShape::Quad);
  quad.addComponent<MeshCollider>();

  const auto hit = w->physics().raycast(forward, 100, ~0u);
  ASSERT_TRUE(hit);
  // The sphere's centre is at 8 and its radius is 1, so the ray enters it at 8 - 1 = 7.
  EXPECT_NEAR(hit->distance, 7.0f, 1e-4f);
  // The roll lays the long axis along X, so a ray 0.9 away from the centre in X still hits, while
  // one 0.7 away in Y passes by.
  EXPECT_EQ(hitName({{3.9f, 0, 0}, {0, 0, 1}}), "capsule");
  EXPECT_EQ(hitName({{3, 0.45f, 0}, {0, 0, 1}}), "capsule");
  EXPECT_EQ(hitName({{3, 0.7f, 0}, {0, 0, 1}}), "");
  // Scaled by 2, the quad reaches 1 to each side of its centre at (0, 5): 0.9 is inside and 1.1 is
  // outside.
  EXPECT_EQ(hitName({{0.9f, 5.9f, 0}, {0, 0, 1}}), "quad");
  EXPECT_EQ(hitName({{1.1f, 5.0f, 0}, {0, 0, 1}}), "");
}

TEST_F(PhysicsTest, CameraRayThroughScreenCentreLooksForward) {
  GameObject& cam = w->createObject("cam");
  cam.setLocalEulerAngles({0, 90, 0});
  Camera& camera = cam.addComponent<Camera>();
  w->device().setScreenSize(1080, 1920);
  const Ray ray = camera.screenPointToRay({540, 960});
  EXPECT_NEAR(ray.direction.x, 1.0f, 1e-5f);
  const auto screen = camera.worldToScreenPoint({10, 1, 0});
  ASSERT_TRUE(screen);
  // Projecting a point and casting a ray back through the result must aim at the same point, so
  // the dot product of the two unit directions is 1.
  const Ray back = camera.screenPointToRay({screen->x, screen->y});
  const Vec3 toPoint = glm::normalize(Vec3{10, 1, 0} - back.origin);
  EXPECT_NEAR(glm::dot(back.direction, toPoint), 1.0f, 1e-5f);
  EXPECT_GT(screen->y, 960.0f) << "up on screen is +Y";
  EXPECT_GT(camera.worldToScreenPoint({10, 0, -1})->x, 540.0f) << "facing east, south is on the right";
  EXPECT_FALSE(camera.worldToScreenPoint({-10, 0, 0})) << "behind the camera";
}

}  // namespace
}  // namespace ff
