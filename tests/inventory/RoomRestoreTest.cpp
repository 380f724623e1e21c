/*
 * Checks that saved progress flags put the room back as the player left it. Each table row pairs a
 * set of flags with the changes they should cause. The test sets the flags, builds the scene
 * without starting it and takes a snapshot, then applies the row's changes to that snapshot to get
 * the expected room. After one frame it takes a second snapshot and compares the two object by
 * object, so an unexpected effect on another listed object fails the row as well.
 */
#include <gtest/gtest.h>

#include <map>

#include "inventory/InventoryFixture.h"
#include "platform/Collider.h"

namespace ff {
namespace {

// What one room object looks like: enough to see every kind of step the restore takes.
struct Look {
  // The fixture places shown objects on layer 0 and hidden ones on layer 2.
  int layer = 0;
  int partLayer = -1;  // its child's layer, where it has one
  bool active = true;
  Vec3 position{0};
  Vec3 angles{0};
  int collider = -1;  // -1 none, 0 off, 1 on

  // Positions and angles pass through float arithmetic, so they are compared with a tolerance, and
  // the other fields exactly. Angles are compared as plain numbers, so 0 and 360 on an axis count
  // as different.
  bool operator==(const Look& o) const {
    return layer == o.layer && partLayer == o.partLayer && active == o.active && collider == o.collider &&
           glm::distance(position, o.position) < 1e-4f && glm::distance(angles, o.angles) < 1e-3f;
  }
};

// The test framework prints a failed comparison through this operator. It must stay in the same
// namespace as Look to be found.
std::ostream& operator<<(std::ostream& os, const Look& l) {
  return os << "{layer " << l.layer << "/" << l.partLayer << (l.active ? " active" : " inactive") << " at ("
            << l.position.x << ", " << l.position.y << ", " << l.position.z << ") turned (" << l.angles.x
            << ", " << l.angles.y << ", " << l.angles.z << ") collider " << l.collider << "}";
}

// This list sets the reach of the test. An object missing from it is not compared, and a Change
// that names it makes expected.at() throw.
std::vector<std::string> roomObjects() {
  std::vector<std::string> names = test::kPlacedShown;
  names.insert(names.end(), test::kPlacedHidden.begin(), test::kPlacedHidden.end());
  for (const auto& [a, b] : test::kSwitchPairs) {
    names.push_back(a);
    names.push_back(b);
  }
  // The fixture builds these one by one, outside its name lists. The last two are reached through
  // the hub, not through references on the bar's controller.
  for (const char* n :
       {"BLock", "BLockBox", "Vase", "Sponge", "WhiteKey", "HoleCollider", "bLCircle", "microwaveWornKey"})
    names.emplace_back(n);
  return names;
}

std::map<std::string, Look> lookOfRoom(World& world) {
  std::map<std::string, Look> looks;
  for (const std::string& name : roomObjects()) {
    GameObject* o = world.find(name);
    // A missing object stops the test with its name, where a skipped one would leave a gap in the
    // comparison.
    if (o == nullptr) throw std::runtime_error("no object " + name);
    Look& l = looks[name];
    l.layer = o->layer();
    // An object with no child called Part keeps -1, which applyTo() relies on.
    if (GameObject* part = o->find("Part")) l.partLayer = part->layer();
    l.active = o->activeSelf();
    l.position = o->localPosition();
    l.angles = o->localEulerAngles();
    // Asking for the base type finds both the box colliders and the mesh collider of the scene.
    if (const auto* c = o->getComponent<Collider>()) l.collider = c->enabled() ? 1 : 0;
  }
  return looks;
}

// One expected difference from the room as placed. The value is read for At and Turned and stays
// zero for the other kinds.
struct Change {
  enum Kind { Hidden, Shown, Off, On, At, Turned, ColliderOff, ColliderOn } kind;
  std::string object;
  Vec3 value{0};

