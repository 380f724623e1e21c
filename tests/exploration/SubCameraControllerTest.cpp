/*
 * Drives a first-level close-up with simulated taps, button presses and clock steps, and checks
 * what each tap does to the save record, the layers, the sounds, the selected slot and the Back
 * button. The fixture builds the scene in SetUp; a test adds its props and starting flags, then
 * calls open(), which activates the objects, zooms in and empties the sound log. Timed tests tap
 * through the fixture's tap(), which stamps the clock, and then step with at(), whose seconds
 * count from that stamp. Two parameterized suites run rows of like behaviour: items used on an
 * object, and the locker doors. The closing test loads a small scene from JSON text without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/game/RegisterBehaviours.h"
#include "exploration/CameraController.h"
#include "exploration/Elevator.h"
#include "exploration/SubCamera2.h"
#include "exploration/SubCameraController.h"
#include "exploration/SwitchObject.h"
#include "exploration/ZoomCameraObj.h"
#include "inventory/ItemListCameraController.h"
#include "platform/TextMesh.h"
#include "puzzles/Push25Button.h"
#include "puzzles/Push25Panel.h"
#include "shell/AwakeScript.h"
#include "shell/Fade.h"
#include "shell/SoundKeys.h"
#include "support/TestWorld.h"

namespace ff {
namespace {

// The tests tell a taken or removed prop from a visible one by its layer, so a prop that has been
// picked up can still be found by name afterwards.
constexpr int kShown = 0;
constexpr int kTapOnly = 8;  // tappable, drawn by nothing the player sees until it is shown

// Compares axis by axis, so each coordinate may be off by the tolerance on its own. A failure is
// reported at these lines, not at the caller's; the printed values have to tell which check it
// was.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One first-level close-up far from the car, opened from the room view through its zoom component,
// with the hub, the inventory bar and its slot buttons, the elevator's parts and the fade. Tests add
// the props they tap (in front of the close-up camera), set flags, then open the close-up.
class CloseUpTest : public ::testing::Test {
 protected:
  // The close-up camera and the props are both placed from this point, so moving it moves the
  // whole view together and leaves their distance unchanged.
  static constexpr Vec3 kCloseUpAt{100, 0, 0};

  void SetUp() override {
    // The initializer of a function-local static runs once per process, so the behaviours are
    // registered on the first SetUp and not again for each test of the fixture. The cast to void
    // only keeps the compiler from warning about an unused variable.
    static const bool registered = [] {
      registerGameBehaviours(registry());
      return true;
    }();
    (void)registered;
    // The button rectangles below are laid out for this size. They keep to the left and right
    // edges and to the strip from y = 900 up, which leaves the middle of the view free for taps on
    // props.
    w->device().setScreenSize(1000, 1000);

    car = &w->createObject("Car");
    mainCamera = &w->createObject("MainCamera", car);
    mainCamera->setLocalPosition({0, 2, -2.5f});
    mainCamera->addComponent<Camera>();

    GameObject& ui = w->createObject("Canvas");
    ui.addComponent<Canvas>();
    left = button(ui, "LeftButton", {0, 0});
    right = button(ui, "RightButton", {800, 0});
    back = button(ui, "BackButton", {0, 800});
    // The names must match the ones select() builds. Slots are 100 apart and 90 wide, so
    // neighbours do not overlap: slot 3 starts at x = 250 + 300 = 550 and ends at 640.
    for (int k = 0; k < ItemListCameraController::kSlotCount; ++k)
      button(ui, "ItemListBtn (" + std::to_string(k) + ")", {250.0f + 100.0f * static_cast<float>(k), 900},
             {90, 90});
    overlay = &w->createObject("OverlayCanvas");
    overlay->setActive(false);

    GameObject& fadeObject = w->createObject("DontDestroyCanvas");
    fadeObject.addComponent<Canvas>().sortOrder = 10;
    fade = &fadeObject.addComponent<Fade>();
    fade->fadePanelCanvas = &fadeObject.addComponent<CanvasGroup>();
    // Starts fully clear. The microwave test reads this alpha to follow the fade to 1 and back to
    // 0.
    fade->fadePanelCanvas->alpha = 0.0f;

    GameObject& elevatorObject = w->createObject("ElevatorLogic");
    elevatorObject.setActive(false);  // the car's own start is not under test here
    elevator = &elevatorObject.addComponent<Elevator>();
    // The first pair holds the open places of the left and right door, the second pair the shut
    // ones. The floor 5 doors start from entries 2 and 3 below, and an opened left door moves from
    // x = -0.5 to x = -1.
    elevator->doorPosition = {Vec3{-1, 0, 0}, Vec3{1, 0, 0}, Vec3{-0.5f, 0, 0}, Vec3{0.5f, 0, 0}};
    elevator->doorL5F = &w->createObject("doorL5F");
    elevator->doorR5F = &w->createObject("doorR5F");
    elevator->doorL5F->setLocalPosition(elevator->doorPosition[2]);
    elevator->doorR5F->setLocalPosition(elevator->doorPosition[3]);
    elevator->elvSpace = &w->createObject("ElvSpace");

    GameObject& hubObject = w->createObject("Hub");
    hub = &hubObject.addComponent<AwakeScript>();
    hub->maincamera = mainCamera;
    hub->leftButton = left;
    hub->rightButton = right;
    hub->backButton = back;
    hub->canvas = overlay;
    hub->elevator = elevator;
    hub->pHintArrow = &w->createObject("PHintArrow");
    hub->pHintArrow->setActive(false);
    hub->blackLock = hidden("BlackLock");
    hub->whiteLock = hidden("WhiteLock");
    hub->microwaveIce = hidden("MicrowaveIce");
    hub->microwaveWornKey = hidden("MicrowaveWornKey");
    hub->camera5FE = &w->createObject("Camera5FE");
    hub->camera5FE->setActive(false);

    GameObject& rig = w->createObject("RoomView");
    roomView = &rig.addComponent<CameraController>();
    // The room view gets the same object twice, once as its camera component and once as the game
    // object, and the hub holds that object too. The tests see which view is on screen by whether
    // it is active.
    roomView->mainCamera = mainCamera->getComponent<Camera>();
    roomView->mc = mainCamera;
    hub->cc = roomView;

    GameObject& bar = w->createObject("ItemList");
    inventory = &bar.addComponent<ItemListCameraController>();
    inventory->itemZoomCamera = &w->createObject("ItemZoomCamera");
    inventory->itemZoomCamera->setActive(false);
    inventory->Item_Towel = &w->createObject("Item_Towel", &bar);
    inventory->Item_Alcohol = &w->createObject("Item_Alcohol", &bar);
    inventory->SetLadder = hidden("SetLadderModel");
    inventory->SetLadder1 = hidden("SetLadderModel1");
    inventory->ELid = &w->createObject("ELidModel");
    inventory->GearLid = &w->createObject("GearLidModel");
    inventory->Cabinet = &w->createObject("CabinetModel");
    inventory->Gear5 = hidden("Gear5Model");
    GameObject& hole = w->createObject("HoleColliderModel");
    inventory->HoleCollider = &hole.addComponent<MeshCollider>();
    inventory->HoleCollider->mesh = Mesh::primitive(PrimitiveShape::Box);
    // Starts off so that the slider test can see the end of the show switch it on.
    inventory->HoleCollider->setEnabled(false);

    closeUpObject = &w->createObject("CloseUp");
    closeUpObject->setLocalPosition(kCloseUpAt);
    closeUpCamera = &closeUpObject->addComponent<Camera>();
    closeUp = &closeUpObject->addComponent<SubCameraController>();
    // The controller, its camera and the object it treats as its view are one and the same object
    // here, so closeUpObject being active means that the close-up is open.
    closeUp->subcamera = closeUpObject;
    closeUp->subcameraRay = closeUpCamera;
    GameObject& blockPanel = w->createObject("BlockPanel", closeUpObject);
    // The panel lies 1 unit in front of the camera and the props lie 3 units away, so once its
    // collider is on it catches taps before they reach a prop. It starts off, and the tool box
    // test checks when it goes on and off.
    blockPanel.setLocalPosition({0, 0, 1});
    blockPanel.setLocalScale({5, 5, 0.1f});
    blockCollider = &blockPanel.addComponent<MeshCollider>();
    blockCollider->mesh = Mesh::primitive(PrimitiveShape::Box);
    blockCollider->setEnabled(false);
    zoom = &w->createObject("CloseUpZoom").addComponent<ZoomCameraObj>();
    zoom->subcamera = closeUpObject;

    props = &w->createObject("Props");
    props->setLocalPosition(kCloseUpAt + Vec3{0, 0, 3});
  }

  // With both anchors and the pivot at {0, 0}, the anchored position is the button's lower-left
  // corner measured from that of the canvas, and sizeDelta is its plain size.
  Button* button(GameObject& ui, const std::string& name, Vec2 lowerLeft, Vec2 size = {200, 200}) {
    GameObject& e = w->createObject(name, &ui);
    auto& rect = e.addComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = lowerLeft;
    rect.sizeDelta = size;
    e.addComponent<Image>();
    return &e.addComponent<Button>();
  }
  // Makes an object that starts on the hidden layer, so a later check for layer 0 proves that a
  // tap revealed it.
  GameObject* hidden(const std::string& name) {
    GameObject& o = w->createObject(name);
    o.setLayer(kHiddenLayer);
    return &o;
  }
  // A tap target in the close-up, `offset` from the middle of its view.
  GameObject& prop(const std::string& name, Vec3 offset = {0, 0, 0}, GameObject* parent = nullptr) {
    // Without a parent of its own a prop hangs under `props`, 3 units in front of the camera. With
    // one, the offset counts from that parent, which the tests also create under `props` at no
    // offset.
    GameObject& o = w->createObject(name, parent ? parent : props);
    o.setLocalPosition(offset);
    // The box is 0.3 wide and high, so props at the same depth must stand more than 0.3 apart to
    // be tapped separately.
    o.addComponent<BoxCollider>().size = {0.3f, 0.3f, 0.1f};
    return o;
  }
  // A deeper close-up that belongs to this one, on a child path of `holder`.
  SubCamera2& deeper(GameObject& holder, const std::string& path) {
    GameObject* parent = &holder;
    std::string rest = path;
    // Creates one object per path part before the last slash and steps down into it. For
    // "door/Camera" it makes "door" under the holder and leaves "Camera" in `rest` for the camera
    // itself. A path without a slash skips the loop and puts the camera right under the holder.
    for (std::size_t slash; (slash = rest.find('/')) != std::string::npos; rest = rest.substr(slash + 1))
      parent = &w->createObject(rest.substr(0, slash), parent);
    GameObject& camera = w->createObject(rest, parent);
    camera.addComponent<Camera>();
    auto& level = camera.addComponent<SubCamera2>();
    // Links the deeper view to the close-up it was opened from; the tests call Back() on it and
    // then go on tapping props in the close-up.
    level.subcamera = closeUpObject;
    return level;
  }

  // Starts the scene and opens the close-up from the room view.
  void open() {
    // Objects must be active and have run a frame before the zoom. The log is cleared last, so
    // sounds made on the way in do not count and a test can expect exactly one sound after its
    // first effective tap.
    w->activateNewObjects();
    w.frames(1);
    zoom->Zoom();
    w.frames(1);
    w.sounds().clear();
  }
  // A slot is a place in the bar, not one particular item. Slot 0 serves the towel, the key card,
  // the cutter and others, depending on which item flag the test has set, so set the flag before
  // relying on the slot.
  void select(int slot) { w.press("ItemListBtn (" + std::to_string(slot) + ")"); }
  bool selected(int slot) const { return inventory->itemListBtn[static_cast<std::size_t>(slot)]; }
  // Taps and remembers the moment, for the timed steps that follow.
  void tap(const std::string& name) {
    // The stamp is taken after the tap returns, so time spent inside the tap does not count.
    // Calling w.tap() directly leaves the stamp alone, which lets a test tap in the middle of a
    // timed sequence without shifting its later at() steps.
    w.tap(name);
    tappedAt = w->time();
  }
  // Runs the clock to `seconds` after the last tap.
  void at(double seconds) {
    while (w->time() < tappedAt + seconds - 1e-9) w.frames(1);
  }
  bool savedFlag(const std::string& name) {
    // Reads the written save file, while w.save() is the record in memory. Checking both shows
    // that a change was stored and not merely set. A missing file or field throws and fails the
    // test, so this works for false flags only once the file has been written.
    return nlohmann::json::parse(w.files.files().at("/data/SaveData")).at(name).get<bool>();
  }
  std::size_t played(std::string_view key) { return w.sounds().count(key); }
  // The volume rate a sound was asked for, before the effects level of the record (3) scales it.
  float rateOf(std::string_view key) {
    // The sound must already be in the log, because the result of last() is used at once. When a
    // sound was played several times, this gives the rate of the latest one.
    return w.sounds().last(key)->startVolume / sound::kVolumeLevels[3].effects;
  }
  float yaw(const GameObject& o) const { return o.localEulerAngles().y; }

  // The objects belong to this world, and the pointers below only refer to them, so nothing here
  // deletes them.
  test::TestWorld w;
  GameObject* car = nullptr;
  GameObject* mainCamera = nullptr;
  Button* left = nullptr;
  Button* right = nullptr;
  Button* back = nullptr;
  GameObject* overlay = nullptr;
  Fade* fade = nullptr;
  Elevator* elevator = nullptr;
  AwakeScript* hub = nullptr;
  CameraController* roomView = nullptr;
  ItemListCameraController* inventory = nullptr;
  GameObject* closeUpObject = nullptr;
  Camera* closeUpCamera = nullptr;
  SubCameraController* closeUp = nullptr;
  MeshCollider* blockCollider = nullptr;
  ZoomCameraObj* zoom = nullptr;
  GameObject* props = nullptr;
  // at() runs whole frames until the clock reaches this stamp plus the given seconds, with 1e-9
  // taken off against rounding. It can stop up to a frame late and does nothing for a time already
  // passed, so the times in a test must rise. That is why the tests check a little before and a
  // little after a step, such as 3.95 and 4.05 around 4 seconds.
  double tappedAt = 0.0;
};

TEST_F(CloseUpTest, EachLooseItemIsPickedUpWithItsTwoFlagsWithoutTouchingTheSelection) {
  // The first name is the object that gets tapped, the second the stem of its two flags. They
  // differ only for the driver: tapping "PlusDriver" sets item_Driver and C_Driver.
  const std::pair<const char*, const char*> items[] = {
      {"PlusDriver", "Driver"},     {"BlueKey", "BlueKey"}, {"Mallet", "Mallet"},   {"Choushin", "Choushin"},
      {"Cutter", "Cutter"},         {"KeyCard", "KeyCard"}, {"WornKey", "WornKey"}, {"Ice", "Ice"},
      {"Binoculars", "Binoculars"}, {"Gear4", "Gear4"},     {"Gear5", "Gear5"},     {"Coin0", "Coin0"},
      {"Battery2", "Battery2"},
  };
  int i = 0;
  for (const auto& [name, stem] : items) {
    // Lays the items out five to a row, 0.6 apart, which is twice the width of a prop, so no tap
    // can hit a neighbour. WornKey has index 6 and lands in column 1 of row 1, at x = -0.6 and y =
    // -0.2.
    prop(name, {-1.2f + 0.6f * static_cast<float>(i % 5), -0.8f + 0.6f * static_cast<float>(i / 5), 0});
    ++i;
  }
  // The towel gives slot 0 something to select. Other tests use the same slot for items picked up
  // below, such as the cutter and the key card, so the selection surviving to the end is a real
  // check.
  w.save().item_Towel = true;
  open();
  select(0);
  for (const auto& [name, stem] : items) {
    SCOPED_TRACE(name);
    // The count keeps growing through the loop, so each item is compared with the count just
    // before its own tap.
    const std::size_t before = played(sound::GetItem);
    w.tap(name);
    EXPECT_EQ(played(sound::GetItem), before + 1);
    EXPECT_TRUE(*w.save().boolField(std::string("item_") + stem));
    EXPECT_TRUE(*w.save().boolField(std::string("C_") + stem));
    EXPECT_TRUE(savedFlag(std::string("item_") + stem));
    EXPECT_EQ(w->find(name)->layer(), kHiddenLayer);
  }
  EXPECT_TRUE(selected(0));
  EXPECT_FALSE(inventory->itemZoomCamera->activeSelf()) << "a pick-up does not open the item close-up";
}

TEST_F(CloseUpTest, TheBlackKeyWaitsForTheMicrowaveDoorAndGear1ForItsLid) {
  prop("BlackKey", {-0.5f, 0, 0});
  prop("Gear1", {0.5f, 0, 0});
  open();
  w.tap("BlackKey");
  w.tap("Gear1");
  EXPECT_FALSE(w.save().item_BlackKey);
  EXPECT_FALSE(w.save().item_Gear1);
  EXPECT_EQ(played(sound::GetItem), 0u);
  // The two conditions live in different places: the door in the hub's live state, the lid in the
  // save record. Both change while the close-up stays open, so the second pair of taps also shows
  // that they are read at the time of the tap.
  hub->microwaveDoorOpen = true;
  w.save().C_Lid1 = true;
  w.tap("BlackKey");
  w.tap("Gear1");
  EXPECT_TRUE(w.save().item_BlackKey && w.save().C_BlackKey);
  EXPECT_TRUE(w.save().item_Gear1 && w.save().C_Gear1);
}

TEST_F(CloseUpTest, TheSoapBottleWetsTheTowelOnceAndShowsTheAlcoholAtOnce) {
  GameObject& bottle = prop("SoapBottle");
  w.save().item_Towel = true;
  open();
  w.tap("SoapBottle");
  EXPECT_FALSE(w.save().C_Alcohol) << "the towel must be selected";
  select(0);
  w.tap("SoapBottle");
  EXPECT_TRUE(w.save().C_Alcohol);
  EXPECT_TRUE(w.save().item_Alcohol);
  EXPECT_TRUE(savedFlag("item_Alcohol"));
  EXPECT_TRUE(inventory->Item_Alcohol->activeSelf()) << "the bar is refreshed";
  EXPECT_TRUE(inventory->itemZoomCamera->activeSelf());
  // The towel is in slot 0 and the item view stands at position 0, so it shows the slot that was
  // used.
  expectNear(inventory->itemZoomCamera->localPosition(), inventory->zoomCameraPosition[0]);
  EXPECT_EQ(played(sound::GetItem), 1u);
  EXPECT_EQ(bottle.layer(), kShown);
  EXPECT_TRUE(w.save().item_Towel);
  EXPECT_TRUE(selected(0));

  // Puts the item view away so that the second tap is made in the plain close-up. The towel is
  // still selected, so a missing selection cannot be the reason why nothing happens.
  inventory->itemZoomCamera->setActive(false);
  w.tap("SoapBottle");
  EXPECT_EQ(played(sound::GetItem), 1u) << "a second tap does nothing";
}

TEST_F(CloseUpTest, ThePaintingIsOnlyPolishedUntilTheTowelIsWet) {
  GameObject& paint = prop("Paint0");
  w.save().item_Towel = true;
  open();
  select(0);
  w.tap("Paint0");
  EXPECT_EQ(played(sound::polishing1), 1u);
  EXPECT_EQ(paint.layer(), kShown);
  EXPECT_FALSE(w.save().C_Paint);
  EXPECT_TRUE(w.save().item_Towel);
  EXPECT_TRUE(selected(0));

  // Sets the flag directly instead of going through the soap bottle. The towel is still selected
  // from the first tap, so the alcohol is the only difference between polishing and taking the
  // painting off. The second tap uses up both items and ends the selection.
  w.save().item_Alcohol = true;
  w.tap("Paint0");
  EXPECT_EQ(played(sound::polishing1), 2u);
  EXPECT_EQ(paint.layer(), kHiddenLayer);
  EXPECT_TRUE(w.save().C_Paint);
  EXPECT_FALSE(w.save().item_Towel);
  EXPECT_FALSE(w.save().item_Alcohol);
  EXPECT_FALSE(selected(0));
  EXPECT_TRUE(savedFlag("C_Paint"));
  EXPECT_FALSE(inventory->Item_Towel->activeSelf());
}

// Rows that use the selected item (or a flag) on the tapped object and are done at once.
struct UseCase {
  const char* name;
  const char* given;  // flag set before the tap
  int slot;           // slot to select, or -1
  std::string_view sound;
  // The rate before the effects level is applied, as rateOf() returns it.
  float volume;
  const char* done;    // flag the row sets
  const char* usedUp;  // item flag the row clears, or nullptr when the item stays
  // A row either puts something in place, going from kTapOnly to kShown, or takes something away,
  // going from kShown to the hidden layer.
  int startLayer, endLayer;
};
// gtest finds this overload through the namespace of the type and prints the row's name in failure
// messages instead of a dump of its bytes.
void PrintTo(const UseCase& c, std::ostream* os) {
  *os << c.name;
}
class CloseUpUseTest : public CloseUpTest, public ::testing::WithParamInterface<UseCase> {};

// A row with a slot is tapped twice, first with the item carried but not selected and then with it
// selected. A row with slot -1 depends on a flag alone, so its single tap must act at once.
TEST_P(CloseUpUseTest, TheRowActsOnlyWithItsItemSelected) {
  const UseCase c = GetParam();
  GameObject& target = prop(c.name);
  target.setLayer(c.startLayer);
  *w.save().boolField(c.given) = true;
  open();
  if (c.slot >= 0) {
    w.tap(c.name);  // carried but not selected
    EXPECT_FALSE(*w.save().boolField(c.done));
    EXPECT_TRUE(w.sounds().sounds().empty()) << "a refused tap is silent";
    select(c.slot);
  }
  // Drops whatever the slot button may have logged, so that the tap below must account for exactly
  // one sound.
  w.sounds().clear();
  w.tap(c.name);
  EXPECT_TRUE(*w.save().boolField(c.done));
  EXPECT_TRUE(savedFlag(c.done));
  // This has to be an ASSERT: the next line reads the first entry, which would not exist if the
  // log were empty.
  ASSERT_EQ(w.sounds().sounds().size(), 1u);
  EXPECT_EQ(w.sounds().sounds()[0].key, c.sound);
  EXPECT_FLOAT_EQ(rateOf(c.sound), c.volume);
  if (c.usedUp != nullptr) {
    EXPECT_FALSE(*w.save().boolField(c.usedUp));
  } else {
    EXPECT_TRUE(*w.save().boolField(c.given)) << "the item stays carried";
  }
  // The selection ends even when the item stays carried, as in the Blockade row, where item_Bar
  // remains set but slot 4 is no longer selected.
  if (c.slot >= 0) {
    EXPECT_FALSE(selected(c.slot));
  }
  EXPECT_EQ(target.layer(), c.endLayer);
}

// The row's name becomes the end of the test's name, so names must be unique and made of letters,
// digits or underscores only. A row with nullptr for the used-up item expects its given flag to
// stay set.
INSTANTIATE_TEST_SUITE_P(
    Rows, CloseUpUseTest,
    ::testing::Values(
        UseCase{"O2Clock", "item_Choushin", 0, sound::OutOfAmmo, 1.0f, "C_SetChoushin", "item_Choushin",
                kTapOnly, kShown},
        UseCase{"Soil", "item_Trowel", 1, sound::mud, 1.0f, "C_Soil", "item_Trowel", kTapOnly, kShown},
        UseCase{"Blockade", "item_Bar", 4, sound::wood, 1.0f, "C_Blockade", nullptr, kShown, kHiddenLayer},
        UseCase{"Bolt1", "item_Driver", 0, sound::Light_bulb_unscrew_01Cut, 0.3f, "C_Bolt1", nullptr, kShown,
                kHiddenLayer},
        UseCase{"Lid1", "C_Bolt1", -1, sound::iron_box_O_Cut, 1.0f, "C_Lid1", nullptr, kShown, kHiddenLayer},
        UseCase{"Lid5", "C_Bolt5", -1, sound::iron_box_O_Cut, 1.0f, "C_Lid5", nullptr, kShown, kHiddenLayer}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CloseUpTest, TheBalloonBurstsWithThePencilAndDropsTheCoinBesideIt) {
  GameObject& shelf = w->createObject("Shelf", props);
  GameObject& balloon = prop("Balloon", {0, 0, 0}, &shelf);
  // The coin lies 0.5 behind the balloon on the same line of sight. The later tap on it therefore
  // also shows that a balloon on the hidden layer no longer catches taps.
  GameObject& coin = prop("Coin0", {0, 0, 0.5f}, &shelf);
  coin.setLayer(kHiddenLayer);
  w.save().item_Pencil1 = true;
  open();
  select(1);
  w.tap("Balloon");
  EXPECT_EQ(balloon.layer(), kHiddenLayer);
  EXPECT_EQ(coin.layer(), kShown);
  EXPECT_FLOAT_EQ(rateOf(sound::balloon_bursting1), 1.2f);
  EXPECT_TRUE(w.save().C_Balloon);
  EXPECT_FALSE(w.save().item_Pencil1);
  EXPECT_FALSE(selected(1));
  w.tap("Coin0");
  EXPECT_TRUE(w.save().item_Coin0);
}

TEST_F(CloseUpTest, TheKeyCardPowersTheCarAndTheBoard) {
  GameObject& wall = w->createObject("Wall", props);
  GameObject& reader = prop("CardReader", {0, 0, 0}, &wall);
  reader.setLayer(kTapOnly);
  GameObject& board = w->createObject("Push25", &wall);
  auto& panel = board.addComponent<Push25Panel>();
  Material off{{0.2f, 0.2f, 0.2f, 1}, ""};
  panel.off = &off;
  GameObject& face = w->createObject("Push25Button", &board);
  auto& renderer = face.addComponent<MeshRenderer>();
  // The button gets a material of its own, and after the tap its colour is compared with that of
  // `off`, which the panel applies once the board has power.
  renderer.materials.push_back(std::make_shared<Material>());
  auto& push = face.addComponent<Push25Button>();
  push.button = &renderer;
  push.panel = &panel;
  panel.push25Buttons.push_back(&push);
  GameObject& indicator = *hidden("FloorIndicator");
  GameObject& label = w->createObject("Label1F");
  // The two texts start on opposite layers and must swap: entry 0, the indicator, goes from hidden
  // to shown, and entry 1, the floor label, from shown to hidden.
  elevator->text = {&indicator.addComponent<TextMesh>(), &label.addComponent<TextMesh>()};
  elevator->buttonNumber = {&w->createObject("Button1F")};
  elevator->buttonNumber[0]->setActive(false);
  w.save().item_KeyCard = true;
  open();
  select(0);
  w.tap("CardReader");
  EXPECT_TRUE(hub->pHintArrow->activeSelf());
  EXPECT_FALSE(w.save().item_KeyCard);
  EXPECT_FALSE(selected(0));
  EXPECT_TRUE(w.save().C_SetKeyCard);
  EXPECT_TRUE(savedFlag("C_SetKeyCard"));
  EXPECT_EQ(played(sound::Pon), 1u);
  EXPECT_EQ(reader.layer(), kShown);
  EXPECT_EQ(indicator.layer(), kShown);
  EXPECT_EQ(label.layer(), kHiddenLayer);
  EXPECT_TRUE(elevator->buttonNumber[0]->activeSelf());
  EXPECT_EQ(renderer.material(0)->color, off.color) << "the board is powered";
  // The key's name speaks of closing, yet this is the sound expected when the doors open.
  EXPECT_EQ(played(sound::Elevator_doors_closing_03), 1u) << "the car doors open";
}

TEST_F(CloseUpTest, TheRedLockOpensStepByStepWhileTheBackButtonIsOff) {
  GameObject& rlock = prop("RLock");
  rlock.setLayer(kTapOnly);
  GameObject& lock = w->createObject("Lock", &rlock);
  w.save().item_RedKey = true;
  open();
  select(1);
  tap("RLock");
  EXPECT_EQ(rlock.layer(), kShown);
  EXPECT_EQ(lock.layer(), kShown);
  // With the collider off, the lock cannot be tapped a second time while its steps are running.
  EXPECT_FALSE(rlock.getComponent<BoxCollider>()->enabled());
  EXPECT_TRUE(w.save().C_RedLock);
  EXPECT_TRUE(savedFlag("C_RedLock"));
  EXPECT_FALSE(w.save().item_RedKey);
  EXPECT_FALSE(selected(1));
  EXPECT_EQ(played(sound::door_lock_03Cut), 1u);
  EXPECT_FALSE(back->interactable);

  // The checks stand on either side of each step. The lock turns from 0.4 s to 0.9 s, the door
  // sound comes between 1.04 and 1.14 s, and the lid disappears between 1.14 and 1.24 s. Back must
  // stay off until the last step, although the record was already saved at the tap.
  at(0.37);
  EXPECT_NEAR(yaw(lock), 0.0f, 0.01f);
  at(0.97);
  EXPECT_NEAR(yaw(lock), 90.0f, 0.01f) << "turned over 0.5 s from 0.4 s";
  at(1.04);
  EXPECT_EQ(played(sound::car_door_O1), 0u);
  at(1.14);
  EXPECT_EQ(played(sound::car_door_O1), 1u);
  EXPECT_EQ(inventory->ELid->layer(), kShown);
  EXPECT_FALSE(back->interactable);
  at(1.24);
  EXPECT_EQ(inventory->ELid->layer(), kHiddenLayer);
  EXPECT_TRUE(back->interactable);
}

TEST_F(CloseUpTest, TheCalendarIsCutOutFourSecondsAfterTheScissors) {
  GameObject& calendar = prop("Calendar");
  w.save().item_Scissors = true;
  open();
  select(2);
  tap("Calendar");
  EXPECT_FALSE(back->interactable);
  EXPECT_FALSE(calendar.getComponent<BoxCollider>()->enabled());
  EXPECT_EQ(played(sound::CuttingPaper), 1u);
  // Here C_Calendar is still unset shortly before the 4 second mark, unlike the red lock, whose
  // flag is saved at the tap. Back is switched off at the tap and must be on again once the
  // calendar is taken.
  at(3.95);
  EXPECT_EQ(calendar.layer(), kShown);
  EXPECT_FALSE(w.save().C_Calendar);
  at(4.05);
  EXPECT_EQ(calendar.layer(), kHiddenLayer);
  EXPECT_EQ(played(sound::GetItem), 1u);
  EXPECT_TRUE(w.save().C_Calendar);
  EXPECT_FALSE(w.save().item_Scissors);
  EXPECT_TRUE(w.save().item_Calendar);
  EXPECT_TRUE(savedFlag("item_Calendar"));
  EXPECT_FALSE(selected(2));
  EXPECT_TRUE(back->interactable);
}

TEST_F(CloseUpTest, TheCardboardBoxIsCutThenOpensInTwoDelayedSteps) {
  GameObject& box = prop("CBox");
  // The switch holds the shut box as A and the open one as B. Only A is active at first, so the
  // swap can be read from the two active states.
  auto& lid = box.addComponent<SwitchObject>();
  lid.subCamera = closeUpObject;
  lid.A = &w->createObject("CBoxClosed", &box);
  lid.B = &w->createObject("CBoxOpen", &box);
  lid.B->setActive(false);
  w.save().item_Cutter = true;
  open();
  select(0);
  tap("CBox");
  EXPECT_FALSE(back->interactable);
  EXPECT_EQ(played(sound::cutting_a_paper), 1u);
  EXPECT_FALSE(w.save().item_Cutter);
  EXPECT_TRUE(w.save().C_CBox);
  EXPECT_TRUE(savedFlag("C_CBox"));
  EXPECT_FALSE(selected(0));
  // The box counts as cut in the save file from the tap on, while the visible part follows later:
  // the sound between 1.25 and 1.35 s, and the swap from shut to open by 1.65 s, when Back works
  // again.
  at(1.25);
  EXPECT_EQ(played(sound::putting_a_box), 0u);
  at(1.35);
  EXPECT_EQ(played(sound::putting_a_box), 1u);
  EXPECT_FLOAT_EQ(rateOf(sound::putting_a_box), 0.6f);
  EXPECT_FALSE(lid.B->activeSelf());
  at(1.65);
  EXPECT_TRUE(lid.B->activeSelf());
  EXPECT_FALSE(lid.A->activeSelf());
  EXPECT_TRUE(back->interactable);
}

TEST_F(CloseUpTest, TheBookshelfLidFallsAwayAfterTheWornKey) {
  GameObject& lid = prop("BookshelfLid");
  w.save().item_WornKey = true;
  open();
  select(0);
  tap("BookshelfLid");
  EXPECT_EQ(played(sound::door_lock_01), 1u);
  EXPECT_TRUE(w.save().C_BookshelfLid);
  EXPECT_FALSE(w.save().item_WornKey);
  EXPECT_FALSE(back->interactable);
  // The lid goes between 0.75 and 0.85 s, and its sound, the hidden layer and the Back button all
  // change within that gap.
  at(0.75);
  EXPECT_EQ(lid.layer(), kShown);
  at(0.85);
  EXPECT_EQ(played(sound::putting1), 1u);
  EXPECT_EQ(lid.layer(), kHiddenLayer);
  EXPECT_TRUE(back->interactable);
}

TEST_F(CloseUpTest, TheToolBoxTakesTheBlackKeyFirstThenTheWhiteOneThenOpens) {
  GameObject& toolBox = prop("ToolBoxLid");
  auto& lid = toolBox.addComponent<SwitchObject>();
  lid.subCamera = closeUpObject;
  lid.A = &w->createObject("ToolBoxClosed", &toolBox);
  lid.B = &w->createObject("ToolBoxOpen", &toolBox);
  lid.B->setActive(false);
  // With both keys carried, the black one is in slot 0 and the white one in slot 1. The test can
  // therefore show that one tap opens one lock and leaves the other key alone.
  w.save().item_BlackKey = true;
  w.save().item_WhiteKey = true;
  open();
  select(0);
  tap("ToolBoxLid");
  EXPECT_TRUE(w.save().C_BlackLock);
  EXPECT_FALSE(w.save().C_WhiteLock) << "one lock per tap";
  EXPECT_TRUE(w.save().item_WhiteKey);
  EXPECT_EQ(hub->blackLock->layer(), kShown);
  EXPECT_EQ(hub->whiteLock->layer(), kHiddenLayer);
  EXPECT_FALSE(selected(0));
  EXPECT_FALSE(back->interactable);
  EXPECT_TRUE(blockCollider->enabled());

  // Selects the white key while the black lock is still turning. The panel in front catches the
  // tap, so the key is neither used nor deselected, and the tap after the animation uses it
  // without selecting it again.
  select(1);
  w.tap("ToolBoxLid");  // the block panel takes it
  EXPECT_FALSE(w.save().C_WhiteLock);
  // Still counts from the first tap on the lid, because the blocked one went through w.tap() and
  // left the stamp alone.
  at(0.85);
  EXPECT_GT(yaw(*hub->blackLock), 1.0f);
  EXPECT_FALSE(back->interactable);
  at(1.0);
  EXPECT_NEAR(yaw(*hub->blackLock), 90.0f, 0.01f);
  EXPECT_TRUE(back->interactable);
  EXPECT_FALSE(blockCollider->enabled());

  tap("ToolBoxLid");
  EXPECT_TRUE(w.save().C_WhiteLock);
  EXPECT_FALSE(w.save().item_WhiteKey);
  EXPECT_FALSE(selected(1));
  EXPECT_EQ(hub->whiteLock->layer(), kShown);
  // The second lock gets the same second to finish, now counted from its own tap. The tap that
  // follows has nothing selected and no lock left, so it reaches the lid's switch.
  at(1.0);
  w.tap("ToolBoxLid");
  EXPECT_TRUE(lid.B->activeSelf()) << "both locks off: the lid opens";
  EXPECT_EQ(played(sound::OpenBox), 1u);
}

TEST_F(CloseUpTest, TheMicrowaveDoorOpensOnceAndTheMicrowaveRunsStepByStep) {
  GameObject& oven = w->createObject("Oven", props);
  GameObject& door = prop("MicrowaveDoor", {-0.5f, 0, 0}, &oven);
  prop("Microwave", {0.5f, 0, 0}, &oven);
  w.save().item_Ice = true;
  open();
  select(0);
  // The ice is carried and selected here, so the shut door is what makes this tap fail.
  w.tap("Microwave");
  EXPECT_FALSE(w.save().C_Microwave) << "the door is shut";

  tap("MicrowaveDoor");
  EXPECT_TRUE(hub->microwaveDoorOpen);
  EXPECT_EQ(played(sound::MicrowaveOpen), 1u);
  at(0.13);
  EXPECT_NEAR(yaw(door), 0.0f, 0.01f) << "the swing waits 0.15 s";
  at(1.2);
  EXPECT_NEAR(yaw(door), 110.0f, 0.01f);
  w.tap("MicrowaveDoor");
  EXPECT_EQ(played(sound::MicrowaveOpen), 1u) << "an open door stays open";

  tap("Microwave");
  EXPECT_TRUE(w.save().C_Microwave);
  EXPECT_FALSE(w.save().item_Ice);
  EXPECT_FALSE(selected(0));
  EXPECT_EQ(played(sound::Put), 1u);
  EXPECT_EQ(hub->microwaveIce->layer(), kShown);
  EXPECT_FALSE(back->interactable);
  // From here the times count from the tap on the microwave. The door shuts from 1 to 2 s, its
  // sound comes near 1.6 s, the screen fades out from 2.6 s and in again from 3.6 s, and the door
  // opens again after its second sound near 4.6 s.
  at(0.95);
  EXPECT_NEAR(yaw(door), 110.0f, 0.01f);
  at(1.55);
  EXPECT_EQ(played(sound::MicrowaveClose), 0u);
  at(1.65);
  EXPECT_EQ(played(sound::MicrowaveClose), 1u);
  at(2.05);
  EXPECT_NEAR(yaw(door), 0.0f, 0.01f) << "closed over 1 s from 1 s";
  at(2.55);
  EXPECT_FLOAT_EQ(fade->fadePanelCanvas->alpha, 0.0f);
  at(2.9);
  EXPECT_FLOAT_EQ(fade->fadePanelCanvas->alpha, 1.0f) << "faded out from 2.6 s";
  // The ice is replaced by the worn key between 2.9 and 3.15 s, while the fade is at full alpha,
  // so the swap itself is not seen.
  EXPECT_EQ(hub->microwaveIce->layer(), kShown);
  at(3.15);
  EXPECT_EQ(played(sound::Microwave), 1u);
  EXPECT_EQ(hub->microwaveIce->layer(), kHiddenLayer);
  EXPECT_EQ(hub->microwaveWornKey->layer(), kShown);
  at(3.55);
  EXPECT_FLOAT_EQ(fade->fadePanelCanvas->alpha, 1.0f);
  at(3.9);
  EXPECT_FLOAT_EQ(fade->fadePanelCanvas->alpha, 0.0f) << "faded in from 3.6 s";
  // The one opening sound so far is from the tap on the door at the start; the sequence adds the
  // second.
  at(4.55);
  EXPECT_EQ(played(sound::MicrowaveOpen), 1u);
  at(4.65);
  EXPECT_EQ(played(sound::MicrowaveOpen), 2u);
  EXPECT_FALSE(back->interactable);
  // Back comes on again by 4.8 s, while the door's angle is checked only at 5.8 s, after its
  // second swing.
  at(4.8);
  EXPECT_TRUE(back->interactable);
  at(5.8);
  EXPECT_NEAR(yaw(door), 110.0f, 0.01f);
  EXPECT_TRUE(hub->microwaveDoorOpen);
}

TEST_F(CloseUpTest, TheSliderShowsTheCabinetMovingInTheRoomViewThenStandsAtRoomS) {
  GameObject& slider = prop("Slider");
  prop("PlusDriver", {0.6f, 0, 0});
  w.save().C_Lid5 = true;
  open();
  // Taken while the close-up is on screen, because the point depends on the view. During the show
  // the test taps this stored point, where the driver was, as the close-up camera is off by then.
  const Vec2 driverPoint = *w->eventSystem().tapPointFor(*w->find("PlusDriver"));
  tap("Slider");
  EXPECT_TRUE(w.save().C_Slider);
  EXPECT_TRUE(savedFlag("C_Slider"));
  EXPECT_FLOAT_EQ(w.sounds().last(sound::door_lock_01)->pitch, 0.8f);
  EXPECT_FALSE(back->interactable);
  // Up to here only the slider has moved, to x = -0.135, and the close-up is still on screen. By
  // 1.05 s the close-up camera is off and the room view is active in its place.
  at(0.65);
  EXPECT_NEAR(slider.localPosition().x, -0.135f, 1e-4f);
  EXPECT_TRUE(closeUpCamera->enabled());
  EXPECT_FALSE(mainCamera->activeSelf());

  at(1.05);
  EXPECT_FALSE(closeUpCamera->enabled());
  EXPECT_TRUE(mainCamera->activeSelf());
  expectNear(mainCamera->localPosition(), {0, 2, 5.5f});
  EXPECT_NEAR(yaw(*mainCamera), 0.0f, 0.01f);
  at(1.45);
  EXPECT_EQ(played(sound::ClockTowerCut), 0u);
  at(1.55);
  EXPECT_FLOAT_EQ(rateOf(sound::ClockTowerCut), 0.5f);
  at(1.65);
  expectNear(inventory->GearLid->localPosition(), {0, -0.29f, -0.08f});
  at(3.6);
  w.tapAt(driverPoint);
  EXPECT_FALSE(w.save().item_Driver) << "the close-up is off screen during the show";
  // Caught in the middle of the move: the cabinet has left its start but not yet reached x = 2.4,
  // where it must stand at 5.65 s.
  EXPECT_GT(inventory->Cabinet->localPosition().x, 0.5f);
  EXPECT_LT(inventory->Cabinet->localPosition().x, 2.4f);
  at(5.55);
  EXPECT_EQ(played(sound::MicrowaveOpen), 0u);
  at(5.65);
  EXPECT_EQ(played(sound::MicrowaveOpen), 1u);
  EXPECT_NEAR(inventory->Cabinet->localPosition().x, 2.4f, 1e-4f);
  EXPECT_FALSE(back->interactable);
  EXPECT_EQ(inventory->Gear5->layer(), kHiddenLayer);
  at(6.65);
  EXPECT_EQ(inventory->Gear5->layer(), kShown);
  EXPECT_FALSE(mainCamera->activeSelf());
  // The show does not put the room camera back where it was. It leaves it at z = 12.32, turned by
  // 180 degrees, and inactive until Back returns to the room view.
  expectNear(mainCamera->localPosition(), {0, 2, 12.32f});
  EXPECT_NEAR(yaw(*mainCamera), 180.0f, 0.01f);
  EXPECT_TRUE(closeUpCamera->enabled());
  EXPECT_TRUE(inventory->HoleCollider->enabled());
  EXPECT_TRUE(back->interactable);

  w.tap("Slider");
  EXPECT_EQ(w.sounds().count(sound::door_lock_01), 1u) << "the slider moves once";
}

// While the show has the room on screen its close-up is still open: the room view's taps and the room's
// zoom targets wait until Back has returned to the room view.
TEST_F(CloseUpTest, WhileTheSliderShowHasTheRoomOnScreenNoRoomTapOrZoomTargetActs) {
  prop("Slider");
  GameObject& holeCloseUp = w->createObject("HoleCloseUp");
  auto& holeLevel = holeCloseUp.addComponent<SubCameraController>();
  holeLevel.subcamera = &holeCloseUp;
  holeLevel.subcameraRay = &holeCloseUp.addComponent<Camera>();
  GameObject& holeSpot = w->createObject("HoleSpot", car);
  // Both room targets stand 3 units in front of the camera's place during the show, since 8.5 -
  // 5.5 = 3, and 0.8 to either side. They are in view when tapped, so being out of sight cannot be
  // why they do not react.
  holeSpot.setLocalPosition({-0.8f, 2, 8.5f});
  holeSpot.addComponent<BoxCollider>();
  auto& holeZoom = holeSpot.addComponent<ZoomCameraObj>();
  holeZoom.subcamera = &holeCloseUp;
  holeSpot.addComponent<TapTarget>().onClick.emplace_back(holeZoom, "Zoom");
  GameObject& label = w->createObject("1F", car);
  label.setLocalPosition({0.8f, 2, 8.5f});
  label.addComponent<BoxCollider>();
  w.save().C_Lid5 = true;
  w.save().C_SetKeyCard = true;
  open();
  tap("Slider");
  at(2.0);
  // Checks that the room really is on screen at 2 s; otherwise the two taps below would prove
  // nothing.
  ASSERT_TRUE(mainCamera->activeSelf());
  w.tap("HoleSpot");
  w.tap("1F");
  EXPECT_FALSE(holeCloseUp.activeSelf());
  EXPECT_EQ(roomView->standName, "centerN");
  at(6.7);
  EXPECT_TRUE(closeUpObject->activeSelf());
  EXPECT_FALSE(mainCamera->activeSelf());
  w.press("BackButton");
  EXPECT_TRUE(mainCamera->activeSelf());
  EXPECT_FALSE(holeCloseUp.activeSelf()) << "one Back leaves one close-up";
  // The show leaves the room camera at z = 12.32 facing back, so the spot at z = 8.5 is again in
  // front of it, 3.82 units away. This shows that the target itself works and was only held back
  // during the show.
  w.tap("HoleSpot");
  EXPECT_TRUE(holeCloseUp.activeSelf()) << "back in the room view, the zoom target works";
}

// A lid whose tap binding opens it (its collider goes off) over an item of the table: the tap that
// opens the lid takes nothing, the next one takes the item.
TEST_F(CloseUpTest, TheTapThatOpensABoundLidDoesNotAlsoTakeTheItemUnderIt) {
  prop("PlusDriver", {0, 0, 0.5f});
  GameObject& lid = prop("Lid");
  // Twice as wide and high as the driver's box and 0.5 nearer to the camera, so a tap aimed at the
  // driver meets the lid first.
  lid.getComponent<BoxCollider>()->size = {0.6f, 0.6f, 0.1f};
  // This binding runs on the same tap that the close-up handles itself. If the close-up looked for
  // its target only after the collider went off, one tap would both open the lid and take the
  // driver.
  lid.addComponent<TapTarget>().onClick.emplace_back(
      [&lid] { lid.getComponent<BoxCollider>()->setEnabled(false); });
  open();
  tap("PlusDriver");  // aimed at the driver: the closed lid over it takes the tap
  EXPECT_FALSE(lid.getComponent<BoxCollider>()->enabled());
  EXPECT_FALSE(w.save().item_Driver);
  tap("PlusDriver");
  EXPECT_TRUE(w.save().item_Driver);
}

// The two lockers: shut and unsolved, the door's own close-up; solved, the door swings open, and the
// next tap looks inside.
struct LockerCase {
  const char* door;
  const char* solved;
  // Points to the hub's flag for this door, so one test body can check either locker through
  // hub->*c.opened.
  bool AwakeScript::*opened;
};
void PrintTo(const LockerCase& c, std::ostream* os) {
  *os << c.door;
}
class LockerTest : public CloseUpTest, public ::testing::WithParamInterface<LockerCase> {};

TEST_P(LockerTest, ALockerDoorLooksAtItsLockThenSwingsOpenThenLooksInside) {
  const LockerCase c = GetParam();
  GameObject& locker = w->createObject("Locker", props);
  GameObject& doorTarget = prop(c.door, {0, 0, 0}, &locker);
  // The camera for the lock hangs under the "door" child, and that child is the part that swings.
  // The tap target above it keeps its place, so the same name can be tapped at all three stages.
  // The camera for the inside is a child of the locker, beside the tap target.
  SubCamera2& lockView = deeper(doorTarget, "door/Camera");
  GameObject& swing = *doorTarget.find("door");
  SubCamera2& inside = deeper(locker, "Camera");
  open();
  w.tap(c.door);
  EXPECT_TRUE(lockView.gameObject().activeSelf());
  EXPECT_FALSE(closeUpObject->activeSelf());
  lockView.Back();
  w.frames(1);

  *w.save().boolField(c.solved) = true;
  w.tap(c.door);
  // The flag is set by the tap itself and the close-up stays open; only the swing takes time and
  // is checked after 1.1 seconds.
  EXPECT_TRUE(hub->*c.opened);
  EXPECT_EQ(played(sound::LockerOpen2), 1u);
  EXPECT_TRUE(closeUpObject->activeSelf());
  w.seconds(1.1);
  // 263 degrees is the same heading as -97 degrees, a swing of 97 degrees the other way round.
  EXPECT_NEAR(yaw(swing), 263.0f, 0.01f);

  w.tap(c.door);
  EXPECT_TRUE(inside.gameObject().activeSelf());
  EXPECT_FALSE(lockView.gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Lockers, LockerTest,
                         ::testing::Values(LockerCase{"DoorL", "C_Color", &AwakeScript::lockerLOpen},
                                           LockerCase{"DoorR", "C_SetGears", &AwakeScript::lockerROpen}),
                         [](const auto& row) { return std::string(row.param.door); });

TEST_F(CloseUpTest, TheBinocularsAndTheBlockadeNumberOpenTheirDeeperCloseUps) {
  GameObject& window = prop("Zoom", {-0.5f, 0, 0});
  SubCamera2& far = deeper(window, "Camera");
  GameObject& number = prop("BlockadeNumber", {0.5f, 0, 0});
  SubCamera2& code = deeper(number, "Camera");
  w.save().item_Binoculars = true;
  open();
  // Tapped before and after C_Blockade is set, so the flag is the only thing that decides whether
  // this view opens.
  w.tap("BlockadeNumber");
  EXPECT_FALSE(code.gameObject().activeSelf()) << "hidden behind the blockade";
  select(2);
  w.tap("Zoom");
  EXPECT_TRUE(far.gameObject().activeSelf());
  EXPECT_TRUE(w.save().C_N3Hint);
  EXPECT_TRUE(savedFlag("C_N3Hint"));
  // Looking through the binoculars neither uses them up nor ends the selection, unlike the items
  // in the table of rows.
  EXPECT_TRUE(w.save().item_Binoculars);
  EXPECT_TRUE(selected(2));
  far.Back();
  w.frames(1);
  w.save().C_Blockade = true;
  w.tap("BlockadeNumber");
  EXPECT_TRUE(code.gameObject().activeSelf());
}

TEST_F(CloseUpTest, TheMapAndTheHintSheetSwitchThemselves) {
  GameObject& map = prop("Tenkaizu", {-0.5f, 0, 0});
  auto& mapSwitch = map.addComponent<SwitchObject>();
  mapSwitch.subCamera = closeUpObject;
  // Each switch is given just one side, the map its B and the sheet its A, and both start
  // inactive, so a tap shows directly in the side that comes on.
  mapSwitch.B = &w->createObject("MapOpen", &map);
  mapSwitch.B->setActive(false);
  GameObject& sheet = prop("P4Hint", {0.5f, 0, 0});
  auto& sheetSwitch = sheet.addComponent<SwitchObject>();
  sheetSwitch.subCamera = closeUpObject;
  sheetSwitch.A = &w->createObject("SheetBack", &sheet);
  sheetSwitch.A->setActive(false);
  GameObject& block = prop("BlockS1", {0, 0.5f, 0});
  open();
  w.tap("Tenkaizu");
  EXPECT_TRUE(w.save().Push4Hint);
  EXPECT_TRUE(savedFlag("Push4Hint"));
  EXPECT_TRUE(mapSwitch.B->activeSelf());
  w.tap("P4Hint");
  EXPECT_TRUE(sheetSwitch.A->activeSelf());
  // Both taps ask for the same sound, hence two. The rate and pitch below are those of the latest
  // one, from the sheet.
  EXPECT_EQ(played(sound::Isu1), 2u);
  EXPECT_FLOAT_EQ(rateOf(sound::Isu1), 0.4f);
  EXPECT_FLOAT_EQ(w.sounds().last(sound::Isu1)->pitch, 1.2f);
  w.tap("BlockS1");
  EXPECT_EQ(block.layer(), kHiddenLayer);
}

TEST_F(CloseUpTest, TheFloor5DoorOpensWithTheBarOnlyInItsOwnCloseUpThenLeadsIntoTheShaft) {
  prop("5F");
  w.save().item_Bar = true;
  w.save().C_Blockade = true;  // the bar already broke the blockade and stayed
  open();
  select(4);
  w.tap("5F");
  EXPECT_FALSE(w.save().C_ElvDoor) << "not the landing door's close-up";

  // Only the object's name changes between the two taps; the bar, its selection and the target
  // stay as they were. The name is thus what marks the landing door's close-up, and renaming that
  // object would stop the door from opening.
  closeUpObject->setName("Camera5FD");
  w.tap("5F");
  EXPECT_EQ(played(sound::ClassroomDoor), 1u);
  EXPECT_TRUE(w.save().C_ElvDoor);
  EXPECT_TRUE(savedFlag("C_ElvDoor"));
  EXPECT_FALSE(w.save().item_Bar) << "used up at last";
  EXPECT_FALSE(selected(4));
  // Half of 1.7 s should bring the left door halfway from -0.5 to -1. The tolerance of 0.03 covers
  // about 0.1 s of travel at 0.5 / 1.7 units per second. The further second takes the total to
  // 1.85 s, past the end of the move.
  w.seconds(0.85);
  EXPECT_NEAR(elevator->doorL5F->localPosition().x, -0.75f, 0.03f) << "linear over 1.7 s";
  w.seconds(1.0);
  expectNear(elevator->doorL5F->localPosition(), elevator->doorPosition[0]);
  expectNear(elevator->doorR5F->localPosition(), elevator->doorPosition[1]);

  w.tap("5F");
  EXPECT_TRUE(hub->camera5FE->activeSelf());
  EXPECT_FALSE(closeUpObject->activeSelf());
  EXPECT_FLOAT_EQ(w.sounds().last(sound::PButton)->pitch, 0.5f);
}

TEST_F(CloseUpTest, TheLadderNeedsThePositionFoundThenClimbsBetweenFloors) {
  prop("LadderPoint");
  w.save().floorNumber = 5;
  w.save().item_Ladder = true;
  open();
  select(3);
  w.tap("LadderPoint");
  EXPECT_FALSE(w.save().C_SetLadder) << "the place for it is not found yet";
  EXPECT_EQ(played(sound::Metal_Weight_Plate_Dropped), 0u);

  // The refused tap left the ladder selected, so the next tap needs only this flag to succeed.
  w.save().C_Position = true;
  w.tap("LadderPoint");
  EXPECT_TRUE(w.save().C_SetLadder);
  EXPECT_FALSE(w.save().item_Ladder);
  EXPECT_FALSE(selected(3));
  EXPECT_EQ(inventory->SetLadder->layer(), kShown);
  EXPECT_EQ(inventory->SetLadder1->layer(), kShown);
  EXPECT_EQ(played(sound::Metal_Weight_Plate_Dropped), 1u);
  EXPECT_TRUE(closeUpObject->activeSelf());

  // The ladder is in place and nothing is selected any more, so the same target now climbs instead
  // of placing it.
  w.tap("LadderPoint");  // down to floor 4's room
  EXPECT_TRUE(w.save().floor5to4);
  EXPECT_TRUE(savedFlag("floor5to4"));
  // The room below lies 15 units lower, so the camera's height goes from 2 to -13. The floor 5
  // doors stand at their open places at once, without the timed slide used when the bar opens
  // them.
  expectNear(mainCamera->localPosition(), {0, -13, 5.5f});
  expectNear(elevator->doorL5F->localPosition(), elevator->doorPosition[0]);
  expectNear(elevator->doorR5F->localPosition(), elevator->doorPosition[1]);
  EXPECT_FALSE(closeUpObject->activeSelf()) << "and back to the room view";
  EXPECT_TRUE(mainCamera->activeSelf());
  EXPECT_EQ(roomView->standName, "centerN") << "the stand is not changed";
}

TEST_F(CloseUpTest, FromTheFloor5RoomTheLadderLeadsBackDownToFloor4) {
  prop("LadderPoint");
  w.save().floorNumber = 4;
  // The car is at floor 4 and this flag says that the player has climbed to floor 5. The tap must
  // clear it, in the file as well, and bring the camera back to height 2.
  w.save().floor4to5 = true;
  w.save().C_SetLadder = true;
  open();
  w.tap("LadderPoint");
  EXPECT_FALSE(w.save().floor4to5);
  EXPECT_FALSE(savedFlag("floor4to5"));
  expectNear(mainCamera->localPosition(), {0, 2, 5.5f});
  EXPECT_EQ(elevator->elvSpace->layer(), kHiddenLayer);
  EXPECT_TRUE(mainCamera->activeSelf());
}

TEST_F(CloseUpTest, BackReturnsToTheRoomViewButNotWhileAnAnimationHoldsIt) {
  GameObject& lid = prop("BookshelfLid");
  w.save().item_WornKey = true;
  open();
  EXPECT_TRUE(back->interactable);
  EXPECT_FALSE(left->interactable);
  select(0);
  tap("BookshelfLid");
  // Pressed right after the tap, before the lid has come off at about 0.8 s. The same press must
  // work once the animation is over.
  w.press("BackButton");
  EXPECT_TRUE(closeUpObject->activeSelf()) << "held while the lid comes off";
  at(0.9);
  EXPECT_EQ(lid.layer(), kHiddenLayer);
  w.sounds().clear();
  w.press("BackButton");
  EXPECT_FALSE(closeUpObject->activeSelf());
  EXPECT_TRUE(mainCamera->activeSelf());
  EXPECT_TRUE(left->interactable);
  EXPECT_TRUE(right->interactable);
  EXPECT_FALSE(back->interactable);
  EXPECT_FLOAT_EQ(w.sounds().last(sound::PButton)->pitch, 1.3f);
  // Leaving the close-up and turning in the room view can both answer to a release, so the
  // unchanged stand shows that one press did not do both.
  EXPECT_EQ(roomView->standName, "centerN") << "the room view did not take the release as a turn";
}

TEST_F(CloseUpTest, TheOverlayAndTapsOnNothingLeaveEverythingAlone) {
  prop("PlusDriver");
  open();
  overlay->setActive(true);
  w.tap("PlusDriver");
  EXPECT_FALSE(w.save().item_Driver);
  overlay->setActive(false);
  // This point is away from the buttons and from the driver in the middle. A tap that meets
  // nothing must leave no hit object behind and make no sound, and the tap after it shows that the
  // driver can still be taken.
  w.tapAt({500, 700});
  EXPECT_EQ(closeUp->hitObject, nullptr);
  EXPECT_TRUE(w.sounds().sounds().empty());
  w.tap("PlusDriver");
  EXPECT_TRUE(w.save().item_Driver);
}

TEST(CloseUpSceneFileTest, TheSceneFileBindsTheCloseUpAndTheRoomViewByTheirFieldNames) {
  // This test does not use the fixture, so it has to register the behaviours itself before loading
  // a scene that names them by type.
  registerGameBehaviours(registry());
  test::TestWorld w;
  // References are written as object names and resolved by the type of the field. "MainCamera"
  // gives a Camera for mainCamera but the object itself for mc, and "HoleZoom" gives its
  // ZoomCameraObj. A component may name its own object, as Camera5FD does, and null is accepted
  // for a field left empty.
  w.loadText(R"j({"objects": [
    {"name": "MainCamera", "components": [{"type": "Camera"}]},
    {"name": "HoleCamera", "components": [{"type": "Camera"}]},
    {"name": "HoleZoom", "components": [{"type": "ZoomCameraObj", "subcamera": "HoleCamera"}]},
    {"name": "RoomView", "components": [{"type": "CameraController", "mainCamera": "MainCamera",
      "mc": "MainCamera", "holeCamera": "HoleZoom", "camera5FDoor": null, "camera5FElevator": null}]},
    {"name": "Camera5FD", "components": [{"type": "Camera"},
      {"type": "SubCameraController", "subcamera": "Camera5FD", "subcameraRay": "Camera5FD"}]}]})j");
  w.frames(1);
  auto* view = w->find("RoomView")->getComponent<CameraController>();
  auto* closeUp = w->find("Camera5FD")->getComponent<SubCameraController>();
  EXPECT_EQ(view->mc, w->find("MainCamera"));
  EXPECT_EQ(view->holeCamera, w->find("HoleZoom")->getComponent<ZoomCameraObj>());
  EXPECT_EQ(view->standName, "centerN");
  EXPECT_EQ(closeUp->subcameraRay, w->find("Camera5FD")->getComponent<Camera>());
  // Operations are looked up by string, so a method renamed or left out of its class's
  // registration would still compile. These two loops catch that.
  for (const char* step : {"SearchRoom", "Back", "Item", "CBox", "CBox2", "BookshelfLid", "Lock", "Calendar"})
    EXPECT_NE(closeUp->classInfo()->operation(step), nullptr) << step;
  for (const char* op : {"turnL", "turnR", "changePosition"})
    EXPECT_NE(view->classInfo()->operation(op), nullptr) << op;
}

}  // namespace
}  // namespace ff
