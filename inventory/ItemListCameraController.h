#pragma once

#include <array>
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace ff {

class BoxCollider;
class Button;
class EventSystem;
class GameObject;
class MeshCollider;

// The inventory bar of five slots, the selected slot, the item close-up, and the restore of the room
// from the progress flags when the game scene starts.
class ItemListCameraController : public Behaviour {
 public:
  static constexpr int kSlotCount = 5;

  // The controller other behaviours reach; the first one created wins.
  static inline ItemListCameraController* instance = nullptr;

  // Entry k true: slot k is selected. At most one entry is true. Never saved.
  std::array<bool, kSlotCount> itemListBtn{};

  std::array<GameObject*, kSlotCount> Select{};       // highlight frame of each slot
  std::array<Vec3, kSlotCount> zoomCameraPosition{};  // item close-up camera per slot; set at scene start
  GameObject* itemZoomCamera = nullptr;               // inactive while the item close-up is closed
  GameObject* itemCamera = nullptr;                   // draws the bar; the logic does not use it
  EventSystem* eventsystem = nullptr;
  Button* backButton = nullptr;
  Button* leftButton = nullptr;
  Button* rightButton = nullptr;

  // Bar models, by slot group.
  GameObject* Item_KeyCard = nullptr;
  GameObject* Item_Towel = nullptr;
  GameObject* Item_Alcohol = nullptr;
  GameObject* Item_Choushin = nullptr;
  GameObject* Item_BlackKey = nullptr;
  GameObject* Item_Mallet = nullptr;
  GameObject* Item_Ice = nullptr;
  GameObject* Item_WornKey = nullptr;
  GameObject* Item_Cutter = nullptr;
  GameObject* Item_Driver = nullptr;
  GameObject* Item_Trowel = nullptr;
  GameObject* Item_BlueKey = nullptr;
  GameObject* Item_Pencil = nullptr;
  GameObject* Item_Pencil1 = nullptr;
  GameObject* Item_Coin0 = nullptr;
  GameObject* Item_Water = nullptr;
  GameObject* Item_WhiteKey = nullptr;
  GameObject* Item_RedKey = nullptr;
  GameObject* Item_Scissors = nullptr;
  GameObject* Item_Calendar = nullptr;
  GameObject* Item_FlashDrive = nullptr;
  GameObject* Item_Binoculars = nullptr;
  GameObject* Item_Battery1 = nullptr;  // one battery carried
  GameObject* Item_Battery2 = nullptr;  // both batteries carried
  GameObject* Item_KeyIZ = nullptr;
  GameObject* Item_Ladder = nullptr;
  GameObject* Item_Gear5 = nullptr;
  GameObject* Item_Gear1 = nullptr;
  GameObject* Item_Gear2 = nullptr;
  GameObject* Item_Gear3 = nullptr;
  GameObject* Item_Gear4 = nullptr;
  GameObject* Item_Bar = nullptr;

  // World objects the room restore hides, shows or puts back; several are shared with the close-ups.
  GameObject* KeyCard = nullptr;
  GameObject* Set_KeyCard = nullptr;
  GameObject* Towel = nullptr;
  GameObject* Trowel = nullptr;
  GameObject* SoilHole = nullptr;
  GameObject* BlueKey = nullptr;
  GameObject* BLock = nullptr;
  GameObject* Pencil = nullptr;
  GameObject* Paint = nullptr;
  GameObject* Scissors = nullptr;
  GameObject* Battery1 = nullptr;
  GameObject* Battery2 = nullptr;
  GameObject* Choushin = nullptr;
  GameObject* SetChoushin = nullptr;
  GameObject* O2Clock = nullptr;
  GameObject* O2Clock1 = nullptr;
  GameObject* Calendar = nullptr;
  GameObject* SetBattery1 = nullptr;
  GameObject* SetBattery2 = nullptr;
  GameObject* SwitchOff = nullptr;
  GameObject* SwitchOn = nullptr;
  GameObject* BlackLight = nullptr;
  GameObject* SetCalendar = nullptr;
  GameObject* FlashDrive = nullptr;
  GameObject* SetFlashDrive = nullptr;
  GameObject* ElevatorView = nullptr;
  GameObject* BlackKey = nullptr;
  GameObject* Balloon = nullptr;
  GameObject* Coin0 = nullptr;
  BoxCollider* Vase = nullptr;
  GameObject* Sponge = nullptr;
  GameObject* WhiteKey = nullptr;
  GameObject* Mallet = nullptr;
  GameObject* CIHint = nullptr;
  GameObject* Binoculars = nullptr;
  GameObject* Ice = nullptr;
  GameObject* Cutter = nullptr;
  GameObject* RedKey = nullptr;
  GameObject* CBox = nullptr;
  GameObject* CBox1 = nullptr;
  GameObject* Driver = nullptr;
  GameObject* BookshelfLid = nullptr;
  GameObject* Bolt5 = nullptr;
  GameObject* Lid5 = nullptr;
  GameObject* Slider = nullptr;
  GameObject* GearLid = nullptr;
  GameObject* Cabinet = nullptr;
  MeshCollider* HoleCollider = nullptr;
  GameObject* Gear5 = nullptr;
  GameObject* KeyIZ = nullptr;
  GameObject* Ladder = nullptr;
  GameObject* ChainLock = nullptr;
  GameObject* SetLadder = nullptr;
  GameObject* SetLadder1 = nullptr;
  GameObject* Bolt1 = nullptr;
  GameObject* Lid1 = nullptr;
  GameObject* Gear1 = nullptr;
  GameObject* Bolt2 = nullptr;
  GameObject* Lid2 = nullptr;
  GameObject* Gear2 = nullptr;
  GameObject* Bolt3 = nullptr;
  GameObject* Lid3 = nullptr;
  GameObject* Gear3 = nullptr;
  GameObject* ELid = nullptr;
  GameObject* Gear4 = nullptr;
  GameObject* SetGear1 = nullptr;
  GameObject* SetGear2 = nullptr;
  GameObject* SetGear3 = nullptr;
  GameObject* SetGear4 = nullptr;
  GameObject* SetGear5 = nullptr;
  GameObject* Bar = nullptr;
  GameObject* Blockade = nullptr;
  // Gear-wall parts the close-ups turn.
  GameObject* High = nullptr;
  GameObject* Low = nullptr;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // Shows each bar model exactly while its item is carried. Neither saves nor touches the selection.
  void RefreshItemList();
  // Opens the item close-up where the caller has put the close-up camera; turning and going back stop.
  void ItemZoom();

  // The slot whose group holds the item with this progress flag name ("item_Towel"), or -1.
  static int slotOf(std::string_view itemFlag);
  // Whether any item of slot k's group is carried.
  static bool slotHoldsItem(int slot);

 private:
  void restoreRoom();
  void showSelection();  // each highlight frame follows its entry of itemListBtn
};

}  // namespace ff
