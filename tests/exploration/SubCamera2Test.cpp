/*
 * Checks close-up cameras that open one level deeper at a time, and the pick-ups and puzzles that
 * taps in the second level set off. Tests that need props add them between load() and ready(),
 * then open the level, set save flags, select an item slot where one is needed, and tap. The
 * outcome is judged by flags in memory and in the save file, by layers and colliders, by the
 * sounds played and by the back button, which timed sequences hold off until they end. Such
 * sequences are sampled shortly before and shortly after something should change.
 */
#include <gtest/gtest.h>

#include "CloseUpBehavioursFixture.h"
#include "exploration/Elevator.h"
#include "exploration/SwitchObject.h"
#include "platform/TextMesh.h"
#include "puzzles/Laptop.h"
#include "shell/SoundKeys.h"

namespace ff::test {
namespace {

class SubCamera2Test : public ::testing::Test, public CloseUpFixture {};

// One row of the table below. gate, item and done are names of save flags: gate must be set before
// the tap counts, and a successful tap sets item and done together.
struct PickUp {
  const char* name;
  const char* gate;  // nullptr: no condition
  const char* item;
  const char* done;
};

// Every pick-up row: refused while its condition is unmet, then taken, hidden with all it holds, saved.
TEST(SubCamera2PickUps, EachRowTakesItsItemOnlyOnceItsConditionHolds) {
  const PickUp rows[] = {
      {"Trowel", nullptr, "item_Trowel", "C_Trowel"},
      {"RedKey", nullptr, "item_RedKey", "C_RedKey"},
      {"KeyIZ", nullptr, "item_KeyIZ", "C_KeyIZ"},
      {"WhiteKey", "C_Watering", "item_WhiteKey", "C_WhiteKey"},
      {"Scissors", "C_Push", "item_Scissors", "C_Scissors"},
      {"Pencil", "C_BLock", "item_Pencil", "C_Pencil"},
      {"Bar", "C_SetGears", "item_Bar", "C_Bar"},
      {"Towel", "C_Color2", "item_Towel", "C_Towel"},
      {"Gear2", "C_Lid2", "item_Gear2", "C_Gear2"},
      {"Gear3", "C_Lid3", "item_Gear3", "C_Gear3"},
      {"Battery1", "C_Push4", "item_Battery1", "C_Battery1"},
      {"FlashDrive", "C_NumberF", "item_FlashDrive", "C_FlashDrive"},
  };
  for (const PickUp& row : rows) {
    SCOPED_TRACE(row.name);
    CloseUpFixture f;
    f.load();
    GameObject& item = f.prop(2, row.name);
    GameObject& inside = f.part(item, "Part");
    f.ready();
    f.openLevel2();
    // A gated row is first tapped too early, which must leave flag, sound count and layer as they
    // were. The same tap below then succeeds with only the gate flag changed.
    if (row.gate != nullptr) {
      f.w.tap(row.name);
      EXPECT_FALSE(*f.flag(row.item));
      EXPECT_EQ(f.played(sound::GetItem), 0u);
      EXPECT_EQ(item.layer(), 0);
      f.set({row.gate});
    }
    f.w.tap(row.name);
    EXPECT_TRUE(*f.flag(row.item));
    EXPECT_TRUE(*f.flag(row.done));
    EXPECT_TRUE(f.saved(row.item));
    EXPECT_TRUE(f.saved(row.done));
    EXPECT_EQ(f.played(sound::GetItem), 1u);
    EXPECT_EQ(item.layer(), kHiddenLayer);
    EXPECT_EQ(inside.layer(), kHiddenLayer);
    EXPECT_TRUE(item.activeSelf());  // hidden by its layer, never deactivated
  }
}

TEST_F(SubCamera2Test, LevelsOpenOneDeeperAtATimeAndEachBackReturnsOneLevel) {
  load();
  GameObject& door = prop(1, "Door");
  door.addComponent<TapTarget>().onClick.emplace_back(*level2, "Zoom");
  GameObject& calendar = prop(2, "SetCalendar");
  // The third level's camera object becomes a child of the calendar under the name Camera, and
  // tapping the calendar then opens it. The reference is kept because a lookup by its old name no
  // longer works.
  GameObject& level3Object = obj("Level3");
  level3Object.setParent(&calendar, true);
  level3Object.setName("Camera");
  ready();
  set({"C_SetCalendar"});

  w->find("RoomZoom")->getComponent<ZoomCameraObj>()->Zoom();
  w.frames(1);
  w.tap("Door");
  EXPECT_TRUE(obj("Level2").activeSelf());
  EXPECT_FALSE(obj("Level1").activeSelf());
  const RecordedSound* zoom = w.sounds().last(sound::PButton);
  // Going deeper plays the click at pitch 0.5 and going back at 1.3, which is how the checks tell
  // the two apart.
  EXPECT_FLOAT_EQ(zoom->startVolume, 0.5f);
  EXPECT_FLOAT_EQ(zoom->pitch, 0.5f);
  EXPECT_TRUE(backOn());
  EXPECT_FALSE(button("LeftButton")->interactable);

  w.tap("SetCalendar");
  EXPECT_TRUE(level3Object.activeSelf());
  EXPECT_FALSE(obj("Level2").activeSelf());

  w.press("BackButton");
  // One press must close just the third level. If the second level handled the same press as well,
  // the view would fall back to Level1.
  EXPECT_FALSE(level3Object.activeSelf());
  EXPECT_TRUE(obj("Level2").activeSelf());
  EXPECT_FALSE(obj("Level1").activeSelf());
  EXPECT_FLOAT_EQ(w.sounds().last(sound::PButton)->pitch, 1.3f);

  w.press("BackButton");
  EXPECT_FALSE(obj("Level2").activeSelf());
  EXPECT_TRUE(obj("Level1").activeSelf());
  EXPECT_FALSE(obj("MainCamera").activeSelf());  // the first level's own back step goes to the room
  EXPECT_TRUE(backOn());
  EXPECT_FALSE(button("RightButton")->interactable);
}

// Zoom() is called directly, with no tap, so its own conditions are tested. A refused call must
// make no click either.
TEST_F(SubCamera2Test, ZoomNeedsItsParentShowingAndItselfClosed) {
  load();
  level2->Zoom();  // the room view shows, not the first level
  EXPECT_FALSE(obj("Level2").activeSelf());
  EXPECT_EQ(played(sound::PButton), 0u);
  openLevel2();
  const std::size_t clicks = played(sound::PButton);
  level2->Zoom();
  EXPECT_EQ(played(sound::PButton), clicks);
}

// A close-up the scene placed inactive starts only when first opened, and must stay open then.
TEST_F(SubCamera2Test, ACloseUpPlacedInactiveStaysOpenWhenFirstOpened) {
  load();
  GameObject& drawer = w->createObject("DrawerCamera");
  drawer.setPosition({200, 0, 0});
  drawer.addComponent<Camera>();
  auto& closeUp = drawer.addComponent<SubCamera2>();
  closeUp.subcamera = &obj("Level1");
  // Made inactive before ready(), so its start-up is put off until Zoom() activates it. The frames
  // after Zoom() give that start-up time to run, and the close-up must still be active afterwards.
  drawer.setActive(false);
  ready();
  w->find("RoomZoom")->getComponent<ZoomCameraObj>()->Zoom();
  closeUp.Zoom();
  w.frames(3);
  EXPECT_TRUE(drawer.activeSelf());
  EXPECT_FALSE(obj("Level1").activeSelf());
  EXPECT_EQ(closeUp.canvas, &obj("Overlay"));
  w.press("BackButton");
  EXPECT_FALSE(drawer.activeSelf());
  EXPECT_TRUE(obj("Level1").activeSelf());
}

TEST_F(SubCamera2Test, TapsThatMissOrLandOnHiddenOrUnknownObjectsOrUnderTheOverlayDoNothing) {
  load();
  GameObject& hidden = prop(2, "Trowel");
  hidden.setLayer(kHiddenLayer);
  prop(2, "Teapot");
  GameObject& covered = prop(2, "RedKey");
  ready();
  openLevel2();
  w.tapAt({990, 500});  // nothing there
  w.tap("Teapot");
  // The object is shown for a moment only to find out where it would be tapped, then hidden again,
  // so the tap goes to the right place with nothing visible there.
  hidden.setLayer(0);
  const Vec2 where = *w->eventSystem().tapPointFor(hidden);
  hidden.setLayer(kHiddenLayer);
  w.tapAt(where);
  obj("Overlay").setActive(true);
  w.tap("RedKey");
  // Holds only if all recorded sounds are clicks, so a tap that played a pick-up or puzzle sound
  // would show up here.
  EXPECT_TRUE(w.sounds().sounds().size() == played(sound::PButton));
  EXPECT_FALSE(w.save().item_Trowel);
  EXPECT_FALSE(w.save().item_RedKey);
  EXPECT_EQ(covered.layer(), 0);
}

TEST_F(SubCamera2Test, ChainLockFreesTheLadderWhichIsTakenOneSecondLater) {
  load();
  GameObject& shelf = prop(2, "Shelf");
  shelf.getComponent<BoxCollider>()->setEnabled(false);
  GameObject& lock = prop(2, "ChainLock");
  GameObject& ladder = part(shelf, "Ladder");
  lock.setParent(&shelf, true);
  ready();
  openLevel2();
  set({"item_KeyIZ"});
  w.tap("ChainLock");
  EXPECT_FALSE(w.save().C_Ladder);  // slot 3 is not selected
  select(3);
  w.tap("ChainLock");
  EXPECT_EQ(played(sound::turning_a_lock1), 1u);
  EXPECT_EQ(lock.layer(), kHiddenLayer);
  EXPECT_FALSE(w.save().item_KeyIZ);
  // The ladder counts as taken, in memory and on disk, as soon as the lock opens. Its
  // disappearance and the pick-up sound wait until a second has passed.
  EXPECT_TRUE(w.save().C_Ladder && w.save().item_Ladder && saved("C_Ladder"));
  EXPECT_FALSE(bar->itemListBtn[3]);
  EXPECT_FALSE(backOn());
  EXPECT_EQ(ladder.layer(), 0);
  w.seconds(0.9);
  EXPECT_EQ(ladder.layer(), 0);
  EXPECT_EQ(played(sound::GetItem), 0u);
  w.seconds(0.15);
  EXPECT_EQ(ladder.layer(), kHiddenLayer);
  EXPECT_EQ(played(sound::GetItem), 1u);
  EXPECT_TRUE(backOn());
}

TEST_F(SubCamera2Test, BlueLockBlocksTapsWhileItsLockTurnsOpen) {
  load();
  // This block panel works through its collider, which starts off, is switched on while the lock
  // turns and goes off again at the end.
  GameObject& blockPanel = part(obj("Level2"), "BlockPanel");
  MeshCollider& blocker = blockPanel.addComponent<MeshCollider>();
  blocker.setEnabled(false);
  GameObject& box = prop(2, "BLock");
  box.setLayer(8);
  GameObject& lock = part(box, "Lock", kHiddenLayer);
  ready();
  openLevel2();
  set({"item_BlueKey"});
  select(1);
  w.tap("BLock");
  EXPECT_EQ(box.layer(), 0);
  EXPECT_EQ(lock.layer(), 0);
  EXPECT_FALSE(box.getComponent<BoxCollider>()->enabled());
  EXPECT_TRUE(w.save().C_BLock && saved("C_BLock"));
  EXPECT_FALSE(w.save().item_BlueKey);
  EXPECT_FALSE(bar->itemListBtn[1]);
  EXPECT_EQ(played(sound::door_lock_03Cut), 1u);
  EXPECT_FALSE(backOn());
  EXPECT_TRUE(blocker.enabled());
  // At 0.4 s the lock has not visibly turned; by 0.95 s it stands at 90 degrees, and taps and the
  // back button work again.
  w.seconds(0.4);
  EXPECT_NEAR(lock.localEulerAngles().y, 0.0f, 1.0f);
  w.seconds(0.55);
  EXPECT_NEAR(lock.localEulerAngles().y, 90.0f, 0.01f);
  EXPECT_TRUE(backOn());
  EXPECT_FALSE(blocker.enabled());
}

TEST_F(SubCamera2Test, LidsOpenOnceTheirBoltsAreOut) {
  load();
  GameObject& lid2 = prop(2, "Lid2");
  GameObject& lid5 = prop(2, "5Lid");
  GameObject& open5 = prop(2, "5LidOpen");
  // 5Lid opens by exchange: its SwitchObject deactivates A and activates B. Lid2 is instead moved
  // to the hidden layer.
  SwitchObject& switcher = lid5.addComponent<SwitchObject>();
  switcher.subCamera = &obj("Level2");
  switcher.A = &lid5;
  switcher.B = &open5;
  open5.setActive(false);
  ready();
  openLevel2();
  w.tap("Lid2");
  w.tap("5Lid");
  EXPECT_EQ(lid2.layer(), 0);
  EXPECT_TRUE(lid5.activeSelf());
  EXPECT_EQ(played(sound::iron_box_O_Cut), 0u);
  set({"C_Bolt2", "C_BLock"});
  w.tap("Lid2");
  w.tap("5Lid");
  EXPECT_EQ(lid2.layer(), kHiddenLayer);
  EXPECT_TRUE(w.save().C_Lid2 && saved("C_Lid2"));
  EXPECT_FALSE(lid5.activeSelf());
  EXPECT_TRUE(open5.activeSelf());
  EXPECT_EQ(played(sound::iron_box_O_Cut), 2u);
}

TEST_F(SubCamera2Test, BoltsComeOutWithTheSelectedScrewdriverWhichStaysCarried) {
  load();
  GameObject& plate = prop(2, "Plate5");
  // Off so that the plate cannot take the tap meant for the bolt it holds.
  plate.getComponent<BoxCollider>()->setEnabled(false);
  GameObject& bolt5 = prop(2, "Bolt5");
  bolt5.setParent(&plate, true);
  GameObject& bolt2 = prop(2, "Bolt2");
  ready();
  openLevel2();
  set({"item_Driver"});
  w.tap("Bolt2");
  EXPECT_FALSE(w.save().C_Bolt2);
  select(0);
  w.tap("Bolt2");
  EXPECT_EQ(bolt2.layer(), kHiddenLayer);
  EXPECT_TRUE(w.save().C_Bolt2 && saved("C_Bolt2"));
  EXPECT_FALSE(bar->itemListBtn[0]);
  EXPECT_FLOAT_EQ(w.sounds().last(sound::Light_bulb_unscrew_01Cut)->startVolume, 0.3f);
  // Using the screwdriver ends the selection although the item is kept, so the slot has to be
  // selected again for the next bolt.
  select(0);
  w.tap("Bolt5");
  EXPECT_EQ(plate.layer(), kHiddenLayer);  // the plate goes with all it holds
  EXPECT_TRUE(w.save().C_Bolt5);
  EXPECT_TRUE(w.save().item_Driver);
}

TEST_F(SubCamera2Test, SharpenedPencilIsShownInTheItemCloseUpWithItsSlotStillSelected) {
  load();
  prop(2, "PencilSharpener");
  ready();
  openLevel2();
  set({"item_Pencil"});
  select(1);
  w.tap("PencilSharpener");
  EXPECT_FALSE(w.save().item_Pencil);
  EXPECT_TRUE(w.save().item_Pencil1 && w.save().C_Pencil1 && saved("item_Pencil1"));
  EXPECT_EQ(played(sound::GetItem), 1u);
  GameObject& zoom = obj("ItemZoomCamera");
  EXPECT_TRUE(zoom.activeSelf());
  // The sharpened pencil takes over slot 1: the item close-up camera stands at the position for
  // that slot, and the selection is not ended as it is when an item is used up.
  EXPECT_EQ(zoom.localPosition(), bar->zoomCameraPosition[1]);
  EXPECT_TRUE(bar->itemListBtn[1]);
}

TEST_F(SubCamera2Test, VendingMachineTakesTheCoinThenGivesOneCanWhenItsSoundsEnd) {
  load();
  prop(2, "Slot");
  prop(2, "VMButton");
  ready();
  openLevel2();
  w.tap("VMButton");  // no coin in yet
  EXPECT_EQ(played(sound::can_from_a_machine), 0u);

  set({"item_Coin0"});
  select(1);
  w.tap("Slot");
  EXPECT_TRUE(w.save().C_PutCoin && saved("C_PutCoin"));
  EXPECT_FALSE(w.save().item_Coin0);
  EXPECT_FALSE(bar->itemListBtn[1]);
  EXPECT_FALSE(backOn());
  w.seconds(1.05);  // the coin's clip ends
  EXPECT_TRUE(backOn());

  // The can is carried and saved right at the press, while the pick-up sound and the item close-up
  // wait until the can has dropped.
  w.tap("VMButton");
  EXPECT_TRUE(w.save().item_Water && w.save().C_Water && saved("C_Water"));
  EXPECT_FALSE(backOn());
  EXPECT_EQ(played(sound::GetItem), 0u);
  w.seconds(1.05);  // the can has dropped
  EXPECT_EQ(played(sound::GetItem), 1u);
  EXPECT_TRUE(obj("ItemZoomCamera").activeSelf());
  EXPECT_EQ(obj("ItemZoomCamera").localPosition(), bar->zoomCameraPosition[1]);
  EXPECT_TRUE(backOn());

  w.tap("VMButton");  // one can only
  EXPECT_EQ(played(sound::can_from_a_machine), 1u);
}

TEST_F(SubCamera2Test, WateringTheVaseFloatsTheSpongeUpToTheWhiteKey) {
  load();
  GameObject& vase = prop(2, "Vase");
  GameObject& sponge = part(vase, "Sponge");
  GameObject& key = part(sponge, "WhiteKey");
  key.addComponent<BoxCollider>().setEnabled(false);
  ready();
  openLevel2();
  set({"item_Water"});
  select(1);
  w.tap("Vase");
  EXPECT_FLOAT_EQ(w.sounds().last(sound::Pouring_liquid_into_glass_02)->pitch, 0.8f);
  EXPECT_FALSE(vase.getComponent<BoxCollider>()->enabled());
  EXPECT_TRUE(w.save().C_Watering && saved("C_Watering"));
  EXPECT_FALSE(w.save().item_Water);
  EXPECT_FALSE(bar->itemListBtn[1]);
  EXPECT_FALSE(backOn());
  // The sponge ends its move between 3.7 s and 3.85 s after the tap. The key's collider must come
  // on only then, together with the back button, so the key cannot be taken early.
  w.seconds(3.7);
  EXPECT_FALSE(key.getComponent<BoxCollider>()->enabled());
  EXPECT_GT(sponge.localPosition().y, -0.6f);
  w.seconds(0.15);
  EXPECT_FLOAT_EQ(sponge.localPosition().y, -0.6f);
  EXPECT_TRUE(key.getComponent<BoxCollider>()->enabled());
  EXPECT_TRUE(backOn());
}

TEST_F(SubCamera2Test, FlashDriveInTheLaptopMakesTheThirdFloorAvailableAndStartsLoading) {
  load();
  GameObject& car = w->createObject("Car");
  Elevator& elevator = car.addComponent<Elevator>();
  GameObject& button3F = w->createObject("Button3F", &car);
  button3F.setActive(false);
  // Index 2 is the third floor. The other entries can stay null, because this flag makes just that
  // floor available.
  elevator.buttonNumber = {nullptr, nullptr, &button3F, nullptr, nullptr};
  for (int i = 0; i < 6; ++i)
    elevator.text.push_back(&w->createObject("Label" + std::to_string(i), &car).addComponent<TextMesh>());
  hub->elevator = &elevator;
  GameObject& laptop = prop(2, "Laptop");
  GameObject& drive = part(laptop, "SetFlashDrive", kHiddenLayer);
  Laptop& pc = laptop.addComponent<Laptop>();
  pc.elevatorView = &part(laptop, "ElevatorView", kHiddenLayer);
  ready();
  openLevel2();
  set({"item_FlashDrive"});
  select(2);
  w.tap("Laptop");
  EXPECT_EQ(drive.layer(), 0);
  EXPECT_TRUE(w.save().C_SetFlashDrive && saved("C_SetFlashDrive"));
  EXPECT_FALSE(bar->itemListBtn[2]);
  EXPECT_EQ(played(sound::Insert), 1u);
  EXPECT_TRUE(button3F.activeSelf());
  EXPECT_EQ(elevator.text[3]->gameObject().layer(), kHiddenLayer);
  EXPECT_FALSE(backOn());
  w.seconds(4.0);  // the laptop's own sequence ends by turning the back button on
  EXPECT_EQ(pc.elevatorView->layer(), 0);
  EXPECT_TRUE(backOn());
}

TEST(SubCamera2Gears, PlacingPutsInTheCarriedGearsAndEndsTheSelection) {
  // shown lists the gears that this tap puts in, not those placed before; completes says whether
  // all five are then in place.
  struct Case {
    std::vector<const char*> carried;
    std::vector<const char*> alreadyPlaced;
    std::vector<int> shown;
    bool completes;
  };
  // The bar is no gear, so in the second case nothing is shown and it stays carried, yet the tap
  // still plays the sound and ends the selection. In the last case 2 and 4 join 1, 3 and 5, which
  // completes the set.
  const Case cases[] = {
      {{"item_Gear1", "item_Gear3"}, {}, {1, 3}, false},
      {{"item_Bar"}, {}, {}, false},
      {{"item_Gear2", "item_Gear4"}, {"C_SetGear1", "C_SetGear3", "C_SetGear5"}, {2, 4}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.size());
    CloseUpFixture f;
    f.load();
    GameObject& board = f.prop(2, "SetGears");
    GameObject* gears[6] = {};
    for (int n = 1; n <= 5; ++n) {
      // Gears begin on layer 8 and placing one moves it to layer 0. The inner Teeth object checks
      // that this change does not spread to children, in contrast to hiding a pick-up, which takes
      // its children along.
      gears[n] = &f.part(board, std::to_string(n), 8);
      f.part(*gears[n], "Teeth", 8);
    }
    f.ready();
    f.openLevel2();
    for (const char* flag : c.carried) *f.flag(flag) = true;
    for (const char* flag : c.alreadyPlaced) *f.flag(flag) = true;
    f.set({"item_Driver"});
    f.w.tap("SetGears");  // slot 4 not selected
    EXPECT_EQ(f.played(sound::PutBlock), 0u);
    f.select(4);
    f.w.tap("SetGears");
    for (int n = 1; n <= 5; ++n) {
      const bool shown = std::find(c.shown.begin(), c.shown.end(), n) != c.shown.end();
      EXPECT_EQ(gears[n]->layer(), shown ? 0 : 8) << n;
      EXPECT_EQ(gears[n]->children()[0]->layer(), 8) << n;  // that object only
    }
    for (const char* flag : c.carried) EXPECT_EQ(*f.flag(flag), std::string(flag) == "item_Bar");
    const RecordedSound* put = f.w.sounds().last(sound::PutBlock);
    ASSERT_NE(put, nullptr);
    EXPECT_FLOAT_EQ(put->startVolume, 0.6f);
    EXPECT_FLOAT_EQ(put->pitch, 0.8f);
    EXPECT_FALSE(f.bar->itemListBtn[4]);
    EXPECT_EQ(f.w.save().C_SetGears, c.completes);
    EXPECT_EQ(f.saved("C_SetGears"), c.completes);
    // Completing the set also takes away the screwdriver and starts the sequence, which holds the
    // back button off.
    EXPECT_EQ(f.w.save().item_Driver, !c.completes);
    EXPECT_EQ(f.backOn(), !c.completes);
  }
}

TEST_F(SubCamera2Test, GearSequenceTurnsTheWallStepByStep) {
  load();
  GameObject& board = prop(2, "SetGears");
  for (int n = 1; n <= 5; ++n) part(board, std::to_string(n), 8);
  ready();
  openLevel2();
  set({"item_Gear1", "item_Gear2", "item_Gear3", "item_Gear4", "item_Gear5"});
  select(4);
  w.tap("SetGears");
  EXPECT_TRUE(w.save().C_SetGears);
  EXPECT_FALSE(backOn());
  // The opening sound comes between 0.6 s and 0.75 s after the tap, and at 0.75 s High has not
  // turned yet. By 1.55 s the seven parts listed below are at their final angles.
  w.seconds(0.6);
  EXPECT_EQ(played(sound::MicrowaveOpen2), 0u);
  w.seconds(0.15);
  const RecordedSound* open = w.sounds().last(sound::MicrowaveOpen2);
  ASSERT_NE(open, nullptr);
  EXPECT_FLOAT_EQ(open->startVolume, 1.3f);
  EXPECT_FLOAT_EQ(open->pitch, 0.9f);
  EXPECT_EQ(obj("High").localEulerAngles(), Vec3(0.0f));
  w.seconds(0.8);
  const struct {
    const char* part;
    Vec3 angles;
  } turned[] = {{"High", {-46, -90, -90}},    {"SetGear5", {36, -90, -90}},  {"SetGear4", {-26, -90, -90}},
                {"SetGear3", {36, -90, -90}}, {"SetGear2", {-46, -90, -90}}, {"SetGear1", {36, -90, -90}},
                {"Low", {-26, -90, -90}}};
  for (const auto& t : turned) {
    // Rotations are compared as quaternions because one orientation can be written with different
    // Euler angles. q and -q mean the same rotation, so it is the absolute value of the dot
    // product that must be close to 1.
    const Quat expected = eulerToQuat(t.angles);
    EXPECT_NEAR(std::abs(glm::dot(obj(t.part).localRotation(), expected)), 1.0f, 1e-4f) << t.part;
  }
  EXPECT_TRUE(backOn());
}

TEST(SubCamera2Calendar, GoesUpAndLightsTheCircleOnlyUnderTheBlackLight) {
  // The two runs differ only in C_SetBattery2. Hanging the calendar must work in both; bLCircle
  // shows only in the run with both batteries in.
  for (const bool lit : {false, true}) {
    SCOPED_TRACE(lit);
    CloseUpFixture f;
    f.load();
    GameObject& calendar = f.prop(2, "SetCalendar");
    calendar.setLayer(8);
    f.ready();
    f.openLevel2();
    // Both batteries picked up; the lamp shines only once both are in its case.
    f.set({"item_Calendar", "C_BlackLightOn", "C_Battery1", "C_Battery2", "C_SetBattery1"});
    if (lit) f.set({"C_SetBattery2"});
    f.select(2);
    f.w.tap("SetCalendar");
    EXPECT_EQ(calendar.layer(), 0);
    EXPECT_TRUE(f.w.save().C_SetCalendar && f.saved("C_SetCalendar"));
    EXPECT_FALSE(f.w.save().item_Calendar);
    EXPECT_FALSE(f.bar->itemListBtn[2]);
    EXPECT_EQ(f.played(sound::Page2Cut), 1u);
    EXPECT_EQ(f.obj("bLCircle").layer(), lit ? 0 : kHiddenLayer);
  }
}

}  // namespace
}  // namespace ff::test
