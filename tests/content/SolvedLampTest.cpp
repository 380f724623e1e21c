// Every solve that had only a sound shows itself: its lamp stays dark until the puzzle's flag is set
// and lights the frame after, where the close-up that shows the puzzle sees it, clear of the buttons.
#include <gtest/gtest.h>

#include <initializer_list>

#include "ContentFixture.h"
#include "platform/Camera.h"
#include "platform/EventSystem.h"

namespace ff::test {
namespace {

struct Lamp {
  const char* lamp;
  const char* lit;  // the child that shows
  const char* flag;
  const char* closeUp;  // the close-up's path from the nearest of the lamp's parents that holds it
};

const Lamp kLamps[] = {
    {"IronBoxLamp", "IronBoxLampLit", "C_Color2", "CameraIronBox"},
    {"NumberBoxLamp", "NumberBoxLampLit", "C_NumberF", "CameraNumberBox"},
    {"ColorLockLamp", "ColorLockLampLit", "C_Color", "Camera"},  // the colour lock's own close-up
    {"PictureLamp", "PictureLampLit", "C_Order6", "CameraPicture"},
    // Rewards that happen out of view: the doors behind the card reader's close-up, the bulb above the
    // lamp's own close-up.
    {"CardReaderDoorsCue", "CardReaderDoorsText", "C_SetKeyCard", "CameraCardReader"},
    {"BlackLightPilot", "BlackLightPilotLit", "C_BlackLightOn", "SetCalendar/Camera"},
};

class SolvedLamps : public ContentFixture {};

TEST_F(SolvedLamps, EachLampLightsWithItsFlagWhereItsCloseUpSeesIt) {
  loadMainScene();
  for (const Lamp& l : kLamps) {
    SCOPED_TRACE(l.lamp);
    GameObject& lamp = named(l.lamp);
    const std::string lit = l.lit;
    EXPECT_FALSE(lamp.find(lit)->activeSelf());
    *flag(l.flag) = true;
    w.frames(1);
    EXPECT_TRUE(lamp.find(lit)->activeSelf());
    // Seen in the close-up: inside the screen, under no user-interface element.
    const GameObject* holder = lamp.parent();
    while (holder != nullptr && holder->find(l.closeUp) == nullptr) holder = holder->parent();
    ASSERT_NE(holder, nullptr) << "no close-up " << l.closeUp << " beside the lamp";
    const auto p = holder->find(l.closeUp)->getComponent<Camera>()->worldToScreenPoint(lamp.position());
    ASSERT_TRUE(p.has_value());
    EXPECT_TRUE(p->x > 0 && p->x < 1080 && p->y > 0 && p->y < 1920 - 150) << p->x << ", " << p->y;
    EXPECT_EQ(w->eventSystem().uiTargetAt({p->x, p->y}), nullptr)
        << "under a button at " << p->x << ", " << p->y;
  }
}

// The car's hint arrow points at the lit board until the board is solved, then goes.
TEST_F(SolvedLamps, TheHintArrowGoesOnceTheBoardItPointsAtIsSolved) {
  raise(std::initializer_list<const char*>{"C_KeyCard", "C_SetKeyCard"});
  loadMainScene();
  GameObject& arrow = named("PHintArrow");
  arrow.setActive(true);  // as the hub shows it while the board waits
  w.frames(1);
  EXPECT_TRUE(named("PHintArrowHead").activeInHierarchy());
  *flag("C_Push25") = true;
  w.frames(1);
  EXPECT_FALSE(named("PHintArrowHead").activeInHierarchy());
}

}  // namespace
}  // namespace ff::test
