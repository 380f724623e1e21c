/*
 * Checks how a camera's vertical field of view is fitted to the shape of the screen. Most tests
 * load a small scene that pairs a Camera with a CameraAsp, set the screen size on the test device,
 * step a frame and read the field of view back. One test goes further and sends tap points through
 * the event system and the physics ray cast, so the fit is judged by what a finger can reach. The
 * last test calls the conversion formulas directly, without a world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "ShellFixture.h"
#include "shell/CameraAsp.h"

namespace ff::test {
namespace {

class CameraAspTest : public ::testing::Test {
 protected:
  // The types must be registered before a scene naming them is loaded, so this happens ahead of
  // any call to load.
  CameraAspTest() { registerShellTestBehaviours(); }
  // The extra fields are pasted directly after "_camera", so a non-empty string starts with a
  // comma. The camera's own 60 degrees differ from the values the fitting tests expect, so a fit
  // that never ran is noticed. The returned reference belongs to the world in the fixture and is
  // good only while this scene stays loaded.
  Camera& load(const std::string& fitFields) {
    w.loadText(R"({"objects": [{"name": "Cam", "components": [{"type": "Camera", "fov": 60},
                 {"type": "CameraAsp", "_camera": "Cam")" +
               fitFields + "}]}]}");
    return *w->find("Cam")->getComponent<Camera>();
  }
  TestWorld w;
};

TEST_F(CameraAspTest, EveryScreenSeesAtLeastTheReferencePortrait) {
  // A worked row: 1080 x 2340 has aspect 0.4615, narrower than 0.5625. Half the reference width is
  // tan(50°) × 0.5625 = 0.6704 at distance 1; divided by 0.4615 it gives a half height of 1.4525,
  // whose angle of 55.45° doubles to 110.91.
  struct Row {
    int width, height;
    float verticalFov;
  };
  // One camera goes through all the rows, so each result must be worked out from the base view
  // again. A fit that started from the previous frame's value would drift from row to row.
  Camera& camera = load("");
  // Taller than 9:16: the reference width, more above and below. Wider: the reference height, more
  // at the sides (never the 41.32 degrees that would cut a landscape view down to a strip).
  for (const Row& row : {Row{1080, 1920, 100.00f}, Row{720, 1280, 100.00f}, Row{1170, 2532, 110.84f},
                         Row{1080, 2340, 110.91f}, Row{1440, 3200, 112.25f}, Row{1536, 2048, 100.00f},
                         Row{1920, 1080, 100.00f}, Row{1000, 1000, 100.00f}, Row{2048, 1536, 100.00f}}) {
    w->device().setScreenSize(row.width, row.height);
    w.frames(1);  // the fit follows the screen every frame
    EXPECT_NEAR(camera.fieldOfView, row.verticalFov, 0.01f) << row.width << " x " << row.height;
  }
}

// Tap targets at the four corners of what the reference portrait shows stay on the screen, and the
// ray cast from their tap point finds them, on phones and tablets held either way.
TEST_F(CameraAspTest, TheCornersOfTheReferenceViewStayTappableOnEveryShape) {
  // The reference view is 100° high, so its half angle is 50°. At distance 1 this gives a half
  // height of about 1.156 and a half width of about 0.650.
  const float halfHeight = std::tan(50.0f * CameraAsp::kDegToRad) * 0.97f;  // 3 % inside the edges
  const float halfWidth = halfHeight * 9.0f / 16.0f;
  std::string corners;
  for (const auto& [name, x, y] : {std::tuple{"TopLeft", -1, 1}, std::tuple{"TopRight", 1, 1},
                                   std::tuple{"BottomLeft", -1, -1}, std::tuple{"BottomRight", 1, -1}}) {
    // The targets stand 10 units in front of the camera, hence the factor 10: the top right one is
    // at about (6.50, 11.56, 10). The small radius means that the ray has to pass almost through
    // the centre to hit.
    corners += R"(, {"name": ")" + std::string(name) + R"(", "position": [)" +
               std::to_string(x * halfWidth * 10) + ", " + std::to_string(y * halfHeight * 10) +
               R"(, 10], "components": [{"type": "SphereCollider", "radius": 0.05}]})";
  }
  w.loadText(R"({"objects": [{"name": "Cam", "components": [{"type": "Camera", "fov": 60},
                 {"type": "CameraAsp", "_camera": "Cam"}]})" +
             corners + "]}");
  for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1920, 1080}, std::pair{1000, 1000},
                                      std::pair{1440, 3200}, std::pair{2048, 1536}, std::pair{2400, 1080}}) {
    w->device().setScreenSize(width, height);
    w.frames(1);
    const Camera& camera = *w->find("Cam")->getComponent<Camera>();
    for (const char* name : {"TopLeft", "TopRight", "BottomLeft", "BottomRight"}) {
      // The check is a round trip: object to screen point, screen point to ray, ray to collider.
      // An empty point means that the target is not on the screen, and comparing the names catches
      // a ray that lands on another corner.
      const auto point = w->eventSystem().tapPointFor(*w->find(name));
      ASSERT_TRUE(point.has_value()) << name << " off a " << width << " x " << height << " screen";
      const auto hit = w->physics().raycast(camera.screenPointToRay(*point), 10000.0f, ~0u);
      ASSERT_TRUE(hit.has_value()) << name << " on " << width << " x " << height;
      EXPECT_EQ(hit->collider->gameObject().name(), name) << width << " x " << height;
    }
  }
}

TEST_F(CameraAspTest, TheFitIsInPlaceFromCreation) {
  w->device().setScreenSize(1080, 2340);
  // No frame is stepped between loading and reading, and the screen size is set first, because the
  // fit under test happens while the scene is being created.
  const Camera& camera = load("");
  EXPECT_NEAR(camera.fieldOfView, 110.91f, 0.01f);
}

TEST_F(CameraAspTest, SwitchedOffTheCameraKeepsTheBaseFieldOfViewOnAnyScreen) {
  w->device().setScreenSize(1920, 1080);
  // The expected 75 is not the camera's own 60, so a switched-off fit still has to write the base
  // value once; it only leaves out the adjustment to the screen.
  const Camera& camera = load(R"(, "_isDisable": true, "_baseFieldOfView": 75)");
  w.frames(1);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 75.0f);
}

TEST_F(CameraAspTest, TheSceneMayChangeTheReferenceShapeAndView) {
  w->device().setScreenSize(1000, 1000);
  // With a square reference on a square screen the two aspects are equal and the 90 degrees pass
  // through unchanged. The default reference would give 100 on this screen.
  const Camera& camera = load(R"(, "_baseAspect": [1, 1], "_baseFieldOfView": 90)");
  w.frames(1);
  EXPECT_NEAR(camera.fieldOfView, 90.0f, 0.01f);
}

TEST_F(CameraAspTest, WithoutACameraItDoesNothing) {
  // The scene holds another camera on purpose: a component with no camera assigned must neither
  // fail nor pick up one it finds in the world.
  w.loadText(R"({"objects": [{"name": "Fit", "components": [{"type": "CameraAsp"}]},
                             {"name": "Other", "components": [{"type": "Camera", "fov": 60}]}]})");
  w.frames(2);
  EXPECT_FLOAT_EQ(w->find("Other")->getComponent<Camera>()->fieldOfView, 60.0f);
}

TEST(CameraAspCalcTest, TheThreeFormulasInDegrees) {
  EXPECT_FLOAT_EQ(CameraAsp::CalcAspect(9, 16), 0.5625f);
  // tan(50°) × 0.5625 = 0.6704, whose angle is 33.84°, so the horizontal view is 67.67°.
  // Converting back must return the 100°, and at aspect 1 both angles are the same.
  const float horizontal = CameraAsp::CalcHorizontalFOV(100.0f, 0.5625f);
  EXPECT_NEAR(horizontal, 67.67f, 0.01f);
  EXPECT_NEAR(CameraAsp::CalcVerticalFOV(horizontal, 0.5625f), 100.0f, 0.001f);
  EXPECT_NEAR(CameraAsp::CalcVerticalFOV(90.0f, 1.0f), 90.0f, 0.001f);
}

}  // namespace
}  // namespace ff::test
