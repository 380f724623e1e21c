/*
 * Walks a room view camera between named stands and checks its position, heading, stand name,
 * click sounds and saved flags after each step. Tests set save flags and add tappable objects
 * first and then start the scene, because the starting stand depends on the ladder flags. A turn
 * button or floor label names the new stand at once, while the camera takes 0.15 s to arrive, so
 * tests let the turn settle before they check where it is. Ladder climbs move the camera
 * immediately, and close-ups switch the room camera off and their own on. One group of tests uses
 * a bare camera and controller for tables of cases, the other a full car with buttons, hub and
 * elevator.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/game/RegisterBehaviours.h"
#include "exploration/CameraController.h"
#include "exploration/Elevator.h"
#include "exploration/ZoomCameraObj.h"
#include "shell/AwakeScript.h"
#include "shell/SoundKeys.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

constexpr float kNear = 1e-3f;

void expectNear(Vec3 actual, Vec3 expected, float tolerance = kNear) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Just the camera and its controller, for tables of cases that each need a fresh start.
struct BareRoomView {
  test::TestWorld w;
  GameObject* camera = nullptr;
  CameraController* view = nullptr;
  BareRoomView() {
    w->device().setScreenSize(1000, 1000);
    camera = &w->createObject("MainCamera");
    camera->setLocalPosition({0, 2, -2.5f});
    view = &w->createObject("RoomView").addComponent<CameraController>();
    view->mainCamera = &camera->addComponent<Camera>();
    view->mc = camera;
  }
  // Kept apart from the constructor so that a case can set its save flags and add its label before
  // the controller starts and picks its stand.
  void startScene() {
    w->activateNewObjects();
    w.frames(1);
  }
};

// The car with the room view camera at "centerN", the turn and back buttons, the hub and the room
// view controller. Tests set flags, add the objects they tap, then start the scene.
class RoomViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A function-local static is initialised once, so the registration runs in the first SetUp and
    // is skipped in later ones.
    static const bool registered = [] {
      registerGameBehaviours(registry());
      return true;
    }();
    (void)registered;
    w->device().setScreenSize(1000, 1000);

    car = &w->createObject("Car");
    mainCamera = &w->createObject("MainCamera", car);
    mainCamera->setLocalPosition({0, 2, -2.5f});
    mainCamera->addComponent<Camera>();

    GameObject& canvasObject = w->createObject("Canvas");
    canvasObject.addComponent<Canvas>();
    left = button(canvasObject, "LeftButton", {0, 0});
    right = button(canvasObject, "RightButton", {800, 0});
    back = button(canvasObject, "BackButton", {0, 800});
    overlay = &w->createObject("OverlayCanvas");
    overlay->setActive(false);
    arrow = &w->createObject("PHintArrow");
    w->createObject("ArrowTip", arrow);

    GameObject& elevatorObject = w->createObject("ElevatorLogic");
    elevatorObject.setActive(false);  // the car's own start is not under test here
    elevator = &elevatorObject.addComponent<Elevator>();
    // The last two entries are the closed places of the floor 5 doors: the climbing test expects
    // the left door at x -0.5 and the right one at x 0.5.
    elevator->doorPosition = {Vec3{-1, 0, 0}, Vec3{1, 0, 0}, Vec3{-0.5f, 0, 0}, Vec3{0.5f, 0, 0}};
    elevator->doorL5F = &w->createObject("doorL5F");
    elevator->doorR5F = &w->createObject("doorR5F");
    elevator->elvSpace = &w->createObject("ElvSpace");
    // The shaft starts hidden so that the climb to floor 5 can be seen to put it on layer 0.
    elevator->elvSpace->setLayer(kHiddenLayer);

    GameObject& hubObject = w->createObject("Hub");
    hub = &hubObject.addComponent<AwakeScript>();
    hub->maincamera = mainCamera;
    hub->leftButton = left;
    hub->rightButton = right;
    hub->backButton = back;
    hub->canvas = overlay;
    hub->pHintArrow = arrow;
    hub->elevator = elevator;

    GameObject& rig = w->createObject("RoomView");
    view = &rig.addComponent<CameraController>();
    view->mainCamera = mainCamera->getComponent<Camera>();
    view->mc = mainCamera;
    // The hub and the controller are linked by hand here, and this has to be in place before
    // startScene.
    hub->cc = view;
    view->holeCamera = closeUp("Hole");
    view->camera5FDoor = closeUp("5FDoor");
    view->camera5FElevator = closeUp("5FElevator");
  }

  Button* button(GameObject& canvasObject, const std::string& name, Vec2 lowerLeft) {
    GameObject& e = w->createObject(name, &canvasObject);
    auto& rect = e.addComponent<RectTransform>();
    // With anchors and pivot all at the lower left, anchoredPosition is the button's own lower
    // left corner. The right button thus spans x 800 to 1000, and the middle stays free for taps
    // on objects in the scene.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = lowerLeft;
    rect.sizeDelta = {200, 200};
    e.addComponent<Image>();
    return &e.addComponent<Button>();
  }
  // A close-up camera far from the car and the zoom component that opens it.
  ZoomCameraObj* closeUp(const std::string& name, GameObject* holder = nullptr) {
    GameObject& camera = w->createObject(name + "Camera");
    camera.setLocalPosition({0, -500, 0});
    camera.addComponent<Camera>();
    // Without a holder the zoom gets an object of its own. The back window test passes one in,
    // because there the zoom must sit on the tapped object or on its child.
    if (holder == nullptr) holder = &w->createObject(name + "Zoom");
    auto& zoom = holder->addComponent<ZoomCameraObj>();
    zoom.subcamera = &camera;
    return &zoom;
  }
  bool isOpen(const ZoomCameraObj* zoom) const { return zoom->subcamera->activeInHierarchy(); }

  // A tap target in the car's doorway, seen from "centerN" and from "roomS".
  GameObject& doorwayLabel(const std::string& name) { return box(name, car, {0, 2, 4}); }
  // A tap target that rides in front of the camera, whichever way it looks.
  GameObject& inView(const std::string& name) { return box(name, mainCamera, {0, 0, 3}); }
  GameObject& box(const std::string& name, GameObject* parent, Vec3 at) {
    GameObject& o = w->createObject(name, parent);
    o.setLocalPosition(at);
    o.addComponent<BoxCollider>().size = {1, 1, 0.2f};
    return o;
  }

  void startScene() {
    w->activateNewObjects();
    w.frames(1);
  }
  // Long enough for every 0.15 s turn to end.
  void settle() { w.seconds(0.3); }
  Vec3 cameraPosition() const { return mainCamera->localPosition(); }
  float cameraYaw() const { return mainCamera->localEulerAngles().y; }
  bool savedFlag(const std::string& name) {
    // Reads the written save file rather than the flags in memory, so it shows that a change was
    // really saved. A missing file or name throws and fails the test.
    return nlohmann::json::parse(w.files.files().at("/data/SaveData")).at(name).get<bool>();
  }

  test::TestWorld w;
  GameObject* car = nullptr;
  GameObject* mainCamera = nullptr;
  Button* left = nullptr;
  Button* right = nullptr;
  Button* back = nullptr;
  GameObject* overlay = nullptr;
  GameObject* arrow = nullptr;
  Elevator* elevator = nullptr;
  AwakeScript* hub = nullptr;
  CameraController* view = nullptr;
};

TEST(RoomViewStartTest, StartTakesTheStandOfTheLevelTheSaveIsOn) {
  struct Case {
    bool floor5to4, floor4to5;
    Vec3 position;
    const char* stand;
  };
  // The ladder levels lie 15 units below and above the car's floor: 2 - 15 = -13 with floor5to4
  // set, and 2 + 15 = 17 with floor4to5. Both begin in the room at z 5.5 instead of in the car.
  for (const Case& c :
       {Case{false, false, {0, 2, -2.5f}, "centerN"}, Case{true, false, {0, -13, 5.5f}, "roomN"},
        Case{false, true, {0, 17, 5.5f}, "roomN"}}) {
    SCOPED_TRACE(c.stand);
    BareRoomView room;
    room.w.save().floor5to4 = c.floor5to4;
    room.w.save().floor4to5 = c.floor4to5;
    room.view->pos5to4 = {};  // whatever the scene held, the constants win
    room.startScene();
    EXPECT_EQ(room.view->standName, c.stand);
    expectNear(room.camera->localPosition(), c.position);
    // The next three checks sample the tables that start fills in: the south room stand of the
    // lower level, the nearer south stand used on floor 2, and the heading for west.
    expectNear(room.view->pos5to4[2], {0, -13, 12.32f});
    expectNear(room.view->pos[8], {0, 2, 11});
    expectNear(room.view->rot[3], {0, 270, 0});
  }
}

TEST_F(RoomViewTest, FourLeftTurnsGoRoundTheCarOneQuarterAtATime) {
  startScene();
  const struct {
    const char* stand;
    Vec3 position;
    float yaw;
  } steps[] = {{"centerW", {2.5f, 2, 0}, 270},
               {"centerS", {0, 2, 2.5f}, 180},
               {"centerE", {-2.5f, 2, 0}, 90},
               {"centerN", {0, 2, -2.5f}, 0}};
  for (const auto& step : steps) {
    w.press("LeftButton");
    EXPECT_EQ(view->standName, step.stand) << "named before the turn ends";
    settle();
    expectNear(cameraPosition(), step.position);
    // Adding 360 before the remainder brings both forms of a heading to one value: -90 becomes
    // 270, and 270 becomes 630 and then 270 again.
    EXPECT_NEAR(std::fmod(cameraYaw() + 360.0f, 360.0f), step.yaw, 0.01f);
  }
  EXPECT_EQ(w.sounds().count(sound::PButton), 4u);
  EXPECT_FLOAT_EQ(w.sounds().last(sound::PButton)->pitch, 1.3f);
}

TEST_F(RoomViewTest, RightTurnsGoTheOtherWayAndTurnTheShortWayOverNorth) {
  startScene();
  const char* expected[] = {"centerE", "centerS", "centerW"};
  for (const char* stand : expected) {
    w.press("RightButton");
    settle();
    EXPECT_EQ(view->standName, stand);
  }
  // From W (270°) to N (0°): the camera passes 300°-ish, never back through 180°.
  w.press("RightButton");
  w.frames(1);
  const float midway = cameraYaw();
  // One frame is enough to tell the two ways apart: the short way climbs from 270 towards 360,
  // while the long way would already be below 270.
  EXPECT_GT(midway, 270.0f);
  EXPECT_LT(midway, 360.0f);
  settle();
  EXPECT_EQ(view->standName, "centerN");
  expectNear(cameraPosition(), {0, 2, -2.5f});
}

TEST_F(RoomViewTest, ATurnStartedDuringAnotherEndsAtTheNewerStand) {
  startScene();
  w.press("LeftButton");  // to "centerW"
  w.frames(1);            // one frame into the 0.15 s
  const Vec3 partWay = cameraPosition();
  EXPECT_GT(partWay.x, 0.0f);
  EXPECT_LT(partWay.x, 2.5f);
  // The stand was renamed when the first turn began, so this press counts from "centerW" and picks
  // "centerS", although the camera has not reached "centerW" yet. If the first turn went on moving
  // the camera, the final position or heading would be off.
  w.press("LeftButton");  // to "centerS", from where the camera is now
  EXPECT_EQ(view->standName, "centerS");
  settle();
  expectNear(cameraPosition(), {0, 2, 2.5f});
  EXPECT_NEAR(cameraYaw(), 180.0f, 0.01f);
}

TEST_F(RoomViewTest, AStandTheTableDoesNotKnowClicksAndTurnsNowhere) {
  startScene();
  struct Case {
    bool ladderDown;
    const char* stand;
  };
  for (const Case& c : {Case{false, "lobby"}, Case{true, "centerN"}}) {
    SCOPED_TRACE(c.stand);
    // The flag is set after the start, so the stand stays "centerN" while the lookup now goes by
    // the ladder level. That gives a real stand name which the table in use doesn't hold.
    w.save().floor5to4 = c.ladderDown;  // on the ladder levels only the room stands exist
    view->standName = c.stand;
    const Vec3 before = cameraPosition();
    // Both cases share one scene, so earlier clicks are dropped to let the count of 1 below stand
    // for this press alone.
    w.sounds().clear();
    w.press("LeftButton");
    settle();
    EXPECT_EQ(w.sounds().count(sound::PButton), 1u);
    EXPECT_EQ(view->standName, c.stand);
    expectNear(cameraPosition(), before);
  }
}

// Walks into the room by the floor label, then turns left twice to "roomS".
struct RoomSCase {
  int floor;
  bool ladderDown;
  Vec3 roomS;
};
class RoomSStandTest : public RoomViewTest, public ::testing::WithParamInterface<RoomSCase> {};

TEST_P(RoomSStandTest, TheSouthRoomStandIsNearerTheMiddleOnlyOnFloor2) {
  const RoomSCase c = GetParam();
  w.save().floorNumber = c.floor;
  w.save().floor5to4 = c.ladderDown;
  doorwayLabel(std::to_string(c.floor) + "F");
  startScene();
  // With the ladder flag set the scene already starts at "roomN". In the other cases the camera
  // starts at "centerN" and has to walk in through the label first.
  if (!c.ladderDown) {
    w.tap(std::to_string(c.floor) + "F");
    settle();
    ASSERT_EQ(view->standName, "roomN");
  }
  w.press("LeftButton");
  settle();
  w.press("LeftButton");
  settle();
  EXPECT_EQ(view->standName, "roomS");
  expectNear(cameraPosition(), c.roomS);
  EXPECT_NEAR(cameraYaw(), 180.0f, 0.01f);
}

// Floor 2 stands at z 11 and floor 3 at z 12.32. The last case is also floor 2 but has the ladder
// flag set, and it gets 12.32 at height -13, so the ladder level's table wins over the floor 2
// exception.
INSTANTIATE_TEST_SUITE_P(Floors, RoomSStandTest,
                         ::testing::Values(RoomSCase{2, false, {0, 2, 11}},
                                           RoomSCase{3, false, {0, 2, 12.32f}},
                                           RoomSCase{2, true, {0, -13, 12.32f}}));

TEST_F(RoomViewTest, TheDoorwayLeadsFromCenterNIntoTheRoomAndFromRoomSBackToCenterS) {
  w.save().floorNumber = 3;
  // The label at z 4 serves both directions: "centerN" looks at it from z -2.5 towards +z, and
  // "roomS" from z 12.32 towards -z.
  doorwayLabel("3F");
  startScene();
  w.tap("3F");
  EXPECT_EQ(view->standName, "roomN");
  settle();
  expectNear(cameraPosition(), {0, 2, 5.5f});
  EXPECT_NEAR(cameraYaw(), 0.0f, 0.01f);

  w.press("RightButton");  // "roomE": the label is behind the camera now
  settle();
  w.press("RightButton");  // "roomS" faces the car
  settle();
  w.tap("3F");
  EXPECT_EQ(view->standName, "centerS");
  settle();
  expectNear(cameraPosition(), {0, 2, 2.5f});
  EXPECT_NEAR(cameraYaw(), 180.0f, 0.01f);
  // Two walks through the doorway and two turns give one click each.
  EXPECT_EQ(w.sounds().count(sound::PButton), 4u);
}

TEST_F(RoomViewTest, TheFloor1DoorwayHidesTheHintArrowInTheRoomAndShowsItInTheCar) {
  // The floor 1 label refuses to walk without this flag, and then the arrow would not change
  // either.
  w.save().C_SetKeyCard = true;
  doorwayLabel("1F");
  startScene();
  w.tap("1F");
  EXPECT_EQ(arrow->layer(), kHiddenLayer);
  // The child is checked as well, because hiding the arrow must reach the objects below it and not
  // just its root.
  EXPECT_EQ(arrow->find("ArrowTip")->layer(), kHiddenLayer);
  w.press("LeftButton");
  settle();
  w.press("LeftButton");
  settle();
  w.tap("1F");
  EXPECT_EQ(view->standName, "centerS");
  EXPECT_EQ(arrow->layer(), 0);
  EXPECT_EQ(arrow->find("ArrowTip")->layer(), 0);
}

TEST_F(RoomViewTest, ALabelTappedFromASideStandClicksAndMovesNothing) {
  w.save().C_SetKeyCard = true;
  GameObject& label = doorwayLabel("1F");
  startScene();
  w.tap("1F");
  settle();
  w.press("RightButton");  // "roomE"
  settle();
  label.setParent(mainCamera);  // where the side stand can reach it
  // Set after the new parent, so that it is measured from the camera: 3 units straight ahead,
  // whatever the heading.
  label.setLocalPosition({0, 0, 3});
  w.sounds().clear();
  const Vec3 before = cameraPosition();
  w.tap("1F");
  settle();
  EXPECT_EQ(w.sounds().count(sound::PButton), 1u);
  EXPECT_EQ(view->standName, "roomE");
  expectNear(cameraPosition(), before);
  EXPECT_EQ(arrow->layer(), kHiddenLayer) << "the arrow is left as it was";
}

TEST(RoomViewLabelTest, EachFloorLabelWalksOnlyOnItsFloorAndWithItsFlags) {
  struct Case {
    const char* label;
    int floor;
    bool setKeyCard, number, number3;
    bool walks;
  };
  // Besides the matching floor, "1F" needs the key card flag and "4F" needs both number flags, so
  // either one alone is refused. The other labels need just their floor.
  const Case cases[] = {
      {"1F", 1, false, false, false, false}, {"1F", 1, true, false, false, true},
      {"1F", 2, true, false, false, false},  {"2F", 2, false, false, false, true},
      {"2F", 3, false, false, false, false}, {"3F", 3, false, false, false, true},
      {"4F", 4, false, true, false, false},  {"4F", 4, false, false, true, false},
      {"4F", 4, false, true, true, true},    {"5F", 5, false, false, false, true},
      {"5F", 4, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " on floor " + std::to_string(c.floor));
    BareRoomView room;
    room.w.save().floorNumber = c.floor;
    room.w.save().C_SetKeyCard = c.setKeyCard;
    room.w.save().C_Number = c.number;
    room.w.save().C_Number3 = c.number3;
    GameObject& label = room.w->createObject(c.label);
    label.setLocalPosition({0, 2, 4});
    label.addComponent<BoxCollider>();
    room.startScene();
    room.w.tap(c.label);
    EXPECT_EQ(room.view->standName, c.walks ? "roomN" : "centerN");
    EXPECT_EQ(room.w.sounds().count(sound::PButton), c.walks ? 1u : 0u) << "a refused label is silent";
  }
}

TEST_F(RoomViewTest, The5FLabelSeenFromTheFloor5RoomOpensTheLandingDoorCloseUp) {
  w.save().floorNumber = 4;
  // This flag puts the camera in the floor 5 room while the floor number is still 4. The "5F"
  // label then opens a close-up instead of walking, and C_ElvDoor decides which of the two it is.
  w.save().floor4to5 = true;
  inView("5F");
  startScene();
  w.tap("5F");
  EXPECT_TRUE(isOpen(view->camera5FDoor));
  EXPECT_FALSE(isOpen(view->camera5FElevator));
  EXPECT_FALSE(mainCamera->activeSelf());
  EXPECT_EQ(view->standName, "roomN") << "no walk from the ladder level";

  view->camera5FDoor->subcamera->setActive(false);  // back to the room view
  mainCamera->setActive(true);
  w.save().C_ElvDoor = true;
  w.frames(1);
  w.tap("5F");
  EXPECT_TRUE(isOpen(view->camera5FElevator));
}

TEST_F(RoomViewTest, TheBackWindowOpensItsOwnCloseUpOnceTheRedLockIsOpenAndTheLockedOneBefore) {
  GameObject& window = inView("BackWindow");
  ZoomCameraObj* opened = closeUp("Opened", &window);
  // The second zoom sits on a child named "LC", so the window carries one close-up for each state
  // of the lock, and C_RedLock chooses between them.
  ZoomCameraObj* locked = closeUp("Locked", &w->createObject("LC", &window));
  startScene();
  w.tap("BackWindow");
  EXPECT_TRUE(isOpen(locked));
  EXPECT_FALSE(isOpen(opened));

  locked->subcamera->setActive(false);
  mainCamera->setActive(true);
  w.save().C_RedLock = true;
  w.frames(1);
  w.tap("BackWindow");
  EXPECT_TRUE(isOpen(opened));
}

TEST_F(RoomViewTest, TheLadderHoleClimbsBetweenFloors4And5AndOpensTheHoleCloseUp) {
  // Down in the floor-4 room from floor 5: climbing back up puts the camera on the car's floor.
  w.save().floorNumber = 5;
  w.save().floor5to4 = true;
  // Placed in front of the camera rather than in the room, so that it can still be tapped after
  // the turn to "roomW".
  inView("SetLadder4F");
  startScene();
  w.press("LeftButton");  // "roomW" on the -13 table, and the stand must survive the climb
  settle();
  expectNear(cameraPosition(), {2, -13, 8.91f});
  w.tap("SetLadder4F");
  EXPECT_FALSE(w.save().floor5to4);
  EXPECT_FALSE(savedFlag("floor5to4"));
  // This is the place of "roomN" on the car's floor, although the stand is still named "roomW":
  // the climb sets the position and leaves name and heading alone.
  expectNear(cameraPosition(), {0, 2, 5.5f});
  EXPECT_EQ(view->standName, "roomW");
  EXPECT_NEAR(cameraYaw(), 270.0f, 0.01f) << "the rotation is not touched";
  EXPECT_TRUE(isOpen(view->holeCamera));
}

TEST_F(RoomViewTest, ClimbingUpFromFloor4ShowsTheShaftAndClosesTheFloor5DoorsUnlessOpened) {
  w.save().floorNumber = 4;
  // The doors start far from their closed places at x -0.5 and 0.5, so it shows whether the climb
  // moved them.
  elevator->doorL5F->setLocalPosition({-9, 0, 0});
  elevator->doorR5F->setLocalPosition({9, 0, 0});
  box("SetLadder4F", car, {0, 2, 1});
  startScene();
  w.tap("SetLadder4F");
  EXPECT_TRUE(w.save().floor4to5);
  EXPECT_TRUE(savedFlag("floor4to5"));
  expectNear(cameraPosition(), {0, 17, 5.5f});
  EXPECT_EQ(elevator->elvSpace->layer(), 0);
  expectNear(elevator->doorL5F->localPosition(), {-0.5f, 0, 0});
  expectNear(elevator->doorR5F->localPosition(), {0.5f, 0, 0});
  EXPECT_TRUE(isOpen(view->holeCamera));
  // The camera is now at height 17 in the room, but the stand keeps the name it had before the
  // climb.
  EXPECT_EQ(view->standName, "centerN");

  // Once the floor-5 door has been opened, climbing up again leaves it open.
  w.save().floor4to5 = false;
  w.save().C_ElvDoor = true;
  elevator->doorL5F->setLocalPosition({-9, 0, 0});
  view->holeCamera->subcamera->setActive(false);
  mainCamera->setActive(true);
  // The climb left the camera at height 17, so it is put back by hand to where it can see the
  // ladder hole at z 1 again.
  mainCamera->setLocalPosition({0, 2, -2.5f});
  w.frames(1);
  w.tap("SetLadder4F");
  EXPECT_TRUE(w.save().floor4to5);
  expectNear(elevator->doorL5F->localPosition(), {-9, 0, 0});
}

TEST_F(RoomViewTest, OnOtherFloorsTheLadderHoleOnlyOpensItsCloseUp) {
  w.save().floorNumber = 3;
  inView("SetLadder4F");
  startScene();
  w.tap("SetLadder4F");
  EXPECT_TRUE(isOpen(view->holeCamera));
  expectNear(cameraPosition(), {0, 2, -2.5f});
  EXPECT_FALSE(w.save().floor4to5);
  EXPECT_FALSE(w.save().floor5to4);
}

TEST_F(RoomViewTest, WhileTheOverlayIsUpNeitherTapsNorTurnsMoveTheCamera) {
  w.save().floorNumber = 2;
  doorwayLabel("2F");
  startScene();
  // Raised after the start, once the view is already at its stand. Both the button and the label
  // must then be refused without a click.
  overlay->setActive(true);
  w.press("LeftButton");
  w.tap("2F");
  settle();
  EXPECT_EQ(view->standName, "centerN");
  expectNear(cameraPosition(), {0, 2, -2.5f});
  EXPECT_EQ(w.sounds().count(sound::PButton), 0u);
}

TEST_F(RoomViewTest, AReleaseWhosePressBeganInACloseUpIsNoTapOnTheRoomView) {
  w.save().floorNumber = 2;
  doorwayLabel("2F");
  startScene();
  // Worked out while the room camera is still on, since the next line switches it off.
  const Vec2 point = *w->eventSystem().tapPointFor(*w->find("2F"));
  mainCamera->setActive(false);  // a close-up is showing when the finger goes down
  w->input().queuePointerDown(point);
  w.frames(1);
  mainCamera->setActive(true);  // the close-up hands back before the finger comes up
  w->input().queuePointerUp(point);
  w.frames(1);
  EXPECT_EQ(view->standName, "centerN");
  // A whole tap at the same label does walk, so the refusal above came from where the press began
  // and not from the floor or the label.
  w.tap("2F");
  EXPECT_EQ(view->standName, "roomN");
}

TEST_F(RoomViewTest, ATapOnNothingOrOnAnUnknownObjectDoesNothing) {
  inView("Wallpaper");
  startScene();
  w.tap("Wallpaper");
  // At x 500 this point is clear of the back button, which covers x 0 to 200 along the top edge,
  // so the tap meets neither a button nor the wallpaper.
  w.tapAt({500, 999});  // nothing there
  EXPECT_EQ(view->hitObject, nullptr);
  EXPECT_EQ(view->standName, "centerN");
  EXPECT_TRUE(w.sounds().sounds().empty());
}

}  // namespace
}  // namespace ff
