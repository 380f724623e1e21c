/*
 * Checks that a camera's vertical field of view is recomputed from the screen shape so that the
 * horizontal view stays that of a 9:16 portrait at 100 degrees. The fixture registers the
 * behaviours first, since load() builds a scene whose JSON names them by type. The screen size is
 * set on the world's device before the load or between frames, and the result is read from
 * Camera::fieldOfView.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "shell/CameraAsp.h"

namespace ff::test {
namespace {

class CameraAspTest : public ::testing::Test {
 protected:
  CameraAspTest() { registerShellTestBehaviours(); }
  Camera& load(const std::string& fitFields) {
    // fitFields is pasted after the "_camera" entry, so a non-empty value has to begin with its
    // own comma.
    w.loadText(R"({"objects": [{"name": "Cam", "components": [{"type": "Camera", "fov": 60},
                 {"type": "CameraAsp", "_camera": "Cam")" +
               fitFields + "}]}]}");
    return *w->find("Cam")->getComponent<Camera>();
  }
  TestWorld w;
};

TEST_F(CameraAspTest, EveryScreenSeesTheHorizontalExtentOfTheReferencePortrait) {
  struct Row {
    int width, height;
    float verticalFov;
  };
  Camera& camera = load("");
  // For 1920 x 1080, tan(50) * 0.5625 = 0.670, divided by the aspect 1.778 this gives 0.377, and
  // twice its arctangent is 41.32 degrees.
  for (const Row& row :
       {Row{1080, 1920, 100.00f}, Row{720, 1280, 100.00f}, Row{1170, 2532, 110.84f}, Row{1080, 2340, 110.91f},
        Row{1440, 3200, 112.25f}, Row{1536, 2048, 83.58f}, Row{1920, 1080, 41.32f}}) {
    w->device().setScreenSize(row.width, row.height);
    w.frames(1);  // the fit follows the screen every frame
    EXPECT_NEAR(camera.fieldOfView, row.verticalFov, 0.01f) << row.width << " x " << row.height;
  }
}

TEST_F(CameraAspTest, TheFitIsInPlaceFromCreation) {
  w->device().setScreenSize(1080, 2340);
  const Camera& camera = load("");
  EXPECT_NEAR(camera.fieldOfView, 110.91f, 0.01f);
}

TEST_F(CameraAspTest, SwitchedOffTheCameraKeepsTheBaseFieldOfViewOnAnyScreen) {
  w->device().setScreenSize(1920, 1080);
  // With the fit running, base 75 would come out near 27.3 degrees on this wide screen.
  const Camera& camera = load(R"(, "_isDisable": true, "_baseFieldOfView": 75)");
  w.frames(1);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 75.0f);
}

TEST_F(CameraAspTest, TheSceneMayChangeTheReferenceShapeAndView) {
  w->device().setScreenSize(1000, 1000);
  // A fit still using 9:16 would give about 58.7 here, and one still using 100 degrees would give
  // 100.
  const Camera& camera = load(R"(, "_baseAspect": [1, 1], "_baseFieldOfView": 90)");
  w.frames(1);
  EXPECT_NEAR(camera.fieldOfView, 90.0f, 0.01f);
}

TEST_F(CameraAspTest, WithoutACameraItDoesNothing) {
  w.loadText(R"({"objects": [{"name": "Fit", "components": [{"type": "CameraAsp"}]},
                             {"name": "Other", "components": [{"type": "Camera", "fov": 60}]}]})");
  w.frames(2);
  EXPECT_FLOAT_EQ(w->find("Other")->getComponent<Camera>()->fieldOfView, 60.0f);
}

TEST(CameraAspCalcTest, TheThreeFormulasInDegrees) {
  EXPECT_FLOAT_EQ(CameraAsp::CalcAspect(9, 16), 0.5625f);
  const float horizontal = CameraAsp::CalcHorizontalFOV(100.0f, 0.5625f);
  EXPECT_NEAR(horizontal, 67.67f, 0.01f);
  EXPECT_NEAR(CameraAsp::CalcVerticalFOV(horizontal, 0.5625f), 100.0f, 0.001f);
  EXPECT_NEAR(CameraAsp::CalcVerticalFOV(90.0f, 1.0f), 90.0f, 0.001f);
}

}  // namespace
}  // namespace ff::test