  // Edits the expected look, not the scene, so the expectation is worked out without running the
  // restore code.
  void applyTo(Look& l) const {
    switch (kind) {
      case Hidden:
      case Shown:
        l.layer = kind == Hidden ? 2 : 0;
        // A layer change must reach the child too: KeyCard goes from 0/0 to 2/2 when hidden.
        // bLCircle has no Part, so showing it takes 2/-1 to 0/-1.
        if (l.partLayer >= 0) l.partLayer = l.layer;
        break;
      case Off:
        l.active = false;
        break;
      case On:
        l.active = true;
        break;
      case At:
        // The value replaces the placed position and is not added to it; the same holds for the
        // angles below.
        l.position = value;
        break;
      case Turned:
        l.angles = value;
        break;
      case ColliderOff:
        // This assumes that the object has a collider. On one without, the expected 0 would never
        // match the observed -1.
        l.collider = 0;
        break;
      case ColliderOn:
        l.collider = 1;
        break;
    }
  }
};

Change hidden(std::string o) {
  return {Change::Hidden, std::move(o)};
}
Change shown(std::string o) {
  return {Change::Shown, std::move(o)};
}
Change off(std::string o) {
  return {Change::Off, std::move(o)};
}
Change on(std::string o) {
  return {Change::On, std::move(o)};
}
Change at(std::string o, Vec3 p) {
  return {Change::At, std::move(o), p};
}
Change turned(std::string o, Vec3 a) {
  return {Change::Turned, std::move(o), a};
}
Change colliderOff(std::string o) {
  return {Change::ColliderOff, std::move(o)};
}
Change colliderOn(std::string o) {
  return {Change::ColliderOn, std::move(o)};
}

struct RestoreCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  std::string label;
  std::vector<std::string> flags;
  std::vector<Change> changes;  // everything else in the room stays as the scene placed it
};

// The framework calls this to print a parameter; without it a failure would show the raw bytes of
// the struct.
void PrintTo(const RestoreCase& c, std::ostream* os) {
  *os << c.label;
}

// For pairs where the scene holds both versions of an object: the placed one goes inactive and the
// other becomes active, with layers untouched.
std::vector<Change> switched(const std::string& from, const std::string& to) {
  return {off(from), on(to)};
}

// Builds the table of rows. Where one flag's effect depends on another, there are rows for both
// sides of the condition, such as a container opened with its content still there or already
// taken.
std::vector<RestoreCase> restoreCases() {
  // Each change list is the full effect of its flags together. The black light, for example, needs
  // the switch flag and both battery flags, and the circle needs the calendar flag as well, so
  // leaving one out removes those changes but keeps the rest. C_Order2 likewise stops
  // C_SetChoushin from showing its object.
  std::vector<RestoreCase> cases{
      {"FreshRecord", {}, {}},
      {"Row01_KeyCard", {"C_KeyCard"}, {hidden("KeyCard")}},
      {"Row02_SetKeyCard", {"C_SetKeyCard"}, {shown("Set_KeyCard")}},
      {"Row03_Towel", {"C_Towel"}, {hidden("Towel")}},
      {"Row04_Trowel", {"C_Trowel"}, {hidden("Trowel")}},
      {"Row05_06_SoilShowsTheHoleAndTheKey", {"C_Soil"}, {shown("SoilHole"), shown("BlueKey")}},
      {"Row06_KeyAlreadyTaken", {"C_Soil", "C_BlueKey"}, {shown("SoilHole")}},
      {"Row06_KeyTakenWithoutSoilDoesNothing", {"C_BlueKey"}, {}},
      {"Row07_BLock", {"C_BLock"}, {shown("BLock"), turned("BLock", {0, 90, 0}), colliderOff("BLockBox")}},
      {"Row08_Pencil", {"C_Pencil"}, {hidden("Pencil")}},
      {"Row09_Paint", {"C_Paint"}, {hidden("Paint")}},
      {"Row10_Scissors", {"C_Scissors"}, {hidden("Scissors")}},
      {"Row11_Battery1", {"C_Battery1"}, {hidden("Battery1")}},
      {"Row12_Battery2", {"C_Battery2"}, {hidden("Battery2")}},
      {"Row13_Choushin", {"C_Choushin"}, {hidden("Choushin")}},
      {"Row14_SetChoushin", {"C_SetChoushin"}, {shown("SetChoushin")}},
      {"Row14_15_ClockDoneLeavesTheHandUnshown",
       {"C_SetChoushin", "C_Order2"},
       switched("O2Clock", "O2Clock1")},
      {"Row15_Order2", {"C_Order2"}, switched("O2Clock", "O2Clock1")},
      {"Row16_Calendar", {"C_Calendar"}, {hidden("Calendar")}},
      {"Row17_SetBattery1", {"C_SetBattery1"}, {shown("SetBattery1")}},
      {"Row18_SetBattery2", {"C_SetBattery2"}, {shown("SetBattery2")}},
      {"Row19_SwitchOnly", {"C_BlackLightOn"}, switched("SwitchOff", "SwitchOn")},
      {"Row19_OneBatteryLightsNothing",
       {"C_BlackLightOn", "C_SetBattery1", "C_SetCalendar"},
       {off("SwitchOff"), on("SwitchOn"), shown("SetBattery1"), shown("SetCalendar")}},
      {"Row19_BothBatteriesLight",
       {"C_BlackLightOn", "C_SetBattery1", "C_SetBattery2"},
       {off("SwitchOff"), on("SwitchOn"), shown("SetBattery1"), shown("SetBattery2"), shown("BlackLight")}},
      {"Row19_LightOnTheCalendarShowsTheCircle",
       {"C_BlackLightOn", "C_SetBattery1", "C_SetBattery2", "C_SetCalendar"},
       {off("SwitchOff"), on("SwitchOn"), shown("SetBattery1"), shown("SetBattery2"), shown("BlackLight"),
        shown("bLCircle"), shown("SetCalendar")}},
      {"Row19_BatteriesWithTheSwitchOffLightNothing",
       {"C_SetBattery1", "C_SetBattery2", "C_SetCalendar"},
       {shown("SetBattery1"), shown("SetBattery2"), shown("SetCalendar")}},
      {"Row20_SetCalendar", {"C_SetCalendar"}, {shown("SetCalendar")}},
      {"Row21_FlashDrive", {"C_FlashDrive"}, {hidden("FlashDrive")}},
      {"Row22_SetFlashDrive", {"C_SetFlashDrive"}, {shown("SetFlashDrive"), shown("ElevatorView")}},
      {"Row23_BlackKey", {"C_BlackKey"}, {hidden("BlackKey")}},
      {"Row24_BalloonLeavesTheCoin", {"C_Balloon"}, {hidden("Balloon"), shown("Coin0")}},
      {"Row24_CoinAlreadyTaken", {"C_Balloon", "C_Coin0"}, {hidden("Balloon")}},
      {"Row25_Watering",
       {"C_Watering"},
       {colliderOff("Vase"), at("Sponge", {0, -0.6f, 0}), colliderOn("WhiteKey")}},
      {"Row26_WhiteKey", {"C_WhiteKey"}, {hidden("WhiteKey")}},
      {"Row27_Mallet", {"C_Mallet"}, {hidden("Mallet")}},
      {"Row28_CIHint", {"C_CIHint"}, {hidden("CIHint")}},
      {"Row29_Binoculars", {"C_Binoculars"}, {hidden("Binoculars")}},
      {"Row30_Ice", {"C_Ice"}, {hidden("Ice")}},
      {"Row31_MicrowaveLeavesTheKey", {"C_Microwave"}, {shown("microwaveWornKey")}},
      {"Row31_KeyAlreadyTaken", {"C_Microwave", "C_WornKey"}, {}},
      {"Row32_Cutter", {"C_Cutter"}, {hidden("Cutter")}},
      {"Row33_RedKey", {"C_RedKey"}, {hidden("RedKey")}},
      {"Row34_CBox", {"C_CBox"}, switched("CBox", "CBox1")},
      {"Row35_Driver", {"C_Driver"}, {hidden("Driver")}},
      {"Row36_BookshelfLid", {"C_BookshelfLid"}, {hidden("BookshelfLid")}},
      {"Row37_Bolt5", {"C_Bolt5"}, {hidden("Bolt5")}},
      {"Row38_Lid5", {"C_Lid5"}, {hidden("Lid5")}},
      {"Row39_SliderLeavesTheGear",
       {"C_Slider"},
       {at("Slider", {-0.135f, 0.225f, -0.105f}), at("GearLid", {0, -0.29f, -0.08f}),
        at("Cabinet", {2.4f, 0.05f, 4.15f}), colliderOn("HoleCollider"), shown("Gear5")}},
      {"Row39_GearAlreadyTaken",
       {"C_Slider", "C_Gear5"},
       {at("Slider", {-0.135f, 0.225f, -0.105f}), at("GearLid", {0, -0.29f, -0.08f}),
        at("Cabinet", {2.4f, 0.05f, 4.15f}), colliderOn("HoleCollider")}},
      {"Row40_KeyIZ", {"C_KeyIZ"}, {hidden("KeyIZ")}},
      {"Row41_Ladder", {"C_Ladder"}, {hidden("Ladder"), hidden("ChainLock")}},
      {"Row42_SetLadder", {"C_SetLadder"}, {shown("SetLadder"), shown("SetLadder1")}},
      {"Row43_Bolt1", {"C_Bolt1"}, {hidden("Bolt1")}},
      {"Row44_Lid1", {"C_Lid1"}, {hidden("Lid1")}},
      {"Row45_Gear1", {"C_Gear1"}, {hidden("Gear1")}},
      {"Row46_Bolt2", {"C_Bolt2"}, {hidden("Bolt2")}},
      {"Row47_Lid2", {"C_Lid2"}, {hidden("Lid2")}},
      {"Row48_Gear2", {"C_Gear2"}, {hidden("Gear2")}},
      {"Row49_Bolt3", {"C_Bolt3"}, {hidden("Bolt3")}},
      {"Row50_Lid3", {"C_Lid3"}, {hidden("Lid3")}},
      {"Row51_Gear3", {"C_Gear3"}, {hidden("Gear3")}},
      {"Row52_RedLock", {"C_RedLock"}, {hidden("ELid")}},
      {"Row53_Gear4", {"C_Gear4"}, {hidden("Gear4")}},
      {"Row55_Bar", {"C_Bar"}, {hidden("Bar")}},
      {"Row56_Blockade", {"C_Blockade"}, {hidden("Blockade")}},
      // Carried items alone change nothing in the room.
      {"ItemFlagsRestoreNothing", {"item_KeyCard", "item_Gear5", "item_Ladder", "item_WhiteKey"}, {}},
  };
  // The five gear places follow one pattern: gear 3 gives the label Row54_SetGear3, the flag
  // C_SetGear3 and the object SetGear3.
  for (int gear = 1; gear <= 5; ++gear) {
    const std::string n = std::to_string(gear);
    cases.push_back({"Row54_SetGear" + n, {"C_SetGear" + n}, {shown("SetGear" + n)}});
  }
  return cases;
}

class RoomRestoreTest : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(RoomRestoreTest, EachFlagPutsBackItsObjectsAndNothingElse) {
  test::InventoryFixture f;
  for (const std::string& flag : GetParam().flags) {
    bool* field = f.w.save().boolField(flag);
    // A flag name that the record does not know gives null, so a misspelt row fails here with its
    // name.
    ASSERT_NE(field, nullptr) << flag;
    *field = true;
  }
  // build() is used in place of load() because load() also runs a frame, and the restore would
  // then have happened before the first snapshot.
  f.build();
  std::map<std::string, Look> expected = lookOfRoom(*f.w);  // as the scene file places the room
  // Changes are applied in list order, so a later one on the same property of an object would win.
  for (const Change& change : GetParam().changes) change.applyTo(expected.at(change.object));

  // The first frame starts the scene's behaviours, and the restore takes place in it.
  f.w.frames(1);
  const std::map<std::string, Look> actual = lookOfRoom(*f.w);
  for (const auto& [name, look] : expected) EXPECT_EQ(actual.at(name), look) << name;
}

// The label replaces the default numeric suffix, so a failing row can be recognised and run by
// name.
INSTANTIATE_TEST_SUITE_P(Rows, RoomRestoreTest, ::testing::ValuesIn(restoreCases()),
                         [](const auto& row) { return row.param.label; });

}  // namespace
}  // namespace ff
