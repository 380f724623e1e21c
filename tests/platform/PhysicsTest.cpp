/*
 * Checks ray casts in two ways. Small scenes placed by hand have answers that can be worked out,
 * while a crowd of several hundred colliders compares raycast with raycastEveryCollider, which
 * serves as the reference. The crowd is built once per test with its table of rays, and the
 * comparison is repeated after each kind of change, since an index that missed one would go wrong
 * only then. One more test checks that a camera's conversions between screen and world agree.
 */
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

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
  // Gives an empty string for a miss, so hits and misses can be compared in the same way.
  std::string hitName(const Ray& ray, float length = kTapRayLength, std::uint32_t mask = kTapLayerMask) {
    const auto hit = w->physics().raycast(ray, length, mask);
    return hit ? hit->gameObject().name() : "";
  }
  test::TestWorld w;
  Ray forward{{0, 0, 0}, {0, 0, 1}};
};

// The far box is made first, so the order of creation cannot produce the right answer by chance.
TEST_F(PhysicsTest, NearestHitWins) {
  box("far", {0, 0, 10});
  box("near", {0, 0, 5});
  EXPECT_EQ(hitName(forward), "near");
}

// Four boxes stand in line at z = 3, 4, 5 and 6. The first three are passed over for a reason of
// their own each: layer, disabled collider, inactive object. A length of 5 then falls short of the
// last.
TEST_F(PhysicsTest, MaskLengthEnabledFlagAndActivityDecide) {
  GameObject& hidden = box("hidden", {0, 0, 3}, kHiddenLayer);
  GameObject& off = box("off", {0, 0, 4});
  GameObject& inactive = box("inactive", {0, 0, 5});
  box("layer8", {0, 0, 6}, 8);
  off.getComponent<BoxCollider>()->setEnabled(false);
  inactive.setActive(false);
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

  // The sphere's centre is at 8 and its radius is 1, so its surface is met at 7. The capsule lies
  // along X and is hit 0.9 from its centre that way, but upward it is hit at 0.45 and missed at
  // 0.7. The quad, doubled in size, reaches 1 to each side of its centre, so 0.9 hits and 1.1
  // misses.
  const auto hit = w->physics().raycast(forward, 100, ~0u);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 7.0f, 1e-4f);
  EXPECT_EQ(hitName({{3.9f, 0, 0}, {0, 0, 1}}), "capsule");
  EXPECT_EQ(hitName({{3, 0.45f, 0}, {0, 0, 1}}), "capsule");
  EXPECT_EQ(hitName({{3, 0.7f, 0}, {0, 0, 1}}), "");
  EXPECT_EQ(hitName({{0.9f, 5.9f, 0}, {0, 0, 1}}), "quad");
  EXPECT_EQ(hitName({{1.1f, 5.0f, 0}, {0, 0, 1}}), "");
}

TEST_F(PhysicsTest, CameraRayThroughScreenCentreLooksForward) {
  GameObject& cam = w->createObject("cam");
  // A turn of 90 degrees about Y swings the view from +Z to +X, which is why the ray through the
  // centre pixel {540, 960} has direction x = 1.
  cam.setLocalEulerAngles({0, 90, 0});
  Camera& camera = cam.addComponent<Camera>();
  w->device().setScreenSize(1080, 1920);
  const Ray ray = camera.screenPointToRay({540, 960});
  EXPECT_NEAR(ray.direction.x, 1.0f, 1e-5f);
  const auto screen = camera.worldToScreenPoint({10, 1, 0});
  ASSERT_TRUE(screen);
  const Ray back = camera.screenPointToRay({screen->x, screen->y});
  const Vec3 toPoint = glm::normalize(Vec3{10, 1, 0} - back.origin);
  // Both vectors have length 1, so a dot product of 1 means that the way to the screen and back
  // gives the same direction.
  EXPECT_NEAR(glm::dot(back.direction, toPoint), 1.0f, 1e-5f);
  EXPECT_GT(screen->y, 960.0f) << "up on screen is +Y";
  EXPECT_GT(camera.worldToScreenPoint({10, 0, -1})->x, 540.0f) << "facing east, south is on the right";
  EXPECT_FALSE(camera.worldToScreenPoint({-10, 0, 0})) << "behind the camera";
}

