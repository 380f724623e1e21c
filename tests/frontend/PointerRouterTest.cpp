#ifdef FF_HAS_FRONTEND
#include <gtest/gtest.h>

#include "app/frontend/PointerRouter.h"
#include "platform/Registry.h"
#include "platform/Ui.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

class ClickCounter : public Behaviour {
 public:
  int clicks = 0;
  void Clicked() { ++clicks; }
};

// A window of 540 × 960 points on a drawable of twice that, with one button at the bottom left.
class PointerRouterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registry().replace<ClickCounter>("ClickCounter").op("Clicked", &ClickCounter::Clicked);
    w->device().setScreenSize(1080, 1920);
    router.setSizes(540, 960, 1080, 1920);
    GameObject& canvas = w->createObject("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& button = w->createObject("Button", &canvas);
    auto& rect = button.addComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.sizeDelta = {200, 200};  // screen pixels 0..200 from the bottom left
    button.addComponent<Image>();
    counter = &button.addComponent<ClickCounter>();
    button.addComponent<Button>().onClick.emplace_back(*counter, "Clicked");
    w->activateNewObjects();
    w.frames(1);
  }
  test::TestWorld w;
  bool adShowing = false;
  std::vector<Vec2> coveredPresses;
  PointerRouter router{w->input(), [this] { return adShowing; },
                       [this](Vec2 p) { coveredPresses.push_back(p); }};
  ClickCounter* counter = nullptr;
};

TEST_F(PointerRouterTest, WindowPointsBecomeDrawablePixelsFromTheBottomLeft) {
  EXPECT_EQ(router.fromWindow(0, 960), (Vec2{0, 0}));
  EXPECT_EQ(router.fromWindow(270, 0), (Vec2{540, 1920}));
  EXPECT_EQ(router.fromFinger(0.5f, 0.25f), (Vec2{540, 1440}));
  // A click near the window's bottom-left corner lands on the button; the same click at the top misses.
  router.mouseDown(40, 920);
  router.mouseUp(40, 920);
  w.frames(2);
  EXPECT_EQ(counter->clicks, 1);
  router.mouseDown(40, 40);
  router.mouseUp(40, 40);
  w.frames(2);
  EXPECT_EQ(counter->clicks, 1);
}

TEST_F(PointerRouterTest, OnlyTheFirstFingerIsThePrimaryPointer) {
  router.fingerDown(7, 0.05f, 0.97f);
  router.fingerDown(8, 0.9f, 0.1f);  // a second finger neither presses nor releases
  router.fingerUp(8, 0.9f, 0.1f);
  w.frames(1);
  EXPECT_TRUE(w->input().pointerHeld());
  EXPECT_NEAR(w->input().pointerPosition().x, 54.0f, 0.01f);
  EXPECT_NEAR(w->input().pointerPosition().y, 57.6f, 0.01f);
  router.fingerUp(7, 0.05f, 0.97f);
  w.frames(1);
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_FALSE(w->input().pointerHeld());
}

TEST_F(PointerRouterTest, AFullScreenAdSwallowsNewPressesAndTheBackKeyButEndsAPressInProgress) {
  router.mouseDown(40, 920);
  adShowing = true;
  router.mouseUp(40, 920);
  w.frames(2);
  EXPECT_EQ(counter->clicks, 1);  // the press began before the ad

  router.mouseDown(40, 920);
  router.mouseUp(40, 920);
  router.backKey();
  w.frames(2);
  EXPECT_EQ(counter->clicks, 1);
  ASSERT_EQ(coveredPresses.size(), 1u);  // the press went to the ad card (its close button)
  EXPECT_EQ(coveredPresses[0], (Vec2{80, 80}));
  EXPECT_FALSE(w->input().hasQueuedEvents());

  adShowing = false;
  router.backKey();
  w.frames(1);
  EXPECT_TRUE(w->input().keyDown(Key::Escape));
}

}  // namespace
}  // namespace ff
#endif
