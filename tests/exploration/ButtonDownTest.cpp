/*
 * Presses, releases and shakes a button cap in a small simulated scene and checks where the cap
 * sits and which click sounds were recorded. The press test goes through queued pointer events, so
 * it also covers the binding from tap target to component, while the shake and stray release tests
 * call the component directly. Positions are local to the panel, with rest at z 0 and the pressed
 * look at z 0.1.
 */
#include <gtest/gtest.h>

#include "app/game/RegisterBehaviours.h"
#include "exploration/ButtonDown.h"
#include "platform/AudioManager.h"
#include "shell/SoundKeys.h"
#include "support/TestWorld.h"

namespace ff::test {
namespace {

// A push button in front of the camera, its press and release bound to Down and Up as the scene binds them.
class ButtonDownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameBehaviours(registry());
    w->device().setScreenSize(1000, 1000);
    w->createObject("Camera").addComponent<Camera>();
    GameObject& panel = w->createObject("Panel");
    panel.setPosition({0, 0, 5});
    cap = &w->createObject("Cap", &panel);
    cap->setLocalPosition(kRest);
    cap->addComponent<BoxCollider>();
    press = &panel.addComponent<ButtonDown>();
    press->button = cap;
    press->x = kPressed.x;
    press->y = kPressed.y;
    press->z = kPressed.z;
    auto& tap = cap->addComponent<TapTarget>();
    tap.onPointerDown.emplace_back(*press, "Down");
    tap.onPointerUp.emplace_back(*press, "Up");
    w->activateNewObjects();
    w.frames(1);
  }
  const Vec3 kRest{0.0f, 0.0f, 0.0f};
  const Vec3 kPressed{0.0f, 0.0f, 0.1f};
  TestWorld w;
  GameObject* cap = nullptr;
  ButtonDown* press = nullptr;
};

TEST_F(ButtonDownTest, PressMovesTheButtonInAndReleaseClicksAndMovesItBack) {
  // The point is worked out while the cap is at rest and used again for the release, when the cap
  // has already moved.
  const Vec2 where = *w->eventSystem().tapPointFor(*cap);
  w->input().queuePointerDown(where);
  w.frames(1);
  EXPECT_EQ(cap->localPosition(), kPressed);
  EXPECT_EQ(press->upos, kRest);
  EXPECT_EQ(w.sounds().count(sound::PButton), 0u);
  w->input().queuePointerUp(where);
  w.frames(1);
  EXPECT_EQ(cap->localPosition(), kRest);
  const RecordedSound* click = w.sounds().last(sound::PButton);
  ASSERT_NE(click, nullptr);
  EXPECT_FLOAT_EQ(click->pitch, 1.0f);
  EXPECT_FLOAT_EQ(click->startVolume, w->audio().effectsBaseVolume());
}

// The refusal shake: a click, the pressed look for 0.05 s, back to rest; the two shakes differ in pitch only.
TEST_F(ButtonDownTest, ShakesClickAtTheirPitchAndReturnAfterFiftyMilliseconds) {
  const struct {
    void (*shake)(ButtonDown&);
    float pitch;
  } cases[] = {{[](ButtonDown& b) { b.Shake(); }, 3.0f}, {[](ButtonDown& b) { b.Shake2(); }, 2.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pitch);
    c.shake(*press);
    const RecordedSound* click = w.sounds().last(sound::putting1);
    ASSERT_NE(click, nullptr);
    EXPECT_FLOAT_EQ(click->pitch, c.pitch);
    EXPECT_FLOAT_EQ(click->startVolume, w->audio().effectsBaseVolume());
    EXPECT_EQ(cap->localPosition(), kPressed);
    w.frames(1);  // 0.033 s
    EXPECT_EQ(cap->localPosition(), kPressed);
    // The second frame brings the time to about 0.067 s, past the 0.05 s wait; after the first it
    // was 0.033 s.
    w.frames(1);
    EXPECT_EQ(cap->localPosition(), kRest);
  }
}

TEST_F(ButtonDownTest, ASecondShakeBeforeTheFirstHasReturnedStillEndsAtRest) {
  press->Shake();
  w.frames(1);
  // The cap is still pressed in here, so a shake that took its current position as the place to
  // return to would leave it at z 0.1.
  press->Shake2();
  w.frames(3);
  EXPECT_EQ(cap->localPosition(), kRest);
}

TEST_F(ButtonDownTest, AReleaseWithoutAPressOnlyClicks) {
  // The cap is moved off its rest position so that an unwanted move back would show.
  cap->setLocalPosition({0.3f, 0.0f, 0.0f});
  press->Up();
  EXPECT_EQ(cap->localPosition(), Vec3(0.3f, 0.0f, 0.0f));
  EXPECT_EQ(w.sounds().count(sound::PButton), 1u);
}

}  // namespace
}  // namespace ff::test
