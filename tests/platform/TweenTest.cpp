/*
 * Runs tweens in a live world and checks the values they leave on an object at chosen times, after
 * checking the easing curves on their own. The fixture supplies a world and one activated object;
 * a test starts tweens through the world, calls stepTo with rising times and reads the object in
 * between. Linear easing is asked for wherever a part-way value is checked, since the default is
 * OutQuad; the expected numbers are then plain proportions.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace ff {
namespace {

TEST(EaseTest, EndsAreFixedAndShapesDiffer) {
  for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                 Ease::InOutQuad, Ease::InOutQuint}) {
    EXPECT_NEAR(evaluateEase(e, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(evaluateEase(e, 1.0f), 1.0f, 1e-6f);
  }
  EXPECT_NEAR(evaluateEase(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
  EXPECT_NEAR(evaluateEase(Ease::InSine, 0.5f), 1.0f - std::cos(0.25f * 3.14159265f), 1e-5f);
  EXPECT_NEAR(evaluateEase(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
  // The first half of the curve is 16 t^5, so a quarter of the way gives 16 / 1024 = 0.015625.
  EXPECT_NEAR(evaluateEase(Ease::InOutQuint, 0.25f), 16.0f * std::pow(0.25f, 5.0f), 1e-6f);
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object = &w->createObject("o");
    w->activateNewObjects();
  }
  // Takes an absolute world time, not a duration, and does nothing if that time has passed. The
  // small margin stops rounding in the summed steps from causing one step too many; a time that is
  // no multiple of 0.05 is overshot to the next step.
  void stepTo(double t) {
    while (w->time() + 1e-9 < t) w->step(0.05);
  }
  test::TestWorld w;
  GameObject* object = nullptr;
};

TEST_F(TweenTest, MoveFollowsItsEaseAndRunsItsCompletionOnce) {
  int completed = 0;
  w->tweens().moveLocal(*object, {10, 0, 0}, 1.0f).setEase(Ease::Linear).onComplete([&] { ++completed; });
  stepTo(0.5);
  EXPECT_NEAR(object->localPosition().x, 5.0f, 1e-3f);
  stepTo(1.0);
  EXPECT_NEAR(object->localPosition().x, 10.0f, 1e-4f);
  // Running on for twice the duration shows that the completion is not called again.
  stepTo(2.0);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(w->tweens().activeCount(), 0u);
}

TEST_F(TweenTest, ShortestRotationTurnsAtMost180PerAxis) {
  object->setLocalEulerAngles({0, 270, 0});
  w->tweens().rotateLocal(*object, {0, 0, 0}, 1.0f).setEase(Ease::Linear);
  stepTo(0.5);
  EXPECT_NEAR(object->localEulerAngles().y, 315.0f, 0.01f) << "270 to 0 goes through 315, not 135";
  stepTo(1.0);
  // A finished angle may read back as just under 360 instead of 0, so the direction is compared.
  EXPECT_NEAR(glm::dot(object->localRotation() * Vec3{0, 0, 1}, Vec3{0, 0, 1}), 1.0f, 1e-5f);
}

TEST_F(TweenTest, FullTurnRotationMakesAWholeTurn) {
  w->tweens().rotateLocal(*object, {0, 0, -360}, 1.0f, RotateMode::FullTurn).setEase(Ease::Linear);
  stepTo(0.25);
  // A quarter of -360 is -90, which reads back as 270. Start and goal are the same orientation, so
  // only the part-way checks prove that a turn took place.
  EXPECT_NEAR(object->localEulerAngles().z, 270.0f, 0.01f);
  stepTo(0.5);
  EXPECT_NEAR(object->localEulerAngles().z, 180.0f, 0.01f);
  stepTo(1.0);
  EXPECT_NEAR(object->localEulerAngles().z, 0.0f, 0.01f);
}

TEST_F(TweenTest, TheLaterStartedTweenWinsAndStartsFromWhereTheObjectIs) {
  w->tweens().moveLocal(*object, {10, 0, 0}, 1.0f).setEase(Ease::Linear);
  stepTo(0.5);
  w->tweens().moveLocal(*object, {0, 0, 0}, 0.5f).setEase(Ease::Linear);
  stepTo(0.75);
  // The second tween starts at x = 5 and is halfway to 0 after 0.25 s. The first would have put x
  // at 7.5 by now.
  EXPECT_NEAR(object->localPosition().x, 2.5f, 1e-3f);
  stepTo(2.0);
  EXPECT_NEAR(object->localPosition().x, 0.0f, 1e-4f);
}

TEST_F(TweenTest, DelayYoyoLoopsAndAxisMoves) {
  w->tweens()
      .moveLocalAxis(*object, 1, 2.0f, 1.0f)
      .setEase(Ease::Linear)
      .setDelay(0.5f)
      .setLoops(-1, LoopType::Yoyo);
  stepTo(0.5);
  EXPECT_NEAR(object->localPosition().y, 0.0f, 1e-4f);
  stepTo(1.5);
  EXPECT_NEAR(object->localPosition().y, 2.0f, 1e-3f);
  stepTo(2.0);
  EXPECT_NEAR(object->localPosition().y, 1.0f, 1e-3f);
  // Ten seconds after the delay, ten one-second legs have run. An even number ends back at 0, and
  // -1 loops keep the tween listed.
  stepTo(10.5);
  EXPECT_NEAR(object->localPosition().y, 0.0f, 1e-3f);
  EXPECT_EQ(w->tweens().activeCount(), 1u);
}

TEST_F(TweenTest, ATweenEndsWithItsObject) {
  bool completed = false;
  w->tweens().scaleAxis(*object, 0, 3.0f, 1.0f).onComplete([&] { completed = true; });
  stepTo(0.3);
  w->destroy(*object);
  stepTo(2.0);
  EXPECT_FALSE(completed);
  EXPECT_EQ(w->tweens().activeCount(), 0u);
}

// Destroys another object as it goes, so that the removal runs a second round in the same frame.
class TakesAlong : public Behaviour {
 public:
  // Must be set before the owner is destroyed, because onDestroy dereferences it.
  GameObject* other = nullptr;
  void onDestroy() override { world().destroy(*other); }
};

// The first round frees the object while its killed tween is still listed: the second round's pass
// over the tweens must not read the freed object (the sanitizer build tells).
TEST_F(TweenTest, TweensOfObjectsFreedInAnEarlierRoundOfTheSameRemovalAreLeftAlone) {
  GameObject& second = w->createObject("second");
  object->addComponent<TakesAlong>().other = &second;
  // SetUp activated new objects before this one and the behaviour were added, so it is done again
  // for them.
  w->activateNewObjects();
  w->tweens().scaleAxis(*object, 0, 3.0f, 1.0f);
  w->tweens().scaleAxis(second, 0, 3.0f, 1.0f);
  stepTo(0.3);
  w->destroy(*object);
  stepTo(2.0);
  // Shows that onDestroy ran and the second round really took place; without it the count below
  // would prove little.
  EXPECT_EQ(w->find("second"), nullptr);
  EXPECT_EQ(w->tweens().activeCount(), 0u);
}

TEST_F(TweenTest, CanvasGroupFade) {
  auto& group = object->addComponent<CanvasGroup>();
  group.alpha = 0.0f;
  w->tweens().fade(group, 1.0f, 0.25f).setEase(Ease::Linear);
  stepTo(0.25);
  EXPECT_NEAR(group.alpha, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace ff
