// Rows 7 to 21 on the real game scene: the room of floor 2 (planter, bench, desk, big clock, empty clock,
// lamp corner, tied calendar). Rows 1 to 6 are set in the progress record before the scene loads, as a
// player leaves them; everything else goes through taps on the screen and presses of the user interface.
// In each close-up every target the walk uses is measured where a finger can reach it, and the clues are
// read from the scene objects a player looks at, so a clue that drifts from its answer fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/EventSystem.h"
#include "platform/Mesh.h"
#include "platform/TextMesh.h"
#include "platform/Ui.h"
#include "puzzles/BoxFormNPanel1.h"
#include "puzzles/BoxFormPPanel.h"
#include "puzzles/BoxFormPPanel4.h"
#include "puzzles/RotationDial.h"
#include "puzzles/RotationPanel.h"

namespace ff::test {
namespace {

constexpr int kStep = 16;                  // pixels between the sample points of a reach measurement
constexpr int kBannerBottom = 1920 - 150;  // the banner advertisement covers the top 50 dp

const std::initializer_list<const char*> kAfterRow6 = {"C_KeyCard", "C_SetKeyCard", "C_Color2", "C_Towel",
                                                       "C_Alcohol", "C_Paint",      "C_Push25"};

// The hour a clock hand points at as a viewer sees it, given the viewer's right and up directions.
int hourSeen(const GameObject& hand, Vec3 right, Vec3 up) {
  const Vec3 along = hand.transformPoint({0, 1, 0}) - hand.position();
  const float degrees = std::atan2(glm::dot(along, right), glm::dot(along, up)) * 180.0f / 3.14159265f;
  const int hour = static_cast<int>(std::lround(degrees / 30.0f));
  return ((hour % 12) + 12) % 12 == 0 ? 12 : ((hour % 12) + 12) % 12;
}

bool isPrime(int n) {
  if (n < 2) return false;
  for (int d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

int sign(float v) {
  return v > 1e-4f ? 1 : (v < -1e-4f ? -1 : 0);
}

class Rows07Test : public ContentFixture {
 protected:
  // Rows 1 to 6 and these flags, then the game scene on floor 2 in the car at "centerN".
  void start(std::initializer_list<const char*> more = {}) {
    raise(kAfterRow6);
    raise(more);
    w.save().floorNumber = 2;
    loadMainScene();
  }
  void tapTimes(const std::string& name, int times) {
    for (int i = 0; i < times; ++i) w.tap(name);
  }

  // Every named target takes a thumb where the screen lets a tap through to the 3D view: below the banner,
  // no control over the point, and the tap ray of the camera on top lands on the target itself.
  void expectThumbSized(std::initializer_list<const char*> names) {
    struct Extent {
      float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    };
    std::map<std::string, Extent> reach;
    EventSystem& events = w->eventSystem();
    for (int y = kStep / 2; y < kBannerBottom; y += kStep) {
      for (int x = kStep / 2; x < 1080; x += kStep) {
        const Vec2 p{static_cast<float>(x), static_cast<float>(y)};
        if (events.uiTargetAt(p) != nullptr) continue;
        const GameObject* hit = events.worldObjectAt(p);
        if (hit == nullptr) continue;
        Extent& e = reach[hit->name()];
        e.minX = std::min(e.minX, p.x);
        e.maxX = std::max(e.maxX, p.x);
        e.minY = std::min(e.minY, p.y);
        e.maxY = std::max(e.maxY, p.y);
      }
    }
    for (const char* name : names) {
      const auto it = reach.find(name);
      if (it == reach.end()) {
        ADD_FAILURE() << name << " cannot be reached at all";
        continue;
      }
      const Extent& e = it->second;
      const float side = std::min(e.maxX - e.minX, e.maxY - e.minY) + static_cast<float>(kStep);
      EXPECT_GE(side, kThumb) << name << " is reachable over " << side << " pixels only";
    }
  }
};

TEST_F(Rows07Test, PlaysRowsSevenToTwentyOneByTaps) {
  start();
  ASSERT_TRUE(showing("FloorButton2"));
  open("2F");  // into the room: "roomN"
  expectThumbSized({"BenchZoom", "DeskZoom"});

  // Row 7 Trowel and row 8 Soil: the planter at the west wall.
  turn("LeftButton");
  expectThumbSized({"PlanterZoom", "PosterZoom", "LampWallZoom", "O2ClockZoom"});
  open("PlanterZoom");
  ASSERT_TRUE(showing("CameraPlanter"));
  expectThumbSized({"Soil", "Bucket"});
  open("Bucket");
  ASSERT_TRUE(showing("CameraBucket"));
  expectThumbSized({"Trowel"});
  w.tap("Trowel");
  EXPECT_TRUE(w.save().C_Trowel);
  back();
  select(1);
  w.tap("Soil");
  EXPECT_TRUE(w.save().C_Soil);
  EXPECT_EQ(layer("SoilHole"), 0);
  expectThumbSized({"BlueKey"});
  w.tap("BlueKey");
  EXPECT_TRUE(w.save().item_BlueKey);
  back();

  // Row 9 BLock: the blue chest on the bench; the pencil inside is taken on the way.
  turn("RightButton");
  open("BenchZoom");
  ASSERT_TRUE(showing("CameraBench"));
  expectThumbSized({"BlueChestBody", "PushBoxBody", "Tenkaizu"});
  open("BlueChestBody");
  ASSERT_TRUE(showing("CameraBlueChest"));
  expectThumbSized({"BLock"});
  select(1);
  w.tap("BLock");
  EXPECT_TRUE(w.save().C_BLock);
  w.seconds(1.2);
  expectThumbSized({"5Lid"});
  w.tap("5Lid");
  expectThumbSized({"Pencil"});
  w.tap("Pencil");
  EXPECT_TRUE(w.save().item_Pencil);
  back();

  // Row 10 Push: buttons 2, 3 and 5 of the push box; its lid then opens on the scissors.
  open("PushBoxBody");
  ASSERT_TRUE(showing("CameraPushBox"));
  expectThumbSized(
      {"PushButton1", "PushButton2", "PushButton3", "PushButton4", "PushButton5", "PushButton6"});
  for (const char* b : {"PushButton2", "PushButton3", "PushButton5"}) w.tap(b);
  EXPECT_TRUE(w.save().C_Push);
  expectThumbSized({"PushBoxLid"});
  w.tap("PushBoxLid");
  expectThumbSized({"Scissors"});
  w.tap("Scissors");
  EXPECT_TRUE(w.save().item_Scissors);
  back();

  // Row 11 Push4: the paper above the bench, then the yellow box on the desk; the tablet inside.
  w.tap("Tenkaizu");
  EXPECT_TRUE(w.save().Push4Hint);
  expectThumbSized({"P4Hint"});
  back();
  open("DeskZoom");
  ASSERT_TRUE(showing("CameraDesk"));
  expectThumbSized({"Laptop", "NumberBoxBody", "Push4BoxBody"});
  open("Push4BoxBody");
  ASSERT_TRUE(showing("CameraPush4Box"));
  expectThumbSized(
      {"Push4Button1", "Push4Button2", "Push4Button3", "Push4Button4", "Push4Button5", "Push4Button6"});
  for (const char* b : {"Push4Button1", "Push4Button3", "Push4Button5", "Push4Button6"}) w.tap(b);
  EXPECT_TRUE(w.save().C_Push4);
  w.tap("Push4BoxLid");
  expectThumbSized({"Battery1", "TabletOff"});
  w.tap("Battery1");
  EXPECT_TRUE(w.save().item_Battery1);
  w.tap("TabletOff");
  EXPECT_TRUE(w.save().O2Hint);
  {
    // The tablet shows whole and face-on: its screen's corners lie clear of the front wall's top edge
    // and inside the view, and each dial is big enough to follow its needle round.
    const GameObject& screen = named("TabletOnScreen");
    const GameObject& front = named("Push4BoxFront");
    const float wallTop = onScreen("CameraPush4Box", front.transformPoint({0, 0.5f, -0.5f})).y;
    for (const Vec3 corner : {Vec3{-0.5f, 0.5f, -0.5f}, Vec3{0.5f, 0.5f, -0.5f}, Vec3{-0.5f, 0.5f, 0.5f},
                              Vec3{0.5f, 0.5f, 0.5f}}) {
      const Vec2 p = onScreen("CameraPush4Box", screen.transformPoint(corner));
      EXPECT_GT(p.y, wallTop + 10.0f) << "a corner of the tablet behind the box's front wall";
      EXPECT_TRUE(p.x > 0.0f && p.x < 1080.0f && p.y < kBannerBottom);
    }
    const Vec3 toViewer = glm::normalize(named("CameraPush4Box").position() - screen.position());
    EXPECT_GT(glm::dot(screen.rotation() * Vec3{0, 1, 0}, toViewer), std::cos(glm::radians(20.0f)));
    const GameObject& dial = named("TabletPointer1Dial");
    const float across = glm::length(onScreen("CameraPush4Box", dial.transformPoint({0.5f, 0, 0})) -
                                     onScreen("CameraPush4Box", dial.transformPoint({-0.5f, 0, 0})));
    EXPECT_GT(across, 80.0f);
  }
  back(2);

  // Row 12 Rotation and row 13 Choushin: the big clock at the east wall.
  turn("RightButton");
  expectThumbSized({"BigClockZoom", "CalendarZoom"});
  open("BigClockZoom");
  ASSERT_TRUE(showing("CameraBigClock"));
  expectThumbSized({"ClockDialRed", "ClockDialGreen", "ClockDialBlue"});
  tapTimes("ClockDialRed", 4);
  tapTimes("ClockDialGreen", 2);
  tapTimes("ClockDialBlue", 5);
  EXPECT_TRUE(w.save().C_Rotation);
  w.seconds(4);
  expectThumbSized({"Choushin"});
  w.tap("Choushin");
  EXPECT_TRUE(w.save().item_Choushin);
  back();

  // Row 14 SetChoushin and row 15 Order2: the empty clock at the west wall.
  turn("LeftButton", 2);
  open("O2ClockZoom");
  ASSERT_TRUE(showing("CameraO2Clock"));
  expectThumbSized({"O2Clock"});
  select(0);
  w.tap("O2Clock");
  EXPECT_TRUE(w.save().C_SetChoushin);
  expectThumbSized({"O2LeftArrow", "O2RightArrow"});
  for (const char* arrow :
       {"O2RightArrow", "O2RightArrow", "O2LeftArrow", "O2LeftArrow", "O2RightArrow", "O2LeftArrow"}) {
    w.tap(arrow);
    w.seconds(1.2);
  }
  EXPECT_TRUE(w.save().C_Order2);
  w.seconds(1.2);
  ASSERT_TRUE(showing("O2Clock1"));
  expectThumbSized({"Battery2"});
  w.tap("Battery2");
  EXPECT_TRUE(w.save().item_Battery2);
  back();

  // Rows 16 and 17: the lamp's battery case and switch, two levels down from the lamp corner.
  open("LampWallZoom");
  ASSERT_TRUE(showing("CameraLampWall"));
  expectThumbSized({"LampHead", "SetCalendar"});
  open("LampHead");
  ASSERT_TRUE(showing("CameraLampCorner"));
  expectThumbSized({"LampHead", "SetCalendar"});
  open("LampHead");
  ASSERT_TRUE(named("SetCalendar").find("Camera")->activeSelf());
  expectThumbSized({"BatteryCase", "SwitchOff"});
  select(3);
  w.tap("BatteryCase");
  select(3);
  w.tap("BatteryCase");
  EXPECT_TRUE(w.save().C_SetBattery1 && w.save().C_SetBattery2);
  w.tap("SwitchOff");
  EXPECT_TRUE(w.save().C_BlackLightOn);
  EXPECT_EQ(layer("BlackLight"), 0);
  back(3);

  // Row 18 Calendar: the scissors cut the tied calendar's string at the east wall.
  turn("LeftButton", 2);
  open("CalendarZoom");
  ASSERT_TRUE(showing("CameraCalendar"));
  expectThumbSized({"Calendar"});
  select(2);
  w.tap("Calendar");
  w.seconds(4.5);
  EXPECT_TRUE(w.save().item_Calendar);
  back();

  // Row 19 SetCalendar: on the hook under the lamp; the black light rings three days.
  turn("RightButton", 2);
  open("LampWallZoom");
  open("SetCalendar");
  ASSERT_TRUE(showing("CameraLampCorner"));
  select(2);
  w.tap("SetCalendar");
  EXPECT_TRUE(w.save().C_SetCalendar);
  EXPECT_EQ(layer("BLCircle"), 0);
  back(2);

  // Row 20 NumberF and row 21 SetFlashDrive: the number box and the laptop on the desk.
  turn("RightButton");
  open("DeskZoom");
  open("NumberBoxBody");
  ASSERT_TRUE(showing("CameraNumberBox"));
  expectThumbSized({"NumberFDial1", "NumberFDial2", "NumberFDial3"});
  tapTimes("NumberFDial1", 7);
  tapTimes("NumberFDial2", 3);
  tapTimes("NumberFDial3", 9);
  EXPECT_TRUE(w.save().C_NumberF);
  w.tap("NumberBoxLid");
  expectThumbSized({"FlashDrive"});
  w.tap("FlashDrive");
  EXPECT_TRUE(w.save().item_FlashDrive);
  back();
  open("Laptop");
  ASSERT_TRUE(showing("CameraLaptop"));
  expectThumbSized({"Laptop"});
  select(2);
  w.tap("Laptop");
  EXPECT_TRUE(w.save().C_SetFlashDrive);
  EXPECT_TRUE(showing("FloorButton3"));
  w.seconds(3.5);
  EXPECT_EQ(layer("ElevatorView"), 0);
}

// Every row of the segment done, as the walk leaves it: a new scene shows the room as the player left it.
const std::initializer_list<const char*> kAfterRow21 = {
    "C_Trowel",    "C_Soil",        "C_BlueKey",     "C_BLock",       "C_Pencil",
    "item_Pencil", "C_Push",        "C_Scissors",    "C_Push4",       "Push4Hint",
    "C_Battery1",  "O2Hint",        "C_Rotation",    "C_Choushin",    "C_SetChoushin",
    "C_Order2",    "C_Battery2",    "C_SetBattery1", "C_SetBattery2", "C_BlackLightOn",
    "C_Calendar",  "C_SetCalendar", "C_NumberF",     "C_FlashDrive",  "C_SetFlashDrive"};

// The lamp corner's targets are where they are drawn: a tap on the drawn lamp base or on the drawn hook,
// at the point the screen shows it, does what a tap on that thing should; in the lamp's own close-up the
// battery case drawn on the base takes the tap, not the base.
TEST_F(Rows07Test, TheLampCornersTargetsTakeTapsWhereTheyAreDrawn) {
  start({"C_Trowel", "C_Soil", "C_BlueKey", "C_BLock", "C_Pencil", "C_Push", "C_Scissors", "C_Push4",
         "C_Battery1", "C_Rotation", "C_Choushin", "C_SetChoushin", "C_Order2", "C_Battery2"});
  open("2F");
  turn("LeftButton");
  open("LampWallZoom");
  ASSERT_TRUE(showing("CameraLampWall"));
  auto tapDrawn = [&](const char* camera, const char* drawn) {
    w.tapAt(onScreen(camera, named(drawn).position()));
    w.seconds(openSettle);
  };
  tapDrawn("CameraLampWall", "LampBase");
  EXPECT_TRUE(showing("CameraLampCorner")) << "the drawn base opens the lamp corner";
  back();
  tapDrawn("CameraLampWall", "CalendarHook");
  EXPECT_TRUE(showing("CameraLampCorner")) << "the drawn hook opens the lamp corner";
  // Every target the lamp corner shows lies clear of the buttons and the bar: the base, drawn at the
  // bottom under them, takes no tap there.
  const Camera& corner = *named("CameraLampCorner").getComponent<Camera>();
  int targets = 0;
  w->forEachObject([&](const GameObject& o) {
    const auto* collider = o.getComponent<Collider>();
    if (o.getComponent<TapTarget>() == nullptr || collider == nullptr || !collider->enabled() ||
        !o.activeInHierarchy() || !corner.draws(o.layer()))
      return;
    const auto p = corner.worldToScreenPoint(collider->worldCenter());
    if (!p || p->z < corner.nearClip || p->x < 0 || p->x > 1080 || p->y < 0 || p->y > 1920) return;
    if (w->eventSystem().worldObjectAt({p->x, p->y}) != &o) return;  // behind something nearer
    ++targets;
    EXPECT_EQ(w->eventSystem().uiTargetAt({p->x, p->y}), nullptr)
        << o.name() << " under a control at " << p->x << ", " << p->y;
  });
  EXPECT_GE(targets, 2) << "the lamp's head and the hook";
  w.tap("LampHead");
  w.seconds(openSettle);
  const GameObject& deep = *named("SetCalendar").find("Camera");
  ASSERT_TRUE(deep.activeInHierarchy());
  const auto p = deep.getComponent<Camera>()->worldToScreenPoint(named("BatteryCaseLid").position());
  ASSERT_TRUE(p.has_value());
  const GameObject* hit = w->eventSystem().worldObjectAt({p->x, p->y});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name(), "BatteryCase");
}

TEST_F(Rows07Test, ARestartShowsTheRoomAsThePlayerLeftIt) {
  start(kAfterRow21);
  struct Shown {
    const char* name;
    int layer;
  };
  const Shown layers[] = {
      {"Trowel", 2},     {"SoilHole", 0},      {"BlueKey", 2},
      {"LockKey", 0},    {"Pencil", 2},        {"Scissors", 2},
      {"Battery1", 2},   {"ClockLongHand", 2}, {"Choushin", 2},
      {"Calendar", 2},   {"SetBattery1", 0},   {"SetBattery2", 0},
      {"BlackLight", 0}, {"BLCircle", 0},      {"PlacedCalendarPage", 0},
      {"FlashDrive", 2}, {"SetFlashDrive", 0}, {"ElevatorView", 0},
  };
  for (const Shown& s : layers) EXPECT_EQ(layer(s.name), s.layer) << s.name;
  EXPECT_FALSE(showing("O2Clock"));
  EXPECT_TRUE(showing("O2Clock1"));
  EXPECT_FALSE(showing("SwitchOff"));
  EXPECT_TRUE(showing("SwitchOn"));
  EXPECT_TRUE(showing("FloorButton3"));
  EXPECT_NEAR(named("Lock").localEulerAngles().y, 90.0f, 0.5f);
  EXPECT_FALSE(named("BLock").getComponent<BoxCollider>()->enabled());
  // The big clock's dials stand at the hours the poster shows, and no longer turn.
  for (const char* colour : {"Red", "Green", "Blue"}) {
    SCOPED_TRACE(colour);
    const std::string dial = std::string("ClockDial") + colour;
    EXPECT_EQ(hourSeen(named(dial + "Hand"), {0, 0, -1}, {0, 1, 0}),
              hourSeen(named(std::string("PosterClockDial") + colour + "Hand"), {0, 0, 1}, {0, 1, 0}));
    EXPECT_FALSE(named(dial).getComponent<BoxCollider>()->enabled());
  }
}

TEST_F(Rows07Test, AfterARestartTheHandStaysOnAndTheArrowsStillTurnIt) {
  start({"C_Trowel", "C_Soil", "C_BlueKey", "C_BLock", "C_Push", "C_Scissors", "C_Push4", "C_Battery1",
         "O2Hint", "C_Rotation", "C_Choushin", "C_SetChoushin"});
  EXPECT_EQ(layer("O2LongHand"), 0);
  EXPECT_EQ(layer("O2RightArrow"), 0);
  open("2F");
  turn("LeftButton");
  open("O2ClockZoom");
  for (const char* arrow :
       {"O2RightArrow", "O2RightArrow", "O2LeftArrow", "O2LeftArrow", "O2RightArrow", "O2LeftArrow"}) {
    w.tap(arrow);
    w.seconds(1.2);
  }
  EXPECT_TRUE(w.save().C_Order2);
}

// Hanging the calendar before the lamp is lit works too: the hung calendar then looks at the lamp, and
// switching it on with both batteries in shows the rings at once.
TEST_F(Rows07Test, TheCalendarCanHangBeforeTheLampIsLit) {
  start({"C_Trowel", "C_Soil", "C_BlueKey", "C_BLock", "C_Push", "C_Scissors", "C_Push4", "C_Battery1",
         "O2Hint", "C_Rotation", "C_Choushin", "C_SetChoushin", "C_Order2", "C_Battery2", "item_Battery1",
         "item_Battery2", "C_Calendar", "item_Calendar"});
  open("2F");
  turn("LeftButton");
  open("LampWallZoom");
  open("SetCalendar");
  select(2);
  w.tap("SetCalendar");
  ASSERT_TRUE(w.save().C_SetCalendar);
  EXPECT_EQ(layer("BLCircle"), 2);
  open("SetCalendar");
  ASSERT_TRUE(named("SetCalendar").find("Camera")->activeSelf());
  for (int battery = 0; battery < 2; ++battery) {
    select(3);
    w.tap("BatteryCase");
  }
  w.tap("SwitchOff");
  EXPECT_TRUE(w.save().C_BlackLightOn);
  EXPECT_EQ(layer("BlackLight"), 0);
  EXPECT_EQ(layer("BLCircle"), 0);
}

// The clock's arrows come only with its long hand: turning an empty clock would open it on the battery
// and leave the hand with nowhere to go.
TEST_F(Rows07Test, TheEmptyClocksArrowsWaitForTheHand) {
  start({"O2Hint"});
  EXPECT_EQ(layer("O2RightArrow"), 2);
  EXPECT_EQ(layer("O2LeftArrow"), 2);
  open("2F");
  turn("LeftButton");
  open("O2ClockZoom");
  ASSERT_TRUE(showing("CameraO2Clock"));
  EXPECT_FALSE(w->eventSystem().tapPointFor(named("O2RightArrow")).has_value());
}

// From the close-up above a box, a tap anywhere on the box opens the box's own close-up: its buttons
// and dials only work there.
TEST_F(Rows07Test, FromAfarATapOnABoxOpensItAndWorksNothingInIt) {
  start({"C_Trowel", "C_Soil", "C_BlueKey", "C_BLock", "C_Push", "C_Scissors", "C_Push4", "C_Battery1"});
  open("2F");
  open("BenchZoom");
  const Vec3 buttonAt = named("PushButton2").localPosition();
  const auto point = w->eventSystem().tapPointFor(named("PushButton2"));
  ASSERT_TRUE(point.has_value());
  w.tapAt(*point);
  w.seconds(0.5);
  EXPECT_TRUE(showing("CameraPushBox"));
  EXPECT_EQ(named("PushButton2").localPosition(), buttonAt);
  back(2);
  open("DeskZoom");
  const auto dial = w->eventSystem().tapPointFor(named("NumberFDial2"));
  ASSERT_TRUE(dial.has_value());
  w.tapAt(*dial);
  w.seconds(0.5);
  EXPECT_TRUE(showing("CameraNumberBox"));
  EXPECT_EQ(named("NumberFDial2Digit").getComponent<TextMesh>()->text(), "0");
}

// The clues as a player reads them agree with the answers the locks hold.
TEST_F(Rows07Test, EachClueSaysWhatItsLockWants) {
  start();
  // The note: the push box opens for the primes among its numbered buttons.
  EXPECT_NE(named("PrimeNoteLine2").getComponent<TextMesh>()->text().find("PRIMES"), std::string::npos);
  const auto& push = *named("PushBox").getComponent<BoxFormPPanel>();
  ASSERT_EQ(push.correctAnswer.size(), push.pushButtons.size());
  for (std::size_t i = 0; i < push.pushButtons.size(); ++i) {
    const GameObject& button = push.pushButtons[i]->gameObject();
    const int number = std::stoi(named(button.name() + "Label").getComponent<TextMesh>()->text());
    EXPECT_EQ(push.correctAnswer[i], isPrime(number)) << button.name();
  }

  // The unfolded paper: its filled circles are the buttons to press, laid out as on the lid (the drawing
  // hangs on the north wall; the lid is seen from the front, its far row at the top).
  const auto& push4 = *named("Push4Box").getComponent<BoxFormPPanel4>();
  ASSERT_EQ(push4.pushButtons.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    const GameObject& cell = named("P4HintButton" + std::to_string(i));
    const bool filled = cell.getComponent<MeshRenderer>()->materials[0]->color.r < 0.5f;
    EXPECT_EQ(push4.correctAnswer[i], filled) << i;
    for (std::size_t j = 0; j < 6; ++j) {
      const Vec3 ci = cell.position(), cj = named("P4HintButton" + std::to_string(j)).position();
      const Vec3 bi = push4.pushButtons[i]->gameObject().position(),
                 bj = push4.pushButtons[j]->gameObject().position();
      EXPECT_EQ(sign(ci.x - cj.x), sign(bi.x - bj.x)) << i << " " << j;
      EXPECT_EQ(sign(ci.y - cj.y), sign(bi.z - bj.z)) << i << " " << j;
    }
  }

  // The black light's rings sit on the days the number box wants, numbered in their order.
  const auto& numbers = *named("NumberBox").getComponent<BoxFormNPanel1>();
  ASSERT_EQ(numbers.correctAnswer.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    const Vec3 ring = named("BLCircleRing" + std::to_string(k + 1)).position();
    int nearest = 0;
    float best = 1e9f;
    for (int day = 1; day <= 31; ++day) {
      GameObject* label = w->find("PlacedCalendarDay" + std::to_string(day));
      if (label == nullptr) continue;
      // The label's position is its baseline: its middle is a little higher.
      const float d = glm::distance(label->position() + Vec3{0, 0.015f, 0}, ring);
      if (d < best) best = d, nearest = day;
    }
    EXPECT_EQ(nearest, numbers.correctAnswer[k]) << "ring " << k + 1;
    EXPECT_EQ(named("BLCircleOrder" + std::to_string(k + 1)).getComponent<TextMesh>()->text(),
              std::to_string(k + 1));
  }

  // The poster's hours are the answer of the big clock, dial by dial in the panel's order.
  const auto& clock = *named("BigClock").getComponent<RotationPanel>();
  const char* colours[] = {"Red", "Green", "Blue"};
  ASSERT_EQ(clock.rotationDials.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(clock.rotationDials[i]->gameObject().name(), std::string("ClockDial") + colours[i]);
    EXPECT_EQ(hourSeen(named(std::string("PosterClockDial") + colours[i] + "Hand"), {0, 0, 1}, {0, 1, 0}),
              clock.correctAnswer[i]);
  }

  // Every clue's text faces the close-up that reads it, the right way round.
  const std::pair<const char*, const char*> labels[] = {
      {"PrimeNoteLine2", "CameraCalendar"},     {"TiedCalendarDay7", "CameraCalendar"},
      {"ClockPosterTitle", "CameraPoster"},     {"PlacedCalendarDay7", "CameraLampCorner"},
      {"BLCircleOrder1", "CameraLampCorner"},   {"PushButton2Label", "CameraPushBox"},
      {"NumberFDial1Digit", "CameraNumberBox"}, {"ElevatorViewFloor", "CameraLaptop"},
      {"O2ClockMark12", "CameraO2Clock"},       {"BigClockMark12", "CameraBigClock"},
      {"P4HintTitle", "CameraBench"},           {"LaptopIdle", "CameraLaptop"}};
  for (const auto& [label, viewer] : labels) {
    SCOPED_TRACE(label);
    const GameObject& text = named(label);
    const GameObject& camera = named(viewer);
    EXPECT_GT(glm::dot(-text.forward(), camera.position() - text.position()), 0.0f);
    EXPECT_GT(glm::dot(text.rotation() * Vec3{1, 0, 0}, camera.rotation() * Vec3{1, 0, 0}), 0.0f);
  }

  // The tablet's pointers turn the way the clock's hand turns: their positive turn (the tablet's first)
  // and the clock's right arrow (a negative turn about an axis into the wall) are both clockwise.
  const Vec3 toTabletViewer = named("CameraPush4Box").position() - named("TabletPointer0Spin").position();
  const Vec3 tabletAxis = named("TabletPointer0Spin").forward();
  EXPECT_GT(glm::dot(tabletAxis, toTabletViewer), 0.0f);
  const Vec3 toClockViewer = named("CameraO2Clock").position() - named("O2ClockHands").position();
  EXPECT_LT(glm::dot(named("O2ClockHands").forward(), toClockViewer), 0.0f);
}

}  // namespace
}  // namespace ff::test
