/*
 * Checks how objects are turned, placed and found: conversion between Euler angles and
 * quaternions, positions through a parent, lookup of children by name, and the frame in which a
 * label draws its glyphs. The later expectations lean on the convention the rotation tests pin
 * down: angles in degrees, left-handed, Y up. Tests that need objects build them in a TestWorld of
 * their own, so nothing carries over from one to the next.
 */
#include <gtest/gtest.h>

#include "platform/TextMesh.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The last case mixes two angles: pitch first takes forward to -Y, which is the yaw axis, so the
// yaw of 90 then leaves it there.
TEST(EulerTest, QuarterTurnsFollowTheLeftHandedYUpConvention) {
  struct Case {
    Vec3 euler;
    Vec3 input;
    Vec3 expected;
  };
  const Case cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // yaw right: forward becomes +X
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // pitch down: forward becomes -Y
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // roll: +X becomes +Y
      {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},
  };
  for (const auto& c : cases) expectNear(eulerToQuat(c.euler) * c.input, c.expected);
}

TEST(EulerTest, AnglesApplyZThenXThenY) {
  const Quat q = eulerToQuat({30, 40, 50});
  // In a quaternion product the rightmost factor acts first, so this reads Z, then X, then Y. The
  // rotated vector is compared because q and -q are the same rotation with different components.
  const Quat expected = eulerToQuat({0, 40, 0}) * eulerToQuat({30, 0, 0}) * eulerToQuat({0, 0, 50});
  expectNear(q * Vec3{1, 2, 3}, expected * Vec3{1, 2, 3});
}

TEST(EulerTest, ReadBackLiesIn0To360AndRoundTrips) {
  // At a pitch of 90, yaw and roll turn about the same line, so many angle pairs describe one
  // rotation. Those samples are therefore compared by their effect on a vector, and exact angles
  // are checked further down for unambiguous ones.
  const Vec3 samples[] = {{0, 270, 0}, {10, 200, 350}, {90, 0, 30}, {90, 0, 330}, {-30, -90, -45}, {0, 0, 0}};
  for (const Vec3& s : samples) {
    const Vec3 back = quatToEuler(eulerToQuat(s));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    expectNear(eulerToQuat(back) * Vec3{1, 2, 3}, eulerToQuat(s) * Vec3{1, 2, 3});
  }
  expectNear(quatToEuler(eulerToQuat({0, 270, 0})), {0, 270, 0});
  expectNear(quatToEuler(eulerToQuat({-30, -90, -45})), {330, 270, 315});
}

TEST(TransformTest, WorldPositionFollowsParentsAndCanBeSetBack) {
  test::TestWorld w;
  GameObject& elevator = w->createObject("Elevator");
  GameObject& camera = w->createObject("Camera", &elevator);
  elevator.setLocalPosition({0, 30, 0});
  elevator.setLocalEulerAngles({0, 90, 0});
  camera.setLocalPosition({0, 2, 1});
  // The elevator's yaw of 90 turns the local offset (0, 2, 1) into (1, 2, 0), and its height of 30
  // then gives (1, 32, 0).
  expectNear(camera.position(), {1, 32, 0});
  camera.setPosition({0, 0, 0});
  expectNear(camera.localPosition(), {0, -30, 0});
  expectNear(camera.forward(), {1, 0, 0});
}

TEST(TransformTest, ChildLookupByNameAndPath) {
  test::TestWorld w;
  GameObject& door = w->createObject("door");
  GameObject& cam = w->createObject("Camera", &door);
  w->createObject("Lens", &cam);
  EXPECT_EQ(door.find("Camera"), &cam);
  EXPECT_EQ(door.find("Camera/Lens")->name(), "Lens");
  EXPECT_EQ(door.find("camera"), nullptr) << "names compare exactly";
  // A world path begins with the root object's own name, while a path given to find() starts below
  // the object it is called on.
  EXPECT_EQ(w->findPath("door/Camera/Lens"), door.find("Camera/Lens"));
}

// Text on a board or sign keeps the shape of its glyphs however the parents are scaled: the glyph quads
// in the world keep the proportions they were laid out with, at the height the label's up axis gives.
TEST(LabelFrameTest, GlyphsKeepTheirShapeUnderUnevenlyScaledParents) {
  struct Case {
    const char* what;
    Vec3 parentScale;
    Vec3 labelRotation;
    Vec3 labelScale;
    // World scale along the label's up axis. The rotations here are about Y, so up stays on the
    // parent's Y: 0.5 * 2 = 1 for the board, 0.5 * 1 for the plate, 2 * 1 for the last.
    float expectedHeightScale;
  };
  const Case cases[] = {
      {"a thin board with a label turned to face sideways",
       {0.02f, 0.5f, 0.6f},
       {0, 270, 0},
       {50, 2, 1.667f},
       1.0f},
      {"an unevenly scaled plate, label unscaled", {0.7f, 0.5f, 0.05f}, {0, 0, 0}, {1, 1, 1}, 0.5f},
      {"a uniformly scaled thing", {2, 2, 2}, {0, 90, 0}, {1, 1, 1}, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestWorld w;
    GameObject& parent = w->createObject("Board");
    parent.setLocalPosition({1, 2, 3});
    parent.setLocalScale(c.parentScale);
    GameObject& labelObject = w->createObject("Text", &parent);
    labelObject.setLocalEulerAngles(c.labelRotation);
    labelObject.setLocalScale(c.labelScale);
    auto& label = labelObject.addComponent<TextMesh>();
    label.setText("Staff only");
    label.setFontSize(0.05f);
    // No frame is stepped in this test, so the mesh is built by hand before its characters and
    // vertices are read.
    label.forceMeshUpdate();
    const Mat4 frame = label.labelToWorld();
    const auto& v = label.vertices();
    for (const TextCharacter& ch : label.characters()) {
      // The proportions below divide by the height of a quad, so characters without a visible
      // glyph are left out.
      if (!ch.isVisible) continue;
      const auto k = static_cast<std::size_t>(ch.vertexIndex);
      const auto at = [&](std::size_t i) { return Vec3(frame * Vec4(v[k + i], 1.0f)); };
      // Of a glyph's vertices, k is the corner measured from, k + 1 lies up from it and k + 3
      // across.
      const float localWidth = glm::length(v[k + 3] - v[k]), localHeight = glm::length(v[k + 1] - v[k]);
      const float width = glm::length(at(3) - at(0)), height = glm::length(at(1) - at(0));
      EXPECT_NEAR(height, localHeight * c.expectedHeightScale, 1e-4f);
      // The plate scales X by 0.7 and Y by 0.5; both sides of the glyph must still come out at
      // 0.5.
      EXPECT_NEAR(width / height, localWidth / localHeight, 1e-3f);
      // Across and up stay square to each other and the label keeps its world orientation.
      EXPECT_NEAR(glm::dot(at(3) - at(0), at(1) - at(0)), 0.0f, 1e-5f);
      expectNear(glm::normalize(at(3) - at(0)), labelObject.rotation() * Vec3{1, 0, 0});
    }
  }
}

}  // namespace
}  // namespace ff
