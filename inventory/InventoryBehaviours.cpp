/*
 * Ties the names of three inventory classes, their fields and their operations to C++ member
 * pointers in a Registry. registerInventoryBehaviours is the way in: it hands the table function
 * to the registry, which runs it to add one entry per class. Nothing here creates a behaviour or
 * reads a field; the entries only say which member belongs to which name.
 */
#include "inventory/InventoryBehaviours.h"
#include "inventory/ItemListCameraController.h"
#include "inventory/ItemZoomCamera.h"
#include "inventory/LooseItem.h"
#include "platform/Collider.h"
#include "platform/Registry.h"
#include "platform/Ui.h"

namespace ff {

// The inventory bar, item close-up and room restore: each class with its scene fields and its operations, in
// one table. The selection and the event system are no scene fields. A scene may hold the close-up camera
// positions and the shared buttons, but the scene start puts the game's positions and the hub's buttons
// there.
namespace {
// The quoted names are plain strings, so the compiler does not compare them with the members
// beside them. Renaming a member leaves its string as it was, and a row that pairs a name with the
// wrong member of a fitting type still compiles. Change the string only together with whatever
// refers to it.
void table(Registry& registry) {
  using C = ItemListCameraController;
  // The fields are of several kinds: Select and zoomCameraPosition are arrays with one entry per
  // slot, Vase is a BoxCollider, HoleCollider a MeshCollider, and most others are GameObjects. A
  // bar model left null is skipped by RefreshItemList. The three button fields are replaced at
  // start only when the hub exists; without it they keep the value they had. Both operations take
  // no argument and return nothing.
  registry.add<C>("ItemListCameraController")
      .field("Select", &C::Select)
      .field("itemZoomCamera", &C::itemZoomCamera)
      .field("itemCamera", &C::itemCamera)
      .field("zoomCameraPosition", &C::zoomCameraPosition)
      .field("backButton", &C::backButton)
      .field("leftButton", &C::leftButton)
      .field("rightButton", &C::rightButton)
      .field("Item_KeyCard", &C::Item_KeyCard)
      .field("Item_Towel", &C::Item_Towel)
      .field("Item_Alcohol", &C::Item_Alcohol)
      .field("Item_Choushin", &C::Item_Choushin)
      .field("Item_BlackKey", &C::Item_BlackKey)
      .field("Item_Mallet", &C::Item_Mallet)
      .field("Item_Ice", &C::Item_Ice)
      .field("Item_WornKey", &C::Item_WornKey)
      .field("Item_Cutter", &C::Item_Cutter)
      .field("Item_Driver", &C::Item_Driver)
      .field("Item_Trowel", &C::Item_Trowel)
      .field("Item_BlueKey", &C::Item_BlueKey)
      .field("Item_Pencil", &C::Item_Pencil)
      .field("Item_Pencil1", &C::Item_Pencil1)
      .field("Item_Coin0", &C::Item_Coin0)
      .field("Item_Water", &C::Item_Water)
      .field("Item_WhiteKey", &C::Item_WhiteKey)
      .field("Item_RedKey", &C::Item_RedKey)
      .field("Item_Scissors", &C::Item_Scissors)
      .field("Item_Calendar", &C::Item_Calendar)
      .field("Item_FlashDrive", &C::Item_FlashDrive)
      .field("Item_Binoculars", &C::Item_Binoculars)
      .field("Item_Battery1", &C::Item_Battery1)
      .field("Item_Battery2", &C::Item_Battery2)
      .field("Item_KeyIZ", &C::Item_KeyIZ)
      .field("Item_Ladder", &C::Item_Ladder)
      .field("Item_Gear5", &C::Item_Gear5)
      .field("Item_Gear1", &C::Item_Gear1)
      .field("Item_Gear2", &C::Item_Gear2)
      .field("Item_Gear3", &C::Item_Gear3)
      .field("Item_Gear4", &C::Item_Gear4)
      .field("Item_Bar", &C::Item_Bar)
      .field("KeyCard", &C::KeyCard)
      .field("Set_KeyCard", &C::Set_KeyCard)
      .field("Towel", &C::Towel)
      .field("Trowel", &C::Trowel)
      .field("SoilHole", &C::SoilHole)
      .field("BlueKey", &C::BlueKey)
      .field("BLock", &C::BLock)
      .field("Pencil", &C::Pencil)
      .field("Paint", &C::Paint)
      .field("Scissors", &C::Scissors)
      .field("Battery1", &C::Battery1)
      .field("Battery2", &C::Battery2)
      .field("Choushin", &C::Choushin)
      .field("SetChoushin", &C::SetChoushin)
      .field("O2Clock", &C::O2Clock)
      .field("O2Clock1", &C::O2Clock1)
      .field("Calendar", &C::Calendar)
      .field("SetBattery1", &C::SetBattery1)
      .field("SetBattery2", &C::SetBattery2)
      .field("SwitchOff", &C::SwitchOff)
      .field("SwitchOn", &C::SwitchOn)
      .field("BlackLight", &C::BlackLight)
      .field("SetCalendar", &C::SetCalendar)
      .field("FlashDrive", &C::FlashDrive)
      .field("SetFlashDrive", &C::SetFlashDrive)
      .field("ElevatorView", &C::ElevatorView)
      .field("BlackKey", &C::BlackKey)
      .field("Balloon", &C::Balloon)
      .field("Coin0", &C::Coin0)
      .field("Vase", &C::Vase)
      .field("Sponge", &C::Sponge)
      .field("WhiteKey", &C::WhiteKey)
      .field("Mallet", &C::Mallet)
      .field("CIHint", &C::CIHint)
      .field("Binoculars", &C::Binoculars)
      .field("Ice", &C::Ice)
      .field("Cutter", &C::Cutter)
      .field("RedKey", &C::RedKey)
      .field("CBox", &C::CBox)
      .field("CBox1", &C::CBox1)
      .field("Driver", &C::Driver)
      .field("BookshelfLid", &C::BookshelfLid)
      .field("Bolt5", &C::Bolt5)
      .field("Lid5", &C::Lid5)
      .field("Slider", &C::Slider)
      .field("GearLid", &C::GearLid)
      .field("Cabinet", &C::Cabinet)
      .field("HoleCollider", &C::HoleCollider)
      .field("Gear5", &C::Gear5)
      .field("KeyIZ", &C::KeyIZ)
      .field("Ladder", &C::Ladder)
      .field("ChainLock", &C::ChainLock)
      .field("SetLadder", &C::SetLadder)
      .field("SetLadder1", &C::SetLadder1)
      .field("Bolt1", &C::Bolt1)
      .field("Lid1", &C::Lid1)
      .field("Gear1", &C::Gear1)
      .field("Bolt2", &C::Bolt2)
      .field("Lid2", &C::Lid2)
      .field("Gear2", &C::Gear2)
      .field("Bolt3", &C::Bolt3)
      .field("Lid3", &C::Lid3)
      .field("Gear3", &C::Gear3)
      .field("ELid", &C::ELid)
      .field("Gear4", &C::Gear4)
      .field("SetGear1", &C::SetGear1)
      .field("SetGear2", &C::SetGear2)
      .field("SetGear3", &C::SetGear3)
      .field("SetGear4", &C::SetGear4)
      .field("SetGear5", &C::SetGear5)
      .field("Bar", &C::Bar)
      .field("Blockade", &C::Blockade)
      .field("High", &C::High)
      .field("Low", &C::Low)
      .op("RefreshItemList", &C::RefreshItemList)
      .op("ItemZoom", &C::ItemZoom);

  // This class has its own itemZoomCamera and button members, separate from the controller's
  // members of the same names. Both itemZoomCamera fields must refer to the same object, or Back2
  // would not close the camera that ItemZoom switched on.
  registry.add<ItemZoomCamera>("ItemZoomCamera")
      .field("itemZoomCamera", &ItemZoomCamera::itemZoomCamera)
      .field("backButton", &ItemZoomCamera::backButton)
      .field("leftButton", &ItemZoomCamera::leftButton)
      .field("rightButton", &ItemZoomCamera::rightButton)
      .op("Back2", &ItemZoomCamera::Back2);

  // Except for subcamera, these fields hold names of progress flags as text. They are not checked
  // here: LooseItem::start looks them up in the progress record, and a single unknown name leaves
  // that object inert. The member pointers found there are derived values and so have no row.
  registry.add<LooseItem>("LooseItem")
      .field("subcamera", &LooseItem::subcamera)
      .field("item", &LooseItem::item)
      .field("after", &LooseItem::after)
      .field("goneWhen", &LooseItem::goneWhen)
      .field("goneWhenAll", &LooseItem::goneWhenAll)
      .op("Take", &LooseItem::Take);
}

}  // namespace

// Once per registry, however often it is asked for.
void registerInventoryBehaviours(Registry& registry) {
  // The function goes in by address, uncalled, so that the registry can decide whether it still
  // has to run. Calling table directly would get round that and add the three classes again.
  registry.once(&table);
}

}  // namespace ff