// A crowded scene of every shape, turned, scaled and nested, with ties, switched-off colliders and
// other layers: the indexed cast must answer every ray of the table exactly as testing each collider
// does, also after objects move, go and come and a shape changes.
class PhysicsIndexTest : public PhysicsTest {
 protected:
  PhysicsIndexTest() {
    // The fixed seed repeats the same crowd and rays in each run with the same standard library,
    // so a ray number in a failure message can be looked up again.
    std::mt19937 random(20);
    std::uniform_real_distribution<float> spread(-12.0f, 12.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    std::uniform_real_distribution<float> scale(0.3f, 2.0f);
    for (int g = 0; g < 8; ++g) {
      GameObject& group = w->createObject("group" + std::to_string(g));
      group.setLocalPosition({spread(random), spread(random), 20.0f + spread(random)});
      group.setLocalEulerAngles({angle(random), angle(random), 0.0f});
      groups.push_back(&group);
    }
    for (int i = 0; i < 400; ++i) {
      GameObject& o = w->createObject("o" + std::to_string(i), i % 3 == 0 ? groups[i % 8] : nullptr);
      // A grouped object's position is relative to its group, which already stands around z = 20,
      // so the 20 is added only for objects without one.
      o.setLocalPosition({spread(random), spread(random), (i % 3 == 0 ? 0.0f : 20.0f) + spread(random)});
      o.setLocalEulerAngles({angle(random), angle(random), angle(random)});
      // Every 17th object is mirrored in z by a negative scale.
      o.setLocalScale({scale(random), scale(random), i % 17 == 0 ? -scale(random) : scale(random)});
      switch (i % 5) {
        case 0:
          o.addComponent<BoxCollider>().size = {scale(random), scale(random), scale(random)};
          break;
        case 1:
          o.addComponent<SphereCollider>().center = {0.2f, 0.0f, -0.1f};
          break;
        case 2:
          o.addComponent<CapsuleCollider>().direction = i % 3;
          break;
        case 3:
          o.addComponent<MeshRenderer>().mesh =
              Mesh::primitive(i % 2 ? PrimitiveShape::Box : PrimitiveShape::Quad);
          o.addComponent<MeshCollider>();
          break;
        default: {
          // Two equal boxes in one place: the one attached last takes the tie.
          o.addComponent<BoxCollider>();
          GameObject& twin = w->createObject("twin" + std::to_string(i), o.parent());
          twin.setLocalPosition(o.localPosition());
          twin.setLocalRotation(o.localRotation());
          twin.setLocalScale(o.localScale());
          twin.addComponent<BoxCollider>();
        }
      }
      // These switches touch o but not its twin. For i = 44 the original box is off while its twin
      // in the same place stays on, so the cast must pick the twin.
      if (i % 11 == 0) o.getComponent<Collider>()->setEnabled(false);
      if (i % 13 == 0) o.setActive(false);
      if (i % 7 == 0) o.setLayer(i % 2 ? 8 : kHiddenLayer);
    }
    w->activateNewObjects();
    // Rays from a viewpoint over a grid of directions, along each axis both ways, from inside the
    // crowd, and cut short.
    for (int x = -12; x <= 12; x += 2)
      for (int y = -12; y <= 12; y += 2)
        rays.push_back({{{0, 0, 0}, glm::normalize(Vec3{x * 0.05f, y * 0.05f, 1.0f})}, kTapRayLength});
    // These rays run along one axis, so two parts of their direction are zero, a special case for
    // any test that divides by them.
    for (int axis = 0; axis < 3; ++axis)
      for (float sign : {1.0f, -1.0f})
        for (int k = -6; k <= 6; ++k) {
          Vec3 origin{k * 1.7f, k * -0.9f, 20.0f + k * 0.6f};
          Vec3 direction{0.0f};
          direction[axis] = sign;
          rays.push_back({{origin, direction}, kTapRayLength});
        }
    for (int k = 0; k < 60; ++k)
      rays.push_back({{{spread(random), spread(random), 20.0f + spread(random)},
                       glm::normalize(Vec3{spread(random), spread(random), spread(random)})},
                      k % 4 == 0 ? 3.0f : kTapRayLength});
  }

  void expectSameAnswers(const char* when) {
    int hits = 0;
    for (std::uint32_t mask : {kTapLayerMask, ~0u, layerBit(kHiddenLayer)}) {
      for (std::size_t r = 0; r < rays.size(); ++r) {
        const auto& [ray, length] = rays[r];
        const auto indexed = w->physics().raycast(ray, length, mask);
        const auto plain = w->physics().raycastEveryCollider(ray, length, mask);
        // A failing ASSERT leaves only this helper; the test itself goes on to its next change.
        ASSERT_EQ(indexed.has_value(), plain.has_value()) << when << ", ray " << r << ", mask " << mask;
        if (!plain) continue;
        ++hits;
        EXPECT_EQ(indexed->collider, plain->collider) << when << ", ray " << r << ", mask " << mask;
        // The distances must be equal to the last bit, with no tolerance, so both casts have to
        // reach them by the same arithmetic.
        EXPECT_EQ(indexed->distance, plain->distance) << when << ", ray " << r;
      }
    }
    // Without this the comparison could pass with the index never used, both sides testing each
    // collider.
    EXPECT_TRUE(w->physics().lastCastIndexed()) << when;
    EXPECT_GT(hits, 100) << when << ": the table reaches the crowd";
  }

  std::vector<GameObject*> groups;
  std::vector<std::pair<Ray, float>> rays;
};

TEST_F(PhysicsIndexTest, AnswersEveryRayAsTestingEachColliderDoes) {
  ASSERT_GE(w->colliders().size(), Physics::kIndexThreshold);
  expectSameAnswers("built");

  // Moving a group shifts the objects under it, such as o0, o24 and o48, though their own local
  // positions stay the same.
  groups[0]->setLocalPosition(groups[0]->localPosition() + Vec3{1.5f, -0.5f, 0.0f});
  groups[3]->setLocalEulerAngles({10.0f, 200.0f, 30.0f});
  w->find("o1")->setLocalPosition({0.0f, 0.0f, 8.0f});
  expectSameAnswers("moved");

  // This removes 45 objects, among them o65, which is inactive, so find has to return inactive
  // objects too. Twins are separate objects and stay.
  for (int i = 2; i < 400; i += 9) w->destroy(*w->find("o" + std::to_string(i)));
  w.frames(1);
  GameObject& late = w->createObject("late");
  late.setLocalPosition({0.3f, 0.2f, 6.0f});
  late.addComponent<SphereCollider>().radius = 1.5f;
  w->activateNewObjects();
  expectSameAnswers("removed and added");

  // The size is written straight into the field, so shapesChanged has to tell physics about it;
  // the moves and removals above make no such call. At 30 units wide the box now reaches far
  // beyond its old bounds, where a stale index would miss it.
  w->find("o5")->getComponent<BoxCollider>()->size = {30.0f, 30.0f, 0.2f};
  w->physics().shapesChanged();
  expectSameAnswers("a shape grew");
}

}  // namespace
}  // namespace ff
