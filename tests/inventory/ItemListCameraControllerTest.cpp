/*
 * Drives the inventory bar through a loaded scene. Each test marks items as carried on the save
 * record, loads the scene so the controller starts on that record, and then presses slot buttons
 * by name or taps screen points. It checks the controller's five selection flags against the
 * highlight frames, the number of click sounds and the state of the close-up camera. Tests that
 * change the record after loading call RefreshItemList themselves, because the bar models follow
 * the record at that call.
 */
#include <gtest/gtest.h>

#include "inventory/InventoryFixture.h"
#include "platform/AudioManager.h"
#include "shell/SoundKeys.h"

namespace ff {
namespace {

// The fixture is a base class, and the framework constructs a new test object for each test, so
// the world, save record and sound log start fresh each time.
class ItemBarTest : public ::testing::Test, public test::InventoryFixture {
 protected:
  // Copies the controller's fixed-size array into a vector so that it compares directly with
  // frames() and none. It reads through bar, so load() must have run first.
  std::vector<bool> selection() const {
    return std::vector<bool>(bar->itemListBtn.begin(), bar->itemListBtn.end());
  }
  // Reads the five highlight frames in slot order, so index k here means the same slot as index k
  // in selection().
  std::vector<bool> frames() {
    std::vector<bool> shown;
    for (int k = 0; k < 5; ++k) shown.push_back(obj("Select (" + std::to_string(k) + ")").activeSelf());
    return shown;
  }
  // The count runs from the start of the test and is not reset between steps, so later
  // expectations include the earlier clicks.
  std::size_t clicks() { return w.sounds().count(sound::PButton); }
  std::vector<bool> none{false, false, false, false, false};
};

TEST_F(ItemBarTest, TheFirstControllerIsTheSharedOneAndTheSlotPositionsAreSetAtStart) {
  load();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->gameObject().name(), "ItemList");
  EXPECT_EQ(selection(), none);
  // The scene binds each of the five positions to (9, 9, 9), so finding these values shows that
  // the controller replaced what the scene gave it.
  const std::array<float, 5> xs{-4.05f, -2.05f, 0, 2.05f, 4.05f};
  for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(bar->zoomCameraPosition[k], (Vec3{xs[k], 0, -1})) << k;

