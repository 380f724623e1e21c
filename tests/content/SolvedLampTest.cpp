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

// The doors open behind the player's back while the card reader's close-up shows: with the card in, a
// strip above the reader shows them from the middle of the car, and they move in it while they open.
// The strip lies clear of the reader, the banner and the buttons, and a tap in it reaches nothing.
TEST_F(SolvedLamps, TheCardReadersCloseUpShowsTheDoorsOpening) {
  *flag("C_KeyCard") = true;
  *flag("item_KeyCard") = true;
  loadMainScene();
  turn("RightButton");
  open("CardReaderBox");
  ASSERT_TRUE(showing("CameraCardReader"));
  EXPECT_FALSE(showing("CameraCardReaderDoors")) << "the strip shows before the card is in";
  select(0);
  w.tap("CardReader");
  ASSERT_TRUE(w.save().C_SetKeyCard);
  w.frames(2);
  ASSERT_TRUE(showing("CameraCardReaderDoors"));
  const Camera* view = named("CameraCardReaderDoors").getComponent<Camera>();
  const Rect strip = view->pixelRect();
  auto seen = [&](const char* door) {
    const auto p = view->worldToScreenPoint(named(door).position());
    EXPECT_TRUE(p.has_value()) << door;
    return p ? Vec2{p->x, p->y} : Vec2{-1, -1};
  };
  const Vec2 leftBefore = seen("doorL"), rightBefore = seen("doorR");
  for (const Vec2 p : {leftBefore, rightBefore}) EXPECT_TRUE(strip.contains(p)) << p.x << ", " << p.y;
  w.seconds(2.5);
  EXPECT_LT(seen("doorL").x, leftBefore.x - 100) << "the left door is not seen sliding open";
  EXPECT_GT(seen("doorR").x, rightBefore.x + 100) << "the right door is not seen sliding open";

  const Camera* reader = named("CameraCardReader").getComponent<Camera>();
  const auto card = reader->worldToScreenPoint(named("CardReader").position());
  ASSERT_TRUE(card.has_value());
  EXPECT_LT(card->y + 150, strip.y) << "the strip covers the reader";
  for (float x = strip.x + 20; x < strip.x + strip.width; x += 100)
    for (float y = strip.y + 20; y < strip.y + strip.height; y += 60) {
      EXPECT_EQ(w->eventSystem().uiTargetAt({x, y}), nullptr)
          << "a control over the strip at " << x << ", " << y;
      EXPECT_EQ(w->eventSystem().worldObjectAt({x, y}), nullptr) << "a tap in the strip reaches the view";
    }
  EXPECT_LT(strip.y + strip.height, 1920 - 160) << "under the banner";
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

// A tap on the hint arrow, where the room view shows it, is a tap on the board it points at: the
// board's close-up opens.
TEST_F(SolvedLamps, TappingTheHintArrowOpensTheBoardItPointsAt) {
  raise(std::initializer_list<const char*>{"C_KeyCard", "C_SetKeyCard"});
  loadMainScene();
  ASSERT_TRUE(showing("PHintArrow"));
  turn("RightButton");
  ASSERT_FALSE(showing("CameraPush25"));
  w.tap("PHintArrowHead");
  w.seconds(openSettle);
  EXPECT_TRUE(showing("CameraPush25"));
}

}  // namespace
}  // namespace ff::test
