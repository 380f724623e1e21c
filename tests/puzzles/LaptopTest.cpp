/*
 * Follows the laptop's loading sequence from its start to the moment the elevator view replaces
 * the loading panel. The fixture starts it with a tap bound straight to Laptop.Loading and checks
 * each step against the clock. A separate test starts it by inserting the flash drive through the
 * desk's close-up and checks only the end. Both watch the back button, which must stay off until
 * the sequence finishes.
 */
#include "DeviceScene.h"
#include "exploration/SubCamera2.h"
#include "puzzles/Laptop.h"
#include "shell/SoundKeys.h"

namespace ff::devicetest {
namespace {

class LaptopTest : public DeviceSceneTest {
 protected:
  // The bar starts at x -0.4 with width scale 0.01 and must end at x 0 with scale 0.8. For a bar
  // one unit wide that keeps its left edge near -0.4, so it grows to the right.
  void SetUp() override {
    load(scene({hubObjects(), R"({"name": "LaptopCloseUp", "components": [{"type": "Camera"}]})",
                tapPart("LaptopBody", 0, 0, {{"LaptopBody", "Laptop.Loading"}},
                        std::string(kBox) + R"(, {"type": "Laptop", "loadingPanel": "LoadingPanel",
                          "loadingBar": "LoadingPanel/Bar", "elevatorView": "ElevatorView"})"),
                R"({"name": "LoadingPanel", "layer": 2,
                    "children": [{"name": "Bar", "layer": 2, "position": [-0.4, 0, 0], "scale": [0.01, 1, 1]}]})",
                R"({"name": "ElevatorView", "layer": 2})"}));
  }
};

TEST_F(LaptopTest, LoadingRunsItsStepsOnTheClockAndGivesBackTheBackButtonAtTheEnd) {
  setBackButton(false);  // the flash drive's insertion turns it off
  w.tap("LaptopBody");
  const double start = w->time();
  // Runs the clock on to t seconds after the tap by waiting only for the remainder: at(1.0) after
  // at(0.95) runs 0.05 s. The times must therefore be given in rising order.
  auto at = [&](double t) { w.seconds(t - (w->time() - start)); };

  // Steps are checked in pairs, just before and at the moment they are due: 0.95 and 1.0 for the
  // first sound, 1.25 and 1.3 for the panel, 3.25 and 3.3 for the end.
  at(0.95);
  EXPECT_EQ(played(sound::Pon), 0u);
  at(1.0);
  EXPECT_EQ(played(sound::Pon), 1u);
  at(1.25);
  EXPECT_TRUE(hidden("LoadingPanel"));
  at(1.3);
  EXPECT_FALSE(hidden("LoadingPanel"));
  EXPECT_FALSE(hidden("LoadingPanel/Bar"));
  at(1.8);
  EXPECT_NEAR(object("LoadingPanel/Bar").localPosition().x, -0.4f, 1e-4f);
  // Halfway between 1.8, when the bar is still at its start, and 3.3, when it is full. Only the
  // bounds are checked, so the test does not depend on the exact growth curve.
  at(2.55);
  const float half = object("LoadingPanel/Bar").localScale().x;
  EXPECT_GT(half, 0.01f);
  EXPECT_LT(half, 0.8f);
  at(3.25);
  EXPECT_FALSE(backButtonOn()) << "off for the whole loading";
  EXPECT_TRUE(hidden("ElevatorView"));
  at(3.3);
  EXPECT_EQ(played(sound::Kettei8), 1u);
  EXPECT_TRUE(hidden("LoadingPanel"));
  EXPECT_FALSE(hidden("ElevatorView"));
  EXPECT_TRUE(backButtonOn());
  EXPECT_NEAR(object("LoadingPanel/Bar").localPosition().x, 0.0f, 1e-4f);
  EXPECT_NEAR(object("LoadingPanel/Bar").localScale().x, 0.8f, 1e-4f);
}

// The desk's close-up starts the loading itself when the flash drive goes in.
TEST(LaptopInDeskCloseUpTest, InsertingTheFlashDriveRunsTheLoadingToItsEnd) {
  // Builds its own world because the fixture's laptop starts loading from its own tap binding.
  // This laptop has none, and it also leaves out loadingBar, so the sequence has to finish without
  // a bar.
  test::TestWorld w;
  registerGameBehaviours(registry());
  w->device().setScreenSize(1000, 1000);
  w.loadText(scene({hubObjects(), R"({"name": "RoomCloseUp", "components": [{"type": "Camera"}]})",
                    R"({"name": "DeskCloseUp", "components": [{"type": "Camera"},
                        {"type": "SubCamera2", "subcamera": "RoomCloseUp", "subcamera2Ray": "DeskCloseUp"}]})",
                    R"({"name": "Laptop", "position": [0, 0, 5], "components": [{"type": "BoxCollider"},
                        {"type": "Laptop", "loadingPanel": "LoadingPanel", "elevatorView": "ElevatorView"}],
                       "children": [{"name": "SetFlashDrive", "layer": 2}]})",
                    R"({"name": "LoadingPanel", "layer": 2})", R"({"name": "ElevatorView", "layer": 2})"}));
  w.frames(1);
  w->find("DeskCloseUp")->getComponent<SubCamera2>()->Zoom();
  auto& back = *w->find("BackButton")->getComponent<Button>();
  // Turned on first, so that finding it off after the tap proves the insertion switched it off.
  back.interactable = true;
  w.save().item_FlashDrive = true;
  // Inserting the drive needs it both carried in the save and selected in the bar, here at index
  // 2.
  ItemListCameraController::instance->itemListBtn[2] = true;
  w.tap("Laptop");
  ASSERT_TRUE(w.save().C_SetFlashDrive);
  EXPECT_FALSE(back.interactable);
  // 3.2 s falls just short of the 3.3 s sequence, and the further 0.15 s below carries the clock
  // past its end.
  w.seconds(3.2);
  EXPECT_FALSE(back.interactable);
  EXPECT_EQ(w->find("ElevatorView")->layer(), 2);
  w.seconds(0.15);
  EXPECT_TRUE(back.interactable);
  EXPECT_EQ(w->find("ElevatorView")->layer(), 0);
  EXPECT_EQ(w.sounds().count(sound::Kettei8), 1u);
}

}  // namespace
}  // namespace ff::devicetest