  GameObject& second = w->createObject("SecondList");
  second.addComponent<ItemListCameraController>();
  w->activateNewObjects();
  w.frames(1);
  // A controller that starts later must not take over the shared pointer.
  EXPECT_EQ(ItemListCameraController::instance, bar);
  w->destroy(bar->gameObject());
  w.frames(1);
  // SecondList still holds a living controller here, yet the pointer becomes null instead of
  // passing to it.
  EXPECT_EQ(ItemListCameraController::instance, nullptr) << "no dangling shared controller";
}

TEST_F(ItemBarTest, TappingACarryingSlotSelectsItAloneWithOneClick) {
  // Towel and Alcohol share slot 0 and Scissors is in slot 2, so two slots can be selected and one
  // of them holds two items.
  carry({"item_Towel", "item_Alcohol", "item_Scissors"});
  load();
  w.press("ItemListBtn (0)");
  EXPECT_EQ(selection(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(frames(), selection()) << "the highlight follows on the frame of the tap";
  ASSERT_EQ(clicks(), 1u);
  EXPECT_FLOAT_EQ(w.sounds().last(sound::PButton)->pitch, 1.3f);
  EXPECT_FLOAT_EQ(w.sounds().last(sound::PButton)->startVolume, w->audio().effectsBaseVolume());

  // Another slot takes the selection over.
  w.tapAt(slotPoint(2));
  // slotPoint(2) is (100 + 160 * 2 + 50, 70) = (470, 70), the middle of the 100 by 100 button
  // whose corner is at (420, 20).
  EXPECT_EQ(selection(), (std::vector<bool>{false, false, true, false, false}));
  EXPECT_EQ(frames(), selection());
  EXPECT_EQ(clicks(), 2u);
  // A second tap opens the close-up just when it lands on the slot already selected; here it only
  // moved the selection.
  EXPECT_FALSE(obj("ItemZoomCamera").activeSelf());
}

TEST_F(ItemBarTest, EmptySlotsItemsOfNoSlotAndOtherButtonsChangeNothing) {
  // The first six flags belong to no slot, so Towel alone makes slot 0 selectable and the other
  // four slots count as empty.
  carry({"item_Key", "item_Coin1", "item_Coin2", "item_Cube1", "item_Sphere1", "item_Capsule", "item_Towel"});
  load();
  for (int k = 1; k < 5; ++k) w.press("ItemListBtn (" + std::to_string(k) + ")");
  EXPECT_EQ(selection(), none);
  EXPECT_EQ(clicks(), 0u);

  w.press("ItemListBtn (0)");
  w.press("ItemListBtn (3)");  // empty: the selection stays where it was
  w.press("LeftButton");
  w.tapAt({500, 900});  // the 3D view
  EXPECT_EQ(selection(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(clicks(), 1u);
  EXPECT_FALSE(obj("ItemZoomCamera").activeSelf());
}

TEST(ItemBarSlots, EachItemAloneMakesExactlyItsOwnSlotSelectable) {
  struct Case {
    const char* flag;
    int slot;  // -1: the item belongs to no slot
  };
  const Case cases[] = {
      {"item_KeyCard", 0},    {"item_Towel", 0},      {"item_Alcohol", 0},  {"item_Choushin", 0},
      {"item_BlackKey", 0},   {"item_Mallet", 0},     {"item_Ice", 0},      {"item_WornKey", 0},
      {"item_Cutter", 0},     {"item_Driver", 0},     {"item_Trowel", 1},   {"item_BlueKey", 1},
      {"item_Pencil", 1},     {"item_Pencil1", 1},    {"item_Coin0", 1},    {"item_Water", 1},
      {"item_WhiteKey", 1},   {"item_RedKey", 1},     {"item_Scissors", 2}, {"item_Calendar", 2},
      {"item_FlashDrive", 2}, {"item_Binoculars", 2}, {"item_Battery1", 3}, {"item_Battery2", 3},
      {"item_KeyIZ", 3},      {"item_Ladder", 3},     {"item_Gear5", 4},    {"item_Gear1", 4},
      {"item_Gear2", 4},      {"item_Gear3", 4},      {"item_Gear4", 4},    {"item_Bar", 4},
      {"item_Cube1", -1},     {"item_Sphere1", -1},   {"item_Capsule", -1}, {"item_Key", -1},
      {"item_Coin1", -1},     {"item_Coin2", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    // A new fixture for each row keeps the flag and selection of one item from reaching the next.
    test::InventoryFixture f;
    f.carry({c.flag});
    f.load();
    // Each slot is pressed once, so nothing reaches the second press that opens the close-up. For
    // item_Calendar, slots 0 and 1 do nothing, slot 2 is selected, and the empty slots 3 and 4
    // leave it selected.
    for (int k = 0; k < 5; ++k) f.w.press("ItemListBtn (" + std::to_string(k) + ")");
    std::array<bool, 5> expected{};
    // Without this check a slot of -1 would turn into a huge unsigned index.
    if (c.slot >= 0) expected[static_cast<std::size_t>(c.slot)] = true;
    EXPECT_EQ(f.bar->itemListBtn, expected);
    EXPECT_EQ(ItemListCameraController::slotOf(c.flag), c.slot);
  }
}

TEST_F(ItemBarTest, TappingTheSelectedSlotOpensTheCloseUpAndItsBackButtonClosesIt) {
  carry({"item_Gear2"});
  load();
  w.press("ItemListBtn (4)");
  // The first press selected slot 4; this one finds it selected and opens the close-up instead.
  w.press("ItemListBtn (4)");
  GameObject& zoom = obj("ItemZoomCamera");
  EXPECT_TRUE(zoom.activeSelf());
  // The scene places the camera at (7, 7, 7), so this value has to come from the position of slot
  // 4.
  EXPECT_EQ(zoom.localPosition(), (Vec3{4.05f, 0, -1}));
  EXPECT_EQ(clicks(), 2u) << "the select click and the opening click";
  EXPECT_EQ(selection(), (std::vector<bool>{false, false, false, false, true}));
  for (const char* name : {"BackButton", "LeftButton", "RightButton"}) {
    EXPECT_FALSE(button(name)->enabled()) << name;
    // Only the button component is switched off; the object itself stays active.
    EXPECT_TRUE(obj(name).activeSelf()) << name << " stays on screen";
  }

  w.press("ItemZoomBack");
  EXPECT_FALSE(zoom.activeSelf());
  EXPECT_EQ(selection(), none);
  EXPECT_EQ(frames(), none);
  EXPECT_EQ(clicks(), 3u);
  EXPECT_FLOAT_EQ(w.sounds().last(sound::PButton)->pitch, 1.3f);
  for (const char* name : {"BackButton", "LeftButton", "RightButton"})
    EXPECT_TRUE(button(name)->enabled()) << name;
}

TEST_F(ItemBarTest, ACloseUpOpenedByAnotherBehaviourShowsTheNewItemAtItsSlot) {
  load();
  // What a pick-up does: the new item is carried, the bar redrawn, the close-up put at the item's slot.
  carry({"item_Alcohol"});
  // carry() changes the record alone; the model appears once the bar is redrawn.
  bar->RefreshItemList();
  bar->itemZoomCamera->setLocalPosition(bar->zoomCameraPosition[0]);
  bar->ItemZoom();
  w.frames(1);
  EXPECT_TRUE(obj("Item_Alcohol").activeSelf());
  EXPECT_TRUE(obj("ItemZoomCamera").activeSelf());
  // The click comes from ItemZoom itself, since no slot was pressed.
  EXPECT_EQ(clicks(), 1u);
  EXPECT_EQ(selection(), none);
  w.press("ItemZoomBack");
  EXPECT_FALSE(obj("ItemZoomCamera").activeSelf());
  EXPECT_TRUE(button("BackButton")->enabled());
}

TEST_F(ItemBarTest, EachItemShowsItsOwnModelAndTheBatteriesShowOneModelForOneAndAnotherForThePair) {
  load();
  for (const std::string& model : test::kBarModels) {
    if (model.starts_with("Item_Battery")) continue;
    SCOPED_TRACE(model);
    // Starting from an empty record leaves one item carried at a time. The flag name is built from
    // the model name: substr(5) turns Item_Towel into Towel, which gives item_Towel.
    w.save() = SaveData{};
    *w.save().boolField("item_" + model.substr(5)) = true;
    bar->RefreshItemList();
    for (const std::string& other : test::kBarModels)
      EXPECT_EQ(obj(other).activeSelf(), other == model) << other;
  }

  struct Case {
    bool battery1, battery2, singleModel, pairModel;
  };
  // Either battery alone shows Item_Battery1, even when the one carried is the second;
  // Item_Battery2 stands for the pair.
  for (const Case c : {Case{false, false, false, false}, Case{true, false, true, false},
                       Case{false, true, true, false}, Case{true, true, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.battery1 << c.battery2);
    w.save() = SaveData{};
    w.save().item_Battery1 = c.battery1;
    w.save().item_Battery2 = c.battery2;
    bar->RefreshItemList();
    EXPECT_EQ(obj("Item_Battery1").activeSelf(), c.singleModel);
    EXPECT_EQ(obj("Item_Battery2").activeSelf(), c.pairModel);
  }
}

TEST_F(ItemBarTest, TheBarIsDrawnAtStartAndRedrawingKeepsTheSelectionAndDoesNotSave) {
  carry({"item_Towel", "item_Alcohol"});
  load();
  EXPECT_TRUE(obj("Item_Towel").activeSelf());
  EXPECT_TRUE(obj("Item_Alcohol").activeSelf());
  EXPECT_FALSE(obj("Item_KeyCard").activeSelf());
  w.press("ItemListBtn (0)");
  w.save().item_Towel = false;
  bar->RefreshItemList();
  EXPECT_FALSE(obj("Item_Towel").activeSelf());
  // Alcohol still fills slot 0, and the redraw leaves the selection alone.
  EXPECT_EQ(selection(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_FALSE(w.files.exists("/data/SaveData"));
}

TEST_F(ItemBarTest, AControllerWithNoReferencesNeitherCrashesNorStopsTheRest) {
  // Setting each boolean in the record makes the bar and the room restore run into as many unbound
  // references as possible.
  for (const auto& field : SaveData::fieldTable())
    if (field.type == SaveData::FieldType::Bool) *w.save().boolField(field.name) = true;
  load(/*bindEverything=*/false);
  w.press("ItemListBtn (0)");
  w.press("ItemListBtn (0)");
  EXPECT_EQ(selection(), (std::vector<bool>{true, false, false, false, false}));
  // The hub is still wired by build(), so the second press disables its buttons even though no
  // close-up camera is bound.
  EXPECT_FALSE(button("LeftButton")->enabled());
  EXPECT_EQ(obj("KeyCard").layer(), 0) << "unbound room objects are left alone";
}

}  // namespace
}  // namespace ff
